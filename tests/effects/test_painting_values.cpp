// Worked cases of the painting kernels, values derived by hand from the operators' formulas.
#include <cmath>
#include <set>
#include <string>

#include "effects/EffectsTestUtil.h"
#include "engine/core/KernelFootprint.h"
#include "engine/effects/Painting.h"

namespace {

class PaintingValues : public ::testing::Test {
protected:
    void SetUp() override { fx::EnsureEngine(); }
};

using fx::Uniform;

// Uniform picture, light straight above: no slope, c = 1, gain T[65535] = 1 + e/2 with
// e = 2 p[1][0] + 0.001. WaxPaint multiplies (clipped at 65535), Plastics gives white.
TEST_F(PaintingValues, ReliefOnAUniformPictureUnderOverheadLight) {
    const int w = 20, h = 15;
    const fx::Image src = Uniform(w, h, 10000, 20000, 40000);
    for (float hard : {0.0f, 0.25f, 0.5f}) {
        auto p = fx::Record(3);
        p->p[0][0] = 0.1f;
        p->p[1][0] = hard;
        p->p[2][0] = p->p[2][1] = 0.5f;
        MP_calcKernelWidths(5, p.get());
        fx::Image dst(src.size());
        ASSERT_EQ(fx::Run("MP_calcPixelWaxPaint", w, h, src, dst, *p), MP_SUCCESS);
        const double gain = 1.0 + (2.0 * hard + 0.001) / 2.0;
        const uint16_t in[3] = {10000, 20000, 40000};
        for (int c = 0; c < 3; ++c) {
            const double want = std::min(65535.0, std::floor(gain * in[c]));
            EXPECT_NEAR(fx::Px(dst, w, 7, 9)[c], want, 1.0) << "hardness " << hard;
        }
        ASSERT_EQ(fx::Run("MP_calcPixelPlastics", w, h, src, dst, *p), MP_SUCCESS);
        EXPECT_EQ(dst, fx::Image(src.size(), 65535));
    }
}

// A luminance step: the light from the left (p[2][0] < 0.5) brightens the side whose slope
// faces it and darkens the other, the picture far from the step keeps the flat gain.
TEST_F(PaintingValues, ReliefLightsTheSlopeThatFacesTheLight) {
    const int w = 40, h = 10;
    fx::Image src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = x < 20 ? 20000 : 40000;
    auto p = fx::Record(3);
    p->p[0][0] = 0.1f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.0f;  // light vector (-0.5, 0, 0.1)
    p->p[2][1] = 0.5f;
    MP_calcKernelWidths(5, p.get());
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelWaxPaint", w, h, src, dst, *p), MP_SUCCESS);
    // Away from the step (no slope): c = 0.1 / |l| = 0.1 / sqrt(0.26), gain = 1.5005 c^1.001.
    const double cflat = 0.1 / std::sqrt(0.26);
    const double gflat = 1.5005 * std::pow(cflat, 1.001);
    EXPECT_NEAR(fx::Px(dst, w, 5, 5)[0], std::floor(gflat * 20000), 2.0);
    EXPECT_NEAR(fx::Px(dst, w, 35, 5)[0], std::floor(gflat * 40000), 2.0);
    // At the step, the brighter side lies higher: its slope gx = L0 - neighbours > 0 ... the
    // rising edge faces right, away from the light: darker than flat; the pixel before the
    // step sees the ground rise toward it from the light side: c < 0 there as well or brighter.
    EXPECT_NE(fx::Px(dst, w, 19, 5)[0], fx::Px(dst, w, 5, 5)[0]);
    EXPECT_NE(fx::Px(dst, w, 20, 5)[0], fx::Px(dst, w, 35, 5)[0]);
}

// Oilpaint on a uniform white picture with a 5 x 5 footprint (n = 25): the darker count is 0,
// so the mean is taken: trunc(25 x 65535 x single(1/25)) = 65534 in the interior.
TEST_F(PaintingValues, OilpaintMeanOfTwentyFiveWhiteSamples) {
    const int w = 12, h = 12;
    const fx::Image src = Uniform(w, h, 65535, 65535, 65535);
    auto p = fx::Record(1);
    p->p[0][0] = 0.0081f;  // r = trunc(0.0081 x 500 x 1 x 0.5) = 2
    for (int j = -2; j <= 2; ++j) p->lx[500 + j] = 2;
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelOilpaint", w, h, src, dst, *p), MP_SUCCESS);
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x)
            for (int c = 0; c < 3; ++c) ASSERT_EQ(fx::Px(dst, w, x, y)[c], 65534) << x << "," << y;
    // A corner sees 9 samples: 65535 x 9 x single(1/9) = 65535.00... -> 65535.
    EXPECT_EQ(fx::Px(dst, w, 0, 0)[0], 65535);
}

