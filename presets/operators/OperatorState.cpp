/*
 * Keeps every operator's slider values as integers within their range and granularity. They are
 * converted to and from the relative 0..1 values used by presets, parameter blocks and project
 * files. The constructor creates one slider row per defined operator and keeps only the preset
 * rows whose operator exists. User actions go through ChoosePreset, SelectOperator, SetParameter
 * and the reset methods, which share AfterParameterChange to compare against the preset, re-derive
 * the smoothing entry and fire onUpdated. Projects store relative values, and loading re-rounds
 * each one onto the slider's integer steps.
 */
#include "presets/operators/OperatorState.h"

#include <QSettings>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "presets/operators/OperatorPresets.h"

namespace {
// Sanitises a relative value before it becomes a slider position. NaN or infinity gives 0, and
// anything else is clamped, so 1.7 acts as 1 and -0.2 acts as 0.
double Unit(float r) { return std::isfinite(r) ? std::clamp(double(r), 0.0, 1.0) : 0.0; }

// Row and slot are zero-padded to four digits, so row 3, slot 4 is stored under
// OperatorDock/Operator0003/Parameter0004.
QString ParameterKey(int row, int slot) {
    return QStringLiteral("OperatorDock/Operator%1/Parameter%2")
        .arg(row, 4, 10, QLatin1Char('0'))
        .arg(slot, 4, 10, QLatin1Char('0'));
}
}  // namespace

// Example: ratio 255 gives "Dynamik: 255:1 ( 8.00 EV)". log2(256) is 8, and the field width of 5
// adds a leading space.
QString FormatDynamicRange(double ratio) {
    return QStringLiteral("Dynamik:") + QString::asprintf(" %.0lf:1 ", ratio) + QStringLiteral("(") +
           QString::asprintf("%5.2f", std::log2(ratio + 1.0)) + QStringLiteral(" EV)");
}

float SSliderValue::Rel() const {
    const double d = double(maximum) - minimum;
    return d > 0 ? float((double(value) - minimum) / d) : 0.0f;  // an empty range has relative 0
}

// Rounds to the nearest multiple of the granularity, counted from zero rather than from minimum,
// and then clamps. A granularity below 1 acts as 1, and a maximum below minimum pins the value to
// minimum. With granularity 5, 12 becomes 10 and 13 becomes 15.
void SSliderValue::SetValue(int v) {
    const double q = std::max(1, granularity);
    v = int(q * std::floor(double(v) / q + 0.5));
    value = std::clamp(v, minimum, std::max(minimum, maximum));
}

void SSliderValue::SetRel(float r) {
    // The range is widened by one so that r = 1 lands one past maximum before SetValue clamps it
    // back. On 0..100, r = 0.5 gives 50 and r = 1 gives 101, clamped to 100. On -100..100, r = 0.5
    // gives 0.
    SetValue(int(minimum + std::trunc((double(maximum) - minimum + 1.0) * Unit(r))));
}

void SSliderValue::SetDefaultRel(float r) {
    // Unlike SetRel, this scales by the plain range and applies no granularity, so the two can
    // disagree. On 0..100, r = 0.995 gives a default of 99, while SetRel gives 100. Reset still
    // rounds the default through SetValue.
    defaultValue = std::clamp(int(minimum + std::trunc((double(maximum) - minimum) * Unit(r))), minimum,
                              std::max(minimum, maximum));
}

float SSliderValue::DefaultRel() const {
    const double d = double(maximum) - minimum;
    return d > 0 ? float((double(defaultValue) - minimum) / d) : 0.0f;
}

