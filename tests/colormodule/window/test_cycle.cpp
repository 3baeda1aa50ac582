// The colour module's update cycle over a fake layer list: which layers a recalculation uses,
// the caches of the result and mask records, the size check, and the cycle on a real worker
// while another thread holds the engine lock.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTimer>
#include <thread>

#include "ColorModuleTestSupport.h"
#include "colormodule/ImageView.h"
#include "colormodule/Sections.h"
#include "engine/core/EngineState.h"

using namespace ColorModule;

namespace {

std::vector<int> ActiveOf(const SBaseData& r) { return std::vector<int>(r.active, r.active + MP_CM_LAYERS); }

}  // namespace

TEST(ColorModuleCycle, RecalculationUsesTheLayersAboveThePickOrUpToTheOpenLayer) {
    SDialogFixture f;
    f.Show();
    // Three active layers with different targets (element i must be layer i), a fourth inactive.
    // Each case's record differs from the one before, so each reaches the engine.
    for (int i = 0; i < 3; ++i) f.list->layers.push_back(RedLayer(0.1f * float(i + 1)));
    f.list->layers.push_back(RedLayer(0.9f));
    f.list->layers.back().active = false;
    struct Case {
        const char* name;
        int srcPicking, open;
        std::vector<int> active;
    } cases[] = {
        {"layer 2 picks a source: layers 0 and 1", 2, 1, {1, 1, 0, 0, 0, 0}},
        {"nothing open: all active layers", -1, -1, {1, 1, 1, 0, 0, 0}},
        {"layer 1 open, nobody picks: layers 0 and 1", -1, 1, {1, 1, 0, 0, 0, 0}},
        {"layer 0 picks while layer 2 is open: none", 0, 2, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.list->srcPicking = c.srcPicking;
        f.list->open = c.open;
        const int before = f.engineRuns;
        f.dialog->OnUpdate(kUpdateResult);
        ASSERT_EQ(f.engineRuns, before + 1);
        const SBaseData r = f.LastRecord();
        EXPECT_EQ(ActiveOf(r), c.active);
        EXPECT_EQ(r.usage, eRESULT);
        for (int i = 0; i < MP_CM_LAYERS; ++i)
            if (r.active[i]) {
                EXPECT_FLOAT_EQ(r.targetHue[i], 0.1f * float(i + 1)) << i;
            } else {
                EXPECT_EQ(r.targetHue[i], 0.0f) << i;  // an excluded element stays empty
            }
        EXPECT_EQ(r.width, 97);
        EXPECT_EQ(r.height, 61);
    }
}

TEST(ColorModuleCycle, EqualRecordsReachTheEngineOnceAndTheTwoCachesStaySeparate) {
    SDialogFixture f;
    f.list->layers = {RedLayer(0.6f)};
    f.Show();  // first cycle: one result run
    ASSERT_EQ(f.engineRuns, 1);
    f.dialog->OnUpdate(kUpdateResult);
    EXPECT_EQ(f.engineRuns, 1) << "unchanged layers recalculated";
    // A mask run (open layer 0 shows its mask): one run with usage eMASK over no layer.
    f.list->open = 0;
    f.list->layers[0].showModifiedMask = true;
    f.dialog->OnUpdate(eUF_MASK);
    ASSERT_EQ(f.engineRuns, 2);
    EXPECT_EQ(f.LastRecord().usage, eMASK);
    EXPECT_EQ(ActiveOf(f.LastRecord()), std::vector<int>(6, 0));
    // Neither cache replaced the other: the open layer 0 counts 1 layer, as the first cycle
    // (no open layer, all = 1 layer) did.
    f.dialog->OnUpdate(kUpdateResultMask);
    EXPECT_EQ(f.engineRuns, 2);
    // A changed layer runs again.
    f.list->layers[0].dstHue = 0.3f;
    f.dialog->OnUpdate(kUpdateResult);
    EXPECT_EQ(f.engineRuns, 3);
    // A new picture of the same size in the same buffers: a new generation recalculates.
    SBaseData record = *f.dialog->Data().PrepareBaseData(-1, false);
    EXPECT_TRUE(f.dialog->CalcImage(&record));
    EXPECT_EQ(f.engineRuns, 3);
    ++f.dialog->Data().baseGeneration;
    EXPECT_TRUE(f.dialog->CalcImage(&record));
    EXPECT_EQ(f.engineRuns, 4);
    // A usage other than result and mask never reaches the engine.
    record.usage = 7;
    EXPECT_TRUE(f.dialog->CalcImage(&record));
    EXPECT_EQ(f.engineRuns, 4);
}

TEST(ColorModuleCycle, FailedEngineRunLeavesTheCacheAndReportsFalse) {
    SDialogFixture f;
    f.Show();
    SData& d = f.dialog->Data();
    // A missing destination: the record keeps null pointers, the engine answers MP_ZEROPOINTER.
    d.result.reset();
    SBaseData record = *d.PrepareBaseData(-1, false);
    EXPECT_EQ(record.source, nullptr);
    EXPECT_EQ(record.destination, nullptr);
    const bool valid = d.lastResult.valid;
    EXPECT_FALSE(f.dialog->CalcImage(&record));
    EXPECT_EQ(d.lastResult.valid, valid);
    EXPECT_FALSE(IsEqualRecord(d.lastResult.record, record));
}

TEST(ColorModuleCycle, PictureAndBufferOfDifferentSizesKeepThePictures) {
    SDialogFixture f(800, 600);
    f.list->layers = {RedLayer(0.6f)};
    f.Show();
    SData& d = f.dialog->Data();
    const QImage shown = f.dialog->ImageView()->DisplayedImage().copy();
    ASSERT_EQ(shown.size(), QSize(800, 600));
    d.result = std::make_shared<Helper::CRGB48Buffer>();
    d.result->Create(QSize(800, 601));
    EXPECT_THROW(d.PrepareBaseData(-1, false), Helper::CExceptionInvalidImageMetric);
    // Caught where the cycle starts: no engine run, nothing replaced.
    f.list->layers[0].dstHue = 0.2f;
    const int runs = f.engineRuns;
    f.dialog->OnUpdate(kUpdateResultMask);
    EXPECT_EQ(f.engineRuns, runs);
    EXPECT_EQ(f.dialog->ImageView()->DisplayedImage(), shown);
}

TEST(ColorModuleCycle, ResultIsTheLayerPassOfTheCopiedPicture) {
    SDialogFixture f(40, 8);
    f.list->layers = {RedLayer(1.0f / 3.0f)};  // reds towards green
    f.Show();
    // Same pass run directly on a copy of the picture.
    std::vector<uint16_t> expected(f.services.picture.size());
    SBaseData r = f.LastRecord();
    r.source = f.services.picture.data();
    r.destination = expected.data();
    ASSERT_EQ(MP_UI_CalcCMEffects(&r), MP_SUCCESS);
    const Helper::CRGB48Buffer& result = *f.dialog->Data().result;
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), const_cast<Helper::CRGB48Buffer&>(result).GetData()));
    // The red band did move (towards green), the blue band did not.
    EXPECT_GT(expected[1], 30000);
    const size_t blue = size_t(25) * 3;
    EXPECT_EQ(expected[blue + 2], 60000);
    // The view shows the high bytes of the result.
    const QRgb p = f.dialog->ImageView()->DisplayedImage().pixel(0, 0);
    EXPECT_EQ(qRed(p), expected[0] >> 8);
    EXPECT_EQ(qGreen(p), expected[1] >> 8);
    // The histogram was drawn at its label's size.
    EXPECT_EQ(f.dialog->HistogramControls()->Histogram()->Image().size(),
              f.dialog->HistogramControls()->Histogram()->HistogramSize());
}

