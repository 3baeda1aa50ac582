/*
 * Encodes 8-bit RGB rows into a JPEG through libjpeg and sends the compressed bytes to the
 * caller's write function in 256 KB blocks through a custom destination. MP_JpegSettingsFromFlags
 * maps save flags and a resolution to MP_JpegSettings. MP_EncodeJpegRGB24 applies those settings,
 * writes the given marker bytes after the header and pulls rows from the caller sixteen at a time.
 * MP_JpegHeaderMarkers cuts such marker bytes out of an existing JPEG.
 */
#include "DirectWrite.h"

#include <FreeImage.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

// jpeglib.h needs size_t and FILE declared first.
#include <jerror.h>
#include <jpeglib.h>

#include "JpegMessages.h"

namespace {

// The destination: 256 KB blocks handed to the caller's write function.
struct Destination {
    // Must stay the first member: libjpeg holds only &pub, and each callback casts that pointer
    // back to the whole Destination.
    jpeg_destination_mgr pub;
    MP_DirectWriteFn write;
    void* context;
    JOCTET buffer[256 * 1024];
};

void InitDestination(j_compress_ptr cinfo) {
    auto* d = reinterpret_cast<Destination*>(cinfo->dest);
    d->pub.next_output_byte = d->buffer;
    d->pub.free_in_buffer = sizeof d->buffer;
}

// libjpeg calls this when the buffer is full, so the whole buffer is written; a failed write
// raises JERR_FILE_WRITE, which ends the encode through the error handler.
boolean EmptyOutput(j_compress_ptr cinfo) {
    auto* d = reinterpret_cast<Destination*>(cinfo->dest);
    if (!d->write(d->context, d->buffer, sizeof d->buffer)) ERREXIT(cinfo, JERR_FILE_WRITE);
    d->pub.next_output_byte = d->buffer;
    d->pub.free_in_buffer = sizeof d->buffer;
    return TRUE;
}

// Called from jpeg_finish_compress: writes only the used part of the buffer, and nothing when the
// last full block was already flushed.
void TermDestination(j_compress_ptr cinfo) {
    auto* d = reinterpret_cast<Destination*>(cinfo->dest);
    const size_t n = sizeof d->buffer - d->pub.free_in_buffer;
    if (n > 0 && !d->write(d->context, d->buffer, n)) ERREXIT(cinfo, JERR_FILE_WRITE);
}

void Quiet(j_common_ptr, int) {}

}  // namespace

// Each flag is tested against its whole mask, so a flag that shares bits with another counts only
// when all its bits are set. Density goes from dots per metre to dots per inch with rounding: 2835
// gives 72 and 3780 gives 96.
MP_JpegSettings MP_JpegSettingsFromFlags(int flags, unsigned dotsPerMeterX, unsigned dotsPerMeterY) {
    MP_JpegSettings s;
    s.progressive = (flags & JPEG_PROGRESSIVE) == JPEG_PROGRESSIVE;
    s.optimize = (flags & JPEG_OPTIMIZE) == JPEG_OPTIMIZE;
    s.baseline = (flags & JPEG_BASELINE) == JPEG_BASELINE;
    s.densityX = uint16_t(0.5 + 0.0254 * dotsPerMeterX);
    s.densityY = uint16_t(0.5 + 0.0254 * dotsPerMeterY);
    // The first subsampling bit set wins, in this order.
    if ((flags & JPEG_SUBSAMPLING_411) == JPEG_SUBSAMPLING_411) s.lumaH = 4, s.lumaV = 1;
    else if ((flags & JPEG_SUBSAMPLING_420) == JPEG_SUBSAMPLING_420) s.lumaH = 2, s.lumaV = 2;
    else if ((flags & JPEG_SUBSAMPLING_422) == JPEG_SUBSAMPLING_422) s.lumaH = 2, s.lumaV = 1;
    else if ((flags & JPEG_SUBSAMPLING_444) == JPEG_SUBSAMPLING_444) s.lumaH = 1, s.lumaV = 1;
    // The named levels first, then the number in the low seven bits (0: 75).
    if ((flags & JPEG_QUALITYBAD) == JPEG_QUALITYBAD) s.quality = 10;
    else if ((flags & JPEG_QUALITYAVERAGE) == JPEG_QUALITYAVERAGE) s.quality = 25;
    else if ((flags & JPEG_QUALITYNORMAL) == JPEG_QUALITYNORMAL) s.quality = 50;
    else if ((flags & JPEG_QUALITYGOOD) == JPEG_QUALITYGOOD) s.quality = 75;
    else if ((flags & JPEG_QUALITYSUPERB) == JPEG_QUALITYSUPERB) s.quality = 100;
    else s.quality = (flags & 0x7F) == 0 ? 75 : (flags & 0x7F);
    return s;
}

