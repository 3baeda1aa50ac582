/*
 * Builds a dialog in which the user picks two presets from the dock and sees their combination as
 * a result tile. showEvent refills both combo boxes from the dock's tiles and then calls
 * presetSelected. presetSelected redraws tiles A and B and rebuilds the result chain from the two
 * chosen chains. confirmClicked asks for a name, writes the result as a new user preset file and
 * hands its path to the dock. The text of the information dock is saved in showEvent, changed by
 * tabChanged and given back in done, and the dock pointer may be null, which turns most steps into
 * no-ops.
 */
#include "presets/catalogue/PresetCombineWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/MainWindowServices.h"
#include "app/Style.h"
#include "app/widgets/Editors.h"
#include "presets/catalogue/PresetIcons.h"
#include "presets/catalogue/PresetsDock.h"
#include "views/ExposureLabel.h"

namespace {
QString TipText(const char* text) {
    // Each tip is the translated text set as an HTML heading, followed by an empty paragraph.
    return QStringLiteral("<H4><p>") + ZyrPresetCombineWindow::tr(text) + QStringLiteral("</p></H4><p></p>");
}
}  // namespace

ZyrPresetCombineWindow::ZyrPresetCombineWindow(QWidget* parent, ZyrPresetsDockWidget* presetsDock)
    : ZyrInfoDialog(parent), m_pPresetsDock(presetsDock) {
    setWindowIcon(PresetIcons::Icon("PresetCombine"));
    setWindowTitle(tr("Voreinstellungen kombinieren"));

    auto* page = new QWidget(this);
    page->setObjectName("combine_addition");
    page->setStyleSheet(ActiveStyle().ReplaceStylePlaceholders(".QWidget { background: #STYLE_BACKGROUND+1; }"));
    auto* layout = new QVBoxLayout(page);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* upper = new QHBoxLayout();
    auto* columnA = new QVBoxLayout();
    auto* columnB = new QVBoxLayout();
    m_pComboA = new GUI::CComboBox(page);
    m_pComboB = new GUI::CComboBox(page);
    m_pComboA->setToolTip(TipText("PostProcessing Preset A"));
    m_pComboB->setToolTip(TipText("PostProcessing Preset B"));
    for (GUI::CComboBox* c : {m_pComboA, m_pComboB}) {
        c->setMaxVisibleItems(15);
        // Both combo boxes lead to the same slot, which always reads the current choice of both,
        // so a change to either one rebuilds all three tiles.
        connect(c, &QComboBox::currentIndexChanged, this, &ZyrPresetCombineWindow::presetSelected);
    }
    m_pTileA = MakeTile(page, "tooltip Preset Groupbox A");
    m_pTileB = MakeTile(page, "tooltip Preset Groupbox B");
    columnA->addWidget(m_pComboA);
    columnA->addWidget(m_pTileA);
    columnB->addWidget(m_pComboB);
    columnB->addWidget(m_pTileB);
    auto* plus = new QLabel(page);
    plus->setPixmap(PresetIcons::Icon("PresetCombineAdd").pixmap(32, 32));
    plus->setAlignment(Qt::AlignCenter);
    plus->setScaledContents(false);
    upper->addLayout(columnA);
    upper->addSpacing(10);
    upper->addWidget(plus);
    upper->addSpacing(10);
    upper->addLayout(columnB);
    layout->addLayout(upper);

    m_pResultTile = MakeTile(page, "tooltip Preset Groupbox Result");
    // The result thumbnail has a fixed size, and ShowChain renders it at this size.
    m_pResultTile->ThumbnailLabel()->setFixedSize(504, 320);
    auto* lower = new QHBoxLayout();
    lower->addStretch();
    lower->addWidget(m_pResultTile);
    lower->addStretch();
    layout->addLayout(lower);

    auto* column = new QVBoxLayout();
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName("combine_presets_tab");
    m_pTabWidget->addTab(page, tr("Addieren"));
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &ZyrPresetCombineWindow::tabChanged);
    column->addWidget(m_pTabWidget);

    auto* buttons = new QHBoxLayout();
    // The stretching empty widget pushes the two buttons to the right edge.
    buttons->addWidget(new QWidget(this), 1);
    m_pConfirmButton = new QPushButton(tr("Kombinieren"), this);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    for (QPushButton* b : {m_pConfirmButton, m_pCancelButton}) {
        // 76 pixels wide at the least: the style's font needs more for "Kombinieren".
        b->setMinimumWidth(76);
        b->setFixedHeight(34);
        // Neither button becomes the dialog's default when it has focus, so Enter does not press
        // it on its own.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    ActiveStyle().SetGreenButtonStyle(m_pConfirmButton);
    ActiveStyle().SetRedButtonStyle(m_pCancelButton);
    m_pConfirmButton->setToolTip(TipText("Kombinieren ausführen"));
    m_pCancelButton->setToolTip(TipText("Kombinieren abbrechen"));
    connect(m_pConfirmButton, &QPushButton::clicked, this, &ZyrPresetCombineWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &ZyrPresetCombineWindow::cancelClicked);
    column->addLayout(buttons);
    MainLayout()->addLayout(column);
    m_pConfirmButton->setFocus();
    CreateInfoButton();
}

