// Metadata parsing and formatting, the HTML tables, and the EXIF orientation applied once.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <exiv2/exiv2.hpp>

#include <cmath>
#include <cstdio>

#include "ModelTestUtil.h"
#include "model/Exposure.h"
#include "model/FreeImageIO.h"
#include "model/ImageImport.h"
#include "model/WorkerThreads.h"

using namespace ExposureMeta;

TEST(ExposureTime, ParsedAndShownAsUsualShutterValues) {
    struct Case {
        const char* in;
        float seconds;
        const char* shown;
    } cases[] = {
        {"1/250 sec", 0.004f, "1/250 sec"}, {"1/251 sec", 1.0f / 251, "1/250 sec"},
        {"1/13 sec", 1.0f / 13, "1/15 sec"}, {"1/3 sec", 1.0f / 3, "1/3 sec"},
        {"13/10 sec", 1.3f, "1 sec"},       {"30 sec", 30.0f, "30 sec"},
        {"1/4150 sec", 1.0f / 4150, "1/4000 sec"}, {"0/0 sec", 0.0f, "0/0 sec"},
        {"garbage", 0.0f, "garbage"},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ParseExposureTime(c.in), c.seconds, 1e-6) << c.in;
        EXPECT_EQ(FormatExposureTime(c.in), QString(c.shown)) << c.in;
    }
}

TEST(DateTime, SecondsSince1980) {
    struct Case {
        const char* text;
        int32_t seconds;
    } cases[] = {
        {"1980:01:01 00:00:00", 0},
        {"1980:03:01 00:00:00", 5184000},  // 31 + 29 days (1980 is a leap year)
        {"2055:01:01 00:00:00", -1},
        {"1979:12:31 23:59:59", -1},
        {"1981:01:01 00:00:01", 366 * 86400 + 1},
        {"2012:06:30 14:05:09", 0},  // filled below from an independent day count
        {"not a date", -1},
        {"2012:13:01 00:00:00", -1},
    };
    // 2012-06-30: days from 1980-01-01 by the proleptic calendar.
    {
        int days = 0;
        // The y % 4 rule is exact here because 2000 is a leap year too: 32 years with 8 leap years
        // give 11688 days.
        for (int y = 1980; y < 2012; ++y) days += (y % 4 == 0) ? 366 : 365;
        // January to May of leap-year 2012 add 152 days, and 29 more reach 30 June, giving 11869
        // days.
        const int md[] = {31, 29, 31, 30, 31};
        for (int m : md) days += m;
        days += 29;
        // 11869 * 86400 + 14 * 3600 + 5 * 60 + 9 = 1025532309 seconds, which still fits an int32.
        cases[5].seconds = ((days * 24 + 14) * 60 + 5) * 60 + 9;
    }
    for (const Case& c : cases) EXPECT_EQ(DateTimeFromText(c.text), c.seconds) << c.text;
}

TEST(Resolution, DotsPerMetreToDpi) {
    // The result is rounded: 2835 * 0.0254 = 72.009 gives 72, and 11811 * 0.0254 = 299.9994 gives
    // 300, where truncation would give 299.
    EXPECT_EQ(ResolutionFromDpm(2835), 72);
    EXPECT_EQ(ResolutionFromDpm(11811), 300);
    EXPECT_EQ(ResolutionFromDpm(0), 0);
}

// The metadata's resolution text as FreeImage gives it: whole, rational or decimal; anything
// else (empty, a zero denominator, words, 0) is no resolution.
TEST(Resolution, FromMetadataText) {
    const struct {
        const char* text;
        int dpi;
    } rows[] = {{"300", 300}, {"300/1", 300}, {" 720000/10000 ", 72}, {"72.00", 72}, {"299.6", 300},
                {"", 0},      {"1/0", 0},     {"abc", 0},             {"0", 0},      {"-72", 0}};
    for (const auto& r : rows) EXPECT_EQ(ExposureMeta::ResolutionFromText(r.text), r.dpi) << r.text;
}

TEST(Gps, DecimalDegreesAndReferences) {
    // 51.12 seconds of arc is written as 51/3600 + 12/360000 degrees, and the result is compared
    // as text with eight decimals.
    const float expected = 48.0f + 8.0f / 60.0f + 51.0f / 3600.0f + 12.0f / 360000.0f;
    EXPECT_EQ(GpsDecimal("48:8:51.12"), QString::asprintf("%.8f", double(expected)));
    EXPECT_TRUE(GpsDecimal("").isEmpty());
    CExposure e;
    // The lower-case references "n" and "w" are stored upper-case.
    e.SetGps("n", "w", "48:8:51.12", "11:34:10.00");
    EXPECT_EQ(e.m_sGpsLatitudeRef, "N");
    EXPECT_EQ(e.m_sGpsLongitudeRef, "W");
    e.SetGps("", "", "", "");  // empty values keep the stored ones
    EXPECT_EQ(e.m_sGpsLatitude, "48:8:51.12");
    // 11:34:10 is 11 + 34/60 + 10/3600, about 11.56944 degrees.
    EXPECT_NEAR(e.GetGpsLongitudeDecimal().toDouble(), 11 + 34 / 60.0 + 10 / 3600.0, 1e-5);
}

