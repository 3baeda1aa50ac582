/*
 * Works out, without widgets, where the compare view's canvas lies, how it pans, and where the
 * radar and the magnifier go. Layout sets the label and view rectangles. SetupCanvas then builds
 * the canvas and centres it through SetCentre, which clamps the pan with PanLimits and SetPan.
 * PlaceCanvas and UpdateMainView derive the visible part, the split column, the picture window and
 * the radar viewport from that pan, and UpdateZoomWindow places the magnifier at the mouse. The
 * mouse handlers move the pan or the centre and answer ECompareUpdate bits that name the steps the
 * caller must rerun.
 */
#include "views/CompareWindowGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Helper.h"

namespace {

// Takes the lower and upper bound in either order, so a pan range whose ends cross still clamps
// without the precondition of std::clamp being broken.
int Median(int value, int a, int b) { return std::clamp(value, std::min(a, b), std::max(a, b)); }
double Limit01(double v) { return std::clamp(v, 0.0, 1.0); }
int Round(double v) { return Helper::RoundToInt(float(v)); }
// The proper test leaves out points on the rectangle's edge, so a click on the outermost pixel row
// or column counts as outside.
bool Inside(const QRect& r, const QPoint& p) { return r.contains(p, true); }

}  // namespace

void SCompareWindowGeometry::Reset() {
    // Keeps picture and choices; only the derived layout and the mouse state return to their
    // cleared values, with the centre back at the middle.
    labelRect = viewRect = radarFrameRect = radarRect = magnifierSize = magnifiedRect = Cleared();
    zoomWindow = SRelativeWindow();
    lastMouse = QPoint(-1, -1);
    centreX = centreY = 0.5;
    ResetCanvas();
    HideMagnifier();
}

void SCompareWindowGeometry::ResetCanvas() {
    canvas = placedCanvas = visibleSize = visiblePart = radarViewport = Cleared();
    mainWindow = SRelativeWindow();
    panAnchor = panOffset = QPoint(0, 0);
    dragMode = 0;
    radarUseful = false;
}

void SCompareWindowGeometry::HideMagnifier() {
    magnifierFrame = Cleared();
    magnifierShown = false;
    // With both sides at 1, the next placement beside the mouse starts below and to the right of
    // it.
    sideH = sideV = 1;
    zoomSplit = 0;
}

void SCompareWindowGeometry::Layout(int width, int height) {
    labelRect = QRect(0, 0, width, height);
    // Insets the view by kBorder on every side, so a label 800 wide gives a view from x 6 to 793,
    // 788 pixels wide.
    viewRect = QRect(QPoint(kBorder, kBorder), QPoint(width - 1 - kBorder, height - 1 - kBorder));
    // The magnifier box is a fifth of the view, so 788 wide gives Round(157.6) = 158.
    magnifierSize = QRect(0, 0, Round(0.2 * viewRect.width()), Round(0.2 * viewRect.height()));
}

void SCompareWindowGeometry::SetupCanvas(double x, double y) {
    ResetCanvas();
    if (!viewRect.isValid() || picture.width() < 0 || picture.height() < 0) return;
    const int w = picture.width(), h = picture.height();
    // Side by side, the two pictures sit next to each other on a canvas twice as wide.
    canvas = QRect(0, 0, choices.SideBySide() ? 2 * w : w, h);
    // The width limit is 2 * w in both modes, so in split mode the visible area can be wider than
    // the canvas and leave room to pan its edge up to the middle.
    visibleSize = QRect(0, 0, std::min(2 * w, viewRect.width()), std::min(h, viewRect.height()));
    SetCentre(x, y);
}

void SCompareWindowGeometry::SetCentre(double x, double y) {
    const int w = picture.width(), h = picture.height();
    const int vw = visibleSize.width(), vh = visibleSize.height();
    // The anchor is where the centre lands: the view's middle in split mode, the middle of the
    // left half side by side.
    const QPoint anchor = choices.SideBySide() ? QPoint(vw / 4, vh / 2) : QPoint(vw / 2, vh / 2);
    // A cleared visibleSize gives an anchor of (0, 0), and nothing is moved then.
    if (w < 1 || h < 1 || anchor == QPoint(0, 0)) return;
    const QPoint last(w - 1, h - 1);
    const QPoint p = Helper::BoundPoint(QPoint(Round(x * w), Round(y * h)), QPoint(0, 0), last);
    // Traced for w 1000, h 800 and a visible 788 by 776 with x = y = 0.5: the anchor is (394,
    // 388), p is (500, 400), and the pan is (-106, -12), which lies inside the limits (-606, -24)
    // to (394, 0).
    SetPan(anchor - p);
    // The centre is read back from the clamped pan, so a request beyond a pan limit stores the
    // centre the view really shows.
    const QPoint q = Helper::BoundPoint(anchor - panOffset, QPoint(0, 0), last);
    centreX = double(q.x()) / w;
    centreY = double(q.y()) / h;
}

