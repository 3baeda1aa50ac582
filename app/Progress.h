// Progress reporting of long operations. An operation creates one ZyrProgressThread for its
// duration; any code on any thread reports through the static functions. The thread only waits
// for the show delay and then asks for the window; the window lives on the GUI thread. Reports
// are queued under the reports' lock and the window is woken by one posted event, which takes
// the queue in order; each report pumps the event loop (user input excluded).
#pragma once

#include <QMetaType>
#include <QMutex>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <QWidget>
#include <atomic>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

typedef float f32;

struct SMessage {
    int stepId = 0;
    QString text;
    int level = 0;  // 0 information, 1 warning, 2 error
    float progress = -1.0f;
};
Q_DECLARE_METATYPE(SMessage)

// What the progress code needs of the options window: the index of its progress combo box
// (0 never, 1 after 1/2 s, 2 after 1 s, 3 always), or -1 when the combo box does not exist.
class IProgressOptions {
public:
    virtual ~IProgressOptions() = default;
    virtual int ProgressDisplayIndex() const = 0;
    // The check box "Sicherheitsabfragen immer anzeigen": checked means confirmation questions
    // are asked (GUI::SecurityQuery reads it at every call).
    virtual bool SecurityQueriesShown() const { return true; }
};
// Null while no options window exists.
void SetProgressOptions(const IProgressOptions* options);
const IProgressOptions* ProgressOptions();

// The engine's progress reports, routed to ZyrProgressThread::SetCalculationProgress. Start-up
// installs it with MP_SetProgressSink after the engine is initialised.
class IProgressSink;
IProgressSink* EngineProgressSink();

class ZyrProgressWindow : public QWidget {
    Q_OBJECT
public:
    ZyrProgressWindow();

    QPushButton* EnableCancelButton(bool showLog);
    void ShowErrorPrompt();
    void Place();
    // Back to the state of a new window (empty hidden log, bar 0, wait label, no buttons) for
    // the next operation.
    void ResetForOperation();
    void SetBaseTitle(const QString& title);

    int HighestLevel() const { return m_highestLevel; }
    QTextEdit* Log() const { return m_log; }
    QProgressBar* Bar() const { return m_bar; }
    QPushButton* ContinueButton() const { return m_continue; }
    QPushButton* CancelButton() const { return m_cancel; }

    // The window the progress window centres on until the user has moved one.
    static void SetMainWindow(QWidget* window);
    // Forgets the remembered positions (tests).
    static void ResetPositions();
    // The hidden window kept for the next operation, or null (tests).
    static ZyrProgressWindow* Spare();

public slots:
    void receiveMessage(const SMessage& message, f32 overall);
    void updateWindowTitle(const QString& text);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QTextEdit* m_log;
    QProgressBar* m_bar;
    QLabel* m_wait;
    QPushButton* m_continue;
    QPushButton* m_cancel;
    int m_highestLevel = 0;
    QString m_baseTitle;
    bool m_sized = false;
};

class ZyrProgressThread : public QThread {
    Q_OBJECT
public:
    ZyrProgressThread(int stepCount, int delayMs);
    ~ZyrProgressThread() override;

    // --- reports, from any thread ---
    static void AddStep(int stepId, bool freeze);
    static void SendMessage(int stepId, const QString& text, int level, float progress);
    static void SendText(int stepId, const QString& text, int level);
    static void SendProgress(int stepId, float progress);
    static void SetCalculationProgress(int stepId, float fraction);
    static void SetTitle(const QString& text);
    static void Finish();

    // Progress switched off by the option (index 0).
    static bool SwitchedOff();
    // The delay after the option: index 1 or a missing combo box 500 ms, index 2 1000 ms,
    // index 3 or no options window the caller's value.
    static int EffectiveDelay(int callerDelayMs);
    // Weight of a step in the overall progress.
    static float StepWeight(int stepId);
    static ZyrProgressThread* Global();

    void FinishAndWait();
    // Shows the window's cancel button for an operation that can stop: a click raises the
    // engine's stop flag (MP_UI_SetAbort) and is remembered until this object goes. Whoever
    // starts the next operation lowers the flag again.
    void EnableCancel();
    // Whether the cancel button of the current progress window was clicked (any thread).
    static bool CancelRequested();
    bool CancelClicked() const { return m_cancelRequested.load(); }
    bool IsInert() const { return m_inert; }
    ZyrProgressWindow* Window() const { return m_window; }
    int Delay() const { return m_delay; }
    // The overall progress of the registered steps (what the bar shows).
    float Overall() const;
    float StepProgress(int stepId) const;
    bool HasStep(int stepId) const;

    // GUI thread: hands the reports queued for this window to it, in order (the window's wake
    // event calls it; a window of an operation that has ended gets nothing).
    static void DeliverQueued(ZyrProgressWindow* window);

public slots:
    void continueClicked();
    void cancelClicked();

protected:
    void run() override;

private:
    float OverallLocked() const;
    // What the window is to do, queued by any thread.
    struct SQueued {
        enum EKind { Message, Title, Show } kind;
        SMessage message;  // Title: the text
        float overall = -1.0f;
    };
    // With the reports' lock held: queues an item and wakes the window unless a wake is on its way.
    void QueueLocked(SQueued item);

    struct SStep {
        int id;
        float progress;
    };
    std::vector<SStep> m_steps;  // guarded by the reports' lock
    std::vector<SQueued> m_queued;  // guarded by the reports' lock
    bool m_wakePosted = false;      // guarded by the reports' lock
    int m_stepCount = 0;
    bool m_frozen = false;
    bool m_inert = true;
    // Guards the two flags and is the wait condition's mutex. The flags are atomic as well: the
    // wait condition takes the mutex back inside Qt, where the thread sanitizer does not see it.
    QMutex m_mutex;
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_errorShown{false};
    int m_delay = 0;
    std::atomic<int> m_highestLevel{0};
    std::atomic<bool> m_cancelRequested{false};
    QWaitCondition m_wait;
    ZyrProgressWindow* m_window = nullptr;  // set and cleared on the GUI thread under the reports' lock
};
