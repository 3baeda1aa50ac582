// The memory probe of the job drivers and the box downscale of signed 16-bit maps.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/merge/MergeBuffers.h"

TEST(CountFreeImageBuffers, FromAvailableMemory) {
    const uint64_t s = 100 * 50 * 6;
    struct Case {
        uint64_t available;
        int expected;
    } cases[] = {
        {0, 1},
        {s + 65536, 1},           // one buffer only: still 1
        {2 * s + 65536, 2},
        {2 * s + 65535, 1},
        {10 * s + 65536 + 17, 10},
        {1000 * s, 32},           // capped
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP_CountBuffersForMemory(c.available, 100, 50, 6), c.expected) << c.available;
    EXPECT_EQ(MP_CountBuffersForMemory(1ull << 40, 0, 50, 6), 1);
    EXPECT_EQ(MP_CountBuffersForMemory(1ull << 40, -3, 50, 6), 1);
    const int live = MP_UI_CountFreeImageBuffers(100, 100, 6);
    EXPECT_GE(live, 1);
    EXPECT_LE(live, 32);
    EXPECT_GT(MP_GetAvailableMemoryBytes(), 0u);
}

TEST(BoxDownscaleMono16, WindowsAroundTheCornerPosition) {
    // 4 x 4 source, value 10 x row + column, the last one negative; 2 x 2 target.
    std::vector<int16_t> src(16);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) src[y * 4 + x] = int16_t(10 * y + x);
    src[15] = -300;
    std::vector<int16_t> dst(4, 99);
    MP_UI_BoxDownscaleMono16(2, 2, 2, 4, 4, 0, 0, 4, 4, src.data(), dst.data());
    // step 2, half 1: target (0, 0) averages rows 0..1, columns 0..1 (4 samples);
    // target (1, 0) columns 1..3; target (1, 1) rows 1..3, columns 1..3 (9 samples).
    auto mean = [&](int r0, int r1, int c0, int c1) {
        double sum = 0;
        int n = 0;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) sum += src[r * 4 + c], ++n;
        return int16_t(std::trunc(float(sum) * float(1.0 / n)));
    };
    EXPECT_EQ(dst[0], mean(0, 1, 0, 1));
    EXPECT_EQ(dst[1], mean(0, 1, 1, 3));
    EXPECT_EQ(dst[2], mean(1, 3, 0, 1));
    EXPECT_EQ(dst[3], mean(1, 3, 1, 3));
    EXPECT_LT(dst[3], 0);  // signed samples

    // Target stride wider than the width: the gap is left alone.
    std::vector<int16_t> wide(6, 77);
    MP_UI_BoxDownscaleMono16(2, 2, 3, 4, 4, 0, 0, 4, 4, src.data(), wide.data());
    EXPECT_EQ(wide[2], 77);
    EXPECT_EQ(wide[3], dst[2]);

    // Nothing happens for null planes or empty / NaN targets.
    std::vector<int16_t> untouched(4, 5);
    MP_UI_BoxDownscaleMono16(0, 2, 2, 4, 4, 0, 0, 4, 4, src.data(), untouched.data());
    MP_UI_BoxDownscaleMono16(NAN, 2, 2, 4, 4, 0, 0, 4, 4, src.data(), untouched.data());
    MP_UI_BoxDownscaleMono16(2, 2, 2, 4, 4, 0, 0, 4, 4, nullptr, untouched.data());
    MP_UI_BoxDownscaleMono16(2, 2, 2, 4, 4, 0, NAN, 4, 4, src.data(), untouched.data());
    EXPECT_EQ(untouched, std::vector<int16_t>(4, 5));
}
