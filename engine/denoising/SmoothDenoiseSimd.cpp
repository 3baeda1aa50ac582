// Footprint sums of eight neighbouring pixels at once (AVX2). Each lane runs exactly the scalar
// arithmetic of one pixel (the same products and additions in the same sample order, no fused
// multiply-add), so the results are the scalar path's to the last bit; the lanes only hide the
// latency of the five running sums.
#include <cstdint>

#include <immintrin.h>

#include "engine/denoising/SmoothDenoise.h"

namespace sdn {

#if defined(__x86_64__) && defined(__GNUC__)

namespace {

// Byte shuffle that moves channel ch of the pixels held in 16-byte chunk `part` (samples
// 8 part .. 8 part + 7 of the 24) to their lanes (lane k takes sample 3k + ch); other lanes 0.
__m128i Mask(int ch, int part) {
    alignas(16) int8_t m[16];
    for (int k = 0; k < 8; ++k) {
        const int sample = 3 * k + ch - 8 * part;
        const bool here = sample >= 0 && sample < 8;
        m[2 * k] = here ? int8_t(2 * sample) : int8_t(-128);
        m[2 * k + 1] = here ? int8_t(2 * sample + 1) : int8_t(-128);
    }
    return _mm_load_si128(reinterpret_cast<const __m128i*>(m));
}

__attribute__((target("avx2"))) inline __m256 Channel(__m128i x0, __m128i x1, __m128i x2, __m128i m0, __m128i m1,
                                                      __m128i m2) {
    const __m128i v = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(x0, m0), _mm_shuffle_epi8(x1, m1)),
                                   _mm_shuffle_epi8(x2, m2));
    return _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(v));
}

__attribute__((target("avx2"))) void Sums8AVX2(const uint16_t* lp, const uint16_t* src, ptrdiff_t centre,
                                               const int32_t* l0, const FlatFootprint& flat, const float* W,
                                               const float* E, float out[5][8]) {
    const __m256i L0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(l0));
    static const __m128i kR0 = Mask(0, 0), kR1 = Mask(0, 1), kR2 = Mask(0, 2);
    static const __m128i kG0 = Mask(1, 0), kG1 = Mask(1, 1), kG2 = Mask(1, 2);
    static const __m128i kB0 = Mask(2, 0), kB1 = Mask(2, 1), kB2 = Mask(2, 2);
    __m256 sw = _mm256_setzero_ps(), sr = sw, sg = sw, sb = sw, se = sw;
    const ptrdiff_t* off = flat.offset.data();
    const float* D = flat.weight.data();
    const size_t n = flat.offset.size();
    for (size_t i = 0; i < n; ++i) {
        const ptrdiff_t p = centre + off[i];  // first lane's sample
        const __m256i l1 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lp + p)));
        const __m256i a = _mm256_abs_epi32(_mm256_sub_epi32(L0, l1));
        const __m256 w = _mm256_mul_ps(_mm256_set1_ps(D[i]), _mm256_i32gather_ps(W, a, 4));
        // The 24 samples of the eight pixels, split into R, G and B (8 x 16 bits each).
        const uint16_t* c = src + 3 * p;
        const __m128i x0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
        const __m128i x1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + 8));
        const __m128i x2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + 16));
        const __m256 R = Channel(x0, x1, x2, kR0, kR1, kR2);
        const __m256 G = Channel(x0, x1, x2, kG0, kG1, kG2);
        const __m256 B = Channel(x0, x1, x2, kB0, kB1, kB2);
        sw = _mm256_add_ps(sw, w);
        sr = _mm256_add_ps(sr, _mm256_mul_ps(w, R));
        sg = _mm256_add_ps(sg, _mm256_mul_ps(w, G));
        sb = _mm256_add_ps(sb, _mm256_mul_ps(w, B));
        const __m256 e = E ? _mm256_i32gather_ps(E, a, 4) : _mm256_cvtepi32_ps(a);
        se = _mm256_add_ps(se, _mm256_mul_ps(w, e));
    }
    _mm256_storeu_ps(out[0], sw);
    _mm256_storeu_ps(out[1], sr);
    _mm256_storeu_ps(out[2], sg);
    _mm256_storeu_ps(out[3], sb);
    _mm256_storeu_ps(out[4], se);
}

}  // namespace

bool HaveSums8() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has && g_checkedOnly == 0;
}

void FootprintSums8(const uint16_t* lp, const uint16_t* src, ptrdiff_t centre, const int32_t* l0,
                    const FlatFootprint& flat, const float* W, const float* E, float out[5][8]) {
    Sums8AVX2(lp, src, centre, l0, flat, W, E, out);
}

#else

bool HaveSums8() { return false; }
void FootprintSums8(const uint16_t*, const uint16_t*, ptrdiff_t, const int32_t*, const FlatFootprint&, const float*,
                    const float*, float[5][8]) {}

#endif

}  // namespace sdn
