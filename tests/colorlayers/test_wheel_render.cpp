// The wheel's pictures as plain functions: the shaded ring against the unshaded one (full
// brightness for selected colours, half for the others, darkened by the source value) and the
// background discs. Pixel (161, 61) lies at hue 0 (red) 100 pixels above the centre, pixel
// (161, 261) at hue 0.5 (cyan) below it; pixel (0, 0) lies outside the ring.
#include <gtest/gtest.h>

#include <QImage>

#include "colormodule/layers/WheelRender.h"

using namespace ColorModule::Wheel;

namespace {

const SGeometry kWheel = SGeometry::ForSize(QSize(322, 322));
const QPoint kRed(161, 61), kCyan(161, 261);

// The base pixel's channels times k, truncated.
QRgb Scaled(QRgb p, float k) {
    return qRgba(int(float(qRed(p)) * k), int(float(qGreen(p)) * k), int(float(qBlue(p)) * k), 255);
}

}  // namespace

TEST(ColorWheelRender, BaseRingIsOpaqueOnTheRingOnlyWithRedAtTheTop) {
    const QImage ring = CreateBaseRing(322);
    ASSERT_FALSE(ring.isNull());
    EXPECT_EQ(qAlpha(ring.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(ring.pixel(161, 161)), 0);  // the hub
    const QColor red = QColor::fromRgba(ring.pixel(kRed));
    EXPECT_EQ(red.alpha(), 255);
    EXPECT_EQ(red.red(), 255);  // value 1
    EXPECT_EQ(red.hsvHue(), 0);
    // Saturation 0.1 + 0.9 x 50 / 105 = 0.529 at radius 100.
    EXPECT_NEAR(red.hsvSaturationF(), 0.529f, 0.01f);
    EXPECT_TRUE(CreateBaseRing(0).isNull());
}

TEST(ColorWheelRender, ShadingKeepsSelectedColoursAndHalvesTheOthers) {
    const QImage base = CreateBaseRing(322);
    ASSERT_FALSE(base.isNull());
    const QRgb red = base.pixel(kRed), cyan = base.pixel(kCyan);
    // Softness 0, hue range 0.95..0.05 through red, saturation 0.1..1.
    struct Case { float value; bool invert; float kRed, kCyan; } cases[] = {
        {1.0f, false, 1.0f, 0.5f},
        {0.0f, false, 0.25f, 0.125f},  // a quarter and an eighth
        {0.5f, false, 0.625f, 0.3125f},
        {1.0f, true, 0.5f, 1.0f},      // inverted: the others are selected
    };
    for (const Case& c : cases) {
        QImage wheel(322, 322, QImage::Format_ARGB32);
        wheel.fill(qRgba(1, 2, 3, 4));
        SShade shade;
        shade.range = SRange{0.95f, 0.05f, 0.1f, 1.0f};
        shade.softness = 0.0f;
        shade.sourceValue = c.value;
        shade.invert = c.invert;
        ASSERT_TRUE(ShadeWheel(base, wheel, kWheel.radius, shade));
        EXPECT_EQ(wheel.pixel(kRed), Scaled(red, c.kRed)) << c.value << " " << c.invert;
        EXPECT_EQ(wheel.pixel(kCyan), Scaled(cyan, c.kCyan)) << c.value << " " << c.invert;
        EXPECT_EQ(wheel.pixel(0, 0), qRgba(1, 2, 3, 4));  // transparent ring pixels stay
    }
    QImage small(100, 100, QImage::Format_ARGB32);
    EXPECT_FALSE(ShadeWheel(base, small, kWheel.radius, SShade()));
}

TEST(ColorWheelRender, SoftEdgeShadesBetweenHalfAndFullBrightness) {
    const QImage base = CreateBaseRing(322);
    QImage wheel(322, 322, QImage::Format_ARGB32);
    SShade shade;
    shade.range = SRange{0.95f, 0.05f, 0.1f, 1.0f};
    shade.softness = 1.0f;
    ASSERT_TRUE(ShadeWheel(base, wheel, kWheel.radius, shade));
    // Hue 0.08 (29 degrees right of red, just outside the range) is shaded part way.
    const QPoint near(161 + 49, 161 - 87);  // angle 60.6 degrees: hue 0.082 at radius 100
    const int full = qRed(base.pixel(near)), got = qRed(wheel.pixel(near));
    EXPECT_GT(got, full / 2);
    EXPECT_LT(got, full);
}

TEST(ColorWheelRender, BackgroundFadesFromTheStyleColourToGreyBehindTheRing) {
    const QColor style(200, 100, 50);
    const float corner = 227.688f;  // distance of (0, 0) from (161, 161)
    const QImage bg = CreateBackground(322, kWheel, corner, style);
    ASSERT_EQ(bg.size(), QSize(322, 322));
    // Behind the ring (40 < r < 165): grey 23.
    EXPECT_EQ(bg.pixel(161, 61), qRgba(23, 23, 23, 255));
    EXPECT_EQ(bg.pixel(1, 161), qRgba(23, 23, 23, 255));
    // Near the corner: the style colour (t = 1/32, t squared 0.001).
    const QColor outer = QColor::fromRgba(bg.pixel(2, 2));
    EXPECT_NEAR(outer.red(), 200, 2);
    EXPECT_NEAR(outer.green(), 100, 2);
    // At the centre the small discs come back to the style colour (t = 31/32: 194, 98, 49).
    const QColor centre = QColor::fromRgba(bg.pixel(161, 161));
    EXPECT_NEAR(centre.red(), 194, 6);
    EXPECT_NEAR(centre.green(), 98, 4);
    EXPECT_NEAR(centre.blue(), 49, 3);
    EXPECT_TRUE(CreateBackground(0, kWheel, corner, style).isNull());
}
