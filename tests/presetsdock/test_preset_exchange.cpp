// Presets in and out: the import check's codes, the report, the copy and the export; the dock's
// import and export buttons over a small catalogue with scripted file dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include "pipeline/chain/PostProcessing.h"
#include "presets/catalogue/PresetExchange.h"
#include "presets/catalogue/PresetsDock.h"
#include "tests/common/TestApp.h"

using namespace PresetExchange;

namespace {

// Returns the shared QApplication for this test binary; DockExchangeTest calls it first so that
// widgets can be built.
QApplication& App() {
    return quietra_test::TestApplication("test_presetsdock");
}

// Makes the parent folders first, so nested paths such as in/pp_va_x/complete.ini can be written.
// The ASSERT_TRUE only leaves this helper when the open fails; the calling test records the
// failure and goes on.
void WriteText(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A header of the given keys; a null value leaves the key out.
QByteArray Header(const char* stamp, const char* name, const char* category, const char* family = "5",
                  const char* major = "3", const char* minor = "32", const char* build = "3498") {
    QByteArray t = "[General]\n";
    const std::pair<const char*, const char*> keys[] = {{"TimeStamp", stamp},         {"DisplayName", name},
                                                         {"Category", category},      {"VersionFamily", family},
                                                         {"VersionMajor", major},     {"VersionMinor", minor},
                                                         {"VersionBuild", build}};
    // Keys are written in the fixed order above and a null value drops its line: Header(nullptr,
    // "Neu", nullptr) gives DisplayName=Neu and the four version keys only.
    for (const auto& [k, v] : keys)
        if (v) t += QByteArray(k) + '=' + v + '\n';
    return t;
}

class ImportCheckTest : public ::testing::Test {
protected:
    // Puts one catalogue preset in each of the two folders plus one file outside the catalogue's
    // names; the folder strings end in a slash so a file name can be appended directly.
    ImportCheckTest() {
        system = dir.filePath("settings/");
        user = dir.filePath("home/");
        WriteText(system + "quietrapp_v3_web.ini", Header("0", "Klein", "web"));
        WriteText(user + "quietrapp_vu_000000.ini", Header("1700000000", "Mein Preset", "user"));
        // Not a preset of the catalogue: never compared.
        WriteText(user + "other.ini", Header("42", "Anders", "user"));
    }
    QTemporaryDir dir;
    QString system, user;
};

// Each case file goes to in/ below the temporary folder, outside both catalogue folders, so only
// its header texts can make it match an installed preset.
TEST_F(ImportCheckTest, CodesFollowKeyAndVersionRules) {
    struct SCase {
        const char* file;
        QByteArray text;
        int code;
    };
    // Required keys are looked at in the order TimeStamp, DisplayName, Category, so garbage.ini,
    // where none can be read, gives eNoCategory like a file missing all three; only a file that
    // passes both the key and the version checks is compared with the installed keys.
    const SCase cases[] = {
        {"complete.ini", Header("5", "Neu", "user"), eImported},
        // 3.32.3498 is the writer's own version; one build later is newer.
        {"newer_build.ini", Header("5", "Neu", "user", "5", "3", "32", "3499"), eIncompatible},
        {"newer_minor.ini", Header("5", "Neu", "user", "5", "3", "33", "0"), eIncompatible},
        {"other_family.ini", Header("5", "Neu", "user", "4"), eIncompatible},
        // Without all four version keys the version is not looked at.
        {"no_build.ini", Header("5", "Neu", "user", "4", "9", "99", nullptr), eImported},
        {"no_stamp.ini", Header(nullptr, "Neu", "user"), eNoTimeStamp},
        {"no_name.ini", Header("5", nullptr, "user"), eNoDisplayName},
        {"no_category.ini", Header("5", "Neu", nullptr), eNoCategory},
        // The last missing key decides.
        {"no_stamp_category.ini", Header(nullptr, "Neu", nullptr), eNoCategory},
        {"no_stamp_name.ini", Header(nullptr, nullptr, "user"), eNoDisplayName},
        // The version test overrides the faulty codes.
        {"faulty_family4.ini", Header(nullptr, "Neu", nullptr, "4"), eIncompatible},
        {"garbage.ini", QByteArray("\x01\x02[ not ini \xff\n=\n", 16), eNoCategory},
        // Same three header texts as an installed preset (system or user).
        {"same_user.ini", Header("1700000000", "Mein Preset", "user"), ePresent},
        {"same_system.ini", Header("0", "Klein", "web"), ePresent},
        {"other_stamp.ini", Header("1700000001", "Mein Preset", "user"), eImported},
        // A file outside the catalogue's names is no installed preset.
        {"like_other.ini", Header("42", "Anders", "user"), eImported},
    };
    // The count of two confirms that other.ini is not read; every check below compares against
    // these keys only.
    const auto installed = ReadInstalledKeys(system, user);
    ASSERT_EQ(installed.size(), 2u);
    for (const SCase& c : cases) {
        const QString path = dir.filePath(QStringLiteral("in/") + c.file);
        WriteText(path, c.text);
        EXPECT_EQ(CheckImportPresetFile(path, installed), c.code) << c.file;
    }
}

// The expected codes fit a case-sensitive search for "pp_va_" anywhere in the path, folders
// included: quietrapp_va_y.ini contains it, x_va_y.ini and PP_VA_z.ini do not.
TEST_F(ImportCheckTest, AddonMarkerOnTheWholePathCaseSensitive) {
    const auto installed = ReadInstalledKeys(system, user);
    const struct {
        const char* rel;
        QByteArray text;
        int code;
    } cases[] = {
        {"in/pp_va_x/complete.ini", Header("5", "Neu", "user"), eAddon},      // folder part counts
        {"in/quietrapp_va_y.ini", Header("5", "Neu", "user"), eAddon},        // an add-on preset's name
        {"in/x_va_y.ini", Header("5", "Neu", "user"), eImported},             // "_va_" alone is not it
        {"in/PP_VA_z.ini", Header("5", "Neu", "user"), eImported},            // letter case as written
        {"in/pp_va_faulty.ini", Header(nullptr, "Neu", "user"), eNoTimeStamp},  // faulty stays faulty
        {"in/pp_va_same.ini", Header("0", "Klein", "web"), eAddon},           // add-on before present
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.rel);
        WriteText(path, c.text);
        EXPECT_EQ(CheckImportPresetFile(path, installed), c.code) << c.rel;
    }
}

// A file larger than the limit gets the same code as a file that cannot be opened, so its complete
// header counts for nothing; both checks pass an empty installed list.
TEST_F(ImportCheckTest, FileAboveOneMebibyteIsFaultyAndNotRead) {
    QByteArray big = Header("5", "Neu", "user");
    // The padding alone is kMaxImportBytes long, so header plus padding is past the limit even
    // though the valid keys come first.
    big += "Padding=" + QByteArray(int(kMaxImportBytes), 'x') + "\n";
    const QString path = dir.filePath("big.ini");
    WriteText(path, big);
    EXPECT_EQ(CheckImportPresetFile(path, {}), eNoCategory);
    EXPECT_EQ(CheckImportPresetFile(dir.filePath("missing.ini"), {}), eNoCategory);
}

// Sections follow a fixed order by code whatever order Add is called in; inside a section names
// keep their Add order, sections are joined by two <br/>, empty sections are left out, and only
// the imported section is green.
TEST(ImportReportTest, SectionsInFixedOrderWithColoursAndEscapedNames) {
    CImportReport one;
    one.Add(eIncompatible, "b.ini");
    one.Add(eImported, "a.ini");
    one.Add(eIncompatible, "c.ini");
    EXPECT_EQ(one.Text().toStdString(),
              "<font color=\"#5fbf5f\">Importierte Presets:<br/> - a.ini</font><br/><br/>"
              "<font color=\"#bf5f5f\">Inkompatible Presets:<br/> - b.ini<br/> - c.ini</font>");

    CImportReport all;
    all.Add(eAddon, "pp_va_1.ini");
    all.Add(eNoDisplayName, "f2.ini");
    all.Add(ePresent, "<b>&.ini");
    all.Add(eNoTimeStamp, "f1.ini");
    EXPECT_EQ(all.Text().toStdString(),
              "<font color=\"#bf5f5f\">Bereits vorhandene Presets:<br/> - &lt;b&gt;&amp;.ini</font><br/><br/>"
              "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - f2.ini<br/> - f1.ini</font><br/><br/>"
              "<font color=\"#bf5f5f\">Zu Addons gehörende Presets:<br/> - pp_va_1.ini</font>");
    // Count is per code, not per section: the faulty section lists two names but eNoTimeStamp
    // counts one.
    EXPECT_EQ(all.Count(eNoTimeStamp), 1);
    EXPECT_EQ(all.Count(eImported), 0);
    EXPECT_TRUE(CImportReport().Text().isEmpty());
}

// ProposedExportName cleans the display name into a file name and falls back to the given default
// when nothing usable is left, as with "..." or an empty name; DialogStartFolder prefers its
// second argument, otherwise returns the first, and is empty when both are.
TEST(PresetExportTest, ProposedNameCleanedAndStartFolder) {
    CPostProcessing c;
    c.SetDisplayName("../a/b\\c");
    // With an empty category the proposal is the cleaned name alone; the dock test shows a
    // category put in front with a space, as in "web Klein".
    c.SetCategory("");
    EXPECT_EQ(ProposedExportName(c, "MyPreset").toStdString(), "_a_b_c");
    c.SetDisplayName("...");
    EXPECT_EQ(ProposedExportName(c, "MyPreset").toStdString(), "MyPreset");
    c.SetDisplayName("");
    EXPECT_EQ(ProposedExportName(c, "MyPreset").toStdString(), "MyPreset");
    EXPECT_EQ(DialogStartFolder("/last", "").toStdString(), "/last");
    EXPECT_EQ(DialogStartFolder("/last", "/presets").toStdString(), "/presets");
    EXPECT_TRUE(DialogStartFolder("", "").isEmpty());
}

// CopyPresetFile returns true only after a real copy: an existing target, a missing source or a
// missing target folder each give false, and the missing source leaves no empty target behind.
TEST(PresetExportTest, CopyRefusesAnExistingTargetAndReportsAFailedRead) {
    QTemporaryDir dir;
    WriteText(dir.filePath("a.ini"), "x=1\n");
    EXPECT_TRUE(CopyPresetFile(dir.filePath("a.ini"), dir.filePath("b.ini")));
    QFile b(dir.filePath("b.ini"));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), QByteArray("x=1\n"));
    EXPECT_FALSE(CopyPresetFile(dir.filePath("a.ini"), dir.filePath("b.ini")));
    EXPECT_FALSE(CopyPresetFile(dir.filePath("none.ini"), dir.filePath("c.ini")));
    EXPECT_FALSE(QFile::exists(dir.filePath("c.ini")));
    EXPECT_FALSE(CopyPresetFile(dir.filePath("a.ini"), dir.filePath("no/such/folder/c.ini")));
}

