// The local smoothing denoise operators: worked values, reference comparisons, bad settings,
// in place, plain against blending worker, thread counts and the fast column path.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/MP_Params.h"
#include "engine/blocks/Sample.h"
#include "engine/blocks/Tables.h"
#include "engine/denoising/SmoothDenoise.h"
#include "common/KernelRun.h"
#include "common/ThreadCompare.h"

namespace {

using Image = std::vector<uint16_t>;

using ThreadCountScope = quietra_test::ThreadCountScope;

struct PanoramaScope {
    int saved = MP_UI_GetPanoramaMode();
    explicit PanoramaScope(int on) { MP_UI_SetPanoramaMode(on); }
    ~PanoramaScope() { MP_UI_SetPanoramaMode(saved); }
};

struct CheckedOnlyScope {
    explicit CheckedOnlyScope(int on) { sdn::g_checkedOnly = on; }
    ~CheckedOnlyScope() { sdn::g_checkedOnly = 0; }
};

// One row per kernel: where its spline and layer rows are, and its strength slider.
struct Kernel {
    const char* name;
    int splineRow;     // -1: none
    int layerRow;      // -1: none
    int strengthRow;   // slider that scales the effect
    float strength;    // a value that changes the picture clearly
    bool twoImages;    // detail recovery: source is the reference, destination the current result
};

const Kernel kKernels[] = {
    {"MP_calcPixelDeNoiseAverage", 1, 2, 0, 0.8f, false},
    {"MP_calcPixelSubDeNoiseAverage", -1, -1, 0, 0.8f, false},
    {"MP_calcPixelDeNoiseMedian", 1, 2, 0, 1.0f, false},
    {"MP_calcPixelDeNoiseGapfill", 3, 4, 0, 0.3f, false},
    {"MP_calcPixelDeNoiseVariance", 2, 3, 1, 0.7f, false},
    {"MP_calcPixelDeNoiseIterative", 3, 4, 2, 0.7f, false},
    {"MP_calcPixelDeNoiseMinMax", 1, 2, 0, 0.8f, false},
    {"MP_calcPixelDeNoiseBanding", 2, 3, 1, 0.7f, false},
    {"MP_calcPixelDeNoiseColor", 2, 3, 1, 1.0f, false},
    {"MP_calcPixelDeNoiseFlatten", 2, 3, 1, 0.7f, false},
    {"MP_calcPixelDeNoiseRecover", 2, 3, 1, 1.0f, true},
    {"MP_calcPixelColorSmooth", -1, 3, 1, 0.7f, false},
    {"MP_calcPixelSkySmooth", -1, 3, 1, 0.7f, false},
};

using quietra_test::FlatSpline;

// The record as the runner fills it: full size, default multipliers, footprint for the kernel.
MP_Params Params(const Kernel& k, float radius = 0.05f) {
    MP_Params p = quietra_test::KernelRecord(quietra_test::kRec601, 11.375f, 4.0f);
    p.gpu_loopstep_mulitplier = 11.375f;
    if (k.splineRow >= 0) FlatSpline(p, k.splineRow, 1.0f);
    if (k.layerRow >= 0) p.p[k.layerRow][1] = 100.0f;
    if (std::string(k.name) != "MP_calcPixelSubDeNoiseAverage" && k.strengthRow != 0) p.p[0][0] = radius;
    p.p[k.strengthRow][0] = k.strength;
    if (std::string(k.name) == "MP_calcPixelSubDeNoiseAverage") p.p[1][0] = 0.6f;
    if (std::string(k.name) == "MP_calcPixelDeNoiseGapfill") p.p[1][0] = 0.2f;  // 2 passes
    if (std::string(k.name) == "MP_calcPixelDeNoiseIterative") p.p[1][0] = 0.2f;
    if (std::string(k.name) == "MP_calcPixelColorSmooth" || std::string(k.name) == "MP_calcPixelSkySmooth") {
        p.p[2][2] = 0.6f, p.p[2][3] = 0.5f, p.p[2][4] = 0.45f;
    }
    MP_calcKernelFootprintForRun(k.name, &p);
    return p;
}

Image Noisy(int w, int h, unsigned seed, double sigma = 2500.0) {
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0.0, sigma);
    Image img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const double base = 14000.0 + 26000.0 * (x > w / 2) + 200.0 * y + 4000.0 * c;
                img[(size_t(y) * w + x) * 3 + c] = MP_ClampSample(base + noise(rng));
            }
    return img;
}

using quietra_test::Uniform;

// Runs by name; detail recovery gets `ref` (default: a brightened copy) as its source.
int32_t RunTo(const Kernel& k, const Image& src, Image& dst, int w, int h, MP_Params p, const Image* ref = nullptr) {
    if (k.twoImages) {
        Image reference = ref ? *ref : src;
        if (!ref)
            for (auto& v : reference) v = MP_ClampSample(v * 1.2 + 500.0);
        dst = src;
        return MP_calcPixelByName(k.name, w, h, reference.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
    }
    dst.assign(src.size(), 0xABCD);
    return MP_calcPixelByName(k.name, w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p, -1, 0.0f,
                              1.0f);
}

Image RunOp(const Kernel& k, const Image& src, int w, int h, const MP_Params& p) {
    Image out;
    EXPECT_EQ(RunTo(k, src, out, w, h, p), MP_SUCCESS) << k.name;
    return out;
}

using quietra_test::MaxDiff;

class Smoothing : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_BuildMathTables(); }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Wiring and safety.

