// The result writer at 24 MP (6000 x 4000, a photograph scaled up): every save format with its
// flags, as wall time and the file's bytes, beside ImageMagick's `convert` and libvips'
// `vips copy` writing the same formats from the same pixels (read from the writer's 16-bit TIFF
// first: the peers' rows include that decode); and the caption burned into a 24 MP crop.
//
//   bench_export [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <vector>

#include "BenchSaveReport.h"
#include "engine/imaging/PictureFile.h"
#include "engine/imaging/Rescale.h"
#include "mainwindow/export/ResultWriter.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP

using bench_save::CSilentReport;
using bench_save::Folder;

// Generated on first use and shared by every row, so only the first row that runs pays for making
// it.
const std::vector<uint16_t>& Picture() {
    static const std::vector<uint16_t> pixels = bench_save::CoffeePicture(kW, kH);
    return pixels;
}

// MB here means 10^6 bytes. A file that does not exist reads as size 0.
void SetFileBytes(benchmark::State& state, const QString& file) {
    state.counters["file_MB"] = double(QFileInfo(file).size()) / 1e6;
}

// QUIETRA_ROW registers each row with a file name, a TIFF compression code and a progressive-JPEG
// flag. Quality 90 and PNG compression 2 apply to every row. The codes 0, 3 and 2 go to the rows
// labelled none, lzw and deflate.
void BM_Writer(benchmark::State& state, const char* name, int tifCompression, bool progressive) {
    const QString path = Folder().path() + "/" + name;
    Export::SWriterOptions options;
    options.tifCompression = tifCompression;
    options.jpgProgressive = progressive;
    options.pngCompression = 2;
    const std::optional<int> quality = 90;
    for (auto _ : state) {
        CSilentReport report;
        // Each iteration overwrites the same path. A failed save marks the row with an error.
        Export::SaveImageToFile(path, {Picture().data(), kW, kH, nullptr}, quality, options, nullptr, QString(), report);
        if (report.failed) state.SkipWithError("save failed");
    }
    // Measured after the loop, on the file that ResultTargetFile names for path rather than on
    // path itself.
    SetFileBytes(state, Export::ResultTargetFile(path));
}

// Writes the 16-bit TIFF with default quality and options only when the file does not exist yet,
// so every peer row reads the same source.
QString PeerSource() {
    const QString path = Folder().path() + "/source.tiff";
    if (!QFile::exists(path)) {
        CSilentReport report;
        Export::SaveImageToFile(path, {Picture().data(), kW, kH, nullptr}, {}, {}, nullptr, QString(), report);
    }
    return path;
}

void BM_Peer(benchmark::State& state, const char* program, QStringList args) {
    // Checked before PeerSource is called, so no source file is written for a tool that is absent.
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        state.SkipWithError("peer not installed");
        return;
    }
    const QString source = PeerSource();
    QString out;
    // args arrives by value, so the SRC and DIR placeholders are replaced in place. The output is
    // the argument under the folder that is not the source; section drops vips' bracketed options,
    // so .../vl.tiff[compression=lzw] gives .../vl.tiff.
    for (QString& a : args) {
        a.replace("SRC", source).replace("DIR", Folder().path());
        if (a.startsWith(Folder().path()) && a != source) out = a.section('[', 0, 0);
    }
    // QProcess::execute returns the exit code, or a negative value when the program cannot start
    // or crashes. Any nonzero result marks the row with an error.
    for (auto _ : state)
        if (QProcess::execute(program, args) != 0) state.SkipWithError("peer failed");
    SetFileBytes(state, out);
}

// The caption painted on a 24 MP crop (the whole picture), shadowed, boxed and burned in.
void BM_Caption(benchmark::State& state) {
    // Only the text and the background box are set; every other field keeps its default.
    SCropData crop;
    crop.strText = "Quietra - Kaffee am Morgen";
    crop.bSubtitleBackground = true;
    for (auto _ : state) {
        // A fresh output buffer in each iteration, so its allocation is timed as well.
        std::vector<uint16_t> out;
        int w = 0, h = 0;
        CSilentReport report;
        Export::ApplyCropRecord(Picture().data(), kW, kH, crop, out, &w, &h, report);
        benchmark::DoNotOptimize(out.data());
    }
}

