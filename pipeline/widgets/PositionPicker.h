// The position picker: a thin widget over a CPickerModel (PickerModel.h) for a point, a line, a
// six-point curve, a colour or the hidden geometry sets of an operator parameter. It draws its
// view with the engine's picker drawing, takes drags, spin-box numbers, curve presets, mirrors
// and curve files, and picks points and colours on the main preview. Interface thread only.
#pragma once

#include <QLabel>
#include <QWidget>

#include <functional>

#include "app/GlobalState.h"
#include "pipeline/widgets/PickerModel.h"

class QComboBox;
class QPushButton;
class QSpinBox;
class QStackedWidget;

using f32 = float;

class ZyrPositionPickerLabel : public QLabel {
    Q_OBJECT
public:
    explicit ZyrPositionPickerLabel(QWidget* parent);

signals:
    void mouseMove(f32 fx, f32 fy);
    void mouseDrag(f32 fx, f32 fy);
    void mousePress(f32 fx, f32 fy);
    void mouseRelease(f32 fx, f32 fy);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QPointF Fraction(const QPointF& p) const;
};

// The curve-file dialogs the save and load buttons open (empty: cancelled).
class ICurveFileDialogs {
public:
    virtual ~ICurveFileDialogs() = default;
    virtual QString AskCurveFileToLoad(QWidget* parent) = 0;
    virtual QString AskCurveFileToSave(QWidget* parent) = 0;
    // A curve file could not be written (the clipboard file or a chosen one).
    virtual void CurveNotWritten(QWidget* parent, const QString& path) {}
};

// The picture a picker's view draws under its handles: the current series' preview-size RGB48
// image (pixels null: none, the flat background instead).
struct SPickerPicture {
    const uint16_t* pixels = nullptr;
    int width = 0, height = 0;
};

class ZyrPositionPicker : public QWidget, public IGlobalStateReceiver {
    Q_OBJECT
public:
    // model: the state the picker shows and edits (not owned; lives as long as the picker).
    ZyrPositionPicker(CPickerModel* model, const QString& caption, QWidget* parent);
    ~ZyrPositionPicker() override;

    CPickerModel& Model() const { return *m_model; }
    // The widgets show the model's state (spin boxes, combo) and the view is drawn anew.
    void UpdateView();
    void SyncWidgets();
    // The full-size picture's width and height for the point spin boxes; the view 233 x 349.
    void AdaptToImage(int fullWidth, int fullHeight);
    void EmitValueUpdated() { emit valueUpdated(); }

    // Where the curve clipboard "spline.ini" lives (the per-user folder, "/" at the end) and the
    // dialogs of the save and load buttons; both shared by every picker.
    static void SetCurveFolder(const QString& home);
    static void SetCurveFileDialogs(ICurveFileDialogs* dialogs);
    // Where the point, line, triangle and curve views get their picture (shared by every picker;
    // empty: no picture). Asked at each redraw, on the interface thread.
    static void SetPictureSource(std::function<SPickerPicture()> source);

    ZyrPositionPickerLabel* View() const { return m_view; }
    QComboBox* PresetCombo() const { return m_combo; }
    QSpinBox* SpinBox(int i) const { return m_spin[i]; }
    QPushButton* CurveButton(int i) const { return m_curveButtons[i]; }
    QPushButton* PipetteButton() const { return m_pipette; }
    QPushButton* PositionButton() const { return m_position; }

    // IGlobalStateReceiver: the pick on the main preview.
    void OnGlobalStateActivated() override;
    void OnGlobalStateDeactivated() override;
    bool HandleGlobalStateEvent(QObject* watched, QEvent* event) override;

signals:
    void valueUpdated();

public slots:
    void spinboxEditingFinished();
    void comboBoxIndexChanged(int index);
    void mouseMove(f32 fx, f32 fy);
    void mouseDrag(f32 fx, f32 fy);
    void mousePress(f32 fx, f32 fy);
    void mouseRelease(f32 fx, f32 fy);
    void pipetteButtonClicked();
    void OnPositionButtonClicked();
    void toClipboardButtonClicked();
    void fromClipboardButtonClicked();
    void horMirrorButtonClicked();
    void verMirrorButtonClicked();
    void saveButtonClicked();
    void loadButtonClicked();

private:
    void Tolerance(float& tx, float& ty) const;
    void PickButtonClicked(QPushButton* button, bool& underPointer);
    CPickerModel* m_model;
    CPickSession m_pick;
    QLabel* m_caption = nullptr;
    QStackedWidget* m_stack = nullptr;
    QPushButton* m_pipette = nullptr;
    QPushButton* m_position = nullptr;
    QLabel* m_spinLabel[3] = {};
    QSpinBox* m_spin[3] = {};
    QComboBox* m_combo = nullptr;
    QPushButton* m_curveButtons[6] = {};
    ZyrPositionPickerLabel* m_view = nullptr;
    bool m_pipetteUnderPointer = false;
    bool m_positionUnderPointer = false;
};
