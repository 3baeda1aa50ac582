#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/core/Progress.h"
#include "engine/blocks/Sample.h"
#include "engine/denoising/NlmDenoise.h"
#include "common/KernelRun.h"
#include "common/ThreadCompare.h"

namespace {

using Image = std::vector<uint16_t>;

MP_Params MakeParams(float strength, float quality, int splineRow, float splineY, int layerRow) {
    MP_Params p = quietra_test::PlainRecord(quietra_test::kEqualThirds);
    p.p[0][0] = strength;
    p.p[1][0] = quality;
    quietra_test::FlatSpline(p, splineRow, splineY);
    p.p[layerRow][0] = 0.0f;
    p.p[layerRow][1] = 100.0f;
    return p;
}

Image NoisyImage(int w, int h, unsigned seed, double sigma = 3000.0) {
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0.0, sigma);
    Image img(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                double base = 12000.0 + 30000.0 * (x > w / 2) + 300.0 * y + 5000.0 * c;
                img[(static_cast<size_t>(y) * w + x) * 3 + c] =
                    MP_ClampSample(base + noise(rng));
            }
    return img;
}

// Round trip of one sample through the float image alone.
uint16_t RoundTrip(uint16_t v) { return MP_FloatToSample(v * MP_INV65535); }

using ThreadCountScope = quietra_test::ThreadCountScope;

struct PlainPathScope {
    explicit PlainPathScope(int on) { MP_DeNoiseSetPlainPath(on); }
    ~PlainPathScope() { MP_DeNoiseSetPlainPath(0); }
};

struct Variant {
    const char* name;
    MP_KernelFunc fn;
    int splineRow;
    int layerRow;
};

const Variant kLum[] = {
    {"LumHD", MP_calcPixelDeNoiseLumHD, 2, 3},
    {"LumIterHD", MP_calcPixelDeNoiseLumIterHD, 3, 4},
    {"LumUHD", MP_calcPixelDeNoiseLumUHD, 2, 3},
    {"LumU2HD", MP_calcPixelDeNoiseLumU2HD, 2, 3},
};
const Variant kColor[] = {
    {"HD", MP_calcPixelDeNoiseHD, 2, 3},
    {"UHD", MP_calcPixelDeNoiseUHD, 2, 3},
    {"U2HD", MP_calcPixelDeNoiseU2HD, 2, 3},
};

Image RunOp(const Variant& v, const Image& src, int w, int h, MP_Params p) {
    Image dst(src.size(), 0xABCD);
    EXPECT_EQ(v.fn(w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p), MP_SUCCESS)
        << v.name;
    return dst;
}

}  // namespace

TEST(NlmSettings, QualityIndexIsClampedToItsTable) {
    struct Case { float slider; int hd; int u2hd; };
    for (Case c : {Case{-1.0f, 0, 1}, {0.0f, 0, 1}, {0.5f, 4, 25}, {0.99f, 9, 49},
                   {1.0f, 9, 50}, {3.0f, 9, 50}, {NAN, 0, 1}}) {
        EXPECT_EQ(MP_DeNoiseQualityIndex(c.slider), c.hd) << c.slider;
        EXPECT_EQ(MP_DeNoiseU2HDQualityIndex(c.slider), c.u2hd) << c.slider;
    }
}

TEST(NlmSettings, FilterParameter) {
    EXPECT_FLOAT_EQ(MP_DeNoiseFilterH(1.0f, 1.0f, 0.09f), 0.090001f);
    EXPECT_FLOAT_EQ(MP_DeNoiseFilterH(0.0f, 1.0f, 0.09f), 1e-6f);
    // A half-size preview: 0.5 * (1 - sqrt(0.5)) ~ 0.146 of the full-size term.
    EXPECT_NEAR((MP_DeNoiseFilterH(1.0f, 0.5f, 0.09f) - 1e-6f) / 0.09f, 0.146447f, 1e-5f);
    EXPECT_FLOAT_EQ(MP_DeNoiseFilterH(1.0f, 1.0f, 0.27f), 0.270001f);
}

