// The preview calculation: one worker at a time, the busy protocol, the spinner's delay and the
// finish path, on a fake pipeline that adds 1000 to red.
#include <gtest/gtest.h>

#include <QEvent>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <thread>

#include "RawModuleFakePipeline.h"
#include "RawModuleTestSupport.h"

namespace {
// Keeps the busy protocol in one flag. BeginBusy refuses while the flag is set and ignores its
// target. Otherwise it counts the start in begun. Tests preset busy to block a start and read
// begun to count how many calculations took the protocol.
class CFakeBusy : public IRawModuleBusy {
public:
    bool BeginBusy(QObject*) override {
        if (busy) return false;
        ++begun;
        return busy = true;
    }
    void EndBusy() override { busy = false; }
    bool busy = false;
    int begun = 0;
};

// A label of either kind with its own calculation buffer.
class CTestLabel : public CRawModuleLabel {
public:
    // The 160 x 120 size gives a known centre at (80, 60), which the progress ring checks measure
    // from.
    CTestLabel(bool small, IRawModulePipeline* p, IRawModuleBusy* b, int owner = 0)
        : CRawModuleLabel(nullptr, small, p, b), owner(owner) {
        resize(160, 120);
    }
    std::vector<uint16_t>& GetCalcBuffer() override { return buffer; }
    // Counts each image handed over; the failure test expects 1 after two requests, so a failed
    // calculation hands over nothing.
    void OnImageShown(const SRawModuleImageRef&) override { ++shown; }
    int OwnerSeriesIndex() const override { return owner; }
    // Request passes true as UpdateSteps' first argument and Pass passes false. The tests use
    // Request to ask for a calculation and Pass for the later update pass that starts a pending
    // one.
    void Request(int exposure) { UpdateSteps(true, exposure, values, false); }
    void Pass(int exposure) { UpdateSteps(false, exposure, values, false); }
    std::vector<uint16_t> buffer;
    SRawModuleData values;
    int owner;
    int shown = 0;
};

// Returns true at once when no calculation runs. Otherwise it spins the event loop for up to 5000
// ms and is true only if SigUpdate arrives in that time.
bool Finished(CRawModuleLabel& label) {
    QSignalSpy spy(&label, &CRawModuleLabel::SigUpdate);
    return !label.m_bCalculating || spy.wait(5000);
}

// Converts the pixmap to a QImage to read a single QRgb.
QRgb PixelOf(const QLabel& label, int x, int y) { return label.pixmap().toImage().pixel(x, y); }
}  // namespace

// Two exposures develop one after the other into the same label. Each must start the worker and
// take the busy protocol. When it ends it must emit SigUpdate with 4, release busy and leave a
// pixmap of that picture's size.
TEST(RawModuleCalculation, ThePixmapIsTheDevelopedPictureConverted) {
    TestApplication();
    CFakePipeline pipeline;
    pipeline.Add(5, 3, 20000, 30000, 65535);
    // Green 256 is the smallest value whose high byte is 1, and blue 0 stays 0.
    pipeline.Add(4, 2, 65000, 256, 0);
    CFakeBusy busy;
    CTestLabel label(false, &pipeline, &busy);
    struct Case { int exposure; QRgb expected; QSize size; };
    // Red + 1000, then the high byte: 21000 >> 8 = 82, 30000 >> 8 = 117; 66000 is kept at 65535.
    const Case cases[] = {{0, qRgb(82, 117, 255), {5, 3}}, {1, qRgb(255, 1, 0), {4, 2}}};
    for (const Case& c : cases) {
        // A new spy each round, so the count belongs to this exposure only.
        QSignalSpy updates(&label, &CRawModuleLabel::SigUpdate);
        label.Request(c.exposure);
        ASSERT_TRUE(label.m_bCalculating);
        EXPECT_TRUE(busy.busy);
        ASSERT_TRUE(Finished(label));
        // The guard keeps takeFirst off an empty spy; a missing signal reads as 0 and fails
        // against 4.
        EXPECT_EQ(updates.count() ? updates.takeFirst().at(0).toUInt() : 0u, 4u);
        EXPECT_FALSE(busy.busy);
        EXPECT_FALSE(label.m_bUpdate || label.m_bCalculating || label.m_bShowProgress);
        EXPECT_EQ(label.m_iShown, 2);
        EXPECT_EQ(label.m_iExposure, c.exposure);
        EXPECT_EQ(label.pixmap().size(), c.size);
        // Reads the last pixel: (4, 2) for the first picture, (3, 1) for the second.
        EXPECT_EQ(PixelOf(label, c.size.width() - 1, c.size.height() - 1), c.expected);
        // The source stays as it was: the preview develops into its own buffer.
        EXPECT_EQ(label.m_Source.pixels[0], pipeline.m_Pictures[size_t(c.exposure)]->pixels[0]);
        // Once finished, the static running-thread slot is empty again, so the next request can
        // start.
        EXPECT_EQ(CRawModuleLabel::RunningThread(), nullptr);
    }
    EXPECT_EQ(label.shown, 2);
}

