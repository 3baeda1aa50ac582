// The catalogue's files: load order, add-on prefixes, user preset numbers, copies, renames and
// the favourites file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include "pipeline/chain/KernelRegister.h"
#include "pipeline/chain/PostProcessing.h"
#include "pipeline/widgets/OperatorDefinitions.h"
#include "presets/catalogue/PresetCatalogue.h"
#include "presets/catalogue/PresetFavourites.h"

namespace {

using namespace PresetCatalogue;

// Makes the parent folders first, then creates an empty file. The ASSERT inside returns only from
// this helper, not from the calling test, when the file cannot be opened.
void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Keeps only each source's bare file name, so the expected order can be written without the
// temporary folder's path.
QStringList Names(const std::vector<SPresetSource>& list) {
    QStringList out;
    for (const auto& s : list) out << QFileInfo(s.path).fileName();
    return out;
}

// Answers the add-on record queries from a plain vector. Record does no range check, so callers
// must stay below Count.
class CFakeAddons : public IAddonRecords {
public:
    std::vector<SAddonRecord> records;
    int Count() const override { return static_cast<int>(records.size()); }
    SAddonRecord Record(int i) const override { return records[i]; }
};

// Only exact "quietrapp_v3_" files count as system presets, sorted by name even though "b" is
// created first. After them come add-on files, then user files sorted by name, and "unrelated.ini"
// is dropped.
TEST(PresetCatalogue, OrderSystemAddonUserAndOneTilePerAddonFile) {
    QTemporaryDir dir;
    const QString sys = dir.filePath("prog/settings/");
    const QString user = dir.filePath("home/");
    for (const char* n : {"quietrapp_v3_b.ini", "quietrapp_v3_a.ini", "quietrapp_v2_old.ini",
                          "quietrapp_v31_x.ini", "other.ini"})
        Touch(sys + n);
    // A folder whose name matches the system pattern must be left out, so the listing has to check
    // for files and not just names.
    QDir().mkpath(sys + "quietrapp_v3_folder.ini");  // a folder, not a file
    for (const char* n : {"acme_va_1.ini", "acme_va_2.ini", "zed_va_1.ini"})
        Touch(AddonFolder(user) + n);
    for (const char* n : {"quietrapp_vu_000001.ini", "quietrapp_vu_000000.ini", "unrelated.ini"})
        Touch(user + n);

    // Each record gives the active flag, the prefix and the add-on file. "acme_va_1.ini" matches
    // two active prefixes yet is listed once. "zed_va_1.ini" is absent because its record is
    // inactive. The "../" prefix adds no user file a second time, which keeps the total at six.
    CFakeAddons addons;
    // Two add-ons whose prefixes both match "acme_va_1.ini"; an inactive one; one with a
    // prefix that tries to leave its folder.
    addons.records = {{true, "acme_va_", "acme.xml"},
                      {true, "acme_va_1", "acme1.xml"},
                      {false, "zed_", "zed.xml"},
                      {true, "../../home/quietrapp_vu_", "bad.xml"}};
    // Starting at -1 shows that ListPresets writes the system count rather than leaving it alone.
    int systemCount = -1;
    const auto list = ListPresets(sys, user, &addons, &systemCount);
    EXPECT_EQ(systemCount, 2);
    // Other major versions ("v2", "v31") are not system presets of this program.
    EXPECT_EQ(Names(list), (QStringList{"quietrapp_v3_a.ini", "quietrapp_v3_b.ini", "acme_va_1.ini",
                                        "acme_va_2.ini", "quietrapp_vu_000000.ini",
                                        "quietrapp_vu_000001.ini"}));
    // This is an ASSERT, so the index 5 below cannot run past the end of a shorter list.
    ASSERT_EQ(list.size(), 6u);
    // Shipped presets are not editable; add-on entries are.
    EXPECT_FALSE(list[0].Editable());
    EXPECT_EQ(list[2].source, ESource::Addon);
    EXPECT_TRUE(list[2].Editable());
    EXPECT_EQ(list[5].source, ESource::User);

    // With a missing system folder and no add-on records, only the two user files remain. The
    // count is written as 0, not left at -1.
    int none = -1;
    EXPECT_EQ(ListPresets(dir.filePath("nowhere"), user, nullptr, &none).size(), 2u);
    EXPECT_EQ(none, 0);
}

// The next user preset takes the highest number among the "_vu_" names plus one, shown with at
// least six digits. Names without a number are ignored. For example, 000000, 000001 and 000007
// give 000008, and 1000000 beside 000009 gives 1000001.
TEST(PresetCatalogue, NextUserNumber) {
    struct SCase {
        QStringList present;
        QString expected;
    };
    const std::vector<SCase> cases = {
        {{}, "quietrapp_vu_000000.ini"},
        {{"quietrapp_vu_000000.ini", "quietrapp_vu_000001.ini", "quietrapp_vu_000007.ini"},
         "quietrapp_vu_000008.ini"},
        // The last name in name order carries no number: the highest number still counts.
        {{"quietrapp_vu_000003.ini", "quietrapp_vu_zzz.ini"}, "quietrapp_vu_000004.ini"},
        // Only a name without a number: counting starts at 0.
        {{"quietrapp_vu_abc.ini"}, "quietrapp_vu_000000.ini"},
        // Seven digits sort before six; the highest number wins, not the last name.
        {{"quietrapp_vu_1000000.ini", "quietrapp_vu_000009.ini"}, "quietrapp_vu_1000001.ini"},
    };
    // Each case gets its own temporary folder, so files from earlier cases cannot raise the
    // number.
    for (const SCase& c : cases) {
        QTemporaryDir dir;
        for (const QString& n : c.present) Touch(dir.filePath(n));
        const QString next = NextUserPresetPath(dir.path());
        // On failure the message names the files present in that case.
        EXPECT_EQ(QFileInfo(next).fileName(), c.expected) << c.present.join(',').toStdString();
        EXPECT_EQ(QFileInfo(next).absolutePath(), QDir(dir.path()).absolutePath());
        // Only a path is returned; the file itself is not created yet.
        EXPECT_FALSE(QFileInfo::exists(next));
    }
}

// Builds a chain in memory with the fixed search tag "Tag". Setting the file name writes nothing
// until Save is called.
CPostProcessing MakeChain(const QString& path, const QString& name, const QString& category,
                          uint32_t stamp) {
    CPostProcessing c;
    c.SetFileName(path);
    c.SetDisplayName(name);
    c.SetCategory(category);
    c.SetSearchTag("Tag");
    c.SetTimeStamp(stamp);
    return c;
}

// SaveCopy writes the target with the new display name, category "user", the current time and the
// kept search tag. The source chain object, its file and the folder stay as they were.
TEST(PresetCatalogue, CopyIsSavedFromACloneAndLeavesTheSourceAlone) {
    QTemporaryDir dir;
    const QString src = dir.filePath("quietrapp_v3_web.ini");
    CPostProcessing chain = MakeChain(src, "Web klein", "web", 12345);
    ASSERT_TRUE(chain.Save(false));
    // The source's raw bytes are captured, so any rewrite of the file shows up, even one that
    // stores the same values.
    const QByteArray before = [&] { QFile f(src); f.open(QIODevice::ReadOnly); return f.readAll(); }();

    const QString target = NextUserPresetPath(dir.path());
    // The time is read before the copy, so the stored timestamp must fall between now and now plus
    // 5 seconds.
    const uint32_t now = CPostProcessing::CurrentUtcTimeStamp();
    ASSERT_TRUE(SaveCopy(chain, target, "Mein Web"));

    EXPECT_EQ(chain.TimeStamp(), 12345u);
    EXPECT_EQ(chain.DisplayName(), "Web klein");
    EXPECT_EQ(chain.Category(), "web");
    EXPECT_EQ(chain.FileName(), src);
    QFile f(src);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("temp.ini")));

    QSettings ini(target, QSettings::IniFormat);
    EXPECT_EQ(ini.value("DisplayName").toString(), "Mein Web");
    EXPECT_EQ(ini.value("Category").toString(), "user");
    EXPECT_EQ(ini.value("SearchTag").toString(), "Tag");
    EXPECT_GE(ini.value("TimeStamp").toLongLong(), static_cast<qint64>(now));
    EXPECT_LE(ini.value("TimeStamp").toLongLong(), static_cast<qint64>(now) + 5);

    // A place that cannot take the file (below a plain file): reported.
    EXPECT_FALSE(SaveCopy(chain, src + "/quietrapp_vu_000000.ini", "x"));
}

