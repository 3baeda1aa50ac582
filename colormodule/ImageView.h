// The colour module's image view: the module result (or the base picture, or a colour wheel
// while a destination colour is picked) zoomable around a centre, with the mask overlay, the
// pipette cursor, a 7 x 7 pixel loupe and the colour under the pointer. The zoom arithmetic is
// ZoomMath.h; the engine steps behind Update run on the module's worker (ModuleData.h) and
// come back through ApplyCycleResult.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <memory>

#include "app/widgets/BaseLabel.h"
#include "colormodule/ModuleData.h"
#include "colormodule/ZoomMath.h"

class CColorModule;

namespace ColorModule {

// The small top-level window beside the pointer that shows 7 x 7 image pixels enlarged.
class CLoupe : public QWidget {
public:
    static constexpr int kPixels = 7;
    static constexpr int kCell = 12;
    explicit CLoupe(QWidget* parent);
    QImage& Pixels() { return m_pixels; }
    const QImage& Pixels() const { return m_pixels; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_pixels;
};

// The application's pipette cursor, drawn here (hot spot at the tip).
QCursor PipetteCursor();

class CImage : public GUI::CBaseLabel {
    Q_OBJECT
public:
    CImage(CColorModule* dialog, QWidget* parent);
    ~CImage() override;

    // The view's part of the dialog's update cycle; the engine steps go into `job`.
    void Update(unsigned uiUpdateFlags, SCycleJob& job);
    // A job's results: the view pixels and the overlay.
    void ApplyCycleResult(const SCycleResult& result);

    bool UpdateImage();
    bool CreateColorWheelImage();
    bool IsPickable(const QPointF& rel) const;
    static bool PickColor(QColor& colour, const QImage& image, bool withAlpha, const QPointF& rel);

    // Zoom (see ZoomMath.h).
    float ZoomForScale(float x) const;
    float GetMaxZoom() const;
    void SetZoom(const QPointF& centre, float zoom);
    void SetZoomRel(float rel);
    float GetZoomRel() const;
    void UpdateGeometry();
    QPointF MapToImage(const QPointF& widgetPoint) const;
    bool IsInsideImage(const QPointF& widgetPoint) const;

    float Zoom() const { return m_fZoom; }
    QPointF ZoomCenter() const { return m_geometry.centre; }
    const SZoomGeometry& Geometry() const { return m_geometry; }
    float SavedZoom() const { return m_fSavedZoom; }
    const QImage& DisplayedImage() const { return m_displayed; }
    const QImage& OverlayImage() const { return m_overlay; }
    const QImage& WheelImage() const { return m_wheel; }
    bool PicksDestination() const { return m_bPicksDst; }
    void SetPicksDestination(bool on) { m_bPicksDst = on; }
    bool ShowsBaseImage() const { return m_bShowBase; }
    void SetShowBaseImage(bool on) { m_bShowBase = on; }
    CLoupe* Loupe() const { return m_pLoupe; }
    // The pointer over the view at a widget position / the pointer left the view.
    void MouseAt(const QPointF& position);
    void MouseLeft();
    bool IsMouseInside() const { return m_bMouseInside; }
    // Whether the overlay is drawn over the picture now.
    bool ShowsOverlay() const;

signals:
    void SigUpdate(unsigned int uiUpdateFlags);
    void SigSetZoomArea(QRectF fRectZoomAreaRel);
    void SigSetSrcColor(QColor Color, QPointF fPntImagePosRel);
    void SigSetDstColor(QColor Color, QPointF fPntImagePosRel);
    void SigMouseColor(bool bVisible, QColor Color);

public slots:
    void OnSetZoomCenter(QPointF fPntCenterRel);
    void OnDoubleClick(QPointF rfPntPos);
    void OnWheel(int iDelta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnSaveModifiedMask();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The mask part of a job: the pickable mask while a layer picks a source, else the open
    // layer's modified mask when it shows it. False when no mask is asked for.
    bool PrepareMaskJob(SCycleJob& job);
    void UpdateCursorAndLoupe();
    void EmitMouseColour();
    void ReleaseOverrideCursor();
    bool IsPickingSource() const;
    bool IsPickingAny() const;
    QRectF Frame() const { return GetFrameInnerRectF(); }

    CColorModule* m_pDialog;
    float m_fZoom = 1.0f;
    SZoomGeometry m_geometry;
    std::shared_ptr<Helper::CARGB32Buffer> m_viewPixels;  // the last delivered display pixels
    // The pixels the displayed image views: held while shown, so the worker never reuses them.
    std::shared_ptr<Helper::CARGB32Buffer> m_shownPixels;
    std::shared_ptr<Helper::CARGB32Buffer> m_overlayPixels;
    Helper::CARGB32Buffer m_wheelPixels;
    QImage m_displayed;
    QImage m_overlay;
    QImage m_wheel;
    bool m_bShowBase = false;
    bool m_bPicksDst = false;
    float m_fSavedZoom = -1.0f;
    bool m_bMouseInside = false;
    QPointF m_mousePos;
    bool m_bOverrideCursor = false;
    CLoupe* m_pLoupe = nullptr;
};

}  // namespace ColorModule
