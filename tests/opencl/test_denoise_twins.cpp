// The OpenCL twins of the colour noise, flatten and colour smoothing operators against their
// CPU routines on the machine's OpenCL CPU device (PoCL): whole pictures, panorama mode, layer
// blends, stripes, and pictures whose result is worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "OpenClTestUtil.h"
#include "OpenClTwinRunner.h"

using namespace opencl_test;

namespace {

const float kFlat[6] = {1, 1, 1, 1, 1, 1};
const float kIdentity[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
const float kHalf[6] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};

// One setting of a twin: rows 0 radius, 1 strength, 2 curve (or, for colour smoothing, the
// chosen colour in values 2..4), 3 layer mode and opacity in percent.
struct TwinCase {
    float radius, strength;
    const float* curve;
    float red, green, blue;
    float mode, opacity;
    int pano;
};

std::unique_ptr<MP_Params> TwinRecord(const TwinCase& c, bool colourRow) {
    auto p = Record();
    p->p[0][0] = c.radius;
    p->p[1][0] = c.strength;
    if (colourRow) {
        p->p[2][2] = c.red, p->p[2][3] = c.green, p->p[2][4] = c.blue;
    } else {
        Curve(*p, 2, *reinterpret_cast<const float(*)[6]>(c.curve));
    }
    p->p[3][0] = c.mode;
    p->p[3][1] = c.opacity;
    return p;
}

// Runs every case on a structured scene and on noise, on the device and on the CPU, and
// returns the largest difference seen (each case must stay within `tolerance`).
int CheckTwin(OpenCLManager* dev, const char* name, const std::vector<TwinCase>& cases, bool colourRow,
              int tolerance) {
    const int w = 41, h = 29;
    int worst = 0;
    ForSceneAndNoise(w, h, 3, 4, [&](const Image& src, bool scene) {
        for (const TwinCase& c : cases) {
            SCOPED_TRACE(testing::Message() << name << " radius " << c.radius << " s " << c.strength << " mode "
                                            << c.mode << " opacity " << c.opacity << " pano " << c.pano
                                            << (scene ? " scene" : " noise"));
            MP_UI_SetPanoramaMode(c.pano);
            auto rec = TwinRecord(c, colourRow);
            worst = std::max(worst, CheckWholeRun(dev, name, w, h, src, *rec, tolerance));
        }
    });
    std::printf("%s: largest difference to the CPU routine %d\n", name, worst);
    return worst;
}

}  // namespace

TEST(OpenClDenoiseTwins, ProgramHoldsTheTwins) {
    REQUIRE_DEVICE();
    for (const char* n : {"MP_calcPixelDeNoiseColor", "MP_calcPixelDeNoiseFlatten", "MP_calcPixelColorSmooth"})
        EXPECT_TRUE(dev->HasKernel(MP_CALCMODE_OPENCL_CPU, n)) << n;
}

// Colour noise. The device walks the CPU's footprint in the CPU's order without fused
// multiply-adds; the distance weight's index and the range weight are computed as the CPU's
// tables hold them (double precision), the distance weight's exponential in single precision
// (within an ulp of the table entry). The weighted mean then differs by a few ulp, the curve
// (from the spline coefficients rather than the CPU's table) by an ulp: a result moves by a
// small fraction of a unit, 1 after truncation. Tolerance 1.
TEST(OpenClDenoiseTwins, ColorNoiseTwinMatchesTheCpuRoutine) {
    REQUIRE_DEVICE();
    ModeScope scope;
    DeviceAllowed allowed{"MP_calcPixelDeNoiseColor", "MP_calcPixelDeNoiseFlatten", "MP_calcPixelColorSmooth"};
    const std::vector<TwinCase> cases = {
        {0.6f, 1.0f, kFlat, 0, 0, 0, 0, 100, 0},      {0.6f, 0.5f, kIdentity, 0, 0, 0, 0, 100, 0},
        {1.0f, 0.7f, kHalf, 0, 0, 0, 0, 100, 1},      {0.04f, 1.0f, kFlat, 0, 0, 0, 0, 100, 0},
        {0.6f, 0.8f, kFlat, 0, 0, 0, 0, 60, 0},       {0.6f, 0.8f, kIdentity, 0, 0, 0, 3, 100, 1},
        {0.9f, 0.0f, kFlat, 0, 0, 0, 13, 80, 0},      {0.3f, 1.0f, kFlat, 0, 0, 0, 0, 100, 1},
    };
    CheckTwin(dev, "MP_calcPixelDeNoiseColor", cases, false, 1);
}

