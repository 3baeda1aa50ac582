/*
 * Builds the fusion-operator dock and keeps its widgets in step with the operator state held in
 * m_state. Every user change follows the same path: the handler writes the change into m_state and
 * then calls RefreshControls, which pushes the whole state back into the widgets. During that
 * push, m_bRefreshing is set and QSignalBlockers are active, so the widget signals it causes are
 * ignored. The dock reports changes through operatorUpdated and operatorUpdatedForced. Work
 * outside the dock goes through the optional hooks callbacks, and each one is tested before it is
 * called. The sigmoid optimizer runs as a loop: each step emits a forced update, and the
 * recalculation calls OnRecalculated, which takes the next step.
 */
#include "presets/operators/OperatorDock.h"
#include "presets/operators/OperatorDockIcons.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <vector>

#include "app/Style.h"
#include "app/widgets/Editors.h"
#include "app/widgets/ZyrSlider.h"
#include "engine/merge/Fusion.h"
#include "model/Series.h"

namespace {
// Dock texts are translated under the dock's own context, while TrOp uses the "ZyrOperators.xml"
// context. That way the texts read from the definitions file are looked up apart from the dock's
// strings.
QString Tr(const char* text) { return QCoreApplication::translate("ZyrOperatorDockWidget", text); }
QString TrOp(const QString& text) {
    return QCoreApplication::translate("ZyrOperators.xml", text.toUtf8().constData());
}
// Every tooltip in the dock passes through here, which turns the translated text into rich text:
// an H4 paragraph followed by an empty one.
QString Tip(const QString& translated) { return "<H4><p>" + translated + "</p></H4><p></p>"; }
constexpr int kCurveWidth = 236;
constexpr int kCurveHeight = 150;
// The dock's fixed height when only the preset group is shown. ShowExportButtons adds the height
// of the visible export buttons to this base.
constexpr int kDockHeight = 90;  // the preset group alone

// A null tipKey leaves the group without a tooltip. The group takes over the given layout.
QGroupBox* Group(const QString& title, const char* tipKey, QLayout* layout) {
    auto* group = new QGroupBox(title);
    if (tipKey) group->setToolTip(Tip(Tr(tipKey)));
    group->setLayout(layout);
    return group;
}

// The button gets a fixed w×h size, and checkable decides whether it toggles. The method and sum
// buttons are all created checkable.
QPushButton* IconButton(const char* icon, const char* tipKey, int w, int h, bool checkable) {
    auto* b = new QPushButton(OperatorDockIcon(QString::fromLatin1(icon)), QString());
    b->setToolTip(Tip(Tr(tipKey)));
    b->setFixedSize(w, h);
    b->setCheckable(checkable);
    return b;
}
}  // namespace

// The reset action is made once, parented to the list, and reused by every context menu.
_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget* parent) : QListWidget(parent) {
    m_pResetAction = new QAction(OperatorDockIcon("KontextMenuToDefault"),
                                 QCoreApplication::translate("_QListWidgetWithContextMenu", "zurücksetzen"), this);
    connect(m_pResetAction, &QAction::triggered, this, &_QListWidgetWithContextMenu::contextClick);
}

// Remembers the item under the click. On empty space there is no item, and the caller shows no
// menu.
bool _QListWidgetWithContextMenu::PrepareContextMenu(const QPoint& pos) {
    m_pContextItem = itemAt(pos);
    return m_pContextItem != nullptr;
}

// exec blocks until the menu closes. The action's triggered signal runs contextClick while the
// remembered item is still set.
void _QListWidgetWithContextMenu::contextMenuEvent(QContextMenuEvent* event) {
    if (!PrepareContextMenu(event->pos())) return;
    QMenu menu(this);
    menu.addAction(m_pResetAction);
    menu.exec(event->globalPos());
}

// The emitted item is the one under the cursor when the menu opened, not the current row. The dock
// routes this signal to the same handler as a double click.
void _QListWidgetWithContextMenu::contextClick() {
    if (sender() == m_pResetAction && m_pContextItem) emit itemContextResetClicked(m_pContextItem);
}

