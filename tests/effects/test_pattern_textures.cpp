// Worked values of the texture-based pattern effects (cubes, bubbles, flag and motif overlays,
// mosaics), each against numbers taken by hand or a double-precision reference of the rule,
// and the checks of the texture slots they read.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "EffectsTestUtil.h"
#include "engine/core/KernelCatalogue.h"

namespace {

class PatternTextures : public ::testing::Test {
protected:
    void SetUp() override { fx::EnsureEngine(); }
    // Every slot a test replaced gets its generated texture back.
    void TearDown() override {
        for (int slot : touched) MP_FillSystemTexture(slot);
    }
    // Puts a texture of w x h texels (bpp 6: RGB48, 3: 8-bit RGB) into `slot`, filled by
    // texel(x, y, channel) -> value in the slot's scale.
    template <class Fn>
    void SetTexture(int slot, int w, int h, int bpp, Fn texel) {
        touched.push_back(slot);
        void* block = std::malloc(size_t(w) * h * bpp);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (size_t(y) * w + x) * 3 + c;
                    if (bpp == 6) static_cast<uint16_t*>(block)[i] = uint16_t(texel(x, y, c));
                    else static_cast<uint8_t*>(block)[i] = uint8_t(texel(x, y, c));
                }
        MP_UI_SetTexture(slot, w, h, static_cast<uint16_t*>(block), bpp);
    }
    void Empty(int slot) {
        touched.push_back(slot);
        MP_UI_FreeTexture(slot);
    }
    std::vector<int> touched;
};

using fx::Uniform;

TEST_F(PatternTextures, GeneratedSlotsHaveTheirLoadedSizesAndFormats) {
    struct Slot {
        int first, last, w, h, bpp;
    } slots[] = {
        {3, 3, 512, 512, 6},     {40, 45, 128, 128, 6},   {360, 391, 512, 384, 3},
        {420, 429, 512, 384, 3}, {480, 497, 512, 512, 3}, {540, 543, 192, 192, 6},
    };
    for (const Slot& s : slots)
        for (int slot = s.first; slot <= s.last; ++slot) {
            ASSERT_NE(MP_GetTextureData(slot), nullptr) << slot;
            EXPECT_EQ(MP_GetTextureWidth(slot), s.w) << slot;
            EXPECT_EQ(MP_GetTextureHeight(slot), s.h) << slot;
            EXPECT_EQ(MP_GetTextureBytesPerPixel(slot), s.bpp) << slot;
        }
    // Each cube sprite C fits the smallest cell of its size (4C + 2 wide) and is lit: red is
    // not 0 at the sprite's middle and 0 beyond it.
    const uint16_t* cubes = MP_GetTextureData(3);
    for (int C = 1; C <= 8; ++C) {
        const int mid = 2 * C + 1, row = 64 * (C - 1);
        EXPECT_NE(cubes[(size_t(row + mid) * 512 + mid) * 3], 0) << C;
        EXPECT_EQ(cubes[(size_t(row + mid) * 512 + 4 * C + 2) * 3], 0) << C;
        EXPECT_EQ(cubes[(size_t(row + 4 * C + 2) * 512 + mid) * 3], 0) << C;
    }
    // The six bubbles differ, and their corners are black.
    for (int slot = 41; slot <= 45; ++slot) {
        EXPECT_NE(std::memcmp(MP_GetTextureData(40), MP_GetTextureData(slot), 128 * 128 * 6), 0) << slot;
        EXPECT_EQ(MP_GetTextureData(slot)[0], 0) << slot;
    }
    // Flags and themes differ from each other.
    EXPECT_NE(std::memcmp(MP_GetTextureData(360), MP_GetTextureData(361), 512 * 384 * 3), 0);
    EXPECT_NE(std::memcmp(MP_GetTextureData(540), MP_GetTextureData(541), 192 * 192 * 6), 0);
}

