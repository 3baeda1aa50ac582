// The bilateral neighbourhood and its operators: window rules and the interior path, the
// distance table, worked values of each effect against double-precision references, the
// buffered and masked local contrast, and the run rules (in place, thread counts, bad slider
// values, abort, by name).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "common/KernelRun.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/MP_Params.h"
#include "engine/core/Progress.h"
#include "engine/blocks/Sample.h"
#include "engine/blocks/Tables.h"
#include "engine/denoising/DenoiseTables.h"
#include "engine/smooth/BilateralMean.h"
#include "engine/smooth/EdgeSmooth.h"
#include "engine/smooth/LocalContrast.h"

namespace {

using Image = std::vector<uint16_t>;

using Threads = quietra_test::ThreadCountScope;
using Panorama = quietra_test::PanoramaScope;
using quietra_test::FlatSpline;

// A record with radius slider `radius` (x 500 x 0.5 px), the footprint filled for it, every
// curve row at 1 and the layer row at mode 0, 100 %.
MP_Params Params(const std::string& kernel, float radius, float strength, float multiplier = 11.0f) {
    MP_Params p = quietra_test::KernelRecord(quietra_test::kRec601, multiplier, 2.0f);
    p.p[0][0] = radius;
    p.p[1][0] = strength;
    int layer = 3;
    if (kernel == "MP_calcPixelChannelSmooth") {
        layer = 4;
    } else if (kernel == "MP_calcPixelMaskLocalContrast") {
        layer = 8;
        p.p[2][0] = 0.8f;
        p.p[3][0] = 0.4f;
        p.p[4][0] = 0.5f;
        FlatSpline(p, 7, 1.0f);
    } else if (kernel == "MP_calcPixelFocus") {
        p.p[2][0] = 0.5f;
        p.p[2][1] = 0.5f;
    } else {
        FlatSpline(p, 2, 1.0f);
    }
    p.p[layer][1] = 100.0f;
    MP_calcKernelWidths(std::max(1, int(radius * 500.0f * 0.5f)), &p);
    return p;
}

// Checks of 4 x 3 pixels, 9000 and 35000 plus 3000 a channel, Gaussian noise of sigma 3000.
Image Noisy(int w, int h, unsigned seed) {
    return quietra_test::NoisyChecks(w, h, seed, {9000.0, 26000.0, 3000.0, 4, 3, 3000.0});
}

int32_t RunKernel(int32_t (*fn)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, MP_Params*), int W, int H,
            const Image& src, Image& out, MP_Params p) {
    out.assign(src.size(), 0);
    return fn(W, H, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, &p);
}

// The window of the rules, visited independently: (dx, dy) in visiting order.
std::vector<std::pair<int, int>> Offsets(const MP_BilateralWindow& w, int x, int y) {
    std::vector<std::pair<int, int>> v;
    int dy0 = -w.radius;
    if (w.panorama)
        dy0 = std::max(-w.radius, -y);
    else
        while (y + dy0 < 0) dy0 += w.step;
    for (int dy = dy0; dy <= std::min(w.radius, w.height - 1 - y); dy += w.step) {
        const int h = w.HalfWidth(dy);
        int dx0 = -h, dx1 = h;
        if (!w.panorama) {
            while (x + dx0 < 0) dx0 += w.step;
            dx1 = std::min(h, w.width - 1 - x);
        }
        for (int dx = dx0; dx <= dx1; dx += w.step) v.emplace_back(dx, dy);
    }
    return v;
}

double GaussRef(int dx, int dy, int r) {
    const double f = double(float(65535.0f / (2.0f * float(r) * float(r))));
    const double i = std::min(65535.0, std::floor(f * (dx * dx + dy * dy)));
    return std::exp(-i / 65535.0);
}

// Red `red` everywhere (the luminance when it alone is weighed), green gBase + rng() % gSpan and
// blue rng() % bSpan, drawn in that order pixel by pixel.
Image FlatRedNoisyGreenBlue(int W, int H, unsigned seed, uint16_t red, uint32_t gBase, uint32_t gSpan, uint32_t bSpan) {
    std::mt19937 rng(seed);
    Image src(size_t(W) * H * 3);
    for (size_t i = 0; i < src.size(); i += 3) {
        src[i] = red;
        src[i + 1] = uint16_t(gBase + rng() % gSpan);
        src[i + 2] = uint16_t(rng() % bSpan);
    }
    return src;
}

