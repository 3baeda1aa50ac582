// Keystone, horizon, rotation and perspective correction: the four geometry operators of the
// shipped operator definitions. Each is an inverse mapping (EffectsCommon.h) in single
// precision; square roots, arc tangents and logarithms are taken in double and rounded.
#include "Effects.h"
#include "EffectsCommon.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

using namespace mp_effects;

// Rows: 0 keystone top/bottom, 1 keystone left/right, 2 stretch top/bottom, 3 stretch
// left/right, 4 layer row, 5 geometry row.
int32_t MP_calcPixelTrapez(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                           int32_t, MP_Params* params) {
    const float a = (Slider(params->p[0][0]) - 0.5f) * 2.0f;
    const float b = (Slider(params->p[1][0]) - 0.5f) * 2.0f;
    const float c = (Slider(params->p[2][0]) - 0.5f) * 2.0f;
    const float d = (Slider(params->p[3][0]) - 0.5f) * 2.0f;
    const float w = float(width), h = float(height);
    auto rowMap = [=](int32_t y) {
        return [=](int32_t x, float& sx, float& sy) {
            sx = float(x);
            sy = float(y);
            // 1. Horizontal keystone: rows are pushed together toward one edge and each row is
            // narrowed by m on both sides.
            if (a < 0.0f) {
                const float s = -a;
                sy = (1.0f - s) * sy + h * s * (2.0f / (2.0f - sy / h) - 1.0f);
                const float m = w * 0.25f * s * (1.0f - sy / h);
                sx = m + (sx / w) * (w - 2.0f * m);
            } else if (a > 0.0f) {
                sy = (1.0f - a) * sy + a * h * (1.0f - (2.0f / (sy / h + 1.0f) - 1.0f));
                const float m = w * 0.25f * a * (sy / h);
                sx = m + (sx / w) * (w - 2.0f * m);
            }
            // 2. Vertical keystone, the same with the axes exchanged.
            if (b < 0.0f) {
                const float s = -b;
                sx = (1.0f - s) * sx + w * s * (2.0f / (2.0f - sx / w) - 1.0f);
                const float m = h * 0.25f * s * (1.0f - sx / w);
                sy = m + (sy / h) * (h - 2.0f * m);
            } else if (b > 0.0f) {
                sx = (1.0f - b) * sx + b * w * (1.0f - (2.0f / (sx / w + 1.0f) - 1.0f));
                const float m = h * 0.25f * b * (sx / w);
                sy = m + (sy / h) * (h - 2.0f * m);
            }
            // 3. and 4. Stretches toward one edge.
            if (c < 0.0f) sy = h - (1.0f + c * 0.5f) * (h - sy);
            else if (c > 0.0f) sy = (1.0f - c * 0.5f) * sy;
            if (d < 0.0f) sx = w - (1.0f + d * 0.5f) * (w - sx);
            else if (d > 0.0f) sx = (1.0f - d * 0.5f) * sx;
            return Inside(sx, sy, w, h);
        };
    };
    return RunInverseMapping<Edge::Black>(width, height, src, dst, params, 4, 8, NoPrepare, rowMap);
}

