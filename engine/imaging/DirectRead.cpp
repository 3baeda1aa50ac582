#include "DirectRead.h"

#include <png.h>
#include <tiffio.h>

#include <algorithm>
#include <cstdarg>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <new>

#include "ImagingCommon.h"
#include "PngMessages.h"

// jpeglib.h needs size_t and FILE declared first.
#include <jerror.h>
#include <jpeglib.h>

namespace {

// The source manager: the caller's read function in blocks of 64 KB. An end of data after the
// first block is libjpeg's usual premature end: a warning and an inserted end-of-image marker.
struct Source {
    jpeg_source_mgr pub;
    MP_DirectReadFn read;
    void* context;
    bool startOfFile;
    JOCTET buffer[64 * 1024];
};

void InitSource(j_decompress_ptr cinfo) { reinterpret_cast<Source*>(cinfo->src)->startOfFile = true; }

boolean FillInput(j_decompress_ptr cinfo) {
    auto* s = reinterpret_cast<Source*>(cinfo->src);
    size_t n = s->read(s->context, s->buffer, sizeof s->buffer);
    if (n == 0) {
        if (s->startOfFile) ERREXIT(cinfo, JERR_INPUT_EMPTY);
        WARNMS(cinfo, JWRN_JPEG_EOF);
        s->buffer[0] = JOCTET(0xFF);
        s->buffer[1] = JOCTET(JPEG_EOI);
        n = 2;
    }
    s->pub.next_input_byte = s->buffer;
    s->pub.bytes_in_buffer = n;
    s->startOfFile = false;
    return TRUE;
}

void SkipInput(j_decompress_ptr cinfo, long count) {
    if (count <= 0) return;
    jpeg_source_mgr* src = cinfo->src;
    while (count > long(src->bytes_in_buffer)) {
        count -= long(src->bytes_in_buffer);
        FillInput(cinfo);
    }
    src->next_input_byte += size_t(count);
    src->bytes_in_buffer -= size_t(count);
}

void TermSource(j_decompress_ptr) {}

// Errors end the decode through a jump back into MP_DecodeJpegRGB48; warnings are noted, the
// first of each picture only (as libjpeg itself and FreeImage report them).
struct Errors {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    std::vector<std::string>* messages;
};

void Note(j_common_ptr cinfo) {
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    try {
        reinterpret_cast<Errors*>(cinfo->err)->messages->emplace_back(text);
    } catch (...) {
    }
}

void ErrorExit(j_common_ptr cinfo) {
    Note(cinfo);
    std::longjmp(reinterpret_cast<Errors*>(cinfo->err)->jump, 1);
}

void EmitMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;  // trace messages
    if (cinfo->err->num_warnings == 0) Note(cinfo);
    ++cinfo->err->num_warnings;
}

// libpng's reads (its warnings and errors: PngMessages.h).
struct PngSource {
    MP_DirectReadFn read;
    void* context;
};

void PngRead(png_structp png, png_bytep data, size_t length) {
    auto* s = static_cast<PngSource*>(png_get_io_ptr(png));
    size_t got = 0;
    while (got < length) {
        const size_t n = s->read(s->context, data + got, length - got);
        if (n == 0) png_error(png, "Read error: invalid or corrupted PNG file");
        got += n;
    }
}

}  // namespace

MP_DirectDecodeResult MP_DecodePngRGB48(MP_DirectReadFn read, void* context, std::vector<uint16_t>& pixels,
                                      int32_t* width, int32_t* height, std::vector<std::string>& messages) {
    // Everything with a destructor exists before the jump target is set.
    std::vector<uint16_t> out;
    PngSource source{read, context};
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &messages, imaging::PngFail, imaging::PngNote);
    if (!png) return MP_DirectDecodeResult::NotHandled;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return MP_DirectDecodeResult::NotHandled;
    }
    volatile bool outOfMemory = false;  // set after the jump target
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return outOfMemory ? MP_DirectDecodeResult::OutOfMemory : MP_DirectDecodeResult::Failed;
    }
    png_set_read_fn(png, &source, PngRead);
    png_read_info(png, info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
    if (depth != 16 || colour != PNG_COLOR_TYPE_RGB || interlace != PNG_INTERLACE_NONE ||
        png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_tRNS | PNG_INFO_sBIT)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return MP_DirectDecodeResult::NotHandled;
    }
    png_set_swap(png);  // the file's samples are big-endian, ours in host order
    png_read_update_info(png, info);
    if (!imaging::AllocateRGB48(out, w, h)) {
        outOfMemory = true;
        png_error(png, "not enough memory");
    }
    for (png_uint_32 y = 0; y < h; ++y)
        png_read_row(png, reinterpret_cast<png_bytep>(out.data() + size_t(y) * w * 3), nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    pixels = std::move(out);
    *width = int32_t(w);
    *height = int32_t(h);
    return MP_DirectDecodeResult::Decoded;
}

