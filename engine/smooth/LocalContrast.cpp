/*
 * Three entries (plain, buffered, masked) fill a LocalContrastSetup and hand it to
 * RunLocalContrast, which holds the engine lock for the whole run and keeps the caller's progress
 * channel in a ProgressScope. The run goes in a fixed order: pre-smoothing into the smoothed
 * buffer, then the luminance map of that copy, then the detail mask and its normalisation, then
 * the Gaussian window fill, then the pixel pass, then the optional mask display over the result,
 * and finally Finish. The global gradation table and the progress channel are shared engine state;
 * both are written only while the lock is held.
 */
#include "engine/smooth/LocalContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Lut.h"
#include "engine/blocks/Luminance.h"
#include "engine/core/Progress.h"
#include "engine/blocks/Scalar.h"
#include "engine/blocks/Spline.h"
#include "engine/blocks/Tables.h"
#include "engine/denoising/SmoothDenoise.h"
#include "engine/smooth/BilateralMean.h"
#include "engine/smooth/MaskMono16.h"

namespace {

// Keeps the progress channel of the call and gives it back when the operator returns.
struct ProgressScope {
    // The channel is read when the scope is built, at operator start, before RunLocalContrast
    // narrows it. The destructor restores it on every return path, including the early error
    // returns and an exception that leaves the function.
    MP_ProgressChannel saved = MP_GetProgressChannel();
    ~ProgressScope() { MP_SetProgressChannel(saved.handle, saved.offset, saved.scale); }
};

// What the three entries (plain, buffered, masked) differ in.
struct LocalContrastSetup {
    // These defaults serve the plain and buffered entries. The masked entry moves the three rows
    // to 7, 8 and 9.
    int32_t curveRow = 2;
    int32_t layerRow = 3;
    int32_t geometryRow = 4;
    float detailStrength = 0.8f;  // strength of the detail mask
    float addLuminance = 0.0f;    // luminance term of the detail mask
    bool invertBySign = true;     // a negative strength inverts the detail mask
    float blurRadius = 0.0f;      // mask smoothing radius
    int32_t invert = 0;           // invert the normalised mask
    // The mask is drawn over the result only when this value is above 2.
    int32_t show = 0;             // mask display strength 0..16384
    bool progress = true;         // false: no progress reports (buffered form)
    uint16_t* mask = nullptr;     // caller's buffers (buffered form), else allocated here
    uint16_t* guide = nullptr;
    uint16_t* presmoothed = nullptr;
    // When true, the three pointers above are used as given and never freed here. When false, they
    // are ignored and the buffers are allocated per run.
    bool callerBuffers = false;
};

int32_t RunLocalContrast(int32_t W, int32_t H, const uint16_t* src, uint16_t* dst, int32_t dstBpp,
                         const MP_Params* params, const LocalContrastSetup& setup);


}  // namespace

float MP_LocalContrastStrength(float v) {
    float s = v - 0.25f;
    if (s > 0.0f) {
        s = 0.75f * std::pow(s / 0.75f, 0.75f);
        s = 2.0f * s;
    }
    return 5.0f * s;
}

bool MP_LocalContrastPreSmooth(int32_t W, int32_t H, const uint16_t* src, uint16_t* dst,
                               const MP_Params* params) {
    if (!src || !dst || !params || W <= 0 || H <= 0) return false;
    // The work is done on a copy, so the caller's record is never written. A failed new throws
    // bad_alloc, which the entry points catch.
    std::unique_ptr<MP_Params> local(new MP_Params(*params));
    MP_Params& p = *local;
    // Strength 0.5, a flat curve at 1, layer mode 0 at 100 % and no geometry.
    p.p[0][0] = 0.5f;
    // Six spline points sit at x = 0, 0.2, ..., 1.0, all at 1, so the curve is flat at 1.
    for (int k = 0; k < 6; ++k) {
        p.p[1][2 * k] = 0.2f * float(k);
        p.p[1][2 * k + 1] = 1.0f;
    }
    p.p[2][0] = 0.0f;
    p.p[2][1] = 100.0f;
    for (float& v : p.p[3]) v = 0.0f;
    // Turning off geometry_needed removes any selective geometry from the denoiser run.
    p.geometry_needed = 0;
    return MP_calcPixelDeNoiseMinMax(W, H, const_cast<uint16_t*>(src), dst, 6, 6, local.get()) == MP_SUCCESS;
}


