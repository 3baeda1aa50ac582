// Min/max luminance smoothing, the variance (bilateral) smoother and the iterative denoise that
// chains them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelActivity.h"
#include "engine/denoising/DenoiseTables.h"
#include "engine/denoising/SmoothDenoise.h"

using namespace sdn;

namespace {

// ---------------------------------------------------------------------------------------------
// The min/max step: the factor D by which a pixel's three channels are scaled so that its
// luminance moves towards its 3 x 3 block's mean luminance, held back by the block's range.
struct MinMaxStep {
    float a1 = 1.0f;                  // A + 1 = (1 - s^4) x 10 + 1
    float b = 0.0f;                   // s^0.25
    const float* reciprocal = nullptr;  // W[i] = 0.111111 / (i + 0.001); null: computed directly

    // Worked example for s = 0.5: a = 0.0625, b = 0.8409 and a1 = 0.9375 x 10 + 1 = 10.375.
    explicit MinMaxStep(float s) {
        const float a = static_cast<float>(std::pow(double(s), 4.0));
        b = static_cast<float>(std::pow(double(s), 0.25));
        a1 = (1.0f - a) * 10.0f + 1.0f;
    }

    // Reads the 3 x 3 block around (x, y) in the luminance plane; the top and bottom rows are
    // replaced by the edge row, and the columns come from BlockColumns. A zero centre or a flat
    // block gives M = 1. Otherwise k is the block's range scaled by a1 and capped at 1, and q is
    // about the block mean over l0. For example, l0 1000, sum 9900, range 200 and s 0.5 give k
    // 0.0317, q 1.1 and M 1.081.
    float Factor(const uint16_t* plane, int32_t width, int32_t height, bool pano, int32_t x, int32_t y) const {
        const size_t w = size_t(width);
        const int32_t l0 = plane[size_t(y) * w + size_t(x)];
        int32_t xl, xr;
        BlockColumns(x, width, pano, xl, xr);
        const int32_t ys[3] = {y == 0 ? 0 : y - 1, y, y + 1 >= height ? height - 1 : y + 1};
        // Nine samples of at most 65535 each sum to at most 589815, so sum cannot overflow int32.
        int32_t mn = 65535, mx = 0, sum = 0;
        for (int32_t yy : ys) {
            const uint16_t* row = plane + size_t(yy) * w;
            for (int32_t xx : {xl, x, xr}) {
                const int32_t v = row[xx];
                mn = std::min(mn, v);
                mx = std::max(mx, v);
                sum += v;
            }
        }
        float M = 1.0f;
        if (l0 != 0 && mx > mn) {
            float k = float(mx - mn) * MP_INV65535 * a1;
            if (k > 1.0f) k = 1.0f;
            const float q = reciprocal ? reciprocal[l0] * float(sum)
                                       : static_cast<float>(double(sum) * 0.111111 / (double(l0) + 0.001));
            M = (k + q * (1.0f - k)) * b + (1.0f - b);
        }
        // Curve value v blends M with 1: v = 0 returns exactly 1, which leaves the pixel
        // unchanged, and v = 1 returns M itself.
        const float v = MP_CurveTable[l0];
        return M * v + (1.0f - v);
    }
};

inline void ScaleRaw(const uint16_t* s, uint16_t* d, float D) {
    // Each raw channel is multiplied by the same factor, so the channel ratios are kept and only
    // the brightness moves; MP_ClampSample converts the product back to a sample.
    d[0] = MP_ClampSample(float(s[0]) * D);
    d[1] = MP_ClampSample(float(s[1]) * D);
    d[2] = MP_ClampSample(float(s[2]) * D);
}

}  // namespace