TEST(PresetCatalogue, RenameChangesOnlyTheDisplayName) {
    QTemporaryDir dir;
    const QString path = dir.filePath("quietrapp_vu_000004.ini");
    CPostProcessing chain = MakeChain(path, "Alt", "user", 777);
    ASSERT_TRUE(chain.Save(false));
    // A fresh chain is loaded from disk, so Rename works on what the file holds and not on the
    // object that saved it.
    CPostProcessing loaded;
    loaded.SetFileName(path);
    ASSERT_TRUE(loaded.Load());
    // Reads every key as a string into an ordered map, so the before and after states compare as
    // whole maps.
    auto keys = [&] {
        QSettings ini(path, QSettings::IniFormat);
        QMap<QString, QString> m;
        for (const QString& k : ini.allKeys()) m[k] = ini.value(k).toString();
        return m;
    };
    QMap<QString, QString> before = keys();
    ASSERT_TRUE(Rename(loaded, "Neu"));
    QMap<QString, QString> after = keys();
    EXPECT_EQ(after.value("DisplayName"), "Neu");
    before.remove("DisplayName");
    after.remove("DisplayName");
    EXPECT_EQ(after, before);
    EXPECT_TRUE(QFileInfo::exists(path));

    // A chain whose file cannot be written keeps its old name.
    CPostProcessing lost = MakeChain(path + "/x_vu_1.ini", "Alt", "user", 1);
    // The path lies below a plain file and cannot be written. Rename reports the failure, and the
    // in-memory display name stays "Alt" as well.
    EXPECT_FALSE(Rename(lost, "Neu"));
    EXPECT_EQ(lost.DisplayName(), "Alt");
}

