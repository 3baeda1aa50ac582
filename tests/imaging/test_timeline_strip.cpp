// The sequence player's timeline strip: the fast path (every frame scaled once, rows on all
// threads) against a plain path that scales the frames again for every thumbnail, one thumbnail
// after the other; and worked values for a series of five frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "common/ThreadCompare.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/Rescale.h"
#include "engine/imaging/View.h"

namespace {

using Image = std::vector<uint16_t>;
using Display = std::vector<uint32_t>;

Image RandomImage(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 65535);
    Image img(size_t(w) * h * 3);
    for (auto& v : img) v = uint16_t(d(rng));
    return img;
}

Image Uniform(int w, int h, uint16_t r, uint16_t g, uint16_t b) {
    Image img(size_t(w) * h * 3);
    for (size_t i = 0; i < img.size(); i += 3) img[i] = r, img[i + 1] = g, img[i + 2] = b;
    return img;
}

int Trunc(float v) { return int(v); }

// The strip thumbnail by thumbnail: thumbnail i at column trunc((W - Tw) i / max(n - 1, 1)),
// its frame (or the mix of two) scaled anew, copied over what lies there.
Display PlainStrip(int Fw, int Fh, int W, int H, int F, const uint16_t* const* frames, bool smooth) {
    const int Tw = (Fw > 0 && Fh > 0) ? Trunc(float(H) * float(Fw) / float(Fh)) : 0;
    Image strip(size_t(W) * H * 3, 0x2E00);
    if (Tw > 0 && F > 0) {
        Image a(size_t(Tw) * H * 3), b(a.size());
        const auto scale = [&](int index, Image& out) {
            if (!frames[index]) return std::fill(out.begin(), out.end(), uint16_t(0x2E00));
            MP_RescaleRegion(float(Tw), float(H), float(Tw), float(Fw), float(Fh), 0, 0, float(Fw), float(Fh),
                             frames[index], out.data());
        };
        const int n = std::max(1, W / Tw);
        for (int i = 0; i < n; ++i) {
            const int o = Trunc(float(W - Tw) * float(i) / float(std::max(n - 1, 1)));
            if (!smooth) {
                scale(std::min(Trunc(float(F) * float(o) / float(W)), F - 1), a);
            } else {
                const float t = float(std::max(F - 1, 1)) * float(o) / float(W);
                const int ia = std::min(Trunc(t), F - 1), ib = std::min(ia + 1, F - 1);
                const int s = Trunc(256.0f * (t - float(ia)));
                scale(ia, a);
                scale(ib, b);
                for (size_t k = 0; k < a.size(); ++k) a[k] = uint16_t((s * b[k] + (256 - s) * a[k]) >> 8);
            }
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < Tw; ++x)
                    if (o + x >= 0 && o + x < W)
                        std::memcpy(&strip[(size_t(y) * W + size_t(o + x)) * 3], &a[(size_t(y) * Tw + size_t(x)) * 3], 6);
        }
    }
    for (int r = 0; r < 7; ++r)
        for (int y : {r, H - 1 - r}) {
            if (y < 0 || y >= H) continue;
            for (int x = 0; x < W; ++x)
                if (!(r >= 3 && r <= 5 && (x & 7) >= 2 && (x & 7) <= 5))
                    std::fill_n(&strip[(size_t(y) * W + size_t(x)) * 3], 3, uint16_t(0x2E00));
        }
    Display out(size_t(W) * H);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = 0xFF000000u | uint32_t(strip[3 * i] >> 8) << 16 | uint32_t(strip[3 * i + 1] >> 8) << 8 |
                 uint32_t(strip[3 * i + 2] >> 8);
    return out;
}

Display FastStrip(int Fw, int Fh, int W, int H, int F, const uint16_t* const* frames, bool smooth) {
    Display out(size_t(W) * H, 0u);
    EXPECT_EQ(MP_UI_CalcTimelineStrip(Fw, Fh, W, H, F, frames, out.data(), smooth ? 1 : 0), 0);
    return out;
}

}  // namespace

