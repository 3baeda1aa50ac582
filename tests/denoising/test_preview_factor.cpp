// The preview factor of a record (the processed picture's scale, 0..1) is made safe once, where
// the dispatcher reads the record: a factor above 1 runs as 1, never as a black picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/ParamSanitize.h"
#include "engine/blocks/Tables.h"

namespace {

// A denoise record with the given preview factor, the footprint filled for it as a runner does.
MP_Params DenoiseRecord(const char* kernel, float factor) {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.299f, p.lumg = 0.587f, p.lumb = 0.114f;
    p.previewscalingfactor = factor;
    p.unit_kernel_multiplier = 0.5f;
    p.cpu_loopstep_mulitplier = 11.375f;
    p.loopstep = 1;
    p.kernel_exponent = 4.0f;
    p.p[0][0] = 0.6f;  // strength
    p.p[1][0] = 0.4f;  // detail
    MP_calcKernelFootprintForRun(kernel, &p);
    return p;
}

}  // namespace

TEST(PreviewFactor, ClampedToZeroToOneAndNaNIsFullSize) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float raw, safe;
    } cases[] = {{1.5f, 1.0f}, {1e30f, 1.0f}, {inf, 1.0f}, {std::nanf(""), 1.0f},
                 {-0.5f, 0.0f}, {-inf, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        MP_Params p;
        std::memset(&p, 0, sizeof p);
        p.previewscalingfactor = c.raw;
        const bool sound = c.raw == c.safe;
        EXPECT_EQ(MP_CountUnsafeParams("MP_calcPixelDeNoiseLumHD", &p), sound ? 0 : 1) << c.raw;
        MP_SanitizeParams("MP_calcPixelDeNoiseLumHD", &p);
        EXPECT_EQ(p.previewscalingfactor, c.safe) << c.raw;
    }
}

// Both denoise operators give with a factor of 1.5 (and a footprint filled for it) the picture
// of factor 1 exactly, and the caller's record keeps its 1.5.
TEST(PreviewFactor, DenoiseAboveOneRunsAsFullSize) {
    MP_BuildMathTables();
    const int w = 40, h = 28;
    std::vector<uint16_t> src(size_t(w) * h * 3);
    std::mt19937 rng(7);
    std::normal_distribution<double> noise(0.0, 2000.0);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint16_t(std::clamp(20000.0 + 5000.0 * double(i % 3) + noise(rng), 0.0, 65535.0));
    for (const char* kernel : {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseHD"}) {
        SCOPED_TRACE(kernel);
        MP_Params full = DenoiseRecord(kernel, 1.0f);
        MP_Params above = DenoiseRecord(kernel, 1.5f);
        std::vector<uint16_t> a(src.size()), b(src.size());
        ASSERT_EQ(MP_calcPixelByName(kernel, w, h, src.data(), a.data(), 6, 6, &full, -1, 0.0f, 1.0f), MP_SUCCESS);
        ASSERT_EQ(MP_calcPixelByName(kernel, w, h, src.data(), b.data(), 6, 6, &above, -1, 0.0f, 1.0f), MP_SUCCESS);
        EXPECT_NE(a, src);  // the operator did denoise
        EXPECT_EQ(b, a);
        EXPECT_EQ(above.previewscalingfactor, 1.5f);
    }
}
