// The two widgets that draw the central preview. _QScrollArea turns presses and drags into
// grab-and-drag scrolling, the right button into the before/after swap, a double click into
// the 1:1/fit switch. _QPreviewLabel holds the display pixmap and paints it at its own size,
// with the navigator while a large picture is dragged and the busy texts of the denoise search
// and the galleries; it reports the pixmap position and colour under the pointer, turns the
// wheel into zoom steps and shows the colour-pick magnifier.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>

class _QScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit _QScrollArea(QWidget* parent = nullptr);

    bool IsPressed() const { return m_bPressed; }
    bool IsLeftPress() const { return m_bLeftPress; }
    int DragDistance() const { return m_iDragDistance; }

signals:
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void sizeUpdated();
    void drawQuit();
    void doubleClick();
    void SigSwapImage(bool bOriginal);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint m_pressPos;
    int m_iStartX = 0;
    int m_iStartY = 0;
    bool m_bPressed = false;
    int m_iDragDistance = 0;
    bool m_bLeftPress = false;
};

class _QPreviewLabel : public QLabel {
    Q_OBJECT
public:
    explicit _QPreviewLabel(_QScrollArea* scrollArea, QWidget* parent = nullptr);
    ~_QPreviewLabel() override;

    // The label of the one preview (null while none exists): the position picker, the
    // clipboard export and the post-processing dock reach it here.
    static _QPreviewLabel* Instance();

    bool IsMouseInside() const { return m_bMouseInside; }
    bool NavigatorDrawn() const { return m_bNavigator; }
    QLabel* Magnifier() const { return m_pMagnifier.data(); }
    // The navigator's rectangle in label coordinates at the last paint (empty when not drawn).
    QRect NavigatorRect() const { return m_navigatorRect; }

signals:
    void moveSignal(QPoint pos, QRgb rgb);
    void leaveSignal();
    void wheelZoom(qint32 iDelta, QPoint iPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void PaintNavigator(QPainter& painter, const QPixmap& pixmap);
    void PaintBusyTexts(QPainter& painter);
    void UpdateMagnifier(QPoint pixmapPos, const QPixmap& pixmap, QPoint globalPos);
    // The navigator's thumbnail, made again only for another pixmap or size.
    const QPixmap& NavigatorThumbnail(const QPixmap& pixmap, QSize size);

    _QScrollArea* m_pScrollArea;
    QPointer<QLabel> m_pMagnifier;  // may end up a child of the window (overlay)
    bool m_bNavigator = false;
    bool m_bMouseInside = false;
    QRect m_navigatorRect;
    QPixmap m_thumbnail;
    qint64 m_thumbnailKey = 0;
};
