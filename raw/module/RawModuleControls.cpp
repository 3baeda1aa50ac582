/*
 * Builds the scrollable column of collapsible groups and keeps its controls in step with the
 * context's current data set. Construction creates the groups, then a defaults button and preset
 * box for every group but the last, then the controls from each group's entries, filling the
 * available lists. ActivateContent then fills the active lists from the picture size and marks
 * controls active. OnControlUpdated carries edits from the controls into the data. UpdateControls
 * carries data back and refreshes changed marks, collapse states, default buttons and preset
 * boxes. Changes are reported through SigUpdate with a flag value.
 */
#include "raw/module/RawModuleControls.h"

#include "raw/module/RawModuleCustomControls.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalMapper>
#include <QVBoxLayout>

#include "app/widgets/Common.h"
#include "engine/core/Helper.h"
#include "raw/module/RawModuleContent.h"
#include "raw/module/RawModuleIcons.h"

using CM = CRawModuleContentManagement;

namespace {
QString Tr(const char* source) { return QCoreApplication::translate("CRawModuleControls", source); }
bool ValidGroup(int g) { return g >= 0 && g < CRawModuleControls::kGroups; }
// Every float read goes through this clamp, so comparisons and writes only ever see values inside
// 0..1.
float StoredUnit(const SRawModuleData& d, int e) { return Helper::Clamp(0.0f, d.Value(e), 1.0f); }
}  // namespace

void CRawModuleGroup::AddControl(QWidget* widget, int controlId) {
    // The control id is recorded in the group; EnableControls traces the size of this list as the
    // group's item count.
    m_ControlIds.append(controlId);
    AddWidget(widget, true, true);
}

void CRawModuleGroup::AddSpacer(int height) {
    auto* spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spacer->setFixedSize(0, height);
    AddWidget(spacer, true, true);
}

CRawModuleControls::CRawModuleControls(QWidget* parent, const SRawModuleContext& context)
    : GUI::CScrollArea(parent, true), m_Context(context) {
    setFixedWidth(370);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto* content = new QWidget;
    m_pContentLayout = new QVBoxLayout(content);
    m_pContentLayout->setSpacing(0);
    // SetFixedSize makes the content widget as tall as its groups, so the scroll area scrolls the
    // whole column.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(content);

    // Escape aborts a pick mode; it stays disabled until OnPickColor or OnPickRotate turns it on.
    m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pAbortShortcut->setContext(Qt::WindowShortcut);
    m_pAbortShortcut->setEnabled(false);
    connect(m_pAbortShortcut, &QShortcut::activated, this, &CRawModuleControls::OnAbort);

    // -1 marks that no preset state is known yet for the group.
    for (int& preset : m_iGroupPresets) preset = -1;
    // The groups must exist before button rows and controls are added to them, and ActivateContent
    // needs the finished control lists.
    CreateGroups(m_pContentLayout);
    CreateGroupButtons();
    CreateControls();
    ActivateContent();
}

void CRawModuleControls::CreateGroups(QVBoxLayout* layout) {
    for (int i = 0; i < kGroups; ++i) {
        auto* group = new CRawModuleGroup(widget());
        group->setFixedWidth(340);
        group->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
        group->SetTitle(CRawModuleGroupData::GetGroupName(i));
        m_pGroups[i] = group;
        connect(group, &ZyrCollapsible::collapse, this, &CRawModuleControls::OnCollapseGroup);
        auto* spacer = new QWidget(widget());
        // Gap above each group: none above the first, 16 pixels above group 10 and 6 elsewhere.
        spacer->setFixedSize(0, i == 0 ? 0 : i == 10 ? 16 : 6);
        m_pGroupSpacers[i] = spacer;
        layout->addWidget(spacer);
        layout->addWidget(group);
    }
}

void CRawModuleControls::CreateGroupButtons() {
    auto* defaults = new QSignalMapper(this);
    auto* presets = new QSignalMapper(this);
    connect(defaults, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupDefaults);
    connect(presets, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupPreset);
    // Every group but the last gets a defaults button and a preset box.
    for (int g = 0; g < kGroups - 1; ++g) AddGroupRow(g, defaults, presets);
}

void CRawModuleControls::AddGroupRow(int group, QSignalMapper* defaults, QSignalMapper* presets) {
    // Nothing is added when neither mapper is given; a missing one only leaves out its widget.
    if (!ValidGroup(group) || (!defaults && !presets)) return;
    CRawModuleGroup* box = m_pGroups[group];
    auto* gap = new QWidget(widget());
    gap->setFixedSize(0, 10);
    box->AddWidget(gap, true, true);
    auto* row = new QHBoxLayout;
    box->AddLayout(row, true);
    if (defaults) AddGroupDefaultButton(group, row, defaults);
    if (presets) AddGroupPresetBox(group, row, presets);
}

