// Task pool overhead and scaling: a toy row driver (invert every sample) over a 24 MP RGB48
// image, cut into stripes for 1 thread and for all threads.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/core/TaskPool.h"

namespace {

struct InvertJob {
    uint16_t* image;
    int width;
};

// Each call inverts rows [y0, y1) of the shared job, so stripes never overlap. The row offset is y
// * width * 3 because there are three samples per pixel. Since 65535 - v flips a sample, the 1234
// fill becomes 64301 and the next run turns it back, so the values alternate between iterations.
void InvertRows(TaskFuncParams t) {
    auto* job = static_cast<InvertJob*>(t.data);
    for (int y = t.y0; y < t.y1; ++y) {
        uint16_t* row = job->image + size_t(y) * job->width * 3;
        for (int i = 0; i < job->width * 3; ++i) row[i] = uint16_t(65535 - row[i]);
    }
}

void BM_ToyDriver24MP(benchmark::State& state) {
    const int width = 6000, height = 4000;
    std::vector<uint16_t> image(size_t(width) * height * 3, 1234);
    InvertJob job{image.data(), width};
    // The argument is the pool size: 1 thread, or the hardware thread count.
    MP_SetThreadCount(int(state.range(0)));
    TaskFuncParams task;
    task.data = &job;
    for (auto _ : state) {
        MP_MT_RunRowStripes(InvertRows, task, height);
        benchmark::DoNotOptimize(image.data());
    }
    // Each iteration covers 6000 x 4000 = 24 million pixels, so 24 per iteration as a rate gives
    // megapixels per second.
    state.counters["MP/s"] = benchmark::Counter(24.0 * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_EmptyTasks(benchmark::State& state) {
    TaskFuncParams task;
    for (auto _ : state) {
        // The empty lambda leaves only the cost of starting and then waiting for 8 or 300 tasks
        // per batch.
        for (int i = 0; i < state.range(0); ++i) MP_MT_StartTask([](TaskFuncParams) {}, task);
        MP_MT_WaitForTasks();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_ToyDriver24MP)->Arg(1)->Arg(int(std::thread::hardware_concurrency()))->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyTasks)->Arg(8)->Arg(300)->UseRealTime();
