#include "PictureFile.h"

#include <FreeImage.h>
#include <fcntl.h>
#include <png.h>
#include <zlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <new>
#include <optional>

#include "FreeImageConvert.h"
#include "DirectRead.h"
#include "DirectWrite.h"
#include "ImagingCommon.h"
#include "PictureHeader.h"
#include "PngMessages.h"
#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/core/Progress.h"

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------------------------
// FreeImage set-up and message capture.

// FreeImage reports decoder warnings (a JPEG that ends early, corrupt data) only through its
// process-wide message callback. The callback files each message with the load running on the
// calling thread, if any.
thread_local std::vector<std::string>* t_messages = nullptr;
std::atomic<MP_PictureMessageTrace> g_messageTrace{nullptr};

void OnFreeImageMessage(FREE_IMAGE_FORMAT format, const char* message) {
    if (!message) return;
    if (t_messages) t_messages->emplace_back(message);
    else if (MP_PictureMessageTrace trace = g_messageTrace.load()) trace(int(format), message);
}

mode_t g_newFileMode = 0644;

// The mode a newly created file gets from open(..., 0666): 0666 without the umask bits. Read
// from /proc rather than with umask(), which would change the process-wide mask for a moment.
mode_t NewFileMode() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            try {
                return mode_t(0666 & ~std::stoul(line.substr(6), nullptr, 8));
            } catch (...) {
                break;
            }
        }
    }
    return 0644;
}

void InitFreeImage() {
    static std::once_flag once;
    std::call_once(once, [] {
        FreeImage_Initialise(FALSE);
        FreeImage_SetOutputMessage(OnFreeImageMessage);
        g_newFileMode = NewFileMode();
    });
}

class MessageCapture {
public:
    explicit MessageCapture(std::vector<std::string>& sink) : m_prev(t_messages) { t_messages = &sink; }
    ~MessageCapture() { t_messages = m_prev; }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

private:
    std::vector<std::string>* m_prev;
};

