// The save commands' plain parts: the remembered format, the dialog answer's path, the options
// record's flags, and the mask and texture saves through the writer.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "mainwindow/export/SaveCommand.h"
#include "export/ExportTestSupport.h"
#include "output/OutputTestSupport.h"
#include "presets/options/OptionsRecord.h"

// Each row pairs a path with the number SaveFormatNumber should give and the filter
// SaveFormatFilter should give back for that number; the ten known formats are numbered 0 to 9,
// and the ending is matched regardless of case, since "x.TIFF" gives 2.
TEST(SaveCommand, FormatNumbersAndTheirFilters) {
    struct { const char* path; int number; const char* filter; } rows[] = {
        {"x.tif", 0, "TIF 8-Bit (*.tif)"},          {"x.jpg", 1, "Jpeg 8-Bit (*.jpg)"},
        {"x.TIFF", 2, "TIFF 16-Bit (*.tiff)"},      {"x.hdr", 3, "Radiance RGBE (*.hdr)"},
        {"x.exr", 4, "Open EXR (*.exr)"},           {"x.tif32", 5, "TIFF 32-Bit (*.tif32 *.tif)"},
        {"x.pfm", 6, "Portable Floatmap 32-Bit (*.pfm)"}, {"x.png", 7, "PNG 16-Bit (*.png)"},
        {"x.jp2", 8, "Jpeg 16-Bit (*.jp2)"},        {"x.ppm", 9, "PPM 16-Bit (*.ppm)"},
        {"x.bmp", -1, ""},                          {"x.pn8", -1, ""},
        {"x", -1, ""},
    };
    // The filter check also runs for the -1 rows, so an unknown ending, or no ending as in "x",
    // must lead to an empty filter.
    for (const auto& r : rows) {
        EXPECT_EQ(Export::SaveFormatNumber(r.path), r.number) << r.path;
        EXPECT_EQ(Export::SaveFormatFilter(r.number), QString(r.filter)) << r.path;
    }
    // One past the last format also gives an empty filter, so only 0 to 9 have filters.
    EXPECT_EQ(Export::SaveFormatFilter(10), "");
}

TEST(SaveCommand, RemembersTheLastFormat) {
    // The temporary folder starts empty, so the first read finds no stored number and falls back
    // to JPEG.
    QTemporaryDir dir;
    const QString home = dir.path() + "/";
    EXPECT_EQ(Export::ReadLastSavedFormat(home), 1);  // first save ever: JPEG
    Export::StoreLastSavedFormat(home, "/a/x.tif32");
    EXPECT_EQ(Export::ReadLastSavedFormat(home), 5);
    // "TIFF" in capitals counts as the 16-bit TIFF (2), not as the 8-bit TIF (0).
    Export::StoreLastSavedFormat(home, "/a/x.TIFF");
    EXPECT_EQ(Export::ReadLastSavedFormat(home), 2);
    Export::StoreLastSavedFormat(home, "/a/x.bmp");  // another ending keeps the number
    EXPECT_EQ(Export::ReadLastSavedFormat(home), 2);
}

// A path without an ending gets the chosen filter's ending, and a ".tif" path under the 32-bit
// filter becomes ".tif32". An ending that no filter lists (".bmp") is kept as typed, and the dot
// in the folder name "p.d" is not read as an ending.
TEST(SaveCommand, DialogAnswerBecomesTheWritersPath) {
    const QString tif32 = "TIFF 32-Bit (*.tif32 *.tif)";
    EXPECT_EQ(Export::ResultPathForFilter("/p/a.tif", tif32), "/p/a.tif32");
    EXPECT_EQ(Export::ResultPathForFilter("/p/a.tif", "TIF 8-Bit (*.tif)"), "/p/a.tif");
    EXPECT_EQ(Export::ResultPathForFilter("/p/a", "TIFF 16-Bit (*.tiff)"), "/p/a.tiff");
    EXPECT_EQ(Export::ResultPathForFilter("/p/a", tif32), "/p/a.tif32");
    EXPECT_EQ(Export::ResultPathForFilter("/p.d/a.bmp", "PNG 16-Bit (*.png)"), "/p.d/a.bmp");
}

