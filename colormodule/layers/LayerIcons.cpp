/*
 * Draws the colour-layer icons in code and hands them out by name. LayerIcon first looks the name
 * up in a static cache. On a miss, PainterFor picks a drawing routine, which is run once per
 * pixmap size onto a transparent antialiased pixmap, and those pixmaps together make the QIcon.
 * Every routine works in fractions of the side s, so one routine serves every size. Names with no
 * routine go to ThemeIcon, and both kinds of result are cached, so each name is built only once.
 */
#include "colormodule/layers/LayerIcons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

#include "app/WidgetIcons.h"

namespace ColorModule {

namespace {

// The shared palette: kInk for outlines and fills, kDim for the switched-off mask eye, and kAccent
// for highlighted parts.
const QColor kInk(210, 210, 210);
const QColor kDim(120, 120, 120);
const QColor kAccent(90, 160, 235);

using Painter = std::function<void(QPainter&, qreal)>;

// The pen width is a fraction of the side, so the default 0.08 gives about 1 pixel at 12 pixels
// and 2.56 pixels at 32.
QPen Pen(const QColor& colour, qreal s, qreal width = 0.08) {
    return QPen(colour, s * width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A filled triangle that points down when down is true (base at 0.32 of the height, tip at 0.72)
// and points right otherwise.
void Triangle(QPainter& p, qreal s, bool down, const QColor& colour) {
    QPainterPath path;
    if (down) {
        path.moveTo(s * 0.2, s * 0.32);
        path.lineTo(s * 0.8, s * 0.32);
        path.lineTo(s * 0.5, s * 0.72);
    } else {
        path.moveTo(s * 0.32, s * 0.2);
        path.lineTo(s * 0.32, s * 0.8);
        path.lineTo(s * 0.72, s * 0.5);
    }
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// A filled triangle spanning 0.15..0.85 across. When up is true its tip is at a quarter of the
// height and its base at three quarters; otherwise it is mirrored.
void UpDown(QPainter& p, qreal s, bool up) {
    QPainterPath path;
    const qreal top = up ? 0.25 : 0.75, bottom = up ? 0.75 : 0.25;
    path.moveTo(s * 0.15, s * bottom);
    path.lineTo(s * 0.85, s * bottom);
    path.lineTo(s * 0.5, s * top);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(path);
}

// A pipette from the lower left to the upper right; with a colour drop for the destination.
void Pipette(QPainter& p, qreal s, bool drop) {
    // The stem and bulb are always kInk; the drop form only adds the coloured disc at the upper
    // left.
    p.setPen(Pen(kInk, s, 0.1));
    p.drawLine(QPointF(s * 0.2, s * 0.8), QPointF(s * 0.6, s * 0.4));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(s * 0.7, s * 0.3), s * 0.14, s * 0.14);
    if (drop) {
        QConicalGradient wheel(QPointF(s * 0.28, s * 0.28), 90);
        // Seven stops carry six hues, since stop i gets hue (i % 6)/6. Stops 0 and 6 are both red,
        // so the conical gradient closes without a seam at its 90-degree start, the top of the
        // disc.
        for (int i = 0; i <= 6; ++i) wheel.setColorAt(i / 6.0, QColor::fromHsvF(float(i % 6) / 6.0f, 1, 1));
        p.setBrush(wheel);
        p.drawEllipse(QPointF(s * 0.28, s * 0.28), s * 0.17, s * 0.17);
    }
}

// When on, the outline is kInk with an accent pupil. When off, the whole eye is kDim with a slash
// across it.
void Eye(QPainter& p, qreal s, bool on) {
    const QColor c = on ? kInk : kDim;
    QPainterPath lid;
    lid.moveTo(s * 0.1, s * 0.5);
    lid.quadTo(s * 0.5, s * 0.1, s * 0.9, s * 0.5);
    lid.quadTo(s * 0.5, s * 0.9, s * 0.1, s * 0.5);
    p.setPen(Pen(c, s));
    p.setBrush(Qt::NoBrush);
    p.drawPath(lid);
    p.setPen(Qt::NoPen);
    p.setBrush(on ? kAccent : kDim);
    p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.13, s * 0.13);
    if (!on) {
        p.setPen(Pen(kDim, s));
        p.drawLine(QPointF(s * 0.2, s * 0.8), QPointF(s * 0.8, s * 0.2));
    }
}

// Two overlapping sheets. The front one is drawn second and filled dark, so it covers the back
// sheet's lines where they cross.
void Sheets(QPainter& p, qreal s) {
    p.setPen(Pen(kInk, s));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(s * 0.18, s * 0.18, s * 0.42, s * 0.5));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(s * 0.4, s * 0.32, s * 0.42, s * 0.5));
}

void Board(QPainter& p, qreal s) {
    p.setPen(Pen(kInk, s));
    p.setBrush(Qt::NoBrush);
    // A clipboard: an outlined board, a filled clip at the top and two text lines.
    p.drawRoundedRect(QRectF(s * 0.22, s * 0.2, s * 0.56, s * 0.66), s * 0.06, s * 0.06);
    p.setBrush(kInk);
    p.drawRect(QRectF(s * 0.38, s * 0.14, s * 0.24, s * 0.12));
    p.drawLine(QPointF(s * 0.34, s * 0.5), QPointF(s * 0.66, s * 0.5));
    p.drawLine(QPointF(s * 0.34, s * 0.66), QPointF(s * 0.6, s * 0.66));
}

void Invert(QPainter& p, qreal s) {
    const QRectF r(s * 0.18, s * 0.18, s * 0.64, s * 0.64);
    p.setPen(Pen(kInk, s));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // drawPie takes sixteenths of a degree. The pie starts at 12 o'clock and sweeps 180 degrees
    // counter-clockwise to 6 o'clock, which fills the left half.
    p.drawPie(r, 90 * 16, 180 * 16);
}

void Save(QPainter& p, qreal s) {
    p.setPen(Pen(kInk, s));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(s * 0.5, s * 0.15), QPointF(s * 0.5, s * 0.62));
    p.drawLine(QPointF(s * 0.32, s * 0.45), QPointF(s * 0.5, s * 0.63));
    p.drawLine(QPointF(s * 0.68, s * 0.45), QPointF(s * 0.5, s * 0.63));
    p.drawLine(QPointF(s * 0.18, s * 0.82), QPointF(s * 0.82, s * 0.82));
}

