// The colour layer pass: each active layer moves the colours its selection weight table picks
// towards its target hue, saturation and value, spreads the saturation, applies a contrast and
// mixes the result with the pixel's own colour by the pixel's weight.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "ColorModule.h"
#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/blocks/Sample.h"
#include "engine/blocks/Scalar.h"
#include "engine/core/TaskPool.h"

namespace {

// Turns a 16-bit sample into 0..1: 65535 becomes 1.0 and 32768 about 0.5.
constexpr float kInv65535 = 1.0f / 65535.0f;

// One layer's work, shared read-only by every task. first says whether this is the first active
// layer, whose input is the source; weights is the selection table just built for this layer.
struct LayerJob {
    MP_CM_LayerConstants c;
    bool first;
    const uint16_t* input;
    uint16_t* output;
    size_t width;
    size_t height;
    const uint16_t* weights;
};

// Stamp of the end of the previous call, for the first timing line.
double g_lastCallEnd = 0.0;

// Keeps the top seven bits of each channel (0..127) and packs them as r * 16384 + g * 128 + b, the
// selection table's lattice order. Example: (65535, 0, 32768) gives 127 * 16384 + 0 + 64 =
// 2080896.
inline size_t TableIndex(const uint16_t* p) {
    return (size_t(p[0] >> 9) << 14) | (size_t(p[1] >> 9) << 7) | size_t(p[2] >> 9);
}

// Rows j, j + W, ... (task j of W).
void LayerWorker(TaskFuncParams t) {
    const auto* job = static_cast<const LayerJob*>(t.data);
    const MP_CM_LayerConstants& c = job->c;
    for (size_t y = size_t(t.index); y < job->height; y += size_t(t.count)) {
        const uint16_t* in = job->input + y * job->width * 3;
        uint16_t* out = job->output + y * job->width * 3;
        for (size_t x = 0; x < job->width; ++x, in += 3, out += 3) {
            const float w = float(job->weights[TableIndex(in)]) * kInv65535;
            // A pixel with no weight keeps its colour. Only the first layer copies it, because
            // later layers read and write the destination itself. memmove is used because source
            // and destination may be the same buffer.
            if (w <= 0.0f) {
                if (job->first) std::memmove(out, in, 3 * sizeof(uint16_t));
                continue;
            }
            const float r = float(in[0]) * kInv65535;
            const float g = float(in[1]) * kInv65535;
            const float b = float(in[2]) * kInv65535;
            float h, s, v;
            MP_RGBtoHSV(r, g, b, &h, &s, &v);
            // targetHue and the range centre both lie in 0..1, so the shift is within -1..1 and
            // one correction brings the hue back into 0..1.
            h = h + c.hueShift;
            if (h < 0.0f) h += 1.0f;
            if (h > 1.0f) h -= 1.0f;
            // Saturation is shifted, then scaled about 0.5. Example: s = 0.3, shift 0.1, gain 2
            // gives (0.4 - 0.5) * 2 + 0.5 = 0.3.
            s = MP_Clampf((s + c.saturationShift - 0.5f) * c.saturationGain + 0.5f, 0.0f, 1.0f);
            v = MP_Clampf(v + c.valueShift, 0.0f, 1.0f);
            float r2, g2, b2;
            MP_HSVtoRGB(h, s, v, &r2, &g2, &b2);
            // The contrast is applied to the moved colour about 0.5, and the result is mixed
            // linearly with the original colour by w, so w = 1 gives the full effect.
            const float inv = 1.0f - w;
            const float o0 = ((r2 - 0.5f) * c.contrast + 0.5f) * w + r * inv;
            const float o1 = ((g2 - 0.5f) * c.contrast + 0.5f) * w + g * inv;
            const float o2 = ((b2 - 0.5f) * c.contrast + 0.5f) * w + b * inv;
            out[0] = MP_FloatToSample(o0);
            out[1] = MP_FloatToSample(o1);
            out[2] = MP_FloatToSample(o2);
        }
    }
}

}  // namespace

