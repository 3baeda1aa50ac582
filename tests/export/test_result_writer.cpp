// The result writer: every ending written and read back, save flags, master metadata, the crop
// record's crop, caption and size, and the failures it reports.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>

#include "mainwindow/export/ResultWriter.h"
#include "export/ExportTestSupport.h"
#include "output/OutputTestSupport.h"

using Export::EWriteStatus;

namespace {

constexpr int kW = 97, kH = 61;

// Every sample has a low byte, so an 8-bit store cannot pass for a 16-bit one; rows and columns
// run different ways, so a flipped or mirrored file shows.
std::vector<uint16_t> TestPicture(int w = kW, int h = kH) {
    std::vector<uint16_t> p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* s = &p[(size_t(y) * w + x) * 3];
            s[0] = uint16_t(x * 650 + 7);
            s[1] = uint16_t(y * 1000 + 3);
            s[2] = uint16_t(12345 + 101 * (x + y));
        }
    return p;
}

Export::SResultPicture Picture(const std::vector<uint16_t>& p, int w = kW, int h = kH) {
    Export::SResultPicture r;
    r.pixels = p.data();
    r.width = w;
    r.height = h;
    return r;
}

// Sample c of pixel (x, y), rows counted from the top, as 16-bit (RGB16), 8-bit (24-bit) or
// float (RGBF) value.
double Sample(FIBITMAP* b, int x, int y, int c) {
    BYTE* line = FreeImage_GetScanLine(b, int(FreeImage_GetHeight(b)) - 1 - y);
    switch (FreeImage_GetImageType(b)) {
        case FIT_RGB16: {
            const FIRGB16& p = reinterpret_cast<FIRGB16*>(line)[x];
            return c == 0 ? p.red : c == 1 ? p.green : p.blue;
        }
        case FIT_RGBF: {
            const FIRGBF& p = reinterpret_cast<FIRGBF*>(line)[x];
            return c == 0 ? p.red : c == 1 ? p.green : p.blue;
        }
        default: {
            const BYTE* p = line + x * (FreeImage_GetBPP(b) / 8);
            return c == 0 ? p[FI_RGBA_RED] : c == 1 ? p[FI_RGBA_GREEN] : p[FI_RGBA_BLUE];
        }
    }
}

Export::EWriteStatus Write(const QString& path, const std::vector<uint16_t>& p, CRecordingReport& report,
                           const SCropData* crop = nullptr, const QString& master = QString(),
                           const Export::SWriterOptions& options = {}, std::optional<int> quality = {},
                           int w = kW, int h = kH) {
    return Export::SaveImageToFile(path, Picture(p, w, h), quality, options, crop, master, report);
}

bool Reported(const CRecordingReport& report, const QString& text, int level) {
    for (const SReport& e : report.entries)
        if (e.text.contains(text) && e.level == level) return true;
    return false;
}

}  // namespace

