// Brightness matching: the curves against their formulas, the bisection's measurement count,
// the scan's result and the unchanged cases.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "AlignTestUtil.h"
#include "engine/imaging/ImageStatistics.h"

using namespace aligntest;

namespace {
// Zeroes the whole struct so only the two first slots carry values. Every call here passes 0.5 in
// the first slot and varies the second: 1.0 multiplies by 11, 0.0 divides by 11, and 0.5 leaves
// values unchanged.
MP_Params Sliders(float a, float t) {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.p[0][0] = a;
    p.p[1][0] = t;
    return p;
}
}  // namespace

TEST(BrightnessMatch, GainCurveTable) {
    struct Case {
        float slider;
        double gain;
    };
    // Above 0.5 the table rises linearly, 1 + 20 * (s - 0.5), so 0.75 gives 6 and 1.0 gives 11.
    // Below 0.5 it takes the reciprocal of the mirrored slider, so 0.25 gives 1/6 and 0 gives
    // 1/11.
    for (Case c : {Case{0.0f, 1.0 / 11.0}, Case{0.5f, 1.0}, Case{1.0f, 11.0}, Case{0.75f, 6.0}, Case{0.25f, 1.0 / 6.0}})
        EXPECT_NEAR(MP_AlignGainOfSlider(c.slider), c.gain, 1e-6) << c.slider;
    const uint16_t src[6] = {0, 1000, 5000, 10000, 65535, 3};
    uint16_t dst[6];
    MP_Params p = Sliders(0.5f, 1.0f);
    // Width 2 and height 1 cover the six samples of src, one row of two RGB pixels.
    MP_ScaleRGB48Gain(2, 1, src, dst, 6, 6, &p);
    // Each sample times 11 (1000 becomes 11000, 3 becomes 33), clipped at 65535: 10000 * 11 =
    // 110000 saturates.
    const uint16_t up[6] = {0, 11000, 55000, 65535, 65535, 33};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(dst[i], up[i]);
    p = Sliders(0.5f, 0.0f);
    MP_ScaleRGB48Gain(2, 1, src, dst, 6, 6, &p);
    // For example 5000 / 11 = 454.5 becomes 454, 65535 / 11 = 5957.7 becomes 5957, and 3 / 11
    // drops to 0.
    const uint16_t down[6] = {0, 90, 454, 909, 5957, 0};  // trunc(v / 11)
    for (int i = 0; i < 6; ++i) EXPECT_EQ(dst[i], down[i]);
}

TEST(BrightnessMatch, ReExposeCurve) {
    const uint16_t src[6] = {0, 1000, 16384, 32768, 50000, 65535};
    uint16_t dst[6];
    // Both sliders at 0.5 must reproduce the input to within one step.
    MP_Params id = Sliders(0.5f, 0.5f);
    MP_ReExposeRGB48(2, 1, src, dst, 6, 6, &id);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(dst[i], src[i], 1);
    MP_Params up = Sliders(0.5f, 1.0f);
    MP_ReExposeRGB48(2, 1, src, dst, 6, 6, &up);
    // The power is below one, so every sample other than 0 and 65535 rises. For example 16384 goes
    // to 65535 * 0.25^0.406, about 37300.
    const double e = std::pow(0.5, 1.3) / std::pow(1.0, 1.3);  // 0.406
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(dst[i], std::trunc(std::pow(src[i] / 65535.0, e) * 65535.0), 2) << i;
}

TEST(BrightnessMatch, EqualBrightnessChangesNothing) {
    const int w = 40, h = 30;
    // Current and target are both 0.4, so there is nothing to match.
    auto a = Plain(w, h), b = Plain(w, h);
    const auto keepA = a, keepB = b;
    EXPECT_EQ(MP_UI_MatchBrightnessBisect(w, h, w, h, 0.4f, 0.4f, a.data(), nullptr, b.data()), 0);
    // An equal start and target must return before any measurement is taken.
    EXPECT_EQ(MP_GetLastBisectMeasurements(), 0);
    EXPECT_EQ(MP_UI_MatchBrightnessScan(w, h, w, h, 0.4f, 0.4f, a.data(), nullptr, b.data()), 0);
    EXPECT_EQ(a, keepA);
    EXPECT_EQ(b, keepB);
}

