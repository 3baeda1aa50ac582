// Frame stacking and the exposure-series analysis at camera size: 16 noisy frames of 24 MP
// (6000 x 4000, uncompressed 16-bit TIFF in a temporary folder) stacked by mean, median and sigma
// clipping, the mean also with alignment (light frames); the analysis of three 24 MP pictures.
// QUIETRA_BENCH_STACK_FRAMES / QUIETRA_BENCH_STACK_WIDTH / _HEIGHT change the size.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <random>

#include "engine/core/EngineStartup.h"
#include "engine/imaging/PictureFile.h"
#include "mainwindow/stacking/SeriesAnalysisRun.h"
#include "mainwindow/stacking/StackingCalc.h"

namespace {

// Returns fallback when the variable is unset or empty; otherwise atoi's value, so text that is
// not a number gives 0.
int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// The member initialisers read the environment before the constructor body runs, so the frame size
// and count are fixed before any frame is made.
struct SBenchFrames {
    int w = EnvInt("QUIETRA_BENCH_STACK_WIDTH", 6000), h = EnvInt("QUIETRA_BENCH_STACK_HEIGHT", 4000);
    int n = EnvInt("QUIETRA_BENCH_STACK_FRAMES", 16);
    QTemporaryDir dir;
    QStringList files;
    std::vector<uint16_t> scene;
    SBenchFrames() {
        static int argc = 1;
        static char name[] = "bench_stacking";
        static char* argv[] = {name, nullptr};
        // A QCoreApplication is made only when none exists; argc and argv are static because Qt
        // keeps referring to them after construction.
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
        MP_UI_InitEngine(nullptr, 0);
        // Each sample is 20000 plus a wave of amplitude 12000, so values stay between 8000 and
        // 32000; at x = 0, y = 0, c = 0 the sample is exactly 20000.
        scene.resize(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    scene[(size_t(y) * w + x) * 3 + c] =
                        uint16_t(20000 + 12000 * std::sin(x * 0.01 + c) * std::cos(y * 0.013));
        // The fixed seed makes every run write the same noisy frames.
        std::mt19937 gen(3);
        std::normal_distribution<float> noise(0.0f, 1500.0f);
        std::vector<uint16_t> f(scene.size());
        for (int i = 0; i < n; ++i) {
            for (size_t k = 0; k < f.size(); ++k)
                f[k] = uint16_t(std::clamp(float(scene[k]) + noise(gen), 0.0f, 65535.0f));
            const QString path = dir.path() + QString::asprintf("/frame_%03d.tiff", i);
            MP_SavePicture(path.toStdString(), f.data(), w, h);
            files << path;
        }
    }
};

// The function-local static writes the frames once per process, on the first benchmark that asks,
// and its QTemporaryDir removes the folder at exit.
SBenchFrames& Frames() {
    static SBenchFrames frames;
    return frames;
}

void Stack(benchmark::State& state, int kind, int method) {
    SBenchFrames& f = Frames();
    stacking::SStackingChoices c;
    c.kind = kind;
    c.alignMode = 2;
    c.files = f.files;
    c.outlierMethod = method;
    c.tempFolder = f.dir.path();
    for (auto _ : state) {
        const stacking::SStackingResult r = stacking::StackingJob(c).Run();
        if (!r.ok) state.SkipWithError("stacking failed");
        benchmark::DoNotOptimize(r.rgb48.data());
    }
    // kIsRate divides by the elapsed time, so frames times 60 per second becomes frames per
    // minute: 16 frames in 8 s gives 120.
    state.counters["frames/min"] =
        benchmark::Counter(double(f.n) * 60.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_StackMean(benchmark::State& s) { Stack(s, stacking::eDark, 0); }
void BM_StackMedian(benchmark::State& s) { Stack(s, stacking::eDark, 1); }
void BM_StackSigmaClipping(benchmark::State& s) { Stack(s, stacking::eDark, 2); }
void BM_StackMeanAligned(benchmark::State& s) { Stack(s, stacking::eLight, 0); }

void BM_AnalyseThreePictures(benchmark::State& state) {
    SBenchFrames& f = Frames();
    std::vector<stacking::SAnalysisPicture> pictures;
    // All three pictures point at the same noise-free scene buffer; only the second sets the first
    // flag.
    for (int i = 0; i < 3; ++i) pictures.push_back({f.scene.data(), f.w, f.h, i == 1, true, false, "p"});
    for (auto _ : state) {
        const stacking::SAnalysisRun run = stacking::MeasureSeries(pictures, stacking::SAnalysisThresholds{});
        benchmark::DoNotOptimize(run.list.data());
    }
}

}  // namespace

// One run each, timed in seconds, since each stacking run reads and writes every frame.
BENCHMARK(BM_StackMean)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_StackMedian)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_StackSigmaClipping)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_StackMeanAligned)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_AnalyseThreePictures)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