TEST(ResultWriter, EveryEndingWritesItsFormatAndDepthUpright) {
    QTemporaryDir dir;
    const std::vector<uint16_t> p = TestPicture();
    struct {
        const char* name;
        const char* file;       // what is on the disk afterwards
        FREE_IMAGE_FORMAT format;
        FREE_IMAGE_TYPE type;
        int exactness;          // 16: samples unchanged, 8: high bytes, 0: lossy or float
    } rows[] = {
        {"a.tif", "a.tif", FIF_TIFF, FIT_BITMAP, 8},
        {"b.TIF", "b.TIF", FIF_TIFF, FIT_BITMAP, 8},
        {"undo.pn8", "undo.png", FIF_PNG, FIT_BITMAP, 8},
        {"c.jpg", "c.jpg", FIF_JPEG, FIT_BITMAP, 0},
        {"d.tiff", "d.tiff", FIF_TIFF, FIT_RGB16, 16},
        {"e.png", "e.png", FIF_PNG, FIT_RGB16, 16},
        {"f.jp2", "f.jp2", FIF_JP2, FIT_RGB16, 0},
        {"g.ppm", "g.ppm", FIF_PPMRAW, FIT_RGB16, 16},
        {"h.hdr", "h.hdr", FIF_HDR, FIT_RGBF, 0},
        {"i.exr", "i.exr", FIF_EXR, FIT_RGBF, 0},
        {"x.tif32", "x.tif", FIF_TIFF, FIT_RGBF, 0},
        {"k.pfm", "k.pfm", FIF_PFM, FIT_RGBF, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CRecordingReport report;
        ASSERT_EQ(Write(dir.filePath(row.name), p, report), EWriteStatus::Ok);
        EXPECT_TRUE(Reported(report, "Speichern erfolgreich", 0));
        if (QString(row.name) != row.file) {
            EXPECT_FALSE(QFileInfo::exists(dir.filePath(row.name)));
        }
        const QString file = dir.filePath(row.file);
        ASSERT_TRUE(QFileInfo(file).isFile());
        // FreeImage names every binary PNM "PBM" when it reads the signature: check P6 itself.
        if (row.format == FIF_PPMRAW) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.read(2), QByteArray("P6"));
        } else {
            EXPECT_EQ(FreeImage_GetFileType(file.toStdString().c_str(), 0), row.format);
        }
        Bitmap back(LoadWritten(file));
        ASSERT_NE(back.bmp, nullptr);
        EXPECT_EQ(FreeImage_GetImageType(back.bmp), row.type);
        ASSERT_EQ(int(FreeImage_GetWidth(back.bmp)), kW);
        ASSERT_EQ(int(FreeImage_GetHeight(back.bmp)), kH);
        for (auto [x, y] : {std::pair{0, 0}, {96, 0}, {0, 60}, {96, 60}, {40, 30}}) {
            const uint16_t* s = &p[(size_t(y) * kW + x) * 3];
            for (int c = 0; c < 3; ++c) {
                const double v = Sample(back.bmp, x, y, c);
                if (row.exactness == 16) {
                    EXPECT_EQ(v, s[c]) << x << "," << y << " c" << c;
                } else if (row.exactness == 8) {
                    EXPECT_EQ(v, s[c] >> 8) << x << "," << y << " c" << c;
                }
            }
        }
        // Upright and not mirrored, also for the lossy and float files: red grows to the right,
        // green downwards.
        EXPECT_LT(Sample(back.bmp, 5, 30, 0), Sample(back.bmp, 90, 30, 0));
        EXPECT_LT(Sample(back.bmp, 40, 3, 1), Sample(back.bmp, 40, 57, 1));
        if (row.type == FIT_RGBF) {
            // Full scale 65535 is 1.0 (HDR's shared exponent keeps about 1 %).
            EXPECT_NEAR(Sample(back.bmp, 96, 60, 1), 1.0 * std::pow(60003.0 / 65535.0, 1.0), 0.15);
        }
    }
}

