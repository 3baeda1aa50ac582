// The floating-point merge of a weight-map set, the exposure weighting curves, the sigmoid
// preview, and the row kernels on weight and adjustment maps.
#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/blocks/Lut.h"
#include "engine/core/Progress.h"
#include "engine/imaging/Rescale.h"
#include "engine/merge/Fusion.h"

namespace {

// The present exposures of a set, compacted in slot order.
struct Present {
    // n counts the present exposures. The first n entries of each array are filled.
    int n = 0;
    const uint16_t* image[3] = {};
    const uint16_t* weight[3] = {};
    const int16_t* adjust[3] = {};
};

// An exposure counts only when its image, weight map and adjustment map are all set. Compacting
// shifts indices: with slots 0 and 2 present, n = 2 and entry 1 is slot 2.
Present PresentExposures(const SWeightMapSet* s) {
    Present p;
    for (int k = 0; k < 3; ++k)
        if (s->images[k] && s->weightMaps[k] && s->adjustmentMaps[k]) {
            p.image[p.n] = s->images[k];
            p.weight[p.n] = s->weightMaps[k];
            p.adjust[p.n] = s->adjustmentMaps[k];
            ++p.n;
        }
    return p;
}

// Rows [first, end) limited to the set's height; false when nothing is left.
bool RowRange(const SWeightMapSet* s, int32_t& first, int32_t& end) {
    if (!s || s->width <= 0 || s->height <= 0) return false;
    first = std::max(first, 0);
    end = std::min(end, s->height);
    return first < end;
}

// Progress through the stored channel, on the caller's step.
void Report(int32_t step, double fraction) {
    const MP_ProgressChannel saved = MP_GetProgressChannel();
    MP_SetProgressChannel(step, 0.0f, 1.0f);
    MP_ReportProgress(fraction, 1.0);
    MP_SetProgressChannel(saved.handle, saved.offset, saved.scale);
}

}  // namespace

// Curve weights for colours in [0, 1]; most fall as the pixel brightens. For r = g = b = 0.5, m ≈
// 0.5 and P = 0.125, so kind 0 gives 0.5 and kind 1 gives 0.875² ≈ 0.766. Unknown kinds give 0,
// which pushes the merge's curve modes onto their fall-back.
float MP_CalcExposureCurveWeight(int32_t kind, float r, float g, float b) {
    const float m = 0.33333f * (r + g + b);
    const float P = r * g * b;
    switch (kind) {
        case 0: return 1.0f - m;
        case 1: return (1.0f - P) * (1.0f - P);
        case 2: return 1.0f - std::min(r, std::min(g, b));
        case 3: return (1.0f - std::sqrt(0.99f * m + 0.01f)) * (1.0f - m);
        case 4: return 0.9f * std::sqrt(0.99f * m + 0.01f) * (1.0f - P) + 0.1f * (1.0f - m);
        case 5: return 0.9f * m * (1.0f - P) + 0.1f * (1.0f - m);
        case 6: return std::sqrt(0.99f * m + 0.01f) * (1.0f - P) * (1.0f - m) * (1.0f - m);
        default: return 0.0f;
    }
}

void MP_CalcSigmoidShape(float x, float* slope, float* gain, float* low, float* high) {
    // The slope runs from 0.1 at x = 0.5 to 0.8 at x = 0 or 1. The gain falls from 1.732 at x = 0
    // to 0.01 at x = 1.
    const float w = std::fabs(x - 0.5f) * 1.4f + 0.1f;
    const float k = 1.732f - 1.722f * x;
    if (slope) *slope = w;
    if (gain) *gain = k;
    // low and high are the curve 1 / (e^(−w·t) · k + 1) evaluated at t = −5 and t = +5, the ends
    // of the plotted span. Each output pointer is optional.
    if (low) *low = 1.0f / (std::exp(5.0f * w) * k + 1.0f);
    if (high) *high = 1.0f / (std::exp(-5.0f * w) * k + 1.0f);
}