// Widgets are added to the content layout in the order they appear: export buttons, method and
// sums groups, presets, operator list, smoothing, parameter pages, and then the de-ghost, depth
// and dynamic groups.
ZyrOperatorDockWidget::ZyrOperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags,
                                             OperatorDefs::SDefinitions defs)
    : ZyrDockWidget(title, parent, flags), m_state(std::move(defs)) {
    QVBoxLayout* layout = ContentLayout();
    // SetFixedSize lets the layout's size hint fix the dock's content size, so widgets that are
    // hidden or shown resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(5);
    layout->setContentsMargins(9, 11, 7, 11);
    BuildExportButtons();
    BuildMethodGroups();

    // Presets, operator list, smoothing and parameter pages.
    auto* presetLayout = new QVBoxLayout;
    presetLayout->setContentsMargins(4, 1, 4, 5);
    m_pPresetGroup = Group(Tr("Zyr Presets"), "tooltip ZyrPreset Groupbox", presetLayout);
    m_pPresetGroup->setFixedHeight(50);
    m_pPresetList = new GUI::CComboBox(m_pPresetGroup);
    for (int e = 0; e < m_state.PresetEntryCount(); ++e) m_pPresetList->addItem(Tr(m_state.PresetName(e).toUtf8().constData()));
    m_pPresetList->setMaxVisibleItems(41);
    m_pPresetList->setMinimumWidth(245);
    presetLayout->addWidget(m_pPresetList);
    layout->addWidget(m_pPresetGroup);

    m_pOperatorList = new _QListWidgetWithContextMenu(this);
    for (const OperatorDefs::SOperator& op : m_state.Definitions().operators) {
        // Each item stores its kernel under Qt::UserRole, and listItemEntered builds the tooltip
        // key from it. whiteOpacity becomes the alpha of a white background.
        auto* item = new QListWidgetItem(TrOp(op.name), m_pOperatorList);
        item->setData(Qt::UserRole, op.kernel);
        item->setBackground(QColor(255, 255, 255, op.whiteOpacity));
    }
    // The list is sized to show every row plus one more. For example, a row hint of 18 with 6
    // operators gives 18 × 7 = 126 px. With no operators, or a hint below 8, a row height of 8 is
    // used.
    const int rowHeight = m_state.OperatorCount() > 0 ? std::max(8, m_pOperatorList->sizeHintForRow(0)) : 8;
    m_pOperatorList->setFixedHeight(rowHeight * (m_state.OperatorCount() + 1));
    layout->addWidget(m_pOperatorList);

    auto* smoothingLayout = new QVBoxLayout;
    smoothingLayout->setContentsMargins(4, 1, 4, 5);
    m_pSmoothingGroup = Group(QString(), "tooltip ZyrSmoothing Groupbox", smoothingLayout);
    m_pSmoothingGroup->setFixedHeight(50);
    m_pSmoothingList = new GUI::CComboBox(m_pSmoothingGroup);
    m_pSmoothingList->setMinimumWidth(245);
    smoothingLayout->addWidget(m_pSmoothingList);
    layout->addWidget(m_pSmoothingGroup);
    // This is connected before the combo is filled; the fill in RefreshControls runs with the
    // combo blocked and m_bRefreshing set.
    connect(m_pSmoothingList, &QComboBox::currentIndexChanged, this, &ZyrOperatorDockWidget::smoothingSelected);

    auto* pageLayout = new QVBoxLayout;
    pageLayout->setContentsMargins(0, 0, 0, 0);
    // The group has no title here; RefreshControls sets it to the current operator's text.
    m_pParameterGroup = Group(QString(), nullptr, pageLayout);
    m_pPages = new QStackedWidget(m_pParameterGroup);
    pageLayout->addWidget(m_pPages);
    layout->addWidget(m_pParameterGroup);
    // Pages are added in the same order as the list rows, so a row number is also the page index.
    // The currentRowChanged connection below relies on this.
    BuildOperatorPages();
    connect(m_pOperatorList, &QListWidget::currentRowChanged, m_pPages, &QStackedWidget::setCurrentIndex);
    connect(m_pOperatorList, &QListWidget::currentRowChanged, this, &ZyrOperatorDockWidget::operatorSelected);
    connect(m_pOperatorList, &QListWidget::itemDoubleClicked, this, &ZyrOperatorDockWidget::itemDoubleClicked);
    connect(m_pOperatorList, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
            &ZyrOperatorDockWidget::itemDoubleClicked);
    // Mouse tracking lets itemEntered fire while no button is held, which drives the per-item
    // tooltip.
    m_pOperatorList->setMouseTracking(true);
    connect(m_pOperatorList, &QListWidget::itemEntered, this, &ZyrOperatorDockWidget::listItemEntered);

    BuildDeGhostGroup();
    BuildDepthGroup();
    BuildDynamicGroup();

    // The state's callbacks are wired only after the widgets exist. The reset further down runs
    // with this dock's signals blocked.
    m_state.onUpdated = [this] { emit operatorUpdated(); };
    m_state.onForced = [this] { emit operatorUpdatedForced(); };
    // The main window (or any parent with the two slots) recalculates on the dock's reports.
    if (parent && parent->metaObject()->indexOfSlot("operatorUpdated()") >= 0) {
        connect(this, SIGNAL(operatorUpdated()), parent, SLOT(operatorUpdated()));
        connect(this, SIGNAL(operatorUpdatedForced()), parent, SLOT(operatorUpdatedForced()));
    }

    m_pPresetList->setFixedWidth(width() - 40);
    // The dock starts compact: only the preset group is visible, at kDockHeight.
    m_pOperatorList->hide();
    m_pSmoothingGroup->hide();
    m_pParameterGroup->hide();
    setFixedHeight(kDockHeight);
    {
        // Blocking the dock's own signals stops the reset from reporting an update through
        // onUpdated or onForced while the dock is still being constructed.
        const QSignalBlocker blocker(this);
        m_state.ResetOperators();
    }
    // This first refresh fills the smoothing combo and sets the current row, page and preset
    // entry.
    RefreshControls();
    // The preset combo is connected last, so setting its index during construction never calls
    // ChoosePreset.
    connect(m_pPresetList, &QComboBox::currentIndexChanged, this, &ZyrOperatorDockWidget::comboBoxIndexChanged);
}

ZyrOperatorDockWidget::~ZyrOperatorDockWidget() = default;

QString ZyrOperatorDockWidget::GetDockInfoText() { return Tr("ZyrOperatorDockWidget quietra"); }

// The first three entries are host exports that share exportLRButtonClicked, so each one calls the
// same exportToHost hook. The fourth entry is cancel.
void ZyrOperatorDockWidget::BuildExportButtons() {
    struct SButton {
        const char *icon, *text, *tip;
        int height;
        void (ZyrOperatorDockWidget::*slot)();
    } buttons[] = {
        {"PluginSendTo", "Export -> Lightroom", "tooltip Abschließen and Export to LR", 46, &ZyrOperatorDockWidget::exportLRButtonClicked},
        {"PluginSendTo", "Export -> Photoshop", "tooltip Abschließen and Export to Photoshop", 46, &ZyrOperatorDockWidget::exportLRButtonClicked},
        {"PluginSendTo", "Export -> Photoshop Elements", "tooltip Abschließen and Export to Photoshop Elements", 46,
         &ZyrOperatorDockWidget::exportLRButtonClicked},
        {"PluginCancel", "Abbrechen", "tooltip Export Abbrechen", 36, &ZyrOperatorDockWidget::exportCancelButtonClicked},
    };
    // Positions are fixed: indices 0–2 are the hosts and index 3 is cancel.
    // ApplyExportButtonStyles and ShowExportButtons both rely on these positions.
    for (size_t i = 0; i < 4; ++i) {
        auto* b = new QPushButton(OperatorDockIcon(buttons[i].icon), "  " + Tr(buttons[i].text), this);
        b->setFlat(true);
        b->setToolTip(Tip(Tr(buttons[i].tip)));
        b->setFixedHeight(buttons[i].height);
        connect(b, &QPushButton::clicked, this, buttons[i].slot);
        ContentLayout()->addWidget(b);
        b->hide();
        m_exportButtons[i] = b;
    }
    ApplyExportButtonStyles();
}

