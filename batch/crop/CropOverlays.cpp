// What the crop view draws over the picture: the crop outline, thirds or golden-section lines,
// the golden spiral, the centre marking and the handles.
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

#include "batch/crop/CropData.h"
#include "batch/crop/CropFrame.h"

namespace {

// Dark pen drawn wider under the white strokes of the centre marking.
constexpr QRgb kShadow = 0x2E2E2E;
// Smallest short side of the crop, in label pixels, for the corner lines. When helper lines are
// on, a smaller crop gets no centre marking at all.
constexpr int kMarkingSide = 120;

int R(float v) { return Helper::RoundToInt(v); }

// Splits r at fraction f (vertical: columns, else rows); first keeps the part before the cut.
QRect Split(const QRect& r, bool vertical, float f, bool first) {
    if (vertical) {
        // The span is right minus left, not QRect::width(), and both halves keep the cut line, so
        // they share one pixel. Example: left 0, right 100, f 0.382 gives cut 38, so the halves
        // are 0..38 and 38..100.
        const int cut = std::clamp(r.left() + R(float(std::max(0, r.right() - r.left())) * f), r.left(), r.right());
        return first ? QRect(QPoint(r.left(), r.top()), QPoint(cut, r.bottom()))
                     : QRect(QPoint(cut, r.top()), QPoint(r.right(), r.bottom()));
    }
    const int cut = std::clamp(r.top() + R(float(std::max(0, r.bottom() - r.top())) * f), r.top(), r.bottom());
    return first ? QRect(QPoint(r.left(), r.top()), QPoint(r.right(), cut))
                 : QRect(QPoint(r.left(), cut), QPoint(r.right(), r.bottom()));
}

}  // namespace

void CCropFrame::SpiralStep(const SCropData& d, int kind, QRect r, int depth,
                            std::vector<SSpiralArc>& arcs, std::vector<QRect>* rects) {
    // The recursion stops on an inverted rect, a ratio that is not positive (NaN included), a
    // depth of 32, or a short side under 5 pixels.
    if (r.right() < r.left() || r.bottom() < r.top() || !(d.fHelperRatio > 0.0f) || depth >= 32 ||
        std::min(r.width(), r.height()) < 5)
        return;
    const float ratio = d.fHelperRatio;
    // rr is the ratio and s is its complement, each clamped to 0.1..0.9. A ratio of 0.618 gives rr
    // 0.618 and s 0.382.
    const float rr = Helper::Clamp(0.1f, ratio, 0.9f), s = Helper::Clamp(0.1f, 1.0f - ratio, 0.9f);
    const bool fx = d.bHelperFlipX, fy = d.bHelperFlipY;
    QRect piece, rest;
    // Traced case by case, the piece always takes share s of the split axis and rest takes rr.
    // Unflipped, the piece lies left, top, right or bottom for kinds 0..3, and the flip of that
    // axis moves it to the opposite side.
    switch (kind) {
    case 0:
        piece = Split(r, true, fx ? rr : s, !fx);
        rest = Split(r, true, fx ? rr : s, fx);
        break;
    case 1:
        piece = Split(r, false, fy ? rr : s, !fy);
        rest = Split(r, false, fy ? rr : s, fy);
        break;
    case 2:
        piece = Split(r, true, fx ? s : rr, fx);
        rest = Split(r, true, fx ? s : rr, !fx);
        break;
    default:
        piece = Split(r, false, fy ? s : rr, fy);
        rest = Split(r, false, fy ? s : rr, !fy);
        break;
    }
    if (piece.right() < piece.left() || piece.bottom() < piece.top()) return;
    if (rects) {
        // Rest is pushed before piece. PaintSpiral draws the outlines of both as the dotted grid.
        rects->push_back(rest);
        rects->push_back(piece);
    }
    // Mirroring changes which way each arc bends. Both flips add 2; an x flip alone adds 1 for
    // column kinds 0 and 2 and subtracts 1 for row kinds; a y flip alone does the reverse.
    int turn = 0;
    if (fx && fy)
        turn = 2;
    else if (fx)
        turn = (kind == 0 || kind == 2) ? 1 : -1;
    else if (fy)
        turn = (kind == 0 || kind == 2) ? -1 : 1;
    arcs.push_back({Helper::WrapInt(kind + turn, 0, 3), piece});
    // The next kind cuts the remainder on the other axis, so the pieces wind around it.
    SpiralStep(d, Helper::WrapInt(kind + 1, 0, 3), rest, depth + 1, arcs, rects);
}

