// The arithmetic of the RAW preview as plain functions: the zoom range and its slider scale,
// where the zoomed picture lies in the view, how a view point maps into the picture, and the
// display brightness with its gamma table. The preview widget only keeps the state.
#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QVector>
#include <array>

namespace RawModuleView {

// Zoom 1 shows the whole picture fitted into the view; the largest zoom is ten times
// one-to-one and never below the fitted view. 0 when the view or the picture is empty.
float MaxZoom(const QSizeF& inner, const QSizeF& pixmap);
// z kept between 1 and the largest zoom (unchanged when either size is empty).
float ClampZoom(float z, const QSizeF& inner, const QSizeF& pixmap);
// One-to-one zoom (one picture pixel per screen pixel) times factor.
float ZoomForFactor(const QSizeF& inner, const QSizeF& pixmap, float factor);
// The zoom slider works on a logarithmic scale: relative x in 0..1 gives 1.1^(x * log1.1(max)).
float ZoomRel(float zoom, float maxZoom);
float ZoomFromRel(float rel, float maxZoom);
// A picture that fits at least 7.5 times into the view is not zoomable.
bool IsZoomable(const QSizeF& inner, const QSizeF& pixmap);

// Where the zoomed picture lies in widget coordinates. The centre (relative 0..1) is clamped so
// that a picture smaller than the view stays centred and a larger one never shows empty space
// beside it; the fit ratios (inner size / fitted size) are written too. Empty when either size
// is empty or the zoom is not above 0.
struct SImageRect {
    QRectF rect;
    double fitRatioX = 1.0;
    double fitRatioY = 1.0;
};
SImageRect ImageRect(const QRectF& inner, const QSizeF& pixmap, float zoom, double& centerX, double& centerY);

// A widget point as a relative picture position (may lie outside 0..1 beside the picture);
// (-1, -1) when the view or the picture rectangle is empty. contents: the widget's contents
// rectangle; inner: contents shrunk by the frame.
QPointF MapToImageRelative(const QPointF& point, const QRectF& contents, const QRectF& inner, const QRectF& image);
// The point lies strictly inside the contents and over the picture.
bool IsOnImage(const QPointF& point, const QRectF& contents, const QRectF& inner, const QRectF& image);

// Display brightness from the slider's relative value: t = 0.6 + 0.8 x (kept in 0.6..1.4),
// t² below 1, t⁴ above: 0 -> 0.36, 0.5 -> 1, 1 -> 3.8416.
float BrightnessFromRel(float rel);
// The inverse, kept in 0..1.
float BrightnessRel(float brightness);
// The display gamma table: entry i = floor((i / 255)^(1 / brightness) * 255), at most 255.
std::array<int, 256> BrightnessTable(float brightness);

// The horizon pick: the rotation (minutes of arc) that makes the drawn line level or upright,
// judged against the axis nearest to it. a = the line's angle counter-clockwise from three
// o'clock in 0..360 (screen y downwards); d = its deviation from the nearest axis in (-45, 45];
// result = start - round(60 d). A line rising by 10 degrees to the right gives start + 600.
// axis (when given): 0..3 for 0, 90, 180, 270 degrees, judged with the start rotation added.
int CalcRotateFromLine(const QLineF& line, int rotateStart, int* axis = nullptr);

// The wedge drawn about the line's start: nothing for a line shorter than 50 pixels; radius
// 50 + (length - 50) / 5; a 40 degree pie from axis * 90 - 20 - round(start / 60) degrees.
struct SRotateArc {
    bool visible = false;
    QRectF rect;
    int startDegrees = 0;
    int spanDegrees = 40;
};
SRotateArc RotateArc(const QLineF& line, int axis, int rotateStart);

// The preview grid: e = the smaller side; the step runs from e / 60 to e / 5 (each at least
// 3) at u = t², t = 0.15 + 0.85 size (size kept in 0..1).
int GridStep(const QSize& contents, float size);
// Vertical and horizontal lines half a step either side of the centre of r and then every
// step outwards while they lie in r, so the centre sits in the middle of a cell.
QVector<QLineF> GridLines(const QRect& r, int step);

}  // namespace RawModuleView
