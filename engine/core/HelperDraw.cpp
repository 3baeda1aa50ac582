// The colour, image and painter members of the helper library and the display of a caught
// exception.
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Helper.h"

namespace Helper {

// --- Colours ---------------------------------------------------------------------------------

QColor InterpolateColor(const QColor& a, const QColor& b, float t) {
    // Each of the four channels, alpha included, goes through InterpolateInt separately.
    return QColor(InterpolateInt(a.red(), b.red(), t), InterpolateInt(a.green(), b.green(), t),
                  InterpolateInt(a.blue(), b.blue(), t), InterpolateInt(a.alpha(), b.alpha(), t));
}

QColor InterpolateColorPingPong(const QColor& a, const QColor& b, float t) {
    return QColor(InterpolatePingPong(a.red(), b.red(), t),
                  InterpolatePingPong(a.green(), b.green(), t),
                  InterpolatePingPong(a.blue(), b.blue(), t),
                  InterpolatePingPong(a.alpha(), b.alpha(), t));
}

int ColorDistance(const QColor& a, const QColor& b) {
    // This is the sum of the absolute red, green and blue differences, with alpha ignored, so the
    // result lies in 0..765; for example, (10,20,30) against (40,20,0) gives 30+0+30 = 60.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// --- Images ----------------------------------------------------------------------------------

namespace {

// These three formats hold one 0xAARRGGBB word per pixel, which is what the loops below rely on
// when they treat scan lines as QRgb arrays.
bool Is32Bit(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// Brings the image to a 32-bit format (0xAARRGGBB words) in place; false when it cannot.
bool Make32Bit(QImage* image) {
    if (Is32Bit(image->format())) return true;
    image->convertTo(QImage::Format_ARGB32);
    return !image->isNull() && image->format() == QImage::Format_ARGB32;
}

}  // namespace

bool IsValidPixmap(const QPixmap* pixmap) { return pixmap && !pixmap->isNull(); }

bool ConvertImageToGrey(QImage* image) {
    // An image in any other format is converted to ARGB32 first, so it comes back in that format.
    if (!image || image->isNull() || !Make32Bit(image)) return false;
    for (int y = 0; y < image->height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image->scanLine(y));
        for (int x = 0; x < image->width(); ++x) {
            const QRgb p = row[x];
            // The weights 11, 16 and 5 sum to 32, so the shift divides by 32 and white stays 255;
            // pure red (255,0,0) gives 2805 >> 5 = 87. Alpha is carried over unchanged.
            const int grey = (11 * qRed(p) + 16 * qGreen(p) + 5 * qBlue(p)) >> 5;
            row[x] = qRgba(grey, grey, grey, qAlpha(p));
        }
    }
    return true;
}

bool DrawColorWheel(QImage* image, int margin, float innerRadius, float outerSaturation,
                    float innerSaturation, float value, bool fill, bool opaque) {
    const float inner = std::max(innerRadius, 0.0f);
    const float s0 = Clamp(0.0f, outerSaturation, 1.0f);
    const float s1 = Clamp(0.0f, innerSaturation, 1.0f);
    if (!image || image->isNull()) return false;
    const int width = image->width(), height = image->height();
    const int cx = RoundToInt(float(width) * 0.5f), cy = RoundToInt(float(height) * 0.5f);
    // Centre and radius are rounded halves of the image size; for example, a 200 x 100 image with
    // margin 4 gives centre (100, 50), R = 50 and an outer radius of 46.
    const int R = RoundToInt(float(std::min(width, height)) * 0.5f);
    const int outer = R - std::max(margin, 0);
    // These checks return before Make32Bit, so a rejected geometry leaves the image's format and
    // pixels untouched.
    if (outer <= 0 || float(outer) < inner) return false;
    if (!Make32Bit(image)) return false;
    const bool premultiplied = image->format() == QImage::Format_ARGB32_Premultiplied;
    // The fill comes after the conversion; pixels outside the ring keep this fill, or their old
    // content when fill is false.
    if (fill) image->fill(qRgba(0, 0, 0, opaque ? 255 : 0));
    const float v = Clamp(0.0f, value, 1.0f);
    const float ring = float(outer) - inner;
    const QPointF centre(cx, cy);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image->scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QPointF point(x, y);
            const float d = Distance(point, centre);
            if (!(d >= inner && d <= float(outer))) continue;
            // t runs from 0 at the inner radius to 1 at the outer one; a zero-width ring uses 0
            // instead of dividing by zero.
            const float t = ring > 0.0f ? Clamp(0.0f, (d - inner) / ring, 1.0f) : 0.0f;
            const float a = Angle(point, centre);
            const float hue = Clamp(0.0f, Wrap(360.0f - a - 90.0f, 0.0f, 360.0f, true) / 360.0f, 1.0f);
            // Saturation is s1 at the inner edge and s0 at the outer edge, linear in between, and
            // the clamp keeps it between the two.
            const float saturation =
                Clamp(std::min(s0, s1), s1 + (s0 - s1) * t, std::max(s0, s1));
            const QRgb c = QColor::fromHsvF(hue, saturation, v, 1.0f).rgba();
            row[x] = premultiplied ? qPremultiply(c) : c;
        }
    }
    return true;
}