TEST(ResultWriter, OtherEndingsAreErrorsAndWriteNothing) {
    QTemporaryDir dir;
    const std::vector<uint16_t> p = TestPicture();
    for (const char* name : {"a.bmp", "b.jpeg", "noending", "c.tif.bak"}) {
        SCOPED_TRACE(name);
        CRecordingReport report;
        EXPECT_EQ(Write(dir.filePath(name), p, report), EWriteStatus::UnknownFormat);
        EXPECT_TRUE(Reported(report, dir.filePath(name), 2));
        EXPECT_FALSE(Reported(report, "Speichern erfolgreich", 0));
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(ResultWriter, OnlyTheSuffixIsRewritten) {
    EXPECT_EQ(Export::ResultTargetFile("/tmp/d.pn8/undo.pn8"), "/tmp/d.pn8/undo.png");
    EXPECT_EQ(Export::ResultTargetFile("/tmp/a.tif32/x.TIF32"), "/tmp/a.tif32/x.tif");
    EXPECT_EQ(Export::ResultTargetFile("/tmp/x.tiff"), "/tmp/x.tiff");
    // A folder named like a save ending in a path whose file has another ending.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("f.pn8"));
    CRecordingReport report;
    ASSERT_EQ(Write(dir.filePath("f.pn8/undo.pn8"), TestPicture(), report), EWriteStatus::Ok);
    EXPECT_TRUE(QFileInfo(dir.filePath("f.pn8/undo.png")).isFile());
}

TEST(ResultWriter, SaveFlagsFollowTheOptions) {
    const auto* tif = Export::ResultFormatOf("a.tif");
    const auto* png = Export::ResultFormatOf("a.png");
    const auto* pn8 = Export::ResultFormatOf("a.pn8");
    const auto* jpg = Export::ResultFormatOf("a.jpg");
    ASSERT_TRUE(tif && png && pn8 && jpg);
    Export::SWriterOptions o;
    const int tiffFlags[] = {TIFF_NONE, TIFF_PACKBITS, TIFF_DEFLATE, TIFF_LZW, 0};
    for (int i = 0; i < 5; ++i) {
        o.tifCompression = i;
        EXPECT_EQ(Export::ResultSaveFlags(*tif, o, {}), tiffFlags[i]) << i;
    }
    const int pngFlags[] = {PNG_Z_NO_COMPRESSION, PNG_Z_BEST_SPEED, PNG_Z_DEFAULT_COMPRESSION, PNG_Z_BEST_COMPRESSION, 0};
    for (int i = 0; i < 5; ++i) {
        o.pngCompression = i;
        o.pngInterlace = true;
        EXPECT_EQ(Export::ResultSaveFlags(*png, o, {}), pngFlags[i] | PNG_INTERLACED) << i;
    }
    // Gallery mode: ".pn8" uncompressed without interlacing; ".png" keeps the options.
    o.pngCompression = 3;
    o.galleryMode = true;
    EXPECT_EQ(Export::ResultSaveFlags(*pn8, o, {}), PNG_Z_NO_COMPRESSION);
    EXPECT_EQ(Export::ResultSaveFlags(*png, o, {}), PNG_Z_BEST_COMPRESSION | PNG_INTERLACED);
    // JPEG: quality 1..100 as given; unset or 0 takes the slider (left end 10, right end 100).
    o.jpgOptimize = true;
    o.jpgProgressive = true;
    const int bits = JPEG_OPTIMIZE | JPEG_PROGRESSIVE;
    o.jpgQuality = 10;
    EXPECT_EQ(Export::ResultSaveFlags(*jpg, o, {}), 10 | bits);
    EXPECT_EQ(Export::ResultSaveFlags(*jpg, o, 0), 10 | bits);
    EXPECT_EQ(Export::ResultSaveFlags(*jpg, o, 100), 100 | bits);
    EXPECT_EQ(Export::ResultSaveFlags(*jpg, o, 98), 98 | bits);
    o.jpgQuality = 100;
    o.jpgOptimize = o.jpgProgressive = false;
    EXPECT_EQ(Export::ResultSaveFlags(*jpg, o, {}), 100);
    o.jpgQuality = 55;
    EXPECT_EQ(Export::ResultSaveFlags(*jpg, o, 0), 55);
    EXPECT_EQ(Export::ResultSaveFlags(*Export::ResultFormatOf("a.exr"), o, {}), EXR_NONE);
    EXPECT_EQ(Export::ResultSaveFlags(*Export::ResultFormatOf("a.ppm"), o, {}), 0);
}

TEST(ResultWriter, FlagsReachTheFile) {
    QTemporaryDir dir;
    const std::vector<uint16_t> p = TestPicture();
    Export::SWriterOptions o;
    o.tifCompression = 3;  // LZW: TIFF compression 5
    o.jpgProgressive = true;
    CRecordingReport report;
    ASSERT_EQ(Write(dir.filePath("l.tiff"), p, report, nullptr, {}, o), EWriteStatus::Ok);
    EXPECT_EQ(ExivValue(dir.filePath("l.tiff").toStdString(), "Exif.Image.Compression"), "5");
    ASSERT_EQ(Write(dir.filePath("p.jpg"), p, report, nullptr, {}, o), EWriteStatus::Ok);
    QFile jpeg(dir.filePath("p.jpg"));
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(jpeg.readAll().contains(QByteArray("\xFF\xC2", 2)));  // progressive frame
}

TEST(ResultWriter, MasterMetadataResolutionAndThumbnail) {
    QTemporaryDir dir;
    // The master: a JPEG with an ICC profile and 72 dpi (FreeImage) and an EXIF maker (exiv2).
    const QString master = dir.filePath("master.jpg");
    {
        Bitmap m(FreeImage_Allocate(8, 6, 24));
        // A header-only display profile (132 bytes, no tags) that exiv2 and libpng accept.
        std::vector<BYTE> icc(132, 0);
        icc[3] = 132;
        icc[8] = 0x02, icc[9] = 0x10;  // version 2.1
        std::memcpy(&icc[12], "mntrRGB XYZ ", 12);
        std::memcpy(&icc[36], "acsp", 4);
        const BYTE d50[12] = {0, 0, 0xF6, 0xD6, 0, 1, 0, 0, 0, 0, 0xD3, 0x2D};
        std::memcpy(&icc[68], d50, 12);
        FreeImage_CreateICCProfile(m.bmp, icc.data(), long(icc.size()));
        FreeImage_SetDotsPerMeterX(m.bmp, 2835);
        FreeImage_SetDotsPerMeterY(m.bmp, 2835);
        ASSERT_TRUE(FreeImage_Save(FIF_JPEG, m.bmp, master.toStdString().c_str(), 90));
        auto image = Exiv2::ImageFactory::open(master.toStdString());
        image->readMetadata();
        image->exifData()["Exif.Image.Make"] = "Kamerawerk";
        image->writeMetadata();
    }
    const std::vector<uint16_t> p = TestPicture();
    Export::SWriterOptions series;
    series.seriesMasterDpi = 72;
    for (const char* name : {"m.tif", "m.jpg", "m.tiff", "m.tif32", "m.png"}) {
        SCOPED_TRACE(name);
        CRecordingReport report;
        ASSERT_EQ(Write(dir.filePath(name), p, report, nullptr, master, series), EWriteStatus::Ok);
        const QString file = Export::ResultTargetFile(dir.filePath(name));
        Bitmap back(LoadWritten(file));
        ASSERT_NE(back.bmp, nullptr);
        // (libpng drops this tag-less profile from the PNG.)
        if (QString(name) != "m.png") {
            EXPECT_EQ(FreeImage_GetICCProfile(back.bmp)->size, 132u);
        }
        // 72 dpi as dots per metre: trunc(72 / 0.0254) = 2834 (a file storing whole dpi gives 2835).
        EXPECT_NEAR(double(FreeImage_GetDotsPerMeterX(back.bmp)), 2834.0, 1.0);
        if (QString(name) != "m.png") {
            EXPECT_EQ(ExivValue(file.toStdString(), "Exif.Image.Make"), "Kamerawerk");
            EXPECT_EQ(ExivValue(file.toStdString(), "Iptc.Application2.Program"), "VERSION_NAME QUIETRA EDITION_NAM");
        }
    }
    // Without a series the copy says 300 dpi (11811 dots per metre).
    CRecordingReport report;
    ASSERT_EQ(Write(dir.filePath("n.tiff"), p, report, nullptr, master), EWriteStatus::Ok);
    Bitmap noSeries(LoadWritten(dir.filePath("n.tiff")));
    EXPECT_NEAR(double(FreeImage_GetDotsPerMeterX(noSeries.bmp)), 11811.0, 1.0);
    // The float and raw formats take nothing from the master.
    for (const char* name : {"m.ppm", "m.pfm", "m.exr", "m.hdr"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(Write(dir.filePath(name), p, report, nullptr, master, series), EWriteStatus::Ok);
        Bitmap back(LoadWritten(dir.filePath(name)));
        ASSERT_NE(back.bmp, nullptr);
        EXPECT_EQ(FreeImage_GetICCProfile(back.bmp)->size, 0u);
        EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, back.bmp), 0u);
    }
    // The JPEG carries its thumbnail (at most 100 pixels a side: this picture's 97 x 61).
    Bitmap jpeg(LoadWritten(dir.filePath("m.jpg")));
    FIBITMAP* thumb = FreeImage_GetThumbnail(jpeg.bmp);
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(thumb), 97u);
}

