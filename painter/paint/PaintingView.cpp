/*
 * Shows the painter's result picture in a zoomable, pannable widget and turns mouse input into the
 * painter's draw, pick and fill blocks. Events and zoom changes do not repaint directly: they emit
 * SigUpdate with flag bits, and UpdateView acts on them. Bit 1 reconverts the picture, 4 restamps
 * the brush in draw modes, 8 repeats the pick preview, and 32 limits the repaint to the brush
 * region. UpdateImage converts the RGB48 result into an ARGB32 buffer that m_image wraps without
 * copying. m_geo maps between widget pixels, relative picture positions and picture pixels, and
 * must be refreshed through UpdateGeometry whenever the picture or the frame changes.
 */
#include "PaintingView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "engine/core/Helper.h"
#include "engine/imaging/View.h"
#include "painter/model/PainterModel.h"

namespace {
constexpr float kZoomIn = 1.1f;
constexpr float kZoomOut = 1.0f / 1.1f;  // 0.90909089 in single precision
}  // namespace

CSePa_Image::CSePa_Image(CSePa_PainterModel& model, QWidget* parent) : GUI::iCBaseLabel(parent), m_model(model) {
    // Tracking delivers moves without a pressed button, so the brush outline and the pick preview
    // follow the hovering pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    SetFrameWidth(0);
    setMinimumSize(200, 150);
    Init();
}

int CSePa_Image::Mode() const { return m_model.Painter().Mode(); }
bool CSePa_Image::DrawMode() const { return CSePa_Painter::IsDrawMode(Mode()); }

quint32 CSePa_Image::ModeFlags() const {
    // Ask for a brush restamp in draw modes and a pick preview in pick mode, so a zoom or pan
    // redraws them at the new mapping.
    if (DrawMode()) return 4;
    return Mode() == CSePa_Painter::ePick ? 8 : 0;
}

void CSePa_Image::Init() {
    m_panning = m_moved = m_showUnpainted = false;
    m_cursor = m_hover = m_lastPress = m_pointer = QPoint(-1, -1);
    m_press = QPoint();
    m_lastRel = QPointF();
    m_brushOld = m_brushNew = QRect();
    m_geo.zoom = 1.0f;
    // Relative picture coordinates, so (0.5, 0.5) centres the whole picture at zoom 1.
    m_geo.centre = QPointF(0.5, 0.5);
    UpdateGeometry();
}

void CSePa_Image::ClearImage() {
    // m_image points into m_display, so it is dropped before the buffer it reads is freed.
    m_image = QImage();
    m_display.reset();
    m_displayPixels = 0;
    UpdateGeometry();
}

void CSePa_Image::UpdateGeometry() {
    m_geo.image = m_image.size();
    m_geo.inner = GetFrameInnerRect();
    m_geo.Update();
}

void CSePa_Image::resizeEvent(QResizeEvent* e) {
    GUI::iCBaseLabel::resizeEvent(e);
    UpdateGeometry();
    // Emitted because the visible share of the picture changes with the widget size even when the
    // zoom does not.
    emit SigSetZoomAera(m_geo.zoomArea);
}

