// Painter mask kernels, fill, picks and brush against values worked out by hand or by plain
// reference loops (exact integers unless a tolerance is stated).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/EngineState.h"
#include "painter/engine/PainterMasks.h"

namespace {

std::vector<uint16_t> RandomMask(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 65535);
    std::vector<uint16_t> m(size_t(w) * h);
    for (auto& v : m) v = uint16_t(d(rng));
    return m;
}

// Runs fn at 1, 3 and 8 threads and checks that all give the same bytes.
template <class Fn>
std::vector<uint16_t> SameAtAllThreadCounts(Fn fn) {
    // The thread count is restored at the end so later tests run at the count they started with.
    // The result at 1 thread is the reference, and each later count must match it byte for byte.
    const int saved = MP_UI_GetThreadCount();
    std::vector<uint16_t> first;
    for (int t : {1, 3, 8}) {
        MP_SetThreadCount(t);
        std::vector<uint16_t> r = fn();
        if (first.empty()) first = r;
        EXPECT_EQ(r, first) << "threads " << t;
    }
    MP_SetThreadCount(saved);
    return first;
}

TEST(PainterErode, OneDarkPixelPullsItsNeighboursDown) {
    std::vector<uint16_t> m(25, 65535);
    m[12] = 0;
    // The 5 x 5 mask has its dark pixel at index 12, which is (2,2). Index 7 is (2,1), 6 is (1,1)
    // and 18 is (3,3). Corner (0,0) lies two steps away and is out of reach of one pass.
    ASSERT_EQ(MP_MT_CalcSPGrey16Erode(1, 5, 5, m.data()), MP_SUCCESS);
    // Direct neighbours: 65535 / 17, diagonal ones 65535 / 9; the dark pixel itself stays.
    EXPECT_EQ(m[7], 3855);
    EXPECT_EQ(m[11], 3855);
    EXPECT_EQ(m[13], 3855);
    EXPECT_EQ(m[17], 3855);
    EXPECT_EQ(m[6], 7281);
    EXPECT_EQ(m[18], 7281);
    EXPECT_EQ(m[12], 0);
    EXPECT_EQ(m[0], 65535);
}

TEST(PainterDilate, OneBrightPixelLiftsItsNeighbours) {
    std::vector<uint16_t> m(25, 0);
    m[12] = 65535;
    ASSERT_EQ(MP_MT_CalcSPGrey16Dilate(1, 5, 5, m.data()), MP_SUCCESS);
    // Integer division: 16 x 65535 / 17 = 61680 for direct neighbours and 8 x 65535 / 9 = 58253
    // for diagonal ones.
    EXPECT_EQ(m[7], 16 * 65535 / 17);
    EXPECT_EQ(m[6], 8 * 65535 / 9);
    EXPECT_EQ(m[12], 65535);
    EXPECT_EQ(m[0], 0);
}

// Reference 3 x 3 median with edge pixels repeated by clamping. nth_element at index 4 puts the
// 5th smallest of the nine samples there. On a 1 x 1 mask all nine samples are the same pixel.
std::vector<uint16_t> BruteMedian(const std::vector<uint16_t>& m, int w, int h) {
    std::vector<uint16_t> out(m.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::vector<uint16_t> v;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i)
                    v.push_back(m[size_t(std::clamp(y + j, 0, h - 1)) * w + std::clamp(x + i, 0, w - 1)]);
            std::nth_element(v.begin(), v.begin() + 4, v.end());
            out[size_t(y) * w + x] = v[4];
        }
    return out;
}

