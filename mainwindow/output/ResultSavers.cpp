/*
 * Writes results that the ordinary writer does not cover: float pictures by their ending, and
 * single exposures with their weight as alpha. Pixels are copied into a FreeImage bitmap, and the
 * master picture's metadata is cloned onto it. Every save goes through SaveResultBitmap, whose
 * finish step adds TIFF metadata and, for a RAW master without EXIF, the RAW file's own EXIF.
 * Outcomes reach the caller only through an ISaveReport on step kStep. The default report is one
 * shared object that forwards to ZyrProgressThread.
 */
#include "mainwindow/output/ResultSavers.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

#include "app/Progress.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/PictureFile.h"
#include "mainwindow/output/ResultTags.h"
#include "mainwindow/output/TiffMetadata.h"
#include "model/FreeImageIO.h"

namespace Output {

namespace {

class CProgressSaveReport : public ISaveReport {
public:
    void Message(int step, const QString& text, int level, float progress) override {
        ZyrProgressThread::SendMessage(step, text, level, progress);
    }
    void Text(int step, const QString& text, int level) override { ZyrProgressThread::SendText(step, text, level); }
    void Progress(int step, float progress) override { ZyrProgressThread::SendProgress(step, progress); }
};

// Every report of these savers uses this step.
constexpr int kStep = 4;

QString Tr(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }

QString FileError(const QString& path) {
    return Tr("Dateifehler:") + " " + path + " " + Tr("konnte nicht erstellt werden");
}

QString NoMemory() { return Tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."); }

// Flushed at once so the line is out even if the save later stops the program.
void Trace(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Unloads its bitmap on scope exit, so each early return releases the master and the output.
struct BitmapHolder {
    FIBITMAP* bitmap = nullptr;
    ~BitmapHolder() {
        if (bitmap) FreeImage_Unload(bitmap);
    }
};

// A null correction means the weight alone. Example: 65000 + 1000 clamps to 65535, and 100 +
// (−200) clamps to 0.
inline unsigned Alpha16(const ushort* weight, const short* correction, size_t i) {
    const int sum = int(weight[i]) + int(correction ? correction[i] : 0);
    return unsigned(std::clamp(sum, 0, 65535));
}

}  // namespace

FIBITMAP* LoadMasterBitmap(const QString& masterPath, bool* rawWithoutExif) {
    *rawWithoutExif = false;
    if (masterPath.isEmpty()) return nullptr;
    FREE_IMAGE_FORMAT format = FiGetFileType(masterPath, 0);
    // The content decides first; the file name is the fallback when the content gives no type.
    if (format == FIF_UNKNOWN) format = FiGetFIFFromFilename(masterPath);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) return nullptr;
    // A camera RAW is read as its embedded preview, not decoded in full.
    FIBITMAP* master = ReadBitmapFile(format, masterPath, format == FIF_RAW ? RAW_PREVIEW : 0);
    if (master && MP_UI_GetLogOutput()) Trace("Load Master to CloneMetaData: " + masterPath);
    *rawWithoutExif = master && format == FIF_RAW && FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, master) == 0 &&
                      FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, master) == 0;
    return master;
}

bool SaveResultBitmap(FIBITMAP* bitmap, FREE_IMAGE_FORMAT format, const QString& file, int flags,
                      const QString& exifSource) {
    // Kept outside the lambda, which captures it by reference; the lambda is only used within this
    // call.
    const std::string source = exifSource.toStdString();
    return MP_SaveBitmap(file.toStdString(), bitmap, format, flags,
                         [&source](const std::string& encoded, FIBITMAP* b) {
                             // The finish runs on the file MP_SaveBitmap passes in. EXIF from the
                             // source is copied only after the TIFF metadata step succeeded.
                             return FinishResultFile(encoded, b) && (source.empty() || CopyExifFromFile(encoded, source));
                         })
        .ok();
}

ISaveReport& ProgressSaveReport() {
    // Created on first use and shared by every caller that takes the default report.
    static CProgressSaveReport report;
    return report;
}

FloatFormat FloatFormatOf(const QString& path) {
    // Lower-cased first, so ".HDR" and ".Tif32" are recognised too.
    const QString lower = path.toLower();
    if (lower.endsWith(".hdr")) return FloatFormat::Hdr;
    if (lower.endsWith(".exr")) return FloatFormat::Exr;
    if (lower.endsWith(".tif32")) return FloatFormat::Tif32;
    if (lower.endsWith(".pfm")) return FloatFormat::Pfm;
    return FloatFormat::None;
}

QString FloatTargetFile(const QString& path) {
    if (FloatFormatOf(path) != FloatFormat::Tif32) return path;
    // Six is the length of ".tif32": "out/a.tif32" becomes "out/a.tif".
    return path.left(path.size() - 6) + ".tif";
}

