// The presets dock in the main window over the shipped presets: what an expert-dock edit does to
// the tile holding the chain, and the dock's state across a project's save, a restart of the
// window and the opening of the project.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "docks/postprocessing/PostProcessingDock.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "mainwindow/WorkerJobs.h"
#include "presets/catalogue/PresetsDock.h"
#include "views/ExposureLabel.h"

namespace {

ZyrPresetsDockWidget* Dock(ZyrMainWindow& w) { return dynamic_cast<ZyrPresetsDockWidget*>(w.Parts().presetsDock); }

int IndexOf(ZyrPresetsDockWidget& dock, const ZyrPresetGroupBox* tile) {
    for (int i = 0; i < dock.PresetCount(); ++i)
        if (dock.GetPresetAt(i) == tile) return i;
    return -1;
}

int CategoryIndex(ZyrPresetsDockWidget& dock, const QString& caption) {
    for (int i = 0; i < 11; ++i)
        if (dock.GetCategoryText(i).startsWith(caption)) return i;
    return -1;
}

// Runs the event loop until the background job (its done function too) is over.
bool WaitBackgroundDone(CWorkerJobs& jobs) {
    QElapsedTimer t;
    t.start();
    QTimer wake;
    wake.start(5);
    while (t.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (jobs.StartBackground([] {}, [] {})) {
            jobs.WaitIdle();
            return true;
        }
    }
    return false;
}

}  // namespace

// A tile applied, then its chain edited in the expert dock: the tile (only that one) gets the
// unsaved mark and its thumbnail is due again. A recalculation without an edit marks nothing, and
// the tile's reset takes the mark away for good.
TEST(PresetsInTheWindow, ExpertDockEditMarksTheTileHoldingTheChain) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    ZyrPresetsDockWidget* dock = Dock(w);
    ASSERT_NE(dock, nullptr);
    ASSERT_GE(dock->PresetCount(), 10);
    w.loadImage(WriteNoisyPicture(f.home.path(), "p.png", 97, 61, 900.0, 5), true);
    ASSERT_TRUE(WaitIdle(w));
    ZyrPresetGroupBox* tile = dock->GetPresetAt(2);
    dock->labelClicked(tile);
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_NE(w.PostDock(), nullptr);
    ASSERT_EQ(w.PostDock()->PostProcessing(), &tile->Chain());
    tile->m_bPreviewRendered = true;
    w.updateCurrentPostProcessing();  // no edit: e.g. another grain mode
    ASSERT_TRUE(WaitIdle(w));
    EXPECT_FALSE(tile->HasUnsavedChanges());
    EXPECT_TRUE(tile->m_bPreviewRendered);

    w.PostDock()->RefreshChainAndPresets();  // the dock's denoise controls changed the chain
    ASSERT_TRUE(WaitIdle(w));
    EXPECT_TRUE(tile->HasUnsavedChanges());
    EXPECT_FALSE(tile->m_bPreviewRendered);
    for (int i = 0; i < dock->PresetCount(); ++i)
        if (i != 2) EXPECT_FALSE(dock->GetPresetAt(i)->HasUnsavedChanges()) << i;

    tile->reloadClicked(true, false);  // "zurücksetzen" without the question
    ASSERT_TRUE(WaitIdle(w));
    EXPECT_FALSE(tile->HasUnsavedChanges());
    w.updateCurrentPostProcessing();
    ASSERT_TRUE(WaitIdle(w));
    EXPECT_FALSE(tile->HasUnsavedChanges());
}

// The program-level round trip: a category checked, a tile applied and edited, the tile area
// scrolled, the project saved; the window closed and made anew (a restart); the project opened:
// the same tile applied with its edit still unsaved, the same category and scroll position.
TEST(PresetsInTheWindow, ProjectKeepsTheDockAcrossARestart) {
    SWindowFixture f;
    const QString project = f.home.path() + "/Kept.quietraProject";
    const QString photo = WriteNoisyPicture(f.home.path(), "p.png", 97, 61, 900.0, 5);
    int category = -1, selected = -1, scroll = -1;
    {
        ZyrMainWindow& w = f.Make(QString(), f.Options(true));
        ZyrPresetsDockWidget* dock = Dock(w);
        ASSERT_NE(dock, nullptr);
        dock->setFloating(true);
        dock->resize(282, 300);
        dock->show();
        w.loadImage(photo, true);
        ASSERT_TRUE(WaitIdle(w, 60000));
        category = CategoryIndex(*dock, "Web");
        ASSERT_GT(category, 0);
        dock->ClickCategory(category);
        ASSERT_TRUE(WaitIdle(w));
        // The last tile the category shows.
        ZyrPresetGroupBox* tile = nullptr;
        for (int i = 0; i < dock->PresetCount(); ++i)
            if (dock->GetPresetAt(i)->m_bShown) tile = dock->GetPresetAt(i);
        ASSERT_NE(tile, nullptr);
        selected = IndexOf(*dock, tile);
        ASSERT_GT(selected, 0);
        dock->labelClicked(tile);
        ASSERT_TRUE(WaitIdle(w));
        ASSERT_EQ(w.PostDock()->PostProcessing(), &tile->Chain());
        tile->Chain().SetDisplayName("Meine Web-Variante");
        w.PostDock()->RefreshChainAndPresets();
        ASSERT_TRUE(WaitIdle(w, 60000));  // every tile's thumbnail again
        ASSERT_TRUE(tile->HasUnsavedChanges());
        QScrollBar* bar = dock->TileArea()->verticalScrollBar();
        scroll = std::min(120, bar->maximum());
        bar->setValue(scroll);
        f.prompts.saveFiles = {project};
        w.Action("saveProjectAsAct")->trigger();
        ASSERT_TRUE(WaitIdle(w, 60000));
        ASSERT_TRUE(QFileInfo::exists(project));
        f.window.reset();
    }
    ZyrMainWindow& v = f.Make(QString(), f.Options(true));
    ZyrPresetsDockWidget* dock = Dock(v);
    ASSERT_NE(dock, nullptr);
    dock->setFloating(true);
    dock->resize(282, 300);
    dock->show();
    EXPECT_TRUE(dock->IsCategoryChecked(0));
    f.prompts.openFiles = {project};
    v.Action("openProjectAct")->trigger();
    ASSERT_TRUE(WaitIdle(v, 60000));
    ASSERT_TRUE(v.Document().seriesLoaded);
    EXPECT_TRUE(dock->IsCategoryChecked(category));
    EXPECT_FALSE(dock->IsCategoryChecked(0));
    ZyrPresetGroupBox* tile = dock->GetPresetAt(selected);
    EXPECT_TRUE(tile->IsHighlighted());
    EXPECT_EQ(v.PostDock()->PostProcessing(), &tile->Chain());
    EXPECT_EQ(tile->Chain().DisplayName(), "Meine Web-Variante");
    EXPECT_TRUE(tile->HasUnsavedChanges());
    EXPECT_EQ(dock->TileArea()->verticalScrollBar()->value(), scroll);
}

