// Threshold bitmaps (MTB): every pixel becomes the number of the luminance band it falls into,
// the bands cut at fixed percentiles of the picture's own luminance histogram, so that pictures
// of one scene taken at different exposures give nearly the same bitmap.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/merge/AlignInternal.h"

namespace mp_align {

// Splits rows into bands ending at trunc((i + 1) x height / stripes), starts one group task per
// band and waits for them, so callers may drop their job data on return. Example: height 10 over 4
// stripes gives 0-2, 2-5, 5-7, 7-10. A negative group runs fn inline over all rows.
void RunGroupStripes(int group, int stripes, int32_t height, MP_TaskFunc fn,
                     TaskFuncParams task) {
    if (height <= 0) return;
    if (group < 0 || stripes <= 1) {
        task.y0 = 0;
        task.y1 = height;
        if (group < 0) {
            fn(task);
            return;
        }
        MP_MT_StartGroupTask(fn, task, group);
        MP_MT_WaitForGroupTasks(group);
        return;
    }
    int32_t start = 0;
    for (int i = 0; i < stripes; ++i) {
        float e = float(i + 1) * float(height) / float(stripes);
        int32_t end = e >= float(height) ? height : static_cast<int32_t>(e);
        if (end > height) end = height;
        // With more stripes than rows, empty bands are skipped, so task.index numbers stripes, not
        // started tasks.
        if (end <= start) continue;
        task.y0 = start;
        task.y1 = end;
        task.index = i;
        MP_MT_StartGroupTask(fn, task, group);
        start = end;
    }
    MP_MT_WaitForGroupTasks(group);
}

bool BuildBlurred(int group, const uint16_t* picture, uint8_t* bitmap, uint8_t* scratch,
                  int32_t width, int32_t height, bool middleTest) {
    // Build leaves these untouched when it returns early on a null plane or empty size; the zero
    // last then makes the test below report false.
    float first = 0.0f, middle = 0.0f, last = 0.0f;
    MP_UI_CreateMTB(group, picture, bitmap, width, height, &first, &middle, &last);
    // A last percentile near 0 or a first near 1 means almost all sampled pixels sit at one end of
    // the range; the bitmap is then left unblurred and false returned, as for three coinciding
    // percentiles under middleTest.
    if (last < 0.001f || first > 0.999f) return false;
    if (middleTest && std::fabs(first - middle) < 0.0001f && std::fabs(last - middle) < 0.0001f)
        return false;
    // Radius 2 takes the 4 x 4 blur when both sides exceed 4, the same blur MP_UI_CalcMTBEquality
    // applies, so their bitmaps compare like for like.
    MP_UI_BlurMTB(group, 2, width, height, bitmap, scratch);
    return true;
}

void LogResult(const char* format, float before, float after, double stamp) {
    // Prints only when the log setting is exactly 1; format takes both values, then elapsed
    // milliseconds, all as doubles.
    if (MP_UI_GetLogOutput() != 1) return;
    std::printf(format, double(before), double(after), MP_GetElapsedMs(stamp));
}

}  // namespace mp_align

using namespace mp_align;

