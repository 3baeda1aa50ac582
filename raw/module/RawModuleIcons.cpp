/*
 * Draws the RAW module's 16×16 icons in code: coloured category tiles with a letter, a four-tile
 * icon for all groups, and a circular arrow for resetting. RawModuleIcon checks the requested name
 * in a fixed order: first the all-groups name, then the three reset names, then the glyph buttons
 * (which prefer a theme icon and fall back to a grey tile), then the categories. Any other name
 * goes straight to ThemeIcon.
 */
#include "raw/module/RawModuleIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "app/WidgetIcons.h"

namespace {
constexpr int kSize = 16;

QPixmap Canvas() {
    // A new QPixmap has undefined contents, so it is cleared to transparent; the rounded corners
    // and the gaps between tiles show through.
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A category: a rounded tile in the category's colour with a small glyph.
QPixmap Category(const QColor& color, const QString& glyph) {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color.darker(160), 1));
    p.setBrush(color);
    p.drawRoundedRect(QRectF(0.5, 0.5, kSize - 1, kSize - 1), 3, 3);
    QFont font;
    // A two-character glyph such as "FX" gets 8 px so it fits the 16 px tile; a single letter gets
    // 11 px.
    font.setPixelSize(glyph.size() > 1 ? 8 : 11);
    font.setBold(true);
    p.setFont(font);
    // The text colour follows the tile's lightness. The white-balance tile (240, 240, 240) has
    // lightness 240 and gets dark text; the FX tile (48, 48, 48) gets light text.
    p.setPen(color.lightness() > 150 ? QColor(30, 30, 30) : QColor(245, 245, 245));
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, glyph);
    return pixmap;
}

// Four small tiles: all groups.
QPixmap AllGroups() {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    const QColor colors[4] = {QColor(224, 96, 64), QColor(96, 176, 80), QColor(80, 128, 224), QColor(208, 192, 80)};
    // A 2×2 grid: i % 2 picks the column and i / 2 the row, so tile 3 is a 6×6 square at (9, 9).
    for (int i = 0; i < 4; ++i) p.fillRect(QRect(1 + (i % 2) * 8, 1 + (i / 2) * 8, 6, 6), colors[i]);
    return pixmap;
}

// A circular arrow back to a start mark: values to their defaults.
QPixmap ToDefault() {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 200, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Qt angles are in sixteenths of a degree. The arc starts at 12 o'clock and sweeps 270°
    // counter-clockwise, leaving the top-right quarter open for the arrowhead.
    p.drawArc(QRectF(3, 3, 10, 10), 90 * 16, 270 * 16);
    QPainterPath head;
    head.moveTo(8, 0.5);
    head.lineTo(11.5, 3);
    head.lineTo(8, 5.5);
    head.closeSubpath();
    p.fillPath(head, QColor(200, 200, 200));
    p.fillRect(QRectF(7, 7, 2, 2), QColor(255, 133, 40));
    return pixmap;
}
}  // namespace

QIcon RawModuleIcon(const QString& name) {
    struct SCategory {
        const char* name;
        QColor color;
        const char* glyph;
    };
    // Looked up by name, so the order of this array does not matter.
    static const SCategory kCategories[] = {
        {"Raw_Cat01_WhiteBalance", QColor(240, 240, 240), "K"}, {"Raw_Cat02_DeNoise", QColor(112, 112, 112), "N"},
        {"Raw_Cat03_ColorBalance", QColor(64, 160, 176), "B"}, {"Raw_Cat04_Luminance", QColor(240, 208, 64), "L"},
        {"Raw_Cat05_Detail", QColor(96, 96, 160), "D"},        {"Raw_Cat11_Colorfilter", QColor(208, 64, 64), "F"},
        {"Raw_Cat06_Color", QColor(208, 96, 192), "C"},        {"Raw_Cat07_Palette", QColor(96, 176, 80), "P"},
        {"Raw_Cat08_Verzeichnung", QColor(128, 112, 80), "V"}, {"Raw_Cat10_FX", QColor(48, 48, 48), "FX"},
        {"Raw_Cat09_General", QColor(160, 160, 160), "G"},
    };
    if (name == QLatin1String("Raw_Cat00_All")) return QIcon(AllGroups());
    if (name == QLatin1String("RAWToDefault") || name == QLatin1String("Reset") ||
        name == QLatin1String("RAWunbearbeitet"))
        return QIcon(ToDefault());
    // The pickers' and the profile bar's buttons: a plain tile with a glyph.
    struct SGlyph {
        const char* name;
        const char* glyph;
    };
    static const SGlyph kGlyphs[] = {
        {"Pipette", "P"},        {"RAWhorizon", "\u2014"}, {"RAWShowAngle", "\u2220"}, {"RAWadjust_grid", "#"},
        {"RawProfileNew", "+"},  {"RAWreset", "\u21BA"},   {"RAWsave", "S"},          {"AutoProfile", "A"},
        {"RAWProfileActivate", "\u2713"}, {"RAWProfileRename", "T"}, {"RAWProfileDelete", "\u2715"},
    };
    for (const SGlyph& g : kGlyphs)
        if (name == QLatin1String(g.name)) {
            // A theme icon of the same name takes precedence; the drawn tile is used only when the
            // theme has none.
            const QIcon theme = ThemeIcon(name);
            return theme.isNull() ? QIcon(Category(QColor(88, 88, 88), QString::fromUtf8(g.glyph))) : theme;
        }
    for (const SCategory& c : kCategories)
        if (name == QLatin1String(c.name)) return QIcon(Category(c.color, QString::fromLatin1(c.glyph)));
    // Names in none of the tables, including unknown category names.
    return ThemeIcon(name);
}
