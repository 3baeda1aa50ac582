// The register of operator definitions: which operator elements are accepted, how the lists are
// sorted, add-on files from the per-user folder, the lines written while loading, and the
// preset reader's register questions.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "pipeline/widgets/OperatorDefinitions.h"

namespace {

// Wraps the given operator elements in one <operators> root and parses it. A parse failure becomes
// a failed expectation in the calling test, and the document is still returned, so the test's own
// checks report what is missing.
QDomDocument Doc(const QString& operators) {
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(QStringLiteral("<operators>") + operators + QStringLiteral("</operators>")));
    return doc;
}

// Builds one self-closing operator element whose name defaults to the kernel. For example,
// Op("MP_a", "visible=\"1\"") gives name="MP_a" kernel="MP_a" type="enhance" pano="1", with the
// caller's attributes written first.
QString Op(const QString& kernel, const QString& attributes, const QString& name = {}, const QString& type = "enhance") {
    return QStringLiteral("<operator %1 name=\"%2\" kernel=\"%3\" type=\"%4\" pano=\"1\"/>")
        .arg(attributes, name.isEmpty() ? kernel : name, kernel, type);
}

// Each case gets a fresh register. The expected lists say an element is taken only when visible is
// exactly "1", the version is at most 3 (a missing version reads as 0), and the kernel is
// non-empty and not already present ignoring case. Of two equal kernels, the first one wins.
TEST(OperatorRegister, AcceptanceByVisibleVersionAndKernel) {
    struct Case {
        const char* what;
        QString ops;
        QStringList accepted;
    } cases[] = {
        {"no visible attribute", Op("MP_a", "version=\"1\""), {}},
        {"visible other than 1", Op("MP_a", "visible=\"true\" version=\"1\""), {}},
        {"version 4", Op("MP_a", "visible=\"1\" version=\"4\""), {}},
        {"version 3", Op("MP_a", "visible=\"1\" version=\"3\""), {"MP_a"}},
        {"no version (0)", Op("MP_a", "visible=\"1\""), {"MP_a"}},
        {"version 14 of the program's list", Op("MP_a", "visible=\"1\" version=\"14\""), {}},
        {"same kernel in another case", Op("MP_abc", "visible=\"1\"") + Op("MP_ABC", "visible=\"1\""), {"MP_abc"}},
        {"second of two equal kernels", Op("MP_a", "visible=\"1\"", "A") + Op("MP_a", "visible=\"1\"", "B"), {"MP_a"}},
        {"skipped element does not stop the rest", Op("MP_a", "visible=\"0\"") + Op("MP_b", "visible=\"1\""), {"MP_b"}},
        {"empty kernel", Op("", "visible=\"1\""), {}},
    };
    for (const Case& c : cases) {
        COperatorRegister reg;
        reg.AddDocument(Doc(c.ops));
        QStringList got;
        // Collects kernels in register order, so the comparison also checks that accepted elements
        // keep their document order.
        for (const SOperatorDefinition& d : reg.Definitions()) got << d.kernel;
        EXPECT_EQ(got, c.accepted) << c.what;
    }
}

// One operator mixes numeric, non-numeric and hidden child blocks, written in an order unlike the
// one the register stores them in.
TEST(OperatorRegister, AttributesReadByTheReadingRules) {
    COperatorRegister reg;
    reg.AddDocument(Doc(QStringLiteral(
        "<operator visible=\"1\" version=\"1\" name=\"N\" kernel=\"MP_x\" type=\"color\" precalcSmooth=\"x\""
        " readBWpoint=\"1\" calcBW=\"yes\" calcGradation=\"1\" pano=\"0\">"
        "<geometry visible=\"1\"/><combo visible=\"1\"/>"
        "<slider visible=\"1\" version=\"2\" min=\"-5\" max=\"abc\" default=\"0.25\" unit=\"px\" hastexture=\"0\"/>"
        "<spline visible=\"0\" category=\"1\" default=\"2\"/><position visible=\"1\" version=\"9\" x=\"0.3\" y=\"nan\"/>"
        "</operator>")));
    ASSERT_EQ(reg.Definitions().size(), 1u);
    const SOperatorDefinition& d = reg.Definitions()[0];
    EXPECT_EQ(d.type, eOP_COLOR);
    // precalcSmooth="x" is not a number and reads as 0.
    EXPECT_EQ(d.precalcSmooth, 0);
    EXPECT_TRUE(d.readBWPoint);
    // Only "1" sets these flags here: calcBW="yes" stays false, while readBWpoint="1" and
    // calcGradation="1" are true.
    EXPECT_FALSE(d.calcBW);
    EXPECT_TRUE(d.calcGradation);
    EXPECT_FALSE(d.pano);
    // The hash is Qt's string hash of the kernel narrowed to 32 bits, the same key
    // FindOperatorIndex searches by.
    EXPECT_EQ(d.hash, uint32_t(qHash(QStringLiteral("MP_x"))));
    // Block order whatever the file order: slider, position, curve, layer row, geometry.
    std::string blocks;
    // Concatenates each parameter's one-letter kind. The hidden spline still appears as C, so
    // hidden blocks are kept with shown set false rather than dropped, and the combo appears as M.
    for (const SOperatorParameter& p : d.parameters) blocks += p.kind;
    EXPECT_EQ(blocks, "SPCMG");
    EXPECT_EQ(d.parameters[0].min, -5);
    EXPECT_EQ(d.parameters[0].max, 0);  // no number reads as 0
    EXPECT_FLOAT_EQ(d.parameters[0].defaultRel, 0.25f);
    EXPECT_TRUE(d.parameters[0].shown);
    // The position block has visible="1" but its own version 9, above the limit of 3, so it is not
    // shown.
    EXPECT_FALSE(d.parameters[1].shown);  // version 9
    EXPECT_FLOAT_EQ(d.parameters[1].y1, 0.0f);  // a NaN reads as 0
    EXPECT_FALSE(d.parameters[2].shown);
    // The spline's default="2" lands in curvePreset, not in defaultRel.
    EXPECT_EQ(d.parameters[2].curvePreset, 2u);
}

