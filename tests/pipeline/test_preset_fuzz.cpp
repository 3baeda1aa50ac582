// A short seeded fuzz run of the preset reader: a preset saved by the program (the seed, made
// here) is mutated a few hundred times by lines and by bytes. Every load ends with an answer; a
// load that succeeds holds at most the chain's limit of operators and only values inside the
// ranges of their block kinds; a refused file leaves the chain as it was.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "PipelineTestUtil.h"
#include "pipeline/chain/PostProcessing.h"

using namespace pipeline_test;

namespace {

// Splits the text into lines and applies 1 to 3 edits to randomly chosen lines: drop the line,
// insert a copy of another line before it, swap its value for a hostile one, wrap it in brackets
// so it reads as a section header, turn every underscore into one digit, or insert a numbered junk
// line holding a control byte. The loop stops once no line is left.
QByteArray MutateLines(const QByteArray& text, std::mt19937& rng) {
    QList<QByteArray> lines = text.split('\n');
    // Values outside every range a block kind allows: NaN, infinities, numbers too large for a
    // float or a 32-bit integer, an empty value, plain text, a quoted text and QSettings' variant
    // syntax.
    static const char* const values[] = {"nan", "-inf", "1e308", "-5", "4294967296", "", "true", "x",
                                         "\"quoted\"", "@Variant(\\0)", "99999999999999999999"};
    const int edits = 1 + int(rng() % 3);
    for (int e = 0; e < edits && !lines.isEmpty(); ++e) {
        const qsizetype i = qsizetype(rng() % lines.size());
        switch (rng() % 6) {
            case 0: lines.removeAt(i); break;
            case 1: lines.insert(i, lines[qsizetype(rng() % lines.size())]); break;  // a repeated line
            case 2: {
                const qsizetype eq = lines[i].indexOf('=');
                // A line without '=', or one that starts with it, keeps its text.
                if (eq > 0) lines[i] = lines[i].left(eq + 1) + values[rng() % (sizeof values / sizeof values[0])];
                break;
            }
            case 3: lines[i] = "[" + lines[i] + "]"; break;
            // Every underscore gets the same digit, so names such as Parameter_0 or
            // Operator_000000 become keys the reader does not expect.
            case 4: lines[i].replace('_', QByteArray(1, char('0' + rng() % 10))); break;
            default: lines.insert(i, QByteArray::number(qulonglong(rng())) + "\x01 junk"); break;
        }
    }
    return lines.join('\n');
}

// Works on its own copy and applies 1 to 4 edits: flip one bit, cut the text at a random position,
// or overwrite one byte. A cut shrinks the range later edits can pick from, and a cut at 0 empties
// the text and ends the loop.
QByteArray MutateBytes(QByteArray bytes, std::mt19937& rng) {
    const int edits = 1 + int(rng() % 4);
    for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
        const qsizetype at = qsizetype(rng() % bytes.size());
        switch (rng() % 3) {
            case 0: bytes[at] = char(bytes[at] ^ char(1u << (rng() % 8))); break;
            case 1: bytes.truncate(at); break;
            default: bytes[at] = char(rng()); break;
        }
    }
    return bytes;
}

}  // namespace

TEST(PresetFuzz, MutatedPresetsLoadWithValuesInRangeOrAreRefused) {
    QTemporaryDir dir;
    CPostProcessing seed;
    seed.SetDisplayName("Seed, with a comma");
    seed.SetCategory("user");
    // The seed holds three operators, so edits can hit several groups, and its display name holds
    // a comma, which QSettings has to quote on save.
    seed.Operators() = {NlmEntry("MP_calcPixelDeNoiseLumHD", 0.6f, 0.3f), SliderEntry("MP_calcPixelDeNoiseHD", 0.5f, 0.2f),
                        SliderEntry("MP_calcPixelDeNoiseMedian", 1.0f, 0.0f, 0.7f)};
    const QString seedPath = dir.filePath("seed.ini");
    ASSERT_TRUE(seed.SaveAs(seedPath, false));
    QFile f(seedPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();

    // The fixed seed makes all 400 mutations the same on every run. Odd runs edit lines, even runs
    // edit bytes.
    std::mt19937 rng(51);
    int accepted = 0, refused = 0;
    for (int i = 0; i < 400; ++i) {
        SCOPED_TRACE(i);
        const QByteArray mutated = i % 2 ? MutateLines(text, rng) : MutateBytes(text, rng);
        const QString path = dir.filePath("m.ini");
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(mutated);
        out.close();
        CPostProcessing chain;
        chain.SetDisplayName("held");
        chain.SetFileName(path);
        testing::internal::CaptureStdout();
        const bool ok = chain.Load();
        testing::internal::GetCapturedStdout();
        // A refused load shows as a false result with the display name still "held". A false
        // result with a changed name falls through and is checked like an accepted one.
        if (!ok && chain.DisplayName() == "held") {
            ++refused;
            // The held chain started with no operators, so an untouched chain is still empty.
            EXPECT_TRUE(chain.Operators().empty());
            EXPECT_FALSE(chain.LoadProblems().isEmpty());
            continue;
        }
        ++accepted;
        EXPECT_LE(chain.Operators().size(), PP_MAX_CHAIN_OPERATORS);
        for (const SPPOperator& op : chain.Operators()) {
            EXPECT_LE(op.parameters.size(), 17u);  // 16 blocks and an added geometry block
            for (const SPPParameter& block : op.parameters) {
                ASSERT_GT(PPValuesKept(block.eType), 0);
                for (int e = 0; e < MP_MAX_PARAMETERSETS; ++e) {
                    const float v = block.pfValues[e];
                    // The upper end of each value's range: a layer block allows up to 68 in value
                    // 0 and up to 100 in its other values, a geometry block up to 2 in every
                    // eighth value, and every other value up to 1.
                    const float hi = block.eType == eCOMBO ? (e == 0 ? 68.0f : 100.0f)
                                     : block.eType == eGEO && e % 8 == 0 ? 2.0f
                                                                         : 1.0f;
                    ASSERT_TRUE(v >= 0.0f && v <= hi) << "block kind " << block.eType << " value " << e << " = " << v;
                    // Values past the count that a block kind keeps must stay 0.
                    if (e >= PPValuesKept(block.eType)) ASSERT_EQ(v, 0.0f);
                }
            }
        }
    }
    RecordProperty("accepted", accepted);
    RecordProperty("refused", refused);
    // Both counts must be above 0, so the run covers the accepting path and the refusing path.
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
}