void CSePa_Image::UpdateImage() {
    const uint16_t* src = nullptr;
    int w = 0, h = 0;
    // While the right button is held, the host's unpainted chain result is shown instead of the
    // painted picture.
    if (m_showUnpainted) {
        const SSePa_HostImage r = m_model.Host() ? m_model.Host()->GetResultImage() : SSePa_HostImage();
        if (r.IsValid()) src = r.pixels, w = r.width, h = r.height;
    } else {
        const CSePa_Painter& p = m_model.Painter();
        if (const uint16_t* pixels = p.ResultPixels()) src = pixels, w = p.ResultWidth(), h = p.ResultHeight();
    }
    if (!src) return;
    const size_t n = size_t(w) * size_t(h);
    // Only the changed rows when the display holds this very buffer as it was before.
    QRect changed;
    bool anywhere = true;
    // The changed area is taken on every painted update, even when a full conversion follows, so
    // the next partial update starts from a fresh area.
    if (!m_showUnpainted) m_model.Painter().TakeChanged(&changed, &anywhere);
    const bool sameSource = m_display && n == m_displayPixels && src == m_convertedFrom &&
                            !m_showUnpainted && !m_convertedUnpainted;
    // Recorded before the partial path returns, so the next call compares against the buffer
    // converted now.
    m_convertedFrom = src;
    m_convertedUnpainted = m_showUnpainted;
    if (sameSource && !anywhere) {
        // Whole rows are converted at full width. For changed rows 10 to 19 with w = 100, the
        // source starts 10 * 100 * 3 values in (three per RGB48 pixel) and the display 10 * 100
        // pixels in.
        const QRect rows = changed & QRect(0, 0, w, h);
        if (!rows.isEmpty())
            MP_MT_ConvertRGB48ToARGB32(w, rows.height(), src + size_t(rows.top()) * size_t(w) * 3,
                                       m_display.get() + size_t(rows.top()) * size_t(w));
        UpdateGeometry();
        return;
    }
    // The buffer is reallocated only when the pixel count changes, so a same-sized picture of
    // other dimensions reuses it.
    if (n != m_displayPixels || !m_display) {
        // Every pixel is written below: no zeroing, and the first touch happens on the
        // conversion's threads.
        m_image = QImage();
        m_display.reset();
        m_displayPixels = 0;
        m_display = MP_AllocateLargeBuffer<uint32_t>(n);
        // Both members are already reset here, so a failed allocation leaves an empty display and
        // no QImage pointing into freed memory.
        if (!m_display) throw std::bad_alloc();
        m_displayPixels = n;
    }
    MP_MT_ConvertRGB48ToARGB32(w, h, src, m_display.get());
    // QImage keeps this pointer without copying it, with a stride of 4 * w bytes, so m_display
    // must outlive m_image.
    m_image = QImage(reinterpret_cast<const uchar*>(m_display.get()), w, h, 4 * w, QImage::Format_RGB32);
    UpdateGeometry();
}

void CSePa_Image::UpdateView(quint32 flags) {
    CSePa_Painter& painter = m_model.Painter();
    if (DrawMode() && (flags & 4)) {
        // A cursor of (-1, -1) means the pointer is outside, and passes (-1, -1) as the picture
        // pixel instead of mapping it.
        painter.UpdateBrush(m_cursor, m_cursor.x() < 0 ? QPoint(-1, -1) : m_geo.MapToImagePixel(m_cursor));
        painter.Draw();
    }
    if (Mode() == CSePa_Painter::ePick && (flags & 8) && m_cursor.x() >= 0)
        painter.Pick(m_geo.MapToImagePixel(m_cursor), true);
    // Reconversion is skipped while busy, and the flag is not kept for later.
    if ((flags & 1) && !IsBusy()) UpdateImage();
    UpdateCursor(m_pointer);
    UpdateBrushRect();
    const QRegion brush = BrushRegion();
    // A brush-only update repaints just the brush region, while any picture change or empty region
    // repaints the whole widget.
    if ((flags & 32) && !(flags & 1) && !brush.isEmpty()) m_lastRepaint = brush;
    else m_lastRepaint = QRegion(rect());
    update(m_lastRepaint);
}

void CSePa_Image::UpdateBrushRect() {
    const SSePa_BrushArea& b = m_model.Painter().GetBrush();
    if (!DrawMode() || !b.IsValid()) {
        m_brushOld = m_brushNew = QRect();
        return;
    }
    // The previous rectangle is kept beside the new one, so the area the brush left can be
    // repainted too.
    m_brushOld = m_brushNew;
    m_brushNew = m_geo.BrushRect(b.iSize, b.ptView);
}

void CSePa_Image::SetZoom(const QPointF& centre, float zoom) {
    m_geo.SetZoom(centre, zoom);
    emit SigSetZoomAera(m_geo.zoomArea);
    emit SigUpdate(ModeFlags());
}

void CSePa_Image::SetZoomRel(float rel) { SetZoom(m_geo.centre, m_geo.ZoomFromRel(rel)); }

void CSePa_Image::OnSetZoomCenter(const QPointF& centre) { SetZoom(centre, m_geo.zoom); }

void CSePa_Image::OnWheel(int delta) {
    // Zooms about the current centre rather than the pointer; one step in and one out return to
    // about the same zoom.
    if (isVisible()) SetZoom(m_geo.centre, m_geo.zoom * (delta >= 0 ? kZoomIn : kZoomOut));
}
void CSePa_Image::OnZoomIn() { OnWheel(1); }
void CSePa_Image::OnZoomOut() { OnWheel(-1); }
void CSePa_Image::OnZoomMin() { SetZoom(m_geo.centre, 1.0f); }

