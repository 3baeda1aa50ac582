// The edge-preserving (bilateral) neighbourhood shared by the smoothing and local-contrast
// operators: image, channel and glare smoothing, focus, local contrast (plain, buffered and
// masked), local contour, colour contrast and colour clouds.
//
// Every operator samples the same window around a pixel: rows dy = -r .. r and, in row dy,
// columns dx = -lx[dy] .. lx[dy] (the kernel footprint of the record), both on the grid of the
// loop step. A neighbour weighs Gauss(dx, dy) x range(luminance difference); the Gaussian part
// is the engine's 1001 x 1001 distance table (MP_DistanceWeights), filled here for every
// offset the footprint can reach, exp(-(dx^2 + dy^2) / (2 r^2)) through the exp table, so no
// result depends on the operator that ran before. The range part and what is summed are the
// operator's own: the visitor gets the neighbour's pixel index and its Gaussian weight.
//
// Window limits:
// - rows: dy starts at -r, raised by the loop step until y + dy >= 0 (the grid stays aligned
//   with the centre row); in panorama mode it starts at max(-r, -y) exactly. It ends at
//   min(r, height - 1 - y).
// - columns: dx starts at -lx[dy], raised by the loop step until x + dx >= 0, and ends at
//   min(lx[dy], width - 1 - x); in panorama mode dx runs over -lx[dy] .. lx[dy] and the column
//   wraps around the left and right edges. Rows never wrap.
// Pixels at least reachX columns away from both edges take the interior path, which drops the
// column tests and visits exactly the same neighbours in the same order (so the sums are the
// same bits).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/DriverFrame.h"
#include "engine/core/MP_Params.h"
#include "engine/denoising/DenoiseTables.h"

// Largest radius and footprint half width: the reach of the distance table and of lx.
constexpr int32_t MP_BILATERAL_MAX_RADIUS = 500;

struct MP_BilateralWindow {
    int32_t width = 0;
    int32_t height = 0;
    int32_t radius = 1;   // r after the loop-step rule, 1..500
    int32_t step = 1;     // loop step, at least 1
    int32_t reachX = 0;   // largest half width of the rows -r..r (0..500)
    bool panorama = false;
    int32_t halfWidth[2 * MP_BILATERAL_MAX_RADIUS + 1] = {};  // lx of the record, limited to 0..500

    int32_t HalfWidth(int32_t dy) const { return halfWidth[MP_BILATERAL_MAX_RADIUS + dy]; }
    int32_t FirstRow(int32_t y) const {
        int32_t dy = -radius;
        if (y + dy < 0) {
            if (panorama) return -y;
            dy += (-(y + dy) + step - 1) / step * step;
        }
        return dy;
    }
    int32_t LastRow(int32_t y) const { return y + radius >= height - 1 ? height - 1 - y : radius; }
    bool Interior(int32_t x) const { return x - reachX >= 0 && x + reachX <= width - 1; }
};

// The window of a run: radius and loop step by the loop-step rule from the radius slider
// (x 500 x previewscalingfactor x unit_kernel_multiplier, at most 500), the record's footprint
// half widths (limited to 0..500), and the panorama mode (ignored when allowWrap is false).
// A NaN slider counts as 0.
MP_BilateralWindow MP_BilateralWindowFor(float radiusSlider, const MP_Params* params, int32_t width,
                                         int32_t height, bool allowWrap = true);

// Kernel-row pass: the distance table for rows -r..r and columns -reachX..reachX with
// f = 65535 / (2 r^2): W = MP_ExpTable[min(65535, trunc(f (dx^2 + dy^2)))]. Hold the engine
// lock while the table is filled and read.
void MP_FillBilateralGauss(const MP_BilateralWindow& window);

// Table pass: the symmetric range weight table, entries -65535..65535 around `centre`
// (centre[d] = 1 / (|d| / 65535 + c)); the caller's array holds 131071 floats.
void MP_FillRangeWeights(float* centre, float c);

// Stripe pass: the grey16 luminance map of an RGB48 image from the record's luminance weights
// (with a chromaticity guide while the engine option bits are above 0).
void MP_BilateralLuminanceMap(const uint16_t* image, const uint16_t* guide, uint16_t* map, int32_t width,
                              int32_t height, MP_Params* params);

// Visits the window of (x, y) with the edge tests: fn(index, gauss) for each neighbour, index =
// row x width + column of the neighbour.
template <class Fn>
inline void MP_BilateralVisitEdge(const MP_BilateralWindow& w, int32_t x, int32_t y, Fn& fn) {
    const int32_t step = w.step;
    const int32_t dyEnd = w.LastRow(y);
    for (int32_t dy = w.FirstRow(y); dy <= dyEnd; dy += step) {
        const int32_t h = w.HalfWidth(dy);
        const float* g = &MP_DistanceWeight(dy, 0);
        const size_t row = size_t(y + dy) * size_t(w.width);
        if (!w.panorama) {
            int32_t dx = -h;
            if (x + dx < 0) dx += (-(x + dx) + step - 1) / step * step;
            const int32_t dxEnd = x + h >= w.width - 1 ? w.width - 1 - x : h;
            for (; dx <= dxEnd; dx += step) fn(row + size_t(x + dx), g[dx]);
        } else {
            for (int32_t dx = -h; dx <= h; dx += step) {
                int32_t xx = x + dx;
                if (xx < 0 || xx >= w.width) xx = ((xx % w.width) + w.width) % w.width;
                fn(row + size_t(xx), g[dx]);
            }
        }
    }
}

