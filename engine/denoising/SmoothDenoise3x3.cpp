// The 3 x 3 smoothing operators: edge-preserving average and sub-average, median, gap fill.
//
// Every pixel reads its 3 x 3 block from the source: rows are clamped into the picture,
// columns are clamped or, in panorama mode, wrapped around. Results are built in the frame's
// output block, so source and destination may be one buffer.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Geometry.h"
#include "engine/core/KernelActivity.h"
#include "engine/denoising/DenoiseTables.h"
#include "engine/denoising/SmoothDenoise.h"

using // The median rows are built twice (AVX2 and plain) and chosen at load time through an indirect
// function. Sanitizer builds take the plain build only: their runtimes are not ready when the
// loader runs the chooser.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
#define QUIETRA_TARGET_CLONES
#else
#define QUIETRA_TARGET_CLONES __attribute__((target_clones("avx2", "default")))
#endif

namespace sdn;

namespace {

// A luminance weight in fixed point (x scale, truncated), limited to 0..scale so that sums of
// 16-bit samples cannot overflow.
int64_t FixedWeight(float w, double scale) {
    const double v = static_cast<double>(w) * scale;
    if (!(v > 0.0)) return 0;
    return static_cast<int64_t>(v < scale ? v : scale);
}

struct FixedLum {
    int64_t r, g, b;
    FixedLum(const MP_Params* p, double scale)
        : r(FixedWeight(p->lumr, scale)), g(FixedWeight(p->lumg, scale)), b(FixedWeight(p->lumb, scale)) {}
    int64_t operator()(const uint16_t* s) const { return (r * s[0] + g * s[1] + b * s[2]) >> 14; }
};

// The float luminance of a normalised colour as a 16-bit index: trunc(65535 x (g G + r R + b B)).
inline int32_t FloatLumIndex(const MP_Params* p, MP_Color c) {
    const float l = p->lumg * c.g + p->lumr * c.r + p->lumb * c.b;
    return TableIndex(65535.0f * l);
}

inline const uint16_t* Pixel(const uint16_t* img, int32_t width, int32_t x, int32_t y) {
    return img + (size_t(y) * size_t(width) + size_t(x)) * 3;
}

// The nine pixels of the 3 x 3 block around (x, y), in row order.
inline void Block9(const uint16_t* img, int32_t width, int32_t height, bool panorama, int32_t x, int32_t y,
                   const uint16_t* out[9]) {
    int32_t xl, xr;
    BlockColumns(x, width, panorama, xl, xr);
    const int32_t ys[3] = {y == 0 ? 0 : y - 1, y, y + 1 >= height ? height - 1 : y + 1};
    const int32_t xs[3] = {xl, x, xr};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out[i * 3 + j] = Pixel(img, width, xs[j], ys[i]);
}

// Exact source copy when the run cannot change a pixel: the catalogue's neutral settings (no
// strength, layer mode 0) or a layer opacity of 0.
bool Unchanged(const char* name, const MP_Params* params, int32_t layerRow) {
    if (name && MP_IsKernelActive(name, params) == 0) return true;
    const MP_LayerSettings layer = MP_ReadLayerRow(params, layerRow);
    return layer.opacity <= 0.0f;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Edge-preserving average. Rows: 0 strength, 1 curve, 2 layer, 3 geometry.
//
// v = c + k (1 - a) (mean - c): a = (sum of the eight neighbours' weights) / 9, each weight
// (|Lc - Ln| / 65535)^(s + 0.005) from the table; k is the curve at the centre luminance.

int32_t MP_calcPixelDeNoiseAverage(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                   int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (Unchanged("MP_calcPixelDeNoiseAverage", params, 2)) {
        PassThrough(src, dst, width, height);
        return MP_SUCCESS;
    }
    ScratchFrame scratch(width, height, src, dstBytesPerPixel, params, 2, 3, 4);
    if (int32_t rc = scratch.Begin(); rc != MP_SUCCESS) return rc;
    MP_DriverFrame& frame = scratch.Frame();
    uint16_t* block = scratch.Out();
    MP_Params* p = frame.Params();

    const float s = Slider(p->p[0][0]);
    const double exponent = static_cast<double>(s) + 0.005;
    MP_ForTable([exponent](int32_t first, int32_t end) {
        for (int32_t i = first; i < end; ++i)
            MP_WeightTable[i] = i == 0 ? 0.0f
                                       : static_cast<float>(std::pow(double(i) * (1.0 / 65535.0), exponent));
    });
    CurveTable(p, 1);

    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const FixedLum lum(p, 16383.0);
    const uint16_t* source = src;
    auto effect = [=](int32_t x, int32_t y, MP_Color c) {
        const int32_t lc = FloatLumIndex(p, c);
        const uint16_t* b[9];
        Block9(source, width, height, pano, x, y, b);
        float wsum = 0.0f;
        int64_t sr = 0, sg = 0, sb = 0;
        for (int i = 0; i < 9; ++i) {
            sr += b[i][0];
            sg += b[i][1];
            sb += b[i][2];
            if (i == 4) continue;
            const int64_t d = std::min<int64_t>(65535, std::llabs(lc - lum(b[i])));
            wsum += MP_WeightTable[d];
        }
        const float a = wsum * 0.11111111f;
        const float k = MP_CurveTable[lc];
        const float m = (1.0f - a) * 1.6954469e-06f;
        return MP_Color{k * (float(sr) * m + c.r * a) + c.r * (1.0f - k),
                        k * (float(sg) * m + c.g * a) + c.g * (1.0f - k),
                        k * (float(sb) * m + c.b * a) + c.b * (1.0f - k)};
    };
    if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    return CopyOut(frame, block, dst, width, height);
}

// ---------------------------------------------------------------------------------------------
// Sub-average (the smoothing half of the tone-mapping sub-steps). Rows: 0 amount w, 1 luminance
// mix u, 2 geometry. Raw sample units; no layer row.

int32_t MP_calcPixelSubDeNoiseAverage(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                      int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // The chain run hands u up to about 1.43 in its last sub-steps; w is a share.
    const float w = Slider(params->p[0][0]);
    const float u = Slider(params->p[1][0], 0.0f, 2.0f);
    if (w <= 0.0f || u <= 0.0f) {  // q = 0, r = 1: every pixel keeps its samples
        PassThrough(src, dst, width, height);
        return MP_SUCCESS;
    }
    ScratchFrame scratch(width, height, src, dstBytesPerPixel, params, -1, 2, 8);
    if (int32_t rc = scratch.Begin(); rc != MP_SUCCESS) return rc;
    MP_DriverFrame& frame = scratch.Frame();
    uint16_t* block = scratch.Out();
    MP_Params* p = frame.Params();
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const bool geometry = p->geometry_needed != 0;
    const FixedLum lum(p, 16383.0);
    const int64_t P = static_cast<int64_t>(u * 16384.0f);
    uint16_t* out = frame.Output();
    const uint16_t* source = src;

    auto pixel = [&](int32_t x, int32_t y, uint16_t* d) {
        const uint16_t* c = Pixel(source, width, x, y);
        float g = 1.0f;
        if (geometry) {
            g = MP_calcGeometryMethodOpacity(x, y, width, height, 2, p);
            if (g <= 0.0f) {
                d[0] = c[0];
                d[1] = c[1];
                d[2] = c[2];
                return;
            }
        }
        int32_t cols[3], nc = 0, rws[3], nr = 0;
        if (pano) {
            int32_t xl, xr;
            BlockColumns(x, width, true, xl, xr);
            cols[0] = xl, cols[1] = x, cols[2] = xr, nc = 3;
            rws[nr++] = y;
            if (y >= 1) rws[nr++] = y - 1;
            if (y + 1 < height) rws[nr++] = y + 1;
        } else {
            cols[nc++] = x;
            if (x >= 1) cols[nc++] = x - 1;
            if (x + 1 < width) cols[nc++] = x + 1;
            rws[0] = y == 0 ? 0 : y - 1, rws[1] = y, rws[2] = y + 1 >= height ? height - 1 : y + 1, nr = 3;
        }
        const int64_t f = int64_t(nc) * nr;
        int64_t S[3] = {0, 0, 0};
        for (int i = 0; i < nr; ++i)
            for (int j = 0; j < nc; ++j) {
                const uint16_t* n = Pixel(source, width, cols[j], rws[i]);
                S[0] += n[0], S[1] += n[1], S[2] += n[2];
            }
        const int64_t lc = lum(c);
        const int64_t lsum = lum.r * S[0] + lum.g * S[1] + lum.b * S[2];
        const int64_t lm = (lsum / f) >> 14;
        const int64_t mix = (((16384 - P) * lc + P * lm) >> 14) / f;
        const float invf = 1.0f / float(f);
        const float e = float(std::llabs(lc - mix)) * invf * MP_INV65535;
        const float q = w * (u * invf * (1.0f - e));
        // With u above 1 the centre weight would turn negative and overshoot the block's
        // mean: it is kept at 0..1 and the sample at 0..65535.
        const float r = std::clamp((1.0f - w) + w * (e + (1.0f - u) * (1.0f - e)), 0.0f, 1.0f);
        for (int ch = 0; ch < 3; ++ch) {
            float v = float(S[ch]) * q + float(c[ch]) * r;
            if (g < 1.0f) v = float(c[ch]) * (1.0f - g) + g * v;
            d[ch] = MP_ClampSample(v);
        }
    };
    try {
        MP_ForBlocks(height, 8, [&](int32_t y0, int32_t y1) {
            for (int32_t y = y0; y < y1; ++y) {
                uint16_t* d = out + size_t(y) * size_t(width) * 3;
                for (int32_t x = 0; x < width; ++x, d += 3) pixel(x, y, d);
            }
        });
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    return CopyOut(frame, block, dst, width, height);
}

// ---------------------------------------------------------------------------------------------
// Median. Rows: 0 strength t, 1 curve, 2 layer, 3 geometry.

namespace {

// out[i] = median of the nine samples at i - 3, i, i + 3 of the three rows (one channel's
// samples of three neighbouring pixels). Built for AVX2 too: the network is min/max only.
QUIETRA_TARGET_CLONES void MedianRun(const uint16_t* __restrict r0,
                                                                  const uint16_t* __restrict r1,
                                                                  const uint16_t* __restrict r2,
                                                                  uint16_t* __restrict out, int32_t first,
                                                                  int32_t end) {
    for (int32_t i = first; i < end; ++i)
        out[i] = Median9<uint16_t>(r0[i - 3], r0[i], r0[i + 3], r1[i - 3], r1[i], r1[i + 3], r2[i - 3], r2[i],
                                   r2[i + 3]);
}

// Medians of one row, all channels, into med (3 x width samples).
void MedianRow(const uint16_t* img, int32_t width, int32_t height, bool pano, int32_t y, uint16_t* med) {
    const size_t rs = size_t(width) * 3;
    const uint16_t* r0 = img + size_t(y == 0 ? 0 : y - 1) * rs;
    const uint16_t* r1 = img + size_t(y) * rs;
    const uint16_t* r2 = img + size_t(y + 1 >= height ? height - 1 : y + 1) * rs;
    if (width >= 3) MedianRun(r0, r1, r2, med, 3, int32_t(rs) - 3);
    for (int32_t x : {0, width - 1}) {
        int32_t xl, xr;
        BlockColumns(x, width, pano, xl, xr);
        for (int ch = 0; ch < 3; ++ch) {
            const size_t l = size_t(xl) * 3 + ch, c = size_t(x) * 3 + ch, r = size_t(xr) * 3 + ch;
            med[c] = Median9<uint16_t>(r0[l], r0[c], r0[r], r1[l], r1[c], r1[r], r2[l], r2[c], r2[r]);
        }
    }
}

// d[i] = the median mix of sample i in raw units: a = t m + (1 - t) c, then c (1 - k) + k a.
// The curve table holds 0..1, so k >= 1 means k = 1, where the mix gives a exactly: the
// operator's "a where k >= 1" needs no branch, and the loop vectorises.
QUIETRA_TARGET_CLONES void MedianMixRow(const uint16_t* __restrict s,
                                                                     const uint16_t* __restrict m,
                                                                     const float* __restrict k, float t,
                                                                     uint16_t* __restrict d, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        const float c = float(s[i]);
        const float a = t * float(m[i]) + (1.0f - t) * c;
        d[i] = MP_ClampSample(c * (1.0f - k[i]) + k[i] * a);
    }
}

inline uint16_t MedianAt(const uint16_t* img, int32_t width, int32_t height, bool pano, int32_t x, int32_t y,
                         int ch) {
    const uint16_t* b[9];
    Block9(img, width, height, pano, x, y, b);
    return Median9<uint16_t>(b[0][ch], b[1][ch], b[2][ch], b[3][ch], b[4][ch], b[5][ch], b[6][ch], b[7][ch],
                             b[8][ch]);
}

// trunc(L) & 0xFFFF for the raw-unit luminance of the plain worker (NaN and negatives give 0).
inline int32_t RawLumIndex(float l) {
    if (!(l > 0.0f)) return 0;
    if (l >= 2147483520.0f) return 0xFFFF;
    return static_cast<int32_t>(l) & 0xFFFF;
}

}  // namespace

int32_t MP_calcPixelDeNoiseMedian(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                  int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (Unchanged("MP_calcPixelDeNoiseMedian", params, 2)) {
        PassThrough(src, dst, width, height);
        return MP_SUCCESS;
    }
    ScratchFrame scratch(width, height, src, dstBytesPerPixel, params, 2, 3, 8);
    if (int32_t rc = scratch.Begin(); rc != MP_SUCCESS) return rc;
    MP_DriverFrame& frame = scratch.Frame();
    uint16_t* block = scratch.Out();
    MP_Params* p = frame.Params();
    CurveTable(p, 1);
    const float t = Slider(p->p[0][0]);
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const uint16_t* source = src;
    const float lr = p->lumr, lg = p->lumg, lb = p->lumb;

    auto effect = [=](int32_t x, int32_t y, MP_Color c) {
        const float l = lr * c.r + lg * c.g + lb * c.b;
        const float k = MP_CurveTable[TableIndex(l * 65535.0f)];
        float v[3];
        const float cc[3] = {c.r, c.g, c.b};
        for (int ch = 0; ch < 3; ++ch) {
            const float a = float(MedianAt(source, width, height, pano, x, y, ch)) * MP_INV65535 * t +
                            cc[ch] * (1.0f - t);
            v[ch] = k >= 1.0f ? a : cc[ch] * (1.0f - k) + k * a;
        }
        return MP_Color{v[0], v[1], v[2]};
    };
    auto plainRow = [=](int32_t y, const uint16_t* s, uint16_t* d) {
        thread_local std::vector<uint16_t> med;
        thread_local std::vector<float> kk;
        med.resize(size_t(width) * 3);
        kk.resize(size_t(width) * 3);
        MedianRow(source, width, height, pano, y, med.data());
        // The curve value of each pixel, repeated for its three samples.
        float* k3 = kk.data();
        for (int32_t x = 0; x < width; ++x) {
            const uint16_t* c = s + size_t(x) * 3;
            const float k = MP_CurveTable[RawLumIndex(lg * float(c[1]) + lr * float(c[0]) + lb * float(c[2]))];
            k3[3 * x] = k3[3 * x + 1] = k3[3 * x + 2] = k;
        }
        MedianMixRow(s, med.data(), k3, t, d, int32_t(size_t(width) * 3));
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    return CopyOut(frame, block, dst, width, height);
}

// ---------------------------------------------------------------------------------------------
// Gap fill. Rows: 0 threshold T0, 1 passes, 2 mean share m0, 3 curve, 4 layer, 5 geometry.
//
// n passes; pass i fills the pixels whose largest 3 x 3 luminance deviation lies in
// min(T/4, 0.02) <= dev < T with (1 - m) median + m mean, T and m falling linearly by pass.
// Pixels outside the band (and outside the geometry) keep their samples exactly.

int32_t MP_GapfillPassCount(float slider) {
    return static_cast<int32_t>(Slider(slider) * 9.0f + 0.1f) + 1;
}

int32_t MP_calcPixelDeNoiseGapfill(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                   int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t n = MP_GapfillPassCount(params->p[1][0]);
    const float T0 = Slider(params->p[0][0]);
    const float m0 = Slider(params->p[2][0]);
    const MP_LayerSettings layer = MP_ReadLayerRow(params, 4);
    if (layer.opacity <= 0.0f || (T0 <= 0.0f && layer.mode <= 0)) {
        PassThrough(src, dst, width, height);
        return MP_SUCCESS;
    }
    ScratchFrame scratch(width, height, src, dstBytesPerPixel, params, 4, 5, 0);
    if (int32_t rc = scratch.Begin(); rc != MP_SUCCESS) return rc;
    MP_DriverFrame& frame = scratch.Frame();
    uint16_t* block = scratch.Out();
    MP_Params* p = frame.Params();
    std::unique_ptr<uint16_t[]> blockB, plane;
    if (!Allocate(blockB, PlaneCount(width, height, 3)) || !Allocate(plane, PlaneCount(width, height, 1)))
        return MP_OUTOFMEMORY;
    uint16_t* lp = plane.get();
    CurveTable(p, 3);

    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const bool geometry = p->geometry_needed != 0;
    uint16_t* A = frame.Output();
    uint16_t* B = blockB.get();
    const uint16_t* in = src;
    uint16_t* out = A;

    try {
        for (int32_t i = 0; i < n; ++i) {
            const float T = float(n - i) * T0 / float(n);
            const float m = float(n - i) * m0 / float(n);
            const float lo = std::min(T * 0.25f, 0.02f);
            // The fixed-point luminances (14-bit weights) of the pass's input, once per pixel.
            LuminancePlane(in, lp, width, height, p);
            MP_ForBlocks(height, 0, [&](int32_t y0, int32_t y1) {
                for (int32_t y = y0; y < y1; ++y) {
                    const uint16_t* pr[3] = {lp + size_t(y == 0 ? 0 : y - 1) * size_t(width), lp + size_t(y) * size_t(width),
                                             lp + size_t(y + 1 >= height ? height - 1 : y + 1) * size_t(width)};
                    // The medians of the whole row at once (vectorised network); used in the band.
                    thread_local std::vector<uint16_t> medRow;
                    medRow.resize(size_t(width) * 3);
                    MedianRow(in, width, height, pano, y, medRow.data());
                    for (int32_t x = 0; x < width; ++x) {
                        const uint16_t* c = Pixel(in, width, x, y);
                        uint16_t* d = out + (size_t(y) * size_t(width) + size_t(x)) * 3;
                        d[0] = c[0], d[1] = c[1], d[2] = c[2];
                        if (geometry && MP_calcGeometryMethodOpacity(x, y, width, height, 5, p) <= 0.0f) continue;
                        const MP_Color cc = MP_SourceColor(c);
                        const int32_t lc = FloatLumIndex(p, cc);
                        int32_t xl, xr;
                        BlockColumns(x, width, pano, xl, xr);
                        int32_t dmax = 0;
                        for (const uint16_t* row : pr)
                            for (int32_t xx : {xl, x, xr}) dmax = std::max(dmax, std::abs(int32_t(row[xx]) - lc));
                        const float dev = float(dmax) * MP_INV65535;
                        if (!(lo <= dev && dev < T)) continue;
                        const float k = MP_CurveTable[lc];
                        if (k <= 0.0f) continue;
                        const uint16_t* b[9];
                        Block9(in, width, height, pano, x, y, b);
                        const float c3[3] = {cc.r, cc.g, cc.b};
                        for (int ch = 0; ch < 3; ++ch) {
                            const uint16_t med = medRow[size_t(x) * 3 + ch];
                            int32_t S = 0;
                            for (int q = 0; q < 9; ++q) S += b[q][ch];
                            const float fill = (1.0f - m) * float(med) * MP_INV65535 +
                                               m * float(S) * MP_INV65535 * 0.11111111f;
                            d[ch] = MP_FloatToSample(c3[ch] * (1.0f - k) + k * fill);
                        }
                    }
                }
            });
            MP_ReportProgress(double(i + 1), double(n));
            in = out;
            out = (out == A) ? B : A;
        }
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    // `in` holds the last pass's result.
    const uint16_t* last = in;
    if (frame.Blending()) {
        const MP_BlendSettings bs = frame.BlendSettings();
        try {
            MP_ForBlocks(height, 0, [&](int32_t y0, int32_t y1) {
                for (int32_t y = y0; y < y1; ++y) {
                    const size_t row = size_t(y) * size_t(width) * 3;
                    const uint16_t* s = src + row;
                    const uint16_t* l = last + row;
                    uint16_t* d = A + row;
                    auto effect = [&l](int32_t, int32_t, MP_Color) { return MP_SourceColor(l); };
                    for (int32_t x = 0; x < width; ++x, s += 3, l += 3, d += 3) MP_BlendPixel(bs, x, y, s, d, effect);
                }
            });
        } catch (const std::bad_alloc&) {
            return MP_OUTOFMEMORY;
        }
    } else if (last != A) {
        std::memcpy(A, last, PlaneCount(width, height, 3) * sizeof(uint16_t));
    }
    return CopyOut(frame, block, dst, width, height);
}
