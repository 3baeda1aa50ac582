#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "engine/colormodule/ColorModule.h"
#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/blocks/Scalar.h"
#include "engine/blocks/Tables.h"
#include "common/ThreadCompare.h"

namespace {

using Image = std::vector<uint16_t>;

using ThreadCountScope = quietra_test::ThreadCountScope;

class ColorModule : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitRGBtoHSVTable(); }
};

size_t LatticeIndex(int r, int g, int b) { return size_t(r) * 16384 + size_t(g) * 128 + size_t(b); }

// A picture whose pixels walk through many colours, grey ramps and the extremes.
Image ColourfulImage(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 65535);
    Image img(size_t(w) * h * 3);
    for (auto& v : img) v = uint16_t(d(rng));
    img[0] = img[1] = img[2] = 0;
    img[3] = img[4] = img[5] = 65535;
    return img;
}

float Weight01(uint16_t v) { return float(v) / 65535.0f; }

TEST_F(ColorModule, HsvTableHoldsTruncatedLatticeColours) {
    const uint16_t* t = MP_GetRGBtoHSVTable();
    const uint16_t* red = t + 3 * LatticeIndex(127, 0, 0);
    EXPECT_EQ(red[0], 0);
    EXPECT_EQ(red[1], 65535);
    EXPECT_EQ(red[2], 65535);
    // Cyan (0, 1, 1): hue 0.5 -> 32767 after truncation; grey has no saturation.
    const uint16_t* cyan = t + 3 * LatticeIndex(0, 127, 127);
    EXPECT_EQ(cyan[0], 32767);
    const uint16_t* grey = t + 3 * LatticeIndex(64, 64, 64);
    EXPECT_EQ(grey[1], 0);
    EXPECT_EQ(grey[2], uint16_t(64.0 / 127.0 * 65535.0));
}

// One table of selections checked on the single-colour weight and on the weight table.
TEST_F(ColorModule, SelectionWeightCases) {
    struct Case {
        const char* what;
        float r, g, b;        // colour of a lattice point (multiples of 1/127)
        float hs, he, smin, smax, v0, k;
        int invert;
        float expected;
        float tol;
    };
    const float l38 = 38.0f / 127.0f, l127 = 1.0f;
    const Case cases[] = {
        {"wrapped range takes hue 0.95", l127, 0.0f, l38, 0.9f, 0.1f, 0.0f, 1.0f, 0.0f, 0.0f, 0, 1.0f, 0.0f},
        {"wrapped range takes hue 0.05", l127, l38, 0.0f, 0.9f, 0.1f, 0.0f, 1.0f, 0.0f, 0.0f, 0, 1.0f, 0.0f},
        {"wrapped range rejects hue 0.5", 0.0f, l127, l127, 0.9f, 0.1f, 0.0f, 1.0f, 0.0f, 0.0f, 0, 0.0f, 0.0f},
        {"inverted rejection is 1", 0.0f, l127, l127, 0.9f, 0.1f, 0.0f, 1.0f, 0.0f, 0.0f, 1, 1.0f, 0.0f},
        {"black below source value 0.5", 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.5f, 0.0f, 0, 0.0f, 0.0f},
        {"black below source value, inverted", 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.5f, 0.0f, 1, 1.0f, 0.0f},
        {"inside the core at or above the source value", l127, 0.0f, 0.0f, 0.0f, 0.1f, 0.5f, 1.0f, 0.5f, 0.2f, 0, 1.0f, 0.0f},
    };
    const uint16_t* table = MP_CM_GetWeightTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(MP_CM_CalcSelectionWeight(c.r, c.g, c.b, c.hs, c.he, c.smin, c.smax, c.v0, c.k, c.invert, 0),
                    c.expected, c.tol);
        MP_CM_CreateValueTable(c.v0);
        MP_CM_CreateRGBTable(c.hs, c.he, c.smin, c.smax, c.v0, c.k, c.invert);
        const int r = int(std::lround(c.r * 127)), g = int(std::lround(c.g * 127)), b = int(std::lround(c.b * 127));
        EXPECT_NEAR(Weight01(table[LatticeIndex(r, g, b)]), c.expected, 1.0f / 65535.0f);
    }
    // Soft edge: saturation range 0.4..0.6 with softness 0.2 (edge width 0.1). Saturation
    // 0.65 lies half-way through the edge: (1 - 0.05 / 0.1)^2 = 0.25; 0.75 lies outside.
    EXPECT_NEAR(MP_CM_CalcSelectionWeight(1.0f, 0.35f, 0.35f, 0.0f, 1.0f, 0.4f, 0.6f, 0.0f, 0.2f, 0, 0), 0.25f, 1e-5f);
    EXPECT_NEAR(MP_CM_CalcSelectionWeight(1.0f, 0.25f, 0.25f, 0.0f, 1.0f, 0.4f, 0.6f, 0.0f, 0.2f, 0, 0), 0.0f, 1e-6f);
}

