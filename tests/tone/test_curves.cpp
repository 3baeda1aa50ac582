// Gradation curves, light/shadow, measured points and exposure value, checked against double-
// precision references worked out from the operators' formulas.
#include <algorithm>
#include <array>

#include "ToneTestUtil.h"
#include "engine/tone/ToneComposites.h"

using namespace tone_test;

namespace {

// Natural cubic spline through (-0.01, y1), (x2, y2) .. (x5, y5), (1.01, y6), clamped to 0..1.
double RefSpline(const float* row, double x) {
    // The six knots take x from the even slots 2, 4, 6, 8 and y from the odd slots 1 to 11, so
    // row[0] and row[10] are never read. The end knots sit at -0.01 and 1.01, just outside 0..1,
    // so x = 0 and x = 1 fall inside the outer intervals.
    double X[6] = {-0.01, row[2], row[4], row[6], row[8], 1.01};
    double Y[6] = {row[1], row[3], row[5], row[7], row[9], row[11]};
    // M holds the second derivatives at the knots. M[0] and M[5] stay zero, which makes this a
    // natural spline.
    double h[5], M[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 5; ++i) h[i] = X[i + 1] - X[i];
    // Tridiagonal system for M1..M4 (Thomas algorithm).
    double a[4], b[4], c[4], d[4];
    // One row per interior knot i: h[i-1] M[i-1] + 2 (h[i-1] + h[i]) M[i] + h[i] M[i+1] = d.
    // Because M[0] = M[5] = 0, a[0] and c[3] never enter the solve.
    for (int i = 1; i <= 4; ++i) {
        a[i - 1] = h[i - 1];
        b[i - 1] = 2 * (h[i - 1] + h[i]);
        c[i - 1] = h[i];
        d[i - 1] = 6 * ((Y[i + 1] - Y[i]) / h[i] - (Y[i] - Y[i - 1]) / h[i - 1]);
    }
    // Forward elimination: each row loses its subdiagonal term by subtracting a multiple of the
    // row above. No pivoting is done, which relies on b staying dominant.
    for (int i = 1; i < 4; ++i) {
        const double m = a[i] / b[i - 1];
        b[i] -= m * c[i - 1];
        d[i] -= m * d[i - 1];
    }
    // Back substitution. Row i solves for knot i + 1, hence the offset M[i + 1] and the start at
    // M[4] from the last row.
    M[4] = d[3] / b[3];
    for (int i = 2; i >= 0; --i) M[i + 1] = (d[i] - c[i] * M[i + 2]) / b[i];
    // Picks k so that X[k] < x <= X[k + 1]. k stops at 4, so for any x in 0..1 the last interval
    // is the one ending at 1.01.
    int k = 0;
    while (k < 4 && x > X[k + 1]) ++k;
    // t1 and t0 are the distances to the interval's right and left knots; the cubic below is the
    // usual spline form built from them.
    const double t1 = X[k + 1] - x, t0 = x - X[k];
    double v = M[k] * t1 * t1 * t1 / (6 * h[k]) + M[k + 1] * t0 * t0 * t0 / (6 * h[k]) +
               (Y[k] / h[k] - M[k] * h[k] / 6) * t1 + (Y[k + 1] / h[k] - M[k + 1] * h[k] / 6) * t0;
    // The clamp keeps overshoot between the knots inside 0..1. Without it, a steep curve could
    // give a gain above the channel scale or below zero.
    return std::clamp(v, 0.0, 1.0);
}

// Fills all 12 floats of parameter row k, laid out as RefSpline reads them.
void SetRow(MP_Params& p, int k, std::array<float, 12> v) { std::copy(v.begin(), v.end(), p.p[k]); }

const std::array<float, 12> kLift = {0, 0, 0.2f, 0.3f, 0.4f, 0.55f, 0.6f, 0.72f, 0.8f, 0.88f, 1, 1};
// The inner points have y equal to x; the ends are (-0.01, 0) and (1.01, 1).
const std::array<float, 12> kIdentity = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};