// The mean of green and blue over the window about (x, y), weighed by the Gaussian of the
// distance.
std::pair<double, double> GaussMeanGreenBlue(const MP_BilateralWindow& w, const Image& src, int W, int x, int y) {
    double sw = 0, sg = 0, sb = 0;
    for (auto [dx, dy] : Offsets(w, x, y)) {
        const double g = GaussRef(dx, dy, w.radius);
        const size_t n = (size_t(y + dy) * W + (x + dx)) * 3;
        sw += g;
        sg += g * src[n + 1];
        sb += g * src[n + 2];
    }
    return {sg / sw, sb / sw};
}

class EdgeSmooth : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_BuildMathTables(); }
};

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, MP_Params*);
struct Named {
    const char* name;
    Kernel fn;
    float strength;  // a value that changes the picture
};
const Named kKernels[] = {
    {"MP_calcPixelImageSmooth", MP_calcPixelImageSmooth, 0.25f},
    {"MP_calcPixelChannelSmooth", MP_calcPixelChannelSmooth, 0.8f},
    {"MP_calcPixelVeilingGlare", MP_calcPixelVeilingGlare, 0.7f},
    {"MP_calcPixelFocus", MP_calcPixelFocus, 0.2f},
    {"MP_calcPixelLocalContrast", MP_calcPixelLocalContrast, 0.7f},
    {"MP_calcPixelMaskLocalContrast", MP_calcPixelMaskLocalContrast, 0.7f},
    {"MP_calcPixelLocalContour", MP_calcPixelLocalContour, 0.9f},
    {"MP_calcPixelColorContrast", MP_calcPixelColorContrast, 0.6f},
    {"MP_calcPixelColorClouds", MP_calcPixelColorClouds, 0.5f},
};

}  // namespace

// Window rules (rows aligned to the centre row, columns cut or wrapped) against an independent
// walk, and the interior path against the edge-tested path: the same neighbours in the same
// order, so the same bits.
TEST_F(EdgeSmooth, WindowRulesAndInteriorPath) {
    const int W = 37, H = 15;
    std::mt19937 rng(5);
    std::vector<uint16_t> lum(size_t(W) * H);
    for (auto& v : lum) v = uint16_t(rng());
    std::vector<float> range(131071);
    MP_FillRangeWeights(range.data() + 65535, 0.01f);
    for (int pano : {0, 1})
        for (float mult : {11.0f, 3.0f, 1.0f}) {
            Panorama pm(pano);
            MP_Params p = Params("MP_calcPixelLocalContour", 0.05f, 0.5f, mult);  // r = 12 before the rule
            const MP_BilateralWindow w = MP_BilateralWindowFor(p.p[0][0], &p, W, H);
            ASSERT_TRUE(w.radius % w.step == 0 || w.radius == 1);
            MP_FillBilateralGauss(w);
            int interior = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    std::vector<std::pair<int, int>> seen;
                    std::vector<size_t> idx;
                    auto record = [&](size_t i, float) { idx.push_back(i); };
                    MP_BilateralVisitEdge(w, x, y, record);
                    const auto ref = Offsets(w, x, y);
                    ASSERT_EQ(idx.size(), ref.size()) << x << "," << y;
                    for (size_t k = 0; k < ref.size(); ++k) {
                        const int xx = ((x + ref[k].first) % W + W) % W;
                        ASSERT_EQ(idx[k], size_t(y + ref[k].second) * W + xx);
                    }
                    const int L0 = lum[size_t(y) * W + x];
                    float sw = 0, sl = 0;
                    auto sum = [&](size_t i, float g) {
                        const float wt = range[65535 + lum[i] - L0] * g;
                        sw += wt;
                        sl += wt * float(lum[i]);
                    };
                    MP_BilateralVisitEdge(w, x, y, sum);
                    const float edge = sw > 0 ? sl / sw : float(L0);
                    const float any = MP_BilateralLuminanceMean(w, lum.data(), range.data() + 65535, x, y, L0);
                    ASSERT_EQ(std::memcmp(&edge, &any, sizeof edge), 0) << x << "," << y;
                    interior += w.Interior(x) ? 1 : 0;
                }
            EXPECT_GT(interior, 0);
        }
}

