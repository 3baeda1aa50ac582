// Shared test helper: running an RGB48 kernel by name on small pictures.
//
// Records (plain, with the runner's kernel fields, as a chain fills them) and flat splines, a
// deterministic noise picture, a uniformly random picture, a noisy checkerboard, a picture of one colour, the by-name runner with two
// buffers or in place, a geometry row that cuts a hole about the picture's centre, the largest
// sample difference of two pictures and a scope for panorama mode. The fixtures of the test
// folders take these into their own namespaces.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "common/ThreadCompare.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/blocks/Sample.h"

namespace quietra_test {

using Image = std::vector<uint16_t>;

// Luminance weights of a record.
struct LumWeights {
    float r, g, b;
};
inline constexpr LumWeights kNoWeights{0.0f, 0.0f, 0.0f};
inline constexpr LumWeights kEqualThirds{0.3333f, 0.3334f, 0.3333f};  // the engine's start values
inline constexpr LumWeights kRec601{0.299f, 0.587f, 0.114f};
inline constexpr LumWeights kRec709{0.2125f, 0.7154f, 0.0721f};

// Every row 0, the luminance weights given, preview factor 1.
inline MP_Params PlainRecord(LumWeights w) {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = w.r;
    p.lumg = w.g;
    p.lumb = w.b;
    p.previewscalingfactor = 1.0f;
    return p;
}

// The same with the kernel fields the runner fills: unit kernel multiplier 0.5, loop step 1, the
// CPU loop step multiplier and the kernel exponent given (a large multiplier keeps the step at 1
// on small pictures).
inline MP_Params KernelRecord(LumWeights w, float cpuLoopstepMultiplier, float kernelExponent) {
    MP_Params p = PlainRecord(w);
    p.unit_kernel_multiplier = 0.5f;
    p.cpu_loopstep_mulitplier = cpuLoopstepMultiplier;
    p.kernel_exponent = kernelExponent;
    p.loopstep = 1;
    return p;
}

// Parameter row `row` as a six-point spline (x = 0, 0.2, ..., 1), flat at y.
inline void FlatSpline(MP_Params& p, int row, float y) {
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = xs[k];
        p.p[row][2 * k + 1] = y;
    }
}

// Every row 0, the engine's luminance weights, preview factor 1, the chain's step multipliers,
// and the layer row (when >= 0) at full opacity.
inline std::unique_ptr<MP_Params> ChainRecord(int layerRow) {
    auto p = std::make_unique<MP_Params>(KernelRecord(kRec709, 11.375f, 0.0f));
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

// Samples drawn uniformly from 0..65535 by a Mersenne twister with the seed given.
inline Image RandomPicture(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 65535);
    Image img(size_t(w) * size_t(h) * 3);
    for (auto& v : img) v = uint16_t(d(rng));
    return img;
}

// Settings of a noisy checkerboard: cells of cellW x cellH pixels; channel c of pixel (x, y) is
// base + step x ((x / cellW + y / cellH) mod 2) + perChannel x c plus noise.
struct Checks {
    double base, step, perChannel;
    int cellW, cellH;
    double sigma;            // Gaussian noise of this deviation (when uniformSpan is 0)
    int uniformSpan = 0;     // > 0: integer noise drawn uniformly from -uniformSpan..uniformSpan
};

// A noisy checkerboard (one draw a sample, in memory order, from a Mersenne twister with the seed
// given), clamped to 0..65535. Uniform noise is added to integers, Gaussian noise to doubles that
// are then truncated.
inline Image NoisyChecks(int w, int h, unsigned seed, const Checks& k) {
    std::mt19937 rng(seed);
    std::normal_distribution<double> gauss(0.0, k.sigma > 0.0 ? k.sigma : 1.0);
    std::uniform_int_distribution<int> uniform(-k.uniformSpan, k.uniformSpan);
    Image img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const int check = (x / k.cellW + y / k.cellH) % 2;
                uint16_t& v = img[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)];
                if (k.uniformSpan > 0)
                    v = uint16_t(std::clamp(int(k.base) + int(k.step) * check + int(k.perChannel) * c + uniform(rng), 0,
                                            65535));
                else
                    v = MP_ClampSample(k.base + k.step * check + k.perChannel * c + gauss(rng));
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