struct BitmapDeleter {
    void operator()(FIBITMAP* b) const {
        if (b) FreeImage_Unload(b);
    }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

MP_PictureResult Result(MP_PictureStatus status, std::string message) {
    MP_PictureResult r;
    r.status = status;
    r.message = std::move(message);
    return r;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// A decoder message that means pixels are missing or wrong. "Extraneous bytes before marker"
// is left out: such JPEGs (from some cameras) decode completely.
bool MeansDamage(const std::string& message) {
    const std::string m = Lower(message);
    if (m.find("extraneous bytes") != std::string::npos) return false;
    return m.find("premature end") != std::string::npos || m.find("corrupt") != std::string::npos ||
           m.find("truncat") != std::string::npos;
}

std::string JoinMessages(const std::vector<std::string>& messages) {
    std::string s;
    for (const auto& m : messages) {
        if (!s.empty()) s += "; ";
        s += m;
    }
    return s;
}

std::string ErrnoText(int err) { return std::strerror(err ? err : EIO); }

// ---------------------------------------------------------------------------------------------
// Loading.

MP_PictureResult OpenCheck(const std::string& path) {
    struct stat st {};
    if (path.empty()) return Result(MP_PictureStatus::NotFound, "no file name given");
    if (::stat(path.c_str(), &st) != 0)
        return Result(MP_PictureStatus::NotFound, "cannot open '" + path + "': " + ErrnoText(errno));
    if (S_ISDIR(st.st_mode)) return Result(MP_PictureStatus::NotFound, "'" + path + "' is a folder");
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return Result(MP_PictureStatus::NotFound, "cannot open '" + path + "': " + ErrnoText(errno));
    std::fclose(f);
    return {};
}

// The format from the content, else from the name (some formats have no signature).
// byContent tells which of the two decided.
FREE_IMAGE_FORMAT ReadableFormat(const std::string& path, bool* byContent = nullptr) {
    FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(path.c_str(), 0);
    if (byContent) *byContent = fif != FIF_UNKNOWN;
    if (fif == FIF_UNKNOWN) fif = FreeImage_GetFIFFromFilename(path.c_str());
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) return FIF_UNKNOWN;
    return fif;
}

MP_PictureResult NotAPicture(const std::string& path) {
    return Result(MP_PictureStatus::UnknownFormat, "'" + path + "' is not a picture format that can be read");
}

MP_PictureResult CheckSize(const std::string& path, int64_t w, int64_t h) {
    if (w <= 0 || h <= 0 || w > MP_PICTURE_MAX_SIDE || h > MP_PICTURE_MAX_SIDE ||
        w * h > MP_PICTURE_MAX_PIXELS) {
        return Result(MP_PictureStatus::TooLarge,
                      "'" + path + "' declares " + std::to_string(w) + " x " + std::to_string(h) +
                          " pixels; pictures may have at most " + std::to_string(MP_PICTURE_MAX_SIDE) +
                          " pixels per side and " + std::to_string(MP_PICTURE_MAX_PIXELS) + " pixels in all");
    }
    return {};
}

MP_PictureResult HeaderSize(const std::string& path, FREE_IMAGE_FORMAT fif, int32_t* width,
                            int32_t* height, std::vector<std::string>& messages) {
    MessageCapture capture(messages);
    Bitmap header(FreeImage_Load(fif, path.c_str(), FIF_LOAD_NOPIXELS));
    if (!header) {
        std::string why = JoinMessages(messages);
        return Result(MP_PictureStatus::DecodeFailed,
                      "cannot read the header of '" + path + "'" + (why.empty() ? "" : ": " + why));
    }
    const int64_t w = FreeImage_GetWidth(header.get()), h = FreeImage_GetHeight(header.get());
    if (width) *width = int32_t(std::min<int64_t>(w, INT32_MAX));
    if (height) *height = int32_t(std::min<int64_t>(h, INT32_MAX));
    return CheckSize(path, w, h);
}

// The header check of formats whose decoders trust their header (PictureHeader.h). An unusable
// header is an error; a size is checked against the limits. Sets *checked when the check read the
// size, and *cutShort to the damage when rows are missing.
MP_PictureResult PreDecodeCheck(const std::string& path, FREE_IMAGE_FORMAT fif, int32_t* width,
                                int32_t* height, bool* checked, std::string* cutShort) {
    const MP_PictureHeaderCheck c = MP_CheckPictureHeader(path, int(fif));
    *checked = false;
    using V = MP_PictureHeaderCheck::Verdict;
    if (c.verdict == V::NotChecked) return {};
    if (c.verdict == V::Broken) return Result(MP_PictureStatus::Damaged, "'" + path + "' is damaged: " + c.problem);
    *checked = true;
    if (width) *width = int32_t(std::min<int64_t>(c.width, INT32_MAX));
    if (height) *height = int32_t(std::min<int64_t>(c.height, INT32_MAX));
    if (c.verdict == V::CutShort) *cutShort = c.problem;
    return CheckSize(path, c.width, c.height);
}

// The file handle of every decode: reports the share of the file reached through the engine's
// progress channel (about every 1 %) and answers "end of file" once the engine's stop flag rises.
// A flag already raised when the decode starts is a leftover of an earlier run and is not obeyed.
struct WatchedFile {
    FILE* file = nullptr;
    int64_t size = 0;
    int64_t nextReport = 0;
    bool watchStop = true;
    bool stopped = false;
};

unsigned DLL_CALLCONV WatchedRead(void* buffer, unsigned size, unsigned count, fi_handle handle) {
    auto* w = static_cast<WatchedFile*>(handle);
    if (w->stopped || (w->watchStop && MP_UI_GetAbort())) {
        w->stopped = true;
        return 0;
    }
    const unsigned n = unsigned(std::fread(buffer, size, count, w->file));
    const int64_t at = std::ftell(w->file);
    if (at >= w->nextReport && w->size > 0) {
        MP_ReportProgress(double(std::min(at, w->size)), double(w->size));
        w->nextReport = at + std::max<int64_t>(1, w->size / 100);
    }
    return n;
}

unsigned DLL_CALLCONV WatchedWrite(void*, unsigned, unsigned, fi_handle) { return 0; }

bool OpenWatched(const std::string& path, WatchedFile& w) {
    w.file = std::fopen(path.c_str(), "rb");
    if (!w.file) return false;
    if (std::fseek(w.file, 0, SEEK_END) == 0) w.size = std::ftell(w.file);
    std::fseek(w.file, 0, SEEK_SET);
    w.watchStop = MP_UI_GetAbort() == 0;
    return true;
}

// The direct JPEG and PNG decodes of the load (DirectRead.h) over the same watched handle as
// FreeImage's decodes (TIFF with seeks on it). NotHandled leaves the picture to FreeImage, with
// the messages as they were.
MP_DirectDecodeResult DecodeDirect(FREE_IMAGE_FORMAT fif, const std::string& path, std::vector<uint16_t>& pixels,
                                   int32_t* width, int32_t* height, std::vector<std::string>& messages,
                                   bool* stopped) {
    *stopped = false;
    if (fif != FIF_JPEG && fif != FIF_PNG && fif != FIF_TIFF) return MP_DirectDecodeResult::NotHandled;
    WatchedFile w;
    if (!OpenWatched(path, w)) return MP_DirectDecodeResult::NotHandled;
    const size_t before = messages.size();
    auto read = [](void* context, void* buffer, size_t bytes) -> size_t {
        return WatchedRead(buffer, 1, unsigned(bytes), context);
    };
    MP_DirectDecodeResult result;
    if (fif == FIF_TIFF) {
        // Positioned reads from any thread; the stop flag ends them (the share read is not
        // reported: the workers read out of order).
        MP_DirectFile file;
        file.context = &w;
        file.readAt = [](void* context, uint64_t offset, void* buffer, size_t bytes) -> size_t {
            const auto* f = static_cast<const WatchedFile*>(context);
            if ((f->watchStop && MP_UI_GetAbort()) || offset > uint64_t(INT64_MAX)) return 0;
            const ssize_t n = ::pread(fileno(f->file), buffer, bytes, off_t(offset));
            return n > 0 ? size_t(n) : 0;
        };
        file.size = uint64_t(std::max<int64_t>(w.size, 0));
        result = MP_DecodeTiffRGB48(file, pixels, width, height, messages);
        if (w.watchStop && MP_UI_GetAbort()) w.stopped = true;
    } else {
        result = fif == FIF_JPEG ? MP_DecodeJpegRGB48(read, &w, pixels, width, height, messages)
                                 : MP_DecodePngRGB48(read, &w, pixels, width, height, messages);
    }
    std::fclose(w.file);
    *stopped = w.stopped;
    if (result == MP_DirectDecodeResult::NotHandled) messages.resize(before);
    if (result == MP_DirectDecodeResult::Decoded && w.size > 0) MP_ReportProgress(1.0, 1.0);
    return result;
}

int DLL_CALLCONV WatchedSeek(fi_handle handle, long offset, int origin) {
    return std::fseek(static_cast<WatchedFile*>(handle)->file, offset, origin);
}

long DLL_CALLCONV WatchedTell(fi_handle handle) { return std::ftell(static_cast<WatchedFile*>(handle)->file); }

// The bitmap as one of the three types the engine converts: RGB16, 24/32-bit or RGBF. Returns
// the bitmap itself or a converted copy held in `holder`; null when no conversion exists.
FIBITMAP* EngineReady(FIBITMAP* bmp, Bitmap& holder) {
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bmp);
    const unsigned bpp = FreeImage_GetBPP(bmp);
    switch (type) {
        case FIT_RGB16:
        case FIT_RGBF:
            return bmp;
        case FIT_BITMAP:
            if (bpp == 24 || bpp == 32) return bmp;
            holder.reset(FreeImage_ConvertTo24Bits(bmp));
            return holder.get();
        case FIT_RGBA16:
        case FIT_UINT16:
            holder.reset(FreeImage_ConvertToRGB16(bmp));
            return holder.get();
        case FIT_RGBAF:
        case FIT_FLOAT:
            holder.reset(FreeImage_ConvertToRGBF(bmp));
            return holder.get();
        default: {
            // Other numeric planes (int16, uint32, double, ...): through a float plane.
            Bitmap plane(FreeImage_ConvertToType(bmp, FIT_FLOAT, TRUE));
            if (!plane) return nullptr;
            holder.reset(FreeImage_ConvertToRGBF(plane.get()));
            return holder.get();
        }
    }
}

