// The stencil painter on a screen with a photograph that got two dust spots: two circles are
// placed by scripted mouse input, screenshots are written, and the spots are measured before and
// after the circles apply. Also times a new circle up to its corrected display and a
// "Neuberechnung" of 200 circles.
//   stencil_demo PICTURE SHOTDIR [WIDTH [RECALC]]   (under xvfb-run -a -s "-screen 0 1920x1080x24")
// WIDTH scales the photograph first (1732: a 2-megapixel preview of a 3:2 picture, 6000: 24
// megapixels); RECALC 0 leaves the "Neuberechnung" out.
#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/blocks/Tables.h"
#include "painter/stencil/StencilPainter.h"

namespace {

// A dust spot's centre in picture pixels; the initial values belong to a 451 x 300 picture, and
// main scales them to the real size.
struct SSpot {
    int x, y;
};
SSpot kSpots[2] = {{150, 60}, {330, 210}};

// Darkens a 13 x 13 square around each spot towards the value 1500. The weight falls from 0.85 at
// the centre to 0 at a distance of 5 pixels, so a centre sample v becomes 0.15 v + 1275. Samples
// outside the picture are skipped.
void AddDust(std::vector<uint16_t>& rgb, int w, int h) {
    for (const SSpot& s : kSpots)
        for (int y = s.y - 6; y <= s.y + 6; ++y)
            for (int x = s.x - 6; x <= s.x + 6; ++x) {
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                const double d = std::hypot(x - s.x, y - s.y);
                const double a = std::clamp(1.0 - d / 5.0, 0.0, 1.0) * 0.85;
                for (int c = 0; c < 3; ++c) {
                    uint16_t& v = rgb[(size_t(y) * w + x) * 3 + c];
                    v = uint16_t(v * (1.0 - a) + 1500.0 * a);
                }
            }
}

// Mean absolute difference to the clean picture over the 11 x 11 square of a spot (0..65535).
double SpotError(const std::vector<uint16_t>& a, const std::vector<uint16_t>& clean, int w, const SSpot& s) {
    double sum = 0;
    // n ends at 11 x 11 x 3 = 363 samples, covering all three channels of each pixel.
    int n = 0;
    for (int y = s.y - 5; y <= s.y + 5; ++y)
        for (int x = s.x - 5; x <= s.x + 5; ++x)
            for (int c = 0; c < 3; ++c, ++n) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                sum += std::abs(int(a[i]) - int(clean[i]));
            }
    return sum / n;
}

