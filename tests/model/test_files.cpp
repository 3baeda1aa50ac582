// Real picture files end to end: load on the loader threads, rescale by the options, check,
// prepare and hand out a pixmap. The DNG is written by the test with libtiff and developed by
// FreeImage's camera RAW loader.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ModelTestUtil.h"
#include "model/Exposure.h"
#include "model/FreeImageIO.h"
#include "model/ImageImport.h"
#include "model/WorkerThreads.h"

namespace {
// 752 x 504: both sides above 500, under 12 MP, so the load rescale leaves it alone.
constexpr int W = 752, H = 504;

QString Write(const QString& dir, const char* name, FREE_IMAGE_FORMAT format, FREE_IMAGE_TYPE type,
              int bpp, int flags) {
    FIBITMAP* b = type == FIT_BITMAP ? FreeImage_Allocate(W, H, bpp) : FreeImage_AllocateT(type, W, H);
    for (int y = 0; y < H; ++y) {
        if (type == FIT_RGB16) {
            auto* p = reinterpret_cast<uint16_t*>(FreeImage_GetScanLine(b, y));
            for (int x = 0; x < W; ++x) {
                p[x * 3 + 0] = uint16_t(x * 80);
                p[x * 3 + 1] = uint16_t(y * 120);
                p[x * 3 + 2] = 30000;
            }
        } else {
            uint8_t* p = FreeImage_GetScanLine(b, y);
            for (int x = 0; x < W; ++x) {
                p[x * 3 + FI_RGBA_RED] = uint8_t(x / 3);
                p[x * 3 + FI_RGBA_GREEN] = uint8_t(y / 2);
                p[x * 3 + FI_RGBA_BLUE] = 117;
            }
        }
    }
    const QString path = dir + "/" + name;
    EXPECT_TRUE(FreeImage_Save(format, b, path.toUtf8().constData(), flags)) << name;
    FreeImage_Unload(b);
    return path;
}
}  // namespace

TEST(PictureFiles, JpegPngTiffAndDngLoadPrepareAndGiveAPixmap) {
    ModelFakes fakes;
    QTemporaryDir dir;
    const QString jpeg = Write(dir.path(), "a.jpg", FIF_JPEG, FIT_BITMAP, 24, JPEG_QUALITYSUPERB);
    const QString png = Write(dir.path(), "b.png", FIF_PNG, FIT_RGB16, 48, PNG_Z_BEST_SPEED);
    const QString tiff = Write(dir.path(), "c.tif", FIF_TIFF, FIT_RGB16, 48, TIFF_NONE);
    const QString dng = dir.path() + "/d.dng";
    ASSERT_TRUE(WriteTestDng(dng.toStdString(), W, H, 20000));

    CImageLoader loader;
    for (const QString& p : {jpeg, png, tiff, dng}) loader.AddFile(p, true);
    loader.Run();
    ASSERT_EQ(loader.m_Bitmaps.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        FIBITMAP* b = RescaleOnLoad(loader.m_Bitmaps[i], 0, 0);
        ASSERT_NE(b, nullptr) << i;
        CExposure e;
        ASSERT_TRUE(e.CheckImage(i == 0 ? jpeg : i == 1 ? png : i == 2 ? tiff : dng, b)) << i;
        ASSERT_TRUE(e.Prepare(b, loader.m_PreviewLuminances[i])) << i;
        EXPECT_EQ(e.m_iWidth, W);
        EXPECT_GT(e.m_fAverageLuminance, 0.0f) << i;
        const QPixmap pixmap = e.GetPixmap(300, 300);
        EXPECT_FALSE(pixmap.isNull()) << i;
        EXPECT_EQ(pixmap.width(), 300) << i;
        EXPECT_EQ(pixmap.height(), 201) << i;  // 504 x 300 / 752, truncated
        if (i == 1 || i == 2) {
            // 16-bit files arrive unchanged, top row first: scan line H - 1 (green 60360) is
            // the top row, scan line 0 (green 0) the bottom row.
            EXPECT_EQ(e.m_pImage[0], 0);
            EXPECT_EQ(e.m_pImage[1], uint16_t((H - 1) * 120));
            EXPECT_EQ(e.m_pImage[2], 30000);
            EXPECT_EQ(e.m_pImage[(size_t(H - 1) * W + 10) * 3 + 0], 800);
            EXPECT_EQ(e.m_pImage[(size_t(H - 1) * W + 10) * 3 + 1], 0);
        }
    }
    EXPECT_TRUE(fakes.runner.calls.empty());
}

