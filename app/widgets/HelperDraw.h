// Drawing and formatting helpers of the widget library: circles, arcs and crosses with and
// without a drop shadow, text eliding, the memory-size text and colour maximising.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QString>

class QPainter;

namespace Helper {

void DrawCircle(QPainter& painter, QPoint centre, int radius);
void DrawCircleF(QPainter& painter, QPointF centre, float radius);
// Angles in degrees.
void DrawArc(QPainter& painter, QPointF centre, float radius, float start, float span);
void DrawCross(QPainter& painter, QPointF centre, float size);
void DrawPlus(QPainter& painter, QPointF centre, float size);
// The shape in #2e2e2e one pixel right and down, then in the painter's pen at its place; a pen
// width above 0 replaces the shadow pen's width.
void DrawCrossWithShadow(QPainter& painter, QPointF centre, float size, int penWidth);
void DrawPlusWithShadow(QPainter& painter, QPointF centre, float size, int penWidth);
void DrawCircleWithShadow(QPainter& painter, QPoint centre, int radius, int penWidth);
bool HasLeftButton(int buttons);

// The first n / 2 and the last n - n / 2 characters around the separator; the text itself when
// it has at most n characters, the empty text for n < 2.
QString ElideMiddle(const QString& text, const QString& separator, int n);
// The longest ElideMiddle of the text that fits the width less two average characters.
QString ElideToWidth(const QString& text, const QString& separator, const QFont& font, int width);
// "512 MB", "999.5 MB", "1.5 GB": one decimal at most.
QString FormatMemorySize(unsigned bytes);
// The colour with its strongest channel at 1.0 and the same hue; black and non-RGB colours
// unchanged.
QColor MaximizeColor(const QColor& color);
// (value - minimum) / (maximum - minimum) limited to 0..1; 0 for an empty range.
float ToRelative(int minimum, int maximum, int value);

}  // namespace Helper