TEST_F(PatternTextures, UnfitTextureSlotsAreReportedAndTheDestinationIsUntouched) {
    enum Change { Free, WrongTexelSize, Small };
    struct Case {
        const char* kernel;
        int layerRow;
        int slot;
        Change change;
        float choice;  // p[0][0]
        int32_t expected;
    } cases[] = {
        {"MP_calcPixelCubify", 4, 3, Free, 0.0f, MP_OUTOFMEMORY},
        {"MP_calcPixelCubify", 4, 3, WrongTexelSize, 0.0f, MP_OUTOFMEMORY},
        // 64 rows hold only the band of cube size 1.
        {"MP_calcPixelCubify", 4, 3, Small, 0.0f, MP_SUCCESS},
        {"MP_calcPixelCubify", 4, 3, Small, 0.2f, MP_OUTOFMEMORY},
        {"MP_calcPixelAirBubbles", 5, 43, Free, 0.0f, MP_OUTOFMEMORY},
        {"MP_calcPixelSoapBubbles", 5, 45, WrongTexelSize, 0.0f, MP_OUTOFMEMORY},
        // Picture n = trunc(p x 31 + 0.05): 1 and anything above reach 391, 0.99 reaches 390.
        {"MP_calcPixelFlags", 2, 391, Free, 1.0f, MP_OUTOFMEMORY},
        {"MP_calcPixelFlags", 2, 391, Free, 10.0f, MP_OUTOFMEMORY},
        {"MP_calcPixelFlags", 2, 391, Free, 0.99f, MP_SUCCESS},
        {"MP_calcPixelFlags", 2, 360, WrongTexelSize, 0.0f, MP_OUTOFMEMORY},
        {"MP_calcPixelMotiv", 2, 420, WrongTexelSize, -1.0f, MP_OUTOFMEMORY},
        {"MP_calcPixelHWMotiv", 2, 497, Free, 1.0f, MP_OUTOFMEMORY},
        {"MP_calcPixelHWMotiv", 2, 497, Free, 0.97f, MP_SUCCESS},
        // Theme slot 540 + trunc(p x 2 + 0.05): 0.5 reads 541, 0 and 1 do not.
        {"MP_calcPixelThemeMosaik", 3, 541, Free, 0.5f, MP_OUTOFMEMORY},
        {"MP_calcPixelThemeMosaik", 3, 541, Free, 0.0f, MP_SUCCESS},
        {"MP_calcPixelThemeMosaik", 3, 541, Free, 1.0f, MP_SUCCESS},
        {"MP_calcPixelThemeMosaik", 3, 540, Small, 0.0f, MP_OUTOFMEMORY},  // cells below one pixel
        {"MP_calcPixelThemeMosaik", 3, 542, WrongTexelSize, 1.0f, MP_OUTOFMEMORY},
    };
    const int w = 24, h = 18;
    const fx::Image src = fx::Noise(w, h, 4);
    for (const Case& c : cases) {
        switch (c.change) {
            case Free: Empty(c.slot); break;
            case WrongTexelSize: {
                const int bpp = MP_GetTextureBytesPerPixel(c.slot) == 6 ? 3 : 6;
                SetTexture(c.slot, MP_GetTextureWidth(c.slot), MP_GetTextureHeight(c.slot), bpp,
                           [](int, int, int) { return 200; });
                break;
            }
            case Small:
                if (c.slot == 3) SetTexture(3, 512, 64, 6, [](int, int, int) { return 30000; });
                else SetTexture(c.slot, 5, 5, 6, [](int, int, int) { return 30000; });
                break;
        }
        auto p = fx::Record(c.layerRow);
        p->p[0][0] = c.choice;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.5f;
        fx::Image dst(src.size(), 7);
        EXPECT_EQ(fx::Run(c.kernel, w, h, src, dst, *p), c.expected) << c.kernel << " slot " << c.slot;
        if (c.expected != MP_SUCCESS) {
            EXPECT_EQ(dst, fx::Image(src.size(), 7)) << c.kernel;
        }
        MP_FillSystemTexture(c.slot);
    }
}

