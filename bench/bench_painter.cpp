// Selective painter compositor on a 24-megapixel picture (6000 x 4000, masks 1500 x 1000), one
// thread against all: every standard effect at once, composite layers, texture layers at three
// qualities, and the latency of one brush box while painting.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/TaskPool.h"
#include "painter/engine/PainterEffects.h"

namespace {

// The picture is kW x kH pixels and each mask kMW x kMH, so one mask pixel covers 4 x 4 image
// pixels (6000 / 1500 = 4000 / 1000 = 4).
constexpr int kW = 6000, kH = 4000, kMW = 1500, kMH = 1000;
// The id under which the random texture is registered and which Textures gives every texture
// layer.
constexpr int kTexture = 1279;

// Holds the buffers that the record r points into, so these vectors must not be resized once r
// holds their data pointers.
struct Scene {
    std::vector<uint16_t> source, input, output, composite;
    std::vector<std::vector<uint16_t>> masks;
    SSePa_EffectData r;
    Scene() {
        // A function-local static, so engine start-up and texture registration run once per
        // process however often a Scene is built; the 512 x 512 x 3 random bytes go to
        // MP_UI_SetTexture as a three-channel texture.
        static bool init = [] {
            MP_UI_InitEngine(nullptr, MP_MT_PoolThreadCount());
            MP_UI_SetLogOutput(0);
            const int tw = 512, th = 512;
            auto* tex = static_cast<uint8_t*>(std::malloc(size_t(tw) * th * 3));
            std::mt19937 rng(1);
            for (size_t i = 0; i < size_t(tw) * th * 3; ++i) tex[i] = uint8_t(rng());
            MP_UI_SetTexture(kTexture, tw, th, reinterpret_cast<uint16_t*>(tex), 3);
            return true;
        }();
        (void)init;
        // Fixed seeds (1 for the texture, 2 here) give the same picture, composite and masks in
        // every run.
        std::mt19937 rng(2);
        source.resize(size_t(kW) * kH * 3);
        for (auto& v : source) v = uint16_t(rng());
        input = source;
        // v / 2 + 10000 keeps input within 10000..42767, distinct from source and never past
        // 65535.
        for (auto& v : input) v = uint16_t(v / 2 + 10000);
        output.resize(input.size());
        composite.resize(size_t(kMW) * kMH * 3);
        for (auto& v : composite) v = uint16_t(rng());
        std::vector<uint16_t> mask(size_t(kMW) * kMH);
        // A horizontal ramp: column x gets x * 43, at most 1499 * 43 = 64457, so it fits uint16_t.
        for (size_t i = 0; i < mask.size(); ++i) mask[i] = uint16_t((i % kMW) * 43);
        // 35 copies cover every index used: standard slots from 0, composites 15..18 (four layers)
        // and textures 19..34 (sixteen layers).
        masks.assign(35, mask);
        // Fields not set below keep whatever the reset gives them.
        SePa_ResetEffectData(&r);
        r.iWidth = kW;
        r.iHeight = kH;
        r.iMaskWidth = kMW;
        r.iMaskHeight = kMH;
        r.pSource = source.data();
        r.pInput = input.data();
        r.pOutput = output.data();
    }
    void Standard() {
        for (int j = 0; j < SEPA_STD_SLOTS; ++j) {
            r.apStdMask[j] = masks[j].data();
            r.abStdActive[j] = 1;
            r.afStdIntensity[j] = 0.6f;
        }
    }
    // All n layers share the one composite picture; aiComLayerFX alternates 0, 1, 0, 1 for k =
    // 0..3.
    void Composites(int n) {
        for (int k = 0; k < n; ++k) {
            r.apComMask[k] = masks[15 + k].data();
            r.apComImage[k] = composite.data();
            r.abComActive[k] = 1;
            r.afComIntensity[k] = 0.7f;
            r.afComZoom[k] = 0.9f;
            r.afComLuminance[k] = 1.2f;
            r.afComContrast[k] = 0.6f;
            r.afComSaturation[k] = 0.4f;
            r.afComAspect[k] = 1.0f;
            r.aiComLayerFX[k] = k % 2;
        }
    }
    void Textures(int n, int quality) {
        for (int t = 0; t < n; ++t) {
            r.apTxtMask[t] = masks[19 + t].data();
            r.abTxtActive[t] = 1;
            r.afTxtIntensity[t] = 0.7f;
            r.aiTxtTextureIdx[t] = kTexture;
            r.aiTxtQuality[t] = quality;
            r.afTxtScale[t] = 2.0f;
            r.afTxtLuminance[t] = 1.0f;
            r.afTxtGammaR[t] = r.afTxtGammaG[t] = r.afTxtGammaB[t] = 0.5f;
            r.afTxtColorSource[t] = 0.5f;
            r.afTxtSpecularity[t] = 30.0f;
            r.afTxtImageStructure[t] = 0.4f;
        }
    }
};

// Built on first use and shared by every benchmark, so the 24 MP buffers are filled once and
// outside any timing.
Scene& TheScene() {
    static Scene s;
    return s;
}

// range(0) == 0 means the whole pool; any other value one thread.
int Threads(const benchmark::State& state) { return state.range(0) == 0 ? MP_MT_PoolThreadCount() : 1; }

// The thread count is set before timing, and flags choose which effect groups MP_UI_CalcSPEffects
// computes.
void Run(benchmark::State& state, const SSePa_EffectData& r, int flags) {
    MP_SetThreadCount(Threads(state));
    for (auto _ : state) benchmark::DoNotOptimize(MP_UI_CalcSPEffects(&r, flags));
    state.counters["threads"] = Threads(state);
}

void BM_StandardEffectsAll(benchmark::State& state) {
    Scene& s = TheScene();
    // Configure, copy, then restore, so s.r stays the bare record and slots enabled here do not
    // leak into the next benchmark.
    SSePa_EffectData keep = s.r;
    s.Standard();
    const SSePa_EffectData r = s.r;
    s.r = keep;
    Run(state, r, SEPA_FLAG_STANDARD);
}

void BM_Composite(benchmark::State& state) {
    Scene& s = TheScene();
    SSePa_EffectData keep = s.r;
    s.Composites(int(state.range(1)));
    const SSePa_EffectData r = s.r;
    s.r = keep;
    Run(state, r, SEPA_FLAG_COMPOSITE);
}

void BM_Texture(benchmark::State& state) {
    Scene& s = TheScene();
    SSePa_EffectData keep = s.r;
    s.Textures(int(state.range(1)), int(state.range(2)));
    const SSePa_EffectData r = s.r;
    s.r = keep;
    Run(state, r, SEPA_FLAG_TEXTURE);
}

// One brush box (radius 0.05: 35 mask pixels each side, 280 x 280 image pixels) with every
// standard effect, in place as the painter window does while painting.
void BM_BrushBox(benchmark::State& state) {
    // Combines every standard slot with one composite layer and passes all flags.
    Scene& s = TheScene();
    SSePa_EffectData keep = s.r;
    s.Standard();
    s.Composites(1);
    SSePa_EffectData r = s.r;
    s.r = keep;
    // The brush centre is in mask coordinates: (750, 500), the mask's middle.
    r.iBrushX = kMW / 2;
    r.iBrushY = kMH / 2;
    r.fBrushRadius = 0.05f;
    Run(state, r, SEPA_FLAGS_ALL);
}

// A stroke's release with three standard slots (brighten, more detail, more contrast) as the
// painter window has them: the whole picture (box 0) against the stroke's bounding box only
// (box 1: 250 x 150 mask pixels, 1000 x 600 image pixels), output beside the input.
void BM_StrokeRelease3Slots(benchmark::State& state) {
    Scene& s = TheScene();
    // Works on a copy only, so the scene's record needs no restoring.
    SSePa_EffectData r = s.r;
    // Each slot reads the mask whose index equals the slot number.
    for (int j : {int(eSE_Expose), int(eSE_Details), int(eSE_Contrast)}) {
        r.apStdMask[j] = s.masks[size_t(j)].data();
        r.abStdActive[j] = 1;
        r.afStdIntensity[j] = 0.6f;
    }
    // range(1) == 1 limits the area to x 625..875 and y 425..575; with 0 the area stays as the
    // reset left it.
    if (state.range(1) == 1) {
        r.iAreaX0 = kMW / 2 - 125;
        r.iAreaX1 = kMW / 2 + 125;
        r.iAreaY0 = kMH / 2 - 75;
        r.iAreaY1 = kMH / 2 + 75;
    }
    Run(state, r, SEPA_FLAGS_ALL);
}

}  // namespace

