// Tone and look composites: the composite frame (recording stand-ins for the inner operators),
// worked values, in-place runs, thread counts and bad slider values for every kernel here.
#include <functional>
#include <string>

#include "ToneTestUtil.h"
#include "engine/blocks/Geometry.h"
#include "engine/core/KernelTable.h"
#include "engine/core/Progress.h"
#include "engine/tone/ToneComposites.h"

using namespace tone_test;

namespace {

// Every composite and look kernel in this file, run by the three generic loops near the end.
const char* const kKernels[] = {
    "MP_calcPixelGradationLagrange", "MP_calcPixelLogGradationLagrange", "MP_calcPixelAdjustLuminance",
    "MP_calcPixelColorGradation", "MP_calcPixelLogColorGradation", "MP_calcPixelLightShadow",
    "MP_calcPixelColorLightShadow", "MP_calcPixelWeighedBW", "MP_calcPixelHalfWeighedBW",
    "MP_calcPixelDynamicLuminance", "MP_calcPixelDoubleDynamicLuminance", "MP_calcPixelRGBTransform",
    "MP_calcPixelWeighedRGB", "MP_calcPixelBWcorrection", "MP_calcPixelToneCalibrate",
    "MP_calcPixelAutoRGBTransform", "MP_calcPixelHistogramEqualize", "MP_calcPixelPolfilter",
    "MP_calcPixelPastell", "MP_calcPixelReduceFog", "MP_calcPixelFlattenLuminance",
    "MP_calcPixelpercentbwpoint", "MP_calcPixelWhitebalance", "MP_calcPixelExposureValue",
    "MP_calcPixelBalanceShadowLight", "MP_calcPixelBalanceRGBShadowLight"};

// A record with sliders off their neutral values, identity-ish curves and a plain layer row
// everywhere a kernel may look for one.
MP_Params Busy() {
    MP_Params p = Params();
    // Each row gets the curve y = 0.9 x + 0.05 over six x positions (0 gives 0.05, 1 gives 0.95).
    // Indices 0 and 1 are then overwritten with the slider and 100.
    for (int k = 0; k < MP_MAX_PARAMETER; ++k) {
        const float xs[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
        for (int i = 0; i < 6; ++i) {
            p.p[k][2 * i] = xs[i];
            p.p[k][2 * i + 1] = xs[i] * 0.9f + 0.05f;
        }
        // Sliders rise with the row: row 0 is 0.3 and row 5 is exactly 0.5.
        p.p[k][0] = 0.3f + 0.04f * k;
        p.p[k][1] = 100.0f;
    }
    for (int k = 0; k < MP_MAX_PARAMETER; ++k) p.p[k][0] = 0.3f + 0.04f * k;
    return p;
}

// One additive geometry set of radius 6 px around the centre (row k).
void CentreGeometry(MP_Params& p, int k, int w, int h) {
    // The row is zeroed first, so entries past index 7 are 0. Radius 6 px is stored as (6 / w -
    // 0.001) / 0.999, which 0.001 + 0.999 v turns back into 6 / w; for w = 40 that stores about
    // 0.1492.
    std::memset(p.p[k], 0, sizeof p.p[k]);
    float* g = &p.p[k][0];
    g[0] = 1.0f;
    g[1] = (6.0f / w - 0.001f) / 0.999f;
    g[2] = (6.0f / h - 0.001f) / 0.999f;
    g[3] = 1.0f;
    g[4] = 0.5f;
    g[5] = 1.0f;
    g[6] = 0.5f;
    g[7] = 0.5f;
}

// Installs stand-ins for named kernels for the life of the scope.
struct FakeScope {
    // Each install keeps the routine that MP_SetKernelRoutineForTest returns for that name, so the
    // destructor can put it back.
    std::vector<std::pair<const char*, MP_KernelFunc>> saved;
    void Install(const char* name, MP_KernelFunc fn) { saved.push_back({name, MP_SetKernelRoutineForTest(name, fn)}); }
    // Restoring in reverse order means a name installed twice ends with the routine it had before
    // the first install.
    ~FakeScope() {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) MP_SetKernelRoutineForTest(it->first, it->second);
    }
};

// What the recording stand-in saw.
struct Call {
    std::string name;
    // True only when every entry of the geometry row is 0.
    bool emptyGeometry = false;
    // True when the layer row is mode 0 at opacity 100.
    bool neutralLayer = false;
    MP_Params record;
};
// Shared by every test that installs RecordingFake; each of them clears it before the run it
// counts.
std::vector<Call> g_calls;

// LayerRow and GeometryRow are the row indices this fake inspects in the record it is given,
// chosen to match the inner operator it replaces.
template <int LayerRow, int GeometryRow>
int32_t RecordingFake(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t, MP_Params* p) {
    Call c;
    c.record = *p;
    c.neutralLayer = p->p[LayerRow][0] == 0.0f && p->p[LayerRow][1] == 100.0f;
    c.emptyGeometry = true;
    for (float v : p->p[GeometryRow]) c.emptyGeometry = c.emptyGeometry && v == 0.0f;
    g_calls.push_back(c);
    // Like a real driver: prepare its own (empty) geometry row, which replaces the engine's
    // geometry tables, then write white.
    MP_Params local = *p;
    MP_PrepareGeometry(w, h, GeometryRow, &local);
    for (size_t i = 0; i < size_t(w) * h * 3; ++i) dst[i] = 65535;
    (void)src;
    return MP_SUCCESS;
}

// Returns out-of-memory at once without writing dst, to check that the composite passes the code
// on and delivers nothing.
int32_t FailingFake(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, MP_Params*) { return MP_OUTOFMEMORY; }

}  // namespace

