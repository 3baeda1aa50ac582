// The chosen-operator commands over a chain: rows and entries in step, when the chain is run
// again, refused rows, the layer-mode summary and the geometry tools.
#include <gtest/gtest.h>

#include <random>

#include "pipeline/widgets/ChainEditor.h"

namespace {

const char* kOperators = R"(<operators>
<operator visible="1" version="1" name="Regler" kernel="MP_calcPixelOne" type="enhance" pano="1">
  <slider visible="1" version="1" name="A" min="0" max="100" default="0.5" grating="0" hastexture="0"/>
  <combo visible="1" version="1"/>
  <geometry visible="1" version="1" name="Geometrie"/>
</operator>
<operator visible="1" version="1" name="Kurve" kernel="MP_calcPixelTwo" type="enhance" pano="1">
  <spline visible="1" version="1" name="K" category="1" default="1" color="0"/>
  <slider visible="1" version="1" name="B" min="0" max="10" default="0.2" grating="0" hastexture="0"/>
  <geometry visible="1" version="1" name="Geometrie"/>
</operator>
<operator visible="1" version="1" name="Ohne" kernel="MP_calcPixelThree" type="mask" pano="1">
  <combo visible="0" version="1"/>
  <geometry visible="0" version="1" name="Geometrie"/>
</operator>
</operators>)";

class CFakeHost : public IChainEditorHost {
public:
    bool Confirm(const QString& title, const QString&) override {
        titles.push_back(title);
        return answer;
    }
    void RunChain() override { ++runs; }
    bool EditGeometry(CPickerModel& picker, const QString& caption) override {
        captions.push_back(caption);
        if (!painterTakes) return false;
        const float set[8] = {2, 0.3f, 0.3f, 0.1f, 0.5f, 1, 0.25f, 0.75f};
        picker.SetGroup(5, set);
        return true;
    }
    int ChooseGradientPreset() override { return preset; }
    bool answer = true;
    bool painterTakes = true;
    int preset = -1;
    int runs = 0;
    QStringList titles, captions;
};

class ChainEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(QString::fromUtf8(kOperators)));
        reg.AddDocument(doc);
        ASSERT_EQ(reg.Definitions().size(), 3u);
        editor = std::make_unique<CChainEditor>(reg, host);
        editor->SetChain(&chain);
    }
    // Rows and entries agree: same count, each row's operator is its entry's kernel, the check
    // state is the entry's activity and the entry fits its page.
    void ExpectInStep() {
        const auto& rows = editor->Rows();
        const auto& ops = chain.Operators();
        ASSERT_EQ(rows.size(), ops.size());
        for (size_t r = 0; r < rows.size(); ++r) {
            ASSERT_GE(rows[r].operatorIndex, 0);
            const SOperatorDefinition& d = reg.Definitions()[size_t(rows[r].operatorIndex)];
            EXPECT_EQ(ops[r].kernel, d.kernel) << r;
            EXPECT_EQ(rows[r].checked, ops[r].bActive) << r;
            EXPECT_EQ(ops[r].parameters.size(), d.parameters.size()) << r;
        }
        EXPECT_LT(editor->CurrentRow(), int(rows.size()));
    }
    COperatorRegister reg;
    CFakeHost host;
    CPostProcessing chain;
    std::unique_ptr<CChainEditor> editor;
};

