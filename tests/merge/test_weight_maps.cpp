// The weight-map set: the floating-point merge, the weighting curves, the sigmoid preview and
// the row kernels (normalise, blend, depth map, false colours, adjustment discs).
#include <FreeImage.h>

#include <algorithm>
#include <cmath>

#include "FusionTestUtil.h"
#include "engine/blocks/Lut.h"

using namespace fusiontest;

namespace {

// A zero-filled set of n exposures of w x h with their own buffers.
struct SetFixture {
    int w, h, n;
    std::vector<Image> images;
    std::vector<std::vector<uint16_t>> weights;
    std::vector<std::vector<int16_t>> adjust;
    Image result;
    std::vector<uint16_t> depth;
    SWeightMapSet set;

    SetFixture(int w_, int h_, int n_) : w(w_), h(h_), n(n_) {
        std::memset(&set, 0, sizeof set);
        set.width = w;
        set.height = h;
        images.assign(size_t(n), Image(size_t(w) * h * 3, 0));
        weights.assign(size_t(n), std::vector<uint16_t>(size_t(w) * h, 1000));
        adjust.assign(size_t(n), std::vector<int16_t>(size_t(w) * h, 0));
        result.assign(size_t(w) * h * 3, 0);
        depth.assign(size_t(w) * h, 0);
        for (int k = 0; k < n; ++k) {
            set.images[k] = images[size_t(k)].data();
            set.weightMaps[k] = weights[size_t(k)].data();
            set.adjustmentMaps[k] = adjust[size_t(k)].data();
        }
        set.result = result.data();
        set.depthMap = depth.data();
    }
    void Pixel(int k, int i, uint16_t r, uint16_t g, uint16_t b) {
        images[size_t(k)][size_t(i) * 3] = r;
        images[size_t(k)][size_t(i) * 3 + 1] = g;
        images[size_t(k)][size_t(i) * 3 + 2] = b;
    }
};

// Engine merge settings for one scope.
struct MergeSettings {
    float step = MP_UI_GetWeightMapStepFactor();
    int curve = MP_UI_GetWeightMapCurve();
    float gamma = MP_UI_GetGamma();
    MergeSettings(float s, int c, float g) {
        MP_UI_SetWeightMapStepFactor(s);
        MP_UI_SetWeightMapCurve(c);
        MP_UI_SetGamma(g);
        MP_CreateWeightAdjustmentTable(0.5f);
    }
    ~MergeSettings() {
        MP_UI_SetWeightMapStepFactor(step);
        MP_UI_SetWeightMapCurve(curve);
        MP_UI_SetGamma(gamma);
    }
};

std::vector<float> Merge(SetFixture& f, int32_t* rc = nullptr) {
    std::vector<float> out(size_t(f.w) * f.h * 3, -1.0f);
    const int32_t r = MP_MergeExposuresToFloat(&f.set, out.data(), f.w * 3, 0, f.h, -1);
    if (rc) *rc = r;
    return out;
}

TEST(WeightMerge, OneExposureMergesInSimpleModeThenNormalisesAndGammaMaps) {
    EnsureEngine();
    MergeSettings s(1.0f, 0, 2.0f);
    SetFixture f(2, 1, 1);
    f.Pixel(0, 0, 13107, 26214, 39321);  // 0.2, 0.4, 0.6: mean 0.4
    f.Pixel(0, 1, 52428, 52428, 52428);  // 0.8: mean 0.8
    int32_t rc = -99;
    const auto out = Merge(f, &rc);
    ASSERT_EQ(rc, MP_SUCCESS);
    // min 0.4, max 0.8: v' = ((v - 0.4) / 0.4)^2, negatives 0, above 1 kept.
    const double want[6] = {0.0, 0.0, std::pow(0.5, 2.0), 1.0, 1.0, 1.0};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(out[size_t(i)], want[i], 1e-4) << i;
}

TEST(WeightMerge, DirectModeWeighsByTheCurve) {
    EnsureEngine();
    MergeSettings s(1.0f, 0, 1.0f);
    SetFixture f(2, 1, 2);
    // Pixel 0: exposure 0 dark grey 0.2, exposure 1 white. Weights equal.
    f.Pixel(0, 0, 13107, 13107, 13107);
    f.Pixel(1, 0, 65535, 65535, 65535);
    f.Pixel(0, 1, 0, 0, 0);  // pixel 1 black in both (merges to 0): the range reference
    f.Pixel(1, 1, 0, 0, 0);
    const auto out = Merge(f);
    // v_k = (w_k / m) x (1 - m_k): exposure 0 gives 1 - 0.2 x 0.99999... (0.33333 x 3 = 0.99999),
    // white gives 1 - 0.99999 = 0.00001.
    const double m0 = 0.33333f * (3 * (13107.0 / 65535.0)), m1 = 0.33333f * 3.0;
    const double v0 = 1.0 - m0, v1 = 1.0 - m1;
    const double c = (v0 * 0.2 + v1 * 1.0) / (v0 + v1);
    // Range 0 .. c: pixel 0 becomes 1, pixel 1 stays 0.
    EXPECT_NEAR(out[0], 1.0, 1e-4);
    EXPECT_NEAR(out[3], 0.0, 1e-6);
    (void)c;
    // Without the range stretch the merged value itself: a set whose pixels share one mean.
    SetFixture g(1, 1, 2);
    g.Pixel(0, 0, 13107, 13107, 13107);
    g.Pixel(1, 0, 65535, 65535, 65535);
    const auto one = Merge(g);
    EXPECT_NEAR(one[0], c, 1e-5);
    EXPECT_TRUE(std::isfinite(one[1]));
}

TEST(WeightMerge, SplineModeStaysWithinTheControlValues) {
    EnsureEngine();
    MergeSettings s(2.0f, 0, 1.0f);
    SetFixture g(1, 1, 3);
    g.Pixel(0, 0, 16384, 16384, 16384);
    g.Pixel(1, 0, 32768, 32768, 32768);
    g.Pixel(2, 0, 49152, 49152, 49152);
    const auto out = Merge(g);  // one pixel: no stretch, the merged value itself
    // A weighted mean of spline samples between the squared first (0.0625) and the root of the
    // last exposure (0.866); it differs from the direct mode's result.
    EXPECT_GT(out[0], 0.0625f);
    EXPECT_LT(out[0], 0.866f);
    MergeSettings d(1.0f, 0, 1.0f);
    const auto direct = Merge(g);
    EXPECT_NE(out[0], direct[0]);
}

// Rulings: weights of the curve modes that sum to 0 and a flat result both stay finite.
TEST(WeightMerge, ZeroCurveWeightsAndAFlatImageGiveFiniteValues) {
    EnsureEngine();
    for (float step : {1.0f, 2.0f}) {
        MergeSettings s(step, 2, 2.2f);
        SetFixture f(3, 2, 2);
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < 6; ++i) f.Pixel(k, i, 65535, 65535, 65535);  // curve 2: 1 - min = 0
        int32_t rc = -99;
        const auto out = Merge(f, &rc);
        ASSERT_EQ(rc, MP_SUCCESS);
        for (float v : out) {
            ASSERT_TRUE(std::isfinite(v)) << step;
            EXPECT_NEAR(v, 1.0f, 1e-4);  // white stays white: no stretch of an empty range
        }
    }
    MergeSettings s(1.0f, 9, 1.0f);  // unknown curve kind: weight 0 everywhere
    SetFixture f(2, 2, 3);
    f.Pixel(1, 0, 100, 200, 300);
    for (float v : Merge(f)) ASSERT_TRUE(std::isfinite(v));
}

