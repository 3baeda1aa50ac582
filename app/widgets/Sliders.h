// The numeric controls of the widget library: the slider with opacity, change marker, key limit
// and double-click reset; the compound slider with caption, end labels and an optional number
// box; the spin boxes. Setters take a silent flag; a control reports a value only when it
// differs from the last one it reported; the wheel is taken only with the keyboard focus.
#pragma once

#include <QAbstractSlider>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QSlider>
#include <QSpinBox>
#include <QWheelEvent>

#include "app/widgets/OpacityLabel.h"

class QTimer;

namespace GUI {

// The wheel-with-focus rule of the spin boxes.
template <class T>
class CSpinBoxBase : public T {
public:
    explicit CSpinBoxBase(QWidget* parent = nullptr) : T(parent) {
        this->setContextMenuPolicy(Qt::NoContextMenu);
        this->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
        this->setKeyboardTracking(false);
        this->setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void wheelEvent(QWheelEvent* event) override {
        if (this->hasFocus()) T::wheelEvent(event);
        else event->ignore();
    }
    void focusInEvent(QFocusEvent* event) override {
        this->setFocusPolicy(Qt::WheelFocus);
        T::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        this->setFocusPolicy(Qt::StrongFocus);
        T::focusOutEvent(event);
    }
};

class CSpinBox : public CSpinBoxBase<QSpinBox> {
public:
    explicit CSpinBox(QWidget* parent = nullptr);
    CSpinBox(QWidget* parent, int minimum, int maximum);
};

class CDoubleSpinBox : public CSpinBoxBase<QDoubleSpinBox> {
public:
    explicit CDoubleSpinBox(QWidget* parent = nullptr);
};

class CSpinBoxExt : public QSpinBox {
    Q_OBJECT
public:
    CSpinBoxExt(QWidget* parent, int minimum, int maximum);

    bool SetValue(int value, bool silent);
    void SetDefaultValue(int value);
    void SetReferenceValue(int value);
    void ResetToDefault(bool silent);
    bool IsAtDefault() const { return value() == m_iDefaultValue; }
    bool IsAtReference() const { return m_bMarkerEnabled && value() == m_iReferenceValue; }
    void SetMarkerEnabled(bool on) { m_bMarkerEnabled = on; }
    void SetMarkerColor(const QColor& color) { m_MarkerColor = color; }
    void SetBaseStyle(const QString& style) { m_sStyle = style; }
    int DefaultValue() const { return m_iDefaultValue; }

signals:
    void SigValueChanged();

public slots:
    void ValueChanged();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void RefreshStyle();
    int Clamped(int value) const;

    int m_iDefaultValue;
    int m_iReferenceValue;
    int m_iLastEmitted;
    bool m_bMarkerEnabled = false;
    QColor m_MarkerColor = Qt::red;
    QString m_sStyle;
};

class COpacitySlider : public COpacityBase<QSlider> {
    Q_OBJECT
public:
    COpacitySlider(int minimum, int maximum, QWidget* parent = nullptr);

    bool SetValue(int value, bool silent);
    void SetGrooveGradient(const QString& stops);
    bool IsOnHandle(const QPoint& point) const;

    void SetQuantiseFromMinimum(bool on) { m_bQuantiseFromMinimum = on; }
    void SetDefaultValue(int value) { m_iDefaultValue = Clamped(value); }
    void SetReferenceValue(int value) { m_iReferenceValue = Clamped(value); }
    int DefaultValue() const { return m_iDefaultValue; }
    int ReferenceValue() const { return m_iReferenceValue; }
    void SetMarkerEnabled(bool on) { m_bMarkerEnabled = on; }
    bool MarkerEnabled() const { return m_bMarkerEnabled; }
    void SetMarkerColor(const QColor& color) { m_MarkerColor = color; }
    int HoverControl() const { return m_iHoverControl; }
    QTimer* KeyTimer() const { return m_pKeyTimer; }
    int Clamped(int value) const;

signals:
    void SigValueChanged();
    void SigSliderReleased();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();
    void ValueChanged();
    void SliderReleased();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void RefreshStyle();
    void UpdateHover(const QPoint& position);
    QRect HandleRect() const;
    QRect GrooveRect() const;