// Expected plain-path channel: trunc(c x curve(Y) / Y) with Y the pixel's luminance on 0..1.
int RefGain(const float* row, const uint16_t* px, int c, const MP_Params& p) {
    // The weighted sum is formed in float, as the products are written, before widening. Y is on
    // the 0..65535 scale and is truncated to an integer step i.
    const double Y = double(p.lumg * float(px[1]) + p.lumr * float(px[0]) + p.lumb * float(px[2]));
    const int i = int(Y);
    // Luminance below one step gives black, which also avoids dividing by u = 0.
    if (i == 0) return 0;
    // 65537 / 2^32 is just under 1 / 65535: i = 65535 gives u = (2^32 - 1) / 2^32, a hair below 1.
    const double u = i * (65537.0 / 4294967296.0);
    // The channel is scaled by curve / luminance, capped at 65535, then truncated. For a grey
    // pixel whose luminance equals its value, the result is roughly the curve times 65535.
    return int(std::min(65535.0, px[c] * RefSpline(row, i / 65535.0) / u));
}

}  // namespace

// Checks every channel of a random 64 x 32 image against RefGain within one unit. The failing
// sample index is streamed on a mismatch.
TEST(Gradation, FollowsTheCurveOverLuminanceAndKeepsChannelRatios) {
    Image src = RandomImage(64, 32, 5), dst(src.size());
    MP_Params p = Params();
    SetRow(p, 0, kLift);
    // PlainLayer is given the number of parameter rows in use. The opacity tests below change slot
    // 1 of the row just after them.
    PlainLayer(p, 1);
    ASSERT_EQ(RunKernel("MP_calcPixelGradationLagrange", 64, 32, src, dst, p), MP_SUCCESS);
    for (size_t i = 0; i < src.size(); i += 3)
        for (int c = 0; c < 3; ++c) ASSERT_NEAR(dst[i + c], RefGain(p.p[0], &src[i], c, p), 1) << i;
}

TEST(Gradation, LuminanceIndexZeroWritesBlack) {
    // (0, 0, 2) with the blue weight one third: luminance 0.67 stays below one step.
    Image src = {0, 0, 0, 0, 0, 2, 1000, 1000, 1000}, dst(9, 7);
    MP_Params p = Params();
    SetRow(p, 0, kLift);
    PlainLayer(p, 1);
    ASSERT_EQ(RunKernel("MP_calcPixelGradationLagrange", 3, 1, src, dst, p), MP_SUCCESS);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(dst[i], 0) << i;
    // Only the red channel of the grey pixel is checked.
    EXPECT_GT(dst[6], 1000);
}