TEST(ResultWriter, AFailedWriteKeepsTheOldFileAndNamesTheCallersPath) {
    QTemporaryDir dir;
    const std::vector<uint16_t> p = TestPicture();
    // The target is a folder: nothing can replace it.
    ASSERT_TRUE(QDir(dir.path()).mkdir("busy.tiff"));
    CRecordingReport report;
    EXPECT_EQ(Write(dir.filePath("busy.tiff"), p, report), EWriteStatus::WriteFailed);
    EXPECT_TRUE(Reported(report, "Dateifehler: " + dir.filePath("busy.tiff") + " konnte nicht erstellt werden", 2));
    EXPECT_FALSE(Reported(report, "Speichern erfolgreich", 0));
    EXPECT_TRUE(QFileInfo(dir.filePath("busy.tiff")).isDir());
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"busy.tiff"});
    // An existing file stays as it was when the new picture cannot be written (a picture of no
    // pixels), and the writer says so.
    QFile old(dir.filePath("old.tiff"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier result");
    old.close();
    CRecordingReport empty;
    EXPECT_EQ(Export::SaveImageToFile(dir.filePath("old.tiff"), {nullptr, 0, 0, nullptr}, {}, {}, nullptr, {}, empty),
              EWriteStatus::InvalidImage);
    EXPECT_TRUE(Reported(empty, dir.filePath("old.tiff"), 2));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("earlier result"));
    // A missing folder: the message names the path as given, ".pn8" included.
    CRecordingReport missing;
    const QString undo = dir.filePath("nofolder/undo.pn8");
    EXPECT_EQ(Write(undo, p, missing), EWriteStatus::WriteFailed);
    EXPECT_TRUE(Reported(missing, undo, 2));
}

