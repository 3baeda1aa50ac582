/*
 * Supplies icons by name. It draws a few simple icons with QPainter, then falls back to AppIcon
 * and then to the desktop theme, and it holds the global main-window services pointer. ThemeIcon
 * stores each result, null icons included, so every name is resolved only once per process. Later
 * changes to the theme are therefore not picked up. Drawn builds each painted icon at 16, 22, 32
 * and 48 pixels so QIcon can choose the nearest size.
 */
#include "app/WidgetIcons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "app/AppIcons.h"
#include "app/MainWindowServices.h"

namespace {

// This pointer is not owned and stays null until SetMainWindowServices is called;
// MainWindowServices returns it as is.
IMainWindowServices* g_services = nullptr;

// The transparent fill means only the painted shapes show when the icon is drawn over other
// content.
QPixmap Canvas(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A filled triangle pointing up or down; the changed variants are orange instead of grey.
QPixmap DrawArrow(int s, bool up, bool changed) {
    QPixmap pixmap = Canvas(s);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The margin is 22% of the side. For s = 16, m = 3.52, so the upward triangle's base sits at y
    // ≈ 11.07 and its tip at y ≈ 4.22.
    const qreal m = s * 0.22;
    if (up) {
        path.moveTo(m, s - m * 1.4);
        path.lineTo(s - m, s - m * 1.4);
        path.lineTo(s / 2.0, m * 1.2);
    } else {
        path.moveTo(m, m * 1.4);
        path.lineTo(s - m, m * 1.4);
        path.lineTo(s / 2.0, s - m * 1.2);
    }
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(changed ? QColor(235, 150, 40) : QColor(190, 190, 190));
    p.drawPath(path);
    return pixmap;
}

// A circle with a question mark (help) or an "i" (about).
QPixmap DrawBadge(int s, const QString& glyph) {
    QPixmap pixmap = Canvas(s);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline width scales with size: 1 px at 16 and 3 px at 48.
    p.setPen(QPen(QColor(60, 90, 140), s / 16.0));
    p.setBrush(QColor(90, 140, 210));
    p.drawEllipse(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84));
    QFont font;
    font.setBold(true);
    // The pixel size is kept at 1 or more, since a zero size cannot be set on a QFont.
    font.setPixelSize(qMax(1, int(s * 0.6)));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, glyph);
    return pixmap;
}

// A grey cross in a circle.
QPixmap DrawClear(int s) {
    QPixmap pixmap = Canvas(s);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150));
    p.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
    p.setPen(QPen(QColor(40, 40, 40), s / 10.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.33, s * 0.33), QPointF(s * 0.67, s * 0.67));
    p.drawLine(QPointF(s * 0.67, s * 0.33), QPointF(s * 0.33, s * 0.67));
    return pixmap;
}

QIcon Drawn(const QString& name) {
    QIcon icon;
    for (int s : {16, 22, 32, 48}) {
        QPixmap pixmap;
        // An unknown name returns a null icon on the first pass, which tells ThemeIcon to try the
        // other sources.
        if (name == "CollapsableArrowUp") pixmap = DrawArrow(s, true, false);
        else if (name == "CollapsableArrowDown") pixmap = DrawArrow(s, false, false);
        else if (name == "CollapsableArrowUp_Changed") pixmap = DrawArrow(s, true, true);
        else if (name == "CollapsableArrowDown_Changed") pixmap = DrawArrow(s, false, true);
        else if (name == "help") pixmap = DrawBadge(s, "?");
        else if (name == "About") pixmap = DrawBadge(s, "i");
        else if (name == "LineeditClear") pixmap = DrawClear(s);
        else if (name == "SetDefault") pixmap = DrawBadge(s, QString(QChar(0x21BA)));
        else if (name == "RenameExternalEditor") pixmap = DrawBadge(s, QString(QChar(0x270E)));
        else if (name == "RenameExternalEditorNo") pixmap = DrawBadge(s, "-");
        else return QIcon();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

IMainWindowServices* MainWindowServices() { return g_services; }
void SetMainWindowServices(IMainWindowServices* services) { g_services = services; }

QIcon ThemeIcon(const QString& name) {
    static QHash<QString, QIcon> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return *it;
    QIcon icon = Drawn(name);
    if (icon.isNull()) icon = AppIcon(name);
    if (icon.isNull()) icon = QIcon::fromTheme(name);
    // Null results are cached too, so a name found in no source is not looked up again.
    cache.insert(name, icon);
    return icon;
}
