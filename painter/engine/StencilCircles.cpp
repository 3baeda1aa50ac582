// Correction circles of the stencil painter: record clamping, the search preset, copying circles
// onto a picture and the variation view.
#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <new>

#include "PatchBrush.h"
#include "Stencil.h"
#include "StencilRadius.h"
#include "StencilRect.h"
#include "engine/core/DriverFrame.h"
#include "engine/core/DefaultRunParams.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/tone/Tone.h"

namespace {

// A closed range 0..1; NaN fails both comparisons and so is rejected.
bool InUnit(double v) { return v >= 0.0 && v <= 1.0; }  // false for NaN

}  // namespace

// A NaN in any field, opacity included, gives the default record rather than a clamped one.
SStencilCircleData MP_StencilClampCircle(const SStencilCircleData& d) {
    if (std::isnan(d.radius) || std::isnan(d.opacity) || std::isnan(d.dstx) ||
        std::isnan(d.dsty) || std::isnan(d.srcx) || std::isnan(d.srcy))
        return SStencilCircleData{};
    SStencilCircleData c = d;
    // Any nonzero value counts as 1.
    c.findbestmatch = d.findbestmatch != 0 ? 1 : 0;
    c.radius = std::clamp(d.radius, STENCIL_RADIUS_MIN, STENCIL_RADIUS_MAX);
    c.dstx = std::clamp(d.dstx, 0.0, 1.0);
    c.dsty = std::clamp(d.dsty, 0.0, 1.0);
    c.srcx = std::clamp(d.srcx, 0.0, 1.0);
    c.srcy = std::clamp(d.srcy, 0.0, 1.0);
    return c;
}

void MP_UI_SetStencilQuality(int quality) {
    // Negative values and 100 select preset 0. Values from 5 to 99 and above 100 fall through to
    // the return below and leave the preset in force.
    if (quality < 0 || quality == 100) quality = 0;
    // The first field is the sample count per ray (3 to 11). The second stays 0.75 for every
    // quality, and the other two rise with quality.
    static const MP_StencilSearchValues presets[5] = {
        {3, 0.75f, 1.0f, 0.2f},  {5, 0.75f, 1.0f, 0.25f}, {7, 0.75f, 1.0f, 0.3f},
        {9, 0.75f, 1.1f, 0.35f}, {11, 0.75f, 1.2f, 0.4f},
    };
    if (quality > 4) return;
    MP_SetStencilSearchValues(presets[quality]);
}

float MP_StencilRadiusCap(float maxRadius) {
    // NaN gives the plain maximum. Any other value is held between the minimum radius and
    // STENCIL_RADIUS_LIMIT.
    if (std::isnan(maxRadius)) return STENCIL_RADIUS_MAX;
    return std::clamp(maxRadius, STENCIL_RADIUS_MIN, STENCIL_RADIUS_LIMIT);
}

int32_t MP_StencilApplyCircle(float tx, float ty, float radius, float sx, float sy, int32_t width,
                              int32_t height, uint16_t* dst, const uint16_t* src) {
    // The plain routine caps radii at STENCIL_RADIUS_MAX.
    return MP_StencilApplyCircleUpTo(STENCIL_RADIUS_MAX, tx, ty, radius, sx, sy, width, height, dst, src);
}