namespace {

int32_t RunLocalContrast(int32_t W, int32_t H, const uint16_t* src, uint16_t* dst, int32_t dstBpp,
                         const MP_Params* params, const LocalContrastSetup& setup) {
    // The lock serialises the whole operator against other holders of the engine lock. The shared
    // gradation table is filled under it.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    ProgressScope progressScope;
    // ch keeps the original offset and scale. Each progress sub-range below is derived from it,
    // and the plain channel is set back from it.
    const MP_ProgressChannel ch = progressScope.saved;
    const MP_Params& p = *params;
    const MP_BilateralWindow win = MP_BilateralWindowFor(p.p[0][0], &p, W, H);
    const float sigma = MP_LocalContrastStrength(MP_SliderValue(p.p[1][0]));
    const size_t px = size_t(W) * size_t(H);
    // The first test catches a W x H product that wrapped around. The second bounds px so that
    // later byte sizes fit in size_t: three samples of 2 bytes is 6 x px, which is below 16 x px.
    if (px / size_t(W) != size_t(H) || px > SIZE_MAX / 16) return MP_OUTOFMEMORY;
    // N is the stripe count for the mask computation: threads times the stripe multiplier, each
    // factor at least 1.
    const int32_t N = std::max(1, MP_UI_GetThreadCount() * std::max(1, MP_GetStripeMultiplier()));

    MP_LargeBuffer<uint16_t> ownMask, ownSmoothed, ownGuide;
    uint16_t* mask = setup.mask;
    uint16_t* smoothed = setup.presmoothed;
    uint16_t* guide = setup.guide;
    if (!setup.callerBuffers) {
        ownMask = MP_AllocateLargeBuffer<uint16_t>(px);
        ownSmoothed = MP_AllocateLargeBuffer<uint16_t>(px * 3);
        // A guide that cannot be had is no error: the operator runs without it.
        if (MP_UI_GetOptionBits() >= 1) ownGuide = MP_AllocateLargeBuffer<uint16_t>(px * 3);
        mask = ownMask.get();
        smoothed = ownSmoothed.get();
        guide = ownGuide.get();
    }
    // For the own buffers, null here means the allocation failed. Caller buffers have already been
    // checked by the buffered entry.
    if (!mask || !smoothed) return MP_OUTOFMEMORY;

    std::unique_ptr<MP_Params> local(new MP_Params(p));
    // Outlier pre-smoothing: reports into a tenth of the range (none in the buffered form).
    MP_SetProgressChannel(ch.handle, ch.offset, setup.progress ? ch.scale * 0.1f : 0.0f);
    const bool presmoothed = MP_LocalContrastPreSmooth(W, H, src, smoothed, local.get());
    MP_SetProgressChannel(ch.handle, ch.offset, ch.scale);
    // A pre-smoothing that could not run leaves the destination untouched.
    if (!presmoothed) return MP_UI_GetAbort() != 0 ? MP_ABORTED : MP_OUTOFMEMORY;

    MP_LargeBuffer<uint16_t> lumBuffer = MP_AllocateLargeBuffer<uint16_t>(px);
    if (!lumBuffer) return MP_OUTOFMEMORY;
    // A caller-given guide is also ignored when the option bits are 0.
    const bool guided = guide != nullptr && MP_UI_GetOptionBits() > 0;
    if (guided) MP_calcChromaticityPrePass(p.p[0][0], smoothed, guide, W, H);

    float* grad = MP_GetGradationTable();
    MP_MT_FillGradationTable(grad, local.get(), setup.curveRow);
    // rangeTable holds 2 x 65535 + 1 entries. The range pointer below starts at index 65535, so
    // signed luminance differences from -65535 to 65535 index it directly.
    std::vector<float> contrast(65536), rangeTable(131071);
    MP_ForTable([&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i) {
            const double t = double(i) / 65535.0;
            // The curve is t^(1 + 4t). Small differences are strongly damped while large ones pass
            // almost unchanged: t = 0.1 gives 0.040, t = 0.5 gives 0.125, and t = 1 gives 1.
            contrast[size_t(i)] = float(std::pow(t, 1.0 + 4.0 * t));
        }
    });
    MP_FillRangeWeights(rangeTable.data() + 65535, 0.01f);
    MP_BilateralLuminanceMap(smoothed, guided ? guide : nullptr, lumBuffer.get(), W, H, local.get());
    // After the map is built, the pre-smoothed copy is no longer read, so the own buffer is freed
    // early. With caller buffers, ownSmoothed is empty and nothing is freed.
    ownSmoothed.reset();
    if (setup.progress) MP_ReportProgress(0.2, 1.0);