int ConvertToRGB48(FIBITMAP* bmp, int32_t w, int32_t h, uint16_t* dst) {
    const int pitch = int(FreeImage_GetPitch(bmp));
    switch (FreeImage_GetImageType(bmp)) {
        case FIT_RGB16: return MP_MT_CopyFromFreeImage48(w, h, bmp, pitch, dst);
        case FIT_RGBF: return MP_MT_CopyFromFreeImageFloat(w, h, bmp, pitch, dst);
        default: return MP_MT_CopyFromFreeImage24(w, h, bmp, pitch, dst);
    }
}

// ---------------------------------------------------------------------------------------------
// Saving.

enum class ExportKind { None, RGB16, Bits24, Float };

ExportKind KindFor(FREE_IMAGE_FORMAT fif, int bitsPerChannel = 0) {
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsWriting(fif)) return ExportKind::None;
    switch (bitsPerChannel) {
        case 0: break;
        case 8: return FreeImage_FIFSupportsExportBPP(fif, 24) ? ExportKind::Bits24 : ExportKind::None;
        case 16: return FreeImage_FIFSupportsExportType(fif, FIT_RGB16) ? ExportKind::RGB16 : ExportKind::None;
        case 32: return FreeImage_FIFSupportsExportType(fif, FIT_RGBF) ? ExportKind::Float : ExportKind::None;
        default: return ExportKind::None;
    }
    if (FreeImage_FIFSupportsExportType(fif, FIT_RGB16)) return ExportKind::RGB16;
    if (FreeImage_FIFSupportsExportBPP(fif, 24)) return ExportKind::Bits24;
    if (FreeImage_FIFSupportsExportType(fif, FIT_RGBF)) return ExportKind::Float;
    return ExportKind::None;
}

// The bitmap a FreeImage encoder writes. The 16-bit and 24-bit ones wrap pixel memory of our
// own: made of huge-page-friendly blocks and filled by the task pool, where FreeImage's own
// allocation would clear every byte on one thread first (a page fault per 4 KB).
struct ExportBitmap {
    MP_LargeBuffer<BYTE> bits;  // the wrapped pixels; released after the bitmap
    Bitmap bmp;
};

ExportBitmap BuildBitmap(ExportKind kind, const uint16_t* src, int32_t w, int32_t h) {
    ExportBitmap out;
    if (kind == ExportKind::RGB16 || kind == ExportKind::Bits24) {
        const bool deep = kind == ExportKind::RGB16;
        const unsigned bpp = deep ? 48 : 24;
        const size_t pitch = (size_t(w) * bpp + 31) / 32 * 4;  // FreeImage's row alignment
        out.bits = MP_AllocateLargeBuffer<BYTE>(pitch * size_t(h));
        if (!out.bits) return out;
        out.bmp.reset(FreeImage_ConvertFromRawBitsEx(FALSE, out.bits.get(), deep ? FIT_RGB16 : FIT_BITMAP, w, h,
                                                     int(pitch), bpp, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK,
                                                     FI_RGBA_BLUE_MASK, FALSE));
        if (!out.bmp) return out;
        const int rc = deep ? MP_MT_CopyToFreeImage48(w, h, out.bmp.get(), src)
                            : MP_MT_CopyToFreeImage24(w, h, out.bmp.get(), src);
        if (rc != MP_SUCCESS) out.bmp.reset();
        return out;
    }
    out.bmp.reset(FreeImage_AllocateT(FIT_RGBF, w, h));
    if (!out.bmp) return out;
    if (MP_MT_CopyToFreeImageFloat(w, h, out.bmp.get(), src) != MP_SUCCESS) out.bmp.reset();
    return out;
}

// Encoder options by format. TIFF is written uncompressed: LZW gains nothing on a noisy
// 16-bit photograph (the file grew by a tenth) and took most of the save's time.
int SaveFlags(FREE_IMAGE_FORMAT fif) { return fif == FIF_TIFF ? TIFF_NONE : 0; }

// A FILE that remembers the first failed write: FreeImage's encoders do not all check fwrite.
struct CheckedFile {
    FILE* file = nullptr;
    int error = 0;
    // With writeBehind, the pages already written are handed to the disk every 32 MB while the
    // encoder goes on, so that the final flush to disk waits only for the last part.
    bool writeBehind = false;
    int64_t written = 0;
    int64_t handedOn = 0;
};

void WriteBehind(CheckedFile& c) {
    constexpr int64_t kStep = int64_t(32) << 20;
    if (!c.writeBehind || c.written - c.handedOn < kStep) return;
#if defined(SYNC_FILE_RANGE_WRITE)
    // Starts the write-out only; the fsync before the rename still decides (a hint, errors are
    // reported there).
    ::sync_file_range(fileno(c.file), c.handedOn, c.written - c.handedOn, SYNC_FILE_RANGE_WRITE);
#endif
    c.handedOn = c.written;
}

unsigned DLL_CALLCONV ReadProc(void* buffer, unsigned size, unsigned count, fi_handle handle) {
    auto* c = static_cast<CheckedFile*>(handle);
    return unsigned(std::fread(buffer, size, count, c->file));
}

unsigned DLL_CALLCONV WriteProc(void* buffer, unsigned size, unsigned count, fi_handle handle) {
    auto* c = static_cast<CheckedFile*>(handle);
    if (c->error) return 0;
    errno = 0;
    const size_t n = std::fwrite(buffer, size, count, c->file);
    if (n != count) c->error = errno ? errno : EIO;
    c->written += int64_t(n) * int64_t(size);
    WriteBehind(*c);
    return unsigned(n);
}