COperatorState::COperatorState(OperatorDefs::SDefinitions defs) : m_defs(std::move(defs)) {
    // One slider row is created per defined operator, in order, so slider row i belongs to
    // operator i. Slots without a parameter keep a default-constructed value, which HasSlider
    // keeps out of reach.
    for (const OperatorDefs::SOperator& op : m_defs.operators) {
        std::vector<SSliderValue> row(OperatorDefs::kSlots);
        for (int j = 0; j < OperatorDefs::kSlots; ++j) {
            if (!op.slotParams[size_t(j)]) continue;
            const OperatorDefs::SParameter& p = *op.slotParams[size_t(j)];
            SSliderValue& s = row[size_t(j)];
            s.minimum = p.minimum;
            s.maximum = p.maximum;
            s.granularity = p.granularity;
            s.SetRel(p.defaultRel);
            s.SetDefaultRel(p.defaultRel);
        }
        m_sliders.push_back(std::move(row));
    }
    const auto& table = OperatorPresets::Table();
    // Table rows run in ascending operator order. The kept rows therefore form an unbroken run
    // starting at row 1, and entry k maps to row k + 1.
    for (int r = 1; r < OperatorPresets::kRows; ++r)
        if (table[size_t(r)].operatorRow < OperatorCount()) m_presetRows.push_back(r);
    // With no presets kept this becomes -1, which the preset methods treat as out of range.
    m_iPreset = std::min(kInitialPresetEntry, PresetEntryCount() - 1);
    // The fields are, in order, minimum, maximum, granularity, value and default. The compression
    // runs from -100 to 100 with its default at 0, and depthErode keeps default and value at 0.
    sigmoid = {-100, 100, 1, 0, 0};
    sigmoid.SetDefaultRel(0.5f);
    sigmoid.Reset();
    depthSmooth = {0, 100, 1, 0, 0};
    depthSmooth.SetDefaultRel(0.5f);
    depthSmooth.Reset();
    depthErode = {0, 100, 1, 0, 0};
    UpdateSmoothingChoice();
}

bool COperatorState::HasSlider(int row, int slot) const {
    return row >= 0 && row < OperatorCount() && slot >= 0 && slot < OperatorDefs::kSlots &&
           m_defs.operators[size_t(row)].slotParams[size_t(slot)].has_value();
}

const SSliderValue* COperatorState::Slider(int row, int slot) const {
    return HasSlider(row, slot) ? &m_sliders[size_t(row)][size_t(slot)] : nullptr;
}

SSliderValue* COperatorState::MutableSlider(int row, int slot) {
    return HasSlider(row, slot) ? &m_sliders[size_t(row)][size_t(slot)] : nullptr;
}

float COperatorState::Rel(int row, int slot) const {
    const SSliderValue* s = Slider(row, slot);
    return s ? s->Rel() : 0.0f;
}

QString COperatorState::CurrentKernel() const {
    return m_iRow >= 0 && m_iRow < OperatorCount() ? m_defs.operators[size_t(m_iRow)].kernel : QString();
}

void COperatorState::GetCurrentParameters(float blocks[OperatorDefs::kSlots][OperatorDefs::kBlockFloats]) const {
    // Every float is zeroed first. A slot without a parameter, or an out-of-range current row,
    // therefore yields an all-zero block.
    std::memset(blocks, 0, sizeof(float) * OperatorDefs::kSlots * OperatorDefs::kBlockFloats);
    for (int j = 0; j < OperatorDefs::kSlots; ++j)
        if (HasSlider(m_iRow, j)) blocks[j][0] = Rel(m_iRow, j);
}

QString COperatorState::PresetName(int entry) const {
    if (entry < 0 || entry >= PresetEntryCount()) return {};
    return OperatorPresets::Table()[size_t(m_presetRows[size_t(entry)])].name;
}

bool COperatorState::PresetDiffers() const {
    // An out-of-range entry, such as -1 when there are no presets, always counts as differing.
    if (m_iPreset < 0 || m_iPreset >= PresetEntryCount()) return true;
    const OperatorPresets::SRow& row = OperatorPresets::Table()[size_t(m_presetRows[size_t(m_iPreset)])];
    if (row.operatorRow != m_iRow) return true;
    // Only preset slots 0..4 that exist on the operator are compared. The comparison is exact and
    // uses the relative value after the slider's integer rounding.
    for (int s = 0; s < OperatorPresets::kPresetSlots; ++s)
        if (HasSlider(row.operatorRow, s) && Rel(row.operatorRow, s) != row.values[size_t(s)]) return true;
    return false;
}

void COperatorState::ChoosePreset(int entry) {
    // Choosing the current entry again does nothing: it neither reapplies the values nor reports.
    if (entry < 0 || entry >= PresetEntryCount() || entry == m_iPreset) return;
    m_iPreset = entry;
    ApplyPreset(entry);
}

void COperatorState::SetPresetEntrySilent(int entry) {
    // Only moves the marker: no values change and nothing is reported. An out-of-range entry is
    // ignored.
    if (entry >= 0 && entry < PresetEntryCount()) m_iPreset = entry;
}

