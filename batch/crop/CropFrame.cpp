/*
 * Drives the interactive crop frame in widget pixels. SetImageRect fixes the picture rectangle
 * once, derives the start crop from the aspect ratio and sets the aspect limits. Mouse press, move
 * and release move nine handles: a hovered visible handle starts a drag on press. A move then
 * either shifts the crop with MoveBy or moves edges inside the ranges from CalcEdgeRanges, after
 * which KeepAspect restores the ratio and UpdateHandles repositions the handles. The crop converts
 * to and from 0-to-1 fractions of the picture for the stored record.
 */
#include "batch/crop/CropFrame.h"

#include <algorithm>
#include <cmath>

namespace {

// The median of the three, so a range whose ends crossed still gives one of them.
int Median(int lo, int v, int hi) {
    const int a = std::min(lo, hi), b = std::max(lo, hi);
    return v < a ? a : (b < v ? b : v);
}

int R(float v) { return Helper::RoundToInt(v); }

// Each handle's edge mask, indexed by handle number; MouseMove tests it bit by bit against the
// CCropHandle edge flags and compares it with eMove.
constexpr int32_t kMasks[CCropFrame::eHandleCount] = {3, 6, 12, 9, 2, 8, 1, 4, 16};

}  // namespace

void SBoundedRect::Clamp() {
    // Each edge is clamped into its own axis bounds, so a crop edge can never leave the picture.
    left = Median(hMin, left, hMax);
    right = Median(hMin, right, hMax);
    top = Median(vMin, top, vMax);
    bottom = Median(vMin, bottom, vMax);
}

SBoundedRect SBoundedRect::FromRelative(int x0, int x1, int y0, int y1,
                                        const Helper::SRangedRectF& f) {
    SBoundedRect r;
    r.hMin = x0;
    r.hMax = x1;
    r.vMin = y0;
    r.vMax = y1;
    const float w = float(x1 - x0), h = float(y1 - y0);
    // With x0 = 0, x1 = 100 and a left fraction of 0.25, the left edge becomes 25.
    r.left = R(float(x0) + w * f.Left());
    r.right = R(float(x0) + w * f.Right());
    r.top = R(float(y0) + h * f.Top());
    r.bottom = R(float(y0) + h * f.Bottom());
    r.Clamp();
    return r;
}

CCropFrame::CCropFrame() {
    // The masks are set only here; Reset leaves them alone.
    for (int i = 0; i < eHandleCount; ++i) m_handles[size_t(i)].edges = kMasks[i];
    Reset();
}

void CCropFrame::Reset() {
    m_minAspect = m_maxAspect = 1.0f;
    spiralOrientation = -1;
    // Emptying the picture rectangle is what lets SetImageRect accept a new area afterwards.
    m_picture = m_start = m_crop = SBoundedRect();
    drawnX.clear();
    drawnY.clear();
    for (CCropHandle& h : m_handles) {
        h.ClearFlags();
        h.visible = false;
        h.x = h.y = 0;
    }
}

SBoundedRect CCropFrame::CalcStartRect() const {
    const float ratio = settings.ratio;
    const float w = float(m_picture.Width()), h = float(m_picture.Height());
    // With no ratio, or with a picture of zero height, the start rectangle is the whole picture.
    if (!(ratio > 0.0f) || !(h > 0.0f)) return m_picture;
    float width = w, height = h;
    // For a 1000 × 500 picture with ratio 1, the width becomes 500 with an offset of 250, so the
    // start rectangle covers left + 250 to left + 750 at full height.
    if (ratio <= w / h)
        width = ratio * h;
    else
        height = w / ratio;
    const float ox = std::max(0.0f, (w - width) / 2.0f), oy = std::max(0.0f, (h - height) / 2.0f);
    SBoundedRect s = m_picture;
    s.left = R(float(m_picture.left) + ox);
    s.right = R(float(m_picture.left) + width + ox);
    s.top = R(float(m_picture.top) + oy);
    s.bottom = R(float(m_picture.top) + height + oy);
    s.Clamp();
    return s;
}

