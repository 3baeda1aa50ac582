// Main window: construction; a 24 MP JPEG and TIFF from the load command to the first denoised
// preview and to the saved full-size result; the same two kernels run directly at full size for
// comparison (what kernel_run does, one after the other); and the longest stall of the GUI
// thread while a load and its preview run (a 1 ms timer notes the largest gap between ticks).
//
//   bench_mainwindow [--benchmark_filter=...]      (QT_QPA_PLATFORM=offscreen by default)
//
// Thread count: the second argument of each row (1 or all logical processors).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cstring>
#include <functional>
#include <ostream>
#include <random>
#include <streambuf>
#include <string>
#include <vector>

#include "bench/BenchWindowSupport.h"
#include "tests/common/StallTrace.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Sample.h"
#include "engine/imaging/PictureFile.h"
#include "mainwindow/BuiltInChain.h"
#include "mainwindow/DockWiring.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowProcessing.h"
#include "mainwindow/Prompts.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP

class CNullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};
CNullBuffer g_nullBuffer;
std::ostream g_null(&g_nullBuffer);

class CBenchPrompts : public IPrompts {
public:
    QString open, save;
    int Ask(EIcon, const QString&, const QString&, const QStringList&, int) override { return 1; }
    void Tell(EIcon, const QString&, const QString&) override {}
    QString OpenFile(const QString&, const QString&, const QString&, QString*) override { return open; }
    QStringList OpenFiles(const QString&, const QString&, const QString&, QString*) override { return {open}; }
    QString SaveFile(const QString&, const QString&, const QString&, QString*) override { return save; }
};

void EnsureApp() {
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_mainwindow";
        static char* argv[] = {name, nullptr};
        auto* a = new QApplication(argc, argv);
        MP_UI_InitEngine("", QThread::idealThreadCount());
        return a;
    }();
    (void)app;
}

QString Folder() {
    static const QString folder = [] {
        const QString f = QDir::tempPath() + "/quietra-bench-mainwindow";
        QDir().mkpath(f + "/home");
        return f;
    }();
    return folder;
}

// A 24 MP noisy picture (smooth shapes plus Gaussian noise), written once per format.
QString Picture(const char* extension) {
    const QString path = Folder() + "/noisy24." + extension;
    if (QFile::exists(path)) return path;
    std::vector<uint16_t> px(size_t(kW) * kH * 3);
    std::mt19937 rng(24);
    std::normal_distribution<float> noise(0.0f, 2000.0f);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                px[(size_t(y) * kW + x) * 3 + c] =
                    MP_ClampSample(12000.0f + 6.0f * x + 4.0f * y * (c + 1) + noise(rng));
    MP_SavePicture(path.toStdString(), px.data(), kW, kH);
    return path;
}

struct SWindow {
    CBenchPrompts prompts;
    std::unique_ptr<ZyrMainWindow> window;
    SWindow() {
        SMainWindowOptions o;
        o.homePath = Folder() + "/home/";
        o.prompts = &prompts;
        o.trace = &g_null;
        o.fontFamilies = QStringList{"DejaVu Sans"};
        window = std::make_unique<ZyrMainWindow>(-1, QString(), "bench", o);
    }
};

// Runs the event loop until the window's jobs are done; answers the longest gap between two
// ticks of a 1 ms timer on the GUI thread.
double RunUntilIdle(ZyrMainWindow& w, const bool* stopEarly = nullptr) {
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
    while (w.IsBusy() && !(stopEarly && *stopEarly))
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return double(worst) / 1e6;
}

void BM_Construction(benchmark::State& state) {
    EnsureApp();
    for (auto _ : state) {
        SWindow w;
        benchmark::DoNotOptimize(w.window.get());
    }
}
BENCHMARK(BM_Construction)->Unit(benchmark::kMillisecond)->Iterations(5);

