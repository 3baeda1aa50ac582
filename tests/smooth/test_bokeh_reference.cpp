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
