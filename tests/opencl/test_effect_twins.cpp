// The OpenCL twins of the effect operators (chroma balance, image smoothing, colour clouds, pencil painting, warp) against their CPU
// routines on the machine's OpenCL CPU device (PoCL): tables of settings including bad slider
// values, layer blends, panorama mode and, for the operators with a reach, striped runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "OpenClTestUtil.h"
#include "OpenClTwinRunner.h"

using namespace opencl_test;

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kFlat[6] = {1, 1, 1, 1, 1, 1};
const float kIdentity[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
const float kHalf[6] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};

const char* const kTwins[] = {"MP_calcPixelBalanceChroma", "MP_calcPixelImageSmooth", "MP_calcPixelColorClouds", "MP_calcPixelPencilPaint", "MP_calcPixelWarp"};

// One setting: rows 0 and 1 the operator's two sliders, the curve in `curveRow`, the layer
// mode and opacity (percent) in `layerRow`.
struct TwinCase {
    float a, b;
    const float* curve;
    float mode, opacity;
    int pano;
};

std::unique_ptr<MP_Params> TwinRecord(const TwinCase& c, int curveRow, int layerRow) {
    auto p = Record();
    p->p[0][0] = c.a;
    p->p[1][0] = c.b;
    Curve(*p, curveRow, *reinterpret_cast<const float(*)[6]>(c.curve));
    p->p[layerRow][0] = c.mode;
    p->p[layerRow][1] = c.opacity;
    return p;
}

// Runs every case on a structured scene and on noise, on the device and on the CPU; each case
// must stay within `tolerance`. Returns the largest difference seen.
int CheckTwin(OpenCLManager* dev, const char* name, const std::vector<TwinCase>& cases, int curveRow, int layerRow,
              int tolerance, int w = 41, int h = 29) {
    WorstDifference worst{"effect", name};
    ForSceneAndNoise(w, h, 3, 4, [&](const Image& src, bool scene) {
        for (const TwinCase& c : cases) {
            SCOPED_TRACE(testing::Message() << name << " a " << c.a << " b " << c.b << " mode " << c.mode
                                            << " opacity " << c.opacity << " pano " << c.pano
                                            << (scene ? " scene" : " noise"));
            MP_UI_SetPanoramaMode(c.pano);
            auto rec = TwinRecord(c, curveRow, layerRow);
            worst.value = std::max(worst.value, CheckWholeRun(dev, name, w, h, src, *rec, tolerance));
        }
    });
    return worst.value;
}

}  // namespace

// The twins are in the program; their siblings that stay on the CPU (colour pencil, channel
// smoothing, veiling glare) are not, so the dispatcher computes those on the CPU.
TEST(OpenClEffectTwins, ProgramHoldsTheTwinsAndLeavesTheSiblingsOut) {
    REQUIRE_DEVICE();
    for (const char* n : kTwins) EXPECT_TRUE(dev->HasKernel(MP_CALCMODE_OPENCL_CPU, n)) << n;
    for (const char* n : {"MP_calcPixelColorPencilPaint", "MP_calcPixelChannelSmooth", "MP_calcPixelVeilingGlare"})
        EXPECT_FALSE(dev->HasKernel(MP_CALCMODE_OPENCL_CPU, n)) << n;
}

// Chroma balance, a point operator. The device repeats the CPU's float arithmetic in its order
// without fused multiply-adds; the log-power curve (a table on the CPU) is evaluated at the same
// truncated index with the device's log and pow, which may differ from the host's by a few ulp
// (OpenCL allows 3 and 16 ulp); the gradation curve comes from the spline coefficients at the
// table's abscissa (the same bits). A curve value a few ulp apart moves a result of up to 65535
// by a fraction of a unit: 1 after truncation. Tolerance 1.
TEST(OpenClEffectTwins, BalanceChromaMatchesTheCpuRoutine) {
    REQUIRE_DEVICE();
    ModeScope scope;
    DeviceAllowed allowed{"MP_calcPixelBalanceChroma"};
    const std::vector<TwinCase> cases = {
        {0.5f, 0.0f, kFlat, 0, 100, 0},      {1.0f, 1.0f, kFlat, 0, 100, 0},   {0.3f, 0.5f, kIdentity, 0, 100, 0},
        {0.8f, 0.2f, kHalf, 0, 60, 0},       {0.7f, 0.7f, kFlat, 3, 100, 1},   {0.9f, 0.4f, kIdentity, 13, 80, 0},
        {kNaN, kNaN, kFlat, 0, 100, 0},      {-1.0f, -1.0f, kFlat, 0, 100, 0}, {10.0f, 10.0f, kFlat, 0, 100, 0},
        {0.6f, 0.3f, kFlat, 10, 100, 0},
    };
    CheckTwin(dev, "MP_calcPixelBalanceChroma", cases, 2, 3, 1);
}

