// Sharpen and glow formulas against values worked out by hand and double-precision references
// of the per-pixel rules on small noisy fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "SharpenTestUtil.h"
#include "common/ThreadCompare.h"
#include "engine/blocks/Blend.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/MP_Params.h"
#include "engine/blocks/Sample.h"
#include "engine/blocks/Sampler.h"
#include "engine/blocks/Tables.h"
#include "engine/denoising/NlmDenoise.h"
#include "engine/denoising/SharpenOperators.h"
#include "engine/imaging/Blur.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/smooth/LocalContrast.h"
#include "engine/smooth/MaskMono16.h"

namespace {

using Image = std::vector<uint16_t>;

using Threads = quietra_test::ThreadCountScope;

using sharpen_test::SetSpline;
inline MP_Params Base() { return sharpen_test::BaseParams(); }

// Stripes 3 pixels wide leaning one pixel every two rows, 9000 and 35000, plus 300 a row and
// 3000 a channel.
Image Noisy(int w, int h, unsigned seed, double sigma = 4000.0) {
    return sharpen_test::NoisyStripes(w, h, seed, sigma, {9000.0, 26000.0, 2, 6, 2, 300.0, 3000.0});
}

using quietra_test::Uniform;

uint16_t RoundTrip(uint16_t v) { return MP_FloatToSample(v * MP_INV65535); }

Image Apply(MP_KernelFunc fn, const Image& src, int w, int h, MP_Params p) {
    Image dst(src.size(), 0x5A5A);
    EXPECT_EQ(fn(w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p), MP_SUCCESS);
    return dst;
}

// Fixed-point luminance plane as the operators build it.
std::vector<int> LumPlane(const Image& img, const MP_Params& p) {
    const int64_t cr = int64_t(double(p.lumr) * 16384.0), cg = int64_t(double(p.lumg) * 16384.0),
                  cb = int64_t(double(p.lumb) * 16384.0);
    std::vector<int> L(img.size() / 3);
    for (size_t i = 0; i < L.size(); ++i) L[i] = int((cr * img[3 * i] + cg * img[3 * i + 1] + cb * img[3 * i + 2]) >> 14);
    return L;
}

using quietra_test::MaxDiff;

class SharpenValues : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_BuildMathTables(); }
};

// Non-local-means sharpen, luminance members, by the plain rule in double precision: candidate
// weights exp(-(trunc(65535 D) / 65535)^2 / h^2) of the diamond patch distance of the
// luminance, estimate e, S = o + 1.2 (o - e); the colour member per channel, S = 2o - e.
Image NlmSharpenReference(const Image& src, int W, int H, const MP_Params& p, int K, int L, bool colour) {
    const double c = colour ? 0.27 : 0.09;
    const double s = p.p[0][0], ps = p.previewscalingfactor;
    const double h = 1e-6 + c * s * s * ps * (1.0 - std::sqrt(1.0 - ps));
    std::vector<double> f(src.size());
    for (size_t i = 0; i < src.size(); ++i) f[i] = double(float(src[i] * MP_INV65535));
    auto lum = [&](int x, int y) {
        const double* q = &f[(size_t(y) * W + x) * 3];
        return double(p.lumr) * q[0] + double(p.lumg) * q[1] + double(p.lumb) * q[2];
    };
    auto chan = [&](int x, int y, int ch) { return f[(size_t(y) * W + x) * 3 + ch]; };
    Image out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            std::vector<std::pair<int, int>> patch;
            for (int dy = -K; dy <= K; ++dy)
                for (int dx = -K; dx <= K; ++dx)
                    if (std::abs(dx) + std::abs(dy) <= K && x + dx >= 0 && x + dx < W && y + dy >= 0 && y + dy < H)
                        patch.emplace_back(dx, dy);
            double sw[3] = {0, 0, 0}, sv[3] = {0, 0, 0};
            for (int cy = y - L; cy <= y + L; ++cy)
                for (int cx = x - L; cx <= x + L; ++cx) {
                    if (std::abs(cx - x) + std::abs(cy - y) > L) continue;
                    bool inside = true;
                    for (auto [dx, dy] : patch)
                        inside = inside && cx + dx >= 0 && cx + dx < W && cy + dy >= 0 && cy + dy < H;
                    if (!inside) continue;
                    for (int ch = 0; ch < 3; ++ch) {
                        if (!colour && ch > 0) break;
                        double d = 0, ws = 0;
                        for (auto [dx, dy] : patch) {
                            const double w = std::exp(-double(dx * dx + dy * dy));
                            const double t = colour ? chan(cx + dx, cy + dy, ch) - chan(x + dx, y + dy, ch)
                                                    : lum(cx + dx, cy + dy) - lum(x + dx, y + dy);
                            d += w * t * t;
                            ws += w;
                        }
                        const double idx = std::min(65535.0, std::floor(65535.0 * d / ws));
                        const double wt = std::exp(-(idx / 65535.0) * (idx / 65535.0) / (h * h));
                        for (int k = 0; k < 3; ++k) {
                            if (colour && k != ch) continue;
                            sw[k] += wt;
                            sv[k] += wt * chan(cx, cy, k);
                        }
                    }
                }
            for (int k = 0; k < 3; ++k) {
                const double o = chan(x, y, k);
                const double wsum = colour ? sw[k] : sw[0];
                const double e = sv[k] / wsum;
                const double v = colour ? 2 * o - e : o + 1.2 * (o - e);
                out[(size_t(y) * W + x) * 3 + k] = MP_ClampSample(std::clamp(v, 0.0, 1.0) * 65535.0);
            }
        }
    return out;
}

}  // namespace