namespace {

// The polar values of pixels x0 .. x0 + n - 1 of a turned row (n <= kMappingTile) and the
// source positions taken from them.
struct TurnPolarSpan {
    float r[kMappingTile];
    float a[kMappingTile];  // atan2(dy, dx) rounded to single precision
};

struct TurnSetting {
    const float* table;
    float alpha, twist, q, cx, cy, w, h;
};

// Radii from pixel `from` on.
inline void TurnRadii(const TurnSetting& t, float dy, int32_t x0, int32_t from, int32_t n, TurnPolarSpan& s) {
    for (int32_t i = from; i < n; ++i) {
        const float dx = float(x0 + i) - t.cx;
        s.r[i] = SqrtF(dx * dx + dy * dy) * t.q;
    }
}

// Pixels from..n - 1 of the span: source position from the polar values (sign -1 takes the
// arc tangents negated: the row mirrored about the centre row), then the sample there.
inline void TurnSample(const TurnSetting& t, const TurnPolarSpan& p, float sign, int32_t from, int32_t n,
                       int32_t w, int32_t h, const uint16_t* src, uint16_t* out) {
    out += size_t(from) * 3;
    for (int32_t i = from; i < n; ++i, out += 3) {
        const float r = p.r[i];
        float theta = (sign < 0.0f ? -p.a[i] : p.a[i]) + t.alpha;
        if (t.twist != 0.0f) theta = theta + r * t.twist;
        const SineCos sc = LookupSineCos(t.table, theta);
        const float sx = t.cx - r * sc.s, sy = t.cy + r * sc.c;
        if (!Inside(sx, sy, t.w, t.h)) out[0] = out[1] = out[2] = 0;
        else SampleShort(sx, sy, w, h, src, out);
    }
}

#if defined(__x86_64__)
// Eight neighbouring pixels side by side; each lane does the scalar steps above in the same
// order (no fused multiply-add: the build keeps products and sums apart), the square root in
// double rounded to single, the table index truncated, the clamp rule of the bilinear sample
// with its 14-bit weights in integers (every partial sum stays below 2^31). Returns the number
// of pixels done, a multiple of 8; the caller finishes the rest with the scalar steps.
__attribute__((target("avx2"))) int32_t TurnRadiiAvx2(const TurnSetting& t, float dy, int32_t x0, int32_t n,
                                                      TurnPolarSpan& s) {
    const __m256 cx = _mm256_set1_ps(t.cx), dy2 = _mm256_set1_ps(dy * dy), q = _mm256_set1_ps(t.q);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256 dx = _mm256_sub_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x0 + i), lane)), cx);
        const __m256 d2 = _mm256_add_ps(_mm256_mul_ps(dx, dx), dy2);
        const __m128 lo = _mm256_cvtpd_ps(_mm256_sqrt_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(d2))));
        const __m128 hi = _mm256_cvtpd_ps(_mm256_sqrt_pd(_mm256_cvtps_pd(_mm256_extractf128_ps(d2, 1))));
        _mm256_storeu_ps(s.r + i, _mm256_mul_ps(_mm256_set_m128(hi, lo), q));
    }
    return i;
}

// atan(k / 8) for k = 0 .. 8 from the C library.
const double* ArcTangentSteps() {
    static const struct Steps {
        double v[9];
        Steps() {
            for (int k = 0; k <= 8; ++k) v[k] = std::atan(k * 0.125);
        }
    } steps;
    return steps.v;
}

