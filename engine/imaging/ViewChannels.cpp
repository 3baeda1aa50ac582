// Diagnostic display modes of the work image (luminance, chromaticity, one channel, difference
// to the unprocessed picture) and the outline of a selected area.
#include <algorithm>
#include <cmath>
#include <mutex>

#include "ViewInternal.h"
#include "engine/blocks/Geometry.h"

using namespace mp_view;

namespace {

// Applies fn to each RGB48 pixel in place, with the rows split by ForRows; a null or empty image
// is left untouched.
template <class PixelFn>
void EachPixel(uint16_t* image, int32_t width, int32_t height, PixelFn&& fn) {
    if (!image || width <= 0 || height <= 0) return;
    ForRows(0, height, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            uint16_t* p = image + size_t(y) * size_t(width) * 3;
            for (int32_t x = 0; x < width; ++x, p += 3) fn(p);
        }
    });
}

// Rows in passes of stripes: P = max(1, H / (64 T)) passes, each cut by the stripe rule.
template <class Fn>
void InPasses(int32_t height, Fn&& fn) {
    const int32_t T = std::max(1, MP_UI_GetThreadCount());
    // Example: height 1000 with 4 threads gives P = 3 and passes [0, 333), [333, 666) and [666,
    // 1000).
    const int32_t P = std::max(1, height / (64 * T));
    for (int32_t i = 0; i < P; ++i) {
        const int32_t first = int32_t(int64_t(i) * height / P), end = int32_t(int64_t(i + 1) * height / P);
        ForRows(first, end, fn);
    }
}

}  // namespace

// Each pixel becomes grey at the weighted sum of its channels, using the weights from
// MP_UI_GetLuminanceWeights, truncated and clamped to 0..65535.
void MP_MT_ShowLuminance(uint16_t* image, int32_t width, int32_t height) {
    float wr, wg, wb;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    EachPixel(image, width, height, [=](uint16_t* p) {
        const float v = wr * float(p[0]) + wg * float(p[1]) + wb * float(p[2]);
        p[0] = p[1] = p[2] = uint16_t(std::clamp(TruncInt(v), 0, 65535));
    });
}

void MP_MT_ShowChromaticity(uint16_t* image, int32_t width, int32_t height) {
    EachPixel(image, width, height, [](uint16_t* p) {
        const float r = p[0], g = p[1], b = p[2];
        const float L = std::sqrt(r * r + g * g + b * b);
        if (L * L > 0.0f) {
            // The colour vector stretched to length 65535.
            const float k = 65535.0f / L;
            for (int c = 0; c < 3; ++c) p[c] = uint16_t(std::clamp(TruncInt(float(p[c]) * k), 0, 65535));
        } else {
            // Black has no direction: it shows as grey does (65535 / sqrt(3)).
            p[0] = p[1] = p[2] = 37836;
        }
    });
}

// Each channel view copies one channel into the other two; the chained assignments run right to
// left.
void MP_MT_ShowRedChannel(uint16_t* image, int32_t width, int32_t height) {
    EachPixel(image, width, height, [](uint16_t* p) { p[1] = p[2] = p[0]; });
}
void MP_MT_ShowGreenChannel(uint16_t* image, int32_t width, int32_t height) {
    EachPixel(image, width, height, [](uint16_t* p) { p[0] = p[2] = p[1]; });
}
void MP_MT_ShowBlueChannel(uint16_t* image, int32_t width, int32_t height) {
    EachPixel(image, width, height, [](uint16_t* p) { p[0] = p[1] = p[2]; });
}

