/*
 * Shows the undo points as a horizontal row of tiles in a bottom dock. It keeps parallel lists of
 * thumbnails, load, note and delete buttons, group boxes, captions and tooltips, and all of them
 * share one index per point. AddPoint appends to every list and RemoveTile erases the same index
 * from each, so tile i and folder temp<i> stay matched. A delete goes through
 * Timeline::DeletePointFolders and, when that fails, rebuilds the row from the renumbered folders.
 * Slots find their tile by looking up the sender in the matching list, and the main window is
 * reached only through ITimelineHost.
 */
#include "views/TimelineDock.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <new>

#include "views/ExposureLabel.h"
#include "views/SeriesIcons.h"
#include "views/TimelineModel.h"

namespace {
QString Tip(const char* key) {
    // Wraps the translated text in an H4 heading followed by an empty paragraph.
    return QStringLiteral("<H4><p>") + QCoreApplication::translate("ZyrTimelineDockWidget", key) +
           QStringLiteral("</p></H4><p></p>");
}
}  // namespace

ZyrTimelineDockWidget::ZyrTimelineDockWidget(ITimelineHost& host, const QString& home, const QString& title,
                                             QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_host(host), m_home(home), m_title(title) {
    setAllowedAreas(Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setMinimumWidth(640);
    setFixedHeight(188);
    m_pContent = new QWidget();
    m_pTileLayout = new QHBoxLayout(m_pContent);
    m_pTileLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setWidget(m_pContent);
    setWidget(m_pScrollArea);
    m_thumbnails.reserve(100);
    m_loadButtons.reserve(100);
    m_noteButtons.reserve(100);
    m_deleteButtons.reserve(100);
    m_tiles.reserve(100);
    m_captions.reserve(100);
    m_tooltips.reserve(100);
    UpdateTitle();
}

template <class T>
int ZyrTimelineDockWidget::IndexOf(const std::vector<T*>& list, const QObject* object) {
    // Compares pointers only. A sender that is in none of the entries gives -1.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == object) return int(i);
    return -1;
}

void ZyrTimelineDockWidget::AddPoint(const uint16_t* pixels, int width, int height, int index,
                                     const QString& caption, bool updateTitle) {
    // Once added to the content layout, the tile is reparented to the content widget; RemoveTile
    // deletes it explicitly.
    auto* tile = new QGroupBox(Timeline::ShortCaption(caption), this);
    auto* tileLayout = new QHBoxLayout(tile);
    tileLayout->setContentsMargins(1, 1, 1, 1);
    m_pTileLayout->addWidget(tile);
    m_tiles.push_back(tile);

    auto* thumb = new ZyrExposureLabel(this);
    tileLayout->addWidget(thumb);
    thumb->setFixedSize(160, 120);
    thumb->SetHighlighted(false);
    thumb->m_iHighlightWidth = 2;
    thumb->m_bKeepHighlight = true;
    thumb->m_bClickLocked = true;
    QString tooltip;
    if (pixels && width > 0 && height > 0) {
        QImage image(width, height, QImage::Format_ARGB32);
        if (!image.isNull()) {
            for (int y = 0; y < height; ++y) {
                auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
                // Rows are packed with three 16-bit channels per pixel, so row y starts at y *
                // width * 3.
                const uint16_t* src = pixels + size_t(y) * size_t(width) * 3;
                // Each channel keeps its high byte, so 0xABCD becomes 0xAB.
                for (int x = 0; x < width; ++x)
                    row[x] = qRgb(src[3 * x] >> 8, src[3 * x + 1] >> 8, src[3 * x + 2] >> 8);
            }
            thumb->setPixmap(QPixmap::fromImage(image).scaled(thumb->size(), Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation));
            // Only a tile with a picture gets a tooltip. An empty tooltip means no hover preview,
            // and RebuildTooltips leaves it empty.
            tooltip = Timeline::MakeTooltip(m_home, index, caption);
        }
    }
    connect(thumb, &ZyrExposureLabel::entered, this, &ZyrTimelineDockWidget::labelEntered);
    connect(thumb, &ZyrExposureLabel::left, this, &ZyrTimelineDockWidget::labelLeft);
    // This runs before the new entry is appended, so it refreshes only the tiles already there.
    RebuildTooltips();
    m_thumbnails.push_back(thumb);
    m_captions << caption;
    m_tooltips << tooltip;

    auto* column = new QVBoxLayout();
    tileLayout->addLayout(column);
    // One row per button: the icon name, its place in the column, the tooltip key, the slot and
    // the list whose index matches the tile.
    const struct {
        const char* icon;
        Qt::Alignment align;
        const char* tip;
        void (ZyrTimelineDockWidget::*slot)();
        std::vector<QPushButton*>* list;
    } buttons[] = {
        {"TimelineLoad", Qt::AlignTop | Qt::AlignHCenter, QT_TRANSLATE_NOOP("ZyrTimelineDockWidget", "tooltip Timeline-Punkt einladen"),
         &ZyrTimelineDockWidget::loadButtonClicked, &m_loadButtons},
        {"TimelineEdit", Qt::AlignCenter, QT_TRANSLATE_NOOP("ZyrTimelineDockWidget", "tooltip Timeline-Notiz editieren"),
         &ZyrTimelineDockWidget::noteButtonClicked, &m_noteButtons},
        {"TimelineDelete", Qt::AlignBottom | Qt::AlignHCenter, QT_TRANSLATE_NOOP("ZyrTimelineDockWidget", "tooltip Timeline-Punkt löschen"),
         &ZyrTimelineDockWidget::deleteButtonClicked, &m_deleteButtons},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(tile);
        button->setFixedSize(26, 26);
        button->setCheckable(false);
        button->setIcon(SeriesIcon(QString::fromLatin1(b.icon)));
        button->setToolTip(Tip(b.tip));
        connect(button, &QPushButton::clicked, this, b.slot);
        column->addWidget(button, 0, b.align);
        b.list->push_back(button);
    }
    // Only the new thumbnail stays highlighted.
    for (ZyrExposureLabel* other : m_thumbnails) other->SetHighlighted(other == thumb);

    m_pContent->adjustSize();
    // The newest tile comes into view once the layout has settled (no event processing here).
    QTimer::singleShot(0, m_pScrollArea, [area = m_pScrollArea] {
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    });
    // The caller's index is taken as the highest point folder.
    m_highestIndex = index;
    if (updateTitle) UpdateTitle();
}

void ZyrTimelineDockWidget::RemoveTile(int i) {
    // Children go before the group box. Deleting the box first would destroy them with it and
    // leave the following deletes on freed objects.
    delete m_thumbnails[size_t(i)];
    delete m_loadButtons[size_t(i)];
    delete m_noteButtons[size_t(i)];
    delete m_deleteButtons[size_t(i)];
    delete m_tiles[size_t(i)];
    // Every parallel list loses the same index, so the later tiles move down by one, just as their
    // folders do.
    m_thumbnails.erase(m_thumbnails.begin() + i);
    m_loadButtons.erase(m_loadButtons.begin() + i);
    m_noteButtons.erase(m_noteButtons.begin() + i);
    m_deleteButtons.erase(m_deleteButtons.begin() + i);
    m_tiles.erase(m_tiles.begin() + i);
    m_captions.removeAt(i);
    m_tooltips.removeAt(i);
}

void ZyrTimelineDockWidget::RemoveAllPoints() {
    // A clear right after m_keepTiles was set, by LoadPoint or SetKeepTilesOnNextClear, leaves the
    // tiles in place. The flag lasts for that one clear only.
    if (!m_keepTiles)
        while (!m_tiles.empty()) RemoveTile(int(m_tiles.size()) - 1);
    m_highestIndex = -1;
    m_keepTiles = false;
    UpdateTitle();
}

void ZyrTimelineDockWidget::DeletePoint(int index) {
    if (index < 0 || index >= GetPointCount()) return;
    // When m_highestIndex lies beyond the shown tiles, highest covers those folders too, so all of
    // them are renumbered.
    const int highest = std::max(m_highestIndex, GetPointCount() - 1);
    if (Timeline::DeletePointFolders(m_home, index, highest)) {
        RemoveTile(index);
        m_host.PointDeleted(index);
        m_highestIndex = highest - 1;
    } else {
        // Something could not be removed or renamed: count what is there and show that, so
        // that tile i stays folder i.
        const int count = Timeline::RepairPointFolders(m_home);
        // Captions and pictures are copied out before the tiles are destroyed, so they can be put
        // back on the rebuilt tiles.
        std::vector<QString> captions(m_captions.begin(), m_captions.end());
        std::vector<QPixmap> pictures;
        for (ZyrExposureLabel* t : m_thumbnails) pictures.push_back(t->pixmap());
        while (!m_tiles.empty()) RemoveTile(int(m_tiles.size()) - 1);
        // Which tiles survived is not known for sure; the folders keep their order, so the
        // kept tiles are the first ones after the deleted one is skipped when it went.
        const bool removed = !QFileInfo::exists(Timeline::PointFolder(m_home, count));
        int source = 0;
        for (int i = 0; i < count; ++i, ++source) {
            // Example: five tiles, point 2's folder removed, and repair counted four. Tiles 0 and
            // 1 take sources 0 and 1, and tiles 2 and 3 take sources 3 and 4.
            if (source == index && int(captions.size()) > count && removed) ++source;
            const QString caption = source < int(captions.size()) ? captions[size_t(source)] : QString();
            // Rebuilt tiles get no pixels, so their tooltips stay empty and show no hover preview;
            // the old pixmap is set directly instead.
            AddPoint(nullptr, 0, 0, i, caption, false);
            if (source < int(pictures.size())) m_thumbnails.back()->setPixmap(pictures[size_t(source)]);
        }
        m_highestIndex = count - 1;
        m_host.PointsRescanned(count);
    }
    UpdateTitle();
    m_host.SyncTimelineAction();
    RebuildTooltips();
}

void ZyrTimelineDockWidget::ResetLabelHighlights() {
    for (ZyrExposureLabel* t : m_thumbnails) t->SetHighlighted(false);
}

void ZyrTimelineDockWidget::MarkPoint(int index) {
    if (index >= 0 && index < GetPointCount()) m_thumbnails[size_t(index)]->SetHighlighted(true);
}

// Counts the folders up to m_highestIndex, not only the shown tiles.
double ZyrTimelineDockWidget::GetUndoDiskUsage() const { return Timeline::UsageGB(m_home, m_highestIndex); }

void ZyrTimelineDockWidget::UpdateTitle() {
    setWindowTitle(Timeline::BuildTitle(m_title, GetPointCount(), GetUndoDiskUsage(), Timeline::FreeGB(m_home),
                                        tr("Undo-Eintrag"), tr("Undo-Einträge"), tr("verfügbar")));
}

int ZyrTimelineDockWidget::GetSuggestedDeleteCount(int keep, double requiredGB) const {
    return Timeline::SuggestedDeleteCount(GetUndoDiskUsage(), Timeline::FreeGB(m_home), m_highestIndex, keep,
                                          requiredGB);
}

void ZyrTimelineDockWidget::DeleteOldestPoints(int keep, double requiredGB, int expected) {
    if (expected <= 0) return;
    int deleted = 0;
    // Always deletes the oldest point, 0. The loop ends when MustDeleteMore says enough, at the
    // latest with one point left, or when a delete does not shrink the row.
    while (Timeline::MustDeleteMore(GetUndoDiskUsage(), Timeline::FreeGB(m_home), m_highestIndex, keep, requiredGB)) {
        const int before = GetPointCount();
        DeletePoint(0);
        if (GetPointCount() >= before) break;  // nothing could be removed
        ++deleted;
        // Example: three deleted of four expected reports 0.75.
        m_host.Progress(float(deleted) / float(expected));
    }
}

void ZyrTimelineDockWidget::AdjustSizeWhenFloating(bool adjust) {
    if (isFloating() && adjust) adjustSize();
}

void ZyrTimelineDockWidget::RebuildTooltips() {
    // Each non-empty tooltip is recomputed from its current index, so after renumbering tooltip i
    // points to temp<i>.
    for (int i = 0; i < m_tooltips.size(); ++i)
        if (!m_tooltips[i].isEmpty()) m_tooltips[i] = Timeline::MakeTooltip(m_home, i, m_captions[i]);
}

void ZyrTimelineDockWidget::labelEntered() {
    const int i = IndexOf(m_thumbnails, sender());
    if (i < 0 || m_tooltips[i].isEmpty()) return;
    const QSize preview = m_host.PreviewSize();
    const QRect g = m_host.WindowGeometry();
    const QPoint centre(g.left() + g.width() / 2, g.top() + g.height() / 2);
    // Example: a main window at 0,0 sized 1000 x 800 and a preview of 400 x 300 give the point
    // 290, 235. That centres the preview plus a 20 x 30 margin on the window.
    QToolTip::showText(QPoint(centre.x() - (preview.width() + 20) / 2, centre.y() - (preview.height() + 30) / 2),
                       m_tooltips[i], m_thumbnails[size_t(i)]);
}

void ZyrTimelineDockWidget::LoadPoint(int i, int threshold) {
    // Unsaved work first becomes a new undo point. The load button needs more than 3 changes for
    // that, a double-click more than 2.
    if (m_host.ChangeCount() > threshold) m_host.SaveUndoPoint();
    if (i < 0) return;
    // Keeps the tiles through the next RemoveAllPoints.
    m_keepTiles = true;
    m_host.LoadUndoPoint(i);
    ResetLabelHighlights();
    MarkPoint(i);
}

void ZyrTimelineDockWidget::loadButtonClicked() { LoadPoint(IndexOf(m_loadButtons, sender()), 3); }

void ZyrTimelineDockWidget::labelDoubleClicked() { LoadPoint(IndexOf(m_thumbnails, sender()), 2); }

void ZyrTimelineDockWidget::labelClicked() {
    for (ZyrExposureLabel* t : m_thumbnails) t->SetHighlighted(t == sender());
}

void ZyrTimelineDockWidget::noteButtonClicked() {
    const int i = IndexOf(m_noteButtons, sender());
    if (i < 0 || !m_tiles[size_t(i)]) return;
    // The dialog edits a copy, so the caption changes only when the dialog is confirmed.
    QString text = m_captions[i];
    if (!m_host.AskNote(this, text)) return;
    // The note goes to the folder first. The tile then shows the shortened text while the full
    // text is stored.
    Timeline::WriteNote(m_home, i, text);
    m_tiles[size_t(i)]->setTitle(Timeline::ShortCaption(text));
    m_captions[i] = text;
    m_host.CaptionChanged(i, text);
    RebuildTooltips();
}

void ZyrTimelineDockWidget::deleteButtonClicked() {
    const int i = IndexOf(m_deleteButtons, sender());
    if (i < 0) return;
    // The question is asked only when the host has confirmations switched on.
    if (m_host.Confirmations() && !m_host.AskDelete(this)) return;
    DeletePoint(i);
}

void ZyrTimelineDockWidget::closeEvent(QCloseEvent* event) {
    // The signal goes out before the base class handles the close.
    emit SigClosed();
    QDockWidget::closeEvent(event);
}
