// processing_demo PICTURE SHOTDIR: the main window on a screen (xvfb-run) going through the
// processing commands with a real photograph: open, preview mode on, rotate left, mirror,
// series work, finishing again, a chain change in preview mode, full size. A screenshot after
// every step (ImageMagick's import); a probe timer measures how late the GUI thread answers
// while the jobs run, and every step's time is printed. Built with the tests, never run by them.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <functional>
#include <iostream>
#include <vector>

#include "app/Style.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Prompts.h"
#include "../../common/DemoSupport.h"

namespace {

using quietra_demo::CDemoPrompts;

struct SStep {
    const char* name;
    std::function<void()> action;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: processing_demo PICTURE SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    quietra_demo::CDemoCatalogue catalogue;  // the program's name in titles and keys
    CDemoPrompts prompts;
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString shots = QString::fromLocal8Bit(argv[2]);
    const bool screenshots = !qEnvironmentVariableIsSet("QUIETRA_DEMO_NO_SHOTS");
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = QDir::tempPath() + "/quietra-processing-demo/";
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    window->resize(1400, 900);
    window->show();

    // The probe: a 10 ms timer; its largest lateness is the longest the GUI thread was busy.
    QElapsedTimer probeClock;
    probeClock.start();
    qint64 lastTick = 0, worstLateness = 0;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = probeClock.elapsed();
        worstLateness = std::max(worstLateness, now - lastTick - 10);
        lastTick = now;
    });

    const std::vector<SStep> steps = {
        {"01_opened", [&] { window->loadImage(picture, true); }},
        {"02_preview_mode", [&] { window->previewModeToggled(true); }},
        {"03_rotated_left", [&] { window->RotateLeft(); }},
        {"04_mirrored", [&] { window->Mirror(); }},
        {"05_series_work", [&] { window->editExposureLatitude(); }},
        {"06_finishing", [&] { window->Action("postProcessingAct")->trigger(); }},
        {"07_chain_change_preview", [&] { window->updateCurrentPostProcessing(); }},
        {"08_full_size", [&] { window->previewModeToggled(false); }},
        {"09_chain_change_full", [&] { window->updateCurrentPostProcessing(); }},
    };
    size_t index = 0;
    QElapsedTimer stepClock;
    std::function<void()> next;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (window->IsBusy()) return;
        poll.stop();
        probe.stop();
        std::cout << steps[index].name << ": " << stepClock.elapsed() << " ms, GUI thread late at most "
                  << worstLateness << " ms, title: " << window->windowTitle().toStdString() << std::endl;
        ++index;
        QTimer::singleShot(screenshots ? 800 : 50, [&] {
            if (screenshots) QProcess::execute("import", {"-window", "root", shots + "/" + steps[index - 1].name + ".png"});
            if (index < steps.size()) next();
            else app.quit();
        });
    });
    next = [&] {
        worstLateness = 0;
        lastTick = probeClock.elapsed();  // a command that blocks at once counts too
        probe.start();
        stepClock.start();
        steps[index].action();
        poll.start();
    };
    QTimer::singleShot(1500, [&] { next(); });
    const int rc = app.exec();
    delete window;
    return rc;
}
