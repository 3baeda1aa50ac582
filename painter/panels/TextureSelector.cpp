/*
 * Free functions hold the selector's sizing and fading rules, and the widgets below apply them.
 * CSePa_Selector builds one thumbnail per user texture id in an 8-column grid. Each thumbnail is
 * wired by its grid index to select, load, save and delete handlers, which turn the index into a
 * texture id and call ISePa_UserTextures. After a successful change they call UpdateThumbnails,
 * which rescans the files, restyles every thumbnail and refreshes the database controls. On show
 * the dim value restarts at 1 and a 25 ms timer steps it toward SEPA_DIM_TARGET, reapplying
 * opacities at each step. The database controls reveal their load, save and reset buttons on click
 * and collapse them again 500 ms after the pointer leaves.
 */
#include "TextureSelector.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/widgets/Buttons.h"
#include "app/widgets/Dialog.h"
#include "engine/core/EngineState.h"
#include "painter/panels/PainterIcons.h"
#include "painter/panels/PanelTimer.h"
#include "painter/panels/Thumbnail.h"

// ---- rules ----

int SePa_SelectorCell(const QSize& contents) {
    // Both the width and the height minus 68 are split by 8 cells. For example, 600 x 500 gives
    // min(75, 432 / 8 = 54) = 54, so thumbnails become 49 x 49.
    if (contents.isEmpty() || contents.height() <= 68) return 0;
    const int cell = std::min(contents.width() / SEPA_SELECTOR_COLUMNS, (contents.height() - 68) / SEPA_SELECTOR_COLUMNS);
    // A cell under 6 would leave thumbnails of cell - 5, under 1 pixel, so 0 tells the caller to
    // keep the current sizes.
    return cell < 6 ? 0 : cell;
}

// From 1.0 toward 0.3 the steps are 0.8, 0.6, 0.4, then the clamp lands exactly on 0.3. That exact
// equality is what lets OnDimTimeot stop.
float SePa_DimStep(float current, float target) {
    if (current > target) return std::max(target, current - 0.2f);
    if (current < target) return std::min(target, current + 0.2f);
    return current;
}

bool SePa_IsCornerThumbnail(int i) {
    constexpr int c = SEPA_SELECTOR_COLUMNS, r = SEPA_SELECTOR_COLUMNS;
    // With 8 columns and 8 rows, these are the four corner indices of a row-major grid.
    return i == 0 || i == c - 1 || i == (c - 1) * r || i == c * r - 1;
}

float SePa_ThumbnailOpacity(int index, bool fileExists, float dim) {
    return fileExists || SePa_IsCornerThumbnail(index) ? 1.0f : dim;
}

// ---- texture database controls ----

CSePa_TextureDatabaseControls::CSePa_TextureDatabaseControls(CSePa_Selector* selector)
    : QWidget(selector), m_selector(selector), m_timer(new CSePa_Timer(500, this)) {
    // When the hide timer fires, the load, save and reset buttons collapse.
    connect(m_timer, &CSePa_Timer::timeout, this, &CSePa_TextureDatabaseControls::OnHideSetControls);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_databaseCapsule = new GUI::CPushButtonHideCapsule(this);
    m_database = new QPushButton(tr("Texturdatenbank"), m_databaseCapsule);
    m_database->setFixedSize(152, 34);
    m_database->setIcon(SePa_Icon("SP_tdb"));
    m_database->setToolTip(SePa_Tip(tr("tooltip Selective Painter Window Texture Database Controls")));
    m_databaseCapsule->AddWidget(m_database);
    // Capsule widget 0 is the database button, which stays shown.
    m_databaseCapsule->ShowWidget(0);
    layout->addWidget(m_databaseCapsule, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_database, &QPushButton::clicked, this, &CSePa_TextureDatabaseControls::OnShowSetControls);
    layout->addSpacing(17);

    // Each call makes a capsule holding one button with a normal icon and a "_disabled" icon, and
    // wires its click straight to a selector slot. The capsule is stored through the out-parameter
    // so UpdateSetControls can show or hide it.
    auto add = [this, layout](const char* icon, const char* tooltip, GUI::CPushButtonHideCapsule** capsule,
                              void (CSePa_Selector::*slot)()) {
        *capsule = new GUI::CPushButtonHideCapsule(this);
        auto* b = new GUI::CPushButton(*capsule);
        b->setFixedSize(68, 34);
        b->SetIcons(SePa_Icon(icon), SePa_Icon(QString::fromLatin1(icon) + "_disabled"));
        b->setToolTip(SePa_Tip(tr(tooltip)));
        (*capsule)->AddWidget(b);
        layout->addWidget(*capsule);
        connect(b, &QPushButton::clicked, m_selector, slot);
        return b;
    };
    m_load = add("SP_tdb_load", QT_TR_NOOP("tooltip Selective Painter Window Texture Load Database"), &m_loadCapsule,
                 &CSePa_Selector::OnLoadSet);
    m_save = add("SP_tdb_save", QT_TR_NOOP("tooltip Selective Painter Window Texture Save Database"), &m_saveCapsule,
                 &CSePa_Selector::OnSaveSet);
    m_reset = add("SP_tdb_default", QT_TR_NOOP("tooltip Selective Painter Window Texture Reset Database"),
                  &m_resetCapsule, &CSePa_Selector::OnResetSet);
    // m_shown starts false, so the set buttons start collapsed.
    UpdateSetControls();
}

