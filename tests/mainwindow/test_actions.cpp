#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QSpinBox>
#include <QWheelEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <gtest/gtest.h>

#include "model/Series.h"

#include "MainWindowTestSupport.h"
#include "presets/options/OptionsRecord.h"
#include "mainwindow/ActionTable.h"
#include "mainwindow/Document.h"
#include "views/ExifDock.h"
#include "views/ExposureDock.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "batch/window/BatchWindow.h"

namespace {

// A menu's entries as text: action texts, "---" for separators, submenus by title.
QStringList Entries(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions()) out << (a->isSeparator() ? QStringLiteral("---") : a->text());
    return out;
}

// The 25 commands that have a key, each with its own sequence in the fixture.
const char* kKeys[] = {
    "newProjectAct", "openProjectAct", "saveProjectAct", "saveProjectAsAct", "loadImageAct",
    "saveResultImageAct", "printResultImageAct", "clipboardResultImageAct",
    "sendResultImageToAct", "createExposureSeriesAct", "setUndoAct", "timelineWindowAct",
    "exitAct", "rawModuleAct", "postProcessingAct", "rawDevelopmentAct",
    "restoreDefaultWindowStateAct", "propertiesAct", "batchProcessingAct", "homepageAct",
    "aboutAct", "showExifAct", "showFullscreenAct", "showHistogramMenuAct", "frameColorAct"};

}  // namespace