void CCropFrame::SetImageRect(const SBoundedRect& area) {
    // Only the first call after construction or Reset takes effect.
    if (!m_picture.IsEmpty()) return;
    m_picture = area;
    // The exclusive right and bottom become the last pixel, and the edge bounds are set to the
    // picture itself.
    m_picture.right -= 1;
    m_picture.bottom -= 1;
    m_picture.hMin = m_picture.left;
    m_picture.hMax = m_picture.right;
    m_picture.vMin = m_picture.top;
    m_picture.vMax = m_picture.bottom;
    m_start = CalcStartRect();
    m_crop = m_start;
    const float hs = float(HandleSize());
    const int ah = area.bottom - area.top, aw = area.right - area.left;
    // With a 10-pixel handle and a 400 × 300 area, the limits are 10 / 300 and 400 / 10 = 40.
    m_minAspect = ah > 0 ? hs / float(ah) : 1.0f;
    m_maxAspect = float(aw) / hs;
}

void CCropFrame::UpdateHandles() {
    if (m_picture.Width() < 1 || m_picture.Height() < 1) return;
    const SBoundedRect& c = m_crop;
    const int mx = (c.left + c.right) / 2, my = (c.top + c.bottom) / 2;
    const int pos[eHandleCount][2] = {{c.left, c.top}, {c.right, c.top},   {c.right, c.bottom},
                                      {c.left, c.bottom}, {mx, c.top},    {mx, c.bottom},
                                      {c.left, my},       {c.right, my},  {mx, my}};
    const int hs = HandleSize();
    const int cw = std::max(0, c.Width()), ch = std::max(0, c.Height());
    // Corner handles show only when no ratio is set and the crop is at least one handle wide and
    // high. With a fixed ratio, only edge handles and the move handle can be dragged.
    const bool corners = !(settings.ratio > 0.0f) && cw >= hs && ch >= hs;
    for (int i = 0; i < eHandleCount; ++i) {
        CCropHandle& h = m_handles[size_t(i)];
        h.x = pos[i][0];
        h.y = pos[i][1];
        if (i <= eBottomLeft)
            h.visible = corners;
        else if (i == eTop || i == eBottom)
            h.visible = ch >= hs;
        else if (i == eLeftH || i == eRightH)
            h.visible = cw >= hs;
        else
            h.visible = true;
    }
}

bool CCropFrame::IsCropChanged() const {
    if (m_picture.IsEmpty()) return false;
    // A picture preset compares the crop with the start rectangle; otherwise it compares with the
    // whole picture.
    return !m_crop.SameEdges(settings.picturePreset ? m_start : m_picture);
}

Helper::SRangedRectF CCropFrame::GetRelativeCropRect() const {
    Helper::SRangedRectF r(0.0f, 1.0f, 0.0f, 1.0f);
    r.SetRect(0.0f, 0.0f, 1.0f, 1.0f);
    // An unchanged crop, or an empty picture, reports the full 0-to-1 rectangle.
    if (m_picture.IsEmpty() || !IsCropChanged()) return r;
    const float w = float(m_picture.Width()), h = float(m_picture.Height());
    // Offsets before the picture's edge count as 0, and fractions are capped at 1.
    auto frac = [](int d, float extent) {
        return extent > 0.0f ? std::clamp(float(std::max(0, d)) / extent, 0.0f, 1.0f) : 0.0f;
    };
    r.SetRect(frac(m_crop.left - m_picture.left, w), frac(m_crop.top - m_picture.top, h),
              frac(m_crop.right - m_picture.left, w), frac(m_crop.bottom - m_picture.top, h));
    return r;
}

void CCropFrame::SetRelativeCropRect(const Helper::SRangedRectF& f) {
    if (m_picture.IsEmpty()) return;
    const float w = float(m_picture.Width()), h = float(m_picture.Height());
    // The inverse of GetRelativeCropRect: each fraction is scaled by the picture size, rounded and
    // clamped into the picture.
    m_crop.left = m_picture.left + R(w * f.Left());
    m_crop.right = m_picture.left + R(w * f.Right());
    m_crop.top = m_picture.top + R(h * f.Top());
    m_crop.bottom = m_picture.top + R(h * f.Bottom());
    m_crop.Clamp();
}