TEST_F(PatternTextures, CubifyLaysItsCellsOnTheStaggeredGrid) {
    // A sprite of one lit pixel at its top-left corner marks where each cell begins. Cube and
    // spacing sliders 0: C = 1, D = 3, E = 6; rows of cells 5 apart from cy = -6 (tops at
    // -9 + 5k), every odd row shifted by 3: even rows begin at columns 3, 9, 15, odd rows at
    // 0, 6, 12, 18. On a uniform 50000 picture the cube is min(65535, 50000 x 1.5) = 65535;
    // with the curve 1 everywhere the destination is the cube image, black between cubes.
    SetTexture(3, 512, 512, 6, [](int x, int y, int) { return x == 0 && y == 0 ? 65535 : 0; });
    const int w = 20, h = 20;
    const fx::Image src = Uniform(w, h, 50000, 50000, 50000);
    auto p = fx::Record(4);
    p->p[1][0] = 0.5f;
    fx::FlatCurve(*p, 3, 1.0f);
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelCubify", w, h, src, dst, *p), MP_SUCCESS);
    fx::Image expected(src.size(), 0);
    const struct {
        int row;
        int cols[4];
    } lit[] = {{1, {3, 9, 15, -1}}, {6, {0, 6, 12, 18}}, {11, {3, 9, 15, -1}}, {16, {0, 6, 12, 18}}};
    for (const auto& r : lit)
        for (int x : r.cols)
            if (x >= 0)
                for (int c = 0; c < 3; ++c) expected[(size_t(r.row) * w + x) * 3 + c] = 65535;
    EXPECT_EQ(dst, expected);

    // Curve 0: the source comes back (within the one unit of the float round trip).
    fx::FlatCurve(*p, 3, 0.0f);
    const fx::Image noise = fx::Noise(w, h, 6);
    ASSERT_EQ(fx::Run("MP_calcPixelCubify", w, h, noise, dst, *p), MP_SUCCESS);
    for (size_t i = 0; i < dst.size(); ++i) ASSERT_NEAR(dst[i], noise[i], 1) << i;
}

TEST_F(PatternTextures, CubifyColoursEachCubeFromOwnPixelsAndTheCellMean) {
    // A full 6 x 6 sprite of shade 21845 (x 1.5 = one third of the sample scale); picture
    // columns alternate 60000 and 0. Cube = trunc((w s + (1 - w) mean) x 21845 x 1.5 / 65535).
    SetTexture(3, 512, 512, 6, [](int x, int y, int) { return x < 6 && y < 6 ? 21845 : 0; });
    const int w = 30, h = 30;
    fx::Image src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = x % 2 ? 0 : 60000;
    for (float weight : {0.0f, 1.0f}) {
        auto p = fx::Record(4);
        p->p[1][0] = weight;
        fx::FlatCurve(*p, 3, 1.0f);
        fx::Image dst(src.size());
        ASSERT_EQ(fx::Run("MP_calcPixelCubify", w, h, src, dst, *p), MP_SUCCESS);
        // Pixel (14, 14) lies inside a whole cell (3 even and 3 odd columns: mean 30000).
        for (int x : {14, 15}) {
            const double s = x % 2 ? 0.0 : 60000.0;
            const double v = (weight * s + (1.0 - weight) * 30000.0) * 21845.0 * 1.5 / 65535.0;
            EXPECT_NEAR(fx::Px(dst, w, x, 14)[0], v, 2.0) << weight << " at " << x;
        }
    }
}

