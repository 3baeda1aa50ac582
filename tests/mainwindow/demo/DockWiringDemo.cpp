// dock_wiring_demo PICTURE OUT.tiff SHOTDIR: the main window on a screen (xvfb-run) with the
// post-processing dock's automatic denoise: screenshots after the load (an ISO preset chosen),
// after level 0 and after level 4, then the result saved. Prints the dock's noise figures at
// each step. Built with the tests, never run by them.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <iostream>

#include "app/Style.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Prompts.h"
#include "../../common/DemoSupport.h"

namespace {

using quietra_demo::CDemoPrompts;
using quietra_demo::Shot;

void Figures(ZyrMainWindow& w, const char* step) {
    const ZyrPostProcessingDockWidget* d = w.PostDock();
    if (!d) return;
    std::cout << step << ": source " << d->SourceNoiseValue() << " (ISO " << d->SourceIso() << ")"
              << ", result " << d->ResultNoiseValue() << " (ISO " << d->ResultIso() << ")"
              << ", preset \"" << w.DockHost()->CurrentTitle().toStdString() << "\"" << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: dock_wiring_demo PICTURE OUT.tiff SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    CDemoPrompts prompts;
    prompts.open = QString::fromLocal8Bit(argv[1]);
    prompts.save = QString::fromLocal8Bit(argv[2]);
    const QString shots = QString::fromLocal8Bit(argv[3]);
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = QDir::tempPath() + "/quietra-dock-demo-home/";
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    window->show();
    int shown = 0;
    QObject::connect(window, &ZyrMainWindow::resultShown, [&] {
        const int step = shown++;
        QTimer::singleShot(1200, [&, step] {
            ZyrPostProcessingDockWidget* dock = window->PostDock();
            if (step == 0) {
                // The analysis section with the source and result figures opened.
                dock->m_pDeNoiseAnalyticPlusButton->click();
                QApplication::processEvents();
                Figures(*window, "loaded");
                Shot(shots + "/01_loaded_auto.png");
                dock->m_pDeNoiseAutoLevelButton[0]->click();
            } else if (step == 1) {
                Figures(*window, "level 0");
                Shot(shots + "/02_level0.png");
                dock->m_pDeNoiseAutoLevelButton[4]->click();
            } else if (step == 2) {
                Figures(*window, "level 4");
                Shot(shots + "/03_level4.png");
                window->Action("saveResultImageAct")->trigger();
            }
        });
    });
    QObject::connect(window, &ZyrMainWindow::resultSaved, [&](const QString& path, bool ok) {
        std::cout << (ok ? "saved " : "failed ") << path.toStdString() << std::endl;
        app.quit();
    });
    QTimer::singleShot(1500, [&] { window->Action("loadImageAct")->trigger(); });
    const int rc = app.exec();
    delete window;
    MP_UI_ReleaseEngine();
    return rc;
}
