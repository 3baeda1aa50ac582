/*
 * Keeps the split view's dividing line and the two luminance handles as plain state that the label
 * widgets drive with mouse positions. SetImageRect fixes the picture rectangle, and TravelLength
 * and CentreLine follow from it and the orientation. Segment shifts the centre line along its
 * normal by position and clips it to the picture; Distance, SegmentCentre and RelativeEndPoints
 * each build that segment again on every call. The mouse methods turn pointer offsets into
 * position changes through Distance divided by TravelLength, and hover, dragging and the drag
 * offset carry state from one event to the next. The handle pair maps levels to strip pixels with
 * a 4-pixel inset at each end.
 */
#include "views/CompareSplitLine.h"

#include <cfloat>
#include <cmath>

void SCompareSplitLine::Reset() {
    hover = dragging = false;
    orientation = 0;
    dragOffsetX = dragOffsetY = 0;
    position = Helper::SRangedFloat();
    imageRect.Reset();
}

bool SCompareSplitLine::HasImageRect() const {
    return imageRect.Right() - imageRect.Left() > 0 && imageRect.Bottom() - imageRect.Top() > 0;
}

void SCompareSplitLine::SetImageRect(const Helper::SRangedRect& rect) {
    imageRect.Set(0, 0, 0, 0);
    // A side under 10 pixels leaves the rectangle at zero, so HasImageRect fails and every mouse
    // method returns early.
    if (rect.Right() - rect.Left() < 10 || rect.Bottom() - rect.Top() < 10) return;
    imageRect = rect;
    // The caller's right and bottom are exclusive: an input from 0 to 100 wide ends here with
    // right 99.
    imageRect.SetRight(imageRect.Right() - 1);
    imageRect.SetBottom(imageRect.Bottom() - 1);
    imageRect.SetRangesToEdges();
}

float SCompareSplitLine::TravelLength() const {
    if (!HasImageRect()) return 0.0f;
    const float w = float(std::max(0, imageRect.Right() - imageRect.Left()));
    const float h = float(std::max(0, imageRect.Bottom() - imageRect.Top()));
    switch (orientation) {
        case 1: return w;
        case 2: return h;
        case 3:
        // A diagonal travels twice a corner's distance from the diagonal: w 300 and h 400 give
        // 2*300*400/500 = 480.
        case 4: return (w > 0 && h > 0) ? 2.0f * w * h / std::sqrt(w * w + h * h) : 0.0f;
        default: return 0.0f;
    }
}

QLineF SCompareSplitLine::CentreLine() const {
    const int l = imageRect.Left(), t = imageRect.Top(), r = imageRect.Right(), b = imageRect.Bottom();
    const float midX = float(l) + float(std::max(0, r - l)) / 2.0f;
    const float midY = float(t) + float(std::max(0, b - t)) / 2.0f;
    switch (orientation) {
        case 1: return QLineF(midX, t, midX, b);
        case 2: return QLineF(l, midY, r, midY);
        case 3: return QLineF(r, t, l, b);
        case 4: return QLineF(l, t, r, b);
        default: return QLineF(0, 0, 0, 0);
    }
}

QLine SCompareSplitLine::Segment() const {
    const double travel = TravelLength();
    QLineF centre = CentreLine();

    // The path of the line's middle: perpendicular to it, through the picture's middle.
    const QPointF mid = centre.center();
    QPointF unit(0, 0);
    const QLineF normal = centre.normalVector();
    // This is the unit normal. For orientation 0 the centre line has zero length, so unit stays
    // (0, 0) and the translation below does nothing.
    if (normal.length() > 0) unit = (normal.p2() - normal.p1()) / normal.length();
    const QPointF pathStart = mid - unit * (travel / 2.0);

    // Position 0 and 1 stop margin pixels short of the ends of the path. When the path is shorter
    // than two margins (travel 30, margin 20), the line stays at its middle, 15.
    const float margin = (orientation == 3 || orientation == 4) ? 20.0f : 10.0f;
    double along = travel / 2.0;
    if (2.0f * margin < float(travel)) {
        const float l = float(travel);
        along = Helper::Clamp(position.Value() * l, margin, std::max(margin, l - margin));
    }
    // Shifts the centre line so that its middle sits `along` pixels from the start of the path.
    centre.translate(pathStart + unit * along - mid);

    int x[2] = {Helper::RoundToInt(float(centre.x1())), Helper::RoundToInt(float(centre.x2()))};
    int y[2] = {Helper::RoundToInt(float(centre.y1())), Helper::RoundToInt(float(centre.y2()))};

    // Clip both ends into the picture, keeping them on the line.
    const float slope = x[1] != x[0] ? float(y[1] - y[0]) / float(x[1] - x[0]) : 0.0f;
    const float inverse = y[1] != y[0] ? float(x[1] - x[0]) / float(y[1] - y[0]) : 0.0f;
    const int l = imageRect.Left(), t = imageRect.Top(), r = imageRect.Right(), b = imageRect.Bottom();
    for (int i = 0; i < 2; ++i) {
        // Each test slides the end along the line onto the edge it crossed, truncating the shift
        // to whole pixels. The four tests run in turn, so an end beyond a corner can be moved
        // twice.
        if (x[i] < l) { y[i] -= int(std::trunc(slope * float(x[i] - l))); x[i] = l; }
        if (y[i] < t) { x[i] -= int(std::trunc(inverse * float(y[i] - t))); y[i] = t; }
        if (x[i] > r) { y[i] -= int(std::trunc(slope * float(x[i] - r))); x[i] = r; }
        if (y[i] > b) { x[i] -= int(std::trunc(inverse * float(y[i] - b))); y[i] = b; }
    }
    return QLine(x[0], y[0], x[1], y[1]);
}

