/*
 * Keeps a chosen-operator list and a stack of parameter pages in step with a CChainEditor, which
 * owns the rows, the current row and every edit. Each list slot forwards one user action to the
 * editor and calls Refresh only when the editor reports a change; Refresh then rebuilds the items
 * from the editor's rows and shows the current page. Pages are created lazily per operator index
 * and kept in m_pages. After a chain load, PageStep spreads building, polishing and filling over
 * separate queued turns, and m_pagePending marks that gap so page controls are ignored until it
 * closes. A slider sweep alternates SweepStep with previewShown so that each recalculation waits
 * for its preview.
 */
#include "pipeline/widgets/ChainEditorPanel.h"

#include <QCoreApplication>
#include <QIcon>
#include <QListWidget>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "pipeline/widgets/ChainEditorIcons.h"
#include "pipeline/widgets/OperatorLists.h"
#include "app/widgets/ZyrSlider.h"
#include "pipeline/widgets/ParameterPageWidget.h"

namespace {

// The row an item had when the list was last filled (read after a drag-and-drop move).
constexpr int kChosenRowRole = Qt::UserRole + 2;

QString Tr(const char* text) { return QCoreApplication::translate("ZyrPostProcessingDockWidget", text); }

}  // namespace

CChainEditorPanel::CChainEditorPanel(const COperatorRegister& reg, IChainEditorHost& host, QWidget* parent)
    : QWidget(parent), m_editor(std::make_unique<CChainEditor>(reg, host)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // The list is sized from its row count in Refresh; zero rows gives the starting height.
    m_list = new _QListWidget(this);
    m_list->setObjectName(QStringLiteral("m_pChoosenListWidget"));
    m_list->setDragEnabled(true);
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFixedWidth(230);
    m_list->setFixedHeight(ChosenListHeight(0));
    layout->addWidget(m_list);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("m_pParameterStackedWidget"));
    m_stack->hide();
    layout->addWidget(m_stack);
    layout->addStretch(1);

    connect(m_list, &QListWidget::itemDoubleClicked, this, &CChainEditorPanel::removeOperator);
    connect(m_list, &_QListWidget::itemContextRemoveClicked, this, &CChainEditorPanel::removeOperator);
    connect(m_list, &_QListWidget::itemContextRemoveAllClicked, this, &CChainEditorPanel::removeAllOperators);
    connect(m_list, &_QListWidget::itemContextCopyClicked, this, &CChainEditorPanel::copyOperator);
    connect(m_list, &_QListWidget::itemContextResetClicked, this, &CChainEditorPanel::resetOperator);
    connect(m_list, &QListWidget::itemChanged, this, &CChainEditorPanel::operatorItemChanged);
    connect(m_list, &QListWidget::currentRowChanged, this, &CChainEditorPanel::selectOperator);
    connect(m_list, &_QListWidget::orderChanged, this, &CChainEditorPanel::operatorOrderChanged);
    connect(m_list, &_QListWidget::contextFilterAllActivate, this, [this] { groupSwitch(eGroupAllActive); });
    connect(m_list, &_QListWidget::contextFilterAllToggle, this, [this] { groupSwitch(eGroupUpToThis); });
    connect(m_list, &_QListWidget::contextFilterAllSingle, this, [this] { groupSwitch(eGroupOnlyThis); });
    connect(m_list, &_QListWidget::contextFilterAllDeactivate, this, [this] { groupSwitch(eGroupAllInactive); });
    // The pictures of the list and the pages are drawn once the program is idle after start-up.
    QTimer::singleShot(0, this, [] { WarmChainEditorIcons(); });
}

CChainEditorPanel::~CChainEditorPanel() = default;