TEST(WeightMerge, ResultCodesAndTheFloatBitmap) {
    EnsureEngine();
    MergeSettings s(0.0f, 0, 1.0f);
    SetFixture f(3, 2, 2);
    f.Pixel(0, 0, 65535, 0, 0);
    EXPECT_EQ(MP_UI_CalcExposureWeightMaps(nullptr, 0, 2, -1), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_CalcExposureWeightMaps(&f.set, 0, 2, -1), MP_ZEROPOINTER);  // no bitmap
    FIBITMAP* wrong = FreeImage_AllocateT(FIT_RGBF, 4, 2);
    f.set.floatImage = wrong;
    EXPECT_EQ(MP_UI_CalcExposureWeightMaps(&f.set, 0, 2, -1), MP_NORESOLUTION);
    FreeImage_Unload(wrong);
    FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGBF, 3, 2);
    f.set.floatImage = bmp;
    ASSERT_EQ(MP_UI_CalcExposureWeightMaps(&f.set, 0, 2, -1), MP_SUCCESS);
    // Row 0 is the bottom scan line... of FreeImage's bottom-up order: scan line height - 1.
    const float* top = reinterpret_cast<const float*>(FreeImage_GetScanLine(bmp, 1));
    const auto plain = Merge(f);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(top[i], plain[size_t(i)]);
    FreeImage_Unload(bmp);
    // No exposure present.
    SetFixture none(2, 2, 0);
    std::vector<float> out(12);
    EXPECT_EQ(MP_MergeExposuresToFloat(&none.set, out.data(), 6, 0, 2, -1), MP_ZEROPOINTER);
}

