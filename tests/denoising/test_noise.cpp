#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/denoising/NoiseEstimate.h"
#include "common/ThreadCompare.h"

namespace {

using Image = std::vector<uint16_t>;

Image Flat(int w, int h, uint16_t v) { return Image(static_cast<size_t>(w) * h * 3, v); }

Image Noisy(int w, int h, double mean, double sigma, unsigned seed) {
    std::mt19937 rng(seed);
    std::normal_distribution<double> n(0.0, sigma);
    Image img(static_cast<size_t>(w) * h * 3);
    for (uint16_t& s : img) {
        double v = std::round(mean + n(rng));
        s = static_cast<uint16_t>(std::clamp(v, 0.0, 65535.0));
    }
    return img;
}

using ThreadCountScope = quietra_test::ThreadCountScope;

}  // namespace

TEST(NoiseGrid, CellGeometryOfTheExamples) {
    ThreadCountScope threads(2);
    struct Case { int w, h; int cols, rows; float firstX1, firstY0, firstY1, lastX0, lastY1; };
    // 1000 x 800: c = 20, e = 10, no margins, centres 10..970 and 10..770 (49 x 39).
    // 1500 x 1000: c = 30, e = 15, oy = 5: centres x 15..1455, y 20..980 (49 x 33), the shape
    // of a 6000 x 4000 picture (c = 120, oy = 20) at a quarter of its size.
    const Case cases[] = {
        {1000, 800, 49, 39, 20.0f / 1000, 0.0f, 20.0f / 800, 960.0f / 1000, 780.0f / 800},
        {1500, 1000, 49, 33, 30.0f / 1500, 5.0f / 1000, 35.0f / 1000, 1440.0f / 1500, 995.0f / 1000},
    };
    for (const Case& c : cases) {
        // Mid grey with a little noise: every cell has category 1.
        Image img = Noisy(c.w, c.h, 30000.0, 300.0, 4);
        testing::internal::CaptureStdout();
        MP_UI_CalcNoiseGrid(c.w, c.h, img.data());
        std::string out = testing::internal::GetCapturedStdout();
        ASSERT_EQ(MP_NoiseGridCount(), c.cols * c.rows) << c.w;
        MP_NoiseGridRecord first = MP_NoiseGridRecordAt(0);
        MP_NoiseGridRecord last = MP_NoiseGridRecordAt(c.cols * c.rows - 1);
        EXPECT_EQ(first.category, 1);
        EXPECT_FLOAT_EQ(first.x0, 0.0f);
        EXPECT_FLOAT_EQ(first.x1, c.firstX1);
        EXPECT_FLOAT_EQ(first.y0, c.firstY0);
        EXPECT_FLOAT_EQ(first.y1, c.firstY1);
        EXPECT_FLOAT_EQ(last.x0, c.lastX0);
        EXPECT_FLOAT_EQ(last.y1, c.lastY1);
        EXPECT_EQ(MP_NoiseGridMinCategory(), 1);
        EXPECT_EQ(MP_NoiseGridSpread(), 0);  // far more than 15 records of category 1
        EXPECT_NE(out.find("NoiseGridkspread: 0 - Count: " + std::to_string(c.cols * c.rows) + "\r\n"),
                  std::string::npos);
        const int cell = std::max(c.w, c.h) / 50;
        EXPECT_NE(out.find(" ms Best Rectangles of " + std::to_string(cell) + "x" +
                           std::to_string(cell) + " - Found: " + std::to_string(c.cols * c.rows) +
                           " - Min.Category: 1\r\n"),
                  std::string::npos)
            << out;
    }
}

TEST(NoiseGrid, FlatAndDarkPicturesKeepTheCentreRecord) {
    ThreadCountScope threads(2);
    struct Case { const char* name; Image img; };
    const int w = 400, h = 300;  // c = 20
    const Case cases[] = {
        {"flat", Flat(w, h, 30000)},               // range 0 everywhere
        {"dark", Noisy(w, h, 500.0, 100.0, 1)},    // mean below 1024
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        MP_UI_CalcNoiseGrid(w, h, c.img.data());
        std::string out = testing::internal::GetCapturedStdout();
        ASSERT_EQ(MP_NoiseGridCount(), 1) << c.name;
        MP_NoiseGridRecord r = MP_NoiseGridRecordAt(0);
        EXPECT_EQ(r.category, 1);
        EXPECT_FLOAT_EQ(r.x0, 180.0f / 400);
        EXPECT_FLOAT_EQ(r.x1, 220.0f / 400);
        EXPECT_FLOAT_EQ(r.y0, 130.0f / 300);
        EXPECT_FLOAT_EQ(r.y1, 170.0f / 300);
        EXPECT_EQ(MP_NoiseGridSpread(), 1);  // one record: the search stops at once
        EXPECT_NE(out.find("NoiseGridkspread: 0 - Count: 1\r\n"), std::string::npos) << out;
        EXPECT_NE(out.find(" ms Best Rectangles of 20x20 - Found: 1 - Min.Category: 1\r\n"),
                  std::string::npos)
            << out;
    }
    EXPECT_EQ(MP_UI_EstimateDeNoise(w, h, cases[0].img.data(), 1), 0.0f);
}