// The page is parented to the stack, which therefore owns and deletes it. It stays in m_pages for
// the panel's life, so each operator index gets one page.
CParameterPageWidget* CChainEditorPanel::PageWidget(int op) {
    if (op < 0) return nullptr;
    auto it = m_pages.find(op);
    if (it != m_pages.end()) return it->second;
    // Made hidden and put on the stack when first shown (the first widget a stack takes becomes
    // its current one and is shown and polished at once).
    auto* page = new CParameterPageWidget(m_editor->Page(op), m_stack);
    page->hide();
    // Paste state and image size are copied in here because later broadcasts reach only pages that
    // already exist.
    page->SetPasteEnabled(m_editor->CanPaste());
    if (m_imageWidth > 0) page->AdaptToImage(m_imageWidth, m_imageHeight);
    connect(page, &CParameterPageWidget::controlChanged, this, &CChainEditorPanel::controlChanged);
    connect(page, &CParameterPageWidget::geometryButtonPressed, this, &CChainEditorPanel::geometryButtonPressed);
    connect(page, &CParameterPageWidget::textureButtonPressed, this, [this, page](int k) { textureButtonPressed(page, k); });
    // A click from any page other than the current row's is dropped.
    connect(page, &CParameterPageWidget::layerModeBrowserPressed, this, [this, page] {
        if (m_editor->CurrentRow() >= 0 && page == CurrentPageWidget()) emit layerModeBrowserPressed();
    });
    m_pages.emplace(op, page);
    return page;
}

CParameterPageWidget* CChainEditorPanel::CurrentPageWidget() {
    // Flushing a pending chain-load page first makes the returned page hold the current entry and
    // not a stale one.
    if (m_pagePending) ShowCurrentPage();
    return PageWidget(m_editor->CurrentOperator());
}

void CChainEditorPanel::SetChain(CPostProcessing* chain) {
    m_editor->SetChain(chain);
    Refresh(true);
}

void CChainEditorPanel::ShowCurrentPage() {
    // Cleared first, so any pending PageStep that runs later returns at once.
    m_pagePending = false;
    if (CParameterPageWidget* page = PageWidget(m_editor->CurrentOperator())) {
        page->ShowState();
        // A page joins the stack only the first time it is shown; see PageWidget for why.
        if (m_stack->indexOf(page) < 0) m_stack->addWidget(page);
        m_stack->setCurrentWidget(page);
    }
}

void CChainEditorPanel::SchedulePageStep() {
    // Coalesces requests: however many chain loads happen in one turn, only one PageStep is
    // queued.
    if (m_pageStepScheduled) return;
    m_pageStepScheduled = true;
    QTimer::singleShot(0, this, &CChainEditorPanel::PageStep);
}

// Does one stage per turn and queues the next. For example, for an operator never shown before,
// turn one builds the page, turn two polishes it and turn three fills and shows it. A built,
// polished page is shown in the first turn, and with no current operator the pending flag is
// simply cleared.
void CChainEditorPanel::PageStep() {
    m_pageStepScheduled = false;
    if (!m_pagePending) return;
    const int op = m_editor->CurrentOperator();
    const auto it = m_pages.find(op);
    if (op >= 0 && it == m_pages.end()) {
        PageWidget(op);
        SchedulePageStep();
    } else if (op >= 0 && !it->second->testAttribute(Qt::WA_WState_Polished)) {
        it->second->ensurePolished();
        SchedulePageStep();
    } else {
        ShowCurrentPage();
    }
}

void CChainEditorPanel::AdaptToImage(int w, int h) {
    m_imageWidth = w;
    // Stored so that pages built later can adapt in PageWidget.
    m_imageHeight = h;
    for (auto& [op, page] : m_pages) page->AdaptToImage(w, h);
}

// Null restores the panel's own engine, so m_engine is never null.
void CChainEditorPanel::SetSweepEngine(ISweepEngine* engine) { m_engine = engine ? engine : &m_defaultEngine; }