namespace {

// 1/16383 as the nearest single-precision value: a band index becomes a fraction by it.
constexpr float kBinFraction = float(1.0 / 16383.0);

struct IntWeights {
    int32_t r, g, b;
};

IntWeights LumWeights(float scale) {
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    auto conv = [scale](float w) { return TruncClamp(double(w * scale), 0, int32_t(scale)); };
    return {conv(r), conv(g), conv(b)};
}

inline int32_t BinOf(const uint16_t* p, int32_t wr, int32_t wg, int32_t wb) {
    const int64_t v = (int64_t(p[0]) * wr + int64_t(p[1]) * wg + int64_t(p[2]) * wb) >> 16;
    return v > MP_MTB_BINS - 1 ? MP_MTB_BINS - 1 : int32_t(v);
}

// levels[r] is the bitmap value between percentiles r - 1 and r; without everyPixel the histogram
// samples a grid of about 400 x 400.
struct BuilderRule {
    bool everyPixel;
    int count;              // percentiles
    int percentiles[5];
    uint8_t levels[6];      // level of each of the count + 1 ranges
    int reported[3];        // which percentile indexes are reported as first, middle, last
};

// Two-level: only bins at or above the 95th-percentile limit become 1; the 17th and 50th are only
// reported.
constexpr BuilderRule kTwo = {true, 3, {17, 50, 95}, {0, 0, 0, 1}, {0, 1, 2}};
constexpr BuilderRule kFour = {false, 3, {17, 50, 83}, {0, 1, 2, 3}, {0, 1, 2}};
// Six-level reports the 17th, 50th and 83rd percentiles, the same three figures as four-level.
constexpr BuilderRule kSix = {false, 5, {17, 33, 50, 66, 83}, {0, 1, 2, 3, 4, 5}, {0, 2, 4}};

void Build(const BuilderRule& rule, int group, const uint16_t* picture, uint8_t* bitmap,
           int32_t width, int32_t height, float* first, float* middle, float* last) {
    if (!picture || !bitmap || width <= 0 || height <= 0) return;
    const IntWeights w = LumWeights(16384.0f);
    std::vector<int32_t> hist(MP_MTB_BINS, 0);
    int32_t xs = 1, ys = 1;
    // Example: 6000 x 4000 samples every 15th column and 10th row; below 800 pixels a side every
    // pixel counts.
    if (!rule.everyPixel) {
        xs = std::max(1, width / 400);
        ys = std::max(1, height / 400);
    }
    int64_t n = 0;
    for (int32_t y = 0; y < height; y += ys) {
        const uint16_t* row = picture + size_t(y) * size_t(width) * 3;
        for (int32_t x = 0; x < width; x += xs) {
            ++hist[size_t(BinOf(row + size_t(x) * 3, w.r, w.g, w.b))];
            ++n;
        }
    }
    // Percentile walk with a running sum; the walk for the next percentile continues from the
    // bin the previous one stopped at. Only bins 0..16382 are examined.
    int32_t index[5];
    int32_t bin = 0;
    bool lost = false;
    for (int k = 0; k < rule.count; ++k) {
        const double threshold = std::trunc(double(n) * rule.percentiles[k] / 100.0);
        if (!lost) {
            // Each step folds a bin's count into the next, so hist[bin] holds samples in bins
            // 0..bin; the walk stops at the first bin whose running count exceeds the threshold.
            // Example: 1000 samples at the 17th percentile give threshold 170, and the walk stops
            // at the bin holding the 171st darkest sample.
            while (bin < MP_MTB_BINS - 1 && !(double(hist[size_t(bin)]) > threshold)) {
                hist[size_t(bin) + 1] += hist[size_t(bin)];
                ++bin;
            }
            // Reaching the top bin ends the walk for good: this and all later percentiles take the
            // top bin.
            if (bin >= MP_MTB_BINS - 1) lost = true;
        }
        index[k] = lost ? MP_MTB_BINS - 1 : bin;
    }
    float fraction[5];
    int32_t limit[5];
    for (int k = 0; k < rule.count; ++k) {
        // fraction is the percentile as a share of the luminance range; limit turns it back into a
        // bin number for the table.
        fraction[k] = float(index[k]) * kBinFraction;
        limit[k] = TruncClamp(double(fraction[k] * 16383.0f), 0, MP_MTB_BINS);
    }
    uint8_t table[MP_MTB_BINS];
    // A bin's range is the count of limits at or below it; limits never decrease, as the walk only
    // moves up. Coinciding limits are passed at once: four-level with every limit at bin 8000
    // gives 0 below it and 3 from it on.
    for (int32_t b = 0; b < MP_MTB_BINS; ++b) {
        int range = 0;
        while (range < rule.count && b >= limit[range]) ++range;
        table[b] = rule.levels[range];
    }
    MP_MT_ApplyMTBLookup(group, picture, bitmap, width, height, w.r, w.g, w.b, table);
    if (first) *first = fraction[rule.reported[0]];
    if (middle) *middle = fraction[rule.reported[1]];
    if (last) *last = fraction[rule.reported[2]];
}

// One job is read by every stripe; each stripe writes only its own bitmap rows.
struct LookupJob {
    const uint16_t* picture;
    uint8_t* bitmap;
    int32_t width;
    int32_t wr, wg, wb;
    const uint8_t* levels;
};

void LookupTask(TaskFuncParams t) {
    const LookupJob& j = *static_cast<const LookupJob*>(t.data);
    MP_ApplyMTBLookupRows(j.picture, j.bitmap, j.width, t.y0, t.y1, j.wr, j.wg, j.wb, j.levels);
}

struct BlurJob {
    const uint8_t* src;
    uint8_t* dst;
    int32_t width;
};

// h(x) = trunc((b(x-1) + b(x) + b(x+1) + b(x+2)) / 4), positions clamped to the row.
void Blur4RowsTask(TaskFuncParams t) {
    const BlurJob& j = *static_cast<const BlurJob*>(t.data);
    const int32_t w = j.width;
    for (int32_t y = t.y0; y < t.y1; ++y) {
        const uint8_t* s = j.src + size_t(y) * size_t(w);
        uint8_t* d = j.dst + size_t(y) * size_t(w);
        for (int32_t x = 0; x < w; ++x) {
            const int32_t a = s[Clamp(x - 1, 0, w - 1)], b = s[x], c = s[Clamp(x + 1, 0, w - 1)],
                          e = s[Clamp(x + 2, 0, w - 1)];
            // Four bytes sum to at most 1020; the shift truncates the mean. At x = 0 the clamped
            // taps read s[0] twice, then s[1] and s[2].
            d[x] = uint8_t((a + b + c + e) >> 2);
        }
    }
}

struct TurnedJob {
    const uint8_t* first;
    const uint8_t* second;
    int32_t width, height;
    int64_t* counts;  // two per stripe
};

void TurnedTask(TaskFuncParams t) {
    const TurnedJob& j = *static_cast<const TurnedJob*>(t.data);
    int64_t same = 0, turned = 0;
    const size_t w = size_t(j.width);
    for (int32_t y = t.y0; y < t.y1; ++y) {
        const uint8_t* a = j.first + size_t(y) * w;
        const uint8_t* b = j.second + size_t(y) * w;
        // The mirrored row, read from its right end, pairs a[x] with the pixel a half turn of
        // second puts at (x, y).
        const uint8_t* r = j.second + size_t(j.height - 1 - y) * w;
        for (size_t x = 0; x < w; ++x) {
            same += a[x] == b[x];
            turned += a[x] == r[w - 1 - x];
        }
    }
    // Each stripe writes only its own pair of slots, summed by the caller after the wait.
    j.counts[2 * size_t(t.index)] = same;
    j.counts[2 * size_t(t.index) + 1] = turned;
}

}  // namespace