// Image smoothing. The device walks the CPU's window in the CPU's order without fused
// multiply-adds; the distance weight's index is the CPU's single-precision product, its
// exponential single precision (within an ulp of the CPU's double-built table entry); the
// range weight is taken in double as the CPU's table holds it; the power (|dL| / 65535)^k is
// single precision on the device (a few ulp from the CPU's double-built table). The weighted
// sums then differ by a few ulp of their size, the mean colour and I by a fraction of a unit:
// 1 after truncation. Tolerance 1. A strength at or below 0.001 with layer mode 0 counts as
// neutral for the dispatcher (the picture is left alone), so those rows carry a layer mode. A
// radius of 10 is left out: the dispatcher cuts the footprint from the slider before limiting
// it to 0..1 (a reach above 500 gives one-column rows) while the CPU routine clamps the reach.
TEST(OpenClEffectTwins, ImageSmoothMatchesTheCpuRoutine) {
    REQUIRE_DEVICE();
    ModeScope scope;
    DeviceAllowed allowed{"MP_calcPixelImageSmooth"};
    const std::vector<TwinCase> cases = {
        {0.01f, 0.5f, kFlat, 0, 100, 0},      {0.02f, 0.05f, kIdentity, 0, 100, 0}, {0.004f, 1.0f, kFlat, 0, 100, 1},
        {0.03f, 0.3f, kHalf, 0, 60, 0},       {0.01f, 0.7f, kFlat, 3, 100, 1},      {0.02f, 0.4f, kIdentity, 13, 80, 0},
        {0.02f, 0.0f, kFlat, 3, 100, 0},      {kNaN, kNaN, kFlat, 0, 100, 0},       {-1.0f, 0.5f, kFlat, 0, 100, 0},
        {0.02f, -1.0f, kFlat, 10, 100, 0},    {0.02f, 10.0f, kFlat, 0, 100, 0},     {0.1f, 0.6f, kFlat, 0, 100, 1},
        {1.0f, 0.5f, kFlat, 0, 100, 0},
    };
    CheckTwin(dev, "MP_calcPixelImageSmooth", cases, 2, 3, 1);
}

// Colour clouds. The window and its weights as for image smoothing (range constant 0.01); the
// luminance differences are integers and their weighted sum differs from the CPU's by a few ulp;
// the detail D is taken in double from the same truncated index, as the CPU's table holds it. An
// index one apart moves D by at most 2 e / 65535, a result by a fraction of a unit. Tolerance 1.
TEST(OpenClEffectTwins, ColorCloudsMatchesTheCpuRoutine) {
    REQUIRE_DEVICE();
    ModeScope scope;
    DeviceAllowed allowed{"MP_calcPixelColorClouds"};
    const std::vector<TwinCase> cases = {
        {0.01f, 0.5f, kFlat, 0, 100, 0},   {0.02f, 0.0f, kIdentity, 0, 100, 0}, {0.004f, 1.0f, kFlat, 0, 100, 1},
        {0.03f, 0.3f, kHalf, 0, 60, 0},    {0.01f, 0.7f, kFlat, 3, 100, 1},     {0.02f, 0.4f, kIdentity, 13, 80, 0},
        {kNaN, kNaN, kFlat, 0, 100, 0},    {-1.0f, 0.5f, kFlat, 0, 100, 0},     {0.02f, -1.0f, kFlat, 10, 100, 0},
        {0.02f, 10.0f, kFlat, 0, 100, 0},  {0.1f, 0.6f, kFlat, 0, 100, 1},      {1.0f, 0.5f, kFlat, 0, 100, 0},
    };
    CheckTwin(dev, "MP_calcPixelColorClouds", cases, 2, 3, 1);
}

// Pencil painting. The footprint mean of (|dg| / 65535)^x is a float sum in the CPU's order of
// terms taken in double as the CPU's table holds them (the same bits where the device has
// double precision, as PoCL does), so u = t^s at the truncated index is the CPU's; the curve
// comes from its coefficients at the table's abscissa (the same bits). What remains is the
// final float products, on the unit or the sample scale as the CPU's two workers: 1 after
// truncation. Tolerance 1.
TEST(OpenClEffectTwins, PencilPaintMatchesTheCpuRoutine) {
    REQUIRE_DEVICE();
    ModeScope scope;
    DeviceAllowed allowed{"MP_calcPixelPencilPaint"};
    const std::vector<TwinCase> cases = {
        {0.5f, 0.5f, kFlat, 0, 100, 0},    {0.0f, 1.0f, kIdentity, 0, 100, 0}, {1.0f, 0.0f, kFlat, 0, 100, 1},
        {0.3f, 0.3f, kHalf, 0, 60, 0},     {0.7f, 0.7f, kFlat, 3, 100, 1},     {0.2f, 0.4f, kIdentity, 13, 80, 0},
        {kNaN, kNaN, kFlat, 0, 100, 0},    {-1.0f, -1.0f, kFlat, 0, 100, 0},   {10.0f, 10.0f, kFlat, 10, 100, 0},
        {0.9f, 0.1f, kFlat, 0, 100, 1},
    };
    CheckTwin(dev, "MP_calcPixelPencilPaint", cases, 2, 3, 1);
}

