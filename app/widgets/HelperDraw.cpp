/*
 * Stateless drawing and formatting helpers. Crosses and plus signs share CrossLines, which snaps
 * the centre to whole pixels. The shadowed variants draw the shape first in a dark copy of the
 * current pen one pixel right and down, then in the pen itself, inside save and restore so the
 * caller's painter is left as it was. The text, size, colour and range helpers only compute
 * values.
 */
#include "app/widgets/HelperDraw.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QRect>
#include <QRectF>

#include "engine/core/Helper.h"

namespace Helper {

namespace {

void CrossLines(QPainter& painter, QPointF centre, float size, bool plus) {
    // Rounding the centre keeps the lines on whole pixels: size 8 at (10.4, 5.6) gives a plus from
    // x 6 to 14 at y 6 and from y 2 to 10 at x 10.
    const float x = float(RoundToInt(float(centre.x())));
    const float y = float(RoundToInt(float(centre.y())));
    const float h = size / 2.0f;
    if (plus) {
        painter.drawLine(QLineF(x - h, y, x + h, y));
        painter.drawLine(QLineF(x, y - h, x, y + h));
    } else {
        painter.drawLine(QLineF(x - h, y - h, x + h, y + h));
        painter.drawLine(QLineF(x + h, y - h, x - h, y + h));
    }
}

QPen ShadowPen(const QPen& pen, int penWidth) {
    // The copy keeps the pen's style and caps; only the colour changes, and the width only for
    // penWidth above 0.
    QPen shadow(pen);
    shadow.setColor(QColor(0x2E, 0x2E, 0x2E));
    if (penWidth > 0) shadow.setWidth(penWidth);
    return shadow;
}

void CrossWithShadow(QPainter& painter, QPointF centre, float size, int penWidth, bool plus) {
    painter.save();
    const QPen pen = painter.pen();
    painter.setPen(ShadowPen(pen, penWidth));
    CrossLines(painter, QPointF(centre.x() + 1, centre.y() + 1), size, plus);
    painter.setPen(pen);
    CrossLines(painter, centre, size, plus);
    painter.restore();
}

}  // namespace

void DrawCircle(QPainter& painter, QPoint c, int r) {
    // Inclusive QRect corners make the box 2r+1 pixels wide; a radius of 0 or less draws nothing.
    if (r > 0) painter.drawEllipse(QRect(QPoint(c.x() - r, c.y() - r), QPoint(c.x() + r, c.y() + r)));
}

void DrawCircleF(QPainter& painter, QPointF c, float r) {
    if (r > 0) painter.drawEllipse(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
}

void DrawArc(QPainter& painter, QPointF c, float r, float start, float span) {
    if (r > 0)
        painter.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), RoundToInt(start * 16.0f),
                        RoundToInt(span * 16.0f));
}

void DrawCross(QPainter& painter, QPointF c, float size) { CrossLines(painter, c, size, false); }
void DrawPlus(QPainter& painter, QPointF c, float size) { CrossLines(painter, c, size, true); }

void DrawCrossWithShadow(QPainter& painter, QPointF c, float size, int penWidth) {
    CrossWithShadow(painter, c, size, penWidth, false);
}

void DrawPlusWithShadow(QPainter& painter, QPointF c, float size, int penWidth) {
    CrossWithShadow(painter, c, size, penWidth, true);
}

void DrawCircleWithShadow(QPainter& painter, QPoint c, int r, int penWidth) {
    painter.save();
    const QPen pen = painter.pen();
    painter.setPen(ShadowPen(pen, penWidth));
    if (r > 0)
        painter.drawEllipse(
            QRect(QPoint(c.x() - r + 1, c.y() - r + 1), QPoint(c.x() + r + 1, c.y() + r + 1)));
    painter.setPen(pen);
    DrawCircle(painter, c, r);
    painter.restore();
}

bool HasLeftButton(int buttons) { return (buttons & Qt::LeftButton) != 0; }

QString ElideMiddle(const QString& text, const QString& separator, int n) {
    if (n >= text.size()) return text;
    if (n < 2) return QString();
    // Example: "abcdefgh" with "..", n 5 keeps 2 and 3 characters, giving "ab..fgh".
    return text.left(n / 2) + separator + text.right(n - n / 2);
}

QString ElideToWidth(const QString& text, const QString& separator, const QFont& font,
                     int width) {
    QString result;
    const QFontMetrics metrics(font);
    const int available = width - 2 * metrics.averageCharWidth();
    if (available <= 0) return result;
    // Counts down from the whole text, which comes back without a separator, and stops at the
    // first that fits; n 1 and 0 give the empty text, so the loop always ends.
    for (int n = int(text.size()); n >= 0; --n) {
        result = ElideMiddle(text, separator, n);
        if (metrics.horizontalAdvance(result) <= available) break;
    }
    return result;
}

QString FormatMemorySize(unsigned bytes) {
    // Bytes become MB by 1048576 and, from 1000 MB, GB by 1024, then round to tenths: 1610612736
    // bytes is 1536 MB and so "1.5 GB".
    float v = float(bytes) * (1.0f / 1048576.0f);
    QString unit = "MB";
    if (v >= 1000.0f) {
        v *= 1.0f / 1024.0f;
        unit = "GB";
    }
    v = float(RoundToInt(v * 10.0f)) / 10.0f;
    return QString("%1 %2").arg(double(v), 0, 'g').arg(unit);
}

QColor MaximizeColor(const QColor& color) {
    QColor result(color);
    if (color.spec() != QColor::Rgb) return result;
    // Each channel is divided by the largest: (0.2, 0.4, 0.1) becomes (0.5, 1.0, 0.25).
    const float m = float(std::max({color.redF(), color.greenF(), color.blueF()}));
    if (!(m > 0.0f)) return result;
    const float inv = 1.0f / m;
    result.setRedF(Clamp(0.0f, float(color.redF()) * inv, 1.0f));
    result.setGreenF(Clamp(0.0f, float(color.greenF()) * inv, 1.0f));
    result.setBlueF(Clamp(0.0f, float(color.blueF()) * inv, 1.0f));
    return result;
}

float ToRelative(int minimum, int maximum, int value) {
    // 64-bit differences keep a range such as INT_MIN..INT_MAX from overflowing; for 10..20, value
    // 15 gives 0.5 and value 25 gives 1.
    const float d = float(int64_t(maximum) - int64_t(minimum));
    if (!(d > 0.0f)) return 0.0f;
    return Clamp(0.0f, float(int64_t(value) - int64_t(minimum)) / d, 1.0f);
}

}  // namespace Helper
