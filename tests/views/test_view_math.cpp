// The preview's arithmetic against values worked out by hand from the rules.
#include <gtest/gtest.h>

#include <QLocale>
#include <QWidget>

#include "views/ViewMath.h"

using namespace ViewMath;

// Each case gives a start and the expected results of one zoom-out and one zoom-in press: a step
// to the next lower or higher multiple of 25, clamped into 5..1000, so 90 goes to 75 and 100, and
// 17 goes out to 5 because 0 lies below the floor.
TEST(ViewMath, ZoomButtonsStepToMultiplesOf25) {
    struct Case { int from, out, in; };
    const Case cases[] = {
        {25, 5, 50},       // 0 clamps to 5
        {100, 75, 125},
        {90, 75, 100},
        {110, 100, 125},
        {990, 975, 1000},
        {1000, 975, 1000}, // 1025 clamps to 1000
        {5, 5, 25},        // -25 clamps to 5
        {17, 5, 25},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoomOutStep(c.from), c.out) << c.from;
        EXPECT_EQ(ZoomInStep(c.from), c.in) << c.from;
    }
}

// One notch of 120 is expected to divide the zoom by 1.1 or multiply it by 1.101, truncate and
// clamp to 5..1000; a grown result equal to the start is raised by one, so 5 becomes 6. A delta
// short of a notch changes nothing, and a longer one still counts as one step.
TEST(ViewMath, WheelStepsShrinkBy11AndGrowBy1101) {
    struct Case { int zoom, delta, expected; };
    const Case cases[] = {
        {5, -120, 5},     // trunc(4.545) = 4, clamped
        {10, -120, 9},
        {100, -120, 90},  // trunc(90.909)
        {5, 120, 6},      // trunc(5.505) = 5, equal: one more
        {100, 120, 110},  // trunc(110.1)
        {1000, 120, 1000},
        {100, 0, 100},    // no notch: unchanged
        {100, 60, 100},   // half a notch counts as none
        {100, -240, 90},  // two notches still one step
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WheelZoomStep(c.zoom, c.delta), c.expected) << c.zoom << " " << c.delta;
    }
}

// The expected zoom is the smaller of the width and height ratios times 99, truncated and clamped
// to 5..1000, or 0 when any extent is zero: for 1200 x 700 over 6000 x 4000 the ratios are 0.2 and
// 0.175, so 17.325 gives 17.
TEST(ViewMath, FitLeavesOnePercent) {
    EXPECT_EQ(FitZoom(1200, 700, 6000, 4000), 17);   // 0.175 x 99 = 17.325
    EXPECT_EQ(FitZoom(1000, 800, 6000, 4000), 16);   // width bound: 1/6 x 99 = 16.5
    EXPECT_EQ(FitZoom(600, 400, 300, 200), 198);     // a small picture grows
    EXPECT_EQ(FitZoom(100000, 100000, 10, 10), 1000);
    EXPECT_EQ(FitZoom(50, 50, 60000, 60000), 5);
    EXPECT_EQ(FitZoom(1200, 700, 0, 4000), 0);       // nothing to fit
    EXPECT_EQ(FitZoom(0, 700, 6000, 4000), 0);
    // Each side is scaled by the percentage and truncated: 6000 x 0.17 = 1020 and 4000 x 0.17 =
    // 680.
    EXPECT_EQ(ZoomedSize(6000, 4000, 17), QSize(1020, 680));
    EXPECT_EQ(ZoomedSize(333, 777, 33), QSize(109, 256));  // trunc(109.89), trunc(256.41)
}

