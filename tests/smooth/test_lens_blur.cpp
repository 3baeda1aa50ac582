// Gaussian smoothing and aura: radius rule, the screen formula against worked values, the
// blurred copy, the closing black/white stretch on a record of its own, threads and bad values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "common/KernelRun.h"
#include "common/TestTextures.h"
#include "common/ThreadCompare.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/EngineStartup.h"
#include "engine/textures/TextureGenerator.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/MP_Params.h"
#include "engine/imaging/Blur.h"
#include "engine/smooth/LensBlur.h"

namespace {

using Image = std::vector<uint16_t>;

MP_Params Record() {
    MP_Params p = quietra_test::PlainRecord(quietra_test::kRec601);
    p.unit_kernel_multiplier = 1.0f;
    p.loopstep = 1;
    return p;
}

// Checks of 5 x 7 pixels, 12000 and 42000 plus 3000 a channel, integer noise uniform in -6000..6000.
Image Noisy(int w, int h, unsigned seed) {
    return quietra_test::NoisyChecks(w, h, seed, {12000.0, 30000.0, 3000.0, 5, 7, 0.0, 6000});
}

int32_t RunKernel(const char* kernel, Image& src, Image& dst, int w, int h, MP_Params p) {
    return MP_calcPixelByName(kernel, w, h, src.data(), dst.data(), 6, 6, &p, 0, 0.0f, 1.0f);
}

TEST(GaussBlurRadius, ShareOfTheShorterSide) {
    // 600 x 0.48 is just below 288 with the single-precision constant.
    EXPECT_EQ(MP_GaussBlurRadius(1.0f, 1000, 600), 287);
    EXPECT_EQ(MP_GaussBlurRadius(1.0f, 600, 1000), 287);
    // 0.5^1.3 = 0.40613 -> 0.40613 x 600 x 0.48 = 116.97
    EXPECT_EQ(MP_GaussBlurRadius(0.5f, 1000, 600), 116);
    EXPECT_EQ(MP_GaussBlurRadius(0.0f, 1000, 600), 0);
    EXPECT_EQ(MP_GaussBlurRadius(std::numeric_limits<float>::quiet_NaN(), 1000, 600), 0);
    EXPECT_EQ(MP_GaussBlurRadius(-1.0f, 1000, 600), 0);
    EXPECT_EQ(MP_GaussBlurRadius(10.0f, 1000, 600), 287);
}

TEST(GaussSmooth, IsTheFourPassBlurBlendedByTheLayerRow) {
    const int w = 61, h = 43;
    Image src = Noisy(w, h, 3), dst(src.size()), blurred(src.size());
    MP_Params p = Record();
    p.p[0][0] = 0.3f;
    p.p[1][1] = 100.0f;
    const int r = MP_GaussBlurRadius(0.3f, w, h);
    ASSERT_GE(r / 4, 1);
    ASSERT_EQ(MP_MT_BlurRGB48BufferKernelSize(r, 4, w, h, src.data(), blurred.data(), 6, 6), MP_SUCCESS);
    ASSERT_EQ(RunKernel("MP_calcPixelGaussSmooth", src, dst, w, h, p), MP_SUCCESS);
    for (size_t i = 0; i < dst.size(); ++i) ASSERT_NEAR(dst[i], blurred[i], 1) << i;

    // Half opacity: halfway between the source and the blurred copy.
    p.p[1][1] = 50.0f;
    ASSERT_EQ(RunKernel("MP_calcPixelGaussSmooth", src, dst, w, h, p), MP_SUCCESS);
    for (size_t i = 0; i < dst.size(); ++i) ASSERT_NEAR(dst[i], 0.5 * (src[i] + blurred[i]), 1.0) << i;
}

// A zero blur radius leaves the blurred copy equal to the source, so the aura screens the
// darkened source with the source: d = v^(3t + 1), c = 1 - (1 - v)(1 - d), e = d + a (c - d).
// Black and white pixels keep the luminance range about 0..1, so the closing stretch is nearly
// neutral (the luminance of white in 14-bit weights is a little under 1: up to 4 units).
TEST(GaussAura, ScreenOfTheDarkenedSource) {
    struct Case {
        float t, a, v;
    };
    const Case cases[] = {{0.0f, 0.0f, 0.5f}, {1.0f, 1.0f, 0.5f}, {1.0f, 0.5f, 0.5f}, {1.0f, 0.0f, 0.5f},
                          {0.5f, 2.0f, 0.3f}, {0.0f, 1.0f, 0.25f}};
    const int w = 8, h = 6;
    for (const Case& k : cases) {
        Image src(size_t(w) * h * 3, uint16_t(k.v * 65535.0f));
        std::fill(src.begin(), src.begin() + 3, uint16_t(0));
        std::fill(src.end() - 3, src.end(), uint16_t(65535));
        Image dst(src.size());
        MP_Params p = Record();
        p.p[0][0] = 0.0f;
        p.p[1][0] = k.a;
        p.p[2][0] = k.t;
        p.p[3][1] = 100.0f;
        // Called directly: by name the sliders are limited to 0..1 before the operator runs.
        ASSERT_EQ(MP_calcPixelGaussAura(w, h, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
        const double v = double(uint16_t(k.v * 65535.0f)) / 65535.0;
        const double d = std::pow(v, 3.0 * k.t + 1.0);
        const double c = 1.0 - (1.0 - v) * (1.0 - d);
        const double e = std::clamp(d + k.a * (c - d), 0.0, 1.0);
        for (size_t i = 3; i + 3 < dst.size(); ++i)
            ASSERT_NEAR(dst[i], e * 65535.0, 4.0) << "t " << k.t << " a " << k.a << " v " << k.v;
        EXPECT_EQ(dst[0], 0);
        EXPECT_EQ(dst[dst.size() - 1], 65535);
    }
}

TEST(GaussAura, ClosingStretchLeavesTheCallersRecordAlone) {
    const int w = 40, h = 30;
    Image src(size_t(w) * h * 3);
    for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t(20000 + (i / 3 % w) * 300);  // 20000..31700
    Image dst(src.size());
    MP_Params p = Record();
    p.p[0][0] = 0.0f;
    p.p[3][1] = 100.0f;
    MP_Params before = p;
    ASSERT_EQ(MP_calcPixelGaussAura(w, h, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0);
    // t = 0, a = 0: only the stretch of the luminance range to 0..1 changes the picture.
    uint16_t lo = 65535, hi = 0;
    for (uint16_t v : dst) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // (the measured luminance range is a few units wider than the samples' in 14-bit weights)
    EXPECT_LE(lo, 40);
    EXPECT_GE(hi, 65495);
}

TEST(GaussAura, CallerBuffersAndNullBlurredCopy) {
    const int w = 33, h = 21;
    Image src = Noisy(w, h, 5), a(src.size()), b(src.size()), blurred(src.size()), work(src.size());
    MP_Params p = Record();
    p.p[0][0] = 0.6f;
    p.p[1][0] = 0.8f;
    p.p[2][0] = 0.3f;
    p.p[3][1] = 100.0f;
    MP_Params q = p;
    ASSERT_EQ(MP_calcPixelGaussAuraPasses(2, w, h, src.data(), a.data(), 6, 6, &q), MP_SUCCESS);
    q = p;
    ASSERT_EQ(MP_calcPixelGaussAuraWork(2, w, h, src.data(), b.data(), 6, 6, &q, blurred.data(), work.data()),
              MP_SUCCESS);
    EXPECT_EQ(a, b);
    Image untouched = b;
    EXPECT_EQ(MP_calcPixelGaussAuraWork(2, w, h, src.data(), b.data(), 6, 6, &q, nullptr, work.data()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(b, untouched);
}

// The engine with the program's generated textures (the bokeh shapes), once per process.
void EnsureTextures() {
    static const bool done = [] {
        MP_UI_InitEngine(nullptr, 8);
        quietra_test::FillSystemTextures();
        return true;
    }();
    (void)done;
}

TEST(GaussOperators, InPlaceThreadsAndBadSliders) {
    EnsureTextures();
    const int w = 47, h = 35;
    const Image src = Noisy(w, h, 9);
    const float bad[] = {0.0f, 1.0f, 10.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    for (const char* kernel : {"MP_calcPixelGaussSmooth", "MP_calcPixelGaussAura", "MP_calcPixelRadialBlur",
                               "MP_calcPixelDirBlur", "MP_calcPixelHorBlur", "MP_calcPixelVerBlur",
                               "MP_calcPixelDirSharpen", "MP_calcPixelAddReflector", "MP_calcPixelLightTuner",
                               "MP_calcPixelSoftRelief", "MP_calcPixelBokehBlur", "MP_calcPixelBokehLight"}) {
        for (float v : bad) {
            MP_Params p = Record();
            for (int row = 0; row < 5; ++row)
                for (int k = 0; k < 4; ++k) p.p[row][k] = v;
            MP_calcKernelFootprintForRun(kernel, &p);
            Image in = src, out(src.size());
            ASSERT_EQ(RunKernel(kernel, in, out, w, h, p), MP_SUCCESS) << kernel << " " << v;
        }
        MP_Params p = Record();
        p.p[0][0] = 0.4f;
        p.p[1][0] = 0.7f;
        p.p[1][1] = 70.0f;
        p.p[2][0] = 0.4f;
        p.p[3][1] = 80.0f;
        p.p[4][0] = 0.3f;
        p.p[6][1] = 90.0f;
        MP_calcKernelFootprintForRun(kernel, &p);
        const Image separate = quietra_test::ExpectSameBytesAtThreadCounts([&] {
            Image in = src, out(src.size());
            EXPECT_EQ(RunKernel(kernel, in, out, w, h, p), MP_SUCCESS);
            return out;
        });
        Image same = src;
        ASSERT_EQ(RunKernel(kernel, same, same, w, h, p), MP_SUCCESS);
        EXPECT_EQ(same, separate) << kernel;
    }
}

TEST(RadialBlur, SampleCountAngleAndSpan) {
    struct Case {
        float length, angle, scale;
        int samples;
        double spanDegrees;  // K x phase step in degrees, signed
    };
    const Case cases[] = {
        {1.0f, 0.0f, 1.0f, 200, 72.0},     // 200 samples over 0.4 pi
        {1.0f, 0.0f, 0.25f, 50, 72.0},     // fewer samples, the same arc
        {1.0f, 1.0f, 1.0f, 200, -72.0},    // the other way round
        {0.5f, 0.5f, 1.0f, 100, 0.0},      // no turn: every sample on the pixel
        {0.0f, 0.0f, 1.0f, 0, 0.0},        // no sample
        {10.0f, -1.0f, 4.0f, 200, 72.0},   // out-of-range values held to their ranges
    };
    for (const Case& c : cases) {
        MP_Params p = Record();
        p.p[0][0] = c.length;
        p.p[1][0] = c.angle;
        p.previewscalingfactor = c.scale;
        const MP_RadialBlurSettings s = MP_ReadRadialBlur(&p);
        EXPECT_EQ(s.samples, c.samples) << c.length << " " << c.angle << " " << c.scale;
        const double span = double(s.samples) * double(s.phaseStep) / 2670136.0 * 180.0 / M_PI;
        EXPECT_NEAR(span, c.spanDegrees, 0.01) << c.length << " " << c.angle << " " << c.scale;
    }
}

// Every pixel is the mean of the samples on its arc about the picture centre; a double-precision
// reference with direct angles takes the same positions up to one pixel, so on a gradient the
// means agree within a few hundred units. Corner arcs that leave the picture average only the
// samples inside.
TEST(RadialBlur, ArcMeanAgainstReference) {
    const int w = 64, h = 40;
    Image src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = uint16_t(300 * x + 500 * y + 4000 * c);
    MP_Params p = Record();
    p.p[0][0] = 0.3f;   // 60 samples
    p.p[1][0] = 0.25f;  // a quarter turn the positive way
    p.p[2][1] = 100.0f;
    Image dst(src.size());
    ASSERT_EQ(RunKernel("MP_calcPixelRadialBlur", src, dst, w, h, p), MP_SUCCESS);
    const MP_RadialBlurSettings s = MP_ReadRadialBlur(&p);
    const double cx = w * 0.5, cy = h * 0.5, step = double(s.phaseStep) / 2670136.0;
    for (int y = 0; y < h; y += 3)
        for (int x = 0; x < w; x += 3) {
            const double dx = x - cx, dy = y - cy, r = std::sqrt(dx * dx + dy * dy);
            const double start = std::atan2(dy, dx) - M_PI / 2;
            double sum = 0;
            int n = 0;
            for (int k = 0; k < s.samples; ++k) {
                const int sx = int(std::floor(cx - r * std::sin(start + k * step) + 0.5));
                const int sy = int(std::floor(cy + r * std::cos(start + k * step) + 0.5));
                if (sx < 0 || sx >= w || sy < 0 || sy >= h) continue;
                sum += src[(size_t(sy) * w + sx) * 3];
                ++n;
            }
            const double expected = n ? sum / n : src[(size_t(y) * w + x) * 3];
            EXPECT_NEAR(dst[(size_t(y) * w + x) * 3], expected, 400.0) << x << "," << y;
        }
    // The turn is the same for every channel: green keeps its offset of 4000.
    EXPECT_NEAR(dst[3 * 100 + 1] - dst[3 * 100], 4000, 2);
}

// No turn: all samples fall on the pixel itself (positions are rounded to the nearest pixel).
TEST(RadialBlur, NoTurnKeepsThePicture) {
    const int w = 30, h = 20;
    Image src = Noisy(w, h, 4), dst(src.size());
    MP_Params p = Record();
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.5f;
    p.p[2][1] = 100.0f;
    ASSERT_EQ(RunKernel("MP_calcPixelRadialBlur", src, dst, w, h, p), MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(dst[i], src[i], 1) << i;
}

void SetLine(MP_Params& p, float x1, float y1, float x2, float y2) {
    p.p[1][0] = x1;
    p.p[1][1] = y1;
    p.p[1][2] = x2;
    p.p[1][3] = y2;
}

void SetFlatCurve(MP_Params& p, float y) {
    for (int k = 0; k < 6; ++k) {
        p.p[2][2 * k] = 0.2f * float(k);
        p.p[2][2 * k + 1] = y;
    }
}

TEST(DirectionalBlur, LineSampling) {
    struct Case {
        float lineLength;  // horizontal line in pixels on a 1000 x 1000 picture
        float scale;
        int samples;
        float add;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 1, 1.0f},              // start = end: one sample, the pixel itself
        {1000.0f, 0.001f, 1, 1.0f},         // preview scale below 0.002: no length left
        {1000.0f, 1.0f, 250, 1.0f / 250},   // quarter length 250, step 1
        {6000.0f, 1.0f, 250, 2.0f / 500},   // quarter length 1500: step 2, length held at 500
        {6000.0f, 0.5f, 125, 2.0f / 250},   // preview: 250 samples' length, still step 2
    };
    for (const Case& c : cases) {
        MP_Params p = Record();
        p.previewscalingfactor = c.scale;
        SetLine(p, 0.0f, 0.5f, c.lineLength / 1000.0f, 0.5f);
        const MP_LineSampling s = MP_ReadLineSampling(&p, 1000, 1000);
        EXPECT_EQ(s.samples, c.samples) << c.lineLength << " " << c.scale;
        EXPECT_FLOAT_EQ(s.add, c.add) << c.lineLength << " " << c.scale;
        EXPECT_FLOAT_EQ(s.halfX, c.lineLength / 8.0f);
    }
}

// Vertical stripes and a horizontal line: the segment through each pixel covers the ten
// columns x - 5 .. x + 4 (a 40-pixel line), borders repeated, or wrapped in panorama mode.
TEST(DirectionalBlur, MeanAlongTheLineWithBorderRule) {
    const int w = 40, h = 6;
    Image src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = uint16_t(1000 * x + 500 * c);
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        MP_Params p = Record();
        p.p[0][0] = 0.0f;  // no glow: the effect is the mean
        SetLine(p, 0.25f, 0.5f, 1.25f, 0.5f);
        SetFlatCurve(p, 1.0f);
        p.p[3][1] = 100.0f;
        Image dst(src.size());
        ASSERT_EQ(RunKernel("MP_calcPixelDirBlur", src, dst, w, h, p), MP_SUCCESS);
        for (int x = 0; x < w; ++x) {
            double sum = 0;
            for (int k = -5; k < 5; ++k) {
                int sx = x + k;
                if (panorama) sx = (sx + w) % w;
                else sx = std::clamp(sx, 0, w - 1);
                sum += 1000.0 * sx;
            }
            EXPECT_NEAR(dst[(size_t(2) * w + x) * 3], sum / 10, 1.0) << "x " << x << " panorama " << panorama;
        }
    }
    MP_UI_SetPanoramaMode(0);
}

// The glow of the blurs: m = a (1 - G) + min(1, (a^2 + s^2) 0.707) G, e = v m + (1 - v) s. With a
// zero-length line (DirBlur) or a zero radius (HorBlur, VerBlur) a = s.
TEST(DirectionalBlur, GlowAndCurveOnAUniformPicture) {
    struct Case {
        const char* kernel;
        float glow, curve, s;
    };
    const Case cases[] = {
        {"MP_calcPixelDirBlur", 0.5f, 1.0f, 0.5f}, {"MP_calcPixelDirBlur", 1.0f, 0.5f, 0.8f},
        {"MP_calcPixelHorBlur", 0.5f, 1.0f, 0.5f}, {"MP_calcPixelVerBlur", 1.0f, 1.0f, 0.3f},
        {"MP_calcPixelDirBlur", 1.0f, 0.0f, 0.6f},  // curve 0: the source
    };
    for (const Case& c : cases) {
        const int w = 12, h = 9;
        const uint16_t v0 = uint16_t(c.s * 65535.0f);
        Image src(size_t(w) * h * 3, v0), dst(src.size());
        MP_Params p = Record();
        p.p[0][0] = c.glow;
        SetLine(p, 0.5f, 0.5f, 0.5f, 0.5f);
        SetFlatCurve(p, c.curve);
        p.p[3][1] = 100.0f;
        ASSERT_EQ(RunKernel(c.kernel, src, dst, w, h, p), MP_SUCCESS);
        const double s = v0 / 65535.0;
        const double g = std::min(1.0, 2 * s * s * 0.707);
        const double m = s * (1 - c.glow) + g * c.glow;
        const double e = c.curve * m + (1 - c.curve) * s;
        for (size_t i = 0; i < dst.size(); ++i)
            ASSERT_NEAR(dst[i], e * 65535.0, 1.5) << c.kernel << " glow " << c.glow << " s " << c.s;
    }
}

TEST(DirectionalBlur, HorizontalBoxOfTheLinesExtent) {
    const int w = 30, h = 5;
    Image src = Noisy(w, h, 8), dst(src.size());
    MP_Params p = Record();
    SetLine(p, 0.1f, 0.2f, 0.1f + 24.0f / w, 0.9f);  // 24 px wide: radius 3
    SetFlatCurve(p, 1.0f);
    p.p[3][1] = 100.0f;
    EXPECT_EQ(MP_DirectionalBoxRadius(&p, true, w, h), 3);
    ASSERT_EQ(RunKernel("MP_calcPixelHorBlur", src, dst, w, h, p), MP_SUCCESS);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int64_t sum = 0;
            for (int k = -3; k <= 3; ++k) sum += src[(size_t(y) * w + std::clamp(x + k, 0, w - 1)) * 3];
            // The box pass divides in 16-bit fixed point: ((65536 / 7) x (sum >> 8)) >> 8.
            const int64_t box = ((65536 / 7) * (sum >> 8)) >> 8;
            EXPECT_NEAR(dst[(size_t(y) * w + x) * 3], double(box), 1.0) << x << "," << y;
        }
}

// DirSharpen pushes each sample away from its line mean by |a - s|^0.65, weighted by S and the
// curve; S = 0 gives the source back.
TEST(DirectionalSharpen, PushAwayFromTheLineMean) {
    const int w = 40, h = 4;
    Image src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = uint16_t(((x / 3) % 2 ? 40000 : 20000) + 1000 * c);
    for (float S : {0.0f, 0.4f, 1.0f}) {
        MP_Params p = Record();
        p.p[0][0] = S;
        SetLine(p, 0.25f, 0.5f, 1.25f, 0.5f);
        SetFlatCurve(p, 0.75f);
        p.p[3][1] = 100.0f;
        Image dst(src.size());
        ASSERT_EQ(RunKernel("MP_calcPixelDirSharpen", src, dst, w, h, p), MP_SUCCESS);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                for (int k = -5; k < 5; ++k) sum += src[(size_t(1) * w + std::clamp(x + k, 0, w - 1)) * 3 + c];
                const double a = sum / 10 / 65535.0, s = src[(size_t(1) * w + x) * 3 + c] / 65535.0;
                const double q = std::pow(std::fabs(a - s), 0.65);
                const double hh = s <= a ? s - q : s + q;
                const double e = std::clamp(0.75 * (S * hh + (1 - S) * s) + 0.25 * s, 0.0, 1.0);
                EXPECT_NEAR(dst[(size_t(1) * w + x) * 3 + c], e * 65535.0, S == 0.0f ? 1.0 : 4.0)
                    << "S " << S << " x " << x << " c " << c;
            }
    }
}

// A flat picture has no slope: the reflector adds q = |l| x 1 x (1 + 4.001 / 2) x 0.95 Y0 of
// its colour (light straight above), the tuner multiplies by (1 + E/2) alpha^E with
// alpha = lightz / |l|.
TEST(ReliefLighting, FlatPictureTakesTheConstantShade) {
    const int w = 16, h = 12;
    const uint16_t v0 = 30000;
    Image src(size_t(w) * h * 3, v0), dst(src.size());
    const double s = v0 / 65535.0;
    {
        MP_Params p = Record();
        p.p[0][0] = p.p[0][1] = 0.5f;
        p.p[1][2] = 1.0f;  // red reflector
        p.p[2][1] = 100.0f;
        MP_calcKernelFootprintForRun("MP_calcPixelAddReflector", &p);
        ASSERT_EQ(RunKernel("MP_calcPixelAddReflector", src, dst, w, h, p), MP_SUCCESS);
        const double Y0 = double((int64_t(0.299f * 16384) + int64_t(0.587f * 16384) + int64_t(0.114f * 16384)) * v0 >> 14) / 65535.0;
        const double q = 0.15 * (1 + 4.001 / 2) * 0.95 * Y0;
        for (size_t i = 0; i < dst.size(); i += 3) {
            ASSERT_NEAR(dst[i], (s + q / 1.001) * 65535.0, 2.0);
            ASSERT_NEAR(dst[i + 1], v0, 1.0);
        }
        p.p[1][2] = 0.0f;  // black reflector: nothing changes
        ASSERT_EQ(RunKernel("MP_calcPixelAddReflector", src, dst, w, h, p), MP_SUCCESS);
        for (size_t i = 0; i < dst.size(); ++i) ASSERT_NEAR(dst[i], v0, 1.0);
    }
    for (float lightX : {0.5f, 1.0f, 0.0f}) {
        MP_Params p = Record();
        p.p[0][0] = 0.1f;
        p.p[1][0] = 0.5f;  // E = 1.001
        p.p[2][0] = lightX;
        p.p[2][1] = 0.5f;
        p.p[3][1] = 100.0f;
        MP_calcKernelFootprintForRun("MP_calcPixelLightTuner", &p);
        ASSERT_EQ(RunKernel("MP_calcPixelLightTuner", src, dst, w, h, p), MP_SUCCESS);
        const double lx = (lightX - 0.5) * 0.5, alpha = 0.1 / std::sqrt(lx * lx + 0.01);
        const double f = (1 + 1.001 / 2) * std::pow(alpha, 1.001);
        for (size_t i = 0; i < dst.size(); ++i)
            ASSERT_NEAR(dst[i], std::min(65535.0, v0 * f), 4.0) << "light " << lightX;
    }
}

// The tuner's gradient against a double-precision reference of the shading core: Gaussian
// signed weights over the footprint, rows clipped, columns clipped or wrapped (panorama).
TEST(ReliefLighting, TunerGradientAgainstReference) {
    const int w = 13, h = 9;
    const Image src = Noisy(w, h, 12);
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        MP_Params p = Record();
        p.p[0][0] = 0.061f;  // K = trunc(3.05) = 3
        p.p[1][0] = 0.7f;
        p.p[2][0] = 0.8f;
        p.p[2][1] = 0.3f;
        p.p[3][1] = 100.0f;
        MP_calcKernelFootprintForRun("MP_calcPixelLightTuner", &p);
        Image in = src, dst(src.size());
        ASSERT_EQ(RunKernel("MP_calcPixelLightTuner", in, dst, w, h, p), MP_SUCCESS);
        const int K = 3;
        const double E = 0.7 * 2 + 0.001, lx = 0.3 * 0.5, ly = -0.2 * 0.5, lz = 0.1;
        const double ll = std::sqrt(lx * lx + ly * ly + lz * lz);
        auto Y = [&](int x, int y) {
            const uint16_t* q = &src[(size_t(y) * w + x) * 3];
            return double((int64_t(0.299f * 16384) * q[0] + int64_t(0.587f * 16384) * q[1] +
                           int64_t(0.114f * 16384) * q[2]) >> 14) / 65535.0;
        };
        auto wt = [&](int i) { return (i > 0) - (i < 0) ? ((i > 0) - (i < 0)) * std::exp(-double(i * i) / (K * K)) / (M_PI * K * K) : 0.0; };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double sx = 0, ax = 0, sy = 0, ay = 0;
                for (int dy = std::max(-K, -y); dy <= std::min(K, h - 1 - y); ++dy) {
                    const int hw = p.lx[dy + MP_MAX_KERNEL_HEIGHT];
                    double sd = 0;
                    int n = 0;
                    for (int dx = -hw; dx <= hw; ++dx) {
                        int c = x + dx;
                        if (!panorama && (c < 0 || c >= w)) continue;
                        c = (c % w + w) % w;
                        const double d = Y(x, y) - Y(c, y + dy);
                        sx += wt(dx) * d;
                        ax += std::fabs(wt(dx));
                        sd += d;
                        ++n;
                    }
                    sy += wt(dy) * sd;
                    ay += n * std::fabs(wt(dy));
                }
                const double gx = ax > 0 ? sx / ax : sx, gy = ay > 0 ? sy / ay : sy;
                const double alpha = (gx * lx + gy * ly + lz) / (std::sqrt(gx * gx + gy * gy + 1) * ll);
                const double f = (1 + E / 2) * std::pow(std::fabs(alpha), E);
                for (int c = 0; c < 3; ++c) {
                    const double v = src[(size_t(y) * w + x) * 3 + c];
                    EXPECT_NEAR(dst[(size_t(y) * w + x) * 3 + c], std::min(65535.0, v * f), 3.0 + v * f * 2e-4)
                        << x << "," << y << " panorama " << panorama;
                }
            }
    }
    MP_UI_SetPanoramaMode(0);
}

// Soft relief: without tint strength it is the relief shading alone; a black tint keeps the
// shaded colour (u is the direction of z, so z' = (1 - m) h + m z); black stays black.
TEST(ReliefLighting, SoftReliefTint) {
    const int w = 24, h = 16;
    const Image src = Noisy(w, h, 21);
    auto run = [&](float m, float tr, float tg, float tb) {
        MP_Params p = Record();
        p.p[0][0] = 0.1f;
        p.p[1][0] = 0.4f;
        p.p[2][0] = 0.3f;
        p.p[3][0] = m;
        p.p[4][0] = 0.7f;
        p.p[4][1] = 0.4f;
        p.p[5][2] = tr;
        p.p[5][3] = tg;
        p.p[5][4] = tb;
        p.p[6][1] = 100.0f;
        MP_calcKernelFootprintForRun("MP_calcPixelSoftRelief", &p);
        Image in = src, out(src.size());
        EXPECT_EQ(RunKernel("MP_calcPixelSoftRelief", in, out, w, h, p), MP_SUCCESS);
        return out;
    };
    const Image shaded = run(0.0f, 0.9f, 0.2f, 0.1f);
    const Image blackTint = run(1.0f, 0.0f, 0.0f, 0.0f);
    for (size_t i = 0; i < shaded.size(); ++i) ASSERT_NEAR(blackTint[i], shaded[i], 30.0 + shaded[i] * 0.01) << i;
    // A strong warm tint moves the colour towards red at about the same luminance.
    const Image warm = run(1.0f, 1.0f, 0.3f, 0.0f);
    double redShift = 0;
    for (size_t i = 0; i < warm.size(); i += 3) redShift += (double(warm[i]) - warm[i + 2]) - (double(shaded[i]) - shaded[i + 2]);
    EXPECT_GT(redShift / (warm.size() / 3), 3000.0);

    Image black(size_t(w) * h * 3, 0), out(black.size());
    MP_Params p = Record();
    p.p[3][0] = 1.0f;
    p.p[6][1] = 100.0f;
    MP_calcKernelFootprintForRun("MP_calcPixelSoftRelief", &p);
    ASSERT_EQ(RunKernel("MP_calcPixelSoftRelief", black, out, w, h, p), MP_SUCCESS);
    for (uint16_t v : out) ASSERT_EQ(v, 0);
}

TEST(Bokeh, MaskIsTheTextureTurnedHalfRoundWithRowExtents) {
    const int tw = 8, th = 8;
    std::vector<uint16_t> tex(size_t(tw) * th * 3, 0);
    // An L of bright texels: row 1 columns 2..5, column 2 rows 1..6.
    auto set = [&](int x, int y, uint16_t v) { tex[(size_t(y) * tw + x) * 3 + 1] = v; };
    for (int x = 2; x <= 5; ++x) set(x, 1, 0xFF00);
    for (int y = 1; y <= 6; ++y) set(2, y, 0xC000);
    set(7, 7, 0x0800);  // high byte 8: not above the threshold
    std::vector<uint8_t> mask(size_t(tw) * (th + 2));
    MP_BuildBokehMask(tex.data(), mask.data(), tw, th);
    // Turned by 180 degrees: texel (x, y) lands at (7 - x, 7 - y).
    EXPECT_EQ(mask[size_t(7 - 1) * tw + (7 - 4)], 0xFF);
    EXPECT_EQ(mask[size_t(7 - 5) * tw + (7 - 2)], 0xC0);
    EXPECT_EQ(mask[0], 8);
    const uint8_t* first = mask.data() + tw * th;
    const uint8_t* last = first + th;
    EXPECT_EQ(first[6], 2);  // texture row 1: columns 5..2 turned to 2..5
    EXPECT_EQ(last[6], 5);
    EXPECT_EQ(first[3], 5);  // texture row 4: column 2 alone, turned to 5
    EXPECT_EQ(last[3], 5);
    EXPECT_EQ(first[0], tw);  // texture row 7: only the value 8
    EXPECT_EQ(last[0], 0);
    EXPECT_EQ(first[7], tw);  // texture row 0: empty
}

MP_Params BokehRecord(float size, float emphasis, float saturation) {
    MP_Params p = Record();
    p.p[0][0] = 0.3f;
    p.p[1][0] = size;
    p.p[2][0] = 0.2f;
    p.p[3][0] = emphasis;
    p.p[4][0] = saturation;
    p.p[5][0] = 0.0f;
    p.p[6][1] = 100.0f;
    return p;
}

TEST(Bokeh, SizeZeroIsTheShrunkAndEnlargedCopyAndSaturationActs) {
    EnsureTextures();
    const int w = 90, h = 60;
    Image src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* d = &src[(size_t(y) * w + x) * 3];
            d[0] = uint16_t(10000 + 500 * x);
            d[1] = uint16_t(20000 + 300 * y);
            d[2] = uint16_t(30000);
        }
    Image dst(src.size());
    // Called directly: by name a blur size of 0 counts as a neutral setting and is skipped.
    MP_Params p = BokehRecord(0.0f, 0.5f, 0.5f);
    ASSERT_EQ(MP_calcPixelBokehBlur(w, h, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
    // A smooth gradient survives shrinking to 30 % and enlarging within a few pixels' steps.
    for (int y = 5; y < h - 5; ++y)
        for (int x = 5; x < w - 5; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(dst[(size_t(y) * w + x) * 3 + c], src[(size_t(y) * w + x) * 3 + c], 1700.0) << x << "," << y;
    EXPECT_NE(dst, src);
    // Saturation 0: the blurred picture is grey.
    p = BokehRecord(0.0f, 0.5f, 0.0f);
    ASSERT_EQ(MP_calcPixelBokehBlur(w, h, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
    for (size_t i = 0; i < dst.size(); i += 3) {
        ASSERT_NEAR(dst[i], dst[i + 1], 2.0);
        ASSERT_NEAR(dst[i], dst[i + 2], 2.0);
    }
}

// Emphasis 0: every weight is 1, so a uniform picture stays uniform under any aperture; bright
// spots on a dark ground spread into discs whose total light is kept about.
TEST(Bokeh, PlainMeanOverTheAperture) {
    EnsureTextures();
    const int w = 120, h = 80;
    Image flat(size_t(w) * h * 3, 25000), dst(flat.size());
    ASSERT_EQ(RunKernel("MP_calcPixelBokehBlur", flat, dst, w, h, BokehRecord(0.5f, 0.0f, 0.5f)), MP_SUCCESS);
    for (uint16_t v : dst) ASSERT_NEAR(v, 25000, 3.0);

    Image spots(size_t(w) * h * 3, 2000);
    for (int y = 30; y < 34; ++y)
        for (int x = 50; x < 54; ++x)
            for (int c = 0; c < 3; ++c) spots[(size_t(y) * w + x) * 3 + c] = 65535;
    ASSERT_EQ(RunKernel("MP_calcPixelBokehBlur", spots, dst, w, h, BokehRecord(0.5f, 0.5f, 0.5f)), MP_SUCCESS);
    int lit = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (dst[(size_t(y) * w + x) * 3] > 6000) ++lit;
    EXPECT_GT(lit, 16 * 4);  // the 4 x 4 spot became a disc several times larger
}

TEST(Bokeh, UnusableSlotFailsWithoutWriting) {
    EnsureTextures();
    const int w = 20, h = 20;
    Image src = Noisy(w, h, 2), dst(src.size(), 7);
    MP_Params p = BokehRecord(0.4f, 0.5f, 0.5f);
    p.p[0][0] = 0.0f;  // slot 68
    MP_UI_FreeTexture(68);
    EXPECT_EQ(RunKernel("MP_calcPixelBokehBlur", src, dst, w, h, p), MP_OUTOFMEMORY);
    EXPECT_EQ(dst, Image(src.size(), 7));
    // A texture wider than the mask's byte extents can hold.
    MP_UI_AllocTexture(68, 300, 64, 6, 0);
    EXPECT_EQ(RunKernel("MP_calcPixelBokehBlur", src, dst, w, h, p), MP_OUTOFMEMORY);
    EXPECT_EQ(dst, Image(src.size(), 7));
    MP_FillSystemTexture(68);
    EXPECT_EQ(RunKernel("MP_calcPixelBokehBlur", src, dst, w, h, p), MP_SUCCESS);
}

// Light amount 0: the tables are the identity and the source comes back; with light the bright
// parts spread and a dark pixel next to them gets k x the blurred light.
TEST(Bokeh, LightAmount) {
    EnsureTextures();
    const int w = 60, h = 40;
    Image src = Noisy(w, h, 6), dst(src.size());
    MP_Params p = BokehRecord(0.5f, 0.0f, 0.5f);
    ASSERT_EQ(RunKernel("MP_calcPixelBokehLight", src, dst, w, h, p), MP_SUCCESS);
    for (size_t i = 0; i < dst.size(); ++i) ASSERT_NEAR(dst[i], src[i], 1.0) << i;

    Image dark(size_t(w) * h * 3, 0);
    for (int y = 18; y < 22; ++y)
        for (int x = 28; x < 32; ++x)
            for (int c = 0; c < 3; ++c) dark[(size_t(y) * w + x) * 3 + c] = 65535;
    p.p[3][0] = 1.0f;
    ASSERT_EQ(RunKernel("MP_calcPixelBokehLight", dark, dst, w, h, p), MP_SUCCESS);
    int lit = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (dark[(size_t(y) * w + x) * 3] == 0 && dst[(size_t(y) * w + x) * 3] > 1000) ++lit;
    EXPECT_GT(lit, 20);
}

}  // namespace
