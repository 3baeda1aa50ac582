// The import options at work: a 24 MP camera DNG (6000 x 4000, 16-bit RGGB, written with libtiff)
// loaded by the main window with the dialog's defaults and with white balance ("Kerzenschein"),
// colour space (Adobe RGB) and colour normalisation on, on 1 thread and on all of the machine's,
// from the load command to the idle window, with the GUI thread's longest stall meanwhile (a 1 ms
// timer notes the largest gap between ticks). Beside it in the same run: LibRaw's dcraw_emu
// developing the same file to a 16-bit TIFF ("-4 -T"), started without a shell.
//
//   bench_importoptions [--benchmark_filter=...]      (QT_QPA_PLATFORM=offscreen by default)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <ostream>
#include <streambuf>

#include "ModelTestUtil.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Prompts.h"
#include "bench/BenchWindowSupport.h"
#include "tests/common/StallTrace.h"
#include "raw/importoptions/RawDevelopmentWindow.h"

namespace {

using quietra_bench::CBenchPrompts;

void EnsureApp() { quietra_bench::EnsureWindowApp("bench_importoptions"); }

QString Folder() { return quietra_bench::ScratchFolder("quietra-bench-importoptions"); }

QString Dng() {
    const QString path = Folder() + "/camera24.dng";
    if (!QFile::exists(path)) WriteTestDng(path.toStdString(), 6000, 4000, 20000);
    return path;
}

// Runs the event loop until the window's jobs are done; the longest gap between two ticks.
double RunUntilIdle(ZyrMainWindow& w) {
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
    while (w.IsBusy()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return double(worst) / 1e6;
}

// range(0): 0 defaults, 1 white balance + colour space + normalisation; range(1): 0 one thread,
// 1 all.
void BM_ImportDng24MP(benchmark::State& state) {
    EnsureApp();
    const QString dng = Dng();
    if (!QFile::exists(dng)) {
        state.SkipWithError("the DNG was not written");
        return;
    }
    const bool adjusted = state.range(0) != 0;
    const int threads = state.range(1) ? QThread::idealThreadCount() : 1;
    MP_SetThreadCount(threads);
    CBenchPrompts prompts;
    SMainWindowOptions o;
    o.homePath = Folder() + "/home/";
    o.prompts = &prompts;
    o.trace = &quietra_bench::NullTrace();
    o.fontFamilies = QStringList{"DejaVu Sans"};
    ZyrMainWindow window(-1, QString(), "bench", o);
    quietra_bench::RunStartUpEvents();
    auto* options = dynamic_cast<ZyrRAWDevelopmentWindow*>(window.Parts().rawDevelopmentWindow);
    if (!options) {
        state.SkipWithError("no import options dialog");
        return;
    }
    RawImport::SImportOptionsState s = options->State();
    s.whiteBalanceGroup = adjusted;
    s.colorspaceGroup = adjusted;
    s.colorspaceIndex = 1;
    s.rawNormalize = adjusted;
    options->ApplyState(s);
    if (adjusted) options->WhiteBalanceList()->setCurrentRow(1);  // "Kerzenschein", 1500 K
    double stall = 0.0;
    for (auto _ : state) {
        window.loadImage(dng, true);
        stall = std::max(stall, RunUntilIdle(window));
    }
    if (!window.Series() || window.Series()->Count() != 1) state.SkipWithError("the DNG was not loaded");
    state.counters["max_gui_stall_ms"] = stall;
    state.SetLabel(std::string(adjusted ? "white balance + colour space + normalise" : "defaults") +
                   ", threads " + std::to_string(threads));
    MP_SetThreadCount(QThread::idealThreadCount());
}
BENCHMARK(BM_ImportDng24MP)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

void BM_DcrawEmuDng24MP(benchmark::State& state) {
    const QString program = QStandardPaths::findExecutable("dcraw_emu");
    const QString dng = Dng();
    if (program.isEmpty() || !QFile::exists(dng)) {
        state.SkipWithError("dcraw_emu (libraw-bin) missing or the DNG not written");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QProcess process;
        process.start(program, {"-4", "-T", dng});
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            state.SkipWithError("dcraw_emu failed");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) * 1e-9);
    }
    state.SetLabel("dcraw_emu -4 -T, 1 process");
}
BENCHMARK(BM_DcrawEmuDng24MP)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
