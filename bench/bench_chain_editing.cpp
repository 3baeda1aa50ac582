// Editing a chain in the expert dock: one drag step of a curve picker at the size the dock shows
// it (233 x 349: the constrained move and the full redraw of its view), and building the page
// state and the page widgets of every embedded operator.
//
//   bench_chain_editing [--benchmark_filter=...]      (QT_QPA_PLATFORM=offscreen by default)
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <memory>
#include <vector>

#include "pipeline/widgets/OperatorLists.h"
#include "pipeline/widgets/ParameterPageWidget.h"
#include "pipeline/widgets/PositionPicker.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_chain_editing";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    return *app;
}

void BM_CurvePickerDragStep(benchmark::State& state) {
    App();
    CPickerModel model(ePickCurve, 0);
    model.SetCurvePreset(0, 1);
    ZyrPositionPicker picker(&model, QStringLiteral("Kurve"), nullptr);
    picker.AdaptToImage(4000, 3000);  // the view 233 x 349
    picker.mouseMove(0.4f, 0.6f);     // point 2 of the linear curve
    float y = 0.6f;
    for (auto _ : state) {
        y = y > 0.8f ? 0.3f : y + 0.01f;
        picker.mouseDrag(0.4f, y);
    }
}
BENCHMARK(BM_CurvePickerDragStep)->Unit(benchmark::kMillisecond);

void BM_BuildAllPageStates(benchmark::State& state) {
    App();
    COperatorRegister reg;
    reg.AddDocument(EmbeddedOperatorDocument());
    const std::vector<int> codes = BlendModeCodes();
    for (auto _ : state) {
        std::vector<std::unique_ptr<CParameterPage>> pages;
        for (const SOperatorDefinition& d : reg.Definitions()) pages.push_back(std::make_unique<CParameterPage>(d, codes));
        benchmark::DoNotOptimize(pages.size());
    }
}
BENCHMARK(BM_BuildAllPageStates)->Unit(benchmark::kMillisecond);

void BM_BuildAllPageWidgets(benchmark::State& state) {
    App();
    COperatorRegister reg;
    reg.AddDocument(EmbeddedOperatorDocument());
    const std::vector<int> codes = BlendModeCodes();
    std::vector<std::unique_ptr<CParameterPage>> pages;
    for (const SOperatorDefinition& d : reg.Definitions()) pages.push_back(std::make_unique<CParameterPage>(d, codes));
    for (auto _ : state) {
        QWidget stack;
        for (auto& p : pages) new CParameterPageWidget(*p, &stack);
        benchmark::DoNotOptimize(stack.children().size());
    }
}
BENCHMARK(BM_BuildAllPageWidgets)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