TEST_F(PatternTextures, BubbleSpheresAreLitFromTheLightDirection) {
    // Size slider 0: g = 3, cells of 3 x 3. Uniform 15291 (m = 0.2333): rho = 3 (3m + 0.5) x
    // 0.3333 = 1.1999, so each sphere covers its cell's middle and four neighbours, not the
    // corners. Light (0.5, 0.5): L = (0, 0, 1). Middle: h = 1, s = 1, I = 2. Neighbour: h = 1 -
    // 1 / (rho + 0.001), n = (1/3, 0, sqrt h), s = sqrt h / |n|, I = s^16 + sqrt h.
    const int w = 9, h = 9;
    const uint16_t V = 15291;
    const fx::Image src = Uniform(w, h, V, V, V);
    auto p = fx::Record(3);
    p->p[1][0] = 0.0f;
    p->p[2][0] = 0.5f;
    p->p[2][1] = 0.5f;
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelBubble", w, h, src, dst, *p), MP_SUCCESS);
    const double m = V / 65535.0;
    const double rho = 3.0 * (3.0 * m + 0.5) * 0.3333;
    const double hn = 1.0 - 1.0 / (rho + 0.001);
    const double nz = std::sqrt(hn), len = std::sqrt(1.0 / 9.0 + hn);
    const double In = std::pow(nz / len, 16.0) + nz;
    for (int cy = 1; cy < h; cy += 3)
        for (int cx = 1; cx < w; cx += 3) {
            EXPECT_NEAR(fx::Px(dst, w, cx, cy)[1], 2.0 * m * 65535.0, 2.0);
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                EXPECT_NEAR(fx::Px(dst, w, cx + dx, cy + dy)[0], In * m * 65535.0, 3.0) << cx << "," << cy;
            for (auto [dx, dy] : {std::pair{1, 1}, {-1, -1}, {1, -1}, {-1, 1}})
                EXPECT_EQ(fx::Px(dst, w, cx + dx, cy + dy)[2], 0);
        }
}

// The engine generator: state = state x 214013 + 2531011, result (state >> 16) & 0x7FFF.
struct Generator {
    uint32_t s;
    int Next() {
        s = s * 214013u + 2531011u;
        return int((s >> 16) & 0x7FFF);
    }
};

TEST_F(PatternTextures, SoapBubblesKeepTheirPlacesHalveAtHalfPreviewAndWrapInPanoramas) {
    // White bubble textures: every stamped pixel gets (65535 x 16383) >> 14 = 65531 added (one
    // bubble) or reaches 65535 (two). The reference draws the places from the generator seeded
    // with 0x86315279: x, y, size (r & 0xFF) / 256 x s x preview x 128 x 2, texture; each
    // bubble a square of side 2R + 1 about (trunc(x W), trunc(y H)); in panorama mode its
    // columns wrap around the width (true modulo), otherwise they are cut at the sides.
    for (int slot = 40; slot <= 45; ++slot) SetTexture(slot, 128, 128, 6, [](int, int, int) { return 65535; });
    const int w = 200, h = 150;
    const fx::Image src(size_t(w) * h * 3, 0);
    struct Pass {
        float preview;
        int panorama;
        float cx;
    } passes[] = {{1.0f, 0, 0.5f}, {0.5f, 0, 0.5f}, {1.0f, 1, 0.02f}, {1.0f, 0, 0.02f}};
    int radiusSum[2] = {0, 0};
    for (const Pass& pass : passes) {
        auto p = fx::Record(5);
        p->p[0][0] = 0.0f;  // 10 bubbles
        p->p[1][0] = 0.3f;
        p->p[2][0] = 1.0f;
        p->p[3][0] = 1.0f;
        p->p[4][0] = pass.cx;
        p->p[4][1] = 0.5f;
        p->previewscalingfactor = pass.preview;
        fx::Image dst(src.size());
        MP_UI_SetPanoramaMode(pass.panorama);
        const int32_t rc = fx::Run("MP_calcPixelSoapBubbles", w, h, src, dst, *p);
        MP_UI_SetPanoramaMode(0);
        ASSERT_EQ(rc, MP_SUCCESS);
        std::vector<int> hits(size_t(w) * h, 0);
        Generator g{0x86315279u};
        const float s = 0.3f * 0.99f + 0.01f;
        for (int b = 0; b < 10; ++b) {
            const float x = (float(g.Next() & 0x7FF) / 2047.0f - 0.5f) * 1.0f + pass.cx;
            const float y = (float(g.Next() & 0x7FF) / 2047.0f - 0.5f) * 1.0f + 0.5f;
            const float size = float(g.Next() & 0xFF) / 256.0f * s * pass.preview * 128.0f * 2.0f;
            g.Next();  // texture
            const int R = int(size), xc = int(x * float(w)), yc = int(y * float(h));
            if (pass.cx == 0.5f) radiusSum[pass.preview == 1.0f ? 0 : 1] += R;
            if (R == 0) continue;
            for (int yy = std::max(0, yc - R); yy <= std::min(h - 1, yc + R); ++yy)
                for (int xx = xc - R; xx <= xc + R; ++xx) {
                    const int px = pass.panorama ? ((xx % w) + w) % w : xx;
                    if (px >= 0 && px < w) ++hits[size_t(yy) * w + px];
                }
        }
        for (int i = 0; i < w * h; ++i) {
            const uint16_t want = hits[size_t(i)] == 0 ? 0 : (hits[size_t(i)] == 1 ? 65531 : 65535);
            ASSERT_EQ(dst[size_t(i) * 3], want) << "preview " << pass.preview << " panorama " << pass.panorama
                                                << " pixel " << i;
        }
    }
    // Half the preview: every radius trunc(size / 2), the sum about half.
    EXPECT_NEAR(radiusSum[1], radiusSum[0] / 2.0, 10.0);
    EXPECT_GT(radiusSum[0], 40);
}