TEST_F(Smoothing, EveryKernelRunsByNameAndChangesANoisyPicture) {
    const int w = 40, h = 30;
    const Image src = Noisy(w, h, 1);
    for (const Kernel& k : kKernels) {
        const Image out = RunOp(k, src, w, h, Params(k));
        EXPECT_NE(out, src) << k.name;
    }
}

// Slider values 0, 1, 10, -1 and NaN in every value of every row: no fault (the sanitizer build
// checks indexes, float-to-int conversions and divisions), a success code, and a finished picture.
TEST_F(Smoothing, BadSliderValuesInEveryRowAreSafe) {
    const int w = 23, h = 17;
    const Image src = Noisy(w, h, 2);
    for (int pano = 0; pano < 2; ++pano) {
        PanoramaScope ps(pano);
        for (const Kernel& k : kKernels) {
            for (float v : {0.0f, 1.0f, 10.0f, -1.0f, NAN}) {
                // Panorama mode only where the footprint is widest or meaningless.
                if (pano && (v == 0.0f || v == 1.0f)) continue;
                MP_Params p = Params(k);
                for (auto& row : p.p)
                    for (float& x : row) x = v;
                // The footprint the runner would fill for these settings.
                MP_calcKernelFootprintForRun(k.name, &p);
                Image out;
                EXPECT_EQ(RunTo(k, src, out, w, h, p), MP_SUCCESS) << k.name << " " << v << " pano " << pano;
                EXPECT_EQ(out.size(), src.size());
            }
        }
    }
}

TEST_F(Smoothing, ForgedFootprintTableStaysInBounds) {
    // A record whose half widths and radius lie far outside the tables: every half width is
    // limited to 500, and a picture narrower than the footprint wraps arithmetically.
    const int w = 9, h = 7;
    const Image src = Noisy(w, h, 3);
    for (int pano = 0; pano < 2; ++pano) {
        PanoramaScope ps(pano);
        for (const Kernel& k : kKernels) {
            MP_Params p = Params(k);
            for (auto& v : p.lx) v = 32767;
            p.lx_max = -5;
            p.previewscalingfactor = 1e30f;
            Image out;
            EXPECT_EQ(RunTo(k, src, out, w, h, p), MP_SUCCESS) << k.name;
        }
    }
}