TEST_F(ColorModule, HardEdgeTableHoldsOnlyZeroAndFull) {
    MP_CM_CreateValueTable(0.0f);
    MP_CM_CreateRGBTable(0.2f, 0.4f, 0.3f, 0.8f, 0.0f, 0.0f, 0);
    const uint16_t* t = MP_CM_GetWeightTable();
    size_t selected = 0;
    for (size_t i = 0; i < size_t(MP_CM_TABLE_ENTRIES); ++i) {
        ASSERT_TRUE(t[i] == 0 || t[i] == 65535) << i;
        selected += t[i] == 65535;
    }
    EXPECT_GT(selected, 0u);
    // The value fall-off: 1 at and above the source value, 1 - f^4 below it.
    MP_CM_CreateValueTable(0.5f);
    const float* v = MP_CM_GetValueTable();
    EXPECT_FLOAT_EQ(v[65535], 1.0f);
    EXPECT_FLOAT_EQ(v[0], 0.0f);
    const float x = 16384.0f / 65535.0f, f = (0.5f - x) / 0.5f;
    EXPECT_NEAR(v[16384], 1.0f - f * f * f * f, 1e-6f);
}

TEST_F(ColorModule, MasksOfSelectionAndPickability) {
    const int w = 16, h = 8;
    Image img = ColourfulImage(w, h, 3);
    std::vector<uint16_t> mask(size_t(w) * h, 7);

    // A null image or mask leaves the weight table as it was.
    MP_CM_CreateValueTable(0.0f);
    MP_CM_CreateRGBTable(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0);
    std::vector<uint16_t> before(MP_CM_GetWeightTable(), MP_CM_GetWeightTable() + MP_CM_TABLE_ENTRIES);
    EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0.5f, 0.6f, 0.2f, 0.3f, 0.9f, 0.1f, 1, nullptr, mask.data(), w, h),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0.5f, 0.6f, 0.2f, 0.3f, 0.9f, 0.1f, 1, img.data(), nullptr, w, h),
              MP_ZEROPOINTER);
    EXPECT_EQ(std::memcmp(before.data(), MP_CM_GetWeightTable(), before.size() * 2), 0);
    EXPECT_EQ(mask[0], 7);

    // Each mask value is the pixel's table entry by the channels' top seven bits.
    ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(0.1f, 0.4f, 0.2f, 0.9f, 0.3f, 0.2f, 0, img.data(), mask.data(), w, h),
              MP_SUCCESS);
    const uint16_t* t = MP_CM_GetWeightTable();
    for (int i = 0; i < w * h; ++i) {
        const uint16_t* p = &img[size_t(i) * 3];
        ASSERT_EQ(mask[i], t[LatticeIndex(p[0] >> 9, p[1] >> 9, p[2] >> 9)]);
    }

    // Pickability: full value marks what cannot be picked. Black (s = 0, v = 0) is pickable
    // only when both minima are 0 or less.
    ASSERT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.0f, 1.0f, 0.0f, 1.0f, img.data(), mask.data(), w, h), MP_SUCCESS);
    for (uint16_t m : mask) ASSERT_EQ(m, 0);
    ASSERT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, img.data(), mask.data(), w, h), MP_SUCCESS);
    EXPECT_EQ(mask[0], 65535);  // black
    EXPECT_EQ(mask[1], 65535);  // white has no saturation
    for (int i = 2; i < w * h; ++i) {
        float s, v;
        const uint16_t* p = &img[size_t(i) * 3];
        MP_RGBtoSV(p[0] / 65535.0f, p[1] / 65535.0f, p[2] / 65535.0f, &s, &v);
        ASSERT_EQ(mask[i], (s >= 0.1f && v >= 0.1f) ? 0 : 65535) << i;
    }
}

