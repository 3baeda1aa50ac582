/*
 * Tests the name-based kernel dispatcher and the kernel table it searches. SetUp swaps five table
 * entries for template fakes and TearDown puts the previous routines back. Each fake records its
 * arguments and whether the engine lock was held, reports one quarter of its work, and returns a
 * distinct code. The table test checks the size, the naming, the uniqueness and the fixed
 * positions of the entries. The dispatch tests check the return codes for full, partial, unknown
 * and null names, for a missing routine and for missing buffers, and how progress passes through
 * the stored channel.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelTable.h"
#include "engine/core/Progress.h"

namespace {

// What the fake operators saw.
struct Call {
    // Name of the fake that ran, taken from the fake's own table rather than from the dispatched
    // name, so a wrong routine shows up as a wrong entry.
    std::string kernel;
    int32_t width, height;
    uint16_t* src;
    uint16_t* dst;
    int32_t srcBpp, dstBpp;
    MP_Params* params;
    // True when a second thread could not take the engine lock during the call, which the test
    // reads as the dispatcher holding it.
    bool lockHeldForOthers;
};
// Filled by every fake and cleared in SetUp and before each case, so its size counts the routines
// one dispatch ran.
std::vector<Call> g_calls;

// The lock is tried from a separate thread because a try from the owning thread would not show
// whether the lock is held for others; the join happens before the flag is read, so the write is
// always visible.
bool OtherThreadCanLock() {
    bool locked = false;
    std::thread t([&] {
        if (MP_EngineLock().try_lock()) {
            locked = true;
            MP_EngineLock().unlock();
        }
    });
    t.join();
    return locked;
}

// The id picks the recorded name. Id 0 returns MP_OUTOFMEMORY and the others return 100 + id, so
// FakeOperator<4> returns 104 and a test can tell which routine's code the dispatcher handed back.
template <int id>
int32_t FakeOperator(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t sb, int32_t db,
                     MP_Params* p) {
    static const char* const names[] = {"DeNoiseMedian", "TMmeandiff", "TMmeanlog", "TMmeanlin",
                                        "TMmeanexp"};
    g_calls.push_back({names[id], w, h, src, dst, sb, db, p, !OtherThreadCanLock()});
    // One of four units done, so through a channel with offset 0.25 and scale 0.5 the sink gets
    // 0.25 + 0.5 × 0.25 = 0.375.
    MP_ReportProgress(1.0, 4.0);
    return id == 0 ? MP_OUTOFMEMORY : 100 + id;  // distinct codes, handed back unchanged
}

struct Report {
    int32_t step;
    float value;
};

class RecordingSink : public IProgressSink {
public:
    std::vector<Report> reports;
    int32_t SetCalculationProgress(int32_t stepId, float fraction) override {
        reports.push_back({stepId, fraction});
        return 0;
    }
};

class Dispatch : public ::testing::Test {
protected:
    // Table names paired with their fakes; the order must match saved, because TearDown restores
    // by index.
    const std::vector<std::pair<const char*, MP_KernelFunc>> fakes = {
        {"MP_calcPixelDeNoiseMedian", FakeOperator<0>}, {"MP_calcPixelTMmeandiff", FakeOperator<1>},
        {"MP_calcPixelTMmeanlog", FakeOperator<2>},     {"MP_calcPixelTMmeanlin", FakeOperator<3>},
        {"MP_calcPixelTMmeanexp", FakeOperator<4>}};
    // Routines that were in the table before SetUp, index-aligned with fakes.
    std::vector<MP_KernelFunc> saved;
    RecordingSink sink;
    MP_Params params{};
    uint16_t src[6] = {}, dst[6] = {};

    void SetUp() override {
        // The setter returns the routine it replaces, which is kept here for TearDown.
        for (auto& [name, fn] : fakes) saved.push_back(MP_SetKernelRoutineForTest(name, fn));
        g_calls.clear();
        MP_SetProgressSink(&sink);
        // Handle -1 with offset 0 and scale 1, the same state TearDown leaves for the next test.
        MP_SetProgressChannel(-1, 0.0f, 1.0f);
    }
    void TearDown() override {
        for (size_t i = 0; i < fakes.size(); ++i) MP_SetKernelRoutineForTest(fakes[i].first, saved[i]);
        MP_SetProgressSink(nullptr);
        MP_SetProgressChannel(-1, 0.0f, 1.0f);
    }
    int32_t Run(const char* name) {
        // Fixed 1 × 1 image and depths of 6, with progress handle 3, offset 0.25 and scale 0.5.
        return MP_calcPixelByName(name, 1, 1, src, dst, 6, 6, &params, 3, 0.25f, 0.5f);
    }
};

}  // namespace

// A kernel is a name that starts with MP_calcPixel, and all 313 are distinct. The prefix check
// below ensures that no name could match the start of a longer one.
TEST(KernelTable, HoldsEveryKernelOnceInDispatchOrder) {
    auto table = MP_GetKernelTable();
    ASSERT_EQ(table.size(), 313u);
    std::set<std::string> names;
    for (const auto& e : table) {
        EXPECT_EQ(std::string(e.name).rfind("MP_calcPixel", 0), 0u) << e.name;
        names.insert(e.name);
    }
    EXPECT_EQ(names.size(), 313u);
    // No name begins another one.
    for (const auto& a : names) {
        for (const auto& b : names) {
            if (a != b) {
                EXPECT_NE(b.rfind(a, 0), 0u) << a << " begins " << b;
            }
        }
    }

    // First and last names of the runs of the table (1-based positions).
    const std::pair<int, const char*> marks[] = {
        {1, "MP_calcPixelCombinedPrePass"},         {5, "MP_calcPixelArtworkEnhance"},
        {6, "MP_calcPixelOilpaint"},                {7, "MP_calcPixelTMmeandiff"},
        {10, "MP_calcPixelTMmeanexp"},              {18, "MP_calcPixelTMiterbrillance"},
        {19, "MP_calcPixelMaskRemove"},             {38, "MP_calcPixelMaskGrass"},
        {39, "MP_calcPixelDeNoiseAverage"},         {41, "MP_calcPixelDeNoiseMedian"},
        {49, "MP_calcPixelDeNoiseLumHD"},           {53, "MP_calcPixelDeNoiseLumU2HD"},
        {61, "MP_calcPixelColorTemperature"},       {63, "MP_calcPixelYeartime"},
        {82, "MP_calcPixelChromaticAberration"},    {98, "MP_calcPixelDeNoiseBanding"},
        {106, "MP_calcPixelSharpen"},               {112, "MP_calcPixelSubSharpen"},
        {151, "MP_calcPixelPosterize"},             {155, "MP_calcPixelGradientSoften"},
        {207, "MP_calcPixelGradientSharpen"},       {208, "MP_calcPixelKernelSharpen"},
        {209, "MP_calcPixelKernelRGBSharpen"},      {210, "MP_calcPixelLocalKernelSharpen"},
        {214, "MP_calcPixelColorSpaceConversion"},  {238, "MP_calcPixelAging"},
        {245, "MP_calcPixelAddMicroStructure"},     {268, "MP_calcPixelDitherFS"},
        {274, "MP_calcPixelRedEyes"},               {287, "MP_calcPixelStyleCross"},
        {288, "MP_calcPixelZyraverage"},            {313, "MP_calcPixelZyrlinBlurHorVer"}};
    // The marks are 1-based, while the table and MP_FindKernel use 0-based indices, hence pos - 1.
    for (auto [pos, name] : marks) {
        EXPECT_STREQ(table[pos - 1].name, name) << "position " << pos;
        EXPECT_EQ(MP_FindKernel(name), pos - 1) << name;
    }
}

TEST_F(Dispatch, FullNameRunsExactlyItsOwnRoutineWithTheCallersArguments) {
    EXPECT_EQ(MP_calcPixelByName("MP_calcPixelDeNoiseMedian", 7, 5, src, dst, 6, 8, &params, 2,
                                 0.0f, 1.0f),
              MP_OUTOFMEMORY);
    ASSERT_EQ(g_calls.size(), 1u);
    const Call& c = g_calls[0];
    EXPECT_EQ(c.kernel, "DeNoiseMedian");
    EXPECT_EQ(c.width, 7);
    EXPECT_EQ(c.height, 5);
    EXPECT_EQ(c.src, src);
    EXPECT_EQ(c.dst, dst);
    EXPECT_EQ(c.srcBpp, 6);
    EXPECT_EQ(c.dstBpp, 8);
    EXPECT_EQ(c.params, &params);
    EXPECT_TRUE(c.lockHeldForOthers) << "the operator runs under the engine lock";

    // Cleared so the second dispatch is checked on its own, through Run's fixed arguments.
    g_calls.clear();
    EXPECT_EQ(Run("MP_calcPixelTMmeanlin"), 103);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].kernel, "TMmeanlin");
}

// Each case must return MP_UNKNOWNKERNEL without running any routine, including the null pointer
// and the prefix shared by four kernels.
TEST_F(Dispatch, NamesThatAreNotACompleteKernelNameRunNothing) {
    const char* cases[] = {"MP_calcPixelTMmean",          // common beginning of four kernels
                           "",                            // would begin every name
                           "MP_calcPixelDeNoiseMedianX",  // one character appended
                           "MP_calcPixelDeNoiseMedia",    // one character short
                           "mp_calcpixeldenoisemedian",   // letter case differs
                           "MP_calcPixelNoSuchKernel",    nullptr};
    for (const char* name : cases) {
        g_calls.clear();
        EXPECT_EQ(Run(name), MP_UNKNOWNKERNEL) << (name ? name : "(null)");
        EXPECT_TRUE(g_calls.empty()) << (name ? name : "(null)");
    }
}

TEST_F(Dispatch, KernelWithoutRoutineIsNotAvailable) {
    // Removing the routine leaves the name in the table, so dispatch gives MP_NOTAVAILABLE rather
    // than MP_UNKNOWNKERNEL.
    MP_KernelFunc old = MP_SetKernelRoutineForTest("MP_calcPixelDeNoiseMedian", nullptr);
    EXPECT_EQ(old, &FakeOperator<0>);
    EXPECT_EQ(Run("MP_calcPixelDeNoiseMedian"), MP_NOTAVAILABLE);
    EXPECT_TRUE(g_calls.empty());
    // Setting a routine for an unknown name returns null and adds no entry, as the lookup
    // afterwards shows.
    EXPECT_EQ(MP_SetKernelRoutineForTest("MP_calcPixelNoSuchKernel", FakeOperator<0>), nullptr);
    EXPECT_EQ(MP_FindKernel("MP_calcPixelNoSuchKernel"), -1);
}

TEST_F(Dispatch, MissingBufferIsRejectedAfterTheProgressChannelIsStored) {
    struct Case {
        uint16_t* s;
        uint16_t* d;
        MP_Params* p;
    } cases[] = {{src, nullptr, &params}, {nullptr, dst, &params}, {src, dst, nullptr}};
    // The handle changes with every case, so each channel check sees the value stored by that very
    // call and not one left over from an earlier one.
    int32_t handle = 10;
    for (const Case& c : cases) {
        g_calls.clear();
        EXPECT_EQ(MP_calcPixelByName("MP_calcPixelDeNoiseMedian", 1, 1, c.s, c.d, 6, 6, c.p, handle,
                                     0.5f, 0.125f),
                  MP_ZEROPOINTER);
        EXPECT_TRUE(g_calls.empty());
        MP_ProgressChannel ch = MP_GetProgressChannel();
        EXPECT_EQ(ch.handle, handle);
        EXPECT_EQ(ch.offset, 0.5f);
        EXPECT_EQ(ch.scale, 0.125f);
        ++handle;
    }
    // An unknown name updates the channel as well.
    EXPECT_EQ(MP_calcPixelByName("MP_calcPixel", 1, 1, src, dst, 6, 6, &params, 42, 0.75f, 0.25f),
              MP_UNKNOWNKERNEL);
    EXPECT_EQ(MP_GetProgressChannel().handle, 42);
}

// Run stores handle 3, offset 0.25 and scale 0.5 before the fake reports.
TEST_F(Dispatch, OperatorReportsProgressThroughTheStoredChannel) {
    // The fake reports a quarter of its work done: 0.25 + 0.5 x 0.25.
    EXPECT_EQ(Run("MP_calcPixelTMmeanexp"), 104);
    ASSERT_EQ(sink.reports.size(), 1u);
    EXPECT_EQ(sink.reports[0].step, 3);
    EXPECT_FLOAT_EQ(sink.reports[0].value, 0.375f);
}
