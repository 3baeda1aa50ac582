// The mask column's rules as plain functions: which mask operations are open for the selected
// slot, which composite controls are open, the mask display colour and opacity, the gradient of
// the type pages, and the overview's mapping between its widget and the picture.
#pragma once

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <utility>

#include "painter/engine/PainterRecords.h"

// ---- operation buttons ----

struct SSePa_MaskFacts {
    bool active = false;      // A: the selected slot is active
    bool occupied = false;    // O: it holds painted content
    bool mainActive = false;  // M: the slot carrying its settings is active
    bool copied = false;      // C: a mask has been copied
    bool copyOfSelected = false;  // S: the copied mask is the selected one
    bool canUndo = false;     // U
    bool canRedo = false;     // R
};

struct SSePa_MaskEnable {
    bool copy = false, paste = false, pasteCombine = false, undo = false, redo = false;
    bool operations = false;  // erode, dilate and smooth
    bool invert = false, clear = false, save = false, load = true, remove = false;
    bool intensity = false, layerFX = false;
    bool typePage = false;  // the type's page is shown (else the empty page)
    bool operator==(const SSePa_MaskEnable&) const = default;
};
SSePa_MaskEnable SePa_MaskEnable(const SSePa_MaskFacts& f);

// ---- composite page ----

struct SSePa_CompositeEnable {
    bool selector = false;  // the picture button
    bool controls = false;  // placement and tone controls, tiling, flips, auto aspect (E)
    bool aspect = false;
    bool defaults = false;
    bool operator==(const SSePa_CompositeEnable&) const = default;
};
// differs: the slot's values differ from a fresh record (SePa_DefaultsDiffer).
SSePa_CompositeEnable SePa_CompositeEnable(bool mainActive, const QString& imagePath, bool autoAspect, bool differs);
// Any relative value (or the texture quality) differs from a fresh record; paths, flags and
// sizes do not count.
bool SePa_DefaultsDiffer(const SSePa_TypeParam& p);

// ---- mask display ----

// The overlay colour of a colour button (0 white, 1 red, 2 orange, 3 yellow, 4 green, 5 cyan,
// 6 blue, 7 violet); white for any other index.
QColor SePa_MaskColor(int index);
// The icon name of a colour button.
QString SePa_MaskColorIcon(int index);
// The opacity slider's groove: dark grey to the mask colour at 75 %.
QString SePa_OpacityGradient(const QColor& maskColor);

// The overlay's opacity with its two shortcut overrides (0 and 1): pressing one toggles its
// forced value, pressing the other switches straight to the other value.
struct SSePa_MaskOpacity {
    float opacity = 0.5f;
    float overwrite = 0.0f;
    bool overwriteActive = false;
    void Toggle(float forced);
    float Value() const { return overwriteActive ? overwrite : opacity; }
};

// ---- type pages ----

// The start and end colours of a page from top to bottom inside a reference widget of
// refHeight pixels: the box gradient c1 -> c2 at top / refHeight and bottom / refHeight, each
// darkened to 115 %. Invalid colours when refHeight < 1.
std::pair<QColor, QColor> SePa_PageGradient(const QColor& c1, const QColor& c2, int top, int height, int refHeight);
// The page's style sheet for those colours.
QString SePa_PageStyle(const std::pair<QColor, QColor>& colours);

// ---- overview ----

struct SSePa_RadarGeometry {
    QRect contents;  // the label's contents rectangle
    QSize pixmap;    // the overview picture (empty: none)
    QRect rectImage{QPoint(0, 0), QPoint(-1, -1)};  // where the picture is drawn

    static constexpr int kFrame = 3;
    // The picture fitted into the contents shrunk by the frame, centred (an odd free pixel
    // goes to the left and top).
    void Update();
    // Picture-relative point -> widget pixel; (0, 0) without a picture rectangle of at least 2 x 2.
    QPoint MapFromRel(const QPointF& r) const;
    QRect ZoomAreaRect(const QRectF& area) const;
    // Widget position -> picture-relative point, outside 0..1 beside the picture; (-1, -1)
    // without a picture rectangle.
    QPointF MapToRel(const QPoint& p) const;
    // A zoom area below 5 x 5 pixels is drawn as a cross at its centre.
    static bool DrawAsCross(const QRect& zoomRect) { return zoomRect.width() < 5 || zoomRect.height() < 5; }
};
