/*
 * Implements a compound slider that keeps its own QAbstractSlider value in step with a child
 * horizontal _QSlider and a buttonless number box, along with that child slider, which paces
 * repeated keys, turns a click on the groove into a value and takes the wheel only with focus.
 * Every value change goes through setValueSilent, which rounds to the quantum and writes all three
 * widgets with their signals blocked. The child's valueChanged, sliderReleased and sliderPressed
 * and the box's valueChanged drive sliderUpdated, spinboxUpdated and sliderClicked, which emit
 * valueUpdated only when the value differs from m_iLastReported. Radius sliders sit in a static
 * list and have their maximum rescaled from the kernel multiplier at show and on
 * KernelMultiplierChanged. Time comes from ZyrSliderNowMs, which a clock given to
 * SetZyrSliderClock replaces.
 */
#include "app/widgets/ZyrSlider.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cmath>

#include "app/MainWindowServices.h"
#include "app/widgets/Common.h"
#include "engine/core/EngineState.h"
#include "engine/core/Helper.h"

namespace {

// Gives the spin box's up and down buttons zero size; it is applied at first show and is the base
// of the enabled and disabled styles in setEnabledSilent.
constexpr const char* kNoButtons =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; "
    "height: 0px; }";
// Stored as m_iLastReported after a reset, so the next update reports any value other than INT_MAX
// even if that value did not change.
constexpr int kNone = INT_MAX;
// Two slider presses at most this many milliseconds apart reset the value to the default in
// sliderClicked.
constexpr double kDoublePressMs = 200.0;

// The function-local static exists on first use and stays empty until SetZyrSliderClock fills it.
std::function<double()>& ClockOverride() {
    static std::function<double()> clock;
    return clock;
}

// Holds every slider with setIsRadius(true); the destructor removes each slider, so
// KernelMultiplierChanged never visits a destroyed one.
QList<ZyrSlider*>& RadiusSliders() {
    static QList<ZyrSlider*> sliders;
    return sliders;
}

// A relative value limited to 0..1; NaN counts as 0.
double Unit(float r) { return r >= 0.0f ? (r <= 1.0f ? double(r) : 1.0) : 0.0; }

// Saturating conversion: NaN fails the first test and gives INT_MIN, 3e9 gives INT_MAX, and
// anything in range truncates toward zero, so 2.7 gives 2 and -2.7 gives -2.
int ToInt(double v) {
    if (!(v > double(INT_MIN))) return INT_MIN;
    if (!(v < double(INT_MAX))) return INT_MAX;
    return int(v);
}

}  // namespace

// Without an override this returns the milliseconds since the first call, taken from a
// QElapsedTimer started on that call.
double ZyrSliderNowMs() {
    if (ClockOverride()) return ClockOverride()();
    static QElapsedTimer timer;
    if (!timer.isValid()) timer.start();
    return double(timer.nsecsElapsed()) / 1e6;
}

void SetZyrSliderClock(std::function<double()> clock) { ClockOverride() = std::move(clock); }

// ---------------------------------------------------------------------------------------------

_QSlider::_QSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {
    // Strong focus is taken by click or tab but not by the wheel, so wheelEvent sees an unfocused
    // slider and passes the wheel on.
    setFocusPolicy(Qt::StrongFocus);
}

void _QSlider::mouseReleaseEvent(QMouseEvent* event) {
    // A click on the groove (not a drag of the handle) puts the value under the pointer.
    if (!isSliderDown() && width() > 0) {
        // With range 0..100 and width 200, x = 100 gives 100/200*102 + 0 - 1 = 50; x = 0 gives -1
        // and x = 200 gives 101, which setValue clamps to 0 and 100. The 64-bit subtraction cannot
        // overflow on extreme ranges.
        const double x = event->position().x();
        const double span = double(int64_t(maximum()) - minimum() + 2);
        setValue(ToInt(x / width() * span + minimum() - 1));
    }
    QSlider::mouseReleaseEvent(event);
}

