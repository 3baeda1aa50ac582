// project_demo PICTURE HOME SHOTDIR: projects on a screen (xvfb-run). A photograph is loaded,
// two undo points are set, the crash handler's recovery save runs, and the window is closed:
// the real save question shows (screenshot) and is answered "Ja" with a file name. A second
// window starts: the recovery question shows (screenshot) and is answered "Nein"; then the
// saved project is opened (screenshot) and its undo points are listed; last the first example
// is made and opened (screenshot). Built with the tests, never run by them.
//
// project_demo --stall HOME [MEGAPIXELS]: the longest time the GUI thread does not get to its
// event loop while a series of three generated pictures (24 MP each by default) is saved, an
// undo point is set and the project is opened again with it. With QUIETRA_STALL_TRACE=MS set,
// the GUI thread's stack is written out every 10 ms of each stall longer than MS (where the
// remaining time goes).
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QImageReader>
#include <QSettings>
#include <QTimer>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>

#include "mainwindow/MainWindow.h"
#include "mainwindow/ProjectPart.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/project/ExamplePictures.h"
#include "../../common/DemoSupport.h"
#include "../../common/StallTrace.h"

namespace {

using quietra_demo::Shot;

// The real boxes; the file dialogs answered by the demo.
class CPrompts : public CWidgetPrompts {
public:
    using CWidgetPrompts::CWidgetPrompts;
    QString open, save;
    QString OpenFile(const QString&, const QString&, const QString&, QString*) override { return open; }
    QString SaveFile(const QString&, const QString&, const QString&, QString*) override { return save; }
};

// Once a box is up: a screenshot, then the button with the given text is clicked.
void AnswerBox(const QString& shot, const QString& button) {
    QTimer::singleShot(1200, [shot, button] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) {
            AnswerBox(shot, button);
            return;
        }
        Shot(shot);
        for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
            if (b->text() == button) {
                b->click();
                return;
            }
        box->close();
    });
}

void WaitFor(ZyrMainWindow& w) {
    while (w.IsBusy()) QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
}

// The longest gap between two turns of the GUI thread's event loop while work runs (ms).
double LongestStall(const char* name, const std::function<void()>& work) {
    if (quietra_demo::CStallTrace::On()) std::fprintf(stderr, "==== %s\n", name);
    QElapsedTimer clock;
    double longest = 0.0;
    std::atomic<qint64> last{0};
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, double(now - last) / 1e6);
        last = now;
    });
    tick.start(0);
    clock.start();
    {
        const quietra_demo::CStallTrace trace(clock, last);
        work();
    }
    longest = std::max(longest, double(clock.nsecsElapsed() - last) / 1e6);
    tick.stop();
    return longest;
}