TEST_F(ColorModule, WideMasksKeepTheirWholeRows) {
    // More than 65,535 pixels in one direction.
    const int w = 70000, h = 2;
    Image img(size_t(w) * h * 3, 0);
    for (int x = 0; x < w; ++x) {
        uint16_t* p = &img[(size_t(w) + x) * 3];  // second row red, first row black
        p[0] = 65535;
    }
    std::vector<uint16_t> mask(size_t(w) * h, 1);
    ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(0.9f, 0.1f, 0.5f, 1.0f, 0.0f, 0.0f, 0, img.data(), mask.data(), w, h),
              MP_SUCCESS);
    for (int x = 0; x < w; ++x) {
        ASSERT_EQ(mask[x], 0) << x;
        ASSERT_EQ(mask[size_t(w) + x], 65535) << x;
    }
}

SBaseData LayerRecord(Image& src, Image& dst, int w, int h) {
    SBaseData d;
    d.width = w;
    d.height = h;
    d.source = src.data();
    d.destination = dst.data();
    for (int i = 0; i < MP_CM_LAYERS; ++i) {
        d.hueStart[i] = 0.0f;
        d.hueEnd[i] = 1.0f;
        d.saturationMin[i] = 0.0f;
        d.saturationMax[i] = 1.0f;
        d.targetHue[i] = 0.5f;
        d.targetSaturation[i] = 0.5f;
        d.targetValue[i] = 0.0f;
        d.saturationGain[i] = 0.5f;
        d.contrast[i] = 0.5f;
    }
    return d;
}

TEST_F(ColorModule, LayerConstants) {
    Image a, b;
    SBaseData d = LayerRecord(a, b, 0, 0);
    d.contrast[0] = 0.0f;
    d.saturationGain[0] = 0.0f;
    d.hueStart[0] = 0.9f;
    d.hueEnd[0] = 0.1f;
    d.targetHue[0] = 0.3f;
    MP_CM_LayerConstants c = MP_CM_CalcLayerConstants(d, 0);
    EXPECT_NEAR(c.contrast, 0.2236f, 1e-4f);     // sqrt(0.05)
    EXPECT_FLOAT_EQ(c.saturationGain, 0.0f);     // sqrt(0)
    EXPECT_NEAR(c.hueShift, 0.3f, 1e-6f);        // centre of 0.9..0.1 is 0
    d.contrast[0] = 1.0f;
    d.saturationGain[0] = 1.0f;
    c = MP_CM_CalcLayerConstants(d, 0);
    EXPECT_FLOAT_EQ(c.contrast, 1.95f);
    EXPECT_FLOAT_EQ(c.saturationGain, 2.0f);
    // Saturation shift: (target - centre) x (half spread + 1).
    d.saturationMin[1] = 0.2f;
    d.saturationMax[1] = 0.6f;
    d.targetSaturation[1] = 0.7f;
    EXPECT_NEAR(MP_CM_CalcLayerConstants(d, 1).saturationShift, (0.7f - 0.4f) * 1.2f, 1e-6f);
}