// ---------------------------------------------------------------------------------------------
// 16-bit PNG through libpng directly: the rows go from the RGB48 buffer to the encoder (libpng
// copies each row before it swaps the bytes to the file's order), without a bitmap. The file
// has the chunks FreeImage's writer gives such a picture (IHDR, pHYs at 72 dpi, IDAT, IEND);
// every row uses the Sub filter and zlib runs with its run-length strategy, which on photographs
// gives files as small as the default level with adaptive filters, in a fraction of the time.

struct PngSink {
    CheckedFile* file;
    std::vector<std::string>* messages;
};

void PngWrite(png_structp png, png_bytep data, size_t length) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    if (WriteProc(data, 1, unsigned(length), sink->file) != length) png_error(png, "write failed");
}

void PngFlush(png_structp) {}

// The rows a direct 16-bit PNG takes: RGB48 samples in host order, `stride` samples from one row
// to the next (negative for a bitmap's bottom-up rows), with the resolution and zlib level the
// file gets.
struct Png48Rows {
    const uint16_t* top = nullptr;
    ptrdiff_t stride = 0;
    png_uint_32 dotsPerMeterX = 2835, dotsPerMeterY = 2835;
    int level = Z_DEFAULT_COMPRESSION;
};

// Encodes the picture; false when libpng refused or a write failed (the reason in messages or
// in file.error).
bool WritePng48(CheckedFile& file, const Png48Rows& rows, int32_t w, int32_t h, std::vector<std::string>& messages) {
    PngSink sink{&file, &messages};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &messages, imaging::PngFail, imaging::PngNote);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &sink, PngWrite, PngFlush);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 16, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_pHYs(png, info, rows.dotsPerMeterX, rows.dotsPerMeterY, PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, rows.level == 0 ? PNG_FILTER_NONE : PNG_FILTER_SUB);
    png_set_compression_level(png, rows.level);
    if (rows.level != 0) png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    png_set_swap(png);  // our samples are in host order, the file's are big-endian
    for (int32_t y = 0; y < h; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(rows.top + ptrdiff_t(y) * rows.stride));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// ---------------------------------------------------------------------------------------------
// JPEG through libjpeg directly (DirectWrite.h): the rows come from the RGB48 buffer (the high
// byte of each sample, as the 8-bit bitmap would hold them) or from a 24-bit bitmap's rows.

struct JpegRows {
    bool active = false;
    const uint16_t* rgb48 = nullptr;  // or
    FIBITMAP* bitmap = nullptr;       // a 24-bit bitmap (bottom-up, blue first)
    MP_JpegSettings settings;
};

void JpegRowsFrom(void* context, int32_t y, int32_t count, uint8_t* rgb) {
    const auto* job = static_cast<const std::pair<const JpegRows*, int32_t>*>(context);
    const JpegRows& rows = *job->first;
    const size_t w = size_t(job->second);
    for (int32_t i = 0; i < count; ++i, rgb += w * 3) {
        if (rows.rgb48) {
            const uint16_t* s = rows.rgb48 + size_t(y + i) * w * 3;
            for (size_t k = 0; k < w * 3; ++k) rgb[k] = uint8_t(s[k] >> 8);
        } else {
            const BYTE* s = FreeImage_GetScanLine(rows.bitmap, FreeImage_GetHeight(rows.bitmap) - 1 - unsigned(y + i));
            for (size_t x = 0; x < w; ++x, s += 3) {
                rgb[x * 3 + 0] = s[FI_RGBA_RED];
                rgb[x * 3 + 1] = s[FI_RGBA_GREEN];
                rgb[x * 3 + 2] = s[FI_RGBA_BLUE];
            }
        }
    }
}

bool JpegWrite(void* context, const void* data, size_t bytes) {
    return WriteProc(const_cast<void*>(data), 1, unsigned(bytes), context) == bytes;
}

bool WriteJpeg(CheckedFile& file, const JpegRows& rows, int32_t w, int32_t h, std::vector<std::string>& messages) {
    std::pair<const JpegRows*, int32_t> context{&rows, w};
    return MP_EncodeJpegRGB24(JpegWrite, &file, w, h, JpegRowsFrom, &context, rows.settings, messages);
}

// Whether the bitmap carries nothing but pixels and resolution: no ICC profile, metadata,
// thumbnail, background colour or transparency (what the direct encoders cannot write).
bool OnlyPixels(FIBITMAP* bitmap) {
    if (FreeImage_GetWidth(bitmap) == 0 || FreeImage_GetHeight(bitmap) == 0) return false;
    const FIICCPROFILE* icc = FreeImage_GetICCProfile(bitmap);
    if (icc && icc->size != 0) return false;
    for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model)
        if (FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), bitmap) != 0) return false;
    return !FreeImage_GetThumbnail(bitmap) && !FreeImage_HasBackgroundColor(bitmap) &&
           !FreeImage_IsTransparent(bitmap);
}

// The markers FreeImage's JPEG writer adds for the bitmap's metadata and ICC profile with these
// save flags: they depend on neither the pixels nor the size, so they are taken from its encode
// of an 8 x 8 copy carrying the same metadata and profile. False when that encode failed.
bool FreeImageJpegMarkers(FIBITMAP* bitmap, int flags, std::string& markers) {
    markers.clear();
    const FIICCPROFILE* icc = FreeImage_GetICCProfile(bitmap);
    bool any = icc && icc->size != 0;
    for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW && !any; ++model)
        any = FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), bitmap) != 0;
    if (!any) return true;
    std::unique_ptr<FIBITMAP, void (*)(FIBITMAP*)> tiny(FreeImage_Allocate(8, 8, 24), &FreeImage_Unload);
    if (!tiny || !FreeImage_CloneMetadata(tiny.get(), bitmap)) return false;
    if (icc && icc->size != 0 && !FreeImage_CreateICCProfile(tiny.get(), icc->data, long(icc->size))) return false;
    std::unique_ptr<FIMEMORY, void (*)(FIMEMORY*)> memory(FreeImage_OpenMemory(), &FreeImage_CloseMemory);
    BYTE* data = nullptr;
    DWORD size = 0;
    if (!memory || !FreeImage_SaveToMemory(FIF_JPEG, tiny.get(), memory.get(), flags) ||
        !FreeImage_AcquireMemory(memory.get(), &data, &size))
        return false;
    return MP_JpegHeaderMarkers(std::string(reinterpret_cast<const char*>(data), size), markers);
}

