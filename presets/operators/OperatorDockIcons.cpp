/*
 * Each dock button name gets a picture. The platform's icon theme is tried first. Otherwise the
 * picture is painted here onto a 32 by 32 transparent pixmap, using antialiased grey strokes 2.5
 * px wide with round caps and joins. Each known name selects one drawing branch. An unknown name
 * abandons the pixmap and returns a null icon, so callers can test isNull().
 */
#include "presets/operators/OperatorDockIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QIcon OperatorDockIcon(const QString& name) {
    // The theme is asked before any drawing. An installed theme therefore replaces every picture
    // below, and it also supplies icons for names this function never draws.
    const QIcon themed = QIcon::fromTheme(name);
    if (!themed.isNull()) return themed;
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 120, 120), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (name == "PluginSendTo") {
        p.drawRect(QRectF(4, 8, 14, 16));
        p.drawLine(QPointF(12, 16), QPointF(28, 16));
        p.drawPolyline(QPolygonF({QPointF(22, 10), QPointF(28, 16), QPointF(22, 22)}));
    } else if (name == "PluginCancel") {
        p.drawLine(QPointF(8, 8), QPointF(24, 24));
        p.drawLine(QPointF(24, 8), QPointF(8, 24));
    } else if (name == "ZyrMode1" || name == "ZyrMode2") {
        p.drawRect(QRectF(6, 10, 16, 14));
        if (name == "ZyrMode2") p.drawRect(QRectF(11, 5, 16, 14));
    } else if (name.startsWith("FusionSum")) {
        QFont font = p.font();
        font.setPixelSize(22);
        p.setFont(font);
        p.drawText(QRectF(2, 2, 22, 28), Qt::AlignCenter, QString(QChar(0x03A3)));
        font.setPixelSize(11);
        p.setFont(font);
        const QString power = name == "FusionSum" ? "2" : name == "FusionSum2" ? "3" : QString(QChar(0x221E));
        p.drawText(QRectF(20, 2, 12, 12), Qt::AlignCenter, power);
    } else if (name == "FusionSharp") {
        p.drawPolygon(QPolygonF({QPointF(16, 4), QPointF(28, 16), QPointF(16, 28), QPointF(4, 16)}));
    } else if (name == "ExposureSeriesInvertOrder") {
        p.drawLine(QPointF(10, 6), QPointF(10, 26));
        p.drawPolyline(QPolygonF({QPointF(5, 21), QPointF(10, 26), QPointF(15, 21)}));
        p.drawLine(QPointF(22, 26), QPointF(22, 6));
        p.drawPolyline(QPolygonF({QPointF(17, 11), QPointF(22, 6), QPointF(27, 11)}));
    } else if (name == "TiefenkarteSpeichern") {
        p.drawRect(QRectF(5, 5, 22, 22));
        p.drawRect(QRectF(10, 5, 12, 8));
        p.drawRect(QRectF(9, 18, 14, 9));
    } else if (name == "KontextMenuToDefault") {
        QPainterPath arc;
        // The arc starts at the top of the 20 px circle (90 degrees) and sweeps 270 degrees
        // counter-clockwise, leaving the top-right quarter open. The polyline adds a head whose
        // tip sits at the arc's start point (16, 6).
        arc.arcMoveTo(QRectF(6, 6, 20, 20), 90);
        arc.arcTo(QRectF(6, 6, 20, 20), 90, 270);
        p.drawPath(arc);
        p.drawPolyline(QPolygonF({QPointF(11, 2), QPointF(16, 6), QPointF(11, 10)}));
    } else {
        return QIcon();
    }
    return QIcon(pixmap);
}
