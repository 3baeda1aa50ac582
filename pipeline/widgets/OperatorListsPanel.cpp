/*
 * Builds the expert-mode operator panel. It loads the operator definitions into its own register,
 * installs that register as the program's kernel register, and lays out the controls: the
 * tone-mapping importance buttons and list, the search line, the category, panorama and
 * all-on/all-off buttons, and the post-processing importance buttons and list. Each button click
 * and each search edit rebuilds an SOperatorFilterState from the buttons and reapplies the
 * matching list filter. The post-processing list's context-menu filters click those same buttons,
 * so both routes run through the same slots. The destructor hands the kernel register back only if
 * the panel's own register is still installed.
 */
#include "pipeline/widgets/OperatorListsPanel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

#include <cstdio>

#include "engine/core/EngineState.h"

namespace {

// Texts are looked up under the dock's translation context, so the panel's tooltips and
// placeholder use the dock's translations.
QString Tr(const char* text) { return QCoreApplication::translate("ZyrPostProcessingDockWidget", text); }

// The icon string serves as both the object name and the theme icon name. Checkable buttons get no
// button group, so the click slots keep the importance buttons exclusive themselves.
QPushButton* FilterButton(const QString& icon, const QString& tooltip, QWidget* parent, bool checkable) {
    auto* b = new QPushButton(parent);
    b->setObjectName(icon);
    b->setIcon(QIcon::fromTheme(icon));
    b->setToolTip(tooltip);
    b->setCheckable(checkable);
    b->setFixedSize(26, 22);
    return b;
}

}  // namespace

