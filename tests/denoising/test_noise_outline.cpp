// The rectangle display: each stripe writes only its own rows, so the outline squares that
// reach across a stripe boundary give the same picture at every thread count (and no two
// threads write one pixel, which the ThreadSanitizer build checks).
#include <gtest/gtest.h>

#include <vector>

#include "common/ThreadCompare.h"
#include "engine/core/EngineState.h"
#include "engine/denoising/NoiseEstimate.h"

namespace {

TEST(NoiseRectangleDisplay, OutlineIsTheSameAtEveryThreadCount) {
    // 2000 pixels wide: outline squares of half size d = 2000 / 2000 + 1 = 2, on stripes of at
    // most 6 rows (8 threads), so most squares cross a stripe boundary.
    const int w = 2000, h = 48;
    std::vector<uint16_t> flat(size_t(w) * h * 3, 50000);
    testing::internal::CaptureStdout();
    MP_UI_CalcNoiseGrid(w, h, flat.data());
    const std::vector<uint16_t> shown = quietra_test::ExpectSameBytesAtThreadCounts([&] {
        std::vector<uint16_t> img = flat;
        MP_UI_ShowDeNoiseRectangles(w, h, img.data());
        return img;
    });
    testing::internal::GetCapturedStdout();
    // The outline colour is present.
    int outlined = 0;
    for (size_t i = 0; i < shown.size(); i += 3) outlined += shown[i] == 53739;
    EXPECT_GT(outlined, 0);
}

}  // namespace