void SCompareWindowGeometry::PanLimits(QPoint& minimum, QPoint& maximum) const {
    const bool valid = canvas.isValid() && visibleSize.isValid();
    // Without a valid canvas and view both limits come out as (0, 0), which pins the pan.
    const int cw = valid ? canvas.width() : 0, ch = valid ? canvas.height() : 0;
    const int vw = valid ? visibleSize.width() : 0, vh = valid ? visibleSize.height() : 0;
    if (choices.SideBySide()) {
        // Side by side, the canvas moves between its left edge at the view's left and its right
        // edge at the view's middle.
        minimum = QPoint(vw / 2 - cw / 2, vh - ch);
        maximum = QPoint(0, 0);
    } else {
        // In split mode, the canvas may move until either its left or its right edge reaches the
        // view's middle.
        minimum = QPoint(vw / 2 - cw, vh - ch);
        maximum = QPoint(vw / 2, 0);
    }
}

void SCompareWindowGeometry::SetPan(const QPoint& pan) {
    QPoint lo, hi;
    PanLimits(lo, hi);
    panOffset = QPoint(Median(pan.x(), lo.x(), hi.x()), Median(pan.y(), lo.y(), hi.y()));
}

QPoint SCompareWindowGeometry::CanvasOffset() const {
    if (!viewRect.isValid() || !visibleSize.isValid()) return QPoint(0, 0);
    // Centres the visible area in the view and adds the border, so both are in label pixels; a
    // visible area as wide as the view gives an x offset of 6.
    return QPoint(std::max(0, (viewRect.width() - visibleSize.width()) / 2 + kBorder),
                  std::max(0, (viewRect.height() - visibleSize.height()) / 2 + kBorder));
}

SRelativeWindow SCompareWindowGeometry::RelativeWindow(const QRect& placed, bool full) const {
    const QRect part = placed.intersected(visibleSize);
    // With full false, both sizes are reduced by one, so the fractions count pixel positions
    // rather than pixel widths.
    const int less = full ? 0 : 1;
    const int cw = canvas.width() - less, ch = canvas.height() - less;
    const int sw = part.width() - less, sh = part.height() - less;
    SRelativeWindow r;
    if (cw <= 0 || ch <= 0) return r;
    // The part of the canvas cut off beyond the visible area's left or top edge is the window's
    // start.
    const int ox = std::clamp(placed.left() < 0 ? -placed.left() : 0, 0, cw);
    const int oy = std::clamp(placed.top() < 0 ? -placed.top() : 0, 0, ch);
    const int ex = std::clamp(sw + ox, 0, cw), ey = std::clamp(sh + oy, 0, ch);
    r.left = Limit01(double(ox) / cw);
    r.top = Limit01(double(oy) / ch);
    r.width = Limit01(double(ex) / cw) - r.left;
    r.height = Limit01(double(ey) / ch) - r.top;
    // For a canvas 1000 wide placed from -106 with 788 visible and full true: ox 106 and ex 894
    // give a left of 0.106 and a width of 0.788.
    return r;
}

void SCompareWindowGeometry::LayoutRadar() {
    const int vw = viewRect.width(), vh = viewRect.height();
    const QSize box(Round(vw / 4.0), Round(vh / 4.0));
    const QSize size = Helper::FitSize(box, picture);
    // Display modes 1 and 3 put the radar 42 pixels from the left; the others put it 29 pixels in
    // from the right. It always sits 29 pixels above the bottom.
    const bool originalLeft = choices.displayMode == 1 || choices.displayMode == 3;
    const int x = originalLeft ? 42 : vw - 1 - size.width() - 29;
    const int y = vh - 1 - size.height() - 29;
    radarRect = QRect(QPoint(x, y), size);
    // The frame is the radar grown by kBorder on every side; clicks on this ring are swallowed by
    // MousePress.
    radarFrameRect = radarRect.adjusted(-kBorder, -kBorder, kBorder, kBorder);
}

void SCompareWindowGeometry::PlaceCanvas() {
    placedCanvas = canvas.translated(panOffset);
    visiblePart = placedCanvas & visibleSize;
    // The radar helps when at either end of the pan some of the canvas stays out of view.
    QPoint lo, hi;
    PanLimits(lo, hi);
    radarUseful = false;
    for (const QPoint& end : {lo, hi}) {
        const SRelativeWindow r = RelativeWindow(canvas.translated(end), false);
        // A canvas 1000 wide in a view 788 wide shows about 0.787 of it at either end, so the
        // radar is marked useful.
        if (std::min(r.width, r.height) < 0.95) radarUseful = true;
    }
}

