// Add reflector, light tuner and soft relief against their former pixel-by-pixel footprint sums
// (ReliefReference.cpp): the same bytes for reaches, footprint shapes, light positions, layer
// settings, geometry and panorama wrapping, on pictures wide enough for side-by-side runs and
// narrower than the footprint; 1, 3 and 8 threads alike.
#include <gtest/gtest.h>

#include <vector>

#include "ReliefReference.h"
#include "OperatorRun.h"
#include "common/KernelRun.h"
#include "common/ThreadCompare.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/smooth/LensBlur.h"

namespace {

using smooth_test::Image;
using smooth_test::Operator;
using smooth_test::RunOperator;

}  // namespace

TEST(ReliefReference, SameBytesAsThePixelByPixelSums) {
    struct Member {
        const char* name;
        Operator fast, reference;
        int layerRow, geometryRow;
    };
    const Member members[] = {
        {"MP_calcPixelAddReflector", MP_calcPixelAddReflector, MP_calcPixelAddReflectorReference, 2, 3},
        {"MP_calcPixelLightTuner", MP_calcPixelLightTuner, MP_calcPixelLightTunerReference, 3, 4},
        {"MP_calcPixelSoftRelief", MP_calcPixelSoftRelief, MP_calcPixelSoftReliefReference, 6, 7},
    };
    struct Case {
        int w, h;
        float reach, shading, light;  // reach: row 0 (the reflector's reach follows the scale)
        float scale, exponent;        // previewscalingfactor, footprint shape
        float layerMode, opacity;
        bool hole, panorama;
    };
    const Case cases[] = {
        {97, 61, 0.1f, 0.5f, 0.3f, 0.2f, 2.0f, 0.0f, 100.0f, false, false},   // reach 1, reflector 5
        {97, 61, 0.2f, 1.0f, 0.8f, 1.0f, 2.0f, 0.0f, 100.0f, false, false},   // reach 10, reflector 25
        {97, 61, 0.16f, 0.2f, 0.0f, 0.5f, 8.0f, 3.0f, 60.0f, true, false},
        {97, 61, 0.1f, 0.7f, 1.0f, 0.4f, 1.0f, 0.0f, 100.0f, false, true},
        {30, 20, 1.0f, 0.5f, 0.5f, 1.0f, 2.0f, 0.0f, 100.0f, false, true},    // footprint wider than the picture
    };
    for (const Member& m : members) {
        int changed = 0;
        for (const Case& c : cases) {
            const Image src = quietra_test::NoisyChecks(c.w, c.h, 29, {9000.0, 36000.0, 5000.0, 3, 5, 0.0, 7000});
            MP_Params p = quietra_test::KernelRecord(quietra_test::kRec601, 17.5f, c.exponent);
            p.unit_kernel_multiplier = 1.0f;
            p.loopstep = 1;
            p.previewscalingfactor = c.scale;
            p.p[0][0] = c.reach;
            p.p[0][1] = c.light;
            p.p[1][0] = c.shading;
            p.p[1][2] = 0.9f;
            p.p[1][3] = 0.4f;
            p.p[2][0] = c.light;
            p.p[2][1] = 1.0f - c.light;
            p.p[3][0] = 0.6f;
            p.p[4][0] = c.light;
            p.p[4][1] = 0.3f;
            p.p[5][2] = 0.8f;
            p.p[5][3] = 0.6f;
            p.p[5][4] = 0.2f;
            p.p[m.layerRow][0] = c.layerMode;
            p.p[m.layerRow][1] = c.opacity;
            if (c.hole) quietra_test::CentreHole(p, m.geometryRow, c.w, c.h, 15.0f);
            MP_calcKernelFootprintForRun(m.name, &p);
            MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
            const Image fast =
                quietra_test::ExpectSameBytesAtThreadCounts([&] { return RunOperator(m.fast, src, c.w, c.h, p); });
            const Image plain = RunOperator(m.reference, src, c.w, c.h, p);
            MP_UI_SetPanoramaMode(0);
            EXPECT_EQ(quietra_test::FirstDifference(fast, plain), -1)
                << m.name << " " << c.w << "x" << c.h << " reach " << c.reach << " scale " << c.scale;
            changed += fast != src;
        }
        EXPECT_GE(changed, 4) << m.name;  // the cases do light the picture
    }
}
