/*
 * Maps file endings to format numbers and dialog filters through one table indexed by format
 * number. It remembers the last number chosen through the Output settings helpers, and turns a
 * save dialog's answer into the path the writer gets. It also fills the writer's options from the
 * options record. Grey 16-bit values and 8-bit RGB textures are widened into interleaved
 * three-channel 16-bit buffers through one shared allocation helper. A row's position in the table
 * is the number that gets stored, so reordering the rows changes what a stored number means.
 */
#include "mainwindow/export/SaveCommand.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <new>

#include "mainwindow/output/DialogMemory.h"
#include "presets/options/OptionsRecord.h"

namespace Export {

namespace {

// One row per format: the ending matched against paths, and the filter text the dialog shows.
struct SFormatRow {
    const char* extension;
    const char* filter;
};

// By format number.
constexpr SFormatRow kRows[] = {
    {".tif", "TIF 8-Bit (*.tif)"},
    {".jpg", "Jpeg 8-Bit (*.jpg)"},
    {".tiff", "TIFF 16-Bit (*.tiff)"},
    {".hdr", "Radiance RGBE (*.hdr)"},
    {".exr", "Open EXR (*.exr)"},
    {".tif32", "TIFF 32-Bit (*.tif32 *.tif)"},
    {".pfm", "Portable Floatmap 32-Bit (*.pfm)"},
    {".png", "PNG 16-Bit (*.png)"},
    {".jp2", "Jpeg 16-Bit (*.jp2)"},
    {".ppm", "PPM 16-Bit (*.ppm)"},
};
// Number of rows; every range check on a format number uses it.
constexpr int kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));
// Row index of the 32-bit TIFF entry, whose filter text is compared against the dialog's answer.
constexpr int kTif32 = 5;

const char* kKey = "lastSavedFormat";

// Allocates width x height x 3 samples and lets widen fill the three samples of pixel i. A
// non-positive size or a failed allocation gives an empty vector, which callers read as failure.
// The product is computed in size_t, so 40000 x 40000 does not overflow int.
template <typename Widen>
std::vector<uint16_t> Widened(int width, int height, Widen widen) {
    std::vector<uint16_t> out;
    if (width <= 0 || height <= 0) return out;
    try {
        out.resize(size_t(width) * size_t(height) * 3);
    } catch (const std::bad_alloc&) {
        return {};
    }
    const size_t n = size_t(width) * size_t(height);
    for (size_t i = 0; i < n; ++i) widen(i, &out[i * 3]);
    return out;
}

}  // namespace

// The first matching row wins, tested on the lower-cased path, so "A.JPG" gives 1. "x.tiff" and
// "x.tif32" do not end in ".tif", so the row order does not hide them.
int SaveFormatNumber(const QString& path) {
    const QString lower = path.toLower();
    for (int i = 0; i < kRowCount; ++i)
        if (lower.endsWith(QLatin1String(kRows[i].extension))) return i;
    return -1;
}

QString SaveFormatFilter(int number) {
    return number >= 0 && number < kRowCount ? QString::fromLatin1(kRows[number].filter) : QString();
}

// Gives 1 when the value is missing or not an integer. Any other integer comes back unchecked; an
// out-of-range one then yields an empty filter from SaveFormatFilter.
int ReadLastSavedFormat(const QString& homePath) {
    bool ok = false;
    const int number = Output::GetLastSaveFormatValue(homePath, kKey).toInt(&ok);
    return ok ? number : 1;
}

// Unknown endings store nothing, so the previous choice stays.
void StoreLastSavedFormat(const QString& homePath, const QString& path) {
    const int number = SaveFormatNumber(path);
    if (number >= 0) Output::SetLastSaveFormatValue(homePath, QString::number(number), kKey, false);
}

QString ResultPathForFilter(const QString& path, const QString& selectedFilter) {
    // The 32-bit filter also lists "*.tif", so a ".tif" name chosen under it gets "32" appended:
    // "a.tif" becomes "a.tif32".
    if (selectedFilter == QLatin1String(kRows[kTif32].filter) && path.toLower().endsWith(".tif")) return path + "32";
    // An existing suffix is kept even when it does not match the selected filter.
    if (!QFileInfo(path).suffix().isEmpty()) return path;
    const int open = selectedFilter.indexOf(QLatin1String("(*."));
    if (open < 0) return path;
    // The ending runs from after "(*." up to the first space or ")". For "TIFF 32-Bit (*.tif32
    // *.tif)" it is "tif32", so "a" becomes "a.tif32".
    const int end = selectedFilter.indexOf(QRegularExpression(QStringLiteral("[ )]")), open + 3);
    // No closing character, or an empty ending such as "(*.)", leaves the path unchanged.
    return end > open + 3 ? path + "." + selectedFilter.mid(open + 3, end - open - 3) : path;
}

bool AsksPreviewQuestion(bool previewMode, int shownWidth, int pictureWidth, bool scaleUsed) {
    // Asks only when the shown result was computed narrower than the picture. A shownWidth of 0
    // never asks.
    return previewMode && !scaleUsed && shownWidth > 0 && shownWidth < pictureWidth;
}

const char* PreviewQuestionText(bool sendTo) {
    return sendTo ? "Preview-Modus! Neu berechnen für SendTo?" : "Preview-Modus! Neu berechnen?";
}

SWriterOptions WriterOptionsFrom(const Options::SProgramOptions& options, int seriesMasterDpi) {
    SWriterOptions o;
    o.tifCompression = options.tifCompression;
    o.pngCompression = options.pngCompression;
    o.pngInterlace = options.pngInterlace;
    o.jpgQuality = options.jpegQuality;
    o.jpgOptimize = options.jpegOptimize;
    o.jpgProgressive = options.jpegProgressive;
    o.seriesMasterDpi = seriesMasterDpi;
    return o;
}

std::vector<uint16_t> WidenGrey16(const uint16_t* values, int width, int height) {
    if (!values) return {};
    // Each grey value is copied into all three channels of its pixel.
    return Widened(width, height, [values](size_t i, uint16_t* p) { p[0] = p[1] = p[2] = values[i]; });
}

std::vector<uint16_t> WidenTexture8(const uint8_t* rgb, int width, int height) {
    if (!rgb) return {};
    return Widened(width, height, [rgb](size_t i, uint16_t* p) {
        // Shifting by 8 maps 0..255 onto 0..65280, and the low byte is always 0.
        for (int c = 0; c < 3; ++c) p[c] = uint16_t(rgb[i * 3 + c] << 8);
    });
}

// Accepts 64 ids, 800 through 863 inclusive.
int TextureIdStatus(int textureId) { return textureId >= 800 && textureId <= 863 ? 0 : -10; }

QString TextureDefaultName(int textureId) {
    // Zero-padded to three digits: 805 gives "Texture_005".
    return QStringLiteral("Texture_%1").arg(textureId - 800, 3, 10, QLatin1Char('0'));
}

}  // namespace Export