TEST_F(SharpenValues, NlmSharpenMatchesTheDoublePrecisionRule) {
    Threads threads(3);
    const int W = 19, H = 15;
    const Image src = Noisy(W, H, 4, 2500.0);
    struct Member {
        MP_KernelFunc fn;
        bool colour;
        int (*K)(float);
        int (*L)(float);
    };
    const Member members[] = {
        {MP_calcPixelHDLumSharpen, false, [](float q) { return MP_DeNoisePatchRadius[MP_DeNoiseQualityIndex(q)]; },
         [](float q) { return MP_DeNoiseQualityIndex(q) + 1; }},
        {MP_calcPixelUHDLumSharpen, false, [](float) { return 2; }, [](float q) { return MP_DeNoiseQualityIndex(q) + 11; }},
        {MP_calcPixelU2HDLumSharpen, false, [](float) { return 2; }, [](float q) { return MP_DeNoiseU2HDQualityIndex(q); }},
        {MP_calcPixelHDSharpen, true, [](float q) { return MP_DeNoisePatchRadius[MP_DeNoiseQualityIndex(q)]; },
         [](float q) { return MP_DeNoiseQualityIndex(q) + 1; }},
    };
    for (const Member& m : members) {
        for (float quality : {0.0f, 0.223f, 0.6f}) {
            MP_Params p = Base();
            p.p[0][0] = 0.7f;
            p.p[1][0] = quality;
            SetSpline(p, 2, 1.0f);
            p.p[3][1] = 100.0f;
            if (m.L(quality) > 12) continue;  // the reference is kept small
            const Image ref = NlmSharpenReference(src, W, H, p, m.K(quality), m.L(quality), m.colour);
            const Image fast = Apply(m.fn, src, W, H, p);
            // Float evaluation and the quantised distance differ from the double rule by a
            // sample or two.
            EXPECT_LE(MaxDiff(fast, ref), 3) << (m.colour ? "colour" : "lum") << " q " << quality;
            MP_DeNoiseSetPlainPath(1);
            const Image plain = Apply(m.fn, src, W, H, p);
            MP_DeNoiseSetPlainPath(0);
            // The unrolled interior equals the general path bit for bit.
            EXPECT_EQ(plain, fast);
        }
    }
}

// Strength 0 (h = 1e-6): only candidates with a quantised distance of 0 count, so a noisy pixel
// keeps its value through the float conversion; a uniform picture too.
TEST_F(SharpenValues, NlmSharpenStrengthZeroAndUniformAreIdentity) {
    Threads threads(2);
    const int W = 16, H = 12;
    Image noisy(size_t(W) * H * 3);
    std::mt19937 rng(5);
    for (uint16_t& v : noisy) v = uint16_t(rng() & 0xFFFF);
    const Image flat = Uniform(W, H, 20000, 41000, 777);
    for (MP_KernelFunc fn : {MP_calcPixelHDLumSharpen, MP_calcPixelUHDLumSharpen, MP_calcPixelU2HDLumSharpen,
                             MP_calcPixelHDSharpen}) {
        MP_Params p = Base();
        p.p[1][0] = 0.3f;
        SetSpline(p, 2, 1.0f);
        p.p[3][1] = 100.0f;
        p.p[0][0] = 0.0f;
        Image out = Apply(fn, noisy, W, H, p);
        for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], RoundTrip(noisy[i])) << i;
        // The estimate of a uniform picture is the pixel itself up to float rounding: each
        // sample comes out as it went in or one lower.
        p.p[0][0] = 1.0f;
        out = Apply(fn, flat, W, H, p);
        for (size_t i = 0; i < out.size(); ++i) {
            ASSERT_LE(out[i], flat[i]) << i;
            ASSERT_GE(out[i], RoundTrip(flat[i])) << i;
        }
    }
}

// The masked member on a uniform picture: the detail mask is flat, so it is stretched to 65535
// everywhere, and the sharpened image is the source through the conversion (one lower where the
// round trip lowers it). The mix then adds (sharp - src) x k >> 14 with k = 65535 x A >> 10,
// A = trunc(256 (1 + 0.75 s)): 16383 at s = 0 (a step of -1 stays -1), 28671 at s = 1 (-1.75
// floors to -2).
TEST_F(SharpenValues, MaskedSharpenGainAtFullMask) {
    Threads threads(3);
    const int W = 12, H = 10;
    const uint16_t r = 1, g = 40001, b = 65535;  // 1 and 40001 are lowered by the round trip
    ASSERT_EQ(RoundTrip(r), 0);
    ASSERT_EQ(RoundTrip(g), 40000);
    ASSERT_EQ(RoundTrip(b), 65535);
    const Image flat = Uniform(W, H, r, g, b);
    struct Case {
        float s;
        int step;
    };
    for (Case c : {Case{0.0f, -1}, Case{1.0f, -2}}) {
        MP_Params p = Base();
        p.p[0][0] = c.s;
        p.p[1][0] = 0.223f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.1f;
        p.p[4][0] = 0.5f;
        SetSpline(p, 7, 1.0f);
        p.p[8][1] = 100.0f;
        const Image out = Apply(MP_calcPixelMaskHDLumSharpen, flat, W, H, p);
        for (size_t i = 0; i < out.size(); i += 3) {
            ASSERT_EQ(out[i], 0) << "s " << c.s;  // 1 - 1 or 1 - 2, clamped at 0
            ASSERT_EQ(out[i + 1], 40001 + c.step) << "s " << c.s;
            ASSERT_EQ(out[i + 2], 65535);
        }
    }
}

// Sharpen: the worked case of the range stretch (Y = max of a window of range 0.2 at 0.6 of
// full scale: factor ~1.109 at s = 1), flat areas unchanged, s = 0 the source.
TEST_F(SharpenValues, RangeSharpenWorkedValues) {
    Threads threads(2);
    MP_Params p = Base();
    p.lumr = 1.0f;
    p.lumg = 0.0f;
    p.lumb = 0.0f;
    p.p[0][0] = 1.0f;
    SetSpline(p, 1, 1.0f);
    p.p[2][1] = 100.0f;
    // 3 x 3 picture, red is the luminance: centre 39321 (0.6), others 26214 (0.4).
    Image img = Uniform(3, 3, 26214, 1000, 1000);
    img[4 * 3] = 39321;
    img[4 * 3 + 1] = 30000;
    Image out = Apply(MP_calcPixelSharpen, img, 3, 3, p);
    // ratio = (39321 - 13107) / ((19660 - 13107 + 32768) (0.6 + 0.001)), q = 1.
    const double ratio = (39321.0 - 13107.0) / ((19660.0 - 13107.0 + 32768.0) * (39321.0 / 65535.0 + 0.001));
    EXPECT_NEAR(ratio, 1.109, 0.001);
    EXPECT_NEAR(out[4 * 3], std::min(65535.0, 39321.0 * ratio), 2.0);
    EXPECT_NEAR(out[4 * 3 + 1], 30000.0 * ratio, 2.0);

    // Flat picture and strength 0: the source through the conversion.
    const Image flat = Uniform(7, 5, 12345, 54321, 3);
    out = Apply(MP_calcPixelSharpen, flat, 7, 5, p);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], RoundTrip(flat[i]));
    const Image noisy = Noisy(9, 7, 3);
    p.p[0][0] = 0.0f;
    out = Apply(MP_calcPixelSharpen, noisy, 9, 7, p);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], RoundTrip(noisy[i]));
}

