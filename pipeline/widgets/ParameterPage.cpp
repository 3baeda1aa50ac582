/*
 * Turns an operator definition into a page of controls and moves values between those controls and
 * an operator entry's parameter blocks. The constructor builds one SPageControl per definition
 * parameter, grouped by kind in kPageKindOrder. Sliders keep an integer range read and written as
 * a 0..1 relative value, shown combos hold the blend codes, and the other kinds hold a
 * CPickerModel. Conform reorders an entry's blocks into the page's order and adds default blocks
 * where the entry has too few. ShowEntry, ResetEntry and WriteBack pair the k-th block of a kind
 * with the k-th control of that kind.
 */
#include "pipeline/widgets/ParameterPage.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

// Any other letter makes a slider.
EPPParamType KindOfLetter(char letter) {
    switch (letter) {
    case 'P': return ePOS;
    case 'L': return eLINE;
    case 'C': return eSPLINE;
    case 'K': return eCOLOR;
    case 'M': return eCOMBO;
    case 'G': return eGEO;
    default: return eSLIDER;
    }
}

// Positions, and any kind not listed, use point picking.
int PickerModeOf(EPPParamType kind) {
    switch (kind) {
    case eLINE: return ePickLine;
    case eSPLINE: return ePickCurve;
    case eCOLOR: return ePickColor;
    case eGEO: return ePickGeometry;
    default: return ePickPoint;
    }
}

// Returns the position of a block type in kPageKindOrder, or -1 for a type not in that order;
// ShowEntry and ResetEntry skip such blocks.
int KindRank(int32_t kind) {
    for (int r = 0; r < 7; ++r)
        if (kPageKindOrder[r] == kind) return r;
    return -1;
}

// Values a picker kind compares when a write is tested for a change.
int ComparedValues(EPPParamType kind) {
    switch (kind) {
    // Positions compare one point (x, y), lines two points and curves six points. Colours compare
    // the first five values, which hold the colour at 2 to 4. Geometry and all other kinds compare
    // every value.
    case ePOS: return 2;
    case eLINE: return 4;
    case eSPLINE: return 12;
    case eCOLOR: return 5;
    default: return kPickerValues;
    }
}

// Non-finite input becomes 0 and the rest is clamped to 0..1, so the setters never see NaN.
double Unit(float r) { return std::isfinite(r) ? std::clamp(double(r), 0.0, 1.0) : 0.0; }

}  // namespace

float SSliderState::ValueRel() const {
    // The range is taken in 64 bits so max - min cannot overflow int, and an empty range (min ==
    // max) gives 0. Example: 0..10 with value 5 gives 0.5.
    const double d = double(int64_t(max) - min);
    return d > 0 ? float((double(value) - min) / d) : 0.0f;
}

float SSliderState::DefaultValueRel() const {
    const double d = double(int64_t(max) - min);
    return d > 0 ? float((double(defaultValue) - min) / d) : 0.0f;
}

void SSliderState::SetValueRel(float r) {
    // Scaling by range + 1 gives each of the range + 1 integers an equal share of 0..1. An r of 1
    // yields max + 1, which the clamp brings back to max. Example for 0..10: r 0.5 gives
    // trunc(5.5) = 5 and r 0.3 gives 3, so ValueRel and SetValueRel round-trip.
    const double v = min + std::trunc((double(int64_t(max) - min) + 1.0) * Unit(r));
    value = int(std::clamp(v, double(min), double(max)));
}

void SSliderState::SetDefaultValueRel(float r) {
    // Scales by the range itself, so r = 1 lands on max; for 0..10, r 0.5 gives 5.
    const double v = min + std::trunc(double(int64_t(max) - min) * Unit(r));
    defaultValue = int(std::clamp(v, double(min), double(max)));
}

int SPageControl::CurrentCode() const {
    // An index outside the codes gives 0, and a separator code (-1) is also reported as 0.
    if (comboIndex < 0 || comboIndex >= int(comboCodes.size())) return 0;
    return std::max(0, comboCodes[size_t(comboIndex)]);
}

