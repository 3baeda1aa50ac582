// The pieces the animated viewers are made of: the label that shows a frame stretched over its
// area, and the scroll areas that turn mouse input into the viewers' signals.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>

// Shows its pixmap stretched over the whole area (composition mode Source); keeps the time the
// last frame took.
class CViewerLabel : public QLabel {
    Q_OBJECT
public:
    explicit CViewerLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    float frameTimeMs = 1000.0f;

protected:
    void paintEvent(QPaintEvent* event) override;
};
class historyviewQLabel : public CViewerLabel {
    Q_OBJECT
public:
    using CViewerLabel::CViewerLabel;
};
class panoviewQLabel : public CViewerLabel {
    Q_OBJECT
public:
    using CViewerLabel::CViewerLabel;
};
class algorithmviewQLabel : public CViewerLabel {
    Q_OBJECT
public:
    using CViewerLabel::CViewerLabel;
};

// The history browser's area: press, drag (step since the last movement), double click; the
// wheel never scrolls.
class historyviewQScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit historyviewQScrollArea(QWidget* parent = nullptr) : QScrollArea(parent) {}
    int mouseX = 0, mouseY = 0;
    int refX = 0, refY = 0;
    bool dragging = false;

signals:
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

// The panorama's area: a movement reports the offset from the press point.
class panoviewQScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit panoviewQScrollArea(QWidget* parent = nullptr) : QScrollArea(parent) {}
    int pressX = 0, pressY = 0;
    bool pressed = false;

signals:
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

// The variants browser's area: drags, clicks without a drag, double clicks.
class algorithmviewQScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit algorithmviewQScrollArea(QWidget* parent = nullptr) : QScrollArea(parent) {}
    int currentX = -1, currentY = -1;
    int lastX = 0, lastY = 0;
    int originX = 0, originY = 0;
    bool dragging = false, rightButton = false;

signals:
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void mouseReferenceReleased(qint32 iPosX, qint32 iPosY);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

// The area of a viewer: no frame, no scroll bars, contents centred, fixed to the view size,
// the cursor given, mouse tracking on; the label inside it scaled to the same size, tracking
// the mouse when labelTracking is set.
void SetupViewerArea(QScrollArea* area, QLabel* label, QSize view, const QCursor& cursor, bool labelTracking);

// A button 34 pixels high and width pixels wide, wider only when its text needs more room (a
// text shown untranslated would otherwise be cut off).
void FitViewerButton(QAbstractButton* button, int width);

// The tooltip form every viewer uses.
QString ViewerTooltip(const QString& text);
