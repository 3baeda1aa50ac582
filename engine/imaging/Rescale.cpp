/*
 * Fills a 16-bit target buffer from a rectangle of a 16-bit source by a plain copy, bilinear
 * interpolation or an area average, and also builds a natural cubic spline table and mirrors RGB48
 * images in place. Each region entry point packs its float arguments into a Region, checks it with
 * Valid, and passes it with a row routine to one of two runners. RunHere does every target row in
 * one call, while RunOnPool splits the rows into stripes under the engine lock. The row routines
 * write only target rows [j0, j1), so stripes never write the same row. The mirrors likewise
 * stripe the rows of one shared MirrorJob over the task pool.
 */
#include "Rescale.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#include "ImagingCommon.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Sample.h"
#include "engine/core/TaskPool.h"

using imaging::TruncToInt;

namespace {

// The region arguments, truncated where the routines need integers.
struct Region {
    // ftw and fth stay float so that the scale ratios are computed without truncation; the int
    // fields are the truncated sizes used for indexing.
    float ftw, fth;
    // trl is the target row stride and W the source row stride, both in pixels; W is also the
    // width that source columns are clamped to.
    int tw, th, trl, W, H;
    float x0, y0, x1, y1;
    const uint16_t* src;
    uint16_t* dst;

    Region(float tw_, float th_, float trl_, float W_, float H_, float x0_, float y0_, float x1_,
           float y1_, const uint16_t* s, uint16_t* d)
        : ftw(tw_), fth(th_), tw(TruncToInt(tw_)), th(TruncToInt(th_)), trl(TruncToInt(trl_)),
          W(TruncToInt(W_)), H(TruncToInt(H_)), x0(x0_), y0(y0_), x1(x1_), y1(y1_), src(s),
          dst(d) {}

