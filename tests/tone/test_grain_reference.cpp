// Add grain checked against values worked out from its definition, not against its own output:
// the amplitude a = (int)(longest side x amount x 32766 / 4000 + 1) bounds the grain, the grain
// field does not depend on the picture and is the same on all three channels, the masking blend
// out = ((16384 - m) v + m v') >> 14 halves it exactly at m = 8192, and the blurred grain keeps
// its mean (the box blur's rounding would otherwise darken the picture).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/KernelRun.h"
#include "common/ThreadCompare.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/textures/TextureGenerator.h"

namespace {

using quietra_test::Image;

constexpr int kW = 97, kH = 61;

// The grain added to a flat grey picture of value v: out - v per sample.
std::vector<int> GrainOf(uint16_t v, float amount, float smoothing, float mask, int w = kW, int h = kH) {
    MP_SetRandomSeed(0x13579BDu);  // the grain hash reads the engine generator's state
    const Image src = quietra_test::Uniform(w, h, v, v, v);
    auto p = quietra_test::ChainRecord(3);  // rows: 0 amount, 1 smoothing, 2 spline, 3 layer, 4 geometry
    p->p[0][0] = amount;
    p->p[1][0] = smoothing;
    quietra_test::FlatSpline(*p, 2, mask);
    Image dst(src.size());
    EXPECT_EQ(quietra_test::Run("MP_calcPixelAddGrain", w, h, src, dst, *p), MP_SUCCESS);
    std::vector<int> d(dst.size());
    for (size_t i = 0; i < dst.size(); ++i) d[i] = int(dst[i]) - int(v);
    return d;
}

class GrainReference : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        MP_UI_InitEngine("", MP_UI_GetThreadCount());
        MP_UI_SetLogOutput(0);
    }
};

// a for the 97-pixel side at amount 0.5: (int)(97 x 0.5 x 32766 / 4000 + 1) = (int)398.29 = 398.
TEST_F(GrainReference, AmplitudeBoundsTheGrainOnAllChannelsAlike) {
    const int a = 398;
    // Smoothing 0 and 1: blur radius max(97 x s x 0.05 x 0.48 - 1, 1) = 1, one pass, both.
    for (float smoothing : {0.0f, 1.0f}) {
        SCOPED_TRACE(smoothing);
        const std::vector<int> d = GrainOf(30000, 0.5f, smoothing, 1.0f);
        int largest = 0;
        for (size_t i = 0; i < d.size(); i += 3) {
            ASSERT_EQ(d[i], d[i + 1]) << i / 3;
            ASSERT_EQ(d[i], d[i + 2]) << i / 3;
            largest = std::max(largest, std::abs(d[i]));
        }
        // The blur only narrows the field of -a .. a - 1 (a mean correction of a few units aside);
        // a 3 x 3 average of 5917 uniform values still reaches well beyond a / 4.
        EXPECT_LE(largest, a + 4);
        EXPECT_GE(largest, a / 4);
    }
    // Twice the amount: a = (int)(97 x 1 x 8.1915 + 1) = 795, so the grain reaches beyond 398.
    const std::vector<int> d = GrainOf(30000, 1.0f, 0.0f, 1.0f);
    int largest = 0;
    for (int v : d) largest = std::max(largest, std::abs(v));
    EXPECT_GT(largest, 398);
    EXPECT_LE(largest, 795 + 4);
}

// The field does not depend on the picture, and the masking blend is exact integer arithmetic:
// at m = 8192 (flat masking curve 0.5) out - v = (8192 g) >> 14 = floor(g / 2).
TEST_F(GrainReference, FieldIsThePicturesOwnAndTheMaskHalvesItExactly) {
    const std::vector<int> full = GrainOf(30000, 0.5f, 0.05f, 1.0f);
    EXPECT_EQ(GrainOf(20000, 0.5f, 0.05f, 1.0f), full);
    EXPECT_EQ(GrainOf(40000, 0.5f, 0.05f, 1.0f), full);
    const std::vector<int> half = GrainOf(30000, 0.5f, 0.05f, 0.5f);
    for (size_t i = 0; i < full.size(); ++i) {
        const int expected = full[i] >= 0 ? full[i] / 2 : -((-full[i] + 1) / 2);  // floor(g / 2)
        ASSERT_EQ(half[i], expected) << i;
    }
    // Masking curve 0: the picture stays.
    for (int v : GrainOf(30000, 0.5f, 0.05f, 0.0f)) ASSERT_EQ(v, 0);
}

// Grain is noise about the picture, not a change of brightness: the mean of the added grain stays
// within the statistical spread of the unblurred field's mean (standard deviation a / sqrt(3) over
// the pixels: 2.3 units for a 240 x 40 picture at amount 0.2, a = 394), with one blur pass (smoothing 0)
// and with three (smoothing 1: radius 240 x 0.05 x 0.48 - 1 = 4.76).
TEST_F(GrainReference, BlurredGrainKeepsItsMean) {
    for (float smoothing : {0.0f, 0.5f, 1.0f}) {
        const std::vector<int> d = GrainOf(30000, 0.2f, smoothing, 1.0f, 240, 40);
        double mean = 0;
        for (int v : d) mean += v;
        mean /= double(d.size());
        EXPECT_NEAR(mean, 0.0, 10.0) << "smoothing " << smoothing;
    }
}

// Analog grain stamps each of its seven layers splat after splat; the layers are cut into bands
// of rows for the threads, each band walking all of its layer's splats and keeping its own rows.
// A splat that reaches over a band's edge or wraps round the picture's top and bottom must land
// in every band it touches, exactly once (size 1 at preview factor 1: splats up to 2 x 11 + 1
// rows high on a 37-row picture, against bands of 4 to 12 rows at 8 and 3 threads).
TEST_F(GrainReference, AnalogGrainIsTheSameAtEveryThreadCount) {
    const int w = 53, h = 37;
    const Image src = quietra_test::Noise(w, h, 11);
    if (!MP_GetTextureData(908)) MP_FillSystemTexture(908);  // the grain shape of texture 0.5
    auto p = quietra_test::ChainRecord(6);  // rows: 0 texture .. 3 random steps, 4 spline, 5 colour, 6 layer
    p->p[0][0] = 0.5f;
    p->p[1][0] = 1.0f;
    p->p[2][0] = 1.0f;
    p->p[3][0] = 0.3f;
    p->p[5][2] = 1.0f;
    p->p[5][3] = 0.6f;
    p->p[5][4] = 0.3f;
    quietra_test::FlatSpline(*p, 4, 1.0f);
    const Image out = quietra_test::ExpectSameBytesAtThreadCounts([&] {
        Image dst(src.size());
        EXPECT_EQ(quietra_test::Run("MP_calcPixelAnalogGrain", w, h, src, dst, *p), MP_SUCCESS);
        return dst;
    });
    EXPECT_NE(out, src);
}

}  // namespace
