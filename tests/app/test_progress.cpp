// Progress reporting: overall progress, step rules, the show delay and the error prompt.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <thread>
#include <vector>

#include "AppTestSupport.h"
#include "app/Progress.h"
#include "engine/core/EngineState.h"
#include "engine/core/Progress.h"

namespace {

// The display index picks the show delay; DelayByOption gives the mapping: -1 and 1 give 500 ms, 2
// gives 1000 ms, 3 keeps the caller's delay, and 0 switches progress off.
class COptions : public IProgressOptions {
public:
    explicit COptions(int index) : m_index(index) {}
    int ProgressDisplayIndex() const override { return m_index; }

private:
    int m_index;
};

// Sets the option for one test and removes it afterwards.
struct SOption {
    // The option is global, so the guard clears it even when an assertion ends the test early;
    // otherwise it would change the delay of every later test.
    explicit SOption(const IProgressOptions* options) { SetProgressOptions(options); }
    ~SOption() { SetProgressOptions(nullptr); }
};

}  // namespace

TEST(Progress, OverallProgressOfWeightedSteps) {
    TestApp();
    // Three steps are expected and the show delay is 100000 ms, which keeps the window hidden for
    // the whole test.
    ZyrProgressThread progress(3, 100000);
    // The first object while no other is active, with progress not switched off, is live.
    ASSERT_FALSE(progress.IsInert());
    // Steps are added through static calls that reach the one global progress object.
    ZyrProgressThread::AddStep(1, false);
    ZyrProgressThread::AddStep(3, false);  // weight 0.5
    ZyrProgressThread::SendProgress(1, 1.0f);
    ZyrProgressThread::SendProgress(3, 0.5f);
    // (1.0 x 1 + 0.5 x 0.5) / (1 + 0.5 + 1 step to come) = 1.25 / 2.5
    EXPECT_FLOAT_EQ(progress.Overall(), 0.5f);
    // The bar is updated through queued events, so it shows 50 only after they are processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(progress.Window()->Bar()->value(), 50);
    // A step's progress never falls; a negative value changes nothing.
    ZyrProgressThread::SendProgress(1, 0.4f);
    ZyrProgressThread::SendProgress(1, -1.0f);
    EXPECT_FLOAT_EQ(progress.StepProgress(1), 1.0f);
    // Above 1: stored, but the overall value is limited to 1.
    ZyrProgressThread::AddStep(2, false);
    ZyrProgressThread::SendProgress(2, 5.0f);
    EXPECT_FLOAT_EQ(progress.Overall(), 1.0f);
}

TEST(Progress, StepWeights) {
    const std::pair<int, float> weights[] = {{0, 1.0f},  {3, 0.5f},   {12, 0.5f},  {32, 0.5f},
                                             {33, 1.5f}, {34, 4.0f},  {35, 0.25f}, {36, 0.25f},
                                             {37, 1.0f}, {99, 1.0f}};
    // Exact float comparison holds because every weight is an exact binary fraction; ids absent
    // from the table, such as 0 and 99, weigh 1.0.
    for (const auto& [id, weight] : weights) EXPECT_EQ(ZyrProgressThread::StepWeight(id), weight);
}

TEST(Progress, FrozenStepsAndDroppedMessages) {
    TestApp();
    ZyrProgressThread progress(1, 100000);
    // true freezes the step list: later AddStep calls are ignored.
    ZyrProgressThread::AddStep(18, true);
    ZyrProgressThread::AddStep(19, false);  // ignored: steps are frozen
    EXPECT_TRUE(progress.HasStep(18));
    EXPECT_FALSE(progress.HasStep(19));
    // A text for a step that is not registered is dropped; the last argument is the level, 0 plain
    // and 1 a warning.
    ZyrProgressThread::SendText(19, "dropped", 0);
    ZyrProgressThread::SendText(18, "kept", 1);
    // Step 0 carries general messages and is never registered: its texts still pass.
    ZyrProgressThread::SendText(0, "general", 0);
    QCoreApplication::processEvents();
    const QString log = progress.Window()->Log()->toPlainText();
    EXPECT_FALSE(log.contains("dropped"));
    EXPECT_TRUE(log.contains("kept"));
    EXPECT_TRUE(log.contains("general"));
    // HighestLevel keeps the largest level seen, here 1 from "kept".
    EXPECT_EQ(progress.Window()->HighestLevel(), 1);
}

