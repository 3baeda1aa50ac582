/*
 * Provides the compare controls' icons by name: a theme icon of that name wins, otherwise a
 * transparent 32-pixel pixmap is painted with a small drawing chosen by the name's prefix or exact
 * text. Split icons show a square in two shades divided by an orange line, luminance icons a
 * black-to-white strip with outlined bands, and a name matching no branch yields a transparent
 * icon.
 */
#include "views/CompareIcons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// All drawings below assume this 32x32 canvas.
constexpr int kSide = 32;
const QColor kBefore(110, 110, 110);
const QColor kAfter(200, 200, 200);
const QColor kLine(255, 160, 40);

// A square divided by a line; `flipped` swaps the two shades.
void DrawSplit(QPainter& p, const QLineF& line, const QPolygonF& firstSide, bool flipped) {
    // A 4-pixel inset makes the square span 4..28, the same bounds CompareIcon passes as a and b.
    const QRectF r(4, 4, kSide - 8, kSide - 8);
    // The whole square takes one shade, then the first side is painted over with the other.
    p.fillRect(r, flipped ? kBefore : kAfter);
    p.setBrush(flipped ? kAfter : kBefore);
    p.setPen(Qt::NoPen);
    p.drawPolygon(firstSide);
    p.setPen(QPen(kLine, 2));
    p.drawLine(line);
    p.setPen(QPen(QColor(230, 230, 230), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void DrawLuminance(QPainter& p, int mode) {
    // The strip is 26 pixels wide from x 3 and 12 high from y 10.
    const QRectF r(3, 10, kSide - 6, 12);
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, Qt::black);
    g.setColorAt(1, Qt::white);
    p.fillRect(r, g);
    p.setPen(QPen(kLine, 2));
    // a and b are fractions of the strip; band(0.2, 0.8) outlines x 8.2 to 23.8.
    auto band = [&](double a, double b) { p.drawRect(QRectF(r.left() + a * r.width(), r.top(), (b - a) * r.width(), r.height())); };
    // Mode 0, for the on/off toggle, draws the strip with no bands.
    if (mode == 1) {
        band(0.0, 0.15);
        band(0.85, 1.0);
    } else if (mode == 2) {
        band(0.2, 0.8);
    } else if (mode == 3) {
        band(0.0, 0.2);
        band(0.8, 1.0);
        p.drawLine(QPointF(r.left() + 0.2 * r.width(), r.center().y()), QPointF(r.left() + 0.8 * r.width(), r.center().y()));
    }
}

void DrawMagnifier(QPainter& p, const QPointF& centre, double radius) {
    p.setPen(QPen(QColor(230, 230, 230), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
    const QPointF handle = centre + QPointF(radius * 0.7, radius * 0.7);
    p.drawLine(handle, handle + QPointF(radius * 0.8, radius * 0.8));
}

}  // namespace

QIcon CompareIcon(const QString& name) {
    if (QIcon::hasThemeIcon(name)) return QIcon::fromTheme(name);
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The suffix is tested apart from the prefix, so CompareVertikalFlipped still takes the
    // vertical branch below.
    const bool flipped = name.endsWith(QLatin1String("Flipped"));
    // On the 32-pixel canvas a is 4, b is 28 and m is 16.
    const double a = 4, b = kSide - 4, m = kSide / 2.0;
    if (name.startsWith(QLatin1String("CompareVertikal"))) {
        DrawSplit(p, QLineF(m, a, m, b), QPolygonF({{a, a}, {m, a}, {m, b}, {a, b}}), flipped);
    } else if (name.startsWith(QLatin1String("CompareHorizontal"))) {
        DrawSplit(p, QLineF(a, m, b, m), QPolygonF({{a, a}, {b, a}, {b, m}, {a, m}}), flipped);
    } else if (name.startsWith(QLatin1String("CompareDiagonal1"))) {
        // The line runs from top right to bottom left, and the upper-left triangle takes the first
        // shade.
        DrawSplit(p, QLineF(b, a, a, b), QPolygonF({{a, a}, {b, a}, {a, b}}), flipped);
    } else if (name.startsWith(QLatin1String("CompareDiagonal2"))) {
        DrawSplit(p, QLineF(a, a, b, b), QPolygonF({{a, a}, {b, b}, {a, b}}), flipped);
    } else if (name == QLatin1String("CompareBufferFlip")) {
        p.setPen(QPen(QColor(230, 230, 230), 2));
        p.drawLine(QPointF(6, 11), QPointF(26, 11));
        p.drawLine(QPointF(20, 6), QPointF(26, 11));
        p.drawLine(QPointF(6, 21), QPointF(26, 21));
        p.drawLine(QPointF(6, 21), QPointF(12, 26));
    } else if (name == QLatin1String("CompareLuminanceSelectOnOff")) {
        DrawLuminance(p, 0);
    } else if (name.startsWith(QLatin1String("CompareLuminanceSelect"))) {
        // The last character is the mode; CompareLuminanceSelect2 gives mode 2, one central band.
        DrawLuminance(p, name.right(1).toInt());
    } else if (name.startsWith(QLatin1String("SRCompare_DisplayType_"))) {
        // A last character that is no digit reads as 0. Modes 0 and 1 draw a split, others two
        // panels side by side; modes 1 and 3 put the before shade on the left, 0 and 2 on the
        // right.
        const int mode = name.right(1).toInt();
        const bool originalLeft = mode == 1 || mode == 3;
        if (mode <= 1) {
            DrawSplit(p, QLineF(m, a, m, b), QPolygonF({{a, a}, {m, a}, {m, b}, {a, b}}), !originalLeft);
        } else {
            p.fillRect(QRectF(2, 8, 13, 16), originalLeft ? kBefore : kAfter);
            p.fillRect(QRectF(17, 8, 13, 16), originalLeft ? kAfter : kBefore);
        }
    } else if (name == QLatin1String("SRCompare_Radar")) {
        p.setPen(QPen(QColor(230, 230, 230), 1));
        p.drawRect(QRectF(4, 7, 24, 18));
        p.setPen(QPen(kLine, 2));
        p.drawRect(QRectF(8, 10, 10, 8));
    } else if (name == QLatin1String("SRCompare_Zoom")) {
        DrawMagnifier(p, QPointF(13, 13), 8);
    } else if (name == QLatin1String("SRCompare_ZoomMode1")) {
        DrawMagnifier(p, QPointF(14, 14), 9);
        p.fillRect(QRectF(12, 12, 4, 4), kLine);
    } else if (name == QLatin1String("SRCompare_ZoomMode2")) {
        DrawMagnifier(p, QPointF(18, 12), 7);
        p.fillRect(QRectF(4, 22, 4, 4), kLine);
    }
    // The painter must finish before the pixmap is handed to the icon.
    p.end();
    return QIcon(pixmap);
}