void CSePa_Image::OnZoom1To1() {
    if (!isVisible()) return;
    // An invalid stored centre falls back to the picture's middle.
    const QPointF c = SSePa_ViewGeometry::IsValidRelPos(m_geo.centre) ? m_geo.centre : QPointF(0.5, 0.5);
    SetZoom(c, m_geo.ZoomOneToOne());
}

void CSePa_Image::OnDoubleClick(const QPointF& rel) {
    if (!isVisible()) return;
    // Double click toggles: at any zoom away from 1 (beyond a small float tolerance) it goes back
    // to 1, and at 1 it zooms to one-to-one about the clicked position.
    if (std::abs(m_geo.zoom - 1.0f) >= 1.1920929e-6f) SetZoom(m_geo.centre, 1.0f);
    else if (SSePa_ViewGeometry::IsValidRelPos(rel)) SetZoom(rel, m_geo.ZoomOneToOne());
}

void CSePa_Image::SetCursorPos(const QPoint& p) {
    // m_lastPress is cleared by every move, so only a press at the same spot without a move in
    // between (the double click's repeated press) counts as a repeat.
    m_cursor = m_lastPress = QPoint(-1, -1);
    const QRect v = m_geo.VisibleRect();
    // During a draw block the cursor is clamped to the visible rectangle even outside it, so a
    // stroke dragged past the edge continues along the border.
    if (m_model.Painter().Block() == CSePa_Painter::eDrawBlock || (v.isValid() && v.contains(p)))
        if (v.isValid()) m_cursor = Helper::BoundPoint(p, v.topLeft(), v.bottomRight());
}

void CSePa_Image::UpdateCursor(const QPoint& pointer) {
    const int mode = Mode();
    const QRect v = m_geo.VisibleRect();
    // Mode 8 gets the fill cursor and modes 6 and 7 the pipette, only while the pointer is over
    // the visible picture.
    if ((mode == 6 || mode == 7 || mode == 8) && v.isValid() && v.contains(pointer)) {
        SetOverride(mode == 8 ? 2 : 1);
        return;
    }
    RestoreOverride();
}

void CSePa_Image::SetOverride(int kind) {
    const QCursor& c = kind == 2 ? m_fill : m_pipette;
    // Qt's override cursors form a stack. m_overrideKind keeps this widget's share at one entry,
    // changed in place, so one restore removes exactly what was set.
    if (m_overrideKind == 0) QApplication::setOverrideCursor(c);
    else if (m_overrideKind != kind) QApplication::changeOverrideCursor(c);
    m_overrideKind = kind;
}

void CSePa_Image::RestoreOverride() {
    if (m_overrideKind != 0) QApplication::restoreOverrideCursor();
    m_overrideKind = 0;
}

void CSePa_Image::mousePressEvent(QMouseEvent* e) {
    GUI::iCBaseLabel::mousePressEvent(e);
    // Presses are ignored during a pan or while busy, so a second button cannot start a block
    // mid-pan.
    if (m_panning || IsBusy()) return;
    const QPoint pos = e->position().toPoint();
    quint32 flags = 0;
    bool pan = false;
    const QRect img = m_geo.rectImage;
    if (img.isValid() && img.contains(pos)) {
        CSePa_Painter& painter = m_model.Painter();
        const int mode = Mode();
        if (e->button() == Qt::LeftButton) {
            if (CSePa_Painter::IsDrawMode(mode)) {
                SetCursorPos(pos);
                painter.UpdateBrush(m_cursor, m_geo.MapToImagePixel(m_cursor));
                // The first stamp is drawn only when the painter accepts the new block.
                if (painter.BeginDrawBlock()) painter.Draw();
            } else if (mode == CSePa_Painter::ePick) {
                // Pick and fill only open their block here; the action itself happens on release
                // at the release position.
                if (pos != m_lastPress) painter.BeginPickBlock();
            } else if (mode == CSePa_Painter::eFill) {
                if (pos != m_lastPress) painter.BeginFillBlock();
            } else {
                pan = true;
            }
        } else if (e->button() == Qt::RightButton) {
            // The right button shows the unpainted picture (bit 1 reconverts it) and pans at the
            // same time, in every mode.
            m_showUnpainted = true;
            flags = 1;
            pan = true;
        }
    }
    if (pan) {
        m_press = pos;
        m_lastRel = MapToRelative(pos);
        m_panning = true;
    }
    m_lastPress = pos;
    emit SigUpdate(flags);
}

