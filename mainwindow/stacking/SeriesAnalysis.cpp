/*
 * Measures the pictures of an exposure series and judges them. Brightness comes from the mean of a
 * mono16 plane, and sharpness from relative detail (neighbour differences divided by the channel
 * sum) weighted by a detail plane. The most detailed region is chosen among an 8 x 8 grid of
 * overlapping windows, summed through a sparse integral image. Row work is split into stripes run
 * by MP_MT_RunStripes: each stripe writes its own rows of a shared output or, for window sums,
 * merges a private buffer under a mutex. GiveVerdicts turns measured L and S into flags that
 * AnalysisReport formats and SwitchOffFaulty acts on.
 */
#include "mainwindow/stacking/SeriesAnalysis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <memory>
#include <new>

#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/core/TaskPool.h"
#include "engine/smooth/MaskMono16.h"

namespace stacking {

namespace {

// Sum R + G + B of the pixel at (x, y), clamped into the picture.
inline int32_t ChannelSum(const uint16_t* image, int32_t width, int32_t height, int32_t x, int32_t y) {
    // Clamping repeats the edge pixels, so neighbours outside the picture read the nearest edge.
    // The sum is at most 3 x 65535 and fits easily in int32.
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const uint16_t* p = image + (size_t(y) * size_t(width) + size_t(x)) * 3;
    return int32_t(p[0]) + p[1] + p[2];
}

// Sum of |neighbour channel sum - c| over the eight neighbours.
inline int32_t NeighbourDifference(const uint16_t* image, int32_t width, int32_t height, int32_t x, int32_t y,
                                   int32_t c) {
    // At most 8 x 196,605 = 1,572,840, well inside int32.
    int32_t d = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) d += std::abs(ChannelSum(image, width, height, x + dx, y + dy) - c);
    return d;
}

int StripesOf(int stripes, int rows) {
    // A non-positive stripes value means one stripe per pool thread. The result is held to
    // 1..rows, so 8 threads over 3 rows give 3 stripes.
    const int n = stripes > 0 ? stripes : std::max(1, MP_MT_PoolThreadCount());
    return std::clamp(n, 1, std::max(1, rows));
}

struct SWeightJob {
    const uint16_t* map;
    int width;
    uint64_t* rowSums;
};

void WeightRows(TaskFuncParams t) {
    auto* job = static_cast<SWeightJob*>(t.data);
    for (int y = t.y0; y < t.y1; ++y) {
        const uint16_t* row = job->map + int64_t(y) * job->width;
        uint64_t sum = 0;
        // Each row gets its own slot in rowSums, so stripes never write the same memory and need
        // no lock.
        for (int x = 0; x < job->width; ++x) sum += row[x];
        job->rowSums[y] = sum;
    }
}

struct SContentJob {
    const uint16_t* rgb;
    const uint16_t* weight;
    int width, height, step, columns;
    float* gradient;      // one per sample, sample rows one after the other
    double* rowSums;      // one per sample row
    float maxGradient;
};

void GradientRows(TaskFuncParams t) {
    auto* job = static_cast<SContentJob*>(t.data);
    for (int r = t.y0; r < t.y1; ++r) {
        // Sample row r is picture row r * step, and columns likewise, so the sample grid starts at
        // (0, 0).
        const int y = r * job->step;
        for (int c = 0; c < job->columns; ++c) {
            const int x = c * job->step;
            const int32_t centre = ChannelSum(job->rgb, job->width, job->height, x, y);
            job->gradient[int64_t(r) * job->columns + c] =
                float(NeighbourDifference(job->rgb, job->width, job->height, x, y, centre));
        }
    }
}

void WeightedRows(TaskFuncParams t) {
    auto* job = static_cast<SContentJob*>(t.data);
    for (int r = t.y0; r < t.y1; ++r) {
        const int y = r * job->step;
        double sum = 0.0;
        for (int c = 0; c < job->columns; ++c) {
            const int x = c * job->step;
            // maxGradient is set by WeightedEdgeMeasure after the GradientRows pass; dividing by
            // the largest gradient keeps ratio in 0..1.
            const double ratio = job->gradient[int64_t(r) * job->columns + c] / job->maxGradient;
            // The eighth root lifts weak gradients strongly (ratio 0.01 gives about 0.56), so most
            // textured samples count almost fully and the weight plane dominates.
            sum += std::pow(ratio, 0.125) * job->weight[int64_t(y) * job->width + x];
        }
        job->rowSums[r] = sum;
    }
}

struct SEdgeSumJob {
    const uint16_t* detail;  // picture row row0
    int32_t row0, width;
    const std::vector<int32_t>* R;  // edge rows, ascending
    const std::vector<int32_t>* C;  // edge columns, ascending
    std::vector<uint64_t>* bands;   // (R.size() + 1) x C.size()
    std::mutex mutex;
};

// Each row's sums over [0, C[j]) added into the band of edge rows the row lies in.
void EdgeSumRows(TaskFuncParams t) {
    auto* job = static_cast<SEdgeSumJob*>(t.data);
    const std::vector<int32_t>& R = *job->R;
    const std::vector<int32_t>& C = *job->C;
    const size_t nc = C.size();
    // Each stripe sums into its own buffer and adds it to the shared bands only once, at the end,
    // so the mutex is taken once per stripe, not once per row.
    std::vector<uint64_t> local(job->bands->size(), 0);
    // The stripe's rows are counted from row0.
    const int32_t y0 = job->row0 + t.y0, y1 = job->row0 + t.y1;
    // upper_bound gives the number of edge rows at or above y0, which is y0's band: R = {0, 100,
    // 200} with y0 = 150 gives band 2.
    size_t band = size_t(std::upper_bound(R.begin(), R.end(), y0) - R.begin());
    for (int32_t y = y0; y < y1; ++y) {
        while (band < R.size() && R[band] <= y) ++band;
        const uint16_t* row = job->detail + size_t(y - job->row0) * size_t(job->width);
        uint64_t* out = local.data() + band * nc;
        uint64_t sum = 0;
        int32_t x = 0;
        for (size_t j = 0; j < nc; ++j) {
            // x carries on from the previous edge column, so each row is scanned once left to
            // right and out[j] gets the row's prefix sum up to C[j].
            for (; x < C[j]; ++x) sum += row[x];
            out[j] += sum;
        }
    }
    std::lock_guard<std::mutex> lock(job->mutex);
    for (size_t k = 0; k < local.size(); ++k) (*job->bands)[k] += local[k];
}

}  // namespace

