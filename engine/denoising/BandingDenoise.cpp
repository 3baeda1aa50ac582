// The large-footprint edge-stopping smoothers: banding, colour noise, flatten, detail recovery,
// colour and sky smoothing.
//
// All walk the superquadric footprint of the record's lx table on a coarse grid (SmoothDenoise.h),
// weigh samples by a Gaussian of their offset (MP_DistanceWeights) and by how far their luminance
// lies from the centre's, and read luminances from a 16-bit plane built before the pixel pass.
// A pixel whose footprint holds no sample keeps its samples.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Scalar.h"
#include "engine/denoising/DenoiseTables.h"
#include "engine/denoising/SmoothDenoise.h"

using namespace sdn;

namespace {

// The walk of pixel (x, y): fn(distance weight, pixel index) for every sample. The flat list
// where the whole footprint lies inside the picture, the unchecked column path where only the
// rows are cut, the checked one elsewhere (all visit the same samples in the same order).
template <class Fn>
inline void Walk(const Footprint& fp, const FlatFootprint& flat, int32_t x, int32_t y, int32_t width, int32_t height,
                 Fn&& fn) {
    auto sample = [&](int32_t ky, int32_t kx, int32_t sx, int32_t sy) {
        fn(MP_DistanceWeight(ky, kx), size_t(sy) * size_t(width) + size_t(sx));
    };
    if (UseFastInterior() && FootprintInterior(fp, x, width)) {
        if (y - fp.r >= 0 && y + fp.r <= height - 1) {
            const ptrdiff_t centre = ptrdiff_t(y) * width + x;
            const ptrdiff_t* off = flat.offset.data();
            const float* D = flat.weight.data();
            const size_t n = flat.offset.size();
            for (size_t i = 0; i < n; ++i) fn(D[i], size_t(centre + off[i]));
            return;
        }
        WalkFootprint<false>(fp, x, y, width, height, sample);
    } else {
        WalkFootprint<true>(fp, x, y, width, height, sample);
    }
}

// Whether the eight-lane sums may run: AVX2 present and the fast paths on.
inline bool Lanes8(int32_t, int32_t) { return HaveSums8(); }

inline float Lum(const MP_Params* p, MP_Color c) { return p->lumr * c.r + p->lumg * c.g + p->lumb * c.b; }

inline size_t At(int32_t width, int32_t x, int32_t y) { return size_t(y) * size_t(width) + size_t(x); }

// Common start of the footprint operators: checks, pass-through at opacity 0.
bool Skip(const uint16_t* src, uint16_t* dst, int32_t width, int32_t height, const MP_Params* params,
          int32_t* rc) {
    if (!src || !dst || !params) {
        *rc = MP_ZEROPOINTER;
        return true;
    }
    *rc = MP_SUCCESS;
    if (width <= 0 || height <= 0) return true;
    if (MP_ReadLayerRow(params, 3).opacity <= 0.0f) {
        PassThrough(src, dst, width, height);
        return true;
    }
    return false;
}

// A 65536-entry table filled by f(i) in a table pass.
template <class F>
bool FillTable(std::vector<float>& t, F f) {
    try {
        t.resize(65536);
    } catch (const std::bad_alloc&) {
        return false;
    }
    float* d = t.data();
    MP_ForTable([d, &f](int32_t first, int32_t end) {
        for (int32_t i = first; i < end; ++i) d[i] = f(i);
    });
    return true;
}

inline float DistanceScale(int32_t r) { return 65535.0f / (2.0f * float(r) * float(r)); }

// (i / 65535)^e in double precision, stored as a float.
inline float PowerEntry(int32_t i, float e) {
    return static_cast<float>(std::pow(double(i) / 65535.0, double(e)));
}

// The work of a footprint mean weighted by luminance distance: the source's 16-bit luminance
// plane, the flat footprint and the range weights 1 / (|dl| / 65535 + floor); also fills the
// distance weights and the curve table of row 2.
struct RangeMean {
    std::unique_ptr<uint16_t[]> plane;
    FlatFootprint flat;
    std::vector<float> range;
};

bool PrepareRangeMean(const uint16_t* src, int32_t width, int32_t height, MP_Params* p, const Footprint& fp,
                      float floor, RangeMean& m) {
    if (!Allocate(m.plane, PlaneCount(width, height, 1))) return false;
    LuminancePlane(src, m.plane.get(), width, height, p);
    DistanceWeights(fp.reach, DistanceScale(fp.r));
    if (!BuildFlatFootprint(fp, width, true, m.flat)) return false;
    CurveTable(p, 2);
    return FillTable(m.range,
                     [floor](int32_t i) { return static_cast<float>(1.0 / (double(i) / 65535.0 + double(floor))); });
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Banding. Rows: 0 radius (x 500), 1 strength s, 2 curve, 3 layer, 4 geometry.
//
// e = m (1 - d) + c0 d with m the weighted mean (weight D(kx, ky) / (|dl| + 0.01)) and
// d = min(1, 32 x weighted mean |dl|)^(0.05 + 1.45 s): much structure keeps the pixel.

int32_t MP_calcPixelDeNoiseBanding(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                   int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params) {
    int32_t result;
    if (Skip(src, dst, width, height, params, &result)) return result;
    ScratchFrame scratch(width, height, src, dstBytesPerPixel, params, 3, 4, 1);
    if (int32_t rc = scratch.Begin(); rc != MP_SUCCESS) return rc;
    MP_DriverFrame& frame = scratch.Frame();
    uint16_t* block = scratch.Out();
    MP_Params* p = frame.Params();
    const MP_KernelReach reach = MP_CalcKernelReach(Slider(p->p[0][0]), 500.0f, p, MP_MAX_KERNEL_HEIGHT);
    const Footprint fp = MakeFootprint(p, reach.radius, reach.step, MP_UI_GetPanoramaMode() != 0);
    const float s = Slider(p->p[1][0]);
    const float exponent = 0.05f + 1.45f * s;

    RangeMean rm;
    if (!PrepareRangeMean(src, width, height, p, fp, 0.01f, rm)) return MP_OUTOFMEMORY;
    const FlatFootprint* flat = &rm.flat;
    MP_ForTable([exponent](int32_t first, int32_t end) {
        for (int32_t i = first; i < end; ++i) MP_WeightTable[i] = PowerEntry(i, exponent);
    });

    const uint16_t* lp = rm.plane.get();
    const float* W = rm.range.data();
    const uint16_t* source = src;
    // Sums over the footprint: weight, weighted colour (16-bit units), weighted |dl|.
    struct Sums {
        float w = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
    };
    auto gather = [=](int32_t x, int32_t y, int32_t l0) {
        Sums S;
        Walk(fp, *flat, x, y, width, height, [&](float D, size_t i) {
            const int32_t a = std::abs(l0 - int32_t(lp[i]));
            const float w = D * W[a];
            const uint16_t* c = source + i * 3;
            S.w += w;
            S.r += w * float(c[0]);
            S.g += w * float(c[1]);
            S.b += w * float(c[2]);
            S.a += w * float(a);
        });
        return S;
    };
    auto effect = [=](int32_t x, int32_t y, MP_Color c0) {
        const int32_t l0 = TableIndex(65535.0f * Lum(p, c0));
        const Sums S = gather(x, y, l0);
        if (!(S.w > 0.0f)) return c0;
        const float norm = 65535.0f * S.w;
        const float delta = std::min(65535.0f, 32.0f * S.a / S.w);
        const float d = MP_WeightTable[TableIndex(delta)];
        const float v = MP_CurveTable[l0];
        const float m[3] = {S.r / norm, S.g / norm, S.b / norm};
        const float c[3] = {c0.r, c0.g, c0.b};
        float t[3];
        for (int ch = 0; ch < 3; ++ch) {
            const float e = m[ch] * (1.0f - d) + c[ch] * d;
            t[ch] = c[ch] * (1.0f - v) + e * v;
        }
        return MP_Color{t[0], t[1], t[2]};
    };
    auto finish = [=](int32_t l0, const Sums& S, const uint16_t* s0, uint16_t* d) {
        if (!(S.w > 0.0f)) {
            d[0] = s0[0], d[1] = s0[1], d[2] = s0[2];
            return;
        }
        const float K = 1.0f / S.w;
        const float delta = std::min(65535.0f, 32.0f * K * S.a);
        const float dd = MP_WeightTable[TableIndex(delta)];
        const float v = MP_CurveTable[l0];
        const float keep = dd * v + 1.0f - v;
        const float mix = (1.0f - dd) * v;
        d[0] = MP_ClampSample(K * S.r * mix + float(s0[0]) * keep);
        d[1] = MP_ClampSample(K * S.g * mix + float(s0[1]) * keep);
        d[2] = MP_ClampSample(K * S.b * mix + float(s0[2]) * keep);
    };
    const bool simd = Lanes8(width, height);
    auto plainRow = [=](int32_t y, const uint16_t* s0, uint16_t* d) {
        const bool rowsInside = y - fp.r >= 0 && y + fp.r <= height - 1;
        for (int32_t x = 0; x < width;) {
            if (simd && rowsInside && x - fp.lxmax >= 0 && x + 7 + fp.lxmax <= width - 1) {
                int32_t l0[8];
                for (int k = 0; k < 8; ++k) l0[k] = lp[At(width, x + k, y)];
                float S[5][8];
                FootprintSums8(lp, source, ptrdiff_t(At(width, x, y)), l0, *flat, W, nullptr, S);
                for (int k = 0; k < 8; ++k, s0 += 3, d += 3)
                    finish(l0[k], Sums{S[0][k], S[1][k], S[2][k], S[3][k], S[4][k]}, s0, d);
                x += 8;
                continue;
            }
            const int32_t l0 = lp[At(width, x, y)];
            finish(l0, gather(x, y, l0), s0, d);
            ++x, s0 += 3, d += 3;
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    return CopyOut(frame, block, dst, width, height);
}

// ---------------------------------------------------------------------------------------------
// Colour noise. Rows: 0 radius (x 50 / 3), 1 strength s, 2 curve, 3 layer, 4 geometry.
//
// The pixel keeps its luminance and takes the colour of the weighted mean (weight D(kx, ky) /
// (|dl| + 0.001)), brought to its luminance and mixed in by s.

void MP_DeNoiseColorReach(const MP_Params* p, int32_t* radius, int32_t* step) {
    const double v = double(Slider(p->p[0][0])) * 50.0 / 3.0 * double(p->previewscalingfactor) *
                     double(p->unit_kernel_multiplier);
    int32_t r = TruncClamp(v, 0, MP_MAX_KERNEL_HEIGHT);
    r -= r % 4;
    if (r < 1) {
        *radius = 1;
        *step = 1;
    } else {
        *radius = r;
        *step = 4;
    }
}

int32_t MP_calcPixelDeNoiseColor(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                 int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params) {
    int32_t result;
    if (Skip(src, dst, width, height, params, &result)) return result;
    const float s = Slider(params->p[1][0]);
    if (s <= 0.0f && MP_ReadLayerRow(params, 3).mode <= 0) {  // no colour is transferred
        PassThrough(src, dst, width, height);
        return MP_SUCCESS;
    }
    ScratchFrame scratch(width, height, src, dstBytesPerPixel, params, 3, 4, 4);
    if (int32_t rc = scratch.Begin(); rc != MP_SUCCESS) return rc;
    MP_DriverFrame& frame = scratch.Frame();
    uint16_t* block = scratch.Out();
    MP_Params* p = frame.Params();
    int32_t r, step;
    MP_DeNoiseColorReach(p, &r, &step);
    const Footprint fp = MakeFootprint(p, r, step, MP_UI_GetPanoramaMode() != 0);

    RangeMean rm;
    if (!PrepareRangeMean(src, width, height, p, fp, 0.001f, rm)) return MP_OUTOFMEMORY;
    const FlatFootprint* flat = &rm.flat;

    const uint16_t* lp = rm.plane.get();
    const float* W = rm.range.data();
    const uint16_t* source = src;
    const float lr = p->lumr, lg = p->lumg, lb = p->lumb;
    // Weighted mean colour in 16-bit units; false without samples.
    auto mean = [=](int32_t x, int32_t y, int32_t l0, float m[3]) {
        float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
        Walk(fp, *flat, x, y, width, height, [&](float D, size_t i) {
            const float w = D * W[std::abs(int32_t(lp[i]) - l0)];
            const uint16_t* c = source + i * 3;
            sw += w;
            sr += w * float(c[0]);
            sg += w * float(c[1]);
            sb += w * float(c[2]);
        });
        if (!(sw > 0.0f)) return false;
        m[0] = sr / sw, m[1] = sg / sw, m[2] = sb / sw;
        return true;
    };
    auto effect = [=](int32_t x, int32_t y, MP_Color c0) {
        const int32_t l0 = lp[At(width, x, y)];
        float m[3];
        if (!mean(x, y, l0, m)) return c0;
        for (float& v : m) v *= MP_INV65535;
        const float L = lr * m[0] + lg * m[1] + lb * m[2];
        const float q = s * (float(l0) * MP_INV65535) / (L + 0.001f);
        const float v = MP_CurveTable[l0];
        const float c[3] = {c0.r, c0.g, c0.b};
        float t[3];
        for (int ch = 0; ch < 3; ++ch) {
            t[ch] = std::min(1.0f, c[ch] * (1.0f - s) + q * m[ch]);
            if (v < 1.0f) t[ch] = c[ch] * (1.0f - v) + t[ch] * v;
        }
        return MP_Color{t[0], t[1], t[2]};
    };
    auto finish = [=](int32_t l0, const float m[3], const uint16_t* s0, uint16_t* d) {
        const float L = lr * m[0] + lg * m[1] + lb * m[2];
        const float q = s * float(l0) / (L + 0.001f);
        const float v = MP_CurveTable[l0];
        const float keep = v * (1.0f - s) + 1.0f - v;
        for (int ch = 0; ch < 3; ++ch) d[ch] = MP_ClampSample(std::min(65535.0f, float(s0[ch]) * keep + m[ch] * v * q));
    };
    const bool simd = Lanes8(width, height);
    auto plainRow = [=](int32_t y, const uint16_t* s0, uint16_t* d) {
        const bool rowsInside = y - fp.r >= 0 && y + fp.r <= height - 1;
        for (int32_t x = 0; x < width;) {
            if (simd && rowsInside && x - fp.lxmax >= 0 && x + 7 + fp.lxmax <= width - 1) {
                int32_t l0[8];
                for (int k = 0; k < 8; ++k) l0[k] = lp[At(width, x + k, y)];
                float S[5][8];
                FootprintSums8(lp, source, ptrdiff_t(At(width, x, y)), l0, *flat, W, nullptr, S);
                for (int k = 0; k < 8; ++k, s0 += 3, d += 3) {
                    if (!(S[0][k] > 0.0f)) {
                        d[0] = s0[0], d[1] = s0[1], d[2] = s0[2];
                        continue;
                    }
                    const float m[3] = {S[1][k] / S[0][k], S[2][k] / S[0][k], S[3][k] / S[0][k]};
                    finish(l0[k], m, s0, d);
                }
                x += 8;
                continue;
            }
            const int32_t l0 = lp[At(width, x, y)];
            float m[3];
            if (mean(x, y, l0, m))
                finish(l0, m, s0, d);
            else
                d[0] = s0[0], d[1] = s0[1], d[2] = s0[2];
            ++x, s0 += 3, d += 3;
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    return CopyOut(frame, block, dst, width, height);
}

// ---------------------------------------------------------------------------------------------
// Flatten. Rows: 0 radius (x 50), 1 strength s, 2 curve, 3 layer, 4 geometry.
//
// Each pixel's colour is scaled so that its luminance moves to the plain mean luminance of its
// footprint; d = min(1, 16 x mean |dl|)^(0.01 + 1.49 s) holds the move back near structure.
// Writes the destination directly: a pixel reads only itself and the luminance plane.

int32_t MP_calcPixelDeNoiseFlatten(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                   int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params) {
    int32_t result;
    if (Skip(src, dst, width, height, params, &result)) return result;
    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 1;
    MP_DriverFrame frame(width, height, src, dst, dstBytesPerPixel, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    MP_Params* p = frame.Params();
    const MP_KernelReach reach = MP_CalcKernelReach(Slider(p->p[0][0]), 50.0f, p, MP_MAX_KERNEL_HEIGHT);
    const Footprint fp = MakeFootprint(p, reach.radius, reach.step, MP_UI_GetPanoramaMode() != 0);
    FlatFootprint flatList;
    if (!BuildFlatFootprint(fp, width, false, flatList)) return MP_OUTOFMEMORY;
    const FlatFootprint* flat = &flatList;
    const float exponent = 0.01f + 1.49f * Slider(p->p[1][0]);

    std::unique_ptr<uint16_t[]> plane;
    if (!Allocate(plane, PlaneCount(width, height, 1))) return MP_OUTOFMEMORY;
    LuminancePlane(src, plane.get(), width, height, p);
    CurveTable(p, 2);
    MP_ForTable([exponent](int32_t first, int32_t end) {
        for (int32_t i = first; i < end; ++i) MP_WeightTable[i] = PowerEntry(i, exponent);
    });

    const uint16_t* lp = plane.get();
    // The factor f of pixel (x, y) with float luminance lambda and index l0; 1 without samples.
    auto factor = [=](int32_t x, int32_t y, float lambda, int32_t l0) {
        int64_t n = 0, sl = 0, sa = 0;
        Walk(fp, *flat, x, y, width, height, [&](float, size_t i) {
            const int32_t l1 = lp[i];
            ++n;
            sl += l1;
            sa += std::abs(l0 - l1);
        });
        if (n == 0) return 1.0f;
        const float delta = std::min(65535.0f, float(sa) * (MP_INV65535 / float(n)) * 1048560.0f);
        const float d = MP_WeightTable[TableIndex(delta)];
        const float mu = float(sl) / (65535.0f * float(n));
        const float C = MP_CurveTable[l0];
        return C * (d + (1.0f - d) * mu / (lambda + 0.001f)) + (1.0f - C);
    };
    auto effect = [=](int32_t x, int32_t y, MP_Color c0) {
        const float lambda = Lum(p, c0);
        const float f = factor(x, y, lambda, TableIndex(65535.0f * lambda));
        return MP_Color{std::min(1.0f, c0.r * f), std::min(1.0f, c0.g * f), std::min(1.0f, c0.b * f)};
    };
    auto plainRow = [=](int32_t y, const uint16_t* s0, uint16_t* d) {
        for (int32_t x = 0; x < width; ++x, s0 += 3, d += 3) {
            const int32_t l0 = lp[At(width, x, y)];
            const float f = factor(x, y, float(l0) / 65535.0f, l0);
            d[0] = MP_ClampSample(std::min(65535.0f, float(s0[0]) * f));
            d[1] = MP_ClampSample(std::min(65535.0f, float(s0[1]) * f));
            d[2] = MP_ClampSample(std::min(65535.0f, float(s0[2]) * f));
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// ---------------------------------------------------------------------------------------------
// Detail recovery. Rows: 0 radius (x 50), 1 strength s, 2 curve, 3 layer, 4 geometry. The
// destination holds the current result (and receives the output), the source the reference.
// Where the current result shows luminance structure, each channel moves towards the
// reference's luminance ratio.

void MP_DeNoiseRecoverReach(const MP_Params* p, int32_t* radius, int32_t* step) {
    const double v = double(Slider(p->p[0][0])) * 50.0 * double(p->previewscalingfactor) *
                     double(p->unit_kernel_multiplier);
    int32_t r = TruncClamp(v, 0, MP_MAX_KERNEL_HEIGHT);
    r -= r % 4;
    *radius = std::max(1, r);
    // Small radii sample every neighbour (a step of 4 at radius 1 would see only the
    // upper-left neighbour, and nothing at all in the first row and column).
    *step = std::min(4, *radius);
}

int32_t MP_calcPixelDeNoiseRecover(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                   int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || src == dst) return MP_SUCCESS;
    const float s = Slider(params->p[1][0]);
    const MP_LayerSettings layer = MP_ReadLayerRow(params, 3);
    if (layer.opacity <= 0.0f || (s <= 0.0f && layer.mode <= 0)) return MP_SUCCESS;  // nothing moves

    // The frame's base picture is the current result.
    ScratchFrame scratch(width, height, dst, dstBytesPerPixel, params, 3, 4, 1);
    if (int32_t rc = scratch.Begin(); rc != MP_SUCCESS) return rc;
    MP_DriverFrame& frame = scratch.Frame();
    uint16_t* block = scratch.Out();
    MP_Params* p = frame.Params();
    int32_t r, step;
    MP_DeNoiseRecoverReach(p, &r, &step);
    const Footprint fp = MakeFootprint(p, r, step, MP_UI_GetPanoramaMode() != 0);

    std::unique_ptr<uint16_t[]> plane;
    if (!Allocate(plane, PlaneCount(width, height, 1))) return MP_OUTOFMEMORY;
    DistanceWeights(fp.reach, DistanceScale(fp.r));
    FlatFootprint flatList;
    if (!BuildFlatFootprint(fp, width, true, flatList)) return MP_OUTOFMEMORY;
    const FlatFootprint* flat = &flatList;
    LuminancePlane(dst, plane.get(), width, height, p);
    CurveTable(p, 2);

    const uint16_t* lp = plane.get();
    const uint16_t* reference = src;
    // The moved colour before the curve mix and the curve value v; false without samples.
    auto compute = [=](int32_t x, int32_t y, MP_Color c, float t[3], float* v) {
        const float lambda = Lum(p, c);
        const int32_t l0 = TableIndex(65535.0f * lambda);
        float sw = 0.0f, sa = 0.0f;
        Walk(fp, *flat, x, y, width, height, [&](float w, size_t i) {
            sw += w;
            sa += w * float(std::abs(l0 - int32_t(lp[i])));
        });
        if (!(sw > 0.0f)) return false;
        const float detail = MP_Clampf(4.0f * sa / (65535.0f * sw), 0.0f, 1.0f);
        const float ls = Lum(p, MP_SourceColor(reference + At(width, x, y) * 3));
        const float rho = lambda > 0.0f ? ls / lambda : ls;
        const float mu = detail * s;
        const float cc[3] = {c.r, c.g, c.b};
        for (int ch = 0; ch < 3; ++ch)
            t[ch] = std::min(1.0f, cc[ch] * (1.0f - cc[ch] * mu) + cc[ch] * mu * (cc[ch] * rho));
        *v = MP_CurveTable[l0];
        return true;
    };
    auto effect = [=](int32_t x, int32_t y, MP_Color c) {
        float t[3], v;
        if (!compute(x, y, c, t, &v)) return c;
        return MP_Color{c.r * (1.0f - v) + t[0] * v, c.g * (1.0f - v) + t[1] * v, c.b * (1.0f - v) + t[2] * v};
    };
    auto plainRow = [=](int32_t y, const uint16_t* s0, uint16_t* d) {
        for (int32_t x = 0; x < width; ++x, s0 += 3, d += 3) {
            const MP_Color c = MP_SourceColor(s0);
            float t[3], v;
            if (!compute(x, y, c, t, &v)) {
                d[0] = s0[0], d[1] = s0[1], d[2] = s0[2];
                continue;
            }
            d[0] = MP_FloatToSample(v * t[0] + (1.0f - v) * c.r);
            d[1] = MP_FloatToSample(v * t[1] + (1.0f - v) * c.g);
            d[2] = MP_FloatToSample(v * t[2] + (1.0f - v) * c.b);
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    return CopyOut(frame, block, dst, width, height);
}

// ---------------------------------------------------------------------------------------------
// Colour and sky smoothing. Rows: 0 radius (x 500), 1 smoothness h1, 2 chosen colour (red,
// green, blue in values 2..4), 3 layer, 4 geometry.
//
// e = m (1 - beta) + c0 beta with beta the weighted mean of |dl|^eta (weight D(kx, ky) / (|dl| +
// 0.05)); faded in by hw = (1 - |tau - n|_1 / 3)^24, n the direction of the weighted mean colour.

namespace {

int32_t ColorSmoothDriver(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t dstBytesPerPixel,
                          MP_Params* params, bool sky) {
    int32_t result;
    if (Skip(src, dst, width, height, params, &result)) return result;
    ScratchFrame scratch(width, height, src, dstBytesPerPixel, params, 3, 4, 1);
    if (int32_t rc = scratch.Begin(); rc != MP_SUCCESS) return rc;
    MP_DriverFrame& frame = scratch.Frame();
    uint16_t* block = scratch.Out();
    MP_Params* p = frame.Params();
    const MP_KernelReach reach = MP_CalcKernelReach(Slider(p->p[0][0]), 500.0f, p, MP_MAX_KERNEL_HEIGHT);
    const Footprint fp = MakeFootprint(p, reach.radius, reach.step, MP_UI_GetPanoramaMode() != 0);
    const float eta = (Slider(p->p[1][0]) * 0.999f + 0.001f) * 2.0f;
    float tau[3];
    MP_Normalize3(Slider(p->p[2][2]) + 0.001f, Slider(p->p[2][3]) + 0.001f, Slider(p->p[2][4]) + 0.001f, &tau[0],
                  &tau[1], &tau[2]);

    std::unique_ptr<uint16_t[]> plane;
    std::vector<float> power, range;
    if (!Allocate(plane, PlaneCount(width, height, 1))) return MP_OUTOFMEMORY;
    DistanceWeights(fp.reach, DistanceScale(fp.r));
    FlatFootprint flatList;
    if (!BuildFlatFootprint(fp, width, true, flatList)) return MP_OUTOFMEMORY;
    const FlatFootprint* flat = &flatList;
    if (!FillTable(power, [eta](int32_t i) { return PowerEntry(i, eta); }) ||
        !FillTable(range, [](int32_t i) { return static_cast<float>(1.0 / (double(i) / 65535.0 + double(0.05f))); }))
        return MP_OUTOFMEMORY;
    MP_ForTable([](int32_t first, int32_t end) {
        for (int32_t i = first; i < end; ++i) MP_CurveTable[i] = PowerEntry(i, 24.0f);
    });
    LuminancePlane(src, plane.get(), width, height, p);

    const uint16_t* lp = plane.get();
    const float* W = range.data();
    const float* Pi = power.data();
    const uint16_t* source = src;
    // t of pixel (x, y); skyIndex picks the hue index form of the sky plain worker.
    // t from the footprint sums (weight, weighted R, G, B, weighted |dl|^eta); skyIndex picks
    // the hue index form of the sky plain worker.
    auto finish = [=](const float S[5], MP_Color c0, bool skyIndex) {
        const float sw = S[0], sr = S[1], sg = S[2], sb = S[3], sp = S[4];
        if (!(sw > 0.0f)) return c0;
        const float beta = sp / sw;
        const float norm = 65535.0f * sw;
        float n[3];
        MP_Normalize3(sr + 0.001f, sg + 0.001f, sb + 0.001f, &n[0], &n[1], &n[2]);
        const float delta = std::fabs(tau[0] - n[0]) + std::fabs(tau[1] - n[1]) + std::fabs(tau[2] - n[2]);
        const int32_t k = skyIndex ? TableIndex((3.0f - delta) * 21845.0f) : TableIndex((1.0f - 0.33333f * delta) * 65535.0f);
        const float hw = MP_CurveTable[k];
        const float m[3] = {sr / norm, sg / norm, sb / norm};
        const float c[3] = {c0.r, c0.g, c0.b};
        float t[3];
        for (int ch = 0; ch < 3; ++ch) {
            const float e = m[ch] * (1.0f - beta) + c[ch] * beta;
            t[ch] = e * hw + c[ch] * (1.0f - hw);
        }
        return MP_Color{t[0], t[1], t[2]};
    };
    auto compute = [=](int32_t x, int32_t y, MP_Color c0, bool skyIndex) {
        const int32_t l0 = lp[At(width, x, y)];
        float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f, sp = 0.0f;
        Walk(fp, *flat, x, y, width, height, [&](float D, size_t i) {
            const int32_t d = std::abs(int32_t(lp[i]) - l0);
            const float w = D * W[d];
            const uint16_t* c = source + i * 3;
            sw += w;
            sr += w * float(c[0]);
            sg += w * float(c[1]);
            sb += w * float(c[2]);
            sp += w * Pi[d];
        });
        const float S[5] = {sw, sr, sg, sb, sp};
        return finish(S, c0, skyIndex);
    };
    auto effect = [=](int32_t x, int32_t y, MP_Color c0) { return compute(x, y, c0, false); };
    const bool simd = Lanes8(width, height);
    auto plainRow = [=](int32_t y, const uint16_t* s0, uint16_t* d) {
        const bool rowsInside = y - fp.r >= 0 && y + fp.r <= height - 1;
        for (int32_t x = 0; x < width;) {
            if (simd && rowsInside && x - fp.lxmax >= 0 && x + 7 + fp.lxmax <= width - 1) {
                int32_t l0[8];
                for (int k = 0; k < 8; ++k) l0[k] = lp[At(width, x + k, y)];
                float S[5][8];
                FootprintSums8(lp, source, ptrdiff_t(At(width, x, y)), l0, *flat, W, Pi, S);
                for (int k = 0; k < 8; ++k, s0 += 3, d += 3) {
                    const float Sk[5] = {S[0][k], S[1][k], S[2][k], S[3][k], S[4][k]};
                    MP_WriteColor(d, finish(Sk, MP_SourceColor(s0), sky));
                }
                x += 8;
                continue;
            }
            MP_WriteColor(d, compute(x, y, MP_SourceColor(s0), sky));
            ++x, s0 += 3, d += 3;
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    return CopyOut(frame, block, dst, width, height);
}

}  // namespace

int32_t MP_calcPixelColorSmooth(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params) {
    return ColorSmoothDriver(width, height, src, dst, dstBytesPerPixel, params, false);
}

int32_t MP_calcPixelSkySmooth(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                              int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params) {
    return ColorSmoothDriver(width, height, src, dst, dstBytesPerPixel, params, true);
}
