// mainwindow_demo PICTURE OUT.tiff SHOTDIR: the main window on a screen (xvfb-run), taking
// screenshots with ImageMagick's import at three moments: the start window, the loaded and
// denoised picture (loaded through the "Datei" menu's load command, the file dialog answered by
// a script), and the saved result. PICTURE may name up to three pictures of one series joined
// by ':'; they are loaded through the window's series load, with one more screenshot while the
// progress window shows. Built with the tests, never run by them.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QStatusBar>
#include <QTimer>
#include <QTranslator>
#include <QLibraryInfo>
#include <iostream>

#include "app/LanguageManager.h"
#include "app/Style.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Prompts.h"
#include "views/PreviewLabel.h"
#include "views/PreviewWidget.h"
#include "../../common/DemoSupport.h"

namespace {

using quietra_demo::CDemoPrompts;
using quietra_demo::Shot;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: mainwindow_demo PICTURE OUT.tiff SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    // QUIETRA_DEMO_LOCALE=en_GB (or fr_FR) shows the window in that language.
    QTranslator program, qt;
    const QString locale = qEnvironmentVariable("QUIETRA_DEMO_LOCALE");
    if (!locale.isEmpty()) {
        const QString folder = QCoreApplication::applicationDirPath() + "/../../app/translations";
        if (program.load("zyrvantix_" + locale, folder)) app.installTranslator(&program);
        if (qt.load("qtbase_" + locale.left(2), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            app.installTranslator(&qt);
    }
    CDemoPrompts prompts;
    const QStringList pictures = QString::fromLocal8Bit(argv[1]).split(':');
    prompts.open = pictures.first();
    prompts.save = QString::fromLocal8Bit(argv[2]);
    const QString shots = QString::fromLocal8Bit(argv[3]);
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = QDir::tempPath() + "/quietra-demo-home/";
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    CWidgetPrompts widgetPrompts(window);
    window->show();
    QAction* load = window->Action("loadImageAct");
    QObject::connect(window, &ZyrMainWindow::resultShown, [&] {
        QTimer::singleShot(1500, [&] {
            Shot(shots + "/02_loaded.png");
            // The right mouse button held over the preview shows the original.
            QWidget* preview = window->Preview()->ScrollArea()->viewport();
            const QPointF centre(preview->width() / 2.0, preview->height() / 2.0);
            QMouseEvent press(QEvent::MouseButtonPress, centre, preview->mapToGlobal(centre),
                              Qt::RightButton, Qt::RightButton, Qt::NoModifier);
            QApplication::sendEvent(preview, &press);
            QApplication::processEvents();
            Shot(shots + "/02b_original_right_button.png");
            QMouseEvent release(QEvent::MouseButtonRelease, centre, preview->mapToGlobal(centre),
                                Qt::RightButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(preview, &release);
            window->Action("saveResultImageAct")->trigger();
        });
    });
    QObject::connect(window, &ZyrMainWindow::resultSaved, [&](const QString& path, bool ok) {
        window->statusBar()->showMessage((ok ? "Gespeichert: " : "Fehler: ") + path);
        QTimer::singleShot(1000, [&] {
            Shot(shots + "/03_saved.png");
            // Two docks that are not built yet, shown by their commands.
            window->Action("showExifAct")->trigger();
            window->Action("showHistogramMenuAct")->trigger();
            QTimer::singleShot(800, [&] {
                Shot(shots + "/04_standin_docks.png");
                // A command that is not built yet, answered by the real box.
                prompts.widgets = &widgetPrompts;
                QTimer::singleShot(800, [&] {
                    Shot(shots + "/05_not_available.png");
                    if (QWidget* box = QApplication::activeModalWidget()) box->close();
                    // Qt's own file dialog, as the load command opens it.
                    auto* dialog = new QFileDialog(window, QCoreApplication::translate(
                                                               "ZyrMainWindow", "Quietra Einzelbild laden"));
                    dialog->setOption(QFileDialog::DontUseNativeDialog);
                    dialog->setNameFilters(window->OpenImageFilterText().split(";;"));
                    dialog->show();
                    QTimer::singleShot(1000, [&, dialog] {
                        Shot(shots + "/06_file_dialog.png");
                        dialog->close();
                        app.quit();
                    });
                });
                window->Action("printResultImageAct")->trigger();
            });
        });
    });
    QTimer::singleShot(2000, [&] {
        Shot(shots + "/01_start.png");
        // The "Datei" menu opened and its load command chosen.
        window->Menu("fileMenu")->popup(window->menuBar()->mapToGlobal(QPoint(0, window->menuBar()->height())));
        QTimer::singleShot(800, [&] {
            Shot(shots + "/01b_filemenu.png");
            window->Menu("fileMenu")->close();
            if (pictures.size() == 1) {
                load->trigger();
                return;
            }
            window->loadExposureLatitudeFromAction(pictures, true);
            QTimer::singleShot(150, [&] { Shot(shots + "/01c_progress.png"); });
        });
    });
    const int rc = app.exec();
    delete window;
    MP_UI_ReleaseEngine();
    return rc;
}
