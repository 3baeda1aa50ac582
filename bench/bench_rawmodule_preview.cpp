// The RAW adjust window's live preview (offscreen): a slider released until the new pixmap
// stands in the preview label, through the label's own path (request copied on the GUI thread,
// the calculation worker developing the picture with the series' RAW development, the finish on
// the GUI thread: display conversion, pixmap, histogram). Pictures of 12, 24 and 50 MP, the
// typical ("EV" +1) and the heavy set (denoise, clarity, micro details, colour, vignette,
// grain), on 1 and on all threads, on the CPU and through the OpenCL runner on the machine's
// device (PoCL here). Each row reports the process's peak memory during it.
// Beside it: the display conversion RGB48 -> ARGB32 next to a memcpy of the same bytes, and the
// histogram next to OpenCV's calcHist on the same picture.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cstring>
#include <random>
#include <vector>

#include "BenchOpenCl.h"
#include "BenchRawModuleValues.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/View.h"
#include "model/Exposure.h"
#include "model/Series.h"
#include "pipeline/chain/KernelRunner.h"
#include "raw/module/RawModuleDescriptors.h"
#include "raw/module/RawModuleLabel.h"
#include "raw/module/RawModulePipeline.h"

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_rawmodule_preview";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

QSize SizeOf(int megapixels) {
    switch (megapixels) {
        case 12: return {4240, 2832};
        case 24: return {6000, 4000};
        default: return {8688, 5792};  // 50 MP
    }
}

// A ramp with noise, as RGB48.
void Fill(uint16_t* p, int w, int h) {
    std::mt19937 random(7);
    for (size_t i = 0; i < size_t(w) * h * 3; ++i) p[i] = uint16_t(8000 + (i / 3 % size_t(w)) * 40000 / size_t(w) + random() % 2000);
}

SRawModuleData Values(bool heavy) { return quietra_bench::RawModuleValues(heavy); }

// The preview label as the dialog has it: its own calculation buffer, the histogram drawn
// for every shown picture (346 x 138, luminance and the three channels).
class CPreviewLabel : public CRawModuleLabel {
public:
    explicit CPreviewLabel(IRawModulePipeline* pipeline) : CRawModuleLabel(nullptr, false, pipeline, nullptr) {
        resize(1600, 1000);
    }
    std::vector<uint16_t>& GetCalcBuffer() override { return m_buffer; }
    void OnImageShown(const SRawModuleImageRef& image) override {
        histogram.assign(size_t(346) * 138, 0);
        MP_UI_DrawHistogram(image.pixels, histogram.data(), 346, image.width, image.height, 346, 138, 1, 1, 1, 1, 0, 1);
    }
    void Release(const SRawModuleData& values) { UpdateSteps(true, 0, values, false); }
    std::vector<uint32_t> histogram;

private:
    std::vector<uint16_t> m_buffer;
};

