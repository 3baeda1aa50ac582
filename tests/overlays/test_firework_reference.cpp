// Firework overlay: where the light lands, worked out from the placement rule instead of the
// operator's own output. The firework is q x max(W, H) pixels wide (q = p1 x 0.39 + 0.01) about
// the centre (W x p[7][0], H x p[7][1]); its light is added sharp and then blurred twice, the
// blurs confined to the rows of the placement widened by z0 = trunc(min(W, H) x 0.02) and
// z1 = trunc(min(W, H) x 0.06). Rows outside that band keep the picture; moving the centre moves
// the light by exactly as much.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/KernelRun.h"
#include "common/TestTextures.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"

namespace {

using quietra_test::Image;

constexpr int kW = 97, kH = 61;
constexpr uint16_t kGrey = 10000;

Image Firework(float cx, float cy, float size = 0.5f) {
    auto p = quietra_test::ChainRecord(8);
    p->p[0][0] = 0.0f;   // slot 720
    p->p[1][0] = size;   // q = size x 0.39 + 0.01
    p->p[2][0] = 0.5f;   // no turn
    p->p[3][0] = 0.3f;   // light strength k = 0.57: no sum reaches 1 on the dark grey
    p->p[4][0] = 0.5f;   // no hue shift
    p->p[5][0] = 0.5f;   // saturation as it is
    p->p[6][0] = 0.0f;   // no sparkle: the texels stay in place
    p->p[7][0] = cx;
    p->p[7][1] = cy;
    const Image src = quietra_test::Uniform(kW, kH, kGrey, kGrey, kGrey);
    Image dst(src.size());
    EXPECT_EQ(quietra_test::Run("MP_calcPixelStructureFirework", kW, kH, src, dst, *p), MP_SUCCESS);
    return dst;
}

// Light added per pixel (red channel), its centroid and its spread across.
struct Light {
    std::vector<double> added;
    double x = 0, y = 0, total = 0, sdX = 0;
};

Light Measure(const Image& img) {
    Light l;
    l.added.resize(size_t(kW) * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const double a = std::max(0.0, double(img[(size_t(y) * kW + x) * 3]) - kGrey);
            l.added[size_t(y) * kW + x] = a;
            l.x += a * x;
            l.y += a * y;
            l.total += a;
        }
    if (l.total > 0) {
        l.x /= l.total;
        l.y /= l.total;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) l.sdX += l.added[size_t(y) * kW + x] * (x - l.x) * (x - l.x);
        l.sdX = std::sqrt(l.sdX / l.total);
    }
    return l;
}

TEST(FireworkReference, LightStaysInItsBandAndFollowsTheCentre) {
    MP_UI_InitEngine("", MP_UI_GetThreadCount());
    MP_UI_SetLogOutput(0);
    quietra_test::FillSystemTextures();
    const int tw = MP_GetTextureWidth(720), th = MP_GetTextureHeight(720);
    ASSERT_GT(tw, 0);
    // Placement: sx = max(W, H) x q / tw, half height hh = th x 0.5 x sx; blur band z0 + z1 = 1 + 3.
    const double q = 0.5 * 0.39 + 0.01, sx = kW * q / tw, hh = th * 0.5 * sx;
    const int z = int(kH * 0.02) + int(kH * 0.06);
    const float cy = 0.45f;
    const Light left = Measure(Firework(0.3f, cy));
    ASSERT_GT(left.total, 0.0);
    const int y0 = int(std::trunc(kH * cy - hh)) - z - 1, y1 = int(std::trunc(kH * cy + hh)) + z + 1;
    for (int y = 0; y < kH; ++y) {
        if (y >= y0 && y <= y1) continue;
        for (int x = 0; x < kW; ++x) ASSERT_LE(left.added[size_t(y) * kW + x], 1.0) << x << "," << y;
    }
    // The light's centroid lies within the firework's own width of its centre, and moving the
    // centre by 0.4 W = 38.8 pixels across and by 0.2 H = 12.2 pixels down moves it as much (one
    // pixel for the truncated placement rectangle and the picture's edge blur).
    EXPECT_NEAR(left.x, kW * 0.3, kW * q * 0.5);
    EXPECT_NEAR(left.y, kH * cy, kW * q * 0.5);
    const Light right = Measure(Firework(0.7f, cy));
    EXPECT_NEAR(right.x - left.x, kW * 0.4, 1.0);
    EXPECT_NEAR(right.y, left.y, 1.0);
    EXPECT_NEAR(right.total, left.total, 0.02 * left.total);
    const Light lower = Measure(Firework(0.3f, cy + 0.2f));
    EXPECT_NEAR(lower.y - left.y, kH * 0.2, 1.0);
    EXPECT_NEAR(lower.x, left.x, 1.0);
}

// Where the texture's own light lands: texel column u sits at x = x0 + u (x1 - x0) / tw with
// x0 = trunc(cx - hw), x1 = trunc(cx + hw), hw = tw x 0.5 x sx. The light added to a flat picture
// is close to proportional to the texel (no sum reaches 1), so its centroid and spread across are
// the texture's, mapped: centroid within a pixel, spread within 5 % (the two blurs of 1 and 3
// pixels widen it by a few per cent at this size).
TEST(FireworkReference, PlacedAtTheCentreInItsSize) {
    MP_UI_InitEngine("", MP_UI_GetThreadCount());
    MP_UI_SetLogOutput(0);
    quietra_test::FillSystemTextures();
    const int tw = MP_GetTextureWidth(720), th = MP_GetTextureHeight(720);
    ASSERT_EQ(MP_GetTextureBytesPerPixel(720), 3);
    const auto* tex = reinterpret_cast<const uint8_t*>(MP_GetTextureData(720));
    double sum = 0, su = 0, suu = 0;
    for (int v = 0; v < th; ++v)
        for (int u = 0; u < tw; ++u) {
            const double r = tex[(size_t(v) * tw + u) * 3];
            sum += r;
            su += r * u;
            suu += r * u * u;
        }
    ASSERT_GT(sum, 0.0);
    const double uMean = su / sum, uSd = std::sqrt(suu / sum - uMean * uMean);
    const float cx = 0.45f, cy = 0.5f, size = 1.0f;
    const double q = size * 0.39 + 0.01, sx = std::max(kW, kH) * q / tw, hw = tw * 0.5 * sx;
    const double x0 = std::trunc(kW * cx - hw), x1 = std::trunc(kW * cx + hw);
    const Light l = Measure(Firework(cx, cy, size));
    EXPECT_NEAR(l.x, x0 + uMean * (x1 - x0) / tw, 1.0);
    EXPECT_NEAR(l.sdX, uSd * (x1 - x0) / tw, 0.05 * uSd * (x1 - x0) / tw);
}

}  // namespace
