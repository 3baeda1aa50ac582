// Luminance non-local-means workers: the candidate weight depends on the luminance patch
// distance; R, G and B of the candidates are averaged with that weight.
#include <algorithm>
#include <cstring>

#include <immintrin.h>

#include "engine/denoising/DenoiseTables.h"
#include "engine/denoising/NlmDenoise.h"
#include "engine/denoising/NlmInternal.h"

namespace nlm {
int g_plainPath = 0;
}

void MP_DeNoiseSetPlainPath(int on) { nlm::g_plainPath = (on == 1 || on == 2) ? on : 0; }
int MP_DeNoiseGetPlainPath() { return nlm::g_plainPath; }

namespace {

using nlm::TableIndex;

// Patch tables of one task: the full diamond of radius K in patch order (rows top to bottom,
// columns left to right), its weights and the fixed interior factors wp * 65535 / sum(wp).
template <int K>
struct LumPatch {
    static constexpr int kSide = 2 * K + 1;
    static constexpr int kCount = 2 * K * (K + 1) + 1;
    float wp[kSide * kSide];  // by (oy + K) * side + (ox + K)
    int ox[kCount], oy[kCount];
    float f[kCount];

    explicit LumPatch(float sigma) { nlm::BuildDiamondPatch(K, sigma, K, kSide, wp, ox, oy, f); }
    float W(int x, int y) const { return wp[(y + K) * kSide + x + K]; }
};

// The sums of one pixel by the plain loops: clipped patch and window at the border, fixed
// factors in the interior. sums = (sum w, sum wR, sum wG, sum wB).
template <int K>
void LumPixelPlain(const SHDJobData& j, const LumPatch<K>& pt, int L, int x, int y,
                   float sums[4]) {
    const int W = j.width, H = j.height;
    const float* img = j.floatimage;
    auto Y = [&](int px, int py) { return img[(static_cast<size_t>(py) * W + px) * 4 + 3]; };

    const int kxs = std::max(-K, -x), kxe = std::min(K, W - 1 - x);
    const int kys = std::max(-K, -y), kye = std::min(K, H - 1 - y);
    const bool interior = x - L - K >= 0 && x + L + K < W && y - L - K >= 0 && y + L + K < H;

    int pox[LumPatch<K>::kCount], poy[LumPatch<K>::kCount];
    float pw[LumPatch<K>::kCount], pyv[LumPatch<K>::kCount];
    int n = 0;
    float wsum = 0.0f;
    for (int oy = kys; oy <= kye; ++oy) {
        int r = K - std::abs(oy);
        for (int ox = std::max(kxs, -r); ox <= std::min(kxe, r); ++ox) {
            pox[n] = ox;
            poy[n] = oy;
            pw[n] = pt.W(ox, oy);
            pyv[n] = Y(x + ox, y + oy);
            wsum += pw[n];
            ++n;
        }
    }

    float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    const int dys = -std::min(L, y + kys), dye = std::min(L, H - 1 - y - kye);
    for (int dy = dys; dy <= dye; ++dy) {
        const int lr = L - std::abs(dy);
        const int dxs = -std::min(lr, x + kxs), dxe = std::min(lr, W - 1 - x - kxe);
        for (int dx = dxs; dx <= dxe; ++dx) {
            const int ux = x + dx, uy = y + dy;
            int index;
            if (interior) {
                float d = 0.0f;
                for (int o = 0; o < n; ++o) {
                    float t = Y(ux + pox[o], uy + poy[o]) - pyv[o];
                    d += pt.f[o] * (t * t);
                }
                index = TableIndex(d);
            } else {
                float d = 0.0f;
                for (int o = 0; o < n; ++o) {
                    float t = Y(ux + pox[o], uy + poy[o]) - pyv[o];
                    d += pw[o] * (t * t);
                }
                d = d / wsum;
                index = TableIndex(65535.0f * d);
            }
            const float w = MP_WeightTable[index];
            const float* c = img + (static_cast<size_t>(uy) * W + ux) * 4;
            sw += w;
            sr += w * c[0];
            sg += w * c[1];
            sb += w * c[2];
        }
    }
    sums[0] = sw;
    sums[1] = sr;
    sums[2] = sg;
    sums[3] = sb;
}

// Interior pixel with precomputed offsets. First sweep: sum f(o) dY^2 of every candidate into
// the candidate buffer, one candidate row at a time, vectorised over the candidates of a row
// (each lane sums its candidate in patch order exactly as the plain loop does; rows are padded
// to whole groups of 4 lanes, the padding lanes are computed and never read). Second sweep: weights
// looked up and accumulated in candidate order. (R, G, B, 1) x w gives sum w in the fourth lane
// with the same additions as the plain loop's separate sum.
inline int PaddedRow(int m) { return (m + 3) & ~3; }

template <int K>
void FirstSweepSSE(const float* __restrict yp, size_t centre, ptrdiff_t W, int L,
                   const LumPatch<K>& pt, const ptrdiff_t* po, const float* pyv,
                   float* __restrict buf) {
    constexpr int kN = LumPatch<K>::kCount;
    float* row = buf;
    for (int dy = -L; dy <= L; ++dy) {
        const int lr = L - std::abs(dy);
        const int mp = PaddedRow(2 * lr + 1);
        const float* base = yp + (centre + dy * W - lr);
        for (int i = 0; i < mp; i += 4) {
            const float* b = base + i;
            __m128 acc;
            {
                __m128 t = _mm_sub_ps(_mm_loadu_ps(b + po[0]), _mm_set1_ps(pyv[0]));
                acc = _mm_mul_ps(_mm_set1_ps(pt.f[0]), _mm_mul_ps(t, t));
            }
            for (int o = 1; o < kN; ++o) {
                __m128 t = _mm_sub_ps(_mm_loadu_ps(b + po[o]), _mm_set1_ps(pyv[o]));
                acc = _mm_add_ps(acc, _mm_mul_ps(_mm_set1_ps(pt.f[o]), _mm_mul_ps(t, t)));
            }
            _mm_storeu_ps(row + i, acc);
        }
        row += mp;
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
#define QUIETRA_HAVE_AVX2_PATH 1
template <int K>
__attribute__((target("avx2"))) void FirstSweepAVX2(const float* __restrict yp, size_t centre,
                                                    ptrdiff_t W, int L, const LumPatch<K>& pt,
                                                    const ptrdiff_t* po, const float* pyv,
                                                    float* __restrict buf) {
    constexpr int kN = LumPatch<K>::kCount;
    __m256 pv[kN], fv[kN];
    for (int o = 0; o < kN; ++o) {
        pv[o] = _mm256_set1_ps(pyv[o]);
        fv[o] = _mm256_set1_ps(pt.f[o]);
    }
    float* row = buf;
    for (int dy = -L; dy <= L; ++dy) {
        const int lr = L - std::abs(dy);
        const int mp = PaddedRow(2 * lr + 1);
        const float* base = yp + (centre + dy * W - lr);
        int i = 0;
        for (; i + 8 <= mp; i += 8) {
            const float* b = base + i;
            __m256 t = _mm256_sub_ps(_mm256_loadu_ps(b + po[0]), pv[0]);
            __m256 acc = _mm256_mul_ps(fv[0], _mm256_mul_ps(t, t));
            for (int o = 1; o < kN; ++o) {
                t = _mm256_sub_ps(_mm256_loadu_ps(b + po[o]), pv[o]);
                acc = _mm256_add_ps(acc, _mm256_mul_ps(fv[o], _mm256_mul_ps(t, t)));
            }
            _mm256_storeu_ps(row + i, acc);
        }
        if (i < mp) {  // one group of 4 left
            const float* b = base + i;
            __m128 t = _mm_sub_ps(_mm_loadu_ps(b + po[0]), _mm256_castps256_ps128(pv[0]));
            __m128 acc = _mm_mul_ps(_mm256_castps256_ps128(fv[0]), _mm_mul_ps(t, t));
            for (int o = 1; o < kN; ++o) {
                t = _mm_sub_ps(_mm_loadu_ps(b + po[o]), _mm256_castps256_ps128(pv[o]));
                acc = _mm_add_ps(acc, _mm_mul_ps(_mm256_castps256_ps128(fv[o]), _mm_mul_ps(t, t)));
            }
            _mm_storeu_ps(row + i, acc);
        }
        row += mp;
    }
}
#endif

bool HasAVX2() {
#if defined(QUIETRA_HAVE_AVX2_PATH)
    return nlm::CpuHasAVX2();
#else
    return false;
#endif
}

template <int K>
void LumPixelInterior(const SHDJobData& j, const LumPatch<K>& pt, int L, int x, int y,
                      float* __restrict buf, const ptrdiff_t* __restrict po, bool avx2,
                      float sums[4]) {
    constexpr int kN = LumPatch<K>::kCount;
    const ptrdiff_t W = j.width;
    const float* __restrict yp = j.lumfloat;
    const size_t centre = static_cast<size_t>(y) * W + x;
    float pyv[kN];
    for (int o = 0; o < kN; ++o) pyv[o] = yp[centre + po[o]];
#if defined(QUIETRA_HAVE_AVX2_PATH)
    if (avx2)
        FirstSweepAVX2<K>(yp, centre, W, L, pt, po, pyv, buf);
    else
#endif
        FirstSweepSSE<K>(yp, centre, W, L, pt, po, pyv, buf);

    const float* img = j.floatimage;
    const __m128 keep = _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, 0));
    const __m128 one3 = _mm_setr_ps(0.0f, 0.0f, 0.0f, 1.0f);
    const __m128 top = _mm_set1_ps(65535.0f);
    __m128 acc = _mm_setzero_ps();
    const float* row = buf;
    for (int dy = -L; dy <= L; ++dy) {
        const int lr = L - std::abs(dy);
        const int m = 2 * lr + 1;
        const float* c = img + (centre + dy * W - lr) * 4;
        int i = 0;
        // Distances are sums of non-negative finite terms: min(d, 65535) then truncation is
        // the table index of the plain loop.
        for (; i + 4 <= m; i += 4) {
            alignas(16) int32_t idx[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(idx),
                            _mm_cvttps_epi32(_mm_min_ps(_mm_loadu_ps(row + i), top)));
            for (int k = 0; k < 4; ++k) {
                const __m128 cv = _mm_or_ps(_mm_and_ps(_mm_loadu_ps(c + 4 * (i + k)), keep), one3);
                acc = _mm_add_ps(acc, _mm_mul_ps(_mm_set1_ps(MP_WeightTable[idx[k]]), cv));
            }
        }
        for (; i < m; ++i) {
            const __m128 cv = _mm_or_ps(_mm_and_ps(_mm_loadu_ps(c + 4 * i), keep), one3);
            acc = _mm_add_ps(acc, _mm_mul_ps(_mm_set1_ps(MP_WeightTable[TableIndex(row[i])]), cv));
        }
        row += PaddedRow(m);
    }
    alignas(16) float a[4];
    _mm_store_ps(a, acc);
    sums[0] = a[3];
    sums[1] = a[0];
    sums[2] = a[1];
    sums[3] = a[2];
}

template <int K, bool Blend>
void LumBlockWorker(TaskFuncParams tp) {
    const SHDJobData& j = *static_cast<const SHDJobData*>(tp.data);
    MP_Params* params = tp.params;
    const int W = j.width, H = j.height;
    const int L = std::clamp(j.L, 0, nlm::kMaxLumL);
    const int step = std::max(1, tp.count);
    const LumPatch<K> pt(j.sigma);
    const float lumr = params->lumr, lumg = params->lumg, lumb = params->lumb;
    const bool geometry = Blend && params->geometry_needed != 0;
    const bool plain = j.plainpath == 1 || j.lumfloat == nullptr || j.candidates == nullptr;
    float* buf = plain ? nullptr : j.candidates[tp.index];
    const bool avx2 = HasAVX2() && j.plainpath != 2;

    ptrdiff_t po[LumPatch<K>::kCount];
    for (int o = 0; o < LumPatch<K>::kCount; ++o)
        po[o] = static_cast<ptrdiff_t>(pt.oy[o]) * W + pt.ox[o];

    const int xin0 = L + K, xin1 = W - L - K;  // interior columns [xin0, xin1)
    const int xend = std::min(tp.x1, W);
    // The task's columns are visited in tiles of kTile image columns, each tile over all rows
    // of the block: the rows around a tile stay in the core's cache while the tile moves down.
    // Every pixel is computed on its own, so the order does not change any result.
    constexpr int kTile = 256;
    for (int tx = std::max(0, tp.x0) / kTile * kTile; tx < xend; tx += kTile) {
      const int txe = std::min(xend, tx + kTile);
      int xs = tp.x0;
      if (xs < tx) xs += (tx - xs + step - 1) / step * step;
      for (int y = tp.y0; y < tp.y1; ++y) {
        const bool rowInterior = y - L - K >= 0 && y + L + K < H;
        uint16_t* out = j.dst + static_cast<size_t>(y) * W * 3;
        for (int x = xs; x < txe; x += step) {
            const size_t ox = static_cast<size_t>(x);
            const float* c0 = j.floatimage + (static_cast<size_t>(y) * W + x) * 4;
            float res[3];
            float g = 1.0f;
            if (geometry) g = nlm::GeometryOpacity(x, y, W, H, j.georow, params);
            if (geometry && !(g > 0.0f)) {
                res[0] = c0[0];
                res[1] = c0[1];
                res[2] = c0[2];
            } else {
                float sums[4];
                if (!plain && rowInterior && x >= xin0 && x < xin1)
                    LumPixelInterior<K>(j, pt, L, x, y, buf, po, avx2, sums);
                else
                    LumPixelPlain<K>(j, pt, L, x, y, sums);
                const float y0 = lumr * c0[0] + lumg * c0[1] + lumb * c0[2];
                const float v = MP_CurveTable[nlm::GradationIndex(y0)];
                const float iv = 1.0f - v;
                if (j.sharpen) {
                    // Sharpen: v = 2o - e, then a further fifth of the step, S = v + 0.2 (v - o).
                    for (int c = 0; c < 3; ++c) {
                        const float e = sums[c + 1] / sums[0];
                        const float t = 2.0f * c0[c] - e;
                        const float s = t + 0.2f * (t - c0[c]);
                        res[c] = v * s + iv * c0[c];
                    }
                } else {
                    const float k = v / sums[0];
                    res[0] = c0[0] * iv + k * sums[1];
                    res[1] = c0[1] * iv + k * sums[2];
                    res[2] = c0[2] * iv + k * sums[3];
                }
                if (Blend) nlm::LayerAndGeometry(c0, res, j.layermode, j.opacity, g);
            }
            out[3 * ox] = MP_FloatToSample(res[0]);
            out[3 * ox + 1] = MP_FloatToSample(res[1]);
            out[3 * ox + 2] = MP_FloatToSample(res[2]);
        }
      }
    }
}

}  // namespace