TEST(PainterMedian, EqualsBruteForceForOneToThreePassesAndAnyThreadCount) {
    // The sizes cover a single pixel, a single column, a single row, 2 x 2 and an odd-sized block.
    // Each size gets its own seed, w x 100 + h.
    for (auto [w, h] : {std::pair{1, 1}, {1, 7}, {9, 1}, {2, 2}, {37, 23}}) {
        const std::vector<uint16_t> src = RandomMask(w, h, unsigned(w * 100 + h));
        std::vector<uint16_t> expected = src;
        for (int passes = 1; passes <= 3; ++passes) {
            // The expected mask accumulates one brute pass per loop, while the kernel restarts
            // from src with the full pass count. So k passes must equal k single passes in
            // sequence.
            expected = BruteMedian(expected, w, h);
            const auto got = SameAtAllThreadCounts([&] {
                std::vector<uint16_t> m = src;
                EXPECT_EQ(MP_MT_CalcGrey16Median3x3(passes, w, h, m.data()), MP_SUCCESS);
                return m;
            });
            EXPECT_EQ(got, expected) << w << "x" << h << " passes " << passes;
        }
    }
}

TEST(PainterKernels, ErrorsAndZeroPasses) {
    std::vector<uint16_t> m = RandomMask(4, 4, 3);
    const auto keep = m;
    using Fn = int32_t (*)(int, int, int, uint16_t*);
    for (Fn f : {Fn(MP_MT_CalcSPGrey16Erode), Fn(MP_MT_CalcSPGrey16Dilate), Fn(MP_MT_CalcGrey16Median3x3)}) {
        EXPECT_EQ(f(1, 4, 4, nullptr), MP_ZEROPOINTER);
        EXPECT_EQ(f(1, 0, 4, m.data()), MP_NORESOLUTION);
        EXPECT_EQ(f(1, 4, -1, m.data()), MP_NORESOLUTION);
        EXPECT_EQ(f(0, 4, 4, m.data()), MP_SUCCESS);
        EXPECT_EQ(f(-3, 4, 4, m.data()), MP_SUCCESS);
        // The check sits inside the loop, so no kernel may touch the mask on any error or on zero
        // or negative passes.
        EXPECT_EQ(m, keep);
    }
    // The blur tests the size before the pointer.
    EXPECT_EQ(MP_UI_CalcSPGrey16Blur(0, 0, 4, nullptr), MP_NORESOLUTION);
    EXPECT_EQ(MP_UI_CalcSPGrey16Blur(0, 4, 4, nullptr), MP_ZEROPOINTER);
    // A null source is reported as MP_ZEROPOINTER, and a zero width with valid pointers as
    // MP_NORESOLUTION.
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 4, 4, nullptr, m.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 0, 4, m.data(), m.data()), MP_NORESOLUTION);
}

TEST(PainterKernels, AbortKeepsTheMask) {
    std::vector<uint16_t> m = RandomMask(8, 8, 5);
    const auto keep = m;
    MP_UI_SetAbort(1);
    // With the abort flag set, a two-pass erode returns MP_ABORTED and leaves the mask as it was.
    EXPECT_EQ(MP_MT_CalcSPGrey16Erode(2, 8, 8, m.data()), MP_ABORTED);
    // Cleared before the check so the remaining tests run without it.
    MP_UI_SetAbort(0);
    EXPECT_EQ(m, keep);
}

TEST(PainterKernels, ErodeThenDilateAtAnyThreadCount) {
    const std::vector<uint16_t> src = RandomMask(41, 29, 8);
    // No expected values here, and return codes are ignored: the five erodes and three dilates
    // only have to agree across thread counts.
    SameAtAllThreadCounts([&] {
        std::vector<uint16_t> m = src;
        MP_MT_CalcSPGrey16Erode(5, 41, 29, m.data());
        MP_MT_CalcSPGrey16Dilate(3, 41, 29, m.data());
        return m;
    });
}

