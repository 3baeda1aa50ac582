// The float savers and the exposure saver with its weight as alpha.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

#include "OutputTestSupport.h"
#include "tests/common/TestDng.h"
#include "engine/imaging/PictureFile.h"
#include "mainwindow/output/ResultSavers.h"
#include "mainwindow/output/ResultTags.h"

namespace {

// Every float picture in this file is 13 x 7 pixels, and the saver is told the same size.
constexpr int kW = 13, kH = 7;

// A float picture with distinct values per pixel and channel, all exact in half floats.
float Value(int x, int y, int c) { return 0.25f * float(x) + 0.5f * float(y) + 2.0f * float(c) + 0.125f; }

// Allocates a FIT_RGBF bitmap and fills each channel with Value. For example, the green channel of
// pixel (2, 3) is 0.5 + 1.5 + 2 + 0.125 = 4.125. The caller owns the bitmap and wraps it in Bitmap
// so it gets unloaded.
FIBITMAP* FloatPicture() {
    FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGBF, kW, kH);
    for (int y = 0; y < kH; ++y) {
        auto* px = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bmp, y));
        for (int x = 0; x < kW; ++x) px[x] = {Value(x, y, 0), Value(x, y, 1), Value(x, y, 2)};
    }
    return bmp;
}

// Reads the compression tag of the file's first directory through libtiff. It returns -1 when the
// file cannot be opened, which keeps the LZW check from passing on a missing file.
int TiffCompression(const QString& path) {
    TIFF* tif = TIFFOpen(path.toUtf8().constData(), "r");
    if (!tif) return -1;
    uint16_t compression = 0;
    TIFFGetField(tif, TIFFTAG_COMPRESSION, &compression);
    TIFFClose(tif);
    return compression;
}

}  // namespace