void ZyrOperatorDockWidget::ApplyExportButtonStyles() {
    // The host buttons get the green style and cancel gets the red one. This is kept apart from
    // BuildExportButtons so the styles can be applied again later.
    for (size_t i = 0; i < 3; ++i) ActiveStyle().SetGreenButtonStyle(m_exportButtons[i]);
    ActiveStyle().SetRedButtonStyle(m_exportButtons[3]);
}

void ZyrOperatorDockWidget::ShowExportButtons(const QString& host, const QString& pluginType) {
    // For example, host "Photoshop" with pluginType "FILTER" shows buttons 1 and 3. With the
    // spacing of 5 set in the constructor, the height is 90 + (46 + 5) + (36 + 5) = 182.
    const bool shown[4] = {host == "Lightroom", host == "Photoshop", host == "Photoshop Elements", pluginType == "FILTER"};
    // The dock's fixed height grows by the shown buttons, so the preset list stays in view.
    int height = kDockHeight;
    for (size_t i = 0; i < 4; ++i) {
        m_exportButtons[i]->setVisible(shown[i]);
        if (shown[i]) height += m_exportButtons[i]->height() + ContentLayout()->spacing();
    }
    setFixedHeight(height);
}

// The two mode buttons mirror the fusion combo (see SyncFusionButtons). The metric row applies
// only to integral fusion.
void ZyrOperatorDockWidget::BuildMethodGroups() {
    auto* methodLayout = new QVBoxLayout;
    methodLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pMethodGroup = Group(Tr("Zyr Methode"), "tooltip ZyrFusion Groupbox", methodLayout);
    auto* buttonRow = new QHBoxLayout;
    m_methodButtons[0] = IconButton("ZyrMode1", "tooltip 32-Bit Zyr", 115, 32, true);
    m_methodButtons[1] = IconButton("ZyrMode2", "tooltip 64-Bit ultra Zyr", 115, 32, true);
    m_methodButtons[1]->setChecked(true);
    for (QPushButton* b : m_methodButtons) {
        buttonRow->addWidget(b);
        connect(b, &QPushButton::clicked, this, &ZyrOperatorDockWidget::zyrFusionButtonClicked);
    }
    methodLayout->addLayout(buttonRow);
    auto* metricRow = new QHBoxLayout;
    m_pScenarioLabel = new QLabel(Tr("Szenario"));
    m_pScenarioLabel->setFixedWidth(80);
    m_pMetricList = new GUI::CComboBox;
    for (const char* m : {"Metrik: Tageslicht", "Metrik: Landschaft", "Metrik: blaue Stunde", "Metrik: Architektur",
                          "Metrik: Innenraum", "Metrik: Nachtaufnahme", "Metrik: Innen & Außen"})
        m_pMetricList->addItem(Tr(m));
    m_pMetricList->setToolTip(Tip(Tr("tooltip ZyrFusion Metric Combobox")));
    m_pMetricList->setMaxVisibleItems(20);
    metricRow->addWidget(m_pScenarioLabel);
    metricRow->addWidget(m_pMetricList);
    methodLayout->addLayout(metricRow);
    m_pFusionList = new GUI::CComboBox;
    m_pFusionList->addItem(Tr("Diskrete Fusion (standard)"));
    m_pFusionList->addItem(Tr("Integrale Fusion (Ultra Zyr)"));
    m_pFusionList->setToolTip(Tip(Tr("tooltip ZyrFusion Combobox")));
    m_pFusionList->setMinimumWidth(245);
    m_pFusionList->setMaxVisibleItems(10);
    methodLayout->addWidget(m_pFusionList);
    // The index is ignored. Any change of metric or fusion asks for a forced recalculation, and a
    // setCurrentIndex that leaves the index unchanged emits nothing.
    auto forced = [this](int) { emit operatorUpdatedForced(); };
    connect(m_pMetricList, &QComboBox::currentIndexChanged, this, forced);
    connect(m_pFusionList, &QComboBox::currentIndexChanged, this, forced);
    // The whole method group starts hidden.
    for (QWidget* w : {static_cast<QWidget*>(m_pFusionList), static_cast<QWidget*>(m_pScenarioLabel),
                       static_cast<QWidget*>(m_pMetricList), static_cast<QWidget*>(m_pMethodGroup)})
        w->hide();
    ContentLayout()->addWidget(m_pMethodGroup);

    auto* sumsLayout = new QHBoxLayout;
    m_pSumsGroup = Group(Tr("Fusion Sums Groupbox"), "tooltip Fusion Sums Groupbox", sumsLayout);
    const char* icons[] = {"FusionSum", "FusionSum2", "FusionSum3"};
    const char* tips[] = {"tooltip Fusion Sums Focus Squared", "tooltip Fusion Sums Focus Cubed",
                          "tooltip Fusion Sums Focus Infinity"};
    // Indices 0–2 are the exclusive sum buttons and index 3 is the separate sharp button.
    // zyrFusionSumButtonClicked depends on this split.
    for (size_t i = 0; i < 3; ++i) m_sumButtons[i] = IconButton(icons[i], tips[i], 54, 36, true);
    m_sumButtons[3] = IconButton("FusionSharp", "tooltip Fusion Razor Sharp", 36, 36, true);
    for (size_t i = 0; i < 4; ++i) {
        // A 20 px gap sets the sharp button apart from the three sums.
        if (i == 3) sumsLayout->addSpacing(20);
        sumsLayout->addWidget(m_sumButtons[i]);
        connect(m_sumButtons[i], &QPushButton::clicked, this, &ZyrOperatorDockWidget::zyrFusionSumButtonClicked);
    }
    m_pSumsGroup->hide();
    ContentLayout()->addWidget(m_pSumsGroup);
}

