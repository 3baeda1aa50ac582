/*
 * Models the shaped regions drawn over an image view. Each CGeometry holds one slot's eight
 * values, with the position and size as fractions of the image rectangle, and turns them into a
 * pixel centre, half size and rectangle. It also runs a small state machine (idle, hovered,
 * selected, moving, resizing) driven by mouse events and eight resize handles. CGeometrySlots
 * creates every slot with itself as owner. It lays out the image and frame rectangles for a view
 * size, passes each mouse event to all slots, and copies values to and from an IGeometryPicker and
 * an overlay buffer of eight floats per slot.
 */
#include "views/GeometryModel.h"

#include "engine/imaging/View.h"

#include <QColor>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The side bits of each handle, built from the masks below: the first four are corners (for
// example 3 is left and top), the last four are single edges.
constexpr int kHandleSides[8] = {3, 6, 12, 9, 1, 2, 4, 8};
constexpr int kLeft = 1, kTop = 2, kRight = 4, kBottom = 8;

// Truncates toward zero: (0,0) to (3,4) gives 5, and (0,0) to (1,1) gives 1.
int TruncatedDistance(QPoint a, QPoint b) {
    const double dx = a.x() - b.x(), dy = a.y() - b.y();
    return int(std::sqrt(dx * dx + dy * dy));
}

// A float read from a parameter: NaN counts as 0.
float Sane(float v) { return std::isnan(v) ? 0.0f : v; }

bool Inverted(const QRect& r) { return r.right() < r.left() || r.bottom() < r.top(); }

}  // namespace

void SGeometrySet::ToFloats(float out[8]) const {
    // Slot order 0..7 is the layout the picker and the overlay buffer both use: direction, half
    // width, half height, sharpness, shape, strength, centre x, centre y.
    out[0] = direction == 1 ? 1.0f : (direction == 2 ? 2.0f : 0.0f);
    out[1] = halfWidth.Value();
    out[2] = halfHeight.Value();
    out[3] = sharpness.Value();
    out[4] = shape.Value();
    out[5] = strength.Value();
    out[6] = centerX.Value();
    out[7] = centerY.Value();
}

void SGeometrySet::FromFloats(const float in[8]) {
    // Only finite values in a small range are rounded; anything else is an empty slot.
    const float d = in[0];
    // A direction is rounded only if it is finite and small. 1.4 becomes 1; 2.6 rounds to 3, which
    // is not a direction and so becomes 0; NaN becomes 0.
    const int r = std::isfinite(d) && std::fabs(d) < 1000.0f ? Helper::RoundToInt(d) : 0;
    direction = (r == 1 || r == 2) ? r : 0;
    halfWidth.SetValue(Sane(in[1]));
    halfHeight.SetValue(Sane(in[2]));
    sharpness.SetValue(Sane(in[3]));
    shape.SetValue(Sane(in[4]));
    strength.SetValue(Sane(in[5]));
    centerX.SetValue(Sane(in[6]));
    centerY.SetValue(Sane(in[7]));
}

CGeometry::CGeometry(IGeometryOwner* owner, int slot, QObject* parent)
    : QObject(parent), m_owner(owner), m_slot(slot) {
    // Each handle knows its geometry and its sides; Reset then clears their positions and flags.
    for (int i = 0; i < 8; ++i) {
        m_handles[size_t(i)].owner = this;
        m_handles[size_t(i)].sides = kHandleSides[i];
    }
    Reset();
}

void CGeometry::ClearHandleHover() {
    for (auto& h : m_handles) h.hovered = false;
}

void CGeometry::Reset() {
    // Back to idle with default values and every handle cleared; the slot index and owner stay.
    m_state = eGeoIdle;
    m_drag = QPoint();
    m_values = SGeometrySet();
    for (auto& h : m_handles) h.Clear();
}

void CGeometry::Create(bool additive) {
    Reset();
    // Additive is direction 1, otherwise 2. The new shape sits centred with half sizes of a
    // quarter of the image, so a 400-pixel-wide image gets a half width of 100 pixels.
    m_values.direction = additive ? 1 : 2;
    m_values.halfWidth.SetValue(0.25f);
    m_values.halfHeight.SetValue(0.25f);
    m_values.sharpness.SetValue(0.5f);
    m_values.shape.SetValue(0.5f);
    m_values.strength.SetValue(1.0f);
    m_values.centerX.SetValue(0.5f);
    m_values.centerY.SetValue(0.5f);
}

