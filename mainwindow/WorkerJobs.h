// Loads and chain runs of the main window run as worker jobs: one at a time, each under a
// progress window, on values copied into the job before it starts. The progress window's cancel
// button raises the engine's stop flag, which ends a running decode or operator and which the
// image model asks for (IModelProgress::CancelRequested); the flag is lowered before every job
// and again when a job has ended, before its done function runs. The work function runs on
// a worker thread and must not touch a widget; the done function runs afterwards on the GUI
// thread. While a job runs, user input to the main window is held back (the progress window
// stays usable), so the GUI thread keeps painting and never waits for a worker.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <memory>

class QThread;
class QWidget;
class ZyrProgressThread;

// Runs jobs one at a time: work on a worker thread, done afterwards on the GUI thread. Windows
// that calculate get the main window's runner (ZyrMainWindow::Jobs()) through this interface.
class IJobRunner {
public:
    virtual ~IJobRunner() = default;
    // progressSteps 0: no progress window.
    virtual void Start(const QString& title, int progressSteps, int delayMs,
                       std::function<void()> work, std::function<void()> done) = 0;
    virtual bool IsBusy() const = 0;
};

class CWorkerJobs : public QObject, public IJobRunner {
    Q_OBJECT
public:
    explicit CWorkerJobs(QWidget* window);
    ~CWorkerJobs() override;

    // Queues a job; it starts at once when no other job runs. progressSteps 0: no progress
    // window. title: the progress window's title.
    void Start(const QString& title, int progressSteps, int delayMs, std::function<void()> work,
               std::function<void()> done) override;
    // Also busy while a finished job's progress window closes and its done function runs (the
    // close runs the event loop; the next job is not started yet).
    // A job without a progress window that lets the jobs queued after it go first as long as
    // it has not started (the post-processing dock's preset runs: the window's own preview is
    // not held up by the figures of a search).
    void StartYielding(std::function<void()> work, std::function<void()> done);
    bool IsBusy() const override { return m_running != nullptr || !m_queue.empty() || m_finishing; }
    // In a done function: whether the user cancelled the job from its progress window.
    bool Cancelled() const { return m_cancelled; }
    // Runs the event loop until every queued job, the background one too, is done (tests and
    // the program's close).
    void WaitIdle();

    // A background job (the presets dock's thumbnails): no progress window, user input not held
    // back, the runner not busy for it. It starts only while no job runs or waits, and a job
    // started meanwhile waits until it has ended: one worker at a time, since the chain's work
    // buffers are the program's one set. Its done function runs on the GUI thread, before a
    // waiting job starts. False when it cannot start now.
    bool StartBackground(std::function<void()> work, std::function<void()> done);
    // Whether the background job's work still runs (its done function may still be due).
    bool BackgroundRunning() const;
    // Blocks until the background job's work has ended (no event loop; the done function
    // follows later): the GUI thread's own chain runs wait for it this way.
    void WaitBackgroundWork();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void busyChanged(bool busy);

private:
    struct SJob {
        QString title;
        int steps = 0;
        int delayMs = 0;
        std::function<void()> work;
        std::function<void()> done;
        bool yields = false;
    };
    void Queue(SJob job);
    void StartNext();
    void Finished();
    void BackgroundFinished();

    QPointer<QWidget> m_window;
    std::deque<SJob> m_queue;
    QThread* m_running = nullptr;
    SJob m_current;
    std::unique_ptr<ZyrProgressThread> m_progress;
    bool m_cancelled = false;
    bool m_finishing = false;
    QThread* m_background = nullptr;
    std::function<void()> m_backgroundDone;
};
