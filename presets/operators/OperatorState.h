// The operator dock's state without widgets: the parameter slider values of every listed
// fusion operator (integers held like the dock's sliders hold them), the current operator, the
// preset entry with its application and comparison, the smoothing choice, the de-ghost,
// depth-map and compression values, and their project keys. The dock mirrors it into its
// controls; every change the dock would report goes through the two report callbacks.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "model/DeghostValues.h"
#include "presets/operators/OperatorDefinitions.h"

class QSettings;

// "Dynamik: <r>:1 (<log2(r + 1)> EV)" with a decimal point in every locale.
QString FormatDynamicRange(double ratio);

// The integer value of a slider with its range and granularity, and its relative position.
struct SSliderValue {
    int minimum = 0;
    int maximum = 100;
    int granularity = 1;
    int value = 0;
    int defaultValue = 0;

    float Rel() const;
    // Clamped to 0..1, minimum + integer part of r x (range + 1), held at the granularity.
    void SetRel(float r);
    void SetValue(int v);
    void SetDefaultRel(float r);
    float DefaultRel() const;
    void Reset() { SetValue(defaultValue); }
};

class COperatorState {
public:
    static constexpr int kInitialPresetEntry = 3;
    static inline const float kSmoothingValues[5] = {-1.0f, 0.0f, 0.25f, 0.5f, 0.75f};

    explicit COperatorState(OperatorDefs::SDefinitions defs);

    const OperatorDefs::SDefinitions& Definitions() const { return m_defs; }
    int OperatorCount() const { return int(m_defs.operators.size()); }
    int CurrentRow() const { return m_iRow; }
    bool HasSlider(int row, int slot) const;
    // Relative value of a slider; 0 without one.
    float Rel(int row, int slot) const;
    const SSliderValue* Slider(int row, int slot) const;

    // Empty with no operator listed.
    QString CurrentKernel() const;
    // 11 blocks of 256 floats: block j starts with slot j's relative value, the rest 0.
    void GetCurrentParameters(float blocks[OperatorDefs::kSlots][OperatorDefs::kBlockFloats]) const;

    // Preset list: entry k stands for table row k + 1, for rows whose operator is listed.
    int PresetEntryCount() const { return int(m_presetRows.size()); }
    QString PresetName(int entry) const;
    int PresetEntry() const { return m_iPreset; }
    bool PresetDiffers() const;

    // The smoothing list: enabled with five entries for an operator other than the first,
    // otherwise only "individuell"; current = the entry within 0.01 of slot 4, else 0.
    bool SmoothingEnabled() const { return m_iRow > 0; }
    int SmoothingEntry() const { return m_iSmoothing; }

    // What the user can do (each reports like the dock's slots).
    void ChoosePreset(int entry);           // a changed entry applies its preset
    void SetPresetEntrySilent(int entry);
    void SelectOperator(int row);           // a changed row runs the operator selection
    void SetCurrentRowSilent(int row);      // clamped to the listed rows
    void SetParameter(int row, int slot, int value);
    void ResetRowReported(int row);         // double click / context reset
    void ChooseSmoothing(int entry);
    void ResetOperatorParameters(int row);  // silent
    void ResetOperators();
    void ResetPreset() { ChoosePreset(kInitialPresetEntry); }

    // Depth map, compression and de-ghost values.
    SSliderValue sigmoid, depthSmooth, depthErode;
    bool depthInverted = false;
    SDeghostValues deghost;

    void SaveProject(QSettings& settings) const;
    // Restores everything silently and reports once at the end.
    void LoadProject(QSettings& settings);

    std::function<void()> onUpdated;  // operator, parameter, preset or smoothing changed
    std::function<void()> onForced;   // setting that always recalculates

private:
    void ApplyPreset(int entry);
    void OperatorSelected();
    void AfterParameterChange();
    void UpdateSmoothingChoice();
    void Report() const {
        if (onUpdated) onUpdated();
    }
    SSliderValue* MutableSlider(int row, int slot);

    OperatorDefs::SDefinitions m_defs;
    std::vector<std::vector<SSliderValue>> m_sliders;  // [row][slot], absent: range 0..0
    std::vector<int> m_presetRows;                      // table row of each entry
    int m_iRow = 0;
    int m_iPreset = kInitialPresetEntry;
    int m_iSmoothing = 0;
};
