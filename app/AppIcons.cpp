/*
 * Draws the program's icons and splash picture with QPainter instead of loading image files.
 * AppIcon maps a theme name to one of four drawing functions, renders it at five sizes through
 * Build and keeps the result in a per-name static cache, so each icon is drawn at most once.
 * SplashPixmap prefers a picture file in the program folder and otherwise paints a gradient, a
 * seeded grain field, the program mark and the title with the version.
 */
#include "app/AppIcons.h"

#include <QFileInfo>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "app/Version.h"

namespace {

// Starting fully transparent keeps everything outside the drawn shapes see-through in the icon.
QPixmap Canvas(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// An hourglass.
QPixmap DrawWait(int s) {
    QPixmap pixmap = Canvas(s);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The margin is a fifth of the side: at 16 pixels m is 3.2 and w is 9.6, so the caps run from
    // 3.2 to 12.8.
    const qreal m = s * 0.2, w = s - 2 * m;
    p.setPen(QPen(QColor(210, 210, 210), s / 16.0));
    p.drawLine(QPointF(m, m), QPointF(m + w, m));
    p.drawLine(QPointF(m, s - m), QPointF(m + w, s - m));
    QPainterPath glass;
    glass.moveTo(m + w * 0.1, m);
    glass.lineTo(m + w * 0.9, m);
    glass.lineTo(s / 2.0 + w * 0.06, s / 2.0);
    glass.lineTo(m + w * 0.9, s - m);
    glass.lineTo(m + w * 0.1, s - m);
    glass.lineTo(s / 2.0 - w * 0.06, s / 2.0);
    glass.closeSubpath();
    p.setBrush(QColor(120, 120, 120, 90));
    p.drawPath(glass);
    QPainterPath sand;
    sand.moveTo(s / 2.0, s / 2.0 + w * 0.1);
    sand.lineTo(m + w * 0.85, s - m - 1);
    sand.lineTo(m + w * 0.15, s - m - 1);
    sand.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 170, 60));
    p.drawPath(sand);
    return pixmap;
}

// A green "play" triangle.
QPixmap DrawContinue(int s) {
    QPixmap pixmap = Canvas(s);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(s * 0.3, s * 0.2);
    path.lineTo(s * 0.8, s * 0.5);
    path.lineTo(s * 0.3, s * 0.8);
    path.closeSubpath();
    p.setPen(QPen(QColor(40, 80, 40), s / 20.0));
    p.setBrush(QColor(110, 200, 110));
    p.drawPath(path);
    return pixmap;
}

// A red square.
QPixmap DrawStop(int s) {
    QPixmap pixmap = Canvas(s);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 30, 30), s / 20.0));
    p.setBrush(QColor(210, 90, 90));
    p.drawRoundedRect(QRectF(s * 0.25, s * 0.25, s * 0.5, s * 0.5), s * 0.06, s * 0.06);
    return pixmap;
}

// The program mark: a lens ring with a soft highlight.
QPixmap DrawMark(int s) {
    QPixmap pixmap = Canvas(s);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(s * 0.4, s * 0.35, s * 0.6);
    glow.setColorAt(0, QColor(150, 200, 230));
    glow.setColorAt(1, QColor(40, 70, 110));
    p.setBrush(glow);
    p.setPen(QPen(QColor(20, 30, 40), s / 24.0));
    p.drawEllipse(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84));
    p.setBrush(QColor(20, 25, 30));
    p.drawEllipse(QRectF(s * 0.32, s * 0.32, s * 0.36, s * 0.36));
    return pixmap;
}

// Each of the five sizes (16 to 64 pixels) is drawn separately, so QIcon can pick a pixmap close
// to the size asked for.
QIcon Build(QPixmap (*draw)(int)) {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(draw(size));
    return icon;
}

}  // namespace

QIcon AppIcon(const QString& name) {
    // Drawn once per name: the window sets its mark again after every job, and drawing five
    // antialiased sizes each time cost the GUI thread tens of milliseconds under load.
    // (Icons are made on the GUI thread only.)
    static QHash<QString, QIcon> drawn;
    const auto found = drawn.constFind(name);
    // A hit returns the stored icon without drawing; unknown names are never stored and give an
    // empty icon on every call.
    if (found != drawn.constEnd()) return *found;
    QIcon icon;
    if (name == QLatin1String("ProgressWait")) icon = Build(DrawWait);
    else if (name == QLatin1String("ProgressContinue")) icon = Build(DrawContinue);
    else if (name == QLatin1String("ProgressStop")) icon = Build(DrawStop);
    else if (name == QLatin1String("Quietra")) icon = Build(DrawMark);
    else return QIcon();
    drawn.insert(name, icon);
    return icon;
}

QPixmap SplashPixmap(const QString& programFolder) {
    const QString file = programFolder + "/images/quietrastartuppro.png";
    // A file that exists but does not load as an image falls through to the drawn picture.
    if (QFileInfo::exists(file)) {
        QPixmap picture(file);
        if (!picture.isNull()) return picture;
    }
    const int w = 560, h = 320;
    QPixmap pixmap(w, h);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(38, 44, 56));
    sky.setColorAt(1, QColor(14, 16, 20));
    p.fillRect(pixmap.rect(), sky);
    // A faint grain field: what the program takes away.
    quint32 state = 12345;
    for (int i = 0; i < 2200; ++i) {
        // Two linear congruential steps per point: the first gives x in 0..559, the second y in
        // the lower half, 160..319, and its top four bits raise the alpha from 10 to at most 25.
        state = state * 1664525u + 1013904223u;
        const int x = int(state % w);
        state = state * 1664525u + 1013904223u;
        const int y = int(state % (h / 2)) + h / 2;
        p.setPen(QColor(255, 255, 255, 10 + int(state >> 28)));
        p.drawPoint(x, y);
    }
    // The 120-pixel mark sits at the left; the title and version text start to its right at x 185
    // and 188.
    p.drawPixmap(40, 70, DrawMark(120));
    QFont title = p.font();
    title.setPixelSize(54);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(235, 235, 235));
    p.drawText(QRect(185, 80, w - 200, 70), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Quietra"));
    QFont sub = p.font();
    sub.setPixelSize(16);
    sub.setBold(false);
    p.setFont(sub);
    p.setPen(QColor(160, 190, 215));
    p.drawText(QRect(188, 148, w - 200, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Version %1").arg(QLatin1String(Quietra::kVersionText)));
    p.end();
    return pixmap;
}