void CSePa_TextureDatabaseControls::UpdateSetControls() {
    m_database->setEnabled(!m_shown);
    // Index 0 shows a capsule's button and -1 hides it; the database button is disabled while the
    // set buttons are out.
    for (GUI::CPushButtonHideCapsule* c : {m_loadCapsule, m_saveCapsule, m_resetCapsule}) c->ShowWidget(m_shown ? 0 : -1);
    // Save and reset need at least one user texture file, as counted by the selector's last
    // UpdateThumbnails; load is always enabled.
    const bool exist = m_selector && m_selector->UserTexturesExist();
    m_load->setEnabled(true);
    m_save->setEnabled(exist);
    m_reset->setEnabled(exist);
}

void CSePa_TextureDatabaseControls::OnShowSetControls() {
    m_shown = true;
    UpdateSetControls();
}

void CSePa_TextureDatabaseControls::OnHideSetControls() {
    m_shown = false;
    UpdateSetControls();
}

void CSePa_TextureDatabaseControls::showEvent(QShowEvent* e) {
    // Every show starts collapsed, with no pending hide.
    m_timer->Stop();
    OnHideSetControls();
    QWidget::showEvent(e);
}

void CSePa_TextureDatabaseControls::enterEvent(QEnterEvent* e) {
    // Entering cancels a pending hide, and leaving starts the 500 ms countdown, so the set buttons
    // stay out while the pointer returns in time.
    if (m_timer->IsActive()) m_timer->Stop();
    QWidget::enterEvent(e);
}

void CSePa_TextureDatabaseControls::leaveEvent(QEvent* e) {
    if (!m_timer->IsActive()) m_timer->Start();
    QWidget::leaveEvent(e);
}

// ---- general controls ----

CSePa_TextureGeneralControls::CSePa_TextureGeneralControls(CSePa_Selector* selector) : QWidget(selector) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* capsule = new GUI::CPushButtonHideCapsule(this);
    m_close = new QPushButton(tr("Schließen"), capsule);
    m_close->setFixedSize(152, 34);
    m_close->setToolTip(SePa_Tip(tr("tooltip Selective Painter Window Texture Close Selector")));
    capsule->AddWidget(m_close);
    capsule->ShowWidget(0);
    layout->addWidget(capsule, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_close, &QPushButton::clicked, selector, &CSePa_Selector::OnClose);
}

// ---- selector ----

CSePa_Selector::CSePa_Selector(QWidget* parent, ISePa_UserTextures* textures)
    : QWidget(parent), m_textures(textures), m_dimTimer(new CSePa_Timer(25, this)) {
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // This timer drives the fade; OnDimTimeot restarts it after each step.
    connect(m_dimTimer, &CSePa_Timer::timeout, this, &CSePa_Selector::OnDimTimeot);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    BuildGrid();
    BuildBottomRow();
}

void CSePa_Selector::BuildGrid() {
    m_grid = new QWidget(this);
    m_grid->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* grid = new QGridLayout(m_grid);
    grid->setSpacing(5);
    grid->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 with centring keeps the grid in the middle of the spare space above the bottom
    // row.
    static_cast<QVBoxLayout*>(layout())->addWidget(m_grid, 1, Qt::AlignCenter);
    m_thumbnails.reserve(SEPA_USER_TEXTURES);
    for (int i = 0; i < SEPA_USER_TEXTURES; ++i) {
        auto* t = new CSePa_TextureThumbnail(false, m_grid);
        t->SetTextureId(SEPA_USER_TEXTURE_FIRST + i);
        // The grid is row-major: index 9 sits at row 1, column 1 and holds id 809.
        grid->addWidget(t, i / SEPA_SELECTOR_COLUMNS, i % SEPA_SELECTOR_COLUMNS);
        m_thumbnails.push_back(t);
        // Selection fires on release; the index is captured by value for every handler.
        connect(t, &QPushButton::released, this, [this, i] { OnTextureSelect(i); });
        connect(t, &CSePa_TextureThumbnail::SigLoad, this, [this, i] { OnTextureLoad(i); });
        connect(t, &CSePa_TextureThumbnail::SigSave, this, [this, i] { OnTextureSave(i); });
        connect(t, &CSePa_TextureThumbnail::SigDelete, this, [this, i] { OnTextureDelete(i); });
    }
}

