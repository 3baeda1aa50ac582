// Files that are not presets, damaged presets, repeated keys and sections, and the operator
// limit: a bad file is refused whole with its line named and leaves the chain as it was.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <string>

#include "pipeline/chain/PostProcessing.h"

namespace {

QString WriteBytes(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return path;
}

// One operator group: a kernel, one slider block with value `slider` / 1000, a geometry block.
QByteArray Group(int index, const char* kernel, int slider) {
    return QString::asprintf(
               "[Operator_%06d]\nKernel=%s\nbActive=true\nParameter_0\\eType=0\n"
               "Parameter_0\\pfValues\\size=1\nParameter_0\\pfValues\\1\\uiValue=%d\n"
               "Parameter_1\\eType=6\nParameter_1\\pfValues\\size=0\n\n",
               index, kernel, slider)
        .toUtf8();
}

const QByteArray kHeader = "[General]\nDisplayName=Night\nCategory=user\n\n";

// Load() with its lines to standard output kept off the test's output.
bool LoadQuietly(CPostProcessing& chain) {
    testing::internal::CaptureStdout();
    const bool loaded = chain.Load();
    testing::internal::GetCapturedStdout();
    return loaded;
}

QString AllProblems(const CPostProcessing& chain) { return chain.LoadProblems().join(QLatin1Char('\n')); }

// A chain that already holds one entry, so a refused load can be seen to leave it alone.
CPostProcessing HeldChain(const QString& path) {
    CPostProcessing chain;
    chain.SetDisplayName("held");
    SPPOperator op;
    op.kernel = "MP_calcPixelHeld";
    chain.Operators().push_back(op);
    chain.SetFileName(path);
    return chain;
}

}  // namespace

TEST(PresetDamage, FilesThatAreNotPresetsAreRefusedWithTheLineNamed) {
    QTemporaryDir dir;
    std::mt19937 rng(51);
    QByteArray random(4096, '\0');
    for (char& c : random) c = char(rng());
    const QByteArray valid = kHeader + Group(0, "MP_calcPixelDeNoiseHD", 100) + Group(1, "MP_calcPixelDeNoiseLumHD", 200);
    QByteArray utf16;
    {
        const QString text = QString::fromUtf8(valid);
        utf16 = QByteArray("\xFF\xFE", 2) +
                QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    }
    // The valid preset with one line damaged: line 19 is the first slider value of Operator_000001.
    QByteArray garbageLine = valid;
    garbageLine.replace("Parameter_0\\pfValues\\1\\uiValue=200", "\x01\x02garbage");
    QByteArray noEquals = valid;
    noEquals.replace("Parameter_0\\pfValues\\1\\uiValue=200", "uiValue 200");
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* named;  // the text the report must hold
    } cases[] = {
        {"empty", QByteArray(), "no preset keys and no operator groups"},
        {"comments only", "; nothing\n# here\n\n", "no preset keys and no operator groups"},
        {"passwd", "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1::/usr/sbin:/usr/sbin/nologin\n", "line 1 "},
        {"random bytes", random, "line "},
        {"UTF-16", utf16, "line 1 "},
        {"binary in a line", garbageLine, "line 19 "},
        {"line without =", noEquals, "line 19 "},
        {"other INI file", "[Desktop Entry]\nName=Viewer\nExec=viewer %f\n", "no preset keys"},
        {"section without ]", kHeader + "[Operator_000000\nKernel=MP_calcPixelDeNoiseHD\n", "line 5 "},
        {"number that is text", kHeader + Group(0, "MP_calcPixelDeNoiseHD", 100).replace("eType=0", "eType=zero"),
         "line 8: the value 'zero'"},
        {"bool that is text", kHeader + Group(0, "MP_calcPixelDeNoiseHD", 100).replace("=true", "=maybe"),
         "line 7: the value 'maybe'"},
        {"slider value that is text", kHeader + Group(0, "MP_calcPixelDeNoiseHD", 100).replace("uiValue=100", "uiValue=1e3x"),
         "line 10: the value '1e3x'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WriteBytes(dir, QString(c.name).replace(' ', '_') + ".ini", c.bytes);
        CPostProcessing chain = HeldChain(path);
        testing::internal::CaptureStdout();
        const bool loaded = chain.Load();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(loaded);
        EXPECT_TRUE(AllProblems(chain).contains(QLatin1String(c.named))) << AllProblems(chain).toStdString();
        EXPECT_NE(out.find(c.named), std::string::npos) << out;       // also on the terminal
        EXPECT_NE(out.find(path.toStdString()), std::string::npos);  // with the file
        ASSERT_EQ(chain.Operators().size(), 1u);                      // the chain is untouched
        EXPECT_EQ(chain.Operators()[0].kernel, "MP_calcPixelHeld");
        EXPECT_EQ(chain.DisplayName(), "held");
        // Appending the file adds nothing either.
        CPostProcessing other = HeldChain(QString());
        testing::internal::CaptureStdout();
        const bool appended = other.AppendFromFile(path);
        testing::internal::GetCapturedStdout();
        EXPECT_FALSE(appended);
        EXPECT_EQ(other.Operators().size(), 1u);
    }
}

