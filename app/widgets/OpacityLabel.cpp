/*
 * Paint handlers that set the painter's opacity from m_fOpacity before drawing: the label draws
 * only its text, and the group box lets the style draw the whole control.
 */
#include "app/widgets/OpacityLabel.h"

#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTextOption>

namespace GUI {

COpacityLabel::COpacityLabel(const QString& text, QWidget* parent)
    : COpacityBase<QLabel>(parent, Qt::WindowFlags()) {
    setText(text);
}

void COpacityLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    const QRect r = contentsRect();
    painter.drawText(QRectF(r.left(), r.top(), r.width(), r.height()), text(), QTextOption());
}

void COpacityLabel::showEvent(QShowEvent* event) {
    // Only a non-empty stored sheet that differs from the current one is applied, so an empty one
    // leaves any existing sheet in place.
    if (!m_sStyle.isEmpty() && m_sStyle != styleSheet()) setStyleSheet(m_sStyle);
    QLabel::showEvent(event);
}

COpacityGroupBox::COpacityGroupBox(QWidget* parent) : COpacityBase<QGroupBox>(parent) {}

void COpacityGroupBox::paintEvent(QPaintEvent*) {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QStylePainter painter(this);
    painter.setOpacity(m_fOpacity);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

}  // namespace GUI