    bool m_bQuantiseFromMinimum = false;
    bool m_bResetByDoubleClick = false;
    bool m_bJumpedOnRelease = false;
    bool m_bMarkerEnabled = false;
    int m_iDefaultValue;
    int m_iReferenceValue;
    int m_iLastEmitted;
    QTimer* m_pKeyTimer = nullptr;
    int m_iHoverControl = 0;
    QColor m_MarkerColor = Qt::red;
    QString m_sStyle;
    int m_iWheelRemainder = 0;
};

class CSlider : public QWidget {
    Q_OBJECT
public:
    // Without number box, range 0..100.
    CSlider(QWidget* parent, const QString& caption, const QString& leftText,
            const QString& rightText);
    // With number box; a spin width above 0 fixes the box's width.
    CSlider(QWidget* parent, const QString& caption, const QString& leftText,
            const QString& rightText, const QString& unit, int minimum, int maximum,
            int spinWidth);

    void SetValue(int value, bool silent);
    void SetValueRel(float relative, bool silent);
    int GetValue() const { return m_iValue; }
    float GetValueRel() const;
    void SetDefaultValue(int value);
    int SetDefaultValueRel(float relative);
    void SetReferenceValueRel(float relative);
    void SetMarkerEnabled(bool on);
    void SetMarkerColor(const QColor& color);
    bool IsAtReference() const;
    void SetQuantiseFromMinimum(bool on);
    void SetTracking(bool on) { m_bTracking = on; }
    void SetEnabled(bool on);
    bool IsEnabled() const;
    void TriggerAction(QAbstractSlider::SliderAction action);
    void SetGrooveGradient(const QString& stops);
    void SetOpacity(float opacity);
    static QString FontStyle(int px);

    int Minimum() const { return m_iMinimum; }
    int Maximum() const { return m_iMaximum; }
    COpacitySlider* Slider() const { return m_pSlider; }
    CSpinBoxExt* SpinBox() const { return m_pSpinBox; }
    COpacityLabel* LeftLabel() const { return m_pLeftLabel; }
    COpacityLabel* RightLabel() const { return m_pRightLabel; }
    COpacityLabel* CaptionLabel() const { return m_pCaptionLabel; }
    COpacityLabel* UnitLabel() const { return m_pUnitLabel; }

signals:
    void SigValueChanged();
    void SigControlFinished();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();
    void SliderUpdated();
    void SpinBoxUpdated();

protected:
    bool event(QEvent* event) override;

private:
    void Build(const QString& caption, QString leftText, QString rightText, const QString& unit,
               int minimum, int maximum, bool withNumberBox, int spinWidth);
    bool InternalSet(int value);
    void Report(bool silent);

    int m_iMinimum = 0;
    int m_iMaximum = 100;
    int m_iValue = 50;
    int m_iLastEmitted = 50;
    bool m_bFullOpacity = false;
    bool m_bTracking = false;
    bool m_bFinishPending = false;
    COpacitySlider* m_pSlider = nullptr;
    CSpinBoxExt* m_pSpinBox = nullptr;
    COpacityLabel* m_pLeftLabel = nullptr;
    COpacityLabel* m_pCaptionLabel = nullptr;
    COpacityLabel* m_pRightLabel = nullptr;
    COpacityLabel* m_pUnitLabel = nullptr;
};

// Whole wheel notches (120 units each) of the event plus the remainder kept from earlier turns.
int WheelNotches(QWheelEvent* event, int& remainder);
// The single step of a compound slider from the width of its range.
int SliderStepForRange(int width);
// Blocks the box's signals when silent, sets the value and leaves the signals unblocked.
bool SetSpinBoxValueSilent(QSpinBox* box, int value, bool silent);

}  // namespace GUI
