/*
 * Draws the variants grid into the pacer's frame image on each timer tick and shows that image in
 * a label inside the scroll area. CVariantBrowserState holds all grid, zoom, pan, hover and mark
 * state; the scroll area's signals and the shortcuts only forward to it. showEvent resets the
 * view, calibrates the pacer by rendering frames, and then starts the timer at the calibrated
 * interval. done stops the timer and drops the tile copies. The outcome is read from chosen:
 * Select sets it before accept, and CloseForReset sets it to -2 before reject.
 */
#include "views/AlgorithmBrowser.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "app/Shortcuts.h"
#include "views/ViewerHosts.h"
#include "views/ViewerWidgets.h"

// Strips spaces and any '#' and parses the rest as hex, so " #102030" gives qRgb(16, 32, 48). Bits
// above the low 24 are masked off, and text that fails to parse gives the fallback.
QRgb ViewerStyleColour(const IViewerLook& look, const QString& placeholder, QRgb fallback) {
    bool ok = false;
    const uint value = look.StyleColour(placeholder).trimmed().remove('#').toUInt(&ok, 16);
    return ok ? qRgb(int(value >> 16) & 255, int(value >> 8) & 255, int(value) & 255) : fallback;
}

ZyrAlgorithmBrowser::ZyrAlgorithmBrowser(IViewerLook& look, QWidget* parent, QSize screen)
    : ZyrInfoDialog(parent), m_look(look) {
    // The view size is fixed here from the screen, without multiples of 32, and every frame, drag
    // and tile placement uses it.
    screen = viewer::ScreenSize(screen);
    const QSize view = viewer::ViewSize(screen.width(), screen.height());
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();
    setWindowTitle(tr("Varianten-Browser"));

    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pScrollArea = new algorithmviewQScrollArea(this);
    m_pLabel = new algorithmviewQLabel;
    SetupViewerArea(m_pScrollArea, m_pLabel, view, m_look.OpenHandCursor(), true);
    column->addWidget(m_pScrollArea);
    connect(m_pScrollArea, &algorithmviewQScrollArea::doubleClick, this, &ZyrAlgorithmBrowser::doubleClick);
    connect(m_pScrollArea, &algorithmviewQScrollArea::wheelZoom, this, &ZyrAlgorithmBrowser::wheelZoom);
    connect(m_pScrollArea, &algorithmviewQScrollArea::cursorDrag, this, &ZyrAlgorithmBrowser::cursorDrag);
    connect(m_pScrollArea, &algorithmviewQScrollArea::mousePressed, this, &ZyrAlgorithmBrowser::mousePressed);
    connect(m_pScrollArea, &algorithmviewQScrollArea::mouseReferenceReleased, this,
            &ZyrAlgorithmBrowser::mouseReferenceReleased);

    m_pCloseButton = new QPushButton(tr("Browser schließen"), this);
    FitViewerButton(m_pCloseButton, 106);
    m_pCloseButton->setToolTip(ViewerTooltip(tr("tooltip VariantenBrowser schließen")));
    auto* row = new QHBoxLayout;
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(row);
    MainLayout()->addLayout(column);
    connect(m_pCloseButton, &QPushButton::clicked, this, &ZyrAlgorithmBrowser::exitClicked);
    m_state.reference = 0;
}

void ZyrAlgorithmBrowser::CreateShortcuts(CShortcutRegistry* registry) {
    // A null registry adds no shortcuts. Each action name is bound to its slot only if the
    // registry returns a shortcut for it.
    if (!registry) return;
    registry->SetGroup(QStringLiteral("ZyrAlgorithmBrowser"));
    const std::pair<const char*, void (ZyrAlgorithmBrowser::*)()> table[] = {
        {"zoomIn", &ZyrAlgorithmBrowser::shortcutZoomIn},       {"zoomOut", &ZyrAlgorithmBrowser::shortcutZoomOut},
        {"moveLeft", &ZyrAlgorithmBrowser::shortcutMoveLeft},   {"moveRight", &ZyrAlgorithmBrowser::shortcutMoveRight},
        {"moveUp", &ZyrAlgorithmBrowser::shortcutMoveUp},       {"moveDown", &ZyrAlgorithmBrowser::shortcutMoveDown},
        {"toStart", &ZyrAlgorithmBrowser::shortcutToStart},     {"toCenter", &ZyrAlgorithmBrowser::shortcutToCenter},
        {"select", &ZyrAlgorithmBrowser::shortcutSelect}};
    for (const auto& [action, slot] : table)
        if (QShortcut* shortcut = registry->CreateShortcut(this, QLatin1String(action), CShortcutRegistry::eAsWritten))
            connect(shortcut, &QShortcut::activated, this, slot);
}

