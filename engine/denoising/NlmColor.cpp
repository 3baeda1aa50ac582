// Colour non-local-means workers: each of R, G and B has its own patch distance, weight and
// mean. The sharpen twins push each channel away from its mean instead.
#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define QUIETRA_HAVE_AVX2_COLOR 1
#endif

#include "engine/denoising/DenoiseTables.h"
#include "engine/denoising/NlmDenoise.h"
#include "engine/denoising/NlmInternal.h"

namespace {

using nlm::TableIndex;
constexpr int kR = nlm::kMaxColorKL;            // 20
constexpr int kSide = 2 * kR + 1;               // 41
constexpr int kMaxPatch = 2 * kR * (kR + 1) + 1;  // 841 offsets of the largest diamond

// Per-task patch tables, on the task's stack.
struct ColorPatch {
    int K;
    float wp[kSide * kSide];  // by (oy + 20) * 41 + (ox + 20)
    int n;                    // offsets of the full diamond
    int ox[kMaxPatch], oy[kMaxPatch];
    float f[kMaxPatch];

    ColorPatch(int k, float sigma) : K(k) {
        n = nlm::BuildDiamondPatch(K, sigma, kR, kSide, wp, ox, oy, f);
    }
    float W(int x, int y) const { return wp[(y + kR) * kSide + x + kR]; }
};

// Plain loops for one pixel: per-channel sums of weights and weighted values.
void ColorPixelPlain(const SHDJobData& j, const ColorPatch& pt, int L, int x, int y, float sw[3],
                     float sc[3]) {
    const int W = j.width, H = j.height, K = pt.K;
    const float* img = j.floatimage;
    auto C = [&](int px, int py) { return img + (static_cast<size_t>(py) * W + px) * 3; };

    const int kxs = std::max(-K, -x), kxe = std::min(K, W - 1 - x);
    const int kys = std::max(-K, -y), kye = std::min(K, H - 1 - y);
    const bool interior = x - L - K >= 0 && x + L + K < W && y - L - K >= 0 && y + L + K < H;

    static thread_local int pox[kMaxPatch], poy[kMaxPatch];
    static thread_local float pw[kMaxPatch];
    int n = 0;
    float wsum = 0.0f;
    for (int oy = kys; oy <= kye; ++oy) {
        int r = K - std::abs(oy);
        for (int ox = std::max(kxs, -r); ox <= std::min(kxe, r); ++ox) {
            pox[n] = ox;
            poy[n] = oy;
            pw[n] = pt.W(ox, oy);
            wsum += pw[n];
            ++n;
        }
    }
    const float factor = 65535.0f / wsum;

    for (int c = 0; c < 3; ++c) sw[c] = sc[c] = 0.0f;
    const int dys = -std::min(L, y + kys), dye = std::min(L, H - 1 - y - kye);
    for (int dy = dys; dy <= dye; ++dy) {
        const int lr = L - std::abs(dy);
        const int dxs = -std::min(lr, x + kxs), dxe = std::min(lr, W - 1 - x - kxe);
        for (int dx = dxs; dx <= dxe; ++dx) {
            const int ux = x + dx, uy = y + dy;
            float d[3] = {0.0f, 0.0f, 0.0f};
            for (int o = 0; o < n; ++o) {
                const float* a = C(ux + pox[o], uy + poy[o]);
                const float* b = C(x + pox[o], y + poy[o]);
                const float wgt = interior ? pt.f[o] : pw[o];
                for (int c = 0; c < 3; ++c) {
                    float t = a[c] - b[c];
                    d[c] += wgt * (t * t);
                }
            }
            const float* cu = C(ux, uy);
            for (int c = 0; c < 3; ++c) {
                const float w = MP_WeightTable[TableIndex(interior ? d[c] : d[c] * factor)];
                sw[c] += w;
                sc[c] += w * cu[c];
            }
        }
    }
}

#if defined(__SSE2__)
// The weight and value sums of the three channels out of the first three lanes.
inline void StoreChannelSums(__m128 aw, __m128 ac, float sw[3], float sc[3]) {
    alignas(16) float a[4], b[4];
    _mm_store_ps(a, aw);
    _mm_store_ps(b, ac);
    for (int c = 0; c < 3; ++c) {
        sw[c] = a[c];
        sc[c] = b[c];
    }
}

// Interior pixel: the three channel distances of a candidate in the lanes of one vector (the
// fourth lane is ignored), each lane summed in patch order exactly as the plain loop does.
void ColorPixelInterior(const SHDJobData& j, const ColorPatch& pt, int L, int x, int y,
                        const ptrdiff_t* po, __m128* pv, float sw[3], float sc[3]) {
    const int W = j.width, n = pt.n;
    const float* img = j.floatimage;
    const ptrdiff_t centre = (static_cast<ptrdiff_t>(y) * W + x) * 3;
    for (int o = 0; o < n; ++o) pv[o] = _mm_loadu_ps(img + centre + po[o]);
    __m128 aw = _mm_setzero_ps(), ac = _mm_setzero_ps();
    alignas(16) float d[4];
    for (int dy = -L; dy <= L; ++dy) {
        const int lr = L - std::abs(dy);
        const float* rowp = img + centre + (static_cast<ptrdiff_t>(dy) * W - lr) * 3;
        for (int i = 0; i <= 2 * lr; ++i) {
            const float* u = rowp + 3 * i;
            __m128 acc = _mm_setzero_ps();
            for (int o = 0; o < n; ++o) {
                __m128 t = _mm_sub_ps(_mm_loadu_ps(u + po[o]), pv[o]);
                acc = _mm_add_ps(acc, _mm_mul_ps(_mm_set1_ps(pt.f[o]), _mm_mul_ps(t, t)));
            }
            _mm_store_ps(d, acc);
            __m128 w = _mm_setr_ps(MP_WeightTable[TableIndex(d[0])],
                                   MP_WeightTable[TableIndex(d[1])],
                                   MP_WeightTable[TableIndex(d[2])], 0.0f);
            aw = _mm_add_ps(aw, w);
            ac = _mm_add_ps(ac, _mm_mul_ps(w, _mm_loadu_ps(u)));
        }
    }
    StoreChannelSums(aw, ac, sw, sc);
}
#endif

#if defined(QUIETRA_HAVE_AVX2_COLOR)
// The weights of a pair's six channel sums (lanes 1-3 the first candidate's, 4-6 the second's)
// added to the weight and value sums aw and ac in candidate order.
__attribute__((target("avx2"), always_inline)) inline void AddPairWeightsAVX2(const float* u, const float* v,
                                                                             __m256 acc, __m128& aw, __m128& ac) {
    // max(acc, 0) answers 0 for NaN; min(.., 65535) keeps the index inside the table.
    const __m256i idx =
        _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(acc, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f)));
    alignas(32) int32_t i[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(i), idx);
    const float* T = MP_WeightTable;
    const __m128 wu = _mm_setr_ps(T[i[1]], T[i[2]], T[i[3]], 0.0f);
    const __m128 wv = _mm_setr_ps(T[i[4]], T[i[5]], T[i[6]], 0.0f);
    aw = _mm_add_ps(aw, wu);
    ac = _mm_add_ps(ac, _mm_mul_ps(wu, _mm_loadu_ps(u)));
    aw = _mm_add_ps(aw, wv);
    ac = _mm_add_ps(ac, _mm_mul_ps(wv, _mm_loadu_ps(v)));
}

