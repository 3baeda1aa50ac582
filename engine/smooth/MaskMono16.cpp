/*
 * Implements the grey16 mask primitives, each split into row stripes on the task pool: luminance
 * extraction, min/max normalisation through a 65536-entry lookup table, inversion, and the detail
 * measure. The detail measure takes a weighted 3x3 variance per pixel and maps it through a
 * 2^19-entry power curve. Normalisation and the detail curve live in process-wide tables, so both
 * hold the engine lock while building and reading them. Normalisation gathers each stripe's range,
 * merges the ranges, fills the table and then applies it in a second stripe pass. The curve is
 * rebuilt only when its exponent changes.
 */
#include "MaskMono16.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "engine/core/EngineState.h"
#include "engine/blocks/Luminance.h"
#include "engine/blocks/Sample.h"
#include "engine/core/TaskPool.h"

namespace {

constexpr int32_t kDetailEntries = 524288;  // 2^19
// The number of per-stripe range slots; normalisation caps its stripe count here so no stripe
// index overruns lo, hi or ran.
constexpr int kMaxNormalizeStripes = 32;

// Process-wide tables: the normalisation table is rewritten by every normalisation, the detail
// curve keeps the curve of its last build (all zero before the first).
uint32_t g_normalizeTable[65536];
uint32_t g_detailCurve[kDetailEntries];
// The exponent the detail curve was last built with: the curve depends on nothing else, so a
// build with the same exponent (bit for bit) keeps the table instead of 2^19 powers again.
bool g_detailCurveBuilt = false;
float g_detailCurveGamma = 0.0f;

int64_t RowStripeCount() { return int64_t(MP_GetStripeMultiplier()) * MP_UI_GetThreadCount(); }

// ---- Normalisation ----

struct NormalizeJob {
    int32_t width = 0;
    uint16_t* mask = nullptr;
    int32_t lo[kMaxNormalizeStripes] = {};
    int32_t hi[kMaxNormalizeStripes] = {};
    // Marks the slots a stripe actually filled, so the zeroes of unused slots never pull the
    // merged minimum down to 0.
    bool ran[kMaxNormalizeStripes] = {};
};

void NormalizeRangeStripe(TaskFuncParams t) {
    auto* job = static_cast<NormalizeJob*>(t.data);
    const size_t n = size_t(t.y1 - t.y0) * size_t(job->width);
    const uint16_t* m = job->mask + size_t(t.y0) * size_t(job->width);
    uint16_t lo = 65535, hi = 0;
    for (size_t i = 0; i < n; ++i) {
        lo = std::min(lo, m[i]);
        hi = std::max(hi, m[i]);
    }
    // Each stripe writes only the slot at its own index, so the range pass needs no lock on the
    // job.
    job->lo[t.index] = lo;
    job->hi[t.index] = hi;
    job->ran[t.index] = true;
}

void NormalizeApplyStripe(TaskFuncParams t) {
    const auto* job = static_cast<const NormalizeJob*>(t.data);
    const size_t n = size_t(t.y1 - t.y0) * size_t(job->width);
    uint16_t* m = job->mask + size_t(t.y0) * size_t(job->width);
    // The table built for this normalisation maps each old value straight to its stretched value.
    for (size_t i = 0; i < n; ++i) m[i] = static_cast<uint16_t>(g_normalizeTable[m[i]]);
}

// ---- Inversion ----

struct InvertJob {
    int32_t width = 0;
    uint16_t* mask = nullptr;
};

void InvertStripe(TaskFuncParams t) {
    const auto* job = static_cast<const InvertJob*>(t.data);
    const size_t n = size_t(t.y1 - t.y0) * size_t(job->width);
    uint16_t* m = job->mask + size_t(t.y0) * size_t(job->width);
    for (size_t i = 0; i < n; ++i) m[i] = static_cast<uint16_t>(65535 - m[i]);
}

// ---- Detail measure ----

struct DetailJob {
    int32_t width = 0;
    int32_t height = 0;
    const uint16_t* src = nullptr;
    uint16_t* dst = nullptr;
    // Floor and scale that map a normalised variance v into g + q x v. The caller sets q = 1 - g,
    // so the result stays in g..1.
    float g = 0.0f;
    float q = 0.0f;
    float addLuminance = 0.0f;
    // A negative value stores the complement of the final pixel value.
    float invertSign = 0.0f;
    bool panorama = false;
    // Read only by the table-building pass.
    float gamma = 0.0f;  // curve exponent while building the table
};

void DetailCurveStripe(TaskFuncParams t) {
    const auto* job = static_cast<const DetailJob*>(t.data);
    const double gamma = job->gamma;
    for (int32_t k = t.y0; k < t.y1; ++k)
        g_detailCurve[k] = MP_ClampSample(std::pow(double(k) * (1.0 / 524288.0), gamma) * 65535.0);
}

// Curve index of a lifted variance value: trunc(value x 2^19) modulo 2^19.
inline uint32_t DetailIndex(float value) {
    // For example, a value of 0.5 scales to 262144, which becomes the index.
    const float scaled = value * 524288.0f;
    // The negated comparison sends NaN and negative values to entry 0.
    if (!(scaled >= 0.0f)) return 0;
    if (scaled >= 2147483648.0f) return 0;  // a multiple of 2^19
    return static_cast<uint32_t>(scaled) & 0x7FFFFu;
}

// Final value of one pixel from its curve entry and its own source value c.
inline uint16_t DetailValue(uint32_t d, uint32_t c, const DetailJob& job) {
    // Without complement and without addition the curve value is final, which skips the arithmetic
    // below.
    if (job.invertSign >= 0.0f && job.addLuminance == 0.0f) return static_cast<uint16_t>(d);
    int64_t t = 0;
    if (job.addLuminance > 0.0f)
        t = 2 * std::max<int64_t>(0, int64_t(c) - 32768);
    else if (job.addLuminance < 0.0f)
        t = 2 * std::min<int64_t>(32767, c) - 65534;
    const float add = job.addLuminance * static_cast<float>(t);
    int64_t value = int64_t(d);
    // A very large term saturates at 65535 instead of overflowing the conversion.
    if (add > 0.0f) value += add >= 65535.0f ? 65535 : static_cast<int64_t>(add);
    value = std::min<int64_t>(value, 65535);
    // The complement is taken after the addition, so lifted pixels end up darker in an inverted
    // mask.
    if (job.invertSign < 0.0f) value = 65535 - value;
    return static_cast<uint16_t>(value);
}

// The weights sum to 16, which is the divisor of the interior loop's variance.
constexpr float kRowWeights[3][3] = {{1, 2, 1}, {2, 4, 2}, {1, 2, 1}};

// Edge column x of a row: neighbour columns outside the image are left out of the mean and of
// the variance (in panorama mode they wrap around).
inline uint16_t DetailEdgePixel(const uint16_t* const rows[3], int32_t x, const DetailJob& job) {
    const int32_t w = job.width;
    int32_t cols[3] = {x - 1, x, x + 1};
    bool present[3] = {true, true, true};
    if (cols[0] < 0) {
        if (job.panorama) cols[0] = w - 1; else present[0] = false;
    }
    if (cols[2] >= w) {
        if (job.panorama) cols[2] = 0; else present[2] = false;
    }
    int32_t sum = 0, count = 0;
    float weightSum = 0.0f;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            if (present[k]) {
                sum += rows[r][cols[k]];
                ++count;
                weightSum += kRowWeights[r][k];
            }
    // The mean is unweighted over the present neighbours, while the squared deviations carry the
    // row weights, as in the interior loop. The centre column is always present, so count is at
    // least 3.
    const float mean = static_cast<float>(sum) * (1.0f / static_cast<float>(count));
    float v = 0.0f;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            if (present[k]) {
                const float dv = mean - static_cast<float>(rows[r][cols[k]]);
                v += kRowWeights[r][k] * (dv * dv);
            }
    // Dividing by the weights actually used keeps edge variance on the interior scale. At x = 0
    // outside panorama mode, six pixels with weights 2+1+4+2+2+1 = 12 are used.
    v /= weightSum;
    // 4294836225 is 65535 squared and scales the variance down before the curve lookup.
    const uint32_t d = g_detailCurve[DetailIndex(job.g + job.q * v / 4294836225.0f)];
    return DetailValue(d, rows[1][x], job);
}

void DetailMaskStripe(TaskFuncParams t) {
    const auto* job = static_cast<const DetailJob*>(t.data);
    const int32_t w = job->width;
    const int32_t h = job->height;
    for (int32_t y = t.y0; y < t.y1; ++y) {
        // Rows above the first and below the last are replaced by the pixel's own row.
        const uint16_t* const rows[3] = {job->src + size_t(y > 0 ? y - 1 : y) * size_t(w),
                                         job->src + size_t(y) * size_t(w),
                                         job->src + size_t(y < h - 1 ? y + 1 : y) * size_t(w)};
        uint16_t* out = job->dst + size_t(y) * size_t(w);
        const uint16_t* a = rows[0];
        const uint16_t* b = rows[1];
        const uint16_t* c = rows[2];
        // Interior columns only; the first and last columns need the edge handling below.
        for (int32_t x = 1; x < w - 1; ++x) {
            const float v00 = a[x - 1], v01 = a[x], v02 = a[x + 1];
            const float v10 = b[x - 1], v11 = b[x], v12 = b[x + 1];
            const float v20 = c[x - 1], v21 = c[x], v22 = c[x + 1];
            const int32_t sum = int32_t(a[x - 1]) + a[x] + a[x + 1] + b[x - 1] + b[x] +
                                b[x + 1] + c[x - 1] + c[x] + c[x + 1];
            // As in the edge case, the mean is unweighted and only the deviations carry the 1-2-1
            // weights.
            const float m = static_cast<float>(sum) * (1.0f / 9.0f);
            float v = 0.0f;
            v += 1.0f * ((m - v00) * (m - v00));
            v += 2.0f * ((m - v01) * (m - v01));
            v += 1.0f * ((m - v02) * (m - v02));
            v += 2.0f * ((m - v10) * (m - v10));
            v += 4.0f * ((m - v11) * (m - v11));
            v += 2.0f * ((m - v12) * (m - v12));
            v += 1.0f * ((m - v20) * (m - v20));
            v += 2.0f * ((m - v21) * (m - v21));
            v += 1.0f * ((m - v22) * (m - v22));
            v /= 16.0f;
            const uint32_t d = g_detailCurve[DetailIndex(job->g + job->q * v / 4294836225.0f)];
            out[x] = DetailValue(d, b[x], *job);
        }
        out[0] = DetailEdgePixel(rows, 0, *job);
        // For a one-pixel-wide image the only column was already written as out[0].
        if (w > 1) out[w - 1] = DetailEdgePixel(rows, w - 1, *job);
    }
}

}  // namespace