void CSePa_Selector::BuildBottomRow() {
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    m_database = new CSePa_TextureDatabaseControls(this);
    m_general = new CSePa_TextureGeneralControls(this);
    row->addStretch();
    row->addWidget(m_database, 0, Qt::AlignBottom);
    row->addStretch();
    row->addStretch();
    row->addWidget(m_general, 0, Qt::AlignBottom);
    row->addStretch();
}

// Without the textures interface, every slot counts as empty.
bool CSePa_Selector::FileExists(int id) const { return m_textures && m_textures->TextureSlotFileExists(id); }

void CSePa_Selector::UpdateThumbnails() {
    // Slots with a file get a border in UI pen colour 1; empty slots get an empty style sheet.
    const QColor pen(QRgb(MP_UI_GetPenColor(1)));
    const QString border = QStringLiteral("QWidget { border-color: rgb( %1, %2, %3 ); }").arg(pen.red()).arg(pen.green()).arg(pen.blue());
    // This is recomputed from the files on every call, not kept up to date incrementally.
    m_userTexturesExist = false;
    for (int j = 0; j < ThumbnailCount(); ++j) {
        CSePa_TextureThumbnail* t = m_thumbnails[size_t(j)];
        const int id = SEPA_USER_TEXTURE_FIRST + j;
        // Opacity goes back to 1 here and stays there until the next UpdateDimming.
        t->SetOpacity(1.0f);
        const bool exists = FileExists(id);
        m_userTexturesExist = m_userTexturesExist || exists;
        const QString style = exists ? border : QString();
        // The style sheet is only set when it changes, which avoids restyling unchanged
        // thumbnails.
        if (t->styleSheet() != style) t->setStyleSheet(style);
        // The thumbnail whose id equals m_selected is marked as selected.
        t->SetTexture(SSePa_ThumbnailData::Texture(id, id == m_selected, exists));
        t->setEnabled(true);
    }
    // The database controls are refreshed only after m_userTexturesExist has been recounted.
    m_database->UpdateSetControls();
}

void CSePa_Selector::UpdateThumbnailSize() {
    const int cell = SePa_SelectorCell(contentsRect().size());
    if (cell == 0) return;
    // Five pixels less than the cell, matching the grid spacing of 5.
    for (CSePa_TextureThumbnail* t : m_thumbnails) t->SetThumbnailSize(QSize(cell - 5, cell - 5));
}

void CSePa_Selector::UpdateDimming() {
    for (int i = 0; i < ThumbnailCount(); ++i) {
        const int id = SEPA_USER_TEXTURE_FIRST + i;
        if (id > SEPA_USER_TEXTURE_FIRST + SEPA_USER_TEXTURES - 1) break;
        // Filled slots and corners stay at 1; only empty non-corner slots take the current dim
        // value.
        m_thumbnails[size_t(i)]->SetOpacity(SePa_ThumbnailOpacity(i, FileExists(id), m_dim));  // repaints on change
    }
}

void CSePa_Selector::OnDimTimeot() {
    // Once the target is reached the timer is not restarted, which ends the fade.
    if (m_dim == m_dimTarget) return;
    m_dim = SePa_DimStep(m_dim, m_dimTarget);
    UpdateDimming();
    update();
    m_dimTimer->Start();
}

void CSePa_Selector::StartDimming() {
    // The timer is started only when the target is not yet reached and the timer is idle, so
    // repeated calls do not restart a running fade.
    m_dimTarget = SEPA_DIM_TARGET;
    if (m_dim != m_dimTarget && !m_dimTimer->IsActive()) m_dimTimer->Start();
}

void CSePa_Selector::showEvent(QShowEvent* e) {
    qInfo("CSePa_Selector::showEvent()");
    QWidget::showEvent(e);
    UpdateThumbnailSize();
    // Every opening fades the empty slots out again.
    m_dim = 1.0f;
    // Applying full opacity before starting the fade makes the empty slots visibly fade out.
    UpdateDimming();
    StartDimming();
}

void CSePa_Selector::resizeEvent(QResizeEvent* e) {
    qInfo("CSePa_Selector::resizeEvent()");
    QWidget::resizeEvent(e);
    UpdateThumbnailSize();
    // After a finished fade m_dim already equals the target, so a resize only changes sizes.
    StartDimming();
}

