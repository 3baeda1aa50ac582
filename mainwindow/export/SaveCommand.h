// The plain parts of the save commands: the remembered save format ("lastSavedFormat" of
// lastsaveformat.ini), the path a dialog answer becomes, the writer's options from the options
// record, and the widening of masks, depth maps and textures to RGB48 for the writer.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "mainwindow/export/ResultWriter.h"

namespace Options {
struct SProgramOptions;
}

namespace Export {

// The format number of a path's ending (lower-cased): 0 ".tif", 1 ".jpg", 2 ".tiff", 3 ".hdr",
// 4 ".exr", 5 ".tif32", 6 ".pfm", 7 ".png", 8 ".jp2", 9 ".ppm"; -1 for any other ending.
int SaveFormatNumber(const QString& path);
// The dialog filter a format number preselects; empty for any other number.
QString SaveFormatFilter(int number);
// The stored number (1 when the file or the key is missing or not a number).
int ReadLastSavedFormat(const QString& homePath);
// Stores the number of path's ending; other endings store nothing.
void StoreLastSavedFormat(const QString& homePath, const QString& path);

// The file a dialog answer names for the writer: ".tif" chosen under the 32-bit TIFF filter is
// the ".tif32" file; a name without any ending gets the filter's first one. Any other ending
// stays as it is (the writer refuses unknown ones).
QString ResultPathForFilter(const QString& path, const QString& selectedFilter);

// Saving in preview mode: whether to ask before saving ("Preview-Modus! Neu berechnen?") — only
// when the result shown was computed on a copy reduced below the picture's width and no target
// size from the crop window needs the full size anyway (then it is computed without asking).
bool AsksPreviewQuestion(bool previewMode, int shownWidth, int pictureWidth, bool scaleUsed);
// The question's text (the source text, for translation in the main window's context).
const char* PreviewQuestionText(bool sendTo);

// The writer's options from the applied options record.
SWriterOptions WriterOptionsFrom(const Options::SProgramOptions& options, int seriesMasterDpi);

// R = G = B = value; empty when the memory cannot be had or the size is not positive.
std::vector<uint16_t> WidenGrey16(const uint16_t* values, int width, int height);
// Every 8-bit channel v becomes v << 8 (255 gives 65280); empty as above.
std::vector<uint16_t> WidenTexture8(const uint8_t* rgb, int width, int height);

// A user texture's id: 0 when it is one of the 64 slots 800..863, else -10.
int TextureIdStatus(int textureId);
// "Texture_%03d" of id - 800 (863 gives "Texture_063").
QString TextureDefaultName(int textureId);

}  // namespace Export
