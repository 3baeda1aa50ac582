// "Ergebnisbild speichern..." in the window: the writer gets the master's metadata and the
// chosen ending, the format is remembered for the next dialog, failures are shown.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <exiv2/exiv2.hpp>

#include "engine/imaging/PictureFile.h"
#include "info/Statistic.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "mainwindow/export/SaveCommand.h"

namespace {

// A 97 x 61 JPEG whose EXIF names a camera maker.
QString JpegWithExif(const QString& folder) {
    const QString png = WriteNoisyPicture(folder, "source.png", 97, 61, 900.0, 3);
    MP_Picture picture;
    EXPECT_TRUE(MP_LoadPicture(png.toStdString(), picture).ok());
    const QString jpeg = folder + "/photo.jpg";
    EXPECT_TRUE(MP_SavePicture(jpeg.toStdString(), picture.pixels.data(), 97, 61).ok());
    QFile::remove(png);
    auto image = Exiv2::ImageFactory::open(jpeg.toStdString());
    image->readMetadata();
    image->exifData()["Exif.Image.Make"] = "Kamerawerk";
    image->writeMetadata();
    return jpeg;
}

std::string Make(const QString& file) {
    auto image = Exiv2::ImageFactory::open(file.toStdString());
    image->readMetadata();
    auto it = image->exifData().findKey(Exiv2::ExifKey("Exif.Image.Make"));
    return it == image->exifData().end() ? std::string() : it->toString();
}

}  // namespace

TEST(SaveCommandWindow, SixteenBitTiffWithTheMastersExifAndTheFormatRemembered) {
    SWindowFixture f;
    const QString photo = JpegWithExif(f.home.path());
    ZyrMainWindow& w = f.Make();
    w.loadImage(photo, true);
    ASSERT_TRUE(WaitIdle(w));
    QSignalSpy saved(&w, &ZyrMainWindow::resultSaved);
    // First save ever: the JPEG filter is preselected, so the suggestion (the series' name)
    // ends in ".jpg".
    f.prompts.selectedFilterOut = "TIFF 16-Bit (*.tiff)";
    f.prompts.saveFiles = {f.home.path() + "/out"};
    w.saveResultImage();
    ASSERT_TRUE(WaitIdle(w));
    EXPECT_TRUE(f.prompts.log.back().folder.endsWith("/photo.jpg")) << f.prompts.log.back().folder.toStdString();
    ASSERT_EQ(saved.size(), 1);
    ASSERT_TRUE(saved[0][1].toBool());
    const QString out = f.home.path() + "/out.tiff";
    EXPECT_EQ(saved[0][0].toString(), out);
    const SPictureFileFacts facts = ReadPictureFileFacts(out);
    EXPECT_EQ(facts.format, "TIFF");
    EXPECT_EQ(facts.bitsPerChannel, 16);
    EXPECT_EQ(facts.width, 97);
    EXPECT_EQ(facts.height, 61);
    EXPECT_EQ(Make(out), "Kamerawerk");
    EXPECT_EQ(Export::ReadLastSavedFormat(w.GetProgramHomePath()), 2);
    ASSERT_NE(w.StatisticCounters(), nullptr);
    EXPECT_EQ(w.StatisticCounters()->Value("m_iImagesSaved"), 1);
    // The next dialog preselects "TIFF 16-Bit (*.tiff)": its suggestion ends in ".tiff".
    f.prompts.selectedFilterOut.clear();
    w.saveResultImage();  // cancelled
    EXPECT_TRUE(f.prompts.log.back().folder.endsWith("/photo.tiff"));
    EXPECT_EQ(saved.size(), 1);
}

TEST(SaveCommandWindow, TifUnderTheFloatFilterAndUnknownEndings) {
    SWindowFixture f;
    const QString photo = WriteNoisyPicture(f.home.path(), "photo.png", 97, 61, 900.0, 4);
    ZyrMainWindow& w = f.Make();
    w.loadImage(photo, true);
    ASSERT_TRUE(WaitIdle(w));
    QSignalSpy saved(&w, &ZyrMainWindow::resultSaved);
    // ".tif" chosen under the 32-bit filter is a float TIFF in that very file.
    f.prompts.selectedFilterOut = "TIFF 32-Bit (*.tif32 *.tif)";
    f.prompts.saveFiles = {f.home.path() + "/float.tif"};
    w.saveResultImage();
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved[0][1].toBool());
    EXPECT_EQ(saved[0][0].toString(), f.home.path() + "/float.tif");
    EXPECT_EQ(ReadPictureFileFacts(f.home.path() + "/float.tif").bitsPerChannel, 32);
    EXPECT_EQ(Export::ReadLastSavedFormat(w.GetProgramHomePath()), 5);
    // An ending no format has: an error, nothing written, the remembered format kept.
    f.prompts.saveFiles = {f.home.path() + "/picture.bmp"};
    w.saveResultImage();
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_EQ(saved.size(), 2);
    EXPECT_FALSE(saved[1][1].toBool());
    EXPECT_EQ(f.prompts.Count("tell"), 1);
    EXPECT_FALSE(QFileInfo::exists(f.home.path() + "/picture.bmp"));
    EXPECT_EQ(Export::ReadLastSavedFormat(w.GetProgramHomePath()), 5);
}
