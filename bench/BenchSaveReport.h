// What the result savers' benchmarks share: a save report that only notes a failure, one
// temporary folder for the files a run writes, and coffee.png of the sample photographs scaled
// to a given size (a gradient when it is not installed).
#pragma once

#include <QTemporaryDir>

#include <cstdint>
#include <vector>

#include "engine/imaging/PictureFile.h"
#include "engine/imaging/Rescale.h"

#include "mainwindow/output/ResultSavers.h"

namespace bench_save {

class CSilentReport : public Output::ISaveReport {
public:
    void Message(int, const QString&, int level, float) override { failed |= level == 2; }
    void Text(int, const QString&, int level) override { failed |= level == 2; }
    bool failed = false;
};

inline QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

inline std::vector<uint16_t> CoffeePicture(int width, int height) {
    std::vector<uint16_t> out(size_t(width) * height * 3);
    MP_Picture photo;
    if (MP_LoadPicture("/usr/lib/python3/dist-packages/skimage/data/coffee.png", photo).ok()) {
        MP_RescaleRegion(width, height, width, float(photo.width), float(photo.height), 0, 0,
                         float(photo.width), float(photo.height), photo.pixels.data(), out.data());
    } else {
        for (size_t i = 0; i < out.size(); ++i) out[i] = uint16_t((i * 37) & 0xFFFF);
    }
    return out;
}

}  // namespace bench_save
