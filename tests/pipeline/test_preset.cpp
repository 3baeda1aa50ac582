// Preset files: writing, reading, the numbering and case rules, clamping and safe replacement.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

#include "PipelineTestUtil.h"
#include "pipeline/chain/KernelRegister.h"
#include "pipeline/chain/PostProcessing.h"

using namespace pipeline_test;

namespace {

// The value a preset gives back for v: trunc(v x 1000) x 0.001, as a float.
float Quantised(double v) { return static_cast<float>(std::trunc(v * 1000.0) * 0.001); }

// Writes text as UTF-8 into a file named name inside dir, truncating any file already there. An
// open failure is recorded as a test failure, but the path is still returned. The file closes when
// f leaves scope, so the text is on disk before a caller loads it.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QString& text) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
    return path;
}

// Returns the whole file decoded as UTF-8, or an empty string when it cannot be opened. A missing
// path or a folder therefore reads as empty, and comparisons with expected text then fail visibly.
QString ReadFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

// A small operator group of the file format: a kernel with one slider block and a geometry
// block.
QString Group(int index, const char* kernel, int sliderValue) {
    // One operator section: the index is padded to six digits, so Group(3, ...) gives
    // [Operator_000003]. Block 0 has type 0 and one value given in thousandths, so 100 loads as
    // 0.1. Block 1 has type 6 and no values, which LoadCases expects back as eGEO. The trailing
    // blank line lets groups be concatenated.
    return QString::asprintf(
        "[Operator_%06d]\nKernel=%s\nbActive=true\nParameter_0\\eType=0\n"
        "Parameter_0\\pfValues\\size=1\nParameter_0\\pfValues\\1\\uiValue=%d\n"
        "Parameter_1\\eType=6\nParameter_1\\pfValues\\size=0\n\n",
        index, kernel, sliderValue);
}

// Kernels of stdout lines the loader writes.
struct StdoutCapture {
    // Capture of stdout starts when the object is made. Take ends the capture and returns what was
    // written since, so each object calls Take once before another capture begins.
    StdoutCapture() { testing::internal::CaptureStdout(); }
    std::string Take() { return testing::internal::GetCapturedStdout(); }
};

}  // namespace

// The group suffix is one hexadecimal digit: 0..9 as digits and 10..15 as a..f. An index of 16 or
// more, or a negative one, gives an empty name.
TEST(PresetFile, ParameterGroupNames) {
    EXPECT_EQ(CPostProcessing::ParameterGroupName(0), "Parameter_0");
    EXPECT_EQ(CPostProcessing::ParameterGroupName(9), "Parameter_9");
    EXPECT_EQ(CPostProcessing::ParameterGroupName(10), "Parameter_a");
    EXPECT_EQ(CPostProcessing::ParameterGroupName(15), "Parameter_f");
    EXPECT_EQ(CPostProcessing::ParameterGroupName(16), "");
    EXPECT_EQ(CPostProcessing::ParameterGroupName(-1), "");
}