// The six channel sums of the pair (u, v) over the patch.
__attribute__((target("avx2"), always_inline)) inline __m256 PairSumsAVX2(const float* u, const float* v,
                                                                         bool adjacent, int n, const ptrdiff_t* po,
                                                                         const __m256* pv, const __m256* fv) {
    __m256 acc = _mm256_setzero_ps();
    if (adjacent) {
        for (int o = 0; o < n; ++o) {
            const __m256 t = _mm256_sub_ps(_mm256_loadu_ps(u + po[o] - 1), pv[o]);
            acc = _mm256_add_ps(acc, _mm256_mul_ps(fv[o], _mm256_mul_ps(t, t)));
        }
    } else {
        for (int o = 0; o < n; ++o) {
            const __m256 uv = _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(u + po[o] - 1)),
                                                   _mm_loadu_ps(v + po[o]), 1);
            const __m256 t = _mm256_sub_ps(uv, pv[o]);
            acc = _mm256_add_ps(acc, _mm256_mul_ps(fv[o], _mm256_mul_ps(t, t)));
        }
    }
    return acc;
}

// The interior pixel of ColorPixelInterior with two candidates at once: the search diamond's
// candidates are taken in its order (rows top to bottom, columns left to right; co: their
// offsets from the centre, nc of them) in pairs. A vector holds one float before the first
// candidate's sample, its three channels, then the second candidate's three channels and one
// float after them: for two neighbours in a row (adjacent[k]: co[k + 1] = co[k] + 3) that is one
// load of eight floats, otherwise two loads of four. Every channel lane sums its terms in patch
// order with the same separate multiplies and adds, the weight indices are those of TableIndex
// (negative or NaN -> 0, from 65535 on -> 65535, else truncated), and the weights are added in
// candidate order, so the sums are those of the four-lane loop bit for bit. Two pairs of
// neighbours are summed side by side (independent sums, so the adds do not wait on each other).
// pv: room for the centre patch, 8 floats per offset (32-byte aligned); fv: the patch factors,
// each broadcast to 8 floats (FillColorFactorsAVX2). Needs L + K >= 1: the float before a
// candidate's sample is then inside the image.
__attribute__((target("avx2"))) void ColorPixelInteriorAVX2(const SHDJobData& j, const ColorPatch& pt,
                                                            int x, int y, const ptrdiff_t* po,
                                                            const ptrdiff_t* co, const unsigned char* adjacent,
                                                            int nc, float* pvStore, const float* fvStore,
                                                            float sw[3], float sc[3]) {
    const int W = j.width, n = pt.n;
    const float* img = j.floatimage;
    const float* centre = img + (static_cast<ptrdiff_t>(y) * W + x) * 3;
    auto* pv = reinterpret_cast<__m256*>(pvStore);
    const auto* fv = reinterpret_cast<const __m256*>(fvStore);
    for (int o = 0; o < n; ++o)
        pv[o] = _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(centre + po[o] - 1)),
                                     _mm_loadu_ps(centre + po[o]), 1);
    const __m256 zero = _mm256_setzero_ps();
    __m128 aw = _mm_setzero_ps(), ac = _mm_setzero_ps();
    int k = 0;
    for (; k + 4 <= nc; k += 4) {
        if (adjacent[k] && adjacent[k + 2]) {
            const float* u0 = centre + co[k];
            const float* u1 = centre + co[k + 2];
            __m256 acc0 = zero, acc1 = zero;
            for (int o = 0; o < n; ++o) {
                const __m256 c = pv[o], f = fv[o];
                const __m256 t0 = _mm256_sub_ps(_mm256_loadu_ps(u0 + po[o] - 1), c);
                const __m256 t1 = _mm256_sub_ps(_mm256_loadu_ps(u1 + po[o] - 1), c);
                acc0 = _mm256_add_ps(acc0, _mm256_mul_ps(f, _mm256_mul_ps(t0, t0)));
                acc1 = _mm256_add_ps(acc1, _mm256_mul_ps(f, _mm256_mul_ps(t1, t1)));
            }
            AddPairWeightsAVX2(u0, u0 + 3, acc0, aw, ac);
            AddPairWeightsAVX2(u1, u1 + 3, acc1, aw, ac);
        } else {
            for (int i = k; i <= k + 2; i += 2) {
                const float* u = centre + co[i];
                const float* v = centre + co[i + 1];
                AddPairWeightsAVX2(u, v, PairSumsAVX2(u, v, adjacent[i] != 0, n, po, pv, fv), aw, ac);
            }
        }
    }
    for (; k + 2 <= nc; k += 2) {
        const float* u = centre + co[k];
        const float* v = centre + co[k + 1];
        AddPairWeightsAVX2(u, v, PairSumsAVX2(u, v, adjacent[k] != 0, n, po, pv, fv), aw, ac);
    }
    if (k < nc) {
        const float* u = centre + co[k];
        __m128 acc = _mm_setzero_ps();
        for (int o = 0; o < n; ++o) {
            const __m128 t = _mm_sub_ps(_mm_loadu_ps(u + po[o] - 1), _mm256_castps256_ps128(pv[o]));
            acc = _mm_add_ps(acc, _mm_mul_ps(_mm256_castps256_ps128(fv[o]), _mm_mul_ps(t, t)));
        }
        alignas(16) float d[4];
        _mm_store_ps(d, acc);
        const __m128 w = _mm_setr_ps(MP_WeightTable[TableIndex(d[1])], MP_WeightTable[TableIndex(d[2])],
                                     MP_WeightTable[TableIndex(d[3])], 0.0f);
        aw = _mm_add_ps(aw, w);
        ac = _mm_add_ps(ac, _mm_mul_ps(w, _mm_loadu_ps(u)));
    }
    StoreChannelSums(aw, ac, sw, sc);
}

