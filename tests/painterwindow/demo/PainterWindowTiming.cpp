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
#include <deque>
#include <functional>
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
// move with its repaint, a release, a slot choice, one pass of the event loop while the job
// runs): what the user sees as a stall.
double g_longestStep = 0;
const char* g_longestStepName = "";
void Step(double ms, const char* name) {
    if (ms > g_longestStep) g_longestStep = ms, g_longestStepName = name;
}

double Ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// The script as a list of steps, each run from its own turn of the event loop, so that timers,
// finished jobs and repaints are handled between them as between a user's inputs. A step that
// returns false runs again on the next turn (waiting for a job).
class CScript {
public:
    void Add(std::function<bool()> step) { m_steps.push_back(std::move(step)); }
    void Then(std::function<void()> step) {
        Add([s = std::move(step)] {
            s();
            return true;
        });
    }
    void Start() { QTimer::singleShot(0, [this] { Next(); }); }

private:
    void Next() {
        if (m_steps.empty()) return;
        if (m_steps.front()()) m_steps.pop_front();
        if (!m_steps.empty()) QTimer::singleShot(0, [this] { Next(); });
    }
    std::deque<std::function<bool()>> m_steps;
};

// One stroke: moves while painting, each from the event to the finished repaint, then the
// release and the wait for the updated display.
struct SStroke {
    CSelectivePainter& w;
    int brushPx;
    const char* label;
    QPoint at;
    std::vector<double> times;
    QElapsedTimer release;
    double releaseMs = 0, longestWait = 0;

    void Add(CScript& script) {
        script.Then([this] {
            CSePa_Image* view = w.View();
            CSePa_PaintParam& p = w.PaintControls()->Selected();
            p.SetBrushSizeRel(float(brushPx - p.ranges.iMinSizePx) / float(p.ranges.iMaxSizePx - p.ranges.iMinSizePx));
            const QRect r = view->Geometry().rectImage;
            at = QPoint(r.left() + r.width() / 5, r.top() + r.height() / 2);
            QElapsedTimer t;
            t.start();
            SePaSend(view, QEvent::MouseMove, Qt::NoButton, at, Qt::NoButton);
            Step(Ms(t), "hover with a new brush size");
            std::printf("hover with the new brush size: %.1f ms\n", Ms(t));
        });
        script.Then([this] {
            QElapsedTimer press;
            press.start();
            SePaSend(w.View(), QEvent::MouseButtonPress, Qt::LeftButton, at, Qt::LeftButton);
            QApplication::processEvents();
            std::printf("press: %.1f ms\n", Ms(press));
            Step(Ms(press), "press");
        });
        for (int i = 0; i < 40; ++i)
            script.Then([this] {
                at += QPoint(6, 1);
                QElapsedTimer t;
                t.start();
                SePaSend(w.View(), QEvent::MouseMove, Qt::NoButton, at, Qt::LeftButton);
                QApplication::processEvents();  // the repaint of the brush region
                times.push_back(Ms(t));
                Step(times.back(), "move");
            });
        script.Then([this] {
            release.start();
            SePaSend(w.View(), QEvent::MouseButtonRelease, Qt::LeftButton, at, Qt::NoButton);
            releaseMs = Ms(release);
            Step(releaseMs, "release handler");
        });
        script.Add([this] {
            if (!w.Jobs()->IsBusy()) return true;
            QElapsedTimer step;
            step.start();
            QApplication::processEvents(QEventLoop::AllEvents, 2);
            longestWait = std::max(longestWait, Ms(step));
            Step(Ms(step), "event loop pass while the job runs");
            return false;
        });
        script.Then([this] {
            QElapsedTimer last;
            last.start();
            QApplication::processEvents();
            Step(Ms(last), "final display");
            std::sort(times.begin(), times.end());
            std::printf("waiting: longest step %.1f ms, final display %.1f ms\n", longestWait, Ms(last));
            std::printf("%s %d dabs, brush %4d px: move to repaint median %.1f ms, max %.1f ms; release handler %.1f ms, "
                        "release to updated display %.1f ms\n",
                        label, w.Model()->Painter().DabCount(), brushPx, times[times.size() / 2], times.back(), releaseMs,
                        Ms(release));
        });
    }
};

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

    CScript script;
    auto choose = [&](int slot) {
        script.Then([&w, slot] {
            QElapsedTimer t;
            t.start();
            QComboBox* rows = w.MaskControls()->SubTypeSelector();
            rows->setCurrentIndex(rows->findData(slot));
            w.PaintControls()->EditButton(0)->click();  // a new slot ends the paint mode
            QApplication::processEvents();
            std::printf("choosing slot %d: %.1f ms\n", slot, Ms(t));
            Step(Ms(t), "slot choice");
        });
    };
    // Three active slots: brighten, more contrast, more detail.
    std::deque<SStroke> strokes;
    script.Then([&] { measuring = true; });
    choose(10);
    strokes.push_back({w, 400, "slot 10,"});
    strokes.back().Add(script);
    choose(8);
    strokes.push_back({w, 400, "slot 8, "});
    strokes.back().Add(script);
    choose(2);
    strokes.push_back({w, 40, "slot 2, "});
    strokes.back().Add(script);
    strokes.push_back({w, 400, "slot 2, "});
    strokes.back().Add(script);
    script.Then([&] {
        measuring = false;
        std::printf("longest gap of the event loop while painting: %.1f ms\n", g_longestGap);
        std::printf("longest single GUI step: %.1f ms (%s)\n", g_longestStep, g_longestStepName);
        w.CloseButton()->click();
    });
    QTimer::singleShot(100, &w, [&] { script.Start(); });
    QElapsedTimer open;
    open.start();
    QTimer::singleShot(0, &w, [&] { std::printf("opening (Init and first show): %.1f ms\n", Ms(open)); });
    w.Show(63);
    return 0;
}
