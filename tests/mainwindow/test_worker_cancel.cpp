// The progress window's cancel button: it raises the engine's stop flag, the image model sees the
// request, the job ends, and the next job starts with the flag down. Waits are on conditions
// (the job reaching its wait, the queue becoming idle), never on fixed times.
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include "MainWindowTestSupport.h"
#include "app/Progress.h"
#include "engine/core/EngineState.h"
#include "mainwindow/ViewParts.h"
#include "mainwindow/WorkerJobs.h"

namespace {

// Runs the event loop until pred() holds (at most timeoutMs).
bool WaitFor(const std::function<bool()>& pred, int timeoutMs = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!pred() && timer.elapsed() < timeoutMs) QTest::qWait(5);
    return pred();
}

// A worker body that waits until the engine's stop flag rises (at most 10 s); true when it rose.
bool WaitForStopFlag() {
    QElapsedTimer timer;
    timer.start();
    while (!MP_UI_GetAbort() && timer.elapsed() < 10000) QThread::msleep(1);
    return MP_UI_GetAbort() != 0;
}

// The cancel button of the progress window that is showing, or null.
QPushButton* ShownCancelButton() {
    ZyrProgressThread* progress = ZyrProgressThread::Global();
    ZyrProgressWindow* window = progress ? progress->Window() : nullptr;
    if (!window || !window->isVisible() || !window->CancelButton()->isVisible()) return nullptr;
    return window->CancelButton();
}

// The fake series whose load, once `slow` is set, waits for the stop flag and then loads
// nothing, as a stopped decode does.
class CSlowSeries : public CFakeSeries {
public:
    struct SControl {
        std::atomic<bool> slow{false}, waiting{false}, sawStop{false}, sawModelRequest{false};
    };
    explicit CSlowSeries(SControl* control) : m_control(control) {}
    QStringList LoadPictures(const QStringList& paths) override {
        if (!m_control->slow) return CFakeSeries::LoadPictures(paths);
        m_control->waiting = true;
        m_control->sawStop = WaitForStopFlag();
        CWindowModelProgress modelProgress;
        m_control->sawModelRequest = modelProgress.CancelRequested();
        return {};
    }

private:
    SControl* m_control;
};

}  // namespace

// A job cancelled from its progress window: the click raises the stop flag, the model's request
// answers true on the worker, the done function knows the job was cancelled and runs with the
// flag down; a stale flag never reaches the next job, which sees no request either.
TEST(WorkerJobsCancel, CancelRaisesTheStopFlagAndTheNextJobStartsClean) {
    TestApplication();
    QWidget owner;
    CWorkerJobs jobs(&owner);
    MP_UI_SetAbort(1);  // left over from elsewhere
    int flagAtStart = -1, flagInDone = -1;
    bool sawStop = false, modelRequest = false, cancelledInDone = false;
    std::atomic<bool> waiting{false};
    jobs.Start("slow", 1, 0,
               [&] {
                   flagAtStart = MP_UI_GetAbort();
                   waiting = true;
                   sawStop = WaitForStopFlag();
                   CWindowModelProgress modelProgress;
                   modelRequest = modelProgress.CancelRequested();
               },
               [&] {
                   cancelledInDone = jobs.Cancelled();
                   flagInDone = MP_UI_GetAbort();
               });
    ASSERT_TRUE(WaitFor([&] { return waiting.load() && ShownCancelButton(); }));
    QPushButton* cancel = ShownCancelButton();
    EXPECT_TRUE(cancel->isEnabled());
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(cancel->isEnabled());  // one click is enough
    jobs.WaitIdle();
    EXPECT_EQ(flagAtStart, 0);
    EXPECT_TRUE(sawStop);
    EXPECT_TRUE(modelRequest);
    EXPECT_TRUE(cancelledInDone);
    EXPECT_EQ(flagInDone, 0);
    EXPECT_EQ(MP_UI_GetAbort(), 0);

    int nextFlag = -1;
    bool nextRequest = true, nextCancelled = true;
    jobs.Start("next", 1, 0,
               [&] {
                   nextFlag = MP_UI_GetAbort();
                   nextRequest = ZyrProgressThread::CancelRequested();
               },
               [&] { nextCancelled = jobs.Cancelled(); });
    jobs.WaitIdle();
    EXPECT_EQ(nextFlag, 0);
    EXPECT_FALSE(nextRequest);
    EXPECT_FALSE(nextCancelled);
}