// The distance table covers every offset the footprint reaches (half widths beyond r
// included), whatever an earlier operator left in it; tolerance one step of the exp table.
TEST_F(EdgeSmooth, GaussTableCoversTheFootprint) {
    std::fill(std::begin(MP_DistanceWeights), std::end(MP_DistanceWeights), 123.0f);
    MP_Params p = Params("MP_calcPixelImageSmooth", 0.04f, 0.5f);
    for (int dy = -10; dy <= 10; ++dy) p.lx[500 + dy] = int16_t(std::min(500, 14 + std::abs(dy)));
    const MP_BilateralWindow w = MP_BilateralWindowFor(p.p[0][0], &p, 100, 100);
    EXPECT_EQ(w.radius, 10);
    EXPECT_EQ(w.reachX, 24);
    MP_FillBilateralGauss(w);
    for (int dy = -w.radius; dy <= w.radius; ++dy)
        for (int dx = -w.HalfWidth(dy); dx <= w.HalfWidth(dy); ++dx)
            ASSERT_NEAR(MP_DistanceWeight(dy, dx), GaussRef(dx, dy, w.radius), 2e-5) << dx << "," << dy;
    // Radius capped at 500 for records that ask for more.
    p.unit_kernel_multiplier = 4.0f;
    p.p[0][0] = 1.0f;
    EXPECT_LE(MP_BilateralWindowFor(p.p[0][0], &p, 100, 100).radius, 500);
    p.p[0][0] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(MP_BilateralWindowFor(p.p[0][0], &p, 100, 100).radius, 1);
}

// On a flat luminance the range weights are all equal: image smoothing (curve 1, I = 0) and
// channel smoothing at (1, 1, 1) give the Gaussian mean of the window. Luminance = red only,
// red constant, green and blue noisy.
TEST_F(EdgeSmooth, FlatAreaGivesTheGaussianMean) {
    Threads threads(3);
    const int W = 19, H = 13;
    Image src = FlatRedNoisyGreenBlue(W, H, 7, 30000, 10000, 40000, 65536);
    for (const char* name : {"MP_calcPixelImageSmooth", "MP_calcPixelChannelSmooth"}) {
        MP_Params p = Params(name, 0.012f, 0.25f);  // r = 3
        p.lumr = 1.0f;
        p.lumg = p.lumb = 0.0f;
        if (std::string(name) == "MP_calcPixelChannelSmooth") p.p[1][0] = p.p[2][0] = p.p[3][0] = 1.0f;
        const MP_BilateralWindow w = MP_BilateralWindowFor(p.p[0][0], &p, W, H);
        ASSERT_EQ(w.radius, 3);
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelByName(name, W, H, src.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const auto [g, b] = GaussMeanGreenBlue(w, src, W, x, y);
                const size_t i = (size_t(y) * W + x) * 3;
                ASSERT_NEAR(out[i + 1], std::floor(g), 1.5) << name << " " << x << "," << y;
                ASSERT_NEAR(out[i + 2], std::floor(b), 1.5) << name << " " << x << "," << y;
                ASSERT_NEAR(out[i], 30000, 1.0);
            }
    }
}