MP_DirectDecodeResult MP_DecodeJpegRGB48(MP_DirectReadFn read, void* context, std::vector<uint16_t>& pixels,
                                       int32_t* width, int32_t* height, std::vector<std::string>& messages) {
    // Everything with a destructor exists before the jump target is set.
    std::vector<JSAMPLE> row;
    std::vector<uint16_t> out;
    jpeg_decompress_struct cinfo{};
    Errors errors{};
    Source* source = nullptr;
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = ErrorExit;
    errors.pub.emit_message = EmitMessage;
    errors.messages = &messages;
    volatile bool outOfMemory = false;  // set after the jump target
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return MP_DirectDecodeResult::Failed;
    }
    jpeg_create_decompress(&cinfo);
    source = static_cast<Source*>((*cinfo.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_PERMANENT,
                                                             sizeof(Source)));
    source->pub.init_source = InitSource;
    source->pub.fill_input_buffer = FillInput;
    source->pub.skip_input_data = SkipInput;
    source->pub.resync_to_restart = jpeg_resync_to_restart;
    source->pub.term_source = TermSource;
    source->pub.bytes_in_buffer = 0;
    source->pub.next_input_byte = nullptr;
    source->read = read;
    source->context = context;
    cinfo.src = &source->pub;

    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.num_components != 3 || (cinfo.jpeg_color_space != JCS_YCbCr && cinfo.jpeg_color_space != JCS_RGB)) {
        jpeg_destroy_decompress(&cinfo);
        return MP_DirectDecodeResult::NotHandled;
    }
    // FreeImage's loader without JPEG_ACCURATE.
    cinfo.out_color_space = JCS_RGB;
    cinfo.dct_method = JDCT_IFAST;
    cinfo.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&cinfo);
    const size_t w = cinfo.output_width, h = cinfo.output_height;
    try {
        row.resize(w * 3);
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    }
    if (outOfMemory || !imaging::AllocateRGB48(out, w, h)) {
        jpeg_destroy_decompress(&cinfo);
        return MP_DirectDecodeResult::OutOfMemory;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        uint16_t* d = out.data() + size_t(cinfo.output_scanline) * w * 3;
        JSAMPROW r = row.data();
        if (jpeg_read_scanlines(&cinfo, &r, 1) != 1) break;
        for (size_t i = 0; i < w * 3; ++i) d[i] = uint16_t(row[i] << 8);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    pixels = std::move(out);
    *width = int32_t(w);
    *height = int32_t(h);
    return MP_DirectDecodeResult::Decoded;
}

