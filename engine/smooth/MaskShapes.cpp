// Shape (gradient band, vignette) and colour-class (skin, not skin, sky, grass) mask operators.
// They write their mask into the working mask and narrow the accumulated mask by minimum; no
// luminance, no addition, no normalisation.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "MaskMono16.h"
#include "MaskSliders.h"
#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Scalar.h"
#include "painter/engine/PainterMasks.h"

using mp_mask::Slider;

namespace {

// Gradient and Vignette are geometric; the other shapes classify each pixel by its HSV colour.
enum class Shape { Gradient, Vignette, Skin, ProtectSkin, Sky, Grass };

// Passes of n = max(1, trunc(height / (workers x 64))) row blocks, each split into stripes.
template <class Fn>
void ForMaskBlocks(int32_t height, Fn&& fn) {
    const int64_t workers = std::max(1, MP_UI_GetThreadCount());
    // For example, with 8 workers a height of 4000 gives 4000 / 512 = 7 passes, while anything
    // under 1024 rows gives a single pass.
    const int64_t passes = std::max<int64_t>(1, height / (workers * 64));
    for (int64_t p = 0; p < passes; ++p) {
        // Block bounds come from integer division of the height, so the blocks cover every row
        // exactly once.
        const int32_t b0 = int32_t(p * height / passes), b1 = int32_t((p + 1) * height / passes);
        MP_ForStripes(b1 - b0, [&](int32_t y0, int32_t y1) { fn(b0 + y0, b0 + y1); });
    }
}

int32_t RunShape(Shape shape, int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                 MP_Params* params) {
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    uint16_t* working = MP_UI_GetWorkingMask();
    uint16_t* accumulated = MP_UI_GetAccumulatedMask();
    if (working == nullptr || accumulated == nullptr) return MP_ZEROPOINTER;
    if (MP_UI_GetMaskBufferWidth() != width || MP_UI_GetMaskBufferHeight() != height)
        return MP_NORESOLUTION;
    const size_t w = size_t(width);
    const float fw = float(width), fh = float(height);
    int invert = 0, show = 0;

    if (shape == Shape::Gradient || shape == Shape::Vignette) {
        // Geometric shapes read invert and show from rows 1 and 2; the colour classes use rows 2
        // and 3, with row 1 for smoothing.
        invert = mp_mask::Invert(params, 1);
        show = mp_mask::ShowStrength(params, 2);
        if (shape == Shape::Gradient) {
            const float wd = Slider(params->p[0][0], 0.5f);
            auto coord = [&](int k, float def) {
                const float v = params->p[3][k];
                // A non-finite coordinate falls back to its default, and finite ones are limited
                // to ±1000 image sizes.
                return std::isfinite(v) ? std::clamp(v, -1000.0f, 1000.0f) : def;
            };
            const float x1 = coord(0, 0.1f), y1 = coord(1, 0.5f), x2 = coord(2, 0.9f),
                        y2 = coord(3, 0.5f);
            const float dx = x2 - x1, dy = y2 - y1;
            float len2 = dx * dx + dy * dy;
            // Equal end points give a degenerate line, and the small length keeps the projection
            // from dividing by zero.
            if (!(len2 > 0.0f)) len2 = 0.001f;
            // At width 0.5 the exponent is 0.625 and the cut-off 0.495; larger widths lower the
            // cut-off and widen the band.
            const float e = 0.25f + 0.75f * wd, mm = 0.99f - 0.99f * wd;
            ForMaskBlocks(height, [&](int32_t y0, int32_t yEnd) {
                for (int32_t y = y0; y < yEnd; ++y) {
                    const float py = float(y) / fh - y1;
                    uint16_t* out = working + size_t(y) * w;
                    for (int32_t x = 0; x < width; ++x) {
                        const float px = float(x) / fw - x1;
                        const float t = (dx * px + dy * py) / len2;
                        // Perpendicular offset of the pixel from the line, in coordinates
                        // normalised by width and height separately.
                        const float qx = px - dx * t, qy = py - dy * t;
                        const float D = std::min(1.0f, std::pow(qx * qx + qy * qy, e));
                        // A pixel on the line has D = 0 and gets 1. The value falls to 0 once D
                        // reaches 1 - mm.
                        out[x] = MP_FloatToSample(std::max(0.0f, 1.0f - D - mm) / (1.0f - mm));
                    }
                }
            });
        } else {
            const float r = Slider(params->p[0][0], 0.5f);
            // At r = 0.5, f is about 1.395, so the mask falls from 1 at the centre to 0 at a
            // normalised distance of about 0.72.
            const float f = 1.0f / (std::sqrt(2.0f) * r + 0.01f);
            auto coord = [&](int k) {
                const float v = params->p[3][k];
                return std::isfinite(v) ? std::clamp(v, -1000.0f, 1000.0f) : 0.5f;
            };
            const float cx = coord(0), cy = coord(1);
            ForMaskBlocks(height, [&](int32_t y0, int32_t yEnd) {
                for (int32_t y = y0; y < yEnd; ++y) {
                    const float vy = f * (float(y) / fh - cy);
                    uint16_t* out = working + size_t(y) * w;
                    for (int32_t x = 0; x < width; ++x) {
                        const float vx = f * (float(x) / fw - cx);
                        const float d2 = std::min(1.0f, vx * vx + vy * vy);
                        out[x] = MP_FloatToSample(1.0f - std::sqrt(d2));
                    }
                }
            });
        }
    } else {
        // A tolerance slider of 0.5 becomes about 0.595.
        const float tolerance = std::pow(Slider(params->p[0][0], 0.5f), 0.75f);
        const float radius = mp_mask::SmoothingRadius(params, 1, width, height);
        invert = mp_mask::Invert(params, 2);
        show = mp_mask::ShowStrength(params, 3);
        // The lower limit keeps the division by H below finite.
        const float H = std::max(0.001f, Slider(params->p[4][1], 0.5f));
        ForMaskBlocks(height, [&](int32_t y0, int32_t yEnd) {
            for (int32_t y = y0; y < yEnd; ++y) {
                float rowWeight = 1.0f;
                if (shape == Shape::Sky) {
                    const float vr = float(y) / fh;
                    const float q = vr / H;
                    // Sky weight fades from 1 at the top row to 0 at the fraction H of the height.
                    // Halfway there it is 1 - 1/16 = 0.9375, and every row from H down gets 0.
                    rowWeight = vr < H ? 1.0f - (q * q) * (q * q) : 0.0f;
                }
                const uint16_t* s = src + size_t(y) * w * 3;
                uint16_t* out = working + size_t(y) * w;
                for (int32_t x = 0; x < width; ++x) {
                    float h, sat, v;
                    MP_RGBtoHSV(s[3 * x] * MP_INV65535, s[3 * x + 1] * MP_INV65535,
                                s[3 * x + 2] * MP_INV65535, &h, &sat, &v);
                    float W;
                    if (shape == Shape::Sky)
                        W = MP_CalcSkyToneWeight(h, sat, v, tolerance) * rowWeight;
                    else if (shape == Shape::Grass)
                        W = MP_CalcGrassToneWeight(h, sat, v, tolerance);
                    else
                        W = MP_CalcSkinToneWeight(h, sat, v, tolerance);
                    out[x] = MP_FloatToSample(W);
                }
            }
        });
        // Protect-skin is the complement of the skin mask, taken before the median and the blur
        // smooth it.
        if (shape == Shape::ProtectSkin) MP_MT_InvertMaskMono16(working, width, height, 1, params);
        // The 3x3 median removes isolated pixels before the blur; its error code ends the run.
        const int32_t r = MP_MT_CalcGrey16Median3x3(1, width, height, working);
        if (r != MP_SUCCESS) return r;
        MP_BlurMaskMono16(working, width, height, radius);
    }
    // An abort at this point leaves the accumulated mask and dst unchanged.
    if (MP_UI_GetAbort()) return MP_ABORTED;
    MP_MT_InvertMaskMono16(working, width, height, invert, params);
    if (MP_UI_GetAbort()) return MP_ABORTED;
    MP_MT_CombineMaskMinMono16(accumulated, working, width, height, params);
    // For an out-of-place call the image is copied first, so the show step draws over the
    // unchanged source.
    if (dst != src) std::memcpy(dst, src, w * size_t(height) * 6u);
    MP_MT_ShowMaskOverRGB48(dst, accumulated, width, height, show, params);
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

}  // namespace

#define MP_SHAPE_MASK(name, shape)                                                             \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t, \
                 MP_Params* params) {                                                          \
        return RunShape(Shape::shape, width, height, src, dst, params);                        \
    }

