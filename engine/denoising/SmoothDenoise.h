// Helpers shared by the local smoothing denoise operators (3 x 3 family: average, median, gap
// fill, min/max; footprint family: variance, banding, colour noise, flatten, detail recovery,
// colour and sky smoothing). Not part of the engine API: the operators are reached by kernel
// name (MP_calcPixelByName); tests include this header for the building blocks.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <vector>

#include "engine/core/DriverFrame.h"
#include "engine/blocks/Scalar.h"
#include "engine/core/MP_Params.h"

#include "engine/blocks/Sample.h"
#include "engine/core/TaskPool.h"

namespace sdn {

// ---------------------------------------------------------------------------------------------
// Checked settings.

// A slider value limited to lo..hi; NaN counts as lo. Presets and callers may hand any float;
// every slider is limited to the range its tables and formulas were made for.
inline float Slider(float v, float lo = 0.0f, float hi = 1.0f) { return MP_SliderValue(v, lo, hi, lo); }

// trunc(v) kept inside 0..maxIndex (NaN and negatives give 0): the index of a table entry.
inline int32_t TableIndex(float v, int32_t maxIndex = 65535) { return MP_SampleIndex(v, maxIndex); }

// trunc(v) of a finite or non-finite double, limited to lo..hi (NaN gives lo).
inline int32_t TruncClamp(double v, int32_t lo, int32_t hi) {
    if (!(v > static_cast<double>(lo))) return lo;
    if (v >= static_cast<double>(hi)) return hi;
    return static_cast<int32_t>(v);
}

// Column x + k wrapped into 0..w-1 arithmetically (panorama mode): any offset, also one wider
// than the picture, stays in bounds.
inline int32_t WrapColumn(int64_t x, int32_t w) {
    int64_t m = x % w;
    if (m < 0) m += w;
    return static_cast<int32_t>(m);
}

inline int32_t ClampCoord(int32_t v, int32_t n) { return v < 0 ? 0 : (v >= n ? n - 1 : v); }

// ---------------------------------------------------------------------------------------------
// Memory.

// width x height x per elements, or 0 when the count overflows.
inline size_t PlaneCount(int32_t width, int32_t height, size_t per) {
    if (width <= 0 || height <= 0) return 0;
    size_t n = 0;
    if (__builtin_mul_overflow(size_t(width), size_t(height), &n)) return 0;
    if (__builtin_mul_overflow(n, per, &n)) return 0;
    if (n > SIZE_MAX / 8) return 0;
    return n;
}

// A per-call plane; false (nothing allocated) when the memory cannot be had.
template <class T>
bool Allocate(std::unique_ptr<T[]>& out, size_t count) {
    if (count == 0) return false;
    out.reset(new (std::nothrow) T[count]);
    return out != nullptr;
}

// The source samples as they are (width x height RGB48), for pixels the operator leaves alone:
// no float round trip, so chained runs never darken. src may equal dst.
inline void PassThrough(const uint16_t* src, uint16_t* dst, int32_t width, int32_t height) {
    if (src == dst) return;
    std::memmove(dst, src, PlaneCount(width, height, 3) * sizeof(uint16_t));
}

// The engine's scratch block as an output picture of width x height RGB48 samples; null when
// it cannot be had. The caller holds MP_EngineLock() until it has copied the picture out.
uint16_t* ScratchPicture(int32_t width, int32_t height);

// The frame of a smoothing-denoise operator: the result is built in the engine's scratch block
// (it stays allocated between runs) and copied out at the end, so the destination may be the
// source. Holds MP_EngineLock() from construction until it is gone.
class ScratchFrame {
public:
    ScratchFrame(int32_t width, int32_t height, const uint16_t* base, int32_t dstBytesPerPixel,
                 MP_Params* params, int32_t layerRow, int32_t geometryRow, int32_t progressStep);
    // MP_OUTOFMEMORY when the scratch block cannot be had, else the frame's Begin().
    int32_t Begin();
    MP_DriverFrame& Frame() { return *m_frame; }
    uint16_t* Out() const { return m_block; }

private:
    std::lock_guard<std::recursive_mutex> m_lock;
    int32_t m_width, m_height, m_dstBytesPerPixel;
    const uint16_t* m_base;
    MP_Params* m_params;
    MP_OperatorRows m_rows;
    uint16_t* m_block = nullptr;
    std::optional<MP_DriverFrame> m_frame;
};

// Finishes the frame (MP_ABORTED, nothing copied, when the abort flag is set) and copies the
// output picture into the destination in row stripes on the pool; rows that no task copied
// are copied by the caller, so the destination is never left half replaced.
int32_t CopyOut(MP_DriverFrame& frame, const uint16_t* out, uint16_t* dst, int32_t width, int32_t height);

// ---------------------------------------------------------------------------------------------
// Table passes (each on the task pool, W tasks, then a wait).

// The luminance plane of an RGB48 image: (cr R + cg G + cb B) >> 14 with 14-bit weights.
void LuminancePlane(const uint16_t* src, uint16_t* plane, int32_t width, int32_t height,
                    MP_Params* params);

// MP_DistanceWeights for offsets |kx|, |ky| <= radius (0..500): the table entry
// MP_ExpTable[min(65535, trunc(scale x (kx^2 + ky^2)))].
void DistanceWeights(int32_t radius, float scale);

// The shared curve table from the six-point spline of parameter row `row`.
void CurveTable(const MP_Params* params, int32_t row);

// ---------------------------------------------------------------------------------------------
// The superquadric footprint: rows -r..r sampled every step-th row, row ky sampled in columns
// -lx(ky)..lx(ky) every step-th column, cut at the picture (normal mode) or wrapped around
// (panorama mode; rows never wrap).

struct Footprint {
    int32_t r = 1;          // 1..500
    int32_t step = 1;       // >= 1
    int32_t lxmax = 0;      // largest half width of the rows -r..r
    int32_t reach = 1;      // max(r, lxmax): the distance weights cover this square
    bool panorama = false;
    int16_t lx[2 * MP_MAX_KERNEL_HEIGHT + 1] = {};  // half widths, each 0..500

