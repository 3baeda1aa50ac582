/*
 * Builds and runs one preset tile: a fixed-size box with the thumbnail label on the left and a
 * top-aligned column of 18 x 18 icon buttons, where save, rename and delete exist only when the
 * tile is editable. The tile owns a CPostProcessing chain. LoadPreset binds the chain to a file,
 * reloadClicked rereads it and saveClicked writes it. The reset button's enabled state doubles as
 * the unsaved-changes flag, which the save button shares. Dialogs, usage counts and failure
 * reports go through the optional hooks, each of which is checked before it is called. Copy,
 * delete, order and selection leave the tile only as signals that carry the tile itself.
 */
#include "presets/catalogue/PresetTile.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "presets/catalogue/PresetCatalogue.h"
#include "presets/catalogue/PresetFavourites.h"
#include "presets/catalogue/PresetIcons.h"
#include "views/ExposureLabel.h"

namespace {
// Wraps the translated text in a level-4 heading followed by an empty paragraph. Translation uses
// ZyrPresetGroupBox's context, which matches the QT_TR_NOOP marks at the call sites.
QString TipText(const char* text) {
    return QStringLiteral("<H4><p>") + ZyrPresetGroupBox::tr(text) + QStringLiteral("</p></H4><p></p>");
}
}  // namespace