// A key or section given twice keeps its first value, with a warning that names both lines; the
// preset still loads.
TEST(PresetDamage, RepeatedKeysAndSectionsKeepTheFirstAndWarn) {
    QTemporaryDir dir;
    const QByteArray text = "[General]\nDisplayName=First\nDisplayName=Second\n\n" +  // lines 1..3
                            Group(0, "MP_calcPixelDeNoiseHD", 100) +                   // lines 5..12
                            "[Operator_000000]\nKernel=MP_calcPixelDeNoiseUHD\n"        // lines 14, 15
                            "Parameter_0\\pfValues\\1\\uiValue=900\n"                   // line 16
                            "parameter_2\\eType=0\n";                                  // line 17: new key
    const QString path = WriteBytes(dir, "twice.ini", text);
    CPostProcessing chain;
    chain.SetFileName(path);
    const bool loaded = LoadQuietly(chain);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(chain.DisplayName(), "First");
    ASSERT_EQ(chain.Operators().size(), 1u);
    const SPPOperator& op = chain.Operators()[0];
    EXPECT_EQ(op.kernel, "MP_calcPixelDeNoiseHD");
    ASSERT_EQ(op.parameters.size(), 3u);  // the repeated section's new key is taken
    EXPECT_EQ(op.parameters[0].pfValues[0], 0.1f);
    const QString problems = AllProblems(chain);
    for (const char* part : {"line 3: key DisplayName given again (first on line 2)",
                             "line 14: section [Operator_000000] appears again (first on line 5)",
                             "line 15: key Kernel given again (first on line 6)",
                             "line 16: key Parameter_0/pfValues/1/uiValue given again (first on line 10)"})
        EXPECT_TRUE(problems.contains(QLatin1String(part))) << part << "\n" << problems.toStdString();
}

// A chain holds at most PP_MAX_CHAIN_OPERATORS operators: a preset with exactly that many loads,
// one more is refused (also when appended to a chain that holds some); a valid preset followed
// by thousands of unrelated sections still loads.
TEST(PresetDamage, OperatorLimitAndManySections) {
    QTemporaryDir dir;
    auto operators = [](int n) {
        QByteArray t = kHeader;
        for (int i = 0; i < n; ++i) t += QString::asprintf("[Operator_%06d]\nKernel=MP_calcPixelDeNoiseHD\nbActive=true\n", i).toUtf8();
        return t;
    };
    const int limit = int(PP_MAX_CHAIN_OPERATORS);
    const QString atLimit = WriteBytes(dir, "limit.ini", operators(limit));
    const QString over = WriteBytes(dir, "over.ini", operators(limit + 1));
    const QString small = WriteBytes(dir, "small.ini", operators(2));

    CPostProcessing chain;
    chain.SetFileName(atLimit);
    CPostProcessing refused = HeldChain(over);
    testing::internal::CaptureStdout();
    const bool loaded = chain.Load();
    const size_t loadedCount = chain.Operators().size();
    const bool appended = chain.AppendFromFile(small);  // the sum is over the limit
    const bool refusedLoaded = refused.Load();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(loadedCount, PP_MAX_CHAIN_OPERATORS);
    EXPECT_FALSE(appended);
    EXPECT_EQ(chain.Operators().size(), PP_MAX_CHAIN_OPERATORS);
    EXPECT_FALSE(refusedLoaded);
    EXPECT_TRUE(AllProblems(refused).contains(QStringLiteral("%1 operators: a chain holds at most %2").arg(limit + 1).arg(limit)))
        << AllProblems(refused).toStdString();
    EXPECT_EQ(refused.Operators().size(), 1u);

    QByteArray junk = kHeader + Group(0, "MP_calcPixelDeNoiseHD", 100);
    for (int i = 0; i < 20000; ++i) junk += QString::asprintf("[junk%d]\nx=%d\n", i, i).toUtf8();
    CPostProcessing many;
    many.SetFileName(WriteBytes(dir, "junk.ini", junk));
    const bool manyLoaded = LoadQuietly(many);
    EXPECT_TRUE(manyLoaded);
    EXPECT_EQ(many.Operators().size(), 1u);
}

// Names in the file may carry QSettings' escapes: "%XX" and "%UXXXX" stand for one character.
TEST(PresetDamage, EscapedNamesAreDecoded) {
    QTemporaryDir dir;
    const QString path = WriteBytes(dir, "escaped.ini",
                                    "[Operator%5F000000]\n%U004Bernel=MP_calcPixelDeNoiseHD\nbActive=true\n"
                                    "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=1\n"
                                    "Parameter_0\\pfValues\\1\\uiValue=250\n%ZZ=kept as it is\n");
    CPostProcessing chain;
    chain.SetFileName(path);
    const bool loaded = LoadQuietly(chain);
    EXPECT_TRUE(loaded);
    ASSERT_EQ(chain.Operators().size(), 1u);
    EXPECT_EQ(chain.Operators()[0].kernel, "MP_calcPixelDeNoiseHD");
    EXPECT_EQ(chain.Operators()[0].parameters[0].pfValues[0], 0.25f);
}

// Texts written by the program's save come back as they were, whatever QSettings quotes or
// escapes in them.
TEST(PresetDamage, SavedTextsReadBackUnchanged) {
    QTemporaryDir dir;
    const QStringList names = {QStringLiteral("Nacht, Stadt; \"alt\" = 1"), QStringLiteral("Gr\u00fcn \u20ac \\ back\\slash"),
                               QStringLiteral("  spaces  "), QStringLiteral("@at"), QStringLiteral("tab\there\nline")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        CPostProcessing chain;
        chain.SetDisplayName(name);
        chain.SetCategory(name);
        const QString path = dir.filePath("texts.ini");
        ASSERT_TRUE(chain.SaveAs(path, false));
        CPostProcessing back;
        back.SetFileName(path);
        const bool loaded = LoadQuietly(back);
        EXPECT_TRUE(loaded) << back.LoadProblems().join('\n').toStdString();
        EXPECT_EQ(back.DisplayName(), name);
        EXPECT_EQ(back.Category(), name);
    }
}
