// The colour layers' pictures and widgets: the wheel shading at 322 x 322 (it runs on every drag
// move while real time is off), the background, an open layer's wheel paint and the layer list's
// update with six layers. Offscreen; one thread (the GUI thread).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "colormodule/ColorLayerList.h"
#include "colormodule/UpdateFlags.h"
#include "colormodule/layers/ColorControls.h"
#include "colormodule/layers/ColorImage.h"
#include "colormodule/layers/ColorLayer.h"
#include "colormodule/layers/WheelRender.h"

namespace {

using namespace ColorModule;

// Builds the single QApplication on the first call and never deletes it; argc and argv are static
// because QApplication keeps referring to them for as long as it lives.
QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_colorlayers";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        // The platform variable must be set before the QApplication is constructed, because the
        // platform plugin is chosen at construction.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Host whose callbacks do nothing and which reports real time as off, the mode in which the
// heading says the shading runs on every drag move.
struct SHost : IColorModuleHost {
    void SetPickShortcutEnabled(bool) override {}
    void SetViewPicksDestination(bool) override {}
    bool IsRealtime() const override { return false; }
};

// The base ring and the target image are made once outside the loop, so only ShadeWheel is timed;
// DoNotOptimize on the pixels keeps the shading from being dropped.
void BM_WheelShading322(benchmark::State& state) {
    const QImage base = Wheel::CreateBaseRing(322);
    QImage wheel(322, 322, QImage::Format_ARGB32);
    Wheel::SShade shade;  // the red selection with softness 0.5
    // The radius comes from the same 322 x 322 geometry the ring was built for.
    const float radius = Wheel::SGeometry::ForSize(QSize(322, 322)).radius;
    for (auto _ : state) {
        Wheel::ShadeWheel(base, wheel, radius, shade);
        benchmark::DoNotOptimize(wheel.constBits());
    }
}
BENCHMARK(BM_WheelShading322)->Unit(benchmark::kMillisecond);

void BM_WheelBackground322(benchmark::State& state) {
    App();
    const Wheel::SGeometry g = Wheel::SGeometry::ForSize(QSize(322, 322));
    for (auto _ : state) benchmark::DoNotOptimize(Wheel::CreateBackground(322, g, 227.7f, QColor(60, 60, 60)));
}
BENCHMARK(BM_WheelBackground322)->Unit(benchmark::kMillisecond);

// Fixture shared by the last two benchmarks: a shown 400 x 900 list with kMaxLayers layers, each
// made active, then one update with the wheel flag so that the wheels are drawn before timing
// starts.
struct SSixLayers {
    SHost host;
    // The host is declared first so that it is constructed before the list that is given a
    // reference to it; members are constructed in declaration order.
    CColorControls list{host, true};
    SSixLayers() {
        App();
        list.resize(400, 900);
        list.show();
        for (int i = 0; i < kMaxLayers; ++i) list.OnAddLayer();
        for (int i = 0; i < kMaxLayers; ++i) list.Layer(i)->OnLayerActive(true);
        list.Update(kUpdateResultWheel);
    }
};

void BM_OpenLayerWheelPaint(benchmark::State& state) {
    SSixLayers six;
    // The last layer's wheel widget is rendered into an image of its own size, so each iteration
    // times one full paint of that widget.
    CColorImage* wheel = six.list.Layer(kMaxLayers - 1)->Wheel();
    QImage target(wheel->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        wheel->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_OpenLayerWheelPaint)->Unit(benchmark::kMillisecond);

void BM_ListUpdateSixLayers(benchmark::State& state) {
    SSixLayers six;
    // The argument is the update flags: 0 times an update with no flags, kUpdateResultWheel one
    // that also redraws the wheels.
    const unsigned flags = unsigned(state.range(0));
    for (auto _ : state) six.list.Update(flags);
}
BENCHMARK(BM_ListUpdateSixLayers)->Arg(0)->Arg(kUpdateResultWheel)->Unit(benchmark::kMillisecond);

}  // namespace
