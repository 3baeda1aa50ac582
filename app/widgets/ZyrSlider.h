// The parameter control of the processing docks and windows: a labelled horizontal slider with
// a number box, caption, unit and end texts, a default value restored by a quick double press,
// an optional groove gradient, and three signals for a changed value, a value still changing
// under the mouse and the end of the user's action. Its own QAbstractSlider range and value
// are the model; the visible slider and number box follow it.
#pragma once

#include <QAbstractSlider>
#include <QSlider>
#include <functional>

#include "app/widgets/Sliders.h"

class QLabel;
class QSpacerItem;

// Milliseconds of a steady clock; the sliders' key limits and double-press window read it.
// Tests install their own clock; an empty function restores the engine's clock.
double ZyrSliderNowMs();
void SetZyrSliderClock(std::function<double()> clock);

class _QSlider : public QSlider {
    Q_OBJECT
public:
    explicit _QSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    double m_dKeyInterval = 100.0;
    double m_dLastKeyStamp = 0.0;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_bKeyHandled = false;
    int m_iWheelRemainder = 0;
};

class ZyrSlider : public QAbstractSlider {
    Q_OBJECT
public:
    ZyrSlider(QWidget* parent, const QString& caption, const QString& leftText,
              const QString& rightText, const QString& unit, int minimum, int maximum, int step,
              int quantum, bool tracking, const QString& gradientStops, bool centred);
    ZyrSlider(QWidget* parent, const QString& caption, const QString& leftText,
              const QString& rightText, bool centred);
    ZyrSlider(QWidget* parent, const QString& leftText, const QString& rightText);
    ~ZyrSlider() override;

    void setValueSilent(int value);
    float valueRel() const;
    void setValueRel(float relative);
    void initValueRel(float relative);
    void setValueRelRounded(float relative);
    float valueRelClamped() const;
    void setDefaultValue(int value);
    void setDefaultValueRel(float relative);
    void setDefaultValueRelRounded(float relative);
    float defaultValueRel() const;
    int defaultValue() const { return m_iDefaultValue; }
    void resetToDefault();
    void setEnabledSilent(bool on);
    void setGradient(const QString& stops);
    void setSpinBoxVisible(bool on);
    void setSpinBoxWidth(int width);
    void setCaption(const QString& text);
    QString caption() const { return m_sCaption; }
    unsigned quantum() const { return m_uQuantum; }
    void setDoublePressReset(bool on) { m_bDoublePressReset = on; }

    // A radius control's maximum follows the engine's kernel-size multiplier: base maximum x
    // multiplier x 2 (the base maximum at the start value 0.5).
    void setIsRadius(bool on);
    bool isRadius() const { return m_bIsRadius; }
    // Applies the radius rule now; radius controls run it at show and whenever
    // KernelMultiplierChanged is called.
    void UpdateRadiusRange();
    // Every radius control applies the rule (the owner of the multiplier calls it after a change).
    static void KernelMultiplierChanged();
    // The single step of the automatic step (argument 5) for a range.
    static int AutomaticStep(int minimum, int maximum);

    GUI::CSpinBox* SpinBox() const { return m_pSpinBox; }
    _QSlider* Slider() const { return m_pSlider; }
    QLabel* CaptionLabel() const { return m_pCaptionLabel; }
    QLabel* UnitLabel() const { return m_pUnitLabel; }
    QLabel* LeftLabel() const { return m_pLeftLabel; }
    QLabel* RightLabel() const { return m_pRightLabel; }
    int LastReported() const { return m_iLastReported; }

signals:
    void valueUpdated();
    void controlUpdated();
    void controlFinished();

public slots:
    void spinboxUpdated();
    void sliderUpdated();
    void sliderClicked();
    void setValue(int value) { QAbstractSlider::setValue(value); }
    void setEnabled(bool on) { QWidget::setEnabled(on); }
    void updateSpinBoxValue(int value);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Build(const QString& caption, const QString& leftText, const QString& rightText,
               const QString& unit, int minimum, int maximum, int step, int quantum,
               const QString& gradientStops, bool showNumberBox, bool centred);
    int ClampToRange(int value) const;

    GUI::CSpinBox* m_pSpinBox = nullptr;
    _QSlider* m_pSlider = nullptr;
    bool m_bFontsApplied = false;
    double m_dLastPressStamp = 0.0;
    int m_iDefaultValue = 0;
    unsigned m_uQuantum = 1;
    bool m_bTracking = false;
    bool m_bDoublePressReset = true;
    QLabel* m_pLeftLabel = nullptr;
    QLabel* m_pRightLabel = nullptr;
    QLabel* m_pCaptionLabel = nullptr;
    QLabel* m_pUnitLabel = nullptr;
    QString m_sCaption;
    QString m_sUnit;
    QSpacerItem* m_pSpacer1 = nullptr;
    QSpacerItem* m_pSpacer2 = nullptr;
    int m_iBaseMinimum = 0;
    int m_iBaseMaximum = 0;
    int m_iLastReported = 2147483647;
    bool m_bIsRadius = false;
    int m_iCaptionFontPx = 12;
    int m_iUnitFontPx = 10;
    int m_iLeftFontPx = 9;
    int m_iRightFontPx = 9;
};
