// The geometry painter's view for one mouse move over the label (offscreen): dialog 1536 x 864
// over a 2 MP preview picture (1732 x 1155), with 1, 8 and 32 shapes shown at once (display mode
// all, pointer inside). The move hovers nothing; each iteration recomputes the letterboxed
// picture with the mask on all threads, as after every mouse event. Target under 16 ms with 32.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <vector>

#include "views/GeometryPainter.h"

namespace {

constexpr int kW = 1732, kH = 1155;

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_geometry_painter";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class CPicture : public IGeometryImageSource {
public:
    std::vector<uint16_t> pixels = std::vector<uint16_t>(size_t(kW) * kH * 3);
    CPicture() {
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint16_t((i * 37) & 0xFFFF);
    }
    SGeometryPicture CurrentPicture() const override { return {pixels.data(), kW, kH, false}; }
};

void BM_GeometryViewPerMouseMove(benchmark::State& state) {
    App();
    static CPicture picture;
    CGeometryPainter dialog(&picture, nullptr, QSize(1536, 864));
    dialog.show();
    QApplication::processEvents();
    dialog.SetPointerInside(true);
    dialog.Bottom()->Button(CGePaBottomControls::eShowAll)->click();
    CGeometrySlots& sets = dialog.Label()->Sets();
    for (int i = 0; i < int(state.range(0)); ++i) {
        sets.AddGeometry(i % 3 != 2);
        sets.Slot(i).Values().centerX.SetValue(0.1f + 0.8f * float(i % 8) / 7.0f);
        sets.Slot(i).Values().centerY.SetValue(0.15f + 0.7f * float(i / 8) / 3.0f);
        sets.Slot(i).Values().halfWidth.SetValue(0.12f);
        sets.Slot(i).Values().halfHeight.SetValue(0.15f);
    }
    sets.DeselectAll();
    QWidget* label = dialog.Label();
    int k = 0;
    for (auto _ : state) {
        const QPointF p(5 + (k++ % 3), 5);
        QMouseEvent e(QEvent::MouseMove, p, label->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &e);
    }
    state.counters["floats"] = dialog.Label()->OverlayFloatCount();
    state.counters["labelW"] = label->width();
    state.counters["labelH"] = label->height();
}
BENCHMARK(BM_GeometryViewPerMouseMove)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
