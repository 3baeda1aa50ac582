/*
 * Tests the catalogue's per-name queries: the whole-image, CPU-only, mask, tone-mapping and blend
 * flags, the loop-step factor, kernel size, spline, geometry and importance rows, and the quality
 * and work splits. Record builds the MP_Params these queries read: slider 0, a quality value in
 * row 1, preview scaling, unit multiplier and kernel exponent. Tests that change engine-wide
 * settings (force-CPU flags, option bits, maximum pixels per kernel pack) save the setting first
 * and restore it before returning, so later tests see the starting values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/EngineState.h"
#include "engine/core/KernelCatalogue.h"
#include "engine/core/KernelTable.h"

namespace {

// The defaults (quality 0, unit 0.5, exponent 4) are the values the worked numbers in
// WorkSplitExamples assume. The default slider-0 value of 0.5 is what most rows' expected size
// depends on.
MP_Params Record(float slider0, float scaling, float quality = 0.0f, float unit = 0.5f,
                 float exponent = 4.0f) {
    MP_Params p{};
    p.p[0][0] = slider0;
    p.p[1][0] = quality;
    p.previewscalingfactor = scaling;
    p.unit_kernel_multiplier = unit;
    p.kernel_exponent = exponent;
    return p;
}

// Expected answers for one name, all read from the record Record(0.5, 1). The int flags are
// compared as 0 or 1. A spline or geometry value of -1 is the answer for a name with no such row.
struct Row {
    const char* name;
    int whole, cpu, mask, tm, blend;
    float loopFactor;
    int size;  // with slider 0 at 0.5 on the full-size image
    int spline, geometry, importance;
};

// Rows of the catalogue; sizes worked out by hand for p[0][0] = 0.5, previewscalingfactor 1.
const Row kRows[] = {
    {"MP_calcPixelAddFrame", 1, 1, 0, 0, 0, 1.0f, 0, -1, 3, 3},
    {"MP_calcPixelAddReflector", 0, 1, 0, 0, 0, 1.0f, 25, -1, 3, 2},         // 25·s
    {"MP_calcPixelArtworkEnhance", 0, 1, 0, 0, 0, 1.0f, 250, -1, 3, 3},      // 500·r
    {"MP_calcPixelBalanceChroma", 0, 0, 0, 0, 0, 1.0f, 0, 2, 4, 3},          // may run on a device
    {"MP_calcPixelBokehBlur", 0, 1, 0, 0, 0, 1.0f, 256, -1, 7, 3},  // the operator reads its layer row from 6
    {"MP_calcPixelbwpoint", 0, 1, 0, 0, 0, 1.0f, 0, -1, -1, 2},
    {"MP_calcPixelChromaticAberration", 0, 0, 0, 0, 0, 1.0f, 15, -1, 3, 1},  // 30·r
    {"MP_calcPixelColorGradation", 0, 1, 0, 0, 0, 1.0f, 0, 0, 4, 1},
    {"MP_calcPixelCombinedPrePass", 0, 1, 0, 0, 0, 1.0f, 2, -1, -1, 3},
    {"MP_calcPixelDeNoiseColor", 0, 0, 0, 0, 0, 1.0f, 8, 2, 4, 2},           // 50/3·r: 8.33
    {"MP_calcPixelDeNoiseRecover", 0, 1, 0, 0, 1, 1.0f, 25, 2, 4, 3},        // 50·r
    {"MP_calcPixelDeNoiseLumHD", 0, 0, 0, 0, 0, 1.0f, 80, 2, 4, 1},
    {"MP_calcPixelDeNoiseLumU2HD", 0, 0, 0, 0, 0, 1.0f, 100, 2, 4, 3},
    {"MP_calcPixelDirBlur", 1, 1, 0, 0, 0, 1.0f, 500, 2, 4, 3},              // 500·s
    {"MP_calcPixelFaultExposure", 0, 1, 0, 0, 0, 1.0f, 0, 7, 9, 3},
    {"MP_calcPixelGradationLagrange", 0, 1, 0, 0, 0, 1.0f, 500, 0, 2, 1},
    {"MP_calcPixelLogGradationLagrange", 0, 1, 0, 0, 0, 1.0f, 0, 0, 2, 2},
    {"MP_calcPixelKernelSharpen", 1, 1, 0, 0, 0, 1.0f, 25, -1, 8, 2},
    {"MP_calcPixelLumRetinex", 0, 1, 0, 1, 0, 1.0f, 0, 5, 7, 1},
    {"MP_calcPixelMaskColor", 0, 1, 1, 0, 0, 1.0f, 1, -1, 7, 1},
    {"MP_calcPixelMaskRemove", 0, 1, 1, 0, 0, 1.0f, 1, -1, 1, 1},
    {"MP_calcPixelMaskDeNoiseLumHD", 0, 1, 0, 0, 0, 1.0f, 80, 7, 9, 1},      // not a mask kernel
    {"MP_calcPixelOriginalBlend", 0, 1, 0, 0, 1, 1.0f, 0, 1, 3, 2},
    {"MP_calcPixelRadialBlur", 1, 1, 0, 0, 0, 1.0f, 100, -1, 3, 3},          // 200·r
    {"MP_calcPixelRGBTransform", 0, 1, 0, 0, 0, 1.0f, 0, -1, 10, 1},
    {"MP_calcPixelStyleButtercream", 0, 1, 0, 0, 0, 1.0f, 50, -1, 5, 3},     // 50·s
    {"MP_calcPixelStyleHolga", 0, 1, 0, 0, 0, 1.0f, 80, -1, 5, 3},           // 80·s
    {"MP_calcPixelStyleLomo", 0, 1, 0, 0, 0, 1.0f, 100, -1, 5, 3},           // 100·s
    {"MP_calcPixelPaintbrush", 1, 1, 0, 0, 0, 1.0f, 5, -1, 8, 3},            // 5·s
    {"MP_calcPixelTMmeandiff", 0, 1, 0, 1, 0, 0.9f, 250, 5, 7, 2},
    {"MP_calcPixelTMiterbrillance", 0, 1, 0, 1, 0, 0.9f, 250, 5, 7, 1},
    {"MP_calcPixelTMsigmoid", 0, 1, 0, 1, 0, 1.0f, 250, 5, 7, 2},
    {"MP_calcPixelTMintense", 0, 0, 0, 1, 0, 1.0f, 250, 5, 7, 2},            // option bits 0
    {"MP_calcPixelWarp", 1, 0, 0, 0, 0, 1.0f, 250, 3, 5, 3},
    {"MP_calcPixelZyrfocusstacklin", 0, 0, 0, 0, 0, 1.0f, 25, -1, -1, 3},
    {"MP_calcPixelZyrlinBlurHorVer", 0, 1, 0, 0, 0, 1.0f, 0, -1, -1, 3},     // p0: trunc(0.5)
    {"MP_calcPixelZyrlinear", 0, 0, 0, 0, 0, 1.0f, 25, -1, -1, 3},           // flag never set
    // Not complete kernel names: every query gives its default.
    {"MP_calcPixelTMmean", 0, 0, 0, 0, 0, 1.0f, 500, -1, -1, 3},
    {"MP_calcPixelMask", 0, 0, 0, 0, 0, 1.0f, 500, -1, -1, 3},
    {"MP_calcPixelAddFrameX", 0, 0, 0, 0, 0, 1.0f, 500, -1, -1, 3},
    {"", 0, 0, 0, 0, 0, 1.0f, 500, -1, -1, 3},
    {nullptr, 0, 0, 0, 0, 0, 1.0f, 500, -1, -1, 3},
};

}  // namespace

// SCOPED_TRACE gets "(null)" instead of a null pointer for the last row. The trailing rows show
// that lookup matches only whole names: a prefix, an extended name, an empty string or null all
// get the defaults (size 500, spline and geometry -1, importance 3, every flag 0).
TEST(KernelCatalogue, AnswersOfRepresentativeRows) {
    const MP_Params p = Record(0.5f, 1.0f);
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name ? r.name : "(null)");
        EXPECT_EQ(MP_IsKernelWholeImage(r.name), r.whole);
        EXPECT_EQ(MP_IsKernelCPUOnly(r.name), r.cpu);
        EXPECT_EQ(MP_IsMaskKernel(r.name), r.mask);
        EXPECT_EQ(MP_IsTMKernel(r.name), r.tm);
        EXPECT_EQ(MP_IsBlendKernel(r.name), r.blend);
        // This is an exact float comparison, which works because the catalogue answers exactly
        // 0.9f or 1.0f.
        EXPECT_EQ(MP_GetKernelLoopstepFactor(r.name), r.loopFactor);
        EXPECT_EQ(MP_GetKernelSize(r.name, &p), r.size);
        EXPECT_EQ(MP_GetKernelSplineIndex(r.name), r.spline);
        EXPECT_EQ(MP_GetKernelGeometryIndex(r.name), r.geometry);
        EXPECT_EQ(MP_GetKernelImportance(r.name), r.importance);
    }
}

TEST(KernelCatalogue, EveryKernelOfTheTableHasARow) {
    // A kernel without a row would get every default (size 500, no spline, no geometry, not
    // CPU-only); no kernel of the table has all of these.
    int defaults = 0;
    const MP_Params p = Record(0.5f, 1.0f);
    // Each table entry is also held to importance classes 1 through 3.
    for (const auto& e : MP_GetKernelTable()) {
        bool plain = MP_GetKernelSize(e.name, &p) == 500 && MP_GetKernelGeometryIndex(e.name) == -1 &&
                     MP_GetKernelSplineIndex(e.name) == -1 && MP_IsKernelCPUOnly(e.name) == 0;
        if (plain) ++defaults;
        EXPECT_GE(MP_GetKernelImportance(e.name), 1) << e.name;
        EXPECT_LE(MP_GetKernelImportance(e.name), 3) << e.name;
    }
    EXPECT_EQ(defaults, 0);
}

// Worked examples. Enhance at slider 0.5 and scaling 0.25 gives 500 × 0.5 × 0.25 = 62.5, truncated
// to 62. At slider 0.7f the product is 349.99999…, truncated to 349. Holga gives 80 × 0.25 = 20 at
// any slider. DeNoiseColor at 0.5 and 0.5 gives 4.17, truncated to 4.
TEST(KernelCatalogue, SizesFollowTheSliderAndThePreviewScaling) {
    struct Case {
        const char* name;
        float slider, scaling;
        int size;
    } cases[] = {
        {"MP_calcPixelEnhance", 0.5f, 1.0f, 250},
        {"MP_calcPixelEnhance", 0.5f, 0.25f, 62},           // 62.5
        {"MP_calcPixelEnhance", 0.7f, 1.0f, 349},           // 0.7f = 0.69999998..., product in double
        {"MP_calcPixelStyleHolga", 0.9f, 0.25f, 20},        // 80·s ignores the slider
        {"MP_calcPixelDeNoiseColor", 0.6f, 1.0f, 10},       // 0.6f x 50 / 3 = 10.0000002
        {"MP_calcPixelDeNoiseColor", 0.5f, 0.5f, 4},        // 4.17
        {"MP_calcPixelZyrlinBlurHorVer", 7.9f, 0.1f, 7},    // p0 ignores the scaling
        {"MP_calcPixelKernelSharpen", 0.9f, 0.1f, 25},      // fixed
    };
    // Only slider 0 and the scaling vary between cases; quality, unit and exponent keep Record's
    // defaults.
    for (const Case& c : cases) {
        const MP_Params p = Record(c.slider, c.scaling);
        EXPECT_EQ(MP_GetKernelSize(c.name, &p), c.size) << c.name << " " << c.slider << " " << c.scaling;
    }
}

TEST(KernelCatalogue, CpuOnlyFollowsFlagsAndOptionBits) {
    const char* sharpen = "MP_calcPixelSharpen";
    const char* intensity = "MP_calcPixelColorIntensity";
    const char* lumHD = "MP_calcPixelDeNoiseLumHD";
    const char* iterHD = "MP_calcPixelDeNoiseLumIterHD";
    const char* reExpose = "MP_calcPixelReExposePicture";
    const char* zyrlinear = "MP_calcPixelZyrlinear";

    // Sharpen and ColorIntensity are CPU-only outright; the three force-flag kernels start off the
    // CPU, so this test expects every flag to be 0 on entry.
    EXPECT_EQ(MP_IsKernelCPUOnly(sharpen), 1);
    EXPECT_EQ(MP_IsKernelCPUOnly(intensity), 1);
    EXPECT_EQ(MP_IsKernelCPUOnly(lumHD), 0);
    EXPECT_EQ(MP_IsKernelCPUOnly(iterHD), 0);
    EXPECT_EQ(MP_IsKernelCPUOnly(reExpose), 0);

    MP_UI_SetKernelForceCPU(lumHD, 1);
    MP_UI_SetKernelForceCPU(reExpose, 1);
    // The iterative luminance denoise keeps no flag of its own, so the setter leaves it at 0. It
    // goes to the CPU only because the plain LumHD flag was set just above, and it leaves the CPU
    // again once that flag is cleared.
    MP_UI_SetKernelForceCPU(iterHD, 1);  // has no flag of its own: ignored
    EXPECT_EQ(MP_UI_GetKernelForceCPU(iterHD), 0);
    EXPECT_EQ(MP_IsKernelCPUOnly(lumHD), 1);
    EXPECT_EQ(MP_IsKernelCPUOnly(iterHD), 1);
    EXPECT_EQ(MP_IsKernelCPUOnly(reExpose), 1);
    // HDLumSharpen stays off the CPU with the LumHD flag set, so the shared flag reaches the
    // iterative kernel only.
    EXPECT_EQ(MP_IsKernelCPUOnly("MP_calcPixelHDLumSharpen"), 0);
    MP_UI_SetKernelForceCPU(lumHD, 0);
    MP_UI_SetKernelForceCPU(reExpose, 0);
    EXPECT_EQ(MP_IsKernelCPUOnly(iterHD), 0);
    EXPECT_EQ(MP_IsKernelCPUOnly(reExpose), 0);

    // Kernels marked CPU-only ignore their flags; the six merging flags decide when set.
    EXPECT_EQ(MP_IsKernelCPUOnly(zyrlinear), 0);
    MP_UI_SetKernelForceCPU(zyrlinear, 1);
    EXPECT_EQ(MP_IsKernelCPUOnly(zyrlinear), 1);
    MP_UI_SetKernelForceCPU(zyrlinear, 0);

    // The option bits are saved here and restored at the end, because other tests in the run read
    // the same engine-wide value.
    const int bits = MP_UI_GetOptionBits();
    const char* intense = "MP_calcPixelTMintense";
    // TMintense goes to the CPU for option values 1 and 4, but not for 0 or for -1.
    for (auto [value, expected] : {std::pair{0, 0}, {1, 1}, {4, 1}, {-1, 0}}) {
        MP_UI_SetOptionBits(value);
        EXPECT_EQ(MP_IsKernelCPUOnly(intense), expected) << "option bits " << value;
    }
    MP_UI_SetOptionBits(bits);
}

// Quality (row 1, column 0) picks the split for the HD, UHD and U2HD groups. The plain HD names
// give 64, 32, 16, 8 and 4 for successive pairs of quality steps q from 0 to 9. The UHD names give
// 4 at any quality. Names outside these groups, including near-misses, give 0.
TEST(KernelCatalogue, QualitySplitOfTheNonLocalMeansGroups) {
    struct Case {
        const char* name;
        float quality;
        int split;
    } cases[] = {
        {"MP_calcPixelDeNoiseHD", 0.0f, 64},      // q 0
        {"MP_calcPixelDeNoiseHD", 0.2f, 64},      // 1.8 + 0.1 -> q 1
        {"MP_calcPixelDeNoiseHD", 0.223f, 32},    // q 2
        {"MP_calcPixelDeNoiseLumHD", 0.34f, 32},  // q 3
        {"MP_calcPixelDeNoiseLumIterHD", 0.5f, 16},  // q 4
        {"MP_calcPixelHDSharpen", 0.56f, 16},        // q 5
        {"MP_calcPixelHDLumSharpen", 0.7f, 8},       // q 6
        {"MP_calcPixelDeNoiseHD", 0.78f, 8},         // q 7
        {"MP_calcPixelDeNoiseHD", 0.9f, 4},          // q 8
        {"MP_calcPixelDeNoiseHD", 1.0f, 4},          // q 9
        {"MP_calcPixelDeNoiseUHD", 0.0f, 4},
        {"MP_calcPixelDeNoiseLumUHD", 0.9f, 4},
        {"MP_calcPixelUHDLumSharpen", 0.3f, 4},
        {"MP_calcPixelDeNoiseU2HD", 0.25f, 16},      // d 13
        {"MP_calcPixelDeNoiseLumU2HD", 0.3f, 8},     // d 15
        {"MP_calcPixelU2HDLumSharpen", 0.28f, 16},   // 13.72 + 1.001 -> d 14
        {"MP_calcPixelMaskDeNoiseLumHD", 0.0f, 0},
        {"MP_calcPixelDeNoiseHDX", 0.0f, 0},
        {"MP_calcPixelDeNoise", 0.0f, 0},
    };
    // Slider 0 and the scaling stay fixed, so only the quality in row 1 varies between cases.
    for (const Case& c : cases) {
        const MP_Params p = Record(0.5f, 1.0f, c.quality);
        EXPECT_EQ(MP_GetKernelQualitySplit(c.name, &p), c.split) << c.name << " " << c.quality;
    }
}

TEST(KernelCatalogue, WorkSplitExamples) {
    // Size 0: a = 0, b = 128, no exponent scaling.
    MP_Params p = Record(0.5f, 1.0f);
    // Kernel size 0 gives b = 128, and 128 × 8192 = 1048576. The 8192 factor is the
    // maximum-pixels-per-pack setting, as the check with 1000 below shows.
    EXPECT_EQ(MP_GetKernelWorkSplit("MP_calcPixelAddFrame", &p), 1048576);
    // Size 25, unit 0.5, exponent 4: a = 12, b = 96, c = 240.
    EXPECT_EQ(MP_GetKernelWorkSplit("MP_calcPixelKernelSharpen", &p), 240 * 8192);
    // Size 10: a = 5, b = 112, c = 280 clamped to 256.
    EXPECT_EQ(MP_GetKernelWorkSplit("MP_calcPixelDilate", &p), 256 * 8192);
    // Unknown name: size 500, a = 250, b = 48, c = 120.
    EXPECT_EQ(MP_GetKernelWorkSplit("MP_calcPixelTMmean", &p), 120 * 8192);
    // Quality 0.223 overrides whatever the kernel size gives.
    p.p[1][0] = 0.223f;
    // Quality 0.223 falls in step q = 2, whose split of 32 replaces the size-based value.
    EXPECT_EQ(MP_GetKernelWorkSplit("MP_calcPixelDeNoiseHD", &p), 32 * 8192);
    // A tiny exponent: size 500 at unit 1 gives a = 500, b = 32, c = trunc(1.01 x 0.5 x 32) = 16;
    // a negative one falls below the lower bound 2.
    MP_Params q = Record(0.5f, 1.0f, 0.0f, 1.0f, 0.01f);
    // Record with unit 1 and exponent 0.01. The comment above works this case through to 16.
    EXPECT_EQ(MP_GetKernelWorkSplit("MP_calcPixelGradationLagrange", &q), 16 * 8192);
    q.kernel_exponent = -5.0f;
    EXPECT_EQ(MP_GetKernelWorkSplit("MP_calcPixelGradationLagrange", &q), 2 * 8192);

    // a = 2 is not scaled by the exponent (trunc(2.5 x 128) would be clamped to 256).
    MP_Params two = Record(2.0f, 1.0f, 0.0f, 1.0f, 4.0f);
    EXPECT_EQ(MP_GetKernelWorkSplit("MP_calcPixelZyrlinBlurHorVer", &two), 128 * 8192);

    // The pack size is saved and restored, since every work split scales with it. Setting 1000
    // turns AddFrame's 128 × 8192 into 128 × 1000 = 128000.
    const int pack = MP_UI_GetMaxPixelPerKernelPack();
    MP_UI_SetMaxPixelPerKernelPack(1000);
    EXPECT_EQ(MP_GetKernelWorkSplit("MP_calcPixelAddFrame", &p), 128000);
    MP_UI_SetMaxPixelPerKernelPack(pack);
}

// The pairs show both sides of each size threshold: the last size of one step and the first size
// of the next. For example, size 10 still gives 112 while size 11 gives 96. From size 451 up the
// result stays at 32.
TEST(KernelCatalogue, WorkSplitSteps) {
    // The p0 kernel has size trunc(p[0][0]); with unit 1 and exponent 1, c = b.
    const std::pair<float, int> steps[] = {
        {2, 128}, {3, 112}, {10, 112}, {11, 96}, {20, 96}, {21, 88}, {30, 88}, {31, 80},
        {50, 80}, {51, 72}, {70, 72},  {71, 64}, {110, 64}, {111, 56}, {150, 56}, {151, 48},
        {250, 48}, {251, 40}, {350, 40}, {351, 36}, {450, 36}, {451, 32}, {10000, 32}};
    // Unit 1 and exponent 1 make c equal b, so the expected value is simply b × 8192.
    for (auto [a, b] : steps) {
        const MP_Params p = Record(a, 1.0f, 0.0f, 1.0f, 1.0f);
        EXPECT_EQ(MP_GetKernelWorkSplit("MP_calcPixelZyrlinBlurHorVer", &p), b * 8192) << "a = " << a;
    }
}
