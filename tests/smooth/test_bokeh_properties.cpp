// Bokeh blur checked against properties its definition implies, not its own output: every output
// pixel is a weighted mean, so a flat picture stays flat; with no highlight emphasis (every sample
// weighs 1) a small bright square spreads into the aperture: the spread of the light
// is the spread of the aperture texture scaled from its tw columns to the kernel's d = trunc(f tw)
// (even) shrunk pixels, f = w x p1 x 5, and enlarged by 1 / w.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/KernelRun.h"
#include "common/TestTextures.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"

namespace {

using quietra_test::Image;

constexpr int kW = 97, kH = 61;

std::unique_ptr<MP_Params> Record(float size) {
    auto p = quietra_test::ChainRecord(6);
    p->p[0][0] = 0.0f;      // aperture slot 68
    p->p[1][0] = size;      // blur size
    p->p[2][0] = 0.4834f;   // rotation argument 1 - 0.4834 - 0.0166 = 0.5: the shape unturned
    p->p[3][0] = 0.0f;      // no highlight emphasis: every sample weighs 1
    p->p[4][0] = 0.5f;      // colours as they are
    p->p[5][0] = 0.5f;      // working scale w = 0.4
    return p;
}

Image Bokeh(const Image& src, float size) {
    auto p = Record(size);
    Image dst(src.size());
    EXPECT_EQ(quietra_test::Run("MP_calcPixelBokehBlur", kW, kH, src, dst, *p), MP_SUCCESS);
    return dst;
}

struct Spread {
    double total = 0, x = 0, y = 0, sdX = 0, sdY = 0;
};

Spread Measure(const Image& img) {
    Spread s;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const double v = img[(size_t(y) * kW + x) * 3];
            s.total += v;
            s.x += v * x;
            s.y += v * y;
        }
    s.x /= s.total;
    s.y /= s.total;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const double v = img[(size_t(y) * kW + x) * 3];
            s.sdX += v * (x - s.x) * (x - s.x);
            s.sdY += v * (y - s.y) * (y - s.y);
        }
    s.sdX = std::sqrt(s.sdX / s.total);
    s.sdY = std::sqrt(s.sdY / s.total);
    return s;
}

class BokehProperties : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        MP_UI_InitEngine("", MP_UI_GetThreadCount());
        MP_UI_SetLogOutput(0);
        quietra_test::FillSystemTextures();
    }
};

TEST_F(BokehProperties, FlatPictureStaysFlat) {
    const Image flat = quietra_test::Uniform(kW, kH, 30000, 20000, 10000);
    for (float size : {0.1f, 0.3f})
        EXPECT_LE(quietra_test::MaxDiff(Bokeh(flat, size), flat), 2) << size;
}

TEST_F(BokehProperties, SquareTakesTheAperturesSpread) {
    // A 4 x 4 white square about (47.5, 29.5) on black.
    Image src(size_t(kW) * kH * 3, 0);
    for (int y = 28; y < 32; ++y)
        for (int x = 46; x < 50; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * kW + x) * 3 + c] = 65535;
    const Spread in = Measure(src);

    // The aperture: the high byte of the green samples of slot 68 (its spread is that of the mask,
    // which is the texture turned by half a turn).
    const int tw = MP_GetTextureWidth(68), th = MP_GetTextureHeight(68);
    ASSERT_EQ(MP_GetTextureBytesPerPixel(68), 6);
    const uint16_t* tex = MP_GetTextureData(68);
    double m = 0, mu = 0, mv = 0, muu = 0, mvv = 0;
    for (int v = 0; v < th; ++v)
        for (int u = 0; u < tw; ++u) {
            const double g = tex[(size_t(v) * tw + u) * 3 + 1] >> 8;
            m += g;
            mu += g * u;
            mv += g * v;
            muu += g * u * u;
            mvv += g * v * v;
        }
    ASSERT_GT(m, 0.0);
    const double apU = std::sqrt(muu / m - (mu / m) * (mu / m)), apV = std::sqrt(mvv / m - (mv / m) * (mv / m));

    const float size = 0.1f;
    const double w = 0.4, f = w * (size * 5.0);
    const int d = int(f * tw) & ~1;  // 12 for a 64-texel aperture
    const Image out = Bokeh(src, size);
    const Spread s = Measure(out);
    EXPECT_GT(s.total, 0.0);
    // Spread: the aperture's, scaled by d / tw to shrunk pixels and by 1 / w to the picture, with
    // the square's own spread and the resampling's (about half a shrunk pixel) added in quadrature.
    // Worked for the 64-texel aperture: 12.63 x 12 / 64 / 0.4 = 5.92 pixels, 6.15 with the rest.
    const double extra = in.sdX * in.sdX + 0.25 / (w * w);
    const double wantX = std::sqrt(std::pow(apU * d / tw / w, 2) + extra);
    const double wantY = std::sqrt(std::pow(apV * d / th / w, 2) + extra);
    EXPECT_NEAR(s.sdX, wantX, 0.06 * wantX);
    EXPECT_NEAR(s.sdY, wantY, 0.06 * wantY);
}

