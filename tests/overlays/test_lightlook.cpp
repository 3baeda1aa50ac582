// Light and look overlays: worked values per operator and the run properties every kernel
// shares (in place, thread counts, fast against blended worker, bad slider values).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "OverlayTestUtil.h"
#include "engine/blocks/Sampler.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/overlays/LightLook.h"

namespace {

using ov::Image;

struct LightKernel {
    const char* name;
    int layerRow;
    void (*setup)(MP_Params&);  // settings that make the kernel change the picture
};

void DaytimeSetup(MP_Params& p) {
    p.p[0][0] = 0.3f;
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        p.p[1][2 * i] = xs[i];
        p.p[1][2 * i + 1] = 0.2f + 0.1f * float(i);
    }
}
void GlowSetup(MP_Params& p) {
    ov::Set(p, {0.8f, 0.3f, 0.3f, 0.2f, 0.7f, 0.4f}, {{5, 1, 0.6f}, {6, 2, 1.0f}, {6, 3, 0.8f}, {6, 4, 0.3f}});
}
void RainbowSetup(MP_Params& p) { ov::Set(p, {0.9f, 0.5f, 0.5f, 0.0f, 1.0f, 0.5f}, {{5, 1, 0.5f}}); }

void ReflectionSetup(MP_Params& p) { ov::Set(p, {0.7f, 0.4f, 0.3f}, {{3, 1, 0.4f}}); }

void FlareSetup(MP_Params& p) {
    // Row 2 at 0.3: a super-ellipse, not a circle.
    ov::Set(p, {0.6f, 0.4f, 0.3f, 0.2f, 0.6f, 0.2f}, {{5, 1, 0.3f}, {6, 2, 1.0f}, {6, 3, 0.9f}, {6, 4, 0.5f}});
}

void YeartimeSetup(MP_Params& p) { p.p[0][0] = 0.6f; }

void FogSetup(MP_Params& p) {
    ov::Set(p, {3.0f / 7.0f, 0.5f, 0.8f, 0.3f, 0.1f},
            {{4, 1, 0.2f}, {4, 2, 0.9f}, {4, 3, 0.7f}, {5, 2, 0.9f}, {5, 3, 0.9f}, {5, 4, 1.0f}});
}
void ToneSetup(MP_Params& p) {
    ov::Set(p, {0.3f, 0.7f, 0.4f, 0.6f, 0.6f, 0.2f, 0.3f});
    for (int i = 0; i < 6; ++i) {
        p.p[7][2 * i] = 0.2f * float(i);
        p.p[7][2 * i + 1] = 0.8f;
    }
}
void MicroSetup(MP_Params& p) {
    p.p[0][0] = 0.35f;
    for (int r = 1; r < 8; ++r) p.p[r][0] = 0.3f + 0.1f * float(r % 4);
}

// Generated textures in every slot the kernels read (fog, tone maps, micro-structures).
void FillLightLookSlots() {
    static bool done = [] {
        ov::FillSlots(520, 527);
        ov::FillSlots(140, 171);
        ov::FillSlots(1000, 1026);
        return true;
    }();
    (void)done;
}

const std::vector<LightKernel>& Kernels() {
    FillLightLookSlots();
    static const std::vector<LightKernel> k = {
        {"MP_calcPixelDaytime", 2, DaytimeSetup},
        {"MP_calcPixelLensGlow", 7, GlowSetup},
        {"MP_calcPixelRegenbogen", 6, RainbowSetup},
        {"MP_calcPixelReflection", 4, ReflectionSetup},
        {"MP_calcPixelLensFlare", 7, FlareSetup},
        {"MP_calcPixelYeartime", 1, YeartimeSetup},
        {"MP_calcPixelTiltFog", 6, FogSetup},
        {"MP_calcPixelStructureTone", 8, ToneSetup},
        {"MP_calcPixelAddMicroStructure", 8, MicroSetup},
    };
    return k;
}

constexpr int W = 37, H = 29;

