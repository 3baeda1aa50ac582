// presets_program_demo PICTURE SHOTDIR [PRESETS]: the main window on a screen (xvfb-run) with the presets
// dock: the picture loaded through the "Datei" menu, thumbnails filling tick by tick while the
// window answers, then "Web" checked, a search typed, a tile clicked (the result shows its
// chain), a favourite marked, a copy made, renamed and deleted. Screenshots at each step, the
// longest gap between two 10 ms checks of the event loop printed (the screenshots' own time left
// out). PRESETS (default: the shipped
// ones only) fills the catalogue up to that many with user copies of the shipped presets. Built
// with the tests, never run by them. The shipped presets are copied beside this program by its
// CMakeLists.
#include <atomic>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <iostream>

#include "app/widgets/Editors.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Prompts.h"
#include "presets/catalogue/PresetsDock.h"
#include "views/ExposureLabel.h"
#include "../../common/DemoSupport.h"
#include "../../common/StallTrace.h"

namespace {

// Runs the event loop until the condition holds or the time is up. It waits inside the event
// loop (the probe's 10 ms timer wakes it), never in a sleep that would hold the loop itself.
bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return done();
}

int Rendered(ZyrPresetsDockWidget* dock) {
    int n = 0;
    for (int i = 0; i < dock->PresetCount(); ++i) n += dock->GetPresetAt(i)->m_bPreviewRendered;
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: presets_program_demo PICTURE SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    quietra_demo::CDemoPrompts prompts;
    prompts.open = QString::fromLocal8Bit(argv[1]);
    const QString shots = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(shots);
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = QDir::tempPath() + "/quietra-presets-demo-home/";
    QDir(options.homePath).removeRecursively();
    QDir().mkpath(options.homePath);
    // The grain default is chosen, so the window asks no first-start question.
    QSettings(options.homePath + "graindefaultmode.ini", QSettings::IniFormat).setValue("graindefault", 0);
    // User copies of the shipped presets up to the asked number.
    const int wanted = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 0;
    const QStringList shipped =
        QDir(QCoreApplication::applicationDirPath() + "/settings").entryList({"quietrapp_v3_*.ini"}, QDir::Files, QDir::Name);
    for (int i = 0; !shipped.isEmpty() && i < wanted - shipped.size(); ++i) {
        const QString copy = options.homePath + QString::asprintf("quietrapp_vu_%06d.ini", i);
        QFile::copy(QCoreApplication::applicationDirPath() + "/settings/" + shipped[i % shipped.size()], copy);
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QSettings ini(copy, QSettings::IniFormat);
        ini.setValue("DisplayName", QString("Kopie %1").arg(i + 1));
        ini.setValue("Category", "user");
        ini.setValue("TimeStamp", 1700000000 + i);
    }
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    CWidgetPrompts widgetPrompts(window);
    window->resize(1600, 1000);
    window->show();
    auto* dock = dynamic_cast<ZyrPresetsDockWidget*>(window->Parts().presetsDock);
    if (!dock) return 3;
    dock->show();
    dock->raise();
    dock->Hooks().askText = [](QWidget*, const QString&, const QString&, QString& text) {
        text += " Demo";
        return true;
    };

    // Each thumbnail's time from its start as background work to its arrival on the GUI thread.
    qint64 longestThumbnail = 0;
    auto start = dock->Hooks().startThumbnail;
    dock->Hooks().startThumbnail = [&, start](const CPostProcessing& chain, QSize size,
                                              ZyrPresetsDockWidget::SHooks::ThumbnailDelivery deliver) {
        auto t = std::make_shared<QElapsedTimer>();
        t->start();
        return start(chain, size, [&, t, deliver](const std::optional<QPixmap>& pm) {
            if (pm) longestThumbnail = std::max(longestThumbnail, t->elapsed());
            deliver(pm);
        });
    };
    // The longest gap between two 10 ms timer checks while the window works.
    QElapsedTimer gap;
    gap.start();
    qint64 longest = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longest = std::max(longest, gap.restart());
    });
    probe.start(10);
    // QUIETRA_STALL_TRACE=MS: the GUI thread's stack during each longer gap (stderr).
    QElapsedTimer traceClock;
    traceClock.start();
    std::atomic<qint64> lastTick{0};
    QObject::connect(&probe, &QTimer::timeout, [&] { lastTick = traceClock.nsecsElapsed(); });
    const quietra_demo::CStallTrace trace(traceClock, lastTick);
    // A screenshot blocks this thread while the external tool runs (seconds under load): it is
    // the demo's own pause, so the gap and the trace start afresh after it.
    const auto shot = [&](const QString& path) {
        quietra_demo::Shot(path);
        gap.restart();
        lastTick = traceClock.nsecsElapsed();
    };

    int shown = 0;
    QObject::connect(window, &ZyrMainWindow::resultShown, [&] { ++shown; });
    window->Action("loadImageAct")->trigger();
    WaitFor([&] { return shown > 0; }, 60000);
    QElapsedTimer fill;
    fill.start();
    longest = 0;
    gap.restart();
    WaitFor([&] { return Rendered(dock) >= 3; }, 20000);
    shot(shots + "/01_loaded_thumbnails_filling.png");
    WaitFor([&] { return Rendered(dock) == dock->PresetCount(); }, 300000);
    std::cout << "thumbnails: " << Rendered(dock) << " in " << fill.elapsed() << " ms, longest gap "
              << longest << " ms, longest thumbnail " << longestThumbnail << " ms, "
              << (fill.elapsed() > 0 ? 1000.0 * Rendered(dock) / double(fill.elapsed()) : 0.0) << " per s" << std::endl;
    shot(shots + "/02_thumbnails_done.png");

    dock->ClickCategory(7);
    WaitFor([&] { return !window->IsBusy(); }, 30000);
    QTest::keyClicks(dock->SearchField(), "nacht");
    QTest::qWait(200);
    shot(shots + "/03_search.png");
    ZyrPresetGroupBox* night = nullptr;
    for (int i = 0; i < dock->PresetCount(); ++i)
        if (dock->GetPresetAt(i)->m_bShown) night = dock->GetPresetAt(i);
    if (night) {
        const int before = shown;
        QTest::mouseClick(night->ThumbnailLabel(), Qt::LeftButton);
        WaitFor([&] { return shown > before && !window->IsBusy(); }, 60000);
        QTest::qWait(500);
        shot(shots + "/04_tile_applied.png");
        night->FavouriteButton()->click();
        night->CopyButton()->click();
        WaitFor([&] { return !window->IsBusy(); }, 60000);
        QTest::qWait(500);
        shot(shots + "/05_favourite_and_copy.png");
        ZyrPresetGroupBox* copy = dock->GetPresetAt(dock->PresetCount() - 1);
        copy->RenameButton()->click();
        QTest::qWait(300);
        shot(shots + "/06_renamed.png");
        copy->DeleteButton()->click();
        WaitFor([&] { return !window->IsBusy(); }, 60000);
        QTest::qWait(500);
        shot(shots + "/07_deleted.png");
    }
    delete window;
    return 0;
}