// Saving in preview mode asks only when the result shown is narrower than the picture and no
// target size from the crop window needs the full size; send-to is named in the question.
TEST(SaveCommand, PreviewModeQuestion) {
    // Each row gives the preview flag, the width shown, the picture's width, whether the crop
    // window's scale applies, and whether the question should be asked. Only the first row has all
    // four conditions for asking.
    struct { bool preview; int shown, picture; bool scale, asks; } rows[] = {
        {true, 1273, 1300, false, true},   // reduced preview
        {true, 1300, 1300, false, false},  // the picture fits the preview: nothing to compute
        {false, 1273, 1300, false, false}, // preview mode off
        {true, 1273, 1300, true, false},   // the crop window's scale: full size without asking
        {true, 0, 1300, false, false},     // nothing shown yet
    };
    for (const auto& r : rows)
        EXPECT_EQ(Export::AsksPreviewQuestion(r.preview, r.shown, r.picture, r.scale), r.asks)
            << r.preview << " " << r.shown << " " << r.scale;
    // The send-to variant differs from the plain one only by its added send-to phrase.
    EXPECT_STREQ(Export::PreviewQuestionText(false), "Preview-Modus! Neu berechnen?");
    EXPECT_STREQ(Export::PreviewQuestionText(true), "Preview-Modus! Neu berechnen für SendTo?");
}

// WriterOptionsFrom copies the record's TIFF, PNG and JPEG settings, and takes the series master
// DPI from its second argument rather than from the record.
TEST(SaveCommand, WriterOptionsFromTheRecord) {
    Options::SProgramOptions o;
    // Each setting gets a value unlike its default, so a setting that is not copied would show up.
    o.tifCompression = 3;
    o.pngCompression = 1;
    o.pngInterlace = true;
    o.jpegQuality = 37;
    o.jpegProgressive = true;
    const Export::SWriterOptions w = Export::WriterOptionsFrom(o, 72);
    EXPECT_EQ(w.tifCompression, 3);
    EXPECT_EQ(w.pngCompression, 1);
    EXPECT_TRUE(w.pngInterlace);
    EXPECT_EQ(w.jpgQuality, 37);
    EXPECT_TRUE(w.jpgProgressive);
    // The record sets nothing for JPEG optimisation, and it stays off.
    EXPECT_FALSE(w.jpgOptimize);
    EXPECT_EQ(w.seriesMasterDpi, 72);
    // Unset quality takes the options: quality 37, progressive.
    EXPECT_EQ(Export::ResultSaveFlags(*Export::ResultFormatOf("a.jpg"), w, {}), 37 | JPEG_PROGRESSIVE);
}