// ---- the dock's buttons ----------------------------------------------------------------------

class DockExchangeTest : public ::testing::Test {
protected:
    // Every dialog is replaced by a hook that records its arguments in calls and returns the
    // fixture's chosen or savePath, so a test scripts the user's answers by setting those fields
    // before clicking.
    DockExchangeTest() {
        App();
        system = dir.filePath("prog/settings/");
        user = dir.filePath("home/");
        QDir().mkpath(system);
        QDir().mkpath(user);
        Write(system + "quietrapp_v3_a.ini", "Klein", "web", 0);
        Write(system + "quietrapp_v3_b.ini", "Scharf", "sharpen", 0);
        // The user preset is numbered 000003; an import takes the next number after the highest
        // one present, so 000004, then 000005.
        Write(user + "quietrapp_vu_000003.ini", "Mein", "user", 1600000000);
        ZyrPresetsDockWidget::SSetup setup;
        setup.systemFolder = system;
        setup.userFolder = user;
        ZyrPresetsDockWidget::SHooks hooks;
        // An empty chosen list acts as a cancelled open dialog; the record joins caption, start
        // folder and filter with "|".
        hooks.openFiles = [this](QWidget*, const QString& caption, const QString& folder, const QString& filter) {
            calls << caption + "|" + folder + "|" + filter;
            return chosen;
        };
        hooks.saveFile = [this](QWidget*, const QString& caption, const QString& path, const QString& filter) {
            calls << caption + "|" + path + "|" + filter;
            return savePath;
        };
        hooks.dialogStartFolder = [this] { return startFolder; };
        hooks.showReport = [this](QWidget*, const QString& title, const QString& html) {
            reportTitle = title;
            report = html;
        };
        hooks.countUsage = [this](const char* c) { counts << QString::fromLatin1(c); };
        dock = std::make_unique<ZyrPresetsDockWidget>("Voreinstellungen", nullptr, setup, hooks);
    }
    static void Write(const QString& path, const char* name, const char* category, uint32_t stamp) {
        CPostProcessing c;
        c.SetFileName(path);
        c.SetDisplayName(name);
        c.SetCategory(category);
        c.SetTimeStamp(stamp);
        ASSERT_TRUE(c.Save(false));
    }
    QTemporaryDir dir;
    QString system, user;
    QStringList chosen, calls, counts;
    QString savePath, startFolder, report, reportTitle;
    std::unique_ptr<ZyrPresetsDockWidget> dock;
};

