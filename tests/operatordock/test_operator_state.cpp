// The operator dock's plain state: definitions from the operator file, the preset table,
// relative slider values, preset application and comparison, the smoothing choice and the
// project keys.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "presets/operators/OperatorDefinitions.h"
#include "presets/operators/OperatorPresets.h"
#include "presets/operators/OperatorState.h"

using namespace OperatorDefs;

namespace {

// Builds one parameter element in which only visible, order, type and name vary. Every slider made
// here has min 0, max 100, default 0.5 and grating "0.0", so it starts at relative 0.5 with
// granularity 1. The two-argument arg fills %3 with type and %4 with name.
QByteArray Param(const char* name, int order, const char* visible = "1", const char* type = "slider") {
    return QStringLiteral(R"(<parameter visible="%1" order="%2" type="%3" style=" " tooltip="t" name="%4" low="l" high="h" unit="%" min="0" max="100" default="0.5" grating="0.0"/>)")
        .arg(visible)
        .arg(order)
        .arg(type, name)
        .toUtf8();
}

// Wraps parameters in an operator element whose kernel is "k_" plus the name, so a test can check
// either one; attrs carries the visible and version attributes under test.
QByteArray Operator(const char* name, const char* attrs, const QByteArray& params) {
    return QByteArray("<operator ") + attrs + " name=\"" + name + "\" kernel=\"k_" + name +
           "\" whiteopacity=\"0\">\n" + params + "</operator>\n";
}

// The buffer is static, so every call overwrites the same kSlots x kBlockFloats array and returns
// a copy of the first float of one block.
float Blocks(const COperatorState& s, int block) {
    static float b[kSlots][kBlockFloats];
    s.GetCurrentParameters(b);
    return b[block][0];
}

}  // namespace