std::vector<CCropFrame::SSpiralArc> CCropFrame::GoldenSpiral(const SCropData& d, std::vector<QRect>* rects) {
    std::vector<SSpiralArc> arcs;
    const int cw = m_crop.Width(), ch = m_crop.Height();
    if (cw <= 0 || ch <= 0) return arcs;
    const float x = float(cw) / float(ch);
    // Hysteresis keeps the spiral from flipping near square. Landscape (0) becomes portrait only
    // below 0.95, portrait (1) returns only above 1.05, and the unset value -1 decides at 1.0. A
    // 100x100 crop therefore keeps its previous orientation.
    if (spiralOrientation == 0)
        spiralOrientation = x < 0.95f ? 1 : 0;
    else if (spiralOrientation == 1)
        spiralOrientation = x <= 1.05f ? 1 : 0;
    else
        spiralOrientation = x < 1.0f ? 1 : 0;
    // The dedupe lists are reset on every spiral build, so PaintSpiral skips repeats only within
    // one paint.
    drawnX.clear();
    drawnY.clear();
    SpiralStep(d, spiralOrientation, QRect(QPoint(m_crop.left, m_crop.top), QPoint(m_crop.right, m_crop.bottom)),
               0, arcs, rects);
    return arcs;
}

void CCropFrame::PaintSpiral(QPainter& p, const SCropData& d) {
    const int cw = m_crop.Width(), ch = m_crop.Height();
    if (cw <= 0 || ch <= 0) return;
    std::vector<QRect> rects;
    const std::vector<SSpiralArc> arcs = GoldenSpiral(d, &rects);
    p.save();
    p.setPen(QPen(QColor(Qt::gray), 1, Qt::DotLine));
    // Draws a grid line only once per coordinate. The key is the position alone, so a later line
    // on the same y or x is skipped even if its span differs.
    auto line = [&](std::vector<int32_t>& drawn, int pos, QLine l) {
        if (std::find(drawn.begin(), drawn.end(), pos) != drawn.end()) return;
        drawn.push_back(pos);
        p.drawLine(l);
    };
    for (const QRect& r : rects) {
        line(drawnY, r.top(), QLine(r.left(), r.top(), r.right(), r.top()));
        line(drawnX, r.right(), QLine(r.right(), r.top(), r.right(), r.bottom()));
        line(drawnY, r.bottom(), QLine(r.left(), r.bottom(), r.right(), r.bottom()));
        line(drawnX, r.left(), QLine(r.left(), r.top(), r.left(), r.bottom()));
    }
    p.setPen(QPen(QColor(Qt::lightGray), 1, Qt::DashLine));
    // For each kind: x and y offsets in piece widths and heights, then the start angle. The box is
    // the full ellipse, twice the piece less one, and the piece is its top-left, top-right,
    // bottom-right or bottom-left quarter for kinds 0..3. The arc sweeps 90 degrees from the given
    // angle.
    static constexpr int kOffsets[4][3] = {{0, 0, 90}, {-1, 0, 0}, {-1, -1, 270}, {0, -1, 180}};
    for (const SSpiralArc& a : arcs) {
        const int w = a.piece.width(), h = a.piece.height();
        const QRectF box(a.piece.left() + kOffsets[a.kind][0] * w, a.piece.top() + kOffsets[a.kind][1] * h,
                         2 * w - 1, 2 * h - 1);
        Helper::DrawRectArcWithShadow(&p, box, float(kOffsets[a.kind][2]), 90.0f, 1.0f);
    }
    p.restore();
}

void CCropFrame::PaintHelperLines(QPainter& p, const SCropData& d) const {
    // With ratio 1/3, r and s are 0.333 and 0.667, giving a thirds grid. A crop at left 0 and
    // width 300 gets vertical lines at 100 and 200.
    if (!(d.fHelperRatio > 0.0f)) return;
    const float r = Helper::Clamp(0.1f, d.fHelperRatio, 0.9f);
    const float s = Helper::Clamp(0.1f, 1.0f - d.fHelperRatio, 0.9f);
    const int cw = std::max(0, m_crop.Width()), ch = std::max(0, m_crop.Height());
    p.save();
    p.setPen(QPen(QColor(Qt::lightGray), 1, Qt::DashLine));
    for (float f : {r, s}) {
        const int x = m_crop.left + R(float(cw) * f), y = m_crop.top + R(float(ch) * f);
        Helper::DrawLinesWithShadow(&p, QLineF(x, m_crop.top, x, m_crop.bottom), 1.0f);
        Helper::DrawLinesWithShadow(&p, QLineF(m_crop.left, y, m_crop.right, y), 1.0f);
    }
    p.restore();
}

