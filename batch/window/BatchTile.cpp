/*
 * Shows one group of batch pictures as a checkable group box and owns the series behind it. The
 * box holds 15 thumbnail labels, of which RefreshThumbnails fills at most the first three, plus a
 * larger preview label. Each label draws a cached scaled copy of its pixmap and reports mouse
 * enter, leave and double-click. The tile uses these events to show one hover popup shared with
 * other tiles, whose "owner" property names the label currently shown. A right click builds a menu
 * from fixed actions; the chosen action becomes a signal to the window, carrying the label under
 * the pointer where one was hit. Two file-level flags are shared by every tile: paste availability
 * and whether a tile menu is open.
 */
#include "batch/window/BatchTile.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

#include "batch/window/BatchRules.h"
#include "model/SeriesSimilarity.h"
#include "model/Series.h"

namespace {
// Shared by every tile; set through SetPasteAvailable and read when a menu is built.
bool s_bPasteAvailable = false;
// True only while a tile's menu is running, so enter and leave events arriving during the menu
// leave the popup alone.
bool s_bTileMenuOpen = false;
// These values are positions in m_Actions, so their order must match the actions table in the
// constructor.
enum { eOpen, eDeactivate, eRemoveSeries, eNewSeries, eCut, ePaste, eRemoveImage };
}  // namespace

void CBatchSeriesTile::SetPasteAvailable(bool on) { s_bPasteAvailable = on; }

CBatchThumbnail::CBatchThumbnail(QWidget* parent) : QLabel(parent) {
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
}

void CBatchThumbnail::paintEvent(QPaintEvent* event) {
    // Calls QFrame's paint rather than QLabel's, so the frame is drawn but the full-size pixmap is
    // not. Only the scaled copy below is painted.
    QFrame::paintEvent(event);
    const QPixmap p = pixmap();
    if (p.isNull()) return;
    // The scaled copy is remade only when the pixmap or the widget size changes. For a 44 x 34
    // label it fits within 42 x 32, leaving room for the frame.
    if (p.cacheKey() != m_iScaledKey || size() != m_ScaledFor) {
        m_Scaled = p.scaled(width() - 2, height() - 2, Qt::KeepAspectRatio, Qt::FastTransformation);
        m_iScaledKey = p.cacheKey();
        m_ScaledFor = size();
    }
    QPainter painter(this);
    painter.drawPixmap((width() - m_Scaled.width()) / 2, (height() - m_Scaled.height()) / 2, m_Scaled);
}

void CBatchThumbnail::enterEvent(QEnterEvent* event) {
    emit entered();
    QLabel::enterEvent(event);
}

void CBatchThumbnail::leaveEvent(QEvent* event) {
    emit left();
    QLabel::leaveEvent(event);
}

void CBatchThumbnail::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

