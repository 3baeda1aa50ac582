#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/smooth/MaskMono16.h"

namespace {

TEST(NormalizeMask, StretchesToSixtyFiveFiveThreeTwo) {
    std::vector<uint16_t> m = {1000, 2000, 1500, 1000, 1999, 2000};
    MP_MT_NormalizeMaskMono16(m.data(), 3, 2, nullptr);
    // ((v - 1000) x 16383 / 1000) x 4
    EXPECT_EQ(m, (std::vector<uint16_t>{0, 65532, 32764, 0, (999 * 16383 / 1000) * 4, 65532}));
}

TEST(NormalizeMask, FlatMaskBecomesFullyOpen) {
    std::vector<uint16_t> m(40, 777);
    MP_MT_NormalizeMaskMono16(m.data(), 8, 5, nullptr);
    EXPECT_EQ(m, std::vector<uint16_t>(40, 65535));
}

TEST(InvertMask, ComplementOnlyWhenAsked) {
    std::vector<uint16_t> m = {0, 1, 30000, 65535};
    MP_MT_InvertMaskMono16(m.data(), 2, 2, 0, nullptr);
    EXPECT_EQ(m, (std::vector<uint16_t>{0, 1, 30000, 65535}));
    MP_MT_InvertMaskMono16(m.data(), 2, 2, 1, nullptr);
    EXPECT_EQ(m, (std::vector<uint16_t>{65535, 65534, 35535, 0}));
}

// The detail curve as defined: trunc((k / 2^19)^gamma x 65535), gamma = 0.8 - 0.799 sqrt(s').
uint16_t Curve(int k, float strength) {
    const float s = 0.99f * strength;
    const double gamma = 0.8f - 0.799f * std::sqrt(s);
    return uint16_t(std::pow(k / 524288.0, gamma) * 65535.0);
}
int IndexOf(double variance, float sPrime) {
    const double g = ((1.0 - sPrime) * 0.99 + 0.01) * 0.0001;
    return int((g + (1.0 - g) * variance / (65535.0 * 65535.0)) * 524288.0);
}

std::vector<uint16_t> Detail(const std::vector<uint16_t>& src, int w, int h, float strength,
                             float add = 0.0f, float sign = 1.0f, int build = 1) {
    std::vector<uint16_t> dst(src.size(), 1);
    MP_MT_CalcDetailMask(strength, add, sign, build, 4, w, h, src.data(), dst.data(), nullptr);
    return dst;
}

TEST(DetailMask, FlatAreasGiveTheCurveAtTheLift) {
    const std::vector<uint16_t> flat(7 * 5, 20000);
    const auto d = Detail(flat, 7, 5, 0.5f);
    // s' = 0.495: index trunc(g x 2^19) = 26, about 6,200.
    EXPECT_EQ(IndexOf(0, 0.99f * 0.5f), 26);
    EXPECT_EQ(d, std::vector<uint16_t>(flat.size(), Curve(26, 0.5f)));
    EXPECT_NEAR(d[0], 6200, 50);
    // Without the rebuild the strength itself lifts: strength 0 gives index 52 of the same curve.
    EXPECT_EQ(Detail(flat, 7, 5, 0.0f, 0, 1, 0), std::vector<uint16_t>(flat.size(), Curve(52, 0.5f)));
}

// A build with another strength gives that strength's curve, whichever curve was built
// before (the curve is kept only while the strength stays the same).
TEST(DetailMask, EachBuildFollowsItsOwnStrength) {
    const std::vector<uint16_t> flat(7 * 5, 20000);
    for (const float strength : {0.5f, 0.2f, 0.2f, 0.5f, 1.0f, 0.0f, 0.5f}) {
        SCOPED_TRACE(strength);
        const uint16_t expected = Curve(IndexOf(0, 0.99f * strength), strength);
        EXPECT_EQ(Detail(flat, 7, 5, strength), std::vector<uint16_t>(flat.size(), expected));
    }
}

TEST(DetailMask, WeightedVarianceOfTheNeighbourhood) {
    // A single 9000 in a 5 x 5 field of 0: at the bright pixel M = 1000 and
    // V = (12 x 1000^2 + 4 x 8000^2) / 16 = 16,750,000.
    std::vector<uint16_t> src(25, 0);
    src[12] = 9000;
    const auto d = Detail(src, 5, 5, 0.5f);
    EXPECT_EQ(d[12], Curve(IndexOf(16750000.0, 0.495f), 0.5f));
    // Its right neighbour (2, 3): M = 1000, V = (2 x 8000^2 + 14 x 1000^2) / 16.
    EXPECT_EQ(d[13], Curve(IndexOf((2 * 64e6 + 14e6) / 16, 0.495f), 0.5f));
}

TEST(DetailMask, EdgeColumnsLeaveOutsideNeighboursOutOrWrapInPanorama) {
    // Columns 0 and 6000 (two columns): M = 3000 and V = (4 + 8) x 3000^2 / 12 = 9,000,000.
    const std::vector<uint16_t> src = {0, 6000, 0, 6000, 0, 6000};
    const uint16_t plain = Curve(IndexOf(9.0e6, 0.495f), 0.5f);
    EXPECT_EQ(Detail(src, 2, 3, 0.5f), std::vector<uint16_t>(6, plain));
    // Panorama: column 0 sees 6000 | 0 | 6000, M = 4000, V = (4 x 2000^2 + 8 x 4000^2 + 4 x 2000^2) / 16.
    MP_UI_SetPanoramaMode(1);
    const auto wrapped = Detail(src, 2, 3, 0.5f);
    MP_UI_SetPanoramaMode(0);
    EXPECT_EQ(wrapped[0], Curve(IndexOf(10.0e6, 0.495f), 0.5f));
    // A single column: only the pixel's own column.
    EXPECT_EQ(Detail(std::vector<uint16_t>{5, 5, 5}, 1, 3, 0.5f), std::vector<uint16_t>(3, Curve(26, 0.5f)));
}

TEST(DetailMask, LuminanceOffsetAndSign) {
    const std::vector<uint16_t> bright(9, 65535), dark(9, 1000);
    const uint16_t base = Curve(26, 0.5f);
    // a = 0.25 on 65535: + trunc(0.25 x 2 x 32767) = 16383.
    EXPECT_EQ(Detail(bright, 3, 3, 0.5f, 0.25f)[4], base + 16383);
    EXPECT_EQ(Detail(bright, 3, 3, 0.5f, 1.0f)[4], 65535);  // capped
    // a = -0.5 on 1000: + trunc(-0.5 x (2000 - 65534)) = 31767.
    EXPECT_EQ(Detail(dark, 3, 3, 0.5f, -0.5f)[4], base + 31767);
    EXPECT_EQ(Detail(dark, 3, 3, 0.5f, 0.0f, -1.0f)[4], 65535 - base);
}

TEST(DetailMask, NullPlanesReturnAtOnce) {
    std::vector<uint16_t> dst(4, 3);
    MP_MT_CalcDetailMask(0.5f, 0, 1, 1, 4, 2, 2, nullptr, dst.data(), nullptr);
    EXPECT_EQ(dst, std::vector<uint16_t>(4, 3));
}

TEST(MaskRoutines, SameWithOneAndEightThreads) {
    const int w = 211, h = 97;
    std::mt19937 rng(11);
    std::vector<uint16_t> src(size_t(w) * h);
    for (auto& v : src) v = uint16_t(20000 + rng() % 20000);
    std::vector<uint16_t> out[2];
    for (int i = 0; i < 2; ++i) {
        MP_SetThreadCount(i == 0 ? 1 : 8);
        std::vector<uint16_t> d(src.size());
        MP_MT_CalcDetailMask(0.7f, 0.3f, 1, 1, i == 0 ? 1 : 8, w, h, src.data(), d.data(), nullptr);
        MP_MT_NormalizeMaskMono16(d.data(), w, h, nullptr);
        MP_MT_InvertMaskMono16(d.data(), w, h, 1, nullptr);
        out[i] = d;
    }
    EXPECT_EQ(out[0], out[1]);
}

}  // namespace

