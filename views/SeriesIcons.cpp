/*
 * Returns the theme's icon for a name when the theme has one. Otherwise it draws one of five
 * pictograms into transparent pixmaps of 16, 24, 32 and 48 pixels and collects them in one icon.
 * Each drawing helper works in fractions of the side length s, so one routine serves every size.
 */
#include "views/SeriesIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor kLight(220, 220, 220);
const QColor kRed(215, 70, 60);
const QColor kGreen(90, 180, 90);
const QColor kOrange(240, 160, 50);

// A cross: delete.
void DrawCross(QPainter& p, qreal s, const QColor& colour) {
    // Pen width and endpoints scale with s: at 16 pixels the pen is about 2.2 wide and the lines
    // run from 4 to 12.
    p.setPen(QPen(colour, s * 0.14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.25, s * 0.25), QPointF(s * 0.75, s * 0.75));
    p.drawLine(QPointF(s * 0.75, s * 0.25), QPointF(s * 0.25, s * 0.75));
}

// An arrow into a tray: load the point.
void DrawLoad(QPainter& p, qreal s) {
    p.setPen(QPen(kLight, s * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({{s * 0.18, s * 0.62}, {s * 0.18, s * 0.82}, {s * 0.82, s * 0.82}, {s * 0.82, s * 0.62}}));
    p.setPen(QPen(kGreen, s * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(s * 0.5, s * 0.15), QPointF(s * 0.5, s * 0.62));
    p.drawPolyline(QPolygonF({{s * 0.32, s * 0.45}, {s * 0.5, s * 0.64}, {s * 0.68, s * 0.45}}));
}

// A pencil: edit the note.
void DrawPencil(QPainter& p, qreal s) {
    p.save();
    // Rotating about the centre tilts the body and the tip, both drawn upright around the origin,
    // by 45 degrees. save and restore keep that transform away from later drawing.
    p.translate(s * 0.5, s * 0.5);
    p.rotate(45);
    p.setPen(Qt::NoPen);
    p.setBrush(kOrange);
    p.drawRect(QRectF(-s * 0.1, -s * 0.38, s * 0.2, s * 0.56));
    QPainterPath tip;
    tip.moveTo(-s * 0.1, s * 0.18);
    tip.lineTo(s * 0.1, s * 0.18);
    tip.lineTo(0, s * 0.38);
    tip.closeSubpath();
    p.setBrush(kLight);
    p.drawPath(tip);
    p.restore();
}

// A magnifier over a small histogram: analyse the series.
void DrawAnalyse(QPainter& p, qreal s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150));
    const qreal bars[4] = {0.3, 0.55, 0.4, 0.2};
    // The four bars stand 0.12 s apart on a baseline at 0.9 s, with the heights listed above.
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(s * (0.1 + 0.12 * i), s * (0.9 - bars[i]), s * 0.09, s * bars[i]));
    p.setPen(QPen(kLight, s * 0.08));
    p.setBrush(Qt::NoBrush);
    const QPointF c(s * 0.6, s * 0.4);
    p.drawEllipse(c, s * 0.22, s * 0.22);
    p.setPen(QPen(kLight, s * 0.11, Qt::SolidLine, Qt::RoundCap));
    // The handle starts 0.16 s along each axis from the centre, about 0.23 s away, which is just
    // outside the lens of radius 0.22 s.
    p.drawLine(c + QPointF(s * 0.16, s * 0.16), c + QPointF(s * 0.32, s * 0.32));
}

// Three frames, the last one crossed out: remove unused pictures.
void DrawRemoveUnused(QPainter& p, qreal s) {
    p.setPen(QPen(kLight, s * 0.06));
    p.setBrush(QColor(120, 120, 120));
    for (int i = 0; i < 3; ++i) p.drawRect(QRectF(s * (0.08 + 0.14 * i), s * (0.12 + 0.14 * i), s * 0.42, s * 0.32));
    p.save();
    // The cross is drawn at 0.68 of the size from 0.32 s, so its lines span 0.49 s to 0.83 s. That
    // lies over the last frame, which covers 0.36..0.78 s across and 0.40..0.72 s down.
    p.translate(s * 0.32, s * 0.32);
    DrawCross(p, s * 0.68, kRed);
    p.restore();
}

}  // namespace

QIcon SeriesIcon(const QString& name) {
    if (QIcon::hasThemeIcon(name)) return QIcon::fromTheme(name);
    QIcon icon;
    for (int side : {16, 24, 32, 48}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal s = side;
        // An unknown name leaves at the first size with a null icon; the QPainter destructor ends
        // that painting.
        if (name == QLatin1String("ExposureDelete") || name == QLatin1String("TimelineDelete")) DrawCross(p, s, kRed);
        else if (name == QLatin1String("TimelineLoad")) DrawLoad(p, s);
        else if (name == QLatin1String("TimelineEdit")) DrawPencil(p, s);
        else if (name == QLatin1String("ExposureSeriesAnalyse")) DrawAnalyse(p, s);
        else if (name == QLatin1String("ExposureSeriesRemoveUnused")) DrawRemoveUnused(p, s);
        else return QIcon();
        // Painting ends before the pixmap is handed to the icon.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
