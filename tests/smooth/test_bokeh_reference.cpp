// Bokeh blur and bokeh light against the former one-pixel-at-a-time gather (BokehReference.cpp):
// the same bytes for apertures, sizes, rotations, working scales and layer settings, with
// windows clipped by the edges and unclipped ones; 1, 3 and 8 threads alike.
#include <gtest/gtest.h>

#include <vector>

#include "BokehReference.h"
#include "OperatorRun.h"
#include "common/KernelRun.h"
#include "common/TestTextures.h"
#include "common/ThreadCompare.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/smooth/LensBlur.h"
#include "engine/textures/TextureGenerator.h"

namespace {

using smooth_test::Image;
using smooth_test::Operator;
using smooth_test::RunOperator;

void EnsureTextures() {
    static const bool done = [] {
        MP_UI_InitEngine(nullptr, 8);
        quietra_test::FillSystemTextures();
        return true;
    }();
    (void)done;
}

}  // namespace

TEST(BokehReference, SameBytesAsTheOnePixelGather) {
    EnsureTextures();
    struct Case {
        bool light;
        int w, h;
        float shape, size, rotation, emphasis, saturation, scale, layerMode, opacity;
        bool hole;  // a geometry row that cuts a hole about the centre
    };
    // Diameters from 1 to the 64-pixel texture and beyond the shrunk picture's width; the light
    // at opacity below 100 % takes the blending gather.
    const Case cases[] = {
        {false, 97, 61, 0.3f, 0.1f, 0.2f, 0.5f, 0.5f, 1.0f, 0.0f, 100.0f, false},
        {false, 97, 61, 0.0f, 0.25f, 0.7f, 1.0f, 0.0f, 0.5f, 0.0f, 100.0f, false},
        {false, 160, 100, 1.0f, 0.2f, 0.0f, 0.0f, 1.0f, 1.0f, 3.0f, 60.0f, false},
        {false, 97, 61, 0.6f, 1.0f, 1.0f, 0.3f, 0.5f, 0.0f, 0.0f, 100.0f, false},
        {false, 160, 100, 0.5f, 0.02f, 0.5f, 0.7f, 0.5f, 1.0f, 0.0f, 100.0f, false},
        {true, 97, 61, 0.3f, 0.1f, 0.2f, 0.5f, 0.5f, 1.0f, 0.0f, 100.0f, false},
        {true, 160, 100, 1.0f, 0.2f, 0.9f, 1.0f, 0.2f, 1.0f, 0.0f, 100.0f, false},
        {true, 160, 100, 0.0f, 0.15f, 0.4f, 0.8f, 0.5f, 0.5f, 2.0f, 70.0f, false},
        {true, 97, 61, 0.7f, 0.0f, 0.4f, 0.8f, 0.5f, 1.0f, 0.0f, 100.0f, false},
        {false, 160, 100, 0.2f, 0.2f, 0.3f, 0.5f, 0.5f, 1.0f, 0.0f, 100.0f, true},
        {true, 160, 100, 0.2f, 0.2f, 0.3f, 0.5f, 0.5f, 1.0f, 0.0f, 100.0f, true},
        // A wide strip: odd diameter 11, several runs of neighbouring windows and a last run that
        // overlaps the one before it.
        {true, 400, 50, 0.4f, 0.07f, 0.6f, 0.5f, 0.5f, 1.0f, 0.0f, 100.0f, false},
        {false, 400, 50, 0.4f, 0.07f, 0.6f, 0.5f, 0.5f, 1.0f, 0.0f, 100.0f, false},
    };
    for (const Case& c : cases) {
        const Image src = quietra_test::NoisyChecks(c.w, c.h, 17, {12000.0, 40000.0, 3000.0, 5, 7, 0.0, 9000});
        MP_Params p = quietra_test::PlainRecord(quietra_test::kRec601);
        p.p[0][0] = c.shape;
        p.p[1][0] = c.size;
        p.p[2][0] = c.rotation;
        p.p[3][0] = c.emphasis;
        p.p[4][0] = c.saturation;
        p.p[5][0] = c.scale;
        p.p[6][0] = c.layerMode;
        p.p[6][1] = c.opacity;
        if (c.hole) quietra_test::CentreHole(p, 7, c.w, c.h, 30.0f);
        const Operator op = c.light ? MP_calcPixelBokehLight : MP_calcPixelBokehBlur;
        const Operator ref = c.light ? MP_calcPixelBokehLightReference : MP_calcPixelBokehBlurReference;
        const Image fast = quietra_test::ExpectSameBytesAtThreadCounts([&] { return RunOperator(op, src, c.w, c.h, p); });
        const Image plain = RunOperator(ref, src, c.w, c.h, p);
        EXPECT_EQ(quietra_test::FirstDifference(fast, plain), -1)
            << (c.light ? "light" : "blur") << " " << c.w << "x" << c.h << " size " << c.size;
    }
}