CBatchSeriesTile::CBatchSeriesTile(bool browserMode, QLabel* popup, bool addExtension)
    : m_pSeries(new CExposureSeries), m_pPopup(popup), m_bBrowserMode(browserMode), m_bAddExtension(addExtension) {
    // The checked state marks whether the tile takes part; Deactivate unchecks it, and browser
    // mode has no check box.
    setCheckable(!browserMode);
    setChecked(true);
    const QString tip = browserMode ? tr("gefundene Belichtungsreihe quietra Browser") : tr("gefundene Belichtungsreihe quietra");
    setToolTip("<H4><p>" + tip + "</p></H4><p></p>");
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, 2, 4, 4);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Hover handlers read sender() to find the label, so each label's signals go straight to the
    // tile.
    for (int i = 0; i < 15; ++i) {
        auto* label = new CBatchThumbnail(this);
        label->setFixedSize(44, 34);
        label->setLineWidth(0);
        row->addWidget(label);
        m_Thumbnails.push_back(label);
        connect(label, &CBatchThumbnail::entered, this, &CBatchSeriesTile::labelEntered, Qt::DirectConnection);
        connect(label, &CBatchThumbnail::left, this, &CBatchSeriesTile::labelLeft, Qt::DirectConnection);
    }
    column->addLayout(row);
    outer->addLayout(column);
    outer->addSpacing(57);
    m_pPreviewLabel = new CBatchThumbnail(this);
    m_pPreviewLabel->setFixedSize(84, 68);
    outer->addWidget(m_pPreviewLabel);
    connect(m_pPreviewLabel, &CBatchThumbnail::entered, this, &CBatchSeriesTile::labelEntered);
    connect(m_pPreviewLabel, &CBatchThumbnail::left, this, &CBatchSeriesTile::labelLeft);
    // Double-click only opens the series after the tile has marked its series ready.
    connect(m_pPreviewLabel, &CBatchThumbnail::doubleClicked, this, [this] {
        if (m_bSeriesReady) emit openSeriesAsProject();
    });
    const std::pair<const char*, const char*> actions[] = {
        {"BatchSeriesLoad", "Als Projekt öffnen"},       {"BatchSeriesDeactivate", "Bild deaktivieren"},
        {"BatchSeriesDelete", "Bild entfernen"},         {"BatchSeriesNew", "Bild in neue Reihe verschieben"},
        {"BatchImageCut", "Bild ausschneiden"},         {"BatchImagePaste", "Bild einfügen"},
        {"BatchImageDelete", "Bild entfernen"}};
    for (const auto& [icon, text] : actions) {
        auto* action = new QAction(QIcon::fromTheme(icon), tr(text), this);
        connect(action, &QAction::triggered, this, &CBatchSeriesTile::contextMenuClicked);
        m_Actions.push_back(action);
    }
}

CBatchSeriesTile::~CBatchSeriesTile() {
    // The popup outlives the tile. If it is showing one of this tile's labels, it is hidden and
    // its owner cleared before those labels are destroyed.
    if (m_pPopup && m_pPopup->property("owner").value<QObject*>() != nullptr) {
        const QObject* owner = m_pPopup->property("owner").value<QObject*>();
        if (owner == m_pPreviewLabel || std::find(m_Thumbnails.begin(), m_Thumbnails.end(), owner) != m_Thumbnails.end()) {
            m_pPopup->hide();
            m_pPopup->setProperty("owner", QVariant::fromValue<QObject*>(nullptr));
        }
    }
    delete m_pSeries;
}

bool CBatchSeriesTile::AddExposure(CExposure* exposure, QImage&& thumbnail) {
    if (!m_pSeries) return false;
    const int before = Count();
    m_pSeries->AppendExposure(exposure);
    // AppendExposure can refuse a picture; an unchanged count detects this, and then no thumbnail
    // is cached.
    if (Count() == before) return false;
    if (!thumbnail.isNull())
        m_Drawn.push_back({exposure, exposure->m_pPreviewImage, QPixmap::fromImage(std::move(thumbnail))});
    RefreshThumbnails(true);
    return true;
}

float CBatchSeriesTile::GetSimilarity(CExposure* exposure) const {
    return m_pSeries ? m_pSeries->CalcSimilarity(exposure) : 0.0f;
}

float CBatchSeriesTile::GetSimilarityBound(CExposure* exposure) const {
    return m_pSeries ? SimilarityBound(*m_pSeries, exposure) : 0.0f;
}

int CBatchSeriesTile::Count() const { return m_pSeries ? m_pSeries->Count() : 0; }

