// Sharpen and sub-sharpen: each pixel's luminance is stretched within the luminance range of
// its 3 x 3 neighbourhood and the pixel's colour is scaled by the same factor, so hue and
// saturation stay. The neighbourhood is read from a luminance plane computed beforehand, and
// each worker reads only its own source pixel, so the destination may be the source.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Geometry.h"
#include "engine/denoising/DenoiseTables.h"
#include "engine/denoising/SharpenOperators.h"

namespace {

// Luminance plane of the source into the scratch block (W x H grey16), or null.
uint16_t* LuminanceIntoScratch(int32_t W, int32_t H, const uint16_t* src, MP_Params* params) {
    const uint64_t bytes = uint64_t(W) * uint64_t(H) * 2;
    auto* plane = static_cast<uint16_t*>(MP_GetScratchBuffer(bytes));
    if (!plane) return nullptr;
    SDeNoiseWorkerJob job;
    job.width = W;
    job.src = src;
    job.lumplane = plane;
    TaskFuncParams tp;
    tp.params = params;
    tp.data = &job;
    MP_FrameStripePass(MP_calcLuminancePlane, tp, H);
    return plane;
}

// Smallest and largest plane value of the pixel and its neighbours inside the image; in
// panorama mode the columns wrap around, rows never do.
struct Range {
    int32_t lo, hi;
};
inline Range WindowRange(const uint16_t* plane, int32_t W, int32_t H, int32_t x, int32_t y,
                         bool panorama) {
    int32_t lo = 65535, hi = 0;
    const int32_t y0 = std::max(0, y - 1), y1 = std::min(H - 1, y + 1);
    for (int32_t yy = y0; yy <= y1; ++yy) {
        const uint16_t* row = plane + size_t(yy) * size_t(W);
        for (int32_t dx = -1; dx <= 1; ++dx) {
            int32_t xx = x + dx;
            if (xx < 0 || xx >= W) {
                if (!panorama) continue;
                xx = (xx + W) % W;
            }
            const int32_t v = row[xx];
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    return Range{lo, hi};
}

}  // namespace

// Rows: 0 strength, 1 intensity spline, 2 layer row, 3 geometry.
int32_t MP_calcPixelSharpen(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t,
                            int32_t dstBpp, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    MP_OperatorRows rows;
    rows.layerRow = 2;
    rows.geometryRow = 3;
    rows.progressStep = 8;
    rows.balancedRows = true;
    MP_DriverFrame frame(W, H, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    const uint16_t* plane = LuminanceIntoScratch(W, H, src, frame.Params());
    if (!plane) return MP_OUTOFMEMORY;
    TaskFuncParams tp;
    tp.params = frame.Params();
    MP_FrameTablePass(MP_calcSplineCurveTable, tp);

    const float s = params->p[0][0];
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const float* curve = MP_CurveTable;
    auto effect = [=](int32_t x, int32_t y, MP_Color c0) {
        const int32_t Y = plane[size_t(y) * size_t(W) + size_t(x)];
        const Range rg = WindowRange(plane, W, H, x, y, panorama);
        float f = 1.0f;
        if (rg.hi > rg.lo) {
            const float q = std::min(1.0f, float(rg.hi - rg.lo) * 20.0f / 65535.0f);
            // The luminance is moved into the band from half the window minimum to one half
            // plus half the window maximum, and divided by itself to give the colour factor.
            const int32_t num = Y - rg.lo / 2;
            const int32_t den = rg.hi / 2 - rg.lo / 2 + 32768;
            const float ratio = float(num) / (float(den) * (float(Y) / 65535.0f + 0.001f));
            f = 1.0f - s + s * (1.0f - q + q * ratio);
        }
        const float k = curve[Y];
        const float ik = 1.0f - k;
        return MP_Color{k * (c0.r * f) + ik * c0.r, k * (c0.g * f) + ik * c0.g,
                        k * (c0.b * f) + ik * c0.b};
    };
    if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    MP_ReportProgress(1.0, 1.0);  // blocks are reported from 0 in steps of 8: close the range
    return frame.Finish();
}

// Rows: 0 strength, 1 range amount, 2 geometry. All arithmetic in sample units; pixels that
// the geometry excludes keep their exact samples.
int32_t MP_calcPixelSubSharpen(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t,
                               int32_t dstBpp, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    MP_OperatorRows rows;
    rows.geometryRow = 2;
    rows.progressStep = 8;
    MP_DriverFrame frame(W, H, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    MP_Params* work = frame.Params();
    const uint16_t* plane = LuminanceIntoScratch(W, H, src, work);
    if (!plane) return MP_OUTOFMEMORY;

    const float s = params->p[0][0];
    // A = floor(a x 16384), kept to the slider's range 0..16384.
    const float af = params->p[1][0] * 16384.0f;
    const int32_t A = af > 0.0f ? (af < 16384.0f ? int32_t(std::floor(af)) : 16384) : 0;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const bool geometry = work->geometry_needed != 0;
    auto fixed = [](float w) {
        const double v = double(w) * 16384.0;
        return v > 0.0 ? int64_t(v < 16384.0 ? v : 16384.0) : int64_t(0);
    };
    const int64_t cr = fixed(work->lumr), cg = fixed(work->lumg), cb = fixed(work->lumb);
    uint16_t* out = frame.Output();
    const double inv = 1.0 / (32768.0 * 65535.0);

    MP_ForBlocks(H, 8, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            const uint16_t* srow = src + size_t(y) * size_t(W) * 3;
            uint16_t* drow = out + size_t(y) * size_t(W) * 3;
            for (int32_t x = 0; x < W; ++x) {
                const uint16_t* sp = srow + size_t(x) * 3;
                uint16_t* dp = drow + size_t(x) * 3;
                float g = 1.0f;
                if (geometry) {
                    g = MP_calcGeometryMethodOpacity(x, y, W, H, 2, work);
                    if (!(g > 0.0f)) {
                        dp[0] = sp[0];
                        dp[1] = sp[1];
                        dp[2] = sp[2];
                        continue;
                    }
                }
                const int64_t Y = std::min<int64_t>(65535, (cr * sp[0] + cg * sp[1] + cb * sp[2]) >> 14);
                const Range rg = WindowRange(plane, W, H, x, y, panorama);
                const float lo = float(double((16384 - A) * Y + int64_t(A) * rg.lo) * inv);
                const float hi = float(double((16384 - A) * Y + int64_t(A) * rg.hi) * inv + 0.5);
                const float yn = float(Y) / 65535.0f;
                const float ratio = (yn - lo) / ((yn + 0.001f) * (hi - lo));
                const float f = 1.0f - s + s * ratio;
                for (int c = 0; c < 3; ++c) {
                    float v = std::min(65535.0f, float(sp[c]) * f);
                    if (g < 1.0f) v = g * v + (1.0f - g) * float(sp[c]);
                    dp[c] = MP_ClampSample(v);
                }
            }
        }
    });
    MP_ReportProgress(1.0, 1.0);
    return frame.Finish();
}
