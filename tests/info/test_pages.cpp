// The pages as texts: the RAW camera table and its page, the shortcut page on a registry
// filled by hand, the key words, the browser size rule, the export and the link rule.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "InfoTestSupport.h"
#include "app/Shortcuts.h"

using namespace Info;

// The compiled-in table: 1097 distinct names of 73 makers in table order, not sorted.
TEST(RawCameraTable, MakersAndCounts) {
    const QStringList& models = RawCameraModels();
    ASSERT_EQ(models.size(), 1097);
    EXPECT_EQ(QSet<QString>(models.begin(), models.end()).size(), 1097);
    const QStringList makers = RawCameraMakers(models);
    ASSERT_EQ(makers.size(), 73);
    const int stv = makers.indexOf("STV680");
    ASSERT_GE(stv, 0);
    EXPECT_EQ(makers.mid(stv, 8), (QStringList{"STV680", "PtGrey", "JaiPulnix", "SVS", "Yi", "YUNEEC",
                                               "Xiaomi", "Xiaoyi"}));
    EXPECT_EQ(makers.first(), "AgfaPhoto");
    EXPECT_TRUE(makers.contains("Digital") && makers.contains("PhaseOne") && makers.contains("ARRIRAW"));
    const int canon = models.indexOf("Canon PowerShot 600");
    EXPECT_EQ(models.mid(canon, 4), (QStringList{"Canon PowerShot 600", "Canon PowerShot A5",
                                                 "Canon PowerShot A5 Zoom", "Canon PowerShot A50"}));
    EXPECT_TRUE(models.contains("Olympus C70Z,C7000Z"));
}

// Every maker: title with 1097, the version line, 73 sections with their counts (Canon 145);
// one maker: the filter line and that section only, the title still counts all.
TEST(RawformatPage, AllMakersAndOneMaker) {
    TestApplication();
    const QStringList& models = RawCameraModels();
    const QStringList makers = RawCameraMakers(models);
    const QString all = RawformatPage(models, makers, -1);
    EXPECT_TRUE(all.startsWith("<center><p><font size=6><b>Rawformat Title (1097)</b></font></p></center>"
                               "<center><p><font size=5>VERSION_NAME QUIETRA EDITION_NAME QUIETRA - "
                               "V3.32.03498</font></p></center>"));
    EXPECT_EQ(all.count("<u>"), 73);
    EXPECT_FALSE(all.contains("Suchfilter"));
    EXPECT_TRUE(all.contains("<u>Canon (145)</u>"));
    EXPECT_TRUE(all.contains("<u>Nikon (96)</u>"));
    EXPECT_TRUE(all.contains("<p>PowerShot G12</p>"));
    EXPECT_TRUE(all.contains("<p>C70Z,C7000Z</p>"));
    EXPECT_TRUE(all.contains("<u>Digital (2)</u></font></p></center><center><font size=5><p>Bolex D16</p>"));
    EXPECT_EQ(all.count("<p>"), 2 + 73 + 1097);
    // Maker 1's count is never taken into maker 10's header (both are whole numbers).
    EXPECT_TRUE(all.contains("<u>" + makers[10] + " ("));
    EXPECT_FALSE(all.contains("KEY_MODEL_"));

    const int canon = makers.indexOf("Canon");
    const QString one = RawformatPage(models, makers, canon);
    EXPECT_TRUE(one.contains("(1097)"));
    EXPECT_TRUE(one.contains("<i>Suchfilter: Canon</i>"));
    EXPECT_EQ(one.count("<u>"), 1);
    EXPECT_EQ(one.count("<p>PowerShot"), 80);
    EXPECT_FALSE(one.contains("Nikon"));
}

// Names reach the page escaped.
TEST(RawformatPage, NamesAreEscaped) {
    TestApplication();
    const QStringList models{"A&B X<1>", "A&B Y"};
    const QString page = RawformatPage(models, RawCameraMakers(models), -1);
    EXPECT_TRUE(page.contains("<u>A&amp;B (2)</u>"));
    EXPECT_TRUE(page.contains("<p>X&lt;1&gt;</p><p>Y</p>"));
}

// The browser's size follows the primary screen; the factor steps down while it is too tall.
TEST(BrowserSize, Table) {
    const struct { int w, h, bw, bh; } cases[] = {
        {1920, 1080, 1343, 671}, {1280, 1024, 895, 447}, {1366, 768, 956, 478},
        {3840, 1080, 2111, 1055}, {4000, 100, 399, 199}};
    for (const auto& c : cases)
        EXPECT_EQ(BrowserSize(c.w, c.h), QSize(c.bw, c.bh)) << c.w << "x" << c.h;
}

