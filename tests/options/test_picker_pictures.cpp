// The gradient pictures are the engine's masks of the presets: light where the preset's shape
// acts (its centre on the picture's edge), dark far from it; each drawn once.
#include <gtest/gtest.h>

#include <QSet>

#include "engine/core/EngineStartup.h"
#include "presets/pickers/PickerPictures.h"
#include <cmath>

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

namespace {

QByteArray Bytes(const QImage& image) {
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
}

// Mean of the green channel and mean absolute difference of two pictures of one size.
std::pair<double, double> MeanAndDifference(const QImage& a, const QImage& b) {
    double mean = 0.0, diff = 0.0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            mean += qGreen(b.pixel(x, y)) - qGreen(a.pixel(x, y));
            diff += std::abs(qGreen(b.pixel(x, y)) - qGreen(a.pixel(x, y)));
        }
    const double n = double(a.width()) * a.height();
    return {mean / n, diff / n};
}

}  // namespace

// The grain-default pictures: the plain scene and the scene with film grain, which moves the
// pixels (by more than one level on average) but hardly their mean (zero-mean grain, within
// 3 levels). The five tone-mapping pictures are five different renderings of that scene.
TEST(PickerPictures, GrainAndToneMappingByTheOperators) {
    MP_UI_InitEngine("", 2);
    const QSize size(96, 72);
    // The grain at the picker's own size (its amplitude grows with the picture).
    const QImage plain = GrainDefaultPicture(0, QSize(480, 360)), grain = GrainDefaultPicture(1, QSize(480, 360));
    ASSERT_EQ(plain.size(), QSize(480, 360));
    ASSERT_EQ(grain.size(), QSize(480, 360));
    const auto [meanShift, difference] = MeanAndDifference(plain, grain);
    EXPECT_GT(difference, 1.0);
    EXPECT_LT(std::abs(meanShift), 3.0);
    QSet<QByteArray> distinct{Bytes(GrainDefaultPicture(0, size))};
    for (int n = 0; n < kToneMappingStyles; ++n) {
        const QImage image = ToneMappingPicture(n, size);
        ASSERT_EQ(image.size(), size) << n;
        distinct.insert(Bytes(image));
    }
    EXPECT_EQ(distinct.size(), 1 + kToneMappingStyles);
    EXPECT_TRUE(GrainDefaultPicture(2, size).isNull());
    EXPECT_TRUE(ToneMappingPicture(kToneMappingStyles, size).isNull());
    EXPECT_TRUE(ToneMappingPicture(0, QSize()).isNull());
}
