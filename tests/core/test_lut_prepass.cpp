#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/blocks/Lut.h"

namespace {

using Pixel = std::array<uint16_t, 3>;

// Every test leaves the engine values it touches as start-up sets them.
class ChromaticityPrePass : public ::testing::Test {
protected:
    void TearDown() override {
        MP_UI_SetOptionBits(0);
        MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
        MP_SetThreadCount(8);
    }
};

std::vector<uint16_t> Flat(int w, int h, Pixel px) {
    std::vector<uint16_t> img;
    img.reserve(size_t(w) * h * 3);
    for (int i = 0; i < w * h; ++i) img.insert(img.end(), px.begin(), px.end());
    return img;
}

// Left half `left`, right half (x >= w / 2) `right`.
std::vector<uint16_t> Split(int w, int h, Pixel left, Pixel right) {
    std::vector<uint16_t> img;
    img.reserve(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Pixel& p = x < w / 2 ? left : right;
            img.insert(img.end(), p.begin(), p.end());
        }
    return img;
}

Pixel At(const std::vector<uint16_t>& img, int w, int x, int y) {
    const size_t i = (size_t(y) * w + x) * 3;
    return {img[i], img[i + 1], img[i + 2]};
}

std::vector<uint16_t> PrePass(int bits, float x, const std::vector<uint16_t>& src, int w, int h,
                          std::vector<uint16_t> guide) {
    MP_UI_SetOptionBits(bits);
    EXPECT_EQ(MP_calcChromaticityPrePass(x, src.data(), guide.data(), w, h), MP_SUCCESS);
    return guide;
}

TEST_F(ChromaticityPrePass, GuideHoldsFifteenBitChromaticityWeights) {
    // c = s / 65535 + 0.001, p = c^k, guide = trunc(p x 32767 / (pR + pG + pB)); the highest
    // power bit wins. No radius bit: the guide is not smoothed.
    struct Case {
        int bits;
        Pixel src, guide;
    };
    const Case cases[] = {
        {0x100, {65535, 0, 0}, {32701, 32, 32}},
        {0x100, {32768, 32768, 32768}, {10922, 10922, 10922}},
        {0x100, {0, 0, 16384}, {129, 129, 32507}},
        {0x100, {10000, 20000, 40000}, {4698, 9366, 18702}},
        {0x300, {65535, 0, 0}, {32766, 0, 0}},  // k = 2
        {0x300, {10000, 20000, 40000}, {1573, 6254, 24938}},
        {0x900, {10000, 20000, 40000}, {122, 1932, 30712}},  // k = 4
        // Passes and detail bits without a radius bit change nothing after the guide.
        {0x100 | 0x80 | 0x80000, {65535, 0, 0}, {32701, 32, 32}},
    };
    const int w = 7, h = 5;
    for (const Case& c : cases) {
        const auto src = Flat(w, h, c.src);
        const auto guide = PrePass(c.bits, 0.5f, src, w, h, std::vector<uint16_t>(src.size(), 1));
        EXPECT_EQ(guide, Flat(w, h, c.guide)) << std::hex << c.bits << std::dec << " src "
                                              << c.src[0] << "," << c.src[1] << "," << c.src[2];
    }
}

TEST_F(ChromaticityPrePass, WithoutPowerBitTheGuideIsOnlySmoothed) {
    const int w = 40, h = 40;
    const auto src = Flat(w, h, {1000, 2000, 3000});
    // Untouched without any bit that acts.
    EXPECT_EQ(PrePass(0x10, 1.0f, src, w, h, Flat(w, h, {10922, 5, 0})), Flat(w, h, {10922, 5, 0}));
    // Radius bit 0.025: R = max(1, trunc(40 x 0.025 x 1)) = 1, so r = 1 and a flat 10922 becomes
    // ((2 x 10922 >> 8) x 32768) >> 8 = 85 x 128 = 10880 in both directions.
    EXPECT_EQ(PrePass(0x1000, 1.0f, src, w, h, Flat(w, h, {10922, 5, 300})),
              Flat(w, h, {10880, 0, 256}));
}

TEST_F(ChromaticityPrePass, SmoothingRadiusScalesWithTheShorterSideAndTheCallersScale) {
    // Red left half, blue right half of an 80 x 80 picture; the k = 1 guide is (32701, 32, 32)
    // and (32, 32, 32701). The window of output i runs i - r + 1 .. i + r; the red guide channel
    // of the columns around the edge (40) after one pass (all values are stable vertically):
    //   r = 1 (weight 32768): col 38 32640, col 39 (32733 >> 8) x 128 = 16256, col 40 0;
    //   r = 2 (weight 16384): col 38 (98135 >> 8) x 64 = 24512, col 39 16320, col 40 8192,
    //                          col 41 0;
    //   r = 8 (weight 4096): col 0 (16 x 32701 >> 8) x 16 = 32688, col 39 (261864 >> 8) x 16 =
    //                         16352.
    struct Case {
        int bits;
        float x;
        std::vector<std::pair<int, uint16_t>> red;  // column, red guide value
    };
    const Case cases[] = {
        // fr = 0.05: R = max(1, trunc(80 x 0.05 x x)).
        {0x2100, 0.5f, {{0, 32640}, {37, 32640}, {38, 24512}, {39, 16320}, {40, 8192}, {41, 0}}},
        {0x2100, 0.25f, {{0, 32640}, {38, 32640}, {39, 16256}, {40, 0}}},
        {0x2100, 0.0f, {{38, 32640}, {39, 16256}, {40, 0}}},   // R = P = 1
        {0x2100, -3.0f, {{38, 32640}, {39, 16256}, {40, 0}}},  // likewise
        {0x2100, 2.0f, {{0, 32688}, {39, 16352}}},              // R = 8
        // fr = 0.1, two passes: R = max(2, trunc(80 x 0.1 x 0.5)) = 4, r = 2 per pass; the
        // second pass runs over 32640, 24512, 16320, 8192, 0:
        // col 37 (106112 >> 8) x 64 = 26496, col 39 (49024 >> 8) x 64 = 12224, col 41 2048.
        {0x8120, 0.5f, {{36, 30592}, {37, 26496}, {38, 20416}, {39, 12224}, {40, 6080}, {41, 2048}, {42, 0}}},
    };
    const int w = 80, h = 80;
    const auto src = Split(w, h, {65535, 0, 0}, {0, 0, 65535});
    for (const Case& c : cases) {
        const auto guide = PrePass(c.bits, c.x, src, w, h, std::vector<uint16_t>(src.size(), 0));
        for (const auto& [col, red] : c.red)
            for (int y : {0, 41, 79})
                EXPECT_EQ(At(guide, w, col, y)[0], red)
                    << std::hex << c.bits << std::dec << " x " << c.x << " col " << col << " row " << y;
    }
}

TEST_F(ChromaticityPrePass, DetailProtectionFollowsTheGuidedLuminance) {
    const int w = 80, h = 80;
    // Flat picture: the detail measure is flat, so its normalisation gives 65535 everywhere and
    // m = 32767: guide = (guide x 32767 + A x 0) >> 15, one unit below the unsmoothed guide.
    const auto flat = Flat(w, h, {32768, 32768, 32768});
    const uint16_t g = uint16_t((10922u * 32767u) >> 15);  // 10921
    EXPECT_EQ(PrePass(0x11100, 1.0f, flat, w, h, std::vector<uint16_t>(flat.size(), 0)),
              Flat(w, h, {g, g, g}));

    // Red beside blue has the same guided luminance (65535 x 32701 >> 15 on either side), though
    // not the same weighted luminance: the mask stays flat and the edge keeps its unsmoothed
    // guide, where smoothing alone would give 16256 at column 39.
    MP_UI_SetLuminanceWeights(0.299f, 0.587f, 0.114f);
    const auto edge = Split(w, h, {65535, 0, 0}, {0, 0, 65535});
    const auto guide = PrePass(0x11100, 1.0f, edge, w, h, std::vector<uint16_t>(edge.size(), 0));
    const uint16_t strong = uint16_t((32701u * 32767u) >> 15), weak = uint16_t((32u * 32767u) >> 15);
    for (int x : {0, 39, 40, 79}) {
        const Pixel expect = x < 40 ? Pixel{strong, weak, weak} : Pixel{weak, weak, strong};
        EXPECT_EQ(At(guide, w, x, 17), expect) << x;
    }
}

TEST_F(ChromaticityPrePass, SameWithOneAndEightThreads) {
    const int w = 131, h = 67;
    std::mt19937 rng(11);
    std::vector<uint16_t> src(size_t(w) * h * 3);
    for (auto& v : src) v = uint16_t(rng());
    for (int bits : {0x100, 0x4240, 0x28480, 0x82840}) {
        MP_SetThreadCount(1);
        const auto one = PrePass(bits, 0.8f, src, w, h, std::vector<uint16_t>(src.size(), 0));
        MP_SetThreadCount(8);
        const auto eight = PrePass(bits, 0.8f, src, w, h, std::vector<uint16_t>(src.size(), 0));
        EXPECT_EQ(one, eight) << std::hex << bits;
    }
}

TEST_F(ChromaticityPrePass, MissingImagesAreRefused) {
    std::vector<uint16_t> img(4 * 4 * 3, 9);
    MP_UI_SetOptionBits(0x1100);
    EXPECT_EQ(MP_calcChromaticityPrePass(1.0f, nullptr, img.data(), 4, 4), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcChromaticityPrePass(1.0f, img.data(), nullptr, 4, 4), MP_ZEROPOINTER);
    EXPECT_EQ(img, std::vector<uint16_t>(4 * 4 * 3, 9));
}

}  // namespace