// OperatorTypeOfWord matches exact lowercase words only: "Mask", "colour" and the empty word all
// fall back to enhance.
TEST(OperatorRegister, TypeWords) {
    struct Case {
        const char* word;
        EPPOperatorType type;
    } cases[] = {{"tonemapping", eOP_TONEMAPPING}, {"enhance", eOP_ENHANCE}, {"geometry", eOP_GEOMETRY},
                 {"exposure", eOP_EXPOSURE},       {"color", eOP_COLOR},     {"smooth", eOP_SMOOTH},
                 {"artwork", eOP_ARTWORK},         {"mask", eOP_MASK},       {"Mask", eOP_ENHANCE},
                 {"", eOP_ENHANCE},                {"colour", eOP_ENHANCE}};
    for (const Case& c : cases) EXPECT_EQ(OperatorTypeOfWord(c.word), c.type) << c.word;
    // The first operator with an unknown word is an enhance operator.
    COperatorRegister reg;
    reg.AddDocument(Doc(Op("MP_a", "visible=\"1\"", "A", "unknown")));
    ASSERT_EQ(reg.Definitions().size(), 1u);
    EXPECT_EQ(reg.Definitions()[0].type, eOP_ENHANCE);
    // Category colours are checked for two types only, against the values as given.
    EXPECT_EQ(OperatorCategoryColor(eOP_ENHANCE), QColor(248, 255, 57, 28));
    EXPECT_EQ(OperatorCategoryColor(eOP_MASK), QColor(128, 128, 128, 28));
}

// The exact spelling of the type attribute forms the groups, while names inside a group sort
// without regard to case.
TEST(OperatorRegister, SortWithinTypeWordsWithoutRegardToCase) {
    COperatorRegister reg;
    reg.AddDocument(Doc(Op("MP_g", "visible=\"1\"", "Gamma") + Op("MP_b", "visible=\"1\"", "bright") +
                        Op("MP_a", "visible=\"1\"", "Alpha") + Op("MP_E", "visible=\"1\"", "Zeta", "Enhance") +
                        Op("MP_t", "visible=\"1\"", "Tone", "tonemapping") + Op("MP_e2", "visible=\"1\"", "Beta", "Enhance")));
    // TypeWords lists words in the order each first appears in the document: "enhance" from the
    // first element, "Enhance" from the fourth, "tonemapping" from the fifth.
    ASSERT_EQ(reg.TypeWords(), (QStringList{"enhance", "Enhance", "tonemapping"}));
    // Turns a group's sorted indexes, which are positions in Definitions(), back into names.
    auto names = [&](int word) {
        QStringList out;
        for (int i : reg.SortedIndexesOfType(word)) out << reg.Definitions()[size_t(i)].name;
        return out;
    };
    // "bright" sorts between "Alpha" and "Gamma" only because case is ignored; a case-sensitive
    // order would put it last.
    EXPECT_EQ(names(0), (QStringList{"Alpha", "bright", "Gamma"}));
    EXPECT_EQ(names(1), (QStringList{"Beta", "Zeta"}));  // "Enhance" is a group of its own
    EXPECT_EQ(names(2), (QStringList{"Tone"}));
}

