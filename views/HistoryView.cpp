/*
 * Shows the history as a dialog around a CHistoryBrowserState and a CThumbnailCache. showEvent
 * fetches both entry lists from the host, filters them and starts a timer that calls calcView once
 * per pacer interval. calcView advances the automatic sweep and the glide, then paints the
 * background, up to eleven thumbnails with their mirror images, the info text and the position
 * bar. It also records which entry lies under the mouse. Buttons, shortcuts and scroll-area mouse
 * signals only turn into state commands. A double-click on a thumbnail stores that entry as chosen
 * and closes the dialog, and done stops the timer.
 */
#include "views/HistoryView.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

#include "app/Shortcuts.h"
#include "app/widgets/Editors.h"
#include "engine/core/EngineState.h"
#include "views/AlgorithmBrowser.h"
#include "views/HistoryStore.h"
#include "views/ViewerHosts.h"
#include "views/ViewerWidgets.h"

ZyrHistoryView::ZyrHistoryView(IHistoryViewHost& host, QWidget* parent, QSize screen)
    : ZyrInfoDialog(parent), m_host(host) {
    // The view size comes from the screen size, so W and H are fixed for the dialog's lifetime.
    screen = viewer::ScreenSize(screen);
    const QSize view = viewer::ViewSize(screen.width(), screen.height());
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();
    setWindowTitle(tr("History Viewer"));

    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* top = new QHBoxLayout;
    m_pSearch = new GUI::CLineEdit(1, QString(), this);
    m_pSearch->setObjectName("LineeditSearch");
    m_pSearch->setMaxLength(100);
    m_pSearch->setFixedSize(226, 24);
    m_pSearch->setContextMenuPolicy(Qt::NoContextMenu);
    m_pSearch->setToolTip(ViewerTooltip(tr("Tooltip Historyview Suchfilter")));
    m_pImagesButton = new QPushButton(tr("Bilder"), this);
    m_pImagesButton->setFixedSize(116, 34);
    m_pImagesButton->setCheckable(true);
    m_pImagesButton->setChecked(true);
    m_pImagesButton->setToolTip(ViewerTooltip(tr("tooltip Histoyview ImageButton")));
    m_pProjectsButton = new QPushButton(tr("Projekte"), this);
    m_pProjectsButton->setFixedSize(116, 34);
    m_pProjectsButton->setCheckable(true);
    m_pProjectsButton->setToolTip(ViewerTooltip(tr("tooltip Histoyview ProjectButton")));
    m_pDaysBack = new GUI::CComboBox(this);
    m_pDaysBack->setFixedSize(130, 34);
    m_pDaysBack->setMaxVisibleItems(20);
    m_pDaysBack->setToolTip(ViewerTooltip(tr("Tooltip History Daysback")));
    // The items' order gives the index that Filter passes to CHistoryBrowserState::MaxAge. Index 0
    // is the shortest span and index 5 the last item, "alle".
    const std::pair<const char*, const char*> days[] = {{"HistoryDays_1", "heute"},      {"HistoryDays_7", "1 Woche"},
                                                        {"HistoryDays_30", "1 Monat"},   {"HistoryDays_90", "3 Monate"},
                                                        {"HistoryDays_365", "1 Jahr"},   {"HistoryDays_all", "alle"}};
    for (const auto& [icon, text] : days) m_pDaysBack->addItem(m_host.Icon(icon), QStringLiteral("  ") + tr(text));
    // The box starts at its last item, the one labelled "alle".
    m_pDaysBack->setCurrentIndex(5);
    top->addWidget(m_pSearch, 0, Qt::AlignLeft | Qt::AlignVCenter);
    top->addWidget(m_pImagesButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(m_pProjectsButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    top->addWidget(m_pDaysBack, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(top);

    m_pScrollArea = new historyviewQScrollArea(this);
    m_pLabel = new historyviewQLabel;
    SetupViewerArea(m_pScrollArea, m_pLabel, view, m_host.OpenHandCursor(), true);
    column->addWidget(m_pScrollArea);

    auto* bottom = new QHBoxLayout;
    auto makeButton = [&](const QString& text, const char* tip) {
        auto* b = new QPushButton(text, this);
        FitViewerButton(b, 106);
        b->setToolTip(ViewerTooltip(tr(tip)));
        return b;
    };
    m_pClearButton = makeButton(tr("History löschen"), "tooltip History löschen");
    m_pAutoButton = makeButton(tr("Automatisch"), "tooltip History automatisch");
    m_pAutoButton->setCheckable(true);
    m_pExitButton = makeButton(tr("History Exit"), "tooltip Historyview verlassen");
    bottom->addWidget(m_pClearButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    bottom->addWidget(m_pAutoButton, 0, Qt::AlignHCenter | Qt::AlignBottom);
    bottom->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(bottom);
    MainLayout()->addLayout(column);

    connect(m_pSearch, &QLineEdit::textChanged, this, &ZyrHistoryView::filterEntryLists);
    connect(m_pImagesButton, &QPushButton::clicked, this, &ZyrHistoryView::imageButtonClicked);
    connect(m_pProjectsButton, &QPushButton::clicked, this, &ZyrHistoryView::projectButtonClicked);
    connect(m_pDaysBack, &QComboBox::currentIndexChanged, this, &ZyrHistoryView::daysBackIndexChanged);
    connect(m_pClearButton, &QPushButton::clicked, this, &ZyrHistoryView::clearClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &ZyrHistoryView::exitClicked);
    connect(m_pScrollArea, &historyviewQScrollArea::doubleClick, this, &ZyrHistoryView::doubleClick);
    connect(m_pScrollArea, &historyviewQScrollArea::wheelZoom, this, &ZyrHistoryView::wheelZoom);
    connect(m_pScrollArea, &historyviewQScrollArea::cursorDrag, this, &ZyrHistoryView::cursorDrag);
    connect(m_pScrollArea, &historyviewQScrollArea::mousePressed, this, &ZyrHistoryView::mousePressed);
    // Until the first frame sets the band, no press is taken.
    m_state.ResetPressBand();
    UpdateButtonTexts();
    // The cache starts empty, so the first frames read each thumbnail from disk.
    ClearThumbnailCache();
}

// The entry name gives the thumbnail name: ".../hist_000000042.ini" becomes
// ".../image_000000042.png", the file CHistoryStore::ThumbnailPath names. A base name with no
// underscore is used whole.
QString ZyrHistoryView::ThumbnailFile(const QString& entry) {
    const QFileInfo info(entry);
    QString base = info.completeBaseName();
    const int underscore = base.lastIndexOf('_');
    const QString number = underscore >= 0 ? base.mid(underscore + 1) : base;
    return info.absolutePath() + QStringLiteral("/image_") + number + QStringLiteral(".png");
}

void ZyrHistoryView::SetupShortcuts(CShortcutRegistry* registry) {
    if (!registry) return;
    registry->SetGroup(QStringLiteral("HistoryViewer"));
    const std::pair<const char*, void (ZyrHistoryView::*)()> table[] = {
        {"previousPage", &ZyrHistoryView::previousPage}, {"nextPage", &ZyrHistoryView::nextPage},
        {"toStart", &ZyrHistoryView::toStart},           {"toEnd", &ZyrHistoryView::toEnd},
        {"toPrev", &ZyrHistoryView::toPrev},             {"toNext", &ZyrHistoryView::toNext}};
    // Each action name is bound to its navigation slot. An action the registry creates no shortcut
    // for is skipped.
    for (const auto& [action, slot] : table)
        if (QShortcut* shortcut = registry->CreateShortcut(this, QLatin1String(action), CShortcutRegistry::eAsWritten))
            connect(shortcut, &QShortcut::activated, this, slot);
}

void ZyrHistoryView::UpdateButtonTexts() {
    // The counts are those of the filtered lists, such as "Bilder (12)", so they change with the
    // search text and the age box.
    m_pImagesButton->setText(tr("Bilder") + QStringLiteral(" (%1)").arg(m_state.Kind(CHistoryBrowserState::ePictures).Count()));
    m_pProjectsButton->setText(tr("Projekte") + QStringLiteral(" (%1)").arg(m_state.Kind(CHistoryBrowserState::eProjects).Count()));
}

void ZyrHistoryView::filterEntryLists() {
    // m_today and m_reader override the current date and the store's reader when set. Otherwise
    // the real date and StoreEntryReader() are used.
    const QDate today = m_today.isValid() ? m_today : QDate::currentDate();
    m_state.Filter(m_pSearch->text(), m_pDaysBack->currentIndex(), int(today.toJulianDay()),
                   m_reader ? *m_reader : StoreEntryReader());
    UpdateButtonTexts();
}

void ZyrHistoryView::imageButtonClicked() {
    // Both buttons are set explicitly because a checkable button toggles on every click. Clicking
    // the already checked button would otherwise uncheck it, leaving neither checked.
    m_pImagesButton->setChecked(true);
    m_pProjectsButton->setChecked(false);
    m_state.SetShownKind(CHistoryBrowserState::ePictures);
}

void ZyrHistoryView::projectButtonClicked() {
    m_pImagesButton->setChecked(false);
    m_pProjectsButton->setChecked(true);
    m_state.SetShownKind(CHistoryBrowserState::eProjects);
}

void ZyrHistoryView::daysBackIndexChanged() { filterEntryLists(); }

void ZyrHistoryView::clearClicked() {
    if (!m_host.ConfirmClear(this)) return;
    m_host.ClearHistory();
    // The cache holds images by path. Clearing it drops thumbnails whose files ClearHistory has
    // just deleted.
    ClearThumbnailCache();
    close();
}

void ZyrHistoryView::exitClicked() { close(); }
void ZyrHistoryView::previousPage() { m_state.PreviousPage(); }
void ZyrHistoryView::nextPage() { m_state.NextPage(); }
void ZyrHistoryView::toStart() { m_state.ToStart(); }
void ZyrHistoryView::toEnd() { m_state.ToEnd(); }
void ZyrHistoryView::toPrev() { m_state.ToPrev(); }
void ZyrHistoryView::toNext() { m_state.ToNext(); }

void ZyrHistoryView::doubleClick() {
    // m_underMouse was set by the last frame's calcView. Off every thumbnail it is empty and the
    // dialog stays open.
    m_chosen = m_underMouse;
    if (m_chosen.isEmpty()) return;  // beside every thumbnail: nothing
    m_pAutoButton->setChecked(false);
    close();
}

void ZyrHistoryView::wheelZoom(qint32) {}

// Any drag ends the automatic sweep. Only the horizontal delta moves the position.
void ZyrHistoryView::cursorDrag(qint32 iDeltaX, qint32) {
    m_pAutoButton->setChecked(false);
    m_state.Drag(iDeltaX);
}

void ZyrHistoryView::mousePressed(qint32 iPosX, qint32 iPosY) {
    // Only a press in the band under the row counts; it also ends the automatic sweep.
    if (iPosY < m_state.BandY0() || iPosY > m_state.BandY1()) return;
    m_pAutoButton->setChecked(false);
    m_state.Press(iPosX, iPosY);
}

namespace {

// A linear blend from c1 at row half to c2 at row 2 * half. With half = 300 and r = 450, red goes
// 46 + (20 - 46) * 150 / 300 = 33. The max() guard keeps the division valid when H is below 2.
QRgb Mix(QRgb c1, QRgb c2, int r, int half) {
    auto channel = [&](int a, int b) { return a + (b - a) * (r - half) / std::max(1, half); };
    return qRgb(channel(qRed(c1), qRed(c2)), channel(qGreen(c1), qGreen(c2)), channel(qBlue(c1), qBlue(c2)));
}

}  // namespace

void ZyrHistoryView::calcView() {
    // The time stamp taken here becomes frameTimeMs at the end, which DrawInfo uses to fade in the
    // info text on the next frame.
    const double stamp = m_pacer.Clock().Now();
    const int W = m_iViewWidth, H = m_iViewHeight;
    const float interval = m_pacer.Interval();
    // The sweep moves the target before the glide, so this frame's glide already follows the new
    // target.
    if (m_pAutoButton->isChecked()) m_state.AutoStep(interval);
    m_state.Glide(interval);
    const SHistoryKind& kind = m_state.Shown();
    const float pos = kind.shown;
    const int count = kind.Count();

    QImage& frame = m_pacer.FrameImage(W, H);
    QString underMouse;
    if (!frame.isNull()) {
        // Background: c1 above the middle, a gradient to c2 below it.
        const QRgb c1 = ViewerStyleColour(m_host, QStringLiteral("STYLE_BACKGROUND"), qRgb(46, 46, 46));
        const QRgb c2 = ViewerStyleColour(m_host, QStringLiteral("STYLE_BACKGROUND+6"), qRgb(20, 20, 20));
        const int half = H / 2;
        for (int r = 0; r < H; ++r) {
            const QRgb c = r < half ? c1 : Mix(c1, c2, r, half);
            auto* line = reinterpret_cast<QRgb*>(frame.scanLine(r));
            std::fill(line, line + W, c | 0xFF000000u);
        }

        QPainter painter(&frame);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const int mx = m_pScrollArea->mouseX, my = m_pScrollArea->mouseY;
        int underIndex = -1;
        for (int j = -5; j <= 5; ++j) {
            // Eleven neighbours around the whole part of pos: at pos = 7.6, entries 2 to 12 are
            // tried. Numbers outside 0 to count - 1 are skipped.
            const int u = int(std::trunc(pos)) + j;
            if (u < 0 || u >= count) continue;
            // The cache reads a file only once. A failed read yields a null image and the
            // thumbnail is skipped on every frame until the cache is cleared.
            const int slot = m_cache.Load(ThumbnailFile(kind.filtered[u]));
            const QImage& thumb = m_cache.Image(slot);
            if (thumb.isNull()) continue;
            const SHistorySlot s = HistorySlot(W, H, pos, j, thumb.width(), thumb.height());
            if (s.a <= 0.0 || s.sw <= 0 || s.sh <= 0) continue;
            float opacity = s.opacity;
            // The hovered thumbnail is drawn fully opaque. When several contain the mouse, the
            // last in j order becomes the hovered entry.
            if (s.Contains(mx, my)) {
                underIndex = u;
                underMouse = kind.filtered[u];
                opacity = 1.0f;
            }
            painter.setOpacity(opacity);
            const QImage scaled = thumb.scaled(s.sw, s.sh, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            painter.drawImage(s.left, s.top, scaled);
            if (!scaled.isNull() && int(s.sh * 0.5) > 0) {
                // The mirror image is half height and flipped vertically. Its opacity falls from
                // 0.09 at weight 1 to 0.005 at weight 0.
                painter.setOpacity(0.09 - (1.0 - s.a) * 0.085);
                const QImage mirror = scaled.scaled(s.sw, int(s.sh * 0.5), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                          .mirrored(false, true);
                painter.drawImage(s.left, s.mirrorTop, mirror);
            }
        }

        // Without a hovered entry the info text is dropped, so the next hover fades in from zero.
        if (underIndex >= 0)
            DrawInfo(painter, underMouse, underIndex, count);
        else
            m_infoText.clear(), m_infoOpacity = 0.0f;

        const QColor white(255, 255, 255, 240);
        if (count == 0) {
            // Source composition draws the message directly over the background that is already
            // there.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setOpacity(1.0);
            QFont font(QStringLiteral("Arial"));
            font.setPointSize(24);
            painter.setFont(font);
            painter.setPen(white);
            painter.drawText(QRect(0, int(0.45 * H), W - 1, int(0.1 * H)), Qt::AlignCenter, tr("keine Einträge gefunden"));
        }
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(white);
        painter.setBrush(white);
        const int ly = int(0.98 * H);
        painter.setOpacity(0.5);
        painter.drawLine(0, ly, W, ly);
        // A negative x means no circle is drawn.
        const int cx = HistoryBarCircleX(W, pos, count);
        if (cx >= 0) {
            painter.setOpacity(1.0);
            painter.drawEllipse(QRect(cx, ly - 3, 5, 5));
        }
        painter.end();
        // The press band is set after painting, so presses are judged against the frame the user
        // sees. A null frame leaves it unchanged.
        m_state.SetPressBand(W, H);
        m_pLabel->setPixmap(QPixmap::fromImage(frame));
    }
    // Assigned even when no frame was drawn. In that case it is empty and a double-click does
    // nothing.
    m_underMouse = underMouse;
    m_pLabel->frameTimeMs = float(m_pacer.Clock().ElapsedMs(stamp));
}

void ZyrHistoryView::DrawInfo(QPainter& painter, const QString& entry, int index, int count) {
    const int W = m_iViewWidth, H = m_iViewHeight;
    // Each getter opens the entry file again, so one hovered frame reads the entry several times.
    const QStringList images = CHistoryStore::GetHistoryEntryImagePaths(entry);
    const QString line = HistoryPathLine(CHistoryStore::GetHistoryEntryProjectPath(entry), images, W);
    // The opacity grows while the same path line stays hovered, by 0.005 per millisecond of the
    // last frame: a 20 ms frame adds 0.1, which reaches full opacity after ten frames. A different
    // line restarts from 0.
    if (line == m_infoText) {
        m_infoOpacity = std::clamp(m_infoOpacity + m_pLabel->frameTimeMs * 0.005f, 0.0f, 1.0f);
    } else {
        m_infoOpacity = 0.0f;
        m_infoText = line;
    }
    // save() and restore() keep the caller's composition mode, opacity and font for the position
    // bar drawn afterwards.
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QFont font(QStringLiteral("Arial"));
    // The font grows with the view width: W = 1920 gives 20 points.
    font.setPointSize(std::max(1, W / 240 + 12));
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 240));
    painter.setOpacity(m_infoOpacity);
    const int lineHeight = int(0.05 * H);
    auto text = [&](double top, const QString& s) {
        painter.drawText(QRect(0, int(top * H), W - 1, lineHeight), Qt::AlignCenter, s);
    };
    text(0.08, line);
    text(0.03, tr("Eintrag") + QStringLiteral(" %1 / %2").arg(index + 1).arg(count));
    const int w = CHistoryStore::GetHistoryEntryWidth(entry), h = CHistoryStore::GetHistoryEntryHeight(entry);
    // For 6000 x 4000 the line ends with " - 24.00 " followed by the translated word for
    // megapixels.
    if (w > 0 && h > 0)
        text(0.13, tr("Auflösung") + QStringLiteral(": %1 x %2 ").arg(w).arg(h) +
                       QString::asprintf(" - %.2f ", double(w) * h / 1000000.0) + tr("Megapixel"));
    const QString camera = CHistoryStore::GetHistoryEntryCameraData(entry);
    // Camera data is hidden when empty or when it contains "unknown" in any case.
    if (!camera.isEmpty() && !camera.contains(QStringLiteral("unknown"), Qt::CaseInsensitive))
        text(0.85, tr("Kameradaten") + QStringLiteral(": ") + camera);
    text(0.9, tr("Hinzugefügt") + QStringLiteral(": ") + CHistoryStore::GetHistoryEntryDateTime(entry));
    painter.restore();
}

void ZyrHistoryView::ResetForShow() {
    m_underMouse.clear();
    // The chosen entry is cleared so a choice from an earlier showing is not returned again.
    m_chosen.clear();
    m_infoText.clear();
    m_infoOpacity = 0.0f;
    m_state.ResetPressBand();
}

void ZyrHistoryView::showEvent(QShowEvent* event) {
    ResetForShow();
    SHistoryKind& pictures = m_state.Kind(CHistoryBrowserState::ePictures);
    SHistoryKind& projects = m_state.Kind(CHistoryBrowserState::eProjects);
    pictures.all.clear();
    projects.all.clear();
    // The lists are rebuilt from the host on each showing, so entries added or removed since the
    // last showing are picked up.
    m_host.CreateHistoryLists(&projects.all, &pictures.all);
    filterEntryLists();
    m_pAutoButton->setChecked(false);
    m_state.phase = 0.01f;
    if (MP_UI_GetLogOutput())
        std::printf("History Viewer initialized... Image Entries found: %d Project Entries found: %d\n",
                    pictures.Count(), projects.Count());
    // The pacer is calibrated with calcView as its frame function before the timer takes over, at
    // the interval the pacer reports.
    m_pacer.Calibrate([this] { calcView(); });
    // Any timer left from an earlier showing is deleted before a new one is made, so calcView is
    // never connected twice.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &ZyrHistoryView::calcView);
    m_pTimer->start(int(m_pacer.Interval()));
    m_pExitButton->setFocus();
    ZyrInfoDialog::showEvent(event);
}

void ZyrHistoryView::done(int r) {
    // The pointer is cleared after deleting, so the delete in the next showEvent does nothing and
    // no calcView runs after the dialog ends.
    delete m_pTimer;
    m_pTimer = nullptr;
    ZyrInfoDialog::done(r);
}