int32_t MP_UI_DrawSigmoidCurve(uint32_t* image, int32_t width, int32_t height, int32_t stride, float dynamics) {
    if (!image) return MP_ZEROPOINTER;
    // At least two columns are needed, because the plot divides by width − 1.
    if (width < 2 || height < 1 || stride < width) return MP_NORESOLUTION;
    // NaN is the only value not equal to itself. It is replaced by the midpoint 0.5.
    if (dynamics != dynamics) dynamics = 0.5f;
    float w, k, low, high;
    MP_CalcSigmoidShape(dynamics, &w, &k, &low, &high);
    // The background is always opaque, with its RGB taken from the UI colour.
    const uint32_t bg = 0xFF000000u | (uint32_t(MP_UI_GetBackgroundColor()) & 0xFFFFFFu);
    for (int32_t y = 0; y < height; ++y) std::fill_n(image + size_t(y) * size_t(stride), width, bg);
    const uint32_t grid = 0xFF808080u;
    for (int i = 0; i <= 4; ++i) {
        // Five dotted lines at quarters of the height and width, every second pixel.
        const int32_t row = int32_t(float(height - 1) - float(i) * float(height - 1) * 0.25f);
        if (row >= 0 && row < height)
            for (int32_t x = 0; x < width; x += 2) image[size_t(row) * size_t(stride) + size_t(x)] = grid;
        const int32_t col = int32_t(float(i) * float(width - 1) * 0.25f);
        if (col >= 0 && col < width)
            for (int32_t y = 0; y < height; y += 2) image[size_t(y) * size_t(stride) + size_t(col)] = grid;
    }
    // A flat sigmoid (high = low) draws no curve instead of dividing by zero.
    const float span = high - low;
    if (!(std::fabs(span) > 0.0f)) return MP_SUCCESS;
    for (int32_t i = 0; i < width; ++i) {
        // Column i maps to t from −5 at the left edge to +5 at the right edge.
        const float t = float(i) / float(width - 1) * 10.0f - 5.0f;
        const float y = 1.0f / (std::exp(-w * t) * k + 1.0f);
        // The curve is normalised so that low maps to 0 and high to 1.
        const float v = (y - low) / span;
        const float hv = float(height) * v;
        // The bar height in pixels, clamped to [0, height]. Empty columns are skipped.
        const int32_t u = hv >= float(height) ? height : (hv > 0.0f ? int32_t(hv) : 0);
        if (u <= 0) continue;
        // Bars shade from black on the left toward near white on the right.
        const uint32_t g = uint32_t(float(i) / float(width) * 255.0f);
        const uint32_t c = 0xFF000000u + g * 0x010101u;
        for (int32_t y2 = height - u; y2 < height; ++y2) image[size_t(y2) * size_t(stride) + size_t(i)] = c;
    }
    return MP_SUCCESS;
}

// ---------------------------------------------------------------------------------------------
// The floating-point merge.

