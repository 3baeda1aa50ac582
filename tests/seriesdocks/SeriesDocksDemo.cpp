// series_docks_demo A:B:C SHOTDIR: three pictures of one size loaded as a series; picture 2
// switched off and on, a weight slider moved, two undo points saved, one of them noted, the
// first deleted, the project saved. Screenshots after the load and at the end; the history
// folder and the undo folders are listed. Then the dock's two series commands: the analysis
// (its report box shown and its first answer clicked) and "remove unused" (content-based, the
// removal confirmed, no reload). Needs xvfb-run; steps are paced by timers.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QFile>
#include <QInputDialog>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <iostream>

#include "app/widgets/ZyrSlider.h"
#include "engine/core/EngineState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/WorkerJobs.h"
#include "views/ExposureDock.h"
#include "views/TimelineDock.h"
#include "../common/DemoSupport.h"

namespace {

// The boxes of the series commands are shown for real: a screenshot, then the chosen button.
class CSeriesPrompts : public quietra_demo::CDemoPrompts {
public:
    CWidgetPrompts* real = nullptr;
    QString shots;
    int shown = 0;
    int Ask(EIcon icon, const QString& title, const QString& text, const QStringList& buttons, int d) override {
        QString click;
        if (title.startsWith("Belichtungsreihenanalyse")) click = buttons.front();
        else if (buttons.contains("Inhaltsbasiert")) click = "Inhaltsbasiert";
        else if (buttons.contains("Entfernen")) click = "Entfernen";
        else if (buttons.contains("Nicht neu laden")) click = "Nicht neu laden";
        if (!real || click.isEmpty()) return CDemoPrompts::Ask(icon, title, text, buttons, d);
        std::cout << "box: " << title.toStdString() << " -> " << click.toStdString() << std::endl;
        const QString shot = shots + QString("/%1_box.png").arg(10 + shown++);
        QTimer::singleShot(700, [shot, click] {
            quietra_demo::Shot(shot);
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == click) b->click();
        });
        return real->Ask(icon, title, text, buttons, d);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: series_docks_demo A:B:C SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    quietra_demo::CDemoCatalogue catalogue;  // the program's German texts
    CSeriesPrompts prompts;
    const QStringList pictures = QString::fromLocal8Bit(argv[1]).split(':');
    const QString shots = QString::fromLocal8Bit(argv[2]);
    const QString home = QDir::tempPath() + "/quietra-series-demo-home/";
    QDir(home).removeRecursively();
    QDir().mkpath(home);
    // A grain default stored: no first-start question.
    QFile grain(home + "graindefaultmode.ini");
    if (grain.open(QIODevice::WriteOnly)) grain.write("[General]\ngraindefault=1\n");
    grain.close();
    prompts.save = QDir::tempPath() + "/quietra-series-demo.quietraProject";
    QFile::remove(prompts.save);
    QDir(QDir::tempPath() + "/quietra-series-demo.quietradata").removeRecursively();
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = home;
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    CWidgetPrompts real(window);
    prompts.real = &real;
    prompts.shots = shots;
    window->show();
    auto* dock = dynamic_cast<ZyrExposureDockWidget*>(window->Parts().exposureDock);
    auto* timeline = dynamic_cast<ZyrTimelineDockWidget*>(window->Parts().timelineDock);
    if (!dock || !timeline) return 3;

    int step = 0;
    QTimer pace;
    pace.setInterval(1500);
    QObject::connect(&pace, &QTimer::timeout, [&] {
        // A box open or a job running: the next step waits.
        if (QApplication::activeModalWidget() || window->Jobs().IsBusy()) return;
        switch (step++) {
        case 0: window->loadExposureLatitudeFromAction(pictures, true); break;
        case 1:
            window->Parts().exposureDock->Show();
            quietra_demo::Shot(shots + "/01_series_loaded.png");
            dock->GroupBox(1)->setChecked(false);
            dock->GroupBox(1)->activateClicked(false);
            break;
        case 2:
            quietra_demo::Shot(shots + "/02_picture_off.png");
            dock->GroupBox(1)->setChecked(true);
            dock->GroupBox(1)->activateClicked(true);
            break;
        case 3:
            dock->GroupBox(2)->WeightSlider()->setValue(80);
            dock->GroupBox(2)->sliderWeightValueChanged();
            break;
        case 4: window->Action("setUndoAct")->trigger(); break;
        case 5: window->Action("setUndoAct")->trigger(); break;
        case 6:
            // The note dialog answered like a user typing.
            QTimer::singleShot(300, [] {
                if (auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                    input->setTextValue("Katze heller <b>x</b>");
                    input->accept();
                }
            });
            if (timeline->GetPointCount() > 1) timeline->NoteButton(1)->click();
            break;
        case 7: timeline->DeletePoint(0); break;
        case 8:
            // The save waits in its own event loop: the pace stops meanwhile.
            pace.stop();
            window->Action("saveProjectAsAct")->trigger();
            pace.start();
            break;
        case 9:
            quietra_demo::Shot(shots + "/03_timeline_and_saved.png");
            std::cout << "timeline: " << timeline->windowTitle().toStdString() << std::endl;
            for (int i = 0; i < timeline->GetPointCount(); ++i)
                std::cout << "  tile " << i << ": " << timeline->Caption(i).toStdString() << std::endl;
            std::cout << "per-user folder:" << std::endl;
            for (const QString& name : QDir(home).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                std::cout << "  " << name.toStdString() << std::endl;
            std::cout << "History:" << std::endl;
            for (const QString& name : QDir(home + "History").entryList(QDir::Files))
                std::cout << "  " << name.toStdString() << std::endl;
            for (const QString& name : QDir(home + "History").entryList({"hist_*.ini"}, QDir::Files))
                std::cout << "  " << name.toStdString() << " IsProject="
                          << QSettings(home + "History/" + name, QSettings::IniFormat).value("IsProject").toString().toStdString()
                          << std::endl;
            break;
        case 10:
            // The report box waits in its own event loop: the pace stops meanwhile.
            pace.stop();
            dock->AnalyseButton()->click();
            pace.start();
            break;
        case 11:
            quietra_demo::Shot(shots + "/04_after_analysis.png");
            pace.stop();
            dock->RemoveUnusedButton()->click();
            pace.start();
            break;
        case 12:
            quietra_demo::Shot(shots + "/05_after_remove_unused.png");
            std::cout << "dock: " << dock->Title().toStdString() << std::endl;
            app.quit();
            break;
        }
    });
    pace.start();
    const int rc = app.exec();
    delete window;
    MP_UI_ReleaseEngine();
    return rc;
}
