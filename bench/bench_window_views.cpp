// Main window views: the histogram the window draws for the histogram dock (its label, 270 x
// 160) and for the menu action's icon (32 x 28), from a 1 MP preview and from a 24 MP picture,
// with the luminance and the three colour channels switched on.
//
//   bench_window_views [--benchmark_filter=...]    (QT_QPA_PLATFORM=offscreen by default)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QThread>
#include <random>
#include <vector>

#include "engine/core/EngineStartup.h"
#include "model/Exposure.h"

namespace {

void EnsureApp() {
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_window_views";
        static char* argv[] = {name, nullptr};
        auto* a = new QApplication(argc, argv);
        MP_UI_InitEngine("", QThread::idealThreadCount());
        return a;
    }();
    (void)app;
}

const std::vector<uint16_t>& Picture(int w, int h) {
    static std::vector<uint16_t> small, large;
    std::vector<uint16_t>& p = w * h > 2000000 ? large : small;
    if (p.size() != size_t(w) * size_t(h) * 3) {
        p.resize(size_t(w) * size_t(h) * 3);
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> d(0, 65535);
        for (uint16_t& v : p) v = uint16_t(d(rng));
    }
    return p;
}

// Arguments: picture width, height, histogram width, height.
void BM_Histogram(benchmark::State& state) {
    EnsureApp();
    const int w = int(state.range(0)), h = int(state.range(1));
    const int tw = int(state.range(2)), th = int(state.range(3));
    const std::vector<uint16_t>& p = Picture(w, h);
    for (auto _ : state) {
        QPixmap pixmap = CExposure::CreateHistogramPixmap(p.data(), w, h, tw, th, true, true, true, true, false);
        benchmark::DoNotOptimize(pixmap);
    }
}

}  // namespace

BENCHMARK(BM_Histogram)->Args({1224, 816, 270, 160})->Args({1224, 816, 32, 28})
    ->Args({6000, 4000, 270, 160})->Args({6000, 4000, 32, 28})->Unit(benchmark::kMillisecond)->UseRealTime();