void CSePa_Selector::hideEvent(QHideEvent* e) {
    qInfo("CSePa_Selector::hideEvent()");
    // The dim value is kept as it is; the next show resets it to 1.
    m_dimTimer->Stop();
    QWidget::hideEvent(e);
}

void CSePa_Selector::HideThumbnailButtons() {
    for (CSePa_TextureThumbnail* t : m_thumbnails) t->ShowButtons(false);
}

void CSePa_Selector::OnTextureSelect(int i) {
    qInfo("CSePa_Selector::OnTextureSelect() -> %d", i);
    // An out-of-range index emits no selection, but SigClose is always emitted.
    if (i >= 0 && i < ThumbnailCount()) emit SigTextureSelect(m_thumbnails[size_t(i)]->TextureId());
    emit SigClose();
}

void CSePa_Selector::OnTextureLoad(int i) {
    qInfo("CSePa_Selector::OnTextureLoad() -> %d", i);
    if (i < 0 || i >= ThumbnailCount() || !m_textures) return;
    const QString path = m_textures->SelectImageFile();
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty()) return;
    const int id = m_thumbnails[size_t(i)]->TextureId();
    qInfo("CSePa_Selector::OnTextureLoad() -> Index: %d / %s", id, qPrintable(path));
    // The callback can arrive after the selector is destroyed; the QPointer turns it into a no-op
    // then.
    QPointer<CSePa_Selector> self(this);
    m_textures->CreateTextureFromImage(path, id, [self](int result) {
        // Thumbnails are refreshed only on result 0.
        if (self && result == 0) self->UpdateThumbnails();
    });
}

void CSePa_Selector::OnTextureSave(int i) {
    qInfo("CSePa_Selector::OnTextureSave() -> %d", i);
    if (i < 0 || i >= ThumbnailCount() || !m_textures) return;
    const int id = m_thumbnails[size_t(i)]->TextureId();
    qInfo("CSePa_Selector::OnTextureSave() -> Index: %d", id);
    m_textures->SaveTextureAsImage(id);
}

void CSePa_Selector::OnTextureDelete(int i) {
    qInfo("CSePa_Selector::OnTextureDelete() -> %d", i);
    if (i < 0 || i >= ThumbnailCount() || !m_textures) return;
    const int id = m_thumbnails[size_t(i)]->TextureId();
    qInfo("CSePa_Selector::OnTextureDelete() -> Index: %d", id);
    // A return of 0 means success; the interface has already reloaded the slots, so the thumbnails
    // are redrawn from the new files.
    if (m_textures->DeleteUserTexture(id) == 0) UpdateThumbnails();
}

void CSePa_Selector::OnLoadSet() {
    qInfo("CSePa_Selector::OnLoadSet()");
    if (!m_textures) return;
    // Replacing asks only when there is a set to lose.
    if (!GUI::SecurityQuery(this, tr("Texturdatenbank laden"), tr("Soll die aktuelle Texturdatenbank wirklich ersetzt werden?"),
                            tr("Ja"), tr("Nein"), m_userTexturesExist))
        return;
    const QString path = m_textures->SelectTextureDatabaseFile();
    if (path.isEmpty()) return;
    QPointer<CSePa_Selector> self(this);
    m_textures->LoadTextureDatabase(path, [self](int result) {
        if (!self || result != 0) return;
        self->UpdateThumbnails();
        // After a new set is loaded, every thumbnail's own buttons are hidden.
        self->HideThumbnailButtons();
    });
}

void CSePa_Selector::OnSaveSet() {
    qInfo("CSePa_Selector::OnSaveSet()");
    if (!m_textures) return;
    const QString path = m_textures->AskTextureDatabaseSavePath();
    // An empty callback is passed, so the result of the save is not observed here.
    if (!path.isEmpty()) m_textures->SaveTextureDatabase(path, {});
}

void CSePa_Selector::OnResetSet() {
    qInfo("CSePa_Selector::OnResetSet()");
    if (!m_textures) return;
    // Unlike loading, a reset always asks for confirmation.
    if (!GUI::SecurityQuery(this, tr("Texturdatenbank zurücksetzen"),
                            tr("Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?"), tr("Ja"), tr("Nein")))
        return;
    // This call takes no callback, so the thumbnails are refreshed straight after it.
    m_textures->ResetUserTextures();
    UpdateThumbnails();
    HideThumbnailButtons();
}

void CSePa_Selector::OnClose() {
    qInfo("CSePa_Selector::OnClose()");
    // Closing reports the preset selection again when there is one (id ≥ 0), then closes.
    if (m_selected >= 0) emit SigTextureSelect(m_selected);
    emit SigClose();
}