TEST(Progress, DelayByOption) {
    const COptions missingCombo(-1), never(0), half(1), one(2), always(3);
    struct SCase {
        const IProgressOptions* options;
        int caller;
        int expected;
    };
    const SCase cases[] = {
        {nullptr, 0, 0},  {nullptr, 700, 700}, {&missingCombo, 0, 500},
        {&half, 0, 500},  {&one, 0, 1000},     {&always, 700, 700},
    };
    for (const SCase& c : cases) {
        SOption option(c.options);
        // caller is the delay a constructor would pass; with no options it is returned unchanged.
        EXPECT_EQ(ZyrProgressThread::EffectiveDelay(c.caller), c.expected) << c.caller;
    }
    SOption option(&never);
    // Index 0 switches progress off altogether.
    EXPECT_TRUE(ZyrProgressThread::SwitchedOff());
}

TEST(Progress, SwitchedOffShowsNothingButRaisesEngineProgress) {
    TestApp();
    const COptions never(0);
    SOption option(&never);
    // Reset first so the 0.25 read below can only come from this test.
    MP_UI_ResetGlobalCalculationProgress();
    ZyrProgressThread progress(2, 0);
    // Switched off: the object is inert, makes no window and does not register as the global
    // object.
    EXPECT_TRUE(progress.IsInert());
    EXPECT_EQ(progress.Window(), nullptr);
    EXPECT_EQ(ZyrProgressThread::Global(), nullptr);
    ZyrProgressThread::AddStep(1, false);
    // With nothing shown, a step's calculation progress still reaches the engine's global value.
    ZyrProgressThread::SetCalculationProgress(1, 0.25f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.25f);
}

TEST(Progress, ShortWorkShowsNoWindowAndSecondObjectIsInert) {
    TestApp();
    QElapsedTimer timer;
    timer.start();
    {
        ZyrProgressThread progress(1, 500);
        // A second object while one is active is inert even with delay 0, and Global keeps
        // pointing at the first.
        ZyrProgressThread second(1, 0);  // never nested
        EXPECT_TRUE(second.IsInert());
        EXPECT_EQ(ZyrProgressThread::Global(), &progress);
        ZyrProgressThread::AddStep(5, false);
        ZyrProgressThread::SendProgress(5, 1.0f);
        // The 500 ms delay has not run out, so the window stays hidden although the step reached
        // 1.0.
        EXPECT_FALSE(progress.Window()->isVisible());
    }
    // Ending before the delay must not sleep through it; 450 leaves scheduling slack below the 500
    // ms delay.
    EXPECT_LT(timer.elapsed(), 450);  // the end does not wait out the delay
    // The destructor clears the global pointer.
    EXPECT_EQ(ZyrProgressThread::Global(), nullptr);
}

TEST(Progress, DelayZeroShowsAtOnce) {
    TestApp();
    ZyrProgressThread progress(1, 0);
    // Delay 0 shows the window from the constructor itself, with no event loop needed.
    EXPECT_TRUE(progress.Window()->isVisible());
    ZyrProgressThread::SetTitle("Titel");
    QCoreApplication::processEvents();
    // The title is "Fortschritt" followed by the given text; without SetTitle it is "Fortschritt"
    // alone.
    EXPECT_EQ(progress.Window()->windowTitle().toStdString(), "Fortschritt Titel");
}