// Sub-sharpen against the double rule; strength 0 keeps the samples exactly; a flat window
// darkens by 1 - s 65.535 / (Y + 65.535).
TEST_F(SharpenValues, SubSharpenMatchesTheRule) {
    Threads threads(3);
    const int W = 17, H = 13;
    const Image src = Noisy(W, H, 8);
    for (float s : {0.0f, 0.4f, 1.0f})
        for (float a : {0.0f, 0.5f, 1.0f}) {
            MP_Params p = Base();
            p.p[0][0] = s;
            p.p[1][0] = a;
            const Image out = Apply(MP_calcPixelSubSharpen, src, W, H, p);
            const std::vector<int> L = LumPlane(src, p);
            const double A = std::floor(a * 16384.0);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    int mn = 65535, mx = 0;
                    for (int yy = std::max(0, y - 1); yy <= std::min(H - 1, y + 1); ++yy)
                        for (int xx = std::max(0, x - 1); xx <= std::min(W - 1, x + 1); ++xx) {
                            mn = std::min(mn, L[size_t(yy) * W + xx]);
                            mx = std::max(mx, L[size_t(yy) * W + xx]);
                        }
                    const double Y = L[size_t(y) * W + x];
                    const double lo = ((16384 - A) * Y + A * mn) / (32768.0 * 65535.0);
                    const double hi = ((16384 - A) * Y + A * mx) / (32768.0 * 65535.0) + 0.5;
                    const double ratio = (Y / 65535.0 - lo) / ((Y / 65535.0 + 0.001) * (hi - lo));
                    const double f = 1 - s + s * ratio;
                    for (int c = 0; c < 3; ++c) {
                        const size_t i = (size_t(y) * W + x) * 3 + c;
                        const double v = std::min(65535.0, src[i] * f);
                        if (s == 0.0f) {
                            ASSERT_EQ(out[i], src[i]);
                        } else {
                            ASSERT_NEAR(out[i], std::floor(v), 1.0) << s << " " << a;
                        }
                    }
                }
        }
    // Flat window, A = 0 and s = 1: factor Y / (Y + 65.535).
    MP_Params p = Base();
    p.p[0][0] = 1.0f;
    const Image flat = Uniform(4, 4, 1000, 1000, 1000);
    const Image out = Apply(MP_calcPixelSubSharpen, flat, 4, 4, p);
    const int Y = LumPlane(flat, p)[0];
    EXPECT_NEAR(out[0], std::floor(1000.0 * Y / (Y + 65.535)), 1.0);
}

// Image bloom: strength 0 and a curve of 0 give the source; a black pixel in bright
// surroundings lights up by s 1.7 (a tint)^2 with the curve at 1.
TEST_F(SharpenValues, BloomWorkedValues) {
    Threads threads(2);
    const int W = 15, H = 11;
    MP_Params p = Base();
    p.p[0][0] = 0.02f;  // r = trunc(0.02 x 500 x 0.5) = 5, step 1
    p.p[1][0] = 1.0f;   // s = 0.5
    p.p[2][0] = (6500.0f - 1000.0f) / 15500.0f;
    SetSpline(p, 3, 1.0f);
    p.p[4][1] = 100.0f;
    MP_calcKernelWidths(5, &p);
    const Image noisy = Noisy(W, H, 2);
    MP_Params q = p;
    q.p[1][0] = 0.0f;
    Image out = Apply(MP_calcPixelImageBloom, noisy, W, H, q);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], RoundTrip(noisy[i]));
    q = p;
    SetSpline(q, 3, 0.0f);
    out = Apply(MP_calcPixelImageBloom, noisy, W, H, q);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], RoundTrip(noisy[i]));

    // A black pixel in a uniform grey surrounding of luminance Lg: a = mean over the footprint
    // (the black pixel itself weighs in with weight 1).
    Image img = Uniform(W, H, 40000, 40000, 40000);
    const int cx = 7, cy = 5;
    for (int c = 0; c < 3; ++c) img[(size_t(cy) * W + cx) * 3 + c] = 0;
    out = Apply(MP_calcPixelImageBloom, img, W, H, p);
    const int Lg = LumPlane(img, p)[0];
    double sum = 0, total = 0;
    for (int ky = -5; ky <= 5; ++ky) {
        const int h = p.lx[500 + ky];
        for (int kx = -h; kx <= h; ++kx) {
            if (cx + kx < 0 || cx + kx >= W || cy + ky < 0 || cy + ky >= H) continue;
            const double w = std::exp(-double(kx * kx + ky * ky) / 25.0);
            sum += w * ((kx == 0 && ky == 0) ? 0 : Lg);
            total += w;
        }
    }
    const double a = sum / (total * 65535.0);
    float gr, gg, gb;
    MP_ColorTemperatureToRGB(6500.0f, &gr, &gg, &gb);
    const double v = 1.0 + (double(gr) + gg + gb) * 0.33333;
    const double tint[3] = {v - gr, v - gg, v - gb};
    for (int c = 0; c < 3; ++c) {
        const double expect = 0.5 * 1.7 * (a * tint[c]) * (a * tint[c]);
        EXPECT_NEAR(out[(size_t(cy) * W + cx) * 3 + c], expect * 65535.0, 2.0) << c;
    }
}