    // Nothing is written for a missing buffer, an empty target or source, or a target row
    // length shorter than the target row.
    bool Valid() const {
        // trl >= tw keeps each target row inside its own stride, so rows written by different
        // stripes cannot overlap.
        return src && dst && tw > 0 && th > 0 && W > 0 && H > 0 && trl >= tw;
    }
};

// Maps any index to 0..n-1, so positions past an edge read the border pixel; n must be positive,
// which Valid ensures.
inline int ClampIndex(int v, int n) { return v < 0 ? 0 : (v >= n ? n - 1 : v); }

// Weights are 14-bit fixed point, with 16384 standing for 1.0; a negative fraction (a position
// left of zero, truncated toward zero) is clamped to 0, so that position reads the border.
inline int32_t ClampWeight(int32_t f) { return f < 0 ? 0 : (f > 16384 ? 16384 : f); }

// Copy of target rows [j0, j1).
void CopyRows(const Region& g, int j0, int j1) {
    // x0 and y0 are truncated once; the copy takes whole source pixels and drops any fraction.
    const int ix0 = TruncToInt(g.x0), iy0 = TruncToInt(g.y0);
    // The fast path needs the whole span [ix0, ix0 + tw) inside the source row; int64 keeps the
    // sum from overflowing.
    const bool inside = ix0 >= 0 && int64_t(ix0) + g.tw <= g.W;
    for (int j = j0; j < j1; ++j) {
        // Rows are clamped separately, so a region above or below the source repeats its first or
        // last row.
        const int sy = ClampIndex(iy0 + j, g.H);
        const uint16_t* s = g.src + size_t(sy) * size_t(g.W) * 3;
        uint16_t* d = g.dst + size_t(j) * size_t(g.trl) * 3;
        if (inside) {
            // tw pixels of three uint16 samples, 6 bytes per pixel.
            std::memcpy(d, s + size_t(ix0) * 3, size_t(g.tw) * 6);
        } else {
            for (int i = 0; i < g.tw; ++i) {
                // Example: W 100, ix0 -2 and tw 5 read columns 0, 0, 0, 1, 2; the min keeps ix0 +
                // i from overflowing int.
                const int sx = ClampIndex(int(std::min<int64_t>(int64_t(ix0) + i, INT32_MAX)), g.W);
                d[3 * i] = s[3 * sx];
                d[3 * i + 1] = s[3 * sx + 1];
                d[3 * i + 2] = s[3 * sx + 2];
            }
        }
    }
}

// Bilinear target rows [j0, j1) with C channels per pixel.
template <int C>
void BilinearRows(const Region& g, int j0, int j1) {
    // Source step per target pixel; target i maps to x0 + i * sx, so target 0 sits on the region's
    // corner.
    const float sx = (g.x1 - g.x0) / g.ftw;
    const float sy = (g.y1 - g.y0) / g.fth;
    std::vector<int32_t> table;
    try {
        // Three tables of tw entries: left and right column offsets, already multiplied by C, and
        // the horizontal weight; each stripe builds its own copy.
        table.resize(size_t(g.tw) * 3);
    } catch (const std::bad_alloc&) {
        return;  // this stripe writes nothing
    }
    int32_t* colL = table.data();
    int32_t* colR = colL + g.tw;
    int32_t* colF = colR + g.tw;
    for (int i = 0; i < g.tw; ++i) {
        const float p = g.x0 + float(i) * sx;
        const int xi = TruncToInt(p);
        const int left = ClampIndex(xi, g.W);
        // right is clamped as well, so the last column pairs with itself and its weight has no
        // effect.
        const int right = ClampIndex(left + 1, g.W);
        colL[i] = left * C;
        colR[i] = right * C;
        // Example: p 10.25 gives left 10, right 11 and weight 4096.
        colF[i] = ClampWeight(TruncToInt((p - float(xi)) * 16384.0f));
    }
    for (int j = j0; j < j1; ++j) {
        const float q = g.y0 + float(j) * sy;
        const int yi = TruncToInt(q);
        const int top = ClampIndex(yi, g.H);
        const int bottom = ClampIndex(top + 1, g.H);
        // fy weights the bottom row and gy the top row; their sum is always 16384.
        const int32_t fy = ClampWeight(TruncToInt((q - float(yi)) * 16384.0f));
        const int32_t gy = 16384 - fy;
        const uint16_t* T = g.src + size_t(top) * size_t(g.W) * C;
        const uint16_t* B = g.src + size_t(bottom) * size_t(g.W) * C;
        uint16_t* d = g.dst + size_t(j) * size_t(g.trl) * C;
        for (int i = 0; i < g.tw; ++i) {
            const int32_t l = colL[i], r = colR[i], fx = colF[i], gx = 16384 - fx;
            for (int c = 0; c < C; ++c) {
                // Since fy + gy is 16384, the sum is at most 16384 * 65535, which fits in int32
                // before the shift.
                const int32_t R = (fy * int32_t(B[r + c]) + gy * int32_t(T[r + c])) >> 14;
                const int32_t L = (fy * int32_t(B[l + c]) + gy * int32_t(T[l + c])) >> 14;
                // Example: fx 8192 with L 100 and R 200 gives (8192*200 + 8192*100) >> 14 = 150.
                d[i * C + c] = uint16_t((fx * R + gx * L) >> 14);
            }
        }
    }
}

// Area average of target rows [j0, j1). Windows are clipped to the source; a window left
// empty by the clipping takes the source pixel at the clamped centre.
void AreaRows(const Region& g, int j0, int j1) {
    const float sx = (g.x1 - g.x0) / g.ftw;
    const float sy = (g.y1 - g.y0) / g.fth;
    // Window i covers [c - hx, c + hx) around its centre c. Example: sx 4 gives hx 2 and a window
    // 4 wide.
    const int hx = TruncToInt(0.5f * sx), hy = TruncToInt(0.5f * sy);
    const int ix0 = TruncToInt(g.x0), iy0 = TruncToInt(g.y0);
    std::vector<int32_t> table;
    try {
        table.resize(size_t(g.tw) * 3);
    } catch (const std::bad_alloc&) {
        return;
    }
    int32_t* xs = table.data();
    int32_t* xe = xs + g.tw;
    int32_t* xc = xe + g.tw;
    for (int i = 0; i < g.tw; ++i) {
        // Window centres start at the truncated corner and advance by the truncated step times i.
        const int64_t c = int64_t(ix0) + TruncToInt(sx * float(i));
        // Ends are clamped to [0, W] so the window stays in the source; the centre is clamped to
        // [0, W - 1] for the fallback read.
        xs[i] = int32_t(std::clamp<int64_t>(c - hx, 0, g.W));
        xe[i] = int32_t(std::clamp<int64_t>(c + hx, 0, g.W));
        xc[i] = int32_t(std::clamp<int64_t>(c, 0, g.W - 1));
    }
    const size_t W = size_t(g.W);
    for (int j = j0; j < j1; ++j) {
        const int64_t c = int64_t(iy0) + TruncToInt(sy * float(j));
        const int ys = int(std::clamp<int64_t>(c - hy, 0, g.H));
        const int ye = int(std::clamp<int64_t>(c + hy, 0, g.H));
        const int yc = int(std::clamp<int64_t>(c, 0, g.H - 1));
        uint16_t* d = g.dst + size_t(j) * size_t(g.trl) * 3;
        for (int i = 0; i < g.tw; ++i) {
            // The count is zero when a span clips to nothing, for example when a step below 2
            // gives hx 0 or a window lies wholly outside the source.
            const int64_t count = int64_t(xe[i] - xs[i]) * (ye - ys);
            if (count <= 0) {
                const uint16_t* p = g.src + (size_t(yc) * W + size_t(xc[i])) * 3;
                d[3 * i] = p[0];
                d[3 * i + 1] = p[1];
                d[3 * i + 2] = p[2];
                continue;
            }
            const float s = 1.0f / float(count);
            // 64-bit sums: windows of any size; the float of a sum is the same whatever its width.
            int64_t s0 = 0, s1 = 0, s2 = 0;
            for (int y = ys; y < ye; ++y) {
                const uint16_t* p = g.src + (size_t(y) * W + size_t(xs[i])) * 3;
                for (int x = xs[i]; x < xe[i]; ++x, p += 3) {
                    s0 += p[0];
                    s1 += p[1];
                    s2 += p[2];
                }
            }
            d[3 * i] = MP_ClampSample(float(s0) * s);
            d[3 * i + 1] = MP_ClampSample(float(s1) * s);
            d[3 * i + 2] = MP_ClampSample(float(s2) * s);
        }
    }
}

enum class Method { Copy, Bilinear, Area };

// Copy is chosen only when the region's float size equals the target's exactly. A shrink of at
// least 2 in both directions takes the area average, and anything else, enlargements included,
// takes bilinear. Example: a 400 x 300 region onto 100 x 75 gives ratios 4 and 4, so Area; 150 x
// 150 onto 100 x 100 gives 1.5, so Bilinear.
Method ChooseMethod(const Region& g) {
    const float rw = g.x1 - g.x0, rh = g.y1 - g.y0;
    if (g.ftw == rw && g.fth == rh) return Method::Copy;
    const float ax = rw / g.ftw, ay = rh / g.fth;
    if (ax < 2.0f || ay < 2.0f) return Method::Bilinear;
    return Method::Area;
}

using RowFunc = void (*)(const Region&, int, int);

// data carries the Region and aux1 the row routine; y0 and y1 are the stripe's target rows.
void StripeTask(TaskFuncParams t) {
    auto* g = static_cast<const Region*>(t.data);
    reinterpret_cast<RowFunc>(t.aux1)(*g, t.y0, t.y1);
}

// One stripe per worker over the target rows; every stripe computes its rows exactly as the
// single-thread routine does.
void RunOnPool(const Region& g, RowFunc rows) {
    if (!g.Valid()) return;
    // The lock is recursive, so a caller that already holds the engine lock may call in.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    TaskFuncParams task;
    // Only the address of g is passed, so g must stay alive until the stripes finish; the tasks
    // only read it.
    task.data = const_cast<Region*>(&g);
    task.aux1 = reinterpret_cast<intptr_t>(rows);
    MP_MT_RunStripes(StripeTask, task, g.th, MP_UI_GetThreadCount());
}

void RunHere(const Region& g, RowFunc rows) {
    if (!g.Valid()) return;
    rows(g, 0, g.th);
}

}  // namespace

