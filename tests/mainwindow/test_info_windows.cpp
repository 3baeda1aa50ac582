// The information windows in the main window: the counters persist from start to start and the
// report shows them, the RAW camera list exports to the browser through the opener, the
// shortcut list shows the keys set up at start, and the window reset checks the welcome box.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>

#include "MainWindowTestSupport.h"
#include "info/RecordingOpener.h"
#include "info/InfoWindows.h"

namespace {

template <class Window>
Window* Part(const ZyrMainWindow& w, const char* member) {
    return dynamic_cast<Window*>(w.StandIn(member)->Widget());
}

}  // namespace

TEST(MainWindowInfo, CountersReportExportAndShortcuts) {
    SWindowFixture f;
    f.WriteShortcuts("[Menu]\nsaveProjectAsAct=Ctrl+Shift+S\nloadImageAct=Ctrl+L\n"
                     "[Other]\nmagnifierLock=Shift+Up\n");
    const QString picture = WriteNoisyPicture(f.home.path(), "a.png", 520, 500, 800.0, 3);
    f.Make();
    f.window.reset();
    ZyrMainWindow& w = f.Make();
    w.loadImage(picture, true);
    ASSERT_TRUE(WaitIdle(w, 60000));
    EXPECT_EQ(w.Statistic("m_iProgramStarted"), 2.0);
    EXPECT_EQ(w.Statistic("m_iSingleImagesLoaded"), 1.0);
    // The preview chain's run time, counted from its worker thread.
    EXPECT_GT(w.Statistic("m_iHighestPPCalcTime"), 0.0);
    EXPECT_EQ(QSettings(f.HomePath() + "statistic.ini", QSettings::IniFormat)
                  .value("m_iProgramStarted").toInt(), 2);

    auto* report = Part<ZyrStatisticWindow>(w, "m_pStatisticWindow");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->objectName(), "statistic_window");
    report->show();
    EXPECT_TRUE(report->TextBrowser()->toPlainText().contains("Programmstarts: 2"));
    EXPECT_TRUE(report->TextBrowser()->toPlainText().contains("Einzelbilder eingeladen: 1"));
    report->close();

    CRecordingOpener opener;
    auto* raw = Part<ZyrRawformatWindow>(w, "m_pRawformatWindow");
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->objectName(), "Rawformat window");
    raw->show();
    raw->ProducerComboBox()->setCurrentIndex(raw->ProducerComboBox()->findText("Canon"));
    raw->BrowserButton()->click();
    ASSERT_EQ(opener.urls.size(), 1);
    EXPECT_EQ(opener.urls[0], QUrl::fromLocalFile(f.HomePath() + "rawformat.html"));
    raw->close();

    auto* shortcuts = Part<ZyrShortcutWindow>(w, "m_pShortcutWindow");
    ASSERT_NE(shortcuts, nullptr);
    EXPECT_TRUE(shortcuts->Html().contains("<b>KEY_Ctrl KEY_Shift S</b>"));
    EXPECT_TRUE(shortcuts->Html().contains("[Menu]loadImageAct</font><br><font size=4><b>KEY_Ctrl L</b>"));
    EXPECT_TRUE(shortcuts->Html().contains("[Other]magnifierLock</font><br><font size=4><b>KEY_Shift KEY_Up</b>"));
}

// "Fenster zurücksetzen" writes "ShowAlways" true, also when the window was never shown;
// merely starting writes nothing.
TEST(MainWindowInfo, WindowResetChecksTheWelcomeBox) {
    SWindowFixture f;
    {
        QSettings ini(f.HomePath() + "welcome.ini", QSettings::IniFormat);
        ini.setValue("ShowAlways", false);
    }
    ZyrMainWindow& w = f.Make();
    auto* welcome = Part<ZyrWelcomeWindow>(w, "m_pWelcomeWindow");
    ASSERT_NE(welcome, nullptr);
    EXPECT_FALSE(welcome->IsShowAlwaysChecked());
    QAction* reset = w.Action("restoreDefaultWindowStateAct");
    reset->setEnabled(true);
    reset->trigger();
    EXPECT_TRUE(welcome->IsShowAlwaysChecked());
    EXPECT_TRUE(QSettings(f.HomePath() + "welcome.ini", QSettings::IniFormat).value("ShowAlways").toBool());
}