// Builds one page per operator, with a slider for each slot in that operator's pageOrder, and
// stores it as m_sliders[row][slot].
void ZyrOperatorDockWidget::BuildOperatorPages() {
    const auto& ops = m_state.Definitions().operators;
    // Every row starts with empty entries, and slots without a slider stay empty. ParameterSlider
    // and RefreshControls test for empty entries.
    m_sliders.assign(ops.size(), {});
    for (size_t r = 0; r < ops.size(); ++r) {
        auto* page = new QWidget(this);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        m_pPages->addWidget(page);
        for (int j : ops[r].pageOrder) {
            // The optional is dereferenced without a check, so pageOrder must list only slots that
            // hold a parameter.
            const OperatorDefs::SParameter& p = *ops[r].slotParams[size_t(j)];
            auto* s = new ZyrSlider(page, TrOp(p.name), TrOp(p.low), TrOp(p.high), p.unit, p.minimum, p.maximum, 5,
                                    p.granularity, false, TrOp(p.style), false);
            s->setSpinBoxVisible(false);
            s->setToolTip(Tip(TrOp(p.tooltip)));
            // The default comes from the state's slider for this row and slot, not straight from
            // defaultRel.
            s->setDefaultValue(m_state.Slider(int(r), j)->defaultValue);
            pageLayout->addWidget(s);
            m_sliders[r][size_t(j)] = s;
            // All parameter sliders share one handler, which finds the slider by its sender.
            connect(s, &ZyrSlider::valueUpdated, this, &ZyrOperatorDockWidget::parameterSliderValueChanged);
        }
    }
    m_pPages->setStyleSheet("QWidget { background-color: transparent; }");
}

// Returns null for an out-of-range row or slot, and for a slot that has no slider.
ZyrSlider* ZyrOperatorDockWidget::ParameterSlider(int row, int slot) const {
    if (row < 0 || row >= int(m_sliders.size()) || slot < 0 || slot >= OperatorDefs::kSlots) return nullptr;
    return m_sliders[size_t(row)][size_t(slot)];
}

void ZyrOperatorDockWidget::RefreshControls() {
    // While this flag is set, the handlers return at once, so the values pushed below are not
    // written back into the state.
    m_bRefreshing = true;
    for (size_t r = 0; r < m_sliders.size(); ++r)
        for (int j = 0; j < OperatorDefs::kSlots; ++j)
            if (ZyrSlider* s = m_sliders[r][size_t(j)]) s->setValueSilent(m_state.Slider(int(r), j)->value);
    {
        // Without these blockers, setCurrentRow and setCurrentIndex would fire operatorSelected,
        // setCurrentIndex on the page stack and comboBoxIndexChanged.
        const QSignalBlocker b1(m_pOperatorList), b2(m_pPresetList), b3(m_pSmoothingList);
        m_pOperatorList->setCurrentRow(m_state.CurrentRow());
        m_pPages->setCurrentIndex(m_state.CurrentRow());
        m_pPresetList->setCurrentIndex(m_state.PresetEntry());
        // The combo is rebuilt on every refresh. Entry 0, "individuell", carries -1. Only while
        // smoothing is enabled do entries 1–4 follow, each carrying kSmoothingValues[1..4], so a
        // combo index equals its table index.
        m_pSmoothingList->clear();
        m_pSmoothingList->addItem(Tr("individuell"), -1.0f);
        if (m_state.SmoothingEnabled()) {
            const char* names[] = {"scharf", "normal", "weich", "sehr weich"};
            for (int e = 1; e < 5; ++e) m_pSmoothingList->addItem(Tr(names[e - 1]), COperatorState::kSmoothingValues[e]);
        }
        m_pSmoothingList->setEnabled(m_state.SmoothingEnabled());
        m_pSmoothingList->setCurrentIndex(m_state.SmoothingEntry());
    }
    // Both titles use the translated text of the current list item, or just the suffix when no row
    // is current.
    const QString entry = m_pOperatorList->currentItem() ? m_pOperatorList->currentItem()->text() : QString();
    m_pSmoothingGroup->setTitle(entry + " " + Tr("Glättung"));
    m_pParameterGroup->setTitle(entry);
    // The de-ghost, depth and dynamic controls are refreshed only once the dynamic group's slider
    // exists.
    if (m_pSigmoidSlider) {
        m_pSigmoidSlider->setValueSilent(m_state.sigmoid.value);
        m_pDepthSmoothSlider->setValueSilent(m_state.depthSmooth.value);
        m_pDepthErodeSlider->setValueSilent(m_state.depthErode.value);
        m_pDepthInvertButton->setChecked(m_state.depthInverted);
        RefreshDeGhostControls();
        UpdateSigmoidCurve();
    }
    m_bRefreshing = false;
}

void ZyrOperatorDockWidget::CopyFusionSettings(CExposureSeries& series) {
    // The series receives the current kernel and parameters from the state; the widgets are not
    // read.
    series.m_sFusionKernel = m_state.CurrentKernel();
    m_state.GetCurrentParameters(series.m_Params);
}

void ZyrOperatorDockWidget::ResetPreset() {
    m_state.ResetPreset();
    RefreshControls();
}

void ZyrOperatorDockWidget::ResetOperators() {
    m_state.ResetOperators();
    RefreshControls();
}

// The preset, smoothing and operator handlers follow one pattern: they ignore signals caused by a
// refresh, change the state, then refresh every control.
void ZyrOperatorDockWidget::comboBoxIndexChanged(int index) {
    if (m_bRefreshing) return;
    m_state.ChoosePreset(index);
    RefreshControls();
}

void ZyrOperatorDockWidget::smoothingSelected(int index) {
    if (m_bRefreshing) return;
    m_state.ChooseSmoothing(index);
    RefreshControls();
}

void ZyrOperatorDockWidget::operatorSelected(int row) {
    if (m_bRefreshing) return;
    m_state.SelectOperator(row);
    RefreshControls();
}