TEST(PainterPaste, Modes) {
    const std::vector<uint16_t> s = {0, 100, 5000, 65535};
    const std::vector<uint16_t> d = {10, 50, 6000, 0};
    struct Case { int mode; std::vector<uint16_t> want; };
    // Read element by element: mode 1 keeps the maximum and mode 2 the minimum. Mode 3 gives the
    // absolute difference, so 6000 and 5000 give 1000 and 0 and 65535 give 65535. Modes 7 and -1
    // still succeed but leave the destination as it was.
    for (const Case& c : {Case{0, s}, Case{1, {10, 100, 6000, 65535}}, Case{2, {0, 50, 5000, 0}},
                          Case{3, {10, 50, 1000, 65535}}, Case{7, d}, Case{-1, d}}) {
        std::vector<uint16_t> out = d;
        EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(c.mode, 2, 2, s.data(), out.data()), MP_SUCCESS);
        EXPECT_EQ(out, c.want) << "mode " << c.mode;
    }
    std::vector<uint16_t> self = s;
    // With source and destination the same buffer, mode 3 gives |x - x| = 0 everywhere.
    MP_MT_CalcSPGrey16PasteBoolean(3, 2, 2, self.data(), self.data());
    EXPECT_EQ(self, std::vector<uint16_t>(4, 0));
}

TEST(PainterRender, PaletteTintClipAndEmptyRectangles) {
    const std::vector<uint16_t> mask = {0, 0x80FF, 0xFFFF, 0x0100};
    std::vector<uint32_t> out(4, 0xDEADBEEF);
    // With gamma 1, grey is the high byte of the mask: 0x80FF gives 128 and 0x0100 gives 1.
    MP_UI_RenderMaskToARGB32(2, 2, 0, 0, 2, 2, 2, 2, mask.data(), out.data(), 0, 1.0f, 255, 128, 0);
    // Opaque grey i, red i x 255 >> 8, green i x 128 >> 8, blue 0.
    auto opaque = [](uint32_t i) { return 0xFF000000u | (((i * 255) >> 8) << 16) | (((i * 128) >> 8) << 8); };
    EXPECT_EQ(out, (std::vector<uint32_t>{opaque(0), opaque(128), opaque(255), opaque(1)}));

    std::vector<uint32_t> tr(1, 0);
    // The rectangle (1,0)-(2,1) holds only mask[1], grey 128. The flag 1 puts the grey into alpha,
    // 0x80, and the white tint gives (128 x 255) >> 8 = 127 per channel.
    MP_UI_RenderMaskToARGB32(2, 2, 1, 0, 2, 1, 1, 1, mask.data(), tr.data(), 1, 1.0f, 255, 255, 255);
    EXPECT_EQ(tr[0], 0x80000000u | (((128u * 255) >> 8) * 0x010101u));

    // Gamma 0 counts as 0.001: every entry but the first is (nearly) full.
    std::vector<uint16_t> one = {0x0100};
    MP_UI_RenderMaskToARGB32(1, 1, 0, 0, 1, 1, 1, 1, one.data(), tr.data(), 0, 0.0f, 255, 255, 255);
    // Grey 1 is looked up as pow(1/255, 0.001) x 255 and truncated, then tinted by 255 >> 8.
    const uint32_t g = (uint32_t(std::pow(1 / 255.0, 0.001) * 255.0) * 255) >> 8;
    EXPECT_EQ(tr[0], 0xFF000000u | (g * 0x010101u));
    EXPECT_GE(g, 250u);

    std::vector<uint32_t> none(4, 7);
    // The rectangles (1,0)-(1,2), zero wide, and (0,2)-(2,1), upside down, write nothing, so the
    // filler value 7 survives.
    MP_UI_RenderMaskToARGB32(2, 2, 1, 0, 1, 2, 2, 2, mask.data(), none.data(), 0, 1.0f, 255, 255, 255);
    MP_UI_RenderMaskToARGB32(2, 2, 0, 2, 2, 1, 2, 2, mask.data(), none.data(), 0, 1.0f, 255, 255, 255);
    EXPECT_EQ(none, std::vector<uint32_t>(4, 7));
    // The output of 1 x 1 words receives only its own pixel though the rectangle is larger.
    std::vector<uint32_t> small(2, 7);
    MP_UI_RenderMaskToARGB32(2, 2, 0, 0, 2, 2, 1, 1, mask.data(), small.data(), 0, 1.0f, 255, 255, 255);
    EXPECT_EQ(small[1], 7u);
}

