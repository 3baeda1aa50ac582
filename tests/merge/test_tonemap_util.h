// Fixtures shared by the tone-mapping tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/MP_Params.h"
#include "engine/blocks/Sample.h"
#include "engine/merge/ToneMap.h"
#include "common/KernelRun.h"
#include "common/ThreadCompare.h"

namespace tm_test {

using Image = std::vector<uint16_t>;

// The frame kernels (window operators) and all kernels of the module.
inline const std::vector<const char*>& FrameKernels() {
    static const std::vector<const char*> k = {
        "MP_calcPixelTMmeanexp", "MP_calcPixelTMmeanlog",      "MP_calcPixelTMmeanlin",
        "MP_calcPixelTMmeandiff", "MP_calcPixelTMfattal",      "MP_calcPixelTMintense",
        "MP_calcPixelTMgradlum", "MP_calcPixelTMconstgradlum", "MP_calcPixelTMsigmoid",
        "MP_calcPixelTMlummeangrad"};
    return k;
}
inline std::vector<const char*> AllKernels() {
    std::vector<const char*> k = FrameKernels();
    for (const char* n : {"MP_calcPixelTMitercontrast", "MP_calcPixelTMiterbrillance", "MP_calcPixelRetinex",
                          "MP_calcPixelLumRetinex"})
        k.push_back(n);
    return k;
}

using quietra_test::FlatSpline;

// The kernel footprint as the runner prepares it for the tone mappers:
// r = (int)((int)(p[0][0] x 500 x previewscalingfactor) x unit_kernel_multiplier), at least 1.
inline void FillLx(MP_Params& p) {
    const float a = p.p[0][0] * 500.0f * p.previewscalingfactor;
    const float b = float(a > 0.0f && a < 1e6f ? int(a) : 0) * p.unit_kernel_multiplier;
    const int r = b > 0.0f && b < 1e6f ? int(b) : 0;
    MP_calcKernelWidths(r < 1 ? 1 : r, &p);
}

// A record with the engine's start values; radius slider `radius`, strength 0.65, light
// compression 0.25, flat mask 1, plain layer, no geometry; step 1 unless loopstep says more.
inline MP_Params Params(float radius = 0.02f) {
    MP_Params p = quietra_test::KernelRecord(quietra_test::kEqualThirds, 1000.0f, 2.0f);
    p.p[0][0] = radius;
    p.p[1][0] = 0.65f;
    p.p[2][0] = 0.25f;
    FlatSpline(p, 5, 1.0f);
    p.p[6][0] = 0.0f;
    p.p[6][1] = 100.0f;
    FillLx(p);
    return p;
}

inline Image RandomImage(int w, int h, unsigned seed) { return quietra_test::RandomPicture(w, h, seed); }

// A smooth picture with some edges: gradients plus a bright square.
inline Image Scene(int w, int h) {
    Image img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = &img[(size_t(y) * w + x) * 3];
            const bool sq = x > w / 3 && x < 2 * w / 3 && y > h / 3 && y < 2 * h / 3;
            p[0] = uint16_t(sq ? 60000 : 2000 + 50000 * x / w);
            p[1] = uint16_t(sq ? 58000 : 1000 + 40000 * y / h);
            p[2] = uint16_t(sq ? 50000 : 20000 + (x * 7919 + y * 104729) % 9000);
        }
    return img;
}

inline Image Uniform(int w, int h, uint16_t v) { return Image(size_t(w) * h * 3, v); }

inline int32_t RunK(const char* name, int w, int h, Image& src, Image& dst, const MP_Params& p) {
    return quietra_test::RunWithCopy(name, w, h, src, dst, p);
}

using quietra_test::MaxDiff;
using quietra_test::PanoramaScope;
using ThreadScope = quietra_test::ThreadCountScope;

}  // namespace tm_test