void MP_CreateMTBTwoLevel(int group, const uint16_t* picture, uint8_t* bitmap, int32_t width,
                          int32_t height, float* first, float* middle, float* last) {
    Build(kTwo, group, picture, bitmap, width, height, first, middle, last);
}

void MP_CreateMTBFourLevel(int group, const uint16_t* picture, uint8_t* bitmap, int32_t width,
                           int32_t height, float* first, float* middle, float* last) {
    Build(kFour, group, picture, bitmap, width, height, first, middle, last);
}

void MP_CreateMTBSixLevel(int group, const uint16_t* picture, uint8_t* bitmap, int32_t width,
                          int32_t height, float* first, float* middle, float* last) {
    Build(kSix, group, picture, bitmap, width, height, first, middle, last);
}

void MP_UI_CreateMTB(int group, const uint16_t* picture, uint8_t* bitmap, int32_t width,
                     int32_t height, float* first, float* middle, float* last) {
    // Any value other than 2 or 6 falls back to the four-level bitmap.
    if (MP_align_mtb_size == 2)
        MP_CreateMTBTwoLevel(group, picture, bitmap, width, height, first, middle, last);
    else if (MP_align_mtb_size == 6)
        MP_CreateMTBSixLevel(group, picture, bitmap, width, height, first, middle, last);
    else
        MP_CreateMTBFourLevel(group, picture, bitmap, width, height, first, middle, last);
}

