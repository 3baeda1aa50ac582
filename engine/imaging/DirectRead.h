// Decodes of the picture load (PictureFile.h) through libjpeg and libpng directly into RGB48.
//
// Each decodes what FreeImage's loader decodes with its default flags, with the same library and
// the same settings, so the pixels are the same; what it saves is FreeImage's bitmap (72 MB of a
// 24 MP JPEG, 144 MB of a 16-bit PNG) that was cleared on one thread, filled, turned upside down
// and copied again. Only the common layouts are taken, everything else is left to FreeImage:
//   - JPEG: three components (YCbCr or RGB); fast integer inverse DCT and plain upsampling of the
//     chroma planes, as FreeImage without JPEG_ACCURATE.
//   - PNG: 16-bit RGB, not interlaced, without gAMA, tRNS or sBIT chunks (FreeImage corrects
//     gamma and adds alpha for those): the samples as stored.
//
// Decoder messages go where FreeImage's would: libjpeg's first warning of a picture (a premature
// end, corrupt data), libpng's warnings, and the error that ends a decode are appended to
// `messages`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class MP_DirectDecodeResult {
    Decoded,     // pixels, width and height are set
    NotHandled,  // a layout left to FreeImage (see above)
    Failed,      // libjpeg gave up (the reason is in messages)
    OutOfMemory  // the pixel memory could not be had
};

// Reads the file's bytes: at most `bytes` into `buffer`, the count read (0 at the end or when
// reading is to stop).
using MP_DirectReadFn = size_t (*)(void* context, void* buffer, size_t bytes);

MP_DirectDecodeResult MP_DecodeJpegRGB48(MP_DirectReadFn read, void* context, std::vector<uint16_t>& pixels,
                                       int32_t* width, int32_t* height, std::vector<std::string>& messages);
MP_DirectDecodeResult MP_DecodePngRGB48(MP_DirectReadFn read, void* context, std::vector<uint16_t>& pixels,
                                      int32_t* width, int32_t* height, std::vector<std::string>& messages);
