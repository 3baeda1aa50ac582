// The OpenCL path on the machine's OpenCL CPU device (PoCL): the parameter record layout, the
// program's kernels, the twins against their CPU routines, stripes, residency across a chain
// that mixes device and CPU operators, injected failures, and kernel.ini with the speed check.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QString>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "engine/core/Dispatcher.h"
#include "engine/core/KernelCatalogue.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/KernelTable.h"
#include "OpenClTestUtil.h"
#include "OpenClTwinRunner.h"
#include "pipeline/chain/KernelRunner.h"

using namespace opencl_test;

namespace {

// The words the layout kernel writes, built from the host record in declaration order.
std::vector<uint32_t> HostWords(const MP_Params& p) {
    std::vector<uint32_t> w;
    auto f = [&](float v) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        w.push_back(u);
    };
    auto i = [&](int32_t v) { w.push_back(uint32_t(v)); };
    i(int32_t(sizeof(MP_Params)));
    i(p.loopstep);
    for (float v : {p.lumr, p.lumg, p.lumb, p.lummin, p.lummax, p.previewscalingfactor,
                    p.kernel_exponent, p.anim_count, p.gpu_loopstep_mulitplier,
                    p.cpu_loopstep_mulitplier, p.unit_kernel_multiplier, p.tmedgeprotectexp,
                    p.tmedgeprotectmul})
        f(v);
    i(p.panoramamode);
    i(p.geometry_needed);
    for (int32_t v : p.geometry_addidx) i(v);
    i(p.geometry_addam);
    for (int32_t v : p.geometry_subidx) i(v);
    i(p.geometry_subam);
    i(p.width);
    i(p.height);
    i(p.y_offset);
    for (const float* a : {p.a, p.b, p.c, p.d, p.xp})
        for (int k = 0; k < 7; ++k) f(a[k]);
    for (const auto& row : p.p)
        for (float v : row) f(v);
    for (int16_t v : p.lx) i(v);
    i(p.lx_max);
    i(p.depthmapwidth);
    i(p.depthmapheight);
    i(int32_t(p.depthmap));
    return w;
}

// A median record: strength t, a curve, layer mode and opacity in percent.
std::unique_ptr<MP_Params> MedianRecord(float t, const float (&curve)[6], float mode, float opacity) {
    auto p = Record();
    p->p[0][0] = t;
    Curve(*p, 1, curve);
    p->p[2][0] = mode;
    p->p[2][1] = opacity;
    return p;
}

const float kFlat[6] = {1, 1, 1, 1, 1, 1};
const float kIdentity[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

}  // namespace

TEST(OpenClDevice, ParameterRecordLayoutAgreesOnEveryField) {
    REQUIRE_DEVICE();
    auto p = Record();
    // A distinct sentinel in every field: floats k + 0.25, integers 1000 + k, lx signed.
    uint8_t* bytes = reinterpret_cast<uint8_t*>(p.get());
    for (size_t k = 0; k < sizeof(MP_Params) / 4; ++k) {
        const float v = float(k) + 0.25f;
        std::memcpy(bytes + 4 * k, &v, 4);
    }
    p->loopstep = 1001;
    p->panoramamode = 1002;
    p->geometry_needed = 1003;
    for (int k = 0; k < 32; ++k) p->geometry_addidx[k] = 2000 + k, p->geometry_subidx[k] = 3000 + k;
    p->geometry_addam = 1004;
    p->geometry_subam = 1005;
    p->width = 1006;
    p->height = 1007;
    p->y_offset = -1008;
    for (int k = 0; k <= 1000; ++k) p->lx[k] = int16_t(k * 31 - 15000);
    p->lx_max = -77;
    p->depthmapwidth = 1009;
    p->depthmapheight = 1010;
    p->depthmap = 0xDEADBEEFu;
    std::vector<uint32_t> device;
    ASSERT_TRUE(dev->ReadBackParamsLayout(MP_CALCMODE_OPENCL_CPU, *p, device));
    const std::vector<uint32_t> host = HostWords(*p);
    ASSERT_EQ(host.size(), 3942u);
    EXPECT_EQ(device[0], 13760u);
    for (size_t k = 0; k < host.size(); ++k) ASSERT_EQ(device[k], host[k]) << "word " << k;
}