// Neutral settings within one unit of the source: veiling glare u = 0, local contour at 0.5,
// channel smoothing at (0, 0, 0); channel smoothing (1, 0, 0) changes red only.
TEST_F(EdgeSmooth, NeutralSettingsAndSingleChannel) {
    Threads threads(3);
    const int W = 23, H = 17;
    const Image src = Noisy(W, H, 11);
    struct Case {
        const char* name;
        Kernel fn;
        float t[3];  // row 1 (and rows 2, 3 for channel smoothing)
        bool changes[3];
    };
    const Case cases[] = {
        {"glare u = 0", MP_calcPixelVeilingGlare, {0.0f, 0, 0}, {false, false, false}},
        {"contour kappa = 0", MP_calcPixelLocalContour, {0.5f, 0, 0}, {false, false, false}},
        {"channels 0 0 0", MP_calcPixelChannelSmooth, {0.0f, 0.0f, 0.0f}, {false, false, false}},
        {"channels 1 0 0", MP_calcPixelChannelSmooth, {1.0f, 0.0f, 0.0f}, {true, false, false}},
    };
    for (const Case& c : cases) {
        MP_Params p = Params(c.fn == MP_calcPixelChannelSmooth ? "MP_calcPixelChannelSmooth" : "x", 0.02f, c.t[0]);
        if (c.fn == MP_calcPixelChannelSmooth) {
            p.p[2][0] = c.t[1];
            p.p[3][0] = c.t[2];
        }
        Image out;
        ASSERT_EQ(RunKernel(c.fn, W, H, src, out, p), MP_SUCCESS) << c.name;
        for (int ch = 0; ch < 3; ++ch) {
            int maxDiff = 0;
            for (size_t i = size_t(ch); i < src.size(); i += 3) maxDiff = std::max(maxDiff, std::abs(out[i] - src[i]));
            if (c.changes[ch])
                EXPECT_GT(maxDiff, 1000) << c.name << " channel " << ch;
            else
                EXPECT_LE(maxDiff, 1) << c.name << " channel " << ch;
        }
    }
}

// Veiling glare at u = 1 on a two-level picture against the double rule: v = s -/+ |A - s|^0.5
// clamped, A the bilateral mean (c = 0.01) of a one-row window (footprint width 0).
TEST_F(EdgeSmooth, VeilingGlarePushesAwayFromTheMean) {
    Threads threads(2);
    const int W = 6, H = 1;
    Image src = {20000, 20000, 20000, 20000, 20000, 20000, 20000, 20000, 20000,
                 40000, 40000, 40000, 40000, 40000, 40000, 40000, 40000, 40000};
    MP_Params p = Params("x", 0.004f, 1.0f);  // r = 1
    std::fill(std::begin(p.lx), std::end(p.lx), int16_t(1));
    p.lumr = 1.0f;
    p.lumg = p.lumb = 0.0f;
    Image out;
    ASSERT_EQ(RunKernel(MP_calcPixelVeilingGlare, W, H, src, out, p), MP_SUCCESS);
    for (int x = 0; x < W; ++x) {
        double sw = 0, sv = 0;
        for (int dx = -1; dx <= 1; ++dx) {
            if (x + dx < 0 || x + dx >= W) continue;
            const double d = std::abs(int(src[3 * (x + dx)]) - int(src[3 * x])) / 65535.0;
            const double w = GaussRef(dx, 0, 1) / (d + 0.01);
            sw += w;
            sv += w * src[3 * (x + dx)];
        }
        const double A = sv / sw / 65535.0, s = src[3 * x] / 65535.0;
        const double q = std::pow(std::floor(std::abs(A - s) * 65535.0) / 65535.0, 0.5);
        const double v = std::clamp(s < A ? s - q : s + q, 0.0, 1.0);
        EXPECT_NEAR(out[3 * x], std::floor(v * 65535.0), 2.0) << x;
    }
}

// Focus: corner of a square picture at size 1 and centre (0.5, 0.5): alpha = (4 / 4.5)^2;
// size 0: only the centre stays sharp; a wide picture has a circular zone.
TEST_F(EdgeSmooth, FocusSharpness) {
    EXPECT_NEAR(MP_FocusAlpha(0, 0, 100, 100, 1.0f, 0.5f, 0.5f), std::pow(4.0 / 4.5, 2), 1e-5);
    EXPECT_NEAR(MP_FocusAlpha(0, 0, 100, 100, 1.0f, 0.5f, 0.5f), 0.79, 0.005);
    EXPECT_NEAR(MP_FocusAlpha(50, 50, 100, 100, 0.0f, 0.5f, 0.5f), 1.0, 1e-6);
    EXPECT_LT(MP_FocusAlpha(55, 50, 100, 100, 0.0f, 0.5f, 0.5f), 0.01);
    // 200 x 100: 20 px right and 20 px down are the same distance in units of the shorter side.
    EXPECT_FLOAT_EQ(MP_FocusAlpha(120, 50, 200, 100, 0.5f, 0.5f, 0.5f), MP_FocusAlpha(100, 70, 200, 100, 0.5f, 0.5f, 0.5f));
    EXPECT_GT(MP_FocusAlpha(0, 0, 10, 10, 0.5f, 2.0f, 0.5f), 0.0f);

    // The whole operator: where alpha is 1 the pixel keeps its colour, elsewhere it moves.
    Threads threads(3);
    const int W = 20, H = 20;
    const Image src = Noisy(W, H, 2);
    MP_Params p = Params("MP_calcPixelFocus", 0.02f, 0.2f);
    Image out;
    ASSERT_EQ(RunKernel(MP_calcPixelFocus, W, H, src, out, p), MP_SUCCESS);
    const size_t c = (size_t(10) * W + 10) * 3;
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(out[c + k], src[c + k], 1.0);
    EXPECT_GT(std::abs(int(out[0]) - int(src[0])) + std::abs(int(out[3 * (W - 1)]) - int(src[3 * (W - 1)])), 500);
}