void CGeometry::LoadFromPicker(const IGeometryPicker* picker) {
    // Reset comes first, so a null picker leaves the slot empty rather than keeping old values.
    Reset();
    if (!picker) return;
    float v[8] = {};
    picker->GetGeometrySet(m_slot, v);
    m_values.FromFloats(v);
}

void CGeometry::WriteToPicker(IGeometryPicker* picker) const {
    if (!picker) return;
    float v[8];
    m_values.ToFloats(v);
    picker->SetGeometrySet(m_slot, v);
}

void CGeometry::WriteToOverlay(float* buffer, int displayMode) const {
    if (!buffer) return;
    // The slot writes to its own eight floats, so slot 2 fills floats 16..23. It writes only in
    // display mode 2 or while it is hovered or beyond.
    if (displayMode == 2 || (m_state >= eGeoHovered && m_state <= eGeoResizing)) m_values.ToFloats(buffer + 8 * m_slot);
}

void CGeometry::Invert() {
    // Swaps additive and subtractive; an empty slot (direction 0) stays empty.
    if (m_values.direction == 1)
        m_values.direction = 2;
    else if (m_values.direction == 2)
        m_values.direction = 1;
}

QColor CGeometry::GetColor() const {
    // Additive shows green, direction 2 red, anything else black.
    if (m_values.direction == 1) return QColor(128, 255, 128);
    if (m_values.direction == 2) return QColor(255, 128, 128);
    return QColor(0, 0, 0);
}

QPoint CGeometry::GetCenter() const {
    // Fractions become pixels from the image's left and top edges. With an image from x 10 to 410
    // and centerX 0.5, the centre x is 10 + 200 = 210.
    const auto& r = m_owner->ImageRect();
    Helper::SRangedPoint c;
    c.SetRanges(r.Left(), r.Right(), r.Top(), r.Bottom());
    const int w = r.Right() - r.Left(), h = r.Bottom() - r.Top();
    c.SetPoint(r.Left() + Helper::RoundToInt(m_values.centerX.Value() * float(w)),
               r.Top() + Helper::RoundToInt(m_values.centerY.Value() * float(h)));
    return c.ToQPoint();
}

QPoint CGeometry::GetSize() const {
    // Half sizes scale with the image's width and height: halfWidth 0.25 on a 400-pixel width
    // gives 100 pixels.
    const auto& r = m_owner->ImageRect();
    const int w = r.Right() - r.Left(), h = r.Bottom() - r.Top();
    Helper::SRangedPoint s;
    s.SetRanges(0, w, 0, h);
    s.SetPoint(Helper::RoundToInt(m_values.halfWidth.Value() * float(w)),
               Helper::RoundToInt(m_values.halfHeight.Value() * float(h)));
    return s.ToQPoint();
}

Helper::SRangedRect CGeometry::GetRect() const {
    const auto& r = m_owner->ImageRect();
    Helper::SRangedRect out;
    // An image rectangle with no width or height returns a default rectangle instead of one built
    // from a degenerate centre.
    if (r.Right() - r.Left() <= 0 || r.Bottom() - r.Top() <= 0) return out;
    out.SetRanges(r.Left(), r.Right(), r.Top(), r.Bottom());
    const QPoint c = GetCenter(), s = GetSize();
    out.Set(c.x() - s.x(), c.y() - s.y(), c.x() + s.x(), c.y() + s.y());
    return out;
}

void CGeometry::SetCenter(QPoint p) {
    const auto& r = m_owner->ImageRect();
    const int w = r.Right() - r.Left(), h = r.Bottom() - r.Top();
    if (w <= 0 || h <= 0) return;
    // The inverse of GetCenter: a point at x 110 on an image from 10 to 410 gives centerX 0.25.
    m_values.centerX.SetValue(float(p.x() - r.Left()) / float(w));
    m_values.centerY.SetValue(float(p.y() - r.Top()) / float(h));
}

void CGeometry::SetSize(QPoint halfSizes) {
    const auto& r = m_owner->ImageRect();
    const int w = r.Right() - r.Left(), h = r.Bottom() - r.Top();
    if (w <= 0 || h <= 0) return;
    // Negative half sizes are raised to 0.
    m_values.halfWidth.SetValue(std::max(0.0f, float(halfSizes.x()) / float(w)));
    m_values.halfHeight.SetValue(std::max(0.0f, float(halfSizes.y()) / float(h)));
}