// The one list of device twins: the program holds exactly these 27 kernels. Every other
// operator of the kernel table (the left-out twins of colour intensity, focus, add reflector,
// directional blur and sharpen among them) has no kernel in the program and runs on the CPU.
const char* const kProgramKernels[] = {
    "MP_calcPixelColorSpaceConversion", "MP_calcPixelDeNoiseMedian",  "MP_calcPixelDeNoiseHD",
    "MP_calcPixelDeNoiseUHD",           "MP_calcPixelDeNoiseU2HD",    "MP_calcPixelDeNoiseLumHD",
    "MP_calcPixelDeNoiseLumIterHD",     "MP_calcPixelDeNoiseLumUHD",  "MP_calcPixelDeNoiseLumU2HD",
    "MP_calcPixelSyntheticExposePicture", "MP_calcPixelReExposePicture", "MP_calcPixelbwpoint",
    "MP_calcPixelChromaticAberration",  "MP_calcPixelPencilPaint",    "MP_calcPixelImageSmooth",
    "MP_calcPixelBalanceChroma",        "MP_calcPixelColorClouds",    "MP_calcPixelDeNoiseBanding",
    "MP_calcPixelDeNoiseColor",         "MP_calcPixelDeNoiseFlatten", "MP_calcPixelColorSmooth",
    "MP_calcPixelHDSharpen",            "MP_calcPixelHDLumSharpen",   "MP_calcPixelUHDLumSharpen",
    "MP_calcPixelU2HDLumSharpen",       "MP_calcPixelWarp",           "MP_calcPixelZyraverage"};

TEST(OpenClDevice, ProgramHoldsTheTwinsAndLeavesTheOthersOut) {
    REQUIRE_DEVICE();
    std::set<std::string> twins(std::begin(kProgramKernels), std::end(kProgramKernels));
    ASSERT_EQ(twins.size(), 27u);
    int found = 0;
    for (const MP_KernelEntry& k : MP_GetKernelTable()) {
        const bool twin = twins.count(k.name) > 0;
        found += twin;
        EXPECT_EQ(dev->HasKernel(MP_CALCMODE_OPENCL_CPU, k.name), twin) << k.name;
    }
    EXPECT_EQ(found, 27);  // every twin is an operator of the table
    for (const char* n : {"MP_calcPixelColorIntensity", "MP_calcPixelFocus", "MP_calcPixelAddReflector",
                          "MP_calcPixelDirBlur", "MP_calcPixelDirSharpen", "MP_calcPixelDeNoise"})
        EXPECT_FALSE(dev->HasKernel(MP_CALCMODE_OPENCL_CPU, n)) << n;
    EXPECT_FALSE(dev->deviceVersion().empty());
}

// Median twin against the CPU routine. Tolerances: with the flat curve (k = 1 on both paths)
// the paths differ only in the conversion (raw units on the CPU's plain worker, x 1/65535 and
// x 65535 truncated on the device): at most 1. With the identity curve the CPU reads its table
// at the truncated luminance, the device evaluates the spline at the exact luminance: k differs
// by less than 1/65535, which moves a value by less than one unit more: at most 2. The blend
// paths normalise on both sides; the product x 65535 is float on the device and double on the
// CPU: at most 2.
TEST(OpenClDevice, MedianTwinMatchesTheCpuRoutine) {
    REQUIRE_DEVICE();
    ModeScope scope;
    struct Case {
        float t;
        const float* curve;
        float mode, opacity;
        int pano, tolerance;
    } cases[] = {
        {1.0f, kFlat, 0, 100, 0, 1},    {0.5f, kFlat, 0, 100, 0, 1},
        {0.7f, kIdentity, 0, 100, 0, 2}, {1.0f, kFlat, 0, 100, 1, 1},
        {1.0f, kFlat, 0, 60, 0, 2},      {0.8f, kFlat, 1, 100, 0, 2},
        {0.8f, kIdentity, 3, 75, 1, 2},  {1.0f, kFlat, 13, 100, 0, 2},
        {1.0f, kFlat, 30, 100, 0, 2},
    };
    const int w = 37, h = 23;
    const Image src = RandomImage(w, h, 11);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t << " mode " << c.mode << " opacity " << c.opacity
                                        << " pano " << c.pano);
        MP_UI_SetPanoramaMode(c.pano);
        const float(&curve)[6] = *reinterpret_cast<const float(*)[6]>(c.curve);
        auto rec = MedianRecord(c.t, curve, c.mode, c.opacity);
        std::string log;
        const Image gpu = DeviceResult(dev, "MP_calcPixelDeNoiseMedian", w, h, src, *rec, &log);
        EXPECT_NE(log.find("MP_calcPixelDeNoiseMedian/OCL_CPU/komplett"), std::string::npos) << log;
        const Image cpu = CpuResult("MP_calcPixelDeNoiseMedian", w, h, src, *rec);
        EXPECT_LE(MaxDiff(gpu, cpu), c.tolerance);
    }
}

