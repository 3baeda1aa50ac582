// Damaged slider values through the dispatcher on the machine's OpenCL CPU device (PoCL).
//
// A preset or project written by another version, or a broken file, can hand an operator a
// slider of 10, -1, NaN or 1e30, or curve points outside the picture. The CPU routine computes
// with the limited values (a slider clamped to 0..1, NaN at its neutral position, curve points
// x in -0.01..1.01 and y in 0..1). The reference of every case below is therefore the CPU
// routine run on the SOUND record holding those limited values, written out by hand in the
// tables, with the footprint the runner fills for that sound record. The dispatcher, given the
// damaged record, must give that result on the device (within the twin's tolerance) and in the
// CPU mode: its reach, footprint, curve coefficients and device choice have to come from the
// limited values, not the damaged ones (a radius slider of 10 reaches 5000 rows, which would
// give one-column footprint rows; a curve point outside 0..1 would give the device another
// curve than the routine reads).
//
// Tolerances are each twin's own, as its twin test works them out (the device's float
// transcendentals and curve coefficients against the CPU's tables): 1 for most, 2 for banding
// and the median, 4 for colour smoothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "OpenClTestUtil.h"
#include "engine/core/KernelActivity.h"

using namespace opencl_test;

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// A twin with slider-dependent reach or curve, and the layout of its record.
struct Twin {
    const char* name;
    std::vector<int> sliders;   // rows whose entry 0 is a slider
    std::vector<float> values;  // their sound values, one per slider row
    int curveRow;               // row of the six-point curve, -1 for none
    int layerRow;               // layer mode (entry 0) and opacity in percent (entry 1)
    int tolerance;
};

const std::vector<Twin>& Twins() {
    static const std::vector<Twin> twins = {
        // Reach from the radius slider (row 0) and a curve.
        {"MP_calcPixelDeNoiseColor", {0, 1}, {0.6f, 0.7f}, 2, 3, 1},
        {"MP_calcPixelDeNoiseFlatten", {0, 1}, {0.3f, 0.5f}, 2, 3, 1},
        {"MP_calcPixelDeNoiseBanding", {0, 1}, {0.06f, 0.5f}, 2, 3, 2},
        {"MP_calcPixelImageSmooth", {0, 1}, {0.02f, 0.5f}, 2, 3, 1},
        {"MP_calcPixelColorClouds", {0, 1}, {0.02f, 0.5f}, 2, 3, 1},
        // Reach from the radius slider, no curve (colour smoothing's row 2 holds a colour).
        {"MP_calcPixelColorSmooth", {0, 1}, {0.04f, 0.5f}, -1, 3, 4},
        {"MP_calcPixelChromaticAberration", {0, 1}, {0.4f, 0.5f}, -1, 2, 1},
        // Ray length from row 0 (a whole-picture operator), the curve in row 3.
        {"MP_calcPixelWarp", {0, 1}, {0.5f, 0.5f}, 3, 4, 1},
        // A fixed reach; the curve and the sliders reach the device through the record.
        {"MP_calcPixelBalanceChroma", {0, 1}, {0.6f, 0.3f}, 2, 3, 1},
        {"MP_calcPixelPencilPaint", {0, 1}, {0.5f, 0.5f}, 2, 3, 1},
        {"MP_calcPixelDeNoiseMedian", {0}, {0.8f}, 1, 2, 2},
        // Search size and work split from the quality slider (row 1).
        {"MP_calcPixelDeNoiseLumHD", {0, 1}, {0.6f, 0.3f}, 2, 3, 1},
        {"MP_calcPixelDeNoiseHD", {0, 1}, {0.6f, 0.3f}, 2, 3, 1},
        {"MP_calcPixelDeNoiseLumUHD", {0, 1}, {0.6f, 0.2f}, 2, 3, 1},
        {"MP_calcPixelDeNoiseUHD", {0, 1}, {0.6f, 0.2f}, 2, 3, 1},
        {"MP_calcPixelDeNoiseLumU2HD", {0, 1}, {0.6f, 0.1f}, 2, 3, 1},
        {"MP_calcPixelDeNoiseU2HD", {0, 1}, {0.6f, 0.1f}, 2, 3, 1},
        {"MP_calcPixelDeNoiseLumIterHD", {0, 1}, {0.6f, 0.3f}, 3, 4, 1},
        {"MP_calcPixelHDLumSharpen", {0, 1}, {0.6f, 0.2f}, 2, 3, 1},
        {"MP_calcPixelHDSharpen", {0, 1}, {0.6f, 0.2f}, 2, 3, 1},
        {"MP_calcPixelUHDLumSharpen", {0, 1}, {0.6f, 0.2f}, 2, 3, 1},
        {"MP_calcPixelU2HDLumSharpen", {0, 1}, {0.6f, 0.1f}, 2, 3, 1},
    };
    return twins;
}