bool CCropFrame::HandleHit(const CCropHandle& h, int mx, int my) const {
    // The move handle hits anywhere inside the crop, but only once the crop differs from its
    // unchanged state.
    if (h.edges == CCropHandle::eMove)
        return IsCropChanged() && mx >= m_crop.left && mx <= m_crop.right && my >= m_crop.top &&
               my <= m_crop.bottom;
    const float d = std::hypot(float(mx - h.x), float(my - h.y));
    // Other handles hit within a circle of 3 units, for example 12 pixels when the unit is 4.
    return d <= float(3 * settings.unit);
}

void CCropFrame::UpdateHover(CCropHandle& h, int mx, int my, bool anyButtonHeld) {
    // Hover state stays frozen while this handle is dragged or any button is held.
    if (!h.visible || h.dragging || anyButtonHeld) return;
    h.hovered = HandleHit(h, mx, my);
}

void CCropFrame::MousePress(int mx, int my, bool leftButton) {
    if (!leftButton || m_picture.IsEmpty()) return;
    for (CCropHandle& h : m_handles) {
        if (!h.visible || !h.hovered) continue;
        // The grab offset keeps the handle from jumping to the cursor when the drag starts.
        h.grabX = mx - h.x;
        h.grabY = my - h.y;
        h.dragging = true;
    }
}

CCropFrame::SEdgeRanges CCropFrame::CalcEdgeRanges() const {
    const SBoundedRect& c = m_crop;
    const SBoundedRect& p = m_picture;
    const float hs = float(HandleSize());
    SEdgeRanges e;
    const int cx = (c.left + c.right) / 2, cy = (c.top + c.bottom) / 2;
    // Without centre crop, each edge may run from the picture edge up to one handle size short of
    // the opposite edge.
    if (!settings.centerCrop) {
        e.left = {p.left, R(float(c.right) - hs)};
        e.right = {R(float(c.left) + hs), p.right};
        e.top = {p.top, R(float(c.bottom) - hs)};
        e.bottom = {R(float(c.top) + hs), p.bottom};
    } else {
        // With centre crop, each range is mirrored about the centre, so the mirrored opposite edge
        // stays inside the picture. For cx = 400 and a right edge of 999, left's low end is -199
        // before clampAll raises it to the bound.
        e.left = {2 * cx - p.right, R(float(cx) - hs / 2.0f)};
        e.right = {R(float(cx) + hs / 2.0f), 2 * cx - p.left};
        e.top = {2 * cy - p.bottom, R(float(cy) - hs / 2.0f)};
        e.bottom = {R(float(cy) + hs / 2.0f), 2 * cy - p.top};
    }
    auto clampAll = [&] {
        for (SRange* r : {&e.left, &e.right}) {
            r->lo = Median(p.hMin, r->lo, p.hMax);
            r->hi = Median(p.hMin, r->hi, p.hMax);
        }
        for (SRange* r : {&e.top, &e.bottom}) {
            r->lo = Median(p.vMin, r->lo, p.vMax);
            r->hi = Median(p.vMin, r->hi, p.vMax);
        }
    };
    clampAll();
    const float ratio = settings.ratio;
    // With centre crop and a ratio, the ranges are narrowed so the smallest and largest width
    // agree with the smallest and largest height. For ratio 2 with minW = minH = 20, minH exceeds
    // 20 / 2, so the minimum width is raised to 40 about cx.
    if (settings.centerCrop && ratio > 0.0f) {
        const float minW = float(e.right.lo - e.left.hi), maxW = float(e.right.hi - e.left.lo);
        const float minH = float(e.bottom.lo - e.top.hi), maxH = float(e.bottom.hi - e.top.lo);
        if (minH > minW / ratio) {
            e.left.hi = R(float(cx) - ratio * minH / 2.0f);
            e.right.lo = R(float(cx) + ratio * minH / 2.0f);
        }
        if (maxH < maxW / ratio) {
            e.left.lo = R(float(cx) - ratio * maxH / 2.0f);
            e.right.hi = R(float(cx) + ratio * maxH / 2.0f);
        }
        if (minH < minW / ratio) {
            e.top.hi = R(float(cy) - minW / (2.0f * ratio));
            e.bottom.lo = R(float(cy) + minW / (2.0f * ratio));
        }
        if (maxH > maxW / ratio) {
            e.top.lo = R(float(cy) - maxW / (2.0f * ratio));
            e.bottom.hi = R(float(cy) + maxW / (2.0f * ratio));
        }
        clampAll();
    }
    return e;
}