TEST_F(ChainEditorTest, RecalculationsOnlyWhereTheResultCanChange) {
    // Each step and the runs it must cause.
    EXPECT_TRUE(editor->AddNew(0));
    EXPECT_EQ(host.runs, 1);
    EXPECT_TRUE(chain.m_bResultOutdated);
    EXPECT_EQ(editor->CurrentRow(), 0);
    EXPECT_TRUE(editor->AddNew(1));
    EXPECT_EQ(host.runs, 2);
    EXPECT_EQ(editor->CurrentRow(), 1);
    // Unchecking and checking run twice; the same state again does not.
    EXPECT_TRUE(editor->SetChecked(0, false));
    EXPECT_FALSE(editor->SetChecked(0, false));
    EXPECT_EQ(host.runs, 3);
    // A copy of an unchecked row is appended at the end, checked, with the copied values.
    chain.Operators()[0].parameters[0].pfValues[0] = 0.9f;
    EXPECT_TRUE(editor->Copy(0));
    EXPECT_EQ(host.runs, 4);
    ASSERT_EQ(chain.Operators().size(), 3u);
    EXPECT_TRUE(chain.Operators()[2].bActive);
    EXPECT_FLOAT_EQ(chain.Operators()[2].parameters[0].pfValues[0], 0.9f);
    // Reset of the unchecked row: values back, no run.
    EXPECT_TRUE(editor->Reset(0));
    EXPECT_EQ(host.runs, 4);
    EXPECT_FLOAT_EQ(chain.Operators()[0].parameters[0].pfValues[0], 0.5f);
    // Removing the unchecked row does not run; a declined removal changes nothing.
    host.answer = false;
    EXPECT_FALSE(editor->Remove(1));
    EXPECT_EQ(chain.Operators().size(), 3u);
    host.answer = true;
    EXPECT_TRUE(editor->Remove(0));
    EXPECT_EQ(host.runs, 4);
    EXPECT_TRUE(editor->Remove(0));  // checked: runs
    EXPECT_EQ(host.runs, 5);
    ExpectInStep();
    // A control change on a checked row runs every time; the outdated flag only for a change.
    editor->AddNew(1);
    const int before = host.runs;
    chain.m_bResultOutdated = false;
    EXPECT_TRUE(editor->ControlChanged(eSLIDER, 0));
    EXPECT_FALSE(chain.m_bResultOutdated);
    EXPECT_EQ(host.runs, before + 1);
    editor->Page(1).Control(eSLIDER, 0)->slider.value = 7;
    EXPECT_TRUE(editor->ControlChanged(eSLIDER, 0));
    EXPECT_TRUE(chain.m_bResultOutdated);
    EXPECT_FLOAT_EQ(chain.Operators().back().parameters[0].pfValues[0], 0.7f);
    // On an unchecked row the block is written but nothing runs.
    editor->SetChecked(editor->CurrentRow(), false);
    const int unchecked = host.runs;
    editor->Page(1).Control(eSLIDER, 0)->slider.value = 3;
    EXPECT_TRUE(editor->ControlChanged(eSLIDER, 0));
    EXPECT_EQ(host.runs, unchecked);
    EXPECT_FLOAT_EQ(chain.Operators().back().parameters[0].pfValues[0], 0.3f);
    // Removing everything runs once.
    EXPECT_TRUE(editor->RemoveAll());
    EXPECT_EQ(host.runs, unchecked + 1);
    EXPECT_EQ(editor->CurrentRow(), -1);
    EXPECT_FALSE(editor->ControlChanged(eSLIDER, 0));
}

TEST_F(ChainEditorTest, ReorderAndGroupSwitches) {
    for (int i : {0, 1, 2, 0, 1}) editor->AddNew(i);
    // The last row to the top.
    const QString last = chain.Operators()[4].kernel;
    editor->Select(4);
    const int runs = host.runs;
    EXPECT_TRUE(editor->Reorder({4, 0, 1, 2, 3}));
    EXPECT_EQ(chain.Operators()[0].kernel, last);
    EXPECT_EQ(editor->CurrentRow(), 0);
    EXPECT_EQ(host.runs, runs + 1);
    ExpectInStep();
    // Not a permutation: refused, nothing moves.
    EXPECT_FALSE(editor->Reorder({0, 0, 1, 2, 3}));
    EXPECT_FALSE(editor->Reorder({0, 1}));
    // "up to this" with row 2 selected: rows 0..2 on, 3 and 4 off; with none selected only row 0.
    const struct { EChosenGroupSwitch which; std::vector<int> selected; std::vector<bool> want; } rows[] = {
        {eGroupUpToThis, {2}, {true, true, true, false, false}},
        {eGroupUpToThis, {}, {true, false, false, false, false}},
        {eGroupOnlyThis, {1, 3}, {false, true, false, true, false}},
        {eGroupAllInactive, {2}, {false, false, false, false, false}},
        {eGroupAllActive, {}, {true, true, true, true, true}},
    };
    for (const auto& r : rows) {
        const int n = host.runs;
        EXPECT_TRUE(editor->GroupSwitch(r.which, r.selected));
        EXPECT_EQ(host.runs, n + 1);
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(chain.Operators()[i].bActive, r.want[i]) << r.which << " row " << i;
        ExpectInStep();
    }
}

TEST_F(ChainEditorTest, RandomCommandsKeepRowsAndEntriesInStep) {
    std::mt19937 rng(56);
    for (int step = 0; step < 400; ++step) {
        const int n = int(editor->Rows().size());
        const int row = n ? int(rng() % unsigned(n)) : 0;
        switch (rng() % 8) {
        case 0: editor->AddNew(int(rng() % 3)); break;
        case 1: editor->Copy(row); break;
        case 2: editor->Remove(row); break;
        case 3: editor->Reset(row); break;
        case 4: editor->SetChecked(row, rng() % 2); break;
        case 5: {
            std::vector<int> order(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) order[size_t(i)] = i;
            std::shuffle(order.begin(), order.end(), rng);
            editor->Reorder(order);
            break;
        }
        case 6: editor->GroupSwitch(EChosenGroupSwitch(rng() % 4), {row}); break;
        case 7:
            editor->Select(row);
            if (editor->CurrentOperator() == 0) {
                editor->Page(0).Control(eSLIDER, 0)->slider.value = int(rng() % 101);
                editor->ControlChanged(eSLIDER, 0);
            }
            break;
        }
        ASSERT_NO_FATAL_FAILURE(ExpectInStep()) << "step " << step;
    }
}

TEST_F(ChainEditorTest, UnknownRowsAndNoChain) {
    // A chain from a preset: one entry of a kernel no definition has, one with its blocks in
    // disorder and one surplus block.
    SPPOperator unknown;
    unknown.kernel = "MP_calcPixelGone";
    unknown.kernelHash = qHash(unknown.kernel);
    SPPOperator odd;
    odd.kernel = "MP_calcPixelOne";
    odd.kernelHash = qHash(odd.kernel);
    odd.parameters.resize(4);
    odd.parameters[0].eType = eGEO;
    odd.parameters[1].eType = eSLIDER;
    odd.parameters[1].pfValues[0] = 0.8f;
    odd.parameters[2].eType = eSLIDER;
    odd.parameters[3].eType = eSPLINE;
    CPostProcessing preset;
    preset.Operators() = {unknown, odd};
    editor->SetChain(&preset);
    ASSERT_EQ(editor->Rows().size(), 2u);
    EXPECT_EQ(editor->Rows()[0].operatorIndex, -1);
    EXPECT_EQ(editor->CurrentOperator(), -1);
    // The refused row is never edited as another operator's.
    EXPECT_FALSE(editor->ControlChanged(eSLIDER, 0));
    EXPECT_FALSE(editor->Reset(0));
    EXPECT_FALSE(editor->Copy(0));
    EXPECT_TRUE(preset.Operators()[0].parameters.empty());
    // It can still be switched off and removed: rows and entries stay in step.
    EXPECT_TRUE(editor->SetChecked(0, false));
    EXPECT_FALSE(preset.Operators()[0].bActive);
    // The odd entry was brought to its page: slider, layer row, geometry, then what is left.
    const auto& p = preset.Operators()[1].parameters;
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0].eType, eSLIDER);
    EXPECT_FLOAT_EQ(p[0].pfValues[0], 0.8f);
    EXPECT_EQ(p[1].eType, eCOMBO);
    EXPECT_EQ(p[2].eType, eGEO);
    editor->Select(1);
    EXPECT_EQ(editor->Page(0).Control(eSLIDER, 0)->slider.value, 80);
    EXPECT_TRUE(editor->Remove(0));
    EXPECT_EQ(editor->Rows().size(), 1u);
    EXPECT_EQ(editor->CurrentOperator(), 0);

    // Without a chain every command does nothing.
    CChainEditor none(reg, host);
    const int runs = host.runs;
    EXPECT_FALSE(none.AddNew(0));
    EXPECT_FALSE(none.Copy(0));
    EXPECT_FALSE(none.Remove(0));
    EXPECT_FALSE(none.RemoveAll());
    EXPECT_FALSE(none.Reset(0));
    EXPECT_FALSE(none.SetChecked(0, true));
    EXPECT_FALSE(none.GroupSwitch(eGroupAllActive, {}));
    EXPECT_FALSE(none.ControlChanged(eSLIDER, 0));
    EXPECT_FALSE(none.GeometryPreset(0));
    EXPECT_EQ(host.runs, runs);
}

TEST_F(ChainEditorTest, LayerModeSummaryIconsAndTexts) {
    const struct { uint32_t summary; const char* icon; const char* text; } rows[] = {
        {0, "Layer_00_normal", "normal"},
        {1, "Layer_01_lighten", "aktiv"},
        {4, "Layer_04_lighten", "aktiv"},
        {128, "Layer_00_normal+selective", "normal"},
        {130, "Layer_02_lighten+selective", "aktiv"},
        {0xFFFF, "Layer_xx_impossible", "nicht verfügbar"},
    };
    for (const auto& r : rows) {
        EXPECT_STREQ(LayerModeIconName(r.summary), r.icon);
        EXPECT_STREQ(LayerModeStateText(r.summary), r.text);
    }
    EXPECT_EQ(LayerModeIconName(5), nullptr);
    EXPECT_STREQ(LayerModeStateText(5), "aktiv");
    EXPECT_STREQ(LayerModeStateText(256), "normal");
    // A row's summary follows its layer row: code 38 ("Grünkanal") is 3; a geometry set adds 128.
    editor->AddNew(0);
    editor->AddNew(2);
    SPageControl& m = *editor->Page(0).Control(eCOMBO, 0);
    editor->Select(0);
    m.comboIndex = int(std::find(m.comboCodes.begin(), m.comboCodes.end(), 38) - m.comboCodes.begin());
    editor->ControlChanged(eCOMBO, 0);
    EXPECT_EQ(editor->BlendSummary(0), 3u);
    host.preset = 36;
    editor->GeometryPreset(0);
    EXPECT_EQ(editor->BlendSummary(0), 131u);
    // The hidden layer row of an operator without controls holds code 0: normal.
    EXPECT_EQ(editor->BlendSummary(1), 0u);
    EXPECT_STREQ(LayerModeIconName(editor->BlendSummary(1)), "Layer_00_normal");
}

TEST_F(ChainEditorTest, GeometryTools) {
    // Presets 36..39, 44..47 and 52..55 subtract (direction 2), all others add.
    for (int n = 0; n < kGradientPresetCount; ++n) {
        const bool subtract = (n >= 36 && n <= 39) || (n >= 44 && n <= 47) || (n >= 52 && n <= 55);
        EXPECT_EQ(GradientPreset(n)[0], subtract ? 2.0f : 1.0f) << n;
        EXPECT_EQ(GradientPreset(n)[5], 1.0f) << n;
    }
    editor->AddNew(0);
    editor->AddNew(1);
    editor->Select(0);
    auto geo = [&](int row) { return chain.Operators()[size_t(row)].parameters.back().pfValues; };
    // Edit: the painter's sets reach the block; declined edits change nothing.
    EXPECT_TRUE(editor->GeometryEdit(0));
    EXPECT_EQ(host.captions.back(), QStringLiteral("Regler"));
    EXPECT_FLOAT_EQ(geo(0)[40], 2.0f);
    host.painterTakes = false;
    EXPECT_FALSE(editor->GeometryEdit(0));
    // Preset 0 on sets already there: they go to the clipboard first, then only set 0 is left.
    EXPECT_FALSE(editor->CanPaste());
    host.preset = 0;
    EXPECT_TRUE(editor->GeometryPreset(0));
    EXPECT_TRUE(editor->CanPaste());
    EXPECT_FLOAT_EQ(editor->Clipboard()[40], 2.0f);
    const float want[8] = {1, 1, 1, 0.1f, 0.9f, 1, 0.5f, 0};
    for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(geo(0)[size_t(k)], want[k]) << k;
    for (int k = 8; k < 256; ++k) ASSERT_EQ(geo(0)[size_t(k)], 0.0f) << k;
    // No choice: the sets stay.
    host.preset = -1;
    EXPECT_TRUE(editor->GeometryPreset(0));
    EXPECT_FLOAT_EQ(geo(0)[0], 1.0f);
    // Copy on one page, paste on another operator's page.
    EXPECT_TRUE(editor->GeometryCopy(0));
    editor->Select(1);
    host.answer = false;
    EXPECT_FALSE(editor->GeometryPaste(0));
    EXPECT_EQ(geo(1)[0], 0.0f);
    host.answer = true;
    EXPECT_TRUE(editor->GeometryPaste(0));
    for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(geo(1)[size_t(k)], want[k]) << k;
    // Delete asks, then clears every set; the row's summary loses its "+selective".
    EXPECT_TRUE(editor->GeometryDelete(0));
    EXPECT_EQ(host.titles.back(), QStringLiteral("Alle Geometrien löschen"));
    for (float v : geo(1)) ASSERT_EQ(v, 0.0f);
    editor->Select(0);
    EXPECT_EQ(editor->BlendSummary(0), 128u);
    EXPECT_TRUE(editor->GeometryDelete(0));
    EXPECT_EQ(editor->BlendSummary(0), 0u);
}

}  // namespace
