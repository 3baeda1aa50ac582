// Fixtures shared by the tone operator tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/blocks/Sample.h"
#include "engine/blocks/Tables.h"
#include "engine/tone/Tone.h"
#include "common/KernelRun.h"
#include "common/ThreadCompare.h"

namespace tone_test {

using Image = std::vector<uint16_t>;

inline MP_Params Params() { return quietra_test::KernelRecord(quietra_test::kEqualThirds, 0.65f, 0.0f); }

// A six-point masking spline of constant height y in row k.
using quietra_test::FlatSpline;

// Layer row: mode 0, opacity 100 %.
inline void PlainLayer(MP_Params& p, int k) {
    p.p[k][0] = 0.0f;
    p.p[k][1] = 100.0f;
}

inline Image RandomImage(int w, int h, unsigned seed) { return quietra_test::RandomPicture(w, h, seed); }

using quietra_test::Uniform;

// All 65536 sample values, one per pixel and the same in the three channels (256 x 256).
inline Image Ramp() {
    Image img(65536 * 3);
    for (int i = 0; i < 65536; ++i) img[3 * i] = img[3 * i + 1] = img[3 * i + 2] = uint16_t(i);
    return img;
}

inline int32_t RunKernel(const char* name, int w, int h, Image& src, Image& dst, const MP_Params& p) {
    return quietra_test::RunWithCopy(name, w, h, src, dst, p);
}

using quietra_test::MaxDiff;
using quietra_test::PanoramaScope;
using ThreadScope = quietra_test::ThreadCountScope;

// The frame's sample scale in double: what a sample v means on the 0..1 scale.
inline double Unit(uint16_t v) { return double(float(v) * MP_INV65535); }

// The rows every tone kernel table sets alike: a bell-shaped masking spline, layer mode 0 at
// 100 % (70 % with geometry) and, with geometry, one elliptic set about the centre.
inline void SetTypicalRows(MP_Params& p, int splineRow, int layerRow, int geometryRow, bool geometry) {
    if (splineRow >= 0) {
        const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, ys[6] = {0.2f, 0.5f, 0.9f, 1.0f, 0.7f, 0.4f};
        for (int i = 0; i < 6; ++i) {
            p.p[splineRow][2 * i] = xs[i];
            p.p[splineRow][2 * i + 1] = ys[i];
        }
    }
    if (layerRow >= 0) {
        p.p[layerRow][0] = 0.0f;
        p.p[layerRow][1] = geometry ? 70.0f : 100.0f;
    }
    if (geometryRow >= 0) {
        for (int j = 0; j < MP_MAX_PARAMETERSETS; ++j) p.p[geometryRow][j] = 0.0f;
        if (geometry) {
            float* g = &p.p[geometryRow][0];
            g[0] = 1.0f;
            g[1] = (0.3f - 0.001f) / 0.999f;
            g[2] = (0.3f - 0.001f) / 0.999f;
            g[3] = 0.5f;
            g[4] = 0.5f;
            g[5] = 1.0f;
            g[6] = 0.4f;
            g[7] = 0.6f;
        }
    }
}

}  // namespace tone_test