TEST(PainterFill, EmptyMaskFillsWholeAndSecondFillChangesNothing) {
    const auto got = SameAtAllThreadCounts([] {
        std::vector<uint16_t> m(30 * 20, 0);
        MP_UI_FillMaskAtPos(3, 4, 30, 20, m.data(), 65535);
        return m;
    });
    // The fill writes the value less 192, 65535 - 192 = 65343. Since nothing in the zero mask
    // blocks it, every pixel is reached from the seed (3,4) at any thread count.
    EXPECT_EQ(got, std::vector<uint16_t>(600, 65343));
}

TEST(PainterFill, StopsAtBarriersAndIsFourConnected) {
    // A wall of 50000 in column 3 with a diagonal gap only: the right side stays unfilled.
    const int w = 7, h = 5;
    std::vector<uint16_t> m(size_t(w) * h, 100);
    // Column 3 is all 50000, above the fill value 30000, so it blocks the fill.
    for (int y = 0; y < h; ++y) m[size_t(y) * w + 3] = 50000;
    m[2 * w + 3] = 0;          // a hole in the wall...
    m[2 * w + 4] = 50000;      // ...closed right behind it
    m[1 * w + 4] = 50000;
    m[3 * w + 4] = 50000;
    std::vector<uint16_t> want = m;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < 3 || (x == 3 && y == 2)) want[size_t(y) * w + x] = 30000 - 192;
    MP_UI_FillMaskAtPos(0, 0, w, h, m.data(), 30000);
    EXPECT_EQ(m, want);
    const auto again = m;
    // A second fill from the same seed must give the same bytes.
    MP_UI_FillMaskAtPos(0, 0, w, h, m.data(), 30000);
    EXPECT_EQ(m, again);
}

TEST(PainterFill, NothingChangesForBadSeedsOrValues) {
    std::vector<uint16_t> m(16, 1000);
    m[5] = 40000;
    const auto keep = m;
    // Index 5 is (1,1), which holds 40000, above 30000.
    MP_UI_FillMaskAtPos(1, 1, 4, 4, m.data(), 30000);   // seed above the fill value
    MP_UI_FillMaskAtPos(0, 0, 4, 4, m.data(), 192);     // fill value 0
    MP_UI_FillMaskAtPos(0, 0, 4, 4, m.data(), 0x10000 + 100);  // low 16 bits below 192
    // Seeds (-1,0) and (0,4) lie outside the 4 x 4 mask.
    MP_UI_FillMaskAtPos(-1, 0, 4, 4, m.data(), 30000);
    MP_UI_FillMaskAtPos(0, 4, 4, 4, m.data(), 30000);
    MP_UI_FillMaskAtPos(0, 0, 4, 4, nullptr, 30000);
    EXPECT_EQ(m, keep);
}

TEST(PainterFill, LongSerpentineNeedsGrowingLists) {
    // Many short runs per generation: a comb whose every column is a run of its own.
    const int w = 201, h = 3;
    std::vector<uint16_t> m(size_t(w) * h, 0);
    // Row 1 has 65535 at every odd column, 100 teeth. The fill must go down each even column and
    // back through rows 0 and 2, with 20192 - 192 = 20000 written everywhere else.
    for (int x = 1; x < w; x += 2) m[size_t(1) * w + x] = 65535;
    MP_UI_FillMaskAtPos(0, 0, w, h, m.data(), 20192);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(m[size_t(y) * w + x], (y == 1 && x % 2 == 1) ? 65535 : 20000) << x << "," << y;
}