// Picture rows are width x 3 packed samples, bitmap rows width bytes; levels needs an entry for
// every bin BinOf can return.
void MP_ApplyMTBLookupRows(const uint16_t* picture, uint8_t* bitmap, int32_t width,
                           int32_t firstRow, int32_t endRow, int32_t wR, int32_t wG, int32_t wB,
                           const uint8_t* levels) {
    for (int32_t y = firstRow; y < endRow; ++y) {
        const uint16_t* p = picture + size_t(y) * size_t(width) * 3;
        uint8_t* b = bitmap + size_t(y) * size_t(width);
        int32_t x = 0;
        for (; x + 4 <= width; x += 4, p += 12) {
            b[x] = levels[BinOf(p, wR, wG, wB)];
            b[x + 1] = levels[BinOf(p + 3, wR, wG, wB)];
            b[x + 2] = levels[BinOf(p + 6, wR, wG, wB)];
            b[x + 3] = levels[BinOf(p + 9, wR, wG, wB)];
        }
        for (; x < width; ++x, p += 3) b[x] = levels[BinOf(p, wR, wG, wB)];
    }
}

void MP_MT_ApplyMTBLookup(int group, const uint16_t* picture, uint8_t* bitmap, int32_t width,
                          int32_t height, int32_t wR, int32_t wG, int32_t wB,
                          const uint8_t* levels) {
    if (!picture || !bitmap || !levels || width <= 0 || height <= 0) return;
    // job lives on this stack frame; RunGroupStripes waits for its tasks, so no task outlives it.
    LookupJob job{picture, bitmap, width, wR, wG, wB, levels};
    TaskFuncParams t;
    t.data = &job;
    RunGroupStripes(group, Workers(), height, LookupTask, t);
}

void MP_MT_BlurMTB4x4(int group, int32_t width, int32_t height, uint8_t* bitmap,
                      uint8_t* scratch) {
    if (!bitmap || !scratch || width <= 0 || height <= 0) return;
    BlurJob job{bitmap, scratch, width};
    TaskFuncParams t;
    t.data = &job;
    // The vertical pass below reads scratch rows of neighbouring stripes, so it can start only
    // after this waits for all of them.
    RunGroupStripes(group, Workers(), height, Blur4RowsTask, t);
    // Vertical pass on the calling thread: out(y) = trunc(sum of rows y-1..y+2 / 4).
    const size_t w = size_t(width);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* r0 = scratch + size_t(Clamp(y - 1, 0, height - 1)) * w;
        const uint8_t* r1 = scratch + size_t(y) * w;
        const uint8_t* r2 = scratch + size_t(Clamp(y + 1, 0, height - 1)) * w;
        const uint8_t* r3 = scratch + size_t(Clamp(y + 2, 0, height - 1)) * w;
        uint8_t* d = bitmap + size_t(y) * w;
        for (size_t x = 0; x < w; ++x) d[x] = uint8_t((r0[x] + r1[x] + r2[x] + r3[x]) >> 2);
    }
}

void MP_BlurMTBBox(int radius, int32_t width, int32_t height, uint8_t* bitmap, uint8_t* scratch) {
    if (!bitmap || !scratch || width <= 0 || height <= 0 || radius <= 0) return;
    // Only the width caps the radius; the vertical pass clamps row positions, so a radius beyond
    // the height repeats edge rows.
    const int32_t r = std::min(radius, width - 1);
    if (r <= 0) return;  // a one-pixel-wide bitmap: the divisor 2r would be 0
    // The window holds 2r + 1 samples, scaled by 1 / (2r) in 20-bit fixed point. Example: r = 2
    // gives 262144; five samples of 3 sum to 15, giving (15 x 262144) >> 20 = 3; five of 255 would
    // give 318, capped at 255.
    const int64_t factor = (int64_t(1) << 20) / (2 * int64_t(r));
    const size_t w = size_t(width);
    // Horizontal: running sum over x-r..x+r, positions clamped to the row.
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* s = bitmap + size_t(y) * w;
        uint8_t* d = scratch + size_t(y) * w;
        int64_t sum = 0;
        for (int32_t k = -r; k <= r; ++k) sum += s[Clamp(k, 0, width - 1)];
        for (int32_t x = 0; x < width; ++x) {
            d[x] = uint8_t(std::min<int64_t>(255, (sum * factor) >> 20));
            // After writing x the sum drops x - r and adds x + r + 1, becoming the window of x +
            // 1.
            sum += s[Clamp(x + r + 1, 0, width - 1)] - s[Clamp(x - r, 0, width - 1)];
        }
    }
    // Vertical: the same over rows y-r..y+r, back into the bitmap.
    std::vector<int64_t> sums(w, 0);
    for (int32_t k = -r; k <= r; ++k) {
        const uint8_t* s = scratch + size_t(Clamp(k, 0, height - 1)) * w;
        for (size_t x = 0; x < w; ++x) sums[x] += s[x];
    }
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* d = bitmap + size_t(y) * w;
        const uint8_t* add = scratch + size_t(Clamp(y + r + 1, 0, height - 1)) * w;
        const uint8_t* sub = scratch + size_t(Clamp(y - r, 0, height - 1)) * w;
        for (size_t x = 0; x < w; ++x) {
            d[x] = uint8_t(std::min<int64_t>(255, (sums[x] * factor) >> 20));
            sums[x] += int64_t(add[x]) - int64_t(sub[x]);
        }
    }
}