void CCropFrame::MoveEdge(SBoundedRect& r, int edge, int px, int py,
                          const SEdgeRanges& e) const {
    const int cx = (m_crop.left + m_crop.right) / 2, cy = (m_crop.top + m_crop.bottom) / 2;
    const bool mirror = settings.centerCrop;
    switch (edge) {
    case CCropHandle::eLeft:
        // The pointer is clamped to the edge's range; with centre crop the opposite edge is set to
        // its mirror image about the centre, again within its own range.
        r.left = Median(e.left.lo, px, e.left.hi);
        if (mirror) r.right = Median(e.right.lo, 2 * cx - r.left, e.right.hi);
        break;
    case CCropHandle::eRight:
        r.right = Median(e.right.lo, px, e.right.hi);
        if (mirror) r.left = Median(e.left.lo, 2 * cx - r.right, e.left.hi);
        break;
    case CCropHandle::eTop:
        r.top = Median(e.top.lo, py, e.top.hi);
        if (mirror) r.bottom = Median(e.bottom.lo, 2 * cy - r.top, e.bottom.hi);
        break;
    case CCropHandle::eBottom:
        r.bottom = Median(e.bottom.lo, py, e.bottom.hi);
        if (mirror) r.top = Median(e.top.lo, 2 * cy - r.bottom, e.top.hi);
        break;
    default:
        break;
    }
}

void CCropFrame::KeepAspect(SBoundedRect& r, int edge) const {
    const float ratio = settings.ratio;
    if (!(ratio > 0.0f)) return;
    const SBoundedRect& p = m_picture;
    const float cx = float((m_crop.left + m_crop.right) / 2);
    const float cy = float((m_crop.top + m_crop.bottom) / 2);
    const float hs2 = float(HandleSize()) / 2.0f;
    if (edge == CCropHandle::eLeft || edge == CCropHandle::eRight) {
        // Moving a side edge sets the height from the width, capped between half a handle and the
        // distance from the centre to the nearer picture edge. Unless centre crop is on, the moved
        // edge is then reset from that height. With ratio 2, left 100 and right 299, the half
        // height is 50. The height counted with + 1 is 101, so dragging right gives a right edge
        // of 100 + 202 = 302.
        float half = float(r.right - r.left + 1) / (2.0f * ratio);
        half = Helper::Clamp(hs2, half, std::min(float(p.bottom) - cy, cy - float(p.top)));
        r.top = R(cy - half);
        r.bottom = R(cy + half);
        if (!settings.centerCrop) {
            const float width = float(r.bottom - r.top + 1) * ratio;
            if (edge == CCropHandle::eLeft)
                r.left = R(float(r.right) - width);
            else
                r.right = R(float(r.left) + width);
        }
    } else if (edge == CCropHandle::eTop || edge == CCropHandle::eBottom) {
        // Moving the top or bottom edge mirrors this: the half width comes from the height, capped
        // the same way, and the moved edge is then reset from that width.
        float half = float(R(ratio * float(r.bottom - r.top + 1) / 2.0f));
        half = Helper::Clamp(hs2, half, std::min(float(p.right) - cx, cx - float(p.left)));
        r.left = R(cx - half);
        r.right = R(cx + half);
        if (!settings.centerCrop) {
            const float height = float(r.right - r.left + 1) / ratio;
            if (edge == CCropHandle::eTop)
                r.top = R(float(r.bottom) - height);
            else
                r.bottom = R(float(r.top) + height);
        }
    }
}

