// Row copies between FreeImage bitmaps (bottom row first) and engine buffers (top row first).
// All run as row stripes on the task pool. Results: MP_SUCCESS, or MP_ZEROPOINTER when a
// pointer is missing or the bitmap does not match the given size, type or pitch.
#pragma once

#include <FreeImage.h>

#include <cmath>
#include <cstdint>

#include "engine/blocks/Sample.h"

// One RGB48 sample as every float save writes it: (v / 65535)^gamma, the inverse of the float
// load's 1 / gamma for a picture whose samples span 0..1.
inline float MP_SampleToSavedFloat(uint16_t v, float gamma) { return std::pow(float(v) * MP_INV65535, gamma); }

// RGB16 bitmap -> RGB48: destination row r = memory row height - 1 - r.
int MP_MT_CopyFromFreeImage48(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* dst);
// 24- or 32-bit bitmap (blue, green, red bytes) -> RGB48, each byte shifted up by 8 bits.
int MP_MT_CopyFromFreeImage24(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* dst);
// RGBF bitmap -> RGB48: range stretched to 0..1 and raised to 1 / (gamma + add). Negative and
// NaN samples are set to 0 in the bitmap first; infinities are left out of the range, which
// starts from the first finite sample (0..1 when there is none, so +inf gives full scale).
int MP_MT_CopyFromFreeImageFloat(int width, int height, FIBITMAP* bitmap, int pitch,
                                 uint16_t* dst);
// RGB48 -> RGB16 bitmap: scan line k from source row height - 1 - k, samples unchanged.
int MP_MT_CopyToFreeImage48(int width, int height, FIBITMAP* bitmap, const uint16_t* src);
// RGB48 -> 24-bit bitmap: scan line k from source row height - 1 - k, the high byte of each
// sample in FreeImage's byte order.
int MP_MT_CopyToFreeImage24(int width, int height, FIBITMAP* bitmap, const uint16_t* src);
// RGB48 -> RGBF bitmap: (v / 65535)^gamma, scan line k from source row height - 1 - k.
int MP_MT_CopyToFreeImageFloat(int width, int height, FIBITMAP* bitmap, const uint16_t* src);
// Float RGB -> RGBF bitmap: v^gamma, scan line k from source row height - 1 - k.
int MP_MT_CopyFloatToFreeImageFloat(int width, int height, FIBITMAP* bitmap, const float* src);