void SaveFloatImageToFile(const QString& path, int width, int height, FIBITMAP* image, ISaveReport& report) {
    (void)width;
    (void)height;
    MP_FreeScratchBuffer();
    const FloatFormat kind = FloatFormatOf(path);
    // The ending is checked before the image, so a bad ending is reported as a file error even
    // when the image is null.
    if (kind == FloatFormat::None) {
        report.Text(kStep, FileError(path), 2);
        return;
    }
    if (!image) {
        report.Message(kStep, NoMemory(), 2, 1.0f);
        return;
    }
    Trace("Saving " + path);
    FREE_IMAGE_FORMAT format = FIF_HDR;
    int flags = 0;
    const char* what = "";
    switch (kind) {
        case FloatFormat::Hdr: format = FIF_HDR; what = "wird als HDR .hdr gespeichert."; break;
        case FloatFormat::Exr: format = FIF_EXR; flags = EXR_NONE; what = "wird als OpenEXR .exr gespeichert."; break;
        case FloatFormat::Tif32: format = FIF_TIFF; flags = TIFF_LZW; what = "wird als 32-Bit .tif32 gespeichert."; break;
        case FloatFormat::Pfm: format = FIF_PFM; what = "wird als 32-Bit .pfm gespeichert."; break;
        case FloatFormat::None: break;
    }
    // Half-way progress before the encode, and 1.0 only after a successful save.
    report.Message(kStep, path + " " + Tr(what), 0, 0.5f);
    if (SaveResultBitmap(image, format, FloatTargetFile(path), flags))
        report.Message(kStep, Tr("Speichern erfolgreich"), 0, 1.0f);
    else
        report.Text(kStep, FileError(path), 2);
}

void SaveExposureWithWeight(const QString& target, const ushort* image, const ushort* weight,
                            const short* weightCorrection, unsigned width, unsigned height, bool weightAsAlpha,
                            const QString& masterPath, int seriesMasterDpi, ISaveReport& report) {
    MP_FreeScratchBuffer();
    bool rawWithoutExif = false;
    BitmapHolder master{LoadMasterBitmap(masterPath, &rawWithoutExif)};
    const QString lower = target.toLower();
    // The two tests exclude each other: ".tiff" does not end in ".tif".
    const bool eight = lower.endsWith(".tif");
    const bool sixteen = lower.endsWith(".tiff");
    // A save that cannot happen is a failure to report, not silence: an unknown ending, missing
    // pixels or a size FreeImage cannot hold.
    if ((!eight && !sixteen) || !image || (weightAsAlpha && !weight) || width == 0 || height == 0 ||
        width > unsigned(MP_PICTURE_MAX_SIDE) || height > unsigned(MP_PICTURE_MAX_SIDE)) {
        report.Text(kStep, FileError(target), 2);
        return;
    }
    // The 8-bit target is a 32-bit FIT_BITMAP, four bytes per pixel at the FI_RGBA offsets. The
    // 16-bit target is FIT_RGBA16.
    BitmapHolder out{eight ? FreeImage_AllocateT(FIT_BITMAP, int(width), int(height), 32)
                           : FreeImage_AllocateT(FIT_RGBA16, int(width), int(height))};
    if (!out.bitmap) {
        report.Text(kStep, NoMemory(), 2);
        return;
    }
    for (unsigned y = 0; y < height; ++y) {
        const size_t row = size_t(height - 1 - y) * width;
        // Three ushorts per RGB48 pixel, so the row offset is scaled by 3.
        const ushort* src = image + row * 3;
        BYTE* line = FreeImage_GetScanLine(out.bitmap, int(y));
        if (eight) {
            BYTE* px = line;
            for (unsigned x = 0; x < width; ++x, src += 3, px += 4) {
                // The high byte is kept: 0xABCD becomes 0xAB.
                px[FI_RGBA_RED] = BYTE(src[0] >> 8);
                px[FI_RGBA_GREEN] = BYTE(src[1] >> 8);
                px[FI_RGBA_BLUE] = BYTE(src[2] >> 8);
                px[FI_RGBA_ALPHA] = weightAsAlpha ? BYTE(Alpha16(weight, weightCorrection, row + x) >> 8) : BYTE(255);
            }
        } else {
            FIRGBA16* px = reinterpret_cast<FIRGBA16*>(line);
            for (unsigned x = 0; x < width; ++x, src += 3, ++px) {
                px->red = src[0];
                px->green = src[1];
                px->blue = src[2];
                px->alpha = weightAsAlpha ? WORD(Alpha16(weight, weightCorrection, row + x)) : WORD(65535);
            }
        }
    }
    CloneMasterMetadata(master.bitmap, out.bitmap, seriesMasterDpi);
    // The RAW file is named as EXIF source only when its preview carried no EXIF.
    if (!SaveResultBitmap(out.bitmap, FIF_TIFF, target, TIFF_NONE, rawWithoutExif ? masterPath : QString()))
        report.Text(kStep, FileError(target), 2);
}

}  // namespace Output
