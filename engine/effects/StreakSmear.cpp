// The soft Kirlian smear: every pixel follows a short path through the gradient field of the
// picture (Styles.h) and takes the mean colour of the pixels along it, so the picture is
// smeared along its brightness gradients.
//
// The difference channels are first scaled by the flow strength G = (slider - 0.5) x 2:
// v' = 32769 + trunc((v - 32767) x G / 65535 x 32767). A path starts at the pixel's centre with
// velocity 0 and runs at most len x (geometry opacity) steps; at every step it adds the source
// pixel it is on to its sums, then raises the velocity by (gA' - 32767, gC' - 32767) in units of
// 1/32768 pixel (positions in 64-bit fixed point scaled by 32768), and moves. The mean is
// blended with the source by the layer row; the geometry only shortens the paths.
#include <algorithm>
#include <cmath>

#include "StreakCommon.h"
#include "engine/blocks/Blend.h"
#include "engine/blocks/Geometry.h"

using namespace mp_streak;

namespace {

// The sliders both smears read: path length len (at least 1), flow G in -1..1, the gradient
// field's radius r and smoothing radius g.
struct SmearSliders {
    int32_t len;
    float G;
    int32_t r, g;
};

SmearSliders ReadSmearSliders(const MP_Params* params) {
    const float sps = std::sqrt(StreakPreviewScale(params));
    return {mp_paint::TruncClamp(double(sps * Slider(params->p[1][0]) * 100.0f), 1, 100),
            (Slider(params->p[2][0]) - 0.5f) * 2.0f, MP_StreakRadius(params),
            SmoothRadius(params, Slider(params->p[0][0]))};
}

struct SmearJob {
    int32_t width, height, len;
    const uint16_t* src;
    const uint16_t* grad;  // scaled channels 0 and 2
    float* colour;         // three floats per pixel, 16-bit units
    const MP_Params* params;
    float q;               // float-position velocity gain
};

void SmearTask(TaskFuncParams t) {
    const SmearJob& j = *static_cast<const SmearJob*>(t.data);
    const int32_t w = j.width, h = j.height;
    const bool fixedPoint = w < 32767 && h < 32767;
    const float q = j.q;
    auto floatStep = [q](const uint16_t* g, float& vx, float& vy) {
        vx += (float(g[0]) - 32767.0f) * q;
        vy += (float(g[2]) - 32767.0f) * q;
    };
    for (int32_t y = t.y0; y < t.y1; ++y)
        for (int32_t x = t.index; x < w; x += t.count) {
            float a = 1.0f;
            if (j.params->geometry_needed != 0) a = MP_calcGeometryMethodOpacity(x, y, w, h, 4, j.params);
            SmearPathMean(j.src, j.grad, w, h, x, y, SmearSteps(j.len, a), fixedPoint, 0, 2, floatStep,
                          j.colour + (size_t(y) * w + x) * 3);
        }
}

}  // namespace

int32_t MP_calcPixelSoftKirlian(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    std::unique_lock<std::recursive_mutex> lock(MP_EngineLock());
    const size_t px = mp_paint::Pixels(width, height);
    const auto [len, G, r, g] = ReadSmearSliders(params);

    Stopwatch sw;
    StreakBuffers buf;
    if (!buf.Allocate(px, false)) return MP_OUTOFMEMORY;
    mp_paint::Buffer<float> colour = mp_paint::Allocate<float>(px * 3);
    if (!colour) return MP_OUTOFMEMORY;
    float* lum = static_cast<float*>(MP_GetScratchBuffer(uint64_t(px) * 4));
    if (!lum) return MP_OUTOFMEMORY;

    MP_DriverFrame frame(width, height, src, dst, 6, params, StreakRows(3));
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    uint16_t* grad = buf.grad.get();
    MP_StreakGradientField(width, height, src, r, g, frame.Params(), lum, grad);

    // Scaled difference channels, neutral at 32769.
    const float gs = G / 65535.0f;
    MP_ForStripes(height, [&](int64_t y0, int64_t y1) {
        for (size_t i = size_t(y0) * width * 3, e = size_t(y1) * width * 3; i < e; i += 3)
            for (size_t c : {size_t(0), size_t(2)}) {
                const float v = (float(grad[i + c]) - 32767.0f) * gs * -32767.0f;
                grad[i + c] = uint16_t(32769 - int32_t(v));
            }
    });
    sw.Trace("mul gradients");
    sw.Trace("clear particles");  // every colour value is written by its path

    SmearJob job{width, height, len, src, grad, colour.get(), frame.Params(), gs};
    if (MP_UI_GetAbort()) return MP_ABORTED;
    RunSmearBands(height, std::max(1, height / (8 * std::max(1, MP_UI_GetThreadCount()))), &SmearTask, &job);
    sw.Trace("calc streaks");
    if (MP_UI_GetAbort()) return MP_ABORTED;

    // Merge: layer mode and opacity only.
    const MP_LayerSettings layer = frame.Layer();
    const float* col = colour.get();
    MP_ForStripes(height, [&](int64_t y0, int64_t y1) {
        for (size_t i = size_t(y0) * width * 3, e = size_t(y1) * width * 3; i < e; i += 3) {
            const MP_Color s = MP_SourceColor(src + i);
            const MP_Color m{col[i] / 65535.0f, col[i + 1] / 65535.0f, col[i + 2] / 65535.0f};
            MP_WriteColor(dst + i, MP_calcLayerMethodOpacity(s, m, layer.mode, layer.opacity));
        }
    });
    sw.Trace("merge");
    return frame.Finish();
}