void ZyrOperatorDockWidget::parameterSliderValueChanged() {
    if (m_bRefreshing) return;
    // Searches every row and slot for the sender. Since each slider sits in exactly one cell, at
    // most one parameter is set per call.
    for (size_t r = 0; r < m_sliders.size(); ++r)
        for (int j = 0; j < OperatorDefs::kSlots; ++j)
            if (m_sliders[r][size_t(j)] && m_sliders[r][size_t(j)] == sender())
                m_state.SetParameter(int(r), j, m_sliders[r][size_t(j)]->value());
    RefreshControls();
}

// Double-click and the context menu's reset both land here, which resets that row in the state
// before refreshing.
void ZyrOperatorDockWidget::itemDoubleClicked(QListWidgetItem* item) {
    if (!item) return;
    m_state.ResetRowReported(m_pOperatorList->row(item));
    RefreshControls();
}

void ZyrOperatorDockWidget::listItemEntered(QListWidgetItem* item) {
    if (!item) return;
    // The key is "tooltip " followed by the item's kernel, translated in the operators context. It
    // is set on the whole list, so it follows the last item entered.
    m_pOperatorList->setToolTip(Tip(TrOp("tooltip " + item->data(Qt::UserRole).toString())));
}

void ZyrOperatorDockWidget::SyncFusionButtons() {
    // The fusion combo is the source of truth. Index 0 checks the first mode button; any other
    // index checks the second and shows the metric row.
    const bool integral = m_pFusionList->currentIndex() != 0;
    m_methodButtons[0]->setChecked(!integral);
    m_methodButtons[1]->setChecked(integral);
    m_pScenarioLabel->setVisible(integral);
    m_pMetricList->setVisible(integral);
}

void ZyrOperatorDockWidget::zyrFusionButtonClicked() {
    if (sender() == m_methodButtons[0]) m_pFusionList->setCurrentIndex(0);
    if (sender() == m_methodButtons[1]) m_pFusionList->setCurrentIndex(1);
    // Clicking a checkable button toggles it. Syncing afterwards restores the check state from the
    // combo.
    SyncFusionButtons();
}

void ZyrOperatorDockWidget::zyrFusionSumButtonClicked() {
    for (size_t i = 0; i < 3; ++i) {
        // Only a sum button that has just been checked clears the other two sums. Unchecking a
        // button may leave all three off, and the sharp button (index 3) is never touched.
        if (sender() != m_sumButtons[i] || !m_sumButtons[i]->isChecked()) continue;
        for (size_t k = 0; k < 3; ++k)
            if (k != i) m_sumButtons[k]->setChecked(false);
    }
    // Every sum or sharp click asks for a forced recalculation, whether or not anything changed.
    emit operatorUpdatedForced();
}

void ZyrOperatorDockWidget::exportLRButtonClicked() {
    if (hooks.exportToHost) hooks.exportToHost();
}

void ZyrOperatorDockWidget::exportCancelButtonClicked() {
    if (hooks.exitWithoutSaving) hooks.exitWithoutSaving();
}

// ---- de-ghosting ----

void ZyrOperatorDockWidget::BuildDeGhostGroup() {
    auto* layout = new QVBoxLayout;
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pDeGhostGroupBox = Group(Tr("Geisterbildkorrektur"), "RAW DeGhost Groupbox", layout);
    // A checkable group box also enables or disables its children with its check state.
    m_pDeGhostGroupBox->setCheckable(true);
    auto* row = new QHBoxLayout;
    m_pDeGhostLocalCheckBox = new QCheckBox(Tr("use local MTB"));
    m_pDeGhostLocalCheckBox->setToolTip(Tip(Tr("tooltip use local MTB")));
    m_pDeGhostLocalComboBox = new GUI::CComboBox;
    m_pDeGhostLocalComboBox->setFixedSize(130, 24);
    m_pDeGhostLocalComboBox->setToolTip(Tip(Tr("LocalMTB Method")));
    for (const char* m : {"Landschaft/Himmel", "Straßen/Gebäude", "Menschen/Tiere", "Sportwagen/Feuer"})
        m_pDeGhostLocalComboBox->addItem(Tr(m));
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    row->addWidget(m_pDeGhostLocalCheckBox);
    row->addWidget(m_pDeGhostLocalComboBox);
    layout->addLayout(row);
    m_pDeGhostBlendSlider = new ZyrSlider(this, Tr("Intensität"), Tr("schwach"), Tr("stark"), "%", 0, 200, 5, 1, false,
                                          "stop:0 #3f3f3f, stop:1 #bfbfbf", false);
    m_pDeGhostBlendSlider->setToolTip(Tip(Tr("RAW DeGhost Slider Intensität")));
    m_pDeGhostSlider = new ZyrSlider(this, Tr("Schärfe"), Tr("weich"), Tr("scharf"), "%", 1, 100, 5, 1, false,
                                     "stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, "
                                     "stop:0.55 #3f3f3f, stop:0.65 #ffffff, stop:0.74 #3f3f3f, stop:0.82 #ffffff, "
                                     "stop:0.89 #3f3f3f, stop:0.95 #ffffff, stop:1.00 #3f3f3f",
                                     false);
    m_pDeGhostSlider->setToolTip(Tip(Tr("RAW DeGhost Slider Schärfe")));
    for (ZyrSlider* s : {m_pDeGhostBlendSlider, m_pDeGhostSlider}) {
        s->setSpinBoxVisible(false);
        // Both de-ghost sliders reset to the middle of their range.
        s->setDefaultValueRel(0.5f);
        layout->addWidget(s);
    }
    m_pDeGhostPanoramaCheckBox = new QCheckBox(Tr("panorama checkbox"));
    m_pDeGhostPanoramaCheckBox->setToolTip(Tip(Tr("tooltip panorama checkbox")));
    layout->addWidget(m_pDeGhostPanoramaCheckBox);
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &ZyrOperatorDockWidget::deGhostGroupBoxClicked);
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &ZyrOperatorDockWidget::deGhostLocalCheckBoxClicked);
    connect(m_pDeGhostLocalComboBox, &QComboBox::currentIndexChanged, this,
            &ZyrOperatorDockWidget::deGhostLocalComboBoxIndexChanged);
    connect(m_pDeGhostBlendSlider, &ZyrSlider::valueUpdated, this, &ZyrOperatorDockWidget::deGhostBlendSliderValueChanged);
    connect(m_pDeGhostSlider, &ZyrSlider::valueUpdated, this, &ZyrOperatorDockWidget::deGhostSliderValueChanged);
    connect(m_pDeGhostPanoramaCheckBox, &QCheckBox::clicked, this, &ZyrOperatorDockWidget::deGhostPanoramaCheckBoxClicked);
    m_pDeGhostGroupBox->hide();
    ContentLayout()->addWidget(m_pDeGhostGroupBox);
}