TEST(CompositeFrame, InnerOperatorsGetEmptyGeometryAndTheCompositeBlendsWithItsOwnRowLast) {
    g_calls.clear();
    FakeScope fakes;
    fakes.Install("MP_calcPixelGradationLagrange", &RecordingFake<1, 2>);
    fakes.Install("MP_calcPixelWeighedBW", &RecordingFake<1, 2>);
    const int w = 40, h = 30;
    Image src = Uniform(w, h, 1000, 2000, 3000), dst(src.size());
    MP_Params p = Params();
    // Sliders a = 1 and b = 1 for the dynamic luminance.
    p.p[0][0] = 1.0f;
    p.p[1][0] = 1.0f;
    PlainLayer(p, 2);
    CentreGeometry(p, 3, w, h);
    const MP_Params before = p;
    ASSERT_EQ(RunKernel("MP_calcPixelDynamicLuminance", w, h, src, dst, p), MP_SUCCESS);
    // The composite must call exactly two inner operators: the gradation first and the weighed
    // black/white second.
    ASSERT_EQ(g_calls.size(), 2u);
    for (const Call& c : g_calls) {
        EXPECT_TRUE(c.emptyGeometry);
        EXPECT_TRUE(c.neutralLayer);
    }
    // The curve handed to the gradation: a = 1, b = 1 gives (0.2, 0.52), (0.4, 0.69), (0.6, 0.71), (0.8, 0.78).
    const float want[4] = {0.52f, 0.69f, 0.71f, 0.78f};
    // Indices 3, 5, 7 and 9 are the y values of the second to fifth curve points.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(g_calls[0].record.p[0][2 * i + 3], want[i], 1e-5f);
    EXPECT_EQ(g_calls[1].record.p[0][0], 0.0f);  // spread 0 for the black/white step
    // Own geometry prepared after the inner ones: outside the shape the source stays, inside
    // the white result arrives.
    EXPECT_EQ(dst[0], 1000);
    EXPECT_EQ(dst[2], 3000);
    const size_t centre = (size_t(h / 2) * w + w / 2) * 3;
    EXPECT_EQ(dst[centre], 65535);
    EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);  // the caller's record is not changed
}

TEST(CompositeFrame, AnInnerFailureIsReturnedAndNothingIsDelivered) {
    FakeScope fakes;
    fakes.Install("MP_calcPixelGradationLagrange", &FailingFake);
    Image src = RandomImage(10, 10, 2), dst(src.size(), 4321);
    MP_Params p = Params();
    p.p[0][0] = 0.8f;
    PlainLayer(p, 2);
    EXPECT_EQ(RunKernel("MP_calcPixelDynamicLuminance", 10, 10, src, dst, p), MP_OUTOFMEMORY);
    // The destination was filled with 4321 beforehand and must still hold that after the failed
    // run.
    EXPECT_EQ(dst, Image(src.size(), 4321));
    // HistogramEqualize also calls the replaced gradation and must return its out-of-memory code.
    MP_Params e = Params();
    e.p[0][0] = 1.0f;
    PlainLayer(e, 1);
    EXPECT_EQ(RunKernel("MP_calcPixelHistogramEqualize", 10, 10, src, dst, e), MP_OUTOFMEMORY);
}