// Every row of the table becomes one action with the row's text, icon, and initial state; no
// action exists that the table does not list.
TEST(MainWindowActions, ActionsFollowTheTable) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    const auto& rows = ActionDescriptors();
    EXPECT_EQ(w.ActionMembers().size(), int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const SActionDescriptor& row = rows[size_t(i)];
        EXPECT_EQ(w.ActionMembers()[i], QLatin1String(row.member)) << "creation order";
        QAction* a = w.Action(row.member);
        ASSERT_NE(a, nullptr) << row.member;
        // The external-program entries carry the options' editor names (every slot has one
        // by default, so all of them show).
        const bool editorEntry =
            QLatin1String(row.member).startsWith(QLatin1String("sendResultImageToActs["));
        if (QLatin1String(row.member) == QLatin1String("sendResultImageToVantixAct"))
            EXPECT_EQ(a->text(), "<H4><p>" + QString::fromUtf8(row.text) + "</p></H4><p></p>");
        else if (editorEntry)
            EXPECT_EQ(a->text(), w.Parts().optionsWindow->ExternalEditors().names[size_t(
                                     QString::fromLatin1(row.member).section('[', 1).chopped(1).toInt())])
                << row.member;
        else
            EXPECT_EQ(a->text(), QLatin1String(row.member) == QLatin1String("frameColorAct")
                                     ? QStringLiteral("Rahmenfarbe: Graukarte")  // default layout
                                     : QString::fromUtf8(row.text))
                << row.member;
        const bool unnamedEntry = editorEntry && a->text().isEmpty();
        EXPECT_EQ(a->isVisible(), !unnamedEntry) << row.member;
        EXPECT_EQ(a->isEnabled(), row.enabled && !unnamedEntry) << row.member;
        EXPECT_EQ(a->isCheckable(), row.checkable) << row.member;
        // The default layout turns the frame colour (checked at creation) to the grey card.
        const bool frame = QLatin1String(row.member) == QLatin1String("frameColorAct");
        EXPECT_EQ(a->isChecked(), (row.checked && !frame) || QLatin1String(row.member) == QLatin1String("styleSheetActs[0]") ||
                                      QLatin1String(row.member) == QLatin1String("fontSizeActs[0]"))
            << row.member;
        if (*row.icon) EXPECT_FALSE(a->icon().isNull()) << row.member;
        EXPECT_EQ(a->parent(), &w);
    }
    // A few rows checked against the table as the commands are known to users.
    EXPECT_EQ(w.Action("saveResultImageAct")->text(), "Ergebnisbild speichern...");
    EXPECT_EQ(w.Action("loadImageAct")->text(), "Quietra Einzelbild laden...");
    EXPECT_FALSE(w.Action("saveResultImageAct")->isEnabled());
    EXPECT_FALSE(w.Action("frameColorAct")->isChecked());
    EXPECT_FALSE(w.Action("frameColorAct")->isEnabled());
    // The frame colour's text follows its check state.
    w.Action("frameColorAct")->setEnabled(true);
    w.Action("frameColorAct")->setChecked(false);
    EXPECT_EQ(w.Action("frameColorAct")->text(), "Rahmenfarbe: Graukarte");
    w.Action("frameColorAct")->setChecked(true);
    EXPECT_EQ(w.Action("frameColorAct")->text(), "Rahmenfarbe: Ambient");
    // The editor menu of "Ergebnisbild extern öffnen" holds the twelve entries in order.
    QMenu* send = w.Action("sendResultImageToAct")->menu();
    ASSERT_NE(send, nullptr);
    ASSERT_EQ(send->actions().size(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(send->actions()[i], w.Action(QStringLiteral("sendResultImageToActs[%1]").arg(i)));
}

// Exactly the 25 commands with a key get the fixture's sequences; a key the file does not
// know and an empty value leave the command without one.
TEST(MainWindowActions, ShortcutsFromTheFile) {
    SWindowFixture f;
    QString ini = "[Menu]\n";
    int n = 0;
    for (const char* key : kKeys) ini += QStringLiteral("%1=Ctrl+Alt+Shift+%2\n").arg(key).arg(QChar('A' + n++));
    ini += "historyShowAct=Ctrl+Y\n";  // a command without a key: never gets one
    f.WriteShortcuts(ini);
    ZyrMainWindow& w = f.Make();
    int withShortcut = 0;
    for (const QString& member : w.ActionMembers())
        if (!w.Action(member)->shortcut().isEmpty()) ++withShortcut;
    EXPECT_EQ(withShortcut, 25);
    n = 0;
    for (const char* key : kKeys) {
        EXPECT_EQ(w.Action(key)->shortcut(),
                  QKeySequence(QStringLiteral("Ctrl+Alt+Shift+%1").arg(QChar('A' + n++))))
            << key;
    }
    EXPECT_TRUE(w.Action("historyShowAct")->shortcut().isEmpty());

    SWindowFixture g;
    g.WriteShortcuts("[Menu]\nloadImageAct=\nexitAct=Ctrl+Q\nunknownAct=Ctrl+U\n");
    ZyrMainWindow& v = g.Make();
    EXPECT_TRUE(v.Action("loadImageAct")->shortcut().isEmpty());
    EXPECT_EQ(v.Action("exitAct")->shortcut(), QKeySequence("Ctrl+Q"));
    EXPECT_TRUE(v.Action("aboutAct")->shortcut().isEmpty());
}

// The menu bar and every menu in the fixed order.
TEST(MainWindowActions, MenuOrder) {
    SWindowFixture f;
    SMainWindowOptions o = f.Options();
    o.fontFamilies = QStringList{"Arial", "Segoe UI", "Verdana"};
    ZyrMainWindow& w = f.Make(QString(), o);
    QStringList bar;
    for (const QAction* a : w.menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar, (QStringList{"Datei", "Bearbeiten", "Ansicht", "Extras", "Addons", "Information"}));

    EXPECT_EQ(Entries(w.Menu("fileMenu")),
              (QStringList{"Startseite", "---", "Quietra Einzelbild laden...", "Bildsequenz stapeln...",
                           "Bilddaten-Browser...", "History anzeigen...", "---",
                           "Ergebnisbild speichern...", "Ergebnisbild extern öffnen",
                           "Belichtungsreihe erzeugen...", "---", "Ergebnisbild drucken...", "---",
                           "Ergebnisbild in die Zwischenablage...", "---", "Projekte...", "---",
                           "Beenden"}));
    EXPECT_EQ(Entries(w.Menu("projectMenu")),
              (QStringList{"Projekt öffnen...", "Projekt speichern", "Projekt speichern unter..."}));
    EXPECT_EQ(Entries(w.Menu("editMenu")), (QStringList{"Raw Adjust Window", "Tonemapping/Post-Processing", "Farbmodul..."}));
    EXPECT_EQ(Entries(w.Menu("viewMenu")),
              (QStringList{"Exif", "Histogramm", "Interface ein/ausblenden", "---", "Styles...",
                           "Font...", "Fontsize...", "---", "Rahmenfarbe: Graukarte", "---",
                           "Fenster zurücksetzen", "---", "Bildsequenz Player", "Panorama Viewer"}));
    EXPECT_EQ(Entries(w.Menu("styleMenu")),
              (QStringList{"StyleSheet free", "StyleSheet 1", "StyleSheet 2", "StyleSheet 3",
                           "StyleSheet 4", "StyleSheet 5", "StyleSheet 6", "StyleSheet 7"}));
    EXPECT_EQ(Entries(w.Menu("fontFamilyMenu")), (QStringList{"Defaultfont", "---", "Arial", "Verdana"}));
    EXPECT_EQ(Entries(w.Menu("fontSizeMenu")),
              (QStringList{"Fontsize 1", "Fontsize 2", "Fontsize 3", "Fontsize 4", "Fontsize 5"}));
    EXPECT_EQ(Entries(w.Menu("extrasMenu")),
              (QStringList{"Stapelverarbeitung...", "32-Bit Stapelverarbeitung...", "RAW-Entwicklung quietra...", "---", "Benchmark",
                           "---", "Einstellungen...", "Zurücksetzen", "---", "Undopunkt setzen",
                           "Timeline"}));
    EXPECT_EQ(Entries(w.Menu("resetMenu")), (QStringList{"Interface", "Natürliches Korn"}));
    EXPECT_EQ(Entries(w.Menu("informationMenu")),
              (QStringList{"Hilfe...", "Quietra Homepage", "Shortcut Window...", "Rawformat Window...", "Statistik", "---",
                           "Updateprüfung", "Über Quietra..."}));
    EXPECT_EQ(Entries(w.Menu("addonsMenu")),
              (QStringList{"Addon importieren", "Addon entfernen", "Addon Informationen"}));
    // Three commands stand in no menu.
    QSet<QAction*> placed;
    for (QMenu* m : w.findChildren<QMenu*>())
        for (QAction* a : m->actions()) placed.insert(a);
    for (const char* loose : {"getUndoAct", "compareWindowAct", "showInfoAct"})
        EXPECT_FALSE(placed.contains(w.Action(loose))) << loose;
    EXPECT_EQ(w.FontFamilyNames()[0], QString());
    EXPECT_EQ(w.FontFamilyNames()[1], "Arial");
    EXPECT_EQ(w.FontFamilyNames()[2], "Verdana");
}

// The font filter on the named examples, letter case, and the cap of 99 families.
TEST(MainWindowActions, FontFilter) {
    struct Case { const char* family; bool listed; };
    const Case cases[] = {
        {"Arial Black", false}, {"Arial Narrow", false}, {"Calibri Light", false},
        {"Microsoft Sans Serif", false}, {"DejaVu Sans Mono", false},
        {"Gill Sans MT Condensed", false}, {"Comic Sans MS", true}, {"Segoe UI", false},
        {"ARIAL", true}, {"Trebuchet MS", true}, {"Century Gothic", true}, {"Tahoma", true},
        {"Lucida Handwriting", false}, {"Noto Sans", true}, {"Arial Rounded MT Bold", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FilterFontFamilies({c.family}).size(), c.listed ? 1 : 0) << c.family;
    QStringList many;
    for (int i = 0; i < 150; ++i) many << QStringLiteral("Sans %1").arg(i, 3, 10, QChar('0'));
    many.insert(10, "Segoe UI");
    const QStringList taken = FilterFontFamilies(many);
    ASSERT_EQ(taken.size(), 99);
    EXPECT_EQ(taken.first(), "Sans 000");
    EXPECT_EQ(taken.last(), "Sans 098");
    // No wanted family: "Font..." holds only "Defaultfont" and the separator.
    SWindowFixture f;
    SMainWindowOptions o = f.Options();
    o.fontFamilies = QStringList{"Segoe UI", "Webdings"};
    ZyrMainWindow& w = f.Make(QString(), o);
    EXPECT_EQ(Entries(w.Menu("fontFamilyMenu")), (QStringList{"Defaultfont", "---"}));
}

// The document record alone decides the states of the document's commands.
TEST(MainWindowActions, DocumentDecidesStates) {
    auto state = [](const SDocument& d, const char* member) {
        for (const auto& [m, on] : ActionStates(d))
            if (QLatin1String(m) == QLatin1String(member)) return on;
        ADD_FAILURE() << member;
        return false;
    };
    SDocument empty;
    EXPECT_FALSE(state(empty, "saveResultImageAct"));
    EXPECT_FALSE(state(empty, "saveProjectAct"));
    EXPECT_FALSE(state(empty, "getUndoAct"));
    EXPECT_TRUE(state(empty, "loadImageAct"));
    SDocument loaded;
    loaded.seriesLoaded = true;
    EXPECT_FALSE(state(loaded, "saveResultImageAct"));
    EXPECT_TRUE(state(loaded, "saveProjectAsAct"));
    EXPECT_FALSE(state(loaded, "saveProjectAct"));
    loaded.pictureShown = true;
    loaded.changeCount = 1;
    loaded.undoLevel = 0;
    for (const char* m : {"saveResultImageAct", "printResultImageAct", "showExifAct", "saveProjectAct",
                          "getUndoAct", "setUndoAct", "frameColorAct"})
        EXPECT_TRUE(state(loaded, m)) << m;
    loaded.busy = true;
    for (const char* m : {"saveResultImageAct", "loadImageAct", "saveProjectAct", "newProjectAct"})
        EXPECT_FALSE(state(loaded, m)) << m;
    // The window applies the record.
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    for (const auto& [m, on] : ActionStates(w.Document()))
        EXPECT_EQ(w.Action(QLatin1String(m))->isEnabled(), on) << m;
}

// A program that cannot start is reported to the caller; one that can is started detached.
TEST(MainWindowActions, StartExternalProgramReportsTheStart) {
    TestApplication();
    EXPECT_FALSE(ZyrMainWindow::StartExternalProgram("/nonexistent/editor", {"/tmp/x.tif"}));
    EXPECT_FALSE(ZyrMainWindow::StartExternalProgram(QString(), {}));
    EXPECT_TRUE(ZyrMainWindow::StartExternalProgram("/bin/true", {"a b; rm -rf /"}));
}

// Each dialog command opens its own dialog through that dialog's interface; the docks' commands
// show their dock while checked. Nothing of these is left to the "not built" list.
TEST(MainWindowActions, CommandsReachTheirDocksAndDialogs) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    const struct {
        const char* action;
        const char* member;
        const char* call;
    } cases[] = {
        {"aboutAct", "m_pAboutWindow", "exec"},
        {"shortcutWindowAct", "m_pShortcutWindow", "exec"},
        {"rawFormatWindowAct", "m_pRawformatWindow", "exec"},
        {"statisticAct", "m_pStatisticWindow", "exec"},
        {"benchmarkAct", "m_pBenchmarkWindow", "exec"},
        {"compareWindowAct", "m_pCompareDock", "show"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        QAction* a = w.Action(c.action);
        ASSERT_NE(a, nullptr);
        a->setEnabled(true);
        // A finished dialog runs modally: close it once it is up.
        QTimer::singleShot(0, [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (qobject_cast<QDialog*>(top) && top->isVisible()) top->close();
        });
        a->trigger();
        EXPECT_EQ(CallsOf(w, c.member).count(c.call), 1);
    }
    EXPECT_TRUE(w.UnbuiltCalls().filter("about").isEmpty());
    // The history browser is built: its command runs it modally.
    bool historyShown = false;
    QCoreApplication::processEvents();  // the closers queued above run first
    QTimer::singleShot(0, [&historyShown] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "history_window" && top->isVisible()) {
                historyShown = true;
                top->close();
            }
    });
    QAction* history = w.Action("historyShowAct");
    history->setEnabled(true);
    history->trigger();
    EXPECT_TRUE(historyShown);
    EXPECT_TRUE(w.UnbuiltCalls().filter("historyShow").isEmpty());
    // The options window is built: its command opens it modally.
    bool optionsShown = false;
    QCoreApplication::processEvents();  // the closers queued above run first
    QTimer::singleShot(0, [&optionsShown] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "options_window" && top->isVisible()) {
                optionsShown = true;
                top->close();
            }
    });
    w.Action("propertiesAct")->setEnabled(true);
    w.Action("propertiesAct")->trigger();
    EXPECT_TRUE(optionsShown);
    // The checkable compare action hides its dock again when unchecked.
    w.Action("compareWindowAct")->trigger();
    EXPECT_EQ(CallsOf(w, "m_pCompareDock").count("show"), 1);
    EXPECT_FALSE(w.StandIn("m_pCompareDock")->Widget()->isVisible());
}