// ---------------------------------------------------------------------------------------------
// The crop record

namespace {

SCropData CropOf(float l, float t, float r, float b) {
    SCropData c;
    c.CropRect.SetRect(l, t, r, b);
    return c;
}

}  // namespace

TEST(ResultWriterCrop, WholePictureWithoutCaptionOrTargetIsUnchanged) {
    QTemporaryDir dir;
    const std::vector<uint16_t> p = TestPicture();
    const SCropData whole;
    CRecordingReport report;
    ASSERT_EQ(Write(dir.filePath("w.tiff"), p, report, &whole), EWriteStatus::Ok);
    Bitmap back(LoadWritten(dir.filePath("w.tiff")));
    ASSERT_EQ(int(FreeImage_GetWidth(back.bmp)), kW);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            ASSERT_EQ(Sample(back.bmp, x, y, 0), p[(size_t(y) * kW + x) * 3]) << x << "," << y;
}

TEST(ResultWriterCrop, CropTargetAndScale) {
    const std::vector<uint16_t> p = TestPicture();
    // 0.25 .. 0.75 of 97 x 61: columns trunc(24.25) = 24 .. trunc(72.75) = 72, rows 15 .. 45.
    SCropData crop = CropOf(0.25f, 0.25f, 0.75f, 0.75f);
    std::vector<uint16_t> out;
    int w = 0, h = 0;
    CRecordingReport report;
    ASSERT_TRUE(Export::ApplyCropRecord(p.data(), kW, kH, crop, out, &w, &h, report));
    ASSERT_EQ(w, 48);
    ASSERT_EQ(h, 30);
    EXPECT_EQ(out[0], p[(size_t(15) * kW + 24) * 3]);
    EXPECT_EQ(out.back(), p[(size_t(44) * kW + 71) * 3 + 2]);
    // A target equal to the crop does not scale.
    crop.iTargetWidth = 48;
    crop.iTargetHeight = 30;
    std::vector<uint16_t> same;
    ASSERT_TRUE(Export::ApplyCropRecord(p.data(), kW, kH, crop, same, &w, &h, report));
    EXPECT_EQ(same, out);
    // Another target scales the crop to it.
    crop.iTargetWidth = 24;
    crop.iTargetHeight = 15;
    ASSERT_TRUE(Export::ApplyCropRecord(p.data(), kW, kH, crop, out, &w, &h, report));
    EXPECT_EQ(w, 24);
    EXPECT_EQ(h, 15);
    EXPECT_EQ(out.size(), size_t(24) * 15 * 3);
    // A target on the whole picture scales it alone.
    SCropData whole;
    whole.iTargetWidth = 50;
    whole.iTargetHeight = 31;
    ASSERT_TRUE(Export::ApplyCropRecord(p.data(), kW, kH, whole, out, &w, &h, report));
    EXPECT_EQ(w, 50);
    EXPECT_EQ(h, 31);
    EXPECT_TRUE(report.entries.empty());
}

