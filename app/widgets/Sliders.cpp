/*
 * Spin boxes, the opacity slider and the compound slider. CSpinBoxExt and COpacitySlider share one
 * scheme: SetValue clamps the value and sets it with the widget's own signals blocked. It emits
 * SigValueChanged only when the value differs from m_iLastEmitted, and user changes reach the same
 * test through ValueChanged. With the marker on, both recolour through a style sheet when the
 * value leaves the reference value. CSlider keeps its own value, pushes it into its slider and
 * optional spin box through InternalSet, and reports through Report, first SigValueChanged and
 * then SigControlFinished.
 */
#include "app/widgets/Sliders.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/widgets/Common.h"
#include "app/widgets/HelperDraw.h"
#include "engine/core/Helper.h"

namespace GUI {

namespace {

// Sheet that collapses a spin box's step buttons to zero size.
constexpr const char* kNoButtons =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; "
    "height: 0px; }";

// Clamps into the range between the smaller and the larger bound.
int ClampInt(int value, int a, int b) { return std::clamp(value, std::min(a, b), std::max(a, b)); }

template <class L>
L* MakeLayout() {
    // No margins or spacing, so nested cells add no gaps.
    auto* layout = new L();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

}  // namespace

int WheelNotches(QWheelEvent* event, int& remainder) {
    const QPoint delta = event->angleDelta();
    // angleDelta is in eighths of a degree, 120 per standard notch; the vertical part is used, the
    // horizontal one only when the vertical is 0.
    remainder += delta.y() != 0 ? delta.y() : delta.x();
    // remainder carries the part below a notch to the next event: three events of 40 give 0, 0 and
    // then 1; division truncates toward zero, so -130 gives -1 and keeps -10.
    const int notches = remainder / 120;
    remainder -= notches * 120;
    return event->inverted() ? -notches : notches;
}

int SliderStepForRange(int width) {
    // Picks a slider step from the range width: 0..100 gives 5, 0..255 gives 10, and widths under
    // 30 give 1.
    int step = 1;
    if (width >= 15000) step = 1000;
    else if (width >= 7500) step = 500;
    else if (width >= 3000) step = 250;
    else if (width >= 1500) step = 100;
    else if (width >= 750) step = 50;
    else if (width >= 300) step = 25;
    else if (width >= 150) step = 10;
    else if (width >= 60) step = 5;
    else if (width >= 30) step = 2;
    return std::clamp(step, 1, 1000);
}

bool SetSpinBoxValueSilent(QSpinBox* box, int value, bool silent) {
    if (!box) return true;
    // Signals end up unblocked whatever their state before, and the result is always true, also
    // for a null box.
    box->blockSignals(silent);
    box->setValue(value);
    if (box->signalsBlocked()) box->blockSignals(false);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Spin boxes

CSpinBox::CSpinBox(QWidget* parent) : CSpinBoxBase<QSpinBox>(parent) {}

CSpinBox::CSpinBox(QWidget* parent, int minimum, int maximum) : CSpinBoxBase<QSpinBox>(parent) {
    // Only this constructor hides the step buttons; the one-argument constructors keep Qt's
    // defaults.
    setStyleSheet(kNoButtons);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setRange(minimum, maximum);
}

CDoubleSpinBox::CDoubleSpinBox(QWidget* parent) : CSpinBoxBase<QDoubleSpinBox>(parent) {}

CSpinBoxExt::CSpinBoxExt(QWidget* parent, int minimum, int maximum)
    : QSpinBox(parent),
      m_iDefaultValue((minimum + maximum) / 2),
      m_iReferenceValue(m_iDefaultValue),
      m_iLastEmitted(m_iDefaultValue),
      m_sStyle(kNoButtons) {
    setRange(minimum, maximum);
    setValue(m_iDefaultValue);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // Without keyboard tracking, valueChanged comes only when typing is finished, not per
    // keystroke.
    setKeyboardTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QSpinBox::valueChanged, this, &CSpinBoxExt::ValueChanged);
}

int CSpinBoxExt::Clamped(int value) const { return ClampInt(value, minimum(), maximum()); }

// Returns false when the clamped value is already set. The blocker keeps ValueChanged out, and
// m_iLastEmitted is updated even when silent: with 10 last emitted, SetValue(20, true) emits
// nothing and a later user change back to 10 is reported.
bool CSpinBoxExt::SetValue(int v, bool silent) {
    v = Clamped(v);
    if (v == value()) return false;
    {
        const QSignalBlocker blocker(this);
        setValue(v);
    }
    if (v != m_iLastEmitted) {
        if (!silent) emit SigValueChanged();
        m_iLastEmitted = v;
    }
    // Skipped while hidden; showEvent catches up.
    if (isVisible()) RefreshStyle();
    return true;
}

void CSpinBoxExt::ValueChanged() {
    if (isVisible()) RefreshStyle();
    if (value() != m_iLastEmitted) {
        m_iLastEmitted = value();
        emit SigValueChanged();
    }
}

// Clamped to the range at the time of the call; a later setRange does not clamp it again.
void CSpinBoxExt::SetDefaultValue(int v) { m_iDefaultValue = Clamped(v); }
void CSpinBoxExt::SetReferenceValue(int v) { m_iReferenceValue = Clamped(v); }

void CSpinBoxExt::ResetToDefault(bool silent) {
    if (value() != m_iDefaultValue) SetValue(m_iDefaultValue, silent);
}

void CSpinBoxExt::RefreshStyle() {
    QString style = m_sStyle;
    // The text takes the marker colour only when the marker is on and the value differs from the
    // reference; the sheet is set only when it changes.
    if (m_bMarkerEnabled && value() != m_iReferenceValue)
        style += QString("QSpinBox { color: COLOR_TAG; }")
                     .replace("COLOR_TAG", m_MarkerColor.name());
    if (style != styleSheet()) setStyleSheet(style);
}

void CSpinBoxExt::wheelEvent(QWheelEvent* event) {
    if (hasFocus()) QSpinBox::wheelEvent(event);
    else event->ignore();
}

void CSpinBoxExt::focusInEvent(QFocusEvent* event) {
    // WheelFocus only while focused, so a wheel turn over an unfocused box never takes focus.
    setFocusPolicy(Qt::WheelFocus);
    QSpinBox::focusInEvent(event);
}

void CSpinBoxExt::focusOutEvent(QFocusEvent* event) {
    setFocusPolicy(Qt::StrongFocus);
    QSpinBox::focusOutEvent(event);
}

void CSpinBoxExt::showEvent(QShowEvent* event) {
    RefreshStyle();
    QSpinBox::showEvent(event);
}

// ---------------------------------------------------------------------------------------------
// COpacitySlider

COpacitySlider::COpacitySlider(int minimum, int maximum, QWidget* parent)
    : COpacityBase<QSlider>(parent),
      m_iDefaultValue((minimum + maximum) / 2),
      m_iReferenceValue(m_iDefaultValue),
      m_iLastEmitted(m_iDefaultValue) {
    setRange(minimum, maximum);
    setValue(m_iDefaultValue);
    setOrientation(Qt::Horizontal);
    setSingleStep(1);
    // A page step of 0 makes groove clicks and page keys move nothing through QSlider;
    // mouseReleaseEvent and wheelEvent do their own positioning.
    setPageStep(0);
    setFocusPolicy(Qt::StrongFocus);
    // WA_Hover delivers the hover events that event() uses to track whether the pointer is on the
    // handle.
    setAttribute(Qt::WA_Hover);
    m_pKeyTimer = new QTimer(this);
    m_pKeyTimer->setSingleShot(true);
    m_pKeyTimer->setInterval(100);
    connect(this, &QSlider::valueChanged, this, &COpacitySlider::ValueChanged);
    connect(this, &QSlider::sliderReleased, this, &COpacitySlider::SliderReleased);
}

int COpacitySlider::Clamped(int v) const { return ClampInt(v, minimum(), maximum()); }

bool COpacitySlider::SetValue(int v, bool silent) {
    v = Clamped(v);
    if (v == value()) return false;
    {
        const QSignalBlocker blocker(this);
        setValue(v);
    }
    if (v != m_iLastEmitted) {
        if (!silent) emit SigValueChanged();
        m_iLastEmitted = v;
    }
    if (isVisible()) RefreshStyle();
    return true;
}

void COpacitySlider::SingleStepMinus() {
    // Goes through SetValue, so stepping below the minimum stops at it.
    if (isEnabled()) SetValue(value() - singleStep(), false);
}

void COpacitySlider::SingleStepPlus() {
    if (!isEnabled()) return;
    const int s = singleStep();
    int v = value() + s;
    // With quantising, a step from the minimum lands on a multiple of the step: minimum 1 and step
    // 5 give 6, cut to 5; from other values the step is plain.
    if (m_bQuantiseFromMinimum && s != 0 && value() == minimum() && v % s != 0) {
        v = s * (v / s);
        Trace("GUI::COpacitySlider::SingleStepPlus() -> New value has been quantised.");
    }
    SetValue(v, false);
}

void COpacitySlider::ValueChanged() {
    // Unlike the spin box, the style is refreshed here whether or not the slider is visible.
    RefreshStyle();
    if (value() != m_iLastEmitted) {
        m_iLastEmitted = value();
        emit SigValueChanged();
    }
}

void COpacitySlider::SliderReleased() {
    RefreshStyle();
    // Emitted on every release, also when the value did not change.
    emit SigSliderReleased();
}

void COpacitySlider::SetGrooveGradient(const QString& stops) {
    // An empty stop list removes the gradient; otherwise the stops follow the left-to-right
    // gradient coordinates.
    m_sStyle = stops.isEmpty()
                   ? QString()
                   : "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, "
                     "y2:0, " + stops + "); }";
    if (isVisible()) RefreshStyle();
}

void COpacitySlider::RefreshStyle() {
    QString style = m_sStyle;
    if (m_bMarkerEnabled && value() != m_iReferenceValue) {
        // Away from the reference, the handle takes the marker colour and, under the pointer, that
        // colour made 30% lighter.
        style += QString("QSlider::handle:horizontal { background: COLOR_TAG0; }"
                         "QSlider::handle:horizontal:hover { background: COLOR_TAG1; }")
                     .replace("COLOR_TAG0", m_MarkerColor.name())
                     .replace("COLOR_TAG1", m_MarkerColor.lighter(130).name());
    }
    if (style != styleSheet()) setStyleSheet(style);
}

QRect COpacitySlider::HandleRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    // The style computes the rectangle from the same option that painting uses, so hit tests match
    // what is drawn.
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

QRect COpacitySlider::GrooveRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
}

bool COpacitySlider::IsOnHandle(const QPoint& point) const { return HandleRect().contains(point); }

void COpacitySlider::UpdateHover(const QPoint& position) {
    const int hover = IsOnHandle(position) ? int(QStyle::SC_SliderHandle) : int(QStyle::SC_None);
    // Repaints only when the pointer crosses the handle's border.
    if (hover != m_iHoverControl) {
        m_iHoverControl = hover;
        update();
    }
}

bool COpacitySlider::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Left and Right are handled here, before keyPressEvent, so they bypass the key timer
            // and QSlider; Right goes through SingleStepPlus and its quantising.
            if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
                if (key->key() == Qt::Key_Left) SingleStepMinus();
                else SingleStepPlus();
                event->accept();
                return true;
            }
            break;
        }
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::HoverMove:
            UpdateHover(static_cast<QHoverEvent*>(event)->position().toPoint());
            break;
        default:
            break;
    }
    // Hover events update the hover state and still reach QSlider.
    return QSlider::event(event);
}

