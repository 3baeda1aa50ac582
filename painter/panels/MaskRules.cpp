/*
 * Stateless rules behind the mask column: enable decisions derived from a set of facts, the colour
 * table lookup, the opacity override toggle, the page gradient colours and style sheet, and the
 * overview's pixel mapping. SSePa_MaskOpacity and SSePa_RadarGeometry are the only records with
 * state. SSePa_RadarGeometry::Update must run after contents or pixmap change; otherwise
 * MapFromRel and MapToRel use a stale rectangle.
 */
#include "painter/panels/MaskRules.h"

#include <algorithm>
#include <cmath>

#include "app/Style.h"
#include "engine/core/Helper.h"
#include "painter/paint/ViewGeometry.h"

SSePa_MaskEnable SePa_MaskEnable(const SSePa_MaskFacts& f) {
    SSePa_MaskEnable e;
    // "Painted" means active and occupied. For example, an active but empty slot allows invert,
    // undo/redo and remove, but not copy, clear, save or the erode/dilate/smooth operations.
    const bool painted = f.active && f.occupied;
    e.copy = painted;
    e.paste = f.copied;
    // Combining needs a copy taken from another slot; plain paste needs only a copy.
    e.pasteCombine = painted && f.copied && !f.copyOfSelected;
    e.undo = f.active && f.canUndo;
    e.redo = f.active && f.canRedo;
    e.operations = painted;
    e.invert = f.active;
    e.clear = painted;
    e.save = painted;
    e.load = true;
    e.remove = f.active;
    e.intensity = f.mainActive;
    e.layerFX = f.mainActive;
    e.typePage = f.mainActive;
    return e;
}

SSePa_CompositeEnable SePa_CompositeEnable(bool mainActive, const QString& imagePath, bool autoAspect, bool differs) {
    SSePa_CompositeEnable e;
    e.selector = mainActive;
    e.controls = mainActive && !imagePath.isEmpty();
    e.aspect = e.controls && !autoAspect;
    e.defaults = e.controls && differs;
    return e;
}

// The comparison is against a freshly constructed record with arguments (0, -1).
bool SePa_DefaultsDiffer(const SSePa_TypeParam& p) { return p != SSePa_TypeParam(0, -1); }

namespace {
struct SMaskColour {
    const char* icon;
    int r, g, b;
};
constexpr SMaskColour kColours[8] = {
    {"Farbfilter_weiss", 255, 255, 255}, {"Farbfilter_rot", 255, 32, 32},
    {"Farbfilter_orange", 255, 165, 32}, {"Farbfilter_gelb", 224, 224, 32},
    {"Farbfilter_grun", 32, 192, 32},    {"Farbfilter_cyan", 48, 224, 224},
    {"Farbfilter_blau", 64, 64, 255},    {"Farbfilter_violett", 192, 32, 192},
};
}  // namespace

QColor SePa_MaskColor(int index) {
    // Indices outside 0..7 give white and an empty icon name.
    if (index < 0 || index > 7) return QColor(255, 255, 255);
    const SMaskColour& c = kColours[index];
    return QColor(c.r, c.g, c.b);
}

QString SePa_MaskColorIcon(int index) {
    return index < 0 || index > 7 ? QString() : QString::fromLatin1(kColours[index].icon);
}

QString SePa_OpacityGradient(const QColor& c) {
    return QStringLiteral("stop:0 #3f3f3f, stop:1 #%1").arg(CStyle::ColorToHex(c.red(), c.green(), c.blue(), 0.75f));
}

void SSePa_MaskOpacity::Toggle(float forced) {
    // The 1e-6 tolerance compares the stored forced value with the requested one despite float
    // rounding.
    if (overwriteActive && std::fabs(overwrite - forced) < 1e-6f) {
        overwriteActive = false;
    } else {
        overwrite = forced;
        overwriteActive = true;
    }
}

std::pair<QColor, QColor> SePa_PageGradient(const QColor& c1, const QColor& c2, int top, int height, int refHeight) {
    if (refHeight < 1) return {QColor(), QColor()};
    const float h = float(refHeight);
    // Example: top 50, height 100, refHeight 200 interpolate at 0.25 and 0.75 of the box gradient.
    return {Helper::InterpolateColor(c1, c2, float(top) / h).darker(115),
            Helper::InterpolateColor(c1, c2, float(top + height) / h).darker(115)};
}

QString SePa_PageStyle(const std::pair<QColor, QColor>& c) {
    auto hex = [](const QColor& q) { return CStyle::ColorToHex(q.red(), q.green(), q.blue(), 1.0f); };
    return QStringLiteral("#TypeControl { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #%1, stop: 1 #%2); }")
        .arg(hex(c.first), hex(c.second));
}

void SSePa_RadarGeometry::Update() {
    // The rectangle is reset to an invalid one first, so a failed fit makes MapFromRel return (0,
    // 0) and MapToRel return (-1, -1).
    rectImage = QRect(QPoint(0, 0), QPoint(-1, -1));
    const QRect inner = contents.adjusted(kFrame, kFrame, -kFrame, -kFrame);
    if (!inner.isValid() || pixmap.isEmpty()) return;
    const QSize fitted = Helper::FitSize(inner.size(), pixmap);
    const int freeW = std::max(0, inner.width() - fitted.width());
    const int freeH = std::max(0, inner.height() - fitted.height());
    // Example: inner 100 x 60 at (3, 3) with the picture fitted to 80 x 60 gives freeW 20, so the
    // picture starts at x = 13.
    rectImage = QRect(inner.topLeft() + QPoint(Helper::RoundToInt(freeW * 0.5f), Helper::RoundToInt(freeH * 0.5f)), fitted);
}

QPoint SSePa_RadarGeometry::MapFromRel(const QPointF& r) const {
    if (!rectImage.isValid() || rectImage.width() < 2 || rectImage.height() < 2) return QPoint(0, 0);
    // Scaling by width - 1 maps relative 1.0 onto the last pixel. With width 81 and left 13, x =
    // 0.5 maps to 40 + 13 = 53.
    return QPoint(Helper::RoundToInt(float(r.x()) * (rectImage.width() - 1)) + rectImage.left(),
                  Helper::RoundToInt(float(r.y()) * (rectImage.height() - 1)) + rectImage.top());
}

QRect SSePa_RadarGeometry::ZoomAreaRect(const QRectF& a) const {
    return QRect(MapFromRel(a.topLeft()), MapFromRel(QPointF(a.x() + a.width(), a.y() + a.height())));
}

QPointF SSePa_RadarGeometry::MapToRel(const QPoint& p) const {
    if (!rectImage.isValid() || !contents.isValid()) return QPointF(-1, -1);
    SSePa_ViewGeometry g;
    g.inner = contents;
    g.rectImage = rectImage;
    // Left of or above the widget counts as its edge (the view's mapping refuses those).
    return g.MapToImageRel(QPoint(std::max(0, p.x()), std::max(0, p.y())));
}
