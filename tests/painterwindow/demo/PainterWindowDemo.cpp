// The selective painter window on a photograph, driven by scripted input as a user would: the
// brightening slot painted over a dark area, a zoomed small stroke, a colour picked into the
// contrast slot. Screenshots of each step go to the folder given (PNG). Run under xvfb-run.
//   painter_window_demo PICTURE SHOTDIR
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <vector>

#include "app/widgets/Sliders.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "painter/paint/PaintingView.h"
#include "painter/panels/MaskControls.h"
#include "painter/panels/PaintControls.h"
#include "painter/window/SelectivePainter.h"

namespace {

std::vector<uint16_t> g_result, g_series;
int g_w = 0, g_h = 0;

void Send(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint pos, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

void Stroke(CSePa_Image* view, QPoint from, QPoint to, int steps) {
    Send(view, QEvent::MouseMove, Qt::NoButton, from, Qt::NoButton);
    Send(view, QEvent::MouseButtonPress, Qt::LeftButton, from, Qt::LeftButton);
    for (int i = 1; i <= steps; ++i) {
        const QPoint p = from + (to - from) * i / steps;
        Send(view, QEvent::MouseMove, Qt::NoButton, p, Qt::LeftButton);
        QApplication::processEvents();
    }
    Send(view, QEvent::MouseButtonRelease, Qt::LeftButton, to, Qt::NoButton);
    QApplication::processEvents();
}

void Choose(CSelectivePainter& w, int slot) {
    QComboBox* rows = w.MaskControls()->SubTypeSelector();
    rows->setCurrentIndex(rows->findData(slot));
}

// The picture point (relative) in view coordinates.
QPoint At(CSePa_Image* view, double rx, double ry) {
    const QRect r = view->Geometry().rectImage;
    return QPoint(r.left() + int(rx * r.width()), r.top() + int(ry * r.height()));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: painter_window_demo PICTURE SHOTDIR\n");
        return 2;
    }
    MP_UI_InitEngine(nullptr, 8);
    MP_UI_SetLogOutput(0);
    QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) return 1;
    picture = picture.convertToFormat(QImage::Format_RGBX64);
    g_w = picture.width(), g_h = picture.height();
    g_result.resize(size_t(g_w) * g_h * 3);
    for (int y = 0; y < g_h; ++y) {
        const quint16* line = reinterpret_cast<const quint16*>(picture.constScanLine(y));
        for (int x = 0; x < g_w; ++x)
            for (int c = 0; c < 3; ++c) g_result[(size_t(y) * g_w + x) * 3 + c] = line[x * 4 + c];
    }
    g_series = g_result;
    const QString shots = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(shots);

    SSePa_WindowServices services;
    services.resultImage = [] { return SSePa_HostImage{g_result.data(), g_w, g_h}; };
    services.seriesImage = [] { return SSePa_HostImage{g_series.data(), g_w, g_h}; };
    CSelectivePainter w(nullptr, services);
    auto shot = [&](const char* name) {
        while (w.Jobs()->IsBusy()) QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::processEvents();
        w.grab().save(shots + "/" + name + ".png");
    };
    QTimer::singleShot(200, &w, [&] {
        CSePa_Image* view = w.View();
        shot("01_opened");
        Choose(w, 2);  // brightening
        w.PaintControls()->EditButton(0)->click();
        w.PaintControls()->SizeSlider()->SetValue(20, false);
        Stroke(view, At(view, 0.15, 0.75), At(view, 0.45, 0.8), 30);
        shot("02_brightened");
        for (int i = 0; i < 12; ++i) view->OnZoomIn();
        view->OnSetZoomCenter(QPointF(0.6, 0.3));
        w.PaintControls()->SizeSlider()->SetValue(5, false);
        Stroke(view, At(view, 0.58, 0.28), At(view, 0.62, 0.3), 10);
        Send(view, QEvent::MouseMove, Qt::NoButton, At(view, 0.6, 0.33), Qt::NoButton);
        shot("03_zoomed_stroke");
        view->OnZoomMin();
        Choose(w, 10);  // more contrast
        w.PaintControls()->EditButton(5)->click();
        const QPoint pick = At(view, 0.5, 0.1);
        Send(view, QEvent::MouseMove, Qt::NoButton, pick, Qt::NoButton);
        Send(view, QEvent::MouseButtonPress, Qt::LeftButton, pick, Qt::LeftButton);
        Send(view, QEvent::MouseMove, Qt::NoButton, pick + QPoint(15, 0), Qt::LeftButton);
        Send(view, QEvent::MouseButtonRelease, Qt::LeftButton, pick + QPoint(15, 0), Qt::NoButton);
        shot("04_picked_contrast");
        Send(view, QEvent::MouseButtonPress, Qt::RightButton, pick, Qt::RightButton);
        shot("05_unpainted_while_right_button");
        Send(view, QEvent::MouseButtonRelease, Qt::RightButton, pick, Qt::NoButton);
        w.CloseButton()->click();
    });
    const bool shown = w.Show(63);
    std::printf("Show: %d\n", shown ? 1 : 0);
    return shown ? 0 : 1;
}