bool CGeometry::IsOverCenter(QPoint p) const {
    // The centre is picked within 30 pixels, but only inside the frame and only while the slot is
    // idle or hovered.
    if (!m_owner->FrameRect().ToQRect().contains(p)) return false;
    if (m_state != eGeoIdle && m_state != eGeoHovered) return false;
    return TruncatedDistance(p, GetCenter()) <= 30;
}

bool CGeometry::IsInside(QPoint p) const {
    const QRect r = GetRect().ToQRect();
    return !Inverted(r) && r.contains(p);
}

bool CGeometry::IsHit(QPoint p) const {
    // A press counts as a hit inside the rectangle or on any visible handle that is hovered.
    if (IsInside(p)) return true;
    for (const auto& h : m_handles)
        if (h.visible && h.hovered) return true;
    return false;
}

int CGeometry::PickRadius(int index) const {
    // The pick radius is half the distance to the nearest rival, minus 1, clamped to 10..30.
    // Rivals are the centre for edge handles and visible handles on the same row or column. A
    // rival 40 pixels away gives 19, one 100 pixels away gives 30, and no rival at all also gives
    // 30.
    const SGeometryHandle& h = m_handles[size_t(index)];
    const QPoint c = GetCenter();
    int d = INT_MAX;
    if (h.sides == kLeft || h.sides == kRight) d = std::min(d, std::abs(h.x - c.x()));
    if (h.sides == kTop || h.sides == kBottom) d = std::min(d, std::abs(h.y - c.y()));
    for (int i = 0; i < 8; ++i) {
        const SGeometryHandle& o = m_handles[size_t(i)];
        if (i == index || !o.visible) continue;
        if ((o.sides & (kTop | kBottom)) == (h.sides & (kTop | kBottom))) d = std::min(d, std::abs(o.x - h.x));
        if ((o.sides & (kLeft | kRight)) == (h.sides & (kLeft | kRight))) d = std::min(d, std::abs(o.y - h.y));
    }
    if (d == INT_MAX) return 30;
    return std::clamp(d / 2 - 1, 10, 30);
}

void CGeometry::UpdateHandles() {
    // All handles are hidden first, so an inactive slot or an inverted rectangle leaves none
    // visible.
    for (auto& h : m_handles) h.visible = false;
    if (!IsActive()) return;
    const QRect s = GetRect().ToQRect(), r = m_owner->ImageRect().ToQRect();
    if (Inverted(s) || Inverted(r)) return;
    const QPoint c = GetCenter();
    // A handle on a low side sits on that edge and shows only if the edge lies at least 10 pixels
    // from the centre, or 22 when the edge is the image's own edge. A handle on the high side
    // follows the same rule. A handle on neither side sits at the centre and shows only if the
    // larger half extent exceeds 42. For example, an edge 15 pixels from the centre shows its
    // handle unless it lies on the image edge.
    auto axis = [](int sides, int lowBit, int highBit, int lo, int hi, int centre, int rLo, int rHi, int& pos) {
        if (sides & lowBit) {
            pos = lo;
            return centre - lo >= (lo == rLo ? 22 : 10);
        }
        if (sides & highBit) {
            pos = hi;
            return hi - centre >= (hi == rHi ? 22 : 10);
        }
        pos = centre;
        return std::max(centre - lo, hi - centre) > 42;
    };
    for (auto& h : m_handles) {
        const bool okX = axis(h.sides, kLeft, kRight, s.left(), s.right(), c.x(), r.left(), r.right(), h.x);
        const bool okY = axis(h.sides, kTop, kBottom, s.top(), s.bottom(), c.y(), r.top(), r.bottom(), h.y);
        // A handle shows only if both axes allow it.
        h.visible = okX && okY;
    }
}

