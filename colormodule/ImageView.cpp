/*
 * Shows the colour module's picture in a zoomable frame and lets the user pick source and
 * destination colours from it. Every zoom change goes through SetZoom, which clamps the factor,
 * recomputes the geometry from the frame and picture sizes, and emits the visible area. Update
 * turns the dialog's flags into a worker job, and ApplyCycleResult takes the worker's pixel
 * buffers back. The buffers are wrapped in QImages without copying, so the buffers are held as
 * long as the images show them. While a layer picks, the pointer's widget position is mapped to
 * relative image coordinates to drive the cursor, the loupe and the colour signals.
 */
#include "colormodule/ImageView.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/widgets/Common.h"
#include "colormodule/ColorModuleDialog.h"
#include "colormodule/Sections.h"

namespace ColorModule {

// ---------------------------------------------------------------------------------------------
// Loupe and cursor

CLoupe::CLoupe(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_pixels(kPixels, kPixels, QImage::Format_RGB32) {
    // Showing the loupe must not take focus or activation from the dialog, and the loupe must not
    // catch the pointer events meant for the view beneath it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // 7 cells of 12 pixels each plus a one-pixel border on each side gives 86 x 86.
    setFixedSize(kPixels * kCell + 2, kPixels * kCell + 2);
    m_pixels.fill(Qt::black);
}

void CLoupe::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(40, 40, 40));
    painter.drawImage(QRect(1, 1, kPixels * kCell, kPixels * kCell), m_pixels);
    // The middle pixel is the one under the pointer.
    painter.setPen(QColor(255, 255, 255));
    // Cell 3 of 0..6 starts at 1 + 3 * 12 = 37. The size is kCell - 1 because a drawn rectangle's
    // outline covers one pixel more than its width.
    painter.drawRect(1 + 3 * kCell, 1 + 3 * kCell, kCell - 1, kCell - 1);
}

