/*
 * Turns an RGB48 result picture into an image file through FreeImage. SaveImageToFile first
 * releases the engine's scratch block under the engine lock and picks the format row from the
 * path's ending. When a crop record is given, it runs ApplyCropRecord, which crops, paints and
 * shades the caption, darkens its background and rescales. It then allocates a bitmap of the row's
 * depth, fills it, copies the master's metadata, adds a thumbnail, computes the save flags and
 * writes to ResultTargetFile. Errors go to the report at level 2 on kSaveStep; CErrorKeepingReport
 * keeps the first of them instead of forwarding it.
 */
#include "mainwindow/export/ResultWriter.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <new>

#include "batch/crop/CaptionPainter.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/FreeImageConvert.h"
#include "engine/imaging/Rescale.h"
#include "engine/imaging/View.h"
#include "mainwindow/output/ResultTags.h"

namespace Export {

namespace {

// All texts use the "ZyrMainWindow" translation context.
QString Tr(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }

QString FileError(const QString& path) {
    return Tr("Dateifehler:") + " " + path + " " + Tr("konnte nicht erstellt werden");
}

// Flushes after each line so traces appear at once, even if the process stops later.
void Trace(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Whole milliseconds since start, truncated.
QString Ms(double start) { return QString::number(qint64(MP_GetElapsedMs(start))); }

// Columns: ending, depth, FreeImage format, report text, takes master metadata, gets a thumbnail.
// No ending is a suffix of another, so the row order does not decide a match. ".pn8" writes an
// 8-bit PNG and ".tif32" a float TIFF, both under the names that ResultTargetFile gives.
constexpr SResultFormat kFormats[] = {
    {".tif", EDepth::Eight, FIF_TIFF, "wird als 8-Bit .tif gespeichert.", true, true},
    {".pn8", EDepth::Eight, FIF_PNG, "wird als 8-Bit .png gespeichert.", true, false},
    {".jpg", EDepth::Eight, FIF_JPEG, "wird als 8-Bit .jpg gespeichert.", true, true},
    {".tiff", EDepth::Sixteen, FIF_TIFF, "wird als 16-Bit .tiff gespeichert.", true, true},
    {".png", EDepth::Sixteen, FIF_PNG, "wird als 16-Bit .png gespeichert.", true, false},
    {".jp2", EDepth::Sixteen, FIF_JP2, "wird als 16-Bit .jp2 gespeichert.", true, false},
    {".ppm", EDepth::Sixteen, FIF_PPMRAW, "wird als 16-Bit .ppm gespeichert.", false, false},
    {".hdr", EDepth::Float, FIF_HDR, "wird als Zyr .hdr gespeichert.", false, false},
    {".exr", EDepth::Float, FIF_EXR, "wird als OpenEXR .exr gespeichert.", false, false},
    {".tif32", EDepth::Float, FIF_TIFF, "wird als 32-Bit .tif32 gespeichert.", true, false},
    {".pfm", EDepth::Float, FIF_PFM, "wird als 32-Bit .pfm gespeichert.", false, false},
};

// Owns one FreeImage bitmap and unloads it on destruction, so every early return frees it. Copying
// is deleted so a bitmap is never unloaded twice.
struct BitmapHolder {
    FIBITMAP* bitmap = nullptr;
    BitmapHolder() = default;
    explicit BitmapHolder(FIBITMAP* b) : bitmap(b) {}
    BitmapHolder(const BitmapHolder&) = delete;
    BitmapHolder& operator=(const BitmapHolder&) = delete;
    ~BitmapHolder() {
        if (bitmap) FreeImage_Unload(bitmap);
    }
};

// A zero-filled or copied buffer of n samples, empty when the memory cannot be had.
bool Allocate(std::vector<uint16_t>& buffer, size_t n) {
    try {
        // assign zero-fills the buffer; PaintCaptionMask and the compositing in ApplyCropRecord
        // rely on unpainted samples being 0.
        buffer.assign(n, 0);
        return true;
    } catch (const std::bad_alloc&) {
        buffer.clear();
        // Releases any capacity the vector still held.
        buffer.shrink_to_fit();
        return false;
    }
}

// Caption mask of the crop: 65535 in all three samples where the caption painted a non-black
// pixel. False when the caption image cannot be made.
bool PaintCaptionMask(const SCropData& crop, int cw, int ch, uint16_t* mask) {
    int factor = 1;
    // factor 1 means the caption is painted at the crop's own size.
    const QSize size = CaptionImageSize(cw, ch, &factor);
    Trace("QImage scaling Faktor: " + QString::number(factor) + " - " + QString::number(size.width()) + "," +
          QString::number(size.height()));
    QImage caption(size, QImage::Format_RGB32);
    if (caption.isNull()) return false;
    // The caption's point size counts in pixels: 72 dots per inch.
    caption.setDotsPerMeterX(2835);
    caption.setDotsPerMeterY(2835);
    // A black background makes every pixel the caption paints non-black, and only those pixels
    // enter the mask.
    caption.fill(QColor(0, 0, 0, 255));
    {
        // The painter's scope ends before the scanlines are read, so painting is finished.
        QPainter painter(&caption);
        PaintSubtitleOnDevice(painter, crop);
    }
    // Example: a 40000 x 20000 crop is painted at 20000 x 10000 (factor 2), so sx = 0.5 and crop
    // column 39999 reads caption column 19999.
    const float sx = float(size.width()) / float(cw);
    const float sy = float(size.height()) / float(ch);
    for (int y = 0; y < ch; ++y) {
        // The min keeps rounding from reading past the caption's last row; the same holds for
        // columns below.
        const int cy = factor == 1 ? y : std::min(int(float(y) * sy), size.height() - 1);
        const QRgb* line = reinterpret_cast<const QRgb*>(caption.constScanLine(cy));
        uint16_t* row = mask + size_t(y) * size_t(cw) * 3;
        for (int x = 0; x < cw; ++x) {
            const int cx = factor == 1 ? x : std::min(int(float(x) * sx), size.width() - 1);
            const QRgb p = line[cx];
            // A painted pixel marks all three samples. Unpainted pixels keep the 0 from Allocate.
            if (qRed(p) || qGreen(p) || qBlue(p)) row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = 65535;
        }
    }
    Trace("CropData.strText=" + QString::fromLatin1(crop.strText.toLatin1()));
    return true;
}

}  // namespace

void CErrorKeepingReport::Message(int step, const QString& text, int level, float progress) {
    // Errors (level 2 and above) are kept rather than forwarded; only the first is kept and later
    // ones are dropped.
    if (level >= 2) {
        if (error.isEmpty()) error = text;
        return;
    }
    m_next.Message(step, text, level, progress);
}

void CErrorKeepingReport::Text(int step, const QString& text, int level) {
    // Same rule as Message: the first error is kept, lower levels are forwarded.
    if (level >= 2) {
        if (error.isEmpty()) error = text;
        return;
    }
    m_next.Text(step, text, level);
}

const SResultFormat* ResultFormatOf(const QString& path) {
    // Lower-casing makes ".TIF" and ".tif" the same row.
    const QString lower = path.toLower();
    for (const SResultFormat& row : kFormats)
        if (lower.endsWith(QLatin1String(row.extension))) return &row;
    return nullptr;
}

QString ResultTargetFile(const QString& path) {
    const QString lower = path.toLower();
    // Only the suffix is replaced and the stem keeps its case: "Photo.PN8" becomes "Photo.png".
    if (lower.endsWith(".pn8")) return path.left(path.size() - 4) + ".png";
    if (lower.endsWith(".tif32")) return path.left(path.size() - 6) + ".tif";
    return path;
}

int ResultSaveFlags(const SResultFormat& format, const SWriterOptions& options, std::optional<int> jpegQuality) {
    const QLatin1String ext(format.extension);
    if (format.format == FIF_TIFF) {
        static const int kTiff[] = {TIFF_NONE, TIFF_PACKBITS, TIFF_DEFLATE, TIFF_LZW};
        // A combo index outside 0..3 gives flags 0, FreeImage's default for the format.
        return options.tifCompression >= 0 && options.tifCompression < 4 ? kTiff[options.tifCompression] : 0;
    }
    if (format.format == FIF_PNG) {
        // Gallery mode on ".pn8" returns no compression and also ignores interlacing.
        if (ext == QLatin1String(".pn8") && options.galleryMode) return PNG_Z_NO_COMPRESSION;
        static const int kPng[] = {PNG_Z_NO_COMPRESSION, PNG_Z_BEST_SPEED, PNG_Z_DEFAULT_COMPRESSION,
                                   PNG_Z_BEST_COMPRESSION};
        int flags = options.pngCompression >= 0 && options.pngCompression < 4 ? kPng[options.pngCompression] : 0;
        if (options.pngInterlace) flags |= PNG_INTERLACED;
        return flags;
    }
    if (format.format == FIF_JPEG) {
        // The quality sits in the low bits and the option flags are ORed on top. Example:
        // jpegQuality unset, slider 100 and optimize on give 100 | JPEG_OPTIMIZE; jpegQuality 0
        // falls back to the slider.
        const int quality = jpegQuality && *jpegQuality >= 1 && *jpegQuality <= 100
                                ? *jpegQuality
                                : std::clamp(options.jpgQuality, 1, 100);
        int flags = quality;
        if (options.jpgOptimize) flags |= JPEG_OPTIMIZE;
        if (options.jpgProgressive) flags |= JPEG_PROGRESSIVE;
        return flags;
    }
    if (format.format == FIF_EXR) return EXR_NONE;
    // JP2, PPM, HDR and PFM are saved with flags 0.
    return 0;
}

QSize CaptionImageSize(int cw, int ch, int* factor) {
    // 64-bit values keep w * h from overflowing. Example: 50000 x 30000 halves once to 25000 x
    // 15000, with factor 2 and area 375,000,000.
    int64_t w = cw, h = ch;
    int f = 1;
    while (w > 32767 || h > 32767 || w * h > 536870911) {
        w /= 2;
        h /= 2;
        f *= 2;
    }
    if (factor) *factor = f;
    // A very thin crop can halve a side to 0, which is raised to 1 here.
    return QSize(int(std::max<int64_t>(w, 1)), int(std::max<int64_t>(h, 1)));
}

bool ApplyCropRecord(const uint16_t* image, int width, int height, const SCropData& crop,
                     std::vector<uint16_t>& out, int* outWidth, int* outHeight, Output::ISaveReport& report) {
    const uint16_t* current = image;
    int w = width, h = height;
    std::vector<uint16_t> cropped;
    // The code treats r.x2 and r.y2 as one past the crop's last column and row.
    const SCropPixels r = CalcCropRect(crop, width, height);
    const int cw = r.Width(), ch = r.Height();
    if (cw > 0 && ch > 0) {
        std::vector<uint16_t> work;
        // cropped first holds the caption mask and is then overwritten in place with the result.
        // work is a writable copy of the whole picture, because the input is never modified.
        if (!Allocate(cropped, size_t(cw) * size_t(ch) * 3) ||
            !Allocate(work, size_t(width) * size_t(height) * 3)) {
            // After a failed allocation, current still points at the input, so the target scale
            // below can still run on the uncropped picture. The report is information (level 0),
            // not an error.
            cropped = {};
            report.Text(kSaveStep, Tr("Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."), 0);
        } else {
            std::copy(image, image + size_t(width) * size_t(height) * 3, work.begin());
            uint16_t* mask = cropped.data();
            const bool caption = !crop.strText.isEmpty();
            if (caption) {
                const double start = MP_GetTimeStamp();
                PaintCaptionMask(crop, cw, ch, mask);
                Trace(Ms(start) + " ms - Paint subtitle to QImage");
            }
            Trace("Crop Dimension: " + QString::number(width) + "," + QString::number(height) + " to " +
                  QString::number(cw) + "," + QString::number(ch));
            // The bounds start inverted (minX = r.x2 > maxX = r.x1), so the first mask pixel sets
            // them, and minX > maxX afterwards means no pixel was painted.
            int minX = r.x2, maxX = r.x1, minY = r.y2, maxY = r.y1;
            if (caption) {
                const double start = MP_GetTimeStamp();
                for (int y = 0; y < ch; ++y)
                    for (int x = 0; x < cw; ++x)
                        if (mask[(size_t(y) * cw + x) * 3]) {
                            minX = std::min(minX, r.x1 + x);
                            maxX = std::max(maxX, r.x1 + x);
                            minY = std::min(minY, r.y1 + y);
                            maxY = std::max(maxY, r.y1 + y);
                        }
                Trace(Ms(start) + " ms - Find minimum rectangle of Text (" + QString::number(minX) + "," +
                      QString::number(minY) + ")-(" + QString::number(maxX) + "," + QString::number(maxY) + ")");
            }
            // A caption that painted no pixel (minX > maxX) leaves the picture as it is.
            if (caption && minX <= maxX) {
                double start = MP_GetTimeStamp();
                // Shading receives the text's bounds and the crop's inclusive bounds (x2 - 1, y2 -
                // 1).
                MP_MT_ShadeAroundMask(work.data(), mask, width, cw, ch, minX, maxX, minY, maxY, r.x1, r.x2 - 1, r.y1,
                                      r.y2 - 1);
                Trace(Ms(start) + " ms - Paint Text Shadows");
                if (crop.bSubtitleBackground) {
                    start = MP_GetTimeStamp();
                    // Example: text 60 rows tall gives (60 / 6)^0.8 = 6.31, truncated to 6, plus 1
                    // = 7. Text one row tall gives 0 + 1 = 1, raised to the minimum of 2.
                    const int pad = std::max(int(std::trunc(std::pow(float(maxY - minY) / 6.0f, 0.8f))) + 1, 2);
                    int left = minX - pad, right = maxX + pad, top = minY - pad, bottom = maxY + pad;
                    // Each pass clamps the rectangle to the crop, darkens it and grows it by one
                    // pixel. The centre is therefore darkened four times (0.9375^4 ≈ 0.77) and the
                    // outermost ring once.
                    for (int pass = 0; pass < 4; ++pass) {
                        // The crop's last column and row are never darkened.
                        left = std::max(left, r.x1);
                        top = std::max(top, r.y1);
                        if (right >= r.x2) right = r.x2 - 1;
                        if (bottom >= r.y2) bottom = r.y2 - 1;
                        for (int y = top; y < bottom; ++y) {
                            uint16_t* p = work.data() + (size_t(y) * width + left) * 3;
                            for (int x = left; x < right; ++x, p += 3)
                                for (int c = 0; c < 3; ++c) p[c] = uint16_t((uint32_t(p[c]) * 240) >> 8);
                        }
                        --left, --top, ++right, ++bottom;
                    }
                    Trace(Ms(start) + " ms - Paint Text Background");
                }
            }
            const double copyStart = MP_GetTimeStamp();
            // Unmarked pixels take the worked picture. Marked pixels blend 76/256 of the picture
            // with 180/256 of the mask: over black a caption pixel becomes 65535 * 180 >> 8 =
            // 46079, and over white it stays 65535.
            for (int y = 0; y < ch; ++y) {
                const uint16_t* src = work.data() + (size_t(r.y1 + y) * width + r.x1) * 3;
                uint16_t* dst = mask + size_t(y) * cw * 3;
                for (int x = 0; x < cw * 3; x += 3) {
                    // Testing the first sample is enough because the mask marks all three
                    // together.
                    if (dst[x] == 0) {
                        dst[x] = src[x], dst[x + 1] = src[x + 1], dst[x + 2] = src[x + 2];
                    } else {
                        for (int c = 0; c < 3; ++c)
                            dst[x + c] = uint16_t((uint32_t(src[x + c]) * 76 + uint32_t(dst[x + c]) * 180) >> 8);
                    }
                }
            }
            Trace(Ms(copyStart) + " ms - Copy Text to Image");
            current = cropped.data();
            w = cw;
            h = ch;
        }
    }
    const int tw = crop.iTargetWidth, th = crop.iTargetHeight;
    // Scaling runs only when both target sides are positive and differ from the current size.
    if (tw > 0 && th > 0 && (tw != w || th != h)) {
        std::vector<uint16_t> scaled;
        if (Allocate(scaled, size_t(tw) * size_t(th) * 3)) {
            // The whole current picture (the crop result, or the input) is scaled to tw x th. If
            // that allocation fails, the crop result is returned unscaled.
            MP_MT_RescaleRegion(float(tw), float(th), float(tw), float(w), float(h), 0.0f, 0.0f, float(w), float(h),
                                current, scaled.data());
            out = std::move(scaled);
            *outWidth = tw;
            *outHeight = th;
            return true;
        }
    }
    // No crop rectangle (or a failed crop) and no scale: false, and the caller keeps the input
    // picture.
    if (current == image) return false;
    out = std::move(cropped);
    *outWidth = w;
    *outHeight = h;
    return true;
}

EWriteStatus SaveImageToFile(const QString& path, const SResultPicture& picture, std::optional<int> jpegQuality,
                             const SWriterOptions& options, const SCropData* crop, const QString& masterPath,
                             Output::ISaveReport& report) {
    {
        // The shared scratch block may be in use by a kernel on another thread.
        const std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        // The scratch block is released before any of the large buffers below are allocated.
        MP_FreeScratchBuffer();
    }
    const SResultFormat* format = ResultFormatOf(path);
    if (!format) {
        // These failures are errors (level 2), which CErrorKeepingReport keeps.
        report.Text(kSaveStep, FileError(path), 2);
        return EWriteStatus::UnknownFormat;
    }
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0) {
        report.Text(kSaveStep, FileError(path), 2);
        return EWriteStatus::InvalidImage;
    }
    const uint16_t* image = picture.pixels;
    int width = picture.width, height = picture.height;
    std::vector<uint16_t> changed;
    // Without a crop record, or with one that changes nothing, image stays the caller's pixels.
    if (!crop) {
        if (MP_UI_GetLogOutput()) Trace("CropData=NULL");
    } else if (ApplyCropRecord(image, width, height, *crop, changed, &width, &height, report)) {
        image = changed.data();
    }

