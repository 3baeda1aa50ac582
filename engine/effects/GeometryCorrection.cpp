// Keystone, horizon, rotation and perspective correction: the four geometry operators of the
// shipped operator definitions. Each is an inverse mapping (EffectsCommon.h) in single
// precision; square roots, arc tangents and logarithms are taken in double and rounded.
#include "Effects.h"
#include "EffectsCommon.h"

using namespace mp_effects;

// Rows: 0 keystone top/bottom, 1 keystone left/right, 2 stretch top/bottom, 3 stretch
// left/right, 4 layer row, 5 geometry row.
int32_t MP_calcPixelTrapez(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                           int32_t, MP_Params* params) {
    const float a = (Slider(params->p[0][0]) - 0.5f) * 2.0f;
    const float b = (Slider(params->p[1][0]) - 0.5f) * 2.0f;
    const float c = (Slider(params->p[2][0]) - 0.5f) * 2.0f;
    const float d = (Slider(params->p[3][0]) - 0.5f) * 2.0f;
    const float w = float(width), h = float(height);
    auto rowMap = [=](int32_t y) {
        return [=](int32_t x, float& sx, float& sy) {
            sx = float(x);
            sy = float(y);
            // 1. Horizontal keystone: rows are pushed together toward one edge and each row is
            // narrowed by m on both sides.
            if (a < 0.0f) {
                const float s = -a;
                sy = (1.0f - s) * sy + h * s * (2.0f / (2.0f - sy / h) - 1.0f);
                const float m = w * 0.25f * s * (1.0f - sy / h);
                sx = m + (sx / w) * (w - 2.0f * m);
            } else if (a > 0.0f) {
                sy = (1.0f - a) * sy + a * h * (1.0f - (2.0f / (sy / h + 1.0f) - 1.0f));
                const float m = w * 0.25f * a * (sy / h);
                sx = m + (sx / w) * (w - 2.0f * m);
            }
            // 2. Vertical keystone, the same with the axes exchanged.
            if (b < 0.0f) {
                const float s = -b;
                sx = (1.0f - s) * sx + w * s * (2.0f / (2.0f - sx / w) - 1.0f);
                const float m = h * 0.25f * s * (1.0f - sx / w);
                sy = m + (sy / h) * (h - 2.0f * m);
            } else if (b > 0.0f) {
                sx = (1.0f - b) * sx + b * w * (1.0f - (2.0f / (sx / w + 1.0f) - 1.0f));
                const float m = h * 0.25f * b * (sx / w);
                sy = m + (sy / h) * (h - 2.0f * m);
            }
            // 3. and 4. Stretches toward one edge.
            if (c < 0.0f) sy = h - (1.0f + c * 0.5f) * (h - sy);
            else if (c > 0.0f) sy = (1.0f - c * 0.5f) * sy;
            if (d < 0.0f) sx = w - (1.0f + d * 0.5f) * (w - sx);
            else if (d > 0.0f) sx = (1.0f - d * 0.5f) * sx;
            return Inside(sx, sy, w, h);
        };
    };
    return RunInverseMapping<Edge::Black>(width, height, src, dst, params, 4, 8, NoPrepare, rowMap);
}

