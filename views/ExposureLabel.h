// A small clickable picture tile: shows a pixmap or text like a plain label, reports presses,
// double clicks and the pointer entering and leaving, and can show a selected state as a thick
// outset border in the selection colour. The owner sets the public members after construction.
#pragma once

#include <QLabel>

class ZyrExposureLabel : public QLabel {
    Q_OBJECT
public:
    explicit ZyrExposureLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Applies the look for on and keeps the state; nothing while the tile is not highlightable.
    void SetHighlighted(bool on);

    // The style sheet of a state (placeholders resolved by the active style).
    static QString HighlightStyle(bool on, int highlightWidth);

    bool m_bHighlighted = false;
    bool m_bHighlightable = true;
    bool m_bKeepHighlight = false;   // a click on a highlighted tile leaves it highlighted
    bool m_bClickLocked = false;     // presses reach the base label only: no clicked(), no toggle
    int m_iHighlightWidth = 2;       // the highlighted border is this plus 2 pixels wide

signals:
    void clicked();
    void doubleClicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void ApplyHighlightStyle(bool on);
};
