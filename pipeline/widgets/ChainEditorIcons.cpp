/*
 * Paints the chain editor's 32 by 32 icons with QPainter instead of loading them from files, and
 * falls back to the program's theme icons for names it does not draw. ChainEditorIcon is the only
 * way in: it checks a per-name cache, asks Draw to paint the name onto a transparent pixmap, and
 * uses ThemeIcon when Draw declines. Draw picks a picture from the name. Layer_ names are decoded
 * into a mode colour, a selective ring or an impossible cross and passed to Layers, fixed names
 * are drawn inline, and the Spline_ names become centred arrow characters through Glyph.
 * WarmChainEditorIcons calls ChainEditorIcon for a fixed set of names so that later calls are
 * cache hits.
 */
#include "pipeline/widgets/ChainEditorIcons.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "app/WidgetIcons.h"

namespace {

// Edge length of every pixmap in pixels; all drawing coordinates below assume this 32 by 32
// canvas.
constexpr int kSize = 32;
const QColor kInk(0xD8, 0xD8, 0xD8);
const QColor kShade(0x80, 0x80, 0x80);

// Two overlapping layers; the upper one in the mode's colour (none: a single plain layer).
void Layers(QPainter& p, const QColor* upper, bool selective, bool impossible) {
    // The lower layer spans 4 to 20 and the upper one 11 to 27 on both axes, so they overlap in
    // the square from 11 to 20.
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kShade);
    p.drawRect(QRectF(4, 4, 16, 16));
    if (upper) {
        p.setBrush(*upper);
        p.drawRect(QRectF(11, 11, 16, 16));
    }
    // The dashed ring sits over the upper layer's corner and is drawn with no fill, so the layers
    // stay visible through it.
    if (selective) {
        p.setPen(QPen(Qt::white, 1.5, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(15, 15, 15, 15));
    }
    // A red diagonal from the bottom-left to the top-right, drawn last so it crosses both layers.
    if (impossible) {
        p.setPen(QPen(QColor(0xD0, 0x40, 0x40), 2.5));
        p.drawLine(QPointF(4, 28), QPointF(28, 4));
    }
}

// The text is centred in the whole canvas in bold at the given pixel size; the painter's font and
// pen stay changed afterwards.
void Glyph(QPainter& p, const QString& text, int pixelSize) {
    QFont f = p.font();
    f.setPixelSize(pixelSize);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, text);
}

