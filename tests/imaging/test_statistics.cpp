/*
 * Checks the image statistics functions against worked values on small RGB48 pictures: luminance
 * averages and means, sampled channel averages, the midtone mean, colour temperature, fitting to a
 * megapixel limit and the border colour. Luminance weights and the preview scaling factor are
 * engine-wide state, so a test that changes the weights wraps them in a `Weights` guard, and a
 * later test sees whatever an earlier one left behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ImagingTestUtil.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/imaging/ImagingCommon.h"

using imaging_test::RandomImage;
using imaging_test::WithThreads;

namespace {

using Img = std::vector<uint16_t>;

// Runs with the given luminance weights and restores the start weights afterwards.
struct Weights {
    Weights(float r, float g, float b) { MP_UI_SetLuminanceWeights(r, g, b); }
    // Writes fixed values rather than the previous weights, so nested guards end on these values,
    // not on the outer guard's.
    ~Weights() { MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f); }
};

TEST(ImageStatistics, UniformWhiteWithTheStartWeights) {
    Weights w(0.3333f, 0.3334f, 0.3333f);
    const Img img(size_t(13) * 9 * 3, 65535);
    // Each 8.8 weight truncates to 85: a sample counts (255 x 65535) >> 8 = 65279 -> 0.99608.
    EXPECT_NEAR(MP_UI_GetAverageLuminance(13, 9, img.data()), 65279.0f / 65536.0f, 1e-6f);
    // Unlike the 8.8 average, both mean luminance forms must give exactly 1.0 for white.
    EXPECT_NEAR(MP_GetMeanLuminance(13, 9, img.data()), 1.0f, 1e-6f);
    EXPECT_NEAR(MP_MT_GetMeanLuminance(13, 9, img.data()), 1.0f, 1e-6f);
    float lo = -1, hi = -1;
    MP_GetLuminanceMinMax(13, 9, img.data(), &lo, &hi);
    // trunc(16384 x 0.3333) = 5460, trunc(16384 x 0.3334) = 5462: (5460 + 5462 + 5460) x 65535.
    EXPECT_NEAR(hi, 16382.0f * 65535.0f / 1073725440.0f, 1e-6f);
    // Every pixel is the same, so minimum and maximum coincide.
    EXPECT_EQ(lo, hi);
}

// Only the four corners differ from 12345; if any other pixel were sampled, red, green or blue
// would shift away from 0.5, 1 and 0.
TEST(ImageStatistics, FiveByFiveUsesTheFourGridSamples) {
    Img img(size_t(5) * 5 * 3, 12345);
    const int grid[][2] = {{0, 0}, {4, 0}, {0, 4}, {4, 4}};
    const uint16_t R[] = {65535, 0, 65535, 0};
    for (int k = 0; k < 4; ++k) {
        uint16_t* p = &img[(size_t(grid[k][1]) * 5 + grid[k][0]) * 3];
        p[0] = R[k];
        p[1] = 65535;
        p[2] = 0;
    }
    float r = -1, g = -1, b = -1;
    // The sampled average takes a pointer to the data pointer.
    Img* ptr = &img;
    uint16_t* data = ptr->data();
    MP_GetChannelAveragesSampled(5, 5, &data, &r, &g, &b);
    EXPECT_NEAR(r, 0.5f, 1e-6f);
    EXPECT_NEAR(g, 1.0f, 1e-6f);
    EXPECT_EQ(b, 0.0f);
    Weights w(1.0f, 0.0f, 0.0f);  // 8.8 weights 256, 0, 0: each sample counts its R
    // With 256 on red each sample is exactly R, so the mean is (65535 + 0 + 65535 + 0) / 4 =
    // 32767.5 over 65536.
    EXPECT_NEAR(MP_UI_GetAverageLuminance(5, 5, img.data()), 0.5f * 65535.0f / 65536.0f, 1e-6f);
}

TEST(ImageStatistics, ChannelMeansOfPureRed) {
    Weights w(1.0f, 1.0f, 1.0f);
    Img img(size_t(31) * 7 * 3, 0);
    for (size_t i = 0; i < img.size(); i += 3) img[i] = 65535;
    float lum = -1, r = -1, g = -1, b = -1;
    MP_MT_GetChannelMeans(31, 7, img.data(), &lum, &r, &g, &b);
    // Weights 1, 1, 1 on pure red give 1 / (1 + 1 + 1).
    EXPECT_NEAR(lum, 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(r, 1.0f, 1e-5f);
    EXPECT_EQ(g, 0.0f);
    EXPECT_EQ(b, 0.0f);
}

TEST(ImageStatistics, MidtoneMeanIgnoresBlackAndWhite) {
    Img img(size_t(8) * 4 * 3, 0);
    // Half black, half white: no sample is a midtone, so the mean is 0.
    std::fill(img.begin() + img.size() / 2, img.end(), 65535);
    EXPECT_EQ(MP_GetMidtoneMeanLuminance(8, 4, img.data()), 0.0f);
    const Img grey(size_t(8) * 4 * 3, 32768);
    EXPECT_NEAR(MP_GetMidtoneMeanLuminance(8, 4, grey.data()), 32768.0f / 65535.0f, 1e-4f);
}

TEST(ImageStatistics, MeansDoNotDependOnTheThreadCount) {
    // 509 and 311 are prime, so rows never split evenly between threads.
    const int w = 509, h = 311;
    const Img img = RandomImage(w, h, 3, 17);
    float a1, a8, c1[4], c8[4];
    WithThreads(1, [&] {
        a1 = MP_MT_GetMeanLuminance(w, h, img.data());
        MP_MT_GetChannelMeans(w, h, img.data(), &c1[0], &c1[1], &c1[2], &c1[3]);
    });
    WithThreads(8, [&] {
        a8 = MP_MT_GetMeanLuminance(w, h, img.data());
        MP_MT_GetChannelMeans(w, h, img.data(), &c8[0], &c8[1], &c8[2], &c8[3]);
    });
    // Exact equality: the sums must not depend on how rows were shared.
    EXPECT_EQ(a1, a8);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(c1[k], c8[k]);
    EXPECT_NEAR(a1, MP_GetMeanLuminance(w, h, img.data()), 1e-5f);
    EXPECT_NEAR(a1, 0.5f, 0.01f);
}

TEST(ColourTemperature, TableValues) {
    struct Case { float t, r, g, b; };
    // 6500 and 6501 straddle a change of formula, so green drops from 0.998 to 0.970.
    const Case cases[] = {{2000, 1, 0.288f, 0.0115f}, {5000, 1, 0.803f, 0.648f},
                          {6500, 1, 0.998f, 1},      {6501, 1, 0.970f, 1},
                          {10000, 0.641f, 0.739f, 1}};
    for (const Case& c : cases) {
        float r, g, b;
        MP_ColorTemperatureToRGB(c.t, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 0.0015f) << c.t;
        EXPECT_NEAR(g, c.g, 0.0015f) << c.t;
        EXPECT_NEAR(b, c.b, 0.0015f) << c.t;
    }
    float b;
    // Null outputs are skipped; only blue is written.
    MP_ColorTemperatureToRGB(1730, nullptr, nullptr, &b);
    EXPECT_EQ(b, 0.0f);  // the blue line reaches 0 at about 1740 K
    MP_ColorTemperatureToRGB(1760, nullptr, nullptr, &b);
    EXPECT_GT(b, 0.0f);
}

TEST(FitToMegapixels, ShrinksInTenThousandthsAndStoresTheScale) {
    float w, h, s;
    MP_FitToMegapixels(4000, 3000, 10, &w, &h, &s);
    // 3651 x 2738 = 9,996,438 pixels, just under the 10-megapixel limit.
    EXPECT_EQ(w, 3651.0f);
    EXPECT_EQ(h, 2738.0f);
    EXPECT_NEAR(s, 0.912786f, 2e-6f);
    EXPECT_EQ(MP_UI_GetPreviewScalingFactor(), s);
    // 4000 x 3000 already fits 12 megapixels: unscaled, and the stored factor returns to 1.
    MP_FitToMegapixels(4000, 3000, 12, &w, &h, &s);
    EXPECT_EQ(w, 4000.0f);
    EXPECT_EQ(h, 3000.0f);
    EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(MP_UI_GetPreviewScalingFactor(), 1.0f);
}

TEST(BorderColour, UsesOnlyTheBandsThatExist) {
    // 1000 x 20: 20 / 25 = 0 rows, so only the left and right bands (10 columns each) count.
    const int w = 1000, h = 20;
    std::vector<uint32_t> img(size_t(w) * h, 0xFF0000FFu);  // blue interior
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 10; ++x) {
            img[size_t(y) * w + x] = 0xFF102030u;
            img[size_t(y) * w + w - 1 - x] = 0xFF305070u;
        }
    uint8_t r = 46, g = 46, b = 46;
    MP_GetBorderColorARGB32(w, h, img.data(), &r, &g, &b);
    // Left and right bands average as (0x10 + 0x30) / 2, (0x20 + 0x50) / 2 and (0x30 + 0x70) / 2;
    // the blue interior would raise blue.
    EXPECT_EQ(r, 0x20);
    EXPECT_EQ(g, 0x38);
    EXPECT_EQ(b, 0x50);
    // Both sides below 25 pixels: no band, the ambient colour stays.
    r = g = b = 46;
    MP_GetBorderColorARGB32(24, 24, img.data(), &r, &g, &b);
    EXPECT_EQ(r, 46);
    EXPECT_EQ(b, 46);
}

}  // namespace