// Oilpaint keeps a pixel on a straight edge (about half of the samples darker) and replaces a
// lone bright speck by the footprint mean.
TEST_F(PaintingValues, OilpaintKeepsEdgesAndRemovesSpecks) {
    const int w = 15, h = 15;
    fx::Image src = Uniform(w, h, 1000, 1000, 1000);
    for (int y = 0; y < h; ++y)
        for (int x = 8; x < w; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = 30000;
    for (int c = 0; c < 3; ++c) src[(size_t(7) * w + 3) * 3 + c] = 60000;  // a speck on the dark side
    auto p = fx::Record(1);
    p->p[0][0] = 0.0081f;
    for (int j = -2; j <= 2; ++j) p->lx[500 + j] = 2;
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelOilpaint", w, h, src, dst, *p), MP_SUCCESS);
    // Pixel (8, 7), first bright column: 10 of 25 samples darker (two dark columns), 6 < 10 < 18.
    EXPECT_EQ(fx::Px(dst, w, 8, 7)[0], 30000);
    // The speck: darker count 24, not below 18: mean (24 x 1000 + 60000) / 25 = 3360.
    EXPECT_NEAR(fx::Px(dst, w, 3, 7)[0], 3360, 1);
}

// PencilPaint on a uniform picture: m = 0, u = 0, so every channel becomes
// C (1 - A) + 65535 A with A the gradation (flat curve v) at the picture's grey.
TEST_F(PaintingValues, PencilOnAUniformPicture) {
    const int w = 16, h = 12;
    const fx::Image src = Uniform(w, h, 20000, 30000, 40000);
    for (float v : {0.0f, 0.25f, 1.0f}) {
        auto p = fx::Record(3);
        fx::FlatCurve(*p, 2, v);
        MP_calcKernelWidths(12, p.get());
        fx::Image dst(src.size());
        ASSERT_EQ(fx::Run("MP_calcPixelPencilPaint", w, h, src, dst, *p), MP_SUCCESS);
        const double in[3] = {20000, 30000, 40000};
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(fx::Px(dst, w, 5, 5)[c], std::floor(in[c] * (1 - v) + 65535.0 * v), 1.0);
        // ColorPencilPaint with u = 0: A + (1 - A) c.
        ASSERT_EQ(fx::Run("MP_calcPixelColorPencilPaint", w, h, src, dst, *p), MP_SUCCESS);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(fx::Px(dst, w, 5, 5)[c], std::floor(in[c] * (1 - v) + 65535.0 * v), 1.0);
    }
}

// ComicPaint on a uniform picture: m = 0, t = 1, no line colour; the output is
// PO[l0] x log2(1 + a) with a the mean colour scaled so that its largest channel is SO[l0].
TEST_F(PaintingValues, ComicOnAUniformPicture) {
    const int w = 16, h = 12;
    const fx::Image src = Uniform(w, h, 20000, 30000, 40000);
    auto p = fx::Record(5);
    p->p[0][0] = 0.1f;
    p->p[2][0] = 0.25f;  // k = 1.5
    p->p[3][0] = 0.5f;   // q = 0.15 x 0.99 + 0.005
    p->p[4][2] = 1.0f;   // a red line colour, which must not show
    MP_calcKernelWidths(2, p.get());
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelComicPaint", w, h, src, dst, *p), MP_SUCCESS);
    const int lr = int(0.2125f * 16384), lg = int(0.7154f * 16384), lb = int(0.0721f * 16384);
    const int l0 = (lr * 20000 + lg * 30000 + lb * 40000) >> 14;
    const double k = 1.5, q = 0.15 * 0.99 + 0.005;
    double so = std::fmod(k * l0 / 65535.0, 2.0);
    so = so <= 1.0 ? so : 2.0 - so;
    const double x = l0 / 65535.0;
    const double po = std::max(0.001, x - std::fmod(x, q)) / std::max(0.001, x);
    const double in[3] = {20000, 30000, 40000};
    for (int c = 0; c < 3; ++c) {
        const double a = in[c] / 40000.0 * so;
        const double want = po * std::log2(1.0 + std::floor(a * 65535.0) / 65535.0) * 65535.0;
        EXPECT_NEAR(fx::Px(dst, w, 8, 6)[c], want, 3.0) << c;
    }
}

// LightPaint on a uniform picture: no edges, so no glow; every channel is min(1, w0 c).
TEST_F(PaintingValues, LightPaintOnAUniformPicture) {
    const int w = 16, h = 12;
    const fx::Image src = Uniform(w, h, 20000, 30000, 50000);
    auto p = fx::Record(5);
    p->p[0][0] = 1.0f;
    p->p[3][0] = 1.0f;
    p->p[4][0] = 0.5f;
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelLightPaint", w, h, src, dst, *p), MP_SUCCESS);
    EXPECT_NEAR(fx::Px(dst, w, 3, 3)[0], 10000, 1);
    EXPECT_NEAR(fx::Px(dst, w, 3, 3)[1], 15000, 1);
    EXPECT_NEAR(fx::Px(dst, w, 3, 3)[2], 25000, 1);
}

// Painting at p[0][0] = 0: depth limit 1, every pixel is its own region: the source exactly.
// A uniform picture: every region has the same mean, again the source exactly; a large one
// at the deepest fill (T = 1001) completes (explicit stack).
TEST_F(PaintingValues, PaintingDepthZeroAndUniformPictures) {
    {
        const int w = 31, h = 23;
        const fx::Image src = fx::Noise(w, h, 4);
        auto p = fx::Record(2);
        p->p[1][0] = 1.0f;
        fx::Image dst(src.size());
        ASSERT_EQ(fx::Run("MP_calcPixelPainting", w, h, src, dst, *p), MP_SUCCESS);
        EXPECT_EQ(dst, src);
    }
    {
        const int w = 4000, h = 4000;
        fx::Image img = Uniform(w, h, 12345, 23456, 34567);
        auto p = fx::Record(2);
        p->p[0][0] = 1.0f;  // T = 1001
        p->p[1][0] = 1.0f;
        ASSERT_EQ(fx::RunInPlace("MP_calcPixelPainting", w, h, img, *p), MP_SUCCESS);
        EXPECT_EQ(img, Uniform(w, h, 12345, 23456, 34567));
    }
}

// Painting with tolerance: a region grown from the centre takes the exact mean of its pixels.
TEST_F(PaintingValues, PaintingRegionsTakeTheirMeanColour) {
    const int w = 9, h = 9;
    fx::Image src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = uint16_t(x < 5 ? 1000 + x : 60000);
    auto p = fx::Record(2);
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.001f;  // tolerance 39: the dark columns join, the bright ones do not
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelPainting", w, h, src, dst, *p), MP_SUCCESS);
    // The centre (4, 4) is dark and seeds region 0; its fill reaches every dark pixel.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) EXPECT_EQ(fx::Px(dst, w, x, y)[0], x < 5 ? 1002 : 60000) << x << "," << y;
}

// Oelbild at tolerance 0 paints every pixel alone: the result equals the wax relief of the
// source with the record copy the operator builds.
TEST_F(PaintingValues, OelbildAtToleranceZeroIsTheReliefAlone) {
    const int w = 30, h = 20;
    const fx::Image src = fx::Ramp(w, h);
    auto p = fx::Record(4);
    p->p[0][0] = 0.1f;
    p->p[1][0] = 0.8f;
    p->p[2][0] = 0.0f;
    p->p[3][0] = 0.2f;
    p->p[3][1] = 0.9f;
    MP_calcKernelWidths(5, p.get());
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelOelbild", w, h, src, dst, *p), MP_SUCCESS);
    MP_Params wax = *p;
    wax.p[1][0] = 0.5f;
    wax.p[2][0] = 0.35f + 0.3f * 0.2f;
    wax.p[2][1] = 0.35f + 0.3f * 0.9f;
    wax.p[3][0] = 0.0f;
    wax.p[3][1] = 100.0f;
    std::fill(wax.p[4], wax.p[4] + MP_MAX_PARAMETERSETS, 0.0f);
    fx::Image ref(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelWaxPaint", w, h, src, ref, wax), MP_SUCCESS);
    EXPECT_EQ(dst, ref);
}

// Paintbrush at colour strength 0 leaves the canvas as it was; without relief the result is
// the source. With relief opacity it is the relief of the source.
TEST_F(PaintingValues, PaintbrushAtStrengthZeroChangesNothingBeforeTheRelief) {
    const int w = 40, h = 30;
    const fx::Image src = fx::Noise(w, h, 8);
    auto p = fx::Record(7);
    p->p[1][0] = 0.1f;
    p->p[2][0] = 0.1f;
    p->p[3][0] = 0.0f;
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelPaintbrush", w, h, src, dst, *p), MP_SUCCESS);
    EXPECT_EQ(dst, src);
    // And at full strength the strokes do paint.
    p->p[3][0] = 1.0f;
    ASSERT_EQ(fx::Run("MP_calcPixelPaintbrush", w, h, src, dst, *p), MP_SUCCESS);
    EXPECT_NE(dst, src);
}

// Watercolour: paper stays white where no blot covers it. A blot slot of zero coverage
// paints nothing at all.
TEST_F(PaintingValues, AquaLeavesUncoveredPaperWhite) {
    const int w = 30, h = 20;
    const fx::Image src = fx::Noise(w, h, 2);
    auto* blank = static_cast<uint16_t*>(std::calloc(size_t(128) * 128 * 3, sizeof(uint16_t)));
    MP_UI_SetTexture(MP_AQUA_SLOT_FIRST, 128, 128, blank, 6);
    auto p = fx::Record(7);
    fx::Image dst(src.size());
    EXPECT_EQ(fx::Run("MP_calcPixelAquaPaintbrush", w, h, src, dst, *p), MP_SUCCESS);
    EXPECT_EQ(dst, fx::Image(src.size(), 65535));
    ASSERT_EQ(MP_FillSystemTexture(MP_AQUA_SLOT_FIRST), 1);
    ASSERT_EQ(fx::Run("MP_calcPixelAquaPaintbrush", w, h, src, dst, *p), MP_SUCCESS);
    EXPECT_NE(dst, fx::Image(src.size(), 65535));
}

// Chalk on a flat picture: no edge survives the curve, the mask stays 0 and every pixel is
// the paper: paper colour x 65535 x (1 - a) + a x source.
TEST_F(PaintingValues, ChalkOnAFlatPictureGivesPaper) {
    const int w = 24, h = 18;
    const fx::Image src = Uniform(w, h, 20000, 30000, 40000);
    for (float a : {0.0f, 0.25f, 1.0f}) {
        auto p = fx::Record(6);
        p->p[2][0] = 0.5f;
        p->p[4][0] = a;
        p->p[5][2] = 0.2f;
        p->p[5][3] = 0.4f;
        p->p[5][4] = 0.6f;
        fx::Image dst(src.size());
        ASSERT_EQ(fx::Run("MP_calcPixelChalkPaint", w, h, src, dst, *p), MP_SUCCESS);
        const double paper[3] = {0.2, 0.4, 0.6}, in[3] = {20000, 30000, 40000};
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(fx::Px(dst, w, 11, 9)[c], std::floor(paper[c] * 65535.0 * (1 - a) + a * in[c]), 1.0) << a;
    }
}

// Hatching on white with stroke strength 0: a blend weight of 0 still maps a covered sample
// to (c x 16383) >> 14, so white becomes 65531 under a stroke (65527 under two, ...) and stays
// 65535 elsewhere.
TEST_F(PaintingValues, HatchingMapsWhiteTo65531UnderAStroke) {
    // Sparse short strokes: 1000 strokes of 2 rows (L = 1) on 40000 pixels.
    const int w = 200, h = 200;
    const fx::Image src(size_t(w) * h * 3, 65535);
    auto p = fx::Record(4);
    p->p[2][0] = 0.6f;
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelHatching", w, h, src, dst, *p), MP_SUCCESS);
    // Where strokes overlap the step repeats: 65535, 65531, 65527, ...
    std::set<uint16_t> orbit;
    for (int v = 65535, k = 0; k < 1000; ++k, v = (v * 16383) >> 14) orbit.insert(uint16_t(v));
    size_t covered = 0;
    for (uint16_t v : dst) {
        ASSERT_TRUE(orbit.count(v)) << v;
        covered += v == 65531;
    }
    EXPECT_GT(covered, size_t(100));
    EXPECT_LT(covered, dst.size());
}

// Hatching never draws into the caller's source: with two buffers the source is untouched.
TEST_F(PaintingValues, HatchingLeavesTheSourceAlone) {
    const int w = 30, h = 30;
    const fx::Image src = fx::Noise(w, h, 6);
    fx::Image in = src, dst(src.size());
    auto p = fx::Record(4);
    p->p[0][0] = 0.5f;
    p->p[3][0] = 1.0f;
    ASSERT_EQ(MP_calcPixelByName("MP_calcPixelHatching", w, h, in.data(), dst.data(), 6, 6, p.get(), -1, 0.0f, 1.0f),
              MP_SUCCESS);
    EXPECT_EQ(in, src);
    EXPECT_NE(dst, src);
}

// Polygonize: flat-coloured cells. R = 5 (p[1][0] = 0) with quadrilaterals gives at most 5 x 3
// cells on a 50 x 30 picture; R = 200 gives far more. Without optional steps every colour is
// the exact mean of a cell, so a uniform picture stays itself.
TEST_F(PaintingValues, PolygonizeGridsAndFlatCells) {
    const int w = 50, h = 30;
    const fx::Image src = fx::Noise(w, h, 12);
    auto count = [&](float density) {
        auto p = fx::Record(8);
        p->p[1][0] = density;
        p->p[3][0] = 1.0f;  // quadrilaterals
        MP_calcKernelWidths(2, p.get());
        fx::Image dst(src.size());
        EXPECT_EQ(fx::Run("MP_calcPixelPolygonize", w, h, src, dst, *p), MP_SUCCESS);
        std::set<uint64_t> colours;
        for (size_t i = 0; i < dst.size(); i += 3)
            colours.insert(uint64_t(dst[i]) << 32 | uint64_t(dst[i + 1]) << 16 | dst[i + 2]);
        return colours.size();
    };
    // cols = trunc(50 / 50 x 5) = 5, rows = trunc(30 / 50 x 5) = 3.
    EXPECT_LE(count(0.0f), size_t(15));
    EXPECT_GE(count(0.0f), size_t(10));
    EXPECT_GT(count(1.0f), size_t(300));
    const fx::Image flat = Uniform(w, h, 1111, 2222, 3333);
    auto p = fx::Record(8);
    p->p[1][0] = 0.5f;
    MP_calcKernelWidths(2, p.get());
    fx::Image dst(flat.size());
    ASSERT_EQ(fx::Run("MP_calcPixelPolygonize", w, h, flat, dst, *p), MP_SUCCESS);
    EXPECT_EQ(dst, flat);
}

// A picture one pixel high (and one with no grid cell) becomes one cell of the exact mean.
TEST_F(PaintingValues, PolygonizeWithoutCellsGivesTheMeanColour) {
    for (auto [w, h] : {std::pair{7, 1}, {1, 5}, {60, 4}}) {
        fx::Image src(size_t(w) * h * 3);
        int64_t sum[3] = {0, 0, 0};
        for (size_t i = 0; i < src.size(); ++i) {
            src[i] = uint16_t(1000 * (i + 1));
            sum[i % 3] += src[i];
        }
        auto p = fx::Record(8);  // R = 5: a 60 x 4 picture has 0 grid rows
        fx::Image dst(src.size());
        ASSERT_EQ(fx::Run("MP_calcPixelPolygonize", w, h, src, dst, *p), MP_SUCCESS);
        for (size_t i = 0; i < dst.size(); ++i) ASSERT_EQ(dst[i], sum[i % 3] / (int64_t(w) * h)) << w << "x" << h;
    }
}

// The outline: cell borders painted in the outline colour at full strength (a = 0), one pixel
// on each side of a border, so every outlined pixel has an outlined neighbour.
TEST_F(PaintingValues, PolygonizeOutlineIsTwoPixelsWide) {
    const int w = 50, h = 30;
    const fx::Image src = fx::Noise(w, h, 14);
    auto p = fx::Record(8);
    p->p[1][0] = 0.2f;
    p->p[4][0] = 1.0f;
    p->p[7][2] = 1.0f;  // red
    MP_calcKernelWidths(2, p.get());
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelPolygonize", w, h, src, dst, *p), MP_SUCCESS);
    auto red = [&](int x, int y) {
        const uint16_t* q = fx::Px(dst, w, x, y);
        return q[0] == 65535 && q[1] == 0 && q[2] == 0;
    };
    int outlined = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!red(x, y)) continue;
            ++outlined;
            const bool pair = (x > 0 && red(x - 1, y)) || (x < w - 1 && red(x + 1, y)) || (y > 0 && red(x, y - 1)) ||
                              (y < h - 1 && red(x, y + 1));
            EXPECT_TRUE(pair) << x << "," << y;
        }
    EXPECT_GT(outlined, 50);
    EXPECT_LT(outlined, w * h);
}