// An aperture with holes: a ring whose centre is 0, crossed by four spokes of value 5 (kept by
// the gather although the row extents only count values above 8) and four gaps of 0. The gather
// leaves the 0 columns out of its span table; every sum must keep its bits, on runs of
// neighbouring windows (two and three runs a row, the last overlapping) and clipped windows.
TEST(BokehReference, ApertureWithHolesSameBytes) {
    EnsureTextures();
    const int tw = 64, th = 64;
    MP_UI_AllocTexture(68, tw, th, 6, 0);
    uint16_t* tex = MP_GetTextureData(68);
    ASSERT_NE(tex, nullptr);
    for (int i = 0; i < th; ++i)
        for (int j = 0; j < tw; ++j) {
            const int dx = j - 32, dy = i - 28, rr = dx * dx + dy * dy;
            uint16_t v = 0;
            if (rr >= 10 * 10 && rr < 29 * 29) v = uint16_t((120 + (i * 7 + j * 3) % 130) << 8);
            if (v && (dx == 0 || dy == 0)) v = 5 << 8;
            if (v && (dx == dy || dx == -dy)) v = 0;
            for (int ch = 0; ch < 3; ++ch) tex[(i * tw + j) * 3 + ch] = ch == 1 ? v : uint16_t(40000);
        }
    struct Case {
        bool light;
        int w;
        float size, rotation, opacity;
    };
    const Case cases[] = {
        {false, 200, 0.3f, 0.0f, 100.0f},  // diameter 48 on a 100-pixel row: two runs
        {false, 200, 0.15f, 0.35f, 100.0f},  // diameter 24: three runs
        {true, 200, 0.3f, 0.6f, 100.0f},   // plain gather
        {true, 200, 0.15f, 0.1f, 80.0f},   // blending gather
    };
    for (const Case& c : cases) {
        const int h = 60;
        const Image src = quietra_test::NoisyChecks(c.w, h, 29, {15000.0, 42000.0, 2500.0, 3, 5, 0.0, 11000});
        MP_Params p = quietra_test::PlainRecord(quietra_test::kRec601);
        p.p[0][0] = 0.0f;  // slot 68
        p.p[1][0] = c.size;
        p.p[2][0] = c.rotation;
        p.p[3][0] = 0.7f;
        p.p[4][0] = 0.5f;
        p.p[5][0] = 1.0f;  // working scale 0.5
        p.p[6][1] = c.opacity;
        const Operator op = c.light ? MP_calcPixelBokehLight : MP_calcPixelBokehBlur;
        const Operator ref = c.light ? MP_calcPixelBokehLightReference : MP_calcPixelBokehBlurReference;
        const Image fast = quietra_test::ExpectSameBytesAtThreadCounts([&] { return RunOperator(op, src, c.w, h, p); });
        const Image plain = RunOperator(ref, src, c.w, h, p);
        EXPECT_EQ(quietra_test::FirstDifference(fast, plain), -1) << (c.light ? "light" : "blur") << " size " << c.size;
        EXPECT_NE(fast, src);
    }
    MP_FillSystemTexture(68);
}
