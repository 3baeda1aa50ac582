// The version check: request addresses, the versions file and its cache, the update notice, and
// the whole check against a small HTTP server on 127.0.0.1 with an injected clock.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "mainwindow/online/OnlineTexts.h"
#include "mainwindow/online/VersionCheck.h"
#include "tests/online/LocalServer.h"

namespace {

// The key prefix of every entry in the versions file (each key is this text, an underscore and a
// field name). It is also the product name that the update notice shows in front of the version.
const QString kPrefix = "Quietra Rauschfrei";

// Builds the three version lines and then appends `extra` unchanged, so every line in `extra` must
// end with its own "\n". For example, VersionsFile(3, 32, 3499) is three lines whose build value
// is 3499.
QByteArray VersionsFile(int major, int minor, int build, const QByteArray& extra = {}) {
    return "Quietra Rauschfrei_major=" + QByteArray::number(major) + "\nQuietra Rauschfrei_minor=" +
           QByteArray::number(minor) + "\nQuietra Rauschfrei_build=" + QByteArray::number(build) + "\n" + extra;
}

// A failed ASSERT_TRUE here only returns from this void helper. The calling test goes on, but it
// is marked failed. Truncate means an older file is replaced, not appended to.
void WriteFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// A missing or unreadable file reads as an empty array, so the comparisons against expected
// contents fail instead of crashing.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QCoreApplication keeps argc and argv, so they are static and outlive it. The one instance is
// built on the first call, never deleted and shared by all tests. The sockets, QSignalSpy::wait
// and processEvents need it.
QCoreApplication* App() {
    static int argc = 1;
    static char name[] = "test_online";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return app;
}


}  // namespace

// An address is built only for https, or for plain http to 127.0.0.1. The host name localhost is
// refused like any other plain-http host. "vantix/int/" and the file name go after the server, and
// a trailing slash on a base path does not double.
TEST(OnlineTexts, RequestAddressesNeedHttpsOrTheLocalHost) {
    struct Case {
        const char* server;
        const char* url;  // "" : no request
    };
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"http://example.com", ""},  // plain http elsewhere
        {"ftp://example.com", ""},
        {"example.com", ""},
        {"https://example.com", "https://example.com/vantix/int/versions.ini"},
        {"https://example.com/base/", "https://example.com/base/vantix/int/versions.ini"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/vantix/int/versions.ini"},
        {"http://localhost:8080", ""},
    };
    // The expected "" is compared with the string of the returned URL, so a refused server must
    // produce an empty URL string.
    for (const Case& c : cases) EXPECT_EQ(Online::RequestUrl(c.server, "versions.ini").toString(), QString(c.url)) << c.server;
}

