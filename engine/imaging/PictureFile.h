// The one place where a picture file becomes an RGB48 image and where an RGB48 image becomes a
// picture file. Every reader (image model, tools) and every writer (result writer, tools) goes
// through these two routines, so the safety rules hold everywhere:
//
// Loading
//   - The header is read first without pixels; a declared size above the limits below is
//     refused before any pixel memory is asked for (a 4 KB file cannot make us allocate GBs).
//   - EXR, BMP, TGA, PSD and PNM/PFM headers are read by the program itself first (PictureHeader.h): a
//     header whose lengths do not fit the file, or whose size is 0 or negative, is refused as
//     damaged before the decoder runs; a file whose rows end early is damaged ("the file ends
//     after 3 of 48 rows"), and when the caller accepts damage that text joins the messages.
//   - FreeImage's messages during the decode are captured; a picture whose decoder reports a
//     premature end or corrupt data is refused as damaged (unless the caller accepts damaged
//     pictures), instead of being handed on with grey filled in.
//   - 48-bit, 24/32-bit and 96-bit float bitmaps go through the engine's conversions
//     (FreeImageConvert.h); other pixel types are converted to one of these first. Colour JPEGs,
//     16-bit RGB PNGs and plain 8/16-bit RGB or grey TIFFs are decoded by libjpeg, libpng and
//     libtiff straight into RGB48 with FreeImage's default settings (DirectRead.h),
//     after the same header checks, through the same watched handle, with the same messages.
//
// Saving
//   - The format follows the file name's extension and must be writable; the pixels are written
//     with 16 bits per channel where the format takes them, as floats for float-only formats,
//     otherwise with 8 bits (the high byte of each sample). 16-bit PNG goes through libpng
//     (chunks IHDR, pHYs at 72 dpi, IDAT: what FreeImage writes, with the Sub filter and zlib's
//     run-length strategy); TIFF is uncompressed; JPEG goes through libjpeg with the bytes
//     FreeImage's writer gives (DirectWrite.h) unless the bitmap carries metadata; every other
//     format is FreeImage's encoder with its default options (JPEG quality 75).
//   - The file is written to a temporary file in the target's folder (its pages handed to the
//     disk every 32 MB as the encoder goes), flushed to the disk and closed, and only then
//     renamed over the target; every failed write, flush or close is a
//     failure and leaves an existing target untouched. A target that exists and is not a
//     regular file (a device such as /dev/full) is written directly, with every write checked.
//   - A target that is the same file as the given source path is refused unless allowed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Largest picture the program loads: each side at most 65535 pixels and at most 2^28 pixels in
// all (268 megapixels, 1.5 GB as RGB48).
constexpr int64_t MP_PICTURE_MAX_SIDE = 65535;
constexpr int64_t MP_PICTURE_MAX_PIXELS = int64_t(1) << 28;

enum class MP_PictureStatus {
    Ok = 0,
    NotFound,          // the file does not exist or cannot be opened
    UnknownFormat,     // neither the content nor the name tell a readable format
    TooLarge,          // the declared size is above the limits (or 0)
    Damaged,           // the decoder reported a truncated or corrupt file
    DecodeFailed,      // the decoder gave no picture
    UnsupportedPixels, // a pixel type that cannot become RGB48
    OutOfMemory,       // the pixel memory could not be had
    UnsupportedFormat, // saving: the extension names no format that can be written
    SameAsSource,      // saving: the target is the source file and that was not allowed
    WriteFailed,       // saving: creating, writing, flushing, closing or renaming failed
    InvalidImage,      // saving: no pixels, or a size of 0 or less
    Stopped,           // loading: the engine's stop flag rose during the load
};

// Short English text for a status ("ok", "file not found", ...).
const char* MP_PictureStatusText(MP_PictureStatus status);

struct MP_PictureResult {
    MP_PictureStatus status = MP_PictureStatus::Ok;
    std::string message;  // one line for the user: what failed and why (empty when Ok)
    bool ok() const { return status == MP_PictureStatus::Ok; }
};

struct MP_Picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint16_t> pixels;       // RGB48, rows top to bottom
    std::vector<std::string> messages;  // what the decoder reported while reading
};

struct MP_PictureLoadOptions {
    bool acceptDamaged = false;  // hand on a picture whose decoder reported damage
};

