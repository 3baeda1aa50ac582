// Texture overlays: worked values, slot choice, failure paths, in place, thread counts and bad
// slider values, each run by kernel name through the dispatcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "OverlayTestUtil.h"
#include "engine/overlays/Overlays.h"

namespace {

using ov::Image;

class Overlays : public ::testing::Test {
protected:
    void SetUp() override { ov::EnsureEngine(); }
    void TearDown() override { MP_UI_SetAbort(0); }
};

int MaxDiff(const Image& a, const Image& b) {
    int m = 0;
    for (size_t i = 0; i < a.size(); ++i) m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    return m;
}

// Settings that give the picture back (up to the truncation of the 16-bit conversion): no
// relief and no displacement, strength 0, mix 0, a zero luminance spline.
TEST_F(Overlays, NeutralSettingsGiveThePictureBack) {
    struct Case {
        const char* kernel;
        int slot;      // generated texture the run reads
        int row;       // slider row to set (-1: none)
        float value;
        int layerRow;
    };
    const Case cases[] = {
        {"MP_calcPixelStructureCloth", 4, -1, 0.0f, 4},       // relief 0, displacement 0
        {"MP_calcPixelStructureCrack", 11, -1, 0.0f, 4},
        {"MP_calcPixelStructureStone", 200, 4, 0.7f, 6},      // turned texture, still k = 0, d = 0
        {"MP_calcPixelStructureFilmframe", 300, -1, 0.0f, 2}, // k = 0
        {"MP_calcPixelStructureVignette", 240, 1, 0.5f, 4},   // k = 0
        {"MP_calcPixelStructureDouble", 291, 1, 0.0f, 6},     // G = 0
        {"MP_calcPixelStructurePaper", 18, -1, 0.0f, 4},      // strength 0
        {"MP_calcPixelStructureMetal", 25, 3, 1.0f, 5},       // k = 0 (displacement slider moves nothing)
        {"MP_calcPixelStructureWave", 400, 2, 1.0f, 4},       // k = 0
    };
    const int w = 37, h = 23;
    const Image src = ov::Noise(w, h, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kernel);
        ov::FillSlots(c.slot, c.slot);
        auto p = ov::Record(c.layerRow);
        if (std::string(c.kernel) == "MP_calcPixelStructureDouble") p->p[0][0] = 1.0f;
        if (c.row >= 0) p->p[c.row][0] = c.value;
        Image dst(src.size());
        ASSERT_EQ(ov::Run(c.kernel, w, h, src, dst, *p), MP_SUCCESS);
        EXPECT_LE(MaxDiff(src, dst), 1);
    }
    // Double exposure with a full mix but a luminance spline at 0 everywhere: w = 0.
    auto p = ov::Record(6);
    p->p[0][0] = 1.0f;
    p->p[1][0] = 1.0f;
    p->p[2][0] = 0.8f;
    for (int i = 0; i < 6; ++i) p->p[5][2 * i] = 0.2f * float(i);
    Image dst(src.size());
    ASSERT_EQ(ov::Run("MP_calcPixelStructureDouble", w, h, src, dst, *p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(src, dst), 1);
}

// A white texel (8-bit 255) at full strength darkens each channel to s x 255 x 256 / 65535.
TEST_F(Overlays, FilmFrameWhiteTexelAtFullStrength) {
    ov::SolidTexture(300, 16, 16, 255, 255, 255);
    const int w = 19, h = 11;
    const Image src = ov::Noise(w, h, 5);
    for (float opacity : {100.0f, 99.9f}) {  // plain and blending worker
        auto p = ov::Record(2);
        p->p[1][0] = 1.0f;
        p->p[2][1] = opacity;
        Image dst(src.size());
        ASSERT_EQ(ov::Run("MP_calcPixelStructureFilmframe", w, h, src, dst, *p), MP_SUCCESS);
        for (size_t i = 0; i < src.size(); ++i) {
            const double s = src[i] / 65535.0;
            double e = s * 255.0 * 256.0 / 65535.0;
            if (opacity < 100.0f) e = 0.999 * e + 0.001 * s;
            ASSERT_NEAR(dst[i], std::floor(e * 65535.0), 1.0) << i;
        }
    }
}

// Cloth on 2000 x 1000 at scale 1: one tile per 1000 pixels, a tile corner on the centre. The
// texture's green rises with its column, so with displacement 0 and relief 1 the output is
// s x 1.8 x t: 0 wherever a tile begins.
TEST_F(Overlays, ClothTilesOncePerShorterSideWithACornerOnTheCentre) {
    const int tw = 256, th = 256;
    MP_UI_AllocTexture(4, tw, th, 3, 0);
    auto* t = reinterpret_cast<uint8_t*>(MP_GetTextureData(4));
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            uint8_t* q = t + (size_t(y) * tw + x) * 3;
            q[0] = 0;
            q[1] = uint8_t(x);
            q[2] = 0;
        }
    const int w = 2000, h = 1000;
    Image src(size_t(w) * h * 3, 20000);
    auto p = ov::Record(4);
    p->p[2][0] = 1.0f;  // relief 1: F = 1.8 t
    Image dst(src.size());
    ASSERT_EQ(ov::Run("MP_calcPixelStructureCloth", w, h, src, dst, *p), MP_SUCCESS);
    const int y = 500;
    auto at = [&](int x) { return int(dst[(size_t(y) * w + x) * 3 + 1]); };
    EXPECT_EQ(at(0), 0);
    EXPECT_EQ(at(1000), 0);  // the centre: u = 0
    // The same tile again (the float coordinate may shift the 14-bit weight a little).
    for (int x = 0; x < 1000; ++x) ASSERT_NEAR(at(x), at(x + 1000), 3) << x;
    // Halfway through a tile: u = 128, t = 128 x 256 / 65535, output 20000 x 1.8 x t.
    const double expect = 20000.0 / 65535.0 * (1.8 * 128.0 * 256.0 / 65535.0) * 65535.0;
    EXPECT_NEAR(at(1500), expect, 2.0);
    // Rows do not change the tile (green depends on the column only).
    EXPECT_EQ(dst[(size_t(10) * w + 1500) * 3 + 1], dst[(size_t(y) * w + 1500) * 3 + 1]);
}