namespace {

// One circle, writing only target pixels inside [x0, x1) x [y0, y1) (the whole picture for the
// plain routines); a pixel inside gets the same value as without the limit.
int32_t ApplyCircleIn(float maxRadius, float tx, float ty, float radius, float sx, float sy, int32_t width,
                      int32_t height, const SStencilRect& clip, uint16_t* dst, const uint16_t* src) {
    if (!dst || !src) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    if (!InUnit(tx) || !InUnit(ty) || !InUnit(sx) || !InUnit(sy) || std::isnan(radius)) return -3;
    // The clip is intersected with the picture, so any rectangle is usable.
    const int x0 = std::max(0, clip.x0), y0 = std::max(0, clip.y0);
    const int x1 = std::min(width, clip.x1), y1 = std::min(height, clip.y1);
    const float r = std::clamp(radius, STENCIL_RADIUS_MIN, MP_StencilRadiusCap(maxRadius));
    // R is in pixels, and n bounds the scanned square. For r = 0.025 on 2000 x 1000, R = 25 and
    // the square is 51 x 51.
    const float R = r * float(std::min(width, height));
    const int n = int(R);
    const float R2 = R * R;
    // Centres are truncated, so tx = 1 lands one past the last column. That disc loses its right
    // half through the column checks below.
    const int Tx = int(float(width) * tx), Ty = int(float(height) * ty);
    const int Sx = int(float(width) * sx), Sy = int(float(height) * sy);
    for (int m = -n; m <= n; ++m) {
        const int ty_ = Ty + m, sy_ = Sy + m;
        // Rows whose target is outside the clip, or whose source is outside the picture, are
        // skipped. A circle near an edge is cut, not shifted.
        if (ty_ < y0 || ty_ >= y1 || sy_ < 0 || sy_ >= height) continue;
        uint16_t* drow = dst + size_t(ty_) * width * 3;
        const uint16_t* srow = src + size_t(sy_) * width * 3;
        for (int k = -n; k <= n; ++k) {
            const int tx_ = Tx + k, sx_ = Sx + k;
            if (tx_ < x0 || tx_ >= x1 || sx_ < 0 || sx_ >= width) continue;
            const float d2 = float(m * m + k * k);
            // The strict test leaves out the rim, where the weight would be 0.
            if (!(d2 < R2)) continue;
            const float u = d2 / R2;
            // The weight falls from 4096 at the centre to 0 at the rim. At d²/R² = 0.5 it is 4096
            // x 0.75 = 3072.
            const uint32_t w = uint32_t(4096.0f * (1.0f - u * u));
            uint16_t* d = drow + size_t(tx_) * 3;
            const uint16_t* s = srow + size_t(sx_) * 3;
            // 65535 x 4096 fits in 32 bits. When dst and src are one buffer and the discs overlap,
            // pixels already written in this loop are read with their new values.
            for (int c = 0; c < 3; ++c) d[c] = uint16_t((s[c] * w + d[c] * (4096u - w)) >> 12);
        }
    }
    return MP_SUCCESS;
}

}  // namespace

int32_t MP_StencilApplyCircleUpTo(float maxRadius, float tx, float ty, float radius, float sx, float sy,
                                  int32_t width, int32_t height, uint16_t* dst, const uint16_t* src) {
    // The clip is the whole picture.
    return ApplyCircleIn(maxRadius, tx, ty, radius, sx, sy, width, height, SStencilRect{0, 0, width, height}, dst,
                         src);
}

// The half-open box [Tx - n, Tx + n + 1) x [Ty - n, Ty + n + 1) held to the picture. Invalid input
// gives the default rectangle. Radii are capped at STENCIL_RADIUS_MAX, as in the plain routines.
SStencilRect MP_StencilTargetRect(float tx, float ty, float radius, int32_t width, int32_t height) {
    if (width < 1 || height < 1 || !InUnit(tx) || !InUnit(ty) || std::isnan(radius)) return SStencilRect{};
    const float r = std::clamp(radius, STENCIL_RADIUS_MIN, STENCIL_RADIUS_MAX);
    const int n = int(r * float(std::min(width, height)));
    const int Tx = int(float(width) * tx), Ty = int(float(height) * ty);
    SStencilRect b{std::max(0, Tx - n), std::max(0, Ty - n), std::min(width, Tx + n + 1), std::min(height, Ty + n + 1)};
    if (b.x0 >= b.x1 || b.y0 >= b.y1) return SStencilRect{};
    return b;
}

void MP_StencilApplyCirclesInRect(int32_t count, const float* dstx, const float* dsty, const float* radius,
                                  const float* srcx, const float* srcy, int32_t width, int32_t height,
                                  const SStencilRect& rect, uint16_t* dst, const uint16_t* src) {
    if (!dstx || !dsty || !radius || !srcx || !srcy || !dst || !src) return;
    for (int32_t i = 0; i < count; ++i) {
        const SStencilRect b = MP_StencilTargetRect(dstx[i], dsty[i], radius[i], width, height);
        // Circles whose target box misses the rectangle are skipped without scanning their pixels.
        if (b.x1 <= rect.x0 || b.x0 >= rect.x1 || b.y1 <= rect.y0 || b.y0 >= rect.y1) continue;
        // Passing rect as the clip keeps every write inside it.
        ApplyCircleIn(STENCIL_RADIUS_MAX, dstx[i], dsty[i], radius[i], srcx[i], srcy[i], width, height, rect, dst,
                      src);
    }
}

void MP_StencilApplyCircles(int32_t count, const float* dstx, const float* dsty,
                            const float* radius, const float* srcx, const float* srcy,
                            int32_t width, int32_t height, uint16_t* dst, const uint16_t* src) {
    MP_StencilApplyCirclesUpTo(STENCIL_RADIUS_MAX, count, dstx, dsty, radius, srcx, srcy, width, height, dst, src);
}

void MP_StencilApplyCirclesUpTo(float maxRadius, int32_t count, const float* dstx, const float* dsty,
                                const float* radius, const float* srcx, const float* srcy, int32_t width,
                                int32_t height, uint16_t* dst, const uint16_t* src) {
    // Null input returns silently; a count of zero or less does nothing.
    if (!dstx || !dsty || !radius || !srcx || !srcy || !dst || !src) return;
    // Order matters: with one shared buffer, later circles read what earlier ones wrote.
    for (int32_t i = 0; i < count; ++i)
        MP_StencilApplyCircleUpTo(maxRadius, dstx[i], dsty[i], radius[i], srcx[i], srcy[i], width, height, dst, src);
}