ZyrPresetGroupBox* ZyrPresetCombineWindow::MakeTile(QWidget* page, const char* tip) {
    // The window's own tiles: never in the dock, no favourites, no buttons.
    auto* tile = new ZyrPresetGroupBox(page, true, nullptr, m_pPresetsDock ? &m_pPresetsDock->Hooks() : nullptr);
    tile->ThumbnailLabel()->m_bKeepHighlight = false;
    tile->HideButtons();
    tile->setToolTip(TipText(tip));
    return tile;
}

void ZyrPresetCombineWindow::ShowChain(ZyrPresetGroupBox* tile, const CPostProcessing& chain) {
    tile->SetChain(chain);
    // The buttons are hidden again after every SetChain, not only when the tile is made.
    tile->HideButtons();
    tile->ClearPreviewImage();
    // Only the dock renders thumbnails, so without it the tile keeps the preview that was just
    // cleared.
    if (m_pPresetsDock) m_pPresetsDock->RenderTileThumbnail(tile, tile->ThumbnailLabel()->size());
}

void ZyrPresetCombineWindow::showEvent(QShowEvent* event) {
    // The text is kept so that done can restore it when the window closes.
    if (IMainWindowServices* services = MainWindowServices()) m_strSavedInfoText = services->InfoText();
    // setCurrentIndex(0) emits currentChanged only when the index actually changes, so on tab 0
    // the slot is called directly.
    if (m_pTabWidget->currentIndex() == 0)
        tabChanged(0);
    else
        m_pTabWidget->setCurrentIndex(0);
    // Every opening starts with nothing saved.
    m_bSaved = false;
    m_savedPath.clear();
    {
        // The blockers stop presetSelected from running for each clear and addItem call; it runs
        // once, after the lists are complete.
        const QSignalBlocker blockA(m_pComboA);
        const QSignalBlocker blockB(m_pComboB);
        m_pComboA->clear();
        m_pComboB->clear();
        int selected = -1;
        const int n = m_pPresetsDock ? m_pPresetsDock->PresetCount() : 0;
        for (int i = 0; i < n; ++i) {
            ZyrPresetGroupBox* t = m_pPresetsDock->GetPresetAt(i);
            // Tiles that failed to load are skipped, and each item keeps the dock index as its
            // data. With tile 1 failed out of 0, 1 and 2, the items hold 0 and 2.
            if (t->m_bLoadFailed) continue;
            m_pComboA->addItem(QIcon(), t->Title(), i);
            m_pComboB->addItem(QIcon(), t->Title(), i);
            // If several tiles are highlighted the last one wins; if none is, A starts at the
            // first item, and B always starts there.
            if (t->IsHighlighted()) selected = m_pComboA->count() - 1;
        }
        m_pComboA->setCurrentIndex(selected >= 0 ? selected : 0);
        m_pComboB->setCurrentIndex(0);
    }
    presetSelected(-1);
    // The combo boxes get the tiles' widths, and this is done after the tiles show their chains.
    m_pComboA->setFixedWidth(m_pTileA->sizeHint().width());
    m_pComboB->setFixedWidth(m_pTileB->sizeHint().width());
    ZyrInfoDialog::showEvent(event);
}