// The job runner's background work: the window is not busy for it and takes input; only one
// runs; a job of the user's started meanwhile waits until it has ended (its done function
// included), and no background work starts while that job waits or runs.
TEST(ThumbnailJobs, BackgroundWorkHoldsUpTheNextJobButNotTheWindow) {
    TestApplication();
    QWidget window;
    CWorkerJobs jobs(&window);
    std::atomic<bool> release{false};
    std::mutex m;
    QStringList order;
    auto note = [&](const char* s) {
        std::lock_guard<std::mutex> lock(m);
        order << s;
    };
    ASSERT_TRUE(jobs.StartBackground(
        [&] {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            note("background work");
        },
        [&] { note("background done"); }));
    EXPECT_FALSE(jobs.IsBusy());
    EXPECT_TRUE(jobs.BackgroundRunning());
    EXPECT_FALSE(jobs.StartBackground([] {}, [] {}));
    // A click in the window is not dropped: it waits until the background work has ended (what it
    // starts on the GUI thread never runs beside that work).
    QPushButton button(&window);
    int pressed = 0;
    QObject::connect(&button, &QPushButton::pressed, [&] {
        EXPECT_FALSE(jobs.BackgroundRunning());
        ++pressed;
    });
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        release = true;
    });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&button, &press);
    releaser.join();
    EXPECT_EQ(pressed, 1);
    release = false;
    ASSERT_TRUE(WaitBackgroundDone(jobs));
    order.clear();
    ASSERT_TRUE(jobs.StartBackground(
        [&] {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            note("background work");
        },
        [&] { note("background done"); }));
    jobs.Start(QString(), 0, 0, [&] { note("job work"); }, [&] { note("job done"); });
    EXPECT_TRUE(jobs.IsBusy());
    QCoreApplication::processEvents();
    EXPECT_TRUE(order.isEmpty());
    release = true;
    jobs.WaitIdle();
    EXPECT_EQ(order, (QStringList{"background work", "background done", "job work", "job done"}));
    EXPECT_FALSE(jobs.BackgroundRunning());
    EXPECT_TRUE(jobs.StartBackground([] {}, [] {}));
    jobs.WaitIdle();
}

// In the window the tick fills every tile's thumbnail as background work while the window stays
// free for input, and the thumbnails show the picture (not an empty pixmap).
TEST(PresetsInTheWindow, ThumbnailsFillAsBackgroundWork) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    ZyrPresetsDockWidget* dock = Dock(w);
    ASSERT_NE(dock, nullptr);
    dock->setFloating(true);
    dock->show();
    w.loadImage(WriteNoisyPicture(f.home.path(), "p.png", 97, 61, 900.0, 5), true);
    ASSERT_TRUE(WaitIdle(w));
    auto done = [&] {
        for (int i = 0; i < dock->PresetCount(); ++i)
            if (!dock->GetPresetAt(i)->m_bPreviewRendered) return false;
        return true;
    };
    bool seenInBackground = false;
    QElapsedTimer t;
    t.start();
    QTimer wake;
    wake.start(5);
    while (!done() && t.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (w.Jobs().BackgroundRunning()) {
            seenInBackground = true;
            EXPECT_FALSE(w.IsBusy());
        }
    }
    ASSERT_TRUE(done());
    EXPECT_TRUE(seenInBackground);
    for (int i = 0; i < dock->PresetCount(); ++i) {
        const QPixmap pm = dock->GetPresetAt(i)->ThumbnailLabel()->pixmap();
        EXPECT_FALSE(pm.isNull()) << i;
    }
    w.Jobs().WaitIdle();
}
