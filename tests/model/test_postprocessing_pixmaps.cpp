// Pixmaps of the post-processing work buffers: the result pixmap at the buffer's own size with
// the ambient colour taken from its border or set to the neutral grey, the thumbnail buffer
// chosen by its flag, and the histogram of the preview buffer.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <thread>
#include <vector>

#include "model/Exposure.h"
#include "model/PostProcessingPixmaps.h"
#include "pipeline/chain/WorkBuffers.h"

namespace {
std::vector<uint16_t> Plain(int w, int h, uint16_t r, uint16_t g, uint16_t b) {
    std::vector<uint16_t> v(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < v.size(); i += 3) v[i] = r, v[i + 1] = g, v[i + 2] = b;
    return v;
}
}  // namespace

// A preview buffer of 40 x 30 in 0x8000, 0x4000, 0x2000 shows as 128, 64, 32 (8-bit display,
// +-2 for the display conversion); the ambient colour follows it when asked for and is 0x2E
// grey otherwise. The thumbnail buffer of 20 x 10 gives a pixmap of its own size.
TEST(PostProcessingPixmaps, ResultPixmapAndAmbientColour) {
    const std::vector<uint16_t> preview = Plain(40, 30, 0x8000, 0x4000, 0x2000);
    const std::vector<uint16_t> thumb = Plain(20, 10, 0x1000, 0x1000, 0x1000);
    ASSERT_EQ(ScaleToPostProcessingBuffer(preview.data(), 40, 30, 40, 30, false), 0);
    ASSERT_EQ(ScaleToPostProcessingBuffer(thumb.data(), 20, 10, 20, 10, true), 0);

    QPixmap p = CreatePostProcessingPixmap(true, false);
    ASSERT_FALSE(p.isNull());
    EXPECT_EQ(p.size(), QSize(40, 30));
    EXPECT_NEAR(IExposure::s_AmbientColor[0], 128, 2);
    EXPECT_NEAR(IExposure::s_AmbientColor[1], 64, 2);
    EXPECT_NEAR(IExposure::s_AmbientColor[2], 32, 2);
    const QColor centre = p.toImage().pixelColor(20, 15);
    EXPECT_NEAR(centre.red(), 128, 2);
    EXPECT_NEAR(centre.blue(), 32, 2);

    p = CreatePostProcessingPixmap(false, true);
    EXPECT_EQ(p.size(), QSize(20, 10));
    EXPECT_EQ(IExposure::s_AmbientColor[0], 0x2E);
    EXPECT_EQ(IExposure::s_AmbientColor[1], 0x2E);
    EXPECT_EQ(IExposure::s_AmbientColor[2], 0x2E);

    // The histogram is never wider or taller than the buffer.
    const QPixmap h = CreatePostProcessingHistogramPixmap(64, 20, true, true, true, true, true);
    EXPECT_EQ(h.size(), QSize(40, 20));

    ReleasePostProcessingBuffers();
    EXPECT_TRUE(CreatePostProcessingPixmap(true, false).isNull());
    EXPECT_TRUE(CreatePostProcessingPixmap(false, true).isNull());
    EXPECT_TRUE(CreatePostProcessingHistogramPixmap(64, 20, true, true, true, true, true).isNull());
}

// The shown result made as plain values on a worker thread: the same picture as the pixmap the
// GUI thread drew before (a 97 x 61 gradient, border bands 0x8000 / 0x4000 / 0x2000 -> 128, 64,
// 32 within 2) and the same ambient colour, set only when the GUI thread takes it.
TEST(PostProcessingPixmaps, ResultDisplayMadeOnAWorker) {
    std::vector<uint16_t> preview = Plain(97, 61, 0x8000, 0x4000, 0x2000);
    for (int y = 10; y < 50; ++y)
        for (int x = 10; x < 87; ++x) preview[(size_t(y) * 97 + size_t(x)) * 3] = uint16_t(x * 600 + y * 100);
    ASSERT_EQ(ScaleToPostProcessingBuffer(preview.data(), 97, 61, 97, 61, false), 0);
    const QImage drawn = CreatePostProcessingPixmap(true, false).toImage().convertToFormat(QImage::Format_RGB32);
    const uint8_t ambient[3] = {IExposure::s_AmbientColor[0], IExposure::s_AmbientColor[1],
                                IExposure::s_AmbientColor[2]};
    EXPECT_NEAR(ambient[0], 128, 2);
    EXPECT_NEAR(ambient[2], 32, 2);
    IExposure::s_AmbientColor[0] = IExposure::s_AmbientColor[1] = IExposure::s_AmbientColor[2] = 0;

    SResultDisplay display;
    std::thread worker([&display] { display = CreatePostProcessingDisplay(false, false); });
    worker.join();
    EXPECT_EQ(IExposure::s_AmbientColor[0], 0);  // the worker leaves the shown state alone
    ASSERT_EQ(display.image.size(), QSize(97, 61));
    for (int c = 0; c < 3; ++c) EXPECT_EQ(display.ambient[c], ambient[c]) << c;
    const QPixmap shown = TakeResultDisplay(display);
    EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_RGB32), drawn);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(IExposure::s_AmbientColor[c], ambient[c]) << c;

    ReleasePostProcessingBuffers();
    EXPECT_TRUE(CreatePostProcessingDisplay(false, false).image.isNull());
    EXPECT_TRUE(TakeResultDisplay(SResultDisplay()).isNull());
}

// The result drawn on a worker becomes the shown pixmap without a conversion or copy on the GUI
// thread: the pixmap keeps the worker's pixel memory (a 24 MP result is 96 MB). The pixels are
// the display's 8-bit values, opaque: 0x8000, 0x4000, 0x2000 -> 0xFF804020 exactly (high bytes).
TEST(PostProcessingPixmaps, ResultDisplayBecomesThePixmapWithoutACopy) {
    const std::vector<uint16_t> preview = Plain(97, 61, 0x8000, 0x4000, 0x2000);
    ASSERT_EQ(ScaleToPostProcessingBuffer(preview.data(), 97, 61, 97, 61, false), 0);
    SResultDisplay display;
    std::thread worker([&display] { display = CreatePostProcessingDisplay(false, false); });
    worker.join();
    ASSERT_EQ(display.image.size(), QSize(97, 61));
    const uchar* drawn = display.image.constBits();
    const QPixmap shown = TakeResultDisplay(display);
    const QImage back = shown.toImage();
    EXPECT_EQ(back.constBits(), drawn);
    for (const QPoint p : {QPoint(0, 0), QPoint(48, 30), QPoint(96, 60)})
        EXPECT_EQ(back.pixel(p), 0xFF804020u) << p.x() << "," << p.y();
    ReleasePostProcessingBuffers();
}
