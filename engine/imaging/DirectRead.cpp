#include "DirectRead.h"

#include <png.h>
#include <tiffio.h>

#include <algorithm>
#include <cstdarg>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

#include "ImagingCommon.h"
#include "JpegMessages.h"
#include "engine/core/EngineState.h"
#include "engine/core/TaskPool.h"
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

// Errors end the decode through a jump back into MP_DecodeJpegRGB48 (JpegMessages.h); warnings
// are noted, the first of each picture only (as libjpeg itself and FreeImage report them).
void EmitMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;  // trace messages
    if (cinfo->err->num_warnings == 0) imaging::JpegNote(cinfo);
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
    imaging::JpegErrors errors{};
    Source* source = nullptr;
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = imaging::JpegFail;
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

// libtiff's view of an MP_DirectFile: each handle keeps its own position.
struct TiffSource {
    const MP_DirectFile* file = nullptr;
    uint64_t position = 0;
    bool said = false;    // libtiff reported an error or a warning
    bool failed = false;  // an error among them
    std::vector<std::string> errors;
};

tmsize_t TiffRead(thandle_t h, void* buffer, tmsize_t bytes) {
    auto* s = static_cast<TiffSource*>(h);
    size_t got = 0;
    while (got < size_t(bytes)) {
        const size_t n =
            s->file->readAt(s->file->context, s->position + got, static_cast<char*>(buffer) + got, size_t(bytes) - got);
        if (n == 0) break;
        got += n;
    }
    s->position += got;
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

namespace {

// Opens a TIFF over a source whose messages land in it.
std::unique_ptr<TIFF, TiffCloser> OpenTiff(TiffSource& source) {
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options) return nullptr;
    TIFFOpenOptionsSetErrorHandlerExtR(options, TiffFailed, &source);
    TIFFOpenOptionsSetWarningHandlerExtR(options, TiffWarned, &source);
    std::unique_ptr<TIFF, TiffCloser> tif(TIFFClientOpenExt("picture", "rm", &source, TiffRead, TiffWrite, TiffSeek,
                                                            TiffClose, TiffSize, TiffMap, TiffUnmap, options));
    TIFFOpenOptionsFree(options);
    return tif;
}

// Where a picture's strips or tiles go: block i of a strip file is rows [i x rows, ...) at full
// width; of a tiled file the tile in row-major order.
struct TiffBlocks {
    uint32_t w = 0, h = 0;
    int bits = 0, samples = 0;
    bool tiled = false;
    uint32_t bw = 0, bh = 0;  // block width (the picture's for strips) and height
    uint32_t across = 1;      // blocks per block row
    uint32_t count = 0;
    size_t bytes = 0;         // a decoded block's size
    uint16_t* out = nullptr;
};

// Decodes blocks [first, end) into the picture; false when libtiff could not (it said why).
bool DecodeBlocks(TIFF* t, const TiffSource& source, const TiffBlocks& b, uint32_t first, uint32_t end,
                  std::vector<uint8_t>& block) {
    const size_t pixelBytes = size_t(b.samples) * size_t(b.bits) / 8;
    for (uint32_t i = first; i < end; ++i) {
        const uint32_t x0 = (i % b.across) * b.bw, y0 = (i / b.across) * b.bh;
        const uint32_t cols = std::min(b.bw, b.w - x0), rows = std::min(b.bh, b.h - y0);
        const tmsize_t got = b.tiled ? TIFFReadEncodedTile(t, i, block.data(), tmsize_t(block.size()))
                                     : TIFFReadEncodedStrip(t, i, block.data(), tmsize_t(block.size()));
        if (got < 0 || source.said || (!b.tiled && size_t(got) < size_t(rows) * b.bw * pixelBytes)) return false;
        for (uint32_t r = 0; r < rows; ++r)
            TiffRow(block.data() + size_t(r) * b.bw * pixelBytes, b.out + (size_t(y0 + r) * b.w + x0) * 3, cols, b.bits,
                    b.samples);
    }
    return true;
}

// One worker of the parallel decode: its own TIFF handle on the file, blocks y0..y1.
struct ParallelDecode {
    const MP_DirectFile* file = nullptr;
    const TiffBlocks* blocks = nullptr;
    std::mutex lock;
    std::vector<std::string> errors;
    uint32_t done = 0;  // blocks decoded
    bool failed = false, warned = false;
};

void DecodeStripe(TaskFuncParams task) {
    auto* job = static_cast<ParallelDecode*>(task.data);
    TiffSource source;
    source.file = job->file;
    bool ok = false;
    try {
        std::unique_ptr<TIFF, TiffCloser> tif = OpenTiff(source);
        std::vector<uint8_t> block(job->blocks->bytes);
        ok = tif && !source.said &&
             DecodeBlocks(tif.get(), source, *job->blocks, uint32_t(task.y0), uint32_t(task.y1), block);
    } catch (const std::bad_alloc&) {
    }
    std::lock_guard<std::mutex> hold(job->lock);
    if (ok) job->done += uint32_t(task.y1 - task.y0);
    job->failed = job->failed || source.failed;
    job->warned = job->warned || (source.said && !source.failed);
    job->errors.insert(job->errors.end(), source.errors.begin(), source.errors.end());
}

}  // namespace