void ZyrAlgorithmBrowser::CloseForReset() {
    // -2 marks a close for reset, apart from the tile indices that Select puts in chosen.
    m_state.chosen = -2;
    reject();
}

// Eases the state by one interval, then draws every tile whose level is above 0.5 at its grid
// place, with its caption, and stores which tile the pointer is over.
void ZyrAlgorithmBrowser::calcView() {
    const float T = m_pacer.Interval();
    const int W = m_iViewWidth, H = m_iViewHeight;
    m_state.Smooth(T);
    QImage& frame = m_pacer.FrameImage(W, H);
    if (frame.isNull()) return;  // no memory for a frame: the last one stays
    const QRgb background = ViewerStyleColour(m_look, QStringLiteral("STYLE_BACKGROUND+1"), qRgb(46, 46, 46));
    const QRgb border = ViewerStyleColour(m_look, QStringLiteral("STYLE_BORDERCOLOR"), qRgb(46, 46, 46));
    frame.fill(background);
    // The grid is chosen on each frame before the tiles are placed, so a changed tile count or
    // orientation takes effect at once.
    m_state.ChooseGrid();

    QPainter painter(&frame);
    QFont font(QStringLiteral("Arial"));
    font.setStyleStrategy(QFont::NoAntialias);
    const int pointerX = m_pScrollArea->currentX, pointerY = m_pScrollArea->currentY;
    int hovered = -1;
    int lastW = 0, lastH = 0;
    // k counts only the tiles that pass the level test, so hidden tiles leave no gap in the grid.
    int k = 0;
    for (int i = 0; i < m_state.tileCount; ++i) {
        SVariantTile& tile = m_state.tiles[size_t(i)];
        // The negated comparison also skips a NaN level.
        if (!(tile.level > 0.5f)) continue;
        const SVariantTileRect r = m_state.PlaceTile(i, k++, W, H, T);
        const float opacity = tile.level / 100.0f;
        if (tile.image.isNull()) {
            // A tile without a picture shows a faint box the size of the last pictured tile before
            // it, 0 x 0 if none came yet.
            const QRect placeholder(int(r.X - lastW * 0.5), int(r.Y - lastH * 0.5), lastW, lastH);
            painter.setOpacity(0.1);
            painter.fillRect(placeholder, Qt::black);
            painter.setOpacity(1.0);
            painter.setPen(QColor(border));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(placeholder);
            continue;
        }
        lastW = r.dw, lastH = r.dh;
        // Hover is tested before the visibility check, and a later tile under the pointer
        // overrides an earlier one.
        const bool isHovered = r.Contains(pointerX, pointerY);
        if (isHovered) hovered = i;
        if (!r.Visible(W, H)) continue;
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setOpacity(opacity);
        painter.drawImage(QRect(r.left, r.top, r.dw, r.dh), tile.image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // The caption size adds up to 12 points by tile width to W / 240, or up to 14 when
        // hovered; at W 1727 and a 200-pixel tile that gives int(7.2 + 2.86) = 10.
        float f = std::min(12.0f, r.dw / 70.0f);
        if (isHovered) {
            painter.setOpacity(0.75);
            painter.setPen(QPen(Qt::white, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRect(r.left - 1, r.top - 1, r.dw + 1, r.dh + 1));
            f = std::min(14.0f, r.dw / 70.0f);
        }
        if (i < m_state.captions.size()) {
            font.setPointSize(std::max(1, int(W / 240.0f + f)));
            painter.setFont(font);
            painter.setOpacity(opacity);
            // The band is 0.8 W wide and 0.1 H high, centred on the tile's x and 0.45 of its
            // height above its centre. The text is drawn twice, first dark and 2 pixels lower
            // right as a shadow.
            const QRect band(int(r.X) - int(0.4 * W), int(r.Y - 0.45 * r.dh) - int(0.05 * H), int(0.8 * W), int(0.1 * H));
            painter.setPen(QColor(16, 16, 16));
            painter.drawText(band.translated(2, 2), Qt::AlignCenter, m_state.captions[i]);
            painter.setPen(isHovered ? QColor(255, 255, 255) : QColor(176, 176, 176));
            painter.drawText(band, Qt::AlignCenter, m_state.captions[i]);
        }
    }
    painter.end();
    // Stored only after the loop, so mark, select and reference commands act on the tile hovered
    // in the last drawn frame.
    m_state.hovered = hovered;
    m_pLabel->setPixmap(QPixmap::fromImage(frame));
}

void ZyrAlgorithmBrowser::exitClicked() { close(); }

void ZyrAlgorithmBrowser::doubleClick() {
    // Select fails with nothing hovered, and the dialog then stays open.
    if (m_state.Select()) accept();
}
void ZyrAlgorithmBrowser::shortcutSelect() { doubleClick(); }

// The wheel step scales with the current interval, so zoom speed per second does not depend on the
// frame rate.
void ZyrAlgorithmBrowser::wheelZoom(qint32 iDelta) { m_state.Wheel(iDelta, m_pacer.Interval()); }
void ZyrAlgorithmBrowser::cursorDrag(qint32 iDeltaX, qint32 iDeltaY) {
    m_state.Drag(iDeltaX, iDeltaY, m_iViewWidth, m_iViewHeight);
}
// Presses have no effect; the reference choice acts on release.
void ZyrAlgorithmBrowser::mousePressed(qint32, qint32) {}
void ZyrAlgorithmBrowser::mouseReferenceReleased(qint32, qint32) { m_state.ReferenceClick(); }
void ZyrAlgorithmBrowser::shortcutZoomIn() { m_state.ZoomIn(); }
void ZyrAlgorithmBrowser::shortcutZoomOut() { m_state.ZoomOut(); }
void ZyrAlgorithmBrowser::shortcutMoveLeft() { m_state.MoveX(+1); }
void ZyrAlgorithmBrowser::shortcutMoveRight() { m_state.MoveX(-1); }
void ZyrAlgorithmBrowser::shortcutMoveUp() { m_state.MoveY(+1); }
void ZyrAlgorithmBrowser::shortcutMoveDown() { m_state.MoveY(-1); }
void ZyrAlgorithmBrowser::shortcutToStart() { m_state.ToStart(); }
void ZyrAlgorithmBrowser::shortcutToCenter() { m_state.ToCenter(); }
void ZyrAlgorithmBrowser::shortcutDelete() { m_state.ToggleMark(); }

void ZyrAlgorithmBrowser::showEvent(QShowEvent* event) {
    // The view is reset before calibration, so the calibration frames already draw the starting
    // grid. Calibrate renders through calcView, and the timer then runs at the interval truncated
    // to whole milliseconds, 16 for 16.66. Deleting a null timer does nothing.
    m_state.ResetView();
    m_pScrollArea->rightButton = false;
    m_pacer.Calibrate([this] { calcView(); });
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &ZyrAlgorithmBrowser::calcView);
    m_pTimer->start(int(m_pacer.Interval()));
    ZyrInfoDialog::showEvent(event);
}

void ZyrAlgorithmBrowser::done(int r) {
    // The timer goes first, so no calcView runs while the dialog closes.
    delete m_pTimer;
    m_pTimer = nullptr;
    ZyrInfoDialog::done(r);
    // The tiles are the browser's own copies: none outlives the use, so a later use with fewer
    // tiles never shows this one's pictures.
    m_state.ClearTiles();
}