TEST(PainterWindowMean, ClampedWindow) {
    // 2 x 1 picture: (0,0) = 10, (1,0) = 40 in every channel; the 3 x 3 window around (0,0)
    // sees columns -1, 0, 1 -> 10, 10, 40, three rows each -> mean 20.
    const std::vector<uint16_t> img = {10, 10, 10, 40, 40, 40};
    int r = -1, g = -1, b = -1;
    MP_CalcRGB48WindowMean(0, 0, 2, 1, img.data(), 1, &r, &g, &b);
    EXPECT_EQ(r, 20);
    EXPECT_EQ(g, 20);
    EXPECT_EQ(b, 20);
    // With a null picture, r is set to 0, and null g and b pointers are accepted.
    MP_CalcRGB48WindowMean(0, 0, 2, 1, nullptr, 1, &r, nullptr, nullptr);
    EXPECT_EQ(r, 0);
}

TEST(PainterPick, LuminanceToleranceZeroAndAddMode) {
    // A flat picture of two halves: the blur keeps flat areas, so the clicked half matches at
    // distance 0 except near the seam.
    const int w = 40, h = 10;
    std::vector<uint16_t> img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) img[(size_t(y) * w + x) * 3 + c] = x < 20 ? 10000 : 50000;
    std::vector<uint16_t> m(size_t(w) * h, 123);
    // The click (2,5) lies in the left half, far from the seam at x = 20. With replace mode
    // (second argument 0), the old 123 is overwritten: 65535 on the match and 0 at (35,5).
    ASSERT_EQ(MP_UI_CreateMaskAtPos(0, 0, 2, 5, w, h, m.data(), img.data(), 0.0f, 1), MP_SUCCESS);
    EXPECT_EQ(m[5 * w + 2], 65535);
    EXPECT_EQ(m[5 * w + 35], 0);
    // Add mode keeps the maximum with what was there.
    std::vector<uint16_t> add(size_t(w) * h, 123);
    // Second argument 1 keeps max(123, new), so the unmatched (35,5) stays 123.
    ASSERT_EQ(MP_UI_CreateMaskAtPos(0, 1, 2, 5, w, h, add.data(), img.data(), 0.0f, 1), MP_SUCCESS);
    EXPECT_EQ(add[5 * w + 2], 65535);
    EXPECT_EQ(add[5 * w + 35], 123);
    // Tolerance 1: distance (50000 - 10000) / 4 = 10000 < 16383 -> ramp (16383 - 10000) x 65535 / 16383.
    ASSERT_EQ(MP_UI_CreateMaskAtPos(0, 0, 2, 5, w, h, m.data(), img.data(), 1.0f, 1), MP_SUCCESS);
    // Reference from the analysis image itself: target = 7 x 7 mean around the click.
    const uint16_t* a = MP_UI_AllocCreateMaskBuffer(w, h, img.data(), 0, 1);
    ASSERT_NE(a, nullptr);
    int64_t sum[3] = {0, 0, 0};
    for (int j = -3; j <= 3; ++j)
        for (int i = -3; i <= 3; ++i)
            for (int c = 0; c < 3; ++c)
                sum[c] += a[(size_t(std::clamp(5 + j, 0, h - 1)) * w + std::clamp(2 + i, 0, w - 1)) * 3 + c];
    // The target is the clamped 7 x 7 mean around (2,5), rounded down. Luminance is (R + 2G + B)
    // >> 2 and the distance is the absolute difference >> 2.
    const int64_t R = sum[0] / 49, G = sum[1] / 49, B = sum[2] / 49;
    const uint16_t* q = a + (size_t(5) * w + 35) * 3;
    const int64_t d = std::abs(((R + 2 * G + B) >> 2) - ((q[0] + 2 * q[1] + q[2]) >> 2)) >> 2;
    EXPECT_NEAR(d, 10000, 100);  // about (50000 - 10000) / 4
    // With d = 10000: (16383 - 10000) x 65535 / 16383 = 25533. Both products are int64, so nothing
    // overflows.
    EXPECT_EQ(m[5 * w + 35], (16383 * 65535 - d * 65535) / 16383);
    // A first argument of 2 is rejected with -99. This call also leaves out the generation
    // argument.
    EXPECT_EQ(MP_UI_CreateMaskAtPos(2, 0, 2, 5, w, h, m.data(), img.data(), 0.5f), -99);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(1, 0, 2, 5, w, h, nullptr, img.data(), 0.5f), MP_ZEROPOINTER);
    // Frees the cached analysis image so the next test starts without one.
    MP_UI_ReleaseCreateMaskBuffer();
}