// Flatten. Count, luminance sum and |dl| sum are integers on both sides (exact); the power of
// the CPU's table is taken in double as the CPU builds it; what remains is the curve from its
// coefficients (an ulp) and, in the blend path, the pixel's float luminance, which a fused
// multiply-add may move across an integer (l0 one apart: |dl| sums move by the count, d and the
// factor by a fraction of a unit). Tolerance 1.
TEST(OpenClDenoiseTwins, FlattenTwinMatchesTheCpuRoutine) {
    REQUIRE_DEVICE();
    ModeScope scope;
    DeviceAllowed allowed{"MP_calcPixelDeNoiseColor", "MP_calcPixelDeNoiseFlatten", "MP_calcPixelColorSmooth"};
    const std::vector<TwinCase> cases = {
        {0.2f, 0.5f, kFlat, 0, 0, 0, 0, 100, 0},   {0.2f, 0.0f, kIdentity, 0, 0, 0, 0, 100, 0},
        {0.5f, 1.0f, kHalf, 0, 0, 0, 0, 100, 1},   {0.02f, 0.3f, kFlat, 0, 0, 0, 0, 100, 0},
        {0.2f, 0.5f, kFlat, 0, 0, 0, 0, 50, 0},    {0.3f, 0.8f, kIdentity, 0, 0, 0, 4, 100, 1},
        {0.3f, 0.2f, kFlat, 0, 0, 0, 9, 70, 0},    {1.0f, 0.5f, kFlat, 0, 0, 0, 0, 100, 1},
    };
    CheckTwin(dev, "MP_calcPixelDeNoiseFlatten", cases, false, 1);
}

// Colour smoothing. The device walks the CPU's footprint in the CPU's order without fused
// multiply-adds, but takes the distance weight's exponential and the power of |dl| of every
// sample in single precision (the CPU reads double-precision table entries; double
// transcendentals per sample would make the device slower than the CPU by orders of
// magnitude): weights within an ulp, sums within a few ulp. The hue weight hw is a 24th power
// read at a truncated index of the mean colour's direction, so where that index lies at an
// integer the few ulp move it by one: hw moves by 24 / 65535 of itself and the result by up to
// 24 x |e - c| units (e the smoothed colour, c the pixel, both 0..1). The largest difference on
// these pictures is 4, taken as the tolerance: a change that moves more indices or adds an error
// of its own shows above it.
TEST(OpenClDenoiseTwins, ColorSmoothTwinMatchesTheCpuRoutine) {
    REQUIRE_DEVICE();
    ModeScope scope;
    DeviceAllowed allowed{"MP_calcPixelDeNoiseColor", "MP_calcPixelDeNoiseFlatten", "MP_calcPixelColorSmooth"};
    const std::vector<TwinCase> cases = {
        {0.04f, 0.5f, nullptr, 1, 1, 1, 0, 100, 0},    {0.04f, 0.1f, nullptr, 0.3f, 0.4f, 0.5f, 0, 100, 0},
        {0.06f, 1.0f, nullptr, 0.2f, 0.3f, 0.6f, 0, 100, 1}, {0.002f, 0.5f, nullptr, 1, 1, 1, 0, 100, 0},
        {0.04f, 0.5f, nullptr, 1, 1, 1, 0, 40, 0},     {0.05f, 0.7f, nullptr, 0.5f, 0.5f, 0.2f, 1, 100, 1},
        {0.04f, 0.3f, nullptr, 0, 0, 0, 19, 100, 0},
    };
    CheckTwin(dev, "MP_calcPixelColorSmooth", cases, true, 4);
}