// Callers check that entry is in range. Only slots the operator defines take a value.
// SelectOperator runs its selection path only when the row actually changes, and a report follows
// in either case.
void COperatorState::ApplyPreset(int entry) {
    const OperatorPresets::SRow& row = OperatorPresets::Table()[size_t(m_presetRows[size_t(entry)])];
    const int o = row.operatorRow;
    if (o < 0 || o >= OperatorCount()) return;
    for (int s = 0; s < OperatorPresets::kPresetSlots; ++s)
        if (SSliderValue* slider = MutableSlider(o, s)) slider->SetRel(row.values[size_t(s)]);
    SelectOperator(o);
    UpdateSmoothingChoice();
    Report();
}

void COperatorState::SelectOperator(int row) {
    if (row < 0 || row >= OperatorCount() || row == m_iRow) return;
    m_iRow = row;
    OperatorSelected();
}

void COperatorState::SetCurrentRowSilent(int row) {
    // With no operators the clamp's upper bound is 0, so the row becomes 0.
    m_iRow = std::clamp(row, 0, std::max(0, OperatorCount() - 1));
    UpdateSmoothingChoice();
}

void COperatorState::OperatorSelected() {
    AfterParameterChange();
}

void COperatorState::AfterParameterChange() {
    if (PresetDiffers()) ChoosePreset(0);
    UpdateSmoothingChoice();
    Report();
}

void COperatorState::SetParameter(int row, int slot, int value) {
    SSliderValue* slider = MutableSlider(row, slot);
    if (!slider) return;
    // The value passes through SetValue's rounding and clamping, so an out-of-range request lands
    // on the nearest allowed step. An absent slot returns earlier without a report.
    slider->SetValue(value);
    AfterParameterChange();
}

void COperatorState::ResetRowReported(int row) {
    if (row < 0 || row >= OperatorCount()) return;
    ResetOperatorParameters(row);
    AfterParameterChange();
}

void COperatorState::ChooseSmoothing(int entry) {
    // Only the sliders' slot 4 takes a smoothing; without one the choice changes nothing.
    SSliderValue* slider = MutableSlider(m_iRow, 4);
    // Entry 0 and anything above 4 are refused. Entries 1..4 set slot 4 to 0, 0.25, 0.5 or 0.75;
    // for example, entry 3 applies SetRel(0.5).
    if (entry <= 0 || entry >= 5 || !slider || !SmoothingEnabled()) return;
    slider->SetRel(kSmoothingValues[entry]);
    m_iSmoothing = entry;
    // The preset marker drops to entry 0 without applying that preset, unlike ChoosePreset.
    SetPresetEntrySilent(0);
    Report();
}

void COperatorState::ResetOperatorParameters(int row) {
    if (row < 0 || row >= OperatorCount()) return;
    for (int j = 0; j < OperatorDefs::kSlots; ++j)
        if (SSliderValue* s = MutableSlider(row, j)) s->Reset();
}

void COperatorState::ResetOperators() {
    for (int r = 0; r < OperatorCount(); ++r) ResetOperatorParameters(r);
    // Row 1 is preferred when it exists, otherwise row 0. The selection reports only if the row
    // changes, and the sigmoid reset that follows is not reported.
    SelectOperator(OperatorCount() > 1 ? 1 : 0);
    sigmoid.Reset();
}

void COperatorState::UpdateSmoothingChoice() {
    m_iSmoothing = 0;
    if (!SmoothingEnabled() || !HasSlider(m_iRow, 4)) return;
    const float v = Rel(m_iRow, 4);
    for (int e = 1; e < 5; ++e) {
        // The tolerance is 0.01. With slot 4 at 0.255 this picks entry 2 (0.25); at 0.3 nothing
        // matches and the entry stays 0. The search starts at entry 1, so entry 0's value of -1 is
        // never matched.
        if (std::fabs(kSmoothingValues[e] - v) < 0.01f) {
            m_iSmoothing = e;
            return;
        }
    }
}

