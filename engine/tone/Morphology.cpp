// Erosion and dilation (each pixel moved, step by step, toward the weighted mean of the darker
// or brighter pixels of its 3 x 3 neighbourhood) and Doppler (each pixel moved toward a mean of
// its neighbourhood weighted by the luminance difference, so colour is carried across luminance
// steps).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "NeighbourInternal.h"
#include "Neighbourhood.h"
#include "engine/core/EngineState.h"
#include "engine/core/Progress.h"

using namespace mp_nb;

namespace {
// File-scope response table of the masking spline (parameter row 2), indexed by a 16-bit
// luminance. Each erode, dilate or Doppler run refills it through FillSpline before any pixel
// reads it, and entry idx is the weight g that moves a pixel toward its neighbourhood mean.
float g_mask[MP_TABLE_SIZE];

// Column of x + dx: clamped to the image, or wrapped around in panorama mode.
inline int32_t Column(int32_t x, int32_t width, bool panorama) {
    // Wraps the column around in panorama mode: with width 100, x = -1 gives -1 % 100 = -1, then
    // 99; x = 100 gives 0.
    if (panorama) {
        x %= width;
        return x < 0 ? x + width : x;
    }
    return x < 0 ? 0 : (x >= width ? width - 1 : x);
}

// Erode compares each pixel with its neighbours and keeps those strictly darker; dilate keeps
// those strictly brighter. There are n + 1 passes, and each pass reads the working copy Wk and
// writes O. Only the final O reaches the frame, so src is never written here.
int32_t RunMorphology(bool erode, int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t dstBpp,
                      MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    // Work buffers first: a picture too large for them is refused before anything is prepared.
    const size_t pixels = size_t(width) * size_t(height);
    auto plane = TryAllocLarge<uint16_t>(pixels);
    auto out = TryAllocLarge<uint16_t>(pixels * 3);
    auto work = TryAllocLarge<uint16_t>(pixels * 3);
    if (!plane || !out || !work) return MP_OUTOFMEMORY;
    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    const MP_Params* q = frame.Params();
    // Worked example: slider 0.25 gives rest = 2.5 and n = 2, so there are three passes with
    // strengths N = 1, 1 and 0.5. A zero slider gives one pass with N = 0, which reproduces the
    // input.
    float rest = 10.0f * MP_SliderValue(q->p[0][0]);
    const int32_t n = Trunc(rest, 0, 10);
    // k runs from 0.5 (slider 0) to 1.48 (slider 1), so higher sharpness makes the diagonal
    // neighbours fall off faster. The weights also carry MP_INV65535, but that factor cancels in S
    // / A.
    const float k = (2.0f * 0.98f * MP_SliderValue(q->p[1][0]) + 1.0f) * 0.5f;
    float wk[3][3];
    for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx) wk[dy + 1][dx + 1] = std::exp(-float(dx * dx + dy * dy) * k) * MP_INV65535;