TEST(OpenClDevice, MedianTwinRemovesASpeckAndKeepsOnePixelPictures) {
    REQUIRE_DEVICE();
    ModeScope scope;
    // A bright speck on a flat background takes the background value (within the conversion).
    Image flat(5 * 5 * 3, 20000);
    flat[(2 * 5 + 2) * 3 + 1] = 60000;
    auto rec = MedianRecord(1.0f, kFlat, 0, 100);
    Image out = DeviceResult(dev, "MP_calcPixelDeNoiseMedian", 5, 5, flat, *rec);
    for (uint16_t v : out) EXPECT_NEAR(v, 20000, 1);
    // A 1 x 1 picture is nine copies of itself; a one-row line takes the middle of x1 < x2 < x3.
    Image one = {1000, 2000, 3000};
    EXPECT_LE(MaxDiff(DeviceResult(dev, "MP_calcPixelDeNoiseMedian", 1, 1, one, *rec), one), 1);
    Image line = {100, 100, 100, 900, 900, 900, 500, 500, 500};
    Image med = DeviceResult(dev, "MP_calcPixelDeNoiseMedian", 3, 1, line, *rec);
    EXPECT_NEAR(med[3], 500, 1);
}

// Banding twin against the CPU routine. The twin computes the CPU's formulas per sample where
// the CPU reads tables (distance weight exp(-trunc(sigma d^2) / 65535), range weight
// 1 / (|dl| / 65535 + 0.01), detail power, curve from the spline coefficients) in single
// precision: the sums agree to a few ulp, which moves an output sample by at most 2 units.
TEST(OpenClDevice, BandingTwinMatchesTheCpuRoutine) {
    REQUIRE_DEVICE();
    ModeScope scope;
    struct Case {
        float radius, strength;
        const float* curve;
        float mode, opacity;
        int pano;
    } cases[] = {
        {0.04f, 0.5f, kFlat, 0, 100, 0},  {0.1f, 0.0f, kIdentity, 0, 100, 0},
        {0.1f, 1.0f, kFlat, 0, 60, 0},    {0.06f, 0.5f, kFlat, 4, 100, 1},
        {0.06f, 0.3f, kIdentity, 0, 100, 1}, {0.0f, 0.5f, kFlat, 0, 100, 0},
    };
    const int w = 40, h = 30;
    ForSceneAndNoise(w, h, 3, 4, [&](const Image& src, bool scene) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "radius " << c.radius << " s " << c.strength << " mode "
                                            << c.mode << " opacity " << c.opacity << " pano " << c.pano);
            MP_UI_SetPanoramaMode(c.pano);
            auto rec = Record();
            rec->p[0][0] = c.radius;
            rec->p[1][0] = c.strength;
            Curve(*rec, 2, *reinterpret_cast<const float(*)[6]>(c.curve));
            rec->p[3][0] = c.mode;
            rec->p[3][1] = c.opacity;
            Image cpu;
            CheckWholeRun(dev, "MP_calcPixelDeNoiseBanding", w, h, src, *rec, 2, &cpu);
            if (scene) {
                EXPECT_NE(cpu, src);
            }
        }
    });
}

