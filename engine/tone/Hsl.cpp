// Hue, saturation and value in the HSV model: over the whole image (weighted by a luminance
// masking curve) or near a picked colour.
#include <cmath>

#include "engine/denoising/DenoiseTables.h"
#include "engine/tone/Tone.h"
#include "engine/tone/ToneInternal.h"

using namespace mp_tone;

// Rows: 0 hue turn (h = p - 0.5 turns), 1 saturation (a = 2 p - 1), 2 value (b = 2 p - 1),
// 3 masking spline, layer 4, geometry 5.
int32_t MP_calcPixelHSL(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t dstBpp,
                        MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    const float h = params->p[0][0] - 0.5f;
    const float a = 2.0f * params->p[1][0] - 1.0f;
    const float b = 2.0f * params->p[2][0] - 1.0f;
    MP_OperatorRows rows;
    rows.layerRow = 4;
    rows.geometryRow = 5;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    {
        TaskFuncParams tp;
        tp.params = frame.Params();
        MP_FrameTablePass(&MP_calcSplineCurveTableRow3, tp);
    }
    const float* mask = MP_CurveTable;
    const MP_Params* q = frame.Params();
    auto effect = [=](int32_t, int32_t, MP_Color s) {
        const Hsv c = RgbToHsvDegrees(s.r, s.g, s.b);
        const float V = MP_Clampf(c.v + b, 0.0f, 1.0f);
        // A pixel without chroma stays grey: only its value changes.
        const float S = c.chroma ? MP_Clampf(c.s + a, 0.001f, 1.0f) : 0.0f;
        const MP_Color n = HsvDegreesToRgb(c.h + h * 360.0f, S, V);
        const float t = mask[UnitIndex(Luminance(q, s.r, s.g, s.b))];
        return MP_MixColor(s, n, t);
    };
    if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// Rows: 0 hue turn, 1 saturation, 2 value, 3 tolerance (T = 0.55 + 0.4 p^0.1), 4 picked colour
// (p[4][2..4]), layer 5, geometry 6. The changes are weighted by the closeness of the pixel's
// hue, saturation and value to those of the picked colour.
int32_t MP_calcPixelAdjustHSL(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                              int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    const float h = params->p[0][0] - 0.5f;
    const float a = 2.0f * params->p[1][0] - 1.0f;
    const float b = 2.0f * params->p[2][0] - 1.0f;
    // The tolerance slider is limited to its range, so 1 - T stays 0.05..0.45.
    const float T = 0.55f + 0.4f * std::pow(Slider(params->p[3][0], 0.0f, 1.0f, 0.5f), 0.1f);
    const Hsv pick = RgbToHsvDegrees(params->p[4][2], params->p[4][3], params->p[4][4]);
    MP_OperatorRows rows;
    rows.layerRow = 5;
    rows.geometryRow = 6;
    rows.progressStep = 8;
    auto effect = [=](int32_t, int32_t, MP_Color s) {
        const Hsv c = RgbToHsvDegrees(s.r, s.g, s.b);
        const float diff = std::fabs(pick.h - c.h);
        const float d = MP_Minf(diff, 360.0f - diff);
        float N = MP_Maxf(0.0f, (1.0f - d / 360.0f) - T) / (1.0f - T);
        N *= (1.0f - std::fabs(pick.s - c.s)) * (1.0f - std::fabs(pick.v - c.v));
        const float V = MP_Clampf(c.v + N * b * 0.25f, 0.0f, 1.0f);
        const float S = c.chroma ? MP_Clampf(c.s * (1.0f + 2.0f * N * a), 0.001f, 1.0f) : 0.0f;
        return HsvDegreesToRgb(c.h + N * h * 360.0f, S, V);
    };
    return MP_RunPixelOperator(width, height, src, dst, dstBpp, params, rows, effect);
}