TEST(ResultWriterCrop, CaptionImageSizeHalvesLargeCrops) {
    struct { int cw, ch, w, h, factor; } rows[] = {
        {30000, 20000, 15000, 10000, 2},  // area 6e8 is above 2^29 - 1
        {1000, 800, 1000, 800, 1},
        {40000, 100, 20000, 50, 2},       // a side above 32767
        {70000, 3, 17500, 1, 4},          // the short side stays at least 1
        {23170, 23170, 23170, 23170, 1},  // 536,848,900 pixels: just under the limit
    };
    for (const auto& r : rows) {
        int f = 0;
        EXPECT_EQ(Export::CaptionImageSize(r.cw, r.ch, &f), QSize(r.w, r.h)) << r.cw << "x" << r.ch;
        EXPECT_EQ(f, r.factor) << r.cw << "x" << r.ch;
    }
}

TEST(ResultWriterCrop, BlankCaptionChangesNothing) {
    EnsureTestApp();
    const std::vector<uint16_t> p = TestPicture();
    SCropData crop = CropOf(0.25f, 0.25f, 0.75f, 0.75f);
    std::vector<uint16_t> plain, blank;
    int w = 0, h = 0;
    CRecordingReport report;
    ASSERT_TRUE(Export::ApplyCropRecord(p.data(), kW, kH, crop, plain, &w, &h, report));
    crop.strText = "    ";
    crop.bSubtitleBackground = true;
    ASSERT_TRUE(Export::ApplyCropRecord(p.data(), kW, kH, crop, blank, &w, &h, report));
    EXPECT_EQ(blank, plain);
}

TEST(ResultWriterCrop, CaptionIsBurnedInAndItsBoxStopsShortOfTheEdges) {
    EnsureTestApp();
    // A flat grey 200 x 120 picture, the caption at the bottom with size class 2 (large).
    constexpr int w = 200, h = 120;
    const std::vector<uint16_t> p(size_t(w) * h * 3, 40000);
    SCropData crop;
    crop.strText = "WWWWWWWWWWWWW";
    crop.iSubtitleSize = 2;
    std::vector<uint16_t> plain, boxed;
    int ow = 0, oh = 0;
    CRecordingReport report;
    ASSERT_TRUE(Export::ApplyCropRecord(p.data(), w, h, crop, plain, &ow, &oh, report));
    ASSERT_EQ(ow, w);
    // Caption pixels: (picture * 76 + 65535 * 180) >> 8, at least 65535 * 180 / 256 = 46079 and
    // above the grey 40000, which the shadow only darkens.
    int lit = 0, litTop = h, litBottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (plain[(size_t(y) * w + x) * 3] >= 46079) ++lit, litTop = std::min(litTop, y), litBottom = std::max(litBottom, y);
    EXPECT_GT(lit, 20);
    // Size class 2: point size min(200, 120) / 20 = 6; margin 120 / 20 = 6: the text sits in the
    // lower half, above the margin.
    EXPECT_GT(litTop, h / 2);
    EXPECT_LT(litBottom, h - 6);
    // The box darkens more pixels, but never the last column or row.
    crop.bSubtitleBackground = true;
    ASSERT_TRUE(Export::ApplyCropRecord(p.data(), w, h, crop, boxed, &ow, &oh, report));
    int changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (boxed[(size_t(y) * w + x) * 3] != plain[(size_t(y) * w + x) * 3]) {
                ++changed;
                EXPECT_LT(x, w - 1);
                EXPECT_LT(y, h - 1);
            }
    EXPECT_GT(changed, 0);
    for (int x = 0; x < w; ++x) EXPECT_EQ(boxed[(size_t(h - 1) * w + x) * 3], plain[(size_t(h - 1) * w + x) * 3]);
}
