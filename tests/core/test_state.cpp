/*
 * Tests the engine's shared settings store and its resources. The settings cover start values and
 * clamps, values without setters, the default run record, image size and calc mode limits, and UI
 * colours, align quality and zoom curves. The resources cover disk space, the scratch block, mask
 * buffers, texture slots, random generators and timers. EngineStateTest starts the engine before
 * each test and releases it afterwards, swallowing the console lines, so every test begins from
 * start-up values. Some values survive start-up, and the tests that change them set them back
 * before they end. The EngineRandom and EngineMemory tests run without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/DefaultRunParams.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Tables.h"

namespace {

// Every test starts from a freshly started engine (start-up's console lines swallowed).
class EngineStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::internal::CaptureStdout();
        MP_UI_InitEngine("textures/", 4);
        testing::internal::GetCapturedStdout();
    }
    // Release after every test so buffers allocated in one test never reach the next.
    void TearDown() override {
        testing::internal::CaptureStdout();
        MP_UI_ReleaseEngine();
        testing::internal::GetCapturedStdout();
    }
};

// One float setting: its getter must first give startValue, then each pair is set and read back in
// order, so later pairs start from earlier ones.
struct FloatCase {
    const char* name;
    std::function<void(float)> set;
    std::function<float()> get;
    float startValue;
    std::vector<std::pair<float, float>> stores;  // value given -> value stored
};

// Gamma is limited to 0.01..9.99 with NaN stored as 0.01; the other floats are stored as given,
// negatives included.
TEST_F(EngineStateTest, FloatSettingsStartValuesAndClamps) {
    const std::vector<FloatCase> cases = {
        {"KernelExponent", MP_UI_SetKernelExponent, MP_UI_GetKernelExponent, 4.0f, {{7.5f, 7.5f}, {-2.0f, -2.0f}}},
        {"UnitKernelMultiplier", MP_UI_SetUnitKernelMultiplier, MP_UI_GetUnitKernelMultiplier, 0.5f, {{3.0f, 3.0f}}},
        {"LoopstepMultiplier", MP_UI_SetLoopstepMultiplier, MP_UI_GetLoopstepMultiplier, 0.65f, {{0.1f, 0.1f}}},
        {"AnimCount", MP_UI_SetAnimCount, MP_UI_GetAnimCount, 0.0f, {{12.0f, 12.0f}}},
        {"Gamma", MP_UI_SetGamma, MP_UI_GetGamma, 2.2f, {{20.0f, 9.99f}, {0.0f, 0.01f}, {-1.0f, 0.01f}, {1.8f, 1.8f}, {NAN, 0.01f}}},
    };
    for (const FloatCase& c : cases) {
        EXPECT_FLOAT_EQ(c.get(), c.startValue) << c.name;
        for (auto [given, stored] : c.stores) {
            c.set(given);
            EXPECT_FLOAT_EQ(c.get(), stored) << c.name << " given " << given;
        }
    }
}

// The int counterpart of FloatCase.
struct IntCase {
    const char* name;
    std::function<void(int)> set;
    std::function<int()> get;
    int startValue;
    std::vector<std::pair<int, int>> stores;
};

// TM3d stores negatives as 0 and CompressionLevel is limited to 0..5; the others keep what they
// are given.
TEST_F(EngineStateTest, IntSettingsStartValuesAndClamps) {
    const std::vector<IntCase> cases = {
        {"PanoramaMode", MP_UI_SetPanoramaMode, MP_UI_GetPanoramaMode, 0, {{1, 1}}},
        {"OptionBits", MP_UI_SetOptionBits, MP_UI_GetOptionBits, 0, {{0x15, 0x15}}},
        {"TM3d", MP_UI_SetTM3d, MP_UI_GetTM3d, 0, {{-3, 0}, {2, 2}}},
        {"ToneMappingMultiple", MP_UI_SetToneMappingMultiple, MP_UI_GetToneMappingMultiple, 0, {{7, 7}}},
        {"FilmTypPrePost", MP_UI_SetFilmTypPrePost, MP_UI_GetFilmTypPrePost, 1, {{0, 0}}},
        {"WeightMapNormalizeMethod", MP_UI_SetWeightMapNormalizeMethod, MP_UI_GetWeightMapNormalizeMethod, 1, {{0, 0}}},
        {"DeGhostLocal", MP_UI_SetDeGhostLocal, MP_UI_GetDeGhostLocal, 1, {{0, 0}}},
        {"DeGhostPanorama", MP_UI_SetDeGhostPanorama, MP_UI_GetDeGhostPanorama, 0, {{1, 1}}},
        {"Abort", MP_UI_SetAbort, MP_UI_GetAbort, 0, {{1, 1}}},
        {"LogOutput", MP_UI_SetLogOutput, MP_UI_GetLogOutput, 1, {{0, 0}}},
        {"CompressionLevel", MP_UI_SetCompressionLevel, MP_UI_GetCompressionLevel, 1, {{9, 5}, {-1, 0}, {3, 3}}},
        {"DataCompression", MP_UI_SetDataCompression, MP_UI_GetDataCompression, 1, {{0, 0}}},
        {"ParallelFileIO", MP_UI_SetParallelFileIO, MP_UI_GetParallelFileIO, 1, {{0, 0}}},
        {"RawDevelopmentMode", MP_UI_SetRawDevelopmentMode, MP_UI_GetRawDevelopmentMode, 1, {{0, 0}}},
        {"SavePromptEnabled", MP_UI_SetSavePromptEnabled, MP_UI_GetSavePromptEnabled, 1, {{0, 0}}},
        {"UndoSave", MP_UI_SetUndoSave, MP_UI_GetUndoSave, 1, {{0, 0}}},
        {"HistoryReady", MP_UI_SetHistoryReady, MP_UI_GetHistoryReady, 1, {{0, 0}}},
        {"CommandLineLoad", MP_UI_SetCommandLineLoad, MP_UI_GetCommandLineLoad, 0, {{1, 1}}},
        {"RealtimePreview", MP_UI_SetRealtimePreview, MP_UI_GetRealtimePreview, 0, {{1, 1}}},
        {"CalculationRunning", MP_UI_SetCalculationRunning, MP_UI_GetCalculationRunning, 0, {{1, 1}}},
        {"BatchMode", MP_UI_SetBatchMode, MP_UI_GetBatchMode, 0, {{1, 1}}},
        {"ExposureEditMode", MP_UI_SetExposureEditMode, MP_UI_GetExposureEditMode, 0, {{1, 1}}},
        {"SelectivePainterActive", MP_UI_SetSelectivePainterActive, MP_UI_GetSelectivePainterActive, 1, {{0, 0}}},
        {"SelectivePainterOptimizer", MP_UI_SetSelectivePainterOptimizer, MP_UI_GetSelectivePainterOptimizer, 0, {{1, 1}}},
        {"DeNoiseShow", MP_UI_SetDeNoiseShow, MP_UI_GetDeNoiseShow, 0, {{1, 1}}},
        {"DeNoiseAutoProgress", MP_UI_SetDeNoiseAutoProgress, MP_UI_GetDeNoiseAutoProgress, 0, {{3, 3}}},
        {"GalleryMode", MP_UI_SetGalleryMode, MP_UI_GetGalleryMode, 0, {{2, 2}}},
        {"ScreenSizeLevel", MP_UI_SetScreenSizeLevel, MP_UI_GetScreenSizeLevel, 4, {{6, 6}}},
        {"BackgroundColor", MP_UI_SetBackgroundColor, MP_UI_GetBackgroundColor, 0x2E2E2E, {{0x102030, 0x102030}}},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(c.get(), c.startValue) << c.name;
        for (auto [given, stored] : c.stores) {
            c.set(given);
            EXPECT_EQ(c.get(), stored) << c.name << " given " << given;
        }
    }
    // Start-up gives every one of them its start value again.
    testing::internal::CaptureStdout();
    // An empty texture path still resets the settings.
    MP_UI_InitEngine("", 4);
    testing::internal::GetCapturedStdout();
    for (const IntCase& c : cases) EXPECT_EQ(c.get(), c.startValue) << c.name << " after restart";
}

// Values read straight after start-up, with no setter called.
TEST_F(EngineStateTest, ValuesWithoutSetter) {
    EXPECT_EQ(MP_UI_GetLoopstep(), 1);
    EXPECT_FLOAT_EQ(MP_UI_GetLatitudeGammaExponent(), 1.7f);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewMegapixels(), 1.0f);
    EXPECT_EQ(MP_UI_GetSmoothPreview(), 0);
    EXPECT_EQ(MP_UI_GetHeatmapMode(), 0);
    EXPECT_EQ(MP_UI_GetDeGhostingActive(), 0);
    EXPECT_EQ(MP_GetStripeMultiplier(), 1);
    EXPECT_EQ(MP_UI_GetImageSizeDivisor(), 1);
    EXPECT_EQ(MP_GetAlignDetailSmoothing(), 1);
    EXPECT_EQ(MP_GetBrushShapeMode(), 0);
    EXPECT_EQ(MP_GetKernelSharpenMaxRadius(), 50);
    EXPECT_EQ(MP_GetKernelSharpenSampleDivisor(), 93);
    MP_StencilSearchValues s = MP_GetStencilSearchValues();
    EXPECT_EQ(s.circleSize, 5);
    EXPECT_FLOAT_EQ(s.innerFactor, 0.75f);
    EXPECT_FLOAT_EQ(s.outerFactor, 1.0f);
    EXPECT_FLOAT_EQ(s.rayDensity, 0.25f);

    int iterations = -1;
    float multiplier = -1, exponent = -1, steps[10];
    for (float& v : steps) v = -1.0f;
    // Nine step outputs and a null tenth parameter: the null must be skipped, and steps[9], never
    // passed, keeps -1.
    MP_GetIterTMSettings(&iterations, &multiplier, &exponent, &steps[0], &steps[1], &steps[2],
                         &steps[3], &steps[4], &steps[5], &steps[6], &steps[7], &steps[8],
                         nullptr);
    EXPECT_EQ(iterations, 4);
    EXPECT_FLOAT_EQ(multiplier, 3.0f);
    EXPECT_FLOAT_EQ(exponent, 1.0f);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(steps[i], 0.0f) << i;
    EXPECT_EQ(steps[9], -1.0f);  // null output skipped
}

// These values lie outside what start-up resets, so they survive MP_UI_InitEngine.
TEST_F(EngineStateTest, StaticValuesAreNotTouchedByStartUp) {
    MP_UI_SetPreviewScalingFactor(0.5f);
    MP_UI_SetWeightMapStepFactor(7.0f);
    MP_UI_SetMaxPixelPerKernelPack(100);
    MP_UI_SetPenColor(0x101010);
    MP_UI_SetEscapePressed(1);
    MP_UI_SetGalleryProgress(0.25f);
    MP_UI_SetTMEdgeProtect(1.0f);
    testing::internal::CaptureStdout();
    MP_UI_InitEngine("", 2);
    testing::internal::GetCapturedStdout();
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), 0.5f);
    EXPECT_FLOAT_EQ(MP_UI_GetWeightMapStepFactor(), 7.0f);
    EXPECT_EQ(MP_UI_GetMaxPixelPerKernelPack(), 100);
    EXPECT_EQ(MP_UI_GetPenColor(1), 0x101010);
    EXPECT_EQ(MP_UI_GetEscapePressed(), 1);
    EXPECT_FLOAT_EQ(MP_UI_GetGalleryProgress(), 0.25f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectMul(), 1.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExp(), 0.3f);  // 1 - 0.7 * 1^0.4
    // Restore the process start values for the other tests.
    MP_UI_SetPreviewScalingFactor(1.0f);
    MP_UI_SetWeightMapStepFactor(1.0f);
    MP_UI_SetMaxPixelPerKernelPack(8192);
    MP_UI_SetPenColor(0x8F8F8F);
    MP_UI_SetEscapePressed(0);
    MP_UI_SetGalleryProgress(0.0f);
    MP_UI_SetTMEdgeProtect(0.0f);
    // With multiplier 0 the exponent is 1 - 0.7 * 0 = 1 again.
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExp(), 1.0f);
}

// Each case gives both setters the same value: preview scaling is limited to 0..1 and the weight
// map step factor to 0..31.
TEST_F(EngineStateTest, RangeClampsOfStaticValues) {
    struct Case { float given, scaling, step; };
    for (Case c : {Case{2.0f, 1.0f, 2.0f}, {-0.5f, 0.0f, 0.0f}, {0.25f, 0.25f, 0.25f}, {40.0f, 1.0f, 31.0f}}) {
        MP_UI_SetPreviewScalingFactor(c.given);
        MP_UI_SetWeightMapStepFactor(c.given);
        EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), c.scaling) << c.given;
        EXPECT_FLOAT_EQ(MP_UI_GetWeightMapStepFactor(), c.step) << c.given;
    }
    MP_UI_SetPreviewScalingFactor(1.0f);
    MP_UI_SetWeightMapStepFactor(1.0f);
}

// Set weights are divided by their sum, so (1, 1, 2) gives 0.25, 0.25, 0.5; a null output is
// skipped.
TEST_F(EngineStateTest, LuminanceWeightsAndPresets) {
    float r = -1, g = -1, b = -1;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.3333f);
    EXPECT_FLOAT_EQ(g, 0.3334f);
    EXPECT_FLOAT_EQ(b, 0.3333f);
    MP_UI_SetLuminanceWeights(1, 1, 2);
    MP_UI_GetLuminanceWeights(&r, nullptr, &b);
    EXPECT_FLOAT_EQ(r, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    // All-zero weights are not divided by their zero sum: the three read back add up to exactly 0,
    // not NaN.
    MP_UI_SetLuminanceWeights(0, 0, 0);
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_EQ(r + g + b, 0.0f);

    struct Case { int preset; float r, g, b; };
    for (Case c : {Case{1, 0.3333f, 0.3333f, 0.3333f}, {2, 0.2125f, 0.7154f, 0.0721f}, {3, 0.299f, 0.587f, 0.114f}}) {
        MP_UI_GetLuminancePreset(c.preset, &r, &g, &b);
        EXPECT_FLOAT_EQ(r, c.r);
        EXPECT_FLOAT_EQ(g, c.g);
        EXPECT_FLOAT_EQ(b, c.b);
    }
    // Presets outside 1..3 leave the outputs untouched.
    r = g = b = -7.0f;
    MP_UI_GetLuminancePreset(4, &r, &g, &b);
    MP_UI_GetLuminancePreset(0, &r, &g, &b);
    EXPECT_EQ(r, -7.0f);
    EXPECT_EQ(b, -7.0f);
}

// The standard run record follows the engine's current settings; every other byte is 0, also
// when the caller's record held something before.
TEST_F(EngineStateTest, DefaultRunRecordFollowsTheEngineSettings) {
    MP_UI_SetLuminanceWeights(1, 1, 2);
    MP_UI_SetKernelExponent(3.5f);
    auto record = std::make_unique<MP_Params>();
    // Fill with 0xAB so any byte the fill leaves unwritten shows up as nonzero.
    std::memset(record.get(), 0xAB, sizeof(MP_Params));
    MP_FillDefaultRunParams(record.get());
    // The by-value form must give the same record.
    const MP_Params fresh = MP_DefaultRunParams();
    const MP_Params* filled = record.get();
    for (const MP_Params* p : {filled, &fresh}) {
        EXPECT_FLOAT_EQ(p->lumr, 0.25f);
        EXPECT_FLOAT_EQ(p->lumg, 0.25f);
        EXPECT_FLOAT_EQ(p->lumb, 0.5f);
        EXPECT_EQ(p->lummin, 0.1f);
        EXPECT_EQ(p->lummax, 0.9f);
        EXPECT_EQ(p->previewscalingfactor, 1.0f);
        EXPECT_EQ(p->kernel_exponent, 3.5f);
        EXPECT_EQ(p->loopstep, 1);
        // With the seven filled fields (bytes 0..31) cleared, nothing but zeros is left.
        MP_Params rest = *p;
        // offsetof ties the cleared prefix to the struct layout instead of a byte count.
        std::memset(&rest, 0, offsetof(MP_Params, anim_count));
        const auto* bytes = reinterpret_cast<const unsigned char*>(&rest);
        EXPECT_EQ(std::count(bytes, bytes + sizeof(MP_Params), 0), long(sizeof(MP_Params)));
    }
}

// The divisor is a power of two applied to both sides. 70000 x 500 is halved twice, since 35000 is
// still wider than 32767: 17500 x 125 with divisor 4.
TEST_F(EngineStateTest, LimitImageSizeExamples) {
    struct Case { int w, h, divisorBefore, nw, nh, divisor; };
    for (Case c : {Case{40000, 20000, 1, 20000, 10000, 2},
                   {30000, 30000, 1, 15000, 15000, 2},  // 900,000,000 pixels
                   {400, 300, 8, 400, 300, 8},          // small: divisor untouched
                   {32767, 16383, 4, 32767, 16383, 1},  // 536,821,761 pixels fit
                   {70000, 500, 8, 17500, 125, 4},
                   {500, 10, 4, 500, 10, 1}}) {
        // Bring the divisor to divisorBefore with a halving run of its own (each halving of a
        // large image doubles it from 1).
        int dummy;
        int halvings = 0;
        for (int d = c.divisorBefore; d > 1; d /= 2) ++halvings;
        // A width of 32767 << halvings needs exactly that many halvings, which sets the divisor to
        // divisorBefore.
        MP_UI_LimitImageSize(32767 << halvings, 500, &dummy, &dummy);
        ASSERT_EQ(MP_UI_GetImageSizeDivisor(), c.divisorBefore);
        int nw = -1, nh = -1;
        MP_UI_LimitImageSize(c.w, c.h, &nw, &nh);
        EXPECT_EQ(nw, c.nw) << c.w << "x" << c.h;
        EXPECT_EQ(nh, c.nh) << c.w << "x" << c.h;
        EXPECT_EQ(MP_UI_GetImageSizeDivisor(), c.divisor) << c.w << "x" << c.h;
    }
    // A zero picture size gives 1 instead of a division by zero.
    EXPECT_FLOAT_EQ(MP_CalcPreviewScalingFactor(4000, 3000, 1000, 750), 0.25f);
    EXPECT_FLOAT_EQ(MP_CalcPreviewScalingFactor(0, 0, 1000, 750), 1.0f);
}

// Mode 3 needs limit 3 and falls back to mode 2 when limit 2 is set, otherwise to 1. Mode 2 needs
// limit 2 and otherwise gives 1, even with limit 3 set. Requests outside 1..3 keep the mode.
TEST_F(EngineStateTest, CalcModeRules) {
    struct Case { double limit2, limit3; int before, request, after; };
    for (Case c : {Case{0, 0, 1, 3, 1}, {5e8, 0, 1, 3, 2}, {5e8, 1e9, 1, 3, 3}, {0, 1e9, 3, 2, 1},
                   {5e8, 0, 1, 2, 2}, {0, 0, 3, 1, 1}, {5e8, 1e9, 2, 0, 2}, {5e8, 1e9, 2, 7, 2}}) {
        // Set both limits first so the starting mode can be reached.
        MP_UI_SetMaxMemAllocSize(2, 5e8);
        MP_UI_SetMaxMemAllocSize(3, 1e9);
        MP_UI_SetCalcMode(c.before);
        ASSERT_EQ(MP_UI_GetCalcMode(), c.before);
        MP_UI_SetMaxMemAllocSize(2, c.limit2);
        MP_UI_SetMaxMemAllocSize(3, c.limit3);
        MP_UI_SetCalcMode(c.request);
        EXPECT_EQ(MP_UI_GetCalcMode(), c.after) << c.limit2 << " " << c.limit3 << " " << c.request;
    }
    MP_UI_SetMaxMemAllocSize(3, 1.2e9);
    EXPECT_DOUBLE_EQ(MP_UI_GetMaxMemAllocSize(3), 1.2e9);
    // The megapixel limit comes from the memory limit: 1.2e9 gives 100.
    EXPECT_DOUBLE_EQ(MP_UI_GetMaxPictureMegapixels(3), 100.0);
    // A mode with no limit slot reads 0.
    EXPECT_DOUBLE_EQ(MP_UI_GetMaxMemAllocSize(9), 0.0);
    MP_UI_SetCalcForceMode(2);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 2);
    MP_UI_SetCalcForceMode(0);
    // Clear all four limits for the tests that follow.
    for (int m = 0; m < 4; ++m) MP_UI_SetMaxMemAllocSize(m, 0.0);

    float total = 0, available = 0;
    MP_UI_GetMemoryLimitsMB(&total, &available);
    EXPECT_EQ(total, 2048.0f);
    EXPECT_EQ(available, 1400.0f);
    // Null outputs must be accepted.
    MP_UI_GetMemoryLimitsMB(nullptr, nullptr);
}

TEST_F(EngineStateTest, DiskSpace) {
    double total = 0, free = 0;
    MP_UI_GetDiskSpace("/", &total, &free);
    EXPECT_GT(total, 0.0);
    EXPECT_GE(free, 0.0);
    EXPECT_LE(free, total);
    // A missing folder, like a null path, gives -1 for both outputs.
    MP_UI_GetDiskSpace("/no/such/folder/anywhere", &total, &free);
    EXPECT_EQ(total, -1.0);
    EXPECT_EQ(free, -1.0);
    MP_UI_GetDiskSpace(nullptr, &total, &free);
    EXPECT_EQ(total, -1.0);
}

// The block is reused for any request up to its size and replaced when a larger one comes; the
// recorded size is the largest request, and freeing sets it to 0.
TEST_F(EngineStateTest, ScratchBlockReuseAndGrowth) {
    void* a = MP_GetScratchBuffer(100);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(MP_GetScratchBuffer(50), a);
    EXPECT_EQ(MP_GetScratchBuffer(100), a);
    // b may or may not be a; only the recorded size is checked.
    void* b = MP_GetScratchBuffer(200);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(MP_GetScratchBufferSize(), 200u);
    EXPECT_EQ(MP_GetScratchBuffer(10), b);
    MP_FreeScratchBuffer();
    EXPECT_EQ(MP_GetScratchBufferSize(), 0u);
    EXPECT_NE(MP_GetScratchBuffer(10), nullptr);
}

TEST_F(EngineStateTest, FailedScratchAllocationIsTriedAgain) {
    ASSERT_NE(MP_GetScratchBuffer(100), nullptr);
    // 1,000,000 x 1,000,000 RGB48 pixels: no machine gives this block.
    EXPECT_EQ(MP_GetScratchBuffer(uint64_t(1000000) * 1000000 * 6), nullptr);
    EXPECT_EQ(MP_GetScratchBufferSize(), 0u);
    // The next, possible request gets a block (and is recorded), instead of the null block.
    void* small = MP_GetScratchBuffer(10);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(MP_GetScratchBufferSize(), 10u);
    // A request near the top of the size range also fails, and a normal one after it succeeds
    // again.
    EXPECT_EQ(MP_GetScratchBuffer(~uint64_t(0) >> 1), nullptr);
    EXPECT_NE(MP_GetScratchBuffer(4096), nullptr);
}

// Three buffers per image size: an RGB48 source copy with three samples per pixel, an accumulated
// mask filled with 0xFFFF, and a working mask.
TEST_F(EngineStateTest, MaskBuffers) {
    MP_UI_AllocMaskBuffers(4, 3);
    ASSERT_NE(MP_UI_GetMaskSourceBuffer(), nullptr);
    ASSERT_NE(MP_UI_GetWorkingMask(), nullptr);
    uint16_t* acc = MP_UI_GetAccumulatedMask();
    ASSERT_NE(acc, nullptr);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(acc[i], 0xFFFF);
    EXPECT_EQ(MP_UI_GetMaskBufferWidth(), 4);
    EXPECT_EQ(MP_UI_GetMaskBufferHeight(), 3);
    MP_UI_GetMaskSourceBuffer()[4 * 3 * 3 - 1] = 7;  // last sample of the RGB48 copy

    acc[0] = 5;
    MP_UI_AllocMaskBuffers(4, 3);  // all three exist for this size: nothing happens
    EXPECT_EQ(MP_UI_GetMaskBufferWidth(), 4);
    EXPECT_EQ(MP_UI_GetAccumulatedMask(), acc);
    EXPECT_EQ(acc[0], 5);

    MP_UI_FreeMaskBuffers();
    EXPECT_EQ(MP_UI_GetMaskSourceBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetAccumulatedMask(), nullptr);
    EXPECT_EQ(MP_UI_GetWorkingMask(), nullptr);
    EXPECT_EQ(MP_UI_GetMaskBufferWidth(), 0);
    EXPECT_EQ(MP_UI_GetMaskBufferHeight(), 0);

    MP_UI_AllocMaskBuffers(0, 10);  // no usable size: nothing allocated
    EXPECT_EQ(MP_UI_GetMaskSourceBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetMaskBufferWidth(), 0);
}

// A request for a larger size must give buffers of that size: the chain run writes the whole
// image into them (under AddressSanitizer the writes below overflow the kept 10 x 10 buffers).
TEST_F(EngineStateTest, MaskBuffersGrowWithTheRequestedSize) {
    MP_UI_AllocMaskBuffers(10, 10);
    ASSERT_NE(MP_UI_GetAccumulatedMask(), nullptr);
    MP_UI_GetAccumulatedMask()[0] = 5;
    MP_UI_AllocMaskBuffers(100, 100);
    ASSERT_EQ(MP_UI_GetMaskBufferWidth(), 100);
    ASSERT_EQ(MP_UI_GetMaskBufferHeight(), 100);
    uint16_t* source = MP_UI_GetMaskSourceBuffer();
    uint16_t* acc = MP_UI_GetAccumulatedMask();
    uint16_t* work = MP_UI_GetWorkingMask();
    ASSERT_TRUE(source && acc && work);
    const size_t n = 100 * 100;
    for (size_t i = 0; i < n; ++i) ASSERT_EQ(acc[i], 0xFFFF) << i;  // filled anew
    // The source holds 6 bytes per pixel and the working mask 2; writing all of both checks their
    // sizes.
    std::memset(source, 0x11, n * 6);
    std::memset(work, 0x22, n * 2);
    EXPECT_EQ(source[n * 3 - 1], 0x1111);
    EXPECT_EQ(work[n - 1], 0x2222);

    // Another shape of the same or a smaller size is made for that shape too, so the recorded
    // size always names the image the buffers belong to.
    MP_UI_AllocMaskBuffers(20, 30);
    EXPECT_EQ(MP_UI_GetMaskBufferWidth(), 20);
    EXPECT_EQ(MP_UI_GetMaskBufferHeight(), 30);
    EXPECT_EQ(MP_UI_GetAccumulatedMask()[20 * 30 - 1], 0xFFFF);
    // A size that cannot be made leaves no buffers rather than buffers of another size.
    MP_UI_AllocMaskBuffers(1 << 30, 1 << 30);
    EXPECT_EQ(MP_UI_GetMaskSourceBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetMaskBufferWidth(), 0);
    EXPECT_EQ(MP_UI_GetMaskBufferHeight(), 0);
}

// The factor is the mean of the two side ratios, limited to 0..1. 300 x 400 shown as 150 x 100
// gives (0.5 + 0.25) / 2 = 0.375, and 400 x 300 as 600 x 450 gives 1.5, limited to 1.
TEST_F(EngineStateTest, PreviewScalingFactorIsClampedWhereStoredAndWhereComputed) {
    struct Case { int w, h, pw, ph; float factor; };
    for (Case c : {Case{400, 300, 600, 450, 1.0f},  // a preview larger than its picture: 1.5
                   {4000, 3000, 1000, 750, 0.25f},
                   {300, 400, 150, 100, 0.375f},
                   {400, 300, -10, -20, 0.0f},
                   {0, 0, 1000, 750, 1.0f}})
        EXPECT_FLOAT_EQ(MP_CalcPreviewScalingFactor(c.w, c.h, c.pw, c.ph), c.factor)
            << c.w << "x" << c.h << " -> " << c.pw << "x" << c.ph;
    MP_UI_SetPreviewScalingFactor(1.5f);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), 1.0f);
    MP_UI_SetPreviewScalingFactor(1.0f);
}

// The luminance denoise with the factor computed for a preview larger than its picture: with a
// factor of 1.5 the filter strength is NaN and the result is black, reported as success.
TEST_F(EngineStateTest, DenoiseOnAComputedScalingFactorIsNotBlack) {
    const int w = 24, h = 16;
    std::vector<uint16_t> src(size_t(w) * h * 3), dst(src.size(), 0);
    for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t(20000 + (i * 7919) % 9000);
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.3333f;
    p.lumg = 0.3334f;
    p.lumb = 0.3333f;
    // A 600 x 450 preview of a 400 x 300 picture; the computed factor must be limited to 1.
    p.previewscalingfactor = MP_CalcPreviewScalingFactor(400, 300, 600, 450);
    p.p[0][0] = 0.5f;  // strength
    p.p[1][0] = 0.0f;  // quality
    // Row 2 holds six (x, y) pairs at x = 0, 0.2, ..., 1, all with y = 1.
    for (int k = 0; k < 6; ++k) {  // a flat spline at 1
        p.p[2][2 * k] = 0.2f * float(k);
        p.p[2][2 * k + 1] = 1.0f;
    }
    p.p[3][1] = 100.0f;  // layer row: normal mode, full opacity
    ASSERT_EQ(MP_calcPixelByName("MP_calcPixelDeNoiseLumHD", w, h, src.data(), dst.data(), 6, 6,
                                 &p, 0, 0.0f, 1.0f),
              MP_SUCCESS);
    double sumIn = 0, sumOut = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        sumIn += src[i];
        sumOut += dst[i];
    }
    // A denoise keeps the mean level (within 2 %); black would give 0.
    EXPECT_NEAR(sumOut / sumIn, 1.0, 0.02);
}

// Slots run from 0 to 1279. An empty slot reads null data and -1 for width and height. Texture
// memory is width * height * bytes per pixel: 10 * 20 * 6 = 1200.
TEST_F(EngineStateTest, TextureSlots) {
    EXPECT_EQ(MP_GetTextureData(0), nullptr);
    EXPECT_EQ(MP_GetTextureWidth(0), -1);
    EXPECT_EQ(MP_GetTextureHeight(1279), -1);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);

    MP_UI_AllocTexture(3, 10, 20, 6, 2);
    ASSERT_NE(MP_GetTextureData(3), nullptr);
    EXPECT_EQ(MP_GetTextureWidth(3), 10);
    EXPECT_EQ(MP_GetTextureHeight(3), 20);
    EXPECT_EQ(MP_GetTextureKind(3), 2);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 1200.0);

    auto* block = static_cast<uint16_t*>(std::malloc(8 * 8 * 2));
    // The slot takes over the block at 2 bytes per pixel, adding 8 * 8 * 2 = 128; the test never
    // frees it itself.
    MP_UI_SetTexture(1279, 8, 8, block, 2);
    EXPECT_EQ(MP_GetTextureData(1279), block);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 1200.0 + 128.0);

    // Slots outside 0..1279: ignored by setters, empty answers from getters.
    MP_UI_AllocTexture(1280, 4, 4, 6, 1);
    MP_UI_SetTextureRequired(1280, 1);
    MP_UI_SetTextureRequired(-1, 1);
    EXPECT_EQ(MP_GetTextureData(1280), nullptr);
    EXPECT_EQ(MP_GetTextureWidth(1280), -1);
    EXPECT_EQ(MP_GetTextureHeight(-1), -1);
    EXPECT_EQ(MP_UI_GetTextureRequired(1280), 0);

    MP_UI_SetTextureRequired(3, 1);
    EXPECT_EQ(MP_UI_GetTextureRequired(3), 1);

    // Freeing slot 3 resets its kind to -1 and bytes per pixel to 0 and subtracts its 1200 bytes.
    MP_UI_FreeTexture(3);
    EXPECT_EQ(MP_GetTextureData(3), nullptr);
    EXPECT_EQ(MP_GetTextureWidth(3), -1);
    EXPECT_EQ(MP_GetTextureKind(3), -1);
    EXPECT_EQ(MP_GetTextureBytesPerPixel(3), 0);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 128.0);

    // A size that cannot be allocated records nothing.
    MP_UI_AllocTexture(5, 1 << 30, 1 << 30, 1 << 30, 1);
    EXPECT_EQ(MP_GetTextureData(5), nullptr);
    EXPECT_EQ(MP_GetTextureWidth(5), -1);
    // A negative size records nothing either.
    MP_UI_AllocTexture(5, -4, 4, 6, 1);
    EXPECT_EQ(MP_GetTextureData(5), nullptr);

    MP_UI_FreeAllTextures();
    EXPECT_EQ(MP_GetTextureData(1279), nullptr);
    EXPECT_EQ(MP_GetTextureWidth(1279), -1);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

// Bytes the C heap holds for the program (plain build; the sanitizers keep their own heap).
size_t HeapBytesInUse() {
    // uordblks counts the bytes in use in the main heap and hblkhd the bytes in mmapped blocks.
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// A block set into an occupied slot releases the block it replaces. The blocks are 8 MB, so a
// kept block shows in the heap statistics (and under LeakSanitizer as a leak).
TEST_F(EngineStateTest, TextureSetIntoAnOccupiedSlotReleasesTheOldBlock) {
    constexpr size_t kBytes = size_t(8) << 20;
    MP_UI_SetTexture(40, 1024, 1024, static_cast<uint16_t*>(std::malloc(kBytes)), 8);
    ASSERT_NE(MP_GetTextureData(40), nullptr);
    const size_t before = HeapBytesInUse();
    for (int i = 0; i < 4; ++i) {
        auto* block = static_cast<uint16_t*>(std::malloc(kBytes));
        ASSERT_NE(block, nullptr);
        MP_UI_SetTexture(40, 1024, 1024, block, 8);
        EXPECT_EQ(MP_GetTextureData(40), block);
        // Setting the same block again keeps it (it must not be freed under the slot).
        MP_UI_SetTexture(40, 1024, 1024, block, 8);
        EXPECT_EQ(MP_GetTextureData(40), block);
        // kBytes / 2 - 1 is the last uint16_t of the block, so a short or freed block shows under
        // AddressSanitizer.
        block[kBytes / 2 - 1] = 7;
    }
#if !defined(__SANITIZE_ADDRESS__)
    // Four replaced blocks kept would add 32 MB.
    EXPECT_LT(HeapBytesInUse(), before + kBytes / 2);
#else
    (void)before;
#endif
    MP_UI_FreeTexture(40);
    EXPECT_EQ(MP_GetTextureData(40), nullptr);
}

TEST_F(EngineStateTest, RandomGenerators) {
    // Save the process seed and restore it at the end, since start-up does not reset it.
    const uint32_t saved = MP_GetRandomSeed();
    // Seed 1 gives 41, 18467 and 6334, the 15-bit results of the step shown below.
    MP_SetRandomSeed(1);
    EXPECT_EQ(MP_Random(), 41);
    EXPECT_EQ(MP_Random(), 18467);
    EXPECT_EQ(MP_Random(), 6334);
    // The advance keeps only the 15-bit result as the new state.
    MP_SetRandomSeed(1);
    MP_AdvanceRandomSeed();
    EXPECT_EQ(MP_GetRandomSeed(), 41u);
    MP_AdvanceRandomSeed();
    EXPECT_EQ(MP_GetRandomSeed(), (41u * 214013u + 2531011u) >> 16 & 0x7FFF);

    // Slots 0..1023 have independent generators seeded one by one; slots outside that range give
    // 0.
    MP_SetSlotRandomSeed(0, 1);
    MP_SetSlotRandomSeed(1023, 1);
    EXPECT_EQ(MP_SlotRandom(0), 41);
    EXPECT_EQ(MP_SlotRandom(1023), 41);
    EXPECT_EQ(MP_SlotRandom(0), 18467);
    EXPECT_EQ(MP_SlotRandom(1024), 0);
    EXPECT_EQ(MP_SlotRandom(-1), 0);
    MP_SetRandomSeed(saved);
}

TEST(EngineRandom, EngineGeneratorStartsFromItsProcessSeed) {
    // Start-up does not reseed the engine generator.
    const uint32_t before = MP_GetRandomSeed();
    testing::internal::CaptureStdout();
    MP_UI_InitEngine("", 1);
    MP_UI_ReleaseEngine();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(MP_GetRandomSeed(), before);
}

// Only non-negative and forward-moving readings are checked, not how long anything took.
TEST_F(EngineStateTest, StopwatchReadsForward) {
    MP_StartTimer();
    const double stamp = MP_GetTimeStamp();
    EXPECT_GE(MP_GetTimerMs(), 0.0);
    EXPECT_GE(MP_GetElapsedMs(stamp), 0.0);
    EXPECT_GE(MP_GetTimeStamp(), stamp);
}

TEST_F(EngineStateTest, Colours) {
    EXPECT_EQ(MP_UI_GetAccentColor(), 0xC06A29);  // (70 * orange + 30 * 0x2E) / 100 per channel
    struct PenCase { int kind, colour; };
    // Pen kinds 0..3 give four grey levels, and an unknown kind falls back to kind 1.
    for (PenCase c : {PenCase{0, 0x474747}, {1, 0x8F8F8F}, {2, 0xD6D6D6}, {3, 0xFFFFFF}, {9, 0x8F8F8F}})
        EXPECT_EQ(MP_UI_GetPenColor(c.kind), c.colour) << c.kind;
    struct ShadeCase { int percent, colour; };
    // Percents of 0 or less give black, and very large ones saturate at white.
    for (ShadeCase c : {ShadeCase{100, 0x353535}, {50, 0x1A1A1A}, {0, 0}, {-5, 0}, {1000, 0xFFFFFF}, {2000, 0xFFFFFF}})
        EXPECT_EQ(MP_UI_GetBackgroundShade(c.percent), c.colour) << c.percent;
    // The background need not be restored: start-up resets it before the next test.
    MP_UI_SetBackgroundColor(0x000000);
    EXPECT_EQ(MP_UI_GetAccentColor(), 0xB25D1C);
    EXPECT_EQ(MP_UI_GetBackgroundShade(100), 0x1E1E1E);
    EXPECT_EQ(MP_UI_GetStyleDarkColor(), 0x2E2E2E);
    EXPECT_EQ(MP_UI_GetStyleColor(), 0x5E5E5E);
}

// These two setters print even with log output off; the grain mode line ends in a space and CRLF,
// the ghost method line in a bare LF.
TEST_F(EngineStateTest, SettersThatAlwaysPrint) {
    MP_UI_SetLogOutput(0);
    testing::internal::CaptureStdout();
    MP_UI_SetGrainEngineActiveMode(3);
    MP_UI_SetDeGhostLocalMethod(2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "MP_UI_SetGrainEngineActiveMode: 3 \r\nDeGhostLocalMethod: 2\n");
    EXPECT_EQ(MP_UI_GetGrainEngineActiveMode(), 3);
    EXPECT_EQ(MP_UI_GetDeGhostLocalMethod(), 2);
    // Set the method back to 0 quietly; it is not among the values reset by start-up checked
    // above.
    testing::internal::CaptureStdout();
    MP_UI_SetDeGhostLocalMethod(0);
    testing::internal::GetCapturedStdout();
}

// Only 2, 4 and 6 are kept and anything else becomes 4; each call logs the stored value, not the
// given one, and MP_align_mtb_size follows the setting.
TEST_F(EngineStateTest, AlignMTBSize) {
    struct Case { int given, stored; };
    testing::internal::CaptureStdout();
    for (Case c : {Case{2, 2}, {6, 6}, {3, 4}, {4, 4}, {0, 4}, {-2, 4}, {8, 4}}) {
        MP_UI_SetAlignMTBSize(c.given);
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), c.stored) << c.given;
        EXPECT_EQ(MP_align_mtb_size, c.stored);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "MP_UI_SetAlignMTBSize: 2\r\nMP_UI_SetAlignMTBSize: 6\r\nMP_UI_SetAlignMTBSize: 4\r\n"
              "MP_UI_SetAlignMTBSize: 4\r\nMP_UI_SetAlignMTBSize: 4\r\nMP_UI_SetAlignMTBSize: 4\r\n"
              "MP_UI_SetAlignMTBSize: 4\r\n");
    // With log output off nothing is printed.
    MP_UI_SetLogOutput(0);
    testing::internal::CaptureStdout();
    MP_UI_SetAlignMTBSize(6);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(EngineStateTest, AlignQualityTable) {
    struct Column { int q; float radius; int scroll; float maxAngle; int angleSteps, centerSteps, rate; };
    // Each column lists what one quality selects; 9 and -1 fall back to the values of quality 1.
    const Column columns[] = {{0, 0.04f, 300, 2.5f, 50, 6, 100}, {1, 0.05f, 450, 3.0f, 60, 7, 120},
                              {2, 0.06f, 600, 3.5f, 70, 8, 140}, {3, 0.07f, 750, 4.0f, 80, 9, 160},
                              {4, 0.08f, 900, 5.0f, 100, 10, 180}, {9, 0.05f, 450, 3.0f, 60, 7, 120},
                              {-1, 0.05f, 450, 3.0f, 60, 7, 120}};
    MP_UI_SetLogOutput(0);
    for (const Column& c : columns) {
        // Switch to another quality first so each check sees values written by the call under
        // test.
        MP_UI_SetAlignQuality(4 - (c.q == 4 ? 1 : 0));  // something else first
        MP_UI_SetAlignQuality(c.q);
        EXPECT_FLOAT_EQ(MP_align_scroll_radius, c.radius) << c.q;
        EXPECT_EQ(MP_align_scroll_abtastrate, c.scroll) << c.q;
        EXPECT_FLOAT_EQ(MP_align_rotate_maxangle, c.maxAngle) << c.q;
        EXPECT_EQ(MP_align_rotate_anglesteps, c.angleSteps) << c.q;
        EXPECT_EQ(MP_align_rotate_centersteps, c.centerSteps) << c.q;
        EXPECT_EQ(MP_align_rotate_abtastrate, c.rate) << c.q;
        // The copy must follow the rate.
        EXPECT_EQ(MP_align_rotate_abtastrate_copy, c.rate) << c.q;
        // The same in every quality.
        EXPECT_EQ(MP_align_skip_on_no_change + MP_align_use_self_congruence + MP_align_pass_reduce +
                      MP_align_zoom_predict_direction + MP_align_rotate_singleskip,
                  0);
        EXPECT_FLOAT_EQ(MP_def_pic_min_equality, 0.2f);
        EXPECT_FLOAT_EQ(MP_align_minimum_improvement, 0.00001f);
        EXPECT_FLOAT_EQ(MP_def_pic_percentil_for_equal, 0.9999f);
        EXPECT_FLOAT_EQ(MP_align_zoom_percent, 0.1f);
        EXPECT_EQ(MP_align_zoom_steps, 100);
        EXPECT_EQ(MP_align_zoom_centersteps, 5);
        EXPECT_EQ(MP_align_zoom_abtastrate, 100);
        EXPECT_FLOAT_EQ(MP_align_zoom_centerspan, 1.0f);
        EXPECT_FLOAT_EQ(MP_align_rotate_centerspan, 3.0f);
        EXPECT_EQ(MP_align_scroll_limit, 50);
        EXPECT_EQ(MP_align_scroll_count, 50);
        EXPECT_EQ(MP_align_detail_count, 90);
        EXPECT_EQ(MP_align_job_count, 6);
        EXPECT_FLOAT_EQ(MP_align_job_threshold, 0.0004f);
        EXPECT_EQ(MP_align_sample_count, 100);
    }
}

// The block is printed because start-up leaves log output on; floats appear with six decimals.
TEST_F(EngineStateTest, AlignQualityLogBlock) {
    testing::internal::CaptureStdout();
    // MTB size 6 first, so the block shows a value start-up did not set.
    MP_UI_SetAlignMTBSize(6);
    testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    MP_UI_SetAlignQuality(3);
    const std::string dash = "----------------------------------------- \r\n";
    const std::string expected = dash + "Align Quality: 3\r\n" + dash +
        "MP_align_mtb_size              : 6\r\n"
        "MP_align_skip_on_no_change     : 0\r\n"
        "MP_align_use_self_congruence   : 0\r\n"
        "MP_align_pass_reduce           : 0\r\n"
        "\r\n"
        "MP_def_pic_min_equality        : 0.200000\r\n"
        "MP_align_minimum_improvement   : 0.000010\r\n"
        "MP_def_pic_percentil_for_equal : 0.999900\r\n"
        "\r\n"
        "MP_align_zoom_predict_direction: 0\r\n"
        "\r\n"
        "MP_align_scroll_radius         : 0.070000\r\n"
        "MP_align_scroll_abtastrate     : 750\r\n"
        "\r\n"
        "MP_align_zoom_percent          : 0.100000\r\n"
        "MP_align_zoom_steps            : 100\r\n"
        "MP_align_zoom_centersteps      : 5\r\n"
        "MP_align_zoom_abtastrate       : 100\r\n"
        "MP_align_zoom_centerspan       : 1.000000\r\n"
        "\r\n"
        "MP_align_rotate_maxangle       : 4.000000\r\n"
        "MP_align_rotate_anglesteps     : 80\r\n"
        "MP_align_rotate_centersteps    : 9\r\n"
        "MP_align_rotate_abtastrate     : 160\r\n"
        "MP_align_rotate_centerspan     : 3.000000\r\n"
        "MP_align_rotate_singleskip     : 0\r\n" + dash;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
}

TEST_F(EngineStateTest, ZoomTable) {
    struct Case { int kind, index, entry; };
    testing::internal::CaptureStdout();
    // Kind 1 is linear: 51 gives 3276, from 51 * 16384 / 255 = 3276.8. Kinds 2 and 4 lie below it
    // at 64, giving 2410 and 2417 where linear gives 4112.
    for (Case c : {Case{1, 0, 0}, {1, 255, 16384}, {1, 128, 8224}, {1, 51, 3276},
                   {2, 0, 0}, {2, 255, 16384}, {2, 64, 2410},
                   {4, 64, 2417}, {4, 255, 16384},
                   {3, 0, 0}, {5, 255, 16384}, {6, 255, 16384}}) {
        MP_UI_CalcZoomTable(c.kind);
        EXPECT_EQ(MP_GetZoomTable()[c.index], c.entry) << "kind " << c.kind << " entry " << c.index;
    }
    testing::internal::GetCapturedStdout();
    // Unknown kinds clear every entry to 0 and print only their number.
    for (int kind : {0, 7, -1}) {
        testing::internal::CaptureStdout();
        MP_UI_CalcZoomTable(kind);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "MP_UI_CalcZoomTable: " + std::to_string(kind) + "\r\n");
        for (int i = 0; i < 256; ++i) ASSERT_EQ(MP_GetZoomTable()[i], 0) << kind << " " << i;
    }
    // Every curve rises from 0 to 16384 without stepping back.
    testing::internal::CaptureStdout();
    for (int kind = 1; kind <= 6; ++kind) {
        MP_UI_CalcZoomTable(kind);
        for (int i = 1; i < 256; ++i) ASSERT_LE(MP_GetZoomTable()[i - 1], MP_GetZoomTable()[i]) << kind;
    }
    // Leave the linear curve that start-up builds.
    MP_UI_CalcZoomTable(1);
    testing::internal::GetCapturedStdout();
}

// Progress is limited to 1 and only rises until it is reset.
TEST_F(EngineStateTest, GlobalProgressOnlyRises) {
    MP_UI_ResetGlobalCalculationProgress();
    MP_UI_SetGlobalCalculationProgress(0.4f);
    MP_UI_SetGlobalCalculationProgress(0.2f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.4f);
    MP_UI_SetGlobalCalculationProgress(3.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 1.0f);
    MP_UI_ResetGlobalCalculationProgress();
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.0f);
}

// Large per-call buffers: small and large sizes give writable memory of the asked size, a
// size that cannot be rounded up to whole pieces fails instead of wrapping around.
TEST(EngineMemory, AllocateLargeGivesWholeBuffersOrNull) {
    // 1 byte, 4 MB, and 9 MB plus 3 bytes, the last not a multiple of 1 MB.
    for (size_t bytes : {size_t(1), size_t(4) << 20, (size_t(9) << 20) + 3}) {
        auto* p = static_cast<unsigned char*>(MP_AllocateLarge(bytes));
        ASSERT_NE(p, nullptr) << bytes;
        std::memset(p, 0x5A, bytes);
        EXPECT_EQ(p[0], 0x5A);
        EXPECT_EQ(p[bytes - 1], 0x5A);
        // Blocks are released with std::free.
        std::free(p);
    }
    // Both sizes near the top of size_t must give null.
    EXPECT_EQ(MP_AllocateLarge(SIZE_MAX - 5), nullptr);
    EXPECT_EQ(MP_AllocateLarge(SIZE_MAX / 2), nullptr);
}

}  // namespace
