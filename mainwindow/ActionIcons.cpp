/*
 * Draws the action icons on a 16-unit grid scaled by the pixmap size, so each shape keeps its
 * proportions at 16 and 32 pixels. Draw first matches a set of exact names, then the "UndoLaden"
 * prefix, and gives any other name a coloured tile with letters. ActionIcon caches the resulting
 * two-size QIcon by name for the rest of the process.
 */
#include "mainwindow/ActionIcons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

namespace {

// A folder with a tab at the upper left, shared by loading images and opening projects.
void DrawFolder(QPainter& p, qreal s) {
    p.setPen(QPen(QColor(120, 90, 20), s / 16));
    p.setBrush(QColor(236, 190, 80));
    QPainterPath path;
    path.moveTo(1 * s / 16, 4 * s / 16);
    path.lineTo(6 * s / 16, 4 * s / 16);
    path.lineTo(7 * s / 16, 5.5 * s / 16);
    path.lineTo(15 * s / 16, 5.5 * s / 16);
    path.lineTo(15 * s / 16, 13.5 * s / 16);
    path.lineTo(1 * s / 16, 13.5 * s / 16);
    path.closeSubpath();
    p.drawPath(path);
}

// A diskette with a light label at the top and a dark shutter at the bottom, shared by the three
// save commands.
void DrawDisk(QPainter& p, qreal s) {
    p.setPen(QPen(QColor(30, 50, 90), s / 16));
    p.setBrush(QColor(70, 110, 190));
    p.drawRoundedRect(QRectF(1.5 * s / 16, 1.5 * s / 16, 13 * s / 16, 13 * s / 16), s / 16, s / 16);
    p.setBrush(QColor(235, 240, 250));
    p.drawRect(QRectF(4 * s / 16, 2 * s / 16, 8 * s / 16, 5 * s / 16));
    p.setBrush(QColor(40, 60, 110));
    p.drawRect(QRectF(4.5 * s / 16, 9.5 * s / 16, 7 * s / 16, 4.5 * s / 16));
}

// A house outline with eaves: the roof points meet at 1 and 15 while the walls stand at 3 and 13.
void DrawHouse(QPainter& p, qreal s) {
    p.setPen(QPen(QColor(40, 80, 40), s / 16));
    p.setBrush(QColor(110, 180, 100));
    QPainterPath path;
    path.moveTo(8 * s / 16, 1.5 * s / 16);
    path.lineTo(15 * s / 16, 8 * s / 16);
    path.lineTo(13 * s / 16, 8 * s / 16);
    path.lineTo(13 * s / 16, 14.5 * s / 16);
    path.lineTo(3 * s / 16, 14.5 * s / 16);
    path.lineTo(3 * s / 16, 8 * s / 16);
    path.lineTo(1 * s / 16, 8 * s / 16);
    path.closeSubpath();
    p.drawPath(path);
}

// Two red strokes with round caps, drawn without a brush.
void DrawCross(QPainter& p, qreal s) {
    p.setPen(QPen(QColor(190, 40, 40), 2.5 * s / 16, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4 * s / 16, 4 * s / 16), QPointF(12 * s / 16, 12 * s / 16));
    p.drawLine(QPointF(12 * s / 16, 4 * s / 16), QPointF(4 * s / 16, 12 * s / 16));
}

// The undo point: a curved arrow turning back to the left. For "UndoLaden01".."UndoLaden10"
// and "UndoLaden10p" a badge in the lower right corner carries the number of undo points
// ("1".."10", "10+"); "UndoLaden" (no undo point) is the bare arrow, greyed.
void DrawUndo(QPainter& p, qreal s, const QString& name) {
    // "UndoLaden" alone means no undo point, which gives a grey arrow and no badge.
    const bool none = name == QLatin1String("UndoLaden");
    const QColor arrow = none ? QColor(150, 150, 150) : QColor(40, 110, 200);
    p.setPen(QPen(arrow, 2 * s / 16, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(4 * s / 16, 6 * s / 16);
    arc.cubicTo(7 * s / 16, 2 * s / 16, 14 * s / 16, 3 * s / 16, 13 * s / 16, 9 * s / 16);
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(arrow);
    QPainterPath head;
    head.moveTo(1 * s / 16, 5 * s / 16);
    head.lineTo(6.5 * s / 16, 2.5 * s / 16);
    head.lineTo(6 * s / 16, 9 * s / 16);
    head.closeSubpath();
    p.drawPath(head);
    if (none || name == QLatin1String("UndoSpeichern")) return;
    // "UndoLaden" is nine characters, so what follows is the count: "UndoLaden05" gives "5",
    // "UndoLaden10p" gives "10+", and a suffix that is not a number gives "0".
    QString count = name.mid(9);  // "01".."10", "10p"
    if (count.endsWith('p')) count = QString::number(count.chopped(1).toInt()) + '+';
    else count = QString::number(count.toInt());
    // The badge overhangs the right and bottom edges of the 16-unit grid, so the pixmap's bounds
    // clip part of it.
    const QRectF badge(7 * s / 16, 8 * s / 16, 9 * s / 16, 8 * s / 16);
    p.setBrush(QColor(200, 60, 40));
    p.drawRoundedRect(badge, 3 * s / 16, 3 * s / 16);
    QFont font;
    // At 16 px a two-character count computes int(5.76)=5, which the floor raises to 6; a single
    // digit gets 7, and at 32 px the sizes are 11 and 14.
    font.setPixelSize(std::max(6, int(s * (count.size() > 1 ? 0.36 : 0.45))));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, count);
}

// The undo-point save: the arrow with a green plus.
void DrawUndoSave(QPainter& p, qreal s) {
    // "UndoSpeichern" draws the blue arrow and returns before the badge, leaving the lower right
    // corner free for the plus.
    DrawUndo(p, s, QStringLiteral("UndoSpeichern"));
    p.setPen(QPen(QColor(40, 150, 60), 2.5 * s / 16, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(11.5 * s / 16, 9 * s / 16), QPointF(11.5 * s / 16, 15 * s / 16));
    p.drawLine(QPointF(8.5 * s / 16, 12 * s / 16), QPointF(14.5 * s / 16, 12 * s / 16));
}

void DrawTile(QPainter& p, qreal s, const QString& name) {
    // The hue is the name's hash mod 360, with saturation and value fixed, so a given name gets
    // the same colour every time it is drawn.
    const uint hash = qHash(name);
    const QColor fill = QColor::fromHsv(int(hash % 360), 110, 190);
    p.setPen(QPen(fill.darker(160), s / 16));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1 * s / 16, 1 * s / 16, 14 * s / 16, 14 * s / 16), 3 * s / 16,
                      3 * s / 16);
    QString letters;
    // The letters are the capitals and digits of the name: "StyleSheet1" gives "SS", and "batch",
    // which has none, falls back to "B".
    for (const QChar c : name)
        if (c.isUpper() || c.isDigit()) letters += c;
    if (letters.isEmpty()) letters = name.left(1).toUpper();
    letters = letters.left(2);
    QFont font;
    font.setPixelSize(int(s * (letters.size() > 1 ? 0.42 : 0.6)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, letters);
}

// Each call paints a new transparent pixmap; antialiasing smooths the fractional grid coordinates.
QPixmap Draw(const QString& name, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // Any name that none of these tests matches ends up as a tile.
    if (name == QLatin1String("loadImage") || name == QLatin1String("openProject"))
        DrawFolder(p, s);
    else if (name == QLatin1String("saveResultImage") || name == QLatin1String("saveProject") ||
             name == QLatin1String("saveProjectAs"))
        DrawDisk(p, s);
    else if (name == QLatin1String("newProject"))
        DrawHouse(p, s);
    else if (name == QLatin1String("ProgramQuit"))
        DrawCross(p, s);
    else if (name == QLatin1String("UndoSpeichern"))
        DrawUndoSave(p, s);
    else if (name.startsWith(QLatin1String("UndoLaden")))
        DrawUndo(p, s, name);
    else
        DrawTile(p, s, name);
    return pixmap;
}

}  // namespace

QIcon ActionIcon(const QString& name) {
    // A static cache, filled on the first request for each name and never cleared, so later calls
    // return the same icon.
    static QHash<QString, QIcon> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return *it;
    QIcon icon;
    // An empty name yields an empty icon, which is cached like any other.
    if (!name.isEmpty()) {
        icon.addPixmap(Draw(name, 16));
        // Holding both sizes lets QIcon choose the closer pixmap wherever the icon is shown.
        icon.addPixmap(Draw(name, 32));
    }
    cache.insert(name, icon);
    return icon;
}
