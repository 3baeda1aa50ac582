// Brightness/contrast/gamma through 65536-entry curves, highlight recovery and highlight
// protection.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/blocks/Tables.h"
#include "engine/denoising/DenoiseTables.h"
#include "engine/imaging/Blur.h"
#include "engine/tone/Tone.h"
#include "engine/tone/ToneInternal.h"

using namespace mp_tone;

namespace {

// Hands the exponent to the table pass by address in t.data; the callers read the filled table
// right after through MP_GetTonePowerTable.
void FillPowerTable(float exponent) {
    MP_PowerTableJob job;
    job.exponent = exponent;
    TaskFuncParams t;
    t.data = &job;
    MP_FrameTablePass(&MP_PowerTableTask, t);
}

// Same pass with the log task; the scale is 1 / (ln 2)^exponent, so exponent 1 gives about 1.4427.
void FillLogPowerTable(float exponent) {
    MP_PowerTableJob job;
    job.exponent = exponent;
    job.scale = 1.0f / std::pow(std::log(2.0f), exponent);
    TaskFuncParams t;
    t.data = &job;
    MP_FrameTablePass(&MP_calcLogPowerTable, t);
}

// Highlight recovery curves: A = the luminance map curve, Q = the squared curve.
int32_t g_recoverA[kTableSize];
// Both tables are rewritten at the start of every MP_calcPixelHighlightRecover run, before its
// iterations read them.
int32_t g_recoverQ[kTableSize];

}  // namespace

