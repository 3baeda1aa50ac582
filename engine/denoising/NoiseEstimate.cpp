/*
 * Noise, level, contrast and luminance weights are measured from 16-bit RGB pictures, summing R +
 * G + B per pixel. Noise is a sum of absolute 3×3 second-difference responses over sampled rows
 * and columns, scaled by sqrt(pi/2) and a divisor that counts the responses, using 1/3 to turn the
 * sum into a channel mean. Whole-picture sums run as band tasks that each write their own int64
 * slot, and the slots are added afterwards, so the band count never changes the result.
 * MP_UI_CalcNoiseGrid fills the file-wide g_grid with flat, mid-tone rectangles, stored as
 * fractions of the picture, and with the category band to show. MP_UI_EstimateDeNoiseAll measures
 * those rectangles at full size and on a third-size copy, and falls back to whole-picture inner
 * estimates while the grid is empty. MP_UI_ShowDeNoiseRectangles shades and outlines the selected
 * rectangles for display.
 */
#include "engine/denoising/NoiseEstimate.h"

#include <algorithm>
#include <numeric>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/blocks/Sample.h"
#include "engine/imaging/Blur.h"
#include "engine/imaging/Rescale.h"

namespace {

// First sampled row of a band: the sampled rows form one grid over the whole picture (origin,
// origin + step, ...), so the bands a picture is cut into never change which rows are read.
inline int FirstRow(int bandStart, int origin, int step) {
    if (bandStart <= origin) return origin;
    // Example: origin 1, step 4, band start 10 gives k = 12 / 4 = 3 and row 13. That is the first
    // row at or after 10 on the grid 1, 5, 9, 13.
    const int k = (bandStart - origin + step - 1) / step;
    return origin + k * step;
}

constexpr float kHalfPi = 1.5707963705f;
// Turns a sum of R + G + B into a channel mean; it is slightly below 1/3.
constexpr float kThird = 0.33333f;

void Print(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::vprintf(fmt, ap);
    va_end(ap);
    std::fflush(stdout);
}

// Timing lines are printed only with log output mode 1 and outside the realtime preview.
bool TimingLog() { return MP_UI_GetLogOutput() == 1 && MP_UI_GetRealtimePreview() != 1; }

// sqrt(pi/2) x (S x 0.33333 x (1/65535)) / D.
float Sigma(float S, int64_t D) {
    // The 1/65535 brings the channel mean into 0..1. Example: S = 196605 × D gives about
    // sqrt(1.5708) × 0.99999 ≈ 1.2533.
    const float num = (S * kThird) * MP_INV65535;
    return (std::sqrt(kHalfPi) * num) / static_cast<float>(D);
}

// Divisor (a div s - 2) x (b div s - 2) x 6; 0 when either factor is not positive (the area
// is too small to measure).
int64_t Divisor(int64_t a, int64_t b, int s) {
    // Example: a = 1000, b = 800, s = 2 gives 498 × 398 × 6 = 1189224.
    const int64_t fa = a / s - 2, fb = b / s - 2;
    if (fa <= 0 || fb <= 0) return 0;
    return fa * fb * 6;
}

// |response of the noise mask| at (x, y) on I = R + G + B.
inline int Response(const uint16_t* img, size_t W, int x, int y) {
    auto I = [&](int px, int py) {
        const uint16_t* p = img + (static_cast<size_t>(py) * W + px) * 3;
        return int(p[0]) + int(p[1]) + int(p[2]);
    };
    // The weights 1, −2, 1 / −2, 4, −2 / 1, −2, 1 add up to 0, so flat areas and linear ramps give
    // 0. A lone pixel of level v on black gives 4v at its centre. Callers keep x and y at least 1
    // from every border.
    const int r = I(x - 1, y - 1) - 2 * I(x, y - 1) + I(x + 1, y - 1) - 2 * I(x - 1, y) +
                  4 * I(x, y) - 2 * I(x + 1, y) + I(x - 1, y + 1) - 2 * I(x, y + 1) +
                  I(x + 1, y + 1);
    return r < 0 ? -r : r;
}

// One job is shared by all tasks of a pass. Each task writes only its own slot of isums, sums or
// valid (by tp.index), or its own rows of wsums.
struct NoiseJob {
    int width = 0, height = 0;
    int step = 1;       // whole-picture and level sampling step
    int rectstep = 1;   // inner and rectangle sampling step
    const uint16_t* image = nullptr;
    float* sums = nullptr;          // per-record estimates
    int64_t* isums = nullptr;       // per-task exact sums of integer responses or levels
    int* valid = nullptr;           // per-record: estimate measured (divisor above 0)
    const uint16_t* mask = nullptr; // rectangle mask (display)
    uint16_t* target = nullptr;     // picture being marked
    float* wsums = nullptr;         // four per row (luminance weights), added in row order
};

// Records are kept as fractions of width and height, so the same grid can be measured on a
// rescaled copy. Category 1 needs the smallest tonal range, so lower categories are flatter.
struct Grid {
    int count = 0;
    int category[MP_NOISEGRID_MAX];
    float x0[MP_NOISEGRID_MAX], x1[MP_NOISEGRID_MAX], y0[MP_NOISEGRID_MAX], y1[MP_NOISEGRID_MAX];
    int mincategory = 7;
    int spread = 0;
    float estimate[MP_NOISEGRID_MAX];
    int valid[MP_NOISEGRID_MAX];
};
// Written only by the grid functions under the engine lock. The count, record and category getters
// read it without the lock.
Grid g_grid;

// n bands over H rows, band i (0..n-1) ending at min(H, (i+1)*H/n); every band is started.
void AllBands(MP_TaskFunc fn, NoiseJob& job, int H, int n) {
    TaskFuncParams tp;
    tp.data = &job;
    MP_MT_RunAllStripes(fn, tp, H, n);
}

// One weighted pass over the grid's rectangles on a picture of W x H; returns the weighted
// mean with weights exp((7 - category) x factor), 0 without measurable rectangles.
float MeasureGrid(int W, int H, const uint16_t* image, int step, float factor) {
    const int T = std::max(1, MP_UI_GetThreadCount());
    NoiseJob job;
    job.width = W;
    job.height = H;
    job.rectstep = std::max(1, step);
    job.image = image;
    job.sums = g_grid.estimate;
    job.valid = g_grid.valid;
    int started = 0;
    // Rectangle bounds are the fractions times the picture size, truncated. Records with category
    // 0 or less keep valid = 0 and are skipped.
    for (int j = 0; j < g_grid.count; ++j) {
        g_grid.valid[j] = 0;
        if (g_grid.category[j] <= 0) continue;
        TaskFuncParams tp;
        tp.x0 = static_cast<int>(g_grid.x0[j] * static_cast<float>(W));
        tp.x1 = static_cast<int>(g_grid.x1[j] * static_cast<float>(W));
        tp.y0 = static_cast<int>(g_grid.y0[j] * static_cast<float>(H));
        tp.y1 = static_cast<int>(g_grid.y1[j] * static_cast<float>(H));
        tp.index = j;
        tp.data = &job;
        MP_MT_StartTask(MP_EstimateDeNoiseRectTask, tp);
        // Waiting after every T started tasks keeps at most T rectangle tasks in flight.
        if (++started % T == 0) MP_MT_WaitForTasks();
    }
    MP_MT_WaitForTasks();
    float sw = 0.0f, s = 0.0f;
    for (int j = 0; j < g_grid.count; ++j) {
        if (g_grid.category[j] <= 0 || !g_grid.valid[j]) continue;
        // Example with factor 1: category 1 weighs e^6 ≈ 403 and category 7 weighs 1. With factor
        // 1.25, category 1 weighs e^7.5 ≈ 1808.
        const float w = static_cast<float>(
            std::exp(static_cast<double>(static_cast<float>(7 - g_grid.category[j]) * factor)));
        sw += w;
        s += w * g_grid.estimate[j];
    }
    return sw > 0.0f ? s / sw : 0.0f;
}

// The picture scaled to trunc(W x 0.333) x trunc(H x 0.333) into a buffer of W x H x 6 bytes
// (null when it cannot be allocated or the copy would be empty).
struct ThirdCopy {
    // The buffer comes from malloc, so it is released with free.
    std::unique_ptr<uint16_t[], decltype(&std::free)> buf{nullptr, &std::free};
    int w = 0, h = 0;
};
ThirdCopy MakeThird(int W, int H, const uint16_t* image) {
    ThirdCopy t;
    // The buffer is sized for the full picture although only about a ninth of it is filled.
    const size_t bytes = static_cast<size_t>(W) * static_cast<size_t>(H) * 6;
    t.buf.reset(static_cast<uint16_t*>(std::malloc(bytes)));
    if (!t.buf) return t;
    // Example: W = 3000 gives 999.
    t.w = static_cast<int>(static_cast<float>(W) * 0.333f);
    t.h = static_cast<int>(static_cast<float>(H) * 0.333f);
    // A copy thinner than one pixel is dropped, so a null buffer is the only signal callers check.
    if (t.w < 1 || t.h < 1) {
        t.buf.reset();
        return t;
    }
    MP_MT_RescaleRegion(float(t.w), float(t.h), float(t.w), float(W), float(H), 0.0f, 0.0f,
                        float(W), float(H), image, t.buf.get());
    return t;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Tasks

// Sum of |response| over the sampled rows of a band: rows from max(margin, first) every
// step-th row while y < H - margin, columns 1, 1 + step, ... while x < W - 1.
static int64_t SumBandResponses(const NoiseJob& j, const TaskFuncParams& tp, int margin, int s) {
    const int W = j.width, H = j.height;
    int64_t sum = 0;
    // Columns always run from 1 to W − 2 whatever the margin. The margin trims only the rows.
    for (int y = FirstRow(tp.y0, margin, s); y < std::min(tp.y1, H - margin); y += s)
        for (int x = 1; x < W - 1; x += s) sum += Response(j.image, W, x, y);
    return sum;
}

void MP_EstimateDeNoiseStripe(TaskFuncParams tp) {
    NoiseJob& j = *static_cast<NoiseJob*>(tp.data);
    // Margin 1 and the whole-picture step; each band writes only its own slot.
    j.isums[tp.index] = SumBandResponses(j, tp, 1, j.step);
}

void MP_EstimateDeNoiseInnerStripe(TaskFuncParams tp) {
    NoiseJob& j = *static_cast<NoiseJob*>(tp.data);
    // Margin 3 and the rectangle step.
    j.isums[tp.index] = SumBandResponses(j, tp, 3, j.rectstep);
}

void MP_EstimateDeNoiseRectTask(TaskFuncParams tp) {
    NoiseJob& j = *static_cast<NoiseJob*>(tp.data);
    const int W = j.width, H = j.height, s = std::max(1, j.rectstep);
    // Clamping to 1 .. size − 2 keeps every 3×3 read inside the picture.
    const int x0 = std::max(tp.x0, 1), x1 = std::min(tp.x1, W - 1);
    const int y0 = std::max(tp.y0, 1), y1 = std::min(tp.y1, H - 1);
    float sum = 0.0f;
    for (int y = y0; y < y1; y += s)
        for (int x = x0; x < x1; x += s) sum += static_cast<float>(Response(j.image, W, x, y));
    // Example: a rectangle of 40 × 40 pixels away from the border with s = 1 gives Divisor(38, 38,
    // 1) = 36 × 36 × 6 = 7776.
    const int64_t D = Divisor(int64_t(y1) - y0 - 2, int64_t(x1) - x0 - 2, s);
    j.valid[tp.index] = D > 0 ? 1 : 0;
    // Stored ×10, the same scale MP_UI_EstimateDeNoise returns.
    j.sums[tp.index] = D > 0 ? 10.0f * Sigma(sum, D) : 0.0f;
}

void MP_ShadeOutsideRectanglesStripe(TaskFuncParams tp) {
    NoiseJob& j = *static_cast<NoiseJob*>(tp.data);
    const size_t W = static_cast<size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (size_t x = 0; x < W; ++x) {
            if (j.mask[y * W + x] >= 12288) continue;
            uint16_t* p = j.target + (y * W + x) * 3;
            // Grey weights G twice. The next line reduces contrast to a quarter around 32767: grey
            // 65535 becomes 40959, and grey 0 becomes 24575 because the shift rounds −32767 down
            // to −8192.
            const int grey = (int(p[0]) + 2 * int(p[1]) + int(p[2])) >> 2;
            const int v = ((grey - 32767) >> 2) + 32767;
            p[0] = p[1] = p[2] = static_cast<uint16_t>(v);
        }
}

// An edge pixel (inside the mask with an outside 4-neighbour, x and y at least 1 from the border)
// paints the square of half size d around it. A stripe writes only its own rows: for each of
// them it gathers the edge pixels of the rows within d, so no two stripes write the same pixel
// (the painted value is one constant and the edges are read from the mask only, so the picture
// is the same as painting every square whole).
void MP_OutlineRectanglesStripe(TaskFuncParams tp) {
    NoiseJob& j = *static_cast<NoiseJob*>(tp.data);
    const int W = j.width, H = j.height;
    if (W < 3 || H < 3) return;
    // Line half-width: 1 below 2000 pixels on the longer side; for example, 6000 gives 4.
    const int d = std::max(W, H) / 2000 + 1;
    auto In = [&](int x, int y) { return j.mask[static_cast<size_t>(y) * W + x] >= 12288 ? 1 : 0; };
    auto Edge = [&](int x, int y) {
        // c counts the inside pixels among the centre and its four neighbours. A value of 1..4
        // marks a pixel on either side of a mask boundary.
        const int c = In(x, y) + In(x - 1, y) + In(x + 1, y) + In(x, y - 1) + In(x, y + 1);
        return c >= 1 && c <= 4;
    };
    std::vector<uint8_t> edgeCols(static_cast<size_t>(W));
    for (int yy = std::max(0, tp.y0); yy < std::min(tp.y1, H); ++yy) {
        // Columns holding an edge pixel in one of the rows yy - d .. yy + d.
        std::fill(edgeCols.begin(), edgeCols.end(), uint8_t(0));
        bool any = false;
        // Rows are clamped to 1 .. H − 2 so Edge reads no neighbour outside the mask.
        for (int y = std::max(1, yy - d); y <= std::min(H - 2, yy + d); ++y)
            for (int x = 1; x <= W - 2; ++x)
                if (!edgeCols[x] && Edge(x, y)) edgeCols[x] = 1, any = true;
        if (!any) continue;
        // Pixel xx is painted when an edge column lies within xx - d .. xx + d.
        uint16_t* row = j.target + static_cast<size_t>(yy) * W * 3;
        int last = -1;  // last edge column seen
        int next = 0;   // next column to test as an edge column
        for (int xx = 0; xx < W; ++xx) {
            // next only moves forward, so last is the greatest edge column at or before xx + d.
            // Example with d = 2 and an edge at column 10: columns 8 to 12 are painted, and column
            // 13 is not unless another edge lies near it.
            for (; next <= std::min(W - 1, xx + d); ++next)
                if (edgeCols[next]) last = next;
            if (last >= 0 && last >= xx - d) {
                uint16_t* p = row + static_cast<size_t>(xx) * 3;
                p[0] = p[1] = p[2] = 53739;
            }
        }
    }
}

void MP_EstimateGammaStripe(TaskFuncParams tp) {
    NoiseJob& j = *static_cast<NoiseJob*>(tp.data);
    const size_t W = static_cast<size_t>(j.width);
    int64_t sum = 0;
    // Every second row on the grid starting at row 0, and every second column.
    for (int y = FirstRow(tp.y0, 0, 2); y < tp.y1; y += 2)
        for (size_t x = 0; x < W; x += 2) {
            const uint16_t* p = j.image + (y * W + x) * 3;
            sum += int(p[0]) + int(p[1]) + int(p[2]);
        }
    j.isums[tp.index] = sum;
}

void MP_AutoLuminanceWeightsStripe(TaskFuncParams tp) {
    NoiseJob& j = *static_cast<NoiseJob*>(tp.data);
    const size_t W = static_cast<size_t>(j.width);
    for (int y = FirstRow(tp.y0, 0, 2); y < tp.y1; y += 2) {
        float sr = 0.0f, sg = 0.0f, sb = 0.0f, sc = 0.0f;
        for (size_t x = 0; x < W; x += 2) {
            const uint16_t* p = j.image + (y * W + x) * 3;
            const float r = p[0] * MP_INV65535, g = p[1] * MP_INV65535, b = p[2] * MP_INV65535;
            // Weight 1.5 at mid grey (sum 1.5), falling to 0 at black and at white. Example: (0.5,
            // 0.5, 0.5) weighs 1.5 and (1, 1, 1) weighs 0.
            const float c = 1.5f - std::fabs(r + g + b - 1.5f);
            sr += r * c;
            sg += g * c;
            sb += b * c;
            sc += c;
        }
        // Only even rows are written; odd rows keep the zeros the caller filled in.
        float* out = j.wsums + 4 * size_t(y);
        out[0] = sr;
        out[1] = sg;
        out[2] = sb;
        out[3] = sc;
    }
}

// ---------------------------------------------------------------------------------------------
// Noise estimates

// Runs one of the band stripes over n bands of the picture and adds their exact integer sums,
// so the result does not depend on how the rows were cut into bands.
static float SumBands(MP_TaskFunc stripe, NoiseJob& job, int n) {
    std::vector<int64_t> sums(static_cast<size_t>(n), 0);
    // The slot pointer is valid only while the bands run, and it is cleared before the vector goes
    // away.
    job.isums = sums.data();
    AllBands(stripe, job, job.height, n);
    job.isums = nullptr;
    return static_cast<float>(std::accumulate(sums.begin(), sums.end(), int64_t(0)));
}

float MP_UI_EstimateDeNoise(int W, int H, const uint16_t* image, int step) {
    if (!image || W <= 0 || H <= 0) return 0.0f;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const double t0 = MP_GetTimeStamp();
    NoiseJob job;
    job.width = W;
    job.height = H;
    job.step = std::max(1, step);
    job.image = image;
    // At most 32 bands.
    const float S =
        SumBands(MP_EstimateDeNoiseStripe, job, std::min(32, std::max(1, MP_UI_GetThreadCount())));
    // Example: step 2 on a 1002 × 802 picture gives Divisor(1000, 800, 2) = 1189224.
    const int64_t D = Divisor(int64_t(W) - 2, int64_t(H) - 2, job.step);
    const float sigma = D > 0 ? Sigma(S, D) : 0.0f;
    if (TimingLog()) Print("%11.4f ms Estimate DeNoise - %f\r\n", MP_GetElapsedMs(t0), sigma);
    // The log line shows sigma, while the caller gets sigma × 10.
    return 10.0f * sigma;
}

float MP_UI_EstimateDeNoiseInner(int W, int H, const uint16_t* image, int step) {
    if (!image || W <= 0 || H <= 0) return 0.0f;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const double t0 = MP_GetTimeStamp();
    NoiseJob job;
    job.width = W;
    job.height = H;
    job.rectstep = std::max(1, step);
    job.image = image;
    const float S = SumBands(MP_EstimateDeNoiseInnerStripe, job, std::max(1, MP_UI_GetThreadCount()));
    // Six is subtracted from each side, matching the three-row margin of the inner stripes.
    const int64_t D = Divisor(int64_t(W) - 6, int64_t(H) - 6, job.rectstep);
    const float sigma = D > 0 ? Sigma(S, D) : 0.0f;
    // This line is printed whenever the realtime preview is off, independent of the log setting.
    if (MP_UI_GetRealtimePreview() != 1)
        Print("%11.4f ms Estimate DeNoise (%dx%d) - %f\r\n", MP_GetElapsedMs(t0), 3, 3,
              sigma * 10.0f * 100.0f * 0.5f);
    return 10.0f * sigma;
}

// The records are not cleared; a count of 0 hides them and sends EstimateDeNoiseAll to its
// fallback.
void MP_NoiseGridClear() {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    g_grid.count = 0;
    g_grid.mincategory = 7;
    g_grid.spread = 0;
}

int MP_NoiseGridCount() { return g_grid.count; }
MP_NoiseGridRecord MP_NoiseGridRecordAt(int i) {
    // An index out of range gives an all-zero record.
    if (i < 0 || i >= g_grid.count) return MP_NoiseGridRecord{0, 0, 0, 0, 0};
    return MP_NoiseGridRecord{g_grid.category[i], g_grid.x0[i], g_grid.x1[i], g_grid.y0[i],
                              g_grid.y1[i]};
}
int MP_NoiseGridMinCategory() { return g_grid.mincategory; }
int MP_NoiseGridSpread() { return g_grid.spread; }

void MP_UI_CalcNoiseGrid(int W, int H, const uint16_t* image) {
    if (!image || W <= 0 || H <= 0) return;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const double t0 = MP_GetTimeStamp();
    static const int kRange[8] = {0, 6400, 13568, 21504, 29952, 39168, 49152, 59392};
    // Example: 6000 × 4000 gives cell c = 120, e = 60, ox = 0, oy = (4000 % 120) / 2 = 20, and a
    // 119 × 119 window.
    const int c = std::max(std::max(W, H) / 50, 20);
    const int e = c / 2;
    const int ox = (W % c) / 2, oy = (H % c) / 2;
    const int r = std::max(0, e - 1);
    const int64_t area = int64_t(2 * r + 1) * (2 * r + 1);
    Grid& g = g_grid;
    g.count = 0;
    const size_t Ws = static_cast<size_t>(W);
    for (int cy = oy + e; cy < oy + H - e; cy += c) {
        for (int cx = ox + e; cx < ox + W - e; cx += c) {
            // Once the table is full, every remaining centre is skipped.
            if (g.count >= MP_NOISEGRID_MAX) break;
            int64_t sum = 0;
            int vmin = 65535, vmax = 0;
            // The window lies inside the picture for every visited centre; the clamps only
            // keep a reading inside the buffer.
            for (int y = std::max(0, cy - r); y <= std::min(H - 1, cy + r); ++y)
                for (int x = std::max(0, cx - r); x <= std::min(W - 1, cx + r); ++x) {
                    const uint16_t* p = image + (y * Ws + x) * 3;
                    const int rgb = int(p[0]) + int(p[1]) + int(p[2]);
                    // Adds R + G + B in units of 256, which keeps the window sum small.
                    sum += rgb >> 8;
                    const int v = rgb / 3;
                    vmin = std::min(vmin, v);
                    vmax = std::max(vmax, v);
                }
            // Mean grey level with the low 8 bits dropped. Example: all pixels (32768, 32768,
            // 32768) give 384 per pixel, then 128 after the division by 3 and the area, and
            // finally 32768.
            const int64_t mean = ((sum / 3) / area) << 8;
            const int range = vmax - vmin;
            for (int k = 1; k <= 7; ++k) {
                // The first k that fits wins. Example at mean 32768: range 5000 gives 1, and range
                // 20000 fails 6400 and 13568, then fits 21504 and gives 3. Range 0 is never taken.
                // Means near black or white can only fit low k: mean 2000 fits k = 1 only.
                if (mean >= 1024 * k && mean < 65536 - 1024 * k && range > 0 && range < kRange[k]) {
                    g.category[g.count] = k;
                    g.x0[g.count] = static_cast<float>(cx - e) / static_cast<float>(W);
                    g.x1[g.count] = static_cast<float>(cx + e) / static_cast<float>(W);
                    g.y0[g.count] = static_cast<float>(cy - e) / static_cast<float>(H);
                    g.y1[g.count] = static_cast<float>(cy + e) / static_cast<float>(H);
                    ++g.count;
                    break;
                }
            }
        }
    }
    // With no flat window, one category 1 square of ±c pixels around the centre is recorded.
    if (g.count == 0) {
        g.category[0] = 1;
        g.x0[0] = static_cast<float>(W / 2 - c) / static_cast<float>(W);
        g.x1[0] = static_cast<float>(W / 2 + c) / static_cast<float>(W);
        g.y0[0] = static_cast<float>(H / 2 - c) / static_cast<float>(H);
        g.y1[0] = static_cast<float>(H / 2 + c) / static_cast<float>(H);
        g.count = 1;
    }
    g.mincategory = 7;
    for (int j = 0; j < g.count; ++j)
        if (g.category[j] >= 1 && g.category[j] <= 7) g.mincategory = std::min(g.mincategory, g.category[j]);
    g.spread = 0;
    int count = 0;
    // The spread grows until more than 15 records lie in [min, min + spread], the spread passes 7,
    // or every record has been counted. Example: 10 records all of category 2 give count 10 at
    // spread 0, so the spread becomes 1 and the loop stops.
    for (;;) {
        count = 0;
        for (int j = 0; j < g.count; ++j)
            if (g.category[j] >= g.mincategory && g.category[j] <= g.mincategory + g.spread) ++count;
        Print("NoiseGridkspread: %d - Count: %d\r\n", g.spread, count);
        if (count > 15) break;
        ++g.spread;
        if (g.spread > 7 || count >= g.count) break;
    }
    Print("%11.4f ms Best Rectangles of %dx%d - Found: %d - Min.Category: %d\r\n",
          MP_GetElapsedMs(t0), c, c, g.count, g.mincategory);
}

float MP_UI_EstimateDeNoiseAll(int W, int H, const uint16_t* image, int step) {
    if (!image || W <= 0 || H <= 0) return 0.0f;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const double t0 = MP_GetTimeStamp();
    float t;
    // Grid records are fractions, so the same rectangles are measured on the third-size copy.
    if (g_grid.count >= 1) {
        t = MeasureGrid(W, H, image, step, 1.0f);
        Print("Estimate DeNoise (100%%) - %f\r\n", t * 100.0f * 0.5f);
        if (W >= 1050 && H >= 1051) {
            ThirdCopy third = MakeThird(W, H, image);
            if (third.buf) {
                const float t3 = MeasureGrid(third.w, third.h, third.buf.get(), step, 1.25f);
                Print("Estimate DeNoise ( 33%%) - %f\r\n", t3 * 100.0f * 0.5f);
                // The estimate is raised by a third of the excess. Example: t = 0.1 and t3 = 0.35
                // give 0.1 + 0.15 × 0.333 ≈ 0.15.
                if (t3 > 2.0f * t) {
                    Print("Adapting Noise value from %f to ", t * 100.0f * 0.5f);
                    t = t + (t3 - 2.0f * t) * 0.333f;
                    Print("%f\n", t * 100.0f * 0.5f);
                }
            }
        }
    } else {
        t = MP_UI_EstimateDeNoiseInner(W, H, image, step);
        ThirdCopy third = MakeThird(W, H, image);
        if (third.buf) {
            const float t2 = MP_UI_EstimateDeNoiseInner(third.w, third.h, third.buf.get(), step);
            // A larger third-size estimate is averaged with the full-size one, while a smaller one
            // is ignored.
            if (t < t2) t = 0.5f * t2 + 0.5f * t;
        }
    }
    // Pictures below 1102500 pixels are scaled down by the root of their share. Example: 525 × 525
    // gives a = 0.25, so the result is 0.25 t. Larger pictures give t / 2.
    float a = static_cast<float>(static_cast<double>(int64_t(W) * H) / 1102500.0);
    a = std::clamp(a, 0.0f, 1.0f);
    float result = static_cast<float>(std::sqrt(static_cast<double>(a)) * t * 0.5);
    result = std::clamp(result, 0.0f, 1.999f);
    Print("%11.4f ms Estimate DeNoise (All) - %f\r\n", MP_GetElapsedMs(t0), result * 100.0f);
    return result;
}

void MP_UI_ShowDeNoiseRectangles(int W, int H, uint16_t* image) {
    if (!image || W <= 0 || H <= 0) return;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const double t0 = MP_GetTimeStamp();
    const size_t px = static_cast<size_t>(W) * static_cast<size_t>(H);
    std::unique_ptr<uint16_t[], decltype(&std::free)> mask(
        static_cast<uint16_t*>(std::calloc(px, sizeof(uint16_t))), &std::free);
    if (mask) {
        const Grid& g = g_grid;
        for (int j = 0; j < g.count; ++j) {
            // Only records in the shown category band [min, min + spread] are marked.
            if (g.category[j] < g.mincategory || g.category[j] > g.mincategory + g.spread) continue;
            const int xa = std::clamp(static_cast<int>(g.x0[j] * W), 0, W - 1);
            const int xb = std::min(std::max(static_cast<int>(g.x1[j] * W), 0), W - 1);
            const int ya = std::clamp(static_cast<int>(g.y0[j] * H), 0, H - 1);
            const int yb = std::clamp(static_cast<int>(g.y1[j] * H), 0, H - 1);
            for (int y = ya; y <= yb; ++y)
                for (int x = xa; x <= xb; ++x) mask[static_cast<size_t>(y) * W + x] = 32767;
        }
        // The blur size is the longer side / 50, using integer division. The mask values stay at
        // most 32767, so they fit the int16 view used by the blur.
        const float f = static_cast<float>(std::max(W, H) / 50);
        auto* m16 = reinterpret_cast<int16_t*>(mask.get());
        MP_MT_BlurShortBufferKernelSize(static_cast<int>(f), static_cast<int>(std::min(f, 2.0f)),
                                        W, H, m16, m16, 2, 2);
        NoiseJob job;
        job.width = W;
        job.height = H;
        job.mask = mask.get();
        job.target = image;
        const int T = std::max(1, MP_UI_GetThreadCount());
        // Pixels with a blurred mask below 12288 are shaded first. The outline pass then paints
        // over the shading along the boundary of that threshold.
        MP_MT_RunStripes(MP_ShadeOutsideRectanglesStripe, TaskFuncParams{0, 0, 0, 0, 0, 0, 0, 0, nullptr, &job}, H, T);
        MP_MT_RunStripes(MP_OutlineRectanglesStripe, TaskFuncParams{0, 0, 0, 0, 0, 0, 0, 0, nullptr, &job}, H, T);
    }
    Print("%11.4f ms MP_UI_ShowDeNoiseRectangles\r\n", MP_GetElapsedMs(t0));
}

// ---------------------------------------------------------------------------------------------
// Level, contrast and automatic luminance weights

float MP_UI_EstimateGamma(int W, int H, const uint16_t* image) {
    if (!image || W <= 0 || H <= 0) return 0.0f;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const double t0 = MP_GetTimeStamp();
    NoiseJob job;
    job.width = W;
    job.height = H;
    job.step = 2;
    job.image = image;
    const float S =
        SumBands(MP_EstimateGammaStripe, job, std::min(32, std::max(1, MP_UI_GetThreadCount())));
    // Close to the number of sampled pixels, so the result is the mean channel level in 0..1.
    const int64_t D = ((int64_t(W) / 2) * H) / 2;
    const float level = D > 0 ? ((S * kThird) * MP_INV65535) / static_cast<float>(D) : 0.0f;
    if (TimingLog()) Print("%11.4f ms Estimate Gamma - %f\r\n", MP_GetElapsedMs(t0), level);
    return level;
}

void MP_EstimateContrastSize(int W, int H, float m, int* outW, int* outH) {
    float w = static_cast<float>(W), h = static_cast<float>(H);
    const float limit = m * 1000000.0f;
    // Both sides shrink by 5% until the area is at most m megapixels. Example: 6000 × 4000 at m =
    // 1 takes 31 rounds and gives about 1223 × 815.
    for (int i = 0; i < 100000 && w * h > limit; ++i) {
        w = w * 0.95f;
        h = h * 0.95f;
    }
    if (outW) *outW = static_cast<int>(w);
    if (outH) *outH = static_cast<int>(h);
}

float MP_UI_EstimateContrast(int W, int H, const uint16_t* image, float m) {
    if (!image || W <= 0 || H <= 0) return 0.0f;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const double t0 = MP_GetTimeStamp();
    int w = 0, h = 0;
    MP_EstimateContrastSize(W, H, m, &w, &h);
    float result = 0.0f;
    if (w >= 1 && h >= 1) {
        auto* buf = static_cast<uint16_t*>(
            MP_GetScratchBuffer(static_cast<uint64_t>(w) * static_cast<uint64_t>(h) * 6));
        // A missing scratch buffer returns 0.01, not 0.
        if (!buf) return 0.01f;
        MP_MT_RescaleRegion(float(w), float(h), float(w), float(W), float(H), 0.0f, 0.0f,
                            float(W), float(H), image, buf);
        float S = 0.0f;
        for (int y = 1; y <= h - 2; ++y)
            for (int x = 1; x <= w - 2; ++x) S += static_cast<float>(Response(buf, w, x, y));
        const int64_t D = (int64_t(w) - 4) * (int64_t(h) - 4) * 6;
        // Responses cover 1 .. size − 2, and this result is not scaled ×10.
        result = (w > 4 && h > 4) ? Sigma(S, D) : 0.0f;
    }
    if (TimingLog())
        Print("%11.4f ms Estimate Contrast (%f MP) - %f\r\n", MP_GetElapsedMs(t0), m, result);
    return result;
}

void MP_UI_CalcAutoLuminanceWeights(const uint16_t* image, int W, int H) {
    const float third = 1.0f / 3.0f;
    if (!image || W <= 0 || H <= 0) {
        MP_UI_SetLuminanceWeights(third, third, third);
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const int n = std::min(32, std::max(1, MP_UI_GetThreadCount()));
    // Four floats per row, zeroed so the odd rows add nothing.
    std::vector<float> sums(4 * static_cast<size_t>(H), 0.0f);
    NoiseJob job;
    job.width = W;
    job.height = H;
    job.image = image;
    job.wsums = sums.data();
    AllBands(MP_AutoLuminanceWeightsStripe, job, H, n);
    // Row sums added in row order: the result does not depend on the bands.
    float R = 0.0f, G = 0.0f, B = 0.0f, C = 0.0f;
    for (int i = 0; i < H; ++i) {
        R += sums[4 * i];
        G += sums[4 * i + 1];
        B += sums[4 * i + 2];
        C += sums[4 * i + 3];
    }
    // When every pixel is black or white, C stays 0 and R, G and B stay 0. normalise then keeps
    // them at 0, the sum check fails, and equal thirds are set.
    if (C > 0.0f) {
        R /= C;
        G /= C;
        B /= C;
    }
    auto normalise = [&] {
        float s = R + G + B;
        if (!(s > 0.001f)) s = 0.001f;
        const float f = 1.0f / s;
        R = R * f;
        G = G * f;
        B = B * f;
    };
    normalise();
    // Raising each weight to the power 1.01 and renormalising pushes them apart. Example: (0.4,
    // 0.35, 0.25) becomes about (0.4007, 0.3501, 0.2492). This repeats until a weight drops to 0.2
    // or below, or after 100 rounds.
    for (int round = 0; round < 100 && R > 0.2f && G > 0.2f && B > 0.2f; ++round) {
        R = static_cast<float>(std::pow(static_cast<double>(R), 1.01));
        G = static_cast<float>(std::pow(static_cast<double>(G), 1.01));
        B = static_cast<float>(std::pow(static_cast<double>(B), 1.01));
        normalise();
    }
    const float s = R + G + B;
    if (s > 1.0f) {
        R = R / s;
        G = G / s;
        B = B / s;
    }
    // The sum is checked with a small tolerance around 1 (weights just normalised in single
    // precision rarely add up to exactly 1).
    const double v = static_cast<double>(R) + static_cast<double>(G) + static_cast<double>(B);
    constexpr double kTolerance = 1e-6;
    if (!(v > 0.95) || v > 1.0 + kTolerance) {
        MP_UI_SetLuminanceWeights(third, third, third);
        return;
    }
    MP_UI_SetLuminanceWeights(static_cast<float>(R / v), static_cast<float>(G / v),
                              static_cast<float>(B / v));
}
