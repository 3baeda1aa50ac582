// Selection weights, the value fall-off and selection weight tables, and the two grey16 masks.
#include "ColorModule.h"

#include <cmath>
#include <cstdio>
#include <mutex>

#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/blocks/Sample.h"
#include "engine/blocks/Scalar.h"
#include "engine/blocks/Tables.h"
#include "engine/core/TaskPool.h"

namespace {

// Used to derive the hue edge width from the saturation edge width: hw = sw / 2π.
constexpr float kTwoPi = 6.2831855f;
constexpr float kInv65535 = 1.0f / 65535.0f;

// The module keeps its own fall-off table rather than the engine's shared curve table, so no
// other operation can overwrite it between the two table builds.
float g_valueTable[65536];
// One weight per lattice colour, as weight * 65535, read by the layer pass and the selection mask.
uint16_t g_weightTable[MP_CM_TABLE_ENTRIES];

// One record serves all four workers. Each caller fills only the fields its worker reads: k is the
// softness, v0 the source value, and vmin/vmax are used only by the pickability mask.
struct SelectionJob {
    float hs, he, smin, smax, v0, k;
    int32_t invert;
    const uint16_t* src;
    uint16_t* mask;
    size_t width;
    size_t height;
    float vmin, vmax;
};

// Weight of a colour in the soft edge around the core: per axis 1 - distance / edge width (0 or
// less means inside the core on that axis), combined by the smaller, squared.
inline float SoftEdgeWeight(float h, float s, float hs, float he, float smin, float smax, float hw,
                            float sw) {
    // Example: s = smin - sw / 2 with the hue inside its range gives ws = 0.5 and wh = 0, so w =
    // 0.5 and the result is 0.25.
    float ws = 0.0f;
    if (s < smin) ws = 1.0f - (smin - s) / sw;
    if (s > smax) ws = 1.0f - (s - smax) / sw;
    float wh = 0.0f;
    if (h < hs) wh = 1.0f - (hs - h) / hw;
    if (h > he) wh = 1.0f - (h - he) / hw;
    float w;
    if (wh <= 0.0f) w = ws;
    else if (ws <= 0.0f) w = wh;
    else w = MP_Minf(ws, wh);
    return w * w;
}

void ValueTableWorker(TaskFuncParams t) {
    const auto* job = static_cast<const SelectionJob*>(t.data);
    const float v0 = job->v0;
    // Flooring the divisor at 0.001 avoids dividing by zero when v0 is 0 or less.
    const float d = MP_Maxf(0.001f, v0);
    for (int32_t i = t.y0; i < t.y1; ++i) {
        const float x = float(i) * kInv65535;
        // Entry i is for v = i / 65535. Below v0 the weight falls off as 1 - f⁴. Example: v0 = 0.5
        // gives 0.9375 at v = 0.25 and 0 at v = 0.
        if (x >= v0) {
            g_valueTable[i] = 1.0f;
        } else {
            const float f = (v0 - x) / d;
            g_valueTable[i] = 1.0f - f * f * f * f;
        }
    }
}

void WeightTableWorker(TaskFuncParams t) {
    const auto* job = static_cast<const SelectionJob*>(t.data);
    const float smin = job->smin, smax = job->smax;
    const float sw = job->k * 0.5f;
    const float hw = sw / kTwoPi;
    // Turn the hue circle once so that the range with its soft edge never wraps.
    float o = 0.0f, hs = job->hs, he = job->he;
    // For a wrapping range, or one whose upper edge reaches 1, the circle is turned so that hs
    // lands at hw and the lower edge at 0. Example: hs = 0.9, he = 0.1 and hw = 0.05 give o =
    // 0.15, hs = 0.05 and he = 0.25.
    if (job->he < job->hs || job->he + hw >= 1.0f) {
        o = hw + 1.0f - job->hs;
        he = job->he + o;
        if (he >= 1.0f) he -= 1.0f;
        hs = hw;
    } else if (job->hs - hw < 0.0f) {
        o = hw - job->hs;
        he = job->he + o;
        if (he >= 1.0f) he -= 1.0f;
        hs = hw;
    }
    const float hueLow = hs - hw, hueHigh = he + hw;
    const float satLow = smin - sw, satHigh = smax + sw;
    // The HSV table uses the same r * 16384 + g * 128 + b order, so entry i of both tables
    // describes the same colour.
    const uint16_t* hsv = MP_GetRGBtoHSVTable();
    // Each stripe owns whole red planes of 128 * 128 entries.
    for (int32_t r = t.y0; r < t.y1; ++r) {
        const size_t first = size_t(r) * MP_CM_TABLE_STEPS * MP_CM_TABLE_STEPS;
        for (size_t i = first; i < first + MP_CM_TABLE_STEPS * MP_CM_TABLE_STEPS; ++i) {
            const uint16_t* e = hsv + 3 * i;
            float h = float(e[0]) * kInv65535 + o;
            if (h >= 1.0f) h -= 1.0f;
            const float s = float(e[1]) * kInv65535;
            float w = 0.0f;
            if (hueLow <= h && h <= hueHigh && satLow <= s && s <= satHigh) {
                const float c = (hs <= h && h <= he && smin <= s && s <= smax)
                                    ? 1.0f
                                    : SoftEdgeWeight(h, s, hs, he, smin, smax, hw, sw);
                // e[2] is v as a 16-bit value and indexes the 65536-entry value table directly.
                // This is why that table must be filled first.
                w = c * g_valueTable[e[2]];
            }
            // Invert is applied after the value fall-off, so unselected colours end up at 65535.
            if (job->invert != 0) w = 1.0f - w;
            g_weightTable[i] = MP_FloatToSample(w);
        }
    }
}

inline size_t TableIndex(const uint16_t* p) {
    return (size_t(p[0] >> 9) << 14) | (size_t(p[1] >> 9) << 7) | size_t(p[2] >> 9);
}

// Rows j, j + W, ... of the mask: task j of W.
void SelectionMaskWorker(TaskFuncParams t) {
    const auto* job = static_cast<const SelectionJob*>(t.data);
    for (size_t y = size_t(t.index); y < job->height; y += size_t(t.count)) {
        const uint16_t* s = job->src + y * job->width * 3;
        uint16_t* m = job->mask + y * job->width;
        // The mask value is the selection table entry of the pixel's top seven bits per channel.
        for (size_t x = 0; x < job->width; ++x, s += 3) m[x] = g_weightTable[TableIndex(s)];
    }
}

void PickabilityMaskWorker(TaskFuncParams t) {
    const auto* job = static_cast<const SelectionJob*>(t.data);
    for (size_t y = size_t(t.index); y < job->height; y += size_t(t.count)) {
        const uint16_t* s = job->src + y * job->width * 3;
        uint16_t* m = job->mask + y * job->width;
        for (size_t x = 0; x < job->width; ++x, s += 3) {
            float sat, val;
            // Saturation and value are computed per pixel, so this mask needs no table.
            MP_RGBtoSV(float(s[0]) * kInv65535, float(s[1]) * kInv65535, float(s[2]) * kInv65535, &sat,
                       &val);
            const bool pickable =
                job->smin <= sat && sat <= job->smax && job->vmin <= val && val <= job->vmax;
            m[x] = pickable ? 0 : 65535;
        }
    }
}

void RunRowWorkers(MP_TaskFunc worker, SelectionJob& job) {
    TaskFuncParams task;
    task.data = &job;
    MP_MT_RunWorkers(worker, task, MP_UI_GetThreadCount());
}

}  // namespace