// The user marker "_vu_" is matched case-sensitively, and add-on names never count as user
// presets.
TEST(PresetCatalogue, UserPresetMarkerIsCaseSensitive) {
    EXPECT_TRUE(IsUserPresetPath("/h/quietrapp_vu_000001.ini"));
    EXPECT_FALSE(IsUserPresetPath("/h/QUIETRAPP_VU_000001.ini"));
    EXPECT_FALSE(IsUserPresetPath("/h/acme_va_1.ini"));
}

// Returns the file's non-empty lines, or an empty list when the file cannot be opened.
QStringList FileLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Favourites are paths compared exactly: case and accented letters count. Duplicate lines already
// in the file are kept as read.
TEST(PresetFavourites, ExactComparisonBothWays) {
    QTemporaryDir dir;
    const QString file = dir.filePath("favourites.ini");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        f.write("/p/Web.ini\n/p/a.ini\n/p/a.ini\n/p/Ümlaut.ini\n");
    }
    CPresetFavourites fav(file);
    struct SCase {
        const char* path;
        bool favourite;
    };
    for (const SCase& c : {SCase{"/p/Web.ini", true}, SCase{"/p/web.ini", false},
                           SCase{"/p/a.ini", true}, SCase{"/p/Ümlaut.ini", true},
                           SCase{"/p/ümlaut.ini", false}, SCase{"", false}})
        EXPECT_EQ(fav.IsFavourite(QString::fromUtf8(c.path)), c.favourite) << c.path;

    // Adding a case variant adds a line; adding a listed path adds nothing.
    ASSERT_TRUE(fav.SetFavourite(true, "/p/web.ini"));
    // "/p/Web.ini" is already listed, so adding it again leaves the file unchanged.
    ASSERT_TRUE(fav.SetFavourite(true, "/p/Web.ini"));
    EXPECT_EQ(FileLines(file), (QStringList{"/p/Web.ini", "/p/a.ini", "/p/a.ini",
                                            QString::fromUtf8("/p/Ümlaut.ini"), "/p/web.ini"}));
    // Removing takes every exact duplicate and leaves case variants.
    ASSERT_TRUE(fav.SetFavourite(false, "/p/a.ini"));
    // No line matches "/p/WEB.ini" exactly, so nothing is removed, yet the call still reports
    // success.
    ASSERT_TRUE(fav.SetFavourite(false, "/p/WEB.ini"));
    EXPECT_EQ(FileLines(file),
              (QStringList{"/p/Web.ini", QString::fromUtf8("/p/Ümlaut.ini"), "/p/web.ini"}));
    EXPECT_FALSE(fav.IsFavourite("/p/a.ini"));
    // A fresh reader sees what was written.
    EXPECT_EQ(CPresetFavourites(file).Entries(), fav.Entries());
}