void _QSlider::keyPressEvent(QKeyEvent* event) {
    const double now = ZyrSliderNowMs();
    // The first key always passes because m_bKeyHandled starts false; later keys within
    // m_dKeyInterval of the last handled one are swallowed without a step.
    if (m_bKeyHandled && now - m_dLastKeyStamp < m_dKeyInterval) return;  // dropped
    QAbstractSlider::keyPressEvent(event);
    m_dLastKeyStamp = now;
    m_bKeyHandled = true;
}

void _QSlider::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();  // the parent scrolls
        return;
    }
    // Qt limits a wheel turn to one page step, which is 0 here: one notch is one single step.
    const int steps = GUI::WheelNotches(event, m_iWheelRemainder);
    // Fractional notches from fine-grained wheels build up in m_iWheelRemainder until they make a
    // whole notch; setValue clamps the sum to the range.
    if (steps != 0) setValue(value() + steps * singleStep());
    event->accept();
}

// ---------------------------------------------------------------------------------------------

ZyrSlider::ZyrSlider(QWidget* parent, const QString& caption, const QString& leftText,
                     const QString& rightText, const QString& unit, int minimum, int maximum,
                     int step, int quantum, bool tracking, const QString& gradientStops,
                     bool centred)
    : QAbstractSlider(parent) {
    m_bTracking = tracking;
    // This constructor shows the number box; a step of 5 still becomes the automatic step inside
    // Build.
    Build(caption, leftText, rightText, unit, minimum, maximum, step, quantum, gradientStops,
          true, centred);
}

ZyrSlider::ZyrSlider(QWidget* parent, const QString& caption, const QString& leftText,
                     const QString& rightText, bool centred)
    : QAbstractSlider(parent) {
    // A percent control over 0..100: step 5 turns into AutomaticStep(0, 100), which is 5, with a
    // quantum of 1.
    Build(caption, leftText, rightText, tr("%"), 0, 100, 5, 1, QString(), true, centred);
}

ZyrSlider::ZyrSlider(QWidget* parent, const QString& leftText, const QString& rightText)
    : QAbstractSlider(parent) {
    // The number box, caption and unit are hidden, so the placeholder caption and unit texts are
    // never shown.
    Build("UNDEFINED", leftText, rightText, "UNDEFINED", 0, 100, 5, 1, QString(), false, false);
}

ZyrSlider::~ZyrSlider() { RadiusSliders().removeAll(this); }

// Picks a step that gives about twenty steps across the range, taken from a fixed ladder. For
// 0..1000, d = 50.1 truncates to 50, giving 50; for 0..255, d = 12.85 truncates to 12, giving 10;
// an empty or inverted range gives 1.
int ZyrSlider::AutomaticStep(int minimum, int maximum) {
    const int d = ToInt((double(int64_t(maximum) - minimum)) / 20.0 + 0.1);
    if (d <= 1) return 1;
    if (d == 2) return 2;
    if (d <= 7) return 5;
    if (d <= 15) return 10;
    if (d <= 36) return 25;
    if (d <= 74) return 50;
    if (d <= 174) return 100;
    if (d <= 374) return 250;
    if (d <= 749) return 500;
    if (d <= 1499) return 1000;
    if (d <= 2999) return 2000;
    if (d <= 5999) return 4000;
    return 8000;
}