TEST(RawModuleCalculation, RequestsThatCannotStartStayPending) {
    TestApplication();
    CFakePipeline pipeline;
    pipeline.Add(5, 3, 1, 2, 3);
    pipeline.m_Pictures.push_back(nullptr);  // a missing entry
    CFakeBusy busy;
    CTestLabel label(false, &pipeline, &busy);
    struct Case { int exposure; bool series; bool busyBefore; };
    // Exposures -1 and 2 lie outside the two entries, and 1 is the null entry. Exposure 0 also
    // appears once without a series and once while busy is already held. Each case must leave
    // m_bUpdate set and start nothing.
    const Case cases[] = {{-1, true, false}, {2, true, false}, {1, true, false}, {0, false, false}, {0, true, true}};
    for (const Case& c : cases) {
        pipeline.m_bHasSeries = c.series;
        busy.busy = c.busyBefore;  // e.g. a pick mode holds the dialog
        label.Request(c.exposure);
        EXPECT_TRUE(label.m_bUpdate) << c.exposure;
        EXPECT_FALSE(label.m_bCalculating) << c.exposure;
        EXPECT_EQ(CRawModuleLabel::RunningThread(), nullptr) << c.exposure;
    }
    // None of the five requests reached the pipeline.
    EXPECT_EQ(pipeline.m_iDeveloped, 0);
    busy.busy = false;
    // A later pass with a usable request starts it.
    label.Pass(0);
    EXPECT_TRUE(label.m_bCalculating);
    ASSERT_TRUE(Finished(label));
    // Exactly one develop, from the pass.
    EXPECT_EQ(pipeline.m_iDeveloped, 1);
}

TEST(RawModuleCalculation, ASecondLabelStartsAfterTheFirstFinishedAndAPassRan) {
    TestApplication();
    CFakePipeline pipeline;
    pipeline.Add(5, 3, 100, 100, 100);
    // m_bHold keeps the worker waiting until Release, so the first label is still calculating when
    // the others ask.
    pipeline.m_bHold = true;
    CFakeBusy busy;
    CTestLabel first(false, &pipeline, &busy), second(true, &pipeline, &busy);
    first.Request(0);
    ASSERT_TRUE(first.m_bCalculating);
    // Another label's calculation is running, so this one only stays pending.
    second.Request(0);
    EXPECT_TRUE(second.m_bUpdate);
    EXPECT_FALSE(second.m_bCalculating);
    // A request reaching the running label only marks it; it is not calculated again.
    first.Request(0);
    pipeline.Release();
    ASSERT_TRUE(Finished(first));
    // The repeated request left no pending update on the first label after it finished.
    EXPECT_FALSE(first.m_bUpdate);
    EXPECT_FALSE(second.m_bCalculating);  // nothing starts before the update pass
    // Hold is cleared so the second calculation runs through without a Release.
    pipeline.m_bHold = false;
    second.Pass(0);
    EXPECT_TRUE(second.m_bCalculating);
    ASSERT_TRUE(Finished(second));
    EXPECT_EQ(pipeline.m_iDeveloped, 2);
    // Two calculations, two BeginBusy calls: the repeated request on the first label took none.
    EXPECT_EQ(busy.begun, 2);
    // The thumbnail developed in place on a copy scaled to thumbnail size: 5 x 3 stays 5 x 3.
    EXPECT_EQ(second.pixmap().size(), QSize(5, 3));
    // Red 100 + 1000 = 1100, and 1100 >> 8 = 4; green and blue give 100 >> 8 = 0.
    EXPECT_EQ(PixelOf(second, 0, 0), qRgb(1100 >> 8, 100 >> 8, 100 >> 8));
}

