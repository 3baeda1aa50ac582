// The crop window: a modal dialog that shows the current picture with the crop rectangle, the
// aspect presets and helper lines above it, the caption and the buttons below, and the
// scale-and-save dialog. Mode 0 cuts, captions and scales the result as it is saved; mode 1
// cuts the source series (no caption, no scaling). The geometry lives in CCropFrame, the target
// size in CScaleModel; these classes only show and forward.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/widgets/Buttons.h"
#include "app/widgets/Dialog.h"
#include "batch/crop/CropData.h"
#include "batch/crop/CropFrame.h"
#include "batch/crop/CropView.h"
#include "batch/crop/ScaleModel.h"

class CShortcutRegistry;
class QButtonGroup;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class CCropWindow;

// The picture the window shows: RGB48 pixels (null when there is none).
struct SCropPicture {
    const uint16_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int fullWidth = 0;   // the series' full size when the pixels are a smaller preview
    int fullHeight = 0;
};

class CCropLabel : public QLabel {
    Q_OBJECT
public:
    explicit CCropLabel(CCropWindow* window);
    CCropFrame& Frame() { return m_frame; }
    const SBoundedRect& ImageArea() const { return m_area; }
    // The letterbox fractions of the picture inside the view, mapped into the label less its
    // margin of 2 units.
    void SetImageArea(const Helper::SRangedRectF& letterbox);
    void ResetGeometry();  // frame reset and picture area cleared
    // The crop in fractions of the picture; kept until the first view update when the picture
    // rect is not known yet.
    void SetRelativeCropRect(const Helper::SRangedRectF& relative);
    bool IsCropChanged() const { return m_frame.IsCropChanged(); }
    void SetUpShortcuts(CShortcutRegistry* registry);
    // The view pixels shown in colour (the crop), in view coordinates.
    void SetInside(const QRect& inside) { m_inside = inside; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnMoveSelection(int id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasPixmap() const;
    void SyncSettings();  // ratio, centre crop and preset from the window's data
    CCropWindow* m_pWindow;
    CCropFrame m_frame;
    SBoundedRect m_area;
    Helper::SRangedRectF m_pending{0, 1, 0, 1};
    bool m_bPending = false;
    QRect m_inside;
};

class CCropTopControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CCropTopControls(CCropWindow* window);
    void SetUpAspectRatios();
    void SetFromData(const SCropData& data);
    void UpdateControls(bool moveFocus);
    void ResetButtons();  // no helper lines, switches off, list rebuilt at the next show

    QComboBox* PresetBox() const { return m_pPresetBox; }
    QDoubleSpinBox* ValueField(int i) const { return m_pValue[i]; }
    QPushButton* HelperButton(int i) const { return m_pHelper[i]; }
    QPushButton* ResetButton() const { return m_pReset; }
    QPushButton* FlipButton(int i) const { return i == 0 ? m_pFlipX : m_pFlipY; }
    QPushButton* CentreCropButton() const { return m_pCentreCrop; }
    QPushButton* CentreMarkingButton() const { return m_pCentreMarking; }

signals:
    void SigUpdate(quint32 flags);

private slots:
    void OnAspectSelected(int index);
    void OnAspectValueChanged(int field);
    void OnAspectReset();
    void OnHelperChanged(int id);

private:
    CCropWindow* m_pWindow;
    QPushButton* m_pReset = nullptr;
    QPushButton *m_pCentreMarking = nullptr, *m_pCentreCrop = nullptr;
    QPushButton *m_pFlipX = nullptr, *m_pFlipY = nullptr;
    QComboBox* m_pPresetBox = nullptr;
    QLabel* m_pColon = nullptr;
    QButtonGroup* m_pHelperGroup = nullptr;
    QDoubleSpinBox* m_pValue[2] = {};
    QPushButton* m_pHelper[4] = {};
    std::vector<int> m_presetNumbers, m_listIndices;
    bool m_bListBuilt = false;
};

class CCropSubtitleControls : public QWidget {
    Q_OBJECT
public:
    explicit CCropSubtitleControls(CCropWindow* window);
    void Reset();
    void SetFromData(const SCropData& data);
    QLineEdit* CaptionField() const { return m_pText; }
    QPushButton* SizeButton(int i) const { return m_pSize[i]; }
    QPushButton* PositionButton(int i) const { return m_pPosition[i]; }
    QPushButton* BackgroundButton() const { return m_pBackground; }

signals:
    void SigUpdate(quint32 flags);

private:
    CCropWindow* m_pWindow;
    QLineEdit* m_pText = nullptr;
    QPushButton* m_pBackground = nullptr;
    QPushButton* m_pPosition[2] = {};
    QPushButton* m_pSize[3] = {};
};

class CCropBottomControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CCropBottomControls(CCropWindow* window);
    void ShowModeButtons(int mode);
    void UpdateControls(int mode, bool cropChanged);
    QPushButton* ResetButton() const { return m_pReset; }
    QPushButton* ScaleAndSaveButton() const { return m_pScaleAndSave; }
    QPushButton* AcceptButton(int mode) const { return m_pAccept->Widget(mode); }
    QPushButton* CancelButton(int mode) const { return m_pCancel->Widget(mode); }

private:
    GUI::CPushButtonHideCapsule* m_pAccept = nullptr;
    GUI::CPushButtonHideCapsule* m_pCancel = nullptr;
    QPushButton* m_pReset = nullptr;
    QPushButton* m_pScaleAndSave = nullptr;
};

