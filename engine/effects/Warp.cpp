// Warp: a radial zoom streak. Every pixel is replaced, to the degree that a luminance curve
// gives, by the average of the source along a ray toward a centre, brightened by a glow term.
// Rays grow with the distance to the centre (P = trunc(dist x t / diagonal) samples, each
// step moving 0.003 x t / P of the remaining way), so pixels near the centre cost one sample.
#include "Effects.h"
#include "EffectsCommon.h"
#include "engine/blocks/Spline.h"

using namespace mp_effects;

namespace {
constexpr int32_t kMaxWarpKernelSize = 500;
}

// Rows: 0 ray length, 1 glow, 2 centre, 3 effect curve over luminance, 4 layer row,
// 5 geometry row.
int32_t MP_calcPixelWarp(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                         MP_Params* params) {
    const float L = Slider(params->p[0][0]) * float(kMaxWarpKernelSize) + 1.0f;
    const int32_t t = TruncInt(L) < 1 ? 1 : TruncInt(L);
    const float glow = Slider(params->p[1][0]);
    // The centre always lies in the image, so every ray sample does too.
    const float cx = MP_Minf(Slider(params->p[2][0]) * float(width), float(width - 1));
    const float cy = MP_Minf(Slider(params->p[2][1]) * float(height), float(height - 1));
    float curve[12];
    for (int i = 0; i < 12; ++i) curve[i] = Slider(params->p[3][i]);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float D = SqrtF(float(width) * float(width) + float(height) * float(height));
    const float ratio = float(t) / D;

    std::vector<float> table;
    if (!AllocTable(table)) return MP_OUTOFMEMORY;
    const float* V = table.data();
    const int32_t w = width, h = height;
    const uint16_t* source = src;

    auto warp = [=](int32_t x, int32_t y, MP_Color c0) {
        const uint16_t* s0 = source + (size_t(y) * w + x) * 3;
        const float lum = lr * c0.r + lg * c0.g + lb * c0.b;
        const float ex = cx - float(x), ey = cy - float(y);
        const float dist = SqrtF(ex * ex + ey * ey);
        int32_t P = TruncInt(dist * ratio);
        if (P < 1) P = 1;
        const float step = 0.003f * float(t) / float(P);
        int32_t sr = s0[0], sg = s0[1], sb = s0[2];
        float px = float(x), py = float(y);
        for (int32_t i = 1; i < P; ++i) {
            px = px + step * (cx - px);
            py = py + step * (cy - py);
            int32_t ix = TruncInt(px), iy = TruncInt(py);
            ix = ix < 0 ? 0 : (ix > w - 1 ? w - 1 : ix);
            iy = iy < 0 ? 0 : (iy > h - 1 ? h - 1 : iy);
            const uint16_t* s = source + (size_t(iy) * w + ix) * 3;
            sr += s[0];
            sg += s[1];
            sb += s[2];
        }
        const float n = 65535.0f * float(P);
        const float ca[3] = {float(sr) / n, float(sg) / n, float(sb) / n};
        const float c[3] = {c0.r, c0.g, c0.b};
        // The curve index is limited to the table, not wrapped.
        const float v = V[CurveIndex(lum * 65535.0f)];
        float e[3];
        for (int k = 0; k < 3; ++k) {
            const float cg = MP_Minf(1.0f, 0.707f * (c[k] * c[k] + ca[k] * ca[k]));
            const float cm = glow * cg + (1.0f - glow) * ca[k];
            e[k] = v * cm + (1.0f - v) * c[k];
        }
        return MP_Color{e[0], e[1], e[2]};
    };

    MP_OperatorRows rows;
    rows.layerRow = 4;
    rows.geometryRow = 5;
    rows.progressStep = 1;
    float* tab = table.data();
    return RunIntoResultBlock(width, height, src, dst, params, rows, [&](MP_DriverFrame& frame) {
        MP_ForTable([&](int32_t first, int32_t end) {
            MP_cubicSplineTable(first, end, tab, curve[0], curve[2], curve[4], curve[6], curve[8], curve[10],
                                curve[1], curve[3], curve[5], curve[7], curve[9], curve[11]);
        });
        return frame.RunPixelPass(warp);
    });
}