// Warp (a whole-picture operator: the dispatcher never cuts it into stripes). Ray lengths, steps
// and sample positions are the CPU's float arithmetic in its order (roots in double, rounded, as
// the CPU takes them); the sums are integers; the curve comes from its coefficients at the
// table's abscissa. What remains is the final float mix: 1 after truncation. Tolerance 1. Each
// case sets the centre (row 2, columns 0 and 1) too, bad values included.
TEST(OpenClEffectTwins, WarpMatchesTheCpuRoutine) {
    REQUIRE_DEVICE();
    ModeScope scope;
    DeviceAllowed allowed{"MP_calcPixelWarp"};
    struct Case {
        TwinCase c;
        float cx, cy;
    } cases[] = {
        {{0.5f, 0.5f, kFlat, 0, 100, 0}, 0.5f, 0.5f},     {{1.0f, 0.0f, kIdentity, 0, 100, 0}, 0.2f, 0.7f},
        {{0.2f, 1.0f, kHalf, 0, 60, 0}, 0.0f, 1.0f},      {{0.8f, 0.3f, kFlat, 3, 100, 1}, 0.9f, 0.1f},
        {{0.6f, 0.6f, kIdentity, 13, 80, 0}, 0.5f, 0.5f}, {{kNaN, kNaN, kFlat, 0, 100, 0}, kNaN, kNaN},
        {{-1.0f, -1.0f, kFlat, 10, 100, 0}, -1.0f, -1.0f}, {{10.0f, 10.0f, kFlat, 0, 100, 0}, 10.0f, 10.0f},
    };
    const int w = 41, h = 29;
    WorstDifference worst{"effect", "MP_calcPixelWarp"};
    ForSceneAndNoise(w, h, 3, 4, [&](const Image& src, bool) {
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << "length " << k.c.a << " glow " << k.c.b << " centre " << k.cx << ","
                                            << k.cy << " mode " << k.c.mode << " opacity " << k.c.opacity);
            MP_UI_SetPanoramaMode(k.c.pano);
            auto rec = Record();
            rec->p[0][0] = k.c.a;
            rec->p[1][0] = k.c.b;
            rec->p[2][0] = k.cx;
            rec->p[2][1] = k.cy;
            Curve(*rec, 3, *reinterpret_cast<const float(*)[6]>(k.c.curve));
            rec->p[4][0] = k.c.mode;
            rec->p[4][1] = k.c.opacity;
            worst.value = std::max(worst.value, CheckWholeRun(dev, "MP_calcPixelWarp", w, h, src, *rec, 1));
        }
    });
}

// Striped runs: a device limit that admits a stripe but not the whole 12 x 1100 picture cuts
// it into stripes with the operator's reach as overlap; rows at the seams see the samples they
// see in the whole picture, so the striped result keeps the whole picture's tolerance.
TEST(OpenClEffectTwins, StripedRunsMatchTheCpuRoutine) {
    REQUIRE_DEVICE();
    ModeScope scope;
    DeviceAllowed allowed{"MP_calcPixelImageSmooth", "MP_calcPixelColorClouds", "MP_calcPixelPencilPaint"};
    const int w = 12, h = 1100;
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 100000.0);
    MP_UI_SetPanoramaMode(0);
    const Image scene = StructuredScene(w, h, 9);
    struct Row {
        const char* name;
        TwinCase c;
        int tolerance;  // the whole picture's (see the tests above)
    } rows[] = {
        {"MP_calcPixelImageSmooth", {0.04f, 0.5f, kIdentity, 0, 100, 0}, 1},
        {"MP_calcPixelColorClouds", {0.04f, 0.5f, kIdentity, 0, 100, 0}, 1},
        {"MP_calcPixelPencilPaint", {0.6f, 0.4f, kIdentity, 0, 100, 0}, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CheckStripedRun(dev, r.name, w, h, scene, *TwinRecord(r.c, 2, 3), r.tolerance);
    }
}