// Camera obscura on a flat room (grey 0, map 0) at full size: the picture at brightness w;
// turned, it is shown by half a turn, and the column whose coordinate reaches 1 is black.
TEST_F(Overlays, ObscuraTurnAndTheOutsideCoordinate) {
    ov::SolidTexture(340, 32, 32, 0, 0, 0);
    const int w = 16, h = 10;
    // A gentle ramp: a sample position off by a float rounding changes little.
    Image src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = uint16_t(1000 + 300 * x + 500 * y + 7 * c);
    const double wgt = double(1.0f * 0.8f + 0.1f);
    for (float turn : {0.5f, 0.51f}) {
        auto p = ov::Record(4);
        p->p[1][0] = 1.0f;  // w = 0.9
        p->p[2][0] = 1.0f;  // C = 0: q = 1
        p->p[3][0] = turn;
        Image dst(src.size());
        ASSERT_EQ(ov::Run("MP_calcPixelStructureProjection", w, h, src, dst, *p), MP_SUCCESS);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const int got = dst[(size_t(y) * w + x) * 3 + c];
                    if (turn > 0.5f && (x == 0 || y == 0)) {
                        EXPECT_EQ(got, 0) << x << "," << y;  // u or v = 1: outside
                        continue;
                    }
                    const int sx = turn > 0.5f ? w - x : x, sy = turn > 0.5f ? h - y : y;
                    const double s = src[(size_t(sy) * w + sx) * 3 + c];
                    EXPECT_NEAR(got, s * wgt, 2.0) << x << "," << y;
                }
    }
}