    int32_t HalfWidth(int32_t ky) const { return lx[ky + MP_MAX_KERNEL_HEIGHT]; }
};

// The footprint of radius r (limited to 1..500) and step (at least 1) from the record's lx
// table: every half width is limited to 0..min(500, r + step), so no table is indexed outside
// +-500 and a record filled for a larger reach cannot blow up the work per pixel.
Footprint MakeFootprint(const MP_Params* params, int32_t r, int32_t step, bool panorama);

// The row offsets of pixel row y: first and last ky (the last may lie below the first: no row).
inline void FootprintRows(const Footprint& fp, int32_t y, int32_t height, int32_t& y1, int32_t& y2) {
    y1 = -fp.r;
    if (fp.panorama) {
        if (y - fp.r < 0) y1 = -y;
    } else if (y + y1 < 0) {
        // Stay on the grid -r + n x step.
        const int32_t missing = -(y + y1);
        y1 += ((missing + fp.step - 1) / fp.step) * fp.step;
    }
    y2 = fp.r;
    if (y + fp.r >= height - 1) y2 = height - 1 - y;
}

// Whether column x needs no column test: its whole footprint lies inside the row.
inline bool FootprintInterior(const Footprint& fp, int32_t x, int32_t width) {
    return x - fp.lxmax >= 0 && x + fp.lxmax <= width - 1;
}

// Calls fn(ky, kx, sx, sy) for every sample of the footprint of pixel (x, y), rows then
// columns. With Checked false the caller guarantees FootprintInterior (no column tests).
template <bool Checked, class Fn>
inline void WalkFootprint(const Footprint& fp, int32_t x, int32_t y, int32_t width, int32_t height,
                          Fn&& fn) {
    int32_t y1, y2;
    FootprintRows(fp, y, height, y1, y2);
    const int32_t step = fp.step;
    for (int32_t ky = y1; ky <= y2; ky += step) {
        const int32_t h = fp.HalfWidth(ky);
        const int32_t sy = y + ky;
        if constexpr (!Checked) {
            for (int32_t kx = -h; kx <= h; kx += step) fn(ky, kx, x + kx, sy);
        } else if (fp.panorama) {
            for (int32_t kx = -h; kx <= h; kx += step) fn(ky, kx, WrapColumn(int64_t(x) + kx, width), sy);
        } else {
            int32_t x1 = -h;
            if (x + x1 < 0) {
                const int32_t missing = -(x + x1);
                x1 += ((missing + step - 1) / step) * step;
            }
            int32_t x2 = h;
            if (x + x2 >= width - 1) x2 = width - 1 - x;
            for (int32_t kx = x1; kx <= x2; kx += step) fn(ky, kx, x + kx, sy);
        }
    }
}

// The whole footprint as one list in walk order (rows, then columns): pixel offsets relative to
// the centre and their distance weights. Pixels whose footprint is cut neither by the rows nor
// by the columns walk this list instead of the rows and columns; the samples, their weights and
// their order are the same.
struct FlatFootprint {
    std::vector<ptrdiff_t> offset;
    std::vector<float> weight;
};

// Builds the list for a picture `width` wide; with distances false every weight is 0 (operators
// without distance weights). False when the memory cannot be had.
bool BuildFlatFootprint(const Footprint& fp, int32_t width, bool distances, FlatFootprint& out);

// Sums over the flat footprint of the eight pixels centre .. centre + 7 (plane index), whose
// footprints must all lie inside the picture: per lane w = D x W[|l0 - l1|] and the sums of w,
// w R, w G, w B and w e with e = E[|l0 - l1|] (E null: e = |l0 - l1|), in sample order, each
// lane bit-identical to the scalar loop. Only where HaveSums8() (AVX2, fast paths on).
bool HaveSums8();
void FootprintSums8(const uint16_t* plane, const uint16_t* src, ptrdiff_t centre, const int32_t* l0,
                    const FlatFootprint& flat, const float* W, const float* E, float out[5][8]);

// Test switch: 1 makes every footprint operator take the checked column path everywhere
// (the fast interior paths must give the same bytes).
extern int g_checkedOnly;
inline bool UseFastInterior() { return g_checkedOnly == 0; }

// ---------------------------------------------------------------------------------------------
// The 3 x 3 median: the exchange network of nine values (p[4] is the median afterwards).

template <class T>
inline void Sort2(T& a, T& b) {
    const T lo = std::min(a, b), hi = std::max(a, b);
    a = lo;
    b = hi;
}

template <class T>
inline T Median9(T p0, T p1, T p2, T p3, T p4, T p5, T p6, T p7, T p8) {
    Sort2(p1, p2); Sort2(p4, p5); Sort2(p7, p8);
    Sort2(p0, p1); Sort2(p3, p4); Sort2(p6, p7);
    Sort2(p1, p2); Sort2(p4, p5); Sort2(p7, p8);
    Sort2(p0, p3); Sort2(p5, p8); Sort2(p4, p7);
    Sort2(p3, p6); Sort2(p1, p4); Sort2(p2, p5);
    Sort2(p4, p7); Sort2(p4, p2); Sort2(p6, p4);
    Sort2(p4, p2);
    return p4;
}

// The three columns of a 3 x 3 block around x: clamped at the picture, or wrapped (panorama).
inline void BlockColumns(int32_t x, int32_t width, bool panorama, int32_t& xl, int32_t& xr) {
    if (panorama) {
        xl = x == 0 ? width - 1 : x - 1;
        xr = x + 1 >= width ? 0 : x + 1;
    } else {
        xl = x == 0 ? 0 : x - 1;
        xr = x + 1 >= width ? width - 1 : x + 1;
    }
}

}  // namespace sdn