void Reset(QPainter& p, qreal s) {
    p.setPen(Pen(kInk, s, 0.1));
    p.setBrush(Qt::NoBrush);
    // The arc runs from 60 to 340 degrees, leaving an 80-degree gap on the right; the filled head
    // sits at the top of that gap.
    p.drawArc(QRectF(s * 0.2, s * 0.2, s * 0.6, s * 0.6), 60 * 16, 280 * 16);
    QPainterPath head;
    head.moveTo(s * 0.58, s * 0.08);
    head.lineTo(s * 0.78, s * 0.25);
    head.lineTo(s * 0.54, s * 0.34);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(head);
}

void Arrow(QPainter& p, qreal s) {
    p.setPen(Pen(kInk, s, 0.1));
    p.drawLine(QPointF(s * 0.15, s * 0.5), QPointF(s * 0.8, s * 0.5));
    p.drawLine(QPointF(s * 0.55, s * 0.25), QPointF(s * 0.8, s * 0.5));
    p.drawLine(QPointF(s * 0.55, s * 0.75), QPointF(s * 0.8, s * 0.5));
}

void Cross(QPainter& p, qreal s) {
    // The only routine with its own stroke colour, and the widest pen (0.12).
    p.setPen(Pen(QColor(215, 90, 80), s, 0.12));
    p.drawLine(QPointF(s * 0.25, s * 0.25), QPointF(s * 0.75, s * 0.75));
    p.drawLine(QPointF(s * 0.75, s * 0.25), QPointF(s * 0.25, s * 0.75));
}