TEST(RawModuleCalculation, SpinnerOnlyAfterTheDelay) {
    TestApplication();
    CFakePipeline pipeline;
    pipeline.Add(5, 3, 100, 100, 100);
    CFakeBusy busy;
    {
        // A quick calculation under the 500 ms delay never shows the spinner.
        CTestLabel label(false, &pipeline, &busy);
        label.Request(0);
        ASSERT_TRUE(Finished(label));
        EXPECT_FALSE(label.m_bShowProgress);
        EXPECT_EQ(label.m_iProgressStep, 0);
    }
    // With the delay passed the spinner turns clockwise (the step falls: 0 -> 15 -> 14 ...).
    pipeline.m_bHold = true;
    CTestLabel label(false, &pipeline, &busy);
    // Both intervals are shortened so the spinner appears and turns well within the QTRY timeout.
    label.SetTimerIntervals(0, 1);
    label.Request(0);
    // A step below 15 and above 0 means at least two ticks have passed: 0 -> 15 -> 14.
    QTRY_VERIFY_WITH_TIMEOUT(label.m_bShowProgress && label.m_iProgressStep < 15 && label.m_iProgressStep > 0, 5000);
    pipeline.Release();
    ASSERT_TRUE(Finished(label));
    EXPECT_FALSE(label.m_bShowProgress);
}

TEST(RawModuleCalculation, TheProgressRingIsDrawnOnThePreviewAlone) {
    TestApplication();
    CFakePipeline pipeline;
    CFakeBusy busy;
    for (const bool small : {false, true}) {
        CTestLabel label(small, &pipeline, &busy);
        label.resize(160, 120);
        label.setStyleSheet("background: rgb(200, 0, 0);");
        // The flags are set by hand, so painting draws the ring without any worker running.
        label.m_bShowProgress = true;
        label.m_bCalculating = true;
        label.m_iProgressStep = 4;  // the white dot at twelve o'clock
        const QImage shot = label.grab().toImage();
        // The ring (radius 30, 6 wide) at 28 pixels left of the centre; no dot lies there.
        const QColor ring = shot.pixelColor(80 - 28, 60);
        // The ring pixel is black on the preview only; the thumbnail draws no ring.
        EXPECT_EQ(ring == QColor(Qt::black), !small) << small;
        // The dots sit at radius 40 on the preview and 24 on the thumbnail. At step 4 the dot at
        // the top, (80, 60 - r), is white and the one at the right, (80 + r, 60), is black.
        const int r = small ? 24 : 40;
        EXPECT_EQ(shot.pixelColor(80, 60 - r), QColor(Qt::white)) << small;
        EXPECT_EQ(shot.pixelColor(80 + r, 60), QColor(Qt::black)) << small;
        label.m_bShowProgress = false;
    }
    // Too small for the ring and its dots: nothing is drawn (2 * (40 + 5) > 80).
    CTestLabel tiny(false, &pipeline, &busy);
    tiny.resize(80, 80);
    tiny.setStyleSheet("background: rgb(200, 0, 0);");
    tiny.m_bShowProgress = true;
    // The top middle pixel keeps the red background.
    EXPECT_EQ(tiny.grab().toImage().pixelColor(40, 0), QColor(200, 0, 0));
    tiny.m_bShowProgress = false;
}

TEST(RawModuleCalculation, AFailedCalculationKeepsThePreviousPixmap) {
    TestApplication();
    CFakePipeline pipeline;
    pipeline.Add(5, 3, 20000, 30000, 65535);
    SFakePicture& broken = pipeline.Add(4, 2, 1, 1, 1);
    // The second picture has no full-size pixels, so its calculation fails.
    broken.info.full.pixels = nullptr;  // no full-size pixels: nothing to develop
    CFakeBusy busy;
    CTestLabel label(false, &pipeline, &busy);
    label.Request(0);
    ASSERT_TRUE(Finished(label));
    label.Request(1);
    ASSERT_TRUE(Finished(label));
    // The failed run still clears the pending flag and releases busy.
    EXPECT_TRUE(label.m_bFailed);
    EXPECT_FALSE(label.m_bUpdate);
    EXPECT_FALSE(busy.busy);
    EXPECT_EQ(label.pixmap().size(), QSize(5, 3));
    // The first picture's pixmap and pixel (82, 117, 255) remain.
    EXPECT_EQ(PixelOf(label, 0, 0), qRgb(82, 117, 255));
    EXPECT_EQ(label.shown, 1);
}