TEST_F(DockExchangeTest, ExportedSystemPresetImportsAsNewUnchangedUserExportAsPresent) {
    // Export the system preset "Klein" (tile 0): user category, a new time stamp.
    dock->resetLabelHighlights();
    dock->GetPresetAt(0)->SetHighlighted(true);
    startFolder = dir.filePath("out");
    QDir().mkpath(startFolder);
    savePath = dir.filePath("out/klein.ini");
    dock->ExportButton()->click();
    ASSERT_EQ(calls.size(), 1);
    // The proposed path is the start folder, a slash, and the category and display name joined by
    // a space, with no extension; the filter limits the dialog to .ini files.
    EXPECT_EQ(calls[0].toStdString(), "Preset exportieren|" + startFolder.toStdString() + "/web Klein|ini (*.ini)");
    QSettings exported(savePath, QSettings::IniFormat);
    EXPECT_EQ(exported.value("Category").toString().toStdString(), "user");
    // An exported system preset gets the user category and a time stamp later than any in the
    // fixture, so on import it no longer matches the shipped one.
    EXPECT_GT(exported.value("TimeStamp").toLongLong(), 1600000000);
    EXPECT_EQ(exported.value("DisplayName").toString().toStdString(), "Klein");
    // The tile's own preset and file stay as they were.
    EXPECT_EQ(dock->GetPresetAt(0)->Chain().Category().toStdString(), "web");
    EXPECT_TRUE(counts.contains("m_iPresetsExported"));

    // Export the user preset unchanged (tile 2).
    dock->resetLabelHighlights();
    dock->GetPresetAt(2)->SetHighlighted(true);
    savePath = dir.filePath("out/mein.ini");
    dock->ExportButton()->click();
    // A user preset is exported with its time stamp untouched, so its header texts still equal the
    // installed file's and it comes back as present.
    EXPECT_EQ(QSettings(savePath, QSettings::IniFormat).value("TimeStamp").toString().toStdString(), "1600000000");

    // Both back in, one action: the system export is new (000004), the user export present.
    chosen = {dir.filePath("out/klein.ini"), dir.filePath("out/mein.ini")};
    // One click imports both files and produces one report; klein.ini differs in time stamp and
    // category, mein.ini matches all three header texts of the installed user preset.
    dock->ImportButton()->click();
    EXPECT_EQ(reportTitle.toStdString(), "Preset Import Messagetitle");
    EXPECT_EQ(report.toStdString(),
              "<font color=\"#5fbf5f\">Importierte Presets:<br/> - klein.ini</font><br/><br/>"
              "<font color=\"#bf5f5f\">Bereits vorhandene Presets:<br/> - mein.ini</font>");
    ASSERT_EQ(dock->PresetCount(), 4);
    // The imported file is copied into the user folder under the next free number; no second file
    // is written for the present one.
    EXPECT_EQ(QFileInfo(dock->GetPresetAt(3)->Chain().FileName()).fileName().toStdString(), "quietrapp_vu_000004.ini");
    EXPECT_FALSE(QFile::exists(user + "quietrapp_vu_000005.ini"));
    EXPECT_EQ(counts.count("m_iPresetsImported"), 1);
}

