// The JPEG encode of the picture save (PictureFile.h) through libjpeg directly.
//
// It writes the very bytes FreeImage's JPEG writer gives a 24-bit RGB bitmap without metadata
// (same library, same settings: quality, chroma subsampling, progressive and optimised Huffman
// tables, the JFIF density from the resolution), but takes the rows straight from the caller,
// so a save from RGB48 needs no 8-bit bitmap and no per-row copy with swapped channels. A
// bitmap's metadata markers (comments, ICC profile, IPTC, XMP, raw EXIF) are handed in as the
// bytes FreeImage writes for them (PictureFile.cpp takes them from FreeImage's own encode of a
// tiny copy). Bitmaps with a thumbnail or other pixel types stay with FreeImage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What FreeImage's writer makes of its save flags.
struct MP_JpegSettings {
    int quality = 75;
    bool progressive = false;
    bool optimize = false;
    bool baseline = false;  // no JFIF or Adobe marker
    int lumaH = 0, lumaV = 0;  // sampling factors of the luma plane; 0: the library's (2 x 2)
    uint16_t densityX = 72, densityY = 72;  // dots per inch
    // Markers written right after the file header, as they stand in the file: each 0xFF, the
    // marker code, the two-byte big-endian length (itself included) and the payload.
    std::string markers;
};

// The markers between the file header and the first table or frame marker of a JPEG file (the
// file header being SOI and a JFIF APP0 when present): what an encoder wrote on its own.
// False when the bytes are not such a file.
bool MP_JpegHeaderMarkers(const std::string& jpeg, std::string& markers);

MP_JpegSettings MP_JpegSettingsFromFlags(int flags, unsigned dotsPerMeterX, unsigned dotsPerMeterY);

// Writes `bytes` bytes; false ends the encode.
using MP_DirectWriteFn = bool (*)(void* context, const void* data, size_t bytes);
// Fills `count` rows from row y on (top to bottom), each width x 3 bytes R, G, B, `rgb` being
// `count` rows one after another.
using MP_JpegRowsFn = void (*)(void* context, int32_t y, int32_t count, uint8_t* rgb);

// Encodes a width x height picture; false when libjpeg gave up or a write failed (libjpeg's
// reason in messages).
bool MP_EncodeJpegRGB24(MP_DirectWriteFn write, void* writeContext, int32_t width, int32_t height,
                        MP_JpegRowsFn rows, void* rowsContext, const MP_JpegSettings& settings,
                        std::vector<std::string>& messages);
