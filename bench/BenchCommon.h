// Test pictures and engine start-up that the benchmark programs share.
#pragma once

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/blocks/Tables.h"
#include "engine/core/TaskPool.h"
#include "engine/textures/TextureGenerator.h"

namespace bench {

constexpr int kW = 6000, kH = 4000;  // 24 MP

// A noisy vertical gradient with bright column bands: channel c is base + slope * y / h, plus
// 9000 in the first 300 of every 997 columns, plus 2500 c, plus Gaussian noise of sigma 1500
// (seed 7), clamped to 16 bits. RGB48.
inline std::vector<uint16_t> NoisyGradient(int w, int h, float base, float slope) {
    std::vector<uint16_t> p(size_t(w) * size_t(h) * 3);
    std::mt19937 rng(7);
    std::normal_distribution<float> n(0.0f, 1500.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const float v = base + slope * float(y) / float(h) + (x % 997 < 300 ? 9000.0f : 0.0f) + 2500.0f * c;
                p[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] =
                    uint16_t(std::fmin(65535.0f, std::fmax(0.0f, v + n(rng))));
            }
    return p;
}

// Smooth colour ramps with fine texture: red ramps across, green down, blue a sine pattern,
// each with a little noise from a linear congruential generator (seed 7). RGB48.
inline std::vector<uint16_t> TexturedRamps(int w, int h) {
    std::vector<uint16_t> img(size_t(w) * size_t(h) * 3);
    uint32_t s = 7;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            uint16_t* d = &img[(size_t(y) * size_t(w) + size_t(x)) * 3];
            const int n = int(s >> 24) - 128;
            d[0] = uint16_t(std::clamp(int(int64_t(x) * 60000 / w) + n * 20, 0, 65535));
            d[1] = uint16_t(std::clamp(int(int64_t(y) * 60000 / h) + n * 20, 0, 65535));
            d[2] = uint16_t(std::clamp(30000 + int(20000 * std::sin(x * 0.01) * std::cos(y * 0.013)), 0, 65535));
        }
    return img;
}

// TexturedRamps at 24 MP (kW x kH), made once.
inline const std::vector<uint16_t>& TexturedRamps24MP() {
    static const std::vector<uint16_t> img = TexturedRamps(kW, kH);
    return img;
}

// A picture with its size.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint16_t> px;
};

// 6000 x 4000: gradients, hard edges, a fine texture and Gaussian noise of sigma 2000 (seed 1),
// made once.
inline const Picture& Scene() {
    static const Picture p = [] {
        Picture q;
        q.w = 6000;
        q.h = 4000;
        q.px.resize(size_t(q.w) * q.h * 3);
        std::mt19937 rng(1);
        std::normal_distribution<float> n(0.0f, 2000.0f);
        for (int y = 0; y < q.h; ++y)
            for (int x = 0; x < q.w; ++x) {
                const float u = float(x) / q.w, v = float(y) / q.h;
                const float base = 15000.0f + 30000.0f * v + (u > 0.3f && u < 0.6f ? 12000.0f : 0.0f) +
                                   (v > 0.8f ? 4000.0f * std::sin(u * 400.0f) : 0.0f);
                for (int c = 0; c < 3; ++c)
                    q.px[(size_t(y) * q.w + x) * 3 + c] =
                        uint16_t(std::fmin(65535.0f, std::fmax(0.0f, base + 3000.0f * c + n(rng))));
            }
        return q;
    }();
    return p;
}

// Starts the engine once on the whole pool and fills the program's own textures.
inline void InitEngineWithTextures() {
    static const bool done = [] {
        MP_UI_InitEngine(nullptr, MP_MT_PoolThreadCount());
        MP_FillSystemTextures();
        return true;
    }();
    (void)done;
}

// The record of the table operators: every row 0, equal luminance thirds, preview factor 1.
inline MP_Params EqualThirdsRecord() {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.3333f;
    p.lumg = 0.3334f;
    p.lumb = 0.3333f;
    p.previewscalingfactor = 1.0f;
    return p;
}

// The same with the kernel fields the chain fills: unit kernel multiplier 0.5, loop step 1 and
// the kernel exponent given.
inline MP_Params EqualThirdsKernelRecord(float kernelExponent) {
    MP_Params p = EqualThirdsRecord();
    p.unit_kernel_multiplier = 0.5f;
    p.kernel_exponent = kernelExponent;
    p.loopstep = 1;
    return p;
}

// The record of a chain entry on a full-size picture: every row 0, the engine's luminance
// weights, preview factor 1, unit kernel multiplier 0.5, loop step 1 with the CPU multiplier
// 11.375 and kernel exponent 4.
inline std::unique_ptr<MP_Params> ChainRecord() {
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 0.5f;
    p->cpu_loopstep_mulitplier = 11.375f;
    p->loopstep = 1;
    p->kernel_exponent = 4.0f;
    return p;
}

