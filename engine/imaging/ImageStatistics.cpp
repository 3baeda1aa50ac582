/*
 * Computes statistics on interleaved 16-bit RGB images (three samples per pixel): sampled and full
 * luminance means, channel means, a mid-tone weighted mean and the luminance range. It also
 * converts a colour temperature to gains, fits a size to a megapixel limit and averages the border
 * of a 32-bit ARGB image. Every RGB48 entry point truncates its float size through GetSize and
 * returns zeros for a null image or a non-positive size. Luminance weights come from
 * MP_UI_GetLuminanceWeights. The two multithreaded means share RowSums, which fills a per-row
 * table on the task pool; the calling thread then adds the rows in order.
 */
#include "ImageStatistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <new>
#include <vector>

#include "ImagingCommon.h"
#include "engine/core/EngineState.h"
#include "engine/core/TaskPool.h"

using imaging::TruncToInt;

namespace {

constexpr float kInv65535 = 1.0f / 65535.0f;  // 0.0000152590219
// At 29999 pixels a channel's row sum is at most 29999 * 65535 = 1,966,018,465, which still fits
// in uint32_t.
constexpr int kWideRow = 29999;               // wider rows sum in floats (integer sums could overflow)

inline float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

struct Size {
    int w, h;
    size_t n;
};

// Width 0.9 truncates to 0 and fails; n is computed in size_t, so w * h cannot wrap an int.
bool GetSize(float width, float height, const void* image, Size* s) {
    s->w = TruncToInt(width);
    s->h = TruncToInt(height);
    if (!image || s->w <= 0 || s->h <= 0) return false;
    s->n = size_t(s->w) * size_t(s->h);
    return true;
}

void Weights(float* r, float* g, float* b) { MP_UI_GetLuminanceWeights(r, g, b); }

// Per-row values of the multithreaded means. Each row's value depends only on the row, and the
// driver adds the rows in order, so the result does not depend on the number of workers.
struct RowJob {
    const uint16_t* image;
    int w;
    float wr, wg, wb;
    float* rows;  // 4 floats per row: weighted luminance, R, G, B
};

// Each worker writes only the four slots of its own rows [y0, y1), so workers need no locking
// between them. Narrow rows sum exactly in integers and convert to float once.
void RowSumsTask(TaskFuncParams t) {
    auto* j = static_cast<const RowJob*>(t.data);
    const size_t w = size_t(j->w);
    for (int y = t.y0; y < t.y1; ++y) {
        const uint16_t* p = j->image + size_t(y) * w * 3;
        float R, G, B;
        if (j->w <= kWideRow) {
            uint32_t sr = 0, sg = 0, sb = 0;
            for (size_t x = 0; x < w; ++x) {
                sr += p[3 * x];
                sg += p[3 * x + 1];
                sb += p[3 * x + 2];
            }
            R = float(sr);
            G = float(sg);
            B = float(sb);
        } else {
            R = G = B = 0.0f;
            for (size_t x = 0; x < w; ++x) {
                R += float(p[3 * x]);
                G += float(p[3 * x + 1]);
                B += float(p[3 * x + 2]);
            }
        }
        float* out = j->rows + size_t(y) * 4;
        // Left in raw sample units and not divided by the width; callers divide by 65535 and by
        // the pixel count.
        out[0] = j->wr * R + j->wg * G + j->wb * B;
        out[1] = R;
        out[2] = G;
        out[3] = B;
    }
}

// Fills rows (4 floats per row) on the task pool; false when the table cannot be allocated.
bool RowSums(const Size& s, const uint16_t* image, std::vector<float>* rows) {
    try {
        // A failed allocation here throws bad_alloc and makes RowSums return false.
        rows->assign(size_t(s.h) * 4, 0.0f);
        RowJob job{image, s.w, 0, 0, 0, rows->data()};
        Weights(&job.wr, &job.wg, &job.wb);
        // The engine's recursive mutex is held for the whole striped run and released when the try
        // block ends.
        std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        TaskFuncParams task;
        task.data = &job;
        MP_MT_RunRowStripes(RowSumsTask, task, s.h);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace

float MP_UI_GetAverageLuminance(float width, float height, const uint16_t* image) {
    Size s;
    if (!GetSize(width, height, image, &s)) return 0.0f;
    float wr, wg, wb;
    Weights(&wr, &wg, &wb);
    // Weights in 8.8 fixed point: a weight of 0.2126 gives trunc(54.4) = 54. Shifting each pixel's
    // weighted sum right by 8 returns it to the 0..65535 scale.
    const uint32_t kr = uint32_t(TruncToInt(256.0f * wr)), kg = uint32_t(TruncToInt(256.0f * wg)),
                   kb = uint32_t(TruncToInt(256.0f * wb));
    float total = 0.0f;
    // Samples every fourth row and column starting at 0, which is why count uses ceil(w/4) *
    // ceil(h/4). For w = 10 the columns are 0, 4 and 8, and (10 + 3) / 4 = 3.
    for (int y = 0; y < s.h; y += 4) {
        const uint16_t* row = image + size_t(y) * size_t(s.w) * 3;
        uint64_t sum = 0;
        for (int x = 0; x < s.w; x += 4) {
            const uint16_t* p = row + size_t(x) * 3;
            sum += (kr * p[0] + kg * p[1] + kb * p[2]) >> 8;
        }
        // 0x1p-16f divides each row's sum by 65536.
        total += float(sum) * 0x1p-16f;
    }
    const float count = float((int64_t(s.w) + 3) / 4) * float((int64_t(s.h) + 3) / 4);
    return Clamp01(total / count);
}

float MP_GetMeanLuminance(float width, float height, const uint16_t* image) {
    Size s;
    if (!GetSize(width, height, image, &s)) return 0.0f;
    float wr, wg, wb;
    Weights(&wr, &wg, &wb);
    float total = 0.0f;
    for (int y = 0; y < s.h; ++y) {
        const uint16_t* p = image + size_t(y) * size_t(s.w) * 3;
        if (s.w <= kWideRow) {
            uint32_t sr = 0, sg = 0, sb = 0;
            for (int x = 0; x < s.w; ++x) {
                sr += p[3 * x];
                sg += p[3 * x + 1];
                sb += p[3 * x + 2];
            }
            // Each narrow row adds its weighted, normalised channel sums at once; wide rows
            // accumulate per pixel in float.
            total += wr * (float(sr) / 65535.0f) + wg * (float(sg) / 65535.0f) +
                     wb * (float(sb) / 65535.0f);
        } else {
            for (int x = 0; x < s.w; ++x)
                total += (wr * float(p[3 * x]) + wg * float(p[3 * x + 1]) + wb * float(p[3 * x + 2])) *
                         kInv65535;
        }
    }
    // Clamp01 bounds float rounding that can land just past 1.
    return Clamp01(total / float(s.n));
}

float MP_MT_GetMeanLuminance(float width, float height, const uint16_t* image) {
    Size s;
    if (!GetSize(width, height, image, &s)) return 0.0f;
    std::vector<float> rows;
    // A failed table allocation gives 0, the same as an invalid size.
    if (!RowSums(s, image, &rows)) return 0.0f;
    float total = 0.0f;
    // The rows are added in row order on this thread, so the total does not depend on how the pool
    // split the rows.
    for (int y = 0; y < s.h; ++y) total += rows[size_t(y) * 4];
    return Clamp01(total / 65535.0f / float(s.n));
}

// On an invalid size or a failed allocation, each non-null output receives 0.
void MP_MT_GetChannelMeans(float width, float height, const uint16_t* image, float* lum,
                           float* r, float* g, float* b) {
    float out[4] = {0, 0, 0, 0};
    Size s;
    std::vector<float> rows;
    if (GetSize(width, height, image, &s) && RowSums(s, image, &rows)) {
        float tot[4] = {0, 0, 0, 0};
        for (int y = 0; y < s.h; ++y)
            for (int k = 0; k < 4; ++k) tot[k] += rows[size_t(y) * 4 + size_t(k)];
        for (int k = 0; k < 4; ++k) out[k] = Clamp01(tot[k] * kInv65535 / float(s.n));
    }
    if (lum) *lum = out[0];
    if (r) *r = out[1];
    if (g) *g = out[2];
    if (b) *b = out[3];
}

float MP_GetMidtoneMeanLuminance(float width, float height, const uint16_t* image) {
    Size s;
    if (!GetSize(width, height, image, &s)) return 0.0f;
    float wr, wg, wb;
    Weights(&wr, &wg, &wb);
    float S = 0.0f, M = 0.0f;
    for (size_t i = 0; i < s.n; ++i) {
        const uint16_t* p = image + 3 * i;
        const float L = (wr * float(p[0]) + wg * float(p[1]) + wb * float(p[2])) * kInv65535;
        // The weight m is 1 at L = 0.5 and 0 at L = 0 or 1. For L = 0.25, 1 - 2 * 0.25 = 0.5 and
        // sqrt gives 0.707.
        const float m = std::sqrt(std::max(0.0f, 1.0f - 2.0f * std::fabs(0.5f - L)));
        S += m * L;
        M += m;
    }
    // If every pixel is pure black or pure white, M is 0 and so is S. The 0.001 floor then returns
    // 0 instead of dividing by zero.
    return Clamp01(S / std::max(M, 0.001f));
}

void MP_GetLuminanceMinMax(float width, float height, const uint16_t* image, float* min,
                           float* max) {
    float lo = 0.0f, hi = 0.0f;
    Size s;
    if (GetSize(width, height, image, &s)) {
        float wr, wg, wb;
        Weights(&wr, &wg, &wb);
        // Weights in 14-bit fixed point. Since 1073725440 = 16384 * 65535, a white pixel maps to
        // at most 1 because the truncated weights sum to no more than 16384.
        const int32_t kr = TruncToInt(16384.0f * wr), kg = TruncToInt(16384.0f * wg),
                      kb = TruncToInt(16384.0f * wb);
        int64_t mn = std::numeric_limits<int32_t>::max(), mx = 0;
        for (size_t i = 0; i < s.n; ++i) {
            const uint16_t* p = image + 3 * i;
            const int64_t V = int64_t(kr) * p[0] + int64_t(kg) * p[1] + int64_t(kb) * p[2];
            mn = std::min(mn, V);
            mx = std::max(mx, V);
        }
        lo = float(mn) / 1073725440.0f;
        hi = float(mx) / 1073725440.0f;
    }
    if (min) *min = lo;
    if (max) *max = hi;
}

void MP_GetChannelAveragesSampled(float width, float height, uint16_t* const* image, float* r,
                                  float* g, float* b) {
    float out[3] = {0, 0, 0};
    Size s;
    // Both the outer and the inner pointer must be non-null; GetSize checks *image.
    if (image && GetSize(width, height, *image, &s)) {
        const uint16_t* img = *image;
        float tr = 0, tg = 0, tb = 0;
        for (int y = 0; y < s.h; y += 4) {
            const uint16_t* row = img + size_t(y) * size_t(s.w) * 3;
            uint64_t sr = 0, sg = 0, sb = 0;
            for (int x = 0; x < s.w; x += 4) {
                sr += row[3 * size_t(x)];
                sg += row[3 * size_t(x) + 1];
                sb += row[3 * size_t(x) + 2];
            }
            tr += float(sr);
            tg += float(sg);
            tb += float(sb);
        }
        const float count = float((int64_t(s.w) + 3) / 4) * float((int64_t(s.h) + 3) / 4);
        // Uses the same 4 x 4 grid count as MP_UI_GetAverageLuminance; these means are not
        // clamped.
        out[0] = tr * kInv65535 / count;
        out[1] = tg * kInv65535 / count;
        out[2] = tb * kInv65535 / count;
    }
    if (r) *r = out[0];
    if (g) *g = out[1];
    if (b) *b = out[2];
}

void MP_ColorTemperatureToRGB(float t, float* r, float* g, float* b) {
    // p = t^-1.5 and q = ln t. R switches curves at 800 K and G above 6500 K; B follows one log
    // curve. At t = 6500, B = 194.18 * 8.78 - 1448.6 ≈ 256, which clamps to 255 and gives a gain
    // of 1.
    const float p = float(std::pow(double(t), -1.5));
    const float q = float(std::log(double(t)));
    float R = t >= 800.0f ? 5.61e7f * p + 148.0f : 36.09f * q - 2204.0f;
    float G = t > 6500.0f ? 3.52e7f * p + 184.0f : 100.04f * q - 623.6f;
    float B = 194.18f * q - 1448.6f;
    auto gain = [](float v) {
        if (!(v > 0.0f)) v = 0.0f;  // NaN (t <= 0) gives 0 as well
        if (v > 255.0f) v = 255.0f;
        const float n = v / 255.0f;
        return n * n;
    };
    if (r) *r = gain(R);
    if (g) *g = gain(G);
    if (b) *b = gain(B);
}

void MP_FitToMegapixels(float w, float h, float limit, float* newWidth, float* newHeight,
                        float* scale) {
    float f = 1.0f;
    float W = w, H = h;
    // Shrinks the factor in steps of 0.0001 until W * H fits within limit megapixels. W and H
    // always use the factor from before its last decrement. The loop stops once f falls below
    // 0.0002, so a non-positive limit ends at a tiny size instead of looping forever.
    while (W * H > limit * 1000000.0f) {
        if (f < 0.0002f) break;
        W = w * f;
        H = h * f;
        f = f - 0.0001f;
    }
    if (newWidth) *newWidth = float(TruncToInt(W));
    if (newHeight) *newHeight = float(TruncToInt(H));
    // A zero width gives 0 / 0 = NaN; sc == sc is false for NaN, which is then stored as 0.
    const float sc = W / w;
    if (scale) *scale = sc;
    MP_UI_SetPreviewScalingFactor(std::clamp(sc == sc ? sc : 0.0f, 0.0f, 1.0f));
}

void MP_GetBorderColorARGB32(int w, int h, const uint32_t* image, uint8_t* r, uint8_t* g,
                             uint8_t* b) {
    if (!image || w <= 0 || h <= 0) return;
    // Band thickness is 1/25 of the side, at most 10. For h = 100 that is 4 rows at the top and 4
    // at the bottom. A side under 25 pixels gets no band, and if both sides are under 25, n stays
    // 0 and the outputs are left unchanged.
    const int rows = std::clamp(h / 25, 0, 10), cols = std::clamp(w / 25, 0, 10);
    uint64_t sr = 0, sg = 0, sb = 0, n = 0;
    auto add = [&](int x, int y) {
        const uint32_t v = image[size_t(y) * size_t(w) + size_t(x)];
        // Red, green and blue come from bits 16, 8 and 0; the alpha byte is ignored.
        sr += (v >> 16) & 0xFF;
        sg += (v >> 8) & 0xFF;
        sb += v & 0xFF;
        ++n;
    };
    // Every fourth pixel of the top band and of the mirrored bottom band; corner pixels are
    // counted again by the side bands below.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < w; x += 4) {
            add(x, y);
            add(x, h - rows + y);
        }
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < h; y += 4) {
            add(x, y);
            add(w - cols + x, y);
        }
    if (n == 0) return;
    if (r) *r = uint8_t(sr / n);
    if (g) *g = uint8_t(sg / n);
    if (b) *b = uint8_t(sb / n);
}