TEST(ColorModuleCycle, ThreadHoldingTheEngineLockDoesNotStopTheEventLoop) {
    SDialogFixture f(97, 61, false);
    f.list->layers = {RedLayer(0.6f)};
    f.Show();  // waits for the first cycle's job
    ASSERT_EQ(f.engineRuns, 1);
    std::mutex gate;
    gate.lock();
    std::atomic<bool> locked{false};
    std::thread holder([&] {
        std::lock_guard<std::recursive_mutex> engine(MP_EngineLock());
        locked = true;
        std::lock_guard<std::mutex> wait(gate);  // until the test lets go
    });
    while (!locked) std::this_thread::yield();
    QSignalSpy applied(f.dialog.get(), &CColorModule::SigCycleApplied);
    f.list->layers[0].dstHue = 0.2f;
    f.dialog->OnUpdate(kUpdateResultMask);  // returns while the job waits for the engine
    bool timerRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(timerRan);
    EXPECT_EQ(applied.count(), 0);
    EXPECT_TRUE(f.dialog->Worker().IsBusy());
    // Newest wins: two more requests while the first waits run as one job.
    f.list->layers[0].dstHue = 0.25f;
    f.dialog->OnUpdate(kUpdateResult);
    f.list->layers[0].dstHue = 0.3f;
    f.dialog->OnUpdate(kUpdateResult);
    gate.unlock();
    holder.join();
    f.dialog->Worker().WaitIdle();
    EXPECT_TRUE(applied.wait(5000) || applied.count() > 0);
    QCoreApplication::processEvents();
    EXPECT_LE(f.engineRuns, 3);
    EXPECT_FLOAT_EQ(f.LastRecord().targetHue[0], 0.3f);
}