// Colour contrast on a uniform colour: m = c, the curve adds 0 and
// o = c (c q + l0 (1 - q)) / (l0 + 0.001), q = (v - 0.25) 8 / 7.
TEST_F(EdgeSmooth, ColourContrastOnAUniformColour) {
    Threads threads(3);
    const int W = 9, H = 7;
    Image src(size_t(W) * H * 3);
    for (size_t i = 0; i < src.size(); i += 3) {
        src[i] = 40000;
        src[i + 1] = 25000;
        src[i + 2] = 10000;
    }
    for (float v : {0.25f, 0.6f, 0.1f}) {
        MP_Params p = Params("x", 0.02f, v);
        Image out;
        ASSERT_EQ(RunKernel(MP_calcPixelColorContrast, W, H, src, out, p), MP_SUCCESS);
        const double q = (double(v) - 0.25) * 8.0 / 7.0;
        const double c[3] = {40000 / 65535.0, 25000 / 65535.0, 10000 / 65535.0};
        const double l0 = 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2];
        for (int k = 0; k < 3; ++k) {
            const double o = std::clamp(c[k] * (c[k] * q + l0 * (1 - q)) / (l0 + 0.001), 0.0, 1.0);
            EXPECT_NEAR(out[size_t(k) + 3 * 20], std::floor(o * 65535.0), 2.0) << v << " " << k;
        }
    }
}

// Colour clouds on a flat luminance (luminance = red): every delta is 0, so the pixel takes the
// neighbourhood's mean colour, rescaled to its own luminance; a black pixel stays black.
TEST_F(EdgeSmooth, ColourCloudsOnAFlatArea) {
    Threads threads(3);
    const int W = 15, H = 11;
    const Image src = FlatRedNoisyGreenBlue(W, H, 13, 32768, 20000, 20000, 30000);
    MP_Params p = Params("x", 0.012f, 0.5f);
    p.lumr = 1.0f;
    p.lumg = p.lumb = 0.0f;
    const MP_BilateralWindow w = MP_BilateralWindowFor(p.p[0][0], &p, W, H);
    Image out;
    ASSERT_EQ(RunKernel(MP_calcPixelColorClouds, W, H, src, out, p), MP_SUCCESS);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const auto [g, b] = GaussMeanGreenBlue(w, src, W, x, y);
            const double l0 = 32768 / 65535.0, k = l0 / (l0 + 0.001);
            const size_t i = (size_t(y) * W + x) * 3;
            ASSERT_NEAR(out[i], std::floor(32768 * k), 2.0);
            ASSERT_NEAR(out[i + 1], std::floor(g * k), 2.0) << x << "," << y;
            ASSERT_NEAR(out[i + 2], std::floor(b * k), 2.0) << x << "," << y;
        }

    // Black stays black, also beside bright structure, for clouds and contour at any strength.
    Image mixed = Noisy(W, H, 4);
    for (size_t i = 0; i < mixed.size(); i += 9) mixed[i] = mixed[i + 1] = mixed[i + 2] = 0;
    for (float s : {0.0f, 0.5f, 1.0f})
        for (Kernel fn : {MP_calcPixelColorClouds, MP_calcPixelLocalContour}) {
            ASSERT_EQ(RunKernel(fn, W, H, mixed, out, Params("x", 0.02f, s)), MP_SUCCESS);
            for (size_t i = 0; i < mixed.size(); i += 9)
                ASSERT_EQ(out[i] + out[i + 1] + out[i + 2], 0) << s << " " << i;
        }
}

