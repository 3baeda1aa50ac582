// Tilt operators: each pixel changes by its distance from a focus line through two
// image-relative points. TiltShift blurs away from the line (a box mean mixed in by a
// transition curve) and rebalances the channels; TiltColor tints away from the line;
// TiltGamma applies a gamma curve away from it.
#include <algorithm>
#include <cmath>
#include <new>
#include <type_traits>
#include <vector>

#include "ColorOperators.h"
#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Scalar.h"
#include "engine/overlays/PowerCurve.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TILT_HAVE_AVX2 1
#endif

namespace {

struct FocusLine {
    float p1x, p1y, p2x, p2y;
    float invW, invH;
    float Distance(int32_t x, int32_t y) const {
        return MP_FocusLineDistance(float(x) * invW, float(y) * invH, p1x, p1y, p2x, p2y);
    }
};

// The four values of a focus line row; a value that is not finite counts as 0.5.
FocusLine ReadFocusLine(const MP_Params* params, int row, int32_t width, int32_t height) {
    auto finite = [](float v) { return std::isfinite(v) ? v : 0.5f; };
    return FocusLine{finite(params->p[row][0]), finite(params->p[row][1]), finite(params->p[row][2]),
                     finite(params->p[row][3]), 1.0f / float(width > 0 ? width : 1),
                     1.0f / float(height > 0 ? height : 1)};
}

// Strided running sums of one picture row, or of two rows added sample by sample (b not null):
// P[c] = v[c] + P[c - q] per channel, so that the samples c0, c0 + q, ..., c1 add up to
// P[c1] - P[c0 - q] (exact integers in any order, also where unsigned arithmetic wraps, as long
// as the final total fits T). In the same pass the sums of the pixels x = xa .. xb - 1 whose
// whole footprint row lies inside (samples x - half, x - half + q, ..., x - half + whole q) are
// added to out: the running sums are made block by block, and each block is added to the pixels
// whose samples end in it while it is still in the first-level cache (their starts lie behind
// it, made already).
// Running sums eight (32-bit) or four (64-bit) at a time, and the samples they take in.
template <class T>
struct SumLanes;
template <>
struct SumLanes<uint32_t> {
    typedef uint32_t Sums __attribute__((vector_size(32)));
    typedef uint16_t Samples __attribute__((vector_size(16)));
};
template <>
struct SumLanes<uint64_t> {
    typedef uint64_t Sums __attribute__((vector_size(32)));
    typedef uint16_t Samples __attribute__((vector_size(8)));
};
template <class T>
constexpr size_t kSumLanes = 32 / sizeof(T);

// P[i] = a[i] (+ b[i]) + P[i - lag] from i on, lag elements at a time, with the sums of the last
// lag elements kept in N vectors (lag at most N vectors' lanes, i >= lag): no sum is read back
// from memory, where a load that only partly overlaps a recent store would wait for it. The
// lanes past lag in the last vector go ahead of the next lag elements and are written over by
// them (or by the caller's loop, which goes on from the returned i).
template <class T, int N>
inline __attribute__((always_inline)) size_t StridedInRegisters(const uint16_t* a, const uint16_t* b, size_t i,
                                                                size_t e, size_t lag, T* P) {
    using Sums = typename SumLanes<T>::Sums;
    using Samples = typename SumLanes<T>::Samples;
    constexpr size_t V = kSumLanes<T>;
    if (i + N * V > e) return i;
    Sums carry[N];
    for (int j = 0; j < N; ++j) __builtin_memcpy(&carry[j], P + (i - lag) + size_t(j) * V, sizeof(Sums));
    for (; i + N * V <= e; i += lag) {
        for (int j = 0; j < N; ++j) {
            Samples v;
            __builtin_memcpy(&v, a + i + size_t(j) * V, sizeof v);
            carry[j] += __builtin_convertvector(v, Sums);
            if (b) {
                __builtin_memcpy(&v, b + i + size_t(j) * V, sizeof v);
                carry[j] += __builtin_convertvector(v, Sums);
            }
            __builtin_memcpy(P + i + size_t(j) * V, &carry[j], sizeof(Sums));
        }
    }
    return i;
}

// AVX-512 and AVX2 copies run where the processor has them (the loader picks one; not under the
// sanitizers, whose start-up runs before the loader's chooser could). Integer sums: the same
// values in any copy.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
#define TILT_TARGET_CLONES
#else
#define TILT_TARGET_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#endif

template <class T>
TILT_TARGET_CLONES void BuildStridedRowAndRuns(const uint16_t* a, const uint16_t* b, int32_t width, int32_t q, int32_t half,
                            int32_t whole, int32_t xa, int32_t xb, T* P, T* out) {
    const size_t n = size_t(width) * 3, lag = std::min(size_t(q) * 3, n);
    // Element i of P ends the run of pixel i / 3 + shift (channel i % 3); its start is
    // i - back, or nothing to take away where that lies before the row.
    const int64_t shift = int64_t(half) - int64_t(whole) * q;
    const size_t back = (size_t(whole) + 1) * size_t(q) * 3;
    if (xa >= xb) xb = xa;
    const size_t r0 = size_t((int64_t(xa) - shift) * 3), r1 = size_t((int64_t(xb) - shift) * 3);
    T* o = out + r0 + shift * 3;  // o[i - r0] is the sum element i ends
    constexpr size_t kBlock = 1536;
    for (size_t s = 0; s < n; s += kBlock) {
        const size_t e = std::min(n, s + kBlock);
        // Where the lag spans a whole vector, vector by vector: each reads only sums made before
        // it. Otherwise pieces of at most lag elements: a piece reads only sums made before it, so
        // each piece is a loop without a carried dependence that the compiler vectorises.
        if (lag >= kSumLanes<T> && e - s >= kSumLanes<T>) {
            size_t i = s;
            for (const size_t f = std::min(e, lag); i < f; ++i) P[i] = T(a[i]) + (b ? T(b[i]) : T(0));
            const size_t vectors = (lag + kSumLanes<T> - 1) / kSumLanes<T>;
            if (i >= lag) {
                // (lag is a multiple of 3 and at least one vector long: two vectors or more)
                if (vectors == 2) i = StridedInRegisters<T, 2>(a, b, i, e, lag, P);
                else if (vectors == 3) i = StridedInRegisters<T, 3>(a, b, i, e, lag, P);
                else if (vectors == 4) i = StridedInRegisters<T, 4>(a, b, i, e, lag, P);
            }
            using Sums = typename SumLanes<T>::Sums;
            using Samples = typename SumLanes<T>::Samples;
            for (; i + kSumLanes<T> <= e; i += kSumLanes<T>) {
                Samples va, vb;
                Sums before;
                __builtin_memcpy(&va, a + i, sizeof va);
                __builtin_memcpy(&before, P + (i - lag), sizeof before);
                Sums sum = __builtin_convertvector(va, Sums) + before;
                if (b) {
                    __builtin_memcpy(&vb, b + i, sizeof vb);
                    sum += __builtin_convertvector(vb, Sums);
                }
                __builtin_memcpy(P + i, &sum, sizeof sum);
            }
            for (; i < e; ++i) P[i] = T(a[i]) + (b ? T(b[i]) : T(0)) + (i >= lag ? P[i - lag] : T(0));
        } else
        for (size_t i = s; i < e;) {
            const size_t m = std::min(e, i < lag ? lag : i + lag);
            const uint16_t* __restrict av = a + i;
            const uint16_t* __restrict bv = b ? b + i : nullptr;
            T* __restrict dst = P + i;
            const size_t len = m - i;
            if (i < lag) {
                if (bv)
                    for (size_t j = 0; j < len; ++j) dst[j] = T(av[j]) + T(bv[j]);
                else
                    for (size_t j = 0; j < len; ++j) dst[j] = T(av[j]);
            } else {
                const T* __restrict before = P + (i - lag);
                if (bv)
                    for (size_t j = 0; j < len; ++j) dst[j] = T(av[j]) + T(bv[j]) + before[j];
                else
                    for (size_t j = 0; j < len; ++j) dst[j] = T(av[j]) + before[j];
            }
            i = m;
        }
        if (xa >= xb) continue;
        size_t i = std::max(s, r0);
        const size_t end = std::min(e, r1);
        for (const size_t f = std::min(end, back); i < f; ++i) o[i - r0] += P[i];
        for (; i < end; ++i) o[i - r0] += T(P[i] - P[i - back]);
    }
}

// For n neighbouring pixels i = 0 .. n - 1, adds the samples c0 + i, c0 + i + q, ..., c1 + i of
// the row whose strided running sums are P (0 <= c0 <= c1, same class) to out[3 i + k].
template <class T>
void AddStridedRun(const T* P, int32_t q, int32_t c0, int32_t c1, int32_t n, T* out) {
    const T* hi = P + size_t(c1) * 3;
    // Pixels whose first sample lies among the first q columns subtract nothing.
    const int32_t plain = std::clamp(q - c0, 0, n);
    size_t i = 0;
    for (const size_t e = size_t(plain) * 3; i < e; ++i) out[i] += hi[i];
    if (plain == n) return;
    const T* lo = P + size_t(c0 - q) * 3;
    for (const size_t e = size_t(n) * 3; i < e; ++i) out[i] += T(hi[i] - lo[i]);
}

// TiltShift's plain worker a whole row at a time: the transition weights of a piece of the
// row first (so that the box sums are made only for rows that need them), then the mean, the
// three mixes, the colour curve and the write of eight pixels side by side. Each lane does the
// per-pixel float operations in the same order (the build never contracts a multiply and an
// add; divisions stay divisions), so the bytes are those of the pixel-by-pixel worker.
constexpr int32_t kRowPiece = 512;

// The focus line as the distance needs it: the direction and its squared length, guarded.
struct LineTerms {
    float p1x, p1y, dx, dy, l2, invW, invH;
    explicit LineTerms(const FocusLine& line)
        : p1x(line.p1x), p1y(line.p1y), dx(line.p2x - line.p1x), dy(line.p2y - line.p1y),
          l2(dx * dx + dy * dy), invW(line.invW), invH(line.invH) {
        if (!(l2 > 0.0f)) l2 = 0.001f;
    }
};

bool CpuHasAvx2() {
#ifdef TILT_HAVE_AVX2
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

#ifdef TILT_HAVE_AVX2
// MP_Minf(a, b): b where b < a, else a (a where either is NaN... as the scalar comparison).
__attribute__((target("avx2"))) inline __m256 MinfLanes(__m256 a, __m256 b) {
    return _mm256_blendv_ps(a, b, _mm256_cmp_ps(b, a, _CMP_LT_OQ));
}

// MP_SampleIndex of each lane: 0 unless above 0, 65535 from 65535 on, else truncated.
__attribute__((target("avx2"))) inline __m256i TableIndexLanes(__m256 v) {
    const __m256 top = _mm256_set1_ps(65535.0f);
    const __m256 capped = _mm256_blendv_ps(v, top, _mm256_cmp_ps(v, top, _CMP_GE_OQ));
    return _mm256_cvttps_epi32(_mm256_and_ps(capped, _mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ)));
}

// MP_FloatToSample of each lane: 0 unless above 0, 65535 from 1 on, else trunc(double(e) x 65535).
__attribute__((target("avx2"))) inline __m256i SampleLanes(__m256 e) {
    const __m256d scale = _mm256_set1_pd(65535.0);
    const __m128i lo = _mm256_cvttpd_epi32(_mm256_mul_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(e)), scale));
    const __m128i hi = _mm256_cvttpd_epi32(_mm256_mul_pd(_mm256_cvtps_pd(_mm256_extractf128_ps(e, 1)), scale));
    __m256i v = _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
    const __m256i full = _mm256_castps_si256(_mm256_cmp_ps(e, _mm256_set1_ps(1.0f), _CMP_GE_OQ));
    v = _mm256_blendv_epi8(v, _mm256_set1_epi32(65535), full);
    return _mm256_and_si256(v, _mm256_castps_si256(_mm256_cmp_ps(e, _mm256_setzero_ps(), _CMP_GT_OQ)));
}