// Key words replace whole tokens, once; modifiers end with a blank.
TEST(ShortcutKeyText, Table) {
    TestApplication();
    const struct { const char* portable; const char* shown; } cases[] = {
        {"Ctrl+Shift+S", "KEY_Ctrl KEY_Shift S"}, {"Shift+Up", "KEY_Shift KEY_Up"},
        {"PgDown", "KEY_PgD"}, {"PgUp", "KEY_PgU"}, {"Ctrl+Left", "KEY_Ctrl KEY_Left"},
        {"Backspace", "Backspace"}, {"Ctrl+Backspace", "KEY_Ctrl Backspace"},
        {"Alt+End", "KEY_Alt KEY_End"}, {"Del", "KEY_Del"}, {"Space", "KEY_Space"},
        {"Home", "KEY_Home"}, {"Enter", "KEY_Enter"}, {"F5", "F5"}, {"Ctrl+,", "KEY_Ctrl ,"}};
    for (const auto& c : cases)
        EXPECT_EQ(ShortcutKeyText(QKeySequence::fromString(c.portable, QKeySequence::PortableText)),
                  QString(c.shown))
            << c.portable;
}

// The page of a registry filled by hand: 8 category headers, no line for an action without a
// sequence, two sequences on one line.
TEST(ShortcutPage, FakeRegistry) {
    TestApplication();
    EXPECT_TRUE(ShortcutPage(nullptr).isEmpty());
    CShortcutRegistry registry(QStringLiteral("/nonexistent/shortcuts.ini"));
    registry.SetGroup("Menu");
    registry.RegisterSequence("saveProjectAsAct", QKeySequence("Ctrl+Shift+S"));
    registry.RegisterSequence("newProjectAct", QKeySequence("Ctrl+N"));
    registry.SetGroup("Other");
    registry.RegisterSequence("zoomIn", QKeySequence("+"));
    registry.RegisterSequence("zoomIn", QKeySequence("Ctrl+Up"));
    registry.SetGroup("CropWindow");
    registry.RegisterSequence("moveDown", QKeySequence("PgDown"));
    const QString page = ShortcutPage(&registry);
    EXPECT_TRUE(page.startsWith("<center><p><font size=6><b>Shortcut Title</b></font></p></center>"));
    EXPECT_TRUE(page.endsWith("<br>"));
    EXPECT_EQ(page.count("<u>"), 8);
    EXPECT_EQ(page.count("<font size=4>"), 4);
    EXPECT_TRUE(page.contains("<u>Category [RawModule]</u></font></p></center><br><center><p><font size=6>"
                              "<u>Category [HistoryViewer]</u>"));
    EXPECT_TRUE(page.contains("<center><p><font size=5>[Menu]saveProjectAsAct</font><br><font size=4>"
                              "<b>KEY_Ctrl KEY_Shift S</b></font></p></center>"));
    EXPECT_TRUE(page.contains("[Menu]newprojectact"));
    EXPECT_TRUE(page.contains("<b>+, KEY_Ctrl KEY_Up</b>"));
    EXPECT_TRUE(page.contains("[CropWindow]moveDown</font><br><font size=4><b>KEY_PgD</b>"));
    EXPECT_FALSE(page.contains("[Menu]helpAct"));
}

// The export: byte-order mark, the font line, the page, a line feed; replaced whole; a folder
// that cannot be written keeps nothing half-written and answers false.
TEST(ExportPage, Utf8WithMarkThroughTemporaryFile) {
    STempHome home;
    const QString path = home.Path() + "rawformat.html";
    ASSERT_TRUE(ExportPage(path, "<p>Größe</p>"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF<font face=Arial,Verdana><p>Gr\xC3\xB6\xC3\x9F" "e</p>\n"));
    EXPECT_FALSE(ExportPage(home.Path() + "missing/folder/x.html", "x"));
}

// Links leave the program only as http or https.
TEST(OpenWebLink, OnlyWebSchemes) {
    CRecordingOpener opener;
    EXPECT_TRUE(OpenWebLink(QUrl("https://example.org/a")));
    EXPECT_TRUE(OpenWebLink(QUrl("HTTP://example.org/b")));
    EXPECT_FALSE(OpenWebLink(QUrl("file:///etc/passwd")));
    EXPECT_FALSE(OpenWebLink(QUrl("javascript:alert(1)")));
    EXPECT_FALSE(OpenWebLink(QUrl("relative/page.html")));
    ASSERT_EQ(opener.urls.size(), 2);
    EXPECT_EQ(opener.urls[0], QUrl("https://example.org/a"));
}