TEST(OpenClDevice, StripedRunEqualsTheWholePicture) {
    REQUIRE_DEVICE();
    ModeScope scope;
    // A limit that admits a stripe but not the whole 16 x 1200 picture: three stripes.
    const int w = 16, h = 1200;
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 200000.0);
    const Image src = RandomImage(w, h, 5);
    auto rec = MedianRecord(0.9f, kFlat, 0, 100);
    std::string log;
    const Image striped = DeviceResult(dev, "MP_calcPixelDeNoiseMedian", w, h, src, *rec, &log);
    EXPECT_NE(log.find("MP_calcPixelDeNoiseMedian/OCL_CPU/zerlegt(1,500),Err:0"), std::string::npos) << log;
    EXPECT_LE(MaxDiff(striped, CpuResult("MP_calcPixelDeNoiseMedian", w, h, src, *rec)), 1);

    // A footprint operator over 1100 rows: three stripes. Its catalogue reach is 9
    // (trunc(trunc(0.04 x 500) x 0.5)) but its radius 10 (trunc(0.04 x 500 x 0.5) in single
    // precision): the rows at the stripe seams still see the same samples as in the whole picture.
    const int bw = 12, bh = 1100;
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 100000.0);
    const Image scene = StructuredScene(bw, bh, 9);
    auto band = Record();
    band->p[0][0] = 0.04f;
    band->p[1][0] = 0.5f;
    Curve(*band, 2, kFlat);
    band->p[3][1] = 100.0f;
    const Image bandStriped = DeviceResult(dev, "MP_calcPixelDeNoiseBanding", bw, bh, scene, *band, &log);
    EXPECT_NE(log.find("MP_calcPixelDeNoiseBanding/OCL_CPU/zerlegt(9,500),Err:0"), std::string::npos) << log;
    const Image bandCpu = CpuResult("MP_calcPixelDeNoiseBanding", bw, bh, scene, *band);
    EXPECT_LE(MaxDiff(bandStriped, bandCpu), 2);
}

TEST(OpenClDevice, SettingsTheDeviceCannotReproduceRunOnTheCpu) {
    REQUIRE_DEVICE();
    ModeScope scope;
    const Image src = RandomImage(12, 9, 8);
    // Layer mode 50 (HSV) and a selective geometry: the CPU routine, byte for byte.
    auto hsv = MedianRecord(1.0f, kFlat, 50, 100);
    std::string log;
    EXPECT_EQ(DeviceResult(dev, "MP_calcPixelDeNoiseMedian", 12, 9, src, *hsv, &log),
              CpuResult("MP_calcPixelDeNoiseMedian", 12, 9, src, *hsv));
    EXPECT_NE(log.find("/CPU/"), std::string::npos);
    auto geo = MedianRecord(1.0f, kFlat, 0, 100);
    float* g = geo->p[3];
    g[0] = 1, g[1] = 0.3f, g[2] = 0.3f, g[3] = 0.5f, g[4] = 0.5f, g[5] = 1, g[6] = 0.5f, g[7] = 0.5f;
    EXPECT_EQ(DeviceResult(dev, "MP_calcPixelDeNoiseMedian", 12, 9, src, *geo),
              CpuResult("MP_calcPixelDeNoiseMedian", 12, 9, src, *geo));
    // The force-CPU flag of the speed check keeps the kernel on the CPU.
    MP_UI_SetKernelForceCPU("MP_calcPixelDeNoiseMedian", 1);
    auto plain = MedianRecord(1.0f, kFlat, 0, 100);
    EXPECT_EQ(DeviceResult(dev, "MP_calcPixelDeNoiseMedian", 12, 9, src, *plain),
              CpuResult("MP_calcPixelDeNoiseMedian", 12, 9, src, *plain));
    MP_UI_SetKernelForceCPU("MP_calcPixelDeNoiseMedian", 0);
}