void CChainEditorPanel::Refresh(bool pageLater) {
    // The item and row slots return early while this is set; it stays set until the page has been
    // shown.
    m_refreshing = true;
    {
        // Blocks the list's signals while items are rewritten, so itemChanged and
        // currentRowChanged do not reach the editor.
        QSignalBlocker block(m_list);
        // The chain is dereferenced only inside the row loop, so a null chain is harmless when
        // there are no rows.
        const CPostProcessing* chain = m_editor->Chain();
        const auto& rows = m_editor->Rows();
        while (m_list->count() > int(rows.size())) delete m_list->takeItem(m_list->count() - 1);
        while (m_list->count() < int(rows.size())) m_list->addItem(new QListWidgetItem);
        for (int r = 0; r < int(rows.size()); ++r) {
            QListWidgetItem* item = m_list->item(r);
            // Row r is read from the chain's operator r, so the editor's rows must follow the
            // chain's operator order.
            const SPPOperator& e = chain->Operators()[size_t(r)];
            const int op = rows[size_t(r)].operatorIndex;
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
            // Entries with an operator index show its display name; the others show the raw kernel
            // name.
            item->setText(op >= 0 ? e.displayName : e.kernel);
            item->setData(Qt::UserRole, e.kernelHash);
            item->setData(kOperatorIndexRole, op);
            item->setData(kChosenRowRole, r);
            item->setCheckState(rows[size_t(r)].checked ? Qt::Checked : Qt::Unchecked);
            const uint32_t summary = m_editor->BlendSummary(r);
            if (const char* icon = LayerModeIconName(summary)) item->setIcon(ChainEditorIcon(QString::fromLatin1(icon)));
            // The description is looked up under the key "tooltip " plus the kernel name, and only
            // for entries with an operator.
            const QString description = op >= 0 ? QCoreApplication::translate(
                "PPOperators.xml", (QStringLiteral("tooltip ") + e.kernel).toUtf8().constData()) : QString();
            item->setToolTip(QStringLiteral("<H4><p>") + Tr("Layer Effekt: ") + Tr(LayerModeStateText(summary)) +
                             QStringLiteral("<br/><br/>") + description + QStringLiteral("</p></H4><p></p>"));
        }
        m_list->setCurrentRow(m_editor->CurrentRow());
    }
    // A chain load defers the page with pageLater; edits made by the user show it at once.
    if (pageLater) {
        m_pagePending = true;
        SchedulePageStep();
    } else {
        ShowCurrentPage();
    }
    // The stack shows while there is a row to edit.
    m_stack->setVisible(!m_editor->Rows().empty() && m_editor->CurrentOperator() >= 0);
    m_list->setFixedHeight(ChosenListHeight(m_list->count()));
    m_refreshing = false;
    int checked = 0;
    // For example, three rows with two checked emit (2, 3).
    for (int r = 0; r < m_list->count(); ++r) checked += m_list->item(r)->checkState() == Qt::Checked ? 1 : 0;
    emit chosenChanged(checked, m_list->count());
}

void CChainEditorPanel::addNewOperator(QListWidgetItem* item) {
    if (!item) return;
    bool ok = false;
    // Items without an integer operator index are ignored.
    const int op = item->data(kOperatorIndexRole).toInt(&ok);
    if (!ok || !m_editor->AddNew(op)) return;
    Refresh();
}

void CChainEditorPanel::copyOperator(QListWidgetItem* item) {
    if (item && m_editor->Copy(m_list->row(item))) Refresh();
}

void CChainEditorPanel::removeOperator(QListWidgetItem* item) {
    if (item && m_editor->Remove(m_list->row(item))) Refresh();
}

void CChainEditorPanel::removeAllOperators() {
    if (m_editor->RemoveAll()) Refresh();
}

void CChainEditorPanel::resetOperator(QListWidgetItem* item) {
    if (item && m_editor->Reset(m_list->row(item))) Refresh();
}

void CChainEditorPanel::operatorItemChanged(QListWidgetItem* item) {
    if (m_refreshing || !item) return;
    const int row = m_list->row(item);
    // Guards against an item that is not in the list or lies beyond the editor's rows.
    if (row < 0 || row >= int(m_editor->Rows().size())) return;
    // Only a real change of the check box is a command; other item changes are not.
    if (m_editor->SetChecked(row, item->checkState() == Qt::Checked)) Refresh();
}

void CChainEditorPanel::selectOperator(int row) {
    if (m_refreshing || row < 0) return;
    if (m_editor->Select(row)) Refresh();
}

void CChainEditorPanel::operatorOrderChanged() {
    std::vector<int> previous;
    // previous[newRow] is the item's old row. For example, dragging the third of rows A, B and C
    // to the top gives {2, 0, 1}.
    for (int r = 0; r < m_list->count(); ++r) previous.push_back(m_list->item(r)->data(kChosenRowRole).toInt());
    const int current = m_list->currentRow();
    // The moved row stays selected at its new position.
    if (m_editor->Reorder(previous) && current >= 0) m_editor->Select(current);
    // Refreshes even when Reorder fails, so the list snaps back to the editor's order.
    Refresh();
}