// The transition weights of pixels x0 .. x0 + n - 1 of row y (n rounded up to whole lanes; F
// holds that many); whether any of the n exceeds 0.025, the weight from which the mean is mixed in.
__attribute__((target("avx2"))) bool TransitionLanes(const LineTerms& L, const float* transition, int32_t y,
                                                     int32_t x0, int32_t n, float* F) {
    const float v = float(y) * L.invH;
    const float vy = v - L.p1y;
    const float across = vy * L.dy;
    const __m256 invW = _mm256_set1_ps(L.invW), p1x = _mm256_set1_ps(L.p1x), p1y = _mm256_set1_ps(L.p1y);
    const __m256 dx = _mm256_set1_ps(L.dx), dy = _mm256_set1_ps(L.dy), l2 = _mm256_set1_ps(L.l2);
    const __m256 vv = _mm256_set1_ps(v), acrossv = _mm256_set1_ps(across);
    const __m256 threshold = _mm256_set1_ps(0.025f);
    __m256i xs = _mm256_add_epi32(_mm256_set1_epi32(x0), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    int any = 0;
    for (int32_t i = 0; i < n; i += 8, xs = _mm256_add_epi32(xs, _mm256_set1_epi32(8))) {
        const __m256 u = _mm256_mul_ps(_mm256_cvtepi32_ps(xs), invW);
        const __m256 lambda =
            _mm256_div_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(u, p1x), dx), acrossv), l2);
        const __m256 fx = _mm256_sub_ps(u, _mm256_add_ps(p1x, _mm256_mul_ps(lambda, dx)));
        const __m256 fy = _mm256_sub_ps(vv, _mm256_add_ps(p1y, _mm256_mul_ps(lambda, dy)));
        const __m256 dist = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(fx, fx), _mm256_mul_ps(fy, fy)));
        const __m256 X = MinfLanes(_mm256_add_ps(dist, dist), _mm256_set1_ps(1.0f));
        const __m256 w =
            _mm256_i32gather_ps(transition, TableIndexLanes(_mm256_mul_ps(X, _mm256_set1_ps(65535.0f))), 4);
        _mm256_storeu_ps(F + i, w);
        // Lanes past n (beyond the piece) do not count.
        const int inside = n - i >= 8 ? 0xFF : (1 << (n - i)) - 1;
        any |= _mm256_movemask_ps(_mm256_cmp_ps(w, threshold, _CMP_GT_OQ)) & inside;
    }
    return any != 0;
}

