/*
 * Draws the denoise panel's button icons and ISO badges in code rather than loading them.
 * DeNoiseIcon matches a theme name, by prefix or exactly, against the name families and hands an
 * index or the name to one private pixmap builder. The name tables fix the index each builder
 * receives, so their order must match the builders' cases. IsoStepPixmap asks DeNoiseIso for the
 * ISO value of a step and draws it as a coloured badge. Every picture starts from a transparent
 * Canvas, and a name that matches nothing gives an empty icon.
 */
#include "docks/postprocessing/DeNoiseIcons.h"

#include <QPainter>
#include <QPainterPath>

#include "docks/postprocessing/IsoSteps.h"

namespace {

// The fill is needed because a QPixmap's contents are undefined after construction.
QPixmap Canvas(int w, int h) {
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The colours of the ten colour-space buttons (index as the buttons).
const QColor kSpaceColors[10] = {QColor(128, 128, 128), QColor(240, 240, 240), QColor(220, 40, 40),
                                 QColor(240, 140, 30),  QColor(235, 215, 40),  QColor(50, 180, 60),
                                 QColor(40, 200, 210),  QColor(50, 80, 220),   QColor(160, 60, 200),
                                 QColor(200, 200, 200)};
// Each entry is the suffix after "DeNoiseRGB_" in DeNoiseIcon; its position is the index given to
// ColorSpacePixmap and into kSpaceColors.
const char* kSpaceNames[10] = {"Auto", "weiss", "rot", "orange", "gelb", "grun", "cyan", "blau", "violett", "Eye"};

QPixmap ColorSpacePixmap(int index) {
    QPixmap pm = Canvas(16, 16);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The lid is two quadratic curves between the same left and right points, one bowing up and
    // one down, with a blue pupil at the middle.
    if (index == 9) {  // an eye
        QPainterPath lid;
        lid.moveTo(1, 8);
        lid.quadTo(8, 1, 15, 8);
        lid.quadTo(8, 15, 1, 8);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(245, 245, 245));
        p.drawPath(lid);
        p.setBrush(QColor(70, 120, 190));
        p.drawEllipse(QPointF(8, 8), 3, 3);
        return pm;
    }
    // drawPie takes angles in sixteenths of a degree; the three 120-degree pies start at 90 (top),
    // 210 and 330 degrees, counter-clockwise.
    if (index == 0) {  // the channel mean: three segments
        for (int k = 0; k < 3; ++k) {
            p.setPen(Qt::NoPen);
            p.setBrush(k == 0 ? QColor(220, 40, 40) : k == 1 ? QColor(50, 180, 60) : QColor(50, 80, 220));
            p.drawPie(QRectF(1, 1, 14, 14), 90 * 16 + k * 120 * 16, 120 * 16);
        }
        return pm;
    }
    // Indices 1 to 8 reach this point and get a filled circle in their table colour.
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(kSpaceColors[index]);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    return pm;
}

// The index follows the order of kChannels in DeNoiseIcon; case 6 (difference) falls to default.
QPixmap ChannelPixmap(int index) {
    QPixmap pm = Canvas(24, 20);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(3, 2, 18, 16);
    switch (index) {
    case 0: {
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, QColor(220, 40, 40));
        g.setColorAt(0.5, QColor(50, 180, 60));
        g.setColorAt(1, QColor(50, 80, 220));
        p.fillRect(r, g);
        break;
    }
    case 1: {
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, Qt::black);
        g.setColorAt(1, Qt::white);
        p.fillRect(r, g);
        break;
    }
    case 2: {
        QConicalGradient g(r.center(), 0);
        // The stops sit every 60 degrees of hue, and (k * 60) % 360 makes the stop at 1.0 red
        // again, so the conical gradient closes without a seam.
        for (int k = 0; k <= 6; ++k) g.setColorAt(k / 6.0, QColor::fromHsv((k * 60) % 360, 200, 230));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawEllipse(r);
        break;
    }
    case 3: p.fillRect(r, QColor(220, 40, 40)); break;
    case 4: p.fillRect(r, QColor(50, 180, 60)); break;
    case 5: p.fillRect(r, QColor(50, 80, 220)); break;
    default:  // difference: two overlapping frames
        p.fillRect(QRectF(3, 2, 12, 11), QColor(200, 200, 200));
        p.fillRect(QRectF(9, 7, 12, 11), QColor(90, 90, 90));
        p.setPen(QPen(QColor(30, 30, 30), 1));
        p.drawRect(QRectF(3, 2, 12, 11));
        p.drawRect(QRectF(9, 7, 12, 11));
        break;
    }
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(Qt::NoBrush);
    // The hue disc (2) and the difference picture (6) get no outer frame; the difference draws its
    // own two frames.
    if (index != 2 && index != 6) p.drawRect(r);
    return pm;
}

