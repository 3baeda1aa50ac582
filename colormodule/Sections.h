// The side sections of the colour module dialog: the image section around the view, the radar
// (overview of the whole picture with the visible part marked, zoom slider, 1:1), the display
// section (real-time switch, pickable-mask colour, eight marker colours), the histogram with
// the colour under the pointer, and the page section with the close button.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <memory>

#include "app/widgets/BaseLabel.h"
#include "app/widgets/Buttons.h"
#include "colormodule/ModuleData.h"

class CColorModule;
class QButtonGroup;
class QAbstractButton;

namespace GUI {
class CSlider;
class CColorElement;
}

namespace ColorModule {

class CImage;

class CImageControls : public GUI::CLocalSectionFrame {
    Q_OBJECT
public:
    CImageControls(CColorModule* dialog, QWidget* parent);
    CImage* Image() const { return m_pImage; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);

public slots:
    void OnUpdate(unsigned int uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }

private:
    CImage* m_pImage;
};

class CRadarImage : public GUI::CBaseLabel {
    Q_OBJECT
public:
    CRadarImage(CColorModule* dialog, QWidget* parent);
    // The whole base picture scaled into the label (fitted, centred).
    bool UpdateImage();
    const QImage& Image() const { return m_image; }
    QRectF DrawRect() const { return m_drawRect; }
    QRectF ZoomArea() const { return m_zoomArea; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);
    void SigWheel(int iDelta);
    void SigSetZoomCenter(QPointF fPntCenterRel);

public slots:
    void OnSetZoomArea(QRectF fRectZoomAreaRel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CentreAt(const QPointF& widgetPoint);

    CColorModule* m_pDialog;
    Helper::CARGB32Buffer m_pixels;
    QImage m_image;
    QRectF m_drawRect;
    QRectF m_zoomArea;
};

class CRadarControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    CRadarControls(CColorModule* dialog, bool disableWhilePicking, QWidget* parent);
    void Update(unsigned uiUpdateFlags);
    CRadarImage* Radar() const { return m_pRadar; }
    GUI::CSlider* ZoomSlider() const { return m_pSlider; }
    QAbstractButton* OneToOneButton() const { return m_pOneToOne; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);

public slots:
    void OnUpdate(unsigned int uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }
    void OnZoom();

private:
    CColorModule* m_pDialog;
    bool m_bDisableWhilePicking;
    CRadarImage* m_pRadar;
    GUI::CSlider* m_pSlider;
    GUI::CPushButton* m_pOneToOne;
};

class CDisplayControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    CDisplayControls(CColorModule* dialog, bool disableWhilePicking, QWidget* parent);
    // Buttons from the state (silently).
    void Refresh();
    bool IsRealtime() const { return m_bRealtime; }
    int MarkerColorId() const { return m_iMarkerColor; }
    int PickableMaskColorId() const { return m_iPickableMaskColor; }
    // Marker colours 0..7 (any other id white); pickable-mask colour black (0) or white (1).
    static QColor MarkerColor(int id);
    static QColor PickableMaskColor(int id);
    QColor GetMarkerColor() const { return MarkerColor(m_iMarkerColor); }
    QColor GetPickableMaskColor() const { return PickableMaskColor(m_iPickableMaskColor); }
    bool DisablesWhilePicking() const { return m_bDisableWhilePicking; }
    QAbstractButton* RealtimeButton() const { return m_pRealtime; }
    QAbstractButton* PickableMaskButton() const { return m_pPickableMask; }
    QAbstractButton* MarkerButton(int id) const;

signals:
    void SigUpdate(unsigned int uiUpdateFlags);

public slots:
    void OnRealtimeUpdate(bool bState);
    void OnMMColorChanged(int iButtonId);
    void OnPMColorChanged(bool bState);

private:
    bool m_bDisableWhilePicking;
    bool m_bRealtime = false;
    int m_iPickableMaskColor = 0;
    int m_iMarkerColor = 1;
    GUI::CPushButton* m_pRealtime;
    GUI::CPushButton* m_pPickableMask;
    QButtonGroup* m_pMarkers;
};

class CHistogrammImage : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CHistogrammImage(QWidget* parent);
    // The size the histogram is drawn at (the label's rectangle).
    QSize HistogramSize() const { return contentsRect().size(); }
    // A histogram drawn by a job.
    void SetPixels(std::shared_ptr<Helper::CARGB32Buffer> pixels);
    const QImage& Image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<Helper::CARGB32Buffer> m_pixels;
    QImage m_image;
};

class CHistogrammControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    CHistogrammControls(CColorModule* dialog, bool disableWhilePicking, QWidget* parent);
    // With eUF_HISTOGRAM the job draws the histogram of the module result.
    void Update(unsigned uiUpdateFlags, SCycleJob& job);
    void ApplyCycleResult(const SCycleResult& result);
    CHistogrammImage* Histogram() const { return m_pImage; }
    GUI::CColorElement* ColorField(int i) const { return i >= 0 && i < 3 ? m_pFields[i] : nullptr; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);

public slots:
    void OnSetMouseColor(bool bVisible, QColor Color);

private:
    CColorModule* m_pDialog;
    bool m_bDisableWhilePicking;
    CHistogrammImage* m_pImage;
    GUI::CColorElement* m_pFields[3] = {nullptr, nullptr, nullptr};
};

class CPageControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    CPageControls(CColorModule* dialog, bool disableWhilePicking, QWidget* parent);
    bool DisablesWhilePicking() const { return m_bDisableWhilePicking; }
    QAbstractButton* CloseButton() const { return m_pClose; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);

public slots:
    void OnUpdate(unsigned int uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }

private:
    bool m_bDisableWhilePicking;
    GUI::CPushButton* m_pClose;
};

// The icons of the sections, drawn in code: "CM_Realtime_on", "CM_Realtime_off",
// "CM_Zoom1To1", "CM_PickableMask"; others come from the program's icon theme.
QIcon SectionIcon(const QString& name);

}  // namespace ColorModule
