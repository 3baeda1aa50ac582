// window_state_demo PICTURE SHOTDIR: the main window's layout on a screen (xvfb-run), in a fresh
// per-user folder: the first start with its grain question and default layout, a loaded picture
// with the EXIF and histogram docks, the window moved and resized, the hidden interface and its
// return with Escape, then a second start that restores the layout, and "Fenster
// zurücksetzen". Prints the times of hiding and showing the interface and of the second start
// until the window shows. Built with the tests,
// never run by them.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <iostream>

#include "mainwindow/Cursors.h"
#include "mainwindow/MainWindow.h"
#include <QPainter>
#include "../../common/DemoSupport.h"
#include "DemoSteps.h"

namespace {

using quietra_demo::CDemoPrompts;
using quietra_demo::Shot;
using quietra_demo::Steps;


}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: window_state_demo PICTURE SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    CDemoPrompts prompts;
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString shots = QString::fromLocal8Bit(argv[2]);
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = QDir::tempPath() + "/quietra-window-state-demo/";
    QDir(options.homePath).removeRecursively();
    ZyrMainWindow* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    window->show();
    QObject::connect(window, &ZyrMainWindow::resultShown, [&] {
        Steps({
            {1000, [&] {
                 window->Action("showExifAct")->trigger();
                 window->Action("showHistogramMenuAct")->trigger();
             }},
            {800, [&] { Shot(shots + "/03_loaded_with_docks.png"); }},
            {0, [&] {
                 window->showNormal();
                 window->setGeometry(80, 60, 1250, 820);
                 auto* exif = qobject_cast<QDockWidget*>(window->StandIn("m_pExifDock")->Widget());
                 exif->move(1400, 90);
                 exif->resize(420, 560);
             }},
            {800, [&] { Shot(shots + "/04_moved_and_resized.png"); }},
            {0, [&] {
                 QElapsedTimer clock;
                 clock.start();
                 window->Action("showFullscreenAct")->trigger();
                 QApplication::processEvents();
                 std::cout << "interface hidden after " << clock.nsecsElapsed() / 1e6 << " ms" << std::endl;
             }},
            {1000, [&] { Shot(shots + "/05_interface_hidden.png"); }},
            {0, [&] {
                 QElapsedTimer clock;
                 clock.start();
                 QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                 QApplication::sendEvent(window, &escape);
                 QApplication::processEvents();
                 std::cout << "interface back after " << clock.nsecsElapsed() / 1e6 << " ms" << std::endl;
             }},
            {1000, [&] { Shot(shots + "/06_after_escape.png"); }},
            {0, [&] {
                 window->close();  // writes window.ini
                 delete window;
                 QElapsedTimer clock;
                 clock.start();
                 window = new ZyrMainWindow(-1, QString(), "Linux", options);
                 window->show();
                 QApplication::processEvents();
                 std::cout << "second start shown after " << clock.elapsed() << " ms" << std::endl;
             }},
            {1500, [&] { Shot(shots + "/07_second_start_restored.png"); }},
            {0, [&] { window->Action("restoreDefaultWindowStateAct")->trigger(); }},
            {1000, [&] { Shot(shots + "/08_after_window_reset.png"); }},
            {0, [&] {
                 // The cursors, four times enlarged on grey, each with its hot spot in red.
                 QImage sheet(kCursorCount * 140, 150, QImage::Format_RGB32);
                 sheet.fill(QColor(128, 128, 128));
                 QPainter p(&sheet);
                 for (int i = 0; i < kCursorCount; ++i) {
                     const QCursor& c = AppCursor(ECursor(i));
                     p.drawPixmap(QRect(i * 140 + 6, 6, 128, 128), c.pixmap());
                     p.fillRect(i * 140 + 6 + c.hotSpot().x() * 4, 6 + c.hotSpot().y() * 4, 4, 4, Qt::red);
                 }
                 p.end();
                 sheet.save(shots + "/09_cursors.png");
                 app.quit();
             }},
        });
    });
    Steps({
        // The first start asks for the grain default a second after the window was built.
        {1600, [&] {
             Shot(shots + "/01_first_start_grain_question.png");
             if (QWidget* box = QApplication::activeModalWidget()) box->close();
         }},
        {800, [&] { Shot(shots + "/02_default_layout.png"); }},
        {0, [&] { window->loadImage(picture, true); }},
    });
    return app.exec();
}
