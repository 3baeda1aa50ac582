/*
 * Tests for MP_IsKernelActive, which returns 0 when a kernel's parameter record is at neutral
 * settings and 1 otherwise. Record turns a short list of (row, value) pairs into an MP_Params
 * where only column 0 of those rows is set. kNeutral gives each kernel's neutral record and the
 * row holding its layer mode. The first test starts each kernel at neutral and moves only the
 * layer row. The second probes values just inside and outside each neutral band, and names that
 * are not kernels. The third covers kernels whose neutral check compares several entries inside
 * row 0.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "engine/core/KernelActivity.h"

namespace {

using Sliders = std::initializer_list<std::pair<int, float>>;  // (k, p[k][0])

// Only column 0 of each listed row is written. Every other field stays zero from the
// value-initialization, so a row missing from sliders reads 0. If the same k appears twice, the
// later pair wins.
MP_Params Record(Sliders sliders) {
    MP_Params p{};
    for (auto [k, v] : sliders) p.p[k][0] = v;
    return p;
}

// One kernel's neutral record: applying sliders through Record gives the settings at which the
// test expects MP_IsKernelActive to return 0.
struct Neutral {
    const char* name;
    Sliders sliders;  // neutral positions of the sliders that are not 0
    int layerRow;     // the row whose slider is the layer mode
};

// Every kernel with known neutral settings, at those settings (layer mode 0).
const Neutral kNeutral[] = {
    {"MP_calcPixelSharpen", {}, 2},
    {"MP_calcPixelDeNoiseAverage", {}, 2},
    {"MP_calcPixelDeNoiseMedian", {}, 2},
    {"MP_calcPixelDeNoiseMinMax", {}, 2},
    {"MP_calcPixelAddGrain", {}, 3},
    {"MP_calcPixelLightShadow", {{0, 1.0f}, {2, 0.5f}, {3, 0.5f}}, 4},
    {"MP_calcPixelmanualbwpoint", {{1, 1.0f}}, 2},
    {"MP_calcPixelColorTint", {}, 2},
    {"MP_calcPixelRedEyes", {}, 1},
    {"MP_calcPixelLocalWhitebalance", {{0, 0.8f}}, 2},
    {"MP_calcPixelColorBalance", {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}}, 3},
    {"MP_calcPixelColorMix", {}, 2},
    {"MP_calcPixelColorPalette",
     {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}, {5, 0.5f}, {6, 0.5f}, {7, 0.5f}}, 8},
    {"MP_calcPixelColorSpectrum",
     {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}, {5, 0.5f}, {6, 0.5f}, {7, 0.5f}}, 8},
    {"MP_calcPixelHSL", {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, 0.9f}}, 4},
    {"MP_calcPixelHueShift", {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}, {5, 0.5f}}, 6},
    {"MP_calcPixelHueExpose", {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}, {5, 0.5f}}, 6},
    {"MP_calcPixelColorLightShadow", {{0, 0.5f}, {1, 0.5f}}, 2},
    {"MP_calcPixelWhitebalance", {{0, 0.3f}}, 1},
    {"MP_calcPixelImageBloom", {{0, 0.7f}}, 4},
    {"MP_calcPixelRadialBlur", {{1, 0.5f}}, 2},
    {"MP_calcPixelBasicTools", {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}}, 4},
    {"MP_calcPixelColorTemperature", {{0, 0.35385185f}}, 2},
    {"MP_calcPixelImageSmooth", {}, 3},
    {"MP_calcPixelGradationLagrange", {}, 1},
    {"MP_calcPixelLogGradationLagrange", {}, 1},
    {"MP_calcPixelBWcorrection",
     {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}, {5, 0.5f}, {6, 0.5f}, {7, 0.5f}}, 8},
    {"MP_calcPixelSoftContrast", {{1, 0.5f}}, 3},
    {"MP_calcPixelSoftDetail", {{1, 0.5f}}, 3},
    {"MP_calcPixelSoftRGBContrast", {}, 3},
    {"MP_calcPixelLocalContrast", {{1, 0.25f}}, 3},
    {"MP_calcPixelLocalContour", {{1, 0.5f}}, 3},
    {"MP_calcPixelColorContrast", {{1, 0.25f}}, 3},
};
// Fixes the table at 33 entries, so adding or dropping a row without updating this count fails the
// build instead of silently changing what the loop covers.
static_assert(std::size(kNeutral) == 33);

}  // namespace

TEST(KernelActivity, NeutralSettingsAreInactiveAndAnyLayerModeMakesThemActive) {
    for (const Neutral& n : kNeutral) {
        MP_Params p = Record(n.sliders);
        EXPECT_EQ(MP_IsKernelActive(n.name, &p), 0) << n.name;
        // The same record p is reused for all four checks, so each assignment replaces the
        // previous layer value rather than adding to it.
        p.p[n.layerRow][0] = 1.0f;  // first layer mode
        EXPECT_EQ(MP_IsKernelActive(n.name, &p), 1) << n.name << " with a layer mode";
        p.p[n.layerRow][0] = 0.0011f;
        EXPECT_EQ(MP_IsKernelActive(n.name, &p), 1) << n.name << " just above 0.001";
        p.p[n.layerRow][0] = 0.001f;
        EXPECT_EQ(MP_IsKernelActive(n.name, &p), 0) << n.name << " at 0.001";
    }
}

// Each case pins one side of a band. ColorMix counts any row-0 value above 0 (0.0005 is active,
// -0.1 is not). ColorTemperature stays inactive 0.00085 from its neutral value but turns active
// 0.00105 away. ColorPalette ignores all eight sliders at 0.5005 yet turns active with one slider
// at 0.502. BWcorrection already turns active with all eight sliders at 0.5005.
TEST(KernelActivity, BoundariesOfTheNeutralRows) {
    struct Case {
        const char* name;
        Sliders sliders;
        int active;
    } cases[] = {
        {"MP_calcPixelSharpen", {{0, 0.001f}}, 0},
        {"MP_calcPixelSharpen", {{0, 0.0011f}}, 1},
        {"MP_calcPixelColorMix", {{0, 0.0005f}}, 1},  // bound 0, not 0.001
        {"MP_calcPixelColorMix", {{0, -0.1f}}, 0},
        {"MP_calcPixelBWcorrection",
         {{0, .5005f}, {1, .5005f}, {2, .5005f}, {3, .5005f}, {4, .5005f}, {5, .5005f}, {6, .5005f}, {7, .5005f}},
         1},
        {"MP_calcPixelBWcorrection",
         {{0, .5001f}, {1, .4999f}, {2, .5f}, {3, .5f}, {4, .5f}, {5, .5f}, {6, .5f}, {7, .5001f}},
         0},
        {"MP_calcPixelColorPalette",
         {{0, .5005f}, {1, .5005f}, {2, .5005f}, {3, .5005f}, {4, .5005f}, {5, .5005f}, {6, .5005f}, {7, .5005f}},
         0},
        {"MP_calcPixelColorPalette",
         {{0, .5f}, {1, .5f}, {2, .5f}, {3, .5f}, {4, .5f}, {5, .5f}, {6, .5f}, {7, .502f}},
         1},
        {"MP_calcPixelColorPalette",
         {{0, .499f}, {1, .501f}, {2, .5f}, {3, .5f}, {4, .5f}, {5, .5f}, {6, .5f}, {7, .5f}},
         0},
        {"MP_calcPixelLightShadow", {{0, 1.0f}, {1, 0.0f}, {2, 0.5f}, {3, 0.5f}}, 0},
        {"MP_calcPixelLightShadow", {{0, 0.998f}, {2, 0.5f}, {3, 0.5f}}, 1},
        {"MP_calcPixelLightShadow", {{0, 1.0f}, {2, 0.5f}, {3, 0.5f}, {4, 1.0f}}, 1},
        {"MP_calcPixelmanualbwpoint", {{1, 0.999f}}, 0},
        {"MP_calcPixelmanualbwpoint", {{1, 0.9f}}, 1},
        {"MP_calcPixelColorTemperature", {{0, 0.3530f}}, 0},  // 0.00085 away
        {"MP_calcPixelColorTemperature", {{0, 0.3528f}}, 1},  // 0.00105 away
        {"MP_calcPixelSoftRGBContrast", {{1, -0.0005f}}, 0},
        {"MP_calcPixelSoftRGBContrast", {{1, 0.002f}}, 1},
        {"MP_calcPixelLocalContrast", {{1, 0.5f}}, 1},
        {"MP_calcPixelLocalContrast", {{1, 0.2505f}}, 0},
        {"MP_calcPixelLocalWhitebalance", {{1, 0.01f}}, 1},
        {"MP_calcPixelRadialBlur", {{1, 0.4f}}, 1},
        // Kernels without neutral settings, and names that are not exactly a kernel name: a
        // zeroed record would be neutral for the Sharpen rows they begin, yet they stay active.
        {"MP_calcPixelDeNoiseHD", {}, 1},
        {"MP_calcPixelSharp", {}, 1},
        {"MP_calcPixelSharpenX", {}, 1},
        {"", {}, 1},
    };
    // Each case builds a fresh record, so slider values never carry over from the previous case.
    for (const Case& c : cases) {
        MP_Params p = Record(c.sliders);
        EXPECT_EQ(MP_IsKernelActive(c.name, &p), c.active) << c.name << " case";
    }
    // A null name is expected to report active, like the unknown names above.
    MP_Params zero{};
    EXPECT_EQ(MP_IsKernelActive(nullptr, &zero), 1);
}

// For Whitebalance, entries 2, 3 and 4 of row 0 matter here. All equal at 0.7 is inactive. Moving
// entry 4 by 0.002 (to 0.702) makes it active, while moving it by 0.0009 (to 0.7009) does not.
TEST(KernelActivity, WhitebalanceAndCurvesCompareEntriesOfRowZero) {
    MP_Params p{};
    p.p[0][2] = 0.7f;
    p.p[0][3] = 0.7f;
    p.p[0][4] = 0.7f;
    EXPECT_EQ(MP_IsKernelActive("MP_calcPixelWhitebalance", &p), 0);
    p.p[0][4] = 0.702f;
    EXPECT_EQ(MP_IsKernelActive("MP_calcPixelWhitebalance", &p), 1);
    p.p[0][4] = 0.7009f;
    EXPECT_EQ(MP_IsKernelActive("MP_calcPixelWhitebalance", &p), 0);

    // Six control points (x, y) stored interleaved in row 0, each with y equal to x, from (0, 0)
    // to (1, 1) in steps of 0.2: the identity curve.
    const float identity[12] = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
    for (const char* name : {"MP_calcPixelGradationLagrange", "MP_calcPixelLogGradationLagrange"}) {
        MP_Params c{};
        for (int j = 0; j < 12; ++j) c.p[0][j] = identity[j];
        EXPECT_EQ(MP_IsKernelActive(name, &c), 0) << name;
        c.p[0][7] = 0.602f;  // one point moved off the diagonal
        EXPECT_EQ(MP_IsKernelActive(name, &c), 1) << name;
        // Point 3 is put back on the diagonal first, so only the moved end point (1, 0.9) makes
        // the curve active.
        c.p[0][7] = 0.6f;
        c.p[0][11] = 0.9f;
        EXPECT_EQ(MP_IsKernelActive(name, &c), 1) << name;
    }
}
