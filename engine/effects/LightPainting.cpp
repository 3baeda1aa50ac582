// Light painting and region painting.
//  - LightPaint: the picture weighted by its edge strength is blurred step by step and summed
//    into a glow, which is laid over the picture with a saturation control.
//  - Painting: regions of similar colour grow by depth-limited fills from seeds taken ring by
//    ring around the centre; every region is painted in its mean colour.
#include <cmath>

#include "PaintCommon.h"
#include "Painting.h"
#include "engine/imaging/Blur.h"

using namespace mp_paint;

// Rows: 0 glow gain, 1 edge threshold, 2 saturation mix, 3 glow passes (1..10), 4 source
// weight, 5 layer row, 6 geometry row.
int32_t MP_calcPixelLightPaint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               MP_Params* params) {
    // The gain shrinks as the preview scale grows: at psf 1 it is 0.7 x 6 x p, at psf 0 it is 6 x
    // p.
    const float psf = PreviewScale(params);
    const float gain = (1.0f - 0.3f * psf) * 6.0f * Slider(params->p[0][0]);
    const float theta = 0.95f * Slider(params->p[1][0]);
    const float m = 1.0f - 2.0f * Slider(params->p[2][0]);
    // 9p + 1 is truncated and clamped, so p = 0.5 gives 5.5 and then 5 passes.
    const int32_t passes = TruncClamp(double(9.0f * Slider(params->p[3][0]) + 1.0f), 1, 10);
    const float w0 = Slider(params->p[4][0]);

    MP_OperatorRows rows;
    rows.layerRow = 5;
    rows.geometryRow = 6;
    rows.progressStep = 1;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    const size_t n = Pixels(width, height);
    Buffer<uint16_t> E = Allocate<uint16_t>(n * 3), A = Allocate<uint16_t>(n * 3);
    // Missing buffers are reported only for a non-empty image, and before Begin, so nothing has
    // been written yet.
    if (n && (!E || !A)) return MP_OUTOFMEMORY;
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    if (n == 0) return frame.Finish();

    const int32_t w = width, h = height;
    uint16_t* e = E.get();
    uint16_t* a = A.get();
    auto bright = [=](int32_t x, int32_t y) {
        const uint16_t* s = src + (size_t(y) * w + x) * 3;
        return (float(s[0]) + float(s[1]) + float(s[2])) * (1.0f / 65535.0f) / 3.0f;
    };
    // A 3 x 3 gradient with weights 1, 3, 1 on the mean brightness, border pixels repeated. The
    // edge weight s maps g from theta..1 onto 0..1: theta 0.5 and g 0.75 give 0.5. Theta is at
    // most 0.95, so the divisor is never below 0.05.
    MP_ForBlocks(height, 0, [=](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            const int32_t ya = MP_Max(0, y - 1), yb = MP_Min(h - 1, y + 1);
            for (int32_t x = 0; x < w; ++x) {
                const int32_t xl = MP_Max(0, x - 1), xr = MP_Min(w - 1, x + 1);
                const float gx = (bright(xl, ya) + 3.0f * bright(xl, y) + bright(xl, yb)) -
                                 (bright(xr, ya) + 3.0f * bright(xr, y) + bright(xr, yb));
                const float gy = (bright(xl, ya) + 3.0f * bright(x, ya) + bright(xr, ya)) -
                                 (bright(xl, yb) + 3.0f * bright(x, yb) + bright(xr, yb));
                const float g = std::sqrt(gx * gx + gy * gy);
                const float s = MP_Clampf((g - theta) / (1.0f - theta), 0.0f, 1.0f);
                const size_t i = (size_t(y) * w + x) * 3;
                for (int c = 0; c < 3; ++c) e[i + c] = MP_ClampSample(float(src[i + c]) * s);
            }
        }
    });
    MP_ReportProgress(0.25, 1.0);
    // n x 6 bytes clears all n x 3 samples of the accumulator.
    std::memset(a, 0, n * 6);
    const float psfPow = std::pow(psf, 0.85f);
    // Each pass adds f x e into the glow and clamps it to 65535, with f falling by 0.01 per pass.
    // With 3 passes, f is psf^0.85 times 0.3, 0.29 and 0.28.
    for (int32_t i = 0; i < passes; ++i) {
        const float f = psfPow * (0.3f - 0.01f * float(i));
        MP_ForBlocks(height, 0, [=](int32_t y0, int32_t y1) {
            for (size_t k = size_t(y0) * w * 3; k < size_t(y1) * w * 3; ++k)
                a[k] = MP_ClampSample(MP_Minf(65535.0f, f * float(e[k]) + float(a[k])));
        });
        // e is blurred in place between passes only, since a blur after the last pass would never
        // be summed.
        if (i + 1 < passes)
            (void)MP_MT_BlurRGB48BufferKernelSize(int32_t(psf * 30.0f), 2, width, height, e, e, 6, 6);
        // Passes cover progress 0.25..0.75; the edge pass reported the first quarter.
        MP_ReportProgress(0.25 + 0.5 * double(i + 1) / double(passes), 1.0);
    }
    // The glow over the picture. The geometry opacity enters once, through the frame's blend.
    auto effect = [=](int32_t x, int32_t y, MP_Color c) {
        const uint16_t* q = a + (size_t(y) * w + x) * 3;
        const float ar = float(q[0]) * MP_INV65535, ag = float(q[1]) * MP_INV65535, ab = float(q[2]) * MP_INV65535;
        // m = 1 - 2p runs from 1 (the grey mean of the glow) through 0 (its own colour) to -1
        // (colour pushed away from the mean).
        const float mean = (ar + ag + ab) * 0.3333f;
        auto ch = [&](float av, float cv) { return MP_Minf(1.0f, gain * (m * mean + (1.0f - m) * av) + w0 * cv); };
        return MP_Color{ch(ar, c.r), ch(ag, c.g), ch(ab, c.b)};
    };
    // RunPixelPass blends the effect colours, then Finish completes the frame; progress reaches 1
    // only on success.
    rc = frame.RunPixelPass(effect);
    if (rc != MP_SUCCESS) return rc;
    rc = frame.Finish();
    if (rc == MP_SUCCESS) MP_ReportProgress(1.0, 1.0);
    return rc;
}

