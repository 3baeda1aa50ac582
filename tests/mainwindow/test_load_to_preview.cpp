#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <string>

#include "MainWindowTestSupport.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "docks/postprocessing/IsoPresets.h"
#include "mainwindow/DockWiring.h"
#include "mainwindow/SeriesAccess.h"

namespace {

// The ISO steps the automatic search measured (each costs one run of a preset's chain).
int MeasuredSteps(const SIsoSearchOutcome& search) {
    int n = 0;
    for (const bool measured : search.measured) n += measured ? 1 : 0;
    return n;
}

}  // namespace

// Opening a picture runs the window's chain once for its preview: the signals of the dock, the
// series and the document that follow a load do not start further runs. The dock's automatic
// search runs each preset it measures once (the first selection before the walk included) as
// jobs after the preview's; when it settles on another preset than the first, the window runs
// the chain once more when the search has ended. The built-in chain's strengths are still
// measured, after the preview is shown.
TEST(MainWindowLoadToPreview, OneLoadGivesOnePreviewRun) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    w.resize(900, 700);
    w.show();
    ZyrPostProcessingDockWidget* dock = w.PostDock();
    ASSERT_NE(dock, nullptr);
    QSignalSpy shown(&w, &ZyrMainWindow::resultShown);

    struct SCase {
        const char* name;
        double sigma;
        bool newProject;
    };
    int runsBefore = 0, searchBefore = 0;
    for (const SCase c : {SCase{"first.png", 3000.0, true}, SCase{"second.png", 1200.0, true},
                          SCase{"third.png", 2000.0, false}}) {
        SCOPED_TRACE(c.name);
        const QString input = WriteNoisyPicture(f.home.path(), c.name, 97, 61, c.sigma, 23);
        const qsizetype shownBefore = shown.size();
        w.loadImage(input, c.newProject);
        ASSERT_TRUE(WaitIdle(w, 60000));
        const int searchRuns = w.DockHost()->Runs() - searchBefore;
        RecordProperty(std::string(c.name) + "_search_runs", searchRuns);
        EXPECT_FALSE(dock->IsoSearchRunning());
        int windowRuns = 1;
        if (c.newProject) {
            ASSERT_TRUE(dock->LastSearch().ran);
            // At most one run per measured step; the walk's own selections are never repeated.
            EXPECT_GE(searchRuns, 1);
            EXPECT_LE(searchRuns, MeasuredSteps(dock->LastSearch()) + 1);
            if (MeasuredSteps(dock->LastSearch()) > 1) windowRuns = 2;
        }
        EXPECT_EQ(shown.size(), shownBefore + windowRuns);
        EXPECT_EQ(w.PreviewChainRuns(), runsBefore + windowRuns);
        EXPECT_GT(w.ChainSettings().lumStrength, 0.0f);
        runsBefore = w.PreviewChainRuns();
        searchBefore = w.DockHost()->Runs();
    }
}

// The options' "automatic denoise optimisation" switch reaches the dock: switched off, a new
// picture gets the preset of its measured noise without a search (one preset run, one chain
// run of the window); with the switch on the same picture is searched.
TEST(MainWindowLoadToPreview, AutomaticOptimisationSwitchedOffMeasuresOnePreset) {
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "on" : "off");
        SWindowFixture f;
        QSettings(f.HomePath() + "options.ini", QSettings::IniFormat)
            .setValue("automatics/m_pAutoDenoiseCheckBox", automatic);
        ZyrMainWindow& w = f.Make();
        ASSERT_EQ(w.DockHost()->AutoDenoiseOption(), automatic);
        const QString input = WriteNoisyPicture(f.home.path(), "first.png", 97, 61, 3000.0, 23);
        w.loadImage(input, true);
        ASSERT_TRUE(WaitIdle(w, 60000));
        ZyrPostProcessingDockWidget* dock = w.PostDock();
        ASSERT_TRUE(dock->LastSearch().ran);
        if (automatic) {
            EXPECT_GT(dock->LastSearch().passes, 0);
        } else {
            EXPECT_EQ(dock->LastSearch().passes, 0);
            EXPECT_EQ(w.DockHost()->Runs(), 1);
            EXPECT_EQ(w.PreviewChainRuns(), 1);
        }
    }
}

