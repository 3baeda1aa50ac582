// Display pictures in buffers of their own (CreateExposureImage): the nearest-sample view with
// hand-worked pixels, the same pixels as the pixmap builder that shares the scratch (with and
// without the display gamma), and drawn on another thread while the GUI thread draws through
// the scratch.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <memory>
#include <thread>
#include <vector>

#include "ModelTestUtil.h"
#include "SeriesTestUtil.h"
#include "engine/core/EngineState.h"
#include "model/Exposure.h"
#include "model/ExposureImage.h"

namespace {

QImage AsArgb(const QImage& i) { return i.convertToFormat(QImage::Format_ARGB32); }

// A 97 x 61 preview of scattered values (the full picture twice the size).
std::unique_ptr<CExposure> PreviewPicture() { return std::unique_ptr<CExposure>(MakePicture(194, 122, 97, 61, 0.5f, 3)); }

}  // namespace

// 2 x 2 source pixels (RGB48) onto 4 x 4 and 1 x 1: every view pixel is 0xFF, then the high
// bytes of its nearest source pixel (column trunc(j / 2), row trunc(i / 2) at twice the size;
// the first pixel at 1 x 1).
TEST(ExposureImage, NearestSamplesHandWorked) {
    const std::vector<uint16_t> src = {0x1234, 0x5678, 0x9ABC,  0xFF00, 0x00FF, 0x8080,   // row 0
                                       0x0100, 0x0200, 0x0300,  0xFFFF, 0x0000, 0x7F7F};  // row 1
    const QImage big = CreateExposureImage(src.data(), 2, 2, 4, 4, false);
    ASSERT_EQ(big.size(), QSize(4, 4));
    struct {
        int x, y;
        QRgb want;
    } const cases[] = {{0, 0, 0xFF12569Au}, {1, 1, 0xFF12569Au}, {2, 0, 0xFFFF0080u}, {3, 1, 0xFFFF0080u},
                       {0, 2, 0xFF010203u}, {1, 3, 0xFF010203u}, {2, 2, 0xFFFF007Fu}, {3, 3, 0xFFFF007Fu}};
    for (const auto& c : cases) EXPECT_EQ(big.pixel(c.x, c.y), c.want) << c.x << "," << c.y;
    const QImage one = CreateExposureImage(src.data(), 2, 2, 1, 1, false);
    ASSERT_EQ(one.size(), QSize(1, 1));
    EXPECT_EQ(one.pixel(0, 0), 0xFF12569Au);
    // Nothing to draw: null pictures.
    EXPECT_TRUE(CreateExposureImage(nullptr, 2, 2, 4, 4, false).isNull());
    EXPECT_TRUE(CreateExposureImage(src.data(), 0, 2, 4, 4, false).isNull());
    EXPECT_TRUE(CreateExposureImage(src.data(), 2, 2, 0, 4, false).isNull());
}

// A picture in preview mode: its thumbnail at preview size and at 40 x 25 is the same
// picture, pixel for pixel, as the scratch's pixmap, with the display gamma off and on (gamma
// 2.2 in edit mode: ExposureUsesDisplayGamma answers it, and the pixels differ from gamma off).
TEST(ExposureImage, SamePixelsAsTheScratchPixmap) {
    ModelFakes fakes;
    SModelOptions o;
    o.previewMode = true;
    fakes.SetOptions(o);
    const std::unique_ptr<CExposure> picture = PreviewPicture();
    CExposure& e = *picture;
    ASSERT_NE(e.m_pPreviewImage, nullptr);
    const int pw = e.m_iPreviewWidth, ph = e.m_iPreviewHeight;
    const int savedMode = MP_UI_GetExposureEditMode();
    const float savedGamma = MP_UI_GetGamma();
    QImage plain;
    for (const bool gamma : {false, true}) {
        o.displayGamma = gamma;
        fakes.SetOptions(o);
        MP_UI_SetExposureEditMode(gamma ? 1 : 0);
        MP_UI_SetGamma(2.2f);
        EXPECT_EQ(ExposureUsesDisplayGamma(), gamma);
        for (const QSize size : {QSize(pw, ph), QSize(40, 25)}) {
            const QImage before = AsArgb(e.GetPixmap(size.width(), size.height()).toImage());
            const QImage now = CreateExposureImage(e.m_pPreviewImage, pw, ph, before.width(), before.height(), gamma);
            ASSERT_FALSE(before.isNull());
            EXPECT_EQ(now, before) << "gamma " << gamma << " at " << size.width() << " x " << size.height();
            if (size.width() == pw && !gamma) plain = now;
            if (size.width() == pw && gamma) EXPECT_NE(now, plain);
        }
    }
    MP_UI_SetExposureEditMode(savedMode);
    MP_UI_SetGamma(savedGamma);
}

// A load thread draws thumbnails while the GUI thread draws pixmaps through the shared scratch:
// neither disturbs the other (every picture equals the one drawn alone).
TEST(ExposureImage, DrawnOnAnotherThreadBesideTheScratch) {
    ModelFakes fakes;
    SModelOptions o;
    o.previewMode = true;
    fakes.SetOptions(o);
    const std::unique_ptr<CExposure> picture = PreviewPicture();
    CExposure& e = *picture;
    ASSERT_NE(e.m_pPreviewImage, nullptr);
    const int pw = e.m_iPreviewWidth, ph = e.m_iPreviewHeight;
    const QImage alone = CreateExposureImage(e.m_pPreviewImage, pw, ph, pw, ph, false);
    const QImage small = AsArgb(e.GetPixmap(30, 19).toImage());
    ASSERT_FALSE(alone.isNull());
    std::vector<QImage> drawn(20);
    std::thread worker([&] {
        for (QImage& i : drawn) i = CreateExposureImage(e.m_pPreviewImage, pw, ph, pw, ph, false);
    });
    int same = 0;
    for (int i = 0; i < 20; ++i) same += AsArgb(e.GetPixmap(30, 19).toImage()) == small;
    worker.join();
    EXPECT_EQ(same, 20);
    for (const QImage& i : drawn) EXPECT_EQ(i, alone);
}