// Every block kind survives a save and a load, with its values quantised to thousandths and
// only the values its kind keeps.
TEST(PresetFile, EveryBlockKindSurvivesSaveAndLoad) {
    QTemporaryDir dir;
    CPostProcessing chain;
    chain.SetDisplayName("Night, city");
    chain.SetCategory("Denoise");
    chain.SetSearchTag("night");
    chain.SetTimeStamp(1700000000u);
    // Each flag is set away from its default, so the reload shows that every one of them is
    // written and read.
    SPPOperator op;
    op.kernel = "MP_calcPixelDeNoiseLumHD";
    op.eType = 7;
    op.bActive = false;
    op.iprecalcSmooth = 2;
    op.bReadBWPoint = true;
    op.bCalcBW = true;
    op.bCalcGradation = true;
    op.parameters.push_back(Block(eSLIDER, {0.5f}));
    op.parameters.push_back(Block(ePOS, {0.1234f, 0.9876f}));
    op.parameters.push_back(Block(eSPLINE, {0, 0.05f, 0.2f, 0.3339f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1, 1}));
    op.parameters.push_back(Block(eCOLOR, {0.25f, 0.75f, 1.0f, 0.0004f, 0.333f}));
    op.parameters.push_back(Block(eLINE, {0.1f, 0.2f, 0.3f, 0.4f}));
    op.parameters.push_back(Block(eCOMBO, {38.0f, 55.5f}));
    // Besides its first eight values, the geometry block gets values at indices 248 and 255, so
    // the round trip also covers slots far past the start.
    SPPParameter geo = Block(eGEO, {1, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f});
    geo.pfValues[8 * 31] = 2.0f;
    geo.pfValues[8 * 31 + 7] = 0.25f;
    op.parameters.push_back(geo);
    chain.Operators().push_back(op);
    // The third value, 0.002, is the smallest step a thousandth can hold: trunc(2.0) x 0.001 must
    // come back as exactly 0.002f.
    chain.Operators().push_back(SliderEntry("MP_calcPixelDeNoiseHD", 1.0f, 0.0f, 0.002f));

    const QString path = dir.filePath("all.ini");
    ASSERT_TRUE(chain.SaveAs(path, false));
    // The chain had no file name before SaveAs, and it still has none afterwards.
    EXPECT_TRUE(chain.FileName().isEmpty());  // SaveAs restores the chain's own path

    CPostProcessing back;
    back.SetFileName(path);
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.DisplayName(), "Night, city");
    EXPECT_EQ(back.Category(), "Denoise");
    EXPECT_EQ(back.SearchTag(), "night");
    EXPECT_EQ(back.TranslatedSearchTag(), "night");
    EXPECT_EQ(back.TimeStamp(), 1700000000u);
    ASSERT_EQ(back.Operators().size(), 2u);
    const SPPOperator& b = back.Operators()[0];
    EXPECT_EQ(b.kernel, "MP_calcPixelDeNoiseLumHD");
    // The chain never set kernelHash. Load fills it from qHash of the kernel name, cut to 32 bits.
    EXPECT_EQ(b.kernelHash, static_cast<uint32_t>(qHash(QStringLiteral("MP_calcPixelDeNoiseLumHD"))));
    EXPECT_TRUE(b.displayName.isEmpty());
    EXPECT_EQ(b.eType, 7);
    EXPECT_FALSE(b.bActive);
    EXPECT_EQ(b.iprecalcSmooth, 2);
    EXPECT_TRUE(b.bReadBWPoint);
    EXPECT_TRUE(b.bCalcBW);
    EXPECT_TRUE(b.bCalcGradation);
    ASSERT_EQ(b.parameters.size(), op.parameters.size());
    for (size_t j = 0; j < op.parameters.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(b.parameters[j].eType, op.parameters[j].eType);
        // Every slot of every block is compared, unset ones included, with trunc(v x 1000) x 0.001
        // of the value that was saved.
        for (int e = 0; e < MP_MAX_PARAMETERSETS; ++e)
            EXPECT_EQ(b.parameters[j].pfValues[e], Quantised(op.parameters[j].pfValues[e])) << e;
    }
    // Worked values: 0.3339 -> 0.333, 0.0004 -> 0 (written as 0), 55.5 stays.
    EXPECT_FLOAT_EQ(b.parameters[2].pfValues[3], 0.333f);
    // 0.0004 x 1000 = 0.4 truncates to 0, so this value must be exactly 0, not merely close to it.
    EXPECT_EQ(b.parameters[3].pfValues[3], 0.0f);
    EXPECT_FLOAT_EQ(b.parameters[5].pfValues[1], 55.5f);
    EXPECT_EQ(back.Operators()[1].parameters[2].pfValues[0], 0.002f);
}