void ZyrSlider::Build(const QString& caption, const QString& leftText, const QString& rightText,
                      const QString& unit, int minimum, int maximum, int step, int quantum,
                      const QString& gradientStops, bool showNumberBox, bool centred) {
    QAbstractSlider::setRange(minimum, maximum);
    // Read back after setRange because QAbstractSlider keeps min as the only value when max is
    // below min; these base limits are what UpdateRadiusRange scales from.
    m_iBaseMinimum = this->minimum();
    m_iBaseMaximum = this->maximum();
    // Exactly 5 is taken as a request for the automatic step; any other value is used as it is.
    const int singleStep = step == 5 ? AutomaticStep(minimum, maximum) : step;
    setSingleStep(singleStep);
    setPageStep(0);
    // Must come after setRange, since it reads the range: 0..100 gives a default of 50.
    setDefaultValueRel(0.5f);
    // A quantum of zero or below becomes 1, so the division in setValueSilent always has a
    // positive divisor.
    m_uQuantum = quantum > 0 ? unsigned(quantum) : 1u;
    m_sCaption = caption;
    m_sUnit = unit;

    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);

    m_pLeftLabel = new QLabel(leftText, this);
    row->addWidget(m_pLeftLabel, 0, Qt::AlignLeft | Qt::AlignBottom);

    m_pCaptionLabel = new QLabel(caption, this);
    m_pSpinBox = new GUI::CSpinBox(this);
    m_pSpinBox->setFixedWidth(40);
    m_pSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pSpinBox->setRange(this->minimum(), this->maximum());
    m_pSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pSpinBox->setKeyboardTracking(false);
    m_pUnitLabel = new QLabel(unit, this);
    // Uncentred, the caption is right-aligned in at least 90 pixels, followed by the box and the
    // unit. Centred, equal stretches around them keep the group in the middle, and the two spacers
    // are kept so setSpinBoxVisible can shrink them.
    if (!centred) {
        m_pCaptionLabel->setMinimumWidth(90);
        m_pCaptionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(m_pCaptionLabel);
        row->addSpacing(2);
        row->addWidget(m_pSpinBox);
        row->addSpacing(2);
        m_pUnitLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row->addWidget(m_pUnitLabel);
    } else {
        auto* nested = new QHBoxLayout();
        nested->addStretch(8);
        nested->addWidget(m_pCaptionLabel, 0, Qt::AlignVCenter);
        m_pSpacer1 = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        nested->addSpacerItem(m_pSpacer1);
        m_pSpinBox->setAlignment(Qt::AlignVCenter);
        nested->addWidget(m_pSpinBox);
        m_pSpacer2 = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        nested->addSpacerItem(m_pSpacer2);
        nested->addWidget(m_pUnitLabel, 0, Qt::AlignVCenter);
        nested->addStretch(8);
        row->addLayout(nested);
    }
    connect(m_pSpinBox, &QSpinBox::valueChanged, this, &ZyrSlider::spinboxUpdated);
    row->addWidget(m_pRightLabel = new QLabel(rightText, this), 0, Qt::AlignRight | Qt::AlignBottom);

    if (!showNumberBox) {
        m_pCaptionLabel->hide();
        // Hides the box and unit, and also zeroes the spacers when the layout is centred.
        setSpinBoxVisible(false);
    }

    auto* sliderRow = new QHBoxLayout();
    sliderRow->setSpacing(0);
    sliderRow->setContentsMargins(0, 0, 0, 0);
    column->addLayout(sliderRow);
    m_pSlider = new _QSlider(Qt::Horizontal, this);
    m_pSlider->setFixedHeight(14);
    m_pSlider->setRange(this->minimum(), this->maximum());
    m_pSlider->setSingleStep(singleStep);
    m_pSlider->setPageStep(0);
    // The child always emits during a drag; whether the control follows is decided by m_bTracking
    // in sliderUpdated.
    m_pSlider->setTracking(true);
    sliderRow->addWidget(m_pSlider);
    setGradient(gradientStops);

    // Slots run in connection order, so the box shows the new number before sliderUpdated reports
    // it, and the box follows a drag even when the control does not track.
    connect(m_pSlider, &QSlider::valueChanged, this, &ZyrSlider::updateSpinBoxValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &ZyrSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderReleased, this, &ZyrSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderPressed, this, &ZyrSlider::sliderClicked);
}

