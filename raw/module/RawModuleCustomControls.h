// The three controls of the RAW module that are widgets of their own rather than one value:
// the white-balance colour (item 4: three channel spin boxes, a swatch, pipette and reset),
// the rotation (item 72: the rotation slider, the horizon pick button and the angle-circle
// switch) and the preview grid (item 68: on/off, size and opacity, not development values).
// They reach the preview only through the controls area's signals.
#pragma once

#include <QColor>
#include <QPixmap>

#include "raw/module/RawModuleControlWidgets.h"

class QLabel;

class CRawModuleColorPicker : public CRawModuleCustomControl {
    Q_OBJECT
public:
    static constexpr int kItem = 4;
    CRawModuleColorPicker(CRawModuleControls* controls, int group, const SRawModuleCustomControlDesc& desc);
    void ResetControl() override {}
    // Swatch from the three spin boxes; the reset button only while one is off its reset value.
    void UpdateControl() override;

    CRawModuleControls* m_pControls;
    GUI::CPushButton* m_pPickButton = nullptr;
    GUI::CPushButton* m_pResetButton = nullptr;
    QLabel* m_pColorLabel = nullptr;
    QPixmap* m_pColorPixmap = nullptr;
    QColor m_Color;

signals:
    void SigControlUpdate();
    void SigPickColor(bool bState);

public slots:
    void OnControlUpdated() { emit SigControlUpdate(); }
    void OnPickColor(bool bState);
    void OnSetColor(QColor Color);
    void OnResetColor();

private:
    void ShowColor(const QColor& color);
};

class CRawModuleRotatePicker : public CRawModuleCustomControl {
    Q_OBJECT
public:
    static constexpr int kItem = 72;
    static constexpr int kSliderItem = 71;
    CRawModuleRotatePicker(CRawModuleControls* controls, int group, const SRawModuleCustomControlDesc& desc);
    // Angle circle on; line width 3 on a screen beyond 1920 x 1080 in both directions, else 1.
    void ResetControl() override;
    void UpdateControl() override;
    static int LineWidthFor(const QSize& screen) { return screen.width() > 1920 && screen.height() > 1080 ? 3 : 1; }

    bool m_bShowAngleCircle = true;
    int m_iLineWidth = 1;
    CRawModuleControls* m_pControls;
    GUI::CPushButton* m_pPickButton = nullptr;
    GUI::CPushButton* m_pAngleCircleButton = nullptr;

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigControlUpdate();
    void SigPickRotate(bool bState);

public slots:
    void OnControlUpdated() { emit SigControlUpdate(); }
    void OnPickRotate(bool bState);
    void OnSetRotate(int iRotate);
    void OnRotateCircle(bool bState);
};

class CRawModuleGridControl : public CRawModuleCustomControl {
    Q_OBJECT
public:
    static constexpr int kItem = 68;
    CRawModuleGridControl(CRawModuleControls* controls, int group, const SRawModuleCustomControlDesc& desc);
    // Off, size and opacity one half.
    void ResetControl() override;
    void UpdateControl() override;

    bool m_bGridEnabled = false;
    float m_fGridSize = 0.5f;
    float m_fGridOpacity = 0.5f;
    GUI::CPushButton* m_pGridButton = nullptr;
    GUI::CSlider* m_pSizeSlider = nullptr;
    GUI::CSlider* m_pOpacitySlider = nullptr;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnGridEnable(bool bState);
    void OnGridSize();
    void OnGridOpacity();
};