void FillColorFactorsAVX2(const ColorPatch& pt, float* fvStore) {
    for (int o = 0; o < pt.n; ++o) std::fill(fvStore + 8 * o, fvStore + 8 * o + 8, pt.f[o]);
}
#endif

template <bool Sharpen, bool Blend>
void ColorWorker(TaskFuncParams tp) {
    const SHDJobData& j = *static_cast<const SHDJobData*>(tp.data);
    MP_Params* params = tp.params;
    const int W = j.width, H = j.height;
    const int K = std::clamp(j.K, 0, kR), L = std::clamp(j.L, 0, kR);
    const ColorPatch pt(K, j.sigma);
    const float lumr = params->lumr, lumg = params->lumg, lumb = params->lumb;
    const bool geometry = Blend && params->geometry_needed != 0;
    const bool plain = j.plainpath == 1;
#if defined(QUIETRA_HAVE_AVX2_COLOR)
    const bool avx2 = j.plainpath != 2 && nlm::CpuHasAVX2();
    alignas(32) static thread_local float pvStore[8 * kMaxPatch], fvStore[8 * kMaxPatch];
    if (avx2) FillColorFactorsAVX2(pt, fvStore);
    float* const pvWide = pvStore;  // the thread's arrays, looked up once per task
    const float* const fvWide = fvStore;
    // The search diamond's candidates in their order, as offsets from the centre pixel.
    static thread_local ptrdiff_t coStore[kMaxPatch];
    static thread_local unsigned char adjacentStore[kMaxPatch];
    ptrdiff_t* const co = coStore;
    unsigned char* const adjacent = adjacentStore;
    int nc = 0;
    for (int dy = -L; dy <= L; ++dy) {
        const int lr = L - std::abs(dy);
        for (int dx = -lr; dx <= lr; ++dx) co[nc++] = (static_cast<ptrdiff_t>(dy) * W + dx) * 3;
    }
    for (int k = 0; k + 1 < nc; ++k) adjacent[k] = co[k + 1] == co[k] + 3 ? 1 : 0;
    if (nc > 0) adjacent[nc - 1] = 0;
    // The eight-lane loads read one float before a candidate's sample (see above).
    const bool wide = avx2 && L + K >= 1;
#endif
#if defined(__SSE2__)
    ptrdiff_t po[kMaxPatch];
    for (int o = 0; o < pt.n; ++o) po[o] = (static_cast<ptrdiff_t>(pt.oy[o]) * W + pt.ox[o]) * 3;
    static thread_local __m128 pv[kMaxPatch];
#else
    const bool fast = false;
#endif

    for (int y = tp.y0; y < tp.y1; ++y) {
        const bool rowInterior = y - L - K >= 0 && y + L + K < H;
        uint16_t* out = j.dst + static_cast<size_t>(y) * W * 3;
        for (int x = 0; x < W; ++x) {
            const float* c0 = j.floatimage + (static_cast<size_t>(y) * W + x) * 3;
            float res[3];
            float g = 1.0f;
            if (geometry) g = nlm::GeometryOpacity(x, y, W, H, 4, params);
            if (geometry && !(g > 0.0f)) {
                res[0] = c0[0];
                res[1] = c0[1];
                res[2] = c0[2];
            } else {
                float sw[3], sc[3];
#if defined(QUIETRA_HAVE_AVX2_COLOR)
                if (wide && !plain && rowInterior && x - L - K >= 0 && x + L + K < W)
                    ColorPixelInteriorAVX2(j, pt, x, y, po, co, adjacent, nc, pvWide, fvWide, sw, sc);
                else
#endif
#if defined(__SSE2__)
                if (!plain && rowInterior && x - L - K >= 0 && x + L + K < W)
                    ColorPixelInterior(j, pt, L, x, y, po, pv, sw, sc);
                else
#endif
                    ColorPixelPlain(j, pt, L, x, y, sw, sc);
                const float y0 = lumr * c0[0] + lumg * c0[1] + lumb * c0[2];
                const float v = MP_CurveTable[nlm::GradationIndex(y0)];
                const float iv = 1.0f - v;
                for (int c = 0; c < 3; ++c) {
                    const float m = sc[c] / sw[c];
                    if (Sharpen) {
                        res[c] = c0[c] * iv + (2.0f * c0[c] - m) * v;
                        if (!Blend) res[c] = std::clamp(res[c], 0.0f, 1.0f);
                    } else {
                        res[c] = c0[c] * iv + m * v;
                    }
                }
                if (Blend) nlm::LayerAndGeometry(c0, res, j.layermode, j.opacity, g);
            }
            out[3 * x] = MP_FloatToSample(res[0]);
            out[3 * x + 1] = MP_FloatToSample(res[1]);
            out[3 * x + 2] = MP_FloatToSample(res[2]);
        }
    }
}

}  // namespace

void MP_DeNoiseHDStripe(TaskFuncParams tp) { ColorWorker<false, true>(tp); }
void MP_DeNoiseHDStripeFast(TaskFuncParams tp) { ColorWorker<false, false>(tp); }
void MP_HDSharpenStripe(TaskFuncParams tp) { ColorWorker<true, true>(tp); }
void MP_HDSharpenStripeFast(TaskFuncParams tp) { ColorWorker<true, false>(tp); }