void CRawModuleControls::AddGroupDefaultButton(int group, QBoxLayout* row, QSignalMapper* mapper) {
    if (!ValidGroup(group) || !row || !mapper) return;
    // 8 pixels separate the new widget from anything already in the row.
    if (row->count() > 0) row->addSpacing(8);
    auto* button = new GUI::CPushButton(widget());
    button->setFixedSize(26, 26);
    button->setFlat(true);
    button->setIcon(RawModuleIcon(QStringLiteral("RAWToDefault")));
    button->setToolTip(RawModuleToolTip(Tr(QT_TRANSLATE_NOOP("CRawModuleControls", "tooltip Raw Adjust Window Group Defaults"))));
    // The tag and the mapping both carry the group number, so a click reaches OnGroupDefaults with
    // it and EnableGroupDefaultButtons can find the group again.
    button->SetTag(group);
    row->addWidget(button, 0, Qt::AlignLeft);
    m_GroupDefaultButtons.append(button);
    m_pGroups[group]->RegisterWidget(button);
    mapper->setMapping(button, group);
    connect(button, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
}

bool CRawModuleControls::AddGroupPresetBox(int group, QBoxLayout* row, QSignalMapper* mapper) {
    if (!ValidGroup(group)) return false;
    // Returns false only for an invalid group; a missing row or mapper adds nothing, yet still
    // reports true.
    if (!row || !mapper) return true;
    if (row->count() > 0) row->addSpacing(8);
    auto* box = new GUI::CComboBox(widget(), true);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    box->setMaxVisibleItems(18);
    box->SetTag(group);
    box->SetArrowKeysEnabled(false);
    FillGroupPresetBox(group, box);
    row->addWidget(box, 0);
    m_GroupPresetBoxes.append(box);
    m_pGroups[group]->RegisterWidget(box);
    mapper->setMapping(box, group);
    // Each currentIndexChanged of the box reaches OnGroupPreset with the group number through the
    // mapper.
    connect(box, &QComboBox::currentIndexChanged, mapper, qOverload<>(&QSignalMapper::map));
    return true;
}

void CRawModuleControls::FillGroupPresetBox(int group, GUI::CComboBox* box) {
    if (!ValidGroup(group) || !box) return;
    using G = CRawModuleGroupData;
    // The defaults and user items come first; they only display the group's state and are made
    // unselectable below.
    box->addItem(QIcon(), G::GetDefaultsText(), QVariant::fromValue(G::eDEFAULTS));
    box->addItem(QIcon(), G::GetUserText(), QVariant::fromValue(G::eUSER));
    QString tip = Tr(QT_TRANSLATE_NOOP("CRawModuleControls", "tooltip Raw Adjust Window No Presets Available"));
    const QVector<SRawModuleGroupPreset>& presets = m_Context.groups->Presets(group);
    if (!presets.isEmpty()) {
        tip = Tr(QT_TRANSLATE_NOOP("CRawModuleControls", "tooltip Raw Adjust Window List Of Section Presets"));
        box->insertSeparator(box->count());
        const QVector<int>& ids = m_Context.groups->PresetIds();
        // Presets and ids are paired by position, and only as many as the shorter list holds are
        // used; with 5 presets and 4 ids, the fifth preset is left out. A separator entry still
        // uses up its id.
        for (int i = 0; i < std::min<int>(ids.size(), presets.size()); ++i) {
            if (presets[i].bSeparator) box->insertSeparator(box->count());
            else box->addItem(QIcon(), presets[i].strName, QVariant::fromValue(G::EGroupPreset(ids[i])));
        }
    }
    box->setToolTip(RawModuleToolTip(tip));
    for (int i = 0; i < box->count(); ++i) {
        const int32_t p = G::PresetFromVariant(box->itemData(i));
        // Only items that carry data standing for defaults or user are made unselectable; preset
        // items stay selectable.
        if (box->itemData(i).isValid() && (p == G::eDEFAULTS || p == G::eUSER)) box->SetItemSelectable(i, false);
    }
}

int CRawModuleControls::FindGroupPresetItem(const GUI::CComboBox* box, int32_t preset) {
    for (int i = 0; i < box->count(); ++i) {
        const QVariant v = box->itemData(i);
        // Only items whose data has the preset meta type can match, so separators are passed over;
        // the result is -1 when no item carries the preset.
        if (v.isValid() && v.metaType() == QMetaType::fromType<CRawModuleGroupData::EGroupPreset>() &&
            CRawModuleGroupData::PresetFromVariant(v) == preset)
            return i;
    }
    return -1;
}

void CRawModuleControls::CreateControls() {
    for (int g = 0; g < kGroups; ++g) {
        const QVector<SRawModuleGroupEntry>& entries = m_Context.groups->Entries(g);
        // A group without entries gets neither the top spacer nor any controls.
        if (entries.isEmpty()) continue;
        m_pGroups[g]->AddSpacer(15);
        CRawModuleLayoutControlSeperator* separator = nullptr;
        CRawModuleLayoutControlHeadline* headline = nullptr;
        for (const SRawModuleGroupEntry& e : entries) {
            // Entries with item 107 become separators and entries with 108 become headlines;
            // neither is counted as an available item.
            if (e.iId == 107) {
                separator = new CRawModuleLayoutControlSeperator(this, widget(), g, SRawModuleSeperatorDesc(e.iNumber, e.bFlag));
                m_pGroups[g]->AddControl(separator, separator->m_iControlId);
                m_Seperators.append(separator);
            } else if (e.iId == 108) {
                headline = new CRawModuleLayoutControlHeadline(this, widget(), g, SRawModuleHeadlineDesc(e.strText));
                m_pGroups[g]->AddControl(headline, headline->m_iControlId);
                m_Headlines.append(headline);
            } else if (CRawModuleControlBase* control = AddControl(e.iId, g)) {
                // Each later control is listed under the latest separator and the latest headline
                // of this group, so a layout control covers the controls up to the next one of its
                // kind; both pointers start empty for each group.
                if (separator) separator->m_ControlIdsBelow.append(control->m_iControlId);
                if (headline) headline->m_ControlIdsBelow.append(control->m_iControlId);
            }
        }
    }
}

CRawModuleControlBase* CRawModuleControls::AddControl(int itemId, int group) {
    if (!ValidGroup(group)) return nullptr;
    // Descriptor lists are tried in the order slider, spin box, check box, then custom; the first
    // that knows the item wins, and an unknown item returns null and is dropped.
    if (CRawModuleSlider* s = CreateSlider(itemId, group)) {
        m_pGroups[group]->AddControl(s, s->m_iControlId);
        // Sliders report on SigControlFinished, spin boxes and check boxes on SigValueChanged; all
        // of them lead to OnControlUpdated.
        connect(s, &GUI::CSlider::SigControlFinished, this, &CRawModuleControls::OnControlUpdated);
        return s;
    }
    if (CRawModuleSpinBox* s = CreateSpinBox(itemId, group)) {
        m_pGroups[group]->AddControl(s, s->m_iControlId);
        connect(s, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
        return s;
    }
    if (CRawModuleCheckBox* c = CreateCheckBox(itemId, group)) {
        m_pGroups[group]->AddControl(c, c->m_iControlId);
        connect(c, &GUI::CCheckBox::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
        return c;
    }
    return AddCustomControl(itemId, group);
}

CRawModuleControlBase* CRawModuleControls::AddCustomControl(int itemId, int group) {
    CRawModuleCustomControl* control = nullptr;
    const SRawModuleCustomControlDesc desc(itemId);
    // Only three custom items are known. The colour and rotation pickers are wired both ways:
    // their pick requests go through OnPickColor or OnPickRotate, which also arm Escape, and the
    // area's pick and set signals come back to them.
    if (itemId == CRawModuleColorPicker::kItem) {
        auto* c = new CRawModuleColorPicker(this, group, desc);
        connect(c, &CRawModuleColorPicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
        connect(c, &CRawModuleColorPicker::SigPickColor, this, &CRawModuleControls::OnPickColor);
        connect(this, &CRawModuleControls::SigSetColor, c, &CRawModuleColorPicker::OnSetColor);
        connect(this, &CRawModuleControls::SigPickColor, c, &CRawModuleColorPicker::OnPickColor);
        control = c;
    } else if (itemId == CRawModuleGridControl::kItem) {
        auto* c = new CRawModuleGridControl(this, group, desc);
        connect(c, &CRawModuleGridControl::SigUpdate, this, &CRawModuleControls::OnUpdate);
        control = c;
    } else if (itemId == CRawModuleRotatePicker::kItem) {
        auto* c = new CRawModuleRotatePicker(this, group, desc);
        connect(c, &CRawModuleRotatePicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
        connect(c, &CRawModuleRotatePicker::SigPickRotate, this, &CRawModuleControls::OnPickRotate);
        connect(c, &CRawModuleRotatePicker::SigUpdate, this, &CRawModuleControls::OnUpdate);
        connect(this, &CRawModuleControls::SigSetRotate, c, &CRawModuleRotatePicker::OnSetRotate);
        connect(this, &CRawModuleControls::SigPickRotate, c, &CRawModuleRotatePicker::OnPickRotate);
        control = c;
    }
    if (!control) return nullptr;
    m_CustomControls.append(control);
    // Custom controls only count as available items; they add no float or switch values.
    CM::m_AvailableItems.Append(itemId);
    m_pGroups[group]->AddControl(control, control->m_iControlId);
    return control;
}

CRawModuleSlider* CRawModuleControls::CreateSlider(int itemId, int group) {
    const SRawModuleSliderDesc* d = m_Context.values->m_SliderDescs.Find(itemId);
    if (!d) return nullptr;
    auto* s = new CRawModuleSlider(widget(), group, *d);
    s->SetUp(RawModuleAccentColor());
    m_Sliders.append(s);
    // Registering the descriptor's value and item as available lets UpdateContent activate the
    // control and lets the settings helpers read and write its value.
    CM::m_AvailableFloatValues.Append(d->eValue);
    CM::m_AvailableItems.Append(itemId);
    return s;
}

CRawModuleSpinBox* CRawModuleControls::CreateSpinBox(int itemId, int group) {
    const SRawModuleSpinBoxDesc* d = m_Context.values->m_SpinBoxDescs.Find(itemId);
    if (!d) return nullptr;
    auto* s = new CRawModuleSpinBox(widget(), group, *d);
    s->SetUp(RawModuleAccentColor());
    m_SpinBoxes.append(s);
    CM::m_AvailableFloatValues.Append(d->eValue);
    CM::m_AvailableItems.Append(itemId);
    return s;
}

CRawModuleCheckBox* CRawModuleControls::CreateCheckBox(int itemId, int group) {
    const SRawModuleCheckBoxDesc* d = m_Context.values->m_CheckBoxDescs.Find(itemId);
    if (!d) return nullptr;
    auto* c = new CRawModuleCheckBox(widget(), group, *d);
    c->SetUp(RawModuleAccentColor());
    m_CheckBoxes.append(c);
    CM::m_AvailableBoolValues.Append(d->eValue);
    CM::m_AvailableItems.Append(itemId);
    return c;
}

// Visits sliders, then spin boxes, then check boxes, each passed as the common base.
template <class F>
void CRawModuleControls::ForEachValueControl(F&& f) const {
    for (CRawModuleSlider* c : m_Sliders) f(static_cast<CRawModuleControlBase*>(c));
    for (CRawModuleSpinBox* c : m_SpinBoxes) f(static_cast<CRawModuleControlBase*>(c));
    for (CRawModuleCheckBox* c : m_CheckBoxes) f(static_cast<CRawModuleControlBase*>(c));
}

CRawModuleControlBase* CRawModuleControls::GetControl(int itemId) const {
    CRawModuleControlBase* found = nullptr;
    // Searches sliders, spin boxes, check boxes, custom controls, separators and headlines in that
    // order and keeps the first match; null when none matches.
    const auto look = [&](auto& list) {
        for (auto* c : list)
            if (!found && c->ItemId() == itemId) found = c;
    };
    look(m_Sliders), look(m_SpinBoxes), look(m_CheckBoxes), look(m_CustomControls), look(m_Seperators), look(m_Headlines);
    return found;
}

CRawModuleControlBase* CRawModuleControls::GetControlById(int controlId) const {
    CRawModuleControlBase* found = nullptr;
    const auto look = [&](auto& list) {
        for (auto* c : list)
            if (!found && c->m_iControlId == controlId) found = c;
    };
    look(m_Sliders), look(m_SpinBoxes), look(m_CheckBoxes), look(m_CustomControls), look(m_Seperators), look(m_Headlines);
    return found;
}

// ---- activation ----

void CRawModuleControls::UpdateContent() {
    // Only the active lists are rebuilt; the available lists from construction stay as they are.
    CM::m_ActiveItems.Clear();
    CM::m_ActiveFloatValues.Clear();
    CM::m_ActiveBoolValues.Clear();
    CM::m_ActiveGroups.Clear();
    // Without a callback or a known size, every control with a minimum image size stays inactive.
    const std::optional<QSize> size = m_Context.seriesSize ? m_Context.seriesSize() : std::nullopt;
    const auto activate = [&](CRawModuleControlBase* c, SRawModuleValueDescBase& desc) {
        if (!CM::m_AvailableItems.Contains(desc.iId)) return;
        // A control with a minimum size needs the series' shorter side to reach it: with a minimum
        // of 2000, a 6000 by 1800 series leaves it inactive.
        if (desc.iMinImageSize > 0 &&
            !(size && std::min(size->width(), size->height()) >= desc.iMinImageSize))
            return;
        CM::m_ActiveItems.Append(desc.iId);
        // A group becomes active with its first active control; separators and headlines take no
        // part here.
        CM::m_ActiveGroups.Append(c->m_iGroup);
        desc.Activate();
    };
    for (CRawModuleSlider* c : m_Sliders) activate(c, c->m_Desc);
    for (CRawModuleSpinBox* c : m_SpinBoxes) activate(c, c->m_Desc);
    for (CRawModuleCheckBox* c : m_CheckBoxes) activate(c, c->m_Desc);
    for (CRawModuleCustomControl* c : m_CustomControls) activate(c, c->m_Desc);
    CM::Log();
}

void CRawModuleControls::ActivateContent() {
    // Returns to the all selection with closed groups and no known preset states;
    // m_bGroupSelectionChanged makes the next UpdateControls reapply group visibility.
    m_bOpenChangedGroups = false;
    m_bGroupSelectionChanged = true;
    m_bDataChangedByControl = false;
    m_iSelectedGroup = -1;
    UpdateContent();
    for (CRawModuleCustomControl* c : m_CustomControls) c->ResetControl();
    EnableControls();
    for (CRawModuleGroup* g : m_pGroups) g->SetOpened(false);
    for (int& preset : m_iGroupPresets) preset = -1;
}

void CRawModuleControls::EnableControls() {
    // A control is active when its item made it into the active list.
    const auto byItem = [](CRawModuleControlBase* c) { c->m_bActive = CM::m_ActiveItems.Contains(c->ItemId()); };
    for (auto* c : m_Sliders) byItem(c);
    for (auto* c : m_SpinBoxes) byItem(c);
    for (auto* c : m_CheckBoxes) byItem(c);
    for (auto* c : m_CustomControls) byItem(c);
    const auto byBelow = [this](auto* layoutControl) {
        // Separators and headlines are active when any control listed below them is, so the value
        // controls must be settled first, as they are above.
        layoutControl->m_bActive = false;
        for (int id : layoutControl->m_ControlIdsBelow)
            if (CRawModuleControlBase* c = GetControlById(id); c && c->m_bActive) layoutControl->m_bActive = true;
    };
    GUI::Trace(QStringLiteral("CRawModuleControls::EnableControls() -> Number of control seperators: %1").arg(m_Seperators.size()));
    for (auto* s : m_Seperators) byBelow(s);
    GUI::Trace(QStringLiteral("CRawModuleControls::EnableControls() -> Number of control headlines: %1").arg(m_Headlines.size()));
    for (auto* h : m_Headlines) byBelow(h);
    for (int g = 0; g < kGroups; ++g)
        GUI::Trace(QStringLiteral("CRawModuleControls::ActivateControls-> Group: %1 - Number of items: %2")
                       .arg(g)
                       .arg(m_pGroups[g]->m_ControlIds.size()));
}

// ---- controls to values and back ----

bool CRawModuleControls::StoreValue(int e, float relative) {
    // Compares the new value with the clamped stored value through Helper::IsEqual and writes only
    // when they differ, returning whether it wrote; the written value is clamped as well.
    SRawModuleData& current = *m_Context.current;
    const float stored = StoredUnit(current, e);
    if (Helper::IsEqual(relative, stored)) return false;
    current.Set(e, Helper::Clamp(0.0f, relative, 1.0f));
    return true;
}

void CRawModuleControls::OnControlUpdated() {
    GUI::Trace(QStringLiteral("CRawModuleControls::OnControlUpdated"));
    // Every value control is read, not just the sender. written holds the item ids stored in this
    // pass, so the first control of an item decides, in the order sliders, spin boxes, check
    // boxes, and later controls sharing that item are passed over.
    QVarLengthArray<int, 256> written;
    bool changed = false;
    const auto note = [&](int item) {
        changed = true;
        written.append(item);
    };
    for (CRawModuleSlider* s : m_Sliders) {
        if (written.contains(s->ItemId())) continue;
        if (StoreValue(s->m_Desc.eValue, s->GetValueRel())) note(s->ItemId());
    }
    for (CRawModuleSpinBox* s : m_SpinBoxes) {
        if (written.contains(s->ItemId())) continue;
        // The spin box's integer is converted to the stored 0..1 scale over its own min..max
        // range.
        if (StoreValue(s->m_Desc.eValue, RawModuleRelative::ToStored(s->m_Desc.iMin, s->m_Desc.iMax, s->value())))
            note(s->ItemId());
    }
    for (CRawModuleCheckBox* c : m_CheckBoxes) {
        if (written.contains(c->ItemId())) continue;
        if (m_Context.current->Flag(c->m_Desc.eValue) != c->isChecked()) {
            m_Context.current->SetFlag(c->m_Desc.eValue, c->isChecked());
            note(c->ItemId());
        }
    }
    if (changed) {
        // The flag lets ApplyGroupPreset overwrite user settings without asking until the next
        // UpdateControls clears it.
        m_bDataChangedByControl = true;
        emit SigUpdate(7);
    }
}

void CRawModuleControls::UpdateControls(bool refresh) {
    // Without refresh, or while the area is hidden, nothing is pushed to the controls, but the
    // flag below is always cleared.
    if (refresh && isVisible()) {
        const SRawModuleData& d = *m_Context.current;
        for (CRawModuleSlider* s : m_Sliders) s->SetValueRel(StoredUnit(d, s->m_Desc.eValue), true);
        for (CRawModuleSpinBox* s : m_SpinBoxes)
            s->SetValue(RawModuleRelative::ToControl(s->m_Desc.iMin, s->m_Desc.iMax, StoredUnit(d, s->m_Desc.eValue)), true);
        for (CRawModuleCheckBox* c : m_CheckBoxes) c->SetValue(d.Flag(c->m_Desc.eValue), true);
        for (CRawModuleCustomControl* c : m_CustomControls) c->UpdateControl();
        // Order matters: values go into the controls first because the changed marks come from the
        // controls' reference state, and the collapse states, default buttons and preset boxes all
        // read those marks.
        ApplyGroupSelection();
        UpdateChangedGroups();
        UpdateCollapseStates();
        EnableGroupDefaultButtons();
        UpdateGroupPresetBoxes();
    }
    m_bDataChangedByControl = false;
}

void CRawModuleControls::ApplyGroupSelection() {
    // Visibility is only rebuilt after a selection change or ActivateContent.
    if (!m_bGroupSelectionChanged) return;
    const bool single = ValidGroup(m_iSelectedGroup);
    for (int i = 0; i < kGroups; ++i) {
        const bool active = CM::m_ActiveGroups.Contains(i);
        // With one group selected, all spacers hide and only that group shows, if it is active,
        // without collapsing; otherwise every active group and its spacer show and can collapse.
        if (single) {
            m_pGroupSpacers[i]->hide();
            m_pGroups[i]->setVisible(i == m_iSelectedGroup && active);
            m_pGroups[i]->SetCollapsible(false);
        } else {
            m_pGroupSpacers[i]->setVisible(active);
            m_pGroups[i]->setVisible(active);
            m_pGroups[i]->SetCollapsible(active);
        }
    }
    m_bGroupSelectionChanged = false;
}

void CRawModuleControls::UpdateChangedGroups() {
    // A group counts as changed when any slider, spin box or check box in it is off its reference;
    // custom controls do not count.
    bool changed[kGroups] = {};
    for (CRawModuleSlider* s : m_Sliders)
        if (!s->IsAtReference() && ValidGroup(s->m_iGroup)) changed[s->m_iGroup] = true;
    for (CRawModuleSpinBox* s : m_SpinBoxes)
        if (!s->IsAtReference() && ValidGroup(s->m_iGroup)) changed[s->m_iGroup] = true;
    for (CRawModuleCheckBox* c : m_CheckBoxes)
        if (!c->IsAtReference() && ValidGroup(c->m_iGroup)) changed[c->m_iGroup] = true;
    for (int g = 0; g < kGroups; ++g) m_pGroups[g]->SetChanged(changed[g]);
}

bool CRawModuleControls::IsGroupChanged(int group) const { return ValidGroup(group) && m_pGroups[group]->IsChanged(); }

void CRawModuleControls::UpdateCollapseStates() {
    // Changed groups open once after the all selection was chosen, and the flag is cleared
    // afterwards.
    if (!m_bOpenChangedGroups) return;
    for (CRawModuleGroup* g : m_pGroups) g->SetOpened(g->IsChanged());
    m_bOpenChangedGroups = false;
}

void CRawModuleControls::EnableGroupDefaultButtons() {
    for (GUI::CPushButton* b : m_GroupDefaultButtons) {
        if (!b || !ValidGroup(b->Tag())) continue;
        b->clearFocus();
        // A defaults button is enabled only while its group is changed.
        b->setEnabled(IsGroupChanged(b->Tag()));
    }
}

void CRawModuleControls::OnUpdate(quint32 uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }

void CRawModuleControls::OnGroupSelected(int iSelectedGroup) {
    // Any invalid group, -1 or another negative number, means all groups and schedules opening the
    // changed ones.
    if (!ValidGroup(iSelectedGroup)) m_bOpenChangedGroups = true;
    m_bGroupSelectionChanged = true;
    m_iSelectedGroup = iSelectedGroup;
    emit SigUpdate(4);
}

void CRawModuleControls::OnCollapseGroup() {
    // The preview draws the grid only while the grid control's group can be seen.
    if (m_bGridDrawn != IsGridVisible()) {
        GUI::Trace(QStringLiteral("CRawModuleControls::OnCollapseGroup -> Redraw grid."));
        // m_bGridDrawn remembers the last answer, so SigUpdate(0) goes out only when the grid's
        // visibility flips.
        m_bGridDrawn = IsGridVisible();
        emit SigUpdate(0);
    }
}

bool CRawModuleControls::IsGridVisible() const {
    const auto* grid = dynamic_cast<const CRawModuleGridControl*>(GetControl(CRawModuleGridControl::kItem));
    // No grid control or a disabled grid means no grid; with one group selected the grid's group
    // must be that one, otherwise its group must be open.
    if (!grid || !grid->m_bGridEnabled) return false;
    if (ValidGroup(m_iSelectedGroup)) return grid->m_iGroup == m_iSelectedGroup;
    return ValidGroup(grid->m_iGroup) && m_pGroups[grid->m_iGroup]->IsOpened();
}

// ---- group defaults and group copies ----

bool CRawModuleControls::Ask(const QString& title, const QString& text) {
    // Without an ask callback every question counts as yes.
    return !m_Context.ask || m_Context.ask(this, title, text);
}

void CRawModuleControls::OnGroupDefaults(int iGroup) {
    GUI::Trace(QStringLiteral("CRawModuleControls::OnGroupDefaults -> Group: %1").arg(iGroup));
    if (!ValidGroup(iGroup)) return;
    if (!Ask(Tr("Bereich zurücksetzen"),
             Tr("Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?")))
        return;
    // The result of SetGroupDefaults is not checked; SigUpdate(7) is sent even when nothing was
    // copied.
    SetGroupDefaults(iGroup);
    emit SigUpdate(7);
}

bool CRawModuleControls::SetGroupDefaults(int group) {
    GUI::Trace(QStringLiteral("CRawModuleControls::SetGroupDefaults -> Group: %1").arg(group));
    return SetGroupData(group, *m_Context.current, *m_Context.defaults, true);
}

bool CRawModuleControls::SetGroupData(int group, SRawModuleData& target, const SRawModuleData& source,
                                      bool updateResetValues) {
    GUI::Trace(QStringLiteral("CRawModuleControls::SetGroupData -> Group: %1").arg(group));
    if (!ValidGroup(group)) return false;
    bool result = false;
    // The check compares whole data sets: when they are equal nothing is copied and false is
    // returned. Otherwise only this group's slider, spin box and check box values are copied from
    // the source, and true is returned even if those values already matched.
    if (!target.IsEqual(source)) {
        for (CRawModuleSlider* s : m_Sliders)
            if (s->m_iGroup == group) target.Set(s->m_Desc.eValue, StoredUnit(source, s->m_Desc.eValue));
        for (CRawModuleSpinBox* s : m_SpinBoxes)
            if (s->m_iGroup == group) target.Set(s->m_Desc.eValue, StoredUnit(source, s->m_Desc.eValue));
        for (CRawModuleCheckBox* c : m_CheckBoxes)
            if (c->m_iGroup == group) target.SetFlag(c->m_Desc.eValue, source.Flag(c->m_Desc.eValue));
        GUI::Trace(QStringLiteral("CRawModuleControls::SetGroupData -> Group: %1 -> data have been changed").arg(group));
        result = true;
    }
    // Reset values are then taken from the current data set for the sliders and spin boxes of all
    // groups, not just this one.
    if (updateResetValues) SetControlResetValues();
    return result;
}

bool CRawModuleControls::IsGroupEqual(int group, const SRawModuleData& data) const {
    if (!ValidGroup(group)) return false;
    const SRawModuleData& current = *m_Context.current;
    // Clamped values are compared exactly here, not through Helper::IsEqual.
    for (CRawModuleSlider* s : m_Sliders)
        if (s->m_iGroup == group && StoredUnit(current, s->m_Desc.eValue) != StoredUnit(data, s->m_Desc.eValue))
            return false;
    for (CRawModuleSpinBox* s : m_SpinBoxes)
        if (s->m_iGroup == group && StoredUnit(current, s->m_Desc.eValue) != StoredUnit(data, s->m_Desc.eValue))
            return false;
    for (CRawModuleCheckBox* c : m_CheckBoxes)
        if (c->m_iGroup == group && current.Flag(c->m_Desc.eValue) != data.Flag(c->m_Desc.eValue)) return false;
    return true;
}

void CRawModuleControls::SetControlResetValues() {
    // Reset values are what a control returns to; check boxes have none, and the reference markers
    // set in SetUp stay unchanged.
    const SRawModuleData& d = *m_Context.current;
    for (CRawModuleSlider* s : m_Sliders) s->SetDefaultValueRel(StoredUnit(d, s->m_Desc.eValue));
    for (CRawModuleSpinBox* s : m_SpinBoxes)
        s->SetDefaultValue(RawModuleRelative::ToControl(s->m_Desc.iMin, s->m_Desc.iMax, StoredUnit(d, s->m_Desc.eValue)));
}

// ---- group presets ----

void CRawModuleControls::UpdateGroupPresetBoxes() {
    using G = CRawModuleGroupData;
    // Each box shows defaults while its group is unchanged. Otherwise it shows the id of the first
    // preset whose group values equal the current ones, or user when none does; a changed group
    // matching the preset at position 2 shows PresetIds()[2]. Presets are only searched when there
    // are no more of them than ids.
    for (GUI::CComboBox* box : m_GroupPresetBoxes) {
        if (!box || !ValidGroup(box->Tag())) continue;
        const int g = box->Tag();
        int32_t state = G::eUSER;
        const QVector<SRawModuleGroupPreset>& presets = m_Context.groups->Presets(g);
        if (!IsGroupChanged(g)) state = G::eDEFAULTS;
        else if (presets.size() <= m_Context.groups->PresetIds().size())
            for (int j = 0; state == G::eUSER && j < presets.size(); ++j)
                if (IsGroupEqual(g, presets[j].Data)) state = m_Context.groups->PresetIds()[j];
        const int i = FindGroupPresetItem(box, state);
        // The box is moved and the state remembered only when the found item differs from the
        // shown one; when no item matches, both stay as they are.
        if (i >= 0 && i < box->count() && i != box->currentIndex()) {
            box->SetCurrentIndex(i, false);
            m_iGroupPresets[g] = state;
        }
    }
}

void CRawModuleControls::OnGroupPreset(int iGroup) {
    if (!ValidGroup(iGroup)) return;
    GUI::CComboBox* box = nullptr;
    // The box is found by its tag; when the group has no box nothing happens.
    for (GUI::CComboBox* b : m_GroupPresetBoxes)
        if (!box && b && b->Tag() == iGroup) box = b;
    if (!box) return;
    const int index = box->currentIndex();
    const int32_t preset = CRawModuleGroupData::PresetFromVariant(box->itemData(index));
    GUI::Trace(QStringLiteral("CRawModuleControls::OnGroupPreset -> Group: %1 Index: %2 Preset: %3")
                   .arg(iGroup)
                   .arg(index)
                   .arg(preset));
    ApplyGroupPreset(iGroup, preset);
}

void CRawModuleControls::ApplyGroupPreset(int group, int preset) {
    if (!ValidGroup(group)) return;
    const QVector<SRawModuleGroupPreset>& presets = m_Context.groups->Presets(group);
    // The preset number is taken as a position in the group's preset list; numbers outside that
    // list do nothing.
    if (preset < 0 || preset >= presets.size()) return;
    // Overwriting a group whose remembered state is user asks first, unless the last change came
    // from a control; declining leaves the data unchanged and sends SigUpdate(4) instead of 7.
    if (m_iGroupPresets[group] == CRawModuleGroupData::eUSER && !m_bDataChangedByControl &&
        !Ask(Tr("Bereich Eigene Einstellungen überschreiben"),
             Tr("Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?"))) {
        emit SigUpdate(4);
        return;
    }
    m_iGroupPresets[group] = preset;
    // Presets are copied without touching the reset values, unlike group defaults.
    SetGroupData(group, *m_Context.current, presets[preset].Data, false);
    emit SigUpdate(7);
}

// ---- pick modes ----

void CRawModuleControls::OnPickColor(bool bState) {
    // Escape is armed while the pick state is on and disarmed when it turns off.
    m_pAbortShortcut->setEnabled(bState);
    emit SigPickColor(bState);
}
void CRawModuleControls::OnSetColor(QColor Color) { emit SigSetColor(Color); }
void CRawModuleControls::OnPickRotate(bool bState) {
    m_pAbortShortcut->setEnabled(bState);
    emit SigPickRotate(bState);
}
void CRawModuleControls::OnSetRotate(int iRotate) { emit SigSetRotate(iRotate); }

void CRawModuleControls::OnAbort() {
    // Mode 2 ends colour picking and mode 3 ends rotation picking; without a callback, or in any
    // other mode, Escape does nothing.
    const int mode = m_Context.pickMode ? m_Context.pickMode() : -1;
    if (mode == 2) emit SigPickColor(false);
    else if (mode == 3) emit SigPickRotate(false);
}