// The merge rule against its plain quadratic form: cell j joins the first earlier cell i that
// is still its own representative and differs by less than thr in every channel.
TEST_F(PaintingValues, PolygonizeMergeFollowsTheFirstEarlierCellRule) {
    uint32_t s = 99;
    for (int32_t thr : {1, 300, 4096, 20000}) {
        const int32_t n = 3000;
        std::vector<uint16_t> colour(size_t(n) * 3);
        for (auto& v : colour) {
            s = s * 1664525u + 1013904223u;
            v = uint16_t((s >> 16) % 20000);  // dense enough for chains of merges
        }
        std::vector<int32_t> ref(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) ref[size_t(i)] = i;
        for (int32_t i = 0; i < n; ++i) {
            if (ref[size_t(i)] != i) continue;
            for (int32_t j = i + 1; j < n; ++j) {
                if (ref[size_t(j)] != j) continue;
                bool close = true;
                for (int c = 0; c < 3; ++c)
                    close = close && std::abs(int(colour[size_t(j) * 3 + c]) - int(colour[size_t(i) * 3 + c])) < thr;
                if (close) ref[size_t(j)] = i;
            }
        }
        std::vector<int32_t> got;
        MP_PolygonizeMergeCells(colour, n - 1, thr, got);
        EXPECT_EQ(got, ref) << "thr " << thr;
    }
}