const float* MP_CM_GetValueTable() { return g_valueTable; }
const uint16_t* MP_CM_GetWeightTable() { return g_weightTable; }

// Computes one colour's weight directly, without the tables. It turns a wrapping range to start at
// 0, where the table worker turns it to start at hw.
float MP_CM_CalcSelectionWeight(float r, float g, float b, float hs, float he, float smin, float smax,
                                float v0, float k, int32_t invert, int32_t trace) {
    float h, s, v;
    MP_RGBtoHSV(r, g, b, &h, &s, &v);
    if (trace != 0) {
        std::printf("-------------------------------------------------------------------- \r\n");
        std::printf("In -> h:(%f,%f), s:(%f,%f), v:%f - sm:%f \r\n", hs, he, smin, smax, v, k);
        std::printf("   -> rgb(%f,%f,%f) -> hsv(%f,%f,%f) \r\n", r, g, b, h, s, v);
    }
    // A range that wraps through red: turn the circle so that it starts at 0.
    if (he < hs) {
        // Example: hs = 0.9, he = 0.1 and h = 0.95 become hs = 0, he = 0.2 and h = 0.05.
        he = he + (1.0f - hs);
        h = h + (1.0f - hs);
        if (h >= 1.0f) h -= 1.0f;
        hs = 0.0f;
    }
    float w;
    if (hs <= h && h <= he && smin <= s && s <= smax) {
        w = 1.0f;
    } else if (!(k > 0.0f)) {
        w = 0.0f;
        return invert != 0 ? 1.0f - w : w;
    } else {
        const float sw = k * 0.5f;
        const float hw = sw / kTwoPi;
        // Moves the hue across the wrap to whichever side of the range it is nearer to, so the
        // edge distances are measured correctly.
        if (h > he + hw) h -= 1.0f;
        if (h < hs - hw) h += 1.0f;
        if (hs - hw < h && h < he + hw && smin - sw < s && s < smax + sw)
            w = SoftEdgeWeight(h, s, hs, he, smin, smax, hw, sw);
        else
            w = 0.0f;
        // A zero weight skips the value fall-off.
        if (w <= 0.0f) return invert != 0 ? 1.0f - w : w;
    }
    if (v < v0) {
        const float d = v0 > 0.001f ? v0 : 0.001f;
        const float f = (v0 - v) / d;
        w = w * (1.0f - f * f * f * f);
    }
    return invert != 0 ? 1.0f - w : w;
}

