/*
 * Provides the scroll area and label that show the main preview. The scroll area records the press
 * point and starting scroll values and reports drags as offsets from that point. Right press and
 * release emit SigSwapImage(true) and SigSwapImage(false), and it also signals double clicks and
 * resizes. The label paints its pixmap stretched over itself. While ViewMath::NavigatorShown
 * allows, it adds a navigator thumbnail at the lower left with the visible part marked. Progress
 * texts appear while the engine reports denoise or gallery work. Mouse moves report the pixel and
 * its colour. In colour pick mode a 105-pixel magnifier follows the cursor, enlarging a 7 x 7
 * block.
 */
#include "views/PreviewLabel.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <array>

#include "engine/core/EngineState.h"
#include "engine/imaging/View.h"
#include "views/ViewHosts.h"
#include "views/ViewMath.h"

namespace {
// Each label sets this in its constructor; only the same label clears it in its destructor, so
// Instance() returns the most recently built label still alive, or null.
_QPreviewLabel* g_pPreviewLabel = nullptr;
const IPickMode* g_pPickMode = nullptr;
constexpr int kMagnifierSize = 105;
}  // namespace

void SetPreviewPickMode(const IPickMode* source) { g_pPickMode = source; }
// Gives -1 when no source is set, so comparisons with kPickModeColour fail and the magnifier stays
// hidden.
int PreviewPickMode() { return g_pPickMode ? g_pPickMode->PickMode() : -1; }

// ---------------------------------------------------------------------------------------------

_QScrollArea::_QScrollArea(QWidget* parent) : QScrollArea(parent) {}

void _QScrollArea::mousePressEvent(QMouseEvent* event) {
    setCursor(Qt::ClosedHandCursor);
    // The press point and scroll values are the origin of every cursorDrag until the next press.
    m_pressPos = event->position().toPoint();
    m_iDragDistance = 0;
    m_bLeftPress = event->button() == Qt::LeftButton;
    m_iStartX = horizontalScrollBar()->value();
    m_iStartY = verticalScrollBar()->value();
    // The repaint runs only when the pressed state changes; the label repaints so the navigator
    // can appear.
    if (!m_bPressed) {
        m_bPressed = true;
        update();
        if (widget()) widget()->update();
    }
    // Right button press and release pair up as SigSwapImage(true) and SigSwapImage(false).
    if (event->button() == Qt::RightButton) emit SigSwapImage(true);
    QScrollArea::mousePressEvent(event);
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent* event) {
    setCursor(Qt::OpenHandCursor);
    if (m_bPressed) {
        m_bPressed = false;
        update();
        if (widget()) widget()->update();
    }
    if (event->button() == Qt::RightButton) emit SigSwapImage(false);
    QScrollArea::mouseReleaseEvent(event);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent* event) {
    // While an override cursor is set, no drag is reported and the view is not redrawn.
    if (!QGuiApplication::overrideCursor()) {
        const QPoint at = event->position().toPoint();
        const int dx = m_pressPos.x() - at.x();
        const int dy = m_pressPos.y() - at.y();
        // Offsets are press minus current: press (100, 50) and cursor at (80, 70) give dx 20, dy
        // -20 and a squared distance of 800.
        m_iDragDistance = dx * dx + dy * dy;
        emit cursorDrag(dx, dy, quint32(m_iStartX), quint32(m_iStartY));
        // The navigator stands at the lower left of the visible part: a scrolled view moves
        // pixels, so the label is drawn again as a whole.
        if (m_bPressed && widget()) widget()->update();
    }
    QScrollArea::mouseMoveEvent(event);
}

void _QScrollArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void _QScrollArea::resizeEvent(QResizeEvent* event) {
    // The signal is emitted before the base class applies the resize.
    emit sizeUpdated();
    QScrollArea::resizeEvent(event);
}

// ---------------------------------------------------------------------------------------------