TEST_F(ColorModule, LayerPass) {
    const int w = 9, h = 7;
    const Image src = ColourfulImage(w, h, 11);

    {  // No active layer: an exact copy; the same buffer stays untouched.
        Image s = src, d(src.size(), 0);
        SBaseData rec = LayerRecord(s, d, w, h);
        ASSERT_EQ(MP_UI_CalcCMEffects(&rec), MP_SUCCESS);
        EXPECT_EQ(d, src);
        rec.destination = s.data();
        ASSERT_EQ(MP_UI_CalcCMEffects(&rec), MP_SUCCESS);
        EXPECT_EQ(s, src);
        EXPECT_EQ(MP_UI_CalcCMEffects(nullptr), MP_ZEROPOINTER);
        rec.source = nullptr;
        EXPECT_EQ(MP_UI_CalcCMEffects(&rec), MP_ZEROPOINTER);
    }
    {  // Saturation gain 0 on a fully selected pixel: saturation 0.5 whatever it was.
        Image s = {65535, 0, 0, 65535, 32768, 32768}, d(6, 0);
        SBaseData rec = LayerRecord(s, d, 2, 1);
        rec.active[0] = 1;
        rec.saturationGain[0] = 0.0f;
        rec.targetHue[0] = 0.5f;  // centre 0.5: hue unchanged
        rec.targetValue[0] = 0.0f;  // source value 0: value unchanged
        ASSERT_EQ(MP_UI_CalcCMEffects(&rec), MP_SUCCESS);
        for (int p = 0; p < 2; ++p) {
            float hh, ss, vv;
            MP_RGBtoHSV(d[p * 3] / 65535.0f, d[p * 3 + 1] / 65535.0f, d[p * 3 + 2] / 65535.0f, &hh, &ss, &vv);
            EXPECT_NEAR(ss, 0.5f, 2e-4f);
            EXPECT_NEAR(vv, 1.0f, 2e-4f);
        }
    }
    {  // Layers 2 and 4: layer 2 reads the source and copies the pixels it does not select;
       // layer 4 works on layer 2's result in place.
        Image s = {65535, 0, 0, 0, 0, 65535}, d(6, 1);  // red, blue
        SBaseData rec = LayerRecord(s, d, 2, 1);
        rec.active[2] = rec.active[4] = 1;
        // Layer 2 selects reds (hue 0.9..0.1) and turns them green (hue shift +1/3).
        rec.hueStart[2] = 0.9f;
        rec.hueEnd[2] = 0.1f;
        rec.targetHue[2] = 1.0f / 3.0f;
        rec.targetSaturation[2] = 0.5f;
        // Layer 4 selects greens (0.3..0.4) and darkens them to value 0.5.
        rec.hueStart[4] = 0.3f;
        rec.hueEnd[4] = 0.4f;
        rec.targetHue[4] = 0.35f;
        rec.sourceValue[4] = 1.0f;
        rec.targetValue[4] = 0.5f;
        ASSERT_EQ(MP_UI_CalcCMEffects(&rec), MP_SUCCESS);
        EXPECT_LE(d[0], 2);
        EXPECT_NEAR(d[1], 32767, 8);
        EXPECT_LE(d[2], 2);
        EXPECT_EQ(d[3], 0);  // blue: copied by layer 2, not selected by layer 4
        EXPECT_EQ(d[4], 0);
        EXPECT_EQ(d[5], 65535);
    }
}

