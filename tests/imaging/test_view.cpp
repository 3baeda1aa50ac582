#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/imaging/CropViewLayers.h"
#include "engine/imaging/View.h"
#include "common/KernelRun.h"
#include "common/ThreadCompare.h"

namespace {

using Image = std::vector<uint16_t>;
using Display = std::vector<uint32_t>;

using ThreadCountScope = quietra_test::ThreadCountScope;

Image RandomImage(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 65535);
    Image img(size_t(w) * h * 3);
    for (auto& v : img) v = uint16_t(d(rng));
    return img;
}

using quietra_test::Uniform;

uint32_t Bg() { return 0xFF000000u | uint32_t(MP_UI_GetBackgroundColor()); }

TEST(DisplayConversion, HighBytesAndGamma) {
    Image src = {0x1234, 0xABCD, 0xFFFF, 0x00FF, 0x0100, 0x8000};
    Display d(2);
    MP_MT_ConvertRGB48ToARGB32(2, 1, src.data(), d.data());
    EXPECT_EQ(d[0], 0xFF12ABFFu);
    EXPECT_EQ(d[1], 0xFF000180u);
    std::vector<uint8_t> rgb(6);
    MP_MT_ConvertRGB48ToRGB24(2, 1, src.data(), rgb.data());
    EXPECT_EQ(rgb, (std::vector<uint8_t>{0x12, 0xAB, 0xFF, 0x00, 0x01, 0x80}));

    // Region view with gamma: each channel table[v] >> 8, table = trunc(65535 (v/65535)^2.2).
    Display view(4, 7);
    const float g = MP_UI_GetGamma();
    MP_UI_CalcExposureView(2, 1, 2, 2, 1, 0, 0, 2, 1, src.data(), view.data(), 1);
    auto t = [g](uint16_t v) { return uint32_t(65535.0f * std::pow(float(v) / 65535.0f, g)) >> 8; };
    EXPECT_EQ(view[0], 0xFF000000u | (t(0x1234) << 16) | (t(0xABCD) << 8) | t(0xFFFF));
    // A zero or negative view size draws nothing.
    Display untouched(4, 7);
    MP_UI_CalcExposureView(0, 1, 2, 2, 1, 0, 0, 2, 1, src.data(), untouched.data(), 0);
    MP_UI_CalcBenchmarkView(2, -1, 2, 2, 1, 0, 0, 2, 1, src.data(), untouched.data());
    EXPECT_EQ(untouched, Display(4, 7));
}

TEST(DisplayConversion, RegionSamplingAndItsEdges) {
    // A 4 x 2 source whose red channel counts its pixels.
    Image src(4 * 2 * 3, 0);
    for (int i = 0; i < 8; ++i) src[i * 3] = uint16_t(i << 8);
    Display view(8 * 4);
    // Region (1, 0)-(3, 2) onto 8 x 4: columns 1,1,1,1,2,2,2,2 (14-bit steps of 0.25), rows 0,0,1,1.
    MP_UI_CalcBenchmarkView(8, 4, 8, 4, 2, 1, 0, 3, 2, src.data(), view.data());
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_EQ((view[r * 8 + c] >> 16) & 255, uint32_t((r / 2) * 4 + 1 + c / 4)) << r << c;
    // A region past the right and bottom edge repeats the border.
    MP_UI_CalcBenchmarkView(8, 4, 8, 4, 2, 2, 1, 10, 5, src.data(), view.data());
    EXPECT_EQ((view[31] >> 16) & 255, 7u);
}

TEST(DisplayConversion, GreyMapUsesWeightPlusTwiceTheAdjustment) {
    std::vector<uint16_t> weights = {0, 25600, 65535};
    std::vector<int16_t> adjust = {0, 0, 0};
    Display view(3);
    MP_UI_CalcGreyMapView(3, 1, 3, 3, 1, 0, 0, 3, 1, weights.data(), adjust.data(), view.data());
    // With no adjustment table built, A(0) is whatever the table holds; check the relation.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(view[i] & 0xFF, (view[i] >> 8) & 0xFF);
    EXPECT_EQ(view[2] & 0xFF, 255u);
}

TEST(Magnifier, CellBordersAndTheWhiteCentre) {
    const int cells = 7, size = 105;
    Display src(cells * cells);
    for (int i = 0; i < cells * cells; ++i) src[i] = 0xFF000000u | uint32_t(i);
    Display d(size * size);
    MP_UI_CalcMagnifierGrid(size, size, cells, cells, src.data(), d.data());
    auto at = [&](int x, int y) { return d[y * size + x]; };
    EXPECT_EQ(at(0, 50), 0xFFFFFFFFu);       // outer border
    EXPECT_EQ(at(104, 104), 0xFFFFFFFFu);
    EXPECT_EQ(at(15, 15), 0xFF2E2E2Eu);      // border of cell (1, 1)
    EXPECT_EQ(at(45, 50), 0xFFFFFFFFu);      // border of the middle cell (3, 3)
    EXPECT_EQ(at(52, 52), 0xFF000000u | 24u);  // inside the middle cell: source 3 * 7 + 3
    EXPECT_EQ(at(20, 35), 0xFF000000u | uint32_t(2 * 7 + 1));
}

