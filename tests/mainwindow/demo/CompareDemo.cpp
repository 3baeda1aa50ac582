// compare_demo PICTURE SHOTDIR [LOCALE]: the main window on a screen (xvfb-run) with a photograph loaded
// and denoised at the highest automatic level, then the compare dock (line dragged, the four
// orientations, flip, the three luminance modes) and the compare window (panned, a jump by the
// radar, the magnifier centred and beside the mouse), with a screenshot after each step. The
// program's translation of LOCALE (default de_DE) is installed as the program does. Built with
// the tests, never run by them.
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <iostream>
#include <vector>

#include "../../common/DemoSupport.h"
#include "DemoSteps.h"
#include "mainwindow/MainWindow.h"
#include "views/CompareDock.h"
#include "views/CompareWindow.h"
#include "docks/postprocessing/Magnifier.h"
#include "mainwindow/ComparePart.h"

namespace {

using quietra_demo::Shot;

// The real cursor is moved first, then the event is sent straight to w with local and global
// positions; processing events after each step lets the widget react before the next one.
void Mouse(QWidget* w, QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QCursor::setPos(w->mapToGlobal(p));  // the pointer too, so that the window sees no leave
    QApplication::processEvents();
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    QApplication::processEvents();
}

// A hover, a press, eight moves with the left button held, then a release. From (100,100) to
// (180,140) the moves land at (110,105), (120,110) and so on to (180,140).
void Drag(QWidget* w, const QPoint& from, const QPoint& to) {
    Mouse(w, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    Mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 8; ++i)
        Mouse(w, QEvent::MouseMove, from + (to - from) * i / 8, Qt::NoButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Returns the first button in findChildren order whose tool tip contains part, or null when none
// does.
QAbstractButton* ButtonWithTip(QWidget* root, const QString& part) {
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (b->toolTip().contains(part)) return b;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: compare_demo PICTURE SHOTDIR [LOCALE]" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    const QString locale = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("de_DE");
    QTranslator program;
    // The translation is looked up beside the executable's folder; when it is missing the demo
    // still runs on the source texts.
    if (program.load("zyrvantix_" + locale, QCoreApplication::applicationDirPath() + "/../../app/translations"))
        app.installTranslator(&program);
    else
        std::cerr << "no translation " << locale.toStdString() << ": source texts shown" << std::endl;
    quietra_demo::CDemoEngine engine;
    quietra_demo::CDemoPrompts prompts;
    prompts.open = QString::fromLocal8Bit(argv[1]);
    const QString shots = QString::fromLocal8Bit(argv[2]);
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = QDir::tempPath() + "/quietra-compare-demo-home/";
    // Owned by main and deleted after the event loop ends.
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    window->show();
    // dynamic_cast gives null for a part of another type, and the demo then stops with code 1.
    auto* dock = dynamic_cast<CCompareDockWidget*>(window->Parts().compareDock->Widget());
    auto* compare = dynamic_cast<CSRCompareWindow*>(window->Parts().srCompareWindow->Widget());
    if (!dock || !compare) {
        std::cerr << "compare parts missing" << std::endl;
        return 1;
    }
    // Only the first resultShown starts the script; later emissions are ignored.
    bool started = false;
    // Declared outside the lambdas so the enlarged buffers handed to the compare window stay alive
    // until the event loop ends.
    std::vector<uint16_t> big[2];
    QObject::connect(window, &ZyrMainWindow::resultShown, [&] {
        if (started) return;
        started = true;
        using quietra_demo::Steps;
        Steps({
            {800, [&] {
                 // The post-processing dock is found by object name and the button whose tip
                 // mentions AutoLevel4 is clicked; the mode action is triggered only when
                 // unchecked, since triggering a checked checkable action would switch it off.
                 if (QWidget* post = window->findChild<QWidget*>("ZyrPostProcessingDockWidget"))
                     if (QAbstractButton* top = ButtonWithTip(post, "AutoLevel4")) top->click();
                 if (QAction* mode = window->Action("postProcessingAct"); mode && !mode->isChecked()) mode->trigger();
             }},
            {2500, [&] {
                 // The floating dock is sized 560 by 560 and centred on the window by moving its
                 // corner half that size back from the window's centre.
                 window->Action("compareWindowAct")->trigger();
                 dock->setFloating(true);
                 dock->UpdateSizeConstraints(false);
                 dock->resize(560, 560);
                 dock->move(window->geometry().center() - QPoint(280, 280));
             }},
            {800, [&] { Shot(shots + "/01_dock.png"); }},
            {300, [&] {
                 // The split line is dragged from its segment centre to a quarter of the image's
                 // width at its vertical centre; the hover afterwards keeps the pointer there, no
                 // button held, for the shot.
                 CCompareLabel* label = dock->SplitLabel();
                 const QRect r = label->SplitLine().imageRect.ToQRect();
                 Drag(label, label->SplitLine().SegmentCentre(), QPoint(r.left() + r.width() / 4, r.center().y()));
                 Mouse(label, QEvent::MouseMove, QPoint(r.left() + r.width() / 4, r.center().y()), Qt::NoButton,
                       Qt::NoButton);
                 Shot(shots + "/02_dock_dragged.png");
             }},
            {300, [&] { dock->OrientationButton(1)->animateClick(); }},
            {500, [&] { Shot(shots + "/03_dock_horizontal.png"); }},
            {300, [&] { dock->OrientationButton(2)->animateClick(); }},
            {500, [&] { Shot(shots + "/04_dock_diagonal1.png"); }},
            {300, [&] { dock->OrientationButton(3)->animateClick(); }},
            {500, [&] { Shot(shots + "/05_dock_diagonal2.png"); }},
            {300, [&] { dock->FlipButton()->click(); }},
            {500, [&] { Shot(shots + "/06_dock_flipped.png"); }},
            {300, [&] { dock->LuminanceToggle()->click(); }},
            {500, [&] { Shot(shots + "/07_dock_luminance_mode1.png"); }},
            {300, [&] { dock->LuminanceModeButton()->click(); }},
            {500, [&] { Shot(shots + "/08_dock_luminance_mode2.png"); }},
            {300, [&] { dock->LuminanceModeButton()->click(); }},
            {500, [&] { Shot(shots + "/09_dock_luminance_mode3.png"); }},
            {300, [&] {
                 // The compare window runs modally: its script goes on from inside the loop.
                 Steps({
                     {1200, [&] { Shot(shots + "/10_window.png"); }},
                     {300, [&] {
                          // Dragging from the view's centre by (250,150) pans the enlarged
                          // picture.
                          CSuRe_Image* view = compare->ImageView();
                          const QPoint c = view->rect().center();
                          Drag(view, c, c + QPoint(250, 150));
                          Shot(shots + "/11_window_panned.png");
                          // A press and release one fifth into the radar from its top-left corner,
                          // with no move between them.
                          const QRect radar = view->Geometry().radarRect;
                          Mouse(view, QEvent::MouseButtonPress, radar.topLeft() + QPoint(radar.width() / 5, radar.height() / 5),
                                Qt::LeftButton, Qt::LeftButton);
                          Mouse(view, QEvent::MouseButtonRelease, radar.topLeft() + QPoint(radar.width() / 5, radar.height() / 5),
                                Qt::LeftButton, Qt::NoButton);
                      }},
                     {500, [&] { Shot(shots + "/12_window_radar_jump.png"); }},
                     {300, [&] {
                          // The magnifier is switched on, then the pointer is hovered up and left
                          // of the centre.
                          compare->TopControls()->MagnifierToggle()->click();
                          CSuRe_Image* view = compare->ImageView();
                          Mouse(view, QEvent::MouseMove, view->rect().center() + QPoint(-200, -120), Qt::NoButton,
                                Qt::NoButton);
                      }},
                     {500, [&] { Shot(shots + "/13_window_magnifier_centred.png"); }},
                     {300, [&] {
                          // Placement button 1 is clicked before the hover, so the shot after it
                          // shows the magnifier beside the mouse.
                          compare->TopControls()->PlacementButton(1)->click();
                          CSuRe_Image* view = compare->ImageView();
                          Mouse(view, QEvent::MouseMove, view->rect().center() + QPoint(-150, -100), Qt::NoButton,
                                Qt::NoButton);
                      }},
                     {500, [&] { Shot(shots + "/14_window_magnifier_beside.png"); }},
                     {300, [&] {
                          // Display button 3 is clicked before the hover, ahead of the
                          // side-by-side shot.
                          compare->TopControls()->DisplayButton(3)->click();
                          CSuRe_Image* view = compare->ImageView();
                          Mouse(view, QEvent::MouseMove, view->rect().center() + QPoint(-300, 60), Qt::NoButton,
                                Qt::NoButton);
                      }},
                     {500, [&] { Shot(shots + "/15_window_side_by_side.png"); }},
                     {300, [&] { compare->PageControls()->AcceptButton()->click(); }},
                     {500, [&] { app.quit(); }},
                 });
                 // The photograph enlarged three times (nearest pixel), so that it does not fit the
                 // view and the radar has something to show.
                 const SImageRef series = window->GetSeriesImage();
                 const SImageRef result = window->GetResultImage();
                 // Three times each side: a 400 by 300 photograph becomes 1200 by 900, so each
                 // buffer holds 1200·900·3 samples.
                 const int w = series.width * 3, h = series.height * 3;
                 big[0].resize(size_t(w) * h * 3);
                 big[1].resize(size_t(w) * h * 3);
                 for (int k = 0; k < 2; ++k) {
                     const SImageRef& src = k == 0 ? series : result;
                     // A missing picture or one of another size than the series leaves its buffer
                     // at the zeros resize filled in.
                     if (!src.pixels || src.width != series.width || src.height != series.height) continue;
                     // Nearest pixel: target (x,y) takes source (x/3,y/3), so columns 0 to 2 all
                     // repeat source column 0.
                     for (int y = 0; y < h; ++y)
                         for (int x = 0; x < w; ++x)
                             for (int c = 0; c < 3; ++c)
                                 big[k][(size_t(y) * w + x) * 3 + c] =
                                     src.pixels[(size_t(y / 3) * src.width + x / 3) * 3 + c];
                 }
                 SComparePictures pictures;
                 pictures.source = big[0].data();
                 pictures.sourceWidth = w;
                 pictures.sourceHeight = h;
                 pictures.result = big[1].data();
                 pictures.resultWidth = w;
                 pictures.resultHeight = h;
                 // Called after the inner steps are set up, so they are already waiting when Show
                 // enters its modal loop.
                 dynamic_cast<ICompareWindow*>(compare)->Show(L"Vergleichsansicht", pictures, 0.5f, 0.5f);
             }},
        });
    });
    // The load runs 1.5 s after start; prompts answers its file dialog with PICTURE, and the
    // result that follows starts the script.
    QTimer::singleShot(1500, [&] { window->Action("loadImageAct")->trigger(); });
    const int rc = app.exec();
    // The window goes before the engine is released.
    delete window;
    MP_UI_ReleaseEngine();
    return rc;
}
