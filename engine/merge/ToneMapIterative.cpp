// The iterative tone mapping: N mild frame passes whose gain comes from the iteration gain
// table at the local mean, each followed by a soft-detail (contrast mode) or soft-contrast
// (brilliance mode) step with a widening blur; then the masking-spline blend with the source
// and the layer / opacity / geometry composition.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

#include "ToneMap.h"
#include "ToneMapFrame.h"
#include "engine/core/EngineState.h"
#include "engine/core/Progress.h"
#include "engine/blocks/Spline.h"
#include "engine/tone/Tone.h"

using namespace mp_tm;

namespace {

// Gain IG[m]: above 1 where the local mean is below s, exactly 1 at s, below 1 above it.
struct OpIterative {
    // Compile-time switches read by RunFrame. This operator turns on only kColourCentre.
    static constexpr bool kColourCentre = true;
    static constexpr bool kSignedSum = false;
    static constexpr bool kRootSum = false;
    static constexpr bool kColourSums = false;
    static constexpr bool kMaskFromL0 = false;
    MP_Color Step(const Run& r, const Stats& st, MP_Color c0b, MP_Color, float, int32_t, Worker kind) const {
        // In the 3x3 window worker, off the frame edge and with a non-empty window, the index
        // comes from the weighted window mean lsum / wsum, passed unscaled. In every other case it
        // comes from st.m, a 0..1 mean, scaled by 65535.
        const int32_t i = (kind == Worker::Window3x3 && !r.edge && !st.empty) ? Index16(st.lsum / st.wsum)
                                                                               : Index16(st.m * 65535.0f);
        // One table lookup per pixel. The same gain multiplies all three channels, so hue ratios
        // are kept.
        const float q = IterGainTable()[i];
        return MP_Color{c0b.r * q, c0b.g * q, c0b.b * q};
    }
};

// Fills the iteration gain table over entries [first, end) after the shared tables: with x = i /
// 65535, IG[i] = (x / s)^(1/16) · s² / x + (1 − s). At x = s this gives s + 1 − s = 1. With s =
// 0.5, x = 0.25 gives 0.9576 + 0.5 ≈ 1.458, and x = 1 gives 1.0443 · 0.25 + 0.5 ≈ 0.761.
void IterTables(int32_t first, int32_t end, const MP_Params* p, float s) {
    // The common tables are filled over the same entry range before the gain table.
    TablesRQS(first, end, p);
    float* IG = IterGainTable();
    const double sd = s;
    for (int32_t i = first; i < end; ++i) {
        // The formula divides by x, so entry 0 takes only the constant term 1 − s.
        if (i == 0) {
            IG[0] = 1.0f - s;
            continue;
        }
        const float xi = float(i) * MP_INV65535;
        // The sixteenth root is taken in double and rounded to float before the remaining product
        // is formed in double.
        const double pw = float(std::pow(double(xi / s), 0.0625));
        IG[i] = float(pw * sd * sd / double(xi) + (1.0 - sd));
    }
}

// Restores the dispatch's progress channel when the routine ends, however it ends.
struct ProgressGuard {
    // Captured when the guard is built, before the caller rescales the channel. The destructor
    // restores it on every return path, including the early error returns.
    MP_ProgressChannel saved = MP_GetProgressChannel();
    ~ProgressGuard() { MP_SetProgressChannel(saved.handle, saved.offset, saved.scale); }
};

// Copies exactly 12 floats, so the target row must hold at least 12. The rows are read as six (x,
// y) pairs with x at even and y at odd positions.
void SetRow(float* row, const float (&xy)[12]) { std::copy(std::begin(xy), std::end(xy), row); }

}  // namespace

// Rewrites rows 0 to 4 of the step's parameters. Row 0 grows with the step as M · ((j + 1) / N)^X:
// with M = 3, X = 1 and N = 4 it runs 0.75, 1.5, 2.25, 3.
void MP_calcIterTMStepRecord(MP_Params* local, int32_t j, int32_t N, float M, float X, float S, int32_t contrast) {
    local->p[0][0] = M * float(std::pow(double(float(j + 1) / float(N)), double(X)));
    if (contrast) {
        // Contrast mode: 0.5 + min(0.5, 2S / N). S = 1 with N = 4 gives 1.0, and with N = 8 gives
        // 0.75.
        local->p[1][0] = 0.5f + std::min(0.5f, S * 0.5f / (0.25f * float(N)));
        // A falling curve, from 1 at x = 0 down to 0 at x = 1.
        SetRow(local->p[2], {0.0f, 1.0f, 0.2f, 0.9f, 0.4f, 0.65f, 0.6f, 0.35f, 0.8f, 0.1f, 1.0f, 0.0f});
    } else {
        // Brilliance mode: 0.5 − min(0.5, 0.4S / N). S = 1 with N = 4 gives 0.4.
        local->p[1][0] = 0.5f - std::min(0.5f, S * 0.1f / (0.25f * float(N)));
        // A bell curve: 0 at both ends, 1 across the middle knots 0.4 and 0.6.
        SetRow(local->p[2], {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f});
    }
    local->p[3][0] = 0.0f;
    local->p[3][1] = 100.0f;
    std::fill(std::begin(local->p[4]), std::end(local->p[4]), 0.0f);
}