Image RunKernel(const LightKernel& k, const Image& src, MP_Params& p) {
    Image dst(src.size(), 0);
    EXPECT_EQ(ov::Run(k.name, W, H, src, dst, p), MP_SUCCESS) << k.name;
    return dst;
}

TEST(LightLook, KernelsChangeThePictureAndRunInPlace) {
    ov::EnsureEngine();
    const Image src = ov::Noise(W, H, 7);
    for (const auto& k : Kernels()) {
        auto p = ov::Record(k.layerRow);
        k.setup(*p);
        const Image separate = RunKernel(k, src, *p);
        EXPECT_NE(separate, src) << k.name;
        Image inPlace = src;
        ASSERT_EQ(ov::RunInPlace(k.name, W, H, inPlace, *p), MP_SUCCESS) << k.name;
        EXPECT_EQ(inPlace, separate) << k.name;
    }
}

TEST(LightLook, ThreadCountsGiveIdenticalBytes) {
    ov::EnsureEngine();
    const Image src = ov::Noise(W, H, 3);
    for (const auto& k : Kernels()) {
        for (bool blended : {false, true}) {
            auto p = ov::Record(k.layerRow);
            k.setup(*p);
            if (blended) p->p[k.layerRow][1] = 60.0f;
            Image one;
            {
                ov::ThreadCount t(1);
                one = RunKernel(k, src, *p);
            }
            for (int n : {3, 8}) {
                ov::ThreadCount t(n);
                EXPECT_EQ(RunKernel(k, src, *p), one) << k.name << " threads " << n << " blended " << blended;
            }
        }
    }
}

// Opacity a hair below 1 picks the blending worker; it must agree with the fast worker within
// one sample (the fast worker truncates integers, the blending one converts floats).
TEST(LightLook, FastAndBlendedWorkersAgreeWithinOne) {
    ov::EnsureEngine();
    const Image src = ov::Noise(W, H, 11);
    for (const auto& k : Kernels()) {
        auto p = ov::Record(k.layerRow);
        k.setup(*p);
        const Image fast = RunKernel(k, src, *p);
        p->p[k.layerRow][1] = 99.99999f;
        const Image blended = RunKernel(k, src, *p);
        int worst = 0;
        for (size_t i = 0; i < src.size(); ++i) worst = std::max(worst, std::abs(int(fast[i]) - int(blended[i])));
        EXPECT_LE(worst, 1) << k.name;
    }
}

