// The exposure kernels (black and white points, re-exposure, synthetic exposure, colour-space
// conversion, the constant fusion weight) on the machine's OpenCL CPU device (PoCL) against
// their CPU routines.
//
// Re-exposure, synthetic exposure and colour-space conversion run through the dispatcher. The
// black/white points and the fusion weight are kept on the CPU by the catalogue; their kernels
// are run straight from the application's program, built here once.
//
// Every case also puts a layer mode and opacity into the rows after the operator's own: none of
// these operators has a layer row, so both paths must ignore them.
//
// Tolerances (stated per test):
// - black/white points, colour-space conversion, fusion weight: 0. The kernels repeat the CPU's
//   single-precision steps without contraction (or its integer arithmetic), the division and the
//   final trunc(v x 65535) are exact on both sides.
// - re-exposure, synthetic exposure: 1. The CPU takes its powers from glibc (powf for the
//   exponents and the synthetic exposure's factor, pow for the re-exposure curve); the device
//   from its own library (the double power rounded to float). These agree to within an ulp, which
//   moves a result across a truncation boundary now and then: one unit at most. A formula slip
//   (an exponent, the luminance index, the lift or offset) moves samples by hundreds of units.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "OpenClTestUtil.h"
#include "OpenClTwinRunner.h"

using namespace opencl_test;
using namespace ocl;

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The application's program (the manager's composed source, unchanged) on the first CPU
// device, built once per test program and kept until the process ends.
TwinProgram* ExposureProgram(OpenCLManager* m) {
    static TwinProgram* built = TwinProgram::Build(m->api(), m->ComposeSource());
    return built;
}

// Every sample value at the low and high ends, the mid-range and random pixels: 40 x 30 pixels,
// the first 2 x 256 samples 0..255 and 65280..65535 in turn, then noise.
Image Samples(uint32_t seed) {
    const int w = 40, h = 30;
    Image img = RandomImage(w, h, seed);
    for (int i = 0; i < 256; ++i) {
        img[size_t(i)] = uint16_t(i);
        img[size_t(256 + i)] = uint16_t(65280 + i);
    }
    img[600] = img[601] = img[602] = 65535;
    img[603] = img[604] = img[605] = 0;
    img[606] = img[607] = img[608] = 32768;
    return img;
}
constexpr int kW = 40, kH = 30;

// A layer mode and opacity in every row from `firstRow` on (the operators have no layer row).
void ForeignLayerRows(MP_Params& p, int firstRow, float mode, float opacity) {
    for (int r = firstRow; r < MP_MAX_PARAMETER; ++r) {
        p.p[r][0] = mode;
        p.p[r][1] = opacity;
    }
}

// Through the dispatcher, which must take the device ("komplett": the whole picture at once).
Image OnDevice(OpenCLManager* dev, const char* name, const Image& src, const MP_Params& rec) {
    std::string log;
    const Image out = DeviceResult(dev, name, kW, kH, src, rec, &log);
    EXPECT_NE(log.find(std::string(name) + "/OCL_CPU/komplett"), std::string::npos) << log;
    return out;
}

}  // namespace

TEST(OpenClExposureTwins, ProgramHoldsTheTwins) {
    REQUIRE_DEVICE();
    for (const char* n : {"MP_calcPixelbwpoint", "MP_calcPixelReExposePicture", "MP_calcPixelSyntheticExposePicture",
                          "MP_calcPixelColorSpaceConversion", "MP_calcPixelZyraverage"})
        EXPECT_TRUE(dev->HasKernel(MP_CALCMODE_OPENCL_CPU, n)) << n;
    ASSERT_NE(ExposureProgram(dev), nullptr);
}

// Black and white points over ranges inside, beyond and reversed, and NaN points (a range that
// is not positive leaves the picture). Tolerance 0.
TEST(OpenClExposureTwins, BwPointMatchesTheCpuRoutine) {
    REQUIRE_DEVICE();
    TwinProgram* prog = ExposureProgram(dev);
    ASSERT_NE(prog, nullptr);
    WorstDifference worst{"exposure", "MP_calcPixelbwpoint"};
    struct Case {
        float black, white;
        bool changes;
    } cases[] = {
        {0.1f, 0.9f, true},  {0.0f, 1.0f, false}, {0.3f, 0.35f, true}, {-1.0f, 10.0f, true},
        {0.6f, 0.4f, false}, {kNaN, 0.8f, false}, {0.2f, kNaN, false}, {0.5f, 0.5f, false},
    };
    const Image src = Samples(31);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "black " << c.black << " white " << c.white);
        auto rec = Record();
        rec->lummin = c.black;
        rec->lummax = c.white;
        ForeignLayerRows(*rec, 0, 3, 50);
        const Image cpu = CpuResult("MP_calcPixelbwpoint", kW, kH, src, *rec);
        Image gpu(src.size(), 0);
        ASSERT_TRUE(prog->Run("MP_calcPixelbwpoint", kW, kH, src.data(), gpu.data(), *rec));
        const int d = MaxDiff(gpu, cpu);
        worst.value = std::max(worst.value, d);
        EXPECT_EQ(d, 0);
        if (c.changes) {
            EXPECT_GT(MaxDiff(cpu, src), 1000);
        } else {
            EXPECT_LE(MaxDiff(cpu, src), 1);  // identity (0..1: at most the float round trip)
        }
    }
}

