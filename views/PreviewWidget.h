// ZyrImagePreview: the main window's central widget. It shows the pixmap the main window hands
// it at a zoom of 5..1000 % (100: one pixmap pixel per screen pixel), lets the user drag the
// view, swap to the unprocessed picture with the right button and switch 1:1/fit with a double
// click, and fills the status line with the file, its size and the position and colour under
// the pointer. Its buttons (preview and real-time modes, refresh, 1:1, zoom, fit, geometry
// commands) go into the tool bar it is given. It computes no picture itself.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "views/ViewHosts.h"

class QAction;
class QLabel;
class QPushButton;
class QToolBar;
class ZyrSlider;
class _QScrollArea;
class _QPreviewLabel;

class ZyrImagePreview : public QWidget {
    Q_OBJECT
public:
    ZyrImagePreview(IPreviewHost* host, QToolBar* toolBar, QWidget* parent = nullptr);
    ~ZyrImagePreview() override;

    // The one preview (null while none exists).
    static ZyrImagePreview* Instance();

    // The post-processing dock's magnifier view (null: absent).
    void SetRadarView(IRadarView* radar) { m_pRadar = radar; }

    void SetPreviewPixmap(const QPixmap& pixmap);
    void SetRefreshNeeded(bool needed);
    void SetSkipRefreshUpdate(bool skip) { m_bSkipRefreshUpdate = skip; }
    bool IsRefreshEnabled() const;
    void HidePreviewModeButton(bool hide);
    void ResetModeButtons();
    void ClearPreview();
    void SaveZoomAndScroll();
    void RestoreZoomAndScroll();
    void FitToScreen();
    void FitToScreenOnce(bool b);
    bool IsFitOnceSet() const { return m_bFitOnce; }
    void SetPlaybackText(const QString& text) { m_strPlaybackText = text; }
    void SetSliderCaption(const QString& text) { m_strSliderCaption = text; }

    // Read access for the main window and the tests.
    int Zoom() const;
    bool IsFitChecked() const;
    QSize PixmapSize() const { return QSize(m_iPixmapWidth, m_iPixmapHeight); }
    _QScrollArea* ScrollArea() const { return m_pScrollArea; }
    _QPreviewLabel* Label() const { return m_pLabel; }
    ZyrSlider* ZoomSlider() const { return m_pZoomSlider; }
    QPushButton* PreviewModeButton() const { return m_pPreviewModeButton; }
    QPushButton* RealTimeButton() const { return m_pRealTimeButton; }
    QPushButton* RefreshButton() const { return m_pRefreshButton; }
    QPushButton* ActualSizeButton() const { return m_pActualSizeButton; }
    QPushButton* FitButton() const { return m_pFitButton; }
    QPushButton* AdditionalButton() const { return m_pAdditionalButton; }
    QAction* GeometrySpacerAction() const { return m_pGeometrySpacerAction; }
    QLabel* InfoLabel() const { return m_pInfoLabel; }
    QLabel* CameraLabel() const { return m_pCameraLabel; }
    QLabel* PositionCaption() const { return m_pPositionCaption; }
    QLabel* PositionLabel() const { return m_pPositionLabel; }
    QLabel* RedLabel() const { return m_pRedLabel; }
    QLabel* GreenLabel() const { return m_pGreenLabel; }
    QLabel* BlueLabel() const { return m_pBlueLabel; }
    QLabel* Swatch() const { return m_pSwatch; }
    const QString& PlaybackText() const { return m_strPlaybackText; }
    const QString& SliderCaption() const { return m_strSliderCaption; }

signals:
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();

public slots:
    void zoomOutClicked();
    void zoomInClicked();
    void actualSizeClicked();
    void fitToScreenClicked();
    void fitToScreenResize();
    void wheelZoom(qint32 iDelta, QPoint iPos);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void doubleClick();
    void previewModeToggled(bool bEnabled);
    void realTimeModeClicked();
    void realTimeModeToggled(bool bEnabled);
    void sliderValueUpdated();
    void resizeLabel(bool bKeepScrollBarPos);
    void resizeLabel();
    void updateFrameColor(bool bAmbient);
    void updateMirror();
    void updateFlip();
    void updateRotateLeft();
    void updateRotateRight();
    void updateStatusBar(QPoint pos, QRgb rgb);
    void clearStatusBar();
    void additionalButtonToggled(bool bChecked);
    void OnSwapImage(bool bSource);

private:
    QPushButton* MakeButton(const QString& icon, const char* tooltip, bool checkable);
    void UpdateModeIcons();
    QIcon Icon(const QString& name) const;
    void SetZoomSilent(int zoom);
    void Command(EPreviewCommand command, bool on = false);
    void MoveRadar(QPoint pixmapPos);

    IPreviewHost* m_pHost;
    IRadarView* m_pRadar = nullptr;
    QPushButton* m_pPreviewModeButton = nullptr;
    QAction* m_pPreviewModeAction = nullptr;
    QPushButton* m_pRealTimeButton = nullptr;
    QPushButton* m_pRefreshButton = nullptr;
    bool m_bSkipRefreshUpdate = false;
    unsigned char m_ambient[3] = {46, 46, 46};
    ZyrSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pActualSizeButton = nullptr;
    QPushButton* m_pFitButton = nullptr;
    QPushButton* m_pAdditionalButton = nullptr;
    QWidget* m_pGeometrySpacer = nullptr;
    QAction* m_pGeometrySpacerAction = nullptr;
    QPushButton* m_pMirrorButton = nullptr;
    QPushButton* m_pFlipButton = nullptr;
    QPushButton* m_pRotateLeftButton = nullptr;
    QPushButton* m_pRotateRightButton = nullptr;
    _QScrollArea* m_pScrollArea = nullptr;
    _QPreviewLabel* m_pLabel = nullptr;
    int m_iPixmapWidth = -1;
    int m_iPixmapHeight = -1;
    bool m_bFitOnce = false;
    bool m_bAmbientFrame = false;
    QLabel* m_pInfoLabel = nullptr;
    QLabel* m_pCameraLabel = nullptr;
    QLabel* m_pPositionCaption = nullptr;
    QLabel* m_pPositionLabel = nullptr;
    QLabel* m_pRedLabel = nullptr;
    QLabel* m_pGreenLabel = nullptr;
    QLabel* m_pBlueLabel = nullptr;
    QLabel* m_pSwatch = nullptr;
    float m_fSavedZoom = 0.0f;
    float m_fSavedScrollX = 0.0f;
    float m_fSavedScrollY = 0.0f;
    QString m_strPlaybackText;
    QString m_strSliderCaption;
};
