// The information windows' costs: one counted action (the whole "statistic.ini" rewritten),
// the RAW camera page with every maker, the shortcut page of a full registry.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "app/Shortcuts.h"
#include "info/InfoPages.h"
#include "info/Statistic.h"

namespace {

// Creates one QCoreApplication on the first call and returns it on later calls. argc and argv are
// static so they stay valid for as long as the application object lives.
QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "bench_info";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Each iteration adds 1 to the same key. The file lives in a temporary directory that
// QTemporaryDir deletes when the benchmark ends.
void BM_StatisticAddValue(benchmark::State& state) {
    QTemporaryDir dir;
    ZyrStatistic statistic(dir.path() + "/");
    for (auto _ : state) statistic.AddValue("m_iExifViewed", 1);
}
BENCHMARK(BM_StatisticAddValue)->Unit(benchmark::kMicrosecond);

void BM_RawformatPageAllMakers(benchmark::State& state) {
    App();
    // The model list and its makers are built once outside the loop, so only the page building is
    // timed.
    const QStringList& models = Info::RawCameraModels();
    const QStringList makers = Info::RawCameraMakers(models);
    for (auto _ : state) benchmark::DoNotOptimize(Info::RawformatPage(models, makers, -1));
}
BENCHMARK(BM_RawformatPageAllMakers)->Unit(benchmark::kMillisecond);

void BM_ShortcutPage(benchmark::State& state) {
    App();
    CShortcutRegistry registry(QStringLiteral("/nonexistent/shortcuts.ini"));
    // Every action of every category gets the same sequence, so the page is built from a registry
    // filled for all categories.
    for (const Info::SShortcutCategory& c : Info::ShortcutCategories()) {
        registry.SetGroup(c.group);
        for (const QString& action : c.actions)
            registry.RegisterSequence(action, QKeySequence("Ctrl+Shift+PgUp"));
    }
    for (auto _ : state) benchmark::DoNotOptimize(Info::ShortcutPage(&registry));
}
BENCHMARK(BM_ShortcutPage)->Unit(benchmark::kMicrosecond);

}  // namespace
