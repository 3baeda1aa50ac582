// Float 3D colour lookup tables: deriving one LUT from another (mix with the identity, tonal and
// colour adjustments, protections that pull lattice colours back to the identity) and applying
// a LUT to an RGB48 image by trilinear interpolation.
#include <cmath>
#include <cstdio>
#include <mutex>

#include "ColorModule.h"
#include "engine/blocks/Blend.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Sample.h"
#include "engine/blocks/Scalar.h"
#include "engine/core/TaskPool.h"

namespace {

// Turns a 16-bit sample into 0..1.
constexpr float kInv65535 = 1.0f / 65535.0f;

struct LutCalcJob {
    int32_t n;
    const float* src;
    float* dst;
    // p[0] is left at 0 so that p[i] is the i-th argument after the LUTs: p[1] strength, p[2]
    // brightness ... p[14] sky protection.
    float p[15];  // p[1] .. p[14] as the arguments after the LUTs
};

struct LutImageJob {
    size_t width;
    int32_t n;
    const float* lut;
    int32_t blendType;
    uint16_t* image;
};

// A parameter within 0.001 of its neutral value counts as off. A NaN also counts as off, because
// the comparison fails.
inline bool Off(float p, float neutral) { return !(std::fabs(p - neutral) > 0.001f); }

// A balance power of a channel; a channel below 0 is taken as 0 (a negative base has no real
// power for these exponents).
inline float BalancePow(float c, float e) { return std::pow(c > 0.0f ? c : 0.0f, e); }

void LutCalcWorker(TaskFuncParams t) {
    const auto* job = static_cast<const LutCalcJob*>(t.data);
    const float* p = job->p;
    const int32_t n = job->n;
    bool on[15];
    for (int i = 2; i <= 9; ++i) on[i] = !Off(p[i], 0.5f);
    for (int i = 10; i <= 14; ++i) on[i] = !Off(p[i], 0.0f);
    // B runs 0..2 with 1 neutral, C runs -1..1, and S runs 0..2. Above 1, S is raised to the power
    // 2.5, so p[4] = 0.75 gives 1.5^2.5, about 2.76.
    const float B = 2.0f * p[2];
    const float C = 2.0f * p[3] - 1.0f;
    float S = 2.0f * p[4];
    if (S > 1.0f) S = std::pow(S, 2.5f);
    // h, s and v of the lattice point are computed only when an enabled stage reads them.
    // Saturation and the three balances do not.
    const bool needHsv = on[2] || on[3] || on[5] || on[6] || on[10] || on[11] || on[12] || on[13] || on[14];
    const float top = float(n - 1);
    // Each task takes a stripe of blue planes, so tasks write disjoint parts of the destination
    // LUT.
    for (int32_t b = t.y0; b < t.y1; ++b)
        for (int32_t g = 0; g < n; ++g)
            for (int32_t r = 0; r < n; ++r) {
                // Example: n = 17 and (r, g, b) = (1, 2, 3) give 3 * (1 + 34 + 867) = 2706.
                const size_t e = 3 * (size_t(r) + size_t(n) * size_t(g) + size_t(n) * size_t(n) * size_t(b));
                const float L[3] = {float(r) / top, float(g) / top, float(b) / top};
                float h = 0.0f, s = 0.0f, v = 0.0f;
                if (needHsv) MP_RGBtoHSV(L[0], L[1], L[2], &h, &s, &v);
                float c[3];
                // Strength mixes the source LUT with the identity colour L: 0 keeps the identity
                // and 1 keeps the source entry.
                for (int k = 0; k < 3; ++k) c[k] = L[k] + (job->src[e + k] - L[k]) * p[1];
                if (on[2]) {
                    // Brightening lifts bright lattice points more: B = 1.5 and v = 1 give tt =
                    // 0.375 and x = 0.375 + 0.625x. Darkening scales dark points down most,
                    // through the factor 1 - v².
                    if (B > 1.0f) {
                        const float tt = v * (B - 1.0f) * 0.75f;
                        for (float& x : c) x = tt + x * (1.0f - tt);
                    } else {
                        const float tt = (1.0f - v * v) * (1.0f - B);
                        for (float& x : c) x = x * (1.0f - tt);
                    }
                }
                if (on[3]) {
                    // Contrast acts fully at v = 0.5 (u = C) and fades to nothing at v = 0 and v =
                    // 1.
                    const float u = std::sqrt(MP_Maxf(0.0f, 1.0f - 2.0f * std::fabs(v - 0.5f))) * C;
                    for (float& x : c) x = x + (x - 0.5f) * u;
                }
                if (on[4]) {
                    // Saturation scales each channel about the channels' mean, so S = 0 turns the
                    // colour grey.
                    const float y = (c[0] + c[1] + c[2]) * 0.333333f;
                    for (float& x : c) x = y + (x - y) * S;
                }
                if (on[5]) {
                    const float iv = 1.0f - v;
                    // The shadow weight peaks near v = 0.25, at 0.25 * 0.75³ / 0.11, about 0.96. k
                    // runs 0.3..1.7 for p = 0..1.
                    const float w = v * iv * iv * iv / 0.11f;
                    const float k = (p[5] - 0.5f) * 1.4f + 1.0f;
                    for (float& x : c) x = x * (1.0f - w) + k * x * w;
                }
                if (on[6]) {
                    // The highlight weight peaks at v = 2/3, at (1/3) * (4/9) / 0.16, about 0.93.
                    // k runs 0.4..1.6.
                    const float w = (1.0f - v) * v * v / 0.16f;
                    const float k = (p[6] - 0.5f) * 1.2f + 1.0f;
                    for (float& x : c) x = x * (1.0f - w) + k * x * w;
                }
                if (on[7]) {
                    // At p = 0.5 every exponent is 1. At p[7] = 1 red gets the exponent 0.5, which
                    // raises values below 1, while green and blue get 1.5.
                    c[0] = BalancePow(c[0], 1.5f - p[7]);
                    c[1] = BalancePow(c[1], 0.5f + p[7]);
                    c[2] = BalancePow(c[2], 0.5f + p[7]);
                }
                if (on[8]) {
                    c[0] = BalancePow(c[0], 0.5f + p[8]);
                    c[1] = BalancePow(c[1], 1.5f - p[8]);
                    c[2] = BalancePow(c[2], 0.5f + p[8]);
                }
                if (on[9]) {
                    c[0] = BalancePow(c[0], 0.5f + p[9]);
                    c[1] = BalancePow(c[1], 0.5f + p[9]);
                    c[2] = BalancePow(c[2], 1.5f - p[9]);
                }
                // Pulls the colour back towards the identity L by u. The weights come from the
                // lattice point's own h, s and v.
                auto pullBack = [&](float u) {
                    for (int k = 0; k < 3; ++k) c[k] = c[k] * (1.0f - u) + L[k] * u;
                };
                if (on[10]) pullBack(v * p[10]);
                if (on[11]) pullBack((1.0f - v) * p[11]);
                if (on[12]) pullBack(s * p[12]);
                if (on[13]) pullBack(MP_CalcSkinToneWeight(h, s, v, p[13]) * p[13]);
                if (on[14]) {
                    float u = 0.0f;
                    // The sky band is hue 0.48..0.718, centred on 0.599, with weight sqrt(triangle
                    // * s). Example: h = 0.599 and s = 1 give u = 1.
                    if (0.48f <= h && h <= 0.718f)
                        u = std::sqrt(MP_Maxf(0.0f, (1.0f - std::fabs(0.599f - h) / 0.119f) * s));
                    pullBack(u * p[14]);
                }
                for (int k = 0; k < 3; ++k) job->dst[e + k] = MP_ClampUnit(c[k]);
            }
}

void LutImageWorker(TaskFuncParams t) {
    const auto* job = static_cast<const LutImageJob*>(t.data);
    const int32_t n = job->n;
    const int32_t top = n - 1;
    const size_t sg = size_t(n), sb = size_t(n) * size_t(n);
    const float* lut = job->lut;
    for (int32_t y = t.y0; y < t.y1; ++y) {
        uint16_t* px = job->image + size_t(y) * job->width * 3;
        for (size_t x = 0; x < job->width; ++x, px += 3) {
            const float in[3] = {float(px[0]) * kInv65535, float(px[1]) * kInv65535, float(px[2]) * kInv65535};
            int32_t i0[3], i1[3];
            float f[3];
            for (int k = 0; k < 3; ++k) {
                const float xv = in[k] * float(top);
                // Example: n = 33 and sample 32768 give xv of about 16.0002, so a = 16 and f is
                // about 0.0002. Sample 65535 lands on top, and both ends clamp to top.
                const int32_t a = int32_t(xv);  // 0..n-1: samples are 0..65535
                f[k] = xv - float(a);
                i0[k] = a > top ? top : a;
                i1[k] = a + 1 > top ? top : a + 1;
            }
            float out[3];
            for (int k = 0; k < 3; ++k) {
                auto at = [&](int32_t r, int32_t g, int32_t b) {
                    return lut[3 * (size_t(r) + sg * size_t(g) + sb * size_t(b)) + size_t(k)];
                };
                // Interpolates along red on the four green/blue edges, then along green, then
                // along blue.
                const float c00 = at(i0[0], i0[1], i0[2]) * (1.0f - f[0]) + at(i1[0], i0[1], i0[2]) * f[0];
                const float c10 = at(i0[0], i1[1], i0[2]) * (1.0f - f[0]) + at(i1[0], i1[1], i0[2]) * f[0];
                const float c01 = at(i0[0], i0[1], i1[2]) * (1.0f - f[0]) + at(i1[0], i0[1], i1[2]) * f[0];
                const float c11 = at(i0[0], i1[1], i1[2]) * (1.0f - f[0]) + at(i1[0], i1[1], i1[2]) * f[0];
                const float c0 = c00 * (1.0f - f[1]) + c10 * f[1];
                const float c1 = c01 * (1.0f - f[1]) + c11 * f[1];
                out[k] = c0 * (1.0f - f[2]) + c1 * f[2];
            }
            MP_Color c{out[0], out[1], out[2]};
            // A blendType of 1 or more combines the original and the LUT colour through the layer
            // method. Otherwise the LUT colour is written directly.
            if (job->blendType >= 1) c = MP_calcLayerMethod(MP_Color{in[0], in[1], in[2]}, c, job->blendType);
            px[0] = MP_FloatToSample(c.r);
            px[1] = MP_FloatToSample(c.g);
            px[2] = MP_FloatToSample(c.b);
        }
    }
}

}  // namespace