int Stall(const QString& home, int megapixels) {
    quietra_demo::CDemoEngine engine;
    QDir().mkpath(home);
    const int width = int(std::lround(std::sqrt(megapixels * 1.5e6))), height = width * 2 / 3;
    QStringList pictures;
    for (int i = 1; i <= 3; ++i) {
        pictures << home + QString("stall%1.png").arg(i);
        if (!QFileInfo::exists(pictures.back())) Project::WriteExamplePicture(i, pictures.back(), width, height);
    }
    CPrompts prompts(nullptr);
    prompts.save = home + "Stall";
    prompts.open = home + "Stall.quietraProject";
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = home;
    // A returning user: the first start's grain-style question was answered before (it would
    // wait for a click and stop the run).
    QSettings(home + "graindefaultmode.ini", QSettings::IniFormat).setValue("graindefault", 0);
    ZyrMainWindow w(-1, QString(), "Linux", options);
    w.show();
    w.loadExposureLatitude(pictures, true);
    WaitFor(w);
    auto* part = w.findChild<CProjectPart*>();
    QElapsedTimer all;
    all.start();
    std::cout << width << " x " << height << " x 3" << std::endl;
    const double save = LongestStall("save", [&] { part->SaveProjectAs(); });
    std::cout << "save: longest GUI stall " << save << " ms of " << all.restart() << " ms" << std::endl;
    const double undo = LongestStall("undo", [&] { part->SetUndo(); });
    std::cout << "undo point: longest GUI stall " << undo << " ms of " << all.restart() << " ms" << std::endl;
    const double again = LongestStall("save again", [&] { part->SaveProject(); });
    std::cout << "save with the undo point: longest GUI stall " << again << " ms of " << all.restart() << " ms"
              << std::endl;
    const double open = LongestStall("open", [&] {
        w.newProject();
        part->OpenProject(home + "Stall.quietraProject");
        WaitFor(w);
    });
    std::cout << "open with the undo point: longest GUI stall " << open << " ms of " << all.restart() << " ms"
              << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && QString(argv[1]) == "--stall") {
        QApplication app(argc, argv);
        const int rc = Stall(QDir(QString::fromLocal8Bit(argv[2])).absolutePath() + "/", argc > 3 ? std::atoi(argv[3]) : 24);
        MP_UI_ReleaseEngine();
        return rc;
    }
    if (argc < 4) {
        std::cerr << "usage: project_demo PICTURE HOME SHOTDIR | --stall HOME [MEGAPIXELS]" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString home = QDir(QString::fromLocal8Bit(argv[2])).absolutePath() + "/";
    const QString shots = QString::fromLocal8Bit(argv[3]);
    const QString project = home + "Demo.quietraProject";
    QDir().mkpath(home);
    // A returning user, as in the stall run: the first start's grain-style question was answered.
    QSettings(home + "graindefaultmode.ini", QSettings::IniFormat).setValue("graindefault", 0);
    CPrompts prompts(nullptr);
    prompts.save = home + "Demo";
    prompts.open = project;
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = home;

    {
        auto* w = new ZyrMainWindow(-1, QString(), "Linux", options);
        prompts.SetParent(w);
        w->show();
        w->resize(1500, 950);
        // A photograph below the smallest working size is enlarged on loading and the window
        // says so in a box (coffee.png: 600 x 400 -> 750 x 500); the demo answers it.
        if (QImageReader(picture).size().height() < 500) AnswerBox(shots + "/00_enlarged_on_loading.png", "Ok");
        w->loadImage(picture, true);
        WaitFor(*w);
        QApplication::processEvents();
        w->Action("setUndoAct")->trigger();
        w->Action("setUndoAct")->trigger();
        std::cout << "undo level " << w->Document().undoLevel << std::endl;
        std::cout << "recovery saved " << w->SaveRecoveryProject(home + "Recover.quietraProject") << std::endl;
        QTimer::singleShot(1500, [&] {
            Shot(shots + "/01_two_undo_points.png");
            AnswerBox(shots + "/02_ask_to_save.png", "Ja");
            w->close();
            std::cout << "closed " << !w->isVisible() << ", saved " << QFileInfo::exists(project)
                      << std::endl;
            app.quit();
        });
        app.exec();
        prompts.SetParent(nullptr);  // the boxes of the next start have no window yet
        delete w;
    }
    {
        AnswerBox(shots + "/03_recovery_question.png", "Nein");
        auto* w = new ZyrMainWindow(-1, QString(), "Linux", options);
        prompts.SetParent(w);
        w->show();
        w->resize(1500, 950);
        std::cout << "recovery kept as: "
                  << QDir(home).entryList({"Recover-*.quietraProject"}).join(' ').toStdString() << std::endl;
        w->Action("openProjectAct")->trigger();
        WaitFor(*w);
        const auto* part = w->findChild<CProjectPart*>();
        std::cout << "reopened " << w->Document().projectPath.toStdString() << ", undo level "
                  << w->Document().undoLevel << ", timeline entries "
                  << (part ? part->TimelineEntries().size() : 0) << ", unsaved "
                  << w->Action("saveProjectAct")->isEnabled() << std::endl;
        QTimer::singleShot(2500, [&] {
            Shot(shots + "/04_reopened.png");
            std::cout << "after the result: unsaved " << w->Action("saveProjectAct")->isEnabled()
                      << ", title " << w->windowTitle().toStdString() << ", undo folders "
                      << QFileInfo(home + "temp0").isDir() << QFileInfo(home + "temp1").isDir() << std::endl;
            w->Action("exampleProjectActs[0]")->trigger();
            WaitFor(*w);
            std::cout << "example: " << w->Document().projectPath.toStdString() << ", unsaved "
                      << w->Action("saveProjectAct")->isEnabled() << std::endl;
            QTimer::singleShot(2500, [&] {
                Shot(shots + "/05_example.png");
                app.quit();
            });
        });
        app.exec();
        delete w;
    }
    MP_UI_ReleaseEngine();
    return 0;
}
