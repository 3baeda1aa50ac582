// Frame stacking (median, sigma-clipped means, plain mean, running sum) and calibration with
// bias, dark and flat frames. All pictures are RGB48 of one size; every routine holds the engine
// lock (it uses the ungrouped task list) and cuts its rows into stripes by the stripe rule, so
// every row is done exactly once and 1 or N threads give the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Sample.h"
#include "engine/blocks/Scalar.h"
#include "engine/core/TaskPool.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/merge/Fusion.h"

namespace {

// Accepts a size only when both sides are positive and the pixel count is at most 2^31; for
// example, 46341 x 46341 = 2147488281 pixels is turned away.
bool SizeOk(int32_t width, int32_t height) {
    return width > 0 && height > 0 && int64_t(width) * int64_t(height) <= (int64_t(1) << 31);
}

// A float bound in sample units as an integer, NaN as 0, limited far outside 0..65535.
int64_t Bound(double v) {
    // v == v is false only for NaN. Clamping to ±1e9 before the cast keeps the float-to-int64
    // conversion defined for infinities and huge kappa values.
    if (!(v == v)) return 0;
    return int64_t(std::clamp(v, -1.0e9, 1.0e9));
}

// One job is shared read-only by every stripe task. A task writes only its own rows of result and
// only the work and rejected slots chosen by its t.index, so tasks never write the same memory.
struct StackJob {
    int32_t mode = 0;
    int32_t count = 0;
    int32_t firstRow = 0;
    int32_t width = 0;
    const uint16_t* const* frames = nullptr;
    int32_t* result = nullptr;
    float kappaLow = 0.0f, kappaHigh = 0.0f;
    uint16_t* work = nullptr;    // 3 x count values per stripe slot
    int64_t* rejected = nullptr;  // 3 counters per stripe slot
};

// One channel of one pixel: the stacked value; kept receives the number of values kept.
int32_t StackValues(const StackJob& job, uint16_t* v, int32_t* kept) {
    // Mean and sigma are computed for every mode in 0..1 units (samples / 65535), but only modes 2
    // and 3 use sigma. Sigma is the population deviation (var / N).
    const int32_t N = job.count;
    float sum = 0.0f;
    for (int32_t k = 0; k < N; ++k) sum += float(v[k]);
    const float mean = sum / float(N) / 65535.0f;
    float var = 0.0f;
    for (int32_t k = 0; k < N; ++k) {
        const float d = float(v[k]) / 65535.0f - mean;
        var += d * d;
    }
    const float sigma = std::sqrt(var / float(N));
    int64_t total = 0;
    int32_t n = 0;
    switch (job.mode) {
        // Median of the sorted values. For even N this is the upper of the two middle values (N =
        // 4 takes v[2]). It counts as one kept value, so N - 1 are reported as rejected.
        case 1:
            MP_QuickSortUShort(v, 0, N - 1);
            *kept = 1;
            return v[N / 2];
        // Keeps the values within kappaLow x sigma below and kappaHigh x sigma above the median.
        // For median 30000, sigma 0.01 (655.35 samples), kappaLow 2 and kappaHigh 3, the band is
        // about 28689..31966 after Bound truncates.
        case 2: {
            MP_QuickSortUShort(v, 0, N - 1);
            const float m = float(v[N / 2]) / 65535.0f;
            const int64_t lo = Bound(double((m - sigma * job.kappaLow) * 65535.0f));
            const int64_t hi = Bound(double((m + sigma * job.kappaHigh) * 65535.0f));
            for (int32_t k = 0; k < N; ++k)
                if (v[k] >= lo && v[k] <= hi) {
                    total += v[k];
                    ++n;
                }
            break;
        }
        // For each sorted value, w is the mean of up to 9 neighbours in sorted order (i - 4..i +
        // 4, cut at the ends), in sample units. The value is kept when it lies within w - kappaLow
        // x sigma x 65535 .. w + kappaHigh x sigma x 65535. When N is 9 or less, the window at i =
        // 0 is i..i+4 only.
        case 3: {
            MP_QuickSortUShort(v, 0, N - 1);
            for (int32_t i = 0; i < N; ++i) {
                const int32_t a = std::max(i - 4, 0), b = std::min(i + 4, N - 1);
                float w = 0.0f;
                for (int32_t j = a; j <= b; ++j) w += float(v[j]);
                w /= float(b - a + 1);
                const int64_t lo = Bound(double(w - job.kappaLow * 65535.0f * sigma));
                const int64_t hi = Bound(double(w + job.kappaHigh * 65535.0f * sigma));
                if (v[i] >= lo && v[i] <= hi) {
                    total += v[i];
                    ++n;
                }
            }
            break;
        }
        default:  // 0 and any other mode: the plain mean of all frames
            for (int32_t k = 0; k < N; ++k) total += v[k];
            n = N;
            break;
    }
    *kept = n;
    // Integer division truncates. When clipping keeps no value (n = 0), total is 0 and the max
    // makes the result 0 instead of dividing by zero.
    return int32_t(total / std::max(n, 1));
}

// Runs rows t.y0..t.y1 of one stripe. Each channel has its own N-value scratch array inside this
// stripe's slot of job.work, and its own counter in the slot's 3 rejected counters.
void StackStripe(TaskFuncParams t) {
    const StackJob& job = *static_cast<const StackJob*>(t.data);
    const int32_t N = job.count;
    uint16_t* v[3];
    for (int ch = 0; ch < 3; ++ch) v[ch] = job.work + (size_t(t.index) * 3 + size_t(ch)) * size_t(N);
    int64_t* rejected = job.rejected + size_t(t.index) * 3;
    for (int32_t y = t.y0; y < t.y1; ++y) {
        // Frames hold only the band starting at firstRow, but result is the full image. For
        // firstRow 100, y 105 and width 10, the frame index is pixel 50 and the output is pixel
        // 1050.
        const size_t band = size_t(y - job.firstRow) * size_t(job.width);
        int32_t* out = job.result + size_t(y) * size_t(job.width) * 3;
        for (int32_t x = 0; x < job.width; ++x) {
            const size_t i = (band + size_t(x)) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                // The values are copied into scratch because StackValues sorts them in place; the
                // caller's frames stay untouched.
                for (int32_t k = 0; k < N; ++k) v[ch][k] = job.frames[k][i + size_t(ch)];
                int32_t kept = 0;
                out[size_t(x) * 3 + size_t(ch)] = StackValues(job, v[ch], &kept);
                rejected[ch] += N - kept;
            }
        }
    }
}

}  // namespace