// A failure injected at each OpenCL step of a run gives the CPU routine's result, with the
// error line in the log, and leaves no device state behind.
TEST(OpenClDevice, InjectedFailureAtEachStepGivesTheCpuResult) {
    REQUIRE_DEVICE();
    ModeScope scope;
    const int w = 16, h = 1200;
    const Image src = RandomImage(w, h, 21);
    auto rec = MedianRecord(1.0f, kFlat, 0, 100);
    const Image cpu = CpuResult("MP_calcPixelDeNoiseMedian", w, h, src, *rec);
    // Each step with the number of its earlier successful calls that the failure waits for
    // (a second buffer, the parameter upload, a later pack or stripe).
    struct Step {
        const char* call;
        int skip;
        bool striped;
    } steps[] = {
        {"clCreateBuffer", 0, false},         {"clCreateBuffer", 2, false},
        {"clEnqueueWriteBuffer", 0, false},   {"clEnqueueWriteBuffer", 1, false},
        {"clCreateKernel", 0, false},         {"clSetKernelArg", 0, false},
        {"clEnqueueNDRangeKernel", 0, false}, {"clEnqueueReadBuffer", 0, false},
        {"clFlush", 0, false},                {"clFinish", 0, false},
        {"clCreateBuffer", 1, true},          {"clEnqueueWriteBuffer", 2, true},
        {"clCreateKernel", 0, true},          {"clSetKernelArg", 1, true},
        {"clEnqueueNDRangeKernel", 2, true},  {"clEnqueueReadBuffer", 2, true},
        {"clFlush", 1, true},                 {"clFinish", 3, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.call << " skip " << s.skip << " striped " << s.striped);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, s.striped ? 200000.0 : scope.cpuLimit);
        dev->InjectFailure(s.call, s.skip);
        std::string log;
        const Image out = DeviceResult(dev, "MP_calcPixelDeNoiseMedian", w, h, src, *rec, &log);
        EXPECT_EQ(out, cpu);
        EXPECT_NE(log.find(std::string("ERROR checkErr: ") + s.call), std::string::npos) << log;
        EXPECT_NE(log.find("/CPU/komplett"), std::string::npos) << log;
        EXPECT_FALSE(dev->HasResidentBuffers());
        dev->InjectFailure("");
    }
}

TEST(OpenClDevice, ChainMixingDeviceAndCpuOperatorsEqualsTheCpuChain) {
    REQUIRE_DEVICE();
    ModeScope scope;
    const int w = 31, h = 19;
    const Image src = RandomImage(w, h, 33);
    auto median = MedianRecord(0.8f, kFlat, 0, 100);
    auto minmax = Record();
    minmax->p[0][0] = 0.8f;
    Curve(*minmax, 1, kFlat);
    minmax->p[2][1] = 100.0f;
    ASSERT_EQ(MP_IsKernelCPUOnly("MP_calcPixelDeNoiseMinMax"), 1);

    Image cpu = src;
    for (auto* r : {median.get(), minmax.get(), median.get()}) {
        auto p = std::make_unique<MP_Params>(*r);
        const char* n = r == minmax.get() ? "MP_calcPixelDeNoiseMinMax" : "MP_calcPixelDeNoiseMedian";
        ASSERT_EQ(MP_calcPixelByName(n, w, h, cpu.data(), cpu.data(), 6, 6, p.get(), -1, 0, 0), 0);
    }
    Image mixed = src;
    struct Step {
        const char* name;
        MP_Params* rec;
        bool up, down;
    } steps[] = {{"MP_calcPixelDeNoiseMedian", median.get(), true, false},
                 {"MP_calcPixelDeNoiseMinMax", minmax.get(), false, false},
                 {"MP_calcPixelDeNoiseMedian", median.get(), false, true}};
    COpenClKernelRunner runner;
    for (const Step& s : steps) {
        auto p = std::make_unique<MP_Params>(*s.rec);
        ASSERT_EQ(runner.RunKernel(s.name, w, h, mixed.data(), mixed.data(), 6, 6, p.get(), -1, 0, 0,
                                   s.up, s.down), 0);
    }
    EXPECT_LE(MaxDiff(mixed, cpu), 2);
    EXPECT_NE(mixed, src);
    EXPECT_FALSE(dev->HasPendingDownload());
}