void ZyrPresetCombineWindow::presetSelected(int) {
    // The index argument is ignored; both combo boxes are read. With an empty list nothing is
    // redrawn.
    if (!m_pPresetsDock || m_pComboA->count() == 0 || m_pComboB->count() == 0) return;
    ZyrPresetGroupBox* a = m_pPresetsDock->GetPresetAt(m_pComboA->currentData().toInt());
    ZyrPresetGroupBox* b = m_pPresetsDock->GetPresetAt(m_pComboB->currentData().toInt());
    if (!a || !b) return;
    ShowChain(m_pTileA, a->Chain());
    ShowChain(m_pTileB, b->Chain());
    // A's entries, then B's, each with every stored parameter; nothing merged. The header is a
    // new user preset's, with no file until it is kept.
    CPostProcessing result;
    auto& ops = result.Operators();
    ops = a->Chain().Operators();
    ops.insert(ops.end(), b->Chain().Operators().begin(), b->Chain().Operators().end());
    // For example "Warm" and "Sharp" give the name "Warm + Sharp". The result gets no file name
    // here.
    result.SetDisplayName(a->Chain().GetTranslatedName() + QStringLiteral(" + ") + b->Chain().GetTranslatedName());
    result.SetCategory(QStringLiteral("user"));
    ShowChain(m_pResultTile, result);
}

void ZyrPresetCombineWindow::confirmClicked() {
    // Only A is checked; both lists are filled from the same tiles, so they are empty together.
    if (!m_pPresetsDock || m_pComboA->count() == 0) return;
    auto& hooks = m_pPresetsDock->Hooks();
    QString name = m_pResultTile->Chain().GetTranslatedName();
    // name starts as the result's name and is used as the display name afterwards. With no askText
    // hook, or when the hook answers false, nothing is written.
    if (!hooks.askText || !hooks.askText(this, tr("Voreinstellungen kombinieren"), tr("Vergeben sie einen Namen:"), name))
        return;
    CPostProcessing kept(m_pResultTile->Chain());
    // The dock chooses the path, and the file is created only by Save below.
    const QString path = m_pPresetsDock->createNewPresetFilePath();
    kept.SetFileName(path);
    kept.SetDisplayName(name);
    kept.SetCategory(QStringLiteral("user"));
    // The current time tells this preset apart from every other combination of the same name.
    kept.SetTimeStamp(CPostProcessing::CurrentUtcTimeStamp());
    // On a failed write the window stays open and m_bSaved stays false, so the user can try again
    // or cancel.
    if (!kept.Save(false)) {
        if (hooks.reportFailure)
            hooks.reportFailure(ZyrPresetsDockWidget::tr("Die Voreinstellung konnte nicht gespeichert werden: %1").arg(path));
        return;
    }
    m_bSaved = true;
    m_savedPath = path;
    m_pResultTile->SetChain(kept);
    // accept runs done, which restores the information text, before the usage count and before the
    // dock adds the new tile from the file just written.
    accept();
    if (hooks.countUsage) hooks.countUsage("m_iPresetCreated");
    m_pPresetsDock->createNewPresetFromFilePath(path);
}

// Closing a dialog goes through reject, so done restores the information text here as well.
void ZyrPresetCombineWindow::cancelClicked() { close(); }

void ZyrPresetCombineWindow::tabChanged(int index) {
    // The page's help goes to the information dock; the window's help area shows the dock's text.
    IMainWindowServices* services = MainWindowServices();
    // Only page 0 sets a text, and the help area below reads it back from the dock; without
    // services it shows the page's text directly.
    if (index == 0 && services) services->SetInfoText(tr("ZyrPresetCombineWindow Addition"));
    if (!HelpText()) return;
    HelpText()->setHtml(services ? services->InfoText() : tr("ZyrPresetCombineWindow Addition"));
}

void ZyrPresetCombineWindow::done(int r) {
    // The information dock gets its text back. Nothing was written before "Kombinieren": the
    // tiles' chains simply go with the next opening.
    if (IMainWindowServices* services = MainWindowServices()) services->SetInfoText(m_strSavedInfoText);
    ZyrInfoDialog::done(r);
}