void MP_CM_CreateValueTable(float sourceValue) {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    SelectionJob job{};
    job.v0 = sourceValue;
    TaskFuncParams task;
    task.data = &job;
    // The 65536 value entries are split into stripes across the threads.
    MP_MT_RunStripes(ValueTableWorker, task, 65536, MP_UI_GetThreadCount());
}

void MP_CM_CreateRGBTable(float hueStart, float hueEnd, float satMin, float satMax, float sourceValue,
                          float softness, int32_t invert) {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    SelectionJob job{};
    job.hs = hueStart;
    job.he = hueEnd;
    job.smin = satMin;
    job.smax = satMax;
    job.v0 = sourceValue;
    job.k = softness;
    job.invert = invert;
    TaskFuncParams task;
    task.data = &job;
    // The stripes run over the 128 red planes.
    MP_MT_RunStripes(WeightTableWorker, task, MP_CM_TABLE_STEPS, MP_UI_GetThreadCount());
}

int32_t MP_CM_CreateGrey16MaskBySelection(float hueStart, float hueEnd, float satMin, float satMax,
                                          float sourceValue, float softness, int32_t invert,
                                          const uint16_t* src, uint16_t* mask, int32_t width,
                                          int32_t height) {
    // Returns before the tables are touched.
    if (!src || !mask) return MP_ZEROPOINTER;
    // The lock is recursive, so the table builders can lock again on this thread without
    // deadlocking.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const double start = MP_GetTimeStamp();
    // The value table must come first, because the RGB table's entries read it.
    MP_CM_CreateValueTable(sourceValue);
    MP_CM_CreateRGBTable(hueStart, hueEnd, satMin, satMax, sourceValue, softness, invert);
    // The tables are rebuilt even for an empty image.
    if (width > 0 && height > 0) {
        SelectionJob job{};
        job.src = src;
        job.mask = mask;
        job.width = size_t(width);
        job.height = size_t(height);
        RunRowWorkers(SelectionMaskWorker, job);
    }
    if (MP_UI_GetLogOutput() == 1)
        std::printf("%6.2f ms - MP_CM_CreateGrey16MaskBySelection \r\n", MP_GetElapsedMs(start));
    return MP_SUCCESS;
}

int32_t MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valMin, float valMax,
                                            const uint16_t* src, uint16_t* mask, int32_t width,
                                            int32_t height) {
    if (!src || !mask) return MP_ZEROPOINTER;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const double start = MP_GetTimeStamp();
    if (width > 0 && height > 0) {
        SelectionJob job{};
        job.smin = satMin;
        job.smax = satMax;
        job.vmin = valMin;
        job.vmax = valMax;
        job.src = src;
        job.mask = mask;
        job.width = size_t(width);
        job.height = size_t(height);
        RunRowWorkers(PickabilityMaskWorker, job);
    }
    if (MP_UI_GetLogOutput() == 1)
        std::printf(" %6.2f ms - MP_CM_CreateGrey16MaskByPickablilty \r\n", MP_GetElapsedMs(start));
    return MP_SUCCESS;
}