TEST(AutoRGBTransform, RunsFiveToElevenIterationsAndRestoresProgress) {
    // Each pair is slider and expected call count: 0 gives 5, 0.5 gives 8, 1 gives 11, that is 5
    // plus 6 times the slider.
    for (auto [slider, runs] : {std::pair{0.0f, 5u}, std::pair{1.0f, 11u}, std::pair{0.5f, 8u}}) {
        g_calls.clear();
        FakeScope fakes;
        fakes.Install("MP_calcPixelRGBTransform", &RecordingFake<9, 10>);
        Image src = RandomImage(12, 8, 1), dst(src.size());
        MP_Params p = Params();
        p.p[0][0] = 0.15f;
        p.p[1][0] = slider;
        PlainLayer(p, 2);
        // Called by name with progress offset 0.25 and scale 0.5, so the checks below can see that
        // the composite left the channel at these values after its inner runs.
        ASSERT_EQ(MP_calcPixelByName("MP_calcPixelAutoRGBTransform", 12, 8, src.data(), dst.data(), 6, 6, &p, -1,
                                     0.25f, 0.5f),
                  MP_SUCCESS);
        EXPECT_EQ(g_calls.size(), runs);
        const MP_ProgressChannel ch = MP_GetProgressChannel();
        EXPECT_FLOAT_EQ(ch.offset, 0.25f);
        EXPECT_FLOAT_EQ(ch.scale, 0.5f);
        // A white result lies above the target: every gamma goes down by the halving steps.
        EXPECT_FLOAT_EQ(g_calls[0].record.p[1][0], 0.5f);
        EXPECT_FLOAT_EQ(g_calls[1].record.p[1][0], 0.25f);
        EXPECT_FLOAT_EQ(g_calls[2].record.p[4][0], 0.125f);
    }
}

TEST(BWcorrection, OnlyWhiteBuildsTheMedianAnchoredCurve) {
    g_calls.clear();
    FakeScope fakes;
    fakes.Install("MP_calcPixelGradationLagrange", &RecordingFake<1, 2>);
    fakes.Install("MP_calcPixelColorGradation", &RecordingFake<3, 4>);
    // 3 x 3 mid-grey, so every pixel falls in the same histogram bin.
    Image src = Uniform(3, 3, 32768, 32768, 32768), dst(src.size());  // median bin 8192: mid = 0
    MP_Params p = Params();
    for (int k = 0; k < 8; ++k) p.p[k][0] = 0.5f;
    p.p[0][0] = 1.0f;
    PlainLayer(p, 8);
    ASSERT_EQ(RunKernel("MP_calcPixelBWcorrection", 3, 3, src, dst, p), MP_SUCCESS);
    // Only the white slider is off neutral, so only the gradation runs and the colour gradation is
    // never called.
    ASSERT_EQ(g_calls.size(), 1u);
    // Six points (x, y) from (0, 0) to (1, 1); the inner points lie above the diagonal, for
    // example (0.5, 0.555).
    const float want[12] = {0, 0, 0.2f, 0.222f, 0.5f, 0.555f, 0.65f, 0.76f, 0.8f, 0.965f, 1, 1};
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(g_calls[0].record.p[0][i], want[i], 1e-4f) << i;
}

TEST(BWcorrection, NeutralSlidersDeliverTheSource) {
    Image src = RandomImage(9, 7, 8), dst(src.size());
    MP_Params p = Params();
    for (int k = 0; k < 8; ++k) p.p[k][0] = 0.5f;
    PlainLayer(p, 8);
    ASSERT_EQ(RunKernel("MP_calcPixelBWcorrection", 9, 7, src, dst, p), MP_SUCCESS);
    // Neutral sliders must give the source byte for byte, not just within rounding.
    EXPECT_EQ(dst, src);
}

