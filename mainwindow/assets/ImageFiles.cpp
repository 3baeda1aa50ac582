#include "ImageFiles.h"

#include <FreeImage.h>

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
    if (outWidth) *outWidth = int(FreeImage_GetWidth(picture.bitmap));
    if (outHeight) *outHeight = int(FreeImage_GetHeight(picture.bitmap));
    int status = MP_IMPORT_OK;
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

}  // namespace Assets