// Every row reports milliseconds of wall-clock time over two iterations. Wall time matters because
// the peers' work runs in child processes, which this process's CPU time would miss.
#define QUIETRA_ROW(fn, label, ...) \
    BENCHMARK_CAPTURE(fn, label, __VA_ARGS__)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)

QUIETRA_ROW(BM_Writer, tiff16_none, "r.tiff", 0, false);
QUIETRA_ROW(BM_Writer, tiff16_lzw, "l.tiff", 3, false);
QUIETRA_ROW(BM_Writer, tiff16_deflate, "d.tiff", 2, false);
QUIETRA_ROW(BM_Writer, png16, "r.png", 0, false);
QUIETRA_ROW(BM_Writer, jpeg_q90_progressive, "r.jpg", 0, true);
QUIETRA_ROW(BM_Writer, jp2, "r.jp2", 0, false);
QUIETRA_ROW(BM_Writer, exr, "r.exr", 0, false);
QUIETRA_ROW(BM_Writer, pfm, "r.pfm", 0, false);
QUIETRA_ROW(BM_Writer, hdr, "r.hdr", 0, false);
BENCHMARK(BM_Caption)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// Peer rows reuse the writer rows' labels with the tool name in front. SRC and DIR are
// placeholders that BM_Peer fills in.
QUIETRA_ROW(BM_Peer, convert_tiff16_none, "convert", QStringList{"SRC", "-compress", "none", "DIR/c.tiff"});
QUIETRA_ROW(BM_Peer, convert_tiff16_lzw, "convert", QStringList{"SRC", "-compress", "lzw", "DIR/cl.tiff"});
QUIETRA_ROW(BM_Peer, convert_tiff16_deflate, "convert", QStringList{"SRC", "-compress", "zip", "DIR/cd.tiff"});
QUIETRA_ROW(BM_Peer, convert_png16, "convert", QStringList{"SRC", "DIR/c.png"});
QUIETRA_ROW(BM_Peer, convert_jpeg_q90_progressive, "convert", QStringList{"SRC", "-quality", "90", "-interlace", "JPEG", "DIR/c.jpg"});
QUIETRA_ROW(BM_Peer, convert_exr, "convert", QStringList{"SRC", "DIR/c.exr"});
QUIETRA_ROW(BM_Peer, convert_pfm, "convert", QStringList{"SRC", "DIR/c.pfm"});
QUIETRA_ROW(BM_Peer, convert_hdr, "convert", QStringList{"SRC", "DIR/c.hdr"});
QUIETRA_ROW(BM_Peer, vips_tiff16_none, "vips", QStringList{"copy", "SRC", "DIR/v.tiff"});
QUIETRA_ROW(BM_Peer, vips_tiff16_lzw, "vips", QStringList{"copy", "SRC", "DIR/vl.tiff[compression=lzw]"});
QUIETRA_ROW(BM_Peer, vips_tiff16_deflate, "vips", QStringList{"copy", "SRC", "DIR/vd.tiff[compression=deflate]"});
QUIETRA_ROW(BM_Peer, vips_png16, "vips", QStringList{"copy", "SRC", "DIR/v.png"});
QUIETRA_ROW(BM_Peer, vips_jpeg_q90_progressive, "vips", QStringList{"copy", "SRC", "DIR/v.jpg[Q=90,interlace]"});
QUIETRA_ROW(BM_Peer, vips_hdr, "vips", QStringList{"copy", "SRC", "DIR/v.hdr"});

}  // namespace

// The caption painter needs a QGuiApplication (fonts); offscreen when no display is set.
int main(int argc, char** argv) {
    // The platform is set only when it is empty, so a platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The QGuiApplication is built first, and benchmark::Initialize then parses the arguments that
    // remain.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
