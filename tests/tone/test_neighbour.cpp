// Worked values of the neighbourhood, grain, geometry and look operators.
#include <array>
#include <set>

#include "NeighbourTestUtil.h"
#include "engine/core/EngineState.h"

using namespace tone_test;
using namespace nb_test;

namespace {
class Neighbour : public ::testing::Test {
protected:
    void SetUp() override { MakeTextures(); }
};

uint16_t Px(const Image& img, int w, int x, int y, int c) { return img[(size_t(y) * w + x) * 3 + c]; }
}  // namespace

// --- Colour temperature and greyscale ---------------------------------------------------------

TEST(ColorTemperature, ExponentsOfTheSlider) {
    struct Case {
        float p;
        float r, g, b;
    };
    // Worked by hand from the raw exponents and the balancing rule.
    const Case cases[] = {{0.353851852f, 1.0f, 1.0f, 1.0f}, {0.0f, 1.525f, 1.0f, 0.525f}, {1.0f, 0.54f, 0.83f, 1.31f}};
    for (const Case& c : cases) {
        float e[3];
        MP_ColorTemperatureExponents(c.p, e);
        EXPECT_NEAR(e[0], c.r, 1e-5) << c.p;
        EXPECT_NEAR(e[1], c.g, 1e-5) << c.p;
        EXPECT_NEAR(e[2], c.b, 1e-5) << c.p;
    }
}

