/*
 * Checks the scalar helpers against hand-worked values: min, max, clamp and sign with their tie
 * and signed-zero rules, logarithms, 3-vector normalisation, the two unsigned-short sorts, and the
 * RGB to HSV and HSL conversions with their inverses. Each sort is compared with std::sort on an
 * inner sub-range whose guard elements must stay put. The colour tests cover known colours, hue
 * wrapping, grey and black inputs, and round trips over a grid of colours. The last test tabulates
 * the skin, sky and grass tone weights. No test starts the engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/blocks/Scalar.h"

namespace {

TEST(ScalarHelpers, MinMaxClampSignAndLogs) {
    EXPECT_TRUE(std::signbit(MP_Minf(-0.0f, 0.0f)));  // equal values: the first
    // Swapping the arguments returns +0, so the result follows argument order, not the sign of
    // zero.
    EXPECT_FALSE(std::signbit(MP_Minf(0.0f, -0.0f)));
    EXPECT_TRUE(std::signbit(MP_Maxf(-0.0f, 0.0f)));
    EXPECT_EQ(MP_Min(3, -2), -2);
    EXPECT_EQ(MP_Max(3, -2), 3);
    EXPECT_EQ(MP_Clampf(0.0f, 3.0f, 1.0f), 3.0f);  // the lower bound is tested first
    EXPECT_EQ(MP_Clampf(5.0f, 3.0f, 1.0f), 1.0f);
    EXPECT_EQ(MP_Clampf(0.5f, 0.0f, 1.0f), 0.5f);
    // The integer clamp follows the same order: with a lower bound above the upper, values below
    // the lower bound get it and values above the upper bound get that.
    EXPECT_EQ(MP_Clamp(0, 3, 1), 3);
    EXPECT_EQ(MP_Clamp(5, 3, 1), 1);
    EXPECT_EQ(MP_Signf(0.0f), 0.0f);
    EXPECT_EQ(MP_Signf(-2.5f), -1.0f);
    // Any positive value, however small, gives 1; only an exact zero gives 0.
    EXPECT_EQ(MP_Signf(1e-30f), 1.0f);
    EXPECT_FLOAT_EQ(MP_Log2f(8.0f), 3.0f);
    EXPECT_FLOAT_EQ(MP_LogBasef(100.0f, 10.0f), 2.0f);
    float x, y, z;
    // A zero vector is not divided by its zero length; it comes back with 0.57735 in the
    // components checked.
    MP_Normalize3(0, 0, 0, &x, &y, &z);
    EXPECT_EQ(x, 0.57735f);
    EXPECT_EQ(z, 0.57735f);
    // (3, 0, 4) has length 5, so the result is (0.6, 0, 0.8).
    MP_Normalize3(3, 0, 4, &x, &y, &z);
    EXPECT_FLOAT_EQ(x, 0.6f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_FLOAT_EQ(z, 0.8f);
}

// The sizes include a run of neighbouring values around 16 and larger ones up to 1000, each tried
// with five random fillings.
TEST(ScalarSort, SortsTheRangeOnlyForEverySize) {
    std::mt19937 rng(7);
    for (int n : {1, 2, 15, 16, 17, 18, 33, 100, 1000}) {
        for (int rep = 0; rep < 5; ++rep) {
            // n + 4 elements: indices 0, 1 and the last two lie outside the sorted range 2..n+1,
            // so a write past either end shows against the reference copy.
            std::vector<uint16_t> a(size_t(n) + 4);
            for (auto& v : a) v = uint16_t(rep == 0 ? rng() % 4 : rng());  // many duplicates in rep 0
            std::vector<uint16_t> want = a;
            std::sort(want.begin() + 2, want.begin() + 2 + n);
            std::vector<uint16_t> quick = a, insertion = a;
            // The quick sort takes inclusive bounds (first, last) and the insertion sort a
            // half-open end (first, end); both cover indices 2..n+1.
            MP_QuickSortUShort(quick.data(), 2, 2 + n - 1);
            MP_InsertionSortUShort(insertion.data(), 2, 2 + n);
            EXPECT_EQ(quick, want) << n;
            EXPECT_EQ(insertion, want) << n;
        }
    }
    std::vector<uint16_t> two{9, 3};
    MP_QuickSortUShort(two.data(), 1, 1);  // equal first and last: unchanged
    EXPECT_EQ(two, (std::vector<uint16_t>{9, 3}));
}

// Value is the largest channel; black must give 0 for both without a division by zero.
TEST(ScalarColour, SaturationAndValue) {
    float s, v;
    MP_RGBtoSV(0, 0, 0, &s, &v);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(v, 0.0f);
    MP_RGBtoSV(0.5f, 0.5f, 0.5f, &s, &v);
    EXPECT_EQ(v, 0.5f);
    // A grey input gives a small nonzero saturation rather than exactly 0.
    EXPECT_FLOAT_EQ(s, 0.002f);
    MP_RGBtoSV(0.8f, 0.2f, 0.4f, &s, &v);
    // max 0.8, min 0.2: s = (0.8 - 0.2) / 0.8 = 0.75.
    EXPECT_FLOAT_EQ(s, 0.75f);
    EXPECT_EQ(v, 0.8f);
}

// Hue is in turns, 0..1: green 1/3, blue 2/3, magenta 5/6, yellow 1/6, and a grey gets hue 0 and
// saturation 0. Value is compared exactly because it is a copied channel.
TEST(ScalarColour, HsvKnownValues) {
    struct Case {
        float r, g, b, h, s, v;
    } cases[] = {
        {1, 0, 0, 0, 1, 1},          {0, 1, 0, 1.0f / 3, 1, 1}, {0, 0, 1, 2.0f / 3, 1, 1},
        {1, 0, 1, 5.0f / 6, 1, 1},   {1, 1, 0, 1.0f / 6, 1, 1}, {0.5f, 0.25f, 0.25f, 0, 0.5f, 0.5f},
        {0.3f, 0.3f, 0.3f, 0, 0, 0.3f},
    };
    for (const Case& c : cases) {
        float h, s, v;
        MP_RGBtoHSV(c.r, c.g, c.b, &h, &s, &v);
        EXPECT_NEAR(h, c.h, 1e-6f) << c.r << " " << c.g << " " << c.b;
        EXPECT_NEAR(s, c.s, 1e-6f);
        EXPECT_EQ(v, c.v);
    }
}

// The hue is wrapped into [0, 1): 1 and 2 act as 0, 1.25 as 0.25 (0.5, 1, 0), -0.25 as 0.75 (0.5,
// 0, 1), and NaN gives red.
TEST(ScalarColour, HsvHueIsWrappedIntoRange) {
    struct Case {
        float h, r, g, b;
    } cases[] = {
        {0.0f, 1, 0, 0}, {1.0f, 1, 0, 0}, {2.0f, 1, 0, 0}, {1.25f, 0.5f, 1, 0},
        {-0.25f, 0.5f, 0, 1}, {NAN, 1, 0, 0}, {0.5f, 0, 1, 1},
    };
    for (const Case& c : cases) {
        // Outputs start at -1 so that a channel left unwritten fails.
        float r = -1, g = -1, b = -1;
        MP_HSVtoRGB(c.h, 1.0f, 1.0f, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-6f) << c.h;
        EXPECT_NEAR(g, c.g, 1e-6f) << c.h;
        EXPECT_NEAR(b, c.b, 1e-6f) << c.h;
    }
    float r, g, b;
    MP_HSVtoRGB(0.7f, 0.0f, 0.4f, &r, &g, &b);  // no saturation: grey whatever the hue
    EXPECT_EQ(r, 0.4f);
    EXPECT_EQ(g, 0.4f);
    EXPECT_EQ(b, 0.4f);
}

TEST(ScalarColour, HslKnownValues) {
    float h, s, l;
    MP_RGBtoHSL(1, 0, 0, &h, &s, &l);
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(l, 0.5f);
    // l = (0.5 + 0.25) / 2 = 0.375; since l is below 0.5, s = d / (max + min) = 0.25 / 0.75 = 1/3.
    MP_RGBtoHSL(0.5f, 0.25f, 0.25f, &h, &s, &l);
    EXPECT_EQ(l, 0.375f);
    EXPECT_FLOAT_EQ(s, 1.0f / 3);
    MP_RGBtoHSL(0.2f, 0.4f, 0.9f, &h, &s, &l);  // blue maximum: (r - g) / d + 4
    EXPECT_FLOAT_EQ(h, ((0.2f - 0.4f) / 0.7f + 4.0f) / 6.0f);
    // l = (0.9 + 0.2) / 2 = 0.55 is above 0.5, so s = d / (2 - max - min) with d = 0.7.
    EXPECT_FLOAT_EQ(s, 0.7f / (2.0f - 0.9f - 0.2f));
    float r, g, b;
    // Zero saturation gives a grey at the lightness, whatever the hue.
    MP_HSLtoRGB(0.5f, 0.0f, 0.3f, &r, &g, &b);
    EXPECT_EQ(r, 0.3f);
    EXPECT_EQ(b, 0.3f);
    EXPECT_FLOAT_EQ(MP_HueToRGB(0.2f, 0.8f, -0.9f), 0.2f + 0.6f * 6.0f * 0.1f);  // wrapped to 0.1
}

// Every colour of an 11 x 11 x 11 grid, greys and primaries included, must come back within 2e-6
// per channel; in the HSL half v holds the lightness.
TEST(ScalarColour, HsvAndHslRoundTrips) {
    for (int ri = 0; ri <= 10; ++ri)
        for (int gi = 0; gi <= 10; ++gi)
            for (int bi = 0; bi <= 10; ++bi) {
                const float r0 = ri / 10.0f, g0 = gi / 10.0f, b0 = bi / 10.0f;
                float h, s, v, r, g, b;
                MP_RGBtoHSV(r0, g0, b0, &h, &s, &v);
                MP_HSVtoRGB(h, s, v, &r, &g, &b);
                EXPECT_NEAR(r, r0, 2e-6f);
                EXPECT_NEAR(g, g0, 2e-6f);
                EXPECT_NEAR(b, b0, 2e-6f);
                MP_RGBtoHSL(r0, g0, b0, &h, &s, &v);
                MP_HSLtoRGB(h, s, v, &r, &g, &b);
                EXPECT_NEAR(r, r0, 2e-6f);
                EXPECT_NEAR(g, g0, 2e-6f);
                EXPECT_NEAR(b, b0, 2e-6f);
            }
}

// Each case names a weight function, an HSV triple, d and the expected weight; hues far from the
// tone and too low a value or saturation give 0.
TEST(ScalarColour, ToneLikelihoods) {
    struct Case {
        float (*fn)(float, float, float, float);
        float h, s, v, d, expected;
    } cases[] = {
        {MP_CalcSkinToneWeight, 0.083f, 0.35f, 0.6f, 1, 1.0f},
        {MP_CalcSkinToneWeight, 0.083f, 0.35f, 0.3f, 1, 0.901250f},   // 0.5^0.15
        {MP_CalcSkinToneWeight, 0.083f, 0.35f, 0.3f, 0, 0.5f},
        {MP_CalcSkinToneWeight, 0.083f, 0.175f, 0.6f, 1, 0.949342f},  // sqrt(0.5)^0.15
        {MP_CalcSkinToneWeight, 0.98f, 0.35f, 0.6f, 1, 0.695086f},    // hue wraps to 0.01
        {MP_CalcSkinToneWeight, 0.1f, 0.6f, 0.8f, 0.5f, 0.665046f},
        {MP_CalcSkinToneWeight, 0.5f, 0.35f, 0.6f, 1, 0.0f},
        {MP_CalcSkyToneWeight, 0.6f, 0.7f, 1.0f, 1, 1.0f},
        {MP_CalcSkyToneWeight, 0.6f, 0.7f, 0.3f, 1, 0.591755f},
        {MP_CalcSkyToneWeight, 0.55f, 0.35f, 0.7f, 0.5f, 0.327440f},
        {MP_CalcSkyToneWeight, 0.6f, 0.7f, 0.05f, 1, 0.0f},
        {MP_CalcSkyToneWeight, 0.3f, 0.7f, 1.0f, 1, 0.0f},
        {MP_CalcGrassToneWeight, 0.31f, 1.0f, 1.0f, 1, 1.0f},
        {MP_CalcGrassToneWeight, 0.31f, 0.5f, 0.5f, 0, 0.582339f},
        {MP_CalcGrassToneWeight, 0.25f, 0.8f, 0.6f, 0.5f, 0.593905f},
        {MP_CalcGrassToneWeight, 0.31f, 0.02f, 1.0f, 1, 0.0f},
        {MP_CalcGrassToneWeight, 0.7f, 1.0f, 1.0f, 1, 0.0f},
    };
    for (const Case& c : cases) {
        float w = c.fn(c.h, c.s, c.v, c.d);
        // A zero weight must be exactly zero, not merely close to it.
        if (c.expected == 0.0f)
            EXPECT_EQ(w, 0.0f) << c.h << " " << c.s << " " << c.v << " " << c.d;
        else
            EXPECT_NEAR(w, c.expected, 2e-5f) << c.h << " " << c.s << " " << c.v << " " << c.d;
    }
}

}  // namespace