    FillSpline(g_mask, q, 2);
    std::memcpy(work.get(), src, pixels * 3 * sizeof(uint16_t));
    // Scale 16384 matches the >> 14 in LuminanceRows, so the plane holds 16-bit luminance.
    const LumWeights lw = Weights(q, 16384.0);
    const bool panorama = MP_UI_GetPanoramaMode() == 1;
    const float lr = q->lumr, lg = q->lumg, lb = q->lumb;
    uint16_t *L = plane.get(), *O = out.get(), *Wk = work.get();
    for (int32_t i = 0; i <= n; ++i) {
        // The plane is rebuilt every pass because Wk changes between passes.
        MP_ForStripes(height, [&](int32_t y0, int32_t y1) { LuminanceRows(Wk, L, width, y0, y1, lw); });
        const float N = rest > 1.0f ? 1.0f : MP_Clampf(rest, 0.0f, 1.0f);
        rest -= 1.0f;
        MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
            for (int32_t y = y0; y < y1; ++y) {
                // Rows are clamped to the image, never wrapped, even in panorama mode; only
                // columns wrap.
                const int32_t ya = std::max(0, y - 1), yb = std::min(height - 1, y + 1);
                for (int32_t x = 0; x < width; ++x) {
                    const uint16_t* v = Wk + (size_t(y) * size_t(width) + size_t(x)) * 3;
                    // The centre's luminance uses the float weights. It serves both as the
                    // comparison threshold and as the index into g_mask.
                    const int32_t idx = Trunc(lg * float(v[1]) + lr * float(v[0]) + lb * float(v[2]), 0, 65535);
                    float A = 0.0f, S[3] = {0.0f, 0.0f, 0.0f};
                    for (int32_t yy = ya; yy <= yb; ++yy) {
                        for (int32_t dx = -1; dx <= 1; ++dx) {
                            if (!panorama && (x + dx < 0 || x + dx >= width)) continue;
                            const size_t j = size_t(yy) * size_t(width) + size_t(Column(x + dx, width, panorama));
                            const int32_t l = L[j];
                            // Neighbours whose luminance equals idx are ignored by the strict
                            // comparison.
                            if (erode ? l < idx : l > idx) {
                                const float w = wk[yy - y + 1][dx + 1];
                                const uint16_t* c = Wk + j * 3;
                                A += w;
                                S[0] += w * float(c[0]);
                                S[1] += w * float(c[1]);
                                S[2] += w * float(c[2]);
                            }
                        }
                    }
                    uint16_t* o = O + (size_t(y) * size_t(width) + size_t(x)) * 3;
                    // A is zero when no neighbour qualifies, for example the darkest pixel of its
                    // area when eroding. Such a pixel is copied unchanged.
                    if (A > 0.0f) {
                        const float g = g_mask[idx];
                        for (int c = 0; c < 3; ++c) {
                            const float vc = float(v[c]);
                            // Blends the weighted mean with the pixel by g, then by N. For
                            // example, g = 1 and N = 0.5 land halfway between the pixel and the
                            // mean.
                            o[c] = MP_ClampSample(N * (S[c] * g / A + vc * (1.0f - g)) + vc * (1.0f - N));
                        }
                    } else {
                        o[0] = v[0];
                        o[1] = v[1];
                        o[2] = v[2];
                    }
                }
            }
        });
        // The result becomes the next pass's input. The copy is skipped after the last pass
        // because O already holds the result.
        if (i < n) std::memcpy(Wk, O, pixels * 3 * sizeof(uint16_t));
        // n + 1 iterations: the fraction never divides by zero (n = 0 runs one iteration).
        MP_ReportProgress(double(i + 1), double(n + 1));
    }
    // Both callbacks read the finished O. RunPixelPass picks between the per-pixel effect and the
    // whole-row copy.
    auto effect = [O, width](int32_t x, int32_t y, MP_Color) {
        return MP_SourceColor(O + (size_t(y) * size_t(width) + size_t(x)) * 3);
    };
    auto plainRow = [O, width](int32_t y, const uint16_t*, uint16_t* d) {
        std::memcpy(d, O + size_t(y) * size_t(width) * 3, size_t(width) * 3 * sizeof(uint16_t));
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
}  // namespace

// Rows: 0 radius (iterations), 1 sharpness, 2 masking spline, layer 3, geometry 4.
int32_t MP_calcPixelErode(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t dstBpp,
                          MP_Params* params) {
    return RunMorphology(true, width, height, src, dst, dstBpp, params);
}

int32_t MP_calcPixelDilate(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t dstBpp,
                           MP_Params* params) {
    return RunMorphology(false, width, height, src, dst, dstBpp, params);
}

