// The gallery and the browser pictures without widgets: names, folders, the page against a
// golden file, the stop question's rules and the 8-bit browser pictures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "presets/catalogue/PresetGallery.h"

using namespace PresetGallery;

namespace {

// Returns an empty string when the file cannot be opened, so the golden test's isEmpty check
// catches a missing golden file.
QString ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Fills every text of the page with fixed words and a fixed date, so the produced page is the same
// on each run and can be compared with the golden file.
SGalleryPage Page(const QStringList& entries) {
    SGalleryPage p;
    p.title = "Quietra Studio";
    p.galleryWord = "Gallery";
    p.category = "Alle";
    p.cameraWord = "Kamera";
    p.isoWord = "ISO";
    p.createdWith = "created with";
    p.homePage = "https://www.quietra.example/";
    p.date = QDate(2026, 12, 15);
    p.entries = entries;
    return p;
}

TEST(GalleryNamesTest, NameCategoryAndPictureFiles) {
    // The name is the given title, " Gallery " and the date and time as yyyyMMdd_HHmmss, so
    // 9:03:07 becomes 090307; in the second case "../Qu/ietra" becomes "_Qu_ietra".
    EXPECT_EQ(GalleryName("Quietra", QDateTime(QDate(2026, 1, 5), QTime(9, 3, 7))).toStdString(),
              "Quietra Gallery 20260105_090307");
    EXPECT_EQ(GalleryName("../Qu/ietra", QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))).toStdString(),
              "_Qu_ietra Gallery 20261231_235959");
    // A caption becomes a folder name: "Alle" stays, an empty, one-letter or ".." caption gives
    // "gallery", and a slash becomes an underscore.
    const struct {
        const char* caption;
        const char* folder;
    } categories[] = {{"Alle", "Alle"}, {"W", "gallery"}, {"", "gallery"}, {"..", "gallery"}, {"a/b", "a_b"},
                      {"../..", "_.."}};
    for (const auto& c : categories) EXPECT_EQ(GalleryCategory(c.caption).toStdString(), c.folder) << c.caption;
    EXPECT_EQ(PictureFileName(0, "Originalbild").toStdString(), "000_Originalbild.jpg");
    EXPECT_EQ(PictureFileName(12, "Web Klein").toStdString(), "012_Web Klein.jpg");
    // A name that would leave the folder or hide the file stays one plain name in it.
    EXPECT_EQ(PictureFileName(1, "../x<script>").toStdString(), "001__x_script_.jpg");
    // Tab, backslash, colon and the DEL character each become an underscore.
    EXPECT_EQ(PictureFileName(2, QString("a\tb\\c:d") + QChar(0x7f)).toStdString(), "002_a_b_c_d_.jpg");
}

TEST(GalleryPageTest, ThreePresetsInAlleMatchTheGoldenPage) {
    // The run names the files, the page lists them.
    QTemporaryDir dir;
    const QString images = dir.filePath("images/Alle/");
    ASSERT_TRUE(QDir().mkpath(images));
    // RunGallery calls writePicture with -1 for the original and then 0 to 2 for the presets,
    // numbering files by position from 000; done counts the three presets, not the original.
    SGalleryRun run;
    run.names = {"Web Klein", "Web Gross", "Nacht Mond"};
    run.originalWord = "Originalbild";
    QList<int> order;
    run.writePicture = [&](int index, const QString& file) {
        order << index;
        QFile f(images + file);
        return f.open(QIODevice::WriteOnly) && f.write("jpg") == 3;
    };
    const SGalleryResult r = RunGallery(run);
    EXPECT_EQ(order, (QList<int>{-1, 0, 1, 2}));
    EXPECT_EQ(r.done, 3);
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(QDir(images).entryList(QDir::Files, QDir::Name),
              (QStringList{"000_Originalbild.jpg", "001_Web Klein.jpg", "002_Web Gross.jpg", "003_Nacht Mond.jpg"}));

    const QString page = dir.filePath("Alle.html");
    ASSERT_TRUE(WritePage(page, PageText(Page(r.entries))));
    const QString golden = ReadAll(QStringLiteral(QUIETRA_SOURCE_DIR) + "/tests/presetsdock/data/gallery_Alle.html");
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(ReadAll(page).toStdString(), golden.toStdString());
}