// Gaussian noise of standard deviation sigma per channel: R + G + B has sigma * sqrt(3), and
// the estimate 10 * sqrt(pi/2) * S / 3 / 65535 / D comes to 10 * sigma / (sqrt(3) * 65535),
// times the ratio of the visited pixels to the divisor's count ((W-2)(H-2) / ((W-4)(H-4))).
TEST(NoiseEstimate, RecoversKnownGaussianNoise) {
    ThreadCountScope threads(3);
    const int w = 256, h = 200;
    for (double sigma : {500.0, 2000.0}) {
        Image img = Noisy(w, h, 30000.0, sigma, 12);
        const double ratio = double(w - 2) * (h - 2) / (double(w - 4) * (h - 4));
        const double expected = 10.0 * sigma / (std::sqrt(3.0) * 65535.0) * ratio;
        const float est = MP_UI_EstimateDeNoise(w, h, img.data(), 1);
        EXPECT_NEAR(est, expected, 0.03 * expected) << sigma;  // within 3 %
        // Step 2 samples every second row and column: the same noise level.
        EXPECT_NEAR(MP_UI_EstimateDeNoise(w, h, img.data(), 2), expected, 0.05 * expected);
        // The inner measure skips three rows at top and bottom.
        const double innerRatio = double(w - 2) * (h - 6) / (double(w - 8) * (h - 8));
        testing::internal::CaptureStdout();
        const float inner = MP_UI_EstimateDeNoiseInner(w, h, img.data(), 1);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NEAR(inner, 10.0 * sigma / (std::sqrt(3.0) * 65535.0) * innerRatio,
                    0.03 * expected);
        EXPECT_NE(out.find(" ms Estimate DeNoise (3x3) - "), std::string::npos) << out;
    }
    // Results do not depend on the thread count (partial sums are added in slot order).
    Image img = Noisy(w, h, 30000.0, 1000.0, 13);
    const float a = MP_UI_EstimateDeNoise(w, h, img.data(), 1);
    ThreadCountScope one(1);
    EXPECT_NEAR(MP_UI_EstimateDeNoise(w, h, img.data(), 1), a, 1e-4f * a);
}

TEST(NoiseEstimate, AllWithoutGridIsAreaCorrected) {
    ThreadCountScope threads(2);
    MP_NoiseGridClear();
    const int w = 525, h = 525;  // area factor 0.25: result = sqrt(0.25) * t * 0.5
    Image img = Noisy(w, h, 30000.0, 1500.0, 3);
    testing::internal::CaptureStdout();
    const float t = MP_UI_EstimateDeNoiseInner(w, h, img.data(), 1);
    const float all = MP_UI_EstimateDeNoiseAll(w, h, img.data(), 1);
    std::string out = testing::internal::GetCapturedStdout();
    // The one-third copy averages the noise away, so the full-size value stands.
    EXPECT_FLOAT_EQ(all, 0.25f * t);
    EXPECT_NE(out.find(" ms Estimate DeNoise (All) - "), std::string::npos) << out;
}

TEST(NoiseEstimate, AllOverTheGridAndOnASmallPreview) {
    ThreadCountScope threads(2);
    const int w = 1000, h = 800;
    Image img = Noisy(w, h, 30000.0, 1500.0, 8);
    testing::internal::CaptureStdout();
    MP_UI_CalcNoiseGrid(w, h, img.data());
    const float full = MP_UI_EstimateDeNoiseAll(w, h, img.data(), 1);
    // The same grid measured on a 50 x 40 preview: every rectangle is a pixel wide, too small
    // to measure, and is left out: level 0.
    Image preview = Noisy(50, 40, 30000.0, 1500.0, 9);
    const float small = MP_UI_EstimateDeNoiseAll(50, 40, preview.data(), 1);
    std::string out = testing::internal::GetCapturedStdout();
    // Rectangles of 20 x 20: the noise estimate per rectangle, weighted; area factor
    // 800000 / 1102500, result sqrt(a) * t * 0.5.
    const double sigma10 = 10.0 * 1500.0 / (std::sqrt(3.0) * 65535.0);
    const double a = 800000.0 / 1102500.0;
    // Each 20 x 20 rectangle visits its 20 x 20 pixels against a divisor of 16 x 16 (x 6).
    const double expected = std::sqrt(a) * sigma10 * (20.0 * 20.0) / (16.0 * 16.0) * 0.5;
    EXPECT_NEAR(full, expected, 0.05 * expected);
    EXPECT_EQ(small, 0.0f);
    EXPECT_NE(out.find("Estimate DeNoise (100%) - "), std::string::npos) << out;
    EXPECT_EQ(out.find("Estimate DeNoise ( 33%)"), std::string::npos);  // below 1050 x 1051
}

