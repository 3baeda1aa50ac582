// The savers for what the ordinary result writer does not handle: a 32-bit float result
// (".hdr", ".exr", ".tif32" written as LZW TIFF ".tif", ".pfm") and one exposure of a series with
// its fusion weight as alpha (".tif" 8-bit, ".tiff" 16-bit) and the master picture's metadata.
// No dialog, no widget: any thread. Files are written under a temporary name and renamed over
// the target, so a failed save leaves an existing file as it was. Success and failure are told
// through the progress reports on step 4 (level 0 information, 2 error).
#pragma once

#include <FreeImage.h>

#include <QString>

namespace Output {

// Where the savers report; the default goes to ZyrProgressThread.
class ISaveReport {
public:
    virtual ~ISaveReport() = default;
    virtual void Message(int step, const QString& text, int level, float progress) = 0;
    virtual void Text(int step, const QString& text, int level) = 0;
    virtual void Progress(int step, float progress) { (void)step, (void)progress; }
};
ISaveReport& ProgressSaveReport();

// The master picture for its metadata, null when it is missing or cannot be read (the caller
// unloads it). rawWithoutExif tells a camera RAW whose embedded preview came without EXIF: the
// save then takes the EXIF from the RAW file itself (exifSource of SaveResultBitmap).
FIBITMAP* LoadMasterBitmap(const QString& masterPath, bool* rawWithoutExif);

// Writes a result bitmap (kept by the caller) through MP_SaveBitmap with the result files'
// metadata finish; true on success.
bool SaveResultBitmap(FIBITMAP* bitmap, FREE_IMAGE_FORMAT format, const QString& file, int flags,
                      const QString& exifSource = QString());

// The float formats by the lower-cased path's ending.
enum class FloatFormat { None, Hdr, Exr, Tif32, Pfm };
FloatFormat FloatFormatOf(const QString& path);
// The file a float save writes: for ".tif32" only the final suffix becomes ".tif" (a folder
// named "x.tif32" stays); the path itself otherwise.
QString FloatTargetFile(const QString& path);

// Writes the caller's FIT_RGBF bitmap (kept by the caller; null: no memory for it). An ending
// that names no float format is reported as a file error and writes nothing.
void SaveFloatImageToFile(const QString& path, int width, int height, FIBITMAP* image,
                          ISaveReport& report = ProgressSaveReport());

// Writes one exposure (RGB48, rows top to bottom) with alpha = clamp(weight + correction, 0,
// 65535) when weightAsAlpha (8-bit: its high byte), opaque otherwise; the master picture's file
// gives metadata, ICC profile and program tags (a RAW master is read as its embedded preview).
// seriesMasterDpi: the loaded series' master resolution, 0 without a series.
void SaveExposureWithWeight(const QString& target, const ushort* image, const ushort* weight,
                            const short* weightCorrection, unsigned width, unsigned height, bool weightAsAlpha,
                            const QString& masterPath, int seriesMasterDpi = 0,
                            ISaveReport& report = ProgressSaveReport());

}  // namespace Output