// Each case saves the same float picture, checks the two report entries, checks the detected file
// type (and LZW for TIFF), then loads the file back and compares every channel of every pixel with
// Value.
TEST(FloatSave, WritesEveryFloatFormatAndReadsBackAsFloatRgb) {
    struct Case {
        const char* name;     // the path given
        const char* written;  // the file that must appear
        FREE_IMAGE_FORMAT format;
        const char* progress;
        float tolerance;  // relative: RGBE keeps 8 mantissa bits (< 1 %), the others are exact here
    };
    // ".tif32" in either case is written as a lowercase ".tif" file, while the progress text keeps
    // ".tif32". The other float suffixes keep the name exactly as given.
    const Case cases[] = {
        {"a.hdr", "a.hdr", FIF_HDR, "wird als HDR .hdr gespeichert.", 0.01f},
        {"b.EXR", "b.EXR", FIF_EXR, "wird als OpenEXR .exr gespeichert.", 0.0f},
        {"c.pfm", "c.pfm", FIF_PFM, "wird als 32-Bit .pfm gespeichert.", 0.0f},
        {"d.tif32", "d.tif", FIF_TIFF, "wird als 32-Bit .tif32 gespeichert.", 0.0f},
        {"e.TIF32", "e.tif", FIF_TIFF, "wird als 32-Bit .tif32 gespeichert.", 0.0f},
        // Only the final suffix changes: the folder keeps its name.
        {"x.tif32/bild.tif32", "x.tif32/bild.tif", FIF_TIFF, "wird als 32-Bit .tif32 gespeichert.", 0.0f},
    };
    QTemporaryDir dir;
    // Creates a folder ending in ".tif32", so the last case proves that only the file's own suffix
    // is rewritten.
    ASSERT_TRUE(QDir(dir.path()).mkdir("x.tif32"));
    Bitmap picture(FloatPicture());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.path() + "/" + c.name;
        CRecordingReport report;
        Output::SaveFloatImageToFile(path, kW, kH, picture.bmp, report);
        // A successful save reports exactly two entries: the format message at step 4, level 0,
        // progress 0.5, and then the success text at progress 1.0.
        ASSERT_EQ(report.entries.size(), 2u);
        EXPECT_EQ(report.entries[0].text, path + " " + c.progress);
        EXPECT_EQ(report.entries[0].step, 4);
        EXPECT_EQ(report.entries[0].level, 0);
        EXPECT_FLOAT_EQ(report.entries[0].progress, 0.5f);
        EXPECT_EQ(report.entries[1].text, QString("Speichern erfolgreich"));
        EXPECT_FLOAT_EQ(report.entries[1].progress, 1.0f);

        const QString written = dir.path() + "/" + c.written;
        ASSERT_TRUE(QFileInfo(written).isFile());
        // When the suffix was rewritten, nothing may appear under the name that was passed in.
        if (QString(c.written) != QString(c.name)) {
            EXPECT_FALSE(QFileInfo::exists(path));
        }
        // FreeImage_GetFileType inspects the file's content, so this checks the real format rather
        // than the extension.
        EXPECT_EQ(FreeImage_GetFileType(written.toUtf8().constData(), 0), c.format);
        if (c.format == FIF_TIFF) {
            EXPECT_EQ(TiffCompression(written), COMPRESSION_LZW);
        }
        Bitmap back(FreeImage_Load(c.format, written.toUtf8().constData(), 0));
        ASSERT_NE(back.bmp, nullptr);
        ASSERT_EQ(FreeImage_GetImageType(back.bmp), FIT_RGBF);
        ASSERT_EQ(FreeImage_GetWidth(back.bmp), unsigned(kW));
        ASSERT_EQ(FreeImage_GetHeight(back.bmp), unsigned(kH));
        for (int y = 0; y < kH; ++y) {
            const auto* px = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(back.bmp, y));
            for (int x = 0; x < kW; ++x) {
                const float got[3] = {px[x].red, px[x].green, px[x].blue};
                // The bound is relative plus 1e-6. For HDR, the smallest value 0.125 allows
                // 0.00125 + 1e-6; for the exact formats only 1e-6 remains.
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(got[ch], Value(x, y, ch), Value(x, y, ch) * c.tolerance + 1e-6f) << x << "," << y;
            }
        }
    }
    // The folder whose name looks like a float suffix must survive the save into it.
    EXPECT_TRUE(QFileInfo(dir.path() + "/x.tif32").isDir());
}

// Each refusal must end with a level-2 entry whose text names the path as passed in. Progress -1
// means the saver used Text instead of Message; the missing-bitmap case reports through Message at
// 1.0.
TEST(FloatSave, RefusalsAreReportedAndWriteNothing) {
    QTemporaryDir dir;
    Bitmap picture(FloatPicture());
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.hdr"));
    struct Case {
        QString path;
        bool withBitmap;
        QString text;
        float progress;  // -1: plain text
    };
    // The parent folder "none" is never created, so the file cannot be opened.
    const QString missing = dir.path() + "/none/n.tif32";
    const Case cases[] = {
        // Not a float format: a file error, not silence.
        {dir.path() + "/a.jpg", true, "Dateifehler: " + dir.path() + "/a.jpg konnte nicht erstellt werden", -1.0f},
        {dir.path() + "/n.exr", false, "Nicht genug Arbeitsspeicher zum Speichern verfügbar.", 1.0f},
        // The error names the path as given, also for ".tif32".
        {missing, true, "Dateifehler: " + missing + " konnte nicht erstellt werden", -1.0f},
        {dir.path() + "/folder.hdr", true,
         "Dateifehler: " + dir.path() + "/folder.hdr konnte nicht erstellt werden", -1.0f},
    };
    // Only the last entry is checked, so the saver may report earlier steps before the error.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        CRecordingReport report;
        Output::SaveFloatImageToFile(c.path, kW, kH, c.withBitmap ? picture.bmp : nullptr, report);
        ASSERT_FALSE(report.entries.empty());
        const SReport& last = report.entries.back();
        EXPECT_EQ(last.text, c.text);
        EXPECT_EQ(last.level, 2);
        EXPECT_FLOAT_EQ(last.progress, c.progress);
    }
    // Neither the refused JPEG nor the bitmap-less EXR may leave a file behind.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/a.jpg"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/n.exr"));
    // A folder named like an HDR file is left as a folder rather than replaced.
    EXPECT_TRUE(QFileInfo(dir.path() + "/folder.hdr").isDir());
    // Nothing but the folders is left, no temporary file either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