// Lookups compare kernels without regard to case. CanonicalName returns the register's spelling,
// or the asked name unchanged when nothing matches.
TEST(OperatorRegister, KernelQuestionsIgnoreCaseAndAnswerTheRegistersSpelling) {
    COperatorRegister reg;
    reg.AddDocument(Doc(Op("MP_calcPixelDeNoiseMedian", "visible=\"1\"")));
    EXPECT_TRUE(reg.IsKernelLoaded("MP_calcPixelDeNoiseMedian"));
    EXPECT_TRUE(reg.IsKernelLoaded("mp_calcpixeldenoisemedian"));
    // A prefix of a loaded kernel is no match, because the whole name is compared.
    EXPECT_FALSE(reg.IsKernelLoaded("MP_calcPixelDeNoiseMedia"));
    EXPECT_EQ(reg.CanonicalName("MP_CALCPIXELDENOISEMEDIAN"), "MP_calcPixelDeNoiseMedian");
    EXPECT_EQ(reg.CanonicalName("MP_other"), "MP_other");
    // The only definition sits at index 0, and an unknown hash gives -1.
    EXPECT_EQ(reg.FindOperatorIndex(uint32_t(qHash(QStringLiteral("MP_calcPixelDeNoiseMedian")))), 0);
    EXPECT_EQ(reg.FindOperatorIndex(1234u), -1);
}

TEST(OperatorRegister, TextureRangesAreClampedToTheTable) {
    struct Case {
        const char* min;
        const char* max;
        int first, last, count;
    } cases[] = {{"900", "917", 900, 917, 18}, {"-5", "2", 0, 2, 3}, {"1270", "2000000000", 1270, 1279, 10},
                 {"20", "10", 10, 20, 11}};
    for (const Case& c : cases) {
        COperatorRegister reg;
        std::vector<int> marked;
        // The callback must be set before AddDocument, because slots are marked while the document
        // is read.
        reg.markTexture = [&](int s) { marked.push_back(s); };
        reg.AddDocument(Doc(QStringLiteral("<operator visible=\"1\" kernel=\"MP_t\" type=\"exposure\">"
                                           "<slider visible=\"1\" min=\"%1\" max=\"%2\" hastexture=\"1\"/></operator>")
                                .arg(c.min, c.max)));
        ASSERT_EQ(int(marked.size()), c.count) << c.min << ".." << c.max;
        EXPECT_EQ(marked.front(), c.first);
        EXPECT_EQ(marked.back(), c.last);
    }
}

// A name is refused when it is empty, holds a slash or backslash, or contains "..", even inside a
// plain name like "x..xml". An absolute path is refused through its slash.
TEST(OperatorRegister, AddonFileNamesThatLeaveTheFolderAreRefused) {
    struct Case {
        const char* name;
        bool safe;
    } cases[] = {{"Painting.xml", true}, {"", false},          {"../x.xml", false}, {"a/b.xml", false},
                 {"a\\b.xml", false},    {"..", false},        {"x..xml", false},   {"/etc/passwd", false}};
    for (const Case& c : cases) EXPECT_EQ(IsSafeAddonFileName(c.name), c.safe) << c.name;
}

// Gives each test its own temporary home with an Addons/xml folder, where LoadOperatorDefinitions
// looks for the listed add-on files.
class AddonHome : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The trailing slash matters because paths are built by plain concatenation, as in home +
        // "Addons/xml/".
        home = dir.path() + "/";
        ASSERT_TRUE(QDir(home).mkpath("Addons/xml"));
    }
    void Write(const QString& name, const QByteArray& text) {
        QFile f(home + "Addons/xml/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file closes when f leaves scope, so the text is on disk before Load reads it.
        f.write(text);
    }
    QString Load(COperatorRegister& reg, const QStringList& files) {
        QString log;
        QTextStream out(&log);
        // The loader writes its progress, timing and error lines into the stream, and this returns
        // them as one string for pattern checks.
        LoadOperatorDefinitions(reg, home, files, out);
        return log;
    }
    QTemporaryDir dir;
    QString home;
};