namespace {

// libtiff's view of an MP_DirectFile: the position kept here, so that seeks within the file
// cost nothing until the next read.
struct TiffSource {
    const MP_DirectFile* file = nullptr;
    uint64_t position = 0;
    uint64_t fileAt = 0;  // where the file's own position is
    bool said = false;    // libtiff reported an error or a warning
    bool failed = false;  // an error among them
    std::vector<std::string> errors;
};

tmsize_t TiffRead(thandle_t h, void* buffer, tmsize_t bytes) {
    auto* s = static_cast<TiffSource*>(h);
    if (s->fileAt != s->position) {
        if (!s->file->seek(s->file->context, s->position)) return 0;
        s->fileAt = s->position;
    }
    size_t got = 0;
    while (got < size_t(bytes)) {
        const size_t n = s->file->read(s->file->context, static_cast<char*>(buffer) + got, size_t(bytes) - got);
        if (n == 0) break;
        got += n;
    }
    s->position += got;
    s->fileAt = s->position;
    return tmsize_t(got);
}

tmsize_t TiffWrite(thandle_t, void*, tmsize_t) { return 0; }

toff_t TiffSeek(thandle_t h, toff_t offset, int whence) {
    auto* s = static_cast<TiffSource*>(h);
    const uint64_t base = whence == SEEK_CUR ? s->position : whence == SEEK_END ? s->file->size : 0;
    s->position = base + offset;
    return s->position;
}

int TiffClose(thandle_t) { return 0; }
toff_t TiffSize(thandle_t h) { return static_cast<TiffSource*>(h)->file->size; }
int TiffMap(thandle_t, void**, toff_t*) { return 0; }
void TiffUnmap(thandle_t, void*, toff_t) {}

int TiffWarned(TIFF*, void* user, const char*, const char*, va_list) {
    static_cast<TiffSource*>(user)->said = true;
    return 1;  // handled: nothing reaches the process-wide handlers
}

int TiffFailed(TIFF*, void* user, const char* module, const char* format, va_list args) {
    auto* s = static_cast<TiffSource*>(user);
    s->said = s->failed = true;
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    try {
        s->errors.push_back(module && *module ? std::string(module) + ": " + text : std::string(text));
    } catch (...) {
    }
    return 1;
}

// Converts `count` samples of one picture row to RGB48.
void TiffRow(const uint8_t* in, uint16_t* out, uint32_t count, int bits, int samples) {
    if (bits == 16) {
        const auto* s = reinterpret_cast<const uint16_t*>(in);
        if (samples == 3) {
            std::copy(s, s + size_t(count) * 3, out);
        } else {
            for (uint32_t x = 0; x < count; ++x, out += 3) out[0] = out[1] = out[2] = s[x];
        }
    } else if (samples == 3) {
        for (size_t i = 0; i < size_t(count) * 3; ++i) out[i] = uint16_t(in[i] << 8);
    } else {
        for (uint32_t x = 0; x < count; ++x, out += 3) out[0] = out[1] = out[2] = uint16_t(in[x] << 8);
    }
}

struct TiffCloser {
    void operator()(TIFF* t) const {
        if (t) TIFFClose(t);
    }
};

}  // namespace