// --- Painter routines ------------------------------------------------------------------------

namespace {

// Saves the painter's state on construction and restores it on destruction.
class PainterState {
public:
    // Saving here and restoring in the destructor gives the caller back the painter's pen, brush
    // and transform on every exit path.
    explicit PainterState(QPainter* painter) : m_painter(painter) { m_painter->save(); }
    ~PainterState() { m_painter->restore(); }
    PainterState(const PainterState&) = delete;
    PainterState& operator=(const PainterState&) = delete;

private:
    QPainter* m_painter;
};

// With a null or inactive painter, every drawing routine below returns without drawing.
bool Usable(QPainter* painter) { return painter && painter->isActive(); }

// Sixteenths of a degree, truncated; NaN gives 0 and huge angles stay in the int range.
int Sixteenths(float degrees) {
    // QPainter arcs take angles in sixteenths of a degree; for example, 90.7 degrees gives
    // trunc(1451.2) = 1451.
    const double v = std::trunc(double(degrees) * 16.0);
    if (!(v == v)) return 0;
    // Clamping first keeps the double-to-int conversion inside the int range, where it is defined.
    return int(std::clamp(v, -2147483647.0, 2147483647.0));
}

QRectF ArcSquare(const QPointF& centre, float radius) {
    return QRectF(centre.x() - radius, centre.y() - radius, 2.0 * radius, 2.0 * radius);
}

// The pen for a shadow: the painter's pen in the shadow colour, with the given width when it is
// greater than 0.
QPen ShadowPen(const QPen& pen, float penWidth) {
    QPen shadow(pen);
    shadow.setColor(QColor(kShadowColour));
    if (penWidth > 0.0f) shadow.setWidthF(penWidth);
    return shadow;
}

}  // namespace

void DrawFrame(QPainter* painter, const QRect& rect, const QColor& colour) {
    if (!Usable(painter) || !rect.isValid()) return;
    PainterState state(painter);
    painter->setPen(QPen(colour, 1));
    painter->setBrush(Qt::NoBrush);
    // With a one-pixel pen, QPainter draws an integer rectangle one pixel wider and taller, so
    // shrinking by one keeps the outline on rect's edge pixels; a 10 x 10 rect at 0,0 gets lines
    // at x = 0 and x = 9.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
}

