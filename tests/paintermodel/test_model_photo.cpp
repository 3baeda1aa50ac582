// End to end on a real photograph: a brightening mask painted with the painter, kept in the
// project, applied by the chain's painter step; it follows a right turn and a mirror of the
// picture and survives a second save and reopen. With QUIETRA_SCREEN_DIR set, the pictures go
// there as PNG files to be looked at.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>

#include "FakeHost.h"
#include "common/SamplePhotos.h"
#include "engine/imaging/PictureFile.h"
#include "painter/model/PainterGeometry.h"
#include "painter/model/PainterModel.h"

namespace {

struct PhotoHost : CFakePainterHost {
    PhotoHost() : CFakePainterHost(1, 1) {}
    void Set(const std::vector<uint16_t>& pixels, int w, int h) {
        width = w;
        height = h;
        series = result = pixels;
    }
};

// The chain's painter step over a copy of the picture.
std::vector<uint16_t> Applied(const std::vector<uint16_t>& photo, int w, int h) {
    std::vector<uint16_t> out = photo;
    EXPECT_EQ(MP_SP_ApplyRegisteredPainter(out.data(), w, h, photo.data(), w, h), MP_SUCCESS);
    return out;
}

double Mean(const std::vector<uint16_t>& img, int w, QRect r) {
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            for (int c = 0; c < 3; ++c) sum += img[(size_t(y) * w + x) * 3 + c];
    return sum / (r.width() * r.height() * 3);
}

void Shot(const char* name, const std::vector<uint16_t>& img, int w, int h) {
    const char* dir = std::getenv("QUIETRA_SCREEN_DIR");
    if (dir && *dir) MP_SavePicture(std::string(dir) + "/" + name, img.data(), w, h);
}

}  // namespace

TEST(PainterModelPhoto, APaintedMaskBrightensFollowsTheTurnsAndStaysInTheProject) {
    const std::string path = quietra_test::SamplePhoto("chelsea.png");
    if (path.empty()) GTEST_SKIP() << "python3-skimage's chelsea.png is not installed";
    MP_Picture pic;
    ASSERT_TRUE(MP_LoadPicture(path, pic).ok());
    const int w = pic.width, h = pic.height;  // 451 x 300
    PhotoHost host;
    host.Set(pic.pixels, w, h);

    QTemporaryDir project;
    {
        CSePa_PainterModel model(&host);
        ASSERT_TRUE(model.Open());
        model.Masks().OnSelectMask({eMK_Standard, eSE_Expose});
        CSePa_PaintParam& brush = model.SelectedPaintParam();
        brush.ranges.iMinSizePx = brush.ranges.iMaxSizePx = 60;
        brush.fEdgeDetectRel = 0.0f;
        brush.fOpacityRel = 1.0f;
        CSePa_Painter& painter = model.Painter();
        painter.SetActive(CSePa_Painter::eAdd);
        ASSERT_TRUE(painter.BeginDrawBlock());
        for (int x = 120; x <= 180; x += 6)
            for (int y = 80; y <= 120; y += 10) {
                painter.UpdateBrush(QPoint(x, y), QPoint(x, y));
                painter.Draw();
            }
        ASSERT_TRUE(painter.EndDrawBlock());
        Shot("painter_result_in_window.png", painter.Result(), w, h);
        model.Close();
        ASSERT_TRUE(model.Save(project.path()));
    }
    CSePa_PainterModel reopened(&host);
    ASSERT_TRUE(reopened.Load(project.path()));
    const std::vector<uint16_t> painted = Applied(pic.pixels, w, h);
    Shot("photo.png", pic.pixels, w, h);
    Shot("photo_painted.png", painted, w, h);
    const QRect region(QPoint(140, 90), QPoint(160, 110)), far(QPoint(380, 230), QPoint(440, 290));
    EXPECT_GT(Mean(painted, w, region), Mean(pic.pixels, w, region) * 1.15);
    EXPECT_DOUBLE_EQ(Mean(painted, w, far), Mean(pic.pixels, w, far));

    // The picture turns right and mirrors; the painter follows and paints the same place.
    std::vector<uint16_t> turned(pic.pixels.size()), moved(pic.pixels.size());
    ASSERT_TRUE(SePa_GeometryCopy(eGT_RotateRight, pic.pixels.data(), QSize(w, h), 3, {}, turned.data()));
    ASSERT_TRUE(SePa_GeometryCopy(eGT_Mirror, turned.data(), QSize(h, w), 3, {}, moved.data()));
    ASSERT_TRUE(reopened.RotateRight());
    ASSERT_TRUE(reopened.Mirror());
    EXPECT_EQ(reopened.State().maskSize, QSize(h, w));
    const std::vector<uint16_t> movedPainted = Applied(moved, h, w);
    Shot("photo_turned_mirrored_painted.png", movedPainted, h, w);
    // (150, 100) turned right is (199, 150), mirrored in a width of 300 it is (100, 150).
    const QRect movedRegion(QPoint(90, 140), QPoint(110, 160));
    EXPECT_GT(Mean(movedPainted, h, movedRegion), Mean(moved, h, movedRegion) * 1.15);
    // The effect is per pixel: painting then turning equals turning then painting.
    std::vector<uint16_t> a(painted.size()), b(painted.size());
    SePa_GeometryCopy(eGT_RotateRight, painted.data(), QSize(w, h), 3, {}, a.data());
    SePa_GeometryCopy(eGT_Mirror, a.data(), QSize(h, w), 3, {}, b.data());
    EXPECT_EQ(b, movedPainted);

    // Saved and reopened once more: the same picture.
    QTemporaryDir second;
    ASSERT_TRUE(reopened.Save(second.path()));
    CSePa_PainterModel again(&host);
    ASSERT_TRUE(again.Load(second.path()));
    EXPECT_EQ(Applied(moved, h, w), movedPainted);
    EXPECT_TRUE(host.errors.isEmpty());
}
