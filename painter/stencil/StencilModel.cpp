// The stencil painter view's circle table, geometry and mouse handling.
#include "StencilModel.h"

#include <algorithm>
#include <cmath>

namespace {

// Image coordinates are fractions from 0 to 1; 1.0 itself counts as outside.
bool InsidePicture(QPointF p) { return p.x() >= 0.0 && p.x() < 1.0 && p.y() >= 0.0 && p.y() < 1.0; }

double Dist(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

}  // namespace

// ---- Circle table ------------------------------------------------------------------------------

void CStencilModel::Init() {
    // Resets view and mouse state only; the circles, the image size, m_inner and m_buttonDown are
    // kept.
    m_zoom = 1.0f;
    m_panning = false;
    m_mouseInside = false;
    m_centre = QPointF(0.5, 0.5);
    m_fitRatio = QPointF(1.0, 1.0);
    m_mouse = m_anchor = m_mouseImage = QPointF();
    m_picture = QRectF();
    m_requests.clear();
    m_sortRequest = false;
}

void CStencilModel::ResetCircles() {
    // Every slot becomes an inactive, zeroed circle, and pending search and sort requests are
    // dropped.
    for (SStencilCircle& c : m_circles) c = SStencilCircle{};
    m_requests.clear();
    m_sortRequest = false;
}

int CStencilModel::GetActiveCount() const {
    int n = 0;
    for (const SStencilCircle& c : m_circles) n += c.active ? 1 : 0;
    return n;
}

SStencilCircleData CStencilModel::GetCircleData(int index) const {
    // An out-of-range or inactive slot gives a default SStencilCircleData.
    if (index < 0 || index >= STENCIL_MAX_CIRCLES || !m_circles[size_t(index)].active) return {};
    return m_circles[size_t(index)].data;
}

void CStencilModel::SetCircleData(int index, const SStencilCircleData& data) {
    if (index < 0 || index >= STENCIL_MAX_CIRCLES) return;
    // Writing data always activates the slot, after MP_StencilClampCircle has limited the values.
    m_circles[size_t(index)].data = MP_StencilClampCircle(data);
    m_circles[size_t(index)].active = true;
}

int CStencilModel::GetSelectedIndex() const {
    // STENCIL_MAX_CIRCLES stands for "none" here and in GetHoveredIndex; the lowest matching slot
    // wins.
    for (int i = 0; i < STENCIL_MAX_CIRCLES; ++i)
        if (m_circles[size_t(i)].active && m_circles[size_t(i)].Selected()) return i;
    return STENCIL_MAX_CIRCLES;
}

int CStencilModel::GetHoveredIndex() const {
    for (int i = 0; i < STENCIL_MAX_CIRCLES; ++i)
        if (m_circles[size_t(i)].active && m_circles[size_t(i)].Hovered()) return i;
    return STENCIL_MAX_CIRCLES;
}

SStencilCircleArrays CStencilModel::BuildCircleArrays() const {
    SStencilCircleArrays a;
    // Active circles are packed in slot order into parallel float arrays, with count telling how
    // many entries are filled.
    for (const SStencilCircle& c : m_circles) {
        if (!c.active) continue;
        const size_t k = size_t(a.count++);
        a.dstx[k] = float(c.data.dstx);
        a.dsty[k] = float(c.data.dsty);
        a.srcx[k] = float(c.data.srcx);
        a.srcy[k] = float(c.data.srcy);
        a.radius[k] = c.data.radius;
    }
    return a;
}

int CStencilModel::CreateCircle(QPointF imagePos) {
    // The new circle takes slot n, the number of active circles. That is the first free slot while
    // the active circles stay packed at the front, as the shift in DeleteSelected keeps them.
    const int n = GetActiveCount();
    if (n >= STENCIL_MAX_CIRCLES) return STENCIL_MAX_CIRCLES;
    // newTemplate supplies everything but the destination, which comes from the click.
    SStencilCircleData d = newTemplate;
    d.dstx = imagePos.x();
    d.dsty = imagePos.y();
    m_circles[size_t(n)] = SStencilCircle{};
    SetCircleData(n, d);
    // Queues a search for the new circle and for each circle it overlaps, and asks for a sort by
    // radius; the host collects these requests later.
    FindBestMatch(n);
    RematchOverlapping(n);
    m_sortRequest = true;
    return n;
}

void CStencilModel::DeleteSelected() {
    const int s = GetSelectedIndex();
    if (s >= STENCIL_MAX_CIRCLES) return;
    // Shifts every later slot down by one, dropping hover, selection and grab state, then empties
    // the last slot.
    for (int i = s; i + 1 < STENCIL_MAX_CIRCLES; ++i) {
        m_circles[size_t(i)] = SStencilCircle{};
        m_circles[size_t(i)].active = m_circles[size_t(i + 1)].active;
        m_circles[size_t(i)].data = m_circles[size_t(i + 1)].data;
    }
    m_circles[STENCIL_MAX_CIRCLES - 1] = SStencilCircle{};
    // Selects the nearest active circle before the deleted slot, wrapping round, then asks the
    // host for a new pixmap.
    SelectOther(s, false);
    Emit(&IStencilModelHost::OnCreatePixmap);
}

void CStencilModel::SelectOther(int from, bool forward) {
    int i = std::clamp(from, 0, STENCIL_MAX_CIRCLES - 1);
    for (int step = 0; step < STENCIL_MAX_CIRCLES; ++step) {
        // Steps one slot at a time with wrap-around and checks each slot at most once, the start
        // slot last. If nothing is active, the selection stays cleared.
        i = (i + (forward ? 1 : -1) + STENCIL_MAX_CIRCLES) % STENCIL_MAX_CIRCLES;
        ClearSelection();
        if (m_circles[size_t(i)].active) {
            m_circles[size_t(i)].target.selected = true;
            return;
        }
    }
}

void CStencilModel::SortByRadius() {
    // Sorts active circles by descending radius, swapping whole circles including their handle
    // state. For example, radii 0.1, 0.3, 0.2 end as 0.3, 0.2, 0.1.
    for (int i = 0; i < STENCIL_MAX_CIRCLES - 1; ++i) {
        if (!m_circles[size_t(i)].active) continue;
        for (int j = i + 1; j < STENCIL_MAX_CIRCLES; ++j)
            if (m_circles[size_t(j)].active && m_circles[size_t(j)].data.radius > m_circles[size_t(i)].data.radius)
                std::swap(m_circles[size_t(i)], m_circles[size_t(j)]);
    }
}

void CStencilModel::ClampCircles() {
    // Image sides below 1 count as 1 so the divisions stay defined. The radius is relative to the
    // shorter side, so it is scaled per axis: a 200 x 100 image with radius 0.1 gives rx 0.05 and
    // ry 0.1, which keeps the source circle inside the picture.
    const double W = std::max(1, m_w), H = std::max(1, m_h), m = std::min(W, H);
    for (SStencilCircle& c : m_circles) {
        if (!c.active) continue;
        SStencilCircleData& d = c.data;
        d = MP_StencilClampCircle(d);
        // The destination centre may sit on the last pixel, at (W - 1) / W, but not beyond it.
        d.dstx = std::clamp(d.dstx, 0.0, (W - 1.0) / W);
        d.dsty = std::clamp(d.dsty, 0.0, (H - 1.0) / H);
        const double rx = d.radius * m / W, ry = d.radius * m / H;
        d.srcx = std::clamp(d.srcx, rx, 1.0 - rx);
        d.srcy = std::clamp(d.srcy, ry, 1.0 - ry);
    }
}

bool CStencilModel::Overlap(int a, int b) const {
    const SStencilCircle& A = m_circles[size_t(a)];
    const SStencilCircle& B = m_circles[size_t(b)];
    if (!A.active || !B.active) return false;
    // Compared in view pixels; circles that just touch count as overlapping.
    return Dist(ToViewPoint(A.data.dstx, A.data.dsty), ToViewPoint(B.data.dstx, B.data.dsty)) <=
           ToViewRadius(A.data.radius) + ToViewRadius(B.data.radius);
}

void CStencilModel::Request(int index) {
    // Each index is queued only once, however often it is requested.
    if (std::find(m_requests.begin(), m_requests.end(), index) == m_requests.end())
        m_requests.push_back(index);
}

void CStencilModel::FindBestMatch(int index) {
    if (index < 0 || index >= STENCIL_MAX_CIRCLES) return;
    const SStencilCircle& c = m_circles[size_t(index)];
    // Only circles with the search flag set are queued, and only once the image size is known.
    if (c.active && c.data.findbestmatch == 1 && m_w > 0 && m_h > 0) Request(index);
}

void CStencilModel::RematchOverlapping(int index) {
    if (index < 0 || index >= STENCIL_MAX_CIRCLES || !m_circles[size_t(index)].active) return;
    for (int j = 0; j < STENCIL_MAX_CIRCLES; ++j)
        if (j != index && Overlap(index, j)) FindBestMatch(j);
}

std::vector<int> CStencilModel::TakeSearchRequests() {
    std::vector<int> r;
    // Swapping hands the queue to the caller and leaves it empty in one step.
    r.swap(m_requests);
    return r;
}

bool CStencilModel::TakeSortRequest() {
    const bool r = m_sortRequest;
    m_sortRequest = false;
    return r;
}

void CStencilModel::ApplySearchResult(int index, bool ok, float x, float y) {
    if (index < 0 || index >= STENCIL_MAX_CIRCLES || !m_circles[size_t(index)].active) return;
    SStencilCircleData& d = m_circles[size_t(index)].data;
    // A failed search turns automatic matching off so the circle is not queued again; a successful
    // one moves the source.
    if (ok) {
        d.srcx = x;
        d.srcy = y;
    } else {
        d.findbestmatch = 0;
    }
    Emit(&IStencilModelHost::OnCreatePixmap);
}

void CStencilModel::MoveSelected(double dx, double dy) {
    const int s = GetSelectedIndex();
    if (s >= STENCIL_MAX_CIRCLES) return;
    SStencilCircleData& d = m_circles[size_t(s)].data;
    // Moving the destination queues a search again for this circle and for the circles it now
    // overlaps.
    d.dstx += dx;
    d.dsty += dy;
    FindBestMatch(s);
    RematchOverlapping(s);
}

void CStencilModel::SetSelectedRadius(float radius, bool finished) {
    const int s = GetSelectedIndex();
    if (s >= STENCIL_MAX_CIRCLES) return;
    SStencilCircle& c = m_circles[size_t(s)];
    // Changing the radius turns automatic matching back on. While dragging (finished false)
    // nothing is queued; only the final value triggers the searches and the sort.
    c.data.radius = std::clamp(radius, STENCIL_RADIUS_MIN, STENCIL_RADIUS_MAX);
    c.data.findbestmatch = 1;
    c.active = true;
    if (finished) {
        FindBestMatch(s);
        RematchOverlapping(s);
        m_sortRequest = true;
    }
}

void CStencilModel::ToggleBestMatchOfSelected(bool toggle) {
    const int s = GetSelectedIndex();
    if (s >= STENCIL_MAX_CIRCLES) return;
    SStencilCircleData& d = m_circles[size_t(s)].data;
    // With toggle set, a set flag is cleared; in every other case the flag becomes set and
    // searches are queued.
    d.findbestmatch = (toggle && d.findbestmatch == 1) ? 0 : 1;
    if (d.findbestmatch == 1) {
        FindBestMatch(s);
        RematchOverlapping(s);
    }
}

// ---- Geometry ----------------------------------------------------------------------------------

void CStencilModel::UpdateGeometry(const QRectF& inner) {
    m_inner = inner;
    if (m_w < 1 || m_h < 1 || !(m_zoom > 0.0f) || inner.width() <= 0 || inner.height() <= 0) return;
    // s fits the whole image into the inner rect, and m_fitRatio says how much larger the rect is
    // than that fit on each axis. A 400 x 200 image in a 200 x 200 rect gives s 0.5, a fitted size
    // of 200 x 100 and a ratio of (1, 2).
    const double s = std::min(inner.width() / m_w, inner.height() / m_h);
    m_fitted = QSizeF(m_w * s, m_h * s);
    m_fitRatio = QPointF(inner.width() / m_fitted.width(), inner.height() / m_fitted.height());
    const double zw = m_fitted.width() * m_zoom, zh = m_fitted.height() * m_zoom;
    double cx = 0.5, cy = 0.5;
    // When the zoomed picture is larger than the rect, the centre stays at least half a view from
    // each edge so no empty margin appears; otherwise it is centred. A fitted width of 200 at zoom
    // 2 is 400 wide in a 200-wide rect, giving e = 0.25 and a centre x kept within 0.25..0.75.
    if (zw > inner.width()) {
        const double e = inner.width() / (2.0 * zw);
        cx = std::clamp(m_centre.x(), e, 1.0 - e);
    }
    if (zh > inner.height()) {
        const double e = inner.height() / (2.0 * zh);
        cy = std::clamp(m_centre.y(), e, 1.0 - e);
    }
    m_centre = QPointF(cx, cy);
    m_picture = QRectF(inner.x() + inner.width() / 2.0 - cx * zw, inner.y() + inner.height() / 2.0 - cy * zh,
                       zw, zh);
}

float CStencilModel::MaxZoom() const {
    if (m_w < 1 || m_h < 1 || m_inner.width() <= 0 || m_inner.height() <= 0) return 1.0f;
    // The limit is the larger of the two axes' values of 10 * image side / inner side, never below
    // 1. A 2000 px wide image in a 500 px rect allows zoom 40.
    return float(std::max({1.0, 10.0 * m_w / m_inner.width(), 10.0 * m_h / m_inner.height()}));
}

void CStencilModel::SetZoom(float zoom) {
    // NaN would pass through std::clamp unchanged, so it is replaced by 1.
    if (std::isnan(zoom)) zoom = 1.0f;
    m_zoom = std::clamp(zoom, 1.0f, MaxZoom());
    UpdateGeometry(m_inner);
}

void CStencilModel::SetStartZoom() {
    UpdateGeometry(m_inner);
    if (m_fitted.isEmpty()) return;
    // The start zoom comes from the shorter fitted side: at 333.3 px, z is 2 and the start zoom
    // 2.2. A fitted side of 666.67 px or more starts at 1, and SetZoom still caps the value at
    // MaxZoom.
    const double z = 666.6667 / std::min(m_fitted.width(), m_fitted.height());
    SetZoom(float(z > 1.0 ? 1.1 * z : 1.0));
}

float CStencilModel::ZoomSliderValue() const {
    // The slider is logarithmic: 0 is zoom 1 and 1 is MaxZoom, so with MaxZoom 40 a zoom of about
    // 6.32 puts it at 0.5. When MaxZoom is 1 the slider stays at 0.
    const double l = std::log(double(MaxZoom()));
    if (l <= 0.0) return 0.0f;
    return float(std::clamp(std::log(double(m_zoom)) / l, 0.0, 1.0));
}

void CStencilModel::SetZoomFromSlider(float v) {
    if (std::isnan(v)) return;
    // The inverse of ZoomSliderValue: MaxZoom raised to the clamped slider value.
    SetZoom(float(std::pow(double(MaxZoom()), double(std::clamp(v, 0.0f, 1.0f)))));
}

void CStencilModel::SetZoomCentre(QPointF c) {
    m_centre = c;
    UpdateGeometry(m_inner);
    Emit(&IStencilModelHost::OnUpdate);
}

double CStencilModel::ToViewRadius(double r) const {
    if (m_picture.isEmpty()) return 0.0;
    // Radii are fractions of the shorter picture side, given here in view pixels; the result is 0
    // before any geometry exists.
    return std::min(m_picture.width(), m_picture.height()) * r;
}

QPointF CStencilModel::ToViewPoint(double x, double y) const {
    return QPointF(m_picture.x() + x * m_picture.width(), m_picture.y() + y * m_picture.height());
}

QPointF CStencilModel::ToImage(QPointF mouse) const {
    if (m_picture.isEmpty()) return QPointF(-1.0, -1.0);
    // The mouse is first held inside the inner rect, so a point outside the view maps to the
    // picture position at the view's edge. The result is (-1, -1) when no picture is laid out.
    const double mx = std::clamp(mouse.x(), m_inner.left(), m_inner.right());
    const double my = std::clamp(mouse.y(), m_inner.top(), m_inner.bottom());
    return QPointF((mx - m_picture.x()) / m_picture.width(), (my - m_picture.y()) / m_picture.height());
}

QRectF CStencilModel::VisiblePart() const {
    if (m_picture.isEmpty()) return QRectF();
    const QRectF& C = m_inner;
    // The visible fraction of the picture inside the inner rect. The width and height subtract the
    // left or top margin twice, which matches UpdateGeometry centring a picture that is smaller
    // than the rect.
    const double x = std::max(0.0, C.x() - m_picture.x()) / m_picture.width();
    const double y = std::max(0.0, C.y() - m_picture.y()) / m_picture.height();
    const double w = (C.width() - 2.0 * std::max(0.0, m_picture.x() - C.x())) / m_picture.width();
    const double h = (C.height() - 2.0 * std::max(0.0, m_picture.y() - C.y())) / m_picture.height();
    return QRectF(x, y, w, h);
}

// ---- Input -------------------------------------------------------------------------------------

QPointF CStencilModel::HandlePos(const SStencilCircle& c, const SStencilHandle& h) const {
    // Type 1 uses the destination centre; any other type uses the source centre.
    return h.type == 1 ? QPointF(c.data.dstx, c.data.dsty) : QPointF(c.data.srcx, c.data.srcy);
}

void CStencilModel::ClearSelection() {
    for (SStencilCircle& c : m_circles) {
        c.target.selected = c.source.selected = false;
        c.target.grab = c.source.grab = QPointF();
    }
}

void CStencilModel::TrackHandle(SStencilCircle& c, SStencilHandle& h, bool left) {
    // Hover is tested for a destination handle while the mouse is inside the picture, for any
    // handle while sources are shown, and for both handles of the selected circle.
    const bool may = (InsidePicture(m_mouseImage) && h.type == 1) || showSources || c.Selected();
    if (may) {
        const QPointF p = HandlePos(c, h);
        // A handle is hovered when the mouse lies within the circle's radius of its centre,
        // measured in view pixels.
        h.hovered = Dist(m_mouse, ToViewPoint(p.x(), p.y())) <= ToViewRadius(c.data.radius);
    }
    if (h.selected && left) {
        // Dragging keeps the offset stored at grab time, so the circle does not jump to the
        // cursor. Moving the source by hand turns automatic matching off.
        const QPointF p = m_mouseImage - h.grab;
        if (h.type == 1) {
            c.data.dstx = p.x();
            c.data.dsty = p.y();
        } else {
            c.data.srcx = p.x();
            c.data.srcy = p.y();
            c.data.findbestmatch = 0;
        }
    }
}

void CStencilModel::UpdateHover(bool left) {
    for (SStencilCircle& c : m_circles)
        if (c.active) c.target.hovered = c.source.hovered = false;
    // The selected circle is tested first so it keeps hover where circles overlap. The others are
    // then tested from the last slot down, stopping once any circle is hovered.
    const int s = GetSelectedIndex();
    if (s < STENCIL_MAX_CIRCLES) {
        SStencilCircle& c = m_circles[size_t(s)];
        TrackHandle(c, c.target, left);
        TrackHandle(c, c.source, left);
    }
    for (int i = STENCIL_MAX_CIRCLES - 1; i >= 0 && GetHoveredIndex() >= STENCIL_MAX_CIRCLES; --i) {
        SStencilCircle& c = m_circles[size_t(i)];
        if (!c.active || i == s) continue;
        TrackHandle(c, c.target, left);
        TrackHandle(c, c.source, left);
    }
}

void CStencilModel::VisitHandles(SStencilCircle& c, bool left) {
    for (SStencilHandle* h : {&c.target, &c.source}) {
        // Grabs only while nothing is selected. On a press the first hovered handle, target before
        // source, becomes selected, and the check then stops the loop on the next pass.
        if (GetSelectedIndex() < STENCIL_MAX_CIRCLES) break;
        if (!h->hovered) {
            h->selected = false;
            h->grab = QPointF();
        } else if (left) {
            h->selected = true;
            h->grab = m_mouseImage - HandlePos(c, *h);
        }
    }
}

void CStencilModel::MousePress(QPointF mouse, bool left) {
    m_mouse = mouse;
    m_mouseImage = ToImage(mouse);
    m_buttonDown = true;
    ClearSelection();
    if (InsidePicture(m_mouseImage)) {
        // A click in new-circle mode always leaves that mode and tells the host, even when no
        // circle could be made.
        if (newCircleMode) {
            newCircleMode = false;
            if (m_host) m_host->OnSetNewStencil(false);
            if (Editable() && left) {
                const int n = CreateCircle(m_mouseImage);
                if (n < STENCIL_MAX_CIRCLES) {
                    // The new circle's target is centred on the click, so the recomputed hover
                    // marks it and VisitHandles grabs it for an immediate drag.
                    UpdateHover(false);
                    VisitHandles(m_circles[size_t(n)], left);
                }
            }
        } else if (GetHoveredIndex() >= STENCIL_MAX_CIRCLES) {
            // A left press on empty picture starts panning from this point.
            if (left) {
                m_panning = true;
                m_anchor = mouse;
            }
        } else if (Editable()) {
            VisitHandles(m_circles[size_t(GetHoveredIndex())], left);
        }
    }
    Emit(&IStencilModelHost::OnUpdate);
}

void CStencilModel::MouseMove(QPointF mouse, bool left) {
    m_mouse = mouse;
    m_mouseImage = ToImage(mouse);
    // Hover tracking and handle dragging are suspended while panning.
    if (!m_panning && Editable()) UpdateHover(left);
    if (m_panning && m_zoom > 0.0f && m_inner.width() > 0 && m_inner.height() > 0) {
        const double dx = (mouse.x() - m_anchor.x()) / m_inner.width();
        const double dy = (mouse.y() - m_anchor.y()) / m_inner.height();
        // Turns the mouse step into a centre shift in picture fractions. A drag of a tenth of the
        // rect width at zoom 2 with ratio 1 moves the centre 0.05 the other way.
        m_centre -= QPointF(dx * m_fitRatio.x() / m_zoom, dy * m_fitRatio.y() / m_zoom);
        m_anchor = mouse;
        UpdateGeometry(m_inner);
    }
    Emit(&IStencilModelHost::OnUpdate);
}

void CStencilModel::MouseRelease() {
    m_buttonDown = false;
    // After a drag that was not a pan, the selected circle and its overlaps are queued and the
    // host is asked for a new pixmap.
    if (!m_panning) {
        const int s = GetSelectedIndex();
        if (s < STENCIL_MAX_CIRCLES) {
            FindBestMatch(s);
            RematchOverlapping(s);
        }
        Emit(&IStencilModelHost::OnCreatePixmap);
    }
    m_panning = false;
    m_anchor = QPointF();
    Emit(&IStencilModelHost::OnUpdate);
}

void CStencilModel::DoubleClick() {
    const int h = GetHoveredIndex();
    if (Editable() && h < STENCIL_MAX_CIRCLES) {
        // On a hovered circle, a double click only acts on its source handle, asking the host to
        // toggle matching; elsewhere it resets the zoom to 1.
        if (m_circles[size_t(h)].source.hovered) Emit(&IStencilModelHost::OnToggleBestMatch);
        return;
    }
    SetZoom(1.0f);
    Emit(&IStencilModelHost::OnUpdate);
}

void CStencilModel::Wheel(int delta, QPointF mouse) {
    // Each wheel event multiplies the zoom by 1.1 or by 0.9090909, which is 1 / 1.1; a delta of 0
    // counts as zooming in. The centre is not moved toward the mouse.
    SetZoom(delta >= 0 ? m_zoom * 1.1f : m_zoom * 0.9090909f);
    m_mouse = mouse;
    m_mouseImage = ToImage(mouse);
    if (!Editable() && m_host) {
        newCircleMode = false;
        m_host->OnSetNewStencil(false);
    }
    Emit(&IStencilModelHost::OnUpdate);
}
