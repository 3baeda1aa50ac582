/*
 * Forwards a click or drag on the strip as the temperature KelvinAt gives for that x, and a focus
 * gain of the spin box as gotFocus, each after the base widget has handled the event.
 */
#include "raw/importoptions/WhiteBalancePicker.h"

#include <QMouseEvent>

void ZyrWhiteBalanceLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    emit valueSelected(KelvinAt(int(event->position().x()), width()));
}

void ZyrWhiteBalanceLabel::mouseMoveEvent(QMouseEvent* event) {
    QLabel::mouseMoveEvent(event);
    emit valueSelected(KelvinAt(int(event->position().x()), width()));
}

void ZyrWhiteBalanceSpinBox::focusInEvent(QFocusEvent* event) {
    QSpinBox::focusInEvent(event);
    emit gotFocus();
}