// A JPEG of a 24-bit RGB bitmap without thumbnail, background colour or transparency: the direct
// encoder writes FreeImage's bytes, its metadata markers included (in `markers`).
bool DirectJpegFits(FREE_IMAGE_FORMAT fif, FIBITMAP* bitmap, int flags, std::string& markers) {
    return fif == FIF_JPEG && FreeImage_GetImageType(bitmap) == FIT_BITMAP && FreeImage_GetBPP(bitmap) == 24 &&
           FreeImage_GetColorType(bitmap) == FIC_RGB && FreeImage_GetWidth(bitmap) != 0 &&
           FreeImage_GetHeight(bitmap) != 0 && !FreeImage_GetThumbnail(bitmap) &&
           !FreeImage_HasBackgroundColor(bitmap) && !FreeImage_IsTransparent(bitmap) &&
           FreeImageJpegMarkers(bitmap, flags, markers);
}

int DLL_CALLCONV SeekProc(fi_handle handle, long offset, int origin) {
    auto* c = static_cast<CheckedFile*>(handle);
    return std::fseek(c->file, offset, origin);
}

long DLL_CALLCONV TellProc(fi_handle handle) {
    auto* c = static_cast<CheckedFile*>(handle);
    return std::ftell(c->file);
}

// What is written: a bitmap through FreeImage's encoder for the format, or (bitmap null) the
// RGB48 pixels as a 16-bit PNG.
struct EncodeJob {
    FREE_IMAGE_FORMAT fif = FIF_UNKNOWN;
    FIBITMAP* bitmap = nullptr;
    Png48Rows png;  // the rows of a direct 16-bit PNG (bitmap null, jpeg not active)
    int32_t width = 0, height = 0;
    int flags = 0;  // the encoder's save flags
    // Run on the written temporary file before it is renamed over the target; false fails the save.
    std::function<bool(const std::string&)> finishFile;
    JpegRows jpeg;  // the rows of a direct JPEG (bitmap null)
};

// Encodes into an open file and brings it to the disk. Closes the file in every case.
// Returns 0 or the errno of the first failure; encoderFailed tells a refused encode.
int WriteAndClose(FILE* f, const EncodeJob& job, bool syncToDisk, std::vector<std::string>& messages,
                  bool& encoderFailed) {
    CheckedFile cf;
    cf.file = f;
    cf.writeBehind = syncToDisk;
    FreeImageIO io{ReadProc, WriteProc, SeekProc, TellProc};
    bool saved;
    {
        MessageCapture capture(messages);
        saved = job.bitmap        ? FreeImage_SaveToHandle(job.fif, job.bitmap, &io, &cf, job.flags) != 0
                : job.jpeg.active ? WriteJpeg(cf, job.jpeg, job.width, job.height, messages)
                                  : WritePng48(cf, job.png, job.width, job.height, messages);
    }
    // An encoder that gave up because a write failed reports that write's error.
    encoderFailed = !saved && !cf.error;
    int err = cf.error;
    errno = 0;
    if (std::fflush(f) != 0 && !err) err = errno ? errno : EIO;
    if (std::ferror(f) && !err) err = EIO;
    if (syncToDisk && ::fsync(fileno(f)) != 0 && !err) err = errno ? errno : EIO;
    errno = 0;
    if (std::fclose(f) != 0 && !err) err = errno ? errno : EIO;
    return err;
}

FREE_IMAGE_FORMAT TargetFormat(const std::string& path, const MP_PictureSaveOptions& options) {
    if (options.format >= 0) return FREE_IMAGE_FORMAT(options.format);
    return FreeImage_GetFIFFromFilename(path.c_str());
}

