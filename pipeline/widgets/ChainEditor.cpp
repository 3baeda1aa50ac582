/*
 * Keeps a row list in step with the chain's operator entries, index for index, and applies the
 * chosen-list commands to both vectors together. Each command that changes the result marks the
 * chain outdated and asks the host to run it. Parameter pages are built lazily per operator
 * definition, and entries are conformed to their page when loaded or reset. The geometry tools
 * work on the current page's geometry picker and finish through ControlChanged, so they write the
 * block like any other control.
 */
#include "pipeline/widgets/ChainEditor.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

#include "pipeline/widgets/OperatorLists.h"

namespace {

// Every dialog text is translated under the dock widget's translation context.
QString Tr(const char* text) { return QCoreApplication::translate("ZyrPostProcessingDockWidget", text); }

// direction, x radius, y radius, edge hardness, shape exponent, opacity, centre x, centre y
const std::array<float, 8> kGradients[kGradientPresetCount] = {
    {1, 1, 1, 0.1f, 0.9f, 1, 0.5f, 0},        {1, 1, 0.75f, 0.1f, 0.8f, 1, 0.5f, 0},
    {1, 1, 0.5f, 0.1f, 0.7f, 1, 0.5f, 0},     {1, 1, 0.25f, 0.1f, 0.6f, 1, 0.5f, 0},
    {1, 1, 0.25f, 0.1f, 0.6f, 1, 0.5f, 1},    {1, 1, 0.5f, 0.1f, 0.7f, 1, 0.5f, 1},
    {1, 1, 0.75f, 0.1f, 0.8f, 1, 0.5f, 1},    {1, 1, 1, 0.1f, 0.9f, 1, 0.5f, 1},
    {1, 1, 1, 0.1f, 0.9f, 1, 0, 0.5f},        {1, 0.75f, 1, 0.1f, 0.8f, 1, 0, 0.5f},
    {1, 0.5f, 1, 0.1f, 0.7f, 1, 0, 0.5f},     {1, 0.25f, 1, 0.1f, 0.6f, 1, 0, 0.5f},
    {1, 0.25f, 1, 0.1f, 0.6f, 1, 1, 0.5f},    {1, 0.5f, 1, 0.1f, 0.7f, 1, 1, 0.5f},
    {1, 0.75f, 1, 0.1f, 0.8f, 1, 1, 0.5f},    {1, 1, 1, 0.1f, 0.9f, 1, 1, 0.5f},
    {1, 1, 1, 0.3f, 0.5f, 1, 0, 0},           {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 0, 0},
    {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 0, 0},     {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 0, 0},
    {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 1, 0},     {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 1, 0},
    {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 1, 0},   {1, 1, 1, 0.3f, 0.5f, 1, 1, 0},
    {1, 1, 1, 0.3f, 0.5f, 1, 0, 1},           {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 0, 1},
    {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 0, 1},     {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 0, 1},
    {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 1, 1},     {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 1, 1},
    {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 1, 1},   {1, 1, 1, 0.3f, 0.5f, 1, 1, 1},
    {1, 1, 0.5f, 0.1f, 0.8f, 1, 0.5f, 0.5f},  {1, 1, 0.4f, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {1, 1, 0.3f, 0.1f, 0.8f, 1, 0.5f, 0.5f},  {1, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {2, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f},  {2, 1, 0.3f, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {2, 1, 0.4f, 0.1f, 0.8f, 1, 0.5f, 0.5f},  {2, 1, 0.5f, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {1, 0.5f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},  {1, 0.4f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {1, 0.3f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},  {1, 0.2f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {2, 0.2f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},  {2, 0.3f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {2, 0.4f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},  {2, 0.5f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {1, 0.8f, 0.8f, 0.1f, 0.5f, 1, 0.5f, 0.5f}, {1, 0.65f, 0.65f, 0.1f, 0.5f, 1, 0.5f, 0.5f},
    {1, 0.5f, 0.5f, 0.1f, 0.5f, 1, 0.5f, 0.5f}, {1, 0.35f, 0.35f, 0.1f, 0.5f, 1, 0.5f, 0.5f},
    {2, 0.35f, 0.35f, 0.1f, 0.5f, 1, 0.5f, 0.5f}, {2, 0.5f, 0.5f, 0.1f, 0.5f, 1, 0.5f, 0.5f},
    {2, 0.65f, 0.65f, 0.1f, 0.5f, 1, 0.5f, 0.5f}, {2, 0.8f, 0.8f, 0.1f, 0.5f, 1, 0.5f, 0.5f},
};

}  // namespace

// Out-of-range numbers are clamped rather than rejected: -3 gives preset 0 and 99 gives preset 55.
const std::array<float, 8>& GradientPreset(int n) {
    return kGradients[std::clamp(n, 0, kGradientPresetCount - 1)];
}

// Known summaries are 0..4, the same five with bit 0x80 set (128..132), and 0xFFFF. Any other
// value returns null.
const char* LayerModeIconName(uint32_t summary) {
    switch (summary) {
    case 0: return "Layer_00_normal";
    case 1: return "Layer_01_lighten";
    case 2: return "Layer_02_lighten";
    case 3: return "Layer_03_lighten";
    case 4: return "Layer_04_lighten";
    case 128: return "Layer_00_normal+selective";
    case 129: return "Layer_01_lighten+selective";
    case 130: return "Layer_02_lighten+selective";
    case 131: return "Layer_03_lighten+selective";
    case 132: return "Layer_04_lighten+selective";
    case 0xFFFF: return "Layer_xx_impossible";
    default: return nullptr;  // the icon stays as it was
    }
}

// 0xFFFF is tested first because its low bits are nonzero and would otherwise read as active.
// Otherwise only the low seven bits count: 0x82 gives the active text and 0x80 gives "normal".
const char* LayerModeStateText(uint32_t summary) {
    if (summary == 0xFFFF) return "nicht verfügbar";
    return (summary & 0x7F) ? "aktiv" : "normal";
}

// One empty page slot per definition; pages are created only when Page asks for them.
CChainEditor::CChainEditor(const COperatorRegister& reg, IChainEditorHost& host)
    : m_reg(reg), m_host(host), m_blendCodes(BlendModeCodes()), m_pages(reg.Definitions().size()) {}

// at() throws for an index outside the definitions. The page built on first call is cached and
// reused for every later entry of that operator.
CParameterPage& CChainEditor::Page(int i) {
    auto& page = m_pages.at(size_t(i));
    if (!page) page = std::make_unique<CParameterPage>(m_reg.Definitions()[size_t(i)], m_blendCodes);
    return *page;
}

// Checks without creating, and answers false for negative or out-of-range indices.
bool CChainEditor::HasPage(int i) const { return i >= 0 && size_t(i) < m_pages.size() && m_pages[size_t(i)]; }

// Rows and the current row are reset before the null check, so passing null leaves the editor
// empty.
void CChainEditor::SetChain(CPostProcessing* chain) {
    m_chain = chain;
    m_rows.clear();
    m_current = -1;
    if (!chain) return;
    for (SPPOperator& e : chain->Operators()) {
        SChosenRow row;
        // The stored hash is tried first, then the hash of the kernel text. A row matching neither
        // keeps -1, and its entry is left untouched.
        row.operatorIndex = m_reg.FindOperatorIndex(e.kernelHash);
        if (row.operatorIndex < 0) row.operatorIndex = m_reg.FindOperatorIndex(qHash(e.kernel));
        row.checked = e.bActive;
        if (row.operatorIndex >= 0) {
            const SOperatorDefinition& d = m_reg.Definitions()[size_t(row.operatorIndex)];
            e.displayName = d.name;
            // Overwrites the entry's display name with the definition's and brings its parameter
            // blocks to the page's layout.
            Page(row.operatorIndex).Conform(e);
        }
        m_rows.push_back(row);
    }
    // With an empty chain this leaves m_current at -1.
    Select(0);
}

int CChainEditor::CurrentOperator() const {
    return m_current >= 0 && m_current < int(m_rows.size()) ? m_rows[size_t(m_current)].operatorIndex : -1;
}

// Bounds are checked against the chain's entries, not the rows.
SPPOperator* CChainEditor::CurrentEntry() {
    if (!m_chain || m_current < 0 || m_current >= int(m_chain->Operators().size())) return nullptr;
    return &m_chain->Operators()[size_t(m_current)];
}

void CChainEditor::MarkAndRun() {
    if (!m_chain) return;
    m_chain->m_bResultOutdated = true;
    m_host.RunChain();
}

// The current row changes even for a refused row, but a page is shown only when both an operator
// and an entry exist.
void CChainEditor::Show(int row) {
    m_current = row;
    const int op = CurrentOperator();
    SPPOperator* e = CurrentEntry();
    if (op >= 0 && e) Page(op).ShowEntry(*e);
}

bool CChainEditor::Select(int row) {
    if (!m_chain || m_rows.empty()) {
        m_current = -1;
        return false;
    }
    // An out-of-range row leaves the current row unchanged.
    if (row < 0 || row >= int(m_rows.size())) return false;
    Show(row);
    return true;
}

// Builds a fresh active entry from the definition's kernel, flags and the page's default blocks.
// It is appended, made current and run.
bool CChainEditor::AddNew(int i) {
    if (!m_chain || i < 0 || i >= int(m_reg.Definitions().size())) return false;
    const SOperatorDefinition& d = m_reg.Definitions()[size_t(i)];
    SPPOperator e;
    e.bActive = true;
    e.kernel = d.kernel;
    e.kernelHash = d.hash;
    e.displayName = d.name;
    e.eType = d.type;
    e.iprecalcSmooth = d.precalcSmooth;
    e.bReadBWPoint = d.readBWPoint;
    e.bCalcBW = d.calcBW;
    e.bCalcGradation = d.calcGradation;
    e.parameters = Page(i).NewBlocks();
    m_chain->Operators().push_back(std::move(e));
    m_rows.push_back({i, true});
    Show(int(m_rows.size()) - 1);
    MarkAndRun();
    return true;
}

// Rows without a definition cannot be copied. The copy keeps all parameters but is always active,
// even when the source was unchecked.
bool CChainEditor::Copy(int row) {
    if (!m_chain || row < 0 || row >= int(m_rows.size()) || m_rows[size_t(row)].operatorIndex < 0) return false;
    SPPOperator e = m_chain->Operators()[size_t(row)];
    e.bActive = true;
    m_chain->Operators().push_back(std::move(e));
    m_rows.push_back({m_rows[size_t(row)].operatorIndex, true});
    Show(int(m_rows.size()) - 1);
    MarkAndRun();
    return true;
}

bool CChainEditor::Remove(int row) {
    if (!m_chain || row < 0 || row >= int(m_rows.size())) return false;
    const SOperatorDefinition* d =
        m_rows[size_t(row)].operatorIndex >= 0 ? &m_reg.Definitions()[size_t(m_rows[size_t(row)].operatorIndex)] : nullptr;
    // A refused row has no definition, so the question names its kernel text instead.
    const QString name = d ? d->name : m_chain->Operators()[size_t(row)].kernel;
    if (!m_host.Confirm(Tr("Operator entfernen"), Tr("Soll der Operator \"%1\" aus der Liste entfernt werden?").arg(name)))
        return false;
    const bool wasChecked = m_rows[size_t(row)].checked;
    m_rows.erase(m_rows.begin() + row);
    m_chain->Operators().erase(m_chain->Operators().begin() + row);
    // The same index stays current when possible, otherwise the new last row. For example,
    // removing row 2 of rows 0..2 shows row 1.
    if (m_rows.empty()) m_current = -1;
    else Show(std::min(row, int(m_rows.size()) - 1));
    // An unchecked row did not take part in the result, so removing it needs no rerun.
    if (wasChecked) MarkAndRun();
    return true;
}

// Runs the now empty chain after confirmation, whatever the rows' check states were.
bool CChainEditor::RemoveAll() {
    if (!m_chain) return false;
    if (!m_host.Confirm(Tr("Alle Operatoren entfernen"), Tr("Sollen alle Operatoren aus der Liste entfernt werden?")))
        return false;
    m_rows.clear();
    m_chain->Operators().clear();
    m_current = -1;
    MarkAndRun();
    return true;
}

bool CChainEditor::Reset(int row) {
    if (!m_chain || row < 0 || row >= int(m_rows.size()) || m_rows[size_t(row)].operatorIndex < 0) return false;
    SPPOperator& e = m_chain->Operators()[size_t(row)];
    CParameterPage& page = Page(m_rows[size_t(row)].operatorIndex);
    // The entry is conformed before the reset so it has the blocks the page expects.
    page.Conform(e);
    page.ResetEntry(e);
    if (m_rows[size_t(row)].checked) MarkAndRun();
    return true;
}

// bActive is written even when unchanged. The return value and the rerun depend only on a real
// change.
bool CChainEditor::SetChecked(int row, bool checked) {
    if (!m_chain || row < 0 || row >= int(m_rows.size())) return false;
    m_chain->Operators()[size_t(row)].bActive = checked;
    const bool changed = m_rows[size_t(row)].checked != checked;
    m_rows[size_t(row)].checked = checked;
    if (changed) MarkAndRun();
    return changed;
}

bool CChainEditor::Reorder(const std::vector<int>& previous) {
    // The list must be a permutation of the current rows: the right size, each index in range, and
    // none repeated.
    if (!m_chain || previous.size() != m_rows.size()) return false;
    std::vector<bool> seen(previous.size(), false);
    for (int p : previous) {
        if (p < 0 || p >= int(previous.size()) || seen[size_t(p)]) return false;
        seen[size_t(p)] = true;
    }
    // A moved-from vector has an unspecified state, hence the explicit clear before refilling.
    std::vector<SPPOperator> entries = std::move(m_chain->Operators());
    std::vector<SChosenRow> rows = m_rows;
    m_chain->Operators().clear();
    int current = m_current;
    for (size_t r = 0; r < previous.size(); ++r) {
        m_chain->Operators().push_back(std::move(entries[size_t(previous[r])]));
        m_rows[r] = rows[size_t(previous[r])];
        // The current row follows its content. With previous {2,0,1}, an old current row 0 becomes
        // row 1.
        if (previous[r] == m_current) current = int(r);
    }
    m_current = current;
    // Only the current row's check state decides the rerun.
    if (m_current >= 0 && m_rows[size_t(m_current)].checked) MarkAndRun();
    return true;
}

bool CChainEditor::GroupSwitch(EChosenGroupSwitch which, const std::vector<int>& selected) {
    if (!m_chain) return false;
    const int n = int(m_rows.size());
    // last is the highest valid selected row. Out-of-range selections are ignored.
    int last = -1;
    for (int s : selected)
        if (s >= 0 && s < n) last = std::max(last, s);
    for (int r = 0; r < n; ++r) {
        bool on = false;
        switch (which) {
        case eGroupAllActive: on = true; break;
        // With selection {1,3} over five rows, rows 0..3 are checked. With no valid selection,
        // only row 0 is checked.
        case eGroupUpToThis: on = last < 0 ? r == 0 : r <= last; break;
        case eGroupOnlyThis: on = std::find(selected.begin(), selected.end(), r) != selected.end(); break;
        case eGroupAllInactive: on = false; break;
        }
        m_rows[size_t(r)].checked = on;
        m_chain->Operators()[size_t(r)].bActive = on;
    }
    // Runs even when no check state changed.
    MarkAndRun();
    return true;
}

bool CChainEditor::ControlChanged(EPPParamType kind, int k) {
    SPPOperator* e = CurrentEntry();
    const int op = CurrentOperator();
    if (!e || op < 0) return false;
    CParameterPage& page = Page(op);
    // The page must have control k of this kind, and the entry must hold the matching block, or
    // nothing is written.
    if (!page.Control(kind, k) || !CParameterPage::BlockOf(*e, kind, k)) return false;
    const bool changed = page.WriteBack(kind, k, *e);
    const bool checked = m_rows[size_t(m_current)].checked;
    // The outdated mark needs a real change, but a checked row asks for a run after every write.
    if (changed && checked) m_chain->m_bResultOutdated = true;
    if (checked) m_host.RunChain();
    return true;
}

uint32_t CChainEditor::BlendSummary(int row) const { return m_chain ? m_chain->GetOperatorBlendInfo(row) : 0xFFFF; }

// Copies the picker's values into the 256-float clipboard, which paste reads as 32 sets of 8
// floats, and enables pasting.
bool CChainEditor::GeometryCopy(int g) {
    const int op = CurrentOperator();
    if (op < 0 || !CurrentEntry()) return false;
    const SPageControl* c = Page(op).Control(eGEO, g);
    if (!c) return false;
    std::copy(c->picker.Values().begin(), c->picker.Values().end(), m_clipboard.begin());
    m_canPaste = true;
    return true;
}

bool CChainEditor::GeometryPaste(int g) {
    const int op = CurrentOperator();
    if (op < 0 || !CurrentEntry()) return false;
    SPageControl* c = Page(op).Control(eGEO, g);
    if (!c || !m_canPaste) return false;
    if (!m_host.Confirm(Tr("Geometrien einfügen"), Tr("Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?")))
        return false;
    // Set s is taken from clipboard offset 8*s.
    for (int s = 0; s < 32; ++s) c->picker.SetGroup(s, &m_clipboard[size_t(8 * s)]);
    return ControlChanged(eGEO, g);
}

bool CChainEditor::GeometryDelete(int g) {
    const int op = CurrentOperator();
    if (op < 0 || !CurrentEntry()) return false;
    SPageControl* c = Page(op).Control(eGEO, g);
    if (!c) return false;
    if (!m_host.Confirm(Tr("Alle Geometrien löschen"), Tr("Sollen alle Geometrien für diesen Effekt entfernt werden?")))
        return false;
    // Asks the picker to rebuild its points from its values, then writes the block.
    c->picker.SetPointsFromValues();
    return ControlChanged(eGEO, g);
}

bool CChainEditor::GeometryPreset(int g) {
    const int op = CurrentOperator();
    if (op < 0 || !CurrentEntry()) return false;
    SPageControl* c = Page(op).Control(eGEO, g);
    if (!c) return false;
    bool anyOn = false;
    // A set counts as on when its first value, the direction, is nonzero.
    for (int s = 0; s < 32; ++s) anyOn = anyOn || c->picker.Values()[size_t(8 * s)] != 0.0f;
    // Existing sets are saved to the clipboard before the host window opens.
    if (anyOn) GeometryCopy(g);
    const int choice = m_host.ChooseGradientPreset();
    if (choice >= 0) {
        // The control is fetched again after the host window, and the sets are cleared before set
        // 0 is written. A choice of 56 or more only clears them.
        c = Page(op).Control(eGEO, g);
        c->picker.SetPointsFromValues();
        if (choice < kGradientPresetCount) c->picker.SetGroup(0, GradientPreset(choice).data());
    }
    // Reached with no choice too, so the block is written back either way.
    return ControlChanged(eGEO, g);
}

bool CChainEditor::GeometryEdit(int g) {
    const int op = CurrentOperator();
    SPPOperator* e = CurrentEntry();
    if (op < 0 || !e) return false;
    SPageControl* c = Page(op).Control(eGEO, g);
    if (!c) return false;
    // The entry's display name is the painter's caption. If the user does not take the result,
    // nothing is written.
    if (!m_host.EditGeometry(c->picker, e->displayName)) return false;
    return ControlChanged(eGEO, g);
}
