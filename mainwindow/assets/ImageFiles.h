// Single picture files into and out of engine buffers of a size the caller fixes. Results are
// the engine's result codes: 0, -1 when the picture cannot be read (or scaled, or converted),
// -2 for a null buffer, -7 for a size below 1 or above the picture limits, -8 for an empty path.
// The caller owns the buffers; nothing here keeps a pointer to them.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace Assets {

constexpr int kImageSuccess = 0;
constexpr int kImageUnreadable = -1;
constexpr int kImageZeroPointer = -2;
constexpr int kImageNoResolution = -7;
constexpr int kImageNoPath = -8;

// Progress 0..1 of one load; may be empty.
using ImageProgress = std::function<void(double)>;

// Reads the picture at path stretched to exactly width x height (Catmull-Rom, the aspect ratio
// is not kept; a picture of that size already is converted without rescaling) into `pixels`
// (width x height x 3 samples). The picture's own size goes to the out values when given.
int LoadImageToRGB48(const QString& path, int width, int height, uint16_t* pixels, int* outWidth = nullptr,
                     int* outHeight = nullptr, const ImageProgress& progress = {});

// Reads the picture at path stretched to width x height (always through the rescale, also at
// that size already) as grey: (R + G + B) / 3 per pixel, truncated, into `grey` (width x height
// samples). -1 also when the work buffer cannot be had.
int LoadImageToGrey16(const QString& path, int width, int height, uint16_t* grey,
                      const ImageProgress& progress = {});

// Writes width x height RGB48 pixels (rows top to bottom) as an 8-bit JPEG (the high byte of
// each sample) with FreeImage's JPEG save flags (the quality, e.g. 90). The path must end in
// ".jpg" or ".jpeg" (any case); anything else writes nothing and gives -1. The file is written
// beside the target and renamed over it, so an existing file is replaced whole or not at all.
// The engine's scratch block is released first. 0, -2, -7, -8 as above, -1 when nothing was written.
int SaveRGB48AsJpeg(const QString& path, const uint16_t* pixels, int flags, int width, int height);

}  // namespace Assets
