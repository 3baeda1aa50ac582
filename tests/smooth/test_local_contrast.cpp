// Local contrast: strength factor, min/max pre-smoothing, flat pictures through both workers,
// in place and thread counts, bad slider values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/MP_Params.h"
#include "engine/blocks/Sample.h"
#include "engine/blocks/Tables.h"
#include "engine/smooth/LocalContrast.h"
#include "common/KernelRun.h"
#include "common/ThreadCompare.h"
#include "tests/denoising/SharpenTestUtil.h"

namespace {

using Image = std::vector<uint16_t>;

using Threads = quietra_test::ThreadCountScope;

// Fills a parameter record: p[0][0] holds the radius, p[1][0] the strength, row 2 a flat spline at
// weight 1, and p[3][1] is 100. The flat-picture test lowers p[3][1] to 50 to reach the blending
// worker.
MP_Params Params(float radius, float strength) {
    MP_Params p = sharpen_test::BaseParams();
    p.p[0][0] = radius;
    p.p[1][0] = strength;
    sharpen_test::SetSpline(p, 2, 1.0f);
    p.p[3][1] = 100.0f;
    // The kernel widths come from the radius times 250, truncated. Worked: 0.1 gives 25, 0.02
    // gives 5, and 0.03f gives 7.4999… so 7.
    MP_calcKernelWidths(int(radius * 500.0f * 0.5f), &p);
    return p;
}

// Checks of 3 x 4 pixels, 10000 and 35000 plus 2000 a channel, Gaussian noise of sigma 3000.
Image Noisy(int w, int h, unsigned seed) {
    return quietra_test::NoisyChecks(w, h, seed, {10000.0, 25000.0, 2000.0, 3, 4, 3000.0});
}

class LocalContrast : public ::testing::Test {
protected:
    // Builds the math tables once for the whole suite, before its first test runs.
    static void SetUpTestSuite() { MP_BuildMathTables(); }
};

}  // namespace

TEST_F(LocalContrast, StrengthFactor) {
    struct Case {
        float v, sigma;
    };
    // At or below 0.25 the expected sigma is linear, 5 x (v - 0.25), so 0 gives -1.25 and 0.1
    // gives -0.75. Above 0.25 it is 7.5 x ((v - 0.25) / 0.75)^0.75, so 1 gives 7.5.
    for (Case c : {Case{0.25f, 0.0f}, Case{0.0f, -1.25f}, Case{0.1f, -0.75f}, Case{1.0f, 7.5f},
                   Case{0.5f, float(7.5 * std::pow(0.25 / 0.75, 0.75))}})
        EXPECT_NEAR(MP_LocalContrastStrength(c.v), c.sigma, 1e-5f) << c.v;
    // Checks the curve branch with a plain number: 7.5 x (1/3)^0.75 is about 3.29 at v = 0.5.
    EXPECT_NEAR(MP_LocalContrastStrength(0.5f), 3.29f, 0.01f);
}

// The pre-smoothing against the double rule: s = 0.99 x 0.5^0.25, a = s^4, b = s^0.25,
// k = min(1, range / 65535 x ((1 - a) 10 + 1)), q = mean / L0, M = (k + q (1 - k)) b + 1 - b.
TEST_F(LocalContrast, PreSmoothingMatchesTheMinMaxRule) {
    Threads threads(3);
    const int W = 13, H = 9;
    const Image src = Noisy(W, H, 3);
    const MP_Params p = Params(0.1f, 0.5f);
    Image out(src.size());
    ASSERT_TRUE(MP_LocalContrastPreSmooth(W, H, src.data(), out.data(), &p));
    // Recomputes luminance the way the expected formula needs it. Each weight is turned into a
    // 14-bit fixed-point factor, and the weighted sum is shifted right by 14.
    const int64_t cr = int64_t(double(p.lumr) * 16384), cg = int64_t(double(p.lumg) * 16384),
                  cb = int64_t(double(p.lumb) * 16384);
    std::vector<int> L(size_t(W) * H);
    for (size_t i = 0; i < L.size(); ++i) L[i] = int((cr * src[3 * i] + cg * src[3 * i + 1] + cb * src[3 * i + 2]) >> 14);
    const double s = 0.99 * std::pow(0.5, 0.25), a = std::pow(s, 4), b = std::pow(s, 0.25), A = (1 - a) * 10;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Uses a 3 x 3 window whose out-of-picture neighbours are clamped to the nearest edge
            // pixel, so border pixels repeat.
            int mn = 65535, mx = 0;
            double sum = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int v = L[size_t(std::clamp(y + dy, 0, H - 1)) * W + std::clamp(x + dx, 0, W - 1)];
                    mn = std::min(mn, v);
                    mx = std::max(mx, v);
                    sum += v;
                }
            const double L0 = L[size_t(y) * W + x];
            double M = 1;
            // A black pixel or a flat window leaves M at 1, so the expected output is the source
            // unchanged.
            if (L0 != 0 && mx > mn) {
                const double k = std::min(1.0, (mx - mn) / 65535.0 * (A + 1));
                // The mean is divided by L0 + 0.001, so L0 never divides by zero. The factor 9 x
                // 0.111111 is 0.999999, not exactly 1, and is kept in the expected value.
                const double q = sum / 9.0 / (L0 + 0.001) * (9 * 0.111111);
                M = (k + q * (1 - k)) * b + (1 - b);
            }
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * W + x) * 3 + c;
                // Each channel must equal floor(src x M), capped at 65535, within one unit.
                ASSERT_NEAR(out[i], std::min(65535.0, std::floor(src[i] * M)), 1.0) << x << "," << y;
            }
        }
}