int32_t MP_StencilVariation(float intensity, int32_t width, int32_t height, const uint16_t* src,
                            uint16_t* dst) {
    if (!src || !dst) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    if (!(intensity >= 0.0f)) intensity = 0.0f;  // NaN included
    intensity = std::min(intensity, 1.0f);
    // The engine lock is held for the whole routine, the blur and the black/white point included.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const size_t W = size_t(width), H = size_t(height);
    std::unique_ptr<uint16_t[]> grey(new (std::nothrow) uint16_t[W * H]);
    std::unique_ptr<float[]> curve(new (std::nothrow) float[65536]);
    auto params = std::make_unique<MP_Params>();
    if (!grey || !curve) return MP_OUTOFMEMORY;
    try {
        MP_ForTable([&](int64_t y0, int64_t y1) {
            for (int64_t y = y0; y < y1; ++y) {
                const uint16_t* s = src + size_t(y) * W * 3;
                uint16_t* g = grey.get() + size_t(y) * W;
                // Weights 1:2:1 shifted by 3 give half the weighted mean, so grey runs 0..32767
                // (white gives 262140 >> 3 = 32767).
                for (size_t x = 0; x < W; ++x, s += 3) g[x] = uint16_t((s[0] + 2 * s[1] + s[2]) >> 3);
            }
        }, height);
        MP_Params blur{};
        blur.p[0][0] = 6.0f;
        // A total of 6 over 2 passes gives two box passes of radius 3.
        blur.p[1][0] = 2.0f;
        if (MP_BlurUnsignedShortPatch(width, height, grey.get(), grey.get(), 2, 2, &blur) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
        // The curve exponent is 1.6 - intensity: 1.6 at intensity 0 and 0.6 at 1.
        const double e2 = 2.0 * (0.8 - 0.5 * double(intensity));
        MP_ForTable([&](int64_t a0, int64_t a1) {
            for (int64_t a = a0; a < a1; ++a)
                curve[size_t(a)] = float(std::pow(double(a) / 65535.0, e2)) * 65535.0f;
        });
        // d is the share of the curve out of 256: 245 at intensity 0 and 256 at 1, where the
        // source drops out.
        const uint32_t d = uint32_t(256.0f * (0.96f + 0.04f * intensity));
        const uint16_t* g = grey.get();
        MP_ForTable([&](int64_t y0, int64_t y1) {
            for (int64_t y = y0; y < y1; ++y) {
                const size_t yu = size_t(std::max<int64_t>(y - 1, 0)) * W;
                const size_t yc = size_t(y) * W;
                const size_t yd = size_t(std::min<int64_t>(y + 1, int64_t(H) - 1)) * W;
                const uint16_t* s = src + size_t(y) * W * 3;
                uint16_t* o = dst + size_t(y) * W * 3;
                for (size_t x = 0; x < W; ++x) {
                    const size_t xl = x > 0 ? x - 1 : 0, xr = std::min(x + 1, W - 1);
                    const float c = g[yc + x];
                    float S = 0.0f;
                    // The eight neighbours, with borders clamped. A repeated centre adds a
                    // difference of 0.
                    for (size_t row : {yu, yc, yd})
                        for (size_t col : {xl, x, xr}) {
                            if (row == yc && col == x) continue;
                            const float diff = c - float(g[row + col]);
                            S += diff * diff;
                        }
                    // k = sqrt(S / 2) in grey units. Eight neighbours each differing by 100 give S
                    // = 80000, so k = 200.
                    const int k = std::min(65535, int(65535.0f * std::sqrt(S / (2.0f * 65535.0f * 65535.0f))));
                    const uint32_t t = uint32_t(curve[size_t(k)]);
                    for (int ch = 0; ch < 3; ++ch)
                        o[3 * x + ch] = uint16_t((s[3 * x + ch] * (256u - d) + t * d) >> 8);
                }
            }
        }, height);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    // The grey plane is freed before the black/white point step.
    grey.reset();
    MP_FillDefaultRunParams(params.get());
    MP_GetLuminanceMinMax(float(width), float(height), dst, &params->lummin, &params->lummax);
    params->p[0][0] = 0.0f;
    params->p[0][1] = 100.0f;
    // The automatic black and white point runs in place on dst, after the luminance range is
    // measured from the result.
    MP_calcPixelautomaticbwpoint(width, height, dst, dst, 6, 6, params.get());
    return MP_SUCCESS;
}