TEST(OnlineTexts, VersionNumbersAndNotice) {
    // (3 × 1000 + 32) × 100,000 + 3498 = 303,203,498, the same formula the cases below check
    // through VersionNumber.
    EXPECT_EQ(Online::CurrentVersionNumber(), 303203498);
    struct Case {
        int64_t major, minor, build;
        int64_t number;
        const char* shown;  // "" : no notice
    };
    // A notice appears only for a number above the current one: build 3499 beats 3498, while an
    // equal or lower number gives an empty string. The minor number is shown with at least two
    // digits and the build with five.
    const Case cases[] = {
        {3, 32, 3498, 303203498, ""},
        {3, 32, 3499, 303203499, "Quietra Rauschfrei V3.32.03499"},
        {3, 100, 0, 310000000, "Quietra Rauschfrei V3.100.00000"},  // (3 × 1000 + 100) × 100,000
        {2, 999, 99999, 299999999, ""},
        {0, 0, 0, 0, ""},  // nothing arrived
        // 2,147,483,647 × 1000 would wrap 32 bits; in 64 bits it is plainly newer.
        {2147483647, 0, 0, int64_t(2147483647) * 100000000, "Quietra Rauschfrei V2147483647.00.00000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(Online::VersionNumber(c.major, c.minor, c.build), c.number);
        Online::SVersionsFile v;
        v.major = c.major;
        v.minor = c.minor;
        v.build = c.build;
        // The record has no download URL here, so these cases test only the version text.
        const QString html = Online::UpdateNoticeHtml(v, kPrefix, "dl.example.com");
        if (*c.shown)
            EXPECT_TRUE(html.contains(c.shown)) << html.toStdString();
        else
            EXPECT_TRUE(html.isEmpty());
    }
}

// The prefix is escaped, not read as markup. A link is made only for https to the host given as
// the last argument. That host is matched regardless of case and appears in lower case in the
// href, and "&" in the query becomes "&amp;".
TEST(OnlineTexts, ServerTextsAreEscapedAndLinksOnlyToTheServer) {
    Online::SVersionsFile v;
    v.major = 4;
    struct Case {
        const char* url;
        const char* link;  // the href expected, "" : no link at all
    };
    const Case cases[] = {
        {"https://dl.example.com/q.exe", "https://dl.example.com/q.exe"},
        {"https://DL.example.com/q?a=1&b=2", "https://dl.example.com/q?a=1&amp;b=2"},  // host as a URL has it
        {"http://dl.example.com/q.exe", ""},        // not https
        {"https://evil.example.org/q.exe", ""},     // another host
        {"javascript:alert(1)", ""},
        {"\"><script>x</script>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        v.downloadUrl = c.url;
        const QString html = Online::UpdateNoticeHtml(v, "<b>Quietra</b>", "dl.example.com");
        EXPECT_TRUE(html.contains("&lt;b&gt;Quietra&lt;/b&gt; V4.00.00000"));
        EXPECT_FALSE(html.contains("<script>"));
        if (*c.link)
            EXPECT_TRUE(html.contains(QString("<a href=\"") + c.link + "\">")) << html.toStdString();
        else
            EXPECT_FALSE(html.contains("<a ")) << html.toStdString();
    }
    // The text is escaped first and line breaks become "<br/>" afterwards, so the inserted tag
    // itself stays unescaped.
    EXPECT_EQ(Online::NewsHtml("<b>neu</b>\nzwei"), QString("&lt;b&gt;neu&lt;/b&gt;<br/>zwei"));
}

TEST(OnlineTexts, CacheAndNewsByLocale) {
    QTemporaryDir dir;
    const QString cache = dir.path() + "/versiondownload.ini";
    // Empty data is refused: the call returns false and creates no file.
    EXPECT_FALSE(Online::ReplaceVersionsCache(cache, QByteArray()));  // empty: nothing written
    EXPECT_FALSE(QFile::exists(cache));
    const QByteArray file = VersionsFile(3, 32, 3499,
                                         "Quietra Rauschfrei_de_DE=Neu\nQuietra Rauschfrei_fr_FR=Nouveau\n"
                                         "Quietra Rauschfrei_win_url=https://dl.example.com/q.exe\n");
    ASSERT_TRUE(Online::ReplaceVersionsCache(cache, file));
    // The cache holds the data as given plus one trailing newline.
    EXPECT_EQ(ReadFile(cache), file + "\n");
    EXPECT_FALSE(Online::ReplaceVersionsCache(cache, QByteArray()));
    EXPECT_EQ(ReadFile(cache), file + "\n");  // the old cache stays
    struct Case {
        const char* locale;
        const char* news;
    };
    // en_GB is missing: English and every other locale get no news, not another language's.
    for (const Case& c : {Case{"de_DE", "Neu"}, Case{"fr_FR", "Nouveau"}, Case{"en_US", ""}, Case{"en_GB", ""}}) {
        // News comes from the key "<prefix>_<locale>" and has no fallback. The version and
        // download URL are the same for every locale.
        const Online::SVersionsFile v = Online::ReadVersionsCache(cache, kPrefix, c.locale);
        EXPECT_EQ(v.news, QString(c.news)) << c.locale;
        EXPECT_EQ(v.build, 3499);
        EXPECT_EQ(v.downloadUrl, QString("https://dl.example.com/q.exe"));
    }
    // A missing cache reads as version 0.0.0, number 0, which gives no notice.
    const Online::SVersionsFile none = Online::ReadVersionsCache(dir.path() + "/none.ini", kPrefix, "de_DE");
    EXPECT_EQ(Online::VersionNumber(none.major, none.minor, none.build), 0);
}

// The injected clock's step between request and answer decides the case: 2000 is still accepted
// and 2001 is too late. Late, 404 and empty answers leave the old cache (build 3500) in place, and
// the notice then comes from that cache. A current answer replaces the cache and shows no box.
TEST(VersionCheck, AnswersAfterTheLimitFallBackToTheCache) {
    App();
    struct Case {
        const char* what;
        QByteArray status;
        QByteArray body;
        double elapsed;        // the injected clock's step between request and answer
        const char* shown;     // version in the box, "" : no box
        bool cacheReplaced;
    };
    const QByteArray oldCache = VersionsFile(3, 32, 3500);
    const Case cases[] = {
        {"in time", "200 OK", VersionsFile(3, 32, 3499), 2000.0, "V3.32.03499", true},
        {"late", "200 OK", VersionsFile(3, 32, 3499), 2001.0, "V3.32.03500", false},
        {"current", "200 OK", VersionsFile(3, 32, 3498), 10.0, "", true},
        {"not found", "404 Not Found", VersionsFile(3, 32, 3499), 10.0, "V3.32.03500", false},
        {"empty", "200 OK", QByteArray(), 10.0, "V3.32.03500", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString cache = dir.path() + "/versiondownload.ini";
        WriteFile(cache, oldCache);
        CVersionsServer server;
        server.status = c.status;
        server.body = c.body;
        // The server and the check share this thread, so no answer can be read before spy.wait
        // runs the event loop. Advancing `now` after Start therefore stands for the delay before
        // the answer.
        double now = 5000.0;
        QStringList boxes;
        Online::CVersionCheck check({server.Server(), cache, kPrefix, "de_DE", [&] { return now; },
                                     [&](const QString& html) { boxes << html; }, {}});
        check.Start();
        ASSERT_TRUE(check.RequestIssued());
        now += c.elapsed;
        // The spy is made before any event processing, so the evaluated signal cannot fire before
        // it is watching.
        QSignalSpy spy(&check, &Online::CVersionCheck::evaluated);
        ASSERT_TRUE(spy.wait(10000));
        EXPECT_EQ(server.requests, 1);
        if (*c.shown) {
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_TRUE(boxes[0].contains(c.shown)) << boxes[0].toStdString();
            EXPECT_EQ(check.UpdateText(), boxes[0]);
        } else {
            EXPECT_TRUE(boxes.isEmpty());
            EXPECT_TRUE(check.UpdateText().isEmpty());
        }
        // The cache contains the body plus a newline only when the answer was accepted.
        EXPECT_EQ(ReadFile(cache), c.cacheReplaced ? c.body + "\n" : oldCache);
        // The menu command shows the same again, or the "current" text.
        check.ShowUpdateInformation(true);
        ASSERT_EQ(boxes.size(), *c.shown ? 2 : 1);
        if (!*c.shown) {
            EXPECT_TRUE(boxes.last().contains("Sie benutze die aktuelle Version"));
        }
    }
}

TEST(VersionCheck, NoServerSettingMeansNoRequest) {
    App();
    CVersionsServer server;
    QTemporaryDir dir;
    int boxes = 0;
    Online::CVersionCheck check({"", dir.path() + "/versiondownload.ini", kPrefix, "de_DE", [] { return 0.0; },
                                 [&](const QString&) { ++boxes; }, {}});
    check.Start();
    EXPECT_FALSE(check.RequestIssued());
    // Event processing gives any queued work a chance to run, so the zero counts below show that
    // nothing happened, not merely that it has not happened yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requests, 0);
    EXPECT_EQ(boxes, 0);
    EXPECT_FALSE(QFile::exists(dir.path() + "/versiondownload.ini"));
}

TEST(OnlineTexts, StartPageCaptionAndWelcomeDigest) {
    struct Colour {
        unsigned rgb;
        const char* html;
    };
    // The colour is written as six lower-case hex digits with leading zeros: 0x05A0A0 gives
    // "#05a0a0" and 0 gives "#000000".
    for (const Colour& c : {Colour{0x2E2E2E, "#2e2e2e"}, Colour{0x05A0A0, "#05a0a0"}, Colour{0x000000, "#000000"}}) {
        const QString page = Online::StartPageHtml(c.rgb, "/opt/quietra");
        EXPECT_TRUE(page.startsWith(QString("<html><body bgcolor=\"") + c.html + "\">")) << page.toStdString();
        EXPECT_TRUE(page.contains("<img src=\"file:///opt/quietra/images/quietrabackpro.png\" >"));
    }
    QTemporaryDir dir;
    // A missing file or an empty captiontext gives no suffix. Otherwise the suffix is " - "
    // followed by the text.
    EXPECT_EQ(Online::CaptionSuffix(dir.path() + "/none.ini"), QString());
    WriteFile(dir.path() + "/link.ini", "captiontext=Fotoclub Edition\n");
    EXPECT_EQ(Online::CaptionSuffix(dir.path() + "/link.ini"), QString(" - Fotoclub Edition"));
    WriteFile(dir.path() + "/empty.ini", "captiontext=\n");
    EXPECT_EQ(Online::CaptionSuffix(dir.path() + "/empty.ini"), QString());

    // MD5("") and MD5("abc") are the well-known digests; "\xe4" (Latin-1 ä) is hashed as its UTF-8
    // form c3 a4, whose MD5 is 8419b71c87a225a2c70b50486fbee545.
    EXPECT_EQ(Online::WelcomeDigest(""), QString("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(Online::WelcomeDigest("abc"), QString("900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_EQ(Online::WelcomeDigest("\xe4"), QString("8419b71c87a225a2c70b50486fbee545"));
    const QString ini = dir.path() + "/welcome.ini";
    // The call returns true when it writes, that is, when there is no stored digest, the digest
    // differs, or the third argument forces the write. It returns false when the stored digest is
    // already identical.
    EXPECT_TRUE(Online::StoreWelcomeDigest(ini, "abc", false));   // new
    EXPECT_FALSE(Online::StoreWelcomeDigest(ini, "abc", false));  // identical
    EXPECT_TRUE(Online::StoreWelcomeDigest(ini, "abc", true));    // shown always: written anyway
    EXPECT_TRUE(Online::StoreWelcomeDigest(ini, "abcd", false));
    // The digest is stored under the key "Hash" in the INI file.
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("Hash").toString(), Online::WelcomeDigest("abcd"));
}
