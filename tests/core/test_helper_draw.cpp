/*
 * Checks the Helper colour, image and painter routines against hand-worked or independently
 * computed pixels, and checks the system error box. Draw gives each painter routine a fresh black
 * ARGB image with antialiasing off and a known pen and brush. Afterwards it requires that the
 * routine left the pen colour, pen width and brush as it found them. App lazily creates one
 * process-wide QApplication, which the pixmap and message box tests need. BoxCloser closes the
 * modal box that ShowSystemError opens by polling from a timer while the box's own event loop
 * runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <thread>

#include "engine/core/Helper.h"

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig keeps caches for the life of the process that LeakSanitizer reports once a widget
// application has measured text; they are not this program's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
#endif

namespace {

using namespace Helper;

// One widget application for the tests that need one (offscreen under ctest).
QApplication* App() {
    // Static because QApplication keeps using argc and argv for its whole life; the instance is
    // never deleted and lives until the process ends.
    static int argc = 1;
    static char name[] = "test_core";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QApplication(argc, argv);
    // Null if a plain QCoreApplication was created first.
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

// Opaque black is the background every drawing starts from, so any touched pixel differs from it.
constexpr QRgb kBlack = 0xFF000000u;

QImage BlackImage(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(kBlack);
    return img;
}

// Draws with a fresh, non-antialiased painter whose pen is `pen` and brush `brush`.
QImage Draw(int w, int h, const std::function<void(QPainter*)>& f, const QPen& pen = QPen(Qt::red),
            const QBrush& brush = Qt::NoBrush) {
    QImage img = BlackImage(w, h);
    QPainter p(&img);
    // Off so each pixel is either untouched or exactly the pen or brush colour, which the exact
    // comparisons below rely on.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(pen);
    p.setBrush(brush);
    f(&p);
    // Every routine leaves the painter's state as it found it.
    EXPECT_EQ(p.pen().color(), pen.color());
    EXPECT_EQ(p.pen().widthF(), pen.widthF());
    EXPECT_EQ(p.brush(), brush);
    p.end();
    return img;
}

// --- Colours ---------------------------------------------------------------------------------

TEST(HelperColours, InterpolationAtItsEndsAndMiddle) {
    // Every channel differs, so each one's rounding is checked, and b's alpha of 0 shows that
    // alpha is interpolated too.
    const QColor a(0, 100, 200, 255), b(255, 0, 101, 0);
    struct Case { float t; QColor straight, pingPong; };
    // Ping-pong runs from a to b and back: t = 0.25 and 0.75 both give the straight result at 0.5,
    // t = 0.5 gives b and t = 1 returns to a. Straight at 0.25: 255 x 0.25 = 63.75 -> 64, 200 - 99
    // x 0.25 = 175.25 -> 175.
    for (Case c : {Case{0.0f, a, a},
                   {1.0f, b, a},
                   {0.5f, QColor(128, 50, 151, 128), b},    // 127.5 -> 128, 150.5 -> 151 (half away)
                   {0.25f, QColor(64, 75, 175, 191), QColor(128, 50, 151, 128)},
                   {0.75f, QColor(191, 25, 126, 64), QColor(128, 50, 151, 128)},
                   {-1.0f, a, a},                           // kept between the two colours
                   {2.0f, b, a}}) {
        EXPECT_EQ(InterpolateColor(a, b, c.t), c.straight) << c.t;
        EXPECT_EQ(InterpolateColorPingPong(a, b, c.t), c.pingPong) << c.t;
    }
}

TEST(HelperColours, DistanceSumsTheColourChannels) {
    struct Case { QColor a, b; int distance; };
    // |10 - 13| + |20 - 15| + |30 - 30| = 8; black to white is 3 x 255 = 765.
    for (Case c : {Case{QColor(10, 20, 30, 255), QColor(13, 15, 30, 0), 8},  // alpha not counted
                   {QColor(0, 0, 0), QColor(255, 255, 255), 765},
                   {QColor(200, 10, 90), QColor(200, 10, 90), 0}}) {
        EXPECT_EQ(ColorDistance(c.a, c.b), c.distance);
        EXPECT_EQ(ColorDistance(c.b, c.a), c.distance);
    }
}

// --- Images ----------------------------------------------------------------------------------

TEST(HelperImages, GreyWeightsKeepAlpha) {
    QImage img(5, 1, QImage::Format_ARGB32);
    const QRgb in[5] = {qRgba(255, 0, 0, 255), qRgba(0, 255, 0, 128), qRgba(0, 0, 255, 255),
                        qRgba(255, 255, 255, 255), qRgba(10, 20, 30, 0)};
    // (11 R + 16 G + 5 B) >> 5: 2805 >> 5, 4080 >> 5, 1275 >> 5, 8160 >> 5, 580 >> 5.
    const int grey[5] = {87, 127, 39, 255, 18};
    const int alpha[5] = {255, 128, 255, 255, 0};
    for (int x = 0; x < 5; ++x) img.setPixel(x, 0, in[x]);
    ASSERT_TRUE(ConvertImageToGrey(&img));
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(img.pixel(x, 0), qRgba(grey[x], grey[x], grey[x], alpha[x])) << x;

    // Another format is brought to 32 bits first.
    QImage rgb(2, 1, QImage::Format_RGB888);
    rgb.setPixel(0, 0, qRgb(255, 0, 0));
    rgb.setPixel(1, 0, qRgb(0, 0, 255));
    ASSERT_TRUE(ConvertImageToGrey(&rgb));
    // The image passed in is itself changed to ARGB32.
    EXPECT_EQ(rgb.format(), QImage::Format_ARGB32);
    EXPECT_EQ(rgb.pixel(0, 0), qRgb(87, 87, 87));
    EXPECT_EQ(rgb.pixel(1, 0), qRgb(39, 39, 39));

    QImage none;
    EXPECT_FALSE(ConvertImageToGrey(&none));
    EXPECT_FALSE(ConvertImageToGrey(nullptr));
}

TEST(HelperImages, ValidPixmap) {
    // A QPixmap needs a GUI application to exist.
    App();
    const QPixmap empty, square(4, 4);
    EXPECT_FALSE(IsValidPixmap(nullptr));
    EXPECT_FALSE(IsValidPixmap(&empty));
    EXPECT_TRUE(IsValidPixmap(&square));
}

// HSV to 8-bit RGB in double precision, for the colour wheel reference.
QRgb HsvReference(double hueDegrees, double s, double v) {
    // HSV to RGB by sixty-degree sector: c is the chroma, x the middle component before m is
    // added, and m lifts all three up to the value.
    const double c = v * s, hp = std::fmod(hueDegrees, 360.0) / 60.0;
    const double x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1)), m = v - c;
    double r = 0, g = 0, b = 0;
    // hp lies in [0, 6) for the non-negative hues used here, so the default takes sector 5.
    switch (int(hp)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    auto q = [](double u) { return int(std::lround(u * 255.0)); };
    return qRgb(q(r + m), q(g + m), q(b + m));
}

TEST(HelperImages, ColorWheelRingAgainstAReference) {
    // 21 x 21: centre (11, 11) (10.5 rounded away from zero), outer radius 11 - 2 = 9, inner 3.
    QImage img = BlackImage(21, 21);
    img.fill(qRgba(255, 255, 255, 255));
    // Fill and opaque are set, so pixels outside the ring must turn from white to opaque black.
    ASSERT_TRUE(DrawColorWheel(&img, 2, 3.0f, 1.0f, 0.2f, 0.8f, true, true));
    int ringPixels = 0;
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x) {
            const double d = std::hypot(x - 11.0, y - 11.0);
            const QRgb got = img.pixel(x, y);
            if (d < 3.0 || d > 9.0) {
                EXPECT_EQ(got, kBlack) << x << "," << y;  // filled, outside the ring
                continue;
            }
            ++ringPixels;
            // Angle from the pixel to the centre, y up; hue = 360 - angle - 90.
            double a = std::atan2(-(11.0 - y), 11.0 - x) * 180.0 / M_PI;
            if (a < 0) a += 360.0;
            const double hue = std::fmod(720.0 - a - 90.0, 360.0);
            // Saturation grows linearly from 0.2 at the inner radius 3 to 1.0 at the outer radius
            // 9, and the value stays 0.8.
            const double s = 0.2 + 0.8 * (d - 3.0) / 6.0;
            const QRgb want = HsvReference(hue, s, 0.8);
            EXPECT_EQ(qAlpha(got), 255);
            // One step of tolerance allows for rounding differences between the routine and this
            // double-precision reference.
            EXPECT_NEAR(qRed(got), qRed(want), 1) << x << "," << y;
            EXPECT_NEAR(qGreen(got), qGreen(want), 1) << x << "," << y;
            EXPECT_NEAR(qBlue(got), qBlue(want), 1) << x << "," << y;
        }
    // The ring covers about pi x (81 - 9) = 226 pixels, so a wheel drawn too small or not at all
    // fails here.
    EXPECT_GT(ringPixels, 200);
    // Worked by hand: straight above the centre is red (hue 0), right of it hue 90; both at
    // distance 8, saturation 0.2 + 0.8 x 5/6 = 0.8667, value 0.8.
    EXPECT_NEAR(qRed(img.pixel(11, 3)), 204, 1);
    // At hue 0, c = 0.8 x 0.8667 = 0.6933 and m = 0.1067, so red is 0.8 x 255 = 204 and green and
    // blue are 0.1067 x 255 = 27.
    EXPECT_NEAR(qGreen(img.pixel(11, 3)), 27, 1);
    EXPECT_NEAR(qBlue(img.pixel(11, 3)), 27, 1);
    // Hue 90 is halfway through sector 1, so x = c / 2 = 0.3467 and red = (0.3467 + 0.1067) x 255
    // = 116.
    EXPECT_NEAR(qRed(img.pixel(19, 11)), 116, 1);
    EXPECT_NEAR(qGreen(img.pixel(19, 11)), 204, 1);
    EXPECT_NEAR(qBlue(img.pixel(19, 11)), 27, 1);
}

TEST(HelperImages, ColorWheelFillsAndRefuses) {
    // Without fill the pixels outside the ring keep their colour.
    QImage img(21, 21, QImage::Format_ARGB32);
    img.fill(qRgba(1, 2, 3, 4));
    // A margin of 0 on 21 x 21 gives an outer radius of 11 around an inner radius of 5; (11, 2)
    // lies at distance 9, inside the ring.
    ASSERT_TRUE(DrawColorWheel(&img, 0, 5.0f, 1.0f, 1.0f, 1.0f, false, false));
    EXPECT_EQ(img.pixel(0, 0), qRgba(1, 2, 3, 4));
    EXPECT_EQ(img.pixel(11, 11), qRgba(1, 2, 3, 4));  // inside the inner radius
    EXPECT_NE(img.pixel(11, 2), qRgba(1, 2, 3, 4));
    // Fill without opaque: transparent black.
    ASSERT_TRUE(DrawColorWheel(&img, 0, 5.0f, 1.0f, 1.0f, 1.0f, true, false));
    // Corner (0, 0) is about 15.6 from the centre, outside the ring.
    EXPECT_EQ(img.pixel(0, 0), qRgba(0, 0, 0, 0));

    QImage untouched = img;
    // A margin of 11 leaves an outer radius of 11 - 11 = 0.
    EXPECT_FALSE(DrawColorWheel(&img, 11, 0.0f, 1.0f, 0.0f, 1.0f, true, true));  // outer 0
    EXPECT_FALSE(DrawColorWheel(&img, 2, 9.5f, 1.0f, 0.0f, 1.0f, true, true));   // inner > outer
    EXPECT_EQ(img, untouched);
    QImage none;
    EXPECT_FALSE(DrawColorWheel(&none, 0, 0.0f, 1.0f, 0.0f, 1.0f, true, true));
    EXPECT_FALSE(DrawColorWheel(nullptr, 0, 0.0f, 1.0f, 0.0f, 1.0f, true, true));
}

// --- Painter routines ------------------------------------------------------------------------

TEST(HelperPainter, FrameAndBevelFrameOnTheRectanglesOwnBorder) {
    const QRect rect(2, 3, 5, 4);  // columns 2..6, rows 3..6
    const QColor red(255, 0, 0), white(255, 255, 255), blue(0, 0, 255);
    // The painter's pen is green, so a red border shows the routine uses its own colour and then
    // restores the pen, which Draw checks.
    const QImage frame = Draw(12, 12, [&](QPainter* p) { DrawFrame(p, rect, red); }, QPen(Qt::green));
    const QImage bevel = Draw(12, 12, [&](QPainter* p) { DrawBevelFrame(p, rect, white, blue); });
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool inX = x >= 2 && x <= 6, inY = y >= 3 && y <= 6;
            // The border is the rectangle's own first and last column and row (right() = 6,
            // bottom() = 6), not one pixel beyond.
            const bool border = inX && inY && (x == 2 || x == 6 || y == 3 || y == 6);
            EXPECT_EQ(frame.pixel(x, y), border ? red.rgba() : kBlack) << x << "," << y;
            QRgb want = kBlack;
            // The top and left edges take the first colour and the bottom and right edges the
            // second; the corners (6, 3) and (2, 6) go to the first colour.
            if (border) want = (y == 3 || x == 2) ? white.rgba() : blue.rgba();
            EXPECT_EQ(bevel.pixel(x, y), want) << x << "," << y;
        }
    // Inverted or empty rectangles draw nothing.
    const QImage none = Draw(12, 12, [&](QPainter* p) {
        // The top-left corner lies below and right of the bottom-right corner, so the rectangle is
        // invalid.
        DrawFrame(p, QRect(QPoint(6, 6), QPoint(2, 2)), red);
        DrawBevelFrame(p, QRect(4, 4, 0, 3), white, blue);
        DrawFrame(nullptr, rect, red);
    });
    EXPECT_EQ(none, BlackImage(12, 12));
}

TEST(HelperPainter, EllipseAndPolygonFillWithThePaintersBrush) {
    const QImage ellipse = Draw(
        13, 13, [](QPainter* p) { DrawEllipseF(p, QPointF(6.5, 6.5), 5.0f, 2.0f); }, Qt::NoPen,
        QBrush(Qt::red));
    const QRgb red = qRgb(255, 0, 0);
    // Pixel (2, 6) has its centre 4 from the ellipse's centre horizontally, inside radius 5; (0,
    // 6) is 6 away, and (6, 3) is 3 away vertically, past radius 2.
    EXPECT_EQ(ellipse.pixel(6, 6), red);
    EXPECT_EQ(ellipse.pixel(2, 6), red);   // inside the horizontal radius 5
    EXPECT_EQ(ellipse.pixel(0, 6), kBlack);
    EXPECT_EQ(ellipse.pixel(6, 3), kBlack);  // beyond the vertical radius 2
    EXPECT_EQ(ellipse.pixel(6, 10), kBlack);
    const QImage flat = Draw(
        13, 13,
        [](QPainter* p) {
            DrawEllipseF(p, QPointF(6.5, 6.5), 0.0f, 2.0f);
            DrawEllipseF(p, QPointF(6.5, 6.5), 3.0f, -1.0f);
        },
        Qt::NoPen, QBrush(Qt::red));
    // A zero or negative radius draws nothing.
    EXPECT_EQ(flat, BlackImage(13, 13));

    const QPointF triangle[3] = {QPointF(1, 1), QPointF(11, 1), QPointF(1, 11)};
    const QImage poly = Draw(
        13, 13, [&](QPainter* p) { DrawPolygon(p, triangle, 3); }, Qt::NoPen, QBrush(Qt::green));
    EXPECT_EQ(poly.pixel(2, 2), qRgb(0, 255, 0));
    EXPECT_EQ(poly.pixel(8, 2), qRgb(0, 255, 0));
    // The pixel centre (9.5, 9.5) has x + y = 19, past the hypotenuse at x + y = 12.
    EXPECT_EQ(poly.pixel(9, 9), kBlack);  // beyond the diagonal
    EXPECT_EQ(poly.pixel(0, 0), kBlack);
    const QImage nothing = Draw(
        13, 13,
        [&](QPainter* p) {
            DrawPolygon(p, triangle, 0);
            DrawPolygon(p, nullptr, 3);
        },
        Qt::NoPen, QBrush(Qt::green));
    // A count of 0 or a null point array draws nothing.
    EXPECT_EQ(nothing, BlackImage(13, 13));
}

TEST(HelperPainter, ArcCoversItsQuarterOnly) {
    // Start 0, span 90 degrees: the quarter from 3 o'clock counter-clockwise to 12 o'clock.
    const QImage arc = Draw(21, 21, [](QPainter* p) { DrawArc(p, QPointF(10, 10), 6.0f, 0.0f, 90.0f); });
    int lit = 0;
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x) {
            if (arc.pixel(x, y) == kBlack) continue;
            ++lit;
            EXPECT_GE(x, 10) << x << "," << y;
            EXPECT_LE(y, 10) << x << "," << y;
            EXPECT_NEAR(std::hypot(x - 10.0, y - 10.0), 6.0, 1.0) << x << "," << y;
        }
    // A quarter circle of radius 6 is about 9.4 pixels long.
    EXPECT_GT(lit, 6);
    EXPECT_EQ(Draw(21, 21, [](QPainter* p) { DrawArc(p, QPointF(10, 10), 0.0f, 0.0f, 90.0f); }),
              BlackImage(21, 21));
}

// The shadow routines equal the plain painter calls they stand for: the shape moved by (1, 1)
// in 0x2E2E2E first, then the shape itself with the painter's pen.
TEST(HelperPainter, ShadowsAreTheShapeMovedByOnePixelInShadowGrey) {
    const QPen red(QColor(255, 0, 0), 1);
    // Builds the expected image with plain QPainter calls: the shadow first, then the shape in the
    // red pen.
    auto reference = [&](const std::function<void(QPainter*)>& shadow,
                         const std::function<void(QPainter*)>& shape) {
        QImage img = BlackImage(21, 21);
        QPainter p(&img);
        shadow(&p);
        p.setPen(red);
        shape(&p);
        return img;
    };
    auto shadowPen = [&](qreal width) {
        QPen pen(red);
        pen.setColor(QColor(0x2E, 0x2E, 0x2E));
        // A width of 0 keeps the painter pen's width for the shadow, and a positive width replaces
        // it.
        if (width > 0) pen.setWidthF(width);
        return pen;
    };
    for (float width : {0.0f, 3.0f}) {
        const QImage arc = Draw(21, 21, [&](QPainter* p) {
            DrawArcWithShadow(p, QPointF(9, 9), 5.0f, 30.0f, 300.0f, width);
        }, red);
        EXPECT_EQ(arc, reference(
                           [&](QPainter* p) {
                               p->setPen(shadowPen(width));
                               // QPainter takes angles in sixteenths of a degree; centre (9, 9)
                               // with radius 5 gives the box (4, 4, 10, 10), and the shadow's box
                               // is moved to (5, 5).
                               p->drawArc(QRectF(5, 5, 10, 10), 30 * 16, 300 * 16);
                           },
                           [&](QPainter* p) { p->drawArc(QRectF(4, 4, 10, 10), 30 * 16, 300 * 16); }))
            << width;
        const QImage rectArc = Draw(21, 21, [&](QPainter* p) {
            DrawRectArcWithShadow(p, QRectF(3, 4, 12, 8), 0.0f, 180.0f, width);
        }, red);
        EXPECT_EQ(rectArc, reference(
                               [&](QPainter* p) {
                                   p->setPen(shadowPen(width));
                                   p->drawArc(QRectF(4, 5, 12, 8), 0, 180 * 16);
                               },
                               [&](QPainter* p) { p->drawArc(QRectF(3, 4, 12, 8), 0, 180 * 16); }))
            << width;
    }
    // A horizontal line, worked by hand: shadow one row lower and one column further right.
    const QImage line = Draw(12, 6, [](QPainter* p) {
        DrawLinesWithShadow(p, QLineF(2, 2, 8, 2), 0.0f);
    }, red);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 12; ++x) {
            QRgb want = kBlack;
            // Red is drawn after the shadow, so red would win where both fall; here they lie on
            // different rows.
            if (y == 2 && x >= 2 && x <= 8) want = qRgb(255, 0, 0);
            if (y == 3 && x >= 3 && x <= 9) want = qRgb(0x2E, 0x2E, 0x2E);
            EXPECT_EQ(line.pixel(x, y), want) << x << "," << y;
        }
    // A pen width for the shadow widens only the shadow.
    const QImage wide = Draw(12, 8, [](QPainter* p) {
        DrawLinesWithShadow(p, QLineF(2, 2, 8, 2), 3.0f);
    }, red);
    int shadowRows = 0;
    // Column 9 lies past the red line's end at 8, so only the shadow can colour it; width 3 around
    // row 3 covers rows 2 to 4.
    for (int y = 0; y < 8; ++y) shadowRows += wide.pixel(9, y) == qRgb(0x2E, 0x2E, 0x2E);
    EXPECT_EQ(shadowRows, 3);
    // The red line, drawn last, still covers row 2 over the widened shadow.
    for (int x = 2; x <= 8; ++x) EXPECT_EQ(wide.pixel(x, 2), qRgb(255, 0, 0)) << x;
}

// --- Errors and the opacity label --------------------------------------------------------------

// Closes the next modal box and records its title and text.
struct BoxCloser {
    QString title, text;
    int buttons = 0;
    QTimer timer;
    BoxCloser() {
        // Runs on the GUI thread whenever the box's modal loop processes timers; a tick with no
        // modal box does nothing.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            title = box->windowTitle();
            text = box->text();
            buttons = int(box->buttons().size());
            // Ends the box's exec so the call that opened it returns.
            box->done(0);
        });
        timer.start(5);
    }
};

TEST(HelperErrors, SystemErrorBox) {
    ASSERT_NE(App(), nullptr);
    {
        BoxCloser closer;
        // Blocks in the modal box until the timer closes it, so the recorded fields are filled
        // once this returns.
        ShowSystemError(std::runtime_error("disk full"));
        EXPECT_EQ(closer.title, "Critical Error");
        EXPECT_EQ(closer.text, "A system error has occurred: disk full.");
        EXPECT_EQ(closer.buttons, 1);
    }
    {
        // From a worker thread the box is queued to the GUI thread; the worker does not wait.
        BoxCloser closer;
        std::thread worker([] { ShowSystemError(std::bad_alloc()); });
        worker.join();
        // The box has not been shown yet and waits in the GUI thread's event queue.
        EXPECT_TRUE(closer.title.isEmpty());
        // Delivers the queued call, which opens the modal box here for the timer to close.
        QCoreApplication::processEvents();
        EXPECT_EQ(closer.title, "Critical Error");
        EXPECT_EQ(closer.text, "A system error has occurred: std::bad_alloc.");
    }
}

}  // namespace
