// Frame stacking and calibration with bias, dark and flat frames.
#include <algorithm>
#include <cmath>

#include "FusionTestUtil.h"
#include "common/ThreadCompare.h"

using namespace fusiontest;

namespace {

// N frames of w x h whose pixel (0, 0) holds the given values in all channels and whose other
// pixels hold 1000 x (frame + 1).
std::vector<Image> Frames(const std::vector<uint16_t>& first, int w, int h) {
    std::vector<Image> f;
    for (size_t k = 0; k < first.size(); ++k) {
        Image img(size_t(w) * h * 3, uint16_t(1000 * (k + 1)));
        img[0] = img[1] = img[2] = first[k];
        f.push_back(img);
    }
    return f;
}

struct StackOut {
    std::vector<int32_t> result;
    int64_t rejected[3] = {};
    int32_t rc = -99;
};

StackOut Stack(int mode, const std::vector<Image>& frames, int w, int h, float kl = 1.0f, float kh = 1.0f) {
    StackOut o;
    o.result.assign(size_t(w) * h * 3, -7);
    std::vector<const uint16_t*> ptr;
    for (const auto& f : frames) ptr.push_back(f.data());
    o.rc = MP_UI_StackFrames(mode, int32_t(ptr.size()), 0, h, w, ptr.data(), o.result.data(), &o.rejected[0],
                             &o.rejected[1], &o.rejected[2], kl, kh);
    return o;
}

TEST(FrameStack, ModesOnWorkedValues) {
    EnsureEngine();
    // Median of 10, 20, 30, 40 is the upper middle value 30; three values rejected per channel.
    auto o = Stack(1, Frames({10, 20, 30, 40}, 3, 2), 3, 2);
    ASSERT_EQ(o.rc, MP_SUCCESS);
    EXPECT_EQ(o.result[0], 30);
    EXPECT_EQ(o.result[3], 3000);  // 1000, 2000, 3000, 4000
    EXPECT_EQ(o.rejected[0], 3 * 6);
    // Sigma clipping around the median: sigma 0.3656, bounds about -23860 .. 24060.
    o = Stack(2, Frames({100, 100, 100, 100, 60000}, 1, 1), 1, 1);
    EXPECT_EQ(o.result[0], 100);
    EXPECT_EQ(o.rejected[0], 1);
    EXPECT_EQ(o.rejected[2], 1);
    // Mode 3 with one frame keeps it; mode 0 is the plain mean of all.
    o = Stack(3, Frames({1234}, 1, 1), 1, 1);
    EXPECT_EQ(o.result[0], 1234);
    EXPECT_EQ(o.rejected[0], 0);
    o = Stack(0, Frames({100, 100, 100, 100, 60000}, 1, 1), 1, 1);
    EXPECT_EQ(o.result[0], 12080);
    // Mode 3 with kappas 0.5 (sigma 0.2742, so +-8986): the outlier's window mean 12080 is far
    // from it; the last 100 has the window mean 10083 (bounds 1097..19069) and goes too.
    o = Stack(3, Frames({100, 100, 100, 100, 100, 100, 100, 100, 100, 60000}, 1, 1), 1, 1, 0.5f, 0.5f);
    EXPECT_EQ(o.result[0], 100);
    EXPECT_EQ(o.rejected[0], 2);
    // Counters are added to.
    StackOut again = Stack(1, Frames({10, 20, 30, 40}, 1, 1), 1, 1);
    std::vector<const uint16_t*> ptr;
    auto frames = Frames({10, 20, 30, 40}, 1, 1);
    for (const auto& f : frames) ptr.push_back(f.data());
    MP_UI_StackFrames(1, 4, 0, 1, 1, ptr.data(), again.result.data(), &again.rejected[0], &again.rejected[1],
                      &again.rejected[2], 1, 1);
    EXPECT_EQ(again.rejected[0], 6);
}

TEST(FrameStack, AMissingFrameWritesNothingAndReportsIt) {
    EnsureEngine();
    auto frames = Frames({1, 2, 3}, 4, 3);
    std::vector<const uint16_t*> ptr = {frames[0].data(), nullptr, frames[2].data()};
    std::vector<int32_t> result(36, -7);
    int64_t r = 5, g = 5, b = 5;
    EXPECT_EQ(MP_UI_StackFrames(1, 3, 0, 3, 4, ptr.data(), result.data(), &r, &g, &b, 1, 1), MP_ZEROPOINTER);
    EXPECT_EQ(std::count(result.begin(), result.end(), -7), 36);
    EXPECT_EQ(r, 5);
    EXPECT_EQ(MP_UI_StackFrames(1, 0, 0, 3, 4, ptr.data(), result.data(), &r, &g, &b, 1, 1), MP_ZEROPOINTER);
    // NaN kappas and odd modes run clean.
    ptr[1] = frames[1].data();
    for (int mode : {-1, 0, 1, 2, 3, 9})
        EXPECT_EQ(MP_UI_StackFrames(mode, 3, 0, 3, 4, ptr.data(), result.data(), &r, &g, &b, NAN, INFINITY), MP_SUCCESS);
}

TEST(FrameStack, BandsAndThreadsGiveTheSameResult) {
    EnsureEngine();
    const int w = 23, h = 19;
    std::vector<Image> frames;
    for (unsigned k = 0; k < 7; ++k) frames.push_back(RandomImage(w, h, 40 + k));
    for (int mode : {0, 1, 2, 3}) {
        const auto whole = quietra_test::ExpectSameBytesAtThreadCounts([&] { return Stack(mode, frames, w, h).result; });
        // Stacking rows 5..12 from bands that start at row 5 writes the same rows.
        std::vector<Image> bands;
        for (const auto& f : frames) bands.emplace_back(f.begin() + 5 * w * 3, f.begin() + 12 * w * 3);
        std::vector<const uint16_t*> ptr;
        for (const auto& b : bands) ptr.push_back(b.data());
        std::vector<int32_t> result(size_t(w) * h * 3, -7);
        int64_t r = 0, g = 0, b = 0;
        ASSERT_EQ(MP_UI_StackFrames(mode, 7, 5, 12, w, ptr.data(), result.data(), &r, &g, &b, 1.0f, 1.0f), MP_SUCCESS);
        for (size_t i = 0; i < result.size(); ++i) {
            const size_t y = i / (size_t(w) * 3);
            if (y >= 5 && y < 12)
                ASSERT_EQ(result[i], whole[i]) << mode;
            else
                ASSERT_EQ(result[i], -7) << mode;
        }
    }
}

TEST(FrameStack, SumAndBias) {
    EnsureEngine();
    Image a = {100, 200, 300, 65535, 0, 1}, bias = {150, 200, 299, 1, 0, 2};
    std::vector<uint32_t> sum(6, 1);
    ASSERT_EQ(MP_UI_AddFrameToSum(2, 1, sum.data(), a.data()), MP_SUCCESS);
    EXPECT_EQ(sum, (std::vector<uint32_t>{101, 201, 301, 65536, 1, 2}));
    ASSERT_EQ(MP_UI_CalibrateBiasFrame(a.data(), bias.data(), 2, 1), MP_SUCCESS);
    EXPECT_EQ(a, (Image{0, 0, 1, 65534, 0, 0}));  // never wrapped
    EXPECT_EQ(MP_UI_CalibrateBiasFrame(nullptr, bias.data(), 2, 1), MP_ZEROPOINTER);
}

TEST(FrameStack, DarkFrameReplacesHotPixels) {
    EnsureEngine();
    const int w = 9, h = 7;
    // A black picture with one hot pixel where the dark frame is hot: its unflagged
    // neighbours (all 0) replace it (lum 0).
    Image pic(size_t(w) * h * 3, 0), dark(size_t(w) * h * 3, 10);
    const size_t hot = (size_t(3) * w + 4) * 3;
    pic[hot] = pic[hot + 1] = pic[hot + 2] = 20000;
    dark[hot] = dark[hot + 1] = dark[hot + 2] = 5000;
    for (int it : {1, 2, 0}) {
        Image p = pic;
        ASSERT_EQ(MP_UI_CalibrateDarkFrame(it, p.data(), dark.data(), w, h, 2, 100), MP_SUCCESS);
        // lum = (20000 x (wr + wg + wb)) >> 16, about 5000 of 16384 on the first pass: own x lum + 0.
        float lr, lg, lb;
        MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
        const int64_t wsum = int64_t(lr * 16384.0f) + int64_t(lg * 16384.0f) + int64_t(lb * 16384.0f);
        const int first = int((int64_t(20000) * ((int64_t(20000) * wsum) >> 16)) >> 14);
        if (it == 2) EXPECT_LT(p[hot], first) << it;  // the second pass lowers it again
        else EXPECT_EQ(p[hot], first) << it;
    }
    // A hot pixel at full white keeps nearly its value.
    Image white = pic;
    white[hot] = white[hot + 1] = white[hot + 2] = 65535;
    ASSERT_EQ(MP_UI_CalibrateDarkFrame(1, white.data(), dark.data(), w, h, 2, 100), MP_SUCCESS);
    EXPECT_GE(white[hot], 65500);
    // A picture mid-grey around a hot pixel: the mean of the clean neighbours.
    Image grey(size_t(w) * h * 3, 30000);
    grey[hot] = grey[hot + 1] = grey[hot + 2] = 0;
    ASSERT_EQ(MP_UI_CalibrateDarkFrame(1, grey.data(), dark.data(), w, h, 1, 100), MP_SUCCESS);
    EXPECT_EQ(grey[hot], 30000);  // lum 0: all from the 8 clean neighbours
    EXPECT_EQ(MP_UI_CalibrateDarkFrame(1, nullptr, dark.data(), w, h, 1, 100), MP_ZEROPOINTER);
    // Bad radius and iteration counts run clean.
    for (int r : {-5, 0, 100000}) EXPECT_EQ(MP_UI_CalibrateDarkFrame(-3, grey.data(), dark.data(), w, h, r, -1), MP_SUCCESS);
}

TEST(FrameStack, DarkFrameIsTheSameAtEveryThreadCount) {
    EnsureEngine();
    const int w = 31, h = 17;
    const Image pic = RandomImage(w, h, 3);
    Image dark(size_t(w) * h * 3, 0);
    for (size_t i = 0; i < dark.size(); i += 37) dark[i] = 9000;
    quietra_test::ExpectSameBytesAtThreadCounts([&] {
        Image p = pic;
        MP_UI_CalibrateDarkFrame(3, p.data(), dark.data(), w, h, 2, 1000);
        return p;
    });
}

TEST(FrameStack, FlatFrame) {
    EnsureEngine();
    const int w = 6, h = 5;
    const Image pic = RandomImage(w, h, 9);
    // A uniform grey flat with strength 1: gain 1 and colour factor 1, unchanged up to truncation.
    Image flat(size_t(w) * h * 3, 30000);
    Image p = pic;
    ASSERT_EQ(MP_UI_CalibrateFlatFrame(p.data(), flat.data(), w, h, 1.0f), MP_SUCCESS);
    for (size_t i = 0; i < p.size(); ++i) EXPECT_NEAR(p[i], pic[i], 2) << i;
    // Strength 0 leaves the picture unchanged.
    Image vignetted = flat;
    for (int x = 0; x < w; ++x) vignetted[size_t(x) * 3] = 10000;
    p = pic;
    ASSERT_EQ(MP_UI_CalibrateFlatFrame(p.data(), vignetted.data(), w, h, 0.0f), MP_SUCCESS);
    EXPECT_EQ(p, pic);
    // A half-bright flat pixel doubles the picture there (gain = mean / value).
    Image dim = flat;
    dim[0] = dim[1] = dim[2] = 15000;
    Image q(size_t(w) * h * 3, 10000);
    ASSERT_EQ(MP_UI_CalibrateFlatFrame(q.data(), dim.data(), w, h, 1.0f), MP_SUCCESS);
    EXPECT_NEAR(q[0], 10000.0 * (30000.0 * (w * h - 1) + 15000.0) / (w * h) / 15000.0, 30);
    // A strongly coloured flat pixel drives the colour factor negative: 0, not a wrapped value.
    Image red = flat;
    red[0] = 65535;
    red[1] = red[2] = 0;
    Image r(size_t(w) * h * 3, 20000);
    ASSERT_EQ(MP_UI_CalibrateFlatFrame(r.data(), red.data(), w, h, 1.0f), MP_SUCCESS);
    EXPECT_EQ(r[0], 0);
    // A black flat and NaN strengths run clean.
    Image black(size_t(w) * h * 3, 0);
    for (float s : {NAN, -1.0f, 10.0f, 0.5f}) EXPECT_EQ(MP_UI_CalibrateFlatFrame(r.data(), black.data(), w, h, s), MP_SUCCESS);
}

}  // namespace
