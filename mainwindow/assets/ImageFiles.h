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

}  // namespace Assets
