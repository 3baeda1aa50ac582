// Series out of the program at 24 MP (6000 x 4000): a 3-picture series exported as 16-bit TIFFs
// with weights as alpha (MB/s of picture data), 11 synthetic files by the gamma table and by the
// exposure kernel beside libvips' `vips gamma` writing the same 11 files, and one page printed
// into a PDF file.
//
//   bench_export_series [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <vector>

#include "BenchSaveReport.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/PictureFile.h"
#include "engine/imaging/Rescale.h"
#include "mainwindow/export/PrintPage.h"
#include "mainwindow/export/ResultWriter.h"
#include "mainwindow/export/SeriesExport.h"

namespace {

constexpr int kW = 6000, kH = 4000;

using bench_save::CSilentReport;
using bench_save::Folder;

// Generated on first use and shared by every row.
const std::vector<uint16_t>& Picture() {
    static const std::vector<uint16_t> pixels = bench_save::CoffeePicture(kW, kH);
    return pixels;
}

void BM_SeriesExport(benchmark::State& state) {
    // Every pixel gets weight 40000 and adjustment -1000. All three pictures point at the same
    // pixel, weight and adjustment buffers.
    const std::vector<uint16_t> weight(size_t(kW) * kH, 40000);
    const std::vector<int16_t> adjust(size_t(kW) * kH, -1000);
    const std::vector<Export::SSeriesPicture> pictures(3, {Picture().data(), weight.data(), adjust.data()});
    for (auto _ : state) {
        CSilentReport report;
        const QStringList files =
            Export::ExportSeriesPictures(Folder().path() + "/Set.tiff", pictures, kW, kH, QString(), 0, report);
        // Three output files are expected, one per picture.
        if (report.failed || files.size() != 3) state.SkipWithError("export failed");
    }
    // Each pixel is 6 bytes (three 16-bit channels), so one iteration counts 3 * 24,000,000 * 6 =
    // 432,000,000 bytes.
    state.SetBytesProcessed(int64_t(state.iterations()) * 3 * int64_t(kW) * kH * 6);
}

void BM_Synthetic(benchmark::State& state, Export::ESyntheticMethod method) {
    // Passes the call on to the engine kernel by name, with the remaining arguments fixed.
    const Export::KernelCall kernel = [](const char* name, int32_t w, int32_t h, uint16_t* src, uint16_t* dst,
                                         MP_Params* params) {
        return MP_calcPixelByName(name, w, h, src, dst, 6, 6, params, -1, 0.0f, 0.0f);
    };
    for (auto _ : state) {
        CSilentReport report;
        // Writes 11 files over the second predefined range. The method picks between the gamma
        // table and the exposure kernel.
        const QStringList files = Export::WriteSyntheticSeries(Picture().data(), kW, kH, Folder().path() + "/syn.tiff", 11,
                                                               method, Export::SyntheticRanges()[1], kernel, {}, report);
        if (report.failed || files.size() != 11) state.SkipWithError("series failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 11 * int64_t(kW) * kH * 6);
}

// libvips writes the same 11 gamma files from the same 16-bit TIFF (its decode included).
void BM_VipsGamma(benchmark::State& state) {
    if (QStandardPaths::findExecutable("vips").isEmpty()) {
        state.SkipWithError("vips not installed");
        return;
    }
    const QString source = Folder().path() + "/source.tiff";
    CSilentReport report;
    // The source is written before the timed loop, so only vips' work is timed, including its
    // decode.
    Export::SaveImageToFile(source, {Picture().data(), kW, kH, nullptr}, {}, {}, nullptr, QString(), report);
    for (auto _ : state)
        for (int i = 0; i < 11; ++i) {
            // Uses the same gamma as the program's file i of 11; vips receives its reciprocal as
            // the exponent.
            const float g = Export::SyntheticGamma(i, 11, Export::SyntheticRanges()[1]);
            // Names run from v_01.tiff to v_11.tiff.
            const QString out = Folder().path() + QStringLiteral("/v_%1.tiff").arg(i + 1, 2, 10, QLatin1Char('0'));
            if (QProcess::execute("vips", {"gamma", source, out, "--exponent", QString::number(1.0 / g)}) != 0)
                state.SkipWithError("vips failed");
        }
    state.SetBytesProcessed(int64_t(state.iterations()) * 11 * int64_t(kW) * kH * 6);
}

void BM_PrintToPdf(benchmark::State& state) {
    for (auto _ : state) {
        // A new printer in each iteration, so its setup is timed along with the page.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Folder().path() + "/page.pdf");
        // Landscape fits the 6000 x 4000 picture, which is wider than it is tall.
        printer.setPageOrientation(QPageLayout::Landscape);
        if (Export::PrintPicture(printer, Picture().data(), kW, kH) != Export::EPrintStatus::Ok)
            state.SkipWithError("print failed");
    }
}

BENCHMARK(BM_SeriesExport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK_CAPTURE(BM_Synthetic, gamma_table, Export::ESyntheticMethod::eGamma)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_Synthetic, ev_kernel, Export::ESyntheticMethod::eExposure)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_VipsGamma)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_PrintToPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The engine is started after the application and before any benchmark, because the synthetic
    // rows call engine kernels.
    MP_UI_InitEngine("", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