TEST(Gradation, LogCurveOnIdentityPointsEqualsTheSquaredCurveAndKeepsTheRecord) {
    Image src = RandomImage(40, 30, 9), a(src.size()), b(src.size());
    MP_Params p = Params();
    SetRow(p, 0, kIdentity);
    PlainLayer(p, 1);
    // A full copy is kept, so that memcmp can show the log kernel left the caller's record
    // untouched.
    const MP_Params before = p;
    ASSERT_EQ(MP_calcPixelLogGradationLagrange(40, 30, src.data(), a.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);  // the caller's values are not squared
    MP_Params q = Params();
    // Each inner x and y of kIdentity is squared: 0.2 becomes 0.04, 0.4 becomes 0.16, and so on.
    SetRow(q, 0, {0, 0, 0.04f, 0.04f, 0.16f, 0.16f, 0.36f, 0.36f, 0.64f, 0.64f, 1, 1});
    PlainLayer(q, 1);
    ASSERT_EQ(RunKernel("MP_calcPixelGradationLagrange", 40, 30, src, b, q), MP_SUCCESS);
    // 0.2f squared is not the float nearest 0.04: the two curves differ by float rounding only.
    EXPECT_LE(MaxDiff(a, b), 1);
    // Same for the three colour curves.
    MP_Params r = Params();
    // Three identical colour curve rows, with the layer after them in row 3.
    for (int k = 0; k < 3; ++k) SetRow(r, k, kIdentity);
    PlainLayer(r, 3);
    const MP_Params rBefore = r;
    ASSERT_EQ(RunKernel("MP_calcPixelLogColorGradation", 40, 30, src, a, r), MP_SUCCESS);
    EXPECT_EQ(std::memcmp(&r, &rBefore, sizeof r), 0);
}

TEST(Gradation, ColourCurvesTakeEveryGainAtThePixelsLuminance) {
    // Raised red curve, identity green and blue: red grows by the red gain at the luminance.
    Image src = {60000, 0, 0, 20000, 30000, 40000}, dst(6);
    MP_Params p = Params();
    SetRow(p, 0, kLift);
    SetRow(p, 1, kIdentity);
    SetRow(p, 2, kIdentity);
    PlainLayer(p, 3);
    ASSERT_EQ(RunKernel("MP_calcPixelColorGradation", 2, 1, src, dst, p), MP_SUCCESS);
    for (int px = 0; px < 2; ++px) {
        EXPECT_NEAR(dst[3 * px], RefGain(p.p[0], &src[3 * px], 0, p), 1);
        EXPECT_NEAR(dst[3 * px + 1], RefGain(p.p[1], &src[3 * px], 1, p), 1);
        EXPECT_NEAR(dst[3 * px + 2], RefGain(p.p[2], &src[3 * px], 2, p), 1);
    }
    EXPECT_EQ(dst[1], 0);
    EXPECT_EQ(dst[2], 0);
}

// A flat 20000 grey is run at full opacity, then again with slot 1 of row 1 set to 50.
TEST(Gradation, HalfOpacityMixesHalfTheCurveWithTheSource) {
    Image src = Uniform(8, 4, 20000, 20000, 20000), full(src.size()), half(src.size());
    MP_Params p = Params();
    SetRow(p, 0, kLift);
    PlainLayer(p, 1);
    ASSERT_EQ(RunKernel("MP_calcPixelGradationLagrange", 8, 4, src, full, p), MP_SUCCESS);
    p.p[1][1] = 50.0f;
    ASSERT_EQ(RunKernel("MP_calcPixelGradationLagrange", 8, 4, src, half, p), MP_SUCCESS);
    // Integer halving of source plus full result; the tolerance of 2 covers the kernel's own
    // rounding.
    EXPECT_NEAR(half[0], (20000 + full[0]) / 2, 2);
}

TEST(AdjustLuminance, DefaultSlidersGiveNearlyTheIdentityAndMinusOneBlackens) {
    Image src = Ramp(), dst(src.size());
    MP_Params p = Params();
    const float def[8] = {0.112f, 0.223f, 0.334f, 0.445f, 0.556f, 0.667f, 0.778f, 0.889f};
    // Eight luminance sliders sit near k / 9 for k = 1..8.
    for (int k = 0; k < 8; ++k) p.p[k][0] = def[k];
    PlainLayer(p, 8);
    ASSERT_EQ(RunKernel("MP_calcPixelAdjustLuminance", 256, 256, src, dst, p), MP_SUCCESS);
    // Every 97th ramp value of red must stay within 0.0015 x 65535 + 1, about 99 levels.
    for (int i = 0; i < 65536; i += 97) EXPECT_NEAR(dst[3 * i], i, 0.0015 * 65535 + 1) << i;
    p.p[3][0] = -1.0f;  // the point at x = 0.444 drops to -1: those tones become black
    ASSERT_EQ(RunKernel("MP_calcPixelAdjustLuminance", 256, 256, src, dst, p), MP_SUCCESS);
    // 29127 / 65535 is about 0.4445, at the lowered fourth point.
    EXPECT_EQ(dst[3 * 29127], 0);
}

// A black and a white pixel, with four parameter rows ahead of the layer.
TEST(LightShadow, DefaultsLiftBlackToThirtyTwoAndKeepWhite) {
    Image src = {0, 0, 0, 65535, 65535, 65535}, dst(6);
    MP_Params p = Params();
    p.p[0][0] = 1.0f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.5f;
    PlainLayer(p, 4);
    ASSERT_EQ(RunKernel("MP_calcPixelLightShadow", 2, 1, src, dst, p), MP_SUCCESS);
    EXPECT_EQ(dst[0], 32);  // V = 0.5 times T_S[0] = 0.001 x 65535
    // One level of rounding is allowed at white.
    EXPECT_GE(dst[3], 65534);
}

TEST(LightShadow, WhiteClipScalesByTheLevelOverTheLuminance) {
    // W = 0.75, neutral curves: a grey of luminance 0.9 becomes 0.75 before the curves, whose
    // weights still use L = 0.9: c1 = Q T_H(c) + (1 - Q) c with T_H the identity.
    const uint16_t v = 58982;  // 0.9
    Image src = Uniform(1, 1, v, v, v), dst(3);
    MP_Params p = Params();
    p.p[0][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.5f;
    PlainLayer(p, 4);
    ASSERT_EQ(RunKernel("MP_calcPixelLightShadow", 1, 1, src, dst, p), MP_SUCCESS);
    // The three weights sum to 1, so L is just v / 65535.
    const double L = (0.3333 + 0.3334 + 0.3333) * v / 65535.0;
    // c is about 0.75 x 65535 = 49151.25.
    const double c = v * 0.75 / L;
    // With L about 0.9, V is about 0.05.
    const double V = (1 - L) * 0.5;
    // The exponent is 1, so this curve is the linear 0.999 x + 0.001. floor(c) = 49151 gives ts
    // about 49167, and the expected output is about 49152.
    const double ts = std::pow(0.999 * std::floor(c) / 65535.0 + 0.001, 1.0) * 65535.0;
    EXPECT_NEAR(dst[0], V * ts + (1 - V) * c, 2);
}

TEST(ColorLightShadow, GreyStaysGreyAndBlackStaysBlack) {
    // Pixel 0 is black and must stay exactly 0; the two greys may move by one level.
    Image src = {0, 0, 0, 12000, 12000, 12000, 50000, 50000, 50000}, dst(9);
    MP_Params p = Params();
    p.p[0][0] = 0.9f;
    p.p[1][0] = 0.1f;
    PlainLayer(p, 2);
    ASSERT_EQ(RunKernel("MP_calcPixelColorLightShadow", 3, 1, src, dst, p), MP_SUCCESS);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dst[i], 0);
    for (int i = 3; i < 9; ++i) EXPECT_NEAR(dst[i], src[i], 1) << i;
}

TEST(WeighedBW, ConstantImageGivesOneLevelSpanAndHalfOpacityAveragesIntegers) {
    const uint16_t v = 30000;
    Image src = Uniform(5, 3, v, v, v), dst(src.size());
    MP_Params p = Params();
    PlainLayer(p, 1);
    ASSERT_EQ(MP_calcPixelWeighedBW(5, 3, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
    // A constant image gives a span of one level, from v - 1 to v, written back into the record.
    EXPECT_FLOAT_EQ(p.lummin, float(v - 1) / 65535.0f);
    EXPECT_FLOAT_EQ(p.lummax, float(v) / 65535.0f);
    EXPECT_EQ(dst[0], 65535);
    // Opacity 50 % alone: the 14-bit blend (r + s) >> 1 of the stretch and the source.
    Image grad(5 * 3 * 3);
    // Every sample differs, so the stretch has a real range to work with.
    for (size_t i = 0; i < grad.size(); ++i) grad[i] = uint16_t(1000 + 3001 * i);
    Image full(grad.size()), half(grad.size());
    MP_Params q = Params();
    q.p[0][0] = 0.6f;
    PlainLayer(q, 1);
    ASSERT_EQ(RunKernel("MP_calcPixelWeighedBW", 5, 3, grad, full, q), MP_SUCCESS);
    q.p[1][1] = 50.0f;
    ASSERT_EQ(RunKernel("MP_calcPixelWeighedBW", 5, 3, grad, half, q), MP_SUCCESS);
    for (size_t i = 0; i < grad.size(); ++i) ASSERT_EQ(half[i], (full[i] + grad[i]) >> 1) << i;
    // All black: black 0, white 0, the image stays.
    Image black = Uniform(4, 4, 0, 0, 0), out(black.size(), 9);
    MP_Params b = Params();
    PlainLayer(b, 1);
    ASSERT_EQ(MP_calcPixelWeighedBW(4, 4, black.data(), out.data(), 6, 6, &b), MP_SUCCESS);
    EXPECT_EQ(b.lummax, 0.0f);
    EXPECT_EQ(out, black);
}

TEST(WeighedBW, HalfStrengthWritesTheMeanOfSampleAndStretch) {
    const uint16_t v = 30000;
    Image src = Uniform(3, 9, v, v, v), dst(src.size());  // height 9: stripes of 1 and 2 rows
    MP_Params p = Params();
    PlainLayer(p, 1);
    ASSERT_EQ(RunKernel("MP_calcPixelHalfWeighedBW", 3, 9, src, dst, p), MP_SUCCESS);
    // (30000 + 65535) >> 1 = 47767.
    EXPECT_EQ(dst[0], (v + 65535) >> 1);
}

TEST(RGBTransform, DefaultsAreIdentityWithinOneAndCrossedPointsClip) {
    Image src = Ramp(), dst(src.size());
    MP_Params p = Params();
    for (int c = 0; c < 3; ++c) {
        // Each channel has three rows: black at 0, gamma at 0.5 and white at 1.
        p.p[3 * c][0] = 0.0f;
        p.p[3 * c + 1][0] = 0.5f;
        p.p[3 * c + 2][0] = 1.0f;
    }
    PlainLayer(p, 9);
    ASSERT_EQ(RunKernel("MP_calcPixelRGBTransform", 256, 256, src, dst, p), MP_SUCCESS);
    // Covers all 65536 ramp values, one per pixel.
    for (int i = 0; i < 65536; ++i) ASSERT_LE(std::abs(int(dst[3 * i]) - i), 1) << i;
    EXPECT_EQ(dst[3 * 65535], 65535);
    // Red black 0.6, white 0.4: w = 0.4006, b = 0.3996, l = 0.3896.
    p.p[0][0] = 0.6f;
    p.p[2][0] = 0.4f;
    ASSERT_EQ(RunKernel("MP_calcPixelRGBTransform", 256, 256, src, dst, p), MP_SUCCESS);
    EXPECT_EQ(dst[3 * int(0.389 * 65535)], 0);
    EXPECT_EQ(dst[3 * int(0.401 * 65535)], 65535);
    // Gamma slider at its high end: exponent 0.01, sample 1 gives about 58,655.
    p.p[0][0] = 0.0f;
    p.p[2][0] = 1.0f;
    p.p[1][0] = 1.0f;
    ASSERT_EQ(RunKernel("MP_calcPixelRGBTransform", 256, 256, src, dst, p), MP_SUCCESS);
    // dst[3] is pixel 1, whose red sample is 1.
    EXPECT_NEAR(dst[3], 65535.0 * std::pow(1.0 / 65535.0, 0.01), 2);
}

TEST(WeighedRGB, ConstantChannelIsPushedToTheTop) {
    // Three constant channels: 30000, 0 and 100.
    Image src = Uniform(4, 4, 30000, 0, 100), dst(src.size());
    MP_Params p = Params();
    PlainLayer(p, 3);
    ASSERT_EQ(RunKernel("MP_calcPixelWeighedRGB", 4, 4, src, dst, p), MP_SUCCESS);
    EXPECT_EQ(dst[0], 65535);
    // A zero channel has nothing to stretch and stays 0.
    EXPECT_EQ(dst[1], 0);
    EXPECT_EQ(dst[2], 65535);
}

TEST(Percentile, DefaultsMapTheMedianToHalfAndFlatGreyStays) {
    Image src(100 * 3);
    // Samples run from 0 to 59400 in steps of 600.
    for (int i = 0; i < 100; ++i) src[3 * i] = src[3 * i + 1] = src[3 * i + 2] = uint16_t(600 * i);
    Image dst(src.size());
    MP_Params p = Params();
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 1.0f;
    PlainLayer(p, 3);
    ASSERT_EQ(RunKernel("MP_calcPixelpercentbwpoint", 100, 1, src, dst, p), MP_SUCCESS);
    // Pixel 49 is the median (the 50th sample) and pixel 99 the high point; their bins use the
    // weights x 16383 (5460 + 5462 + 5460) >> 14, and the points are bin / 65536. Pixel 49 lies
    // just above its own bin: w = 0.5 + 0.5 (1 - (1 - t)^2), gain w / (v + 0.001).
    const double Mi = double((29400 * 16382) >> 14) / 65536.0, Hi = double((59400 * 16382) >> 14) / 65536.0;
    // The weights sum to 1, so v49 equals the sample's unit value.
    const double v49 = Unit(29400) * (0.3333 + 0.3334 + 0.3333);
    const double t = (v49 - Mi) / (Hi - Mi + 0.001);
    const double w = 0.5 + 0.5 * (1 - (1 - t) * (1 - t));
    EXPECT_NEAR(dst[3 * 49], 65535.0 * Unit(29400) * w / (v49 + 0.001), 2);
    // Pixel 99 sits at the high point and comes out near white.
    EXPECT_GT(dst[3 * 99], 65000);
    Image grey = Uniform(6, 6, 20000, 20000, 20000), out(grey.size());
    ASSERT_EQ(RunKernel("MP_calcPixelpercentbwpoint", 6, 6, grey, out, p), MP_SUCCESS);
    EXPECT_EQ(out, grey);  // mid and high point coincide: unchanged, not white
}

TEST(Whitebalance, PickedColourGivesSquaredGains) {
    Image src = Uniform(2, 2, 30000, 30000, 30000), dst(src.size());
    MP_Params p = Params();
    // Slots 2 to 4 of row 0 hold the picked colour.
    p.p[0][2] = 0.6f;
    p.p[0][3] = 0.5f;
    p.p[0][4] = 0.4f;
    PlainLayer(p, 1);
    ASSERT_EQ(RunKernel("MP_calcPixelWhitebalance", 2, 2, src, dst, p), MP_SUCCESS);
    const double u = Unit(30000);
    // The expected gains 0.81, 1 and 1.21 are 0.9, 1 and 1.1 squared, applied to a neutral grey.
    EXPECT_NEAR(dst[0], 0.81 * u * 65535, 2);
    EXPECT_NEAR(dst[1], 1.00 * u * 65535, 2);
    EXPECT_NEAR(dst[2], 1.21 * u * 65535, 2);
}

TEST(ExposureValue, RightEndConstantsAndWhiteAboveOneSixth) {
    float b, f, g;
    // The curve's b, f and g constants are checked at three slider pairs.
    MP_ExposureValueConstants(1.0f, 0.5f, &b, &f, &g);
    EXPECT_NEAR(b, 0.909, 0.0005);
    EXPECT_NEAR(f, 6.0, 0.001);
    EXPECT_NEAR(g, 0.7076, 0.0005);
    MP_ExposureValueConstants(0.5f, 1.0f, &b, &f, &g);
    EXPECT_NEAR(f, 1.5, 0.001);
    EXPECT_NEAR(g, 0.9959, 0.0005);
    MP_ExposureValueConstants(0.0f, 0.5f, &b, &f, &g);
    EXPECT_NEAR(f, 0.2268, 0.0005);
    EXPECT_NEAR(g, 1.704, 0.001);
    // 12000 lies above 65535 / 6, which is about 10922.
    Image src = {32768, 12000, 0, 65535, 0, 0}, dst(6);
    MP_Params p = Params();
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.5f;
    PlainLayer(p, 2);
    ASSERT_EQ(RunKernel("MP_calcPixelExposureValue", 2, 1, src, dst, p), MP_SUCCESS);
    EXPECT_EQ(dst[0], 65535);
    EXPECT_EQ(dst[1], 65535);  // above one sixth of full scale
    EXPECT_EQ(dst[2], 0);
    // Left end, a black and a white pixel: white comes out at 0.0909 + 0.909 x 0.0798.
    Image bw = {0, 0, 0, 65535, 65535, 65535}, out(6);
    p.p[0][0] = 0.0f;
    ASSERT_EQ(RunKernel("MP_calcPixelExposureValue", 2, 1, bw, out, p), MP_SUCCESS);
    EXPECT_NEAR(out[3] / 65535.0, 0.1634, 0.001);
}

// Two slider rows left at their zero values must leave a random image within one level.
TEST(BalanceShadowLight, ZeroSlidersLeaveTheImage) {
    Image src = RandomImage(20, 10, 4), dst(src.size());
    MP_Params p = Params();
    PlainLayer(p, 2);
    ASSERT_EQ(RunKernel("MP_calcPixelBalanceShadowLight", 20, 10, src, dst, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(src, dst), 1);
}