void MP_MT_ShowDifference(uint16_t* image, const uint16_t* other, int32_t width, int32_t height, float slider) {
    if (!image || !other || width <= 0 || height <= 0) return;
    // s is confined to [0, 1], with a NaN or infinite slider taken as 0, so the exponent e runs
    // from 1 down to 0.25.
    const float s = std::isfinite(slider) ? std::clamp(slider, 0.0f, 1.0f) : 0.0f;
    const float e = 1.0f - 0.75f * s;
    // If TryAlloc returns an empty vector, the image is left unchanged.
    std::vector<int32_t> T = TryAlloc<int32_t>(65536);
    if (T.empty()) return;
    ForRows(0, 65536, [&](int32_t i0, int32_t i1) {
        for (int32_t v = i0; v < i1; ++v) {
            // Since 65535 * 65537 = 2^32 - 1, v * 65537 / 2^32 is v / 65535 up to rounding. T[v]
            // is thus 65535 (v / 65535)^e: close to v when e is 1, and raised for small v as e
            // falls.
            const float p = std::pow(float(double(v) * 65537.0 / 4294967296.0), e);
            T[size_t(v)] = std::clamp(TruncInt(65535.0f * p), 0, 65535);
        }
    });
    ForRows(0, height, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            uint16_t* p = image + size_t(y) * size_t(width) * 3;
            const uint16_t* o = other + size_t(y) * size_t(width) * 3;
            for (int32_t i = 0; i < width * 3; ++i) {
                // Per channel, the other picture minus this one, mapped through T with its sign
                // kept.
                const int32_t d = int32_t(o[i]) - int32_t(p[i]);
                const int32_t m = d >= 0 ? T[size_t(d)] : -T[size_t(-d)];
                // floor(m / 2) + 32767, at least 0.
                const int32_t half = m >= 0 ? m / 2 : -((-m + 1) / 2);
                // No difference shows as 32767. Example: with e 1, d 65535 gives about 65534,
                // while d -65535 gives -1 and clamps to 0.
                p[i] = uint16_t(std::clamp(half + 32767, 0, 65535));
            }
        }
    });
}

void MP_MT_CalcGeometryMask(int32_t width, int32_t height, int32_t, uint16_t* mask, int32_t, int32_t,
                            const MP_Params* params) {
    // Bad arguments write nothing; the three unnamed arguments are not read.
    if (!mask || !params || width <= 0 || height <= 0) return;
    // The geometry tables are engine-wide: prepared and read under the engine lock, on a copy of
    // the caller's record.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    MP_Params record = *params;
    const int32_t row = 0;
    // If preparation fails, the mask is left unwritten.
    if (MP_PrepareGeometry(width, height, row, &record) != MP_SUCCESS) return;
    // Without geometry every pixel gets opacity 1, a mask value of 65535.
    const bool geometry = record.geometry_needed > 0;
    InPasses(height, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = 0; x < width; ++x) {
                const float o = geometry ? MP_calcGeometryMethodOpacity(x, y, width, height, row, &record) : 1.0f;
                // One uint16 per pixel: the opacity scaled to 0..65535, truncated and clamped.
                mask[size_t(y) * size_t(width) + size_t(x)] = uint16_t(std::clamp(TruncInt(65535.0f * o), 0, 65535));
            }
    });
}

void MP_MT_DrawMaskOutline(int32_t width, int32_t height, uint16_t* image, const uint16_t* mask) {
    if (!image || !mask || width <= 0 || height <= 0) return;
    // All offsets with |dx| + |dy| <= 2 around the pixel.
    static const int32_t kDiamond[13][2] = {{0, -2}, {-1, -1}, {0, -1}, {1, -1}, {-2, 0}, {-1, 0}, {0, 0},
                                            {1, 0},  {2, 0},   {-1, 1}, {0, 1},  {1, 1},  {0, 2}};
    InPasses(height, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = 0; x < width; ++x) {
                bool zero = false, set = false;
                for (const auto& d : kDiamond) {
                    // Offsets are clamped to the image, so edge pixels reread their border.
                    const int32_t mx = std::clamp(x + d[0], 0, width - 1), my = std::clamp(y + d[1], 0, height - 1);
                    (mask[size_t(my) * size_t(width) + size_t(mx)] == 0 ? zero : set) = true;
                }
                // A pixel is on the outline when its neighbourhood holds both zero and non-zero
                // mask values.
                if (zero && set) {
                    uint16_t* p = image + (size_t(y) * size_t(width) + size_t(x)) * 3;
                    // The pixel moves halfway to white: 0 becomes 32767, and 65535 stays 65535.
                    for (int c = 0; c < 3; ++c) p[c] = uint16_t((uint32_t(p[c]) + 65535u) >> 1);
                }
            }
    });
}