// favourites and hooks are kept as raw pointers and may be null, and every use checks them. The
// chain is created here, so Chain() is valid before any preset is loaded.
ZyrPresetGroupBox::ZyrPresetGroupBox(QWidget* parent, bool editable, CPresetFavourites* favourites,
                                     const SPresetTileHooks* hooks)
    : QGroupBox(parent),
      m_bEditable(editable),
      m_chain(std::make_unique<CPostProcessing>()),
      m_favourites(favourites),
      m_hooks(hooks) {
    auto* row = new QHBoxLayout(this);
    // SetFixedSize makes the box take exactly its layout's size hint, and the dock copies that
    // size to every later tile.
    row->setSizeConstraint(QLayout::SetFixedSize);
    m_pLabel = new ZyrExposureLabel(this);
    m_pLabel->setFixedSize(kThumbnailWidth, kThumbnailHeight);
    // Selection lives in the label rather than in the tile: IsHighlighted reads the label's
    // m_bHighlighted.
    m_pLabel->m_bKeepHighlight = true;
    m_pLabel->m_iHighlightWidth = 3;
    m_pLabel->SetHighlighted(false);
    // The cast picks the parameterless labelClicked slot, because a signal of the same name takes
    // the tile pointer; the slot re-emits that signal with this.
    connect(m_pLabel, &ZyrExposureLabel::clicked, this,
            static_cast<void (ZyrPresetGroupBox::*)()>(&ZyrPresetGroupBox::labelClicked));
    row->addWidget(m_pLabel);
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(3);
    row->addLayout(column);

    // QT_TR_NOOP only marks the text for extraction; TipText translates it when the tooltip is
    // built.
    m_pFavouriteButton = AddButton("PresetFavouriteUnselected", QT_TR_NOOP("Favourit"),
                                   &ZyrPresetGroupBox::favouriteClicked);
    // The button is checkable so that isChecked carries the favourite state, which
    // favouriteClicked writes and UpdateFavouriteIcon reads.
    m_pFavouriteButton->setCheckable(true);
    column->addWidget(m_pFavouriteButton);
    column->addSpacerItem(new QSpacerItem(1, 8, QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_pCopyButton = AddButton("PresetCopy", QT_TR_NOOP("Duplizieren"), &ZyrPresetGroupBox::copyClicked);
    column->addWidget(m_pCopyButton);
    m_pResetButton = AddButton("PresetToDefault", QT_TR_NOOP("Zurücksetzen"),
                               &ZyrPresetGroupBox::reloadButtonClicked);
    column->addWidget(m_pResetButton);
    // Non-editable tiles leave these three pointers null, so every later use of them tests for
    // null first.
    if (editable) {
        m_pSaveButton = AddButton("PresetSave", QT_TR_NOOP("Einstellungen speichern"),
                                  &ZyrPresetGroupBox::saveClicked);
        m_pRenameButton = AddButton("PresetEdit", QT_TR_NOOP("Umbenennen"), &ZyrPresetGroupBox::renameClicked);
        m_pDeleteButton = AddButton("PresetDelete", QT_TR_NOOP("Löschen"), &ZyrPresetGroupBox::deleteClicked);
        column->addWidget(m_pSaveButton);
        column->addWidget(m_pRenameButton);
        column->addWidget(m_pDeleteButton);
    }
    setStyleSheet(QStringLiteral("QGroupBox {  padding-top: 10px;  padding-bottom: -7px; }"
                                 "QGroupBox::title { subcontrol-origin: margin; left: 6px; }"));
}

ZyrPresetGroupBox::~ZyrPresetGroupBox() = default;

// Creates a button parented to the tile but not placed in any layout; the caller places it. The 18
// x 18 cap leaves room around the 16 x 16 icon.
QPushButton* ZyrPresetGroupBox::AddButton(const char* icon, const char* tip,
                                          void (ZyrPresetGroupBox::*slot)()) {
    auto* b = new QPushButton(this);
    b->setMaximumSize(18, 18);
    b->setIcon(PresetIcons::Icon(QString::fromLatin1(icon)));
    b->setIconSize(QSize(16, 16));
    b->setToolTip(TipText(tip));
    connect(b, &QPushButton::clicked, this, slot);
    return b;
}

bool ZyrPresetGroupBox::Confirm(const QString& title, const QString& text) {
    // Without hooks, without a confirmationsOn hook, or with confirmations switched off, the
    // action goes ahead unasked. When asking, a missing confirm hook counts as no.
    if (!m_hooks || !m_hooks->confirmationsOn || !m_hooks->confirmationsOn()) return true;
    return m_hooks->confirm && m_hooks->confirm(this, title, text);
}

void ZyrPresetGroupBox::Count(const char* counter) {
    if (m_hooks && m_hooks->countUsage) m_hooks->countUsage(counter);
}

// Rename, save and delete are shown only for user-preset paths; on a non-editable tile they are
// null and skipped. Reset is disabled before loading, so a freshly loaded preset has no unsaved
// changes. A failed load is only recorded in m_bLoadFailed, and the title is still set from
// whatever the chain holds.
void ZyrPresetGroupBox::LoadPreset(const QString& path) {
    m_bUserPreset = PresetCatalogue::IsUserPresetPath(path);
    m_pFavouriteButton->show();
    for (QPushButton* b : {m_pRenameButton, m_pSaveButton, m_pDeleteButton})
        if (b) b->setVisible(m_bUserPreset);
    SetResetButtonEnabled(false);
    m_chain->SetFileName(path);
    m_bLoadFailed = !m_chain->Load();
    m_pFavouriteButton->setChecked(m_favourites && m_favourites->IsFavourite(path));
    UpdateFavouriteIcon();
    setTitle(m_chain->GetTranslatedCategoryAndName());
}

// Copies the given chain into the owned one. Unlike LoadPreset, it leaves button visibility,
// favourite state and the reset button untouched.
void ZyrPresetGroupBox::SetChain(const CPostProcessing& chain) {
    *m_chain = chain;
    m_bUserPreset = PresetCatalogue::IsUserPresetPath(chain.FileName());
    m_bLoadFailed = false;
    setTitle(m_chain->GetTranslatedCategoryAndName());
}

void ZyrPresetGroupBox::HideButtons() {
    for (QPushButton* b : {m_pFavouriteButton, m_pCopyButton, m_pResetButton, m_pSaveButton, m_pRenameButton,
                           m_pDeleteButton})
        if (b) b->hide();
    // Clearing the highlight here means a display-only tile never appears selected.
    SetHighlighted(false);
}

void ZyrPresetGroupBox::SetThumbnail(const QPixmap& pixmap) {
    // A null pixmap keeps the previous thumbnail rather than blanking it.
    if (!pixmap.isNull()) m_pLabel->setPixmap(pixmap);
}

void ZyrPresetGroupBox::ClearPreviewImage() { m_pLabel->clear(); }

void ZyrPresetGroupBox::SetHighlighted(bool on) { m_pLabel->SetHighlighted(on); }

bool ZyrPresetGroupBox::IsHighlighted() const { return m_pLabel->m_bHighlighted; }

// The enabled reset button is the tile's only record of unsaved changes. HasUnsavedChanges reads
// it back, and the dock's project save uses it to pick which presets to write.
void ZyrPresetGroupBox::SetResetButtonEnabled(bool on) {
    m_pResetButton->setEnabled(on);
    if (m_pSaveButton) m_pSaveButton->setEnabled(on);
}

bool ZyrPresetGroupBox::HasUnsavedChanges() const { return m_pResetButton->isEnabled(); }

void ZyrPresetGroupBox::UpdateFavouriteIcon() {
    m_pFavouriteButton->setIcon(PresetIcons::Icon(
        m_pFavouriteButton->isChecked() ? "PresetFavourite" : "PresetFavouriteUnselected"));
}

void ZyrPresetGroupBox::labelClicked() { emit labelClicked(this); }

// Proposes the current translated name. Without an askText hook, or when the user cancels, nothing
// happens. The rename is counted before it is tried, so a failed rename still counts.
// reportFailure is reached only after the early return has shown m_hooks to be non-null.
void ZyrPresetGroupBox::renameClicked() {
    QString text = m_chain->GetTranslatedName();
    if (!m_hooks || !m_hooks->askText ||
        !m_hooks->askText(this, tr("Voreinstellung umbenennen"), tr("Vergeben sie einen neuen Namen:"), text))
        return;
    Count("m_iPresetRenamed");
    if (!PresetCatalogue::Rename(*m_chain, text)) {
        if (m_hooks->reportFailure)
            m_hooks->reportFailure(tr("Die Voreinstellung konnte nicht gespeichert werden: %1")
                                       .arg(m_chain->FileName()));
        return;
    }
    setTitle(m_chain->GetTranslatedCategoryAndName());
    SetResetButtonEnabled(false);
}

void ZyrPresetGroupBox::reloadButtonClicked() { reloadClicked(true, true); }

// With askforreload false the question is skipped, as the dock does for a newly created tile.
// bForceUpdate marks the result outdated and clears m_bPreviewRendered, so the dock's timer
// renders the thumbnail again. The emit lets the dock publish this chain and clear all highlights,
// so the tile's own highlight is set after it.
void ZyrPresetGroupBox::reloadClicked(bool bForceUpdate, bool askforreload) {
    if (askforreload &&
        !Confirm(tr("Voreinstellung zurücksetzen"),
                 tr("Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?").arg(m_chain->GetTranslatedName())))
        return;
    m_bLoadFailed = !m_chain->Load();
    m_chain->m_bModified = false;
    m_chain->m_bResultOutdated = bForceUpdate;
    // The chain is its file's again: no edit is pending, the thumbnail is made anew.
    m_chain->m_bThumbnailOutdated = false;
    if (bForceUpdate) m_bPreviewRendered = false;
    SetResetButtonEnabled(false);
    emit labelClicked(this);
    SetHighlighted(true);
}

void ZyrPresetGroupBox::saveClicked() {
    // Save(false) writes to the chain's current file. Only success clears the unsaved state, so
    // after a failure reset and save stay enabled.
    if (!m_chain->Save(false)) {
        if (m_hooks && m_hooks->reportFailure)
            m_hooks->reportFailure(tr("Die Voreinstellung konnte nicht gespeichert werden: %1")
                                       .arg(m_chain->FileName()));
        return;
    }
    SetResetButtonEnabled(false);
}

void ZyrPresetGroupBox::favouriteClicked() {
    // The button has already toggled when this runs, so isChecked is the requested state. With no
    // favourites list, or when SetFavourite fails, the check is reverted. The icon update and the
    // signal follow either way.
    const bool on = m_pFavouriteButton->isChecked();
    if (!m_favourites || !m_favourites->SetFavourite(on, m_chain->FileName())) {
        m_pFavouriteButton->setChecked(!on);
        if (m_hooks && m_hooks->reportFailure)
            m_hooks->reportFailure(tr("Die Favoriten konnten nicht gespeichert werden: %1")
                                       .arg(m_favourites ? m_favourites->FilePath() : QString()));
    }
    UpdateFavouriteIcon();
    emit favouritePresetClicked(this);
}

void ZyrPresetGroupBox::copyClicked() {
    // With the suffix untranslated, a preset named Warm is proposed as "Warm (Kopie)". The tile
    // only asks and counts; the dock creates the file from the signal.
    QString text = m_chain->GetTranslatedName() + " (" + tr("Kopie") + ")";
    if (!m_hooks || !m_hooks->askText ||
        !m_hooks->askText(this, tr("Voreinstellung kopieren"), tr("Vergeben sie einen Namen:"), text))
        return;
    Count("m_iPresetCreated");
    emit copyPresetClicked(this, text);
}

void ZyrPresetGroupBox::deleteClicked() {
    if (!Confirm(tr("Voreinstellung löschen"),
                 tr("Soll die Voreinstellung \"%1\" wirklich gelöscht werden?").arg(m_chain->GetTranslatedName())))
        return;
    // Removes the favourite entry before the dock removes the file, and its result is not checked.
    // The dock deletes this tile while handling the signal, so nothing may touch the tile after
    // the emit.
    if (m_favourites) m_favourites->SetFavourite(false, m_chain->FileName());
    Count("m_iPresetDeleted");
    emit deletePresetClicked(this);
}

void ZyrPresetGroupBox::moveUpClicked() {
    // Both move slots bump the same resorted counter; the dock decides whether a move actually
    // happens.
    Count("m_iPresetResorted");
    emit movePresetUpClicked(this);
}

void ZyrPresetGroupBox::moveDownClicked() {
    Count("m_iPresetResorted");
    emit movePresetDownClicked(this);
}
