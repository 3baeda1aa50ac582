// The RAW adjust window's costs on the GUI thread: building the whole dialog (descriptors,
// groups, 99 controls) and one refresh of every control from the values, as after a profile or
// a reset. The development of the series runs elsewhere.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "raw/module/RawModule.h"

namespace {
QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_rawmodule";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

std::optional<SRawModuleSeriesFacts> Series() { return SRawModuleSeriesFacts{1, QSize(6000, 4000)}; }

void BM_RawModuleConstruction(benchmark::State& state) {
    App();
    for (auto _ : state) {
        CRawModule dialog(nullptr, Series);
        benchmark::DoNotOptimize(dialog.m_pControls);
    }
}
BENCHMARK(BM_RawModuleConstruction)->Unit(benchmark::kMillisecond);

void BM_RawModuleRefreshAllControls(benchmark::State& state) {
    App();
    CRawModule dialog(nullptr, Series);
    dialog.Prepare();
    dialog.show();
    QApplication::processEvents();
    float v = 0.0f;
    for (auto _ : state) {
        v = v > 0.9f ? 0.0f : v + 0.1f;
        dialog.m_CurrentData.Set(SRawModuleData::eEXPOSE_EV, v);
        dialog.OnUpdate(4);
    }
}
BENCHMARK(BM_RawModuleRefreshAllControls)->Unit(benchmark::kMicrosecond);
}  // namespace