// Every pointer and frame is checked before the lock is taken and before anything is written. An
// error return therefore leaves result and the counters unchanged.
int32_t MP_UI_StackFrames(int32_t mode, int32_t count, int32_t firstRow, int32_t endRow, int32_t width,
                          const uint16_t* const* frames, int32_t* result, int64_t* rejectedR, int64_t* rejectedG,
                          int64_t* rejectedB, float kappaLow, float kappaHigh) {
    if (!frames || !result || !rejectedR || !rejectedG || !rejectedB || count < 1) return MP_ZEROPOINTER;
    for (int32_t k = 0; k < count; ++k)
        if (!frames[k]) return MP_ZEROPOINTER;  // a missing frame: no row is written
    if (width <= 0 || firstRow < 0) return MP_NORESOLUTION;
    // An empty row range succeeds without touching the counters.
    if (endRow <= firstRow) return MP_SUCCESS;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    // Twice the thread count in stripes, at least 1. Each stripe index gets its own work area and
    // counters.
    const int32_t stripes = std::max(1, 2 * MP_UI_GetThreadCount());
    // Work arrays and counters of every stripe, had before any row is written.
    std::vector<uint16_t> work;
    std::vector<int64_t> rejected;
    try {
        // For example, 8 stripes and 20 frames give 480 scratch samples.
        work.resize(size_t(stripes) * 3 * size_t(count));
        // Zero-filled so that slots no task used add nothing in the final sum.
        rejected.assign(size_t(stripes) * 3, 0);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    StackJob job;
    job.mode = mode;
    job.count = count;
    job.firstRow = firstRow;
    job.width = width;
    job.frames = frames;
    job.result = result;
    // A NaN kappa becomes 0, which narrows the clip band to its centre value.
    job.kappaLow = kappaLow == kappaLow ? kappaLow : 0.0f;
    job.kappaHigh = kappaHigh == kappaHigh ? kappaHigh : 0.0f;
    job.work = work.data();
    job.rejected = rejected.data();
    TaskFuncParams task;
    task.data = &job;
    // Stripes by the stripe rule over the rows firstRow..endRow: every row exactly once.
    const auto cut = MP_MT_Stripes(endRow - firstRow, stripes);
    int32_t slot = 0;
    for (const auto& [a, b] : cut) {
        TaskFuncParams t = task;
        t.y0 = firstRow + a;
        t.y1 = firstRow + b;
        t.index = slot++;
        // The tasks hold pointers to job, work and rejected, which live on this stack frame. The
        // wait below must finish before they go out of scope.
        MP_MT_StartTask(&StackStripe, t);
    }
    MP_MT_WaitForTasks();
    // The totals are added to the caller's counters rather than stored, so several calls over
    // successive bands accumulate.
    int64_t sums[3] = {};
    for (int32_t s = 0; s < stripes; ++s)
        for (int ch = 0; ch < 3; ++ch) sums[ch] += rejected[size_t(s) * 3 + size_t(ch)];
    *rejectedR += sums[0];
    *rejectedG += sums[1];
    *rejectedB += sums[2];
    // The stop flag is read after every task has finished; on MP_ABORTED some rows may already be
    // written.
    return MP_UI_GetAbort() != 0 ? MP_ABORTED : MP_SUCCESS;
}

// A uint32_t sum holds up to 65537 frames of full-scale 65535 samples (65537 x 65535 =
// 4294967295).
int32_t MP_UI_AddFrameToSum(int32_t width, int32_t height, uint32_t* sum, const uint16_t* frame) {
    if (!sum || !frame) return MP_ZEROPOINTER;
    if (!SizeOk(width, height)) return MP_NORESOLUTION;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
        // A stripe of rows y0..y1 is the contiguous run of samples y0 x width x 3 up to y1 x width
        // x 3.
        for (size_t i = size_t(y0) * size_t(width) * 3; i < size_t(y1) * size_t(width) * 3; ++i) sum[i] += frame[i];
    });
    return MP_UI_GetAbort() != 0 ? MP_ABORTED : MP_SUCCESS;
}