void CChainEditorPanel::groupSwitch(int which) {
    std::vector<int> selected;
    // Passes every selected row, not only the current one; the lambdas in the constructor supply
    // which.
    for (QListWidgetItem* item : m_list->selectedItems()) selected.push_back(m_list->row(item));
    if (m_editor->GroupSwitch(EChosenGroupSwitch(which), selected)) Refresh();
}

void CChainEditorPanel::controlChanged(int kind, int k) {
    // A control of the page shown before a chain load is not the current entry's: the page state
    // it wrote into is filled from the entry again.
    if (m_pagePending) {
        // Selecting the same row again refills the page from the entry, which undoes the stale
        // write.
        if (m_editor->CurrentRow() >= 0) m_editor->Select(m_editor->CurrentRow());
        return;
    }
    if (!m_editor->ControlChanged(EPPParamType(kind), k)) return;
    // A layer row or a geometry changes the row's icon; the rest only the preview.
    if (kind == eCOMBO || kind == eGEO) Refresh();
}

void CChainEditorPanel::geometryButtonPressed(int button, int g) {
    // Buttons on a page still waiting after a chain load are ignored, like its other controls.
    if (m_pagePending) return;
    switch (button) {
    case eGeoEdit: m_editor->GeometryEdit(g); break;
    case eGeoCopy:
        if (m_editor->GeometryCopy(g))
            for (auto& [op, page] : m_pages) page->SetPasteEnabled(true);
        break;
    case eGeoPaste: m_editor->GeometryPaste(g); break;
    case eGeoPreset:
        m_editor->GeometryPreset(g);
        if (m_editor->CanPaste())
            for (auto& [op, page] : m_pages) page->SetPasteEnabled(true);
        break;
    case eGeoDelete: m_editor->GeometryDelete(g); break;
    }
    // Refreshes after every button, including any value the switch does not handle.
    Refresh();
}

void CChainEditorPanel::sliderButtonPressed(int k) {
    // A sweep already running is left alone; a finished one is replaced.
    if (m_sweep && m_sweep->Running()) return;
    m_sweep = std::make_unique<CSliderSweep>(*m_editor, *m_engine);
    // Only a slider of the current page sweeps; the host asks about the preview mode first.
    if (!m_sweep->CanStart(k) || !m_editor->Host().BeginSweep() || !m_sweep->Start(k)) {
        m_sweep.reset();
        return;
    }
    // The first step runs in a later turn, so this slot returns before sweeping starts.
    QTimer::singleShot(0, this, &CChainEditorPanel::SweepStep);
}

void CChainEditorPanel::SweepStep() {
    if (!m_sweep || !m_sweep->Running()) return;
    const CSliderSweep::EStep step = m_sweep->Step();
    // Refreshes the page after every step so the slider shows the sweep's value.
    if (CParameterPageWidget* page = CurrentPageWidget()) page->ShowState();
    if (step == CSliderSweep::eRecalculate) {
        // The next step waits for this step's preview.
        m_waitingForPreview = true;
        m_editor->RunChainNow();
        m_editor->Host().ShowSweepCaption(m_sweep->Caption());
        return;
    }
    // A plain move queues the next step at once; any other step queues nothing, and the sweep goes
    // no further.
    if (step == CSliderSweep::eMoved) QTimer::singleShot(0, this, &CChainEditorPanel::SweepStep);
}

void CChainEditorPanel::previewShown() {
    // Previews that arrive when no sweep step is waiting are ignored.
    if (!m_waitingForPreview || !m_sweep) return;
    m_waitingForPreview = false;
    m_sweep->PreviewShown();
    QTimer::singleShot(0, this, &CChainEditorPanel::SweepStep);
}

void CChainEditorPanel::textureButtonPressed(CParameterPageWidget* page, int k) {
    // Only the current row's page picks, and only while there is a current row.
    if (m_editor->CurrentRow() < 0 || page != CurrentPageWidget()) return;
    ZyrSlider* slider = page->Slider(k);
    if (!slider) return;
    // The host offers textures within the slider's range, starting at its current value; a
    // negative result means nothing was chosen.
    const int chosen = m_editor->Host().SelectTexture(slider->minimum(), slider->maximum(), slider->value());
    if (chosen < 0) {
        m_editor->Host().NotBuilt(Tr("Textur wählen"));
        return;
    }
    // Set silently, then reported like a slider move so the change reaches the chain.
    slider->setValueSilent(chosen);
    emit slider->valueUpdated();
}