// Re-exposure: brighter, darker, neutral, and the bad values (NaN, -1, 10, 1.5 where the base
// r = 0 gives an infinite exponent). Tolerance 1 (the powers, see the top of the file).
TEST(OpenClExposureTwins, ReExposeMatchesTheCpuRoutine) {
    REQUIRE_DEVICE();
    ModeScope scope;
    const char* name = "MP_calcPixelReExposePicture";
    DeviceAllowed allowed{name};
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    WorstDifference worst{"exposure", name};
    struct Case {
        float from, to;
    } cases[] = {
        {0.5f, 0.2f}, {0.2f, 0.8f}, {0.5f, 0.5f}, {0.0f, 1.0f}, {1.0f, 0.0f},  {kNaN, 0.5f},
        {0.5f, kNaN}, {-1.0f, 0.5f}, {10.0f, 0.5f}, {0.5f, 10.0f}, {1.5f, 0.3f}, {1.5f, 1.5f},
    };
    const Image src = Samples(32);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " to " << c.to);
        auto rec = Record();
        rec->p[0][0] = c.from;
        rec->p[1][0] = c.to;
        ForeignLayerRows(*rec, 2, 13, 60);
        const Image cpu = CpuResult(name, kW, kH, src, *rec);
        const int d = MaxDiff(OnDevice(dev, name, src, *rec), cpu);
        worst.value = std::max(worst.value, d);
        EXPECT_LE(d, 1);
        if ((c.from == 0.5f && c.to == 0.2f) || (c.from == 0.2f && c.to == 0.8f)) {
            EXPECT_GT(MaxDiff(cpu, src), 1000);
        }
    }
}

// Synthetic exposure: brighter and darker at several strengths, neutral, and the bad values
// (NaN, -1, 10). Tolerance 1 (the power factor, see the top of the file).
TEST(OpenClExposureTwins, SyntheticExposeMatchesTheCpuRoutine) {
    REQUIRE_DEVICE();
    ModeScope scope;
    const char* name = "MP_calcPixelSyntheticExposePicture";
    DeviceAllowed allowed{name};
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    WorstDifference worst{"exposure", name};
    const float cases[] = {0.5f, 0.55f, 0.8f, 1.0f, 0.45f, 0.2f, 0.0f, kNaN, -1.0f, 10.0f};
    const Image src = Samples(33);
    for (float p : cases) {
        for (int weights = 0; weights < 2; ++weights) {
            SCOPED_TRACE(testing::Message() << "p " << p << (weights ? " equal weights" : ""));
            auto rec = Record();
            if (weights) rec->lumr = rec->lumg = rec->lumb = 1.0f / 3.0f;
            rec->p[0][0] = p;
            ForeignLayerRows(*rec, 1, 4, 80);
            const Image cpu = CpuResult(name, kW, kH, src, *rec);
            const int d = MaxDiff(OnDevice(dev, name, src, *rec), cpu);
            worst.value = std::max(worst.value, d);
            EXPECT_LE(d, 1);
            if (p == 0.8f || p == 0.2f) {
                EXPECT_GT(MaxDiff(cpu, src), 1000);
            }
        }
    }
}