std::string FolderOf(const fs::path& p) {
    fs::path parent = p.parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace

void MP_SetPictureMessageTrace(MP_PictureMessageTrace trace) {
    InitFreeImage();
    g_messageTrace = trace;
}

bool MP_PictureMessageMeansDamage(const std::string& message) { return MeansDamage(message); }

FIBITMAP* MP_DecodePictureFile(int format, const std::string& path, int flags, bool* stopped,
                               std::vector<std::string>* messages) {
    InitFreeImage();
    std::optional<MessageCapture> capture;
    if (messages) capture.emplace(*messages);
    if (stopped) *stopped = false;
    WatchedFile w;
    if (!OpenWatched(path, w)) return nullptr;
    FreeImageIO io{WatchedRead, WatchedWrite, WatchedSeek, WatchedTell};
    FIBITMAP* bmp = FreeImage_LoadFromHandle(FREE_IMAGE_FORMAT(format), &io, &w, flags);
    std::fclose(w.file);
    if (w.stopped) {
        if (bmp) FreeImage_Unload(bmp);
        if (stopped) *stopped = true;
        return nullptr;
    }
    if (bmp && w.size > 0) MP_ReportProgress(1.0, 1.0);  // decoders need not read to the end
    return bmp;
}

const char* MP_PictureStatusText(MP_PictureStatus status) {
    switch (status) {
        case MP_PictureStatus::Ok: return "ok";
        case MP_PictureStatus::NotFound: return "file not found";
        case MP_PictureStatus::UnknownFormat: return "unknown picture format";
        case MP_PictureStatus::TooLarge: return "picture too large";
        case MP_PictureStatus::Damaged: return "damaged picture";
        case MP_PictureStatus::DecodeFailed: return "picture cannot be decoded";
        case MP_PictureStatus::UnsupportedPixels: return "unsupported pixel type";
        case MP_PictureStatus::OutOfMemory: return "not enough memory";
        case MP_PictureStatus::UnsupportedFormat: return "format cannot be written";
        case MP_PictureStatus::SameAsSource: return "target is the source file";
        case MP_PictureStatus::WriteFailed: return "write failed";
        case MP_PictureStatus::InvalidImage: return "no image to write";
        case MP_PictureStatus::Stopped: return "loading stopped";
    }
    return "unknown";
}

namespace {

// The size from the header; with cutShortIsDamage a file whose rows end early is Damaged.
MP_PictureResult ReadSize(const std::string& path, int32_t* width, int32_t* height, bool cutShortIsDamage) {
    InitFreeImage();
    if (width) *width = 0;
    if (height) *height = 0;
    MP_PictureResult r = OpenCheck(path);
    if (!r.ok()) return r;
    bool byContent = false;
    const FREE_IMAGE_FORMAT fif = ReadableFormat(path, &byContent);
    if (fif == FIF_UNKNOWN) return NotAPicture(path);
    bool checked = false;
    std::string cutShort;
    r = PreDecodeCheck(path, fif, width, height, &checked, &cutShort);
    if (r.ok() && cutShortIsDamage && !cutShort.empty())
        return Result(MP_PictureStatus::Damaged, "'" + path + "' is damaged: " + cutShort);
    if (!r.ok() || checked) return r;
    std::vector<std::string> messages;
    r = HeaderSize(path, fif, width, height, messages);
    // Only the name said what it is, and the header is not of that format.
    if (r.status == MP_PictureStatus::DecodeFailed && !byContent) return NotAPicture(path);
    return r;
}

}  // namespace

MP_PictureResult MP_ReadPictureSize(const std::string& path, int32_t* width, int32_t* height) {
    return ReadSize(path, width, height, false);
}

MP_PictureResult MP_CheckPictureFile(const std::string& path, int32_t* width, int32_t* height) {
    return ReadSize(path, width, height, true);
}

MP_PictureResult MP_LoadPicture(const std::string& path, MP_Picture& picture,
                                const MP_PictureLoadOptions& options) {
    InitFreeImage();
    MP_PictureResult r = OpenCheck(path);
    if (!r.ok()) return r;
    bool byContent = false;
    const FREE_IMAGE_FORMAT fif = ReadableFormat(path, &byContent);
    if (fif == FIF_UNKNOWN) return NotAPicture(path);

    // The header first: a declared size above the limits is refused before any pixel memory is
    // asked for. A format whose reader cannot stop after the header is decoded and checked after.
    std::vector<std::string> messages;
    int32_t w = 0, h = 0;
    bool checked = false;
    std::string cutShort;
    r = PreDecodeCheck(path, fif, &w, &h, &checked, &cutShort);
    if (!r.ok()) return r;
    if (!cutShort.empty()) {
        if (!options.acceptDamaged) return Result(MP_PictureStatus::Damaged, "'" + path + "' is damaged: " + cutShort);
        messages.push_back(cutShort);
    }
    if (!checked && FreeImage_FIFSupportsNoPixels(fif)) {
        r = HeaderSize(path, fif, &w, &h, messages);
        if (r.status == MP_PictureStatus::DecodeFailed && !byContent) return NotAPicture(path);
        if (!r.ok()) return r;
    }

    bool stopped = false;
    const bool staleStop = MP_UI_GetAbort() != 0;
    auto stoppedResult = [&] { return Result(MP_PictureStatus::Stopped, "loading '" + path + "' was stopped"); };
    auto decodeFailed = [&] {
        if (!byContent) return NotAPicture(path);
        const std::string why = JoinMessages(messages);
        return Result(MP_PictureStatus::DecodeFailed, "cannot decode '" + path + "'" + (why.empty() ? "" : ": " + why));
    };
    auto outOfMemory = [&] {
        return Result(MP_PictureStatus::OutOfMemory,
                      "not enough memory for " + std::to_string(w) + " x " + std::to_string(h) + " pixels");
    };
    // The decoded size within the limits, and no decoder message that means damage.
    auto checkDecoded = [&](int64_t bw, int64_t bh) {
        MP_PictureResult c = CheckSize(path, bw, bh);
        if (!c.ok() || options.acceptDamaged) return c;
        for (const auto& m : messages)
            if (MeansDamage(m))
                return Result(MP_PictureStatus::Damaged, "'" + path + "' is damaged: " + JoinMessages(messages));
        return c;
    };

    // Colour JPEGs and 16-bit RGB PNGs straight into RGB48; every other picture through a
    // FreeImage bitmap.
    {
        std::vector<uint16_t> pixels;
        int32_t jw = 0, jh = 0;
        const MP_DirectDecodeResult d = DecodeDirect(fif, path, pixels, &jw, &jh, messages, &stopped);
        if (stopped) return stoppedResult();
        if (d == MP_DirectDecodeResult::OutOfMemory) return outOfMemory();
        if (d == MP_DirectDecodeResult::Failed && fif == FIF_TIFF) {
            // libtiff could not decode the pixels after a sound header: the file is damaged.
            // FreeImage would hand on a picture with the missing rows made up; a caller that
            // accepts damaged pictures still gets that one.
            if (!options.acceptDamaged)
                return Result(MP_PictureStatus::Damaged, "'" + path + "' is damaged: " + JoinMessages(messages));
        } else if (d == MP_DirectDecodeResult::Failed) {
            return decodeFailed();
        }
        if (d == MP_DirectDecodeResult::Decoded) {
            r = checkDecoded(jw, jh);
            if (!r.ok()) return r;
            if (!staleStop && MP_UI_GetAbort()) return stoppedResult();
            picture.width = jw;
            picture.height = jh;
            picture.pixels = std::move(pixels);
            picture.messages = std::move(messages);
            return {};
        }
    }

    Bitmap bmp;
    {
        MessageCapture capture(messages);
        bmp.reset(MP_DecodePictureFile(int(fif), path, 0, &stopped));
    }
    if (stopped) return stoppedResult();
    if (!bmp || !FreeImage_HasPixels(bmp.get())) return decodeFailed();
    const int64_t bw = FreeImage_GetWidth(bmp.get()), bh = FreeImage_GetHeight(bmp.get());
    r = checkDecoded(bw, bh);
    if (!r.ok()) return r;
    w = int32_t(bw);
    h = int32_t(bh);

    Bitmap converted;
    FIBITMAP* ready = EngineReady(bmp.get(), converted);
    if (!ready)
        return Result(MP_PictureStatus::UnsupportedPixels,
                      "'" + path + "' has pixels of a type that cannot be converted (FreeImage type " +
                          std::to_string(int(FreeImage_GetImageType(bmp.get()))) + ", " +
                          std::to_string(FreeImage_GetBPP(bmp.get())) + " bits)");
    if (ready != bmp.get()) bmp.reset();  // the original is no longer needed

    if (!staleStop && MP_UI_GetAbort()) return stoppedResult();
    std::vector<uint16_t> pixels;
    if (!imaging::AllocateRGB48(pixels, size_t(w), size_t(h))) return outOfMemory();
    if (ConvertToRGB48(ready, w, h, pixels.data()) != MP_SUCCESS)
        return Result(MP_PictureStatus::DecodeFailed, "cannot convert the pixels of '" + path + "'");

    picture.width = w;
    picture.height = h;
    picture.pixels = std::move(pixels);
    picture.messages = std::move(messages);
    return {};
}

namespace {

// Writes a job to path: through a temporary file in the target's folder renamed over it, or
// straight into a target that is not a regular file (a device), every step checked.
MP_PictureResult WriteEncodeJob(const std::string& path, const EncodeJob& job) {
    std::vector<std::string> messages;
    bool encoderFailed = false;
    auto writeError = [&](int err) {
        std::string why = encoderFailed ? "the encoder failed" : ErrnoText(err);
        const std::string m = JoinMessages(messages);
        if (!m.empty()) why += " (" + m + ")";
        return Result(MP_PictureStatus::WriteFailed, "cannot write '" + path + "': " + why);
    };

    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        // A device or pipe cannot be replaced by a rename: write into it, every step checked.
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return Result(MP_PictureStatus::WriteFailed, "cannot write '" + path + "': " + ErrnoText(errno));
        const int err = WriteAndClose(f, job, false, messages, encoderFailed);
        if (err || encoderFailed) return writeError(err);
        return {};
    }

    // Write through a symbolic link to the file it names, so the link stays.
    fs::path target(path);
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        fs::path resolved = fs::canonical(target, ec);
        if (!ec) target = resolved;
    }
    const std::string folder = FolderOf(target);
    std::string tmp = folder + "/." + target.filename().string() + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        return Result(MP_PictureStatus::WriteFailed,
                      "cannot write '" + path + "': cannot create a file in '" + folder + "' (" + ErrnoText(errno) + ")");
    // The new file gets the old file's permissions, or those of a freshly created file.
    ::fchmod(fd, exists ? (st.st_mode & 07777) : g_newFileMode);
    FILE* f = ::fdopen(fd, "w+b");
    if (!f) {
        const int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return Result(MP_PictureStatus::WriteFailed, "cannot write '" + path + "': " + ErrnoText(err));
    }
    const int err = WriteAndClose(f, job, true, messages, encoderFailed);
    if (err || encoderFailed) {
        ::unlink(tmp.c_str());
        return writeError(err);
    }
    if (job.finishFile && !job.finishFile(tmp)) {
        ::unlink(tmp.c_str());
        return Result(MP_PictureStatus::WriteFailed, "cannot write '" + path + "': the metadata could not be written");
    }
    if (std::rename(tmp.c_str(), target.c_str()) != 0) {
        const int e = errno;
        ::unlink(tmp.c_str());
        return Result(MP_PictureStatus::WriteFailed, "cannot write '" + path + "': " + ErrnoText(e));
    }
    return {};
}

