// The display image of an RGB48 picture: the high byte of each sample, opaque, in a format the
// pixmap takes over as it is (the GUI thread neither converts nor copies a shown result).
#include <gtest/gtest.h>

#include <QPixmap>

#include "MainWindowTestSupport.h"
#include "mainwindow/ViewParts.h"

// 5 x 3 pixels (a row of 5 pixels is not a multiple of 8 bytes in RGB48): every pixel worked by
// hand from its samples' high bytes, alpha 0xFF; the pixmap made from the image keeps its memory.
TEST(DisplayImage, HighBytesOpaqueAndSharedWithThePixmap) {
    TestApplication();
    SRgb48Image picture;
    picture.width = 5;
    picture.height = 3;
    picture.pixels.assign(5 * 3 * 3, 0);
    const auto set = [&](int x, int y, uint16_t r, uint16_t g, uint16_t b) {
        uint16_t* p = picture.pixels.data() + (size_t(y) * 5 + size_t(x)) * 3;
        p[0] = r, p[1] = g, p[2] = b;
    };
    set(0, 0, 0xFFFF, 0x0000, 0x00FF);
    set(4, 0, 0x1234, 0xABCD, 0xFF00);
    set(2, 1, 0x80FF, 0x7F00, 0x0101);
    set(4, 2, 0xFFFF, 0xFFFF, 0xFFFF);
    struct Case {
        QPoint at;
        QRgb expected;
    };
    const Case cases[] = {{{0, 0}, 0xFFFF0000u}, {{4, 0}, 0xFF12ABFFu}, {{2, 1}, 0xFF807F01u},
                          {{4, 2}, 0xFFFFFFFFu}, {{1, 2}, 0xFF000000u}};

    // The stored words themselves (pixel() would add the alpha of an opaque format).
    const auto word = [](const QImage& i, QPoint at) { return reinterpret_cast<const QRgb*>(i.constScanLine(at.y()))[at.x()]; };
    const QImage image = DisplayImageOf(picture);
    ASSERT_EQ(image.size(), QSize(5, 3));
    EXPECT_FALSE(image.hasAlphaChannel());
    for (const Case& c : cases) EXPECT_EQ(word(image, c.at), c.expected) << c.at.x() << "," << c.at.y();

    const QPixmap pixmap = QPixmap::fromImage(image);
    const QImage shown = pixmap.toImage();
    EXPECT_EQ(shown.constBits(), image.constBits());
    for (const Case& c : cases) EXPECT_EQ(word(shown, c.at), c.expected) << c.at.x() << "," << c.at.y();

    EXPECT_TRUE(DisplayImageOf(SRgb48Image{}).isNull());
}
