// The JPEG decode of the picture load (PictureFile.h), through libjpeg directly into RGB48.
//
// It decodes what FreeImage's JPEG loader decodes with its default flags, with the same library
// and the same settings (fast integer inverse DCT, plain upsampling of the chroma planes), so the
// pixels are the same; what it saves is FreeImage's bitmap: 72 MB of 24 MP that were cleared on
// one thread, filled, turned upside down and copied again. Only three-component (YCbCr or RGB)
// pictures are taken; grey, CMYK and others are left to FreeImage.
//
// Decoder messages go where FreeImage's would: libjpeg's first warning of a picture (a premature
// end, corrupt data) and the error that ends a decode are appended to `messages`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class MP_JpegDecodeResult {
    Decoded,     // pixels, width and height are set
    NotHandled,  // not a three-component picture (or not a JPEG): use FreeImage
    Failed,      // libjpeg gave up (the reason is in messages)
    OutOfMemory  // the pixel memory could not be had
};

// Reads the file's bytes: at most `bytes` into `buffer`, the count read (0 at the end or when
// reading is to stop).
using MP_JpegReadFn = size_t (*)(void* context, void* buffer, size_t bytes);

MP_JpegDecodeResult MP_DecodeJpegRGB48(MP_JpegReadFn read, void* context, std::vector<uint16_t>& pixels,
                                       int32_t* width, int32_t* height, std::vector<std::string>& messages);
