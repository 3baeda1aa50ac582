// The presets dock's thumbnail work beside the chain runs a tile click starts: a worker makes
// thumbnails (the picture reduced to tile size, then the tile's chain over the thumbnail buffer)
// while the GUI thread runs chains over the preview buffer and reads that buffer as the window's
// result pixmap does. Every result equals the same run made alone. The thread-sanitizer tree
// builds this file on its own (test_thumbnail_threads), without the window's widgets.
#include <gtest/gtest.h>

#include <QString>
#include <cstring>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/EngineState.h"
#include "mainwindow/BuiltInChain.h"
#include "pipeline/chain/KernelRunner.h"
#include "pipeline/chain/PostProcessing.h"
#include "pipeline/chain/WorkBuffers.h"

namespace {

SRgb48Image NoisyPicture(int w, int h, unsigned seed) {
    SRgb48Image image;
    image.width = w;
    image.height = h;
    image.pixels.resize(size_t(w) * size_t(h) * 3);
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, 2500.0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const double v = 12000.0 + 300.0 * x + 150.0 * y + 4000.0 * c + noise(random);
                image.pixels[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] =
                    uint16_t(std::clamp(v, 0.0, 65535.0));
            }
    return image;
}

CPostProcessing ShippedPreset(const char* name) {
    CPostProcessing chain;
    chain.SetFileName(QStringLiteral(QUIETRA_SOURCE_DIR "/app/settings/") + QLatin1String(name));
    EXPECT_TRUE(chain.Load()) << name;
    EXPECT_FALSE(chain.Operators().empty()) << name;
    return chain;
}

// The thumbnail job of a tile: the picture reduced into the tile's box once, then the chain
// over the thumbnail buffer at the picture's size.
std::vector<uint16_t> Thumbnail(const SRgb48Image& picture, const CPostProcessing& chain, IKernelRunner& runner) {
    QString error;
    const RgbImagePtr small = ScaleIntoBox(picture, 48, 32, &error);
    if (!small) return {};
    const RgbImagePtr out =
        RunChain(*small, chain, nullptr, small->width, small->height, true, runner, &error, picture.width, picture.height);
    return out ? out->pixels : std::vector<uint16_t>();
}

// A click: the tile's chain over the preview buffer; the result read back from that buffer.
std::vector<uint16_t> Preview(const SRgb48Image& picture, const CPostProcessing& chain, IKernelRunner& runner) {
    QString error;
    if (!RunChain(picture, chain, nullptr, 1280, 960, false, runner, &error)) return {};
    int32_t w = 0, h = 0;
    const uint16_t* buffer = GetPostProcessingBuffer(false, &w, &h);
    return buffer ? std::vector<uint16_t>(buffer, buffer + size_t(w) * size_t(h) * 3) : std::vector<uint16_t>();
}

}  // namespace

TEST(ThumbnailThreads, ThumbnailsBesideClickedTilesKeepTheirResults) {
    MP_ResetEngineValues();
    const SRgb48Image picture = NoisyPicture(97, 61, 11);
    const std::vector<CPostProcessing> chains = {ShippedPreset("quietrapp_v3_web.ini"),
                                                 ShippedPreset("quietrapp_v3_sharpen_soft.ini"),
                                                 ShippedPreset("quietrapp_v3_nightshot.ini")};
    CCpuKernelRunner runner;  // one runner, as the window hands the same one to both
    std::vector<std::vector<uint16_t>> thumbnails, previews;
    for (const CPostProcessing& chain : chains) {
        thumbnails.push_back(Thumbnail(picture, chain, runner));
        previews.push_back(Preview(picture, chain, runner));
        ASSERT_EQ(thumbnails.back().size(), size_t(48 * 30 * 3));  // 97 x 61 into 48 x 32
        ASSERT_EQ(previews.back().size(), picture.pixels.size());
        ASSERT_NE(previews.back(), picture.pixels) << "the chain changed nothing: nothing to compare";
    }
    constexpr int kRounds = 2;
    std::vector<std::vector<uint16_t>> madeThumbnails, madePreviews;
    std::thread worker([&] {
        for (int round = 0; round < kRounds; ++round)
            for (const CPostProcessing& chain : chains) madeThumbnails.push_back(Thumbnail(picture, chain, runner));
    });
    for (int round = 0; round < kRounds; ++round)
        for (size_t i = chains.size(); i-- > 0;) madePreviews.push_back(Preview(picture, chains[i], runner));
    worker.join();
    ASSERT_EQ(madeThumbnails.size(), chains.size() * kRounds);
    ASSERT_EQ(madePreviews.size(), chains.size() * kRounds);
    for (size_t k = 0; k < madeThumbnails.size(); ++k) EXPECT_EQ(madeThumbnails[k], thumbnails[k % chains.size()]) << k;
    for (size_t k = 0; k < madePreviews.size(); ++k)
        EXPECT_EQ(madePreviews[k], previews[chains.size() - 1 - k % chains.size()]) << k;
    MP_ResetEngineValues();
}
