// The label bases of every image-showing label: CBaseLabel with floating-point geometry and
// iCBaseLabel with integer geometry, each with an inner frame width and the style colours.
#pragma once

#include <QLabel>
#include <QRect>
#include <QRectF>

namespace GUI {

class CBaseLabel : public QLabel {
public:
    explicit CBaseLabel(QWidget* parent = nullptr);

    void SetFrameWidth(float width);
    float FrameWidth() const { return m_fFrameWidth; }
    QRectF GetContentsRectF() const;
    QRectF GetPixmapRectF() const;
    QRectF GetFrameInnerRectF() const;
    // The position relative to the contents rectangle's size, each limited to 0..1.
    QPointF MapToRelative(const QPointF& point) const;
    QPointF MapToRelative(const QPoint& point) const;
    QColor GetBackgroundColor() const;
    QColor GetBackgroundColor2() const;
    void DrawBorder(QPainter& painter) const;

protected:
    float m_fFrameWidth = 0.0f;
};

class iCBaseLabel : public QLabel {
public:
    explicit iCBaseLabel(QWidget* parent = nullptr);

    void SetFrameWidth(int width);
    int FrameWidth() const { return m_iFrameWidth; }
    QRect GetContentsRect() const;
    QRect GetPixmapRect() const;
    QRect GetFrameInnerRect() const;
    QPointF MapToRelative(const QPoint& point) const;
    QColor GetBackgroundColor() const;

protected:
    int m_iFrameWidth = 0;
};

}  // namespace GUI
