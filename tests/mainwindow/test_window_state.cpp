// The window's layout files, its default layout and resets, the full-screen interface, the
// event filter and drag acceptance, the tool bars, the undo level and storage, and the grain
// default with its first-start window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include <QApplication>
#include <QDesktopServices>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "app/SettingsWriter.h"
#include "MainWindowTestSupport.h"
#include "app/help/HelpDocument.h"
#include "mainwindow/ActionIcons.h"
#include "model/Exposure.h"
#include "raw/importoptions/RawDevelopmentWindow.h"
#include "app/Progress.h"
#include "app/widgets/Editors.h"
#include "engine/core/EngineState.h"
#include "mainwindow/Cursors.h"
#include "mainwindow/WindowLayout.h"
#include "mainwindow/WindowServices.h"
#include "presets/options/OptionsRecord.h"
#include "views/InfoDock.h"
#include "views/PreviewWidget.h"
#include "views/TimelineDock.h"
#include "presets/options/OptionsWindow.h"
#include <QDir>
#include <QPushButton>

namespace {

QString Ini(const SWindowFixture& f, const char* name) { return f.HomePath() + name; }

// Switches "Sicherheitsabfragen immer anzeigen" for one test.
class CQueries : public IProgressOptions {
public:
    explicit CQueries(bool shown) : m_shown(shown), m_previous(ProgressOptions()) { SetProgressOptions(this); }
    ~CQueries() override { SetProgressOptions(m_previous); }
    int ProgressDisplayIndex() const override { return 3; }
    bool SecurityQueriesShown() const override { return m_shown; }

private:
    bool m_shown;
    const IProgressOptions* m_previous;
};

QDockWidget* Dock(const ZyrMainWindow& w, const char* member) {
    return qobject_cast<QDockWidget*>(w.StandIn(member)->Widget());
}

QStringList ToolBarTexts(const ZyrMainWindow& w) {
    QStringList out;
    for (QAction* a : w.MainToolBar()->actions()) out << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return out;
}

}  // namespace

// The view state written on close comes back at the next start: geometry, the view actions,
// the frame colour and the preview's extra functions.
TEST(WindowState, WindowIniRoundTrip) {
    SWindowFixture f;
    {
        ZyrMainWindow& w = f.Make();
        w.setGeometry(130, 90, 900, 640);
        w.Action("showExifAct")->setChecked(true);
        w.Action("showHistogramMenuAct")->setChecked(true);
        w.Action("compareWindowAct")->setChecked(true);
        w.Action("frameColorAct")->setChecked(true);
        w.Preview()->AdditionalButton()->setChecked(true);
        w.SaveWindowState(true);
        f.window.reset();
    }
    const QSettings s(Ini(f, "window.ini"), QSettings::IniFormat);
    for (const char* key : {"window/geometry", "window/state", "presetsdock/width", "presetsdock/height",
                            "infoact/checked", "infodock/width", "infodock/height", "exifact/checked",
                            "histogramact/checked", "framecoloract/checked",
                            "imagepreview/additional/checked", "comparewindowact/checked",
                            "timelinewindowact/checked"})
        EXPECT_TRUE(s.contains(key)) << key;
    ZyrMainWindow& w = f.Make();
    EXPECT_EQ(w.geometry().size(), QSize(900, 640));
    EXPECT_TRUE(w.Action("showExifAct")->isChecked());
    EXPECT_TRUE(w.Action("showHistogramMenuAct")->isChecked());
    EXPECT_TRUE(w.Action("showHistogramAct")->isChecked());  // both from one key
    EXPECT_TRUE(w.Action("compareWindowAct")->isChecked());
    EXPECT_TRUE(w.Action("frameColorAct")->isChecked());
    EXPECT_EQ(w.Action("frameColorAct")->text(), "Rahmenfarbe: Ambient");  // its slot ran
    EXPECT_TRUE(w.Preview()->AdditionalButton()->isChecked());
    // No series: the info action is off, so the start page shows and the info dock does not.
    EXPECT_FALSE(w.InfoDock()->isHidden() && w.StartDock()->isHidden());
    EXPECT_TRUE(w.InfoDock()->isHidden());
    EXPECT_FALSE(w.StartDock()->isHidden());
}

