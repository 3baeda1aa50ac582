// The worker-thread runner of the stencil painter's jobs.
#include "StencilJobs.h"

#include <QThread>
#include <algorithm>

void CThreadStencilJobs::Start(const QString&, int, std::function<void()> work,
                               std::function<void()> done) {
    QThread* thread = QThread::create(std::move(work));
    m_threads.push_back(thread);
    // The finished signal arrives on this object's (the GUI) thread.
    QObject::connect(thread, &QThread::finished, this, [this, thread, done = std::move(done)]() {
        m_threads.erase(std::remove(m_threads.begin(), m_threads.end(), thread), m_threads.end());
        thread->deleteLater();
        done();
    });
    thread->start();
}

void CThreadStencilJobs::Abandon() {
    for (QThread* thread : m_threads) {
        QObject::disconnect(thread, nullptr, this, nullptr);
        thread->wait();
        delete thread;
    }
    m_threads.clear();
}
