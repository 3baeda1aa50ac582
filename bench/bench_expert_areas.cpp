// The expert areas of the post-processing dock: the dock built offscreen with the embedded
// operator definitions, the operator definitions read with 0 and 128 generated add-on files,
// and the film-type browser's tiles as the window's gallery job makes them: a 24 MP picture (the
// astronaut sample tiled to 6144 x 4096) reduced into the preview box, then per film type a chain
// run with that film type over a copy of the settings and the tile taken from it; 512 generated
// film types (the cap of the file). Peak memory is the process's maximum resident set.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <random>

#include "docks/postprocessing/ExpertFilmTypes.h"
#include "docks/postprocessing/ExpertGallery.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/textures/TextureGenerator.h"
#include "mainwindow/BuiltInChain.h"
#include "pipeline/chain/PostProcessing.h"
#include "pipeline/widgets/OperatorDefinitions.h"

namespace {

// Sample picture that Picture() tiles. If it cannot be read, the QImage is null with zero size, so
// the tiled picture comes out 0 x 0.
const char* const kPicture = "/usr/lib/python3/dist-packages/skimage/data/astronaut.png";

// Sets up Qt and the engine once per process. Every benchmark calls it first, and the static flag
// turns each later call into a no-op.
void Start() {
    static bool started = false;
    if (started) return;
    started = true;
    // argc and argv are static because QApplication keeps references to them for its whole life.
    // The application is made with new and never deleted, so it outlives every benchmark.
    static int argc = 1;
    static char name[] = "bench_expert_areas";
    static char* argv[] = {name, nullptr};
    // The platform has to be set before the QApplication is built, so that the dock can be made
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
    // Before any chain runs, the engine is set to CPU mode with a 4294967296-byte (4 GiB)
    // allocation limit, and the system textures are filled.
    MP_UI_InitEngine("", 0);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 4294967296.0);
    MP_FillSystemTextures();
}

// On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes. It is the maximum over
// the process's whole life, so it includes the benchmarks that ran earlier in the same run.
double PeakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

RgbImagePtr Picture() {
    // Built on first use, then shared. Every later call returns the same picture.
    static RgbImagePtr picture = [] {
        const QImage tile = QImage(kPicture).convertToFormat(QImage::Format_RGB888);
        auto p = std::make_shared<SRgb48Image>();
        // The tile repeats 12 times across and 8 times down. With the 512 x 512 sample that gives
        // 6144 x 4096.
        p->width = tile.width() * 12;
        p->height = tile.height() * 8;
        p->pixels.resize(size_t(p->width) * size_t(p->height) * 3);
        for (int y = 0; y < p->height; ++y) {
            // Source rows and columns wrap with modulo. For example, output row 1000 reads tile
            // row 1000 % 512 = 488.
            const uchar* s = tile.constScanLine(y % tile.height());
            uint16_t* d = &p->pixels[size_t(y) * size_t(p->width) * 3];
            // Multiplying by 257 stretches 8-bit samples over the full 16-bit range: 255 * 257 =
            // 65535, and 0 stays 0.
            for (int x = 0; x < p->width; ++x)
                for (int c = 0; c < 3; ++c) d[size_t(x) * 3 + size_t(c)] = uint16_t(s[(x % tile.width()) * 3 + c] * 257);
        }
        return RgbImagePtr(p);
    }();
    return picture;
}

// 512 film types with values spread around the neutral ones (entry 0 neutral).
SFilmTypeFile GeneratedFilmTypes(int count) {
    QByteArray xml = "<filmtypes>";
    // Fixed seed, so every run generates the same film types.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    const char* names[] = {"gradation", "brightness", "contrast", "saturation", "temperature", "grainstrength",
                           "grainsize", "pal_red", "pal_blu", "vignette", "aura"};
    const float neutral[] = {0.0f, 0.5f, 0.5f, 0.5f, 0.36f, 0.2f, 0.0f, 0.5f, 0.5f, 0.0f, 0.0f};
    for (int i = 0; i < count; ++i) {
        xml += "<operator visible=\"1\" version=\"300\" name=\"f" + QByteArray::number(i) + "\" whitepoint=\"1\"";
        // 11 matches the lengths of names and neutral: one attribute per entry.
        for (int k = 0; k < 11; ++k) {
            // Entry 0 takes the neutral values. The others move up to 0.25 either way and are
            // clamped to 0..1. For example, contrast 0.5 with a draw of -0.8 becomes 0.3, and
            // gradation 0.0 with any negative draw stays 0.
            const float v = i == 0 ? neutral[k] : std::clamp(neutral[k] + 0.25f * u(random), 0.0f, 1.0f);
            xml += QByteArray(" ") + names[k] + "=\"" + QByteArray::number(v) + "\"";
        }
        xml += "/>";
    }
    return FilmTypes::Parse(xml + "</filmtypes>");
}

