// The colour wheel of a colour layer: shows the layer's source selection as an annular sector
// on the hue/saturation ring and lets the user drag its five grips (the two hue spokes, the two
// saturation arcs and the inside). Mouse events only record the mouse and the grip; the drag is
// applied by the layer list's update (ApplyDrag), which the events start through SigUpdate.
//
// The large pictures (the unshaded ring, the background, the wheel pixels and the grey picture
// of an inactive wheel) are shared by all wheels of the program, since only one layer is open at
// a time; the last wheel frees them. Everything runs on the GUI thread.
#pragma once

#include <QImage>
#include <QPointF>

#include "app/widgets/BaseLabel.h"
#include "colormodule/layers/WheelGeometry.h"

namespace ColorModule {

class CColorLayer;
struct SLayerData;

class CColorImage : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CColorImage(CColorLayer* layer);
    ~CColorImage() override;

    // The list's update: the grip under the mouse (or the grip being dragged); true when it
    // changed.
    bool UpdateHover();
    // Applies a running drag to the layer's record; true when applied.
    bool ApplyDrag();
    // The background picture at the wheel's size; true when it was created now.
    bool CreateBackground();
    // The ring shaded by the layer's selection; true when it is current.
    bool UpdateWheelImage();

    // Editing rules on the layer's record (each keeps the centres current); true when changed.
    bool SetHueStart(float x);
    bool SetHueEnd(float x);
    bool SetSatMin(float x);
    bool SetSatMax(float x);
    void MoveSelection(float hue, float saturation);

    Wheel::SGeometry Geometry() const;
    int HoverPart() const { return m_iHoverPart; }
    int DragPart() const { return m_Drag.part; }
    bool IsMouseInside() const { return m_bMouseInside; }
    void InvalidateGreyPicture() { m_bGreyPictureValid = false; }
    // Takes the mouse position and whether it is inside from the pointer itself (after the
    // wheel moved under a resting pointer).
    void RefreshMouse();
    bool IsGreyPictureValid() const { return m_bGreyPictureValid; }
    const QImage& WheelImage() const { return m_WheelImage; }

    // The shared pictures, for tests and benchmarks.
    static int InitCount();
    static bool HasSharedResources();
    static const QImage& SharedBackground();
    static const QImage& SharedBaseRing();
    static const QImage& SharedGreyPicture();

signals:
    void SigUpdate(unsigned int uiUpdateFlags);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    SLayerData& Data() const;
    Wheel::SRange Range() const;
    // Writes the range back into the record and makes the centres current.
    void StoreRange(const Wheel::SRange& range);
    // One editing rule applied to the record's range; true when it changed it.
    bool Edit(bool (*rule)(Wheel::SRange&, float), float x);
    bool IsShownActive() const;
    void PaintWheel(QPainter& painter, bool activeLook);
    void CleanUp();

    CColorLayer* m_pLayer;
    bool m_bInitialised = false;
    bool m_bMouseInside = false;
    bool m_bGreyPictureValid = false;
    QPointF m_MousePos;
    int m_iHoverPart = Wheel::eNONE;
    Wheel::SDrag m_Drag;
    QImage m_WheelImage;
};

}  // namespace ColorModule