// ---------------------------------------------------------------------------------------------
// Fluid Kirlian smear: the soft smear in the transposed picture (rotated frame: column c = y,
// row r = x, rows of `height` pixels) with a constant pull of -0.15 pixel a step towards lower
// columns, so the colours flow upwards in the picture. The source and the gradient data are
// transposed into private buffers (the caller's source is never written), all allocated before
// the first pass.

namespace {

struct FluidJob {
    int32_t width, height, len;  // picture size
    const uint16_t* src;         // transposed source (width rows of height pixels)
    const uint16_t* grad;        // transposed gradient data (scaled when fixedPoint)
    float* colour;               // rotated frame, three floats per pixel, 16-bit units
    const MP_Params* params;
    float gs;                    // G / 65535
    bool fixedPoint;
};

void FluidTask(TaskFuncParams t) {
    const FluidJob& j = *static_cast<const FluidJob*>(t.data);
    const int32_t cols = j.height, rows = j.width;
    const float gs = j.gs;
    // Columns move by channel 2 and the pull, rows by channel 0.
    auto floatStep = [gs](const uint16_t* g, float& vc, float& vr) {
        vr += 2.0f * gs * (float(g[0]) - 32767.0f);
        vc += gs * (float(g[2]) - 32767.0f) - 0.15f;
    };
    for (int32_t r = t.y0; r < t.y1; ++r)
        for (int32_t c = t.index; c < cols; c += t.count) {
            float a = 1.0f;
            if (j.params->geometry_needed != 0) a = MP_calcGeometryMethodOpacity(r, c, j.width, j.height, 4, j.params);
            SmearPathMean(j.src, j.grad, cols, rows, c, r, SmearSteps(j.len, a), j.fixedPoint, 2, 0, floatStep,
                          j.colour + (size_t(r) * cols + size_t(c)) * 3);
        }
}

// 32769 - trunc(t), limited to 16 bits (a full flow would otherwise wrap at the extremes).
inline uint16_t ScaledChannel(float t) {
    const float v = 32769.0f - std::trunc(t);
    return uint16_t(std::clamp(v, 0.0f, 65535.0f));
}

}  // namespace

int32_t MP_calcPixelFluidKirlian(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                 MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    std::unique_lock<std::recursive_mutex> lock(MP_EngineLock());
    const size_t px = mp_paint::Pixels(width, height);
    const auto [len, G, r, g] = ReadSmearSliders(params);

    // Every buffer before the first pass: gradient data, the two transposed copies and the
    // colour buffer of the rotated frame.
    StreakBuffers buf;
    if (!buf.Allocate(px, false)) return MP_OUTOFMEMORY;  // F: transposed source
    mp_paint::Buffer<uint16_t> tgrad = mp_paint::Allocate<uint16_t>(px * 3);
    mp_paint::Buffer<float> colour = mp_paint::Allocate<float>(px * 3);
    if (!tgrad || !colour) return MP_OUTOFMEMORY;
    float* lum = static_cast<float*>(MP_GetScratchBuffer(uint64_t(px) * 4));
    if (!lum) return MP_OUTOFMEMORY;

    MP_DriverFrame frame(width, height, src, dst, 6, params, StreakRows(3));
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    uint16_t* grad = buf.grad.get();
    MP_StreakGradientField(width, height, src, r, g, frame.Params(), lum, grad);

    // Integer positions: channel 0 scaled by 2 G, channel 2 by G with the pull of -0.15 pixel,
    // both neutral at 32769, in units of 1/32768 pixel.
    const float gs = G / 65535.0f;
    const bool fixedPoint = width < 32767 && height < 32767;
    if (fixedPoint)
        MP_ForStripes(height, [&](int64_t y0, int64_t y1) {
            for (size_t i = size_t(y0) * width * 3, e = size_t(y1) * width * 3; i < e; i += 3) {
                grad[i] = ScaledChannel((float(grad[i]) - 32767.0f) * gs * 2.0f * -32767.0f);
                grad[i + 2] = ScaledChannel(((float(grad[i + 2]) - 32767.0f) * gs - 0.15f) * -32767.0f);
            }
        });
    TransposeRGB48(width, height, src, buf.F.get());
    TransposeRGB48(width, height, grad, tgrad.get());

    FluidJob job{width, height, len, buf.F.get(), tgrad.get(), colour.get(), frame.Params(), gs, fixedPoint};
    if (MP_UI_GetAbort()) return MP_ABORTED;
    // Blocks of 32 x W rotated rows, interleaved columns.
    RunSmearBands(width, std::max(1, width / (32 * std::max(1, MP_UI_GetThreadCount()))), &FluidTask, &job);
    if (MP_UI_GetAbort()) return MP_ABORTED;

    // Merge through the layer row and the geometry opacity; the effect colour of (x, y) lies at
    // column y, row x of the rotated frame.
    const float* col = colour.get();
    const int32_t h = height;
    auto effect = [=](int32_t x, int32_t y, MP_Color) {
        const float* o = col + (size_t(x) * h + size_t(y)) * 3;
        return MP_Color{o[0] / 65535.0f, o[1] / 65535.0f, o[2] / 65535.0f};
    };
    rc = frame.RunPixelPass(effect);
    if (rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