// A missing file reads as an empty list, and the first change creates the file.
TEST(PresetFavourites, MissingFileIsEmptyAndUnwritableIsReported) {
    QTemporaryDir dir;
    CPresetFavourites missing(dir.filePath("favourites.ini"));
    EXPECT_TRUE(missing.Entries().isEmpty());
    ASSERT_TRUE(missing.SetFavourite(true, "/p/x.ini"));
    EXPECT_EQ(FileLines(dir.filePath("favourites.ini")), QStringList{"/p/x.ini"});

    // The favourites "file" inside a folder that does not exist cannot be written: the change
    // is refused and the list stays as it was.
    CPresetFavourites unwritable(dir.filePath("no/such/folder/favourites.ini"));
    // SetFavourite creates no missing folders. The failed write also leaves the in-memory list
    // without the path.
    EXPECT_FALSE(unwritable.SetFavourite(true, "/p/x.ini"));
    EXPECT_FALSE(unwritable.IsFavourite("/p/x.ini"));
}

}  // namespace

namespace {

// The presets shipped with the program: every category but "Benutzer" has at least one, and
// each loads completely under the program's operator definitions (which refuse kernels whose
// definition is newer than version 3).
TEST(PresetCatalogue, ShippedPresetsLoad) {
    // Operator definitions are loaded into a local register, and their trace goes into a string
    // instead of a console.
    COperatorRegister reg;
    QString trace;
    QTextStream out(&trace);
    LoadOperatorDefinitions(reg, QDir::tempPath() + "/", {}, out);
    // The global kernel register is swapped for the local one. SRestore's destructor puts the
    // earlier register back, even when an ASSERT below leaves the test early.
    IKernelRegister* before = GetKernelRegister();
    SetKernelRegister(&reg);
    struct SRestore {
        IKernelRegister* reg;
        ~SRestore() { SetKernelRegister(reg); }
    } restore{before};
    // The presets are read from the source tree in place, not from a copy beside the test.
    const QString folder = QStringLiteral(QUIETRA_SOURCE_DIR) + "/app/settings/";
    const QStringList files = PresetCatalogue::ListFiles(folder, PresetCatalogue::SystemNameFilter());
    // At least eight files are needed, one for each category key checked below.
    ASSERT_GE(files.size(), 8);
    QSet<QString> categories;
    for (const QString& f : files) {
        CPostProcessing chain;
        chain.SetFileName(f);
        EXPECT_TRUE(chain.Load()) << f.toStdString();
        EXPECT_FALSE(chain.Operators().empty()) << f.toStdString();
        EXPECT_FALSE(chain.DisplayName().isEmpty()) << f.toStdString();
        categories.insert(chain.Category());
    }
    // Each of these category keys must appear in at least one shipped preset.
    for (const char* key : {"percent", "sharpen", "jpg", "raw", "mobile", "web", "nightshot", "astro"})
        EXPECT_TRUE(categories.contains(key)) << key;
    // One preset is checked in detail: its translated display name, and that its second operator
    // is the sharpen kernel.
    CPostProcessing sharpen;
    sharpen.SetFileName(folder + "quietrapp_v3_sharpen_soft.ini");
    ASSERT_TRUE(sharpen.Load());
    EXPECT_EQ(sharpen.DisplayName(), QString::fromUtf8("Entrauschen und schärfen"));
    ASSERT_EQ(sharpen.Operators().size(), 2u);
    EXPECT_EQ(sharpen.Operators()[1].kernel, "MP_calcPixelHDLumSharpen");
}

}  // namespace
