/*
 * Draws small 16 by 16 icons by name with QPainter onto a transparent pixmap. Draw picks one
 * drawing per known name, with several pairs of names sharing a shape and differing only in colour
 * or not at all. Icon wraps the pixmap in a QIcon, and an unknown name gives an empty icon.
 */
#include "presets/catalogue/PresetIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>

namespace PresetIcons {

namespace {

QPolygonF Star(double cx, double cy, double outer, double inner) {
    QPolygonF p;
    // Ten points 36 degrees apart alternate between the outer and inner radius. The first point is
    // at the top, at (cx, cy - outer), because the angle starts at -90 degrees.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = (i % 2) ? inner : outer;
        p << QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return p;
}

QPixmap Draw(const QString& name) {
    QPixmap pm(16, 16);
    // The transparent fill leaves only the drawn shapes visible.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(70, 70, 70);
    // The default pen for every drawing; some branches replace it.
    p.setPen(QPen(ink, 1.2));
    if (name == "PresetFavourite" || name == "PresetFavouriteUnselected") {
        const bool on = name == "PresetFavourite";
        // Selected: gold fill with a dark outline; unselected: grey outline only.
        p.setPen(QPen(on ? QColor(150, 110, 0) : QColor(140, 140, 140), 1.0));
        p.setBrush(on ? QColor(240, 190, 30) : Qt::NoBrush);
        p.drawPolygon(Star(8, 8.5, 7, 3.2));
    } else if (name == "PresetCopy") {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 2.5, 8, 9));
        p.drawRect(QRectF(5.5, 5.5, 8, 9));
    } else if (name == "PresetToDefault") {
        p.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: the arc
        // starts at the top and spans 270 degrees, leaving the upper right quarter open. The arrow
        // head sits at its top end.
        p.drawArc(QRectF(3, 3, 10, 10), 90 * 16, 270 * 16);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({QPointF(8, 0.5), QPointF(8, 6), QPointF(4.5, 3)}));
    } else if (name == "PresetSave") {
        p.setBrush(QColor(90, 120, 190));
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 2.5, 6, 4));
    } else if (name == "PresetEdit") {
        p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 12.5), QPointF(12.5, 3.5));
        p.setPen(QPen(ink, 1));
        p.drawLine(QPointF(2, 14), QPointF(5, 14));
    } else if (name == "PresetDelete") {
        p.setBrush(QColor(200, 80, 70));
        p.drawRect(QRectF(4, 5, 8, 9.5));
        p.drawLine(QPointF(2.5, 3.5), QPointF(13.5, 3.5));
        p.drawLine(QPointF(6.5, 2), QPointF(9.5, 2));
    } else if (name == "ShopPage") {
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(1, 3), QPointF(3.5, 3), QPointF(5, 11), QPointF(13, 11),
                                  QPointF(14.5, 5), QPointF(4, 5)}));
        p.setBrush(ink);
        p.drawEllipse(QPointF(6, 13.5), 1.2, 1.2);
        p.drawEllipse(QPointF(12, 13.5), 1.2, 1.2);
    } else if (name == "AddonItem" || name == "AddonItemPart") {
        // The same circle drawn in a darker or a lighter green.
        p.setBrush(name == "AddonItem" ? QColor(90, 150, 90) : QColor(170, 200, 170));
        p.drawEllipse(QRectF(3.5, 3.5, 9, 9));
    } else if (name == "PresetCombine" || name == "PresetCombineAdd") {
        // Two overlapping frames joined by a plus.
        p.setBrush(QColor(120, 160, 210));
        p.drawRect(QRectF(1.5, 1.5, 7, 7));
        p.setBrush(QColor(210, 160, 90));
        p.drawRect(QRectF(7.5, 7.5, 7, 7));
        // The thicker pen draws the plus at the top right; both names get the same picture.
        p.setPen(QPen(ink, 1.6));
        p.drawLine(QPointF(11, 2), QPointF(11, 6));
        p.drawLine(QPointF(9, 4), QPointF(13, 4));
    } else if (name == "PresetMore") {
        p.setBrush(ink);
        for (double x : {3.5, 8.0, 12.5}) p.drawEllipse(QPointF(x, 8), 1.4, 1.4);
    } else {
        // An unknown name returns a null pixmap.
        return {};
    }
    return pm;
}

}  // namespace

QIcon Icon(const QString& name) {
    // Drawn at every call: an icon kept in a static would outlive the application object.
    const QPixmap pm = Draw(name);
    // A null pixmap becomes an empty QIcon, which callers can test with isNull.
    return pm.isNull() ? QIcon() : QIcon(pm);
}

}  // namespace PresetIcons