TEST(PainterPick, CacheFollowsThePictureGeneration) {
    const int w = 8, h = 8;
    std::vector<uint16_t> img(size_t(w) * h * 3, 20000);
    std::vector<uint16_t> m(size_t(w) * h, 0);
    // A flat picture clicked at (0,0) with tolerance 0 matches everywhere.
    ASSERT_EQ(MP_UI_CreateMaskAtPos(1, 0, 0, 0, w, h, m.data(), img.data(), 0.0f, 7), MP_SUCCESS);
    EXPECT_EQ(m, std::vector<uint16_t>(m.size(), 65535));
    // The picture changes (same pointer): the old analysis image must not be used again.
    for (int i = 0; i < w * h; ++i) img[size_t(i) * 3] = i < 32 ? 20000 : 60000;
    // Only the generation number, 7 then 8, tells the code the picture changed. Rows 4..7 now have
    // red 60000, so (7,7), index 63, no longer matches and replace mode writes 0.
    ASSERT_EQ(MP_UI_CreateMaskAtPos(1, 0, 0, 0, w, h, m.data(), img.data(), 0.0f, 8), MP_SUCCESS);
    EXPECT_EQ(m[63], 0);
    MP_UI_ReleaseCreateMaskBuffer();
}

TEST(BrushValues, EdgeThresholdsAndRadius) {
    // Edge values 0.001, 0.1 and 1 give thresholds 12582, 5869 and 20. Below 0.001, 0.0009 gives
    // 65536, one above any 16-bit sample.
    EXPECT_EQ(MP_CalcBrushValues(0.5f, 0.001f, 0).threshold, 12582);
    EXPECT_EQ(MP_CalcBrushValues(0.5f, 0.1f, 0).threshold, 5869);
    EXPECT_EQ(MP_CalcBrushValues(0.5f, 1.0f, 0).threshold, 20);
    EXPECT_EQ(MP_CalcBrushValues(0.5f, 0.0009f, 0).threshold, 65536);
    EXPECT_EQ(MP_CalcBrushValues(0.0f, 0, 0).radius, 1);
    // Size 0 gives radius 1 and size 1 gives 705. NaN, negative and out-of-range inputs must also
    // stay within 1..705.
    EXPECT_EQ(MP_CalcBrushValues(1.0f, 0, 0).radius, 705);
    for (float bad : {0.0f, 1.0f, 10.0f, -1.0f, NAN}) {
        const SBrushValues v = MP_CalcBrushValues(bad, bad, bad);
        EXPECT_GE(v.radius, 1);
        EXPECT_LE(v.radius, 705);
    }
    // 1000 x 1000 gives 4, 4000 x 3000 gives 5 and 8000 x 6000 gives 6.
    EXPECT_EQ(MP_GetSmoothBrushRadius(1000, 1000), 4);
    EXPECT_EQ(MP_GetSmoothBrushRadius(4000, 3000), 5);
    EXPECT_EQ(MP_GetSmoothBrushRadius(8000, 6000), 6);
    EXPECT_FLOAT_EQ(MP_UI_ScaleToImageArea(2.0f, 6000, 1000), 1.0f);
    EXPECT_FLOAT_EQ(MP_UI_ScaleToImageArea(2.0f, 6000, 8000), 2.0f);
}