// A size is restored only from both of its keys; a stored frame colour equal to the current one
// runs no slot, a different one runs it once.
TEST(WindowState, PartialKeysAndFrameColour) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    // The information dock: its size is free (the presets dock keeps its own width and height).
    QDockWidget* presets = w.InfoDock();
    const QSize before = presets->size();
    const QString file = Ini(f, "window.ini");
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue("infodock/width", before.width() + 77);
        s.setValue("framecoloract/checked", w.Action("frameColorAct")->isChecked());
    }
    QSignalSpy toggles(w.Action("frameColorAct"), &QAction::toggled);
    Layout::ReadWindowState(file, w.LayoutParts());
    EXPECT_EQ(presets->size(), before);
    EXPECT_EQ(toggles.count(), 0);
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue("infodock/height", 211);
        s.setValue("framecoloract/checked", !w.Action("frameColorAct")->isChecked());
    }
    Layout::ReadWindowState(file, w.LayoutParts());
    EXPECT_EQ(presets->size(), QSize(before.width() + 77, 211));
    EXPECT_EQ(toggles.count(), 1);
}

// Collapsible sections start open; the filter of the open dialogs is empty until one is stored.
TEST(WindowState, CollapsiblesAndFileFilter) {
    SWindowFixture f;
    const QString c = Ini(f, "collapsibles.ini"), l = Ini(f, "lastfilefilter.ini");
    EXPECT_TRUE(Layout::LoadCollapsibleState(c, "never"));
    EXPECT_FALSE(Layout::HasCollapsibleState(c, "never"));
    Layout::SaveCollapsibleState(c, "exif/gps", false);
    Layout::SaveCollapsibleState(c, "", false);  // an empty key stores nothing
    EXPECT_FALSE(Layout::LoadCollapsibleState(c, "exif/gps"));
    EXPECT_TRUE(Layout::HasCollapsibleState(c, "exif/gps"));
    EXPECT_TRUE(Layout::LoadCollapsibleState(c, ""));
    EXPECT_FALSE(Layout::HasCollapsibleState(c, ""));
    EXPECT_EQ(QSettings(c, QSettings::IniFormat).allKeys(), QStringList{"exif/gps"});

    EXPECT_EQ(Layout::LoadLastFileFilter(l), QString());  // no file
    QSettings(l, QSettings::IniFormat).setValue("Other", 1);
    EXPECT_EQ(Layout::LoadLastFileFilter(l), QString());  // no key
    Layout::SaveLastFileFilter(l, "PNG (*.png)");
    EXPECT_EQ(Layout::LoadLastFileFilter(l), "PNG (*.png)");
}

// The default layout on a 1600 x 1000 screen whose available area starts below a 40-pixel bar:
// the window is 1280 x 800, centred on the area; the EXIF dock floats 40 pixels inside the right
// edge, 120 below the top; the histogram under it; the working docks are docked left and right,
// the info dock and the timeline are tabbed at the bottom.
TEST(WindowState, DefaultLayoutOnAGivenScreen) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    w.Action("showExifAct")->setChecked(true);
    const QRect screen(0, 0, 1600, 1000), available(0, 40, 1600, 960);
    Layout::RestoreDefaultLayout(w.LayoutParts(), screen, available);
    EXPECT_EQ(w.size(), QSize(1280, 800));
    EXPECT_EQ(w.frameGeometry().center(), available.center());
    const QRect g = w.geometry();
    QDockWidget* exif = Dock(w, "m_pExifDock");
    QDockWidget* histogram = Dock(w, "m_pHistogramDock");
    EXPECT_TRUE(exif->isFloating());
    EXPECT_FALSE(exif->isHidden());  // its action is checked
    EXPECT_TRUE(histogram->isHidden());
    EXPECT_EQ(exif->pos(), QPoint(g.x() + g.width() - exif->width() - 40, g.y() + 120));
    EXPECT_EQ(histogram->pos(), QPoint(g.x() + g.width() - histogram->width() - 40, g.y() + exif->height() + 170));
    EXPECT_EQ(w.dockWidgetArea(Dock(w, "m_pZyrOperatorDock")), Qt::LeftDockWidgetArea);
    EXPECT_EQ(w.dockWidgetArea(Dock(w, "m_pPresetsDockWidget")), Qt::LeftDockWidgetArea);
    EXPECT_EQ(w.dockWidgetArea(Dock(w, "m_pPostProcessingDockWidget")), Qt::RightDockWidgetArea);
    EXPECT_EQ(w.dockWidgetArea(w.InfoDock()), Qt::BottomDockWidgetArea);
    EXPECT_EQ(w.dockWidgetArea(w.StartDock()), Qt::TopDockWidgetArea);
    EXPECT_EQ(w.dockWidgetArea(Dock(w, "m_pTimelineDock")), Qt::BottomDockWidgetArea);
    w.show();
    w.InfoDock()->show();
    Dock(w, "m_pTimelineDock")->show();
    EXPECT_TRUE(w.tabifiedDockWidgets(w.InfoDock()).contains(Dock(w, "m_pTimelineDock")));
    EXPECT_FALSE(w.Action("frameColorAct")->isChecked());
}