// Every slider of every row at 0, 1, 10, -1 and NaN: the run succeeds (clean under the
// sanitizers: no table read out of range, no float-to-int of NaN).
TEST(LightLook, BadSliderValuesRunClean) {
    ov::EnsureEngine();
    const Image src = ov::Noise(W, H, 5);
    const float values[] = {0.0f, 1.0f, 10.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    for (const auto& k : Kernels()) {
        for (float v : values) {
            auto p = ov::Record(-1);
            for (int r = 0; r < 10; ++r) {
                if (r == k.layerRow) continue;
                for (int c = 0; c < 12; ++c) p->p[r][c] = v;
            }
            p->p[k.layerRow][0] = 0.0f;
            p->p[k.layerRow][1] = 100.0f;
            Image dst(src.size());
            EXPECT_EQ(ov::Run(k.name, W, H, src, dst, *p), MP_SUCCESS) << k.name << " value " << v;
        }
    }
}

// Daytime light of the hour: night at both ends of the slider, noon just above level 1.
TEST(Daytime, HourLight) {
    struct Case {
        float p0;
        int hour;
        float fraction, gamma, kelvin;
    };
    const Case cases[] = {
        {0.0f, 0, 0.0f, 1.995f * 1.995f, 4875.0f},
        {1.0f, 23, 0.9976f, 1.995f * 1.995f, 4875.0f},
        // hour 11 at 0.9988: level 1.01 x 0.0012 + 1.00 x 0.9988 = 1.000012, gamma just below 1
        {0.5f, 11, 0.9988f, (1.0f - 1.000012f * 0.5f) * 1.99f + 0.005f, 0.3538f * 15500.0f + 1000.0f},
    };
    for (const auto& c : cases) {
        const auto d = mp_lightlook::DaytimeLightOf(c.p0);
        EXPECT_EQ(d.hour, c.hour) << c.p0;
        EXPECT_NEAR(d.fraction, c.fraction, 2e-4f) << c.p0;
        EXPECT_NEAR(d.gamma, c.gamma, 1e-4f) << c.p0;
        EXPECT_NEAR(d.kelvin, c.kelvin, 0.5f) << c.p0;
    }
    EXPECT_LT(mp_lightlook::DaytimeLightOf(0.5f).gamma, 1.0f);
    EXPECT_GT(mp_lightlook::DaytimeLightOf(0.5f).level, 1.0f);
}

// A mask spline at 0 weighs nothing: the output is the levelled picture (32767 u) >> 15, with
// u = trunc(float((v / 65535)^k) x 65535) and k = (mean - 0.5) x 1.7 + 1 (double reference).
TEST(Daytime, ZeroMaskGivesTheLevelledPicture) {
    ov::EnsureEngine();
    const Image src = ov::Noise(W, H, 21);
    auto p = ov::Record(2);
    p->p[0][0] = 0.4f;
    for (int i = 0; i < 6; ++i) p->p[1][2 * i] = float(i) / 5.0f;
    Image dst(src.size());
    ASSERT_EQ(ov::Run("MP_calcPixelDaytime", W, H, src, dst, *p), MP_SUCCESS);
    const double m = MP_UI_GetAverageLuminance(float(W), float(H), src.data());
    const float k = float((float(m) - 0.5f) * 1.7f + 1.0f);
    for (size_t i = 0; i < src.size(); ++i) {
        const int u = int(float(std::pow(double(src[i]) / 65535.0, double(k))) * 65535.0f);
        ASSERT_EQ(int(dst[i]), (32767 * u) >> 15) << i;
    }
}

// Size 0 gives radius 0: the glow leaves the picture (through the float conversion, within one
// sample). Rainbow intensity 0 gives no light: the picture stays bit for bit.
TEST(LightLook, ZeroSizeGlowAndZeroIntensityRainbowLeaveThePicture) {
    ov::EnsureEngine();
    const Image src = ov::Noise(W, H, 9);
    auto glow = ov::Record(7);
    GlowSetup(*glow);
    glow->p[1][0] = 0.0f;
    const Image glowed = RunKernel(Kernels()[1], src, *glow);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(glowed[i]), int(src[i]), 1) << i;
    auto rainbow = ov::Record(6);
    RainbowSetup(*rainbow);
    rainbow->p[0][0] = 0.0f;
    EXPECT_EQ(RunKernel(Kernels()[2], src, *rainbow), src);
}

// Glow at its centre on black with ray depth 0: element 1 adds 0.5^2, element 2 adds 1, times
// the normalised colour; grey colour (0, 0, 0) becomes the unit vector 0.577.
TEST(LensGlow, CentreValue) {
    ov::EnsureEngine();
    const Image black(size_t(W) * H * 3, 0);
    auto p = ov::Record(7);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.2f;
    p->p[2][0] = 0.5f;
    p->p[5][0] = 18.0f / W;
    p->p[5][1] = 14.0f / H;
    const Image out = RunKernel(Kernels()[1], black, *p);
    const double expect = (0.25 + 1.0) * 0.5 / std::sqrt(3.0) * 65535.0;
    const size_t c = (size_t(14) * W + 18) * 3;
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(double(out[c + k]), expect, 2.0);
}