TEST_F(PatternTextures, AirBubblesAddOnlyWhereTheTextureIsBrightAndSoapNothingAtStrengthZero) {
    const int w = 64, h = 48;
    const fx::Image src = Uniform(w, h, 1000, 2000, 3000);
    struct Case {
        const char* kernel;
        int grey;        // every texel of the six textures
        float strength;  // p[2][0]
        bool changes;
    } cases[] = {
        // (tR + 2 tG + tB) >> 2 = 128: not above 128, nothing added.
        {"MP_calcPixelAirBubbles", 128, 1.0f, false},
        {"MP_calcPixelAirBubbles", 129, 1.0f, true},
        {"MP_calcPixelSoapBubbles", 60000, 0.0f, false},
        {"MP_calcPixelSoapBubbles", 60000, 1.0f, true},
    };
    for (const Case& c : cases) {
        for (int slot = 40; slot <= 45; ++slot) SetTexture(slot, 128, 128, 6, [&](int, int, int) { return c.grey; });
        auto p = fx::Record(5);
        p->p[0][0] = 1.0f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = c.strength;
        p->p[3][0] = 1.0f;
        p->p[4][0] = 0.5f;
        p->p[4][1] = 0.5f;
        fx::Image dst(src.size());
        ASSERT_EQ(fx::Run(c.kernel, w, h, src, dst, *p), MP_SUCCESS);
        EXPECT_EQ(dst != src, c.changes) << c.kernel << " grey " << c.grey;
    }
}

TEST_F(PatternTextures, FlagsMapTexelToPixelAndMotifsCoverTheMiddle) {
    // A flag of the picture's size: texel (x, y) lands on pixel (x, y); a texel v reads as
    // v x 256 / 65535, so strength 1 writes v x 256 (one unit lower where the product rounds
    // down).
    const int w = 8, h = 6;
    auto texel = [](int x, int y, int c) { return (x * 30 + y * 7 + c * 50) % 256; };
    SetTexture(360, w, h, 3, texel);
    const fx::Image grey = Uniform(w, h, 30000, 30000, 30000);
    auto p = fx::Record(2);
    p->p[0][0] = 0.0f;
    p->p[1][0] = 1.0f;
    fx::Image dst(grey.size());
    ASSERT_EQ(fx::Run("MP_calcPixelFlags", w, h, grey, dst, *p), MP_SUCCESS);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(fx::Px(dst, w, x, y)[c], texel(x, y, c) * 256, 1) << x << "," << y;

    // Strength 0 gives the source back through the sample scale.
    p->p[1][0] = 0.0f;
    ASSERT_EQ(fx::Run("MP_calcPixelFlags", w, h, grey, dst, *p), MP_SUCCESS);
    for (uint16_t v : dst) EXPECT_NEAR(v, 30000, 1);

    // A square motif with black rows 0..4 and 25..29 on a 3:2 picture: cover-fit shows rows
    // 5 .. 24, the middle two thirds, so the white picture is multiplied by white only
    // (65280 / 65535) and never darkens: the first row reads texture row 4.9999998 in single
    // precision, a few units of black at most. A portrait picture shows every row.
    SetTexture(480, 30, 30, 3, [](int, int y, int) { return y < 5 || y >= 25 ? 0 : 255; });
    p->p[1][0] = 1.0f;
    const fx::Image white = Uniform(30, 20, 65535, 65535, 65535);
    fx::Image wide(white.size());
    ASSERT_EQ(fx::Run("MP_calcPixelHWMotiv", 30, 20, white, wide, *p), MP_SUCCESS);
    for (uint16_t v : wide) ASSERT_NEAR(v, 65280, 8);
    const fx::Image tall = Uniform(20, 30, 65535, 65535, 65535);
    fx::Image portrait(tall.size());
    ASSERT_EQ(fx::Run("MP_calcPixelHWMotiv", 20, 30, tall, portrait, *p), MP_SUCCESS);
    EXPECT_EQ(fx::Px(portrait, 20, 10, 0)[0], 0);
    EXPECT_EQ(fx::Px(portrait, 20, 10, 29)[0], 0);
    EXPECT_NEAR(fx::Px(portrait, 20, 10, 15)[0], 65280, 1);
}

