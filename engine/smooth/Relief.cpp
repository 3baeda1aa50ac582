// Relief lighting: the add reflector, the light tuner and the soft relief read a luminance map
// as the height of a surface. One gradient core measures its slope with signed offset weights
// over the kernel footprint (half widths lx of the record), rows clipped at the picture's top and
// bottom, columns clipped or, in panorama mode, wrapped around the sides; each operator then lights
// the surface from its own direction.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Scalar.h"
#include "engine/imaging/Blur.h"
#include "engine/smooth/LensBlur.h"
#include "engine/smooth/Relief.h"

namespace {

constexpr float kPiF = 3.1415927f;

// The gradient of the luminance map around a pixel. Offsets reach up to `reach` (the radius or
// the widest row of the footprint, at most 500); weights exist for every offset reached.
//
// The pixel passes walk each row from left to right, so the first pixel of a row that a worker
// asks for has the sums of the whole row made at once (neighbouring pixels side by side, the
// same bytes as one by one) and kept per thread for the rest of that row. `value(x, y)` is the
// pixel's own value L0, the one every Sums call for that pixel passes.
struct ReliefGradient {
    const float* lum = nullptr;
    int32_t width = 0, height = 0;
    int32_t K = 1;       // row radius
    int32_t reach = 1;   // weights cover -reach..reach
    int32_t widest = 0;  // widest half width of the footprint
    std::vector<int16_t> lx;   // half width per row offset -K..K (index dy + K)
    std::vector<float> w, a;   // signed and absolute weights (index i + reach)
    bool panorama = false;
    std::function<float(int32_t, int32_t)> value;
    const uint64_t id = MP_NextRowPassId();

    // Sums of step 3: sx, ax over every sample; sy, ay over rows.
    void Sums(int32_t x, int32_t y, float y0, float& sx, float& ax, float& sy, float& ay) const {
        auto half = [this](int32_t dy) { return int32_t(lx[size_t(dy + K)]); };
        const MP_ReliefSums* row = nullptr;
        if (value)
            row = MP_ThreadRow<MP_ReliefSums>::Row(id, y, size_t(width), [&](MP_ReliefSums* out) {
                MP_ReliefRowSums(lum, width, height, y, K, widest, w.data() + reach, a.data() + reach, panorama, half,
                                 [&](int32_t px) { return value(px, y); }, out);
            });
        const MP_ReliefSums s = row ? row[x]
                                    : MP_ReliefFootprintSums(lum, width, height, x, y, K, y0, w.data() + reach,
                                                             a.data() + reach, panorama, half);
        sx = s.sx;
        ax = s.ax;
        sy = s.sy;
        ay = s.ay;
    }
};

// Reads the footprint of the record for radius K (each half width at most 500) and sizes the
// weight tables to every offset it reaches; fills the weights with weight(i) for i > 0 (odd).
template <class WeightFn>
bool MakeGradient(ReliefGradient& g, const MP_Params* params, int32_t K, WeightFn weight) {
    g.K = K;
    int32_t widest = 0;
    try {
        g.lx.assign(size_t(2 * K + 1), 0);
        for (int32_t dy = -K; dy <= K; ++dy) {
            const int32_t v = std::clamp<int32_t>(params->lx[dy + MP_MAX_KERNEL_HEIGHT], 0, MP_MAX_KERNEL_HEIGHT);
            g.lx[size_t(dy + K)] = int16_t(v);
            widest = std::max(widest, v);
        }
        g.reach = std::max(K, widest);
        g.widest = widest;
        g.w.assign(size_t(2 * g.reach + 1), 0.0f);
        g.a.assign(size_t(2 * g.reach + 1), 0.0f);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int32_t i = 1; i <= g.reach; ++i) {
        const float v = weight(i);
        g.w[size_t(g.reach + i)] = v;
        g.w[size_t(g.reach - i)] = -v;
        g.a[size_t(g.reach + i)] = std::fabs(v);
        g.a[size_t(g.reach - i)] = std::fabs(v);
    }
    return true;
}

// exp(-i^2 / K^2) / (pi K^2): the Gaussian offset weight of the reflector and the tuner.
float GaussWeight(int32_t i, int32_t K) {
    const float k2 = float(K) * float(K);
    return float(std::exp(-double(float(i) * float(i)) / double(k2)) / (double(kPiF) * double(k2)));
}

// Radius of the tuner and the relief: trunc(p x 50 x previewscalingfactor x unit multiplier),
// 1..500.
int32_t ReliefRadius(const MP_Params* params) {
    const float p = MP_SliderValue(params->p[0][0], 0.0f, 1.0f, 0.0f);
    const double v = double(p) * 50.0 * double(params->previewscalingfactor) * double(params->unit_kernel_multiplier);
    if (!(v >= 1.0)) return 1;
    return int32_t(std::min(v, double(MP_MAX_KERNEL_HEIGHT)));
}

// The float luminance map ((14-bit weighted sum) >> 14) / 65535 of an RGB48 picture.
void FloatLuminance(const uint16_t* src, float* lum, int32_t width, int32_t height, const MP_Params* p) {
    const int64_t tr = int64_t(p->lumr * 16384.0f), tg = int64_t(p->lumg * 16384.0f), tb = int64_t(p->lumb * 16384.0f);
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            const uint16_t* s = src + size_t(y) * size_t(width) * 3;
            float* d = lum + size_t(y) * size_t(width);
            for (int32_t x = 0; x < width; ++x, s += 3) {
                const int64_t v = (tr * s[0] + tg * s[1] + tb * s[2]) >> 14;
                d[x] = float(v) * (1.0f / 65535.0f);
            }
        }
    });
}

