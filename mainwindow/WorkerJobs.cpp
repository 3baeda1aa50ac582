#include "mainwindow/WorkerJobs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QWidget>
#include <algorithm>

#include "app/Progress.h"
#include "engine/core/EngineState.h"

CWorkerJobs::CWorkerJobs(QWidget* window) : QObject(window), m_window(window) {}

CWorkerJobs::~CWorkerJobs() {
    if (m_running) {
        m_running->wait();
        delete m_running;
    }
    if (m_background) {
        m_background->wait();
        delete m_background;
    }
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void CWorkerJobs::Start(const QString& title, int progressSteps, int delayMs,
                        std::function<void()> work, std::function<void()> done) {
    Queue(SJob{title, progressSteps, delayMs, std::move(work), std::move(done)});
}

void CWorkerJobs::StartYielding(std::function<void()> work, std::function<void()> done) {
    Queue(SJob{QString(), 0, 0, std::move(work), std::move(done), true});
}

void CWorkerJobs::Queue(SJob job) {
    const bool wasBusy = IsBusy();
    m_queue.push_back(std::move(job));
    if (!wasBusy) {
        QCoreApplication::instance()->installEventFilter(this);
        emit busyChanged(true);
    }
    // A background job still running: this one starts when it has ended.
    if (!m_running && !m_background) StartNext();
}

bool CWorkerJobs::StartBackground(std::function<void()> work, std::function<void()> done) {
    if (IsBusy() || m_background) return false;
    // Input for the window is not held back, only made to wait for the background work (see
    // eventFilter).
    QCoreApplication::instance()->installEventFilter(this);
    m_backgroundDone = std::move(done);
    m_background = QThread::create([work = std::move(work)] {
        if (work) work();
    });
    connect(m_background, &QThread::finished, this, &CWorkerJobs::BackgroundFinished, Qt::QueuedConnection);
    m_background->start();
    return true;
}

bool CWorkerJobs::BackgroundRunning() const { return m_background && !m_background->isFinished(); }

void CWorkerJobs::WaitBackgroundWork() {
    if (m_background) m_background->wait();
}

void CWorkerJobs::BackgroundFinished() {
    if (!m_background) return;
    m_background->wait();
    delete m_background;
    m_background = nullptr;
    if (!IsBusy()) QCoreApplication::instance()->removeEventFilter(this);
    std::function<void()> done = std::move(m_backgroundDone);
    m_backgroundDone = nullptr;
    if (done) done();
    // A job that waited for the background one starts now.
    if (!m_running && !m_finishing && !m_queue.empty()) StartNext();
}

void CWorkerJobs::StartNext() {
    if (m_queue.empty()) return;
    // The first job that does not yield, else the first.
    auto next = std::find_if(m_queue.begin(), m_queue.end(), [](const SJob& j) { return !j.yields; });
    if (next == m_queue.end()) next = m_queue.begin();
    m_current = std::move(*next);
    m_queue.erase(next);
    m_cancelled = false;
    MP_UI_SetAbort(0);  // a stop of an earlier job must not reach this one
    if (m_current.steps > 0) {
        m_progress = std::make_unique<ZyrProgressThread>(m_current.steps, m_current.delayMs);
        if (!m_progress->IsInert()) {
            ZyrProgressThread::SetTitle(m_current.title);
            m_progress->EnableCancel();
        }
    }
    std::function<void()> work = m_current.work;
    m_running = QThread::create([work] {
        if (work) work();
    });
    connect(m_running, &QThread::finished, this, &CWorkerJobs::Finished, Qt::QueuedConnection);
    m_running->start();
}

void CWorkerJobs::Finished() {
    if (!m_running) return;
    m_running->wait();
    delete m_running;
    m_running = nullptr;
    m_finishing = true;
    // The job has ended: the GUI thread's own engine work (views, the done function) runs with
    // the stop flag down again.
    m_cancelled = m_progress && m_progress->CancelClicked();
    MP_UI_SetAbort(0);
    // The progress window goes first (an error prompt waits for "Weiter" here, with the
    // event loop running), then the job's result reaches the window.
    m_progress.reset();
    SJob job = std::move(m_current);
    m_current = SJob{};
    if (job.done) job.done();
    m_finishing = false;
    if (!m_running) {
        if (m_queue.empty()) {
            QCoreApplication::instance()->removeEventFilter(this);
            emit busyChanged(false);
        } else {
            StartNext();
        }
    }
}

void CWorkerJobs::WaitIdle() {
    // Sleeps until events arrive (a finished job posts one), never spins.
    while (IsBusy() || m_background)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

namespace {

// The user's input: what a job holds back from the main window.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool CWorkerJobs::eventFilter(QObject* watched, QEvent* event) {
    const auto inMainWindow = [&] {
        const auto* widget = qobject_cast<QWidget*>(watched);
        return widget && m_window && widget->window() == m_window;
    };
    if (!IsBusy()) {
        // Only background work: the window's input (and its closing) goes through, after the
        // work has ended, so what it starts on this thread (the engine's view routines share the
        // engine's task groups with the chain) never runs beside it. The wait is one thumbnail
        // at most.
        if ((IsUserInput(event->type()) || event->type() == QEvent::Close) && inMainWindow())
            WaitBackgroundWork();
        return QObject::eventFilter(watched, event);
    }
    // Input for the main window waits until the job is done; the progress window and other
    // top-level windows keep answering. The main window is not closed meanwhile.
    if (IsUserInput(event->type()) && inMainWindow()) return true;
    if (event->type() == QEvent::Close && watched == m_window) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