TEST_F(PatternTextures, MosaicTiesGoToTheEarlierTileAndAdaptionTintsByTheMean) {
    // Theme of 5 x 5 cells (30 x 30 texture): cell 0 white in columns 0 and 1, cell 1 white in
    // columns 3 and 4, all others white. On a black picture cells 0 and 1 differ from it by the
    // same sum and the white cells by more: the earlier tile (cell 0) is chosen everywhere. A
    // 100 x 100 picture at the finest tile size gives 5 x 5 tiles, the cells unscaled.
    SetTexture(540, 30, 30, 6, [](int x, int y, int) {
        const int cell = (y / 5) * 6 + x / 5, cx = x % 5;
        if (cell == 0) return cx <= 1 ? 65535 : 0;
        if (cell == 1) return cx >= 3 ? 65535 : 0;
        return 65535;
    });
    const int w = 100, h = 100;
    const fx::Image black(size_t(w) * h * 3, 0);
    auto p = fx::Record(3);
    p->p[0][0] = 0.0f;
    p->p[1][0] = 1.0f;
    p->p[2][0] = 0.0f;
    fx::Image dst(black.size());
    ASSERT_EQ(fx::Run("MP_calcPixelThemeMosaik", w, h, black, dst, *p), MP_SUCCESS);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) ASSERT_NEAR(fx::Px(dst, w, x, y)[0], x % 5 <= 1 ? 65535 : 0, 1) << x << "," << y;

    // Uniform grey cells 40000 against a uniform (30000, 20000, 10000) picture: the gamma-2
    // variant (40000 / 65535)^2 x 65535 = 24414 is nearest. Adaption 1: each channel becomes
    // mean x l / b with l the tile's brightness and b the mean's.
    SetTexture(540, 192, 192, 6, [](int, int, int) { return 40000; });
    const fx::Image colour = Uniform(w, h, 30000, 20000, 10000);
    p->p[1][0] = 0.5f;
    p->p[2][0] = 1.0f;
    ASSERT_EQ(fx::Run("MP_calcPixelThemeMosaik", w, h, colour, dst, *p), MP_SUCCESS);
    const double tile = std::floor(std::pow(40000.0 / 65535.0, 2.0) * 65535.0);
    const double l = tile / 65535.0, b = 20000.0 / 65535.0;
    const double want[3] = {30000.0 * l / b, 20000.0 * l / b, 10000.0 * l / b};
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(fx::Px(dst, w, 50, 50)[c], want[c], 3.0) << c;
    // Adaption 0 shows the tile itself.
    p->p[2][0] = 0.0f;
    ASSERT_EQ(fx::Run("MP_calcPixelThemeMosaik", w, h, colour, dst, *p), MP_SUCCESS);
    EXPECT_NEAR(fx::Px(dst, w, 50, 50)[0], tile, 1.0);
}