// Driver declarations (the routines of the kernel table).
#define SDN_KERNEL(name)                                                                     \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,               \
                 int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params)
SDN_KERNEL(MP_calcPixelDeNoiseAverage);
SDN_KERNEL(MP_calcPixelSubDeNoiseAverage);
SDN_KERNEL(MP_calcPixelDeNoiseMedian);
SDN_KERNEL(MP_calcPixelDeNoiseGapfill);
SDN_KERNEL(MP_calcPixelDeNoiseVariance);
SDN_KERNEL(MP_calcPixelDeNoiseIterative);
SDN_KERNEL(MP_calcPixelDeNoiseMinMax);
SDN_KERNEL(MP_calcPixelDeNoiseBanding);
SDN_KERNEL(MP_calcPixelDeNoiseColor);
SDN_KERNEL(MP_calcPixelDeNoiseFlatten);
SDN_KERNEL(MP_calcPixelDeNoiseRecover);
SDN_KERNEL(MP_calcPixelColorSmooth);
SDN_KERNEL(MP_calcPixelSkySmooth);
#undef SDN_KERNEL

// Settings of the operators, limited to their tables (tests reach them here).
int32_t MP_GapfillPassCount(float slider);     // trunc(slider x 9 + 0.1) + 1: 1..10
int32_t MP_IterativePassCount(float slider);   // trunc(slider x 9 + 1): 1..10
int32_t MP_VarianceRadius(const MP_Params* params);  // trunc(p00 x 50 x ps x u), 1..500
// Colour noise: r0 = trunc(p00 x 50/3 x ps x u) lowered to a multiple of 4; below 4 the radius
// 1 with step 1, else step 4.
void MP_DeNoiseColorReach(const MP_Params* params, int32_t* radius, int32_t* step);
// Detail recovery: r0 = trunc(p00 x 50 x ps x u) lowered to a multiple of 4, at least 1;
// step min(4, r).
void MP_DeNoiseRecoverReach(const MP_Params* params, int32_t* radius, int32_t* step);
