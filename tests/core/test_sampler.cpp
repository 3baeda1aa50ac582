/*
 * Tests the samplers of Sampler.h on small interleaved RGB images, 16-bit and 8-bit, against
 * blends worked by hand in 14-bit fixed point: a fraction f becomes trunc(f x 16384), and two
 * samples a, b blend as (a x (16384 - f) + b x f) >> 14. The variants differ in edge rule: clamp,
 * limit to the last column, or wrap. Ramp gives every sample its own value, so a result names its
 * pixel and channel. The weighted tests rely on the curve that the fixture's SetUp builds before
 * each of them.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineState.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/blocks/Sampler.h"

namespace {

// W x H RGB48 image with channel c of pixel (x, y) = 100 x (y x W + x) + c.
std::vector<uint16_t> Ramp(int w, int h) {
    // Values reach 100 x (w x h - 1) + 2, which fits uint16_t only up to 656 pixels; the largest
    // image here, 20 x 5, peaks at 9902.
    std::vector<uint16_t> img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) img[(size_t(y) * w + x) * 3 + c] = uint16_t(100 * (y * w + x) + c);
    return img;
}
uint16_t At(const std::vector<uint16_t>& img, int w, int x, int y, int c) { return img[(size_t(y) * w + x) * 3 + c]; }

std::vector<int32_t> ToInt(float x, float y, int w, int h, const std::vector<uint16_t>& img) {
    int32_t r, g, b;
    MP_tex2D16intBilinearToInt(x, y, w, h, img.data(), &r, &g, &b);
    return {r, g, b};
}

// Each case lands on one whole pixel after clamping, so the result must equal that pixel's samples
// exactly, with no blend.
TEST(Sampler, ClampRuleCentresEdgesAndOutside) {
    const int w = 6, h = 4;
    const auto img = Ramp(w, h);
    struct Case { float x, y; int px, py; };
    const Case cases[] = {
        {2, 1, 2, 1},         // exact centre: fractions 0
        {5.5f, 2, 5, 2},      // W - 0.5: the last column blended with itself
        {w + 5.0f, 3, 5, 3},  // beyond the right edge: the last column
        {1, -3, 1, 0},        // whole negative row: the first row
        {std::numeric_limits<float>::quiet_NaN(), 2, 0, 2},  // NaN counts as 0
        {std::numeric_limits<float>::infinity(), 2, 5, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToInt(c.x, c.y, w, h, img),
                  (std::vector<int32_t>{At(img, w, c.px, c.py, 0), At(img, w, c.px, c.py, 1), At(img, w, c.px, c.py, 2)}))
            << c.x << "," << c.y;
    }
    const MP_Float3 f = MP_tex2D16intBilinear(2, 1, w, h, img.data());
    EXPECT_FLOAT_EQ(f.y, At(img, w, 2, 1, 1) / 65535.0f);
    EXPECT_EQ(MP_tex2D16intBilinearGreenInt(3, 2, w, h, img.data()), At(img, w, 3, 2, 1));
}

// Column 1 blends 40000 and 20000 with fy = 8192 into 30000, and column 2 blends 8000 and 0 into
// 4000; then (30000 x 12288 + 4000 x 4096) >> 14 = 23500, which the short and float variants must
// give as well.
TEST(Sampler, FractionsInFourteenBits) {
    const int w = 4, h = 3;
    std::vector<uint16_t> img(size_t(w) * h * 3, 0);
    // Column 1 of row 1 is 40000, column 2 of row 1 is 8000; row 2 column 1 is 20000.
    img[(1 * w + 1) * 3] = 40000;
    img[(1 * w + 2) * 3] = 8000;
    img[(2 * w + 1) * 3] = 20000;
    // x = 1.25, y = 1.5: fx = 4096, fy = 8192.
    const int32_t left = (40000 * 8192 + 20000 * 8192) >> 14;
    const int32_t right = (8000 * 8192 + 0 * 8192) >> 14;
    EXPECT_EQ(ToInt(1.25f, 1.5f, w, h, img)[0], (left * (16384 - 4096) + right * 4096) >> 14);
    uint16_t r, g, b;
    MP_tex2D16intBilinearToShort(1.25f, 1.5f, w, h, img.data(), &r, &g, &b);
    EXPECT_EQ(r, (left * (16384 - 4096) + right * 4096) >> 14);
    EXPECT_FLOAT_EQ(MP_tex2D16intBilinearRed(1.25f, 1.5f, w, h, img.data()),
                    float(((left * (16384 - 4096) + right * 4096) >> 14) * (65537.0 / 4294967296.0)));
}

// fx = trunc(-0.3 x 16384) = -4915, so the weights are 21299 and -4915 and the blend extrapolates:
// (638970000 - 49150000) >> 14 = 35999, above either sample. -1.3 must give the same value.
TEST(Sampler, NegativeFractionsExtrapolateFromTheFirstColumns) {
    const int w = 3, h = 1;
    const std::vector<uint16_t> img = {30000, 30000, 30000, 10000, 10000, 10000, 0, 0, 0};
    const int32_t expected = (21299 * 30000 - 4915 * 10000) >> 14;
    EXPECT_EQ(ToInt(-0.3f, 0, w, h, img)[0], expected);
    EXPECT_EQ(ToInt(-1.3f, 0, w, h, img)[0], expected);
}

// The Add variant adds to the ints it is given, so two calls starting from {1, 2, 3} give the
// start plus twice one sample.
TEST(Sampler, AddToIntAccumulates) {
    const auto img = Ramp(5, 5);
    int32_t s[3] = {1, 2, 3};
    MP_tex2D16intBilinearAddToInt(1.5f, 2.25f, 5, 5, img.data(), &s[0], &s[1], &s[2]);
    MP_tex2D16intBilinearAddToInt(1.5f, 2.25f, 5, 5, img.data(), &s[0], &s[1], &s[2]);
    const auto one = ToInt(1.5f, 2.25f, 5, 5, img);
    EXPECT_EQ(s[0], 1 + 2 * one[0]);
    EXPECT_EQ(s[2], 3 + 2 * one[2]);
}

// Under the limit rule, x = -2, left of the image, still reads column 3, the last one; the nearest
// variant sends y = 7 to row 2.
TEST(Sampler, LimitRuleSendsOutsidePartsToTheLastColumn) {
    const int w = 4, h = 3;
    const auto img = Ramp(w, h);
    int32_t r, g, b;
    MP_tex2D16intBilinearLimitToInt(-2, 1, w, h, img.data(), &r, &g, &b);
    EXPECT_EQ(r, At(img, w, 3, 1, 0));
    MP_tex2D16intNearestLimitToInt(1, 7, w, h, img.data(), &r, &g, &b);
    EXPECT_EQ(g, At(img, w, 1, 2, 1));
}

TEST(Sampler, WrapRuleAcrossTheEdges) {
    const int w = 100, h = 2;
    std::vector<uint16_t> img(size_t(w) * h * 3, 0);
    for (int y = 0; y < h; ++y) {
        img[(size_t(y) * w + 99) * 3] = 40000;
        img[(size_t(y) * w + 0) * 3] = 1000;
    }
    // x = -0.25 reads columns 99 and 0 with fx = trunc(0.75 x 16384) = 12288.
    const int32_t expected = (40000 * (16384 - 12288) + 1000 * 12288) >> 14;
    int32_t r, g, b;
    for (float x : {-0.25f, 99.75f, 199.75f, -100.25f, 1.0e6f - 0.25f}) {
        MP_tex2D16intBilinearSeemlessToInt(x, 0, w, h, img.data(), &r, &g, &b);
        EXPECT_EQ(r, expected) << x;
    }
    // Rows wrap too: y = 1.5 blends row 1 with row 0.
    EXPECT_FLOAT_EQ(MP_tex2D16intBilinearSeemless(0, 1.5f, w, h, img.data()).x, 1000 * float(65537.0 / 4294967296.0));
    // The nearest wrap truncates first: x = -0.5 reads column 0.
    EXPECT_FLOAT_EQ(MP_tex2D16intNearestSeemless(-0.5f, 0, w, h, img.data()).x, 1000 * float(65537.0 / 4294967296.0));
    // -1.5 truncates to -1, which wraps to column 99.
    EXPECT_FLOAT_EQ(MP_tex2D16intNearestSeemless(-1.5f, 0, w, h, img.data()).x, 40000 * float(65537.0 / 4294967296.0));
}

TEST(Sampler, WrapRejectsNonFinitePositions) {
    const auto img = Ramp(8, 8);
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    for (float v : bad) {
        // Starting at 5 shows the sampler wrote its 0.
        int32_t r = 5, g = 5, b = 5;
        MP_tex2D16intBilinearSeemlessToInt(v, 1, 8, 8, img.data(), &r, &g, &b);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(MP_tex2D16intBilinearSeemlessGreen(2, v, 8, 8, img.data()), 0.0f);
        EXPECT_EQ(MP_tex2D16intNearestSeemless(v, 1, 8, 8, img.data()).x, 0.0f);
    }
}

// Every sample is 255, so any position reads 255 x 256 = 65280, not 65535; scaled by 65537 / 2^32
// that is about 0.99611.
TEST(Sampler, EightBitWidensToSixteenBitScale) {
    const std::vector<uint8_t> white(4 * 4 * 3, 255);
    const MP_Float3 f = MP_tex2D8intBilinear(1.3f, 2.7f, 4, 4, white.data());
    EXPECT_NEAR(f.x, 0.99611f, 1e-5);
    EXPECT_FLOAT_EQ(f.z, float(65280 * (65537.0 / 4294967296.0)));
    EXPECT_EQ(MP_tex2D8intBilinearGreenInt(0.5f, 0.5f, 4, 4, white.data()), 65280);
    EXPECT_EQ(MP_tex2D8intBilinearSeemlessGreenInt(-0.5f, 3.5f, 4, 4, white.data()), 65280);
    int32_t r, g, b;
    MP_tex2D8intNearestToInt(9, 9, 4, 4, white.data(), &r, &g, &b);
    EXPECT_EQ(b, 255 * 256);
}

TEST(Sampler, AccumulateReducesFarPositions) {
    const int w = 256, h = 4;
    std::vector<uint8_t> tex(size_t(w) * h * 3), comp(size_t(w) * h * 3);
    for (size_t i = 0; i < tex.size(); ++i) {
        tex[i] = uint8_t(i * 7);
        comp[i] = uint8_t(i * 13);
    }
    int32_t far[5] = {}, near[5] = {};
    // 1e6 = 3906 x 256 + 64, so the far position must wrap to column 64 and match the near one
    // exactly. y = 1.5 gives fy = 8192.
    MP_tex2D8intBilinearSeemlessAccumulate(1.0e6f, 1.5f, w, h, tex.data(), comp.data(), &far[0], &far[1], &far[2], &far[3], &far[4]);
    MP_tex2D8intBilinearSeemlessAccumulate(64.0f, 1.5f, w, h, tex.data(), comp.data(), &near[0], &near[1], &near[2], &near[3], &near[4]);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(far[k], near[k]) << k;
    // At x = 64 the horizontal fraction is 0; vertical: top x 256 + ((bottom - top) x 8192 >> 6).
    const auto px = [&](const std::vector<uint8_t>& m, int y, int c) { return int32_t(m[(size_t(y) * w + 64) * 3 + c]); };
    EXPECT_EQ(near[0], px(tex, 1, 0) * 256 + (((px(tex, 2, 0) - px(tex, 1, 0)) * 8192) >> 6));
    EXPECT_EQ(near[4], px(comp, 1, 2) * 256 + (((px(comp, 2, 2) - px(comp, 1, 2)) * 8192) >> 6));
}

class WeightedSampler : public ::testing::Test {
protected:
    void SetUp() override {
        MP_UI_CalcZoomTable(1);  // linear curve
    }
};

TEST_F(WeightedSampler, CurveWeightsQuantisedTo255) {
    const int w = 3, h = 2;
    std::vector<uint16_t> img(size_t(w) * h * 3, 0);
    img[0] = 30000;  // column 0, row 0
    img[3] = 2000;   // column 1, row 0
    uint16_t r, g, b;
    // fraction 0.5 -> entry trunc(127.5) = 127 -> trunc(127 / 255 x 16384) = 8159.
    MP_tex2D16intBilinearWeighted(0.5f, 0, w, h, img.data(), &r, &g, &b);
    // The quantised curve does not split evenly: (30000 x 8225 + 2000 x 8159) >> 14 = 16056, not
    // 16000.
    EXPECT_EQ(r, (30000 * (16384 - 8159) + 2000 * 8159) >> 14);
}

TEST_F(WeightedSampler, RowMembersAndColumnTable) {
    const int w = 20, h = 5;
    const auto img = Ramp(w, h);
    std::vector<uint16_t> row(size_t(w) * 3), byTable(size_t(w) * 3, 9), inside(size_t(w) * 3, 9);
    MP_tex2D16intBilinearWeightedRow(0.25f, 0.75f, 2.5f, w, h, img.data(), row.data());
    for (int i = 0; i < w; ++i) {
        uint16_t r, g, b;
        float x = 0.25f;
        // x is built by adding 0.75 i times, as a row steps, so rounding matches the row sampler
        // bit for bit.
        for (int k = 0; k < i; ++k) x += 0.75f;
        MP_tex2D16intBilinearWeighted(x, 2.5f, w, h, img.data(), &r, &g, &b);
        EXPECT_EQ(row[size_t(i) * 3], r) << i;
        EXPECT_EQ(row[size_t(i) * 3 + 2], b) << i;
    }
    // Four ints per column; a table with the same start and step must reproduce the direct row.
    std::vector<int32_t> table(size_t(w) * 4, -1);
    MP_CalcBilinearColumnTable(0.25f, 0.75f, w, table.data());
    MP_tex2D16intBilinearWeightedRowByTable(0, 0, 2.5f, w, h, img.data(), byTable.data(), table.data());
    EXPECT_EQ(byTable, row);

    // x0 = -10, dx = 1: the first ten columns are outside and left untouched.
    MP_tex2D16intBilinearWeightedRowInside(-10, 1, 1, w, h, img.data(), inside.data());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(inside[size_t(i) * 3], 9) << i;
    for (int i = 10; i < w; ++i) EXPECT_EQ(inside[size_t(i) * 3 + 1], At(img, w, i - 10, 1, 1)) << i;

    // With start -2, columns 0 and 1 lie left of the image and get 0 as their fourth entry; column
    // 2 (x = 0) holds sample offsets 0 and 3, and column 19 holds 51 and 54.
    MP_CalcBilinearColumnTable(-2, 1, w, table.data());
    EXPECT_EQ(table[3], 0);
    EXPECT_EQ(table[7], 0);
    EXPECT_EQ((std::vector<int32_t>(table.begin() + 8, table.begin() + 12)), (std::vector<int32_t>{0, 3, 0, 1}));
    EXPECT_EQ((std::vector<int32_t>(table.begin() + 4 * 19, table.end())), (std::vector<int32_t>{17 * 3, 18 * 3, 0, 1}));
    std::vector<uint16_t> insideByTable(size_t(w) * 3, 9);
    // With that table, output column 0 keeps its fill of 9 and column 2 gets pixel 0 of row 1.
    MP_tex2D16intBilinearWeightedRowByTableInside(0, 0, 1, w, h, img.data(), insideByTable.data(), table.data());
    EXPECT_EQ(insideByTable[0], 9);
    EXPECT_EQ(insideByTable[2 * 3], At(img, w, 0, 1, 0));
}

}  // namespace
