// Film looks: bleach bypass (an S-curve over luminance as a gain, pulled toward the luminance of
// the result and faded in by a mask curve) and the SinCity pair (colour kept only near a key
// colour direction, or only away from it, everything else grey from a curve over luminance).
#include <algorithm>
#include <cmath>

#include "NeighbourInternal.h"
#include "Neighbourhood.h"
#include "engine/blocks/Scalar.h"

using namespace mp_nb;

namespace {
float g_tableA[MP_TABLE_SIZE];  // bleach bypass: gain; SinCity: grey curve
float g_tableB[MP_TABLE_SIZE];  // bleach bypass: mask; SinCity: colour curve
}  // namespace

// Rows: 0 contrast strength, 1 bleach strength, 2 mask spline, layer 3, geometry 4.
int32_t MP_calcPixelBleachBypass(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                 int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 4;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    const MP_Params* q = frame.Params();
    const float e = MP_SliderValue(q->p[0][0]) + 1.0f;
    const float v = 1.0f - MP_SliderValue(q->p[1][0]);
    const float p2 = std::pow(0.2f, e), p4 = std::pow(0.4f, e);
    MP_ForTable([p2, p4](int32_t i0, int32_t i1) {
        MP_cubicSplineTable(i0, i1, g_tableA, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, p2, p4, 1.0f - p4, 1.0f - p2,
                            1.0f);
        // The curve as a gain over the luminance (entry 0 as if it were entry 1).
        for (int32_t i = i0; i < i1; ++i)
            g_tableA[i] = float(double(g_tableA[i]) / (double(std::max(i, 1)) * (65537.0 / 4294967296.0)));
    });
    FillSpline(g_tableB, q, 2);
    const float lr = q->lumr, lg = q->lumg, lb = q->lumb;
    // The colour on either scale (full = 65535 for samples, 1 for unit values).
    auto look = [=](float R, float G, float B, int32_t index, float full) {
        const float g = g_tableA[index];
        const float R1 = std::min(R * g, full), G1 = std::min(G * g, full), B1 = std::min(B * g, full);
        const float u = g_tableB[index];
        const float w = (1.0f - v) * (lg * G1 + lr * R1 + lb * B1);
        return MP_Color{R * (1.0f - u) + u * (v * R1 + w), G * (1.0f - u) + u * (v * G1 + w),
                        B * (1.0f - u) + u * (v * B1 + w)};
    };
    auto effect = [=](int32_t, int32_t, MP_Color c) {
        return look(c.r, c.g, c.b, Index16((lg * c.g + lr * c.r + lb * c.b) * 65535.0f), 1.0f);
    };
    const int32_t wd = width;
    auto plainRow = [=](int32_t, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < wd; ++x, s += 3, d += 3) {
            const float R = s[0], G = s[1], B = s[2];
            const MP_Color o = look(R, G, B, Trunc(lg * G + lr * R + lb * B, 0, 65535), 65535.0f);
            d[0] = MP_ClampSample(o.r);
            d[1] = MP_ClampSample(o.g);
            d[2] = MP_ClampSample(o.b);
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

namespace {
int32_t RunSinCity(bool inverse, int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t dstBpp,
                   MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 2;
    rows.geometryRow = 3;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    const MP_Params* q = frame.Params();
    FillSpline(g_tableA, q, 0);
    MP_ForTable([](int32_t i0, int32_t i1) {
        const float l2 = std::log(2.0f);
        const float scale = 1.0f / (l2 * l2 * l2);
        for (int32_t i = i0; i < i1; ++i) {
            const float l = std::log(1.0f + float(i) / 65535.0f);
            g_tableB[i] = l * l * l * scale;
        }
    });
    float kr, kg, kb;
    MP_Normalize3(MP_SliderValue(q->p[1][2]) + 0.001f, MP_SliderValue(q->p[1][3]) + 0.001f,
                  MP_SliderValue(q->p[1][4]) + 0.001f, &kr, &kg, &kb);
    const float lr = q->lumr, lg = q->lumg, lb = q->lumb;
    auto effect = [=](int32_t, int32_t, MP_Color c) {
        const float G0 = g_tableA[Index16(65535.0f * (lg * c.g + lr * c.r + lb * c.b))];
        const float pr = c.r + 0.001f, pg = c.g + 0.001f, pb = c.b + 0.001f;
        const float inv = 1.0f / std::sqrt(pr * pr + pg * pg + pb * pb);
        const float d = (std::fabs(kg - pg * inv) + std::fabs(kr - pr * inv) + std::fabs(kb - pb * inv)) * 0.333333f;
        const float tr = g_tableB[Index16(c.r * 65535.0f)], tg = g_tableB[Index16(c.g * 65535.0f)],
                    tb = g_tableB[Index16(c.b * 65535.0f)];
        const float n = tr + tg + tb;
        // The curve spreads the channels apart while the channel sum stays.
        const float f = n > 0.0f ? (c.r + c.g + c.b) / n : 1.0f;
        const MP_Color col{std::min(tr * f, 1.0f), std::min(tg * f, 1.0f), std::min(tb * f, 1.0f)};
        float s;
        if (!inverse) {
            float a = 1.0f - d;
            a *= a;
            a *= a;
            s = a * a;
        } else {
            const float t = std::max(0.0f, 1.2f * d - 0.2f);
            float a = 1.0f - t;
            a *= a;
            s = 1.0f - a * a;  // the colour's share: 1 - (1 - t)^4
        }
        return MP_Color{(1.0f - s) * G0 + s * col.r, (1.0f - s) * G0 + s * col.g, (1.0f - s) * G0 + s * col.b};
    };
    if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
}  // namespace

// Rows: 0 grey-curve spline, 1 key colour (elements 2..4), layer 2, geometry 3.
int32_t MP_calcPixelSinCity(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t dstBpp,
                            MP_Params* params) {
    return RunSinCity(false, width, height, src, dst, dstBpp, params);
}

int32_t MP_calcPixelInvSinCity(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                               int32_t dstBpp, MP_Params* params) {
    return RunSinCity(true, width, height, src, dst, dstBpp, params);
}
