/*
 * Returns the icon set's image for a name, falling back to a tick or a sensor picture drawn in
 * code at 16, 22, 32 and 48 pixels.
 */
#include "raw/importoptions/ImportOptionsIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "app/WidgetIcons.h"

namespace {

// Coordinates are fractions of the edge, so every size draws the same tick; the pen is s/7 wide.
QPixmap DrawTick(int s) {
    QPixmap pixmap(s, s);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, s / 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    path.moveTo(s * 0.2, s * 0.52);
    path.lineTo(s * 0.42, s * 0.74);
    path.lineTo(s * 0.8, s * 0.28);
    p.drawPath(path);
    return pixmap;
}

QPixmap DrawSensor(int s) {
    QPixmap pixmap(s, s);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The index (row parity * 2 + column parity) gives red and green on even rows and green and
    // blue on odd rows of each 2 x 2 block.
    const QColor colours[4] = {QColor(200, 60, 60), QColor(60, 170, 70), QColor(60, 170, 70), QColor(60, 90, 210)};
    // The 4 x 4 cells span the middle 70 %, starting 15 % in; at 16 pixels each cell is 2.8 wide.
    const double cell = s * 0.7 / 4.0, origin = s * 0.15;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            p.fillRect(QRectF(origin + x * cell, origin + y * cell, cell - 0.5, cell - 0.5),
                       colours[(y % 2) * 2 + (x % 2)]);
    p.setPen(QPen(QColor(40, 40, 40), s / 12.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88));
    return pixmap;
}

}  // namespace

QIcon ImportOptionsIcon(const QString& name) {
    QIcon icon = ThemeIcon(name);
    if (!icon.isNull()) return icon;
    // A name with neither a theme icon nor a drawing returns a null icon.
    for (int s : {16, 22, 32, 48}) {
        if (name == "Continue") icon.addPixmap(DrawTick(s));
        else if (name == "rawdevelopment") icon.addPixmap(DrawSensor(s));
    }
    return icon;
}