// Pixels 0 .. n - 1 of a piece: source samples s, transition weights F (whole lanes), the box
// sums (3 a pixel) and sample counts of the kept row or null where no pixel of the piece mixes
// in its mean; writes the plain worker's samples to d.
template <class T>
__attribute__((target("avx2"))) void FinishLanes(const float* colourCurve, const uint16_t* s, const float* F,
                                                 const T* sums, const T* counts, int32_t n, uint16_t* d) {
    alignas(32) float S[3][kRowPiece], A[3][kRowPiece], C[kRowPiece];
    alignas(32) int32_t O[3][kRowPiece];
    const int32_t lanes = (n + 7) & ~7;
    for (int32_t i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k) S[k][i] = float(s[3 * i + k]);
    if (sums) {
        for (int32_t i = 0; i < n; ++i) {
            for (int k = 0; k < 3; ++k) A[k][i] = float(sums[3 * i + k]);
            C[i] = float(counts[i]);
        }
    } else {
        std::fill(C, C + n, 0.0f);
    }
    for (int32_t i = n; i < lanes; ++i) {
        for (int k = 0; k < 3; ++k) S[k][i] = A[k][i] = 0.0f;
        C[i] = 0.0f;
    }
    const __m256 inv = _mm256_set1_ps(MP_INV65535), unit = _mm256_set1_ps(1.0f / 65535.0f);
    const __m256 scale = _mm256_set1_ps(65535.0f), one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    const __m256 threshold = _mm256_set1_ps(0.025f);
    for (int32_t i = 0; i < lanes; i += 8) {
        const __m256 w = _mm256_load_ps(F + i);
        const __m256 count = _mm256_load_ps(C + i);
        const __m256 mixed =
            _mm256_and_ps(_mm256_cmp_ps(w, threshold, _CMP_GT_OQ), _mm256_cmp_ps(count, zero, _CMP_GT_OQ));
        __m256 c[3], t[3];
        for (int k = 0; k < 3; ++k) {
            const __m256 src = _mm256_mul_ps(_mm256_load_ps(S[k] + i), inv);
            if (sums) {
                const __m256 a = _mm256_mul_ps(_mm256_div_ps(_mm256_load_ps(A[k] + i), count), unit);
                __m256 m = src;
                for (int r = 0; r < 3; ++r) m = _mm256_add_ps(m, _mm256_mul_ps(_mm256_sub_ps(a, m), w));
                c[k] = _mm256_blendv_ps(src, m, mixed);
            } else {
                c[k] = src;
            }
            t[k] = _mm256_i32gather_ps(colourCurve, TableIndexLanes(_mm256_mul_ps(c[k], scale)), 4);
        }
        const __m256 l1 = _mm256_add_ps(_mm256_add_ps(c[0], c[1]), c[2]);
        const __m256 l2 = _mm256_add_ps(_mm256_add_ps(t[0], t[1]), t[2]);
        const __m256 ratio = _mm256_blendv_ps(one, _mm256_div_ps(l1, l2), _mm256_cmp_ps(l2, zero, _CMP_GT_OQ));
        for (int k = 0; k < 3; ++k)
            _mm256_store_si256(reinterpret_cast<__m256i*>(O[k] + i),
                               SampleLanes(MinfLanes(one, _mm256_mul_ps(t[k], ratio))));
    }
    for (int32_t i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k) d[3 * i + k] = uint16_t(O[k][i]);
}
#endif

}  // namespace

