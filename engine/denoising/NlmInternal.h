// Internal helpers of the non-local-means workers and drivers (not part of the engine API).
#pragma once

#include "engine/core/EngineState.h"

#include <memory>

#include <cstdlib>

#include <cmath>
#include <cstdint>

#include "engine/core/MP_Params.h"
#include "engine/blocks/Sample.h"
#include "engine/denoising/NlmDenoise.h"

namespace nlm {

// Largest radii the workers accept: the luminance candidate buffer holds 201 rows, the colour
// patch-weight table offsets -20..20.
constexpr int kMaxLumL = 100;
constexpr int kMaxColorKL = 20;

// Whether the processor runs the AVX2 variants of the interior loops (x86-64 with GCC/Clang).
inline bool CpuHasAVX2() {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

// A non-negative float index truncated toward zero and kept inside a 65536-entry table.
// Distances are at most 1 (times 65535) in theory; float rounding of the normalised factors
// may push a maximal distance a hair above 65535, which must not read past the table.
inline int TableIndex(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 65535.0f) return 65535;
    return static_cast<int>(v);
}

// trunc(v) for the gradation index, taken modulo 65536 as the operators define it.
inline int GradationIndex(float y0) {
    float v = y0 * 65535.0f;
    if (!(v > 0.0f)) return 0;
    if (v >= 2147483520.0f) return 0xFFFF;
    return static_cast<int>(v) & 0xFFFF;
}

// The layer mode of a layer row, truncated toward zero; NaN counts as 0 (no mode).
inline int LayerMode(float v) {
    if (!(v == v)) return 0;
    return static_cast<int>(v < -1e6f ? -1e6f : (v > 1e6f ? 1e6f : v));
}

// Patch weight exp(-(ox^2 + oy^2) / a^2), 1/a^2 in single precision.
inline float PatchWeight(int ox, int oy, float sigma) {
    float inva2 = 1.0f / (sigma * sigma);
    float arg = -static_cast<float>(ox * ox + oy * oy) * inva2;
    return static_cast<float>(std::exp(static_cast<double>(arg)));
}

// Fills the patch tables of a diamond of radius K: the patch weights of the full square in
// wp[(oy + c) * side + (ox + c)], the diamond's offsets in patch order (rows top to bottom,
// columns left to right) and the fixed interior factors f = wp * 65535 / sum(wp), the sum
// taken in patch order. Returns the number of offsets, 2K(K+1) + 1.
inline int BuildDiamondPatch(int K, float sigma, int c, int side, float* wp, int* ox, int* oy,
                             float* f) {
    for (int y = -K; y <= K; ++y)
        for (int x = -K; x <= K; ++x) wp[(y + c) * side + x + c] = PatchWeight(x, y, sigma);
    int n = 0;
    float sum = 0.0f;
    for (int y = -K; y <= K; ++y) {
        const int r = K - std::abs(y);
        for (int x = -r; x <= r; ++x) {
            ox[n] = x;
            oy[n] = y;
            sum += wp[(y + c) * side + x + c];
            ++n;
        }
    }
    for (int i = 0; i < n; ++i) f[i] = wp[(oy[i] + c) * side + ox[i] + c] * 65535.0f / sum;
    return n;
}

// The layer blend and the geometry fade of a blending worker: c = layer(c0, c, mode, opacity)
// (clamped to 0..1), then mixed with c0 by the geometry opacity g (> 0).
void LayerAndGeometry(const float c0[3], float c[3], int layermode, float opacity, float g);

// Geometry opacity of pixel (x, y) (only called when geometry_needed is not 0).
float GeometryOpacity(int x, int y, int width, int height, int row, const MP_Params* params);

// Process-wide plain-path switch (tests).
extern int g_plainPath;

// Work planes of the drivers: large ones through MP_AllocateLarge (whole 2 MB pieces with the
// huge-page hint), freed with std::free; null when the memory cannot be had.
template <class T>
using Buffer = MP_LargeBuffer<T>;
template <class T>
Buffer<T> Allocate(size_t count) {
    return MP_AllocateLargeBuffer<T>(count);
}

// The masked luminance operators' pass: lends the float image (px x 5 + 16 floats: RGBY, the
// contiguous luminance floats, then vector padding zeroed here) to the job, prepares the
// geometry of row 9 in `local`, runs the luminance pass into `out` (job.denoised and job.dst,
// W x H RGB48) and frees the float image as soon as the pass has ended.
int32_t MaskedLumRun(SHDJobData& job, Buffer<float>& floatimage, uint16_t* out, MP_Params* local);

// The masked luminance operators' last stage, after the run wrote its result into job.denoised:
// the luminance plane of the source (guided by the chromaticity pre-pass while the option bits
// ask for it), the detail mask (strength, luminance offset; normalised, blurred by `radius` and
// inverted as asked), the blend of the run's result with the source through the mask into dst in
// blocks of n tasks, and the mask display at strength `show`. lum and mask are planes of W x H.
void MaskedLumFinish(SHDJobData& job, MP_Params* local, const uint16_t* src, uint16_t* dst, int32_t W,
                     int32_t H, uint16_t* lum, uint16_t* mask, float prePassScale, float detailStrength,
                     float addLum, float radius, int invert, int show);

}  // namespace nlm