// Rows: 0 strength (s = 0.99 p^0.25), 1 curve, 2 layer, 3 geometry. Writes the destination
// directly: a pixel reads only itself from the source and its block from the luminance plane.
int32_t MP_calcPixelDeNoiseMinMax(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                  int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params) {
    // Null pointers are an error, while an empty picture succeeds without writing anything.
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // An inactive kernel or zero opacity on layer row 2 copies src to dst unchanged.
    if (MP_IsKernelActive("MP_calcPixelDeNoiseMinMax", params) == 0 || MP_ReadLayerRow(params, 2).opacity <= 0.0f) {
        PassThrough(src, dst, width, height);
        return MP_SUCCESS;
    }
    MP_OperatorRows rows;
    rows.layerRow = 2;
    rows.geometryRow = 3;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, dstBytesPerPixel, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    MP_Params* p = frame.Params();
    std::unique_ptr<uint16_t[]> plane;
    // The whole luminance plane is built from src before the pixel pass, because each pixel's
    // factor reads its neighbours' luminance.
    if (!Allocate(plane, PlaneCount(width, height, 1))) return MP_OUTOFMEMORY;
    LuminancePlane(src, plane.get(), width, height, p);
    CurveTable(p, 1);
    // These reciprocals replace the direct division in Factor; entry i is 0.111111 / (i + 0.001),
    // and Factor indexes it by the centre luminance.
    MP_ForTable([](int32_t first, int32_t end) {
        for (int32_t i = first; i < end; ++i) MP_WeightTable[i] = static_cast<float>(0.111111 / (double(i) + 0.001));
    });

    // The strength is 0.99 times the fourth root of the slider, so a slider of 0.0625 gives s =
    // 0.495.
    MinMaxStep step(static_cast<float>(std::pow(double(Slider(p->p[0][0])), 0.25)) * 0.99f);
    step.reciprocal = MP_WeightTable;
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const uint16_t* lp = plane.get();
    // Both callbacks apply the same factor: effect scales a colour handed to it by the frame, and
    // plainRow writes a whole raw row directly.
    auto effect = [=](int32_t x, int32_t y, MP_Color c) {
        const float D = step.Factor(lp, width, height, pano, x, y);
        return MP_Color{c.r * D, c.g * D, c.b * D};
    };
    auto plainRow = [=](int32_t y, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < width; ++x, s += 3, d += 3) ScaleRaw(s, d, step.Factor(lp, width, height, pano, x, y));
    };
    // When the pixel pass fails, its code is returned without calling Finish.
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// ---------------------------------------------------------------------------------------------
// Variance. Rows: 0 radius (x 50), 1 smooth/sharp exponent, 2 curve, 3 layer, 4 geometry.
//
// Each footprint sample weighs D(kx, ky) x 1 / (|dl| + 0.05); the weighted mean colour is mixed
// back towards the pixel by ls, the weighted mean of |dl|^c.

int32_t MP_VarianceRadius(const MP_Params* params) {
    // For example, slider 0.2 with both scaling factors at 1 gives a radius of 10. The value is
    // truncated, clamped to 0..MP_MAX_KERNEL_HEIGHT and then raised to at least 1.
    const long double v = static_cast<long double>(Slider(params->p[0][0])) * 50.0L *
                          params->previewscalingfactor * params->unit_kernel_multiplier;
    return std::max(1, TruncClamp(static_cast<double>(v), 0, MP_MAX_KERNEL_HEIGHT));
}