// A load asks the docks what they own and tells them what happened: the fusion settings go
// into the new exposure series, the import options are read, and after the load the exposure,
// EXIF and post-processing docks hear of it (a new project also presses the automatic denoise).
TEST(MainWindowActions, LoadTalksToTheDocks) {
    SWindowFixture f;
    const QString a = WriteNoisyPicture(f.home.path(), "a.png", 520, 500, 800.0, 3);
    ZyrMainWindow& w = f.Make(QString(), f.Options(true));
    w.loadImage(a, true);
    ASSERT_TRUE(WaitIdle(w, 60000));
    ASSERT_NE(w.Series(), nullptr);
    // The operator dock's kernel and parameters (a fresh dock: the average preset) are the series'.
    const CExposureSeries* series = w.Series()->ExposureSeries();
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->m_sFusionKernel, "MP_calcPixelZyraverage");
    EXPECT_FLOAT_EQ(series->m_Params[2][0], 0.2f);
    // The import options dialog's record reached the model ("Kameradisplay-Anpassung" is on in
    // the dialog, off in an empty record).
    EXPECT_TRUE(Model::DefaultSettings().RawImport().cameraDisplayMatch);
    // The exposure dock shows the series: one box for the one picture.
    auto* exposure = dynamic_cast<ZyrExposureDockWidget*>(w.StandIn("m_pExposureSeriesDock")->Widget());
    ASSERT_NE(exposure, nullptr);
    EXPECT_EQ(exposure->ShownBoxes(), 1);
    EXPECT_EQ(exposure->GroupBox(0)->title(), "a.png");
    // The EXIF dock is the finished one and shows the master picture (a PNG without EXIF).
    auto* exif = qobject_cast<ZyrExifDockwidget*>(w.StandIn("m_pExifDock")->Widget());
    ASSERT_NE(exif, nullptr);
    EXPECT_EQ(exif->windowTitle(), "Exif-Informationen: a.png");
    auto* dock = dynamic_cast<ZyrPostProcessingDockWidget*>(w.StandIn("m_pPostProcessingDockWidget"));
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->DeNoiseState().modeAuto);  // the new project pressed the automatic mode
    // The presets dock is marked: its title shows the mark.
    EXPECT_EQ(w.StandIn("m_pPresetsDockWidget")->Widget()->windowTitle(), ">> Voreinstellungen <<");
}