QCursor PipetteCursor() {
    // Built once on the first call; later calls return the same cursor.
    static const QCursor cursor = [] {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // The glass tube from the tip (bottom left) up to the bulb (top right), dark outline
        // under a light body so the cursor shows on any picture.
        for (int pass = 0; pass < 2; ++pass) {
            p.setPen(QPen(pass == 0 ? QColor(0, 0, 0) : QColor(255, 255, 255), pass == 0 ? 5.0 : 2.5,
                          Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(2.5, 29.5), QPointF(18.5, 13.5));
        }
        p.setPen(QPen(QColor(0, 0, 0), 1.5));
        p.setBrush(QColor(80, 80, 80));
        // The rubber bulb at the top right.
        p.drawEllipse(QPointF(23, 9), 6.5, 6.5);
        p.setPen(QPen(QColor(0, 0, 0), 2.0, Qt::SolidLine, Qt::RoundCap));
        // A short crossbar across the tube where it meets the bulb.
        p.drawLine(QPointF(14, 11), QPointF(21, 18));
        p.end();
        // The hot spot (2, 29) is the tip of the tube, so the picked pixel is the one the tip
        // touches.
        return QCursor(pixmap, 2, 29);
    }();
    return cursor;
}

// ---------------------------------------------------------------------------------------------
// View

CImage::CImage(CColorModule* dialog, QWidget* parent) : GUI::CBaseLabel(parent), m_pDialog(dialog) {
    // Move events must arrive without a pressed button, or the cursor, loupe and colour under the
    // pointer would not follow the pointer.
    setMouseTracking(true);
    setMinimumSize(320, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    SetFrameWidth(1.0f);
    // The loupe is a separate tool window owned by the view; it stays hidden until a source is
    // picked.
    m_pLoupe = new CLoupe(this);
    m_pLoupe->hide();
}

// Without this, the application would keep the pipette or forbidden cursor after the view is gone.
CImage::~CImage() { ReleaseOverrideCursor(); }

bool CImage::IsPickingSource() const {
    // The layer list may not exist yet; a non-negative layer index means that layer is picking a
    // source.
    return m_pDialog->LayerList() && m_pDialog->LayerList()->GetSrcPickingLayer() >= 0;
}

bool CImage::IsPickingAny() const { return m_pDialog->LayerList() && m_pDialog->LayerList()->IsPicking(); }

bool CImage::ShowsOverlay() const {
    // The overlay is either the pickable mask while a source is picked, or the open layer's
    // selection mask when that layer shows it.
    return IsPickingSource() || (m_pDialog->LayerList() && m_pDialog->LayerList()->IsOpenLayerShowingMask());
}

float CImage::ZoomForScale(float x) const { return ColorModule::ZoomForScale(Frame(), m_displayed.size(), x); }

float CImage::GetMaxZoom() const { return MaxZoom(Frame(), m_displayed.size()); }

void CImage::UpdateGeometry() {
    m_geometry = CalcZoomGeometry(Frame(), m_displayed.size(), m_fZoom, m_geometry.centre);
}

void CImage::SetZoom(const QPointF& centre, float zoom) {
    m_geometry.centre = centre;
    // A zoom of 1 is the lowest level; GetMaxZoom depends on the frame and picture sizes.
    m_fZoom = Helper::Clamp(1.0f, zoom, GetMaxZoom());
    UpdateGeometry();
    emit SigSetZoomArea(m_geometry.zoomArea);
    update();
}

float CImage::GetZoomRel() const { return ZoomToRel(m_fZoom, GetMaxZoom()); }

void CImage::SetZoomRel(float rel) {
    // The slider's relative value is turned into an absolute zoom around the current centre.
    SetZoom(m_geometry.centre, ZoomFromRel(rel, GetMaxZoom()));
    emit SigUpdate(0);
}

QPointF CImage::MapToImage(const QPointF& p) const {
    // The result is relative to the picture (0..1 across it), the form PickColor and the colour
    // signals expect.
    return ColorModule::MapToImage(GetContentsRectF(), m_geometry.drawRect, p);
}

bool CImage::IsInsideImage(const QPointF& p) const {
    const QPoint q = p.toPoint();
    // Both tests are needed because the drawn picture can extend beyond the widget's contents when
    // zoomed in.
    return contentsRect().contains(q) && m_geometry.drawRect.contains(QPointF(q));
}

void CImage::OnSetZoomCenter(QPointF centre) {
    // A hidden view ignores centre changes, so its geometry stays as it was.
    if (!isVisible()) return;
    SetZoom(centre, m_fZoom);
}

void CImage::OnDoubleClick(QPointF p) {
    if (!isVisible() || !IsInsideImage(p)) return;
    const QPointF q = MapToImage(p);
    // Toggles between zoom levels: at zoom 1, a double click zooms to one image pixel per view
    // pixel around the clicked point; otherwise it returns to zoom 1 and keeps the centre.
    if (Helper::IsEqual(m_fZoom, 1.0f))
        SetZoom(q, ZoomForScale(1.0f));
    else
        SetZoom(m_geometry.centre, 1.0f);
}

void CImage::OnWheel(int iDelta) {
    if (!isVisible()) return;
    // Each wheel event moves one step, whatever the size of its delta; a negative delta zooms out.
    SetZoom(m_geometry.centre, float(double(m_fZoom) * (iDelta < 0 ? kZoomStepOut : kZoomStepIn)));
    emit SigUpdate(0);
}

void CImage::OnZoomIn() {
    if (!isVisible()) return;
    SetZoom(m_geometry.centre, float(double(m_fZoom) * kZoomStepIn));
    emit SigUpdate(0);
}

void CImage::OnZoomOut() {
    if (!isVisible()) return;
    SetZoom(m_geometry.centre, float(double(m_fZoom) * kZoomStepOut));
    emit SigUpdate(0);
}

void CImage::OnZoom1To1() {
    if (!isVisible()) return;
    SetZoom(m_geometry.centre, ZoomForScale(1.0f));
    emit SigUpdate(0);
}

// ---------------------------------------------------------------------------------------------
// Content

bool CImage::CreateColorWheelImage() {
    // The wheel is square, with its side equal to the frame's shorter side; a 400 x 300 frame
    // gives a 300 x 300 wheel.
    const int size = int(std::min(Frame().width(), Frame().height()));
    GUI::Trace(QStringLiteral("ColorModule::CImage::CreateColorWheelImage() -> Size: %1").arg(size));
    if (size <= 0) return false;
    m_wheelPixels.Create(QSize(size, size), Helper::eCP_ON_CREATE);
    // The buffer is cleared to black, so the area around the wheel reads as value 0, which
    // IsPickable treats as not pickable.
    std::fill_n(m_wheelPixels.GetData(), size_t(size) * size_t(size), 0u);
    // The QImage reads the buffer's memory directly, at 4 bytes per pixel per row.
    m_wheel = QImage(reinterpret_cast<uchar*>(m_wheelPixels.GetData()), size, size, size * 4,
                     QImage::Format_RGB32);
    return Helper::DrawColorWheel(&m_wheel, 10, 0.0f, 1.0f, 0.0f, 1.0f, true, true);
}

bool CImage::UpdateImage() {
    if (m_bPicksDst) {
        if (m_wheel.isNull()) return false;
        // Only the first switch to the wheel saves the zoom. A non-positive value (-1) means
        // nothing is saved.
        if (!(m_fSavedZoom > 0.0f)) m_fSavedZoom = m_fZoom;
        // The wheel is always shown whole.
        m_fZoom = 1.0f;
        m_displayed = m_wheel;
        // The worker's buffer is released while the wheel is shown, so the worker can reuse it.
        m_shownPixels.reset();
    } else {
        // Restores the picture's zoom when leaving destination picking, then marks it as unsaved.
        if (m_fSavedZoom > 0.0f) {
            m_fZoom = m_fSavedZoom;
            m_fSavedZoom = -1.0f;
        }
        // With no delivered pixels, the previous image and geometry stay.
        if (!m_viewPixels || !m_viewPixels->GetData()) return false;
        const int w = m_viewPixels->GetWidth(), h = m_viewPixels->GetHeight();
        m_displayed = QImage(reinterpret_cast<const uchar*>(m_viewPixels->GetData()), w, h, w * 4,
                             QImage::Format_ARGB32);
        m_shownPixels = m_viewPixels;
    }
    // The displayed size may have changed, so the geometry and the visible area are recomputed.
    UpdateGeometry();
    emit SigSetZoomArea(m_geometry.zoomArea);
    return true;
}

bool CImage::PrepareMaskJob(SCycleJob& job) {
    SData& d = m_pDialog->Data();
    CColorLayerList* list = m_pDialog->LayerList();
    const auto valid = [](const BufferRGB48& b) { return b && b->GetData() && b->GetWidth() > 0 && b->GetHeight() > 0; };
    // Both masks are computed from the result and the intermediate picture, so both must exist and
    // match in size.
    if (!list || !valid(d.result) || !valid(d.intermediate) || d.result->GetSize() != d.intermediate->GetSize())
        return false;
    CDisplayControls* display = m_pDialog->DisplayControls();
    if (list->GetSrcPickingLayer() >= 0) {
        job.mask = SCycleJob::eMASK_PICKABLE;
        job.maskColour = display ? display->GetPickableMaskColor() : QColor(0, 0, 0);
        return true;
    }
    const int open = list->GetOpenLayer();
    // A negative index means no layer is open.
    if (open < 0 || !list->IsOpenLayerShowingMask()) return false;
    const SLayerData layer = list->GetLayerData(open);
    if (!layer.active) return false;
    // PrepareBaseData returns its reused work record, so it is copied into the job before any
    // later call overwrites it. A count of `open` takes only the layers above the open one.
    job.maskRecord = *d.PrepareBaseData(open, true);
    job.maskLayer = layer;
    job.mask = SCycleJob::eMASK_MODIFIED;
    job.maskColour = display ? display->GetMarkerColor() : QColor(255, 255, 255);
    return true;
}

void CImage::Update(unsigned flags, SCycleJob& job) {
    CColorLayerList* list = m_pDialog->LayerList();
    if (flags & eUF_COLORWHEEL) CreateColorWheelImage();
    // Without a layer list, no calculation is requested.
    if ((flags & eUF_CALC) && list) {
        // The layers above a picking layer (the user picks from the picture as it enters
        // that layer), else up to the open layer, else all.
        int count = list->GetSrcPickingLayer();
        // Example: when layer 2 is open and nothing is picked, the count is 3, so layers 0, 1 and
        // 2 are used. A count of -1 uses all layers.
        if (count < 0) {
            const int open = list->GetOpenLayer();
            count = open >= 0 ? open + 1 : -1;
        }
        job.calcRecord = *m_pDialog->Data().PrepareBaseData(count, false);
        job.calc = true;
    }
    bool changed = false;
    if (flags & eUF_IMAGE) {
        if (m_bPicksDst) {
            // The wheel is local, so it is shown at once; the picture itself waits for the
            // worker's result.
            changed = UpdateImage();
        } else {
            job.image = true;
            job.showBase = m_bShowBase;
        }
    }
    if (flags & eUF_MASK) PrepareMaskJob(job);
    UpdateCursorAndLoupe();
    // A forced repaint also redraws when nothing changed here.
    if (changed || (flags & eUF_REPAINT)) repaint();
    // Pointer state is refreshed on every cycle, even when no flags are set.
    EmitMouseColour();
}

void CImage::ApplyCycleResult(const SCycleResult& r) {
    bool changed = false;
    if (r.image) {
        // Keeping the shared buffer here keeps its memory alive while UpdateImage wraps it.
        m_viewPixels = r.viewPixels;
        changed = UpdateImage();
    }
    if (r.overlay && r.overlayPixels) {
        // The QImage below points into this buffer, so the buffer must be held for as long as the
        // overlay is shown.
        m_overlayPixels = r.overlayPixels;
        const int w = m_overlayPixels->GetWidth(), h = m_overlayPixels->GetHeight();
        m_overlay = QImage(reinterpret_cast<const uchar*>(m_overlayPixels->GetData()), w, h, w * 4,
                           QImage::Format_ARGB32);
        changed = true;
    }
    UpdateCursorAndLoupe();
    if (changed) repaint();
    EmitMouseColour();
}

void CImage::OnSaveModifiedMask() {
    CColorLayerList* list = m_pDialog->LayerList();
    if (!list) return;
    const int open = list->GetOpenLayer();
    if (open < 0) return;
    const SLayerData layer = list->GetLayerData(open);
    if (!layer.active) return;
    SCycleJob job;
    // If preparing the record fails, the failure is traced and no job is posted.
    try {
        job.saveRecord = *m_pDialog->Data().PrepareBaseData(open, true);
    } catch (const std::exception& e) {
        GUI::Trace(QStringLiteral("ColorModule::CImage::OnSaveModifiedMask() -> %1").arg(QLatin1String(e.what())));
        return;
    }
    job.saveLayer = layer;
    job.saveMask = true;
    // The mask itself is computed on the worker and comes back in the cycle's result.
    m_pDialog->PostCycleJob(std::move(job));
}

// ---------------------------------------------------------------------------------------------
// Picking

bool CImage::PickColor(QColor& colour, const QImage& image, bool withAlpha, const QPointF& r) {
    // Callers get black when the picture is null.
    colour = QColor(0, 0, 0);
    if (image.isNull()) return false;
    const int w = image.width(), h = image.height();
    // Positions outside the picture give its nearest edge pixel (NaN the first).
    const auto index = [](double t, int n) {
        const double v = t * n;
        // Example: with t = 0.5 and n = 100 the index is 50; t = 1.0 gives 99, and t = -0.2 gives
        // 0.
        return v > 0.0 ? (v < n - 1 ? int(v) : n - 1) : 0;
    };
    const int x = index(r.x(), w), y = index(r.y(), h);
    const QRgb p = image.pixel(x, y);
    colour = withAlpha ? QColor(qRed(p), qGreen(p), qBlue(p), qAlpha(p)) : QColor(qRed(p), qGreen(p), qBlue(p));
    return true;
}

bool CImage::IsPickable(const QPointF& r) const {
    CColorLayerList* list = m_pDialog->LayerList();
    if (!list) return false;
    QColor c;
    // While a source is picked, only places where the overlay is less than half opaque can be
    // picked.
    if (list->GetSrcPickingLayer() >= 0) return PickColor(c, m_overlay, true, r) && c.alphaF() < 0.5f;
    // While a destination is picked, pure black (value 0) cannot be picked, which excludes the
    // area around the wheel.
    if (list->GetDstPickingLayer() >= 0) return PickColor(c, m_displayed, false, r) && c.valueF() > 0.0f;
    return false;
}

void CImage::ReleaseOverrideCursor() {
    // Only a cursor this view pushed is popped, which keeps Qt's stack of override cursors
    // balanced.
    if (m_bOverrideCursor && QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    m_bOverrideCursor = false;
}

void CImage::UpdateCursorAndLoupe() {
    if (m_bMouseInside && IsPickingAny()) {
        const QCursor wanted =
            IsPickable(MapToImage(m_mousePos)) ? PipetteCursor() : QCursor(Qt::ForbiddenCursor);
        const QCursor* current = QApplication::overrideCursor();
        // setOverrideCursor pushes onto a stack, so it is called once; later changes replace the
        // top entry instead.
        if (!current || !m_bOverrideCursor) {
            QApplication::setOverrideCursor(wanted);
            m_bOverrideCursor = true;
        } else if (current->shape() != wanted.shape() ||
                   current->pixmap().cacheKey() != wanted.pixmap().cacheKey()) {
            QApplication::changeOverrideCursor(wanted);
        }
    } else {
        ReleaseOverrideCursor();
    }
    // The loupe: only while a source is picked and the picture is not already enlarged beyond
    // five view pixels per image pixel.
    if (m_bMouseInside && m_geometry.displayScale <= 5.0f && IsPickingSource()) {
        QImage& pixels = m_pLoupe->Pixels();
        pixels.fill(Qt::black);
        const QColor maskColour = m_pDialog->DisplayControls()
                                      ? m_pDialog->DisplayControls()->GetPickableMaskColor()
                                      : QColor(0, 0, 0);
        // The loupe samples the 7 x 7 widget pixels around the pointer (offsets -3..+3). Samples
        // outside the picture stay black, and pixels that cannot be picked show the mask colour.
        for (int i = 0; i < CLoupe::kPixels; ++i)
            for (int j = 0; j < CLoupe::kPixels; ++j) {
                const QPointF q = m_mousePos + QPointF(j - 3, i - 3);
                if (!IsInsideImage(q)) continue;
                const QPointF r = MapToImage(q);
                QColor c;
                if (!(IsPickable(r) && PickColor(c, m_displayed, false, r))) c = maskColour;
                pixels.setPixel(j, i, c.rgb());
            }
        // The loupe is a separate window, so it is placed in global coordinates, 10 pixels right
        // of and below the pointer.
        m_pLoupe->move(mapToGlobal(m_mousePos.toPoint()) + QPoint(10, 10));
        m_pLoupe->show();
        m_pLoupe->update();
    } else {
        m_pLoupe->hide();
    }
}

void CImage::EmitMouseColour() {
    QColor colour(0, 0, 0);
    bool found = false;
    // Inside the widget but outside the picture, PickColor clamps to the nearest edge pixel.
    if (m_bMouseInside) found = PickColor(colour, m_displayed, false, MapToImage(m_mousePos));
    emit SigMouseColor(found, colour);
}

void CImage::MouseAt(const QPointF& position) {
    m_bMouseInside = true;
    m_mousePos = position;
    // Only the pointer is stored here; the cursor, loupe and colour are refreshed in the cycle
    // that SigUpdate starts.
    emit SigUpdate(0);
}

void CImage::MouseLeft() {
    m_bMouseInside = false;
    emit SigUpdate(0);
}

// ---------------------------------------------------------------------------------------------
// Events

void CImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF frame = Frame();
    painter.fillRect(rect(), GetBackgroundColor());
    if (!m_displayed.isNull() && !m_geometry.drawRect.isEmpty()) {
        painter.setClipRect(frame);
        // Only the visible part of the picture is scaled.
        const QRectF area = m_geometry.zoomArea;
        // Example: a zoom area of (0.25, 0.25, 0.5, 0.5) on an 800 x 600 picture gives the source
        // rectangle (200, 150, 400, 300).
        const QRectF source(area.x() * m_displayed.width(), area.y() * m_displayed.height(),
                            area.width() * m_displayed.width(), area.height() * m_displayed.height());
        const QRectF target = m_geometry.drawRect.intersected(frame);
        // Smoothing is used only when shrinking, so enlarged pixels stay as sharp squares for
        // picking.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, m_geometry.displayScale < 1.0f);
        painter.drawImage(target, m_displayed, source);
        // The overlay uses the same source rectangle, so it is drawn only when its size equals the
        // picture's; it is also left out while the wheel is shown.
        if (!m_overlay.isNull() && !m_bPicksDst && ShowsOverlay() && m_overlay.size() == m_displayed.size())
            painter.drawImage(target, m_overlay, source);
        painter.setClipping(false);
    }
    DrawBorder(painter);
}

void CImage::mouseMoveEvent(QMouseEvent* event) {
    MouseAt(event->position());
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CImage::leaveEvent(QEvent* event) {
    MouseLeft();
    GUI::CBaseLabel::leaveEvent(event);
}

void CImage::mousePressEvent(QMouseEvent* event) {
    CColorLayerList* list = m_pDialog->LayerList();
    if (event->button() == Qt::LeftButton && list && list->IsPicking() && IsInsideImage(event->position())) {
        const QPointF r = MapToImage(event->position());
        QColor colour;
        if (IsPickable(r) && PickColor(colour, m_displayed, false, r)) {
            if (list->GetSrcPickingLayer() >= 0)
                emit SigSetSrcColor(colour, r);
            else
                emit SigSetDstColor(colour, r);
        }
        // While picking, a left click inside the picture is always consumed, even when the spot
        // cannot be picked.
        return;
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CImage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) OnDoubleClick(event->position());
}

void CImage::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta != 0) OnWheel(delta);
    // Accepting the event keeps it from reaching parent widgets.
    event->accept();
}

void CImage::resizeEvent(QResizeEvent* event) {
    GUI::CBaseLabel::resizeEvent(event);
    // The largest zoom depends on the frame size, so the current zoom is clamped again before the
    // geometry is recomputed.
    m_fZoom = Helper::Clamp(1.0f, m_fZoom, GetMaxZoom());
    UpdateGeometry();
    emit SigSetZoomArea(m_geometry.zoomArea);
}

void CImage::hideEvent(QHideEvent* event) {
    m_bMouseInside = false;
    // The loupe is a separate window, so hiding the view would otherwise leave it on screen.
    m_pLoupe->hide();
    ReleaseOverrideCursor();
    GUI::CBaseLabel::hideEvent(event);
}

}  // namespace ColorModule