// Vignette at k = 2 and k = -2 on white and black shapes: gains 2m - 1 and 3 - 2m with
// m = 65280 / 65535, negative gains clamped at 0, bright results clipped at full scale.
TEST_F(Overlays, VignetteAtFullStrengthBothWays) {
    const int w = 13, h = 9;
    const Image src = ov::Noise(w, h, 11);
    struct Case {
        uint8_t texel;
        float p1;
    };
    for (Case c : {Case{255, 1.0f}, Case{255, 0.0f}, Case{0, 1.0f}, Case{0, 0.0f}}) {
        ov::SolidTexture(240, 20, 20, c.texel, c.texel, c.texel);
        const double m = c.texel * 256.0 / 65535.0;
        const double k = c.p1 * 4.0 - 2.0;
        const double g = 1.0 - k * (1.0 - m);
        auto p = ov::Record(4);
        p->p[1][0] = c.p1;
        Image dst(src.size());
        ASSERT_EQ(ov::Run("MP_calcPixelStructureVignette", w, h, src, dst, *p), MP_SUCCESS);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(dst[i], std::clamp(std::floor(src[i] * g), 0.0, 65535.0), 1.0)
                << int(c.texel) << " " << c.p1 << " " << i;
    }
}

// Puzzle with curve exponent 0: every factor is 1.2, whatever the (generated) texture shows.
TEST_F(Overlays, PuzzleWithExponentZeroBrightensByOnePointTwo) {
    ov::FillSlots(33, 33);
    const int w = 21, h = 17;
    const Image src = ov::Noise(w, h, 13);
    auto p = ov::Record(4);
    p->p[3][0] = 0.9f;
    p->p[3][1] = 0.2f;
    Image dst(src.size());
    ASSERT_EQ(ov::Run("MP_calcPixelStructurePuzzle", w, h, src, dst, *p), MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(dst[i], std::min(65535.0, std::floor(src[i] * 1.2)), 1.0) << i;
}

// p0 = 0 reads the group's first slot and p0 = 1 its last: with only that slot filled the run
// succeeds, with only the other one filled it fails with MP_OUTOFMEMORY and writes nothing.
// A slot of RGB48 pixels is not a texture these operators can read.
TEST_F(Overlays, SliderZeroAndOnePickTheFirstAndLastSlot) {
    const int w = 9, h = 7;
    const Image src = ov::Noise(w, h, 17);
    for (const ov::Kernel& k : ov::Kernels()) {
        SCOPED_TRACE(k.name);
        const bool isDouble = std::string(k.name) == "MP_calcPixelStructureDouble";
        // Double exposure: index 0 is the picture itself; its first texture is slot 281 (p0 = 1/11).
        const float firstP0 = isDouble ? 1.0f / 11.0f : 0.0f;
        const int first = isDouble ? 281 : k.first;
        for (int s = k.first; s <= k.last; ++s) MP_UI_FreeTexture(s);
        for (int pick = 0; pick < 2; ++pick) {
            const int slot = pick == 0 ? first : k.last;
            ov::FillSlots(slot, slot);
            auto p = ov::Record(k.layerRow);
            p->p[0][0] = pick == 0 ? firstP0 : 1.0f;
            Image dst(src.size(), 7);
            EXPECT_EQ(ov::Run(k.name, w, h, src, dst, *p), MP_SUCCESS);
            p->p[0][0] = pick == 0 ? 1.0f : firstP0;
            Image untouched(src.size(), 7);
            EXPECT_EQ(ov::Run(k.name, w, h, src, untouched, *p), MP_OUTOFMEMORY);
            EXPECT_EQ(untouched, Image(src.size(), 7));
            // The same slot holding RGB48 pixels.
            MP_UI_AllocTexture(slot, 8, 8, 6, 0);
            p->p[0][0] = pick == 0 ? firstP0 : 1.0f;
            EXPECT_EQ(ov::Run(k.name, w, h, src, untouched, *p), MP_OUTOFMEMORY);
            EXPECT_EQ(untouched, Image(src.size(), 7));
            MP_UI_FreeTexture(slot);
        }
        // The index boundaries: n is chosen from (n - 0.05) / (count - 1).
        const int count = k.last - k.first + 1;
        EXPECT_EQ(MP_OverlaySlot(0.0f, k.first, count), k.first);
        EXPECT_EQ(MP_OverlaySlot(1.0f, k.first, count), k.last);
        EXPECT_EQ(MP_OverlaySlot((1.0f - 0.05f) / float(count - 1) + 1e-4f, k.first, count), k.first + 1);
        EXPECT_EQ(MP_OverlaySlot((1.0f - 0.05f) / float(count - 1) - 1e-4f, k.first, count), k.first);
    }
}

// Fills the slot each kernel reads at p0 = 0.3 and sets working sliders.
std::unique_ptr<MP_Params> BusyRecord(const ov::Kernel& k) {
    auto p = ov::Record(k.layerRow);
    p->p[0][0] = 0.3f;
    for (int r = 1; r < k.layerRow; ++r) {
        p->p[r][0] = 0.35f + 0.1f * float(r);
        p->p[r][1] = 0.4f;
    }
    if (std::string(k.name) == "MP_calcPixelStructureDouble")
        for (int i = 0; i < 6; ++i) {
            p->p[5][2 * i] = 0.2f * float(i);
            p->p[5][2 * i + 1] = 0.2f * float(i);
        }
    if (std::string(k.name) == "MP_calcPixelStructurePaper") {
        p->p[3][2] = 0.9f;
        p->p[3][3] = 0.5f;
        p->p[3][4] = 0.2f;
    }
    return p;
}

void FillBusySlot(const ov::Kernel& k) {
    const int count = k.last - k.first + 1;
    const int slot = MP_OverlaySlot(0.3f, k.first, count);
    ov::FillSlots(slot, slot);
}

// Separate buffers and in place give the same bytes, and 1, 3 and 8 threads give the same
// bytes, with the plain and with the blending worker (layer mode, opacity and a geometry hole
// whose pixels keep their source samples).
TEST_F(Overlays, InPlaceAndThreadCountsGiveTheSameBytes) {
    const int w = 67, h = 45;
    const Image src = ov::Noise(w, h, 21);
    for (const ov::Kernel& k : ov::Kernels()) {
        SCOPED_TRACE(k.name);
        FillBusySlot(k);
        for (int variant = 0; variant < 2; ++variant) {
            auto p = BusyRecord(k);
            if (variant == 1) {
                p->p[k.layerRow][0] = 3.0f;
                p->p[k.layerRow][1] = 70.0f;
                p->geometry_needed = 1;
                ov::CentreHole(*p, k.layerRow + 1, w, h, 8.0f);
            }
            Image first(src.size());
            {
                ov::ThreadCount t(1);
                ASSERT_EQ(ov::Run(k.name, w, h, src, first, *p), MP_SUCCESS);
            }
            EXPECT_NE(first, src);
            for (int threads : {3, 8}) {
                ov::ThreadCount t(threads);
                Image again(src.size());
                ASSERT_EQ(ov::Run(k.name, w, h, src, again, *p), MP_SUCCESS);
                EXPECT_EQ(again, first) << threads << " threads, variant " << variant;
                Image inPlace = src;
                ASSERT_EQ(ov::RunInPlace(k.name, w, h, inPlace, *p), MP_SUCCESS);
                EXPECT_EQ(inPlace, first) << "in place, variant " << variant;
            }
            if (variant == 1) {
                const size_t centre = (size_t(h / 2) * w + w / 2) * 3;
                for (int c = 0; c < 3; ++c) EXPECT_EQ(first[centre + c], src[centre + c]);
            }
        }
    }
}

// Slider values 0, 1, 10, -1 and NaN in every row run clean (the sanitizer build checks for
// out-of-range indexes and conversions) and never report anything but success.
TEST_F(Overlays, BadSliderValuesRunClean) {
    const int w = 12, h = 8;
    const Image src = ov::Noise(w, h, 23);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const ov::Kernel& k : ov::Kernels()) {
        SCOPED_TRACE(k.name);
        ov::FillSlots(k.first, k.first);
        ov::FillSlots(k.last, k.last);
        for (float v : {0.0f, 1.0f, 10.0f, -1.0f, nan}) {
            auto p = ov::Record(k.layerRow);
            for (int r = 0; r < MP_MAX_PARAMETER; ++r)
                for (int i = 0; i < 12; ++i) p->p[r][i] = v;
            p->previewscalingfactor = v;
            p->lumr = p->lumg = p->lumb = v;
            Image dst(src.size());
            // p0 = NaN, 0, -1 read the first slot, 1 and 10 the last (Double at 0: the picture).
            EXPECT_EQ(ov::Run(k.name, w, h, src, dst, *p), MP_SUCCESS) << v;
        }
    }
}

