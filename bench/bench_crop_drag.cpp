// One drag step of the crop window on a 24 MP picture (6000 x 4000 RGB48) in a 3000 x 1700
// view, as the window runs it after every mouse move with the button held: the frame follows
// the pointer (right edge, 3:2 kept), the letterbox and the crop's inside in the view, and the
// label's paint (the view from its cached colour and grey layers, the caption and the overlays
// with the golden spiral). Target 16 ms per step. The layers are drawn once when the picture is
// shown (BM_CropViewLayers24MP); BM_CropViewPass24MP is the full view pass a step used to make.
// Argument: engine threads (0 = all).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <sys/resource.h>
#include <thread>
#include <vector>

#include "batch/crop/CaptionPainter.h"
#include "batch/crop/CropData.h"
#include "batch/crop/CropFrame.h"
#include "batch/crop/CropView.h"
#include "engine/core/EngineStartup.h"
#include "engine/imaging/View.h"

namespace {

// CPU time of the whole process (every thread), in milliseconds: on a shared machine the wall
// time also counts the waits for a free core.
double ProcessCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (double(u.ru_utime.tv_sec) + double(u.ru_stime.tv_sec)) * 1e3 +
           (double(u.ru_utime.tv_usec) + double(u.ru_stime.tv_usec)) * 1e-3;
}

constexpr int kPicW = 6000, kPicH = 4000;
constexpr int kViewW = 3000, kViewH = 1700;

QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "bench_crop_drag";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    return *app;
}

const std::vector<uint16_t>& Picture() {
    static const std::vector<uint16_t> pixels = [] {
        std::vector<uint16_t> p(size_t(kPicW) * kPicH * 3);
        for (size_t i = 0; i < p.size(); ++i) p[i] = uint16_t((i * 2654435761u) >> 16);
        return p;
    }();
    return pixels;
}

