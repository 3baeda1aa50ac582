#include "model/FreeImageIO.h"

#include <exiv2/exiv2.hpp>

#include <QFileInfo>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/imaging/PictureFile.h"
#include "model/ImageImport.h"
#include "model/ModelServices.h"

FIBITMAP* FiLoad(FREE_IMAGE_FORMAT format, const QString& path, int flags) {
    return FreeImage_Load(format, path.toUtf8().constData(), flags);
}

bool FiSave(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const QString& path, int flags) {
    if (!bitmap) return false;
    return FreeImage_Save(format, bitmap, path.toUtf8().constData(), flags) != 0;
}

FREE_IMAGE_FORMAT FiGetFileType(const QString& path, int size) {
    return FreeImage_GetFileType(path.toUtf8().constData(), size);
}

FREE_IMAGE_FORMAT FiGetFIFFromFilename(const QString& path) {
    return FreeImage_GetFIFFromFilename(path.toUtf8().constData());
}

FREE_IMAGE_FORMAT FiReadableFormat(const QString& path) {
    FREE_IMAGE_FORMAT format = FiGetFileType(path, 0);
    if (format == FIF_UNKNOWN) format = FiGetFIFFromFilename(path);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) return FIF_UNKNOWN;
    return format;
}

// The orientation tag of a TIFF file (1..8; 0 without a usable one), read by exiv2: the TIFF
// decoder hands on the pixels only.
static int TiffFileOrientation(const QString& path) {
    // The XMP parser is set up once before any thread reads (exiv2 does not guard it).
    static std::once_flag xmp;
    std::call_once(xmp, [] { Exiv2::XmpParser::initialize(); });
    try {
        std::unique_ptr<Exiv2::Image> image = Exiv2::ImageFactory::open(path.toStdString());
        if (!image) return 0;
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        const auto it = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
        if (it == exif.end() || it->count() < 1) return 0;
        const long v = it->toLong(0);
        return v >= 1 && v <= 8 ? int(v) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// Gives a TIFF bitmap without an orientation tag the file's own, so that it is turned upright
// like every other picture (RotateByExifOrientation).
static void AddTiffOrientation(FIBITMAP* bitmap, const QString& path) {
    if (ExifOrientation(bitmap) != 0) return;
    const int orientation = TiffFileOrientation(path);
    if (orientation < 1) return;
    FITAG* tag = FreeImage_CreateTag();
    if (!tag) return;
    const uint16_t value = uint16_t(orientation);
    FreeImage_SetTagKey(tag, "Orientation");
    FreeImage_SetTagID(tag, 0x0112);
    FreeImage_SetTagType(tag, FIDT_SHORT);
    FreeImage_SetTagCount(tag, 1);
    FreeImage_SetTagLength(tag, sizeof(value));
    FreeImage_SetTagValue(tag, &value);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", tag);
    FreeImage_DeleteTag(tag);
}

FIBITMAP* ReadBitmapFile(FREE_IMAGE_FORMAT format, const QString& path, int flags) {
    // The header first, through the program's picture checks: a damaged header (an EXR attribute
    // longer than the file, a size of 0 or below), a file cut short before its last row or a size
    // above the limits never reaches the decoder, which would hand on black rows.
    if (!(flags & FIF_LOAD_NOPIXELS)) {
        int32_t w = 0, h = 0;
        if (!MP_CheckPictureFile(path.toUtf8().toStdString(), &w, &h).ok()) return nullptr;
    }
    std::vector<std::string> messages;
    FIBITMAP* bitmap = MP_DecodePictureFile(int(format), path.toUtf8().toStdString(), flags,
                                            nullptr, &messages);
    // A decoder that read the file only in part (a JPEG cut short) hands on grey rows: such a
    // picture is refused, and the damage named.
    std::string damage;
    for (const std::string& m : messages)
        if (MP_PictureMessageMeansDamage(m)) damage += (damage.empty() ? "" : "; ") + m;
    if (bitmap && !damage.empty()) {
        FreeImage_Unload(bitmap);
        Model::Progress().SendText(
            1, QFileInfo(path).fileName() + ": " +
                   Model::Tr("IExposure", "Die Bilddatei ist beschädigt (%1).")
                       .arg(QString::fromStdString(damage)),
            2);
        return nullptr;
    }
    if (bitmap && format == FIF_TIFF && !(flags & FIF_LOAD_NOPIXELS)) AddTiffOrientation(bitmap, path);
    return bitmap;
}

// Mean luminance of the embedded preview of a RAW file, -1 when it cannot be read.
static float MeasureRawPreview(const QString& path) {
    FIBITMAP* preview = ReadBitmapFile(FIF_RAW, path, RAW_PREVIEW);
    if (!preview) return -1.0f;
    const int w = int(FreeImage_GetWidth(preview)), h = int(FreeImage_GetHeight(preview));
    float lum = -1.0f;
    if (w > 0 && h > 0) {
        std::vector<uint16_t> buffer;
        try {
            buffer.assign(size_t(w) * size_t(h) * 3, 0);
        } catch (const std::bad_alloc&) {
            FreeImage_Unload(preview);
            return -1.0f;
        }
        if (ConvertFiBitmapToRGB48(preview, buffer.data(), false) == MP_IMPORT_OK)
            lum = MP_UI_GetAverageLuminance(float(w), float(h), buffer.data());
    }
    FreeImage_Unload(preview);
    return lum;
}

FIBITMAP* LoadImageToFiBitmap(const QString& path, float* luminance) {
    float lum = -1.0f;
    FIBITMAP* bitmap = nullptr;
    const FREE_IMAGE_FORMAT format = FiReadableFormat(path);
    if (format != FIF_UNKNOWN) {
        int flags = 0;
        if (format == FIF_JPEG) flags = JPEG_ACCURATE | JPEG_EXIFROTATE;
        if (format == FIF_RAW && luminance && Model::Settings().RawImport().cameraDisplayMatch)
            lum = MeasureRawPreview(path);
        bitmap = ReadBitmapFile(format, path, flags);
        // The JPEG loader turned the picture already: its tag must not turn it a second time.
        if (format == FIF_JPEG) MarkOrientationApplied(bitmap);
    }
    if (luminance) *luminance = lum;
    return bitmap;
}

int ExifOrientation(FIBITMAP* bitmap) {
    if (!bitmap) return 0;
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag) return 0;
    if (FreeImage_GetTagType(tag) != FIDT_SHORT || FreeImage_GetTagCount(tag) < 1 ||
        !FreeImage_GetTagValue(tag))
        return 0;
    const int v = *static_cast<const uint16_t*>(FreeImage_GetTagValue(tag));
    return (v >= 1 && v <= 8) ? v : 0;
}

static void SetExifOrientation(FIBITMAP* bitmap, uint16_t value) {
    FITAG* tag = nullptr;
    if (FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) && tag &&
        FreeImage_GetTagType(tag) == FIDT_SHORT && FreeImage_GetTagCount(tag) >= 1) {
        FreeImage_SetTagValue(tag, &value);
    }
}