namespace {

// The source positions of pixels x0 .. x0 + n - 1 of a turned row, n <= kMappingTile: the
// per-pixel steps of the turn with the radii and arc tangents given.
struct TurnSpan {
    float r[kMappingTile];
    float a[kMappingTile];  // atan2(dy, dx) rounded to single precision
    float sx[kMappingTile], sy[kMappingTile];
    bool in[kMappingTile];
};

struct TurnSetting {
    const float* table;
    float alpha, twist, q, cx, cy, w, h;
};

// Radii and arc tangents of n pixels from x0 on in a row at dy from the centre.
inline void TurnPolar(const TurnSetting& t, float dy, int32_t x0, int32_t n, TurnSpan& s) {
    for (int32_t i = 0; i < n; ++i) {
        const float dx = float(x0 + i) - t.cx;
        s.r[i] = SqrtF(dx * dx + dy * dy) * t.q;
    }
    for (int32_t i = 0; i < n; ++i) s.a[i] = Atan2F(dy, float(x0 + i) - t.cx);
}

// Source positions from the polar values; sign -1 takes the arc tangents negated (the row
// mirrored about the centre row).
inline void TurnPositions(const TurnSetting& t, const TurnSpan& p, float sign, int32_t n, TurnSpan& s) {
    for (int32_t i = 0; i < n; ++i) {
        const float r = p.r[i];
        float theta = (sign < 0.0f ? -p.a[i] : p.a[i]) + t.alpha;
        if (t.twist != 0.0f) theta = theta + r * t.twist;
        const SineCos sc = LookupSineCos(t.table, theta);
        s.sx[i] = t.cx - r * sc.s;
        s.sy[i] = t.cy + r * sc.c;
        s.in[i] = Inside(s.sx[i], s.sy[i], t.w, t.h);
    }
}

inline void SampleTurned(const TurnSpan& s, int32_t n, int32_t w, int32_t h, const uint16_t* src, uint16_t* out) {
    for (int32_t i = 0; i < n; ++i, out += 3) {
        if (!s.in[i]) out[0] = out[1] = out[2] = 0;
        else SampleShort(s.sx[i], s.sy[i], w, h, src, out);
    }
}

// Turn about (cx, cy) by alpha, plus `twist` radians per pixel of scaled radius, scaled by
// 0.9995 / zoom: theta = atan2(dy, dx) + alpha + r x twist, sx = cx - r sin theta,
// sy = cy + r cos theta. alpha = -pi/2 (mod 2 pi) is the identity up to the scale.
//
// Without blending, when the centre row lies on a whole or half pixel, rows y and 2 cy - y
// are done together: their dy are exact opposites (whole and half values below 2^22 are exact
// in single precision, so centre and rows are kept below that), so they share the radius, and the arc tangent of the mirrored row is
// the negated one. The C library's atan2 works on |y| and gives the result y's sign
// (atan2(-y, x) = -atan2(y, x) bit for bit, the special values included), and rounding to
// single precision is symmetric, so the mirrored row gets the very floats it would compute
// itself; a test holds this over millions of points. Every other step runs per pixel as before.
int32_t RunTurn(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, const MP_Params* params,
                int32_t layerRow, float alpha, float twist, float zoom, float cx, float cy) {
    std::vector<float> sine;
    if (!AllocTable(sine)) return MP_OUTOFMEMORY;
    const float* T = sine.data();
    const float q = (1.0f / zoom) * 0.9995f;
    const float w = float(width), h = float(height);
    auto prepare = [&](MP_DriverFrame&) {
        FillSineTable(sine.data());
        return MP_SUCCESS;
    };
    auto rowMap = [=](int32_t y) {
        const float dy = float(y) - cy;
        return [=](int32_t x, float& sx, float& sy) {
            const float dx = float(x) - cx;
            const float r = SqrtF(dx * dx + dy * dy) * q;
            float theta = Atan2F(dy, dx) + alpha;
            if (twist != 0.0f) theta = theta + r * twist;
            const SineCos sc = LookupSineCos(T, theta);
            sx = cx - r * sc.s;
            sy = cy + r * sc.c;
            return Inside(sx, sy, w, h);
        };
    };
    const TurnSetting setting{T, alpha, twist, q, cx, cy, w, h};
    auto plainPass = [&](uint16_t* out) {
        // Lead rows: every row but the lower partner of a mirrored pair.
        const float twoCy = 2.0f * cy;
        const bool mirrored = height < 4194304 && std::fabs(cy) < 4194304.0f && twoCy == std::floor(twoCy);
        const int32_t sum = mirrored ? int32_t(twoCy) : 0;
        auto partner = [&](int32_t y) {
            const int32_t p = sum - y;
            return mirrored && p >= 0 && p < height && p != y ? p : -1;
        };
        std::vector<int32_t> lead;
        try {
            lead.reserve(size_t(height));
        } catch (const std::bad_alloc&) {
            return MP_OUTOFMEMORY;
        }
        for (int32_t y = 0; y < height; ++y)
            if (partner(y) < 0 || partner(y) > y) lead.push_back(y);
        const int64_t leads = int64_t(lead.size());
        const int64_t across = (int64_t(width) + kMappingTile - 1) / kMappingTile;
        const int64_t down = (leads + kMappingTile - 1) / kMappingTile;
        ForBalancedUnits(across * down, 8, [&](int64_t unit) {
            const int64_t first = (unit / across) * kMappingTile, end = std::min(leads, first + kMappingTile);
            const int32_t x0 = int32_t(unit % across) * kMappingTile;
            const int32_t n = std::min(kMappingTile, width - x0);
            TurnSpan polar, span;
            for (int64_t i = first; i < end; ++i) {
                const int32_t y = lead[size_t(i)];
                TurnPolar(setting, float(y) - cy, x0, n, polar);
                TurnPositions(setting, polar, 1.0f, n, span);
                SampleTurned(span, n, width, height, src, out + (size_t(y) * size_t(width) + size_t(x0)) * 3);
                const int32_t p = partner(y);
                if (p < 0) continue;
                TurnPositions(setting, polar, -1.0f, n, span);
                SampleTurned(span, n, width, height, src, out + (size_t(p) * size_t(width) + size_t(x0)) * 3);
            }
        });
        return MP_SUCCESS;
    };
    return RunInverseMappingWithPass<Edge::Black>(width, height, src, dst, params, layerRow, 8, prepare, rowMap,
                                                  plainPass);
}

}  // namespace

