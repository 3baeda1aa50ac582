// Brush painting worked from its stroke arithmetic rather than from its own output. A stroke's
// colour is the mean of the samples >> 3 under it; it is mixed into the canvas as
// (c (16384 - k) + 8 m k) >> 14 and laid on with the coverage a as (mixed a + c (256 - a)) >> 8.
// On a flat picture of value v every stroke carries m = v >> 3, so at full colour strength each
// stroke lowers a covered sample toward 8 (v >> 3) by at least one unit until it is there:
// v = 30005 ends at 30000 (8 x 3750) wherever strokes fall, and never below; v = 30000 stays.
// At colour strength 0 the picture stays exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/KernelRun.h"
#include "common/TestTextures.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"

namespace {

using quietra_test::Image;

constexpr int kW = 97, kH = 61;

Image Paint(uint16_t v, float strength) {
    auto p = quietra_test::ChainRecord(7);
    p->p[0][0] = 0.0f;       // brush slot 440
    p->p[1][0] = 0.1f;       // P = trunc(0.1 x 95 + 5) = 14 passes
    p->p[2][0] = 0.05f;      // base stroke size 64 x 0.05 x 3 = 9.6: half sizes 9 down to 2
    p->p[3][0] = strength;   // k = trunc(strength x 16384)
    p->p[4][0] = 0.0f;       // first random pattern
    p->p[5][0] = 0.0f;       // no relief pass
    const Image src = quietra_test::Uniform(kW, kH, v, v, v);
    Image dst(src.size());
    EXPECT_EQ(quietra_test::Run("MP_calcPixelPaintbrush", kW, kH, src, dst, *p), MP_SUCCESS);
    return dst;
}

TEST(BrushReference, FlatPictureSettlesOnTheStrokeColour) {
    MP_UI_InitEngine("", MP_UI_GetThreadCount());
    MP_UI_SetLogOutput(0);
    quietra_test::FillSystemTextures();

    const Image settled = Paint(30005, 1.0f);
    size_t atStroke = 0;
    for (uint16_t s : settled) {
        ASSERT_GE(s, 30000);
        ASSERT_LE(s, 30005);
        if (s == 30000) ++atStroke;
    }
    // Fourteen passes of jittered grids leave few samples with fewer than five strokes.
    EXPECT_GE(atStroke, settled.size() * 9 / 10);

    for (uint16_t s : Paint(30000, 1.0f)) ASSERT_EQ(s, 30000);
    for (uint16_t s : Paint(30005, 0.0f)) ASSERT_EQ(s, 30005);
}

}  // namespace
