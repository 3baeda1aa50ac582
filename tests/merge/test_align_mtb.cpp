// Threshold bitmaps against an independent reference of the percentile rule, the blurs and the
// comparisons.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <random>
#include <thread>

#include "AlignTestUtil.h"
#include "engine/core/TaskPool.h"

using namespace aligntest;

namespace {

// Reference: integer weights, the bin of every counted pixel, then for every percentile the
// first bin whose cumulative count exceeds trunc(N * P / 100) (bins 0..16382 only).
struct RefResult {
    // One level value per pixel, in row order.
    std::vector<uint8_t> bitmap;
    std::vector<float> fractions;  // of every percentile
};

// Works the rule out independently. Weights become integers out of 16384, and each pixel's bin is
// its weighted sum shifted right by 16. Counted pixels fill a histogram, and each percentile picks
// its bin and turns it back into a limit. A pixel's level is then levels[k], where k counts the
// limits at or below its bin.
RefResult ReferenceBuild(const std::vector<uint16_t>& img, int w, int h, bool every,
                         const std::vector<int>& pct, const std::vector<int>& levels) {
    float lr, lg, lb;
    MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
    // Truncated, so a weight of 1.0 becomes exactly 16384.
    const int64_t kr = int64_t(lr * 16384.0f), kg = int64_t(lg * 16384.0f), kb = int64_t(lb * 16384.0f);
    auto bin = [&](size_t i) {
        // With the weights summing to about 16384, 65535 lands at most in bin 16383 (65535 * 16384
        // >> 16 = 16383).
        return int((kr * img[3 * i] + kg * img[3 * i + 1] + kb * img[3 * i + 2]) >> 16);
    };
    std::vector<int64_t> hist(16384, 0);
    // The step is w / 400 and h / 400, at least 1. So 820 columns step by 2, while 30 rows and any
    // side under 800 step by 1.
    const int xs = every ? 1 : std::max(1, w / 400), ys = every ? 1 : std::max(1, h / 400);
    int64_t n = 0;
    for (int y = 0; y < h; y += ys)
        for (int x = 0; x < w; x += xs, ++n) ++hist[size_t(bin(size_t(y) * w + x))];
    RefResult r;
    std::vector<int> limits;
    for (int p : pct) {
        // For 37 x 23 = 851 pixels at 17 %, thr = trunc(144.67) = 144, so the chosen bin is the
        // one holding the 145th counted pixel.
        const int64_t thr = int64_t(double(n) * p / 100.0);
        int64_t cum = 0;
        // Stays 16383 when no bin below it pushes the count past thr, which gives fraction 1.0.
        int idx = 16383;
        for (int b = 0; b < 16383; ++b) {
            cum += hist[size_t(b)];
            if (cum > thr) {
                idx = b;
                break;
            }
        }
        // The limit is recovered from the float fraction, not from idx, so it goes through the
        // same float round trip as the reported value.
        const float f = float(idx) * float(1.0 / 16383.0);
        r.fractions.push_back(f);
        limits.push_back(int(f * 16383.0f));
    }
    r.bitmap.resize(size_t(w) * h);
    for (size_t i = 0; i < r.bitmap.size(); ++i) {
        const int b = bin(i);
        size_t k = 0;
        while (k < limits.size() && b >= limits[k]) ++k;
        r.bitmap[i] = uint8_t(levels[k]);
    }
    return r;
}

// Each sample is uniform over 0..65535. The seed fixes the picture, so failures repeat.
std::vector<uint16_t> RandomPicture(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<uint16_t> img(size_t(w) * h * 3);
    for (auto& v : img) v = uint16_t(rng() & 0xFFFF);
    return img;
}

}  // namespace

