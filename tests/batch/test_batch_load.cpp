// The scan's folder listing and the load jobs on real photographs.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

#include <sys/stat.h>
#include <sys/types.h>

#include "batch/run/BatchJob.h"
#include "batch/window/BatchLoadJob.h"
#include "batch/window/BatchRules.h"
#include "common/SamplePhotos.h"
#include "common/TestDng.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "model/Exposure.h"
#include "model/ModelServices.h"
#include "model/SeriesSimilarity.h"

namespace {

void Touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

}  // namespace

TEST(BatchScan, ListsRegularFilesOnlyDescending) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    ASSERT_TRUE(QDir(root).mkpath("sub"));
    Touch(root + "/a.jpg");
    Touch(root + "/B.JPG");
    Touch(root + "/noext");
    Touch(root + "/sub/c.png");
    ASSERT_TRUE(QDir(root).mkpath("folder.jpg"));  // a folder named like a picture
    // A FIFO named like a picture would block a load job for ever.
    ASSERT_EQ(mkfifo(QFile::encodeName(root + "/pipe.jpg").constData(), 0600), 0);

    SBatchScanRequest request;
    request.sourcePath = root;
    EXPECT_EQ(BatchRules::ListSourceFolder(request), (QStringList{root + "/B.JPG", root + "/a.jpg"}));
    request.recursive = true;
    EXPECT_EQ(BatchRules::ListSourceFolder(request),
              (QStringList{root + "/sub/c.png", root + "/B.JPG", root + "/a.jpg"}));
    request.filterText = "/b";
    EXPECT_EQ(BatchRules::ListSourceFolder(request), QStringList{root + "/B.JPG"});
    request.sourcePath = "relative/folder";
    EXPECT_TRUE(BatchRules::ListSourceFolder(request).isEmpty());
    request.sourcePath = root + "/missing";
    EXPECT_TRUE(BatchRules::ListSourceFolder(request).isEmpty());
}

TEST(BatchLoadThread, LoadsAPhotographAndRefusesOtherFiles) {
    const std::string photo = quietra_test::SamplePhoto("coffee.png");
    if (photo.empty()) GTEST_SKIP() << "python3-skimage sample photographs not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString jpeg = dir.path() + "/coffee.jpg";
    ASSERT_TRUE(QImage(QString::fromStdString(photo)).scaled(97, 61).save(jpeg, "JPEG"));
    const QString text = dir.path() + "/fake.jpg";
    Touch(text);

    CBatchLoadThread good(jpeg, false);
    CBatchLoadThread bad(text, false);
    CBatchLoadThread missing(dir.path() + "/missing.jpg", false);
    for (CBatchLoadThread* t : {&good, &bad, &missing}) t->start();
    for (CBatchLoadThread* t : {&good, &bad, &missing}) ASSERT_TRUE(t->wait(30000));

    FIBITMAP* bitmap = good.TakeBitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(bitmap), 97u);
    EXPECT_EQ(FreeImage_GetHeight(bitmap), 61u);
    EXPECT_EQ(good.TakeBitmap(), nullptr);  // taken over once
    FreeImage_Unload(bitmap);
    EXPECT_EQ(bad.TakeBitmap(), nullptr);
    EXPECT_EQ(missing.TakeBitmap(), nullptr);
    EXPECT_FLOAT_EQ(good.PrepareScale(), -1.0f);
}

TEST(BatchLoadThread, ShrinksAPictureAboveTwelveMegapixels) {
    // A flat 4001 x 3000 PNG (small on disk) becomes 3600 x 2699.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/large.png";
    QImage image(4001, 3000, QImage::Format_RGB888);
    image.fill(QColor(90, 120, 150));
    ASSERT_TRUE(image.save(path, "PNG"));
    FIBITMAP* bitmap = LoadBatchBitmap(path, false);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(bitmap), 3600u);
    EXPECT_EQ(FreeImage_GetHeight(bitmap), 2699u);
    FreeImage_Unload(bitmap);
}

namespace {

// Mean of the red, green and blue samples over columns [x0, x1) of a 24- or 48-bit bitmap.
double MeanOfColumns(FIBITMAP* bitmap, unsigned x0, unsigned x1) {
    const unsigned h = FreeImage_GetHeight(bitmap);
    const bool wide = FreeImage_GetImageType(bitmap) == FIT_RGB16;
    double sum = 0.0;
    for (unsigned y = 0; y < h; ++y) {
        const BYTE* line = FreeImage_GetScanLine(bitmap, int(y));
        for (unsigned x = x0; x < x1; ++x)
            for (int c = 0; c < 3; ++c)
                sum += wide ? reinterpret_cast<const uint16_t*>(line)[x * 3 + c] / 257.0 : line[x * 3 + c];
    }
    return sum / (double(h) * (x1 - x0) * 3.0);
}

}  // namespace

