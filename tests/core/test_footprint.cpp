#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/KernelCatalogue.h"
#include "engine/core/KernelFootprint.h"

namespace {

MP_Params WithExponent(float e) {
    MP_Params p{};
    p.kernel_exponent = e;
    for (auto& v : p.lx) v = 77;  // stale values from an earlier run
    p.lx_max = 77;
    return p;
}

// lx must hold widths[|i|] at row offset i for |i| <= r and 0 elsewhere.
void ExpectFootprint(const MP_Params& p, const std::vector<int>& widths) {
    const int r = static_cast<int>(widths.size()) - 1;
    int largest = 0;
    for (int i = -MP_MAX_KERNEL_HEIGHT; i <= MP_MAX_KERNEL_HEIGHT; ++i) {
        const int expected = std::abs(i) <= r ? widths[std::abs(i)] : 0;
        EXPECT_EQ(p.lx[500 + i], expected) << "row offset " << i;
        largest = std::max(largest, expected);
    }
    EXPECT_EQ(p.lx_max, largest);
}

}  // namespace

TEST(KernelFootprint, HalfWidthsPerRowOffset) {
    struct Case {
        int r;
        float e;
        std::vector<int> widths;  // offsets 0..r
    } cases[] = {
        {0, 4.0f, {1}},
        {3, 4.0f, {3, 1, 1, 1}},
        {10, 4.0f, {11, 5, 3, 3, 1, 1, 1, 1, 1, 1, 1}},
        {10, 2.0f, {11, 9, 9, 7, 7, 5, 3, 3, 1, 1, 1}},
        // The 9 at offset 6 comes from the single-precision roundings (double would give 7).
        {10, 1.0f, {11, 9, 9, 9, 9, 9, 9, 7, 5, 5, 1}},
        // Double precision throughout would give 7, 5, 5, 3, 3, 1, 1.
        {6, 2.0f, {7, 5, 3, 3, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r = " << c.r << ", e = " << c.e);
        MP_Params p = WithExponent(c.e);
        MP_calcKernelWidths(c.r, &p);
        ExpectFootprint(p, c.widths);
    }
}

TEST(KernelFootprint, LargestAndOversizedRadius) {
    MP_Params full = WithExponent(4.0f);
    MP_calcKernelWidths(500, &full);
    for (int i = 0; i < 1001; ++i) EXPECT_GT(full.lx[i], 0) << "entry " << i;
    for (int i = 0; i < 1001; ++i) EXPECT_EQ(full.lx[i] % 2, 1) << "entry " << i;
    EXPECT_EQ(full.lx[500], 501);  // r even: r + 1
    EXPECT_EQ(full.lx_max, 501);
    EXPECT_EQ(full.lx[0], 1);
    EXPECT_EQ(full.lx[1000], 1);

    // A radius above the table's reach is clamped to it: the same footprint as r = 500.
    for (int r : {501, 2000}) {
        MP_Params over = WithExponent(4.0f);
        MP_calcKernelWidths(r, &over);
        for (int i = 0; i < 1001; ++i) ASSERT_EQ(over.lx[i], full.lx[i]) << "r " << r << " entry " << i;
        EXPECT_EQ(over.lx_max, 501);
    }

    // A negative radius leaves an empty footprint.
    MP_Params none = WithExponent(4.0f);
    MP_calcKernelWidths(-1, &none);
    ExpectFootprint(none, {});
    EXPECT_EQ(none.lx_max, 0);
}

TEST(KernelFootprint, LoopStep) {
    struct Case {
        int loopstep, size;
        float multiplier;
        int stride;
    } cases[] = {
        {1, 100, 11.375f, 10},   // 1 + 100 / 11
        {2, 5, 11.375f, 2},      // 2 + 5 / 11
        {1, 100, 10.2375f, 11},  // 1 + 100 / 10
        {4, 21, 1.0f, 25},
        {3, 100, 0.0f, 103},     // a multiplier below 1 counts as 1 instead of dividing by zero
        {3, 100, 0.99f, 103},
    };
    for (const Case& c : cases) {
        MP_Params p{};
        p.cpu_loopstep_mulitplier = c.multiplier;
        EXPECT_EQ(MP_calcLoopstep(c.loopstep, c.size, &p), c.stride)
            << c.loopstep << ", " << c.size << ", " << c.multiplier;
    }
}

TEST(KernelFootprint, ExecuteStepFillsFootprintFromTheKernelSize) {
    // Kernel sharpen: size 25 x 0.5 -> r = 12; the row at offset 0 is 13 wide, offset 12 is the tip.
    MP_Params p = WithExponent(4.0f);
    p.unit_kernel_multiplier = 0.5f;
    p.previewscalingfactor = 1.0f;
    MP_calcKernelFootprintForRun("MP_calcPixelKernelSharpen", &p);
    EXPECT_EQ(p.lx[500], 13);
    EXPECT_EQ(p.lx[512], 1);
    EXPECT_EQ(p.lx[488], 1);
    EXPECT_EQ(p.lx[513], 0);
    EXPECT_EQ(p.lx[487], 0);
    EXPECT_EQ(p.lx_max, 13);

    // Size 0 still gives radius 1: three rows one pixel wide.
    MP_Params q = WithExponent(4.0f);
    q.unit_kernel_multiplier = 0.5f;
    MP_calcKernelFootprintForRun("MP_calcPixelAddFrame", &q);
    ExpectFootprint(q, {1, 1});

    // Enhance with slider 0.5: size 250 -> r = 125.
    MP_Params e = WithExponent(2.0f);
    e.unit_kernel_multiplier = 0.5f;
    e.previewscalingfactor = 1.0f;
    e.p[0][0] = 0.5f;
    MP_calcKernelFootprintForRun("MP_calcPixelEnhance", &e);
    EXPECT_EQ(e.lx[500], 125);
    EXPECT_EQ(e.lx[625], 1);
    EXPECT_EQ(e.lx[626], 0);
}

TEST(KernelFootprint, ExecuteStepLoopStepMultipliers) {
    struct Case {
        const char* name;
        int divisor;  // trunc of 0.65 x factor x 17.5
    } cases[] = {{"MP_calcPixelEnhance", 11},         // 11.375
                 {"MP_calcPixelTMmeandiff", 10},      // 0.9: 10.2375
                 {"MP_calcPixelTMsigmoid", 11}};
    for (const Case& c : cases) {
        MP_Params p{};
        MP_calcLoopstepMultipliersForRun(c.name, &p, 0.65f);
        EXPECT_EQ(p.cpu_loopstep_mulitplier, p.gpu_loopstep_mulitplier) << c.name;
        EXPECT_NEAR(p.cpu_loopstep_mulitplier, 0.65 * MP_GetKernelLoopstepFactor(c.name) * 17.5, 1e-5)
            << c.name;
        EXPECT_EQ(MP_calcLoopstep(1, 100, &p), 1 + 100 / c.divisor) << c.name;
    }
}