// The upper bound is never below the lower one, so std::clamp always gets a valid pair.
int ZyrSlider::ClampToRange(int v) const { return std::clamp(v, minimum(), std::max(minimum(), maximum())); }

void ZyrSlider::setValueSilent(int v) {
    // Nearest multiple of the quantum; a value halfway goes up.
    const double q = double(m_uQuantum);
    // With quantum 5, 12 becomes 10 and 13 becomes 15; with quantum 2, 3 becomes 4 and -3 becomes
    // -2. Each widget then clamps the result to its own range.
    v = ToInt(q * std::floor(double(v) / q + 0.5));
    {
        const QSignalBlocker blocker(this);
        QAbstractSlider::setValue(v);
    }
    if (m_pSpinBox) {
        const QSignalBlocker blocker(m_pSpinBox);
        m_pSpinBox->setValue(v);
    }
    if (m_pSlider) {
        const QSignalBlocker blocker(m_pSlider);
        m_pSlider->setValue(v);
    }
}

float ZyrSlider::valueRel() const {
    const double d = double(int64_t(maximum()) - minimum());
    // A range of zero width has no position.
    if (!(d > 0)) return 0.0f;  // an empty range has no position
    return float((double(value()) - minimum()) / d);
}

void ZyrSlider::setValueRel(float r) {
    const double u = Unit(r);
    // Scales by width + 1 and truncates, so the top end still reaches the maximum. On 0..100, 0.5
    // gives 50, and 1.0 gives 101, which each widget clamps to 100.
    setValueSilent(ToInt(minimum() + std::trunc((double(int64_t(maximum()) - minimum()) + 1.0) * u)));
}

void ZyrSlider::initValueRel(float r) {
    setValueRel(r);
    // Records the starting value as already reported, so an update that lands on the same value
    // emits nothing.
    m_iLastReported = m_pSlider ? m_pSlider->value() : value();
}

void ZyrSlider::setValueRelRounded(float r) {
    // Rounds to the nearest value instead of truncating, and r is not limited first: on 0..100,
    // 0.456 gives 46, 2.0 gives 200, which is clamped to 100, and NaN or infinity counts as 0.
    const double exact = double(int64_t(maximum()) - minimum()) * (std::isfinite(r) ? r : 0.0f);
    setValueSilent(ClampToRange(ToInt(minimum() + double(std::lround(exact)))));
}

float ZyrSlider::valueRelClamped() const {
    const double d = double(int64_t(maximum()) - minimum());
    if (!(d > 0)) return 0.0f;
    return Helper::Clamp(0.0f, float((double(value()) - minimum()) / d), 1.0f);
}

void ZyrSlider::setDefaultValue(int v) { m_iDefaultValue = ClampToRange(v); }

void ZyrSlider::setDefaultValueRel(float r) {
    const double u = Unit(r);
    // Unlike setValueRel, this scales by the width alone: on 0..9, 0.5 gives 4.5, which truncates
    // to 4.
    m_iDefaultValue = ClampToRange(ToInt(minimum() + std::trunc(double(int64_t(maximum()) - minimum()) * u)));
}

void ZyrSlider::setDefaultValueRelRounded(float r) {
    const double exact = double(int64_t(maximum()) - minimum()) * (std::isfinite(r) ? r : 0.0f);
    // On 0..9, 0.5 gives 4.5, which std::lround rounds away from zero to 5.
    m_iDefaultValue = ClampToRange(ToInt(minimum() + double(std::lround(exact))));
}

float ZyrSlider::defaultValueRel() const {
    const double d = double(int64_t(maximum()) - minimum());
    if (!(d > 0)) return 0.0f;
    return float((double(m_iDefaultValue) - minimum()) / d);
}

void ZyrSlider::resetToDefault() {
    setValueSilent(m_iDefaultValue);
    // Makes the next slider or box update report the value even if it did not move.
    m_iLastReported = kNone;
}

