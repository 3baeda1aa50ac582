// The arithmetic of the central preview and its docks, free of widgets: zoom steps and fit,
// relative scroll positions, the navigator's size and visible part, the busy and status texts,
// the docks' sizes and the GPS map link. The widgets call these; the tests drive them by tables.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

namespace ViewMath {

constexpr int kZoomMin = 5;
constexpr int kZoomMax = 1000;
constexpr int kZoomDefault = 100;

int ClampZoom(int zoom);
// The next multiple of 25 below / above the zoom, clamped to 5..1000.
int ZoomOutStep(int zoom);
int ZoomInStep(int zoom);
// One wheel event: delta in eighths of a degree (120 = one notch). Down shrinks by 1/1.1, up
// grows by 1.101, at least by one percent; delta below one notch keeps the zoom.
int WheelZoomStep(int zoom, int delta);
// The zoom that fits a w x h picture into a W x H area with one percent to spare; 0 when
// either size is empty (nothing to fit).
int FitZoom(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight);
// The label size for a picture at a zoom: trunc(size x zoom / 100).
QSize ZoomedSize(int pictureWidth, int pictureHeight, int zoom);

// Relative position of a scroll bar (0.5 when it cannot scroll) and the value for a relative
// position under a new maximum.
float RelativeScroll(int value, int maximum);
int ScrollValue(int maximum, float relative);

// Pixmap pixel under a label position: trunc(label position x pixmap width / label width).
QPoint PixmapPosition(QPoint labelPos, int pixmapWidth, int labelWidth);

// The navigator: shown while a button is held over a picture larger than the view, from the
// first left press, after another button only from a drag of 5 pixels (squared 25), and then
// until the release.
bool NavigatorShown(bool pressed, QSize label, QSize area, bool shownBefore, bool leftPress,
                    int dragDistanceSquared);
// Its size: 30 % of the view, at most the pixmap, in the pixmap's aspect.
QSize NavigatorSize(QSize area, QSize pixmap);
// The visible part of the label (label coordinates vx0..vx1, vy0..vy1) in navigator pixels.
QRect NavigatorVisiblePart(int vx0, int vy0, int vx1, int vy1, QSize label, QSize navigator);

// Seconds still to wait for a gallery at progress p (0..1) after elapsedMs: 1 + trunc(1.1 x
// elapsed seconds x (1 - p) / p); 0 when there is nothing to tell (p or time not above 0).
int RemainingSeconds(float progress, float elapsedMs);
struct SRemainingWords {
    QString label;    // "verbleibende Berechnungszeit"
    QString minutes;  // "Minuten"
    QString minute;   // "Minute"
    QString seconds;  // "Sekunden"
};
QString RemainingTimeText(int seconds, const SRemainingWords& words);
// "n dots, text, n dots" of the automatic denoise search.
QString DenoiseSearchText(const QString& text, int steps);
// The gallery's first line: text + " ... %3.0f%" of the progress; empty text gives "".
QString GalleryProgressText(const QString& text, float progress);
// The gallery's second line: k = trunc(progress x 10) pairs ". " before and " ." after.
QString GalleryPatienceText(const QString& text, float progress);

// The status line: "path - WxH Pixel (12.00 MP)" with the translated words.
QString InfoLabelText(const QString& path, int fullWidth, int fullHeight, const QString& pixel,
                      const QString& megapixel);
// The position in pixels of the file as loaded: trunc(divisor x full x (pos + 0.5) / current).
QPoint FilePosition(QPoint pixmapPos, QSize full, QSize current, int divisor);
QString PositionText(QPoint filePos);
// The relative position handed to the magnifier view: (pos + 0.5) / current size.
QPointF RadarPosition(QPoint pixmapPos, QSize current);

// The colour-pick magnifier reads a 7 x 7 block; its top left corner for a pointer at p in a
// pixmap of size n (centre clamped to 3..n - 4). A pixmap narrower or lower than 7 pixels has
// no such block.
bool MagnifierReadable(QSize pixmap);
int MagnifierBlockStart(int position, int size);

// The information dock's limits after it is shown.
enum class EDockPlace { eFloating, eTopOrBottom, eSide };
struct SSizeLimits {
    int minWidth, maxWidth, minHeight, maxHeight;
};
SSizeLimits InfoDockLimits(EDockPlace place);
constexpr int kInfoDockSideWidth = 282;
constexpr int kInfoDockBandHeight = 188;

// The EXIF dock: an open section is 17 px per table row plus 67, a closed one 50.
int CountTableRows(const QString& html);
int ExifSectionHeight(bool open, int rows);

// The map link of a GPS position: base + "#map=17/" + lat + "/" + lon, a minus sign for
// references "S" and "W", the numbers with a decimal point whatever the locale. Empty when a
// number is missing, unreadable or outside +-90 / +-180 degrees.
QString GpsMapLink(const QString& baseAddress, const QString& latitudeRef,
                   const QString& latitude, const QString& longitudeRef,
                   const QString& longitude);
// The public map service whose address understands "#map=zoom/lat/lon".
inline const char* kDefaultMapBaseAddress = "https://www.openstreetmap.org/";

}  // namespace ViewMath