// The parameter list shared by every region entry point; MP_REGION_MAKE builds the Region g from
// it.
#define MP_REGION_ARGS                                                                    \
    float tw, float th, float trowlen, float srowlen, float sheight, float x0, float y0, \
        float x1, float y1, const uint16_t *src, uint16_t *dst
#define MP_REGION_MAKE Region g(tw, th, trowlen, srowlen, sheight, x0, y0, x1, y1, src, dst)

void MP_CopyRegion(MP_REGION_ARGS) {
    MP_REGION_MAKE;
    RunHere(g, CopyRows);
}

void MP_RescaleRegionBilinear(MP_REGION_ARGS) {
    MP_REGION_MAKE;
    RunHere(g, BilinearRows<3>);
}

void MP_MT_RescaleRegionBilinear(MP_REGION_ARGS) {
    MP_REGION_MAKE;
    RunOnPool(g, BilinearRows<3>);
}

void MP_RescaleRegionArea(MP_REGION_ARGS) {
    MP_REGION_MAKE;
    RunHere(g, AreaRows);
}

void MP_MT_RescaleRegionArea(MP_REGION_ARGS) {
    MP_REGION_MAKE;
    RunOnPool(g, AreaRows);
}

void MP_MT_ResampleRegion(MP_REGION_ARGS) {
    MP_REGION_MAKE;
    // C = 1 means one grey16 sample per pixel, with strides counted in single samples.
    RunOnPool(g, BilinearRows<1>);
}