TEST(GalleryPageTest, FiveEntriesMakeTwoTablesWithAnEmptyLineBetween) {
    // Five entries give four cells in the first table and one in the second, with a blank line
    // between the tables.
    const QString text = PageText(Page({"000_a.jpg", "001_b.jpg", "002_c.jpg", "003_d.jpg", "004_e.jpg"}));
    EXPECT_EQ(text.count("<table "), 2);
    EXPECT_EQ(text.count("</table>"), 2);
    EXPECT_TRUE(text.contains("            </tr>\n        </table>\n\n        <table border=\"2\""));
    // One cell in the second table, then the body ends.
    const QString second = text.mid(text.lastIndexOf("<table "));
    EXPECT_EQ(second.count("<td "), 1);
    EXPECT_TRUE(second.contains("e</a>\n                </td>\n            </tr>\n        </table>\n    </body>\n"));
}

// The paragraph needs a usable model or a nonzero ISO; with both, they are joined by " - ", the
// model is HTML-escaped, and the paragraph stands right before <body.
TEST(GalleryPageTest, CameraParagraphRules) {
    const struct {
        const char* model;
        int iso;
        const char* line;  // null: no paragraph
    } cases[] = {
        {"", 0, nullptr},
        {"X", 0, nullptr},  // one character counts as no model
        {"EOS 5", 0, "    <p align=\"center\">Kamera: EOS 5</p>\n\n    <body"},
        {"", 800, "    <p align=\"center\">Kamera: ISO 800</p>\n\n    <body"},
        {"EOS <5>", 1600, "    <p align=\"center\">Kamera: EOS &lt;5&gt; - ISO 1600</p>\n\n    <body"},
    };
    for (const auto& c : cases) {
        SGalleryPage p = Page({"000_a.jpg"});
        p.cameraModel = c.model;
        p.iso = c.iso;
        const QString text = PageText(p);
        if (c.line)
            EXPECT_TRUE(text.contains(c.line)) << c.model << " " << c.iso;
        else
            EXPECT_FALSE(text.contains("Kamera")) << c.model;
    }
}

TEST(GalleryPageTest, TextsEscapedLinksEncodedFooterOnlyLinksWebPages) {
    // In the link "&" is percent-encoded in both the category folder and the file name, while the
    // visible text drops the number prefix and extension and is HTML-escaped; the alt text keeps
    // the whole name. A home page that is not a web address is left out of the footer.
    SGalleryPage p = Page({"000_Originalbild.jpg", "001__x_script_&.jpg"});
    p.category = "A&B";
    p.title = "Q<b>";
    p.homePage = "javascript:alert(1)";
    const QString text = PageText(p);
    EXPECT_TRUE(text.contains("<title>Q&lt;b&gt; - Gallery</title>"));
    EXPECT_TRUE(text.contains("Gallery 'A&amp;B'</h1>"));
    EXPECT_TRUE(text.contains("<a href=\"images/A%26B/001__x_script_%26.jpg\">_x_script_&amp;</a>"));
    EXPECT_TRUE(text.contains("alt=\"001__x_script_&amp;.jpg\""));
    EXPECT_FALSE(text.contains("javascript"));
    // The footer repeats the escaped title, a version whose build has five digits, and the date as
    // weekday, month, day and year.
    EXPECT_TRUE(text.contains("created with Q&lt;b&gt; V3.32.03498 - Tue Dec 15 2026</p>"));
}

// When the target folder is missing, WritePage returns false and no file appears; it creates no
// folders.
TEST(GalleryPageTest, PageWriteFailureLeavesNothing) {
    QTemporaryDir dir;
    EXPECT_FALSE(WritePage(dir.filePath("missing/folder/Alle.html"), "x"));
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/folder/Alle.html")));
}

// Escape after the second preset's picture: "Nein" goes on (the mark cleared, the question's
// time not counted), "Ja" stops after that picture and keeps what was written.
TEST(GalleryRunTest, EscapeQuestionNoContinuesYesStops) {
    for (const bool yes : {false, true}) {
        SGalleryRun run;
        run.names = {"a", "b", "c"};
        run.originalWord = "Originalbild";
        bool escape = false;
        int asked = 0, cleared = 0;
        run.writePicture = [&](int index, const QString&) {
            // Escape is marked while preset "b" (index 1) is written, so the question comes after
            // its picture, which is already in the entries when the run stops.
            if (index == 1) escape = true;
            return true;
        };
        run.escapePressed = [&] { return escape; };
        run.clearEscape = [&] {
            escape = false;
            ++cleared;
        };
        run.askStop = [&] {
            ++asked;
            return yes;
        };
        std::vector<float> progress;
        // Progress is 0 before the first preset and done/3 after each; after "b" the answer "Ja"
        // stops the run before 2/3 is reported, so only two values arrive.
        run.progress = [&](float p, double) { progress.push_back(p); };
        const SGalleryResult r = RunGallery(run);
        EXPECT_EQ(asked, 1);
        // Stopping leaves the escape mark as it is; only the "Nein" path clears it, once.
        if (yes) {
            EXPECT_TRUE(r.stopped);
            EXPECT_EQ(r.entries, (QStringList{"000_Originalbild.jpg", "001_a.jpg", "002_b.jpg"}));
            EXPECT_EQ(cleared, 0);
            EXPECT_EQ(progress, (std::vector<float>{0.0f, 1.0f / 3.0f}));
        } else {
            EXPECT_FALSE(r.stopped);
            EXPECT_EQ(r.entries.size(), 4);
            EXPECT_EQ(cleared, 1);
            EXPECT_EQ(progress, (std::vector<float>{0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f}));
        }
    }
}

