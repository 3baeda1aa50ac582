#include "pipeline/chain/PictureFile.h"

#include <FreeImage.h>

#include <QFile>
#include <cstdio>
#include <mutex>

#include "engine/imaging/FreeImageConvert.h"

namespace {

void InitFreeImage() {
    static std::once_flag once;
    std::call_once(once, [] { FreeImage_Initialise(FALSE); });
}

struct Bitmap {
    FIBITMAP* p = nullptr;
    explicit Bitmap(FIBITMAP* b) : p(b) {}
    ~Bitmap() {
        if (p) FreeImage_Unload(p);
    }
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
};

}  // namespace

bool LoadPictureRGB48(const QString& path, std::vector<uint16_t>& pixels, int32_t& width,
                      int32_t& height) {
    InitFreeImage();
    const QByteArray name = QFile::encodeName(path);
    FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(name.constData(), 0);
    if (fif == FIF_UNKNOWN) fif = FreeImage_GetFIFFromFilename(name.constData());
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) return false;
    Bitmap loaded(FreeImage_Load(fif, name.constData(), 0));
    if (!loaded.p) return false;
    const unsigned w = FreeImage_GetWidth(loaded.p), h = FreeImage_GetHeight(loaded.p);
    if (w == 0 || h == 0 || static_cast<double>(w) * h > 2147483647.0) return false;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(loaded.p);
    const bool sixteen = type == FIT_RGB16 || type == FIT_RGBA16 || type == FIT_UINT16;
    Bitmap converted(sixteen ? FreeImage_ConvertToRGB16(loaded.p) : FreeImage_ConvertTo24Bits(loaded.p));
    if (!converted.p) return false;
    try {
        pixels.assign(static_cast<size_t>(w) * h * 3, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const int pitch = static_cast<int>(FreeImage_GetPitch(converted.p));
    const int rc = sixteen ? MP_MT_CopyFromFreeImage48(static_cast<int>(w), static_cast<int>(h), converted.p, pitch, pixels.data())
                           : MP_MT_CopyFromFreeImage24(static_cast<int>(w), static_cast<int>(h), converted.p, pitch, pixels.data());
    if (rc != 0) return false;
    width = static_cast<int32_t>(w);
    height = static_cast<int32_t>(h);
    return true;
}

bool SavePictureRGB48(const QString& path, const std::vector<uint16_t>& pixels, int32_t width,
                      int32_t height) {
    InitFreeImage();
    if (width < 1 || height < 1 || pixels.size() < static_cast<size_t>(width) * height * 3) return false;
    const QByteArray name = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT fif = FreeImage_GetFIFFromFilename(name.constData());
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsWriting(fif)) return false;
    Bitmap bmp(FreeImage_AllocateT(FIT_RGB16, width, height));
    if (!bmp.p) return false;
    for (int32_t y = 0; y < height; ++y) {
        // FreeImage keeps the bottom row first.
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bmp.p, height - 1 - y));
        const uint16_t* s = pixels.data() + static_cast<size_t>(y) * width * 3;
        for (int32_t x = 0; x < width; ++x) {
            row[x].red = s[3 * x];
            row[x].green = s[3 * x + 1];
            row[x].blue = s[3 * x + 2];
        }
    }
    // The temporary name keeps the extension (FreeImage does not need it, the reader may).
    const QByteArray temp = name + ".part";
    bool ok;
    if (fif == FIF_PNG || fif == FIF_TIFF) {
        ok = FreeImage_Save(fif, bmp.p, temp.constData(), 0);
    } else {
        Bitmap b8(FreeImage_ConvertTo24Bits(bmp.p));
        ok = b8.p && FreeImage_Save(fif, b8.p, temp.constData(), 0);
    }
    if (ok && std::rename(temp.constData(), name.constData()) == 0) return true;
    std::remove(temp.constData());
    return false;
}
