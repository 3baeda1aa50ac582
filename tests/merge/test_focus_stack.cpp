// Focus-stack weight operators and the separable box blur.
#include <algorithm>
#include <cmath>
#include <string>

#include "FusionTestUtil.h"
#include "common/ThreadCompare.h"

using namespace fusiontest;

namespace {

TEST(FocusStack, AFlatPictureGivesTheMinimumWeightEverywhere) {
    EnsureEngine();
    const int w = 20, h = 14;
    Image flat(size_t(w) * h * 3, 30000);
    for (const char* name : FocusKernels()) {
        for (float p3 : {0.0f, 0.5f}) {
            auto p = Params(0.1f);
            p->p[3][0] = p3;
            p->p[2][0] = 1.0f;
            const auto map = RunWeight(name, flat, w, h, p.get());
            for (uint16_t v : map) ASSERT_EQ(v, 1) << name;
        }
    }
}

// A vertical edge at x = 10: with T = 0 and W = 1 the pixels within K of it gain weight, those
// farther away keep the minimum.
TEST(FocusStack, ASharpEdgeRaisesTheWeightsWithinTheRadius) {
    EnsureEngine();
    const int w = 24, h = 12;
    Image img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) img[(size_t(y) * w + x) * 3 + c] = x < 10 ? 10000 : 50000;
    const char* plain[] = {"MP_calcPixelZyrfocusstacklin", "MP_calcPixelZyrfocusstacklum", "MP_calcPixelZyrfocusstackmce",
                           "MP_calcPixelZyrfocusstackmse", "MP_calcPixelZyrfocusstackvar", "MP_calcPixelZyrfocusstackrgb"};
    for (const char* name : plain) {
        auto p = Params(0.13f);  // K = 3
        p->p[2][0] = 0.5f;
        p->p[3][0] = 0.0f;
        const auto map = RunWeight(name, img, w, h, p.get());
        for (int x = 0; x < w; ++x) {
            const uint16_t v = map[size_t(5) * w + x];
            if (x >= 7 && x <= 12)
                EXPECT_GT(v, 1) << name << " x " << x;  // within K of the step between 9 and 10
            if (x <= 5 || x >= 14) EXPECT_EQ(v, 1) << name << " x " << x;
        }
    }
}

// The mean over the footprint of the absolute-difference measure, worked out per pixel in double.
TEST(FocusStack, VarMemberMatchesTheFootprintMeanOfItsMeasure) {
    EnsureEngine();
    const int w = 17, h = 13;
    const Image img = RandomImage(w, h, 5);
    auto p = Params(0.09f);  // K = 2
    p->p[2][0] = 0.3f;
    p->p[3][0] = 0.02f;
    const int K = 2;
    const double W = std::pow(0.6, 3.0), T = 0.02f * 0.5f * 0.4f;  // no damping below 1 MP
    auto at = [&](int x, int y, int c) {
        return double(img[(size_t(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)) * 3 + c]);
    };
    auto measure = [&](int x, int y) {
        double s = 0;
        const int nb[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& n : nb)
            for (int c = 0; c < 3; ++c) s += std::fabs(at(x + n[0], y + n[1], c) - at(x, y, c));
        return s / 65535.0 / 12.0;
    };
    const auto map = RunWeight("MP_calcPixelZyrfocusstackvar", img, w, h, p.get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double sum = 0;
            int n = 0;
            for (int dy = -K; dy <= K; ++dy) {
                if (y + dy < 0 || y + dy >= h) continue;
                for (int dx = -p->lx[500 + dy]; dx <= p->lx[500 + dy]; ++dx)
                    if (x + dx >= 0 && x + dx < w) sum += measure(x + dx, y + dy), ++n;
            }
            const double wt = std::clamp(W * sum / n - T, 0.0, 1.0);
            EXPECT_NEAR(map[size_t(y) * w + x], Contract(wt), 2) << x << "," << y;
        }
}

TEST(FocusStack, ThresholdDampingOnLargePictures) {
    // 24 MP: T / 24^0.08, about 0.775 T; at or below one megapixel no damping.
    EXPECT_NEAR(MP_FocusStackDamping(6000, 4000, 0.08f), 0.775, 0.001);
    EXPECT_NEAR(MP_FocusStackDamping(6000, 4000, 0.01f), std::pow(24.0, -0.01), 1e-6);
    EXPECT_EQ(MP_FocusStackDamping(1000, 1000, 0.08f), 1.0f);
    EXPECT_EQ(MP_FocusStackDamping(6000, 4000, 0.0f), 1.0f);
}

