// The selective painter's painting view: the painted result at a zoom with the selected mask's
// overlay, the pick preview and the brush at the pointer. Presses, moves and releases become the
// painter's draw, pick and fill blocks; a right drag shows the picture without the painter's
// effects until it ends. The view never changes a mask itself: every change is reported as
// SigUpdate(flags) and comes back through UpdateView (1 rebuild the display, 4 brush and dab,
// 8 pick preview, 32 repaint only around the brush).
#pragma once

#include <QCursor>
#include <QImage>
#include <QPointF>
#include <QRegion>
#include <functional>
#include <vector>

#include "app/widgets/BaseLabel.h"
#include "engine/core/EngineState.h"
#include "painter/paint/ViewGeometry.h"

class CSePa_PainterModel;

class CSePa_Image : public GUI::iCBaseLabel {
    Q_OBJECT
public:
    CSePa_Image(CSePa_PainterModel& model, QWidget* parent);

    // Back to the fitted view with no cursor (the window's opening).
    void Init();
    void ClearImage();
    void UpdateView(quint32 flags);
    // Converts the painted (or unpainted) picture for the display: when the display holds the
    // same buffer, only the rows the painter changed since, nothing when it changed nothing.
    void UpdateImage();
    void SetZoom(const QPointF& centre, float zoom);
    void SetZoomRel(float rel);
    float ZoomRel() const { return m_geo.ZoomRel(); }
    float Zoom() const { return m_geo.zoom; }
    float Zoom1To1() const { return m_geo.ZoomOneToOne(); }
    float ZoomMax() const { return m_geo.MaxZoom(); }
    const SSePa_ViewGeometry& Geometry() const { return m_geo; }
    QPoint MapToImage(const QPoint& p) const { return m_geo.MapToImagePixel(p); }
    const QImage& DisplayImage() const { return m_image; }
    bool IsShowingUnpainted() const { return m_showUnpainted; }
    QPoint CursorPos() const { return m_cursor; }
    QRegion BrushRegion() const { return SePa_BrushRegion(m_brushOld, m_brushNew); }
    // The region the last UpdateView repainted (the whole view or the brush's surroundings).
    QRegion LastRepaint() const { return m_lastRepaint; }

    void SetOverlayOpacity(float opacity) { m_overlayOpacity = opacity; }
    float OverlayOpacity() const { return m_overlayOpacity; }
    // While busy answers true (a recalculation job writes the painted result) presses and
    // releases are held back and the display is not rebuilt.
    void SetBusy(std::function<bool()> busy) { m_busy = std::move(busy); }
    bool IsBusy() const { return m_busy && m_busy(); }
    void SetCursors(const QCursor& pipette, const QCursor& fill) { m_pipette = pipette, m_fill = fill; }
    // The application override cursor this view set: 0 none, 1 pipette, 2 fill.
    int OverrideCursorKind() const { return m_overrideKind; }

signals:
    void SigImageEntered();
    void SigUpdate(quint32 flags);
    void SigSetZoomAera(const QRectF& area);

public slots:
    void OnSetZoomCenter(const QPointF& centre);
    void OnDoubleClick(const QPointF& rel);
    void OnWheel(int delta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnZoomMin();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int Mode() const;
    bool DrawMode() const;
    void UpdateGeometry();
    void SetCursorPos(const QPoint& p);
    void UpdateCursor(const QPoint& pointer);
    void SetOverride(int kind);
    void RestoreOverride();
    void UpdateBrushRect();
    quint32 ModeFlags() const;

    CSePa_PainterModel& m_model;
    SSePa_ViewGeometry m_geo;
    bool m_panning = false;
    bool m_moved = false;
    bool m_showUnpainted = false;
    QPoint m_cursor{-1, -1};
    QPoint m_press;
    QPointF m_lastRel;
    QPoint m_hover{-1, -1};
    QPoint m_lastPress{-1, -1};
    QPoint m_pointer{-1, -1};
    QRect m_brushOld, m_brushNew;
    QRegion m_lastRepaint;
    QImage m_image;
    MP_LargeBuffer<uint32_t> m_display;  // huge pages where the kernel has them; not zeroed
    size_t m_displayPixels = 0;
    // What the display was converted from.
    const uint16_t* m_convertedFrom = nullptr;
    bool m_convertedUnpainted = false;
    float m_overlayOpacity = 0.5f;
    QCursor m_pipette{Qt::CrossCursor};
    QCursor m_fill{Qt::PointingHandCursor};
    int m_overrideKind = 0;
    std::function<bool()> m_busy;
};
