// Chroma balance: each pixel is pulled step by step towards grey along the direction of its
// squared channels, rescaled to keep its luminance, and its channels are redistributed through
// a logarithmic power curve; dark pixels are left nearly alone.
#include <cmath>
#include <new>
#include <vector>

#include "ColorOperators.h"
#include "engine/core/DriverFrame.h"
#include "engine/blocks/Scalar.h"
#include "engine/blocks/Spline.h"

int32_t MP_calcPixelBalanceChroma(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                  int32_t dstBpp, MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    // s runs from 0 to 0.1, and the neutral slider value 0.5 gives 0.05. It sets both the step
    // length of each iteration and the curve exponent below.
    const float s = MP_Slider01(params->p[0][0], 0.5f) * 0.1f;
    // Iterations 1..20 whatever the preset holds.
    const int32_t iterations = int32_t(MP_Slider01(params->p[1][0], 0.0f) * 19.0f + 0.1f) + 1;
    // t grows with both strength and iteration count. With s = 0.05 and 1 iteration, t = (0.00375
    // + 0.5 - 0.375) x 10 = 1.2875. It ranges from 1.25 at s = 0 up to 2.75 at s = 0.1 with 20
    // iterations.
    float t = s * 1.5f * float(iterations) / 20.0f + 0.5f;
    t = t - 0.375f;
    t = t * 10.0f;
    // norm = 1 / ln(2)^t, so the top table entry log(1 + 1)^t x norm comes out as exactly 1.
    const float norm = 1.0f / std::pow(std::log(2.0f), t);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;

    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 1;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    // The frame is started before the tables are allocated, so its error codes come back before
    // any memory is spent.
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    std::vector<float> tables;
    try {
        // Both 65,536-entry tables share one allocation: the log-power curve first, then the
        // gradation curve.
        tables.resize(2 * 65536);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    float* logPower = tables.data();
    float* gradation = logPower + 65536;
    const float* row = params->p[2];
    MP_ForTable([&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i)
            logPower[i] = norm * std::pow(std::log(1.0f + float(i) / 65535.0f), t);
        // The gradation curve is built over the same index range from the six pairs in preset row
        // p[2]: the even entries are passed first, then the odd ones.
        MP_cubicSplineTable(i0, i1, gradation, row[0], row[2], row[4], row[6], row[8], row[10], row[1], row[3],
                            row[5], row[7], row[9], row[11]);
    });

    auto effect = [=](int32_t, int32_t, MP_Color c) {
        const float l0 = lr * c.r + lg * c.g + lb * c.b;
        // gi is taken from the source luminance before any iteration, so the final blend depends
        // on the original pixel.
        const int32_t gi = MP_SampleTableIndex(l0 * 65535.0f);
        // v reaches 1 from l0 = 1/15 upward. At l0 = 0.02, v = 0.3, so each step keeps 70% of the
        // current colour.
        const float v = MP_Minf(1.0f, 15.0f * l0);
        float x[3] = {c.r, c.g, c.b};
        for (int32_t it = 0; it < iterations; ++it) {
            const float lx = lr * x[0] + lg * x[1] + lb * x[2];
            // Adding 0.001 keeps every weight positive, so a zero channel still moves and the
            // divisor below is never zero.
            const float w[3] = {x[0] * x[0] + 0.001f, x[1] * x[1] + 0.001f, x[2] * x[2] + 0.001f};
            // The step is s x sqrt((1 - lx) / |w|^2). A pixel at or above luminance 1 gets k = 0
            // and does not move.
            const float k = s * std::sqrt(MP_Maxf(0.0f, (1.0f - lx) / (w[0] * w[0] + w[1] * w[1] + w[2] * w[2])));
            float e[3];
            // The floor of 0.001 keeps le above zero, so the luminance rescale never divides by
            // zero.
            for (int ch = 0; ch < 3; ++ch) e[ch] = MP_Maxf(x[ch] - k * w[ch], 0.001f);
            const float le = lr * e[0] + lg * e[1] + lb * e[2];
            // q scales the stepped colour back to the luminance lx it had before the step, reduced
            // by the darkness factor v.
            const float q = le > 0.0f ? lx * v / le : 0.0f;
            for (int ch = 0; ch < 3; ++ch) x[ch] = MP_Minf(e[ch] * q + x[ch] * (1.0f - v), 1.0f);
        }
        // Redistribution through the log-power curve, keeping the channel sum.
        float L[3];
        for (int ch = 0; ch < 3; ++ch) L[ch] = logPower[MP_SampleTableIndex(x[ch] * 65535.0f)];
        const float sum = L[0] + L[1] + L[2];
        float o[3] = {0.0f, 0.0f, 0.0f};
        if (sum > 0.0f) {
            // r makes the curved channels add up to the same total as x, before each channel is
            // capped at 1. If every lookup is zero, the pixel comes out black.
            const float r = (x[0] + x[1] + x[2]) / sum;
            for (int ch = 0; ch < 3; ++ch) o[ch] = MP_Minf(1.0f, L[ch] * r);
        }
        const float g = gradation[gi];
        // The gradation value at the source luminance mixes the result with the untouched source
        // colour: 0 keeps the source and 1 takes the result.
        return MP_Color{o[0] * g + c.r * (1.0f - g), o[1] * g + c.g * (1.0f - g), o[2] * g + c.b * (1.0f - g)};
    };
    if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