TEST(WeightCurves, TableOfKinds) {
    const float r = 0.2f, g = 0.5f, b = 0.8f;
    const double m = 0.33333 * 1.5, P = 0.08;
    const double want[8] = {1 - m,
                            (1 - P) * (1 - P),
                            0.8,
                            (1 - std::sqrt(0.99 * m + 0.01)) * (1 - m),
                            0.9 * std::sqrt(0.99 * m + 0.01) * (1 - P) + 0.1 * (1 - m),
                            0.9 * m * (1 - P) + 0.1 * (1 - m),
                            std::sqrt(0.99 * m + 0.01) * (1 - P) * (1 - m) * (1 - m),
                            0.0};
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(MP_CalcExposureCurveWeight(k, r, g, b), want[k], 1e-5) << k;
    EXPECT_NEAR(MP_CalcExposureCurveWeight(0, 1, 1, 1), 0.00001, 1e-6);
}

TEST(WeightCurves, SigmoidShapeAndPreview) {
    float w, k, lo, hi;
    MP_CalcSigmoidShape(0.5f, &w, &k, &lo, &hi);
    EXPECT_NEAR(w, 0.1f, 1e-6);
    EXPECT_NEAR(k, 0.871f, 1e-6);
    EXPECT_NEAR(lo, 1.0 / (std::exp(0.5) * 0.871 + 1.0), 1e-6);
    MP_CalcSigmoidShape(0.0f, &w, nullptr, nullptr, nullptr);
    EXPECT_NEAR(w, 0.8f, 1e-6);
    MP_CalcSigmoidShape(1.0f, &w, nullptr, nullptr, nullptr);
    EXPECT_NEAR(w, 0.8f, 1e-6);
    EXPECT_EQ(MP_UI_DrawSigmoidCurve(nullptr, 236, 150, 236, 0.5f), MP_ZEROPOINTER);
    std::vector<uint32_t> img(236 * 150, 0);
    ASSERT_EQ(MP_UI_DrawSigmoidCurve(img.data(), 236, 150, 236, 0.5f), MP_SUCCESS);
    // The curve rises left to right: the last column is filled up to the top, the first not.
    EXPECT_EQ(img[size_t(149) * 236 + 235], 0xFF000000u + uint32_t(235.0f / 236.0f * 255.0f) * 0x010101u);
    EXPECT_NE(img[size_t(5) * 236 + 235] & 0xFFFFFF, 0x808080u);
    for (float bad : {NAN, -1.0f, 10.0f}) EXPECT_EQ(MP_UI_DrawSigmoidCurve(img.data(), 236, 150, 236, bad), MP_SUCCESS);
}

// ---------------------------------------------------------------------------------------------

TEST(WeightKernels, NormalisingSharesOut65536) {
    SetFixture f(2, 1, 3);
    f.weights[0] = {1, 100};
    f.weights[1] = {1, 0};
    f.weights[2] = {2, 0};
    MP_UI_NormalizeWeightMaps(&f.set, 0, 1);
    EXPECT_EQ(f.weights[0][0], 16384);
    EXPECT_EQ(f.weights[1][0], 16384);
    EXPECT_EQ(f.weights[2][0], 32768);
    EXPECT_EQ(f.weights[0][1], 65535);  // all the weight: 65536 saturated
    EXPECT_EQ(f.weights[1][1], 0);
    SetFixture zero(1, 1, 2);
    zero.weights[0] = {0};
    zero.weights[1] = {0};
    MP_UI_NormalizeWeightMaps(&zero.set, 0, 1);
    EXPECT_EQ(zero.weights[0][0], 0);
}

