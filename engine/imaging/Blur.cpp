/*
 * Box-blurs 16-bit integer, float-plane and float-RGB images. Each pass is a horizontal
 * running-sum sweep into a work buffer, then a vertical running-sum sweep from that buffer into
 * the destination. The public entry points choose the element type, samples per pixel, channel
 * mask, edge rule and per-pass radii, then call BlurPasses. BlurPasses allocates the work and
 * column-sum buffers, takes the engine lock when running on the task pool, and chains the passes
 * so that the first reads the source and each later one reads the destination. Horizontal tasks
 * split rows, and vertical tasks split columns of one shared column-sum array.
 */
#include "Blur.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "ImagingCommon.h"
#include "engine/core/EngineState.h"
#include "engine/core/TaskPool.h"

namespace {

// Position k of a row or column of n samples: the nearest border sample (clamped) or k modulo n
// (wrap-around).
template <bool Wrap>
inline int Edge(int k, int n) {
    // The C++ remainder keeps the sign of k, so a negative k gives m in (-n, 0) and one added n
    // brings it into range: k = -2, n = 5 gives -2, then 3.
    if constexpr (Wrap) {
        const int m = k % n;
        return m < 0 ? m + n : m;
    } else {
        // Clamping repeats the border sample: with n = 5, k = -3 reads sample 0 and k = 6 reads
        // sample 4.
        return k < 0 ? 0 : (k >= n ? n - 1 : k);
    }
}

// Integer box output: (w x (S >> 8)) >> 8 with w = trunc(65536 / (2r + 1)); the shifts are
// arithmetic, which for the non-negative sums of unsigned data is the logical shift.
template <class T, class Acc>
struct IntBox {
    // Fixed-point reciprocal of the window size, e.g. r = 1 gives 21845.
    Acc w;
    explicit IntBox(int r) : w(Acc(65536 / (2 * r + 1))) {}
    // Shifting the sum before the multiply keeps the product below 2^24 when the window holds at
    // most 32,767 samples of up to 65535. For r = 1 and three samples of 65535: 196605 >> 8 = 767,
    // 21845 x 767 = 16755115, >> 8 = 65449, so full scale comes out slightly below 65535.
    T operator()(Acc s) const { return T((w * (s >> 8)) >> 8); }
};

struct FloatScale {
    float k;
    float operator()(float s) const { return s * k; }
};

struct FloatScaleNonNegative {
    // Like FloatScale, but any scaled result below 0 is written as 0.
    float k;
    float operator()(float s) const {
        const float v = s * k;
        return v < 0.0f ? 0.0f : v;
    }
};

// Leaves sums unscaled; the float RGB pass uses it horizontally so that the whole 1 / (2r + 1)^2
// is applied once, in the vertical sweep.
struct FloatRaw {
    float operator()(float s) const { return s; }
};

// Bit c of M marks channel c as blurred; S plays no part in the test. With S = 3 and M = 5 (binary
// 101), channels 0 and 2 are summed and channel 1 of the output is never written.
template <int S, unsigned M>
constexpr bool Used(int c) {
    return (M >> c) & 1u;
}

// Horizontal running sums over rows [y0, y1) of `in` (S elements per pixel, channels in M).
template <class T, class Acc, int S, unsigned M, bool Wrap, class F>
void HorizontalRows(const T* in, T* out, int w, int r, int y0, int y1, F f) {
    for (int y = y0; y < y1; ++y) {
        const T* a = in + size_t(y) * size_t(w) * S;
        T* o = out + size_t(y) * size_t(w) * S;
        // One running sum per channel; unused channels stay 0 and are never stored.
        Acc s[S] = {};
        // The window for x = 0 is built in full through the edge rule, so with clamping and r = 2
        // it reads samples 0, 0, 0, 1, 2.
        for (int k = -r; k <= r; ++k) {
            const T* p = a + size_t(Edge<Wrap>(k, w)) * S;
            for (int c = 0; c < S; ++c)
                if (Used<S, M>(c)) s[c] = s[c] + Acc(p[c]);
        }
        for (int c = 0; c < S; ++c)
            if (Used<S, M>(c)) o[c] = f(s[c]);
        // Every later pixel costs one add and one subtract per channel, whatever the radius: the
        // sample at `enter` joins the window and the one at `leave` drops out.
        auto step = [&](int x, int enter, int leave) {
            const T* e = a + size_t(enter) * S;
            const T* l = a + size_t(leave) * S;
            T* d = o + size_t(x) * S;
            for (int c = 0; c < S; ++c) {
                if (!Used<S, M>(c)) continue;
                s[c] = s[c] + Acc(e[c]);
                s[c] = s[c] - Acc(l[c]);
                d[c] = f(s[c]);
            }
        };
        // The edge rule is needed only where an index can leave the row. Left of x = r + 1 the
        // leaving index is negative; from w - r on, the entering index reaches w. With w = 10 and
        // r = 2, x = 1..2 wrap or clamp the leaving sample, x = 3..7 use plain indices, and x =
        // 8..9 wrap or clamp the entering one.
        if (w > 2 * r + 1) {
            int x = 1;
            for (; x <= r; ++x) step(x, x + r, Edge<Wrap>(x - r - 1, w));
            for (; x < w - r; ++x) step(x, x + r, x - r - 1);
            for (; x < w; ++x) step(x, Edge<Wrap>(x + r, w), x - r - 1);
        } else {  // rows not wider than 2r + 1: every index through the edge rule
            // With r limited to w - 1, both indices can be out of range for the same x, e.g. w =
            // 3, r = 2.
            for (int x = 1; x < w; ++x) step(x, Edge<Wrap>(x + r, w), Edge<Wrap>(x - r - 1, w));
        }
    }
}

// Vertical running sums down columns [c0, c1) of `in`; cs holds one sum per element of a row.
template <class T, class Acc, int S, unsigned M, bool Wrap, class F>
void VerticalColumns(const T* in, T* out, int w, int h, int r, int c0, int c1, Acc* cs, F f) {
    // With every channel used, the element loop runs flat over the columns with no per-channel
    // test.
    constexpr bool kAll = M == (1u << S) - 1u;
    const size_t rowLen = size_t(w) * S;
    const size_t e0 = size_t(c0) * S, e1 = size_t(c1) * S;
    // Only this task's slice of cs is cleared and updated, so tasks on disjoint column ranges can
    // share the array.
    for (size_t e = e0; e < e1; ++e) cs[e] = 0;
    // A null add, sub or o skips that step; the priming rows pass null for both sub and o, so they
    // only accumulate.
    auto update = [&](const T* add, const T* sub, T* o) {
        if constexpr (kAll) {
            for (size_t e = e0; e < e1; ++e) {
                Acc v = cs[e];
                if (add) v = v + Acc(add[e]);
                if (sub) v = v - Acc(sub[e]);
                cs[e] = v;
                if (o) o[e] = f(v);
            }
        } else {
            for (size_t e = e0; e < e1; e += S) {
                for (int c = 0; c < S; ++c) {
                    if (!Used<S, M>(c)) continue;
                    Acc v = cs[e + c];
                    if (add) v = v + Acc(add[e + c]);
                    if (sub) v = v - Acc(sub[e + c]);
                    cs[e + c] = v;
                    if (o) o[e + c] = f(v);
                }
            }
        }
    };
    // Rows -r..r-1 are added without output. Row r then completes the window of row 0, and each
    // row y after that adds row y + r and drops row y - r - 1. Clamped with r = 1, row 0 becomes 2
    // x row0 + row1.
    for (int k = -r; k < r; ++k) update(in + size_t(Edge<Wrap>(k, h)) * rowLen, nullptr, nullptr);
    update(in + size_t(Edge<Wrap>(r, h)) * rowLen, nullptr, out);
    for (int y = 1; y < h; ++y)
        update(in + size_t(Edge<Wrap>(y + r, h)) * rowLen,
               in + size_t(Edge<Wrap>(y - r - 1, h)) * rowLen, out + size_t(y) * rowLen);
}

// Everything a stripe task needs, passed through TaskFuncParams::data; cs is null for horizontal
// jobs.
template <class T, class Acc, class F>
struct PassJob {
    const T* in;
    T* out;
    int w, h, r;
    Acc* cs;
    F f;
};

template <class T, class Acc, int S, unsigned M, bool Wrap, class F>
void HorizontalTask(TaskFuncParams t) {
    auto* j = static_cast<const PassJob<T, Acc, F>*>(t.data);
    HorizontalRows<T, Acc, S, M, Wrap>(j->in, j->out, j->w, j->r, t.y0, t.y1, j->f);
}

template <class T, class Acc, int S, unsigned M, bool Wrap, class F>
void VerticalTask(TaskFuncParams t) {
    auto* j = static_cast<const PassJob<T, Acc, F>*>(t.data);
    VerticalColumns<T, Acc, S, M, Wrap>(j->in, j->out, j->w, j->h, j->r, t.y0, t.y1, j->cs, j->f);
}

// Horizontal stripes: rows by the stripe rule; vertical stripes: columns by the same rule.
template <class T, class Acc, int S, unsigned M, bool Wrap, class F>
void Horizontal(bool mt, const T* in, T* out, int w, int h, int r, F f) {
    // Without the task pool, all rows run on the calling thread.
    if (!mt) {
        HorizontalRows<T, Acc, S, M, Wrap>(in, out, w, r, 0, h, f);
        return;
    }
    PassJob<T, Acc, F> job{in, out, w, h, r, nullptr, f};
    TaskFuncParams task;
    task.data = &job;
    MP_MT_RunRowStripes(HorizontalTask<T, Acc, S, M, Wrap, F>, task, h);
}

template <class T, class Acc, int S, unsigned M, bool Wrap, class F>
void Vertical(bool mt, const T* in, T* out, int w, int h, int r, Acc* cs, F f) {
    if (!mt) {
        VerticalColumns<T, Acc, S, M, Wrap>(in, out, w, h, r, 0, w, cs, f);
        return;
    }
    PassJob<T, Acc, F> job{in, out, w, h, r, cs, f};
    TaskFuncParams task;
    task.data = &job;
    // Stripes are taken over the w columns; the last argument is the stripe multiplier times the
    // UI thread count.
    MP_MT_RunStripes(VerticalTask<T, Acc, S, M, Wrap, F>, task, w,
                     int64_t(MP_GetStripeMultiplier()) * MP_UI_GetThreadCount());
}

// Selects the scaling in Pass: fixed-point integer, per-direction float division, or a single
// float division after both sweeps.
enum class Kind { Integer, FloatPlane, FloatRGB };

// Integer window sums fit 32 bits up to a window of 32,767 samples; wider windows sum in 64
// bits with the same results.
inline bool NeedsWideSums(int r) { return int64_t(2) * r + 1 > 32767; }

// One blur pass (horizontal into `work`, vertical into `out`).
template <class T, int S, unsigned M, bool Wrap, Kind K>
void Pass(bool mt, const T* in, T* work, T* out, int w, int h, int r, void* cs) {
    // The accumulator width is chosen per pass from its radius. The sums buffer is sized for
    // 64-bit entries, so it holds either width.
    if constexpr (K == Kind::Integer) {
        if (NeedsWideSums(r)) {
            IntBox<T, int64_t> f(r);
            Horizontal<T, int64_t, S, M, Wrap>(mt, in, work, w, h, r, f);
            Vertical<T, int64_t, S, M, Wrap>(mt, work, out, w, h, r, static_cast<int64_t*>(cs), f);
        } else {
            IntBox<T, int32_t> f(r);
            Horizontal<T, int32_t, S, M, Wrap>(mt, in, work, w, h, r, f);
            Vertical<T, int32_t, S, M, Wrap>(mt, work, out, w, h, r, static_cast<int32_t*>(cs), f);
        }
    } else if constexpr (K == Kind::FloatPlane) {
        // Each direction divides by its own window size, so the final result is the mean over the
        // (2r + 1)^2 box.
        const float inv = 1.0f / float(2 * r + 1);
        Horizontal<T, float, S, M, Wrap>(mt, in, work, w, h, r, FloatScale{inv});
        Vertical<T, float, S, M, Wrap>(mt, work, out, w, h, r, static_cast<float*>(cs),
                                       FloatScaleNonNegative{inv});
    } else {
        // For example, r = 1 gives k = 1/9, applied once in the vertical sweep.
        const float k = 1.0f / float(2 * r + 1) / float(2 * r + 1);
        Horizontal<T, float, S, M, Wrap>(mt, in, work, w, h, r, FloatRaw{});
        Vertical<T, float, S, M, Wrap>(mt, work, out, w, h, r, static_cast<float*>(cs),
                                       FloatScale{k});
    }
}

// Runs the passes of the given radii (each already limited to width - 1; radii of 0 or less are
// skipped). The first pass reads the source, every later pass the destination. `work` is the
// caller's work buffer or null to allocate one.
template <class T, int S, unsigned M, bool Wrap, Kind K>
int BlurPasses(const std::vector<int>& radii, bool mt, int w, int h, const T* src, T* dst,
               T* work) {
    // With no positive radius, dst is left exactly as it was and is not filled from src.
    if (std::none_of(radii.begin(), radii.end(), [](int r) { return r > 0; })) return MP_SUCCESS;
    // elements counts every sample of the image; sumBytes gives one 64-bit column sum per sample
    // of a row, which is also enough for 32-bit and float sums.
    size_t elements, sumBytes;
    if (!imaging::CheckedSize(size_t(w), size_t(h), S, &elements) ||
        !imaging::CheckedSize(size_t(w), S, sizeof(int64_t), &sumBytes))
        return MP_OUTOFMEMORY;
    // A fresh work buffer is touched page by page: large ones come in huge-page-sized pieces.
    struct FreeDeleter {
        void operator()(void* p) const { std::free(p); }
    };
    // A caller's work buffer stays the caller's; one allocated here is released on every return
    // path.
    std::unique_ptr<T, FreeDeleter> own;
    if (!work) {
        if (elements > SIZE_MAX / sizeof(T)) return MP_OUTOFMEMORY;
        own.reset(static_cast<T*>(MP_AllocateLarge(elements * sizeof(T))));
        if (!own) return MP_OUTOFMEMORY;
        work = own.get();
    }
    std::unique_ptr<unsigned char[]> sums(new (std::nothrow) unsigned char[sumBytes]);
    if (!sums) return MP_OUTOFMEMORY;
    // The engine lock is taken only for task-pool runs. It is recursive, so a thread already
    // holding it can call in again.
    std::unique_lock<std::recursive_mutex> lock(MP_EngineLock(), std::defer_lock);
    if (mt) lock.lock();
    try {
        // Within a pass, the horizontal sweep writes only work and the vertical sweep reads only
        // work, so dst may equal src.
        const T* in = src;
        // Each pass after the first blurs the previous result held in dst.
        for (int r : radii) {
            if (r <= 0) continue;
            Pass<T, S, M, Wrap, K>(mt, in, work, dst, w, h, r, sums.get());
            in = dst;
        }
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    return MP_SUCCESS;
}

// Keeps the radius at most w - 1: width 1 gives 0, and that pass is skipped.
inline int Limit(int r, int w) { return std::min(r, w - 1); }

// trunc(size / passes) for each of `passes` passes (at most MP_BLUR_MAX_PASSES: the callers
// refuse larger counts first).
std::vector<int> EvenRadii(int size, int passes, int w) {
    std::vector<int> radii;
    if (passes <= 0) return radii;
    // size = 10 and passes = 3 give three passes of radius 3.
    radii.assign(size_t(std::min(passes, MP_BLUR_MAX_PASSES)), Limit(size / passes, w));
    return radii;
}

// `total` dealt out over `passes` passes, `each` at most to a pass (the last ones take what is
// left, possibly 0), every radius held below the width.
std::vector<int> ShareOut(int total, int passes, int each, int w) {
    std::vector<int> radii;
    int remaining = total;
    for (int i = 0; i < passes; ++i) {
        // Total 10 over 3 passes at most 4 each gives radii 4, 4, 2.
        const int r = std::min(remaining, each);
        remaining -= r;
        radii.push_back(Limit(r, w));
    }
    return radii;
}

bool TooManyPasses(int passes) { return passes > MP_BLUR_MAX_PASSES; }

// A pass count read from a parameter record: NaN and negative counts give 0, larger ones the cap.
float CappedPasses(float P) {
    // NaN fails the comparison, so it lands here along with 0 and negative counts.
    if (!(P > 0.0f)) return 0.0f;
    return std::min(P, float(MP_BLUR_MAX_PASSES));
}

bool BadSize(int w, int h) { return w <= 0 || h <= 0; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Parameter members (calling thread, wrap-around)

int MP_BlurShortBufferParams(int width, int height, const int16_t* src, int16_t* dst, int,
                             int, const MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (BadSize(width, height)) return MP_SUCCESS;
    // The radius divides by the capped, untruncated count, while the pass count is truncated. R =
    // 10, P = 2.5 gives 2 passes of radius 4.
    const float R = params->p[0][0], P = CappedPasses(params->p[1][0]);
    const int passes = imaging::TruncToInt(P);
    if (passes <= 0) return MP_SUCCESS;
    const int r = Limit(imaging::TruncToInt(R / P), width);
    std::vector<int> radii(size_t(passes), r);
    return BlurPasses<int16_t, 1, 1u, true, Kind::Integer>(radii, false, width, height, src, dst,
                                                           nullptr);
}

int MP_BlurUnsignedShortBufferParams(int width, int height, const uint16_t* src, uint16_t* dst,
                                     int, int, const MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (BadSize(width, height)) return MP_SUCCESS;
    const int total = imaging::TruncToInt(params->p[0][0]);
    const int passes = imaging::TruncToInt(CappedPasses(params->p[1][0]));
    if (passes <= 0 || total <= 0) return MP_SUCCESS;
    // The 64-bit sum keeps total + 1 from overflowing. Total 10 over 3 passes gives each = 3,
    // radii 3, 3, 3, and 1 is left undealt.
    const int each = int((int64_t(total) + 1) / passes);
    return BlurPasses<uint16_t, 1, 1u, true, Kind::Integer>(ShareOut(total, passes, each, width), false, width,
                                                            height, src, dst, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Kernel-size members (task pool, clamped edges)

int MP_MT_BlurShortBufferKernelSize(int size, int passes, int width, int height,
                                    const int16_t* src, int16_t* dst, int, int) {
    if (!src || !dst) return MP_ZEROPOINTER;
    if (BadSize(width, height)) return MP_SUCCESS;
    if (TooManyPasses(passes)) return MP_OUTOFMEMORY;
    // Clamped edges on the task pool; without a positive radius, dst keeps its contents.
    return BlurPasses<int16_t, 1, 1u, false, Kind::Integer>(EvenRadii(size, passes, width), true,
                                                            width, height, src, dst, nullptr);
}

int MP_MT_BlurShortBufferKernelSizeWork(int size, int passes, int width, int height,
                                        const int16_t* src, int16_t* dst, int, int,
                                        int16_t* work) {
    if (!src || !dst) return MP_ZEROPOINTER;
    if (BadSize(width, height)) return MP_SUCCESS;
    if (TooManyPasses(passes)) return MP_OUTOFMEMORY;
    std::vector<int> radii = EvenRadii(size, passes, width);
    // The success check comes before the work check, so a null work buffer is accepted when
    // nothing would be blurred.
    if (std::none_of(radii.begin(), radii.end(), [](int r) { return r > 0; })) return MP_SUCCESS;
    if (!work) return MP_OUTOFMEMORY;
    return BlurPasses<int16_t, 1, 1u, false, Kind::Integer>(radii, true, width, height, src, dst,
                                                            work);
}

int MP_MT_BlurUnsignedShortBufferKernelSize(int size, int passes, int width, int height,
                                            const uint16_t* src, uint16_t* dst, int, int) {
    if (!src || !dst) return MP_ZEROPOINTER;
    if (BadSize(width, height) || passes <= 0 || size <= 0) return MP_SUCCESS;
    if (TooManyPasses(passes)) return MP_OUTOFMEMORY;
    // Size 10 over 3 passes gives each = 4 and radii 4, 4, 2.
    const int each = int((int64_t(size) + passes - 1) / passes);  // ceil(size / passes)
    return BlurPasses<uint16_t, 1, 1u, false, Kind::Integer>(ShareOut(size, passes, each, width), true, width,
                                                             height, src, dst, nullptr);
}

int MP_MT_BlurUnsignedShortBufferKernelSizeWork(int size, int passes, int width, int height,
                                                const uint16_t* src, uint16_t* dst, int, int,
                                                uint16_t* work) {
    if (!src || !dst) return MP_ZEROPOINTER;
    if (BadSize(width, height)) return MP_SUCCESS;
    if (TooManyPasses(passes)) return MP_OUTOFMEMORY;
    std::vector<int> radii = EvenRadii(size, passes, width);
    if (std::none_of(radii.begin(), radii.end(), [](int r) { return r > 0; })) return MP_SUCCESS;
    if (!work) return MP_OUTOFMEMORY;
    return BlurPasses<uint16_t, 1, 1u, false, Kind::Integer>(radii, true, width, height, src, dst,
                                                             work);
}

namespace {

int RGB48KernelSize(int size, int passes, int width, int height, const uint16_t* src,
                    uint16_t* dst, uint16_t* work, bool ownWork) {
    // Here an empty image returns MP_BLUR_NORESOLUTION, and it is tested before the pointers.
    if (BadSize(width, height)) return MP_BLUR_NORESOLUTION;
    if (!src || !dst) return MP_ZEROPOINTER;
    if (TooManyPasses(passes)) return MP_OUTOFMEMORY;
    std::vector<int> radii = EvenRadii(size, passes, width);
    // With no blur to do, dst receives a byte copy of src: 6 bytes per pixel for three 16-bit
    // channels. memmove tolerates overlapping buffers.
    if (radii.empty() || radii[0] <= 0) {
        size_t bytes;
        if (src != dst && imaging::CheckedSize(size_t(width), size_t(height), 6, &bytes))
            std::memmove(dst, src, bytes);
        return MP_SUCCESS;
    }
    // ownWork lets BlurPasses allocate the buffer; otherwise the caller must supply one.
    if (!ownWork && !work) return MP_OUTOFMEMORY;
    // M = 7 blurs all three channels.
    return BlurPasses<uint16_t, 3, 7u, false, Kind::Integer>(radii, true, width, height, src, dst,
                                                             work);
}

// One pass in one direction. In place, the pass reads a copy of the source.
int RGB48OneDirection(bool horizontal, int size, int width, int height, const uint16_t* src,
                      uint16_t* dst) {
    if (BadSize(width, height)) return MP_BLUR_NORESOLUTION;
    if (!src || !dst) return MP_ZEROPOINTER;
    // A single pass uses size itself as the radius, limited to width - 1.
    const int r = Limit(size, width);
    if (r <= 0) return MP_SUCCESS;
    size_t elements, sumBytes;
    if (!imaging::CheckedSize(size_t(width), size_t(height), 3, &elements) ||
        !imaging::CheckedSize(size_t(width), 3, sizeof(int64_t), &sumBytes))
        return MP_OUTOFMEMORY;
    std::unique_ptr<uint16_t[]> copy;
    // In place, a sweep would read neighbours it has already overwritten, so it reads a private
    // copy instead.
    if (src == dst) {
        copy.reset(new (std::nothrow) uint16_t[elements]);
        if (!copy) return MP_OUTOFMEMORY;
        std::memcpy(copy.get(), src, elements * 2);
        src = copy.get();
    }
    std::unique_ptr<unsigned char[]> sums(new (std::nothrow) unsigned char[sumBytes]);
    if (!sums) return MP_OUTOFMEMORY;
    // This path always locks, as it always runs on the task pool.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    try {
        // The same 32/64-bit choice as in Pass.
        if (NeedsWideSums(r)) {
            IntBox<uint16_t, int64_t> f(r);
            if (horizontal)
                Horizontal<uint16_t, int64_t, 3, 7u, false>(true, src, dst, width, height, r, f);
            else
                Vertical<uint16_t, int64_t, 3, 7u, false>(true, src, dst, width, height, r,
                                                          reinterpret_cast<int64_t*>(sums.get()), f);
        } else {
            IntBox<uint16_t, int32_t> f(r);
            if (horizontal)
                Horizontal<uint16_t, int32_t, 3, 7u, false>(true, src, dst, width, height, r, f);
            else
                Vertical<uint16_t, int32_t, 3, 7u, false>(true, src, dst, width, height, r,
                                                          reinterpret_cast<int32_t*>(sums.get()), f);
        }
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    return MP_SUCCESS;
}

}  // namespace

int MP_MT_BlurRGB48BufferKernelSize(int size, int passes, int width, int height,
                                    const uint16_t* src, uint16_t* dst, int, int) {
    return RGB48KernelSize(size, passes, width, height, src, dst, nullptr, true);
}

int MP_MT_BlurRGB48BufferKernelSizeWork(int size, int passes, int width, int height,
                                        const uint16_t* src, uint16_t* dst, int, int,
                                        uint16_t* work) {
    return RGB48KernelSize(size, passes, width, height, src, dst, work, false);
}

int MP_MT_BlurRGB48BufferHorizontal(int size, int width, int height, const uint16_t* src,
                                    uint16_t* dst) {
    return RGB48OneDirection(true, size, width, height, src, dst);
}

int MP_MT_BlurRGB48BufferVertical(int size, int width, int height, const uint16_t* src,
                                  uint16_t* dst) {
    return RGB48OneDirection(false, size, width, height, src, dst);
}

int MP_MT_BlurRBBufferKernelSize(int size, int passes, int width, int height,
                                 const uint16_t* src, uint16_t* dst, int, int) {
    if (!src || !dst) return MP_ZEROPOINTER;
    if (BadSize(width, height)) return MP_SUCCESS;
    if (TooManyPasses(passes)) return MP_OUTOFMEMORY;
    // M = 5 blurs channels 0 and 2 only; channel 1 of dst is not written by the passes.
    return BlurPasses<uint16_t, 3, 5u, false, Kind::Integer>(EvenRadii(size, passes, width), true,
                                                             width, height, src, dst, nullptr);
}

int MP_BlurFloatBufferKernelSize(int size, int passes, int width, int height, const float* src,
                                 float* dst, int, int) {
    if (!src || !dst) return MP_ZEROPOINTER;
    if (BadSize(width, height)) return MP_SUCCESS;
    if (TooManyPasses(passes)) return MP_OUTOFMEMORY;
    // The single-plane float blur runs on the calling thread.
    return BlurPasses<float, 1, 1u, false, Kind::FloatPlane>(EvenRadii(size, passes, width), false,
                                                             width, height, src, dst, nullptr);
}

int MP_MT_BlurFloatRGBBufferKernelSize(int size, int passes, int width, int height,
                                       const float* src, float* dst, int, int) {
    if (!src || !dst) return MP_ZEROPOINTER;
    if (BadSize(width, height)) return MP_SUCCESS;
    if (TooManyPasses(passes)) return MP_OUTOFMEMORY;
    // The three-channel float blur runs on the task pool.
    return BlurPasses<float, 3, 7u, false, Kind::FloatRGB>(EvenRadii(size, passes, width), true,
                                                           width, height, src, dst, nullptr);
}