void CCropFrame::MouseMove(int mx, int my, bool anyButtonHeld) {
    if (m_picture.IsEmpty()) return;
    CCropHandle* drag = nullptr;
    for (CCropHandle& h : m_handles)
        if (h.dragging) {
            drag = &h;
            break;
        }
    if (!drag) {
        for (CCropHandle& h : m_handles) UpdateHover(h, mx, my, anyButtonHeld);
        return;
    }
    // The pointer minus the grab offset is clamped into the picture before it is used.
    const int px = Median(m_picture.left, mx - drag->grabX, m_picture.right);
    const int py = Median(m_picture.top, my - drag->grabY, m_picture.bottom);
    if (drag->edges == CCropHandle::eMove) {
        // The move handle shifts the crop by the handle's own displacement, keeping its size.
        MoveBy(px - drag->x, py - drag->y);
        UpdateHandles();
        return;
    }
    const SEdgeRanges e = CalcEdgeRanges();
    SBoundedRect r = m_crop;
    // With a ratio, only the dragged handle's edge is moved before the aspect is restored. Without
    // a ratio, every edge bit in the mask is moved, so a corner moves two edges.
    if (settings.ratio > 0.0f) {
        MoveEdge(r, drag->edges, px, py, e);
        KeepAspect(r, drag->edges);
    } else {
        for (int edge : {CCropHandle::eLeft, CCropHandle::eTop, CCropHandle::eRight,
                         CCropHandle::eBottom})
            if (drag->edges & edge) MoveEdge(r, edge, px, py, e);
    }
    // A last clamp into the edge ranges and then the picture bounds, since KeepAspect can push
    // edges past the ranges.
    m_crop.left = Median(e.left.lo, r.left, e.left.hi);
    m_crop.right = Median(e.right.lo, r.right, e.right.hi);
    m_crop.top = Median(e.top.lo, r.top, e.top.hi);
    m_crop.bottom = Median(e.bottom.lo, r.bottom, e.bottom.hi);
    m_crop.Clamp();
    UpdateHandles();
}

void CCropFrame::MouseRelease(int mx, int my, bool leftButton) {
    if (!leftButton || m_picture.IsEmpty()) return;
    for (CCropHandle& h : m_handles) {
        if (!h.visible) continue;
        // Every visible handle ends its drag, and hover is checked again at the release point.
        h.ClearFlags();
        UpdateHover(h, mx, my, false);
    }
}

void CCropFrame::MouseLeave() {
    for (CCropHandle& h : m_handles)
        if (h.visible) h.ClearFlags();
}

bool CCropFrame::MouseDoubleClick(int mx, int my) {
    // Only a double-click that hits the move handle resets the frame. Reset also empties the
    // picture rectangle, so SetImageRect has to run again before further mouse input has any
    // effect.
    if (!HandleHit(m_handles[eMoveH], mx, my)) return false;
    Reset();
    return true;
}

void CCropFrame::MoveBy(int dx, int dy) {
    // With a picture left edge of 0, a crop from 10 to 110 moved by -30 is pinned at 0 to 100,
    // keeping its width.
    if ((dx == 0 && dy == 0) || m_crop.IsEmpty() || m_picture.IsEmpty()) return;
    const SBoundedRect& p = m_picture;
    SBoundedRect c = m_crop;
    const int cw = c.Width(), ch = c.Height();
    c.left = m_crop.left + dx;
    if (c.left < p.left) {
        c.left = p.left;
        c.right = p.left + cw;
    } else {
        c.right = m_crop.right + dx;
    }
    c.top = m_crop.top + dy;
    if (c.top < p.top) {
        c.top = p.top;
        c.bottom = p.top + ch;
    } else {
        c.bottom = m_crop.bottom + dy;
    }
    if (c.right > p.right) {
        c.left = p.right - cw;
        c.right = p.right;
    }
    if (c.bottom > p.bottom) {
        c.top = p.bottom - ch;
        c.bottom = p.bottom;
    }
    m_crop = c;
}

void CCropFrame::MoveSelection(int id) {
    if (id < 0 || id > 11) return;
    static constexpr int kSteps[3] = {1, 5, 10};
    static constexpr int kDir[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    // id / 4 picks a step of 1, 5 or 10 pixels, and id % 4 picks left, right, up or down; id 6
    // moves the crop up by 5.
    const int step = kSteps[id / 4];
    MoveBy(kDir[id % 4][0] * step, kDir[id % 4][1] * step);
}