TEST(FocusStack, PyramidMembersAverageThreeScales) {
    EnsureEngine();
    // On a flat picture every scale gives 1, so the average is trunc(3 / 3) = 1; on a detailed
    // picture the pyramid differs from the plain member but stays within the contract.
    const int w = 40, h = 32;
    const Image img = SceneImage(w, h);
    auto p = Params(0.1f);
    p->p[3][0] = 0.0f;
    const auto plain = RunWeight("MP_calcPixelZyrfocusstackmse", img, w, h, p.get());
    const auto pyr = RunWeight("MP_calcPixelZyrfocusstackpyramidmse", img, w, h, p.get());
    EXPECT_NE(plain, pyr);
    EXPECT_EQ(std::count(pyr.begin(), pyr.end(), uint16_t(0)), 0);
}

TEST(FocusStack, OneThreeAndEightThreadsGiveTheSameBytes) {
    EnsureEngine();
    const Image img = SceneImage(53, 41);
    for (const char* name : FocusKernels())
        quietra_test::ExpectSameBytesAtThreadCounts([&] {
            auto p = Params(0.13f);
            p->p[3][0] = 0.1f;
            return RunWeight(name, img, 53, 41, p.get());
        });
}

// ---------------------------------------------------------------------------------------------
// Box blur of a grey16 plane.

std::vector<uint16_t> Blur(const std::vector<uint16_t>& src, int w, int h, float radius, float passes) {
    auto p = Params();
    p->p[0][0] = radius;
    p->p[1][0] = passes;
    std::vector<uint16_t> in = src, out(src.size(), 0);
    EXPECT_EQ(MP_calcPixelByName("MP_calcPixelZyrlinBlurHorVer", w, h, in.data(), out.data(), 2, 2, p.get(), -1, 0, 1),
              MP_SUCCESS);
    return out;
}

TEST(LinBlur, AveragesTwoRSamplesPerDirection) {
    EnsureEngine();
    const int w = 16, h = 9;
    // A constant plane: 8 samples of 40000 -> S = 320000, ((S >> 8) x 8192) >> 8 = 39992.
    std::vector<uint16_t> flat(size_t(w) * h, 40000);
    const int64_t f = 65536 / 8;
    const int64_t hv = (((int64_t(8) * 40000) >> 8) * f) >> 8;
    const int64_t vv = (((8 * hv) >> 8) * f) >> 8;
    for (uint16_t v : Blur(flat, w, h, 4.0f, 1.0f)) ASSERT_EQ(v, vv);
    // Several passes, each from the source, give the one-pass result (r = 8 / 2 = 4).
    EXPECT_EQ(Blur(flat, w, h, 8.0f, 2.0f), Blur(flat, w, h, 4.0f, 1.0f));
    // r = trunc(total / passes): 6 over 1.5 passes is radius 4.
    std::vector<uint16_t> noise(size_t(w) * h);
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = uint16_t((i * 7919u) % 65536u);
    EXPECT_EQ(Blur(noise, w, h, 6.0f, 1.5f), Blur(noise, w, h, 4.0f, 1.0f));
    EXPECT_NE(Blur(noise, w, h, 6.0f, 1.0f), Blur(noise, w, h, 4.0f, 1.0f));
    // r <= 0 leaves the destination alone.
    EXPECT_EQ(Blur(flat, w, h, 0.5f, 1.0f), std::vector<uint16_t>(flat.size(), 0));
}

TEST(LinBlur, PanoramaModeWrapsTheRowAround) {
    EnsureEngine();
    const int w = 16, h = 1;
    std::vector<uint16_t> row(w, 0);
    row[w - 1] = 65535;  // bright last column
    const auto clamped = Blur(row, w, h, 4.0f, 1.0f);
    MP_UI_SetPanoramaMode(1);
    const auto wrapped = Blur(row, w, h, 4.0f, 1.0f);
    MP_UI_SetPanoramaMode(0);
    EXPECT_EQ(clamped[0], 0);
    // Columns -3..4 of the first pixel wrap to 13..15 and 0..4: the one bright sample gives
    // ((65535 >> 8) x 8192) >> 8 = 8160, and the vertical pass over the one row keeps it.
    EXPECT_EQ(wrapped[0], 8160);
}

TEST(LinBlur, BadRadiusAndPassesRunClean) {
    EnsureEngine();
    std::vector<uint16_t> plane(12 * 7, 1234);
    for (float r : {0.0f, 1.0f, 10.0f, -1.0f, NAN, 1.0e9f})
        for (float n : {0.0f, 1.0f, 10.0f, -1.0f, NAN}) {
            const auto out = Blur(plane, 12, 7, r, n);
            (void)out;
        }
}

}  // namespace