// The band's centre line has colour index 11 (135, 254, 10) / 256; u at or past 1 reads the
// last segment, never past the tables.
TEST(Rainbow, BandColour) {
    const MP_Color mid = mp_lightlook::RainbowColour(0.5f);
    EXPECT_NEAR(mid.r, 135.0f / 256.0f, 1e-6f);
    EXPECT_NEAR(mid.g, 254.0f / 256.0f, 1e-6f);
    EXPECT_NEAR(mid.b, 10.0f / 256.0f, 1e-6f);
    const MP_Color edge = mp_lightlook::RainbowColour(1.0f);
    EXPECT_NEAR(edge.r, 0.0f, 1e-4f);
    const MP_Color nan = mp_lightlook::RainbowColour(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(nan.r, 0.0f);
}

// Wave 0 gives a plain mirror V = m - (y - m) C; the weight is t at the horizon and
// (1 - sqrt(b)) t below it.
TEST(Reflection, PlainMirrorRows) {
    const int height = 100;
    const float m = 40.0f, t = 0.8f, C = 1.3f;
    for (int y : {40, 45, 60, 70}) {
        const auto r = mp_lightlook::ReflectionRowOf(y, height, m, t, C, 0.0f);
        EXPECT_NEAR(r.V, std::max(0.0f, m - (float(y) - m) * C), 1e-3f) << y;
        EXPECT_NEAR(r.L, (1.0 - std::sqrt((y - m) / height)) * t, 1e-5) << y;
    }
    EXPECT_EQ(mp_lightlook::ReflectionRowOf(99, height, 0.0f, 1.0f, 3.0f, 0.0f).V, 0.0f);  // clamped at row 0
}

// Horizon at the bottom leaves every row above it: the picture comes back unchanged.
TEST(Reflection, HorizonAtTheBottomLeavesThePicture) {
    ov::EnsureEngine();
    const Image src = ov::Noise(W, H, 13);
    auto p = ov::Record(4);
    ReflectionSetup(*p);
    p->p[3][1] = 1.0f;
    Image dst(src.size());
    ASSERT_EQ(ov::Run("MP_calcPixelReflection", W, H, src, dst, *p), MP_SUCCESS);
    EXPECT_EQ(dst, src);
}

// Light source on the picture's centre pixel: every element is centred there and a pixel at an
// element's centre gets nothing (the test is I < d, strict); its neighbour is lit.
TEST(LensFlare, NothingAtTheElementCentre) {
    ov::EnsureEngine();
    const int w = 40, h = 30;
    const Image black(size_t(w) * h * 3, 0);
    for (float shape : {0.5f, 0.3f}) {
        auto p = ov::Record(7);
        FlareSetup(*p);
        p->p[2][0] = shape;
        p->p[5][0] = 0.5f;
        p->p[5][1] = 0.5f;
        Image out(black.size());
        ASSERT_EQ(ov::Run("MP_calcPixelLensFlare", w, h, black, out, *p), MP_SUCCESS);
        const size_t c = (size_t(15) * w + 20) * 3;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(out[c + k], 0) << shape;
        EXPECT_GT(out[c + 3], 0) << shape;
    }
}

// Width slider 1 (q = 0) fogs the whole picture; with a full-green fog picture, strength 1 and
// no damping A is the fog sample (255 as the sampler reads it) and every pixel becomes
// trunc(A x colour x 65535 + s (1 - A)) (double reference, within one sample).
TEST(FogBand, ZeroWidthFactorFogsEverything) {
    FillLightLookSlots();
    ov::SolidTexture(520, 64, 64, 255, 255, 255);
    const Image src = ov::Noise(W, H, 17);
    auto p = ov::Record(6);
    FogSetup(*p);
    p->p[0][0] = 0.0f;
    p->p[1][0] = 1.0f;
    p->p[2][0] = 1.0f;
    p->p[3][0] = 0.0f;
    p->p[5][2] = 0.5f;
    p->p[5][3] = 0.25f;
    p->p[5][4] = 1.0f;
    Image dst(src.size());
    ASSERT_EQ(ov::Run("MP_calcPixelTiltFog", W, H, src, dst, *p), MP_SUCCESS);
    const double A = MP_tex2D8intBilinearSeemlessGreen(3.5f, 7.25f, 64, 64,
                                                       reinterpret_cast<const uint8_t*>(MP_GetTextureData(520)));
    EXPECT_GT(A, 0.99);
    const double colour[3] = {0.5, 0.25, 1.0};
    for (size_t i = 0; i < dst.size(); ++i) {
        const double expect = std::min(65535.0, std::floor(A * colour[i % 3] * 65535.0 + src[i] * (1.0 - A)));
        ASSERT_NEAR(dst[i], expect, 1.0) << i;
    }
    ASSERT_EQ(MP_FillSystemTexture(520), 1);
}

// An empty fog slot fails the run like any operator's empty texture slot; nothing is written.
TEST(FogBand, EmptySlotFailsAndLeavesTheDestination) {
    FillLightLookSlots();
    MP_UI_FreeTexture(527);
    const Image src = ov::Noise(W, H, 19);
    auto p = ov::Record(6);
    FogSetup(*p);
    p->p[0][0] = 1.0f;
    Image dst(src.size(), 5);
    EXPECT_EQ(ov::Run("MP_calcPixelTiltFog", W, H, src, dst, *p), MP_OUTOFMEMORY);
    EXPECT_EQ(dst, Image(src.size(), 5));
    ASSERT_EQ(MP_FillSystemTexture(527), 1);
}

// Zoom of the turned tone map: 0.95 at quarter turns, 0.525 half way between.
TEST(ToneTexture, ZoomAndZeroCurve) {
    const float cases[][2] = {{0.5f, 0.95f}, {0.25f, 0.95f}, {0.75f, 0.95f}, {0.625f, 0.525f}, {0.375f, 0.525f}};
    for (const auto& c : cases) EXPECT_NEAR(mp_lightlook::ToneZoom(c[0]), c[1], 1e-6f) << c[0];
    // A tone curve at 0 everywhere gives e = s: the picture comes back (through the float
    // conversion, within one sample).
    FillLightLookSlots();
    const Image src = ov::Noise(W, H, 23);
    auto p = ov::Record(8);
    ToneSetup(*p);
    for (int i = 0; i < 6; ++i) p->p[7][2 * i + 1] = 0.0f;
    Image dst(src.size());
    ASSERT_EQ(ov::Run("MP_calcPixelStructureTone", W, H, src, dst, *p), MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(dst[i]), int(src[i]), 1) << i;
}

// Hue 30 degrees lies half way between red and yellow: each weighs 1 - 30/45 = 1/3; hue 0 is
// red alone, 90 yellow and green at 1/3 each.
TEST(MicroStructure, HueWeightsAndBlack) {
    struct Case {
        float hue;
        float w[6];
    };
    const Case cases[] = {
        {30.0f, {1.0f / 3, 1.0f / 3, 0, 0, 0, 0}},
        {0.0f, {1, 0, 0, 0, 0, 0}},
        {90.0f, {0, 1.0f / 3, 1.0f / 3, 0, 0, 0}},
        {330.0f, {1.0f / 3, 0, 0, 0, 0, 1.0f / 3}},
        {240.0f, {0, 0, 0, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        float w[6];
        mp_lightlook::MicroHueWeights(c.hue, w);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(w[i], c.w[i], 1e-5f) << c.hue << " family " << i;
    }
    FillLightLookSlots();
    const Image black(size_t(W) * H * 3, 0);
    auto p = ov::Record(8);
    MicroSetup(*p);
    Image dst(black.size(), 9);
    ASSERT_EQ(ov::Run("MP_calcPixelAddMicroStructure", W, H, black, dst, *p), MP_SUCCESS);
    EXPECT_EQ(dst, black);
}

// Seven slots of unequal size are refused with MP_OUTOFMEMORY, destination untouched.
TEST(MicroStructure, UnequalSlotsRefused) {
    FillLightLookSlots();
    ov::SolidTexture(1003, 64, 64, 128, 128, 128);
    const Image src = ov::Noise(W, H, 29);
    auto p = ov::Record(8);
    MicroSetup(*p);
    p->p[0][0] = 0.0f;
    Image dst(src.size(), 9);
    EXPECT_EQ(ov::Run("MP_calcPixelAddMicroStructure", W, H, src, dst, *p), MP_OUTOFMEMORY);
    for (uint16_t v : dst) ASSERT_EQ(v, 9);
    ASSERT_EQ(MP_FillSystemTexture(1003), 1);
}

}  // namespace