void CCropFrame::PaintCentreMarking(QPainter& p, const SCropData& d) const {
    const QPointF c(R(float(m_crop.left + m_crop.right) / 2.0f), R(float(m_crop.top + m_crop.bottom) / 2.0f));
    const int e = std::min(std::max(0, m_crop.Width()), std::max(0, m_crop.Height()));
    // Without helper lines the circle is always drawn. With them, a crop whose short side is under
    // 120 gets no marking.
    if (d.iHelperLines != 0 && e < kMarkingSide) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(kShadow), 5));
    p.drawEllipse(c, 6.0, 6.0);
    p.setPen(QPen(QColor(Qt::white), 3));
    p.drawEllipse(c, 6.0, 6.0);
    if (e >= kMarkingSide) {
        p.setOpacity(0.5);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QPointF corners[4] = {{double(m_crop.left), double(m_crop.top)},
                                    {double(m_crop.right), double(m_crop.top)},
                                    {double(m_crop.right), double(m_crop.bottom)},
                                    {double(m_crop.left), double(m_crop.bottom)}};
        // Pass 0 lays a 3-pixel dark line and pass 1 a 1-pixel white one over it. Each corner line
        // is trimmed by 18 pixels at both ends, so a length of 100 runs from 18 to 82, and lines
        // of 36 or less are skipped.
        for (int pass = 0; pass < 2; ++pass) {
            p.setPen(pass == 0 ? QPen(QColor(kShadow), 3) : QPen(QColor(Qt::white), 1));
            for (const QPointF& k : corners) {
                QLineF l(k, c);  // corner towards the centre
                const double len = l.length();
                if (len <= 36.0) continue;
                const QPointF a = l.pointAt(18.0 / len), b = l.pointAt((len - 18.0) / len);
                p.drawLine(QLineF(a, b));
            }
        }
    }
    p.restore();
}

void CCropFrame::PaintHandle(QPainter& p, const CCropHandle& h) const {
    // The move handle covers the crop area and has no drawn shape.
    if (!h.visible || h.edges == CCropHandle::eMove) return;
    const int c = settings.unit;
    std::vector<QPointF> pts;
    // Edge masks 3, 6, 12 and 9 are the four corner pairs. The 11-point L outline is given for the
    // top-left corner and mirrored by dx and dy for the other three, with every size scaled by the
    // unit c.
    if (h.edges == 3 || h.edges == 6 || h.edges == 12 || h.edges == 9) {
        const int dx = (h.edges & CCropHandle::eRight) ? -1 : 1;
        const int dy = (h.edges & CCropHandle::eBottom) ? -1 : 1;
        const int base[11][2] = {{2 - c, -c}, {3 * c - 2, -c}, {3 * c, 2 - c}, {3 * c, c - 2}, {3 * c - 2, c}, {c, c},
                                 {c, 3 * c - 2}, {c - 2, 3 * c}, {2 - c, 3 * c}, {-c, 3 * c - 2}, {-c, 2 - c}};
        for (const auto& b : base) pts.emplace_back(h.x + b[0] * dx, h.y + b[1] * dy);
    } else if (h.edges == CCropHandle::eLeft || h.edges == CCropHandle::eRight) {
        // Side handles get a bar 2c wide and 6c tall; top and bottom handles below get one 6c wide
        // and 2c tall. Both have corners cut by 2 pixels.
        const int base[8][2] = {{-c, 2 - 3 * c}, {2 - c, -3 * c}, {c - 2, -3 * c}, {c, 2 - 3 * c},
                                {c, 3 * c - 2},  {c - 2, 3 * c},  {2 - c, 3 * c},  {-c, 3 * c - 2}};
        for (const auto& b : base) pts.emplace_back(h.x + b[0], h.y + b[1]);
    } else {
        const int base[8][2] = {{-3 * c, 2 - c}, {2 - 3 * c, -c}, {3 * c - 2, -c}, {3 * c, 2 - c},
                                {3 * c, c - 2},  {3 * c - 2, c},  {2 - 3 * c, c},  {-3 * c, c - 2}};
        for (const auto& b : base) pts.emplace_back(h.x + b[0], h.y + b[1]);
    }
    p.save();
    p.setPen(QPen(h.hovered ? QColor(64, 64, 64) : QColor(32, 32, 32), 1));
    p.setBrush(h.hovered ? QColor(Qt::white) : QColor(160, 160, 160));
    Helper::DrawPolygon(&p, pts.data(), int(pts.size()));
    p.restore();
}

void CCropFrame::Paint(QPainter& p, const SCropData& d, const QColor& outline) {
    // Nothing is drawn until SetImageRect has set the picture rect.
    if (m_picture.IsEmpty()) return;
    p.save();
    p.setPen(QPen(outline, 1, Qt::DashDotLine));
    const SBoundedRect& c = m_crop;
    p.drawLine(c.left, c.top, c.right, c.top);
    p.drawLine(c.left, c.top, c.left, c.bottom);
    p.drawLine(c.left, c.bottom, c.right, c.bottom);
    p.drawLine(c.right, c.top, c.right, c.bottom);
    p.restore();
    if (d.bCenterMarking) PaintCentreMarking(p, d);
    if (d.iHelperLines == 1) PaintHelperLines(p, d);
    else if (d.iHelperLines == 2) PaintSpiral(p, d);
    // All handles stay hidden while any one of them is being dragged.
    const bool dragging = std::any_of(m_handles.begin(), m_handles.end(), [](const CCropHandle& h) { return h.dragging; });
    if (!dragging)
        for (const CCropHandle& h : m_handles) PaintHandle(p, h);
}