TEST(BrightnessMatch, BisectionMakesAtMostSevenMeasurements) {
    const int w = 48, h = 36;
    const auto base = Plain(w, h, 0.6);
    int32_t rw = 12, rh = 9;
    std::vector<uint16_t> reduced(size_t(rw) * rh * 3);
    // 2.0 lies above any reachable mean luminance, so for that target the bisection spends its
    // whole budget.
    for (float target : {0.05f, 0.3f, 0.55f, 0.7f, 2.0f}) {
        auto a = base, b = base;
        // The starting brightness is measured with the same function the result is checked with.
        const float current = MP_GetMidtoneMeanLuminance(float(w), float(h), b.data());
        ASSERT_EQ(MP_UI_MatchBrightnessBisect(w, h, w, h, current, target, a.data(), nullptr, b.data()), 0);
        EXPECT_LE(MP_GetLastBisectMeasurements(), 7) << target;
        EXPECT_GE(MP_GetLastBisectMeasurements(), 1);
        if (target == 2.0f) EXPECT_EQ(MP_GetLastBisectMeasurements(), 7);  // unreachable
        EXPECT_EQ(a, b);  // both images get the same curve
        const float now = MP_GetMidtoneMeanLuminance(float(w), float(h), b.data());
        // Only reachable targets must end closer than they started. The 1e-6 lets a start that is
        // already the closest point pass.
        if (target < 1.0f) EXPECT_LT(std::fabs(now - target), std::fabs(current - target) + 1e-6f) << target;
    }
}

TEST(BrightnessMatch, ScanFindsTheGain) {
    const int w = 20, h = 16;
    std::vector<uint16_t> a(size_t(w) * h * 3, 8000), b = a;
    // The mean of a grey 8000 picture at slider 0.6 (gain 3): every sample 24000.
    MP_Params p = Sliders(0.5f, 0.6f);
    std::vector<uint16_t> small(2 * 2 * 3, 8000);
    // A constant 2 x 2 patch has the same mean as the 20 x 16 picture, so target and current can
    // be measured on it. Slider 0.6 gives gain 1 + 20 * 0.1 = 3.
    const float target = MP_GetGainMeanLuminance(2, 2, small.data(), &p);
    // Assigns p the identity sliders first, then passes its address, so current is the unscaled
    // mean of 8000.
    const float current = MP_GetGainMeanLuminance(2, 2, small.data(), &(p = Sliders(0.5f, 0.5f)));
    ASSERT_EQ(MP_UI_MatchBrightnessScan(w, h, w, h, current, target, a.data(), nullptr, b.data()), 0);
    // 8000 * 3 = 24000 exactly, with no rounding and no clipping.
    for (uint16_t v : b) ASSERT_EQ(v, 24000);
    EXPECT_EQ(a, b);
}

TEST(BrightnessMatch, BadInput) {
    std::vector<uint16_t> one(3, 1000);
    // A one-pixel picture, passed as both images, still returns 0.
    EXPECT_EQ(MP_UI_MatchBrightnessBisect(1, 1, 1, 1, 0.2f, 0.5f, one.data(), nullptr, one.data()), 0);
    EXPECT_EQ(MP_UI_MatchBrightnessScan(1, 1, 1, 1, 0.2f, 0.5f, one.data(), nullptr, one.data()), 0);
    // Zero width and height with a null first image give -1.
    EXPECT_EQ(MP_UI_MatchBrightnessBisect(0, 0, 0, 5, 0.2f, 0.5f, nullptr, nullptr, one.data()), -1);
    // A NaN current brightness and a null second image give -1.
    EXPECT_EQ(MP_UI_MatchBrightnessScan(4, 4, 4, 4, std::nanf(""), 0.5f, one.data(), nullptr, nullptr), -1);
    const float nan = std::nanf("");
    std::vector<uint16_t> img(5 * 5 * 3, 20000);
    // A NaN current brightness alone, on valid images, already gives -1.
    EXPECT_EQ(MP_UI_MatchBrightnessBisect(5, 5, 5, 5, nan, 0.5f, img.data(), nullptr, img.data()), -1);
    MP_Params bad = Sliders(nan, nan);
    uint16_t d[3];
    // NaN sliders still return 0, and the sample is copied through unchanged.
    EXPECT_EQ(MP_ReExposeRGB48(1, 1, img.data(), d, 6, 6, &bad), 0);
    EXPECT_EQ(d[0], 20000);  // no usable power: the identity
}