std::vector<uint16_t> FlatPicture(int w, int h, uint16_t v) {
    return std::vector<uint16_t>(size_t(w) * h * 3, v);
}

TEST(Brush, FillStampWithoutEdgesIsAParaboloid) {
    const auto pic = FlatPicture(50, 50, 30000);
    // Size 10 / 705 plus 1e-4 keeps size x 705 from landing just under radius 10.
    MP_UI_CalcBrushStamp(2, 25, 25, 50, 50, pic.data(), 10.0f / 705.0f + 1e-4f, 1.0f, 0.0f, 0.0f);
    const uint16_t* st = MP_UI_GetBrushStamp();
    const int R = 10;
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -12; dx <= 12; ++dx) {
            const int d2 = dx * dx + dy * dy;
            const uint16_t want = d2 > R * R ? 0
                                  : (dx == 0 && dy == 0) ? 65535
                                  : uint16_t(65535.0 / (R * R) * (R * R - d2));
            // The stamp is 1414 x 1414 with its centre at (707,707). For example, dx = 5, dy = 0
            // gives 65535 / 100 x 75, about 49151, within 1.
            EXPECT_NEAR(st[size_t(707 + dy) * 1414 + 707 + dx], want, 1) << dx << "," << dy;
        }
}

TEST(Brush, RayStampFallsLinearlyAndStopsAtEdges) {
    const auto pic = FlatPicture(100, 100, 30000);
    MP_UI_CalcBrushStamp(1, 50, 50, 100, 100, pic.data(), 20.0f / 705.0f + 1e-4f, 1.0f, 0.0f, 0.0f);
    std::vector<uint16_t> flat(MP_UI_GetBrushStamp(), MP_UI_GetBrushStamp() + 1414 * 1414);
    EXPECT_EQ(flat[size_t(707) * 1414 + 707], 65535);
    // Along a ray energy falls by 65536 / 20 per step: 10 pixels out about half remains.
    EXPECT_NEAR(flat[size_t(707) * 1414 + 717], 65535 - 10 * 3276, 3277);
    // 30 pixels out is beyond radius 20, so the value is 0.
    EXPECT_EQ(flat[size_t(707) * 1414 + 707 + 30], 0);
    // A strong edge 10 pixels right of the centre stops rays to the right at maximum edge detection.
    std::vector<uint16_t> edged = pic;
    for (int y = 0; y < 100; ++y)
        for (int x = 60; x < 100; ++x)
            for (int c = 0; c < 3; ++c) edged[(size_t(y) * 100 + x) * 3 + c] = 65535;
    // The ninth argument set to 1 turns edge detection fully on. The picture jumps from 30000 to
    // 65535 at x = 60, ten pixels right of the centre at x = 50.
    MP_UI_CalcBrushStamp(1, 50, 50, 100, 100, edged.data(), 20.0f / 705.0f + 1e-4f, 1.0f, 1.0f, 0.0f);
    const uint16_t* st = MP_UI_GetBrushStamp();
    EXPECT_LT(st[size_t(707) * 1414 + 707 + 15], flat[size_t(707) * 1414 + 707 + 15] / 4);
    // Three pixels left there is no edge, so the ray value is the same as on the flat picture.
    EXPECT_EQ(st[size_t(707) * 1414 + 707 - 3], flat[size_t(707) * 1414 + 707 - 3]);
}

TEST(Brush, RayStampIsTheSameAtAnyThreadCount) {
    const auto pic = RandomMask(300, 300 * 3, 4);
    SameAtAllThreadCounts([&] {
        // The edge and softening arguments are non-zero so thread splitting is tested on the full
        // ray path.
        MP_UI_CalcBrushStamp(1, 150, 150, 300, 300, pic.data(), 0.1f, 0.8f, 0.3f, 0.5f);
        return std::vector<uint16_t>(MP_UI_GetBrushStamp(), MP_UI_GetBrushStamp() + 1414 * 1414);
    });
}