// Areas: 0 whole picture; 1..7 a centred or edge shape inside the frame.
QPixmap AreaPixmap(int index, int size) {
    // For size 24 the frame is 20 x 18 at (2, 3); case 0 fills it completely, cases 1 to 6 fill a
    // centred shape or one half, and the default (index 7) draws a ring outline.
    QPixmap pm = Canvas(size, size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(2, 3, size - 4, size - 6);
    p.fillRect(frame, QColor(90, 90, 90));
    const QColor on(150, 200, 150);
    const double w = frame.width(), h = frame.height(), x = frame.left(), y = frame.top();
    switch (index) {
    case 0: p.fillRect(frame, on); break;
    case 1: p.setBrush(on); p.setPen(Qt::NoPen); p.drawEllipse(frame.center(), w * 0.3, h * 0.3); break;
    case 2: p.fillRect(QRectF(x + w * 0.25, y + h * 0.25, w * 0.5, h * 0.5), on); break;
    case 3: p.fillRect(QRectF(x, y, w, h * 0.5), on); break;
    case 4: p.fillRect(QRectF(x, y + h * 0.5, w, h * 0.5), on); break;
    case 5: p.fillRect(QRectF(x, y, w * 0.5, h), on); break;
    case 6: p.fillRect(QRectF(x + w * 0.5, y, w * 0.5, h), on); break;
    default: p.setBrush(Qt::NoBrush); p.setPen(QPen(on, 2)); p.drawEllipse(frame.center(), w * 0.35, h * 0.35); break;
    }
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    return pm;
}

// Bar k is lit while k < 5 - level: level 0 lights all five and level 3 lights the first two.
// Heights grow 4, 8, ..., 20 with all bottoms at y = 22.
QPixmap LevelPixmap(int level) {
    // Five bars, as many lit as the level is strong (level 0 the weakest noise: most denoise).
    QPixmap pm = Canvas(40, 24);
    QPainter p(&pm);
    for (int k = 0; k < 5; ++k) {
        const bool lit = k < 5 - level;
        const int barH = 4 + 4 * k;
        p.fillRect(QRect(4 + 7 * k, 22 - barH, 5, barH), lit ? QColor(111, 160, 111) : QColor(100, 100, 100));
    }
    return pm;
}

// Only "NoiseShowAreas" and "NoiseCustomSelect" are matched exactly; every other name gets the
// preset picture, and only "NoisePresetSelectSharpen" adds the wedge.
QPixmap ModePixmap(const QString& name) {
    QPixmap pm = Canvas(34, 34);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (name == "NoiseShowAreas") {
        p.fillRect(QRect(3, 5, 28, 24), QColor(70, 70, 70));
        p.setPen(QPen(QColor(240, 200, 40), 1.5));
        for (int k = 0; k < 3; ++k) p.drawRect(QRectF(6 + 8 * k, 10 + 4 * (k % 2), 6, 6));
        return pm;
    }
    if (name == "NoiseCustomSelect") {
        p.setPen(QPen(QColor(210, 210, 210), 2));
        for (int k = 0; k < 3; ++k) {
            p.drawLine(6, 9 + 8 * k, 28, 9 + 8 * k);
            p.setBrush(QColor(111, 160, 111));
            p.drawEllipse(QPointF(10 + 7 * k, 9 + 8 * k), 3, 3);
        }
        return pm;
    }
    // Automatic preset choice: a noisy square turning clean, green; with sharpening a wedge.
    for (int yy = 0; yy < 12; ++yy)
        for (int xx = 0; xx < 12; ++xx)
            p.fillRect(QRect(4 + xx, 11 + yy, 1, 1), QColor::fromHsv(0, 0, ((xx * 37 + yy * 91) % 7) * 30 + 40));
    p.fillRect(QRect(18, 11, 12, 12), QColor(111, 160, 111));
    p.setPen(QPen(QColor(230, 230, 230), 1.5));
    p.drawLine(QPointF(14, 17), QPointF(19, 17));
    if (name == "NoisePresetSelectSharpen") {
        QPolygonF wedge({QPointF(24, 4), QPointF(30, 10), QPointF(18, 10)});
        p.setBrush(QColor(230, 230, 230));
        p.drawPolygon(wedge);
    }
    return pm;
}

}  // namespace

