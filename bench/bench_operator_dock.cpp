// The operator dock's automatic compression ("Optimal") in the main window on three 24 MP
// exposures (6000 x 4000, 16-bit TIFF): in preview mode and at full size, from the click to the
// idle window with the last step done, the steps taken and the GUI thread's longest stall
// meanwhile (a 1 ms timer notes the largest gap between ticks).
//
//   bench_operator_dock [--benchmark_filter=...]      (QT_QPA_PLATFORM=offscreen by default)
#include <atomic>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <ostream>
#include <random>
#include <streambuf>

#include "engine/blocks/Sample.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/PictureFile.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Prompts.h"
#include "bench/BenchWindowSupport.h"
#include "tests/common/StallTrace.h"
#include "presets/operators/OperatorDock.h"

namespace {

constexpr int kW = 6000, kH = 4000;

using quietra_bench::CBenchPrompts;

void EnsureApp() { quietra_bench::EnsureWindowApp("bench_operator_dock"); }

QString Folder() { return quietra_bench::ScratchFolder("quietra-bench-operatordock"); }

// One exposure of a smooth scene with noise, brightness times gain.
QString Exposure(int index, float gain) {
    const QString path = Folder() + QStringLiteral("/exposure%1.tif").arg(index);
    if (QFile::exists(path)) return path;
    std::vector<uint16_t> px(size_t(kW) * kH * 3);
    std::mt19937 rng(unsigned(index + 1));
    std::normal_distribution<float> noise(0.0f, 600.0f);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                px[(size_t(y) * kW + x) * 3 + c] =
                    MP_ClampSample(gain * (3000.0f + 5.0f * x + 3.0f * y * (c + 1)) + noise(rng));
    MP_SavePicture(path.toStdString(), px.data(), kW, kH);
    return path;
}

double RunUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    qint64 worst = 0;
    std::atomic<qint64> last{0};
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, now - last.load());
        last = now;
    });
    tick.start();
    const quietra_demo::CStallTrace trace(clock, last);  // QUIETRA_STALL_TRACE=MS: where a stall goes
    while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    return double(worst) / 1e6;
}

// range(0): 1 preview mode, 0 full size.
void BM_OptimalCompression3x24MP(benchmark::State& state) {
    EnsureApp();
    const QStringList paths = {Exposure(0, 0.5f), Exposure(1, 1.0f), Exposure(2, 1.8f)};
    CBenchPrompts prompts;
    SMainWindowOptions o;
    o.homePath = Folder() + "/home/";
    o.prompts = &prompts;
    o.trace = &quietra_bench::NullTrace();
    o.fontFamilies = QStringList{"DejaVu Sans"};
    ZyrMainWindow window(-1, QString(), "bench", o);
    auto* dock = window.findChild<ZyrOperatorDockWidget*>();
    window.loadExposureLatitude(paths, true);
    RunUntil([&] { return !window.IsBusy(); });
    if (!dock || !window.Series() || window.Series()->Count() != 3) {
        state.SkipWithError("the series was not loaded");
        return;
    }
    window.previewModeToggled(state.range(0) != 0);
    RunUntil([&] { return !window.IsBusy(); });
    int steps = 0;
    const auto measure = dock->hooks.measureLuminance;
    dock->hooks.measureLuminance = [&](std::function<void(float)> deliver) {
        ++steps;
        measure(std::move(deliver));
    };
    double stall = 0.0;
    for (auto _ : state) {
        steps = 0;
        dock->DynamicButton(1)->click();
        stall = std::max(stall, RunUntil([&] { return !dock->OptimizeRunning() && !window.IsBusy(); }));
    }
    state.counters["steps"] = steps;
    state.counters["max_gui_stall_ms"] = stall;
    state.SetLabel(state.range(0) ? "preview mode" : "full size");
}
BENCHMARK(BM_OptimalCompression3x24MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