MP_DirectDecodeResult MP_DecodeTiffRGB48(const MP_DirectFile& file, std::vector<uint16_t>& pixels, int32_t* width,
                                       int32_t* height, std::vector<std::string>& messages) {
    TiffSource source;
    source.file = &file;
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options) return MP_DirectDecodeResult::NotHandled;
    TIFFOpenOptionsSetErrorHandlerExtR(options, TiffFailed, &source);
    TIFFOpenOptionsSetWarningHandlerExtR(options, TiffWarned, &source);
    std::unique_ptr<TIFF, TiffCloser> tif(TIFFClientOpenExt("picture", "rm", &source, TiffRead, TiffWrite, TiffSeek,
                                                            TiffClose, TiffSize, TiffMap, TiffUnmap, options));
    TIFFOpenOptionsFree(options);
    if (!tif || source.said) return MP_DirectDecodeResult::NotHandled;
    TIFF* t = tif.get();

    uint32_t w = 0, h = 0;
    uint16_t bits = 0, samples = 0, photometric = 0, planar = 0, compression = 0, format = 0, orientation = 0;
    uint16_t extraCount = 0;
    uint16_t* extra = nullptr;
    if (!TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &w) || !TIFFGetField(t, TIFFTAG_IMAGELENGTH, &h) ||
        !TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &photometric))
        return MP_DirectDecodeResult::NotHandled;
    TIFFGetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(t, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(t, TIFFTAG_COMPRESSION, &compression);
    TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetFieldDefaulted(t, TIFFTAG_ORIENTATION, &orientation);
    TIFFGetFieldDefaulted(t, TIFFTAG_EXTRASAMPLES, &extraCount, &extra);
    const bool layout = (samples == 3 && photometric == PHOTOMETRIC_RGB) ||
                        (samples == 1 && photometric == PHOTOMETRIC_MINISBLACK);
    const bool codec = compression == COMPRESSION_NONE || compression == COMPRESSION_LZW ||
                       compression == COMPRESSION_ADOBE_DEFLATE || compression == COMPRESSION_DEFLATE ||
                       compression == COMPRESSION_PACKBITS;
    if (!layout || !codec || (bits != 8 && bits != 16) || planar != PLANARCONFIG_CONTIG ||
        format != SAMPLEFORMAT_UINT || orientation != ORIENTATION_TOPLEFT || extraCount != 0 || w == 0 || h == 0 ||
        uint64_t(w) * h > uint64_t(1) << 28 || source.said)
        return MP_DirectDecodeResult::NotHandled;

    // Past the header, an error of libtiff means pixel data that cannot be had (a short or
    // corrupt strip): Failed with its words. Anything else it says leaves the file to FreeImage.
    auto pixelTrouble = [&] {
        if (!source.failed) return MP_DirectDecodeResult::NotHandled;
        try {
            messages.insert(messages.end(), source.errors.begin(), source.errors.end());
        } catch (...) {
        }
        return MP_DirectDecodeResult::Failed;
    };
    std::vector<uint16_t> out;
    std::vector<uint8_t> block;
    if (!imaging::AllocateRGB48(out, w, h)) return MP_DirectDecodeResult::OutOfMemory;
    const size_t pixelBytes = size_t(samples) * bits / 8;
    try {
        block.resize(size_t(TIFFIsTiled(t) ? TIFFTileSize64(t) : TIFFStripSize64(t)));
    } catch (const std::bad_alloc&) {
        return MP_DirectDecodeResult::OutOfMemory;
    } catch (const std::length_error&) {
        return MP_DirectDecodeResult::NotHandled;
    }
    if (block.empty()) return MP_DirectDecodeResult::NotHandled;

    if (TIFFIsTiled(t)) {
        uint32_t tw = 0, th = 0;
        if (!TIFFGetField(t, TIFFTAG_TILEWIDTH, &tw) || !TIFFGetField(t, TIFFTAG_TILELENGTH, &th) || tw == 0 || th == 0 ||
            block.size() < size_t(tw) * th * pixelBytes)
            return MP_DirectDecodeResult::NotHandled;
        for (uint32_t ty = 0; ty < h; ty += th) {
            for (uint32_t tx = 0; tx < w; tx += tw) {
                if (TIFFReadEncodedTile(t, TIFFComputeTile(t, tx, ty, 0, 0), block.data(), tmsize_t(block.size())) < 0 ||
                    source.said)
                    return pixelTrouble();
                const uint32_t cols = std::min(tw, w - tx), rows = std::min(th, h - ty);
                for (uint32_t r = 0; r < rows; ++r)
                    TiffRow(block.data() + size_t(r) * tw * pixelBytes, out.data() + (size_t(ty + r) * w + tx) * 3, cols,
                            bits, samples);
            }
        }
    } else {
        uint32_t perStrip = 0;
        TIFFGetFieldDefaulted(t, TIFFTAG_ROWSPERSTRIP, &perStrip);
        perStrip = std::min(std::max<uint32_t>(perStrip, 1), h);
        const size_t rowBytes = size_t(w) * pixelBytes;
        for (uint32_t y = 0; y < h; y += perStrip) {
            const uint32_t rows = std::min(perStrip, h - y);
            const tmsize_t got = TIFFReadEncodedStrip(t, TIFFComputeStrip(t, y, 0), block.data(), tmsize_t(block.size()));
            if (got < 0 || size_t(got) < rows * rowBytes || source.said) return pixelTrouble();
            for (uint32_t r = 0; r < rows; ++r)
                TiffRow(block.data() + r * rowBytes, out.data() + size_t(y + r) * w * 3, w, bits, samples);
        }
    }
    pixels = std::move(out);
    *width = int32_t(w);
    *height = int32_t(h);
    return MP_DirectDecodeResult::Decoded;
}
