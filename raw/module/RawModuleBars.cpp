/*
 * Builds the two bars of the RAW dialog's right-hand column. The selector turns a static table
 * into checkable icon buttons and keeps only the groups that are in the available-groups list when
 * it is built. The buttons sit in an exclusive button group, and a press is passed on as
 * SigGroupSelected. EnableSelectors and UpdateMarks later follow the active-groups list and the
 * changed-group callback. The lower bar holds the apply and close buttons, each 152 by 34 pixels.
 */
#include "raw/module/RawModuleBars.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>

#include "app/Style.h"
#include "app/widgets/Common.h"
#include "raw/module/RawModuleContent.h"
#include "raw/module/RawModuleControlWidgets.h"
#include "raw/module/RawModuleGroupData.h"
#include "raw/module/RawModuleIcons.h"

using CM = CRawModuleContentManagement;

CRawModuleSelector::CRawModuleSelector(QWidget* parent, std::function<bool(int)> isGroupChanged)
    : GUI::CGlobalSectionFrame(parent), m_IsGroupChanged(std::move(isGroupChanged)) {
    struct SEntry {
        int group;
        const char* icon;
    };
    // The table order is the left-to-right button order: the all entry (group -1) first, then the
    // groups by ascending number.
    static const SEntry kEntries[] = {
        {-1, "Raw_Cat00_All"},         {0, "Raw_Cat01_WhiteBalance"}, {1, "Raw_Cat02_DeNoise"},
        {2, "Raw_Cat03_ColorBalance"}, {3, "Raw_Cat04_Luminance"},    {4, "Raw_Cat05_Detail"},
        {5, "Raw_Cat11_Colorfilter"},  {6, "Raw_Cat06_Color"},        {7, "Raw_Cat07_Palette"},
        {8, "Raw_Cat08_Verzeichnung"}, {9, "Raw_Cat10_FX"},           {10, "Raw_Cat09_General"},
    };
    setFixedWidth(370);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->addSpacing(2);
    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(true);
    connect(m_pButtonGroup, &QButtonGroup::idPressed, this, &CRawModuleSelector::OnSelection);
    const QColor accent = RawModuleAccentColor();
    // position counts table entries, skipped ones included, so it stays tied to the table rather
    // than to the buttons actually built.
    for (int position = 0; position < int(std::size(kEntries)); ++position) {
        const SEntry& e = kEntries[position];
        // Only groups already in the available-groups list at construction get a button; the all
        // entry is always kept.
        if (e.group != -1 && !CM::m_AvailableGroups.Contains(e.group)) continue;
        const QString tip =
            e.group == -1
                ? QCoreApplication::translate("CRawModuleSelector", "tooltip Raw Adjust Window Category Selector All")
                : QCoreApplication::translate("CRawModuleSelector", "tooltip Raw Adjust Window Category Selector %1")
                      .arg(CRawModuleGroupData::GetGroupName(e.group));
        auto* button = new CRawModuleGroupButton;
        button->setFixedSize(22, 22);
        button->setIcon(RawModuleIcon(QString::fromLatin1(e.icon)));
        button->setCheckable(true);
        button->SetColor(accent);
        button->setToolTip(RawModuleToolTip(tip));
        button->m_iGroup = e.group;
        m_Buttons.append(button);
        // Qt replaces an id of -1 with an automatic negative id, so pressing the all button
        // reports a negative number other than -1; receivers must take any invalid group as the
        // all selection.
        m_pButtonGroup->addButton(button, e.group);
        // Position 1 (group 0) takes the stretch, which pushes the all button to the left edge and
        // the group buttons to the right; without a group 0 button no button stretches.
        layout->addWidget(button, position == 1 ? 1 : 0, position == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    layout->addSpacing(2);
}

void CRawModuleSelector::OnSelection(int iGroup) { emit SigGroupSelected(iGroup); }

// Checks the all button, which unchecks the others in the exclusive group, and emits -1 itself
// because setChecked does not raise idPressed; then shows or hides the group buttons.
void CRawModuleSelector::SelectAll() {
    for (CRawModuleGroupButton* b : m_Buttons) {
        if (b->m_iGroup != -1) continue;
        b->setChecked(true);
        emit SigGroupSelected(-1);
        break;
    }
    EnableSelectors();
}

void CRawModuleSelector::EnableSelectors() {
    for (CRawModuleGroupButton* b : m_Buttons) {
        if (b->m_iGroup == -1) {
            b->show();
            continue;
        }
        // A group button is visible only while its group is in the active list.
        const bool active = CM::m_ActiveGroups.Contains(b->m_iGroup);
        b->setVisible(active);
        if (!active)
            GUI::Trace(QStringLiteral("CRawModuleSelector::EnableSelectors() -> Disable selector: %1").arg(b->m_iGroup));
    }
}

void CRawModuleSelector::UpdateMarks() {
    // Only groups 0 to 10 can be framed, and only when a callback was given and reports a change,
    // so the all button (-1) is never framed.
    for (CRawModuleGroupButton* b : m_Buttons)
        b->SetColorBorder(b->m_iGroup >= 0 && b->m_iGroup <= 10 && m_IsGroupChanged && m_IsGroupChanged(b->m_iGroup));
}

CRawModuleLowerControls::CRawModuleLowerControls(QWidget* parent) : GUI::CGlobalSectionFrame(parent) {
    setFixedWidth(370);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    const auto make = [this](const QString& text, const QString& tip) {
        auto* button = new GUI::CPushButton(text, this);
        button->setFixedSize(152, 34);
        button->setToolTip(RawModuleToolTip(tip));
        return button;
    };
    m_pApplyButton = make(QCoreApplication::translate("CRawModuleLowerControls", "Anwenden"),
                          QCoreApplication::translate("CRawModuleLowerControls", "tooltip Raw Adjust Window Anwenden"));
    layout->addWidget(m_pApplyButton, 1, Qt::AlignLeft);
    m_pCloseButton = make(QCoreApplication::translate("CRawModuleLowerControls", "Schließen"),
                          QCoreApplication::translate("CRawModuleLowerControls", "tooltip Raw Adjust Window Schließen"));
    layout->addWidget(m_pCloseButton, 0, Qt::AlignRight);
}

void CRawModuleLowerControls::showEvent(QShowEvent* event) {
    // The green style is applied at every show rather than once, so the apply button takes the
    // style that is active when it appears.
    ActiveStyle().SetGreenButtonStyle(m_pApplyButton);
    GUI::CGlobalSectionFrame::showEvent(event);
}
