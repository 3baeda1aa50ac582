// RAW geometry: every destination pixel is mapped to a source position through lens
// distortion, two keystones, rotation and zoom, two trapezoids, two edge stretches, aspect and
// shift, and sampled bilinearly there (black outside). The automatic mode searches the smallest
// zoom at which no border pixel of the result maps outside the source.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "NeighbourInternal.h"
#include "Neighbourhood.h"
#include "engine/blocks/Sampler.h"

using namespace mp_nb;

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

struct Mapping {
    float W = 0, H = 0;
    float lambda = 0.5f;
    bool lens = false;
    float u = 10.0f, a = 1.0f, A = 1.0f;
    float k1 = 0, k2 = 0, alpha = 0, z = 1, hx = 0, hy = 0, cx = 0, cy = 0;
    float a0 = 0, a1 = 0, a2 = 0, a3 = 0;
};

// A slider of the record; NaN counts as the neutral 0.5.
inline float Row(float v) { return MP_SliderValue(v, 0.0f, 1.0f, 0.5f); }

Mapping MakeMapping(int32_t width, int32_t height, const MP_Params* p) {
    Mapping m;
    m.W = float(width);
    m.H = float(height);
    const float lam = Row(p->p[0][0]);
    m.lambda = lam;
    m.lens = lam != 0.5f;
    if (m.lens) {
        const float dl = std::fabs(lam - 0.5f);
        const float sgn = lam > 0.5f ? 1.0f : -1.0f;
        const float h = 0.5f + 0.5f * sgn * std::sqrt(2.0f * dl);
        const float D = 9.5f * std::pow(2.0f * std::fabs(h - 0.5f), 0.25f);
        m.u = 10.0f - D;
        const float t = 2.0f * dl;
        const float f = 1.0f / (1.0f + 0.4f * t * t * t * t);
        m.a = lam > 0.5f ? 1.0f / f : f;
        m.A = 1.0f / float(std::min(width, height));
    }
    m.k1 = Row(p->p[1][0]) - 0.5f;
    m.k2 = Row(p->p[2][0]) - 0.5f;
    m.alpha = kTwoPi * (0.75f - (Row(p->p[3][0]) - 0.5f) / 9.0f);
    m.z = 1.0f + 0.4f * (Row(p->p[5][0]) - 0.5f);
    m.hx = 0.4f * (Row(p->p[6][0]) - 0.5f);
    m.hy = 0.4f * (Row(p->p[6][1]) - 0.5f);
    m.cx = Row(p->p[7][0]) * m.W;
    m.cy = Row(p->p[7][1]) * m.H;
    m.a0 = 2.0f * (0.5f - Row(p->p[9][0]));
    m.a1 = 2.0f * (0.5f - Row(p->p[9][1]));
    m.a2 = 2.0f * (0.5f - Row(p->p[9][2]));
    m.a3 = 2.0f * (0.5f - Row(p->p[9][3]));
    return m;
}

// Source position of destination pixel (x, y) at zoom s. Returns false when a keystone's
// logarithm has no positive argument: such a pixel maps outside (black).
inline bool Map(const Mapping& m, float s, float x, float y, float& X, float& Y) {
    const float W = m.W, H = m.H, cx = m.cx, cy = m.cy;
    X = x;
    Y = y;
    if (m.lens) {
        const float dx = (x - cx) * m.A, dy = (y - cy) * m.A;
        const float L = std::sqrt(dx * dx + dy * dy + m.u * m.u);
        const float g = m.lambda > 0.5f ? m.a * m.u / L : m.a * L / m.u;
        X = W * 0.5f + (x - W * 0.5f) * g;
        Y = H * 0.5f + (y - H * 0.5f) * g;
    }
    const float argY = 1.0f + (Y - cy) * m.k1 / H;
    if (!(argY > 0.0f)) return false;
    const float Ky = std::log(argY);
    X = X - Ky * (X - cx);
    Y = Y - Ky * (Y - cy);
    const float argX = 1.0f + (X - cx) * m.k2 / W;
    if (!(argX > 0.0f)) return false;
    const float Kx = std::log(argX);
    X = X - Kx * (X - cx);
    Y = Y - Kx * (Y - cy);
    {
        const float xr = X - cx, yr = Y - cy;
        const float r = std::sqrt(xr * xr + yr * yr) * 0.9995f / s;
        const float th = std::atan2(yr, xr) + m.alpha;
        X = cx - r * std::sin(th);
        Y = cy + r * std::cos(th);
    }
    if (m.a0 < 0.0f) {
        const float a = -m.a0;
        Y = (1.0f - a) * Y + H * a * (2.0f / (2.0f - Y / H) - 1.0f);
        const float t = (1.0f - Y / H) * W * 0.25f * a;
        X = t + (W - 2.0f * t) * X / W;
    } else if (m.a0 > 0.0f) {
        const float a = m.a0;
        Y = (1.0f - a) * Y + H * a * (1.0f - (2.0f / (Y / H + 1.0f) - 1.0f));
        const float t = (Y / H) * W * 0.25f * a;
        X = t + (W - 2.0f * t) * X / W;
    }
    if (m.a1 < 0.0f) {
        const float a = -m.a1;
        X = (1.0f - a) * X + W * a * (2.0f / (2.0f - X / W) - 1.0f);
        const float t = (1.0f - X / W) * H * 0.25f * a;
        Y = t + (H - 2.0f * t) * Y / H;
    } else if (m.a1 > 0.0f) {
        const float a = m.a1;
        X = (1.0f - a) * X + W * a * (1.0f - (2.0f / (X / W + 1.0f) - 1.0f));
        const float t = (X / W) * H * 0.25f * a;
        Y = t + (H - 2.0f * t) * Y / H;
    }
    if (m.a2 < 0.0f)
        Y = H - (1.0f - std::fabs(m.a2) * 0.5f) * (H - Y);
    else if (m.a2 > 0.0f)
        Y = (1.0f - m.a2 * 0.5f) * Y;
    if (m.a3 < 0.0f)
        X = W - (1.0f - std::fabs(m.a3) * 0.5f) * (W - X);
    else if (m.a3 > 0.0f)
        X = (1.0f - m.a3 * 0.5f) * X;
    X = cx + (X - cx) / m.z - W * m.hx;
    Y = cy + m.z * (Y - cy) - H * m.hy;
    return true;
}