TEST(ThresholdBitmaps, BuildersMatchThePercentileRule) {
    struct Case {
        int size;
        bool every;
        std::vector<int> pct, levels;
        int reported[3];
    };
    // Size 2 uses three percentiles but only the 95 % one changes the level (0, 0, 0, 1). reported
    // picks which fractions come back in the three outputs; for six levels these are the 17, 50
    // and 83 % points.
    const Case cases[] = {
        {2, true, {17, 50, 95}, {0, 0, 0, 1}, {0, 1, 2}},
        {4, false, {17, 50, 83}, {0, 1, 2, 3}, {0, 1, 2}},
        {6, false, {17, 33, 50, 66, 83}, {0, 1, 2, 3, 4, 5}, {0, 2, 4}},
    };
    AlignSettingsScope scope;
    // 37 x 23 is counted in full; 820 x 30 every second column (x step 2).
    const int sizes[2][2] = {{37, 23}, {820, 30}};
    for (const Case& c : cases) {
        for (const auto& sz : sizes) {
            const int w = sz[0], h = sz[1];
            const auto img = RandomPicture(w, h, unsigned(w * 7 + c.size));
            MP_align_mtb_size = c.size;
            // 0xEE marks any byte the builder fails to write.
            std::vector<uint8_t> bmp(size_t(w) * h, 0xEE);
            // -1 marks any fraction the builder fails to report.
            float f[3] = {-1, -1, -1};
            MP_UI_CreateMTB(-1, img.data(), bmp.data(), w, h, &f[0], &f[1], &f[2]);
            const RefResult ref = ReferenceBuild(img, w, h, c.every, c.pct, c.levels);
            EXPECT_EQ(bmp, ref.bitmap) << "levels " << c.size << " width " << w;
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(f[k], ref.fractions[size_t(c.reported[k])]) << c.size << " " << k;
        }
    }
}

TEST(ThresholdBitmaps, ConstantPictureGivesEqualFractionsAndFullBinTheLastLevel) {
    AlignSettingsScope scope;
    float lr, lg, lb;
    MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
    MP_UI_SetLuminanceWeights(1.0f, 0.0f, 0.0f);  // integer weights 16384, 0, 0: 65535 is bin 16383
    const int w = 9, h = 7;
    for (uint16_t value : {uint16_t(0), uint16_t(20000), uint16_t(65535)}) {
        std::vector<uint16_t> img(size_t(w) * h * 3, value);
        for (int size : {2, 4, 6}) {
            MP_align_mtb_size = size;
            std::vector<uint8_t> bmp(size_t(w) * h);
            float a, b, c;
            MP_UI_CreateMTB(-1, img.data(), bmp.data(), w, h, &a, &b, &c);
            // A constant picture has one occupied bin, so every percentile resolves to it.
            EXPECT_EQ(a, b);
            EXPECT_EQ(b, c);
            // 20000 with weights summing to 16384 falls in bin trunc(20000 * 16384 / 65536).
            if (value == 20000) EXPECT_NEAR(a * 16383.0f, 5000.0f, 0.01f);  // trunc(20000 / 4)
            if (value == 65535) {
                // Bin 16383 is never scanned, so each threshold keeps its default and every
                // fraction is 1.0.
                EXPECT_EQ(a, 1.0f);  // no bin below 16383 is ever reached
                // Bin 16383 is at or above every limit, so each pixel gets the top entry: 1 for
                // the two-level table, size - 1 otherwise.
                const uint8_t lastLevel = size == 2 ? 1 : uint8_t(size - 1);
                for (uint8_t v : bmp) EXPECT_EQ(v, lastLevel);
            }
        }
    }
    MP_UI_SetLuminanceWeights(lr, lg, lb);
}