TEST(Progress, ErrorWaitsForContinue) {
    TestApp();
    QElapsedTimer timer;
    bool promptSeen = false;
    {
        ZyrProgressThread progress(1, 100000);
        ZyrProgressThread::AddStep(4, false);
        // Level 2 is an error, so ending the operation waits for Continue.
        ZyrProgressThread::SendText(4, "Schreiben fehlgeschlagen", 2);
        ZyrProgressWindow* window = progress.Window();
        // Press Continue once the prompt shows and at least 300 ms have passed, from the event
        // loop that the end keeps running (a loaded machine may show the prompt late; after
        // 10 s the button is pressed anyway so that a missing prompt fails instead of hanging).
        QTimer* poll = new QTimer(window);
        // The timer and flag are captured by reference because they outlive the block; the lambda
        // runs only inside the event loop of the destructor.
        QObject::connect(poll, &QTimer::timeout, window, [&, window, poll] {
            const bool shown = window->isVisible() && window->ContinueButton()->isVisible() &&
                               window->Log()->isVisible();
            // At least 300 ms must pass so the wait is measurable; after 10 s it clicks even
            // without a prompt.
            if (timer.elapsed() < 300 || (!shown && timer.elapsed() < 10000)) return;
            poll->stop();
            promptSeen = shown;
            QTest::mouseClick(window->ContinueButton(), Qt::LeftButton);
        });
        poll->start(20);
        // Started last, so elapsed counts from just before the destructor runs.
        timer.start();
    }
    // 250 rather than 300 leaves margin for timer resolution.
    EXPECT_GE(timer.elapsed(), 250);  // the end waited for the button
    EXPECT_TRUE(promptSeen);
}

TEST(Progress, WarningShowsNoPrompt) {
    TestApp();
    QElapsedTimer timer;
    {
        ZyrProgressThread progress(1, 100000);
        ZyrProgressThread::AddStep(4, false);
        // A warning does not hold the end for a Continue press.
        ZyrProgressThread::SendText(4, "Hinweis", 1);
        timer.start();
    }
    EXPECT_LT(timer.elapsed(), 250);
}

TEST(Progress, PostsFromSeveralThreadsAreSafe) {
    TestApp();
    ZyrProgressThread progress(4, 100000);
    for (int step = 1; step <= 4; ++step) ZyrProgressThread::AddStep(step, false);
    std::vector<std::thread> workers;
    for (int step = 1; step <= 3; ++step)
        workers.emplace_back([step] {
            for (int i = 1; i <= 400; ++i) {
                ZyrProgressThread::SendProgress(step, float(i) / 400.0f);
                // Every 100th post adds a text: four per worker.
                if (i % 100 == 0) ZyrProgressThread::SendText(step, "Zwischenstand", 0);
            }
        });
    for (int i = 1; i <= 400; ++i) ZyrProgressThread::SendProgress(4, float(i) / 400.0f);
    for (std::thread& worker : workers) worker.join();
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(progress.Overall(), 1.0f);
    EXPECT_EQ(progress.Window()->Bar()->value(), 100);
    // 3 workers with 4 texts each give 12 log lines, none lost or doubled.
    EXPECT_EQ(progress.Window()->Log()->document()->blockCount(), 12);
}

TEST(Progress, WindowPlacement) {
    TestApp();
    // Saved positions are static; resetting keeps an earlier test's position from placing this
    // window.
    ZyrProgressWindow::ResetPositions();
    QWidget main;
    main.setGeometry(100, 100, 800, 600);
    main.show();
    ZyrProgressWindow::SetMainWindow(&main);
    {
        ZyrProgressWindow window;
        const QRect frame = window.frameGeometry();
        const QRect m = main.frameGeometry();
        // With no saved position a new window is centred on the main window's frame; the tolerance
        // of 1 covers integer halving.
        EXPECT_NEAR(frame.center().x(), (m.left() + m.right()) / 2, 1);
        EXPECT_NEAR(frame.center().y(), (m.top() + m.bottom()) / 2, 1);
        window.show();
        QCoreApplication::processEvents();
        // A move after the window is shown is remembered for the next window.
        window.move(20, 30);  // the user moves it
        QCoreApplication::processEvents();
    }
    {
        ZyrProgressWindow window;
        // The next window opens where the last one was left, not centred.
        EXPECT_EQ(window.pos(), QPoint(20, 30));
    }
    // Detaches the main window before the local QWidget is destroyed.
    ZyrProgressWindow::SetMainWindow(nullptr);
    ZyrProgressWindow::ResetPositions();
}

TEST(Progress, EngineReportsReachTheStep) {
    TestApp();
    ZyrProgressThread progress(1, 100000);
    ZyrProgressThread::AddStep(5, false);
    MP_UI_ResetGlobalCalculationProgress();
    // Routes the engine's progress reports to the progress object.
    MP_SetProgressSink(EngineProgressSink());
    // Step 5 with offset 0.5 and span 0.5: reports map into the upper half of the step.
    MP_SetProgressChannel(5, 0.5f, 0.5f);
    MP_ReportProgress(1.0, 2.0);  // 0.5 + 0.5 x 1/2
    MP_SetProgressSink(nullptr);
    // Step -1 with range 0 to 1 is the neutral channel.
    MP_SetProgressChannel(-1, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(progress.StepProgress(5), 0.75f);
    // The same value also reaches the engine's global calculation progress.
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.75f);
}

