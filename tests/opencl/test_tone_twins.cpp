// The tone kernels on the machine's OpenCL CPU device (PoCL) against their CPU routines.
//
// Chromatic aberration is in the program: it runs through the dispatcher, on the whole picture
// and in stripes. Local white balance and enhance are left out of the program (and the
// catalogue keeps them on the CPU); their kernels are checked from a program built with them,
// on the whole picture and stripe by stripe exactly as the dispatcher cuts a picture.
//
// Tolerances. The kernels follow the CPU routines operation by operation (window walk, 16-bit
// luminance plane, index truncations, the exact trunc(v x 65535) of the result), so the only
// differences left are in the values the CPU takes from tables and the kernel computes:
// - the spatial weight exp(-i / 65535): the CPU rounds a double exp, the device takes its float
//   exp, a difference of at most a few ulp (some 1e-7 relative) per weight;
// - the curve and the layer blend of the common part, which the device compiles with
//   multiply-adds contracted (one rounding instead of two, again ulp-sized).
// The weighted sums over up to a few hundred taps then agree to some 1e-6 relative. A sum feeds
// one truncation to a 16-bit sample (at most 1 unit apart when the values straddle an integer)
// or a table index (the local white balance's mean colour: one index moves the squared mean
// by 2/65535, and through the normalisation and the square of v - a the output by at most one
// more unit). So: chromatic aberration and enhance at most 1, local white balance at most 2.
// A formula slip (a weight, a window edge, a wrapped column, the stripe offset) moves samples
// by hundreds or thousands of units on these pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "OpenClTestUtil.h"
#include "OpenClTwinRunner.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/KernelCatalogue.h"
#include "engine/core/KernelFootprint.h"
#include "engine/blocks/Spline.h"

using namespace opencl_test;
using namespace ocl;