class CScaleAndSaveWindow : public GUI::CDialog {
    Q_OBJECT
public:
    explicit CScaleAndSaveWindow(CCropWindow* window);
    CScaleModel& Model() { return m_model; }
    void SetSourceSize(int width, int height);
    void Reset() { m_model.Reset(); }
    void UpdateControls();

    QComboBox* PresetBox() const { return m_pPresetBox; }
    QSpinBox* PercentBox() const { return m_pPercent; }
    QSpinBox* WidthBox() const { return m_pWidth; }
    QSpinBox* HeightBox() const { return m_pHeight; }
    QPushButton* SaveButton() const { return m_pSave; }
    QPushButton* BackButton() const { return m_pBack; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillPresetBox();
    void FocusSaveButton();

    CCropWindow* m_pWindow;
    CScaleModel m_model;
    QComboBox* m_pPresetBox = nullptr;
    QSpinBox *m_pPercent = nullptr, *m_pWidth = nullptr, *m_pHeight = nullptr;
    QPushButton *m_pSave = nullptr, *m_pBack = nullptr;
};

class CCropWindow : public GUI::CDialog {
    Q_OBJECT
public:
    using FPicture = std::function<SCropPicture()>;

    // screen: the primary screen's size (the window takes 80 % of it and its size unit).
    CCropWindow(QWidget* parent, const QSize& screen, FPicture picture);
    ~CCropWindow() override;

    static int UnitForScreenWidth(int width);  // max(3, round(width / 1440 x 3))

    // Runs the window modally; rejected unless accepted, with a copy of the data for the mode.
    SCropResult Show(int mode);
    void Reset(bool resetData, bool creation);
    void SetAspect(int preset);
    void SetAspect(float a, float b);
    SCropData GetResultData(const SCropData& data) const;
    void SetUpShortcuts(CShortcutRegistry* registry);
    void CloseWindows();

    int Unit() const { return m_iUnit; }
    int Mode() const { return m_iMode; }
    SCropData& Data() { return m_data; }
    CCropLabel* Label() const { return m_pLabel; }
    QLabel* StatusLabel() const { return m_pStatus; }
    CCropTopControls* TopControls() const { return m_pTop; }
    CCropSubtitleControls* CaptionControls() const { return m_pCaption; }
    CCropBottomControls* BottomControls() const { return m_pBottom; }
    CScaleAndSaveWindow* ScaleWindow() const { return m_pScale; }
    const CCropViewLayers& ViewLayers() const { return m_layers; }

public slots:
    void OnUpdate(quint32 flags);
    void OnResetClicked();
    void OnScaleAndSave();
    void OnAccept() { accept(); }
    void OnReject() { reject(); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void UpdateStatus();

    FPicture m_picture;
    int m_iUnit = 4;
    int m_iMode = 0;
    SCropData m_data;
    CCropViewLayers m_layers;
    CCropLabel* m_pLabel = nullptr;
    QLabel* m_pStatus = nullptr;
    CCropTopControls* m_pTop = nullptr;
    CCropSubtitleControls* m_pCaption = nullptr;
    QWidget* m_pSeparator = nullptr;
    CCropBottomControls* m_pBottom = nullptr;
    QPointer<CScaleAndSaveWindow> m_pScale;  // a child of the main window, which may go first
};
