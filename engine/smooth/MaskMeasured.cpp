// Measured selective-mask operators: each measures a property of every pixel, turns it into a
// grey16 mask and narrows the chain's accumulated mask with it. The image changes only by the
// optional show step.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "MaskMono16.h"
#include "MaskSliders.h"
#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Lut.h"
#include "engine/blocks/Spline.h"
#include "painter/engine/PainterMasks.h"

using mp_mask::Slider;

namespace {

// Detail and NonDetail go through the detail-curve routine, and MinMax and Gradation are computed
// directly in the pixel loop. Only the remaining measures reach MeasureOf, so its default branch
// is never taken for them.
enum class Measure {
    Detail, NonDetail, Luminance, Saturation, Color, Highlights, Midtones, Shadows,
    ChannelR, ChannelG, ChannelB, MinMax, Gradation
};

// Slider rows that RunMeasured reads. MinMax moves them down one row because its range sliders
// take rows 0 and 1; Gradation moves them up one row. Each show row matches the one MP_MaskShowRow
// lists for that kernel.
struct Rows {
    int smoothing = 1, addition = 2, invert = 3, show = 4;
};

// Response curve of a measure x in 0..1 for strength s, plus the luminance term.
struct Response {
    float gamma = 1.0f;
    float g = 0.0f;
    float add = 0.0f;