// Neon light: without strength the picture is the darkening curve (i / 65535)^D of each sample
// exactly; with D = 1 the source itself.
TEST_F(SharpenValues, NeonLightDarkeningCurve) {
    Threads threads(3);
    const int W = 11, H = 9;
    const Image src = Noisy(W, H, 6);
    MP_Params p = Base();
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.3f;
    p.p[2][0] = 0.5f;  // D = 3.5
    p.p[3][2] = 1.0f;
    p.p[4][1] = 100.0f;
    Image out = Apply(MP_calcPixelNeonLight, src, W, H, p);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], std::floor(std::pow(src[i] / 65535.0, 3.5) * 65535.0), 1.0) << i;
    p.p[2][0] = 0.0f;
    out = Apply(MP_calcPixelNeonLight, src, W, H, p);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], src[i], 1.0);

    // A grey picture and a grey glow colour: the mask is full everywhere, so each sample gets
    // + e x grey x (the blurred full mask) / 32767 (and the darkening with D = 1). The box blur
    // divides in 8-bit fixed point, so a flat mask of 32767 comes out a little lower.
    const Image grey = Uniform(W, H, 10000, 10000, 10000);
    p.p[0][0] = 0.1f;  // e = 0.5
    p.p[3][2] = p.p[3][3] = p.p[3][4] = 0.2f;
    std::vector<int16_t> full(size_t(W) * H, 32767);
    // Kernel size max(11 x 0.055 x 0.48 - 1, 2) = 2, two passes.
    ASSERT_EQ(MP_MT_BlurShortBufferKernelSize(2, 2, W, H, full.data(), full.data(), 2, 2), 0);
    out = Apply(MP_calcPixelNeonLight, grey, W, H, p);
    const double m = 0.5 * full[0] / 32767.0;
    for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], 10000.0 + 0.2 * m * 65535.0, 2.0);
}

// ---------------------------------------------------------------------------------------------
// Learned-kernel sharpen family.

namespace {

MP_Params KernelParams(float radius, float shape, float strength, float step, float density, float protect,
                       float detail) {
    return sharpen_test::RowParams({radius, shape, strength, step, density, protect, detail}, 7);
}

}  // namespace

TEST_F(SharpenValues, KernelSharpenLevelSchedule) {
    struct Case {
        float r0, rho;
        int levels, distinct;
    };
    // 50 x 0.5^k: 50, 25, 12.5, 6.25, 3.125, 1.5625; 3 x 0.8^k: 3, 2.4, 1.92, 1.536 (1, 1 once);
    // 1.8, 1.44: two levels of radius 1, one distinct.
    for (Case c : {Case{50.0f, 0.5f, 6, 6}, Case{1.0f, 0.5f, 1, 1}, Case{3.0f, 0.8f, 4, 3}, Case{1.8f, 0.8f, 2, 1}}) {
        const MP_KernelSharpenSchedule s = MP_KernelSharpenLevels(c.r0, c.rho);
        EXPECT_EQ(s.levels, c.levels) << c.r0 << " " << c.rho;
        EXPECT_EQ(s.distinct, c.distinct) << c.r0 << " " << c.rho;
    }
}

// Strength 0 is the identity (G = I = 1 exactly, and no final blend at layer mode 0, opacity
// 100 %); a uniform picture learns an empty kernel and is left as it is.
TEST_F(SharpenValues, KernelFamilyStrengthZeroAndUniformAreExactIdentity) {
    Threads threads(3);
    const int W = 33, H = 27;
    const Image noisy = Noisy(W, H, 12);
    const Image flat = Uniform(W, H, 1, 30001, 65535);
    for (MP_KernelFunc fn : {MP_calcPixelKernelSharpen, MP_calcPixelKernelRGBSharpen}) {
        EXPECT_EQ(Apply(fn, noisy, W, H, KernelParams(0.2f, 0.5f, 0.0f, 0.5f, 1.0f, 0.3f, 0.5f)), noisy);
        EXPECT_EQ(Apply(fn, flat, W, H, KernelParams(0.2f, 0.5f, 1.0f, 0.5f, 1.0f, 0.3f, 0.5f)), flat);
    }
    MP_Params p = Base();
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.0f;  // M = 0
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.5f;
    p.p[4][1] = 100.0f;
    EXPECT_EQ(Apply(MP_calcPixelLocalKernelSharpen, noisy, W, H, p), noisy);
}

// The unclipped interior equals the clipped rule bit for bit; every level's kernel keeps its
// centre at full weight.
TEST_F(SharpenValues, KernelSharpenInteriorMatchesPlainPath) {
    Threads threads(3);
    const int W = 124, H = 122;
    const Image src = Noisy(W, H, 13);
    // Radius 8 keeps the kernel's total weight below 65535 (integer sums); radius 30 at full
    // density above it (row sums added in float).
    struct Case {
        float radius, shape, density;
    };
    for (MP_KernelFunc fn : {MP_calcPixelKernelSharpen, MP_calcPixelKernelRGBSharpen})
        for (Case c : {Case{0.15f, 0.0f, 0.8f}, Case{0.15f, 1.0f, 0.8f}, Case{0.6f, 1.0f, 1.0f}}) {
            const float shape = c.shape;
            const MP_Params p = KernelParams(c.radius, c.shape, 0.7f, 0.0f, c.density, 0.4f, 0.6f);
            const Image fast = Apply(fn, src, W, H, p);
            MP_KernelSharpenSetPlainPath(1);
            const Image plain = Apply(fn, src, W, H, p);
            MP_KernelSharpenSetPlainPath(0);
            EXPECT_EQ(fast, plain) << shape;
            EXPECT_NE(fast, src);
            std::vector<int32_t> k(101 * 101);
            const int R = MP_KernelSharpenLastKernel(k.data(), int32_t(k.size()));
            ASSERT_GE(R, 1);
            EXPECT_EQ(k[size_t(R) * (2 * R + 1) + R], 255);
            int64_t total = 0;
            for (int i = 0; i < (2 * R + 1) * (2 * R + 1); ++i) total += k[size_t(i)];
            if (c.radius > 0.3f) {
                EXPECT_GT(total, 65535) << "the float-sum case";
            }
        }
}