// A load cancelled from the progress window ends without a picture more; the picture shown
// before stays, nothing is reported as an error, and the next load reads its file in full.
TEST(WorkerJobsCancel, CancelledLoadKeepsThePictureShown) {
    SWindowFixture f;
    const QString a = WriteNoisyPicture(f.home.path(), "a.png", 64, 48, 800.0, 1);
    const QString b = WriteNoisyPicture(f.home.path(), "b.png", 64, 48, 800.0, 2);
    const QString c = WriteNoisyPicture(f.home.path(), "c.png", 64, 48, 800.0, 3);
    CSlowSeries::SControl control;
    SMainWindowOptions options = f.Options();
    options.seriesFactory = [&control] { return std::make_unique<CSlowSeries>(&control); };
    ZyrMainWindow& w = f.Make(QString(), options);
    CProgressContinuer user;
    w.loadImage(a, true);
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_NE(w.Series(), nullptr);
    ASSERT_EQ(w.Series()->Count(), 1);
    const QImage shown = w.PreviewHost().ResultPixmap().toImage();
    ASSERT_FALSE(shown.isNull());

    control.slow = true;
    w.loadImage(b, false);  // added to the series: no reset
    ASSERT_TRUE(WaitFor([&] { return control.waiting.load() && ShownCancelButton(); }));
    QTest::mouseClick(ShownCancelButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitIdle(w));
    EXPECT_TRUE(control.sawStop);
    EXPECT_TRUE(control.sawModelRequest);
    EXPECT_EQ(MP_UI_GetAbort(), 0);
    ASSERT_NE(w.Series(), nullptr);
    EXPECT_EQ(w.Series()->Count(), 1);
    EXPECT_EQ(w.PreviewHost().ResultPixmap().toImage(), shown);
    EXPECT_EQ(f.prompts.Count("tell"), 0);

    control.slow = false;
    w.loadImage(c, false);
    ASSERT_TRUE(WaitIdle(w));
    EXPECT_EQ(w.Series()->Count(), 2);
    EXPECT_EQ(w.Series()->PicturePath(1), c);
}

// Yielding jobs (the dock's preset runs) let ordinary jobs queued after them go first while
// they have not started; among themselves and among the others the order stays. Queued behind
// a running job: y1, a, y2, b -> a, b, y1, y2. A yielding job with nothing else queued runs.
TEST(WorkerJobsOrder, YieldingJobsLetLaterOrdinaryJobsGoFirst) {
    TestApplication();
    QWidget owner;
    CWorkerJobs jobs(&owner);
    std::atomic<bool> release{false};
    QStringList order;
    const auto job = [&](const QString& name) {
        return std::function<void()>([&order, name] { order << name; });
    };
    jobs.Start(QString(), 0, 0, [&] {
        while (!release) QThread::msleep(1);
    }, job("running"));
    jobs.StartYielding({}, job("y1"));
    jobs.Start(QString(), 0, 0, {}, job("a"));
    jobs.StartYielding({}, job("y2"));
    jobs.Start(QString(), 0, 0, {}, job("b"));
    release = true;
    jobs.WaitIdle();
    EXPECT_EQ(order, (QStringList{"running", "a", "b", "y1", "y2"}));
    order.clear();
    jobs.StartYielding({}, job("alone"));
    EXPECT_TRUE(jobs.IsBusy());
    jobs.WaitIdle();
    EXPECT_EQ(order, QStringList{"alone"});
}