// Rows: 0 radius, 1 softness, 2 masking spline, layer 3, geometry 4.
int32_t MP_calcPixelDoppler(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t dstBpp,
                            MP_Params* params) {
    // One pass over src. Each pixel moves toward a mean of its (2r + 1)-square neighbourhood,
    // where each neighbour is weighted by its luminance difference times a spatial kernel.
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    const float p0 = MP_SliderValue(params ? params->p[0][0] : 0.0f);
    // The radius goes from 1 (slider 0) to 10 (slider 1), because 9 + 1.01 = 10.01. Limiting it to
    // 20 keeps kern's 41 x 41 indices in range.
    const int32_t r = std::clamp(Trunc(9.0f * p0 + 1.01f, 0, 20), 0, 20);
    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = r > 4 ? 4 : 8;
    rows.outputBlock = true;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    const MP_Params* q = frame.Params();
    const float soft = MP_SliderValue(q->p[1][0]);
    // Example: r = 4 and soft = 0 give sigma = 2 and inv = 0.25.
    const float sigma = float(r) * (0.5f * soft + 0.5f);
    // A blends a Gaussian with a flat kernel. Soft 0 gives A = 0 and equal spatial weights; soft 1
    // gives a pure Gaussian.
    const float A = std::pow(soft, 0.75f);
    // A zero sigma gives inv = 0, and with it a flat kernel instead of a division by zero.
    const float inv = sigma > 0.0f ? 1.0f / (sigma * sigma) : 0.0f;
    // The kernel (41 x 41 at most), made once for the run.
    float kern[41][41];
    for (int32_t dy = -r; dy <= r; ++dy)
        for (int32_t dx = -r; dx <= r; ++dx)
            kern[dy + 20][dx + 20] = (A * std::exp(-float(dx * dx + dy * dy) * inv) + (1.0f - A)) * MP_INV65535;

    auto plane = TryAllocLarge<uint16_t>(size_t(width) * size_t(height));
    if (!plane) return MP_OUTOFMEMORY;
    const LumWeights lw = Weights(q, 16384.0);
    uint16_t* L = plane.get();
    // The luminance plane is built once from src, because every pixel reads unaltered neighbours.
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) { LuminanceRows(src, L, width, y0, y1, lw); });
    FillSpline(g_mask, q, 2);
    const bool panorama = MP_UI_GetPanoramaMode() == 1;
    const float lr = q->lumr, lg = q->lumg, lb = q->lumb;
    const uint16_t* S = src;
    auto effect = [&, S, L](int32_t x, int32_t y, MP_Color c) {
        // Frame colours are in 0..1, so the centre luminance is scaled to 0..65535 to compare with
        // the plane.
        const int32_t v = Trunc(65535.0f * (lg * c.g + lr * c.r + lb * c.b), 0, 65535);
        const int32_t ya = std::max(0, y - r), yb = std::min(height - 1, y + r);
        float D = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
        for (int32_t yy = ya; yy <= yb; ++yy) {
            const float* krow = kern[yy - y + 20] + 20;
            const size_t rowBase = size_t(yy) * size_t(width);
            for (int32_t dx = -r; dx <= r; ++dx) {
                if (!panorama && (x + dx < 0 || x + dx >= width)) continue;
                const size_t j = rowBase + size_t(Column(x + dx, width, panorama));
                const int32_t p = L[j];
                // Neighbours of equal luminance add nothing. Larger luminance steps carry more
                // weight, so colour crosses edges.
                if (p == v) continue;
                const float X = float(std::abs(p - v)) * krow[dx];
                const uint16_t* s = S + j * 3;
                D += X;
                sr += X * float(s[0]);
                sg += X * float(s[1]);
                sb += X * float(s[2]);
            }
        }
        MP_Color mean = c;
        if (D > 0.0f) {
            // The sums are raw samples times weights. Dividing by D and scaling by MP_INV65535
            // gives a 0..1 colour. When D is zero, the mean stays c and the pixel is unchanged.
            const float f = MP_INV65535 / D;
            mean = MP_Color{sr * f, sg * f, sb * f};
        }
        // g_mask[v] sets how far the pixel moves toward the mean at its own luminance.
        const float t = g_mask[v & 0xFFFF], u = 1.0f - t;
        return MP_Color{mean.r * t + c.r * u, mean.g * t + c.g * u, mean.b * t + c.b * u};
    };
    if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
