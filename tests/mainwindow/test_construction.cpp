/*
 * Tests for how ZyrMainWindow is built: the timing trace it writes, the child widgets it creates
 * and which are shown, the start-time file, the screen size level, the recovery-project question,
 * and how it registers as the dialogs' services. Each test builds the window through
 * SWindowFixture. Make creates it, trace collects its text output, prompts records each question
 * and supplies the prepared answers, and HomePath is the program home where files are written. A
 * fixture can call Make more than once, and each call builds a new window from the options it is
 * given.
 */
#include <QDockWidget>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <gtest/gtest.h>

#include "MainWindowTestSupport.h"
#include "engine/core/EngineState.h"
#include "views/InfoDock.h"
#include "views/PreviewWidget.h"
#include "mainwindow/StandIns.h"

namespace {

// Keeps only lines of the form "<digits> ms - <text>" and returns their text parts in order; "12
// ms - createToolBars" gives "createToolBars", while lines such as "Start at ..." are skipped.
QStringList TimedSteps(const std::string& trace) {
    QStringList steps;
    static const QRegularExpression line("^(\\d+) ms - (.+)$");
    // The regex has no multiline flag, so each line is matched on its own after the split on '\n'.
    for (const QString& l : QString::fromStdString(trace).split('\n')) {
        const QRegularExpressionMatch m = line.match(l);
        if (m.hasMatch()) steps << m.captured(2);
    }
    return steps;
}

}  // namespace

// The construction writes one timing line per step, in the fixed order, with the texts as they
// stand ("GrainDefaul" and "Geomety" included).
TEST(MainWindowConstruction, TimingLinesInOrder) {
    SWindowFixture f;
    f.Make();
    const QStringList expected = {
        "LoadAllVantixSeriesIniInformation", "LoadAllLinkIniInformation",
        "AddonLoadAllInformation",           "Create m_pZyrStatistic",
        "setStyleSheetFromCSS",              "createOptionsWindow",
        "createToolBars",                    "createExposureDock",
        "createZyrOperatorDock",             "createExifDock",
        "createHistogramDock",               "createPostProcessingDock",
        "createPresetDock",                  "createStartScreen",
        "createInfoDock",                    "createInfoDockStart",
        "createRAWDevelopmentWindow",        "createAboutWindow",
        "createShortcutWindow",              "createRawformatWindow",
        "createTMStyleWindow",               "createGrainDefaulWindow",
        "createGradientWindow",              "createStyleSelectWindow",
        "createPanoramaWindow",              "createHistoryWindow",
        "createAlgorithmBrowserWindow",      "createGeometyPainterWindow",
        "createStencilPainterWindow",        "createSequencePlayerWindow",
        "createCompareDock",                 "createTimelineDock",
        "createRAWModule",                   "createSelectivePainter",
        "createTextureSelector",             "createStatisticWindow",
        "createBenchmarkWindow",             "createCropWindow",
        "createBatchWindow",                 "createPresetCombineWindow",
        "createImagePreview",                "createShortCuts",
        "MainWindow Init"};
    // Comparing whole lists checks the count as well as the order, so an added, missing or
    // reordered timed step fails the test.
    EXPECT_EQ(TimedSteps(f.trace.str()), expected);
    // The number comes first, directly followed by " ms - ".
    EXPECT_TRUE(QString::fromStdString(f.trace.str())
                    .contains(QRegularExpression("(^|\\n)\\d+ ms - MainWindow Init\\n")));
}