TEST_F(ColorModule, HalfWeightAveragesShiftedAndInputColour) {
    // Saturation 0.65 in the soft edge of 0.4..0.6 (softness 0.2): weight 0.25 in the
    // single-colour formula; the table's lattice weight is read back and used for the check.
    Image s = {65535, 22937, 22937}, d(3, 0);
    SBaseData rec = LayerRecord(s, d, 1, 1);
    rec.active[0] = 1;
    rec.saturationMin[0] = 0.4f;
    rec.saturationMax[0] = 0.6f;
    rec.softness[0] = 0.2f;
    rec.targetHue[0] = 1.0f;       // centre 0.5: hue + 0.5 -> cyan
    rec.targetSaturation[0] = 0.5f;
    ASSERT_EQ(MP_UI_CalcCMEffects(&rec), MP_SUCCESS);
    const float w = MP_CM_GetWeightTable()[LatticeIndex(127, 22937 >> 9, 22937 >> 9)] / 65535.0f;
    ASSERT_GT(w, 0.0f);
    ASSERT_LT(w, 1.0f);
    float hh, ss, vv, r2, g2, b2;
    const float in[3] = {1.0f, 22937 / 65535.0f, 22937 / 65535.0f};
    MP_RGBtoHSV(in[0], in[1], in[2], &hh, &ss, &vv);
    const float shift = (0.5f - 0.5f) * 1.0f;
    MP_HSVtoRGB(std::fmod(hh + 0.5f, 1.0f), std::clamp(ss + shift, 0.0f, 1.0f), vv, &r2, &g2, &b2);
    const float shifted[3] = {r2, g2, b2};
    for (int k = 0; k < 3; ++k) {
        const double expected = (double(shifted[k]) * w + double(in[k]) * (1.0 - w)) * 65535.0;
        EXPECT_NEAR(d[k], expected, 2.0) << k;
    }
}

std::vector<float> IdentityLut(int n) {
    std::vector<float> lut(size_t(n) * n * n * 3);
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r) {
                float* e = &lut[3 * (size_t(r) + size_t(n) * g + size_t(n) * n * b)];
                e[0] = float(r) / float(n - 1);
                e[1] = float(g) / float(n - 1);
                e[2] = float(b) / float(n - 1);
            }
    return lut;
}

// Neutral adjustments after the strength: brightness .. blue balance 0.5, protections 0.
void Derive(int n, const std::vector<float>& src, std::vector<float>& dst, float strength,
            std::vector<std::pair<int, float>> set = {}) {
    float p[15] = {0, strength, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 0, 0, 0};
    for (auto [i, v] : set) p[i] = v;
    MP_calcLUTtoLUTCalc(n, src.data(), dst.data(), p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10],
                        p[11], p[12], p[13], p[14]);
}