TEST(ColorTemperature, NeutralKeepsAndColdWarmsTheChannels) {
    Image src = RandomImage(16, 8, 1), dst(src.size());
    MP_Params p = Params();
    FlatSpline(p, 1, 1.0f);
    PlainLayer(p, 2);
    p.p[0][0] = 0.353851852f;
    ASSERT_EQ(RunKernel("MP_calcPixelColorTemperature", 16, 8, src, dst, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(src, dst), 1);  // only the float round trip
    p.p[0][0] = 0.0f;
    ASSERT_EQ(RunKernel("MP_calcPixelColorTemperature", 16, 8, src, dst, p), MP_SUCCESS);
    for (size_t i = 0; i < src.size(); i += 3) {
        const double ex[3] = {1.525, 1.0, 0.525};
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(dst[i + c], std::pow(Unit(src[i + c]), ex[c]) * 65535.0, 1.5) << i << " " << c;
    }
}

TEST(Greyscale, SectorWeightsOnWorkedPixels) {
    Image src = {65535, 0, 0, 30000, 30000, 30000, 10000, 40000, 20000}, dst(9);
    MP_Params p = Params();
    for (int k = 0; k < 6; ++k) p.p[k][0] = 0.5f;
    PlainLayer(p, 6);
    ASSERT_EQ(RunKernel("MP_calcPixelGreyscale", 3, 1, src, dst, p), MP_SUCCESS);
    // Neutral weights: every pixel becomes its mean (R + G + B) x 0.3333.
    for (int i = 0; i < 3; ++i) {
        const double m = (double(src[3 * i]) + src[3 * i + 1] + src[3 * i + 2]) * 0.3333;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(dst[3 * i + c], m, 1.0) << i;
    }
    p.p[0][0] = 1.0f;  // red weight W = 2
    ASSERT_EQ(RunKernel("MP_calcPixelGreyscale", 3, 1, src, dst, p), MP_SUCCESS);
    EXPECT_EQ(dst[0], 43685);  // 65535 x 0.3333 x 2
    EXPECT_EQ(dst[1], 43685);
    EXPECT_EQ(dst[2], 43685);
    // (10000, 40000, 20000): H = 60 x ((B - R)/d + 2) = 140 deg, S = 0.75: between green (0.5)
    // and cyan (0.5), so the weight is 1 and the mean stays.
    EXPECT_NEAR(dst[6], 70000 * 0.3333, 1.0);
}

// --- Local white balance ----------------------------------------------------------------------

TEST(LocalWhitebalance, NeutralAndBlackPicturesStay) {
    MP_Params p = WindowParams(6);
    p.p[0][0] = 0.02f;
    p.p[1][0] = 1.0f;
    PlainLayer(p, 2);
    for (uint16_t v : {uint16_t(0), uint16_t(30000)}) {
        Image src = Uniform(12, 9, v, v, v), dst(src.size());
        ASSERT_EQ(RunKernel("MP_calcPixelLocalWhitebalance", 12, 9, src, dst, p), MP_SUCCESS);
        EXPECT_LE(MaxDiff(src, dst), 1) << v;
    }
}

TEST(LocalWhitebalance, ACastIsTakenOut) {
    // A warm cast: after the balance the channels lie closer together.
    Image src = Uniform(10, 10, 50000, 40000, 30000), dst(src.size());
    MP_Params p = WindowParams(6);
    p.p[0][0] = 0.02f;
    p.p[1][0] = 1.0f;
    PlainLayer(p, 2);
    ASSERT_EQ(RunKernel("MP_calcPixelLocalWhitebalance", 10, 10, src, dst, p), MP_SUCCESS);
    // Worked: a = (1, 0.64, 0.36), v = 1.6667, F = 0.45: gains 0.45 x (v - a)^2 + 0.55.
    const double a[3] = {1.0, 0.64, 0.36}, v = (a[0] + a[1] + a[2]) * 0.33333 + 1.0;
    const double s[3] = {50000, 40000, 30000};
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(dst[c], s[c] * (0.45 * (v - a[c]) * (v - a[c]) + 0.55), 2.0) << c;
    EXPECT_LT(double(dst[0]) / dst[2], 50000.0 / 30000.0);
}

// --- Chromatic aberration ---------------------------------------------------------------------

TEST(ChromaticAberration, StrengthZeroIsExactIdentity) {
    Image src = RandomImage(21, 14, 2), dst(src.size());
    MP_Params p = WindowParams(6);
    p.p[0][0] = 0.4f;
    p.p[1][0] = 0.0f;
    PlainLayer(p, 2);
    ASSERT_EQ(RunKernel("MP_calcPixelChromaticAberration", 21, 14, src, dst, p), MP_SUCCESS);
    EXPECT_EQ(dst, src);
}

TEST(ChromaticAberration, EqualLuminanceEdgeIsDesaturated) {
    // Red (40000, 0, 0) beside green (0, 40000, 0), both of luminance 13332 with weights 1/3.
    const int w = 31, h = 15;
    Image src(size_t(w) * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) src[(size_t(y) * w + x) * 3 + (x < 15 ? 0 : 1)] = 40000;
    MP_Params p = WindowParams(6);
    p.lumr = p.lumg = p.lumb = 1.0f / 3.0f;
    p.p[0][0] = 0.4f;   // o = 6
    p.p[1][0] = 0.25f;  // power 5
    PlainLayer(p, 2);
    Image dst(src.size());
    ASSERT_EQ(RunKernel("MP_calcPixelChromaticAberration", w, h, src, dst, p), MP_SUCCESS);
    // Reference in double over the same window: weights are flat (within 3e-5) and the
    // luminance weights equal, so m = share of the other side x 80000 x 0.3333 / 65535.
    auto strength = [&](int x, int y) {
        double n = 0, other = 0;
        for (int ky = -6; ky <= 6; ++ky) {
            if (y + ky < 0 || y + ky >= h) continue;
            const int lx = p.lx[500 + ky];
            for (int kx = -lx; kx <= lx; ++kx) {
                if (x + kx < 0 || x + kx >= w) continue;
                n += 1;
                other += ((x + kx < 15) != (x < 15)) ? 1 : 0;
            }
        }
        const double m = other / n * 80000.0 * 0.3333 / 65535.0;
        return std::clamp((m - 0.02) * 5.0, 0.0, 1.0);
    };
    for (int x : {2, 12, 14, 15, 16}) {
        const double s = strength(x, 7);
        const int red = x < 15 ? 40000 : 0;
        EXPECT_NEAR(Px(dst, w, x, 7, 0), red * (1 - s) + 13332 * s, 3.0) << x;
        EXPECT_NEAR(Px(dst, w, x, 7, 2), 13332 * s, 3.0) << x;
    }
    // Half of the neighbours across the edge: s = (40000 x 0.3333 / 65535 - 0.02) x 5 = 0.917.
    EXPECT_NEAR((40000.0 * 0.3333 / 65535.0 - 0.02) * 5.0, 0.92, 0.005);
    EXPECT_GT(strength(15, 7), 0.6);
    EXPECT_EQ(Px(dst, w, 0, 7, 0), 40000);  // far from the edge: unchanged
}

// --- Grain ------------------------------------------------------------------------------------

TEST_F(Neighbour, GrainIsDeterministic) {
    const int w = 64, h = 48;
    const Image src = Uniform(w, h, 30000, 20000, 10000);
    struct Case {
        const char* name;
        int spline;
        int layer;
        uint64_t golden;
    };
    // Golden hashes of the first run (any change of the grain fields shows here).
    const Case cases[] = {{"MP_calcPixelAddGrain", 2, 3, 0x76fb54dfdb3c5260ull},
                          {"MP_calcPixelFractalGrain", 3, 4, 0x5417f828048fad1cull},
                          {"MP_calcPixelAnalogGrain", 4, 6, 0xc134a4f9f54762e6ull}};
    for (const Case& c : cases) {
        MP_Params p = Params();
        p.p[0][0] = 0.4f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.3f;
        p.p[3][0] = 0.5f;
        p.p[5][2] = p.p[5][3] = p.p[5][4] = 1.0f;
        FlatSpline(p, c.spline, 1.0f);
        PlainLayer(p, c.layer);
        MP_SetRandomSeed(0x7F3DCB49u);
        Image a = src, b = src;
        ASSERT_EQ(RunKernel(c.name, w, h, a, a, p), MP_SUCCESS);
        MP_SetRandomSeed(0x7F3DCB49u);
        ASSERT_EQ(RunKernel(c.name, w, h, b, b, p), MP_SUCCESS);
        EXPECT_EQ(a, b) << c.name;
        EXPECT_NE(a, src) << c.name;
        EXPECT_EQ(Hash(a), c.golden) << c.name;
    }
}

TEST_F(Neighbour, GrainEdgeCases) {
    MP_Params p = Params();
    // Add grain at amount 0: a = 1, a field of -1 and 0. The box blur's fixed point spreads it
    // to about +-85 per pixel, but the picture keeps its mean (no darkening).
    FlatSpline(p, 2, 1.0f);
    PlainLayer(p, 3);
    Image src = Uniform(30, 20, 30000, 30000, 30000), dst(src.size());
    ASSERT_EQ(RunKernel("MP_calcPixelAddGrain", 30, 20, src, dst, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(src, dst), 200);
    double mean = 0;
    for (uint16_t v : dst) mean += v;
    EXPECT_NEAR(mean / double(dst.size()), 30000.0, 2.0);
    // A mask of 0 leaves the plain worker's pixels exactly.
    p.p[0][0] = 0.8f;
    FlatSpline(p, 2, 0.0f);
    ASSERT_EQ(RunKernel("MP_calcPixelAddGrain", 30, 20, src, dst, p), MP_SUCCESS);
    EXPECT_EQ(dst, src);
    // Fractal grain on a picture narrower than 16 pixels: every octave is skipped.
    MP_Params f = Params();
    f.p[0][0] = 1.0f;
    f.p[2][0] = 0.5f;
    FlatSpline(f, 3, 1.0f);
    PlainLayer(f, 4);
    Image small = RandomImage(15, 40, 4), out(small.size());
    ASSERT_EQ(RunKernel("MP_calcPixelFractalGrain", 15, 40, small, out, f), MP_SUCCESS);
    EXPECT_EQ(out, small);
    // Analog grain: colour (0, 0, 0) behaves as (1, 1, 1).
    MP_Params a = Params();
    a.p[1][0] = 0.5f;
    a.p[2][0] = 0.4f;
    FlatSpline(a, 4, 1.0f);
    PlainLayer(a, 6);
    Image g1 = Uniform(40, 30, 30000, 30000, 30000), g2 = g1, base = g1;
    a.p[5][2] = a.p[5][3] = a.p[5][4] = 1.0f;
    ASSERT_EQ(RunKernel("MP_calcPixelAnalogGrain", 40, 30, base, g1, a), MP_SUCCESS);
    a.p[5][2] = a.p[5][3] = a.p[5][4] = 0.0f;
    ASSERT_EQ(RunKernel("MP_calcPixelAnalogGrain", 40, 30, base, g2, a), MP_SUCCESS);
    EXPECT_EQ(g1, g2);
    EXPECT_NE(g1, base);
}

// --- Tint, red eyes, harmony ------------------------------------------------------------------

TEST(ColorTint, StrengthAndCurve) {
    Image src = RandomImage(10, 6, 5), dst(src.size());
    MP_Params p = Params();
    FlatSpline(p, 1, 1.0f);
    PlainLayer(p, 2);
    p.p[0][0] = 0.0f;
    ASSERT_EQ(RunKernel("MP_calcPixelColorTint", 10, 6, src, dst, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(src, dst), 1);
    p.p[0][0] = 1.0f;
    ASSERT_EQ(RunKernel("MP_calcPixelColorTint", 10, 6, src, dst, p), MP_SUCCESS);
    for (uint16_t v : dst) EXPECT_GE(v, 65534);
    p.p[0][0] = 0.5f;  // half way toward white: c + 0.5 (65535 - c)
    ASSERT_EQ(RunKernel("MP_calcPixelColorTint", 10, 6, src, dst, p), MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i) EXPECT_NEAR(dst[i], src[i] + 0.5 * (65535.0 - src[i]), 1.0);
}

TEST(RedEyes, WorkedPixels) {
    Image src = {65535, 0, 0, 30000, 30000, 30000, 60000, 10000, 10000}, dst(9);
    MP_Params p = Params();
    PlainLayer(p, 1);
    p.p[0][0] = 0.0f;  // t = 5
    ASSERT_EQ(RunKernel("MP_calcPixelRedEyes", 3, 1, src, dst, p), MP_SUCCESS);
    EXPECT_EQ(dst[0], 0);  // pure red: a = 0.001, h = 1, black
    EXPECT_EQ(Image(dst.begin() + 3, dst.begin() + 6), Image(src.begin() + 3, src.begin() + 6));
    // (60000, 10000, 10000): q = 6, h = 0.75: R = 60000 x 0.25 + 0.75 x 10000.
    EXPECT_NEAR(dst[6], 22500, 1.0);
    EXPECT_EQ(dst[7], 10000);
    p.p[0][0] = 0.9f;  // t = 0.5: a grey pixel mixes toward its own value and stays grey
    ASSERT_EQ(RunKernel("MP_calcPixelRedEyes", 3, 1, src, dst, p), MP_SUCCESS);
    EXPECT_NEAR(dst[3], 30000, 1.0);
}

TEST(HarmonyLut, GreyTextureGivesItsMedianAndNoColour) {
    const int n = 5;
    Image tex = Uniform(4, 4, 32768, 32768, 32768);
    std::vector<float> lut(size_t(n) * n * n * 3, -1.0f);
    ASSERT_EQ(MP_calcHarmonyLUT(tex.data(), 4, 4, lut.data(), n, 0), MP_SUCCESS);
    // Every quantile is 32768, the gamma 1: out = 0.6 i / 4 + 0.2.
    for (int l = 0; l < n; ++l)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const float* e = &lut[(size_t(l) * n * n + j * n + i) * 3];
                EXPECT_NEAR(e[0], 0.6 * i / 4 + 0.2, 1e-5);
                EXPECT_NEAR(e[1], 0.6 * j / 4 + 0.2, 1e-5);
                EXPECT_NEAR(e[2], 0.6 * l / 4 + 0.2, 1e-5);
            }
    // Mode 2: the texture holds no saturated hue, so every entry loses its colour.
    ASSERT_EQ(MP_calcHarmonyLUT(tex.data(), 4, 4, lut.data(), n, 2), MP_SUCCESS);
    for (size_t i = 0; i < lut.size(); i += 3) {
        EXPECT_NEAR(lut[i], lut[i + 1], 1e-6);
        EXPECT_NEAR(lut[i], lut[i + 2], 1e-6);
    }
    EXPECT_EQ(MP_calcHarmonyLUT(nullptr, 4, 4, lut.data(), n, 2), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcHarmonyLUT(tex.data(), 0, 4, lut.data(), n, 2), MP_NORESOLUTION);
}

TEST_F(Neighbour, HarmonyAtStrengthZeroIsNearIdentity) {
    Image src = RandomImage(20, 12, 6), dst(src.size());
    MP_Params p = Params();
    p.p[1][0] = 0.0f;
    p.p[2][0] = p.p[3][0] = p.p[4][0] = 0.5f;
    p.p[5][0] = p.p[6][0] = 1.0f;
    PlainLayer(p, 7);
    ASSERT_EQ(RunKernel("MP_calcPixelColorHarmonic", 20, 12, src, dst, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(src, dst), 2);  // trilinear interpolation of the identity grid, truncated
}

// --- RAW geometry -----------------------------------------------------------------------------

namespace {
MP_Params NeutralGeometry() {
    MP_Params p = Params();
    for (int r = 0; r < 10; ++r) p.p[r][0] = 0.5f;
    p.p[4][0] = 0.0f;
    p.p[6][1] = 0.5f;
    p.p[7][1] = 0.5f;
    p.p[8][0] = 0.0f;
    for (int i = 0; i < 4; ++i) p.p[9][i] = 0.5f;
    return p;
}
}  // namespace

TEST(RawGeometry, NeutralScalesByTheMarginWithoutBlackPixels) {
    const int w = 40, h = 30;
    Image src = Uniform(w, h, 20000, 30000, 40000), dst(src.size());
    MP_Params p = NeutralGeometry();
    ASSERT_EQ(RunKernel("MP_calcPixelRAWGeometry", w, h, src, dst, p), MP_SUCCESS);
    for (uint16_t v : dst) EXPECT_GT(v, 0);
    EXPECT_LE(MaxDiff(src, dst), 1);
    float X, Y;
    MP_RAWGeometryMap(w, h, &p, 1.0f, 0.0f, 0.0f, &X, &Y);
    EXPECT_NEAR(X, 20.0 - 20.0 * 0.9995, 1e-3);
    EXPECT_NEAR(Y, 15.0 - 15.0 * 0.9995, 1e-3);
    MP_RAWGeometryMap(w, h, &p, 1.0f, 39.0f, 29.0f, &X, &Y);
    EXPECT_NEAR(X, 20.0 + 19.0 * 0.9995, 1e-3);
    EXPECT_LT(X, 39.0f);
}

TEST(RawGeometry, TheFitEndsJustAboveTheMargin) {
    MP_Params p = NeutralGeometry();
    p.p[8][0] = 1.0f;
    const float b = MP_RAWGeometryAutoZoom(40, 30, &p);
    EXPECT_GE(b, 0.9995f);
    EXPECT_LT(b, 0.99952f);
}

TEST(RawGeometry, RotationLeavesBlackCornersUnlessFitted) {
    const int w = 40, h = 30;
    Image src = Uniform(w, h, 20000, 30000, 40000), dst(src.size());
    MP_Params p = NeutralGeometry();
    p.p[3][0] = 0.8f;  // about 12 degrees
    ASSERT_EQ(RunKernel("MP_calcPixelRAWGeometry", w, h, src, dst, p), MP_SUCCESS);
    EXPECT_EQ(Px(dst, w, 0, 0, 0), 0);
    p.p[8][0] = 1.0f;
    ASSERT_EQ(RunKernel("MP_calcPixelRAWGeometry", w, h, src, dst, p), MP_SUCCESS);
    for (int x = 0; x < w; ++x) {
        EXPECT_GT(Px(dst, w, x, 0, 0), 0) << x;
        EXPECT_GT(Px(dst, w, x, h - 1, 0), 0) << x;
    }
    for (int y = 0; y < h; ++y) {
        EXPECT_GT(Px(dst, w, 0, y, 0), 0) << y;
        EXPECT_GT(Px(dst, w, w - 1, y, 0), 0) << y;
    }
    // A one-pixel-wide picture maps everything outside.
    Image thin = Uniform(1, 5, 1000, 1000, 1000), out(thin.size(), 7);
    ASSERT_EQ(RunKernel("MP_calcPixelRAWGeometry", 1, 5, thin, out, NeutralGeometry()), MP_SUCCESS);
    for (uint16_t v : out) EXPECT_EQ(v, 0);
}

// --- Enhance ----------------------------------------------------------------------------------

TEST(Enhance, FlatPicturesStayAndBrightPixelsRise) {
    MP_Params p = WindowParams(4);
    p.p[0][0] = 0.02f;  // u = 5
    p.p[1][0] = 1.0f;
    p.p[2][0] = 0.5f;
    FlatSpline(p, 3, 1.0f);
    PlainLayer(p, 4);
    MP_Params red = p;  // colour enhance: a red target in row 3
    red.p[3][2] = 1.0f;
    red.p[3][3] = red.p[3][4] = 0.0f;
    for (const char* name : {"MP_calcPixelEnhance", "MP_calcPixelColorEnhance", "MP_calcPixelArtworkEnhance"}) {
        MP_Params q = std::string(name) == "MP_calcPixelColorEnhance" ? red : p;
        if (std::string(name) == "MP_calcPixelArtworkEnhance") PlainLayer(q, 2);
        Image flat = Uniform(15, 11, 30000, 20000, 10000), out(flat.size());
        ASSERT_EQ(RunKernel(name, 15, 11, flat, out, q), MP_SUCCESS);
        EXPECT_LE(MaxDiff(flat, out), 1) << name;
    }
    // A bright dot on a grey field: enhance raises it.
    Image dot = Uniform(15, 11, 20000, 20000, 20000), out(dot.size());
    dot[(5 * 15 + 7) * 3] = dot[(5 * 15 + 7) * 3 + 1] = dot[(5 * 15 + 7) * 3 + 2] = 40000;
    ASSERT_EQ(RunKernel("MP_calcPixelEnhance", 15, 11, dot, out, p), MP_SUCCESS);
    EXPECT_GT(out[(5 * 15 + 7) * 3], 40000);
    // Colour enhance on a grey picture with a saturated target: nothing changes, exactly.
    Image grey = RandomImage(15, 11, 7);
    for (size_t i = 0; i < grey.size(); i += 3) grey[i + 1] = grey[i + 2] = grey[i];
    ASSERT_EQ(RunKernel("MP_calcPixelColorEnhance", 15, 11, grey, out, red), MP_SUCCESS);
    EXPECT_EQ(out, grey);
}

// --- Morphology -------------------------------------------------------------------------------

namespace {
// One erosion step of strength N in double (3x3, clipped at the edges, mask 1).
Image ErodeStep(const Image& v, int w, int h, double N, double k, const MP_Params& p) {
    Image out(v.size());
    auto lumPlane = [&](size_t j) {
        const int64_t wr = int64_t(p.lumr * 16384), wg = int64_t(p.lumg * 16384), wb = int64_t(p.lumb * 16384);
        return (wr * v[3 * j] + wg * v[3 * j + 1] + wb * v[3 * j + 2]) >> 14;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            const int idx = int(p.lumg * float(v[3 * i + 1]) + p.lumr * float(v[3 * i]) + p.lumb * float(v[3 * i + 2]));
            double A = 0, S[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (x + dx < 0 || x + dx >= w || y + dy < 0 || y + dy >= h) continue;
                    const size_t j = size_t(y + dy) * w + x + dx;
                    if (lumPlane(j) >= idx) continue;
                    const double wt = std::exp(-(dx * dx + dy * dy) * k);
                    A += wt;
                    for (int c = 0; c < 3; ++c) S[c] += wt * v[3 * j + c];
                }
            for (int c = 0; c < 3; ++c)
                out[3 * i + c] = uint16_t(A > 0 ? N * S[c] / A + (1 - N) * v[3 * i + c] : v[3 * i + c]);
        }
    return out;
}
}  // namespace

TEST(Erode, StrengthsOneOneHalfAtAQuarter) {
    const int w = 13, h = 9;
    Image src = RandomImage(w, h, 8), dst(src.size());
    MP_Params p = Params();
    p.p[0][0] = 0.25f;  // 10 x 0.25 = 2.5: strengths 1, 1, 0.5
    p.p[1][0] = 0.75f;
    FlatSpline(p, 2, 1.0f);
    PlainLayer(p, 3);
    ASSERT_EQ(RunKernel("MP_calcPixelErode", w, h, src, dst, p), MP_SUCCESS);
    const double k = (2 * 0.98 * 0.75 + 1) * 0.5;
    const Image ref = ErodeStep(ErodeStep(ErodeStep(src, w, h, 1, k, p), w, h, 1, k, p), w, h, 0.5, k, p);
    EXPECT_LE(MaxDiff(dst, ref), 3);
    // Radius 0: one iteration of strength 0, an exact copy.
    p.p[0][0] = 0.0f;
    ASSERT_EQ(RunKernel("MP_calcPixelErode", w, h, src, dst, p), MP_SUCCESS);
    EXPECT_EQ(dst, src);
}

TEST(Morphology, ExtremaAndFlatAreasKeepTheirValues) {
    MP_Params p = Params();
    p.p[0][0] = 0.3f;
    p.p[1][0] = 0.5f;
    FlatSpline(p, 2, 1.0f);
    PlainLayer(p, 3);
    // A dark dot has no darker neighbour (erosion keeps it); a bright one no brighter (dilation).
    Image dark = Uniform(7, 7, 40000, 40000, 40000), out(dark.size());
    dark[(3 * 7 + 3) * 3] = dark[(3 * 7 + 3) * 3 + 1] = dark[(3 * 7 + 3) * 3 + 2] = 100;
    ASSERT_EQ(RunKernel("MP_calcPixelErode", 7, 7, dark, out, p), MP_SUCCESS);
    EXPECT_EQ(out[(3 * 7 + 3) * 3], 100);
    ASSERT_EQ(RunKernel("MP_calcPixelDilate", 7, 7, dark, out, p), MP_SUCCESS);
    EXPECT_GT(out[(3 * 7 + 3) * 3], 100);
    Image flat = Uniform(9, 9, 12345, 23456, 34567), flatOut(flat.size());
    ASSERT_EQ(RunKernel("MP_calcPixelDoppler", 9, 9, flat, flatOut, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(flat, flatOut), 1);
}

// --- Dithering and artefact removal -----------------------------------------------------------

TEST(Dither, LevelsOfTheSlider) {
    Image pic = RandomImage(40, 30, 9);
    MP_Params p = Params();
    PlainLayer(p, 1);
    p.p[0][0] = 0.0f;  // 65535 levels: no error is diffused
    Image d0 = pic;
    ASSERT_EQ(RunKernel("MP_calcPixelDitherFS", 40, 30, d0, d0, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(d0, pic), 2);  // m x 65535 and q x 65535 each truncate once
    p.p[0][0] = 1.0f;  // 32 levels
    Image d1 = pic;
    ASSERT_EQ(RunKernel("MP_calcPixelDitherFS", 40, 30, d1, d1, p), MP_SUCCESS);
    std::set<uint16_t> values(d1.begin(), d1.end());
    EXPECT_LE(values.size(), 33u);
    EXPECT_GE(values.size(), 10u);
}

TEST(RemoveArtifacts, FlatPicturesStay) {
    Image pic = Uniform(20, 15, 30000, 20000, 10000), out = pic;
    MP_Params p = Params();
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.0f;
    PlainLayer(p, 3);
    ASSERT_EQ(RunKernel("MP_calcPixelRemoveArtifacts", 20, 15, out, out, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(pic, out), 1);
}

// --- Looks ------------------------------------------------------------------------------------

TEST(BleachBypass, MaskAndBleach) {
    Image src = RandomImage(12, 8, 10), dst(src.size());
    MP_Params p = Params();
    p.p[0][0] = 0.5f;
    p.p[1][0] = 1.0f;
    PlainLayer(p, 3);
    FlatSpline(p, 2, 0.0f);
    ASSERT_EQ(RunKernel("MP_calcPixelBleachBypass", 12, 8, src, dst, p), MP_SUCCESS);
    EXPECT_EQ(dst, src);  // mask 0: the source
    FlatSpline(p, 2, 1.0f);
    ASSERT_EQ(RunKernel("MP_calcPixelBleachBypass", 12, 8, src, dst, p), MP_SUCCESS);
    for (size_t i = 0; i < dst.size(); i += 3) {  // bleach 1: grey of the contrast colour
        EXPECT_EQ(dst[i], dst[i + 1]);
        EXPECT_EQ(dst[i], dst[i + 2]);
    }
}

TEST(SinCity, KeyColourDecidesWhatStaysColoured) {
    Image src = {60000, 0, 0, 0, 60000, 0}, dst(6);
    MP_Params p = Params();
    for (int i = 0; i < 6; ++i) {  // identity grey curve
        p.p[0][2 * i] = i / 5.0f;
        p.p[0][2 * i + 1] = i / 5.0f;
    }
    p.p[1][2] = 1.0f;  // key: pure red
    PlainLayer(p, 2);
    ASSERT_EQ(RunKernel("MP_calcPixelInvSinCity", 2, 1, src, dst, p), MP_SUCCESS);
    EXPECT_EQ(dst[0], dst[1]);  // red turns grey
    EXPECT_EQ(dst[0], dst[2]);
    EXPECT_GT(dst[4], 50000);  // green keeps most of its colour version
    ASSERT_EQ(RunKernel("MP_calcPixelSinCity", 2, 1, src, dst, p), MP_SUCCESS);
    EXPECT_GT(dst[0], 50000);  // red keeps colour
    EXPECT_NEAR(dst[3], dst[4], 20);  // green turns grey: (1 - d)^8 = 1.4e-4 of colour left
}