namespace {

// Visits the pixels of ring rho (Chebyshev distance from the centre) row by row, left to right.
template <class Fn>
void VisitRing(int32_t w, int32_t h, int32_t cx, int32_t cy, int32_t rho, Fn&& fn) {
    // Rows outside the image are skipped; the first and last rows of the ring are walked in full,
    // clipped to the width, and the rows between give only their two side pixels. Ring 0 is the
    // centre pixel alone.
    for (int32_t y = cy - rho; y <= cy + rho; ++y) {
        if (y < 0 || y >= h) continue;
        if (y == cy - rho || y == cy + rho) {
            for (int32_t x = MP_Max(0, cx - rho); x <= MP_Min(w - 1, cx + rho); ++x) fn(x, y);
        } else {
            if (cx - rho >= 0) fn(cx - rho, y);
            if (rho > 0 && cx + rho < w) fn(cx + rho, y);
        }
    }
}

}  // namespace

// Region fills of Painting: an explicit stack in the visiting order of the depth-first fill
// (above, left, right, below), each level lowering the tolerance by the factor 0.998.
namespace {

// One level of the fill: its pixel, depth and tolerance, and next, the index (0..3) of the next
// neighbour direction in kDx and kDy.
struct FillFrame {
    int32_t x, y, depth;
    float tau;
    int32_t next;
};

}  // namespace