void MP_RescaleRegion(MP_REGION_ARGS) {
    MP_REGION_MAKE;
    switch (ChooseMethod(g)) {
        case Method::Copy: RunHere(g, CopyRows); break;
        case Method::Bilinear: RunHere(g, BilinearRows<3>); break;
        case Method::Area: RunHere(g, AreaRows); break;
    }
}

void MP_RescaleRegionRows(MP_REGION_ARGS, int32_t firstRow, int32_t endRow) {
    MP_REGION_MAKE;
    if (!g.Valid()) return;
    // Valid is checked first so th is positive; endRow is clamped to at least j0, so a reversed
    // range writes nothing. Example: th 100 with rows 90 to 120 gives [90, 100).
    const int j0 = std::clamp(firstRow, 0, g.th), j1 = std::clamp(endRow, j0, g.th);
    switch (ChooseMethod(g)) {
        case Method::Copy: CopyRows(g, j0, j1); break;
        case Method::Bilinear: BilinearRows<3>(g, j0, j1); break;
        case Method::Area: AreaRows(g, j0, j1); break;
    }
}

void MP_MT_RescaleRegion(MP_REGION_ARGS) {
    MP_REGION_MAKE;
    switch (ChooseMethod(g)) {
        case Method::Copy: RunHere(g, CopyRows); break;  // the copy stays on the calling thread
        case Method::Bilinear: RunOnPool(g, BilinearRows<3>); break;
        case Method::Area: RunOnPool(g, AreaRows); break;
    }
}

// ---------------------------------------------------------------------------------------------
// Natural cubic spline