void CSePa_Image::mouseMoveEvent(QMouseEvent* e) {
    GUI::iCBaseLabel::mouseMoveEvent(e);
    const QPoint pos = e->position().toPoint();
    m_pointer = pos;
    m_hover = m_geo.rectImage.isValid() && m_geo.rectImage.contains(pos) ? pos : QPoint(-1, -1);
    SetCursorPos(pos);
    if (!m_panning) {
        const int mode = Mode();
        // 36 is bits 32 and 4: restamp the brush and repaint only its region.
        emit SigUpdate(CSePa_Painter::IsDrawMode(mode) ? 36 : (mode == CSePa_Painter::ePick ? 8 : 0));
        return;
    }
    // Also false for NaN, which would otherwise divide into the centre.
    if (!(m_geo.zoom > 0.0f)) return;
    if (DrawMode() && !m_moved) {
        const QPoint d = pos - m_press;
        // Movement beyond a squared distance of 8 counts: an offset of (2, 2) gives 8 and stays
        // put, (3, 0) gives 9 and hides the brush preview until release.
        if (d.x() * d.x() + d.y() * d.y() > 8) m_moved = true;
    }
    const QPointF rel = MapToRelative(pos);
    // The centre moves against the pointer, scaled by the zoom: with ratio 1 and zoom 2, a
    // relative move of +0.1 shifts the centre by -0.05.
    const QPointF c(m_geo.centre.x() - (rel.x() - m_lastRel.x()) * m_geo.ratio.x() / m_geo.zoom,
                    m_geo.centre.y() - (rel.y() - m_lastRel.y()) * m_geo.ratio.y() / m_geo.zoom);
    m_lastRel = rel;
    SetZoom(c, m_geo.zoom);
}

void CSePa_Image::mouseReleaseEvent(QMouseEvent* e) {
    GUI::iCBaseLabel::mouseReleaseEvent(e);
    // Returns only when busy with no pan, unpainted view or painter block open, so a block begun
    // before the busy state can still be closed.
    if (IsBusy() && !m_panning && !m_showUnpainted && m_model.Painter().Block() == CSePa_Painter::eNoBlock) return;
    const QPoint pos = e->position().toPoint();
    quint32 flags = 0;
    CSePa_Painter& painter = m_model.Painter();
    const bool inside = m_geo.rectImage.isValid() && m_geo.rectImage.contains(pos);
    if (m_panning) {
        m_panning = m_moved = false;
        // Bit 4 restamps the brush, which the pan moved relative to the picture.
        flags = 4;
    } else {
        const int mode = Mode();
        if (CSePa_Painter::IsDrawMode(mode) && painter.Block() == CSePa_Painter::eDrawBlock) {
            flags = painter.EndDrawBlock() ? 1 : 0;
        } else if (mode == CSePa_Painter::ePick && painter.Block() == CSePa_Painter::ePickBlock) {
            // A release outside the picture still closes the block but performs no pick or fill.
            if (inside) painter.Pick(m_geo.MapToImagePixel(pos), false);
            flags = painter.EndPickBlock() ? 1 : 0;
        } else if (mode == CSePa_Painter::eFill && painter.Block() == CSePa_Painter::eFillBlock) {
            if (inside) painter.Fill(m_geo.MapToImagePixel(pos));
            flags = painter.EndFillBlock() ? 1 : 0;
        }
    }
    if (m_showUnpainted) {
        m_showUnpainted = false;
        // Ending the unpainted view needs a reconversion back to the painted result.
        flags |= 1;
    }
    emit SigUpdate(flags);
}

void CSePa_Image::mouseDoubleClickEvent(QMouseEvent* e) {
    const int mode = Mode();
    const bool pointModes = CSePa_Painter::IsDrawMode(mode) || mode == CSePa_Painter::ePick;
    // In draw and pick modes the left button paints or picks, so only a right double click zooms;
    // other modes zoom with either button.
    const bool zooms = pointModes ? e->button() == Qt::RightButton
                                  : (e->button() == Qt::LeftButton || e->button() == Qt::RightButton);
    if (zooms) OnDoubleClick(m_geo.MapToImageRel(e->position().toPoint()));
    // One more press, as the base class would deliver it.
    mousePressEvent(e);
}