TEST(Letterbox, PlacementTable) {
    struct Case { int Ww, Wh, Iw, Ih; int l, t, r, b; };
    const Case cases[] = {
        {400, 300, 1000, 500, 0, 50, 400, 250},   // fills the width
        {400, 300, 300, 600, 125, 0, 275, 300},   // fills the height
        {400, 300, 400, 300, 0, 0, 400, 300},
        {400, 300, 0, 300, 0, 0, 0, 0},           // zero side: empty
    };
    for (const Case& c : cases) {
        const MP_LetterboxRect r = MP_CalcLetterboxRect(c.Ww, c.Wh, c.Iw, c.Ih);
        EXPECT_EQ(r.left, c.l);
        EXPECT_EQ(r.top, c.t);
        EXPECT_EQ(r.right, c.r);
        EXPECT_EQ(r.bottom, c.b);
    }
    float l, t, r, b;
    EXPECT_EQ(MP_UI_CalcLetterbox(400, 300, 1000, 500, &l, &t, &r, &b), 1);
    EXPECT_FLOAT_EQ(t, 50.0f / 300.0f);
    EXPECT_FLOAT_EQ(b, 250.0f / 300.0f);
    MP_UI_CalcLetterboxF(400, 300, 300, 600, &l, &t, &r, &b);
    EXPECT_FLOAT_EQ(l, 125.0f);
    EXPECT_FLOAT_EQ(r, 275.0f);
}

TEST(CropView, OutputsOnlyThenDimmedOutside) {
    const int Ww = 400, Wh = 300, Iw = 1000, Ih = 500;
    const Image src = Uniform(Iw, Ih, 0xC000, 0x8000, 0x4000);
    Display d(size_t(Ww) * Wh, 0x12345678u);
    float l, t, r, b;
    EXPECT_EQ(MP_UI_CalcCropView(Ww, Wh, d.data(), Iw, Ih, src.data(), 0, 0, 1, 1, &l, &t, &r, &b), 1);
    EXPECT_NEAR(t, 0.1667f, 1e-4f);
    EXPECT_NEAR(b, 0.8333f, 1e-4f);
    EXPECT_EQ(d[0], 0x12345678u);  // nothing drawn
    // The crop (0.25, 0.25)-(0.75, 0.75): inside in colour, outside dimmed grey, border background.
    EXPECT_EQ(MP_UI_CalcCropView(Ww, Wh, d.data(), Iw, Ih, src.data(), 0.25f, 0.25f, 0.75f, 0.75f, nullptr, nullptr,
                                 nullptr, nullptr),
              1);
    EXPECT_EQ(d[0], Bg());
    EXPECT_EQ(d[150 * Ww + 200], 0xFFC08040u);
    const uint32_t dim = (((0xC0 + 2 * 0x80 + 0x40) >> 2) + 32) >> 1;
    EXPECT_EQ(d[60 * Ww + 10], 0xFF000000u | dim * 0x010101u);
    // x0 = 0.5 moves the left edge one pixel left of its rounded position; x1 = 0.5 one right:
    // the inside keeps the column in between.
    MP_UI_CalcCropView(Ww, Wh, d.data(), Iw, Ih, src.data(), 0.5f, 0.0f, 0.5f, 1.0f, nullptr, nullptr, nullptr, nullptr);
    const int cx = 0 + int(0.5f * 399 + 0.5f);
    EXPECT_EQ(d[150 * Ww + cx], 0xFFC08040u);
    EXPECT_NE(d[150 * Ww + cx - 1], 0xFFC08040u);
    EXPECT_NE(d[150 * Ww + cx + 1], 0xFFC08040u);
    // No source: outputs -1, result 0.
    EXPECT_EQ(MP_UI_CalcCropView(Ww, Wh, d.data(), Iw, Ih, nullptr, 0, 0, 1, 1, &l, &t, &r, &b), 0);
    EXPECT_EQ(l, -1.0f);
}

// The crop view's two layers with the inside chosen per pixel give the crop view itself, for
// crops at the edges, across the middle and empty; the colour layer of a uniform picture is its
// colour, the grey one its dimmed grey, the border the background in both.
TEST(CropView, LayersAndInsideGiveTheCropView) {
    const int Iw = 37, Ih = 23, Ww = 50, Wh = 20;
    Image src(size_t(Iw) * Ih * 3);
    for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t((i * 2654435761u) >> 12);
    Display colour(size_t(Ww) * Wh), grey(colour.size()), view(colour.size());
    ASSERT_EQ(MP_UI_CalcCropViewLayers(Ww, Wh, colour.data(), grey.data(), Iw, Ih, src.data()), 1);
    const float crops[][4] = {{0, 0, 1, 1}, {0.25f, 0.3f, 0.75f, 0.6f}, {0.5f, 0.0f, 0.5f, 1.0f}, {0.9f, 0.9f, 1, 1}};
    for (const auto& c : crops) {
        int32_t in[4];
        ASSERT_EQ(MP_UI_CropViewInside(Ww, Wh, Iw, Ih, c[0], c[1], c[2], c[3], in), 1);
        MP_UI_CalcCropView(Ww, Wh, view.data(), Iw, Ih, src.data(), c[0], c[1], c[2], c[3], nullptr, nullptr, nullptr,
                           nullptr);
        int differing = 0;
        for (int y = 0; y < Wh; ++y)
            for (int x = 0; x < Ww; ++x) {
                const size_t i = size_t(y) * Ww + x;
                const bool inside = in[0] < x && x < in[2] && in[1] < y && y < in[3];
                differing += (inside ? colour[i] : grey[i]) != view[i];
            }
        EXPECT_EQ(differing, 0) << c[0] << "," << c[1] << "-" << c[2] << "," << c[3];
    }
    const Image uniform = Uniform(Iw, Ih, 0xC000, 0x8000, 0x4000);
    ASSERT_EQ(MP_UI_CalcCropViewLayers(Ww, Wh, colour.data(), grey.data(), Iw, Ih, uniform.data()), 1);
    const uint32_t dim = (((0xC0 + 2 * 0x80 + 0x40) >> 2) + 32) >> 1;
    EXPECT_EQ(colour[10 * Ww + 25], 0xFFC08040u);
    EXPECT_EQ(grey[10 * Ww + 25], 0xFF000000u | dim * 0x010101u);
    EXPECT_EQ(colour[0], Bg());
    EXPECT_EQ(grey[0], Bg());
    EXPECT_EQ(MP_UI_CalcCropViewLayers(Ww, Wh, colour.data(), grey.data(), Iw, Ih, nullptr), 0);
}