// The fraction is value over range, with 0.5 for an empty range. ScrollValue maps a fraction back
// and truncates.
TEST(ViewMath, RelativeScrollKeepsTheSharedFraction) {
    EXPECT_FLOAT_EQ(RelativeScroll(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(RelativeScroll(50, 200), 0.25f);
    EXPECT_EQ(ScrollValue(1000, 0.25f), 250);
    EXPECT_EQ(ScrollValue(999, 0.5f), 499);  // truncated
    // The point is scaled by the second argument over the third and truncated: 10 x 100 / 300 =
    // 3.33 gives 3.
    EXPECT_EQ(PixmapPosition(QPoint(10, 7), 400, 200), QPoint(20, 14));
    EXPECT_EQ(PixmapPosition(QPoint(10, 7), 100, 300), QPoint(3, 2));
}

// The navigator fits the pixmap's aspect into 30 percent of each view side, here 300 x 240, and is
// never larger than the pixmap: 6000 x 4000 scales by min(0.05, 0.06) to 300 x 200, and 4000 x
// 6000 by min(0.075, 0.04) to 160 x 240.
TEST(ViewMath, NavigatorSizeAndVisibility) {
    EXPECT_EQ(NavigatorSize(QSize(1000, 800), QSize(6000, 4000)), QSize(300, 200));
    EXPECT_EQ(NavigatorSize(QSize(1000, 800), QSize(4000, 6000)), QSize(160, 240));
    EXPECT_EQ(NavigatorSize(QSize(1000, 800), QSize(200, 100)), QSize(200, 100));  // at most the pixmap
    const QSize big(2000, 1500), area(1000, 800), fits(900, 700);
    // Shown needs a held button and a label wider or taller than the area; a left press shows it
    // at once, a right press only after a drag of 25, which the case comments count as 5 pixels,
    // that is, a squared distance; once drawn it stays.
    struct Case { bool pressed; QSize label; bool before, left; int drag; bool shown; };
    const Case cases[] = {
        {false, big, true, true, 100, false},  // no button held
        {true, fits, true, true, 100, false},  // fits: never
        {true, big, false, true, 0, true},     // first left press
        {true, big, false, false, 24, false},  // right press, 4.9 px
        {true, big, false, false, 25, true},   // 5 px
        {true, big, true, false, 0, true},     // once drawn it stays
        {true, QSize(1001, 10), false, true, 0, true},  // wider than the view is enough
    };
    for (const Case& c : cases)
        EXPECT_EQ(NavigatorShown(c.pressed, c.label, area, c.before, c.left, c.drag), c.shown)
            << c.label.width() << " " << c.drag;
    // Visible part 500..1500 x 0..800 of a 2000 x 1600 label in a 300 x 240 navigator.
    EXPECT_EQ(NavigatorVisiblePart(500, -10, 1500, 800, QSize(2000, 1600), QSize(300, 240)),
              QRect(QPoint(75, 0), QSize(150, 120)));
    // The scale here is 300 / 2000 = 0.15 on both axes, so the part starts at 1900 x 0.15 = 285
    // and 1500 x 0.15 = 225, and its size of 90 x 75 is cut to the 15 x 15 left inside the
    // navigator; in the first call the top of -10 is clamped to 0.
    EXPECT_EQ(NavigatorVisiblePart(1900, 1500, 2500, 2000, QSize(2000, 1600), QSize(300, 240)),
              QRect(QPoint(285, 225), QSize(15, 15)));
}

// The expected values fit 1 + trunc(1.1 x t x (1 - p) / p / 1000): 12000 x 0.8 / 0.2 x 1.1 / 1000
// = 52.8 gives 53. Progress 0 gives 0, and a tiny progress is held at 86400.
TEST(ViewMath, RemainingTimeInMinutesAndSeconds) {
    EXPECT_EQ(RemainingSeconds(0.2f, 12000.0f), 53);   // 1 + trunc(52.8)
    EXPECT_EQ(RemainingSeconds(0.3f, 100000.0f), 257); // 1 + trunc(256.67)
    EXPECT_EQ(RemainingSeconds(1.0f, 5000.0f), 1);
    EXPECT_EQ(RemainingSeconds(0.0f, 5000.0f), 0);
    EXPECT_EQ(RemainingSeconds(1e-30f, 5000.0f), 86400);  // held, never overflowing
    // The words are the label, the plural minutes, the singular minute and seconds; below 60 only
    // seconds are shown, so 257 reads 4 minutes 17 seconds and 75 uses the singular.
    const SRemainingWords german{"verbleibende Berechnungszeit", "Minuten", "Minute", "Sekunden"};
    const SRemainingWords english{"remaining time", "min", "min", "s"};
    EXPECT_EQ(RemainingTimeText(53, german), "verbleibende Berechnungszeit: 53 Sekunden");
    EXPECT_EQ(RemainingTimeText(257, german), "verbleibende Berechnungszeit: 4 Minuten 17 Sekunden");
    EXPECT_EQ(RemainingTimeText(75, german), "verbleibende Berechnungszeit: 1 Minute 15 Sekunden");
    EXPECT_EQ(RemainingTimeText(53, english), "remaining time: 53 s");
    EXPECT_EQ(RemainingTimeText(257, english), "remaining time: 4 min 17 s");
}

// The percentage is rounded, 45.6 to 46, and padded to three characters, hence two spaces before
// 46 and one before 100. An empty text stays empty, and the patience dots grow with the fraction,
// none at 0.05.
TEST(ViewMath, BusyTexts) {
    EXPECT_EQ(DenoiseSearchText("Suche", 3), "...Suche...");
    EXPECT_EQ(DenoiseSearchText("Suche", 0), "Suche");
    EXPECT_EQ(GalleryProgressText("Galerie wird erstellt", 0.456f), "Galerie wird erstellt ...  46%");
    EXPECT_EQ(GalleryProgressText("G", 1.0f), "G ... 100%");
    EXPECT_EQ(GalleryProgressText("", 0.5f), "");
    EXPECT_EQ(GalleryPatienceText("ESC", 0.25f), ". . ESC . .");
    EXPECT_EQ(GalleryPatienceText("ESC", 0.05f), "ESC");
}

// The megapixels are width times height over a million with two decimals; the position points at
// the centre of the shown pixel, 10 x 10 + 5 = 105, and is then multiplied by the load divisor.
// The radar position also uses the centre: 99.5 / 200 = 0.4975.
TEST(ViewMath, StatusLineTexts) {
    EXPECT_EQ(InfoLabelText("/p/a.jpg", 4000, 3000, "Pixel", "MP"), "/p/a.jpg - 4000x3000 Pixel (12.00 MP)");
    EXPECT_EQ(InfoLabelText("b.tif", 6000, 4000, "px", "MP"), "b.tif - 6000x4000 px (24.00 MP)");
    // Shown at a tenth: the file position in full-size pixels, times the load divisor.
    EXPECT_EQ(FilePosition(QPoint(10, 20), QSize(4000, 3000), QSize(400, 300), 1), QPoint(105, 205));
    EXPECT_EQ(FilePosition(QPoint(10, 20), QSize(4000, 3000), QSize(400, 300), 2), QPoint(210, 410));
    EXPECT_EQ(FilePosition(QPoint(0, 0), QSize(4000, 3000), QSize(4000, 3000), 1), QPoint(0, 0));
    EXPECT_EQ(PositionText(QPoint(105, 205)), "(105,205) -");
    const QPointF r = RadarPosition(QPoint(99, 49), QSize(200, 100));
    EXPECT_FLOAT_EQ(float(r.x()), 0.4975f);
    EXPECT_FLOAT_EQ(float(r.y()), 0.495f);
}

// The magnifier needs at least 7 pixels on each side, and its 7-pixel block starts 3 before the
// position, clamped to 0..size-7: 50 gives 47, while 99 and 96 give 93.
TEST(ViewMath, MagnifierBlockStaysInsideThePixmap) {
    EXPECT_TRUE(MagnifierReadable(QSize(7, 7)));
    EXPECT_FALSE(MagnifierReadable(QSize(6, 100)));
    EXPECT_FALSE(MagnifierReadable(QSize(100, 6)));
    struct Case { int pos, size, start; };
    const Case cases[] = {{0, 100, 0}, {3, 100, 0}, {50, 100, 47}, {99, 100, 93}, {96, 100, 93}, {3, 7, 0}};
    for (const Case& c : cases) EXPECT_EQ(MagnifierBlockStart(c.pos, c.size), c.start) << c.pos;
}

TEST(ViewMath, DockSizes) {
    const SSizeLimits side = InfoDockLimits(EDockPlace::eSide);
    EXPECT_EQ(side.minWidth, 282);
    EXPECT_EQ(side.maxWidth, 282);
    EXPECT_EQ(side.minHeight, 200);
    const SSizeLimits band = InfoDockLimits(EDockPlace::eTopOrBottom);
    EXPECT_EQ(band.minHeight, 188);
    EXPECT_EQ(band.maxHeight, 188);
    EXPECT_EQ(band.minWidth, 1);
    EXPECT_EQ(band.maxWidth, QWIDGETSIZE_MAX);
    const SSizeLimits floating = InfoDockLimits(EDockPlace::eFloating);
    EXPECT_EQ(floating.minWidth, 282);
    EXPECT_EQ(floating.maxWidth, QWIDGETSIZE_MAX);
    EXPECT_EQ(ExifSectionHeight(true, 10), 237);
    EXPECT_EQ(ExifSectionHeight(false, 10), 50);
    // Rows are counted by opening tr tags of any case, closed or not, so three.
    EXPECT_EQ(CountTableRows("<table><TR><td>a</td></TR><tr><td>b</td></tr><Tr></table>"), 3);
}

// S and W negate the values, each is written with eight decimals after a zoom of 17, and latitudes
// beyond 90, longitudes beyond 180, NaN, empty or unreadable text give an empty link.
TEST(ViewMath, GpsLinkSignsAndDecimalPoint) {
    const QString base = "https://map.example/";
    EXPECT_EQ(GpsMapLink(base, "S", "33.86500168", "W", "151.20833588"),
              "https://map.example/#map=17/-33.86500168/-151.20833588");
    EXPECT_EQ(GpsMapLink(base, "N", "48.858", "E", "2.2945"),
              "https://map.example/#map=17/48.85800000/2.29450000");
    // A decimal comma from a locale that writes one becomes a point; the locale in force plays
    // no part.
    const QLocale before;
    // A German default locale shows that parsing ignores the locale; restoring it afterwards keeps
    // later tests in the process unaffected.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(GpsMapLink(base, "N", "48,5", "E", "2,25"), "https://map.example/#map=17/48.50000000/2.25000000");
    QLocale::setDefault(before);
    // Missing, unreadable or impossible positions give no link.
    EXPECT_EQ(GpsMapLink(base, "N", "", "E", "2"), "");
    EXPECT_EQ(GpsMapLink(base, "N", "abc", "E", "2"), "");
    EXPECT_EQ(GpsMapLink(base, "N", "91", "E", "2"), "");
    EXPECT_EQ(GpsMapLink(base, "N", "45", "E", "nan"), "");
    EXPECT_EQ(GpsMapLink(base, "N", "45", "E", "180.5"), "");
}