void SCompareWindowGeometry::UpdateMainView() {
    // The view's middle column, counted from the visible part's left edge, is clamped to a canvas
    // column.
    mainSplit = std::clamp((visibleSize.left() + visibleSize.right()) / 2 - visiblePart.left(), 0,
                           std::max(0, canvas.width() - 1));
    mainWindow = RelativeWindow(placedCanvas, false);
    // The canvas fractions count both pictures side by side, while the radar shows one, so the
    // horizontal offset is doubled there.
    const int scale = choices.SideBySide() ? 2 : 1;
    const SRelativeWindow full = RelativeWindow(placedCanvas, true);
    const int rw = radarRect.width(), rh = radarRect.height();
    QRect viewport(radarRect.topLeft(), QSize(Round(rw * full.width), Round(rh * full.height)));
    // Both offsets are clamped so the viewport rectangle never leaves the radar.
    const int dx = std::clamp(Round(rw * full.left * scale), 0, std::max(0, rw - viewport.width()));
    const int dy = std::clamp(Round(rh * full.top), 0, std::max(0, rh - viewport.height()));
    radarViewport = viewport.translated(dx, dy);
}

bool SCompareWindowGeometry::UpdateZoomWindow(const QPoint& m) {
    const bool wasShown = magnifierShown;
    magnifierShown = false;
    const QPoint offset = CanvasOffset();
    const QRect vis = visiblePart.translated(offset);
    // When nothing is placed, the answer is whether a magnifier was shown before, so the caller
    // still repaints to erase it.
    if (!labelRect.isValid() || !magnifierSize.isValid() || !Inside(vis, m) ||
        (RadarActive() && Inside(radarRect, m)))
        return wasShown;

    const int W = picture.width(), H = picture.height();
    const int mw = magnifierSize.width(), mh = magnifierSize.height();
    const bool side = choices.SideBySide();
    const int k = side ? 2 : 1;
    // Side by side, d is a margin of a twelfth of the magnifier width, and the right half's mouse
    // positions are shifted back by the middle column.
    const int d = side ? mw / 12 : 0;
    const int middle = (labelRect.left() + labelRect.right()) / 2;
    const int shiftX = side ? (m.x() < middle ? -d : middle - vis.left() - d) : 0;

    const int t = Round(H * mainWindow.top);
    const int l = Round(double(k) * W * mainWindow.left);
    // The source part is a third of the magnifier box, because it is drawn at three times its
    // size.
    int sw = Round(mw / 3.0), sh = Round(mh / 3.0);
    const int hw = Round(sw / 2.0), hh = Round(sh / 2.0);
    int x0 = m.x() - vis.left() - shiftX + l - hw;
    int y0 = m.y() - vis.top() + t - hh;
    int x1 = x0 + sw - 1, y1 = y0 + sh - 1;
    const int G = W + 2 * d;
    QPoint cut(0, 0);

    if (x0 < 0) {
        if (!side) {
            // In split mode, a part cut off at the left shrinks the source, and the magnified
            // image is pushed right by three times the cut. With mw 150 and x0 -15, the source is
            // 35 wide, drawn 105 wide and moved 45 pixels right.
            sw = std::min(sw + x0, G);
            cut.setX(3 * -x0);
        }
        x0 = 0;
        x1 = sw - 1;
    }
    if (x1 > G) {
        // Side by side, the source keeps its width and only slides back inside 0 to G.
        if (!side) sw = std::min(G - x1 + sw, G);
        x0 = G - sw;
        x1 = G - 1;
    }
    bool topCut = false;
    if (y0 < 0) {
        sh = std::min(sh + y0, H);
        cut.setY(3 * -y0);
        y0 = 0;
        y1 = sh - 1;
        topCut = true;
    }
    if (y1 > H) {
        sh = std::min(H - y1 + sh, H);
        y0 = H - sh;
        y1 = H - 1;
    }
    // A source taller than the picture is cut to its height; a top cut has already done this.
    if (!topCut) sh = std::min(sh, H);

    magnifiedRect = QRect(0, 0, 3 * sw, 3 * sh);
    if (side) {
        zoomSplit = magnifiedRect.width() / 2;
        // A narrower magnified image is centred in the box side by side.
        if (magnifiedRect.width() < mw) cut.setX((mw - magnifiedRect.width()) / 2);
    } else {
        // In split mode the split stays at the box's middle column, minus any left cut.
        zoomSplit = (magnifierSize.left() + magnifierSize.right()) / 2 - cut.x();
    }
    zoomWindow.left = float(x0) / float(W);
    zoomWindow.top = float(y0) / float(H);
    zoomWindow.width = float(x1 - x0) / float(W);
    zoomWindow.height = float(y1 - y0) / float(H);

    // The box is the magnifier plus a 6-pixel border on every side.
    const QSize box(mw + 12, mh + 12);
    QPoint topLeft = m;
    if (choices.placement == 0) {
        topLeft = m - QPoint(box.width() / 2, box.height() / 2);
    } else if (choices.placement == 1) {
        const int room = mw + 62, roomV = mh + 62;
        // Beside the mouse, each side switches only when the room runs out, so the box does not
        // flip to and fro near a threshold.
        if (sideH > 0 && labelRect.right() - m.x() < room) sideH = -1;
        else if (sideH < 0 && m.x() - labelRect.left() < room) sideH = 1;
        if (sideV > 0 && labelRect.bottom() - m.y() < roomV) sideV = -1;
        else if (sideV < 0 && m.y() - labelRect.top() < roomV) sideV = 1;
        topLeft = QPoint(sideH > 0 ? m.x() + 20 : m.x() - 20 - box.width(),
                         sideV > 0 ? m.y() + 20 : m.y() - 20 - box.height());
    }
    magnifierFrame = QRect(topLeft, box);
    magnifiedRect.moveTopLeft(topLeft + cut);
    magnifierShown = true;
    return true;
}