// Rows: 0 depth limit (T = psf^2 x p^1.2 x 1000 + 1), 1 start tolerance (p x 0.6 x 65535),
// 2 layer row, 3 geometry row.
int32_t MP_calcPixelPainting(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             MP_Params* params) {
    const float psf = PreviewScale(params);
    const float psf2 = psf * psf;
    const float pw = std::pow(Slider(params->p[0][0]), 1.2f);
    // p = 1 at psf 1 gives 1001, the largest depth limit; the clamp keeps T at least 1, so a seed
    // always enters.
    const int32_t T = TruncClamp(double(psf2) * (double(pw) * 1000.0) + 1.0, 1, 1001);
    const float tau0 = Slider(params->p[1][0]) * 0.6f * 65535.0f;
    const bool wrap = MP_UI_GetPanoramaMode() != 0;

    MP_OperatorRows rows;
    rows.layerRow = 2;
    rows.geometryRow = 3;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    const size_t n = Pixels(width, height);
    Buffer<int32_t> label = Allocate<int32_t>(n);
    std::vector<FillFrame> stack;
    // enter refuses depth T or more and each frame lies one level deeper than the one below it, so
    // the stack never holds more than T frames. With capacity T + 2, push_back never reallocates,
    // and clear keeps that capacity.
    if (n && (!label || !TryAssign(stack, size_t(T) + 2, FillFrame{}))) return MP_OUTOFMEMORY;
    stack.clear();
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    if (n == 0) return frame.Finish();

    const int32_t w = width, h = height;
    int32_t* L = label.get();
    // -1 marks a pixel that no region has taken yet.
    std::fill(L, L + n, -1);
    int32_t region = 0;
    uint16_t seed[3] = {0, 0, 0};
    auto enter = [&](int32_t x, int32_t y, int32_t d, float tau) {
        if (d >= T) return false;
        // In panorama mode a step one column past the left or right edge lands on the opposite
        // edge.
        if (wrap) {
            if (x == -1) x = w - 1;
            else if (x == w) x = 0;
        }
        if (x < 0 || x >= w || y < 0 || y >= h) return false;
        const size_t i = size_t(y) * w + x;
        if (L[i] >= 0) return false;
        // Tolerance is truncated, and each channel must lie within it of the seed colour.
        const int32_t limit = int32_t(tau);
        const uint16_t* s = src + i * 3;
        for (int c = 0; c < 3; ++c)
            if (std::abs(int32_t(s[c]) - int32_t(seed[c])) > limit) return false;
        L[i] = region;
        stack.push_back({x, y, d, tau, 0});
        return true;
    };
    static constexpr int32_t kDx[4] = {0, -1, 1, 0}, kDy[4] = {-1, 0, 0, 1};
    // Rings 0..max(w, h) / 2 reach every pixel: for w = 4, cx = 2, the leftmost column is ring 2
    // and rings = 3.
    const int32_t cx = w >> 1, cy = h >> 1, rings = (MP_Max(w, h) >> 1) + 1;
    for (int32_t rho = 0; rho < rings; ++rho) {
        VisitRing(w, h, cx, cy, rho, [&](int32_t x, int32_t y) {
            const size_t i = size_t(y) * w + x;
            if (L[i] >= 0) return;
            std::memcpy(seed, src + i * 3, sizeof(seed));
            // The seed pixel always joins: its depth 0 is below T and its difference from itself
            // is 0. So every pixel ends with a label.
            enter(x, y, 0, tau0);
            while (!stack.empty()) {
                // The reference stays valid across the push inside enter because the stack never
                // reallocates.
                FillFrame& f = stack.back();
                if (f.next >= 4) {
                    stack.pop_back();
                    continue;
                }
                // next is advanced before the step, so returning to this frame tries the following
                // direction. After all four, the frame is popped.
                const int32_t k = f.next++;
                const int32_t nx = f.x + kDx[k], ny = f.y + kDy[k], nd = f.depth + 1;
                // Tolerance shrinks per level: after 100 levels it is about 0.82 of the start.
                const float nt = f.tau * 0.998f;
                enter(nx, ny, nd, nt);  // may reallocate nothing: capacity is T + 2
            }
            ++region;
        });
        // Progress is reported at ring 0 and every 511 rings after it.
        if (rho % 511 == 0) MP_ReportProgress(double(rho), double(rings));
    }

    // Region means from exact sums.
    std::vector<int64_t> sums;
    // Four sums per region: red, green, blue and the pixel count. The count is at least 1, since
    // each region holds its seed.
    if (!TryAssign(sums, size_t(region) * 4, int64_t(0))) return MP_OUTOFMEMORY;
    for (size_t i = 0; i < n; ++i) {
        int64_t* s = &sums[size_t(L[i]) * 4];
        s[0] += src[i * 3];
        s[1] += src[i * 3 + 1];
        s[2] += src[i * 3 + 2];
        s[3] += 1;
    }
    const int64_t* S = sums.data();
    auto effect = [=](int32_t x, int32_t y, MP_Color) {
        const int64_t* s = S + size_t(L[size_t(y) * w + x]) * 4;
        // The float path gives the exact mean in 0..1; the integer path below truncates the mean
        // of each channel.
        const float f = (1.0f / 65535.0f) / float(s[3]);
        return MP_Color{float(s[0]) * f, float(s[1]) * f, float(s[2]) * f};
    };
    auto plainRow = [=](int32_t y, const uint16_t*, uint16_t* d) {
        for (int32_t x = 0; x < w; ++x, d += 3) {
            const int64_t* s = S + size_t(L[size_t(y) * w + x]) * 4;
            for (int c = 0; c < 3; ++c) d[c] = uint16_t(s[c] / s[3]);
        }
    };
    rc = frame.RunPixelPass(effect, plainRow);
    if (rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
