/*
 * Makes the pickers' preview pictures with the engine itself. Gradient pictures come from a zeroed
 * parameter record holding one preset; its geometry opacity at each pixel blends a dark and a
 * light grey, and the results are cached per preset and size behind one mutex. Grain and
 * tone-mapping pictures start from a generated 16-bit RGB landscape. A record is built the way the
 * chain runner would build one, a kernel is run over the scene by name, and the result is reduced
 * to 8-bit RGB32. A failure at any of these steps yields a null image.
 */
#include "presets/pickers/PickerPictures.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>
#include <QMutex>
#include <QMutexLocker>
#include <cstring>
#include <memory>

#include "engine/blocks/Geometry.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/KernelFootprint.h"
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
    // Zeroing first leaves every field the preset does not set at 0, so only row kRow carries
    // data.
    std::memset(params.get(), 0, sizeof(MP_Params));
    const std::array<float, 8>& preset = GradientPreset(n);
    // Copies all eight floats of preset n into the geometry row, where the engine reads the
    // gradient from.
    std::memcpy(params->p[kRow], preset.data(), sizeof(float) * preset.size());
    // The geometry tables must be prepared for this exact size before any per-pixel opacity query.
    // A failure gives a null image, which GradientPicture does not cache.
    if (MP_PrepareGeometry(w, h, kRow, params.get()) != MP_SUCCESS) return {};
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // When the record asks for no geometry, the opacity stays 0 and the pixel takes the
            // outside colour.
            const float a = params->geometry_needed > 0 ? MP_calcGeometryMethodOpacity(x, y, w, h, kRow, params.get()) : 0.0f;
            // Linear blend per channel with rounding. With outside 40, inside 200 and a at 0.25 it
            // gives 40 + 40 + 0.5, truncated to 80. An a of 0 yields the outside value and 1 the
            // inside value.
            const auto mix = [a](int outside, int inside) { return int(float(outside) + a * float(inside - outside) + 0.5f); };
            line[x] = qRgb(mix(qRed(kOutside), qRed(kInside)), mix(qGreen(kOutside), qGreen(kInside)),
                           mix(qBlue(kOutside), qBlue(kInside)));
        }
    }
    return image;
}

}  // namespace

QImage GradientPicture(int n, QSize size) {
    // Out-of-range presets and empty sizes are rejected before the cache is touched, so no entry
    // is ever made for them.
    if (n < 0 || n >= kGradientPresetCount || size.isEmpty()) return {};
    static QMutex mutex;
    static QHash<quint64, QImage> cache;
    // Packs the preset and size into one key: preset 2 at 64x64 becomes (2 << 32) | (64 << 16) |
    // 64.
    const quint64 key = (quint64(n) << 32) | (quint64(size.width()) << 16) | quint64(size.height());
    // The lock covers lookup, drawing and insertion, so concurrent callers never draw the same key
    // twice. Drawings of different keys are serialised too.
    QMutexLocker lock(&mutex);
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) return *found;
    QImage image = Draw(n, size);
    // Only successful drawings are stored, so a failed one is tried again on the next call.
    if (!image.isNull()) cache.insert(key, image);
    return image;
}

// ---- Grain-default and tone-mapping pictures --------------------------------------------------