// atan2(y, x) of four lanes in double, within a few units of 1e-16 of the true value (relative
// for angles below atan(1/16)): t = min(|x|, |y|) / max(|x|, |y|), c = t rounded to eighths,
// atan t = atan c + atan u with u = (t - c) / (1 + t c), |u| <= 1/16, and atan u by its series
// up to u^13 (the next term is below 1e-18 of u); then the octant and y's sign. Lanes with
// x or y zero or not a number give no meaningful value (the caller leaves them to the library).
__attribute__((target("avx2"))) __m256d ArcTangent4(__m256d y, __m256d x, __m256d valid, const double* steps) {
    const __m256d sign = _mm256_set1_pd(-0.0);
    const __m256d ax = _mm256_andnot_pd(sign, x), ay = _mm256_andnot_pd(sign, y);
    const __m256d t = _mm256_and_pd(_mm256_div_pd(_mm256_min_pd(ax, ay), _mm256_max_pd(ax, ay)), valid);
    __m128i k = _mm256_cvtpd_epi32(_mm256_mul_pd(t, _mm256_set1_pd(8.0)));
    k = _mm_min_epi32(_mm_max_epi32(k, _mm_setzero_si128()), _mm_set1_epi32(8));
    const __m256d c = _mm256_mul_pd(_mm256_cvtepi32_pd(k), _mm256_set1_pd(0.125));
    const __m256d u = _mm256_div_pd(_mm256_sub_pd(t, c), _mm256_add_pd(_mm256_set1_pd(1.0), _mm256_mul_pd(t, c)));
    const __m256d z = _mm256_mul_pd(u, u);
    __m256d p = _mm256_set1_pd(1.0 / 13.0);
    p = _mm256_sub_pd(_mm256_mul_pd(p, z), _mm256_set1_pd(1.0 / 11.0));
    p = _mm256_add_pd(_mm256_mul_pd(p, z), _mm256_set1_pd(1.0 / 9.0));
    p = _mm256_sub_pd(_mm256_mul_pd(p, z), _mm256_set1_pd(1.0 / 7.0));
    p = _mm256_add_pd(_mm256_mul_pd(p, z), _mm256_set1_pd(1.0 / 5.0));
    p = _mm256_sub_pd(_mm256_mul_pd(p, z), _mm256_set1_pd(1.0 / 3.0));
    const __m256d series = _mm256_add_pd(u, _mm256_mul_pd(_mm256_mul_pd(u, z), p));
    const __m256d a = _mm256_add_pd(_mm256_i32gather_pd(steps, k, 8), series);
    const __m256d swapped = _mm256_cmp_pd(ay, ax, _CMP_GT_OQ);
    __m256d base = _mm256_blendv_pd(a, _mm256_sub_pd(_mm256_set1_pd(1.5707963267948966), a), swapped);
    base = _mm256_blendv_pd(base, _mm256_sub_pd(_mm256_set1_pd(3.141592653589793), base), x);  // x < 0
    return _mm256_or_pd(base, _mm256_and_pd(y, sign));
}

// out[i] = Atan2F(dy, dx[i]) for i < n, eight at a time; returns the number done (a multiple
// of 8). Exact: a lane's double value a lies within 1e-15 |a| of the true arc tangent, and so
// does the library's. When a - 2^-40 |a| and a + 2^-40 |a| round to the same single-precision
// value as a, so does every double between them (rounding is monotonic), the library's
// included. Lanes where they do not (about one in 30000), and lanes with dx or dy zero, take
// the library's value.
__attribute__((target("avx2"))) int32_t TurnArcTangentsAvx2(float dy, const float* dx, int32_t n, float* out) {
    const double* steps = ArcTangentSteps();
    const __m256d y = _mm256_set1_pd(double(dy)), zero = _mm256_setzero_pd();
    const __m256d sign = _mm256_set1_pd(-0.0), margin = _mm256_set1_pd(0x1p-40);
    const bool rowValid = dy != 0.0f && dy == dy;
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        int bad = 0;
        __m128 half[2];
        for (int h = 0; h < 2; ++h) {
            const __m256d x = _mm256_cvtps_pd(_mm_loadu_ps(dx + i + 4 * h));
            const __m256d valid = _mm256_cmp_pd(x, zero, _CMP_NEQ_OQ);
            const __m256d a = ArcTangent4(y, x, valid, steps);
            const __m256d d = _mm256_mul_pd(_mm256_andnot_pd(sign, a), margin);
            const __m128 f = _mm256_cvtpd_ps(a);
            const __m128 same = _mm_and_ps(_mm_cmpeq_ps(_mm256_cvtpd_ps(_mm256_sub_pd(a, d)), f),
                                           _mm_cmpeq_ps(_mm256_cvtpd_ps(_mm256_add_pd(a, d)), f));
            bad |= (~(_mm_movemask_ps(same) & _mm256_movemask_pd(valid)) & 0xF) << (4 * h);
            half[h] = f;
        }
        _mm256_storeu_ps(out + i, _mm256_set_m128(half[1], half[0]));
        if (!rowValid) bad = 0xFF;
        for (; bad != 0; bad &= bad - 1) {
            const int j = __builtin_ctz(unsigned(bad));
            out[i + j] = Atan2F(dy, dx[i + j]);
        }
    }
    return i;
}

