/*
 * Implements the viewer label's painting, the three scroll areas' mouse handling and the helpers
 * that set up a viewer's area and buttons. Each area keeps pointer positions in its public fields
 * on press and move, and emits signals the viewers connect to: pixel steps while dragging,
 * positions, double clicks and wheel deltas. The history and variants areas report the step since
 * the previous movement, while the panorama area reports the offset from the press point. Every
 * wheel event is accepted, so no area scrolls by itself.
 */
#include "views/ViewerWidgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "views/VariantBrowserState.h"

void CViewerLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Source mode replaces the target pixels instead of blending, so transparent parts of a frame
    // do not mix with what was painted before.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap pm = pixmap();
    if (!pm.isNull()) painter.drawPixmap(rect(), pm);
}

namespace {
QPoint Pos(const QMouseEvent* e) { return e->position().toPoint(); }
}  // namespace

void historyviewQScrollArea::mousePressEvent(QMouseEvent* event) {
    const QPoint p = Pos(event);
    // Resetting the reference on press makes the first drag step start here, not at the last hover
    // position.
    refX = p.x(), refY = p.y();
    dragging = true;
    emit mousePressed(p.x(), p.y());
    QScrollArea::mousePressEvent(event);
}

void historyviewQScrollArea::mouseReleaseEvent(QMouseEvent* event) {
    dragging = false;
    QScrollArea::mouseReleaseEvent(event);
}

void historyviewQScrollArea::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = Pos(event);
    mouseX = p.x(), mouseY = p.y();
    if (dragging) {
        // The step is previous minus current: from x 100 to x 105 gives -5.
        emit cursorDrag(refX - p.x(), refY - p.y());
        emit mousePressed(p.x(), p.y());
    }
    // The reference follows the pointer on every move, dragging or not.
    refX = p.x(), refY = p.y();
    QScrollArea::mouseMoveEvent(event);
}

void historyviewQScrollArea::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void historyviewQScrollArea::wheelEvent(QWheelEvent* event) {
    // Zoom is only reported while the left button is up, so turning the wheel during a drag does
    // nothing.
    if (!(event->buttons() & Qt::LeftButton)) emit wheelZoom(event->angleDelta().y());
    event->accept();  // never scrolls
}

void panoviewQScrollArea::mousePressEvent(QMouseEvent* event) {
    const QPoint p = Pos(event);
    pressX = p.x(), pressY = p.y();
    pressed = true;
    QScrollArea::mousePressEvent(event);
}

void panoviewQScrollArea::mouseReleaseEvent(QMouseEvent* event) {
    pressed = false;
    QScrollArea::mouseReleaseEvent(event);
}

void panoviewQScrollArea::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = Pos(event);
    // Sent on every movement, whether or not a button is held. For a press at (50,40) and the
    // pointer at (70,30), it sends (-20,10).
    emit cursorDrag(pressX - p.x(), pressY - p.y());
    QScrollArea::mouseMoveEvent(event);
}

void panoviewQScrollArea::wheelEvent(QWheelEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) emit wheelZoom(event->angleDelta().y());
    event->accept();
}

void algorithmviewQScrollArea::mousePressEvent(QMouseEvent* event) {
    const QPoint p = Pos(event);
    if (event->button() == Qt::RightButton) {
        rightButton = true;
    } else if (event->button() == Qt::LeftButton) {
        lastX = p.x(), lastY = p.y();
        // The origin is taken only when a drag starts, so a further left press during the drag
        // does not move it.
        if (!dragging) {
            originX = p.x(), originY = p.y();
            dragging = true;
        }
        emit mousePressed(p.x(), p.y());
    }
    QScrollArea::mousePressEvent(event);
}

void algorithmviewQScrollArea::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = Pos(event);
    if (event->button() == Qt::RightButton) {
        rightButton = false;
    } else if (event->button() == Qt::LeftButton) {
        dragging = false;
        // A release counts as a click only when IsClick accepts its distance from the origin.
        if (CVariantBrowserState::IsClick(originX, originY, p.x(), p.y())) emit mouseReferenceReleased(p.x(), p.y());
    }
    QScrollArea::mouseReleaseEvent(event);
}

void algorithmviewQScrollArea::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = Pos(event);
    currentX = p.x(), currentY = p.y();
    if (dragging) {
        emit cursorDrag(lastX - p.x(), lastY - p.y());
        emit mousePressed(p.x(), p.y());
    }
    lastX = currentX, lastY = currentY;
    QScrollArea::mouseMoveEvent(event);
}

void algorithmviewQScrollArea::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void algorithmviewQScrollArea::wheelEvent(QWheelEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) emit wheelZoom(event->angleDelta().y());
    event->accept();
}

QString ViewerTooltip(const QString& text) {
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

void SetupViewerArea(QScrollArea* area, QLabel* label, QSize view, const QCursor& cursor, bool labelTracking) {
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setAlignment(Qt::AlignCenter);
    area->setFixedSize(view);
    area->setCursor(cursor);
    area->setMouseTracking(true);
    // Mouse events reach the area through its viewport, so the viewport needs tracking too for
    // movements without a button held.
    area->viewport()->setMouseTracking(true);
    label->setScaledContents(true);
    label->setFixedSize(view);
    label->setMouseTracking(labelTracking);
    area->setWidget(label);
}

void FitViewerButton(QAbstractButton* button, int width) {
    // The width is at least the size hint: a width of 80 with a hint of 96 gives 96.
    button->setFixedSize(std::max(width, button->sizeHint().width()), 34);
}