void ZyrOperatorDockWidget::RefreshDeGhostControls() {
    const SDeghostValues& d = m_state.deghost;
    // The blockers keep the de-ghost handlers from reading the widgets back while they are being
    // set from the state.
    const QSignalBlocker b0(m_pDeGhostGroupBox), b1(m_pDeGhostLocalCheckBox), b2(m_pDeGhostLocalComboBox),
        b3(m_pDeGhostBlendSlider), b4(m_pDeGhostSlider), b5(m_pDeGhostPanoramaCheckBox);
    m_pDeGhostGroupBox->setChecked(d.groupChecked);
    m_pDeGhostLocalCheckBox->setChecked(d.localMtb);
    m_pDeGhostLocalComboBox->setCurrentIndex(d.localMethod);
    // Whether the method combo is usable is decided by the state's LocalMethodEnabled rule.
    m_pDeGhostLocalComboBox->setEnabled(d.LocalMethodEnabled());
    m_pDeGhostBlendSlider->setValueRel(d.blend);
    m_pDeGhostSlider->setValueRel(d.strength);
    m_pDeGhostPanoramaCheckBox->setChecked(d.panorama);
}

void ZyrOperatorDockWidget::ReadDeGhostControls() {
    // The reverse of RefreshDeGhostControls: the widgets are copied into the state, then the
    // result is pushed to the raw window through the hook.
    SDeghostValues& d = m_state.deghost;
    d.groupChecked = m_pDeGhostGroupBox->isChecked();
    d.localMtb = m_pDeGhostLocalCheckBox->isChecked();
    d.localMethod = m_pDeGhostLocalComboBox->currentIndex();
    d.blend = m_pDeGhostBlendSlider->valueRel();
    d.strength = m_pDeGhostSlider->valueRel();
    d.panorama = m_pDeGhostPanoramaCheckBox->isChecked();
    m_pDeGhostLocalComboBox->setEnabled(d.LocalMethodEnabled());
    if (hooks.deghostToRawWindow) hooks.deghostToRawWindow(d);
}

void ZyrOperatorDockWidget::TakeDeGhostSettings() {
    if (!hooks.deghostFromRawWindow) return;
    // An empty optional from the hook leaves the state and the widgets unchanged.
    if (const std::optional<SDeghostValues> d = hooks.deghostFromRawWindow()) {
        m_state.deghost = *d;
        RefreshDeGhostControls();
    }
}

void ZyrOperatorDockWidget::deGhostGroupBoxClicked() {
    if (m_bRefreshing) return;
    // The state and the raw window get the new check state before the confirmation. A refusal
    // below restores the opposite value and pushes it again.
    ReadDeGhostControls();
    // While the group is hidden, a click only records the state and starts no recalculation or
    // clearing.
    if (!m_pDeGhostGroupBox->isVisible()) return;
    const bool on = m_pDeGhostGroupBox->isChecked();
    if (hooks.confirmationsOn && hooks.confirmationsOn() && hooks.ask) {
        const bool yes = on ? hooks.ask(Tr("automatische Geisterbildkorrektur aktivieren?"),
                                        Tr("Sollen die aktuellen Gewichte wirklich gelöscht und die automatische "
                                           "Geisterbildkorrektur aktiviert werden?"))
                            : hooks.ask(Tr("automatische Geisterbildkorrektur deaktivieren?"),
                                        Tr("Sollen die aktuellen Gewichte wirklich gelöscht und die "
                                           "Geisterbildkorrektur deaktiviert werden?"));
        if (!yes) {
            m_state.deghost.groupChecked = !on;
            RefreshDeGhostControls();
            if (hooks.deghostToRawWindow) hooks.deghostToRawWindow(m_state.deghost);
            return;
        }
    }
    // Checking the group recalculates de-ghosting, and unchecking it clears de-ghosting.
    if (on && hooks.recalculateDeGhosting) hooks.recalculateDeGhosting(true);
    if (!on && hooks.clearDeGhosting) hooks.clearDeGhosting(true);
}

void ZyrOperatorDockWidget::deGhostLocalCheckBoxClicked() {
    ReadDeGhostControls();
    // The method combo's enabled state is set here from localMtb alone, after ReadDeGhostControls
    // has set it from LocalMethodEnabled.
    m_pDeGhostLocalComboBox->setEnabled(m_state.deghost.localMtb);
    if (hooks.recalculateDeGhosting) hooks.recalculateDeGhosting(true);
}

void ZyrOperatorDockWidget::deGhostLocalComboBoxIndexChanged(int) {
    ReadDeGhostControls();
    if (hooks.recalculateDeGhosting) hooks.recalculateDeGhosting(true);
}

// Panorama and sharpness changes take the same path as a method change: read the widgets, then
// recalculate de-ghosting.
void ZyrOperatorDockWidget::deGhostPanoramaCheckBoxClicked() { deGhostLocalComboBoxIndexChanged(0); }
void ZyrOperatorDockWidget::deGhostSliderValueChanged() { deGhostLocalComboBoxIndexChanged(0); }

void ZyrOperatorDockWidget::deGhostBlendSliderValueChanged() {
    ReadDeGhostControls();
    // A blend change does not recalculate de-ghosting. It asks only for a forced update, and only
    // when the seriesExists hook reports a series.
    if (hooks.seriesExists && hooks.seriesExists()) emit operatorUpdatedForced();
}

// ---- depth map ----