// The written text of the Part's examples: size = last value not 0 plus one, "uiValue" =
// value x 1000, no key for 0, "user" presets.
TEST(PresetFile, WrittenKeys) {
    QTemporaryDir dir;
    CPostProcessing chain;
    chain.SetCategory("Landscape");
    chain.SetTimeStamp(12345u);
    // The blocks written are: Parameter_0 = 0.5, Parameter_1 = 0, Parameter_2 = 1, Parameter_3 of
    // type 6, and then the all-zero slider as Parameter_4.
    SPPOperator op = SliderEntry("MP_calcPixelDeNoiseHD", 0.5f, 0.0f, 1.0f);
    op.parameters.push_back(Block(eSLIDER));  // all 0
    chain.Operators().push_back(op);
    const QString path = dir.filePath("keys.ini");
    // With the second argument true, the file gets the category "user" and the current UTC time
    // stamp. The chain in memory keeps "Landscape" and 12345.
    ASSERT_TRUE(chain.SaveAs(path, true));
    QSettings ini(path, QSettings::IniFormat);
    EXPECT_EQ(ini.value("Category").toString(), "user");
    const uint32_t now = CPostProcessing::CurrentUtcTimeStamp();
    // Unsigned difference: this allows at most 5 seconds between the save and this check. A file
    // stamp later than now would wrap around to a huge value and fail.
    EXPECT_LE(now - ini.value("TimeStamp").toUInt(), 5u);
    EXPECT_EQ(chain.Category(), "Landscape");  // memory untouched
    EXPECT_EQ(chain.TimeStamp(), 12345u);
    EXPECT_EQ(ini.value("VersionMajor").toInt(), 3);
    EXPECT_EQ(ini.value("VersionMinor").toInt(), 32);
    EXPECT_EQ(ini.value("VersionBuild").toInt(), 3498);
    EXPECT_EQ(ini.value("VersionFamily").toInt(), 5);
    // size is the position of the last nonzero value plus one. The single 0.5 gives size 1 and key
    // 1 = 500, since keys are numbered from 1.
    EXPECT_EQ(ini.value("Operator_000000/Parameter_0/pfValues/size").toInt(), 1);
    EXPECT_EQ(ini.value("Operator_000000/Parameter_0/pfValues/1/uiValue").toUInt(), 500u);
    // The zero slider writes size 0 and no value key at all.
    EXPECT_EQ(ini.value("Operator_000000/Parameter_1/pfValues/size").toInt(), 0);
    EXPECT_FALSE(ini.contains("Operator_000000/Parameter_1/pfValues/1/uiValue"));
    EXPECT_EQ(ini.value("Operator_000000/Parameter_2/pfValues/1/uiValue").toUInt(), 1000u);
    EXPECT_EQ(ini.value("Operator_000000/Parameter_4/pfValues/size").toInt(), 0);
    EXPECT_EQ(ini.value("Operator_000000/Parameter_3/eType").toInt(), 6);

    // A "user" preset keeps its stored time stamp when saved as user.
    chain.SetCategory("user");
    // Here the category is already "user", so the stored 12345 is written instead of the current
    // time.
    ASSERT_TRUE(chain.SaveAs(dir.filePath("user.ini"), true));
    QSettings user(dir.filePath("user.ini"), QSettings::IniFormat);
    EXPECT_EQ(user.value("TimeStamp").toUInt(), 12345u);
}