void SCompareWindowGeometry::CentreOnRadar(const QPoint& p) {
    if (radarRect.width() <= 0 || radarRect.height() <= 0) return;
    SetCentre(double(p.x() - radarRect.left()) / radarRect.width(),
              double(p.y() - radarRect.top()) / radarRect.height());
}

void SCompareWindowGeometry::PanByMouse(const QPoint& point) {
    const QPoint delta = panAnchor - point;
    panAnchor = point;
    // The anchor moves on every call, so each move pans only by its own delta.
    if (delta == QPoint(0, 0) || !canvas.isValid()) return;
    const int w = std::max(1, choices.SideBySide() ? canvas.width() / 2 : canvas.width());
    const int h = std::max(1, canvas.height());
    // Dragging 10 pixels right on a picture 1000 wide lowers centreX by 0.01, so the picture
    // follows the mouse.
    SetCentre(centreX + double(delta.x()) / w, centreY + double(delta.y()) / h);
}

quint32 SCompareWindowGeometry::MousePress(const QPoint& point) {
    lastMouse = point;
    if (!Inside(viewRect, point)) return 0;
    if (RadarActive() && Inside(radarFrameRect, point)) {
        // A click on the radar's frame but not its content starts nothing.
        if (!Inside(radarRect, point)) return 0;
        CentreOnRadar(point);
        dragMode = 2;
        return eCU_MAIN_VIEW;
    }
    if (Inside(visiblePart.translated(CanvasOffset()), point)) {
        // Panning starts without a redraw; the first move brings one.
        panAnchor = point;
        dragMode = 1;
    }
    return 0;
}

quint32 SCompareWindowGeometry::MouseMove(const QPoint& point) {
    lastMouse = point;
    quint32 flags = 0;
    if (dragMode == 1) {
        PanByMouse(point);
        flags = eCU_MAIN_VIEW;
    } else if (dragMode == 2) {
        CentreOnRadar(point);
        flags = eCU_MAIN_VIEW;
    }
    // The magnifier follows the mouse only while nothing is dragged.
    if (choices.magnifierEnabled && dragMode == 0) flags |= eCU_MAGNIFIER;
    return flags;
}

quint32 SCompareWindowGeometry::MouseRelease(const QPoint& point) {
    lastMouse = point;
    quint32 flags = 0;
    if (dragMode != 0) {
        dragMode = 0;
        flags = eCU_MAIN_VIEW;
    }
    if (choices.magnifierEnabled) flags |= eCU_MAGNIFIER;
    return flags;
}

quint32 SCompareWindowGeometry::DoubleClick(const QPoint& point) {
    lastMouse = point;
    // A double click anywhere in the view except on an active radar centres the picture again.
    if (!Inside(viewRect, point) || (RadarActive() && Inside(radarFrameRect, point))) return 0;
    SetCentre(0.5, 0.5);
    return eCU_MAIN_VIEW;
}

quint32 SCompareWindowGeometry::Leave() {
    if (!choices.magnifierEnabled || !magnifierShown) return 0;
    // Only the flag is cleared; the magnifier's rectangles stay until the next placement.
    magnifierShown = false;
    return eCU_REPAINT;
}
