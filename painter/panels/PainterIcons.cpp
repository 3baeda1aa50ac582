/*
 * Draws the painter's icons in code from a table of glyphs. Each glyph is a short text with a
 * colour and an optional ring, rendered at 16, 26 and 32 pixels into one QIcon. SePa_Icon caches
 * results by the requested name, including the "_disabled" suffix and theme fallbacks, so each
 * name is drawn only once. SePa_RowIcon and SePa_Tip supply the slot list's row marks and the
 * tooltip wrapping.
 */
#include "PainterIcons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "app/WidgetIcons.h"

namespace {

// name is matched against the requested name without its "_disabled" suffix; ring adds a circle
// stroked in the same colour as the text.
struct SGlyph {
    const char* name;
    const char* text;  // drawn centred
    QColor colour;
    bool ring;         // a circle behind the text
};

// One symbol per button: the paint modes as signs, the pick and fill modes as marks.
const SGlyph kGlyphs[] = {
    {"SP_paint_add", "+", QColor(120, 220, 120), true},
    {"SP_paint_add_clip", "+|", QColor(120, 220, 120), true},
    {"SP_paint_sub", "\u2212", QColor(230, 120, 120), true},
    {"SP_paint_sub_clip", "\u2212|", QColor(230, 120, 120), true},
    {"SP_paint_smooth", "~", QColor(200, 200, 200), true},
    {"SP_create_mask", "\u2316", QColor(240, 200, 90), false},
    {"SP_fill_mask", "\u25A7", QColor(120, 170, 240), false},
    {"SP_mode_fill", "\u25CF", QColor(200, 200, 200), false},
    {"SP_mode_raycast", "\u2735", QColor(200, 200, 200), false},
    {"SP_create_fromcolor", "RGB", QColor(230, 160, 90), false},
    {"SP_create_fromluminance", "L", QColor(230, 230, 230), false},
    {"SP_ModeEffects", "FX", QColor(200, 200, 200), false},
    {"SP_ModeComposite", "\u25A3", QColor(200, 200, 200), false},
    {"SP_ModeTexture", "\u2592", QColor(200, 200, 200), false},
    {"SP_Mode3D", "3D", QColor(200, 200, 200), false},
    {"SP_ModeColorFilter", "\u25D0", QColor(200, 200, 200), false},
    {"SP_ModeColorize", "\u25C9", QColor(200, 200, 200), false},
    {"SP_MaskActive", "\u2714", QColor(110, 220, 110), true},
    {"SP_MaskInActive", "\u2716", QColor(150, 150, 150), true},
    {"SP_RemoveMask", "\u2715", QColor(230, 120, 120), false},
    {"SP_Undo", "\u21B6", QColor(220, 220, 220), false},
    {"SP_Redo", "\u21B7", QColor(220, 220, 220), false},
    {"SP_MaskInvert", "\u25D1", QColor(220, 220, 220), false},
    {"SP_MaskClear", "\u2205", QColor(220, 220, 220), false},
    {"SP_ErodeSmall", "e", QColor(230, 160, 90), true},
    {"SP_ErodeLarge", "E", QColor(230, 160, 90), true},
    {"SP_DilateSmall", "d", QColor(120, 170, 240), true},
    {"SP_DilateLarge", "D", QColor(120, 170, 240), true},
    {"SP_SmoothLight", "s", QColor(200, 200, 200), true},
    {"SP_SmoothStrong", "S", QColor(200, 200, 200), true},
    {"SP_MaskCopy", "C", QColor(220, 220, 220), false},
    {"SP_MaskPaste", "P", QColor(220, 220, 220), false},
    {"SP_MaskPaste_Max", "P\u2191", QColor(120, 220, 120), false},
    {"SP_MaskPaste_Min", "P\u2193", QColor(230, 120, 120), false},
    {"SP_MaskPaste_MaxSubMin", "P\u2212", QColor(240, 200, 90), false},
    {"SP_save_mask", "\u2913", QColor(220, 220, 220), false},
    {"SP_load_mask", "\u2912", QColor(220, 220, 220), false},
    {"SP_ToDefault", "\u21BA", QColor(220, 220, 220), false},
    {"SP_Tiling", "\u25A6", QColor(220, 220, 220), false},
    {"SP_AspectLock", "\u22A1", QColor(220, 220, 220), false},
    {"SP_ComposingMirror", "\u21C6", QColor(220, 220, 220), false},
    {"SP_ComposingFlip", "\u21C5", QColor(220, 220, 220), false},
    {"SP_1zu1", "1:1", QColor(220, 220, 220), false},
    {"SP_texture_additional", "\u2026", QColor(220, 220, 220), false},
    {"SP_texture_hide", "\u2715", QColor(220, 220, 220), false},
    {"SP_texture_Load", "\u2912", QColor(120, 220, 120), false},
    {"SP_texture_Save", "\u2913", QColor(120, 170, 240), false},
    {"SP_texture_Delete", "\u2716", QColor(230, 120, 120), false},
    {"SP_tdb", "\u25A6", QColor(220, 220, 220), false},
    {"SP_tdb_load", "\u2912", QColor(120, 220, 120), false},
    {"SP_tdb_save", "\u2913", QColor(120, 170, 240), false},
    {"SP_tdb_default", "\u21BA", QColor(230, 120, 120), false},
    {"SP_3D_ColorCircle", "\u25CE", QColor(240, 200, 90), false},
};

// Draws on a transparent square. A disabled drawing uses grey (110, 110, 110) in place of the
// glyph colour, for both ring and text.
QPixmap Draw(const SGlyph& g, int side, bool enabled) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor c = enabled ? g.colour : QColor(110, 110, 110);
    if (g.ring) {
        // The ring's pen width is side / 12, inset 8% on each side; at side 26 that is a pen of
        // about 2.2 pixels on an ellipse about 20.8 pixels wide starting at 2.08.
        p.setPen(QPen(c, side / 12.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(side * 0.08, side * 0.08, side * 0.84, side * 0.84));
    }
    QFont f = p.font();
    const int len = int(QString::fromUtf8(g.text).size());
    // Longer texts get smaller fonts. Measured in QString characters after UTF-8 decoding, at side
    // 32 "RGB" gets 12 pixels, "FX" or "+|" get 16, and a single sign gets 20.
    f.setPixelSize(len >= 3 ? side * 3 / 8 : (len == 2 ? side / 2 : side * 5 / 8));
    f.setBold(true);
    p.setFont(f);
    p.setPen(c);
    p.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QString::fromUtf8(g.text));
    return pixmap;
}

}  // namespace

