// The window-and-chain frame shared by the local tone-mapping operators and the iterative pass
// (internal to engine/merge).
//
// Per pixel: source colour c0; centre luminance (the luminance plane's value Lc, or computed
// from the colour for operators that say so); window statistics over the edge-preserving
// window (weights W(ky, kx) x R[|Lc - Lk|]); tone compression c0b; the operator's effect e;
// damping and dark compression; edge protection; masking by S[Lc]; write. Three workers: the
// blending worker (layer mode, opacity, geometry) with the general window, the plain general
// worker and the unrolled 3x3 worker used unmasked with C = 1.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "engine/blocks/Blend.h"
#include "engine/core/DriverFrame.h"
#include "engine/core/MP_Params.h"
#include "engine/blocks/Sample.h"

namespace mp_tm {

// trunc(v) for table indexes: NaN gives 0, values beyond the int range are limited to it.
inline int32_t TruncIndex(float v) {
    if (!(v == v)) return 0;
    if (v >= 2147483520.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(v);
}
inline int32_t Index16(float v) { return TruncIndex(v) & 0xFFFF; }

enum class Worker { Masked, General, Window3x3 };

// Window sums. Which of the optional sums an operator needs is told by its flags.
struct Stats {
    float wsum = 0.0f;
    float lsum = 0.0f;
    float dsum = 0.0f;
    float bsum = 0.0f;           // signed difference sum (Lc - Lk) x w
    float det = 0.0f;            // signed root sum +-Q[dk] x w
    float csum[3] = {0, 0, 0};   // colour sums (source samples)
    float inv = 0.0f;            // 1 / wsum
    float m = 0.0f;              // local mean, 0..1
    float dist = 0.0f;           // local distance, 0..1
    float b = 0.0f;              // signed local difference, -1..1
    bool empty = false;          // no sample in the window (image narrower than one step)
};

// Tables and settings of one run (read by all workers).
struct Run {
    int32_t width = 0;
    int32_t height = 0;
    int32_t C = 1;
    int32_t step = 1;
    int32_t lxLimit = 1;          // half widths read from lx are limited to this (W's columns)
    bool panorama = false;
    bool edge = false;            // tmedgeprotectmul >= 0.001
    bool guided = false;          // option-bit branch (guide image filled)
    float s = 0.0f;
    float lc = 0.0f;
    float lumr = 0, lumg = 0, lumb = 0;
    float w3[3] = {1, 1, 1};      // 3x3 weights: centre, edge, corner (before the range weight)
    const uint16_t* src = nullptr;
    const uint16_t* plane = nullptr;
    const uint16_t* guide = nullptr;
    const MP_Params* params = nullptr;
    const float* W = nullptr;     // spatial weights, centre entry
    const float* R = nullptr;
    const float* Q = nullptr;
    const float* S = nullptr;
    const float* TC = nullptr;
    const float* EP = nullptr;
};

// Module tables (ToneMapFrame.cpp).
float* RangeTable();
float* RootTable();
float* MaskTable();
float* LogRatioTable();
float* PowerTable();
float* IterGainTable();

// The shared table passes: range, root and mask; the range pass alone; the mask pass alone.
void TablesRQS(int32_t first, int32_t end, const MP_Params* p);
void TablesR(int32_t first, int32_t end);
void TablesS(int32_t first, int32_t end, const MP_Params* p);

// What one frame run is made of.
struct Setup {
    float s = 0.0f;
    float x = 0.0f;                   // weight factor of the spatial table
    int32_t progressStep = 1;         // 0: no progress (iterative pass)
    bool outputBlock = false;         // operators that read neighbouring source colours (own block)
    uint16_t* plane = nullptr;        // supplied plane (iterative pass), else allocated
    uint16_t* guide = nullptr;        // supplied guide image (iterative pass)
    bool fixed3x3 = false;            // 3x3 weights 1, 0.999985, 0.999969 instead of W
    bool gaussWeights = false;        // x = 65535 / (2 C^2) instead of 1 / (C x C)
};

// Allocation that reports failure by a null pointer (never throws).
template <class T>
std::unique_ptr<T[]> TryAlloc(size_t n) {
    return std::unique_ptr<T[]>(new (std::nothrow) T[n]);
}

// --- Window statistics ---------------------------------------------------------------------------

template <class Op>
inline void Accumulate(const Run& run, Stats& st, int32_t Lc, int32_t Lk, float Wv, size_t pixel) {
    const int32_t d = Lc > Lk ? Lc - Lk : Lk - Lc;
    const int32_t dk = d > 65535 ? 65535 : d;
    const float wk = Wv * run.R[dk];
    st.wsum += wk;
    st.lsum += float(Lk) * wk;
    st.dsum += float(dk) * wk;
    if constexpr (Op::kSignedSum) st.bsum += float(Lc - Lk) * wk;
    if constexpr (Op::kRootSum) st.det += (Lc < Lk ? -run.Q[dk] : run.Q[dk]) * wk;
    if constexpr (Op::kColourSums) {
        const uint16_t* c = run.src + pixel * 3;
        st.csum[0] += float(c[0]) * wk;
        st.csum[1] += float(c[1]) * wk;
        st.csum[2] += float(c[2]) * wk;
    }
}

// The general window: rows and columns sampled every step-th offset from -C and -lx; outside
// panorama mode the offsets that leave the image are skipped, in panorama mode the first row is
// image row 0 and columns wrap around.
template <class Op>
inline Stats WindowGeneral(const Run& run, int32_t x, int32_t y, int32_t Lc) {
    Stats st;
    if constexpr (Op::kColourSums) st.csum[0] = st.csum[1] = st.csum[2] = 0.01f;
    const int32_t C = run.C, step = run.step, w = run.width, h = run.height;
    int32_t y1 = -C;
    if (y - C < 0) y1 = run.panorama ? -y : -C + ((C - y + step - 1) / step) * step;
    const int32_t y2 = (y + C >= h - 1) ? h - 1 - y : C;
    for (int32_t ky = y1; ky <= y2; ky += step) {
        int32_t lx = run.params->lx[MP_MAX_KERNEL_HEIGHT + ky];
        lx = lx < 0 ? 0 : (lx > run.lxLimit ? run.lxLimit : lx);
        const size_t rowBase = size_t(y + ky) * size_t(w);
        const uint16_t* prow = run.plane + rowBase;
        const float* wrow = run.W + ptrdiff_t(ky) * 1001;
        if (!run.panorama) {
            int32_t x1 = -lx;
            if (x - lx < 0) x1 = -lx + ((lx - x + step - 1) / step) * step;
            const int32_t x2 = (x + lx >= w - 1) ? w - 1 - x : lx;
            for (int32_t kx = x1; kx <= x2; kx += step)
                Accumulate<Op>(run, st, Lc, prow[x + kx], wrow[kx], rowBase + size_t(x + kx));
        } else {
            for (int32_t kx = -lx; kx <= lx; kx += step) {
                int32_t col = (x + kx) % w;
                if (col < 0) col += w;
                Accumulate<Op>(run, st, Lc, prow[col], wrow[kx], rowBase + size_t(col));
            }
        }
    }
    return st;
}

// The 3x3 window: the pixel and its eight neighbours, rows clamped, columns clamped (or wrapped
// in panorama mode), whatever step and lx hold.
template <class Op>
inline Stats Window3x3(const Run& run, int32_t x, int32_t y, int32_t Lc) {
    Stats st;
    const int32_t w = run.width, h = run.height;
    const int32_t ym = y > 0 ? y - 1 : 0, yp = y + 1 < h ? y + 1 : h - 1;
    int32_t xm, xp;
    if (run.panorama) {
        xm = x > 0 ? x - 1 : w - 1;
        xp = x + 1 < w ? x + 1 : 0;
    } else {
        xm = x > 0 ? x - 1 : 0;
        xp = x + 1 < w ? x + 1 : w - 1;
    }
    auto at = [&](int32_t yy, int32_t xx) { return size_t(yy) * size_t(w) + size_t(xx); };
    auto sample = [&](int32_t yy, int32_t xx, float wv) {
        const size_t i = at(yy, xx);
        Accumulate<Op>(run, st, Lc, run.plane[i], wv, i);
    };
    Accumulate<Op>(run, st, Lc, Lc, run.w3[0], at(y, x));
    sample(y, xm, run.w3[1]);
    sample(y, xp, run.w3[1]);
    sample(ym, x, run.w3[1]);
    sample(yp, x, run.w3[1]);
    sample(ym, xm, run.w3[2]);
    sample(ym, xp, run.w3[2]);
    sample(yp, xm, run.w3[2]);
    sample(yp, xp, run.w3[2]);
    return st;
}

// --- The chain ---------------------------------------------------------------------------------

MP_Color ToneCompress(MP_Color c, float L0, float lc, const float* TC);
MP_Color DampDark(MP_Color base, MP_Color eff, float lumr, float lumg, float lumb, float k, float L0);

struct ChainResult {
    MP_Color c0;
    MP_Color e;
    float v;  // mask value
};

template <class Op>
inline ChainResult Chain(const Run& run, const Op& op, int32_t x, int32_t y, Worker kind) {
    const size_t pixel = size_t(y) * size_t(run.width) + size_t(x);
    const uint16_t* s = run.src + pixel * 3;
    ChainResult res;
    res.c0 = MP_SourceColor(s);
    const MP_Color c0 = res.c0;
    int32_t Lc;
    float L0;
    if (Op::kColourCentre && kind != Worker::Window3x3) {
        if (run.guided) {
            const uint16_t* g = run.guide + pixel * 3;
            const float k = 1.0f / 32767.0f;
            L0 = run.lumr * c0.r * (float(g[0]) * k) + run.lumg * c0.g * (float(g[1]) * k) +
                 run.lumb * c0.b * (float(g[2]) * k);
        } else {
            L0 = run.lumr * c0.r + run.lumg * c0.g + run.lumb * c0.b;
        }
        Lc = TruncIndex(L0 * 65535.0f);
        Lc = Lc < 0 ? 0 : (Lc > 65535 ? 65535 : Lc);
    } else {
        Lc = run.plane[pixel];
        L0 = float(Lc) * MP_INV65535;
    }
    Stats st = kind == Worker::Window3x3 ? Window3x3<Op>(run, x, y, Lc) : WindowGeneral<Op>(run, x, y, Lc);
    if (st.wsum > 0.0f) {
        st.inv = 1.0f / st.wsum;
        st.m = st.lsum * st.inv * MP_INV65535;
        st.dist = st.dsum * st.inv * MP_INV65535;
        st.b = st.bsum * st.inv * MP_INV65535;
    } else {
        // An empty window (image narrower than one step): the pixel stands for its surroundings.
        st.empty = true;
        st.inv = 0.0f;
        st.m = L0;
        st.dist = 0.0f;
        st.b = 0.0f;
    }
    const MP_Color c0b = ToneCompress(c0, L0, run.lc, run.TC);
    MP_Color e = op.Step(run, st, c0b, c0, L0, Lc, kind);
    e = DampDark(c0b, e, run.lumr, run.lumg, run.lumb, 0.7f, L0);
    if (run.edge) {
        const float ep = run.EP[Index16(st.dist * run.s * 65535.0f)];
        const float q = 1.0f - ep;
        e = MP_Color{ep * e.r + q * c0b.r, ep * e.g + q * c0b.g, ep * e.b + q * c0b.b};
    }
    const int32_t mi = (Op::kMaskFromL0 && kind != Worker::Window3x3) ? Index16(L0 * 65535.0f) : (Lc & 0xFFFF);
    res.v = run.S[mi];
    res.e = e;
    return res;
}

inline MP_Color MaskOut(const ChainResult& r) {
    const float v = r.v, q = 1.0f - r.v;
    return MP_Color{v * r.e.r + q * r.c0.r, v * r.e.g + q * r.c0.g, v * r.e.b + q * r.c0.b};
}

// The gain law of a table-free frame operator by kernel name (meanexp, fattal, intense, gradlum,
// constgradlum, sigmoid) for given window values, to check the laws against worked values.
// Other names return c0b.
MP_Color OperatorStep(const char* kernel, float s, MP_Color c0b, float L0, float m, float dist, float b);

// Prepares the run (kernel reach, luminance plane, spatial weights, tables) and runs the pixel
// pass with the worker the settings choose. tables(first, end, params) is the operator's table
// pass; it runs after the run values are known (setup.s is final).
int32_t PrepareRun(MP_DriverFrame& frame, const Setup& setup, Run& run, std::unique_ptr<uint16_t[]>& plane,
                   std::unique_ptr<uint16_t[]>& guide);
void FinishTables(Run& run, const MP_Params* p);

template <class Op, class TableFn>
int32_t RunFrame(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, int32_t dstBpp,
                 const MP_Params* params, const Setup& setup, const Op& op, TableFn&& tables) {
    MP_OperatorRows rows;
    rows.layerRow = 6;
    rows.geometryRow = 7;
    rows.progressStep = setup.progressStep;
    rows.balancedRows = true;
    // An operator that reads neighbouring source colours builds its result in an output image
    // of its own and copies it over the destination after the last wait (so src may equal dst,
    // and a stopped run copies nothing).
    std::unique_ptr<uint16_t[]> block;
    const size_t samples = width > 0 && height > 0 ? size_t(width) * size_t(height) * 3 : 0;
    if (setup.outputBlock && samples > 0) {
        block = TryAlloc<uint16_t>(samples);
        if (!block) return MP_OUTOFMEMORY;
    }
    MP_DriverFrame frame(width, height, src, block ? block.get() : dst, dstBpp, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    if (width <= 0 || height <= 0 || !src || !dst) return frame.Finish();
    Run run;
    std::unique_ptr<uint16_t[]> plane, guide;
    rc = PrepareRun(frame, setup, run, plane, guide);
    if (rc != MP_SUCCESS) return rc;
    const MP_Params* p = frame.Params();
    MP_ForTable([&](int32_t first, int32_t end) { tables(first, end, p); });
    FinishTables(run, p);

    const Run& r = run;
    auto effect = [&r, &op](int32_t x, int32_t y, MP_Color) { return MaskOut(Chain(r, op, x, y, Worker::Masked)); };
    const bool use3x3 = run.C == 1;
    auto plainRow = [&r, &op, use3x3](int32_t y, const uint16_t*, uint16_t* out) {
        for (int32_t x = 0; x < r.width; ++x, out += 3) {
            if (use3x3) {
                const ChainResult c = Chain(r, op, x, y, Worker::Window3x3);
                const float V = 65535.0f * c.v, Q = 65535.0f - V;
                out[0] = MP_ClampSample(V * c.e.r + Q * c.c0.r);
                out[1] = MP_ClampSample(V * c.e.g + Q * c.c0.g);
                out[2] = MP_ClampSample(V * c.e.b + Q * c.c0.b);
            } else {
                MP_WriteColor(out, MaskOut(Chain(r, op, x, y, Worker::General)));
            }
        }
    };
    rc = frame.RunPixelPass(effect, plainRow);
    if (rc != MP_SUCCESS) return rc;
    rc = frame.Finish();
    if (rc == MP_SUCCESS && block) std::memcpy(dst, block.get(), samples * sizeof(uint16_t));
    return rc;
}

}  // namespace mp_tm