// Whether a bitmap's PNG can be written by the direct encoder with the very chunks FreeImage's
// writer gives it: 16-bit RGB, not interlaced, and nothing FreeImage would add besides IHDR,
// pHYs, IDAT and IEND (no ICC profile, metadata, background colour or transparency).
bool DirectPngFits(FREE_IMAGE_FORMAT fif, FIBITMAP* bitmap, int flags) {
    return fif == FIF_PNG && FreeImage_GetImageType(bitmap) == FIT_RGB16 && (flags & PNG_INTERLACED) == 0 &&
           OnlyPixels(bitmap);
}

}  // namespace

MP_PictureResult MP_CheckPictureTarget(const std::string& path, const MP_PictureSaveOptions& options) {
    InitFreeImage();
    if (path.empty()) return Result(MP_PictureStatus::UnsupportedFormat, "no file name given");
    const FREE_IMAGE_FORMAT fif = TargetFormat(path, options);
    if (fif != FIF_UNKNOWN && options.bitsPerChannel != 0 &&
        KindFor(fif, options.bitsPerChannel) == ExportKind::None && KindFor(fif) != ExportKind::None) {
        return Result(MP_PictureStatus::UnsupportedFormat,
                      "cannot write '" + path + "': its format does not take " +
                          std::to_string(options.bitsPerChannel) + " bits per channel");
    }
    if (KindFor(fif, options.bitsPerChannel) == ExportKind::None) {
        const std::string ext = fs::path(path).extension().string();
        return Result(MP_PictureStatus::UnsupportedFormat,
                      "cannot write '" + path + "': " +
                          (ext.empty() ? std::string("the name has no extension that names a picture format")
                                       : "'" + ext + "' is not a picture format that can be written"));
    }
    if (!options.sourcePath.empty() && !options.allowOverwriteSource) {
        std::error_code ec;
        if (fs::equivalent(fs::path(path), fs::path(options.sourcePath), ec) && !ec)
            return Result(MP_PictureStatus::SameAsSource,
                          "'" + path + "' is the source picture; it is not written over");
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return Result(MP_PictureStatus::WriteFailed, "cannot write '" + path + "': it is a folder");
        if (!S_ISREG(st.st_mode)) {
            if (::access(path.c_str(), W_OK) != 0)
                return Result(MP_PictureStatus::WriteFailed, "cannot write '" + path + "': " + ErrnoText(errno));
            return {};
        }
    }
    const std::string folder = FolderOf(fs::path(path));
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return Result(MP_PictureStatus::WriteFailed, "cannot write '" + path + "': the folder '" + folder + "' does not exist");
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return Result(MP_PictureStatus::WriteFailed,
                      "cannot write '" + path + "': the folder '" + folder + "' is not writable (" + ErrnoText(errno) + ")");
    // The permission bits do not tell everything (read-only mounts, special file systems, an
    // administrator's rights): create the temporary file the save will need, and remove it.
    std::string probe = folder + "/." + fs::path(path).filename().string() + ".XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return Result(MP_PictureStatus::WriteFailed,
                      "cannot write '" + path + "': cannot create a file in '" + folder + "' (" + ErrnoText(errno) + ")");
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