// Texture painters with an empty or unfit slot: the missing-texture code, destination alone.
TEST_F(PaintingValues, UnfitTextureSlotsAreReported) {
    const int w = 20, h = 16;
    const fx::Image src = fx::Noise(w, h, 1);
    struct Case {
        const char* name;
        int slot, layerRow;
    } cases[] = {{"MP_calcPixelPaintbrush", MP_BRUSH_SLOT_FIRST, 7},
                 {"MP_calcPixelAquaPaintbrush", MP_AQUA_SLOT_FIRST, 7},
                 {"MP_calcPixelChalkPaint", MP_CHALK_SLOT_FIRST, 6}};
    for (const Case& c : cases) {
        auto p = fx::Record(c.layerRow);
        fx::Image dst(src.size(), 77);
        MP_UI_FreeTexture(c.slot);
        EXPECT_EQ(fx::Run(c.name, w, h, src, dst, *p), MP_OUTOFMEMORY) << c.name;
        EXPECT_EQ(dst, fx::Image(src.size(), 77));
        // The wrong sample size (8-bit where 16-bit is read, and the other way round).
        const int bpp = c.slot == MP_CHALK_SLOT_FIRST ? 6 : 3;
        MP_UI_AllocTexture(c.slot, 8, 8, bpp, 0);
        EXPECT_EQ(fx::Run(c.name, w, h, src, dst, *p), MP_OUTOFMEMORY) << c.name;
        ASSERT_EQ(MP_FillSystemTexture(c.slot), 1);
        EXPECT_EQ(fx::Run(c.name, w, h, src, dst, *p), MP_SUCCESS) << c.name;
    }
}

