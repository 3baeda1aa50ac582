// Operator definitions and lists: reading every embedded definition (parse and accept), filling
// the two lists, and one search keystroke's re-filter of the post-processing list (the work behind
// one textChanged of the search line).
//
//   bench_operator_lists [--benchmark_filter=...]      (QT_QPA_PLATFORM=offscreen by default)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>

#include <cstdlib>

#include "pipeline/widgets/OperatorLists.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_operator_lists";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Parsing the embedded files into one document and reading it into the register.
void BM_ReadAllDefinitions(benchmark::State& state) {
    App();
    for (auto _ : state) {
        COperatorRegister reg;
        reg.AddDocument(EmbeddedOperatorDocument());
        benchmark::DoNotOptimize(reg.Definitions().size());
    }
}
BENCHMARK(BM_ReadAllDefinitions)->Unit(benchmark::kMillisecond);

// Reading only: the document is parsed once outside the loop.
void BM_AcceptDefinitions(benchmark::State& state) {
    App();
    const QDomDocument doc = EmbeddedOperatorDocument();
    for (auto _ : state) {
        COperatorRegister reg;
        reg.AddDocument(doc);
        benchmark::DoNotOptimize(reg.Definitions().size());
    }
}
BENCHMARK(BM_AcceptDefinitions)->Unit(benchmark::kMillisecond);

void BM_FillLists(benchmark::State& state) {
    App();
    COperatorRegister reg;
    reg.AddDocument(EmbeddedOperatorDocument());
    for (auto _ : state) {
        ZyrTonemappingListWidget tm;
        QListWidget pp;
        FillOperatorLists(reg, &tm, &pp);
        benchmark::DoNotOptimize(pp.count());
    }
}
BENCHMARK(BM_FillLists)->Unit(benchmark::kMillisecond);

// One keystroke: the search text grows by a letter and every item of the list is shown or hidden.
void BM_SearchKeystroke(benchmark::State& state) {
    App();
    COperatorRegister reg;
    reg.AddDocument(EmbeddedOperatorDocument());
    ZyrTonemappingListWidget tm;
    QListWidget pp;
    FillOperatorLists(reg, &tm, &pp);
    pp.resize(230, 538);
    pp.show();
    SOperatorFilterState s;
    const QString words[] = {QStringLiteral("m"), QStringLiteral("ma"), QStringLiteral("mas"), QString()};
    size_t i = 0;
    for (auto _ : state) {
        s.search = words[i++ % 4];
        benchmark::DoNotOptimize(ApplyPostProcessFilter(&pp, reg, s));
        QCoreApplication::processEvents();  // the list lays out its rows again
    }
    state.counters["items"] = pp.count();
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace
