// An operator's parameter page without widgets: the controls of its definition in block order
// (sliders, positions, lines, curves, colours, layer rows, geometries), the block layout of a
// chain entry, and the rules that move values between an entry's blocks and the controls: what a
// new block holds, how a block is shown, reset and written back, and when a write counts as a
// change. The page widget (ParameterPageWidget.h) mirrors this state; tests drive it directly.
// Interface thread only.
#pragma once

#include <QString>

#include <vector>

#include "pipeline/chain/PostProcessing.h"
#include "pipeline/widgets/OperatorDefinitions.h"
#include "pipeline/widgets/PickerModel.h"

// A slider's whole-number position in min..max and its default, with the relative conversions
// of the program's compound slider (ZyrSlider).
struct SSliderState {
    int min = 0, max = 100, value = 0, defaultValue = 0;
    float ValueRel() const;
    float DefaultValueRel() const;
    void SetValueRel(float r);
    void SetDefaultValueRel(float r);
};

// One control of a page.
struct SPageControl {
    EPPParamType kind = eSLIDER;
    bool shown = false;
    bool hasTexture = false;  // slider: a texture button stands in for it
    const SOperatorParameter* parameter = nullptr;
    SSliderState slider;
    // Layer row: the blend-mode codes of the combo's entries (none when hidden), the current
    // entry and the opacity in percent.
    std::vector<int> comboCodes;
    int comboIndex = 0;
    double opacity = 100.0;
    CPickerModel picker{ePickPoint};

    int CurrentCode() const;
};

// The kinds in block order.
constexpr EPPParamType kPageKindOrder[7] = {eSLIDER, ePOS, eLINE, eSPLINE, eCOLOR, eCOMBO, eGEO};

class CParameterPage {
public:
    // blendCodes: the codes of the layer-mode combo's entries (FillBlendModeCombo's order).
    CParameterPage(const SOperatorDefinition& definition, const std::vector<int>& blendCodes);

    const SOperatorDefinition& Definition() const { return *m_definition; }
    int Count(EPPParamType kind) const;
    // The k-th control of a kind; null past the page.
    SPageControl* Control(EPPParamType kind, int k);
    const SPageControl* Control(EPPParamType kind, int k) const;
    const std::vector<SPageControl>& Controls() const { return m_controls; }
    // Block index of the k-th control of a kind in an entry the dock made: S + P + ... + k.
    int BlockIndex(EPPParamType kind, int k) const;
    // Whether the page shows "keine Parameter verfügbar" (no shown layer row or geometry and no
    // other parameter at all; any slider counts, shown or not).
    bool ShowsNotice() const { return !m_hasParameters; }
    int ShownCount() const;

    // The blocks of a new entry of this operator, in block order, from the controls' defaults.
    std::vector<SPPParameter> NewBlocks() const;
    // Brings an entry's blocks to the page: per kind the entry's blocks in their order, missing
    // ones added with the new-block values; surplus blocks and blocks of unknown kinds are kept
    // unchanged after them. Answers how many blocks were added.
    int Conform(SPPOperator& entry) const;
    // The entry's block of the k-th control of a kind (matched by kind and count); null when the
    // entry has no such block.
    static SPPParameter* BlockOf(SPPOperator& entry, EPPParamType kind, int k);

    // Show every block of the entry in its control (surplus blocks are skipped).
    void ShowEntry(const SPPOperator& entry);
    // Reset every block of the entry and its control to the control's defaults.
    void ResetEntry(SPPOperator& entry);
    // Writes the k-th control of a kind into its block; answers whether the write counts as a
    // change (0.0002 for sliders, 0.002 / 0.001 for layer rows, exact for pickers). False also
    // when the entry has no such block (nothing written).
    bool WriteBack(EPPParamType kind, int k, SPPOperator& entry) const;

    // The rules of one block and control.
    static void NewBlock(const SPageControl& c, SPPParameter& block);
    static void ShowBlock(SPageControl& c, const SPPParameter& block);
    static void ResetBlock(SPageControl& c, SPPParameter& block);
    static bool WriteBlock(const SPageControl& c, SPPParameter& block);

private:
    const SOperatorDefinition* m_definition;
    std::vector<SPageControl> m_controls;  // block order
    bool m_hasParameters = false;
};
