// Slider values are made safe once, in the dispatcher, before any operator sees them.
#include <gtest/gtest.h>

#include "engine/smooth/MaskRunSetup.h"

#include "engine/textures/TextureGenerator.h"

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/TestTextures.h"
#include "common/ThreadCompare.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelActivity.h"
#include "engine/core/KernelCatalogue.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/KernelTable.h"
#include "engine/core/ParamSanitize.h"

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

std::unique_ptr<MP_Params> Record() { return std::make_unique<MP_Params>(); }

// One slot, one raw value, the value the operator must see.
struct Case {
    const char* kernel;
    int row, col;
    float raw;
    float safe;
};

TEST(ParamSanitize, EachRowKindGetsItsRule) {
    // MP_calcPixelSharpen: spline row 1, layer row 2, geometry row 3 (kernel catalogue).
    // MP_calcPixelLightShadow: neutral sliders 1 (row 0) and 0.5 (rows 2, 3).
    // MP_calcPixelGradationLagrange: row 0 is an identity curve when neutral.
    const Case cases[] = {
        // Slider rows: NaN -> neutral position, otherwise clamped to 0..1.
        {"MP_calcPixelLightShadow", 0, 0, kNaN, 1.0f},
        {"MP_calcPixelLightShadow", 2, 0, kNaN, 0.5f},
        {"MP_calcPixelLightShadow", 1, 0, kNaN, 0.0f},
        {"MP_calcPixelLightShadow", 2, 0, kInf, 1.0f},
        {"MP_calcPixelLightShadow", 2, 0, -kInf, 0.0f},
        {"MP_calcPixelLightShadow", 2, 0, -1.0f, 0.0f},
        {"MP_calcPixelLightShadow", 2, 0, 10.0f, 1.0f},
        {"MP_calcPixelLightShadow", 2, 0, 0.3f, 0.3f},
        {"MP_calcPixelSharpen", 0, 0, kNaN, 0.0f},
        {"MP_calcPixelSharpen", 0, 5, kNaN, 0.0f},       // other entries of a slider row
        {"MP_calcPixelSharpen", 0, 5, kInf, 1e6f},
        {"MP_calcPixelSharpen", 0, 5, 42.0f, 42.0f},
        // Spline row: x NaN -> i / 5, y NaN -> 1 (no masking); x -0.01..1.01, y 0..1.
        {"MP_calcPixelSharpen", 1, 4, kNaN, 0.4f},
        {"MP_calcPixelSharpen", 1, 5, kNaN, 1.0f},
        {"MP_calcPixelSharpen", 1, 6, -kInf, -0.01f},
        {"MP_calcPixelSharpen", 1, 7, 5.0f, 1.0f},
        {"MP_calcPixelSharpen", 1, 7, 0.25f, 0.25f},
        {"MP_calcPixelGradationLagrange", 0, 5, kNaN, 0.4f},  // identity curve: y = x2 = 0 + 0.4
        // Layer row: mode NaN -> 0, 0..69; opacity NaN -> 100, 0..100.
        {"MP_calcPixelSharpen", 2, 0, kNaN, 0.0f},
        {"MP_calcPixelSharpen", 2, 0, 1e30f, 69.0f},
        {"MP_calcPixelSharpen", 2, 0, -3.0f, 0.0f},
        {"MP_calcPixelSharpen", 2, 0, 12.7f, 12.7f},
        {"MP_calcPixelSharpen", 2, 1, kNaN, 100.0f},
        {"MP_calcPixelSharpen", 2, 1, -20.0f, 0.0f},
        {"MP_calcPixelSharpen", 2, 1, 250.0f, 100.0f},
        {"MP_calcPixelSharpen", 2, 1, 35.0f, 35.0f},
        // Geometry row, set 2: direction NaN -> 0, width inf -> 16, hardness -1 -> 0, centre NaN -> 0.5.
        {"MP_calcPixelSharpen", 3, 16, kNaN, 0.0f},
        {"MP_calcPixelSharpen", 3, 17, kInf, 16.0f},
        {"MP_calcPixelSharpen", 3, 19, -1.0f, 0.0f},
        {"MP_calcPixelSharpen", 3, 22, kNaN, 0.5f},
        {"MP_calcPixelSharpen", 3, 23, -kInf, -16.0f},
        {"MP_calcPixelSharpen", 3, 23, 0.75f, 0.75f},
        // A kernel without controls keeps finite values; infinities are limited.
        {"MP_calcPixelZyrlinBlurHorVer", 0, 0, 25.0f, 25.0f},
        {"MP_calcPixelZyrlinBlurHorVer", 0, 0, kInf, 1e6f},
        {"MP_calcPixelZyrlinBlurHorVer", 0, 0, kNaN, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kernel) + " p[" + std::to_string(c.row) + "][" + std::to_string(c.col) +
                     "] = " + std::to_string(c.raw));
        auto p = Record();
        if (std::string(c.kernel) == "MP_calcPixelGradationLagrange")
            for (int i = 0; i < 6; ++i) p->p[0][2 * i] = p->p[0][2 * i + 1] = i / 5.0f;
        if (std::string(c.kernel) == "MP_calcPixelLightShadow") p->p[0][0] = 1.0f;
        p->p[c.row][c.col] = c.raw;
        const bool sound = !std::isnan(c.raw) && c.raw == c.safe;
        EXPECT_EQ(MP_CountUnsafeParams(c.kernel, p.get()), sound ? 0 : 1);
        EXPECT_EQ(MP_SanitizeParams(c.kernel, p.get()), sound ? 0 : 1);
        EXPECT_EQ(p->p[c.row][c.col], c.safe);
        EXPECT_EQ(MP_CountUnsafeParams(c.kernel, p.get()), 0);
    }
}