    bool rawWithoutExif = false;
    BitmapHolder master;
    // Only rows marked for metadata load the master. rawWithoutExif later passes the master's path
    // on to the saver.
    if (format->metadata) master.bitmap = Output::LoadMasterBitmap(masterPath, &rawWithoutExif);

    BitmapHolder out;
    // Eight gives a 24-bit bitmap, Sixteen RGB16 and Float RGBF, each with the picture's current
    // size.
    switch (format->depth) {
        case EDepth::Eight: out.bitmap = FreeImage_AllocateT(FIT_BITMAP, width, height, 24); break;
        case EDepth::Sixteen: out.bitmap = FreeImage_AllocateT(FIT_RGB16, width, height); break;
        case EDepth::Float: out.bitmap = FreeImage_AllocateT(FIT_RGBF, width, height); break;
    }
    if (!out.bitmap) {
        report.Message(kSaveStep, Tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
        return EWriteStatus::NoMemory;
    }
    switch (format->depth) {
        case EDepth::Eight: MP_MT_CopyToFreeImage24(width, height, out.bitmap, image); break;
        case EDepth::Sixteen: MP_MT_CopyToFreeImage48(width, height, out.bitmap, image); break;
        case EDepth::Float:
            // Prepared floats and the fuse callback describe the uncropped picture, so both are
            // used only without a crop record. Otherwise the 16-bit picture is converted.
            if (!crop && picture.floatImage) {
                Trace("--> 32bit image from prepared buffer \r\n");
                MP_MT_CopyFloatToFreeImageFloat(width, height, out.bitmap, picture.floatImage);
            } else if (!crop && picture.fuse && picture.fuse(out.bitmap)) {
                Trace("--> 32bit image from Zyr fusion \r\n");
            } else {
                Trace("--> 32bit image from 16bit image \r\n");
                MP_MT_CopyToFreeImageFloat(width, height, out.bitmap, image);
            }
            break;
    }
    report.Progress(kSaveStep, 0.5f);
    report.Message(kSaveStep, path + " " + Tr(format->message), 0, 0.5f);
    if (master.bitmap) {
        int dpi = options.seriesMasterDpi;
        // -1 takes the master's own resolution: for example 11811 dots per metre * 0.0254 rounds
        // to 300 dpi.
        if (dpi < 0) dpi = int(std::lround(double(FreeImage_GetDotsPerMeterX(master.bitmap)) * 0.0254));
        Output::CloneMasterMetadata(master.bitmap, out.bitmap, dpi);
    }
    if (format->thumbnail) {
        // The thumbnail is at most 100 pixels on its longer side; if it cannot be made, the save
        // goes on without one.
        if (FIBITMAP* thumb = FreeImage_MakeThumbnail(out.bitmap, 100, TRUE)) {
            FreeImage_SetThumbnail(out.bitmap, thumb);
            FreeImage_Unload(thumb);
        }
    }
    const int flags = ResultSaveFlags(*format, options, jpegQuality);
    // The file written is ResultTargetFile(path), so "x.pn8" lands as "x.png", while the error
    // message names the caller's path.
    if (!Output::SaveResultBitmap(out.bitmap, FREE_IMAGE_FORMAT(format->format), ResultTargetFile(path), flags,
                                  rawWithoutExif ? masterPath : QString())) {
        report.Text(kSaveStep, FileError(path), 2);
        return EWriteStatus::WriteFailed;
    }
    report.Message(kSaveStep, Tr("Speichern erfolgreich"), 0, 1.0f);
    return EWriteStatus::Ok;
}

}  // namespace Export
