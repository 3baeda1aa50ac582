// Light texture overlays: the shared pieces (colour adjustment, placement) against values worked
// out by hand, and every light kernel by name with generated textures: neutral settings, in
// place, thread counts, bad slider values and empty slots.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "OverlayTestUtil.h"
#include "engine/core/EngineState.h"
#include "engine/overlays/LightTextures.h"

using namespace ov;

namespace {

// --- Light colour adjustment -------------------------------------------------------------------

struct AdjustCase {
    MP_Color in;
    float hs, so;
    MP_Color want;
    float tol;
};

TEST(LightColour, WorkedValues) {
    const AdjustCase cases[] = {
        // Grey light: d raised to 0.001, hue 0 in sector 0 -> (v, v - 0.001, v - 0.001).
        {{0.5f, 0.5f, 0.5f}, 0.0f, 0.0f, {0.5f, 0.499f, 0.499f}, 2e-6f},
        {{1.0f, 1.0f, 1.0f}, 0.0f, 0.0f, {1.0f, 0.999f, 0.999f}, 2e-6f},
        // No shift, no offset: the colour is kept.
        {{0.8f, 0.4f, 0.2f}, 0.0f, 0.0f, {0.8f, 0.4f, 0.2f}, 2e-6f},
        {{0.1f, 0.3f, 0.9f}, 0.0f, 0.0f, {0.1f, 0.3f, 0.9f}, 2e-6f},
        // A third of a turn: pure red becomes pure green.
        {{1.0f, 0.0f, 0.0f}, 1.0f / 3.0f, 0.0f, {0.0f, 1.0f, 0.0f}, 1e-5f},
        // White stays white with a raised saturation (m = 0.99999).
        {{1.0f, 1.0f, 1.0f}, 0.0f, 0.5f, {1.0f, 1.0f, 1.0f}, 2e-5f},
        // Dark light: S = 0.5 -> 1, rebuilt (0.2, 0, 0), mixed back by m = 0.4 x 0.33333.
        {{0.2f, 0.1f, 0.1f}, 0.0f, 0.5f, {0.2f, 0.1f * 0.133332f, 0.1f * 0.133332f}, 2e-6f},
    };
    for (const AdjustCase& c : cases) {
        const MP_Color o = mp_light::AdjustLightColour(c.in, c.hs, c.so);
        EXPECT_NEAR(o.r, c.want.r, c.tol) << c.in.r << " " << c.in.g << " " << c.in.b;
        EXPECT_NEAR(o.g, c.want.g, c.tol) << c.in.r << " " << c.in.g << " " << c.in.b;
        EXPECT_NEAR(o.b, c.want.b, c.tol) << c.in.r << " " << c.in.g << " " << c.in.b;
    }
    // Non-finite offsets fall in no sector: the colour is returned unchanged, nothing traps.
    const MP_Color nan = mp_light::AdjustLightColour({0.3f, 0.2f, 0.1f}, std::numeric_limits<float>::quiet_NaN(), 0.0f);
    EXPECT_FLOAT_EQ(nan.r, 0.3f);
}

// --- Placement ---------------------------------------------------------------------------------

TEST(LightPlacement, RectangleAndDrawnPixels) {
    EnsureEngine();
    const int W = 16, H = 16, tw = 8, th = 8;
    std::vector<uint16_t> tex(size_t(tw) * th * 3, 0x8000), light(size_t(W) * H * 3, 0);
    // Centre (8, 8), one pixel per texel: x0 = y0 = 4, x1 = y1 = 12.
    const mp_light::Placement p = mp_light::PlaceRectangle(8.0f, 8.0f, 1.0f, 1.0f, tw, th, W, H);
    EXPECT_EQ(p.x0, 4);
    EXPECT_EQ(p.x1, 12);
    EXPECT_EQ(p.y0, 4);
    EXPECT_EQ(p.y1, 12);
    mp_light::PlacementPass(p, tex.data(), tw, th, light.data(), W, H);
    auto at = [&](int x, int y) { return light[(size_t(y) * W + x) * 3]; };
    // u = x - 4 must lie in (0, 7), v = y - 4 in [0, 7): columns 5..10, rows 4..10.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool drawn = x >= 5 && x <= 10 && y >= 4 && y <= 10;
            EXPECT_EQ(at(x, y), drawn ? 0x8000 : 0) << x << "," << y;
        }
    // Clamped at the picture: a rectangle half outside keeps its unclamped corners.
    const mp_light::Placement q = mp_light::PlaceRectangle(0.0f, 0.0f, 1.0f, 1.0f, tw, th, W, H);
    EXPECT_EQ(q.x0, -4);
    EXPECT_EQ(q.x0c, 0);
    EXPECT_EQ(q.x1c, 4);
    // Wholly outside, or of zero size: nothing drawn.
    std::vector<uint16_t> none(size_t(W) * H * 3, 0);
    mp_light::PlacementPass(mp_light::PlaceRectangle(-100.0f, -100.0f, 1.0f, 1.0f, tw, th, W, H), tex.data(), tw, th,
                            none.data(), W, H);
    mp_light::PlacementPass(mp_light::PlaceRectangle(8.0f, 8.0f, 0.0f, 0.0f, tw, th, W, H), tex.data(), tw, th,
                            none.data(), W, H);
    mp_light::PlacementPass(mp_light::PlaceRectangle(1e30f, std::nanf(""), 1.0f, 1.0f, tw, th, W, H), tex.data(), tw,
                            th, none.data(), W, H);
    for (uint16_t v : none) ASSERT_EQ(v, 0);
}