_QPreviewLabel::_QPreviewLabel(_QScrollArea* scrollArea, QWidget* parent)
    : QLabel(parent), m_pScrollArea(scrollArea), m_pMagnifier(new QLabel(nullptr)) {
    // A window of its own above everything; where the platform places no windows (Wayland) it
    // is an overlay inside the main window instead.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // As an overlay, the magnifier must let mouse events through to the preview under it.
        m_pMagnifier->setAttribute(Qt::WA_TransparentForMouseEvents);
    } else {
        // As a separate window, it stays on top without taking focus or activating when shown.
        m_pMagnifier->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint |
                                     Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
        m_pMagnifier->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    m_pMagnifier->setObjectName(QStringLiteral("previewMagnifier"));
    m_pMagnifier->setFixedSize(kMagnifierSize, kMagnifierSize);
    m_pMagnifier->hide();
    setMouseTracking(true);
    // Registers this label for Instance().
    g_pPreviewLabel = this;
}

_QPreviewLabel::~_QPreviewLabel() {
    // The magnifier is created without a parent, so the label deletes it here.
    delete m_pMagnifier.data();
    if (g_pPreviewLabel == this) g_pPreviewLabel = nullptr;
}

_QPreviewLabel* _QPreviewLabel::Instance() { return g_pPreviewLabel; }