TEST_F(PatternTextures, PhotoMosaicOfAFlatPictureIsThatPicture) {
    // Every region of a flat picture gives tiles of its colour (gamma 1 up to the float round
    // trip), for one region and for ten per side.
    const int w = 90, h = 60;
    const fx::Image src = Uniform(w, h, 40000, 25000, 12000);
    for (float regions : {0.0f, 1.0f}) {
        auto p = fx::Record(3);
        p->p[0][0] = 0.5f;
        p->p[1][0] = regions;
        p->p[2][0] = 0.0f;
        fx::Image dst(src.size());
        ASSERT_EQ(fx::Run("MP_calcPixelFotoMosaik", w, h, src, dst, *p), MP_SUCCESS);
        for (size_t i = 0; i < dst.size(); ++i) ASSERT_NEAR(dst[i], src[i], 1) << regions << " " << i;
    }
}

TEST(PatternDefinitions, EveryKernelOnceWithItsRowsAndPictureChoicesOverItsSlots) {
    // Blocks in the dock's order (S slider, P position, C curve, K colour, M layer row, G
    // geometry) as each driver reads its rows; the picture sliders (hastexture) span the slots
    // their kernel can reach.
    struct Expected {
        const char* rows;
        int firstSlot, lastSlot;  // -1: no picture slider
    };
    const std::map<std::string, Expected> kernels = {
        {"MP_calcPixelUnderWater", {"SMG", -1, -1}},      {"MP_calcPixelMandelbrot", {"SSSPKMG", -1, -1}},
        {"MP_calcPixelC64", {"SMG", -1, -1}},             {"MP_calcPixelKaleidoskop", {"SSSSPMG", -1, -1}},
        {"MP_calcPixelPosterize", {"SMG", -1, -1}},       {"MP_calcPixelPopart", {"SSSSSMG", -1, -1}},
        {"MP_calcPixelPsycho", {"SSSCMG", -1, -1}},       {"MP_calcPixelHalftone", {"SSSMG", -1, -1}},
        {"MP_calcPixelBlackWhite", {"SSCMG", -1, -1}},    {"MP_calcPixelPointilize", {"SSMG", -1, -1}},
        {"MP_calcPixelOrnament", {"SSSSSSSKMG", -1, -1}}, {"MP_calcPixelCubify", {"SSSCMG", -1, -1}},
        {"MP_calcPixelBubble", {"SSPMG", -1, -1}},        {"MP_calcPixelAirBubbles", {"SSSSPMG", -1, -1}},
        {"MP_calcPixelSoapBubbles", {"SSSSPMG", -1, -1}}, {"MP_calcPixelFlags", {"SSMG", 360, 391}},
        {"MP_calcPixelMotiv", {"SSMG", 420, 429}},        {"MP_calcPixelHWMotiv", {"SSMG", 480, 497}},
        {"MP_calcPixelFotoMosaik", {"SSSMG", -1, -1}},    {"MP_calcPixelThemeMosaik", {"SSSMG", 540, 542}},
        {"MP_calcPixelBorder", {"SSKMG", -1, -1}},        {"MP_calcPixelColorSolarize", {"SMG", -1, -1}},
    };
    const std::regex textured(R"re(<slider [^>]*min="([0-9]+)" max="([0-9]+)"[^>]*hastexture="1")re");
    std::set<std::string> seen;
    for (const fx::AddonDefinition& d : fx::ReadAddonDefinitions("AddonPatterns.xml")) {
        const std::string& kernel = d.kernel;
        const std::string& body = d.body;
        const std::string& blocks = d.blocks;
        EXPECT_TRUE(seen.insert(kernel).second) << kernel << " defined twice";
        ASSERT_TRUE(kernels.count(kernel)) << kernel;
        const Expected& e = kernels.at(kernel);
        EXPECT_EQ(blocks, e.rows) << kernel;
        EXPECT_EQ(MP_GetKernelGeometryIndex(kernel.c_str()), int(blocks.find('G'))) << kernel;
        std::smatch m;
        if (e.firstSlot < 0) {
            EXPECT_FALSE(std::regex_search(body, m, textured)) << kernel;
        } else {
            ASSERT_TRUE(std::regex_search(body, m, textured)) << kernel;
            EXPECT_EQ(std::stoi(m[1]), e.firstSlot) << kernel;
            EXPECT_EQ(std::stoi(m[2]), e.lastSlot) << kernel;
        }
    }
    EXPECT_EQ(seen.size(), kernels.size());
}

}  // namespace