TEST_F(Smoothing, NullArgumentsAndEmptyPictures) {
    Image img = Noisy(4, 4, 4);
    for (const Kernel& k : kKernels) {
        MP_Params p = Params(k);
        EXPECT_EQ(MP_calcPixelByName(k.name, 4, 4, nullptr, img.data(), 6, 6, &p, -1, 0, 1), MP_ZEROPOINTER);
        Image before = img;
        EXPECT_EQ(MP_calcPixelByName(k.name, 0, 4, img.data(), img.data(), 6, 6, &p, -1, 0, 1), MP_SUCCESS);
        EXPECT_EQ(MP_calcPixelByName(k.name, 4, -3, img.data(), img.data(), 6, 6, &p, -1, 0, 1), MP_SUCCESS);
        EXPECT_EQ(img, before) << k.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Identity.

// Settings under which no pixel changes: every sample passes through exactly (no float round
// trip, so chained runs do not darken).
TEST_F(Smoothing, NeutralSettingsKeepEverySampleExactly) {
    const int w = 21, h = 13;
    const Image src = Noisy(w, h, 5);
    struct Case {
        const char* kernel;
        int row, col;
        float value;
    };
    const Case cases[] = {
        {"MP_calcPixelDeNoiseAverage", 0, 0, 0.0f},    {"MP_calcPixelSubDeNoiseAverage", 0, 0, 0.0f},
        {"MP_calcPixelSubDeNoiseAverage", 1, 0, 0.0f}, {"MP_calcPixelDeNoiseMedian", 0, 0, 0.0f},
        {"MP_calcPixelDeNoiseGapfill", 0, 0, 0.0f},    {"MP_calcPixelDeNoiseMinMax", 0, 0, 0.0f},
        {"MP_calcPixelDeNoiseColor", 1, 0, 0.0f},      {"MP_calcPixelDeNoiseRecover", 1, 0, 0.0f},
    };
    for (const Case& c : cases) {
        const Kernel& k = *std::find_if(std::begin(kKernels), std::end(kKernels),
                                        [&](const Kernel& x) { return std::string(x.name) == c.kernel; });
        MP_Params p = Params(k);
        p.p[c.row][c.col] = c.value;
        Image out;
        ASSERT_EQ(RunTo(k, src, out, w, h, p), MP_SUCCESS);
        EXPECT_EQ(out, src) << c.kernel << " row " << c.row;
    }
    // Opacity 0 (in any layer mode) and a curve that is 0 everywhere.
    for (const Kernel& k : kKernels) {
        if (k.layerRow < 0) continue;
        for (float mode : {0.0f, 3.0f}) {
            MP_Params p = Params(k);
            p.p[k.layerRow][0] = mode;
            p.p[k.layerRow][1] = 0.0f;
            Image out;
            ASSERT_EQ(RunTo(k, src, out, w, h, p), MP_SUCCESS);
            EXPECT_EQ(out, src) << k.name << " opacity 0, mode " << mode;
        }
    }
    for (const char* name : {"MP_calcPixelDeNoiseMedian", "MP_calcPixelDeNoiseGapfill", "MP_calcPixelDeNoiseMinMax",
                             "MP_calcPixelDeNoiseVariance", "MP_calcPixelDeNoiseBanding", "MP_calcPixelDeNoiseColor",
                             "MP_calcPixelDeNoiseFlatten"}) {
        const Kernel& k = *std::find_if(std::begin(kKernels), std::end(kKernels),
                                        [&](const Kernel& x) { return std::string(x.name) == name; });
        MP_Params p = Params(k);
        FlatSpline(p, k.splineRow, 0.0f);
        EXPECT_EQ(RunOp(k, src, w, h, p), src) << name << " curve 0";
    }
}

TEST_F(Smoothing, DetailRecoveryOnOneBufferChangesNothing) {
    const Kernel& k = kKernels[10];
    const int w = 12, h = 9;
    Image img = Noisy(w, h, 6);
    const Image before = img;
    MP_Params p = Params(k);
    EXPECT_EQ(MP_calcPixelByName(k.name, w, h, img.data(), img.data(), 6, 6, &p, -1, 0, 1), MP_SUCCESS);
    EXPECT_EQ(img, before);
    // Reference equal to the current result: rho = 1, every channel stays (up to the conversion).
    Image out;
    ASSERT_EQ(RunTo(k, before, out, w, h, p, &before), MP_SUCCESS);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_LE(std::abs(int(out[i]) - int(before[i])), 1) << i;
}

// A uniform picture: every operator keeps it, up to the float conversion (one unit lower) and,
// where the operator's formula mixes them, the fixed-point luminance plane against the float luminance.
TEST_F(Smoothing, UniformPictureIsKept) {
    const int w = 19, h = 14;
    const Image src = Uniform(w, h, 30000, 24000, 18000);
    struct Tol { const char* name; int below; double share; };
    // Colour noise scales the mean colour by plane luminance / float luminance (a few units).
    // The iterative denoise converts twice (variance pre-pass and final blend); flatten scales
    // by mu / (lambda + 0.001), which lowers a flat area by about 0.001 / lambda.
    const Tol tol[] = {{"MP_calcPixelDeNoiseColor", 6, 0.0}, {"MP_calcPixelDeNoiseFlatten", 1, 0.003},
                       {"MP_calcPixelDeNoiseIterative", 2, 0.0}};
    for (int pano = 0; pano < 2; ++pano) {
        PanoramaScope ps(pano);
        for (const Kernel& k : kKernels) {
            int below = 1;
            double share = 0.0;
            for (const Tol& t : tol)
                if (std::string(t.name) == k.name) below = t.below, share = t.share;
            Image ref = src;
            Image out;
            ASSERT_EQ(RunTo(k, src, out, w, h, Params(k, 0.3f), &ref), MP_SUCCESS);
            for (size_t i = 0; i < out.size(); ++i) {
                ASSERT_LE(out[i], src[i]) << k.name << " at " << i;
                ASSERT_GE(int(out[i]), int(src[i]) - below - int(share * src[i])) << k.name << " at " << i;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Median.

TEST(SmoothingMedian, NetworkEqualsSortedMedian) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> any(0, 65535), few(0, 3);
    for (int n = 0; n < 20000; ++n) {
        std::array<uint16_t, 9> v;
        // Many ties too: values from a small set in half the tuples.
        for (auto& x : v) x = uint16_t(n % 2 ? any(rng) : few(rng) * 1000);
        std::array<uint16_t, 9> s = v;
        std::sort(s.begin(), s.end());
        ASSERT_EQ(sdn::Median9<uint16_t>(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]), s[4]) << n;
    }
}

TEST_F(Smoothing, MedianWorkedValues) {
    const Kernel& k = kKernels[2];
    MP_Params p = Params(k);  // t = 1, curve 1
    // A bright speck on a flat background takes the background value.
    {
        Image img = Uniform(7, 7, 10000, 20000, 30000);
        uint16_t* c = &img[(3 * 7 + 3) * 3];
        c[0] = 65535, c[1] = 0, c[2] = 65535;
        const Image out = RunOp(k, img, 7, 7, p);
        EXPECT_EQ(out, Uniform(7, 7, 10000, 20000, 30000));
    }
    // One row of three distinct values: the clamped block repeats each three times, the middle
    // pixel's median is the middle value; a 1 x 1 picture keeps its pixel.
    {
        Image row = {100, 7, 9, 300, 5, 9, 200, 6, 9};
        const Image out = RunOp(k, row, 3, 1, p);
        EXPECT_EQ(out[3], 200);
        EXPECT_EQ(out[4], 6);
        const Image one = {1234, 5678, 9};
        EXPECT_EQ(RunOp(k, one, 1, 1, p), one);
    }
    // Panorama: the left border's block takes column width - 1.
    {
        const int w = 5, h = 3;
        Image img = Uniform(w, h, 1000, 1000, 1000);
        for (int y = 0; y < h; ++y) img[(y * w + w - 1) * 3] = 9000;  // last column red 9000
        img[(1 * w + 1) * 3] = 9000;                                    // and (1, 1)
        img[0] = 9000;                                                  // and (0, 0)
        const Image plain = RunOp(k, img, w, h, p);
        EXPECT_EQ(plain[(1 * w + 0) * 3], 1000);  // clamped: (0, 0) twice and (1, 1): three of nine
        PanoramaScope ps(1);
        const Image pano = RunOp(k, img, w, h, p);
        // Wrapped: column 4 (three 9000s), (0, 0) and (1, 1) give five 9000s of nine.
        EXPECT_EQ(pano[(1 * w + 0) * 3], 9000);
        EXPECT_EQ(pano[(0 * w + 2) * 3], 1000);
    }
}

// ---------------------------------------------------------------------------------------------
// Sub-average against an independent reference (integer steps exact, the rest in double).

namespace {
uint16_t SubAverageRef(const Image& img, int w, int h, int x, int y, int ch, double wgt, double u, bool pano) {
    const int kr = int(0.299f * 16383.0f), kg = int(0.587f * 16383.0f), kb = int(0.114f * 16383.0f);
    auto px = [&](int xx, int yy) { return &img[(size_t(yy) * w + xx) * 3]; };
    std::vector<std::pair<int, int>> cells;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int xx = x + dx, yy = y + dy;
            if (pano) {
                if (yy < 0 || yy >= h) continue;
                xx = (xx + w) % w;
            } else {
                if (xx < 0 || xx >= w) continue;
                yy = std::clamp(yy, 0, h - 1);
            }
            cells.emplace_back(xx, yy);
        }
    const long f = long(cells.size());
    long S[3] = {0, 0, 0};
    for (auto [xx, yy] : cells)
        for (int c = 0; c < 3; ++c) S[c] += px(xx, yy)[c];
    const uint16_t* c0 = px(x, y);
    const long lc = (long(kr) * c0[0] + long(kg) * c0[1] + long(kb) * c0[2]) >> 14;
    const long lm = ((long(kr) * S[0] + long(kg) * S[1] + long(kb) * S[2]) / f) >> 14;
    const long P = long(float(u) * 16384.0f);
    const long mix = (((16384 - P) * lc + P * lm) >> 14) / f;
    const double e = double(std::labs(lc - mix)) / f / 65535.0;
    const double q = wgt * (u / f * (1 - e));
    const double r = std::clamp((1 - wgt) + wgt * (e + (1 - u) * (1 - e)), 0.0, 1.0);
    return MP_ClampSample(double(S[ch]) * q + double(c0[ch]) * r);
}
}  // namespace

TEST_F(Smoothing, SubAverageMatchesReferenceAndNeverWraps) {
    const Kernel& k = kKernels[1];
    const int w = 11, h = 8;
    Image img = Noisy(w, h, 8, 9000.0);
    // White and black next to each other: with u above 1 the centre weight is clamped.
    img[0] = img[1] = img[2] = 65535;
    img[3] = img[4] = img[5] = 0;
    for (int pano = 0; pano < 2; ++pano) {
        PanoramaScope ps(pano);
        for (float u : {0.3f, 1.0f, 1.43f}) {
            MP_Params p = Params(k);
            p.p[0][0] = 1.0f;
            p.p[1][0] = u;
            const Image out = RunOp(k, img, w, h, p);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const int ref = SubAverageRef(img, w, h, x, y, c, 1.0, u, pano);
                        ASSERT_LE(std::abs(int(out[(size_t(y) * w + x) * 3 + c]) - ref), 1)
                            << "u " << u << " pano " << pano << " at " << x << "," << y;
                    }
            EXPECT_GT(out[0], 20000) << "white does not wrap to black, u " << u;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Settings rules.

TEST(SmoothingSettings, PassCountsAndRadii) {
    struct Count { float v; int gap, iter; };
    for (Count c : {Count{0.0f, 1, 1}, {0.3f, 3, 3}, {1.0f, 10, 10}, {-1.0f, 1, 1}, {10.0f, 10, 10}, {NAN, 1, 1}}) {
        EXPECT_EQ(MP_GapfillPassCount(c.v), c.gap) << c.v;
        EXPECT_EQ(MP_IterativePassCount(c.v), c.iter) << c.v;
    }
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 0.5f;
    struct Reach { float slider; int colorR, colorStep, recoverR, recoverStep, varianceR; };
    const Reach cases[] = {
        {0.0f, 1, 1, 1, 1, 1},      // r0 = 0
        {0.3f, 1, 1, 4, 4, 7},      // colour r0 = 2; recovery r0 = 7 -> 4
        {0.73f, 4, 4, 16, 4, 18},   // colour r0 = 6 -> 4 (rows -4, 0, 4)
        {1.0f, 8, 4, 24, 4, 25},    // colour r0 = 8
        {NAN, 1, 1, 1, 1, 1},
        {10.0f, 8, 4, 24, 4, 25},   // limited to the slider's range
    };
    for (const Reach& c : cases) {
        p.p[0][0] = c.slider;
        int r, s;
        MP_DeNoiseColorReach(&p, &r, &s);
        EXPECT_EQ(r, c.colorR) << c.slider;
        EXPECT_EQ(s, c.colorStep) << c.slider;
        MP_DeNoiseRecoverReach(&p, &r, &s);
        EXPECT_EQ(r, c.recoverR) << c.slider;
        EXPECT_EQ(s, c.recoverStep) << c.slider;
        EXPECT_EQ(MP_VarianceRadius(&p), c.varianceR) << c.slider;
    }
    // Recovery at r0 = 1..3 samples the full 3 x 3 block (step 1), not one neighbour.
    p.p[0][0] = 0.1f;
    int r, s;
    MP_DeNoiseRecoverReach(&p, &r, &s);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(s, 1);
    // A preview scale of 1e30 cannot push a radius past the tables.
    p.p[0][0] = 1.0f;
    p.previewscalingfactor = 1e30f;
    EXPECT_EQ(MP_VarianceRadius(&p), 500);
    MP_DeNoiseColorReach(&p, &r, &s);
    EXPECT_EQ(r, 500);
}

TEST(SmoothingSettings, FootprintWalkOnTheGrid) {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.kernel_exponent = 4.0f;
    MP_calcKernelWidths(8, &p);
    // Radius 8, step 4, a picture 5 wide and 20 high; pixel (1, 2).
    const sdn::Footprint fp = sdn::MakeFootprint(&p, 8, 4, false);
    std::vector<std::pair<int, int>> seen;
    sdn::WalkFootprint<true>(fp, 1, 2, 5, 20, [&](int ky, int kx, int sx, int sy) {
        EXPECT_EQ(sx, 1 + kx);
        EXPECT_EQ(sy, 2 + ky);
        seen.emplace_back(ky, kx);
    });
    // Rows -8, -4 are above the picture; the grid goes on at 0, 4, 8. Columns of each row start
    // at -lx on the grid and stop at the right border (x + kx <= 4).
    std::vector<std::pair<int, int>> want;
    for (int ky : {0, 4, 8}) {
        const int lx = p.lx[500 + ky];
        for (int kx = -lx; kx <= lx; kx += 4)
            if (1 + kx >= 0 && 1 + kx <= 4) want.emplace_back(ky, kx);
    }
    EXPECT_EQ(seen, want);
    // Panorama: rows start at the first picture row (off the grid); columns wrap.
    const sdn::Footprint pf = sdn::MakeFootprint(&p, 8, 4, true);
    seen.clear();
    sdn::WalkFootprint<true>(pf, 0, 2, 5, 20, [&](int ky, int kx, int sx, int) {
        EXPECT_EQ(sx, ((kx % 5) + 5) % 5);
        seen.emplace_back(ky, kx);
    });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().first, -2);
    EXPECT_EQ(seen.front().second, -p.lx[500 - 2]);
}

// ---------------------------------------------------------------------------------------------
// Banding against an independent double-precision reference of the plain worker.

namespace {
Image BandingRef(const Image& img, int w, int h, const MP_Params& p, bool pano) {
    // The radius rule's product in single precision, as the frame forms it.
    const int r0 = int(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int step = 1 + r0 / int(p.cpu_loopstep_mulitplier);
    const int r = std::max(1, r0 - r0 % step);
    const float sigma = 65535.0f / (2.0f * float(r) * float(r));
    const double ex = double(0.05f + 1.45f * p.p[1][0]);
    const float* E = MP_GetExpTable();
    std::vector<int> plane(size_t(w) * h);
    const long cr = long(double(p.lumr) * 16384), cg = long(double(p.lumg) * 16384), cb = long(double(p.lumb) * 16384);
    for (size_t i = 0; i < plane.size(); ++i) plane[i] = int((cr * img[3 * i] + cg * img[3 * i + 1] + cb * img[3 * i + 2]) >> 14);
    Image out(img.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int l0 = plane[size_t(y) * w + x];
            double sw = 0, sa = 0, sc[3] = {0, 0, 0};
            const int kyFirst = pano && y - r < 0 ? -y : -r;
            for (int ky = kyFirst; ky <= r; ky += step) {
                if (y + ky < 0 || y + ky > h - 1) continue;
                const int lx = p.lx[500 + ky];
                for (int kx = -lx; kx <= lx; kx += step) {
                    int sx = x + kx;
                    if (pano)
                        sx = ((sx % w) + w) % w;
                    else if (sx < 0 || sx > w - 1)
                        continue;
                    const size_t i = size_t(y + ky) * w + sx;
                    const int a = std::abs(l0 - plane[i]);
                    const long double di = (long double)sigma * (kx * kx + ky * ky);
                    const double D = E[di >= 65535 ? 65535 : int(di)];
                    const double wgt = D / (a / 65535.0 + 0.01);
                    sw += wgt;
                    sa += wgt * a;
                    for (int c = 0; c < 3; ++c) sc[c] += wgt * img[3 * i + c];
                }
            }
            const double d = std::pow(std::min(1.0, 32.0 * sa / sw / 65535.0), ex);
            for (int c = 0; c < 3; ++c) {
                const double m = sc[c] / sw, c0 = img[(size_t(y) * w + x) * 3 + c];
                out[(size_t(y) * w + x) * 3 + c] = MP_ClampSample(m * (1 - d) + c0 * d);
            }
        }
    return out;
}
}  // namespace

TEST_F(Smoothing, BandingMatchesReference) {
    const Kernel& k = kKernels[7];
    const int w = 37, h = 29;
    const Image src = Noisy(w, h, 9, 1500.0);
    for (int pano = 0; pano < 2; ++pano) {
        PanoramaScope ps(pano);
        for (float radius : {0.0f, 0.03f, 0.06f}) {
            for (float s : {0.0f, 1.0f}) {
                MP_Params p = Params(k, radius);
                p.p[1][0] = s;
                const Image out = RunOp(k, src, w, h, p);
                EXPECT_LE(MaxDiff(out, BandingRef(src, w, h, p, pano)), 1)
                    << "radius " << radius << " s " << s << " pano " << pano;
            }
        }
    }
}

// Equal luminance everywhere (R + G + B constant with equal weights): no luminance difference,
// so d = 0 and every pixel becomes the full Gaussian-weighted mean of its footprint.
TEST_F(Smoothing, BandingFlatFootprintGivesTheFullMean) {
    const Kernel& k = kKernels[7];
    const int w = 16, h = 12;
    Image img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* c = &img[(size_t(y) * w + x) * 3];
            const bool odd = (x + y) % 2;
            c[0] = odd ? 20000 : 30000, c[1] = 25000, c[2] = odd ? 30000 : 20000;
        }
    MP_Params p = Params(k, 0.02f);
    p.lumr = p.lumg = p.lumb = 0.25f;  // 4096 each: every pixel's plane value is 18750
    const Image out = RunOp(k, img, w, h, p);
    const Image ref = BandingRef(img, w, h, p, false);
    EXPECT_LE(MaxDiff(out, ref), 1);
    // Interior pixels lie close to the middle of the two colours.
    const uint16_t* c = &out[(6 * w + 8) * 3];
    EXPECT_NEAR(c[0], 25000, 1500);
    EXPECT_NEAR(c[2], 25000, 1500);
    EXPECT_EQ(c[1], 25000 - (c[1] < 25000 ? 1 : 0));
}

// ---------------------------------------------------------------------------------------------
// Colour noise, flatten, recovery, min/max: worked values.

TEST_F(Smoothing, ColourSpeckGoesGreyAtItsOwnLuminance) {
    const Kernel& k = kKernels[8];
    const int w = 21, h = 21;
    Image img = Uniform(w, h, 30000, 30000, 30000);
    uint16_t* sp = &img[(10 * w + 10) * 3];
    sp[0] = 42000, sp[1] = 24000, sp[2] = 30000;
    MP_Params p = Params(k, 1.0f);  // r0 = 8: radius 8, step 4
    p.p[1][0] = 1.0f;
    const Image out = RunOp(k, img, w, h, p);
    const uint16_t* o = &out[(10 * w + 10) * 3];
    const double lumIn = 0.299 * 42000 + 0.587 * 24000 + 0.114 * 30000;
    const double lumOut = 0.299 * o[0] + 0.587 * o[1] + 0.114 * o[2];
    EXPECT_NEAR(lumOut, lumIn, 0.005 * lumIn);
    EXPECT_LE(std::max({o[0], o[1], o[2]}) - std::min({o[0], o[1], o[2]}), 1200) << o[0] << " " << o[1] << " " << o[2];
}

TEST_F(Smoothing, BlackStaysBlack) {
    const int w = 11, h = 9;
    Image img = Noisy(w, h, 10);
    for (int i = 0; i < 3; ++i) img[(4 * w + 5) * 3 + i] = 0;
    for (const char* name : {"MP_calcPixelDeNoiseColor", "MP_calcPixelDeNoiseFlatten", "MP_calcPixelDeNoiseMinMax",
                             "MP_calcPixelDeNoiseRecover"}) {
        const Kernel& k = *std::find_if(std::begin(kKernels), std::end(kKernels),
                                        [&](const Kernel& x) { return std::string(x.name) == name; });
        for (float mode : {0.0f, 48.0f}) {  // plain and blending worker
            MP_Params p = Params(k, 0.3f);
            if (k.layerRow >= 0) p.p[k.layerRow][0] = mode;
            const Image out = RunOp(k, img, w, h, p);
            const uint16_t* o = &out[(4 * w + 5) * 3];
            EXPECT_EQ(o[0] + o[1] + o[2], 0) << name << " mode " << mode;
        }
    }
}

TEST_F(Smoothing, FlattenMovesLuminanceToTheFootprintMean) {
    const Kernel& k = kKernels[9];
    const int w = 9, h = 9;
    // Equal weights 0.25: grey plane values equal the samples.
    Image img = Uniform(w, h, 20000, 20000, 20000);
    uint16_t* c = &img[(4 * w + 4) * 3];
    c[0] = c[1] = c[2] = 20400;
    MP_Params p = Params(k, 0.05f);  // r0 = 1: the 3 x 3 block
    p.lumr = 0.25f, p.lumg = 0.5f, p.lumb = 0.25f;
    p.p[1][0] = 1.0f;                 // exponent 1.5
    const Image out = RunOp(k, img, w, h, p);
    // n = 9, sum l = 180400, sum |dl| = 8 x 400: delta = 16 x 3200 / 9 (16-bit units),
    // d = (delta / 65535)^1.5, mu = 180400 / 9 / 65535, f = d + (1 - d) mu / (lambda + 0.001).
    const double lambda = 20400.0 / 65535.0;
    const double d = std::pow(16.0 * 3200.0 / 9.0 / 65535.0, 1.5);
    const double mu = 180400.0 / 9.0 / 65535.0;
    const double f = d + (1 - d) * mu / (lambda + 0.001);
    EXPECT_NEAR(out[(4 * w + 4) * 3], 20400.0 * f, 1.0);
}

TEST_F(Smoothing, MinMaxStepWorkedValue) {
    const Kernel& k = kKernels[6];
    const int w = 3, h = 3;
    Image img = Uniform(w, h, 20300, 20300, 20300);
    for (int i = 0; i < 3; ++i) img[4 * 3 + i] = 20000;
    MP_Params p = Params(k);
    p.lumr = 0.25f, p.lumg = 0.5f, p.lumb = 0.25f;
    p.p[0][0] = 1.0f;  // s = 0.99
    const Image out = RunOp(k, img, w, h, p);
    const double s = 0.99, a = std::pow(s, 4), b = std::pow(s, 0.25), A = (1 - a) * 10;
    const double kk = 300.0 / 65535.0 * (A + 1);
    const double q = (20000.0 + 8 * 20300.0) * 0.111111 / 20000.001;
    const double M = (kk + q * (1 - kk)) * b + (1 - b);
    EXPECT_NEAR(out[4 * 3], 20000.0 * M, 1.0);
    EXPECT_GT(out[4 * 3], 20000);
}

TEST_F(Smoothing, RecoveryMovesTowardsTheReferenceWhereThereIsStructure) {
    const Kernel& k = kKernels[10];
    const int w = 12, h = 10;
    Image current = Noisy(w, h, 11, 4000.0);
    Image reference = current;
    for (auto& v : reference) v = MP_ClampSample(v * 1.3);
    MP_Params p = Params(k, 0.3f);
    Image out;
    ASSERT_EQ(RunTo(k, current, out, w, h, p, &reference), MP_SUCCESS);
    // rho = 1.3 > 1: the result rises towards the reference, never above it.
    long up = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        ASSERT_GE(int(out[i]) + 1, int(current[i])) << i;
        up += out[i] > current[i];
    }
    EXPECT_GT(up, long(out.size() / 2));
    // A flat current result (no structure) stays whatever the reference holds.
    const Image flat = Uniform(w, h, 30000, 30000, 30000);
    ASSERT_EQ(RunTo(k, flat, out, w, h, p, &reference), MP_SUCCESS);
    // (delta is a few units above 0: float centre luminance against the fixed-point plane.)
    for (size_t i = 0; i < out.size(); ++i) ASSERT_GE(int(out[i]), 29997);
    // At radius 1 the first row and column are sampled too (full 3 x 3 block).
    Image edge = Uniform(w, h, 30000, 30000, 30000);
    edge[(1 * w + 0) * 3] = 10000;  // structure next to (0, 0)
    MP_Params p1 = Params(k, 0.01f);
    ASSERT_EQ(RunTo(k, edge, out, w, h, p1, &reference), MP_SUCCESS);
    EXPECT_GT(std::abs(int(out[0]) - 30000), 50);
}

TEST_F(Smoothing, ColourSmoothingFollowsTheChosenHue) {
    const int w = 15, h = 11;
    Image grey = Noisy(w, h, 12, 800.0);
    for (size_t i = 0; i < grey.size(); i += 3) grey[i + 1] = grey[i], grey[i + 2] = grey[i];  // neutral
    for (int sky = 0; sky < 2; ++sky) {
        const Kernel& k = kKernels[11 + sky];
        MP_Params p = Params(k, 0.02f);
        p.p[1][0] = 1.0f;
        p.p[2][2] = p.p[2][3] = p.p[2][4] = 1.0f;  // white: targets greys
        const Image near = RunOp(k, grey, w, h, p);
        p.p[2][2] = 1.0f, p.p[2][3] = 0.0f, p.p[2][4] = 0.0f;  // red: far from grey
        const Image far = RunOp(k, grey, w, h, p);
        long dn = 0, df = 0;
        for (size_t i = 0; i < grey.size(); ++i) {
            dn += std::abs(int(near[i]) - int(grey[i]));
            df += std::abs(int(far[i]) - int(grey[i]));
        }
        EXPECT_GT(dn, 20 * std::max(df, 1L)) << k.name;
        EXPECT_LE(MaxDiff(far, grey), 1) << k.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Workers, buffers and threads.

TEST_F(Smoothing, InPlaceEqualsSeparateBuffers) {
    const int w = 33, h = 21;
    const Image src = Noisy(w, h, 13);
    for (const Kernel& k : kKernels) {
        if (k.twoImages) continue;
        for (float mode : {0.0f, 48.0f}) {
            MP_Params p = Params(k);
            if (k.layerRow >= 0) p.p[k.layerRow][0] = mode;
            const Image sep = RunOp(k, src, w, h, p);
            Image inplace = src;
            ASSERT_EQ(MP_calcPixelByName(k.name, w, h, inplace.data(), inplace.data(), 6, 6, &p, -1, 0, 1), MP_SUCCESS);
            EXPECT_EQ(inplace, sep) << k.name << " mode " << mode;
        }
    }
}

// Layer mode 48 leaves the effect colour as it is, so the blending worker computes the same
// picture as the plain worker up to their stated differences (raw units against normalised
// values, plane luminance against float luminance, the conversion).
TEST_F(Smoothing, PlainAndBlendingWorkersAgreeWhereTheBlendIsNeutral) {
    const int w = 31, h = 23;
    const Image src = Noisy(w, h, 14);
    struct Tol { const char* name; int max; };
    const Tol tol[] = {
        {"MP_calcPixelDeNoiseAverage", 0},    {"MP_calcPixelDeNoiseMedian", 1},   {"MP_calcPixelDeNoiseGapfill", 1},
        {"MP_calcPixelDeNoiseVariance", 1},   {"MP_calcPixelDeNoiseIterative", 1}, {"MP_calcPixelDeNoiseMinMax", 1},
        {"MP_calcPixelDeNoiseBanding", 40},   {"MP_calcPixelDeNoiseColor", 200},  {"MP_calcPixelDeNoiseFlatten", 8},
        {"MP_calcPixelDeNoiseRecover", 0},    {"MP_calcPixelColorSmooth", 0},     {"MP_calcPixelSkySmooth", 1},
    };
    for (const Tol& t : tol) {
        const Kernel& k = *std::find_if(std::begin(kKernels), std::end(kKernels),
                                        [&](const Kernel& x) { return std::string(x.name) == t.name; });
        MP_Params p = Params(k);
        const Image plain = RunOp(k, src, w, h, p);
        p.p[k.layerRow][0] = 48.0f;
        const Image blend = RunOp(k, src, w, h, p);
        EXPECT_LE(MaxDiff(plain, blend), t.max) << t.name;
    }
}

TEST_F(Smoothing, OneThreeAndEightThreadsGiveIdenticalBytes) {
    const int w = 45, h = 70;
    const Image src = Noisy(w, h, 15);
    for (const Kernel& k : kKernels) {
        for (float mode : {0.0f, 48.0f}) {
            MP_Params p = Params(k);
            if (k.layerRow >= 0) p.p[k.layerRow][0] = mode;
            Image one;
            {
                ThreadCountScope t(1);
                one = RunOp(k, src, w, h, p);
            }
            for (int n : {3, 8}) {
                ThreadCountScope t(n);
                EXPECT_EQ(RunOp(k, src, w, h, p), one) << k.name << " threads " << n << " mode " << mode;
            }
        }
    }
}

// The flat footprint list, the unchecked column path and the eight-lane sums against the checked
// walk everywhere: the same bytes. Radius 0.04 gives the banding radius 10 (step 1), so rows
// 10..29 of 40 walk the flat list.
TEST_F(Smoothing, FastColumnPathEqualsCheckedPath) {
    const int w = 64, h = 40;
    const Image src = Noisy(w, h, 16);
    for (int pano = 0; pano < 2; ++pano) {
        PanoramaScope ps(pano);
        for (const Kernel& k : kKernels) {
            for (float radius : {0.04f, 0.3f}) {  // 0.3: variance radius 7, recovery 4 with step 4
                const std::string name = k.name;
                if (radius > 0.1f && name != "MP_calcPixelDeNoiseVariance" && name != "MP_calcPixelDeNoiseRecover")
                    continue;
                for (float mode : {0.0f, 48.0f}) {
                    MP_Params p = Params(k, radius);
                    if (k.layerRow >= 0) p.p[k.layerRow][0] = mode;
                    const Image fast = RunOp(k, src, w, h, p);
                    CheckedOnlyScope c(1);
                    EXPECT_EQ(RunOp(k, src, w, h, p), fast)
                        << k.name << " radius " << radius << " pano " << pano << " mode " << mode;
                }
            }
        }
    }
}

// One additive geometry set (centre (10, 15), 5 pixels each way, hardness 1): every pixel
// outside it keeps its samples exactly, in every operator; inside, the operator works.
TEST_F(Smoothing, PixelsOutsideTheGeometryKeepTheirSamples) {
    const int w = 40, h = 30;
    const Image src = Noisy(w, h, 17, 4000.0);
    struct Geo { const char* name; int row; };
    const Geo geo[] = {
        {"MP_calcPixelDeNoiseAverage", 3},  {"MP_calcPixelSubDeNoiseAverage", 2}, {"MP_calcPixelDeNoiseMedian", 3},
        {"MP_calcPixelDeNoiseGapfill", 5},  {"MP_calcPixelDeNoiseVariance", 4},   {"MP_calcPixelDeNoiseIterative", 5},
        {"MP_calcPixelDeNoiseMinMax", 3},   {"MP_calcPixelDeNoiseBanding", 4},    {"MP_calcPixelDeNoiseColor", 4},
        {"MP_calcPixelDeNoiseFlatten", 4},  {"MP_calcPixelDeNoiseRecover", 4},    {"MP_calcPixelColorSmooth", 4},
        {"MP_calcPixelSkySmooth", 4},
    };
    for (const Geo& g : geo) {
        const Kernel& k = *std::find_if(std::begin(kKernels), std::end(kKernels),
                                        [&](const Kernel& x) { return std::string(x.name) == g.name; });
        MP_Params p = Params(k, 0.3f);
        if (std::string(g.name) == "MP_calcPixelDeNoiseGapfill") p.p[0][0] = 0.9f;  // a wide band
        float* set = p.p[g.row];
        std::fill(set, set + MP_MAX_PARAMETERSETS, 0.0f);
        set[0] = 1.0f;
        set[1] = (5.0f / w - 0.001f) / 0.999f;
        set[2] = (5.0f / h - 0.001f) / 0.999f;
        set[3] = 1.0f;
        set[4] = 0.5f;
        set[5] = 1.0f;
        set[6] = 10.0f / w;
        set[7] = 15.0f / h;
        Image out;
        ASSERT_EQ(RunTo(k, src, out, w, h, p), MP_SUCCESS) << g.name;
        int changedInside = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (size_t(y) * w + x) * 3 + c;
                    if (std::abs(x - 10) >= 5 || std::abs(y - 15) >= 5)
                        ASSERT_EQ(out[i], src[i]) << g.name << " at " << x << "," << y;
                    else
                        changedInside += std::abs(int(out[i]) - int(src[i])) > 1;
                }
        EXPECT_GT(changedInside, 0) << g.name;
    }
}

// Gap fill, one pass, threshold 0.04: the band is 0.01 <= dev < 0.04 (lo = min(T/4, 0.02)).
// A speck 1000 units above a flat grey (dev 0.015) is filled with the median (m0 = 0) or the
// mean (m0 = 1) of its block; a speck 4000 units above (dev 0.061) and the flat area (dev of a
// few units) keep their samples exactly.
TEST_F(Smoothing, GapfillBandMedianAndMean) {
    const Kernel& k = kKernels[3];
    const int w = 16, h = 12;
    Image img = Uniform(w, h, 30000, 30000, 30000);
    for (int c = 0; c < 3; ++c) {
        img[(5 * w + 4) * 3 + c] = 31000;
        img[(5 * w + 11) * 3 + c] = 34000;
    }
    for (float m0 : {0.0f, 1.0f}) {
        MP_Params p = Params(k);
        p.lumr = 0.25f, p.lumg = 0.5f, p.lumb = 0.25f;  // grey plane values equal the samples
        p.p[0][0] = 0.04f;
        p.p[1][0] = 0.0f;  // one pass
        p.p[2][0] = m0;
        const Image out = RunOp(k, img, w, h, p);
        const double want = m0 == 0.0f ? 30000.0 : (8 * 30000.0 + 31000.0) / 9.0;
        EXPECT_NEAR(out[(5 * w + 4) * 3], want, 1.0) << "m0 " << m0;
        for (int c = 0; c < 3; ++c) EXPECT_EQ(out[(5 * w + 11) * 3 + c], 34000) << "above the band";
        EXPECT_EQ(out[(10 * w + 1) * 3], 30000) << "below the band";
    }
}