// Every dock and dialog exists from construction on, under its object name, with the main
// window as parent; only the start page is shown.
TEST(MainWindowConstruction, ObjectNamesAndVisibility) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    // These names must match exactly as they are written here, including the blank in "Rawformat
    // window" and the spelling of "styleseelect_window".
    const char* names[] = {
        "options_window", "m_pExposureSeriesDock", "m_pZyrOperatorDock", "m_pExifDock",
        "m_pHistogramDock", "m_pPostProcessingDockWidget", "m_pPresetsDockWidget",
        "m_pWelcomeWindow", "m_pInfoDockWidget", "m_pInfoDockWidgetStart", "about_window",
        "shortcut_window", "Rawformat window", "tmstyle_window", "graindefault_window",
        "gradient_window", "styleseelect_window", "panorama_window", "history_window",
        "Zyralgorithmbrowser", "geometry_painter_window", "stencil_painter_window",
        "sequence_player_window", "compare_window", "timeline_window", "raw_adjust_window",
        "selective_painter_window", "super_resolution_compare_window",
        "texture_selector_window", "statistic_window", "benchmark_window", "crop_window",
        "batch_window", "preset_combine_window", "toolBar", "toolBarImage"};
    for (const char* name : names) {
        QWidget* child = w.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(child, nullptr) << name;
        EXPECT_EQ(child->parent(), &w) << name;
        // A count of exactly one rules out a second widget with the same object name, which
        // findChild alone would not notice.
        EXPECT_EQ(w.findChildren<QWidget*>(QLatin1String(name)).size(), 1) << name;
    }
    w.show();
    // Processing events first lets show() reach the children before their visibility is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.StartDock()->isVisible());
    EXPECT_FALSE(w.Preview()->isVisible());
    EXPECT_FALSE(w.findChild<QWidget*>("toolBarImage")->isVisible());
    for (QDockWidget* dock : w.findChildren<QDockWidget*>())
        if (dock != w.StartDock()) EXPECT_FALSE(dock->isVisible()) << dock->objectName().toStdString();
    EXPECT_EQ(w.Series(), nullptr);
    // These are the document's values when nothing is loaded; the test fixes them as they are
    // without giving them a meaning.
    EXPECT_EQ(w.Document().saveMode, 8);
    EXPECT_EQ(w.Document().undoLevel, -1);
    EXPECT_EQ(w.Document().changeCount, 0);
    EXPECT_EQ(w.GetProgramHomePath(), f.HomePath());
    EXPECT_EQ(w.contextMenuPolicy(), Qt::NoContextMenu);
}

// "starttime.ini": a first start and a clock gone back both give a difference of 0; the key
// always holds the newest start.
TEST(MainWindowConstruction, StartTimeFile) {
    SWindowFixture f;
    struct Case { uint32_t now; uint32_t difference; };
    // Worked through: the first start has no stored time, so it gives 0; 1000250 − 1000000 = 250;
    // 999000 is earlier than the stored time, so it gives 0 and is still stored; 999001 − 999000 =
    // 1.
    const Case cases[] = {{1000000, 0}, {1000250, 250}, {999000, 0}, {999001, 1}};
    for (const Case& c : cases) {
        // A fresh stream per case means each find only sees that call's output.
        std::ostringstream trace;
        EXPECT_EQ(ZyrMainWindow::UpdateStartTime(f.HomePath(), c.now, trace), c.difference) << c.now;
        EXPECT_NE(trace.str().find("Start at Current Time: " + std::to_string(c.now) + "\n"),
                  std::string::npos);
        EXPECT_NE(trace.str().find("Start at Difference  : " + std::to_string(c.difference)),
                  std::string::npos);
        QSettings s(f.HomePath() + "starttime.ini", QSettings::IniFormat);
        EXPECT_EQ(s.value("StartTime").toUInt(), c.now);
    }
    // The constructor does the same with its start time.
    SMainWindowOptions o = f.Options();
    // The file still holds 999001 from the last case, so the constructor should log 1000100 −
    // 999001 = 1099.
    o.nowUtc = 1000100;
    f.Make(QString(), o);
    EXPECT_NE(f.trace.str().find("Start at Last Time   : 999001\n"), std::string::npos);
    EXPECT_NE(f.trace.str().find("Start at Difference  : 1099\n"), std::string::npos);
    EXPECT_EQ(QSettings(f.HomePath() + "starttime.ini", QSettings::IniFormat).value("StartTime").toUInt(),
              1000100u);
}

// Widths below 1440 give level 4, 1440 to 2159 give level 5, and 2160 and above give level 6; the
// cases sit on both sides of each boundary.
TEST(MainWindowConstruction, ScreenSizeLevels) {
    struct Case { int width; int level; };
    const Case cases[] = {{0, 4}, {1439, 4}, {1440, 5}, {2159, 5}, {2160, 6}, {7680, 6}};
    for (const Case& c : cases) EXPECT_EQ(ZyrMainWindow::ScreenSizeLevelFor(c.width), c.level) << c.width;
    SWindowFixture f;
    // One width per level is enough to show that the constructor sets the global level from the
    // option's screenWidth.
    for (const Case& c : {cases[1], cases[2], cases[4]}) {
        SMainWindowOptions o = f.Options();
        o.screenWidth = c.width;
        f.Make(QString(), o);
        EXPECT_EQ(MP_UI_GetScreenSizeLevel(), c.level) << c.width;
    }
}