// A camera RAW file without an embedded preview (a DNG, which reads as a TIFF by its content)
// reaches the tile through LibRaw at half size: 98 x 62 photosites give 49 x 31 pixels, dark
// on the left half and bright on the right as the mosaic is. A run develops it at full size and
// sizes it as the main window's RAW import does: the short side raised to 500.25, so
// 62 -> 500 and 98 x 500.25 / 62 = 790.7 -> 790.
TEST(BatchLoadThread, RawFilesThroughLibRawAtHalfSize) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString dng = dir.path() + "/IMG_0001.dng";
    ASSERT_TRUE(WriteMosaicDng(dng.toStdString(), 98, 62, "Kamerawerk", "Testkamera",
                               [](int x, int) { return uint16_t(x < 49 ? 4000 : 40000); }));
    for (FIBITMAP* bitmap : {LoadRawPreviewBitmap(dng), LoadBatchBitmap(dng, false)}) {
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(bitmap), 49u);
        EXPECT_EQ(FreeImage_GetHeight(bitmap), 31u);
        EXPECT_LT(MeanOfColumns(bitmap, 2, 20), MeanOfColumns(bitmap, 29, 47));
        FreeImage_Unload(bitmap);
    }
    SBatchPicture full;
    ASSERT_TRUE(LoadRawForJob(dng, SRawImportOptions{}, &full));
    EXPECT_EQ(full.width, 790);
    EXPECT_EQ(full.height, 500);
    // Not a RAW file at all: nothing, and no crash.
    const QString text = dir.path() + "/broken.cr2";
    Touch(text);
    EXPECT_EQ(LoadRawPreviewBitmap(text), nullptr);
    EXPECT_EQ(LoadBatchBitmap(text, false), nullptr);
    EXPECT_FALSE(LoadRawForJob(text, SRawImportOptions{}, &full));
}

// A load thread asked to prepare gives the batch exposure the window used to make from the
// bitmap on the GUI thread: same sizes, preview samples and luminance, the bitmap unloaded on
// the thread, with the grouping's threshold bitmap made there from the preview; a file that
// does not load gives none. 520 x 500 (the preparation refuses pictures under 500 pixels a side).
TEST(BatchLoadThread, PreparesThePictureOnItsOwnThreadAsTheWindowDid) {
    const std::string photo = quietra_test::SamplePhoto("chelsea.png");
    if (photo.empty()) GTEST_SKIP() << "python3-skimage sample photographs not installed";
    MP_UI_InitEngine("", MP_UI_GetThreadCount());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString jpeg = dir.path() + "/cat.jpg";
    ASSERT_TRUE(QImage(QString::fromStdString(photo)).scaled(520, 500).save(jpeg, "JPEG"));
    const QString text = dir.path() + "/fake.jpg";
    Touch(text);

    // The batch window prepares in preview mode (its previews are what the grouping compares).
    const bool savedPreview = Model::Settings().Options().previewMode;
    Model::Settings().SetPreviewMode(true);
    CBatchLoadThread plain(jpeg, false);
    CBatchLoadThread prepared(jpeg, false, true, true);
    CBatchLoadThread bad(text, false, true, true);
    for (CBatchLoadThread* t : {&plain, &prepared, &bad}) t->start();
    for (CBatchLoadThread* t : {&plain, &prepared, &bad}) ASSERT_TRUE(t->wait(30000));

    FIBITMAP* bitmap = plain.TakeBitmap();
    ASSERT_NE(bitmap, nullptr);
    CExposureBatch expected;
    ASSERT_TRUE(expected.CheckImage(jpeg, bitmap));
    ASSERT_TRUE(expected.Prepare(bitmap, plain.PrepareScale()));
    expected.ReadDateTime(bitmap);
    FreeImage_Unload(bitmap);

    EXPECT_EQ(prepared.TakeBitmap(), nullptr);
    const std::unique_ptr<CExposure> made = prepared.TakeExposure();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(prepared.TakeExposure(), nullptr);  // taken over once
    EXPECT_EQ(made->m_iWidth, 520);
    EXPECT_EQ(made->m_iHeight, 500);
    // The picture the grouping measures: the preview in preview mode, else the full image.
    ASSERT_EQ(made->CurrentWidth(), expected.CurrentWidth());
    ASSERT_EQ(made->CurrentHeight(), expected.CurrentHeight());
    ASSERT_NE(made->CurrentImage(), nullptr);
    EXPECT_EQ(std::memcmp(made->CurrentImage(), expected.CurrentImage(),
                          size_t(expected.CurrentWidth()) * size_t(expected.CurrentHeight()) * 6), 0);
    EXPECT_EQ(made->m_fAverageLuminance, expected.m_fAverageLuminance);
    EXPECT_EQ(made->m_iDateTime, expected.m_iDateTime);
    EXPECT_EQ(made->m_sFilePath, jpeg);
    EXPECT_EQ(bad.TakeExposure(), nullptr);
    // The grouping's threshold bitmap (with its block counts) comes made on the thread, as the GUI
    // thread would make them from the preview.
    ASSERT_NE(made->m_pPreviewImage, nullptr);
    ASSERT_TRUE(MakeSimilarityBitmap(&expected));
    EXPECT_EQ(made->m_pSimilaritySource, made->m_pPreviewImage);
    EXPECT_FALSE(made->m_similarityBitmap.empty());
    EXPECT_TRUE(made->m_similarityBitmap == expected.m_similarityBitmap);
    Model::Settings().SetPreviewMode(savedPreview);
}
