// Small free functions and value records that the interface classes share: rounding, clamping,
// wrapping and interpolation of numbers, points, rectangles and colours; painter routines that
// draw frames, arcs, ellipses, lines and polygons (with a one-pixel shadow where named); image
// routines (checkerboard, colour wheel, greyscale); the per-user folder and a safe recursive
// copy of files and folders; the display of a caught exception; and the list of buffers that
// one owner writes to files or reads from files in one parallel operation.
//
// Every drawing routine saves the painter's state before it draws and restores it afterwards;
// refused input (a null painter or image, an inverted rectangle, a radius of 0 or less) draws
// nothing. None of them throws.
#pragma once

#include <QColor>
#include <QLineF>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QVarLengthArray>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <type_traits>

class QImage;
class QPainter;
class QPixmap;

namespace Helper {

// --- Numbers ---------------------------------------------------------------------------------

inline int ScalePixels(int value) { return value; }
inline bool IsLeftButton(int value) { return value == 1; }
inline bool IsRightButton(int value) { return value == 2; }
bool IsInRange(int value, int minimum, int maximum);
bool IsValidIndex(int index, int count);
bool IsPointInSize(const QPoint& point, const QSize& size);
bool FitsInRect(const QRect& rect, const QPoint& point);
bool RectHoldsSize(const QRect& rect, const QSize& size);
bool IsEqual(float a, float b);  // |a - b| < 1.1920929e-6
// Rounded half away from zero; NaN gives 0, values beyond the int range the nearest end.
int RoundToInt(float x);
float RoundToDecimals(float x, int decimals);
QPoint ToPoint(const QPointF& point, bool round);
QSize ToPoint(const QSizeF& size, bool round);
float LogBase(float base, float value);  // log(value) / log(base) when base > 1, value >= 1
float Abs(const float& x);
float Max(const float& a, const float& b);  // the second for equal values
float Clamp(float minimum, float value, float maximum);  // the median of the three
float Distance(const QPointF& a, const QPointF& b);
float SquaredDistance(const QPointF& a, const QPointF& b);
QPoint MinPoint(const QPoint& a, const QPoint& b);
QPoint MaxPoint(const QPoint& point, const QRect& rect);
QPoint BoundPoint(const QPoint& point, const QPoint& minimum, const QPoint& maximum);
QPointF BoundPointF(const QPointF& point, const QPointF& minimum, const QPointF& maximum);
QRect BoundRect(const QRect& rect, const QRect& bounds);
QSizeF FitSizeF(const QSizeF& size, const QSizeF& aspect);
QSize FitSize(const QSize& size, const QSize& aspect);
int InterpolateInt(int a, int b, float t);
uint16_t InterpolateUShort(uint16_t a, uint16_t b, float t);
int InterpolatePingPong(int a, int b, float t);
// InterpolateInt per channel, alpha included.
QColor InterpolateColor(const QColor& a, const QColor& b, float t);
// InterpolatePingPong per channel (red, green, blue, alpha): a at t = 0 and t = 1, b at 0.5.
QColor InterpolateColorPingPong(const QColor& a, const QColor& b, float t);
// |dred| + |dgreen| + |dblue| of the 8-bit channels (alpha not counted).
int ColorDistance(const QColor& a, const QColor& b);
float CyclePhase(float a, float b, float c);
float Wrap(float value, float minimum, float maximum, bool maximumToMinimum);
int WrapInt(int value, int minimum, int maximum);
float NormalizeAngle(float degrees);  // in [0, 360)
float Angle(const QPointF& p, const QPointF& q);  // degrees, y pointing up

// --- Texts and folders -----------------------------------------------------------------------

QString Translate(const QString& context, const QString& key);
QString TranslateList(const QString& context, const QString& list, const QString& separator,
                      const QString& joiner);
// The per-user program folder: the home directory followed by "/Quietra"; empty when the
// home directory is unknown.
QString GetAppDataFolder();
// Copies a file or a folder tree. A file is written to a temporary file beside the
// destination and renamed over it only when complete; an existing destination is kept when
// overwrite is not set. A folder is never copied into itself, and a symbolic link that leads
// back into the folders being copied is not followed.
bool CopyPath(const QString& source, const QString& destination, bool overwrite,
              bool createParents);

// --- Images ----------------------------------------------------------------------------------

// Pointer set and the pixmap not null.
bool IsValidPixmap(const QPixmap* pixmap);
// Every pixel in place becomes grey (11 R + 16 G + 5 B) >> 5 in all three channels, alpha kept;
// an image of another than a 32-bit format is first converted to 32-bit ARGB. False for a
// missing or null image.
bool ConvertImageToGrey(QImage* image);
// A colour ring around the image centre: hue by angle (red at the top, rising clockwise),
// saturation from innerSaturation at the inner radius to outerSaturation at the outer radius
// (min(width, height) / 2 rounded, less the margin), with the given HSV value and alpha 1.
// With fill set the image is first filled with black (alpha 255 when opaque, else 0); pixels
// outside the ring keep their colour. False for a missing or null image, or when the outer
// radius is 0 or less or below the inner radius.
bool DrawColorWheel(QImage* image, int margin, float innerRadius, float outerSaturation,
                    float innerSaturation, float value, bool fill, bool opaque);

// Every pixel's 8-bit R, G and B of the 0xAARRGGBB word x 257 into the RGB48 destination.
void CopyARGB32ToRGB48(const QSize& size, uint16_t* destination, const uint32_t* pixels);
// Fills the 32-bit image with colour 1 and then a count x count checkerboard of colour 2
// squares (side max(longer side / count, 16)); false for no image or count < 1.
bool DrawCheckerboard(uint32_t* pixels, int width, int height, int count, uint32_t colour1,
                      uint32_t colour2);

// --- Painter routines ------------------------------------------------------------------------

// The rectangle's outline on its own border pixels (right and bottom edge one pixel inside the
// painter's stroked rectangle) with a pen of that colour, when the rectangle is not inverted.
void DrawFrame(QPainter* painter, const QRect& rect, const QColor& colour);
// Right and bottom edges in colour 2, then top and left edges in colour 1 (the top-right and
// bottom-left corner pixels therefore in colour 1), when the rectangle is not inverted.
void DrawBevelFrame(QPainter* painter, const QRect& rect, const QColor& colour1,
                    const QColor& colour2);
// The ellipse in (cx - rx, cy - ry, 2 rx, 2 ry) with the painter's pen and brush; nothing when
// a radius is 0 or less.
void DrawEllipseF(QPainter* painter, const QPointF& centre, float rx, float ry);
// The arc on the square (cx - r, cy - r) .. (cx + r, cy + r), start and span in degrees (the
// painter gets sixteenths of a degree, truncated); nothing when the radius is 0 or less.
void DrawArc(QPainter* painter, const QPointF& centre, float radius, float start, float span);
// The shadow colour of the ...WithShadow routines.
constexpr QRgb kShadowColour = 0x2E2E2E;
// DrawArc at the centre moved by (1, 1) with a pen of the shadow colour (and the pen width when
// it is greater than 0), then DrawArc with the painter's pen.
void DrawArcWithShadow(QPainter* painter, const QPointF& centre, float radius, float start,
                       float span, float penWidth);
// The same for an arc inscribed in a rectangle.
void DrawRectArcWithShadow(QPainter* painter, const QRectF& rect, float start, float span,
                           float penWidth);
// The line moved by (1, 1) in the shadow colour (pen width when greater than 0), then the line
// with the painter's pen.
void DrawLinesWithShadow(QPainter* painter, const QLineF& line, float penWidth);
// The polygon through the points with the painter's pen and brush; nothing for no points.
void DrawPolygon(QPainter* painter, const QPointF* points, int count);

// --- Errors ----------------------------------------------------------------------------------

// Shows a critical message box without a parent, titled "Critical Error", with the text
// "A system error has occurred: %1." (%1 the exception's what() text) and an OK button. Called
// from another thread, the box is shown on the GUI thread (the caller does not wait); without a
// widget application the text goes to standard error instead.
void ShowSystemError(const std::exception& exception);

// --- Records ---------------------------------------------------------------------------------

// A view of image memory owned elsewhere.
struct SImageData {
    uint16_t* data = nullptr;
    int width = 0;
    int height = 0;