void MarkOrientationApplied(FIBITMAP* bitmap) {
    if (bitmap && ExifOrientation(bitmap) > 1) SetExifOrientation(bitmap, 1);
}

FIBITMAP* RotateByExifOrientation(FIBITMAP* bitmap) {
    if (!bitmap || !Model::Settings().RawImport().autoRotate) return bitmap;
    const int orientation = ExifOrientation(bitmap);
    if (orientation <= 1) return bitmap;
    // Orientation values: 2 mirrored, 3 turned 180, 4 flipped, 5 mirrored + turned left,
    // 6 needs a clockwise turn, 7 mirrored + turned right, 8 needs a counter-clockwise turn.
    // FreeImage_Rotate turns counter-clockwise for positive angles.
    double angle = 0.0;
    bool mirror = false;
    switch (orientation) {
        case 2: mirror = true; break;
        case 3: angle = 180.0; break;
        case 4: mirror = true; angle = 180.0; break;
        case 5: mirror = true; angle = 90.0; break;
        case 6: angle = -90.0; break;
        case 7: mirror = true; angle = -90.0; break;
        case 8: angle = 90.0; break;
        default: break;
    }
    FIBITMAP* result = bitmap;
    if (mirror) {
        FIBITMAP* copy = FreeImage_Clone(result);
        if (!copy || !FreeImage_FlipHorizontal(copy)) {
            if (copy) FreeImage_Unload(copy);
            return bitmap;
        }
        result = copy;
    }
    if (angle != 0.0) {
        FIBITMAP* turned = FreeImage_Rotate(result, angle, nullptr);
        if (!turned) {
            if (result != bitmap) FreeImage_Unload(result);
            return bitmap;
        }
        if (result != bitmap) FreeImage_Unload(result);
        FreeImage_CloneMetadata(turned, bitmap);
        result = turned;
    }
    SetExifOrientation(result, 1);
    FreeImage_Unload(bitmap);
    return result;
}

void CloneICCProfile(FIBITMAP* source, FIBITMAP* target) {
    if (!source || !target) return;
    FIICCPROFILE* src = FreeImage_GetICCProfile(source);
    FIICCPROFILE* dst = FreeImage_GetICCProfile(target);
    if (!src || !dst) return;
    if (!src->data || src->size == 0) return;
    FreeImage_DestroyICCProfile(target);
    if (FreeImage_CreateICCProfile(target, src->data, long(src->size))) {
        FIICCPROFILE* made = FreeImage_GetICCProfile(target);
        if (made) made->flags = src->flags;
        if (MP_UI_GetLogOutput())
            std::printf("ICC Profile cloned of size: %u\n", unsigned(src->size));
    }
}