// A flat picture: the mask is stretched to 65535, the bilateral mean equals the pixel, the
// contrast curve gives 0, and only the ratio's offset acts: the plain worker scales by
// Y / (Y + 65.536); the blending worker at 50 % opacity mixes src x Y / (Y + 65.535) with src.
TEST_F(LocalContrast, FlatPictureThroughBothWorkers) {
    Threads threads(2);
    const int W = 16, H = 12;
    Image flat(size_t(W) * H * 3);
    for (size_t i = 0; i < flat.size(); i += 3) {
        flat[i] = 30000;
        flat[i + 1] = 20000;
        flat[i + 2] = 10000;
    }
    MP_Params p = Params(0.02f, 0.8f);
    // Y is the fixed-point luminance of the flat colour (30000, 20000, 10000). The expected ratios
    // below are built from it.
    const int64_t Y = (int64_t(double(p.lumr) * 16384) * 30000 + int64_t(double(p.lumg) * 16384) * 20000 +
                       int64_t(double(p.lumb) * 16384) * 10000) >> 14;
    Image out(flat.size());
    ASSERT_EQ(MP_calcPixelLocalContrast(W, H, flat.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], std::floor(flat[i] * double(Y) / (double(Y) + 65.536)), 1.0) << i;
    // Lowering p[3][1] to 50 selects the blending worker at 50 % opacity, as the comment above the
    // test says.
    p.p[3][1] = 50.0f;
    ASSERT_EQ(MP_calcPixelLocalContrast(W, H, flat.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    const double l0 = double(Y) / 65535.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double src = flat[i] / 65535.0;
        // The offset 0.001 on the 0..1 scale is 65.535 on the 16-bit scale. The scaled value is
        // capped at 1 before it is mixed half and half with the source.
        const double e = std::min(1.0, src * l0 / (l0 + 0.001));
        ASSERT_NEAR(out[i], std::floor((0.5 * e + 0.5 * src) * 65535.0), 1.0) << i;
    }
}

TEST_F(LocalContrast, InPlaceThreadsAndBadValues) {
    const int W = 31, H = 23;
    const Image src = Noisy(W, H, 9);
    const MP_Params p = Params(0.03f, 0.7f);
    Image ref;
    // The first thread count's result becomes the reference. Every later count must reproduce it
    // byte for byte.
    for (int t : {1, 3, 8}) {
        Threads threads(t);
        MP_Params q = p;
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelLocalContrast(W, H, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, &q), MP_SUCCESS);
        // The call must leave its parameter record unchanged.
        EXPECT_EQ(std::memcmp(&q, &p, sizeof p), 0);
        if (ref.empty()) {
            ref = out;
            // Checks that the filter changed the noisy picture at all, so equal outputs are not
            // trivially equal.
            EXPECT_NE(out, src);
        } else {
            ASSERT_EQ(out, ref) << t;
        }
    }
    Threads threads(3);
    Image inplace = src;
    MP_Params q = p;
    // Passes the same buffer as source and destination. The result must still match the
    // separate-buffer reference.
    ASSERT_EQ(MP_calcPixelLocalContrast(W, H, inplace.data(), inplace.data(), 6, 6, &q), MP_SUCCESS);
    EXPECT_EQ(inplace, ref);

    // Sets every slider in rows 0 to 3 to an extreme, negative or NaN value. Only the return code
    // is checked.
    for (float v : {0.0f, 1.0f, 10.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        MP_Params b = p;
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 12; ++k) b.p[row][k] = v;
        Image out(src.size());
        EXPECT_EQ(MP_calcPixelLocalContrast(W, H, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, &b), MP_SUCCESS);
    }
    // Runs pictures as small as 1 x 1 in place. Again only the return code is checked.
    for (int w : {1, 2, 5})
        for (int h : {1, 3}) {
            Image tiny(size_t(w) * h * 3, 12345);
            MP_Params b = p;
            EXPECT_EQ(MP_calcPixelLocalContrast(w, h, tiny.data(), tiny.data(), 6, 6, &b), MP_SUCCESS);
        }
}