void MP_cubicSplineCurve(float start, float end, int count, float* table, int n, const float* xs,
                         const float* ys) {
    // The working arrays hold kSize points, more than the 500 that the n check allows.
    constexpr int kSize = 502;
    if (count < 0 || !table || !xs || !ys || n < 1 || n > 500) return;
    float x[kSize], y[kSize], h[kSize], alpha[kSize], l[kSize], mu[kSize], z[kSize];
    float b[kSize], c[kSize], d[kSize];
    for (int i = 0; i < n; ++i) {
        x[i] = xs[i];
        y[i] = ys[i];
        b[i] = c[i] = d[i] = 0.0f;
    }
    for (int i = 0; i + 1 < n; ++i) h[i] = x[i + 1] - x[i];
    // alpha[i] equals 3 (y[i+1] - y[i]) / h[i] - 3 (y[i] - y[i-1]) / h[i-1], put over one
    // denominator.
    for (int i = 1; i + 1 < n; ++i)
        alpha[i] = 3.0f * (y[i + 1] * h[i - 1] - y[i] * (x[i + 1] - x[i - 1]) + y[i - 1] * h[i]) /
                   (h[i] * h[i - 1]);
    // The forward sweep of the tridiagonal system starts from zero; together with c[n-1] = 0 this
    // makes both ends natural.
    l[0] = 1.0f;
    mu[0] = 0.0f;
    z[0] = 0.0f;
    for (int i = 1; i + 1 < n; ++i) {
        l[i] = 2.0f * (x[i + 1] - x[i - 1]) - h[i - 1] * mu[i - 1];
        // A zero pivot is replaced so the division stays finite.
        if (l[i] == 0.0f) l[i] = 0.001f;
        mu[i] = h[i] / l[i];
        z[i] = (alpha[i] - h[i - 1] * z[i - 1]) / l[i];
    }
    c[n - 1] = 0.0f;
    // Back substitution gives c, then each segment's slope b and cubic term d; 0.333333 stands for
    // one third.
    for (int j = n - 2; j >= 0; --j) {
        c[j] = z[j] - mu[j] * c[j + 1];
        if (h[j] == 0.0f) h[j] = 0.001f;
        b[j] = (y[j + 1] - y[j]) / h[j] - h[j] * (c[j + 1] + 2.0f * c[j]) * 0.333333f;
        d[j] = (c[j + 1] - c[j]) / h[j] * 0.333333f;
    }
    // There are count + 1 samples from start to end inclusive, so table needs count + 1 entries.
    const float step = (end - start) * (1.0f / float(count));
    float pos = start;
    int s = 0;
    for (int k = 0; k <= count; ++k) {
        while (s + 1 < n && x[s + 1] <= pos) ++s;
        const int seg = s;
        const float t = pos - x[seg];
        float v = ((d[seg] * t + c[seg]) * t + b[seg]) * t + y[seg];
        if (v < 0.0f) v = 0.0f;
        table[k] = v;
        pos += step;
    }
}

// ---------------------------------------------------------------------------------------------
// Mirrors

namespace {

struct MirrorJob {
    uint16_t* image;
    int width, height;
};

void MirrorHorizontalTask(TaskFuncParams t) {
    // A stripe that starts after an abort request leaves its rows as they are.
    if (MP_UI_GetAbort()) return;
    auto* job = static_cast<const MirrorJob*>(t.data);
    const size_t w = size_t(job->width);
    for (int y = t.y0; y < t.y1; ++y) {
        uint16_t* row = job->image + size_t(y) * w * 3;
        // w / 2 swaps per row; for an odd width the middle pixel stays.
        for (size_t x = 0; x < w / 2; ++x) {
            uint16_t* a = row + 3 * x;
            uint16_t* b = row + 3 * (w - 1 - x);
            std::swap(a[0], b[0]);
            std::swap(a[1], b[1]);
            std::swap(a[2], b[2]);
        }
    }
}

void MirrorVerticalTask(TaskFuncParams t) {
    if (MP_UI_GetAbort()) return;
    auto* job = static_cast<const MirrorJob*>(t.data);
    const size_t rowLen = size_t(job->width) * 3;
    for (int y = t.y0; y < t.y1; ++y) {
        uint16_t* a = job->image + size_t(y) * rowLen;
        // Only height / 2 rows are striped, so each pair swaps once. Example: height 5 swaps 0
        // with 4 and 1 with 3, and row 2 stays.
        uint16_t* b = job->image + size_t(job->height - 1 - y) * rowLen;
        std::swap_ranges(a, a + rowLen, b);
    }
}

void RunMirror(MP_TaskFunc fn, uint16_t* image, int width, int height, int rows) {
    MP_StartTimer();
    if (!image || width <= 0 || height <= 0) return;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    MirrorJob job{image, width, height};
    TaskFuncParams task;
    task.data = &job;
    MP_MT_RunRowStripes(fn, task, rows);
}

}  // namespace

void MP_MT_MirrorHorizontal(uint16_t* image, int width, int height) {
    RunMirror(MirrorHorizontalTask, image, width, height, height);
}

void MP_MT_MirrorVertical(uint16_t* image, int width, int height) {
    RunMirror(MirrorVerticalTask, image, width, height, height / 2);
}
