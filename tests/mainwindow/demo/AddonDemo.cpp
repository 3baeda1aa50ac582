// addon_demo STAGE HOME SHOTDIR: the add-on commands in the main window on a screen (xvfb-run),
// one program start per stage, all on the per-user folder HOME. "import": a generated package is
// imported through "Addon importieren"; "remove": "Addon Informationen", then "Addon entfernen"
// (answered "Ja"); "after": "Addon Informationen" and the files left in HOME/Addons. Every box is
// photographed, then closed. Built with the tests, never run by them.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QSettings>
#include <QTimer>
#include <iostream>

#include "engine/core/EngineState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/assets/AddonPackage.h"
#include "../../common/DemoSupport.h"
#include "ShotPrompts.h"

namespace {

using quietra_demo::Shot;

// Every question answered "Ja".
class CAddonPrompts : public quietra_demo::CShotPrompts {
public:
    int Ask(EIcon, const QString&, const QString& text, const QStringList&, int) override {
        std::cout << "question: " << text.toStdString() << " -> Ja" << std::endl;
        return 0;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: addon_demo import|remove|after HOME SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    quietra_demo::CDemoCatalogue catalogue;  // the program's name in titles and keys
    const QString stage = argv[1];
    const QString home = QDir(QString::fromLocal8Bit(argv[2])).absolutePath() + "/";
    QDir().mkpath(home);
    QSettings(home + "graindefaultmode.ini", QSettings::IniFormat).setValue("graindefault", 1);

    CAddonPrompts prompts;
    prompts.shots = QString::fromLocal8Bit(argv[3]);
    if (stage == "import") {
        prompts.open = Assets::WriteAddonPackage(home + "../package", "herbstlicht");
        prompts.names = {"01_import_success"};
    } else if (stage == "remove") {
        prompts.open = home + "Addons/herbstlicht.vxaddon";
        prompts.names = {"02_info_after_restart", "03_removed", "04_info_after_removal"};
    } else {
        prompts.names = {"05_info_after_second_restart"};
    }
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = home;
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    CWidgetPrompts widgets(window);
    prompts.widgets = &widgets;
    window->show();
    QTimer::singleShot(2000, [&] {
        if (stage == "import") {
            window->Action("importAddonAct")->trigger();
        } else if (stage == "remove") {
            window->Action("infoAddonAct")->trigger();
            window->Action("removeAddonAct")->trigger();
            window->Action("infoAddonAct")->trigger();
        } else {
            window->Action("infoAddonAct")->trigger();
            QDirIterator it(home + "Addons", QDir::Files, QDirIterator::Subdirectories);
            int files = 0;
            while (it.hasNext()) std::cout << "left: " << it.next().toStdString() << std::endl, ++files;
            std::cout << "files left in Addons: " << files << ", folder exists: " << QDir(home + "Addons").exists()
                      << std::endl;
        }
        QTimer::singleShot(500, &app, &QApplication::quit);
    });
    const int rc = app.exec();
    delete window;
    MP_UI_ReleaseEngine();
    return rc;
}