// Local contour on a step against the double rule o = c + c^2 |l0 - A| kappa, A the
// luminance mean of a one-row window.
TEST_F(EdgeSmooth, LocalContourOnAStep) {
    Threads threads(1);
    const int W = 4, H = 1;
    Image src = {10000, 10000, 10000, 10000, 10000, 10000, 50000, 50000, 50000, 50000, 50000, 50000};
    for (float v : {1.0f, 0.0f}) {
        MP_Params p = Params("x", 0.004f, v);
        std::fill(std::begin(p.lx), std::end(p.lx), int16_t(1));
        Image out;
        ASSERT_EQ(RunKernel(MP_calcPixelLocalContour, W, H, src, out, p), MP_SUCCESS);
        const double kappa = (v - 0.5) * 3.0;
        for (int x = 0; x < W; ++x) {
            const int L0 = int((int64_t(0.299f * 16384) + int64_t(0.587f * 16384) + int64_t(0.114f * 16384)) *
                               src[3 * x] >> 14);
            double sw = 0, sl = 0;
            for (int dx = -1; dx <= 1; ++dx) {
                if (x + dx < 0 || x + dx >= W) continue;
                const int L = int((int64_t(0.299f * 16384) + int64_t(0.587f * 16384) + int64_t(0.114f * 16384)) *
                                  src[3 * (x + dx)] >> 14);
                const double w = GaussRef(dx, 0, 1) / (std::abs(L - L0) / 65535.0 + 0.01);
                sw += w;
                sl += w * L;
            }
            const double d = L0 / 65535.0 - sl / sw / 65535.0, c = src[3 * x] / 65535.0;
            const double o = std::clamp(c + c * c * std::abs(d) * kappa, 0.0, 1.0);
            EXPECT_NEAR(out[3 * x], std::floor(o * 65535.0), 2.0) << v << " " << x;
        }
    }
}

