// The controls area of the RAW module: the scrollable column of all controls in their 11
// groups. It is the one place where control positions and the module's current values meet:
// a released control writes the values and asks for an update (SigUpdate 7); a refresh
// (UpdateControls) fills every control silently from the values. It shows one group or all,
// marks groups away from their defaults, resets a group, keeps each group's preset selector in
// line, and hides the controls the current picture does not offer.
#pragma once

#include <QPointer>
#include <QSize>
#include <QVarLengthArray>
#include <functional>
#include <optional>

#include "app/Collapsible.h"
#include "app/widgets/Buttons.h"
#include "app/widgets/Editors.h"
#include "raw/module/RawModuleControlWidgets.h"
#include "raw/module/RawModuleGroupData.h"

class QShortcut;
class QSignalMapper;
class QBoxLayout;
class QVBoxLayout;

// What the controls area works on: the descriptors, the groups, the module's two value sets,
// the full size of the picture being developed (none without a series) and the yes/no question
// (title, text; yes true). Tests fill it with their own fixtures.
struct SRawModuleContext {
    const CRawModuleValueContainer* values = nullptr;
    CRawModuleGroupData* groups = nullptr;
    SRawModuleData* current = nullptr;
    const SRawModuleData* defaults = nullptr;
    std::function<std::optional<QSize>()> seriesSize;
    std::function<bool(QWidget* parent, const QString& title, const QString& text)> ask;
    // The preview's pick mode (2 colour, 3 horizon; anything else none).
    std::function<int()> pickMode;
};

class CRawModuleGroup : public ZyrCollapsible {
    Q_OBJECT
public:
    explicit CRawModuleGroup(QWidget* parent) : ZyrCollapsible(parent) {}
    void AddControl(QWidget* widget, int controlId);
    void AddSpacer(int height);
    QVarLengthArray<int, 256> m_ControlIds;
};

class CRawModuleControls : public GUI::CScrollArea {
    Q_OBJECT
public:
    static constexpr int kGroups = CRawModuleGroupData::kGroups;

    CRawModuleControls(QWidget* parent, const SRawModuleContext& context);

    CRawModuleControlBase* GetControl(int itemId) const;
    CRawModuleControlBase* GetControlById(int controlId) const;
    CRawModuleSlider* CreateSlider(int itemId, int group);
    CRawModuleSpinBox* CreateSpinBox(int itemId, int group);
    CRawModuleCheckBox* CreateCheckBox(int itemId, int group);
    void UpdateControls(bool refresh);
    bool SetGroupData(int group, SRawModuleData& target, const SRawModuleData& source, bool updateResetValues);
    bool SetGroupDefaults(int group);
    bool IsGroupEqual(int group, const SRawModuleData& data) const;
    void SetControlResetValues();
    void EnableControls();
    bool IsGridVisible() const;
    // Content activation for the current picture (active lists, initial state, all closed).
    void UpdateContent();
    void ActivateContent();

    bool m_bOpenChangedGroups = false;
    bool m_bGroupSelectionChanged = true;
    bool m_bDataChangedByControl = false;
    int m_iSelectedGroup = -1;
    QShortcut* m_pAbortShortcut = nullptr;
    CRawModuleGroup* m_pGroups[kGroups] = {};
    QWidget* m_pGroupSpacers[kGroups] = {};
    QVarLengthArray<CRawModuleSlider*, 256> m_Sliders;
    QVarLengthArray<CRawModuleSpinBox*, 256> m_SpinBoxes;
    QVarLengthArray<CRawModuleCheckBox*, 256> m_CheckBoxes;
    QVarLengthArray<CRawModuleCustomControl*, 256> m_CustomControls;
    QVarLengthArray<CRawModuleLayoutControlSeperator*, 256> m_Seperators;
    QVarLengthArray<CRawModuleLayoutControlHeadline*, 256> m_Headlines;
    QVarLengthArray<GUI::CPushButton*, 256> m_GroupDefaultButtons;
    QVarLengthArray<GUI::CComboBox*, 256> m_GroupPresetBoxes;
    int m_iGroupPresets[kGroups] = {};

    // Whether group 0..10 carries the changed mark.
    bool IsGroupChanged(int group) const;

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigPickColor(bool bState);
    void SigSetColor(QColor Color);
    void SigPickRotate(bool bState);
    void SigSetRotate(int iRotate);

public slots:
    void OnUpdate(quint32 uiUpdateFlags);
    void OnControlUpdated();
    void OnPickColor(bool bState);
    void OnSetColor(QColor Color);
    void OnPickRotate(bool bState);
    void OnSetRotate(int iRotate);
    void OnGroupSelected(int iSelectedGroup);
    void OnCollapseGroup();
    void OnGroupDefaults(int iGroup);
    void OnGroupPreset(int iGroup);
    void OnAbort();

private:
    void CreateGroups(QVBoxLayout* layout);
    void CreateGroupButtons();
    void AddGroupRow(int group, QSignalMapper* defaults, QSignalMapper* presets);
    void AddGroupDefaultButton(int group, QBoxLayout* row, QSignalMapper* mapper);
    bool AddGroupPresetBox(int group, QBoxLayout* row, QSignalMapper* mapper);
    void FillGroupPresetBox(int group, GUI::CComboBox* box);
    static int FindGroupPresetItem(const GUI::CComboBox* box, int32_t preset);
    void CreateControls();
    CRawModuleControlBase* AddControl(int itemId, int group);
    CRawModuleControlBase* AddCustomControl(int itemId, int group);
    bool StoreValue(int e, float relative);
    void ApplyGroupSelection();
    void UpdateChangedGroups();
    void UpdateCollapseStates();
    void EnableGroupDefaultButtons();
    void UpdateGroupPresetBoxes();
    void ApplyGroupPreset(int group, int preset);
    bool Ask(const QString& title, const QString& text);
    template <class F>
    void ForEachValueControl(F&& f) const;

    SRawModuleContext m_Context;
    QVBoxLayout* m_pContentLayout = nullptr;
    bool m_bGridDrawn = false;
};