void COperatorState::SaveProject(QSettings& settings) const {
    settings.setValue("OperatorDock/Preset", m_iPreset);
    settings.setValue("OperatorDock/Operator", m_iRow);
    // Only existing sliders are written, and as relative values, which LoadProject turns back into
    // integers through SetRel.
    for (int i = 0; i < OperatorCount(); ++i)
        for (int j = 0; j < OperatorDefs::kSlots; ++j)
            if (HasSlider(i, j)) settings.setValue(ParameterKey(i, j), double(Rel(i, j)));
    settings.setValue("OperatorDock/Sigmoid", double(sigmoid.Rel()));
    settings.setValue("OperatorDock/DepthSmooth", double(depthSmooth.Rel()));
    settings.setValue("OperatorDock/DepthErode", double(depthErode.Rel()));
    settings.setValue("OperatorDock/DepthInverted", depthInverted);
    // The de-ghost keys are used as they stand, and LoadProject reads the same strings.
    settings.setValue("OperatorDock/m_pDeGhostGroupBox", deghost.groupChecked);
    settings.setValue("OperatorDock/m_pDeGhostLocalCheckBox", deghost.localMtb);
    settings.setValue("OperatorDock/m_pDeGhostLocalComboBox", deghost.localMethod);
    settings.setValue("OperatorDock/m_pDeGhostBlendSlider", double(deghost.blend));
    settings.setValue("OperatorDock/m_pDeGhostSlider", double(deghost.strength));
    settings.setValue("OperatorDock/m_pDeGhostPanoramaCheckBox", deghost.panorama);
}

void COperatorState::LoadProject(QSettings& settings) {
    // A missing key, a non-number or a non-finite float all fall back to the given value, so only
    // finite numbers reach SetRel.
    auto readFloat = [&](const QString& key, float fallback) {
        bool ok = false;
        const float v = settings.value(key).toFloat(&ok);
        return ok && std::isfinite(v) ? v : fallback;
    };
    auto readIndex = [&](const QString& key, int count) {
        // Clamped into 0..count-1. With count 0 the result is 0.
        return std::clamp(settings.value(key, 0).toInt(), 0, std::max(0, count - 1));
    };
    bool anyParameter = false;
    for (int i = 0; i < OperatorCount(); ++i) {
        for (int j = 0; j < OperatorDefs::kSlots; ++j) {
            SSliderValue* s = MutableSlider(i, j);
            if (!s) continue;
            anyParameter = anyParameter || settings.contains(ParameterKey(i, j));
            // A parameter without a key falls back to 0, which puts the slider at its minimum
            // rather than its default.
            s->SetRel(readFloat(ParameterKey(i, j), 0.0f));
        }
    }
    // The row is restored before the preset so that the fallback below can still overwrite it.
    SetCurrentRowSilent(settings.value("OperatorDock/Operator", 0).toInt());
    m_iPreset = readIndex("OperatorDock/Preset", PresetEntryCount());
    // A project without stored values takes its preset's values; stored values are never
    // overwritten by the preset.
    if (!anyParameter && PresetEntryCount() > 0) {
        // m_iPreset has already been clamped, so this index is valid. The row is set directly
        // rather than through SelectOperator, which keeps the load silent until the final report.
        const OperatorPresets::SRow& row = OperatorPresets::Table()[size_t(m_presetRows[size_t(m_iPreset)])];
        if (row.operatorRow >= 0 && row.operatorRow < OperatorCount()) {
            for (int s = 0; s < OperatorPresets::kPresetSlots; ++s)
                if (SSliderValue* slider = MutableSlider(row.operatorRow, s)) slider->SetRel(row.values[size_t(s)]);
            m_iRow = row.operatorRow;
        }
    }
    sigmoid.SetRel(readFloat("OperatorDock/Sigmoid", sigmoid.DefaultRel()));
    depthSmooth.SetRel(readFloat("OperatorDock/DepthSmooth", depthSmooth.DefaultRel()));
    depthErode.SetRel(readFloat("OperatorDock/DepthErode", depthErode.DefaultRel()));
    depthInverted = settings.value("OperatorDock/DepthInverted", false).toBool();
    SDeghostValues d;
    d.groupChecked = settings.value("OperatorDock/m_pDeGhostGroupBox", d.groupChecked).toBool();
    d.localMtb = settings.value("OperatorDock/m_pDeGhostLocalCheckBox", d.localMtb).toBool();
    // Fallbacks come from a default-constructed SDeghostValues. The method index is clamped to
    // 0..3, and blend and strength are clamped to 0..1.
    d.localMethod = std::clamp(settings.value("OperatorDock/m_pDeGhostLocalComboBox", d.localMethod).toInt(), 0, 3);
    d.blend = std::clamp(readFloat("OperatorDock/m_pDeGhostBlendSlider", d.blend), 0.0f, 1.0f);
    d.strength = std::clamp(readFloat("OperatorDock/m_pDeGhostSlider", d.strength), 0.0f, 1.0f);
    d.panorama = settings.value("OperatorDock/m_pDeGhostPanoramaCheckBox", d.panorama).toBool();
    deghost = d;
    UpdateSmoothingChoice();
    // A single onUpdated report covers the whole load; onForced is not called here.
    Report();
}