TEST(PictureFiles, RawPreviewLuminanceAndUnreadablePaths) {
    ModelFakes fakes;
    QTemporaryDir dir;
    const QString dng = dir.path() + "/d.dng";
    ASSERT_TRUE(WriteTestDng(dng.toStdString(), W, H, 20000));
    float lum = 0.0f;
    FIBITMAP* b = LoadImageToFiBitmap(dng, &lum);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(lum, -1.0f);  // "Kameradislay Anpassung" off: not measured
    FreeImage_Unload(b);
    EXPECT_EQ(LoadImageToFiBitmap(dir.path() + "/missing.xyz", &lum), nullptr);
    EXPECT_EQ(lum, -1.0f);
    EXPECT_EQ(FiReadableFormat(dir.path() + "/missing.xyz"), FIF_UNKNOWN);
}

TEST(PictureFiles, ReloadKeepsPaintedMapsAndRefusesAnotherSize) {
    ModelFakes fakes;
    QTemporaryDir dir;
    const QString png = Write(dir.path(), "b.png", FIF_PNG, FIT_RGB16, 48, PNG_Z_BEST_SPEED);
    CImageLoader loader;
    loader.AddFile(png, true);
    loader.Run();
    CExposure e;
    FIBITMAP* b = loader.m_Bitmaps[0];
    ASSERT_TRUE(e.CheckImage(png, b));
    ASSERT_TRUE(e.Prepare(b, -1.0f));
    e.m_pWeightAdjustMap[1234] = 999;
    e.m_pImage[0] = 7;
    e.m_bMetadataLoaded = true;
    ASSERT_TRUE(e.Reload());
    EXPECT_EQ(e.m_pWeightAdjustMap[1234], 999);
    EXPECT_EQ(e.m_pImage[0], 0);  // read again from the file
    EXPECT_FALSE(e.m_bMetadataLoaded);

    // The file is replaced by a picture of another size: the reload fails and keeps the pixels.
    FIBITMAP* other = FreeImage_AllocateT(FIT_RGB16, 800, 600);
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, other, png.toUtf8().constData(), 0));
    FreeImage_Unload(other);
    e.m_pImage[0] = 7;
    EXPECT_FALSE(e.Reload());
    EXPECT_EQ(e.m_pImage[0], 7);
    const auto texts = fakes.progress.Texts();
    EXPECT_EQ(texts.back(), "b.png: Die neu geladene Bilddatei hat nicht die passene Auflösung");
}

TEST(PictureFiles, RawPreviewMeasuredWhenCameraDisplayMatchIsOn) {
    ModelFakes fakes;
    SRawImportOptions o;
    o.cameraDisplayMatch = true;
    fakes.SetRaw(o);
    QTemporaryDir dir;
    const QString dng = dir.path() + "/d.dng";
    ASSERT_TRUE(WriteTestDng(dng.toStdString(), 128, 96, 20000));
    float lum = -5.0f;
    FIBITMAP* b = LoadImageToFiBitmap(dng, &lum);
    ASSERT_NE(b, nullptr);
    EXPECT_GT(lum, 0.0f);
    EXPECT_LE(lum, 1.0f);
    FreeImage_Unload(b);
    CImageLoader loader;
    loader.AddFile(dng, true);
    loader.Run();
    EXPECT_NEAR(loader.m_PreviewLuminances[0], lum, 1e-6);
    FreeImage_Unload(loader.m_Bitmaps[0]);
}

TEST(BatchExposure, PreviewModeKeepsOnlyThePreview) {
    ModelFakes fakes;
    SModelOptions preview;
    preview.previewMode = true;
    fakes.SetOptions(preview);
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, W, H);
    for (int y = 0; y < H; ++y) {
        auto* p = reinterpret_cast<uint16_t*>(FreeImage_GetScanLine(b, y));
        for (int i = 0; i < W * 3; ++i) p[i] = 20000;
    }
    CExposureBatch e;
    ASSERT_TRUE(e.CheckImage("/x/batch.png", b));
    EXPECT_LE(e.m_iPreviewWidth * e.m_iPreviewHeight, 50000);
    ASSERT_TRUE(e.Prepare(b, -1.0f));
    EXPECT_EQ(e.m_pImage, nullptr);  // dropped in preview mode
    ASSERT_NE(e.m_pPreviewImage, nullptr);
    EXPECT_EQ(e.m_pPreviewImage[0], 20000);
    EXPECT_NEAR(e.m_fAverageLuminance, 20000.0 / 65535, 0.01);
    EXPECT_NE(e.m_pWeightMapPreview, nullptr);
    EXPECT_EQ(e.m_pWeightMap, nullptr);  // only the maps of the current mode
    FreeImage_Unload(b);  // the batch window releases its bitmaps itself

    // Too small a picture is refused without touching the bitmap.
    FIBITMAP* small = FreeImage_AllocateT(FIT_RGB16, 400, 300);
    CExposureBatch s;
    ASSERT_TRUE(s.CheckImage("/x/small.png", small));
    EXPECT_FALSE(s.Prepare(small, -1.0f));
    FreeImage_Unload(small);
}