// Returns false for a name it has no picture for, which tells ChainEditorIcon to use the theme
// icon instead.
bool Draw(const QString& name, QPainter& p) {
    if (name.startsWith(QLatin1String("Layer_"))) {
        // The selective suffix is tested on the whole name, so it works whatever comes between the
        // mode and the end.
        const bool selective = name.endsWith(QLatin1String("+selective"));
        // The two characters after "Layer_" hold the mode; for example,
        // "Layer_03_lighten+selective" yields "03".
        const QString mode = name.mid(6, 2);
        // The impossible picture ignores any selective suffix and always draws a plain layer with
        // the cross.
        if (mode == QLatin1String("xx")) {
            Layers(p, nullptr, false, true);
            return true;
        }
        // Entry 0 is never read: mode 0 passes null below and draws a single plain layer.
        static const QColor colours[5] = {QColor(), QColor(0xF0, 0xF0, 0xF0), QColor(0xE0, 0x50, 0x50),
                                          QColor(0x50, 0xC0, 0x50), QColor(0x50, 0x80, 0xE0)};
        // For example, "03" becomes 3, which draws a green upper layer.
        const int n = mode.toInt();
        // Modes outside 0 to 4 get no picture here and fall back to the theme icon.
        if (n < 0 || n > 4) return false;
        Layers(p, n == 0 ? nullptr : &colours[n], selective, false);
        return true;
    }
    if (name == QLatin1String("GeometryEdit")) {
        p.setPen(QPen(kInk, 1.5, Qt::DashLine));
        p.drawEllipse(QRectF(3, 6, 20, 16));
        p.setPen(QPen(kInk, 3));
        p.drawLine(QPointF(16, 27), QPointF(28, 12));
        return true;
    }
    if (name == QLatin1String("GeometryCopy") || name == QLatin1String("GeometryPaste")) {
        p.setPen(QPen(kInk, 1.5));
        const bool paste = name == QLatin1String("GeometryPaste");
        p.setBrush(paste ? kShade : Qt::NoBrush);
        p.drawRect(QRectF(5, 4, 15, 19));
        p.setBrush(kShade);
        p.drawEllipse(QRectF(12, 12, 15, 15));
        if (paste) p.drawRect(QRectF(9, 2, 7, 4));
        return true;
    }
    if (name == QLatin1String("GeometryPreset")) {
        QLinearGradient g(4, 4, 28, 28);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(0x30, 0x30, 0x30));
        p.setPen(QPen(kInk, 1));
        p.setBrush(g);
        p.drawRect(QRectF(4, 4, 24, 24));
        return true;
    }
    if (name == QLatin1String("GeometryDelete")) {
        p.setPen(QPen(kInk, 1.5, Qt::DashLine));
        p.drawEllipse(QRectF(4, 6, 24, 20));
        p.setPen(QPen(QColor(0xD0, 0x40, 0x40), 3));
        p.drawLine(QPointF(10, 10), QPointF(22, 22));
        p.drawLine(QPointF(22, 10), QPointF(10, 22));
        return true;
    }
    if (name == QLatin1String("TextureSelect")) {
        // A 4 by 4 board of 6-pixel cells from 4 to 28; cells where x plus y is odd are shaded,
        // the others ink.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) p.fillRect(QRectF(4 + 6 * x, 4 + 6 * y, 6, 6), (x + y) % 2 ? kShade : kInk);
        return true;
    }
    if (name == QLatin1String("ZyrBrowser")) {
        // Three bars at heights 7, 14 and 21, each 4 pixels tall.
        for (int i = 0; i < 3; ++i) p.fillRect(QRectF(5, 7 + 7 * i, 22, 4), kInk);
        return true;
    }
    if (name == QLatin1String("Pipette")) {
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 24), QPointF(22, 10));
        p.setBrush(kInk);
        p.drawEllipse(QRectF(20, 4, 8, 8));
        return true;
    }
    if (name == QLatin1String("PositionPicker")) {
        p.setPen(QPen(kInk, 1.5));
        p.drawEllipse(QRectF(8, 8, 16, 16));
        p.drawLine(QPointF(16, 3), QPointF(16, 29));
        p.drawLine(QPointF(3, 16), QPointF(29, 16));
        return true;
    }
    // Built once on first use; each curve command maps to a single arrow character.
    static const QHash<QString, QString> glyphs = {
        {QStringLiteral("Spline_toClipboard"), QString(QChar(0x2192))},
        {QStringLiteral("Spline_fromClipboard"), QString(QChar(0x2190))},
        {QStringLiteral("Spline_MirrorHir"), QString(QChar(0x2194))},
        {QStringLiteral("Spline_MirrorVer"), QString(QChar(0x2195))},
        {QStringLiteral("Spline_save"), QString(QChar(0x2913))},
        {QStringLiteral("Spline_load"), QString(QChar(0x2912))},
    };
    const auto it = glyphs.find(name);
    if (it == glyphs.end()) return false;
    // 22 pixels keeps the arrow inside the 32-pixel canvas.
    Glyph(p, *it, 22);
    return true;
}

}  // namespace

// The first call for a name paints it and every later call returns the cached icon. Names that
// fall back to ThemeIcon are cached too, so the theme is asked only once per name.
QIcon ChainEditorIcon(const QString& name) {
    static QHash<QString, QIcon> cache;
    const auto it = cache.find(name);
    if (it != cache.end()) return *it;
    QPixmap pixmap(kSize, kSize);
    // A transparent fill keeps the areas the picture leaves unpainted see-through.
    pixmap.fill(Qt::transparent);
    QIcon icon;
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // The icon receives the pixmap only when Draw knew the name, so a null icon marks the
        // fallback case.
        if (Draw(name, p)) icon.addPixmap(pixmap);
    }
    if (icon.isNull()) icon = ThemeIcon(name);
    cache.insert(name, icon);
    return icon;
}

// Fills the cache with 26 icons: the 16 fixed names below plus 10 layer names from the loops.
void WarmChainEditorIcons() {
    static const char* const names[] = {
        "Layer_xx_impossible", "GeometryEdit", "GeometryCopy", "GeometryPaste", "GeometryPreset", "GeometryDelete",
        "TextureSelect", "ZyrBrowser", "Pipette", "PositionPicker", "Spline_toClipboard", "Spline_fromClipboard",
        "Spline_MirrorHir", "Spline_MirrorVer", "Spline_save", "Spline_load"};
    for (const char* name : names) ChainEditorIcon(QString::fromLatin1(name));
    // Modes 0 to 4, each with and without the selective suffix; for example, mode 2 with the
    // suffix gives "Layer_02_lighten+selective".
    for (int mode = 0; mode <= 4; ++mode)
        for (const char* selective : {"", "+selective"})
            ChainEditorIcon(QStringLiteral("Layer_0%1_%2%3")
                                .arg(mode)
                                .arg(QLatin1String(mode == 0 ? "normal" : "lighten"))
                                .arg(QLatin1String(selective)));
}
