// The preview's arithmetic: zoom range and slider scale, the zoomed picture's rectangle, the
// mapping of view points into the picture and the display brightness. Values worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "raw/module/RawModuleView.h"

using namespace RawModuleView;

TEST(RawModuleView, MaxZoomIsTenTimesOneToOneAndAtLeastFitted) {
    struct Case { QSizeF inner, pixmap; float expected; };
    const Case cases[] = {
        {{300, 200}, {6000, 4000}, 200.0f},  // one-to-one 20
        {{300, 200}, {97, 61}, 3.2333333f},  // one-to-one 97/300
        {{300, 200}, {100, 400}, 20.0f},     // the height decides: 400/200 * 10
        {{300, 200}, {20, 10}, 1.0f},        // tiny picture: never below fitted
        {{0, 200}, {97, 61}, 0.0f},
        {{300, 200}, {0, 0}, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(MaxZoom(c.inner, c.pixmap), c.expected, 1e-4) << c.pixmap.width();
    // Setting a zoom keeps it between fitted and the largest.
    EXPECT_FLOAT_EQ(ClampZoom(0.5f, {300, 200}, {6000, 4000}), 1.0f);
    EXPECT_FLOAT_EQ(ClampZoom(500.0f, {300, 200}, {6000, 4000}), 200.0f);
    EXPECT_FLOAT_EQ(ClampZoom(7.0f, {300, 200}, {6000, 4000}), 7.0f);
    EXPECT_FLOAT_EQ(ClampZoom(5.0f, {300, 200}, {20, 10}), 1.0f);
    // One-to-one: 6000/300 = 20 (width), 4000/200 = 20.
    EXPECT_FLOAT_EQ(ZoomForFactor({300, 200}, {6000, 4000}, 1.0f), 20.0f);
    EXPECT_FLOAT_EQ(ZoomForFactor({300, 200}, {100, 400}, 1.0f), 2.0f);
}

TEST(RawModuleView, ZoomSliderIsLogarithmicAndInvertible) {
    // Largest zoom 200: the middle of the slider is sqrt(200) = 14.142.
    struct Case { float rel, zoom; };
    const Case cases[] = {{0.0f, 1.0f}, {0.5f, 14.142136f}, {1.0f, 200.0f}, {0.25f, 3.7606031f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(ZoomFromRel(c.rel, 200.0f), c.zoom, c.zoom * 1e-5) << c.rel;
        EXPECT_NEAR(ZoomRel(c.zoom, 200.0f), c.rel, 1e-5) << c.zoom;
    }
    // Out of range and degenerate maxima.
    EXPECT_FLOAT_EQ(ZoomFromRel(-1.0f, 200.0f), 1.0f);
    EXPECT_FLOAT_EQ(ZoomFromRel(2.0f, 200.0f), 200.0f);
    EXPECT_FLOAT_EQ(ZoomRel(400.0f, 200.0f), 1.0f);
    EXPECT_FLOAT_EQ(ZoomRel(5.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(ZoomFromRel(0.7f, 1.0f), 1.0f);
}

TEST(RawModuleView, ZoomableBelowSevenAndAHalfFits) {
    EXPECT_FALSE(IsZoomable({300, 200}, {40, 26}));  // min(7.5, 7.69) = 7.5: not below
    EXPECT_TRUE(IsZoomable({300, 200}, {41, 26}));   // 300/41 = 7.32
    EXPECT_TRUE(IsZoomable({300, 200}, {40, 27}));   // 200/27 = 7.41
    EXPECT_TRUE(IsZoomable({300, 200}, {6000, 4000}));
    EXPECT_FALSE(IsZoomable({300, 200}, {0, 0}));
}

TEST(RawModuleView, ImageRectangleIsClampedToTheView) {
    const QRectF inner(3, 3, 300, 200);
    struct Case { QSizeF pixmap; float zoom; double cx, cy; QRectF rect; double ecx, ecy; };
    const Case cases[] = {
        // Wide picture (fitted 300 x 100): at zoom 1 it stays centred whatever the centre.
        {{600, 200}, 1.0f, 0.9, 0.1, {3, 53, 300, 100}, 0.5, 0.5},
        // Zoom 4 (1200 x 400): the centre may lie in [0.125, 0.875] x [0.25, 0.75].
        {{600, 200}, 4.0f, 0.0, 1.0, {3, -197, 1200, 400}, 0.125, 0.75},
        {{600, 200}, 4.0f, 0.5, 0.5, {-447, -97, 1200, 400}, 0.5, 0.5},
        // Portrait picture (fitted 50 x 200): centred horizontally.
        {{100, 400}, 1.0f, 0.2, 0.2, {128, 3, 50, 200}, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        double cx = c.cx, cy = c.cy;
        const SImageRect r = ImageRect(inner, c.pixmap, c.zoom, cx, cy);
        EXPECT_EQ(r.rect, c.rect) << c.zoom << " " << r.rect.x() << "," << r.rect.y();
        EXPECT_DOUBLE_EQ(cx, c.ecx);
        EXPECT_DOUBLE_EQ(cy, c.ecy);
    }
    double cx = 0.5, cy = 0.5;
    const SImageRect wide = ImageRect(inner, {600, 200}, 1.0f, cx, cy);
    EXPECT_DOUBLE_EQ(wide.fitRatioX, 1.0);
    EXPECT_DOUBLE_EQ(wide.fitRatioY, 2.0);
    EXPECT_TRUE(ImageRect(inner, {600, 200}, 0.0f, cx, cy).rect.isEmpty());
    EXPECT_TRUE(ImageRect(inner, {0, 0}, 1.0f, cx, cy).rect.isEmpty());
    EXPECT_TRUE(ImageRect(QRectF(3, 3, 0, 0), {600, 200}, 1.0f, cx, cy).rect.isEmpty());
}

TEST(RawModuleView, ViewPointsMapIntoThePicture) {
    const QRectF contents(0, 0, 306, 206), inner(3, 3, 300, 200), image(3, 53, 300, 100);
    struct Case { QPointF point, expected; bool on; };
    const Case cases[] = {
        {{153, 103}, {0.5, 0.5}, true},      // the middle of the view and of the picture
        {{3, 53}, {0.0, 0.0}, true},         // the picture's top-left pixel
        {{0, 0}, {-0.01, -0.53}, false},     // the widget's corner lies beside the picture
        {{152, 20}, {149.0 / 300, -0.33}, false},  // above the picture
        {{305, 103}, {302.0 / 300, 0.5}, false},   // inside the frame, right of the picture
    };
    for (const Case& c : cases) {
        const QPointF p = MapToImageRelative(c.point, contents, inner, image);
        EXPECT_NEAR(p.x(), c.expected.x(), 1e-9) << c.point.x() << "," << c.point.y();
        EXPECT_NEAR(p.y(), c.expected.y(), 1e-9) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(IsOnImage(c.point, contents, inner, image), c.on) << c.point.x() << "," << c.point.y();
    }
    EXPECT_EQ(MapToImageRelative({10, 10}, contents, inner, QRectF()), QPointF(-1, -1));
    EXPECT_FALSE(IsOnImage({10, 10}, contents, inner, QRectF()));
}

TEST(RawModuleView, BrightnessSliderAndItsInverse) {
    struct Case { float rel, brightness; };
    // t = 0.6 + 0.8 x; t² below 1, t⁴ from 1 on.
    const Case cases[] = {{0.0f, 0.36f}, {0.25f, 0.64f}, {0.5f, 1.0f}, {0.75f, 2.0736f}, {1.0f, 3.8416f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(BrightnessFromRel(c.rel), c.brightness, 1e-5) << c.rel;
        EXPECT_NEAR(BrightnessRel(c.brightness), c.rel, 1e-5) << c.brightness;
    }
    EXPECT_FLOAT_EQ(BrightnessFromRel(0.5f), 1.0f);  // exactly neutral
    EXPECT_NEAR(BrightnessFromRel(-1.0f), 0.36f, 1e-6);
    EXPECT_NEAR(BrightnessFromRel(2.0f), 3.8416f, 1e-5);
    EXPECT_FLOAT_EQ(BrightnessRel(10.0f), 1.0f);
    EXPECT_FLOAT_EQ(BrightnessRel(0.1f), 0.0f);
}

TEST(RawModuleView, BrightnessTableIsADisplayGamma) {
    // Brightness 2: sqrt(64/255) * 255 = 127.75 -> 127; brightness 0.5: (128/255)² * 255 = 64.25 -> 64.
    const std::array<int, 256> bright = BrightnessTable(2.0f);
    EXPECT_EQ(bright[0], 0);
    EXPECT_EQ(bright[64], 127);
    EXPECT_EQ(bright[255], 255);
    const std::array<int, 256> dark = BrightnessTable(0.5f);
    EXPECT_EQ(dark[128], 64);
    EXPECT_EQ(dark[255], 255);
    for (int i = 1; i < 256; ++i) {
        EXPECT_GE(bright[size_t(i)], bright[size_t(i - 1)]);
        EXPECT_LE(dark[size_t(i)], i);
    }
}
