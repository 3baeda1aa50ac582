#include "presets/pickers/PickerPictures.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <cstring>
#include <memory>

#include "engine/blocks/Geometry.h"
#include "engine/core/MP_Params.h"
#include "pipeline/widgets/ChainEditor.h"

namespace {

constexpr int kRow = 0;                     // any geometry row: the record is the picture's own
constexpr QRgb kOutside = 0xFF2E2E2E;       // no effect
constexpr QRgb kInside = 0xFFD8D8D8;        // full effect

QImage Draw(int n, QSize size) {
    const int w = size.width(), h = size.height();
    std::unique_ptr<MP_Params> params;
    try {
        params = std::make_unique<MP_Params>();
    } catch (const std::bad_alloc&) {
        return {};
    }
    std::memset(params.get(), 0, sizeof(MP_Params));
    const std::array<float, 8>& preset = GradientPreset(n);
    std::memcpy(params->p[kRow], preset.data(), sizeof(float) * preset.size());
    if (MP_PrepareGeometry(w, h, kRow, params.get()) != MP_SUCCESS) return {};
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float a = params->geometry_needed > 0 ? MP_calcGeometryMethodOpacity(x, y, w, h, kRow, params.get()) : 0.0f;
            const auto mix = [a](int outside, int inside) { return int(float(outside) + a * float(inside - outside) + 0.5f); };
            line[x] = qRgb(mix(qRed(kOutside), qRed(kInside)), mix(qGreen(kOutside), qGreen(kInside)),
                           mix(qBlue(kOutside), qBlue(kInside)));
        }
    }
    return image;
}

}  // namespace

QImage GradientPicture(int n, QSize size) {
    if (n < 0 || n >= kGradientPresetCount || size.isEmpty()) return {};
    static QMutex mutex;
    static QHash<quint64, QImage> cache;
    const quint64 key = (quint64(n) << 32) | (quint64(size.width()) << 16) | quint64(size.height());
    QMutexLocker lock(&mutex);
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) return *found;
    QImage image = Draw(n, size);
    if (!image.isNull()) cache.insert(key, image);
    return image;
}