void CBatchSeriesTile::RefreshThumbnails(bool reuse) {
    // Without reuse the cache is emptied, and every shown picture is drawn again from its preview.
    if (!reuse) m_Drawn.clear();
    auto pixmapOf = [this](CExposure* e) {
        for (const SDrawn& d : m_Drawn)
            if (d.exposure == e && d.preview == e->m_pPreviewImage) return d.pixmap;
        const QPixmap p = e->GetPixmap(e->m_iPreviewWidth, e->m_iPreviewHeight);
        m_Drawn.push_back({e, e->m_pPreviewImage, p});
        return p;
    };
    // With one picture, label 0 is filled, label 1 stays visible but empty, and label 2 is hidden.
    // With three pictures all three are filled and shown.
    m_Thumbnails[1]->clear();
    m_Thumbnails[1]->setLineWidth(0);
    m_Thumbnails[2]->clear();
    m_Thumbnails[2]->setLineWidth(0);
    m_Thumbnails[2]->hide();
    const int n = std::min(Count(), 3);
    for (int j = 0; j < n; ++j) {
        CExposure* e = m_pSeries->Exposure(j);
        m_Thumbnails[size_t(j)]->setPixmap(pixmapOf(e));
        m_Thumbnails[size_t(j)]->setLineWidth(2);
        m_Thumbnails[size_t(j)]->show();
    }
    if (n > 0) {
        // The preview label shows the last of the first three pictures; the title comes from the
        // first picture.
        CExposure* last = m_pSeries->Exposure(n - 1);
        const QPixmap p = pixmapOf(last);
        if (!p.isNull()) m_pPreviewLabel->setPixmap(p);
        setTitle(BatchRules::TileTitle(m_pSeries->Exposure(0)->GetFileName(), m_bAddExtension));
    }
}

QStringList CBatchSeriesTile::SeriesFiles() const {
    // After ReleaseSeries, the list saved by RebuildFileList is returned in place of the live
    // series.
    if (!m_pSeries) return m_SeriesFiles;
    QStringList files;
    for (int i = 0; i < Count(); ++i) files << m_pSeries->Exposure(i)->GetFilePath();
    return files;
}

void CBatchSeriesTile::RebuildFileList() {
    if (!m_pSeries) return;
    m_SeriesFiles = SeriesFiles();
    m_iMasterIndex = -1;
    // Stays -1 when the series' master is none of its exposures.
    for (int j = 0; j < Count(); ++j)
        if (m_pSeries->Exposure(j) == m_pSeries->Master()) m_iMasterIndex = j;
}

void CBatchSeriesTile::ReleaseSeries() {
    // The cache holds exposure pointers, so it is cleared before the series that owns them is
    // deleted. Afterwards Count and the similarity calls return 0.
    m_Drawn.clear();
    delete m_pSeries;
    m_pSeries = nullptr;
}

CExposure* CBatchSeriesTile::TakeExposure(CBatchThumbnail* label, bool deleteIt) {
    const int n = std::min(Count(), 15);
    const auto end = m_Thumbnails.begin() + n;
    const auto it = std::find(m_Thumbnails.begin(), end, label);
    if (n == 0 || it == end) return nullptr;
    // A label maps to an exposure by its position, and only the first min(Count, 15) labels are
    // considered.
    CExposure* exposure = m_pSeries->Exposure(int(it - m_Thumbnails.begin()));
    if (!exposure) return nullptr;
    // Detached without a new merge: the tile's preview is a job of its own.
    m_pSeries->DetachExposure(exposure, deleteIt, true);
    RefreshThumbnails();
    return deleteIt ? nullptr : exposure;
}

std::vector<QAction*> CBatchSeriesTile::PrepareMenu(CBatchThumbnail* label) {
    const int n = std::min(Count(), 15);
    // The remembered label is what contextMenuClicked passes on. It is null when the pointer is
    // over no filled label.
    m_pMenuLabel = std::find(m_Thumbnails.begin(), m_Thumbnails.begin() + n, label) != m_Thumbnails.begin() + n
                       ? label
                       : nullptr;
    std::vector<QAction*> entries;
    // Before the series is ready only Deactivate is offered, and in browser mode nothing is, so no
    // menu opens.
    if (!m_bSeriesReady) {
        if (!m_bBrowserMode) entries.push_back(m_Actions[eDeactivate]);
        return entries;
    }
    // Null entries become separators in contextMenuEvent.
    entries = {m_Actions[eOpen], nullptr};
    if (m_bBrowserMode) return entries;
    entries.push_back(m_Actions[eDeactivate]);
    entries.push_back(m_Actions[eRemoveSeries]);
    // Moving single pictures: the one under the pointer into a series of its own or onto the
    // clipboard of the window, and a cut picture into this series.
    if (m_pMenuLabel || s_bPasteAvailable) entries.push_back(nullptr);
    if (m_pMenuLabel) {
        entries.push_back(m_Actions[eNewSeries]);
        entries.push_back(m_Actions[eCut]);
    }
    if (s_bPasteAvailable) entries.push_back(m_Actions[ePaste]);
    return entries;
}

