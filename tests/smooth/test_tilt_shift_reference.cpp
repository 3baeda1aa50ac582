// TiltShift against the former sample-by-sample box mean (TiltShiftReference.cpp): the same
// bytes for radii, loop steps, footprint shapes, focus lines and layer settings, including
// footprints wider than the picture and footprints too large for 32-bit sums; 1, 3 and 8 threads alike.
#include <gtest/gtest.h>

#include <vector>

#include "TiltShiftReference.h"
#include "OperatorRun.h"
#include "common/KernelRun.h"
#include "common/ThreadCompare.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/smooth/ColorOperators.h"

namespace {

using smooth_test::Image;
using smooth_test::Operator;
using smooth_test::RunOperator;

}  // namespace

TEST(TiltShiftReference, SameBytesAsTheSampleBySampleMean) {
    struct Case {
        int w, h;
        float radius;  // slider: radius 500 x slider
        int loopstep;
        float multiplier, exponent;
        float sharpness, colour;
        float line[4];
        float layerMode, opacity;
        bool hole;
    };
    const Case cases[] = {
        {97, 61, 0.01f, 1, 17.5f, 2.0f, 0.3f, 0.5f, {0.0f, 0.5f, 1.0f, 0.5f}, 0.0f, 100.0f, false},   // r 5
        {97, 61, 0.05f, 1, 4.0f, 2.0f, 0.8f, 0.2f, {0.2f, 0.0f, 0.6f, 1.0f}, 0.0f, 100.0f, false},    // r 25
        {97, 61, 0.2f, 2, 17.5f, 8.0f, 0.0f, 1.0f, {0.5f, 0.5f, 0.5f, 0.5f}, 3.0f, 60.0f, false},     // r 100
        {60, 40, 1.0f, 1, 1.0f, 1.0f, 0.5f, 0.7f, {0.0f, 0.0f, 0.1f, 0.1f}, 0.0f, 100.0f, false},     // r 500
        {60, 40, 0.03f, 3, 2.0f, 2.0f, 1.0f, 0.0f, {0.0f, 0.9f, 1.0f, 0.1f}, 0.0f, 100.0f, true},
        {1, 9, 0.02f, 1, 17.5f, 2.0f, 0.5f, 0.5f, {0.0f, 0.0f, 1.0f, 0.0f}, 0.0f, 100.0f, false},
        // r 200 at step 1: a footprint of over 65537 samples, so the rows of sums take 64 bits.
        {70, 50, 0.4f, 1, 1000.0f, 0.5f, 0.2f, 0.6f, {0.0f, 0.2f, 1.0f, 0.8f}, 0.0f, 100.0f, false},
        // Rows wider than the row worker's pieces of 512, ending in a part piece: the focus band
        // (|u - 0.128| up to about 0.198 at the steepest transition) holds the whole first piece,
        // so the row's sums are first made at the second piece.
        // Loop step 3 (r 3): running sums lag 9 samples behind.
        {2003, 7, 0.01f, 1, 2.0f, 2.0f, 1.0f, 0.6f, {0.128f, 0.0f, 0.128f, 1.0f}, 0.0f, 100.0f, false},
        // r 304 at step 2: 64-bit sums lagging 6 samples.
        {70, 50, 0.61f, 1, 300.0f, 0.5f, 0.4f, 0.3f, {0.0f, 0.3f, 1.0f, 0.6f}, 0.0f, 100.0f, false},
    };
    for (const Case& c : cases) {
        const Image src = quietra_test::NoisyChecks(c.w, c.h, 23, {9000.0, 38000.0, 4000.0, 4, 6, 0.0, 9000});
        MP_Params p = quietra_test::KernelRecord(quietra_test::kRec601, c.multiplier, c.exponent);
        p.unit_kernel_multiplier = 1.0f;
        p.loopstep = c.loopstep;
        p.p[0][0] = c.radius;
        p.p[1][0] = c.sharpness;
        p.p[2][0] = c.colour;
        for (int k = 0; k < 4; ++k) p.p[3][k] = c.line[k];
        p.p[4][0] = c.layerMode;
        p.p[4][1] = c.opacity;
        if (c.hole) quietra_test::CentreHole(p, 5, c.w, c.h, 12.0f);
        MP_calcKernelWidths(int32_t(c.radius * 500.0f), &p);
        const Image fast =
            quietra_test::ExpectSameBytesAtThreadCounts([&] { return RunOperator(MP_calcPixelTiltShift, src, c.w, c.h, p); });
        const Image plain = RunOperator(MP_calcPixelTiltShiftReference, src, c.w, c.h, p);
        EXPECT_EQ(quietra_test::FirstDifference(fast, plain), -1) << c.w << "x" << c.h << " radius " << c.radius;
        EXPECT_NE(fast, src);
    }
}