namespace {

// 4 x 2 exposure: row 0 and row 1 differ so a flipped file shows. Weights and corrections give
// the alpha cases: 65000+1000 -> 66000 clamps to 65535 (8-bit 255); 500-1000 -> -500 clamps to 0;
// 30000+0 -> 30000 (8-bit 30000>>8 = 117); 0+300 -> 300 (8-bit 1); 40000-20000 -> 20000 (78);
// 65535+0 -> 65535; 1000+(-1000) -> 0; 256+(-1) -> 255 (8-bit 0).
struct SExposure {
    // Two rows of four pixels, in row-major order; weight, correction and alpha16 are indexed the
    // same way.
    static constexpr unsigned w = 4, h = 2;
    std::vector<ushort> rgb;
    std::vector<ushort> weight{65000, 500, 30000, 0, 40000, 65535, 1000, 256};
    std::vector<short> correction{1000, -1000, 0, 300, -20000, 0, -1000, -1};
    // The expected 16-bit alpha per pixel is weight plus correction clamped to 0..65535, as traced
    // in the comment above.
    std::vector<unsigned> alpha16{65535, 0, 30000, 300, 20000, 65535, 0, 255};
    SExposure() {
        for (unsigned i = 0; i < w * h; ++i) {
            // Red steps by 4097, green by 111 and blue down by 3001 per pixel, with no wrap over
            // eight pixels. Pixel 7 has red 29679 and blue 44528, so every pixel and both rows
            // differ.
            rgb.push_back(ushort(1000 + i * 4097));
            rgb.push_back(ushort(30000 + i * 111));
            rgb.push_back(ushort(65535 - i * 3001));
        }
    }
};

}  // namespace

TEST(ExposureSave, WeightBecomesAlphaInBothDepths) {
    QTemporaryDir dir;
    const SExposure e;
    // With asAlpha false the weight is ignored and every pixel must come back fully opaque.
    for (bool asAlpha : {true, false}) {
        for (const char* name : {"/w.tif", "/w.tiff"}) {
            SCOPED_TRACE(std::string(name) + (asAlpha ? " weight" : " opaque"));
            const QString path = dir.path() + name;
            CRecordingReport report;
            Output::SaveExposureWithWeight(path, e.rgb.data(), e.weight.data(), e.correction.data(), e.w, e.h,
                                           asAlpha, QString(), 0, report);
            // The exposure saver reports only failures, so a clean save leaves the report empty.
            EXPECT_TRUE(report.entries.empty());  // success says nothing
            // The suffix picks the depth: ".tiff" gives a 16-bit RGBA file, ".tif" an 8-bit 32 bpp
            // one.
            const bool deep = QString(name).endsWith("tiff");
            Bitmap back(FreeImage_Load(FIF_TIFF, path.toUtf8().constData(), 0));
            ASSERT_NE(back.bmp, nullptr);
            ASSERT_EQ(FreeImage_GetImageType(back.bmp), deep ? FIT_RGBA16 : FIT_BITMAP);
            if (!deep) {
                ASSERT_EQ(FreeImage_GetBPP(back.bmp), 32u);
            }
            for (unsigned y = 0; y < e.h; ++y) {
                // Source row y is FreeImage scanline h - 1 - y. Because the two rows differ, a
                // flipped file fails here.
                const BYTE* line = FreeImage_GetScanLine(back.bmp, int(e.h - 1 - y));  // bitmaps are bottom-up
                for (unsigned x = 0; x < e.w; ++x) {
                    const size_t i = y * e.w + x;
                    // Opaque is 65535, which the 8-bit branch turns into 65535 >> 8 = 255.
                    const unsigned a16 = asAlpha ? e.alpha16[i] : 65535u;
                    if (deep) {
                        const auto* px = reinterpret_cast<const FIRGBA16*>(line) + x;
                        EXPECT_EQ(px->red, e.rgb[i * 3]);
                        EXPECT_EQ(px->green, e.rgb[i * 3 + 1]);
                        EXPECT_EQ(px->blue, e.rgb[i * 3 + 2]);
                        EXPECT_EQ(px->alpha, a16) << i;
                    } else {
                        const BYTE* px = line + x * 4;
                        // The 8-bit file holds the top byte of each 16-bit channel; pixel 0's red
                        // of 1000 must read 3.
                        EXPECT_EQ(px[FI_RGBA_RED], e.rgb[i * 3] >> 8);
                        EXPECT_EQ(px[FI_RGBA_GREEN], e.rgb[i * 3 + 1] >> 8);
                        EXPECT_EQ(px[FI_RGBA_BLUE], e.rgb[i * 3 + 2] >> 8);
                        EXPECT_EQ(px[FI_RGBA_ALPHA], a16 >> 8) << i;
                    }
                }
            }
        }
    }
}