// Colour-space conversion: identity (the picture comes back), a real RGB -> XYZ -> RGB pair,
// a channel swap, negative and overflowing products (clamped), coefficients far out of range
// and NaN / infinite ones (0). Tolerance 0: integer arithmetic on both sides.
TEST(OpenClExposureTwins, ColorSpaceConversionMatchesTheCpuRoutine) {
    REQUIRE_DEVICE();
    ModeScope scope;
    const char* name = "MP_calcPixelColorSpaceConversion";
    DeviceAllowed allowed{name};
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    WorstDifference worst{"exposure", name};
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        float a[9], b[9];
        int minChange;  // the CPU result's least largest change of a sample (0: none at all)
    } cases[] = {
        {"identity", {1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 1}, 0},
        // Near the identity: the coefficients in 1/1024 steps move samples by some hundred units.
        {"sRGB to XYZ and back",
         {0.4124f, 0.3576f, 0.1805f, 0.2126f, 0.7152f, 0.0722f, 0.0193f, 0.1192f, 0.9505f},
         {3.2406f, -1.5372f, -0.4986f, -0.9689f, 1.8758f, 0.0415f, 0.0557f, -0.2040f, 1.0570f}, 1},
        {"swap and negative", {0, 0, 1, 0, 1, 0, 1, 0, 0}, {-1, 0.5f, 0, 0, 1, 0, 2, 0, -0.25f}, 1000},
        {"bad values", {kNaN, 1, -1, 10, inf, 0.5f, -inf, 1e9f, -1e9f}, {1, kNaN, 0, 0.5f, 1, -1, 10, 0, 1}, 1000},
    };
    const Image src = Samples(34);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto rec = Record();
        for (int j = 0; j < 9; ++j) rec->p[3][j] = c.a[j], rec->p[4][j] = c.b[j];
        rec->p[0][0] = 0.5f;
        for (int r : {5, 6}) rec->p[r][0] = 3, rec->p[r][1] = 40;  // foreign layer rows
        const Image cpu = CpuResult(name, kW, kH, src, *rec);
        const int d = MaxDiff(OnDevice(dev, name, src, *rec), cpu);
        worst.value = std::max(worst.value, d);
        EXPECT_EQ(d, 0);
        if (c.minChange == 0) {
            EXPECT_EQ(MaxDiff(cpu, src), 0);
        } else {
            EXPECT_GE(MaxDiff(cpu, src), c.minChange);
        }
    }
}

// The constant fusion weight: one 16-bit sample per pixel, trunc(w x 65534 + 1), w limited to
// 0..1 with NaN as 0. Tolerance 0; the values are worked out here as well.
TEST(OpenClExposureTwins, ZyraverageMatchesTheCpuRoutine) {
    REQUIRE_DEVICE();
    TwinProgram* prog = ExposureProgram(dev);
    ASSERT_NE(prog, nullptr);
    WorstDifference worst{"exposure", "MP_calcPixelZyraverage"};
    struct Case {
        float weight;
        int expected;
    } cases[] = {
        {0.5f, 32768}, {0.0f, 1}, {1.0f, 65535}, {0.25f, 16384}, {kNaN, 1}, {-1.0f, 1}, {10.0f, 65535},
    };
    const Image src = Samples(35);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "weight " << c.weight);
        auto rec = Record();
        rec->p[2][0] = c.weight;
        ForeignLayerRows(*rec, 5, 3, 50);
        Image cpu(size_t(kW) * kH, 0), gpu(size_t(kW) * kH, 0);
        ASSERT_EQ(MP_calcPixelByName("MP_calcPixelZyraverage", kW, kH, const_cast<uint16_t*>(src.data()), cpu.data(),
                                     6, 2, rec.get(), -1, 0, 0),
                  0);
        ASSERT_TRUE(prog->Run("MP_calcPixelZyraverage", kW, kH, src.data(), gpu.data(), *rec, 2));
        const int d = MaxDiff(gpu, cpu);
        worst.value = std::max(worst.value, d);
        EXPECT_EQ(d, 0);
        EXPECT_EQ(gpu.front(), c.expected);
        EXPECT_EQ(gpu.back(), c.expected);
    }
}

// A picture of 1100 rows through the dispatcher's stripe path equals the CPU routine on the
// whole picture (the kernels read only their own pixel, so the stripes' overlap rows play no
// part; a wrong row offset would shift whole stripes). Tolerances as above.
TEST(OpenClExposureTwins, StripedRunsMatchTheCpuRoutines) {
    REQUIRE_DEVICE();
    ModeScope scope;
    const char* names[] = {"MP_calcPixelReExposePicture", "MP_calcPixelSyntheticExposePicture",
                           "MP_calcPixelColorSpaceConversion"};
    DeviceAllowed allowed{names[0], names[1], names[2]};
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 100000.0);
    const int w = 12, h = 1100;
    const Image src = RandomImage(w, h, 36);
    auto rec = Record();
    rec->p[0][0] = 0.3f;
    rec->p[1][0] = 0.7f;
    const float a[9] = {0, 0, 1, 0, 1, 0, 1, 0, 0}, b[9] = {1, 0, 0, 0.5f, 0.5f, 0, 0, 0, 2};
    for (int j = 0; j < 9; ++j) rec->p[3][j] = a[j], rec->p[4][j] = b[j];
    for (const char* name : names) {
        SCOPED_TRACE(name);
        WorstDifference worst{"exposure", name};
        std::string log;
        const Image gpu = DeviceResult(dev, name, w, h, src, *rec, &log);
        EXPECT_NE(log.find(std::string(name) + "/OCL_CPU/zerlegt"), std::string::npos) << log;
        const Image cpu = CpuResult(name, w, h, src, *rec);
        worst.value = MaxDiff(gpu, cpu);
        EXPECT_LE(worst.value, 1);
        EXPECT_GT(MaxDiff(cpu, src), 1000);
    }
}