// The 14-bit bilinear step of the samplers: rows first, then columns; lanes outside give 0.
__attribute__((target("avx2"))) inline __m256i TurnLerp(__m256i A, __m256i B, __m256i C, __m256i D, __m256i fx,
                                                        __m256i wx0, __m256i fy, __m256i wy0, __m256i in) {
    const __m256i left = _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(A, wy0), _mm256_mullo_epi32(B, fy)), 14);
    const __m256i right = _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(C, wy0), _mm256_mullo_epi32(D, fy)), 14);
    const __m256i v = _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(left, wx0), _mm256_mullo_epi32(right, fx)), 14);
    return _mm256_and_si256(v, in);
}

__attribute__((target("avx2"))) int32_t TurnSampleAvx2(const TurnSetting& t, const TurnPolarSpan& p, float sign,
                                                       int32_t n, int32_t w, int32_t h, const uint16_t* src,
                                                       uint16_t* out) {
    const __m256 alpha = _mm256_set1_ps(t.alpha), twist = _mm256_set1_ps(t.twist);
    const __m256 steps = _mm256_set1_ps(kSineSteps), cx = _mm256_set1_ps(t.cx), cy = _mm256_set1_ps(t.cy);
    const __m256 fw = _mm256_set1_ps(t.w), fh = _mm256_set1_ps(t.h), zero = _mm256_setzero_ps();
    const __m256 lowest = _mm256_set1_ps(-2147483648.0f), highest = _mm256_set1_ps(2147483520.0f);
    const __m256 negate = _mm256_set1_ps(sign < 0.0f ? -0.0f : 0.0f), scale = _mm256_set1_ps(16384.0f);
    const __m256i index = _mm256_set1_epi32(0xFFFF), quarter = _mm256_set1_epi32(16384), one = _mm256_set1_epi32(1);
    const __m256i lastX = _mm256_set1_epi32(w - 1), lastY = _mm256_set1_epi32(h - 1), width = _mm256_set1_epi32(w);
    const __m256i three = _mm256_set1_epi32(3), low16 = _mm256_set1_epi32(0xFFFF), full = _mm256_set1_epi32(16384);
    const bool twisted = t.twist != 0.0f;
    const int* img = reinterpret_cast<const int*>(src);
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256 r = _mm256_loadu_ps(p.r + i);
        __m256 theta = _mm256_add_ps(_mm256_xor_ps(_mm256_loadu_ps(p.a + i), negate), alpha);
        if (twisted) theta = _mm256_add_ps(theta, _mm256_mul_ps(r, twist));
        const __m256 v = _mm256_mul_ps(theta, steps);
        // Values the truncation handles specially (NaN, beyond the int32 range) go the scalar way.
        const __m256 ok = _mm256_and_ps(_mm256_cmp_ps(v, lowest, _CMP_GT_OQ), _mm256_cmp_ps(v, highest, _CMP_LT_OQ));
        if (_mm256_movemask_ps(ok) != 0xFF) break;
        const __m256i k = _mm256_cvttps_epi32(v);
        const __m256 sn = _mm256_i32gather_ps(t.table, _mm256_and_si256(k, index), 4);
        const __m256 cs = _mm256_i32gather_ps(t.table, _mm256_and_si256(_mm256_add_epi32(k, quarter), index), 4);
        const __m256 sx = _mm256_sub_ps(cx, _mm256_mul_ps(r, sn));
        const __m256 sy = _mm256_add_ps(cy, _mm256_mul_ps(r, cs));
        const __m256 inside = _mm256_and_ps(
            _mm256_and_ps(_mm256_cmp_ps(sx, zero, _CMP_GE_OQ), _mm256_cmp_ps(sx, fw, _CMP_LT_OQ)),
            _mm256_and_ps(_mm256_cmp_ps(sy, zero, _CMP_GE_OQ), _mm256_cmp_ps(sy, fh, _CMP_LT_OQ)));
        const __m256i in = _mm256_castps_si256(inside);
        uint16_t* o = out + size_t(i) * 3;
        if (_mm256_movemask_ps(inside) == 0) {
            std::memset(o, 0, 48);
            continue;
        }
        // Lanes outside sample at (0, 0) and are written black.
        const __m256 px = _mm256_and_ps(sx, inside), py = _mm256_and_ps(sy, inside);
        const __m256i ix = _mm256_cvttps_epi32(px), iy = _mm256_cvttps_epi32(py);
        const __m256i fx = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(px, _mm256_cvtepi32_ps(ix)), scale));
        const __m256i fy = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(py, _mm256_cvtepi32_ps(iy)), scale));
        const __m256i ix1 = _mm256_min_epi32(_mm256_add_epi32(ix, one), lastX);
        const __m256i iy1 = _mm256_min_epi32(_mm256_add_epi32(iy, one), lastY);
        const __m256i row0 = _mm256_mullo_epi32(iy, width), row1 = _mm256_mullo_epi32(iy1, width);
        const __m256i o00 = _mm256_mullo_epi32(_mm256_add_epi32(row0, ix), three);
        const __m256i o01 = _mm256_mullo_epi32(_mm256_add_epi32(row1, ix), three);
        const __m256i o10 = _mm256_mullo_epi32(_mm256_add_epi32(row0, ix1), three);
        const __m256i o11 = _mm256_mullo_epi32(_mm256_add_epi32(row1, ix1), three);
        // Samples o and o + 1 (red, green) and o + 1 and o + 2 (green, blue) of each corner.
        const __m256i a0 = _mm256_i32gather_epi32(img, o00, 2), a1 = _mm256_i32gather_epi32(img, _mm256_add_epi32(o00, one), 2);
        const __m256i b0 = _mm256_i32gather_epi32(img, o01, 2), b1 = _mm256_i32gather_epi32(img, _mm256_add_epi32(o01, one), 2);
        const __m256i c0 = _mm256_i32gather_epi32(img, o10, 2), c1 = _mm256_i32gather_epi32(img, _mm256_add_epi32(o10, one), 2);
        const __m256i d0 = _mm256_i32gather_epi32(img, o11, 2), d1 = _mm256_i32gather_epi32(img, _mm256_add_epi32(o11, one), 2);
        const __m256i wy0 = _mm256_sub_epi32(full, fy), wx0 = _mm256_sub_epi32(full, fx);
        alignas(32) int32_t red[8], green[8], blue[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(red),
                           TurnLerp(_mm256_and_si256(a0, low16), _mm256_and_si256(b0, low16), _mm256_and_si256(c0, low16),
                                    _mm256_and_si256(d0, low16), fx, wx0, fy, wy0, in));
        _mm256_store_si256(reinterpret_cast<__m256i*>(green),
                           TurnLerp(_mm256_srli_epi32(a0, 16), _mm256_srli_epi32(b0, 16), _mm256_srli_epi32(c0, 16),
                                    _mm256_srli_epi32(d0, 16), fx, wx0, fy, wy0, in));
        _mm256_store_si256(reinterpret_cast<__m256i*>(blue),
                           TurnLerp(_mm256_srli_epi32(a1, 16), _mm256_srli_epi32(b1, 16), _mm256_srli_epi32(c1, 16),
                                    _mm256_srli_epi32(d1, 16), fx, wx0, fy, wy0, in));
        for (int j = 0; j < 8; ++j) {
            o[3 * j] = uint16_t(red[j]);
            o[3 * j + 1] = uint16_t(green[j]);
            o[3 * j + 2] = uint16_t(blue[j]);
        }
    }
    return i;
}