// range(0): 1 = one thread, 0 = all threads.
BENCHMARK(BM_StandardEffectsAll)->ArgNames({"one"})->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2);
// One and four layers, each with one thread and all threads.
BENCHMARK(BM_Composite)->ArgNames({"one", "layers"})->Args({1, 1})->Args({0, 1})->Args({1, 4})->Args({0, 4})
    ->Unit(benchmark::kMillisecond)->Iterations(2);
// One layer at qualities 0, 2 and 4 on both thread settings, then 4 and 16 layers on all threads
// only; 16 layers use masks up to index 34.
BENCHMARK(BM_Texture)->ArgNames({"one", "layers", "quality"})
    ->Args({1, 1, 0})->Args({0, 1, 0})->Args({1, 1, 2})->Args({0, 1, 2})->Args({1, 1, 4})->Args({0, 1, 4})
    ->Args({0, 4, 0})->Args({0, 4, 2})->Args({0, 4, 4})->Args({0, 16, 0})->Args({0, 16, 2})->Args({0, 16, 4})
    ->Unit(benchmark::kMillisecond)->Iterations(1);
// No fixed iteration count: the library picks as many as a short box needs.
BENCHMARK(BM_BrushBox)->ArgNames({"one"})->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
// Whole picture on all threads, then the box on all threads and on one.
BENCHMARK(BM_StrokeRelease3Slots)->ArgNames({"one", "box"})->Args({0, 0})->Args({0, 1})->Args({1, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(3);