namespace {

const float kFlat[6] = {1, 1, 1, 1, 1, 1};
const float kIdentity[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
const float kDip[6] = {1.0f, 0.3f, 0.9f, 0.1f, 0.6f, 1.0f};

// The record as the dispatcher completes it before a run (the CPU routines read the same
// fields: multipliers and footprint; the kernels also the curve coefficients and the size).
MP_Params Prepared(const char* name, const MP_Params& rec, int w, int h) {
    MP_Params p = rec;
    p.unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    MP_calcLoopstepMultipliersForRun(name, &p, MP_UI_GetLoopstepMultiplier());
    MP_calcKernelFootprintForRun(name, &p);
    const int k = MP_GetKernelSplineIndex(name);
    if (k >= 0) {
        const float* r = p.p[k];
        MP_cubicSplineCoefficients(r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11], &p);
    }
    p.geometry_needed = 0;
    p.panoramamode = MP_UI_GetPanoramaMode();
    p.width = w;
    p.height = h;
    p.y_offset = 0;
    return p;
}

// The dispatcher's reach of the run: the stripes overlap by this many rows.
int RunReach(const char* name, const MP_Params& p) {
    const int r = std::max(1, MP_GetKernelSize(name, &p));
    return std::max(1, int(float(r) * p.unit_kernel_multiplier));
}

Image RunCpu(const char* name, int w, int h, const Image& src, const MP_Params& rec) {
    Image out = src;
    MP_Params p = Prepared(name, rec, w, h);
    EXPECT_EQ(MP_calcPixelByName(name, w, h, out.data(), out.data(), 6, 6, &p, -1, 0, 0), 0);
    return out;
}

// The program with the kernels the application leaves out, on the first CPU device, built once
// per test program (kept until the process ends: the runtime library outlives every test).
TwinProgram* FullProgram(OpenCLManager* m) {
    static TwinProgram* built = [m]() -> TwinProgram* {
        std::string source = m->ComposeSource();
        for (const char* n : {"CL_DISABLE_PixelLocalWhitebalance", "CL_DISABLE_PixelEnhance"}) {
            const std::string line = std::string("#define ") + n + " \r\n";
            const size_t at = source.find(line);
            if (at == std::string::npos) return nullptr;
            source.erase(at, line.size());
        }
        return TwinProgram::Build(m->api(), source);
    }();
    return built;
}

// A kernel of the full program on the whole picture, or stripe by stripe as the dispatcher cuts
// it (stripe buffers of the stripe's rows plus the run's reach above and below, y_offset the
// first uploaded row, only the stripe's own rows kept).
Image RunFull(TwinProgram* prog, const char* name, int w, int h, const Image& src, const MP_Params& rec,
              bool striped) {
    MP_Params p = Prepared(name, rec, w, h);
    Image out(src.size(), 0);
    if (!striped) {
        EXPECT_TRUE(prog->Run(name, w, h, src.data(), out.data(), p));
        return out;
    }
    const std::vector<SKernelStripe> plan = MP_PlanStripes(h, RunReach(name, p));
    EXPECT_GT(plan.size(), 1u);
    for (const SKernelStripe& s : plan) {
        p.y_offset = s.uploadFirstRow;
        Image buffer(size_t(w) * s.uploadRows * 3);
        EXPECT_TRUE(prog->Run(name, w, s.uploadRows, src.data() + size_t(s.uploadFirstRow) * w * 3, buffer.data(), p));
        std::copy_n(buffer.data() + size_t(s.computeFirstRow) * w * 3, size_t(s.computeRows) * w * 3,
                    out.data() + size_t(s.imageRow) * w * 3);
    }
    return out;
}

// Flat areas, a gradient, a brightness edge, colour edges of nearly equal luminance (the
// fringes chromatic aberration looks for) and noise patches: the window operators weigh their
// neighbours by luminance differences, so the picture holds small and large ones.
Image Fringes(int w, int h, uint32_t seed) {
    std::mt19937 r(seed);
    std::normal_distribution<float> n(0.0f, 1200.0f);
    Image img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float c[3] = {8000.0f + 25000.0f * float(y) / float(h), 12000.0f, 9000.0f};
            if (x > w / 2) c[0] += 20000.0f, c[1] += 20000.0f, c[2] += 20000.0f;
            if ((x / 3) % 4 == 1) std::swap(c[0], c[1]);  // red/green fringes
            if ((x / 4 + y / 6) % 5 == 0)
                for (float& v : c) v += n(r);
            for (int k = 0; k < 3; ++k)
                img[(size_t(y) * w + x) * 3 + k] = uint16_t(std::clamp(c[k], 0.0f, 65535.0f));
        }
    return img;
}

}  // namespace

TEST(OpenClToneTwins, ProgramHoldsChromaticAberrationAndLeavesTheOthersOut) {
    REQUIRE_DEVICE();
    EXPECT_TRUE(dev->HasKernel(MP_CALCMODE_OPENCL_CPU, "MP_calcPixelChromaticAberration"));
    EXPECT_FALSE(dev->HasKernel(MP_CALCMODE_OPENCL_CPU, "MP_calcPixelLocalWhitebalance"));
    EXPECT_FALSE(dev->HasKernel(MP_CALCMODE_OPENCL_CPU, "MP_calcPixelEnhance"));
    ASSERT_NE(FullProgram(dev), nullptr);
}