// A stopped run (abort flag set) leaves the destination as it was.
TEST_F(Overlays, AbortLeavesTheDestinationAlone) {
    const int w = 10, h = 6;
    const Image src = ov::Noise(w, h, 29);
    for (const ov::Kernel& k : ov::Kernels()) {
        SCOPED_TRACE(k.name);
        FillBusySlot(k);
        auto p = BusyRecord(k);
        MP_UI_SetAbort(1);
        Image dst(src.size(), 9);
        EXPECT_EQ(ov::Run(k.name, w, h, src, dst, *p), MP_ABORTED);
        MP_UI_SetAbort(0);
        EXPECT_EQ(dst, Image(src.size(), 9));
    }
}

// Double exposure of the picture itself (index 0) uses a buffer of its own: slot 280 keeps
// its pixels, and an empty slot 280 is no failure.
TEST_F(Overlays, DoubleExposureOfThePictureItselfNeverWritesSlot280) {
    ov::FillSlots(280, 280);
    const int n = MP_GetTextureWidth(280) * MP_GetTextureHeight(280) * 3;
    const auto* slot = reinterpret_cast<const uint8_t*>(MP_GetTextureData(280));
    const std::vector<uint8_t> before(slot, slot + n);
    const int w = 40, h = 30;
    const Image src = ov::Noise(w, h, 31);
    auto p = ov::Record(6);
    p->p[1][0] = 1.0f;
    p->p[4][0] = 0.5f;
    p->p[4][1] = 0.5f;
    for (int i = 0; i < 6; ++i) {
        p->p[5][2 * i] = 0.2f * float(i);
        p->p[5][2 * i + 1] = 1.0f;
    }
    Image dst(src.size());
    ASSERT_EQ(ov::Run("MP_calcPixelStructureDouble", w, h, src, dst, *p), MP_SUCCESS);
    EXPECT_NE(dst, src);
    EXPECT_EQ(std::vector<uint8_t>(slot, slot + n), before);
    MP_UI_FreeTexture(280);
    Image again(src.size());
    EXPECT_EQ(ov::Run("MP_calcPixelStructureDouble", w, h, src, again, *p), MP_SUCCESS);
}

}  // namespace

