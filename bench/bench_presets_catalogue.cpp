// The presets dock's catalogue and filters: loading 50, 300 and 1000 preset files (listing
// and reading each chain, as the dock does for its tiles), and one search keystroke over 1000
// tiles, first the plain filter alone, then the dock (filter and relayout of the shown tiles)
// offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "app/widgets/Editors.h"
#include "pipeline/chain/PostProcessing.h"
#include "presets/catalogue/PresetCatalogue.h"
#include "presets/catalogue/PresetFilter.h"
#include "presets/catalogue/PresetsDock.h"

namespace {

const char* const kCategories[] = {"percent", "sharpen", "jpg", "raw", "mobile", "web", "nightshot", "astro"};

// n presets: one shipped, the rest user presets, each with one denoise operator.
QString MakeCatalogue(QTemporaryDir& dir, int n) {
    QDir().mkpath(dir.filePath("settings"));
    for (int i = 0; i < n; ++i) {
        CPostProcessing c;
        c.SetFileName(i == 0 ? dir.filePath("settings/quietrapp_v3_first.ini")
                             : dir.filePath(QString::asprintf("quietrapp_vu_%06d.ini", i)));
        c.SetDisplayName(QStringLiteral("Voreinstellung %1").arg(i));
        c.SetCategory(kCategories[i % 8]);
        c.SetSearchTag(QStringLiteral("Stichwort%1 Wort").arg(i % 37));
        SPPOperator op;
        op.kernel = QStringLiteral("MP_calcPixelDeNoiseHD");
        op.bActive = true;
        op.parameters.resize(2);
        op.parameters[0].pfValues[0] = 0.5f;
        op.parameters[1].pfValues[0] = 0.5f;
        c.Operators().push_back(op);
        c.Save(false);
    }
    return dir.path() + "/";
}

void BM_CatalogueLoad(benchmark::State& state) {
    QTemporaryDir dir;
    const QString home = MakeCatalogue(dir, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto list = PresetCatalogue::ListPresets(home + "settings/", home, nullptr);
        int loaded = 0;
        for (const auto& s : list) {
            CPostProcessing c;
            c.SetFileName(s.path);
            loaded += c.Load();
        }
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_CatalogueLoad)->Arg(50)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_SearchFilter1000(benchmark::State& state) {
    std::vector<PresetFilter::STile> tiles;
    for (int i = 0; i < 1000; ++i)
        tiles.push_back({true, i % 13 == 0, kCategories[i % 8], QStringLiteral("Kategorie: Voreinstellung %1").arg(i),
                         QStringLiteral("Stichwort%1 Wort").arg(i % 37)});
    PresetFilter::CheckedButtons checked{};
    checked[0] = true;
    for (auto _ : state) benchmark::DoNotOptimize(PresetFilter::Shown(tiles, checked, QStringLiteral("wort1")));
}
BENCHMARK(BM_SearchFilter1000)->Unit(benchmark::kMicrosecond);

// The application object of the dock benchmarks, made once and never destroyed.
void EnsureApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "bench_presets_catalogue";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
}

void BM_DockSearchKeystroke1000(benchmark::State& state) {
    EnsureApplication();
    QTemporaryDir dir;
    const QString home = MakeCatalogue(dir, 1000);
    ZyrPresetsDockWidget::SSetup setup;
    setup.systemFolder = home + "settings/";
    setup.userFolder = home;
    ZyrPresetsDockWidget dock("Voreinstellungen", nullptr, setup, {});
    dock.resize(282, 900);
    dock.show();
    bool flip = false;
    for (auto _ : state) {
        // One typed letter: the text grows by one character or shrinks back.
        dock.SearchField()->setText(flip ? QStringLiteral("wort1") : QStringLiteral("wort"));
        flip = !flip;
    }
}
BENCHMARK(BM_DockSearchKeystroke1000)->Unit(benchmark::kMillisecond);

// A keystroke that leaves the same tiles shown ("wort" and "wor" match the same 1000).
void BM_DockSearchKeystrokeSameTiles1000(benchmark::State& state) {
    EnsureApplication();
    QTemporaryDir dir;
    const QString home = MakeCatalogue(dir, 1000);
    ZyrPresetsDockWidget::SSetup setup;
    setup.systemFolder = home + "settings/";
    setup.userFolder = home;
    ZyrPresetsDockWidget dock("Voreinstellungen", nullptr, setup, {});
    dock.resize(282, 900);
    dock.show();
    dock.SearchField()->setText(QStringLiteral("wor"));
    bool flip = false;
    for (auto _ : state) {
        dock.SearchField()->setText(flip ? QStringLiteral("wor") : QStringLiteral("wort"));
        flip = !flip;
    }
}
BENCHMARK(BM_DockSearchKeystrokeSameTiles1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