bool TurnHasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace

void mp_effects::TurnArcTangents(float dy, const float* dx, int32_t n, float* out) {
    int32_t i = 0;
#if defined(__x86_64__)
    if (TurnHasAvx2()) i = TurnArcTangentsAvx2(dy, dx, n, out);
#endif
    for (; i < n; ++i) out[i] = Atan2F(dy, dx[i]);
}

namespace {

// One span of a row, and of its mirrored partner when `mirrored` is given.
inline void TurnSpans(const TurnSetting& t, float dy, int32_t x0, int32_t n, int32_t w, int32_t h,
                      const uint16_t* src, uint16_t* out, uint16_t* mirrored, bool wide) {
    TurnPolarSpan polar;
    int32_t done = 0;
#if defined(__x86_64__)
    if (wide) done = TurnRadiiAvx2(t, dy, x0, n, polar);
#endif
    TurnRadii(t, dy, x0, done, n, polar);
    float dx[kMappingTile];
    for (int32_t i = 0; i < n; ++i) dx[i] = float(x0 + i) - t.cx;
    TurnArcTangents(dy, dx, n, polar.a);
    for (int pass = 0; pass < (mirrored ? 2 : 1); ++pass) {
        const float sign = pass == 0 ? 1.0f : -1.0f;
        uint16_t* o = pass == 0 ? out : mirrored;
        int32_t from = 0;
#if defined(__x86_64__)
        if (wide) from = TurnSampleAvx2(t, polar, sign, n, w, h, src, o);
#endif
        TurnSample(t, polar, sign, from, n, w, h, src, o);
    }
}

// Turn about (cx, cy) by alpha, plus `twist` radians per pixel of scaled radius, scaled by
// 0.9995 / zoom: theta = atan2(dy, dx) + alpha + r x twist, sx = cx - r sin theta,
// sy = cy + r cos theta. alpha = -pi/2 (mod 2 pi) is the identity up to the scale.
//
// Without blending, when the centre row lies on a whole or half pixel, rows y and 2 cy - y
// are done together: their dy are exact opposites (whole and half values below 2^22 are exact
// in single precision, so centre and rows are kept below that), so they share the radius, and
// the arc tangent of the mirrored row is the negated one. The C library's atan2 works on |y|
// and gives the result y's sign (atan2(-y, x) = -atan2(y, x) bit for bit, the special values
// included), and rounding to single precision is symmetric, so the mirrored row gets the very
// floats it would compute itself; a test holds this over millions of points. The rest runs
// eight pixels side by side where the processor has AVX2, each lane doing the scalar steps.
int32_t RunTurn(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, const MP_Params* params,
                int32_t layerRow, float alpha, float twist, float zoom, float cx, float cy) {
    std::vector<float> sine;
    if (!AllocTable(sine)) return MP_OUTOFMEMORY;
    const float* T = sine.data();
    const float q = (1.0f / zoom) * 0.9995f;
    const float w = float(width), h = float(height);
    auto prepare = [&](MP_DriverFrame&) {
        FillSineTable(sine.data());
        return MP_SUCCESS;
    };
    auto rowMap = [=](int32_t y) {
        const float dy = float(y) - cy;
        return [=](int32_t x, float& sx, float& sy) {
            const float dx = float(x) - cx;
            const float r = SqrtF(dx * dx + dy * dy) * q;
            float theta = Atan2F(dy, dx) + alpha;
            if (twist != 0.0f) theta = theta + r * twist;
            const SineCos sc = LookupSineCos(T, theta);
            sx = cx - r * sc.s;
            sy = cy + r * sc.c;
            return Inside(sx, sy, w, h);
        };
    };
    const TurnSetting setting{T, alpha, twist, q, cx, cy, w, h};
    auto plainPass = [&](uint16_t* out) {
#if defined(__x86_64__)
        // Lanes index samples with 32-bit offsets.
        const bool wide = TurnHasAvx2() && int64_t(width) * height * 3 < (int64_t(1) << 30);
#else
        const bool wide = false;
#endif
        auto SampleRow = [&](int32_t y, int32_t p, int32_t x0, int32_t n) {
            const size_t row = size_t(width) * 3;
            TurnSpans(setting, float(y) - cy, x0, n, width, height, src, out + size_t(y) * row + size_t(x0) * 3,
                      p < 0 ? nullptr : out + size_t(p) * row + size_t(x0) * 3, wide);
        };
        // Lead rows: every row but the lower partner of a mirrored pair.
        const float twoCy = 2.0f * cy;
        const bool mirrored = height < 4194304 && std::fabs(cy) < 4194304.0f && twoCy == std::floor(twoCy);
        const int32_t sum = mirrored ? int32_t(twoCy) : 0;
        auto partner = [&](int32_t y) {
            const int32_t p = sum - y;
            return mirrored && p >= 0 && p < height && p != y ? p : -1;
        };
        std::vector<int32_t> lead;
        try {
            lead.reserve(size_t(height));
        } catch (const std::bad_alloc&) {
            return MP_OUTOFMEMORY;
        }
        for (int32_t y = 0; y < height; ++y)
            if (partner(y) < 0 || partner(y) > y) lead.push_back(y);
        const int64_t leads = int64_t(lead.size());
        const int64_t across = (int64_t(width) + kMappingTile - 1) / kMappingTile;
        const int64_t down = (leads + kMappingTile - 1) / kMappingTile;
        // The source patch a tile reads (the box about its mapped corners, edges and middle),
        // asked for all at once before the first sample: a turned walk meets each cache line
        // of the patch first at an unforeseeable place, and one load at a time waits on every
        // miss. A hint only: nothing is read for a patch much larger than the tile (strong
        // twist or zoom).
        auto prefetch = [&](int32_t ya, int32_t yb, int32_t xa, int32_t xb) {
            float x0f = INFINITY, x1f = -INFINITY, y0f = INFINITY, y1f = -INFINITY;
            for (const int32_t y : {ya, ya + (yb - ya) / 2, yb}) {
                auto map = rowMap(y);
                for (const int32_t x : {xa, xa + (xb - xa) / 2, xb}) {
                    float sx, sy;
                    map(x, sx, sy);
                    x0f = std::min(x0f, sx), x1f = std::max(x1f, sx);
                    y0f = std::min(y0f, sy), y1f = std::max(y1f, sy);
                }
            }
            if (!(x0f <= x1f && y0f <= y1f)) return;  // not a number
            const int32_t bx0 = int32_t(std::max(x0f - 2.0f, 0.0f)), by0 = int32_t(std::max(y0f - 2.0f, 0.0f));
            const int32_t bx1 = int32_t(std::min(x1f + 2.0f, w - 1.0f)), by1 = int32_t(std::min(y1f + 2.0f, h - 1.0f));
            if (bx0 > bx1 || by0 > by1 ||
                int64_t(bx1 - bx0 + 1) * (by1 - by0 + 1) > int64_t(4) * kMappingTile * kMappingTile)
                return;
            for (int32_t r = by0; r <= by1; ++r) {
                const char* p = reinterpret_cast<const char*>(src + (size_t(r) * size_t(width) + size_t(bx0)) * 3);
                const char* last = reinterpret_cast<const char*>(src + (size_t(r) * size_t(width) + size_t(bx1)) * 3 + 2);
                for (; p < last; p += 64) __builtin_prefetch(p);
                __builtin_prefetch(last);
            }
        };
        ForBalancedUnits(across * down, 8, [&](int64_t unit) {
            const int64_t first = (unit / across) * kMappingTile, end = std::min(leads, first + kMappingTile);
            const int32_t x0 = int32_t(unit % across) * kMappingTile;
            const int32_t n = std::min(kMappingTile, width - x0);
            if (first < end) {
                const int32_t ya = lead[size_t(first)], yb = lead[size_t(end - 1)];
                prefetch(ya, yb, x0, x0 + n - 1);
                const int32_t pa = partner(yb), pb = partner(ya);
                if (pa >= 0 && pb >= 0) prefetch(pa, pb, x0, x0 + n - 1);
            }
            for (int64_t i = first; i < end; ++i) {
                const int32_t y = lead[size_t(i)];
                const int32_t p = partner(y);
                SampleRow(y, p, x0, n);
            }
        });
        return MP_SUCCESS;
    };
    return RunInverseMappingWithPass<Edge::Black>(width, height, src, dst, params, layerRow, 8, prepare, rowMap,
                                                  plainPass);
}

}  // namespace

