/*
 * Fills a shared float lookup table with power curves: the plain curve of i/65535 and a scaled log
 * variant. Both are task functions that write only their own slice y0..y1, clamped to the table
 * size, so several tasks can fill one table. The file also maps a parameter to an exponent.
 */
#include <cmath>

#include "engine/tone/Tone.h"
#include "engine/tone/ToneInternal.h"

namespace {
float g_powerTable[mp_tone::kTableSize];
}  // namespace

float* MP_GetTonePowerTable() { return g_powerTable; }

void MP_PowerTableTask(TaskFuncParams tp) {
    const auto& job = *static_cast<const MP_PowerTableJob*>(tp.data);
    float* t = job.table ? job.table : g_powerTable;
    const float e = job.exponent;
    const int32_t first = tp.y0 < 0 ? 0 : tp.y0, end = tp.y1 > mp_tone::kTableSize ? mp_tone::kTableSize : tp.y1;
    for (int32_t i = first; i < end; ++i) t[i] = std::pow(float(i) / 65535.0f, e);
}

void MP_calcLogPowerTable(TaskFuncParams tp) {
    const auto& job = *static_cast<const MP_PowerTableJob*>(tp.data);
    float* t = job.table ? job.table : g_powerTable;
    const float e = job.exponent, scale = job.scale;
    const int32_t first = tp.y0 < 0 ? 0 : tp.y0, end = tp.y1 > mp_tone::kTableSize ? mp_tone::kTableSize : tp.y1;
    for (int32_t i = first; i < end; ++i)
        t[i] = scale * std::pow(std::log(1.0f + float(i) * mp_tone::kSample), e);
}

float MP_ColorIntensityExponent(float p) {
    // Both slopes meet at p = 0.5, where q = 0.125 and the result is 1.25; p = 0.8 gives q = 0.425
    // and a result of 4.25.
    const float q = p < 0.5f ? p * 0.25f : p - 0.375f;
    return 10.0f * q;
}