int32_t MP_calcTMIterativePass(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                               int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params,
                               uint16_t* plane, uint16_t* guide) {
    (void)srcBytesPerPixel;
    // A null params pointer is reported before the buffers. Missing scratch buffers are reported
    // as out of memory.
    if (!params) return MP_ZEROPOINTER;
    if (!plane || !guide) return MP_OUTOFMEMORY;
    Setup setup;
    // Maps p[1][0] from [0, 1] to [0.001, 1]. s stays above zero, which IterTables needs because
    // it divides by s.
    setup.s = params->p[1][0] * 0.999f + 0.001f;
    setup.progressStep = 0;
    setup.plane = plane;
    setup.guide = guide;
    setup.fixed3x3 = true;
    // Copied to a local so the table lambda captures it by value.
    const float s = setup.s;
    return RunFrame(width, height, src, dst, dstBytesPerPixel, params, setup, OpIterative{},
                    [s](int32_t first, int32_t end, const MP_Params* q) { IterTables(first, end, q, s); });
}

void MP_calcMaskTableRow5(TaskFuncParams task) {
    // Both bounds are clamped to the 65536-entry table. An empty range or null parameters does
    // nothing.
    const int32_t first = std::clamp(task.y0, 0, 65536), end = std::clamp(task.y1, 0, 65536);
    if (end <= first || !task.params) return;
    const float* s = task.params->p[5];
    // Knot x values come from the even slots of row 5 and y values from the odd slots. They fill
    // the shared gradation table.
    MP_cubicSplineTable(first, end, MP_GetGradationTable(), s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3],
                        s[5], s[7], s[9], s[11]);
}

void MP_calcIterTMMaskBlend(int32_t width, int32_t height, const uint16_t* src, uint16_t* work,
                            const MP_Params* params) {
    if (!params || !src || !work || width <= 0 || height <= 0) return;
    bool flat = true;
    // When every knot's y is above 0.999 the mask is about 1 everywhere. Then h ≈ 16384 and the
    // blend would leave work as it is, so the pass is skipped.
    for (int k = 0; k < 6; ++k) flat = flat && params->p[5][2 * k + 1] > 0.999f;
    if (flat) return;
    // The gradation table is shared engine state, so it is filled and read under the engine lock.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    MP_Params copy = *params;
    TaskFuncParams task;
    task.params = &copy;
    // The table pass gets a private copy of the parameters and fills all 65536 entries.
    MP_FrameTablePass(MP_calcMaskTableRow5, task, 65536);
    const float* table = MP_GetGradationTable();
    // Luminance weights become 14-bit fixed point, with 16383 standing for 1.0.
    auto fixed = [](float v) { return int64_t(std::clamp(TruncIndex(v * 16383.0f), 0, 16383)); };
    const int64_t wr = fixed(params->lumr), wg = fixed(params->lumg), wb = fixed(params->lumb);
    const size_t w = size_t(width);
    // Row blocks touch disjoint pixels of work, so they can run at the same time.
    MP_ForBlocks(height, 0, [&](int32_t y0, int32_t y1) {
        for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i) {
            const uint16_t* s = src + 3 * i;
            uint16_t* d = work + 3 * i;
            // Fixed-point luminance masked to 16 bits to index the table. Weights 0.3, 0.59, 0.11
            // give 4915 + 9666 + 1802 = 16383, so a grey of 40000 maps to (16383 · 40000) >> 14 =
            // 39997.
            const int64_t Y = ((wr * s[0] + wg * s[1] + wb * s[2]) >> 14) & 0xFFFF;
            // Mask value h is in 1/16384 units: h = 16384 keeps the tone-mapped pixel and h = 0
            // returns the source pixel.
            const int64_t h = TruncIndex(table[Y] * 16384.0f);
            for (int c = 0; c < 3; ++c) d[c] = MP_ClampSampleInt((h * d[c] + (16384 - h) * s[c]) >> 14);
        }
    });
}