// The third entry repeats a.ini: by then its copy is installed, so it is reported present, which
// shows each file is checked against presets imported earlier in the same click.
TEST_F(DockExchangeTest, TwoImportsGetConsecutiveNumbersAndTheSameFileTwiceIsPresent) {
    const QString a = dir.filePath("in/a.ini"), b = dir.filePath("in/b.ini");
    WriteText(a, Header("11", "A", "user"));
    WriteText(b, Header("12", "B", "user"));
    chosen = {a, b, a};
    dock->ImportButton()->click();
    ASSERT_EQ(dock->PresetCount(), 5);
    EXPECT_EQ(QFileInfo(dock->GetPresetAt(3)->Chain().FileName()).fileName().toStdString(), "quietrapp_vu_000004.ini");
    EXPECT_EQ(QFileInfo(dock->GetPresetAt(4)->Chain().FileName()).fileName().toStdString(), "quietrapp_vu_000005.ini");
    EXPECT_EQ(dock->GetPresetAt(4)->Chain().DisplayName().toStdString(), "B");
    EXPECT_EQ(report.toStdString(),
              "<font color=\"#5fbf5f\">Importierte Presets:<br/> - a.ini<br/> - b.ini</font><br/><br/>"
              "<font color=\"#bf5f5f\">Bereits vorhandene Presets:<br/> - a.ini</font>");
}

TEST_F(DockExchangeTest, CancelledDialogsAndNoSelectionDoNothing) {
    dock->resetLabelHighlights();
    savePath = dir.filePath("never.ini");
    dock->ExportButton()->click();  // no selected preset: not even the dialog
    EXPECT_TRUE(calls.isEmpty());
    dock->ImportButton()->click();  // the dialog returns nothing
    // Only the import's open dialog was called; with no file chosen no report is shown and no tile
    // is added.
    EXPECT_EQ(calls.size(), 1);
    EXPECT_TRUE(reportTitle.isEmpty());
    EXPECT_EQ(dock->PresetCount(), 3);
}

}  // namespace