int32_t MP_UI_CalibrateBiasFrame(uint16_t* picture, const uint16_t* bias, int32_t width, int32_t height) {
    if (!picture || !bias) return MP_ZEROPOINTER;
    if (!SizeOk(width, height)) return MP_NORESOLUTION;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const double stamp = MP_GetTimeStamp();
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
        for (size_t i = size_t(y0) * size_t(width) * 3; i < size_t(y1) * size_t(width) * 3; ++i)
            picture[i] = picture[i] > bias[i] ? uint16_t(picture[i] - bias[i]) : 0;
    });
    // The timing goes to stdout on every path past the checks, including an abort.
    std::printf("MP_UI_CalibrateBiasFrame: %f ms \r\n", MP_GetElapsedMs(stamp));
    return MP_UI_GetAbort() != 0 ? MP_ABORTED : MP_SUCCESS;
}

int32_t MP_UI_CalibrateDarkFrame(int32_t iterations, uint16_t* picture, const uint16_t* dark, int32_t width,
                                 int32_t height, int32_t radius, int32_t sigma) {
    // The stamp is taken before the checks so that error returns also print their timing.
    const double stamp = MP_GetTimeStamp();
    const int32_t passes = std::max(1, iterations);
    // The radius is clamped to 0..4096; s = 0 makes the window the pixel alone.
    const int32_t s = std::clamp(radius, 0, 4096);
    int32_t rc = MP_SUCCESS;
    if (!picture || !dark) {
        rc = MP_ZEROPOINTER;
    } else if (!SizeOk(width, height)) {
        rc = MP_NORESOLUTION;
    } else {
        std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        const size_t count = size_t(width) * size_t(height);
        std::unique_ptr<uint16_t[]> scratch(new (std::nothrow) uint16_t[count * 3]);
        std::unique_ptr<uint16_t[]> flags(new (std::nothrow) uint16_t[count]);
        if (!scratch || !flags) {
            rc = MP_OUTOFMEMORY;
        } else {
            uint16_t* F = flags.get();
            // Bit ch is set when the dark frame's channel ch exceeds sigma. With sigma 500, dark
            // (600, 400, 700) gives 0b101.
            auto own = [&](int32_t x, int32_t y) {
                const uint16_t* d = dark + (size_t(y) * size_t(width) + size_t(x)) * 3;
                uint16_t b = 0;
                for (int ch = 0; ch < 3; ++ch)
                    if (int32_t(d[ch]) > sigma) b |= uint16_t(1u << ch);
                return b;
            };
            MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
                for (int32_t y = y0; y < y1; ++y)
                    for (int32_t x = 0; x < width; ++x) {
                        const uint16_t c = own(x, y);
                        // near is the OR of the pixel's own bits and its 4 neighbours, with
                        // borders clamped so an edge pixel reuses itself. Stored in bits 4..6,
                        // this lets pixels beside a hot pixel be treated too, while bits 0..2
                        // still mark the pixel's own hot channels.
                        const uint16_t near = c | own(std::max(x - 1, 0), y) | own(std::min(x + 1, width - 1), y) |
                                              own(x, std::max(y - 1, 0)) | own(x, std::min(y + 1, height - 1));
                        F[size_t(y) * size_t(width) + size_t(x)] = uint16_t(c | (near << 4));
                    }
            });
            float lr, lg, lb;
            MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
            // Luminance weights in 1/16384 fixed point. If they sum to 1, white gives lum about
            // 16383 after the >> 16, which is kept at most 16384 below.
            const uint32_t wr = uint32_t(MP_SliderValue(lr) * 16384.0f), wg = uint32_t(MP_SliderValue(lg) * 16384.0f),
                           wb = uint32_t(MP_SliderValue(lb) * 16384.0f);
            for (int32_t pass = 0; pass < passes; ++pass) {
                // Passes alternate between picture and scratch, so a pass never reads values it
                // wrote itself and results do not depend on the stripe layout. Every pass writes
                // every pixel of its target. The hot flags in F stay fixed across passes.
                const uint16_t* from = pass % 2 == 0 ? picture : scratch.get();
                uint16_t* to = pass % 2 == 0 ? scratch.get() : picture;
                MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
                    for (int32_t y = y0; y < y1; ++y)
                        for (int32_t x = 0; x < width; ++x) {
                            const size_t i = size_t(y) * size_t(width) + size_t(x);
                            const uint16_t* p = from + i * 3;
                            uint16_t* o = to + i * 3;
                            // A pixel with no hot channel in itself or its 4 neighbours is copied
                            // unchanged.
                            if ((F[i] & 0x70) == 0) {
                                o[0] = p[0];
                                o[1] = p[1];
                                o[2] = p[2];
                                continue;
                            }
                            int64_t clean[3] = {}, all[3] = {};
                            int32_t cleanN[3] = {}, allN = 0;
                            // The window is (2s + 1)^2 pixels, clipped at the image edges. Each
                            // channel averages only the neighbours whose own flag for that channel
                            // is clear.
                            for (int32_t yy = std::max(y - s, 0); yy <= std::min(y + s, height - 1); ++yy)
                                for (int32_t xx = std::max(x - s, 0); xx <= std::min(x + s, width - 1); ++xx) {
                                    const size_t j = size_t(yy) * size_t(width) + size_t(xx);
                                    const uint16_t* q = from + j * 3;
                                    ++allN;
                                    for (int ch = 0; ch < 3; ++ch) {
                                        all[ch] += q[ch];
                                        if ((F[j] & (1u << ch)) == 0) {
                                            clean[ch] += q[ch];
                                            ++cleanN[ch];
                                        }
                                    }
                                }
                            const uint32_t lum = std::min<uint32_t>((wr * p[0] + wg * p[1] + wb * p[2]) >> 16, 16384);
                            for (int ch = 0; ch < 3; ++ch) {
                                // If every window pixel is hot in this channel, the plain window
                                // mean is used instead. allN is at least 1 because the window
                                // holds the pixel itself.
                                const int64_t mean = cleanN[ch] > 0 ? clean[ch] / cleanN[ch] : all[ch] / allN;
                                // Blends by brightness: v = (p x lum + mean x (16384 - lum)) /
                                // 16384. With lum 4096, p 8000 and mean 2000, this gives 0.25 x
                                // 8000 + 0.75 x 2000 = 3500. Bright pixels keep more of
                                // themselves.
                                const int64_t v = (int64_t(p[ch]) * lum + mean * (16384 - int64_t(lum))) >> 14;
                                o[ch] = MP_ClampSampleInt(v);
                            }
                        }
                });
            }
            // After an odd number of passes the last result sits in scratch. For example, passes =
            // 1 writes to scratch and is copied back, while passes = 2 ends in picture.
            if (passes % 2 == 1) std::memcpy(picture, scratch.get(), count * 3 * sizeof(uint16_t));
            if (MP_UI_GetAbort() != 0) rc = MP_ABORTED;
        }
    }
    // Prints the clamped radius and the pass count actually used.
    std::printf("MP_UI_CalibrateDarkFrame: s=%d, It=%d, sigma=%d - %f ms \r\n", s, passes, sigma, MP_GetElapsedMs(stamp));
    return rc;
}