    // With invertBySign, the signed strength sigma goes into the mask, so a negative strength
    // inverts it. The masked entry passes 1 instead.
    MP_MT_CalcDetailMask(setup.detailStrength, setup.addLuminance, setup.invertBySign ? sigma : 1.0f, 1, N, W, H,
                         lumBuffer.get(), mask, local.get());
    // The extra normalisation before the blur runs only for a radius of at least 0.001. The final
    // normalisation and the inversion always run.
    if (setup.blurRadius >= 0.001f) {
        MP_MT_NormalizeMaskMono16(mask, W, H, local.get());
        MP_BlurMaskMono16(mask, W, H, setup.blurRadius);
    }
    MP_MT_NormalizeMaskMono16(mask, W, H, local.get());
    MP_MT_InvertMaskMono16(mask, W, H, setup.invert, local.get());

    MP_FillBilateralGauss(win);
    if (setup.progress) {
        MP_ReportProgress(0.5, 1.0);
        // The main passes report into the second half of the range.
        MP_SetProgressChannel(ch.handle, ch.offset + ch.scale * 0.5f, ch.scale * 0.5f);
    }

    const uint16_t* L = lumBuffer.get();
    const uint16_t* mk = mask;
    const float* range = rangeTable.data() + 65535;
    MP_OperatorRows rows;
    rows.layerRow = setup.layerRow;
    rows.geometryRow = setup.geometryRow;
    rows.progressStep = setup.progress ? 1 : 0;
    rows.balancedRows = true;
    MP_DriverFrame frame(W, H, src, dst, dstBpp, local.get(), rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    const float* curve = contrast.data();
    // One formula for both workers: the luminance is pushed away from the bilateral mean
    // through the contrast curve, the channels are scaled by new / (old + 0.001), clamped, and
    // mixed with the source by the mask weight k.
    auto ratio = [&](int32_t x, int32_t y, int32_t L0) {
        // Worked case for the ratio: l0 = 0.5 and a mean of 0.4 give d = 0.1 and c = 0.1^1.4 =
        // 0.040. With sigma = 5, n = 0.699 and the ratio is 1.395. The 0.001 keeps the ratio
        // finite at black, and a black channel stays 0 after scaling.
        const float l0 = float(L0) / 65535.0f;
        const float A = MP_BilateralLuminanceMean(win, L, range, x, y, L0);
        const float d = l0 - A / 65535.0f;
        const float c = curve[MP_SampleIndex(std::fabs(d) * 65535.0f)];
        // Pushing away from the mean (or towards it for a negative sigma) depends only on the sign
        // of d.
        const float n = d >= 0.0f ? l0 + sigma * c : l0 - sigma * c;
        return n / (l0 + 0.001f);
    };
    auto effect = [&](int32_t x, int32_t y, MP_Color s) -> MP_Color {
        const size_t i = size_t(y) * size_t(W) + size_t(x);
        const int32_t m = mk[i];
        // Mask values up to 255 leave the pixel as it is and skip the bilateral mean entirely.
        if (m <= 255) return s;
        const int32_t L0 = L[i];
        const float q = ratio(x, y, L0);
        // k is the gradation weight at this luminance times the mask weight. A full mask (65535)
        // with a gradation of 1 gives the scaled colour alone.
        const float k = grad[L0] * float(m) / 65535.0f;
        auto mix = [&](float v) { return MP_ClampUnit(v * q) * k + v * (1.0f - k); };
        return MP_Color{mix(s.r), mix(s.g), mix(s.b)};
    };
    // The plain worker: the same formula in the sample scale (within one unit of the float
    // path); pixels outside the mask keep their samples exactly.
    auto plainRow = [&](int32_t y, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < W; ++x, s += 3, d += 3) {
            const size_t i = size_t(y) * size_t(W) + size_t(x);
            const int32_t m = mk[i];
            if (m <= 255) {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
                continue;
            }
            const int32_t L0 = L[i];
            const float q = ratio(x, y, L0);
            const float k = grad[L0] * float(m) / 65535.0f;
            for (int c3 = 0; c3 < 3; ++c3) {
                const float v = float(s[c3]);
                // The scaled value is clamped to the sample range before mixing, matching
                // MP_ClampUnit in the float path.
                const float scaled = std::fmin(65535.0f, std::fmax(0.0f, v * q));
                d[c3] = MP_ClampSample(scaled * k + v * (1.0f - k));
            }
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    // The mask display runs only when not aborted. It draws over the frame output before Finish.
    if (setup.show > 2 && !MP_UI_GetAbort()) {
        MP_ShowMaskBlendJob sj;
        sj.width = W;
        sj.height = H;
        sj.luminance = L;
        sj.mask = mk;
        sj.image = frame.Output();
        sj.strength = setup.show;
        sj.geometryRow = setup.geometryRow;
        TaskFuncParams tp;
        tp.params = frame.Params();
        tp.data = &sj;
        MP_FrameStripePass(MP_ShowMaskBlendStripe, tp, H);
    }
    return frame.Finish();
}

}  // namespace

int32_t MP_calcPixelLocalContrast(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t, int32_t dstBpp,
                                  MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    try {
        LocalContrastSetup setup;
        // The plain and buffered forms smooth the mask by 20 px, scaled by the preview factor.
        setup.blurRadius = params->previewscalingfactor * 20.0f;
        return RunLocalContrast(W, H, src, dst, dstBpp, params, setup);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
}

int32_t MP_calcLocalContrastBuffered(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t, int32_t dstBpp,
                                     MP_Params* params, uint16_t* mask, uint16_t* guide, uint16_t* presmoothed) {
    // The buffer checks come first, so a null mask or pre-smoothed buffer reports MP_OUTOFMEMORY
    // even when other pointers are null. The guide may be null.
    if (!mask || !presmoothed) return MP_OUTOFMEMORY;
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    try {
        LocalContrastSetup setup;
        setup.blurRadius = params->previewscalingfactor * 20.0f;
        setup.progress = false;
        setup.callerBuffers = true;
        setup.mask = mask;
        setup.guide = guide;
        setup.presmoothed = presmoothed;
        return RunLocalContrast(W, H, src, dst, dstBpp, params, setup);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
}

float MP_MaskLocalContrastAddLuminance(float v) {
    // t lies in -0.5..0.5. For example, v = 0.75 gives 0.25 and v = 0 gives -1.
    const float t = MP_SliderValue(v, 0.0f, 1.0f, 0.5f) - 0.5f;
    return MP_Signf(t) * (2.0f * t) * (2.0f * t);
}

// Adding 0.4 and truncating gives 1 from 0.6 upward, and 0 below.
int32_t MP_MaskLocalContrastInvert(float v) { return int32_t(MP_SliderValue(v) + 0.4f); }

int32_t MP_calcPixelMaskLocalContrast(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t, int32_t dstBpp,
                                      MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    try {
        const MP_Params& p = *params;
        LocalContrastSetup setup;
        setup.curveRow = 7;
        setup.layerRow = 8;
        setup.geometryRow = 9;
        setup.detailStrength = MP_SliderValue(p.p[2][0]);
        // For example, v = 0.5 at full size gives a smoothing radius of 25 px.
        setup.blurRadius = MP_SliderValue(p.p[3][0]) * 50.0f * p.previewscalingfactor;
        setup.addLuminance = MP_MaskLocalContrastAddLuminance(p.p[4][0]);
        setup.invertBySign = false;
        setup.invert = MP_MaskLocalContrastInvert(p.p[5][0]);
        // For example, v = 0.5 gives 8192. Any v below 3 / 16384 stays at 2 or less, and then no
        // mask is drawn.
        setup.show = int32_t(MP_SliderValue(p.p[6][0]) * 16384.0f);
        return RunLocalContrast(W, H, src, dst, dstBpp, params, setup);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
}
