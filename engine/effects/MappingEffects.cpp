// Offset, frame, shear, stretch and magnet mappings and the two mirrors. The mappings are
// inverse mappings (EffectsCommon.h); cx, cy = position row x width, height.
#include "Effects.h"
#include "EffectsCommon.h"

using namespace mp_effects;

// Rows: 0 horizontal shift, 1 vertical shift, 2 layer row, 3 geometry row. Wraps around, so no
// position is outside.
int32_t MP_calcPixelOffset(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                           MP_Params* params) {
    const float ox = float(width) * ((1.0f - Slider(params->p[0][0])) - 0.5f);
    const float oy = float(height) * ((1.0f - Slider(params->p[1][0])) - 0.5f);
    auto rowMap = [=](int32_t y) {
        return [=](int32_t x, float& sx, float& sy) {
            sx = float(x) + ox;
            sy = float(y) + oy;
            return true;
        };
    };
    return RunInverseMapping<Edge::Wrap>(width, height, src, dst, params, 2, 8, NoPrepare, rowMap);
}

// Rows: 0 size (0.5..1 of the image), 1 centre, 2 layer row, 3 geometry row. The image shrinks
// about the centre and leaves a black frame.
int32_t MP_calcPixelAddFrame(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             MP_Params* params) {
    const float s = Slider(params->p[0][0]) * 0.5f + 0.5f;
    const float cx = Slider(params->p[1][0]) * float(width);
    const float cy = Slider(params->p[1][1]) * float(height);
    const float t = (1.0f / s) * 0.9995f;
    const float w = float(width), h = float(height);
    auto rowMap = [=](int32_t y) {
        const float sy0 = cy + t * (float(y) - cy);
        return [=](int32_t x, float& sx, float& sy) {
            sy = sy0;
            sx = cx + t * (float(x) - cx);
            return Inside(sx, sy, w, h);
        };
    };
    return RunInverseMapping<Edge::Black>(width, height, src, dst, params, 2, 8, NoPrepare, rowMap);
}

// Rows: 0 horizontal shear, 1 vertical shear, 2 zoom, 3 centre, 4 layer row, 5 geometry row.
int32_t MP_calcPixelScissor(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                            MP_Params* params) {
    const float A = Slider(params->p[0][0]) - 0.5f;
    const float B = (1.0f - Slider(params->p[1][0])) - 0.5f;
    const float z = 1.0f / (Slider(params->p[2][0]) + 1.0f);
    const float cx = Slider(params->p[3][0]) * float(width);
    const float cy = Slider(params->p[3][1]) * float(height);
    const float w = float(width), h = float(height);
    const float kx = w * A / h, ky = h * B / w;
    auto rowMap = [=](int32_t y) {
        const float dy = float(y) - cy;
        return [=](int32_t x, float& sx, float& sy) {
            const float dx = float(x) - cx;
            sx = cx + z * (dx + dy * kx);
            sy = cy + z * (dy + dx * ky);
            return Inside(sx, sy, w, h);
        };
    };
    return RunInverseMapping<Edge::Black>(width, height, src, dst, params, 4, 8, NoPrepare, rowMap);
}

// Rows: 0 horizontal stretch, 1 vertical stretch, 2 zoom, 3 centre, 4 layer row, 5 geometry row.
int32_t MP_calcPixelStretch(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                            MP_Params* params) {
    const float X = (1.0f - Slider(params->p[0][0])) - 0.5f;
    const float Y = (1.0f - Slider(params->p[1][0])) - 0.5f;
    const float z = 1.0f / (Slider(params->p[2][0]) + 1.0f);
    const float cx = Slider(params->p[3][0]) * float(width);
    const float cy = Slider(params->p[3][1]) * float(height);
    const float w = float(width), h = float(height);
    auto rowMap = [=](int32_t y) {
        const float dy = float(y) - cy;
        return [=](int32_t x, float& sx, float& sy) {
            const float dx = float(x) - cx;
            sx = cx + z * (dx + X * dx);
            sy = cy + z * (dy + Y * dy);
            return Inside(sx, sy, w, h);
        };
    };
    return RunInverseMapping<Edge::Black>(width, height, src, dst, params, 4, 8, NoPrepare, rowMap);
}