TEST(TextureSlotView, KindsAndTheKeyCheckerboard) {
    const int slot = 700;
    const int tw = 16, th = 16;
    auto fill = [&](uint16_t r, uint16_t g, uint16_t b, int kind) {
        MP_UI_AllocTexture(slot, tw, th, 6, kind);
        uint16_t* p = MP_GetTextureData(slot);
        ASSERT_NE(p, nullptr);
        for (int i = 0; i < tw * th; ++i) p[i * 3] = r, p[i * 3 + 1] = g, p[i * 3 + 2] = b;
    };
    Display d(32 * 32);
    fill(0xFFFF, 0, 0xFFFF, 1);  // key colour
    ASSERT_EQ(MP_UI_CalcTextureSlotView(32, 32, d.data(), slot), 1);
    EXPECT_EQ(d[0 * 32 + 0], 0xFF2F2F2Fu);   // bits 3 of column and row equal
    EXPECT_EQ(d[0 * 32 + 8], 0xFF4F4F4Fu);   // exactly one has bit 3
    EXPECT_EQ(d[8 * 32 + 8], 0xFF2F2F2Fu);
    fill(0x8000, 0x4000, 0x2000, 2);
    MP_UI_CalcTextureSlotView(32, 32, d.data(), slot);
    EXPECT_EQ(d[5 * 32 + 5], 0xFF000000u | (((0x8000 + 0x7FFF) >> 9) << 16) | (((0x4000 + 0x7FFF) >> 9) << 8) |
                                  ((0x2000 + 0x7FFF) >> 9));
    fill(0x8000, 0x4000, 0x2000, 3);
    MP_UI_CalcTextureSlotView(32, 32, d.data(), slot);
    EXPECT_EQ(d[5 * 32 + 5], 0xFF000000u | ((0x8000 + 0x4000) >> 9) * 0x010101u);
    fill(0x8000, 0x4000, 0x2000, 0);
    MP_UI_CalcTextureSlotView(32, 32, d.data(), slot);
    EXPECT_EQ(d[5 * 32 + 5], 0xFF404040u);
    MP_UI_FreeTexture(slot);
    EXPECT_EQ(MP_UI_CalcTextureSlotView(32, 32, d.data(), slot), 0);
    EXPECT_EQ(MP_UI_CalcTextureSlotView(32, 32, d.data(), 1280), 0);
}

TEST(SplitPreview, ModesCentringAndDivider) {
    const int Vw = 20, Vh = 10;
    const Image A = Uniform(40, 30, 0x2000, 0x2000, 0x2000), B = Uniform(40, 30, 0xA000, 0xA000, 0xA000);
    Display d(size_t(Vw) * Vh);
    ASSERT_EQ(MP_UI_CalcSplitPreview(d.data(), Vw, Vh, Vw, 0.5f, 0.5f, 40, 30, A.data(), B.data(), 0, 0), 0);
    EXPECT_EQ(d[5 * Vw + 3], 0xFF202020u);   // left half: A
    EXPECT_EQ(d[5 * Vw + 15], 0xFFA0A0A0u);  // right half: B
    EXPECT_EQ(d[5 * Vw + 0], 0xFF101010u);   // edge shading
    EXPECT_EQ(d[0], 0xFF080808u);            // a corner is halved twice
    const uint32_t pen = uint32_t(MP_UI_GetPenColor(2));
    const uint32_t half = ((0xA0 >> 1) + (((pen >> 16) & 255) >> 1));
    EXPECT_EQ((d[5 * Vw + 10] >> 16) & 255, half);
    // A picture smaller than the view sits centred with alpha-63 black around it.
    const Image small = Uniform(8, 4, 0x8000, 0x8000, 0x8000);
    MP_UI_CalcSplitPreview(d.data(), Vw, Vh, Vw, 0.5f, 0.5f, 8, 4, small.data(), small.data(), 0, 0);
    EXPECT_EQ(d[5 * Vw + 7], 0xFF808080u);
    EXPECT_EQ(d[1 * Vw + 3], 0x3F000000u);
    EXPECT_EQ(MP_UI_CalcSplitPreview(nullptr, Vw, Vh, Vw, 0, 0, 8, 4, A.data(), B.data(), 0, 0), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_FillSplitBackground(d.data(), Vw, Vh, Vw), 0);
    EXPECT_EQ(d[0], Bg());
}

TEST(ColourDisc, CentreRimAndSearch) {
    float r, g, b, x, y;
    MP_ColorWheelToRGB(0.5f, 0.5f, &r, &g, &b);
    EXPECT_EQ(r + g + b, 3.0f);
    MP_ColorWheelToRGB(1.0f, 0.5f, &r, &g, &b);
    EXPECT_EQ(r + g + b, 0.0f);
    MP_ColorWheelToRGB(0.5f, 0.0f, &r, &g, &b);
    EXPECT_EQ(r + g + b, 0.0f);
    MP_FindColorWheelPosition(1, 1, 1, &x, &y);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);
    // A colour of the disc is found again where it lies.
    MP_ColorWheelToRGB(0.3f, 0.6f, &r, &g, &b);
    MP_FindColorWheelPosition(r, g, b, &x, &y);
    EXPECT_NEAR(x, 0.3f, 1.0f / 256.0f);
    EXPECT_NEAR(y, 0.6f, 1.0f / 256.0f);
}

