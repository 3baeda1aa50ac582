#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "mainwindow/stacking/SeriesAnalysis.h"

// The two measures of the significance check (the threshold of one counted picture is 655.35);
// the test program's environment starts the engine.
using namespace stacking;

// 13 values of 655 and 7 of 656: mean 13107 / 20 = 655.35, exactly the threshold of one picture,
// which keeps it (the test is strict).
TEST(SignificanceMeasures, WeightMeasureIsTheMeanAndEqualToThresholdIsKept) {
    std::vector<uint16_t> map(20, 655);
    for (int i = 0; i < 7; ++i) map[size_t(i * 3)] = 656;
    for (int stripes : {1, 3, 5}) EXPECT_EQ(Mono16Mean(map.data(), 5, 4, stripes), 655.35);
    EXPECT_FALSE(655.35 > Mono16Mean(map.data(), 5, 4));
    std::vector<uint16_t> zero(20, 0);
    EXPECT_EQ(Mono16Mean(zero.data(), 4, 5), 0.0);
}

// A 3 x 3 picture with a bright centre (R+G+B 3000): the centre's g is 8 x 3000, every other
// pixel's g is 3000 (clamped neighbours). Full weights give 65535 x (1 + 8 x (1/8)^(1/8)) / 9.
TEST(SignificanceMeasures, ContentMeasureOfABrightCentre) {
    std::vector<uint16_t> rgb(27, 0), weight(9, 65535);
    rgb[12] = rgb[13] = rgb[14] = 1000;
    const double expected = 65535.0 * (1.0 + 8.0 * std::pow(0.125, 0.125)) / 9.0;  // 52201.5
    const std::optional<double> m = WeightedEdgeMeasure(rgb.data(), weight.data(), 3, 3, 1);
    ASSERT_TRUE(m);
    EXPECT_NEAR(*m, expected, 0.01);
    // Only the centre weighted: its ratio is 1.
    std::vector<uint16_t> centre(9, 0);
    centre[4] = 9000;
    EXPECT_NEAR(*WeightedEdgeMeasure(rgb.data(), centre.data(), 3, 3, 1), 1000.0, 1e-6);
}

// A flat picture has no content however heavy its weights; a textured one keeps them.
TEST(SignificanceMeasures, FlatAgainstTexturedAndStripeCounts) {
    const int w = 97, h = 61;
    std::vector<uint16_t> flat(size_t(w) * h * 3, 30000), weight(size_t(w) * h, 40000);
    EXPECT_EQ(*WeightedEdgeMeasure(flat.data(), weight.data(), w, h), 0.0);
    std::vector<uint16_t> noisy(flat.size());
    std::mt19937 random(7);
    for (uint16_t& v : noisy) v = uint16_t(random() % 65536);
    const double one = *WeightedEdgeMeasure(noisy.data(), weight.data(), w, h, 1);
    EXPECT_GT(one, 655.35);
    EXPECT_LE(one, 40000.0);
    for (int stripes : {2, 7, 61}) EXPECT_EQ(*WeightedEdgeMeasure(noisy.data(), weight.data(), w, h, stripes), one);
    EXPECT_EQ(SampleStep(999999), 1);
    EXPECT_EQ(SampleStep(1000000), 2);
    EXPECT_EQ(SampleStep(24000000), 5);
}