// A plain start with a recovery project asks. "Ja" on a project that cannot be loaded (an
// empty file) keeps it for another try; "Nein" keeps it under a dated name beside. A start with
// arguments asks nothing and leaves the recovery project alone.
TEST(MainWindowConstruction, RecoveryProjectQuestion) {
    // An answer is an index into the buttons: 0 is "Ja" and 1 is "Nein".
    for (const int answer : {0, 1}) {
        SWindowFixture f;
        const QString project = f.HomePath() + "Recover.quietraProject";
        const QString data = f.HomePath() + "Recover.quietradata";
        // The data folder gets a subfolder so that keeping or renaming it has to handle a folder
        // that is not empty.
        QDir().mkpath(data + "/inner");
        // An empty project file, which the load is expected to fail on.
        QFile(project).open(QIODevice::WriteOnly);
        f.prompts.answers = {answer};
        ZyrMainWindow& w = f.Make();
        ASSERT_EQ(f.prompts.Count("ask"), 1);
        EXPECT_EQ(f.prompts.log[0].title, "Automatisch gespeichertes Projekt");
        EXPECT_EQ(f.prompts.log[0].text,
                  "Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?");
        EXPECT_EQ(f.prompts.log[0].buttons, (QStringList{"Ja", "Nein"}));
        // "Ja" leaves both files under their names; "Nein" moves each of them to exactly one dated
        // copy.
        EXPECT_EQ(QFile::exists(project), answer == 0);
        EXPECT_EQ(QDir(data).exists(), answer == 0);
        EXPECT_EQ(QDir(f.HomePath()).entryList({"Recover-*.quietraProject"}).size(), answer == 0 ? 0 : 1);
        EXPECT_EQ(QDir(f.HomePath()).entryList({"Recover-*.quietradata"}).size(), answer == 0 ? 0 : 1);
        // Neither answer leaves a project or series open.
        EXPECT_TRUE(w.Document().projectPath.isEmpty());
        EXPECT_FALSE(w.Document().seriesLoaded);
    }
    SWindowFixture f;
    const QString project = f.HomePath() + "Recover.quietraProject";
    QFile(project).open(QIODevice::WriteOnly);
    const QString picture = WriteNoisyPicture(f.home.path(), "start.png", 64, 48, 500.0, 3);
    ZyrMainWindow& w = f.Make(picture);
    EXPECT_EQ(f.prompts.Count("ask"), 0);
    EXPECT_TRUE(QFile::exists(project));
    // The load waits until the start shows the window.
    ASSERT_TRUE(WaitIdle(w));
    // Even when idle, a start argument loads nothing before the window is shown.
    EXPECT_EQ(w.Series(), nullptr);
    w.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_NE(w.Series(), nullptr);
    // The start argument is a single picture, so the series holds exactly one entry.
    EXPECT_EQ(w.Series()->Count(), 1);
}

// The window installs itself as the dialogs' main-window services while it exists; the info
// toggle and the information dock answer through it.
TEST(MainWindowConstruction, ServicesAndInfoToggle) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    // The window registers itself while it is being constructed, so the check passes right after
    // Make.
    ASSERT_EQ(MainWindowServices(), static_cast<IMainWindowServices*>(&w));
    w.show();
    // Just after show the info action is disabled, so restoring it as checked does not show the
    // dock.
    EXPECT_FALSE(w.InfoToggleEnabled());
    w.RestoreInfoToggle(true);
    EXPECT_TRUE(w.InfoToggleChecked());
    EXPECT_FALSE(w.findChild<QDockWidget*>("m_pInfoDockWidget")->isVisible());  // disabled toggle
    // Once the action is enabled, the external click opens the information dock.
    w.Action("showInfoAct")->setEnabled(true);
    w.ShowInfoClickedExternal(true);
    EXPECT_TRUE(w.findChild<QDockWidget*>("m_pInfoDockWidget")->isVisible());
    w.SetInfoText("<p>Hilfe</p>");
    EXPECT_TRUE(w.InfoText().contains("Hilfe"));
    w.RestoreInfoToggle(false);
    EXPECT_FALSE(w.findChild<QDockWidget*>("m_pInfoDockWidget")->isVisible());
    // Destroying the window through the fixture has to clear the services pointer again.
    f.window.reset();
    EXPECT_EQ(MainWindowServices(), nullptr);
}