// Reads the header of path without pixels: its size and format. Ok, NotFound, UnknownFormat,
// TooLarge or DecodeFailed (width and height are set whenever the header could be read).
MP_PictureResult MP_ReadPictureSize(const std::string& path, int32_t* width, int32_t* height);

// MP_ReadPictureSize, and for the formats whose rows the header checks can count (BMP, binary
// PNM/PFM, the EXR block table) also Damaged when the file ends before its last row: what a
// reader that cannot tell a short decode from a whole one asks before decoding.
MP_PictureResult MP_CheckPictureFile(const std::string& path, int32_t* width, int32_t* height);

// Loads path into picture (replaced only on success). The decode reports the share of the file
// read through the engine's progress channel and ends with Stopped when the engine's stop flag
// (MP_UI_SetAbort) rises meanwhile; a large but legal picture can so be shown and stopped.
MP_PictureResult MP_LoadPicture(const std::string& path, MP_Picture& picture,
                                const MP_PictureLoadOptions& options = {});

// The decode every load uses (also the image model's): FreeImage reads the file through a handle
// that reports the share read (MP_ReportProgress, about every 1 %) and answers "end of file" once
// the engine's stop flag rises (a flag already raised at the start is a leftover and ignored).
// Null when the decoder gives no bitmap; *stopped (if given) tells a stop.
struct FIBITMAP;
// With messages given, the decoder's messages during this decode are appended to it (and
// reach no trace).
FIBITMAP* MP_DecodePictureFile(int format, const std::string& path, int flags, bool* stopped = nullptr,
                               std::vector<std::string>* messages = nullptr);
// Whether a decoder message means pixels are missing or wrong (a premature end, corrupt data).
bool MP_PictureMessageMeansDamage(const std::string& message);
// Where FreeImage's messages go that no load captures (null: nowhere). FreeImage has one
// message callback for the process; it stays the loader's, which hands on the rest here.
using MP_PictureMessageTrace = void (*)(int format, const char* message);
void MP_SetPictureMessageTrace(MP_PictureMessageTrace trace);

// Run on the encoded file (still under its temporary name, closed) with the bitmap it was encoded
// from, before the rename: to write metadata the encoder cannot. False fails the save.
using MP_PictureFinishFile = std::function<bool(const std::string& file, FIBITMAP* bitmap)>;

struct MP_PictureSaveOptions {
    std::string sourcePath;        // the picture's own file: never written over unless allowed
    bool allowOverwriteSource = false;
    int format = -1;               // the FreeImage format to write; -1: the file name's
    // Bits per colour channel: 8, 16, or 32 (floats); 0: the widest the format takes (16, else
    // 8, floats for float-only formats). A depth the format cannot hold is UnsupportedFormat.
    int bitsPerChannel = 0;
    // Called with the bitmap FreeImage will encode, before the encode (to attach metadata);
    // not called for the 16-bit PNGs that libpng writes without a bitmap.
    std::function<void(FIBITMAP*)> prepareBitmap;
    // Not called for those PNGs either.
    MP_PictureFinishFile finishFile;
};

// Checks everything about a target that can be known before the pixels exist: a writable
// format for its extension, an existing folder the program can create files in, not the
// source file. Ok, UnsupportedFormat, SameAsSource or WriteFailed.
MP_PictureResult MP_CheckPictureTarget(const std::string& path,
                                       const MP_PictureSaveOptions& options = {});

// Saves an RGB48 image (rows top to bottom) to path as described above.
MP_PictureResult MP_SavePicture(const std::string& path, const uint16_t* rgb48, int32_t width,
                                int32_t height, const MP_PictureSaveOptions& options = {});

// Writes a bitmap the caller built (and keeps) in the given FreeImage format with the encoder's
// save flags, through a temporary file renamed over the target like MP_SavePicture (a 16-bit
// RGB PNG with nothing but pixels and resolution goes through the direct PNG encoder). Ok,
// InvalidImage (null bitmap), UnsupportedFormat or WriteFailed (also for a target that is a
// folder).
MP_PictureResult MP_SaveBitmap(const std::string& path, FIBITMAP* bitmap, int format, int flags,
                               const MP_PictureFinishFile& finishFile = {});
