/*
 * The behaviour of the widget library's buttons and containers. CCheckBox and CButtonGroup change
 * checked states with signals blocked and emit their own signals only on real changes. The push
 * buttons react through event handlers: icons follow the enabled state, hover raises signals, and
 * tooltips and the right mouse button can be switched off or limited. The frames and scroll area
 * apply border style sheets built from style placeholders each time they are shown. The hide
 * capsules turn their controls on and off through the control's own enable call.
 */
#include "app/widgets/Buttons.h"

#include <QContextMenuEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>
#include <climits>

#include "app/Style.h"
#include "app/widgets/Common.h"

namespace GUI {

// ---------------------------------------------------------------------------------------------

CCheckBox::CCheckBox(QWidget* parent) : QCheckBox(parent) {
    // A user click reaches Toggled; SetValue blocks this path and emits by itself.
    connect(this, &QCheckBox::toggled, this, &CCheckBox::Toggled);
    RefreshStyle();
}

void CCheckBox::RefreshStyle() {
    QString style = m_sStyle;
    // The marker colours the indicator's background only while the state differs from the
    // reference state. Both the checked and unchecked rules are added, so either state shows the
    // colour.
    if (m_bMarkerEnabled && isChecked() != m_bReferenceState)
        style += QString("QCheckBox::indicator:checked { background: COLOR_TAG; }"
                         "QCheckBox::indicator:unchecked { background: COLOR_TAG; }")
                     .replace("COLOR_TAG", m_MarkerColor.name(), Qt::CaseSensitive);
    // The style sheet is set only when the text changes, which avoids a restyle on every call.
    if (style != styleSheet()) setStyleSheet(style);
}

void CCheckBox::SetValue(bool checked, bool silent) {
    {
        // The blocker keeps Toggled from running for this programmatic change.
        const QSignalBlocker blocker(this);
        setChecked(checked);
    }
    // Even a silent change records the new state. For example, with the last state false,
    // SetValue(true, true) emits nothing but stores true, so a later click back to false does
    // emit.
    if (checked != m_bLastEmitted) {
        if (!silent) emit SigValueChanged();
        m_bLastEmitted = checked;
    }
    RefreshStyle();
}

void CCheckBox::Toggled(bool checked) {
    RefreshStyle();
    // Emits only when the state differs from the last announced one, so a SetValue that already
    // set this state causes no second signal.
    if (checked != m_bLastEmitted) {
        m_bLastEmitted = checked;
        emit SigValueChanged();
    }
}

// ---------------------------------------------------------------------------------------------

CButtonGroup::CButtonGroup(bool allowUncheck, QObject* parent)
    : QObject(parent), m_bAllowUncheck(allowUncheck) {}

void CButtonGroup::AddButton(QAbstractButton* button, int id) {
    // Null buttons, negative ids, and buttons or ids already present are ignored; -1 is kept free
    // to mean that no button is pressed.
    if (!button || id < 0 || IndexOfButton(button) >= 0 || IndexOfId(id) >= 0) return;
    m_Buttons.append({button, id});
    connect(button, &QAbstractButton::clicked, this, &CButtonGroup::OnButtonClicked);
}

void CButtonGroup::SetPressed(int id, bool silent) {
    // An unknown id finds index -1, so every button ends up unchecked, and the id is still emitted
    // unless silent.
    CheckIndex(IndexOfId(id));
    if (!silent) emit SigButtonPressed(id);
}

void CButtonGroup::SetEnabled(bool on) {
    for (const auto& entry : m_Buttons) entry.first->setEnabled(on);
}

void CButtonGroup::CheckIndex(int index) {
    // All buttons are first cleared with signals blocked, then at most the one at index is
    // checked; an out-of-range index leaves all unchecked.
    for (const auto& entry : m_Buttons) SetCheckedSilent(entry.first, false, true);
    if (index >= 0 && index < m_Buttons.size()) SetCheckedSilent(m_Buttons[index].first, true, true);
}

int CButtonGroup::IndexOfButton(QObject* button) const {
    for (int i = 0; i < m_Buttons.size(); ++i)
        if (m_Buttons[i].first == button) return i;
    return -1;
}

int CButtonGroup::IndexOfId(int id) const {
    for (int i = 0; i < m_Buttons.size(); ++i)
        if (m_Buttons[i].second == id) return i;
    return -1;
}

void CButtonGroup::OnButtonClicked() {
    // sender() finds the clicked button; a direct call with no sender, or a button not in the
    // group, finds -1 and does nothing.
    const int index = IndexOfButton(sender());
    if (index < 0) return;
    QAbstractButton* button = m_Buttons[index].first;
    // By the time clicked arrives the button has already toggled, so an unchecked button means the
    // click removed the selection, shown as -1.
    const int id = button->isChecked() ? m_Buttons[index].second : -1;
    Trace(QString("CButtonGroup::OnButtonClicked(): %1").arg(id));
    // Without permission to uncheck, the click that cleared the only choice is undone silently and
    // no signal is sent.
    if (m_bAllowUncheck || id != -1) {
        CheckIndex(IndexOfId(id));
        emit SigButtonPressed(id);
    } else {
        Trace("CButtonGroup::OnButtonClicked(): -> Button cannot be disabled.");
        SetCheckedSilent(button, true, true);
    }
}

// ---------------------------------------------------------------------------------------------

CPushButton::CPushButton(QWidget* parent, bool passWheel)
    : QPushButton(parent), m_bPassWheelWhenDisabled(passWheel) {
    Init();
}

CPushButton::CPushButton(const QString& text, QWidget* parent, bool passWheel)
    : QPushButton(text, parent), m_bPassWheelWhenDisabled(passWheel) {
    Init();
}

void CPushButton::Init() {
    // Not a default or auto-default button, so Enter in a dialog does not press it.
    setDefault(false);
    setAutoDefault(false);
    // Without WA_Hover the widget gets no HoverEnter and HoverLeave events, so SigEnter and
    // SigLeave would never fire.
    setAttribute(Qt::WA_Hover);
}

void CPushButton::SetIcons(const QIcon& enabled, const QIcon& disabled) {
    m_EnabledIcon = enabled;
    m_DisabledIcon = disabled;
    // Changing the icons also sets the tag to INT_MIN.
    m_iTag = INT_MIN;
}

void CPushButton::SetColorBorder(bool on) {
    const QString style =
        on ? QString("QPushButton { border: 2px solid COLOR_TAG; }").replace("COLOR_TAG", m_Color.name())
           : QString();
    if (style != styleSheet()) setStyleSheet(style);
}

void CPushButton::RefreshIcon() {
    // With no enabled icon the button's icon is left alone; the disabled icon is used only when
    // the button is disabled and that icon is set.
    if (m_EnabledIcon.isNull()) return;
    setIcon(!isEnabled() && !m_DisabledIcon.isNull() ? m_DisabledIcon : m_EnabledIcon);
}

bool CPushButton::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::EnabledChange:
            RefreshIcon();
            break;
        case QEvent::Wheel:
            if (m_bPassWheelWhenDisabled && !isEnabled()) {
                // A disabled widget's event() drops the wheel; the handler ignores it so that
                // it travels on to the scroll area around the button.
                wheelEvent(static_cast<QWheelEvent*>(event));
                return true;
            }
            break;
        case QEvent::ToolTip:
            // With tooltips switched off, any visible tooltip is hidden and the event is consumed
            // so the base class does not show one.
            if (!m_bToolTips) {
                if (QToolTip::isVisible()) QToolTip::hideText();
                event->accept();
                return true;
            }
            break;
        case QEvent::HoverEnter:
            if (isEnabled()) emit SigEnter();
            break;
        case QEvent::HoverLeave:
            if (isEnabled()) emit SigLeave();
            break;
        default:
            break;
    }
    // Every event not returned above, including those that refreshed the icon or sent hover
    // signals, still reaches the base class.
    return QPushButton::event(event);
}

