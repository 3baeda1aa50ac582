// The geometry of the compare dock's split view without widgets: the dividing line over the
// letterboxed picture (orientation, position, grab and drag) and the two threshold handles of
// the luminance strip under it. The labels feed them mouse positions and paint what they say.
#pragma once

#include <QLine>
#include <QLineF>
#include <QPoint>

#include "engine/core/Helper.h"

// The dividing line of the split view. Orientation 0 none, 1 vertical, 2 horizontal, 3 from the
// top-right to the bottom-left corner, 4 from the top-left to the bottom-right corner. Position 0
// lies left (1), at the bottom (2), at the top-left corner (3) or at the bottom-left corner (4).
struct SCompareSplitLine {
    static constexpr int kGrabDistance = 12;

    bool hover = false;
    bool dragging = false;
    int orientation = 0;
    int dragOffsetX = 0;
    int dragOffsetY = 0;
    Helper::SRangedFloat position;      // 0..1 across the picture
    Helper::SRangedRect imageRect;      // the picture's pixels in the label, inclusive edges

    // Every field 0, no picture rectangle.
    void Reset();
    // The line exists only over a picture: right - left and bottom - top both above 0.
    bool HasImageRect() const;
    // Takes the letterboxed picture (exclusive right and bottom) when both sides are at least
    // 10; otherwise the line has no picture. The rectangle becomes the limit of its own edges.
    void SetImageRect(const Helper::SRangedRect& rect);

    // How far the line travels from position 0 to 1 (across the diagonal for 3 and 4).
    float TravelLength() const;
    // The line through the picture's middle for the orientation.
    QLineF CentreLine() const;
    // The drawn segment in label pixels: at the position, kept 10 (20 for diagonals) pixels from
    // the ends of its travel, clipped into the picture.
    QLine Segment() const;
    QPoint SegmentCentre() const;
    // Signed distance of a point from the segment (for a vertical line: line x minus point x).
    float Distance(const QPoint& point) const;
    // The segment's ends relative to the picture rectangle (0..1); (0, 0) twice without one.
    void RelativeEndPoints(Helper::SRangedPointF& first, Helper::SRangedPointF& second) const;

    // Mouse handling; nothing happens without a picture rectangle.
    void MouseMove(const QPoint& point, bool anyButton);
    void MousePress(const QPoint& point, bool leftButton);
    void MouseRelease(const QPoint& point, bool leftButton);
    void Leave();

private:
    void HoverTest(const QPoint& point);
    void StartDrag(const QPoint& point);
};

// The luminance strip's two threshold handles over a strip of the given width: handle 0 the lower
// level, handle 1 the upper one, kept at least 0.05 apart.
struct SLuminanceHandles {
    static float DefaultLevel(int index);  // 1/22 and 21/22
    static int LevelToX(int width, float level);
    static float XToLevel(int width, int x);

    Helper::SRangedFloat level[2];
    bool hover[2] = {false, false};
    bool dragging[2] = {false, false};
    int dragOffset[2] = {0, 0};

    SLuminanceHandles() { Reset(); }
    void Reset();
    Helper::SRangedFloat Value(int index) const;
    void SetValue(int index, float value);

    // Mouse handling over a strip of `width` pixels; DoubleClick answers whether a handle was
    // reset.
    void MousePress(int x, int width, bool leftButton);
    void MouseMove(int x, int width, bool anyButton);
    void MouseRelease(int x, int width, bool leftButton);
    bool DoubleClick();
    void Leave();

private:
    bool Near(int index, int x, int width) const;
};