// A damaged slider value and the value the CPU routine computes with. None of these twins has
// a slider that is neutral away from 0, so NaN counts as 0 for all of them.
struct SliderDamage {
    float bad, limited;
};
const SliderDamage kSliderDamage[] = {
    {10.0f, 1.0f}, {-1.0f, 0.0f}, {kNaN, 0.0f}, {1.0e30f, 1.0f}, {kInf, 1.0f}, {-kInf, 0.0f},
};

// A damaged curve (x values, y values) and the curve the CPU routine computes with: x limited
// to the spline's knot range -0.01..1.01 (a NaN x at its even position i / 5), y to 0..1 (a NaN
// y at 1, full effect). The first curve has inner points outside 0..1, where a knot range of
// 0..1 and of -0.01..1.01 give different curves.
struct CurveDamage {
    float x[6], y[6];
    float limitedX[6], limitedY[6];
};
const CurveDamage kCurveDamage[] = {
    {{0.0f, -0.4f, 0.3f, 0.7f, 1.5f, 1.0f},
     {-1.0f, 0.0f, 0.4f, 0.8f, 1.0f, 3.0f},
     {0.0f, -0.01f, 0.3f, 0.7f, 1.01f, 1.0f},
     {0.0f, 0.0f, 0.4f, 0.8f, 1.0f, 1.0f}},
    {{0.0f, kNaN, 0.4f, kNaN, 0.8f, 1.0f},
     {kNaN, 0.3f, kNaN, 0.6f, 1.0f, kNaN},
     {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f},
     {1.0f, 0.3f, 1.0f, 0.6f, 1.0f, 1.0f}},
    {{-1.0e30f, -kInf, 0.4f, 0.6f, kInf, 1.0e30f},
     {0.9f, 0.1f, 0.8f, 0.2f, 0.7f, 0.3f},
     {-0.01f, -0.01f, 0.4f, 0.6f, 1.01f, 1.01f},
     {0.9f, 0.1f, 0.8f, 0.2f, 0.7f, 0.3f}},
};

// A damaged layer opacity and the opacity the CPU routine blends with.
const SliderDamage kOpacityDamage[] = {{kNaN, 100.0f}, {1.0e30f, 100.0f}, {-1.0f, 0.0f}, {250.0f, 100.0f}};

const float kDip[6] = {1.0f, 0.3f, 0.9f, 0.1f, 0.6f, 1.0f};

// The sound record of a twin: its slider values, a curve with a dip, layer mode 0 at full
// opacity, warp's centre in the middle, colour smoothing's chosen colour.
std::unique_ptr<MP_Params> SoundRecord(const Twin& t) {
    auto p = Record();
    for (size_t i = 0; i < t.sliders.size(); ++i) p->p[t.sliders[i]][0] = t.values[i];
    if (t.curveRow >= 0) Curve(*p, t.curveRow, kDip);
    p->p[t.layerRow][0] = 0.0f;
    p->p[t.layerRow][1] = 100.0f;
    if (std::string(t.name) == "MP_calcPixelWarp") p->p[2][0] = p->p[2][1] = 0.5f;
    if (std::string(t.name) == "MP_calcPixelColorSmooth") p->p[2][2] = 0.2f, p->p[2][3] = 0.4f, p->p[2][4] = 0.6f;
    return p;
}

// One damaged record and its limited twin.
struct Pair {
    std::string what;
    std::unique_ptr<MP_Params> bad, limited;
};

std::vector<Pair> DamagedRecords(const Twin& t) {
    std::vector<Pair> out;
    auto add = [&](std::string what) {
        out.push_back({std::move(what), SoundRecord(t), SoundRecord(t)});
        return &out.back();
    };
    for (int row : t.sliders)
        for (const SliderDamage& d : kSliderDamage) {
            Pair* p = add("slider row " + std::to_string(row) + " = " + std::to_string(d.bad));
            p->bad->p[row][0] = d.bad;
            p->limited->p[row][0] = d.limited;
        }
    if (t.curveRow >= 0)
        for (size_t k = 0; k < std::size(kCurveDamage); ++k) {
            const CurveDamage& c = kCurveDamage[k];
            Pair* p = add("curve " + std::to_string(k));
            for (int i = 0; i < 6; ++i) {
                p->bad->p[t.curveRow][2 * i] = c.x[i];
                p->bad->p[t.curveRow][2 * i + 1] = c.y[i];
                p->limited->p[t.curveRow][2 * i] = c.limitedX[i];
                p->limited->p[t.curveRow][2 * i + 1] = c.limitedY[i];
            }
        }
    for (const SliderDamage& d : kOpacityDamage) {
        Pair* p = add("opacity " + std::to_string(d.bad));
        p->bad->p[t.layerRow][1] = d.bad;
        p->limited->p[t.layerRow][1] = d.limited;
    }
    return out;
}