// --- Kernels -------------------------------------------------------------------------------------

struct LightKernel {
    const char* name;
    int first, last;  // texture group
    int layerRow;
    int splineRow;    // -1: none
};

const LightKernel kKernels[] = {
    {"MP_calcPixelStructureLight", 110, 139, 6, 5},  {"MP_calcPixelStructureGlow", 600, 623, 8, 7},
    {"MP_calcPixelLightBorder", 630, 653, 8, 7},     {"MP_calcPixelStructureSpot", 740, 763, 7, -1},
    {"MP_calcPixelStructureFirework", 720, 737, 8, -1}, {"MP_calcPixelFaultExposure", 680, 689, 8, 7},
    {"MP_calcPixelLightWindow", 790, 799, 6, 5},     {"MP_calcPixelStructureLaser", 930, 941, 8, 7},
};

void FullMask(MP_Params& p, int row) {
    if (row < 0) return;
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = float(i) / 5.0f;
        p.p[row][2 * i + 1] = 1.0f;
    }
}

// A record that lights the picture well: middle sliders, strong light, full mask.
std::unique_ptr<MP_Params> Lit(const LightKernel& k) {
    auto p = Record(k.layerRow);
    for (int row = 1; row < k.layerRow; ++row) {  // p0 = 0: the first slot
        p->p[row][0] = 0.5f;
        p->p[row][1] = 0.5f;
    }
    p->p[3][0] = 0.8f;
    if (std::strcmp(k.name, "MP_calcPixelStructureSpot") == 0) {
        p->p[6][2] = p->p[6][3] = p->p[6][4] = 1.0f;
        p->p[6][0] = 0.5f;
    }
    FullMask(*p, k.splineRow);
    return p;
}

class LightKernels : public ::testing::TestWithParam<LightKernel> {
protected:
    void SetUp() override {
        const LightKernel& k = GetParam();
        // The slots the records below pick: p0 = 0 (and bad values read as 0), 0.5, 1.
        FillSlots(k.first, k.first);
        const int mid = k.first + int(0.5 * double(k.last - k.first) + double(0.05f));
        FillSlots(mid, mid);
        FillSlots(k.last, k.last);
    }
};

TEST_P(LightKernels, LightsThePictureInPlaceAndAtAnyThreadCount) {
    const LightKernel& k = GetParam();
    const int w = 48, h = 36;
    const Image src = Noise(w, h, 7);
    auto p = Lit(k);
    const MP_Params before = *p;
    Image a(src.size()), b;
    ASSERT_EQ(ov::Run(k.name, w, h, src, a, *p), 0);
    EXPECT_EQ(std::memcmp(&before, p.get(), sizeof(MP_Params)), 0) << "caller's record changed";
    EXPECT_NE(a, src) << "no light added";
    b = src;
    ASSERT_EQ(RunInPlace(k.name, w, h, b, *p), 0);
    EXPECT_EQ(a, b) << "in place differs";
    for (int t : {1, 3, 8}) {
        ThreadCount tc(t);
        Image c(src.size());
        ASSERT_EQ(ov::Run(k.name, w, h, src, c, *p), 0);
        EXPECT_EQ(a, c) << t << " threads";
    }
}

