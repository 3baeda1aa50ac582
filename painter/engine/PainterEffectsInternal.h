// Shared helpers of the compositor's kernels: the update box, the stripe runner and the layer
// kernels the compositor calls. Used only by the compositor's own files.
#pragma once

#include <cstdint>

#include "PainterEffects.h"
#include "engine/core/EngineState.h"
#include "engine/core/TaskPool.h"

namespace sepa {

// What one kernel call works on: the (clamped) record, the box [x0, x1) x [y0, y1), the
// mask maps and the scratch image.
struct Job {
    const SSePa_EffectData* record = nullptr;
    int slot = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const int* columnMap = nullptr;
    const int* rowMap = nullptr;
    uint16_t* scratch = nullptr;
    const uint8_t* relief = nullptr;
};

// Mask value of image pixel (x, y): nearest mask pixel through the two maps.
inline uint32_t MaskAt(const Job& job, const uint16_t* mask, int x, int y) {
    return mask[size_t(job.rowMap[y]) * size_t(job.record->iMaskWidth) + size_t(job.columnMap[x])];
}

// Runs fn(y0, y1) over rows [a, b) cut into 3 x T stripes (stripe i ends at a + i (b - a) / 3T),
// one task per non-empty stripe, and waits.
template <class Fn>
void ForRowStripes(int a, int b, Fn&& fn) {
    if (b <= a) return;
    struct Ctx {
        Fn* fn;
        int a;
    } ctx{&fn, a};
    TaskFuncParams task;
    task.data = &ctx;
    MP_MT_RunStripes(
        [](TaskFuncParams t) {
            Ctx* c = static_cast<Ctx*>(t.data);
            (*c->fn)(c->a + t.y0, c->a + t.y1);
        },
        task, b - a, int64_t(3) * MP_UI_GetThreadCount());
}

// Runs fn(i, T) for workers i = 0..T-1 and waits.
template <class Fn>
void ForWorkers(Fn&& fn) {
    const int count = MP_UI_GetThreadCount();
    TaskFuncParams task;
    task.data = &fn;
    MP_MT_RunWorkers(
        [](TaskFuncParams t) { (*static_cast<Fn*>(t.data))(t.index, t.count); }, task, count);
}

// Runs fn(e0, e1) over table entries [0, n) in T stripes (stripe i ends at i n / T).
template <class Fn>
void ForTableStripes(int n, Fn&& fn) {
    TaskFuncParams task;
    task.data = &fn;
    MP_MT_RunStripes([](TaskFuncParams t) { (*static_cast<Fn*>(t.data))(t.y0, t.y1); }, task, n,
                     MP_UI_GetThreadCount());
}

// A record with every float clamped to its range (NaN takes the neutral value), intensities to
// 0..1, qualities to 0..4 and the brush radius made finite.
SSePa_EffectData SanitizedRecord(const SSePa_EffectData& in);

// Luminance map of the output over the box widened by the margin: (R + G + B) x 5461 >> 14.
void LuminanceMap(const Job& job, int margin);

// The standard effect of slot job.slot over the box.
void StandardEffect(const Job& job);

// Composite layer: gamma table of the slot, then the layer.
void CompositeTable(const SSePa_EffectData& r, int k);
void CompositeLayer(const Job& job);

// Texture layer steps.
void GradientMap(const Job& job, int margin, float strength);
void PhongTable(const SSePa_EffectData& r, int t);
const uint8_t* TextureReliefMap(const SSePa_EffectData& r, int t);  // null: skip the layer
void TextureLayer(const Job& job);

// Kernel names of the standard effects, for the timing lines.
const char* StandardEffectName(int slot);

}  // namespace sepa