// Rows: 0 angle (+-10 degrees, 0.5 level), 1 zoom, 2 centre, 3 layer row, 4 geometry row.
int32_t MP_calcPixelHorizon(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                            int32_t, MP_Params* params) {
    const float alpha = (0.75f - (Slider(params->p[0][0]) - 0.5f) / 18.0f) * 2.0f * kPi;
    const float zoom = Slider(params->p[1][0]) + 1.0f;
    const float cx = Slider(params->p[2][0]) * float(width);
    const float cy = Slider(params->p[2][1]) * float(height);
    return RunTurn(width, height, src, dst, params, 3, alpha, 0.0f, zoom, cx, cy);
}

// Rows: 0 angle (+-180 degrees), 1 twist, 2 zoom, 3 centre, 4 layer row, 5 geometry row.
int32_t MP_calcPixelRotate(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                           int32_t, MP_Params* params) {
    const float alpha = ((1.0f - Slider(params->p[0][0])) - 0.75f) * 2.0f * kPi;
    const float twist = ((1.0f - Slider(params->p[1][0])) - 0.5f) * 0.01f / PreviewScale(params);
    const float zoom = Slider(params->p[2][0]) + 1.0f;
    const float cx = Slider(params->p[3][0]) * float(width);
    const float cy = Slider(params->p[3][1]) * float(height);
    return RunTurn(width, height, src, dst, params, 4, alpha, twist, zoom, cx, cy);
}