// One level (radius 4, nd = 1): the worker formula in double precision with the kernel the
// operator learned: ratio = S / ((Y0 + 1) Wt), G = (1 - a) + a (1 - M (ratio - 1)),
// P = c u^16 + (1 - c) with u = 1 - |(G - 1) Y0 / 65535|, I = max(0, G P + 1 - P).
TEST_F(SharpenValues, KernelSharpenWorkerMatchesTheDoubleRule) {
    Threads threads(2);
    const int W = 30, H = 26;
    const Image src = Noisy(W, H, 14, 6000.0);
    for (float c : {0.0f, 0.6f})
        for (float x : {0.0f, 1.0f}) {
            const MP_Params p = KernelParams(0.08f, 0.4f, 0.5f, 0.0f, 1.0f, c, x);  // r0 4.92, rho 0.2
            const Image out = Apply(MP_calcPixelKernelSharpen, src, W, H, p);
            std::vector<int32_t> k(101 * 101);
            const int R = MP_KernelSharpenLastKernel(k.data(), int32_t(k.size()));
            ASSERT_EQ(R, 4);
            const int side = 2 * R + 1;
            const std::vector<int> L = LumPlane(src, p);
            std::vector<uint16_t> L16(L.begin(), L.end()), D(L.size());
            MP_Params q = p;
            MP_MT_CalcDetailMask(0.5f, 0.0f, 1.0f, 1, 2, W, H, L16.data(), D.data(), &q);
            const double M = 0.5 * 15.0;
            for (int y = 0; y < H; ++y)
                for (int xx = 0; xx < W; ++xx) {
                    double S = 0, Wt = 0;
                    for (int dy = -R; dy <= R; ++dy)
                        for (int dx = -R; dx <= R; ++dx) {
                            if (y + dy < 0 || y + dy >= H || xx + dx < 0 || xx + dx >= W) continue;
                            const double w = k[size_t(dy + R) * side + (dx + R)];
                            S += w * L[size_t(y + dy) * W + xx + dx];
                            Wt += w;
                        }
                    const double Y0 = L[size_t(y) * W + xx];
                    const double a = (1.0 - x) + x * std::sqrt(D[size_t(y) * W + xx] / 65535.0);
                    const double ratio = S / ((Y0 + 1) * Wt);
                    const double G = (1 - a) + a * (1 - M * (ratio - 1));
                    const double u = 1 - std::fabs((G - 1) * Y0 / 65535.0);
                    const double P = c * std::pow(u, 16) + (1 - c);
                    const double I = std::max(0.0, G * P + 1 - P);
                    for (int ch = 0; ch < 3; ++ch) {
                        const size_t i = (size_t(y) * W + xx) * 3 + ch;
                        const double v = std::min(65535.0, src[i] * I);
                        ASSERT_NEAR(out[i], std::floor(v), 1.0) << c << " " << x << " at " << xx << "," << y;
                    }
                }
        }
}

// Kernel RGB sharpen: a channel that is 0 stays 0, a channel constant over the picture is not
// changed, the others are sharpened.
TEST_F(SharpenValues, KernelRGBSharpenKeepsZeroAndConstantChannels) {
    Threads threads(3);
    const int W = 36, H = 30;
    Image src = Noisy(W, H, 15);
    for (size_t i = 0; i < src.size(); i += 3) {
        src[i + 1] = 23456;
        if ((i / 3) % 5 == 0) src[i] = 0;
    }
    const Image out = Apply(MP_calcPixelKernelRGBSharpen, src, W, H, KernelParams(0.12f, 0.5f, 0.8f, 0.5f, 1.0f, 0.2f, 0.3f));
    bool redChanged = false, blueChanged = false;
    for (size_t i = 0; i < src.size(); i += 3) {
        if (src[i] == 0) {
            ASSERT_EQ(out[i], 0);
        }
        ASSERT_EQ(out[i + 1], 23456);
        redChanged |= out[i] != src[i];
        blueChanged |= out[i + 2] != src[i + 2];
    }
    EXPECT_TRUE(redChanged);
    EXPECT_TRUE(blueChanged);
}

// Local kernel sharpen, radius 1 (3 x 3 window of 3 x 3 patches), against the double rule; a
// uniform picture is raised by G = 1 + a M / (v + 1) (no protection, x = 0).
TEST_F(SharpenValues, LocalKernelSharpenMatchesTheDoubleRule) {
    Threads threads(3);
    const int W = 14, H = 11;
    const Image src = Noisy(W, H, 16, 5000.0);
    MP_Params p = Base();
    p.p[0][0] = 0.0f;  // r = trunc(1.05) = 1
    p.p[1][0] = 0.9f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.7f;
    p.p[4][1] = 100.0f;
    const Image out = Apply(MP_calcPixelLocalKernelSharpen, src, W, H, p);
    const std::vector<int> L = LumPlane(src, p);
    std::vector<uint16_t> L16(L.begin(), L.end()), D(L.size());
    MP_Params q = p;
    MP_MT_CalcDetailMask(0.5f, 0.0f, 1.0f, 1, 3, W, H, L16.data(), D.data(), &q);
    MP_MT_NormalizeMaskMono16(D.data(), W, H, &q);
    const int r = 1, P = 1;
    auto S = [&](int y, int x, int ch) { return double(src[(size_t(y) * W + x) * 3 + ch]); };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                double Sw = 0, Wt = 0;
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        double sum = 0;
                        int count = 0;
                        for (int l = -P; l <= P; ++l) {
                            if (y + l < 0 || y + l >= H || y + dy + l < 0 || y + dy + l >= H) continue;
                            for (int k = -P; k <= P; ++k) {
                                if (x + k < 0 || x + k >= W || x + dx + k < 0 || x + dx + k >= W) continue;
                                const double t = S(y + dy + l, x + dx + k, ch) - S(y + l, x + k, ch);
                                sum += t * t;
                                ++count;
                            }
                        }
                        double w = 1 - std::sqrt(sum / 65535.0 / 65535.0 / std::max(1, count));
                        if (dy == 0 && dx == 0) w = 1;
                        if (y + dy < 0 || y + dy >= H || x + dx < 0 || x + dx >= W) continue;
                        Sw += w * S(y + dy, x + dx, ch);
                        Wt += w;
                    }
                const double v = S(y, x, ch);
                const double a = (1 - 0.7) + 0.7 * std::sqrt(D[size_t(y) * W + x] / 65535.0);
                const double ratio = Sw / ((v + 1) * Wt);
                const double G = (1 - a) + a * (1 - 0.9 * (ratio - 1));
                const double u = 1 - std::fabs((G - 1) * v / 65535.0);
                const double Pp = 0.5 * std::pow(u, 16) + 0.5;
                const double I = std::max(0.0, G * Pp + 1 - Pp);
                ASSERT_NEAR(out[(size_t(y) * W + x) * 3 + ch], std::floor(std::min(65535.0, v * I)), 1.0)
                    << x << "," << y << " ch " << ch;
            }

    // The unclipped interior equals the clipped rule bit for bit (radius 2 on a larger picture).
    {
        const Image big = Noisy(30, 24, 19, 5000.0);
        MP_Params q2 = p;
        q2.p[0][0] = 1.0f / 49.0f;  // r = trunc(2.05) = 2
        const Image fast = Apply(MP_calcPixelLocalKernelSharpen, big, 30, 24, q2);
        MP_KernelSharpenSetPlainPath(1);
        const Image plainOut = Apply(MP_calcPixelLocalKernelSharpen, big, 30, 24, q2);
        MP_KernelSharpenSetPlainPath(0);
        EXPECT_EQ(fast, plainOut);
        EXPECT_NE(fast, big);
    }

    const Image flat = Uniform(6, 5, 0, 30000, 1000);
    p.p[2][0] = 0.0f;  // no protection
    p.p[3][0] = 0.0f;  // a = 1
    const Image fo = Apply(MP_calcPixelLocalKernelSharpen, flat, 6, 5, p);
    for (size_t i = 0; i < fo.size(); i += 3) {
        EXPECT_EQ(fo[i], 0);
        EXPECT_NEAR(fo[i + 1], std::floor(30000.0 * (1 + 0.9 / 30001.0)), 1.0);
        EXPECT_NEAR(fo[i + 2], std::floor(1000.0 * (1 + 0.9 / 1001.0)), 1.0);
    }
}

