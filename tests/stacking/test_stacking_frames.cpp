// How a frame enters the stack and how the stack leaves: the resolution increase (Catmull-Rom
// for landscapes, people and bokeh, bilinear for a starry sky), the EXIF orientation, the
// camera-display adaptation's target, and the result written through the result writer with
// the reference picture's metadata.
#include <FreeImage.h>
#include <exiv2/exiv2.hpp>

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

#include "engine/core/EngineState.h"
#include "mainwindow/stacking/StackingCalc.h"
#include "mainwindow/stacking/StackingWizard.h"
#include "stacking/StackingTestFrames.h"

using namespace stacking;
using namespace stacking_test;

namespace {

// A picture of w x h (JPEG or TIFF), left half red and right half blue, whose EXIF says the
// orientation and the maker (written by exiv2).
QString WritePictureWithExif(const QString& path, FREE_IMAGE_FORMAT format, int w, int h, int orientation,
                             const char* make) {
    FIBITMAP* b = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        uint8_t* p = FreeImage_GetScanLine(b, y);
        for (int x = 0; x < w; ++x) {
            p[x * 3 + FI_RGBA_RED] = x < w / 2 ? 250 : 0;
            p[x * 3 + FI_RGBA_GREEN] = 0;
            p[x * 3 + FI_RGBA_BLUE] = x < w / 2 ? 0 : 250;
        }
    }
    EXPECT_TRUE(FreeImage_Save(format, b, path.toUtf8().constData(), format == FIF_JPEG ? JPEG_QUALITYSUPERB : 0));
    FreeImage_Unload(b);
    auto image = Exiv2::ImageFactory::open(path.toStdString());
    image->readMetadata();
    Exiv2::ExifData& exif = image->exifData();
    exif["Exif.Image.Orientation"] = uint16_t(orientation);
    exif["Exif.Image.Make"] = std::string(make);
    image->setExifData(exif);
    image->writeMetadata();
    return path;
}

QString WriteJpegWithExif(const QString& dir, int w, int h, int orientation, const char* make) {
    return WritePictureWithExif(dir + "/reference.jpg", FIF_JPEG, w, h, orientation, make);
}

std::string ExifMake(const QString& path) {
    auto image = Exiv2::ImageFactory::open(path.toStdString());
    image->readMetadata();
    const Exiv2::ExifData& exif = image->exifData();
    const auto it = exif.findKey(Exiv2::ExifKey("Exif.Image.Make"));
    return it == exif.end() ? std::string() : it->toString();
}

}  // namespace

TEST(StackingFrames, FilterFollowsTheMotif) {
    EXPECT_EQ(RescaleFilterFor(2), kFilterBilinear);     // starry sky
    EXPECT_EQ(RescaleFilterFor(4), kFilterCatmullRom);   // landscapes and people
    EXPECT_EQ(RescaleFilterFor(6), kFilterCatmullRom);   // bokeh
    EXPECT_EQ(kFilterBilinear, int(FILTER_BILINEAR));
    EXPECT_EQ(kFilterCatmullRom, int(FILTER_CATMULLROM));
}

// An 8 x 4 frame, black left of column 4 and white from it on, enlarged by 2. Output column u
// samples the source at u/2 + 0.25; its weights are the filter's values at the distances to the
// source pixel centres (worked by hand):
//   Catmull-Rom, u = 7 (centre 3.75): distances -1.25, -0.25, 0.75, 1.75 give -0.0703125,
//     0.8671875, 0.2265625, -0.0234375, so 65535 * (0.2265625 - 0.0234375) = 13311.8 -> 13312;
//   u = 8 (centre 4.25): 65535 * (0.8671875 - 0.0703125) = 52223.2 -> 52223;
//   u = 6 undershoots (-0.0703125 * 65535) and is clamped to 0, u = 9 overshoots to 65535.
//   Bilinear: u = 7 weights 0.75 / 0.25 -> 16383.75 -> 16384; u = 8 -> 49151.25 -> 49151.
TEST(StackingFrames, EnlargementByTwoWithTheMotifsFilter) {
    SFrames frames;
    const QString path = frames.Write(8, 4, [](int x, int, int) { return uint16_t(x < 4 ? 0 : 65535); });
    struct SCase {
        int filter;
        uint16_t at6, at7, at8, at9;
    } cases[] = {{kFilterCatmullRom, 0, 13312, 52223, 65535}, {kFilterBilinear, 0, 16384, 49151, 65535}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.filter);
        SFrame f;
        ASSERT_TRUE(LoadStackFrame(path, 2.0f, c.filter, f));
        ASSERT_EQ(f.width, 16);
        ASSERT_EQ(f.height, 8);
        for (int y : {0, 3, 7}) {
            const uint16_t* row = f.pixels.data() + size_t(y) * 16 * 3;
            EXPECT_EQ(row[6 * 3], c.at6);
            EXPECT_NEAR(row[7 * 3], c.at7, 1);
            EXPECT_NEAR(row[8 * 3 + 1], c.at8, 1);
            EXPECT_EQ(row[9 * 3 + 2], c.at9);
            EXPECT_EQ(row[0], 0);
            EXPECT_EQ(row[15 * 3], 65535);
        }
    }
    // Factor 1 keeps the picture as it is.
    SFrame plain;
    ASSERT_TRUE(LoadStackFrame(path, 1.0f, kFilterCatmullRom, plain));
    EXPECT_EQ(plain.width, 8);
    EXPECT_EQ(plain.pixels[3 * 3], 0);
    EXPECT_EQ(plain.pixels[4 * 3], 65535);
}