void CGeometry::Press(QPoint p, bool forced) {
    // A press on a hovered centre selects this slot: every slot is deselected first, and forced
    // makes the press grab the shape even outside its rectangle.
    if (m_state == eGeoHovered) {
        m_owner->DeselectAll();
        m_state = eGeoSelected;
        emit SigSelectionChanged();
        forced = true;
    }
    if (m_state != eGeoSelected) return;
    // A selected slot pressed away from its shape and handles drops back to idle.
    if (!forced && !IsHit(p)) {
        m_state = eGeoIdle;
        return;
    }
    bool any = false;
    for (auto& h : m_handles) {
        if (!h.visible || !h.hovered) continue;
        // The grab offset keeps the handle from jumping to the pointer while it is dragged.
        h.dragX = p.x() - h.x;
        h.dragY = p.y() - h.y;
        h.dragging = true;
        any = true;
    }
    if (any) {
        m_state = eGeoResizing;
    } else {
        // With no handle under the pointer the whole shape moves, keeping the pointer's offset
        // from the centre.
        m_state = eGeoMoving;
        m_drag = p - GetCenter();
    }
}

void CGeometry::MousePress(const SGeometryMouse& e) {
    // Only the left button of an active slot starts a move or resize.
    if (!IsActive() || e.button != Qt::LeftButton) return;
    Press(e.pos, false);
}

void CGeometry::HandleMove(SGeometryHandle& h, const SGeometryMouse& e) {
    if (!h.visible) return;
    if (Inverted(m_owner->ImageRect().ToQRect())) return;
    const QPoint target(e.pos.x() - h.dragX, e.pos.y() - h.dragY);
    if (h.dragging) {
        const QPoint c = GetCenter(), size = GetSize();
        int sx = size.x(), sy = size.y();
        // Each side the handle owns sets that half size from the pointer, at least 11 pixels. With
        // the centre at x 200, a left handle dragged to 150 gives 50; dragged past the centre to
        // 210 it gives 11.
        if (h.sides & kLeft) sx = std::max(11, c.x() - target.x());
        if (h.sides & kRight) sx = std::max(11, target.x() - c.x());
        if (h.sides & kTop) sy = std::max(11, c.y() - target.y());
        if (h.sides & kBottom) sy = std::max(11, target.y() - c.y());
        SetSize(QPoint(sx, sy));
    } else if (e.buttons == Qt::NoButton) {
        // The handle's index comes from its position in the array, for PickRadius.
        const int index = int(&h - m_handles.data());
        h.hovered = m_owner->FrameRect().ToQRect().contains(target) &&
                    TruncatedDistance(target, QPoint(h.x, h.y)) <= PickRadius(index);
    }
}

void CGeometry::MouseMove(const SGeometryMouse& e) {
    if (!IsActive()) return;
    // Hover is tested only with no button held, so a drag that started elsewhere does not hover or
    // select anything.
    switch (m_state) {
    case eGeoSelected:
    case eGeoResizing:
        for (auto& h : m_handles) HandleMove(h, e);
        break;
    case eGeoMoving:
        SetCenter(e.pos - m_drag);
        break;
    default:
        if (e.buttons == Qt::NoButton) m_state = IsOverCenter(e.pos) ? eGeoHovered : eGeoIdle;
        break;
    }
}

void CGeometry::MouseRelease(const SGeometryMouse& e) {
    if (!IsActive()) return;
    const EGeometryState before = m_state;
    if (e.button == Qt::LeftButton) {
        for (auto& h : m_handles) {
            if (!h.visible) continue;
            // Releasing the left button ends every drag and clears the grab offsets.
            h.hovered = h.dragging = false;
            h.dragX = h.dragY = 0;
        }
        if (m_state == eGeoMoving) {
            m_state = eGeoSelected;
            m_drag = QPoint();
        } else if (m_state == eGeoResizing) {
            m_state = eGeoSelected;
        }
    }
    // Movement is rerun at the release point so the hover state matches the pointer at once.
    MouseMove(e);
    // The signal fires only when a move or resize has just ended, not for a plain click.
    if ((before == eGeoMoving || before == eGeoResizing) && m_state == eGeoSelected) emit SigUpdateGeometry();
}

void CGeometry::PaintOutline(QPainter& p) const {
    if (m_state < eGeoHovered || m_state > eGeoResizing) return;
    p.save();
    const QRect r = GetRect().ToQRect();
    p.setBrush(Qt::NoBrush);
    if (m_state != eGeoHovered) p.setCompositionMode(QPainter::CompositionMode_Difference);
    // Each pair holds two opposite sides; the dash is taken from the first side's length, a
    // sixty-fourth of it on and a thirty-second off. A 640-pixel side gives dashes of 10 and gaps
    // of 20 with the 1-pixel pen.
    const QLine pairs[2][2] = {{QLine(r.topLeft(), r.topRight()), QLine(r.bottomLeft(), r.bottomRight())},
                               {QLine(r.topLeft(), r.bottomLeft()), QLine(r.topRight(), r.bottomRight())}};
    for (const auto& pair : pairs) {
        const double len = std::hypot(pair[0].dx(), pair[0].dy());
        QPen pen(Qt::white, 1);
        if (len >= 1.0) pen.setDashPattern({len / 64.0, len / 32.0});
        p.setPen(pen);
        p.drawLine(pair[0]);
        p.drawLine(pair[1]);
    }
    p.restore();
}