int32_t MP_calcPixelTiltShift(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                              int32_t dstBpp, MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    const MP_KernelReach reach = MP_CalcKernelReach(MP_Slider01(params->p[0][0], 0.0f), 500.0f, params, 500);
    const int32_t r = reach.radius, q = reach.step;
    const float sharpness = MP_Slider01(params->p[1][0], 0.5f) * 3.99f + 0.001f;
    const float ct = MP_Slider01(params->p[2][0], 0.5f);
    const float colortemp = ct < 0.5f ? 2.5f * ct : 10.0f * (ct - 0.375f);
    const FocusLine line = ReadFocusLine(params, 3, width, height);

    MP_OperatorRows rows;
    rows.layerRow = 4;
    rows.geometryRow = 5;
    rows.progressStep = 1;
    rows.outputBlock = true;  // the box mean reads neighbours of the source
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    std::vector<float> tables;
    try {
        tables.resize(2 * 65536);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    float* colourCurve = tables.data();
    float* transition = colourCurve + 65536;
    const double ln2c = std::pow(std::log(2.0), double(colortemp));
    MP_ForTable([&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i) {
            const double x = double(i) / 65535.0;
            colourCurve[i] = float(std::pow(std::log(1.0 + x), double(colortemp)) / ln2c);
            transition[i] = float(std::pow(x, double(sharpness)));
        }
    });
    const int16_t* lx = frame.Params()->lx;
    const uint16_t* source = src;
    // The footprint rows sampled for picture row y: -r + k q from the first inside the picture to
    // the last at or before min(r, height - 1 - y).
    auto rowRange = [=](int32_t y, int32_t& dy0, int32_t& dy1) {
        dy0 = -r;
        while (y + dy0 < 0) dy0 += q;
        dy1 = y + r >= height - 1 ? height - 1 - y : r;
    };
    // The samples x + dx0, x + dx0 + q, ... of a footprint row of half width `half`, clipped:
    // first offset and the number after it; false when none lies inside.
    auto columns = [=](int32_t x, int32_t half, int32_t& dx0, int32_t& n) {
        dx0 = -half;
        if (x + dx0 < 0) dx0 += (-(x + dx0) + q - 1) / q * q;  // first sample inside
        const int32_t dx1 = x + half >= width - 1 ? width - 1 - x : half;
        if (dx1 < dx0) return false;
        n = (dx1 - dx0) / q;
        return true;
    };
    // The box sums of a whole picture row at once, footprint row by footprint row: the strided
    // running sums of each footprint row are made in the worker's row (where they stay in the
    // cache) and added to the row of sums in one vectorisable run. The same integer sums as
    // sample by sample. A kept row holds 3 sums per pixel, the sample counts, the running sums
    // and the count steps; 32 bits hold them whenever the largest count times 65535 fits, 64 bits otherwise.
    // Without memory for the row every pixel walks its samples.
    int64_t maxCount = 0;
    for (int32_t dy = -r; dy <= r; dy += q) maxCount += std::max(0, 2 * lx[MP_MAX_KERNEL_HEIGHT + dy]) / q + 1;
    const bool narrow = maxCount * 65535 <= int64_t(UINT32_MAX);
    const uint64_t pass = MP_NextRowPassId();
    auto fillRow = [=](int32_t y, auto* out) {
        using T = std::remove_pointer_t<decltype(out)>;
        T* count = out + size_t(width) * 3;
        T* P = out + size_t(width) * 4;
        // The counts of the unclipped runs as differences: +c at xa, -c at xb.
        T* steps = out + size_t(width) * 7;
        std::fill(out, out + size_t(width) * 4, T(0));
        std::fill(steps, steps + size_t(width) + 1, T(0));
        int32_t dy0, dy1;
        rowRange(y, dy0, dy1);
        // Sampled footprint rows dy and -dy of the same width are summed before their runs are added.
        auto twin = [&](int32_t dy) {
            return dy != 0 && -dy >= dy0 && -dy <= dy1 && (-dy - dy0) % q == 0 &&
                   lx[MP_MAX_KERNEL_HEIGHT - dy] == lx[MP_MAX_KERNEL_HEIGHT + dy];
        };
        for (int32_t dy = dy0; dy <= dy1; dy += q) {
            const int32_t half = lx[MP_MAX_KERNEL_HEIGHT + dy];
            const bool paired = twin(dy);
            if (paired && dy > 0) continue;  // added with -dy
            const T rows = paired ? 2 : 1;
            const uint16_t* a = source + size_t(y + dy) * size_t(width) * 3;
            // Pixels whose whole footprint row lies inside: samples x - half .. x - half + whole q.
            const int32_t whole = std::max(0, 2 * half) / q;
            const int32_t xa = std::max(half, 0), xb = std::min(width, width - half);
            BuildStridedRowAndRuns(a, paired ? source + size_t(y - dy) * size_t(width) * 3 : nullptr, width, q, half,
                                   whole, xa, xb, P, out);
            if (xa < xb) {
                steps[xa] += rows * T(whole + 1);
                steps[xb] -= rows * T(whole + 1);
            }
            // The clipped pixels at either end.
            for (int32_t x = 0; x < width; ++x) {
                if (x == xa && xa < xb) x = xb;
                if (x >= width) break;
                int32_t dx0, n;
                if (!columns(x, half, dx0, n)) continue;
                AddStridedRun(P, q, x + dx0, x + dx0 + n * q, 1, out + size_t(x) * 3);
                count[x] += rows * T(n + 1);
            }
        }
        T running = 0;
        for (int32_t x = 0; x < width; ++x) {
            running += steps[x];
            count[x] += running;
        }
    };
    // The box sums of pixel (x, y) from the worker's kept row; false when the row cannot be had.
    auto keptSums = [=](int32_t x, int32_t y, int64_t* sum, int64_t& count) {
        auto read = [&](auto* tag) {
            using T = std::remove_pointer_t<decltype(tag)>;
            const T* row = MP_ThreadRow<T>::Row(pass, y, size_t(width) * 8 + 1, [&](T* out) { fillRow(y, out); });
            if (!row) return false;
            for (int k = 0; k < 3; ++k) sum[k] = int64_t(row[size_t(x) * 3 + size_t(k)]);
            count = int64_t(row[size_t(width) * 3 + size_t(x)]);
            return true;
        };
        return narrow ? read(static_cast<uint32_t*>(nullptr)) : read(static_cast<uint64_t*>(nullptr));
    };
    auto effect = [=](int32_t x, int32_t y, MP_Color s) {
        const float X = MP_Minf(2.0f * line.Distance(x, y), 1.0f);
        const float F = transition[MP_SampleTableIndex(X * 65535.0f)];
        MP_Color c = s;
        if (F > 0.025f) {
            // Box mean over the footprint, sampled with the loop step, clipped to the image.
            int64_t sum[3] = {0, 0, 0};
            int64_t count = 0;
            if (!keptSums(x, y, sum, count)) {
                int32_t dy0, dy1;
                rowRange(y, dy0, dy1);
                for (int32_t dy = dy0; dy <= dy1; dy += q) {
                    int32_t dx0, n;
                    if (!columns(x, lx[MP_MAX_KERNEL_HEIGHT + dy], dx0, n)) continue;
                    const uint16_t* p = source + (size_t(y + dy) * size_t(width) + size_t(x + dx0)) * 3;
                    for (int32_t i = 0; i <= n; ++i, p += size_t(q) * 3) {
                        sum[0] += p[0];
                        sum[1] += p[1];
                        sum[2] += p[2];
                        ++count;
                    }
                }
            }
            if (count > 0) {
                const float a[3] = {float(sum[0]) / float(count) * (1.0f / 65535.0f),
                                    float(sum[1]) / float(count) * (1.0f / 65535.0f),
                                    float(sum[2]) / float(count) * (1.0f / 65535.0f)};
                float* cc[3] = {&c.r, &c.g, &c.b};
                for (int k = 0; k < 3; ++k)
                    for (int m = 0; m < 3; ++m) *cc[k] = *cc[k] + (a[k] - *cc[k]) * F;
            }
        }
    // The colour curve rebalances the channels while their sum stays.
        const float t[3] = {colourCurve[MP_SampleTableIndex(c.r * 65535.0f)],
                            colourCurve[MP_SampleTableIndex(c.g * 65535.0f)],
                            colourCurve[MP_SampleTableIndex(c.b * 65535.0f)]};
        const float l1 = c.r + c.g + c.b, l2 = t[0] + t[1] + t[2];
        const float ratio = l2 > 0.0f ? l1 / l2 : 1.0f;
        return MP_Color{MP_Minf(1.0f, t[0] * ratio), MP_Minf(1.0f, t[1] * ratio), MP_Minf(1.0f, t[2] * ratio)};
    };
    // The plain worker a row at a time where the processor has AVX2; the kept row of sums is
    // made at the first piece that mixes in its mean. Without memory for it (or without AVX2)
    // every pixel goes through the effect on its own.
    const LineTerms terms(line);
    auto plainRow = [&](int32_t y, const uint16_t* s, uint16_t* d) {
#ifdef TILT_HAVE_AVX2
        if (CpuHasAvx2()) {
            auto run = [&](auto* tag) {
                using T = std::remove_pointer_t<decltype(tag)>;
                const T* row = nullptr;
                alignas(32) float F[kRowPiece];
                for (int32_t x0 = 0; x0 < width; x0 += kRowPiece) {
                    const int32_t n = std::min(kRowPiece, width - x0);
                    if (TransitionLanes(terms, transition, y, x0, n, F) && !row) {
                        row = MP_ThreadRow<T>::Row(pass, y, size_t(width) * 8 + 1, [&](T* out) { fillRow(y, out); });
                        if (!row) return false;
                    }
                    FinishLanes<T>(colourCurve, s + size_t(x0) * 3, F, row ? row + size_t(x0) * 3 : nullptr,
                                   row ? row + size_t(width) * 3 + size_t(x0) : nullptr, n, d + size_t(x0) * 3);
                }
                return true;
            };
            if (narrow ? run(static_cast<uint32_t*>(nullptr)) : run(static_cast<uint64_t*>(nullptr))) return;
        }
#endif
        for (int32_t x = 0; x < width; ++x) MP_PlainPixel(x, y, s + size_t(x) * 3, d + size_t(x) * 3, effect);
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

int32_t MP_calcPixelTiltColor(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                              int32_t dstBpp, MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    const float band = MP_Slider01(params->p[0][0], 0.0f);
    const float restore = MP_Slider01(params->p[1][0], 0.0f);
    const FocusLine line = ReadFocusLine(params, 2, width, height);
    const float tint[3] = {MP_Slider01(params->p[3][2], 0.5f), MP_Slider01(params->p[3][3], 0.5f),
                           MP_Slider01(params->p[3][4], 0.5f)};
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    auto mix = [=](int32_t x, int32_t y) { return MP_Minf(1.0f, 4.0f * band * line.Distance(x, y)); };
    // Tint x luminance mixed in by M, then the source luminance brought back to degree l.
    // On the line (M = 0) the pixel is kept as it is.
    auto effect = [=](int32_t x, int32_t y, MP_Color s) {
        const float M = mix(x, y);
        if (!(M > 0.0f)) return s;
        const float lum = lr * s.r + lg * s.g + lb * s.b;
        const float n[3] = {tint[0] * lum * M + s.r * (1.0f - M), tint[1] * lum * M + s.g * (1.0f - M),
                            tint[2] * lum * M + s.b * (1.0f - M)};
        const float lum2 = lr * n[0] + lg * n[1] + lb * n[2];
        const float K = restore * lum / (lum2 + 0.001f) + (1.0f - restore);
        return MP_Color{MP_Minf(1.0f, n[0] * K), MP_Minf(1.0f, n[1] * K), MP_Minf(1.0f, n[2] * K)};
    };
    auto plain = [=](int32_t y, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < width; ++x, s += 3, d += 3) {
            const float M = mix(x, y);
            if (!(M > 0.0f)) {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
                continue;
            }
            const float v[3] = {float(s[0]), float(s[1]), float(s[2])};
            const float lum = (lr * v[0] + lg * v[1] + lb * v[2]) / 65535.0f;
            float n[3];
            for (int c = 0; c < 3; ++c) n[c] = tint[c] * 65535.0f * lum * M + v[c] * (1.0f - M);
            const float lum2 = (lr * n[0] + lg * n[1] + lb * n[2]) / 65535.0f;
            const float K = restore * lum / (lum2 + 0.001f) + (1.0f - restore);
            for (int c = 0; c < 3; ++c) d[c] = MP_ClampSample(MP_Minf(65535.0f, n[c] * K));
        }
    };
    MP_OperatorRows rows;
    rows.layerRow = 4;
    rows.geometryRow = 5;
    rows.progressStep = 8;
    return MP_RunPixelOperator(width, height, src, dst, dstBpp, params, rows, effect, plain);
}

int32_t MP_calcPixelTiltGamma(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                              int32_t dstBpp, MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    const float g0 = (1.0f - MP_Slider01(params->p[0][0], 0.5f)) * 1.8f + 0.1f;
    const float gamma = g0 <= 1.0f ? g0 : g0 * g0 * g0;
    const float falloff = MP_Slider01(params->p[1][0], 0.0f) + 0.5f;
    const FocusLine line = ReadFocusLine(params, 2, width, height);

    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    std::vector<float> curve;
    std::vector<int32_t> fixed;
    try {
        curve.resize(65536);
        fixed.resize(65536);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    // One curve for both workers: the integer table is the float curve in sample units, with
    // black kept black.
    float* T = curve.data();
    int32_t* Ti = fixed.data();
    MP_FillPowerCurveTable(T, gamma);
    // Gamma 1 is the identity in sample units (the truncated float table would lower about
    // half of all samples by one).
    const bool identity = gamma == 1.0f;
    MP_ForTable([&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i) Ti[i] = identity ? i : MP_FloatToSample(T[i]);
    });
    Ti[0] = 0;
    T[0] = 0.0f;
    auto weight = [=](int32_t x, int32_t y) {
        const float d = line.Distance(x, y);
        const float K = MP_Minf(1.0f, std::pow(d * d, falloff));
        return K > 0.0f ? K : 0.0f;
    };
    auto effect = [=](int32_t x, int32_t y, MP_Color s) {
        const float K = weight(x, y);
        return MP_Color{s.r * (1.0f - K) + K * T[MP_SampleTableIndex(s.r * 65535.0f)],
                        s.g * (1.0f - K) + K * T[MP_SampleTableIndex(s.g * 65535.0f)],
                        s.b * (1.0f - K) + K * T[MP_SampleTableIndex(s.b * 65535.0f)]};
    };
    auto plain = [=](int32_t y, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < width; ++x, s += 3, d += 3) {
            const int64_t w = MP_FixedWeight14(weight(x, y));
            for (int c = 0; c < 3; ++c) d[c] = uint16_t((w * Ti[s[c]] + (16384 - w) * int64_t(s[c])) >> 14);
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plain); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