TEST(WeightKernels, BlendAndDepthMap) {
    EnsureEngine();
    MP_CreateWeightAdjustmentTable(1.0f);  // s = 2: T = 32767 x clamp(2b, -1, 1)
    SetFixture f(2, 1, 2);
    f.Pixel(0, 0, 1000, 2000, 3000);
    f.Pixel(1, 0, 3000, 4000, 5000);
    f.weights[0] = {60000, 100};
    f.weights[1] = {100, 100};
    // Every adjustment at -32767 lowers every weight to 32: both count equally.
    f.adjust[0] = {-32767, 0};
    f.adjust[1] = {-32767, 0};
    MP_UI_WeightedBlendRows(&f.set, 0, 1);
    EXPECT_NEAR(f.result[0], 2000, 1);
    EXPECT_NEAR(f.result[1], 3000, 1);
    EXPECT_NEAR(f.result[2], 4000, 1);
    // Depth map: equal depth-form weights at pixel 1 show the first exposure (65535).
    MP_UI_CalcDepthMap(&f.set, 0, 1, 0);
    EXPECT_EQ(f.depth[1], 65535);
    EXPECT_EQ(f.depth[0], 65535);  // raw form: 60000 - 65534 vs 100 - 65534: still the first
    f.weights[1][0] = 65535;
    f.adjust[0][0] = 0;
    f.adjust[1][0] = 0;
    MP_UI_CalcDepthMap(&f.set, 0, 1, 0);
    EXPECT_EQ(f.depth[0], 0);  // the last exposure wins
    MP_UI_CalcDepthMap(&f.set, 0, 1, 1);
    EXPECT_EQ(f.depth[0], 65535);  // inverted
    MP_CreateWeightAdjustmentTable(0.5f);
}

TEST(WeightKernels, FalseColourRamp) {
    SetFixture f(2, 1, 2);
    f.Pixel(0, 1, 65535, 65535, 65535);
    f.Pixel(1, 1, 65535, 65535, 65535);
    MP_UI_CalcFalseColorView(&f.set, 0, 1);
    // Black: ramp[0] = magenta.
    EXPECT_EQ(f.result[0], 65535);
    EXPECT_EQ(f.result[1], 0);
    EXPECT_EQ(f.result[2], 65535);
    // White: s = 2 x 196605, v = ((131070 >> 8) x 32768) >> 16 = 255: d = 4.98, between yellow
    // and red: (1, 0.02 x ..., 0).
    EXPECT_EQ(f.result[3], 65535);
    EXPECT_EQ(f.result[5], 0);
    const double d = 255.0 / 256.0 * 5.0, t = d - 4.0;
    EXPECT_NEAR(f.result[4], (1.0 - t) * 65535.0, 1.0);
}

TEST(WeightKernels, DiscPainting) {
    std::vector<int16_t> plane(100 * 100, 0);
    MP_UI_PaintWeightDisc(100, 100, 0.0f, 0.0f, plane.data(), 10.0f, 1.0f);
    EXPECT_EQ(plane[0], 32767);  // the centre gains trunc(q x r^2)
    // Only the quarter inside the plane changed, within the radius.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const int16_t v = plane[size_t(y) * 100 + x];
            if (x * x + y * y >= 100) EXPECT_EQ(v, 0) << x << "," << y;
            else EXPECT_EQ(v, int(32767.0 * (100 - x * x - y * y) / 100.0)) << x << "," << y;
        }
    // The same disc wholly inside gives the same values on shared pixels; saturation at 32767.
    std::vector<int16_t> inner(100 * 100, 0);
    MP_UI_PaintWeightDisc(100, 100, 50.0f, 50.0f, inner.data(), 10.0f, 1.0f);
    EXPECT_EQ(inner[size_t(50) * 100 + 53], plane[3]);
    MP_UI_PaintWeightDisc(100, 100, 50.0f, 50.0f, inner.data(), 10.0f, 1.0f);
    EXPECT_EQ(inner[size_t(50) * 100 + 50], 32767);
    MP_UI_PaintWeightDisc(100, 100, 50.0f, 50.0f, inner.data(), 10.0f, -3.0f);  // strength clamped to -1
    MP_UI_PaintWeightDisc(100, 100, 50.0f, 50.0f, inner.data(), 10.0f, -1.0f);
    MP_UI_PaintWeightDisc(100, 100, 50.0f, 50.0f, inner.data(), 10.0f, -1.0f);
    EXPECT_EQ(inner[size_t(50) * 100 + 50], -32767);
    // A radius below 1, a null plane, NaN and far-away centres change nothing.
    std::vector<int16_t> none(100, 0);
    MP_UI_PaintWeightDisc(10, 10, 5.0f, 5.0f, none.data(), 0.9f, 1.0f);
    MP_UI_PaintWeightDisc(10, 10, NAN, 5.0f, none.data(), 5.0f, 1.0f);
    MP_UI_PaintWeightDisc(10, 10, 5.0f, 5.0f, none.data(), NAN, 1.0f);
    MP_UI_PaintWeightDisc(10, 10, 1.0e20f, 5.0f, none.data(), 5.0f, 1.0f);
    MP_UI_PaintWeightDisc(10, 10, 5.0f, 5.0f, nullptr, 5.0f, 1.0f);
    EXPECT_EQ(std::count(none.begin(), none.end(), int16_t(0)), 100);
}

}  // namespace