void _QPreviewLabel::paintEvent(QPaintEvent* event) {
    const QPixmap pixmap = this->pixmap();
    // With no pixmap nothing is drawn, not even the navigator or progress texts.
    if (pixmap.isNull()) return;
    QPainter painter(this);
    // Source mode copies pixels, alpha included, with no blending, and smoothing off keeps
    // enlarged pixels sharp.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The whole pixmap fills the label; only the part in the exposed rectangle is drawn.
    const QRectF exposed = QRectF(event->rect()).intersected(QRectF(rect()));
    if (!exposed.isEmpty() && width() > 0 && height() > 0) {
        // Example: a 2000-pixel-wide pixmap in a 1000-pixel label gives sx 2, so exposed x
        // 100..300 reads source x 200..600.
        const double sx = double(pixmap.width()) / width();
        const double sy = double(pixmap.height()) / height();
        const QRectF source(exposed.x() * sx, exposed.y() * sy, exposed.width() * sx,
                            exposed.height() * sy);
        painter.drawPixmap(exposed, pixmap, source);
    }
    PaintNavigator(painter, pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    PaintBusyTexts(painter);
}

const QPixmap& _QPreviewLabel::NavigatorThumbnail(const QPixmap& pixmap, QSize size) {
    // The thumbnail is rebuilt only when the pixmap's cache key or the wanted size changes. A fast
    // scale to twice the size followed by a smooth scale down costs less than one smooth scale
    // from a large pixmap.
    if (m_thumbnailKey != pixmap.cacheKey() || m_thumbnail.size() != size) {
        m_thumbnail = pixmap.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                          .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_thumbnailKey = pixmap.cacheKey();
    }
    return m_thumbnail;
}

void _QPreviewLabel::PaintNavigator(QPainter& painter, const QPixmap& pixmap) {
    const QSize area = m_pScrollArea->size();
    const int W = area.width(), H = area.height();
    const int lw = width(), lh = height();
    // The previous value is passed in, so whether the navigator shows can depend on the last
    // frame.
    m_bNavigator = ViewMath::NavigatorShown(m_pScrollArea->IsPressed(), size(), area, m_bNavigator,
                                            m_pScrollArea->IsLeftPress(),
                                            m_pScrollArea->DragDistance());
    // The rectangle is cleared on every paint, so a hidden navigator leaves no stale rectangle
    // behind.
    m_navigatorRect = QRect();
    if (!m_bNavigator) return;
    const QSize n = ViewMath::NavigatorSize(area, pixmap.size());
    const int nw = n.width(), nh = n.height();
    if (nw <= 0 || nh <= 0) return;
    QPoint at = mapFromParent(QPoint(25, H - nh - 25));
    int nx = at.x(), ny = at.y();
    // The navigator goes 25 pixels from the area's left and bottom, mapped into label coordinates.
    // If that falls left of the label it moves to x 25; if it falls too low it moves to lh - nh -
    // 25 (lh 600, nh 100 gives 475).
    if (nx < 0) nx = 25;
    if (ny > lh - nh - 22) ny = lh - nh - 25;
    m_navigatorRect = QRect(nx, ny, nw, nh);

    QPen pen(Qt::gray, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(pen);
    // A grey and a dark grey outline give a two-tone frame around the thumbnail.
    painter.drawRect(nx - 6, ny - 6, nw + 11, nh + 11);
    pen.setColor(Qt::darkGray);
    painter.setPen(pen);
    painter.drawRect(nx - 5, ny - 5, nw + 10, nh + 10);
    // OR-ing in 0xFF000000 makes the background colour opaque, and darker(300) gives it a third of
    // its brightness.
    const QColor background = QColor::fromRgb(QRgb(MP_UI_GetBackgroundColor()) | 0xFF000000u);
    painter.fillRect(QRect(nx - 5, ny - 5, nw + 10, nh + 10), background.darker(300));

    const QPixmap& thumbnail = NavigatorThumbnail(pixmap, n);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(nx, ny, thumbnail);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Half-transparent black dims the whole thumbnail. The visible part is then drawn again
    // undimmed, so the region shown in the area stands out.
    painter.fillRect(QRect(nx, ny, nw, nh), QColor(0, 0, 0, 128));

    // The area's corners, mapped into label coordinates, give the visible window passed to
    // NavigatorVisiblePart.
    const QPoint v0 = mapFromParent(QPoint(0, 0));
    const QPoint v1 = mapFromParent(QPoint(W, H));
    const QRect t = ViewMath::NavigatorVisiblePart(v0.x(), v0.y(), v1.x(), v1.y(), QSize(lw, lh), n);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (t.width() > 0 && t.height() > 0)
        painter.drawPixmap(QPoint(nx + t.x(), ny + t.y()), thumbnail, t);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setPen(QPen(QColor(224, 224, 255, 255), 2));
    painter.drawRect(QRect(QPoint(nx + t.left(), ny + t.top()),
                           QPoint(nx + t.x() + t.width() - 1, ny + t.y() + t.height() - 1)));
}

void _QPreviewLabel::PaintBusyTexts(QPainter& painter) {
    const int denoiseSteps = MP_UI_GetDeNoiseAutoProgress();
    const int galleryMode = MP_UI_GetGalleryMode();
    // Returns when neither denoise nor gallery progress is active.
    if (denoiseSteps <= 0 && galleryMode <= 0) return;
    const int W = m_pScrollArea->width(), H = m_pScrollArea->height();
    // When the area is taller than the label, the difference is added to each text rectangle's
    // height.
    const int dy = std::max(0, H - height());
    const QPoint top = mapFromParent(QPoint(0, 30));
    auto line = [&](const QString& text, int pointSize, int rectHeight, const QColor& colour) {
        // Empty text draws nothing, including the shadow.
        if (text.isEmpty()) return;
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setFont(QFont(QStringLiteral("Arial"), pointSize));
        const QRect r(top, QSize(W, rectHeight));
        painter.setPen(QColor(0, 0, 0, 255));
        // A black copy offset by 2 pixels gives each line a shadow.
        painter.drawText(r.translated(2, 2), Qt::AlignCenter, text);
        painter.setPen(colour);
        painter.drawText(r, Qt::AlignCenter, text);
    };
    if (denoiseSteps > 0)
        line(ViewMath::DenoiseSearchText(tr("Optimale Entrauschung wird ermittelt"), denoiseSteps),
             18, dy + 72, Qt::white);
    if (galleryMode > 0) {
        const float p = MP_UI_GetGalleryProgress();
        const float t = MP_UI_GetGalleryElapsedTime();
        const QString first = galleryMode == 1   ? tr("Vorschaubilder werden erzeugt")
                              : galleryMode == 2 ? tr("Galerie wird erstellt")
                                                 : QString();
        const QString second = galleryMode == 1   ? tr("Bitte einen Moment Geduld")
                               : galleryMode == 2 ? tr("ESC zum abbrechen")
                                                  : QString();
        line(ViewMath::GalleryProgressText(first, p), 18, dy + 30, Qt::white);
        line(ViewMath::GalleryPatienceText(second, p), 12, dy + 72, QColor(255, 255, 192));
        // The remaining time is shown only once both progress and elapsed time are positive.
        if (p > 0.0f && t > 0.0f) {
            const ViewMath::SRemainingWords words{tr("verbleibende Berechnungszeit"),
                                                  tr("Minuten"), tr("Minute"), tr("Sekunden")};
            line(ViewMath::RemainingTimeText(ViewMath::RemainingSeconds(p, t), words), 11,
                 dy + 114, Qt::white);
        }
    }
    // Leaves the painter in normal blending.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void _QPreviewLabel::mouseMoveEvent(QMouseEvent* event) {
    const QPixmap pixmap = this->pixmap();
    if (!pixmap.isNull() && width() > 0) {
        QPoint p = ViewMath::PixmapPosition(event->position().toPoint(), pixmap.width(), width());
        // Clamping keeps the position inside the pixmap, so the one-pixel copy below always reads
        // a real pixel.
        p.setX(std::clamp(p.x(), 0, pixmap.width() - 1));
        p.setY(std::clamp(p.y(), 0, pixmap.height() - 1));
        const QRgb colour = pixmap.copy(p.x(), p.y(), 1, 1).toImage().pixel(0, 0);
        emit moveSignal(p, colour);
        // The magnifier follows only while an override cursor is set in colour pick mode; any
        // other move hides it.
        if (QGuiApplication::overrideCursor() && PreviewPickMode() == kPickModeColour)
            UpdateMagnifier(p, pixmap, event->globalPosition().toPoint());
        else
            m_pMagnifier->hide();
    }
    QLabel::mouseMoveEvent(event);
}

void _QPreviewLabel::UpdateMagnifier(QPoint p, const QPixmap& pixmap, QPoint globalPos) {
    // A pixmap narrower or lower than the 7 x 7 block has nothing to read: the magnifier only
    // moves.
    if (ViewMath::MagnifierReadable(pixmap.size())) {
        const int x0 = ViewMath::MagnifierBlockStart(p.x(), pixmap.width());
        const int y0 = ViewMath::MagnifierBlockStart(p.y(), pixmap.height());
        // Converting to ARGB32 fixes the format that pixel() reads the 49 cells from.
        const QImage block = pixmap.copy(x0, y0, 7, 7).toImage().convertToFormat(QImage::Format_ARGB32);
        std::array<uint32_t, 49> cells{};
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x) cells[size_t(y * 7 + x)] = block.pixel(x, y);
        QImage grid(kMagnifierSize, kMagnifierSize, QImage::Format_ARGB32);
        // The grid function receives only width and height, so rows must be unpadded: 105 * 4 =
        // 420 bytes.
        if (!grid.isNull() && grid.bytesPerLine() == kMagnifierSize * 4) {
            MP_UI_CalcMagnifierGrid(kMagnifierSize, kMagnifierSize, 7, 7, cells.data(),
                                    reinterpret_cast<uint32_t*>(grid.bits()));
            m_pMagnifier->setPixmap(QPixmap::fromImage(grid));
        }
    }
    // The magnifier sits 10 pixels right of and below the cursor. As a window it uses global
    // coordinates; as an overlay the target is mapped into its parent.
    const QPoint target = globalPos + QPoint(10, 10);
    m_pMagnifier->move(m_pMagnifier->isWindow() ? target
                                                : m_pMagnifier->parentWidget()->mapFromGlobal(target));
}

void _QPreviewLabel::enterEvent(QEnterEvent* event) {
    m_bMouseInside = true;
    if (QGuiApplication::overrideCursor() && PreviewPickMode() == kPickModeColour) {
        // On the overlay path the magnifier is moved into the top-level window the first time, and
        // its fixed size is set again after reparenting.
        if (!m_pMagnifier->isWindow() && m_pMagnifier->parentWidget() != window()) {
            m_pMagnifier->setParent(window());
            m_pMagnifier->setFixedSize(kMagnifierSize, kMagnifierSize);
        }
        m_pMagnifier->show();
        // Raising keeps the overlay above the window's other children.
        m_pMagnifier->raise();
    } else {
        m_pMagnifier->hide();
    }
    QLabel::enterEvent(event);
}

void _QPreviewLabel::leaveEvent(QEvent* event) {
    m_bMouseInside = false;
    emit leaveSignal();
    m_pMagnifier->hide();
    QLabel::leaveEvent(event);
}

void _QPreviewLabel::wheelEvent(QWheelEvent* event) {
    const QPixmap pixmap = this->pixmap();
    // Without a pixmap, the label width is passed as the pixmap width too.
    const QPoint p = ViewMath::PixmapPosition(event->position().toPoint(),
                                              pixmap.isNull() ? width() : pixmap.width(), width());
    emit wheelZoom(event->angleDelta().y(), p);
    // Accepting the event keeps the scroll area from scrolling on the same wheel turn.
    event->accept();
}
