// The two small bars of the RAW dialog's right-hand column: the group selector (one icon button
// for all groups and one per group; a button is framed in the accent colour while its group
// holds values away from their defaults) and the lower controls ("Anwenden", "Schließen").
#pragma once

#include <QVarLengthArray>
#include <functional>

#include "app/widgets/Buttons.h"

class QButtonGroup;

class CRawModuleGroupButton : public GUI::CPushButton {
public:
    explicit CRawModuleGroupButton(QWidget* parent = nullptr) : GUI::CPushButton(parent) {}
    int m_iGroup = -1;
};

class CRawModuleSelector : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    // isGroupChanged tells whether group 0..10 carries the changed mark of the controls area.
    CRawModuleSelector(QWidget* parent, std::function<bool(int)> isGroupChanged);

    void SelectAll();
    void EnableSelectors();
    void UpdateMarks();

    QVarLengthArray<CRawModuleGroupButton*, 256> m_Buttons;

signals:
    void SigGroupSelected(int iGroup);

public slots:
    void OnSelection(int iGroup);

private:
    std::function<bool(int)> m_IsGroupChanged;
    QButtonGroup* m_pButtonGroup = nullptr;
};

class CRawModuleLowerControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CRawModuleLowerControls(QWidget* parent);

    GUI::CPushButton* m_pApplyButton = nullptr;
    GUI::CPushButton* m_pCloseButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
