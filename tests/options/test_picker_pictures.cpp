// The gradient pictures are the engine's masks of the presets: light where the preset's shape
// acts (its centre on the picture's edge), dark far from it; each drawn once.
#include <gtest/gtest.h>

#include <QSet>

#include "presets/pickers/PickerPictures.h"

namespace {

int Grey(const QImage& image, int x, int y) { return qGreen(image.pixel(x, y)); }

}  // namespace

TEST(PickerPictures, GradientsLightAtTheirCentres) {
    const QSize size(64, 64);
    // Preset, the centre's pixel (on the edge), the far pixel.
    const struct {
        int preset;
        QPoint centre, far;
    } cases[] = {{0, {32, 0}, {32, 63}},   // top middle
                 {7, {32, 63}, {32, 0}},   // bottom middle
                 {8, {0, 32}, {63, 32}},   // left middle
                 {15, {63, 32}, {0, 32}},  // right middle
                 {16, {0, 0}, {63, 63}},   // top left corner
                 {31, {63, 63}, {0, 0}}};  // bottom right corner
    for (const auto& c : cases) {
        const QImage image = GradientPicture(c.preset, size);
        ASSERT_EQ(image.size(), size) << c.preset;
        // Full effect 0xD8, none 0x2E; a soft edge leaves the centre within a few levels.
        EXPECT_GE(Grey(image, c.centre.x(), c.centre.y()), 0xC0) << c.preset;
        EXPECT_LE(Grey(image, c.far.x(), c.far.y()), 0x40) << c.preset;
    }
}

TEST(PickerPictures, FiftySixDifferentPicturesDrawnOnce) {
    QSet<QByteArray> distinct;
    for (int n = 0; n < 56; ++n) {
        const QImage image = GradientPicture(n, QSize(32, 32));
        ASSERT_FALSE(image.isNull()) << n;
        distinct.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes())));
        EXPECT_EQ(GradientPicture(n, QSize(32, 32)).cacheKey(), image.cacheKey()) << n;
    }
    EXPECT_EQ(distinct.size(), 56);
    EXPECT_TRUE(GradientPicture(-1, QSize(32, 32)).isNull());
    EXPECT_TRUE(GradientPicture(56, QSize(32, 32)).isNull());
    EXPECT_TRUE(GradientPicture(0, QSize(0, 32)).isNull());
}
