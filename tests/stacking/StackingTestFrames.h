// Small frames for the stacking tests: written as 16-bit PNGs into a temporary folder.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "common/SamplePhotos.h"
#include "engine/imaging/PictureFile.h"
#include "engine/imaging/Rescale.h"

namespace stacking_test {

constexpr int kW = 97, kH = 61;

struct SFrames {
    QTemporaryDir dir;
    int count = 0;
    // Writes a frame whose samples come from f(x, y, channel); returns its path.
    QString Write(int w, int h, const std::function<uint16_t(int, int, int)>& f) {
        std::vector<uint16_t> px(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) px[(size_t(y) * w + x) * 3 + c] = f(x, y, c);
        return WritePixels(w, h, px);
    }
    QString WritePixels(int w, int h, const std::vector<uint16_t>& px) {
        const QString path = dir.path() + QString::asprintf("/frame_%03d.png", count++);
        MP_SavePicture(path.toStdString(), px.data(), w, h);
        return path;
    }
};

// A constant level with Gaussian noise of the given sigma (clamped to 16 bits).
inline std::function<uint16_t(int, int, int)> Noisy(double level, double sigma, unsigned seed) {
    auto gen = std::make_shared<std::mt19937>(seed);
    return [=](int, int, int) {
        std::normal_distribution<double> d(level, sigma);
        return uint16_t(std::clamp(std::lround(d(*gen)), 0L, 65535L));
    };
}

// Standard deviation of one channel of an RGB48 image.
inline double ChannelSigma(const std::vector<uint16_t>& px, int channel) {
    double s = 0, s2 = 0;
    const size_t n = px.size() / 3;
    for (size_t i = 0; i < n; ++i) {
        const double v = px[i * 3 + channel];
        s += v;
        s2 += v * v;
    }
    const double m = s / double(n);
    return std::sqrt(std::max(0.0, s2 / double(n) - m * m));
}

// A sample photograph scaled to w x h (RGB48); empty when python3-skimage is not installed.
inline std::vector<uint16_t> SmallPhoto(const char* name, int w, int h) {
    const std::string photo = quietra_test::SamplePhoto(name);
    MP_Picture pic;
    if (photo.empty() || !MP_LoadPicture(photo, pic).ok()) return {};
    std::vector<uint16_t> small(size_t(w) * h * 3);
    MP_MT_RescaleRegion(float(w), float(h), float(w), float(pic.width), float(pic.height), 0, 0, float(pic.width),
                        float(pic.height), pic.pixels.data(), small.data());
    return small;
}

}  // namespace stacking_test