    explicit Response(float s, float a) : add(a) {
        // The exponent is 1 at s = 0.5 and drops towards 0.001 at s = 1, which lifts weak
        // measures. Towards s = 0 it rises to about 5, which suppresses them.
        gamma = s >= 0.5f ? 1.0f - ((s - 0.5f) * 1.999f) * ((s - 0.5f) * 1.999f)
                          : 1.0f + 4.0f * ((0.5f - s) * 1.999f) * ((0.5f - s) * 1.999f);
        // Floor of the curve: 1e-4 at s = 0 and 1e-6 at s = 1. A measure of 0 still maps to
        // g^gamma rather than to exactly 0.
        g = ((1.0f - s) * 0.99f + 0.01f) * 0.0001f;
    }
    uint16_t Curve(float x) const {
        x = std::clamp(x, 0.0f, 1.0f);
        return MP_FloatToSample(std::pow(g + (1.0f - g) * x, gamma));
    }
};

// v + the luminance term (a > 0 lifts the highlights, a < 0 the shadows), capped at 65535.
inline uint16_t AddLuminance(uint32_t v, uint32_t L, float a) {
    float t = 0.0f;
    if (a > 0.0f)
        t = a * float(2 * std::max<int32_t>(0, int32_t(L) - 32768));
    else if (a < 0.0f)
        t = a * float(2 * std::min<int32_t>(32767, int32_t(L)) - 65534);
    return MP_ClampSampleInt(int64_t(v) + int64_t(MP_ClampSample(t)));
}

float MeasureOf(Measure m, const uint16_t* px, uint32_t L, const float colour[3]) {
    const float r = px[0] * MP_INV65535, g = px[1] * MP_INV65535, b = px[2] * MP_INV65535;
    const float l = float(L) / 65535.0f;
    switch (m) {
        case Measure::Luminance: return l;
        case Measure::Saturation: {
            const float mx = std::max({r, g, b}), mn = std::min({r, g, b});
            // A black pixel has no defined saturation and yields 0.
            if (mx <= 0.0f) return 0.0f;
            float d = mx - mn;
            // A grey pixel (max = min) gets a tiny difference instead of 0, e.g. 0.001 / mx.
            if (d <= 0.0f) d = 0.001f;
            return std::clamp(d / mx, 0.0f, 1.0f);
        }
        case Measure::Color: {
            const float dr = 1.0f - std::fabs(colour[0] - r), dg = 1.0f - std::fabs(colour[1] - g),
                        db = 1.0f - std::fabs(colour[2] - b);
            // Mean squared closeness to the chosen colour, raised to the fourth power. An exact
            // match gives 1; every channel off by 0.5 gives q = 0.25 and a result of about 0.0039.
            const float q = (dr * dr + dg * dg + db * db) / 3.0f;
            return (q * q) * (q * q);
        }
        case Measure::Highlights: return std::max(0.0f, 2.0f * l - 1.0f);
        case Measure::Midtones: return 1.0f - 2.0f * std::fabs(0.5f - l);
        case Measure::Shadows: return std::max(0.0f, 2.0f * (1.0f - l) - 1.0f);
        case Measure::ChannelR:
        case Measure::ChannelG:
        case Measure::ChannelB: {
            const int c = m == Measure::ChannelR ? 0 : (m == Measure::ChannelG ? 1 : 2);
            // Share of the channel in the pixel's sum, squared; the +1 keeps a black pixel from
            // dividing by zero. A neutral grey gives about (1/3)^2 = 0.11, and pure red gives
            // close to 1 for ChannelR.
            const float q = float(px[c]) / (float(px[0]) + float(px[1]) + float(px[2]) + 1.0f);
            return q * q;
        }
        default: return 0.0f;
    }
}

// Frees both allocations on every return path of RunMeasured; a pointer left null is passed to
// free unchanged.
struct FreeOnExit {
    void* a = nullptr;
    void* b = nullptr;
    ~FreeOnExit() {
        std::free(a);
        std::free(b);
    }
};

int32_t RunMeasured(Measure m, int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                    MP_Params* params) {
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    uint16_t* working = MP_UI_GetWorkingMask();
    uint16_t* accumulated = MP_UI_GetAccumulatedMask();
    if (working == nullptr || accumulated == nullptr) return MP_ZEROPOINTER;
    // The buffers are indexed with this image's size.
    if (MP_UI_GetMaskBufferWidth() != width || MP_UI_GetMaskBufferHeight() != height)
        return MP_NORESOLUTION;

    Rows rows;
    float strength = Slider(params->p[0][0], 0.5f);
    float lo = 0.0f, hi = 1.0f;
    if (m == Measure::MinMax) {
        rows = {2, 3, 4, 5};
        // For MinMax the first slider is the lower bound, so the strength read above is not used
        // by this measure.
        lo = Slider(params->p[0][0], 0.251f) * 0.999f;
        hi = Slider(params->p[1][0], 0.75f) * 0.999f + 0.001f;
        // A reversed or equal range is widened to a 0.001-wide band, so the range is never empty.
        if (hi <= lo) hi = lo + 0.001f;
    } else if (m == Measure::Gradation) {
        rows = {0, 1, 2, 3};
    }
    const float radius = mp_mask::SmoothingRadius(params, rows.smoothing, width, height);
    const float a = mp_mask::LuminanceAddition(params, rows.addition);
    const int invert = mp_mask::Invert(params, rows.invert);
    const int show = mp_mask::ShowStrength(params, rows.show);
    const float colour[3] = {Slider(params->p[5][2], 0.5f), Slider(params->p[5][3], 0.5f),
                             Slider(params->p[5][4], 0.5f)};

    const size_t n = size_t(width) * size_t(height);
    FreeOnExit buffers;
    auto* lum = static_cast<uint16_t*>(std::malloc(n * 2u));
    buffers.a = lum;
    if (lum == nullptr) return MP_OUTOFMEMORY;
    uint16_t* guide = nullptr;
    // The guide is used only while the option bits are above 0. If its allocation fails, guide
    // stays null and the luminance is computed without it.
    if (MP_UI_GetOptionBits() > 0) {
        guide = static_cast<uint16_t*>(std::malloc(n * 6u));
        buffers.b = guide;
        if (guide) MP_calcChromaticityPrePass(0.25f, src, guide, width, height);
    }
    MP_MT_CalcLuminanceMono16(src, guide, lum, width, height, params);

    // Only Gradation refills the shared table; other measures read its pointer but never index it.
    if (m == Measure::Gradation) MP_MT_FillGradationTable(MP_GetGradationTable(), params, 4);
    const float* gradation = MP_GetGradationTable();

    const int64_t stripes = int64_t(MP_UI_GetThreadCount()) * MP_GetStripeMultiplier();
    if (m == Measure::Detail || m == Measure::NonDetail) {
        // NonDetail measures detail with the complementary strength, and its inversion is flipped
        // at the invert step below.
        const float s = m == Measure::Detail ? strength : 1.0f - strength;
        // invertSign 1.0 keeps the curve value uncomplemented, and buildTable 1 lets the curve be
        // rebuilt if this strength needs a different exponent.
        MP_MT_CalcDetailMask(s, a, 1.0f, 1, int32_t(stripes), width, height, lum, working, params);
    } else {
        const Response response(strength, a);
        const size_t w = size_t(width);
        // Each stripe writes only its own rows of working, so the stripes need no further locking.
        MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
            for (size_t i = size_t(y0) * w, e = size_t(y1) * w; i < e; ++i) {
                const uint32_t L = lum[i];
                uint32_t v;
                if (m == Measure::MinMax) {
                    const float l = float(L) / 65535.0f;
                    // MinMax is a hard 0/65535 mask; the blur below is what softens its edges.
                    v = (l >= lo && l <= hi) ? 65535u : 0u;
                } else if (m == Measure::Gradation) {
                    v = MP_FloatToSample(gradation[L]);
                } else {
                    v = response.Curve(MeasureOf(m, src + 3 * i, L, colour));
                }
                // The luminance addition applies to every measure handled in this loop, including
                // MinMax and Gradation.
                working[i] = AddLuminance(v, L, a);
            }
        });
    }
    // Nothing of an aborted measure may reach the accumulated mask or the image.
    if (MP_UI_GetAbort()) return MP_ABORTED;
    MP_MT_NormalizeMaskMono16(working, width, height, params);
    // The luminance plane is no longer read at this point, so it serves as the blur's work buffer.
    // The normalisation after the blur stretches the softened range back to full scale.
    MP_BlurMaskMono16Work(working, width, height, radius, lum);
    MP_MT_NormalizeMaskMono16(working, width, height, params);
    MP_MT_InvertMaskMono16(working, width, height, m == Measure::NonDetail ? !invert : invert,
                           params);
    if (MP_UI_GetAbort()) return MP_ABORTED;
    // Combining by minimum means each measured operator can only narrow the chain's mask, never
    // widen it.
    MP_MT_CombineMaskMinMono16(accumulated, working, width, height, params);
    MP_MT_NormalizeMaskMono16(accumulated, width, height, params);
    if (m == Measure::NonDetail) {
        // NonDetail additionally erodes the accumulated mask by one pixel; an error code from the
        // erosion ends the run.
        const int32_t r = MP_MT_CalcSPGrey16Erode(1, width, height, accumulated);
        if (r != MP_SUCCESS) return r;
    }
    // For an out-of-place call the image is copied first, so the show step draws over the
    // unchanged source.
    if (dst != src) std::memcpy(dst, src, n * 6u);
    MP_MT_ShowMaskOverRGB48(dst, accumulated, width, height, show, params);
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

}  // namespace

