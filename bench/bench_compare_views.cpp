// The compare dock and the compare window on the GUI thread (offscreen), each with two 24 MP
// (6000 x 4000) pictures: the dock's redraw per mouse move while the split line is dragged at
// its docked size of 282 x 282 (target under 5 ms), and the window at 85 % of 1920 x 1080: the
// main view per pan step, the magnifier per mouse move, the radar rebuilt (each under 16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <vector>

#include "views/CompareDock.h"
#include "views/CompareWindow.h"

namespace {

constexpr int kW = 6000, kH = 4000;

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_compare_views";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the widgets of the benchmarks are gone long before the process ends.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

struct SPictures {
    std::vector<uint16_t> before, after;
    SPictures() : before(size_t(kW) * kH * 3), after(size_t(kW) * kH * 3) {
        for (size_t i = 0; i < before.size(); ++i) {
            before[i] = uint16_t((i * 37) & 0xFFFF);
            after[i] = uint16_t((i * 11) & 0xFFFF);
        }
    }
};

const SPictures& Pictures() {
    static SPictures p;
    return p;
}

class CHost : public ICompareDockHost {
public:
    SCompareDockPictures ComparePictures() const override {
        const SPictures& p = Pictures();
        SCompareDockPictures d;
        d.before = p.before.data();
        d.after = p.after.data();
        d.beforeWidth = d.afterWidth = kW;
        d.beforeHeight = d.afterHeight = kH;
        return d;
    }
};

void Send(QWidget* w, QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void BM_CompareDockDrag(benchmark::State& state) {
    App();
    CHost host;
    CCompareDockWidget dock(host);
    dock.show();
    QCoreApplication::processEvents();
    CCompareLabel* label = dock.SplitLabel();
    const QRect picture = label->SplitLine().imageRect.ToQRect();
    const QPoint centre = label->SplitLine().SegmentCentre();
    Send(label, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        const int x = picture.left() + 20 + (step++ % (picture.width() - 40));
        Send(label, QEvent::MouseMove, QPoint(x, centre.y()), Qt::NoButton, Qt::LeftButton);
    }
    Send(label, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_CompareDockDrag)->Unit(benchmark::kMillisecond);

// The window at 85 % of a 1920 x 1080 screen, shown without its modal loop.
struct SWindow {
    CSRCompareWindow window;
    SCompareWindowData data;
    SWindow() {
        const SPictures& p = Pictures();
        data.originalImage = p.before.data();
        data.processedImage = p.after.data();
        data.originalWidth = data.processedWidth = kW;
        data.originalHeight = data.processedHeight = kH;
        window.setFixedSize(1632, 918);
        window.Prepare(data);
        window.show();
        QCoreApplication::processEvents();
    }
    ~SWindow() {
        window.hide();
        window.Release();
    }
};

void BM_CompareWindowPanStep(benchmark::State& state) {
    App();
    SWindow s;
    CSuRe_Image* view = s.window.ImageView();
    const QPoint start = view->rect().center() - QPoint(0, 100);
    Send(view, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        const int dx = (step++ % 40) - 20;  // back and forth, never at a pan limit
        Send(view, QEvent::MouseMove, start + QPoint(dx * 5, 0), Qt::NoButton, Qt::LeftButton);
    }
    Send(view, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_CompareWindowPanStep)->Unit(benchmark::kMillisecond);

void BM_CompareWindowMagnifier(benchmark::State& state) {
    App();
    SWindow s;
    s.window.TopControls()->MagnifierToggle()->click();
    CSuRe_Image* view = s.window.ImageView();
    const QPoint start = view->rect().center() - QPoint(0, 100);
    int step = 0;
    for (auto _ : state) {
        const int dx = (step++ % 40) - 20;
        Send(view, QEvent::MouseMove, start + QPoint(dx * 5, 0), Qt::NoButton, Qt::NoButton);
    }
    if (s.window.ImageView()->MagnifierImage().isNull()) state.SkipWithError("no magnifier drawn");
}
BENCHMARK(BM_CompareWindowMagnifier)->Unit(benchmark::kMillisecond);

void BM_CompareWindowRadar(benchmark::State& state) {
    App();
    SWindow s;
    for (auto _ : state) s.window.OnUpdate(eCU_RADAR);
}
BENCHMARK(BM_CompareWindowRadar)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