// WidenGrey16 copies each 16-bit mask value into all three channels. Saving one picture under two
// endings shows that the ending alone decides the depth: 16-bit RGB for ".tiff", 24 bits per pixel
// for ".jpg".
TEST(SaveCommand, MaskSavesAsGreyAtTheFilesDepth) {
    QTemporaryDir dir;
    constexpr int w = 9, h = 5;
    std::vector<uint16_t> mask(w * h);
    // The values spread over the 16-bit range without wrapping: the last of the 45 pixels is 44 ×
    // 1400 + 77 = 61677, so the high bytes run from 0 to 240.
    for (int i = 0; i < w * h; ++i) mask[i] = uint16_t(i * 1400 + 77);
    const std::vector<uint16_t> rgb = Export::WidenGrey16(mask.data(), w, h);
    ASSERT_EQ(rgb.size(), size_t(w * h * 3));
    Export::SResultPicture picture{rgb.data(), w, h, nullptr};
    CRecordingReport report;
    ASSERT_EQ(Export::SaveImageToFile(dir.filePath("m.tiff"), picture, {}, {}, nullptr, {}, report),
              Export::EWriteStatus::Ok);
    ASSERT_EQ(Export::SaveImageToFile(dir.filePath("m.jpg"), picture, {}, {}, nullptr, {}, report),
              Export::EWriteStatus::Ok);
    Bitmap tiff(LoadWritten(dir.filePath("m.tiff")));
    ASSERT_EQ(FreeImage_GetImageType(tiff.bmp), FIT_RGB16);
    Bitmap jpeg(LoadWritten(dir.filePath("m.jpg")));
    ASSERT_EQ(FreeImage_GetBPP(jpeg.bmp), 24u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // FreeImage keeps rows bottom-up, so the picture's row y is scanline h - 1 - y.
            const FIRGB16& p = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(tiff.bmp, h - 1 - y))[x];
            const uint16_t v = mask[y * w + x];
            EXPECT_EQ(p.red, v);
            EXPECT_EQ(p.green, v);
            EXPECT_EQ(p.blue, v);
            const BYTE* q = FreeImage_GetScanLine(jpeg.bmp, h - 1 - y) + x * 3;
            // Grey: the three channels equal (a JPEG of equal channels decodes equal), within
            // JPEG's loss of the high byte.
            EXPECT_EQ(q[FI_RGBA_RED], q[FI_RGBA_GREEN]);
            EXPECT_EQ(q[FI_RGBA_RED], q[FI_RGBA_BLUE]);
            // The JPEG's 8-bit channel is compared with the mask's high byte; for pixel 0 that is
            // 77 >> 8 = 0, with up to 12 levels allowed for JPEG loss.
            EXPECT_NEAR(q[FI_RGBA_RED], v >> 8, 12);
        }
}

// WidenTexture8 widens each byte by a left shift of 8. The ".png" file keeps those 16 bits, while
// the ".tif" file, the 8-bit TIF, carries only the high byte back as 255.
TEST(SaveCommand, TextureWidensByShiftAndChecksItsId) {
    QTemporaryDir dir;
    const uint8_t rgb[2 * 1 * 3] = {255, 0, 128, 1, 2, 3};
    const std::vector<uint16_t> wide = Export::WidenTexture8(rgb, 2, 1);
    ASSERT_EQ(wide.size(), 6u);
    EXPECT_EQ(wide[0], 65280);  // 255 << 8, not 65535
    EXPECT_EQ(wide[2], 32768);
    // The last byte, 3, becomes 3 << 8 = 768.
    EXPECT_EQ(wide[5], 768);
    Export::SResultPicture picture{wide.data(), 2, 1, nullptr};
    CRecordingReport report;
    ASSERT_EQ(Export::SaveImageToFile(dir.filePath("t.png"), picture, {}, {}, nullptr, {}, report),
              Export::EWriteStatus::Ok);
    ASSERT_EQ(Export::SaveImageToFile(dir.filePath("t.tif"), picture, {}, {}, nullptr, {}, report),
              Export::EWriteStatus::Ok);
    Bitmap png(LoadWritten(dir.filePath("t.png")));
    EXPECT_EQ(reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(png.bmp, 0))[0].red, 65280);
    Bitmap tif(LoadWritten(dir.filePath("t.tif")));
    EXPECT_EQ(FreeImage_GetScanLine(tif.bmp, 0)[FI_RGBA_RED], 255);
    // A null source or a zero width gives an empty vector rather than a picture.
    EXPECT_TRUE(Export::WidenTexture8(nullptr, 2, 1).empty());
    EXPECT_TRUE(Export::WidenTexture8(rgb, 0, 1).empty());

    // Ids 800 to 863 give status 0 and a name ending in the three-digit index id - 800, for
    // example 805 gives Texture_005. The neighbours 799 and 864 give -10.
    struct { int id, status; const char* name; } ids[] = {
        {799, -10, nullptr}, {800, 0, "Texture_000"}, {805, 0, "Texture_005"}, {863, 0, "Texture_063"}, {864, -10, nullptr},
    };
    for (const auto& r : ids) {
        EXPECT_EQ(Export::TextureIdStatus(r.id), r.status) << r.id;
        // Names are checked only for the ids that are accepted.
        if (r.name) {
            EXPECT_EQ(Export::TextureDefaultName(r.id), r.name);
        }
    }
}
