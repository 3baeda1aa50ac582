// Image bloom: bright surroundings make a pixel glow. The weighted mean luminance of a large
// footprint around the pixel becomes a glow colour that keeps the pixel's hue, is tinted with
// the complement of a colour temperature and squared, and is mixed into the picture by the
// strength and by an intensity curve over the pixel's luminance.
//
// The footprint is the superquadric one of the record (lx, lx_max), sampled on a lattice of the
// loop step; neighbours are read from a luminance plane, so the result is built in an output
// block and copied at the end (the destination may be the source).
#include <algorithm>
#include <cmath>

#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Spline.h"
#include "engine/blocks/Tables.h"
#include "engine/denoising/DenoiseTables.h"
#include "engine/denoising/SharpenOperators.h"
#include "engine/imaging/ImageStatistics.h"

// Rows: 0 radius (x 500), 1 strength (x 0.5), 2 colour temperature, 3 intensity spline,
// 4 layer row, 5 geometry.
int32_t MP_calcPixelImageBloom(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t,
                               int32_t dstBpp, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    MP_OperatorRows rows;
    rows.layerRow = 4;
    rows.geometryRow = 5;
    rows.progressStep = 1;
    rows.outputBlock = true;
    MP_DriverFrame frame(W, H, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    MP_Params* work = frame.Params();

    // Radius and loop step; the weight table and the footprint hold offsets up to 500.
    const MP_KernelReach reach = MP_CalcKernelReach(params->p[0][0], 500.0f, work, 500);
    const int32_t r = reach.radius;
    const int32_t step = reach.step;
    const float s = params->p[1][0] * 0.5f;
    const float T = params->p[2][0] * 15500.0f + 1000.0f;

    auto* plane = static_cast<uint16_t*>(MP_GetScratchBuffer(uint64_t(W) * uint64_t(H) * 2));
    if (!plane) return MP_OUTOFMEMORY;

    // Footprint half widths, kept to the weight table's reach.
    int32_t lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    for (int32_t i = 0; i <= 2 * MP_MAX_KERNEL_HEIGHT; ++i)
        lx[i] = std::clamp<int32_t>(work->lx[i], 0, MP_DISTANCE_WEIGHTS_RADIUS);
    const int32_t lxMax = std::clamp<int32_t>(work->lx_max, 0, MP_DISTANCE_WEIGHTS_RADIUS);
    const int32_t reachX = std::max(r, lxMax);

    // Distance weights exp(-(kx^2 + ky^2) / r^2) of every offset the footprint can reach.
    const double invr2 = 1.0 / (double(r) * double(r));
    MP_ForKernelRows(r, [&](int32_t k0, int32_t k1) {
        for (int32_t ky = k0; ky <= k1; ++ky)
            for (int32_t kx = -reachX; kx <= reachX; ++kx)
                MP_DistanceWeight(ky, kx) = float(std::exp(-double(kx * kx + ky * ky) * invr2));
    });
    if (r == 0) MP_DistanceWeight(0, 0) = 1.0f;

    // Intensity curve of row 3.
    const float* sp = params->p[3];
    MP_ForTable([&](int32_t i0, int32_t i1) {
        MP_cubicSplineTable(i0, i1, MP_CurveTable, sp[0], sp[2], sp[4], sp[6], sp[8], sp[10], sp[1],
                            sp[3], sp[5], sp[7], sp[9], sp[11]);
    });

    // Luminance plane of the source.
    {
        SDeNoiseWorkerJob job;
        job.width = W;
        job.src = src;
        job.lumplane = plane;
        TaskFuncParams tp;
        tp.params = work;
        tp.data = &job;
        MP_FrameStripePass(MP_calcLuminancePlane, tp, H);
    }

    // Tint: the complement of the temperature's gains (a low temperature glows blue-green).
    float gr = 1.0f, gg = 1.0f, gb = 1.0f;
    MP_ColorTemperatureToRGB(T, &gr, &gg, &gb);
    const float v = 1.0f + (gr + gg + gb) * 0.33333f;
    const float tint[3] = {v - gr, v - gg, v - gb};

    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const float* sqrtTable = MP_GetSqrtTable();
    const float* curve = MP_CurveTable;
    auto effect = [&, plane](int32_t x, int32_t y, MP_Color c0) -> MP_Color {
        const int32_t Y = plane[size_t(y) * size_t(W) + size_t(x)];
        const float lum0 = float(Y) / 65535.0f;
        int32_t y1 = -r;
        if (panorama) {
            if (y - r < 0) y1 = -y;
        } else if (y + y1 < 0) {
            y1 += (-(y + y1) + step - 1) / step * step;  // raised by the step until inside
        }
        const int32_t y2 = std::min(r, H - 1 - y);
        double sum = 0.0, total = 0.0;
        for (int32_t ky = y1; ky <= y2; ky += step) {
            const uint16_t* row = plane + size_t(y + ky) * size_t(W);
            const int32_t h = lx[MP_MAX_KERNEL_HEIGHT + ky];
            int32_t x1 = -h, x2 = h;
            if (!panorama) {
                if (x + x1 < 0) x1 += (-(x + x1) + step - 1) / step * step;
                x2 = std::min(h, W - 1 - x);
            }
            for (int32_t kx = x1; kx <= x2; kx += step) {
                int32_t xx = x + kx;
                if (panorama) xx = ((xx % W) + W) % W;
                const float w = MP_DistanceWeight(ky, kx);
                sum += double(w) * double(row[xx]);
                total += double(w);
            }
        }
        // A footprint without any sample inside the image (an image narrower than the step)
        // keeps the source colour.
        if (!(total > 0.0)) return c0;
        const float a = float(sum / (total * 65535.0));
        const float q = sqrtTable[Y];
        const float k = curve[Y];
        const float c[3] = {c0.r, c0.g, c0.b};
        float out[3];
        for (int ch = 0; ch < 3; ++ch) {
            const float glow = a * (1.0f - q + q * c[ch] / (lum0 + 0.001f)) * tint[ch];
            const float bloom = (1.0f - s) * c[ch] + s * 1.7f * (glow * glow);
            out[ch] = k * bloom + (1.0f - k) * c[ch];
        }
        return MP_Color{out[0], out[1], out[2]};
    };
    if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