// Load cases as small files: numbering gap, group order, missing geometry block, unknown
// kernel, lengths capped by kind, keys in any case.
TEST(PresetFile, LoadCases) {
    QTemporaryDir dir;
    // result is what Load must return. kernels lists the operators expected afterwards, in order.
    // stdoutPart must appear in the captured stdout; an empty part matches any output, since
    // find("") returns 0.
    struct Case {
        const char* name;
        QString text;
        bool result;
        std::vector<const char*> kernels;
        const char* stdoutPart;
    };
    // gap: groups 0, 1 and 3, so Load fails and names 000002, yet the group after the gap still
    // loads. order: sections stored as 2, 0, 1 after an unrelated group load in index order.
    // unknown kernel: Load fails, and only that operator is dropped. The last two cases read keys
    // and kernel names in any letter case.
    const std::vector<Case> cases = {
        {"gap", "[General]\nDisplayName=Gap\n\n" + Group(0, "MP_calcPixelDeNoiseHD", 100) +
                    Group(1, "MP_calcPixelDeNoiseLumHD", 200) + Group(3, "MP_calcPixelDeNoiseUHD", 300),
         false, {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseUHD"},
         "Missing operator group Operator_000002"},
        {"order", "[Aaa]\nx=1\n\n" + Group(2, "MP_calcPixelDeNoiseUHD", 300) +
                      Group(0, "MP_calcPixelDeNoiseHD", 100) + Group(1, "MP_calcPixelDeNoiseLumHD", 200),
         true, {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseUHD"}, ""},
        {"unknown kernel", Group(0, "MP_calcPixelDeNoiseHD", 100) + Group(1, "MP_calcPixelNoSuchThing", 200) +
                               Group(2, "MP_calcPixelDeNoiseUHD", 300),
         false, {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseUHD"}, " - Missing Effect: MP_calcPixelNoSuchThing"},
        {"hand-written header", QString("[General]\ndisplayname=Night, city\nSearchtag=night\n\n") +
                                    Group(0, "MP_calcPixelDeNoiseHD", 100),
         true, {"MP_calcPixelDeNoiseHD"}, ""},
        {"lower case", QString("[operator_000000]\nkernel=mp_calcpixeldenoisehd\nBACTIVE=true\n"
                               "parameter_0\\etype=0\nparameter_0\\PFVALUES\\size=1\n"
                               "parameter_0\\pfvalues\\1\\UIVALUE=100\nparameter_1\\etype=6\n"),
         true, {"MP_calcPixelDeNoiseHD"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file name comes from the case name with spaces turned into underscores.
        const QString path = WriteFile(dir, QString(c.name).replace(' ', '_') + ".ini", c.text);
        CPostProcessing chain;
        chain.SetFileName(path);
        StdoutCapture out;
        EXPECT_EQ(chain.Load(), c.result);
        const std::string lines = out.Take();
        EXPECT_NE(lines.find(c.stdoutPart), std::string::npos) << lines;
        ASSERT_EQ(chain.Operators().size(), c.kernels.size());
        for (size_t i = 0; i < c.kernels.size(); ++i) {
            EXPECT_EQ(chain.Operators()[i].kernel, c.kernels[i]);
            EXPECT_TRUE(chain.Operators()[i].bActive);
            // Each group written by Group has exactly two blocks, and the second must read back as
            // geometry.
            ASSERT_EQ(chain.Operators()[i].parameters.size(), 2u);
            EXPECT_EQ(chain.Operators()[i].parameters[1].eType, eGEO);
        }
        // In every case the first loaded operator is the one with slider value 100. The cast of
        // 100 x 0.001 gives the same float the loader produces.
        EXPECT_EQ(chain.Operators()[0].parameters[0].pfValues[0], static_cast<float>(100 * 0.001));
        if (std::string(c.name) == "hand-written header") {
            EXPECT_EQ(chain.DisplayName(), "Night, city");
            EXPECT_EQ(chain.SearchTag(), "night");
        }
    }
}

TEST(PresetFile, MissingGeometryBlockIsAppendedAndSaved) {
    QTemporaryDir dir;
    // The slider block stores three values (250, 900, 900) and no geometry block follows.
    const QString path = WriteFile(dir, "nogeo.ini",
                                   "[Operator_000000]\nKernel=MP_calcPixelDeNoiseHD\nbActive=true\n"
                                   "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=3\n"
                                   "Parameter_0\\pfValues\\1\\uiValue=250\n"
                                   "Parameter_0\\pfValues\\2\\uiValue=900\n"
                                   "Parameter_0\\pfValues\\3\\uiValue=900\n");
    CPostProcessing chain;
    chain.SetFileName(path);
    StdoutCapture out;
    EXPECT_TRUE(chain.Load());
    EXPECT_NE(out.Take().find("MP_calcPixelDeNoiseHD - added missing eGEO Param"), std::string::npos);
    ASSERT_EQ(chain.Operators().size(), 1u);
    const auto& blocks = chain.Operators()[0].parameters;
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].pfValues[0], 0.25f);
    // A slider keeps only its first value, so the two 900s are dropped.
    EXPECT_EQ(blocks[0].pfValues[1], 0.0f);  // a slider keeps one value
    EXPECT_EQ(blocks[1].eType, eGEO);
    // Save(false) writes back to the loaded path, so the appended geometry block is now in the
    // file.
    ASSERT_TRUE(chain.Save(false));
    QSettings ini(path, QSettings::IniFormat);
    EXPECT_EQ(ini.value("Operator_000000/Parameter_1/eType").toInt(), eGEO);
}

TEST(PresetFile, MissingFileReadsAsEmptyAndAppendKeepsHeader) {
    QTemporaryDir dir;
    CPostProcessing chain;
    chain.SetDisplayName("old");
    chain.Operators().push_back(SliderEntry("MP_calcPixelDeNoiseHD", 0.5f));
    chain.SetFileName(dir.filePath("none.ini"));
    // A missing file loads as success and empties the chain: operators, display name and time
    // stamp from before are all cleared.
    EXPECT_TRUE(chain.Load());
    EXPECT_TRUE(chain.Operators().empty());
    EXPECT_TRUE(chain.DisplayName().isEmpty());
    EXPECT_EQ(chain.TimeStamp(), 0u);

    const QString first = WriteFile(dir, "first.ini", "[General]\nDisplayName=First\n\n" +
                                                         Group(0, "MP_calcPixelDeNoiseHD", 100));
    const QString second = WriteFile(dir, "second.ini", "[General]\nDisplayName=Second\n\n" +
                                                            Group(0, "MP_calcPixelDeNoiseLumHD", 200));
    chain.SetFileName(first);
    ASSERT_TRUE(chain.Load());
    // The appended file's operators go after the existing ones. The header and file name stay
    // those of first.ini.
    EXPECT_TRUE(chain.AppendFromFile(second));
    EXPECT_EQ(chain.DisplayName(), "First");
    EXPECT_EQ(chain.FileName(), first);
    ASSERT_EQ(chain.Operators().size(), 2u);
    EXPECT_EQ(chain.Operators()[1].kernel, "MP_calcPixelDeNoiseLumHD");
}

// Values outside a block's range never come back out of a preset, whether the chain held them
// or a file was written by hand; NaN counts as 0.
TEST(PresetFile, OutOfRangeValuesLoadClamped) {
    QTemporaryDir dir;
    const float nan = std::nanf("");
    CPostProcessing chain;
    SPPOperator op;
    op.kernel = "MP_calcPixelDeNoiseHD";
    op.parameters.push_back(Block(eSLIDER, {1e9f}));
    op.parameters.push_back(Block(eSLIDER, {-5.0f}));
    op.parameters.push_back(Block(eSLIDER, {nan}));
    op.parameters.push_back(Block(eCOMBO, {1e9f, -5.0f}));
    op.parameters.push_back(Block(eGEO, {7.0f, 1e9f, nan, -5.0f}));
    chain.Operators().push_back(op);
    const QString saved = dir.filePath("saved.ini");
    ASSERT_TRUE(chain.SaveAs(saved, false));

    // Values in thousandths mirror the saved chain: 1000000000000 is 1e9, -5000 is -5, 7000 is 7,
    // and nan is written literally.
    const QString hand = WriteFile(
        dir, "hand.ini",
        "[Operator_000000]\nKernel=MP_calcPixelDeNoiseHD\nbActive=true\n"
        "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=1\nParameter_0\\pfValues\\1\\uiValue=1000000000000\n"
        "Parameter_1\\eType=0\nParameter_1\\pfValues\\size=1\nParameter_1\\pfValues\\1\\uiValue=-5000\n"
        "Parameter_2\\eType=0\nParameter_2\\pfValues\\size=1\nParameter_2\\pfValues\\1\\uiValue=nan\n"
        "Parameter_3\\eType=5\nParameter_3\\pfValues\\size=2\nParameter_3\\pfValues\\1\\uiValue=1000000000000\n"
        "Parameter_3\\pfValues\\2\\uiValue=-5000\n"
        "Parameter_4\\eType=6\nParameter_4\\pfValues\\size=4\nParameter_4\\pfValues\\1\\uiValue=7000\n"
        "Parameter_4\\pfValues\\2\\uiValue=1000000000000\nParameter_4\\pfValues\\3\\uiValue=nan\n"
        "Parameter_4\\pfValues\\4\\uiValue=-5000\n");

    // The chain's file and the hand-written file must load to the same values. Sliders end up in
    // 0..1, the combo's first value at most 68, the geometry's first value at most 2, its other
    // values in 0..1, and NaN as 0.
    for (const QString& path : {saved, hand}) {
        SCOPED_TRACE(path.toStdString());
        CPostProcessing back;
        back.SetFileName(path);
        ASSERT_TRUE(back.Load());
        ASSERT_EQ(back.Operators().size(), 1u);
        const auto& p = back.Operators()[0].parameters;
        ASSERT_EQ(p.size(), 5u);
        EXPECT_EQ(p[0].pfValues[0], 1.0f);
        EXPECT_EQ(p[1].pfValues[0], 0.0f);
        EXPECT_EQ(p[2].pfValues[0], 0.0f);
        EXPECT_EQ(p[3].pfValues[0], 68.0f);   // the largest layer mode
        EXPECT_EQ(p[3].pfValues[1], 0.0f);
        EXPECT_EQ(p[4].pfValues[0], 2.0f);    // a direction is 0, 1 or 2
        EXPECT_EQ(p[4].pfValues[1], 1.0f);
        EXPECT_EQ(p[4].pfValues[2], 0.0f);
        EXPECT_EQ(p[4].pfValues[3], 0.0f);
    }
}

TEST(PresetFile, UnknownBlockKindIsReported) {
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "kind.ini",
                                   "[Operator_000000]\nKernel=MP_calcPixelDeNoiseHD\nbActive=true\n"
                                   "Parameter_0\\eType=9\nParameter_0\\pfValues\\size=1\n"
                                   "Parameter_0\\pfValues\\1\\uiValue=100\nParameter_1\\eType=6\n");
    CPostProcessing chain;
    chain.SetFileName(path);
    StdoutCapture out;
    EXPECT_FALSE(chain.Load());
    EXPECT_NE(out.Take().find("Unknown parameter kind 9"), std::string::npos);
    // The operator is kept even though Load fails, with one block left of the two in the file.
    ASSERT_EQ(chain.Operators().size(), 1u);
    EXPECT_EQ(chain.Operators()[0].parameters.size(), 1u);
}

// Without a register every kernel is taken; a register's own spelling replaces the file's.
TEST(PresetFile, KernelRegister) {
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "reg.ini", Group(0, "mp_calcpixelDENOISEhd", 100) +
                                                       Group(1, "MP_calcPixelNoSuchThing", 100));
    CPostProcessing chain;
    chain.SetFileName(path);
    StdoutCapture out;
    // Load fails because of the unknown kernel, yet the first group is kept, spelled as the
    // register spells it.
    EXPECT_FALSE(chain.Load());
    out.Take();
    ASSERT_EQ(chain.Operators().size(), 1u);
    EXPECT_EQ(chain.Operators()[0].kernel, "MP_calcPixelDeNoiseHD");

    // The global register is saved and put back around the load without a register, so the other
    // tests still see it. Without a register both groups are accepted and Load succeeds.
    IKernelRegister* saved = GetKernelRegister();
    SetKernelRegister(nullptr);
    EXPECT_TRUE(chain.Load());
    SetKernelRegister(saved);
    EXPECT_EQ(chain.Operators().size(), 2u);
}

// A failed save reports failure and leaves the old preset as it was.
TEST(PresetFile, FailedSaveKeepsTheOldFile) {
    QTemporaryDir dir;
    CPostProcessing chain;
    chain.Operators().push_back(SliderEntry("MP_calcPixelDeNoiseHD", 0.5f));

    // The target is taken by a folder: the temporary file cannot replace it.
    const QString taken = dir.filePath("taken.ini");
    // A folder at the target path means the finished file cannot take its place.
    ASSERT_TRUE(QDir().mkdir(taken));
    EXPECT_FALSE(chain.SaveAs(taken, false));
    EXPECT_TRUE(QFileInfo(taken).isDir());
    // The failed save leaves no file behind in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0) << "no temporary file left";

    // A folder that cannot exist: a file holds its name.
    WriteFile(dir, "plain", "x");
    // The parent of the target is a regular file, so the folder cannot be made; the file's text
    // must stay "x".
    EXPECT_FALSE(chain.SaveAs(dir.filePath("plain/p.ini"), false));
    EXPECT_EQ(ReadFile(dir.filePath("plain")), "x");
}

TEST(PresetFile, SaveIntoReadOnlyFolderKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("ro");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + "/p.ini";
    const QString old = "[General]\nDisplayName=Old\n";
    WriteFile(dir, "ro/p.ini", old);
    const QByteArray f = QFile::encodeName(folder);
    // Mode 0555 removes write permission from the folder for everyone.
    ASSERT_EQ(chmod(f.constData(), 0555), 0);
    // Permissions do not stop root: there the folder is made immutable instead, when the file
    // system allows it.
    bool immutable = false;
    // The folder is still writable, as it is for root, so the immutable flag is tried instead; it
    // may fail where the file system does not support it.
    if (access(f.constData(), W_OK) == 0)
        immutable = QProcess::execute("chattr", {"+i", folder}) == 0;
    const bool readOnly = access(f.constData(), W_OK) != 0 || immutable;
    CPostProcessing chain;
    chain.SetDisplayName("New");
    chain.SetFileName(path);
    const bool ok = chain.Save(false);
    // Permissions and the immutable flag are restored before any skip or check, so the temporary
    // folder can still be deleted.
    if (immutable) QProcess::execute("chattr", {"-i", folder});
    chmod(f.constData(), 0755);
    if (!readOnly) GTEST_SKIP() << "no way to make a read-only folder for this user";
    EXPECT_FALSE(ok);
    EXPECT_EQ(ReadFile(path), old);
    // Hidden files are counted as well, so any file the save left behind next to p.ini would make
    // the count larger than one.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
}