int32_t MP_calcPixelDeNoiseVariance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                    int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // Only the opacity of layer row 3 decides on a plain copy; no kernel-activity check is made.
    if (MP_ReadLayerRow(params, 3).opacity <= 0.0f) {
        PassThrough(src, dst, width, height);
        return MP_SUCCESS;
    }
    // The pass writes into the scratch picture returned by Out(); CopyOut moves it to dst once the
    // frame has finished.
    ScratchFrame scratch(width, height, src, dstBytesPerPixel, params, 3, 4, 1);
    if (int32_t rc = scratch.Begin(); rc != MP_SUCCESS) return rc;
    MP_DriverFrame& frame = scratch.Frame();
    uint16_t* block = scratch.Out();
    MP_Params* p = frame.Params();
    const int32_t r = MP_VarianceRadius(p);
    // c lies in 0.001..1. The scale gives wider footprints flatter distance weights: r = 10 gives
    // 65535 / 200 = 327.675.
    const float c = Slider(p->p[1][0]) * 0.999f + 0.001f;
    const float scale = 65535.0f / (2.0f * float(r) * float(r));

    std::unique_ptr<uint16_t[]> plane;
    std::vector<float> power, recip;
    if (!Allocate(plane, PlaneCount(width, height, 1))) return MP_OUTOFMEMORY;
    try {
        // Both tables are indexed by the luminance difference |dl|, which ranges over 0..65535.
        power.resize(65536);
        recip.resize(65536);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    const Footprint fp = MakeFootprint(p, r, 1, MP_UI_GetPanoramaMode() != 0);
    LuminancePlane(src, plane.get(), width, height, p);
    DistanceWeights(fp.reach, scale);
    FlatFootprint flatList;
    // The flat offset list serves both the fully interior scalar path and the eight-lane sums.
    if (!BuildFlatFootprint(fp, width, true, flatList)) return MP_OUTOFMEMORY;
    const FlatFootprint* flat = &flatList;
    CurveTable(p, 2);
    float* pw = power.data();
    float* rc = recip.data();
    // Example: a sample with the same luminance as the centre (i = 0) gets rc = 20, while one at
    // the opposite extreme (i = 65535) gets about 0.952, roughly 21 times less.
    MP_ForTable([=](int32_t first, int32_t end) {
        for (int32_t i = first; i < end; ++i) {
            const double x = double(i) / 65535.0;
            pw[i] = static_cast<float>(std::pow(x, double(c)));
            rc[i] = static_cast<float>(1.0 / (x + 0.05));
        }
    });

    const uint16_t* lp = plane.get();
    const uint16_t* source = src;
    // value = k e + (1 - k) c0 per channel (raw units) from the footprint sums; the source
    // pixel when the footprint has no sample.
    auto finish = [=](int32_t l0, const uint16_t* c0, float T, float Q, float S0, float S1, float S2, float v[3]) {
        // The negated test also sends a NaN total back to the source pixel.
        if (!(T > 0.0f)) {
            v[0] = c0[0], v[1] = c0[1], v[2] = c0[2];
            return;
        }
        // pw values lie in 0..1, so ls = Q / T does too. Example: ls 0.2, weighted mean 1000,
        // centre 1200 and k 1 give e = 800 + 240 = 1040.
        const float ls = Q / T;
        const float k = MP_CurveTable[l0];
        const float S[3] = {S0, S1, S2};
        for (int ch = 0; ch < 3; ++ch) {
            const float e = (1.0f - ls) * S[ch] / T + ls * float(c0[ch]);
            v[ch] = k * e + (1.0f - k) * float(c0[ch]);
        }
    };
    // Three routes are taken. The flat list is used when the footprint is fully inside in both
    // directions. WalkFootprint<false> is used when the columns are inside but the rows cross the
    // top or bottom. WalkFootprint<true> is used otherwise. The centre sample takes part too, with
    // d = 0.
    auto compute = [=](int32_t x, int32_t y, float v[3]) {
        const size_t w = size_t(width);
        const int32_t l0 = lp[size_t(y) * w + size_t(x)];
        float T = 0.0f, Q = 0.0f, S0 = 0.0f, S1 = 0.0f, S2 = 0.0f;
        auto sample = [&](float D, size_t i) {
            const int32_t d = std::abs(int32_t(lp[i]) - l0);
            // Each sample's weight is its distance weight times the luminance-difference
            // reciprocal; Q adds up the same weights times |dl|^c.
            const float F = D * rc[d];
            T += F;
            Q += pw[d] * F;
            const uint16_t* s = source + i * 3;
            S0 += F * float(s[0]);
            S1 += F * float(s[1]);
            S2 += F * float(s[2]);
        };
        auto walkSample = [&](int32_t ky, int32_t kx, int32_t sx, int32_t sy) {
            sample(MP_DistanceWeight(ky, kx), size_t(sy) * w + size_t(sx));
        };
        if (UseFastInterior() && FootprintInterior(fp, x, width)) {
            if (y - fp.r >= 0 && y + fp.r <= height - 1) {
                const ptrdiff_t centre = ptrdiff_t(size_t(y) * w + size_t(x));
                for (size_t i = 0; i < flat->offset.size(); ++i) sample(flat->weight[i], size_t(centre + flat->offset[i]));
            } else {
                WalkFootprint<false>(fp, x, y, width, height, walkSample);
            }
        } else {
            WalkFootprint<true>(fp, x, y, width, height, walkSample);
        }
        finish(l0, source + (size_t(y) * w + size_t(x)) * 3, T, Q, S0, S1, S2, v);
    };
    auto effect = [=](int32_t x, int32_t y, MP_Color) {
        float v[3];
        compute(x, y, v);
        // effect works in the 0..1 colour scale, so the raw results are multiplied by MP_INV65535;
        // plainRow writes raw samples instead.
        return MP_Color{v[0] * MP_INV65535, v[1] * MP_INV65535, v[2] * MP_INV65535};
    };
    const bool simd = HaveSums8();
    auto plainRow = [=](int32_t y, const uint16_t* s0, uint16_t* d) {
        const bool rowsInside = y - fp.r >= 0 && y + fp.r <= height - 1;
        for (int32_t x = 0; x < width;) {
            // Every lane reads up to lxmax columns to each side: the luminance load covers 8
            // values from lp + p and the colour loads 24 samples from 3p. Requiring columns x -
            // lxmax through x + 7 + lxmax inside the row, and all footprint rows inside the
            // picture, keeps these loads in bounds.
            if (simd && rowsInside && x - fp.lxmax >= 0 && x + 7 + fp.lxmax <= width - 1) {
                // Eight pixels at once: per lane F = D x R[d] and the sums of F, F x sample and
                // F x P[d], exactly the scalar loop's.
                int32_t l0[8];
                for (int k = 0; k < 8; ++k) l0[k] = lp[size_t(y) * size_t(width) + size_t(x + k)];
                float S[5][8];
                // The eight-lane sums are given rc as the weight table W and pw as E; they return
                // S[0] = T, S[1..3] = the channel sums and S[4] = Q, which is why finish receives
                // them in that shuffled order.
                FootprintSums8(lp, source, ptrdiff_t(size_t(y) * size_t(width) + size_t(x)), l0, *flat, rc, pw, S);
                for (int k = 0; k < 8; ++k, s0 += 3, d += 3) {
                    float v[3];
                    finish(l0[k], s0, S[0][k], S[4][k], S[1][k], S[2][k], S[3][k], v);
                    d[0] = MP_ClampSample(v[0]);
                    d[1] = MP_ClampSample(v[1]);
                    d[2] = MP_ClampSample(v[2]);
                }
                x += 8;
                continue;
            }
            float v[3];
            compute(x, y, v);
            d[0] = MP_ClampSample(v[0]);
            d[1] = MP_ClampSample(v[1]);
            d[2] = MP_ClampSample(v[2]);
            ++x, s0 += 3, d += 3;
        }
    };
    if (int32_t rc2 = frame.RunPixelPass(effect, plainRow); rc2 != MP_SUCCESS) return rc2;
    // CopyOut finishes the frame and then moves the scratch picture into dst.
    return CopyOut(frame, block, dst, width, height);
}