TEST_F(ColorModule, DerivedLuts) {
    const int n = 17;
    const size_t entries = size_t(n) * n * n;
    std::vector<float> src(entries * 3), dst(entries * 3);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> u(-0.2f, 1.2f);
    for (float& v : src) v = u(rng);
    const std::vector<float> id = IdentityLut(n);

    Derive(n, src, dst, 0.0f);
    for (size_t i = 0; i < dst.size(); ++i) ASSERT_NEAR(dst[i], id[i], 1e-6f) << i;
    Derive(n, src, dst, 1.0f);
    // L + (s - L) x 1 equals s up to the rounding of the float subtraction.
    for (size_t i = 0; i < dst.size(); ++i) ASSERT_NEAR(dst[i], std::clamp(src[i], 0.0f, 1.0f), 1e-6f) << i;

    auto at = [&](int r, int g, int b) { return &dst[3 * (size_t(r) + size_t(n) * g + size_t(n) * n * b)]; };
    // Brightness 1 (B = 2): at v = 1, t = 0.75 and each channel becomes 0.75 + 0.25 c.
    Derive(n, id, dst, 0.0f, {{2, 1.0f}});
    EXPECT_NEAR(at(16, 8, 0)[1], 0.75f + 0.25f * 0.5f, 1e-6f);
    EXPECT_NEAR(at(16, 8, 0)[2], 0.75f, 1e-6f);
    // Brightness 0 on black: t = 1, black stays black.
    Derive(n, id, dst, 0.0f, {{2, 0.0f}});
    EXPECT_EQ(at(0, 0, 0)[0], 0.0f);
    // Saturation 1: factor 2^2.5 around the mean (0.333333 as the mean's weight).
    Derive(n, id, dst, 0.0f, {{4, 1.0f}});
    {
        const double L[3] = {0.5, 0.5, 0.5625};
        const double y = float((0.5f + 0.5f + 0.5625f) * 0.333333f);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(at(8, 8, 9)[k], y + (L[k] - y) * std::pow(2.0, 2.5), 1e-5) << k;
    }
    // Red balance 1: exponents 0.5 (red), 1.5 (green, blue).
    Derive(n, id, dst, 0.0f, {{7, 1.0f}});
    EXPECT_NEAR(at(4, 4, 4)[0], 0.5f, 1e-6f);
    EXPECT_NEAR(at(4, 4, 4)[1], 0.125f, 1e-6f);
    EXPECT_NEAR(at(4, 4, 4)[2], 0.125f, 1e-6f);
    // Sky protection from a black source at strength 1: the result is L x u, with
    // u = sqrt((1 - |0.599 - h| / 0.119) s) inside hues 0.48..0.718 and 0 outside.
    std::vector<float> black(entries * 3, 0.0f);
    Derive(n, black, dst, 1.0f, {{14, 1.0f}});
    int inside = 0;
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r) {
                const float L[3] = {float(r) / 16.0f, float(g) / 16.0f, float(b) / 16.0f};
                float h, s, v;
                MP_RGBtoHSV(L[0], L[1], L[2], &h, &s, &v);
                double uu = 0.0;
                if (h >= 0.48f && h <= 0.718f) {
                    uu = std::sqrt((1.0 - std::fabs(0.599 - h) / 0.119) * s);
                    ++inside;
                }
                for (int k = 0; k < 3; ++k) ASSERT_NEAR(at(r, g, b)[k], L[k] * uu, 1e-5) << r << g << b;
            }
    EXPECT_GT(inside, 0);

    // Refusals: nothing is written for n < 2 or a null LUT.
    std::vector<float> keep = dst;
    Derive(1, src, dst, 0.5f);
    MP_calcLUTtoLUTCalc(n, nullptr, dst.data(), 1, .5f, .5f, .5f, .5f, .5f, .5f, .5f, .5f, 0, 0, 0, 0, 0);
    EXPECT_EQ(dst, keep);
}

TEST_F(ColorModule, AppliedLuts) {
    const int n = 17;
    const std::vector<float> id = IdentityLut(n);
    // A gradient through the identity LUT comes back within one unit.
    const int w = 256;
    Image img(size_t(w) * 3);
    for (int x = 0; x < w; ++x) {
        img[x * 3] = uint16_t(x * 257);
        img[x * 3 + 1] = uint16_t(65535 - x * 257);
        img[x * 3 + 2] = uint16_t((x * 7919) & 0xffff);
    }
    Image out = img;
    MP_calcLUTtoImage(w, 1, n, id.data(), 0, out.data());
    for (size_t i = 0; i < img.size(); ++i) ASSERT_NEAR(out[i], img[i], 1) << i;

    // A full-scale pixel reads only the last entry.
    std::vector<float> lut(id.size(), 0.25f);
    float* last = &lut[lut.size() - 3];
    last[0] = 0.5f;
    last[1] = 0.75f;
    last[2] = 1.0f;
    Image white = {65535, 65535, 65535};
    MP_calcLUTtoImage(1, 1, n, lut.data(), 0, white.data());
    EXPECT_EQ(white, (Image{32767, 49151, 65535}));

    // Refusals leave the image alone.
    Image keep = img;
    MP_calcLUTtoImage(w, 1, 1, id.data(), 0, img.data());
    MP_calcLUTtoImage(w, 1, n, nullptr, 0, img.data());
    EXPECT_EQ(img, keep);
}

