// Border: a frame of one colour around the picture with a soft inner edge.
// ColorSolarize: the luminance folded through a triangle wave, each pixel keeping its hue.
//
// Both read only their own source pixel, so their stripes write the destination directly (no
// result block; one buffer may be source and destination). The plain worker writes 16-bit
// results straight from the sample scale; the blending worker computes the same colour as
// floats 0..1 and hands it to the layer blend.
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "EffectsCommon.h"
#include "PatternEffects.h"

using namespace mp_effects;

// ---------------------------------------------------------------------------------------------
// Border.
//
// With e = 0.25 x softness + 0.1 and m = 0.32 x width slider + 0.001, a row y lies at
//   dy = 0.5 - |(h - 1 - y) / h - 0.5| - Kr,  Kr = m x w / min(w, h)
// from the nearer top or bottom edge (in units of the height, less the margin) and a column at
//   dx = 0.5 - |(w - 1 - x) / w - 0.5| - Kc,  Kc = m x h / min(w, h)
// from the nearer side. Both margins come to about m x max(w, h) pixels. A pixel with dy or dx
// outside 0..1 takes the frame colour; inside, with e = 0.1 (no softness) it keeps its colour,
// otherwise U = dx^e + dy^e (clamped to 0..1) and X = U^8 mix the sample with the colour:
// X x sample + (1 - X) x colour. dy^e is taken once per row, dx^e from a 65536-entry table.
int32_t MP_calcPixelBorder(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                           MP_Params* params) {
    const float e = 0.25f * Slider(params->p[0][0]) + 0.1f;
    const float m = 0.32f * Slider(params->p[1][0]) + 0.001f;
    const float colour[3] = {Slider(params->p[2][2]), Slider(params->p[2][3]), Slider(params->p[2][4])};
    const uint16_t C[3] = {MP_FloatToSample(colour[0]), MP_FloatToSample(colour[1]), MP_FloatToSample(colour[2])};
    const bool hardEdge = e <= 0.1f;

    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    if (width <= 0 || height <= 0) return frame.Finish();

    std::vector<float> curve, rowQ, columnT;
    if (!AllocTable(curve)) return MP_OUTOFMEMORY;
    try {
        rowQ.resize(size_t(height));
        columnT.resize(size_t(width));
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    float* T = curve.data();
    MP_ForTable([&](int32_t first, int32_t end) {
        const double ed = double(e);
        for (int32_t i = first; i < end; ++i) T[i] = float(std::pow(double(i) * (1.0 / 65535.0), ed));
    });

    const float fw = float(width), fh = float(height);
    const float shorter = float(std::min(width, height));
    const float Kr = m * fw / shorter;
    const float Kc = m * fh / shorter;
    // Per row dy^e, per column T[dx]; -1 marks a row or column of the frame band.
    for (int32_t y = 0; y < height; ++y) {
        const float dy = 0.5f - std::fabs(float(height - 1 - y) / fh - 0.5f) - Kr;
        rowQ[size_t(y)] = (dy < 0.0f || dy > 1.0f) ? -1.0f : std::pow(dy, e);
    }
    for (int32_t x = 0; x < width; ++x) {
        const float dx = 0.5f - std::fabs(float(width - 1 - x) / fw - 0.5f) - Kc;
        columnT[size_t(x)] = (dx < 0.0f || dx > 1.0f) ? -1.0f : T[CurveIndex(dx * 65535.0f)];
    }
    const float* Q = rowQ.data();
    const float* CT = columnT.data();

    // X = U^8 with U = T[dx] + dy^e clamped to 0..1 (three squarings).
    auto mixWeight = [](float t, float q) {
        float u = t + q;
        u = u < 0.0f ? 0.0f : (u > 1.0f ? 1.0f : u);
        const float u2 = u * u;
        const float u4 = u2 * u2;
        return u4 * u4;
    };
    auto effect = [&](int32_t x, int32_t y, MP_Color c) -> MP_Color {
        const float q = Q[y], t = CT[x];
        if (q < 0.0f || t < 0.0f) return {colour[0], colour[1], colour[2]};
        if (hardEdge) return c;
        const float X = mixWeight(t, q);
        return {X * c.r + (1.0f - X) * colour[0], X * c.g + (1.0f - X) * colour[1],
                X * c.b + (1.0f - X) * colour[2]};
    };
    auto plainRow = [&](int32_t y, const uint16_t* s, uint16_t* d) {
        const float q = Q[y];
        if (q < 0.0f) {  // a row of the band: the colour, whatever the pixels hold
            for (int32_t x = 0; x < width; ++x, d += 3) {
                d[0] = C[0];
                d[1] = C[1];
                d[2] = C[2];
            }
            return;
        }
        for (int32_t x = 0; x < width; ++x, s += 3, d += 3) {
            const float t = CT[x];
            if (t < 0.0f) {
                d[0] = C[0];
                d[1] = C[1];
                d[2] = C[2];
            } else if (hardEdge) {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
            } else {
                const float X = mixWeight(t, q);
                for (int c = 0; c < 3; ++c)
                    d[c] = MP_ClampSample(X * float(s[c]) + (1.0f - X) * colour[c] * 65535.0f);
            }
        }
    };
    rc = frame.RunPixelPass(effect, plainRow);
    if (rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// ---------------------------------------------------------------------------------------------
// ColorSolarize.
//
// u = k x lum with k = 5 x frequency + 0.999, folded back by 2 at most twice (so u < 2 for any
// luminance up to 1); the triangle V = u for u <= 1, else 2 - u, becomes the largest channel
// of the pixel, the channels keeping their ratios: c x V / max(c), with the colour first made
// a unit vector (|c|^2 + 0.001 under the root) so that tiny colours divide safely. A pixel with
// u = 0 or no luminance keeps its colour.
namespace {

struct Solarize {
    float k, lr, lg, lb;

    // The new colour of (r, g, b) in 0..1; false when the pixel keeps its colour.
    bool Apply(float r, float g, float b, MP_Color& out) const {
        const float lum = lr * r + lg * g + lb * b;
        float u = k * lum;
        if (u >= 2.0f) u -= 2.0f;
        if (u >= 2.0f) u -= 2.0f;
        if (!(u > 0.0f && lum > 0.0f)) return false;
        const float V = u <= 1.0f ? u : 2.0f - u;
        const float n = std::sqrt(r * r + g * g + b * b + 0.001f);
        const float ur = r / n, ug = g / n, ub = b / n;
        const float top = std::max(ur, std::max(ug, ub));
        if (!(top > 0.0f)) return false;  // only with negative luminance weights
        out = {ur / top * V, ug / top * V, ub / top * V};
        return true;
    }
};

}  // namespace

int32_t MP_calcPixelColorSolarize(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                  MP_Params* params) {
    const Solarize sol{5.0f * Slider(params->p[0][0]) + 0.999f, params->lumr, params->lumg, params->lumb};

    MP_OperatorRows rows;
    rows.layerRow = 1;
    rows.geometryRow = 2;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    if (width <= 0 || height <= 0) return frame.Finish();

    auto effect = [&](int32_t, int32_t, MP_Color c) -> MP_Color {
        MP_Color out;
        return sol.Apply(c.r, c.g, c.b, out) ? out : c;
    };
    // Pixels that keep their colour keep their exact samples.
    auto plainRow = [&](int32_t, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < width; ++x, s += 3, d += 3) {
            MP_Color out;
            if (sol.Apply(float(s[0]) * MP_INV65535, float(s[1]) * MP_INV65535, float(s[2]) * MP_INV65535, out)) {
                MP_WriteColor(d, out);
            } else {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
            }
        }
    };
    rc = frame.RunPixelPass(effect, plainRow);
    if (rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
