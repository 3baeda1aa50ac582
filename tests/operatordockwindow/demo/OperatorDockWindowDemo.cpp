// operatordock_window_demo DARK MID BRIGHT HOME SHOTDIR: the operator dock in the main window on
// a screen (xvfb-run). The three exposures are loaded as one series (screenshot with the dock's
// presets), "Zyr Preset Entropie weich" is chosen (screenshot while the series recalculates), the
// project is saved, a new project started and the saved one opened again (screenshot with the
// same entry chosen). Built with the tests, never run by them.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTimer>
#include <iostream>

#include "../../common/DemoSupport.h"
#include "app/widgets/Editors.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Prompts.h"
#include "presets/operators/OperatorDock.h"

namespace {

class CPrompts : public CWidgetPrompts {
public:
    using CWidgetPrompts::CWidgetPrompts;
    QString open, save;
    QString OpenFile(const QString&, const QString&, const QString&, QString*) override { return open; }
    QString SaveFile(const QString&, const QString&, const QString&, QString*) override { return save; }
    int Ask(EIcon, const QString&, const QString&, const QStringList&, int) override { return 1; }
};

// Waits for the window's jobs; the longest pause between two event-loop turns in ms.
qint64 WaitFor(ZyrMainWindow& w) {
    QElapsedTimer turn;
    turn.start();
    qint64 longest = 0;
    while (w.IsBusy()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        longest = std::max(longest, turn.restart());
    }
    QApplication::processEvents();
    return longest;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::cerr << "usage: operatordock_window_demo DARK MID BRIGHT HOME SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    const QStringList exposures = {QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                                   QString::fromLocal8Bit(argv[3])};
    const QString home = QDir(QString::fromLocal8Bit(argv[4])).absolutePath() + "/";
    const QString shots = QString::fromLocal8Bit(argv[5]);
    QDir().mkpath(home);
    // The grain default is chosen, so the first start asks nothing.
    QSettings(home + "graindefaultmode.ini", QSettings::IniFormat).setValue("graindefault", 1);
    CPrompts prompts(nullptr);
    prompts.save = home + "Fusion.quietraProject";
    prompts.open = prompts.save;
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = home;
    auto* w = new ZyrMainWindow(-1, QString(), "Linux", options);
    prompts.SetParent(w);
    w->show();
    w->resize(1500, 950);
    w->loadExposureLatitude(exposures, true);
    WaitFor(*w);
    auto* dock = w->findChild<ZyrOperatorDockWidget*>();
    if (!dock) return 1;
    dock->show();
    QApplication::processEvents();
    quietra_demo::Shot(shots + "/10_series_loaded.png");
    QElapsedTimer total;
    total.start();
    dock->PresetList()->setCurrentIndex(3);
    QApplication::processEvents();
    quietra_demo::Shot(shots + "/11_preset_recalculating.png");
    const qint64 stall = WaitFor(*w);
    std::cout << "preset recalculated in " << total.elapsed() << " ms, longest GUI pause " << stall << " ms"
              << std::endl;
    w->Action("saveProjectAsAct")->trigger();
    WaitFor(*w);
    w->Action("newProjectAct")->trigger();
    WaitFor(*w);
    dock->PresetList()->setCurrentIndex(1);
    w->Action("openProjectAct")->trigger();
    WaitFor(*w);
    dock->show();
    QTimer::singleShot(1500, [&] {
        quietra_demo::Shot(shots + "/12_project_reopened.png");
        std::cout << "reopened entry: " << dock->PresetList()->currentText().toStdString() << std::endl;
        app.quit();
    });
    app.exec();
    delete w;
    MP_UI_ReleaseEngine();
    return 0;
}