// The dispatcher's run of `rec` in place with the calculation mode forced to `mode`; `log`
// receives its log line.
Image Dispatch(OpenCLManager* m, int mode, const char* name, int w, int h, const Image& src, const MP_Params& rec,
               std::string& log) {
    MP_UI_SetCalcForceMode(mode);
    Image out = DeviceResult(m, name, w, h, src, rec, &log);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    return out;
}

std::vector<const char*> TwinNames() {
    std::vector<const char*> names;
    for (const Twin& t : Twins()) names.push_back(t.name);
    return names;
}

}  // namespace

// Every twin, every damaged slider, curve and opacity of the tables above: the device and the
// dispatcher's CPU mode give the CPU routine's result for the limited record.
TEST(OpenClDeviceLimits, DamagedValuesGiveTheCpuResultOfTheLimitedRecord) {
    REQUIRE_DEVICE();
    ModeScope scope;
    std::vector<std::pair<std::string, int>> saved;
    for (const char* n : TwinNames()) saved.emplace_back(n, MP_UI_GetKernelForceCPU(n));
    for (const char* n : TwinNames()) MP_UI_SetKernelForceCPU(n, 0);
    if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) <= 0.0)
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, DeviceMemLimit());
    MP_UI_SetPanoramaMode(0);

    const int w = 23, h = 17;
    const Image src = StructuredScene(w, h, 21);
    for (const Twin& t : Twins()) {
        int worst = 0;
        for (const Pair& p : DamagedRecords(t)) {
            SCOPED_TRACE(testing::Message() << t.name << ", " << p.what);
            std::string log;
            if (MP_IsKernelActive(t.name, p.bad.get()) == 0) {
                // Neutral as given (a strength of -1 with layer mode 0): the dispatcher returns at
                // once in either mode and leaves the picture alone.
                for (int mode : {MP_CALCMODE_OPENCL_CPU, MP_CALCMODE_CPU}) {
                    EXPECT_EQ(Dispatch(dev, mode, t.name, w, h, src, *p.bad, log), src);
                    EXPECT_EQ(log, "");
                }
                continue;
            }
            const Image expected = CpuResult(t.name, w, h, src, *p.limited);
            const Image device = Dispatch(dev, MP_CALCMODE_OPENCL_CPU, t.name, w, h, src, *p.bad, log);
            EXPECT_NE(log.find(std::string(t.name) + "/OCL_CPU/komplett"), std::string::npos) << log;
            EXPECT_NE(log.find(",Err:0"), std::string::npos) << log;
            const int diff = MaxDiff(device, expected);
            EXPECT_LE(diff, t.tolerance);
            worst = std::max(worst, diff);
            const Image cpuMode = Dispatch(dev, MP_CALCMODE_CPU, t.name, w, h, src, *p.bad, log);
            EXPECT_NE(log.find(std::string(t.name) + "/CPU/"), std::string::npos) << log;
            EXPECT_EQ(MaxDiff(cpuMode, expected), 0);
        }
        std::printf("[ limits ] %s: largest difference to the CPU routine %d\n", t.name, worst);
    }
    for (const auto& [n, v] : saved) MP_UI_SetKernelForceCPU(n.c_str(), v);
}