QIcon SePa_Icon(const QString& name) {
    // Static for the life of the program and shared by every caller; an unknown name is cached
    // with its theme icon too.
    static QHash<QString, QIcon> cache;
    if (auto it = cache.constFind(name); it != cache.constEnd()) return *it;
    QIcon icon;
    const bool disabledName = name.endsWith(QLatin1String("_disabled"));
    // chopped(9) removes exactly the nine characters of "_disabled".
    const QString base = disabledName ? name.chopped(9) : name;
    for (const SGlyph& g : kGlyphs) {
        if (base != QLatin1String(g.name)) continue;
        if (disabledName) {
            // Grey pixmaps go in the Normal mode, so this variant looks greyed even on an enabled
            // button.
            for (int side : {16, 26, 32}) icon.addPixmap(Draw(g, side, false), QIcon::Normal);
            continue;
        }
        for (int side : {16, 26, 32}) {
            // Coloured for Normal and grey for Disabled, so Qt switches to grey by itself when the
            // button is disabled.
            icon.addPixmap(Draw(g, side, true), QIcon::Normal);
            icon.addPixmap(Draw(g, side, false), QIcon::Disabled);
        }
    }
    // No table entry matched, so the full requested name is looked up among the theme icons.
    if (icon.isNull()) icon = ThemeIcon(name);
    cache.insert(name, icon);
    return icon;
}

QIcon SePa_RowIcon(bool active) {
    // Built once on first use and then shared; both are plain 5 x 5 squares.
    static const QIcon off = [] {
        QPixmap pixmap(5, 5);
        pixmap.fill(Qt::transparent);
        return QIcon(pixmap);
    }();
    static const QIcon on = [] {
        QPixmap pixmap(5, 5);
        pixmap.fill(Qt::green);
        return QIcon(pixmap);
    }();
    return active ? on : off;
}

// The text goes in as it stands inside a level-4 heading paragraph followed by an empty paragraph,
// so any markup it contains is read as rich text.
QString SePa_Tip(const QString& text) { return "<H4><p>" + text + "</p></H4><p></p>"; }