// The process's peak resident memory in MB since the last reset (Linux).
void ResetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}
double PeakMB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Arguments: megapixels, heavy, all threads, OpenCL. The time is the second release's.
void BM_RawPreviewSliderReleaseToPixmap(benchmark::State& state) {
    App();
    const int mp = int(state.range(0));
    const bool heavy = state.range(1) != 0, all = state.range(2) != 0, device = state.range(3) != 0;
    const int threads = all ? QThread::idealThreadCount() : 1;
    MP_UI_InitEngine(nullptr, threads);
    CCpuKernelRunner cpu;
    if (device) {
        if (!bench_ocl::Manager()) {
            state.SkipWithError("no OpenCL device");
            MP_UI_ReleaseEngine();
            return;
        }
        RawAdjustServices::SetRunner(nullptr);  // the program's runner: the device where it can
    } else {
        RawAdjustServices::SetRunner(&cpu);
    }
    const QSize size = SizeOf(mp);
    {
        CExposureSeries series;
        auto* picture = new CExposure();
        picture->m_iWidth = size.width();
        picture->m_iHeight = size.height();
        picture->m_iPreviewWidth = 160;  // the strip's source; the preview develops the full size
        picture->m_iPreviewHeight = 107;
        picture->m_bMaster = true;
        if (!picture->AllocateBuffers()) {
            delete picture;
            state.SkipWithError("no memory for the picture");
            MP_UI_ReleaseEngine();
            return;
        }
        Fill(picture->m_pImage, size.width(), size.height());
        series.InsertExposure(picture);
        CRawModuleSeriesPipeline pipeline([&series] { return &series; });
        CPreviewLabel label(&pipeline);
        const SRawModuleData values = Values(heavy);
        const auto run = [&] {
            label.Release(values);
            while (label.m_bCalculating) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        };
        // The first release after opening touches fresh memory (the label's buffer, the display
        // buffer, the pixmap; in this VM every first touch of a page is slow) and, on a device,
        // builds the kernels; it is reported apart. The timed release is the next one, as a
        // slider moved again: the buffers are reused.
        ResetPeak();
        QElapsedTimer first;
        first.start();
        run();
        state.counters["first_release_ms"] = double(first.nsecsElapsed()) * 1e-6;
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            run();
            state.SetIterationTime(double(clock.nsecsElapsed()) * 1e-9);
            if (label.m_bFailed || label.pixmap().isNull()) state.SkipWithError("no pixmap");
        }
        state.counters["peak_MB"] = PeakMB();
    }
    RawAdjustServices::SetRunner(nullptr);
    state.SetLabel(std::to_string(mp) + " MP, " + (heavy ? "heavy" : "typical") + ", " +
                   (device ? "OpenCL" : "CPU") + ", threads " + std::to_string(threads));
    MP_UI_ReleaseEngine();
}
// The CPU rows first: the device rows leave the OpenCL manager set up.
BENCHMARK(BM_RawPreviewSliderReleaseToPixmap)
    ->ArgsProduct({{12, 24, 50}, {0, 1}, {0, 1}, {0}})
    ->ArgsProduct({{12, 24, 50}, {0, 1}, {1}, {1}})
    ->ArgNames({"MP", "heavy", "all", "ocl"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The development alone on the same 24 MP picture (the worker's share of a release), on the
// CPU runner, 1 and all threads.
void BM_RawPreviewDevelopOnly24MP(benchmark::State& state) {
    const bool all = state.range(0) != 0;
    MP_UI_InitEngine(nullptr, all ? QThread::idealThreadCount() : 1);
    CCpuKernelRunner cpu;
    RawAdjustServices::SetRunner(&cpu);
    const QSize size = SizeOf(24);
    {
        CExposureSeries series;
        auto* picture = new CExposure();
        picture->m_iWidth = size.width();
        picture->m_iHeight = size.height();
        picture->m_iPreviewWidth = 160;
        picture->m_iPreviewHeight = 107;
        if (picture->AllocateBuffers()) {
            Fill(picture->m_pImage, size.width(), size.height());
            series.InsertExposure(picture);
            std::vector<uint16_t> target(size_t(size.width()) * size.height() * 3);
            const SRawModuleData values = Values(false);
            for (auto _ : state)
                series.CalcRAWAdjustOnBuffer(values, size.width(), size.height(), picture->m_pImage, target.data(), -1,
                                             0.0f, 1.0f, 1.0f);
        } else {
            delete picture;
        }
    }
    RawAdjustServices::SetRunner(nullptr);
    state.SetLabel(all ? "typical, all threads" : "typical, 1 thread");
    MP_UI_ReleaseEngine();
}
BENCHMARK(BM_RawPreviewDevelopOnly24MP)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The display conversion of every shown picture, 24 MP, beside a plain copy of its bytes.
void BM_RawPreviewDisplayConversion24MP(benchmark::State& state) {
    const bool all = state.range(0) != 0;
    MP_UI_InitEngine(nullptr, all ? QThread::idealThreadCount() : 1);
    const QSize size = SizeOf(24);
    const size_t n = size_t(size.width()) * size.height();
    std::vector<uint16_t> source(n * 3);
    Fill(source.data(), size.width(), size.height());
    std::vector<uint32_t> display(n);
    for (auto _ : state) {
        MP_MT_ConvertRGB48ToARGB32(size.width(), size.height(), source.data(), display.data());
        benchmark::DoNotOptimize(display.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(n) * 6);
    state.SetLabel(all ? "all threads" : "1 thread");
    MP_UI_ReleaseEngine();
}
BENCHMARK(BM_RawPreviewDisplayConversion24MP)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Memcpy24MPRgb48(benchmark::State& state) {
    const size_t bytes = size_t(6000) * 4000 * 6;
    std::vector<char> a(bytes, 1), b(bytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::DoNotOptimize(b.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_Memcpy24MPRgb48)->Unit(benchmark::kMillisecond)->UseRealTime();

// The histogram of a shown picture, 24 MP: luminance and three channels drawn into 346 x 138.
void BM_RawPreviewHistogram24MP(benchmark::State& state) {
    MP_UI_InitEngine(nullptr, QThread::idealThreadCount());
    const QSize size = SizeOf(24);
    std::vector<uint16_t> source(size_t(size.width()) * size.height() * 3);
    Fill(source.data(), size.width(), size.height());
    std::vector<uint32_t> histogram(size_t(346) * 138);
    for (auto _ : state) {
        MP_UI_DrawHistogram(source.data(), histogram.data(), 346, size.width(), size.height(), 346, 138, 1, 1, 1, 1, 0, 1);
        benchmark::DoNotOptimize(histogram.data());
    }
    MP_UI_ReleaseEngine();
}
BENCHMARK(BM_RawPreviewHistogram24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QUIETRA_HAVE_OPENCV
// OpenCV's calcHist of the three channels (346 bins each over 0..65535) on the same picture.
void BM_OpenCVCalcHist24MP(benchmark::State& state) {
    const QSize size = SizeOf(24);
    std::vector<uint16_t> source(size_t(size.width()) * size.height() * 3);
    Fill(source.data(), size.width(), size.height());
    const cv::Mat image(size.height(), size.width(), CV_16UC3, source.data());
    const int bins = 346;
    const float range[] = {0.0f, 65536.0f};
    const float* ranges[] = {range};
    cv::Mat hist[3];
    for (auto _ : state) {
        for (int c = 0; c < 3; ++c) cv::calcHist(&image, 1, &c, cv::Mat(), hist[c], 1, &bins, ranges);
        benchmark::DoNotOptimize(hist[0].data);
    }
    state.SetLabel("cv " + std::string(CV_VERSION) + ", " + std::to_string(cv::getNumThreads()) + " threads");
}
BENCHMARK(BM_OpenCVCalcHist24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

BENCHMARK_MAIN();