TEST(BlurMask, RadiusRulesAndPanoramaWrap) {
    const int w = 16, h = 8;
    std::vector<uint16_t> flat(size_t(w) * h, 65535);

    auto below = flat;
    MP_BlurMaskMono16(below.data(), w, h, 0.99f);
    EXPECT_EQ(below, flat);  // below 1: untouched

    // Radius 1: one box pass (horizontal then vertical); a flat white plane loses the box
    // blur's fixed-point remainder twice: 65535 -> 65449 -> 65364.
    auto one = flat;
    MP_BlurMaskMono16(one.data(), w, h, 1.0f);
    for (uint16_t v : one) ASSERT_EQ(v, 65364);

    // The buffered form gives the same bytes where both split the radius evenly (2 + 2).
    auto a = flat, b = flat;
    for (int i = 0; i < w * h; ++i) a[size_t(i)] = b[size_t(i)] = uint16_t((i * 7919) & 0xFFFF);
    std::vector<uint16_t> work(size_t(w) * h * 3);
    MP_BlurMaskMono16(a.data(), w, h, 4.0f);
    MP_BlurMaskMono16WithBuffer(b.data(), w, h, 4.0f, work.data());
    EXPECT_EQ(a, b);

    // Panorama mode wraps horizontally: a bright first column reaches the last column.
    std::vector<uint16_t> column(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y) column[size_t(y) * w] = 65535;
    MP_UI_SetPanoramaMode(1);
    MP_BlurMaskMono16(column.data(), w, h, 2.0f);
    MP_UI_SetPanoramaMode(0);
    EXPECT_GT(column[size_t(3) * w + (w - 1)], 0);
    EXPECT_EQ(column[size_t(3) * w + w / 2], 0);
}