TEST(ToneCalibrate, PickedRedMovesItsInnerPointsFifteenPercentToTheTop) {
    g_calls.clear();
    FakeScope fakes;
    fakes.Install("MP_calcPixelGradationLagrange", &RecordingFake<1, 2>);
    fakes.Install("MP_calcPixelColorGradation", &RecordingFake<3, 4>);
    Image src = RandomImage(2, 2, 3), dst(src.size());  // below 3 x 3: no drawing
    MP_Params p = Params();
    for (int k = 0; k < 5; ++k) p.p[k][0] = 0.5f;
    p.p[0][0] = 1.0f;
    // Row 5 turns on the curve display and row 6 holds the picked colour (0.3, 0.5, 0.5).
    p.p[5][0] = 1.0f;
    p.p[6][2] = 0.3f;
    p.p[6][3] = 0.5f;
    p.p[6][4] = 0.5f;
    PlainLayer(p, 7);
    ASSERT_EQ(RunKernel("MP_calcPixelToneCalibrate", 2, 2, src, dst, p), MP_SUCCESS);
    ASSERT_EQ(g_calls.size(), 2u);
    const float* red = g_calls[0].record.p[0];
    // e = 0.3: x = 0.27 and 0.27 + 0.15 x 0.73 = 0.3795.
    EXPECT_NEAR(red[5], 0.27f + 0.15f * 0.73f, 1e-5f);  // x = 0.9 e, E_inner = 0.15
    // e = 0.3: x = 0.3 + 0.1 x 0.7 = 0.37, moved to 0.37 + 0.15 x 0.63 = 0.4645.
    EXPECT_NEAR(red[7], 0.37f + 0.15f * 0.63f, 1e-5f);  // x = e + 0.1 (1 - e)
    EXPECT_NEAR(g_calls[0].record.p[1][3], g_calls[0].record.p[1][2], 1e-6f);  // green on the identity
}

TEST(HistogramEqualize, NoCountedSampleLeavesTheImageAndStrengthZeroIsIdentity) {
    Image black = Uniform(6, 6, 0, 0, 0), dst(black.size(), 77);
    MP_Params p = Params();
    p.p[0][0] = 1.0f;
    PlainLayer(p, 1);
    // Black only: the destination, filled with 77 beforehand, must equal the black source.
    ASSERT_EQ(RunKernel("MP_calcPixelHistogramEqualize", 6, 6, black, dst, p), MP_SUCCESS);
    EXPECT_EQ(dst, black);
    g_calls.clear();
    FakeScope fakes;
    fakes.Install("MP_calcPixelGradationLagrange", &RecordingFake<1, 2>);
    Image src = RandomImage(9, 9, 6), out(src.size());
    p.p[0][0] = 0.0f;
    const MP_Params before = p;
    ASSERT_EQ(RunKernel("MP_calcPixelHistogramEqualize", 9, 9, src, out, p), MP_SUCCESS);
    ASSERT_EQ(g_calls.size(), 1u);
    // Strength 0 must hand the gradation the identity curve: every y equals its x.
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(g_calls[0].record.p[0][2 * i + 1], g_calls[0].record.p[0][2 * i]);
    EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
}

TEST(FlattenLuminance, StrengthZeroReturnsTheSource) {
    Image src = RandomImage(20, 12, 11), dst(src.size());
    MP_Params p = Params();
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.2f;
    p.p[2][0] = 0.3f;
    p.p[3][2] = p.p[3][3] = p.p[3][4] = 0.15f;
    PlainLayer(p, 4);
    ASSERT_EQ(RunKernel("MP_calcPixelFlattenLuminance", 20, 12, src, dst, p), MP_SUCCESS);
    EXPECT_EQ(dst, src);
}

TEST(Pastell, GreyPixelsStayGrey) {
    Image src = {30000, 30000, 30000, 0, 0, 0}, dst(6);
    MP_Params p = Params();
    p.p[0][0] = 0.7f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    PlainLayer(p, 3);
    // One mid-grey and one black pixel.
    ASSERT_EQ(RunKernel("MP_calcPixelPastell", 2, 1, src, dst, p), MP_SUCCESS);
    EXPECT_EQ(dst[0], dst[1]);
    EXPECT_EQ(dst[1], dst[2]);
    EXPECT_GT(dst[0], 30000);  // lighter
}