// Both resets ask only while confirmations are on and change nothing on "Nein"; the
// calculation reset without a series only resets the RAW development window.
TEST(WindowState, ResetsAskAndRespectNo) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    w.setGeometry(100, 100, 500, 400);
    const double resets = w.Statistic("m_iWindowsResetted");
    if (auto* raw = dynamic_cast<ZyrRAWDevelopmentWindow*>(w.Parts().rawDevelopmentWindow)) {
        RawImport::SImportOptionsState changed = raw->State();
        changed.colorspaceGroup = true;
        raw->ApplyState(changed);
    }
    {
        CQueries on(true);
        f.prompts.answers = {1, 1};  // "Nein"
        w.resetInterfaceSettings();
        w.resetGfxCalcSettings();
        ASSERT_EQ(f.prompts.Count("ask"), 2);
        EXPECT_EQ(f.prompts.log[0].title, "Interface zurücksetzen");
        EXPECT_EQ(f.prompts.log[1].title, "Berechnungseinstellungen zurücksetzen");
        EXPECT_EQ(w.geometry(), QRect(100, 100, 500, 400));
        EXPECT_EQ(w.Statistic("m_iWindowsResetted"), resets);
        auto* raw = dynamic_cast<ZyrRAWDevelopmentWindow*>(w.Parts().rawDevelopmentWindow);
        ASSERT_NE(raw, nullptr);
        EXPECT_TRUE(raw->State().colorspaceGroup);  // not reset
        CSettingsWriter::Flush();
        EXPECT_FALSE(QFile::exists(f.HomePath() + "rawdev.ini"));
    }
    {
        CQueries off(false);
        const int calculations = w.CalculationCount();
        w.resetGfxCalcSettings();
        w.resetInterfaceSettings();
        EXPECT_EQ(f.prompts.Count("ask"), 2);  // none more
        auto* raw = dynamic_cast<ZyrRAWDevelopmentWindow*>(w.Parts().rawDevelopmentWindow);
        EXPECT_FALSE(raw->State().colorspaceGroup);  // the import options' defaults, stored at once
        CSettingsWriter::Flush();
        EXPECT_TRUE(QFile::exists(f.HomePath() + "rawdev.ini"));
        EXPECT_EQ(w.CalculationCount(), calculations);
        EXPECT_EQ(w.Statistic("m_iWindowsResetted"), resets + 1);
        EXPECT_NE(w.geometry().size(), QSize(500, 400));
    }
}

// The hidden interface: docks and the main tool bar go, the view commands are off; Escape
// brings back the maximised window and exactly the docks that were shown.
TEST(WindowState, EscapeLeavesFullScreen) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    w.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.Action("showExifAct")->setEnabled(true);
    w.Action("showExifAct")->trigger();
    QDockWidget* exif = Dock(w, "m_pExifDock");
    QDockWidget* presets = Dock(w, "m_pPresetsDockWidget");
    ASSERT_FALSE(exif->isHidden());
    ASSERT_TRUE(presets->isHidden());
    QAction* hide = w.Action("showFullscreenAct");
    hide->setEnabled(true);
    hide->trigger();
    EXPECT_TRUE(w.IsInterfaceHidden());
    EXPECT_TRUE(w.isFullScreen());
    EXPECT_TRUE(exif->isHidden());
    EXPECT_TRUE(w.MainToolBar()->isHidden());
    EXPECT_FALSE(w.Action("showExifAct")->isEnabled());
    EXPECT_FALSE(w.Action("restoreDefaultWindowStateAct")->isEnabled());
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(hide->isChecked());
    EXPECT_FALSE(w.IsInterfaceHidden());
    EXPECT_TRUE(w.isMaximized());
    EXPECT_FALSE(exif->isHidden());
    EXPECT_TRUE(presets->isHidden());
    EXPECT_FALSE(w.MainToolBar()->isHidden());
    EXPECT_TRUE(w.Action("restoreDefaultWindowStateAct")->isEnabled());
    // Escape without the hidden interface is left to the widgets.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(w.eventFilter(&w, &escape));
}