namespace {

using Rgb48 = std::vector<uint16_t>;

// Clamps, then maps 0..1 to 0..65535 with rounding: 0.5 gives 32767.5 + 0.5, stored as 32768, and
// any negative value gives 0.
uint16_t Level(float v) { return uint16_t(std::clamp(v, 0.0f, 1.0f) * 65535.0f + 0.5f); }

// Sky brightening towards the sun, two hills, a house with a lit window; wide in range like an
// exposure series' result.
Rgb48 Scene(int w, int h) {
    // Interleaved RGB, three 16-bit samples per pixel, row after row.
    Rgb48 image(size_t(w) * size_t(h) * 3);
    const float sunX = 0.72f * float(w), sunY = 0.22f * float(h), sunR = 0.07f * float(h);
    for (int y = 0; y < h; ++y) {
        const float fy = float(y) / float(h);
        for (int x = 0; x < w; ++x) {
            const float fx = float(x) / float(w);
            float r, g, b;
            const float d = std::hypot(float(x) - sunX, float(y) - sunY);
            // The glow falls off exponentially with distance from the sun. It is 1 at the centre
            // and about 0.37 at a distance of 0.35 of the height.
            const float glow = std::exp(-d / (0.35f * float(h)));
            r = 0.35f + 0.25f * fy + 0.4f * glow;
            g = 0.45f + 0.15f * fy + 0.35f * glow;
            b = 0.75f - 0.2f * fy + 0.15f * glow;
            // Inside the sun's radius the sky is pure white.
            if (d < sunR) r = g = b = 1.0f;
            const float back = 0.60f + 0.06f * std::sin(fx * 7.0f);
            const float front = 0.74f + 0.05f * std::sin(fx * 4.0f + 1.3f);
            // Shapes are painted by overwriting in order (back hill, front hill, house, roof), so
            // each later shape hides the earlier ones.
            if (fy > back) {
                r = 0.18f + 0.1f * fx;
                g = 0.32f + 0.08f * std::sin(fx * 30.0f) * 0.5f;
                b = 0.16f;
            }
            if (fy > front) {
                r = 0.06f + 0.05f * (1.0f - fy);
                g = 0.12f + 0.04f * std::sin((fx + fy) * 40.0f) * 0.5f;
                b = 0.05f;
            }
            // The house: a dark wall with a bright window under a roof.
            if (fx > 0.18f && fx < 0.38f && fy > 0.55f && fy < 0.86f) {
                r = 0.08f, g = 0.07f, b = 0.06f;
                if (fx > 0.25f && fx < 0.31f && fy > 0.63f && fy < 0.72f) r = 0.98f, g = 0.85f, b = 0.5f;
            }
            // The roof is a triangle whose half-width grows by 1.1 per unit of depth below 0.44.
            // At the wall's top edge, 0.55, it reaches about 0.12 on either side of 0.28.
            if (fy > 0.44f && fy <= 0.55f && std::fabs(fx - 0.28f) < (fy - 0.44f) * 1.1f) r = 0.25f, g = 0.1f, b = 0.08f;
            uint16_t* p = &image[(size_t(y) * size_t(w) + size_t(x)) * 3];
            p[0] = Level(r);
            p[1] = Level(g);
            p[2] = Level(b);
        }
    }
    return image;
}

// A record as the chain runner gives one operator: HDTV luminance weights, preview factor 1, the
// chain's step multipliers, the layer row at full opacity and an empty geometry row after it.
std::unique_ptr<MP_Params> Record(int layerRow) {
    std::unique_ptr<MP_Params> p;
    try {
        p = std::make_unique<MP_Params>();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    // Zeroed so that every row other than the layer row, including the geometry row after it,
    // reads as empty.
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.2125f;
    p->lumg = 0.7154f;
    p->lumb = 0.0721f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 0.5f;
    p->cpu_loopstep_mulitplier = 11.375f;
    p->loopstep = 1;
    p->p[layerRow][0] = 0.0f;    // normal blend
    p->p[layerRow][1] = 100.0f;  // full opacity
    return p;
}

void Spline(MP_Params& p, int row, const float (&y)[6]) {
    for (int k = 0; k < 6; ++k) {
        // Six knots at x = 0, 0.2, ..., 1.0, stored as interleaved x,y pairs that fill twelve
        // floats of the row.
        p.p[row][2 * k] = 0.2f * float(k);
        p.p[row][2 * k + 1] = y[k];
    }
}

QImage ToImage(const Rgb48& image, int w, int h) {
    QImage out(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const uint16_t* p = &image[(size_t(y) * size_t(w) + size_t(x)) * 3];
            // Keeps the high byte of each 16-bit sample, so 32768 becomes 128.
            line[x] = qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8);
        }
    }
    return out;
}

bool Run(const char* kernel, MP_Params& p, Rgb48& image, int w, int h) {
    // The kernel writes into a separate buffer and the source is swapped only after success, so a
    // failed run leaves image untouched.
    Rgb48 out(image.size());
    if (MP_calcPixelByName(kernel, w, h, image.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f) != MP_SUCCESS)
        return false;
    image.swap(out);
    return true;
}

}  // namespace

QImage GrainDefaultPicture(int n, QSize size) {
    // Only choices 0 and 1 exist. Choice 0 is the bare scene and never calls the engine.
    if (n < 0 || n > 1 || size.isEmpty()) return {};
    const int w = size.width(), h = size.height();
    Rgb48 image = Scene(w, h);
    if (n == 1) {
        // Rows: 0 amount, 1 smoothing, 2 masking spline, layer 3, geometry 4.
        std::unique_ptr<MP_Params> p = Record(3);
        if (!p) return {};
        p->p[0][0] = 0.6f;  // the grain's amplitude grows with the picture's longest side
        p->p[1][0] = 0.1f;
        Spline(*p, 2, {0.4f, 0.9f, 1.0f, 1.0f, 0.9f, 0.4f});
        if (!Run("MP_calcPixelAddGrain", *p, image, w, h)) return {};
    }
    return ToImage(image, w, h);
}

QImage ToneMappingPicture(int n, QSize size) {
    static const char* const kKernels[kToneMappingStyles] = {"MP_calcPixelTMmeandiff", "MP_calcPixelTMmeanlog",
                                                             "MP_calcPixelTMmeanlin", "MP_calcPixelTMmeanexp",
                                                             "MP_calcPixelTMsigmoid"};
    // The range check runs before n is used to index kKernels.
    if (n < 0 || n >= kToneMappingStyles || size.isEmpty()) return {};
    const int w = size.width(), h = size.height();
    Rgb48 image = Scene(w, h);
    // Rows: 0 radius, 1 strength, 2 detail, 5 masking spline, layer 6, geometry 7.
    std::unique_ptr<MP_Params> p = Record(6);
    if (!p) return {};
    p->p[0][0] = 0.05f;
    p->p[1][0] = 0.75f;
    p->p[2][0] = 0.25f;
    Spline(*p, 5, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    // The kernel's footprint is worked out for this record before the run that uses it.
    MP_calcKernelFootprintForRun(kKernels[n], p.get());
    if (!Run(kKernels[n], *p, image, w, h)) return {};
    return ToImage(image, w, h);
}