void CGeometry::PaintGuides(QPainter& p) const {
    if (m_state < eGeoHovered || m_state > eGeoResizing) return;
    const QRect image = m_owner->ImageRect().ToQRect();
    if (image.isEmpty()) return;
    p.save();
    // A merely hovered shape is drawn plainly; once selected, difference mode keeps the lines
    // visible on any picture.
    if (m_state != eGeoHovered) p.setCompositionMode(QPainter::CompositionMode_Difference);
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    const QRect r = GetRect().ToQRect();
    const QPoint c = GetCenter();
    p.drawLine(c, QPoint(r.left(), c.y()));
    p.drawLine(c, QPoint(r.right(), c.y()));
    p.drawLine(c, QPoint(c.x(), r.top()));
    p.drawLine(c, QPoint(c.x(), r.bottom()));
    p.restore();
}

void CGeometry::PaintCenter(QPainter& p) const {
    auto tri = [](float t) { return t < 0.5f ? 2.0f * t : 2.0f - 2.0f * t; };
    auto mix = [](const QColor& a, const QColor& b, float f) {
        auto ch = [f](int x, int y) { return Helper::RoundToInt(float(x) + (float(y) - float(x)) * f); };
        return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()));
    };
    QColor outer(0, 0, 0), middle = GetColor();
    if (m_state == eGeoIdle) {
        // An idle centre pulses over the owner's 2000 ms phase. tri rises from 0 to 1 and back,
        // and the middle colour runs half a period behind the outer one. At phase 500, t is 0.25
        // and the outer ring is halfway to grey.
        const float t = std::clamp(m_owner->Phase() / 2000.0f, 0.0f, 1.0f);
        outer = mix(QColor(0, 0, 0), QColor(128, 128, 128), tri(t));
        middle = mix(QColor(64, 64, 64), GetColor(), tri(std::fmod(t + 0.5f, 1.0f)));
    }
    const QPoint c = GetCenter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(outer);
    // Three discs of radius 6, 5 and 3, then a minus bar, made a plus for an additive shape.
    p.drawEllipse(QPointF(c), 6, 6);
    p.setBrush(middle);
    p.drawEllipse(QPointF(c), 5, 5);
    p.setBrush(middle.lighter(120));
    p.drawEllipse(QPointF(c), 3, 3);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setOpacity(0.4);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(c.x() - 3, c.y(), c.x() + 3, c.y());
    if (m_values.direction == 1) p.drawLine(c.x(), c.y() - 3, c.x(), c.y() + 3);
    p.restore();
}

void CGeometry::PaintHandles(QPainter& p) const {
    // Handles are drawn only while the shape is selected or being resized; a hovered handle is
    // white, others grey.
    if (m_state != eGeoSelected && m_state != eGeoResizing) return;
    static const int cx[11] = {-1, 7, 9, 9, 7, 3, 3, 1, -1, -3, -3};
    static const int cy[11] = {-3, -3, -1, 1, 3, 3, 7, 9, 9, 7, -1};
    static const QPoint vbar[8] = {{-3, -7}, {-1, -9}, {1, -9}, {3, -7}, {3, 7}, {1, 9}, {-1, 9}, {-3, 7}};
    static const QPoint hbar[8] = {{-9, -1}, {-7, -3}, {7, -3}, {9, -1}, {9, 1}, {7, 3}, {-7, 3}, {-9, 1}};
    p.save();
    p.setPen(QPen(QColor(32, 32, 32), 1, Qt::SolidLine));
    for (const auto& h : m_handles) {
        if (!h.visible) continue;
        p.setBrush(h.hovered ? QColor(255, 255, 255) : QColor(160, 160, 160));
        QPolygon poly;
        if (h.sides == kLeft || h.sides == kRight) {
            for (const QPoint& q : vbar) poly << QPoint(h.x, h.y) + q;
        } else if (h.sides == kTop || h.sides == kBottom) {
            for (const QPoint& q : hbar) poly << QPoint(h.x, h.y) + q;
        } else {
            // Corner outlines are mirrored by the side signs so that each corner points the same
            // way relative to the rectangle.
            const int sx = (h.sides & kLeft) ? 1 : -1, sy = (h.sides & kTop) ? 1 : -1;
            for (int i = 0; i < 11; ++i) poly << QPoint(h.x + sx * cx[i], h.y + sy * cy[i]);
        }
        p.drawPolygon(poly);
    }
    p.restore();
}