void MP_calcLUTtoLUTCalc(int32_t n, const float* srcLut, float* dstLut, float strength, float brightness,
                         float contrast, float saturation, float shadows, float highlights,
                         float redBalance, float greenBalance, float blueBalance, float highlightProtect,
                         float shadowProtect, float saturationProtect, float skinProtect,
                         float skyProtect) {
    // Returns before taking the lock, and nothing is written.
    if (n < 2 || !srcLut || !dstLut) return;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const double start = MP_GetTimeStamp();
    LutCalcJob job{n, srcLut, dstLut,
                   {0.0f, strength, brightness, contrast, saturation, shadows, highlights, redBalance,
                    greenBalance, blueBalance, highlightProtect, shadowProtect, saturationProtect,
                    skinProtect, skyProtect}};
    TaskFuncParams task;
    task.data = &job;
    // The stripes run over the n blue planes of the LUT.
    MP_MT_RunStripes(LutCalcWorker, task, n, MP_UI_GetThreadCount());
    if (MP_UI_GetLogOutput() == 1) std::printf("%11.4f ms MP_calcLUTtoLUTCalc \r\n", MP_GetElapsedMs(start));
}

void MP_calcLUTtoImage(int32_t width, int32_t height, int32_t n, const float* lut, int32_t blendType,
                       uint16_t* image) {
    if (n < 2 || !lut || !image || width <= 0 || height <= 0) return;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const double start = MP_GetTimeStamp();
    LutImageJob job{size_t(width), n, lut, blendType, image};
    TaskFuncParams task;
    task.data = &job;
    // Each image row belongs to one stripe, so the in-place writes of different tasks never touch
    // the same pixels.
    MP_MT_RunStripes(LutImageWorker, task, height, MP_UI_GetThreadCount());
    if (MP_UI_GetLogOutput() == 1) std::printf("%11.4f ms MP_calcLUTtoImage \r\n", MP_GetElapsedMs(start));
}
