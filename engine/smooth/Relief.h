// The slope core of the relief operators: a luminance map read as the height of a surface, its
// slope around a pixel measured with signed offset weights over the kernel footprint. Shared by
// the reflector, light tuner and soft relief (Relief.cpp) and the wax and plastic painting and
// the polygon edge map (engine/effects/WaxPaint.cpp), which differ only in their weights, their
// footprint rows and how they finish the sums.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

struct MP_ReliefSums {
    float sx = 0.0f;  // sum of w(dx) x d over every sample, d = L0 - L(sample)
    float ax = 0.0f;  // sum of a(dx) over every sample
    float sy = 0.0f;  // sum over rows of w(dy) x (the row's sum of d)
    float ay = 0.0f;  // sum over rows of (the row's sample count) x a(dy)
};

// The sums around (x, y) for rows -radius..radius clipped at the top and bottom; row dy spans
// -halfWidth(dy)..halfWidth(dy) columns, clipped at the sides or, with `wrap`, taken modulo the
// width (a true modulo, so a footprint wider than the picture stays inside). w and a point at
// the weight of offset 0 and must hold every offset the footprint reaches, both ways.
template <class HalfWidthFn>
inline MP_ReliefSums MP_ReliefFootprintSums(const float* lum, int32_t width, int32_t height, int32_t x, int32_t y,
                                            int32_t radius, float L0, const float* w, const float* a, bool wrap,
                                            HalfWidthFn&& halfWidth) {
    MP_ReliefSums s;
    const int32_t dy0 = std::max(-radius, -y), dy1 = std::min(radius, height - 1 - y);
    for (int32_t dy = dy0; dy <= dy1; ++dy) {
        const int32_t h = halfWidth(dy);
        const float* row = lum + size_t(y + dy) * size_t(width);
        float rowSum = 0.0f;
        int32_t dx0 = -h, dx1 = h;
        if (!wrap) {
            dx0 = std::max(dx0, -x);
            dx1 = std::min(dx1, width - 1 - x);
            for (int32_t dx = dx0; dx <= dx1; ++dx) {
                const float d = L0 - row[x + dx];
                s.sx += w[dx] * d;
                s.ax += a[dx];
                rowSum += d;
            }
        } else {
            for (int32_t dx = dx0; dx <= dx1; ++dx) {
                int32_t c = (x + dx) % width;
                if (c < 0) c += width;
                const float d = L0 - row[c];
                s.sx += w[dx] * d;
                s.ax += a[dx];
                rowSum += d;
            }
        }
        s.sy += w[dy] * rowSum;
        s.ay += float(dx1 - dx0 + 1) * a[dy];
    }
    return s;
}

// The same sums for kReliefLanes neighbouring pixels x..x+kReliefLanes-1 of row y whose footprint
// rows no picture side clips (every half width at most `maxHalf`, x - maxHalf >= 0 and
// x + kReliefLanes - 1 + maxHalf < width): each lane adds the same terms in the same order as
// MP_ReliefFootprintSums does for its pixel, so the results are the same bytes. L0 holds the
// lanes' own values; the clipping of rows and the weight sums are the same for all lanes.
constexpr int32_t kReliefLanes = 16;

template <class HalfWidthFn>
inline void MP_ReliefFootprintSumsLanes(const float* lum, int32_t width, int32_t height, int32_t x, int32_t y,
                                        int32_t radius, const float* L0, const float* w, const float* a,
                                        HalfWidthFn&& halfWidth, MP_ReliefSums* out) {
    typedef float Lanes __attribute__((vector_size(kReliefLanes * sizeof(float))));
    Lanes L, sx = {}, sy = {}, v;
    __builtin_memcpy(&L, L0, sizeof(L));
    float ax = 0.0f, ay = 0.0f;
    const int32_t dy0 = std::max(-radius, -y), dy1 = std::min(radius, height - 1 - y);
    for (int32_t dy = dy0; dy <= dy1; ++dy) {
        const int32_t h = halfWidth(dy);
        const float* row = lum + size_t(y + dy) * size_t(width) + size_t(x);
        Lanes rowSum = {};
        for (int32_t dx = -h; dx <= h; ++dx) {
            __builtin_memcpy(&v, row + dx, sizeof(v));
            const Lanes d = L - v;
            sx += w[dx] * d;
            ax += a[dx];
            rowSum += d;
        }
        sy += w[dy] * rowSum;
        ay += float(2 * h + 1) * a[dy];
    }
    for (int32_t l = 0; l < kReliefLanes; ++l) out[l] = MP_ReliefSums{sx[l], ax, sy[l], ay};
}

// The sums of every pixel of row y into out[0..width-1], L0(x) giving each pixel's own value:
// runs of unclipped footprints kReliefLanes at a time, the rest one by one.
template <class HalfWidthFn, class ValueFn>
inline void MP_ReliefRowSums(const float* lum, int32_t width, int32_t height, int32_t y, int32_t radius,
                             int32_t maxHalf, const float* w, const float* a, bool wrap, HalfWidthFn&& halfWidth,
                             ValueFn&& L0, MP_ReliefSums* out) {
    float values[kReliefLanes];
    int32_t x = 0;
    while (x < width) {
        if (x - maxHalf >= 0 && x + kReliefLanes - 1 + maxHalf < width) {
            for (int32_t l = 0; l < kReliefLanes; ++l) values[l] = L0(x + l);
            MP_ReliefFootprintSumsLanes(lum, width, height, x, y, radius, values, w, a, halfWidth, out + x);
            x += kReliefLanes;
        } else {
            out[x] = MP_ReliefFootprintSums(lum, width, height, x, y, radius, L0(x), w, a, wrap, halfWidth);
            ++x;
        }
    }
}