// The record of the smoothing and edge-preserving operators: every row 0, Rec. 601 luminance
// weights, preview factor 1, loop step 1, the unit kernel multiplier and kernel exponent given.
inline std::unique_ptr<MP_Params> Rec601Record(float unitKernelMultiplier, float kernelExponent) {
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = unitKernelMultiplier;
    p->loopstep = 1;
    p->kernel_exponent = kernelExponent;
    return p;
}

// Runs a kernel by name from `src` into `dst` (both of the picture's size), unmasked at full
// strength, as a chain entry runs.
inline int32_t RunOnPicture(const char* kernel, const Picture& pic, std::vector<uint16_t>& src,
                            std::vector<uint16_t>& dst, MP_Params* p) {
    return MP_calcPixelByName(kernel, pic.w, pic.h, src.data(), dst.data(), 6, 6, p, -1, 0.0f, 1.0f);
}

// Sets the engine's thread count for one scope (n > 0: n threads, else the pool size) and
// restores the old count at its end.
struct Threads {
    int saved = MP_UI_GetThreadCount();
    explicit Threads(int64_t n) { MP_SetThreadCount(n > 0 ? int(n) : MP_MT_PoolThreadCount()); }
    ~Threads() { MP_SetThreadCount(saved); }
    Threads(const Threads&) = delete;
    Threads& operator=(const Threads&) = delete;
};

// Puts `sliders` into the first value of rows 0, 1, 2 ... in turn.
inline void SetSliders(MP_Params& p, std::initializer_list<float> sliders) {
    int row = 0;
    for (float v : sliders) p.p[row++][0] = v;
}

// A six-point curve row of constant value v (x at 0, 0.2 ... 1).
inline void FlatCurve(MP_Params& p, int row, float v) {
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * i;
        p.p[row][2 * i + 1] = v;
    }
}

// Times an operator routine on a w x h RGB48 picture with state.range(0) threads (0 = the
// pool size); a fresh copy of `params` for every run. With `refreshDestination` the destination
// gets the picture again before every run, untimed (for operators that read it). items/s is
// pixels per second. The engine's thread count is restored afterwards.
inline void TimeOperator(benchmark::State& state, MP_KernelFunc fn, const MP_Params& params,
                         const std::vector<uint16_t>& picture, int w, int h, bool refreshDestination) {
    MP_BuildMathTables();
    const int saved = MP_UI_GetThreadCount();
    MP_SetThreadCount(state.range(0) > 0 ? int(state.range(0)) : MP_MT_PoolThreadCount());
    std::vector<uint16_t> src = picture, dst(src.size());
    for (auto _ : state) {
        if (refreshDestination) {
            state.PauseTiming();
            dst = src;
            state.ResumeTiming();
        }
        MP_Params p = params;
        benchmark::DoNotOptimize(fn(w, h, src.data(), dst.data(), 6, 6, &p));
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * w * h);
    MP_SetThreadCount(saved);
}

// One benchmarked setting of a kernel table: kernel name, label, layer row and the settings.
struct KernelSetting {
    const char* kernel;
    const char* label;
    int layerRow;
    void (*set)(MP_Params&);
};

// Times a kernel by name from `src` into a buffer of its size (w x h RGB48) and reports MP/s;
// a failing run ends the benchmark with an error.
inline void TimeKernelByName(benchmark::State& state, const char* kernel, const std::vector<uint16_t>& src, int w,
                             int h, MP_Params& p) {
    std::vector<uint16_t> dst(src.size());
    for (auto _ : state) {
        const int32_t rc =
            MP_calcPixelByName(kernel, w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        if (rc != MP_SUCCESS) state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(dst.data());
    }
    state.counters["MP/s"] = benchmark::Counter(double(w) * h / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

// The arguments of a setting table: every index with 1 thread, then with all threads (0).
inline void SettingThreadArgs(benchmark::internal::Benchmark* b, int settings) {
    for (int k = 0; k < settings; ++k) {
        b->Args({k, 1});
        b->Args({k, 0});
    }
}

// Runs a peer program (args[0] is its full path) without a shell: a fixed environment with
// OMP_NUM_THREADS = threads, HOME=/tmp and PATH=/usr/bin:/bin, its output and errors to
// /dev/null. True when it ran and exited with 0.
inline bool RunProgram(const std::vector<std::string>& args, int threads) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env = {"OMP_NUM_THREADS=" + std::to_string(threads), "HOME=/tmp", "PATH=/usr/bin:/bin"};
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace bench