MP_LargeBuffer<float> FloatMap(int32_t width, int32_t height) {
    return MP_AllocateLargeBuffer<float>(size_t(width) * size_t(height));
}

// Shade table (1 + E/2) (i / 65535)^E.
void ShadeTable(std::vector<float>& t, float E) {
    MP_ForTable([&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i)
            t[size_t(i)] = float((1.0 + double(E) / 2.0) * std::pow(double(i) / 65535.0, double(E)));
    });
}

bool Valid(int32_t width, int32_t height, const uint16_t* src, const uint16_t* dst, const MP_Params* params) {
    return src && dst && params && width > 0 && height > 0;
}

}  // namespace

// Rows: 0 light position, 1 reflector colour (values 2..4), 2 layer row, 3 geometry row.
int32_t MP_calcPixelAddReflector(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                 int32_t dstBytesPerPixel, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (!Valid(width, height, src, dst, params)) return MP_SUCCESS;
    const double kv = double(params->previewscalingfactor) * 25.0 * double(params->unit_kernel_multiplier);
    const int32_t k = kv >= 1.0 ? int32_t(std::min(kv, double(MP_MAX_KERNEL_HEIGHT))) : 1;
    const float px = MP_SliderValue(params->p[0][0], 0.0f, 1.0f, 0.5f);
    const float py = MP_SliderValue(params->p[0][1], 0.0f, 1.0f, 0.5f);
    const float lx = (px - 0.5f) * 0.5f, ly = (py - 0.5f) * 0.5f, lz = 0.15f;
    const float ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    const float lambda = 4.001f;
    const float cr = MP_SliderValue(params->p[1][2], 0.0f, 1.0f, 0.0f);
    const float cg = MP_SliderValue(params->p[1][3], 0.0f, 1.0f, 0.0f);
    const float cb = MP_SliderValue(params->p[1][4], 0.0f, 1.0f, 0.0f);
    const float cm = std::max({cr, cg, cb}) + 0.001f;
    const MP_Color c{cr / cm, cg / cm, cb / cm};

    auto lum = FloatMap(width, height);
    if (!lum) return MP_OUTOFMEMORY;
    ReliefGradient g;
    if (!MakeGradient(g, params, k, [k](int32_t i) { return GaussWeight(i, k); })) return MP_OUTOFMEMORY;
    MP_OperatorRows rows;
    rows.layerRow = 2;
    rows.geometryRow = 3;
    rows.progressStep = 1;
    MP_DriverFrame frame(width, height, src, dst, dstBytesPerPixel, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    FloatLuminance(src, lum.get(), width, height, frame.Params());
    g.lum = lum.get();
    g.width = width;
    g.height = height;
    g.panorama = MP_UI_GetPanoramaMode() != 0;
    const float* L = lum.get();
    g.value = [L, width](int32_t x, int32_t y) { return L[size_t(y) * size_t(width) + size_t(x)]; };
    auto effect = [&](int32_t x, int32_t y, MP_Color s) {
        const float y0 = L[size_t(y) * size_t(width) + size_t(x)];
        float sx, ax, sy, ay;
        g.Sums(x, y, y0, sx, ax, sy, ay);
        const float gx = ax > 0.0f ? sx / ax : sx, gy = ay > 0.0f ? sy / ay : sy;
        const float n = std::sqrt(gx * gx + gy * gy + 0.015625f);
        const float a = std::fabs(gx * lx + gy * ly + 0.125f * lz) / (n * ll);
        const float q = ll * float(std::pow(double(a), double(lambda))) * (1.0f + lambda / 2.0f) * (y0 * 0.95f);
        return MP_Color{s.r + q * c.r, s.g + q * c.g, s.b + q * c.b};
    };
    if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// Rows: 0 reach, 1 shading contrast, 2 light position, 3 layer row, 4 geometry row.
int32_t MP_calcPixelLightTuner(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                               int32_t dstBytesPerPixel, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (!Valid(width, height, src, dst, params)) return MP_SUCCESS;
    const int32_t K = ReliefRadius(params);
    const float E = MP_SliderValue(params->p[1][0], 0.0f, 1.0f, 0.0f) * 2.0f + 0.001f;
    const float lx = (MP_SliderValue(params->p[2][0], 0.0f, 1.0f, 0.5f) - 0.5f) * 0.5f;
    const float ly = (MP_SliderValue(params->p[2][1], 0.0f, 1.0f, 0.5f) - 0.5f) * 0.5f;
    const float lz = 0.1f;
    const float ll = std::sqrt(lx * lx + ly * ly + lz * lz);

    auto lum = FloatMap(width, height);
    if (!lum) return MP_OUTOFMEMORY;
    ReliefGradient g;
    std::vector<float> shade;
    try {
        shade.resize(65536);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    if (!MakeGradient(g, params, K, [K](int32_t i) { return GaussWeight(i, K); })) return MP_OUTOFMEMORY;
    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 1;
    MP_DriverFrame frame(width, height, src, dst, dstBytesPerPixel, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    FloatLuminance(src, lum.get(), width, height, frame.Params());
    ShadeTable(shade, E);
    g.lum = lum.get();
    g.width = width;
    g.height = height;
    g.panorama = MP_UI_GetPanoramaMode() != 0;
    const float* L = lum.get();
    g.value = [L, width](int32_t x, int32_t y) { return L[size_t(y) * size_t(width) + size_t(x)]; };
    const float* T = shade.data();
    auto factor = [&](int32_t x, int32_t y) {
        float sx, ax, sy, ay;
        g.Sums(x, y, L[size_t(y) * size_t(width) + size_t(x)], sx, ax, sy, ay);
        const float gx = ax > 0.0f ? sx / ax : sx, gy = ay > 0.0f ? sy / ay : sy;
        const float alpha = (gx * lx + gy * ly + lz) / (std::sqrt(gx * gx + gy * gy + 1.0f) * ll);
        return T[size_t(MP_SampleIndex(std::fabs(alpha) * 65535.0f))];
    };
    auto effect = [&](int32_t x, int32_t y, MP_Color s) {
        const float f = factor(x, y);
        return MP_Color{s.r * f, s.g * f, s.b * f};
    };
    auto plainRow = [&](int32_t y, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < width; ++x) {
            const float f = factor(x, y);
            for (int32_t ch = 0; ch < 3; ++ch)
                d[3 * x + ch] = uint16_t(std::min(65535.0f, float(s[3 * x + ch]) * f));
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// Rows: 0 reach, 1 shading contrast, 2 softness, 3 tint strength, 4 light position, 5 tint
// colour (values 2..4), 6 layer row, 7 geometry row.
int32_t MP_calcPixelSoftRelief(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                               int32_t dstBytesPerPixel, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (!Valid(width, height, src, dst, params)) return MP_SUCCESS;
    const int32_t K = ReliefRadius(params);
    const float E = MP_SliderValue(params->p[1][0], 0.0f, 1.0f, 0.0f) * 1.5f + 0.001f;
    const float b = MP_SliderValue(params->p[2][0], 0.0f, 1.0f, 0.0f) * 0.05f + 0.001f;
    const float m = MP_SliderValue(params->p[3][0], 0.0f, 1.0f, 0.0f);
    const float lx = (MP_SliderValue(params->p[4][0], 0.0f, 1.0f, 0.5f) - 0.5f) * 0.95f;
    const float ly = (MP_SliderValue(params->p[4][1], 0.0f, 1.0f, 0.5f) - 0.5f) * 0.95f;
    const float lz = 0.1f;
    const float ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    const MP_Color tint{MP_SliderValue(params->p[5][2], 0.0f, 1.0f, 0.0f), MP_SliderValue(params->p[5][3], 0.0f, 1.0f, 0.0f),
                        MP_SliderValue(params->p[5][4], 0.0f, 1.0f, 0.0f)};

    auto lum = FloatMap(width, height);
    MP_LargeBuffer<int16_t> grey = MP_AllocateLargeBuffer<int16_t>(size_t(width) * size_t(height));
    if (!lum || !grey) return MP_OUTOFMEMORY;
    ReliefGradient g;
    std::vector<float> shade;
    try {
        shade.resize(65536);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    if (!MakeGradient(g, params, K, [K](int32_t i) { return float(K) / float(i + 1); })) return MP_OUTOFMEMORY;
    MP_OperatorRows rows;
    rows.layerRow = 6;
    rows.geometryRow = 7;
    rows.progressStep = 1;
    MP_DriverFrame frame(width, height, src, dst, dstBytesPerPixel, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    const MP_Params* p = frame.Params();

    // Half luminance as signed 16-bit, blurred with wrap-around edges, then as floats.
    const int64_t tr = int64_t(p->lumr * 16384.0f), tg = int64_t(p->lumg * 16384.0f), tb = int64_t(p->lumb * 16384.0f);
    int16_t* G = grey.get();
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            const uint16_t* s = src + size_t(y) * size_t(width) * 3;
            for (int32_t x = 0; x < width; ++x, s += 3) {
                const int64_t v = (tb * s[2] + tr * s[0] + tg * s[1]) >> 15;
                G[size_t(y) * size_t(width) + size_t(x)] = int16_t(std::clamp<int64_t>(v, -32768, 32767));
            }
        }
    });
    std::unique_ptr<MP_Params> blur(new (std::nothrow) MP_Params(*p));
    if (!blur) return MP_OUTOFMEMORY;
    const float side = float(std::max(width, height));
    blur->p[0][0] = 2.0f * float(int32_t(side * b * 0.5f));
    blur->p[1][0] = 2.0f;
    if (blur->p[0][0] >= 2.0f && MP_BlurShortBufferParams(width, height, G, G, 2, 2, blur.get()) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    float* L = lum.get();
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
        for (size_t i = size_t(y0) * size_t(width), e = size_t(y1) * size_t(width); i < e; ++i)
            L[i] = float(G[i]) * (1.0f / 32768.0f);
    });
    ShadeTable(shade, E);
    g.lum = L;
    g.width = width;
    g.height = height;
    g.panorama = MP_UI_GetPanoramaMode() != 0;
    const float* T = shade.data();
    const float wr = p->lumr, wg = p->lumg, wb = p->lumb;
    auto lumOf = [=](MP_Color q) { return wr * q.r + wg * q.g + wb * q.b; };
    g.value = [=](int32_t x, int32_t y) {
        return lumOf(MP_SourceColor(src + (size_t(y) * size_t(width) + size_t(x)) * 3));
    };
    auto effect = [&](int32_t x, int32_t y, MP_Color s) {
        const float y0 = lumOf(s);
        float sx, ax, sy, ay;
        g.Sums(x, y, y0, sx, ax, sy, ay);
        const float gx = ax > 0.0f ? 40.0f * sx / ax : sx, gy = ay > 0.0f ? 40.0f * sy / ay : sy;
        const float alpha = (gx * lx + gy * ly + lz) / (std::sqrt(gx * gx + gy * gy + 1.0f) * ll);
        const float f = T[size_t(MP_SampleIndex(std::fabs(alpha * 65535.0f)))];
        const MP_Color h{s.r * f, s.g * f, s.b * f};
        MP_Color z = h;
        for (int step = 0; step < 2; ++step) {
            MP_Color u{tint.r + z.r, tint.g + z.g, tint.b + z.b};
            const float len2 = u.r * u.r + u.g * u.g + u.b * u.b;
            if (len2 > 0.0f) {
                const float len = std::sqrt(len2);
                u = MP_Color{u.r / len, u.g / len, u.b / len};
            } else {
                u = MP_Color{0.57735f, 0.57735f, 0.57735f};
            }
            const float k = m * lumOf(z) / (lumOf(u) + 0.001f);
            z = MP_Color{(1.0f - m) * h.r + u.r * k, (1.0f - m) * h.g + u.g * k, (1.0f - m) * h.b + u.b * k};
        }
        return MP_Color{std::clamp(z.r, 0.0f, 1.0f), std::clamp(z.g, 0.0f, 1.0f), std::clamp(z.b, 0.0f, 1.0f)};
    };
    if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
