// project_demo PICTURE HOME SHOTDIR: projects on a screen (xvfb-run). A photograph is loaded,
// two undo points are set, the crash handler's recovery save runs, and the window is closed:
// the real save question shows (screenshot) and is answered "Ja" with a file name. A second
// window starts: the recovery question shows (screenshot) and is answered "Nein"; then the
// saved project is opened (screenshot) and its undo points are listed. Built with the tests,
// never run by them.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <iostream>

#include "mainwindow/MainWindow.h"
#include "mainwindow/ProjectPart.h"
#include "mainwindow/Prompts.h"
#include "../../common/DemoSupport.h"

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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: project_demo PICTURE HOME SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString home = QDir(QString::fromLocal8Bit(argv[2])).absolutePath() + "/";
    const QString shots = QString::fromLocal8Bit(argv[3]);
    const QString project = home + "Demo.quietraProject";
    QDir().mkpath(home);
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
                      << ", title " << w->windowTitle().toStdString() << std::endl;
            app.quit();
        });
        app.exec();
        delete w;
    }
    MP_UI_ReleaseEngine();
    return 0;
}