// Hidden is dropped for visible="0" and TooNew because 301 exceeds 300. pageOrder lists the
// document positions of the kept parameters sorted by order, with ties in document order. For
// Second, q1 (order 0), q2 (1) and q0 (2) give {1, 2, 0}. slotParams is indexed by the same
// positions, so First's dropped, invisible and knob parameters leave positions 0, 3 and 4 empty.
TEST(OperatorDefinitions, ListsVisibleOperatorsUpToVersion300AndPlacesSlidersByOrder) {
    const QByteArray xml =
        "<?xml version=\"1.0\"?>\n<operators>\n" +
        Operator("Hidden", "visible=\"0\" version=\"0\"", Param("a", 0)) +
        Operator("TooNew", "version=\"301\"", Param("a", 0)) +
        // Parameters: order 7 of five is dropped, equal orders keep document order, an invisible
        // parameter and one of another type leave their slots empty.
        Operator("First", "version=\"300\"",
                 Param("p0", 7) + Param("p1", 1) + Param("p2", 1) + Param("p3", 0, "0") + Param("p4", 0, "1", "knob")) +
        Operator("Second", "version=\"abc\"", Param("q0", 2) + Param("q1", 0) + Param("q2", 1)) + "</operators>\n";
    const SDefinitions defs = Parse(xml);
    EXPECT_TRUE(defs.errorMessage.isEmpty()) << defs.errorMessage.toStdString();
    ASSERT_EQ(defs.operators.size(), 2u);
    EXPECT_EQ(defs.operators[0].name, "First");
    EXPECT_EQ(defs.operators[1].kernel, "k_Second");  // version text that is no integer reads as 0
    EXPECT_EQ(defs.operators[0].pageOrder, (std::vector<int>{1, 2}));
    EXPECT_FALSE(defs.operators[0].slotParams[0].has_value());
    EXPECT_FALSE(defs.operators[0].slotParams[3].has_value());
    EXPECT_FALSE(defs.operators[0].slotParams[4].has_value());
    EXPECT_EQ(defs.operators[1].pageOrder, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(defs.operators[0].slotParams[1]->granularity, 1);  // "0.0" means 1

    COperatorState state(defs);
    state.SelectOperator(0);
    EXPECT_EQ(Blocks(state, 0), 0.0f);  // empty slot: block 0
    // Slot 1 holds p1, whose default 0.5 on 0..100 reaches block 1 as 0.5.
    EXPECT_FLOAT_EQ(Blocks(state, 1), 0.5f);
}

// The unclosed start tag of the second operator stops the parse. The result still carries the
// operator finished before it, the line and an error text that names the file, line and column.
TEST(OperatorDefinitions, ParseErrorReportsItsLineAndKeepsEarlierOperators) {
    const QByteArray xml = "<operators>\n" + Operator("Good", "version=\"0\"", Param("a", 0)) +
                           "<operator version=\"0\" name=\"Bad\" kernel=\"x\" <broken/>\n</operators>\n";
    const SDefinitions defs = Parse(xml);
    ASSERT_FALSE(defs.errorMessage.isEmpty());
    EXPECT_EQ(defs.errorLine, 4);  // <operators>, <operator>, its parameter and end, then the broken line
    ASSERT_GE(defs.operators.size(), 1u);
    EXPECT_EQ(defs.operators[0].name, "Good");
    EXPECT_TRUE(ErrorText(defs).startsWith("ERROR in ZyrOperators.xml: "));
    EXPECT_TRUE(ErrorText(defs).contains(" at line 4 column "));
}

// Thirteen parameters with orders 0..12 go in, and only eleven reach pageOrder.
TEST(OperatorDefinitions, MoreThanElevenParametersKeepTheFirstEleven) {
    QByteArray params;
    for (int i = 0; i < 13; ++i) params += Param("p", i);
    const SDefinitions defs = Parse("<operators>" + Operator("Many", "version=\"0\"", params) + "</operators>");
    ASSERT_EQ(defs.operators.size(), 1u);
    EXPECT_EQ(defs.operators[0].pageOrder.size(), 11u);
}

// Operator 0 of the embedded file shows only position 2, and operator 1 shows 2, 4 and 3.
TEST(OperatorDefinitions, EmbeddedFileDefaultsGiveTheDocumentedBlocks) {
    COperatorState state(LoadEmbedded());
    ASSERT_EQ(state.OperatorCount(), 2);
    EXPECT_EQ(state.Definitions().operators[0].kernel, "MP_calcPixelZyraverage");
    EXPECT_EQ(state.Definitions().operators[1].kernel, "MP_calcPixelFastZyrentropy");
    EXPECT_EQ(state.Definitions().operators[0].pageOrder, (std::vector<int>{2}));
    EXPECT_EQ(state.Definitions().operators[1].pageOrder, (std::vector<int>{2, 4, 3}));
    // Before any preset: the file's defaults. Entropie 0 / 0.5 / 0.5 in blocks 2..4.
    state.SetCurrentRowSilent(1);
    float b[kSlots][kBlockFloats];
    state.GetCurrentParameters(b);
    // Only the first float of a block carries a value, and the rest of each block is expected to
    // be zero. ASSERT stops at the first stray float.
    for (int j = 0; j < kSlots; ++j) {
        const float expected = (j == 3 || j == 4) ? 0.5f : 0.0f;
        EXPECT_FLOAT_EQ(b[j][0], expected) << "block " << j;
        for (int k = 1; k < kBlockFloats; ++k) ASSERT_EQ(b[j][k], 0.0f);
    }
    // Row 0 defaults to zero in every block.
    state.SetCurrentRowSilent(0);
    state.GetCurrentParameters(b);
    for (int j = 0; j < kSlots; ++j) EXPECT_EQ(b[j][0], 0.0f) << "block " << j;
}

// SetRel computes minimum + int(r x (maximum - minimum + 1)), clamps the result into the range and
// holds it on a multiple of granularity. Rel maps back as (value - minimum) / (maximum - minimum).
// For example, -100..100 with r 0.25 gives -100 + int(50.25) = -50, and Rel gives 50 / 200 = 0.25.
TEST(SliderValue, RelativeValuesFollowRangeAndGranularity) {
    struct Case {
        int minimum, maximum, granularity;
        float r;
        int value;
        float rel;
    } cases[] = {
        {0, 100, 1, 0.5f, 50, 0.5f},      // 0 + int(0.5 x 101)
        {-360, 360, 1, 0.5f, 0, 0.5f},    // -360 + int(0.5 x 721) = 0
        {0, 100, 1, 0.1f, 10, 0.1f},
        {0, 100, 5, 0.03f, 5, 0.05f},     // 3 held at the nearest multiple of 5
        {0, 100, 1, 1.0f, 100, 1.0f},     // 101 clamped
        {0, 100, 1, -2.0f, 0, 0.0f},
        {-100, 100, 1, 0.25f, -50, 0.25f},
        {7, 7, 1, 0.5f, 7, 0.0f},         // empty range: relative 0
    };
    for (const Case& c : cases) {
        SSliderValue s{c.minimum, c.maximum, c.granularity, 0, 0};
        s.SetRel(c.r);
        EXPECT_EQ(s.value, c.value) << c.minimum << ".." << c.maximum << " r " << c.r;
        EXPECT_FLOAT_EQ(s.Rel(), c.rel) << c.minimum << ".." << c.maximum << " r " << c.r;
    }
}

// Row 0 is an empty placeholder with operatorRow -1. From row 1 on, every row has a name and an
// operatorRow that never decreases, so the presets of one operator sit together. The loop starts
// at 2 because each row is compared with the one before it.
TEST(OperatorPresets, TableHas78NamedRowsInFamilyOrder) {
    const auto& t = OperatorPresets::Table();
    EXPECT_EQ(t[0].operatorRow, -1);
    EXPECT_TRUE(t[0].name.isEmpty());
    EXPECT_EQ(t[1].name, "Zyr Preset Durchschintt");
    EXPECT_EQ(t[3].name, "Zyr Preset Entropie normal");
    EXPECT_EQ(t[78].name, "Zyr Preset DetailRevealLUM weich");
    EXPECT_EQ(t[78].operatorRow, 24);
    for (int r = 2; r < OperatorPresets::kRows; ++r) {
        ASSERT_FALSE(t[size_t(r)].name.isEmpty()) << r;
        ASSERT_GE(t[size_t(r)].operatorRow, t[size_t(r - 1)].operatorRow) << r;
    }
    struct Row {
        int row, op;
        std::array<float, 5> v;
    } rows[] = {
        {1, 0, {0.01f, 0, 0.2f, 0.5f, 0}},
        {5, 1, {0.01f, 0.5f, 0.1f, 0.5f, 0.5f}},        // Entropie sehr weich
        {12, 3, {0.01f, 0.2f, 0.1f, 0.5f, 1}},          // Farbmix sehr weich
        {44, 13, {0.01f, 0.5f, 0.1f, 0.5f, 0.75f}},     // RGBabsDist sehr weich
        {49, 15, {0.75f, 0, 0, 0, 0.25f}},              // FocusStackMSE scharf
        {57, 17, {0.5f, 0.5f, 0, 0, 1}},                // FocusStackPMSE sehr weich
        {75, 23, {0.1f, 0.6f, 0, 0, 0.2f}},             // DetailRemoveMedian weich
    };
    for (const Row& r : rows) {
        EXPECT_EQ(t[size_t(r.row)].operatorRow, r.op) << r.row;
        for (int s = 0; s < 5; ++s) EXPECT_FLOAT_EQ(t[size_t(r.row)].values[size_t(s)], r.v[size_t(s)]) << r.row << "/" << s;
    }
    EXPECT_EQ(t[49].name, "Zyr Preset FocusStackMSE scharf");
}

// ResetOperators runs before reports is zeroed, so each test counts only the reports caused by its
// own calls.
class OperatorStateTest : public ::testing::Test {
protected:
    OperatorStateTest() : state(LoadEmbedded()) {
        state.onUpdated = [this] { ++reports; };
        state.ResetOperators();  // what the dock does while it is built
        reports = 0;
    }
    COperatorState state;
    int reports = 0;
};

TEST_F(OperatorStateTest, FreshStateShowsTheAveragePresetWithTheFirstOperator) {
    // Entry e shows table row e + 1 here. Entry 0 is row 1 for operator 0, and entries 1..4 are
    // the rows of operator 1.
    EXPECT_EQ(state.PresetEntryCount(), 5);  // only presets of listed operators
    EXPECT_EQ(state.PresetEntry(), 0);
    EXPECT_EQ(state.PresetName(0), "Zyr Preset Durchschintt");
    EXPECT_EQ(state.CurrentRow(), 0);
    EXPECT_EQ(state.CurrentKernel(), "MP_calcPixelZyraverage");
    // Entry 0 applies row 1, whose values[2] is 0.2, to operator 0's only shown slot.
    EXPECT_FLOAT_EQ(Blocks(state, 2), 0.2f);
    EXPECT_FALSE(state.PresetDiffers());
    EXPECT_FALSE(state.SmoothingEnabled());
}

TEST_F(OperatorStateTest, EntropyNormalSetsItsValuesAndLeavesSmoothingIndividual) {
    // Entry 2 is table row 3, "Entropie normal", which belongs to operator row 1.
    state.ChoosePreset(2);
    EXPECT_EQ(state.CurrentRow(), 1);
    EXPECT_FLOAT_EQ(state.Rel(1, 4), 0.1f);
    EXPECT_FLOAT_EQ(state.Rel(1, 3), 0.5f);
    EXPECT_FLOAT_EQ(state.Rel(1, 2), 0.0f);
    EXPECT_TRUE(state.SmoothingEnabled());
    EXPECT_EQ(state.SmoothingEntry(), 0);  // 0.1 is within 0.01 of no entry
    EXPECT_FALSE(state.PresetDiffers());
    EXPECT_GE(reports, 1);

    // A smoothing entry sets slot 4 and moves the preset list to entry 0 without applying it.
    reports = 0;
    state.ChooseSmoothing(3);  // "weich" = 0.5
    EXPECT_FLOAT_EQ(state.Rel(1, 4), 0.5f);
    EXPECT_EQ(state.PresetEntry(), 0);
    EXPECT_EQ(state.CurrentRow(), 1);
    // A smoothing choice reports exactly once.
    EXPECT_EQ(reports, 1);
    state.ChooseSmoothing(0);  // "individuell" does nothing
    EXPECT_FLOAT_EQ(state.Rel(1, 4), 0.5f);
}

TEST_F(OperatorStateTest, ResetPresetAppliesRowFourAndAMovedSliderFallsBackToEntryZero) {
    // ResetPreset chooses entry 3, which is table row 4.
    state.ResetPreset();
    EXPECT_EQ(state.PresetEntry(), 3);
    EXPECT_EQ(state.CurrentRow(), 1);
    EXPECT_FLOAT_EQ(state.Rel(1, 4), 0.2f);  // "Entropie weich"
    // Moving a slider away from the preset applies entry 0 with its operator.
    state.SetParameter(1, 2, 40);
    EXPECT_EQ(state.PresetEntry(), 0);
    EXPECT_EQ(state.CurrentRow(), 0);
    // Applying entry 0 restores row 1's value 0.2 in operator 0's slot 2.
    EXPECT_FLOAT_EQ(state.Rel(0, 2), 0.2f);
}

TEST_F(OperatorStateTest, SmoothingChoiceFollowsSlotFour) {
    // The Entropie presets' slot 4: 0, 0.1, 0.2, 0.5 -> "scharf", none, none, "weich".
    const int expected[] = {1, 0, 0, 3};
    // 0 and 0.5 match "scharf" (1) and "weich" (3), while 0.1 and 0.2 lie more than 0.01 from
    // every entry and give 0, "individuell".
    for (int e = 1; e <= 4; ++e) {
        state.ChoosePreset(e);
        EXPECT_EQ(state.SmoothingEntry(), expected[e - 1]) << "entry " << e;
    }
    // A moved slider leaves the preset: entry 0 applies the first operator (no smoothing).
    state.SetParameter(1, 4, 75);
    EXPECT_EQ(state.CurrentRow(), 0);
    state.SelectOperator(0);
    // Operator 0's page shows only position 2 and has no smoothing slot.
    EXPECT_FALSE(state.SmoothingEnabled());
    state.ChooseSmoothing(2);  // nothing without a second operator's slot 4
    EXPECT_EQ(state.CurrentRow(), 0);
}

TEST(OperatorStateGuards, NoOperatorGivesEmptyKernelAndZeroBlocks) {
    COperatorState state(Parse("<operators></operators>"));
    EXPECT_EQ(state.OperatorCount(), 0);
    EXPECT_TRUE(state.CurrentKernel().isEmpty());
    float b[kSlots][kBlockFloats];
    // The 9 shows that GetCurrentParameters overwrites the buffer with zeros rather than leaving
    // it untouched.
    b[0][0] = 9;
    state.GetCurrentParameters(b);
    EXPECT_EQ(b[0][0], 0.0f);
    EXPECT_EQ(state.PresetEntryCount(), 0);
    // With no operator and no preset entry, these calls are expected to do nothing.
    state.ResetOperators();
    state.ChoosePreset(0);
    state.ResetRowReported(0);  // nothing to reset, nothing breaks
}

TEST_F(OperatorStateTest, ProjectRoundTripAndDefaultsWithoutKeys) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.ini");
    state.ChoosePreset(2);
    // 180 moves slot 3 off the preset, so entry 0 is applied and switches to operator 0.
    // SelectOperator then returns to operator 1 while the preset entry stays 0.
    state.SetParameter(1, 3, 180);  // away from the preset: entry 0 applies Durchschnitt
    state.SelectOperator(1);
    state.sigmoid.SetRel(0.75f);
    state.depthInverted = true;
    state.deghost.groupChecked = true;
    state.deghost.localMethod = 3;
    state.deghost.strength = 0.25f;
    const float nightDay = state.Rel(1, 3);
    const int preset = state.PresetEntry();
    {
        // The scope ends before loading, so the settings object is destroyed and its values are
        // written to the file.
        QSettings out(path, QSettings::IniFormat);
        state.SaveProject(out);
        // Keys are named by operator row and slot, each as four digits.
        EXPECT_TRUE(out.contains("OperatorDock/Operator0001/Parameter0003"));
    }
    COperatorState loaded(LoadEmbedded());
    int loadReports = 0;
    loaded.onUpdated = [&] { ++loadReports; };
    loaded.ResetOperators();
    loadReports = 0;
    {
        QSettings in(path, QSettings::IniFormat);
        loaded.LoadProject(in);
    }
    // LoadProject reports once for the whole load.
    EXPECT_EQ(loadReports, 1);
    EXPECT_EQ(loaded.CurrentRow(), 1);
    EXPECT_EQ(loaded.PresetEntry(), preset);
    EXPECT_FLOAT_EQ(loaded.Rel(1, 3), nightDay);  // the preset does not overwrite stored values
    EXPECT_FLOAT_EQ(loaded.sigmoid.Rel(), 0.75f);
    EXPECT_TRUE(loaded.depthInverted);
    EXPECT_EQ(loaded.deghost, state.deghost);

    // No keys: row 0, entry 0 with its preset, defaults elsewhere.
    QSettings empty(dir.filePath("empty.ini"), QSettings::IniFormat);
    // Without keys, entry 0 is applied with operator 0. Every other value falls back to the file
    // default or to 0.5 for the sigmoid and depth sliders.
    loaded.LoadProject(empty);
    EXPECT_EQ(loaded.CurrentRow(), 0);
    EXPECT_EQ(loaded.PresetEntry(), 0);
    EXPECT_FLOAT_EQ(loaded.Rel(0, 2), 0.2f);
    EXPECT_FLOAT_EQ(loaded.Rel(1, 4), 0.0f);
    EXPECT_FLOAT_EQ(loaded.sigmoid.Rel(), 0.5f);
    EXPECT_FLOAT_EQ(loaded.depthSmooth.Rel(), 0.5f);
    EXPECT_FALSE(loaded.depthInverted);
    EXPECT_EQ(loaded.deghost, SDeghostValues{});

    // Stored indexes out of range are clamped.
    QSettings bad(dir.filePath("bad.ini"), QSettings::IniFormat);
    bad.setValue("OperatorDock/Operator0000/Parameter0002", 0.3);
    bad.setValue("OperatorDock/Operator", 9);
    bad.setValue("OperatorDock/Preset", -4);
    bad.setValue("OperatorDock/m_pDeGhostLocalComboBox", 12);
    loaded.LoadProject(bad);
    // Operator 9 clamps to row 1, the last of two rows, preset -4 clamps to entry 0 and local
    // method 12 clamps to 3.
    EXPECT_EQ(loaded.CurrentRow(), 1);
    EXPECT_EQ(loaded.PresetEntry(), 0);
    EXPECT_EQ(loaded.deghost.localMethod, 3);
}

TEST(DynamicRange, TextUsesADecimalPointInEveryLocale) {
    const QLocale before;
    // The German default locale writes a decimal comma, yet the text must keep the point.
    QLocale::setDefault(QLocale(QLocale::German));
    // The EV figure is log2(d + 1) in a five-wide field: 1 gives log2(2) = " 1.00" and 1023 gives
    // log2(1024) = "10.00".
    EXPECT_EQ(FormatDynamicRange(1.0), "Dynamik: 1:1 ( 1.00 EV)");
    EXPECT_EQ(FormatDynamicRange(1023.0), "Dynamik: 1023:1 (10.00 EV)");
    // Restoring the locale keeps later tests in this process unaffected.
    QLocale::setDefault(before);
}