// This path takes no engine lock, since the stripe function writes only into dst.
void MP_MT_CalcLuminanceMono16(const uint16_t* src, const uint16_t* guide, uint16_t* dst,
                               int32_t width, int32_t height, MP_Params* params) {
    if (src == nullptr || dst == nullptr || width <= 0 || height <= 0) return;
    MP_LuminanceJob job;
    job.width = width;
    job.src = src;
    job.dst = dst;
    job.guide = guide;
    TaskFuncParams task;
    task.params = params;
    task.data = &job;
    MP_MT_RunRowStripes(MP_LuminancePlaneGuidedStripe, task, height);
}

void MP_MT_NormalizeMaskMono16(uint16_t* mask, int32_t width, int32_t height,
                               MP_Params* params) {
    if (mask == nullptr || width <= 0 || height <= 0) return;
    // The lock serialises use of the shared normalisation table.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    NormalizeJob job;
    job.width = width;
    job.mask = mask;
    TaskFuncParams task;
    task.params = params;
    task.data = &job;
    // For example, 16 threads with a multiplier of 4 would ask for 64 stripes but get 32.
    const int64_t stripes = std::min<int64_t>(kMaxNormalizeStripes, RowStripeCount());
    MP_MT_RunStripes(NormalizeRangeStripe, task, height, stripes);
    int32_t lo = 65535, hi = 0;
    for (int i = 0; i < kMaxNormalizeStripes; ++i)
        if (job.ran[i]) {
            lo = std::min(lo, job.lo[i]);
            hi = std::max(hi, job.hi[i]);
        }
    if (hi > lo) {
        for (int32_t v = 0; v < 65536; ++v) {
            // With lo = 1000 and hi = 3000, a value of 2000 gives (1000 x 16383 / 2000) x 4 =
            // 32764, and 3000 gives 65532. Values below lo go negative and clamp to 0.
            const int32_t e = ((v - lo) * 16383 / (hi - lo)) * 4;
            g_normalizeTable[v] = uint32_t(std::clamp(e, 0, 65535));
        }
    } else {
        // A flat mask has no range to stretch and becomes fully open.
        std::fill(std::begin(g_normalizeTable), std::end(g_normalizeTable), 65535u);
    }
    MP_MT_RunRowStripes(NormalizeApplyStripe, task, height);
}