// Mouse press, release and move reach the busy target but are swallowed for everything else.
// Double click, keys, focus, wheel, tooltips and hover enter or move are swallowed for all
// receivers. Paint, timer and hover leave are never swallowed.
TEST(RawModuleBusy, FilterTable) {
    struct Case { QEvent::Type type; bool forTarget, forOthers; };
    const Case cases[] = {
        {QEvent::MouseButtonPress, false, true},  {QEvent::MouseButtonRelease, false, true},
        {QEvent::MouseMove, false, true},         {QEvent::MouseButtonDblClick, true, true},
        {QEvent::KeyPress, true, true},           {QEvent::KeyRelease, true, true},
        {QEvent::FocusIn, true, true},            {QEvent::Wheel, true, true},
        {QEvent::ToolTip, true, true},            {QEvent::HoverEnter, true, true},
        {QEvent::HoverMove, true, true},          {QEvent::Paint, false, false},
        {QEvent::Timer, false, false},            {QEvent::HoverLeave, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RawModuleSwallowsWhileBusy(c.type, true), c.forTarget) << c.type;
        EXPECT_EQ(RawModuleSwallowsWhileBusy(c.type, false), c.forOthers) << c.type;
    }
}

TEST(RawModuleBusy, TheDialogSwallowsInputAndIgnoresRejectWhileBusy) {
    SRawModuleFixture f;
    f.Open();
    QWidget other;
    QObject target;
    ASSERT_TRUE(f.dialog->BeginBusy(&target));
    EXPECT_FALSE(f.dialog->BeginBusy(nullptr));  // one at a time
    // With no override cursor this reads as an arrow, so a missing cursor fails the comparison.
    EXPECT_EQ(QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor,
              Qt::ForbiddenCursor);
    // Reject is ignored while busy, so the dialog stays visible.
    f.dialog->reject();
    EXPECT_TRUE(f.dialog->isVisible());
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    // A key press meant for another widget is swallowed while busy.
    EXPECT_TRUE(f.dialog->eventFilter(&other, &key));
    f.dialog->EndBusy();
    EXPECT_FALSE(f.dialog->m_bBusy);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The same key passes once busy has ended.
    EXPECT_FALSE(f.dialog->eventFilter(&other, &key));
    f.dialog->reject();
    EXPECT_FALSE(f.dialog->isVisible());
}

TEST(RawModuleBusy, ClosingTheDialogWaitsForTheRunningCalculation) {
    auto f = std::make_unique<SRawModuleFixture>();
    auto owned = std::make_unique<CFakePipeline>();
    CFakePipeline* pipeline = owned.get();
    pipeline->Add(97, 61, 100, 100, 100, true);
    pipeline->m_bHold = true;
    // The dialog takes the pipeline; the raw pointer is kept so the worker can be released from
    // another thread.
    f->dialog->SetPipeline(std::move(owned));
    // Opening starts the preview calculation, which the held pipeline keeps running.
    f->Open();
    ASSERT_NE(CRawModuleLabel::RunningThread(), nullptr);
    EXPECT_TRUE(f->dialog->m_bBusy);
    // The worker is let go from another thread while the dialog is being destroyed.
    std::thread release([pipeline] {
        // The 20 ms pause lets the release come after destruction has begun.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        pipeline->Release();
    });
    // Destroying the dialog must wait for the worker. Afterwards the running thread and the
    // override cursor are both cleared.
    f.reset();
    release.join();
    EXPECT_EQ(CRawModuleLabel::RunningThread(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(RawModuleBusy, NoCalculationStartsWhileTheRunEnds) {
    SRawModuleFixture f;
    auto owned = std::make_unique<CFakePipeline>();
    CFakePipeline* pipeline = owned.get();
    pipeline->Add(7, 5, 100, 100, 100, true);
    pipeline->m_bHold = true;
    f.dialog->SetPipeline(std::move(owned));
    f.Open();
    ASSERT_NE(CRawModuleLabel::RunningThread(), nullptr);
    // A new request reaches the preview while its calculation runs; the dialog then closes.
    f.dialog->OnUpdate(1);
    pipeline->Release();
    f.dialog->hide();
    // After hiding, FinishRun ends the run without starting the pending request. So only one
    // develop happened, busy is off, and no pixmap was set.
    f.dialog->FinishRun();
    EXPECT_EQ(CRawModuleLabel::RunningThread(), nullptr);
    EXPECT_FALSE(f.dialog->m_bBusy);
    EXPECT_FALSE(f.dialog->m_pImage->m_bUpdate);
    EXPECT_TRUE(f.dialog->m_pImage->pixmap().isNull());
    EXPECT_EQ(pipeline->m_iDeveloped, 1);
}
