/*
 * Checks the 65536-entry lookup tables and the RGB48 box smoothing. The edge-protect table is
 * rebuilt only for new arguments whose multiplier is at least 0.001. The tone-compression and
 * weight-adjustment tables follow a curve chosen by a slider, and sliders out of range are limited
 * or give a table of zeros. Box smoothing runs a number of passes over a window set by the radius,
 * copies the source when the radius per pass is zero, and refuses a missing work image. It gives
 * the same image in place and at any thread count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/blocks/Lut.h"

namespace {

TEST(LutTables, EdgeProtectRebuildsOnlyForNewArgumentsWithUsableMultiplier) {
    MP_CreateEdgeProtectTable(2.0f, 0.5f);
    // The pointer is read once and used after each later build, so every rebuild must write the
    // table at the same address.
    const float* t = MP_GetEdgeProtectTable();
    EXPECT_EQ(t[0], 1.0f);
    EXPECT_FLOAT_EQ(t[65535], 0.5f);
    // Entries follow 1 - s (i / 65535)^p, here with p = 2 and s = 0.5, so t[65535] is 1 - s = 0.5.
    EXPECT_NEAR(t[32768], 1.0 - 0.5 * std::pow(32768.0 / 65535.0, 2.0), 1e-6);
    MP_CreateEdgeProtectTable(2.0f, 0.0005f);  // s below 0.001: table kept
    EXPECT_FLOAT_EQ(t[65535], 0.5f);
    MP_CreateEdgeProtectTable(1.0f, 0.25f);
    EXPECT_FLOAT_EQ(t[65535], 0.75f);
    EXPECT_NEAR(t[32768], 1.0 - 0.25 * 32768.0 / 65535.0, 1e-6);
}

TEST(LutTables, ToneCompressionCurve) {
    MP_CreateToneCompressionTable(0.0f);
    const float* t = MP_GetToneCompressionTable();
    EXPECT_EQ(t[0], 0.0f);
    EXPECT_EQ(t[65535], 1.0f);
    // A slider of 0 gives the exponent 1.001, and a slider of 1 gives the exponent 2.
    EXPECT_NEAR(t[32768], std::pow(32768.0 / 65535.0, 1.001), 1e-6);
    MP_CreateToneCompressionTable(1.0f);  // exponent 2
    EXPECT_NEAR(t[32768], std::pow(32768.0 / 65535.0, 2.0), 1e-6);
    MP_CreateToneCompressionTable(7.0f);  // a slider beyond its range counts as 1
    EXPECT_NEAR(t[16384], std::pow(16384.0 / 65535.0, 2.0), 1e-6);
}

TEST(LutTables, WeightAdjustmentValues) {
    const int16_t* t = MP_GetWeightAdjustmentTable();
    // Index i stands for b = (i - 32768) / 32768 and holds trunc(v x 32767), so t[32768 - 8192] is
    // trunc(-0.25 x 32767) = -8191.
    MP_CreateWeightAdjustmentTable(0.5f);  // s = 1: v = b
    EXPECT_EQ(t[32768 + 16384], 16383);
    EXPECT_EQ(t[0], -32767);
    EXPECT_EQ(t[32768], 0);
    EXPECT_EQ(t[65535], 32766);  // trunc(32767/32768 x 32767)
    EXPECT_EQ(t[32768 - 8192], -8191);

    MP_CreateWeightAdjustmentTable(1.0f);  // s = 2: limited to -1..1
    // At s = 2, every index from 49152 up (b >= 0.5) reaches 32767, and every index up to 16384 (b
    // <= -0.5) reaches -32767.
    for (int i = 49152; i < 65536; ++i) ASSERT_EQ(t[i], 32767) << i;
    for (int i = 0; i <= 16384; ++i) ASSERT_EQ(t[i], -32767) << i;
    EXPECT_EQ(t[32768 + 8192], 16383);

    MP_CreateWeightAdjustmentTable(0.25f);  // s = 0.5: 0.5 x 0.5^0.75 = 0.29730
    EXPECT_NEAR(t[32768 + 16384], 9741, 1);
    EXPECT_NEAR(t[32768 - 16384], -9741, 1);

    // A zero, negative or NaN slider leaves every entry at 0.
    for (float x : {0.0f, -3.0f, std::nanf("")}) {
        MP_CreateWeightAdjustmentTable(x);
        for (int i = 0; i < 65536; ++i) ASSERT_EQ(t[i], 0) << x << " " << i;
    }
}

TEST(LutTables, SameWithOneAndEightThreads) {
    std::vector<float> edge1, tone1;
    std::vector<int16_t> adj1;
    // Each pass first builds with arguments that differ per thread count and then with the shared
    // ones. The shared build is therefore always a real rebuild, never a table kept from the other
    // pass.
    for (int threads : {1, 8}) {
        MP_SetThreadCount(threads);
        MP_CreateEdgeProtectTable(1.7f + threads, 0.6f);
        MP_CreateToneCompressionTable(0.3f + 0.01f * threads);
        MP_CreateEdgeProtectTable(1.7f, 0.6f);
        MP_CreateToneCompressionTable(0.3f);
        MP_CreateWeightAdjustmentTable(0.3f);
        std::vector<float> edge(MP_GetEdgeProtectTable(), MP_GetEdgeProtectTable() + 65536);
        std::vector<float> tone(MP_GetToneCompressionTable(), MP_GetToneCompressionTable() + 65536);
        std::vector<int16_t> adj(MP_GetWeightAdjustmentTable(), MP_GetWeightAdjustmentTable() + 65536);
        if (threads == 1) {
            edge1 = edge;
            tone1 = tone;
            adj1 = adj;
        } else {
            EXPECT_EQ(edge, edge1);
            EXPECT_EQ(tone, tone1);
            EXPECT_EQ(adj, adj1);
        }
    }
}

// An image whose rows all equal `row` (RGB48, the same value in all three channels).
std::vector<uint16_t> RowsOf(const std::vector<uint16_t>& row, int height) {
    std::vector<uint16_t> img;
    for (int y = 0; y < height; ++y)
        for (uint16_t v : row) img.insert(img.end(), {v, v, v});
    return img;
}

TEST(BoxSmooth, WindowOfTwoRSamplesEndingRAhead) {
    struct Case {
        int radius, passes;
        std::vector<uint16_t> row, expected;
    };
    // The window of output i covers inputs i - r + 1 .. i + r. Each input is shifted right by 8
    // before it is summed, and the sum is scaled by 32768 / r and shifted by 8 again, so each pass
    // loses a little.
    const Case cases[] = {
        // r = 1: output i = inputs i, i + 1; ((65535 >> 8) x 32768) >> 8 = 32640.
        {1, 1, {0, 65535, 0, 0}, {32640, 32640, 0, 0}},
        // r = 2: inputs i - 1 .. i + 2, weight 16384: 16320.
        {2, 1, {0, 0, 0, 65535, 0, 0, 0, 0}, {0, 16320, 16320, 16320, 16320, 0, 0, 0}},
        // Flat white loses a little per pass: 2 x 65535 >> 8 = 511, x 32768 >> 8 = 65408.
        {1, 1, {65535, 65535, 65535}, {65408, 65408, 65408}},
        // 3 / 4 = 0: the source is copied.
        {3, 4, {1, 2, 3, 4}, {1, 2, 3, 4}},
        // Radius limited to width - 1 = 0 for a single column: copied.
        {9, 1, {500}, {500}},
    };
    for (const Case& c : cases) {
        for (int threads : {1, 8}) {
            MP_SetThreadCount(threads);
            const int w = int(c.row.size()), h = 5;
            const auto src = RowsOf(c.row, h);
            // dst starts at 7 so that any sample the smoothing never writes would show. Each case
            // runs over 5 identical rows with 1 thread and with 8 threads.
            std::vector<uint16_t> dst(src.size(), 7), tmp(src.size());
            ASSERT_EQ(MP_MT_BoxSmoothRGB48(c.radius, c.passes, w, h, src.data(), dst.data(), tmp.data()), MP_SUCCESS);
            EXPECT_EQ(dst, RowsOf(c.expected, h)) << c.radius << "/" << c.passes << " threads " << threads;
        }
    }
}

TEST(BoxSmooth, MissingWorkImageWritesNothing) {
    std::vector<uint16_t> src(4 * 4 * 3, 100), dst(src.size(), 7);
    // With no work image, the call returns MP_ZEROPOINTER before it writes anything to dst.
    EXPECT_EQ(MP_MT_BoxSmoothRGB48(4, 1, 4, 4, src.data(), dst.data(), nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 7));
}

TEST(BoxSmooth, InPlaceAndThreadCountsGiveTheSameImage) {
    const int w = 97, h = 61;
    std::mt19937 rng(5);
    std::vector<uint16_t> src(size_t(w) * h * 3);
    for (auto& v : src) v = uint16_t(rng());
    std::vector<uint16_t> ref(src.size()), tmp(src.size());
    MP_SetThreadCount(1);
    ASSERT_EQ(MP_MT_BoxSmoothRGB48(14, 2, w, h, src.data(), ref.data(), tmp.data()), MP_SUCCESS);
    EXPECT_NE(ref, src);
    MP_SetThreadCount(8);
    std::vector<uint16_t> inplace = src;
    // Here src and dst are the same buffer and the thread count is different, yet the result must
    // match the single-threaded image written to a separate buffer.
    ASSERT_EQ(MP_MT_BoxSmoothRGB48(14, 2, w, h, inplace.data(), inplace.data(), tmp.data()), MP_SUCCESS);
    EXPECT_EQ(inplace, ref);
}

}  // namespace
