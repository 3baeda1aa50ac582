#include <gtest/gtest.h>

#include <vector>

#include "engine/core/EngineState.h"

namespace {

struct White {
    float r = -1, g = -1, b = -1;
};

White Measure(float temperature, int w, int h, const uint16_t* image) {
    White out;
    MP_GetWhiteValue(temperature, w, h, image, &out.r, &out.g, &out.b);
    return out;
}

TEST(WhiteValue, NegativeTemperatureSquaresTheGridMeansOfThePicture) {
    // 5 x 5 picture: only (0,0), (4,0), (0,4) and (4,4) are sampled; every other pixel is noise
    // that must not count.
    const int w = 5, h = 5;
    std::vector<uint16_t> img(size_t(w) * h * 3, 54321);
    auto set = [&](int x, int y, uint16_t r, uint16_t g, uint16_t b) {
        uint16_t* p = &img[(size_t(y) * w + x) * 3];
        p[0] = r;
        p[1] = g;
        p[2] = b;
    };
    set(0, 0, 65535, 13107, 65535);
    set(4, 0, 65535, 13107, 0);
    set(0, 4, 0, 13107, 0);
    set(4, 4, 0, 13107, 0);
    // Means 0.5, 0.2, 0.25 -> squared 0.25, 0.04, 0.0625.
    const White v = Measure(-1.0f, w, h, img.data());
    EXPECT_NEAR(v.r, 0.25f, 1e-6f);
    EXPECT_NEAR(v.g, 0.04f, 1e-6f);
    EXPECT_NEAR(v.b, 0.0625f, 1e-6f);

    // 6 x 3: columns 0 and 4 of row 0 are the only samples (2 of them).
    std::vector<uint16_t> strip(6 * 3 * 3, 65535);
    for (int k = 0; k < 3; ++k) {
        strip[0 * 3 + k] = 0;
        strip[4 * 3 + k] = 32768;  // (0 + 32768) / 2 / 65535 = 0.2500019
    }
    const White s = Measure(-5000.0f, 6, 3, strip.data());
    const float mean = 32768.0f / 2.0f / 65535.0f;
    EXPECT_NEAR(s.r, mean * mean, 1e-6f);
    EXPECT_NEAR(s.g, mean * mean, 1e-6f);
    EXPECT_NEAR(s.b, mean * mean, 1e-6f);
}

TEST(WhiteValue, TemperatureGivesTheSquaredNormalisedGains) {
    struct Case {
        float kelvin, r, g, b;
    };
    // From the temperature formulas: R = 5.61e7 t^-1.5 + 148 (t >= 800), G = 100.04 ln t - 623.6
    // (t <= 6500) or 3.52e7 t^-1.5 + 184, B = 194.18 ln t - 1448.6, each clamped to 0..255, /255,
    // squared.
    const Case cases[] = {
        {2000.0f, 1.0f, 0.287777f, 0.0114979f},
        {5000.0f, 1.0f, 0.802676f, 0.647984f},
        {6500.0f, 1.0f, 0.997703f, 1.0f},
        {10000.0f, 0.640628f, 0.738926f, 1.0f},
        {1000.0f, 1.0f, 0.0699692f, 0.0f},  // blue below zero before the clamp
    };
    // The image is not read for a temperature.
    const std::vector<uint16_t> img(4 * 4 * 3, 65535);
    for (const Case& c : cases) {
        const White v = Measure(c.kelvin, 4, 4, img.data());
        EXPECT_NEAR(v.r, c.r, 2e-5f) << c.kelvin;
        EXPECT_NEAR(v.g, c.g, 2e-5f) << c.kelvin;
        EXPECT_NEAR(v.b, c.b, 2e-5f) << c.kelvin;
    }
    // 0 K is a temperature, not a measurement: every line is clamped to 0.
    const White z = Measure(0.0f, 4, 4, img.data());
    EXPECT_EQ(z.r, 0.0f);
    EXPECT_EQ(z.g, 0.0f);
    EXPECT_EQ(z.b, 0.0f);
}

TEST(WhiteValue, MissingPictureGivesZeroAndNullOutputsAreSkipped) {
    const White v = Measure(-1.0f, 8, 8, nullptr);
    EXPECT_EQ(v.r, 0.0f);
    EXPECT_EQ(v.g, 0.0f);
    EXPECT_EQ(v.b, 0.0f);
    float g = -1.0f;
    MP_GetWhiteValue(5000.0f, 0, 0, nullptr, nullptr, &g, nullptr);
    EXPECT_NEAR(g, 0.802676f, 2e-5f);
}

}  // namespace