// Rows: 0 angle (+-10 degrees, 0.5 level), 1 zoom, 2 centre, 3 layer row, 4 geometry row.
int32_t MP_calcPixelHorizon(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                            int32_t, MP_Params* params) {
    const float alpha = (0.75f - (Slider(params->p[0][0]) - 0.5f) / 18.0f) * 2.0f * kPi;
    const float zoom = Slider(params->p[1][0]) + 1.0f;
    const float cx = Slider(params->p[2][0]) * float(width);
    const float cy = Slider(params->p[2][1]) * float(height);
    return RunTurn(width, height, src, dst, params, 3, alpha, 0.0f, zoom, cx, cy);
}

// Rows: 0 angle (+-180 degrees), 1 twist, 2 zoom, 3 centre, 4 layer row, 5 geometry row.
int32_t MP_calcPixelRotate(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                           int32_t, MP_Params* params) {
    const float alpha = ((1.0f - Slider(params->p[0][0])) - 0.75f) * 2.0f * kPi;
    const float twist = ((1.0f - Slider(params->p[1][0])) - 0.5f) * 0.01f / PreviewScale(params);
    const float zoom = Slider(params->p[2][0]) + 1.0f;
    const float cx = Slider(params->p[3][0]) * float(width);
    const float cy = Slider(params->p[3][1]) * float(height);
    return RunTurn(width, height, src, dst, params, 4, alpha, twist, zoom, cx, cy);
}

// Rows: 0 vertical, 1 horizontal, 2 zoom, 3 centre, 4 layer row, 5 geometry row.
int32_t MP_calcPixelPerspective(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                int32_t, MP_Params* params) {
    const float V = 0.5f - Slider(params->p[0][0]);
    const float H = 0.5f - Slider(params->p[1][0]);
    const float z = 1.0f / (Slider(params->p[2][0]) + 1.0f);
    const float cx = Slider(params->p[3][0]) * float(width);
    const float cy = Slider(params->p[3][1]) * float(height);
    const float w = float(width), h = float(height);
    const float vh = V * (1.0f / h), hw = H * (1.0f / w);
    auto logF = [](float v) { return static_cast<float>(std::log(static_cast<double>(v))); };
    auto rowMap = [=](int32_t y) {
        // Per row: the vertical correction factor kv of the zoomed row.
        const float y1 = cy + z * (float(y) - cy);
        const float argV = 1.0f + vh * (y1 - cy);
        const bool rowValid = argV > 0.0f;  // always so for sliders and centres in 0..1
        const float kv = rowValid ? logF(argV) : 0.0f;
        const float sy0 = y1 - kv * (y1 - cy);
        return [=](int32_t x, float& sx, float& sy) {
            if (!rowValid) return false;
            const float x1 = cx + z * (float(x) - cx);
            const float x2 = x1 - (x1 - cx) * kv;
            const float argH = 1.0f + hw * (x2 - cx);
            if (!(argH > 0.0f)) return false;
            const float kh = logF(argH);
            sx = x2 - kh * (x2 - cx);
            sy = sy0 - kh * (sy0 - cy);
            return Inside(sx, sy, w, h);
        };
    };
    return RunInverseMapping<Edge::Black>(width, height, src, dst, params, 4, 8, NoPrepare, rowMap);
}