MP_DirectDecodeResult MP_DecodeTiffRGB48(const MP_DirectFile& file, std::vector<uint16_t>& pixels, int32_t* width,
                                       int32_t* height, std::vector<std::string>& messages) {
    TiffSource source;
    source.file = &file;
    std::unique_ptr<TIFF, TiffCloser> tif = OpenTiff(source);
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

    TiffBlocks b;
    b.w = w;
    b.h = h;
    b.bits = bits;
    b.samples = samples;
    b.tiled = TIFFIsTiled(t) != 0;
    if (b.tiled) {
        if (!TIFFGetField(t, TIFFTAG_TILEWIDTH, &b.bw) || !TIFFGetField(t, TIFFTAG_TILELENGTH, &b.bh) || b.bw == 0 ||
            b.bh == 0)
            return MP_DirectDecodeResult::NotHandled;
        b.across = (w + b.bw - 1) / b.bw;
        b.count = b.across * ((h + b.bh - 1) / b.bh);
        if (b.count != TIFFNumberOfTiles(t)) return MP_DirectDecodeResult::NotHandled;
    } else {
        uint32_t perStrip = 0;
        TIFFGetFieldDefaulted(t, TIFFTAG_ROWSPERSTRIP, &perStrip);
        b.bw = w;
        b.bh = std::min(std::max<uint32_t>(perStrip, 1), h);
        b.count = (h + b.bh - 1) / b.bh;
        if (b.count != TIFFNumberOfStrips(t)) return MP_DirectDecodeResult::NotHandled;
    }
    const int64_t blockBytes = b.tiled ? int64_t(TIFFTileSize64(t)) : int64_t(TIFFStripSize64(t));
    const size_t pixelBytes = size_t(samples) * bits / 8;
    if (blockBytes <= 0 || uint64_t(blockBytes) < uint64_t(b.bw) * (b.tiled ? b.bh : 1) * pixelBytes)
        return MP_DirectDecodeResult::NotHandled;
    b.bytes = size_t(blockBytes);

    // Past the header, an error of libtiff means pixel data that cannot be had (a short or
    // corrupt strip): Failed with its words. Anything else it says leaves the file to FreeImage.
    auto pixelTrouble = [&](bool failed, const std::vector<std::string>& errors) {
        if (!failed) return MP_DirectDecodeResult::NotHandled;
        try {
            messages.insert(messages.end(), errors.begin(), errors.end());
        } catch (...) {
        }
        return MP_DirectDecodeResult::Failed;
    };
    std::vector<uint16_t> out;
    if (!imaging::AllocateRGB48(out, w, h)) return MP_DirectDecodeResult::OutOfMemory;
    b.out = out.data();

    // Compressed blocks are decoded on the task pool, each worker with its own TIFF handle on
    // the file and a run of blocks. Uncompressed ones are only copied: one thread.
    const int threads = MP_UI_GetThreadCount();
    if (compression != COMPRESSION_NONE && threads > 1 && b.count > 1) {
        ParallelDecode job;
        job.file = &file;
        job.blocks = &b;
        {
            std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
            TaskFuncParams task;
            task.data = &job;
            MP_MT_RunStripes(DecodeStripe, task, b.count, std::min<int64_t>(b.count, int64_t(threads) * 2));
        }
        // A stripe that did not run (the pool starts nothing while the stop flag is up) leaves
        // the picture to FreeImage, which will see the stop.
        if (job.failed) return pixelTrouble(true, job.errors);
        if (job.warned || job.done != b.count) return MP_DirectDecodeResult::NotHandled;
    } else {
        std::vector<uint8_t> block;
        try {
            block.resize(b.bytes);
        } catch (...) {
            return MP_DirectDecodeResult::OutOfMemory;
        }
        if (!DecodeBlocks(t, source, b, 0, b.count, block)) return pixelTrouble(source.failed, source.errors);
    }
    pixels = std::move(out);
    *width = int32_t(w);
    *height = int32_t(h);
    return MP_DirectDecodeResult::Decoded;
}