void ZyrSlider::setEnabledSilent(bool on) {
    {
        const QSignalBlocker blocker(this);
        QWidget::setEnabled(on);
    }
    if (!m_pSpinBox) return;
    QString style = kNoButtons;
    if (!on) {
        // The number disappears in a disabled control: text in the box's own background.
        const QColor c = m_pSpinBox->palette().color(m_pSpinBox->backgroundRole());
        // The disabled style sets the text colour to the box's background colour, alpha included.
        style += QString::asprintf(" QSpinBox { color : rgba( %i, %i, %i, %i ); }", c.red(),
                                   c.green(), c.blue(), c.alpha());
    }
    m_pSpinBox->setStyleSheet(style);
}

void ZyrSlider::setGradient(const QString& stops) {
    // Stops shorter than two characters leave the current style alone; otherwise the slider's
    // whole style sheet is replaced.
    if (!m_pSlider || stops.size() <= 1) return;
    m_pSlider->setStyleSheet(
        "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, " +
        stops + "); }");
}

void ZyrSlider::setSpinBoxVisible(bool on) {
    if (m_pSpinBox && m_pUnitLabel) {
        m_pSpinBox->setVisible(on);
        m_pUnitLabel->setVisible(on);
    }
    // The spacers exist only in the centred layout; zero width keeps the caption centred, and
    // invalidate makes the layout take the new sizes.
    if (m_pSpacer1 && m_pSpacer2) {
        for (QSpacerItem* spacer : {m_pSpacer1, m_pSpacer2})
            spacer->changeSize(on ? 4 : 0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        if (layout()) layout()->invalidate();
    }
}

void ZyrSlider::setSpinBoxWidth(int width) {
    if (m_pSpinBox) m_pSpinBox->setFixedWidth(width);
}

void ZyrSlider::setCaption(const QString& text) {
    m_sCaption = text;
    if (m_pCaptionLabel) m_pCaptionLabel->setText(text);
}

void ZyrSlider::setIsRadius(bool on) {
    m_bIsRadius = on;
    // Removing first keeps each slider in the list at most once.
    RadiusSliders().removeAll(this);
    if (on) {
        RadiusSliders().append(this);
        UpdateRadiusRange();
    }
}

void ZyrSlider::KernelMultiplierChanged() {
    for (ZyrSlider* slider : RadiusSliders()) slider->UpdateRadiusRange();
}

void ZyrSlider::UpdateRadiusRange() {
    if (!m_bIsRadius) return;
    // For multiplier 0.5 and a base maximum of 100: 0.5 * 100 * 2 + 0.5 = 100.5, which truncates
    // to 100, so adding 0.5 rounds to the nearest whole number.
    const double wanted =
        double(MP_UI_GetUnitKernelMultiplier()) * double(m_iBaseMaximum) * 2.0 + 0.5;
    if (!std::isfinite(wanted)) return;
    const int m = std::max(ToInt(wanted), m_iBaseMinimum);
    const int old = maximum();
    if (m == old) return;
    GUI::Trace(QString("SliderMax from %1 to %2").arg(old).arg(m));
    // The blockers last to the end of the function, so the rescale and restoring the position
    // report nothing.
    const QSignalBlocker b1(this);
    const QSignalBlocker b2(m_pSlider);
    const QSignalBlocker b3(m_pSpinBox);
    // The relative position is taken before the range changes and restored afterwards with
    // setValueRel.
    const float r = valueRel();
    const int oldMinimum = minimum();
    QAbstractSlider::setRange(m_iBaseMinimum, m);
    // The default keeps its place in proportion: default 50, old range 0..100, new maximum 200
    // gives 50 * 2 + 0 + 0.5 = 100.5, stored as 100. The old > 0 test keeps the ratio from
    // dividing by zero.
    if (old > 0)
        m_iDefaultValue = ClampToRange(ToInt(double(m_iDefaultValue - oldMinimum) *
                                                 (double(m) / double(old)) +
                                             m_iBaseMinimum + 0.5));
    m_pSlider->setRange(m_iBaseMinimum, m);
    m_pSpinBox->setRange(m_iBaseMinimum, m);
    setValueRel(r);
}

void ZyrSlider::sliderUpdated() {
    const bool down = m_pSlider->isSliderDown();
    // During a drag without tracking, the control's value stays as it was until release, when the
    // handle is no longer down.
    if (!down || m_bTracking) {
        setValueSilent(m_pSlider->value());
        if (m_pSlider->value() != m_iLastReported) {
            m_iLastReported = m_pSlider->value();
            emit valueUpdated();
        }
    }
    // Release, and changes made by key, wheel or click, finish the control; a tracked drag reports
    // an intermediate update.
    if (!down) emit controlFinished();
    else if (m_bTracking) emit controlUpdated();
}

void ZyrSlider::spinboxUpdated() {
    // Quantum rounding can change the typed number: 13 with quantum 5 becomes 15, and that is
    // written back to the box.
    setValueSilent(m_pSpinBox->value());
    // The box stays blocked while handlers of the two signals run, so a handler that sets the box
    // does not call back into this slot.
    const QSignalBlocker blocker(m_pSpinBox);
    if (m_pSlider->value() != m_iLastReported) {
        m_iLastReported = m_pSlider->value();
        emit valueUpdated();
    }
    emit controlFinished();
}

void ZyrSlider::updateSpinBoxValue(int v) {
    const QSignalBlocker blocker(m_pSpinBox);
    m_pSpinBox->setValue(v);
}

void ZyrSlider::sliderClicked() {
    if (!m_bDoublePressReset) return;
    const double now = ZyrSliderNowMs();
    // The first press ever has no predecessor to pair with.
    if (m_dLastPressStamp > 0.0 && now - m_dLastPressStamp <= kDoublePressMs) {
        setValueSilent(m_iDefaultValue);
        m_iLastReported = kNone;
    }
    // A clock that reads 0 is stored as a tiny positive stamp, so that press still counts as an
    // earlier press.
    m_dLastPressStamp = now > 0.0 ? now : 1e-9;
}

void ZyrSlider::wheelEvent(QWheelEvent* event) {
    if (hasFocus()) QAbstractSlider::wheelEvent(event);
    else event->ignore();
}

// The range of a radius control is adjusted at show and on a multiplier change, never here: a
// range change inside a paint event would relayout and repaint the control while it paints.
void ZyrSlider::paintEvent(QPaintEvent* event) {
    if (m_bIsRadius) {
        // For a non-empty range this equals value(); for an empty range it is the minimum.
        const float value = float(minimum() + double(valueRel()) * (double(maximum()) - minimum()));
        if (IMainWindowServices* services = MainWindowServices())
            services->RadiusControlPainted(m_sCaption, value);
        MP_UI_SetSliderValue(value);
    }
    QWidget::paintEvent(event);
}

void ZyrSlider::showEvent(QShowEvent* event) {
    // Label fonts are applied once, at first show, and only to labels with a pixel size above 0.
    if (!m_bFontsApplied && m_pSlider) {
        m_bFontsApplied = true;
        const QPair<QLabel*, int> labels[] = {{m_pCaptionLabel, m_iCaptionFontPx},
                                              {m_pUnitLabel, m_iUnitFontPx},
                                              {m_pLeftLabel, m_iLeftFontPx},
                                              {m_pRightLabel, m_iRightFontPx}};
        for (const auto& entry : labels)
            if (entry.first && entry.second > 0)
                entry.first->setStyleSheet(QString::asprintf("font: %dpx;", entry.second));
        if (m_pSpinBox) m_pSpinBox->setStyleSheet(kNoButtons);
    }
    // Runs on every show, so a multiplier change made while the control was hidden takes effect.
    UpdateRadiusRange();
    QWidget::showEvent(event);
}