// With withOriginal false there is no -1 call, yet numbering still starts at 001. A picture that
// returns false while escape is marked counts as cut short, not failed, and after "Nein" it is
// written again.
TEST(GalleryRunTest, PictureCutShortByTheStopIsMadeAgainAfterNo) {
    SGalleryRun run;
    run.names = {"a", "b"};
    run.withOriginal = false;
    QList<int> calls;
    bool escape = false;
    run.writePicture = [&](int index, const QString&) {
        calls << index;
        if (index == 0 && calls.size() == 1) {
            escape = true;  // the cancel ended this picture
            return false;
        }
        return true;
    };
    run.escapePressed = [&] { return escape; };
    run.clearEscape = [&] { escape = false; };
    run.askStop = [] { return false; };
    const SGalleryResult r = RunGallery(run);
    EXPECT_EQ(calls, (QList<int>{0, 0, 1}));
    EXPECT_EQ(r.entries, (QStringList{"001_a.jpg", "002_b.jpg"}));
    EXPECT_EQ(r.failed, 0);
    EXPECT_EQ(r.done, 2);
}

// A failed picture is counted in failed and left out of the entries, while later pictures keep
// their numbers: 001_a is missing and 002_b stays. No escape hooks are set.
TEST(GalleryRunTest, FailedPictureLeftOutOfThePage) {
    SGalleryRun run;
    run.names = {"a", "b"};
    run.originalWord = "O";
    run.writePicture = [](int index, const QString&) { return index != 0; };
    const SGalleryResult r = RunGallery(run);
    EXPECT_EQ(r.entries, (QStringList{"000_O.jpg", "002_b.jpg"}));
    EXPECT_EQ(r.failed, 1);
}

TEST(BrowserPictureTest, FullBelowThirtyHalfFromThirtyHighBytes) {
    EXPECT_FALSE(BrowserHalfSize(29));
    EXPECT_TRUE(BrowserHalfSize(30));
    // 5 x 3 RGB48: sample value = (x * 16 + y * 256 + c) * 257, so the high byte is x*16+y*... kept
    // small enough to read: high byte = x + 10 * y + 100 * c.
    const int W = 5, H = 3;
    std::vector<uint16_t> src(size_t(W * H * 3));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) src[size_t((y * W + x) * 3 + c)] = uint16_t(((x + 10 * y + 100 * c) << 8) | 0xFF);
    int w = 0, h = 0;
    const auto full = BrowserPicture(src.data(), W, H, false, &w, &h);
    ASSERT_EQ(w, 5);
    ASSERT_EQ(h, 3);
    ASSERT_EQ(full.size(), 45u);
    EXPECT_EQ(full[0], 0);
    EXPECT_EQ(full[(2 * 5 + 4) * 3 + 2], 224);  // x 4, y 2, blue: 4 + 20 + 200; no rounding up
    const auto half = BrowserPicture(src.data(), W, H, true, &w, &h);
    ASSERT_EQ(w, 2);  // 5 / 2, remainder dropped
    ASSERT_EQ(h, 1);
    ASSERT_EQ(half.size(), 6u);
    // Pixel (1, 0) of the half picture is source pixel (2, 0).
    EXPECT_EQ(half[3], 2);
    EXPECT_EQ(half[4], 102);
    EXPECT_EQ(half[5], 202);
    // A 1 x 1 source halves to 0 x 0 and gives an empty picture; a null source also gives an empty
    // result.
    EXPECT_TRUE(BrowserPicture(src.data(), 1, 1, true, &w, &h).empty());
    EXPECT_TRUE(BrowserPicture(nullptr, 5, 3, false, &w, &h).empty());
}

}  // namespace