MP_CM_LayerConstants MP_CM_CalcLayerConstants(const SBaseData& d, int i) {
    MP_CM_LayerConstants c;
    const float hs = d.hueStart[i], he = d.hueEnd[i];
    // A range that wraps through red has its centre found across 1. Example: hs = 0.9, he = 0.1
    // gives fmod((0.9 + 0.1 + 1) / 2, 1) = 0.0.
    const float centre = he >= hs ? (hs + he) / 2.0f : std::fmod((hs + he + 1.0f) / 2.0f, 1.0f);
    c.hueShift = d.targetHue[i] - centre;
    const float spread = (d.saturationMax[i] - d.saturationMin[i]) / 2.0f;
    // This moves the range's midpoint to the target, scaled by 1 plus the half-width. Example: min
    // 0.2, max 0.6 and target 0.5 give (0.5 - 0.4) * 1.2 = 0.12.
    c.saturationShift =
        (d.targetSaturation[i] - (d.saturationMin[i] + d.saturationMax[i]) / 2.0f) * (spread + 1.0f);
    c.valueShift = d.targetValue[i] - d.sourceValue[i];
    c.saturationGain = 2.0f * d.saturationGain[i];
    // Below 1 the gain is replaced by its square root, so a parameter of 0.5 is neutral (2 * 0.5 =
    // 1) and 0.125 gives sqrt(0.25) = 0.5.
    if (c.saturationGain < 1.0f) c.saturationGain = std::sqrt(MP_Maxf(c.saturationGain, 0.0f));
    // A parameter of 0.5 gives 0.95 + 0.05 = 1, which is neutral. A parameter of 0 gives 0.05,
    // raised by the square root to about 0.22.
    c.contrast = d.contrast[i] * 1.9f + 0.05f;
    if (c.contrast < 1.0f) c.contrast = std::sqrt(MP_Maxf(c.contrast, 0.0f));
    return c;
}

int32_t MP_UI_CalcCMEffects(SBaseData* data) {
    const double start = MP_GetTimeStamp();
    const bool log = MP_UI_GetLogOutput() == 1;
    if (log) {
        std::printf("---------------------------------------------------\r\n");
        std::printf("%6.2f ms - Time since last MP_UI_CalcCMEffects\r\n", MP_GetElapsedMs(g_lastCallEnd));
    }
    if (!data || !data->source || !data->destination) return MP_ZEROPOINTER;
    // The lock is held for the whole pass: the value and weight tables are process-wide and are
    // rebuilt for each layer, so another selection build must not run between a layer's build and
    // its use.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const size_t width = data->width > 0 ? size_t(data->width) : 0;
    const size_t height = data->height > 0 ? size_t(data->height) : 0;
    bool first = true;
    for (int i = 0; i < MP_CM_LAYERS; ++i) {
        if (data->active[i] == 0) continue;
        // The value table must be filled before the RGB table, because the weight table's entries
        // read it.
        MP_CM_CreateValueTable(data->sourceValue[i]);
        double t = MP_GetTimeStamp();
        MP_CM_CreateRGBTable(data->hueStart[i], data->hueEnd[i], data->saturationMin[i],
                             data->saturationMax[i], data->sourceValue[i], data->softness[i],
                             data->invert[i]);
        if (log) std::printf(" Layer % 2d: %6.2f ms - MP_CM_CreateRGBTable \r\n", i, MP_GetElapsedMs(t));
        t = MP_GetTimeStamp();
        // Later layers read the destination, which already holds the previous layers' result, so
        // the layers chain in order.
        LayerJob job{MP_CM_CalcLayerConstants(*data, i), first, first ? data->source : data->destination,
                     data->destination, width, height, MP_CM_GetWeightTable()};
        if (width > 0 && height > 0) {
            TaskFuncParams task;
            task.data = &job;
            MP_MT_RunWorkers(LayerWorker, task, MP_UI_GetThreadCount());
        }
        if (log) std::printf(" Layer % 2d: %6.2f ms - MP_CM_CalcCMLayer \r\n", i, MP_GetElapsedMs(t));
        first = false;
    }
    // With no active layer the destination becomes a copy of the source, at 6 bytes (three 16-bit
    // channels) per pixel. The copy is skipped when source and destination are the same buffer.
    if (first && data->source != data->destination && width > 0 && height > 0)
        std::memmove(data->destination, data->source, width * height * 6);
    if (log) std::printf("%6.2f ms - MP_UI_CalcCMEffects Full \r\n", MP_GetElapsedMs(start));
    g_lastCallEnd = MP_GetTimeStamp();
    return MP_SUCCESS;
}
