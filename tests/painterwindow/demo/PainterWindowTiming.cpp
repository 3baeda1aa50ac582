// Timings of the selective painter window on a 24-megapixel picture (a photograph scaled up),
// scripted as a user paints: opening, pointer move to finished repaint while painting with a
// 40 and a 400 pixel brush, stroke release to the updated display with three active slots, and
// the longest time the GUI thread did not come back to its event loop. Run under xvfb-run.
//   painter_window_timing PICTURE
// With QUIETRA_STALL_TRACE=MS every gap of the event loop longer than MS writes the GUI
// thread's stack to stderr.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "painter/paint/PaintingView.h"
#include "painter/panels/MaskControls.h"
#include "painter/panels/PaintControls.h"
#include "painter/window/SelectivePainter.h"
#include "../PainterScript.h"
#include "../../common/StallTrace.h"

namespace {

double g_longestGap = 0;
// The longest single step the GUI thread took before it could take the next event (a press, a
// move with its repaint, a release, one pass of the event loop while the job runs, a slot
// choice): what the user sees as a stall.
double g_longestStep = 0;
const char* g_longestStepName = "";
void Step(double ms, const char* name) {
    if (ms > g_longestStep) g_longestStep = ms, g_longestStepName = name;
}

double Ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// Moves while painting: each from the event to the finished repaint.
void Moves(CSelectivePainter& w, int brushPx, const char* label) {
    CSePa_Image* view = w.View();
    CSePa_PaintParam& p = w.PaintControls()->Selected();
    p.SetBrushSizeRel(float(brushPx - p.ranges.iMinSizePx) / float(p.ranges.iMaxSizePx - p.ranges.iMinSizePx));
    const QRect r = view->Geometry().rectImage;
    QPoint at(r.left() + r.width() / 5, r.top() + r.height() / 2);
    SePaSend(view, QEvent::MouseMove, Qt::NoButton, at, Qt::NoButton);
    QElapsedTimer press;
    press.start();
    SePaSend(view, QEvent::MouseButtonPress, Qt::LeftButton, at, Qt::LeftButton);
    QApplication::processEvents();
    std::printf("press: %.1f ms\n", Ms(press));
    Step(Ms(press), "press");
    std::vector<double> times;
    for (int i = 0; i < 40; ++i) {
        at += QPoint(6, 1);
        QElapsedTimer t;
        t.start();
        SePaSend(view, QEvent::MouseMove, Qt::NoButton, at, Qt::LeftButton);
        QApplication::processEvents();  // the repaint of the brush region
        times.push_back(Ms(t));
        Step(times.back(), "move");
    }
    std::sort(times.begin(), times.end());
    QElapsedTimer t;
    t.start();
    SePaSend(view, QEvent::MouseButtonRelease, Qt::LeftButton, at, Qt::NoButton);
    const double release = Ms(t);
    Step(release, "release handler");
    double longest = 0;
    while (w.Jobs()->IsBusy()) {
        QElapsedTimer step;
        step.start();
        QApplication::processEvents(QEventLoop::AllEvents, 2);
        longest = std::max(longest, Ms(step));
        Step(Ms(step), "event loop pass while the job runs");
    }
    QElapsedTimer last;
    last.start();
    QApplication::processEvents();
    Step(Ms(last), "final display");
    std::printf("waiting: longest step %.1f ms, final display %.1f ms\n", longest, Ms(last));
    std::printf("%s %d dabs, brush %4d px: move to repaint median %.1f ms, max %.1f ms; release handler %.1f ms, "
                "release to updated display %.1f ms\n",
                label, w.Model()->Painter().DabCount(), brushPx, times[times.size() / 2], times.back(), release, Ms(t));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    MP_UI_InitEngine(nullptr, 8);
    MP_UI_SetLogOutput(0);
    qSetMessagePattern("%{if-critical}%{message}%{endif}");
    SSePaDemoPicture picture;
    if (!picture.Load(QString::fromLocal8Bit(argv[1]), QSize(6000, 4000))) return 1;
    CSelectivePainter w(nullptr, picture.Services());

    // The event loop's heartbeat: the longest gap between two ticks is the longest stall.
    QElapsedTimer beat;
    QTimer heart;
    bool measuring = false;
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> lastTick{0};
    QObject::connect(&heart, &QTimer::timeout, [&] {
        if (measuring) g_longestGap = std::max(g_longestGap, Ms(beat));
        beat.restart();
        lastTick = clock.nsecsElapsed();
    });
    heart.start(1);
    beat.start();
    const quietra_demo::CStallTrace trace(clock, lastTick);

    QTimer::singleShot(100, &w, [&] {
        auto choose = [&](int slot) {
            QElapsedTimer t;
            t.start();
            QComboBox* rows = w.MaskControls()->SubTypeSelector();
            rows->setCurrentIndex(rows->findData(slot));
            w.PaintControls()->EditButton(0)->click();  // a new slot ends the paint mode
            QApplication::processEvents();
            std::printf("choosing slot %d: %.1f ms\n", slot, Ms(t));
            Step(Ms(t), "slot choice");
        };
        measuring = true;
        // Three active slots: brighten, more contrast, more detail.
        choose(10);
        Moves(w, 400, "slot 10,");
        choose(8);
        Moves(w, 400, "slot 8, ");
        choose(2);
        Moves(w, 40, "slot 2, ");
        Moves(w, 400, "slot 2, ");
        measuring = false;
        std::printf("longest gap of the event loop while painting: %.1f ms\n", g_longestGap);
        std::printf("longest single GUI step: %.1f ms (%s)\n", g_longestStep, g_longestStepName);
        w.CloseButton()->click();
    });
    QElapsedTimer open;
    open.start();
    QTimer::singleShot(0, &w, [&] { std::printf("opening (Init and first show): %.1f ms\n", Ms(open)); });
    w.Show(63);
    return 0;
}