// Masked local contrast: with the plain operator's mask settings it gives the same bytes; a
// negative strength inverts the plain operator's mask (as the masked one with "invert" on) but
// not the masked one's; invert from 0.6; luminance term a signed square.
TEST_F(EdgeSmooth, MaskedLocalContrastMask) {
    EXPECT_EQ(MP_MaskLocalContrastInvert(0.59f), 0);
    EXPECT_EQ(MP_MaskLocalContrastInvert(0.6f), 1);
    EXPECT_FLOAT_EQ(MP_MaskLocalContrastAddLuminance(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(MP_MaskLocalContrastAddLuminance(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(MP_MaskLocalContrastAddLuminance(0.0f), -1.0f);
    EXPECT_FLOAT_EQ(MP_MaskLocalContrastAddLuminance(0.75f), 0.25f);

    Threads threads(3);
    const int W = 40, H = 30;
    Image src = Noisy(W, H, 21);
    for (int y = 0; y < H; ++y)  // a smooth half
        for (int x = 0; x < W / 2; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * W + x) * 3 + c] = uint16_t(20000 + 300 * x + 2000 * c);
    auto masked = [&](float strength, float invert) {
        MP_Params p = Params("MP_calcPixelMaskLocalContrast", 0.03f, strength);
        p.p[5][0] = invert;
        Image out;
        EXPECT_EQ(RunKernel(MP_calcPixelMaskLocalContrast, W, H, src, out, p), MP_SUCCESS);
        return out;
    };
    auto plain = [&](float strength) {
        Image out;
        EXPECT_EQ(RunKernel(MP_calcPixelLocalContrast, W, H, src, out, Params("x", 0.03f, strength)), MP_SUCCESS);
        return out;
    };
    EXPECT_EQ(masked(0.8f, 0.0f), plain(0.8f));
    auto maxDiff = [](const Image& a, const Image& b) {
        int m = 0;
        for (size_t i = 0; i < a.size(); ++i) m = std::max(m, std::abs(int(a[i]) - int(b[i])));
        return m;
    };
    const Image neg = plain(0.05f);
    EXPECT_LE(maxDiff(masked(0.05f, 1.0f), neg), 64);
    EXPECT_GT(maxDiff(masked(0.05f, 0.0f), neg), 500);
}

// "Maske anzeigen" at 100 %: every channel shows the mask weighted by the curve (a grey
// picture); at 0 and at a strength of 2 / 16384 nothing is drawn.
TEST_F(EdgeSmooth, MaskDisplay) {
    Threads threads(3);
    const int W = 24, H = 16;
    const Image src = Noisy(W, H, 8);
    MP_Params p = Params("MP_calcPixelMaskLocalContrast", 0.03f, 0.7f);
    Image none, tiny, full;
    ASSERT_EQ(RunKernel(MP_calcPixelMaskLocalContrast, W, H, src, none, p), MP_SUCCESS);
    p.p[6][0] = 2.5f / 16384.0f;
    ASSERT_EQ(RunKernel(MP_calcPixelMaskLocalContrast, W, H, src, tiny, p), MP_SUCCESS);
    EXPECT_EQ(tiny, none);
    p.p[6][0] = 1.0f;
    ASSERT_EQ(RunKernel(MP_calcPixelMaskLocalContrast, W, H, src, full, p), MP_SUCCESS);
    for (size_t i = 0; i < full.size(); i += 3) {
        ASSERT_EQ(full[i], full[i + 1]);
        ASSERT_EQ(full[i], full[i + 2]);
    }
    EXPECT_NE(full, none);
}

// The buffered form: -1 and nothing written for a missing mask or pre-smoothed buffer; with
// the caller's buffers the same bytes as the operator, no progress reports, the progress
// channel as it was (also after the operator itself).
TEST_F(EdgeSmooth, BufferedLocalContrast) {
    Threads threads(3);
    const int W = 20, H = 14;
    const Image src = Noisy(W, H, 17);
    MP_Params p = Params("x", 0.03f, 0.7f);
    Image ref;
    MP_SetProgressChannel(7, 0.25f, 0.5f);
    ASSERT_EQ(RunKernel(MP_calcPixelLocalContrast, W, H, src, ref, p), MP_SUCCESS);
    MP_ProgressChannel ch = MP_GetProgressChannel();
    EXPECT_EQ(ch.handle, 7);
    EXPECT_FLOAT_EQ(ch.offset, 0.25f);
    EXPECT_FLOAT_EQ(ch.scale, 0.5f);

    std::vector<uint16_t> mask(size_t(W) * H), pre(src.size()), guide(src.size());
    Image out(src.size(), 777);
    Image s = src;
    EXPECT_EQ(MP_calcLocalContrastBuffered(W, H, s.data(), out.data(), 6, 6, &p, nullptr, guide.data(), pre.data()), -1);
    EXPECT_EQ(MP_calcLocalContrastBuffered(W, H, s.data(), out.data(), 6, 6, &p, mask.data(), guide.data(), nullptr), -1);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 777; }));
    for (uint16_t* g : {guide.data(), static_cast<uint16_t*>(nullptr)}) {
        ASSERT_EQ(MP_calcLocalContrastBuffered(W, H, s.data(), out.data(), 6, 6, &p, mask.data(), g, pre.data()), 0);
        EXPECT_EQ(out, ref);
    }
    ch = MP_GetProgressChannel();
    EXPECT_EQ(ch.handle, 7);
    EXPECT_FLOAT_EQ(ch.offset, 0.25f);
    EXPECT_FLOAT_EQ(ch.scale, 0.5f);
    MP_SetProgressChannel(-1, 0.0f, 1.0f);
}