MP_SHAPE_MASK(MP_calcPixelMaskGradient, Gradient)
MP_SHAPE_MASK(MP_calcPixelMaskVignette, Vignette)
MP_SHAPE_MASK(MP_calcPixelMaskSkin, Skin)
MP_SHAPE_MASK(MP_calcPixelMaskProtectSkin, ProtectSkin)
MP_SHAPE_MASK(MP_calcPixelMaskSky, Sky)
MP_SHAPE_MASK(MP_calcPixelMaskGrass, Grass)

int32_t MP_MaskShowRow(const char* kernel) {
    // Exact-name lookup. Each row listed here matches the show row the operator itself reads, e.g.
    // 5 for MinMax and 2 for the gradient and vignette.
    if (kernel == nullptr) return -1;
    static const struct {
        const char* name;
        int32_t row;
    } kRows[] = {{"MP_calcPixelMaskDetail", 4},      {"MP_calcPixelMaskNonDetail", 4},
                 {"MP_calcPixelMaskLuminance", 4},   {"MP_calcPixelMaskSaturation", 4},
                 {"MP_calcPixelMaskColor", 4},       {"MP_calcPixelMaskHighlights", 4},
                 {"MP_calcPixelMaskMidtones", 4},    {"MP_calcPixelMaskShadows", 4},
                 {"MP_calcPixelMaskChannelR", 4},    {"MP_calcPixelMaskChannelG", 4},
                 {"MP_calcPixelMaskChannelB", 4},    {"MP_calcPixelMaskMinMax", 5},
                 {"MP_calcPixelMaskGradation", 3},   {"MP_calcPixelMaskGradient", 2},
                 {"MP_calcPixelMaskVignette", 2},    {"MP_calcPixelMaskSkin", 3},
                 {"MP_calcPixelMaskProtectSkin", 3}, {"MP_calcPixelMaskSky", 3},
                 {"MP_calcPixelMaskGrass", 3},       {"MP_calcPixelMaskLocalContrast", 6}};
    for (const auto& r : kRows)
        if (std::strcmp(r.name, kernel) == 0) return r.row;
    return -1;
}
