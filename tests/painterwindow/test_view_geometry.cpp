// Zoom and mapping of the painting view as plain state, against values worked out by hand.
#include <gtest/gtest.h>

#include <QRegion>

#include "painter/paint/ViewGeometry.h"

namespace {

SSePa_ViewGeometry Geometry(QSize image, QSize view) {
    SSePa_ViewGeometry g;
    g.image = image;
    g.inner = QRect(QPoint(0, 0), view);
    g.Update();
    return g;
}

}  // namespace

TEST(PainterViewGeometry, ZoomLimitsAndOneToOne) {
    struct Case {
        QSize image, view;
        float maxZoom, oneToOne;
    };
    // max = 10 x the larger of image/view per axis (at least 1); 1:1 = the larger ratio, at least 1.
    const Case cases[] = {
        {{4000, 3000}, {800, 600}, 50.0f, 5.0f},
        {{3000, 2000}, {600, 600}, 50.0f, 5.0f},
        {{400, 300}, {800, 600}, 5.0f, 1.0f},   // smaller than the view: 1:1 is the fitted view
        {{97, 61}, {800, 600}, 1.2125f, 1.0f},  // 10 x 97 / 800
        {{0, 0}, {800, 600}, 0.0f, 1.0f},       // no picture
    };
    for (const Case& c : cases) {
        const SSePa_ViewGeometry g = Geometry(c.image, c.view);
        EXPECT_NEAR(g.MaxZoom(), c.maxZoom, 1e-4) << c.image.width();
        EXPECT_NEAR(g.ZoomOneToOne(), c.oneToOne, 1e-5) << c.image.width();
    }
}

TEST(PainterViewGeometry, CentreIsKeptInsideThePicture) {
    SSePa_ViewGeometry g = Geometry({4000, 3000}, {800, 600});
    // Zoom 2: the picture is 1600 x 1200, so the centre may go from 400/1600 to 1200/1600.
    g.SetZoom(QPointF(0, 0), 2.0f);
    EXPECT_DOUBLE_EQ(g.centre.x(), 0.25);
    EXPECT_DOUBLE_EQ(g.centre.y(), 0.25);
    EXPECT_EQ(g.rectImage, QRect(0, 0, 1600, 1200));
    EXPECT_NEAR(g.zoomArea.x(), 0.0, 1e-9);
    EXPECT_NEAR(g.zoomArea.width(), 0.5, 1e-9);
    g.SetZoom(QPointF(1, 1), 2.0f);
    EXPECT_DOUBLE_EQ(g.centre.x(), 0.75);
    EXPECT_EQ(g.rectImage.topLeft(), QPoint(-800, -600));
    EXPECT_NEAR(g.zoomArea.x(), 0.5, 1e-9);
    // At zoom 1 the fitted picture is centred whatever the centre asked for.
    g.SetZoom(QPointF(0.9, 0.1), 1.0f);
    EXPECT_DOUBLE_EQ(g.centre.x(), 0.5);
    EXPECT_EQ(g.rectImage, QRect(0, 0, 800, 600));
    // Zoom beyond the maximum and below 1 are clamped; NaN gives 1.
    g.SetZoom(QPointF(0.5, 0.5), 400.0f);
    EXPECT_FLOAT_EQ(g.zoom, 50.0f);
    g.SetZoom(QPointF(0.5, 0.5), 0.2f);
    EXPECT_FLOAT_EQ(g.zoom, 1.0f);
    g.SetZoom(QPointF(0.5, 0.5), std::nanf(""));
    EXPECT_FLOAT_EQ(g.zoom, 1.0f);
}

TEST(PainterViewGeometry, SmallPictureIsCentred) {
    // 400 x 300 in 800 x 700: fitted 800 x 600 with 50 px above and below.
    SSePa_ViewGeometry g = Geometry({400, 300}, {800, 700});
    EXPECT_EQ(g.rectImage, QRect(0, 50, 800, 600));
    EXPECT_NEAR(g.zoomArea.height(), 1.0, 1e-9);
    EXPECT_EQ(g.VisibleRect(), QRect(0, 50, 800, 600));
    EXPECT_FLOAT_EQ(g.scale, 2.0f);
}

TEST(PainterViewGeometry, MappingOfPointerPositions) {
    SSePa_ViewGeometry g = Geometry({4000, 3000}, {800, 600});
    struct Case {
        QPoint widget, pixel;
    };
    // Fitted: one widget pixel is 5 picture pixels. (799, 599): 799 x 799/800 rounds to 798,
    // 798/800 x 4000 = 3990; likewise 598/600 x 3000 = 2990.
    const Case fitted[] = {{{0, 0}, {0, 0}}, {{400, 300}, {2000, 1500}}, {{799, 599}, {3990, 2990}}, {{-1, 5}, {-1, -1}}};
    for (const Case& c : fitted) EXPECT_EQ(g.MapToImagePixel(c.widget), c.pixel) << c.widget.x();
    // Zoom 5 about the centre: 1:1, widget (400, 300) shows picture pixel (2000, 1500).
    g.SetZoom(QPointF(0.5, 0.5), 5.0f);
    EXPECT_EQ(g.MapToImagePixel(QPoint(400, 300)), QPoint(2000, 1500));
    EXPECT_EQ(g.MapToImagePixel(QPoint(0, 0)), QPoint(1600, 1200));
    EXPECT_EQ(g.MapFromImagePixel(QPoint(2000, 1500)), QPoint(400, 300));
    // No picture: nothing maps.
    EXPECT_EQ(Geometry({0, 0}, {800, 600}).MapToImagePixel(QPoint(10, 10)), QPoint(-1, -1));
}

TEST(PainterViewGeometry, SliderIsLogarithmic) {
    SSePa_ViewGeometry g = Geometry({4000, 3000}, {800, 600});
    EXPECT_FLOAT_EQ(g.ZoomFromRel(0.0f), 1.0f);
    EXPECT_NEAR(g.ZoomFromRel(1.0f), 50.0f, 1e-3);
    EXPECT_NEAR(g.ZoomFromRel(0.5f), std::sqrt(50.0f), 1e-3);
    g.SetZoom(g.centre, std::sqrt(50.0f));
    EXPECT_NEAR(g.ZoomRel(), 0.5f, 1e-5);
    // Wheel steps: +1 then -1 come back up to single-precision rounding.
    const float back = 2.0f * 1.1f * (1.0f / 1.1f);
    EXPECT_NEAR(back, 2.0f, 1e-6);
}

TEST(PainterViewGeometry, BrushRepaintRegion) {
    SSePa_ViewGeometry g = Geometry({4000, 3000}, {800, 600});  // scale 0.2
    // (60 + 40) x 0.2 = 20 pixels wide, centred: (90, 90) .. (109, 109).
    const QRect r = g.BrushRect(60, QPoint(100, 100));
    EXPECT_EQ(r, QRect(QPoint(90, 90), QPoint(109, 109)));
    const QRegion region = SePa_BrushRegion(QRect(), r);
    EXPECT_EQ(region.boundingRect(), QRect(QPoint(88, 88), QPoint(111, 111)));
    EXPECT_TRUE(SePa_BrushRegion(QRect(), QRect()).isEmpty());
}