// ---------------------------------------------------------------------------------------------
// Gradient sharpen.

namespace {

Image GradientSharpenReference(const Image& src, int W, int H, const MP_Params& p) {
    const int K = 1 + int(24.0f * p.p[0][0] * p.previewscalingfactor);
    const int R = std::max(1, K / 2);
    const double L = 4.0 * std::sqrt(double(p.p[1][0]));
    const int B = int(100.0f * p.p[2][0]);
    const double P = p.p[3][0], D = p.p[4][0], Q = p.p[5][0];
    const std::vector<int> lum = LumPlane(src, p);
    std::vector<uint16_t> blurred(lum.begin(), lum.end());
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(std::max(3, int(W * 0.75 * B / 100.0)), 3, W, H, blurred.data(),
                                                      blurred.data(), 2, 2),
              0);
    auto lumOf = [&](const double* v) { return p.lumr * v[0] + p.lumg * v[1] + p.lumb * v[2]; };
    Image out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double o[3];
            for (int c = 0; c < 3; ++c) o[c] = src[(size_t(y) * W + x) * 3 + c] / 65535.0;
            const int dy0 = std::max(-R, -y), dy1 = std::min(R, H - 1 - y);
            const int dx0 = std::max(-R, -x), dx1 = std::min(R, W - 1 - x);
            const int nx = dx1 - dx0 + 1, ny = dy1 - dy0 + 1;
            const double cval = blurred[size_t(y) * W + x];
            double Gx = 0, Gy = 0;
            for (int dy = dy0; dy <= dy1; ++dy)
                for (int dx = dx0; dx <= dx1; ++dx) {
                    const double d = blurred[size_t(y + dy) * W + x + dx] - cval;
                    Gx += (dx > 0) - (dx < 0) ? ((dx > 0) ? d : -d) : 0.0;
                    Gy += (dy > 0) ? d : (dy < 0 ? -d : 0.0);
                }
            const double s = 200.0 / 65535.0 / (nx * ny) * K * L;
            const double ex = s * Gx, ey = s * Gy;
            const double len = std::sqrt(4 * ex * ex + 4 * ey * ey);
            const int n = std::max(1, int(std::sqrt(len)));
            int32_t sr = 0, sg = 0, sb = 0;
            for (int k = 0; k <= n; ++k) {
                const double t = double(k) / n;
                MP_tex2D16intBilinearAddToInt(float(x - ex + 2 * ex * t), float(y - ey + 2 * ey * t), W, H, src.data(),
                                              &sr, &sg, &sb);
                MP_tex2D16intBilinearAddToInt(float(x - ey + 2 * ey * t), float(y + ex - 2 * ex * t), W, H, src.data(),
                                              &sr, &sg, &sb);
            }
            const double a[3] = {sr / 65535.0 / (2 * n + 2), sg / 65535.0 / (2 * n + 2), sb / 65535.0 / (2 * n + 2)};
            const int Y = lum[size_t(y) * W + x];
            double dev = 0;
            int count = 0;
            for (int yy = std::max(0, y - 2); yy <= std::min(H - 1, y + 2); ++yy)
                for (int xx = std::max(0, x - 2); xx <= std::min(W - 1, x + 2); ++xx, ++count)
                    dev += std::abs(Y - lum[size_t(yy) * W + xx]);
            const double t = std::sqrt(dev / count / 65535.0);
            const double V = 1 + D * (t - 1);
            double m[3], r[3], u[3];
            for (int c = 0; c < 3; ++c) m[c] = o[c] * (1 - V) + (o[c] - L * (a[c] - o[c])) * V;
            const double e = 1 - std::fabs(lumOf(m) - Y / 65535.0);
            const double w = P * e * e * e + (1 - P);
            for (int c = 0; c < 3; ++c) r[c] = o[c] * (1 - w) + m[c] * w;
            const double ol = std::sqrt(o[0] * o[0] + o[1] * o[1] + o[2] * o[2]);
            for (int c = 0; c < 3; ++c) u[c] = ol > 0 ? o[c] / ol : 0.5773499608;
            double ul = lumOf(u);
            if (ul <= 0) ul = 0.001;
            const double f = Q * lumOf(r) / ul;
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * W + x) * 3 + c] =
                    MP_ClampSample(std::clamp(u[c] * f + r[c] * (1 - Q), 0.0, 1.0) * 65535.0);
        }
    return out;
}

