// The preset browser and the HTML gallery as the window's job runs them, on a 24 MP picture
// (the astronaut sample tiled to 6144 x 4096) with 100 presets (the ten shipped presets ten
// times): the browser's pictures (every chain over the picture reduced into the preview box,
// then the half-size 8-bit picture), the gallery at preview size (chain and JPEG per preset) and
// at full size (two presets), and the JPEG write of the full picture beside ImageMagick's
// `convert` at the same quality. Peak memory is the process's maximum resident set.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/textures/TextureGenerator.h"
#include "mainwindow/BuiltInChain.h"
#include "mainwindow/export/ResultWriter.h"
#include "pipeline/chain/PostProcessing.h"
#include "presets/catalogue/PresetCatalogue.h"
#include "presets/catalogue/PresetGallery.h"

namespace {

// The sample picture read once by Picture and repeated across the benchmark's master image.
const char* const kPicture = "/usr/lib/python3/dist-packages/skimage/data/astronaut.png";

// The static flag makes engine setup run once per process, so every benchmark can call this first,
// in any order, and only the first call does the work.
void StartEngine() {
    static bool started = false;
    if (started) return;
    started = true;
    MP_UI_InitEngine("", 0);
    // CPU mode is chosen before the allocation limit is set for that same mode, and the system
    // textures are filled last.
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 4294967296.0);
    MP_FillSystemTextures();
}

// The sample tiled 12 x 8 times: 6144 x 4096 RGB48 with a photograph's texture.
RgbImagePtr Picture() {
    // The lambda runs on the first call only; later calls return the same shared pointer, so the
    // tiling stays out of every timed loop.
    static RgbImagePtr picture = [] {
        // RGB888 gives three bytes a pixel with no padding inside a row, which the index
        // arithmetic below relies on.
        const QImage tile = QImage(kPicture).convertToFormat(QImage::Format_RGB888);
        auto p = std::make_shared<SRgb48Image>();
        p->width = tile.width() * 12;
        p->height = tile.height() * 8;
        // The dimensions are widened to size_t before multiplying, so the sample count of 6144 x
        // 4096 x 3 = 75,497,472 is computed without int arithmetic.
        p->pixels.resize(size_t(p->width) * size_t(p->height) * 3);
        for (int y = 0; y < p->height; ++y) {
            // Rows wrap with y % tile.height() and columns with x % tile.width(), so the tile
            // repeats 12 times across and 8 times down.
            const uchar* s = tile.constScanLine(y % tile.height());
            uint16_t* d = &p->pixels[size_t(y) * size_t(p->width) * 3];
            for (int x = 0; x < p->width; ++x)
                for (int c = 0; c < 3; ++c) d[size_t(x) * 3 + size_t(c)] = uint16_t(s[(x % tile.width()) * 3 + c] * 257);
        }
        return RgbImagePtr(p);
    }();
    return picture;
}

// The folder is resolved from this source file's path at compile time. The n chains cycle through
// the preset files in listed order, so ten files and n = 100 load each file ten times.
std::vector<CPostProcessing> Presets(int n) {
    const QString folder = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../app/settings/";
    const QStringList files = PresetCatalogue::ListFiles(folder, PresetCatalogue::SystemNameFilter());
    std::vector<CPostProcessing> out;
    // The isEmpty check keeps i % files.size() from dividing by zero; with no files found the
    // result is empty.
    for (int i = 0; i < n && !files.isEmpty(); ++i) {
        CPostProcessing c;
        c.SetFileName(files[i % files.size()]);
        c.Load();
        out.push_back(c);
    }
    return out;
}

// On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes; it is the peak of the
// whole process so far, so a later benchmark reports at least any earlier peak.
double PeakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

