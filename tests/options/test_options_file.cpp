// The options record and options.ini: defaults on a fresh home, round trips, the rules for
// missing and unreadable keys, failed writes, the engine values and the OpenCL choice.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

#include "engine/core/EngineState.h"
#include "presets/options/LuminanceWeights.h"
#include "presets/options/OptionsState.h"

using namespace Options;

namespace {

// Records the last value each setter received, with -1 meaning never called. Only SetGamma
// increments calls, so calls counts gamma pushes; the failed-write test uses it to show that a
// failed Apply reaches the engine with nothing.
struct CFakeEngine : IEngineOptions {
    float gamma = -1.0f;
    int forceMode = -1, level = -1, undoSave = -1, calls = 0;
    void SetGamma(float g) override { gamma = g, ++calls; }
    void SetCalcForceMode(int m) override { forceMode = m; }
    void SetCompressionLevel(int l) override { level = l; }
    void SetUndoSave(int on) override { undoSave = on; }
};

class OptionsFile : public ::testing::Test {
protected:
    // The options file sits in a Quietra subfolder of the temporary folder, the same layout
    // OptionsFilePath builds from HOME.
    QString Path() const { return m_dir.path() + "/Quietra/options.ini"; }
    // The 500 is the drive size in GB that the expected defaults are derived from, for example
    // undosafetymem 50 as a tenth of it; the flag says whether an OpenCL device is usable.
    COptionsState::SEnvironment Env(bool openCl = true) const {
        return {Path(), QString(), 500, openCl};
    }
    // WriteRaw creates the Quietra folder first, because QFile does not create missing
    // directories, and WriteOnly truncates, so each call replaces the whole file. Its ASSERT_TRUE
    // only returns from this helper, not from the calling test.
    void WriteRaw(const QByteArray& text) {
        QDir().mkpath(m_dir.path() + "/Quietra");
        QFile f(Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Each test gets a fresh temporary folder, so no options.ini is left over from an earlier
    // test.
    QTemporaryDir m_dir;
    CFakeEngine m_engine;
};

}  // namespace

TEST_F(OptionsFile, EmptyHomeGetsExactlyTheDefaultKeys) {
    // OptionsFilePath is derived from HOME, so HOME is pointed at the temporary folder only for
    // this call and restored at once for the rest of the run.
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", m_dir.path().toUtf8());
    const QString path = OptionsFilePath();
    qputenv("HOME", oldHome);
    ASSERT_EQ(path, Path());

    COptionsState state(Env(), m_engine, LuminanceWeights());
    // Start on a missing file writes the complete default set, which is then read back
    // independently through QSettings.
    ASSERT_TRUE(state.Start());
    QSettings s(path, QSettings::IniFormat);
    // The total of 66 pins the full key set, while the table below checks a selection of values as
    // text.
    ASSERT_EQ(s.allKeys().size(), 66);
    const std::vector<std::pair<const char*, QString>> expected = {
        {"paths/vantix", ""},
        {"external/useoriginalpath", "true"},
        {"external/saveformat", "2"},
        {"external/editor", ""},
        {"external/editorname_cs6", "Bildbearbeiter CS6"},
        {"external/editorname12", "---"},
        {"external/index", "0"},
        {"external/exportsuffix", "QUIETRA"},
        {"gamma/value", "2.2"},
        {"gamma/view", "false"},
        {"OpenCL/activated", "2"},
        {"compression/undoamountindex", "5"},
        {"compression/undosafetymem", "50"},  // a tenth of the 500 GB drive
        {"ToolTips/enabled", "2"},
        {"ProgressBar/m_pProgressBarComboBox", "3"},
        {"fileformat/m_pFFpngCompressionComboBox", "2"},
        {"automatics/m_pAutoFirstImageComboBox", "1"},
        {"automatics/m_pAutoUndoRAWCheckBox", "false"},
        {"automatics/m_pBatchAutoAddExtensionCheckBox", "true"},
    };
    // Values are compared as strings, so booleans must appear as "true"/"false" and indices as
    // plain numbers.
    for (const auto& [key, value] : expected) EXPECT_EQ(s.value(key).toString(), value) << key;
    // The two slider positions are plain decimals: 1/5 and 85/90.
    EXPECT_NEAR(s.value("compression/level").toString().toDouble(), 0.2, 1e-7);
    // JPEG quality q is stored as (q - 10) / 90, so the default 95 becomes 85/90; compression
    // level 1 is stored as 1/5 = 0.2.
    EXPECT_NEAR(s.value("fileformat/m_pFFjpgQualitySlider").toString().toDouble(), 85.0 / 90.0,
                1e-7);
    // QSettings writes a float QVariant as an "@Variant(...)" string; this check requires plain
    // decimal text instead.
    EXPECT_FALSE(s.value("fileformat/m_pFFjpgQualitySlider").toString().startsWith("@"));
    // No temporary file is left beside it.
    EXPECT_FALSE(QFile::exists(Path() + ".tmp"));
}

// Before the first start the per-user folder does not exist: its drive is still found.
TEST_F(OptionsFile, DriveSizeOfAFolderNotMadeYet) {
    const int size = DriveSizeGB(m_dir.path());
    EXPECT_GT(size, 0);
    // A nested path that does not exist yet must report the same size as the existing temporary
    // folder that contains it.
    EXPECT_EQ(DriveSizeGB(m_dir.path() + "/Quietra/not/yet"), size);
}

TEST_F(OptionsFile, StartPushesTheEngineValues) {
    COptionsState state(Env(), m_engine, LuminanceWeights());
    // On a fresh file Start pushes the defaults: gamma 2.2, compression level 1, undo saving on,
    // and force mode NONE because Env() reports a usable device and the default OpenCL choice is
    // on.
    ASSERT_TRUE(state.Start());
    EXPECT_FLOAT_EQ(m_engine.gamma, 2.2f);
    EXPECT_EQ(m_engine.level, 1);
    EXPECT_EQ(m_engine.undoSave, 1);
    EXPECT_EQ(m_engine.forceMode, MP_CALCMODE_NONE);
}

TEST_F(OptionsFile, SliderPositionsSurviveRepeatedCycles) {
    COptionsState state(Env(), m_engine, LuminanceWeights());
    ASSERT_TRUE(state.Start());
    for (int cycle = 0; cycle < 10; ++cycle) {
        // Each cycle stores the sliders as fractions and reads them back; ten rounds must not
        // drift, so 95 stays 95.
        ASSERT_TRUE(state.Apply(state.Reread()));
        ASSERT_EQ(state.Current().jpegQuality, 95) << cycle;
        ASSERT_EQ(state.Current().compressionLevel, 1) << cycle;
    }
    // Every slider value comes back exactly.
    SProgramOptions o = DefaultOptions(500);
    // Every quality from 10 to 100 is checked, and q % 6 cycles the compression level through
    // 0..5, so each written value must come back exactly.
    for (int q = 10; q <= 100; ++q) {
        o.jpegQuality = q;
        o.compressionLevel = q % 6;
        ASSERT_TRUE(WriteOptionsFile(Path(), o));
        SProgramOptions back = DefaultOptions(500);
        ASSERT_TRUE(ReadOptionsFile(Path(), back, 500));
        ASSERT_EQ(back.jpegQuality, q);
        ASSERT_EQ(back.compressionLevel, q % 6);
    }
}

TEST_F(OptionsFile, SerializedFloatsAreRead) {
    {
        QDir().mkpath(m_dir.path() + "/Quietra");
        QSettings s(Path(), QSettings::IniFormat);
        // A float QVariant produces the @Variant form, which must still be read: 60/90 gives 60 +
        // 10 = 70 and 0.6 x 5 = 3.
        s.setValue("fileformat/m_pFFjpgQualitySlider", QVariant(float(60.0f / 90.0f)));
        s.setValue("compression/level", QVariant(float(0.6f)));
    }
    SProgramOptions o = DefaultOptions(500);
    ASSERT_TRUE(ReadOptionsFile(Path(), o, 500));
    EXPECT_EQ(o.jpegQuality, 70);
    EXPECT_EQ(o.compressionLevel, 3);
}

TEST_F(OptionsFile, ApplyDropsForeignKeys) {
    // "old/key" is not a known option and must vanish on Start, while the known external/index=4
    // is kept, bringing the count back to 66.
    WriteRaw("[old]\nkey=1\n[external]\nindex=4\n");
    COptionsState state(Env(), m_engine, LuminanceWeights());
    ASSERT_TRUE(state.Start());
    QSettings s(Path(), QSettings::IniFormat);
    EXPECT_EQ(s.allKeys().size(), 66);
    EXPECT_FALSE(s.contains("old/key"));
    EXPECT_EQ(s.value("external/index").toInt(), 4);
}

TEST_F(OptionsFile, MissingKeys) {
    // The key editor6 fills editorPaths[5], since key names count from 1 and the array counts from
    // 0.
    WriteRaw("[external]\neditor6=/usr/bin/gimp\n");
    SProgramOptions o = DefaultOptions(500);
    o.folders[3] = "/old";
    o.editorPaths[0] = "/old/editor";
    o.editorPaths[4] = "/kept/editor5";
    o.editorIndex = 7;
    o.gammaView = true;
    o.progressIndex = 1;
    o.autoDenoise = false;
    o.denoiseQualityReset = false;
    o.infoBoxes = false;
    o.securityQueries = false;
    o.autoUndoRaw = true;
    o.jpegQuality = 50;
    // Every field set above differs from what a missing key would give, so each expectation shows
    // whether that field is reset or left as it was.
    ASSERT_TRUE(ReadOptionsFile(Path(), o, 500));
    // Cleared or reset when missing.
    EXPECT_EQ(o.folders[3], "");
    EXPECT_EQ(o.editorPaths[0], "");
    EXPECT_EQ(o.editorIndex, 0);
    EXPECT_FALSE(o.gammaView);
    EXPECT_EQ(o.progressIndex, 3);
    EXPECT_TRUE(o.autoDenoise);
    EXPECT_TRUE(o.denoiseQualityReset);
    EXPECT_TRUE(o.infoBoxes);
    // Kept when missing.
    EXPECT_EQ(o.editorPaths[4], "/kept/editor5");
    EXPECT_FALSE(o.securityQueries);
    EXPECT_TRUE(o.autoUndoRaw);
    EXPECT_EQ(o.jpegQuality, 50);
    // Present.
    EXPECT_EQ(o.editorPaths[5], "/usr/bin/gimp");
    // No file: nothing read, nothing changed.
    const SProgramOptions before = o;
    // Without a file the read returns false and the whole record must compare equal to the copy
    // taken just before.
    EXPECT_FALSE(ReadOptionsFile(Path() + ".missing", o, 500));
    EXPECT_EQ(o, before);
}

// Values that cannot be used read as the default, whatever the current state was.
TEST_F(OptionsFile, UnusableValuesReadAsTheDefault) {
    struct SCase {
        const char* section;
        const char* line;
        // A member pointer lets one table drive several int fields. Each field is first set to
        // 1000, so a pass proves the default was written rather than left in place.
        int SProgramOptions::*member;
        int expected;
    };
    // Worked cases: index 12 or -1 is out of range and gives 0; level 1.5 is above the 0..1
    // fraction and gives 1; a quality fraction of -0.5 gives 95.
    const SCase cases[] = {
        {"external", "index=12", &SProgramOptions::editorIndex, 0},
        {"external", "index=-1", &SProgramOptions::editorIndex, 0},
        {"external", "index=abc", &SProgramOptions::editorIndex, 0},
        {"external", "saveformat=3", &SProgramOptions::saveFormat, 2},
        {"ProgressBar", "m_pProgressBarComboBox=4", &SProgramOptions::progressIndex, 3},
        {"compression", "undoamountindex=6", &SProgramOptions::undoAmountIndex, 5},
        {"compression", "level=nan", &SProgramOptions::compressionLevel, 1},
        {"compression", "level=1.5", &SProgramOptions::compressionLevel, 1},
        {"fileformat", "m_pFFjpgQualitySlider=nan", &SProgramOptions::jpegQuality, 95},
        {"fileformat", "m_pFFjpgQualitySlider=-0.5", &SProgramOptions::jpegQuality, 95},
        {"fileformat", "m_pFFtifCompressionComboBox=9", &SProgramOptions::tifCompression, 0},
        {"fileformat", "m_pFFpngCompressionComboBox=-2", &SProgramOptions::pngCompression, 2},
        {"automatics", "m_pAutoFirstImageComboBox=2", &SProgramOptions::autoFirstImage, 1},
    };
    for (const SCase& c : cases) {
        WriteRaw(QByteArray("[") + c.section + "]\n" + c.line + "\n");
        SProgramOptions o = DefaultOptions(500);
        o.*c.member = 1000;
        ASSERT_TRUE(ReadOptionsFile(Path(), o, 500));
        EXPECT_EQ(o.*c.member, c.expected) << c.line;
    }
    // Gamma: NaN and values outside 0.1..9.9 read as 2.2; others keep one decimal.
    const std::pair<const char*, double> gammas[] = {
        {"nan", 2.2}, {"inf", 2.2}, {"12", 2.2}, {"0", 2.2}, {"1.84", 1.8}, {"0.1", 0.1}};
    for (const auto& [text, expected] : gammas) {
        WriteRaw(QByteArray("[gamma]\nvalue=") + text + "\n");
        SProgramOptions o = DefaultOptions(500);
        o.gamma = 5.0;
        ASSERT_TRUE(ReadOptionsFile(Path(), o, 500));
        EXPECT_DOUBLE_EQ(o.gamma, expected) << text;
    }
    // The free space is whole gigabytes within 1..drive size (1..1 when the size is unknown).
    const std::tuple<const char*, int, double> spaces[] = {
        {"7", 500, 7.0}, {"900", 500, 500.0}, {"0", 500, 1.0}, {"nan", 500, 50.0}, {"30", 0, 1.0}};
    for (const auto& [text, drive, expected] : spaces) {
        WriteRaw(QByteArray("[compression]\nundosafetymem=") + text + "\n");
        SProgramOptions o = DefaultOptions(drive);
        ASSERT_TRUE(ReadOptionsFile(Path(), o, drive));
        EXPECT_DOUBLE_EQ(o.undoSafetyGB, expected) << text << " on " << drive;
    }
}

TEST_F(OptionsFile, FailedWriteIsReportedAndKeepsTheOldState) {
    COptionsState state(Env(), m_engine, LuminanceWeights());
    ASSERT_TRUE(state.Start());
    // A folder where the file should be: the rename fails.
    QDir().mkpath(m_dir.path() + "/blocked/options.ini");
    SProgramOptions edited = state.Current();
    edited.jpegQuality = 40;
    EXPECT_FALSE(WriteOptionsFile(m_dir.path() + "/blocked/options.ini", edited));
    EXPECT_FALSE(QFile::exists(m_dir.path() + "/blocked/options.ini.tmp"));
    // A file where the folder should be.
    QFile plain(m_dir.path() + "/plain");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Here the parent of options.ini is a regular file, so the folder cannot be created and both
    // Start and Apply fail.
    COptionsState blocked({m_dir.path() + "/plain/options.ini", QString(), 500, true}, m_engine,
                          LuminanceWeights());
    EXPECT_FALSE(blocked.Start());
    // Gamma pushes are counted only after Start, so an unchanged count proves the failed Apply
    // pushed nothing and kept the old state (quality 95).
    const int pushes = m_engine.calls;
    EXPECT_FALSE(blocked.Apply(edited));
    EXPECT_EQ(blocked.Current().jpegQuality, 95);
    EXPECT_EQ(m_engine.calls, pushes);
}

// OpenCL: device usable or not x stored 0, 2 or no key x the user toggles and applies or
// cancels. OpenCL runs only with a device and without a stored opt-out; without a device the
// stored choice is kept as it was.
TEST_F(OptionsFile, OpenClChoice) {
    // This covers 2 x 3 x 2 = 12 runs. A missing key or "2" means OpenCL is on and "0" means off.
    // The file is always written back as 2 or 0, even without a device, while the engine leaves
    // the CPU only when there is a device and the choice is on.
    for (const bool device : {true, false}) {
        for (const char* stored : std::initializer_list<const char*>{"0", "2", nullptr}) {
            for (const bool apply : {true, false}) {
                SCOPED_TRACE(testing::Message() << "device " << device << " stored "
                                                << (stored ? stored : "none") << " apply " << apply);
                WriteRaw(stored ? QByteArray("[OpenCL]\nactivated=") + stored + "\n" : "");
                CFakeEngine engine;
                COptionsState state(Env(device), engine, LuminanceWeights());
                ASSERT_TRUE(state.Start());
                const bool choice = !stored || QByteArray(stored) == "2";
                EXPECT_EQ(state.Current().openClActivated, choice);
                EXPECT_EQ(engine.forceMode, device && choice ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
                EXPECT_EQ(QSettings(Path(), QSettings::IniFormat).value("OpenCL/activated").toInt(),
                          choice ? 2 : 0);
                SProgramOptions edited = state.Current();
                // The edit flips the stored choice. Apply must store and push it, while the cancel
                // branch shows that Reread returns the stored value and the engine keeps its mode.
                edited.openClActivated = !choice;
                if (apply) {
                    ASSERT_TRUE(state.Apply(edited));
                    EXPECT_EQ(engine.forceMode,
                              device && !choice ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
                    EXPECT_EQ(
                        QSettings(Path(), QSettings::IniFormat).value("OpenCL/activated").toInt(),
                        choice ? 0 : 2);
                } else {
                    EXPECT_EQ(state.Reread().openClActivated, choice);
                    EXPECT_EQ(engine.forceMode,
                              device && choice ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
                }
            }
        }
    }
}

TEST_F(OptionsFile, ExportNamesAndTheProgramItself) {
    SProgramOptions o = DefaultOptions(500);
    o.exportPrefix = "a/b:c";
    o.exportSuffix = "QUIETRA";
    const QString program = m_dir.path() + "/quietra";
    QFile programFile(program);
    ASSERT_TRUE(programFile.open(QIODevice::WriteOnly));
    programFile.close();
    // The program reached through a link, a path merely starting with the program's path and
    // another program.
    const QString link = m_dir.path() + "/link";
    // A symbolic link to the program must be recognised as the program itself and cleared.
    ASSERT_TRUE(QFile::link(program, link));
    o.editorPaths[0] = link;
    o.editorPaths[1] = program + ".d/editor";
    o.editorPaths[2] = "/bin/sh";
    o.editorPaths[3] = program;
    // SanitizeOptions returns true here because it changed something: the prefix loses "/" and ":"
    // and two editor paths are cleared. The second call below finds nothing left to change and
    // returns false.
    EXPECT_TRUE(SanitizeOptions(o, program));
    EXPECT_EQ(o.exportPrefix, "a_b_c");
    EXPECT_EQ(ExportExample(o), "-> <b>a_b_c_Dateiname_QUIETRA.tiff</b>");
    EXPECT_EQ(o.editorPaths[0], "");
    // This path only begins with the program's path and is kept, so the comparison is on the whole
    // resolved path, not on a prefix.
    EXPECT_EQ(o.editorPaths[1], program + ".d/editor");
    EXPECT_EQ(o.editorPaths[2], "/bin/sh");
    EXPECT_EQ(o.editorPaths[3], "");
    EXPECT_FALSE(SanitizeOptions(o, program));
    // The backslash, "ä" and "." each become "_", giving three underscores, while letters, digits,
    // space and -+()_# stay.
    EXPECT_EQ(CleanExportName("ok-+()_ #Zz9\\ä."), "ok-+()_ #Zz9___");
    o.exportPrefix.clear();
    o.exportSuffix.clear();
    o.saveFormat = 1;
    // With an empty prefix and suffix no underscores are added, and saveFormat 1 gives .jpg where
    // the default 2 gave .tiff.
    EXPECT_EQ(ExportExample(o), "-> <b>Dateiname.jpg</b>");
}

TEST_F(OptionsFile, ReadersAnswerFromTheAppliedOptions) {
    COptionsState state(Env(), m_engine, LuminanceWeights());
    ASSERT_TRUE(state.Start());
    SProgramOptions edited = state.Current();
    edited.progressIndex = 1;
    edited.securityQueries = false;
    edited.gammaView = true;
    edited.multithreadCompression = false;
    // Edits reach the readers only when applied.
    EXPECT_EQ(state.ProgressDisplayIndex(), 3);
    ASSERT_TRUE(state.Apply(edited));
    EXPECT_EQ(state.ProgressDisplayIndex(), 1);
    EXPECT_FALSE(state.SecurityQueriesShown());
    SModelOptions base;
    base.previewMode = true;
    base.multithreadCompression = true;
    // ModelOptions lays the applied options over the given base: displayGamma and
    // multithreadCompression come from the options, and previewMode stays as the base set it.
    const SModelOptions model = state.ModelOptions(base);
    EXPECT_TRUE(model.displayGamma);
    EXPECT_FALSE(model.multithreadCompression);
    EXPECT_TRUE(model.previewMode);
    EXPECT_EQ(UndoAmount(3), 20);
    EXPECT_EQ(UndoAmount(5), 134217727);
}

// The online settings are kept over applies (never dropped as foreign keys) and written only when
// set: a file without them keeps its 66 keys; the server is trimmed.
TEST_F(OptionsFile, OnlineSettingsSurviveApplies) {
    // The server value carries surrounding spaces in the file; Start must trim them.
    WriteRaw("[online]\nserver= https://updates.example.org \nusageStatistics=true\n");
    COptionsState state(Env(), m_engine, LuminanceWeights());
    ASSERT_TRUE(state.Start());
    EXPECT_EQ(state.Current().onlineServer, "https://updates.example.org");
    EXPECT_TRUE(state.Current().usageStatistics);
    {
        QSettings s(Path(), QSettings::IniFormat);
        // The two online keys come on top of the 66 defaults, giving 68; they survive the rewrite
        // that drops foreign keys.
        EXPECT_EQ(s.allKeys().size(), 68);
        EXPECT_EQ(s.value("online/server").toString(), "https://updates.example.org");
        EXPECT_TRUE(s.value("online/usageStatistics").toBool());
    }
    SProgramOptions o = state.Current();
    o.onlineServer.clear();
    o.usageStatistics = false;
    // With the server cleared and usage statistics off, neither online key is written, so the
    // count returns to 66.
    ASSERT_TRUE(state.Apply(o));
    QSettings s(Path(), QSettings::IniFormat);
    EXPECT_EQ(s.allKeys().size(), 66);
    EXPECT_FALSE(s.contains("online/server"));
}