QPoint SCompareSplitLine::SegmentCentre() const {
    const QLine s = Segment();
    return QPoint(Helper::RoundToInt(float(s.x1() + s.x2()) / 2.0f),
                  Helper::RoundToInt(float(s.y1() + s.y2()) / 2.0f));
}

float SCompareSplitLine::Distance(const QPoint& p) const {
    const QLine s = Segment();
    const float dx = float(s.x1() - s.x2()), dy = float(s.y1() - s.y2());
    const float length = std::sqrt(dx * dx + dy * dy);
    // A segment of zero length is reported infinitely far away, so HoverTest never grabs it.
    if (length == 0.0f) return FLT_MAX;
    return (float(s.y1() - p.y()) * dx - float(s.x1() - p.x()) * dy) / length;
}

void SCompareSplitLine::RelativeEndPoints(Helper::SRangedPointF& first, Helper::SRangedPointF& second) const {
    first = Helper::SRangedPointF();
    second = Helper::SRangedPointF();
    if (!HasImageRect()) return;
    const QLine s = Segment();
    const float w = float(std::max(0, imageRect.Right() - imageRect.Left()));
    const float h = float(std::max(0, imageRect.Bottom() - imageRect.Top()));
    // w and h are above 0 here because HasImageRect passed, so the divisions are defined.
    first.Set(float(s.x1() - imageRect.Left()) / w, float(s.y1() - imageRect.Top()) / h);
    second.Set(float(s.x2() - imageRect.Left()) / w, float(s.y2() - imageRect.Top()) / h);
}

void SCompareSplitLine::HoverTest(const QPoint& point) {
    if (!imageRect.ToQRect().contains(point)) {
        hover = false;
        return;
    }
    // The distance is truncated toward zero first, so a point 12.9 pixels away still counts as
    // within kGrabDistance.
    hover = std::abs(std::trunc(Distance(point))) <= float(kGrabDistance);
}

void SCompareSplitLine::StartDrag(const QPoint& point) {
    if (!hover && !dragging) return;
    const QPoint centre = SegmentCentre();
    // Keeping the grab point's offset from the segment centre stops the line from jumping to the
    // pointer when the drag begins.
    dragOffsetX = point.x() - centre.x();
    dragOffsetY = point.y() - centre.y();
    dragging = true;
}

void SCompareSplitLine::MouseMove(const QPoint& point, bool anyButton) {
    if (!HasImageRect()) return;
    const float travel = TravelLength();
    if (dragging) {
        // For a vertical line Distance is line x minus pointer x. With travel 300, a pointer 30
        // pixels right of the line raises position by 0.1.
        if (travel > 0)
            position.SetValue(position.Value() - Distance(point - QPoint(dragOffsetX, dragOffsetY)) / travel);
    } else if (!anyButton) {
        HoverTest(point);
    }
}

void SCompareSplitLine::MousePress(const QPoint& point, bool leftButton) {
    if (!HasImageRect() || !leftButton || !imageRect.ToQRect().contains(point)) return;
    if (!hover && !dragging) {
        const float travel = TravelLength();
        if (travel <= 0) return;
        // The line jumps to the click and is grabbed in the same press.
        position.SetValue(position.Value() - Distance(point) / travel);
        HoverTest(point);
    }
    StartDrag(point);
}