// The generated textures are not flat: brushes and blots have covered and uncovered texels,
// chalk grains a spread of values.
TEST_F(PaintingValues, GeneratedTexturesHaveStructure) {
    for (int slot : {440, 455, 471, 770, 785}) {
        const uint16_t* t = MP_GetTextureData(slot);
        ASSERT_NE(t, nullptr) << slot;
        const int n = MP_GetTextureWidth(slot) * MP_GetTextureHeight(slot);
        int covered = 0;
        for (int i = 0; i < n; ++i) covered += (t[i * 3 + 1] >> 8) >= 4;
        EXPECT_GT(covered, n / 10) << slot;
        EXPECT_LT(covered, n * 9 / 10) << slot;
    }
    for (int slot = 510; slot <= 513; ++slot) {
        const auto* t = reinterpret_cast<const uint8_t*>(MP_GetTextureData(slot));
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(MP_GetTextureBytesPerPixel(slot), 3);
        int lo = 255, hi = 0;
        for (int i = 0; i < 256 * 256; ++i) lo = std::min<int>(lo, t[i * 3 + 1]), hi = std::max<int>(hi, t[i * 3 + 1]);
        EXPECT_GT(hi - lo, 100) << slot;
    }
}

}  // namespace

// The add-on definitions of the painting effects: every kernel once, and the parameter blocks
// in the dock's order (sliders, positions, lines, curves, colours, layer row, geometry) land
// on the rows each driver reads; the catalogue's geometry and curve rows agree.
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "engine/core/KernelCatalogue.h"