// Inside the sampling range: 0 <= X < W - 1 and 0 <= Y < H - 1 (NaN is outside).
inline bool Inside(const Mapping& m, float X, float Y) {
    return X >= 0.0f && X < m.W - 1.0f && Y >= 0.0f && Y < m.H - 1.0f;
}

inline bool MapsInside(const Mapping& m, float s, int32_t x, int32_t y) {
    float X, Y;
    return Map(m, s, float(x), float(y), X, Y) && Inside(m, X, Y);
}

// Whether every border pixel of the destination maps inside the source at zoom s. Stripes of
// rows test on the task pool, each with its own flag, and stop once one of their pixels falls
// outside.
bool Fits(const Mapping& m, float s, int32_t width, int32_t height) {
    std::vector<uint8_t> outside(size_t(height), 0);
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            bool bad = false;
            if (y == 0 || y == height - 1) {
                for (int32_t x = 0; x < width && !bad; ++x) bad = !MapsInside(m, s, x, y);
            } else {
                bad = !MapsInside(m, s, 0, y) || !MapsInside(m, s, width - 1, y);
            }
            if (bad) {
                outside[size_t(y)] = 1;
                return;
            }
        }
    });
    for (uint8_t o : outside)
        if (o) return false;
    return true;
}

float SearchZoom(const Mapping& m, int32_t width, int32_t height) {
    float c = 5.01f, b = 5.01f, d = 5.0f;
    for (int32_t i = 0; i < 20; ++i) {
        float step;
        if (Fits(m, c, width, height)) {
            b = c;
            step = -std::fabs(d);
        } else {
            step = std::fabs(d);
        }
        c = c + step;
        d = step / 2.0f;
    }
    return b;
}

float Zoom(const Mapping& m, int32_t width, int32_t height, const MP_Params* p) {
    const float base = MP_SliderValue(p->p[4][0], -1.0f, 4.0f, 0.0f);
    const bool automatic = std::fabs(MP_SliderValue(p->p[8][0], -2.0f, 2.0f, 0.0f)) >= 1.0f;  // trunc != 0
    const float b = automatic ? SearchZoom(m, width, height) : 1.0f;
    // A zoom that is not positive would divide by zero or turn the picture inside out.
    return std::max(base + b, 1.0e-3f);
}

}  // namespace

void MP_RAWGeometryMap(int32_t width, int32_t height, const MP_Params* params, float zoom, float x, float y,
                       float* outX, float* outY) {
    const Mapping m = MakeMapping(width, height, params);
    float X = -1.0f, Y = -1.0f;
    if (!Map(m, zoom, x, y, X, Y)) X = Y = -1.0f;
    if (outX) *outX = X;
    if (outY) *outY = Y;
}

float MP_RAWGeometryAutoZoom(int32_t width, int32_t height, const MP_Params* params) {
    if (width < 1 || height < 1 || !params) return 1.0f;
    const Mapping m = MakeMapping(width, height, params);
    return Zoom(m, width, height, params);
}

// Rows: 0 lens, 1 vertical keystone, 2 horizontal keystone, 3 rotation, 4 zoom addend, 5 aspect,
// 6 shifts (elements 0, 1), 7 centre (0, 1), 8 automatic zoom, 9 trapezoids and stretches
// (0..3). No layer row, no geometry row.
int32_t MP_calcPixelRAWGeometry(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.progressStep = 1;
    rows.outputBlock = true;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    const MP_Params* q = frame.Params();
    const Mapping m = MakeMapping(width, height, q);
    const float s = Zoom(m, width, height, q);
    const uint16_t* S = src;
    auto effect = [&m, s, S, width, height](int32_t x, int32_t y, MP_Color) {
        float X, Y;
        if (!Map(m, s, float(x), float(y), X, Y) || !Inside(m, X, Y)) return MP_Color{0.0f, 0.0f, 0.0f};
        const MP_Float3 c = MP_tex2D16intBilinear(X, Y, width, height, S);
        return MP_Color{c.x, c.y, c.z};
    };
    if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
