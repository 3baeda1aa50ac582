/*
 * Checks the region rescaler against hand-worked pixel values and against itself. The dispatcher
 * must pick the same pixels as the area, bilinear or copy routine that the size ratio calls for.
 * The multi-threaded entry points must match the single-threaded ones at any thread count.
 * Mirroring and the cubic spline table builder are tested the same way, through exact values,
 * round trips and refused inputs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ImagingTestUtil.h"
#include "engine/imaging/Rescale.h"

using imaging_test::RandomImage;
using imaging_test::WithThreads;

namespace {

using Img = std::vector<uint16_t>;

Img Rescale(bool mt, const Img& src, int W, int H, float tw, float th, float x0, float y0,
            float x1, float y1) {
    // Untouched samples keep the marker 0xBEEF, so a routine that skips pixels cannot pass by
    // leaving zeros behind. The sizes are floats and are truncated, so 20.1 x 7.5 gives 20 x 7
    // pixels.
    Img dst(size_t(tw) * size_t(th) * 3, 0xBEEF);
    (mt ? MP_MT_RescaleRegion : MP_RescaleRegion)(tw, th, tw, float(W), float(H), x0, y0, x1, y1,
                                                  src.data(), dst.data());
    return dst;
}

using RegionFn = void (*)(float, float, float, float, float, float, float, float, float,
                          const uint16_t*, uint16_t*);

// Same as Rescale, but calls one named routine directly, so its output can serve as the expected
// result for the dispatcher.
Img With(RegionFn fn, const Img& src, int W, int H, float tw, float th, float x0, float y0,
         float x1, float y1) {
    Img dst(size_t(tw) * size_t(th) * 3, 0xBEEF);
    fn(tw, th, tw, float(W), float(H), x0, y0, x1, y1, src.data(), dst.data());
    return dst;
}

// Each case states the routine the dispatcher must match. The area routine is used when the source
// region is at least twice the target in both directions; 40 / 20.1 is about 1.99, just below 2,
// so that case goes bilinear. The copy routine is used when the region is exactly the target's
// size.
TEST(RescaleRegion, MethodFollowsTheRatio) {
    const int W = 40, H = 30;
    const Img src = RandomImage(W, H, 3, 1);
    struct Case {
        float tw, th, x0, y0, x1, y1;
        RegionFn expected;
    };
    const Case cases[] = {
        {20, 15, 0, 0, 40, 30, MP_RescaleRegionArea},          // exactly 2 in both directions
        {10, 10, 0, 0, 40, 30, MP_RescaleRegionArea},          // 4 and 3
        {20.1f, 7.5f, 0, 0, 40, 30, MP_RescaleRegionBilinear},  // 1.99 and 4
        {30, 20, 0, 0, 40, 30, MP_RescaleRegionBilinear},      // reductions below 2
        {80, 60, 0, 0, 40, 30, MP_RescaleRegionBilinear},      // enlargement
        {12, 9, 3, 2, 15, 11, MP_CopyRegion},                  // region of the target's size
    };
    for (const Case& c : cases) {
        const Img expected = With(c.expected, src, W, H, c.tw, c.th, c.x0, c.y0, c.x1, c.y1);
        // Both the single-threaded and the multi-threaded dispatcher must give the same bytes as
        // the expected routine.
        EXPECT_EQ(Rescale(false, src, W, H, c.tw, c.th, c.x0, c.y0, c.x1, c.y1), expected) << c.tw;
        EXPECT_EQ(Rescale(true, src, W, H, c.tw, c.th, c.x0, c.y0, c.x1, c.y1), expected) << c.tw;
    }
}

TEST(RescaleRegion, CopyIsBitForBitFromTheTruncatedCorner) {
    const int W = 10, H = 8;
    const Img src = RandomImage(W, H, 3, 2);
    // The region 5.5..9.5 by 2.25..5.25 is 4 x 3, the target's size, so it is copied. Its corner
    // truncates to column 5, row 2, with no interpolation between pixels.
    const Img dst = Rescale(false, src, W, H, 4, 3, 5.5f, 2.25f, 9.5f, 5.25f);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(dst[(y * 4 + x) * 3 + c], src[((2 + y) * W + 5 + x) * 3 + c]);
}

TEST(RescaleRegion, CopyPastTheSourceClampsToTheBorder) {
    const int W = 4, H = 2;
    const Img src = RandomImage(W, H, 3, 3);
    // The region spans columns 2..6 and rows 0..3 of a 4 x 2 source. Column 4 and beyond repeat
    // column 3, and row 2 repeats row 1, as the cols and rows tables list.
    const Img dst = With(MP_CopyRegion, src, W, H, 4, 3, 2, 0, 6, 3);
    const int cols[] = {2, 3, 3, 3}, rows[] = {0, 1, 1};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(dst[(y * 4 + x) * 3 + c], src[(rows[y] * W + cols[x]) * 3 + c]);
}

TEST(RescaleRegion, HalvingAveragesTheCentredTwoByTwoWindow) {
    // 4 x 4 source, R = 10 * (row * 4 + column + 1); target 2 x 2. The window of target (i, j)
    // covers columns 2i-1 .. 2i and rows 2j-1 .. 2j, clipped at 0.
    const int W = 4, H = 4;
    Img src(W * H * 3);
    for (int i = 0; i < W * H; ++i) {
        src[i * 3] = uint16_t(10 * (i + 1));
        src[i * 3 + 1] = 1000;
        src[i * 3 + 2] = 65535;
    }
    const Img dst = Rescale(false, src, W, H, 2, 2, 0, 0, 4, 4);
    // (0,0): pixel (0,0) alone = 10. (1,0): row 0, columns 1 and 2: (20 + 30) / 2 = 25.
    // (0,1): column 0, rows 1 and 2: (50 + 90) / 2 = 70. (1,1): (60 + 70 + 100 + 110) / 4 = 85.
    const uint16_t expectR[] = {10, 25, 70, 85};
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(dst[p * 3], expectR[p]) << p;
        EXPECT_EQ(dst[p * 3 + 1], 1000);
        EXPECT_EQ(dst[p * 3 + 2], 65535);
    }
}

TEST(RescaleRegion, AreaWindowBeyondTheSourceTakesTheSourcePixel) {
    // Region reaching far below the source: target row 1 centres on row 10 of a 4-row source,
    // whose window [5, 15) is empty after clipping.
    const int W = 4, H = 4;
    const Img src = RandomImage(W, H, 3, 4);
    // Vertically, 20 region rows map to 2 target rows, a step of 10. Horizontally, 4 columns map
    // to 2, a step of 2, so target column 1 centres on source column 2. With its window clipped to
    // nothing, target row 1 takes the clamped last source row, 3.
    const Img dst = With(MP_RescaleRegionArea, src, W, H, 2, 2, 0, 0, 4, 20);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(dst[(1 * 2 + 0) * 3 + c], src[(3 * W + 0) * 3 + c]);
        EXPECT_EQ(dst[(1 * 2 + 1) * 3 + c], src[(3 * W + 2) * 3 + c]);
    }
}

TEST(RescaleRegion, LargeAreaWindowsDoNotOverflow) {
    // 400 x 400 -> 1 x 1: a window of 200 x 200 = 40,000 samples of 65535 exceeds 32 bits.
    const int W = 400, H = 400;
    const Img src(size_t(W) * H * 3, 65535);
    // A single-colour source must average back to 65535, within 1 for rounding; a 32-bit sum would
    // wrap and give a far smaller value.
    const Img dst = Rescale(true, src, W, H, 1, 1, 0, 0, 400, 400);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(dst[c], 65535, 1);
}

TEST(RescaleRegion, BilinearWeightsAndClampedBorders) {
    // Source of one row, 0 and 1000; 3 target columns step 2/3: the middle column samples
    // x = 0.6666667, fx = trunc(0.6666667 x 16384) = 10922, (10922 x 1000) >> 14 = 666.
    Img src = {0, 0, 0, 1000, 2000, 65535};
    const Img dst = With(MP_RescaleRegionBilinear, src, 2, 1, 3, 1, 0, 0, 2, 1);
    EXPECT_EQ(dst[0], 0);
    EXPECT_EQ(dst[3], 666);
    EXPECT_EQ(dst[4], 1333);             // (10922 x 2000) >> 14
    EXPECT_EQ(dst[5], (10922 * 65535) >> 14);
    // The last column samples x = 1.3333334: left = 1, right clamps to 1.
    EXPECT_EQ(dst[6], 1000);

    // A one-pixel-wide source enlarged gives every column the same value.
    Img narrow = {7, 8, 9, 70, 80, 90};
    // With a width of 1, the right neighbour clamps onto the only column, so each row's colour
    // spreads unchanged across all 5 columns.
    const Img wide = With(MP_RescaleRegionBilinear, narrow, 1, 2, 5, 2, 0, 0, 1, 2);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 2; ++y)
            for (int c = 0; c < 3; ++c) EXPECT_EQ(wide[(y * 5 + x) * 3 + c], narrow[y * 3 + c]);
}

TEST(RescaleRegion, OneAndEightThreadsGiveTheSamePixels) {
    const int W = 257, H = 131;
    const Img src = RandomImage(W, H, 3, 5);
    const float targets[][2] = {{100, 50}, {500, 300}, {37, 200}, {64, 32}};
    for (auto t : targets) {
        Img one, eight;
        // WithThreads runs the lambda with the given thread count. The odd source size 257 x 131
        // and the uneven targets make the work split unevenly between threads.
        WithThreads(1, [&] { one = Rescale(true, src, W, H, t[0], t[1], 1.5f, 2.5f, 250, 130); });
        WithThreads(8, [&] { eight = Rescale(true, src, W, H, t[0], t[1], 1.5f, 2.5f, 250, 130); });
        EXPECT_EQ(one, eight);
        EXPECT_EQ(one, Rescale(false, src, W, H, t[0], t[1], 1.5f, 2.5f, 250, 130));
    }
    // Grey16 resample: stripes against the single-row reference (rows are independent).
    const Img grey = RandomImage(W, H, 1, 6);
    // A grey image has one sample per pixel, so these buffers hold 90 x 70 values, not three times
    // that.
    Img g1(90 * 70), g8(90 * 70);
    WithThreads(1, [&] {
        MP_MT_ResampleRegion(90, 70, 90, W, H, 0, 0, W, H, grey.data(), g1.data());
    });
    WithThreads(8, [&] {
        MP_MT_ResampleRegion(90, 70, 90, W, H, 0, 0, W, H, grey.data(), g8.data());
    });
    EXPECT_EQ(g1, g8);
    // The region equals the whole source, so the first target pixel falls exactly on source pixel
    // (0, 0) and takes its value.
    EXPECT_EQ(g1[0], grey[0]);
}

TEST(Mirror, TwiceRestoresAndMiddleStays) {
    struct Case { int w, h; };
    // The 1 x 1 case and the odd widths have a middle column that must stay in place; the even
    // sizes have none.
    for (Case c : {Case{1, 1}, {5, 3}, {6, 4}, {33, 17}}) {
        const Img src = RandomImage(c.w, c.h, 3, 7);
        Img img = src;
        // The horizontal mirror reverses the pixel order within each row but keeps the order of
        // the 3 samples inside each pixel.
        MP_MT_MirrorHorizontal(img.data(), c.w, c.h);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(img[(y * c.w + x) * 3 + k], src[(y * c.w + c.w - 1 - x) * 3 + k]);
        MP_MT_MirrorHorizontal(img.data(), c.w, c.h);
        EXPECT_EQ(img, src);
        // The vertical mirror swaps whole rows, so a row of w x 3 samples is compared as one
        // block.
        MP_MT_MirrorVertical(img.data(), c.w, c.h);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w * 3; ++x)
                ASSERT_EQ(img[y * c.w * 3 + x], src[(c.h - 1 - y) * c.w * 3 + x]);
        MP_MT_MirrorVertical(img.data(), c.w, c.h);
        EXPECT_EQ(img, src);
    }
}

TEST(CubicSpline, TwoPointsGiveTheStraightLine) {
    const float x[] = {0.0f, 1.0f}, y[] = {0.25f, 0.75f};
    std::vector<float> table(256);
    // The table has 256 entries for 255 steps from 0 to 1. Entry k sits at k / 255, so entry 51 is
    // 0.25 + 0.5 x 0.2 = 0.35.
    MP_cubicSplineCurve(0.0f, 1.0f, 255, table.data(), 2, x, y);
    for (int k = 0; k < 255; ++k) EXPECT_NEAR(table[k], 0.25f + 0.5f * k / 255.0f, 1e-5f) << k;
    EXPECT_EQ(table[255], 0.75f);  // the position reaches 1.0 exactly: the last point's y
}

TEST(CubicSpline, NaturalSplineThroughThreePoints) {
    // Points (0,0), (0.5,1), (1,0): h = 0.5, alpha(1) = 3 (0 - 1 + 0) / 0.25 = -12,
    // l(1) = 2, z(1) = -6, c(1) = -6, b(0) = 2 - 0.5 (-6) 0.333333 = 3, d(0) = -4:
    // at t = 0.25: ((-4 x 0.25) x 0.25 + 0) x 0.25 + 3 x 0.25 = 0.6875.
    const float x[] = {0.0f, 0.5f, 1.0f}, y[] = {0.0f, 1.0f, 0.0f};
    std::vector<float> table(5);
    MP_cubicSplineCurve(0.0f, 1.0f, 4, table.data(), 3, x, y);
    EXPECT_NEAR(table[0], 0.0f, 1e-6f);
    EXPECT_NEAR(table[1], 0.6875f, 1e-5f);
    EXPECT_NEAR(table[2], 1.0f, 1e-6f);
    // The three points are symmetric about 0.5, so t = 0.75 must give the same 0.6875 as t = 0.25.
    EXPECT_NEAR(table[3], 0.6875f, 1e-5f);
    EXPECT_NEAR(table[4], 0.0f, 1e-6f);
}

TEST(CubicSpline, RejectsTooManyPointsAndNegativeCounts) {
    std::vector<float> xs(501), ys(501, 0.5f);
    for (int i = 0; i < 501; ++i) xs[i] = i / 500.0f;
    std::vector<float> table(11, -1.0f);
    // 501 points is one more than the builder accepts, so the table must keep its -1 fill. A step
    // count of -1 is refused the same way.
    MP_cubicSplineCurve(0, 1, 10, table.data(), 501, xs.data(), ys.data());
    for (float v : table) EXPECT_EQ(v, -1.0f);
    MP_cubicSplineCurve(0, 1, -1, table.data(), 2, xs.data(), ys.data());
    for (float v : table) EXPECT_EQ(v, -1.0f);
    // 500 points are accepted, and a constant y of 0.5 must give 0.5 at the end of the table.
    MP_cubicSplineCurve(0, 1, 10, table.data(), 500, xs.data(), ys.data());
    EXPECT_NEAR(table[10], 0.5f, 1e-5f);
}

}  // namespace