void ZyrOperatorDockWidget::BuildDepthGroup() {
    auto* layout = new QVBoxLayout;
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pDepthGroup = Group(Tr("Tiefenkarte"), nullptr, layout);
    m_pDepthInvertButton = new QPushButton(OperatorDockIcon("ExposureSeriesInvertOrder"), "  " + Tr("Tiefenkarte invertieren"));
    m_pDepthInvertButton->setToolTip(Tip(Tr("tooltip Tiefenkarte invertieren checkbox")));
    m_pDepthInvertButton->setFixedHeight(28);
    m_pDepthInvertButton->setCheckable(true);
    layout->addWidget(m_pDepthInvertButton);
    m_pDepthSmoothSlider = new ZyrSlider(this, Tr("Depthmap Glättung"), "-", "+", "%", 0, 100, 10, 1, false,
                                         "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, "
                                         "stop:0.26 #3f3f3f, stop:0.35 #afafaf, stop:0.45 #4f4f4f, stop:0.56 #9f9f9f, "
                                         "stop:0.68 #5f5f5f, stop:0.82 #8f8f8f, stop:1 #6f6f6f",
                                         false);
    m_pDepthSmoothSlider->setToolTip(Tip(Tr("Tooltip Depthmap Smooth Slider")));
    m_pDepthErodeSlider = new ZyrSlider(this, Tr("Depthmap Erode"), "-", "+", "%", 0, 100, 10, 1, false,
                                        "stop:0 #5f5f5f, stop:0.18 #9f9f9f, stop:0.32 #5f5f5f, stop:0.44 #9f9f9f, "
                                        "stop:0.55 #5f5f5f, stop:0.65 #9f9f9f, stop:0.74 #5f5f5f, stop:0.82 #9f9f9f, "
                                        "stop:0.89 #5f5f5f, stop:0.95 #9f9f9f, stop:1 #5f5f5f",
                                        false);
    m_pDepthErodeSlider->setToolTip(Tip(Tr("Tooltip Depthmap Erode Slider")));
    // Only the smoothing slider takes its default from the state.
    m_pDepthSmoothSlider->setDefaultValue(m_state.depthSmooth.defaultValue);
    for (ZyrSlider* s : {m_pDepthSmoothSlider, m_pDepthErodeSlider}) {
        s->setSpinBoxVisible(false);
        layout->addWidget(s);
        connect(s, &ZyrSlider::valueUpdated, this, &ZyrOperatorDockWidget::depthmapChanged);
    }
    auto* save = new QPushButton(OperatorDockIcon("TiefenkarteSpeichern"), Tr("Tiefenkarte speichern"));
    save->setToolTip(Tip(Tr("tooltip Tiefenkarte speichern button")));
    save->setFixedHeight(30);
    layout->addWidget(save);
    // The invert button and both sliders share depthmapChanged, which reads all three controls on
    // every change.
    connect(m_pDepthInvertButton, &QPushButton::clicked, this, &ZyrOperatorDockWidget::depthmapChanged);
    connect(save, &QPushButton::clicked, this, &ZyrOperatorDockWidget::depthmapSaveButtonClicked);
    m_pDepthGroup->hide();
    ContentLayout()->addWidget(m_pDepthGroup);
}

void ZyrOperatorDockWidget::depthmapChanged() {
    if (m_bRefreshing) return;
    m_state.depthSmooth.SetValue(m_pDepthSmoothSlider->value());
    m_state.depthErode.SetValue(m_pDepthErodeSlider->value());
    m_state.depthInverted = m_pDepthInvertButton->isChecked();
    emit operatorUpdatedForced();
}

void ZyrOperatorDockWidget::depthmapSaveButtonClicked() {
    if (hooks.saveDepthMap) hooks.saveDepthMap();
}

// ---- dynamic range ----

void ZyrOperatorDockWidget::BuildDynamicGroup() {
    auto* layout = new QVBoxLayout;
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pDynamicGroup = Group(Tr("Zyr-Dynamik"), nullptr, layout);
    // The compression slider runs from -100 to 100. The state keeps it as a value and as a
    // relative value (SetRel, Rel) for the curve and the optimizer.
    m_pSigmoidSlider = new ZyrSlider(this, Tr("Kompression"), "-", "+", "%", -100, 100, 10, 1, false, " ", false);
    m_pSigmoidSlider->setSpinBoxVisible(false);
    m_pSigmoidSlider->setToolTip(Tip(Tr("Zyr Dynamik Slider Tooltip")));
    m_pSigmoidSlider->setDefaultValue(m_state.sigmoid.defaultValue);
    layout->addWidget(m_pSigmoidSlider);
    connect(m_pSigmoidSlider, &ZyrSlider::valueUpdated, this, &ZyrOperatorDockWidget::sigmoidSliderValueChanged);
    auto* row = new QHBoxLayout;
    struct SButton {
        const char *text, *tip;
        void (ZyrOperatorDockWidget::*slot)();
    } buttons[] = {
        {"Hochkontrast", "Tooltip Sigmoid Hochkontrast Button", &ZyrOperatorDockWidget::sigmoidDarkButtonClicked},
        {"Optimal", "Tooltip Sigmoid Optimal Button", &ZyrOperatorDockWidget::sigmoidOptimalButtonClicked},
        {"Komprimiert", "Tooltip Sigmoid Komprimiert Button", &ZyrOperatorDockWidget::sigmoidBrightButtonClicked},
    };
    // Each button is paired with a power in its handler: Hochkontrast 6.0, Optimal 2.2 and
    // Komprimiert 0.5.
    for (size_t i = 0; i < 3; ++i) {
        auto* b = new QPushButton(Tr(buttons[i].text));
        b->setFixedSize(75, 20);
        b->setToolTip(Tip(Tr(buttons[i].tip)));
        connect(b, &QPushButton::clicked, this, buttons[i].slot);
        row->addWidget(b);
        m_dynamicButtons[i] = b;
    }
    layout->addLayout(row);
    m_pCurveLabel = new QLabel;
    m_pCurveLabel->setFixedSize(kCurveWidth, kCurveHeight);
    m_pCurveLabel->setToolTip(Tip(Tr("tooltip Zyr Dynamik Label Tooltip")));
    layout->addWidget(m_pCurveLabel);
    m_pDynamicText = new QLabel;
    m_pDynamicText->setFixedSize(kCurveWidth, 20);
    m_pDynamicText->setToolTip(Tip(Tr("tooltip Zyr Dynamik anzeige")));
    m_pDynamicText->hide();
    layout->addWidget(m_pDynamicText);
    m_pDynamicGroup->hide();
    ContentLayout()->addWidget(m_pDynamicGroup);
}