bool MP_EncodeJpegRGB24(MP_DirectWriteFn write, void* writeContext, int32_t width, int32_t height,
                        MP_JpegRowsFn rows, void* rowsContext, const MP_JpegSettings& settings,
                        std::vector<std::string>& messages) {
    if (width <= 0 || height <= 0 || width > JPEG_MAX_DIMENSION || height > JPEG_MAX_DIMENSION) return false;
    // Rows are filled in groups, so the caller's conversion runs once per group.
    constexpr int32_t kGroup = 16;
    // Holds one group of packed rows, width x 3 x 16 bytes (288,000 for a width of 6000); a failed
    // allocation becomes a message, not an exception.
    std::vector<uint8_t> block;
    try {
        block.resize(size_t(width) * 3 * kGroup);
    } catch (const std::bad_alloc&) {
        messages.emplace_back("not enough memory");
        return false;
    }
    jpeg_compress_struct cinfo{};
    imaging::JpegErrors errors{};
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = imaging::JpegFail;
    errors.pub.emit_message = Quiet;
    errors.messages = &messages;
    // If the error handler jumps back here, destroying the compressor also frees the Destination,
    // because it comes from libjpeg's permanent pool.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    auto* dest = static_cast<Destination*>((*cinfo.mem->alloc_large)(reinterpret_cast<j_common_ptr>(&cinfo),
                                                                      JPOOL_PERMANENT, sizeof(Destination)));
    dest->pub.init_destination = InitDestination;
    dest->pub.empty_output_buffer = EmptyOutput;
    dest->pub.term_destination = TermDestination;
    dest->write = write;
    dest->context = writeContext;
    cinfo.dest = &dest->pub;

    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.in_color_space = JCS_RGB;
    cinfo.input_components = 3;
    // Colour space and component count must be set before jpeg_set_defaults, which bases its
    // defaults on them; every setting after this call overrides those defaults.
    jpeg_set_defaults(&cinfo);
    if (settings.progressive) jpeg_simple_progression(&cinfo);
    if (settings.optimize) cinfo.optimize_coding = TRUE;
    cinfo.X_density = settings.densityX;
    cinfo.Y_density = settings.densityY;
    cinfo.density_unit = 1;
    if (settings.baseline) {
        cinfo.write_JFIF_header = FALSE;
        cinfo.write_Adobe_marker = FALSE;
    }
    // Only the luma factors vary and chroma stays 1 x 1, so 2 x 2 means 4:2:0; with lumaH 0 the
    // defaults stand.
    if (settings.lumaH > 0) {
        cinfo.comp_info[0].h_samp_factor = settings.lumaH;
        cinfo.comp_info[0].v_samp_factor = settings.lumaV;
        for (int c = 1; c < 3; ++c) cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    }
    jpeg_set_quality(&cinfo, settings.quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // Markers may only be written after jpeg_start_compress and before the first scanline. A
    // record of FF, code, 00 10 carries 14 payload bytes and advances by 18. A record without FF,
    // with a length below 2 or running past the end stops the loop, and the remaining bytes are
    // not written.
    for (size_t at = 0; at + 4 <= settings.markers.size();) {
        const auto* m = reinterpret_cast<const uint8_t*>(settings.markers.data() + at);
        const size_t length = (size_t(m[2]) << 8) | m[3];
        if (m[0] != 0xFF || length < 2 || at + 2 + length > settings.markers.size()) break;
        jpeg_write_marker(&cinfo, m[1], m + 4, unsigned(length - 2));
        at += 2 + length;
    }
    JSAMPROW pointers[kGroup];
    // With height 100 the last group starts at y = 96 with count 4.
    while (cinfo.next_scanline < cinfo.image_height) {
        const int32_t y = int32_t(cinfo.next_scanline);
        const int32_t count = std::min<int32_t>(kGroup, height - y);
        rows(rowsContext, y, count, block.data());
        for (int32_t i = 0; i < count; ++i) pointers[i] = block.data() + size_t(i) * size_t(width) * 3;
        // jpeg_write_scanlines may take fewer rows than it is offered, so it is called until the
        // group is used up.
        JDIMENSION done = 0;
        while (done < JDIMENSION(count)) done += jpeg_write_scanlines(&cinfo, pointers + done, JDIMENSION(count) - done);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

// Walks the segments after SOI and copies each one until a table, frame, restart or scan marker is
// reached, which returns true. A JFIF APP0 is dropped only when it is the first segment. A
// truncated segment, a byte other than FF where a marker should start, or the end of the data
// before an encoder marker gives false.
bool MP_JpegHeaderMarkers(const std::string& jpeg, std::string& markers) {
    markers.clear();
    const auto* b = reinterpret_cast<const uint8_t*>(jpeg.data());
    const size_t n = jpeg.size();
    if (n < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
    size_t at = 2;
    bool first = true;
    while (at + 4 <= n && b[at] == 0xFF) {
        const uint8_t code = b[at + 1];
        const size_t length = (size_t(b[at + 2]) << 8) | b[at + 3];
        if (length < 2 || at + 2 + length > n) return false;
        // Tables, frames, restart intervals and scans: the encoder's own output begins.
        const bool own = code == 0xDB || code == 0xC4 || code == 0xDD || code == 0xDA || code == 0xCC ||
                         (code >= 0xC0 && code <= 0xCF);
        if (own) return true;
        const bool jfif = first && code == 0xE0 && length >= 7 && std::memcmp(b + at + 4, "JFIF\0", 5) == 0;
        if (!jfif) markers.append(jpeg, at, 2 + length);
        first = false;
        at += 2 + length;
    }
    return false;
}