// Rows: 0 vertical, 1 horizontal, 2 zoom, 3 centre, 4 layer row, 5 geometry row.
int32_t MP_calcPixelPerspective(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                int32_t, MP_Params* params) {
    const float V = 0.5f - Slider(params->p[0][0]);
    const float H = 0.5f - Slider(params->p[1][0]);
    const float z = 1.0f / (Slider(params->p[2][0]) + 1.0f);
    const float cx = Slider(params->p[3][0]) * float(width);
    const float cy = Slider(params->p[3][1]) * float(height);
    const float w = float(width), h = float(height);
    const float vh = V * (1.0f / h), hw = H * (1.0f / w);
    auto logF = [](float v) { return static_cast<float>(std::log(static_cast<double>(v))); };
    auto rowMap = [=](int32_t y) {
        // Per row: the vertical correction factor kv of the zoomed row.
        const float y1 = cy + z * (float(y) - cy);
        const float argV = 1.0f + vh * (y1 - cy);
        const bool rowValid = argV > 0.0f;  // always so for sliders and centres in 0..1
        const float kv = rowValid ? logF(argV) : 0.0f;
        const float sy0 = y1 - kv * (y1 - cy);
        return [=](int32_t x, float& sx, float& sy) {
            if (!rowValid) return false;
            const float x1 = cx + z * (float(x) - cx);
            const float x2 = x1 - (x1 - cx) * kv;
            const float argH = 1.0f + hw * (x2 - cx);
            if (!(argH > 0.0f)) return false;
            const float kh = logF(argH);
            sx = x2 - kh * (x2 - cx);
            sy = sy0 - kh * (sy0 - cy);
            return Inside(sx, sy, w, h);
        };
    };
    return RunInverseMapping<Edge::Black>(width, height, src, dst, params, 4, 8, NoPrepare, rowMap);
}