namespace {

// A gentle ramp: sample positions off by a float rounding change little.
Image Ramp(int w, int h) {
    Image src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[(size_t(y) * w + x) * 3 + c] = uint16_t(4000 + 900 * x + 700 * y + 3000 * c);
    return src;
}

// The 16-bit scale of an 8-bit texel as the samplers give it.
double Texel(int v) { return v * 256.0 * 65537.0 / 4294967296.0; }

// Metal, wave, paper and double exposure on flat textures, against their formulas worked in
// double precision (plain worker; tolerance 2 for single-precision arithmetic).
TEST_F(Overlays, FlatTexturesFollowTheirFormulas) {
    const int w = 24, h = 20;
    const Image src = Ramp(w, h);
    struct Case {
        const char* kernel;
        int slot;
        uint8_t r, g, b;
        int layerRow;
        void (*set)(MP_Params&);
        double (*expect)(double s, const double sp[3], int c);
    };
    const Case cases[] = {
        // Metal: k = 0.4, no displacement, light at the centre; shade a = 2 t.g - 1 = -1.
        {"MP_calcPixelStructureMetal", 25, 128, 0, 128, 5,
         [](MP_Params& p) {
             p.p[2][0] = 1.0f;
             p.p[4][0] = 0.5f;
             p.p[4][1] = 0.5f;
         },
         [](double s, const double*, int) {
             const double t = Texel(128), n = 8.0 - 16.0 * t, L = 1.0 / std::sqrt(1.0 + 2.0 * n * n);
             const double k = 0.4, a = 2.0 * Texel(0) - 1.0;
             const double Z = k * a + (1.0 - k) + L * L * std::sqrt(k / 0.4), wl = a * std::sqrt(k);
             return std::clamp(Z * (wl + (1.0 - wl) * s), 0.0, 1.0) * 65535.0;
         }},
        // Wave: k = 0.4, no displacement; shade from the pixel's own mean; Z x 65535 first.
        {"MP_calcPixelStructureWave", 400, 128, 255, 128, 4,
         [](MP_Params& p) {
             p.p[1][0] = 1.0f;
             p.p[3][0] = 0.5f;
             p.p[3][1] = 0.5f;
         },
         [](double s, const double sp[3], int) {
             const double t = Texel(128), n = 8.0 - 16.0 * t, L = 1.0 / std::sqrt(1.0 + 2.0 * n * n);
             const double k = 0.4, a = 2.0 * (sp[0] + sp[1] + sp[2]) * 0.33333 - 1.0;
             const double Z = k * a + (1.0 - k) + L * L * std::sqrt(k / 0.4), wl = a * std::sqrt(k);
             return std::clamp(Z * 65535.0 * (wl + (1.0 - wl) * s), 0.0, 65535.0);
         }},
        // Paper with a black colour: every gain 1.5 k; flat slopes move (almost) nothing.
        {"MP_calcPixelStructurePaper", 18, 128, 200, 128, 4, [](MP_Params& p) { p.p[2][0] = 0.5f; },
         [](double s, const double*, int) {
             const double k = 0.5;
             return std::clamp(((1.0 - k) + Texel(200) * 1.5 * k) * s, 0.0, 1.0) * 65535.0;
         }},
        // Double exposure of a grey texel with unchanged contrast and saturation: it enters as
        // (V, V - 0.001, V - 0.001); mix 0.75, luminance weight 1.
        {"MP_calcPixelStructureDouble", 281, 128, 128, 128, 6,
         [](MP_Params& p) {
             p.p[0][0] = 1.0f / 11.0f;
             p.p[1][0] = 1.0f;
             p.p[2][0] = 0.5f;
             p.p[3][0] = 0.5f;
             p.p[4][0] = 0.5f;
             p.p[4][1] = 0.5f;
             for (int i = 0; i < 6; ++i) {
                 p.p[5][2 * i] = 0.2f * float(i);
                 p.p[5][2 * i + 1] = 1.0f;
             }
         },
         [](double s, const double*, int c) {
             const double V = Texel(128), o = c == 0 ? V : V - 0.001;
             return std::clamp(0.75 * o + 0.25 * s, 0.0, 1.0) * 65535.0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kernel);
        ov::SolidTexture(c.slot, 32, 32, c.r, c.g, c.b);
        auto p = ov::Record(c.layerRow);
        c.set(*p);
        Image dst(src.size());
        ASSERT_EQ(ov::Run(c.kernel, w, h, src, dst, *p), MP_SUCCESS);
        for (size_t i = 0; i < src.size(); i += 3) {
            const double sp[3] = {src[i] / 65535.0, src[i + 1] / 65535.0, src[i + 2] / 65535.0};
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_NEAR(dst[i + ch], std::floor(c.expect(sp[ch], sp, ch)), 2.0) << i / 3 << " " << ch;
        }
        MP_UI_FreeTexture(c.slot);
    }
}

}  // namespace