void COpacitySlider::keyPressEvent(QKeyEvent* event) {
    // Holding a key repeats it faster than a preview can follow: one key per 100 ms.
    if (!m_pKeyTimer->isActive()) QAbstractSlider::keyPressEvent(event);
    // start() restarts the timer on every press, dropped ones included, so a key repeating faster
    // than every 100 ms passes only its first press until it pauses.
    m_pKeyTimer->start();
}

void COpacitySlider::mousePressEvent(QMouseEvent* event) {
    // Cleared on press so only the click just completed counts; the second press of a double click
    // arrives as a double-click event instead.
    m_bJumpedOnRelease = false;
    QSlider::mousePressEvent(event);
}

void COpacitySlider::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // A double click on the handle restores the default unless the first click of the pair jumped
    // the handle; setValue is not blocked, so ValueChanged reports the change.
    if (IsOnHandle(p) && !m_bJumpedOnRelease) {
        setValue(m_iDefaultValue);
        UpdateHover(p);
        m_bResetByDoubleClick = true;
    }
    // QWidget's handler passes the event to mousePressEvent, which clears m_bJumpedOnRelease and
    // lets QSlider see the press.
    QWidget::mouseDoubleClickEvent(event);
}

void COpacitySlider::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // A release off the handle that does not end a double-click reset moves the handle so that its
    // centre is under the pointer.
    if (!IsOnHandle(p) && !m_bResetByDoubleClick) {
        const QRect h = HandleRect(), g = GrooveRect();
        const int e = std::max(g.left(), g.right() - h.width());
        // A groove no longer than the handle leaves no span to position in: the value stays.
        if (e > g.left()) {
            // edge is the handle's left edge for that centre, kept between the groove's start and
            // e: groove 0..199, handle 0..19, range 0..100 and a release at x 100 give e 179 and
            // edge 91, and 100*91/179 rounds to 51.
            const int edge = std::clamp(p.x() - (h.left() + h.right()) / 2 + h.left(), g.left(), e);
            const double exact = double(int64_t(maximum()) - minimum()) * (edge - g.left()) /
                                 double(e - g.left());
            SetValue(minimum() + int(std::lround(exact)), false);
            UpdateHover(p);
            m_bJumpedOnRelease = true;
        }
    }
    // Cleared on every release, so a reset suppresses only the jump of its own release.
    m_bResetByDoubleClick = false;
    QSlider::mouseReleaseEvent(event);
}

