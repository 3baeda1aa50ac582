// The add-on start-up steps with 0 and 128 installed packages: the clean-up of unlisted
// texture and settings files and the start check over the file lists (target: 100 ms each).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "mainwindow/assets/AddonPackage.h"
#include "mainwindow/assets/AddonStore.h"

namespace {

// A per-user folder with `count` imported packages.
struct Home {
    QTemporaryDir dir;
    QString path;
    explicit Home(int count) : path(dir.path() + "/home/") {
        QTemporaryDir packages;
        for (int i = 0; i < count; ++i) {
            const QString stem = QString("addon%1").arg(i, 3, 10, QChar('0'));
            Assets::ImportAddon(path, Assets::WriteAddonPackage(packages.path() + "/" + stem, stem));
        }
    }
};

void BM_AddonCleanUp(benchmark::State& state) {
    Home home(int(state.range(0)));
    for (auto _ : state) Assets::RemoveUnusedAddonFiles(home.path);
}
BENCHMARK(BM_AddonCleanUp)->Arg(0)->Arg(128)->Unit(benchmark::kMillisecond);

void BM_AddonStartCheck(benchmark::State& state) {
    Home home(int(state.range(0)));
    int active = 0;
    for (auto _ : state) {
        const std::vector<SAddonInformation> table = Assets::LoadAllAddonInformation(home.path);
        active = 0;
        for (const SAddonInformation& a : table) active += a.active;
    }
    state.counters["active"] = active;
}
BENCHMARK(BM_AddonStartCheck)->Arg(0)->Arg(128)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
