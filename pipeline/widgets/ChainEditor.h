// The chosen-operator commands over the dock's current chain, without widgets: rows in step with
// the chain's entries (add, copy, remove, reset, check, reorder, group switches), the page of the
// current row and its control changes written into the entry, the geometry clipboard and
// presets, and the layer-mode summary of each row. The chosen list and the page widgets
// (ChainEditorPanel.h) mirror this state; tests drive it directly. Interface thread only.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "pipeline/chain/PostProcessing.h"
#include "pipeline/widgets/OperatorDefinitions.h"
#include "pipeline/widgets/ParameterPage.h"

// What the commands ask of the windows around them.
class IChainEditorHost {
public:
    virtual ~IChainEditorHost() = default;
    // Asked before a removal or a geometry paste or delete; the host answers true without asking
    // while the options' confirmation check box is off.
    virtual bool Confirm(const QString& title, const QString& text) = 0;
    // The chain's result is out of date: the main window runs it again.
    virtual void RunChain() = 0;
    // The geometry painter on a geometry parameter's sets, switched to preview mode while it
    // runs; true when the user took the result. Without a painter: false.
    virtual bool EditGeometry(CPickerModel& picker, const QString& caption) { return false; }
    // The gradient preset window: the chosen preset 0..55, -1 when closed without a choice.
    virtual int ChooseGradientPreset() { return -1; }
    // A command whose window is not built yet: the user is told, nothing changes.
    virtual void NotBuilt(const QString& command) {}
    // The texture selector over the textures minimum..maximum: the chosen number, the current
    // value when the user cancels, -1 without a selector.
    virtual int SelectTexture(int minimum, int maximum, int value) { return -1; }
    // Before a real-time sweep: outside the preview mode the user is asked (always, whatever the
    // confirmation option) and the preview mode switched on; the usage counter and the project's
    // change mark. False: declined, no sweep.
    virtual bool BeginSweep() { return true; }
    // The caption of a sweep's recalculated step for the preview.
    virtual void ShowSweepCaption(const QString& caption) {}
};

// A host of callbacks (an empty one: confirmed, nothing runs, no painter, no preset window).
class CChainEditorCallbacks : public IChainEditorHost {
public:
    std::function<bool(const QString&, const QString&)> confirm;
    std::function<void()> runChain;
    std::function<bool(CPickerModel&, const QString&)> editGeometry;
    std::function<int()> chooseGradientPreset;
    std::function<void(const QString&)> notBuilt;
    std::function<int(int, int, int)> selectTexture;
    std::function<bool()> beginSweep;
    std::function<void(const QString&)> sweepCaption;

    bool Confirm(const QString& title, const QString& text) override { return !confirm || confirm(title, text); }
    void RunChain() override {
        if (runChain) runChain();
    }
    bool EditGeometry(CPickerModel& picker, const QString& caption) override {
        return editGeometry && editGeometry(picker, caption);
    }
    int ChooseGradientPreset() override { return chooseGradientPreset ? chooseGradientPreset() : -1; }
    void NotBuilt(const QString& command) override {
        if (notBuilt) notBuilt(command);
    }
    int SelectTexture(int minimum, int maximum, int value) override {
        return selectTexture ? selectTexture(minimum, maximum, value) : -1;
    }
    bool BeginSweep() override { return !beginSweep || beginSweep(); }
    void ShowSweepCaption(const QString& caption) override {
        if (sweepCaption) sweepCaption(caption);
    }
};

// A row of the chosen list: the operator it shows (-1: the entry's kernel has no definition, the
// row is shown but refused for editing) and its check state as last taken.
struct SChosenRow {
    int operatorIndex = -1;
    bool checked = true;
};

enum EChosenGroupSwitch { eGroupAllActive, eGroupUpToThis, eGroupOnlyThis, eGroupAllInactive };

// Texts and icons of a layer-mode summary (the row's icon and its tooltip's state text).
const char* LayerModeIconName(uint32_t summary);
const char* LayerModeStateText(uint32_t summary);

// The 56 gradient presets: set 0 of a geometry parameter (direction, x and y radius, edge
// hardness, shape exponent, opacity, centre x, centre y).
constexpr int kGradientPresetCount = 56;
const std::array<float, 8>& GradientPreset(int n);

class CChainEditor {
public:
    CChainEditor(const COperatorRegister& reg, IChainEditorHost& host);

    // The page of an operator, made on first use.
    CParameterPage& Page(int operatorIndex);
    bool HasPage(int operatorIndex) const;

    // The dock's chain loading: a row per entry (entries brought to their pages), row 0 current.
    // Null: no chain, every command does nothing.
    void SetChain(CPostProcessing* chain);
    CPostProcessing* Chain() const { return m_chain; }
    const std::vector<SChosenRow>& Rows() const { return m_rows; }
    int CurrentRow() const { return m_current; }
    // The operator of the current row (-1: none or refused).
    int CurrentOperator() const;
    SPPOperator* CurrentEntry();

    // The commands of the chosen list. Each answers whether it did anything.
    bool Select(int row);
    bool AddNew(int operatorIndex);
    bool Copy(int row);
    bool Remove(int row);
    bool RemoveAll();
    bool Reset(int row);
    bool SetChecked(int row, bool checked);
    // After a drag-and-drop move: new row r holds what was row previousRows[r].
    bool Reorder(const std::vector<int>& previousRows);
    bool GroupSwitch(EChosenGroupSwitch which, const std::vector<int>& selectedRows);

    // A control of the current page changed: its state is written into the current entry.
    // Answers whether a block was written.
    bool ControlChanged(EPPParamType kind, int k);

    // Asks the host to run the chain (the sweep's recalculations).
    void RunChainNow() { m_host.RunChain(); }
    IChainEditorHost& Host() const { return m_host; }

    // The layer-mode summary of a row (0xFFFF: none).
    uint32_t BlendSummary(int row) const;

    // Geometry tools on geometry parameter g of the current page. Copy fills the clipboard and
    // enables pasting; paste and delete ask first; a preset (0..55) replaces the sets by set 0 of
    // the preset after the sets were copied when any was on; no choice changes nothing. Each
    // writes the block like any other control change.
    bool GeometryCopy(int g);
    bool GeometryPaste(int g);
    bool GeometryDelete(int g);
    // Preset: the window's choice is asked after the copy.
    bool GeometryPreset(int g);
    bool GeometryEdit(int g);
    bool CanPaste() const { return m_canPaste; }
    const std::array<float, 256>& Clipboard() const { return m_clipboard; }

private:
    void MarkAndRun();
    void Show(int row);
    const COperatorRegister& m_reg;
    IChainEditorHost& m_host;
    std::vector<int> m_blendCodes;
    std::vector<std::unique_ptr<CParameterPage>> m_pages;
    CPostProcessing* m_chain = nullptr;
    std::vector<SChosenRow> m_rows;
    int m_current = -1;
    std::array<float, 256> m_clipboard{};
    bool m_canPaste = false;
};