TEST(ExposureSave, MasterMetadataReachesTheSavedExposure) {
    QTemporaryDir dir;
    // The master: a small JPEG whose EXIF maker exiv2 writes.
    const std::string master = (dir.path() + "/master.jpg").toStdString();
    std::vector<uint16_t> grey(size_t(6) * 4 * 3, 30000);
    // The master is a 6 x 4 RGB picture with every channel at 30000, saved before exiv2 adds the
    // maker.
    ASSERT_TRUE(MP_SavePicture(master, grey.data(), 6, 4).ok());
    {
        auto image = Exiv2::ImageFactory::open(master);
        image->readMetadata();
        // Writes the maker into the master's EXIF so the copy into the exposure can be detected.
        image->exifData()["Exif.Image.Make"] = "Kamerawerk";
        image->writeMetadata();
    }
    const SExposure e;
    for (const char* name : {"/m.tif", "/m.tiff"}) {
        SCOPED_TRACE(name);
        const QString path = dir.path() + name;
        CRecordingReport report;
        Output::SaveExposureWithWeight(path, e.rgb.data(), e.weight.data(), e.correction.data(), e.w, e.h, true,
                                       QString::fromStdString(master), 0, report);
        EXPECT_TRUE(report.entries.empty());
        EXPECT_EQ(ExivValue(path.toStdString(), "Exif.Image.Make"), "Kamerawerk");
        // Besides the copied maker, the saved exposure must carry this IPTC program text and an X
        // resolution of 300/1.
        EXPECT_EQ(ExivValue(path.toStdString(), "Iptc.Application2.Program"), "VERSION_NAME QUIETRA EDITION_NAM");
        EXPECT_EQ(ExivValue(path.toStdString(), "Exif.Image.XResolution"), "300/1");
    }
    // A master that cannot be read: saved all the same, without its metadata.
    const QString plain = dir.path() + "/p.tiff";
    CRecordingReport report;
    // The master path does not exist. The save still succeeds silently and the file carries no
    // maker.
    Output::SaveExposureWithWeight(plain, e.rgb.data(), e.weight.data(), e.correction.data(), e.w, e.h, true,
                                   dir.path() + "/missing.jpg", 0, report);
    EXPECT_TRUE(report.entries.empty());
    EXPECT_TRUE(QFileInfo(plain).isFile());
    EXPECT_EQ(ExivValue(plain.toStdString(), "Exif.Image.Make"), "");
}

