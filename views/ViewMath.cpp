/*
 * Provides widget-free arithmetic and text building for the preview and its docks. Every function
 * takes plain values and returns a result; none shares state with another. Pairs such as
 * RelativeScroll and ScrollValue, or MagnifierReadable and MagnifierBlockStart, are meant to be
 * used together by the caller.
 */
#include "views/ViewMath.h"

#include <QLocale>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "model/Exposure.h"

namespace ViewMath {

int ClampZoom(int zoom) { return std::clamp(zoom, kZoomMin, kZoomMax); }

// An exact multiple steps one below: 100 gives 75. Otherwise the zoom drops to its own multiple:
// 110 gives 100.
int ZoomOutStep(int zoom) { return ClampZoom((zoom / 25 - (zoom % 25 == 0 ? 1 : 0)) * 25); }

// Both 100 and 110 give 125.
int ZoomInStep(int zoom) { return ClampZoom((zoom / 25) * 25 + 25); }

int WheelZoomStep(int zoom, int delta) {
    // Integer division, so a delta below 120 in size gives 0 and keeps the zoom. Any number of
    // notches makes a single step; only the sign matters.
    const int notches = delta / 120;
    int next = zoom;
    if (notches < 0) {
        next = int(float(zoom) * 0.9090909f);
        // At small zooms the factor may not change the integer (for example 5 x 1.101 = 5.5, which
        // truncates to 5), so the step is forced to one percent.
        if (next == zoom) next = zoom - 1;
    } else if (notches > 0) {
        next = int(float(zoom) * 1.101f);
        if (next == zoom) next = zoom + 1;
    }
    return ClampZoom(next);
}

int FitZoom(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight) {
    if (areaWidth <= 0 || areaHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) return 0;
    const float W = float(areaWidth), H = float(areaHeight);
    const float w = float(pictureWidth), h = float(pictureHeight);
    // The wider side binds. For example, a 4000 x 2000 picture in a 1000 x 800 area has aspect 2 >
    // 1.25, giving 0.25 and then zoom 24.
    const float factor = w / h > W / H ? W / w : H / h;
    return ClampZoom(int(factor * 99.0f));
}

QSize ZoomedSize(int pictureWidth, int pictureHeight, int zoom) {
    const float z = float(zoom) / 100.0f;
    return QSize(int(float(pictureWidth) * z), int(z * float(pictureHeight)));
}

float RelativeScroll(int value, int maximum) {
    // With no scroll range, 0.5 puts the view in the middle once a range appears.
    return maximum > 0 ? float(value) / float(maximum) : 0.5f;
}

int ScrollValue(int maximum, float relative) { return int(float(maximum) * relative); }

QPoint PixmapPosition(QPoint labelPos, int pixmapWidth, int labelWidth) {
    if (labelWidth <= 0) return QPoint(0, 0);
    // The width ratio serves both axes, so label and pixmap are taken to share one aspect.
    const float f = float(pixmapWidth) / float(labelWidth);
    return QPoint(int(float(labelPos.x()) * f), int(float(labelPos.y()) * f));
}

bool NavigatorShown(bool pressed, QSize label, QSize area, bool shownBefore, bool leftPress,
                    int dragDistanceSquared) {
    if (!pressed) return false;
    // A label that fits inside the area has nothing to navigate.
    if (label.width() <= area.width() && label.height() <= area.height()) return false;
    return shownBefore || leftPress || dragDistanceSquared >= 25;
}

QSize NavigatorSize(QSize area, QSize pixmap) {
    int nw = std::clamp(int(float(area.width()) * 0.3f), 0, std::max(pixmap.width(), 0));
    int nh = std::clamp(int(float(area.height()) * 0.3f), 0, std::max(pixmap.height(), 0));
    // Passes the 30%-capped sizes to Helper::FitIntoBox together with the pixmap size.
    Helper::FitIntoBox(nw, nh, pixmap.width(), pixmap.height());
    return QSize(nw, nh);
}

QRect NavigatorVisiblePart(int vx0, int vy0, int vx1, int vy1, QSize label, QSize navigator) {
    if (label.width() <= 0 || label.height() <= 0) return QRect();
    vx0 = std::max(vx0, 0);
    vy0 = std::max(vy0, 0);
    vx1 = std::min(vx1, label.width());
    vy1 = std::min(vy1, label.height());
    const float lw = float(label.width()), lh = float(label.height());
    const float nw = float(navigator.width()), nh = float(navigator.height());
    const int tx0 = int(float(vx0) / lw * nw);
    const int ty0 = int(float(vy0) / lh * nh);
    const int tx1 = int(nw * (float(vx1) / lw));
    const int ty1 = int(nh * (float(vy1) / lh));
    // For example, a label of 2000 x 1000, a navigator of 200 x 100 and view 500..1500 x 0..600
    // give the rectangle (50, 0) sized 100 x 60.
    return QRect(QPoint(tx0, ty0), QSize(tx1 - tx0, ty1 - ty0));
}

int RemainingSeconds(float progress, float elapsedMs) {
    if (!(progress > 0.0f) || !(elapsedMs > 0.0f)) return 0;
    // s is negative, so 1 - int(s) is 1 plus the truncated wait. For example, p = 0.5 after 10000
    // ms gives s = -11 and 12 seconds.
    const double s = -1.1f * elapsedMs / 1000.0f * (1.0f - progress) / progress;
    // A progress near zero gives an absurd wait; it is held at a day rather than overflowing.
    if (!std::isfinite(s) || s < -86400.0) return 86400;
    return 1 - int(s);
}

QString RemainingTimeText(int seconds, const SRemainingWords& words) {
    // For example, 125 seconds gives m = 2 and r = 5, using the plural word.
    const int m = seconds / 60, r = seconds % 60;
    QString text = words.label + QStringLiteral(": ");
    if (m > 1)
        text += QStringLiteral("%1 %2 %3 %4").arg(m).arg(words.minutes).arg(r).arg(words.seconds);
    else if (m == 1)
        text += QStringLiteral("1 %1 %2 %3").arg(words.minute).arg(r).arg(words.seconds);
    else
        text += QStringLiteral("%1 %2").arg(r).arg(words.seconds);
    return text;
}

QString DenoiseSearchText(const QString& text, int steps) {
    // A negative step count gives no dots.
    const QString dots(std::max(steps, 0), QLatin1Char('.'));
    return dots + text + dots;
}

QString GalleryProgressText(const QString& text, float progress) {
    if (text.isEmpty()) return QString();
    // The %3.0f pads to three places, so 0.5 appends " ...  50%".
    return text + QString::asprintf(" ... %3.0f%%", double(progress) * 100.0);
}

QString GalleryPatienceText(const QString& text, float progress) {
    if (text.isEmpty()) return QString();
    // Progress 0.35 gives k = 3. Values outside 0..1 are held to 0..10 pairs.
    const int k = std::clamp(int(progress * 10.0f), 0, 10);
    return QStringLiteral(". ").repeated(k) + text + QStringLiteral(" .").repeated(k);
}

QString InfoLabelText(const QString& path, int fullWidth, int fullHeight, const QString& pixel,
                      const QString& megapixel) {
    // For example, 6000 x 4000 gives 24.00.
    const double mp = double(fullWidth) * double(fullHeight) / 1000000.0;
    return path + QStringLiteral(" - %1x%2 ").arg(fullWidth).arg(fullHeight) + pixel +
           QString::asprintf(" (%.2f ", mp) + megapixel + QStringLiteral(")");
}

QPoint FilePosition(QPoint pixmapPos, QSize full, QSize current, int divisor) {
    if (current.width() <= 0 || current.height() <= 0) return QPoint(0, 0);
    const double d = double(divisor);
    // The + 0.5 takes the pixel centre. For example, full 4000, current 1000, x 10 and divisor 1
    // give trunc(4000 x 10.5 / 1000) = 42.
    return QPoint(int(d * full.width() * (pixmapPos.x() + 0.5) / current.width()),
                  int(d * full.height() * (pixmapPos.y() + 0.5) / current.height()));
}

QString PositionText(QPoint filePos) {
    return QStringLiteral("(%1,%2) -").arg(filePos.x()).arg(filePos.y());
}

QPointF RadarPosition(QPoint pixmapPos, QSize current) {
    if (current.width() <= 0 || current.height() <= 0) return QPointF(0.5, 0.5);
    return QPointF((pixmapPos.x() + 0.5f) / float(current.width()),
                   (pixmapPos.y() + 0.5f) / float(current.height()));
}

bool MagnifierReadable(QSize pixmap) { return pixmap.width() >= 7 && pixmap.height() >= 7; }

// Expects size of at least 7 (see MagnifierReadable) so that 3 <= size - 4. For example, size 100
// gives 0 for position 1 and 93 for position 99, keeping all seven pixels inside.
int MagnifierBlockStart(int position, int size) { return std::clamp(position, 3, size - 4) - 3; }

SSizeLimits InfoDockLimits(EDockPlace place) {
    switch (place) {
    case EDockPlace::eFloating:
        // A floating dock keeps a minimum size and may grow freely.
        return {kInfoDockSideWidth, QWIDGETSIZE_MAX, 200, QWIDGETSIZE_MAX};
    case EDockPlace::eTopOrBottom:
        // A top or bottom band has a fixed height and any width.
        return {1, QWIDGETSIZE_MAX, kInfoDockBandHeight, kInfoDockBandHeight};
    case EDockPlace::eSide:
        break;
    }
    // A side dock has a fixed width and only a minimum height.
    return {kInfoDockSideWidth, kInfoDockSideWidth, 200, QWIDGETSIZE_MAX};
}

int CountTableRows(const QString& html) {
    // Counts each occurrence of the literal opening tag, in any letter case.
    return int(html.count(QStringLiteral("<tr>"), Qt::CaseInsensitive));
}

// For example, an open section of 5 rows is 152 px.
int ExifSectionHeight(bool open, int rows) { return open ? 17 * rows + 67 : 50; }

namespace {
// A decimal degree text read with either decimal separator; NaN when unreadable or beyond the
// limit.
double Degrees(QString text, double limit) {
    text = text.trimmed();
    // Accepts a decimal comma as well, so "48,5" reads as 48.5. Parsing in the C locale makes the
    // result independent of the user's locale.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    // Unreadable, infinite and out-of-range values all become NaN, which GpsMapLink turns into an
    // empty link.
    if (!ok || !std::isfinite(v) || std::fabs(v) > limit) return std::nan("");
    return v;
}
}  // namespace

QString GpsMapLink(const QString& baseAddress, const QString& latitudeRef,
                   const QString& latitude, const QString& longitudeRef,
                   const QString& longitude) {
    const double lat = Degrees(latitude, 90.0);
    const double lon = Degrees(longitude, 180.0);
    if (std::isnan(lat) || std::isnan(lon)) return QString();
    // Only the exact references "S" and "W", after trimming, add a minus sign; anything else
    // leaves the number as read.
    const QString latSign = latitudeRef.trimmed() == QLatin1String("S") ? QStringLiteral("-") : QString();
    const QString lonSign = longitudeRef.trimmed() == QLatin1String("W") ? QStringLiteral("-") : QString();
    // QString::number writes the C locale's decimal point.
    return baseAddress + QStringLiteral("#map=17/") + latSign + QString::number(lat, 'f', 8) +
           QStringLiteral("/") + lonSign + QString::number(lon, 'f', 8);
}

}  // namespace ViewMath