// ---------------------------------------------------------------------------------------------

CGeometrySlots::CGeometrySlots() {
    // Every slot gets this object as owner and its own index as slot.
    for (int i = 0; i < kGeometrySlots; ++i) m_slots[size_t(i)] = std::make_unique<CGeometry>(this, i);
}

CGeometrySlots::~CGeometrySlots() = default;

void CGeometrySlots::DeselectAll() {
    // Every slot goes to idle, hovered ones included.
    for (auto& s : m_slots) s->SetState(eGeoIdle);
}

int CGeometrySlots::GetSelectedIndex() const {
    // The first slot that is selected, moving or resizing wins; -1 when none is.
    for (int i = 0; i < kGeometrySlots; ++i) {
        const EGeometryState st = Slot(i).State();
        if (st == eGeoSelected || st == eGeoMoving || st == eGeoResizing) return i;
    }
    return -1;
}

int CGeometrySlots::CountActive() const {
    return int(std::count_if(m_slots.begin(), m_slots.end(), [](const auto& s) { return s->IsActive(); }));
}

bool CGeometrySlots::HasEmptySlot() const { return CountActive() < kGeometrySlots; }

SGeometrySet CGeometrySlots::GetSelectedSet() const {
    const int i = GetSelectedIndex();
    return i < 0 ? SGeometrySet() : Slot(i).Values();
}

namespace {
int FirstEmpty(const CGeometrySlots& all) {
    for (int i = 0; i < kGeometrySlots; ++i)
        if (!all.Slot(i).IsActive()) return i;
    return -1;
}
int LastActive(const CGeometrySlots& all) {
    for (int i = kGeometrySlots - 1; i >= 0; --i)
        if (all.Slot(i).IsActive()) return i;
    return -1;
}
}  // namespace

void CGeometrySlots::AddGeometry(bool additive) {
    // The new shape goes into the first inactive slot; when every slot is active nothing is added.
    const int e = FirstEmpty(*this);
    if (e < 0) return;
    DeselectAll();
    Slot(e).Create(additive);
    Slot(e).SetState(eGeoSelected);
    emit Slot(e).SigSelectionChanged();
}

void CGeometrySlots::DuplicateSelected() {
    const int s = GetSelectedIndex(), e = FirstEmpty(*this);
    if (s < 0 || e < 0) return;
    DeselectAll();
    Slot(e).Reset();
    // The copy is recentred at 0.5, 0.5 so it does not sit exactly on its source.
    Slot(e).Values() = Slot(s).Values();
    Slot(e).Values().centerX.SetValue(0.5f);
    Slot(e).Values().centerY.SetValue(0.5f);
    Slot(e).SetState(eGeoSelected);
    emit Slot(e).SigSelectionChanged();
}

void CGeometrySlots::DeleteSelected() {
    const int s = GetSelectedIndex();
    if (s < 0) return;
    DeselectAll();
    // Later slots move down one place, keeping their order. With four slots, deleting slot 1 moves
    // 2 to 1 and 3 to 2, then resets slot 3.
    for (int j = s; j < kGeometrySlots - 1; ++j) {
        Slot(j).Reset();
        Slot(j).Values() = Slot(j + 1).Values();
    }
    Slot(kGeometrySlots - 1).Reset();
    // The last active slot is selected afterwards, or none when every slot is empty.
    const int last = LastActive(*this);
    if (last < 0) return;
    Slot(last).SetState(eGeoSelected);
    emit Slot(last).SigSelectionChanged();
}

void CGeometrySlots::InvertGeometry(int slot) {
    if (slot < 0 || slot >= kGeometrySlots) return;
    Slot(slot).Invert();
}

void CGeometrySlots::InvertAll() {
    for (auto& s : m_slots) s->Invert();
}