void BM_DockConstruction(benchmark::State& state) {
    Start();
    QTemporaryDir home;
    for (auto _ : state) {
        // Each iteration builds the dock and destroys it at the end of the loop body, so both are
        // timed. The home is an empty temporary folder, passed with a trailing slash.
        ZyrPostProcessingDockWidget dock("Expertenmodus", nullptr, nullptr, home.path() + "/");
        benchmark::DoNotOptimize(dock.FilmTypeTable().size());
    }
}
BENCHMARK(BM_DockConstruction)->Unit(benchmark::kMillisecond)->Iterations(3);

// The embedded definitions, then n add-on files (each the first embedded file's text) under
// home + "Addons/xml/".
void BM_OperatorDefinitionsWithAddons(benchmark::State& state) {
    Start();
    QTemporaryDir home;
    const QString folder = home.path() + "/Addons/xml/";
    QDir().mkpath(folder);
    QFile source(EmbeddedOperatorFiles().value(0));
    // If the first embedded file cannot be opened, text is empty and every add-on file is written
    // empty.
    const QByteArray text = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
    QStringList files;
    for (int i = 0; i < int(state.range(0)); ++i) {
        // Names are zero-padded to three digits: i = 7 gives addon007.xml. Only the names go into
        // the list; the folder is found from the home path given to LoadOperatorDefinitions.
        const QString name = QStringLiteral("addon%1.xml").arg(i, 3, 10, QChar('0'));
        QFile f(folder + name);
        if (f.open(QIODevice::WriteOnly)) f.write(text);
        files << name;
    }
    int operators = 0;
    for (auto _ : state) {
        // A new register and a new log in each iteration, so definitions do not pile up across
        // iterations. The counter keeps the count from the last iteration.
        COperatorRegister reg;
        QString log;
        QTextStream out(&log);
        LoadOperatorDefinitions(reg, home.path() + "/", files, out);
        operators = int(reg.Definitions().size());
    }
    state.counters["operators"] = operators;
}
BENCHMARK(BM_OperatorDefinitionsWithAddons)->Arg(0)->Arg(128)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FilmTypeTiles24MP(benchmark::State& state) {
    Start();
    const int count = int(state.range(0));
    const SFilmTypeFile types = GeneratedFilmTypes(count);
    const RgbImagePtr master = Picture();
    auto runner = MakeChainRunner(false);
    SChainRunSettings base;
    base.dockExists = true;
    base.filmTypes = types.values;
    const CPostProcessing chain = MakeBuiltInChain(SBuiltInChainSettings{});
    double msEach = 0;
    size_t tileBytes = 0;
    for (auto _ : state) {
        QString error;
        // Scaling runs inside the iteration but before the timer starts, so ms_per_tile leaves it
        // out.
        const RgbImagePtr image = ScaleIntoBox(*master, 1280, 960, &error);
        // The last argument is true for both registered counts, 32 and 512.
        const int step = ExpertGallery::TileStep(count, image->width, image->height, count >= 30);
        std::vector<std::vector<uint8_t>> tiles(static_cast<size_t>(count));
        QElapsedTimer t;
        t.start();
        for (int k = 0; k < count; ++k) {
            // Each film type gets its own copy of the base settings and of the chain, so changes
            // made by one run cannot reach the next.
            SChainRunSettings s = base;
            s.filmTypeIndex = k;
            s.filmTypeIntensity = 1.0f;
            // The grain comes from the type's own grain-strength value.
            s.filmTypeGrain = types.values[size_t(k)][FilmTypes::kGrainStrength];
            CPostProcessing c = chain;
            // The master's full size is passed along with the preview's size.
            const RgbImagePtr out = RunChain(*image, c, &s, image->width, image->height, true, *runner, &error,
                                             master->width, master->height);
            int w = 0, h = 0;
            // A null result leaves that tile empty, so it adds nothing to tileBytes.
            if (out) tiles[size_t(k)] = ExpertGallery::TilePixels(out->pixels.data(), out->width, out->height, step, &w, &h);
            tileBytes += tiles[size_t(k)].size();
        }
        // Comes from the last iteration only: the chain time for all types divided by count.
        msEach = double(t.nsecsElapsed()) / 1e6 / count;
    }
    state.counters["ms_per_tile"] = msEach;
    // tileBytes sums over all iterations, hence the division by the iteration count. 1048576 bytes
    // make one MB here.
    state.counters["tiles_MB"] = double(tileBytes) / double(state.iterations()) / 1048576.0;
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_FilmTypeTiles24MP)->Arg(32)->Arg(512)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
