/*
 * Tests three shared workers that fill engine tables. One builds a fixed-point luminance plane
 * from RGB samples. One fills the radius-one distance weights from the exp table. One fills the
 * spline curve table in stripes. Each test sets up an MP_Params record and passes a job through
 * TaskFuncParams (y0, y1, params, data), then checks the table or plane against hand-worked
 * values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/blocks/Spline.h"
#include "engine/blocks/Tables.h"
#include "engine/core/TaskPool.h"
#include "engine/denoising/DenoiseTables.h"

namespace {
// Zeroes every byte of the record, so the fields a test does not set read as zero.
MP_Params Zeroed() {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    return p;
}
}  // namespace

TEST(SharedWorkers, LuminancePlaneFixedPointWeights) {
    struct Case { float r, g, b; uint16_t white; };
    // Each white value is 65535 times the summed 14-bit weights, shifted right by 14. For example,
    // (65535 × (5460 + 5462 + 5460)) >> 14 = 65527.
    const Case cases[] = {
        {0.3333f, 0.3334f, 0.3333f, 65527},  // 5460, 5462, 5460
        {0.299f, 0.587f, 0.114f, 65527},     // 4898, 9617, 1867
        {0.2125f, 0.7154f, 0.0721f, 65531},  // 3481, 11721, 1181
    };
    for (const Case& c : cases) {
        const uint16_t src[9] = {65535, 65535, 65535, 0, 0, 0, 1000, 2000, 3000};
        uint16_t plane[3] = {1, 1, 1};
        MP_Params p = Zeroed();
        p.lumr = c.r;
        p.lumg = c.g;
        p.lumb = c.b;
        SDeNoiseWorkerJob job;
        job.width = 3;
        job.src = src;
        job.lumplane = plane;
        TaskFuncParams tp;
        tp.y0 = 0;
        tp.y1 = 1;
        tp.params = &p;
        tp.data = &job;
        MP_calcLuminancePlane(tp);
        EXPECT_EQ(plane[0], c.white) << c.r;
        EXPECT_EQ(plane[1], 0);
        // The weights are truncated to 14-bit fixed point, in the same way the worker scales them.
        const int cr = int(double(c.r) * 16384), cg = int(double(c.g) * 16384),
                  cb = int(double(c.b) * 16384);
        EXPECT_EQ(plane[2], (cr * 1000 + cg * 2000 + cb * 3000) >> 14);
        // An empty stripe writes nothing.
        plane[0] = 7;
        // When y1 equals y0 the stripe holds no rows, so the earlier write of 7 must survive.
        tp.y1 = 0;
        MP_calcLuminancePlane(tp);
        EXPECT_EQ(plane[0], 7);
    }
}

TEST(SharedWorkers, DistanceWeightsOfRadiusOne) {
    MP_BuildMathTables();
    const float* e = MP_GetExpTable();
    SDeNoiseWorkerJob job;
    job.radius = 1;
    // With this scale, a squared distance of 1 indexes 32767 (exp(-0.5)) and a squared distance of
    // 2 indexes 65535 (exp(-1)).
    job.distancescale = 65535.0f / 2.0f;
    TaskFuncParams tp;
    tp.y0 = -1;
    tp.y1 = 1;
    tp.data = &job;
    MP_calcDistanceWeightTable(tp);
    EXPECT_EQ(MP_DistanceWeight(0, 0), e[0]);
    EXPECT_FLOAT_EQ(MP_DistanceWeight(0, 0), 1.0f);
    for (auto [ky, kx] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
        EXPECT_EQ(MP_DistanceWeight(ky, kx), e[32767]);
        EXPECT_NEAR(MP_DistanceWeight(ky, kx), 0.6065f, 1e-4f);
    }
    for (auto [ky, kx] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
        EXPECT_EQ(MP_DistanceWeight(ky, kx), e[65535]);
        EXPECT_NEAR(MP_DistanceWeight(ky, kx), 0.3679f, 1e-4f);
    }
}

TEST(SharedWorkers, CurveTableFilledOnceByAnyTaskCount) {
    MP_Params p = Zeroed();
    const float xs[6] = {0.0f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f};
    const float ys[6] = {0.0f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f};
    for (int k = 0; k < 6; ++k) {
        p.p[1][2 * k] = xs[k];
        p.p[1][2 * k + 1] = ys[k];
    }
    std::vector<float> expected(65536);
    MP_cubicSplineTable(0, 65536, expected.data(), xs[0], xs[1], xs[2], xs[3], xs[4], xs[5], ys[0],
                        ys[1], ys[2], ys[3], ys[4], ys[5]);
    for (int tasks : {1, 3, 7, 32}) {
        // A -1 sentinel in every entry makes any entry that no stripe writes fail the comparison.
        for (int i = 0; i < 65536; ++i) MP_CurveTable[i] = -1.0f;
        TaskFuncParams tp;
        tp.params = &p;
        MP_MT_RunStripes(MP_calcSplineCurveTable, tp, 65536, tasks);
        for (int i = 0; i < 65536; ++i) ASSERT_EQ(MP_CurveTable[i], expected[i]) << tasks << " " << i;
    }
    EXPECT_NEAR(MP_CurveTable[0], 0.01f, 0.002f);  // the first knot sits at -0.01
    // Compares addresses: the curve table and the gradation table are the same storage.
    EXPECT_EQ(MP_CurveTable, MP_GetGradationTable());
}