// Rows: 0 strength and direction, 1 radius, 2 zoom, 3 centre, 4 layer row, 5 geometry row.
// Inside the circle of radius rad the sample position moves by m = (1 - k^8) x rad x S toward
// the centre, k = |(d / rad - 0.5) x 2|: 0 at the centre and on the circle, rad x S halfway.
int32_t MP_calcPixelMagnet(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                           MP_Params* params) {
    const float S = (Slider(params->p[0][0]) * 2.0f - 1.0f) * 0.05f;
    const float R = Slider(params->p[1][0]);
    const float zoom = Slider(params->p[2][0]) + 1.0f;
    const float cx = Slider(params->p[3][0]) * float(width);
    const float cy = Slider(params->p[3][1]) * float(height);
    const float w = float(width), h = float(height);
    const float rad = MP_Minf(w, h) * R;
    auto rowMap = [=](int32_t y) {
        return [=](int32_t x, float& sx, float& sy) {
            const float ex = cx - float(x), ey = cy - float(y);
            const float d2 = ex * ex + ey * ey;
            float px = float(x), py = float(y);
            // A radius of 0 has no ring (and no division by it).
            if (rad > 0.0f && d2 <= rad * rad) {
                const float d = SqrtF(d2);
                float ux = ex, uy = ey;
                if (d > 0.0f) {
                    ux = ex / d;
                    uy = ey / d;
                }
                const float k = std::fabs((d / rad - 0.5f) * 2.0f);
                const float k2 = k * k;
                const float k4 = k2 * k2;
                const float m = (1.0f - k4 * k4) * rad * S;
                px = float(x) + m * ux;
                py = float(y) + m * uy;
            }
            sx = cx + (px - cx) / zoom;
            sy = cy + (py - cy) / zoom;
            return Inside(sx, sy, w, h);
        };
    };
    return RunInverseMapping<Edge::Black>(width, height, src, dst, params, 4, 8, NoPrepare, rowMap);
}

namespace {

// Mirror about column (row) f: with g < 0 the side before the axis takes |g| of the mirror
// image of the side after it, with g > 0 the side after the axis takes g of the other side.
// Both workers compute the effect in floats; the axis itself never changes.
template <bool horizontal>
int32_t RunMirror(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, const MP_Params* params) {
    const float g = Slider(params->p[0][0]) * 2.0f - 1.0f;
    const int32_t f = horizontal ? TruncInt(Slider(params->p[1][0]) * float(width))
                                 : TruncInt(Slider(params->p[1][1]) * float(height));
    const int32_t w = width, n = horizontal ? width : height;
    const float ag = std::fabs(g);
    MP_OperatorRows rows;
    rows.layerRow = 2;
    rows.geometryRow = 3;
    rows.progressStep = 8;
    auto effect = [=](int32_t x, int32_t y, MP_Color c0) -> MP_Color {
        const int32_t i = horizontal ? x : y;
        const int32_t m = 2 * f - i;
        float k = 0.0f;
        if (g < 0.0f && i < f && m < n) k = ag;
        else if (g > 0.0f && i > f && m >= 0) k = g;
        if (k == 0.0f) return c0;
        const uint16_t* s = horizontal ? src + (size_t(y) * w + m) * 3 : src + (size_t(m) * w + x) * 3;
        const MP_Color cm = MP_SourceColor(s);
        return {c0.r * (1.0f - k) + cm.r * k, c0.g * (1.0f - k) + cm.g * k, c0.b * (1.0f - k) + cm.b * k};
    };
    return RunIntoResultBlock(width, height, src, dst, params, rows,
                              [&](MP_DriverFrame& frame) { return frame.RunPixelPass(effect); });
}

}  // namespace

// Rows: 0 mirror strength and side, 1 axis (column p[1][0] x width), 2 layer row, 3 geometry row.
int32_t MP_calcPixelHorMirror(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              MP_Params* params) {
    return RunMirror<true>(width, height, src, dst, params);
}

// Rows: 0 mirror strength and side, 1 axis (row p[1][1] x height), 2 layer row, 3 geometry row.
int32_t MP_calcPixelVerMirror(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              MP_Params* params) {
    return RunMirror<false>(width, height, src, dst, params);
}