// The wheel never changes a plain combo box; the program's own combo boxes get it. Drags are
// accepted only with URLs.
TEST(WindowState, WheelAndDragFilter) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    QComboBox plain;
    GUI::CComboBox own;
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    EXPECT_TRUE(w.eventFilter(&plain, &wheel));
    EXPECT_FALSE(w.eventFilter(&own, &wheel));
    EXPECT_NE(f.trace.str().find("Wheel event of a 'QComboBox' caught."), std::string::npos);

    QMimeData urls, text;
    urls.setUrls({QUrl::fromLocalFile("/tmp/a.png")});
    text.setText("a.png");
    QDragEnterEvent withUrls(QPoint(1, 1), Qt::CopyAction, &urls, Qt::LeftButton, Qt::NoModifier);
    QDragEnterEvent withText(QPoint(1, 1), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &withUrls);
    QCoreApplication::sendEvent(&w, &withText);
    EXPECT_TRUE(withUrls.isAccepted());
    EXPECT_FALSE(withText.isAccepted());
}

// The main tool bar: the start set, and the working set once a picture is loaded (no family
// application is registered, so no family combo box).
TEST(WindowState, ToolBarsInOrder) {
    SWindowFixture f;
    const QString picture = WriteNoisyPicture(f.home.path(), "a.png", 97, 61, 800.0, 5);
    ZyrMainWindow& w = f.Make();
    EXPECT_EQ(w.MainToolBar()->iconSize(), QSize(38, 38));
    EXPECT_FALSE(w.MainToolBar()->toggleViewAction()->isEnabled());
    EXPECT_EQ(ToolBarTexts(w),
              (QStringList{"Bilddaten-Browser...", "|", "History anzeigen...", "|",
                           "Quietra Einzelbild laden...", "Bildsequenz stapeln...", "Projekt öffnen...",
                           "|", "Stapelverarbeitung...", "|", "Beispiel laden", "Beispiel laden",
                           "Beispiel laden"}));
    w.loadImage(picture, true);
    ASSERT_TRUE(WaitIdle(w));
    EXPECT_EQ(ToolBarTexts(w),
              (QStringList{"Startseite", "|", "History anzeigen...", "|", "Projekt speichern", "|",
                           "Raw Adjust Window", "Tonemapping/Post-Processing", "|",
                           "Ergebnisbild speichern...", "Ergebnisbild drucken...", "|",
                           "Ergebnisbild extern öffnen", "Belichtungsreihe erzeugen...", "|",
                           "Undopunkt setzen", "Timeline", "|", "Histogramm"}));
    EXPECT_TRUE(w.MainToolBar()->findChildren<QComboBox*>().isEmpty());
}