// Total light of a small bright square. With no highlight emphasis every sample weighs 1, so the
// gather is a mean over the aperture whose weights (the mask values) sum to the same M at every
// unclipped window: a square of light S gives the shrunk pixel at offset o the share m(o) / M of
// it, and the shares add up to S whatever the kernel size. The bilinear enlargement by W / sw
// keeps a total too. What does not keep it is the shrink: its area average takes, for shrunk
// column i, the 2 hx = 2 trunc(0.5 x 97/38) = 2 columns [c - 1, c + 1) at c = trunc(2.5526 i),
// so the windows, 2.55 apart, miss a fifth of the columns (and rows) and a small feature keeps
// the share of it they cover, times the step. Worked:
// - square at columns 46..49, rows 28..31: only the window of column 19 ([47, 49)) and of row 12
//   ([29, 31), sy = 61/24 = 2.5417) meet it, each wholly lit: total = (1 x 2.5526 / 4) x
//   (1 x 2.5417 / 4) = 0.6382 x 0.6354 = 0.4055 of the square's light;
// - moved to columns 47..50: windows [47, 49) wholly and [50, 52) half lit: (1.5 x 2.5526 / 4) x
//   0.6354 = 0.9573 x 0.6354 = 0.6083.
// Averaged over positions the shrink keeps the light (a flat picture stays flat); the gather adds
// no loss of its own, so both figures hold for every kernel diameter that spreads the light over
// a few shrunk pixels. (Without a blur one lit shrunk pixel is read back only at the enlargement's
// sample positions, 2.47 of the 2.55 columns' worth: another 0.94 in all.) Tolerance 0.005 (the
// truncations to 16 bits and the bilinear reading of the spread disc).
TEST_F(BokehProperties, SquareKeepsTheLightTheShrinkSees) {
    struct Case {
        int x0;
        double share;
    } cases[] = {{46, 0.4055}, {47, 0.6083}};
    for (const Case& c : cases) {
        Image src(size_t(kW) * kH * 3, 0);
        for (int y = 28; y < 32; ++y)
            for (int x = c.x0; x < c.x0 + 4; ++x)
                for (int ch = 0; ch < 3; ++ch) src[(size_t(y) * kW + x) * 3 + ch] = 65535;
        const double in = Measure(src).total;
        for (float size : {0.05f, 0.1f}) {  // kernel diameter 6 and 12 shrunk pixels
            const double got = Measure(Bokeh(src, size)).total / in;
            EXPECT_NEAR(got, c.share, 0.005) << "square at column " << c.x0 << ", size " << size;
        }
    }
}

// Bokeh light on a flat picture: the gather of a flat picture is the picture, so each channel is
// F = k E + (1 - k) s^(1.5k + 1) with E = s + s s^(9k + 1) + s^(1.5k + 1) (1 - s), s = v / 65535,
// k the light amount, clamped to 0..1; at k = 0 the picture comes back (within a unit).
// Worked: v = 32768, k = 0.5: s^5.5 = 0.0221, s^1.75 = 0.2973, E = 0.6597, F = 0.4785: 31358.
TEST_F(BokehProperties, LightOnAFlatPictureFollowsItsCurves) {
    for (double k : {0.0, 0.5, 0.9}) {
        for (uint16_t v : {uint16_t(8000), uint16_t(32768), uint16_t(60000)}) {
            auto p = Record(0.2f);
            p->p[3][0] = float(k);
            const Image src = quietra_test::Uniform(kW, kH, v, v, v);
            Image dst(src.size());
            ASSERT_EQ(quietra_test::Run("MP_calcPixelBokehLight", kW, kH, src, dst, *p), MP_SUCCESS);
            const double s = v / 65535.0, t2 = std::pow(s, 9.0 * k + 1.0), t3 = std::pow(s, 1.5 * k + 1.0);
            const double E = s + s * t2 + t3 * (1.0 - s);
            const double F = std::clamp(k * E + (1.0 - k) * t3, 0.0, 1.0);
            const double want = std::trunc(F * 65535.0);
            for (uint16_t got : dst) ASSERT_NEAR(got, want, 2.0) << "k " << k << " v " << v;
        }
    }
}

}  // namespace