TEST(NlmSettings, BlockCounts) {
    EXPECT_EQ(MP_DeNoiseLumBlockCount(1000, 1000, 8, 1, false), 1);
    EXPECT_EQ(MP_DeNoiseLumBlockCount(4000, 3000, 8, 5, false), 6);
    EXPECT_EQ(MP_DeNoiseLumBlockCount(4000, 3000, 8, 16, true), 12);
    EXPECT_EQ(MP_DeNoiseLumBlockCount(4000, 3000, 8, 7, true), 6);
    EXPECT_EQ(MP_DeNoiseLumBlockCount(10, 10, 8, 50, true), 6);
    EXPECT_EQ(MP_DeNoiseColorBlockCount(3000, 8), 23);
    EXPECT_EQ(MP_DeNoiseColorBlockCount(127, 8), 1);
}

TEST(NlmLuminance, StrengthZeroAndConstantImageAreIdentityWithinOneUnit) {
    ThreadCountScope threads(2);
    const int w = 24, h = 18;
    // Uniform random samples: no two patches come within one table step of each other.
    Image noisy(static_cast<size_t>(w) * h * 3);
    std::mt19937 rng(7);
    for (uint16_t& v : noisy) v = static_cast<uint16_t>(rng() & 0xFFFF);
    Image flat(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < flat.size(); ++i) flat[i] = static_cast<uint16_t>(20000 + 7000 * (i % 3));
    for (const Variant& v : kLum) {
        for (float q : {0.0f, 1.0f}) {
            struct Case { const Image* img; float strength; };
            for (Case c : {Case{&noisy, 0.0f}, Case{&flat, 1.0f}}) {
                Image out = RunOp(v, *c.img, w, h, MakeParams(c.strength, q, v.splineRow, 1.0f, v.layerRow));
                for (size_t i = 0; i < out.size(); ++i) {
                    ASSERT_LE((*c.img)[i] - out[i], 1) << v.name << " q " << q << " at " << i;
                    ASSERT_GE((*c.img)[i] - out[i], 0) << v.name << " q " << q << " at " << i;
                }
            }
        }
    }
    for (const Variant& v : kColor) {
        Image out = RunOp(v, noisy, w, h, MakeParams(0.0f, 0.5f, 2, 1.0f, 3));
        for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], RoundTrip(noisy[i])) << v.name << i;
    }
}

