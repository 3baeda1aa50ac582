/*
 * Checks the engine's box-blur functions against a slow reference that applies one integer box
 * pass at a time, in the same interleaved row-major layout and with the same truncating shifts the
 * tests expect from the engine. A blur is a list of radii; each radius gives a horizontal pass and
 * then a vertical one, with edges either clamped or wrapped. The tests cover how a kernel size or
 * a parameter record's total is split into per-pass radii, clamped versus wrapped borders,
 * in-place calls, one versus eight threads, the float plane's clamp at zero, the size and
 * null-buffer error codes, and the cap on pass counts. `WithThreads` and `RandomImage` come from
 * the shared imaging test helpers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "ImagingTestUtil.h"
#include "engine/imaging/Blur.h"

using imaging_test::RandomImage;
using imaging_test::WithThreads;

namespace {

using Img = std::vector<uint16_t>;

// Plain reference of one integer pass: window sum with every index through the edge rule,
// then (w x (S >> 8)) >> 8.
template <class T>
std::vector<T> ReferencePass(const std::vector<T>& in, int w, int h, int ch, int r,
                             bool horizontal, bool wrap) {
    // Every output sample is written, so the zero-initialised vector never leaks into the result.
    std::vector<T> out(in.size());
    // Fixed-point weight of one window sample: radius 1 gives 65536 / 3 = 21845, radius 2 gives
    // 13107.
    const int64_t wgt = 65536 / (2 * r + 1);
    auto edge = [&](int k, int n) {
        // Adding n before the second modulo maps negative indices back into range, e.g. k = -1
        // with n = 12 gives 11; the clamped rule gives 0 instead.
        if (wrap) return ((k % n) + n) % n;
        return std::clamp(k, 0, n - 1);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < ch; ++c) {
                int64_t s = 0;
                for (int k = -r; k <= r; ++k) {
                    // Only the index along the pass direction goes through the edge rule; the
                    // other coordinate stays at the current pixel.
                    const int xx = horizontal ? edge(x + k, w) : x;
                    const int yy = horizontal ? y : edge(y + k, h);
                    // Samples are interleaved: channel c of pixel (x, y) sits at (y * w + x) * ch
                    // + c.
                    s += in[(size_t(yy) * w + xx) * ch + c];
                }
                // The sum loses its low 8 bits before the multiply, so flat full scale darkens.
                // Radius 1 on 65535: s = 196605, s >> 8 = 767, 21845 * 767 >> 8 = 65449; a second
                // pass gives 766 and then 65364.
                out[(size_t(y) * w + x) * ch + c] = T((wgt * (s >> 8)) >> 8);
            }
    return out;
}

template <class T>
std::vector<T> ReferenceBlur(std::vector<T> img, int w, int h, int ch, std::vector<int> radii,
                             bool wrap) {
    for (int r : radii) {
        // Radii are capped by the width alone, even for the vertical pass; a cap of zero or below
        // skips that radius entirely.
        r = std::min(r, w - 1);
        if (r <= 0) continue;
        // Horizontal first, then vertical on the result, once per radius in list order.
        img = ReferencePass(ReferencePass(img, w, h, ch, r, true, wrap), w, h, ch, r, false, wrap);
    }
    return img;
}

// The tests put the total size R in p[0][0] and the pass count P in p[1][0]; all other members
// stay zero.
MP_Params ParamsWith(float R, float P) {
    MP_Params p{};
    p.p[0][0] = R;
    p.p[1][0] = P;
    return p;
}

TEST(Blur, FlatFullScaleDarkensAsTheShiftsGive) {
    // Radius 1: 65535 -> 65449 after the horizontal pass, 65364 after the vertical pass.
    const int w = 9, h = 7;
    const Img flat1(size_t(w) * h, 65535), flat3(size_t(w) * h * 3, 65535);
    auto all = [](const Img& v, uint16_t value) {
        return std::all_of(v.begin(), v.end(), [&](uint16_t s) { return s == value; });
    };
    Img d1(flat1.size()), d3(flat3.size());
    ASSERT_EQ(MP_MT_BlurRGB48BufferHorizontal(1, w, h, flat3.data(), d3.data()), 0);
    EXPECT_TRUE(all(d3, 65449));
    Img d3v(flat3.size());
    ASSERT_EQ(MP_MT_BlurRGB48BufferVertical(1, w, h, d3.data(), d3v.data()), 0);
    EXPECT_TRUE(all(d3v, 65364));
    // Kernel size 1 in one pass means radius 1 in both directions, so it must match the two
    // separate passes above.
    ASSERT_EQ(MP_MT_BlurRGB48BufferKernelSize(1, 1, w, h, flat3.data(), d3.data(), 6, 6), 0);
    EXPECT_TRUE(all(d3, 65364));
    Img work(flat3.size());
    ASSERT_EQ(MP_MT_BlurRGB48BufferKernelSizeWork(1, 1, w, h, flat3.data(), d3.data(), 6, 6,
                                                  work.data()), 0);
    EXPECT_TRUE(all(d3, 65364));
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(1, 1, w, h, flat1.data(), d1.data(), 2, 2), 0);
    EXPECT_TRUE(all(d1, 65364));
    Img w1(flat1.size());
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeWork(1, 1, w, h, flat1.data(), d1.data(), 2,
                                                          2, w1.data()), 0);
    EXPECT_TRUE(all(d1, 65364));
    const MP_Params p = ParamsWith(1, 1);
    ASSERT_EQ(MP_BlurUnsignedShortBufferParams(w, h, flat1.data(), d1.data(), 0, 2, &p), 0);
    EXPECT_TRUE(all(d1, 65364));
    // R and B only.
    Img rb(flat3.size(), 1234);
    // The R-and-B variant must leave the middle channel exactly as it found it, which is why the
    // destination is pre-filled with 1234.
    ASSERT_EQ(MP_MT_BlurRBBufferKernelSize(1, 1, w, h, flat3.data(), rb.data(), 6, 6), 0);
    for (size_t i = 0; i < rb.size(); i += 3) {
        ASSERT_EQ(rb[i], 65364);
        ASSERT_EQ(rb[i + 1], 1234);
        ASSERT_EQ(rb[i + 2], 65364);
    }
    // Signed 32767: 3 x 32767 >> 8 = 383, 21845 x 383 >> 8 = 32682; 3 x 32682 >> 8 = 382,
    // 21845 x 382 >> 8 = 32596. -32768: -384 x 21845 >> 8 = -32768 both times.
    for (auto [value, expected] : {std::pair<int16_t, int16_t>{32767, 32596}, {-32768, -32768}}) {
        const std::vector<int16_t> s(size_t(w) * h, value);
        std::vector<int16_t> d(s.size()), wk(s.size());
        ASSERT_EQ(MP_MT_BlurShortBufferKernelSize(1, 1, w, h, s.data(), d.data(), 2, 2), 0);
        EXPECT_EQ(d[0], expected);
        EXPECT_EQ(d[size_t(w) * h - 1], expected);
        ASSERT_EQ(MP_MT_BlurShortBufferKernelSizeWork(1, 1, w, h, s.data(), d.data(), 2, 2, wk.data()), 0);
        EXPECT_EQ(d[w + 1], expected);
        const MP_Params ps = ParamsWith(1, 1);
        ASSERT_EQ(MP_BlurShortBufferParams(w, h, s.data(), d.data(), 0, 2, &ps), 0);
        EXPECT_EQ(d[w + 1], expected);
    }
    // Float: flat planes stay flat up to rounding.
    const std::vector<float> f1(size_t(w) * h, 1.0f), f3(size_t(w) * h * 3, 1.0f);
    std::vector<float> g1(f1.size()), g3(f3.size());
    // Integer rounding does not apply to floats, so a flat plane is expected to come back flat,
    // not darker.
    ASSERT_EQ(MP_BlurFloatBufferKernelSize(4, 2, w, h, f1.data(), g1.data(), 4, 4), 0);
    for (float v : g1) ASSERT_NEAR(v, 1.0f, 1e-5f);
    ASSERT_EQ(MP_MT_BlurFloatRGBBufferKernelSize(4, 2, w, h, f3.data(), g3.data(), 12, 12), 0);
    for (float v : g3) ASSERT_NEAR(v, 1.0f, 1e-5f);
}

TEST(Blur, RadiusSplits) {
    const int w = 23, h = 17;
    const Img src1 = RandomImage(w, h, 1, 11), src3 = RandomImage(w, h, 3, 12);
    Img d(src1.size());
    // Unsigned kernel size 10 in 3 passes: radii 4, 4, 2.
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(10, 3, w, h, src1.data(), d.data(), 2, 2), 0);
    // Here the split is not an even one: 10 over 3 passes is expected as 4, 4, 2, while the Work
    // twin below uses 3, 3, 3.
    EXPECT_EQ(d, ReferenceBlur(src1, w, h, 1, {4, 4, 2}, false));
    // Its Work twin: trunc(10 / 3) = 3 three times.
    Img work(src1.size());
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeWork(10, 3, w, h, src1.data(), d.data(), 2, 2,
                                                          work.data()), 0);
    EXPECT_EQ(d, ReferenceBlur(src1, w, h, 1, {3, 3, 3}, false));
    // Parameter member, total 10 in 3 passes: 3, 3, 3 with wrap-around.
    MP_Params p = ParamsWith(10, 3);
    ASSERT_EQ(MP_BlurUnsignedShortBufferParams(w, h, src1.data(), d.data(), 0, 2, &p), 0);
    EXPECT_EQ(d, ReferenceBlur(src1, w, h, 1, {3, 3, 3}, true));
    // Total 1 in 3 passes does nothing.
    Img untouched(src1.size(), 77);
    p = ParamsWith(1, 3);
    ASSERT_EQ(MP_BlurUnsignedShortBufferParams(w, h, src1.data(), untouched.data(), 0, 2, &p), 0);
    // With trunc(1 / 3) = 0 the destination is not even written and keeps its 77s, unlike the
    // RGB48 size-1 case below, which copies the source.
    EXPECT_EQ(untouched, Img(src1.size(), 77));
    // RGB48 size 5 in 2 passes: radius 2 twice; size 1 in 2 passes only copies.
    Img d3(src3.size());
    ASSERT_EQ(MP_MT_BlurRGB48BufferKernelSize(5, 2, w, h, src3.data(), d3.data(), 6, 6), 0);
    EXPECT_EQ(d3, ReferenceBlur(src3, w, h, 3, {2, 2}, false));
    ASSERT_EQ(MP_MT_BlurRGB48BufferKernelSize(1, 2, w, h, src3.data(), d3.data(), 6, 6), 0);
    EXPECT_EQ(d3, src3);
    // A radius beyond the width is reduced to width - 1 (a 4-wide image: radius 3).
    const Img narrow = RandomImage(4, 30, 3, 13);
    Img dn(narrow.size());
    ASSERT_EQ(MP_MT_BlurRGB48BufferKernelSize(100, 1, 4, 30, narrow.data(), dn.data(), 6, 6), 0);
    // The vertical pass over a height of 30 also uses radius 3, because the cap follows the width.
    EXPECT_EQ(dn, ReferenceBlur(narrow, 4, 30, 3, {3}, false));
    // Signed parameter member: trunc(7 / 2) = 3 for 2 passes.
    std::vector<int16_t> s(size_t(w) * h);
    // Shifting the unsigned random samples by 32768 spreads them over the whole signed range,
    // negatives included.
    for (size_t i = 0; i < s.size(); ++i) s[i] = int16_t(src1[i] - 32768);
    std::vector<int16_t> ds(s.size());
    p = ParamsWith(7, 2);
    ASSERT_EQ(MP_BlurShortBufferParams(w, h, s.data(), ds.data(), 0, 2, &p), 0);
    // The parameter member wraps edges and the kernel-size member clamps them, so the same radii
    // 3, 3 are compared against two different references.
    EXPECT_EQ(ds, ReferenceBlur(s, w, h, 1, {3, 3}, true));
    ASSERT_EQ(MP_MT_BlurShortBufferKernelSize(7, 2, w, h, s.data(), ds.data(), 2, 2), 0);
    EXPECT_EQ(ds, ReferenceBlur(s, w, h, 1, {3, 3}, false));
}

TEST(Blur, FastPassesMatchThePlainReference) {
    struct Case { int w, h, r; };
    // The 1x5 case caps its radius to 0 and only checks the return code; 6x4 with radius 5 caps to
    // 5, a window that spans the whole row.
    for (Case c : {Case{1, 5, 1}, {3, 3, 1}, {5, 40, 2}, {6, 4, 5}, {64, 9, 7}, {100, 70, 30}}) {
        const Img src = RandomImage(c.w, c.h, 3, uint32_t(c.w * 100 + c.h));
        Img dh(src.size()), dv(src.size());
        // The engine gets the raw radius; the reference gets the capped one computed below.
        ASSERT_EQ(MP_MT_BlurRGB48BufferHorizontal(c.r, c.w, c.h, src.data(), dh.data()), 0);
        ASSERT_EQ(MP_MT_BlurRGB48BufferVertical(c.r, c.w, c.h, src.data(), dv.data()), 0);
        const int r = std::min(c.r, c.w - 1);
        if (r <= 0) continue;
        EXPECT_EQ(dh, ReferencePass(src, c.w, c.h, 3, r, true, false)) << c.w << "x" << c.h;
        EXPECT_EQ(dv, ReferencePass(src, c.w, c.h, 3, r, false, false)) << c.w << "x" << c.h;
        // In place gives the same result.
        Img inplace = src;
        // The same pointer as source and destination must give the same result as separate
        // buffers.
        ASSERT_EQ(MP_MT_BlurRGB48BufferHorizontal(c.r, c.w, c.h, inplace.data(), inplace.data()), 0);
        EXPECT_EQ(inplace, dh);
        inplace = src;
        // Kernel size 2r in two passes is expected to mean radius r twice, e.g. size 14 gives 7
        // and 7 for the 64x9 case.
        ASSERT_EQ(MP_MT_BlurRGB48BufferKernelSize(c.r * 2, 2, c.w, c.h, inplace.data(),
                                                  inplace.data(), 6, 6), 0);
        EXPECT_EQ(inplace, ReferenceBlur(src, c.w, c.h, 3, {c.r, c.r}, false));
    }
}

TEST(Blur, WrapAroundSpreadsAcrossTheBorder) {
    const int w = 12, h = 4;
    Img src(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y) src[size_t(y) * w] = 60000;  // bright column at x = 0
    Img d(src.size());
    // Total 2 in one pass gives radius 2, so with wrapping, x = 10 and x = 11 reach the bright
    // column at x = 0 and x = 9 does not.
    const MP_Params p = ParamsWith(2, 1);
    ASSERT_EQ(MP_BlurUnsignedShortBufferParams(w, h, src.data(), d.data(), 0, 2, &p), 0);
    EXPECT_GT(d[w - 1], 0);
    EXPECT_GT(d[w - 2], 0);
    EXPECT_EQ(d[w - 3], 0);
    // Columns 11 and 1 both lie one step from the bright column, one on each side of the seam, so
    // they must match.
    EXPECT_EQ(d[w - 1], d[1]);
}

TEST(Blur, OneAndEightThreadsAreBitIdentical) {
    const int w = 301, h = 203;
    const Img src = RandomImage(w, h, 3, 21);
    std::vector<float> fsrc(src.size());
    for (size_t i = 0; i < src.size(); ++i) fsrc[i] = src[i] / 65535.0f;
    Img a(src.size()), b(src.size());
    std::vector<float> fa(src.size()), fb(src.size());
    WithThreads(1, [&] {
        // Kernel size 24 in three passes on a 301 x 203 picture gives the threads enough rows to
        // split the work between them.
        MP_MT_BlurRGB48BufferKernelSize(24, 3, w, h, src.data(), a.data(), 6, 6);
        MP_MT_BlurFloatRGBBufferKernelSize(24, 3, w, h, fsrc.data(), fa.data(), 12, 12);
    });
    WithThreads(8, [&] {
        MP_MT_BlurRGB48BufferKernelSize(24, 3, w, h, src.data(), b.data(), 6, 6);
        MP_MT_BlurFloatRGBBufferKernelSize(24, 3, w, h, fsrc.data(), fb.data(), 12, 12);
    });
    EXPECT_EQ(a, b);
    // Floats are compared as bytes, so even results that would compare equal as numbers but differ
    // in their bits count as a difference.
    EXPECT_EQ(0, std::memcmp(fa.data(), fb.data(), fa.size() * sizeof(float)));
}

TEST(Blur, FloatPlaneClampsNegativeResultsAndScalesEachDirection) {
    // One row of 3: [-3, 0, 3], radius 1, clamped edges: horizontal means (-2, 0, 2); the
    // vertical pass over a single row keeps them, and the negative one becomes 0.
    const std::vector<float> src = {-3.0f, 0.0f, 3.0f};
    std::vector<float> dst(3);
    // Clamped edges repeat the end samples: (-3 - 3 + 0) / 3 = -2, (-3 + 0 + 3) / 3 = 0, (0 + 3 +
    // 3) / 3 = 2.
    ASSERT_EQ(MP_BlurFloatBufferKernelSize(1, 1, 3, 1, src.data(), dst.data(), 4, 4), 0);
    EXPECT_EQ(dst[0], 0.0f);
    EXPECT_NEAR(dst[1], 0.0f, 1e-6f);
    EXPECT_NEAR(dst[2], 2.0f, 1e-6f);
}

TEST(Blur, SizeChecksAndMissingWorkBuffer) {
    Img a(12), b(12);
    // A zero or negative width or height must give -99 before any buffer is touched.
    EXPECT_EQ(MP_MT_BlurRGB48BufferKernelSize(4, 1, 0, 4, a.data(), b.data(), 6, 6), -99);
    EXPECT_EQ(MP_MT_BlurRGB48BufferKernelSizeWork(4, 1, 2, 0, a.data(), b.data(), 6, 6, b.data()), -99);
    EXPECT_EQ(MP_MT_BlurRGB48BufferHorizontal(4, -1, 2, a.data(), b.data()), -99);
    EXPECT_EQ(MP_MT_BlurRGB48BufferVertical(4, 2, 0, a.data(), b.data()), -99);
    // A missing work buffer for the Work variants gives -1.
    EXPECT_EQ(MP_MT_BlurRGB48BufferKernelSizeWork(2, 1, 2, 2, a.data(), b.data(), 6, 6, nullptr), -1);
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeWork(2, 1, 3, 4, a.data(), b.data(), 2, 2, nullptr), -1);
}

// A pass count far beyond any slider (a corrupt preset, say) is refused with MP_OUTOFMEMORY
// and the destination stays as it was; the count of INT_MAX used to end the process with an
// uncaught allocation failure.
TEST(Blur, HugePassCountsAreRefused) {
    const int w = 9, h = 5;
    const Img src = RandomImage(w, h, 3, 11);
    std::vector<int16_t> s16(size_t(w) * h, 100), d16(s16.size(), -7);
    std::vector<float> sf(size_t(w) * h * 3, 0.5f), df(sf.size(), -1.0f);
    for (int passes : {INT_MAX, MP_BLUR_MAX_PASSES + 1}) {
        // The 4242 fill is a marker: any write by a refused call would show in the comparison
        // below.
        Img dst(src.size(), 4242), work(src.size());
        EXPECT_EQ(MP_MT_BlurRGB48BufferKernelSize(INT_MAX, passes, w, h, src.data(), dst.data(), 6, 6),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(MP_MT_BlurRGB48BufferKernelSizeWork(INT_MAX, passes, w, h, src.data(), dst.data(),
                                                      6, 6, work.data()),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(MP_MT_BlurRBBufferKernelSize(INT_MAX, passes, w, h, src.data(), dst.data(), 6, 6),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(INT_MAX, passes, w, h, src.data(),
                                                          dst.data(), 2, 2),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeWork(INT_MAX, passes, w, h, src.data(),
                                                              dst.data(), 2, 2, work.data()),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(dst, Img(src.size(), 4242)) << passes;
        EXPECT_EQ(MP_MT_BlurShortBufferKernelSize(INT_MAX, passes, w, h, s16.data(), d16.data(), 2, 2),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(MP_MT_BlurShortBufferKernelSizeWork(INT_MAX, passes, w, h, s16.data(), d16.data(),
                                                      2, 2, d16.data()),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(d16, std::vector<int16_t>(s16.size(), -7));
        EXPECT_EQ(MP_BlurFloatBufferKernelSize(INT_MAX, passes, w, h, sf.data(), df.data(), 4, 4),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(MP_MT_BlurFloatRGBBufferKernelSize(INT_MAX, passes, w, h, sf.data(), df.data(), 12,
                                                     12),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(df, std::vector<float>(sf.size(), -1.0f));
    }
    // The largest allowed count still runs: 256 passes of radius 1.
    Img dst(src.size());
    // Kernel size 256 over 256 passes gives radius trunc(256 / 256) = 1 in every pass.
    EXPECT_EQ(MP_MT_BlurRGB48BufferKernelSize(MP_BLUR_MAX_PASSES, MP_BLUR_MAX_PASSES, w, h,
                                              src.data(), dst.data(), 6, 6),
              MP_SUCCESS);
    // Two hundred fifty-six rounds of darkening shifts on random data must still match the
    // reference sample for sample.
    EXPECT_EQ(dst, ReferenceBlur(src, w, h, 3, std::vector<int>(MP_BLUR_MAX_PASSES, 1), false));
}

// The parameter members read the pass count from a record: it is capped to 256 passes (NaN and
// negative counts give no pass).
TEST(Blur, PassCountsFromARecordAreCapped) {
    const int w = 9, h = 5;
    const Img src = RandomImage(w, h, 1, 12);
    std::vector<int16_t> s16(src.size());
    for (size_t i = 0; i < src.size(); ++i) s16[i] = int16_t(int(src[i]) - 32768);
    const std::vector<int> radii(MP_BLUR_MAX_PASSES, 2);

    // Signed: R = 512 over min(P, 256) passes gives radius 2.
    std::vector<int16_t> d16(s16.size());
    // A pass count of 1e9 is capped to 256, and 512 / 256 = 2 gives the radius of every pass.
    MP_Params p = ParamsWith(512.0f, 1e9f);
    EXPECT_EQ(MP_BlurShortBufferParams(w, h, s16.data(), d16.data(), 0, 2, &p), MP_SUCCESS);
    EXPECT_EQ(d16, ReferenceBlur(s16, w, h, 1, radii, true));
    // Unsigned: total 600 over 256 passes: each min(remaining, (600 + 1) / 256 = 2).
    Img d(src.size());
    p = ParamsWith(600.0f, float(INT_MAX));
    EXPECT_EQ(MP_BlurUnsignedShortBufferParams(w, h, src.data(), d.data(), 0, 2, &p), MP_SUCCESS);
    EXPECT_EQ(d, ReferenceBlur(src, w, h, 1, radii, true));

    // NaN and negative counts give no pass at all: the call still reports success, and the 9s show
    // that the destination was never written.
    for (float bad : {std::nanf(""), -5.0f, -1e30f}) {
        Img u(src.size(), 9);
        std::vector<int16_t> v(src.size(), 9);
        p = ParamsWith(512.0f, bad);
        EXPECT_EQ(MP_BlurUnsignedShortBufferParams(w, h, src.data(), u.data(), 0, 2, &p), MP_SUCCESS);
        EXPECT_EQ(MP_BlurShortBufferParams(w, h, s16.data(), v.data(), 0, 2, &p), MP_SUCCESS);
        EXPECT_EQ(u, Img(src.size(), 9)) << bad;
        EXPECT_EQ(v, std::vector<int16_t>(src.size(), 9)) << bad;
    }
}

}  // namespace