// Each control keeps a pointer to its definition parameter, and the page keeps one to the
// definition, so the definition must outlive the page. Within one kind, controls keep the
// definition's order.
CParameterPage::CParameterPage(const SOperatorDefinition& definition, const std::vector<int>& blendCodes)
    : m_definition(&definition) {
    // Controls are kept in block order whatever order the definition lists them in.
    for (EPPParamType kind : kPageKindOrder) {
        for (const SOperatorParameter& p : definition.parameters) {
            if (KindOfLetter(p.kind) != kind) continue;
            SPageControl c;
            c.kind = kind;
            c.shown = p.shown;
            c.parameter = &p;
            switch (kind) {
            case eSLIDER:
                c.hasTexture = p.hasTexture;
                // A reversed range is swapped, so min <= max holds for every slider.
                c.slider.min = std::min(p.min, p.max);
                c.slider.max = std::max(p.min, p.max);
                c.slider.SetValueRel(p.defaultRel);
                c.slider.SetDefaultValueRel(p.defaultRel);
                m_hasParameters = true;  // any slider counts, shown or not
                break;
            case eCOMBO:
                // Only shown combos get the blend codes; a hidden combo keeps none, so its
                // CurrentCode is 0.
                if (p.shown) {
                    c.comboCodes = blendCodes;
                    m_hasParameters = true;
                }
                break;
            default: {
                // Only curves pass their curve category to the picker.
                c.picker = CPickerModel(PickerModeOf(kind), kind == eSPLINE ? int(p.curveCategory) : 0);
                if (kind == ePOS) c.picker.SetDefaultPoint(p.x1, p.y1, 0);
                if (kind == eLINE) {
                    c.picker.SetDefaultPoint(p.x1, p.y1, 0);
                    c.picker.SetDefaultPoint(p.x2, p.y2, 1);
                }
                if (kind == eCOLOR) c.picker.SetDefaultColor(p.r, p.g, p.b);
                // Curves take their points from the preset; the other picker kinds call
                // SetPointsFromValues after their defaults are set.
                if (kind == eSPLINE) c.picker.SetCurvePreset(int(p.curveCategory), int(p.curvePreset));
                else c.picker.SetPointsFromValues();
                // Every picker counts as a parameter except a hidden geometry picker.
                if (kind != eGEO || p.shown) m_hasParameters = true;
                break;
            }
            }
            m_controls.push_back(std::move(c));
        }
    }
}

int CParameterPage::Count(EPPParamType kind) const {
    return int(std::count_if(m_controls.begin(), m_controls.end(), [kind](const SPageControl& c) { return c.kind == kind; }));
}

SPageControl* CParameterPage::Control(EPPParamType kind, int k) {
    return const_cast<SPageControl*>(std::as_const(*this).Control(kind, k));
}

const SPageControl* CParameterPage::Control(EPPParamType kind, int k) const {
    // The post-decrement counts matches down: k = 1 skips the first control of the kind and
    // returns the second, and a k past the count gives null.
    if (k < 0) return nullptr;
    for (const SPageControl& c : m_controls)
        if (c.kind == kind && k-- == 0) return &c;
    return nullptr;
}

int CParameterPage::BlockIndex(EPPParamType kind, int k) const {
    int base = 0;
    for (EPPParamType t : kPageKindOrder) {
        // The index is the number of controls of kinds earlier in kPageKindOrder plus k, which is
        // the position NewBlocks gives that control. For example, with 3 controls of earlier
        // kinds, k = 1 maps to 4. A k outside the kind's count, or a kind not in the order, gives
        // -1.
        if (t == kind) return k >= 0 && k < Count(kind) ? base + k : -1;
        base += Count(t);
    }
    return -1;
}

int CParameterPage::ShownCount() const {
    return int(std::count_if(m_controls.begin(), m_controls.end(), [](const SPageControl& c) { return c.shown; }));
}