void COpacitySlider::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();  // the parent scrolls
        return;
    }
    if (pageStep() > 0) {
        QSlider::wheelEvent(event);
        return;
    }
    // Qt limits a wheel turn to one page step, which is 0 here: one notch is one single step.
    const int steps = WheelNotches(event, m_iWheelRemainder);
    // Notches times the single step, clamped by SetValue; the event is accepted even for a partial
    // notch so that the parent does not scroll.
    if (steps != 0) SetValue(value() + steps * singleStep(), false);
    event->accept();
}

void COpacitySlider::focusInEvent(QFocusEvent* event) {
    setFocusPolicy(Qt::WheelFocus);
    QSlider::focusInEvent(event);
}

void COpacitySlider::focusOutEvent(QFocusEvent* event) {
    setFocusPolicy(Qt::StrongFocus);
    QSlider::focusOutEvent(event);
}

void COpacitySlider::paintEvent(QPaintEvent*) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Only groove and handle are drawn, with the hover state from m_iHoverControl and the sunken
    // state cleared so a pressed handle looks released, all at the widget's opacity.
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    option.activeSubControls = QStyle::SubControl(m_iHoverControl);
    option.state &= ~QStyle::State_Sunken;
    QStylePainter painter(this);
    painter.setOpacity(m_fOpacity);
    painter.drawComplexControl(QStyle::CC_Slider, option);
}

