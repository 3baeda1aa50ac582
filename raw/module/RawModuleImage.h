// The large RAW preview: the selected picture developed with the current values, zoomed from
// fitted up to ten times one-to-one, moved with the left button, shown brighter or darker on
// the screen only, with the unprocessed picture while the right button is held. The arithmetic
// lives in RawModuleView.
#pragma once

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QLineF>
#include <array>

#include "raw/module/RawModuleLabel.h"

class CRawModuleHistogramm;
class CRawModuleControls;
class CShortcutRegistry;

class CRawModuleImage : public CRawModuleLabel {
    Q_OBJECT
public:
    enum EMode { eMODE_NONE = 0, eMODE_MOVE = 1, eMODE_PICK_COLOR = 2, eMODE_PICK_ROTATE = 3 };
    static constexpr double kFrame = 3.0;

    CRawModuleImage(QWidget* dialog, IRawModulePipeline* pipeline, IRawModuleBusy* busy);

    void Reset();
    void ClearImages();
    void Update(bool recalculate, int exposure, const SRawModuleData& values);
    // Who draws what the preview shows, and whose grid control it reads (may be null).
    void SetHistogramm(CRawModuleHistogramm* histogramm) { m_pHistogramm = histogramm; }
    void SetControls(CRawModuleControls* controls) { m_pControls = controls; }

    float GetMaxZoom() const;
    void SetZoom(float z);
    void ZoomBy(float factor);
    void ZoomToPoint(const QPointF& relative, float factor);
    float GetZoomRel() const;
    void SetZoomRel(float rel);
    bool IsZoomable() const;
    void SetBrightnessRel(float rel);
    QRectF InnerRect() const;
    // Where the zoomed picture lies now (clamps the centre as a paint would).
    QRectF UpdateImageRect();
    QPointF MapToImageRelative(const QPointF& point);
    bool IsOnImage(const QPointF& point);
    QColor GetPixelColor(const QPointF& relative) const;
    void EmitMouseColor();
    // "zoomIn" and "zoomOut" of the registry's current group, on the preview.
    void CreateShortcuts(CShortcutRegistry& registry);

    // The cursors over the picture during the colour and the horizon pick (the program's own
    // pipette when the main window gives it).
    void SetPickCursors(const QCursor& pipette, const QCursor& cross) {
        m_PipetteCursor = pipette;
        m_CrossCursor = cross;
    }
    // The pick modes: a left click takes a pixel's colour; a line drawn with the left button
    // gives the rotation that makes it level or upright. Both keep the dialog busy with this
    // preview as abort target and end through the controls' answer to SigPick*(false).
    void StartPickingRotate();
    void EndPickingRotate();
    void EndPickingColor();
    // The pixmap pixel whose cell holds the relative point (clamped inside); false without a pixmap.
    bool GetPixelColor(QColor& color, const QPointF& relative) const;
    void PickColorAt(const QPointF& relative);
    void PickRotate(const QPointF& point);
    int CalcRotateFromLine();

    int m_eMode = eMODE_NONE;
    int m_iRotateStage = 0;
    int m_iRotateStart = 0;
    int m_iRotateNew = 0;
    int m_iRotateMax = 0;
    int m_iRotateAxis = 0;
    bool m_bRotateValid = false;
    QLineF m_lineRotate;
    bool m_bMouseOnImage = false;
    bool m_bResetZoom = false;
    bool m_bGridDrawn = false;
    float m_fZoom = 1.0f;
    float m_fBrightness = 1.0f;
    double m_dCenterX = 0.5, m_dCenterY = 0.5;
    double m_dFitRatioX = 1.0, m_dFitRatioY = 1.0;
    double m_dLastMouseX = 0.0, m_dLastMouseY = 0.0;
    QRectF m_rectImage;
    QImage m_imgView;
    QImage m_imgLayer;
    float m_fTableBrightness = 0.0f;
    std::array<int, 256> m_aBrightnessTable{};

signals:
    void SigMouseColor(bool visible, QColor color);
    void SigPickColor(bool bState);
    void SigSetColor(QColor Color);
    void SigPickRotate(bool bState);
    void SigSetRotate(int iRotate);

public slots:
    void OnZoomIn();
    void OnZoomOut();
    void OnWheel(int iDelta);
    void OnResetZoom() { m_bResetZoom = true; }
    void OnPickColor(bool bState);
    void OnPickRotate(bool bState);
    void OnAbort();

protected:
    std::vector<uint16_t>& GetCalcBuffer() override;
    void OnImageShown(const SRawModuleImageRef& image) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void ApplyBrightness();
    bool DrawGrid(QPainter& painter);
    void DrawGridLines(QPainter& painter, const QColor& color, const QPointF& shift, int step);
    void DrawCenterLines(QPainter& painter, const QColor& color);
    void DrawRotateArc(QPainter& painter);
    void DrawRotateLine(QPainter& painter);
    void UpdatePickCursor();
    static void UpdateWidgetUnderCursor();
    QPointF ToRelative(const QPointF& point) const;

    QWidget* m_pDialog;
    CRawModuleHistogramm* m_pHistogramm = nullptr;
    CRawModuleControls* m_pControls = nullptr;
    QCursor m_PipetteCursor{Qt::CrossCursor};
    QCursor m_CrossCursor{Qt::CrossCursor};
};
