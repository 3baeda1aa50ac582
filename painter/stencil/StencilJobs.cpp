// The worker-thread runner of the stencil painter's jobs.
#include "StencilJobs.h"

#include <QThread>

void CThreadStencilJobs::Start(const QString&, int, std::function<void()> work,
                               std::function<void()> done) {
    QThread* thread = QThread::create(std::move(work));
    // The finished signal arrives on this object's (the GUI) thread.
    QObject::connect(thread, &QThread::finished, this, [thread, done = std::move(done)]() {
        thread->deleteLater();
        done();
    });
    thread->start();
}