void DrawBevelFrame(QPainter* painter, const QRect& rect, const QColor& colour1,
                    const QColor& colour2) {
    if (!Usable(painter) || !rect.isValid()) return;
    PainterState state(painter);
    // Right and bottom are drawn first in colour2, then top and left in colour1, so only the
    // bottom-right corner pixel stays colour2.
    painter->setPen(QPen(colour2, 1));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->setPen(QPen(colour1, 1));
    painter->drawLine(rect.topLeft(), rect.topRight());
    painter->drawLine(rect.topLeft(), rect.bottomLeft());
}

void DrawEllipseF(QPainter* painter, const QPointF& centre, float rx, float ry) {
    if (!Usable(painter) || !(rx > 0.0f) || !(ry > 0.0f)) return;
    PainterState state(painter);
    painter->drawEllipse(QRectF(centre.x() - rx, centre.y() - ry, 2.0 * rx, 2.0 * ry));
}

void DrawArc(QPainter* painter, const QPointF& centre, float radius, float start, float span) {
    if (!Usable(painter) || !(radius > 0.0f)) return;
    PainterState state(painter);
    painter->drawArc(ArcSquare(centre, radius), Sixteenths(start), Sixteenths(span));
}

void DrawArcWithShadow(QPainter* painter, const QPointF& centre, float radius, float start,
                       float span, float penWidth) {
    if (!Usable(painter) || !(radius > 0.0f)) return;
    PainterState state(painter);
    const QPen pen = painter->pen();
    painter->setPen(ShadowPen(pen, penWidth));
    // The shadow goes first, one pixel right and down, so the arc in the original pen is painted
    // over it; DrawArc's own save and restore nest inside this one.
    DrawArc(painter, centre + QPointF(1.0, 1.0), radius, start, span);
    painter->setPen(pen);
    DrawArc(painter, centre, radius, start, span);
}

void DrawRectArcWithShadow(QPainter* painter, const QRectF& rect, float start, float span,
                           float penWidth) {
    if (!Usable(painter) || rect.isEmpty()) return;
    PainterState state(painter);
    const QPen pen = painter->pen();
    painter->setPen(ShadowPen(pen, penWidth));
    painter->drawArc(rect.translated(1.0, 1.0), Sixteenths(start), Sixteenths(span));
    painter->setPen(pen);
    painter->drawArc(rect, Sixteenths(start), Sixteenths(span));
}

void DrawLinesWithShadow(QPainter* painter, const QLineF& line, float penWidth) {
    if (!Usable(painter)) return;
    PainterState state(painter);
    const QPen pen = painter->pen();
    painter->setPen(ShadowPen(pen, penWidth));
    // The same order applies here: the offset shadow line first, then the line in the caller's pen
    // on top.
    painter->drawLine(line.translated(1.0, 1.0));
    painter->setPen(pen);
    painter->drawLine(line);
}

void DrawPolygon(QPainter* painter, const QPointF* points, int count) {
    if (!Usable(painter) || !points || count <= 0) return;
    PainterState state(painter);
    painter->drawPolygon(points, count);
}

// --- Errors ----------------------------------------------------------------------------------

namespace {

void ShowSystemErrorText(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Critical Error"), text,
                    QMessageBox::Ok);
    box.exec();
}

}  // namespace

void ShowSystemError(const std::exception& exception) {
    const QString text =
        QStringLiteral("A system error has occurred: %1.").arg(QString::fromUtf8(exception.what()));
    // qobject_cast yields null when there is no application object or it is only a
    // QCoreApplication; no message box can be shown then, so the text goes to stderr.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) {
        std::fprintf(stderr, "Critical Error: %s\n", text.toLocal8Bit().constData());
        return;
    }
    // Widgets belong to the GUI thread: from a worker the box is queued to it.
    if (QThread::currentThread() != app->thread()) {
        // The lambda holds its own copy of the text and runs in the application's thread from its
        // event loop; this call returns without waiting.
        QMetaObject::invokeMethod(app, [text] { ShowSystemErrorText(text); },
                                  Qt::QueuedConnection);
        return;
    }
    ShowSystemErrorText(text);
}

}  // namespace Helper