// A 16 x 8 JPEG or TIFF whose EXIF says "turn clockwise" (6) becomes an upright 8 x 16 frame
// with the red half on top; a TIFF saying 8 ("turn counter-clockwise") has the blue half on top.
// A picture that does not load gives no frame.
TEST(StackingFrames, ExifOrientationTurnsTheFrameUpright) {
    QTemporaryDir dir;
    struct SCase {
        const char* name;
        FREE_IMAGE_FORMAT format;
        int orientation;
        bool redOnTop;
    } cases[] = {{"/turned.jpg", FIF_JPEG, 6, true}, {"/turned.tif", FIF_TIFF, 6, true},
                 {"/left.tif", FIF_TIFF, 8, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WritePictureWithExif(dir.path() + c.name, c.format, 16, 8, c.orientation, "Quietra");
        SFrame f;
        ASSERT_TRUE(LoadStackFrame(path, 1.0f, kFilterBilinear, f));
        EXPECT_EQ(f.width, 8);
        EXPECT_EQ(f.height, 16);
        const uint16_t* top = f.pixels.data();
        const uint16_t* bottom = f.pixels.data() + (15 * 8) * 3;
        EXPECT_GT(top[c.redOnTop ? 0 : 2], 40000);
        EXPECT_LT(top[c.redOnTop ? 2 : 0], 10000);
        EXPECT_GT(bottom[c.redOnTop ? 2 : 0], 40000);
        EXPECT_LT(bottom[c.redOnTop ? 0 : 2], 10000);
    }
    SFrame none;
    EXPECT_FALSE(LoadStackFrame(dir.path() + "/missing.png", 1.0f, kFilterBilinear, none));
    EXPECT_TRUE(none.Empty());
}

// t = clamp(sign(d) * 0.5 * |d|^0.175 + 0.5, 0.01, 1) with d = preview - picture;
// 0.1^0.175 = 0.668344.
TEST(StackingFrames, CameraDisplayTarget) {
    struct SCase {
        float preview, picture, target;
    } cases[] = {{0.5f, 0.5f, 0.5f},      {0.6f, 0.5f, 0.834172f}, {0.4f, 0.5f, 0.165828f},
                 {1.0f, 0.0f, 1.0f},      {0.0f, 1.0f, 0.01f},     {0.0f, 0.0f, 0.5f}};
    for (const SCase& c : cases)
        EXPECT_NEAR(CameraDisplayTarget(c.preview, c.picture), c.target, 2e-5) << c.preview << " " << c.picture;
}

// The result goes through the result writer: the reference picture's EXIF travels into a 16-bit
// TIFF and a JPEG; ".tif" chosen under the 32-bit TIFF filter is a float TIFF holding the float
// result (the fraction of the mean kept) raised to the engine's gamma, as every float result.
TEST(StackingOutput, ReferenceMetadataAndFloatTiff) {
    QTemporaryDir dir;
    SStackingResult r;
    r.ok = true;
    r.width = 8;
    r.height = 16;
    r.stacked = 3;
    r.referencePath = WriteJpegWithExif(dir.path(), 16, 8, 1, "Quietra");
    r.rgb48.assign(size_t(8) * 16 * 3, 30000);
    r.floats.assign(r.rgb48.size(), 30000.5f / 65535.0f);
    for (const char* name : {"/stack.tiff", "/stack.jpg"}) {
        SCOPED_TRACE(name);
        SStackOutput out;
        out.path = dir.path() + name;
        EXPECT_EQ(WriteStackOutput(out, r), QString());
        EXPECT_EQ(ExifMake(out.path), "Quietra");
    }
    SStackOutput tif;
    tif.path = dir.path() + "/float.tif";
    tif.writerPath = tif.path + "32";
    EXPECT_EQ(WriteStackOutput(tif, r), QString());
    FIBITMAP* b = FreeImage_Load(FIF_TIFF, tif.path.toUtf8().constData(), 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(b), FIT_RGBF);
    const float* px = reinterpret_cast<const float*>(FreeImage_GetScanLine(b, 0));
    EXPECT_NEAR(px[0], std::pow(30000.5 / 65535.0, double(MP_UI_GetGamma())), 1e-6);
    FreeImage_Unload(b);
    // A failed write is a message, never success.
    SStackOutput bad;
    bad.path = dir.path() + "/no/such/folder/stack.tiff";
    EXPECT_FALSE(WriteStackOutput(bad, r).isEmpty());
}