TEST_P(LightKernels, BadSliderValuesRunClean) {
    const LightKernel& k = GetParam();
    const int w = 24, h = 18;
    const Image src = Noise(w, h, 3);
    const float values[] = {0.0f, 1.0f, 10.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    for (float v : values) {
        auto p = Record(k.layerRow);
        for (int row = 0; row <= 10; ++row)
            for (int c = 0; c < 16; ++c) p->p[row][c] = v;
        Image d(src.size());
        const int32_t rc = ov::Run(k.name, w, h, src, d, *p);
        EXPECT_TRUE(rc == 0) << k.name << " value " << v << " rc " << rc;
    }
}

TEST_P(LightKernels, EmptySlotFailsAndLeavesTheDestination) {
    const LightKernel& k = GetParam();
    const int w = 16, h = 12;
    const Image src = Noise(w, h, 5);
    auto p = Lit(k);
    p->p[0][0] = 0.0f;
    MP_UI_FreeTexture(k.first);
    Image d(src.size(), 0x1234);
    EXPECT_EQ(ov::Run(k.name, w, h, src, d, *p), MP_OUTOFMEMORY);
    for (uint16_t v : d) ASSERT_EQ(v, 0x1234);
    FillSlots(k.first, k.first);
}

INSTANTIATE_TEST_SUITE_P(All, LightKernels, ::testing::ValuesIn(kKernels),
                         [](const ::testing::TestParamInfo<LightKernel>& i) { return std::string(i.param.name + 12); });

// Strength 0 (and halo strength 0) adds no light: each composite pass stores trunc(v x (1/65535)
// x 65535), v or v - 1, so after n passes (2; the firework 3) a sample is at most n below.
TEST(LightKernelCases, NoStrengthLeavesThePicture) {
    const char* names[] = {"MP_calcPixelStructureGlow", "MP_calcPixelLightBorder", "MP_calcPixelFaultExposure",
                           "MP_calcPixelStructureLaser", "MP_calcPixelLightWindow", "MP_calcPixelStructureFirework"};
    for (const LightKernel& k : kKernels) {
        bool listed = false;
        for (const char* n : names) listed |= std::strcmp(n, k.name) == 0;
        if (!listed) continue;
        FillSlots(k.first + 0, k.first + 0);
        const int w = 40, h = 30;
        const Image src = Noise(w, h, 11);
        auto p = Lit(k);
        p->p[3][0] = 0.0f;
        if (std::strcmp(k.name, "MP_calcPixelStructureGlow") != 0 &&
            std::strcmp(k.name, "MP_calcPixelStructureFirework") != 0)
            p->p[4][0] = 0.0f;
        // The window light also reads its darkening curve (the identity here) at the truncated
        // sample: two units per pass.
        const int passes = std::strcmp(k.name, "MP_calcPixelStructureFirework") == 0 ? 3
                           : std::strcmp(k.name, "MP_calcPixelLightWindow") == 0   ? 4
                                                                                   : 2;
        Image d(src.size());
        ASSERT_EQ(ov::Run(k.name, w, h, src, d, *p), 0) << k.name;
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_TRUE(d[i] <= src[i] && int(d[i]) + passes >= int(src[i])) << k.name << " sample " << i << " " << src[i] << " -> " << d[i];
    }
}

// Spot with strength 0 is bit for bit the source in the integer form.
TEST(LightKernelCases, SpotWithoutStrengthIsExact) {
    FillSlots(740, 740);
    const int w = 40, h = 30;
    const Image src = Noise(w, h, 2);
    auto p = Lit(kKernels[3]);
    p->p[3][0] = 0.0f;
    Image d(src.size());
    ASSERT_EQ(ov::Run("MP_calcPixelStructureSpot", w, h, src, d, *p), 0);
    EXPECT_EQ(d, src);
}

// A spot texture larger than the canvas is cropped to it: nothing is written outside.
TEST(LightKernelCases, SpotTextureLargerThanTheCanvas) {
    EnsureEngine();
    SolidTexture(740, 1200, 1200, 255, 255, 255);
    const int w = 40, h = 30;
    const Image src = Noise(w, h, 2);
    auto p = Lit(kKernels[3]);
    p->p[0][0] = 0.0f;
    Image d(src.size());
    EXPECT_EQ(ov::Run("MP_calcPixelStructureSpot", w, h, src, d, *p), 0);
    EXPECT_NE(d, src);
    FillSlots(740, 740);
}

// The sparkle value selects another jitter: p6 = 0.5 and 0.501 draw different light.
TEST(LightKernelCases, FireworkSparkleChangesThePattern) {
    FillSlots(720, 720);
    const int w = 64, h = 48;
    const Image src(size_t(w) * h * 3, 0x2000);
    auto p = Lit(kKernels[4]);
    p->p[1][0] = 1.0f;
    p->p[6][0] = 0.5f;
    Image a(src.size()), b(src.size());
    ASSERT_EQ(ov::Run("MP_calcPixelStructureFirework", w, h, src, a, *p), 0);
    p->p[6][0] = 0.501f;
    ASSERT_EQ(ov::Run("MP_calcPixelStructureFirework", w, h, src, b, *p), 0);
    EXPECT_NE(a, b);
}

// Window light darkens what no light reaches: twice E = s^b with b = 0.8 p3 + 1.
TEST(LightKernelCases, WindowDarkensUnlitPixels) {
    EnsureEngine();
    SolidTexture(790, 32, 24, 0, 0, 0);  // a window that lets no light in
    const int w = 20, h = 10;
    Image src(size_t(w) * h * 3);
    for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t(1000 + 300 * i);
    MP_Params p = *Lit(kKernels[6]);
    p.p[0][0] = 0.0f;
    p.p[3][0] = 0.5f;
    p.p[4][0] = 0.0f;
    Image d(src.size());
    ASSERT_EQ(ov::Run("MP_calcPixelLightWindow", w, h, src, d, p), 0);
    const double b = 0.5 * 0.8 + 1.0;
    for (size_t i = 0; i < src.size(); ++i) {
        const double want = std::pow(std::pow(src[i] / 65535.0, b), b) * 65535.0;
        // Each pass looks the curve up at a truncated sample (up to one unit low) and truncates
        // its result; the slope b s^(b - 1) <= 1.4 carries the first pass's loss into the second.
        ASSERT_NEAR(double(d[i]), want, 6.0) << i;
    }
    FillSlots(790, 790);
}

// Structure light: a flat picture with no strength passes the level step unchanged, and the
// slot is trunc(p0 x 29 + 0.05) past 110.
TEST(LightKernelCases, StructureLightFlatPictureAndSlots) {
    FillSlots(110, 110);
    const int w = 16, h = 12;
    const Image flat(size_t(w) * h * 3, 30000);
    auto p = Lit(kKernels[0]);
    p->p[1][0] = 0.0f;
    Image d(flat.size());
    ASSERT_EQ(ov::Run("MP_calcPixelStructureLight", w, h, flat, d, *p), 0);
    for (size_t i = 0; i < d.size(); ++i) ASSERT_NEAR(d[i], 30000, 1) << i;
    // Slots: p0 = 0, 0.5, 1 read 110, 124, 139 (an empty slot there fails the run).
    const std::pair<float, int> slots[] = {{0.0f, 110}, {0.5f, 124}, {1.0f, 139}};
    for (auto [p0, slot] : slots) {
        auto q = Lit(kKernels[0]);
        q->p[0][0] = p0;
        MP_UI_FreeTexture(slot);
        EXPECT_EQ(ov::Run("MP_calcPixelStructureLight", w, h, flat, d, *q), MP_OUTOFMEMORY) << p0;
        FillSlots(slot, slot);
        EXPECT_EQ(ov::Run("MP_calcPixelStructureLight", w, h, flat, d, *q), 0) << p0;
    }
}

}  // namespace
