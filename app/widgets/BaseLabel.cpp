/*
 * Geometry and style helpers shared by the two label bases. The float variant returns empty
 * rectangles at the origin for cases it cannot handle. The integer variant returns the null
 * rectangle from (0,0) to (-1,-1) instead. Both map a point to fractions of the contents size,
 * limited to 0..1. The colours come from the active style through StyleColor.
 */
#include "app/widgets/BaseLabel.h"

#include <QPainter>
#include <QPixmap>

#include "app/widgets/Common.h"
#include "engine/core/Helper.h"

namespace GUI {

CBaseLabel::CBaseLabel(QWidget* parent) : QLabel(parent, Qt::WindowFlags()) {}

// Negative widths are stored as 0, so the frame never grows the inner rectangle.
void CBaseLabel::SetFrameWidth(float width) { m_fFrameWidth = width > 0.0f ? width : 0.0f; }

QRectF CBaseLabel::GetContentsRectF() const { return QRectF(contentsRect()); }

QRectF CBaseLabel::GetPixmapRectF() const {
    const QPixmap pixmap = this->pixmap();
    // No pixmap gives a zero-sized rectangle, so callers get no negative sizes.
    if (pixmap.isNull()) return QRectF(0, 0, 0, 0);
    return QRectF(pixmap.rect());
}

QRectF CBaseLabel::GetFrameInnerRectF() const {
    const QRectF r = GetContentsRectF();
    const qreal f = m_fFrameWidth;
    // The frame must leave room on both axes. For example, contents 100x40 with a frame of 20 fail
    // because 40 is not below 40, so an empty rectangle is returned. The negated form also rejects
    // NaN sizes.
    if (!(2 * f < r.width() && 2 * f < r.height())) return QRectF(0, 0, 0, 0);
    return QRectF(r.x() + f, r.y() + f, r.width() - 2 * f, r.height() - 2 * f);
}

QPointF CBaseLabel::MapToRelative(const QPointF& p) const {
    const QRectF r = GetContentsRectF();
    // A zero-sized contents rectangle returns (0,0) instead of dividing by zero.
    if (!(r.width() > 0) || !(r.height() > 0)) return QPointF(0, 0);
    // For example, on a contents width of 200, x = 50 gives 0.25 and x = 300 gives 1.5, which is
    // limited to 1.
    return QPointF(Helper::Clamp(0.0f, float(p.x() / r.width()), 1.0f),
                   Helper::Clamp(0.0f, float(p.y() / r.height()), 1.0f));
}

QPointF CBaseLabel::MapToRelative(const QPoint& p) const { return MapToRelative(QPointF(p)); }

QColor CBaseLabel::GetBackgroundColor() const { return StyleColor("STYLE_BACKGROUND"); }
QColor CBaseLabel::GetBackgroundColor2() const { return StyleColor("STYLE_BACKGROUND+2"); }

// The border is drawn only when the style's border colour parses. save and restore keep the
// caller's pen as it was, even when nothing is drawn.
void CBaseLabel::DrawBorder(QPainter& painter) const {
    const QRect r = contentsRect();
    if (!r.isValid()) return;
    painter.save();
    QPen pen(Qt::SolidLine);
    pen.setWidth(1);
    bool ok = false;
    const QColor color = StyleColor("STYLE_BORDERCOLOR", &ok);
    if (ok) {
        pen.setColor(color);
        painter.setPen(pen);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.drawLine(r.bottomRight(), r.bottomLeft());
        painter.drawLine(r.bottomLeft(), r.topLeft());
    }
    painter.restore();
}

iCBaseLabel::iCBaseLabel(QWidget* parent) : QLabel(parent, Qt::WindowFlags()) {}

void iCBaseLabel::SetFrameWidth(int width) { m_iFrameWidth = width > 0 ? width : 0; }

QRect iCBaseLabel::GetContentsRect() const { return contentsRect(); }

QRect iCBaseLabel::GetPixmapRect() const {
    const QPixmap pixmap = this->pixmap();
    // This point pair forms Qt's null rectangle, with a width and height of 0.
    if (pixmap.isNull()) return QRect(QPoint(0, 0), QPoint(-1, -1));
    return pixmap.rect();
}

QRect iCBaseLabel::GetFrameInnerRect() const {
    const QRect r = contentsRect();
    const int f = m_iFrameWidth;
    // An invalid contents rectangle, or a frame of at least half the width or height, gives the
    // null rectangle.
    if (!r.isValid() || !(2 * f < r.width() && 2 * f < r.height()))
        return QRect(QPoint(0, 0), QPoint(-1, -1));
    // Shrinks the rectangle by twice the frame, then moves it by one frame. For example,
    // (0,0,100,50) with frame 5 becomes (5,5,90,40).
    return r.adjusted(0, 0, -2 * f, -2 * f).translated(f, f);
}

QPointF iCBaseLabel::MapToRelative(const QPoint& p) const {
    const QRect r = contentsRect();
    // Sizes of 0 or less map every point to (0,0). Otherwise the division is done in float, so 1/4
    // gives 0.25 and not 0.
    if (!r.isValid() || r.width() <= 0 || r.height() <= 0) return QPointF(0, 0);
    return QPointF(Helper::Clamp(0.0f, float(p.x()) / float(r.width()), 1.0f),
                   Helper::Clamp(0.0f, float(p.y()) / float(r.height()), 1.0f));
}

QColor iCBaseLabel::GetBackgroundColor() const { return StyleColor("STYLE_BACKGROUND"); }

}  // namespace GUI