void MP_MT_InvertMaskMono16(uint16_t* mask, int32_t width, int32_t height, int32_t invert,
                            MP_Params* params) {
    // An invert of 0 returns before touching the mask.
    if (invert == 0 || mask == nullptr || width <= 0 || height <= 0) return;
    InvertJob job;
    job.width = width;
    job.mask = mask;
    TaskFuncParams task;
    task.params = params;
    task.data = &job;
    MP_MT_RunRowStripes(InvertStripe, task, height);
}

void MP_MT_CalcDetailMask(float strength, float addLuminance, float invertSign,
                          int32_t buildTable, int32_t tasks, int32_t width, int32_t height,
                          const uint16_t* src, uint16_t* dst, MP_Params* params) {
    if (src == nullptr || dst == nullptr || width <= 0 || height <= 0) return;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    // The strength is a slider value: limited to 0..1.
    float s = !(strength > 0.0f) ? 0.0f : (strength > 1.0f ? 1.0f : strength);
    DetailJob job;
    job.width = width;
    job.height = height;
    job.src = src;
    job.dst = dst;
    // A NaN addition is treated as no addition.
    job.addLuminance = std::isnan(addLuminance) ? 0.0f : addLuminance;
    job.invertSign = invertSign;
    job.panorama = MP_UI_GetPanoramaMode() != 0;
    TaskFuncParams task;
    task.params = params;
    task.data = &job;
    if (buildTable != 0) {
        // Only when the table is requested is s scaled by 0.99, and the scaled value also feeds g
        // and q below.
        s = 0.99f * s;
        // An exponent of 0.8 at strength 0, about 0.005 at strength 1.
        job.gamma = 0.8f - 0.799f * std::sqrt(s);
        // The bitwise comparison rebuilds the table whenever the exponent's bits differ, such as
        // -0 against +0.
        if (!g_detailCurveBuilt || std::memcmp(&g_detailCurveGamma, &job.gamma, sizeof(float)) != 0) {
            MP_MT_RunStripes(DetailCurveStripe, task, kDetailEntries, MP_UI_GetThreadCount());
            g_detailCurveGamma = job.gamma;
            g_detailCurveBuilt = true;
        }
    }
    job.g = ((1.0f - s) * 0.99f + 0.01f) * 0.0001f;
    job.q = 1.0f - job.g;
    // A non-positive tasks value becomes one band, and more bands than rows become one band per
    // row.
    const int64_t bands = std::clamp<int64_t>(tasks, 1, height);
    MP_MT_RunStripes(DetailMaskStripe, task, height, bands);
}