// The load's preview for the dock's figures is scaled and measured off the GUI thread and
// equals the preview measured while the caller waits; the window's first denoised preview shows
// before any of the search's preset runs has ended (they let the window's jobs go first).
TEST(MainWindowLoadToPreview, FiguresMeasuredOffTheGuiThreadAndThePreviewGoesFirst) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    std::vector<Qt::HANDLE> measuredOn;  // written on the worker, read after the wait
    CPresetRunHost::SetMeasureHook([&measuredOn] { measuredOn.push_back(QThread::currentThreadId()); });
    int searchRunsAtFirstShow = -1;
    QObject::connect(&w, &ZyrMainWindow::resultShown, &w, [&] {
        if (searchRunsAtFirstShow < 0) searchRunsAtFirstShow = w.DockHost()->Runs();
    });
    const QString input = WriteNoisyPicture(f.home.path(), "first.png", 97, 61, 3000.0, 23);
    w.loadImage(input, true);
    const bool idle = WaitIdle(w, 60000);
    CPresetRunHost::SetMeasureHook({});
    ASSERT_TRUE(idle);
    ASSERT_TRUE(w.PostDock()->LastSearch().ran);
    EXPECT_GE(w.DockHost()->Runs(), 1);
    EXPECT_EQ(searchRunsAtFirstShow, 0);
    ASSERT_EQ(measuredOn.size(), 1u);
    EXPECT_NE(measuredOn[0], QThread::currentThreadId());

    const RgbImagePtr master = w.Series()->Master();
    ASSERT_TRUE(master);
    SPicture48 copy;
    copy.width = master->width;
    copy.height = master->height;
    copy.pixels = master->pixels;
    CPresetRunHost waited(SystemIsoPresets());
    waited.SetPicture(copy, w.ChainSettings().previewBoxWidth, w.ChainSettings().previewBoxHeight);
    ASSERT_FALSE(waited.Preview().pixels.empty());
    EXPECT_EQ(w.DockHost()->Preview().width, waited.Preview().width);
    EXPECT_EQ(w.DockHost()->Preview().pixels, waited.Preview().pixels);
}

// A setting changed in the dock (nothing of a search under way): the window's new preview is
// asked for first and shows before the preset's figure run has ended; afterwards each ran once
// more. A change while that preset run is still under way waits for it, as a search's
// selections do: the window runs once more when it has ended.
TEST(MainWindowLoadToPreview, DockChangeShowsThePreviewBeforeThePresetFigure) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    const QString input = WriteNoisyPicture(f.home.path(), "first.png", 97, 61, 3000.0, 23);
    w.loadImage(input, true);
    ASSERT_TRUE(WaitIdle(w, 60000));
    CWindowDockHost* host = w.DockHost();
    ASSERT_NE(host, nullptr);
    ASSERT_FALSE(host->CurrentTitle().isEmpty());
    const int hostRuns = host->Runs(), windowRuns = w.PreviewChainRuns();
    int hostRunsAtShow = -1;
    QObject::connect(&w, &ZyrMainWindow::resultShown, &w, [&] {
        if (hostRunsAtShow < 0) hostRunsAtShow = host->Runs();
    });
    host->UpdateCurrentPostProcessing();
    ASSERT_TRUE(WaitIdle(w, 60000));
    EXPECT_EQ(hostRunsAtShow, hostRuns);
    EXPECT_EQ(host->Runs(), hostRuns + 1);
    EXPECT_EQ(w.PreviewChainRuns(), windowRuns + 1);

    host->UpdateCurrentPostProcessing();
    host->UpdateCurrentPostProcessing();  // the first one's preset run not ended yet
    ASSERT_TRUE(WaitIdle(w, 60000));
    EXPECT_EQ(w.PreviewChainRuns(), windowRuns + 3);
}