    SImageData() = default;
    SImageData(uint16_t* pointer, const QSize& size)
        : data(pointer), width(size.width()), height(size.height()) {}
    void Set(uint16_t* pointer, const QSize& size) {
        data = pointer;
        width = size.width();
        height = size.height();
    }
    void Clear() { *this = SImageData(); }
    bool IsValid() const { return data && width > 0 && height > 0; }
};

// A value kept inside [minimum, maximum] as the median of the three.
template <typename T>
class SRangedValue {
public:
    SRangedValue() = default;
    explicit SRangedValue(T value) { SetValue(value); }
    SRangedValue(T value, T minimum, T maximum) : m_min(minimum), m_max(maximum) {
        SetValue(value);
    }
    T SetValue(T value) {
        m_value = Median(m_min, value, m_max);
        return m_value;
    }
    void SetRange(T minimum, T maximum) {
        m_min = minimum;
        m_max = maximum;
        SetValue(m_value);
    }
    T Value() const { return m_value; }
    T Minimum() const { return m_min; }
    T Maximum() const { return m_max; }

private:
    static T Median(T a, T b, T c) {
        T lo = a < b ? a : b, hi = a < b ? b : a;
        return c < lo ? lo : (hi < c ? hi : c);
    }
    T m_value = 0;
    T m_min = 0;
    T m_max = 1;
};

template <typename T>
class SRangedPointT {
public:
    SRangedPointT() = default;
    SRangedPointT(T x, T y) : m_x(x), m_y(y) {}
    void SetPoint(T x, T y) {
        m_x.SetValue(x);
        m_y.SetValue(y);
    }
    // Integer points: value and both bounds of x and y become 0. Float points keep their ranges.
    void Reset() {
        if constexpr (std::is_same_v<T, int>) SetRanges(0, 0, 0, 0);
        SetPoint(0, 0);
    }
    void Set(T x, T y) { SetPoint(x, y); }
    // x's bounds, x re-clamped; then y's bounds, y re-clamped.
    void SetRanges(T xFirst, T xSecond, T yFirst, T ySecond) {
        m_x.SetRange(xFirst, xSecond);
        m_y.SetRange(yFirst, ySecond);
    }
    SRangedValue<T>& X() { return m_x; }
    SRangedValue<T>& Y() { return m_y; }
    const SRangedValue<T>& X() const { return m_x; }
    const SRangedValue<T>& Y() const { return m_y; }
    QPoint ToQPoint() const requires std::is_same_v<T, int> { return QPoint(m_x.Value(), m_y.Value()); }
    QPointF ToQPointF() const { return QPointF(m_x.Value(), m_y.Value()); }

private:
    SRangedValue<T> m_x;
    SRangedValue<T> m_y;
};

template <typename T>
class SRangedRectT {
public:
    // All ranges 0..0, all values 0.
    SRangedRectT() { InitRanges(0, 0, 0, 0); }
    // Left and right in horizontalMin..horizontalMax, top and bottom in verticalMin..verticalMax.
    SRangedRectT(T horizontalMin, T horizontalMax, T verticalMin, T verticalMax) {
        InitRanges(horizontalMin, horizontalMax, verticalMin, verticalMax);
    }
    // Every value and bound 0.
    void Reset() { InitRanges(0, 0, 0, 0); }
    void SetLeft(T v) { m_topLeft.X().SetValue(v); }
    void SetTop(T v) { m_topLeft.Y().SetValue(v); }
    void SetRight(T v) { m_bottomRight.X().SetValue(v); }
    void SetBottom(T v) { m_bottomRight.Y().SetValue(v); }
    // Each edge clamped to its own bounds; left and right are not ordered against each other.
    void Set(T left, T top, T right, T bottom) {
        SetLeft(left);
        SetTop(top);
        SetRight(right);
        SetBottom(bottom);
    }
    // Horizontal, then vertical bounds; no value is set anew, each is only re-clamped.
    void SetRanges(T h0, T h1, T v0, T v1) {
        SetHorizontalRange(h0, h1);
        SetVerticalRange(v0, v1);
    }
    // The current rectangle becomes the limit of all four edges; nothing moves.
    void SetRangesToEdges() {
        SetHorizontalRange(Left(), Right());
        SetVerticalRange(Top(), Bottom());
    }
    // Left and top at their first bounds, right and bottom at their second ones.
    void SetToFullRange() {
        Set(m_topLeft.X().Minimum(), m_topLeft.Y().Minimum(), m_bottomRight.X().Maximum(),
            m_bottomRight.Y().Maximum());
    }
    // Places this rectangle inside `outer` by the fractions of `relative`: the bounds of outer's
    // left and top edges, extents right - left and bottom - top (0 when not positive), each edge
    // outer's left/top plus the rounded single-precision product. Returns this rectangle.
    template <typename F>
    SRangedRectT& FromRelative(const SRangedRectT& outer, const SRangedRectT<F>& relative)
        requires std::is_same_v<T, int>
    {
        Reset();
        SetHorizontalRange(outer.TopLeft().X().Minimum(), outer.TopLeft().X().Maximum());
        SetVerticalRange(outer.TopLeft().Y().Minimum(), outer.TopLeft().Y().Maximum());
        const int w = std::max(0, outer.Right() - outer.Left());
        const int h = std::max(0, outer.Bottom() - outer.Top());
        SetLeft(outer.Left() + RoundToInt(float(w) * float(relative.Left())));
        SetTop(outer.Top() + RoundToInt(float(h) * float(relative.Top())));
        SetRight(outer.Left() + RoundToInt(float(w) * float(relative.Right())));
        SetBottom(outer.Top() + RoundToInt(float(h) * float(relative.Bottom())));
        return *this;
    }
    void SetHorizontalRange(T minimum, T maximum) {
        m_topLeft.X().SetRange(minimum, maximum);
        m_bottomRight.X().SetRange(minimum, maximum);
    }
    void SetVerticalRange(T minimum, T maximum) {
        m_topLeft.Y().SetRange(minimum, maximum);
        m_bottomRight.Y().SetRange(minimum, maximum);
    }
    void SetRect(T left, T top, T right, T bottom) {
        m_topLeft.SetPoint(left, top);
        m_bottomRight.SetPoint(right, bottom);
    }
    T Left() const { return m_topLeft.X().Value(); }
    T Top() const { return m_topLeft.Y().Value(); }
    T Right() const { return m_bottomRight.X().Value(); }
    T Bottom() const { return m_bottomRight.Y().Value(); }
    const SRangedPointT<T>& TopLeft() const { return m_topLeft; }
    const SRangedPointT<T>& BottomRight() const { return m_bottomRight; }
    QRect ToQRect() const requires std::is_same_v<T, int> {
        return QRect(QPoint(Left(), Top()), QPoint(Right(), Bottom()));
    }

private:
    void InitRanges(T h0, T h1, T v0, T v1) {
        SetRanges(h0, h1, v0, v1);
        SetRect(0, 0, 0, 0);
    }
    SRangedPointT<T> m_topLeft;
    SRangedPointT<T> m_bottomRight;
};

using SRangedFloat = SRangedValue<float>;
using SRangedPointF = SRangedPointT<float>;
using SRangedRectF = SRangedRectT<float>;
using SRangedInt = SRangedValue<int>;
using SRangedPoint = SRangedPointT<int>;
using SRangedRect = SRangedRectT<int>;

// The buffers one owner writes to or reads from files in one parallel operation: entry i of
// every array describes one buffer of width x height x bytesPerPixel bytes. Entries with a null
// buffer are skipped.
struct SDataBufferList {
    QVarLengthArray<QString, 256> fileNames;
    QVarLengthArray<uint16_t*, 256> buffers;
    QVarLengthArray<int, 256> widths;
    QVarLengthArray<int, 256> heights;
    QVarLengthArray<int, 256> bytesPerPixel;

    void Clear() {
        fileNames.clear();
        buffers.clear();
        widths.clear();
        heights.clear();
        bytesPerPixel.clear();
    }

    // Writes every buffer to its file, in parallel (compressed at the engine's compression
    // level while data compression is on, as the data-file writer does). Each file is written
    // to a temporary file beside it; the files are replaced only when every write succeeded,
    // so a failed save keeps every old file. Throws CExceptionIOFailure for an empty list,
    // arrays of different lengths, an entry without a file name or with a size of 0 or less
    // (or too large to hold), and a failed write.
    void Save() const;
    // Reads every buffer from its file, in parallel. The file must hold exactly the buffer's
    // bytes (after uncompressing); the buffers are filled only when every file was read and
    // checked, so a failed load changes none of them. Throws CExceptionIOFailure as Save does,
    // and for a missing, unreadable, truncated, longer or corrupt file.
    void Load();
};

}  // namespace Helper
