// A FreeImage bitmap of any pixel type into the engine's RGB48 layout (top row first), and the
// rescale that a freshly loaded picture gets by the RAW import options.
#pragma once

#include <FreeImage.h>

#include <cstdint>

enum MP_ImportStatus {
    MP_IMPORT_OK = 0,
    MP_IMPORT_NOPIXELS = 1,     // null bitmap, no pixels, or a null destination
    MP_IMPORT_UNSUPPORTED = 2,  // FIT_INT16, FIT_UINT32, FIT_INT32, FIT_DOUBLE, FIT_COMPLEX, ...
    MP_IMPORT_FAILED = 3,       // the conversion to 24 bits failed
};

// Fills dst (width x height x 3 samples, allocated by the caller) from the bitmap. Refused
// types leave dst untouched and say so in the result. The float types (grey, RGB, RGBA) use
// the normalised import in both forms: negative and NaN samples are set to 0 in the bitmap,
// the range min..max (max raised to min + 0.001 when not above it) is stretched to 0..1 and
// raised to 1 / (gamma + add) with add = ln(ln(range) + 1) for a range above 1, else 0.
// multithreaded: the task-pool forms for 24/32-bit, RGB16 and RGBF bitmaps.
int ConvertFiBitmapToRGB48(FIBITMAP* bitmap, uint16_t* dst, bool multithreaded);

// 1 after an import of floating-point samples, 0 after integer samples.
int GetImportFlag();

// The largest picture the engine allows in its calculation mode, in megapixels
// (MP_UI_GetMaxPictureMegapixels: the mode's memory budget set at start over 12 bytes a
// pixel). A mode without a budget takes the CPU's; without any budget, that of 2^30 bytes.
double MaxLoadMegapixels();

// The size a picture of W x H gets on load: the side factor sqrt(percent / 100) (truncated to
// whole percent), at least 500.25 on the short side, at most maxMegapixels (steps of 0.995);
// a target size above 0 on both sides is taken as it is. Output as floats (truncate to use).
void RescaleOnLoadSize(int width, int height, int percent, int targetWidth, int targetHeight,
                       float* newWidth, float* newHeight, double maxMegapixels);
// The FreeImage filter of the scaling method index 0..5 (bilinear for other values).
FREE_IMAGE_FILTER RescaleFilter(int method);
// Returns the bitmap to use from now on: the rescaled copy (the source then released, its
// metadata copied) or the source itself when no change is needed or the rescale failed.
FIBITMAP* RescaleOnLoad(FIBITMAP* bitmap, int targetWidth, int targetHeight);