QPixmap IsoStepPixmap(int step) {
    // A negative ISO from DeNoiseIso marks a step without a badge, which gives a null pixmap.
    const int iso = DeNoiseIso::IsoOfStep(step);
    if (iso < 0) return QPixmap();
    QPixmap pm = Canvas(64, 20);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The badge turns from green over yellow to red with the step.
    const int hue = 120 - int(120.0 * step / DeNoiseIso::kLastStep);
    p.setBrush(QColor::fromHsv(hue, 170, 200));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, 63, 19), 4, 4);
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(20, 20, 20));
    // Integer division truncates millions: 2 500 000 is shown as "ISO 2M".
    const QString text = iso >= 1000000 ? QStringLiteral("ISO %1M").arg(iso / 1000000)
                                        : QStringLiteral("ISO %1").arg(iso);
    p.drawText(QRect(0, 0, 64, 20), Qt::AlignCenter, text);
    return pm;
}

namespace {

// The grain group's pictures: grains of growing size, the tonal range curves, dice, a reset arrow.
QPixmap GrainPixmap(const QString& name) {
    QPixmap pm = Canvas(22, 22);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int f = 1; f <= 6; ++f) {
        if (name != QStringLiteral("GrainForm%1").arg(f)) continue;
        p.setBrush(QColor(60, 60, 60));
        // The grain radius grows from 1.05 at f = 1 to 3.3 at f = 6 on a 3 x 3 grid spaced 7
        // pixels apart; the middle row is shifted 2 pixels right.
        const double r = 0.6 + 0.45 * f;
        for (int k = 0; k < 9; ++k)
            p.drawEllipse(QPointF(4 + (k % 3) * 7 + (k / 3 % 2) * 2, 4 + (k / 3) * 7), r, r);
        return pm;
    }
    // Row m - 1 holds six heights from 0 to 1 for mask m; they are plotted at x = 1, 5, ..., 21 as
    // y = 13 - 11 h, which puts them above the grey strip at y 15..19.
    static const float kCurves[4][6] = {{1, 1, 1, 1, 1, 1},
                                        {0, 0.05f, 0.15f, 0.4f, 0.85f, 1},
                                        {1, 0.85f, 0.4f, 0.15f, 0.05f, 0},
                                        {1, 0.7f, 0.1f, 0.1f, 0.7f, 1}};
    for (int m = 1; m <= 4; ++m) {
        if (name != QStringLiteral("GrainMask%1").arg(m)) continue;
        QLinearGradient g(0, 0, 22, 0);
        g.setColorAt(0, QColor(20, 20, 20));
        g.setColorAt(1, QColor(235, 235, 235));
        p.fillRect(QRect(1, 15, 20, 5), g);
        QPolygonF curve;
        for (int i = 0; i < 6; ++i) curve << QPointF(1 + i * 4, 13 - 11 * kCurves[m - 1][i]);
        p.setPen(QPen(QColor(111, 160, 111), 1.8));
        p.drawPolyline(curve);
        return pm;
    }
    if (name == "DeNoise_delete") {
        p.setPen(QPen(QColor(170, 60, 60), 2.2));
        p.drawLine(QPointF(6, 6), QPointF(16, 16));
        p.drawLine(QPointF(16, 6), QPointF(6, 16));
        return pm;
    }
    if (name == "loadImage") {
        p.setPen(QPen(QColor(60, 60, 60), 1.2));
        p.setBrush(QColor(220, 200, 140));
        p.drawRect(QRectF(2.5, 6.5, 17, 12));
        p.setBrush(QColor(111, 160, 111));
        p.drawPolygon(QPolygonF({QPointF(11, 1), QPointF(16, 6), QPointF(6, 6)}));
        return pm;
    }
    if (name == "GrainRandom") {
        p.setPen(QPen(QColor(50, 50, 50), 1.2));
        p.setBrush(QColor(235, 235, 235));
        p.drawRoundedRect(QRectF(3.5, 3.5, 15, 15), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(50, 50, 50));
        for (QPointF c : {QPointF(7, 7), QPointF(11, 11), QPointF(15, 15), QPointF(15, 7), QPointF(7, 15)})
            p.drawEllipse(c, 1.4, 1.4);
        return pm;
    }
    if (name == "FarbfilterToDefault") {
        p.setPen(QPen(QColor(60, 60, 60), 1.8));
        // The arc starts at the top (90 degrees) and sweeps 270 degrees, in sixteenths of a
        // degree; the triangle at its start marks the arrowhead.
        p.drawArc(QRectF(4, 4, 14, 14), 90 * 16, 270 * 16);
        p.setBrush(QColor(60, 60, 60));
        p.drawPolygon(QPolygonF({QPointF(11, 1), QPointF(15, 4), QPointF(11, 7)}));
        return pm;
    }
    if (name == "InfoArea_Grain" || name == "InfoArea_GrainFraktal") {
        const bool fractal = name.endsWith("Fraktal");
        // Both textures are grids of 2 x 2 cells. The fractal one takes its grey from (x y + x)
        // mod 7 and the other from (37 x + 91 y) mod 11.
        for (int y = 0; y < 20; y += 2)
            for (int x = 0; x < 20; x += 2)
                p.fillRect(QRect(1 + x, 1 + y, 2, 2),
                           QColor::fromHsv(0, 0, fractal ? 90 + ((x * y + x) % 7) * 20 : 80 + ((x * 37 + y * 91) % 11) * 14));
        return pm;
    }
    // Names let through by DeNoiseIcon but matching none of the cases above end here.
    return QPixmap();
}

}  // namespace