// good.xml adds one new kernel and one lower-case repeat of an embedded kernel. The repeat must be
// skipped and the embedded spelling kept.
TEST_F(AddonHome, AddonsFollowTheEmbeddedOperatorsAndRepeatsAreSkipped) {
    Write("good.xml", "<operators><operator visible=\"1\" version=\"1\" name=\"Neu\" kernel=\"MP_calcPixelNew\""
                      " type=\"artwork\" pano=\"1\"/><operator visible=\"1\" name=\"Doppelt\""
                      " kernel=\"mp_calcpixeldenoisemedian\" type=\"artwork\"/></operators>");
    Write("broken.xml", "<operators><operator visible=\"1\" kernel=\"MP_calcPixelBroken\" type=\"artwork\"/>");
    COperatorRegister reg;
    // The list mixes a good file, an empty name, a missing file, a name leaving the folder, and a
    // file without its closing tag. Only the good and the broken file are expected to be logged by
    // name.
    const QString log = Load(reg, {"good.xml", "", "missing.xml", "../good.xml", "broken.xml"});
    const int embedded = int(reg.Definitions().size()) - 1;
    EXPECT_GE(embedded, 92);
    EXPECT_TRUE(reg.IsKernelLoaded("MP_calcPixelNew"));
    // A file that does not parse still gives what the parser read before the error.
    EXPECT_TRUE(reg.IsKernelLoaded("MP_calcPixelBroken"));
    EXPECT_EQ(reg.CanonicalName("MP_calcPixelDeNoiseMedian"), "MP_calcPixelDeNoiseMedian");
    // The success line names the file's full path under home.
    EXPECT_TRUE(log.contains("Addon XML " + home + "Addons/xml/good.xml successful\n"));
    EXPECT_TRUE(log.contains(QRegularExpression("ERROR in " + QRegularExpression::escape(home) +
                                                "Addons/xml/broken\\.xml: .+ at line \\d+ column \\d+\n")))
        << log.toStdString();
    // A missing file is passed over without a line, and the refused name never reaches the log.
    EXPECT_FALSE(log.contains("missing.xml"));
    EXPECT_EQ(log.count("../good.xml"), 0);
    // Timing lines as worded.
    for (const char* label : {" init    ", " base    ", " eCOMBO  ", " eGEO    ", " eSLIDER ", " eSPLINE ", " eLINE   ",
                              " ePOS    ", " eOP_COLOR  "})
        EXPECT_TRUE(log.contains(QRegularExpression("(^|\n)" + QRegularExpression::escape(label) + "\\d+ ms \\(\\d+\\)\n")))
            << label;
    // The total accepts a floating-point figure, exponent included, unlike the integer timing
    // lines.
    EXPECT_TRUE(log.contains(QRegularExpression("\n total   [0-9.e+-]+ ms\n")));
    EXPECT_TRUE(log.contains(QRegularExpression("\n\\d+ ms - AddEffectsToStackedWidget\n")));
    EXPECT_TRUE(log.contains(QRegularExpression("\n\\d+ ms - Addons AddEffectsToStackedWidget\n")));
}

// For the embedded document, the type groups come out in the order in which the document first
// uses each word.
TEST(OperatorRegister, TheEmbeddedDocumentIsTakenTypeByType) {
    COperatorRegister reg;
    reg.AddDocument(EmbeddedOperatorDocument());
    const QStringList words = reg.TypeWords();
    const QStringList order = {"tonemapping", "mask", "enhance", "geometry", "exposure", "color", "smooth", "artwork"};
    EXPECT_EQ(words, order);
    // Every accepted embedded operator must carry a non-empty name.
    for (const SOperatorDefinition& d : reg.Definitions()) EXPECT_FALSE(d.name.isEmpty()) << d.kernel.toStdString();
    // The program's own list and the built-in add-on operators, nothing reached by name only.
    EXPECT_FALSE(reg.IsKernelLoaded("MP_calcPixelDeNoiseHD"));  // version 14
    EXPECT_FALSE(reg.IsKernelLoaded("MP_calcPixelTMmeanexp"));  // by name only
    EXPECT_TRUE(reg.IsKernelLoaded("MP_calcPixelWarp"));        // built-in add-on
}

TEST(OperatorRegister, DuplicateHashIsRefused) {
    // Two different names with one hash cannot both name an operator in the lists. Search a pair
    // among short names (the 32-bit hash has collisions among a few hundred thousand names).
    QHash<uint32_t, QString> seen;
    QString a, b;
    // Hashes "K0", "K1", and so on until two names share a 32-bit hash. The two-million bound only
    // keeps the loop finite.
    for (int i = 0; i < 2000000 && a.isEmpty(); ++i) {
        const QString n = QStringLiteral("K%1").arg(i);
        const uint32_t h = uint32_t(qHash(n));
        // The comma expression records both names in one statement, and the loop condition then
        // stops the search because a is set.
        if (seen.contains(h)) a = seen[h], b = n;
        seen.insert(h, n);
    }
    ASSERT_FALSE(a.isEmpty());
    COperatorRegister reg;
    // Only the first of the colliding pair is kept, even though the two kernels differ by more
    // than letter case.
    reg.AddDocument(Doc(Op(a, "visible=\"1\"") + Op(b, "visible=\"1\"")));
    ASSERT_EQ(reg.Definitions().size(), 1u);
    EXPECT_EQ(reg.Definitions()[0].kernel, a);
}

}  // namespace