void BM_BrowserPictures(benchmark::State& state) {
    StartEngine();
    const RgbImagePtr master = Picture();
    const auto presets = Presets(100);
    auto runner = MakeChainRunner(false);
    // Whether the browser pictures are halved depends only on the preset count, so it is decided
    // once before timing.
    const bool half = PresetGallery::BrowserHalfSize(int(presets.size()));
    for (auto _ : state) {
        QString error;
        // The reduction into the 1280 x 960 box sits inside the loop, so each iteration pays for
        // it once before its 100 chains.
        const RgbImagePtr image = ScaleIntoBox(*master, 1280, 960, &error);
        size_t bytes = 0;
        for (const CPostProcessing& chain : presets) {
            // The master's width and height are passed beside the reduced image's; a chain that
            // returns null adds no bytes.
            const RgbImagePtr out = RunChain(*image, chain, nullptr, image->width, image->height, true, *runner,
                                             &error, master->width, master->height);
            int w = 0, h = 0;
            // Only each browser picture's byte count is kept; the sum goes to DoNotOptimize so the
            // work cannot be dropped.
            if (out) bytes += PresetGallery::BrowserPicture(out->pixels.data(), out->width, out->height, half, &w, &h).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    // kIsRate divides by elapsed time: 100 presets in one iteration of 2 s reports 50 presets per
    // second.
    state.counters["presets_per_s"] =
        benchmark::Counter(double(presets.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = PeakMegabytes();
}
// A single iteration already runs 100 chains, and real time includes any waiting outside this
// thread.
BENCHMARK(BM_BrowserPictures)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The gallery's per-preset work: chain, then the JPEG through the result writer.
void Gallery(benchmark::State& state, bool preview, int count) {
    StartEngine();
    const RgbImagePtr master = Picture();
    const auto presets = Presets(count);
    auto runner = MakeChainRunner(false);
    // The folder and every JPEG written into it are removed when dir goes out of scope.
    QTemporaryDir dir;
    // Chain and JPEG times are summed separately over all presets and iterations with a per-preset
    // QElapsedTimer.
    double chainMs = 0, jpegMs = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        QString error;
        // Preview mode works on the reduced picture; full mode runs the chains on the 6144 x 4096
        // master itself.
        const RgbImagePtr image = preview ? ScaleIntoBox(*master, 1280, 960, &error) : master;
        int k = 0;
        for (const CPostProcessing& chain : presets) {
            QElapsedTimer t;
            t.start();
            const RgbImagePtr out = RunChain(*image, chain, nullptr, image->width, image->height, true, *runner,
                                             &error, master->width, master->height);
            chainMs += double(t.nsecsElapsed()) / 1e6;
            // A failed chain still adds to chainMs and to n below, but writes no file.
            if (!out) continue;
            // k counts only the pictures written, starting at 1.
            const QString file = dir.filePath(PresetGallery::PictureFileName(++k, chain.GetTranslatedCategoryAndName()));
            t.restart();
            // A report sink that drops every message, so the writer reports nothing while it is
            // timed.
            class CSilent : public Output::ISaveReport {
            public:
                void Message(int, const QString&, int, float) override {}
                void Text(int, const QString&, int) override {}
            } silent;
            Export::SaveImageToFile(file, {out->pixels.data(), out->width, out->height, nullptr}, std::nullopt, {},
                                    nullptr, QString(), silent);
            jpegMs += double(t.nsecsElapsed()) / 1e6;
            bytes += QFileInfo(file).size();
        }
    }
    // n is presets times iterations, e.g. 100 x 1 = 100, turning the sums into per-preset
    // averages.
    const double n = double(presets.size()) * double(state.iterations());
    state.counters["chain_ms_each"] = chainMs / n;
    state.counters["jpeg_ms_each"] = jpegMs / n;
    state.counters["jpeg_kB_each"] = double(bytes) / 1024.0 / n;
    state.counters["peak_MB"] = PeakMegabytes();
}
void BM_GalleryPreview100(benchmark::State& state) { Gallery(state, true, 100); }
void BM_GalleryFull2(benchmark::State& state) { Gallery(state, false, 2); }
BENCHMARK(BM_GalleryPreview100)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_GalleryFull2)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The 24 MP JPEG alone: the result writer (the options' default quality 100), then ImageMagick
// and libvips on the same 8-bit picture at quality 100 (a PPM written beforehand, not timed).
void BM_Jpeg24MP(benchmark::State& state) {
    const RgbImagePtr master = Picture();
    QTemporaryDir dir;
    // Argument 0 times the result writer, 1 ImageMagick's convert, 2 vips; peer is true for both
    // outside programs.
    const bool peer = state.range(0) >= 1;
    const bool vips = state.range(0) == 2;
    const QString ppm = dir.filePath("in.ppm");
    if (peer) {
        // Shifting each 16-bit sample right by 8 keeps its high byte: 65535 becomes 255, 32896
        // becomes 128.
        QImage img(master->width, master->height, QImage::Format_RGB888);
        for (int y = 0; y < master->height; ++y) {
            uchar* d = img.scanLine(y);
            const uint16_t* s = &master->pixels[size_t(y) * size_t(master->width) * 3];
            for (int x = 0; x < master->width * 3; ++x) d[x] = uchar(s[x] >> 8);
        }
        // QImage picks the PPM format from the file suffix; the write happens before the loop, so
        // it is not timed.
        img.save(ppm);
        QProcess probe;
        probe.start(vips ? "vips" : "convert", {vips ? "--version" : "-version"});
        // A program that cannot be started, runs past waitForFinished's default wait, or exits
        // non-zero skips the row before any timing.
        if (!probe.waitForFinished() || probe.exitCode() != 0) {
            state.SkipWithError(vips ? "vips not found" : "ImageMagick convert not found");
            return;
        }
    }
    const QString out = dir.filePath("out.jpg");
    class CSilent : public Output::ISaveReport {
    public:
        void Message(int, const QString&, int, float) override {}
        void Text(int, const QString&, int) override {}
    } silent;
    for (auto _ : state) {
        // The outside programs' times include process start and reading the PPM.
        if (vips)
            QProcess::execute("vips", {"jpegsave", ppm, out, "--Q", "100"});
        else if (peer)
            QProcess::execute("convert", {ppm, "-quality", "100", out});
        else
            Export::SaveImageToFile(out, {master->pixels.data(), master->width, master->height, nullptr}, std::nullopt,
                                    {}, nullptr, QString(), silent);
    }
    // Only the last iteration's output size is reported.
    state.counters["kB"] = double(QFileInfo(out).size()) / 1024.0;
    state.SetLabel(vips ? "vips jpegsave" : peer ? "ImageMagick convert" : "result writer");
}
BENCHMARK(BM_Jpeg24MP)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