void BM_CropDragStep24MP(benchmark::State& state) {
    App();
    const int threads = state.range(0) > 0 ? int(state.range(0)) : int(std::thread::hardware_concurrency());
    MP_UI_InitEngine("", threads);
    const std::vector<uint16_t>& pic = Picture();
    std::vector<uint32_t> view(size_t(kViewW) * kViewH);
    SCropData data;
    data.iHelperLines = 2;  // golden spiral
    data.fAspectRatio = 1.5f;
    data.strText = QStringLiteral("Kaffee am Morgen");
    CCropFrame frame;
    frame.settings.unit = 8;
    frame.settings.ratio = 1.5f;
    // The letterbox of the picture in the view, as the first pass reports it.
    float l = 0, t = 0, r = 0, b = 0;
    MP_UI_CalcCropView(kViewW, kViewH, view.data(), kPicW, kPicH, pic.data(), 0, 0, 1, 1, &l, &t, &r, &b);
    // The label is the view plus a margin of two units (16 pixels at unit 8) on every side.
    constexpr int kMargin = 16;
    Helper::SRangedRectF letterbox(0, 1, 0, 1);
    letterbox.SetRect(l, t, r, b);
    const SBoundedRect area = SBoundedRect::FromRelative(kMargin, kViewW + kMargin, kMargin, kViewH + kMargin, letterbox);
    frame.SetImageRect(area);
    frame.UpdateHandles();
    const CCropHandle& right = frame.Handle(CCropFrame::eRightH);
    const int x0 = right.x, y0 = right.y;
    frame.MouseMove(x0, y0, false);
    frame.MousePress(x0, y0, true);
    QImage surface(kViewW + 2 * kMargin, kViewH + 2 * kMargin, QImage::Format_RGB32);
    // The view's two layers are drawn when the picture is shown (BM_CropViewLayers24MP); a step
    // reads only them.
    CCropViewLayers layers;
    layers.Update(pic.data(), kPicW, kPicH, kViewW, kViewH);
    int step = 0;
    const double cpu0 = ProcessCpuMs();
    for (auto _ : state) {
        // Back and forth by 40 pixels, so every step changes the crop.
        const int dx = (step++ % 2 == 0) ? -40 : 0;
        frame.MouseMove(x0 + dx, y0, true);
        float l1 = 0, t1 = 0, r1 = 0, b1 = 0;
        layers.Update(pic.data(), kPicW, kPicH, kViewW, kViewH);
        MP_UI_CalcLetterbox(kViewW, kViewH, kPicW, kPicH, &l1, &t1, &r1, &b1);
        frame.UpdateHandles();
        const Helper::SRangedRectF c = frame.GetRelativeCropRect();
        const QRect inside = layers.Inside(c.Left(), c.Top(), c.Right(), c.Bottom());
        QPainter painter(&surface);
        layers.Paint(painter, QPoint(kMargin, kMargin), inside);
        const SBoundedRect& cr = frame.CropRect();
        PaintSubtitle(painter, QRect(QPoint(cr.left, cr.top), QPoint(cr.right, cr.bottom)), data, true);
        frame.drawnX.clear();
        frame.drawnY.clear();
        frame.Paint(painter, data, QColor(Qt::white));
        painter.end();
        benchmark::DoNotOptimize(surface.constBits());
    }
    state.counters["process_cpu_ms"] = (ProcessCpuMs() - cpu0) / double(state.iterations());
    frame.MouseRelease(x0, y0, true);
    MP_UI_ReleaseEngine();
}
BENCHMARK(BM_CropDragStep24MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The step's parts: one view pass alone, and the label's paint alone (pixmap, caption, overlays).
void BM_CropViewPass24MP(benchmark::State& state) {
    App();
    const int threads = state.range(0) > 0 ? int(state.range(0)) : int(std::thread::hardware_concurrency());
    MP_UI_InitEngine("", threads);
    const std::vector<uint16_t>& pic = Picture();
    std::vector<uint32_t> view(size_t(kViewW) * kViewH);
    const double cpu0 = ProcessCpuMs();
    for (auto _ : state)
        MP_UI_CalcCropView(kViewW, kViewH, view.data(), kPicW, kPicH, pic.data(), 0.1f, 0.1f, 0.7f, 0.8f, nullptr,
                           nullptr, nullptr, nullptr);
    state.counters["process_cpu_ms"] = (ProcessCpuMs() - cpu0) / double(state.iterations());
    MP_UI_ReleaseEngine();
}
BENCHMARK(BM_CropViewPass24MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Drawing the view's two layers, once per picture and view size (when the window shows).
void BM_CropViewLayers24MP(benchmark::State& state) {
    App();
    const int threads = state.range(0) > 0 ? int(state.range(0)) : int(std::thread::hardware_concurrency());
    MP_UI_InitEngine("", threads);
    const std::vector<uint16_t>& pic = Picture();
    for (auto _ : state) {
        CCropViewLayers layers;
        layers.Update(pic.data(), kPicW, kPicH, kViewW, kViewH);
        benchmark::DoNotOptimize(layers.Colour().constBits());
    }
    MP_UI_ReleaseEngine();
}
BENCHMARK(BM_CropViewLayers24MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CropLabelPaint(benchmark::State& state) {
    App();
    constexpr int kMargin = 16;
    SCropData data;
    data.iHelperLines = 2;
    data.strText = QStringLiteral("Kaffee am Morgen");
    CCropFrame frame;
    frame.settings.unit = 8;
    Helper::SRangedRectF letterbox(0, 1, 0, 1);
    letterbox.SetRect(0.1f, 0.0f, 0.9f, 1.0f);
    frame.SetImageRect(SBoundedRect::FromRelative(kMargin, kViewW + kMargin, kMargin, kViewH + kMargin, letterbox));
    frame.UpdateHandles();
    QImage image(kViewW, kViewH, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    QImage surface(kViewW + 2 * kMargin, kViewH + 2 * kMargin, QImage::Format_RGB32);
    for (auto _ : state) {
        const QPixmap pixmap = QPixmap::fromImage(image);
        QPainter painter(&surface);
        painter.drawPixmap(kMargin, kMargin, pixmap);
        const SBoundedRect& cr = frame.CropRect();
        PaintSubtitle(painter, QRect(QPoint(cr.left, cr.top), QPoint(cr.right, cr.bottom)), data, true);
        frame.drawnX.clear();
        frame.drawnY.clear();
        frame.Paint(painter, data, QColor(Qt::white));
        painter.end();
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK(BM_CropLabelPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