TEST(TimelineStrip, SameBytesAsThePlainPathForManyShapes) {
    // Frames in landscape and portrait, scaled down by area (2 and more) and bilinear (below 2);
    // strips wider and narrower than one thumbnail, one to five frames, a missing frame.
    struct Case {
        int Fw, Fh, W, H, F;
    };
    const Case cases[] = {{97, 61, 333, 20, 3}, {97, 61, 200, 31, 5}, {61, 97, 61, 40, 2}, {97, 61, 10, 20, 3},
                          {40, 30, 517, 24, 1}, {97, 61, 64, 16, 4},  {30, 60, 300, 45, 5}};
    std::vector<Image> images;
    for (unsigned i = 0; i < 5; ++i) images.push_back(RandomImage(97, 97, 11 + i));
    for (const Case& c : cases)
        for (bool smooth : {false, true}) {
            std::vector<const uint16_t*> frames;
            for (int i = 0; i < c.F; ++i) frames.push_back(images[size_t(i)].data());
            if (c.F == 4) frames[2] = nullptr;  // drawn as the background
            const Display plain = PlainStrip(c.Fw, c.Fh, c.W, c.H, c.F, frames.data(), smooth);
            const Display fast = FastStrip(c.Fw, c.Fh, c.W, c.H, c.F, frames.data(), smooth);
            EXPECT_EQ(quietra_test::FirstDifference(plain, fast), -1)
                << c.Fw << "x" << c.Fh << " frames on " << c.W << "x" << c.H << ", " << c.F << " frames, smooth "
                << smooth;
        }
}

TEST(TimelineStrip, SameBytesAtEveryThreadCount) {
    std::vector<Image> images;
    for (unsigned i = 0; i < 3; ++i) images.push_back(RandomImage(173, 115, 40 + i));
    const uint16_t* frames[3] = {images[0].data(), images[1].data(), images[2].data()};
    for (bool smooth : {false, true})
        quietra_test::ExpectSameBytesAtThreadCounts([&] { return FastStrip(173, 115, 611, 37, 3, frames, smooth); });
}

TEST(TimelineStrip, FiveFramesSpreadAlongTheStrip) {
    // Frames 30 x 20 on a strip 100 x 20: thumbnails 30 wide, three at columns 0, 35 and 70,
    // the background between them. Frame i has red 0x1000 (i + 1); row 10 lies inside.
    std::vector<Image> images;
    for (int i = 0; i < 5; ++i) images.push_back(Uniform(30, 20, uint16_t(0x1000 * (i + 1)), 0x8000, 0x2000));
    const uint16_t* frames[5] = {images[0].data(), images[1].data(), images[2].data(), images[3].data(),
                                 images[4].data()};
    const auto red = [](const Display& d, int x) { return (d[size_t(10) * 100 + size_t(x)] >> 16) & 0xFF; };
    // Without blending frame trunc(5 o / 100): 0, 1 and 3.
    const Display plain = FastStrip(30, 20, 100, 20, 5, frames, false);
    const std::pair<int, uint32_t> columns[] = {{0, 0x10},  {29, 0x10}, {32, 0x2E}, {35, 0x20},
                                                {64, 0x20}, {67, 0x2E}, {70, 0x40}, {99, 0x40}};
    for (const auto& [x, value] : columns) EXPECT_EQ(red(plain, x), value) << "column " << x;
    EXPECT_EQ(plain[size_t(10) * 100 + 50], 0xFF208020u);
    // Blended, t = 4 o / 100: 1.4 mixes frames 1 and 2 with s = trunc(256 x 0.4) = 102:
    // (102 x 0x3000 + 154 x 0x2000) >> 8 = 9824, high byte 38; 2.8 mixes frames 2 and 3 with
    // s = trunc(256 x 0.8) = 204: (204 x 0x4000 + 52 x 0x3000) >> 8 = 15552, high byte 60.
    const Display blended = FastStrip(30, 20, 100, 20, 5, frames, true);
    EXPECT_EQ(red(blended, 0), 0x10u);
    EXPECT_EQ(red(blended, 40), 38u);
    EXPECT_EQ(red(blended, 80), 60u);
}
