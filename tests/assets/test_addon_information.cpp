// Add-on descriptions read from their ".vxaddon" files.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "mainwindow/assets/AddonInformation.h"

namespace {

// Each test writes text into a temporary ".vxaddon" file, hands the path to
// Assets::ReadAddonInformation and checks the fields of the returned SAddonInformation.
// ExpectDefaults holds the value each field keeps when its key is absent or the file cannot be
// parsed. The last test skips the file and sets the version fields directly to check
// AddonVersionNumber and AddonFitsProgram. Write errors are ignored, so a failed write shows up as
// default fields.
QString WriteDescription(const QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.path() + "/a.vxaddon";
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(text);
    return path;
}

// With nameToo false, a file that sets only the name can still check that every other field kept
// its default.
void ExpectDefaults(const SAddonInformation& a, bool nameToo) {
    EXPECT_FALSE(a.active);
    if (nameToo) EXPECT_TRUE(a.name.isEmpty());
    for (bool flag : {a.textures2d, a.textures3d, a.texturesAn, a.texturesLi, a.texturesNat, a.texturesCd0, a.texturesCd2})
        EXPECT_FALSE(flag);
    for (const QString* text : {&a.ppXml, &a.settings, &a.textures, &a.xml, &a.presets}) EXPECT_TRUE(text->isEmpty());
    for (int32_t v : {a.addonVersion, a.family, a.majorVersion, a.minorVersion, a.buildVersion}) EXPECT_EQ(v, -1);
    EXPECT_EQ(a.checkValue, 0);
    EXPECT_EQ(a.rejected, 0);
}

}  // namespace

TEST(AddonInformation, MissingFileAndNameOnlyGiveDefaults) {
    QTemporaryDir dir;
    // A path that does not exist must give all defaults rather than fail.
    ExpectDefaults(Assets::ReadAddonInformation(dir.path() + "/none.vxaddon"), true);
    const SAddonInformation named = Assets::ReadAddonInformation(WriteDescription(dir, "[Addon]\nname=Herbstlicht\n"));
    EXPECT_EQ(named.name, QString("Herbstlicht"));
    ExpectDefaults(named, false);
    // A file of another format: defaults, no failure.
    ExpectDefaults(Assets::ReadAddonInformation(WriteDescription(dir, QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11))), true);
}

TEST(AddonInformation, ReadsEveryKeyWithItsConversion) {
    QTemporaryDir dir;
    const SAddonInformation a = Assets::ReadAddonInformation(WriteDescription(
        dir, "[Addon]\nname=Winter\ntextures_li=true\nppxml=winter.xml\nsettings=winter.ini\ntextures=winter_tex\n"
             "xml=ops.xml\npresets=winter.prs\nhash=-12345\naddonversion=7\nfamily=5\nmajorversion=3\n"
             "minorversion=abc\nbuildversion=3498\n"));
    EXPECT_EQ(a.name, QString("Winter"));
    // textures_li alone sets only its flag.
    EXPECT_TRUE(a.texturesLi);
    // The other six texture flags stay false, so each flag follows only its own key.
    for (bool flag : {a.textures2d, a.textures3d, a.texturesAn, a.texturesNat, a.texturesCd0, a.texturesCd2}) EXPECT_FALSE(flag);
    EXPECT_EQ(a.ppXml, QString("winter.xml"));
    EXPECT_EQ(a.settings, QString("winter.ini"));
    EXPECT_EQ(a.textures, QString("winter_tex"));
    EXPECT_EQ(a.xml, QString("ops.xml"));
    EXPECT_EQ(a.presets, QString("winter.prs"));
    // The "hash" key fills checkValue, and its minus sign is kept.
    EXPECT_EQ(a.checkValue, -12345);
    EXPECT_EQ(a.addonVersion, 7);
    EXPECT_EQ(a.family, 5);
    EXPECT_EQ(a.majorVersion, 3);
    EXPECT_EQ(a.minorVersion, 0);  // not a number: 0, not the default -1
    EXPECT_EQ(a.buildVersion, 3498);
    EXPECT_FALSE(a.active);
    EXPECT_EQ(a.rejected, 0);
}

TEST(AddonInformation, FileNamesThatLeaveTheFolderAreDropped) {
    QTemporaryDir dir;
    struct Case {
        const char* value;
        const char* kept;
    };
    // Only the plain name survives. A path separator of either kind, an absolute path, or two dots
    // anywhere in the name (as in "a..b.xml") all leave the field empty.
    const Case cases[] = {
        {"ok.xml", "ok.xml"},     {"../x.xml", ""},          {"sub/x.xml", ""}, {"sub\\\\x.xml", ""},
        {"/etc/passwd", ""},      {"a..b.xml", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Each value is written in double quotes, and the "ok.xml" case expects it back without
        // them, so the reader strips the quotes.
        const QByteArray v = QByteArray("\"") + c.value + "\"";
        const SAddonInformation a = Assets::ReadAddonInformation(WriteDescription(
            dir, "[Addon]\nppxml=" + v + "\nsettings=" + v + "\ntextures=" + v + "\nxml=" + v + "\npresets=" + v + "\n"));
        for (const QString* text : {&a.ppXml, &a.settings, &a.textures, &a.xml, &a.presets})
            EXPECT_EQ(*text, QString(c.kept));
    }
}

TEST(AddonInformation, VersionNumberAndFit) {
    struct Case {
        int32_t family, major, minor, build;
        int64_t number;
        bool fits;
    };
    // The number is major × 10,000,000 + minor × 100,000 + build, with family left out; for
    // example, 3, 32, 3498 gives 30,000,000 + 3,200,000 + 3,498 = 33,203,498. In these cases only
    // family 5 with a number no greater than 33,203,498 fits.
    const Case cases[] = {
        {5, 3, 32, 3498, 33203498, true},   // the program's own version
        {5, 3, 32, 3499, 33203499, false},  // one build newer
        {5, 2, 99, 99999, 29999999, true},
        {4, 3, 32, 3498, 33203498, false},  // another family
        {-1, -1, -1, -1, -10100001, false}, // defaults
        // Values a 32-bit sum would wrap: 2,147,483,647 × 10,000,000 stays exact in 64 bits.
        {5, 2147483647, 0, 0, int64_t(2147483647) * 10000000, false},
    };
    for (const Case& c : cases) {
        // Fields not set below keep their defaults, so only the four version fields vary between
        // cases.
        SAddonInformation a;
        a.family = c.family;
        a.majorVersion = c.major;
        a.minorVersion = c.minor;
        a.buildVersion = c.build;
        // The streamed version tells which case failed, since the loop has no SCOPED_TRACE.
        EXPECT_EQ(Assets::AddonVersionNumber(a), c.number) << c.major << "." << c.minor << "." << c.build;
        EXPECT_EQ(Assets::AddonFitsProgram(a), c.fits) << c.major << "." << c.minor << "." << c.build;
    }
}