// The neutral positions the sanitiser uses are the positions the activity test calls neutral.
TEST(ParamSanitize, NeutralValuesMakeTheOperatorInactive) {
    const char* kernels[] = {"MP_calcPixelLightShadow", "MP_calcPixelmanualbwpoint", "MP_calcPixelColorBalance",
                             "MP_calcPixelColorPalette", "MP_calcPixelColorSpectrum", "MP_calcPixelHSL",
                             "MP_calcPixelHueShift", "MP_calcPixelHueExpose", "MP_calcPixelColorLightShadow",
                             "MP_calcPixelRadialBlur", "MP_calcPixelBasicTools", "MP_calcPixelColorTemperature",
                             "MP_calcPixelBWcorrection", "MP_calcPixelSoftContrast", "MP_calcPixelSoftDetail",
                             "MP_calcPixelLocalContrast", "MP_calcPixelLocalContour", "MP_calcPixelColorContrast",
                             "MP_calcPixelSharpen", "MP_calcPixelAddGrain", "MP_calcPixelImageSmooth",
                             "MP_calcPixelGradationLagrange", "MP_calcPixelLogGradationLagrange"};
    for (const char* k : kernels) {
        auto p = Record();
        // Every row NaN: after sanitising, the operator counts as neutral.
        for (auto& row : p->p)
            for (float& v : row) v = kNaN;
        MP_SanitizeParams(k, p.get());
        EXPECT_EQ(MP_IsKernelActive(k, p.get()), 0) << k;
    }
    EXPECT_EQ(MP_GetKernelNeutralValue("MP_calcPixelColorTemperature", 0), 0.35385185f);
    EXPECT_EQ(MP_GetKernelNeutralValue("MP_calcPixelLightShadow", 0), 1.0f);
    EXPECT_EQ(MP_GetKernelNeutralValue("MP_calcPixelLightShadow", 4), 0.0f);
    EXPECT_EQ(MP_GetKernelNeutralValue(nullptr, 0), 0.0f);
    EXPECT_EQ(MP_GetKernelNeutralValue("MP_calcPixelNoSuchKernel", 0), 0.0f);
}

// What the probe operator saw.
MP_Params* g_seenRecord = nullptr;
float g_seenSlider = 0.0f;
float g_seenMode = 0.0f;
float g_seenOpacity = 0.0f;

int32_t Probe(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, MP_Params* p) {
    g_seenRecord = p;
    g_seenSlider = p->p[0][0];
    g_seenMode = p->p[2][0];
    g_seenOpacity = p->p[2][1];
    return MP_SUCCESS;
}

TEST(ParamSanitize, DispatcherHandsASoundRecordOnAndASanitisedCopyOtherwise) {
    const char* kernel = "MP_calcPixelSharpen";
    MP_KernelFunc old = MP_SetKernelRoutineForTest(kernel, Probe);
    uint16_t px[3] = {1, 2, 3};
    auto p = Record();
    p->p[0][0] = 0.3f;
    p->p[2][1] = 50.0f;
    ASSERT_EQ(MP_calcPixelByName(kernel, 1, 1, px, px, 6, 6, p.get(), -1, 0, 1), MP_SUCCESS);
    EXPECT_EQ(g_seenRecord, p.get());
    EXPECT_EQ(g_seenSlider, 0.3f);

    p->p[0][0] = kNaN;
    p->p[2][0] = kNaN;
    p->p[2][1] = -5.0f;
    ASSERT_EQ(MP_calcPixelByName(kernel, 1, 1, px, px, 6, 6, p.get(), -1, 0, 1), MP_SUCCESS);
    EXPECT_NE(g_seenRecord, p.get());
    EXPECT_EQ(g_seenSlider, 0.0f);
    EXPECT_EQ(g_seenMode, 0.0f);
    EXPECT_EQ(g_seenOpacity, 0.0f);
    // The caller's record is left as given.
    EXPECT_TRUE(std::isnan(p->p[0][0]));
    EXPECT_EQ(p->p[2][1], -5.0f);
    MP_SetKernelRoutineForTest(kernel, old);
}