namespace {
// A JPEG of w x h (left half red, right half blue) with EXIF tags written by exiv2.
QString WriteJpegWithExif(const QString& dir, const char* name, int w, int h, int orientation,
                          const char* make, const char* exposure) {
    FIBITMAP* b = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        uint8_t* p = FreeImage_GetScanLine(b, y);
        for (int x = 0; x < w; ++x) {
            p[x * 3 + FI_RGBA_RED] = x < w / 2 ? 250 : 0;
            p[x * 3 + FI_RGBA_BLUE] = x < w / 2 ? 0 : 250;
        }
    }
    const QString path = dir + "/" + name;
    // The highest JPEG quality keeps the 250-valued halves far from the thresholds checked after
    // decoding.
    EXPECT_TRUE(FreeImage_Save(FIF_JPEG, b, path.toUtf8().constData(), JPEG_QUALITYSUPERB));
    FreeImage_Unload(b);
    // After FreeImage writes the JPEG, exiv2 reopens the file and writes the EXIF tags into it.
    auto image = Exiv2::ImageFactory::open(path.toStdString());
    image->readMetadata();
    Exiv2::ExifData& exif = image->exifData();
    exif["Exif.Image.Orientation"] = uint16_t(orientation);
    exif["Exif.Image.Make"] = std::string(make);
    // The model contains markup and an ampersand so the escaping of the HTML tables can be
    // checked.
    exif["Exif.Image.Model"] = std::string("<b>Model & Co</b>");
    // This date is the 5184000-second case of the date parsing test.
    exif["Exif.Image.DateTime"] = std::string("1980:03:01 00:00:00");
    // 1/13 s is shown as "1/15 sec" in the advanced table.
    exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 13);
    exif["Exif.Photo.ISOSpeedRatings"] = uint16_t(400);
    (void)exposure;
    image->setExifData(exif);
    image->writeMetadata();
    return path;
}
}  // namespace

