// Worked values of the pattern and tone-reduction effects, each against numbers taken by hand
// or a double-precision reference of the rule.
#include <cmath>

#include "EffectsTestUtil.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Tables.h"
#include "engine/effects/PatternEffects.h"

namespace {

class PatternValues : public ::testing::Test {
protected:
    void SetUp() override { fx::EnsureEngine(); }
};

using fx::Uniform;

TEST_F(PatternValues, UnderWaterFadesRedThenGreenThenBlue) {
    const int w = 4, h = 10;
    const fx::Image src = Uniform(w, h, 65535, 65535, 65535);
    struct Case {
        float depth;
        int y;
        int factor[3];  // 14-bit factors 16384 - trunc(clamp(1.5 (r - start)) x 16384)
    } cases[] = {
        {0.0f, 0, {16384, 16384, 16384}},  // top row unchanged
        {0.2f, 0, {11469, 16384, 16384}},  // r = 0.2: 16384 - 4915
        {0.0f, 9, {11961, 16384, 16384}},  // r = 0.18: about 73 % of the red is kept
        {1.0f, 0, {0, 0, 4096}},           // r = 1: blue keeps a quarter
    };
    for (const Case& c : cases) {
        auto p = fx::Record(1);
        p->p[0][0] = c.depth;
        fx::Image dst(src.size());
        ASSERT_EQ(fx::Run("MP_calcPixelUnderWater", w, h, src, dst, *p), MP_SUCCESS);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(fx::Px(dst, w, 1, c.y)[ch], (c.factor[ch] * 65535) >> 14) << c.depth << " row " << c.y << " ch " << ch;
    }
}

TEST_F(PatternValues, MandelbrotEscapesInsideAndStartImage) {
    // Zoom 1, centre (-0.65, 0) on 8 x 8: columns step 0.4125 from -2.3, rows 0.325 from -1.3.
    const int w = 8, h = 8;
    auto p = fx::Record(5);
    p->p[3][0] = 0.5f;
    p->p[3][1] = 0.5f;
    const fx::Image src = fx::Noise(w, h, 2);
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelMandelbrot", w, h, src, dst, *p), MP_SUCCESS);
    // (-2.3, -1.3): |c| >= 2 escapes at j = 1, brightness 1 - 1/256 in white (all colours 0.001).
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(fx::Px(dst, w, 0, 0)[ch], 65279);
    // (-0.65, 0) lies in the main cardioid: black.
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(fx::Px(dst, w, 4, 4)[ch], 0);
    // The source is never read.
    fx::Image same = src;
    ASSERT_EQ(fx::RunInPlace("MP_calcPixelMandelbrot", w, h, same, *p), MP_SUCCESS);
    EXPECT_EQ(same, dst);

    // The start image: the same on every start and not black.
    const size_t n = size_t(MP_STARTIMAGE_SIZE) * MP_STARTIMAGE_SIZE * 3;
    const std::vector<uint16_t> first(MP_GetStartImage(), MP_GetStartImage() + n);
    MP_UI_InitEngine(nullptr, 3);
    MP_FillSystemTextures();
    const std::vector<uint16_t> second(MP_GetStartImage(), MP_GetStartImage() + n);
    EXPECT_EQ(first, second);
    size_t lit = 0;
    for (uint16_t v : first) lit += v > 0;
    EXPECT_GT(lit, n / 4);
    MP_SetThreadCount(8);
}

TEST_F(PatternValues, C64PicksTheNearestPaletteColour) {
    struct Case {
        uint16_t grey;
        int index;
    } cases[] = {
        {110 * 256, 12},  // 110 -> (108, 108, 108)
        {88 * 256, 11},   // 88 lies midway between 68 and 108: the lower index wins
        {0, 0},
        {65535, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MP_C64NearestIndex(c.grey >> 8, c.grey >> 8, c.grey >> 8), c.index) << c.grey;
        const int w = 5, h = 3;
        const fx::Image src = Uniform(w, h, c.grey, c.grey, c.grey);
        auto p = fx::Record(1);
        fx::Image dst(src.size());
        ASSERT_EQ(fx::Run("MP_calcPixelC64", w, h, src, dst, *p), MP_SUCCESS);
        const int v = MP_C64Palette[c.index][0];
        EXPECT_EQ(fx::Px(dst, w, 4, 2)[0], v ? v * 256 - 1 : 0) << c.grey;
    }
    // d = 1: cells of 2 x 1; a cell of white and black averages to 127 -> grey 108.
    const int w = 4, h = 1;
    fx::Image src = {65535, 65535, 65535, 0, 0, 0, 65535, 0, 0, 65535, 0, 0};
    auto p = fx::Record(1);
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelC64", w, h, src, dst, *p), MP_SUCCESS);
    for (int x = 0; x < 2; ++x) EXPECT_EQ(fx::Px(dst, w, x, 0)[1], 108 * 256 - 1);
    EXPECT_EQ(fx::Px(dst, w, 3, 0)[0], 104 * 256 - 1);  // red (255, 0, 0) -> index 2 (104, 55, 43)
}

TEST_F(PatternValues, KaleidoskopKeepsTheCallersRange) {
    const int w = 30, h = 20;
    const fx::Image src = fx::Ramp(w, h);
    auto p = fx::Record(5);
    p->p[4][0] = p->p[4][1] = 0.5f;
    p->lummin = 0.123f;
    p->lummax = 0.456f;
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelKaleidoskop", w, h, src, dst, *p), MP_SUCCESS);
    EXPECT_EQ(p->lummin, 0.123f);
    EXPECT_EQ(p->lummax, 0.456f);
}

double GainRef(int i, double q) {
    const double c = i / 65535.0;
    const double rem = double(float(std::fmod(c, q)));
    return ((c - rem) / c) * 0.99 + 0.005;
}

TEST_F(PatternValues, PosterizeGainTable) {
    for (float q : {0.005f, 0.302f}) {
        EXPECT_EQ(MP_PosterizeGain(0, q), 0.0f);
        for (int i : {1, 327, 328, 655, 19660, 19791, 19792, 40000, 65535})
            EXPECT_NEAR(MP_PosterizeGain(i, q), GainRef(i, q), 1e-6) << q << " " << i;
    }
    // q = 0.302: everything below 0.302 is almost black; 1.0 keeps 0.906 x 0.99 + 0.005.
    EXPECT_NEAR(MP_PosterizeGain(19660, 0.302f), 0.005, 1e-7);
    EXPECT_NEAR(MP_PosterizeGain(65535, 0.302f), (1.0 - (1.0 - 3 * double(0.302f))) * 0.99 + 0.005, 1e-6);

    // Through the kernel: slider 0 gives q = 0.302, a grey of 10000 (0.153) gets gain 0.005.
    const int w = 3, h = 2;
    const fx::Image src = Uniform(w, h, 10000, 10000, 10000);
    auto p = fx::Record(1);
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelPosterize", w, h, src, dst, *p), MP_SUCCESS);
    EXPECT_NEAR(fx::Px(dst, w, 1, 1)[0], 50, 1);
}

TEST_F(PatternValues, PopartOneTileTurnsTheHueBy144Degrees) {
    // t = 1, no hue or saturation shift, spread 1: the tile offset is -0.4 x 360 = -144 degrees.
    // Pure red (hue 0) becomes hue 216: (0, 0.4, 1) before the posterize gain (q = 0.005).
    const int w = 4, h = 3;
    const fx::Image src = Uniform(w, h, 65535, 0, 0);
    auto p = fx::Record(5);
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[4][0] = 1.0f;
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelPopart", w, h, src, dst, *p), MP_SUCCESS);
    const double gain = GainRef(int(0.2125 * 65535.0), double(0.005f));
    const double expect[3] = {0.0, 0.4 * gain, 1.0 * gain};
    for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(fx::Px(dst, w, 2, 1)[ch], expect[ch] * 65535.0, 3.0) << ch;
}

TEST_F(PatternValues, HalftoneDots) {
    // Pure blue: cell mean (0 + 0 + 65535) >> 2 = 16383, e = 2, f = 2, gamma exponent 1, m = 1:
    // K = 2.828 x 49152 / 65535; inside the dot the factor is trunc(d^2 x 16384 / K^2).
    const int w = 9, h = 9;
    const fx::Image src = Uniform(w, h, 0, 0, 65535);
    auto p = fx::Record(3);
    p->p[1][0] = 1.0f;
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelHalftone", w, h, src, dst, *p), MP_SUCCESS);
    const double K = 2.0 * 1.414 * (65535.0 - 16383.0) / 65535.0;
    auto expect = [&](int d2) { return d2 < int(K * K) ? (65535 * int(d2 * 16384.0 / (K * K))) >> 14 : 65535; };
    // Dot centres at (0, 0), (4, 0), (8, 0) and (2, 4), (6, 4), ...
    EXPECT_EQ(fx::Px(dst, w, 0, 0)[2], 0);
    EXPECT_NEAR(fx::Px(dst, w, 1, 0)[2], expect(1), 8);
    EXPECT_NEAR(fx::Px(dst, w, 1, 1)[2], expect(2), 8);
    EXPECT_EQ(fx::Px(dst, w, 2, 0)[2], expect(4));  // d^2 = 4 is outside trunc(K^2) = 4
    EXPECT_EQ(fx::Px(dst, w, 2, 4)[2], 0);

    // White: no dots, the picture comes back sample for sample.
    const fx::Image white = fx::Noise(w, h, 4);
    fx::Image bright(white.size());
    for (size_t i = 0; i < bright.size(); ++i) bright[i] = 65535;
    fx::Image out(bright.size());
    ASSERT_EQ(fx::Run("MP_calcPixelHalftone", w, h, bright, out, *p), MP_SUCCESS);
    EXPECT_EQ(out, bright);
}

TEST_F(PatternValues, BlackWhiteQuantileEnds) {
    const int w = 12, h = 10;
    const fx::Image noise = fx::Noise(w, h, 7);
    for (float q : {0.0f, 1.0f}) {
        auto p = fx::Record(3);
        p->p[0][0] = 0.01f;
        p->p[1][0] = q;
        fx::FlatCurve(*p, 2, 1.0f);  // pure black and white
        fx::Image dst(noise.size());
        ASSERT_EQ(fx::Run("MP_calcPixelBlackWhite", w, h, noise, dst, *p), MP_SUCCESS);
        size_t white = 0, black = 0;
        for (size_t i = 0; i < dst.size(); i += 3) {
            ASSERT_TRUE(dst[i] == dst[i + 1] && dst[i + 1] == dst[i + 2]);
            white += dst[i] == 65535;
            black += dst[i] == 0;
        }
        ASSERT_EQ(white + black, size_t(w) * h);
        // q = 0: the threshold lies just above the darkest value nearby, nearly all turns white;
        // q = 1: the threshold is 1 and every pixel below it turns black.
        if (q == 0.0f) EXPECT_GT(white, size_t(w) * h / 2);
        else EXPECT_EQ(black, size_t(w) * h);
    }
    // A zero curve returns the picture (up to the float round trip).
    auto p = fx::Record(3);
    p->p[0][0] = 0.01f;
    p->p[1][0] = 0.5f;
    fx::FlatCurve(*p, 2, 0.0f);
    fx::Image dst(noise.size());
    ASSERT_EQ(fx::Run("MP_calcPixelBlackWhite", w, h, noise, dst, *p), MP_SUCCESS);
    for (size_t i = 0; i < noise.size(); ++i) ASSERT_NEAR(dst[i], noise[i], 1);
}

TEST_F(PatternValues, PointilizeMovesTowardsTheBrightestNeighbour) {
    const int w = 7, h = 6;
    // A flat picture stays as it is.
    const fx::Image flat = Uniform(w, h, 20000, 30000, 40000);
    auto p = fx::Record(2);
    p->p[0][0] = 0.1f;
    fx::Image dst(flat.size());
    ASSERT_EQ(fx::Run("MP_calcPixelPointilize", w, h, flat, dst, *p), MP_SUCCESS);
    EXPECT_EQ(dst, flat);
    // Keep slider 0 (k = 0), one pass: an inner pixel next to a bright one copies its colour;
    // the border never changes.
    fx::Image src = Uniform(w, h, 1000, 1000, 1000);
    uint16_t* bright = &src[(size_t(3) * w + 3) * 3];
    bright[0] = bright[1] = bright[2] = 60000;
    p->p[0][0] = 0.0f;
    ASSERT_EQ(fx::Run("MP_calcPixelPointilize", w, h, src, dst, *p), MP_SUCCESS);
    EXPECT_EQ(fx::Px(dst, w, 2, 2)[0], 60000);
    EXPECT_EQ(fx::Px(dst, w, 0, 0)[0], 1000);
    // Keep slider 1: k = 250 keeps 250/256 of the own colour.
    p->p[1][0] = 1.0f;
    ASSERT_EQ(fx::Run("MP_calcPixelPointilize", w, h, src, dst, *p), MP_SUCCESS);
    EXPECT_EQ(fx::Px(dst, w, 2, 2)[0], (6u * 60000 + 250u * 1000) >> 8);
}

TEST_F(PatternValues, OrnamentAmountZeroChangesNothingAndPatternsRepeat) {
    const int w = 40, h = 30;
    const fx::Image src = fx::Noise(w, h, 21);
    auto p = fx::Record(8);
    p->p[1][0] = 0.2f;
    p->p[2][0] = 0.8f;
    p->p[7][2] = 1.0f;
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelOrnament", w, h, src, dst, *p), MP_SUCCESS);
    EXPECT_EQ(dst, src);  // one point per strand, radius 0
    p->p[0][0] = 0.1f;
    fx::Image a(src.size()), b(src.size()), c(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelOrnament", w, h, src, a, *p), MP_SUCCESS);
    ASSERT_EQ(fx::Run("MP_calcPixelOrnament", w, h, src, b, *p), MP_SUCCESS);
    p->p[6][0] = 0.5f;
    ASSERT_EQ(fx::Run("MP_calcPixelOrnament", w, h, src, c, *p), MP_SUCCESS);
    EXPECT_NE(a, src);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}  // namespace
