// Fixtures of the effects tests: an initialised engine with its generated textures, records
// with the usual chain fields, small pictures and a kernel runner.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/core/Sample.h"
#include "engine/textures/TextureGenerator.h"

namespace fx {

// The engine as the program starts it, with its generated textures (once per test program).
inline void EnsureEngine() {
    static bool done = [] {
        MP_UI_InitEngine(nullptr, 8);
        MP_FillSystemTextures();
        return true;
    }();
    (void)done;
}

using Image = std::vector<uint16_t>;

// A record as a chain fills it: every row 0, the engine's luminance weights, preview factor 1,
// and the layer row at full opacity.
inline std::unique_ptr<MP_Params> Record(int layerRow) {
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.2125f;
    p->lumg = 0.7154f;
    p->lumb = 0.0721f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 0.5f;
    p->cpu_loopstep_mulitplier = 11.375f;
    p->loopstep = 1;
    p->kernel_exponent = 4.0f;
    if (layerRow >= 0) p->p[layerRow][1] = 100.0f;
    return p;
}

// A six-point curve row of constant value v (x at 0, 0.2 ... 1).
inline void FlatCurve(MP_Params& p, int row, float v) {
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = v;
    }
}

// Deterministic noise picture (every sample 0..65535).
inline Image Noise(int w, int h, uint32_t seed = 1) {
    Image img(size_t(w) * h * 3);
    uint32_t s = seed;
    for (auto& v : img) {
        s = s * 1664525u + 1013904223u;
        v = uint16_t(s >> 16);
    }
    return img;
}

// A smooth picture: red rises along x, green along y, blue is a soft bump; bilinear samples of
// it are close to the function itself.
inline uint16_t RampR(double x, int w) { return uint16_t(std::lround(2000.0 + 60000.0 * x / (w - 1))); }
inline uint16_t RampG(double y, int h) { return uint16_t(std::lround(3000.0 + 58000.0 * y / (h - 1))); }
inline Image Ramp(int w, int h) {
    Image img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* d = &img[(size_t(y) * w + x) * 3];
            d[0] = RampR(x, w);
            d[1] = RampG(y, h);
            d[2] = uint16_t(30000 + (x * 7 + y * 13) % 97);
        }
    return img;
}

inline const uint16_t* Px(const Image& img, int w, int x, int y) { return &img[(size_t(y) * w + x) * 3]; }

inline int32_t Run(const char* kernel, int w, int h, const Image& src, Image& dst, MP_Params& p) {
    return MP_calcPixelByName(kernel, w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p, -1, 0.0f,
                              1.0f);
}
inline int32_t RunInPlace(const char* kernel, int w, int h, Image& img, MP_Params& p) {
    return MP_calcPixelByName(kernel, w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f);
}

struct ThreadCount {
    int saved;
    explicit ThreadCount(int n) : saved(MP_UI_GetThreadCount()) { MP_SetThreadCount(n); }
    ~ThreadCount() { MP_SetThreadCount(saved); }
};

// A subtractive circle of radius `radius` pixels about the picture's centre: inside it the
// geometry opacity is 0 and the operator must leave the source samples as they are.
inline void CentreHole(MP_Params& p, int row, int w, int h, float radius) {
    float* s = p.p[row];
    s[0] = 2.0f;  // subtractive
    s[1] = (radius / float(w) - 0.001f) / 0.999f;
    s[2] = (radius / float(h) - 0.001f) / 0.999f;
    s[3] = 1.0f;  // hard edge
    s[4] = 0.5f;  // ellipse
    s[5] = 1.0f;  // full opacity
    s[6] = 0.5f;
    s[7] = 0.5f;
}

}  // namespace fx