// Through the dispatcher on the whole picture, normal and panorama mode, plain and blending
// worker; a 5-pixel-wide picture whose window rows are wider than the picture wraps its columns
// several times in panorama mode.
TEST(OpenClToneTwins, ChromaticAberrationMatchesTheCpuRoutine) {
    REQUIRE_DEVICE();
    ModeScope scope;
    // Whatever earlier tests of this program left: the device may take the whole picture.
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1e9);
    WorstDifference worst{"tone", "MP_calcPixelChromaticAberration"};
    struct Case {
        float radius, strength, mode, opacity;
        int pano, w, h;
    } cases[] = {
        {0.4f, 0.25f, 0, 100, 0, 41, 29}, {0.4f, 1.0f, 0, 100, 1, 41, 29}, {0.05f, 0.5f, 0, 100, 0, 41, 29},
        {0.9f, 0.6f, 0, 60, 0, 41, 29},   {0.6f, 0.5f, 13, 100, 1, 41, 29}, {0.7f, 0.4f, 3, 80, 0, 41, 29},
        {0.9f, 0.8f, 0, 100, 1, 5, 17},   {0.9f, 0.8f, 10, 100, 1, 5, 17},
    };
    for (const Case& c : cases) {
        const Image fringes = Fringes(c.w, c.h, 5), noise = RandomImage(c.w, c.h, 6);
        for (const Image* src : {&fringes, &noise}) {
            SCOPED_TRACE(testing::Message() << "radius " << c.radius << " strength " << c.strength << " mode "
                                            << c.mode << " opacity " << c.opacity << " pano " << c.pano << " "
                                            << c.w << "x" << c.h << (src == &noise ? " noise" : " fringes"));
            MP_UI_SetPanoramaMode(c.pano);
            auto rec = Record();
            rec->p[0][0] = c.radius;
            rec->p[1][0] = c.strength;
            rec->p[2][0] = c.mode;
            rec->p[2][1] = c.opacity;
            std::string log;
            const Image gpu = DeviceResult(dev, "MP_calcPixelChromaticAberration", c.w, c.h, *src, *rec, &log);
            EXPECT_NE(log.find("MP_calcPixelChromaticAberration/OCL_CPU/komplett"), std::string::npos) << log;
            const Image cpu = RunCpu("MP_calcPixelChromaticAberration", c.w, c.h, *src, *rec);
            const int d = MaxDiff(gpu, cpu);
            worst.value = std::max(worst.value, d);
            EXPECT_LE(d, 1);
            EXPECT_GT(MaxDiff(cpu, *src), 1000);  // the fringes are pulled toward grey
        }
    }
}

// A picture of 1100 rows through the dispatcher's stripe path (three stripes) equals the CPU
// routine on the whole picture, in normal and panorama mode.
TEST(OpenClToneTwins, ChromaticAberrationStripedRunMatchesTheCpuRoutine) {
    REQUIRE_DEVICE();
    ModeScope scope;
    WorstDifference worst{"tone", "MP_calcPixelChromaticAberration, striped"};
    const int w = 12, h = 1100;
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 100000.0);
    const Image src = Fringes(w, h, 8);
    for (int pano : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "pano " << pano);
        MP_UI_SetPanoramaMode(pano);
        auto rec = Record();
        rec->p[0][0] = 0.4f;  // o = 6, the run's reach 6
        rec->p[1][0] = 0.5f;
        rec->p[2][1] = 100.0f;
        std::string log;
        const Image gpu = DeviceResult(dev, "MP_calcPixelChromaticAberration", w, h, src, *rec, &log);
        EXPECT_NE(log.find("MP_calcPixelChromaticAberration/OCL_CPU/zerlegt(6,500),Err:0"), std::string::npos) << log;
        const int d = MaxDiff(gpu, RunCpu("MP_calcPixelChromaticAberration", w, h, src, *rec));
        worst.value = std::max(worst.value, d);
        EXPECT_LE(d, 1);
    }
}