int32_t MP_calcIterativeToneMapping(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                    int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params,
                                    int32_t brilliance, int32_t contrast) {
    if (!params || !src || !dst) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // A recursive mutex, because the mask blend below takes the same lock again on this thread.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    // Maps strength p[1][0] into [0.01, 1].
    const float S = 0.99f * params->p[1][0] + 0.01f;
    int N = 4;
    float M = 3.0f, X = 1.0f, st[10];
    MP_GetIterTMSettings(&N, &M, &X, &st[0], &st[1], &st[2], &st[3], &st[4], &st[5], &st[6], &st[7], &st[8],
                         &st[9]);
    // The settings may give any N, so the step count is held to 1..64.
    N = std::clamp(N, 1, 64);

    const size_t pixels = size_t(width) * size_t(height);
    // One single-channel plane and three three-channel 16-bit buffers. Any failed allocation
    // returns before any output is written.
    auto plane = TryAlloc<uint16_t>(pixels);
    auto guide = TryAlloc<uint16_t>(pixels * 3);
    auto blur = TryAlloc<uint16_t>(pixels * 3);
    auto work = TryAlloc<uint16_t>(pixels * 3);
    if (!plane || !guide || !blur || !work) return MP_OUTOFMEMORY;
    auto local = std::make_unique<MP_Params>();

    ProgressGuard progress;
    // The caller's progress range is cut into 2N equal slices: one for each frame pass and one for
    // each soft step. A scale of 1 with N = 4 gives slices of 0.125.
    const float slice = progress.saved.scale / float(2 * N);
    float offset = progress.saved.offset;
    MP_SetProgressChannel(progress.saved.handle, offset, slice);
    auto advance = [&] {
        offset += slice;
        MP_SetProgressChannel(progress.saved.handle, offset, slice);
    };

    // Flat row-5 level for each pass: min(1, 1/N) in brilliance mode, min(1, 1.6/N) in contrast
    // mode. N = 4 gives 0.25 and 0.4.
    const float B = std::min(1.0f, (brilliance ? 0.25f : 0.4f) / (0.25f * float(N)));
    for (int j = 0; j < N; ++j) {
        *local = *params;
        SetRow(local->p[5], {0.0f, B, 0.2f, B, 0.4f, B, 0.6f, B, 0.8f, B, 1.0f, B});
        local->p[6][0] = 0.0f;
        local->p[6][1] = 100.0f;
        std::fill(std::begin(local->p[7]), std::end(local->p[7]), 0.0f);
        local->geometry_needed = 0;
        // The first pass reads the source and later passes work in place on work. The output is
        // always 6 bytes per pixel, three 16-bit channels.
        int32_t rc = MP_calcTMIterativePass(width, height, j == 0 ? src : work.get(), work.get(),
                                            srcBytesPerPixel, 6, local.get(), plane.get(), guide.get());
        if (rc != MP_SUCCESS) return rc;
        advance();

        // The pass above has used rows 0 to 4, so the soft step's settings can now overwrite them.
        MP_calcIterTMStepRecord(local.get(), j, N, M, X, S, contrast);
        // The single-channel plane buffer is reused as signed 16-bit scratch for the soft step.
        int16_t* gplane = reinterpret_cast<int16_t*>(plane.get());
        int16_t* bwork = reinterpret_cast<int16_t*>(blur.get());
        rc = contrast ? MP_calcPixelSoftDetailWork(width, height, work.get(), work.get(), 6, 6, local.get(), gplane,
                                                   guide.get(), bwork)
                      : MP_calcPixelSoftContrastWork(width, height, work.get(), work.get(), 6, 6, local.get(),
                                                     gplane, guide.get(), bwork);
        if (rc != MP_SUCCESS) return rc;
        advance();
    }
    // A stopped run leaves the destination as it was.
    if (MP_UI_GetAbort()) return MP_ABORTED;

    // Blends the final iterate back toward the original source with the caller's row-5 spline, not
    // with the per-pass flat one.
    MP_calcIterTMMaskBlend(width, height, src, work.get(), params);

    MP_OperatorRows rows;
    rows.layerRow = 6;
    rows.geometryRow = 7;
    rows.progressStep = 0;
    // The layer, opacity and geometry composition reads rows 6 and 7 of the caller's parameters.
    MP_DriverFrame frame(width, height, src, dst, dstBytesPerPixel, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    if (frame.Blending()) {
        const uint16_t* wk = work.get();
        const size_t w = size_t(width);
        // The colour passed in is ignored. Each output pixel takes the work pixel at the same (x,
        // y).
        rc = frame.RunPixelPass(
            [wk, w](int32_t x, int32_t y, MP_Color) { return MP_SourceColor(wk + (size_t(y) * w + size_t(x)) * 3); });
        if (rc != MP_SUCCESS) return rc;
    } else if (!MP_UI_GetAbort()) {
        // Without blending the whole result is copied, unless the run was stopped in the meantime.
        std::memcpy(dst, work.get(), pixels * 3 * sizeof(uint16_t));
    }
    return frame.Finish();
}

int32_t MP_calcPixelTMitercontrast(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                   int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params) {
    // Contrast mode: soft-detail steps and the larger flat row-5 level.
    return MP_calcIterativeToneMapping(width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params, 0, 1);
}

int32_t MP_calcPixelTMiterbrillance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                    int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params) {
    // Brilliance mode: soft-contrast steps.
    return MP_calcIterativeToneMapping(width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params, 1, 0);
}