int32_t MP_UI_CalibrateFlatFrame(uint16_t* picture, const uint16_t* flat, int32_t width, int32_t height,
                                 float strength) {
    if (!picture || !flat) return MP_ZEROPOINTER;
    if (!SizeOk(width, height)) return MP_NORESOLUTION;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const double stamp = MP_GetTimeStamp();
    // With s = 0 the gain is 1 and the colour term drops out, so every pixel keeps its value; s =
    // 1 applies the full correction.
    const float s = MP_SliderValue(strength);
    float L = 0.0f, Rm = 0.0f, Gm = 0.0f, Bm = 0.0f;
    MP_MT_GetChannelMeans(float(width), float(height), flat, &L, &Rm, &Gm, &Bm);
    float wr, wg, wb;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    // The floor keeps c finite for a black flat.
    const float meanSum = std::max(Rm + Gm + Bm, 0.001f / 65535.0f);
    // Each channel's share of the flat means, relative to an equal third; a grey flat gives 1, 1,
    // 1.
    const float c[3] = {3.0f * Rm / meanSum, 3.0f * Gm / meanSum, 3.0f * Bm / meanSum};
    constexpr float kFloor = 1.0f / 65535.0f;
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
        for (size_t i = size_t(y0) * size_t(width); i < size_t(y1) * size_t(width); ++i) {
            const uint16_t* f = flat + i * 3;
            uint16_t* p = picture + i * 3;
            const float Rf = f[0], Gf = f[1], Bf = f[2];
            // kFloor keeps both divisors positive for a black flat pixel.
            const float lf = std::max(Rf * wr + Gf * wg + Bf * wb, kFloor);
            const float gain = (L * 65535.0f / lf) * s + (1.0f - s);
            // k x fc[ch] is this flat pixel's channel share. With equal means, flat (100, 200,
            // 300) gives shares 0.5, 1, 1.5 and colour factors 1.5, 1.0, 0.5.
            const float k = 3.0f / std::max(Rf + Gf + Bf, kFloor);
            const float fc[3] = {Rf, Gf, Bf};
            for (int ch = 0; ch < 3; ++ch) {
                const float v = float(p[ch]);
                const float out = (c[ch] - k * fc[ch] + 1.0f) * v * gain * s + v * gain * (1.0f - s);
                // A strongly coloured flat pixel makes the colour factor negative: the channel
                // then becomes 0, never a wrapped value.
                p[ch] = MP_ClampSample(out);
            }
        }
    });
    // The means and the strength used are printed with the timing.
    std::printf("MP_UI_CalibrateFlatFrame %f (%f,%f,%f): %f - %f ms \r\n", double(L), double(Rm), double(Gm),
                double(Bm), double(s), MP_GetElapsedMs(stamp));
    return MP_UI_GetAbort() != 0 ? MP_ABORTED : MP_SUCCESS;
}