COperatorListsPanel::COperatorListsPanel(const QString& home, const QStringList& addonFiles, QWidget* parent)
    : QWidget(parent) {
    // The callback is set before the load so it is already in place while the register is filled;
    // it marks an engine texture slot as required.
    m_register.markTexture = [](int slot) { MP_UI_SetTextureRequired(slot, 1); };
    {
        // Loader messages go to standard output. The block ends the stream, which flushes it,
        // before the layout is built.
        QTextStream out(stdout);
        LoadOperatorDefinitions(m_register, home, addonFiles, out);
    }
    // The previous register is kept so the destructor can restore it; from here on
    // GetKernelRegister returns this panel's register.
    m_previousRegister = GetKernelRegister();
    SetKernelRegister(&m_register);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    // Tone-mapping list with its importance buttons.
    auto* tmRow = new QHBoxLayout;
    const char* const tmIcons[3] = {"FilterListTM_ImportanceAll", "FilterListTM_Importance1", "FilterListTM_Importance2"};
    // Buttons 0, 1 and 2 show "*", "1" and "2" and map to tmImportance 0, 1 and 2 in FilterState.
    for (int i = 0; i < 3; ++i) {
        m_tmImportance[i] = FilterButton(tmIcons[i], QString(), this, true);
        m_tmImportance[i]->setText(i == 0 ? QStringLiteral("*") : QString::number(i));
        connect(m_tmImportance[i], &QPushButton::clicked, this, &COperatorListsPanel::filterTMImportanceButtonClicked);
        tmRow->addWidget(m_tmImportance[i]);
    }
    // Starting with "all" checked makes FilterState read tmImportance 0, so the first filter shows
    // every tone-mapping class.
    m_tmImportance[0]->setChecked(true);
    tmRow->addStretch(1);
    layout->addLayout(tmRow);
    m_tmList = new ZyrTonemappingListWidget(this);
    layout->addWidget(m_tmList);

    // Search line and filter buttons of the post-processing list.
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("LineeditSearch"));
    m_search->setClearButtonEnabled(true);
    m_search->setPlaceholderText(Tr("Suche"));
    layout->addWidget(m_search);
    auto* filterRow = new QHBoxLayout;
    struct Category {
        EPPOperatorType type;
        const char* icon;
        const char* tooltip;
    } const categories[] = {{eOP_ENHANCE, "FilterListEnhance", "Kantenfilter"},
                            {eOP_GEOMETRY, "FilterListGeometry", "Geometriefilter"},
                            {eOP_EXPOSURE, "FilterListLuminance", "Belichtungsfilter"},
                            {eOP_COLOR, "FilterListColor", "Farbfilter"},
                            {eOP_SMOOTH, "FilterListSmooth", "Glättungsfilter"},
                            {eOP_ARTWORK, "FilterListArtistic", "künstlerische Filter"},
                            {eOP_MASK, "FilterListMask", "Masken Filter"}};
    // Each category button starts checked, so every category is shown at first. Unchecked, it
    // shows the category colour at alpha 110; checked, at full strength. Buttons sit at their
    // EPPOperatorType index, and slots without a button stay null.
    for (const Category& c : categories) {
        QPushButton* b = FilterButton(QLatin1String(c.icon), Tr(c.tooltip), this, true);
        b->setChecked(true);
        const QColor colour = OperatorCategoryColor(c.type);
        b->setStyleSheet(QStringLiteral("QPushButton { background: rgba(%1, %2, %3, 110); } "
                                        "QPushButton:checked { background: rgb(%1, %2, %3); }")
                             .arg(colour.red())
                             .arg(colour.green())
                             .arg(colour.blue()));
        connect(b, &QPushButton::clicked, this, &COperatorListsPanel::filterButtonClicked);
        m_category[c.type] = b;
        filterRow->addWidget(b);
    }
    // Panorama starts unchecked, which FilterState reads as panorama false.
    m_panorama = FilterButton(QStringLiteral("FilterListPanorama"), Tr("Panoramafilter"), this, true);
    m_panorama->setText(QStringLiteral("P"));
    connect(m_panorama, &QPushButton::clicked, this, &COperatorListsPanel::filterButtonClicked);
    filterRow->addWidget(m_panorama);
    // The all-on and all-off buttons are not checkable; filterButtonClicked tells them apart by
    // sender.
    m_allOn = FilterButton(QStringLiteral("FilterListAllActive"), Tr("alle aktivieren"), this, false);
    m_allOff = FilterButton(QStringLiteral("FilterListAllInActive"), Tr("alle deaktivieren"), this, false);
    m_allOn->setText(QStringLiteral("+"));
    m_allOff->setText(QStringLiteral("-"));
    for (QPushButton* b : {m_allOn, m_allOff}) {
        connect(b, &QPushButton::clicked, this, &COperatorListsPanel::filterButtonClicked);
        filterRow->addWidget(b);
    }
    filterRow->addStretch(1);
    layout->addLayout(filterRow);
    auto* importanceRow = new QHBoxLayout;
    const char* const icons[4] = {"FilterList_ImportanceAll", "FilterList_Importance1", "FilterList_Importance2",
                                  "FilterList_Importance3"};
    for (int i = 0; i < 4; ++i) {
        m_importance[i] = FilterButton(QLatin1String(icons[i]), QString(), this, true);
        m_importance[i]->setText(i == 0 ? QStringLiteral("*") : QString::number(i));
        connect(m_importance[i], &QPushButton::clicked, this, &COperatorListsPanel::filterImportanceButtonClicked);
        importanceRow->addWidget(m_importance[i]);
    }
    // Importance "all" starts checked, so FilterState reads importance 0.
    m_importance[0]->setChecked(true);
    importanceRow->addStretch(1);
    layout->addLayout(importanceRow);
    // The panel passes itself as IOperatorFilterButtons so the list's context menu can read the
    // category buttons.
    m_ppList = new ZyrPostProcessListWidget(this, this);
    layout->addWidget(m_ppList, 1);

    FillOperatorLists(m_register, m_tmList, m_ppList);
    // Mouse tracking is needed for itemEntered to fire while no mouse button is pressed, and that
    // signal drives the list tooltips.
    for (QListWidget* list : {static_cast<QListWidget*>(m_tmList), static_cast<QListWidget*>(m_ppList)}) {
        list->setMouseTracking(true);
        connect(list, &QListWidget::itemEntered, this, &COperatorListsPanel::listItemEntered);
    }
    connect(m_search, &QLineEdit::textChanged, this, &COperatorListsPanel::updateFilterList);
    // The list's context-menu filters click the panel's buttons.
    connect(m_ppList, &ZyrPostProcessListWidget::contextFilterAll, m_allOn, &QPushButton::click);
    connect(m_ppList, &ZyrPostProcessListWidget::contextFilterNone, m_allOff, &QPushButton::click);
    connect(m_ppList, &ZyrPostProcessListWidget::contextFilterEnhance, m_category[eOP_ENHANCE], &QPushButton::click);
    connect(m_ppList, &ZyrPostProcessListWidget::contextFilterGeometry, m_category[eOP_GEOMETRY], &QPushButton::click);
    connect(m_ppList, &ZyrPostProcessListWidget::contextFilterExposure, m_category[eOP_EXPOSURE], &QPushButton::click);
    connect(m_ppList, &ZyrPostProcessListWidget::contextFilterColorize, m_category[eOP_COLOR], &QPushButton::click);
    connect(m_ppList, &ZyrPostProcessListWidget::contextFilterSmooth, m_category[eOP_SMOOTH], &QPushButton::click);
    connect(m_ppList, &ZyrPostProcessListWidget::contextFilterArtistic, m_category[eOP_ARTWORK], &QPushButton::click);
    connect(m_ppList, &ZyrPostProcessListWidget::contextFilterMask, m_category[eOP_MASK], &QPushButton::click);
    connect(m_ppList, &ZyrPostProcessListWidget::contextFilterPanorama, m_panorama, &QPushButton::click);
    // Both filters run once so the lists match the buttons' start state; updateFilterList also
    // emits filtered with the initial counts.
    updateFilterTMList();
    updateFilterList();
}

