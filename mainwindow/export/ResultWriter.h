// The one routine through which a result picture (RGB48) becomes an image file: optional crop,
// caption and target size from a crop record, format and depth from the file's extension, the
// master picture's metadata, ICC profile and resolution with the program tags, a thumbnail, and
// the options window's compression settings. The file is written under a temporary name and
// renamed over the target, so a failed save keeps an existing file.
//
// Runs on its caller's thread; touches no widget (the options come as a record filled on the GUI
// thread) and reports through an ISaveReport on step 4.
#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "batch/crop/CropData.h"
#include "mainwindow/output/ResultSavers.h"

namespace Export {

constexpr int kSaveStep = 4;

// The file-format page of the options, read on the GUI thread at the moment of saving.
struct SWriterOptions {
    int tifCompression = 0;           // combo index: 0 none, 1 PackBits, 2 Deflate, 3 LZW
    int pngCompression = 2;           // combo index: 0 none, 1 fast, 2 normal, 3 maximal
    bool pngInterlace = false;
    int jpgQuality = 100;             // the quality slider: 10 at its left end, 100 at its right
    bool jpgOptimize = false;
    bool jpgProgressive = false;
    bool galleryMode = false;         // ".pn8" then without compression
    // The resolution the copy of the master's metadata says: the loaded series' master picture's
    // (dpi), 0 without a series (300 dpi), -1 when the master file is the series' master (its own).
    int seriesMasterDpi = 0;
};

enum class EDepth { Eight, Sixteen, Float };

struct SResultFormat {
    const char* extension;  // lower case, with the dot
    EDepth depth;
    int format;             // FREE_IMAGE_FORMAT
    const char* message;    // "wird als ... gespeichert." (translated in ZyrMainWindow)
    bool metadata;          // takes the master's metadata
    bool thumbnail;
};

// The format row of a path by its lower-cased ending; null for any other ending (also none).
const SResultFormat* ResultFormatOf(const QString& path);
// The file a save writes: ".pn8" becomes ".png" and ".tif32" ".tif" (the final suffix only, so a
// folder named "x.pn8" stays); other paths unchanged.
QString ResultTargetFile(const QString& path);
// The FreeImage save flags of a row. jpegQuality 1..100 is used as given; unset or any other
// value takes the options' slider (kept within 1..100).
int ResultSaveFlags(const SResultFormat& format, const SWriterOptions& options, std::optional<int> jpegQuality);
// The size the caption is painted at for a cw x ch crop: halved (integer division) while a side
// is above 32767 or the area above 2^29 - 1, at least 1 x 1; factor = the power of two used.
QSize CaptionImageSize(int cw, int ch, int* factor);

struct SResultPicture {
    const uint16_t* pixels = nullptr;  // RGB48, rows top to bottom; never modified
    int width = 0;
    int height = 0;
    // Prepared 32-bit data (three floats a pixel, same size) that float formats take instead of
    // converting the 16-bit picture, when no crop record is given.
    const float* floatImage = nullptr;
    // Without prepared data: the series fused anew into the float bitmap (a picture of a
    // high-dynamic-range fusion); false leaves the bitmap to the conversion of the 16-bit picture.
    std::function<bool(FIBITMAP* floatBitmap)> fuse;
};

enum class EWriteStatus { Ok, UnknownFormat, InvalidImage, NoMemory, WriteFailed };

// Crop, caption and scale of a crop record applied to a picture: out receives the new picture
// and its size; false when the record changes nothing (whole picture, no caption, no target)
// or nothing could be allocated. A failed crop allocation is reported (information) and the
// picture goes on uncropped to the scale.
bool ApplyCropRecord(const uint16_t* image, int width, int height, const SCropData& crop,
                     std::vector<uint16_t>& out, int* outWidth, int* outHeight, Output::ISaveReport& report);

// Forwards information and progress to another report (the progress window) and keeps the
// first error for its caller to show; read it after the save has returned.
class CErrorKeepingReport : public Output::ISaveReport {
public:
    explicit CErrorKeepingReport(Output::ISaveReport& next = Output::ProgressSaveReport()) : m_next(next) {}
    void Message(int step, const QString& text, int level, float progress) override;
    void Text(int step, const QString& text, int level) override;
    void Progress(int step, float progress) override { m_next.Progress(step, progress); }
    QString error;

private:
    Output::ISaveReport& m_next;
};

// Writes the picture to path. Reports on step 4: the format message, then "Speichern
// erfolgreich", or the error (unknown ending, no memory, file error naming the caller's path).
EWriteStatus SaveImageToFile(const QString& path, const SResultPicture& picture, std::optional<int> jpegQuality,
                             const SWriterOptions& options, const SCropData* crop, const QString& masterPath,
                             Output::ISaveReport& report = Output::ProgressSaveReport());

}  // namespace Export