TEST(OpenClDevice, ResidentResultReachesTheHostWhenTheNextStepDoesNothing) {
    REQUIRE_DEVICE();
    ModeScope scope;
    const int w = 20, h = 10;
    const Image src = RandomImage(w, h, 44);
    auto median = MedianRecord(1.0f, kFlat, 0, 100);
    Image buf = src;
    auto p = std::make_unique<MP_Params>(*median);
    ASSERT_EQ(dev->runKernel("MP_calcPixelDeNoiseMedian", w, h, buf.data(), buf.data(), 6, 6, p.get(),
                             -1, 0, 0, true, false), 0);
    EXPECT_EQ(buf, src);  // still on the device
    EXPECT_TRUE(dev->HasPendingDownload());
    // An inactive operator (strength 0, mode 0) returns at once, after reading the result back.
    auto idle = MedianRecord(0.0f, kFlat, 0, 100);
    ASSERT_EQ(dev->runKernel("MP_calcPixelDeNoiseMedian", w, h, buf.data(), buf.data(), 6, 6, idle.get(),
                             -1, 0, 0, false, true), 0);
    EXPECT_FALSE(dev->HasPendingDownload());
    EXPECT_LE(MaxDiff(buf, CpuResult("MP_calcPixelDeNoiseMedian", w, h, src, *median)), 1);

    // A resident picture of another size is not reused: the next picture is uploaded anew.
    Image small = RandomImage(7, 5, 45), bufSmall = small;
    p = std::make_unique<MP_Params>(*median);
    ASSERT_EQ(dev->runKernel("MP_calcPixelDeNoiseMedian", w, h, buf.data(), buf.data(), 6, 6, p.get(),
                             -1, 0, 0, true, false), 0);
    p = std::make_unique<MP_Params>(*median);
    ASSERT_EQ(dev->runKernel("MP_calcPixelDeNoiseMedian", 7, 5, bufSmall.data(), bufSmall.data(), 6, 6,
                             p.get(), -1, 0, 0, false, true), 0);
    EXPECT_LE(MaxDiff(bufSmall, CpuResult("MP_calcPixelDeNoiseMedian", 7, 5, small, *median)), 1);
    EXPECT_FALSE(dev->HasPendingDownload());
    // The next picture of that size starts from its host copy, never from the kept buffers.
    Image other = RandomImage(7, 5, 46), bufOther = other;
    p = std::make_unique<MP_Params>(*median);
    ASSERT_EQ(dev->runKernel("MP_calcPixelDeNoiseMedian", 7, 5, bufOther.data(), bufOther.data(), 6, 6,
                             p.get(), -1, 0, 0, false, true), 0);
    EXPECT_LE(MaxDiff(bufOther, CpuResult("MP_calcPixelDeNoiseMedian", 7, 5, other, *median)), 1);
}

TEST(OpenClDevice, KernelIniCounterAndFlags) {
    REQUIRE_DEVICE();
    ModeScope scope;
    const QString path = QString::fromStdString(OpenCLManager::KernelIniPath());
    QFile::remove(path);
    EXPECT_FALSE(dev->readKernelIni());  // first start: no file, the check runs
    EXPECT_EQ(dev->startCounter(), 0u);
    MP_UI_SetKernelForceCPU("MP_calcPixelDeNoiseMedian", 1);
    dev->writeKernelIni();
    {
        QSettings ini(path, QSettings::IniFormat);
        EXPECT_EQ(ini.allKeys().size(), 15);
        EXPECT_EQ(ini.value("forceCPU_MP_loaded").toInt(), 0);
        EXPECT_EQ(ini.value("forceCPU_MP_calcPixelDeNoiseMedian").toInt(), 1);
        ini.setValue("forceCPU_MP_loaded", 18);
        ini.setValue("forceCPU_MP_calcPixelSharpen", 1);
    }
    MP_UI_SetKernelForceCPU("MP_calcPixelDeNoiseMedian", 0);
    EXPECT_TRUE(dev->readKernelIni());  // 18 -> 19: flags read
    EXPECT_EQ(dev->startCounter(), 19u);
    EXPECT_EQ(MP_UI_GetKernelForceCPU("MP_calcPixelDeNoiseMedian"), 1);
    EXPECT_EQ(MP_UI_GetKernelForceCPU("MP_calcPixelSharpen"), 1);
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("forceCPU_MP_loaded").toInt(), 19);
    EXPECT_FALSE(dev->readKernelIni());  // 19 -> 20: counter reset, the check runs again
    EXPECT_EQ(dev->startCounter(), 0u);
    MP_UI_SetKernelForceCPU("MP_calcPixelDeNoiseMedian", 0);
    MP_UI_SetKernelForceCPU("MP_calcPixelSharpen", 0);
}