std::vector<SPPParameter> CParameterPage::NewBlocks() const {
    std::vector<SPPParameter> blocks(m_controls.size());
    // Makes one block per control, in control order, each filled with that control's defaults.
    for (size_t i = 0; i < m_controls.size(); ++i) NewBlock(m_controls[i], blocks[i]);
    return blocks;
}

// No block is dropped: extras of a kind and kinds not on the page follow in their old order, and
// only the added count is returned. Example: for a page of 2 sliders, an entry of 3 sliders keeps
// the first two in place and appends the third as surplus, while an entry of 1 slider gets one
// default slider added.
int CParameterPage::Conform(SPPOperator& entry) const {
    std::vector<SPPParameter> ordered;
    std::vector<bool> used(entry.parameters.size(), false);
    int added = 0;
    for (EPPParamType kind : kPageKindOrder) {
        int k = 0;
        // Within a kind, the entry's first Count(kind) blocks are taken in their existing order.
        for (size_t b = 0; b < entry.parameters.size() && k < Count(kind); ++b) {
            if (entry.parameters[b].eType != kind) continue;
            ordered.push_back(entry.parameters[b]);
            used[b] = true;
            ++k;
        }
        for (; k < Count(kind); ++k) {
            SPPParameter block;
            NewBlock(*Control(kind, k), block);
            ordered.push_back(block);
            ++added;
        }
    }
    int surplus = 0;
    for (size_t b = 0; b < entry.parameters.size(); ++b) {
        if (used[b]) continue;
        ordered.push_back(entry.parameters[b]);
        ++surplus;
    }
    if (added || surplus)
        qInfo().noquote() << QStringLiteral("%1: %2 parameter blocks added, %3 not on its page")
                                 .arg(entry.kernel).arg(added).arg(surplus);
    entry.parameters = std::move(ordered);
    return added;
}

SPPParameter* CParameterPage::BlockOf(SPPOperator& entry, EPPParamType kind, int k) {
    if (k < 0) return nullptr;
    // Counts blocks in the entry's current order, so it matches the k-th control only while the
    // entry's blocks of that kind follow the page, as they do after Conform.
    for (SPPParameter& b : entry.parameters)
        if (b.eType == kind && k-- == 0) return &b;
    return nullptr;
}

void CParameterPage::ShowEntry(const SPPOperator& entry) {
    // One counter per kind rank pairs the n-th block of a kind with the n-th control. Blocks
    // beyond the page's count get no control and are skipped, as are blocks of unknown types.
    int counter[7] = {};
    for (const SPPParameter& b : entry.parameters) {
        const int r = KindRank(b.eType);
        if (r < 0) continue;
        if (SPageControl* c = Control(EPPParamType(b.eType), counter[r]++)) ShowBlock(*c, b);
    }
}

void CParameterPage::ResetEntry(SPPOperator& entry) {
    // Uses the same pairing as ShowEntry and writes each control's defaults into its block.
    int counter[7] = {};
    for (SPPParameter& b : entry.parameters) {
        const int r = KindRank(b.eType);
        if (r < 0) continue;
        if (SPageControl* c = Control(EPPParamType(b.eType), counter[r]++)) ResetBlock(*c, b);
    }
}

bool CParameterPage::WriteBack(EPPParamType kind, int k, SPPOperator& entry) const {
    const SPageControl* c = Control(kind, k);
    SPPParameter* b = BlockOf(entry, kind, k);
    // Returns false when either side is missing; otherwise returns whether the value changed
    // beyond tolerance.
    if (!c || !b) return false;
    return WriteBlock(*c, *b);
}

void CParameterPage::NewBlock(const SPageControl& c, SPPParameter& block) {
    block.eType = c.kind;
    // All values start at 0, so a combo block holds code 0 with opacity 100.
    block.pfValues.fill(0.0f);
    switch (c.kind) {
    case eSLIDER: block.pfValues[0] = c.slider.DefaultValueRel(); break;
    case eCOMBO: block.pfValues[1] = 100.0f; break;
    default:
        std::copy(c.picker.Defaults().begin(), c.picker.Defaults().end(), block.pfValues.begin());
        break;
    }
}