void LoadToFirstPreview(benchmark::State& state, const char* extension) {
    EnsureApp();
    const QString path = Picture(extension);
    MP_SetThreadCount(int(state.range(0)));
    double stall = 0.0, settledStall = 0.0, settled = 0.0, firstPreview = 0.0;
    int previewRuns = 0, searchRuns = 0, searchSteps = 0, searchRunsBeforePreview = -1;
    bool saveEnabled = false;
    for (auto _ : state) {
        state.PauseTiming();
        SWindow w;
        quietra_bench::RunStartUpEvents();
        state.ResumeTiming();
        w.prompts.open = path;
        searchSteps = 0;
        // The time ends when the first denoised preview is shown; work the window does after
        // it (the dock's ISO search, measuring the built-in chain's strengths) is waited for
        // outside the time and counted as settled_s (from the command to the idle window).
        bool shown = false;
        QElapsedTimer clock;
        ZyrMainWindow* window = w.window.get();
        QObject::connect(window, &ZyrMainWindow::resultShown, [&, window] {
            if (!shown) {
                // The search's preset runs that ended before the window's first preview.
                searchRunsBeforePreview = std::max(searchRunsBeforePreview, window->DockHost() ? window->DockHost()->Runs() : 0);
                firstPreview = std::max(firstPreview, double(clock.nsecsElapsed()) / 1e9);
            }
            shown = true;
        });
        clock.start();
        w.window->Action("loadImageAct")->trigger();
        stall = std::max(stall, RunUntilIdle(*w.window, &shown));
        state.PauseTiming();
        settledStall = std::max(settledStall, RunUntilIdle(*w.window));
        settled = std::max(settled, double(clock.nsecsElapsed()) / 1e9);
        if (w.window->Preview() == nullptr) {
            state.SkipWithError("no preview");
            break;
        }
        saveEnabled = w.window->Action("saveResultImageAct")->isEnabled();
        if (const ZyrPostProcessingDockWidget* dock = w.window->PostDock())
            for (const bool measured : dock->LastSearch().measured) searchSteps += measured ? 1 : 0;
        previewRuns = w.window->PreviewChainRuns();
        searchRuns = w.window->DockHost() ? w.window->DockHost()->Runs() : 0;
        w.window.reset();
        state.ResumeTiming();
    }
    state.counters["max_gui_stall_ms"] = stall;
    state.counters["settled_s"] = settled;
    state.counters["first_preview_s"] = firstPreview;
    state.counters["search_runs_before_preview"] = searchRunsBeforePreview;
    state.counters["settled_max_gui_stall_ms"] = std::max(stall, settledStall);
    state.counters["preview_chain_runs"] = previewRuns;
    state.counters["search_chain_runs"] = searchRuns;
    state.counters["search_steps_measured"] = searchSteps;
    state.counters["save_enabled"] = saveEnabled ? 1 : 0;
    MP_SetThreadCount(QThread::idealThreadCount());
}
void BM_LoadToPreviewJpeg(benchmark::State& s) { LoadToFirstPreview(s, "jpg"); }
void BM_LoadToPreviewTiff(benchmark::State& s) { LoadToFirstPreview(s, "tiff"); }
BENCHMARK(BM_LoadToPreviewJpeg)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_LoadToPreviewTiff)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// From the save command to the written 16-bit TIFF (the chain at full size plus the writer).
void BM_SaveFullSize(benchmark::State& state) {
    EnsureApp();
    MP_SetThreadCount(int(state.range(0)));
    SWindow w;
    w.prompts.open = Picture("jpg");
    w.prompts.save = Folder() + "/result.tiff";
    w.window->Action("loadImageAct")->trigger();
    RunUntilIdle(*w.window);
    double stall = 0.0;
    for (auto _ : state) {
        w.window->Action("saveResultImageAct")->trigger();
        stall = std::max(stall, RunUntilIdle(*w.window));
    }
    state.counters["max_gui_stall_ms"] = stall;
    MP_SetThreadCount(QThread::idealThreadCount());
}
BENCHMARK(BM_SaveFullSize)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

double ProcessCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// The processing commands on the loaded 24 MP picture: a chain change (a slider) in preview mode
// and at full size, and a left turn (transform, merge, noise figures, chain), each from the
// command to the idle window, with the GUI thread's longest stall meanwhile. The window's last
// chain run of each round is split (means over the rounds, split_*_ms): the job's start after
// the command, the reduced copy, the kernel calls (each in the label, k: ...), the rest of the
// chain run, the display image and the GUI thread's swap. Answers the label.
std::string CommandOnLoadedPicture(benchmark::State& state, bool preview,
                                   const std::function<void(ZyrMainWindow&)>& command) {
    EnsureApp();
    SWindow w;
    w.prompts.open = Picture("jpg");
    w.window->Action("loadImageAct")->trigger();
    RunUntilIdle(*w.window);
    w.window->previewModeToggled(preview);
    RunUntilIdle(*w.window);
    double stall = 0.0, toPreview = 0.0;
    QElapsedTimer clock;
    bool shown = false;
    QObject::connect(w.window.get(), &ZyrMainWindow::resultShown, [&] {
        if (!shown) toPreview = std::max(toPreview, double(clock.nsecsElapsed()) / 1e6);
        shown = true;
    });
    SPreviewRunSplit sum;
    int rounds = 0;
    double cpu = 0.0;
    for (auto _ : state) {
        shown = false;
        const double cpuBefore = ProcessCpuMs();
        clock.start();
        command(*w.window);
        stall = std::max(stall, RunUntilIdle(*w.window));
        cpu += ProcessCpuMs() - cpuBefore;
        const SPreviewRunSplit split = CBuiltInChainRun::LastSplit(*w.window);
        sum.start += split.start;
        sum.reduce += split.reduce;
        sum.chainRest += split.chainRest;
        sum.display += split.display;
        sum.swap += split.swap;
        sum.kernels.resize(std::max(sum.kernels.size(), split.kernels.size()), 0.0);
        for (size_t k = 0; k < split.kernels.size(); ++k) sum.kernels[k] += split.kernels[k];
        ++rounds;
    }
    state.counters["max_gui_stall_ms"] = stall;
    // From the command to its new preview on screen (the longest over the rounds).
    state.counters["to_preview_ms"] = toPreview;
    const double n = std::max(rounds, 1);
    double kernels = 0.0;
    std::string label = "k:";
    for (const double k : sum.kernels) {
        kernels += k / n;
        label += " " + std::to_string(int(k / n + 0.5));
    }
    // The CPU time of all the process's threads per round: less at the mercy of other work on
    // the machine than the wall times.
    state.counters["cpu_ms"] = cpu / n;
    state.counters["split_start_ms"] = sum.start / n;
    state.counters["split_reduce_ms"] = sum.reduce / n;
    state.counters["split_kernels_ms"] = kernels;
    state.counters["split_chain_rest_ms"] = sum.chainRest / n;
    state.counters["split_display_ms"] = sum.display / n;
    state.counters["split_swap_ms"] = sum.swap / n;
    state.SetLabel(label);
    return label;
}
void BM_ChainChangePreview(benchmark::State& s) {
    CommandOnLoadedPicture(s, true, [](ZyrMainWindow& w) { w.updateCurrentPostProcessing(); });
}
void BM_ChainChangeFullSize(benchmark::State& s) {
    CommandOnLoadedPicture(s, false, [](ZyrMainWindow& w) { w.updateCurrentPostProcessing(); });
}
// A change in the dock (a chain editor's slider): the ISO preset host runs its preset again
// for the figure, then the window runs its chain.
void BM_DockChangePreview(benchmark::State& s) {
    CommandOnLoadedPicture(s, true, [](ZyrMainWindow& w) {
        if (w.DockHost()) w.DockHost()->UpdateCurrentPostProcessing();
    });
}
// A slider released on one entry of the dock's chain (its first block, a new value each round),
// then the window's run: on the last entry the entries before it are taken from the previous
// run; on the first entry everything runs.
void SliderRelease(benchmark::State& s, bool last) {
    int round = 0;
    std::string label;  // the chain's kernels
    const std::string split = CommandOnLoadedPicture(s, true, [&round, &label, last](ZyrMainWindow& w) {
        ZyrPostProcessingDockWidget* dock = w.PostDock();
        if (!dock || !dock->PostProcessing() || dock->PostProcessing()->Operators().empty()) return;
        std::vector<SPPOperator>& ops = dock->PostProcessing()->Operators();
        label.clear();
        for (const SPPOperator& e : ops)
            label += (label.empty() ? "" : " ") + e.kernel.mid(12).toStdString() + (e.bActive ? "" : "(off)");
        SPPOperator& e = last ? ops.back() : ops.front();
        if (!e.parameters.empty()) e.parameters[0].pfValues[0] = 0.3f + 0.05f * float(++round % 8);
        w.updateCurrentPostProcessing();
    });
    s.SetLabel(label + " " + split);
}
void BM_SliderReleaseLastEntryPreview(benchmark::State& s) { SliderRelease(s, true); }
void BM_SliderReleaseFirstEntryPreview(benchmark::State& s) { SliderRelease(s, false); }
void BM_RotateLeftPreview(benchmark::State& s) {
    CommandOnLoadedPicture(s, true, [](ZyrMainWindow& w) { w.RotateLeft(); });
}
BENCHMARK(BM_ChainChangePreview)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_DockChangePreview)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SliderReleaseLastEntryPreview)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SliderReleaseFirstEntryPreview)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ChainChangeFullSize)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_RotateLeftPreview)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// The same two kernels with the same rows, called directly at full size (kernel_run's work
// without the file reading and writing).
void BM_KernelsDirectFullSize(benchmark::State& state) {
    EnsureApp();
    MP_SetThreadCount(int(state.range(0)));
    MP_Picture picture;
    MP_LoadPicture(Picture("jpg").toStdString(), picture);
    SRgb48Image image;
    image.width = picture.width;
    image.height = picture.height;
    image.pixels = std::move(picture.pixels);
    const SBuiltInChainSettings settings = BuiltInChainSettingsFor(MeasureNoiseLevel(image));
    const CPostProcessing chain = MakeBuiltInChain(settings);
    std::vector<uint16_t> a = image.pixels, b(a.size());
    for (auto _ : state) {
        for (const SPPOperator& entry : chain.Operators()) {
            MP_Params p;
            std::memset(&p, 0, sizeof p);
            p.lumr = p.lumg = p.lumb = 1.0f / 3.0f;
            p.previewscalingfactor = 1.0f;
            for (size_t r = 0; r < entry.parameters.size(); ++r)
                std::memcpy(p.p[r], entry.parameters[r].pfValues.data(), sizeof(float) * MP_MAX_PARAMETERSETS);
            MP_calcPixelByName(entry.kernel.toLatin1().constData(), image.width, image.height, a.data(),
                               b.data(), 6, 6, &p, -1, 0.0f, 1.0f);
            std::swap(a, b);
        }
    }
    MP_SetThreadCount(QThread::idealThreadCount());
}
BENCHMARK(BM_KernelsDirectFullSize)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
