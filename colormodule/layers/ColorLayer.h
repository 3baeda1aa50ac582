// One colour layer of the layer list: a header row that is always shown (open button, number,
// active switch, source and destination colour with their pick buttons, remove and move
// buttons) and, while the layer is open, a tool row (invert, copy, paste, show and save mask)
// and a parameter area (colour wheel, source sliders, softness, destination sliders, the two
// contrast sliders, reset). The layer owns its SLayerData record; every change is written into
// the record and announced with SigUpdate and the update flags of UpdateFlags.h. The widgets
// are refreshed from the record only by UpdateFromData (the list's update).
#pragma once

#include <QWidget>

#include "app/widgets/Buttons.h"
#include "colormodule/LayerData.h"

class QLabel;
class QVBoxLayout;

namespace GUI {
class CColorElement;
class CSlider;
}  // namespace GUI

namespace ColorModule {

class CColorControls;
class CColorImage;

// The hue, saturation and value sliders of the source (mode 0) or destination (mode 1).
class CColorBaseControls : public QWidget {
    Q_OBJECT
public:
    enum EMode { eSOURCE = 0, eDESTINATION = 1 };
    CColorBaseControls(int mode, QWidget* parent);

    GUI::CSlider* Hue() const { return m_pHue; }
    GUI::CSlider* Sat() const { return m_pSat; }
    GUI::CSlider* Val() const { return m_pVal; }

signals:
    void SigHueFinished();
    void SigSatFinished();
    void SigValFinished();

public slots:
    void OnHue() { emit SigHueFinished(); }
    void OnSat() { emit SigSatFinished(); }
    void OnVal() { emit SigValFinished(); }

private:
    int m_iMode;
    GUI::CSlider* m_pHue = nullptr;
    GUI::CSlider* m_pSat = nullptr;
    GUI::CSlider* m_pVal = nullptr;
};

// A flat full-width headline button in the style's section colours.
class CHeadlineButton : public GUI::CPushButton {
    Q_OBJECT
public:
    explicit CHeadlineButton(const QString& text, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};

// The slider position of a hue: the hue slider shows degrees 0..359, so a hue h is set as the
// relative value h x 360/359 and read back as relative / 1.0027856.
constexpr float kHueSliderFactor = 1.0027856f;
float HueToSliderRel(float hue);
float SliderRelToHue(float relative);

// The source slider edits as plain functions on a record: each moves the selection and keeps
// its shape. OnSrcHue: the centre hue; OnSrcSat: the centre saturation (the range stays within
// 0.1..1); OnSrcVal: the minimum brightness.
void MoveSrcHue(SLayerData& data, float hue);
void MoveSrcSat(SLayerData& data, float saturation);
void MoveSrcVal(SLayerData& data, float value);

class CColorLayer : public QWidget {
    Q_OBJECT
public:
    // The panel behind each row of the layer, in the style's section colour.
    class CNestedAreaBaseWidget : public QWidget {
    public:
        explicit CNestedAreaBaseWidget(QWidget* parent);

    protected:
        void showEvent(QShowEvent* event) override;
    };

    explicit CColorLayer(CColorControls* list);
    ~CColorLayer() override;

    // Opens the layer without toggling (the others close).
    void Open();
    void StopPicking();
    void ResetState();
    void UpdateFromData();
    void SetSrcResetValues();
    void SetDstResetValues();

    SLayerData& Data() { return m_Data; }
    const SLayerData& Data() const { return m_Data; }
    int Index() const { return m_iIndex; }
    void SetIndex(int index) { m_iIndex = index; }
    bool IsOpen() const { return m_bOpen; }
    bool IsPickingSrc() const { return m_bPickingSrc; }
    bool IsPickingDst() const { return m_bPickingDst; }
    CColorControls* List() const { return m_pList; }

    // The widgets, for the list's update and for tests.
    struct SWidgets {
        GUI::CPushButton* open = nullptr;
        QLabel* number = nullptr;
        GUI::CCheckBox* active = nullptr;
        GUI::CPushButton* pickSrc = nullptr;
        GUI::CColorElement* srcColor = nullptr;
        GUI::CColorElement* dstColor = nullptr;
        GUI::CPushButton* pickDst = nullptr;
        GUI::CPushButton* remove = nullptr;
        GUI::CPushButton* moveUp = nullptr;
        GUI::CPushButton* moveDown = nullptr;
        QWidget* toolRow = nullptr;
        GUI::CPushButton* invert = nullptr;
        GUI::CPushButton* copy = nullptr;
        GUI::CPushButton* paste = nullptr;
        GUI::CPushButton* showMask = nullptr;
        GUI::CPushButton* saveMask = nullptr;
        QWidget* parameters = nullptr;
        CColorImage* wheel = nullptr;
        CHeadlineButton* srcHeadline = nullptr;
        CColorBaseControls* srcSliders = nullptr;
        GUI::CSlider* softness = nullptr;
        CHeadlineButton* dstHeadline = nullptr;
        CColorBaseControls* dstSliders = nullptr;
        GUI::CSlider* satContrast = nullptr;
        GUI::CSlider* valContrast = nullptr;
        GUI::CPushButton* reset = nullptr;
    };
    const SWidgets& Widgets() const { return m_W; }
    CColorImage* Wheel() const { return m_W.wheel; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);
    void SigRemoveLayer(int iIdx);
    void SigSaveModifiedMask();
    void SigMoveUp(int iIdx);
    void SigMoveDown(int iIdx);

public slots:
    void OnOpen(bool bOpen);
    void OnPickSrcColor(bool bPick);
    void OnPickDstColor(bool bPick);
    void OnInvert(bool bInvert);
    void OnMoveUp();
    void OnMoveDown();
    void OnCopy();
    void OnPaste();
    void OnShowModifiedMask(bool bShow);
    void OnSaveModifiedMask();
    void OnReset();
    void OnRemove();
    void OnLayerActive(bool bActive);
    void OnUpdate(unsigned int uiUpdateFlags);
    void OnSrcHeadline();
    void OnSrcHue();
    void OnSrcSat();
    void OnSrcVal();
    void OnSrcSoftness();
    void OnDstHeadline();
    void OnDstHue();
    void OnDstSat();
    void OnDstVal();
    void OnDstSatContrast();
    void OnDstValContrast();

private:
    void BuildHeader(QVBoxLayout* layout);
    void BuildToolRow(QVBoxLayout* layout);
    void BuildParameters(QVBoxLayout* layout);
    void SetPickShortcutEnabled(bool on);
    // The source (destination) values copied into the destination with the reset point taken
    // as a first or later pick takes it.
    void CopySrcToDst();

    CColorControls* m_pList;
    int m_iIndex = -1;
    SLayerData m_Data;
    bool m_bOpen = false;
    bool m_bPickingSrc = false;
    bool m_bPickingDst = false;
    SWidgets m_W;
};

// "<H4><p>" + text + "</p></H4><p></p>": the tooltip form of the colour module.
QString ToolTipHtml(const QString& text);

}  // namespace ColorModule