// The footprint of the worked example: flatten's reach is trunc(p x 50 x ps) rows, halved by
// the unit multiplier 0.5. A radius slider of 10 would reach 250 rows; limited to 1 it reaches
// 25, whose centre row is 25 wide on each side (odd, so it stays: lx(0) = lx_max = 25). The
// caller's record comes back with that footprint and its sliders as given; the 1100-row
// picture is cut into stripes with that reach (with 250 it would be one whole-picture run) and
// still gives the CPU routine's result.
TEST(OpenClDeviceLimits, DamagedRadiusReachesAsTheLimitedOne) {
    REQUIRE_DEVICE();
    ModeScope scope;
    DeviceAllowed allowed{"MP_calcPixelDeNoiseFlatten"};
    ASSERT_EQ(MP_UI_GetUnitKernelMultiplier(), 0.5f);
    MP_UI_SetPanoramaMode(0);
    const Twin& flatten = Twins()[1];
    ASSERT_STREQ(flatten.name, "MP_calcPixelDeNoiseFlatten");
    auto bad = SoundRecord(flatten), limited = SoundRecord(flatten);
    bad->p[0][0] = 10.0f;
    limited->p[0][0] = 1.0f;

    const int w = 9, h = 11;
    Image out = StructuredScene(w, h, 5);
    MP_Params rec = *bad;
    ASSERT_EQ(dev->runKernel(flatten.name, w, h, out.data(), out.data(), 6, 6, &rec, -1, 0, 0, true, true), 0);
    EXPECT_EQ(rec.p[0][0], 10.0f);
    EXPECT_EQ(rec.lx_max, 25);
    EXPECT_EQ(rec.lx[MP_MAX_KERNEL_HEIGHT], 25);
    EXPECT_EQ(rec.lx[MP_MAX_KERNEL_HEIGHT + 25], 1);
    EXPECT_EQ(rec.lx[MP_MAX_KERNEL_HEIGHT + 26], 0);

    // Stripes: a device limit that admits a stripe but not the whole 12 x 1100 picture.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 100000.0);
    const int sw = 12, sh = 1100;
    const Image scene = StructuredScene(sw, sh, 9);
    std::string log;
    const Image striped = DeviceResult(dev, flatten.name, sw, sh, scene, *bad, &log);
    EXPECT_NE(log.find("MP_calcPixelDeNoiseFlatten/OCL_CPU/zerlegt(25,500),Err:0"), std::string::npos) << log;
    EXPECT_LE(MaxDiff(striped, CpuResult(flatten.name, sw, sh, scene, *limited)), flatten.tolerance);
}

// A record that is neutral only once limited (a NaN strength taken as 0 with layer mode 0):
// the dispatcher does not return at once as for a record that is neutral as given (which would
// leave a separate destination unwritten); the device writes what the CPU routine writes for
// the limited record, within the twin's tolerance, in place and into a separate destination.
TEST(OpenClDeviceLimits, RecordNeutralOnceLimitedWritesWhatTheCpuWrites) {
    REQUIRE_DEVICE();
    ModeScope scope;
    DeviceAllowed allowed{"MP_calcPixelDeNoiseMedian", "MP_calcPixelImageSmooth"};
    MP_UI_SetPanoramaMode(0);
    struct Row {
        const char* name;
        int strengthRow;
    } rows[] = {{"MP_calcPixelDeNoiseMedian", 0}, {"MP_calcPixelImageSmooth", 1}};
    const int w = 19, h = 13;
    const Image src = StructuredScene(w, h, 31);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Twin* twin = nullptr;
        for (const Twin& t : Twins())
            if (std::string(t.name) == r.name) twin = &t;
        ASSERT_NE(twin, nullptr);
        auto bad = SoundRecord(*twin), limited = SoundRecord(*twin);
        bad->p[r.strengthRow][0] = kNaN;
        limited->p[r.strengthRow][0] = 0.0f;
        ASSERT_EQ(MP_IsKernelActive(r.name, bad.get()), 1);
        ASSERT_EQ(MP_IsKernelActive(r.name, limited.get()), 0);

        // Separate destination, filled with a value no result holds.
        Image cpuDst(src.size(), 7), devDst(src.size(), 7);
        Image srcCopy = src;
        MP_Params cpuRec = *limited;
        cpuRec.unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
        MP_calcLoopstepMultipliersForRun(r.name, &cpuRec, MP_UI_GetLoopstepMultiplier());
        MP_calcKernelFootprintForRun(r.name, &cpuRec);
        ASSERT_EQ(MP_calcPixelByName(r.name, w, h, srcCopy.data(), cpuDst.data(), 6, 6, &cpuRec, -1, 0, 0), 0);
        Image devSrc = src;
        MP_Params devRec = *bad;
        const int logOn = MP_UI_GetLogOutput();
        MP_UI_SetLogOutput(1);
        testing::internal::CaptureStdout();
        ASSERT_EQ(dev->runKernel(r.name, w, h, devSrc.data(), devDst.data(), 6, 6, &devRec, -1, 0, 0, true, true), 0);
        const std::string log = testing::internal::GetCapturedStdout();
        MP_UI_SetLogOutput(logOn);
        EXPECT_NE(log.find(std::string(r.name) + "/OCL_CPU/komplett"), std::string::npos) << log;
        EXPECT_EQ(devSrc, src);
        EXPECT_LE(MaxDiff(devDst, cpuDst), twin->tolerance);
        EXPECT_NE(cpuDst, Image(src.size(), 7));

        // In place.
        EXPECT_LE(MaxDiff(DeviceResult(dev, r.name, w, h, src, *bad), CpuResult(r.name, w, h, src, *limited)),
                  twin->tolerance);
    }
}