QIcon DeNoiseIcon(const QString& name) {
    // The prefix test comes first, so every name starting with "Grain" goes to GrainPixmap.
    if (name.startsWith("Grain") || name == "FarbfilterToDefault" || name.startsWith("InfoArea_Grain") ||
        name == "DeNoise_delete" || name == "loadImage")
        return QIcon(GrainPixmap(name));
    for (int i = 0; i < 10; ++i)
        if (name == QStringLiteral("DeNoiseRGB_") + kSpaceNames[i]) return QIcon(ColorSpacePixmap(i));
    // The position of each entry is the ChannelPixmap case.
    static const char* kChannels[7] = {"01ShowRGB", "02ShowLum", "03ShowCol", "04ShowRed",
                                       "05ShowGreen", "06ShowBlue", "07ShowDifference"};
    for (int i = 0; i < 7; ++i)
        if (name == QStringLiteral("DeNoiseRGB_") + kChannels[i]) return QIcon(ChannelPixmap(i));
    // The number is zero-padded to two digits: i = 3 matches "DeNoise_Area04" and is drawn at 24
    // pixels; only "DeNoise_Area08" is drawn at 26.
    for (int i = 0; i < 8; ++i)
        if (name == QStringLiteral("DeNoise_Area%1").arg(i + 1, 2, 10, QLatin1Char('0')))
            return QIcon(AreaPixmap(i, i == 7 ? 26 : 24));
    if (name == "DeNoise_ShowArea") {
        QPixmap pm = Canvas(20, 20);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(60, 60, 60), 1.5, Qt::DashLine));
        p.drawEllipse(QRectF(3, 3, 14, 14));
        p.setPen(QPen(QColor(111, 160, 111), 1.5));
        p.drawEllipse(QRectF(7, 7, 6, 6));
        return QIcon(pm);
    }
    if (name == "StencilView") {
        // The local corrections' switch: an eye.
        QPixmap pm = Canvas(20, 20);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath lid;
        lid.moveTo(2, 10);
        lid.quadTo(10, 2, 18, 10);
        lid.quadTo(10, 18, 2, 10);
        p.setPen(QPen(QColor(60, 60, 60), 1.4));
        p.setBrush(QColor(235, 235, 235));
        p.drawPath(lid);
        p.setBrush(QColor(111, 160, 111));
        p.drawEllipse(QPointF(10, 10), 3, 3);
        return QIcon(pm);
    }
    if (name == "SP_open") {
        // The selective painter: a brush over a stroke.
        QPixmap pm = Canvas(20, 20);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(111, 160, 111), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 17), QPointF(9, 15));
        p.setPen(QPen(QColor(60, 60, 60), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 12), QPointF(17, 3));
        return QIcon(pm);
    }
    // Names from "DenoiseAutoLevel0" to "DenoiseAutoLevel4" map straight to the level.
    for (int i = 0; i < 5; ++i)
        if (name == QStringLiteral("DenoiseAutoLevel%1").arg(i)) return QIcon(LevelPixmap(i));
    if (name == "NoiseShowAreas" || name == "NoisePresetSelect_Green" ||
        name == "NoisePresetSelectSharpen" || name == "NoiseCustomSelect")
        return QIcon(ModePixmap(name));
    return QIcon();
}