TEST(Metadata, ReadFromJpegWithEscapedTables) {
    ModelFakes fakes;
    QTemporaryDir dir;
    const QString path = WriteJpegWithExif(dir.path(), "meta.jpg", 16, 8, 1, "Quietra", "1/13");
    CExposure e;
    e.SetFilePath(path);
    // Index 1 of the returned titles and tables is the main EXIF table and index 2 the advanced
    // one.
    auto [titles, tables] = e.GetMetadata();
    EXPECT_TRUE(e.m_bMetadataLoaded);
    EXPECT_EQ(e.m_sMake, "Quietra");
    EXPECT_EQ(e.m_sModel, "<b>Model & Co</b>");
    EXPECT_EQ(e.m_iIso, 400);
    EXPECT_NEAR(e.m_fExposureTime, 1.0f / 13, 1e-6);
    EXPECT_EQ(titles[1], "Exif - main info");
    EXPECT_EQ(titles[2], "Exif - advanced info");
    // The tag texts are escaped: no markup of the file reaches the EXIF dock.
    EXPECT_TRUE(tables[1].contains("&lt;b&gt;Model &amp; Co&lt;/b&gt;"));
    EXPECT_FALSE(tables[1].contains("<b>Model"));
    EXPECT_TRUE(tables[2].contains("1/15 sec"));
    EXPECT_TRUE(tables[1].startsWith("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">"));
    EXPECT_TRUE(tables[1].endsWith("</table>"));

    FIBITMAP* b = FreeImage_Load(FIF_JPEG, path.toUtf8().constData(), 0);
    // The date comes from the loaded bitmap's own EXIF and must match the tag written by exiv2.
    e.ReadDateTime(b);
    EXPECT_EQ(e.m_iDateTime, 5184000);
    FreeImage_Unload(b);
}

TEST(Metadata, BmpHasNoneButIsMarkedRead) {
    ModelFakes fakes;
    QTemporaryDir dir;
    const QString path = dir.path() + "/x.bmp";
    FIBITMAP* b = FreeImage_Allocate(4, 4, 24);
    FreeImage_Save(FIF_BMP, b, path.toUtf8().constData(), 0);
    FreeImage_Unload(b);
    CExposure e;
    e.SetFilePath(path);
    auto [titles, tables] = e.GetMetadata();
    EXPECT_TRUE(e.m_bMetadataLoaded);
    // A BMP carries no metadata tables, yet the metadata still counts as loaded.
    EXPECT_TRUE(titles.empty());
}

TEST(Metadata, ResolutionFromBitmapAndTags) {
    CExposure e;
    FIBITMAP* b = FreeImage_Allocate(4, 4, 24);
    FreeImage_SetDotsPerMeterX(b, 2835);
    FreeImage_SetDotsPerMeterY(b, 2835);
    e.LoadMetadata(b);
    EXPECT_EQ(e.m_iResolutionX, 72);
    EXPECT_EQ(e.m_iResolutionY, 72);
    // With both dots-per-metre values cleared, LoadMetadata falls back to 300 dpi.
    FreeImage_SetDotsPerMeterX(b, 0);
    FreeImage_SetDotsPerMeterY(b, 0);
    e.LoadMetadata(b);
    EXPECT_EQ(e.m_iResolutionX, 300);  // no resolution information
    FreeImage_Unload(b);
}

TEST(Orientation, JpegWithOrientationSixTurnsOnce) {
    ModelFakes fakes;
    QTemporaryDir dir;
    // 16 x 8, red left half: upright it is 8 x 16 with red on top (turned clockwise).
    const QString path = WriteJpegWithExif(dir.path(), "o6.jpg", 16, 8, 6, "Quietra", "1/13");
    CImageLoader loader;
    // Loading through CImageLoader applies the orientation tag, so the 16 x 8 file arrives as 8 x
    // 16.
    loader.AddFile(path, true);
    loader.Run();
    ASSERT_EQ(loader.m_Bitmaps.size(), 1u);
    FIBITMAP* b = loader.m_Bitmaps[0];
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(b), 8u);
    EXPECT_EQ(FreeImage_GetHeight(b), 16u);
    // Turning it again by its tag changes nothing: the orientation is applied once.
    FIBITMAP* again = RotateByExifOrientation(b);
    EXPECT_EQ(FreeImage_GetWidth(again), 8u);
    EXPECT_EQ(FreeImage_GetHeight(again), 16u);
    std::vector<uint16_t> rgb(8 * 16 * 3);
    ASSERT_EQ(ConvertFiBitmapToRGB48(again, rgb.data(), false), 0);
    EXPECT_GT(rgb[0], 40000);            // top row red
    EXPECT_LT(rgb[2], 10000);
    // Index (15 * 8) * 3 + 2 is the blue sample of the first pixel of the last row; the blue right
    // half has turned to the bottom.
    EXPECT_GT(rgb[(15 * 8) * 3 + 2], 40000);  // bottom row blue
    FreeImage_Unload(again);
}

TEST(Orientation, NumericTagIncludingMirroredValues) {
    ModelFakes fakes;
    // A 2 x 1 bitmap (red, blue) with each orientation tag value: the upright result.
    struct Case {
        int orientation;
        unsigned w, h;
        bool redFirst;  // red is the first pixel of the top row
    } cases[] = {{1, 2, 1, true}, {2, 2, 1, false}, {3, 2, 1, false}, {4, 2, 1, true},
                 {5, 1, 2, true}, {6, 1, 2, true}, {7, 1, 2, false}, {8, 1, 2, false}};
    for (const Case& c : cases) {
        FIBITMAP* b = FreeImage_Allocate(2, 1, 24);
        uint8_t* p = FreeImage_GetScanLine(b, 0);
        p[FI_RGBA_RED] = 255;
        // Pixel 0 is red and pixel 1, three bytes on, is blue.
        p[3 + FI_RGBA_BLUE] = 255;
        FITAG* tag = FreeImage_CreateTag();
        const uint16_t v = uint16_t(c.orientation);
        FreeImage_SetTagKey(tag, "Orientation");
        // 0x0112 is the standard EXIF Orientation tag ID; one SHORT takes 2 bytes.
        FreeImage_SetTagID(tag, 0x0112);
        FreeImage_SetTagType(tag, FIDT_SHORT);
        FreeImage_SetTagCount(tag, 1);
        FreeImage_SetTagLength(tag, 2);
        FreeImage_SetTagValue(tag, &v);
        FreeImage_SetMetadata(FIMD_EXIF_MAIN, b, "Orientation", tag);
        FreeImage_DeleteTag(tag);
        FIBITMAP* r = RotateByExifOrientation(b);
        EXPECT_EQ(FreeImage_GetWidth(r), c.w) << c.orientation;
        EXPECT_EQ(FreeImage_GetHeight(r), c.h) << c.orientation;
        std::vector<uint16_t> rgb(6);
        ConvertFiBitmapToRGB48(r, rgb.data(), false);
        EXPECT_EQ(rgb[0] > 0, c.redFirst) << c.orientation;
        // Each case expects the turned bitmap to report orientation 1, so it would not be turned
        // again.
        EXPECT_EQ(ExifOrientation(r), c.orientation == 1 ? 1 : 1) << c.orientation;
        FreeImage_Unload(r);
    }
}

TEST(Metadata, Exiv2FillsTheModelsWhenFreeImageHasNoExif) {
    ModelFakes fakes;
    QTemporaryDir dir;
    // The DNG's camera tags live in its TIFF directory; its embedded preview carries no EXIF.
    const QString dng = dir.path() + "/d.dng";
    ASSERT_TRUE(WriteTestDng(dng.toStdString(), 64, 64, 1000));
    CExposure e;
    // The DNG's embedded preview has no EXIF, so make and model must come from exiv2's reading of
    // the TIFF directory.
    e.SetFilePath(dng);
    auto [titles, tables] = e.GetMetadata();
    EXPECT_TRUE(e.m_bMetadataLoaded);
    EXPECT_EQ(e.m_sMake, "Quietra");
    EXPECT_EQ(e.m_sModel, "Test Camera");
    EXPECT_EQ(titles[1], "Exif - main info");
    EXPECT_TRUE(tables[1].contains("Quietra"));
}