MP_PictureResult MP_SavePicture(const std::string& path, const uint16_t* rgb48, int32_t width,
                                int32_t height, const MP_PictureSaveOptions& options) {
    InitFreeImage();
    if (!rgb48 || width <= 0 || height <= 0)
        return Result(MP_PictureStatus::InvalidImage, "no image to write to '" + path + "'");
    MP_PictureResult r = MP_CheckPictureTarget(path, options);
    if (!r.ok()) return r;
    const FREE_IMAGE_FORMAT fif = TargetFormat(path, options);
    const ExportKind kind = KindFor(fif, options.bitsPerChannel);
    EncodeJob job{fif, nullptr, Png48Rows{rgb48, ptrdiff_t(width) * 3}, width, height, SaveFlags(fif), {}, {}};
    ExportBitmap bmp;
    const bool jpeg = fif == FIF_JPEG && kind == ExportKind::Bits24;
    if (jpeg && !options.prepareBitmap && !options.finishFile) {
        // Nothing needs a bitmap: the encoder takes the rows from the RGB48 buffer.
        job.jpeg.active = true;
        job.jpeg.rgb48 = rgb48;
        job.jpeg.settings = MP_JpegSettingsFromFlags(job.flags, 2835, 2835);
        return WriteEncodeJob(path, job);
    }
    if (!(fif == FIF_PNG && kind == ExportKind::RGB16)) {
        bmp = BuildBitmap(kind, rgb48, width, height);
        if (!bmp.bmp)
            return Result(MP_PictureStatus::OutOfMemory,
                          "not enough memory to encode " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
        job.bitmap = bmp.bmp.get();
    }

    FIBITMAP* const bitmap = job.bitmap;
    if (options.prepareBitmap && bitmap) options.prepareBitmap(bitmap);
    if (options.finishFile && bitmap) job.finishFile = [&](const std::string& file) { return options.finishFile(file, bitmap); };
    std::string markers;
    if (jpeg && bitmap && DirectJpegFits(fif, bitmap, job.flags, markers)) {
        job.jpeg.active = true;
        job.jpeg.bitmap = bitmap;
        job.jpeg.settings = MP_JpegSettingsFromFlags(job.flags, FreeImage_GetDotsPerMeterX(bitmap),
                                                     FreeImage_GetDotsPerMeterY(bitmap));
        job.jpeg.settings.markers = std::move(markers);
        job.bitmap = nullptr;
    }
    return WriteEncodeJob(path, job);
}

MP_PictureResult MP_SaveBitmap(const std::string& path, FIBITMAP* bitmap, int format, int flags,
                               const MP_PictureFinishFile& finishFile) {
    InitFreeImage();
    if (!bitmap) return Result(MP_PictureStatus::InvalidImage, "no image to write to '" + path + "'");
    const FREE_IMAGE_FORMAT fif = FREE_IMAGE_FORMAT(format);
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsWriting(fif))
        return Result(MP_PictureStatus::UnsupportedFormat, "cannot write '" + path + "': no writable format given");
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return Result(MP_PictureStatus::WriteFailed, "cannot write '" + path + "': it is a folder");
    EncodeJob job{fif, bitmap, {}, int32_t(FreeImage_GetWidth(bitmap)), int32_t(FreeImage_GetHeight(bitmap)), flags, {}, {}};
    if (DirectPngFits(fif, bitmap, flags)) {
        // The rows go to libpng straight from the bitmap (bottom-up, FreeImage's RGB16 order is
        // ours): the same samples, resolution and chunks as FreeImage's writer, a tenth of the time.
        const int asked = flags & 0x0F;
        job.png.level = (flags & PNG_Z_NO_COMPRESSION) == PNG_Z_NO_COMPRESSION ? 0
                        : asked >= 1 && asked <= 9                             ? asked
                                                                               : Z_DEFAULT_COMPRESSION;
        job.png.stride = -ptrdiff_t(FreeImage_GetPitch(bitmap) / sizeof(uint16_t));
        job.png.top = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(bitmap, job.height - 1));
        job.png.dotsPerMeterX = FreeImage_GetDotsPerMeterX(bitmap);
        job.png.dotsPerMeterY = FreeImage_GetDotsPerMeterY(bitmap);
        job.bitmap = nullptr;
    } else if (std::string markers; DirectJpegFits(fif, bitmap, flags, markers)) {
        job.jpeg.active = true;
        job.jpeg.bitmap = bitmap;
        job.jpeg.settings = MP_JpegSettingsFromFlags(flags, FreeImage_GetDotsPerMeterX(bitmap),
                                                     FreeImage_GetDotsPerMeterY(bitmap));
        job.jpeg.settings.markers = std::move(markers);
        job.bitmap = nullptr;
    }
    if (finishFile) job.finishFile = [&](const std::string& file) { return finishFile(file, bitmap); };
    return WriteEncodeJob(path, job);
}