std::vector<std::string> BuiltKernels() {
    std::vector<std::string> names;
    for (const MP_KernelEntry& e : MP_GetKernelTable())
        if (e.routine) names.emplace_back(e.name);
    return names;
}

// Runs a kernel by name as a chain would: mask kernels with fresh mask work buffers. The
// program's textures are made only for operators that read them (making all of them takes
// seconds): such an operator reports the empty slot before it writes, and runs again with one
// more group of textures, the smallest first.
int32_t RunKernel(const char* name, int w, int h, const std::vector<uint16_t>& src, MP_Params* record,
                  std::vector<uint16_t>& out) {
    static const std::vector<int32_t> groups = quietra_test::TextureGroupsBySize();
    const std::vector<uint16_t> before = out;
    for (size_t attempt = 0;; ++attempt) {
        const SMaskRunState mask = MP_MaskRunBegin(name, w, h, src.data());
        const int32_t rc = MP_calcPixelByName(name, w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6,
                                              record, -1, 0, 1);
        MP_MaskRunEnd(mask, out.data(), w, h, false);
        if (attempt == groups.size() || (rc != MP_MISSINGTEXTURE && rc != MP_OUTOFMEMORY)) return rc;
        quietra_test::FillSystemTextureGroup(groups[attempt]);
        out = before;
    }
}

// The record a chain hands a kernel with every row 0 (sanitised), its run fields filled.
std::unique_ptr<MP_Params> BaseRecord(const char* name, int w, int h) {
    auto p = Record();
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->loopstep = 1;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = 4.0f;
    p->unit_kernel_multiplier = 0.5f;
    p->width = w;
    p->height = h;
    MP_calcLoopstepMultipliersForRun(name, p.get(), 0.65f);
    MP_calcKernelFootprintForRun(name, p.get());
    // The spline and layer rows as a NaN row is sanitised to (full effect, full opacity), so
    // that the plain record shows what a NaN in those rows shows.
    const int32_t g = MP_GetKernelGeometryIndex(name), sp = MP_GetKernelSplineIndex(name);
    for (int32_t r : {sp, g - 1})
        if (r >= 0 && r < MP_MAX_PARAMETER && r != g)
            for (int j = 0; j < 12; ++j) p->p[r][j] = kNaN;
    MP_SanitizeParams(name, p.get());
    return p;
}

// Starts the engine afresh on `threads` threads (0: as many as the engine has) and returns a
// w x h picture of random samples lo .. lo + span - 1.
std::vector<uint16_t> StartWithPicture(int w, int h, uint32_t seed, uint32_t lo, uint32_t span, int threads = 0) {
    MP_UI_InitEngine("", threads > 0 ? threads : MP_UI_GetThreadCount());
    MP_UI_SetLogOutput(0);
    std::mt19937 rng(seed);
    std::vector<uint16_t> src(size_t(w) * h * 3);
    for (auto& s : src) s = uint16_t(lo + rng() % span);
    return src;
}

