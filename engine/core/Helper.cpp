/*
 * Implements the number, text, folder and image helpers declared in Helper.h. Integer results pass
 * through RoundHalfAway or TruncToInt, which map NaN to 0 and saturate at the int limits. Clamping
 * is done by Median, which returns the middle of three values in any argument order. CopyPath
 * starts a recursive CopyTree that carries the chain of canonical folders on the current descent,
 * and it writes each file through a temporary file that is renamed into place. The image routines
 * write into pixel arrays owned by the caller, holding width x height entries.
 */
#include "Helper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Helper {

namespace {

// Half away from zero, in the precision of the argument, clamped to the int range.
int RoundHalfAway(double x) {
    // NaN fails every comparison, so it is caught first. The bound checks keep the cast defined:
    // 3e9 gives INT_MAX. std::round sends halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
    if (std::isnan(x)) return 0;
    const double r = std::round(x);
    if (r <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (r >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return int(r);
}

// Toward zero: -2.7 gives -2. NaN and out-of-range values are handled as in RoundHalfAway.
int TruncToInt(double x) {
    if (std::isnan(x)) return 0;
    const double r = std::trunc(x);
    if (r <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (r >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return int(r);
}

// lo and hi order the first two values, then c is clamped between them, which yields the median.
// For example, Median(5, 1, 9) has lo 1 and hi 5, and 9 > 5 gives 5.
template <typename T>
T Median(T a, T b, T c) {
    T lo = a < b ? a : b, hi = a < b ? b : a;
    return c < lo ? lo : (hi < c ? hi : c);
}

}  // namespace

// --- Numbers ---------------------------------------------------------------------------------

bool IsInRange(int value, int minimum, int maximum) {
    // An inverted range, where minimum > maximum, accepts no value.
    return minimum <= value && value <= maximum && minimum <= maximum;
}

// count - 1 is formed in 64 bits, so it cannot overflow. A count of 0 or less accepts no index.
bool IsValidIndex(int index, int count) { return index >= 0 && int64_t(index) <= int64_t(count) - 1; }

bool IsPointInSize(const QPoint& point, const QSize& size) {
    return point.x() >= 0 && point.x() <= size.width() - 1 && point.y() >= 0 &&
           point.y() <= size.height() - 1;
}

// The point is compared with the rectangle's width and height, not with its edges. An empty or
// inverted rectangle gives false.
bool FitsInRect(const QRect& rect, const QPoint& point) {
    return rect.isValid() && point.x() < rect.width() && point.y() < rect.height();
}

bool RectHoldsSize(const QRect& rect, const QSize& size) {
    return rect.isValid() && rect.width() >= size.width() && rect.height() >= size.height();
}

// The tolerance is absolute, so it is the same for large and small magnitudes.
bool IsEqual(float a, float b) { return std::fabs(a - b) < 1.1920929e-6f; }

int RoundToInt(float x) {
    // std::round on the float is exact; the result then fits a double without loss.
    return RoundHalfAway(double(std::round(x)));
}

// More than 8 decimals returns x unchanged. Otherwise x is scaled, ±0.5 is added and the result
// truncated, so halves go away from zero. Example: -1.25 with 1 decimal gives -12.5 - 0.5 = -13,
// then -1.3.
float RoundToDecimals(float x, int decimals) {
    if (decimals > 8) return x;
    if (decimals == 0) return float(RoundToInt(x));
    const float scale = std::pow(10.0f, float(decimals));
    const float half = x < 0.0f ? -0.5f : 0.5f;
    return std::trunc(x * scale + half) / scale;
}

// Coordinates pass through float first. round selects half-away-from-zero rounding; otherwise
// truncation toward zero is used.
QPoint ToPoint(const QPointF& point, bool round) {
    const float x = float(point.x()), y = float(point.y());
    return round ? QPoint(RoundToInt(x), RoundToInt(y)) : QPoint(TruncToInt(x), TruncToInt(y));
}

QSize ToPoint(const QSizeF& size, bool round) {
    const float w = float(size.width()), h = float(size.height());
    return round ? QSize(RoundToInt(w), RoundToInt(h)) : QSize(TruncToInt(w), TruncToInt(h));
}

// Outside base > 1 and value >= 1 the result is 0, which avoids the log of a non-positive value
// and a division by log(1) = 0. LogBase(2, 8) gives 3.
float LogBase(float base, float value) {
    if (base > 1.0f && value >= 1.0f) return std::log(value) / std::log(base);
    return 0.0f;
}

float Abs(const float& x) { return std::fabs(x); }
float Max(const float& a, const float& b) { return a > b ? a : b; }
float Clamp(float minimum, float value, float maximum) { return Median(minimum, value, maximum); }

float SquaredDistance(const QPointF& a, const QPointF& b) {
    const float dx = float(b.x()) - float(a.x()), dy = float(b.y()) - float(a.y());
    return dx * dx + dy * dy;
}

float Distance(const QPointF& a, const QPointF& b) { return std::sqrt(SquaredDistance(a, b)); }

QPoint MinPoint(const QPoint& a, const QPoint& b) {
    return QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
}

QPoint MaxPoint(const QPoint& point, const QRect& rect) {
    return QPoint(std::max(point.x(), rect.left()), std::max(point.y(), rect.top()));
}

QPoint BoundPoint(const QPoint& point, const QPoint& minimum, const QPoint& maximum) {
    return QPoint(Median(point.x(), minimum.x(), maximum.x()),
                  Median(point.y(), minimum.y(), maximum.y()));
}

QPointF BoundPointF(const QPointF& point, const QPointF& minimum, const QPointF& maximum) {
    return QPointF(Median(point.x(), minimum.x(), maximum.x()),
                   Median(point.y(), minimum.y(), maximum.y()));
}

QRect BoundRect(const QRect& rect, const QRect& bounds) {
    const int left = Median(rect.left(), bounds.left(), bounds.right());
    const int right = Median(rect.right(), bounds.left(), bounds.right());
    const int top = Median(rect.top(), bounds.top(), bounds.bottom());
    const int bottom = Median(rect.bottom(), bounds.top(), bounds.bottom());
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Returns the largest size of the wanted aspect that fits inside size. Example: 200x100 with
// aspect 1:1 has wanted 1 < current 2, which gives 100x100. Any non-positive input returns size
// unchanged.
QSizeF FitSizeF(const QSizeF& size, const QSizeF& aspect) {
    if (!(size.width() > 0 && size.height() > 0 && aspect.width() > 0 && aspect.height() > 0))
        return size;
    const double wanted = aspect.width() / aspect.height();
    const double current = size.width() / size.height();
    if (wanted < current) return QSizeF(wanted * size.height(), size.height());
    if (wanted > current) return QSizeF(size.width(), size.width() / wanted);
    return size;
}

QSize FitSize(const QSize& size, const QSize& aspect) {
    const QSizeF fitted = FitSizeF(QSizeF(size), QSizeF(aspect));
    return QSize(RoundHalfAway(fitted.width()), RoundHalfAway(fitted.height()));
}

// b - a is formed in 64 bits so it cannot overflow. The final Median keeps the result between a
// and b even for t outside 0..1. Example: 10, 20 and 0.25 give 12.5, which rounds to 13.
int InterpolateInt(int a, int b, float t) {
    const float v = float(a) + float(int64_t(b) - int64_t(a)) * t;
    const int r = RoundToInt(v);
    return Median(r, std::min(a, b), std::max(a, b));
}

uint16_t InterpolateUShort(uint16_t a, uint16_t b, float t) {
    return uint16_t(InterpolateInt(a, b, t));  // kept between a and b
}

// p rises from 0 to 1 over the first half of t and falls back over the second half. For example, t
// = 0.75 gives p = 0.5.
int InterpolatePingPong(int a, int b, float t) {
    t = Clamp(0.0f, t, 1.0f);
    const float p = t <= 0.5f ? 2.0f * t : 1.0f - 2.0f * (t - 0.5f);
    return InterpolateInt(a, b, p);
}

// Non-positive a or b gives 0. When c > 0, the result is the fractional part of c + a/b: 3, 2 and
// 0.25 give 1.75, then 0.75. Without a positive c, a/b is only clamped, so 1.5 gives 1.
float CyclePhase(float a, float b, float c) {
    if (!(a > 0.0f && b > 0.0f)) return 0.0f;
    float r = a / b;
    if (c > 0.0f) {
        const float s = c + r;
        r = s - std::floor(s);
    }
    return Clamp(0.0f, r, 1.0f);
}

// Whole periods are added or removed. For 0..360, the value 370 adds floor(-10/360) * 360 = -360,
// giving 10, and -30 adds ceil(30/360) * 360 = 360, giving 330. The final Clamp keeps a result
// that float rounding left just outside the range.
float Wrap(float value, float minimum, float maximum, bool maximumToMinimum) {
    const float d = maximum - minimum;
    if (d > 0.0f) {  // an empty or inverted range has nothing to wrap around
        if (value < minimum) value += std::ceil((minimum - value) / d) * d;
        if (value > maximum) value += std::floor((maximum - value) / d) * d;
        if (value == maximum && maximumToMinimum) value -= d;
    }
    return Clamp(minimum, value, maximum);
}

// The range holds span + 1 integers, and the span limit keeps that count within int. Example: 12
// in 0..9 has n = 10 and floor(-0.3) = -1, which gives 2. Otherwise the value is only clamped.
int WrapInt(int value, int minimum, int maximum) {
    const int64_t span = int64_t(maximum) - int64_t(minimum);
    int64_t v = value;
    if (span >= 0 && span <= 2147483646) {
        const int64_t n = span + 1;
        if (v < minimum) v += int64_t(std::ceil(float(minimum - v) / float(n))) * n;
        if (v > maximum) v += int64_t(std::floor(float(maximum - v) / float(n))) * n;
    }
    return int(Median<int64_t>(minimum, v, maximum));
}

float NormalizeAngle(float degrees) { return Wrap(degrees, 0.0f, 360.0f, true); }

// dy is negated so that y pointing down becomes counter-clockwise from +x. A point directly above
// p gives 90. Coincident points give 0.
float Angle(const QPointF& p, const QPointF& q) {
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    if (std::fabs(dx) <= 1e-12 && std::fabs(dy) <= 1e-12) return 0.0f;
    return NormalizeAngle(float(std::atan2(-dy, dx) * 180.0 / 3.14159265358979323846));
}

// --- Texts and folders -----------------------------------------------------------------------

QString Translate(const QString& context, const QString& key) {
    // QCoreApplication::translate takes char pointers, hence the UTF-8 copies. An empty context or
    // key returns an empty string without a lookup.
    if (context.isEmpty() || key.isEmpty()) return QString();
    const QByteArray c = context.toUtf8(), k = key.toUtf8();
    return QCoreApplication::translate(c.constData(), k.constData());
}

QString TranslateList(const QString& context, const QString& list, const QString& separator,
                      const QString& joiner) {
    if (context.isEmpty() || list.isEmpty() || separator.isEmpty()) return QString();
    // Empty parts are kept so the joined text keeps one joiner per separator. Because Translate
    // returns an empty string for an empty key, "a,,b" keeps its empty middle part.
    QStringList parts = list.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (QString& part : parts) part = Translate(context, part);
    return parts.join(joiner);
}

QString GetAppDataFolder() {
    const QString home = QDir::homePath();
    if (home.isEmpty()) return QString();
    return home + "/Quietra";
}

namespace {

// The canonical form of a path that may not exist yet: the deepest existing ancestor made
// canonical, followed by the remaining names.
QString ResolvedPath(const QString& path) {
    // Walks up until an existing ancestor is found, stopping at the root. That ancestor is
    // canonicalised, which resolves its links, and the names that do not exist yet are then
    // appended.
    QString current = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList rest;
    while (!QFileInfo::exists(current)) {
        const QFileInfo info(current);
        if (info.fileName().isEmpty()) break;
        rest.prepend(info.fileName());
        const QString parent = info.absolutePath();
        if (parent == current) break;
        current = parent;
    }
    QString resolved = QFileInfo(current).canonicalFilePath();
    if (resolved.isEmpty()) resolved = current;
    for (const QString& name : rest) resolved += "/" + name;
    return QDir::cleanPath(resolved);
}

bool IsSameOrInside(const QString& path, const QString& folder) {
    // Adding "/" before the prefix test stops /a/bc from counting as inside /a/b.
    return path == folder || path.startsWith(folder.endsWith('/') ? folder : folder + "/");
}

// When overwrite is off, an existing destination counts as success. A symbolic link counts as
// existing even when its target is missing.
bool CopyFile(const QString& source, const QString& destination, bool overwrite) {
    const QFileInfo target(destination);
    if (target.exists() || target.isSymLink()) {
        if (!overwrite) return true;
        if (target.isDir() && !target.isSymLink()) return false;  // a folder is not replaced
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    // The temporary file is created beside the destination so that the rename stays in one folder.
    QTemporaryFile out(target.absolutePath() + "/." + target.fileName() + ".XXXXXX");
    if (!out.open()) return false;
    QByteArray chunk;
    while (!in.atEnd()) {
        // The file is read in 1 MiB chunks. Every early return happens while auto-removal is still
        // on, so the temporary file is deleted.
        chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) return false;
        if (out.write(chunk) != chunk.size()) return false;
    }
    if (in.error() != QFileDevice::NoError || !out.flush()) return false;
    out.setPermissions(in.permissions());
    const QString temporary = out.fileName();
    // From here the file survives close, so each later failure removes it explicitly.
    out.setAutoRemove(false);
    out.close();
    if (out.error() != QFileDevice::NoError ||
        std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

bool CopyTree(const QString& source, const QString& destination, bool overwrite,
              bool createParents, QStringList& chain) {
    const QFileInfo info(source);
    if (!info.exists()) return false;
    if (!info.isDir()) return CopyFile(source, destination, overwrite);

    const QString canonical = info.canonicalFilePath();
    // chain holds the folders on the current descent only. A folder already on it is skipped and
    // reported as success.
    if (chain.contains(canonical)) return true;  // a link back into the tree: not followed
    // Never copy a folder into itself (the copy would grow while it is being read).
    if (IsSameOrInside(ResolvedPath(destination), canonical)) return false;

    const QFileInfo target(destination);
    if (createParents && !target.isDir()) QDir().mkpath(target.absolutePath());
    QDir parent(target.absolutePath());
    if (!parent.exists()) return false;
    // An existing destination folder is merged into, not replaced.
    if (!target.isDir() && !parent.mkdir(target.fileName())) return false;

    // The folder is pushed before recursing and popped afterwards, so only ancestors block. Hidden
    // and system entries are included, and the first failure stops the remaining entries.
    chain.append(canonical);
    const QStringList entries = QDir(source).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    bool result = true;
    for (const QString& name : entries) {
        result = CopyTree(source + "/" + name, destination + "/" + name, overwrite, createParents,
                          chain);
        if (!result) break;
    }
    chain.removeLast();
    return result;
}

}  // namespace

bool CopyPath(const QString& source, const QString& destination, bool overwrite,
              bool createParents) {
    if (source.isEmpty() || destination.isEmpty() || !QFileInfo::exists(source)) return false;
    QStringList chain;
    return CopyTree(source, destination, overwrite, createParents, chain);
}

// --- Images ----------------------------------------------------------------------------------

void CopyARGB32ToRGB48(const QSize& size, uint16_t* destination, const uint32_t* pixels) {
    // Multiplying by 257 maps 0..255 exactly onto 0..65535, so 255 gives 65535 and 128 gives
    // 32896. Alpha is dropped, and destination needs 3 entries per pixel.
    if (!destination || !pixels || size.width() <= 0 || size.height() <= 0) return;
    const size_t count = size_t(size.width()) * size_t(size.height());
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i];
        destination[3 * i + 0] = uint16_t(((p >> 16) & 0xFF) * 257);
        destination[3 * i + 1] = uint16_t(((p >> 8) & 0xFF) * 257);
        destination[3 * i + 2] = uint16_t((p & 0xFF) * 257);
    }
}

bool DrawCheckerboard(uint32_t* pixels, int width, int height, int count, uint32_t colour1,
                      uint32_t colour2) {
    if (!pixels || width <= 0 || height <= 0 || count < 1) return false;
    const size_t total = size_t(width) * size_t(height);
    for (size_t i = 0; i < total; ++i) pixels[i] = colour1;
    // Squares are at least 16 pixels, so on an 800-pixel image a count of 100 stops after 50
    // squares through the breaks below.
    const float s = std::max(float(std::max(width, height)) / float(count), 16.0f);
    // A square covers the pixels whose centres lie inside it.
    auto firstPixel = [](float edge) { return int(std::ceil(edge - 0.5f)); };
    for (int i = 0; i < count; ++i) {
        const float y0 = float(i) * s;
        if (y0 >= float(height)) break;
        // The last row and column are one pixel taller or wider so that float rounding cannot
        // leave the final pixel uncovered.
        const float h = i == count - 1 ? s + 1.0f : s;
        const int rowBegin = std::max(0, firstPixel(y0));
        const int rowEnd = std::min(height, firstPixel(y0 + h));
        // Even rows start at column 1 and odd rows at column 0, so square (0, 0) keeps colour 1
        // and the colours alternate.
        for (int j = (i % 2 == 0) ? 1 : 0; j < count; j += 2) {
            const float x0 = float(j) * s;
            if (x0 >= float(width)) break;
            const float w = j == count - 1 ? s + 1.0f : s;
            const int colBegin = std::max(0, firstPixel(x0));
            const int colEnd = std::min(width, firstPixel(x0 + w));
            for (int y = rowBegin; y < rowEnd; ++y) {
                uint32_t* row = pixels + size_t(y) * size_t(width);
                for (int x = colBegin; x < colEnd; ++x) row[x] = colour2;
            }
        }
    }
    return true;
}

}  // namespace Helper