void CopyDown(QPainter& p, qreal s) {
    p.setPen(Pen(kInk, s));
    p.drawLine(QPointF(s * 0.5, s * 0.15), QPointF(s * 0.5, s * 0.6));
    p.drawLine(QPointF(s * 0.32, s * 0.42), QPointF(s * 0.5, s * 0.6));
    p.drawLine(QPointF(s * 0.68, s * 0.42), QPointF(s * 0.5, s * 0.6));
    // The pen from the arrow strokes the bar's outline too, around the accent fill.
    p.setBrush(kAccent);
    p.drawRect(QRectF(s * 0.25, s * 0.7, s * 0.5, s * 0.15));
}

// Maps a name to its routine; an unknown name gets an empty std::function. The open/close and
// show-values pairs share Triangle and differ only in direction, plus the accent colour for
// show-values on.
Painter PainterFor(const QString& name) {
    if (name == "CM_OpenLayer") return [](QPainter& p, qreal s) { Triangle(p, s, false, kInk); };
    if (name == "CM_CloseLayer") return [](QPainter& p, qreal s) { Triangle(p, s, true, kInk); };
    if (name == "CM_SourceShowValues_off") return [](QPainter& p, qreal s) { Triangle(p, s, false, kInk); };
    if (name == "CM_SourceShowValues_on") return [](QPainter& p, qreal s) { Triangle(p, s, true, kAccent); };
    if (name == "CM_LayerMoveUp") return [](QPainter& p, qreal s) { UpDown(p, s, true); };
    if (name == "CM_LayerMoveDown") return [](QPainter& p, qreal s) { UpDown(p, s, false); };
    if (name == "CM_PickFromImage") return [](QPainter& p, qreal s) { Pipette(p, s, false); };
    if (name == "CM_PickColor") return [](QPainter& p, qreal s) { Pipette(p, s, true); };
    if (name == "CM_Arrow") return Arrow;
    if (name == "CM_DeleteLayer") return Cross;
    if (name == "CM_Invert") return Invert;
    if (name == "CM_Copy") return Sheets;
    if (name == "CM_Paste") return Board;
    if (name == "CM_ShowMask") return [](QPainter& p, qreal s) { Eye(p, s, true); };
    if (name == "CM_ShowMask_disabled") return [](QPainter& p, qreal s) { Eye(p, s, false); };
    if (name == "CM_SaveMask") return Save;
    if (name == "CM_DestParamCopy") return CopyDown;
    if (name == "CM_Reset") return Reset;
    return Painter();
}

}  // namespace

QIcon LayerIcon(const QString& name) {
    // A function-local static that is filled on first use and never emptied.
    static QHash<QString, QIcon> cache;
    auto it = cache.constFind(name);
    if (it != cache.constEnd()) return *it;
    QIcon icon;
    // The condition tests whether the std::function holds a routine; if it is empty, the name
    // falls through to ThemeIcon.
    if (const Painter paint = PainterFor(name)) {
        // Four sizes are added; QIcon picks among its pixmaps by the size requested.
        for (int side : {12, 16, 26, 32}) {
            QPixmap pixmap(side, side);
            pixmap.fill(Qt::transparent);
            QPainter p(&pixmap);
            p.setRenderHint(QPainter::Antialiasing, true);
            paint(p, side);
            // Painting is ended before the pixmap is added to the icon, so no active painter is
            // left on it.
            p.end();
            icon.addPixmap(pixmap);
        }
    } else {
        icon = ThemeIcon(name);
    }
    // ThemeIcon results are cached as well, so each name reaches ThemeIcon at most once.
    cache.insert(name, icon);
    return icon;
}

}  // namespace ColorModule