TEST(Progress, OptionSwitchedOffDuringTheOperationStillEndsIt) {
    TestApp();
    const COptions never(0);
    QElapsedTimer timer;
    {
        ZyrProgressThread progress(1, 100000);
        ASSERT_FALSE(progress.IsInert());
        // Switched off after the object became live; the end must still finish normally.
        SetProgressOptions(&never);  // the user switches progress off meanwhile
        timer.start();
    }
    SetProgressOptions(nullptr);
    EXPECT_LT(timer.elapsed(), 1000);
    // The global pointer is cleared on this path too.
    EXPECT_EQ(ZyrProgressThread::Global(), nullptr);
}

TEST(Progress, WindowCannotBeClosedAndCancelReplacesTheWaitIcon) {
    TestApp();
    ZyrProgressWindow window;
    window.show();
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
    // close() is refused, returning false, and the window stays visible.
    EXPECT_FALSE(window.close());  // the user cannot close it
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.CancelButton()->isVisible());
    // EnableCancelButton returns the window's own Cancel button, now shown and enabled; the log
    // becomes visible with it while Continue stays hidden.
    QPushButton* cancel = window.EnableCancelButton(true);
    EXPECT_EQ(cancel, window.CancelButton());
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_TRUE(window.Log()->isVisible());
    EXPECT_FALSE(window.ContinueButton()->isVisible());
    window.hide();
}

TEST(Progress, NextOperationReusesTheWindowAsNew) {
    TestApp();
    ZyrProgressWindow* first = nullptr;
    {
        // Delay 0, so the window is shown and gathers state that must be reset.
        ZyrProgressThread progress(1, 0);
        first = progress.Window();
        ZyrProgressThread::AddStep(4, false);
        ZyrProgressThread::SetTitle("Titel");
        // Text, level and progress in one call: 0.8 shows as 80 on the bar.
        ZyrProgressThread::SendMessage(4, "Hinweis", 1, 0.8f);
        progress.EnableCancel();
        first->Log()->show();
        // A worker's report still queued when the operation ends must not reach the next one.
        std::thread([] { ZyrProgressThread::SendText(4, "zu spät", 0); }).join();
        EXPECT_EQ(first->HighestLevel(), 1);
        EXPECT_EQ(first->Bar()->value(), 80);
    }
    // At the end the window is hidden and kept as the spare.
    EXPECT_EQ(ZyrProgressWindow::Spare(), first);
    EXPECT_FALSE(first->isVisible());

    ZyrProgressThread progress(2, 100000);
    // The next operation takes the spare instead of making a window, which clears Spare.
    ASSERT_EQ(progress.Window(), first);
    EXPECT_EQ(ZyrProgressWindow::Spare(), nullptr);
    QCoreApplication::processEvents();
    // After events are processed the window is still hidden because of the long delay, and the
    // queued late text must have been discarded.
    EXPECT_FALSE(first->isVisible());  // not before the delay
    EXPECT_TRUE(first->Log()->document()->toPlainText().isEmpty());
    // isVisibleTo is used because the window itself is hidden.
    EXPECT_FALSE(first->Log()->isVisibleTo(first));
    EXPECT_EQ(first->Bar()->value(), 0);
    EXPECT_EQ(first->HighestLevel(), 0);
    EXPECT_FALSE(first->CancelButton()->isVisibleTo(first));
    EXPECT_FALSE(first->CancelButton()->isEnabled());
    EXPECT_FALSE(first->ContinueButton()->isVisibleTo(first));
    EXPECT_EQ(first->windowTitle().toStdString(), "Fortschritt");
    // The new operation's reports arrive.
    ZyrProgressThread::AddStep(7, false);
    ZyrProgressThread::SendText(7, "neu", 0);
    // Sent from the GUI thread, the text shows without processing events.
    EXPECT_EQ(first->Log()->document()->toPlainText().toStdString(), "neu");
}