// The usage counters of starting and loading: one start; a single picture counts once; the
// series dialog counts the series, its pictures, and keeps the largest number of pictures.
TEST(MainWindowActions, UsageCounters) {
    SWindowFixture f;
    const QString a = WriteNoisyPicture(f.home.path(), "a.png", 40, 30, 500.0, 1);
    const QString b = WriteNoisyPicture(f.home.path(), "b.png", 40, 30, 500.0, 2);
    ZyrMainWindow& w = f.Make();
    EXPECT_EQ(w.Statistic("m_iProgramStarted"), 1.0);
    f.prompts.openFiles = {a};
    w.loadImage(QString(), true);
    ASSERT_TRUE(WaitIdle(w));
    EXPECT_EQ(w.Statistic("m_iSingleImagesLoaded"), 1.0);
    EXPECT_EQ(w.Statistic("m_iExposureSeriesLoaded"), 0.0);
    f.prompts.answers = {1, 1};  // "Nein": the changed project is not saved
    f.prompts.openLists = {{a, b}, {a}};
    w.loadExposureLatitude({}, true);
    ASSERT_TRUE(WaitIdle(w));
    w.loadExposureLatitude({}, true);
    ASSERT_TRUE(WaitIdle(w));
    EXPECT_EQ(w.Statistic("m_iExposureSeriesLoaded"), 2.0);
    EXPECT_EQ(w.Statistic("m_iExposureSeriesImagesLoaded"), 3.0);
    EXPECT_EQ(w.Statistic("m_iSeriesHighestImageAmount"), 2.0);
    EXPECT_EQ(w.Statistic("m_iSingleImagesLoaded"), 1.0);
}

