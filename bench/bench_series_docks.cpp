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

// A history folder with 100 project and 250 picture entries, all valid, and one entry written
// before the timing (the first one in a process also loads the PNG codec and starts the task
// pool's threads; the program has done both long before its first entry).
struct SHistoryBench {
    QTemporaryDir dir;
    QString folder = dir.path() + "/History/";
    CPngThumbnailWriter writer;
    CHistoryStore store{folder, writer};
    static constexpr int w = 6000, h = 4000;
    std::vector<uint16_t> image = std::vector<uint16_t>(size_t(w) * h * 3, 0x8000);
    int k = 0;
    SHistoryBench() {
        MP_UI_SetBatchMode(0);
        MP_UI_SetHistoryReady(1);
        QDir().mkpath(folder);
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
        SHistorySeries warm = Next();
        store.AddHistoryEntry(false, QString(), &warm);
    }
    SHistorySeries Next() {
        SHistorySeries series;
        series.pictures.push_back({Touch(dir.path() + QString("/new%1.png").arg(k++)), false});
        series.image = image.data();
        series.width = w;
        series.height = h;
        return series;
    }
};

void BM_AddHistoryEntry24MP(benchmark::State& state) {
    App();
    SHistoryBench b;
    for (auto _ : state) {
        const SHistorySeries series = b.Next();
        b.store.AddHistoryEntry(false, QString(), &series);
    }
}
BENCHMARK(BM_AddHistoryEntry24MP)->Unit(benchmark::kMillisecond)->Iterations(10);

// What the window does on the GUI thread: the entry with duplicates and limits checked; the
// thumbnail is written afterwards from the thumbnail thread.
void BM_AddHistoryEntryGuiThread24MP(benchmark::State& state) {
    App();
    SHistoryBench b;
    for (auto _ : state) {
        const SHistorySeries series = b.Next();
        benchmark::DoNotOptimize(b.store.AddHistoryEntryWithoutThumbnail(false, QString(), &series));
    }
}
BENCHMARK(BM_AddHistoryEntryGuiThread24MP)->Unit(benchmark::kMillisecond)->Iterations(10);

// The thumbnail thread's part: the 24 MP picture rescaled to 282 x 188 and written as PNG.
void BM_HistoryThumbnail24MP(benchmark::State& state) {
    App();
    SHistoryBench b;
    for (auto _ : state)
        benchmark::DoNotOptimize(CHistoryStore::WriteHistoryThumbnail(b.folder, 351, b.image.data(), b.w, b.h, b.writer));
}
BENCHMARK(BM_HistoryThumbnail24MP)->Unit(benchmark::kMillisecond)->Iterations(10);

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