int SampleStep(int64_t pixels) {
    // A 24 MP picture (6000 x 4000) gives 5, one sample in 25 pixels; below 1 MP every pixel is
    // used.
    if (pixels < 1000000) return 1;
    if (pixels < 5000000) return 2;
    if (pixels < 10000000) return 3;
    if (pixels < 20000000) return 4;
    return 5;
}

float CalcRegionSharpness(const uint16_t* image, const uint16_t* weights, int32_t width, int32_t height,
                          int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    // Passing weightRow0 = 0 means weights row y is picture row y, so the weights must cover the
    // whole picture.
    return RegionSharpness(image, weights, 0, width, height, x0, x1, y0, y1);
}

namespace {

// The weighted relative detail over the samples of [x0, x1) x [y0, y1) (clamped, every g-th row
// and column); weight(x, y) gives the detail plane's value at a sample.
template <class WeightFn>
float SampledSharpness(const uint16_t* image, int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0,
                       int32_t y1, WeightFn weight) {
    // The step depends on the whole picture size, not on the region, so every region of one
    // picture is sampled at the same spacing.
    const int g = SampleStep(int64_t(width) * height);
    double sum = 0.0, weightSum = 0.0;
    for (int32_t y = y0; y < y1; y += g)
        for (int32_t x = x0; x < x1; x += g) {
            const int32_t c = ChannelSum(image, width, height, x, y);
            // P normalises the neighbour difference to 0..1: it is divided by 65535, by 3 channels
            // and by 8 neighbours.
            const float P = float(NeighbourDifference(image, width, height, x, y, c)) / 65535.0f * 0.33333f * 0.125f;
            const float Q = std::max(0.00001f, float(c) / 65535.0f);
            // Only mid-tone samples count. Near-black ones, where a small Q would inflate P / Q,
            // and near-white ones are left out of both sums.
            if (Q > 0.05f && Q < 0.95f) {
                const float w = float(weight(x, y)) / 65535.0f;
                weightSum += w;
                sum += double(P / Q * w);
            }
        }
    // The divisor is at least 1, so a region with no samples, or with every sample excluded, gives
    // 0.
    return float(sum / std::max(1.0, weightSum));
}

}  // namespace

