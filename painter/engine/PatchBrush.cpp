// Clamped box blur of 16-bit planes and the smoothing brush of the de-ghost weight map.
#include "PatchBrush.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/imaging/Blur.h"

namespace {

// One blur pass over `in` into `out` through `work` (all width x height). The window is
// [i - r, i + r] with indices clamped to the line; the output is the window's mean rounded to
// nearest (in double precision, exact for every window a plane can hold), so a flat line keeps
// its value. S is the type of the running sums (32 bits while 65535 x (2r + 1) fits).
template <class T, class S>
void BoxPass(int w, int h, int r, const T* in, T* work, T* out) {
    const double inv = 1.0 / double(2 * int64_t(r) + 1);
    auto scaled = [inv](S sum) {
        const double v = double(sum) * inv + 0.5;
        if constexpr (std::is_signed_v<T>) return T(std::floor(v));
        else return T(int64_t(v));
    };
    // Horizontal: one running sum per row; the interior needs no clamping.
    for (int y = 0; y < h; ++y) {
        const T* row = in + size_t(y) * w;
        T* o = work + size_t(y) * w;
        S sum = 0;
        for (int i = -r; i <= r; ++i) sum += row[std::clamp(i, 0, w - 1)];
        const int a = std::min(r, w), b = std::max(a, w - r - 1);
        int x = 0;
        for (; x < a; ++x) {
            o[x] = scaled(sum);
            sum += S(row[std::min(x + r + 1, w - 1)]) - S(row[0]);
        }
        for (; x < b; ++x) {
            o[x] = scaled(sum);
            sum += S(row[x + r + 1]) - S(row[x - r]);
        }
        for (; x < w; ++x) {
            o[x] = scaled(sum);
            sum += S(row[w - 1]) - S(row[std::max(x - r, 0)]);
        }
    }
    // Vertical: running sums of a whole row of columns at once.
    std::vector<S> sums(size_t(w), 0);
    for (int i = -r; i <= r; ++i) {
        const T* row = work + size_t(std::clamp(i, 0, h - 1)) * w;
        for (int x = 0; x < w; ++x) sums[size_t(x)] += row[x];
    }
    S* sp = sums.data();
    for (int y = 0; y < h; ++y) {
        T* o = out + size_t(y) * w;
        for (int x = 0; x < w; ++x) o[x] = scaled(sp[x]);
        const T* add = work + size_t(std::min(y + r + 1, h - 1)) * w;
        const T* sub = work + size_t(std::max(y - r, 0)) * w;
        for (int x = 0; x < w; ++x) sp[x] += S(add[x]) - S(sub[x]);
    }
}

template <class T>
void BoxPass(int w, int h, int r, const T* in, T* work, T* out) {
    if (r < 16000) BoxPass<T, int32_t>(w, h, r, in, work, out);
    else BoxPass<T, int64_t>(w, h, r, in, work, out);
}

template <class T>
int32_t BlurPlane(int w, int h, const T* src, T* dst, float total, float passCount) {
    if (!src || !dst) return MP_ZEROPOINTER;
    if (w < 1 || h < 1) return MP_NORESOLUTION;
    if (!(passCount >= 1.0f) || !(total >= 1.0f)) return MP_SUCCESS;  // NaN included
    const int passes = int(std::min(passCount, float(MP_BLUR_MAX_PASSES)));
    const float each = std::min(total / passCount, float(1 << 20));
    int r = int(each);
    if (r <= 0) return MP_SUCCESS;
    std::unique_ptr<T[]> work(new (std::nothrow) T[size_t(w) * size_t(h)]);
    if (!work) return MP_OUTOFMEMORY;
    try {
        for (int p = 0; p < passes; ++p) {
            if (r >= w) r = w - 1;
            BoxPass(w, h, r, src, work.get(), dst);
        }
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    return MP_SUCCESS;
}

// Weight of the brush shape at (dx, dy), or a negative value outside the shape.
float ShapeWeight(int mode, int dx, int dy, int Y, int cy, int h, float radius) {
    const int ax = std::abs(dx), ay = std::abs(dy);
    switch (mode) {
        case 0: {
            const int s = int(std::sqrt(float(h * h - dy * dy)));
            if (dx < -s || dx > s - 1) return -1.0f;
            return float(h * h - dy * dy - dx * dx) / (radius * radius);
        }
        case 1: return 0.5f * (1.0f - float(std::max(ax, ay)) / radius);
        case 2: return 0.5f;
        case 3:
            if (ax + ay >= h) return -1.0f;
            return 0.5f * (1.0f - float(ax + ay) / radius);
        case 4:
            if (ay > h / 2) return -1.0f;
            return 0.5f * (1.0f - float(std::max(ax, 2 * ay)) / radius);
        case 5:
            if (ax > h / 2) return -1.0f;
            return 0.5f * (1.0f - float(std::max(2 * ax, ay)) / radius);
        case 6:
        case 7: {
            const int top = cy - h / 2, bottom = cy + h / 2;
            if (Y < top || Y >= bottom) return -1.0f;
            return ax <= (mode == 6 ? Y - top : bottom - Y) ? 0.5f : -1.0f;
        }
        case 8:
            if (ay > h / 8) return -1.0f;
            return 0.5f * (1.0f - float(std::max(ax, 8 * ay)) / radius);
        case 9:
            if (ax > h / 8) return -1.0f;
            return 0.5f * (1.0f - float(std::max(8 * ax, ay)) / radius);
        default: return -1.0f;
    }
}

}  // namespace

int32_t MP_BlurUnsignedShortPatch(int32_t width, int32_t height, const uint16_t* src,
                                  uint16_t* dst, int32_t srcBytes, int32_t dstBytes,
                                  const MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    if (srcBytes != 2 || dstBytes != 2) return -99;
    return BlurPlane<uint16_t>(width, height, src, dst, params->p[0][0], params->p[1][0]);
}

void MP_ExtractPatchAroundPoint(int32_t width, int32_t height, float x, float y, int16_t* map,
                                float radius) {
    if (!map || width < 1 || height < 1) return;
    if (!std::isfinite(x) || !std::isfinite(y) || !(radius > 0.0f) || !std::isfinite(radius)) return;
    const int mode = MP_GetBrushShapeMode();
    if (mode < 0 || mode > 9) return;
    // Positions far outside the map reach no pixel (the panorama callers pass x +- width).
    const float reach = radius + 2.0f * float(std::max(width, height));
    if (std::fabs(x) > reach + float(width) || std::fabs(y) > reach + float(height)) return;
    // A brush larger than the map changes no more than one of the map's size.
    const int h = int(std::min(radius, float(std::max(width, height))));
    const int side = 2 * h + 70;
    const int cx = int(x), cy = int(y);
    std::unique_ptr<int16_t[]> patch(new (std::nothrow) int16_t[size_t(side) * size_t(side)]);
    if (!patch) return;
    const int px0 = cx - h - 35, py0 = cy - h - 35;
    const bool wrap = MP_UI_GetDeGhostPanorama() == 1;
    for (int j = 0; j < side; ++j) {
        const int Y = std::clamp(py0 + j, 0, height - 1);
        for (int i = 0; i < side; ++i) {
            int X = px0 + i;
            if (wrap) X = ((X % width) + width) % width;
            else X = std::clamp(X, 0, width - 1);
            patch[size_t(j) * side + i] = map[size_t(Y) * width + X];
        }
    }
    if (BlurPlane<int16_t>(side, side, patch.get(), patch.get(), 35.0f, 1.0f) != MP_SUCCESS) return;
    const bool inclusive = mode >= 4;
    const int y0 = std::max(0, cy - h), x0 = std::max(0, cx - h);
    const int y1 = std::min(cy + h + (inclusive ? 1 : 0), height);
    const int x1 = std::min(cx + h + (inclusive ? 1 : 0), width);
    for (int Y = y0; Y < y1; ++Y)
        for (int X = x0; X < x1; ++X) {
            const float w = ShapeWeight(mode, X - cx, Y - cy, Y, cy, h, radius);
            if (w < 0.0f) continue;
            int16_t& v = map[size_t(Y) * width + X];
            const float b = patch[size_t(Y - py0) * side + (X - px0)];
            const float mixed = (1.0f - w) * float(v) + w * b;
            v = int16_t(std::clamp(int(mixed), -32768, 32767));
        }
}