void ZyrOperatorDockWidget::UpdateSigmoidCurve() {
    // A 236 × 150 buffer of 32-bit pixels starts zeroed. The curve is drawn into it with a row
    // length of kCurveWidth pixels, so each row is 944 bytes.
    std::vector<uint32_t> pixels(size_t(kCurveWidth) * kCurveHeight, 0u);
    MP_UI_DrawSigmoidCurve(pixels.data(), kCurveWidth, kCurveHeight, kCurveWidth, m_state.sigmoid.Rel());
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), kCurveWidth, kCurveHeight, kCurveWidth * 4,
                       QImage::Format_ARGB32);
    // The QImage only wraps the vector's memory, so it is copied before the vector goes away at
    // the end of the function.
    m_pCurveLabel->setPixmap(QPixmap::fromImage(image.copy()));
}

void ZyrOperatorDockWidget::UpdateDynamicRangeText(bool seriesExists, bool previewOnly, double ratio) {
    if (!seriesExists) return;
    // With no series the text is left as it is. In preview-only mode a fixed message replaces the
    // ratio.
    m_pDynamicText->setText(previewOnly ? Tr("Dynamik: nur im Vollbild-Modus") : FormatDynamicRange(ratio));
}

void ZyrOperatorDockWidget::sigmoidSliderValueChanged() {
    if (m_bRefreshing) return;
    m_state.sigmoid.SetValue(m_pSigmoidSlider->value());
    UpdateSigmoidCurve();
    emit operatorUpdatedForced();
}

void ZyrOperatorDockWidget::sigmoidDarkButtonClicked() {
    // The usage key is counted before the optimizer starts, even when OptimizeSigmoid then returns
    // without running.
    if (hooks.countUsage) hooks.countUsage("m_iZyrDynamicHighUsed");
    OptimizeSigmoid(6.0f);
}

void ZyrOperatorDockWidget::sigmoidOptimalButtonClicked() {
    if (hooks.countUsage) hooks.countUsage("m_iZyrDynamicOptimalUsed");
    OptimizeSigmoid(2.2f);
}

void ZyrOperatorDockWidget::sigmoidBrightButtonClicked() {
    if (hooks.countUsage) hooks.countUsage("m_iZyrDynamicCompressedUsed");
    OptimizeSigmoid(0.5f);
}

void ZyrOperatorDockWidget::OptimizeSigmoid(float power) {
    // The optimizer needs at least one luminance hook. A second press while it is running is
    // ignored.
    if (m_optimizer.Running() || (!hooks.meanLuminance && !hooks.measureLuminance)) return;
    m_optimizer.Start(power);
    m_pDynamicGroup->setEnabled(false);  // the user's input waits for the steps
    StepOptimizer();
}

void ZyrOperatorDockWidget::StepOptimizer() {
    if (!hooks.measureLuminance) {
        // This synchronous path is reached only when meanLuminance is set, which the check in
        // OptimizeSigmoid ensures.
        ApplyOptimizerStep(hooks.meanLuminance());
        return;
    }
    // Measured on a worker: the step follows when the value arrives.
    const QPointer<ZyrOperatorDockWidget> self(this);
    // The QPointer drops the answer if the dock was destroyed first. The Running check drops it if
    // the run has already finished.
    hooks.measureLuminance([self](float meanLuminance) {
        if (self && self->m_optimizer.Running()) self->ApplyOptimizerStep(meanLuminance);
    });
}

void ZyrOperatorDockWidget::ApplyOptimizerStep(float meanLuminance) {
    // The optimizer turns the measured mean luminance into the next relative sigmoid value, which
    // is stored in the state and shown on the slider.
    const float value = m_optimizer.Step(meanLuminance);
    m_state.sigmoid.SetRel(value);
    {
        const QSignalBlocker blocker(m_pSigmoidSlider);
        m_pSigmoidSlider->setValueSilent(m_state.sigmoid.value);
    }
    UpdateSigmoidCurve();
    // The dynamic group stays disabled until the optimizer reports that it has finished.
    if (!m_optimizer.Running()) m_pDynamicGroup->setEnabled(true);
    emit operatorUpdatedForced();  // the recalculation's report comes back through OnRecalculated
}

void ZyrOperatorDockWidget::OnRecalculated() {
    // Each recalculation finished while a run is active measures again and takes the next step.
    // The loop ends when Step leaves the optimizer stopped.
    if (m_optimizer.Running()) StepOptimizer();
}

// ---- project ----

void ZyrOperatorDockWidget::SaveProject(QSettings& settings, const QString&) { m_state.SaveProject(settings); }

void ZyrOperatorDockWidget::LoadProject(QSettings& settings, const QString&) {
    {
        // With the dock's signals blocked, neither the state's callbacks nor the reset of the
        // metric and fusion combos report anything during the restore.
        const QSignalBlocker blocker(this);
        m_state.LoadProject(settings);
        const QSignalBlocker b1(m_pMetricList), b2(m_pFusionList);
        // Loading always returns the metric and fusion combos to their first entries. The buttons
        // and metric row are then synced to match.
        m_pMetricList->setCurrentIndex(0);
        m_pFusionList->setCurrentIndex(0);
        SyncFusionButtons();
        RefreshControls();
        // The restored de-ghost values are also pushed to the raw window, since RefreshControls
        // only updates the dock's own widgets.
        if (hooks.deghostToRawWindow) hooks.deghostToRawWindow(m_state.deghost);
    }
    emit operatorUpdated();  // one report for the whole restore
}
