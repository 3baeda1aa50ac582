#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "MainWindowTestSupport.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "mainwindow/DockWiring.h"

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