TEST(ThresholdBitmaps, SubsamplingStartsAt800Pixels) {
    // Dark where x and y are both even, bright elsewhere: a histogram of every second pixel of
    // every second row sees only dark pixels, a full count three quarters bright ones.
    AlignSettingsScope scope;
    auto pattern = [](int w, int h) {
        std::vector<uint16_t> img(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    img[(size_t(y) * w + x) * 3 + c] = (x % 2 == 0 && y % 2 == 0) ? 8000 : 50000;
        return img;
    };
    MP_align_mtb_size = 4;
    float f0, f1, f2;
    {
        // 400 / 400 = 1 and 399 / 400 rounds up to 1, so every pixel is counted. The dark pixels
        // are 200 * 200 of 159600, about 25 %.
        const auto img = pattern(400, 399);
        std::vector<uint8_t> bmp(400 * 399);
        MP_UI_CreateMTB(-1, img.data(), bmp.data(), 400, 399, &f0, &f1, &f2);
        EXPECT_LT(f0, 0.2f);  // the dark quarter holds the 17 % point
        EXPECT_GT(f1, 0.7f);  // the 50 % point is bright: counted in full
    }
    {
        // 800 / 400 = 2 on both axes, so only even x on even y is visited, and those are exactly
        // the dark pixels.
        const auto img = pattern(800, 800);
        std::vector<uint8_t> bmp(800 * 800);
        MP_UI_CreateMTB(-1, img.data(), bmp.data(), 800, 800, &f0, &f1, &f2);
        EXPECT_EQ(f0, f1);
        EXPECT_EQ(f1, f2);
        EXPECT_LT(f2, 0.2f);  // only dark pixels were counted
    }
}

TEST(ThresholdBitmaps, TwoLevelMarksTheBrightFivePercent) {
    AlignSettingsScope scope;
    MP_align_mtb_size = 2;
    // trunc(400 * 95 / 100) = 380, and the dark bin holds exactly 380, which is not more. So the
    // bright bin is the 95 % point, and only pixels at or above it get level 1.
    const int w = 20, h = 20;  // 400 pixels, 20 bright ones: the 95 % point is the bright bin
    std::vector<uint16_t> img(size_t(w) * h * 3, 10000);
    std::vector<uint8_t> expect(size_t(w) * h, 0);
    // Rows 5..8 by columns 3..7 make the 4 x 5 = 20 bright pixels.
    for (int y = 5; y < 9; ++y)
        for (int x = 3; x < 8; ++x) {
            for (int c = 0; c < 3; ++c) img[(size_t(y) * w + x) * 3 + c] = 60000;
            expect[size_t(y) * w + x] = 1;
        }
    std::vector<uint8_t> bmp(size_t(w) * h);
    // Null fraction pointers are accepted when only the bitmap is wanted.
    MP_UI_CreateMTB(-1, img.data(), bmp.data(), w, h, nullptr, nullptr, nullptr);
    EXPECT_EQ(bmp, expect);
}

TEST(ThresholdBitmaps, FourByFourBlurKeepsOnlyFullWindows) {
    const int w = 24, h = 20;
    std::vector<uint8_t> bmp(size_t(w) * h, 0), scratch(bmp.size());
    // A lone pixel, a 1-wide line and a 3-wide line are each narrower than four, so every one of
    // them is cleared.
    bmp[3 * w + 3] = 1;                                  // isolated pixel
    for (int y = 8; y < 11; ++y) bmp[size_t(y) * w + 2] = 1;  // vertical line 1 wide
    for (int y = 0; y < h; ++y)
        for (int x = 5; x < 8; ++x) bmp[size_t(y) * w + x] = 1;  // 3-wide full-height line
    for (int y = 12; y < 16; ++y)
        for (int x = 14; x < 18; ++x) bmp[size_t(y) * w + x] = 1;  // 4 x 4 block
    // Radius 2 selects the 4 x 4 window over columns x-1..x+2 and rows y-1..y+2.
    MP_UI_BlurMTB(0, 2, w, h, bmp.data(), scratch.data());
    std::vector<uint8_t> expect(bmp.size(), 0);
    // The block spans 14..17 by 12..15, and only the window centred at (15, 13) fits inside it.
    expect[13 * w + 15] = 1;  // window x-1..x+2, y-1..y+2 inside the block only here
    EXPECT_EQ(bmp, expect);
}

TEST(ThresholdBitmaps, BoxBlurDividesBySpanMinusOneAndNarrowBitmapsUseIt) {
    // 4 x 100 at radius 2 takes the general box blur: sum of 5 values / 4, twice.
    const int w = 4, h = 100;
    // A width of 4 with radius 2 must take the general box path; the next lines check its
    // truncating arithmetic.
    std::vector<uint8_t> bmp(size_t(w) * h, 2), scratch(bmp.size());
    MP_UI_BlurMTB(0, 2, w, h, bmp.data(), scratch.data());
    // Horizontal: 10 * trunc(2^20 / 4) >> 20 = 2 (10 / 4 = 2.5 truncated); vertical the same.
    for (uint8_t v : bmp) ASSERT_EQ(v, 2);
    std::vector<uint8_t> four(size_t(w) * h, 4);
    MP_BlurMTBBox(2, w, h, four.data(), scratch.data());
    // 20 / 4 = 5 horizontally, then 25 / 4 = 6 vertically.
    for (uint8_t v : four) ASSERT_EQ(v, 6);
    // A one-pixel-wide bitmap has no span: unchanged, no division by zero.
    std::vector<uint8_t> one(10, 3), sc(10);
    // Radius 5 on a single column.
    MP_BlurMTBBox(5, 1, 10, one.data(), sc.data());
    for (uint8_t v : one) EXPECT_EQ(v, 3);
}

TEST(ThresholdBitmaps, EqualitiesAndTurnedComparison) {
    const uint8_t a[9] = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    const uint8_t b[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(MP_CalcMTBEqualitySampled(a, b, 3, 3), 1.0f);  // only (0, 0) is compared
    EXPECT_FLOAT_EQ(MP_CalcMTBEqualityFull(a, b, 3, 3), 1.0f / 9.0f);
    // A null bitmap on either side of either equality gives 0.
    EXPECT_EQ(MP_CalcMTBEqualitySampled(nullptr, b, 3, 3), 0.0f);
    EXPECT_EQ(MP_CalcMTBEqualityFull(a, nullptr, 3, 3), 0.0f);

    const int w = 6, h = 5;
    std::vector<uint8_t> sym(size_t(w) * h), asym(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) sym[size_t(y) * w + x] = uint8_t((x * (w - 1 - x) + y * (h - 1 - y)) % 3);
    // Under a half turn, (0, 0) and (1, 0) land on (5, 4) and (4, 4), which hold zeros. That makes
    // four mismatches of 30 pixels, so 26 of 30 agree.
    asym[0] = 1;
    asym[1] = 1;
    float lie = -1, turned = -1;
    ASSERT_NE(MP_UI_CompareMTBTurned(sym.data(), sym.data(), w, h, &lie, &turned), 0);
    EXPECT_EQ(lie, 1.0f);
    EXPECT_EQ(turned, 1.0f);
    ASSERT_NE(MP_UI_CompareMTBTurned(asym.data(), asym.data(), w, h, &lie, &turned), 0);
    EXPECT_EQ(lie, 1.0f);
    EXPECT_FLOAT_EQ(turned, 26.0f / 30.0f);  // the two ones meet zeros, and the turned ones too
    lie = turned = -1;
    // A null bitmap returns 0 and leaves the outputs as they were.
    EXPECT_EQ(MP_UI_CompareMTBTurned(nullptr, sym.data(), w, h, &lie, &turned), 0);
    EXPECT_EQ(lie, -1.0f);
}

TEST(ThresholdBitmaps, OneThreeAndEightThreadsGiveTheSameBytes) {
    AlignSettingsScope scope;
    const int w = 131, h = 97;
    const auto img = Plain(w, h);
    std::vector<uint8_t> first;
    // The first result becomes the reference, so all nine thread and group combinations must give
    // identical bytes.
    for (int threads : {1, 3, 8}) {
        ThreadCountScope tc(threads);
        for (int group : {-1, 0, 5}) {
            std::vector<uint8_t> bmp(size_t(w) * h), s(bmp.size());
            MP_UI_CreateMTB(group, img.data(), bmp.data(), w, h, nullptr, nullptr, nullptr);
            MP_UI_BlurMTB(group, 2, w, h, bmp.data(), s.data());
            if (first.empty()) first = bmp;
            EXPECT_EQ(bmp, first) << threads << " threads, group " << group;
        }
    }
}

// Two threads run builds in groups 0 and 1 at once, 20 times each. Every result must equal the
// bitmap computed once beforehand.
TEST(ThresholdBitmaps, ConcurrentCallsInTwoGroups) {
    AlignSettingsScope scope;
    ThreadCountScope tc(4);
    const int w = 160, h = 120;
    const auto img = Plain(w, h);
    const auto expect = Reference(img, w, h);
    std::atomic<int> bad{0};
    auto job = [&](int group) {
        for (int k = 0; k < 20; ++k) {
            std::vector<uint8_t> bmp(size_t(w) * h), s(bmp.size());
            MP_UI_CreateMTB(group, img.data(), bmp.data(), w, h, nullptr, nullptr, nullptr);
            MP_UI_BlurMTB(group, 2, w, h, bmp.data(), s.data());
            // Atomic, because both threads may count failures at once.
            if (bmp != expect) ++bad;
        }
    };
    std::thread a(job, 0), b(job, 1);
    a.join();
    b.join();
    EXPECT_EQ(bad.load(), 0);
}