CContextMenuPushButton::CContextMenuPushButton(QWidget* parent) : QPushButton(parent) {}

void CContextMenuPushButton::contextMenuEvent(QContextMenuEvent* event) {
    // The signal needs an enabled button, an index other than -1, and a checked state when that is
    // required; the event goes on to the base class either way.
    if (isEnabled() && m_iIndex != -1 && (!m_bOnlyWhenChecked || isChecked()))
        emit SigContextMenu(m_iIndex, event->globalPos());
    QWidget::contextMenuEvent(event);
}

COpacityPushButton::COpacityPushButton(QWidget* parent) : COpacityBase<QPushButton>(parent) {}

void COpacityPushButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    QStylePainter painter(this);
    // m_fOpacity comes from the COpacityBase base and sets how opaque the whole button is drawn.
    painter.setOpacity(m_fOpacity);
    painter.drawControl(QStyle::CE_PushButton, option);
}

void SetCheckedSilent(QAbstractButton* button, bool checked, bool silent) {
    if (!button) return;
    // After the change, signals are always unblocked, even if they were blocked before the call.
    button->blockSignals(silent);
    button->setChecked(checked);
    button->blockSignals(false);
}

// ---------------------------------------------------------------------------------------------

CScrollArea::CScrollArea(QWidget* parent, bool drawBorder)
    : QScrollArea(parent), m_bDrawBorder(drawBorder) {}

void CScrollArea::showEvent(QShowEvent* event) {
    // The sheet is rebuilt each time the area is shown, so a change of the active style takes
    // effect the next time it is shown.
    if (m_bDrawBorder)
        setStyleSheet(ActiveStyle().ReplaceStylePlaceholders(
            "QScrollArea { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }"));
    QScrollArea::showEvent(event);
}

CLocalSectionFrame::CLocalSectionFrame(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFrameRect(QStyle::visualRect(layoutDirection(), rect(), rect()));
    // This object name is the one matched by the #LocalFrame selector that showEvent applies.
    setObjectName("LocalFrame");
}

void CLocalSectionFrame::showEvent(QShowEvent* event) {
    const QString style = ActiveStyle().ReplaceStylePlaceholders(
        "#LocalFrame { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }");
    if (style != styleSheet()) setStyleSheet(style);
    QFrame::showEvent(event);
}

CGlobalSectionFrame::CGlobalSectionFrame(QWidget* parent) : QFrame(parent) {
    setObjectName("GlobalFrame");
}

// ---------------------------------------------------------------------------------------------

CSliderHideCapsule::CSliderHideCapsule(QWidget* parent) : CHideCapsuleBase<CSlider>(parent) {}

void CSliderHideCapsule::SetWidgetEnabled(int index, bool on) {
    // An index with no slider does nothing; the slider's own SetEnabled is used, not QWidget's
    // setEnabled.
    if (CSlider* slider = Widget(index)) slider->SetEnabled(on);
}

bool CSliderHideCapsule::IsWidgetEnabled(int index) const {
    const CSlider* slider = Widget(index);
    return slider && slider->IsEnabled();
}

CPushButtonHideCapsule::CPushButtonHideCapsule(QWidget* parent)
    : CHideCapsuleBase<QPushButton>(parent) {}

void CPushButtonHideCapsule::SetWidgetEnabled(int index, bool on) {
    if (QPushButton* button = Widget(index)) button->setEnabled(on);
}

bool CPushButtonHideCapsule::IsWidgetEnabled(int index) const {
    const QPushButton* button = Widget(index);
    return button && button->isEnabled();
}

}  // namespace GUI