TEST(PreviewOverlay, SoftDiscRebuiltOnlyOnChange) {
    MP_UI_CalcPreviewOverlay(129, 129, 255, 0, 0, 1.0f);
    const uint32_t* o = MP_UI_GetPreviewOverlay();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o[64 * 129 + 64] >> 24, 31u);
    EXPECT_EQ(o[64 * 129 + 64] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(o[0], 0u);
    MP_UI_CalcPreviewOverlay(129, 129, 255, 0, 0, 1.0f);
    EXPECT_EQ(MP_UI_GetPreviewOverlay(), o);  // unchanged: no rebuild
    MP_UI_CalcPreviewOverlay(129, 129, 255, 0, 0, 10.0f);
    EXPECT_EQ(MP_UI_GetPreviewOverlay()[64 * 129 + 64] >> 24, 255u);
    MP_UI_ReleasePreviewOverlay();
    EXPECT_EQ(MP_UI_GetPreviewOverlay(), nullptr);
}

TEST(Histogram, FrameGridBinsAndSmoothing) {
    const int Bw = 256, Bh = 100;
    Display d(size_t(Bw) * Bh);
    // Without a picture: the frame and the outer dotted lines, result -2.
    EXPECT_EQ(MP_UI_DrawHistogram(nullptr, d.data(), Bw, 0, 0, Bw, Bh, 1, 1, 1, 1, 0, 0), MP_ZEROPOINTER);
    EXPECT_EQ(d[99 * Bw + 0], 0xFF606060u);
    EXPECT_EQ(d[99 * Bw + 1], 0xFF202020u);  // dotted
    EXPECT_EQ(d[99 * Bw + 2], 0xFF606060u);
    EXPECT_EQ(d[50 * Bw + 255], 0xFF606060u);  // column 255 = 5 x 51
    EXPECT_EQ(d[40 * Bw + 51], 0xFF202020u);   // no inner grid
    // With the inner grid: columns 0, 51, ... 255, rows 99, 79, 59, 39, 19 (not 0).
    MP_UI_DrawHistogram(nullptr, d.data(), Bw, 0, 0, Bw, Bh, 1, 1, 1, 1, 0, 1);
    EXPECT_EQ(d[40 * Bw + 51], 0xFF606060u);
    EXPECT_EQ(d[19 * Bw + 10], 0xFF606060u);
    EXPECT_EQ(d[0 * Bw + 10], 0xFF202020u);

    // A grey picture of 32768: every sample in bin 128 of R, G, B and bin 127 of the luminance
    // (start-up weights 1/3 each: 85 + 85 + 85 = 255). Without smoothing (48 bins < 50) the
    // columns tell: the curves peak in exactly those bins.
    MP_UI_SetLuminanceWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
    const Image grey = Uniform(64, 64, 32768, 32768, 32768);
    const int nb = 48, nh = 40;
    Display small(size_t(nb) * nh);
    ASSERT_EQ(MP_UI_DrawHistogram(grey.data(), small.data(), nb, 64, 64, nb, nh, 0, 1, 0, 0, 0, 0), 0);
    // The curve of a single full bin b leaves the floor at column b - 1 and comes back at b, so
    // in a middle row only columns b - 1 and b differ from the background: red bin 24
    // (48 x 32768 >> 16), luminance bin 23 ((85 + 85 + 85) x 32768 >> 8 = 32640).
    auto drawnColumns = [&](int row) {
        std::vector<int> cols;
        for (int i = 0; i < nb; ++i)
            if (small[size_t(row) * nb + size_t(i)] != 0xFF202020u && small[size_t(row) * nb + size_t(i)] != 0xFF606060u)
                cols.push_back(i);
        return cols;
    };
    EXPECT_EQ(drawnColumns(21), (std::vector<int>{23, 24}));
    ASSERT_EQ(MP_UI_DrawHistogram(grey.data(), small.data(), nb, 64, 64, nb, nh, 1, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(drawnColumns(21), (std::vector<int>{22, 23}));
    // Tiny histograms (spacing 0) return cleanly.
    Display tiny(3 * 3);
    EXPECT_EQ(MP_UI_DrawHistogram(grey.data(), tiny.data(), 3, 64, 64, 3, 3, 1, 1, 1, 1, 1, 1), 0);
}

TEST(Primitives, LinesMarkersGridAndCurve) {
    Display d(4 * 4, 0);
    EXPECT_EQ(MP_DrawLine32(d.data(), 4, 4, 4, 0, 0, 0, 0, 10, 20, 30), 0);
    EXPECT_EQ(d[0], 0xFF0A141Eu);
    EXPECT_EQ(std::count(d.begin(), d.end(), 0u), 15);
    EXPECT_EQ(MP_DrawLine32(nullptr, 4, 4, 4, 0, 0, 3, 3, 1, 1, 1), MP_ZEROPOINTER);

    const int w = 20, h = 20;
    Image img(size_t(w) * h * 3, 0);
    MP_DrawMarker48(0, 0, w, h, w, 2, img.data());  // centre clamped to (1, 1)
    auto px = [&](int x, int y) { return img[(size_t(y) * w + x) * 3]; };
    EXPECT_EQ(px(1, 1), 0xFFFF);
    EXPECT_EQ(px(3, 1), 0x3FFF);  // outline
    EXPECT_EQ(px(3, 3), 0);       // corner left out
    MP_DrawMarkerBlend48(10, 10, w, h, w, 1, img.data(), 0.5f);
    EXPECT_EQ(px(10, 10), (128 * 0xFFFF) >> 8);

    Image grid(size_t(w) * h * 3, 0);
    MP_DrawGrid48(grid.data(), w, h, w, 2);
    auto gp = [&](int x, int y) { return grid[(size_t(y) * w + x) * 3]; };
    EXPECT_EQ(gp(0, 0), 0xBFFF);             // edge line
    EXPECT_EQ(gp(2, 9), 24575);              // inner row 19 - 9.5 -> 9: trunc(0 x 0.5 + 24575.625)
    EXPECT_EQ(gp(1, 9), 0);                  // dotted

    const int cw = 100, ch = 100;
    Image curve(size_t(cw) * ch * 3, 0);
    const float ident[12] = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
    EXPECT_EQ(MP_DrawSplineCurve48(curve.data(), cw, ch, cw, ident, 1), 0);
    // On the diagonal (away from the markers and the grid) curve kind 1 halves green and blue.
    const uint16_t* mid = &curve[(size_t(50) * cw + 50) * 3];
    EXPECT_EQ(mid[0], 52000);
    EXPECT_EQ(mid[1], 26000);
}

TEST(Previews, KernelShapePowerCurveAndDiscs) {
    const int w = 40, h = 40;
    Display d(size_t(w) * h);
    ASSERT_EQ(MP_UI_DrawKernelShape(d.data(), w, h, w, 2.0f), 0);  // a disc
    EXPECT_EQ(d[20 * w + 5], 0xFFFFFFFFu);
    EXPECT_EQ(d[1 * w + 5], 0xFF2E2E2Eu);
    ASSERT_EQ(MP_UI_DrawPowerCurve(d.data(), w, h, w, 1.0f), 0);
    EXPECT_EQ(d[(h - 1) * w + 20], 0xFF000000u | uint32_t(255.0f * 0.5f) * 0x010101u);
    EXPECT_EQ(d[0 * w + 20], 0xFF2E2E2Eu);
    ASSERT_EQ(MP_UI_DrawColorWheel(d.data(), w, h, w), 0);
    EXPECT_EQ(d[20 * w + 20], 0xFFFFFFFFu);
    ASSERT_EQ(MP_UI_DrawColorWheelLuminance(d.data(), w, h, w, 0.3f, 0.6f, 0.1f), 0);
    EXPECT_EQ(d[0], 0xFF000000u);
    EXPECT_EQ(MP_UI_DrawKernelShape(nullptr, w, h, w, 2), MP_ZEROPOINTER);
}

TEST(Pickers, TemperatureSpectrumAndTimeline) {
    const int w = 100, h = 4;
    Display d(size_t(w) * h);
    EXPECT_FLOAT_EQ(MP_UI_DrawTemperatureScale(d.data(), w, h, w, 3000, 8000, 0.0f), 3000.0f);
    // Position 0: column 0 inverted, columns 1 and 2 shaded towards 0.3.
    auto byte = [](float x) { return uint32_t(255.0f * x); };
    float c[3];
    MP_ColorTemperatureToRGB(3000.0f, &c[0], &c[1], &c[2]);
    EXPECT_EQ(d[0], 0xFF000000u | (byte(1 - c[0]) << 16) | (byte(1 - c[1]) << 8) | byte(1 - c[2]));
    MP_ColorTemperatureToRGB(3000.0f + 2.0f / w * 5000.0f, &c[0], &c[1], &c[2]);
    EXPECT_EQ(d[3 * w + 2], 0xFF000000u | (byte((c[0] + 0.3f) / 2) << 16) | (byte((c[1] + 0.3f) / 2) << 8) |
                                byte((c[2] + 0.3f) / 2));
    Display s(350 * 150);
    EXPECT_EQ(MP_UI_DrawStyleSpectrum(s.data(), 350, 150, 350, 1.0f, 0.5f, 0), 0x5F5F5F);
    const int32_t found = MP_UI_DrawStyleSpectrum(s.data(), 350, 150, 350, 0.2f, 0.3f, 0);
    float fx, fy;
    MP_UI_FindStyleSpectrumPosition(400, 100, found, 0, &fx, &fy);
    EXPECT_NEAR(fx, 0.2f, 0.02f);
    EXPECT_NEAR(fy, 0.3f, 0.05f);

    // Timeline: one frame in every thumbnail; a strip narrower than a thumbnail holds one.
    const Image frame = Uniform(30, 20, 0x8000, 0x4000, 0x2000);
    const uint16_t* frames[1] = {frame.data()};
    Display strip(60 * 20);
    ASSERT_EQ(MP_UI_CalcTimelineStrip(30, 20, 60, 20, 1, frames, strip.data(), 1), 0);
    EXPECT_EQ(strip[10 * 60 + 5], 0xFF804020u);
    EXPECT_EQ(strip[0 * 60 + 5], 0xFF2E2E2Eu);   // perforation rim
    EXPECT_EQ(strip[4 * 60 + 3], 0xFF804020u);   // a hole (row 4, column & 7 = 3)
    EXPECT_EQ(strip[4 * 60 + 1], 0xFF2E2E2Eu);
    Display narrow(10 * 20);
    ASSERT_EQ(MP_UI_CalcTimelineStrip(30, 20, 10, 20, 1, frames, narrow.data(), 0), 0);
    EXPECT_EQ(narrow[10 * 10 + 5], 0xFF804020u);
    // A frame of width 0 draws the empty strip.
    ASSERT_EQ(MP_UI_CalcTimelineStrip(0, 20, 10, 20, 1, frames, narrow.data(), 0), 0);
    EXPECT_EQ(narrow[10 * 10 + 5], 0xFF2E2E2Eu);
}

TEST(PositionPicker, MarkerKindsAndCurve) {
    const int W = 60, H = 40;
    Display d(size_t(W) * H);
    const float values[12] = {0.5f, 0.5f, 0.9f, 0.9f, 0.1f, 0.9f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
    MP_PickerFlags f;
    f.fill = f.position = true;
    f.markerKind = 0;
    ASSERT_EQ(MP_UI_CalcPositionPickerView(0, 0, nullptr, W, H, d.data(), values, 0x2E00, 0x2E00, 0x2E00, f), 0);
    EXPECT_EQ(d[20 * W + 30], 0xFFFFFFFFu);  // the marker's inside
    f.markerKind = 1;                         // disc and spokes, no square marker
    ASSERT_EQ(MP_UI_CalcPositionPickerView(0, 0, nullptr, W, H, d.data(), values, 0x2E00, 0x2E00, 0x2E00, f), 0);
    EXPECT_NE(d[20 * W + 30 + 5], 0xFFFFFFFFu);
    MP_PickerFlags c;
    c.curve = c.diagonal = true;
    c.curveKind = 2;
    ASSERT_EQ(MP_UI_CalcPositionPickerView(0, 0, nullptr, W, H, d.data(), values, 0, 0, 0, c), 0);
    EXPECT_EQ(MP_UI_CalcPositionPickerView(0, 0, nullptr, W, H, nullptr, values, 0, 0, 0, c), MP_ZEROPOINTER);
}

TEST(ChannelViews, GreyChromaticityAndDifference) {
    Image g = {1000, 1000, 1000, 0, 0, 0, 65535, 0, 0};
    MP_MT_ShowChromaticity(g.data(), 3, 1);
    EXPECT_EQ(g, (Image{37836, 37836, 37836, 37836, 37836, 37836, 65535, 0, 0}));

    const Image a = RandomImage(9, 5, 2);
    for (float slider : {0.0f, 0.5f, 1.0f}) {
        Image x = a;
        MP_MT_ShowDifference(x.data(), a.data(), 9, 5, slider);
        for (uint16_t v : x) ASSERT_EQ(v, 32767);
    }
    Image dark = {0, 0, 0}, other = {65535, 65535, 65535};
    MP_MT_ShowDifference(dark.data(), other.data(), 1, 1, 0.0f);
    EXPECT_EQ(dark[0], 65534);
    Image bright = {65535, 65535, 65535}, black = {0, 0, 0};
    MP_MT_ShowDifference(bright.data(), black.data(), 1, 1, 0.0f);
    EXPECT_EQ(bright[0], 0);

    Image c = {100, 200, 300};
    MP_MT_ShowBlueChannel(c.data(), 1, 1);
    EXPECT_EQ(c, (Image{300, 300, 300}));
    MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
    Image l = {400, 800, 1200};
    MP_MT_ShowLuminance(l.data(), 1, 1);
    EXPECT_EQ(l[0], 800);
    MP_UI_SetLuminanceWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
}

TEST(AreaViews, GeometryMaskAndOutline) {
    const int w = 12, h = 9;
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    std::vector<uint16_t> mask(size_t(w) * h, 0);
    MP_MT_CalcGeometryMask(w, h, 0, mask.data(), 0, 0, &p);  // no geometry: fully open
    for (uint16_t m : mask) ASSERT_EQ(m, 65535);
    Image img = Uniform(w, h, 1000, 1000, 1000);
    MP_MT_DrawMaskOutline(w, h, img.data(), mask.data());
    EXPECT_EQ(img, Uniform(w, h, 1000, 1000, 1000));  // no outline
    std::fill(mask.begin(), mask.end(), 0);
    mask[4 * w + 6] = 65535;
    MP_MT_DrawMaskOutline(w, h, img.data(), mask.data());
    auto v = [&](int x, int y) { return img[(size_t(y) * w + x) * 3]; };
    EXPECT_EQ(v(6, 4), (1000 + 65535) >> 1);
    EXPECT_EQ(v(6, 2), (1000 + 65535) >> 1);  // radius 2 up
    EXPECT_EQ(v(5, 3), (1000 + 65535) >> 1);
    EXPECT_EQ(v(4, 3), 1000);                 // outside the diamond
    EXPECT_EQ(v(6, 7), 1000);
}

TEST(CompareViews, DividerBandsAndWindowModes) {
    const int Vw = 40, Vh = 20, Iw = 40, Ih = 20;
    const Image A = Uniform(Iw, Ih, 0x1000, 0x1000, 0x1000), B = Uniform(Iw, Ih, 0xF000, 0xF000, 0xF000);
    Display d(size_t(Vw) * Vh);
    // A vertical divider in the middle: A left, B right.
    ASSERT_EQ(MP_UI_CalcCompareView(Vw, Vh, d.data(), Iw, Ih, A.data(), B.data(), 0, 0, 0.5f, 0, 0.5f, 1, 0, 0, 0, 0, 1), 1);
    EXPECT_EQ(d[10 * Vw + 5], 0xFF101010u);
    EXPECT_EQ(d[10 * Vw + 35], 0xFFF0F0F0u);
    // Swapped.
    MP_UI_CalcCompareView(Vw, Vh, d.data(), Iw, Ih, A.data(), B.data(), 0, 0, 0.5f, 0, 0.5f, 1, 1, 0, 0, 0, 1);
    EXPECT_EQ(d[10 * Vw + 5], 0xFFF0F0F0u);
    // Band mode 2 marks levels between the two: B (0xF000) is marked and hatched (inverted).
    MP_UI_CalcCompareView(Vw, Vh, d.data(), Iw, Ih, A.data(), B.data(), 0, 0, 0.5f, 0, 0.5f, 1, 0, 0.9f, 1.0f, 2, 1);
    EXPECT_EQ(d[4 * Vw + 36], 0xFF0F0F0Fu);  // (c & 3) == (r & 3): hatch
    EXPECT_EQ(d[4 * Vw + 37], 0xFFF0F0F0u);
    EXPECT_EQ(d[4 * Vw + 4], 0xFF101010u);   // A unmarked
    EXPECT_EQ(MP_UI_CalcCompareView(Vw, Vh, d.data(), Iw, Ih, nullptr, B.data(), 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1), 0);

    Display strip(66 * 6);
    ASSERT_EQ(MP_UI_MarkLuminanceBands(66, 6, strip.data(), 0.2f, 0.8f, 0, 2), 1);
    EXPECT_EQ(strip[0], 0xFF3F3F3Fu);  // mode 0: (0 >> 2) + 63
    EXPECT_EQ(MP_UI_MarkLuminanceBands(0, 6, strip.data(), 0.2f, 0.8f, 0, 2), 0);

    SCompareViewParams p;
    p.imageA = A.data();
    p.widthA = Iw;
    p.heightA = Ih;
    p.imageB = B.data();
    p.widthB = Iw;
    p.heightB = Ih;
    Display win(30 * 10);
    p.dst = win.data();
    p.dstWidth = 30;
    p.dstHeight = 10;
    p.split = 10;
    for (int mode = 0; mode < 4; ++mode) {
        p.mode = mode;
        ASSERT_EQ(MP_UI_CalcCompareWindowView(p), 0);
        const bool leftIsB = mode == 0 || mode == 2;
        EXPECT_EQ(win[5 * 30 + 2], leftIsB ? 0xFFF0F0F0u : 0xFF101010u) << mode;
        EXPECT_EQ(win[5 * 30 + 20], leftIsB ? 0xFF101010u : 0xFFF0F0F0u) << mode;
    }
    p.imageB = nullptr;
    EXPECT_EQ(MP_UI_CalcCompareWindowView(p), MP_ZEROPOINTER);
}

TEST(PanoramaView, SeamBlocksAreProjectedExactly) {
    // A panorama whose left half is dark and right half bright: looking towards the seam
    // (yaw pi / 2 puts the view's centre on column 0), both halves appear and the view is complete.
    const int Pw = 256, Ph = 128;
    Image pano(size_t(Pw) * Ph * 3);
    for (int y = 0; y < Ph; ++y)
        for (int x = 0; x < Pw; ++x)
            for (int c = 0; c < 3; ++c) pano[(size_t(y) * Pw + x) * 3 + c] = x < Pw / 2 ? 0x1000 : 0xE000;
    const int W = 64, H = 32;
    Display d(size_t(W) * H, 0);
    MP_UI_CalcPanoramaView(1.5707963f, 0.0f, 1.0f, W, H, W, Pw, Ph, pano.data(), d.data());
    int dark = 0, bright = 0;
    for (uint32_t v : d) {
        ASSERT_NE(v, 0u);
        (((v >> 16) & 255) < 0x80 ? dark : bright)++;
    }
    EXPECT_GT(dark, 0);
    EXPECT_GT(bright, 0);
}

TEST(GeometryAndSequenceViews, HalfBrightnessAndWeights) {
    const int Vw = 20, Vh = 10, Iw = 20, Ih = 10;
    const Image pic = Uniform(Iw, Ih, 0x8000, 0x8000, 0x8000);
    Display d(size_t(Vw) * Vh);
    ASSERT_EQ(MP_UI_CalcGeometryView(Vw, Vh, d.data(), Iw, Ih, pic.data(), nullptr, 0, 1.0f), 1);
    EXPECT_EQ(d[5 * Vw + 5], 0xFF808080u);
    const float sets[8] = {};
    ASSERT_EQ(MP_UI_CalcGeometryView(Vw, Vh, d.data(), Iw, Ih, pic.data(), sets, 8, 0.0f), 1);
    EXPECT_EQ(d[5 * Vw + 5], 0xFF404040u);  // half brightness: (256 x 0x8000) >> 17
    MP_UI_SetCalculationRunning(1);
    EXPECT_EQ(MP_UI_CalcGeometryView(Vw, Vh, d.data(), Iw, Ih, pic.data(), nullptr, 0, 1.0f), 0);
    MP_UI_SetCalculationRunning(0);

    const Image fa = Uniform(4, 4, 0x4000, 0x4000, 0x4000), fb = Uniform(4, 4, 0xC000, 0xC000, 0xC000);
    std::vector<uint16_t> w(16, 0);
    std::vector<int16_t> adj(16, 0);
    Display s(8 * 8);
    // Light 0: the crossfaded colour's high byte; crossfade snaps to 0 or 1 without smoothing.
    ASSERT_EQ(MP_UI_CalcSequenceFrameView(4, 4, fa.data(), w.data(), adj.data(), fb.data(), w.data(), adj.data(), 8, 8,
                                          s.data(), 0.3f, 0.0f, 1, 0),
              0);
    EXPECT_EQ(s[0], 0xFF404040u);  // (256 x 0x4000) >> 16
    EXPECT_EQ(MP_UI_CalcSequenceFrameView(4, 4, nullptr, w.data(), adj.data(), fb.data(), w.data(), adj.data(), 8, 8,
                                          s.data(), 0.3f, 0.0f, 1, 0),
              MP_ZEROPOINTER);
}

TEST(SubtitleShadow, DarkensAroundTextOnly) {
    const int w = 30, h = 20;
    Image pic = Uniform(w, h, 40000, 40000, 40000);
    Image mask(size_t(10) * 4 * 3, 0);
    mask[(size_t(2) * 10 + 5) * 3] = 65535;  // one text pixel at mask (5, 2)
    MP_MT_ShadeAroundMask(pic.data(), mask.data(), w, 10, 4, 15, 15, 10, 10, 10, 19, 8, 11);
    auto v = [&](int x, int y) { return pic[(size_t(y) * w + x) * 3]; };
    EXPECT_EQ(v(15, 10), 40000);   // the text pixel itself
    EXPECT_LT(v(16, 10), 40000);   // next to it
    EXPECT_EQ(v(2, 2), 40000);     // far away

    // Text on the last row of a mask that ends at the picture's last row: limits one past the
    // end shade nothing below the picture (the guard row after it stays as it was).
    Image bottom = Uniform(w, h + 1, 40000, 40000, 40000);
    Image low(size_t(10) * 4 * 3, 0);
    low[(size_t(3) * 10 + 5) * 3] = 65535;  // mask (5, 3) = picture (15, 19)
    MP_MT_ShadeAroundMask(bottom.data(), low.data(), w, 10, 4, 15, 15, 19, 19, 10, 20, 16, 20);
    auto b = [&](int x, int y) { return bottom[(size_t(y) * w + x) * 3]; };
    EXPECT_LT(b(16, 19), 40000);   // beside the text, on the last row
    for (int x = 0; x < w; ++x) ASSERT_EQ(b(x, h), 40000) << x;
    EXPECT_EQ(b(20, 19), 40000);   // the column past the mask stays too
}

TEST(Views, ThreadCountDoesNotChangeTheImage) {
    const int w = 53, h = 37;
    const Image a = RandomImage(w, h, 3), b = RandomImage(w, h, 4);
    auto render = [&](int threads) {
        ThreadCountScope scope(threads);
        std::vector<uint32_t> out;
        Display d(size_t(w) * h);
        MP_MT_ConvertRGB48ToARGB32(w, h, a.data(), d.data());
        out.insert(out.end(), d.begin(), d.end());
        Display crop(80 * 60);
        MP_UI_CalcCropView(80, 60, crop.data(), w, h, a.data(), 0.2f, 0.1f, 0.7f, 0.8f, nullptr, nullptr, nullptr, nullptr);
        out.insert(out.end(), crop.begin(), crop.end());
        Display cmp(80 * 60);
        MP_UI_CalcCompareView(80, 60, cmp.data(), w, h, a.data(), b.data(), 1, 0, 0.2f, 0.1f, 0.7f, 0.9f, 0, 0.3f, 0.6f, 1, 1);
        out.insert(out.end(), cmp.begin(), cmp.end());
        Image x = a;
        MP_MT_ShowDifference(x.data(), b.data(), w, h, 0.7f);
        MP_MT_ShowChromaticity(x.data(), w, h);
        out.insert(out.end(), x.begin(), x.end());
        Display pano(64 * 32);
        MP_UI_CalcPanoramaView(0.3f, 0.2f, 1.2f, 64, 32, 64, w, h, a.data(), pano.data());
        out.insert(out.end(), pano.begin(), pano.end());
        return out;
    };
    const auto one = render(1);
    EXPECT_EQ(render(3), one);
    EXPECT_EQ(render(8), one);
}

TEST(Views, DegenerateSizesReturnCleanly) {
    const Image a = RandomImage(4, 4, 5);
    Display d(16 * 16, 0);
    MP_MT_ConvertRGB48ToARGB32(0, 4, a.data(), d.data());
    MP_UI_CalcExposureView(1e9f, 1e9f, 0, 4, 4, 0, 0, 4, 4, a.data(), d.data(), 0);  // stride too short: nothing
    MP_UI_CalcMagnifierGrid(16, 16, 0, 7, nullptr, d.data());
    EXPECT_EQ(MP_UI_CalcCropView(16, 16, d.data(), 0, 0, a.data(), 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(MP_UI_CalcSplitPreview(d.data(), 1, 1, 1, 0.5f, 0.5f, 4, 4, a.data(), a.data(), 1, 1), 0);
    EXPECT_EQ(MP_UI_CalcCompareView(16, 16, d.data(), 0, 4, a.data(), a.data(), 0, 0, 0, 0, 1, 1, 0, 0, 0, 3, 0), 1);
    MP_UI_CalcPanoramaView(0, 0, 0, 16, 16, 16, 4, 4, a.data(), d.data());  // zoom 0: nothing
    std::vector<uint16_t> w(16), m(16);
    std::vector<int16_t> adj(16);
    EXPECT_EQ(MP_UI_CalcSequenceFrameView(4, 4, a.data(), w.data(), adj.data(), a.data(), w.data(), adj.data(), 0, 0,
                                          d.data(), 0.5f, 0.5f, 2, 1),
              0);
    MP_MT_DrawMaskOutline(1, 1, Image(3).data(), m.data());
    EXPECT_EQ(MP_DrawLine48(Image(12).data(), 2, 2, -1e30f, 0, 1e30f, 1, 1, 1, 1), 0);
}

}  // namespace