// The view commands count their use; the two histogram actions keep one state.
TEST(WindowState, ViewCommandsAndCounters) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    for (const char* m : {"showExifAct", "showHistogramAct", "showHistogramMenuAct", "compareWindowAct"})
        w.Action(m)->setEnabled(true);
    w.Action("showExifAct")->trigger();
    w.Action("showHistogramAct")->trigger();  // the tool-bar one
    w.Action("compareWindowAct")->trigger();
    EXPECT_EQ(w.Statistic("m_iExifViewed"), 1);
    EXPECT_EQ(w.Statistic("m_iHistogramViewed"), 1);
    EXPECT_EQ(w.Statistic("m_iCompareWindowViewed"), 1);
    EXPECT_TRUE(w.Action("showHistogramMenuAct")->isChecked());
    EXPECT_FALSE(Dock(w, "m_pHistogramDock")->isHidden());
    w.histogramDockClosed();
    EXPECT_FALSE(w.Action("showHistogramMenuAct")->isChecked());
    EXPECT_FALSE(w.Action("showHistogramAct")->isChecked());
    w.Action("showHistogramMenuAct")->trigger();
    EXPECT_TRUE(w.Action("showHistogramAct")->isChecked());
    EXPECT_EQ(w.Statistic("m_iHistogramViewed"), 2);
    // The options count their opening (closed here as soon as they show).
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "options_window" && top->isVisible()) top->close();
    });
    w.Action("propertiesAct")->trigger();
    EXPECT_EQ(w.Statistic("m_iOptionsOpened"), 1);
    // Help is looked up beside the program, in the interface language.
    EXPECT_EQ(WindowServices::HelpFilePath("/opt/quietra", "en_GB"), "/opt/quietra/help/quietrahelp3_en_GB.pdf");
    EXPECT_TRUE(w.HelpFilePath().startsWith(f.program.path() + "/help/quietrahelp3_"));
    // A missing help file is named to the user instead of opening nothing.
    const size_t told = f.prompts.log.size();
    w.help();
    ASSERT_EQ(f.prompts.log.size(), told + 1);
    EXPECT_TRUE(f.prompts.log.back().text.contains("quietrahelp3_")) << f.prompts.log.back().text.toStdString();
    EXPECT_EQ(w.Statistic("m_iHelpOpened"), 1);
}

// The undo-load action's state and icon follow the level; the limit of undo points per entry.
TEST(WindowState, UndoLevelAndLimits) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    const struct {
        int level, stored;
        const char* icon;
        bool enabled;
    } cases[] = {{-5, -1, "UndoLaden", false}, {0, 0, "UndoLaden01", true},
                 {9, 9, "UndoLaden10", true},   {12, 12, "UndoLaden10p", true},
                 {3, 3, "UndoLaden04", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        w.SetUndoLevel(c.level);
        EXPECT_EQ(w.UndoLevel(), c.stored);
        EXPECT_EQ(w.UndoIconName(), c.icon);
        EXPECT_EQ(w.Action("getUndoAct")->icon().pixmap(32, 32).toImage(),
                  ActionIcon(c.icon).pixmap(32, 32).toImage());
        EXPECT_EQ(w.Action("getUndoAct")->isEnabled(), c.enabled);
    }
    EXPECT_EQ(w.HighestUndoLevel(), 12);
    const std::pair<const char*, int> limits[] = {{"1", 1}, {"5", 5}, {"10", 10}, {"20", 20},
                                                 {"50", 50}, {"beliebig", 134217727}};
    for (const auto& [entry, count] : limits) EXPECT_EQ(WindowServices::MaxUndoCount(entry), count) << entry;
    EXPECT_EQ(Options::UndoAmount(5), 134217727);
    int tw = 0, th = 0;
    WindowServices::UndoThumbnailSize(1920, &tw, &th);
    EXPECT_EQ(QSize(tw, th), QSize(384, 288));
}

