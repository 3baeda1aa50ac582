// The comparison animation of a 24 MP picture (6000 x 4000, coffee.png scaled up, a noisy copy
// as the unprocessed side): the 14 web-page frames (1280 x 853 JPEGs) and the movie (14 frames
// on the 800 x 600 canvas muxed into a QuickTime file), beside ImageMagick's `convert` and
// libvips (`vips extract_area` / `vips insert`, then `vipsthumbnail`) making the same 14 frames
// from the same two 16-bit TIFF files; each peer started per frame without a shell.
// Then the benchmark window's five phases on its 768 x 768 window at fixed frame counts, on the
// CPU and through the OpenCL manager (MP/s), beside OpenCV's fastNlMeansDenoisingColored and medianBlur on the same window
// when OpenCV is there.
//
//   bench_animation [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <random>
#include <vector>

#include "BenchSaveReport.h"
#include "bench/BenchOpenCl.h"
#include "batch/benchmark/BenchmarkRun.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "mainwindow/export/Animation.h"
#include "mainwindow/export/MovieWriter.h"
#include "mainwindow/export/ResultWriter.h"
#include "mainwindow/export/WebPage.h"
#include "pipeline/chain/KernelRunner.h"

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#endif

namespace {

constexpr int kW = 6000, kH = 4000;

using bench_save::CSilentReport;
using bench_save::Folder;

// The processed side (the photograph) and the unprocessed side (with noise of sigma 2000).
struct SPictures {
    std::vector<uint16_t> processed, unprocessed;
    QString processedTif, unprocessedTif;  // 16-bit TIFF copies for the peers
    QString processedV, unprocessedV;      // libvips' own format, when vips is installed
};

const SPictures& Pictures() {
    static const SPictures pictures = [] {
        SPictures p;
        p.processed = bench_save::CoffeePicture(kW, kH);
        p.unprocessed = p.processed;
        std::mt19937 rng(7);
        std::normal_distribution<float> noise(0.0f, 2000.0f);
        for (uint16_t& v : p.unprocessed) v = uint16_t(std::clamp(float(v) + noise(rng), 0.0f, 65535.0f));
        p.processedTif = Folder().path() + "/processed.tiff";
        p.unprocessedTif = Folder().path() + "/unprocessed.tiff";
        CSilentReport report;
        Export::SaveImageToFile(p.processedTif, {p.processed.data(), kW, kH, nullptr}, std::nullopt, {}, nullptr, {}, report);
        Export::SaveImageToFile(p.unprocessedTif, {p.unprocessed.data(), kW, kH, nullptr}, std::nullopt, {}, nullptr, {},
                                report);
        if (!QStandardPaths::findExecutable("vips").isEmpty()) {
            p.processedV = Folder().path() + "/processed.v";
            p.unprocessedV = Folder().path() + "/unprocessed.v";
            QProcess::execute("vips", {"copy", p.processedTif, p.processedV});
            QProcess::execute("vips", {"copy", p.unprocessedTif, p.unprocessedV});
        }
        return p;
    }();
    return pictures;
}

Export::SAnimationJob Job(bool movie, const QString& folder) {
    Export::SAnimationJob job;
    job.processed = Pictures().processed;
    job.unprocessed = Pictures().unprocessed;
    job.width = kW, job.height = kH;
    job.movie = movie;
    job.jpegQuality = 80;
    job.folder = folder;
    return job;
}

void BM_WebAnimation(benchmark::State& state) {
    const QString folder = Folder().path() + "/web";
    QDir().mkpath(folder + "/ImageSequence");
    const Export::SAnimationJob job = Job(false, folder + "/ImageSequence");
    for (auto _ : state) {
        QString error;
        if (Export::WriteAnimationFrames(job, {}, &error).size() != 14 ||
            !Export::WriteWebPage(folder, Export::SWebPageTexts{}, &error))
            state.SkipWithError("animation failed");
    }
    state.counters["frames/s"] = benchmark::Counter(14.0 * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_MovieAnimation(benchmark::State& state) {
    const QString folder = Folder().path() + "/movie";
    QDir().mkpath(folder);
    const Export::SAnimationJob job = Job(true, folder);
    for (auto _ : state) {
        QString error;
        const QStringList frames = Export::WriteAnimationFrames(job, {}, &error);
        if (frames.size() != 14 || !Export::WriteJpegMovie(frames, Folder().path() + "/clip.mov", 800, 600, 1000, &error))
            state.SkipWithError("movie failed");
    }
    state.counters["frames/s"] = benchmark::Counter(14.0 * state.iterations(), benchmark::Counter::kIsRate);
}

bool Run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(program, arguments);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The side on the left of frame i and the split column (0: the whole frame is the right side).
struct SFrameSides {
    bool processedLeft;
    int split;
};
SFrameSides Sides(int i) { return {i <= 4, Export::AnimationSplit(i, kW)}; }

void BM_PeerConvert(benchmark::State& state) {
    const QString convert = QStandardPaths::findExecutable("convert");
    if (convert.isEmpty()) {
        state.SkipWithError("no ImageMagick convert");
        return;
    }
    const SPictures& p = Pictures();
    for (auto _ : state)
        for (int i = 0; i < 14; ++i) {
            const SFrameSides s = Sides(i);
            const QString left = s.processedLeft ? p.processedTif : p.unprocessedTif;
            const QString right = s.processedLeft ? p.unprocessedTif : p.processedTif;
            const QString out = Folder().path() + QStringLiteral("/im_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
            QStringList args;
            if (s.split == 0)
                args << right;
            else
                args << right << "(" << left << "-crop" << QStringLiteral("%1x%2+0+0").arg(s.split).arg(kH) << "+repage"
                     << ")" << "-composite";
            args << "-resize" << "1280x" << "-quality" << "80" << out;
            if (!Run(convert, args)) state.SkipWithError("convert failed");
        }
    state.counters["frames/s"] = benchmark::Counter(14.0 * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_PeerVips(benchmark::State& state) {
    const QString vips = QStandardPaths::findExecutable("vips");
    const QString thumbnail = QStandardPaths::findExecutable("vipsthumbnail");
    const SPictures& p = Pictures();
    if (vips.isEmpty() || thumbnail.isEmpty() || p.processedV.isEmpty()) {
        state.SkipWithError("no vips or vipsthumbnail");
        return;
    }
    const QString crop = Folder().path() + "/crop.v", composite = Folder().path() + "/composite.v";
    for (auto _ : state)
        for (int i = 0; i < 14; ++i) {
            const SFrameSides s = Sides(i);
            const QString left = s.processedLeft ? p.processedV : p.unprocessedV;
            const QString right = s.processedLeft ? p.unprocessedV : p.processedV;
            QString source = right;
            if (s.split > 0) {
                if (!Run(vips, {"extract_area", left, crop, "0", "0", QString::number(s.split), QString::number(kH)}) ||
                    !Run(vips, {"insert", right, crop, composite, "0", "0"}))
                    state.SkipWithError("vips failed");
                source = composite;
            }
            const QString out = Folder().path() + QStringLiteral("/vips_%1.jpg[Q=80]").arg(i, 4, 10, QLatin1Char('0'));
            if (!Run(thumbnail, {source, "--size", "1280x", "-o", out})) state.SkipWithError("vipsthumbnail failed");
        }
    state.counters["frames/s"] = benchmark::Counter(14.0 * state.iterations(), benchmark::Counter::kIsRate);
}

// The benchmark window's window of the test picture (panel `phase`), widened to 16 bits.
std::vector<uint16_t> Window(int phase) {
    static const QImage picture = Benchmark::TestPicture();
    std::vector<uint16_t> out(size_t(Benchmark::kView) * Benchmark::kView * 3);
    const int left = int(Benchmark::PanTarget(phase));
    for (int y = 0; y < Benchmark::kView; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y)) + left;
        for (int x = 0; x < Benchmark::kView; ++x) {
            uint16_t* o = &out[(size_t(y) * Benchmark::kView + x) * 3];
            o[0] = uint16_t(qRed(row[x]) << 8), o[1] = uint16_t(qGreen(row[x]) << 8), o[2] = uint16_t(qBlue(row[x]) << 8);
        }
    }
    return out;
}

// One frame of phase 1..5 as the window runs it (engine settings of the benchmark, the phase's
// operators in place), 20 frames per run; MP/s of the 768 x 768 window.
void BM_BenchmarkPhase(benchmark::State& state) {
    const int phase = int(state.range(0));
    const std::vector<uint16_t> source = Window(phase);
    std::vector<uint16_t> work;
    CCpuKernelRunner runner;
    const double t = (phase - 0.5) * Benchmark::kPhaseMs;
    for (auto _ : state) {
        state.PauseTiming();
        work = source;
        state.ResumeTiming();
        const Benchmark::CEngineSettingsScope settings;
        Benchmark::RunPhase(phase, t, runner, work.data());
    }
    state.counters["MP/s"] = benchmark::Counter(0.589824 * state.iterations(), benchmark::Counter::kIsRate);
}

// The same through the OpenCL manager (the machine's GPU, else PoCL on the CPU), as the window
// runs in an OpenCL calculation mode; the program is built before the timed frames.
void BM_BenchmarkPhaseOpenCl(benchmark::State& state) {
    if (!bench_ocl::Manager()) {
        state.SkipWithError("no OpenCL device");
        return;
    }
    const int phase = int(state.range(0));
    const std::vector<uint16_t> source = Window(phase);
    std::vector<uint16_t> work = source;
    COpenClKernelRunner runner;
    const double t = (phase - 0.5) * Benchmark::kPhaseMs;
    {
        const Benchmark::CEngineSettingsScope settings;
        Benchmark::RunPhase(phase, t, runner, work.data());  // first run: program and buffers
    }
    for (auto _ : state) {
        state.PauseTiming();
        work = source;
        state.ResumeTiming();
        const Benchmark::CEngineSettingsScope settings;
        Benchmark::RunPhase(phase, t, runner, work.data());
    }
    state.counters["MP/s"] = benchmark::Counter(0.589824 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BenchmarkPhaseOpenCl)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

#ifdef QUIETRA_HAVE_OPENCV
// OpenCV on the same window (8-bit, as its non-local means takes it): fastNlMeansDenoisingColored
// (h 10, colour h 10, 7 / 21) and medianBlur 3.
void BM_PeerOpenCv(benchmark::State& state) {
    const std::vector<uint16_t> source = Window(int(state.range(1)));
    cv::Mat in(Benchmark::kView, Benchmark::kView, CV_8UC3);
    for (size_t i = 0; i < source.size(); ++i) in.data[i] = uchar(source[i] >> 8);
    cv::Mat out;
    for (auto _ : state) {
        if (state.range(0) == 0)
            cv::fastNlMeansDenoisingColored(in, out, 10, 10, 7, 21);
        else
            cv::medianBlur(in, out, 3);
    }
    state.counters["MP/s"] = benchmark::Counter(0.589824 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PeerOpenCv)->ArgNames({"medianBlur", "panel"})->Args({0, 1})->Args({1, 4})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
#endif

BENCHMARK(BM_WebAnimation)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_MovieAnimation)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_PeerConvert)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_PeerVips)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_BenchmarkPhase)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    MP_UI_InitEngine("", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
