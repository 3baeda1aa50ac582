// Icons of the stencil painter, drawn on 26 x 26 pixmaps.
#include "StencilIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Draws one icon's shapes with the painter's current pen on the 26 x 26 grid centred at (13, 13);
// an unknown name draws nothing.
void DrawIcon(QPainter& p, const QString& name) {
    const QPointF c(13, 13);
    auto target = [&](QPointF at, double r) { p.drawEllipse(at, r, r); };
    auto dashed = [&](QPointF at, double r) {
        const QRectF box(at.x() - r, at.y() - r, 2 * r, 2 * r);
        // Eight 22-degree arcs spaced 45 degrees apart, the first centred on 0 degrees; Qt takes
        // angles in sixteenths of a degree.
        for (int k = 0; k < 8; ++k) p.drawArc(box, (-11 + 45 * k) * 16, 22 * 16);
    };
    auto cross = [&](QPointF at, double s) {
        p.drawLine(at + QPointF(-s, -s), at + QPointF(s, s));
        p.drawLine(at + QPointF(-s, s), at + QPointF(s, -s));
    };
    if (name == QLatin1String("StencilShowVariation")) {
        // Four bars 6 px apart standing on y 21, alternately 6 and 14 px tall.
        for (int i = 0; i < 4; ++i) p.drawLine(QPointF(4 + i * 6, 21), QPointF(4 + i * 6, 21 - (i % 2 ? 14 : 6)));
    } else if (name == QLatin1String("StencilActive")) {
        target(QPointF(9, 13), 6);
        dashed(QPointF(19, 13), 5);
    } else if (name == QLatin1String("StencilShowSources")) {
        target(QPointF(7, 17), 5);
        dashed(QPointF(19, 8), 5);
        p.drawLine(QPointF(11, 14), QPointF(15, 11));
    } else if (name == QLatin1String("StencilNew")) {
        target(c, 8);
        p.drawLine(QPointF(13, 9), QPointF(13, 17));
        p.drawLine(QPointF(9, 13), QPointF(17, 13));
    } else if (name == QLatin1String("StencilRecalcAll")) {
        // A 300-degree arc starting at 30 degrees, which leaves a gap on the right, plus an
        // arrowhead corner drawn by two lines at x 20.
        p.drawArc(QRectF(5, 5, 16, 16), 30 * 16, 300 * 16);
        p.drawLine(QPointF(20, 5), QPointF(20, 10));
        p.drawLine(QPointF(20, 10), QPointF(15, 10));
    } else if (name == QLatin1String("StencilDeleteAll")) {
        target(QPointF(9, 9), 5);
        target(QPointF(17, 17), 5);
        cross(c, 9);
    } else if (name == QLatin1String("StencilBestMatch")) {
        dashed(c, 8);
        target(c, 2);
    } else if (name == QLatin1String("StencilDelete")) {
        target(c, 8);
        cross(c, 5);
    }
}

// A transparent background, so only the 2 px antialiased strokes show.
QPixmap Drawn(const QString& name, const QColor& colour) {
    QPixmap pix(26, 26);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(colour, 2));
    DrawIcon(p, name);
    return pix;
}

}  // namespace

QIcon StencilIcon(const QString& name) {
    static const char* const names[] = {"StencilShowVariation", "StencilActive",    "StencilShowSources",
                                        "StencilNew",           "StencilRecalcAll", "StencilDeleteAll",
                                        "StencilBestMatch",     "StencilDelete"};
    bool known = false;
    // The name is checked against the list first, so an unknown name returns an empty icon instead
    // of two blank pixmaps.
    for (const char* n : names) known = known || name == QLatin1String(n);
    if (!known) return QIcon();
    QIcon icon;
    // Dark strokes for the normal state, light grey strokes for the disabled state.
    icon.addPixmap(Drawn(name, QColor(0x3A3A3A)), QIcon::Normal);
    icon.addPixmap(Drawn(name, QColor(0xB4B4B4)), QIcon::Disabled);
    return icon;
}
