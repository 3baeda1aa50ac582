// Wax and plastic painting: the luminance is read as a height field, its slope around every
// pixel is estimated over the footprint (rows -k..k, row j spanning the record's lx half
// widths) with weights k sign(i) / (|i| + 1), and the pixel is lit from an adjustable
// direction. WaxPaint multiplies the colour by the light gain, Plastics raises every channel
// to at least the gain. The luminance, slope and light stages are stripe tasks of their own;
// the polygon mosaic reuses the luminance and slope stages for its edge map.
#include <cmath>

#include "PaintCommon.h"
#include "Painting.h"
#include "engine/blocks/Sample.h"
#include "engine/smooth/Relief.h"

using namespace mp_paint;

namespace {

// Slopes (gx, gy) around (x, y): for every footprint sample d = L0 - L(sample); gx sums
// ws[i] d, Wx the wa[i]; per row gy += ws[j] x (row sum of d), Wy += columns x wa[j]; then
// g = g x scale / W where W > 0. Rows are clipped at the top and bottom; columns at the sides,
// or wrapped around the width when `wrap`.
inline void Slopes(const float* lum, int32_t w, int32_t h, int32_t x, int32_t y, int32_t k, float L0,
                   const MP_Params* p, const float* ws, const float* wa, bool wrap, float scale, float& gx,
                   float& gy) {
    const MP_ReliefSums s =
        MP_ReliefFootprintSums(lum, w, h, x, y, k, L0, ws, wa, wrap, [p](int32_t j) { return HalfWidth(p, j); });
    gx = s.ax > 0.0f ? s.sx * scale / s.ax : 0.0f;
    gy = s.ay > 0.0f ? s.sy * scale / s.ay : 0.0f;
}

struct WaxJob {
    int32_t width, height, reach;
    float lx, ly, lz, lightLength;
    bool wrap;
    const float* lum;
    const float* ws;
    const float* wa;
    const float* table;
    const MP_Params* params;
};

// The light gain of pixel (x, y).
inline float Gain(const WaxJob& j, int32_t x, int32_t y) {
    float gx, gy;
    const float L0 = j.lum[size_t(y) * j.width + x];
    Slopes(j.lum, j.width, j.height, x, y, j.reach, L0, j.params, j.ws, j.wa, j.wrap, 10.0f, gx, gy);
    const float c = (j.lx * gx + j.ly * gy + j.lz) / (std::sqrt(gx * gx + gy * gy + 1.0f) * j.lightLength);
    const float v = c * 65535.0f;
    int32_t n = v == v ? int32_t(std::fabs(std::trunc(v))) : 0;
    if (n > 65535) n = 65535;
    return j.table[n];
}

int32_t RunRelief(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, const MP_Params* params,
                  bool plastics) {
    const float psf = Factor(params->previewscalingfactor), ukm = Factor(params->unit_kernel_multiplier);
    const int32_t k = Reach(double(Slider(params->p[0][0]) * 50.0f * psf * ukm), 1);
    const float e = 2.0f * Slider(params->p[1][0]) + 0.001f;
    const float lx = Slider(params->p[2][0]) - 0.5f, ly = Slider(params->p[2][1]) - 0.5f, lz = 0.1f;

    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 1;  // progress after every block
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    Buffer<float> lum = Allocate<float>(Pixels(width, height));
    if (width > 0 && height > 0 && !lum) return MP_OUTOFMEMORY;
    std::vector<float> ws, wa, table;
    if (!TryAssign(ws, 1001, 0.0f) || !TryAssign(wa, 1001, 0.0f) || !TryAssign(table, 65536, 0.0f))
        return MP_OUTOFMEMORY;
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    if (width <= 0 || height <= 0) return frame.Finish();

    MP_ReliefJob rj;
    rj.width = width;
    rj.height = height;
    rj.reach = k;
    rj.src = src;
    rj.luminance = lum.get();
    rj.exponent = e;
    rj.table = table.data();
    TaskFuncParams task;
    task.params = frame.Params();
    task.data = &rj;
    MP_FrameStripePass(&MP_MT_CalcLuminanceMap, task, height);
    MP_FillReliefWeights(k, ws.data(), wa.data());
    MP_FrameTablePass(&MP_MT_FillLightPowerTable, task, 65536);

    WaxJob j{width, height, k, lx, ly, lz, std::sqrt(lx * lx + ly * ly + lz * lz), MP_UI_GetPanoramaMode() != 0,
             lum.get(), ws.data() + 500, wa.data() + 500, table.data(), frame.Params()};
    if (!plastics) {
        auto effect = [&j](int32_t x, int32_t y, MP_Color s) {
            const float g = Gain(j, x, y);
            return MP_Color{s.r * g, s.g * g, s.b * g};
        };
        auto plainRow = [&j](int32_t y, const uint16_t* s, uint16_t* d) {
            for (int32_t x = 0; x < j.width; ++x, s += 3, d += 3) {
                const float g = Gain(j, x, y);
                for (int c = 0; c < 3; ++c) d[c] = MP_ClampSample(g * float(s[c]));
            }
        };
        rc = frame.RunPixelPass(effect, plainRow);
    } else {
        auto effect = [&j](int32_t x, int32_t y, MP_Color s) {
            const float g = Gain(j, x, y);
            return MP_Color{MP_Maxf(s.r, g), MP_Maxf(s.g, g), MP_Maxf(s.b, g)};
        };
        rc = frame.RunPixelPass(effect);
    }
    if (rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

}  // namespace

void MP_MT_CalcLuminanceMap(TaskFuncParams t) {
    const MP_ReliefJob& j = *static_cast<const MP_ReliefJob*>(t.data);
    const LumWeights w = Weights(t.params);
    for (int32_t y = t.y0; y < t.y1; ++y) {
        const uint16_t* s = j.src + size_t(y) * j.width * 3;
        float* d = j.luminance + size_t(y) * j.width;
        for (int32_t x = 0; x < j.width; ++x, s += 3) {
            const int64_t v = (int64_t(w.r) * s[0] + int64_t(w.g) * s[1] + int64_t(w.b) * s[2]) >> 14;
            d[x] = float(v) * MP_INV65535;
        }
    }
}

void MP_MT_FillFloatLuminanceMap(TaskFuncParams t) { MP_MT_CalcLuminanceMap(t); }

void MP_MT_FillEdgeStrengthMap(TaskFuncParams t) {
    const MP_ReliefJob& j = *static_cast<const MP_ReliefJob*>(t.data);
    const MP_Params* p = t.params;
    const float lr = p->lumr, lg = p->lumg, lb = p->lumb;
    for (int32_t y = t.y0; y < t.y1; ++y) {
        const uint16_t* s = j.src + size_t(y) * j.width * 3;
        uint16_t* e = j.edges + size_t(y) * j.width;
        for (int32_t x = 0; x < j.width; ++x, s += 3) {
            const float L0 = lr * float(s[0]) * MP_INV65535 + lg * float(s[1]) * MP_INV65535 +
                             lb * float(s[2]) * MP_INV65535;
            float gx, gy;
            Slopes(j.luminance, j.width, j.height, x, y, j.reach, L0, p, j.ws, j.wa, false, 5.0f, gx, gy);
            const float m = MP_Minf(1.0f, std::fabs(gx) + std::fabs(gy));
            e[x] = MP_ClampSample(65535.0f * j.curve[MP_SampleIndex(m * 65535.0f)]);
        }
    }
}

void MP_MT_FillLightPowerTable(TaskFuncParams t) {
    const MP_ReliefJob& j = *static_cast<const MP_ReliefJob*>(t.data);
    const double e = j.exponent;
    for (int32_t i = t.y0; i < t.y1; ++i)
        j.table[i] = float((1.0 + e * 0.5) * std::pow(double(i) / 65535.0, e));
}

void MP_FillReliefWeights(int32_t reach, float* ws, float* wa) {
    const int32_t k = reach < 0 ? 0 : (reach > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : reach);
    for (int32_t j = -500; j <= 500; ++j) {
        float s = 0.0f;
        if (j >= -k && j <= k) s = MP_Signf(float(j)) * float(k) / float(std::abs(j) + 1);
        ws[500 + j] = s;
        wa[500 + j] = MP_Absf(s);
    }
}

// Rows: 0 footprint size (k = p x 50 x preview x unit multiplier, 1..500), 1 light hardness
// (e = 2p + 0.001), 2 light direction (p[2][0] - 0.5, p[2][1] - 0.5, 0.1), 3 layer row,
// 4 geometry row.
int32_t MP_calcPixelWaxPaint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             MP_Params* params) {
    return RunRelief(width, height, src, dst, params, false);
}

int32_t MP_calcPixelPlastics(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             MP_Params* params) {
    return RunRelief(width, height, src, dst, params, true);
}