void COpacitySlider::showEvent(QShowEvent* event) {
    RefreshStyle();
    QSlider::showEvent(event);
}

// ---------------------------------------------------------------------------------------------
// CSlider

CSlider::CSlider(QWidget* parent, const QString& caption, const QString& leftText,
                 const QString& rightText)
    : QWidget(parent) {
    // The short constructor spans 0..100 without a number box.
    Build(caption, leftText, rightText, QString(), 0, 100, false, -1);
}

CSlider::CSlider(QWidget* parent, const QString& caption, const QString& leftText,
                 const QString& rightText, const QString& unit, int minimum, int maximum,
                 int spinWidth)
    : QWidget(parent) {
    Build(caption, leftText, rightText, unit, minimum, maximum, true, spinWidth);
}

QString CSlider::FontStyle(int px) { return QString("font: %1px;").arg(px); }

void CSlider::Build(const QString& caption, QString leftText, QString rightText,
                    const QString& unit, int minimum, int maximum, bool withNumberBox,
                    int spinWidth) {
    // Empty end texts show the range ends as numbers.
    if (leftText.isEmpty()) leftText = QString::number(minimum);
    if (rightText.isEmpty()) rightText = QString::number(maximum);
    m_iMinimum = minimum;
    m_iMaximum = maximum;
    m_iValue = m_iLastEmitted = (minimum + maximum) / 2;
    // With a number box the widget stays fully opaque, as SetOpacity forces 1.0.
    m_bFullOpacity = withNumberBox;

    auto* column = MakeLayout<QVBoxLayout>();
    setLayout(column);
    auto* grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // A grid row of three cells sits above the slider row. Without a number box the caption is
    // centred in the middle cell; with one it goes to the left cell after the stretch, and the box
    // and unit open the right cell ahead of the right label.
    QHBoxLayout* cells[3];
    for (int i = 0; i < 3; ++i) {
        cells[i] = MakeLayout<QHBoxLayout>();
        grid->addLayout(cells[i], 0, i);
    }
    auto* sliderRow = MakeLayout<QHBoxLayout>();
    column->setSpacing(4);
    column->addLayout(grid);
    column->addLayout(sliderRow);

    m_pLeftLabel = new COpacityLabel(leftText, this);
    m_pLeftLabel->SetStyle(FontStyle(9));
    m_pRightLabel = new COpacityLabel(rightText, this);
    m_pRightLabel->SetStyle(FontStyle(9));
    m_pCaptionLabel = new COpacityLabel(caption, this);
    m_pCaptionLabel->SetStyle(FontStyle(12));
    cells[0]->addWidget(m_pLeftLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    cells[0]->addStretch();

    if (withNumberBox) {
        cells[1]->addSpacing(2);
        m_pUnitLabel = new COpacityLabel(unit, this);
        m_pUnitLabel->SetStyle(FontStyle(10));
        cells[0]->addWidget(m_pCaptionLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        m_pSpinBox = new CSpinBoxExt(this, minimum, maximum);
        if (spinWidth > 0) m_pSpinBox->setFixedWidth(spinWidth);
        m_pSpinBox->SetValue(m_iValue, true);
        cells[2]->addWidget(m_pSpinBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
        connect(m_pSpinBox, &CSpinBoxExt::SigValueChanged, this, &CSlider::SpinBoxUpdated);
        cells[2]->addSpacing(2);
        cells[2]->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        cells[1]->addWidget(m_pCaptionLabel, 0, Qt::AlignCenter);
    }
    cells[2]->addStretch();
    cells[2]->addWidget(m_pRightLabel, 0, Qt::AlignRight | Qt::AlignBottom);

    m_pSlider = new COpacitySlider(minimum, maximum, this);
    m_pSlider->SetValue(m_iValue, true);
    sliderRow->addWidget(m_pSlider);
    connect(m_pSlider, &COpacitySlider::SigValueChanged, this, &CSlider::SliderUpdated);
    // Value changes and releases both go to SliderUpdated, which chooses between a tracking
    // emission and the final report.
    connect(m_pSlider, &COpacitySlider::SigSliderReleased, this, &CSlider::SliderUpdated);

    // The step comes from the range width computed in 64 bits: 0..100 gives 5.
    m_pSlider->setSingleStep(SliderStepForRange(int(std::clamp<int64_t>(
        int64_t(maximum) - int64_t(minimum), INT32_MIN, INT32_MAX))));
    SetOpacity(1.0f);
}

bool CSlider::InternalSet(int v) {
    // Clamped to the stored range, then pushed silently into both widgets; true if either widget
    // moved or the stored value differs.
    v = ClampInt(v, m_iMinimum, m_iMaximum);
    bool changed = m_pSlider->SetValue(v, true);
    if (m_pSpinBox && m_pSpinBox->SetValue(v, true)) changed = true;
    if (v != m_iValue) changed = true;
    m_iValue = v;
    return changed;
}

void CSlider::Report(bool silent) {
    // A new value emits SigValueChanged and leaves a SigControlFinished owed, and a finish left
    // pending by a drag is sent here too; silent calls record the value and clear the pending
    // finish without signals.
    if (m_iValue != m_iLastEmitted) {
        if (!silent) emit SigValueChanged();
        m_iLastEmitted = m_iValue;
        m_bFinishPending = true;
    }
    if (m_bFinishPending) {
        if (!silent) emit SigControlFinished();
        m_bFinishPending = false;
    }
}

void CSlider::SetValue(int v, bool silent) {
    // An unchanged value reports nothing, not even a pending finish.
    if (!InternalSet(v)) return;
    Report(silent);
}

void CSlider::SetValueRel(float r, bool silent) {
    SetValue(Helper::InterpolateInt(m_iMinimum, m_iMaximum, r), silent);
}

// For 0..200 and value 50 this gives 0.25.
float CSlider::GetValueRel() const { return Helper::ToRelative(m_iMinimum, m_iMaximum, m_iValue); }

void CSlider::SetDefaultValue(int v) { m_pSlider->SetDefaultValue(v); }

int CSlider::SetDefaultValueRel(float r) {
    m_pSlider->SetDefaultValue(Helper::InterpolateInt(m_iMinimum, m_iMaximum, r));
    // Returns the default after the slider has clamped it.
    return m_pSlider->DefaultValue();
}

void CSlider::SetReferenceValueRel(float r) {
    m_pSlider->SetReferenceValue(Helper::InterpolateInt(m_iMinimum, m_iMaximum, r));
}

void CSlider::SetMarkerEnabled(bool on) { m_pSlider->SetMarkerEnabled(on); }
void CSlider::SetMarkerColor(const QColor& color) { m_pSlider->SetMarkerColor(color); }

bool CSlider::IsAtReference() const {
    // False whenever the marker is off.
    return m_pSlider && m_pSlider->MarkerEnabled() &&
           m_pSlider->value() == m_pSlider->ReferenceValue();
}

void CSlider::SetQuantiseFromMinimum(bool on) { m_pSlider->SetQuantiseFromMinimum(on); }

void CSlider::SetEnabled(bool on) {
    m_pSlider->setEnabled(on);
    if (m_pSpinBox) m_pSpinBox->setEnabled(on);
}

bool CSlider::IsEnabled() const {
    return m_pSlider->isEnabled() || (m_pSpinBox && m_pSpinBox->isEnabled());
}

void CSlider::TriggerAction(QAbstractSlider::SliderAction action) {
    m_pSlider->triggerAction(action);
}

void CSlider::SetGrooveGradient(const QString& stops) { m_pSlider->SetGrooveGradient(stops); }

void CSlider::SetOpacity(float o) {
    // Null labels, such as the unit label without a number box, are skipped.
    if (m_bFullOpacity) o = 1.0f;
    for (COpacityLabel* label : {m_pLeftLabel, m_pRightLabel, m_pCaptionLabel, m_pUnitLabel})
        if (label) label->SetOpacity(o);
    if (m_pSlider) m_pSlider->SetOpacity(o);
}

void CSlider::SingleStepMinus() {
    // Steps down through the slider's SetValue, while stepping up uses the slider's SingleStepPlus
    // and its quantising; both reach SliderUpdated through SigValueChanged.
    if (m_pSlider->isEnabled()) m_pSlider->SetValue(m_pSlider->value() - m_pSlider->singleStep(), false);
}

void CSlider::SingleStepPlus() { m_pSlider->SingleStepPlus(); }

void CSlider::SliderUpdated() {
    // While the handle is held, a new value is emitted only with m_bTracking set, and the finish
    // is left pending; the release then arrives through SigSliderReleased with the slider up, and
    // Report sends SigControlFinished.
    InternalSet(m_pSlider->value());
    if (!m_pSlider->isSliderDown()) {
        Report(false);
    } else if (m_bTracking && m_iValue != m_iLastEmitted) {
        emit SigValueChanged();
        m_iLastEmitted = m_iValue;
        m_bFinishPending = true;
    }
}

void CSlider::SpinBoxUpdated() {
    if (!m_pSpinBox) return;
    // Spin box edits are reported at once, with both signals.
    InternalSet(m_pSpinBox->value());
    Report(false);
}

bool CSlider::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            event->accept();
            if (m_pSpinBox && m_pSpinBox->hasFocus()) {
                // Moving focus to the slider ends editing in the spin box.
                m_pSlider->setFocus(Qt::OtherFocusReason);
                Trace("GUI::CSlider::event() -> Focus of spinbox removed.");
            }
            return true;
        }
        // Other key presses return false here without going through QWidget::event.
        return false;
    }
    return QWidget::event(event);
}

}  // namespace GUI