// The same neighbours for a pixel with w.Interior(x): no column tests.
template <class Fn>
inline void MP_BilateralVisitInterior(const MP_BilateralWindow& w, int32_t x, int32_t y, Fn& fn) {
    const int32_t step = w.step;
    const int32_t dyEnd = w.LastRow(y);
    for (int32_t dy = w.FirstRow(y); dy <= dyEnd; dy += step) {
        const int32_t h = w.HalfWidth(dy);
        const float* g = &MP_DistanceWeight(dy, 0);
        const size_t centre = size_t(y + dy) * size_t(w.width) + size_t(x);
        for (int32_t dx = -h; dx <= h; dx += step) fn(centre + ptrdiff_t(dx), g[dx]);
    }
}

template <class Fn>
inline void MP_BilateralVisit(const MP_BilateralWindow& w, int32_t x, int32_t y, Fn&& fn) {
    if (w.Interior(x))
        MP_BilateralVisitInterior(w, x, y, fn);
    else
        MP_BilateralVisitEdge(w, x, y, fn);
}

// The bilateral luminance mean of local contrast and local contour: range[L - L0] x Gauss over
// the luminance map, sum of w x L over sum of w in single precision (raw scale); L0 when no
// neighbour weighs anything.
inline float MP_BilateralLuminanceMean(const MP_BilateralWindow& w, const uint16_t* lum, const float* range,
                                       int32_t x, int32_t y, int32_t L0) {
    float sw = 0.0f, swl = 0.0f;
    MP_BilateralVisit(w, x, y, [&](size_t i, float g) {
        const int32_t v = lum[i];
        const float wt = range[v - L0] * g;
        sw += wt;
        swl += wt * float(v);
    });
    return sw > 0.0f ? swl / sw : float(L0);
}

// Colour sums of a neighbourhood (raw samples).
struct MP_BilateralColorSums {
    float w = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
    // Mean colour 0..1; the pixel's own colour when nothing weighs.
    MP_Color Mean(MP_Color own) const {
        if (!(w > 0.0f)) return own;
        const float k = 1.0f / w;
        return MP_Color{r * k * MP_INV65535, g * k * MP_INV65535, b * k * MP_INV65535};
    }
};

// The common start of a neighbourhood operator, after its frame's Begin: the window, the
// luminance map of the source (C allocator, into `lum`) and the distance table. MP_SUCCESS or
// MP_OUTOFMEMORY (nothing written). Hold the engine lock.
int32_t MP_BilateralPrepare(float radiusSlider, const uint16_t* src, int32_t width, int32_t height,
                            MP_Params* params, bool allowWrap,
                            MP_BilateralWindow& window, MP_LargeBuffer<uint16_t>& lum);

// One neighbourhood operator run: the engine lock, the driver frame (scratch form: the result
// is built in an output block and copied at the end; direct form: written into the
// destination, for operators that read only the luminance map around a pixel), the window, the
// luminance map, the distance table and the range weights 1 / (|d| / 65535 + c) around
// Range().
struct MP_BilateralRun {
    std::lock_guard<std::recursive_mutex> lock{MP_EngineLock()};
    MP_DriverFrame frame;
    MP_BilateralWindow window;
    MP_LargeBuffer<uint16_t> lum;
    std::vector<float> range;

    MP_BilateralRun(int32_t W, int32_t H, const uint16_t* src, uint16_t* dst, int32_t dstBpp, const MP_Params* params,
                    int32_t layerRow, int32_t geometryRow, bool scratch)
        : frame(W, H, src, dst, dstBpp, params, Rows(layerRow, geometryRow, scratch)) {}

    static MP_OperatorRows Rows(int32_t layerRow, int32_t geometryRow, bool scratch) {
        MP_OperatorRows rows;
        rows.layerRow = layerRow;
        rows.geometryRow = geometryRow;
        rows.progressStep = 1;
        rows.outputBlock = scratch;
        rows.balancedRows = true;  // window costs vary with the picture: rows as workers come free
        return rows;
    }

    // Frame, window, map, tables. MP_SUCCESS or MP_OUTOFMEMORY (nothing written). May throw
    // std::bad_alloc.
    int32_t Begin(float radiusSlider, float c, bool allowWrap = true) {
        if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
        if (int32_t rc = MP_BilateralPrepare(radiusSlider, frame.Source(), frame.Width(), frame.Height(),
                                             frame.Params(), allowWrap, window, lum);
            rc != MP_SUCCESS)
            return rc;
        range.resize(131071);
        MP_FillRangeWeights(range.data() + 65535, c);
        return MP_SUCCESS;
    }
    const float* Range() const { return range.data() + 65535; }
};

inline bool MP_BilateralBadCall(const uint16_t* src, const uint16_t* dst, const MP_Params* params) {
    return !src || !dst || !params;
}

// The colour sums of (x, y) with the range weight range[L - L0]; fn(d, w) adds what else the
// operator sums.
template <class Extra>
inline MP_BilateralColorSums MP_BilateralColorSumsAt(const MP_BilateralWindow& win, const uint16_t* lum,
                                                     const uint16_t* src, const float* range, int32_t x, int32_t y,
                                                     int32_t L0, Extra&& extra) {
    MP_BilateralColorSums s;
    MP_BilateralVisit(win, x, y, [&](size_t i, float g) {
        const int32_t d = int32_t(lum[i]) - L0;
        const float w = range[d] * g;
        const uint16_t* n = src + 3 * i;
        s.w += w;
        s.r += w * float(n[0]);
        s.g += w * float(n[1]);
        s.b += w * float(n[2]);
        extra(d, w);
    });
    return s;
}

struct MP_BilateralNoExtra {
    void operator()(int32_t, float) const {}
};