// Every kernel: by name, in place equals separate, 1, 3 and 8 threads give the same bytes
// (plain and blending worker, with panorama wrap), the caller's record is not written, bad
// slider values (0, 1, 10, -1, NaN in every row) run clean, tiny pictures too.
TEST_F(EdgeSmooth, RunRules) {
    const int W = 33, H = 21;
    const Image src = Noisy(W, H, 31);
    for (const Named& k : kKernels)
        for (int pano : {0, 1})
            for (float opacity : {100.0f, 60.0f}) {
                Panorama pm(pano);
                MP_Params p = Params(k.name, 0.03f, k.strength);
                const int layer = std::string(k.name) == "MP_calcPixelChannelSmooth"     ? 4
                                  : std::string(k.name) == "MP_calcPixelMaskLocalContrast" ? 8
                                                                                           : 3;
                p.p[layer][1] = opacity;
                if (std::string(k.name) == "MP_calcPixelChannelSmooth") p.p[2][0] = 0.4f;
                Image ref;
                for (int t : {1, 3, 8}) {
                    Threads threads(t);
                    MP_Params q = p;
                    Image out(src.size());
                    ASSERT_EQ(MP_calcPixelByName(k.name, W, H, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, &q,
                                                 -1, 0.0f, 1.0f),
                              MP_SUCCESS)
                        << k.name;
                    EXPECT_EQ(std::memcmp(&q, &p, sizeof p), 0) << k.name;
                    if (ref.empty()) {
                        ref = out;
                        EXPECT_NE(out, src) << k.name;
                    } else {
                        ASSERT_EQ(out, ref) << k.name << " threads " << t;
                    }
                }
                Threads threads(3);
                Image inplace = src;
                MP_Params q = p;
                ASSERT_EQ(k.fn(W, H, inplace.data(), inplace.data(), 6, 6, &q), MP_SUCCESS);
                EXPECT_EQ(inplace, ref) << k.name << " in place, panorama " << pano;
            }

    Threads threads(3);
    for (const Named& k : kKernels) {
        for (float v : {0.0f, 1.0f, 10.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
            MP_Params b = Params(k.name, 0.03f, k.strength);
            for (int row = 0; row < 10; ++row)
                for (int c = 0; c < 12; ++c) b.p[row][c] = v;
            Image out;
            EXPECT_EQ(RunKernel(k.fn, W, H, src, out, b), MP_SUCCESS) << k.name << " " << v;
            EXPECT_EQ(MP_calcPixelByName(k.name, W, H, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, &b, -1,
                                         0.0f, 1.0f),
                      MP_SUCCESS)
                << k.name << " " << v;
        }
        for (int w : {1, 2, 5})
            for (int h : {1, 3}) {
                Image tiny(size_t(w) * h * 3, 12345);
                EXPECT_EQ(k.fn(w, h, tiny.data(), tiny.data(), 6, 6, nullptr), MP_ZEROPOINTER);
                MP_Params b = Params(k.name, 0.5f, k.strength);
                EXPECT_EQ(k.fn(w, h, tiny.data(), tiny.data(), 6, 6, &b), MP_SUCCESS) << k.name;
            }
    }
}

// Abort: the scratch-form operators and local contrast (whose pre-smoothing is aborted first)
// report the abort and leave the destination untouched.
TEST_F(EdgeSmooth, AbortLeavesTheDestination) {
    const int W = 12, H = 8;
    const Image src = Noisy(W, H, 3);
    for (Kernel fn : {MP_calcPixelImageSmooth, MP_calcPixelColorClouds, MP_calcPixelFocus, MP_calcPixelLocalContrast,
                      MP_calcPixelMaskLocalContrast}) {
        Image out(src.size(), 4321);
        MP_Params p = Params("MP_calcPixelFocus", 0.03f, 0.5f);
        MP_UI_SetAbort(1);
        const int32_t rc = fn(W, H, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, &p);
        MP_UI_SetAbort(0);
        EXPECT_EQ(rc, MP_ABORTED);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 4321; }));
    }
}

// A window without samples (one row, loop step 2 above the radius 1): the smoothing operators
// keep the pixel instead of mixing it with black.
TEST_F(EdgeSmooth, EmptyWindowKeepsThePixel) {
    const int W = 7, H = 1;
    const Image src = Noisy(W, H, 6);
    for (const Named& k : {kKernels[0], kKernels[1], kKernels[3]}) {
        MP_Params p = Params(k.name, 0.001f, 1.0f);
        p.loopstep = 2;
        if (k.fn == MP_calcPixelChannelSmooth) p.p[2][0] = p.p[3][0] = 1.0f;
        const MP_BilateralWindow w = MP_BilateralWindowFor(p.p[0][0], &p, W, H);
        ASSERT_EQ(w.radius, 1);
        ASSERT_EQ(w.step, 2);
        Image out;
        ASSERT_EQ(RunKernel(k.fn, W, H, src, out, p), MP_SUCCESS);
        for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(out[i], src[i], 1.0) << k.name << " " << i;
    }
}