// The PNG path is not a format this saver writes, and the second path lacks its parent folder.
// Both must give one level-2 file error and create nothing.
TEST(ExposureSave, UnwritableTargetsAreReported) {
    QTemporaryDir dir;
    const SExposure e;
    for (const QString& path : {dir.path() + "/w.png", dir.path() + "/none/w.tif"}) {
        SCOPED_TRACE(path.toStdString());
        CRecordingReport report;
        Output::SaveExposureWithWeight(path, e.rgb.data(), e.weight.data(), e.correction.data(), e.w, e.h, true,
                                       QString(), 0, report);
        ASSERT_EQ(report.entries.size(), 1u);
        EXPECT_EQ(report.entries[0].text, "Dateifehler: " + path + " konnte nicht erstellt werden");
        EXPECT_EQ(report.entries[0].level, 2);
        EXPECT_FALSE(QFileInfo::exists(path));
    }
}

// Calls MP_SaveBitmap directly with a finishing step that fails. The result must be WriteFailed,
// the existing file must keep its three bytes, and no temporary file may remain.
TEST(FloatSave, AFailedMetadataStepLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/keep.tif";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    Bitmap picture(FloatPicture());
    const MP_PictureResult r = MP_SaveBitmap(path.toStdString(), picture.bmp, FIF_TIFF, TIFF_LZW,
                                             [](const std::string&, FIBITMAP*) { return false; });
    EXPECT_EQ(r.status, MP_PictureStatus::WriteFailed);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
    // Only the old file: the temporary one is gone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // The same call with a finishing step that succeeds replaces it.
    EXPECT_TRUE(MP_SaveBitmap(path.toStdString(), picture.bmp, FIF_TIFF, TIFF_LZW,
                              [](const std::string&, FIBITMAP*) { return true; })
                    .ok());
    // After the successful call, the file's content is a real TIFF instead of "old".
    EXPECT_EQ(FreeImage_GetFileType(path.toUtf8().constData(), 0), FIF_TIFF);
}

namespace {

// A flat camera DNG whose first directory names the camera maker.
bool WriteDng(const QString& path, int w, int h) {
    // Every mosaic sample is 20000; only the maker and model strings matter to the test below.
    return WriteMosaicDng(path.toStdString(), w, h, "Kamerawerk", "Testkamera", [](int, int) { return uint16_t(20000); });
}

}  // namespace

// A DNG master must pass its maker and model into both depths of the saved exposure, alongside the
// IPTC program text.
TEST(ExposureSave, ACameraRawMasterGivesItsExif) {
    QTemporaryDir dir;
    const QString raw = dir.path() + "/master.dng";
    ASSERT_TRUE(WriteDng(raw, 32, 24));
    const SExposure e;
    for (const char* name : {"/r.tif", "/r.tiff"}) {
        SCOPED_TRACE(name);
        const QString path = dir.path() + name;
        CRecordingReport report;
        Output::SaveExposureWithWeight(path, e.rgb.data(), e.weight.data(), e.correction.data(), e.w, e.h, true, raw,
                                       0, report);
        EXPECT_TRUE(report.entries.empty());
        EXPECT_EQ(ExivValue(path.toStdString(), "Exif.Image.Make"), "Kamerawerk");
        EXPECT_EQ(ExivValue(path.toStdString(), "Exif.Image.Model"), "Testkamera");
        EXPECT_EQ(ExivValue(path.toStdString(), "Iptc.Application2.Program"), "VERSION_NAME QUIETRA EDITION_NAM");
        // The RAW's own layout stays out: the saved file is still the 4 x 2 RGBA picture.
        Bitmap back(FreeImage_Load(FIF_TIFF, path.toUtf8().constData(), 0));
        ASSERT_NE(back.bmp, nullptr);
        // The saved file keeps the exposure's 4 x 2 size rather than the 32 x 24 DNG's.
        EXPECT_EQ(FreeImage_GetWidth(back.bmp), e.w);
        EXPECT_EQ(FreeImage_GetHeight(back.bmp), e.h);
    }
}
