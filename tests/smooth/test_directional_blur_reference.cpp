// DirBlur and DirSharpen against the former sample-by-sample line mean
// (DirectionalBlurReference.cpp): lines on one row take the rows' running sums, so the bytes must
// stay those of the one-by-one walk for steps just above one column in either direction, steps between
// one and two columns, both directions, positions across the float binades at 512, 1024 and 4096,
// short and slanted lines (still walked), blending and panorama mode; 1, 3 and 8 threads alike.
// (A step is never below one column: the sample count is at most the quarter length.)
#include <gtest/gtest.h>

#include <vector>

#include "DirectionalBlurReference.h"
#include "OperatorRun.h"
#include "common/KernelRun.h"
#include "common/ThreadCompare.h"
#include "engine/core/EngineState.h"
#include "engine/smooth/LensBlur.h"

namespace {

using smooth_test::Image;
using smooth_test::RunOperator;

int32_t DirBlur(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t sb, int32_t db, MP_Params* p) {
    return MP_calcPixelDirBlur(w, h, s, d, sb, db, p);
}
int32_t DirSharpen(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t sb, int32_t db, MP_Params* p) {
    return MP_calcPixelDirSharpen(w, h, s, d, sb, db, p);
}

MP_Params LineRecord(float amount, const float line[4], float scale, float mode, float opacity) {
    MP_Params p = quietra_test::PlainRecord(quietra_test::kRec601);
    p.previewscalingfactor = scale;
    p.p[0][0] = amount;
    for (int k = 0; k < 4; ++k) p.p[1][k] = line[k];
    for (int k = 0; k < 6; ++k) {  // a rising curve, so that every pixel takes part of the blur
        p.p[2][2 * k] = 0.2f * float(k);
        p.p[2][2 * k + 1] = 0.3f + 0.14f * float(k);
    }
    p.p[3][0] = mode;
    p.p[3][1] = opacity;
    return p;
}

}  // namespace

TEST(DirectionalBlurReference, SameBytesAsTheSampleBySampleMean) {
    struct Case {
        int w, h;
        float line[4];
        float scale;  // preview scaling factor: limits the sample count to trunc(500 x scale)
        bool sharpen;
        float mode, opacity;
        int panorama;
    };
    const Case cases[] = {
        {1100, 5, {0.05f, 0.5f, 0.95f, 0.5f}, 1.0f, false, 0.0f, 100.0f, 0},     // 247 samples, step 1.002
        {1100, 5, {0.95f, 0.5f, 0.05f, 0.5f}, 1.0f, false, 0.0f, 100.0f, 0},     // the same leftwards
        {1100, 5, {0.1234f, 0.4f, 0.8765f, 0.4f}, 0.4f, false, 3.0f, 60.0f, 0},  // 200 samples, step 1.036
        {1100, 5, {0.95f, 0.5f, 0.05f, 0.5f}, 0.45f, true, 0.0f, 100.0f, 0},     // step -1.1
        {1100, 5, {0.05f, 0.5f, 0.95f, 0.5f}, 0.3f, false, 0.0f, 100.0f, 1},     // step 1.65, panorama
        {1100, 5, {0.0f, 0.5f, 0.9f, 0.5f}, 0.5f, true, 0.0f, 100.0f, 0},        // sharpen, 247 samples
        {4200, 5, {0.0f, 0.4f, 0.1195f, 0.4f}, 1.0f, false, 0.0f, 100.0f, 0},    // 125 samples, across 4096
        {4200, 5, {0.5f, 0.4f, 0.4f, 0.4f}, 0.8f, true, 0.0f, 100.0f, 0},        // 105 samples leftwards
        {300, 7, {0.4f, 0.5f, 0.6f, 0.5f}, 1.0f, false, 0.0f, 100.0f, 0},        // 15 samples: walked
        {300, 7, {0.1f, 0.2f, 0.9f, 0.7f}, 1.0f, false, 0.0f, 100.0f, 0},        // slanted: walked
    };
    for (const Case& c : cases) {
        const Image src = quietra_test::NoisyChecks(c.w, c.h, 31, {9000.0, 30000.0, 5000.0, 3, 2, 0.0, 9000});
        const MP_Params p = LineRecord(0.3f, c.line, c.scale, c.mode, c.opacity);
        MP_UI_SetPanoramaMode(c.panorama);
        const Image fast = quietra_test::ExpectSameBytesAtThreadCounts(
            [&] { return RunOperator(c.sharpen ? DirSharpen : DirBlur, src, c.w, c.h, p); });
        const Image plain = RunOperator(c.sharpen ? MP_calcPixelDirSharpenReference : MP_calcPixelDirBlurReference,
                                        src, c.w, c.h, p);
        MP_UI_SetPanoramaMode(0);
        EXPECT_EQ(quietra_test::FirstDifference(fast, plain), -1)
            << c.w << "x" << c.h << " line " << c.line[0] << " .. " << c.line[2] << " scale " << c.scale;
        EXPECT_NE(fast, src);
    }
}

// Worked by hand: columns valued 200 x, a 100-pixel horizontal line on a 200-pixel row: quarter
// length 25, so 25 samples of step 25 x fl(1/25) = 1 (in float) from x - 12.5: the columns
// x - 13 .. x + 11, mean 200 (x - 1). No glow and curve 1: the output is that mean (within 1).
TEST(DirectionalBlurReference, RowMeanOfTwentyFiveColumns) {
    const int w = 200, h = 6;
    Image src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = uint16_t(200 * x + 100 * c);
    const float line[4] = {0.0f, 0.5f, 0.5f, 0.5f};
    MP_Params p = LineRecord(0.0f, line, 1.0f, 0.0f, 100.0f);
    for (int k = 0; k < 6; ++k) p.p[2][2 * k + 1] = 1.0f;
    ASSERT_EQ(MP_ReadLineSampling(&p, w, h).samples, 25);
    const Image out = RunOperator(DirBlur, src, w, h, p);
    for (int x = 16; x < w - 16; ++x)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[(size_t(2) * w + x) * 3 + c], 200.0 * (x - 1) + 100.0 * c, 1.0) << "x " << x << " c " << c;
}