// The left-out kernels: each case on the whole picture and stripe by stripe. Radii 0.05 and 0.25
// give windows of step 2 and 6 (sparse rows and columns, the centre column skipped where the
// odd half widths miss the grid); 0.01 a dense 5 x 5 window.
TEST(OpenClToneTwins, LocalWhitebalanceMatchesTheCpuRoutine) {
    REQUIRE_DEVICE();
    ModeScope scope;
    TwinProgram* prog = FullProgram(dev);
    ASSERT_NE(prog, nullptr);
    WorstDifference worst{"tone", "MP_calcPixelLocalWhitebalance"};
    struct Case {
        float radius, strength, mode, opacity;
        int pano;
    } cases[] = {
        {0.05f, 1.0f, 0, 100, 0}, {0.25f, 0.5f, 0, 100, 1}, {0.1f, 1.0f, 0, 60, 0},
        {0.01f, 1.0f, 9, 100, 1}, {0.25f, 0.8f, 3, 100, 0},
    };
    const int w = 37, h = 27, sw = 11, sh = 1030;
    const Image whole = Fringes(w, h, 13), noise = RandomImage(w, h, 14), tall = Fringes(sw, sh, 15);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " strength " << c.strength << " mode " << c.mode
                                        << " opacity " << c.opacity << " pano " << c.pano);
        MP_UI_SetPanoramaMode(c.pano);
        auto rec = Record();
        rec->p[0][0] = c.radius;
        rec->p[1][0] = c.strength;
        rec->p[2][0] = c.mode;
        rec->p[2][1] = c.opacity;
        const char* name = "MP_calcPixelLocalWhitebalance";
        for (const Image* src : {&whole, &noise}) {
            const Image cpu = RunCpu(name, w, h, *src, *rec);
            const int d = MaxDiff(RunFull(prog, name, w, h, *src, *rec, false), cpu);
            worst.value = std::max(worst.value, d);
            EXPECT_LE(d, 2);
            EXPECT_GT(MaxDiff(cpu, *src), 1000);
        }
        const int d = MaxDiff(RunFull(prog, name, sw, sh, tall, *rec, true), RunCpu(name, sw, sh, tall, *rec));
        worst.value = std::max(worst.value, d);
        EXPECT_LE(d, 2) << "striped";
    }
}

TEST(OpenClToneTwins, EnhanceMatchesTheCpuRoutine) {
    REQUIRE_DEVICE();
    ModeScope scope;
    TwinProgram* prog = FullProgram(dev);
    ASSERT_NE(prog, nullptr);
    WorstDifference worst{"tone", "MP_calcPixelEnhance"};
    struct Case {
        float radius, detail, micro;
        const float* curve;
        float mode, opacity;
        int pano;
    } cases[] = {
        {0.05f, 0.8f, 0.5f, kFlat, 0, 100, 0},     {0.25f, 1.0f, 0.0f, kIdentity, 0, 100, 1},
        {0.1f, 0.6f, 1.0f, kDip, 0, 100, 0},       {0.1f, 0.6f, 1.0f, kFlat, 0, 70, 0},
        {0.01f, 1.0f, 0.5f, kIdentity, 13, 100, 1}, {0.25f, 0.7f, 0.3f, kDip, 4, 90, 0},
    };
    const int w = 37, h = 27, sw = 11, sh = 1030;
    const Image whole = Fringes(w, h, 23), noise = RandomImage(w, h, 24), tall = Fringes(sw, sh, 25);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " detail " << c.detail << " micro " << c.micro
                                        << " mode " << c.mode << " opacity " << c.opacity << " pano " << c.pano);
        MP_UI_SetPanoramaMode(c.pano);
        auto rec = Record();
        rec->p[0][0] = c.radius;
        rec->p[1][0] = c.detail;
        rec->p[2][0] = c.micro;
        Curve(*rec, 3, *reinterpret_cast<const float(*)[6]>(c.curve));
        rec->p[4][0] = c.mode;
        rec->p[4][1] = c.opacity;
        const char* name = "MP_calcPixelEnhance";
        for (const Image* src : {&whole, &noise}) {
            const Image cpu = RunCpu(name, w, h, *src, *rec);
            const int d = MaxDiff(RunFull(prog, name, w, h, *src, *rec, false), cpu);
            worst.value = std::max(worst.value, d);
            EXPECT_LE(d, 1);
            EXPECT_GT(MaxDiff(cpu, *src), 1000);
        }
        const int d = MaxDiff(RunFull(prog, name, sw, sh, tall, *rec, true), RunCpu(name, sw, sh, tall, *rec));
        worst.value = std::max(worst.value, d);
        EXPECT_LE(d, 1) << "striped";
    }
}
