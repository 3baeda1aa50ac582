// The files of undo points without widgets. An undo point i is the folder "temp<i>" of the
// per-user folder holding the project "undo.quietraProject" with its data folder, the preview
// "undo.png" (the current picture centred on a 4:3 canvas of a fifth of the screen width), the
// 160 x 120 thumbnail "undo.dat" (RGB48, little-endian samples, no header) and the caption in
// "datetime.ini" ("datetime").
#pragma once

#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace Project {

inline constexpr int kThumbWidth = 160;
inline constexpr int kThumbHeight = 120;
inline constexpr int kThumbBytes = kThumbWidth * kThumbHeight * 6;  // 115,200

// The preview canvas: W = screen width / 5, H = W * 3 / 4 (integer division).
QSize PreviewCanvasSize(int screenWidth);
// The picture's size on the canvas: scaled by min(W / w, H / h, 1), rounded, at least 1.
QSize FitPreview(int width, int height, const QSize& canvas);

// The picture (RGB48) scaled into the canvas's middle on the background colour 0xRRGGBB (each
// channel in the high byte of its sample). Empty when there is no picture or canvas, or no
// memory for it.
std::vector<uint16_t> MakePreviewCanvas(const uint16_t* image, int width, int height,
                                        const QSize& canvas, uint32_t background);
// The canvas scaled to 160 x 120; empty when the canvas is empty.
std::vector<uint16_t> MakeThumbnail(const std::vector<uint16_t>& canvas, const QSize& size);

// "undo.dat": 115,200 bytes, samples low byte first; replaced through a temporary file.
bool WriteThumbnail(const QString& path, const std::vector<uint16_t>& thumbnail);
// Reads "undo.dat" into buffer (resized to 160 x 120 x 3 samples); a short file leaves the rest
// zero. False when the file cannot be opened (buffer unchanged).
bool ReadThumbnail(const QString& path, std::vector<uint16_t>& buffer);

// Writes preview, thumbnail and caption of an undo point into its folder; returns the
// thumbnail (empty when no picture, no screen size or no memory: then only the caption file is
// missing too, and nothing but the project stays in the folder).
std::vector<uint16_t> WriteUndoExtras(const QString& undoFolder, const uint16_t* image, int width,
                                      int height, int screenWidth, uint32_t background,
                                      const QString& caption);

// Number of undo folders temp0, temp1, ... present in parent without a gap.
int CountUndoFolders(const QString& parent);
// A level read from a file, held to -1 .. the last contiguous undo folder of parent.
int ClampUndoLevel(int level, const QString& parent);

// Deletes the folders named "temp" + digits directly in the per-user folder (nothing else);
// reports (index + 1) / count over the listed folders. True when all of them went.
bool ClearUndo(const QString& homePath, const std::function<void(float)>& progress = {});

struct SUndoEntry {
    std::vector<uint16_t> thumbnail;  // 160 x 120 RGB48
    QString caption;
};

// Restores the undo points of a project's data folder ("timeline.ini" there): copies
// temp0..level into the per-user folder and reads each entry's thumbnail and caption. Returns
// the level (clamped, -1 when none); entries get one element per undo point.
int RestoreUndoPoints(const QString& dataFolder, const QString& homePath,
                      std::vector<SUndoEntry>& entries,
                      const std::function<void(float)>& progress = {});

}  // namespace Project
