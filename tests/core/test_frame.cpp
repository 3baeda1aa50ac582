/*
 * Tests the frame driver's parallel passes and its per-pixel operator run. The table, stripe,
 * block and kernel-row passes are checked with one atomic counter per row, so every row must be
 * visited exactly once under several worker counts. The block plan and kernel-row ranges are
 * checked against worked splits, and the block passes' progress reports against the stored
 * channel, with and without the abort flag. The settings tests cover the radius and step rule,
 * layer and geometry rows, and the choice of the blending worker. The pixel tests check clamping,
 * opacity, geometry masks, bit-identical results for one and eight threads, in-place runs, and a
 * failed output-block allocation. ThreadCountScope sets the worker count for the enclosing scope.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <random>
#include <vector>

#include "common/KernelRun.h"
#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/core/Progress.h"

namespace {

using Ranges = std::vector<std::pair<int32_t, int32_t>>;

using ThreadCount = quietra_test::ThreadCountScope;

// Keeps every report in order as (handle, fraction) pairs and always returns 0.
struct RecordingSink : IProgressSink {
    std::vector<std::pair<int32_t, float>> reports;
    int32_t SetCalculationProgress(int32_t id, float f) override {
        reports.emplace_back(id, f);
        return 0;
    }
};

// No luminance weights: the frame's passes never read them.
MP_Params FreshParams() { return quietra_test::KernelRecord(quietra_test::kNoWeights, 11.375f, 0.0f); }

// One counter per row so concurrent tasks can count without a lock; tasks counts the range calls a
// pass made.
struct Visits {
    std::vector<std::atomic<int>> count;
    std::atomic<int> tasks{0};
    // Each counter starts at zero.
    explicit Visits(size_t n) : count(n) {}
};

// Covers zero rows, fewer rows than workers, row counts that do not divide evenly, and a full
// 65536-entry table.
const struct Case {
    int rows, workers;
} kCases[] = {{0, 1}, {1, 8}, {7, 8}, {1000, 3}, {450, 1}, {5000, 8}, {65536, 7}};

// All three passes must hand every row to exactly one call, and no call may get an empty range.
TEST(FramePasses, TableStripeAndBlockPassesVisitEveryEntryOnce) {
    for (Case c : kCases) {
        ThreadCount tc(c.workers);
        for (int pass = 0; pass < 3; ++pass) {
            Visits v(size_t(c.rows));
            auto fn = [&](int32_t first, int32_t end) {
                v.tasks++;
                EXPECT_LT(first, end);
                for (int32_t i = first; i < end; ++i) v.count[size_t(i)]++;
            };
            if (pass == 0) MP_ForTable(fn, c.rows);
            if (pass == 1) MP_ForStripes(c.rows, fn);
            if (pass == 2) MP_ForBlocks(c.rows, 0, fn);
            for (int i = 0; i < c.rows; ++i)
                ASSERT_EQ(v.count[size_t(i)].load(), 1) << "pass " << pass << " " << c.rows << "/" << c.workers;
            // The task count is capped at max(1, rows / (64 W)) × W; for 5000 rows on 8 workers
            // that is 5000 / 512 = 9, so at most 72 calls.
            EXPECT_LE(v.tasks.load(), std::max(1, c.rows / (c.workers * 64)) * c.workers);
        }
    }
}

// Without a count the table pass covers 65536 entries, split into exactly one task per worker.
TEST(FramePasses, FullTableOnDefaultRange) {
    ThreadCount tc(3);
    Visits v(65536);
    MP_ForTable([&](int32_t a, int32_t b) {
        v.tasks++;
        for (int32_t i = a; i < b; ++i) v.count[size_t(i)]++;
    });
    EXPECT_EQ(v.tasks.load(), 3);
    for (int i = 0; i < 65536; ++i) ASSERT_EQ(v.count[size_t(i)].load(), 1);
}

TEST(FramePasses, BlockPlanFollowsTheRule) {
    // 450 rows on one worker: 7 blocks ending at floor((j + 1) x 450 / 7); the last row is in.
    auto plan = MP_FrameBlockPlan(450, 1, 1);
    ASSERT_EQ(plan.size(), 7u);
    const int32_t ends[] = {64, 128, 192, 257, 321, 385, 450};
    int32_t start = 0;
    for (size_t j = 0; j < 7; ++j) {
        EXPECT_EQ(plan[j].stripes, (Ranges{{start, ends[j]}}));
        EXPECT_EQ(plan[j].end, ends[j]);
        start = ends[j];
    }
    // One row and eight workers: only the eighth stripe runs, over row 0.
    plan = MP_FrameBlockPlan(1, 8, 1);
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].stripes, (Ranges{{0, 1}}));
    // Below W x 64 rows: one block of at most W stripes.
    plan = MP_FrameBlockPlan(100, 4, 1);
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].stripes, (Ranges{{0, 25}, {25, 50}, {50, 75}, {75, 100}}));
    // 1280 rows on 2 workers: 10 blocks of two stripes of 64 rows.
    plan = MP_FrameBlockPlan(1280, 2, 1);
    ASSERT_EQ(plan.size(), 10u);
    EXPECT_EQ(plan[3].stripes, (Ranges{{384, 448}, {448, 512}}));
}

// Ranges over the offsets -r..r whose neighbours share one boundary row; radius 0 gives none. With
// r = 1, only two ranges come back even for eight workers.
TEST(FramePasses, KernelRowNeighboursShareTheirBoundaryRow) {
    EXPECT_EQ(MP_FrameKernelRowRanges(2, 2), (Ranges{{-2, 0}, {0, 2}}));
    EXPECT_EQ(MP_FrameKernelRowRanges(1, 8), (Ranges{{-1, 0}, {0, 1}}));
    EXPECT_EQ(MP_FrameKernelRowRanges(10, 3), (Ranges{{-10, -3}, {-3, 4}, {4, 10}}));
    EXPECT_EQ(MP_FrameKernelRowRanges(5, 1), (Ranges{{-5, 5}}));
    EXPECT_TRUE(MP_FrameKernelRowRanges(0, 1).empty());
    EXPECT_TRUE(MP_FrameKernelRowRanges(0, 8).empty());
    // Every row -r..r is covered, and consecutive ranges meet at one row.
    for (int r : {1, 2, 7, 50, 500})
        for (int w : {1, 2, 3, 8, 32}) {
            Ranges rs = MP_FrameKernelRowRanges(r, w);
            ASSERT_FALSE(rs.empty());
            EXPECT_EQ(rs.front().first, -r);
            EXPECT_EQ(rs.back().second, r);
            for (size_t i = 1; i < rs.size(); ++i) EXPECT_EQ(rs[i].first, rs[i - 1].second);
        }
}

TEST(FramePasses, KernelRowPassRunsTheRangesAndRadiusZeroStartsNoTask) {
    ThreadCount tc(3);
    std::vector<std::atomic<int>> seen(21);
    std::atomic<int> tasks{0};
    // The callback bounds here are inclusive. Only the first task starts at its range's first row,
    // and each later task starts one past the shared row, for example -2..4 after -10..-3.
    MP_ForKernelRows(10, [&](int32_t first, int32_t last) {
        tasks++;
        for (int32_t ky = first; ky <= last; ++ky) seen[size_t(ky + 10)]++;
    });
    EXPECT_EQ(tasks.load(), 3);
    // The ranges meet at rows -3 and 4; each is computed once, by the earlier task.
    for (int ky = -10; ky <= 10; ++ky) EXPECT_EQ(seen[size_t(ky + 10)].load(), 1);
    tasks = 0;
    // Radius 0 has no ranges, so the callback never runs.
    MP_ForKernelRows(0, [&](int32_t, int32_t) { tasks++; });
    EXPECT_EQ(tasks.load(), 0);
}

// With one worker, 1280 rows make 20 blocks of 64. A report after block k carries (k + 1) / 20,
// mapped to 0.1 + 0.5 × fraction.
TEST(FramePasses, BlockPassReportsProgressAtItsCadence) {
    ThreadCount tc(1);
    RecordingSink sink;
    MP_SetProgressSink(&sink);
    MP_SetProgressChannel(5, 0.1f, 0.5f);
    // 20 blocks of 64 rows, progress step 8: reports after blocks 0, 8 and 16.
    MP_ForBlocks(1280, 8, [](int32_t, int32_t) {});
    ASSERT_EQ(sink.reports.size(), 3u);
    const float expected[] = {0.1f + 0.5f * 0.05f, 0.1f + 0.5f * 0.45f, 0.1f + 0.5f * 0.85f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sink.reports[i].first, 5);
        EXPECT_NEAR(sink.reports[i].second, expected[i], 1e-6f);
    }
    // Every block, also while the abort flag keeps every stripe from starting.
    sink.reports.clear();
    std::atomic<int> tasks{0};
    // The abort flag stops every stripe but not the progress reports. It is reset before the
    // assertions so a failure cannot leave it set for later tests.
    MP_UI_SetAbort(1);
    MP_ForBlocks(1280, 1, [&](int32_t, int32_t) { tasks++; });
    MP_UI_SetAbort(0);
    EXPECT_EQ(tasks.load(), 0);
    ASSERT_EQ(sink.reports.size(), 20u);
    // The final report is 0.1 + 0.5 × 1.
    EXPECT_NEAR(sink.reports.back().second, 0.6f, 1e-6f);
    // Other tests expect the default sink and channel, so both are restored.
    MP_SetProgressSink(nullptr);
    MP_SetProgressChannel(-1, 0.0f, 1.0f);
}

// The balanced pass: every row once, no band across a block's end (the wait after each block
// stays), bands of at most ceil(block rows / (8 W)) rows (a pass that fell back to one stripe per
// worker fails that), and the block pass's progress reports, also when the abort flag is set.
TEST(FramePasses, BalancedBlockPassHandsOutSmallBandsInsideEachBlock) {
    // Each case checks the balanced pass against the block plan for the same rows and workers,
    // with the plan's block ends as band limits.
    for (Case c : kCases) {
        ThreadCount tc(c.workers);
        Visits v(size_t(c.rows));
        std::mutex m;
        Ranges seen;
        auto fn = [&](int32_t first, int32_t end) {
            EXPECT_LT(first, end);
            for (int32_t i = first; i < end; ++i) v.count[size_t(i)]++;
            std::lock_guard<std::mutex> lock(m);
            seen.emplace_back(first, end);
        };
        using F = decltype(fn);
        // The lambda is wrapped in a type-erased task with a matching trampoline. Progress step 0
        // keeps this half of the test free of reports.
        MP_FrameBalancedBlockPass(&mp_frame_detail::RangeTrampoline<F>, mp_frame_detail::RangeTask(fn), c.rows, 0);
        for (int i = 0; i < c.rows; ++i)
            ASSERT_EQ(v.count[size_t(i)].load(), 1) << c.rows << "/" << c.workers << " row " << i;
        int32_t blockStart = 0;
        for (const MP_FrameBlock& b : MP_FrameBlockPlan(c.rows, c.workers, 1)) {
            // Band cap ceil(block rows / 8W); for 450 rows on one worker, block 0 has 64 rows, so
            // the cap is 8.
            const int64_t band = (int64_t(b.end - blockStart) + 8 * c.workers - 1) / (8 * c.workers);
            for (auto [first, end] : seen) {
                // A band belongs to the block holding its first row, and it may not run past that
                // block's end.
                if (first < blockStart || first >= b.end) continue;
                EXPECT_LE(end, b.end) << c.rows << "/" << c.workers << " band " << first;
                EXPECT_LE(end - first, band) << c.rows << "/" << c.workers << " band " << first;
            }
            blockStart = b.end;
        }
    }

    // With two workers, the balanced pass must send exactly the same progress reports as
    // MP_ForBlocks over the same rows and step, with and without the abort flag.
    ThreadCount tc(2);
    RecordingSink plain, balanced;
    MP_SetProgressChannel(5, 0.1f, 0.5f);
    auto nothing = [](int32_t, int32_t) {};
    for (int abort : {0, 1}) {
        plain.reports.clear();
        balanced.reports.clear();
        MP_UI_SetAbort(abort);
        // 1300 rows on two workers: 10 blocks, reports after blocks 0, 3, 6 and 9.
        MP_SetProgressSink(&plain);
        MP_ForBlocks(1300, 3, nothing);
        std::atomic<int> calls{0};
        auto count = [&](int32_t, int32_t) { calls++; };
        using C = decltype(count);
        MP_SetProgressSink(&balanced);
        MP_FrameBalancedBlockPass(&mp_frame_detail::RangeTrampoline<C>, mp_frame_detail::RangeTask(count), 1300, 3);
        // Cleared before the checks so the abort state never outlives the loop body.
        MP_UI_SetAbort(0);
        // 10 blocks of 130 rows, each in 15 bands of at most ceil(130 / 16) = 9 rows; none while aborted.
        EXPECT_EQ(calls.load(), abort ? 0 : 150);
        ASSERT_EQ(balanced.reports.size(), 4u);
        // Compares handles and fractions exactly, pair by pair.
        EXPECT_EQ(balanced.reports, plain.reports);
    }
    MP_SetProgressSink(nullptr);
    MP_SetProgressChannel(-1, 0.0f, 1.0f);
}

// Each row's reach and step follow the rule below.
TEST(FrameSettings, RadiusAndStepRule) {
    struct Row {
        float slider, scale, ps, unit, mult;
        int32_t loopstep, maxRadius, radius, step;
    };
    // Reach is slider × scale × preview scale × unit multiplier, truncated and held to maxRadius.
    // Step is loopstep + reach / trunc(multiplier), with the divisor at least 1 and the step at
    // least 1. Row one gives 1 + 125 / 11 = 12.
    const Row rows[] = {
        {0.5f, 500, 1, 0.5f, 11.375f, 1, 500, 120, 12},   // r 125, step 125/11 + 1 = 12, 125 - 5
        {0.5f, 500, 1, 0.5f, 10.2375f, 1, 500, 117, 13},  // step 125/10 + 1 = 13, 125 - 8
        {0.01f, 50, 1, 0.5f, 11.375f, 1, 50, 1, 1},       // r 0 -> at least 1
        {1.0f, 50, 0.5f, 0.5f, 11.375f, 2, 50, 12, 3},    // r 12, step 1 + 2
        {3.0f, 500, 1, 1.0f, 11.375f, 1, 500, 460, 46},   // r 1500 held to the table's 500
        {0.5f, 500, 1, 0.5f, 0.5f, 1, 500, 1, 126},       // divisor below 1 taken as 1
        {0.02f, 500, 1, 0.5f, 11.375f, 0, 500, 5, 1},     // step 0 taken as 1
        {-1.0f, 500, 1, 0.5f, 11.375f, 1, 500, 1, 1},     // negative reach -> 0 -> 1
    };
    for (const Row& r : rows) {
        MP_Params p = FreshParams();
        p.previewscalingfactor = r.ps;
        p.unit_kernel_multiplier = r.unit;
        p.cpu_loopstep_mulitplier = r.mult;
        p.loopstep = r.loopstep;
        MP_KernelReach k = MP_CalcKernelReach(r.slider, r.scale, &p, r.maxRadius);
        EXPECT_EQ(k.radius, r.radius) << r.slider << " " << r.mult;
        EXPECT_EQ(k.step, r.step) << r.slider << " " << r.mult;
    }
}

// Column 0 of a layer row gives the truncated mode and column 1 the opacity in percent, so 100
// gives 1 and 99.9 gives less than 1. A row index of -1 gives mode 0 and opacity 1.
TEST(FrameSettings, LayerRowAndWorkerChoice) {
    MP_Params p = FreshParams();
    p.p[3][0] = 0.9f;
    p.p[3][1] = 100.0f;
    MP_LayerSettings s = MP_ReadLayerRow(&p, 3);
    EXPECT_EQ(s.mode, 0);
    EXPECT_EQ(s.opacity, 1.0f);
    p.p[3][0] = 54.7f;
    p.p[3][1] = 99.9f;
    s = MP_ReadLayerRow(&p, 3);
    EXPECT_EQ(s.mode, 54);
    EXPECT_LT(s.opacity, 1.0f);
    s = MP_ReadLayerRow(&p, -1);
    EXPECT_EQ(s.mode, 0);
    EXPECT_EQ(s.opacity, 1.0f);

    struct Choice {
        int32_t geometry, mode;
        float opacity;
        bool blend;
    };
    // The cases fit the rule: blend when geometry is non-zero, the mode is positive, or the
    // opacity is below 1. Mode -3 and opacity 1.5 alone do not blend.
    for (Choice c : {Choice{0, 0, 1.0f, false}, {0, 0, 1.5f, false}, {0, -3, 1.0f, false},
                     {0, 0, 0.999f, true}, {0, 1, 1.0f, true}, {1, 0, 1.0f, true}, {3, -1, 2.0f, true}})
        EXPECT_EQ(MP_UseBlendWorker(c.geometry, c.mode, c.opacity), c.blend)
            << c.geometry << " " << c.mode << " " << c.opacity;
}

TEST(FrameSettings, GeometryRowDecidesAfterPreparation) {
    MP_Params p = FreshParams();
    p.p[0][1] = 100.0f;
    // The caller's value is replaced after preparation, here with 0, because every set in row 1 is
    // empty.
    p.geometry_needed = 7;  // set by the caller, but every set of row 1 is empty
    MP_OperatorRows rows;
    rows.layerRow = 0;
    rows.geometryRow = 1;
    std::vector<uint16_t> img(4 * 4 * 3, 1000);
    {
        MP_DriverFrame f(4, 4, img.data(), img.data(), 6, &p, rows);
        ASSERT_EQ(f.Begin(), MP_SUCCESS);
        EXPECT_EQ(f.Params()->geometry_needed, 0);
        EXPECT_FALSE(f.Blending());
    }
    p.p[1][0] = 2.0f;  // one subtractive set
    p.p[1][1] = p.p[1][2] = 0.5f;
    p.p[1][5] = 1.0f;
    p.p[1][6] = p.p[1][7] = 0.5f;
    // A byte copy of the caller's record, used to show that neither Begin nor PrepareGeometry
    // writes to it.
    MP_Params before = p;
    MP_DriverFrame f(4, 4, img.data(), img.data(), 6, &p, rows);
    ASSERT_EQ(f.Begin(), MP_SUCCESS);
    EXPECT_EQ(f.Params()->geometry_needed, 1);
    EXPECT_TRUE(f.Blending());
    // Preparing again starts from the caller's record, which is never written.
    ASSERT_EQ(f.PrepareGeometry(), MP_SUCCESS);
    EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0);
    // The driver's own copy holds the prepared value 0.5 × 4, while the caller's record keeps 0.5.
    EXPECT_EQ(f.Params()->p[1][6], 0.5f * 4.0f);
    EXPECT_EQ(f.Params()->geometry_subam, 1);
}

// Deterministic for a given seed, with three 16-bit channels per pixel.
std::vector<uint16_t> RandomImage(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<uint16_t> img(size_t(w) * size_t(h) * 3);
    for (auto& v : img) v = uint16_t(rng() & 0xFFFF);
    return img;
}

// The destination is prefilled with 7 so that any channel the pass skips shows up; out-of-range
// channels are clamped to 65535 and 0.
TEST(FramePixelPass, PlainWorkerWritesTheClampedColour) {
    MP_Params p = FreshParams();
    p.p[0][1] = 100.0f;
    MP_OperatorRows rows;
    rows.layerRow = 0;
    rows.geometryRow = 1;
    std::vector<uint16_t> src = RandomImage(9, 5, 1), dst(src.size(), 7);
    ASSERT_EQ(MP_RunPixelOperator(9, 5, src.data(), dst.data(), 6, &p, rows,
                                  [](int32_t, int32_t, MP_Color) { return MP_Color{1.5f, 0.5f, -0.2f}; }),
              MP_SUCCESS);
    for (size_t i = 0; i < dst.size(); i += 3) {
        EXPECT_EQ(dst[i], 65535);
        EXPECT_EQ(dst[i + 1], 32767);  // trunc(0.5 x 65535)
        EXPECT_EQ(dst[i + 2], 0);
    }
}

// With mode 0 and opacity 100, the row function fills each row with y + 1 in place of the effect.
// Index y × 18 + 5 is the last channel of that row's sixth pixel.
TEST(FramePixelPass, PlainRowFunctionRunsOnlyOnThePlainPath) {
    MP_Params p = FreshParams();
    p.p[0][1] = 100.0f;
    MP_OperatorRows rows;
    rows.layerRow = 0;
    std::vector<uint16_t> src(6 * 4 * 3, 20000), dst(src.size(), 0);
    auto effect = [](int32_t, int32_t, MP_Color) { return MP_Color{0.4f, 0.4f, 0.4f}; };
    auto row = [](int32_t y, const uint16_t*, uint16_t* d) {
        for (int x = 0; x < 6 * 3; ++x) d[x] = uint16_t(y + 1);
    };
    ASSERT_EQ(MP_RunPixelOperator(6, 4, src.data(), dst.data(), 6, &p, rows, effect, row), MP_SUCCESS);
    for (int y = 0; y < 4; ++y) EXPECT_EQ(dst[size_t(y) * 18 + 5], y + 1);
    // Layer mode 1 (lighten) takes the blending worker: max(20000/65535, 0.4) = 0.4.
    p.p[0][0] = 1.0f;
    ASSERT_EQ(MP_RunPixelOperator(6, 4, src.data(), dst.data(), 6, &p, rows, effect, row), MP_SUCCESS);
    for (uint16_t v : dst) EXPECT_EQ(v, 26214);  // trunc(0.4f x 65535)
}

// The 256 × 256 image gives every channel each value from 0 to 65535 once. At opacity 0 each
// output is the source or one below it, and the lowered share lies between a quarter and three
// quarters.
TEST(FramePixelPass, OpacityZeroPassesTheSourceThroughTheConversion) {
    MP_Params p = FreshParams();
    p.p[0][1] = 0.0f;
    MP_OperatorRows rows;
    rows.layerRow = 0;
    std::vector<uint16_t> src(65536 * 3);
    for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t(i / 3);
    std::vector<uint16_t> dst(src.size());
    ASSERT_EQ(MP_RunPixelOperator(256, 256, src.data(), dst.data(), 6, &p, rows,
                                  [](int32_t, int32_t, MP_Color) { return MP_Color{1.0f, 0.0f, 0.5f}; }),
              MP_SUCCESS);
    int lower = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        ASSERT_LE(dst[i], src[i]);
        ASSERT_GE(int(dst[i]), int(src[i]) - 1);
        lower += dst[i] != src[i];
    }
    EXPECT_EQ(dst[0], 0);
    EXPECT_EQ(dst[3], 0);  // 1 becomes 0
    EXPECT_EQ(dst.back(), 65535);
    EXPECT_GT(lower, 3 * 65536 / 4);  // about half of all values, three channels each
    EXPECT_LT(lower, 3 * 65536 * 3 / 4);
}

// The effect may only be called inside the 5-pixel box around (10, 15). Outside it, each output is
// the source or one below it.
TEST(FramePixelPass, ZeroGeometryOpacityKeepsTheSourceAndSkipsTheEffect) {
    const int w = 40, h = 30;
    MP_Params p = FreshParams();
    p.p[0][1] = 100.0f;
    // One additive set: centre (10, 15), radius 5 x 5 pixels.
    float* set = p.p[1];
    set[0] = 1.0f;
    set[1] = (5.0f / w - MP_EPSILON) / 0.999f;
    set[2] = (5.0f / h - MP_EPSILON) / 0.999f;
    set[3] = 1.0f;
    set[4] = 0.5f;
    set[5] = 1.0f;
    set[6] = 10.0f / w;
    set[7] = 15.0f / h;
    MP_OperatorRows rows;
    rows.layerRow = 0;
    rows.geometryRow = 1;
    std::vector<uint16_t> src = RandomImage(w, h, 2), dst(src.size());
    std::atomic<int> outside{0};
    ASSERT_EQ(MP_RunPixelOperator(w, h, src.data(), dst.data(), 6, &p, rows,
                                  [&](int32_t x, int32_t y, MP_Color) {
                                      if (std::abs(x - 10) >= 5 || std::abs(y - 15) >= 5) outside++;
                                      return MP_Color{1.0f, 1.0f, 1.0f};
                                  }),
              MP_SUCCESS);
    EXPECT_EQ(outside.load(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            size_t i = (size_t(y) * w + x) * 3;
            if (std::abs(x - 10) >= 5 || std::abs(y - 15) >= 5) {
                ASSERT_LE(dst[i], src[i]);
                ASSERT_GE(int(dst[i]), int(src[i]) - 1);
            }
        }
    EXPECT_EQ(dst[(15 * w + 10) * 3], 65535);  // full opacity at the centre (hardness 1)
}

// A neighbourhood operator (horizontal 3-tap mean) that reads the source around the pixel.
int32_t RunBoxOperator(const uint16_t* src, uint16_t* dst, int w, int h, const MP_Params& p) {
    MP_OperatorRows rows;
    rows.layerRow = 0;
    rows.geometryRow = 1;
    rows.outputBlock = true;
    return MP_RunPixelOperator(w, h, src, dst, 6, &p, rows, [=](int32_t x, int32_t y, MP_Color) {
        const uint16_t* row = src + size_t(y) * w * 3;
        int xl = x > 0 ? x - 1 : x, xr = x + 1 < w ? x + 1 : x;
        MP_Color c;
        c.r = float(row[xl * 3] + row[x * 3] + row[xr * 3]) * (MP_INV65535 / 3.0f);
        c.g = float(row[xl * 3 + 1] + row[x * 3 + 1] + row[xr * 3 + 1]) * (MP_INV65535 / 3.0f);
        c.b = float(row[xl * 3 + 2] + row[x * 3 + 2] + row[xr * 3 + 2]) * (MP_INV65535 / 3.0f);
        return c;
    });
}

// Mode 54 at opacity 70 with one additive and one subtractive set, so the run takes the blending
// worker with a geometry mask.
MP_Params BlendingParams() {
    MP_Params p = FreshParams();
    p.p[0][0] = 54.0f;  // HSV geometric
    p.p[0][1] = 70.0f;
    const float sets[2][8] = {{1, 0.3f, 0.4f, 0.2f, 0.7f, 0.9f, 0.4f, 0.5f}, {2, 0.1f, 0.1f, 0.5f, 0.3f, 0.8f, 0.45f, 0.5f}};
    std::memcpy(&p.p[1][0], sets, sizeof sets);
    return p;
}

// Odd sizes make the work split unevenly. The results must match bit for bit, and differ from the
// source to show that the operator ran.
TEST(FramePixelPass, OneThreadAndEightThreadsAreBitIdentical) {
    const int w = 257, h = 301;
    std::vector<uint16_t> src = RandomImage(w, h, 3);
    MP_Params p = BlendingParams();
    std::vector<uint16_t> one(src.size()), eight(src.size());
    {
        ThreadCount tc(1);
        ASSERT_EQ(RunBoxOperator(src.data(), one.data(), w, h, p), MP_SUCCESS);
    }
    {
        ThreadCount tc(8);
        ASSERT_EQ(RunBoxOperator(src.data(), eight.data(), w, h, p), MP_SUCCESS);
    }
    EXPECT_EQ(one, eight);
    EXPECT_NE(one, src);
}

TEST(FramePixelPass, InPlaceEqualsSeparateBuffersWithAnOutputBlock) {
    const int w = 64, h = 50;
    std::vector<uint16_t> src = RandomImage(w, h, 4);
    MP_Params p = BlendingParams();
    std::vector<uint16_t> separate(src.size());
    ASSERT_EQ(RunBoxOperator(src.data(), separate.data(), w, h, p), MP_SUCCESS);
    // Starts from the same source, so an in-place run that read rows it had already written would
    // differ.
    std::vector<uint16_t> inplace = src;
    ASSERT_EQ(RunBoxOperator(inplace.data(), inplace.data(), w, h, p), MP_SUCCESS);
    EXPECT_EQ(inplace, separate);
}

TEST(FramePixelPass, UnallocatableOutputBlockLeavesTheDestinationUntouched) {
    MP_Params p = FreshParams();
    MP_OperatorRows rows;
    rows.outputBlock = true;
    std::vector<uint16_t> dst(12, 4321);
    int calls = 0;
    // A 2^31 - 1 square output block cannot be allocated. The run must return MP_OUTOFMEMORY
    // before any effect call and leave the 12 values untouched.
    EXPECT_EQ(MP_RunPixelOperator(INT32_MAX, INT32_MAX, dst.data(), dst.data(), 6, &p, rows,
                                  [&](int32_t, int32_t, MP_Color c) {
                                      ++calls;
                                      return c;
                                  }),
              MP_OUTOFMEMORY);
    EXPECT_EQ(calls, 0);
    for (uint16_t v : dst) EXPECT_EQ(v, 4321);
}

}  // namespace
