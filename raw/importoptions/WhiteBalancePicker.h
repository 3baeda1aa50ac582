// The white-balance picker's two widgets: the temperature strip, on which a click or a drag
// picks a temperature (1000 K at the left edge, 16500 K at the right edge, beyond the edges
// further out), and the temperature spin box that tells when it gets the focus.
#pragma once

#include <QLabel>
#include <QSpinBox>

class ZyrWhiteBalanceLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // The temperature at x of a strip w pixels wide.
    static float KelvinAt(int x, int w) { return w > 0 ? float(x) / float(w) * 15500.0f + 1000.0f : 1000.0f; }

signals:
    void valueSelected(float fValue);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

class ZyrWhiteBalanceSpinBox : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
};
