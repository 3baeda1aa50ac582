// The crop view painted from its two cached layers is, pixel for pixel, the view the engine
// draws from the full picture for that crop: for crops at the picture's edges, across the
// middle (where the edge rounding changes side), thin ones and empty ones, in a view wider and
// one taller than the picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "batch/crop/CropView.h"
#include "engine/imaging/View.h"

namespace {

std::vector<uint16_t> Picture(int w, int h) {
    std::vector<uint16_t> p(size_t(w) * h * 3);
    for (size_t i = 0; i < p.size(); ++i) p[i] = uint16_t((i * 2654435761u) >> 12);
    return p;
}

}  // namespace

TEST(CropView, LayersPaintTheEnginesCropView) {
    const int w = 97, h = 61;
    const std::vector<uint16_t> pic = Picture(w, h);
    const struct { int vw, vh; } views[] = {{130, 60}, {50, 90}};
    const struct { float x0, y0, x1, y1; } crops[] = {
        {0, 0, 1, 1}, {0.25f, 0.3f, 0.75f, 0.6f}, {0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.2f, 0.51f, 0.9f},
        {0.1f, 0.0f, 0.2f, 1.0f}, {0.0f, 0.49f, 1.0f, 0.5f}, {0.9f, 0.9f, 1.0f, 1.0f}};
    for (const auto& v : views) {
        CCropViewLayers layers;
        ASSERT_TRUE(layers.Update(pic.data(), w, h, v.vw, v.vh));
        for (const auto& c : crops) {
            std::vector<uint32_t> engine(size_t(v.vw) * v.vh);
            ASSERT_TRUE(MP_UI_CalcCropView(v.vw, v.vh, engine.data(), w, h, pic.data(), c.x0, c.y0, c.x1, c.y1,
                                           nullptr, nullptr, nullptr, nullptr));
            // Painted at an offset into a larger surface, as the label paints inside its margin.
            QImage surface(v.vw + 6, v.vh + 6, QImage::Format_RGB32);
            surface.fill(Qt::magenta);
            QPainter painter(&surface);
            layers.Paint(painter, QPoint(3, 3), layers.Inside(c.x0, c.y0, c.x1, c.y1));
            painter.end();
            int differing = 0;
            for (int y = 0; y < v.vh; ++y)
                for (int x = 0; x < v.vw; ++x)
                    differing += (surface.pixel(x + 3, y + 3) | 0xFF000000u) != (engine[size_t(y) * v.vw + x] | 0xFF000000u);
            EXPECT_EQ(differing, 0) << v.vw << "x" << v.vh << " crop " << c.x0 << "," << c.y0 << "-" << c.x1 << "," << c.y1;
            EXPECT_EQ(surface.pixel(2, 2), QColor(Qt::magenta).rgb());  // nothing painted outside the view
        }
    }
}

// The layers are drawn once per picture and view size: the same picture and size keep them, a
// new view size or picture draws them anew, no picture clears them.
TEST(CropView, LayersKeptUntilPictureOrSizeChanges) {
    const std::vector<uint16_t> a = Picture(40, 30), b = Picture(40, 30);
    CCropViewLayers layers;
    ASSERT_TRUE(layers.Update(a.data(), 40, 30, 80, 50));
    const qint64 key = layers.Colour().cacheKey();
    ASSERT_TRUE(layers.Update(a.data(), 40, 30, 80, 50));
    EXPECT_EQ(layers.Colour().cacheKey(), key);
    ASSERT_TRUE(layers.Update(a.data(), 40, 30, 81, 50));
    EXPECT_EQ(layers.Colour().width(), 81);
    const qint64 key2 = layers.Colour().cacheKey();
    ASSERT_TRUE(layers.Update(b.data(), 40, 30, 81, 50));
    EXPECT_NE(layers.Colour().cacheKey(), key2);
    EXPECT_FALSE(layers.Update(nullptr, 40, 30, 81, 50));
    EXPECT_TRUE(layers.IsEmpty());
}
