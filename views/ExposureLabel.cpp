/*
 * Implements the clickable tile: a fixed 104 by 60 boxed label whose highlight is a style sheet,
 * swapped by SetHighlighted or by the tile's own press handling.
 */
#include "views/ExposureLabel.h"

#include <QMouseEvent>

#include "app/Style.h"

ZyrExposureLabel::ZyrExposureLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags) {
    setFixedSize(104, 60);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

QString ZyrExposureLabel::HighlightStyle(bool on, int highlightWidth) {
    // Highlighted, the border is outset and highlightWidth + 2 pixels wide (4 with the default 2);
    // otherwise it is a 1-pixel gradient border.
    const QString text = on
        ? QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS; border-style: outset; border-width: %1px; "
                         "border-color: #STYLE_SELECTCOLOR; background: #STYLE_BACKGROUND; }").arg(highlightWidth + 2)
        : QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                         "border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #STYLE_BORDERCOLOR+2, "
                         "stop: 1 #STYLE_BORDERCOLOR+3); background: #STYLE_BACKGROUND; }").arg(1);
    return ActiveStyle().ReplaceStylePlaceholders(text);
}

void ZyrExposureLabel::ApplyHighlightStyle(bool on) {
    setStyleSheet(HighlightStyle(on, m_iHighlightWidth));
}

void ZyrExposureLabel::SetHighlighted(bool on) {
    if (!m_bHighlightable) return;
    ApplyHighlightStyle(on);
    m_bHighlighted = on;
}

void ZyrExposureLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    if (m_bClickLocked) return;
    // The old state is saved before clicked because handlers may reset highlights; the toggle
    // works from the saved value, so a handler's reset does not stop this tile from turning on.
    const bool old = m_bHighlighted;
    emit clicked();  // handlers still see the old state
    if (!m_bHighlightable) return;
    // With m_bKeepHighlight, a tile that was highlighted gets the highlighted look back.
    if (old && m_bKeepHighlight) {
        ApplyHighlightStyle(true);
        return;
    }
    ApplyHighlightStyle(!old);
    m_bHighlighted = !old;
}

void ZyrExposureLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base handling delivers the press once more, so an unlocked tile sees two presses.
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void ZyrExposureLabel::enterEvent(QEnterEvent* event) {
    emit entered();
    QLabel::enterEvent(event);
}

void ZyrExposureLabel::leaveEvent(QEvent* event) {
    emit left();
    QLabel::leaveEvent(event);
}
