// The smallest form of the painter's mask files and the default error report.
#include <QCoreApplication>
#include <new>
#include <vector>

#include "PainterHost.h"
#include "engine/core/Helper.h"
#include "engine/core/MP_Params.h"
#include "engine/imaging/PictureFile.h"
#include "engine/imaging/Rescale.h"

// The default report hands the exception to Helper::ShowSystemError.
void ISePa_Host::ShowError(const std::exception& error) { Helper::ShowSystemError(error); }

// Checks run in order: null mask, then size, then empty path; a failed load returns -1. A picture
// of another size is rescaled first.
int SePa_LoadImageToMask(const QString& path, int width, int height, uint16_t* mask) {
    if (!mask) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    if (path.isEmpty()) return MP_NOPATH;
    try {
        MP_Picture picture;
        if (!MP_LoadPicture(path.toStdString(), picture).ok()) return -1;
        std::vector<uint16_t> scaled;
        const uint16_t* rgb = picture.pixels.data();
        if (picture.width != width || picture.height != height) {
            scaled.resize(size_t(width) * height * 3);
            MP_MT_RescaleRegion(float(width), float(height), float(width), float(picture.width),
                                float(picture.height), 0.0f, 0.0f, float(picture.width),
                                float(picture.height), picture.pixels.data(), scaled.data());
            rgb = scaled.data();
        }
        const size_t n = size_t(width) * height;
        // Each mask value is the mean of R, G and B summed in 32 bits: three values of 65535 sum
        // to 196605 and give 65535 without overflow.
        for (size_t i = 0; i < n; ++i)
            mask[i] = uint16_t((uint32_t(rgb[3 * i]) + rgb[3 * i + 1] + rgb[3 * i + 2]) / 3);
        return MP_SUCCESS;
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
}

// Writes the mask as a grey RGB picture with each channel set to the mask value; on failure the
// reason goes to *error when given, and false is returned.
bool SePa_SaveMaskToFile(const QString& path, int width, int height, const uint16_t* mask,
                         QString* error) {
    auto fail = [&](const QString& text) {
        if (error) *error = text;
        return false;
    };
    if (!mask || width < 1 || height < 1 || path.isEmpty()) return fail("Invalid parameter detected");
    try {
        std::vector<uint16_t> rgb(size_t(width) * height * 3);
        for (size_t i = 0; i < size_t(width) * height; ++i)
            rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = mask[i];
        const MP_PictureResult r = MP_SavePicture(path.toStdString(), rgb.data(), width, height);
        return r.ok() ? true : fail(QString::fromStdString(r.message));
    } catch (const std::bad_alloc&) {
        // Running out of memory for the copy gives a translated message.
        return fail(QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
    }
}