// Surplus undo points are removed; only the asking call with confirmations on asks, and "Nein"
// keeps them. The timeline keeps the newest point.
TEST(WindowState, UndoStorageCleanUp) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    auto* timeline = dynamic_cast<ZyrTimelineDockWidget*>(w.Parts().timelineDock);
    ASSERT_NE(timeline, nullptr);
    // Undo points of a few bytes each in the per-user folder.
    const auto fill = [&] {
        for (int i = timeline->GetPointCount(); i < 3; ++i) {
            const QString folder = f.HomePath() + QString("temp%1").arg(i);
            QDir().mkpath(folder);
            QFile data(folder + "/undo.dat");
            ASSERT_TRUE(data.open(QIODevice::WriteOnly));
            data.write(QByteArray(64, 'u'));
            timeline->AddPoint(nullptr, 0, 0, i, QString("point %1").arg(i), true);
        }
    };
    fill();
    auto* options = dynamic_cast<ZyrOptionsWindow*>(w.Parts().optionsWindow);
    ASSERT_NE(options, nullptr);
    Options::SProgramOptions record = options->State().Current();
    const auto limits = [&](int amountIndex) {
        record.undoAmountIndex = amountIndex;
        record.undoSafetyGB = 1.0;
        ASSERT_TRUE(options->State().Apply(record));
    };
    // Every point kept, 1 GB free asked for: nothing is offered (-1 or 0).
    limits(5);
    EXPECT_LE(w.CheckUndoStorage(true), 0);
    EXPECT_EQ(f.prompts.Count("ask"), 0);
    EXPECT_EQ(timeline->GetPointCount(), 3);
    // Keep one point at most.
    limits(0);
    {
        CQueries on(true);
        w.CheckUndoStorage(false);
        EXPECT_EQ(f.prompts.Count("ask"), 0);
        EXPECT_EQ(timeline->GetPointCount(), 1);
        fill();
        f.prompts.answers = {1};
        w.CheckUndoStorage(true);
        ASSERT_EQ(f.prompts.Count("ask"), 1);
        EXPECT_EQ(f.prompts.log.back().title, "Undo-Speicherplatz");
        EXPECT_EQ(timeline->GetPointCount(), 3);
    }
    {
        CQueries off(false);
        w.CheckUndoStorage(true);
        EXPECT_EQ(f.prompts.Count("ask"), 1);
        EXPECT_EQ(timeline->GetPointCount(), 1);
    }
    // The newest point is the one kept, now in the first folder.
    EXPECT_EQ(timeline->Caption(0), "point 2");
}

// The grain default: no key or a value that is no grain mode gives 1; the first-start window
// stays away in filter mode and for an image editor host, the reset shows it.
TEST(WindowState, GrainDefaultMode) {
    SWindowFixture f;
    const QString file = f.HomePath() + "graindefaultmode.ini";
    const struct {
        const char* value;  // null: no key
        int mode;
    } cases[] = {{nullptr, 1}, {"0", 0}, {"1", 1}, {"7", 1}, {"-1", 1}, {"abc", 1}};
    for (const auto& c : cases) {
        QFile::remove(file);
        QSettings s(file, QSettings::IniFormat);
        if (c.value) s.setValue("graindefault", c.value);
        else s.setValue("other", 0);
        s.sync();
        MP_UI_SetGrainEngineActiveMode(c.mode == 1 ? 0 : 1);
        EXPECT_EQ(WindowServices::LoadGrainDefaultMode(file), c.mode) << (c.value ? c.value : "none");
        EXPECT_EQ(MP_UI_GetGrainEngineActiveMode(), c.mode);
    }

    ZyrMainWindow& w = f.Make();
    int shown = 0;
    auto closeGrainWindow = [&shown] {
        QTimer::singleShot(0, [&shown] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == "graindefault_window" && top->isVisible()) {
                    ++shown;
                    top->close();
                }
        });
    };
    QFile::remove(file);
    const_cast<SDocument&>(w.Document()).pluginType = "FILTER";
    closeGrainWindow();
    w.ShowGrainEngineModeWindow(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, 0);
    const_cast<SDocument&>(w.Document()).pluginType.clear();
    const_cast<SDocument&>(w.Document()).importApplication = "Photoshop";
    QFile::remove(file);
    closeGrainWindow();
    w.ShowGrainEngineModeWindow(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(QFile::exists(file));  // the question waits for the menu
    closeGrainWindow();
    w.resetGrainEngineModeSettings();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("graindefault").toInt(), 1);
}

// Pixmaps of nothing are nothing; a histogram without a source or the post-processing buffer
// leaves the dock and the action's icon alone.
TEST(WindowState, PixmapsAndHistogramOfNothing) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    QPixmap p;
    const uint16_t pixel[3] = {1, 2, 3};
    ZyrMainWindow::MakePixmap(p, nullptr, 4, 4);
    EXPECT_TRUE(p.isNull());
    ZyrMainWindow::MakePixmap(p, pixel, 0, 1);
    EXPECT_TRUE(p.isNull());
    ZyrMainWindow::MakePixmap(p, pixel, 1, 1);
    EXPECT_EQ(p.size(), QSize(1, 1));
    EXPECT_TRUE(w.GetSourcePixmap().isNull());
    EXPECT_TRUE(w.GetResultPixmap().isNull());
    const QImage icon = w.Action("showHistogramMenuAct")->icon().pixmap(32, 28).toImage();
    w.DrawHistogram(nullptr, false, 100, 50, true);
    EXPECT_EQ(w.Action("showHistogramMenuAct")->icon().pixmap(32, 28).toImage(), icon);
    EXPECT_FALSE(w.IsAddonActive(128));
    EXPECT_EQ(w.GetAddonPPXmlFile(128), QString());
    EXPECT_EQ(w.GetAddonPresetsFolder(0), QString());
}

