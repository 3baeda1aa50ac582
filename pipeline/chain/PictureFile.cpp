#include "PictureFile.h"

#include "engine/imaging/PictureFile.h"

// Both go through the engine's one picture load and save (engine/imaging/PictureFile.h), with
// its size limits, damage detection and writes through a temporary file.

bool LoadPictureRGB48(const QString& path, std::vector<uint16_t>& pixels, int32_t& width, int32_t& height,
                      QString* why) {
    MP_Picture picture;
    const MP_PictureResult r = MP_LoadPicture(path.toStdString(), picture);
    if (!r.ok()) {
        if (why) *why = QString::fromStdString(r.message);
        return false;
    }
    pixels = std::move(picture.pixels);
    width = picture.width;
    height = picture.height;
    return true;
}

bool SavePictureRGB48(const QString& path, const std::vector<uint16_t>& pixels, int32_t width, int32_t height,
                      const QString& sourcePath) {
    if (width <= 0 || height <= 0 || pixels.size() < size_t(width) * size_t(height) * 3) return false;
    MP_PictureSaveOptions options;
    options.sourcePath = sourcePath.toStdString();
    return MP_SavePicture(path.toStdString(), pixels.data(), width, height, options).ok();
}
