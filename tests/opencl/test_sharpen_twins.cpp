// The OpenCL twins of the non-local-means luminance sharpen (HD, UHD and U2HD search sizes)
// against their CPU routines on the machine's OpenCL CPU device (PoCL).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "OpenClTestUtil.h"
#include "OpenClTwinRunner.h"

using namespace opencl_test;

namespace {

const float kFlat[6] = {1, 1, 1, 1, 1, 1};
const float kIdentity[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

const char* const kHD = "MP_calcPixelHDLumSharpen";
const char* const kUHD = "MP_calcPixelUHDLumSharpen";
const char* const kU2HD = "MP_calcPixelU2HDLumSharpen";
const char* const kColour = "MP_calcPixelHDSharpen";

// Rows: 0 strength, 1 quality, 2 curve, 3 layer mode and opacity in percent.
std::unique_ptr<MP_Params> SharpenRecord(float strength, float quality, const float* curve, float mode,
                                         float opacity) {
    auto p = Record();
    p->p[0][0] = strength;
    p->p[1][0] = quality;
    Curve(*p, 2, *reinterpret_cast<const float(*)[6]>(curve));
    p->p[3][0] = mode;
    p->p[3][1] = opacity;
    return p;
}

}  // namespace

TEST(OpenClSharpenTwins, ProgramHoldsTheTwins) {
    REQUIRE_DEVICE();
    for (const char* n : {kHD, kUHD, kU2HD, kColour}) EXPECT_TRUE(dev->HasKernel(MP_CALCMODE_OPENCL_CPU, n)) << n;
}

// Each twin (luminance members and the colour member, which has a distance, weight and mean
// per channel) against its CPU routine over strengths, qualities (patch radius 1 and 2, search
// radius 1 to 16), curves and layer blends, on a structured scene and on noise. The device
// builds the CPU's float picture and luminance with the same single-precision operations,
// walks patches and candidates in the CPU's order without fused multiply-adds and takes the
// CPU's double-precision exponentials: the candidate distances, their truncated indices, the
// weights and the sums agree bit for bit. What remains is the curve, evaluated from its
// coefficients rather than read from the CPU's table (an ulp of v), and divisions and square
// roots of the device's library: a result moves by a small fraction of a unit, 1 at most after
// truncation. Tolerance 1.
TEST(OpenClSharpenTwins, TwinsMatchTheCpuRoutines) {
    REQUIRE_DEVICE();
    ModeScope scope;
    DeviceAllowed allowed{kHD, kUHD, kU2HD, kColour};
    struct Case {
        const char* name;
        float strength, quality;
        const float* curve;
        float mode, opacity;
    } cases[] = {
        {kHD, 0.5f, 0.0f, kFlat, 0, 100},     {kHD, 1.0f, 0.25f, kIdentity, 0, 100},
        {kHD, 0.3f, 0.6f, kFlat, 0, 70},      {kHD, 0.8f, 0.1f, kFlat, 13, 100},
        {kUHD, 0.5f, 0.0f, kFlat, 0, 100},    {kUHD, 0.9f, 0.5f, kIdentity, 3, 80},
        {kU2HD, 0.5f, 0.0f, kFlat, 0, 100},   {kU2HD, 0.7f, 0.1f, kFlat, 0, 100},
        {kU2HD, 1.0f, 0.3f, kIdentity, 0, 100}, {kColour, 0.5f, 0.0f, kFlat, 0, 100},
        {kColour, 1.0f, 0.3f, kIdentity, 0, 100}, {kColour, 0.6f, 0.6f, kFlat, 13, 70},
    };
    const int w = 41, h = 29;
    int worst = 0;
    ForSceneAndNoise(w, h, 5, 6, [&](const Image& src, bool scene) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " s " << c.strength << " quality " << c.quality
                                            << " mode " << c.mode << " opacity " << c.opacity
                                            << (scene ? " scene" : " noise"));
            auto rec = SharpenRecord(c.strength, c.quality, c.curve, c.mode, c.opacity);
            Image cpu;
            worst = std::max(worst, CheckWholeRun(dev, c.name, w, h, src, *rec, 1, &cpu));
            if (scene) {
                EXPECT_NE(cpu, src);
            }
        }
    });
    std::printf("non-local-means sharpen twins: largest difference to the CPU routines %d\n", worst);
}

// Worked by hand: on a uniform grey every candidate has distance 0 and the estimate equals the
// pixel, so t = S = o and the sample only makes the round trip through 0..1 (32768 -> 32767 or
// 32768). On a vertical step from 20000 to 40000 the pixels at the edge take estimates from
// both sides' candidates of similar patches: the bright side overshoots above 40000, the dark
// side below 20000, and the columns out of reach of the edge stay put.
TEST(OpenClSharpenTwins, UniformGreyStaysAndAStepOvershoots) {
    REQUIRE_DEVICE();
    ModeScope scope;
    DeviceAllowed allowed{kHD, kUHD, kU2HD, kColour};
    const int w = 64, h = 9;  // the largest search window (UHD, 11 + 2) stays clear of x = 0
    auto rec = SharpenRecord(1.0f, 0.0f, kFlat, 0, 100);
    for (const char* name : {kHD, kUHD, kU2HD}) {
        SCOPED_TRACE(name);
        const Image grey(size_t(w) * h * 3, 32768);
        for (uint16_t v : DeviceResult(dev, name, w, h, grey, *rec)) ASSERT_NEAR(v, 32767.5, 0.5);
        Image step(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) step[(size_t(y) * w + x) * 3 + c] = x < w / 2 ? 20000 : 40000;
        const Image out = DeviceResult(dev, name, w, h, step, *rec);
        const size_t row = size_t(h / 2) * w * 3;
        EXPECT_LT(out[row + size_t(w / 2 - 1) * 3], 20000 - 100);
        EXPECT_GT(out[row + size_t(w / 2) * 3], 40000 + 100);
        EXPECT_NEAR(out[row], 20000, 1);
        EXPECT_NEAR(out[row + size_t(w - 1) * 3], 40000, 1);
    }
}

// A striped run (three stripes of a 12 x 1100 picture under a small device limit) gives the
// whole picture's result: the stripes overlap by more than search plus patch radius.
TEST(OpenClSharpenTwins, StripedRunMatchesTheCpuRoutine) {
    REQUIRE_DEVICE();
    ModeScope scope;
    DeviceAllowed allowed{kHD, kUHD, kU2HD, kColour};
    const int w = 12, h = 1100;
    // Admits the device's estimate for the reach of 100 (12 x 350 x 2 x 12 bytes) but not the
    // whole picture (12 x 1100 x 12 bytes over 0.9 of the limit).
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 150000.0);
    const Image scene = StructuredScene(w, h, 13);
    for (const char* name : {kHD, kU2HD}) {
        SCOPED_TRACE(name);
        CheckStripedRun(dev, name, w, h, scene, *SharpenRecord(0.8f, 0.2f, kIdentity, 0, 100), 1);
    }
}