void MP_DeNoiseLumHDBlockK1(TaskFuncParams tp) { LumBlockWorker<1, true>(tp); }
void MP_DeNoiseLumHDBlockK2(TaskFuncParams tp) { LumBlockWorker<2, true>(tp); }
void MP_DeNoiseLumHDBlockFastK1(TaskFuncParams tp) { LumBlockWorker<1, false>(tp); }
void MP_DeNoiseLumHDBlockFastK2(TaskFuncParams tp) { LumBlockWorker<2, false>(tp); }

void MP_ConvertRGB48ToFloatRGBYStripe(TaskFuncParams tp) {
    const SHDJobData& j = *static_cast<const SHDJobData*>(tp.data);
    const float lumr = tp.params->lumr, lumg = tp.params->lumg, lumb = tp.params->lumb;
    const size_t W = static_cast<size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const uint16_t* s = j.src + y * W * 3;
        float* d = j.floatimage + y * W * 4;
        float* yl = j.lumfloat ? j.lumfloat + y * W : nullptr;
        for (size_t x = 0; x < W; ++x) {
            const float r = s[3 * x] * MP_INV65535;
            const float g = s[3 * x + 1] * MP_INV65535;
            const float b = s[3 * x + 2] * MP_INV65535;
            const float lum = lumr * r + lumg * g + lumb * b;
            d[4 * x] = r;
            d[4 * x + 1] = g;
            d[4 * x + 2] = b;
            d[4 * x + 3] = lum;
            if (yl) yl[x] = lum;
        }
    }
}

void MP_ConvertRGB48ToFloatRGBStripe(TaskFuncParams tp) {
    const SHDJobData& j = *static_cast<const SHDJobData*>(tp.data);
    const size_t W = static_cast<size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const uint16_t* s = j.src + y * W * 3;
        float* d = j.floatimage + y * W * 3;
        for (size_t i = 0; i < 3 * W; ++i) d[i] = s[i] * MP_INV65535;
    }
}
