// The chain's finishing services as the program runs them without a window of its own: the
// channel views, the dark-frame calibration of the flat-frame view and the area outline reach the
// engine's routines.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/MP_Params.h"
#include "pipeline/chain/ChainInternal.h"
#include "pipeline/chain/RunSettings.h"

namespace {
constexpr int kW = 13, kH = 9;
std::vector<uint16_t> Flat(uint16_t r, uint16_t g, uint16_t b) {
    std::vector<uint16_t> v(size_t(kW) * kH * 3);
    for (size_t i = 0; i < v.size(); i += 3) v[i] = r, v[i + 1] = g, v[i + 2] = b;
    return v;
}
}  // namespace

// Red, green and blue views copy their channel into the other two; views 0 and 7 change nothing.
TEST(ChainServices, ChannelViews) {
    IChainServices services;
    const struct {
        int view;
        std::array<uint16_t, 3> pixel;
    } cases[] = {{3, {30000, 30000, 30000}}, {4, {20000, 20000, 20000}}, {5, {10000, 10000, 10000}},
                 {0, {30000, 20000, 10000}}, {7, {30000, 20000, 10000}}};
    for (const auto& c : cases) {
        std::vector<uint16_t> image = Flat(30000, 20000, 10000);
        services.ShowChannel(c.view, image.data(), kW, kH, nullptr, 0.0f);
        for (size_t i = 0; i < image.size(); i += 3)
            ASSERT_EQ((std::array<uint16_t, 3>{image[i], image[i + 1], image[i + 2]}), c.pixel) << c.view;
    }
    // The difference view without an unprocessed picture leaves the image alone.
    std::vector<uint16_t> image = Flat(30000, 20000, 10000);
    services.ShowChannel(6, image.data(), kW, kH, nullptr, 0.5f);
    EXPECT_EQ(image, Flat(30000, 20000, 10000));
}

// A pixel that is hot in the dark frame (50000, above the threshold 2048) is pulled towards its
// unflagged neighbours (all 10000); every other pixel stays.
TEST(ChainServices, DarkFrameCalibration) {
    IChainServices services;
    std::vector<uint16_t> image = Flat(10000, 10000, 10000);
    std::vector<uint16_t> dark = Flat(0, 0, 0);
    const size_t hot = (size_t(4) * kW + 6) * 3;
    for (int c = 0; c < 3; ++c) image[hot + size_t(c)] = 60000, dark[hot + size_t(c)] = 50000;
    services.CalibrateDarkFrame(1, image.data(), dark.data(), kW, kH, 1, 2048);
    for (size_t i = 0; i < image.size(); ++i)
        if (i < hot || i >= hot + 3) ASSERT_EQ(image[i], 10000) << i;
    for (int c = 0; c < 3; ++c) EXPECT_LT(image[hot + size_t(c)], 60000);  // pulled towards them
}

// The outline of a preset area is drawn into the image; without a size nothing happens.
TEST(ChainServices, AreaOutline) {
    IChainServices services;
    MP_Params record;
    std::memset(&record, 0, sizeof(record));
    ChainApplyAreaGeometry(record.p[0], 1, 0.5f);
    std::vector<uint16_t> image = Flat(30000, 30000, 30000);
    services.DrawAreaOutline(kW, kH, image.data(), record);
    EXPECT_NE(image, Flat(30000, 30000, 30000));
    std::vector<uint16_t> untouched = Flat(30000, 30000, 30000);
    services.DrawAreaOutline(0, kH, untouched.data(), record);
    EXPECT_EQ(untouched, Flat(30000, 30000, 30000));
}