int32_t MP_calcPixelMaskRemove(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                               int32_t, int32_t, MP_Params*) {
    // Frees the chain's mask buffers and passes the image through unchanged. It reports success
    // even for null or empty input.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    MP_UI_FreeMaskBuffers();
    if (src && dst && src != dst && width > 0 && height > 0)
        std::memcpy(dst, src, size_t(width) * size_t(height) * 6u);
    return MP_SUCCESS;
}

// Generates one exported kernel per measure; the two unnamed int32_t arguments are ignored.
#define MP_MEASURED_MASK(name, measure)                                                        \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t, \
                 MP_Params* params) {                                                          \
        return RunMeasured(Measure::measure, width, height, src, dst, params);                 \
    }

MP_MEASURED_MASK(MP_calcPixelMaskDetail, Detail)
MP_MEASURED_MASK(MP_calcPixelMaskNonDetail, NonDetail)
MP_MEASURED_MASK(MP_calcPixelMaskLuminance, Luminance)
MP_MEASURED_MASK(MP_calcPixelMaskSaturation, Saturation)
MP_MEASURED_MASK(MP_calcPixelMaskColor, Color)
MP_MEASURED_MASK(MP_calcPixelMaskHighlights, Highlights)
MP_MEASURED_MASK(MP_calcPixelMaskMidtones, Midtones)
MP_MEASURED_MASK(MP_calcPixelMaskShadows, Shadows)
MP_MEASURED_MASK(MP_calcPixelMaskChannelR, ChannelR)
MP_MEASURED_MASK(MP_calcPixelMaskChannelG, ChannelG)
MP_MEASURED_MASK(MP_calcPixelMaskChannelB, ChannelB)
MP_MEASURED_MASK(MP_calcPixelMaskMinMax, MinMax)
MP_MEASURED_MASK(MP_calcPixelMaskGradation, Gradation)