void CParameterPage::ShowBlock(SPageControl& c, const SPPParameter& b) {
    const auto& v = b.pfValues;
    switch (c.kind) {
    case eSLIDER: c.slider.SetValueRel(v[0]); break;
    case ePOS: c.picker.SetPoint(v[0], v[1], 0); break;
    case eLINE:
        c.picker.SetPoint(v[0], v[1], 0);
        c.picker.SetPoint(v[2], v[3], 1);
        break;
    case eSPLINE:
        // A curve reads six points from values 0 to 11, and the preset combo is then synced to
        // them.
        for (int i = 0; i < 6; ++i) c.picker.SetPoint(v[size_t(2 * i)], v[size_t(2 * i + 1)], i);
        c.picker.SyncPresetCombo();
        break;
    // A colour is read from values 2 to 4.
    case eCOLOR: c.picker.SetColor(v[2], v[3], v[4]); break;
    case eCOMBO: {
        // A non-finite code becomes 0; the first entry whose code matches is selected.
        const int code = std::isfinite(v[0]) ? int(v[0]) : 0;
        const int n = int(c.comboCodes.size());
        c.comboIndex = 0;
        for (int i = 0; i < n; ++i) {
            c.comboIndex = i;
            if (c.comboCodes[size_t(i)] == code) break;
        }
        // Opacity is a percentage clamped to 0..100, with 100 used for a non-finite value.
        c.opacity = std::isfinite(v[1]) ? std::clamp(double(v[1]), 0.0, 100.0) : 100.0;
        break;
    }
    case eGEO:
        // Geometry reads 128 points from 256 values.
        for (int i = 0; i < 128; ++i) c.picker.SetPoint(v[size_t(2 * i)], v[size_t(2 * i + 1)], i);
        break;
    }
}

void CParameterPage::ResetBlock(SPageControl& c, SPPParameter& b) {
    switch (c.kind) {
    case eSLIDER:
        // The stored default goes through SetValueRel, so the slider lands on the integer that
        // relative value maps to.
        b.pfValues[0] = c.slider.DefaultValueRel();
        c.slider.SetValueRel(b.pfValues[0]);
        return;
    case eCOMBO:
        c.comboIndex = 0;
        c.opacity = 100.0;
        // Writes the code of index 0, which is 0 if the first entry is a separator.
        b.pfValues[0] = float(c.CurrentCode());
        b.pfValues[1] = float(c.opacity);
        return;
    default:
        std::copy(c.picker.Defaults().begin(), c.picker.Defaults().end(), b.pfValues.begin());
        // ShowBlock pushes the copied defaults into the picker.
        ShowBlock(c, b);
        return;
    }
}

bool CParameterPage::WriteBlock(const SPageControl& c, SPPParameter& b) {
    auto& v = b.pfValues;
    switch (c.kind) {
    case eSLIDER: {
        const float now = c.slider.ValueRel();
        // The negated comparison counts a NaN stored value as changed. Tolerances are 0.0002 for
        // sliders, 0.002 for the combo code and 0.001 for opacity. Example: with 0.5 stored and
        // 0.50015 now, the result is false, yet the new value is still written.
        const bool changed = !(std::fabs(v[0] - now) < 0.0002f);
        v[0] = now;
        return changed;
    }
    case eCOMBO: {
        const float code = float(c.CurrentCode());
        const float opacity = float(c.opacity);
        const bool changed = !(std::fabs(v[0] - code) < 0.002f) || !(std::fabs(v[1] - opacity) < 0.001f);
        v[0] = code;
        v[1] = opacity;
        return changed;
    }
    default: {
        const auto& now = c.picker.Values();
        const int n = ComparedValues(c.kind);
        bool changed = false;
        // Only the first n values are compared, and exactly, but all values are copied back, so
        // later values update without reporting a change.
        for (int i = 0; i < n && !changed; ++i) changed = v[size_t(i)] != now[size_t(i)];
        std::copy(now.begin(), now.end(), v.begin());
        return changed;
    }
    }
}
