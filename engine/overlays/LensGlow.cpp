// Lens glow: two glows of one colour around a point.
//
// Outline: the super-ellipse d = |cx - x|^e + |cy - y|^e < R^e. Element 1 carries rays,
// m = sin(atan2(cy - y, cx - x) x n) x k x 0.5 + 0.5, and adds ((1 - sqrt(d / R^e)) m)^2 x colour;
// element 2 is smooth and adds (1 - sqrt(d / R^e))^4 x colour. The glow is drawn from the source
// into the destination; with a layer mode, opacity below 1 or geometry a blend pass against the
// saved source follows.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "LightLook.h"
#include "OverlayCommon.h"

using namespace mp_overlays;

MP_LIGHTLOOK_ROUTINE(MP_calcPixelLensGlow) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float strength = Slider(params->p[0][0]);
    const float z = Slider(params->p[1][0]);
    const float e = ((Slider(params->p[2][0]) - 0.5f) * 0.8f + 0.5f) * 4.0f;
    const float n = Slider(params->p[3][0]) * 47.0f + 3.0f;
    const float depth = Slider(params->p[4][0]);
    const float cx = float(width) * Finite(params->p[5][0]);
    const float cy = float(height) * Finite(params->p[5][1]);
    float col[3] = {Finite(params->p[6][2]) + 0.001f, Finite(params->p[6][3]) + 0.001f,
                    Finite(params->p[6][4]) + 0.001f};
    const float len = SqrtF(col[0] * col[0] + col[1] * col[1] + col[2] * col[2]);
    for (float& c : col) c = (len > 0.0f && len - len == 0.0f) ? strength * (c / len) : 0.0f;

    MP_OperatorRows rows;
    rows.layerRow = 7;
    rows.geometryRow = 8;
    rows.progressStep = 1;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);  // writes dst directly
    int32_t rc = frame.Begin();  // holds the engine lock (the scratch block is shared)
    if (rc != MP_SUCCESS) return rc;
    const size_t bytes = size_t(width) * size_t(height) * 6;
    auto* saved = static_cast<uint16_t*>(MP_GetScratchBuffer(uint64_t(bytes)));
    if (!saved) return MP_OUTOFMEMORY;
    std::memcpy(saved, src, bytes);

    const float S = 0.5f * MP_Minf(float(width), float(height));
    const float R = 2.0f * S * 2.0f * z;
    const float Re = float(std::pow(double(R), double(e)));
    const float kR = Re > 0.0f ? 1.0f / Re : 1.0f;
    const double ed = double(e);
    MP_ForBlocks(height, 1, [&](int32_t y0, int32_t y1) {
        const bool lit = float(y0) <= cy + R && float(y1) > cy - R;
        for (int32_t y = y0; y < y1; ++y) {
            const uint16_t* s = saved + size_t(y) * size_t(width) * 3;
            uint16_t* d = dst + size_t(y) * size_t(width) * 3;
            const float dy = float(std::pow(double(std::fabs(cy - float(y))), ed));
            for (int32_t x = 0; x < width; ++x, s += 3, d += 3) {
                MP_Color c = MP_SourceColor(s);
                if (lit) {
                    const float dd = float(std::pow(double(std::fabs(cx - float(x))), ed)) + dy;
                    if (dd < Re) {
                        const float base = 1.0f - SqrtF(dd * kR);
                        const float angle = float(std::atan2(double(cy - float(y)), double(cx - float(x))));
                        const float m = float(std::sin(double(angle * n))) * depth * 0.5f + 0.5f;
                        const float v1 = base * m;
                        const float v2 = base * base;
                        const float add = v1 * v1 + v2 * v2;
                        c.r += add * col[0];
                        c.g += add * col[1];
                        c.b += add * col[2];
                    }
                }
                MP_WriteColor(d, c);
            }
        }
    });
    if (frame.Blending()) {
        rc = frame.BlendPass(saved, dst, dst, 8, 0);
        if (rc != MP_SUCCESS) return rc;
    }
    return frame.Finish();
}
