/*
 * Checks the mono luminance plane made from RGB48 pixels. Each weight becomes a 14-bit integer by
 * truncation and the weighted sum is shifted by 14. Weights out of range are limited so the result
 * stays within 16 bits. A guide image takes the place of the weights only while option bits are
 * set, and the thread count leaves the plane unchanged.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/blocks/Luminance.h"
#include "engine/smooth/MaskMono16.h"

namespace {

// Builds the plane over one row of rgb.size() / 3 pixels, with only the three luminance weights
// set in the record; every output sample starts at 1 before the call.
std::vector<uint16_t> Plane(const std::vector<uint16_t>& rgb, const uint16_t* guide, float r,
                            float g, float b) {
    MP_Params params{};
    params.lumr = r;
    params.lumg = g;
    params.lumb = b;
    const int w = int(rgb.size() / 3);
    std::vector<uint16_t> out(size_t(w), 1);
    MP_MT_CalcLuminanceMono16(rgb.data(), guide, out.data(), w, 1, &params);
    return out;
}

TEST(LuminancePlane, FourteenBitWeights) {
    const std::vector<uint16_t> px = {65535, 65535, 65535,  65535, 0, 0,  0, 65535, 0,
                                      0, 0, 65535,          1000, 2000, 3000};
    // 0.299, 0.587, 0.114 -> 4898, 9617, 1867; white gives (65535 x 16382) >> 14 = 65527.
    EXPECT_EQ(Plane(px, nullptr, 0.299f, 0.587f, 0.114f),
              (std::vector<uint16_t>{65527, (65535 * 4898) >> 14, (65535 * 9617) >> 14,
                                     (65535 * 1867) >> 14,
                                     (1000 * 4898 + 2000 * 9617 + 3000 * 1867) >> 14}));
    // Start-up weights 0.3333, 0.3334, 0.3333 -> 5460, 5462, 5460.
    EXPECT_EQ(Plane(px, nullptr, 0.3333f, 0.3334f, 0.3333f),
              (std::vector<uint16_t>{65527, (65535 * 5460) >> 14, (65535 * 5462) >> 14,
                                     (65535 * 5460) >> 14,
                                     (1000 * 5460 + 2000 * 5462 + 3000 * 5460) >> 14}));
}

TEST(LuminancePlane, WeightsFromAFileCannotOverflow) {
    const std::vector<uint16_t> white = {65535, 65535, 65535};
    EXPECT_EQ(Plane(white, nullptr, 5.0f, 5.0f, 5.0f)[0], 65535);
    // A negative weight and a NaN weight next to a zero one give black here, so none of them adds
    // to the sum.
    EXPECT_EQ(Plane(white, nullptr, -1.0f, std::nanf(""), 0.0f)[0], 0);
}

TEST(LuminancePlane, GuideUsedOnlyWhileOptionBitsAreSet) {
    const std::vector<uint16_t> px = {40000, 20000, 10000};
    const std::vector<uint16_t> guide = {16384, 8192, 8191};
    MP_UI_SetOptionBits(0);
    EXPECT_EQ(Plane(px, guide.data(), 0.299f, 0.587f, 0.114f)[0],
              (40000 * 4898 + 20000 * 9617 + 10000 * 1867) >> 14);
    // With bits 0x1100 the guide's three values, which sum to 32767, weight the channels in 15-bit
    // steps, and the sum is shifted by 15 instead of 14.
    MP_UI_SetOptionBits(0x1100);
    EXPECT_EQ(Plane(px, guide.data(), 0.299f, 0.587f, 0.114f)[0],
              (40000ll * 16384 + 20000ll * 8192 + 10000ll * 8191) >> 15);
    MP_UI_SetOptionBits(0);
}

TEST(LuminancePlane, SameWithOneAndEightThreads) {
    const int w = 333, h = 77;
    std::mt19937 rng(3);
    std::vector<uint16_t> rgb(size_t(w) * h * 3);
    for (auto& v : rgb) v = uint16_t(rng());
    MP_Params params{};
    params.lumr = 0.2126f;
    params.lumg = 0.7152f;
    params.lumb = 0.0722f;
    std::vector<uint16_t> one(size_t(w) * h), eight(size_t(w) * h);
    MP_SetThreadCount(1);
    MP_MT_CalcLuminanceMono16(rgb.data(), nullptr, one.data(), w, h, &params);
    MP_SetThreadCount(8);
    MP_MT_CalcLuminanceMono16(rgb.data(), nullptr, eight.data(), w, h, &params);
    EXPECT_EQ(one, eight);
    const size_t i = 5000;
    // The 14-bit weights are truncated, not rounded: 0.2126, 0.7152 and 0.0722 times 16384 are
    // 3483.2, 11717.8 and 1182.9, which give 3483, 11717 and 1182.
    EXPECT_EQ(one[i], (rgb[3 * i] * 3483u + rgb[3 * i + 1] * 11717u + rgb[3 * i + 2] * 1182u) >> 14);
}

}  // namespace
