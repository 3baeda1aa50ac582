// The window's online services against a server on 127.0.0.1: the update box at the start and
// again from "Updateprüfung", the welcome page's digest, the usage request only after the user
// opted in, and no request at all without a server setting.
#include <gtest/gtest.h>

#include <QAction>
#include <QCryptographicHash>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>

#include "MainWindowTestSupport.h"
#include "app/LanguageManager.h"
#include "mainwindow/OnlinePart.h"
#include "mainwindow/online/OnlineTexts.h"
#include "tests/online/LocalServer.h"

namespace {

QByteArray Versions(int build, const QByteArray& news = {}, const QString& locale = "de_DE") {
    const QByteArray p = Online::ProgramUsageName().toUtf8();
    return p + "_major=3\n" + p + "_minor=32\n" + p + "_build=" + QByteArray::number(build) + "\n" +
           p + "_win_url=https://127.0.0.1/q.exe\n" + (news.isEmpty() ? QByteArray() : p + "_" + locale.toUtf8() + "=" + news + "\n");
}

int Boxes(const CScriptedPrompts& prompts, const QString& title) {
    int n = 0;
    for (const auto& p : prompts.log) n += p.title == title;
    return n;
}

void SetOptions(SWindowFixture& f, const QString& server, bool usage) {
    QSettings options(f.HomePath() + "options.ini", QSettings::IniFormat);
    options.setValue("online/server", server);
    options.setValue("online/usageStatistics", usage);
}

}  // namespace

TEST(OnlineWindow, NewerVersionAnnouncedAtStartAndOnTheMenu) {
    SWindowFixture f;  // first: the application the server's sockets need
    CVersionsServer server;
    // The page and the news are asked for in the program's language (German when none was
    // chosen); an earlier window of this test process may have chosen another.
    const CLanguageManager* language = CLanguageManager::instance();
    const QString locale = language && !language->m_strLocale.isEmpty() ? language->m_strLocale : "de_DE";
    server.bodyFor["versions.ini"] = Versions(3499, "<b>neu</b>", locale);
    server.bodyFor["welcome_quietra_" + locale + ".html"] = "<html>Willkommen</html>";
    SetOptions(f, server.Server(), false);
    ZyrMainWindow& w = f.Make();
    COnlinePart* online = w.Online();
    ASSERT_TRUE(online);
    // The answers may come while the window is made: wait for their effects.
    const QString welcomeIni = f.HomePath() + "welcome.ini";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Boxes(f.prompts, "Update-Information") > 0; }, 10000))
        << server.paths.join(",").toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QSettings(welcomeIni, QSettings::IniFormat).contains("Hash"); }, 10000));
    ASSERT_EQ(Boxes(f.prompts, "Update-Information"), 1);
    EXPECT_TRUE(f.prompts.log.back().text.contains("V3.32.03499")) << f.prompts.log.back().text.toStdString();
    w.Action("updateCheckAct")->trigger();
    EXPECT_EQ(Boxes(f.prompts, "Update-Information"), 2);
    EXPECT_FALSE(w.UnbuiltCalls().contains("updateCheckOnMenu"));
    // The cache of this start, the welcome page's digest; no usage request without consent.
    EXPECT_TRUE(QFile::exists(f.HomePath() + "versiondownload.ini"));
    EXPECT_EQ(QSettings(welcomeIni, QSettings::IniFormat).value("Hash").toString(),
              QString(QCryptographicHash::hash("<html>Willkommen</html>", QCryptographicHash::Md5).toHex()));
    EXPECT_FALSE(online->UsageRequested());
    for (const QString& path : server.paths) EXPECT_FALSE(path.contains("/stat/")) << path.toStdString();
    // News: the button shows them as text, markup escaped.
    online->NewsButton()->click();
    EXPECT_EQ(f.prompts.log.back().title, "Neuigkeiten");
    EXPECT_TRUE(f.prompts.log.back().text.contains("&lt;b&gt;neu&lt;/b&gt;"));
}

TEST(OnlineWindow, UsageRequestOnlyAfterConsentAndNamesThePlatform) {
    SWindowFixture f;
    CVersionsServer server;
    server.bodyFor["versions.ini"] = Versions(3498);
    SetOptions(f, server.Server(), true);
    ZyrMainWindow& w = f.Make();
    ASSERT_TRUE(w.Online()->UsageRequested());
    ASSERT_TRUE(QTest::qWaitFor([&server] { return server.requests >= 3; }, 10000));
    QString usage;
    for (const QString& path : server.paths)
        if (path.contains("/vantix/int/stat/")) usage = path;
    EXPECT_TRUE(usage.endsWith("_" + QSysInfo::productType().left(1).toUpper() + QSysInfo::productType().mid(1) +
                               " 64-Bit.txt")) << usage.toStdString();
    // The current version: no box at the start, the menu command says so.
    EXPECT_EQ(Boxes(f.prompts, "Update-Information"), 0);
    w.Action("updateCheckAct")->trigger();
    ASSERT_EQ(Boxes(f.prompts, "Update-Information"), 1);
    EXPECT_EQ(f.prompts.log.back().text, Online::CurrentVersionHtml());
}

TEST(OnlineWindow, NoServerSettingMeansNoRequest) {
    SWindowFixture f;
    CVersionsServer server;
    ZyrMainWindow& w = f.Make();
    EXPECT_FALSE(w.Online()->Versions().RequestIssued());
    EXPECT_FALSE(w.Online()->WelcomeRequested());
    EXPECT_FALSE(w.Online()->UsageRequested());
    // The news button without news and the home page without a configured address open nothing.
    int opened = 0;
    w.Online()->openUrl = [&opened](const QUrl&) { ++opened; };
    w.Online()->NewsButton()->click();
    w.Action("homepageAct")->trigger();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(f.prompts.Count("tell"), 0);
    EXPECT_EQ(w.Statistic("m_iHomepageOpened"), 2.0);
    w.Action("updateCheckAct")->trigger();
    EXPECT_EQ(f.prompts.log.back().text, Online::CurrentVersionHtml());
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requests, 0);
}
