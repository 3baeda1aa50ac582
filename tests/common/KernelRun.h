// Shared test helper: running an RGB48 kernel by name on small pictures.
//
// A record as a chain fills it, a deterministic noise picture, a picture of one colour, the by-name runner with two
// buffers or in place, a geometry row that cuts a hole about the picture's centre, the largest
// sample difference of two pictures and a scope for panorama mode. The fixtures of the test
// folders take these into their own namespaces.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "common/ThreadCompare.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"

namespace quietra_test {

using Image = std::vector<uint16_t>;

// Every row 0, the engine's luminance weights, preview factor 1, the chain's step multipliers,
// and the layer row (when >= 0) at full opacity.
inline std::unique_ptr<MP_Params> ChainRecord(int layerRow) {
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.2125f;
    p->lumg = 0.7154f;
    p->lumb = 0.0721f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 0.5f;
    p->cpu_loopstep_mulitplier = 11.375f;
    p->loopstep = 1;
    if (layerRow >= 0) p->p[layerRow][1] = 100.0f;
    return p;
}

// Deterministic noise picture (every sample 0..65535), a linear congruential sequence.
inline Image Noise(int w, int h, uint32_t seed = 1) {
    Image img(size_t(w) * h * 3);
    uint32_t s = seed;
    for (auto& v : img) {
        s = s * 1664525u + 1013904223u;
        v = uint16_t(s >> 16);
    }
    return img;
}

// A picture of one colour.
inline Image Uniform(int w, int h, uint16_t r, uint16_t g, uint16_t b) {
    Image img(size_t(w) * h * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

inline int32_t Run(const char* kernel, int w, int h, const Image& src, Image& dst, MP_Params& p) {
    return MP_calcPixelByName(kernel, w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p, -1, 0.0f,
                              1.0f);
}
inline int32_t RunInPlace(const char* kernel, int w, int h, Image& img, MP_Params& p) {
    return MP_calcPixelByName(kernel, w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f);
}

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

// Runs with a copy of the record, so the caller's record stays as it was.
inline int32_t RunWithCopy(const char* kernel, int w, int h, Image& src, Image& dst, MP_Params p) {
    return MP_calcPixelByName(kernel, w, h, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
}

// The largest difference between samples at the same index (the pictures have the same size).
inline int MaxDiff(const Image& a, const Image& b) {
    int m = 0;
    for (size_t i = 0; i < a.size(); ++i) m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    return m;
}

// Sets the engine's panorama mode for one scope and restores the old mode at its end.
struct PanoramaScope {
    int saved = MP_UI_GetPanoramaMode();
    explicit PanoramaScope(int on) { MP_UI_SetPanoramaMode(on); }
    ~PanoramaScope() { MP_UI_SetPanoramaMode(saved); }
};

}  // namespace quietra_test
