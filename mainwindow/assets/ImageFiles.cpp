/*
 * Reads pictures through FreeImage into caller-owned 16-bit RGB or grey buffers scaled to a
 * requested size, and writes RGB48 buffers as JPEG files. Each entry point runs the same request
 * checks before touching any file. A scope owner unloads every FreeImage bitmap on all return
 * paths, and loads report progress at fixed steps: 0, 0.7, 0.9 and 1.0.
 */
#include "ImageFiles.h"

#include <FreeImage.h>

#include <QSaveFile>

#include <new>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/imaging/FreeImageConvert.h"
#include "engine/imaging/PictureFile.h"
#include "model/FreeImageIO.h"
#include "model/ImageImport.h"

namespace Assets {
namespace {

void Report(const ImageProgress& progress, double value) {
    if (progress) progress(value);
}

// The checks every loader runs before it touches the file, in this order.
int CheckRequest(const QString& path, int width, int height, const void* buffer) {
    if (!buffer) return kImageZeroPointer;
    if (width < 1 || height < 1 || width > MP_PICTURE_MAX_SIDE || height > MP_PICTURE_MAX_SIDE ||
        int64_t(width) * height > MP_PICTURE_MAX_PIXELS)
        return kImageNoResolution;
    if (path.isEmpty()) return kImageNoPath;
    return kImageSuccess;
}

// Unloads the bitmap when the owner leaves scope, so each early return frees it; a null bitmap is
// skipped.
struct BitmapOwner {
    FIBITMAP* bitmap = nullptr;
    ~BitmapOwner() {
        if (bitmap) FreeImage_Unload(bitmap);
    }
};

}  // namespace

int LoadImageToRGB48(const QString& path, int width, int height, uint16_t* pixels, int* outWidth, int* outHeight,
                     const ImageProgress& progress) {
    const int check = CheckRequest(path, width, height, pixels);
    if (check != kImageSuccess) return check;
    Report(progress, 0.0);
    BitmapOwner picture{LoadImageToFiBitmap(path, nullptr)};
    Report(progress, 0.7);
    if (!picture.bitmap) {
        Report(progress, 1.0);
        return kImageUnreadable;
    }
    // The picture's own size is written out even when the conversion below later fails.
    if (outWidth) *outWidth = int(FreeImage_GetWidth(picture.bitmap));
    if (outHeight) *outHeight = int(FreeImage_GetHeight(picture.bitmap));
    int status = MP_IMPORT_OK;
    // A picture already at the requested size is converted directly; any other size goes through a
    // Catmull-Rom rescale first.
    if (int(FreeImage_GetWidth(picture.bitmap)) == width && int(FreeImage_GetHeight(picture.bitmap)) == height) {
        status = ConvertFiBitmapToRGB48(picture.bitmap, pixels, true);
    } else {
        BitmapOwner scaled{FreeImage_Rescale(picture.bitmap, width, height, FILTER_CATMULLROM)};
        Report(progress, 0.9);
        // A picture that cannot be scaled is a failure, not an untouched buffer reported as read.
        status = scaled.bitmap ? ConvertFiBitmapToRGB48(scaled.bitmap, pixels, true) : MP_IMPORT_FAILED;
    }
    Report(progress, 1.0);
    return status == MP_IMPORT_OK ? kImageSuccess : kImageUnreadable;
}

int LoadImageToGrey16(const QString& path, int width, int height, uint16_t* grey, const ImageProgress& progress) {
    const int check = CheckRequest(path, width, height, grey);
    if (check != kImageSuccess) return check;
    // The RGB work buffer (3 samples per pixel) is allocated before the file is read, and a failed
    // allocation returns -1.
    std::vector<uint16_t> work;
    try {
        work.resize(size_t(width) * size_t(height) * 3);
    } catch (const std::bad_alloc&) {
        return kImageUnreadable;
    }
    Report(progress, 0.0);
    BitmapOwner picture{LoadImageToFiBitmap(path, nullptr)};
    Report(progress, 0.7);
    int status = MP_IMPORT_FAILED;
    if (picture.bitmap) {
        // Unlike the RGB load, this always rescales, even when the picture already has the
        // requested size.
        BitmapOwner scaled{FreeImage_Rescale(picture.bitmap, width, height, FILTER_CATMULLROM)};
        Report(progress, 0.9);
        if (scaled.bitmap) status = ConvertFiBitmapToRGB48(scaled.bitmap, work.data(), true);
    }
    Report(progress, 0.97);
    if (status == MP_IMPORT_OK) {
        const size_t pixels = size_t(width) * size_t(height);
        for (size_t i = 0; i < pixels; ++i)
            grey[i] = uint16_t((uint32_t(work[3 * i]) + work[3 * i + 1] + work[3 * i + 2]) / 3);
    }
    Report(progress, 1.0);
    return status == MP_IMPORT_OK ? kImageSuccess : kImageUnreadable;
}

int SaveRGB48AsJpeg(const QString& path, const uint16_t* pixels, int flags, int width, int height) {
    // The scratch block is released before the checks, so also on calls that fail them.
    MP_FreeScratchBuffer();
    const int check = CheckRequest(path, width, height, pixels);
    if (check != kImageSuccess) return check;
    if (!path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) &&
        !path.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive))
        return kImageUnreadable;
    BitmapOwner bitmap{FreeImage_AllocateT(FIT_BITMAP, width, height, 24)};
    if (!bitmap.bitmap || MP_MT_CopyToFreeImage24(width, height, bitmap.bitmap, pixels) != MP_SUCCESS)
        return kImageUnreadable;
    // Once opened, the memory stream is closed on every later path. QSaveFile writes beside the
    // target, and commit() renames the file over it.
    FIMEMORY* memory = FreeImage_OpenMemory();
    if (!memory) return kImageUnreadable;
    BYTE* data = nullptr;
    DWORD size = 0;
    bool ok = FreeImage_SaveToMemory(FIF_JPEG, bitmap.bitmap, memory, flags) &&
              FreeImage_AcquireMemory(memory, &data, &size) && data && size > 0;
    if (ok) {
        QSaveFile file(path);
        ok = file.open(QIODevice::WriteOnly) &&
             file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size) && file.commit();
    }
    FreeImage_CloseMemory(memory);
    return ok ? kImageSuccess : kImageUnreadable;
}

}  // namespace Assets