void CSePa_Image::wheelEvent(QWheelEvent* e) {
    SetCursorPos(e->position().toPoint());
    // The cursor is refreshed first so the brush follows the pointer. Accepting stops the wheel
    // from reaching a parent.
    if (isVisible()) SetZoom(m_geo.centre, m_geo.zoom * (e->angleDelta().y() >= 0 ? kZoomIn : kZoomOut));
    e->accept();
}

void CSePa_Image::enterEvent(QEnterEvent* e) {
    emit SigImageEntered();
    GUI::iCBaseLabel::enterEvent(e);
}

void CSePa_Image::leaveEvent(QEvent* e) {
    m_hover = m_pointer = QPoint(-1, -1);
    if (Mode() == CSePa_Painter::ePick) m_model.Masks().ClearOverlayMask();
    quint32 flags = 0;
    // During a draw block the cursor survives leaving, so the clamped stroke can go on; otherwise
    // it is cleared and the brush removed.
    if (m_model.Painter().Block() != CSePa_Painter::eDrawBlock) {
        m_cursor = QPoint(-1, -1);
        flags = 4;
    }
    emit SigUpdate(flags);
    // The override cursor is restored on leave and on hide, since neither is followed by a move
    // over this widget.
    RestoreOverride();
    GUI::iCBaseLabel::leaveEvent(e);
}

void CSePa_Image::hideEvent(QHideEvent* e) {
    RestoreOverride();
    GUI::iCBaseLabel::hideEvent(e);
}

void CSePa_Image::paintEvent(QPaintEvent*) {
    if (rect().isEmpty()) return;
    QPainter p(this);
    const QRect inner = m_geo.inner;
    const QRect img = m_geo.rectImage;
    p.fillRect(rect(), QColor(0x2e, 0x2e, 0x2e));
    p.save();
    if (img.isValid() && inner.isValid()) p.setClipRect(inner);
    if (!m_image.isNull()) {
        // Source mode writes the picture's pixels unblended over the background.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setOpacity(1.0);
        p.drawImage(img, m_image);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QImage& overlay = m_model.Masks().GetOverlayImage();
        // The overlay is drawn only at the picture's own size and never over the unpainted view.
        if (!m_showUnpainted && !overlay.isNull() && overlay.size() == m_image.size()) {
            p.setOpacity(m_overlayOpacity);
            p.drawImage(img, overlay);
        }
        if (Mode() == CSePa_Painter::ePick && m_model.Masks().IsOverlayMaskShown()) {
            const QImage& pick = m_model.Masks().GetPickPreviewImage();
            if (!pick.isNull() && pick.size() == m_image.size()) {
                p.setOpacity(1.0);
                p.drawImage(img, pick);
            }
        }
    }
    p.restore();
    // The brush outline and footprint are skipped while a draw-mode pan has moved.
    if (!DrawMode() || m_moved || m_image.isNull() || !img.isValid()) return;
    const SSePa_BrushArea& stamp = m_model.Painter().GetBrush();
    if (!stamp.IsValid()) return;
    const int side = Helper::RoundToInt(m_geo.scale * SEPA_BRUSH_FOOTPRINT);
    const int half = Helper::RoundToInt(m_geo.scale * SEPA_BRUSH_FOOTPRINT / 2.0f);
    // The outline radius is half the brush size in screen pixels: size 40 at scale 0.5 gives 10.
    const int radius = Helper::RoundToInt(stamp.iSize * 0.5f * m_geo.scale);
    p.setClipRect(img.intersected(inner));
    p.setPen(QColor(210, 210, 210, 255));
    p.setBrush(QColor(0x2e, 0x2e, 0x2e));
    p.setOpacity(0.25);
    p.drawEllipse(stamp.ptView, radius, radius);
    p.setOpacity(1.0);
    // The footprint is drawn only with exactly SEPA_BRUSH_FOOTPRINT squared ARGB32 values, scaled
    // and centred on the brush position.
    if (stamp.footprint.size() == size_t(SEPA_BRUSH_FOOTPRINT) * SEPA_BRUSH_FOOTPRINT) {
        const QImage preview(reinterpret_cast<const uchar*>(stamp.footprint.data()), SEPA_BRUSH_FOOTPRINT,
                             SEPA_BRUSH_FOOTPRINT, 4 * SEPA_BRUSH_FOOTPRINT, QImage::Format_ARGB32);
        p.drawImage(QRect(stamp.ptView.x() - half, stamp.ptView.y() - half, side, side), preview);
    }
    p.setClipping(false);
}