float RegionSharpness(const uint16_t* image, const uint16_t* weights, int32_t weightRow0, int32_t width,
                      int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    // Missing input or an empty picture measures 0, not an error.
    if (!image || !weights || width <= 0 || height <= 0) return 0.0f;
    x0 = std::clamp(x0, 0, width);
    x1 = std::clamp(x1, 0, width);
    y0 = std::clamp(y0, 0, height);
    y1 = std::clamp(y1, 0, height);
    return SampledSharpness(image, width, height, x0, x1, y0, y1, [&](int32_t x, int32_t y) {
        // weightRow0 lets weights hold only a band of rows, beginning at that picture row.
        return weights[size_t(y - weightRow0) * size_t(width) + size_t(x)];
    });
}

std::optional<float> WindowSharpness(const uint16_t* image, int32_t width, int32_t height, const SRect& window,
                                     SAnalysisPlanes& work) {
    // Missing input or an empty window counts as sharpness 0; only a failed allocation gives
    // nullopt.
    if (!image || width <= 0 || height <= 0) return 0.0f;
    const int32_t x0 = std::clamp(window.x0, 0, width), x1 = std::clamp(window.x1, 0, width);
    const int32_t y0 = std::clamp(window.y0, 0, height), y1 = std::clamp(window.y1, 0, height);
    if (x1 <= x0 || y1 <= y0) return 0.0f;
    const int g = SampleStep(int64_t(width) * height);
    // Counts the samples from x0 in steps of g inside [x0, x1): x0 = 10, x1 = 20 and g = 3 give
    // 10, 13, 16, 19, so 4 columns.
    const int32_t columns = (x1 - 1 - x0) / g + 1, rows = (y1 - 1 - y0) / g + 1;
    // The block read for a sample row: its columns and one more on each side, so that the
    // samples' detail is that of the whole plane. At the picture's own left or right edge a
    // panorama's detail looks at the opposite edge: then the block is the whole row.
    int32_t cx0 = std::max(0, x0 - 1), cx1 = std::min(width, x0 + (columns - 1) * g + 2);
    {
        std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        // The panorama mode is read under the engine lock. The block widens to the whole row only
        // when it already touches a picture edge. For x0 = 10, 4 columns and g = 3, the block is
        // [9, 21).
        if (MP_UI_GetPanoramaMode() != 0 && (cx0 == 0 || cx1 == width)) cx0 = 0, cx1 = width;
    }
    // Each sampled row y as three stacked rows y - 1, y, y + 1 (the picture's edge row again
    // at its top and bottom, as the whole plane repeats it there): the middle row's detail looks
    // only at its own three, so one pass makes every sample's detail.
    std::vector<int32_t> stacked;
    try {
        // Reserving up front moves any allocation failure here, where it is reported as nullopt,
        // instead of into the inserts.
        stacked.reserve(size_t(rows) * 3);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    for (int32_t r = 0; r < rows; ++r) {
        const int32_t y = y0 + r * g;
        // Row y = 0 gives the rows 0, 0, 1, repeating the top row, as the whole plane does.
        stacked.insert(stacked.end(), {std::max(0, y - 1), y, std::min(height - 1, y + 1)});
    }
    // The detail plane made here has rows x 3 rows, each cx1 - cx0 wide.
    if (!work.MakeStacked(image, width, height, stacked, cx0, cx1)) return std::nullopt;
    const size_t bw = size_t(cx1 - cx0);
    const uint16_t* detail = work.detail.get();
    return SampledSharpness(image, width, height, x0, x1, y0, y1, [&](int32_t x, int32_t y) {
        // Sample row y belongs to triple (y - y0) / g; the triple's middle row (+1) holds that
        // sample's detail, at column x - cx0 of the block.
        return detail[(size_t((y - y0) / g) * 3 + 1) * bw + size_t(x - cx0)];
    });
}

float CalcMono16Mean(const uint16_t* map, int32_t width, int32_t height) {
    return float(Mono16Mean(map, width, height));
}

float CalcWeightedEdgeMeasure(const uint16_t* image, const uint16_t* weights, int32_t width, int32_t height) {
    // An allocation failure, reported as nullopt, reads as 0 through this wrapper.
    return float(WeightedEdgeMeasure(image, weights, width, height).value_or(0.0));
}

double Mono16Mean(const uint16_t* map, int width, int height, int stripes) {
    if (!map || width <= 0 || height <= 0) return 0.0;
    // One slot per row lets the stripes write without locks; the slots are added up afterwards in
    // order.
    std::vector<uint64_t> rowSums(size_t(height), 0);
    SWeightJob job{map, width, rowSums.data()};
    TaskFuncParams task;
    task.data = &job;
    MP_MT_RunStripes(&WeightRows, task, height, StripesOf(stripes, height));
    uint64_t total = 0;
    for (uint64_t s : rowSums) total += s;
    // A 2 x 1 map {0, 65535} gives 32767.5.
    return double(total) / (double(width) * double(height));
}

std::optional<double> WeightedEdgeMeasure(const uint16_t* rgb48, const uint16_t* weight, int width,
                                     int height, int stripes) {
    // Missing input measures 0; only an allocation failure gives nullopt.
    if (!rgb48 || !weight || width <= 0 || height <= 0) return 0.0;
    const int step = SampleStep(int64_t(width) * height);
    // Ceiling division: a width of 10 with step 3 gives 4 sample columns (0, 3, 6, 9).
    const int columns = (width + step - 1) / step;
    const int rows = (height + step - 1) / step;
    // nothrow new turns an allocation failure into a null pointer, which is reported as nullopt
    // just below.
    std::unique_ptr<float[]> gradient(new (std::nothrow) float[size_t(columns) * size_t(rows)]);
    std::unique_ptr<double[]> rowSums(new (std::nothrow) double[size_t(rows)]);
    if (!gradient || !rowSums) return std::nullopt;
    SContentJob job{rgb48, weight, width, height, step, columns, gradient.get(), rowSums.get(), 0.f};
    TaskFuncParams task;
    task.data = &job;
    // Both passes use the same stripe count and share the one job.
    const int n = StripesOf(stripes, rows);
    MP_MT_RunStripes(&GradientRows, task, rows, n);
    // The largest gradient over all samples must be known before the second pass can normalise.
    float largest = *std::max_element(gradient.get(), gradient.get() + size_t(columns) * rows);
    // In a flat picture every gradient is 0. The 0.001 floor makes each ratio 0 / 0.001 = 0
    // instead of 0 / 0.
    job.maxGradient = largest > 0.f ? largest : 0.001f;
    MP_MT_RunStripes(&WeightedRows, task, rows, n);
    double total = 0.0;
    for (int r = 0; r < rows; ++r) total += rowSums[size_t(r)];
    // This is the mean of the weighted values over all samples. The weights are raw 0..65535
    // values, so the result scales with them.
    return total / std::max(1.0, double(columns) * double(rows));
}

SDetailWindows::SDetailWindows(int32_t width, int32_t height) : m_width(std::max(0, width)), m_height(std::max(0, height)) {
    // The windows: the 8 x 8 grid's cells widened by half a cell on each side.
    const int32_t mh = (m_height / 8) / 2, mw = (m_width / 8) / 2;
    for (int k = 0; k < 8; ++k) {
        // Edges are computed in int64 before dividing, so k * height cannot overflow, and clamping
        // keeps the outer windows inside the picture. With height 800 (mh 50), window 0 spans rows
        // 0..150 and window 2 spans 150..350.
        m_r0[k] = std::max(0, int32_t(int64_t(k) * m_height / 8) - mh);
        m_r1[k] = std::min(m_height, int32_t(int64_t(k + 1) * m_height / 8) + mh);
        m_c0[k] = std::max(0, int32_t(int64_t(k) * m_width / 8) - mw);
        m_c1[k] = std::min(m_width, int32_t(int64_t(k + 1) * m_width / 8) + mw);
    }
    // The integral image I(x, y) (sum over [0, x) x [0, y)) is needed only where window edges
    // meet: at the edge rows R and edge columns C. Each row's sums up to the edge columns are
    // added into the band of edge rows the row lies in (band b: the rows with b edge rows at or
    // above them); I at edge row R[i] is the sum of bands 0..i. Exact integer sums: neither the
    // order of the rows nor their split into stripes changes the answer.
    m_R.assign(m_r0, m_r0 + 8);
    m_R.insert(m_R.end(), m_r1, m_r1 + 8);
    m_C.assign(m_c0, m_c0 + 8);
    m_C.insert(m_C.end(), m_c1, m_c1 + 8);
    for (std::vector<int32_t>* v : {&m_R, &m_C}) {
        // Sorting and removing duplicates lets edges be found by binary search. For 800 rows, R
        // becomes 0, 50, 150, 250, ..., 750, 800.
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    // There is one band per gap between edge rows plus one at each end, and each band holds a
    // running sum per edge column.
    m_bands.assign((m_R.size() + 1) * m_C.size(), 0);
}

void SDetailWindows::AddRows(const uint16_t* detail, int32_t first, int32_t end) {
    // Rows outside the picture are ignored. Calls for different row ranges accumulate, so a caller
    // can feed the detail plane band by band, provided each row is added once.
    first = std::clamp(first, 0, m_height);
    end = std::clamp(end, first, m_height);
    if (!detail || end <= first || m_width <= 0) return;
    SEdgeSumJob job{detail, first, m_width, &m_R, &m_C, &m_bands, {}};
    TaskFuncParams task;
    task.data = &job;
    // detail must point at picture row first, because EdgeSumRows adds row0 = first to each
    // stripe's row indices.
    MP_MT_RunStripes(&EdgeSumRows, task, end - first, StripesOf(0, end - first));
}

SRect SDetailWindows::Best() const {
    // The whole picture is returned when no window has a positive mean.
    SRect best{0, 0, m_width, m_height};
    if (m_width <= 0 || m_height <= 0) return best;
    const size_t nc = m_C.size(), nr = m_R.size();
    std::vector<uint64_t> I(nr * nc, 0);
    for (size_t i = 0; i < nr; ++i)
        for (size_t j = 0; j < nc; ++j) I[i * nc + j] = (i ? I[(i - 1) * nc + j] : 0) + m_bands[i * nc + j];
    auto at = [&](int32_t r, int32_t c) {
        // r and c are always values taken from m_R and m_C, so lower_bound finds their exact
        // index.
        const size_t i = size_t(std::lower_bound(m_R.begin(), m_R.end(), r) - m_R.begin());
        const size_t j = size_t(std::lower_bound(m_C.begin(), m_C.end(), c) - m_C.begin());
        return I[i * nc + j];
    };
    double bestMean = 0.0;
    for (int k = 0; k < 8; ++k)
        for (int j = 0; j < 8; ++j) {
            // Inclusion-exclusion on the integral image gives the sum over [c0, c1) x [r0, r1).
            const uint64_t s = at(m_r1[k], m_c1[j]) - at(m_r0[k], m_c1[j]) - at(m_r1[k], m_c0[j]) + at(m_r0[k], m_c0[j]);
            const double count = double(std::max<int64_t>(1, int64_t(m_r1[k] - m_r0[k]) * (m_c1[j] - m_c0[j])));
            // The mean per pixel is scaled to 0..1. The strict > keeps the first window on ties,
            // scanning rows k before columns j.
            const double mean = double(s) * (1.0 / 65535.0) / count;
            if (mean > bestMean) {
                bestMean = mean;
                best = SRect{m_c0[j], m_r0[k], m_c1[j], m_r1[k]};
            }
        }
    return best;
}

SRect MostDetailedRect(const uint16_t* detail, int32_t width, int32_t height) {
    // Missing input gives the whole picture, just as Best does for an empty one.
    if (!detail || width <= 0 || height <= 0) return SRect{0, 0, width, height};
    SDetailWindows windows(width, height);
    windows.AddRows(detail, 0, height);
    return windows.Best();
}

std::optional<SRect> MostDetailedRectOf(const uint16_t* image, int32_t width, int32_t height, SAnalysisPlanes& work,
                                        int32_t bandRows) {
    if (!image || width <= 0 || height <= 0) return SRect{0, 0, width, height};
    // A bandRows value below 1 becomes 1, so the loop always advances.
    bandRows = std::max(1, bandRows);
    SDetailWindows windows(width, height);
    for (int32_t first = 0; first < height; first += bandRows) {
        const int32_t end = std::min(height, first + bandRows);
        // One row more on each side: the detail of the band's own rows is then that of the whole plane.
        if (!work.Make(image, width, height, first - 1, end + 1)) return std::nullopt;
        // The offset first - row0 skips the extra row above, so only the band's own rows are
        // summed.
        windows.AddRows(work.detail.get() + size_t(first - work.row0) * size_t(width), first, end);
    }
    return windows.Best();
}

namespace {

// Luminance and detail of `rows` picture rows from image into the two planes (each width x rows).
void FillPlanes(const uint16_t* image, int32_t width, int32_t rows, uint16_t* luminance, uint16_t* detail) {
    // The engine lock is held for the whole fill. Because it is a recursive_mutex, a caller that
    // already holds it does not deadlock.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    MP_Params p{};
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.loopstep = 1;
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 2.0f;
    MP_MT_CalcLuminanceMono16(image, nullptr, luminance, width, rows, &p);
    MP_MT_CalcDetailMask(0.25f, 0.0f, 1.0f, 1, std::max(1, MP_UI_GetThreadCount()), width, rows, luminance, detail,
                         &p);
}

}  // namespace

bool MakeAnalysisPlanes(const uint16_t* image, int32_t width, int32_t height, std::vector<uint16_t>& luminance,
                        std::vector<uint16_t>& detail) {
    if (!image || width <= 0 || height <= 0) return false;
    try {
        // Both planes are written whole: kept vectors of the right size are reused unfilled.
        luminance.resize(size_t(width) * size_t(height));
        detail.resize(luminance.size());
    } catch (const std::bad_alloc&) {
        // On failure both planes are cleared, so a caller never sees a mismatched pair.
        luminance.clear();
        detail.clear();
        return false;
    }
    FillPlanes(image, width, height, luminance.data(), detail.data());
    return true;
}

bool SAnalysisPlanes::Make(const uint16_t* image, int32_t width, int32_t height, int32_t first, int32_t end) {
    if (!image || width <= 0 || height <= 0) return false;
    first = std::clamp(first, 0, height);
    end = std::clamp(end, first, height);
    if (end <= first) return false;
    // Reserve only ever grows the buffers, so a repeated Make for bands of the same size allocates
    // once.
    if (!Reserve(size_t(width) * size_t(end - first))) return false;
    row0 = first;
    // The picture pointer moves to row first (3 samples per pixel), so plane row 0 is picture row
    // first, recorded in row0.
    FillPlanes(image + size_t(first) * size_t(width) * 3, width, end - first, luminance.get(), detail.get());
    return true;
}

bool SAnalysisPlanes::MakeStacked(const uint16_t* image, int32_t width, int32_t height,
                                  const std::vector<int32_t>& rows, int32_t left, int32_t right) {
    if (!image || width <= 0 || height <= 0 || rows.empty()) return false;
    left = std::clamp(left, 0, width);
    right = std::clamp(right, left, width);
    const int32_t bw = right - left;
    if (bw <= 0) return false;
    const size_t n = size_t(bw) * rows.size();
    try {
        // block only grows, so later calls with fewer rows or narrower blocks reuse it.
        if (block.size() < n * 3) block.resize(n * 3);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (size_t k = 0; k < rows.size(); ++k) {
        // Row indices are clamped again here, so any out-of-range entry repeats the nearest edge
        // row.
        const int32_t y = std::clamp(rows[k], 0, height - 1);
        std::copy_n(image + (size_t(y) * size_t(width) + size_t(left)) * 3, size_t(bw) * 3,
                    block.data() + k * size_t(bw) * 3);
    }
    if (!Reserve(n)) return false;
    // Stacked planes are addressed from block row 0, not from a picture row.
    row0 = 0;
    FillPlanes(block.data(), bw, int32_t(rows.size()), luminance.get(), detail.get());
    return true;
}

bool SAnalysisPlanes::Reserve(size_t n) {
    // The buffers never shrink; capacity is the size both arrays are known to hold.
    if (n <= capacity) return true;
    // The old arrays are freed before new ones are allocated, so old and new never exist together.
    luminance.reset();
    detail.reset();
    capacity = 0;
    luminance.reset(new (std::nothrow) uint16_t[n]);
    detail.reset(new (std::nothrow) uint16_t[n]);
    // On failure both arrays are dropped and capacity stays 0, so the next call tries again.
    if (!luminance || !detail) {
        luminance.reset();
        detail.reset();
        return false;
    }
    capacity = n;
    return true;
}

SAnalysisCounts GiveVerdicts(std::vector<SMeasuredPicture>& list, const SAnalysisThresholds& t) {
    SAnalysisCounts n;
    const int K = int(list.size());
    const double s = t.step;
    for (int k = 0; k < K; ++k) {
        SMeasuredPicture& e = list[size_t(k)];
        // Verdicts are reset on every call; inactive pictures keep 0 and are not counted.
        e.brightness = 0;
        e.sharpness = 0;
        if (!e.active) continue;
        ++n.active;
        // Brightness is -2 below half of dark and -1 below dark; it is +1 above bright and +2
        // above the midpoint between bright and 1. With dark 0.2 and bright 0.8, L of 0.05, 0.15,
        // 0.85 and 0.95 give -2, -1, 1 and 2.
        if (e.L < double(0.5f * t.dark)) e.brightness = -2;
        else if (e.L < double(t.dark)) e.brightness = -1;
        if (e.L > double((t.bright + 1.0f) / 2.0f)) e.brightness = 2;
        else if (e.L > double(t.bright)) e.brightness = 1;
        if (e.brightness) ++n.lc;
        // Sharpness is compared only with the immediate list neighbours, active or not, that have
        // S > 0.001. A picture without such a neighbour gets no sharpness verdict.
        if (e.S > 0.001) {
            const bool prev = k >= 1 && list[size_t(k) - 1].S > 0.001;
            const bool next = k + 1 < K && list[size_t(k) + 1].S > 0.001;
            if (prev || next) {
                const double ps = prev ? list[size_t(k) - 1].S : 0.0, ns = next ? list[size_t(k) + 1].S : 0.0;
                // Level 2 needs the previous neighbour sharper by more than step and the next by
                // more than 0.75 step; level 1 halves both margins. With step 0.2, S 1.0, previous
                // 1.25 and next 1.1, level 2 fails (1.1 < 1.15) but level 1 holds.
                if ((!prev || ps > (1 + s) * e.S) && (!next || ns > (1 + 0.75 * s) * e.S))
                    e.sharpness = 2;
                else if ((!prev || ps > (1 + 0.5 * s) * e.S) && (!next || ns > (1 + 0.25 * s) * e.S))
                    e.sharpness = 1;
            }
        }
        if (e.sharpness) ++n.sc;
        // flagged counts each picture with either verdict once.
        if (e.brightness || e.sharpness) ++n.flagged;
    }
    return n;
}

QString AnalysisReport(const std::vector<SMeasuredPicture>& list, const SAnalysisCounts& n,
                       const std::function<QString(const char*)>& tr) {
    QString r = tr("Belichtungsreihenanalyse: Einleitung") + "<br/>" + "<hr>";
    // With only one active picture the report gives just this note, whatever that picture's
    // brightness verdict.
    if (n.active == 1) return r + "<br/>" + tr("Belichtungsreihenanalyse: Nur 1 Bild aktiv") + "<br/>" + "<hr>";
    if (n.lc == 0 && n.sc == 0)
        return r + "<br/>" +
               tr("Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der "
                  "Belichtungsreihe gefunden.") +
               "<br/>" + "<hr>";
    // The table is indexed by brightness + 2. Index 2 (brightness 0) is never read, because it is
    // looked up only for a non-zero brightness.
    static const char* const kLum[5] = {"Belichtungsreihenanalyse: Lum -2", "Belichtungsreihenanalyse: Lum -1", nullptr,
                                        "Belichtungsreihenanalyse: Lum 1", "Belichtungsreihenanalyse: Lum 2"};
    int f = 0;
    for (const SMeasuredPicture& e : list) {
        if (!e.brightness && !e.sharpness) continue;
        // Only the first five and the last five flagged pictures are listed, with one gap marker
        // at the sixth. With 12 flagged, 0..4 and 7..11 are shown, 5 writes the dots and 6 is
        // skipped; with ten or fewer, all are listed. n must come from GiveVerdicts on this same
        // list.
        if (f < 5 || f >= n.flagged - 5) {
            r += "<br/><b>" + tr("Belichtungsreihenanalyse: BildNr") + QString::asprintf(": %d - ", e.index + 1) +
                 e.fileName.toHtmlEscaped() + "</b><br/>-> ";
            if (e.brightness) r += tr(kLum[e.brightness + 2]);
            if (e.brightness && e.sharpness) r += ", ";
            if (e.sharpness)
                r += tr(e.sharpness == 1 ? "Belichtungsreihenanalyse: Sharp 1" : "Belichtungsreihenanalyse: Sharp 2");
            r += "<br/>";
        } else if (f == 5) {
            r += "<br/>.<br/>.<br/>";
        }
        ++f;
    }
    return r + "<hr>" + "<br/>" + tr("Belichtungsreihenanalyse: mind. 1 Bild aktiv") + "<br/>";
}

std::vector<int> SwitchOffFaulty(std::vector<SMeasuredPicture>& list, int action, int masterIndex) {
    std::vector<int> off;
    SMeasuredPicture* nearest = nullptr;
    for (SMeasuredPicture& e : list) {
        // Action 1 selects brightness verdicts, 2 sharpness verdicts and 3 either; any other value
        // selects none.
        const bool match = (action == 1 && e.brightness) || (action == 2 && e.sharpness) ||
                           (action == 3 && (e.brightness || e.sharpness));
        if (!match || !e.active) continue;
        e.active = false;
        off.push_back(e.index);
        // Only a strictly closer index replaces nearest, so on ties the earlier picture in the
        // list is kept.
        if (!nearest || std::abs(e.index - masterIndex) < std::abs(nearest->index - masterIndex)) nearest = &e;
    }
    const bool anyActive = std::any_of(list.begin(), list.end(), [](const SMeasuredPicture& e) { return e.active; });
    // If no picture is left active, the switched-off picture nearest to the master is turned back
    // on. If nothing was switched off here, nearest is null and nothing changes.
    if (!anyActive && nearest) {
        nearest->active = true;
        // nearest's index was pushed into off above, so find always locates it.
        off.erase(std::find(off.begin(), off.end(), nearest->index));
    }
    return off;
}

}  // namespace stacking
