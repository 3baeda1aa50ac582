// Water reflection: the picture below a horizon becomes water mirroring the picture above it.
//
// Row y below horizon m at depth b = (y - m) / H reads the mirrored row V = m - H U C with
// U = b + waves (zero at the horizon), weighted by L = (1 - sqrt(b)) t and laid over 1 - t of
// the picture: e = r L + s (1 - t).
#include <cmath>
#include <cstdint>
#include <cstring>

#include "LightLook.h"
#include "OverlayCommon.h"

using namespace mp_overlays;

namespace mp_lightlook {

ReflectionRow ReflectionRowOf(int32_t y, int32_t height, float m, float t, float C, float o) {
    ReflectionRow r;
    const float H = float(height);
    const float fy = float(y);
    const float b = (fy - m) / H;
    r.L = (1.0f - SqrtF(MP_Maxf(b, 0.0f))) * t;
    const float a = fy / H * 3.1415927f;
    const float ws = float(std::sin(double(a * 67.7352066f * o)));
    const float wc = float(std::cos(double(a * 91.5632477f * o)));
    const float U = b + ((wc + ws) * 0.05f * H * (std::fabs(m - fy) / H) * o * (3.0f * b)) / H;
    r.V = MP_Clampf(m - H * (U * C), 0.0f, H - 1.0f);
    return r;
}

}  // namespace mp_lightlook

MP_LIGHTLOOK_ROUTINE(MP_calcPixelReflection) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    const float t = Slider(params->p[0][0]);
    const float C = Slider(params->p[1][0]) * 2.0f - 0.5f + 1.0f;
    const float o = Slider(params->p[2][0]);
    const float m = Slider(params->p[3][1]) * float(height);
    const uint16_t* source = src;
    auto effect = [=](int32_t x, int32_t y, MP_Color s) {
        if (float(y) < m) return s;
        const auto row = mp_lightlook::ReflectionRowOf(y, height, m, t, C, o);
        const MP_Float3 r = MP_tex2D16intBilinear(float(x), row.V, width, height, source);
        return MP_Color{r.x * row.L + s.r * (1.0f - t), r.y * row.L + s.g * (1.0f - t), r.z * row.L + s.b * (1.0f - t)};
    };
    auto plainRow = [=](int32_t y, const uint16_t* in, uint16_t* out) {
        if (float(y) < m) {
            for (int32_t x = 0; x < width * 3; ++x) out[x] = in[x];
            return;
        }
        const auto row = mp_lightlook::ReflectionRowOf(y, height, m, t, C, o);
        for (int32_t x = 0; x < width; ++x, in += 3, out += 3) {
            const MP_Float3 r = MP_tex2D16intBilinear(float(x), row.V, width, height, source);
            const MP_Color s = MP_SourceColor(in);
            MP_WriteColor(out, MP_Color{r.x * row.L + s.r * (1.0f - t), r.y * row.L + s.g * (1.0f - t),
                                        r.z * row.L + s.b * (1.0f - t)});
        }
    };
    MP_OperatorRows rows;
    rows.layerRow = 4;
    rows.geometryRow = 5;
    rows.progressStep = 8;
    return RunIntoScratch(width, height, src, dst, params, rows,
                          [&](MP_DriverFrame& frame) { return frame.RunPixelPass(effect, plainRow); });
}

// Fog band along the unbounded line through (x1, y1) and (x2, y2), in image units: distance D
// scaled by 2q (the band ends at D = 1), opacity A = fog x (1 - Y b) x (1 - D^2) x a, with the
// fog picture stretched over the whole picture.
MP_LIGHTLOOK_ROUTINE(MP_calcPixelTiltFog) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    Texture8 tex;
    // No fog picture: the run fails like every operator's without its texture, nothing written.
    if (!FetchTexture8(520 + static_cast<int32_t>(Slider(params->p[0][0]) * 7.0f + 0.05f), tex))
        return MP_OUTOFMEMORY;
    const float q = 4.0f - Slider(params->p[1][0]) * 4.0f;
    const float a = Slider(params->p[2][0]);
    const float b = Slider(params->p[3][0]);
    const float x1 = Finite(params->p[4][0]), y1 = Finite(params->p[4][1]);
    const float x2 = Finite(params->p[4][2]), y2 = Finite(params->p[4][3]);
    const float col[3] = {Slider(params->p[5][2]), Slider(params->p[5][3]), Slider(params->p[5][4])};
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float dx = x2 - x1, dy = y2 - y1;
    float r2 = dx * dx + dy * dy;
    if (!(r2 > 0.0f)) r2 = 0.001f;
    const float W = float(width), H = float(height);
    const float sx = float(tex.width - 1) / W, sy = float(tex.height - 1) / H;
    auto distance = [=](int32_t x, int32_t y) {
        const float u = float(x) / W, w = float(y) / H;
        const float f = (dx * (u - x1) + dy * (w - y1)) / r2;
        const float ex = x1 + dx * f - u, ey = y1 + dy * f - w;
        return Finite(SqrtF(ex * ex + ey * ey) * 2.0f * q);
    };
    auto opacity = [=](int32_t x, int32_t y, float D, float Y) {
        const float fog = MP_tex2D8intBilinearSeemlessGreen(float(x) * sx, float(y) * sy, tex.width, tex.height, tex.data);
        return fog * (1.0f - Y * b) * (1.0f - D * D) * a;
    };
    auto effect = [=](int32_t x, int32_t y, MP_Color s) {
        const float D = MP_Minf(distance(x, y), 1.0f);
        const float Y = s.r * lr + s.g * lg + s.b * lb;
        const float A = opacity(x, y, D, Y);
        return MP_Color{A * col[0] + s.r * (1.0f - A), A * col[1] + s.g * (1.0f - A), A * col[2] + s.b * (1.0f - A)};
    };
    auto plainRow = [=](int32_t y, const uint16_t* in, uint16_t* out) {
        for (int32_t x = 0; x < width; ++x, in += 3, out += 3) {
            const float D = distance(x, y);
            if (D >= 1.0f) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
                continue;
            }
            const float Y = (float(in[0]) * lr + float(in[1]) * lg + float(in[2]) * lb) / 65535.0f;
            const float A = opacity(x, y, D, Y);
            for (int k = 0; k < 3; ++k) out[k] = MP_ClampSample(A * col[k] * 65535.0f + float(in[k]) * (1.0f - A));
        }
    };
    MP_OperatorRows rows;
    rows.layerRow = 6;
    rows.geometryRow = 7;
    rows.progressStep = 8;
    return MP_RunPixelOperator(width, height, src, dst, 6, params, rows, effect, plainRow);
}
