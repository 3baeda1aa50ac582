// Worked values of the brightening and scattering effects: wave caustics, warp glow and rays,
// the glass structure and the dissolve.
#include <limits>
#include <set>

#include "EffectsTestUtil.h"
#include "engine/effects/Effects.h"

namespace {

class EffectValues : public ::testing::Test {
protected:
    void SetUp() override { fx::EnsureEngine(); }
};

uint16_t Conv(uint16_t v) { return MP_FloatToSample(float(v) * MP_INV65535); }

TEST_F(EffectValues, WaveWithoutAmplitudeOnlyBrightensByAtMost501Permille) {
    const int w = 64, h = 48;
    const fx::Image src = fx::Ramp(w, h);
    auto p = fx::Record(6);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.8f;
    fx::FlatCurve(*p, 5, 1.0f);
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelWaveDistort", w, h, src, dst, *p), MP_SUCCESS);
    double lo = 10, hi = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        const double s = src[i], d = dst[i];
        // The sample position equals the pixel up to float rounding (a few units on the ramp).
        ASSERT_LE(d, std::min(65535.0, s * 1.501 + 8)) << i;
        ASSERT_GE(d, std::min(65535.0, s * 1.001 - 8)) << i;
        if (d < 65535) {
            lo = std::min(lo, d / s);
            hi = std::max(hi, d / s);
        }
    }
    EXPECT_LT(lo, 1.1);  // dark caustic regions brighten little
    EXPECT_GT(hi, 1.3);  // bright ones up to half
    // The animation counter moves the caustics.
    p->anim_count = 0.25f;
    fx::Image moved(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelWaveDistort", w, h, src, moved, *p), MP_SUCCESS);
    EXPECT_NE(moved, dst);
    // A curve of 0 switches the brightening off: the samples come back through the float
    // conversion (a sample position may be a hair off x, so allow a few units).
    fx::FlatCurve(*p, 5, 0.0f);
    ASSERT_EQ(fx::Run("MP_calcPixelWaveDistort", w, h, src, moved, *p), MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(moved[i], src[i], 8) << i;
}

TEST_F(EffectValues, WarpWithoutRaysIsGlowOnly) {
    // p[0][0] = 0: t = 1, every ray holds the pixel alone, so ca = c0 and the result is
    // v x (glow x min(1, 0.707 x 2 c0^2) + (1 - glow) x c0) + (1 - v) x c0 with v = 1.
    const int w = 40, h = 30;
    const fx::Image src = fx::Noise(w, h, 41);
    for (float glow : {0.0f, 0.4f, 1.0f}) {
        auto p = fx::Record(4);
        p->p[0][0] = 0.0f;
        p->p[1][0] = glow;
        p->p[2][0] = 0.3f;
        p->p[2][1] = 0.6f;
        fx::FlatCurve(*p, 3, 1.0f);
        fx::Image dst(src.size());
        ASSERT_EQ(fx::Run("MP_calcPixelWarp", w, h, src, dst, *p), MP_SUCCESS);
        for (size_t i = 0; i < src.size(); ++i) {
            const double c = src[i] / 65535.0;
            const double e = glow * std::min(1.0, 0.707 * 2 * c * c) + (1 - glow) * c;
            ASSERT_NEAR(dst[i], std::trunc(e * 65535), 2.0) << "glow " << glow << " at " << i;
        }
    }
}

TEST_F(EffectValues, WarpRaysAverageTowardTheCentre) {
    const int w = 101, h = 21;
    const fx::Image ramp = fx::Ramp(w, h);
    auto p = fx::Record(4);
    p->p[0][0] = 0.5f;  // t = 251: rays of up to 251 x dist / diagonal samples
    p->p[1][0] = 0.0f;  // no glow: the ray average itself
    p->p[2][0] = 0.5f;
    p->p[2][1] = 0.5f;
    fx::FlatCurve(*p, 3, 1.0f);
    fx::Image dst(ramp.size());
    ASSERT_EQ(fx::Run("MP_calcPixelWarp", w, h, ramp, dst, *p), MP_SUCCESS);
    const int cy = 10;
    const uint16_t centre = fx::Px(ramp, w, 50, cy)[0];
    for (int x : {0, 10, 30}) {
        // Left of the centre the rays reach into brighter red, right of it into darker red.
        EXPECT_GT(fx::Px(dst, w, x, cy)[0], fx::Px(ramp, w, x, cy)[0] + 100) << x;
        EXPECT_LT(fx::Px(dst, w, x, cy)[0], centre) << x;
        EXPECT_LT(fx::Px(dst, w, w - 1 - x, cy)[0], fx::Px(ramp, w, w - 1 - x, cy)[0] - 100) << x;
    }
    // The centre pixel has a one-sample ray.
    EXPECT_NEAR(fx::Px(dst, w, 50, cy)[0], Conv(centre), 1);
    // A constant picture stays constant whatever the rays.
    const fx::Image grey(ramp.size(), 20000);
    ASSERT_EQ(fx::Run("MP_calcPixelWarp", w, h, grey, dst, *p), MP_SUCCESS);
    for (uint16_t v : dst) ASSERT_NEAR(v, 20000, 1);
    // Centre on the last column and row: rays stay in the picture.
    p->p[2][0] = 1.0f;
    p->p[2][1] = 1.0f;
    ASSERT_EQ(fx::Run("MP_calcPixelWarp", w, h, ramp, dst, *p), MP_SUCCESS);
    EXPECT_NEAR(fx::Px(dst, w, w - 1, h - 1)[0], Conv(fx::Px(ramp, w, w - 1, h - 1)[0]), 1);
}

TEST_F(EffectValues, WarpCurveIndexStaysInTheTableForHeavyWeights) {
    // Luminance weights summing to 30 push lum x 65535 far past the table: the index is
    // limited to its last entry, so with a constant curve the weights change nothing.
    const int w = 30, h = 20;
    const fx::Image src(size_t(w) * h * 3, 60000);
    auto p = fx::Record(4);
    p->p[0][0] = 0.2f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[2][1] = 0.5f;
    fx::FlatCurve(*p, 3, 1.0f);
    fx::Image ref(src.size()), heavy(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelWarp", w, h, src, ref, *p), MP_SUCCESS);
    p->lumr = p->lumg = p->lumb = 10.0f;
    ASSERT_EQ(fx::Run("MP_calcPixelWarp", w, h, src, heavy, *p), MP_SUCCESS);
    EXPECT_EQ(heavy, ref);
    auto q = fx::Record(6);
    fx::FlatCurve(*q, 5, 1.0f);
    ASSERT_EQ(fx::Run("MP_calcPixelWaveDistort", w, h, src, ref, *q), MP_SUCCESS);
    q->lumr = q->lumg = q->lumb = 10.0f;
    ASSERT_EQ(fx::Run("MP_calcPixelWaveDistort", w, h, src, heavy, *q), MP_SUCCESS);
}

TEST_F(EffectValues, GlassStructure) {
    const int w = 50, h = 40;
    const fx::Image src = fx::Noise(w, h, 43);
    auto p = fx::Record(3);
    p->p[0][0] = 0.5f;
    p->p[2][0] = 0.2f;
    p->p[2][1] = 0.7f;
    // Strength 0: no displacement, no shading, only the float conversion.
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelGlasStruct", w, h, src, dst, *p), MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(dst[i], Conv(src[i])) << i;
    // Full strength displaces and shades.
    p->p[1][0] = 1.0f;
    ASSERT_EQ(fx::Run("MP_calcPixelGlasStruct", w, h, src, dst, *p), MP_SUCCESS);
    size_t changed = 0;
    for (size_t i = 0; i < src.size(); ++i) changed += dst[i] != Conv(src[i]);
    EXPECT_GT(changed, src.size() / 2);

    // An empty slot, or one that is not RGB48, is a missing texture: nothing is written.
    const int slot = MP_GLASS_STRUCTURE_SLOT;
    for (int bpp : {0, 3}) {
        if (bpp == 0) MP_UI_FreeTexture(slot);
        else MP_UI_AllocTexture(slot, 8, 8, 3, 0);
        fx::Image untouched(src.size(), 5);
        EXPECT_EQ(fx::Run("MP_calcPixelGlasStruct", w, h, src, untouched, *p), MP_OUTOFMEMORY);
        EXPECT_EQ(untouched, fx::Image(src.size(), 5));
    }
    MP_UI_FreeTexture(slot);
    ASSERT_EQ(MP_FillSystemTextures(), 1);
    fx::Image again(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelGlasStruct", w, h, src, again, *p), MP_SUCCESS);
    EXPECT_EQ(again, dst);
}

// Every output pixel of one dissolve pass without keep is a source pixel within three
// columns and rows (clamped at the borders).
void ExpectScatteredFrom(const fx::Image& src, const fx::Image& dst, int w, int h, int keep) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool found = false;
            const uint16_t* o = fx::Px(src, w, x, y);
            for (int dy = -3; dy <= 3 && !found; ++dy)
                for (int dx = -3; dx <= 3 && !found; ++dx) {
                    const int nx = std::clamp(x + dx, 0, w - 1), ny = std::clamp(y + dy, 0, h - 1);
                    const uint16_t* n = fx::Px(src, w, nx, ny);
                    bool all = true;
                    for (int c = 0; c < 3; ++c)
                        all = all && fx::Px(dst, w, x, y)[c] == ((n[c] * (256 - keep) + o[c] * keep) >> 8);
                    found = all;
                }
            ASSERT_TRUE(found) << x << "," << y;
        }
}

TEST_F(EffectValues, DissolveScattersWithinThreePixels) {
    const int w = 30, h = 25;
    const fx::Image src = fx::Noise(w, h, 47);
    auto p = fx::Record(3);
    p->p[0][0] = 0.0f;  // one pass
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelDissolve", w, h, src, dst, *p), MP_SUCCESS);
    EXPECT_NE(dst, src);
    ExpectScatteredFrom(src, dst, w, h, 0);
    p->p[2][0] = 1.0f;  // keep 64 of 256 of the own pixel
    ASSERT_EQ(fx::Run("MP_calcPixelDissolve", w, h, src, dst, *p), MP_SUCCESS);
    ExpectScatteredFrom(src, dst, w, h, 64);
    // More passes scatter further; stir changes the draws.
    fx::Image one = dst, more(src.size()), stirred(src.size());
    p->p[2][0] = 0.0f;
    p->p[0][0] = 0.1f;  // trunc(0.1 x 49 + 1) = 5 passes
    ASSERT_EQ(fx::Run("MP_calcPixelDissolve", w, h, src, more, *p), MP_SUCCESS);
    p->p[1][0] = 0.5f;
    ASSERT_EQ(fx::Run("MP_calcPixelDissolve", w, h, src, stirred, *p), MP_SUCCESS);
    EXPECT_NE(more, stirred);
}

TEST_F(EffectValues, DissolveRepeatsRunToRunAlsoBelowSixteenRows) {
    for (int h : {3, 15, 16, 40}) {
        const int w = 17;
        const fx::Image src = fx::Noise(w, h, 53);
        auto p = fx::Record(3);
        p->p[0][0] = 0.05f;
        p->p[1][0] = 0.2f;
        p->p[2][0] = 0.3f;
        fx::Image first(src.size());
        {
            fx::ThreadCount t(1);
            ASSERT_EQ(fx::Run("MP_calcPixelDissolve", w, h, src, first, *p), MP_SUCCESS);
        }
        for (int threads : {3, 8, 8}) {
            fx::ThreadCount t(threads);
            fx::Image again(src.size());
            ASSERT_EQ(fx::Run("MP_calcPixelDissolve", w, h, src, again, *p), MP_SUCCESS);
            EXPECT_EQ(again, first) << h << " rows, " << threads << " threads";
        }
    }
}

}  // namespace

namespace {

// The dissolve's random draws written out from their definition: the engine generator seeded
// with 0x12345678 gives each of the 16 slots r1 x 65536 + r2, stirred `stir` times; stripe k
// (rows up to (k + 1) x height / 16) walks its pixels with slot k's state, two draws per pixel
// picking offsets (-3, -2, -1, 0, 0, 1, 2, 3) in x and y.
fx::Image DissolveReference(const fx::Image& in, int w, int h, int stir) {
    auto draw = [](uint32_t& s) {
        s = s * 214013u + 2531011u;
        return (s >> 16) & 0x7FFFu;
    };
    uint32_t g = 0x12345678u, slot[16];
    for (uint32_t& st : slot) {
        const uint32_t r1 = draw(g), r2 = draw(g);
        st = r1 * 65536u + r2;
        for (int i = 0; i < stir; ++i) {
            const uint32_t hi = draw(st), lo = draw(st);
            st = hi * 65536u + lo;
        }
    }
    static const int off[8] = {-3, -2, -1, 0, 0, 1, 2, 3};
    fx::Image out(in.size());
    int start = 0;
    for (int k = 0; k < 16; ++k) {
        const int end = (k + 1) * h / 16;
        uint32_t s = slot[k];
        for (int y = start; y < end; ++y)
            for (int x = 0; x < w; ++x) {
                s = s * 214013u + 2531011u;
                const int nx = std::clamp(x + off[(s >> 16) & 7], 0, w - 1);
                s = s * 214013u + 2531011u;
                const int ny = std::clamp(y + off[(s >> 16) & 7], 0, h - 1);
                for (int c = 0; c < 3; ++c) out[(size_t(y) * w + x) * 3 + c] = fx::Px(in, w, nx, ny)[c];
            }
        start = std::max(start, end);
    }
    return out;
}

TEST_F(EffectValues, DissolveDrawsAsDefinedAndStripesKeepTheirSlots) {
    // 3 rows: only stripes 5, 10 and 15 hold a row, and they use slots 5, 10 and 15.
    for (int h : {3, 7, 16, 33}) {
        for (float stir : {0.0f, 0.03f}) {
            const int w = 13;
            const fx::Image src = fx::Noise(w, h, 59);
            auto p = fx::Record(3);
            p->p[0][0] = 0.0f;  // one pass
            p->p[1][0] = stir;  // 0 or 3 stir rounds
            fx::Image dst(src.size());
            ASSERT_EQ(fx::Run("MP_calcPixelDissolve", w, h, src, dst, *p), MP_SUCCESS);
            EXPECT_EQ(dst, DissolveReference(src, w, h, int(stir * 100.0f))) << h << " rows, stir " << stir;
        }
    }
}

}  // namespace
