// The OpenCL twins of the effect operators (chroma balance, image smoothing) against their CPU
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

using namespace opencl_test;

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kFlat[6] = {1, 1, 1, 1, 1, 1};
const float kIdentity[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
const float kHalf[6] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};

const char* const kTwins[] = {"MP_calcPixelBalanceChroma"};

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
    const Image scene = StructuredScene(w, h, 3), noise = RandomImage(w, h, 4);
    int worst = 0;
    for (const Image& src : {std::cref(scene), std::cref(noise)}) {
        for (const TwinCase& c : cases) {
            SCOPED_TRACE(testing::Message() << name << " a " << c.a << " b " << c.b << " mode " << c.mode
                                            << " opacity " << c.opacity << " pano " << c.pano
                                            << (&src == &scene ? " scene" : " noise"));
            MP_UI_SetPanoramaMode(c.pano);
            auto rec = TwinRecord(c, curveRow, layerRow);
            std::string log;
            const Image gpu = DeviceResult(dev, name, w, h, src, *rec, &log);
            EXPECT_NE(log.find(std::string(name) + "/OCL_CPU/komplett"), std::string::npos) << log;
            const Image cpu = CpuResult(name, w, h, src, *rec);
            const int diff = MaxDiff(gpu, cpu);
            EXPECT_LE(diff, tolerance);
            worst = std::max(worst, diff);
        }
    }
    std::printf("[ effect twin ] %s: largest difference to the CPU routine %d\n", name, worst);
    return worst;
}

}  // namespace

TEST(OpenClEffectTwins, ProgramHoldsTheTwins) {
    REQUIRE_DEVICE();
    for (const char* n : kTwins) EXPECT_TRUE(dev->HasKernel(MP_CALCMODE_OPENCL_CPU, n)) << n;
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
