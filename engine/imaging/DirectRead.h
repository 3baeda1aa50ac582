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
//   - TIFF: the first page, 8 or 16 bits per sample, RGB (three samples) or grey (one, black
//     as 0), samples interleaved, in strips or tiles, uncompressed, LZW, Deflate or PackBits,
//     top row first; as FreeImage converts them: 16-bit samples as stored, 8-bit ones shifted
//     up by 8 bits, grey in all three channels. A file with a header libtiff says anything about,
//     or a warning while decoding, is left to FreeImage; an error while decoding the pixels (a
//     strip cut short, corrupt compressed data) is Failed with libtiff's words in messages.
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

// A file with random access, for TIFF: `readAt` reads at most `bytes` bytes from `offset` (the
// count read; 0 at the end or when reading is to stop) and may be called from several threads at
// once; `size` is the file's size in bytes. Compressed strips and tiles are then decoded on the
// engine's task pool, each worker reading through its own TIFF handle.
struct MP_DirectFile {
    void* context = nullptr;
    size_t (*readAt)(void* context, uint64_t offset, void* buffer, size_t bytes) = nullptr;
    uint64_t size = 0;
};

MP_DirectDecodeResult MP_DecodeTiffRGB48(const MP_DirectFile& file, std::vector<uint16_t>& pixels, int32_t* width,
                                       int32_t* height, std::vector<std::string>& messages);