// The fourteen cursors exist once a window was built, each 32 x 32 with its hot spot.
TEST(WindowState, CursorsWithTheirHotSpots) {
    SWindowFixture f;
    f.Make();
    const struct {
        ECursor cursor;
        const char* name;
        QPoint hot;
    } cases[] = {
        {ECursor::Arrow, "Arrow", {1, 0}},           {ECursor::Pipette, "Pipette", {0, 29}},
        {ECursor::ClosedHand, "ClosedHand", {9, 9}}, {ECursor::OpenHand, "OpenHand", {9, 9}},
        {ECursor::Cross, "Cross", {16, 15}},         {ECursor::Paint, "Paint", {2, 2}},
        {ECursor::PaintStamp, "PaintStamp", {2, 2}}, {ECursor::Smooth, "Smooth", {6, 3}},
        {ECursor::SmoothStamp, "SmoothStamp", {6, 3}}, {ECursor::DeGhost, "DeGhost", {3, 3}},
        {ECursor::Clear, "Clear", {6, 5}},           {ECursor::ClearStamp, "ClearStamp", {6, 5}},
        {ECursor::DragDirection, "DragDirection", {12, 12}}, {ECursor::Fill, "Fill", {10, 21}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QString(CursorTable()[size_t(c.cursor)].resource), QString(":/cursor/Cursor_%1.png").arg(c.name));
        const QCursor& cursor = AppCursor(c.cursor);
        EXPECT_EQ(cursor.hotSpot(), c.hot);
        const QImage image = cursor.pixmap().toImage();
        ASSERT_EQ(image.size(), QSize(32, 32));
        int opaque = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) opaque += qAlpha(image.pixel(x, y)) > 128;
        EXPECT_GT(opaque, 20);  // something is drawn
        EXPECT_LT(opaque, 32 * 32 / 2);  // and it is a shape, not a block
    }
}

namespace {

QImage IconImage(const QIcon& icon) { return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); }

// Pixels of the badge's red (strongly red, little green and blue).
int RedPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 200 && c.red() > 150 && c.green() < 100 && c.blue() < 100) ++n;
        }
    return n;
}

// Takes the URLs the desktop would open.
class CUrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// Pages of a PDF: its page objects ("/Type /Page", not "/Type /Pages").
int PdfPages(const QByteArray& pdf) {
    int n = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
        if (pdf.mid(at + 11, 1) != "s") ++n;
    return n;
}

}  // namespace

// The undo action shows a picture per level: a bare grey arrow without undo points, the arrow
// with a red number badge for 1..10 and "10+"; every level its own picture.
TEST(WindowState, UndoIconsArePictures) {
    TestApplication();
    const QStringList names = {"UndoLaden",   "UndoLaden01", "UndoLaden02", "UndoLaden03",
                               "UndoLaden04", "UndoLaden05", "UndoLaden06", "UndoLaden07",
                               "UndoLaden08", "UndoLaden09", "UndoLaden10", "UndoLaden10p"};
    QList<QImage> images;
    for (const QString& name : names) images << IconImage(ActionIcon(name));
    // The badge is 9/16 x 8/16 of the icon: 18 x 16 = 288 pixels at 32, less the number's
    // white and the rounded corners; none on the bare arrow.
    EXPECT_EQ(RedPixels(images[0]), 0);
    for (int i = 1; i < images.size(); ++i) EXPECT_GT(RedPixels(images[i]), 120) << names[i].toStdString();
    for (int i = 0; i < images.size(); ++i)
        for (int j = i + 1; j < images.size(); ++j)
            EXPECT_NE(images[i], images[j]) << names[i].toStdString() << " " << names[j].toStdString();
    // Not the initials tile every other name gets.
    EXPECT_NE(images[0], IconImage(ActionIcon("UndoLadenX")));
}

