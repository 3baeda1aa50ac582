// Every denoise operator of the non-local-means family with slider values 0, 1, 10, -1 and NaN
// in every value of every row: a success code and no fault (the sanitizer build checks indexes,
// float-to-int conversions and divisions).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/blocks/Tables.h"

TEST(DenoiseBadSettings, NonLocalMeansOperatorsTakeAnySliderValue) {
    MP_BuildMathTables();
    const int w = 19, h = 13;
    std::vector<uint16_t> src(size_t(w) * h * 3);
    std::mt19937 rng(3);
    for (auto& v : src) v = uint16_t(rng() & 0xFFFF);
    const char* kernels[] = {"MP_calcPixelDeNoiseLumHD",  "MP_calcPixelDeNoiseHD",
                             "MP_calcPixelDeNoiseLumUHD", "MP_calcPixelDeNoiseUHD",
                             "MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelDeNoiseU2HD",
                             "MP_calcPixelDeNoiseLumIterHD", "MP_calcPixelMaskDeNoiseLumHD"};
    for (const char* k : kernels) {
        for (float v : {0.0f, 1.0f, 10.0f, -1.0f, NAN}) {
            MP_Params p;
            std::memset(&p, 0, sizeof p);
            p.lumr = 0.299f, p.lumg = 0.587f, p.lumb = 0.114f;
            p.previewscalingfactor = 1.0f;
            p.unit_kernel_multiplier = 0.5f;
            p.cpu_loopstep_mulitplier = 11.375f;
            p.loopstep = 1;
            p.kernel_exponent = 4.0f;
            for (auto& row : p.p)
                for (float& x : row) x = v;
            MP_calcKernelFootprintForRun(k, &p);
            std::vector<uint16_t> dst(src.size());
            EXPECT_EQ(MP_calcPixelByName(k, w, h, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS)
                << k << " " << v;
        }
    }
}
