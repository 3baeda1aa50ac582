// The send command's file names, the host applications' editor slots and the numbered names of
// series files.
#include <gtest/gtest.h>

#include <QSet>

#include "mainwindow/export/SendTo.h"

using Export::SSendRequest;

namespace {

// The base request writes into the master's folder with a prefix, a suffix and a ".tiff" ending;
// each test changes only the fields it needs.
SSendRequest OriginalFolderRequest() {
    SSendRequest r;
    r.baseName = "IMG_1";
    r.useOriginalPath = true;
    r.masterPath = "/p/IMG_1.cr2";
    r.prefix = "web";
    r.suffix = "QUIETRA";
    r.format = ".tiff";
    r.exportFolder = "/tmp/x/QuietraExport/";
    return r;
}

// A fixed moment keeps the timestamp in the names predictable: year, month and day, an underscore,
// then hours, minutes and seconds.
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 15, 2));

}  // namespace

// SendTargetPath tries names in order, asking the exists callback about each: the plain name, then
// the name with a timestamp taken from now, then that name with _2, _3 and so on.
TEST(SendTarget, OriginalFolderPrefixSuffixThenTimestampThenCounter) {
    QSet<QString> taken;
    // The set stands in for the files on disk; adding a name makes the next call move on to the
    // next candidate.
    auto exists = [&](const QString& f) { return taken.contains(f); };
    const SSendRequest r = OriginalFolderRequest();
    EXPECT_EQ(Export::SendTargetPath(r, kNow, exists), "/p/web_IMG_1_QUIETRA.tiff");
    taken << "/p/web_IMG_1_QUIETRA.tiff";
    EXPECT_EQ(Export::SendTargetPath(r, kNow, exists), "/p/web_IMG_1_QUIETRA_20240305_141502.tiff");
    // A second send within the same second does not overwrite the first one's file.
    taken << "/p/web_IMG_1_QUIETRA_20240305_141502.tiff";
    EXPECT_EQ(Export::SendTargetPath(r, kNow, exists), "/p/web_IMG_1_QUIETRA_20240305_141502_2.tiff");
    taken << "/p/web_IMG_1_QUIETRA_20240305_141502_2.tiff";
    EXPECT_EQ(Export::SendTargetPath(r, kNow, exists), "/p/web_IMG_1_QUIETRA_20240305_141502_3.tiff");
}

TEST(SendTarget, FolderSourcesAndNamingRules) {
    auto none = [](const QString&) { return false; };
    struct Case {
        const char* what;
        bool original;
        const char* source;
        const char* prefix;
        const char* suffix;
        const char* format;
        const char* expected;
    };
    // A non-empty sourcePath replaces the master's folder, with its backslashes turned into
    // slashes, but its file name is not used. An empty prefix and suffix leave no stray
    // underscores. The export folder mode drops prefix, suffix and source.
    const Case cases[] = {
        {"the hand-over's source wins", true, "C:\\pics\\a\\shot.tif", "web", "QUIETRA", ".tiff", "C:/pics/a/web_IMG_1_QUIETRA.tiff"},
        {"no prefix, no suffix", true, "", "", "", ".jpg", "/p/IMG_1.jpg"},
        {"suffix only", true, "", "", "S", ".tif", "/p/IMG_1_S.tif"},
        {"export folder: no prefix or suffix", false, "/elsewhere/x.tif", "web", "QUIETRA", ".tiff",
         "/tmp/x/QuietraExport/IMG_1.tiff"},
    };
    for (const Case& c : cases) {
        SSendRequest r = OriginalFolderRequest();
        r.useOriginalPath = c.original;
        r.sourcePath = c.source;
        r.prefix = c.prefix;
        r.suffix = c.suffix;
        r.format = c.format;
        EXPECT_EQ(Export::SendTargetPath(r, kNow, none), QString(c.expected)) << c.what;
    }
    // A float TIFF is written as ".tif": that file decides whether the name is taken.
    SSendRequest r = OriginalFolderRequest();
    r.format = ".tif32";
    // Only the ".tif" name is taken, yet the answer keeps the ".tif32" ending the request asked
    // for.
    auto tifTaken = [](const QString& f) { return f == "/p/web_IMG_1_QUIETRA.tif"; };
    EXPECT_EQ(Export::SendTargetPath(r, kNow, tifTaken), "/p/web_IMG_1_QUIETRA_20240305_141502.tif32");
    // Nothing free at all: no name rather than an endless search.
    EXPECT_EQ(Export::SendTargetPath(r, kNow, [](const QString&) { return true; }), QString());
}

// Only the three exact names give a slot. A different case, a trailing space, an empty name or any
// other name gives -1.
TEST(SendTarget, HostApplicationSlots) {
    const std::pair<const char*, int> cases[] = {
        {"Photoshop", 1}, {"Lightroom", 2}, {"Photoshop Elements", 3},
        {"lightroom", -1}, {"Photoshop ", -1}, {"", -1}, {"GIMP", -1},
    };
    for (const auto& [application, slot] : cases)
        EXPECT_EQ(Export::SourceApplicationSlot(application), slot) << application;
}

// NumberedFileName puts an underscore and the position, at least two digits wide, before the
// file's last ending, or at the end if there is none. Dots in folders and earlier dots in the file
// name do not count as endings, and 123 keeps all three digits.
TEST(SendTarget, NumberedFileNames) {
    struct Case {
        const char* target;
        int position;
        const char* expected;
    };
    const Case cases[] = {
        {"C:/x/Set.tiff", 3, "C:/x/Set_03.tiff"},
        {"/x/Set.tif", 1, "/x/Set_01.tif"},
        {"photo.tiff", 11, "photo_11.tiff"},
        {"/a.b/Set", 2, "/a.b/Set_02"},          // the folder's dot is no ending
        {"C:\\a.b\\Set", 2, "C:\\a.b\\Set_02"},
        {"/x/my.photo.jpg", 5, "/x/my.photo_05.jpg"},
        {"/x/Set.tiff", 123, "/x/Set_123.tiff"},
    };
    for (const Case& c : cases) EXPECT_EQ(Export::NumberedFileName(c.target, c.position), QString(c.expected)) << c.target;
}

// FolderOf turns backslashes into slashes and keeps everything up to and including the last
// separator; a bare file name has no folder.
TEST(SendTarget, FolderOfAPath) {
    EXPECT_EQ(Export::FolderOf("C:\\pics\\IMG_1.cr2"), "C:/pics/");
    EXPECT_EQ(Export::FolderOf("/p/IMG_1.cr2"), "/p/");
    EXPECT_EQ(Export::FolderOf("IMG_1.cr2"), "");
}