// Builds a mouse event with the matching global position and delivers it at once through
// sendEvent, so it has been handled before the next line runs.
void Send(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // PICTURE and SHOTDIR are required; WIDTH and RECALC are optional.
    if (argc < 3) {
        std::fprintf(stderr, "usage: stencil_demo PICTURE SHOTDIR\n");
        return 2;
    }
    const QString shots = QString::fromLocal8Bit(argv[2]);
    MP_InitStencilMatchTable();
    MP_SetThreadCount(8);
    MP_UI_SetStencilQuality(1);
    // RGB888 gives three bytes per pixel in each scan line, as the copy below expects. A picture
    // that cannot be loaded stays null and ends the run with 2.
    QImage photo = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB888);
    if (photo.isNull()) return 2;
    if (argc > 3) photo = photo.scaledToWidth(std::atoi(argv[3]), Qt::SmoothTransformation);
    const int w = photo.width(), h = photo.height();
    for (SSpot& s : kSpots) {
        // Scales the spot positions from 451 x 300 to the picture. For example, a 1732 x 1155
        // picture gives x = 150 * 1732 / 451 = 576 and y = 60 * 1155 / 300 = 231.
        s.x = s.x * w / 451;
        s.y = s.y * h / 300;
    }
    std::vector<uint16_t> clean(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 3; ++x) clean[size_t(y) * w * 3 + x] = uint16_t(photo.constScanLine(y)[x] * 257);
    std::vector<uint16_t> dusty = clean;
    AddDust(dusty, w, h);

    CStencilPainter window(nullptr);
    // Answers true to every question, so no prompt waits for a user.
    window.SetQuestion([](const QString&, const QString&) { return true; });
    double newCircleMs[2] = {0, 0};
    // The timer is scheduled before Show, so it fires inside Show's wait after 300 ms. It drives
    // the window by script and ends with OnFinish, which lets Show return.
    QTimer::singleShot(300, &window, [&] {
        QWidget* view = window.View();
        CStencilModel& m = window.Model();
        // The window and the view both get an enter event, as a real pointer would send, before
        // any scripted input.
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QApplication::sendEvent(&window, &enter);
        QApplication::sendEvent(view, &enter);
        QPushButton* newButton = window.findChild<QPushButton*>(QStringLiteral("StencilNew"));
        for (int k = 0; k < 2; ++k) {
            newButton->click();
            // The image-relative point of the spot's pixel centre (+0.5), mapped into the view's
            // coordinates.
            const QPointF p = m.ToViewPoint((kSpots[k].x + 0.5) / w, (kSpots[k].y + 0.5) / h);
            // The move comes first, so the pointer position is known before the press places the
            // circle.
            Send(view, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
            // The short wait lets pending paints run before the window is grabbed.
            QTest::qWait(50);
            window.grab().save(shots + QStringLiteral("/stencil_new_circle_%1.png").arg(k + 1));
            // Timing runs from the press until the window is no longer busy and the view has
            // repainted; the wait gives up after 10 s.
            QElapsedTimer t;
            t.start();
            Send(view, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
            Send(view, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
            QTest::qWaitFor([&] { return !window.IsBusy(); }, 10000);
            view->repaint();
            newCircleMs[k] = double(t.nsecsElapsed()) / 1e6;
        }
        // The display's share: one repaint of the view and of the overview.
        QElapsedTimer t;
        t.start();
        view->repaint();
        const double viewMs = double(t.nsecsElapsed()) / 1e6;
        window.Radar()->repaint();
        // t covered both repaints, so the overview's share is the total minus the view's.
        std::printf("one repaint: view %.1f ms, overview %.1f ms\n", viewMs, double(t.nsecsElapsed()) / 1e6 - viewMs);
        window.grab().save(shots + QStringLiteral("/stencil_two_circles.png"));
        // Each display switch is clicked on, captured and clicked off again, so every screenshot
        // shows one mode only.
        window.findChild<QPushButton*>(QStringLiteral("StencilShowSources"))->click();
        QTest::qWait(50);
        window.grab().save(shots + QStringLiteral("/stencil_sources.png"));
        window.findChild<QPushButton*>(QStringLiteral("StencilShowSources"))->click();
        window.findChild<QPushButton*>(QStringLiteral("StencilShowVariation"))->click();
        QTest::qWait(50);
        window.grab().save(shots + QStringLiteral("/stencil_variation.png"));
        window.findChild<QPushButton*>(QStringLiteral("StencilShowVariation"))->click();
        window.findChild<QPushButton*>(QStringLiteral("StencilActive"))->click();  // circles off
        QTest::qWait(50);
        window.grab().save(shots + QStringLiteral("/stencil_circles_off.png"));
        window.findChild<QPushButton*>(QStringLiteral("StencilActive"))->click();
        window.OnFinish();
    });
    // Show returns after OnFinish; its result and the circle count are printed.
    const bool shown = window.Show(dusty.data(), w, h);
    std::printf("Show returned %s, %d circles\n", shown ? "true" : "false", window.GetStencilCount());
    for (int k = 0; k < window.GetStencilCount(); ++k) {
        const SStencilCircleData d = window.GetStencil(k);
        std::printf("circle %d: target (%.4f, %.4f) source (%.4f, %.4f) radius %.4f match %d\n", k, d.dstx, d.dsty,
                    d.srcx, d.srcy, double(d.radius), d.findbestmatch);
    }
    std::printf("new circle to corrected display: %.1f ms, %.1f ms\n", newCircleMs[0], newCircleMs[1]);

    // The chain applies the circles in place: the spots are gone.
    std::vector<uint16_t> corrected = dusty;
    const SStencilCircleArrays a = window.GetStencilArrays();
    MP_StencilApplyCircles(a.count, a.dstx.data(), a.dsty.data(), a.radius.data(), a.srcx.data(), a.srcy.data(), w,
                           h, corrected.data(), corrected.data());
    for (int k = 0; k < 2; ++k)
        std::printf("spot %d: mean error %.0f with dust, %.0f corrected (of 65535)\n", k + 1,
                    SpotError(dusty, clean, w, kSpots[k]), SpotError(corrected, clean, w, kSpots[k]));
    auto save = [&](const std::vector<uint16_t>& rgb, const QString& name) {
        QImage out(w, h, QImage::Format_RGB888);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w * 3; ++x) out.scanLine(y)[x] = uchar(rgb[size_t(y) * w * 3 + x] >> 8);
        out.save(shots + QLatin1Char('/') + name);
    };
    save(dusty, QStringLiteral("stencil_input_dusty.png"));
    save(corrected, QStringLiteral("stencil_result.png"));

    // atoi gives 0 both for "0" and for text that is no number, so either one ends the run here.
    if (argc > 4 && std::atoi(argv[4]) == 0) return 0;
    // "Neuberechnung" of 200 circles on the same picture.
    window.Reset();
    // Builds a 20 x 10 grid: column i % 20 and row i / 20 map into 0.05..0.95. For example, i = 0
    // sits at (0.0725, 0.095) and i = 199 at (0.9275, 0.905).
    for (int i = 0; i < 200; ++i) {
        SStencilCircleData d;
        d.dstx = 0.05 + 0.9 * ((i % 20) + 0.5) / 20.0;
        d.dsty = 0.05 + 0.9 * ((i / 20) + 0.5) / 10.0;
        d.radius = 0.012f;
        window.SetStencil(i, d);
    }
    double recalcMs = 0;
    // As before, the timer fires inside the second Show. The recalculation is timed until the
    // window is idle, with a 60 s limit.
    QTimer::singleShot(200, &window, [&] {
        QElapsedTimer t;
        t.start();
        window.OnRecalcAll();
        QTest::qWaitFor([&] { return !window.IsBusy(); }, 60000);
        recalcMs = double(t.nsecsElapsed()) / 1e6;
        window.grab().save(shots + QStringLiteral("/stencil_200_circles.png"));
        window.OnFinish();
    });
    window.Show(dusty.data(), w, h);
    // recalcMs is set inside the timer, so it is read only after Show has returned.
    std::printf("Neuberechnung of 200 circles: %.0f ms\n", recalcMs);
    return 0;
}
