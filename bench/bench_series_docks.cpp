// The history store and the undo timeline on the GUI thread: one history entry for a 24 MP
// picture with 350 entries present (thumbnail made and written, duplicates and limits checked
// over the folder), and the timeline's title line over 50 undo folders (disk usage and free
// space measured).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <vector>

#include "engine/core/EngineState.h"
#include "views/HistoryStore.h"
#include "views/TimelineModel.h"

namespace {

QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "bench_series_docks";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

QString Touch(const QString& path) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write("x");
    return path;
}

void BM_AddHistoryEntry24MP(benchmark::State& state) {
    App();
    MP_UI_SetBatchMode(0);
    MP_UI_SetHistoryReady(1);
    QTemporaryDir dir;
    const QString folder = dir.path() + "/History/";
    QDir().mkpath(folder);
    CPngThumbnailWriter writer;
    CHistoryStore store(folder, writer);
    // 100 project and 250 picture entries, all valid.
    for (int n = 1; n <= 350; ++n) {
        QSettings e(store.EntryPath(n), QSettings::IniFormat);
        e.setValue("IsProject", n <= 100);
        e.setValue("ProductFamily", 5);
        const QString file = Touch(dir.path() + QString("/p%1.png").arg(n));
        if (n <= 100) e.setValue("ProjectPath", file);
        e.setValue("Images", 1);
        e.setValue("ImagePath_00000", file);
    }
    store.WriteHistoryIndex(350);
    const int w = 6000, h = 4000;
    std::vector<uint16_t> image(size_t(w) * h * 3, 0x8000);
    int k = 0;
    // One entry before the timing: the first one in a process also loads the PNG codec and
    // starts the task pool's threads (the program has done both long before its first entry).
    {
        SHistorySeries warm;
        warm.pictures.push_back({Touch(dir.path() + QString("/new%1.png").arg(k++)), false});
        warm.image = image.data();
        warm.width = w;
        warm.height = h;
        store.AddHistoryEntry(false, QString(), &warm);
    }
    for (auto _ : state) {
        SHistorySeries series;
        series.pictures.push_back({Touch(dir.path() + QString("/new%1.png").arg(k++)), false});
        series.image = image.data();
        series.width = w;
        series.height = h;
        store.AddHistoryEntry(false, QString(), &series);
    }
}
BENCHMARK(BM_AddHistoryEntry24MP)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TimelineTitle50Points(benchmark::State& state) {
    App();
    QTemporaryDir dir;
    const QString home = dir.path() + "/";
    for (int i = 0; i < 50; ++i) {
        const QString folder = Timeline::PointFolder(home, i);
        QDir().mkpath(folder);
        for (const char* name : {"undo.quietraProject", "undo.png", "undo.dat", "datetime.ini"}) Touch(folder + "/" + name);
    }
    for (auto _ : state) {
        const QString title = Timeline::BuildTitle("Timeline Window", 50, Timeline::UsageGB(home, 49),
                                                   Timeline::FreeGB(home), "Undo-Eintrag", "Undo-Einträge", "verfügbar");
        benchmark::DoNotOptimize(title);
    }
}
BENCHMARK(BM_TimelineTitle50Points)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