void SCompareSplitLine::MouseRelease(const QPoint& point, bool leftButton) {
    if (!HasImageRect() || !leftButton) return;
    // Hover is cleared and tested again, so the line stays highlighted only if the pointer is
    // still on it.
    hover = dragging = false;
    dragOffsetX = dragOffsetY = 0;
    HoverTest(point);
}

void SCompareSplitLine::Leave() {
    hover = dragging = false;
    dragOffsetX = dragOffsetY = 0;
}

// ---- Luminance handles ----

float SLuminanceHandles::DefaultLevel(int index) { return index == 0 ? 1.0f / 22.0f : 21.0f / 22.0f; }

int SLuminanceHandles::LevelToX(int width, float level) {
    // Levels span width - 8 pixels starting at 4. Width 100 maps level 0 to 4 and level 0.5 to 50,
    // and the result is then ranged to 4..width-5.
    const int x = Helper::RoundToInt(float(width - 8) * level + 4.0f);
    return Helper::SRangedInt(x, 4, width - 5).Value();
}

float SLuminanceHandles::XToLevel(int width, int x) {
    // A strip 8 pixels wide or narrower has no span to divide by.
    if (width - 8 <= 0) return 0.0f;
    const int limited = Helper::SRangedInt(x, 4, width - 5).Value();
    return Helper::SRangedFloat(float(limited - 4) / float(width - 8)).Value();
}

void SLuminanceHandles::Reset() {
    for (int i = 0; i < 2; ++i) {
        hover[i] = dragging[i] = false;
        dragOffset[i] = 0;
        level[i] = Helper::SRangedFloat(DefaultLevel(i));
    }
}

Helper::SRangedFloat SLuminanceHandles::Value(int index) const {
    return (index == 0 || index == 1) ? level[index] : Helper::SRangedFloat();
}

void SLuminanceHandles::SetValue(int index, float value) {
    const float v = Helper::SRangedFloat(value).Value();
    if (index == 1) {
        level[1].SetValue(v);
        // Moving the upper handle pushes the lower one down to keep the 0.05 gap: upper 0.5 with
        // lower 0.6 leaves lower at 0.45.
        level[0].SetValue(Helper::Clamp(level[0].Value(), 0.0f, v - 0.05f));
    } else if (index == 0) {
        level[0].SetValue(v);
        level[1].SetValue(Helper::Clamp(level[1].Value(), v + 0.05f, 1.0f));
    }
}

bool SLuminanceHandles::Near(int index, int x, int width) const {
    // A handle counts as near within 8 pixels on either side.
    return std::abs(x - LevelToX(width, level[index].Value())) < 9;
}

void SLuminanceHandles::MousePress(int x, int width, bool leftButton) {
    for (int i = 0; i < 2; ++i) {
        if (hover[i] && leftButton) {
            // This is the offset from the pointer to the handle, so MouseMove places the handle at
            // pointer plus offset.
            dragOffset[i] = LevelToX(width, level[i].Value()) - x;
            dragging[i] = true;
        }
    }
}

void SLuminanceHandles::MouseMove(int x, int width, bool anyButton) {
    // Handle 0 wins when both were grabbed.
    const int dragged = dragging[0] ? 0 : (dragging[1] ? 1 : -1);
    if (dragged >= 0) {
        float v = XToLevel(width, dragOffset[dragged] + x);
        // Capping the lower handle at 0.95 and the upper at 0.05 leaves room for the other handle
        // within 0..1 after SetValue pushes it.
        v = dragged == 0 ? std::min(v, 0.95f) : std::max(v, 0.05f);
        SetValue(dragged, v);
        return;
    }
    // A pressed button that is not dragging a handle leaves hover as it was.
    if (anyButton) return;
    for (int i = 0; i < 2; ++i) hover[i] = Near(i, x, width);
}

void SLuminanceHandles::MouseRelease(int x, int width, bool leftButton) {
    if (!leftButton) return;
    for (int i = 0; i < 2; ++i) {
        hover[i] = dragging[i] = false;
        dragOffset[i] = 0;
        hover[i] = Near(i, x, width);
    }
}

bool SLuminanceHandles::DoubleClick() {
    // Handle 0 is the one reset when both are hovered.
    const int hovered = hover[0] ? 0 : (hover[1] ? 1 : -1);
    if (hovered < 0) return false;
    SetValue(hovered, DefaultLevel(hovered));
    return true;
}

void SLuminanceHandles::Leave() {
    for (int i = 0; i < 2; ++i) {
        hover[i] = dragging[i] = false;
        dragOffset[i] = 0;
    }
}