void CBatchSeriesTile::contextMenuEvent(QContextMenuEvent* event) {
    if (m_pPopup) {
        // Any hover popup is closed first, so it does not stay above the menu.
        m_pPopup->clear();
        m_pPopup->hide();
        m_pPopup->setProperty("owner", QVariant::fromValue<QObject*>(nullptr));
    }
    // The flag is set across exec, because the menu's own loop still delivers enter and leave
    // events to the labels.
    s_bTileMenuOpen = true;
    // A right click turns the tile back on before the menu is shown.
    setChecked(true);
    CBatchThumbnail* under = nullptr;
    // The hit test maps the global click point into each filled label, taking the first label that
    // contains it.
    for (int i = 0; i < std::min(Count(), 15) && !under; ++i)
        if (m_Thumbnails[size_t(i)]->rect().contains(m_Thumbnails[size_t(i)]->mapFromGlobal(event->globalPos())))
            under = m_Thumbnails[size_t(i)];
    const std::vector<QAction*> entries = PrepareMenu(under);
    if (!entries.empty()) {
        QMenu menu(this);
        for (QAction* a : entries) {
            if (a)
                menu.addAction(a);
            else
                menu.addSeparator();
        }
        menu.exec(event->globalPos());
    }
    s_bTileMenuOpen = false;
    QGroupBox::contextMenuEvent(event);
}

void CBatchSeriesTile::contextMenuClicked() {
    // Finds the action by its position in m_Actions; a sender that is not one of this tile's
    // actions is ignored.
    const auto it = std::find(m_Actions.begin(), m_Actions.end(), sender());
    if (it == m_Actions.end()) return;
    switch (int(it - m_Actions.begin())) {
        case eOpen: emit openSeriesAsProject(); break;
        case eDeactivate: setChecked(false); break;
        case eRemoveSeries: emit removeSeries(); break;
        case eNewSeries: emit createNewSeries(m_pMenuLabel); break;
        case eCut: emit cutExposure(m_pMenuLabel); break;
        case ePaste: emit pasteExposure(); break;
        case eRemoveImage: emit removeExposure(m_pMenuLabel); break;
    }
}

void CBatchSeriesTile::labelEntered() {
    if (!m_bSeriesReady || !m_pPopup || s_bTileMenuOpen) return;
    auto* label = qobject_cast<CBatchThumbnail*>(sender());
    if (!label) return;
    // The preview label always counts; a thumbnail counts only if it is among the first min(Count,
    // 15) labels.
    const bool used = label == m_pPreviewLabel ||
                      std::find(m_Thumbnails.begin(), m_Thumbnails.begin() + std::min(Count(), 15), label) !=
                          m_Thumbnails.begin() + std::min(Count(), 15);
    if (!used || m_pPopup->property("owner").value<QObject*>() == label) return;
    const QPixmap p = label->pixmap();
    if (p.isNull()) return;
    m_pPopup->setPixmap(p);
    m_pPopup->setFixedSize(p.size());
    const QPoint topLeft = label->mapToGlobal(QPoint(0, 0));
    // Centres the popup above the label with a 10 px gap. Example: a 44 px label at global (100,
    // 200) with a 160 x 120 pixmap puts the popup at (42, 70).
    m_pPopup->move(topLeft.x() + label->width() / 2 - m_pPopup->width() / 2, topLeft.y() - m_pPopup->height() - 10);
    m_pPopup->show();
    m_pPopup->setProperty("owner", QVariant::fromValue<QObject*>(label));
}

void CBatchSeriesTile::labelLeft() {
    if (!m_bSeriesReady || !m_pPopup || s_bTileMenuOpen) return;
    // Hides the popup only if this label owns it, so leaving one label after entering another
    // keeps the new popup.
    if (m_pPopup->property("owner").value<QObject*>() != sender()) return;
    m_pPopup->clear();
    m_pPopup->hide();
    m_pPopup->setProperty("owner", QVariant::fromValue<QObject*>(nullptr));
}