TEST_F(ColorModule, ThreadCountDoesNotChangeResults) {
    const int w = 37, h = 23, n = 9;
    const Image src = ColourfulImage(w, h, 21);
    std::vector<float> base(size_t(n) * n * n * 3);
    std::mt19937 rng(2);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    for (float& v : base) v = u(rng);
    auto run = [&](int threads) {
        ThreadCountScope scope(threads);
        std::vector<uint16_t> out;
        std::vector<uint16_t> mask(size_t(w) * h);
        MP_CM_CreateGrey16MaskBySelection(0.8f, 0.3f, 0.1f, 0.7f, 0.4f, 0.3f, 0, src.data(), mask.data(), w, h);
        out.insert(out.end(), mask.begin(), mask.end());
        out.insert(out.end(), MP_CM_GetWeightTable(), MP_CM_GetWeightTable() + MP_CM_TABLE_ENTRIES);
        Image s = src, d(src.size());
        SBaseData rec = LayerRecord(s, d, w, h);
        rec.active[1] = rec.active[3] = 1;
        rec.softness[1] = 0.4f;
        rec.saturationMin[3] = 0.3f;
        rec.softness[3] = 0.1f;
        rec.targetHue[3] = 0.1f;
        MP_UI_CalcCMEffects(&rec);
        out.insert(out.end(), d.begin(), d.end());
        std::vector<float> lut(base.size());
        Derive(n, base, lut, 0.7f, {{2, 0.8f}, {3, 0.3f}, {7, 0.6f}, {12, 0.5f}, {13, 0.4f}, {14, 0.9f}});
        Image img = src;
        MP_calcLUTtoImage(w, h, n, lut.data(), 5, img.data());
        out.insert(out.end(), img.begin(), img.end());
        const uint16_t* lb = reinterpret_cast<const uint16_t*>(lut.data());
        out.insert(out.end(), lb, lb + lut.size() * 2);
        return out;
    };
    const auto one = run(1);
    EXPECT_EQ(run(3), one);
    EXPECT_EQ(run(8), one);
}

// Every parameter at values far outside its range, and NaN, must leave defined results (the
// sanitizer build checks for undefined float conversions and divisions).
TEST_F(ColorModule, HostileValuesStayDefined) {
    const int w = 8, h = 5, n = 5;
    const float values[] = {0.0f, 1.0f, 10.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    const Image src = ColourfulImage(w, h, 8);
    std::vector<float> base = IdentityLut(n), lut(base.size());
    for (float v : values) {
        for (int param = 0; param < 7; ++param) {
            float a[7] = {0.1f, 0.4f, 0.2f, 0.8f, 0.3f, 0.2f, 0.5f};
            a[param] = v;
            MP_CM_CalcSelectionWeight(0.3f, 0.6f, 0.9f, a[0], a[1], a[2], a[3], a[4], a[5], 0, 0);
            std::vector<uint16_t> mask(size_t(w) * h);
            ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(a[0], a[1], a[2], a[3], a[4], a[5], 1, src.data(),
                                                        mask.data(), w, h),
                      MP_SUCCESS);
            ASSERT_EQ(MP_CM_CreateGrey16MaskByPickablilty(a[0], a[1], a[2], a[3], src.data(), mask.data(), w, h),
                      MP_SUCCESS);
            Image s = src, d(src.size());
            SBaseData rec = LayerRecord(s, d, w, h);
            rec.active[0] = 1;
            rec.hueStart[0] = a[0];
            rec.hueEnd[0] = a[1];
            rec.saturationMin[0] = a[2];
            rec.targetHue[0] = a[3];
            rec.targetSaturation[0] = a[4];
            rec.saturationGain[0] = a[5];
            rec.contrast[0] = a[6];
            rec.softness[0] = v;
            ASSERT_EQ(MP_UI_CalcCMEffects(&rec), MP_SUCCESS);
        }
        for (int param = 1; param <= 14; ++param) {
            Derive(n, base, lut, 0.5f, {{param, v}});
            for (float x : lut) ASSERT_TRUE(x >= 0.0f && x <= 1.0f) << param << " " << v;
            Image img = src;
            MP_calcLUTtoImage(w, h, n, lut.data(), 3, img.data());
        }
    }
}

}  // namespace