// Every built operator, with an unusable value in every entry of one row at a time, returns
// success and exactly the picture of the record with the sanitised values (never a sanitizer
// finding); with NaN, which means "no usable value", the operator's slider sits at its neutral
// position, so the picture stays near its grey input (never black).
class EveryBuiltKernel : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryBuiltKernel, GivesADefinedPictureForUnusableValues) {
    const char* name = GetParam().c_str();
    const int w = 12, h = 9;
    // Two threads: the stripes still meet at a seam, while a 12 x 9 picture does not pay for
    // waking every worker of the machine on each of the runs below (the bytes at any thread
    // count are the next test's check).
    const std::vector<uint16_t> src = StartWithPicture(w, h, 4, 24000, 16000, 2);
    double srcMean = 0;
    for (uint16_t s : src) srcMean += s;
    srcMean /= double(src.size());
    const float bad[] = {kNaN, kInf, -kInf, 1e30f, -1.0f, 10.0f};
    auto run = [&](MP_Params* record, std::vector<uint16_t>& out) { return RunKernel(name, w, h, src, record, out); };
    auto meanOf = [](const std::vector<uint16_t>& v) {
        double m = 0;
        for (uint16_t s : v) m += s;
        return m / double(v.size());
    };
    auto baseRecord = [&] { return BaseRecord(name, w, h); };
    // The destination starts as the picture: some operators work on the destination in place.
    // The picture of the plain record (all rows 0) tells whether the operator shows anything at
    // all with these rows (colour-space matrices of 0 give black by design).
    std::vector<uint16_t> base(src);
    {
        auto p = baseRecord();
        ASSERT_EQ(run(p.get(), base), MP_SUCCESS);
    }
    const bool baseShows = meanOf(base) > 0.05 * srcMean;
    // The sanitised records already run (several bad values give the same record).
    std::vector<std::string> done;
    for (int row = 0; row < MP_MAX_PARAMETER; ++row)
        for (float v : bad) {
            SCOPED_TRACE("row " + std::to_string(row) + " = " + std::to_string(v));
            auto p = baseRecord();
            for (float& x : p->p[row]) x = v;
            auto safe = std::make_unique<MP_Params>(*p);
            MP_SanitizeParams(name, safe.get());
            // A bad value whose sanitised record was already run hands the operator exactly
            // that record again (the dispatcher runs a sanitised copy), so it shows nothing new.
            const std::string key(reinterpret_cast<const char*>(safe.get()), sizeof(MP_Params));
            bool seen = false;
            for (const std::string& d : done) seen = seen || d == key;
            if (seen) continue;

            std::vector<uint16_t> dst(src);
            ASSERT_EQ(run(p.get(), dst), MP_SUCCESS);
            std::vector<uint16_t> out(src);
            ASSERT_EQ(run(safe.get(), out), MP_SUCCESS);
            EXPECT_EQ(dst, out);
            done.push_back(key);
        }
    // NaN in every row: for an operator whose neutral settings are known (the activity rule then
    // calls the sanitised record inactive) that is every control at its neutral position, and the
    // picture stays (near the identity), never black.
    auto allNaN = baseRecord();
    for (auto& row : allNaN->p)
        for (float& x : row) x = kNaN;
    auto neutral = std::make_unique<MP_Params>(*allNaN);
    MP_SanitizeParams(name, neutral.get());
    if (baseShows && MP_IsKernelActive(name, neutral.get()) == 0) {
        auto& p = allNaN;
        std::vector<uint16_t> dst(src);
        ASSERT_EQ(run(p.get(), dst), MP_SUCCESS);
        EXPECT_NEAR(meanOf(dst), srcMean, 0.25 * srcMean);
    }
}

// Every built operator gives the same bytes with 1, 3 and 8 threads, with every slider row at
// 0.1 (active, and radii stay small), on an odd-sized picture, in place and with two buffers
// alike. (The operators' own tables check their typical settings; this is the sweep the thread
// sanitizer runs over all of them.)
TEST_P(EveryBuiltKernel, SameBytesOnOneThreeAndEightThreads) {
    const char* name = GetParam().c_str();
    const int w = 97, h = 61;
    const std::vector<uint16_t> src = StartWithPicture(w, h, 7, 8000, 48000);
    auto p = BaseRecord(name, w, h);
    // The geometry and layer rows stay as the plain record has them (no geometry, full effect at
    // full opacity), so the operators' own stripe workers write the picture.
    const int32_t g = MP_GetKernelGeometryIndex(name);
    for (int row = 0; row < MP_MAX_PARAMETER; ++row)
        if (row != g && row != g - 1)
            for (float& x : p->p[row]) x = 0.1f;
    MP_SanitizeParams(name, p.get());
    // Under the thread sanitizer one run at 8 threads in each mode shows the races; the bytes are
    // compared in the other builds.
#if defined(__SANITIZE_THREAD__)
    const std::initializer_list<int> counts = {8};
#else
    const std::initializer_list<int> counts = {1, 3, 8};
#endif
    for (bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "two buffers");
        quietra_test::ExpectSameBytesAtThreadCounts(
            [&] {
                auto record = std::make_unique<MP_Params>(*p);
                std::vector<uint16_t> out(inPlace ? src : std::vector<uint16_t>(src.size(), 0));
                const std::vector<uint16_t>& in = inPlace ? out : src;
                EXPECT_EQ(RunKernel(name, w, h, in, record.get(), out), MP_SUCCESS);
                return out;
            },
            counts);
    }
}

INSTANTIATE_TEST_SUITE_P(ParamSanitize, EveryBuiltKernel, ::testing::ValuesIn(BuiltKernels()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
