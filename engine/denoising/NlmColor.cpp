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
// The interior pixel of ColorPixelInterior with two candidates at once: the search diamond's
// candidates are taken in its order (rows top to bottom, columns left to right; co: their
// offsets from the centre, nc of them) in pairs, the low half of a vector the first of a pair,
// the high half the second. Every lane sums its channel's terms in patch order with the same
// separate multiplies and adds, and the weights are added in candidate order, so the sums are
// those of the four-lane loop bit for bit. pv: room for the centre patch, 8 floats per offset
// (32-byte aligned); fv: the patch factors, each broadcast to 8 floats (FillColorFactorsAVX2).
__attribute__((target("avx2"))) void ColorPixelInteriorAVX2(const SHDJobData& j, const ColorPatch& pt,
                                                            int x, int y, const ptrdiff_t* po,
                                                            const ptrdiff_t* co, int nc,
                                                            float* pvStore, const float* fvStore,
                                                            float sw[3], float sc[3]) {
    const int W = j.width, n = pt.n;
    const float* img = j.floatimage;
    const float* centre = img + (static_cast<ptrdiff_t>(y) * W + x) * 3;
    auto* pv = reinterpret_cast<__m256*>(pvStore);
    const auto* fv = reinterpret_cast<const __m256*>(fvStore);
    for (int o = 0; o < n; ++o) {
        const __m128 v = _mm_loadu_ps(centre + po[o]);
        pv[o] = _mm256_insertf128_ps(_mm256_castps128_ps256(v), v, 1);
    }
    __m128 aw = _mm_setzero_ps(), ac = _mm_setzero_ps();
    const auto add = [&](const float* u, const float* d) {
        const __m128 w = _mm_setr_ps(MP_WeightTable[TableIndex(d[0])], MP_WeightTable[TableIndex(d[1])],
                                     MP_WeightTable[TableIndex(d[2])], 0.0f);
        aw = _mm_add_ps(aw, w);
        ac = _mm_add_ps(ac, _mm_mul_ps(w, _mm_loadu_ps(u)));
    };
    alignas(32) float d[8];
    int k = 0;
    for (; k + 2 <= nc; k += 2) {
        const float* u = centre + co[k];
        const float* v = centre + co[k + 1];
        __m256 acc = _mm256_setzero_ps();
        for (int o = 0; o < n; ++o) {
            const __m256 uv = _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(u + po[o])),
                                                   _mm_loadu_ps(v + po[o]), 1);
            const __m256 t = _mm256_sub_ps(uv, pv[o]);
            acc = _mm256_add_ps(acc, _mm256_mul_ps(fv[o], _mm256_mul_ps(t, t)));
        }
        _mm256_store_ps(d, acc);
        add(u, d);
        add(v, d + 4);
    }
    if (k < nc) {
        const float* u = centre + co[k];
        __m128 acc = _mm_setzero_ps();
        for (int o = 0; o < n; ++o) {
            const __m128 t = _mm_sub_ps(_mm_loadu_ps(u + po[o]), _mm256_castps256_ps128(pv[o]));
            acc = _mm_add_ps(acc, _mm_mul_ps(_mm256_castps256_ps128(fv[o]), _mm_mul_ps(t, t)));
        }
        _mm_store_ps(d, acc);
        add(u, d);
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
    ptrdiff_t* const co = coStore;
    int nc = 0;
    for (int dy = -L; dy <= L; ++dy) {
        const int lr = L - std::abs(dy);
        for (int dx = -lr; dx <= lr; ++dx) co[nc++] = (static_cast<ptrdiff_t>(dy) * W + dx) * 3;
    }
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
                if (avx2 && !plain && rowInterior && x - L - K >= 0 && x + L + K < W)
                    ColorPixelInteriorAVX2(j, pt, x, y, po, co, nc, pvWide, fvWide, sw, sc);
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