// Pictures whose result follows from the formulas by hand. A uniform grey 32768 has the plane
// luminance l = (4898 + 9617 + 1867) x 32768 >> 14 = 32764 (14-bit weights of 0.299, 0.587,
// 0.114) and no luminance differences:
// - flatten (flat curve): d = 0^e = 0, mean = l, so f = (l / 65535) / (l / 65535 + 0.001) and the
//   sample becomes trunc(32768 f) = 32702;
// - colour noise (strength 1, flat curve): the mean colour is the grey itself, brought to the
//   pixel's luminance: trunc(32768 x 32764 / (32768 + 0.001)) = 32763 (the float form gives
//   32763 or 32764);
// - colour smoothing: the mean equals the pixel, t = c, stored through 0..1: 32767 or 32768.
TEST(OpenClDenoiseTwins, UniformGreyGivesTheWorkedValues) {
    REQUIRE_DEVICE();
    ModeScope scope;
    DeviceAllowed allowed{"MP_calcPixelDeNoiseColor", "MP_calcPixelDeNoiseFlatten", "MP_calcPixelColorSmooth"};
    const Image grey(9 * 7 * 3, 32768);
    const double lambda = 32764.0 / 65535.0;
    const double flat = std::trunc(32768.0 * lambda / (lambda + 0.001));
    ASSERT_EQ(flat, 32702.0);
    struct Row {
        const char* name;
        TwinCase c;
        bool colourRow;
        double expected;
        int tolerance;
    } rows[] = {
        {"MP_calcPixelDeNoiseFlatten", {0.2f, 0.5f, kFlat, 0, 0, 0, 0, 100, 0}, false, flat, 0},
        {"MP_calcPixelDeNoiseColor", {0.6f, 1.0f, kFlat, 0, 0, 0, 0, 100, 0}, false, 32763.0, 1},
        {"MP_calcPixelColorSmooth", {0.04f, 0.5f, nullptr, 1, 0, 0, 0, 100, 0}, true, 32767.0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto rec = TwinRecord(r.c, r.colourRow);
        const Image out = DeviceResult(dev, r.name, 9, 7, grey, *rec);
        for (uint16_t v : out) ASSERT_NEAR(double(v), r.expected, double(r.tolerance));
    }
}

// Striped runs: a device limit that admits a stripe but not the whole 12 x 1100 picture gives
// three stripes with overlap; each twin's rows at the seams see the samples they see in the
// whole picture, so the striped result stays within the whole picture's tolerance of the CPU.
TEST(OpenClDenoiseTwins, StripedRunsMatchTheCpuRoutine) {
    REQUIRE_DEVICE();
    ModeScope scope;
    DeviceAllowed allowed{"MP_calcPixelDeNoiseColor", "MP_calcPixelDeNoiseFlatten", "MP_calcPixelColorSmooth"};
    const int w = 12, h = 1100;
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 100000.0);
    const Image scene = StructuredScene(w, h, 9);
    struct Row {
        const char* name;
        TwinCase c;
        bool colourRow;
        int tolerance;  // the whole picture's (see the tests above)
    } rows[] = {
        {"MP_calcPixelDeNoiseColor", {0.9f, 0.8f, kIdentity, 0, 0, 0, 0, 100, 0}, false, 1},
        {"MP_calcPixelDeNoiseFlatten", {0.3f, 0.5f, kFlat, 0, 0, 0, 0, 100, 0}, false, 1},
        {"MP_calcPixelColorSmooth", {0.03f, 0.5f, nullptr, 0.2f, 0.4f, 0.6f, 0, 100, 0}, true, 4},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CheckStripedRun(dev, r.name, w, h, scene, *TwinRecord(r.c, r.colourRow), r.tolerance);
    }
}

// Bad slider values (NaN, negative, above range) are limited by the host before upload, as
// the CPU routine limits them: the device gives the CPU's result and never fails.
TEST(OpenClDenoiseTwins, BadSliderValuesGiveTheCpuResult) {
    REQUIRE_DEVICE();
    ModeScope scope;
    DeviceAllowed allowed{"MP_calcPixelDeNoiseColor", "MP_calcPixelDeNoiseFlatten", "MP_calcPixelColorSmooth"};
    const int w = 15, h = 11;
    const Image src = StructuredScene(w, h, 17);
    const float nan = std::nanf("");
    for (const char* name : {"MP_calcPixelDeNoiseColor", "MP_calcPixelDeNoiseFlatten", "MP_calcPixelColorSmooth"}) {
        const bool colourRow = std::string(name) == "MP_calcPixelColorSmooth";
        for (float v : {nan, -1.0f, 10.0f, 0.0f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << name << " value " << v);
            TwinCase c{v, v, kFlat, v, v, v, 0, 100, 0};
            auto rec = TwinRecord(c, colourRow);
            EXPECT_LE(MaxDiff(DeviceResult(dev, name, w, h, src, *rec), CpuResult(name, w, h, src, *rec)),
                      colourRow ? 4 : 1);
        }
    }
}

