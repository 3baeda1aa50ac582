// The windows driven offscreen: the report rebuilt at each show, the camera list's filter and
// export, the shortcut list's page, the welcome window's check box and "welcome.ini".
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>

#include "InfoTestSupport.h"
#include "app/Shortcuts.h"
#include "info/InfoWindows.h"
#include "info/Statistic.h"

// Counters changed while the window is closed show at the next opening.
TEST(StatisticWindow, ReportRebuiltAtEveryShow) {
    TestApplication();
    STempHome home;
    ZyrStatistic s(home.Path());
    ZyrStatisticWindow w(nullptr, &s);
    w.show();
    EXPECT_TRUE(w.TextBrowser()->toPlainText().contains("Programmstarts: 0"));
    w.ExitButton()->click();
    EXPECT_FALSE(w.isVisible());
    s.AddValue("m_iProgramStarted", 2);
    w.show();
    EXPECT_TRUE(w.TextBrowser()->toPlainText().contains("Programmstarts: 2"));
    EXPECT_EQ(w.TextBrowser()->size(), QSize(600, 600));
}

// The maker filter and the export through the opener; the browser's size from the screen.
TEST(RawformatWindow, FilterAndExport) {
    TestApplication();
    STempHome home;
    Info::SetScreenSizeForTests(QSize(1920, 1080));
    CRecordingOpener opener;
    ZyrRawformatWindow w(nullptr, home.Path());
    Info::SetScreenSizeForTests(QSize());
    EXPECT_EQ(w.TextBrowser()->size(), QSize(1343, 671));
    EXPECT_TRUE(w.Html().isEmpty());  // built at the first show
    ASSERT_EQ(w.ProducerComboBox()->count(), 2 + 73);
    w.show();
    EXPECT_TRUE(w.Html().contains("(1097)"));
    EXPECT_EQ(w.Html().count("<u>"), 73);
    w.ProducerComboBox()->setCurrentIndex(w.ProducerComboBox()->findText("Canon"));
    EXPECT_EQ(w.Html().count("<u>"), 1);
    EXPECT_TRUE(w.Html().contains("Suchfilter: Canon"));
    w.BrowserButton()->click();
    ASSERT_EQ(opener.urls.size(), 1);
    EXPECT_EQ(opener.urls[0], QUrl::fromLocalFile(home.Path() + "rawformat.html"));
    QFile f(home.Path() + "rawformat.html");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "\xEF\xBB\xBF" + ("<font face=Arial,Verdana>" + w.Html() + "\n").toUtf8());
    w.CloseButton()->click();
    EXPECT_FALSE(w.isVisible());
}

// A page that cannot be written opens nothing.
TEST(ShortcutWindow, PageOnceAndNoOpenWithoutFile) {
    TestApplication();
    STempHome home;
    CRecordingOpener opener;
    ZyrShortcutWindow w(nullptr, home.Path() + "missing");
    CShortcutRegistry registry(QStringLiteral("/nonexistent/shortcuts.ini"));
    registry.SetGroup("Menu");
    registry.RegisterSequence("helpAct", QKeySequence("F1"));
    w.BuildShortcutList(&registry);
    EXPECT_TRUE(w.TextBrowser()->toPlainText().contains("[Menu]helpAct"));
    w.BrowserButton()->click();
    EXPECT_TRUE(opener.urls.isEmpty());
    ZyrShortcutWindow empty(nullptr, home.Path());
    empty.BuildShortcutList(nullptr);
    EXPECT_TRUE(empty.Html().isEmpty());
}

// No file: checked and nothing written; "false": unchecked; a click writes at once; the reset
// checks and writes true.
TEST(WelcomeWindow, CheckBoxAndWelcomeIni) {
    TestApplication();
    STempHome home;
    const QString ini = home.Path() + "welcome.ini";
    {
        ZyrWelcomeWindow w("<p>Hallo</p>", home.Path(), nullptr);
        EXPECT_TRUE(w.IsShowAlwaysChecked());
        EXPECT_FALSE(QFile::exists(ini));
        QTest::mouseClick(w.ShowAlwaysCheckBox(), Qt::LeftButton, {},
                          w.ShowAlwaysCheckBox()->rect().center());
        EXPECT_FALSE(w.IsShowAlwaysChecked());
        EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("ShowAlways").toString(), "false");
    }
    {
        testing::internal::CaptureStdout();
        ZyrWelcomeWindow w(QString(), home.Path(), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "WelcomeShowAlways 0\n");
        EXPECT_FALSE(w.IsShowAlwaysChecked());
        w.ResetShowAlways();
        EXPECT_TRUE(w.IsShowAlwaysChecked());
        EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("ShowAlways").toString(), "true");
    }
}

// Links of the welcome page go to the opener, and only web links.
TEST(WelcomeWindow, LinksReachTheOpenerOnlyForWeb) {
    TestApplication();
    STempHome home;
    CRecordingOpener opener;
    ZyrWelcomeWindow w("<a href=\"https://example.org\">x</a>", home.Path(), nullptr);
    emit w.TextBrowser()->anchorClicked(QUrl("https://example.org"));
    emit w.TextBrowser()->anchorClicked(QUrl("file:///tmp/x"));
    ASSERT_EQ(opener.urls.size(), 1);
    EXPECT_EQ(opener.urls[0], QUrl("https://example.org"));
}