// A wheel turn over a combo box anywhere in the program leaves its choice alone; other widgets
// still get their wheel events.
TEST(MainWindowActions, WheelOverComboBoxIsSwallowed) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    QComboBox box;
    box.addItems({"a", "b", "c"});
    box.setCurrentIndex(1);
    QSpinBox spin;
    spin.setRange(0, 10);
    spin.setValue(5);
    const auto wheel = [](QWidget* target) {
        const QPointF at(2, 2);
        QWheelEvent e(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &e);
    };
    wheel(&box);
    EXPECT_EQ(box.currentIndex(), 1);
    wheel(&spin);
    EXPECT_NE(spin.value(), 5);
    (void)w;
}

// The batch command and the browser command open the batch window in their modes; closing it
// without a choice loads nothing.
TEST(MainWindowActions, BatchCommandsOpenTheBatchWindow) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    for (const char* name : {"batchProcessingAct", "exposureSeriesBrowseAct", "batchProcessingZyr32Act"}) {
        SCOPED_TRACE(name);
        QString title, firstFormat;
        QTimer::singleShot(0, [&title, &firstFormat] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* batch = qobject_cast<CBatchWindow*>(top); batch && top->isVisible()) {
                    title = top->windowTitle();
                    firstFormat = batch->FormatCombo()->itemData(0).toString();
                    top->close();
                }
        });
        QAction* a = w.Action(name);
        ASSERT_NE(a, nullptr);
        a->setEnabled(true);
        a->trigger();
        EXPECT_EQ(title, QString(name) == "exposureSeriesBrowseAct" ? "Bilddaten-Browser" : "Stapelverarbeitung");
        // The 32-bit command offers the float formats only.
        EXPECT_EQ(firstFormat, QString(name) == "batchProcessingZyr32Act" ? ".hdr" : ".tif");
    }
    EXPECT_TRUE(w.UnbuiltCalls().filter("batch").isEmpty());
    EXPECT_TRUE(w.UnbuiltCalls().filter("exposureSeriesBrowse").isEmpty());
    EXPECT_EQ(w.Statistic("m_iBatchProcessingOpened"), 2);
    EXPECT_EQ(w.Statistic("m_iImageBrowserOpened"), 1);
}