// The non-local-means denoise twins, luminance (HD, iterative HD, UHD, U2HD) and colour (HD,
// UHD, U2HD: a distance, weight and mean per channel), against their CPU routines. The device builds the CPU's float picture and luminance with the same
// single-precision operations, walks patches and candidates in the CPU's order without fused
// multiply-adds and takes the CPU's double-precision exponentials: distances, their truncated
// indices, weights and sums agree bit for bit. The curve comes from its coefficients rather
// than the CPU's table (an ulp of v): 1 at most after truncation. Tolerance 1. The iterative
// member reads its curve from row 3 and its layer from row 4.
TEST(OpenClDenoiseTwins, NonLocalMeansTwinsMatchTheCpuRoutines) {
    REQUIRE_DEVICE();
    ModeScope scope;
    const char* const hd = "MP_calcPixelDeNoiseLumHD";
    const char* const iter = "MP_calcPixelDeNoiseLumIterHD";
    const char* const uhd = "MP_calcPixelDeNoiseLumUHD";
    const char* const u2hd = "MP_calcPixelDeNoiseLumU2HD";
    const char* const chd = "MP_calcPixelDeNoiseHD";
    const char* const cuhd = "MP_calcPixelDeNoiseUHD";
    const char* const cu2hd = "MP_calcPixelDeNoiseU2HD";
    DeviceAllowed allowed{hd, iter, uhd, u2hd, chd, cuhd, cu2hd};
    struct Case {
        const char* name;
        float strength, quality;
        const float* curve;
        float mode, opacity;
    } cases[] = {
        {hd, 0.5f, 0.0f, kFlat, 0, 100},     {hd, 1.0f, 0.3f, kIdentity, 0, 100},
        {hd, 0.3f, 0.8f, kHalf, 0, 60},      {iter, 0.6f, 0.2f, kFlat, 0, 100},
        {iter, 0.9f, 0.5f, kIdentity, 13, 100}, {uhd, 0.5f, 0.0f, kFlat, 0, 100},
        {uhd, 1.0f, 0.4f, kIdentity, 4, 80}, {u2hd, 0.5f, 0.0f, kFlat, 0, 100},
        {u2hd, 0.8f, 0.2f, kFlat, 0, 100},   {chd, 0.5f, 0.0f, kFlat, 0, 100},
        {chd, 1.0f, 0.3f, kIdentity, 0, 100}, {chd, 0.4f, 0.7f, kFlat, 3, 60},
        {cuhd, 0.6f, 0.0f, kFlat, 0, 100},   {cu2hd, 0.8f, 0.1f, kHalf, 0, 100},
        {cu2hd, 0.5f, 0.5f, kFlat, 0, 100},
    };
    const int w = 41, h = 29;
    int worst = 0;
    ForSceneAndNoise(w, h, 7, 8, [&](const Image& src, bool scene) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " s " << c.strength << " quality " << c.quality
                                            << " mode " << c.mode << " opacity " << c.opacity
                                            << (scene ? " scene" : " noise"));
            const bool isIter = c.name == iter;
            auto rec = Record();
            rec->p[0][0] = c.strength;
            rec->p[1][0] = c.quality;
            Curve(*rec, isIter ? 3 : 2, *reinterpret_cast<const float(*)[6]>(c.curve));
            rec->p[isIter ? 4 : 3][0] = c.mode;
            rec->p[isIter ? 4 : 3][1] = c.opacity;
            Image cpu;
            worst = std::max(worst, CheckWholeRun(dev, c.name, w, h, src, *rec, 1, &cpu));
            if (!scene) {
                EXPECT_NE(cpu, src);
            }
        }
    });
    std::printf("non-local-means denoise twins: largest difference to the CPU routines %d\n", worst);
}

// Worked by hand: a lone bright pixel (50000) on grey 20000 has a patch unlike every other, so
// at full strength its own candidate (distance 0, weight 1) dominates only weakly against the
// many grey candidates whose weight is exp(-(D/65535)^2 / h^2) with h = 0.09: the pixel falls
// towards the grey, while grey pixels away from it keep 20000 (their window holds only equal
// patches; the round trip through 0..1 may lower them by one).
TEST(OpenClDenoiseTwins, LuminanceNlmPullsASpeckTowardsTheGrey) {
    REQUIRE_DEVICE();
    ModeScope scope;
    DeviceAllowed allowed{"MP_calcPixelDeNoiseLumHD"};
    const int w = 15, h = 15;
    Image img(size_t(w) * h * 3, 20000);
    const size_t centre = (size_t(7) * w + 7) * 3;
    img[centre] = img[centre + 1] = img[centre + 2] = 50000;
    auto rec = Record();
    rec->p[0][0] = 1.0f;
    rec->p[1][0] = 0.5f;  // q = 4: patch radius 2, search radius 5
    Curve(*rec, 2, kFlat);
    rec->p[3][1] = 100.0f;
    const Image out = DeviceResult(dev, "MP_calcPixelDeNoiseLumHD", w, h, img, *rec);
    EXPECT_LT(out[centre], 45000);
    EXPECT_GT(out[centre], 20000);
    EXPECT_NEAR(out[0], 20000, 1);
    EXPECT_NEAR(out[out.size() - 1], 20000, 1);
}