MP_Params GradientParams(float r, float s, float b, float P, float D, float Q) {
    return sharpen_test::RowParams({r, s, b, P, D, Q}, 6);
}

}  // namespace

TEST_F(SharpenValues, GradientSharpenMatchesTheDoubleRule) {
    Threads threads(3);
    const int W = 26, H = 21;
    const Image src = Noisy(W, H, 17, 3000.0);
    struct Case {
        float r, s, b, P, D, Q;
    };
    for (Case c : {Case{0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f}, Case{0.3f, 0.8f, 0.1f, 0.5f, 0.5f, 0.0f},
                   Case{0.5f, 1.0f, 0.2f, 1.0f, 1.0f, 1.0f}, Case{0.2f, 0.3f, 0.05f, 0.3f, 0.0f, 0.5f}}) {
        const MP_Params p = GradientParams(c.r, c.s, c.b, c.P, c.D, c.Q);
        const Image out = Apply(MP_calcPixelGradientSharpen, src, W, H, p);
        const Image ref = GradientSharpenReference(src, W, H, p);
        // Float positions of the line samples and float sums against double: a few units.
        EXPECT_LE(MaxDiff(out, ref), 4) << c.r << " " << c.s;
    }
    // Strength 0 and a uniform picture: the source through the conversion (within one unit).
    Image out = Apply(MP_calcPixelGradientSharpen, src, W, H, GradientParams(0.3f, 0.0f, 0.1f, 0.5f, 0.5f, 0.5f));
    for (size_t i = 0; i < out.size(); ++i) ASSERT_LE(std::abs(int(out[i]) - int(src[i])), 1) << i;
    const Image flat = Uniform(W, H, 1, 40001, 65535);
    out = Apply(MP_calcPixelGradientSharpen, flat, W, H, GradientParams(0.3f, 1.0f, 0.1f, 0.5f, 0.5f, 0.0f));
    for (size_t i = 0; i < out.size(); ++i) ASSERT_LE(std::abs(int(out[i]) - int(flat[i])), 1) << i;
}

// ---------------------------------------------------------------------------------------------
// Gradient-mask sharpen and soften.

TEST_F(SharpenValues, GradientMaskSharpenAndSoften) {
    Threads threads(2);
    const int W = 20, H = 16;
    MP_Params p = Base();
    p.p[0][0] = 0.125f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.0f;
    SetSpline(p, 4, 1.0f);
    p.p[5][1] = 100.0f;
    MP_calcKernelWidths(3, &p);
    const Image noisy = Noisy(W, H, 18);
    // Strength 0: the plain worker writes the source samples unchanged.
    EXPECT_EQ(Apply(MP_calcPixelGradientHDSharpen, noisy, W, H, p), noisy);
    EXPECT_EQ(Apply(MP_calcPixelGradientSoften, noisy, W, H, p), noisy);
    // A flat picture: the sharpen mask is 0 (no gradient), so nothing changes.
    const Image flat = Uniform(W, H, 20000, 30000, 40000);
    p.p[2][0] = 0.75f;
    EXPECT_EQ(Apply(MP_calcPixelGradientHDSharpen, flat, W, H, p), flat);
    // The soften mask is full: b = (trunc(0.75 x 16384) x trunc(65535 / 4)) >> 14 of the
    // contrast-lowered picture, which a flat picture has at Y / (Y + 65.536) of every sample.
    const Image out = Apply(MP_calcPixelGradientSoften, flat, W, H, p);
    const int Y = LumPlane(flat, p)[0];
    const int64_t b = (int64_t(12288) * (65535 / 4)) >> 14;
    for (size_t i = 0; i < out.size(); ++i) {
        const int64_t lc = int64_t(float(flat[i]) * (float(Y) / (float(Y) + 65.536f)));
        ASSERT_NEAR(out[i], double((lc * b + int64_t(flat[i]) * (16384 - b)) >> 14), 1.0) << i;
    }
}

// Range sharpen against the double rule on a noisy fixture, for several strengths and curves.
TEST_F(SharpenValues, RangeSharpenMatchesTheDoubleRule) {
    Threads threads(3);
    const int W = 17, H = 12;
    const Image src = Noisy(W, H, 23, 6000.0);
    for (float s : {0.3f, 1.0f})
        for (float curve : {0.5f, 1.0f}) {
            MP_Params p = Base();
            p.p[0][0] = s;
            SetSpline(p, 1, curve);
            p.p[2][1] = 100.0f;
            const Image out = Apply(MP_calcPixelSharpen, src, W, H, p);
            const std::vector<int> L = LumPlane(src, p);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    int mn = 65535, mx = 0;
                    for (int yy = std::max(0, y - 1); yy <= std::min(H - 1, y + 1); ++yy)
                        for (int xx = std::max(0, x - 1); xx <= std::min(W - 1, x + 1); ++xx) {
                            mn = std::min(mn, L[size_t(yy) * W + xx]);
                            mx = std::max(mx, L[size_t(yy) * W + xx]);
                        }
                    const double Y = L[size_t(y) * W + x];
                    double f = 1.0;
                    if (mx > mn) {
                        const double q = std::min(1.0, (mx - mn) * 20.0 / 65535.0);
                        const double ratio = (Y - mn / 2) / ((mx / 2 - mn / 2 + 32768) * (Y / 65535.0 + 0.001));
                        f = 1 - s + s * (1 - q + q * ratio);
                    }
                    for (int c = 0; c < 3; ++c) {
                        const size_t i = (size_t(y) * W + x) * 3 + c;
                        const double c0 = src[i] / 65535.0;
                        const double v = std::clamp(curve * c0 * f + (1 - curve) * c0, 0.0, 1.0);
                        ASSERT_NEAR(out[i], std::floor(v * 65535.0), 1.0) << s << " " << curve << " " << x << "," << y;
                    }
                }
        }
}