void CGeometrySlots::SelectOther(bool next) {
    const int last = LastActive(*this);
    if (last < 0) return;
    // Selection wraps around. With nothing selected (-1), next gives 0 and previous gives -2,
    // which wraps to the last active slot.
    int c = GetSelectedIndex() + (next ? 1 : -1);
    if (c < 0 || c > last) c = next ? 0 : last;
    if (!Slot(c).IsActive()) return;
    DeselectAll();
    Slot(c).SetState(eGeoSelected);
    emit Slot(c).SigSelectionChanged();
}

void CGeometrySlots::MoveSelected(int dx, int dy) {
    const int s = GetSelectedIndex();
    // Keyboard moves apply only in the plain selected state, not during a drag.
    if (s < 0 || Slot(s).State() != eGeoSelected) return;
    Slot(s).SetCenter(Slot(s).GetCenter() + QPoint(dx, dy));
}

void CGeometrySlots::LoadAllFromPicker(const IGeometryPicker* picker) {
    if (!picker) return;
    for (auto& s : m_slots) s->LoadFromPicker(picker);
}

void CGeometrySlots::WriteAllToPicker(IGeometryPicker* picker) const {
    if (!picker) return;
    // The picker's SetPointsFromValues runs before any slot writes its set.
    picker->SetPointsFromValues();
    for (const auto& s : m_slots) s->WriteToPicker(picker);
}

void CGeometrySlots::AdvancePhase(float elapsedMs) {
    // A non-finite step adds nothing, and the phase wraps into 0..2000: 1900 + 250 becomes 150.
    // The final test turns a NaN or negative zero into 0.
    float p = m_phase + (std::isfinite(elapsedMs) ? elapsedMs : 0.0f);
    p = p - std::floor(p / 2000.0f) * 2000.0f;
    m_phase = p > 0.0f ? p : 0.0f;
}

bool CGeometrySlots::Layout(int w, int h, int imageWidth, int imageHeight) {
    // Views smaller than 12 pixels in either direction lay out nothing and return false.
    if (w + 1 <= 12 || h + 1 <= 12) return false;
    const int vw = w - 11, vh = h - 11;
    float l = 0, t = 0, r = 1, b = 1;
    // The letterbox is fitted to a view 11 pixels narrower and lower than the widget.
    MP_UI_CalcLetterboxF(float(vw), float(vh), float(imageWidth), float(imageHeight), &l, &t, &r, &b);
    Helper::SRangedRectF rel(0.0f, 1.0f, 0.0f, 1.0f);
    // The letterbox comes in view pixels; the image rectangle takes fractions of the view.
    rel.Set(l / float(vw), t / float(vh), r / float(vw), b / float(vh));
    // The image sits inside a 6-pixel margin, and the frame is the image grown by 6 pixels on each
    // side within the widget.
    Helper::SRangedRect image(6, w - 6, 6, h - 6);
    image.SetToFullRange();
    Helper::SRangedRect placed;
    placed.FromRelative(image, rel);
    placed.SetRangesToEdges();
    m_image = placed;
    Helper::SRangedRect frame(0, w, 0, h);
    frame.Set(m_image.Left() - 6, m_image.Top() - 6, m_image.Right() + 6, m_image.Bottom() + 6);
    frame.SetRangesToEdges();
    m_frame = frame;
    // Handles are placed again for the new rectangles, active slots only.
    for (auto& s : m_slots)
        if (s->IsActive()) s->UpdateHandles();
    return true;
}

void CGeometrySlots::WriteOverlay(float* buffer, int displayMode) const {
    // The whole buffer is zeroed first, so inactive slots and slots not written this time read as
    // zero.
    std::fill(buffer, buffer + kGeometryFloats, 0.0f);
    for (const auto& s : m_slots)
        if (s->IsActive()) s->WriteToOverlay(buffer, displayMode);
}

void CGeometrySlots::MousePress(const SGeometryMouse& e) {
    // Every event goes to every slot; each slot filters by its own state.
    for (auto& s : m_slots) s->MousePress(e);
}
void CGeometrySlots::MouseMove(const SGeometryMouse& e) {
    for (auto& s : m_slots) s->MouseMove(e);
}
void CGeometrySlots::MouseRelease(const SGeometryMouse& e) {
    for (auto& s : m_slots) s->MouseRelease(e);
}
void CGeometrySlots::ClearHandleHover() {
    for (auto& s : m_slots) s->ClearHandleHover();
}