// With lumr = 1 the luminance is the red channel: a constant red plane makes every patch
// distance 0 and every weight 1, so a pixel's green becomes the plain mean of its candidates.
TEST(NlmLuminance, CandidateSetsAtCornerEdgeAndInterior) {
    ThreadCountScope threads(3);
    const int w = 6, h = 6;
    Image img(static_cast<size_t>(w) * h * 3);
    auto G = [](int x, int y) { return static_cast<uint16_t>(1000 + 1500 * x + 9000 * y); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            img[(y * w + x) * 3] = 30000;
            img[(y * w + x) * 3 + 1] = G(x, y);
            img[(y * w + x) * 3 + 2] = 500;
        }
    MP_Params p = MakeParams(0.5f, 0.0f, 2, 1.0f, 3);  // q 0: K = 1, L = 1
    p.lumr = 1.0f;
    p.lumg = 0.0f;
    p.lumb = 0.0f;
    Image out = RunOp(kLum[0], img, w, h, p);
    struct Case { int x, y; std::vector<std::pair<int, int>> cands; };
    const Case cases[] = {
        {0, 0, {{0, 0}, {1, 0}, {0, 1}}},
        {0, 2, {{0, 1}, {0, 2}, {1, 2}, {0, 3}}},
        {2, 2, {{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}},
        {5, 5, {{5, 4}, {4, 5}, {5, 5}}},
    };
    for (const Case& c : cases) {
        double mean = 0.0;
        for (auto [cx, cy] : c.cands) mean += G(cx, cy);
        mean /= static_cast<double>(c.cands.size());
        EXPECT_NEAR(out[(c.y * w + c.x) * 3 + 1], mean, 1.0) << c.x << "," << c.y;
        EXPECT_NEAR(out[(c.y * w + c.x) * 3 + 2], 500, 1.0);
    }
    // A 1 x 1 image: the pixel is its only candidate.
    Image one = {1234, 40000, 65535};
    Image r = RunOp(kLum[0], one, 1, 1, MakeParams(1.0f, 1.0f, 2, 1.0f, 3));
    for (int c = 0; c < 3; ++c) EXPECT_EQ(r[c], RoundTrip(one[c]));
}

TEST(NlmLuminance, SplineZeroGivesSourceAndOneGivesMean) {
    ThreadCountScope threads(2);
    const int w = 20, h = 20;
    Image img(static_cast<size_t>(w) * h * 3);
    std::mt19937 rng(3);
    for (size_t i = 0; i < img.size(); ++i) img[i] = (i % 3 == 0) ? 20000 : static_cast<uint16_t>(rng() & 0xFFFF);
    MP_Params p0 = MakeParams(1.0f, 1.0f, 2, 0.0f, 3);
    p0.lumr = 1.0f;
    p0.lumg = p0.lumb = 0.0f;
    Image zero = RunOp(kLum[0], img, w, h, p0);
    for (size_t i = 0; i < img.size(); ++i) ASSERT_EQ(zero[i], RoundTrip(img[i])) << i;

    // Quality 1: K = 2, L = 10. Pixel (10, 10) is within K + L of every border only partly;
    // take (10, 10) of a 20 x 20 image with all weights 1: the mean over its clipped diamond.
    MP_Params p1 = p0;
    for (int k = 0; k < 6; ++k) p1.p[2][2 * k + 1] = 1.0f;
    Image one = RunOp(kLum[0], img, w, h, p1);
    const int x = 10, y = 10, K = 2, L = 10;
    const int kys = -K, kye = std::min(K, h - 1 - y), kxs = -K, kxe = std::min(K, w - 1 - x);
    for (int c = 1; c < 3; ++c) {
        double sum = 0.0;
        int n = 0;
        for (int dy = -std::min(L, y + kys); dy <= std::min(L, h - 1 - y - kye); ++dy) {
            int lr = L - std::abs(dy);
            for (int dx = -std::min(lr, x + kxs); dx <= std::min(lr, w - 1 - x - kxe); ++dx) {
                sum += img[((y + dy) * w + x + dx) * 3 + c];
                ++n;
            }
        }
        EXPECT_NEAR(one[(y * w + x) * 3 + c], sum / n, 1.0) << c;
    }
}

TEST(NlmLuminance, FastInteriorEqualsPlainReference) {
    ThreadCountScope threads(4);
    const int w = 61, h = 47;
    Image img = NoisyImage(w, h, 11);
    for (const Variant& v : kLum)
        for (float q : {0.0f, 0.2f, 0.5f, 1.0f})
            for (float opacity : {100.0f, 60.0f}) {
                MP_Params p = MakeParams(0.8f, q, v.splineRow, 0.9f, v.layerRow);
                p.p[v.layerRow][1] = opacity;
                p.p[v.layerRow][0] = opacity < 100.0f ? 3.0f : 0.0f;  // blending worker, multiply
                Image fast = RunOp(v, img, w, h, p);
                Image plain, narrow;
                {
                    PlainPathScope scope(1);
                    plain = RunOp(v, img, w, h, p);
                }
                {
                    PlainPathScope scope(2);
                    narrow = RunOp(v, img, w, h, p);
                }
                ASSERT_EQ(fast, plain) << v.name << " q " << q << " opacity " << opacity;
                ASSERT_EQ(narrow, plain) << v.name << " q " << q << " opacity " << opacity;
            }
    // Colour: the fast interior (two candidates per AVX2 vector where the processor has it,
    // two pairs of row neighbours side by side, a pair across the end of a search row from two
    // loads, the odd last one alone) and the four-lane one both equal the plain loops. Quality
    // 0.2: K = 2, L = 2, search rows of 1, 3, 5, 3 and 1 candidates.
    for (const Variant& v : kColor)
        for (float q : {0.0f, 0.2f, 0.5f, 1.0f}) {
            MP_Params p = MakeParams(0.8f, q, 2, 0.9f, 3);
            Image fast = RunOp(v, img, w, h, p);
            Image plain, narrow;
            {
                PlainPathScope scope(1);
                plain = RunOp(v, img, w, h, p);
            }
            {
                PlainPathScope scope(2);
                narrow = RunOp(v, img, w, h, p);
            }
            ASSERT_EQ(fast, plain) << v.name << " q " << q;
            ASSERT_EQ(narrow, plain) << v.name << " q " << q;
        }
}

TEST(NlmLuminance, InPlaceEqualsSeparateBuffersAndThreadCountDoesNotMatter) {
    const int w = 45, h = 37;
    Image img = NoisyImage(w, h, 5);
    std::vector<Variant> all(std::begin(kLum), std::end(kLum));
    all.insert(all.end(), std::begin(kColor), std::end(kColor));
    for (const Variant& v : all) {
        MP_Params p = MakeParams(0.7f, 0.6f, v.splineRow, 1.0f, v.layerRow);
        Image one, eight;
        {
            ThreadCountScope threads(1);
            one = RunOp(v, img, w, h, p);
        }
        {
            ThreadCountScope threads(8);
            eight = RunOp(v, img, w, h, p);
            Image inplace = img;
            MP_Params q = p;
            ASSERT_EQ(v.fn(w, h, inplace.data(), inplace.data(), 6, 6, &q), MP_SUCCESS);
            EXPECT_EQ(inplace, eight) << v.name;
        }
        EXPECT_EQ(one, eight) << v.name;
        EXPECT_NE(one, img) << v.name;  // the operator did change the picture
    }
}

// A picture several column runs wide with large search radii: the tasks of a block share its
// columns (and the colour tasks its rows); with the small windows of quality 0 the luminance
// tasks share bands of rows. 1, 3 and 8 threads give the same result.
TEST(NlmLuminance, SharedBlocksGiveTheResultOfOneThread) {
    const int w = 131, h = 29;
    Image img = NoisyImage(w, h, 11);
    std::vector<Variant> all(std::begin(kLum), std::end(kLum));
    all.insert(all.end(), std::begin(kColor), std::end(kColor));
    for (const Variant& v : all)
      for (float quality : {0.0f, 1.0f}) {
        MP_Params p = MakeParams(0.7f, quality, v.splineRow, 1.0f, v.layerRow);
        Image one;
        {
            ThreadCountScope threads(1);
            one = RunOp(v, img, w, h, p);
        }
        for (int t : {3, 8}) {
            ThreadCountScope threads(t);
            EXPECT_EQ(RunOp(v, img, w, h, p), one) << v.name << " quality " << quality
                                                   << " threads " << t;
        }
      }
}

namespace {
struct RecordingSink : IProgressSink {
    std::vector<std::pair<int32_t, float>> calls;
    int32_t SetCalculationProgress(int32_t stepId, float fraction) override {
        calls.emplace_back(stepId, fraction);
        return 0;
    }
};
struct SinkScope {
    RecordingSink sink;
    SinkScope(int32_t handle, float offset, float scale) {
        MP_SetProgressChannel(handle, offset, scale);
        MP_SetProgressSink(&sink);
    }
    ~SinkScope() {
        MP_SetProgressSink(nullptr);
        MP_SetProgressChannel(-1, 0.0f, 1.0f);
    }
};
}  // namespace

TEST(NlmProgress, LuminanceReportsAfterEveryBlockIncludingEmptyOnes) {
    ThreadCountScope threads(1);
    struct Case { int w, h; int blocks; };
    // 192 x 192 on one thread: B = 3. 40000 x 1: B = 3, two of them without rows.
    for (Case c : {Case{192, 192, 3}, Case{40000, 1, 3}}) {
        Image img = NoisyImage(c.w, c.h, 1);
        SinkScope scope(7, 0.2f, 0.5f);
        RunOp(kLum[0], img, c.w, c.h, MakeParams(0.5f, 0.0f, 2, 1.0f, 3));
        ASSERT_EQ(scope.sink.calls.size(), static_cast<size_t>(c.blocks));
        for (int b = 0; b < c.blocks; ++b) {
            EXPECT_EQ(scope.sink.calls[b].first, 7);
            EXPECT_FLOAT_EQ(scope.sink.calls[b].second, 0.2f + 0.5f * (b + 1) / c.blocks);
        }
    }
}

TEST(NlmProgress, ColourReportsEveryFourthBlockAtLowQuality) {
    ThreadCountScope threads(1);
    const int w = 8, h = 160;  // N = 160 / 16 = 10 blocks
    Image img = NoisyImage(w, h, 2);
    struct Case { float quality; std::vector<float> expected; };
    std::vector<float> every;
    for (int b = 1; b <= 10; ++b) every.push_back(0.1f * b);
    for (const Case& c : {Case{0.0f, {0.1f, 0.5f, 0.9f}}, Case{0.6f, every}}) {
        SinkScope scope(3, 0.0f, 1.0f);
        RunOp(kColor[0], img, w, h, MakeParams(0.5f, c.quality, 2, 1.0f, 3));
        ASSERT_EQ(scope.sink.calls.size(), c.expected.size()) << c.quality;
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(scope.sink.calls[i].second, c.expected[i], 1e-6f);
    }
}

TEST(NlmColour, ChannelsAreWeighedOnTheirOwn) {
    // Red and green are flat, blue has one odd pixel: red and green of the odd pixel are still
    // averaged, its blue keeps its own value.
    ThreadCountScope threads(2);
    const int w = 9, h = 9;
    Image img(static_cast<size_t>(w) * h * 3);
    std::mt19937 rng(9);
    for (int i = 0; i < w * h; ++i) {
        img[i * 3] = static_cast<uint16_t>(30000 + (rng() % 200));
        img[i * 3 + 1] = static_cast<uint16_t>(20000 + (rng() % 200));
        img[i * 3 + 2] = 10000;
    }
    const int centre = (4 * w + 4) * 3;
    img[centre + 2] = 60000;
    // s = 0.3: h = 0.27 * 0.09; the blue patch distance of the odd pixel (about 0.32) weighs
    // exp(-(0.32 / 0.0243)^2) = 0, the red and green distances (about 1e-5) weigh about 1.
    Image out = RunOp(kColor[0], img, w, h, MakeParams(0.3f, 0.0f, 2, 1.0f, 3));
    EXPECT_NEAR(out[centre + 2], 60000, 1);
    double meanR = (img[centre] + img[centre - 3] + img[centre + 3] + img[centre - 3 * w] +
                    img[centre + 3 * w]) / 5.0;
    EXPECT_NEAR(out[centre], meanR, 40.0);
}

TEST(NlmColour, SharpenWithSplineOneIsTwicePixelMinusMeanClamped) {
    ThreadCountScope threads(2);
    const int w = 5, h = 5;
    Image img(static_cast<size_t>(w) * h * 3, 30000);
    img[(2 * w + 2) * 3] = 40000;  // one bright red pixel in a flat field
    MP_Params p = MakeParams(1.0f, 0.0f, 2, 1.0f, 3);
    Image dst(img.size());
    ASSERT_EQ(MP_DeNoiseColorRun(0, true, w, h, img.data(), dst.data(), &p), MP_SUCCESS);
    // Bright pixel, q 0 (K = 1, L = 1): each of its four neighbours differs from it in two
    // patch offsets (the centre and the one towards the bright pixel) by D = 10000 / 65535,
    // d = (1 + e^-1) D^2 / (1 + 4 e^-1), weight exp(-(trunc(65535 d) / 65535)^2 / h^2).
    const double D = 10000.0 / 65535.0, e1 = std::exp(-1.0);
    const double d = (1.0 + e1) * D * D / (1.0 + 4.0 * e1);
    const double idx = std::floor(65535.0 * d), hh = 0.270001;
    const double wgt = std::exp(-(idx / 65535.0) * (idx / 65535.0) / (hh * hh));
    const double mean = (40000.0 + 4.0 * wgt * 30000.0) / (1.0 + 4.0 * wgt);
    EXPECT_NEAR(dst[(2 * w + 2) * 3], 2.0 * 40000.0 - mean, 2.0);
    EXPECT_NEAR(dst[(2 * w + 2) * 3 + 1], 30000, 1.0);
    // Spline 0: the source through the float conversion.
    MP_Params p0 = MakeParams(1.0f, 0.0f, 2, 0.0f, 3);
    ASSERT_EQ(MP_DeNoiseColorRun(0, true, w, h, img.data(), dst.data(), &p0), MP_SUCCESS);
    for (size_t i = 0; i < img.size(); ++i) ASSERT_EQ(dst[i], RoundTrip(img[i]));
}

TEST(NlmDrivers, ImpossibleSizeIsOutOfMemoryWithDestinationUntouched) {
    Image src(12, 100), dst(12, 777);
    MP_Params p = MakeParams(0.5f, 0.5f, 2, 1.0f, 3);
    const int big = 1 << 30;
    for (const Variant& v : kLum)
        EXPECT_EQ(v.fn(big, big, src.data(), dst.data(), 6, 6, &p), MP_OUTOFMEMORY) << v.name;
    for (const Variant& v : kColor)
        EXPECT_EQ(v.fn(big, big, src.data(), dst.data(), 6, 6, &p), MP_OUTOFMEMORY) << v.name;
    for (uint16_t s : dst) EXPECT_EQ(s, 777);
}

TEST(NlmMasked, BlendStripeAppliesTheMaskedChange) {
    struct Case { float strength; uint16_t mask, src, den, expected; };
    const Case cases[] = {
        {0.0f, 0, 1000, 60000, 1000},        // mask 0 keeps the source exactly
        {1.0f, 0, 1000, 60000, 1000},
        {0.0f, 65535, 1000, 2000, 1999},     // k = 16383: 1000 * 16383 >> 14 = 999
        {0.0f, 65535, 1000, 0, 0},           // -1000 * 16383 >> 14 = -1000 (arithmetic)
        {1.0f, 65535, 1000, 2000, 2749},     // k = 28671: 1000 * 28671 >> 14 = 1749
        {1.0f, 65535, 60000, 65535, 65535},  // 60000 + 9686, clamped
        {1.0f, 65535, 5000, 0, 0},           // 5000 - 8750, clamped
        {0.0f, 32768, 1000, 2000, 1500},     // k = 8192
    };
    for (const Case& c : cases) {
        uint16_t src[3] = {c.src, c.src, c.src}, den[3] = {c.den, c.den, c.den}, dst[3] = {};
        uint16_t mask[1] = {c.mask};
        SHDJobData j;
        j.width = 1;
        j.height = 1;
        j.maskgain = 1.0f + 0.75f * c.strength;
        j.src = src;
        j.denoised = den;
        j.maskplane = mask;
        j.dst = dst;
        TaskFuncParams tp;
        tp.y0 = 0;
        tp.y1 = 1;
        tp.data = &j;
        MP_MaskDeNoiseBlendStripe(tp);
        EXPECT_EQ(dst[0], c.expected) << c.strength << " " << c.mask << " " << c.src << " " << c.den;
        EXPECT_EQ(dst[2], c.expected);
    }
}

TEST(NlmMasked, InPlaceAndThreadCountGiveTheSameResult) {
    const int w = 40, h = 33;
    Image img = NoisyImage(w, h, 21);
    MP_Params p = MakeParams(0.8f, 0.5f, 7, 1.0f, 8);
    p.p[2][0] = 0.5f;   // details
    p.p[3][0] = 0.05f;  // smoothing radius 2.5 px
    p.p[4][0] = 0.7f;   // add luminance
    p.p[5][0] = 0.6f;   // invert
    const Variant masked{"MaskHD", MP_calcPixelMaskDeNoiseLumHD, 7, 8};
    Image one, eight;
    {
        ThreadCountScope threads(1);
        one = RunOp(masked, img, w, h, p);
    }
    {
        ThreadCountScope threads(8);
        eight = RunOp(masked, img, w, h, p);
        Image inplace = img;
        MP_Params q = p;
        ASSERT_EQ(MP_calcPixelMaskDeNoiseLumHD(w, h, inplace.data(), inplace.data(), 6, 6, &q),
                  MP_SUCCESS);
        EXPECT_EQ(inplace, eight);
    }
    EXPECT_EQ(one, eight);
    EXPECT_NE(one, img);
    // Mask display on: the result changes where the overlay is drawn.
    p.p[6][0] = 1.0f;
    ThreadCountScope threads(2);
    EXPECT_NE(RunOp(masked, img, w, h, p), eight);
}