// Gradient-mask sharpen and soften against the double rule of the gradient mask: with the
// local-contrast picture taken from the local-contrast operator itself, the plain mix is
// (lc b + src (16384 - b)) >> 14, b = (trunc(s 16384) trunc(mask / 4)) >> 14.
TEST_F(SharpenValues, GradientMaskMatchesTheDoubleRule) {
    Threads threads(3);
    const int W = 23, H = 17;
    const Image src = Noisy(W, H, 29, 2500.0);
    for (bool soften : {false, true})
        for (float contour : {0.0f, 0.5f, 1.0f}) {
            MP_Params p = Base();
            p.p[0][0] = 0.125f;  // r = trunc(0.125 x 50 x 0.5) = 3
            p.p[1][0] = contour;
            p.p[2][0] = 0.75f;
            SetSpline(p, 4, 1.0f);
            p.p[5][1] = 100.0f;
            MP_calcKernelWidths(3, &p);
            const Image out = Apply(soften ? MP_calcPixelGradientSoften : MP_calcPixelGradientHDSharpen, src, W, H, p);

            MP_Params lc = p;
            lc.p[0][0] = 0.1f;
            MP_calcKernelWidths(25, &lc);
            lc.p[1][0] = soften ? 0.0f : 1.0f;
            for (int k = 0; k < MP_MAX_PARAMETERSETS; ++k) {
                lc.p[2][k] = p.p[4][k];
                lc.p[3][k] = 0.0f;
                lc.p[4][k] = 0.0f;
            }
            lc.p[3][1] = 100.0f;
            Image lcImg(src.size());
            ASSERT_EQ(MP_calcPixelLocalContrast(W, H, const_cast<uint16_t*>(src.data()), lcImg.data(), 6, 6, &lc),
                      MP_SUCCESS);

            const int r = 3;
            const double ce = soften ? contour * 0.75 : (1 - contour) * 0.75;
            const double e = ce * ce * 4 + 0.001;
            const std::vector<int> L = LumPlane(src, p);
            auto T = [&](int i) { return i == 0 ? 0.0 : (i > 0 ? 1.0 : -1.0) * r / (std::abs(i) + 1.0); };
            const int64_t sf = int64_t(0.75f * 16384.0f);
            int maxDiff = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const double l0 = L[size_t(y) * W + x] / 65535.0;
                    double X = 0, Y = 0, NX = 0, NY = 0;
                    for (int ky = std::max(-r, -y); ky <= std::min(r, H - 1 - y); ++ky) {
                        const int h = std::min<int>(p.lx[500 + ky], r);
                        for (int kx = std::max(-h, -x); kx <= std::min(h, W - 1 - x); ++kx) {
                            const double d = l0 - L[size_t(y + ky) * W + x + kx] / 65535.0;
                            X += T(kx) * d;
                            Y += T(ky) * d;
                            NX += std::fabs(T(kx));
                            NY += std::fabs(T(ky));
                        }
                    }
                    const double gx = NX > 0 ? 5 * X / NX : 0, gy = NY > 0 ? 5 * Y / NY : 0;
                    double g = std::min(1.0, std::fabs(gx) + std::fabs(gy));
                    if (soften) g = 1 - g;
                    const double maskv = std::floor(std::pow(std::floor(g * 65535.0) / 65535.0, e) * 65535.0);
                    const int64_t b = (sf * (int64_t(maskv) / 4)) >> 14;
                    for (int c = 0; c < 3; ++c) {
                        const size_t i = (size_t(y) * W + x) * 3 + c;
                        const int64_t expect = (int64_t(lcImg[i]) * b + int64_t(src[i]) * (16384 - b)) >> 14;
                        maxDiff = std::max(maxDiff, std::abs(int(out[i]) - int(expect)));
                    }
                }
            // The mask from float sums against double: a mask step of a few units moves b by
            // at most one, which moves a sample by (lc - src) / 16384.
            EXPECT_LE(maxDiff, 2) << (soften ? "soften" : "sharpen") << " contour " << contour;
        }
}

// The final blend of the kernel family: with a layer mode or an opacity below 100 % the
// sharpened picture (the run at layer mode 0, opacity 100 %) is blended with the source:
// trunc(layer(source, sharpened, mode, opacity) x 65535) per channel.
TEST_F(SharpenValues, KernelFamilyFinalBlend) {
    Threads threads(3);
    const int W = 36, H = 28;
    const Image src = Noisy(W, H, 37);
    struct Op {
        MP_KernelFunc fn;
        int layerRow;
        MP_Params p;
    };
    MP_Params local = Base();
    local.p[0][0] = 0.0f;
    local.p[1][0] = 0.8f;
    local.p[2][0] = 0.5f;
    local.p[3][0] = 0.5f;
    local.p[4][1] = 100.0f;
    const Op ops[] = {
        {MP_calcPixelKernelSharpen, 7, KernelParams(0.15f, 0.5f, 0.8f, 0.5f, 1.0f, 0.3f, 0.5f)},
        {MP_calcPixelKernelRGBSharpen, 7, KernelParams(0.15f, 0.5f, 0.8f, 0.5f, 1.0f, 0.3f, 0.5f)},
        {MP_calcPixelLocalKernelSharpen, 4, local},
    };
    for (const Op& op : ops) {
        const Image sharp = Apply(op.fn, src, W, H, op.p);
        ASSERT_NE(sharp, src);
        struct Blend {
            float mode, opacity;
        };
        for (Blend b : {Blend{0.0f, 40.0f}, Blend{1.0f, 100.0f}, Blend{5.0f, 70.0f}}) {
            MP_Params p = op.p;
            p.p[op.layerRow][0] = b.mode;
            p.p[op.layerRow][1] = b.opacity;
            const Image out = Apply(op.fn, src, W, H, p);
            for (size_t i = 0; i < src.size(); i += 3) {
                const MP_Color o{src[i] * MP_INV65535, src[i + 1] * MP_INV65535, src[i + 2] * MP_INV65535};
                const MP_Color c{sharp[i] * MP_INV65535, sharp[i + 1] * MP_INV65535, sharp[i + 2] * MP_INV65535};
                const MP_Color r = MP_calcLayerMethodOpacity(o, c, int(b.mode), b.opacity * 0.01f);
                ASSERT_EQ(out[i], MP_FloatToSample(r.r)) << i;
                ASSERT_EQ(out[i + 1], MP_FloatToSample(r.g)) << i;
                ASSERT_EQ(out[i + 2], MP_FloatToSample(r.b)) << i;
            }
        }
    }
}