TEST(NoiseEstimate, ShowRectanglesShadesOutsideAndOutlines) {
    ThreadCountScope threads(2);
    const int w = 200, h = 200;
    Image img = Flat(w, h, 50000);
    testing::internal::CaptureStdout();
    MP_UI_CalcNoiseGrid(w, h, img.data());  // flat: the centre record, pixels 80..120
    MP_UI_ShowDeNoiseRectangles(w, h, img.data());
    std::string out = testing::internal::GetCapturedStdout();
    auto at = [&](int x, int y) { return img[(static_cast<size_t>(y) * w + x) * 3]; };
    EXPECT_EQ(at(10, 10), ((50000 - 32767) >> 2) + 32767);  // 37075
    EXPECT_EQ(at(100, 100), 50000);
    int outlined = 0;
    for (int x = 60; x <= 100; ++x) outlined += at(x, 100) == 53739;
    EXPECT_GT(outlined, 0);
    EXPECT_NE(out.find(" ms MP_UI_ShowDeNoiseRectangles\r\n"), std::string::npos);
}

TEST(PictureMeasures, LevelAndContrastSize) {
    ThreadCountScope threads(4);
    Image grey = Flat(100, 100, 32768);
    // 50 x 50 visited pixels (every second row and column of the whole picture, whatever the
    // bands) of R + G + B = 98304 over a divisor of (50 x 100) / 2.
    for (int t : {1, 3, 4, 8}) {
        ThreadCountScope scope(t);
        EXPECT_NEAR(MP_UI_EstimateGamma(100, 100, grey.data()), 98304.0 * 0.33333 / 65535.0, 1e-5) << t;
    }
    EXPECT_EQ(MP_UI_EstimateGamma(1, 1, grey.data()), 0.0f);
    struct Case { int w, h; int ew, eh; };
    for (Case c : {Case{1000, 1000, 630, 630}, Case{6000, 4000, 771, 514}, Case{600, 600, 600, 600}}) {
        int w = 0, h = 0;
        MP_EstimateContrastSize(c.w, c.h, 0.4f, &w, &h);
        EXPECT_EQ(w, c.ew) << c.w;
        EXPECT_EQ(h, c.eh) << c.w;
    }
    EXPECT_EQ(MP_UI_EstimateContrast(100, 100, grey.data(), 0.4f), 0.0f);  // flat: no detail
}

TEST(PictureMeasures, AutomaticLuminanceWeights) {
    ThreadCountScope threads(2);
    struct Case { const char* name; uint16_t r, g, b; float er, eg, eb; };
    const float third = 1.0f / 3.0f;
    // A colour of channels 0.5, 0.3, 0.1 is its own weighted mean; blue at 0.11 after the
    // normalisation skips the spread rounds.
    const Case cases[] = {
        {"grey", 30000, 30000, 30000, third, third, third},
        {"black", 0, 0, 0, third, third, third},
        {"white", 65535, 65535, 65535, third, third, third},
        {"colour", 32768, 19661, 6554, 0.5f / 0.9f, 0.3f / 0.9f, 0.1f / 0.9f},
    };
    for (const Case& c : cases) {
        Image img(static_cast<size_t>(40) * 30 * 3);
        for (size_t i = 0; i < img.size(); i += 3) {
            img[i] = c.r;
            img[i + 1] = c.g;
            img[i + 2] = c.b;
        }
        MP_UI_SetLuminanceWeights(0.2f, 0.7f, 0.1f);
        MP_UI_CalcAutoLuminanceWeights(img.data(), 40, 30);
        float r, g, b;
        MP_UI_GetLuminanceWeights(&r, &g, &b);
        EXPECT_NEAR(r, c.er, 1e-4f) << c.name;
        EXPECT_NEAR(g, c.eg, 1e-4f) << c.name;
        EXPECT_NEAR(b, c.eb, 1e-4f) << c.name;
    }
    MP_UI_CalcAutoLuminanceWeights(nullptr, 0, 0);
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, third);
    MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
}

// The measures add large sums; they must not depend on how the rows are cut into bands.
TEST(NoiseEstimate, MeasuresDoNotDependOnTheThreadCount) {
    const int W = 1200, H = 1000;
    std::vector<uint16_t> img(size_t(W) * H * 3);
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> d(0, 65535);
    for (auto& v : img) v = uint16_t(d(rng));
    struct Result { float noise, inner, gamma, r, g, b; };
    auto measure = [&](int threads) {
        ThreadCountScope scope(threads);
        Result out{};
        out.noise = MP_UI_EstimateDeNoise(W, H, img.data(), 1);
        out.inner = MP_UI_EstimateDeNoiseInner(W, H, img.data(), 2);
        out.gamma = MP_UI_EstimateGamma(W, H, img.data());
        MP_UI_CalcAutoLuminanceWeights(img.data(), W, H);
        MP_UI_GetLuminanceWeights(&out.r, &out.g, &out.b);
        return out;
    };
    const Result one = measure(1);
    for (int threads : {2, 7, 32}) {
        const Result many = measure(threads);
        EXPECT_EQ(many.noise, one.noise) << threads;
        EXPECT_EQ(many.inner, one.inner) << threads;
        EXPECT_EQ(many.gamma, one.gamma) << threads;
        EXPECT_EQ(many.r, one.r) << threads;
        EXPECT_EQ(many.g, one.g) << threads;
        EXPECT_EQ(many.b, one.b) << threads;
    }
    MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
}
