// The scan's folder listing and the load jobs on real photographs.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/types.h>

#include "batch/window/BatchLoadJob.h"
#include "batch/window/BatchRules.h"
#include "common/SamplePhotos.h"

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
