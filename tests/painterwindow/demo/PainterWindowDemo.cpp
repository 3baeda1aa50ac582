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
#include <QTranslator>
#include <cstdio>
#include <vector>

#include "app/widgets/Sliders.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "painter/paint/PaintingView.h"
#include "painter/panels/CompositePage.h"
#include "painter/panels/MaskControls.h"
#include "painter/panels/PaintControls.h"
#include "painter/window/SelectivePainter.h"
#include "../PainterScript.h"

namespace {


// Hovers at the start, presses, then moves in `steps` equal parts toward `to` with the left button
// held, letting events run after each move so the view repaints as during a real drag; for
// example, 30 steps from x 100 to x 400 move about 10 px each.
void Stroke(CSePa_Image* view, QPoint from, QPoint to, int steps) {
    SePaSend(view, QEvent::MouseMove, Qt::NoButton, from, Qt::NoButton);
    SePaSend(view, QEvent::MouseButtonPress, Qt::LeftButton, from, Qt::LeftButton);
    for (int i = 1; i <= steps; ++i) {
        // For i equal to steps the point is exactly `to`, so the release below happens where the
        // last move ended.
        const QPoint p = from + (to - from) * i / steps;
        SePaSend(view, QEvent::MouseMove, Qt::NoButton, p, Qt::LeftButton);
        QApplication::processEvents();
    }
    SePaSend(view, QEvent::MouseButtonRelease, Qt::LeftButton, to, Qt::NoButton);
    QApplication::processEvents();
}

// Picks the row whose item data equals the slot number, not the row at that index; an unknown slot
// makes findData return -1, which leaves no row selected.
void Choose(CSelectivePainter& w, int slot) {
    QComboBox* rows = w.MaskControls()->SubTypeSelector();
    rows->setCurrentIndex(rows->findData(slot));
}

// The picture point (relative) in view coordinates.
QPoint At(CSePa_Image* view, double rx, double ry) {
    // rectImage is where the picture lies in the view, so a zoom changes the result; for example,
    // (0.5, 0.1) on an 800 x 500 rectangle at (20, 30) gives (420, 80).
    const QRect r = view->Geometry().rectImage;
    return QPoint(r.left() + int(rx * r.width()), r.top() + int(ry * r.height()));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: painter_window_demo PICTURE SHOTDIR [SECOND_PICTURE]\n");
        return 2;
    }
    // The program's German texts when a translation folder is given (QUIETRA_QM_DIR).
    QTranslator german;
    // When the variable is unset or the file is not found, loading fails quietly and the built-in
    // texts stay.
    if (german.load("zyrvantix_de_DE", qEnvironmentVariable("QUIETRA_QM_DIR"))) app.installTranslator(&german);
    MP_UI_InitEngine(nullptr, 8);
    MP_UI_SetLogOutput(0);
    SSePaDemoPicture picture;
    if (!picture.Load(QString::fromLocal8Bit(argv[1]))) return 1;
    const QString shots = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(shots);

    SSePa_WindowServices services = picture.Services();
    const QString second = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    // The file dialog is replaced by the third argument, or by an empty string, which counts as a
    // cancelled choice.
    services.selectImageFile = [second] { return second; };
    CSelectivePainter w(nullptr, services);
    // Waits until no painter job is busy, handling events in slices of up to 5 ms, then runs one
    // more pass so the finished result is drawn before the window is grabbed.
    auto shot = [&](const char* name) {
        while (w.Jobs()->IsBusy()) QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::processEvents();
        w.grab().save(shots + "/" + name + ".png");
    };
    // The script starts 200 ms after the event loop is running inside Show below.
    QTimer::singleShot(200, &w, [&] {
        CSePa_Image* view = w.View();
        shot("01_opened");
        Choose(w, 2);  // brightening
        w.PaintControls()->EditButton(0)->click();
        w.PaintControls()->SizeSlider()->SetValue(20, false);
        Stroke(view, At(view, 0.15, 0.75), At(view, 0.45, 0.8), 30);
        shot("02_brightened");
        // Zooms in twelve steps and centres on the relative point (0.6, 0.3) so the small stroke
        // near it is in view; At then maps through the zoomed rectangle.
        for (int i = 0; i < 12; ++i) view->OnZoomIn();
        view->OnSetZoomCenter(QPointF(0.6, 0.3));
        w.PaintControls()->SizeSlider()->SetValue(5, false);
        Stroke(view, At(view, 0.58, 0.28), At(view, 0.62, 0.3), 10);
        // The hover without a button leaves the brush cursor beside the stroke for the screenshot.
        SePaSend(view, QEvent::MouseMove, Qt::NoButton, At(view, 0.6, 0.33), Qt::NoButton);
        shot("03_zoomed_stroke");
        // Returns to the whole picture so At spans all of it again.
        view->OnZoomMin();
        Choose(w, 10);  // more contrast
        w.PaintControls()->EditButton(5)->click();
        const QPoint pick = At(view, 0.5, 0.1);
        SePaSend(view, QEvent::MouseMove, Qt::NoButton, pick, Qt::NoButton);
        SePaSend(view, QEvent::MouseButtonPress, Qt::LeftButton, pick, Qt::LeftButton);
        SePaSend(view, QEvent::MouseMove, Qt::NoButton, pick + QPoint(15, 0), Qt::LeftButton);
        SePaSend(view, QEvent::MouseButtonRelease, Qt::LeftButton, pick + QPoint(15, 0), Qt::NoButton);
        shot("04_picked_contrast");
        // The screenshot is taken while the right button is still held; it is released only
        // afterwards.
        SePaSend(view, QEvent::MouseButtonPress, Qt::RightButton, pick, Qt::RightButton);
        shot("05_unpainted_while_right_button");
        SePaSend(view, QEvent::MouseButtonRelease, Qt::RightButton, pick, Qt::NoButton);
        // The image button takes its file from selectImageFile, so this part needs the third
        // argument.
        if (!second.isEmpty()) {
            // The second picture into the first composite slot, painted over the top band.
            CSePa_MaskControls* masks = w.MaskControls();
            masks->TypeButton(1)->click();
            Choose(w, 0);
            w.PaintControls()->EditButton(0)->click();
            w.PaintControls()->SizeSlider()->SetValue(60, false);
            // Four strokes, at y 0.05, 0.13, 0.21 and 0.29, cover the top band from edge to edge.
            for (double y = 0.05; y < 0.3; y += 0.08) Stroke(view, At(view, 0.02, y), At(view, 0.98, y), 40);
            CSePa_CompositePage* page = masks->CompositePage();
            page->ImageButton()->click();
            while (page->IsLoading()) QApplication::processEvents(QEventLoop::AllEvents, 5);
            page->Slider(CSePa_CompositePage::eZoom)->SetValue(70, false);
            page->Slider(CSePa_CompositePage::eScrollH)->SetValue(60, false);
            page->Slider(CSePa_CompositePage::eLuminance)->SetValue(35, false);
            shot("06_composite_loaded");
            masks->OperationButton(1)->click();
            shot("07_composite_eroded");
            masks->UndoButton()->click();
            shot("08_composite_undone");
        }
        w.CloseButton()->click();
    });
    // The scripted steps run inside Show; the exit code is 0 only when Show reports success.
    const bool shown = w.Show(63);
    std::printf("Show: %d\n", shown ? 1 : 0);
    return shown ? 0 : 1;
}