// The previous register is restored only while this panel's register is still installed; otherwise
// the current one stays.
COperatorListsPanel::~COperatorListsPanel() {
    if (GetKernelRegister() == &m_register) SetKernelRegister(m_previousRegister);
}

SOperatorFilterState COperatorListsPanel::FilterState() const {
    SOperatorFilterState s;
    s.search = m_search->text();
    // A category slot with no button reads as checked here, while IsCategoryChecked reports it as
    // unchecked.
    for (int t = 0; t < 8; ++t) s.category[t] = m_category[t] ? m_category[t]->isChecked() : true;
    s.panorama = m_panorama->isChecked();
    s.importance = 0;
    // With "all" unchecked, the highest checked button from 1 to 3 wins because the loop
    // overwrites. The click slots keep just one checked, so, for example, only button 2 checked
    // gives importance 2. If none is checked the value stays 0.
    if (!m_importance[0]->isChecked())
        for (int i = 1; i < 4; ++i)
            if (m_importance[i]->isChecked()) s.importance = i;
    s.tmImportance = 0;
    if (!m_tmImportance[0]->isChecked())
        for (int i = 1; i < 3; ++i)
            if (m_tmImportance[i]->isChecked()) s.tmImportance = i;
    return s;
}

bool COperatorListsPanel::IsCategoryChecked(EPPOperatorType type) const {
    return m_category[type] && m_category[type]->isChecked();
}

void COperatorListsPanel::updateFilterList() {
    // The signal carries the visible and total row counts, for example 12 shown of 80 rows.
    const int shown = ApplyPostProcessFilter(m_ppList, m_register, FilterState());
    emit filtered(shown, m_ppList->count());
}

// The tone-mapping filter also resizes its list; its visible count is not reported.
void COperatorListsPanel::updateFilterTMList() { ApplyToneMappingFilter(m_tmList, m_register, FilterState()); }

void COperatorListsPanel::filterButtonClicked() {
    QObject* s = sender();
    // All-on checks and all-off unchecks every category button, while panorama and importance stay
    // as they are. A category or panorama click needs nothing more here, because the button has
    // already toggled itself.
    if (s == m_allOn || s == m_allOff)
        for (QPushButton* b : m_category)
            if (b) b->setChecked(s == m_allOn);
    updateFilterList();
}

void COperatorListsPanel::filterImportanceButtonClicked() {
    // Makes the buttons exclusive: the clicked one ends checked and the rest unchecked. Clicking
    // the checked one again leaves it checked, since setChecked(true) undoes the toggle.
    for (QPushButton* b : m_importance) b->setChecked(b == sender());
    updateFilterList();
}

void COperatorListsPanel::filterTMImportanceButtonClicked() {
    // Uses the same exclusive scheme for the three tone-mapping buttons.
    for (QPushButton* b : m_tmImportance) b->setChecked(b == sender());
    updateFilterTMList();
}

void COperatorListsPanel::listItemEntered(QListWidgetItem* item) {
    auto* list = qobject_cast<QListWidget*>(sender());
    // The kernel hash in Qt::UserRole is resolved to a register index; an unknown hash gives -1
    // and leaves the current tooltip. The tooltip is set on the list, not on the item, so it
    // follows the row under the mouse.
    const int index = m_register.FindOperatorIndex(item->data(Qt::UserRole).toUInt());
    if (!list || index < 0) return;
    list->setToolTip(OperatorListTooltip(m_register.Definitions()[size_t(index)]));
}