TEST(ReduceFog, StrengthZeroRestoresProgressAndKeepsNearlyTheSource) {
    Image src = RandomImage(16, 12, 12), dst(src.size());
    MP_Params p = Params();
    PlainLayer(p, 1);
    ASSERT_EQ(MP_calcPixelByName("MP_calcPixelReduceFog", 16, 12, src.data(), dst.data(), 6, 6, &p, -1, 0.1f, 0.6f),
              MP_SUCCESS);
    EXPECT_FLOAT_EQ(MP_GetProgressChannel().scale, 0.6f);
    EXPECT_FLOAT_EQ(MP_GetProgressChannel().offset, 0.1f);
    // Neutral light/shadow still lifts black by its shadow floor; elsewhere close to the source.
    int far = 0;
    // 16 x 12 x 3 = 576 samples, so fewer than 28 may differ from the source by more than 200.
    for (size_t i = 0; i < src.size(); ++i) far += std::abs(int(src[i]) - int(dst[i])) > 200;
    EXPECT_LT(far, int(src.size() / 20));
}

TEST(ToneKernels, InPlaceEqualsSeparateAndThreadCountsGiveIdenticalBytes) {
    const int w = 23, h = 19;
    const Image src = RandomImage(w, h, 21);
    for (const char* name : kKernels) {
        Image ref;
        for (int threads : {1, 3, 8}) {
            ThreadScope ts(threads);
            Image s = src, d(src.size());
            // Busy() builds a fresh record for each run, so the in-place run below cannot see
            // changes the first run made to its record.
            ASSERT_EQ(RunKernel(name, w, h, s, d, Busy()), MP_SUCCESS) << name;
            Image inplace = src;
            ASSERT_EQ(RunKernel(name, w, h, inplace, inplace, Busy()), MP_SUCCESS) << name;
            EXPECT_EQ(inplace, d) << name << " threads " << threads;
            if (ref.empty())
                ref = d;
            else
                EXPECT_EQ(d, ref) << name << " threads " << threads;
        }
    }
}

TEST(ToneKernels, BadSliderValuesInEveryRowRunClean) {
    const float bad[] = {0.0f, 1.0f, 10.0f, -1.0f, NAN};
    const Image src = RandomImage(9, 7, 13);
    for (const char* name : kKernels)
        for (float v : bad) {
            MP_Params p = Params();
            // All twelve entries of every row get the bad value. Unlike the table test in
            // test_common, only success passes here.
            for (int k = 0; k < MP_MAX_PARAMETER; ++k)
                for (int i = 0; i < 12; ++i) p.p[k][i] = v;
            Image s = src, d(src.size());
            const int32_t rc = RunKernel(name, 9, 7, s, d, p);
            EXPECT_TRUE(rc == MP_SUCCESS) << name << " " << v << " rc " << rc;
        }
}

TEST(ToneKernels, TinyImagesAndRefusedSizes) {
    for (const char* name : kKernels) {
        Image s = {100, 200, 300}, d(3);
        // A single pixel must work, and width 0 must be refused.
        EXPECT_EQ(RunKernel(name, 1, 1, s, d, Busy()), MP_SUCCESS) << name;
        EXPECT_EQ(RunKernel(name, 0, 1, s, d, Busy()), MP_NORESOLUTION) << name;
    }
}

TEST(ToneCalibrate, DrawnDotsStayInsideTheImageAndNeverReachTheCorners) {
    const int w = 20, h = 10;
    Image src = Uniform(w, h, 0, 0, 0), dst(src.size());
    MP_Params p = Params();
    for (int k = 0; k < 5; ++k) p.p[k][0] = 0.5f;
    p.p[5][0] = 1.0f;  // display the curves
    p.p[6][2] = p.p[6][3] = p.p[6][4] = 0.5f;
    PlainLayer(p, 7);
    ASSERT_EQ(RunKernel("MP_calcPixelToneCalibrate", w, h, src, dst, p), MP_SUCCESS);
    int drawn = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* d = &dst[(size_t(y) * w + x) * 3];
            // Dot centres lie on 1..w-2 x 1..h-2, so a plus-shaped dot can touch the border
            // but never a corner; black stays black where nothing is drawn.
            const bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
            if (corner) {
                EXPECT_EQ(d[0] + d[1] + d[2], 0) << x << "," << y;
            } else if (d[0] >= 32767) {
                ++drawn;
            }
        }
    EXPECT_GT(drawn, w / 2);
}