namespace {

// The merge over rows [firstRow, endRow); rowOf(y) gives the 3 x width floats of row y.
template <class RowFn>
int32_t MergeRows(const SWeightMapSet* set, RowFn rowOf, int32_t firstRow, int32_t endRow, int32_t progressStep) {
    // An empty row range is a success with nothing written. No present exposure is an error.
    if (!RowRange(set, firstRow, endRow)) return MP_SUCCESS;
    const Present ex = PresentExposures(set);
    if (ex.n == 0) return MP_ZEROPOINTER;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const int32_t W = set->width, H = set->height;
    const int n = ex.n;
    const float step = MP_UI_GetWeightMapStepFactor();
    const int32_t kind = MP_UI_GetWeightMapCurve();
    const float gamma = MP_UI_GetGamma();
    const int16_t* T = MP_GetWeightAdjustmentTable();
    // Fewer than two exposures, or a step factor that is not positive (NaN included), selects the
    // simple mean. A factor of exactly 1 selects the direct curve weighting. Any other positive
    // factor selects the spline mode.
    enum { kSimple, kDirect, kSpline } mode = (n < 2 || !(step > 0.0f)) ? kSimple : (step == 1.0f ? kDirect : kSpline);
    // Spline knots: the n exposures plus one synthetic point before and one after.
    const int N = n + 2;
    int M = 1;
    if (mode == kSpline) {
        // Spline samples per pixel are step · N, held to [1, 96]. A step of 2 with three exposures
        // gives N = 5 and M = 10.
        const float m = step * float(N);
        M = m >= 96.0f ? 96 : std::max(1, int(m));
    }
    // Per-row work: the weights of the row and the spline samples.
    std::vector<float> weights, samples;
    try {
        weights.resize(size_t(n + 1) * size_t(W));
        // Four curves (weight, R, G, B) of M + 1 samples each, stored one after another.
        samples.resize(size_t(M + 1) * 4);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    // About 1 / 65535. Clamping each weight to it keeps every weight and the sum S positive.
    constexpr float kMinWeight = 1.5259022e-05f;
    float lo = 100000.0f, hi = 0.0f;
    for (int32_t y = firstRow; y < endRow; ++y) {
        // Every 128th row reports progress. This first pass covers 0 to 0.4 of the step.
        if (y % 128 == 0) Report(progressStep, 0.4 * double(y) / double(H));
        float* out = rowOf(y);
        const size_t row = size_t(y) * size_t(W);
        for (int32_t x = 0; x < W; ++x) {
            const size_t i = row + size_t(x);
            float w[3] = {}, c[3][3] = {};
            float S = 0.0f;
            for (int k = 0; k < n; ++k) {
                // Weight plus twice the adjustment table entry. The signed adjustment is offset by
                // 32768 to index the table. The sum can fall below zero, which the clamp below
                // catches.
                const int32_t e = int32_t(ex.weight[k][i]) + 2 * int32_t(T[int32_t(ex.adjust[k][i]) + 32768]);
                float wk = float(e) / 65535.0f;
                if (wk < kMinWeight) wk = kMinWeight;
                w[k] = wk;
                S += wk;
                for (int ch = 0; ch < 3; ++ch) c[k][ch] = float(ex.image[k][i * 3 + size_t(ch)]) / 65535.0f;
            }
            float R = 0.0f, G = 0.0f, B = 0.0f;
            bool done = false;
            if (mode == kDirect) {
                // Direct mode: weights are scaled by the largest one, floored at 0.001, then
                // multiplied by the curve weight of that exposure's colour.
                float m = 0.001f;
                for (int k = 0; k < n; ++k) m = std::max(m, w[k]);
                float sv = 0.0f;
                for (int k = 0; k < n; ++k) {
                    const float v = (w[k] / m) * MP_CalcExposureCurveWeight(kind, c[k][0], c[k][1], c[k][2]);
                    sv += v;
                    R += v * c[k][0];
                    G += v * c[k][1];
                    B += v * c[k][2];
                }
                // A zero or non-finite sum leaves done false and falls through to the weighted
                // mean.
                if (sv != 0.0f && std::isfinite(sv)) {
                    R /= sv;
                    G /= sv;
                    B /= sv;
                    done = true;
                }
            } else if (mode == kSpline) {
                float xs[5], ws[5], cs[3][5];
                // Knots spread evenly over [0, 1]. With n = 3 they are 0, 0.25, 0.5, 0.75, 1.
                for (int j = 0; j < N; ++j) xs[j] = float(j) / float(n + 1);
                // The synthetic end knots carry zero weight. Their colours are the first exposure
                // squared and the square root of the last, one darker and one brighter.
                ws[0] = 0.0f;
                ws[N - 1] = 0.0f;
                for (int ch = 0; ch < 3; ++ch) {
                    cs[ch][0] = c[0][ch] * c[0][ch];
                    cs[ch][N - 1] = std::sqrt(c[n - 1][ch]);
                }
                float big = 0.001f;
                for (int k = 0; k < n; ++k) {
                    ws[k + 1] = w[k];
                    for (int ch = 0; ch < 3; ++ch) cs[ch][k + 1] = c[k][ch];
                    big = std::max(big, w[k]);
                }
                // Knot weights are scaled by the largest exposure weight, floored at 0.001.
                for (int j = 0; j < N; ++j) ws[j] /= big;
                float* sw = samples.data();
                float* sr = sw + (M + 1);
                float* sg = sr + (M + 1);
                float* sb = sg + (M + 1);
                // Each spline is sampled into its M + 1 slots over [0, 1]. The result is the
                // curve-weighted mean of the sampled colours.
                MP_cubicSplineCurve(0.0f, 1.0f, M, sw, N, xs, ws);
                MP_cubicSplineCurve(0.0f, 1.0f, M, sr, N, xs, cs[0]);
                MP_cubicSplineCurve(0.0f, 1.0f, M, sg, N, xs, cs[1]);
                MP_cubicSplineCurve(0.0f, 1.0f, M, sb, N, xs, cs[2]);
                float sv = 0.0f;
                for (int j = 0; j <= M; ++j) {
                    const float v = MP_CalcExposureCurveWeight(kind, sr[j], sg[j], sb[j]) * sw[j];
                    sv += v;
                    R += v * sr[j];
                    G += v * sg[j];
                    B += v * sb[j];
                }
                if (sv != 0.0f && std::isfinite(sv)) {
                    R /= sv;
                    G /= sv;
                    B /= sv;
                    done = true;
                }
            }
            if (!done) {
                // Simple mode, and the fall-back of the curve modes where their weights sum to
                // zero: the mean of the exposures by their weights (S >= n / 65535 > 0).
                R = G = B = 0.0f;
                for (int k = 0; k < n; ++k) {
                    const float f = w[k] / S;
                    R += f * c[k][0];
                    G += f * c[k][1];
                    B += f * c[k][2];
                }
            }
            // A non-finite channel turns the whole pixel black.
            if (!std::isfinite(R) || !std::isfinite(G) || !std::isfinite(B)) R = G = B = 0.0f;
            float* o = out + size_t(x) * 3;
            o[0] = R;
            o[1] = G;
            o[2] = B;
            // The channel mean's range is tracked over the rows of this call only, and the stretch
            // below uses that range.
            const float mean = (R + G + B) / 3.0f;
            lo = std::min(lo, mean);
            hi = std::max(hi, mean);
        }
    }
    // Second pass: stretch the rows to the range of their channel means and apply the gamma.
    // When every pixel has the same mean the range is empty: the values keep their level.
    Report(progressStep, 0.25);
    const bool stretch = hi > lo;
    // With hi > lo the means are mapped to [0, 1]. For example lo = 0.2 and hi = 0.6 give scale
    // 2.5.
    const float scale = stretch ? 1.0f / (hi - lo) : 1.0f;
    const float offset = stretch ? lo : 0.0f;
    for (int32_t y = firstRow; y < endRow; ++y) {
        if (y % 128 == 0) Report(progressStep, 0.4 + 0.4 * double(y) / double(H));
        float* o = rowOf(y);
        for (int32_t i = 0; i < W * 3; ++i) {
            float v = (o[i] - offset) * scale;
            // Negative values and NaN become 0 before the gamma.
            if (!(v > 0.0f)) v = 0.0f;
            v = std::pow(v, gamma);
            o[i] = std::isfinite(v) ? v : 0.0f;
        }
    }
    Report(progressStep, 0.8);
    return MP_SUCCESS;
}

}  // namespace

int32_t MP_MergeExposuresToFloat(const SWeightMapSet* set, float* rgb, int64_t rowFloats, int32_t firstRow,
                                 int32_t endRow, int32_t progressStep) {
    if (!set || !rgb) return MP_ZEROPOINTER;
    // rowFloats is the row stride in floats and must hold at least three floats per pixel.
    if (set->width <= 0 || set->height <= 0 || rowFloats < int64_t(set->width) * 3) return MP_NORESOLUTION;
    return MergeRows(set, [&](int32_t y) { return rgb + size_t(y) * size_t(rowFloats); }, firstRow, endRow,
                     progressStep);
}

int32_t MP_UI_CalcExposureWeightMaps(SWeightMapSet* set, int32_t firstRow, int32_t endRow, int32_t progressStep) {
    if (!set || !set->floatImage) return MP_ZEROPOINTER;
    FIBITMAP* bmp = set->floatImage;
    // The float image must be RGB float with the set's exact size.
    if (FreeImage_GetImageType(bmp) != FIT_RGBF || int32_t(FreeImage_GetWidth(bmp)) != set->width ||
        int32_t(FreeImage_GetHeight(bmp)) != set->height || set->width <= 0 || set->height <= 0)
        return MP_NORESOLUTION;
    // FreeImage rows run bottom-up: row y of the set is scan line height - 1 - y.
    const int32_t H = set->height;
    return MergeRows(
        set, [&](int32_t y) { return reinterpret_cast<float*>(FreeImage_GetScanLine(bmp, H - 1 - y)); }, firstRow,
        endRow, progressStep);
}

// ---------------------------------------------------------------------------------------------
// Weight-map kernels.

void MP_UI_NormalizeWeightMaps(SWeightMapSet* set, int32_t firstRow, int32_t endRow) {
    // Only the weight maps are needed here. Images and adjustment maps are not checked.
    if (!RowRange(set, firstRow, endRow)) return;
    uint16_t* maps[3];
    int m = 0;
    for (int k = 0; k < 3; ++k)
        if (set->weightMaps[k]) maps[m++] = set->weightMaps[k];
    // A single map is left as it is.
    if (m < 2) return;
    const size_t W = size_t(set->width);
    for (int32_t y = firstRow; y < endRow; ++y)
        for (size_t x = 0; x < W; ++x) {
            const size_t i = size_t(y) * W + x;
            uint32_t S = 0;
            for (int k = 0; k < m; ++k) S += maps[k][i];
            // R = 2^24 / S, so (w · R) >> 8 ≈ w · 65536 / S. Maps of 30000 and 10000 give R = 419
            // and new values 49101 and 16367. A zero sum zeroes every map.
            const uint64_t R = S > 0 ? 16777216u / S : 0;
            for (int k = 0; k < m; ++k) {
                const uint64_t v = (uint64_t(maps[k][i]) * R) >> 8;
                // A lone nonzero map would reach about 65536, so values are capped at 65535.
                maps[k][i] = uint16_t(std::min<uint64_t>(v, 65535));
            }
        }
}

void MP_WeightedBlend(SWeightMapSet* set, int32_t firstRow, int32_t endRow) {
    if (!RowRange(set, firstRow, endRow) || !set->result) return;
    const Present ex = PresentExposures(set);
    if (ex.n == 0) return;
    const int16_t* T = MP_GetWeightAdjustmentTable();
    const size_t W = size_t(set->width);
    for (int32_t y = firstRow; y < endRow; ++y)
        for (size_t x = 0; x < W; ++x) {
            const size_t i = size_t(y) * W + x;
            uint32_t g[3];
            uint64_t S = 0;
            for (int k = 0; k < ex.n; ++k) {
                const int32_t e = int32_t(ex.weight[k][i]) + 2 * int32_t(T[int32_t(ex.adjust[k][i]) + 32768]);
                // Weights are floored at 32, so S is positive. At most three are summed.
                g[k] = uint32_t(std::max(32, e));
                S += g[k];
            }
            const uint32_t I = uint32_t(2147483648ull / S);
            uint64_t A[3] = {};
            for (int k = 0; k < ex.n; ++k) {
                const uint32_t l = g[k] * I;  // unsigned 32-bit, as the weights sum to 2^31
                for (int ch = 0; ch < 3; ++ch) A[ch] += uint64_t(ex.image[k][i * 3 + size_t(ch)]) * l;
            }
            // Shifting by 31 gives the weighted mean. Values 1000 and 3000 with the shares above
            // give 2499.
            for (int ch = 0; ch < 3; ++ch) set->result[i * 3 + size_t(ch)] = uint16_t(std::min<uint64_t>(A[ch] >> 31, 65535));
        }
}

void MP_UI_WeightedBlendRows(SWeightMapSet* set, int32_t firstRow, int32_t endRow) {
    // Does nothing without a result buffer.
    if (set && set->result) MP_WeightedBlend(set, firstRow, endRow);
}

void MP_UI_CalcDepthMap(SWeightMapSet* set, int32_t firstRow, int32_t endRow, int32_t invert) {
    if (!RowRange(set, firstRow, endRow) || !set->result || !set->depthMap) return;
    const Present ex = PresentExposures(set);
    const int n = ex.n;
    if (n == 0) return;
    // Depth steps are spread evenly over 0..65535: three exposures give 32767.5 per step.
    const float scale = n > 1 ? 65535.0f / float(n - 1) : 65535.0f;
    const size_t W = size_t(set->width);
    for (int32_t y = firstRow; y < endRow; ++y)
        for (size_t x = 0; x < W; ++x) {
            const size_t i = size_t(y) * W + x;
            int index = n - 1;
            // This score adds the raw adjustment, without the adjustment table. The scan runs from
            // the last exposure down and uses >=, so ties go to the lower index.
            int32_t best = int32_t(ex.weight[n - 1][i]) + 2 * int32_t(ex.adjust[n - 1][i]);
            for (int k = n - 2; k >= 0; --k) {
                const int32_t e = int32_t(ex.weight[k][i]) + 2 * int32_t(ex.adjust[k][i]);
                if (e >= best) {
                    best = e;
                    index = k;
                }
            }
            // Winning index 0 maps to the greatest depth and the last index to 0. invert reverses
            // this.
            const int32_t depth = int32_t(scale * float(n - 1 - index));
            set->depthMap[i] = uint16_t(invert ? 65535 - depth : depth);
        }
}

void MP_UI_CalcFalseColorView(SWeightMapSet* set, int32_t firstRow, int32_t endRow) {
    if (!RowRange(set, firstRow, endRow) || !set->result) return;
    int m = 0;
    while (m < 3 && set->images[m]) ++m;
    if (m == 0) return;
    static const float C[6][3] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    uint16_t ramp[256][3];
    for (int i = 0; i < 256; ++i) {
        // 256 ramp steps spread over the five segments between six colours. f stays in 0..4, so f
        // + 1 is always a valid row.
        const float d = float(i) / 256.0f * 5.0f;
        const int f = int(std::floor(d));
        const float t = d - float(f);
        for (int ch = 0; ch < 3; ++ch)
            ramp[i][ch] = uint16_t((t * C[f + 1][ch] + (1.0f - t) * C[f][ch]) * 65535.0f);
    }
    // Each image's share in 1/65536 units: two images give 32768.
    const uint32_t share = 65536u / uint32_t(m);
    const size_t W = size_t(set->width);
    for (int32_t y = firstRow; y < endRow; ++y)
        for (size_t x = 0; x < W; ++x) {
            const size_t i = size_t(y) * W + x;
            uint32_t s = 0;
            for (int k = 0; k < m; ++k)
                s += uint32_t(set->images[k][i * 3]) + set->images[k][i * 3 + 1] + set->images[k][i * 3 + 2];
            // Average channel value over the images, in 8 bits. Two grey images at 32768 give s =
            // 196608, (65536 >> 8) = 256, and (256 · 32768) >> 16 = 128.
            const uint32_t v = std::min<uint32_t>((((s / 3) >> 8) * share) >> 16, 255);
            for (int ch = 0; ch < 3; ++ch) set->result[i * 3 + size_t(ch)] = ramp[v][ch];
        }
}

void MP_UI_PaintWeightDisc(int32_t width, int32_t height, float centreX, float centreY, int16_t* plane,
                           float radius, float strength) {
    if (!plane || width <= 0 || height <= 0) return;
    // A NaN radius, centre or strength paints nothing.
    if (!(radius == radius) || !(centreX == centreX) || !(centreY == centreY) || !(strength == strength)) return;
    const float s = std::clamp(strength, -1.0f, 1.0f);
    // Radii and centres beyond the int range paint nothing a plane of int size could hold.
    if (!(std::fabs(radius) < 1.0e6f) || !(std::fabs(centreX) < 1.0e9f) || !(std::fabs(centreY) < 1.0e9f)) return;
    const int64_t r = int64_t(radius);
    const int64_t X = int64_t(centreX), Y = int64_t(centreY);
    // A disc whose bounding box lies wholly outside the plane is skipped.
    if (X + r < 0 || Y + r < 0 || X - r >= width || Y - r >= height) return;
    if (r < 1) return;  // a disc below one pixel changes nothing (r^2 - d^2 <= 0 off the centre)
    // Height per unit of (r^2 - d^2): s x 32767 / radius^2, taken in double and divided last,
    // so that the centre of a whole-pixel disc of strength 1 reaches 32767 exactly (the float
    // product of the two factors fell one step short).
    const double q = double(s) * 32767.0;
    const double div = radius > 0.0f ? double(radius) * double(radius) : 1.0;
    const int64_t r2 = r * r;
    // Only rows inside both the disc and the plane are visited.
    for (int64_t y = std::max<int64_t>(Y - r, 0); y <= std::min<int64_t>(Y + r, height - 1); ++y) {
        const int64_t dy = y - Y;
        // Half-width of the disc on this row, from r² − dy².
        const int64_t h = int64_t(std::sqrt(float(r2 - dy * dy)));
        int16_t* row = plane + size_t(y) * size_t(width);
        for (int64_t x = std::max<int64_t>(X - h, 0); x <= std::min<int64_t>(X + h, width - 1); ++x) {
            const int64_t dx = x - X;
            // Paraboloid height s · 32767 · (r² − d²) / radius². Radius 10 and strength 0.5 give
            // 16383 at the centre and 10485 at dx = 6.
            const int32_t add = int32_t(q * double(r2 - dx * dx - dy * dy) / div);
            // Accumulates onto the existing value within ±32767, so repeated strokes saturate
            // instead of wrapping.
            const int32_t v = std::clamp<int32_t>(int32_t(row[x]) + add, -32767, 32767);
            row[x] = int16_t(v);
        }
    }
}