TEST(OpenClDevice, SpeedCheckSetsFlagsAndWritesTheFile) {
    REQUIRE_DEVICE();
    ModeScope scope;
    testing::internal::CaptureStdout();
    dev->compareKernelSpeeds();
    const std::string log = testing::internal::GetCapturedStdout();
    std::printf("%s", log.substr(log.find("Checking kernel")).c_str());  // the verdicts of this machine
    EXPECT_NE(log.find("Checking kernel specific execution speeds"), std::string::npos);
    EXPECT_NE(log.find("Time Buffercopy: "), std::string::npos);
    // The median twin is timed and judged; kernels without a twin are named as CPU-only.
    EXPECT_TRUE(log.find("MP_calcPixelDeNoiseMedian --> CPU: ") != std::string::npos ||
                log.find("MP_calcPixelDeNoiseMedian --> GPU: ") != std::string::npos) << log;
    EXPECT_NE(log.find("MP_calcPixelSharpen --> CPU: no OpenCL kernel"), std::string::npos);
    EXPECT_NE(log.find("compareKernelSpeeds: "), std::string::npos);
    EXPECT_FALSE(dev->HasResidentBuffers());  // the check frees what its runs left
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
    // The twin was timed at two sizes; the stored flag is the verdict at the full picture size.
    const SKernelSpeedFigures* f = dev->SpeedFigures("MP_calcPixelDeNoiseMedian");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->pixels[1], 4.0 * f->pixels[0]);
    EXPECT_EQ(MP_UI_GetKernelForceCPU("MP_calcPixelDeNoiseMedian"),
              MP_SpeedFiguresPreferCpu(*f, MP_SPEEDCHECK_FULL_PIXELS) ? 1 : 0);
    EXPECT_NE(log.find("MP_calcPixelDeNoiseMedian at 1400 x 1400: "), std::string::npos);
    dev->ClearSpeedFigures();
    MP_UI_SetKernelForceCPU("MP_calcPixelDeNoiseMedian", 0);
}

// With figures from this start's check the dispatcher picks the path per picture size, whatever
// the stored flag says; the result is the CPU routine's either way.
TEST(OpenClDevice, SpeedFiguresChooseThePathPerSize) {
    REQUIRE_DEVICE();
    ModeScope scope;
    SKernelSpeedFigures f;  // the device wins up to about 100 pixels, the CPU above
    f.pixels[0] = 10.0, f.pixels[1] = 1000.0;
    f.cpuMs[0] = 10.0, f.cpuMs[1] = 10.0;
    f.deviceMs[0] = 1.0, f.deviceMs[1] = 100.0;
    MP_UI_SetKernelForceCPU("MP_calcPixelDeNoiseMedian", 1);  // figures outrank the flag
    dev->SetSpeedFigures("MP_calcPixelDeNoiseMedian", f);
    auto median = MedianRecord(0.8f, kFlat, 0, 100);
    struct Case {
        int w, h;
        bool device;
    } cases[] = {{7, 5, true}, {31, 19, false}};
    for (const Case& c : cases) {
        const Image src = RandomImage(c.w, c.h, 12);
        Image buf = src;
        auto p = std::make_unique<MP_Params>(*median);
        ASSERT_EQ(dev->runKernel("MP_calcPixelDeNoiseMedian", c.w, c.h, buf.data(), buf.data(), 6, 6,
                                 p.get(), -1, 0, 0, true, true), 0);
        EXPECT_EQ(MP_UI_GetCalcMode() != MP_CALCMODE_CPU, c.device) << c.w << " x " << c.h;
        EXPECT_LE(MaxDiff(buf, CpuResult("MP_calcPixelDeNoiseMedian", c.w, c.h, src, *median)), 1);
    }
    dev->ClearSpeedFigures();
    MP_UI_SetKernelForceCPU("MP_calcPixelDeNoiseMedian", 0);
}
