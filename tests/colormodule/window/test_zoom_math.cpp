// The image view's zoom model as plain functions. Expected values worked out by hand:
// 3000 x 2000 in a 600 x 600 frame fits as 600 x 400 (scale 0.2), so 1:1 is zoom 5 and ten
// view pixels per image pixel zoom 50; at zoom 5 the picture is 3000 x 2000 view pixels and the
// centre may move only within [300/3000, 1 - 300/3000] x [300/2000, 1 - 300/2000].
#include <gtest/gtest.h>

#include <cmath>

#include "colormodule/ZoomMath.h"

using namespace ColorModule;

namespace {
constexpr double kTol = 1e-5;

void ExpectRect(const QRectF& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x(), x, kTol);
    EXPECT_NEAR(r.y(), y, kTol);
    EXPECT_NEAR(r.width(), w, kTol);
    EXPECT_NEAR(r.height(), h, kTol);
}
}  // namespace

TEST(ColorModuleZoom, ZoomForScaleAndMaximum) {
    struct Case {
        QSize image;
        QRectF frame;
        float oneToOne, maximum;
    } cases[] = {
        {{3000, 2000}, {0, 0, 600, 600}, 5.0f, 50.0f},
        // Smaller than the frame: the fitted view is already enlarged, 1:1 is the fitted view.
        {{400, 300}, {0, 0, 600, 600}, 1.0f, 10.0f * 400.0f / 600.0f},
        // Tall picture: the height decides.
        {{1000, 4000}, {3, 4, 500, 800}, 5.0f, 50.0f},
        // Empty frame or picture: 1.
        {{3000, 2000}, {0, 0, 0, 600}, 1.0f, 1.0f},
        {{0, 0}, {0, 0, 600, 600}, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.image.width() << "x" << c.image.height());
        EXPECT_NEAR(ZoomForScale(c.frame, c.image, 1.0f), c.oneToOne, 1e-5f);
        EXPECT_NEAR(MaxZoom(c.frame, c.image), c.maximum, 1e-4f);
    }
}

TEST(ColorModuleZoom, GeometryOfFittedAndZoomedViews) {
    const QSize image(3000, 2000);
    // Fitted: centre fixed in the middle whatever is asked, picture letterboxed vertically.
    SZoomGeometry g = CalcZoomGeometry(QRectF(0, 0, 600, 600), image, 1.0f, QPointF(0.2, 0.9));
    EXPECT_EQ(g.centre, QPointF(0.5, 0.5));
    ExpectRect(g.drawRect, 0, 100, 600, 400);
    ExpectRect(g.zoomArea, 0, 0, 1, 1);
    EXPECT_NEAR(g.displayScale, 0.2f, 1e-6f);
    EXPECT_NEAR(g.fitScale, 0.2f, 1e-6f);
    // The same with the frame moved: the draw rectangle moves with it.
    g = CalcZoomGeometry(QRectF(5, 7, 600, 600), image, 1.0f, QPointF(0.5, 0.5));
    ExpectRect(g.drawRect, 5, 107, 600, 400);
    // Zoom 5 (1:1) at the top-left corner: the centre is held at (0.1, 0.15).
    g = CalcZoomGeometry(QRectF(0, 0, 600, 600), image, 5.0f, QPointF(0, 0));
    EXPECT_NEAR(g.centre.x(), 0.1, kTol);
    EXPECT_NEAR(g.centre.y(), 0.15, kTol);
    ExpectRect(g.zoomArea, 0, 0, 0.2, 0.3);
    ExpectRect(g.drawRect, 0, 0, 3000, 2000);
    EXPECT_NEAR(g.displayScale, 1.0f, 1e-6f);
    // Zoom 4 towards the right edge: 2400 x 1600, centre held at 1 - 300/2400 = 0.875, the
    // picture starts 1800 pixels left of the frame, and x from 0.75 to 1 shows.
    g = CalcZoomGeometry(QRectF(0, 0, 600, 600), image, 4.0f, QPointF(0.95, 0.5));
    EXPECT_NEAR(g.centre.x(), 0.875, kTol);
    ExpectRect(g.drawRect, -1800, -500, 2400, 1600);
    ExpectRect(g.zoomArea, 0.75, 500.0 / 1600.0, 0.25, 600.0 / 1600.0);
    // Nothing to draw: zoom 0 or an empty picture leave the draw rectangle empty.
    EXPECT_TRUE(CalcZoomGeometry(QRectF(0, 0, 600, 600), image, 0.0f, QPointF()).drawRect.isEmpty());
    EXPECT_TRUE(CalcZoomGeometry(QRectF(0, 0, 600, 600), QSize(), 1.0f, QPointF()).drawRect.isEmpty());
}

TEST(ColorModuleZoom, RelativeZoomIsLogarithmicBetweenOneAndTheMaximum) {
    const float maximum = 50.0f;
    EXPECT_FLOAT_EQ(ZoomFromRel(0.0f, maximum), 1.0f);
    EXPECT_NEAR(ZoomFromRel(1.0f, maximum), 50.0f, 50.0f * 1e-5f);
    // Half way on the slider is the geometric middle sqrt(50).
    EXPECT_NEAR(ZoomFromRel(0.5f, maximum), std::sqrt(50.0f), 1e-3f);
    EXPECT_NEAR(ZoomToRel(std::sqrt(50.0f), maximum), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(ZoomToRel(1.0f, maximum), 0.0f);
    EXPECT_NEAR(ZoomToRel(50.0f, maximum), 1.0f, 1e-5f);
    // Outside 0..1 the slider is held at its ends; a maximum of 1 has no range.
    EXPECT_NEAR(ZoomFromRel(2.0f, maximum), 50.0f, 50.0f * 1e-5f);
    EXPECT_FLOAT_EQ(ZoomFromRel(-1.0f, maximum), 1.0f);
    EXPECT_FLOAT_EQ(ZoomToRel(3.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(ZoomFromRel(0.7f, 1.0f), 1.0f);
}

TEST(ColorModuleZoom, WidgetPointsToImagePositions) {
    const QRectF contents(0, 0, 600, 600), draw(0, 100, 600, 400);
    const struct {
        QPointF p, expected;
    } cases[] = {
        {{300, 300}, {0.5, 0.5}},
        {{0, 100}, {0.0, 0.0}},
        {{600, 500}, {1.0, 1.0}},
        {{150, 50}, {0.25, -0.125}},   // above the picture: negative
        {{-40, 700}, {0.0, 1.25}},     // outside the contents: held at its edge first
    };
    for (const auto& c : cases) {
        const QPointF r = MapToImage(contents, draw, c.p);
        EXPECT_NEAR(r.x(), c.expected.x(), kTol) << c.p.x() << "," << c.p.y();
        EXPECT_NEAR(r.y(), c.expected.y(), kTol) << c.p.x() << "," << c.p.y();
    }
    EXPECT_EQ(MapToImage(contents, QRectF(), QPointF(1, 1)), QPointF(-1, -1));
}
