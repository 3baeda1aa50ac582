// "Ergebnisbild speichern..." in the window: the writer gets the master's metadata and the
// chosen ending, the format is remembered for the next dialog, failures are shown.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <exiv2/exiv2.hpp>

#include <FreeImage.h>

#include <algorithm>
#include <utility>

#include "app/LanguageManager.h"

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

namespace {

// A 97 x 61 16-bit TIFF of the noisy picture, its resolution set to dpi.
QString TiffAtDpi(const QString& folder, const QString& name, int dpi) {
    const QString png = WriteNoisyPicture(folder, "tiff-source.png", 97, 61, 900.0, 5);
    FIBITMAP* b = FreeImage_Load(FIF_PNG, png.toLocal8Bit().constData(), 0);
    EXPECT_NE(b, nullptr);
    const unsigned dpm = unsigned(double(dpi) / 0.0254 + 0.5);
    FreeImage_SetDotsPerMeterX(b, dpm);
    FreeImage_SetDotsPerMeterY(b, dpm);
    const QString tiff = folder + "/" + name;
    EXPECT_TRUE(FreeImage_Save(FIF_TIFF, b, tiff.toLocal8Bit().constData(), TIFF_NONE));
    FreeImage_Unload(b);
    QFile::remove(png);
    return tiff;
}

unsigned DotsPerMeterX(const QString& file) {
    FIBITMAP* b = FreeImage_Load(FIF_TIFF, file.toLocal8Bit().constData(), FIF_LOAD_NOPIXELS);
    if (!b) return 0;
    const unsigned dpm = FreeImage_GetDotsPerMeterX(b);
    FreeImage_Unload(b);
    return dpm;
}

// The smallest and largest channel mean of a float picture's pixels.
std::pair<float, float> MeanRange(const QString& file) {
    FIBITMAP* b = FreeImage_Load(FreeImage_GetFileType(file.toLocal8Bit().constData(), 0), file.toLocal8Bit().constData(), 0);
    if (!b || FreeImage_GetImageType(b) != FIT_RGBF) {
        if (b) FreeImage_Unload(b);
        return {-1.0f, -1.0f};
    }
    float lo = 1e9f, hi = -1e9f;
    for (unsigned y = 0; y < FreeImage_GetHeight(b); ++y) {
        const auto* row = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(b, int(y)));
        for (unsigned x = 0; x < FreeImage_GetWidth(b); ++x) {
            const float m = (row[x].red + row[x].green + row[x].blue) / 3.0f;
            lo = std::min(lo, m);
            hi = std::max(hi, m);
        }
    }
    FreeImage_Unload(b);
    return {lo, hi};
}

}  // namespace

// One series of a 97 x 61 TIFF master at 300 dpi, saved as a float TIFF with the
// exposure-series dock shown and as a PFM with it hidden.
// The master's resolution is the one the series read with its metadata at the load: the master
// file written anew at 72 dpi after the load still gives 300 dpi, 11811 dots a metre (+-1).
// A 32-bit save while the exposure-series dock is shown fuses the series anew: the fusion
// stretches its channel means to 0..1 before the output gamma, so the darkest pixel's mean is
// about 0 and the brightest's about 1 (the gamma, applied to each channel of the coloured
// picture, moves the means by less than 1e-3 and 0.01). With the dock hidden the 16-bit result
// is converted: the picture (means about 5000..48000 of 65535) reaches neither end.
TEST(SaveCommandWindow, MastersResolutionFromTheSeriesAndFloatSavesFusedWhileTheExposureDockIsShown) {
    SWindowFixture f;
    f.NoDenoiseSearch();
    const QString master = TiffAtDpi(f.home.path(), "master.tif", 300);
    ZyrMainWindow& w = f.Make(QString(), f.Options(true));
    w.show();
    w.loadImage(master, true);
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_TRUE(w.Series() && w.Series()->ExposureSeries());
    EXPECT_EQ(w.Series()->ExposureSeries()->MasterDpi(), 300);
    ASSERT_NEAR(double(DotsPerMeterX(TiffAtDpi(f.home.path(), "master.tif", 72))), 2835.0, 1.0);
    ASSERT_NE(w.Parts().exposureDock, nullptr);
    QWidget* dock = w.Parts().exposureDock->Widget();
    QSignalSpy saved(&w, &ZyrMainWindow::resultSaved);
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        dock->setVisible(shown);
        ASSERT_EQ(dock->isVisible(), shown);
        const QString out = f.home.path() + (shown ? "/fused.tif32" : "/converted.pfm");
        w.saveResultImage(out);
        ASSERT_TRUE(WaitIdle(w));
        ASSERT_FALSE(saved.isEmpty());
        ASSERT_TRUE(saved.takeFirst()[1].toBool());
        const QString file = Export::ResultTargetFile(out);
        const auto [lo, hi] = MeanRange(file);
        if (shown) {
            EXPECT_NEAR(double(DotsPerMeterX(file)), 11811.0, 1.0);
            EXPECT_NEAR(lo, 0.0f, 1e-3f);
            EXPECT_NEAR(hi, 1.0f, 0.01f);
        } else {
            EXPECT_GT(lo, 2e-3f);
            EXPECT_LT(hi, 0.9f);
        }
    }
}

// Preview mode on a picture just over the preview box in both sides (1290 x 970 into 1280 x 960:
// the shown result is round(960 x 1290 / 970) = round(1276.7) = 1277 x 960): the save asks
// "Preview-Modus! Neu berechnen?"; "Nein" writes the shown preview-size result, "Ja" the full
// size. A picture without noise keeps the two chain runs short.
TEST(SaveCommandWindow, PreviewQuestionWritesPreviewOrFullSize) {
    SWindowFixture f;
    f.NoDenoiseSearch();
    const QString photo = WriteNoisyPicture(f.home.path(), "wide.png", 1290, 970, 0.0, 7);
    ZyrMainWindow& w = f.Make(QString(), f.Options(true));
    w.loadImage(photo, true);
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_TRUE(CLanguageManager::instance()->m_bPreviewMode);
    struct SCase {
        int answer;  // 0 "Ja", 1 "Nein"
        int width, height;
    } cases[] = {{1, 1277, 960}, {0, 1290, 970}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.answer);
        const size_t asked = f.prompts.log.size();
        f.prompts.answers = {c.answer};
        const QString out = f.home.path() + QString("/answer%1.png").arg(c.answer);
        w.saveResultImage(out);
        ASSERT_TRUE(WaitIdle(w));
        ASSERT_EQ(f.prompts.log.size(), asked + 1);
        EXPECT_EQ(f.prompts.log.back().text, "Preview-Modus! Neu berechnen?");
        const SPictureFileFacts facts = ReadPictureFileFacts(out);
        EXPECT_EQ(facts.width, c.width);
        EXPECT_EQ(facts.height, c.height);
    }
}