// The guide is written as PDF (a forced page break starts a page); nothing is written without
// text or where no folder can be made. "Hilfe..." opens the guide of the interface language
// beside the program with the desktop's opener.
TEST(WindowState, HelpGuideOpensWithTheDesktop) {
    SWindowFixture f;
    QTemporaryDir dir;
    const QString three = dir.path() + "/three.pdf";
    ASSERT_TRUE(Help::WriteHelpPdf("<h1>A</h1><p style=\"page-break-after:always\">1</p>"
                                   "<p style=\"page-break-after:always\">2</p><p>3</p>",
                                   three));
    QFile pdf(three);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_EQ(PdfPages(bytes), 3);
    QString error;
    EXPECT_FALSE(Help::WriteHelpPdf("  ", dir.path() + "/empty.pdf", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.path() + "/empty.pdf"));
    EXPECT_FALSE(Help::WriteHelpPdf("<p>x</p>", three + "/under_a_file.pdf"));

    ZyrMainWindow& w = f.Make();
    const QString guide = w.HelpFilePath();
    ASSERT_TRUE(guide.startsWith(f.program.path() + "/help/quietrahelp3_"));
    ASSERT_TRUE(Help::WriteHelpPdf("<p>Hilfe</p>", guide));
    CUrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    const size_t told = f.prompts.log.size();
    w.Action("helpAct")->trigger();
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(guide));
    EXPECT_EQ(f.prompts.log.size(), told);
    EXPECT_EQ(w.Statistic("m_iHelpOpened"), 1);
}

// The information windows run from their own commands; the sequence player and the panorama
// viewer need a picture, count their opening and run without a "not available" note; in series
// work the histogram is drawn from the series.
TEST(WindowState, InformationAndViewerWindows) {
    SWindowFixture f;
    const QString picture = WriteNoisyPicture(f.home.path(), "a.png", 97, 61, 800.0, 5);
    ZyrMainWindow& w = f.Make();
    auto closeSoon = [] {
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
    };
    const std::pair<const char*, const char*> windows[] = {{"statisticAct", "m_pStatisticWindow"},
                                                           {"shortcutWindowAct", "m_pShortcutWindow"},
                                                           {"rawFormatWindowAct", "m_pRawformatWindow"}};
    for (const auto& [action, member] : windows) {
        closeSoon();
        w.Action(action)->trigger();
        EXPECT_EQ(CallsOf(w, member).count("exec"), 1) << action;
    }
    EXPECT_FALSE(w.Action("sequencePlayerAct")->isEnabled());
    EXPECT_FALSE(w.Action("panoramaAct")->isEnabled());
    w.loadImage(picture, true);
    ASSERT_TRUE(WaitIdle(w));
    const size_t told = f.prompts.log.size();
    for (const char* action : {"sequencePlayerAct", "panoramaAct"}) {
        ASSERT_TRUE(w.Action(action)->isEnabled()) << action;
        closeSoon();
        w.Action(action)->trigger();
    }
    EXPECT_EQ(w.Statistic("m_iSequencePlayerOpened"), 1);
    EXPECT_EQ(w.Statistic("m_iPanoramaViewerOpened"), 1);
    EXPECT_EQ(f.prompts.log.size(), told);
    EXPECT_TRUE(w.UnbuiltCalls().isEmpty()) << w.UnbuiltCalls().join(", ").toStdString();

    // In series work the histogram is the series' own (no chain result is needed).
    w.Commands().SetDockMode(1);
    ASSERT_FALSE(w.Commands().IsFinishing());
    w.updateHistogram();
    const SImageRef series = w.GetSeriesImage();
    ASSERT_NE(series.pixels, nullptr);
    const IHistogramDock* dock = w.Parts().histogramDock;
    const QImage expected =
        IExposure::CreateHistogramPixmap(series.pixels, series.width, series.height, 32, 28, dock->IsLuminanceChecked(),
                                         dock->IsRedChecked(), dock->IsGreenChecked(), dock->IsBlueChecked(),
                                         dock->IsCumulativeChecked())
            .toImage();
    EXPECT_EQ(w.Action("showHistogramMenuAct")->icon().pixmap(32, 28).toImage(), expected);
}

#include "test_window_state.moc"