void MP_UI_BlurMTB(int group, int radius, int32_t width, int32_t height, uint8_t* bitmap,
                   uint8_t* scratch) {
    // Smaller bitmaps and every other radius take the box path with that radius.
    if (radius == 2 && width > 4 && height > 4)
        MP_MT_BlurMTB4x4(group, width, height, bitmap, scratch);
    else
        MP_BlurMTBBox(radius, width, height, bitmap, scratch);
}

float MP_CalcMTBEqualitySampled(const uint8_t* reference, const uint8_t* bitmap, int32_t width,
                                int32_t height) {
    if (!reference || !bitmap || width <= 0 || height <= 0) return 0.0f;
    int64_t equal = 0, total = 0;
    // Every fourth row and column from 0: a 10 x 10 pair compares the 9 pixels at 0, 4 and 8 each
    // way; total is at least 1.
    for (int32_t y = 0; y < height; y += 4) {
        const uint8_t* a = reference + size_t(y) * size_t(width);
        const uint8_t* b = bitmap + size_t(y) * size_t(width);
        for (int32_t x = 0; x < width; x += 4) {
            equal += a[x] == b[x];
            ++total;
        }
    }
    return float(double(equal) / double(total));
}

float MP_CalcMTBEqualityFull(const uint8_t* reference, const uint8_t* bitmap, int32_t width,
                             int32_t height) {
    if (!reference || !bitmap || width <= 0 || height <= 0) return 0.0f;
    const size_t n = size_t(width) * size_t(height);
    int64_t equal = 0;
    for (size_t i = 0; i < n; ++i) equal += reference[i] == bitmap[i];
    return float(double(equal) / double(n));
}

float MP_UI_CalcMTBEquality(int group, const uint8_t* reference, uint8_t* scratch,
                            uint8_t* bitmap, const uint16_t* picture, int32_t width,
                            int32_t height) {
    if (!reference || !scratch || !bitmap || !picture || width <= 0 || height <= 0) return 0.0f;
    // Same bitmap rule and radius-2 blur as BuildBlurred, without its flat-picture rejection; the
    // percentile figures are dropped.
    MP_UI_CreateMTB(group, picture, bitmap, width, height, nullptr, nullptr, nullptr);
    MP_UI_BlurMTB(group, 2, width, height, bitmap, scratch);
    return MP_CalcMTBEqualityFull(reference, bitmap, width, height);
}

int MP_UI_CompareMTBTurned(const uint8_t* first, const uint8_t* second, int32_t width,
                           int32_t height, float* asTheyLie, float* turned) {
    if (!first || !second || width <= 0 || height <= 0) return 0;
    const int workers = Workers();
    // The () zeroes every pair, so skipped empty stripes add nothing; allocation failure returns
    // 0.
    std::unique_ptr<int64_t[]> counts(new (std::nothrow) int64_t[size_t(workers) * 2]());
    if (!counts) return 0;
    TurnedJob job{first, second, width, height, counts.get()};
    TaskFuncParams t;
    t.data = &job;
    RunGroupStripes(0, workers, height, TurnedTask, t);
    int64_t same = 0, turn = 0;
    for (int i = 0; i < workers; ++i) {
        same += counts[2 * size_t(i)];
        turn += counts[2 * size_t(i) + 1];
    }
    const double n = double(width) * double(height);
    if (asTheyLie) *asTheyLie = float(double(same) / n);
    if (turned) *turned = float(double(turn) / n);
    return 1;
}