// ---------------------------------------------------------------------------------------------
// Iterative. Rows: 0 radius of the variance pre-pass, 1 passes (1..10), 2 strength, 3 curve,
// 4 layer, 5 geometry. The variance pre-pass, then n min/max steps with strengths s0, s0 (1 -
// 1/n), ..., then the blend with the source.

int32_t MP_IterativePassCount(float slider) { return std::max(1, static_cast<int32_t>(Slider(slider) * 9.0f + 1.0f)); }

int32_t MP_calcPixelDeNoiseIterative(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                     int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // Only the opacity of layer row 4 is checked before the plain copy.
    if (MP_ReadLayerRow(params, 4).opacity <= 0.0f) {
        PassThrough(src, dst, width, height);
        return MP_SUCCESS;
    }
    // The engine lock is held for the whole call. The nested variance call's ScratchFrame also
    // initialises its lock from MP_EngineLock(), which the recursive mutex allows on the same
    // thread.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    // For example, a slider of 0.5 gives 5.5, truncated to 5 passes.
    const int32_t n = MP_IterativePassCount(params->p[1][0]);
    const float s0 = Slider(params->p[2][0]) * 0.99f;

    // The pre-pass's record: exponent from the strength, curve from row 3, no layer effect, no
    // geometry; the radius and the footprint are the caller's.
    std::unique_ptr<MP_Params> local;
    std::unique_ptr<uint16_t[]> work;
    const size_t samples = PlaneCount(width, height, 3);
    try {
        local = std::make_unique<MP_Params>(*params);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    // One allocation holds the two three-channel pictures A and B followed by the luminance plane.
    if (!Allocate(work, samples * 2 + PlaneCount(width, height, 1))) return MP_OUTOFMEMORY;
    local->p[1][0] = params->p[2][0];
    std::memcpy(local->p[2], params->p[3], sizeof local->p[2]);
    local->p[3][0] = 0.0f;
    local->p[3][1] = 100.0f;
    std::memset(local->p[4], 0, sizeof local->p[4]);
    uint16_t* A = work.get();
    uint16_t* B = A + samples;
    uint16_t* plane = B + samples;

    const MP_ProgressChannel channel = MP_GetProgressChannel();
    const float half = channel.scale * 0.5f;
    // The variance pre-pass reports into the first half of the progress range and the min/max
    // passes into the second; Restore puts the caller's channel back on every return that follows.
    MP_SetProgressChannel(channel.handle, channel.offset, half);
    // The pre-pass writes three 16-bit samples per pixel (6 bytes) into A, reading the rewritten
    // record.
    int32_t rc = MP_calcPixelDeNoiseVariance(width, height, src, A, srcBytesPerPixel, 6, local.get());
    MP_SetProgressChannel(channel.handle, channel.offset + half, half);
    struct Restore {
        MP_ProgressChannel c;
        ~Restore() { MP_SetProgressChannel(c.handle, c.offset, c.scale); }
    } restore{channel};
    if (rc != MP_SUCCESS) return rc;

    MP_OperatorRows rows;
    rows.layerRow = 4;
    rows.geometryRow = 5;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, dst, dstBytesPerPixel, params, rows);
    if ((rc = frame.Begin()) != MP_SUCCESS) return rc;
    MP_Params* p = frame.Params();
    CurveTable(p, 3);
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    try {
        // Each pass measures luminance from the current A, scales A into B and swaps them, so A
        // always holds the latest result. The strength falls linearly: n = 4 and s0 = 0.8 give
        // 0.8, 0.6, 0.4 and 0.2.
        for (int32_t j = 0; j < n; ++j) {
            LuminancePlane(A, plane, width, height, p);
            const MinMaxStep step(s0 - s0 * float(j) / float(n));
            const uint16_t* a = A;
            uint16_t* b = B;
            // Each row block reads only A and the plane and writes only its own rows of B, so the
            // blocks do not depend on each other.
            MP_ForBlocks(height, 0, [&](int32_t y0, int32_t y1) {
                for (int32_t y = y0; y < y1; ++y) {
                    const size_t row = size_t(y) * size_t(width) * 3;
                    for (int32_t x = 0; x < width; ++x)
                        ScaleRaw(a + row + size_t(x) * 3, b + row + size_t(x) * 3,
                                 step.Factor(plane, width, height, pano, x, y));
                }
            });
            std::swap(A, B);
            MP_ReportProgress(double(j + 1), double(n));
        }
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    // Final blend, always run: source as base colour, the passes' result as the operator's.
    const uint16_t* result = A;
    auto effect = [=](int32_t x, int32_t y, MP_Color) {
        return MP_SourceColor(result + (size_t(y) * size_t(width) + size_t(x)) * 3);
    };
    const MP_BlendSettings bs = frame.BlendSettings();
    uint16_t* out = frame.Output();
    try {
        MP_ForBlocks(height, 0, [&](int32_t y0, int32_t y1) {
            for (int32_t y = y0; y < y1; ++y) {
                const size_t row = size_t(y) * size_t(width) * 3;
                const uint16_t* s = src + row;
                uint16_t* d = out + row;
                // Per the frame's blend settings, each pixel mixes the source with the passes'
                // result into the frame's output.
                for (int32_t x = 0; x < width; ++x, s += 3, d += 3) MP_BlendPixel(bs, x, y, s, d, effect);
            }
        });
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    return frame.Finish();
}
