// Program frame: the cost of one progress post while the window is shown (each post pumps the
// GUI thread's events) and of resolving the whole application style sheet.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/Progress.h"
#include "app/Style.h"

namespace {

// One application object for the run; it lives until the process ends.
void EnsureApp() {
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_app";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)app;
}

void BM_ProgressPostWindowShown(benchmark::State& state) {
    EnsureApp();
    ZyrProgressThread progress(1, 0);  // delay 0: the window shows at once
    ZyrProgressThread::AddStep(5, false);
    int i = 0;
    for (auto _ : state) {
        ZyrProgressThread::SendProgress(5, float(i++ % 1000) / 1000.0f);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProgressPostWindowShown)->Unit(benchmark::kMicrosecond);

void BM_ProgressTextWindowShown(benchmark::State& state) {
    EnsureApp();
    ZyrProgressThread progress(1, 0);
    ZyrProgressThread::AddStep(1, false);
    for (auto _ : state) {
        ZyrProgressThread::SendText(1, "IMG_0001.jpg: geladen", 0);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProgressTextWindowShown)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_ResolveApplicationStyleSheet(benchmark::State& state) {
    EnsureApp();
    const CStyle style;
    for (auto _ : state) {
        benchmark::DoNotOptimize(style.ResolvedApplicationStyleSheet());
    }
}
BENCHMARK(BM_ResolveApplicationStyleSheet)->Unit(benchmark::kMicrosecond);

void BM_ResolveButtonTemplate(benchmark::State& state) {
    const CStyle style;
    const QString sheet = QStringLiteral(
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
        "#STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2); border: 1px solid #STYLE_BORDERCOLOR; "
        "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; }");
    for (auto _ : state) {
        benchmark::DoNotOptimize(style.ReplaceStylePlaceholders(sheet));
    }
}
BENCHMARK(BM_ResolveButtonTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
