// Colour filter/intensity/vibrance/mix, HSL, hue bands, vignette, centre light, basic tools
// and highlights.
#include <array>

#include "ToneTestUtil.h"

using namespace tone_test;

namespace {

// One additive geometry set of radius 10 px around the centre of a w x h image (row k).
void CentreGeometry(MP_Params& p, int k, int w, int h) {
    float* g = &p.p[k][0];
    g[0] = 1.0f;
    g[1] = (10.0f / w - 0.001f) / 0.999f;
    g[2] = (10.0f / h - 0.001f) / 0.999f;
    g[3] = 1.0f;
    g[4] = 0.5f;
    g[5] = 1.0f;
    g[6] = 0.5f;
    g[7] = 0.5f;
}

Image Pixels(std::initializer_list<std::array<uint16_t, 3>> px) {
    Image img;
    for (auto& c : px) img.insert(img.end(), c.begin(), c.end());
    return img;
}

// Colour intensity of one pixel in double precision (mask 1): the floored channels through
// (log2(1 + x))^k at their table index, rescaled to the floored sum.
std::array<double, 3> RefIntensity(uint16_t r, uint16_t g, uint16_t b, double k) {
    const double f[3] = {0.001 + 0.999 * Unit(r), 0.001 + 0.999 * Unit(g), 0.001 + 0.999 * Unit(b)};
    double q[3], Q = 0, S = 0;
    for (int c = 0; c < 3; ++c) {
        const double x = std::floor(f[c] * 65535.0) * (65537.0 / 4294967296.0);
        q[c] = std::pow(std::log2(1 + x), k);
        Q += q[c];
        S += f[c];
    }
    std::array<double, 3> out;
    for (int c = 0; c < 3; ++c) out[c] = std::min(1.0, q[c] * S / Q) * 65535.0;
    return out;
}

}  // namespace

TEST(ColorIntensity, ExponentOfTheSlider) {
    EXPECT_FLOAT_EQ(MP_ColorIntensityExponent(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(MP_ColorIntensityExponent(0.5f), 1.25f);
    EXPECT_FLOAT_EQ(MP_ColorIntensityExponent(0.5625f), 1.875f);
    EXPECT_FLOAT_EQ(MP_ColorIntensityExponent(1.0f), 6.25f);
}

TEST(ColorIntensity, CurveKeepsTheChannelSumAndZeroDesaturates) {
    Image src = Pixels({{40000, 20000, 10000}, {1000, 30000, 60000}, {65535, 65535, 0}}), out(9);
    MP_Params p = Params();
    FlatSpline(p, 1, 1.0f);
    PlainLayer(p, 2);
    for (float slider : {0.5625f, 0.9f}) {
        p.p[0][0] = slider;
        ASSERT_EQ(RunKernel("MP_calcPixelColorIntensity", 3, 1, src, out, p), MP_SUCCESS);
        for (int i = 0; i < 3; ++i) {
            auto ref = RefIntensity(src[3 * i], src[3 * i + 1], src[3 * i + 2], MP_ColorIntensityExponent(slider));
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(out[3 * i + c], ref[c], 2.0) << slider << " " << i << " " << c;
        }
    }
    p.p[0][0] = 0.0f;  // k = 0: the mean of the floored channels
    ASSERT_EQ(RunKernel("MP_calcPixelColorIntensity", 3, 1, src, out, p), MP_SUCCESS);
    for (int i = 0; i < 3; ++i) {
        double mean = 0;
        for (int c = 0; c < 3; ++c) mean += (0.001 + 0.999 * Unit(src[3 * i + c])) / 3.0;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(out[3 * i + c], mean * 65535.0, 1.5);
    }
}

TEST(ColorIntensity, PixelsOutsideTheGeometryKeepTheirSamples) {
    const int w = 60, h = 40;
    for (const char* name : {"MP_calcPixelColorIntensity", "MP_calcPixelColorVibrance"}) {
        Image src = Uniform(w, h, 0, 0, 0), out(src.size(), 1234);
        MP_Params p = Params();
        p.p[0][0] = 0.8f;
        FlatSpline(p, 1, 1.0f);
        PlainLayer(p, 2);
        CentreGeometry(p, 3, w, h);
        ASSERT_EQ(RunKernel(name, w, h, src, out, p), MP_SUCCESS);
        EXPECT_EQ(out[0], 0) << name;  // black stays black outside (not lifted to 65)
        const size_t centre = (size_t(h / 2) * w + w / 2) * 3;
        EXPECT_EQ(out[centre], 65) << name;  // inside: the floored black 0.001 + 0.999 x 0
    }
}

TEST(ColorVibrance, WeightsTheCurveBySaturationAndHue) {
    // A above 0.5: b = 1 - (S + sqrt(h)) / 2 for the floored pixel, then b x curve + (1 - b) x s'.
    Image src = Pixels({{20000, 30000, 50000}, {50000, 30000, 10000}}), out(6);
    MP_Params p = Params();
    p.p[0][0] = 0.8f;
    FlatSpline(p, 1, 1.0f);
    PlainLayer(p, 2);
    ASSERT_EQ(RunKernel("MP_calcPixelColorVibrance", 2, 1, src, out, p), MP_SUCCESS);
    for (int i = 0; i < 2; ++i) {
        const double k = MP_ColorIntensityExponent(0.8f);
        auto curve = RefIntensity(src[3 * i], src[3 * i + 1], src[3 * i + 2], k);
        double f[3];
        for (int c = 0; c < 3; ++c) f[c] = 0.001 + 0.999 * Unit(src[3 * i + c]);
        const double mx = std::max({f[0], f[1], f[2]}), mn = std::min({f[0], f[1], f[2]}), d = mx - mn;
        const double S = d / mx;
        double H = mx == f[0] ? 60 * (f[1] - f[2]) / d : (mx == f[1] ? 60 * ((f[2] - f[0]) / d + 2) : 60 * ((f[0] - f[1]) / d + 4));
        if (H < 0) H += 360;
        const double hue = H >= 30 ? std::fabs(210 - H) / 180 : (H + 150) / 180;
        const double b = 1 - (S + std::sqrt(hue)) * 0.5;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[3 * i + c], b * curve[c] + (1 - b) * f[c] * 65535.0, 2.0) << i << " " << c;
    }
}

TEST(ColorFilter, NeutralIntensityFullDecolouringAndHueWrap) {
    Image src = RandomImage(16, 8, 21), out(src.size()), out2(src.size());
    MP_Params p = Params();
    PlainLayer(p, 3);
    p.p[0][0] = 0.3f;
    p.p[1][0] = 0.0f;  // factors 0.5: D is the mean
    ASSERT_EQ(RunKernel("MP_calcPixelColorFilter", 16, 8, src, out, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(src, out), 1);
    // Hue 1 is red again, like 0; 2.0 and -1.0 wrap the same way.
    p.p[1][0] = 0.4f;
    p.p[0][0] = 0.0f;
    ASSERT_EQ(RunKernel("MP_calcPixelColorFilter", 16, 8, src, out, p), MP_SUCCESS);
    for (float hue : {1.0f, 2.0f, -1.0f}) {
        p.p[0][0] = hue;
        ASSERT_EQ(RunKernel("MP_calcPixelColorFilter", 16, 8, src, out2, p), MP_SUCCESS);
        EXPECT_EQ(out, out2) << hue;
    }
    // Full decolouring: grey at the filtered brightness D (red filter, o = 1.6).
    p.p[0][0] = 0.0f;
    p.p[2][0] = 1.0f;
    ASSERT_EQ(RunKernel("MP_calcPixelColorFilter", 16, 8, src, out, p), MP_SUCCESS);
    const double o = 1.6, F[3] = {0.5 * (1 - o) + o * 1.0, 0.5 * (1 - o) + o * 0.1, 0.5 * (1 - o) + o * 0.1};
    for (size_t i = 0; i < src.size(); i += 3) {
        const double D = std::min((F[0] * src[i] + F[1] * src[i + 1] + F[2] * src[i + 2]) / (F[0] + F[1] + F[2]), 65535.0);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(out[i + c], std::max(0.0, D), 1.0);
    }
}

TEST(ColorMix, ZeroAmountAndBlackColour) {
    Image src = RandomImage(9, 7, 22), out(src.size()), out2(src.size());
    MP_Params p = Params();
    PlainLayer(p, 2);
    p.p[1][2] = 1.0f;
    p.p[1][3] = 0.2f;
    p.p[1][4] = 0.1f;
    ASSERT_EQ(RunKernel("MP_calcPixelColorMix", 9, 7, src, out, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(src, out), 1);
    p.p[0][0] = 0.6f;
    p.p[1][2] = p.p[1][3] = p.p[1][4] = 0.0f;
    ASSERT_EQ(RunKernel("MP_calcPixelColorMix", 9, 7, src, out, p), MP_SUCCESS);
    p.p[1][2] = p.p[1][3] = p.p[1][4] = 0.57735f;
    ASSERT_EQ(RunKernel("MP_calcPixelColorMix", 9, 7, src, out2, p), MP_SUCCESS);
    EXPECT_EQ(out, out2);
    // Worked value: (1 - m) s + mc x m / (lum(mc) + 0.001) x lum(s).
    const double w = 0.6 / (0.57735 + 0.001);
    const double lum = 0.3333 * Unit(src[0]) + 0.3334 * Unit(src[1]) + 0.3333 * Unit(src[2]);
    EXPECT_NEAR(out[0], std::min(1.0, 0.4 * Unit(src[0]) + 0.57735 * w * lum) * 65535.0, 1.5);
}

TEST(OriginalBlend, RestoresOrPushesAwayFromTheUnprocessedImage) {
    Image org = RandomImage(12, 6, 23), cur = RandomImage(12, 6, 24);
    MP_Params p = Params();
    FlatSpline(p, 1, 1.0f);
    PlainLayer(p, 2);
    p.p[0][0] = 1.0f;  // h = 1: the unprocessed image where the mask is 1
    Image o = org, c = cur;
    ASSERT_EQ(RunKernel("MP_calcPixelOriginalBlend", 12, 6, o, c, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(c, org), 1);
    p.p[0][0] = 0.5f;  // h = 0 leaves the current image
    c = cur;
    ASSERT_EQ(RunKernel("MP_calcPixelOriginalBlend", 12, 6, o, c, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(c, cur), 1);
    // Same buffer: unchanged within one step, whatever the amount.
    p.p[0][0] = 0.1f;
    c = cur;
    ASSERT_EQ(RunKernel("MP_calcPixelOriginalBlend", 12, 6, c, c, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(c, cur), 1);
}

TEST(HSL, NeutralTurnAndGreys) {
    Image src = Pixels({{65535, 0, 0}, {10000, 40000, 20000}, {30000, 30000, 30000}, {0, 0, 0}}), out(12);
    MP_Params p = Params();
    p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f;
    FlatSpline(p, 3, 1.0f);
    PlainLayer(p, 4);
    ASSERT_EQ(RunKernel("MP_calcPixelHSL", 4, 1, src, out, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(src, out), 1);  // greys stay grey (no 65-step tint)
    p.p[0][0] = 1.0f;  // half a turn: red becomes cyan
    ASSERT_EQ(RunKernel("MP_calcPixelHSL", 4, 1, src, out, p), MP_SUCCESS);
    EXPECT_LE(out[0], 1);
    EXPECT_GE(out[1], 65534);
    EXPECT_GE(out[2], 65534);
    EXPECT_NEAR(out[6], 30000, 1);  // the grey keeps its colour
    EXPECT_EQ(out[7], out[6]);
    EXPECT_EQ(out[8], out[6]);
    // Value up, saturation up: greys (and black) only change their value.
    p.p[0][0] = 0.5f;
    p.p[1][0] = 1.0f;
    p.p[2][0] = 0.6f;  // b = 0.2
    ASSERT_EQ(RunKernel("MP_calcPixelHSL", 4, 1, src, out, p), MP_SUCCESS);
    EXPECT_NEAR(out[6], (Unit(30000) + 0.2) * 65535.0, 1.5);
    EXPECT_EQ(out[7], out[6]);
    EXPECT_NEAR(out[9], 0.2 * 65535.0, 1.5);
    EXPECT_EQ(out[10], out[9]);
    EXPECT_EQ(out[11], out[9]);
}

TEST(HSL, AdjustTurnsOnlyColoursNearThePick) {
    Image src = Pixels({{65535, 0, 0}, {0, 0, 65535}, {20000, 20000, 20000}}), out(9);
    MP_Params p = Params();
    p.p[0][0] = 1.0f;
    p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.5f;
    p.p[4][2] = 1.0f;  // picked red
    PlainLayer(p, 5);
    ASSERT_EQ(RunKernel("MP_calcPixelAdjustHSL", 3, 1, src, out, p), MP_SUCCESS);
    EXPECT_LE(out[0], 1);
    EXPECT_GE(out[1], 65534);
    EXPECT_GE(out[2], 65534);
    EXPECT_LE(std::abs(out[3] - 0) + std::abs(out[4] - 0) + std::abs(out[5] - 65535), 2);  // blue kept
    EXPECT_NEAR(out[6], 20000, 1);
    EXPECT_EQ(out[7], out[6]);
    EXPECT_EQ(out[8], out[6]);
}

TEST(HueBands, ShiftTurnsTheRedBandAndLeavesGreys) {
    Image src = Pixels({{65535, 0, 0}, {1000, 1000, 1000}, {65535, 65535, 65535}}), out(9);
    MP_Params p = Params();
    for (int b = 0; b < 6; ++b) p.p[b][0] = 0.5f;
    p.p[0][0] = 0.5f + 120.0f / 360.0f;  // red band turned by 120 degrees
    PlainLayer(p, 6);
    ASSERT_EQ(RunKernel("MP_calcPixelHueShift", 3, 1, src, out, p), MP_SUCCESS);
    EXPECT_LE(out[0], 2);
    EXPECT_GE(out[1], 65530);
    EXPECT_LE(out[2], 2);
    for (int c = 3; c < 9; ++c) EXPECT_NEAR(out[c], src[c], 1) << c;  // greys are not turned red
}

TEST(HueBands, ExposeScalesByBandWeightAndSaturation) {
    Image src = Pixels({{32768, 0, 0}, {20000, 20000, 20000}, {0, 0, 30000}}), out(9);
    MP_Params p = Params();
    for (int b = 0; b < 6; ++b) p.p[b][0] = 0.5f;
    p.p[0][0] = 1.0f;  // red exposure +1
    PlainLayer(p, 6);
    ASSERT_EQ(RunKernel("MP_calcPixelHueExpose", 3, 1, src, out, p), MP_SUCCESS);
    const double L = 0.3333 * Unit(32768);
    EXPECT_NEAR(out[0], std::min(1.0, 2.0 * L / (L + 0.001) * Unit(32768)) * 65535.0, 2.0);
    const double Lg = Unit(20000);  // grey: only L / (L + 0.001)
    EXPECT_NEAR(out[3], Lg / (Lg + 0.001) * Unit(20000) * 65535.0, 1.5);
    const double Lb = 0.3333 * Unit(30000);  // blue band at exposure 0
    EXPECT_NEAR(out[8], Lb / (Lb + 0.001) * Unit(30000) * 65535.0, 1.5);
}

TEST(Vignette, NeutralDarkeningAndCentre) {
    const int w = 41, h = 31;
    Image src = Uniform(w, h, 30000, 30000, 30000), out(src.size());
    MP_Params p = Params();
    p.p[0][0] = 0.5f;  // P = 0
    p.p[2][0] = 1.0f;
    p.p[3][0] = p.p[3][1] = 0.5f;
    p.p[4][2] = p.p[4][3] = p.p[4][4] = 1.0f;
    PlainLayer(p, 5);
    ASSERT_EQ(RunKernel("MP_calcPixelVignette", w, h, src, out, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(src, out), 1);
    p.p[0][0] = 0.2f;  // darken
    ASSERT_EQ(RunKernel("MP_calcPixelVignette", w, h, src, out, p), MP_SUCCESS);
    const size_t centre = (size_t(h / 2) * w + w / 2) * 3;
    // Centre: V close to 1 (rho = u / sqrt(dx^2 + dy^2 + u^2) with the pixel grid offset).
    EXPECT_NEAR(out[centre], 30000, 60);
    EXPECT_LT(out[0], out[centre] - 1000);  // corners darker
    // Reference at the corner (0, 0): dx = -0.5 ax, dy = -0.5 ay (alpha 1: ax = ay = 1).
    const double P = 3.9 * (0.2f - 0.5f), u = 2 - std::fabs(P), a = std::sqrt(2 * std::fabs(P)), n = 3.0;
    const double rho = u / std::sqrt(0.25 + 0.25 + u * u);
    const double V = std::pow(std::floor(rho * 65535.0) * (65537.0 / 4294967296.0), n);
    EXPECT_NEAR(out[0], std::max(0.0, 30000 * (1 - a) + a * V * 30000), 2.0);
}

TEST(CenterLight, NeutralAndBrightCentre) {
    const int w = 21, h = 21;
    Image src = Uniform(w, h, 20000, 30000, 40000), out(src.size());
    MP_Params p = Params();
    p.p[0][0] = p.p[1][0] = 0.5f;
    p.p[2][0] = 1.0f;
    p.p[3][0] = p.p[3][1] = 0.5f;
    PlainLayer(p, 4);
    ASSERT_EQ(RunKernel("MP_calcPixelCenterLight", w, h, src, out, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(src, out), 1);
    p.p[0][0] = 0.75f;  // s1 = 0.5
    ASSERT_EQ(RunKernel("MP_calcPixelCenterLight", w, h, src, out, p), MP_SUCCESS);
    // Pixel (10, 10): dx = dy = 10/21 - 0.5, e = 1 - 0.5 (1 - 2 dist).
    const double d = std::sqrt(2.0) * std::fabs(10.0 / 21 - 0.5), e = 1 - 0.5 * (1 - 2 * d);
    const size_t c = (size_t(10) * w + 10) * 3;
    EXPECT_NEAR(out[c], std::pow(Unit(20000), e) * 65535.0, 1.5);
    EXPECT_NEAR(out[c + 2], std::pow(Unit(40000), e) * 65535.0, 1.5);
}

TEST(BasicTools, NeutralMaskedOffAndBrightness) {
    Image src = RandomImage(20, 10, 31), out(src.size());
    MP_Params p = Params();
    p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f;
    FlatSpline(p, 3, 1.0f);
    PlainLayer(p, 4);
    ASSERT_EQ(RunKernel("MP_calcPixelBasicTools", 20, 10, src, out, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(src, out), 1);
    p.p[0][0] = 0.9f;
    p.p[1][0] = 0.8f;
    p.p[2][0] = 0.1f;
    FlatSpline(p, 3, 0.0f);  // mask 0: no effect
    ASSERT_EQ(RunKernel("MP_calcPixelBasicTools", 20, 10, src, out, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(src, out), 1);
    // Brightness +0.5, contrast 1, gamma 1: min(1, x + 0.5) through the identity power curve.
    FlatSpline(p, 3, 1.0f);
    p.p[0][0] = 0.75f;
    p.p[1][0] = p.p[2][0] = 0.5f;
    ASSERT_EQ(RunKernel("MP_calcPixelBasicTools", 20, 10, src, out, p), MP_SUCCESS);
    for (size_t i = 0; i < src.size(); i += 5) {
        const double x3 = std::min(1.0, Unit(src[i]) + 0.5);
        EXPECT_NEAR(out[i], std::round(x3 * 65535.0), 1.0) << i;
    }
    // Gamma: slider 0.25 gives t = 1.4975, e = t^2.
    p.p[0][0] = 0.5f;
    p.p[2][0] = 0.25f;
    ASSERT_EQ(RunKernel("MP_calcPixelBasicTools", 20, 10, src, out, p), MP_SUCCESS);
    const double e = std::pow((1 - 0.25) * 1.99 + 0.005, 2.0);
    for (size_t i = 0; i < src.size(); i += 5)
        EXPECT_NEAR(out[i], std::pow(src[i] / 65535.0, e) * 65535.0, 1.0) << i;
}

TEST(Highlights, RecoverWithoutStrengthKeepsGreysAndIgnoresTheSource) {
    const int w = 24, h = 16;
    Image img = Uniform(w, h, 50000, 50000, 50000);
    for (size_t i = 0; i < 30; ++i) img[i] = 0;  // some black pixels
    MP_Params p = Params();
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 1.0f;
    PlainLayer(p, 3);
    Image garbage = RandomImage(w, h, 32), out = img;
    ASSERT_EQ(RunKernel("MP_calcPixelHighlightRecover", w, h, garbage, out, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(img, out), 1);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(out[i], 0);
    // With strength: the result depends only on the destination.
    p.p[0][0] = 1.0f;
    Image a = RandomImage(w, h, 33), b = a, other = RandomImage(w, h, 34);
    ASSERT_EQ(RunKernel("MP_calcPixelHighlightRecover", w, h, a, a, p), MP_SUCCESS);
    ASSERT_EQ(RunKernel("MP_calcPixelHighlightRecover", w, h, other, b, p), MP_SUCCESS);
    EXPECT_EQ(a, b);
}

TEST(Highlights, RecoverCompressesABrightGreyTowardTheSquare) {
    // A flat grey image: the blurred map equals the map, so one iteration is
    // y = ((16384 - o) c + o ((Q c h + (16384 - h) c) >> 14)) >> 14 with sigma = 0.
    const int w = 8, h = 8;
    Image img = Uniform(w, h, 60000, 60000, 60000);
    MP_Params p = Params();
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.0f;
    p.p[2][0] = 1.0f;
    PlainLayer(p, 3);
    int64_t c = 60000;
    const int64_t iR = int64_t(0.3333f * 16384), iG = int64_t(0.3334f * 16384), iB = int64_t(0.3333f * 16384);
    for (int it = 0; it < 4; ++it) {
        const int64_t l = (iR * c + iG * c + iB * c) >> 14;
        const float x = float(l) * MP_INV65535;
        const int64_t m = int64_t(65535.0f * std::pow(x, 2.0f));
        const int64_t hh = (m * 16384) >> 16;
        const int64_t o = int64_t(16384.0f * std::sqrt(float((c + 2 * c + c) >> 2) / 65535.0f));
        const float xc = float(c) * MP_INV65535;
        const int64_t Q = int64_t(65535.0f * (xc * xc));
        const int64_t y = ((16384 - o) * c + o * ((Q * hh + (16384 - hh) * c) >> 14)) >> 14;
        const float mu = float(3 * y) * 0.3333f, v = 1.0f / (float(3 * c) * 0.3333f);
        c = int64_t(float(c) * v * mu);
    }
    ASSERT_EQ(RunKernel("MP_calcPixelHighlightRecover", w, h, img, img, p), MP_SUCCESS);
    EXPECT_NEAR(img[0], c, 2);
    EXPECT_LT(img[0], 60000);
}

TEST(Highlights, ProtectPassesAndFullScaleGuard) {
    Image src = RandomImage(16, 9, 35);
    MP_Params p = Params();
    p.p[0][0] = 1.0f;  // 10 passes
    p.p[1][0] = 0.7f;
    p.p[2][0] = 0.6f;
    PlainLayer(p, 3);
    // Separate buffers: every pass reads the same source, so a run is one application of the
    // curve; in place the ten passes apply it ten times in sequence.
    Image s = src, once(src.size());
    ASSERT_EQ(RunKernel("MP_calcPixelHighlightProtect", 16, 9, s, once, p), MP_SUCCESS);
    EXPECT_NE(once, src);
    Image seq = src;
    for (int i = 0; i < 10; ++i) {
        Image next(src.size());
        ASSERT_EQ(RunKernel("MP_calcPixelHighlightProtect", 16, 9, seq, next, p), MP_SUCCESS);
        seq.swap(next);
    }
    Image inplace = src;
    ASSERT_EQ(RunKernel("MP_calcPixelHighlightProtect", 16, 9, inplace, inplace, p), MP_SUCCESS);
    EXPECT_EQ(inplace, seq);
    // White with luminance weights summing below 1: t < 1 but M = 0, the pixel stays white.
    Image white = Uniform(4, 4, 65535, 65535, 65535), out(48);
    p.lumr = p.lumg = p.lumb = 0.3f;
    ASSERT_EQ(RunKernel("MP_calcPixelHighlightProtect", 4, 4, white, out, p), MP_SUCCESS);
    EXPECT_EQ(out, white);
}

TEST(HSL, AdjustWithNeutralSlidersReturnsThePicture) {
    Image src = RandomImage(14, 9, 36), out(src.size());
    MP_Params p = Params();
    p.p[0][0] = p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.5f;
    p.p[4][2] = 0.2f;
    p.p[4][3] = 0.7f;
    p.p[4][4] = 0.4f;
    PlainLayer(p, 5);
    ASSERT_EQ(RunKernel("MP_calcPixelAdjustHSL", 14, 9, src, out, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(src, out), 1);
}