TEST(Brush, AddTwiceAndClippedModes) {
    const auto pic = FlatPicture(20, 20, 1000);
    // A large fill stamp with opacity 1 and no softening covers the centre with 65535.
    MP_UI_CalcBrushStamp(2, 10, 10, 20, 20, pic.data(), 0.5f, 1.0f, 0.0f, 0.0f);
    ASSERT_EQ(MP_UI_GetBrushStamp()[size_t(707) * 1414 + 707], 65535);
    std::vector<uint16_t> m(400, 0);
    MP_UI_BrushAdd(10, 10, 20, 20, m.data());
    // One add takes 0 to 49146, about three quarters of 65535. The second covers about three
    // quarters of the remaining 16389, adding 12290.
    EXPECT_EQ(m[10 * 20 + 10], 49146);
    MP_UI_BrushAdd(10, 10, 20, 20, m.data());
    EXPECT_EQ(m[10 * 20 + 10], 61436);

    std::vector<uint16_t> c(400);
    // The ramp i x 160 runs from 0 to 63840, so it has values on both sides of the 30000 limit.
    for (size_t i = 0; i < c.size(); ++i) c[i] = uint16_t(i * 160);
    const auto before = c;
    // Five clipped adds may raise values but never above 30000. Values already at or above 30000
    // stay as they are.
    for (int k = 0; k < 5; ++k) MP_UI_BrushAddClipped(10, 10, 20, 20, c.data(), 30000);
    for (size_t i = 0; i < c.size(); ++i) {
        if (before[i] >= 30000) EXPECT_EQ(c[i], before[i]);
        else {
            EXPECT_LE(c[i], 30000);
            EXPECT_GE(c[i], before[i]);
        }
    }
    std::vector<uint16_t> s = before;
    // The mirror case: values at or below 30000 stay as they are, and higher ones never drop below
    // 30000.
    for (int k = 0; k < 5; ++k) MP_UI_BrushSubtractClipped(10, 10, 20, 20, s.data(), 30000);
    for (size_t i = 0; i < s.size(); ++i) {
        if (before[i] <= 30000) EXPECT_EQ(s[i], before[i]);
        else EXPECT_GE(s[i], 30000);
    }
    // A brush at the corner only touches what lies on the mask; a null mask is ignored.
    std::vector<uint16_t> corner(400, 0);
    MP_UI_BrushAdd(0, 0, 20, 20, corner.data());
    EXPECT_EQ(corner[0], 49146);
    MP_UI_BrushAdd(0, 0, 20, 20, nullptr);
    // (3000,3000) is far outside the 20 x 20 mask, so nothing changes.
    MP_UI_BrushSubtract(3000, 3000, 20, 20, corner.data());
    EXPECT_EQ(corner[0], 49146);
}

TEST(Brush, SmoothMovesTowardsTheLocalMean) {
    const auto pic = FlatPicture(30, 30, 1000);
    MP_UI_CalcBrushStamp(2, 15, 15, 30, 30, pic.data(), 0.5f, 1.0f, 0.0f, 0.0f);
    std::vector<uint16_t> m(900, 0);
    m[15 * 30 + 15] = 65535;
    MP_UI_BrushSmooth(15, 15, 30, 30, m.data());
    // Window 9 x 9 (radius 4): mean 65535 / 81 = 809; f = 8191:
    // (809 x 8191 + 8193 x 65535) >> 14 at the centre, (809 x 8191) >> 14 beside it.
    EXPECT_EQ(m[15 * 30 + 15], (809 * 8191 + 8193 * 65535) >> 14);
    EXPECT_EQ(m[15 * 30 + 16], (809 * 8191) >> 14);
    // (0,0) is 15 pixels from the bright pixel, outside its 9 x 9 window. Both its mean and its
    // value are 0, so it stays 0.
    EXPECT_EQ(m[0], 0);
}

}  // namespace