// Rows: 0 brightness (b = 2 (p - 0.5)), 1 contrast (c = 2 p), 2 gamma (t = 1.99 (1 - p) + 0.005,
// e = t^2 from t = 1 on), 3 masking spline, layer 4, geometry 5.
int32_t MP_calcPixelBasicTools(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                               int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    // b runs -1..1 and c runs 0..2; p = 0.5 on both rows gives b = 0 and c = 1, the neutral
    // setting.
    const float b = 2.0f * (params->p[0][0] - 0.5f);
    const float c = 2.0f * params->p[1][0];
    // t runs 0.005..1.995 and is squared only from 1 on, so e has no jump there: p = 0 gives t =
    // 1.995 and e ≈ 3.98, while p = 0.5 gives t = e = 0.995.
    const float t = (1.0f - params->p[2][0]) * 1.99f + 0.005f;
    const float e = t >= 1.0f ? t * t : t;
    MP_OperatorRows rows;
    rows.layerRow = 4;
    rows.geometryRow = 5;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    FillPowerTable(e);
    {
        TaskFuncParams tp;
        tp.params = frame.Params();
        // Row 3's spline goes into MP_CurveTable, read below as S: the per-pixel mask F indexed by
        // luminance.
        MP_FrameTablePass(&MP_calcSplineCurveTableRow3, tp);
    }
    const float* P = MP_GetTonePowerTable();
    const float* S = MP_CurveTable;
    const MP_Params* q = frame.Params();
    auto effect = [=](int32_t, int32_t, MP_Color s) {
        // F = 0 returns x untouched and F = 1 applies the full effect. Example: x = 0.4, F = 1, b
        // = 0.5, c = 1 gives x1 = x2 = x3 = 0.9 and the result P[0.9].
        const float F = S[UnitIndex(Luminance(q, s.r, s.g, s.b))];
        auto channel = [&](float x) {
            const float x1 = x + F * b;
            const float x2 = 0.5f + c * (x1 - 0.5f);
            const float x3 = Clamp01(F * x2 + (1.0f - F) * x);
            return F * P[UnitIndexNearest(x3)] + (1.0f - F) * x;
        };
        return MP_Color{channel(s.r), channel(s.g), channel(s.b)};
    };
    if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// Rows: 0 strength, 1 smoothing, 2 contrast (luminance-map exponent 1 + p), layer 3, geometry 4.
// Works on the destination: reads it, never the source. Four iterations of: luminance map,
// box blur of the map, compression of bright regions toward the squared curve.
int32_t MP_calcPixelHighlightRecover(int32_t width, int32_t height, uint16_t*, uint16_t* dst, int32_t,
                                     int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    // Sliders limited to their 0..100 % range, so the fixed-point products cannot overflow.
    const float strength = Slider(params->p[0][0], 0.0f, 1.0f, 0.0f);
    const float smooth = Slider(params->p[1][0], 0.0f, 1.0f, 0.0f);
    const float contrast = Slider(params->p[2][0], 0.0f, 1.0f, 1.0f);
    // Strength in 1/16384 steps: 0.5 gives 8192.
    const int64_t s16 = TruncLimited(16384.0 * double(strength), 0, 16384);
    const float t = 0.15f * smooth * smooth + 0.001f;
    const float mapExponent = 1.0f + contrast;
    const int32_t W = width, H = height;
    const size_t pixels = size_t(W) * size_t(H);

    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 0;
    // Source and destination are both dst, so the frame works in place.
    MP_DriverFrame frame(width, height, dst, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;

    // One 16-bit map sample per pixel; the unique_ptr frees it with std::free on every return
    // path.
    std::unique_ptr<uint16_t, void (*)(void*)> map(static_cast<uint16_t*>(MP_AllocateLarge(pixels * 2)), std::free);
    if (!map) return MP_OUTOFMEMORY;
    auto* work = static_cast<uint16_t*>(ScratchBlock(uint64_t(pixels) * 6));
    if (!work) return MP_OUTOFMEMORY;

    MP_ForTable([&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i) {
            const float x = float(i) * kSample;
            g_recoverA[i] = TruncLimited(65535.0f * std::pow(x, mapExponent), 0, 65535);
            g_recoverQ[i] = TruncLimited(65535.0f * (x * x), 0, 65535);
        }
    });
    // Every iteration changes only this copy; dst keeps the original until the final pass.
    std::memcpy(work, dst, pixels * 6);

    const MP_Params* q = frame.Params();
    // Luminance weights in 1/16384 steps, undone by the shift of 14; a weight sum above 1 is
    // capped at index 65535.
    const int64_t iR = FixedWeight(q->lumr, 16384.0), iG = FixedWeight(q->lumg, 16384.0),
                  iB = FixedWeight(q->lumb, 16384.0);
    const float* sq = MP_GetSqrtTable();
    const int32_t* A = g_recoverA;
    const int32_t* Q = g_recoverQ;
    // The blur size is always even. Example: 4000 x 3000 at full smoothing gives t = 0.151 and rb
    // = 2 x trunc(302) = 604.
    const int32_t rb = 2 * TruncLimited(double(float(std::max(W, H)) * t * 0.5f), 0, 1 << 29);
    uint16_t* mp = map.get();

    for (int32_t iter = 1; iter <= 4; ++iter) {
        MP_ForStripes(H, [&](int32_t y0, int32_t y1) {
            for (int32_t y = y0; y < y1; ++y) {
                const uint16_t* s = work + size_t(y) * W * 3;
                uint16_t* m = mp + size_t(y) * W;
                for (int32_t x = 0; x < W; ++x, s += 3) {
                    const int64_t l = (iR * s[0] + iG * s[1] + iB * s[2]) >> 14;
                    m[x] = uint16_t(A[l > 65535 ? 65535 : l]);
                }
            }
        });
        int blur;
        if (MP_UI_GetPanoramaMode() != 0) {
            auto blurParams = std::make_unique<MP_Params>();
            std::memset(blurParams.get(), 0, sizeof(MP_Params));
            blurParams->p[0][0] = float(rb);
            blurParams->p[1][0] = 2.0f;
            blur = MP_BlurUnsignedShortBufferParams(W, H, mp, mp, 0, 2, blurParams.get());
        } else {
            blur = MP_MT_BlurUnsignedShortBufferKernelSize(rb, 2, W, H, mp, mp, 2, 2);
        }
        // A blur without memory ends the run (the destination is untouched so far) instead of
        // going on with an unblurred map.
        if (blur != 0) return MP_OUTOFMEMORY;
        MP_ForStripes(H, [&](int32_t y0, int32_t y1) {
            for (int32_t y = y0; y < y1; ++y) {
                uint16_t* p = work + size_t(y) * W * 3;
                const uint16_t* m = mp + size_t(y) * W;
                for (int32_t x = 0; x < W; ++x, p += 3) {
                    // h is the blurred map scaled by strength, at most (65535 x 16384) >> 16 =
                    // 16383.
                    const int64_t h = (int64_t(m[x]) * s16) >> 16;
                    // o, from the square-root table at the mean (r + 2g + b) / 4, weighs how far
                    // the squared-curve mix replaces the sample.
                    const int64_t o = TruncLimited(16384.0f * sq[(p[0] + 2 * p[1] + p[2]) >> 2], 0, 16384);
                    int64_t yc[3];
                    for (int c = 0; c < 3; ++c) {
                        const int64_t v = p[c];
                        // yc mixes v with the blend of Q[v] and v by h, all in 1/16384 fixed
                        // point. Example: v = 32768, Q[v] = 16383, h and o near 16384 give yc near
                        // 16383.
                        yc[c] = ((16384 - o) * v + o * ((Q[v] * h + (16384 - h) * v) >> 14)) >> 14;
                    }
                    const float yr = float(yc[0]), yg = float(yc[1]), yb = float(yc[2]);
                    const float mn = MP_Minf(MP_Minf(yr, yg), yb), mx = MP_Maxf(MP_Maxf(yr, yg), yb);
                    // sigma is 0 for a grey result, which then keeps the original hue scaled to
                    // the new mean mu; it is 1 when yc is taken as it is.
                    const float sigma = std::sqrt((mx - mn) / MP_Maxf(1.0f, mx));
                    const float mu = (yr + yg + yb) * 0.3333f;
                    // Rescales the original colour to the mean mu. Example: (30000, 20000, 10000)
                    // with mean 20000 and mu = 15000 becomes (22500, 15000, 7500).
                    const float v = 1.0f / MP_Maxf(0.001f, (float(p[0]) + float(p[1]) + float(p[2])) * 0.3333f);
                    for (int c = 0; c < 3; ++c) {
                        const float r = (1.0f - sigma) * (float(p[c]) * v) * mu + sigma * float(yc[c]);
                        p[c] = MP_ClampSample(MP_Minf(r, 65535.0f));
                    }
                }
            }
        });
        MP_ReportProgress(double(iter), 4.0);
    }

    // Finish: the work image over the destination, blended when a layer, an opacity or a
    // geometry asks for it.
    const uint16_t* wk = work;
    // The blending path ignores the incoming colour and reads the finished work pixel at (x, y).
    auto effect = [=](int32_t x, int32_t y, MP_Color) {
        return MP_SourceColor(wk + (size_t(y) * W + x) * 3);
    };
    auto plainRow = [=](int32_t y, const uint16_t*, uint16_t* d) {
        std::memcpy(d, wk + size_t(y) * W * 3, size_t(W) * 6);
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// Rows: 0 passes n = trunc(9 p + 1) (1..10), 1 gain q, 2 curve strength, layer 3, geometry 4.
// Pulls the colours of bright pixels toward a logarithmic curve, n passes from the source into
// the destination (so n times in sequence when both are one image).
int32_t MP_calcPixelHighlightProtect(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                     int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    // p = 0 gives one pass and p = 1 gives ten.
    const int32_t n = TruncLimited(9.0 * double(params->p[0][0]) + 1.0, 1, 10);
    const float gain = params->p[1][0];
    const float kappa = params->p[2][0];
    // The two branches of g meet at g0 = 0.5 (0.125 both ways). Example: n = 1, kappa = 1 gives g0
    // ≈ 0.689, g ≈ 0.314 and E ≈ 3.14; kappa = 0 gives E = 0.625.
    const float g0 = std::sqrt(float(20 - n) / 20.0f) * 0.45f * kappa + 0.25f;
    const float g = g0 < 0.5f ? 0.25f * g0 : g0 - 0.375f;
    const float E = 10.0f * g;
    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    FillLogPowerTable(E);
    const float* T = MP_GetTonePowerTable();
    const MP_Params* q = frame.Params();
    auto effect = [=](int32_t, int32_t, MP_Color s) {
        const float r = s.r, gg = s.g, b = s.b;
        const float t = Luminance(q, r, gg, b);
        // Black, full-scale and NaN luminance pass unchanged.
        if (!(t > 0.0f && t < 1.0f)) return s;
        const float M = (1.0f - gg) + (1.0f - r) + (1.0f - b);
        if (!(M > 0.0f)) return s;  // a pixel at full scale has nothing to protect
        const float Wm = r * (1.0f - r) / M + gg * (1.0f - gg) / M + b * (1.0f - b) / M;
        const float N = gain * t * t * t;
        // a scales the plain colour: with N = 0 it is 1, and as gain and t grow it leans on the
        // spread term Wm.
        const float a = 1.0f - N + Wm * N / t;
        const float Tr = T[UnitIndex(r)], Tg = T[UnitIndex(gg)], Tb = T[UnitIndex(b)];
        const float sum = Tr + Tg + Tb;
        // V makes the curve values sum to r + g + b; a zero sum leaves them unscaled.
        const float V = sum > 0.0f ? (r + gg + b) / sum : 1.0f;
        const float X = MP_Minf(Tr * V, 1.0f), Y = MP_Minf(Tg * V, 1.0f), Z = MP_Minf(Tb * V, 1.0f);
        // The curve's share grows as t cubed: t = 0.5 gives 0.125.
        const float c3 = t * t * t;
        return MP_Color{c3 * X + (1.0f - c3) * r * a, c3 * Y + (1.0f - c3) * gg * a, c3 * Z + (1.0f - c3) * b * a};
    };
    // Each pass reads the source and writes the destination; the first failing pass ends the run
    // with its code.
    for (int32_t i = 0; i < n; ++i)
        if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
