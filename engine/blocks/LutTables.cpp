/*
 * Three engine-wide 65536-entry curves, each filled by a table stripe worker under the engine
 * lock. The edge-protect and tone-compression builders remember their last arguments and skip
 * unchanged rebuilds. The weight-adjustment table is rebuilt on every call. The getters hand out
 * the arrays themselves, so readers see whatever the latest build wrote.
 */
#include <algorithm>
#include <cmath>
#include <mutex>

#include "Scalar.h"
#include "engine/core/EngineState.h"
#include "Lut.h"

namespace {

alignas(64) float g_edgeProtect[65536];
alignas(64) float g_toneCompression[65536];
alignas(64) int16_t g_weightAdjustment[65536];

// Slider01 limits x to 0..1, so -1 never matches and the first tone call always builds. The edge
// sentinels are never built, since s = -1 fails s ≥ 0.001.
float g_edgeExp = -1.0f;
float g_edgeMul = -1.0f;
float g_toneX = -1.0f;

struct CurveJob {
    float a = 0.0f;  // exponent e, exponent of the tone curve, or s = 2x
    float b = 0.0f;  // multiplier s of the edge-protect curve
};

// Slider values are limited to the range the curves are defined for (NaN gives 0).
float Slider01(float x) { return MP_SliderValue(x); }

}  // namespace

void MP_EdgeProtectTableStripe(TaskFuncParams task) {
    const auto* job = static_cast<const CurveJob*>(task.data);
    const float base = 1.0f / 65535.0f;
    for (int32_t i = task.y0; i < task.y1; ++i)
        g_edgeProtect[i] = 1.0f - job->b * std::pow(static_cast<float>(i) * base, job->a);
}

void MP_ToneCompressionTableStripe(TaskFuncParams task) {
    const auto* job = static_cast<const CurveJob*>(task.data);
    const float base = 1.0f / 65535.0f;
    for (int32_t i = task.y0; i < task.y1; ++i)
        g_toneCompression[i] = std::pow(static_cast<float>(i) * base, job->a);
}

void MP_WeightAdjustmentTableStripe(TaskFuncParams task) {
    const auto* job = static_cast<const CurveJob*>(task.data);
    const float s = job->a;
    for (int32_t i = task.y0; i < task.y1; ++i) {
        const float b = static_cast<float>(i - 32768) / 32768.0f;
        float v;
        // From s = 1 the curve is linear and clamped, so entry 0 gives -32767. Below 1 it is a
        // signed power curve. Example: s = 0.5 and b = 0.5 give 0.5 × 0.5^0.75 ≈ 0.2973, stored as
        // 9741.
        if (s >= 1.0f) {
            v = std::min(1.0f, std::max(-1.0f, s * b));
        } else {
            const float sign = b > 0.0f ? 1.0f : (b < 0.0f ? -1.0f : 0.0f);
            v = s * sign * std::pow(std::fabs(b), 0.5f + 0.5f * s);
        }
        // v lies in -1..1, so the product fits a signed 16-bit value.
        g_weightAdjustment[i] = static_cast<int16_t>(std::trunc(v * 32767.0f));
    }
}

void MP_CreateEdgeProtectTable(float e, float s) {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    // The arguments are stored before the s test. So a call with s below 0.001 keeps the old
    // table, and a later call with the previously built (e, s) counts as a change. NaN arguments
    // always count as changed.
    const bool changed = e != g_edgeExp || s != g_edgeMul;
    g_edgeExp = e;
    g_edgeMul = s;
    if (!changed || !(s >= 0.001f)) return;
    CurveJob job{e, s};
    TaskFuncParams task;
    task.data = &job;
    MP_MT_RunTableStripes(MP_EdgeProtectTableStripe, task);
}

void MP_CreateToneCompressionTable(float x) {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    // x is limited before the comparison, so inputs that limit to the same value skip the rebuild.
    x = Slider01(x);
    if (x == g_toneX) return;
    g_toneX = x;
    CurveJob job{1.001f + 0.999f * x, 0.0f};
    TaskFuncParams task;
    task.data = &job;
    MP_MT_RunTableStripes(MP_ToneCompressionTableStripe, task);
}

void MP_CreateWeightAdjustmentTable(float x) {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    CurveJob job{2.0f * Slider01(x), 0.0f};
    TaskFuncParams task;
    task.data = &job;
    MP_MT_RunTableStripes(MP_WeightAdjustmentTableStripe, task);
}

void MP_UI_BuildAdjustmentCurve(float v) { MP_CreateWeightAdjustmentTable(v); }

const float* MP_GetEdgeProtectTable() { return g_edgeProtect; }
const float* MP_GetToneCompressionTable() { return g_toneCompression; }
const int16_t* MP_GetWeightAdjustmentTable() { return g_weightAdjustment; }