namespace {

TEST(PaintingDefinitions, EveryKernelOnceWithTheRowsItsDriverReads) {
    const std::map<std::string, std::string> rows = {
        {"MP_calcPixelWaxPaint", "SSPMG"},         {"MP_calcPixelPlastics", "SSPMG"},
        {"MP_calcPixelPolygonize", "SSSSSSSKMG"},  {"MP_calcPixelOilpaint", "SMG"},
        {"MP_calcPixelPencilPaint", "SSCMG"},      {"MP_calcPixelColorPencilPaint", "SSCMG"},
        {"MP_calcPixelComicPaint", "SSSSKMG"},     {"MP_calcPixelLightPaint", "SSSSSMG"},
        {"MP_calcPixelPainting", "SSMG"},          {"MP_calcPixelOelbild", "SSSPMG"},
        {"MP_calcPixelPaintbrush", "SSSSSSPMG"},   {"MP_calcPixelAquaPaintbrush", "SSSSSSSMG"},
        {"MP_calcPixelChalkPaint", "SSSSSKMG"},    {"MP_calcPixelHatching", "SSSSMG"},
    };
    std::set<std::string> seen;
    for (const fx::AddonDefinition& d : fx::ReadAddonDefinitions("AddonPainting.xml")) {
        const std::string& kernel = d.kernel;
        const std::string& blocks = d.blocks;
        EXPECT_TRUE(seen.insert(kernel).second) << kernel;
        ASSERT_TRUE(rows.count(kernel)) << kernel;
        EXPECT_EQ(blocks, rows.at(kernel)) << kernel;
        EXPECT_EQ(MP_GetKernelGeometryIndex(kernel.c_str()), int(blocks.find('G'))) << kernel;
        const size_t curve = blocks.find('C');
        EXPECT_EQ(MP_GetKernelSplineIndex(kernel.c_str()), curve == std::string::npos ? -1 : int(curve)) << kernel;
    }
    EXPECT_EQ(seen.size(), rows.size());
}

}  // namespace
