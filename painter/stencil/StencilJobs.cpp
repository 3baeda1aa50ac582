// The worker-thread runner of the stencil painter's jobs.
#include "StencilJobs.h"

#include <QThread>

#include "app/Progress.h"
#include <algorithm>

CThreadStencilJobs::CThreadStencilJobs(QObject* parent) : QObject(parent) {}

CThreadStencilJobs::~CThreadStencilJobs() { Abandon(); }

void CThreadStencilJobs::Start(const QString& title, int progressSteps, std::function<void()> work,
                               std::function<void()> done) {
    // Only the first job started while no progress object exists creates one; later jobs started
    // meanwhile share it.
    if (progressSteps > 0 && !m_progress) {
        m_progress = std::make_unique<ZyrProgressThread>(progressSteps, 0);
        if (!m_progress->IsInert()) ZyrProgressThread::SetTitle(title);
    }
    QThread* thread = QThread::create(std::move(work));
    m_threads.push_back(thread);
    // The finished signal arrives on this object's (the GUI) thread.
    QObject::connect(thread, &QThread::finished, this, [this, thread, done = std::move(done)]() {
        // The finished thread is removed before done runs, and the progress object goes only when
        // the last running job has finished.
        m_threads.erase(std::remove(m_threads.begin(), m_threads.end(), thread), m_threads.end());
        thread->deleteLater();
        if (m_threads.empty()) m_progress.reset();
        done();
    });
    thread->start();
}

void CThreadStencilJobs::Abandon() {
    for (QThread* thread : m_threads) {
        // Disconnecting first means these jobs' done functions never run. Each thread is waited
        // for and deleted directly rather than later.
        QObject::disconnect(thread, nullptr, this, nullptr);
        thread->wait();
        delete thread;
    }
    m_threads.clear();
    m_progress.reset();
}
