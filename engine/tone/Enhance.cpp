// The enhance family: edge-preserving local contrast. Over a large window every neighbour
// weighs by its distance and by 1 / (|dL| + 0.001); the weighted mean of a signed curve of the
// luminance differences becomes a brightness gain that keeps the colour ratios. Enhance uses a
// signed square root with a detail and a micro-detail mix and a luminance mask; colour enhance a
// signed power, only for colours near a target direction; artwork enhance a signed power of the
// differences to a bilateral mean of the luminance.
#include <algorithm>
#include <cmath>

#include "NeighbourInternal.h"
#include "Neighbourhood.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Scalar.h"
#include "engine/denoising/DenoiseTables.h"

using namespace mp_nb;

namespace {
// RW[d] = 1 / (|d| k + 0.001) and the odd value table V, both for d = -65535..65535.
float g_range[2 * 65535 + 1];
float g_value[2 * 65535 + 1];
float g_mask[MP_TABLE_SIZE];  // enhance: the mask spline; colour enhance: (i k)^24

enum class Kind { Enhance, Color, Artwork };

struct EnhanceRun {
    Window win;
    const uint16_t* plane = nullptr;
    const float* RW = g_range + 65535;
    const float* V = g_value + 65535;
};

struct Sums {
    float w = 0.0f, v = 0.0f, l = 0.0f;
};

// Window sums about the centre luminance Lc: sum of w, of w V[L1 - Lc] and of w L1.
inline Sums WindowSums(const EnhanceRun& r, int32_t x, int32_t y, int32_t Lc, float w0) {
    Sums s;
    s.w = w0;
    ForWindow(r.win, x, y, [&](int32_t ky, int32_t kx, size_t i) {
        const int32_t L1 = r.plane[i];
        const int32_t d = L1 - Lc;
        const float w = MP_DistanceWeight(ky, kx) * r.RW[d];
        s.w += w;
        s.v += w * r.V[d];
        s.l += float(L1) * w;
    });
    return s;
}

inline float Contrast(const Sums& s) { return s.w > 0.0f ? (1.0f / s.w) * s.v : 0.0f; }

int32_t RunEnhance(Kind kind, int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t dstBpp,
                   MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = kind == Kind::Artwork ? 2 : 4;
    rows.geometryRow = kind == Kind::Artwork ? 3 : 5;
    rows.progressStep = 1;
    rows.outputBlock = true;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    MP_Params* q = frame.Params();
    const MP_KernelReach reach = MP_CalcKernelReach(MP_SliderValue(q->p[0][0]), 500.0f, q, kMaxHalf);
    const int32_t u = std::clamp(reach.radius, 1, kMaxHalf);
    const float uf = float(u);
    const float x = kind == Kind::Artwork ? 1.0f / (uf * uf) : 65535.0f / (2.0f * uf * uf);

    auto plane = TryAllocLarge<uint16_t>(size_t(width) * size_t(height));
    if (!plane) return MP_OUTOFMEMORY;
    const LumWeights lw = Weights(q, 16384.0);
    uint16_t* L = plane.get();
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) { LuminanceRows(src, L, width, y0, y1, lw); });
    EnhanceRun run;
    run.win.width = width;
    run.win.height = height;
    run.win.half = u;
    run.win.step = std::max(1, reach.step);
    run.win.lxLimit = LxLimit(u, q);
    run.win.panorama = MP_UI_GetPanoramaMode() == 1;
    run.win.lx = q->lx;
    run.plane = L;
    FillSpatialWeights(u, run.win.lxLimit, x, q);

    const float p1 = MP_SliderValue(q->p[1][0]);
    const float qe = kind == Kind::Color ? 1.0f - 0.5f * p1 : 0.5f - 0.5f * p1 + 0.001f;
    MP_ForTable([kind, qe](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i) {
            const float d = float(i) * MP_INV65535;
            const float rw = 1.0f / (d + 0.001f);
            g_range[65535 + i] = rw;
            g_range[65535 - i] = rw;
            const float v = kind == Kind::Enhance ? -std::sqrt(d) : -std::pow(d, qe);
            g_value[65535 + i] = v;
            g_value[65535 - i] = -v;
            if (kind == Kind::Color) g_mask[i] = std::pow(d, 24.0f);
        }
    });
    if (kind == Kind::Enhance) FillSpline(g_mask, q, 3);

    const EnhanceRun& r = run;
    if (kind == Kind::Enhance) {
        const float d = p1, m = MP_SliderValue(q->p[2][0]);
        // The colour after the gain, before clamping; F is the mask value at the pixel.
        auto gain = [&r, d, m](int32_t px, int32_t py, MP_Color c, int32_t L0) {
            const float e = Contrast(WindowSums(r, px, py, L0, 0.0f));
            const float n = std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b);
            const float gm = 1.0f + 5.0f * e / (n + 0.001f);
            const float gM = 1.0f + 1.3f * e;
            return d * (m * gm + (1.0f - m) * gM) + (1.0f - d);
        };
        auto effect = [&r, gain](int32_t px, int32_t py, MP_Color c) {
            const int32_t L0 = r.plane[size_t(py) * size_t(r.win.width) + size_t(px)];
            const float gd = gain(px, py, c, L0);
            const float F = g_mask[Index16(65535.0f * (float(L0) * MP_INV65535))];
            return MP_Color{(1.0f - F) * c.r + F * (gd * c.r), (1.0f - F) * c.g + F * (gd * c.g),
                            (1.0f - F) * c.b + F * (gd * c.b)};
        };
        auto plainRow = [&r, gain](int32_t py, const uint16_t* s, uint16_t* o) {
            for (int32_t px = 0; px < r.win.width; ++px, s += 3, o += 3) {
                const MP_Color c = MP_SourceColor(s);
                const int32_t L0 = r.plane[size_t(py) * size_t(r.win.width) + size_t(px)];
                const float F = g_mask[L0];
                const float f = (1.0f - F) + F * gain(px, py, c, L0);
                MP_WriteColor(o, MP_Color{f * c.r, f * c.g, f * c.b});
            }
        };
        if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    } else if (kind == Kind::Color) {
        const float m = MP_SliderValue(q->p[2][0]);
        float ar, ag, ab;
        MP_Normalize3(MP_SliderValue(q->p[3][2]) + 0.001f, MP_SliderValue(q->p[3][3]) + 0.001f,
                      MP_SliderValue(q->p[3][4]) + 0.001f, &ar, &ag, &ab);
        // The gain f, or 1 with `changed` false for colours outside the target's cone.
        auto gain = [&r, m, ar, ag, ab](int32_t px, int32_t py, MP_Color c, bool& changed) {
            const float n = std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b);
            const float iv = 1.0f / (n + 0.001f);
            const float D = (std::fabs(ar - c.r * iv) + std::fabs(ag - c.g * iv) + std::fabs(ab - c.b * iv)) * 0.333333f;
            const float t = (g_mask[Index16(65535.0f * (1.0f - D))] - 0.1f) / 0.9f;
            changed = t > 0.0f;
            if (!changed) return 1.0f;
            const int32_t L0 = r.plane[size_t(py) * size_t(r.win.width) + size_t(px)];
            const float e = Contrast(WindowSums(r, px, py, L0, 0.0001f));
            return t * ((1.0f - m) * (1.0f + e) + m * (1.0f + 5.0f * e * iv)) + (1.0f - t);
        };
        auto effect = [gain](int32_t px, int32_t py, MP_Color c) {
            bool changed;
            const float f = gain(px, py, c, changed);
            return changed ? MP_Color{f * c.r, f * c.g, f * c.b} : c;
        };
        auto plainRow = [&r, gain](int32_t py, const uint16_t* s, uint16_t* o) {
            for (int32_t px = 0; px < r.win.width; ++px, s += 3, o += 3) {
                const MP_Color c = MP_SourceColor(s);
                bool changed;
                const float f = gain(px, py, c, changed);
                if (!changed) {
                    o[0] = s[0];
                    o[1] = s[1];
                    o[2] = s[2];
                } else {
                    MP_WriteColor(o, MP_Color{f * c.r, f * c.g, f * c.b});
                }
            }
        };
        if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    } else {
        auto effect = [&r](int32_t px, int32_t py, MP_Color c) {
            const int32_t L0 = r.plane[size_t(py) * size_t(r.win.width) + size_t(px)];
            // The bilateral mean of the luminance (the pixel itself in an empty window), then
            // the contrast to it. The mean is rounded to the nearest luminance index: truncating
            // (mean x 65537/2^32) x 65535 lands one index below a flat area's own luminance, and
            // the steep power curve turned that one step into a strong darkening of flat areas.
            const Sums b = WindowSums(r, px, py, L0, 0.0f);
            const int32_t A = b.w > 0.0f ? Trunc(double(b.l) / double(b.w) + 0.5, 0, 65535) : L0;
            const float e = Contrast(WindowSums(r, px, py, A, 0.0f));
            return MP_Color{(1.0f + e) * c.r, (1.0f + e) * c.g, (1.0f + e) * c.b};
        };
        if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    }
    return frame.Finish();
}
}  // namespace

// Rows: 0 kernel size, 1 detail, 2 micro detail, 3 mask spline, layer 4, geometry 5.
int32_t MP_calcPixelEnhance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t dstBpp,
                            MP_Params* params) {
    return RunEnhance(Kind::Enhance, width, height, src, dst, dstBpp, params);
}

// Rows: 0 kernel size, 1 power, 2 micro contrast, 3 target colour (elements 2..4), layer 4,
// geometry 5.
int32_t MP_calcPixelColorEnhance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                 int32_t dstBpp, MP_Params* params) {
    return RunEnhance(Kind::Color, width, height, src, dst, dstBpp, params);
}

// Rows: 0 kernel size, 1 power, layer 2, geometry 3.
int32_t MP_calcPixelArtworkEnhance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                   int32_t dstBpp, MP_Params* params) {
    return RunEnhance(Kind::Artwork, width, height, src, dst, dstBpp, params);
}
