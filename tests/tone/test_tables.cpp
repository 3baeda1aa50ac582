// The curve-table workers shared with the denoise module and the power-table workers.
#include <vector>

#include "engine/core/DriverFrame.h"
#include "engine/blocks/Spline.h"
#include "engine/denoising/DenoiseTables.h"
#include "ToneTestUtil.h"

using namespace tone_test;

TEST(CurveTables, RowWorkersFillTheCurveTableFromTheirRow) {
    struct Row {
        int row;
        MP_TaskFunc worker;
    };
    const Row rows[] = {{1, &MP_calcSplineCurveTable},
                        {2, &MP_calcSplineCurveTableRow2},
                        {3, &MP_calcSplineCurveTableRow3},
                        {6, &MP_calcSplineCurveTableRow6}};
    for (const auto& r : rows) {
        MP_Params p = Params();
        // Knots sit at x = 0, 0.2, …, 1.0. The second y depends on the row (0.45, 0.5, 0.55, 0.7),
        // so each worker must read its own row.
        const float ys[6] = {0.1f, 0.4f + 0.05f * r.row, 0.8f, 0.6f, 0.9f, 0.3f};
        for (int i = 0; i < 6; ++i) {
            p.p[r.row][2 * i] = 0.2f * i;
            p.p[r.row][2 * i + 1] = ys[i];
        }
        std::vector<float> expect(MP_TABLE_SIZE);
        MP_cubicSplineTable(0, MP_TABLE_SIZE, expect.data(), 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, ys[0], ys[1], ys[2],
                            ys[3], ys[4], ys[5]);
        // MP_CurveTable is a shared global filled by the pass, so the engine lock is held while it
        // is written and read.
        std::unique_lock<std::recursive_mutex> lock(MP_EngineLock());
        TaskFuncParams t;
        t.params = &p;
        MP_FrameTablePass(r.worker, t);
        // An exact comparison, so the worker must build the table the same way as
        // MP_cubicSplineTable.
        for (int i = 0; i < MP_TABLE_SIZE; i += 101) ASSERT_EQ(MP_CurveTable[i], expect[i]) << r.row << " " << i;
    }
}

TEST(CurveTables, PowerAndLogPowerTables) {
    std::vector<float> t(MP_TABLE_SIZE);
    MP_PowerTableJob job;
    job.exponent = 2.5f;
    job.table = t.data();
    TaskFuncParams task;
    task.data = &job;
    MP_FrameTablePass(&MP_PowerTableTask, task);
    for (int i = 0; i < MP_TABLE_SIZE; i += 97) EXPECT_NEAR(t[i], std::pow(i / 65535.0, 2.5), 1e-6) << i;
    job.exponent = 1.875f;
    // Scaling by 1/(ln 2)^1.875 turns ln(1+x)^1.875 into log2(1+x)^1.875, which is the expected
    // formula below.
    job.scale = float(1.0 / std::pow(std::log(2.0), 1.875));
    MP_FrameTablePass(&MP_calcLogPowerTable, task);
    for (int i = 0; i < MP_TABLE_SIZE; i += 97)
        EXPECT_NEAR(t[i], std::pow(std::log2(1.0 + i * (65537.0 / 4294967296.0)), 1.875), 2e-6) << i;
    // log2(1) = 0, so the first entry has to be exactly zero.
    EXPECT_EQ(t[0], 0.0f);
}
