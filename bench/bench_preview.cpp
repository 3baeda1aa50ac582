// The central preview, offscreen: one paint of the picture label with a 6000 x 4000 pixmap in a
// 1200 x 700 view at the fitted zoom (17 %) and at 400 %, the same with the navigator while a
// drag is held, one wheel-zoom step (new zoom, label resize, repaint), and a new 24 MP pixmap
// to a fitted, painted preview (the preview's share of opening a picture). Target: under 16 ms.
//
//   bench_preview [--benchmark_filter=...]      (QT_QPA_PLATFORM=offscreen by default)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <memory>

#include "app/Style.h"
#include "app/widgets/ZyrSlider.h"
#include "views/PreviewLabel.h"
#include "views/PreviewWidget.h"

namespace {

class CBenchHost : public IPreviewHost {
public:
    std::optional<SPreviewSeries> CurrentSeries() const override {
        return SPreviewSeries{"bench.jpg", "", 6000, 4000, 6000, 4000};
    }
    QPixmap CreateSourcePixmap() override { return {}; }
    QPixmap CreateResultPixmap() override { return {}; }
    void ResultOutOfDate() override {}
    void PreviewCommand(EPreviewCommand, bool) override {}
};

QPixmap Picture24Mp() {
    static QPixmap pixmap = [] {
        QImage image(6000, 4000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) row[x] = qRgb(x * 7 & 255, y * 5 & 255, (x ^ y) & 255);
        }
        return QPixmap::fromImage(image);
    }();
    return pixmap;
}

bool EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench_preview";
    static char* argv[] = {name, nullptr};
    if (!qApp) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
        static CStyle style;
        SetActiveStyle(&style);
    }
    return true;
}

struct SScene {
    bool application = EnsureApplication();
    CBenchHost host;
    QWidget window;
    ZyrImagePreview* preview;
    SScene() {
        auto* layout = new QVBoxLayout(&window);
        preview = new ZyrImagePreview(&host, nullptr, &window);
        layout->addWidget(preview);
        preview->ScrollArea()->setFixedSize(1200, 700);
        window.show();
        QApplication::processEvents();
        preview->SetPreviewPixmap(Picture24Mp());
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QWidget* view = preview->ScrollArea()->viewport();
        QMouseEvent e(type, QPointF(at), QPointF(view->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    }
};

SScene& Scene() {
    static SScene scene;
    return scene;
}

void SetZoom(SScene& s, int zoom) {
    if (zoom == 17) {
        s.preview->FitToScreen();
    } else {
        s.preview->ZoomSlider()->setValueSilent(zoom);
        s.preview->sliderValueUpdated();
    }
}

void BM_LabelPaint(benchmark::State& state) {
    SScene& s = Scene();
    SetZoom(s, int(state.range(0)));
    const bool navigator = state.range(1) != 0;
    if (navigator) s.Mouse(QEvent::MouseButtonPress, QPoint(600, 350), Qt::LeftButton, Qt::LeftButton);
    int shift = 0;
    for (auto _ : state) {
        if (navigator) {
            // A drag step: the view moves, the whole visible label is drawn again.
            shift = (shift + 1) % 40;
            s.Mouse(QEvent::MouseMove, QPoint(600 + shift, 350), Qt::NoButton, Qt::LeftButton);
        }
        s.preview->Label()->repaint();
    }
    if (navigator) {
        state.counters["navigator"] = s.preview->Label()->NavigatorDrawn() ? 1 : 0;
        s.Mouse(QEvent::MouseButtonRelease, QPoint(600, 350), Qt::LeftButton, Qt::NoButton);
    }
    state.counters["zoom"] = s.preview->Zoom();
}
BENCHMARK(BM_LabelPaint)->Args({17, 0})->Args({400, 0})->Args({400, 1})->Unit(benchmark::kMillisecond);

void BM_WheelZoomStep(benchmark::State& state) {
    SScene& s = Scene();
    SetZoom(s, 100);
    const QPoint at(800, 200);
    int direction = 120;
    for (auto _ : state) {
        // Up and down in turn, so the zoom stays around 100 %.
        direction = -direction;
        s.preview->wheelZoom(direction, at);
        s.preview->Label()->repaint();
    }
    state.counters["zoom"] = s.preview->Zoom();
}
BENCHMARK(BM_WheelZoomStep)->Unit(benchmark::kMillisecond);

void BM_NewPixmapToFittedPreview(benchmark::State& state) {
    SScene& s = Scene();
    for (auto _ : state) {
        s.preview->SetPreviewPixmap(Picture24Mp());
        s.preview->FitToScreen();
        s.preview->Label()->repaint();
    }
    state.counters["zoom"] = s.preview->Zoom();
}
BENCHMARK(BM_NewPixmapToFittedPreview)->Unit(benchmark::kMillisecond);

}  // namespace
