// The learned-kernel sharpen family: kernel sharpen, kernel RGB sharpen and local kernel
// sharpen.
//
// Kernel sharpen learns its convolution kernel from the picture: for every offset within the
// level's radius it measures how similar the picture is to a copy of itself shifted by that
// offset (on a sparse grid of about 93 samples across the shorter side), normalises the
// similarities, raises them to a shape exponent, tapers them towards the corners and keeps only
// the strongest fraction. The kernel-weighted mean of the luminance then gives every pixel a
// ratio gain (an unsharp mask in ratio form), weighted by a detail map and held back where it
// would change the pixel by much. The levels run from the largest radius to the smallest and
// share the strength evenly. Kernel RGB sharpen does the same per channel; local kernel sharpen
// weighs each neighbour by the similarity of the patches around it and the pixel, per channel.
//
// The levels always work in place on the destination (a distinct destination first receives a
// copy of the source), so two buffers give the same result as one. The final layer blend mixes
// that result with a copy of the source.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include <immintrin.h>

#include "engine/blocks/Scalar.h"
#include "engine/blocks/Blend.h"
#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Geometry.h"
#include "engine/blocks/Lut.h"
#include "engine/blocks/Luminance.h"
#include "engine/core/Progress.h"
#include "engine/core/TaskPool.h"
#include "engine/denoising/DenoiseTables.h"
#include "engine/denoising/NlmInternal.h"
#include "engine/denoising/SharpenOperators.h"
#include "engine/smooth/MaskMono16.h"

namespace {

constexpr int32_t kRmax = 50;                 // largest kernel radius of the family
constexpr int32_t kSide = 2 * kRmax + 1;      // 101
constexpr int32_t kSampleDivisor = 93;        // similarity samples across the shorter side
constexpr double kInv65535 = 1.5259021893143654e-5;

int g_kernelPlainPath = 0;
// The integer kernel of the heaviest level of the last call that ran a sharpen pass (tests).
int32_t g_lastKernelRadius = 0;
int64_t g_lastKernelTotal = 0;
std::vector<int32_t> g_lastKernel;

template <class T>
using Buffer = MP_LargeBuffer<T>;
template <class T>
Buffer<T> Allocate(size_t count) {
    return MP_AllocateLargeBuffer<T>(count);
}

// A slider kept to its range 0..1 (NaN gives 0): the radius, step and density sliders decide
// loop counts and buffer offsets.
float Slider(float v) { return MP_SliderValue(v); }

using nlm::LayerMode;

// The kernel of one level: float and integer weights over the 101 x 101 window, the column
// lists and the number of kept entries.
struct LevelKernel {
    int32_t R = 0;
    std::vector<float> f = std::vector<float>(size_t(kSide) * kSide, 0.0f);
    std::vector<int32_t> w = std::vector<int32_t>(size_t(kSide) * kSide, 0);
    int32_t first[kSide];
    int32_t last[kSide];
    int32_t kept = 0;
    float& F(int32_t dy, int32_t dx) { return f[size_t(dy + kRmax) * kSide + size_t(dx + kRmax)]; }
    int32_t& Wt(int32_t dy, int32_t dx) { return w[size_t(dy + kRmax) * kSide + size_t(dx + kRmax)]; }
};

// Similarity of the plane with itself shifted by every offset of the window (rows dy of the
// task's range): 1 - sqrt(mean squared difference) over the sparse sample grid.
void EstimateRows(int32_t dyFirst, int32_t dyLast, int32_t W, int32_t H, int32_t R, int32_t s,
                  float lambda, const uint16_t* Y, const uint16_t* D, LevelKernel& k) {
    const int32_t cy = H / 2, cx = W / 2;
    const int32_t d = cy - R - 1, g = cx - R - 1;
    const int32_t nr = d < 0 ? 0 : (2 * d) / s + 1;
    const int32_t nc = g < 0 ? 0 : (2 * g) / s + 1;
    const float Q = std::max(0.001f, float(int64_t(nr) * nc));
    const float invQ = 1.0f / Q;
    const float oneMinusL = 1.0f - lambda;
    for (int32_t dy = dyFirst; dy <= dyLast; ++dy) {
        for (int32_t dx = -R; dx <= R; ++dx) {
            float sum = 0.0f;
            int64_t isum = 0;
            for (int32_t a = 0; a < nr; ++a) {
                const int32_t y = cy - d + a * s;
                const size_t row = size_t(y) * size_t(W);
                const size_t prow = size_t(y + dy) * size_t(W);
                for (int32_t b = 0; b < nc; ++b) {
                    const int32_t x = cx - g + b * s;
                    const size_t p = row + size_t(x), q = prow + size_t(x + dx);
                    if (lambda < 0.001f) {
                        const float t = float(double(int32_t(Y[q]) - int32_t(Y[p])) * kInv65535);
                        sum += t * t;
                    } else if (lambda > 0.999f) {
                        const int64_t t = int64_t(D[q]) - int64_t(D[p]);
                        isum += t * t;
                    } else {
                        const float t = float(double(oneMinusL) * double(int32_t(Y[q]) - int32_t(Y[p])) * kInv65535 +
                                              double(lambda) * double(int32_t(D[q]) - int32_t(D[p])) * kInv65535);
                        sum += t * t;
                    }
                }
            }
            if (lambda > 0.999f) sum = float(double(isum) * kInv65535 * kInv65535);
            k.F(dy, dx) = 1.0f - float(std::sqrt(double(sum) * double(invQ)));
        }
    }
}

}  // namespace

void MP_KernelSharpenSetPlainPath(int on) { g_kernelPlainPath = on ? 1 : 0; }

int32_t MP_KernelSharpenLastKernel(int32_t* weights, int32_t capacity) {
    const int32_t n = int32_t(g_lastKernel.size());
    if (weights)
        for (int32_t i = 0; i < std::min(n, capacity); ++i) weights[i] = g_lastKernel[size_t(i)];
    return g_lastKernelRadius;
}

MP_KernelSharpenSchedule MP_KernelSharpenLevels(float r0, float rho) {
    MP_KernelSharpenSchedule sch;
    if (!(r0 >= 1.0f)) r0 = 1.0f;
    if (r0 > float(kRmax)) r0 = float(kRmax);
    if (!(rho >= 0.0f) || rho >= 0.99f) rho = 0.5f;  // the slider gives 0.2..0.8
    float r = r0;
    int32_t prev = -1;
    do {
        ++sch.levels;
        const int32_t R = int32_t(r);
        if (R >= 1 && R != prev) ++sch.distinct;
        prev = R;
        r = float(double(r) * double(rho));
    } while (r >= 1.4f);
    sch.distinct = std::max(1, sch.distinct);
    return sch;
}

namespace {

// Driver settings of kernel sharpen and kernel RGB sharpen.
struct KernelSettings {
    float r0, e, rho, phi, x, c, lambda, strength;
    int32_t layerMode;
    float opacity;
};

KernelSettings ReadKernelSettings(const MP_Params& p) {
    KernelSettings k;
    const float p0 = Slider(p.p[0][0]), p1 = Slider(p.p[1][0]), p3 = Slider(p.p[3][0]);
    const float p4 = Slider(p.p[4][0]);
    float ps = p.previewscalingfactor;
    if (!(ps > 0.0f)) ps = 0.0f;
    if (ps > 1.0f) ps = 1.0f;
    k.r0 = float(double(kRmax - 1) * double(p0) * double(ps) + 1.0);
    k.e = float(((1.0 - double(p1)) * 3.0 + 1.0) * 0.5 + 1.0);
    k.lambda = p1;
    k.strength = p.p[2][0];
    k.rho = float(double(p3) * double(0.6f) + double(0.2f));
    k.phi = float(double(p4) * double(p4) * double(0.2f) + double(0.05f));
    k.c = p.p[5][0];
    k.x = p.p[6][0];
    k.layerMode = LayerMode(p.p[7][0]);
    k.opacity = float(double(p.p[7][1]) * double(0.01f));
    return k;
}

// Detail-weight table T[v] = (1 - x) + x sqrt(v / 65535) into the shared curve table.
void FillDetailCurve(float x) {
    MP_ForTable([x](int32_t i0, int32_t i1) {
        for (int32_t v = i0; v < i1; ++v) {
            const float sv = float(std::sqrt(double(v) * kInv65535));
            MP_CurveTable[v] = float((1.0 - double(x)) + double(x) * double(sv));
        }
    });
}

// Estimates, shapes and thins the kernel of radius R (1..50) from the plane and the detail map.
void BuildKernel(int32_t W, int32_t H, int32_t R, const KernelSettings& ks, const uint16_t* Y,
                 const uint16_t* D, LevelKernel& k) {
    k.R = R;
    std::fill(k.f.begin(), k.f.end(), 0.0f);
    const int32_t s = std::max(1, std::min(W, H) / kSampleDivisor);
    const int32_t rows = 2 * R + 1;
    MP_ForTable(
        [&](int32_t i0, int32_t i1) {
            if (i1 > i0) EstimateRows(i0 - R, i1 - 1 - R, W, H, R, s, ks.lambda, Y, D, k);
        },
        rows);

    // Normalise to the range of the window's entries above 0 and shape by the exponent;
    // entries at or below the lower bound count as 0.
    float lo = 1.0f, hi = 0.0f;
    for (int32_t dy = -R; dy <= R; ++dy)
        for (int32_t dx = -R; dx <= R; ++dx) {
            const float v = k.F(dy, dx);
            if (v > 0.0f && v < lo) lo = v;
            if (v > hi) hi = v;
        }
    float d = hi - lo;
    if (!(d > 0.0f)) d = 1.0f;
    const float inv2R2 = float(1.0 / (2.0 * double(R) * double(R)));
    for (int32_t dy = -R; dy <= R; ++dy)
        for (int32_t dx = -R; dx <= R; ++dx) {
            float& v = k.F(dy, dx);
            const float base = float((double(v) - double(lo)) / double(d));
            v = base > 0.0f ? float(std::pow(double(base), double(ks.e))) : 0.0f;
            // Taper: 1 - q^2 with q = (dy^2 + dx^2) / (2 R^2).
            const float q = float(double(dy * dy + dx * dx) * double(inv2R2));
            v = float(double(v) * (1.0 - double(q) * double(q)));
        }

    // Keep the strongest fraction phi of the window.
    const int32_t area = rows * rows;
    float t = 1.0f;
    int32_t count = 0;
    for (int32_t it = 0; it < 200; ++it) {
        t = float(double(t) * double(0.95f));
        count = 0;
        for (int32_t dy = -R; dy <= R; ++dy)
            for (int32_t dx = -R; dx <= R; ++dx) count += k.F(dy, dx) >= t ? 1 : 0;
        if (double(count) / double(area) >= double(ks.phi)) break;
    }
    k.kept = 0;
    for (int32_t dy = -R; dy <= R; ++dy) {
        int32_t first = R, last = -R;
        bool any = false;
        for (int32_t dx = -R; dx <= R; ++dx) {
            float& v = k.F(dy, dx);
            if (v < t) v = 0.0f;
            else ++k.kept;
            const int32_t iw = v > 0.0f ? int32_t(255.0 * double(v)) : 0;
            k.Wt(dy, dx) = iw;
            if (iw > 0) {
                if (!any) first = dx;
                last = dx;
                any = true;
            }
        }
        k.first[dy + kRmax] = first;
        k.last[dy + kRmax] = last;
    }
}

// The ratio gain of a pixel: Y0 its plane value, S / Wt the kernel mean, a the detail weight.
inline float RatioGain(double S, double Wt, int32_t Y0, float a, float M, float c) {
    const float ratio = float(S / ((double(Y0) + 1.0) * Wt));
    const float G = float((1.0 - double(a)) + double(a) * (1.0 - double(M) * (double(ratio) - 1.0)));
    const float q = float(std::fabs((double(G) - 1.0) * (double(Y0) * kInv65535)));
    float u = 1.0f - q;
    u = u * u;
    u = u * u;
    u = u * u;
    u = u * u;
    const float P = float(double(c) * double(u) + (1.0 - double(c)));
    float I = float(double(G) * double(P) + (1.0 - double(P)));
    if (!(I >= 0.0f)) I = 0.0f;  // also NaN
    return I;
}

inline uint16_t Scaled(uint16_t v, float I) {
    float o = float(v) * I;
    if (o > 65535.0f) o = 65535.0f;
    return MP_ClampSample(o);
}

// One sharpen pass of a level over the image (in place). channel < 0: the gain multiplies all
// three channels (kernel sharpen); 0..2: only that channel (kernel RGB sharpen), skipping
// samples of 0.
struct SharpenJob {
    int32_t W, H;
    const LevelKernel* k;
    const uint16_t* plane;   // luminance or channel plane
    const uint16_t* detail;  // detail map
    uint16_t* image;         // RGB48, read and written in place
    float M, c;
    int32_t channel;
    const MP_Params* params;  // prepared geometry
    bool geometry;
    int32_t geometryRow;
    // Per kernel: the non-empty row range, the weight of each row and the total.
    int32_t rowFirst, rowLast;
    int64_t total;
    bool floatRows;
    double interiorWt;  // Wt of an unclipped pixel, as the clipped rule forms it
};

// Kernel-weighted sum S and weight Wt of pixel (x, y), clipped to the image. Each kernel row's
// contribution is an exact integer sum; with a total weight above 65535 the row sums are
// added in float, otherwise in 32-bit integers.
inline void KernelSum(const SharpenJob& j, int32_t x, int32_t y, bool interior, double* S,
                      double* Wt) {
    const LevelKernel& k = *j.k;
    const int32_t W = j.W, H = j.H;
    const int32_t dy0 = interior ? j.rowFirst : std::max(j.rowFirst, -y);
    const int32_t dy1 = interior ? j.rowLast : std::min(j.rowLast, H - 1 - y);
    uint32_t si = 0, wi = 0;
    float sf = 0.0f, wf = 0.0f;
    for (int32_t dy = dy0; dy <= dy1; ++dy) {
        const int32_t f = k.first[dy + kRmax], l = k.last[dy + kRmax];
        if (l < f) continue;
        const int32_t dx0 = interior ? f : std::max(f, -x);
        const int32_t dx1 = interior ? l : std::min(l, W - 1 - x);
        const uint16_t* row = j.plane + size_t(y + dy) * size_t(W) + size_t(x);
        const int32_t* wr = &k.w[size_t(dy + kRmax) * kSide + kRmax];
        uint32_t rs = 0, rw = 0;
        for (int32_t dx = dx0; dx <= dx1; ++dx) {
            rs += uint32_t(wr[dx]) * row[dx];
            rw += uint32_t(wr[dx]);
        }
        if (j.floatRows) {
            sf += float(rs);
            wf += float(rw);
        } else {
            si += rs;
            wi += rw;
        }
    }
    if (j.floatRows) {
        *S = sf;
        *Wt = wf;
    } else {
        *S = float(si);
        *Wt = float(wi);
    }
}

inline void FinishPixel(const SharpenJob& j, int32_t x, int32_t y, double S, double Wt) {
    uint16_t* px = j.image + (size_t(y) * size_t(j.W) + size_t(x)) * 3;
    if (j.channel >= 0 && px[j.channel] == 0) return;  // a zero sample stays 0
    const size_t i = size_t(y) * size_t(j.W) + size_t(x);
    const int32_t Y0 = j.plane[i];
    const float I = RatioGain(S, Wt, Y0, MP_CurveTable[j.detail[i]], j.M, j.c);
    if (j.channel < 0) {
        px[0] = Scaled(px[0], I);
        px[1] = Scaled(px[1], I);
        px[2] = Scaled(px[2], I);
    } else {
        px[j.channel] = Scaled(px[j.channel], I);
    }
}

inline void SharpenPixel(const SharpenJob& j, int32_t x, int32_t y, bool interior) {
    double S, Wt;
    KernelSum(j, x, y, interior, &S, &Wt);
    FinishPixel(j, x, y, S, Wt);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define QUIETRA_KERNEL_AVX2 1
// Kernel sums of 8 adjacent interior pixels x..x+7 at once: each kernel row's sum is formed
// exactly in 32-bit integer lanes and added to the pixel's total in the same order as the
// single-pixel rule (integers, or floats when the kernel's total weight exceeds 65535), so the
// results equal it bit for bit.
__attribute__((target("avx2"))) void KernelSum8(const SharpenJob& j, int32_t x, int32_t y, double S[8]) {
    const LevelKernel& k = *j.k;
    const int32_t W = j.W;
    __m256i si = _mm256_setzero_si256();
    __m256 sf = _mm256_setzero_ps();
    for (int32_t dy = j.rowFirst; dy <= j.rowLast; ++dy) {
        const int32_t f = k.first[dy + kRmax], l = k.last[dy + kRmax];
        if (l < f) continue;
        const uint16_t* row = j.plane + size_t(y + dy) * size_t(W) + size_t(x);
        const int32_t* wr = &k.w[size_t(dy + kRmax) * kSide + kRmax];
        __m256i rs = _mm256_setzero_si256();
        for (int32_t dx = f; dx <= l; ++dx) {
            const int32_t w = wr[dx];
            if (w == 0) continue;
            const __m256i v = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + dx)));
            rs = _mm256_add_epi32(rs, _mm256_mullo_epi32(v, _mm256_set1_epi32(w)));
        }
        if (j.floatRows)
            sf = _mm256_add_ps(sf, _mm256_cvtepi32_ps(rs));  // row sums stay below 2^31
        else
            si = _mm256_add_epi32(si, rs);
    }
    alignas(32) float fv[8];
    alignas(32) uint32_t iv[8];
    _mm256_store_ps(fv, sf);
    _mm256_store_si256(reinterpret_cast<__m256i*>(iv), si);
    for (int p = 0; p < 8; ++p) S[p] = j.floatRows ? double(fv[p]) : double(float(iv[p]));
}

// The ratio gain of 8 adjacent interior pixels, 4 lanes at a time: the same double operations
// in the same order, rounded to float at the same steps, as RatioGain, so the gains are
// identical; the samples are then scaled one by one.
__attribute__((target("avx2"))) void FinishRun8(const SharpenJob& j, int32_t x, int32_t y, const double S[8]) {
    const size_t i0 = size_t(y) * size_t(j.W) + size_t(x);
    alignas(32) double Y0[8], A[8];
    for (int p = 0; p < 8; ++p) {
        Y0[p] = double(j.plane[i0 + size_t(p)]);
        A[p] = double(MP_CurveTable[j.detail[i0 + size_t(p)]]);
    }
    alignas(16) float I[8];
    const __m256d one = _mm256_set1_pd(1.0), M = _mm256_set1_pd(double(j.M)), c = _mm256_set1_pd(double(j.c));
    const __m256d oneMinusC = _mm256_set1_pd(1.0 - double(j.c)), wt = _mm256_set1_pd(j.interiorWt);
    const __m256d inv = _mm256_set1_pd(kInv65535), sign = _mm256_set1_pd(-0.0);
    for (int h = 0; h < 8; h += 4) {
        const __m256d y0 = _mm256_load_pd(Y0 + h), a = _mm256_load_pd(A + h), sv = _mm256_loadu_pd(S + h);
        const __m256d ratio = _mm256_cvtps_pd(_mm256_cvtpd_ps(_mm256_div_pd(sv, _mm256_mul_pd(_mm256_add_pd(y0, one), wt))));
        const __m256d inner = _mm256_sub_pd(one, _mm256_mul_pd(M, _mm256_sub_pd(ratio, one)));
        const __m256d G = _mm256_cvtps_pd(_mm256_cvtpd_ps(_mm256_add_pd(_mm256_sub_pd(one, a), _mm256_mul_pd(a, inner))));
        const __m256d qd = _mm256_andnot_pd(sign, _mm256_mul_pd(_mm256_sub_pd(G, one), _mm256_mul_pd(y0, inv)));
        __m128 u = _mm_sub_ps(_mm_set1_ps(1.0f), _mm256_cvtpd_ps(qd));
        u = _mm_mul_ps(u, u);
        u = _mm_mul_ps(u, u);
        u = _mm_mul_ps(u, u);
        u = _mm_mul_ps(u, u);
        const __m256d P = _mm256_cvtps_pd(_mm256_cvtpd_ps(_mm256_add_pd(_mm256_mul_pd(c, _mm256_cvtps_pd(u)), oneMinusC)));
        __m128 gain = _mm256_cvtpd_ps(_mm256_add_pd(_mm256_mul_pd(G, P), _mm256_sub_pd(one, P)));
        gain = _mm_and_ps(gain, _mm_cmpge_ps(gain, _mm_setzero_ps()));  // below 0 and NaN give 0
        _mm_store_ps(I + h, gain);
    }
    uint16_t* px = j.image + i0 * 3;
    if (j.channel < 0) {
        // The 24 samples of the run, each times its pixel's gain in float, limited to 65535 and
        // truncated (the gains are 0 or more, so no product is negative).
        alignas(32) float g24[24];
        for (int p = 0; p < 8; ++p) g24[3 * p] = g24[3 * p + 1] = g24[3 * p + 2] = I[p];
        const __m256 top = _mm256_set1_ps(65535.0f);
        for (int k = 0; k < 24; k += 8) {
            const __m256i v = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(px + k)));
            const __m256 o = _mm256_min_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(v), _mm256_load_ps(g24 + k)), top);
            const __m256i t = _mm256_cvttps_epi32(o);
            const __m128i packed = _mm_packus_epi32(_mm256_castsi256_si128(t), _mm256_extracti128_si256(t, 1));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(px + k), packed);
        }
        return;
    }
    for (int p = 0; p < 8; ++p, px += 3)
        if (px[j.channel] != 0) px[j.channel] = Scaled(px[j.channel], I[p]);
}

bool KernelHasAVX2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#else
bool KernelHasAVX2() { return false; }
#endif

// Rows y0..y1 of the pass. With the geometry test each pixel is tested on its own; without it
// the interior of every row (where no kernel entry can leave the image) skips the clipping and
// is summed in runs of 8 adjacent pixels.
void SharpenRows(const SharpenJob& j, int32_t y0, int32_t y1) {
    const int32_t R = j.k->R;
    const bool plain = g_kernelPlainPath != 0;
    const bool runs = !plain && !j.geometry && KernelHasAVX2();
    for (int32_t y = y0; y < y1; ++y) {
        const bool rowInterior = !plain && y - R >= 0 && y + R < j.H;
        int32_t x = 0;
        for (; x < j.W; ++x) {
            if (j.geometry) {
                const float g = MP_calcGeometryMethodOpacity(x, y, j.W, j.H, j.geometryRow, j.params);
                if (g < 0.001f) continue;  // keeps the source value
            }
            const bool interior = rowInterior && x - R >= 0 && x + R < j.W;
#if defined(QUIETRA_KERNEL_AVX2)
            if (runs && interior && x + 7 + R < j.W) {
                double S[8];
                KernelSum8(j, x, y, S);
                FinishRun8(j, x, y, S);
                x += 7;
                continue;
            }
#endif
            SharpenPixel(j, x, y, interior);
        }
    }
}

void PrepareRows(SharpenJob& j) {
    const LevelKernel& k = *j.k;
    const int32_t R = k.R;
    j.rowFirst = R + 1;
    j.rowLast = -R - 1;
    j.total = 0;
    for (int32_t dy = -R; dy <= R; ++dy) {
        const int32_t f = k.first[dy + kRmax], l = k.last[dy + kRmax];
        if (l < f) continue;
        j.rowFirst = std::min(j.rowFirst, dy);
        j.rowLast = std::max(j.rowLast, dy);
        for (int32_t dx = f; dx <= l; ++dx) j.total += k.w[size_t(dy + kRmax) * kSide + size_t(dx + kRmax)];
    }
    j.floatRows = j.total > 65535;
    float wf = 0.0f;
    for (int32_t dy = -R; dy <= R; ++dy) {
        const int32_t f = k.first[dy + kRmax], l = k.last[dy + kRmax];
        uint32_t rw = 0;
        for (int32_t dx = f; dx <= l; ++dx) rw += uint32_t(k.w[size_t(dy + kRmax) * kSide + size_t(dx + kRmax)]);
        if (l >= f) wf += float(rw);
    }
    j.interiorWt = j.floatRows ? double(wf) : double(float(uint32_t(j.total)));
}

void SharpenStripeTask(TaskFuncParams t) {
    SharpenRows(*static_cast<const SharpenJob*>(t.data), t.y0 + int32_t(t.aux1), t.y1 + int32_t(t.aux1));
}

// Row blocks of the sharpen pass (B = max(1, 2 trunc(H / (64 N))) blocks, each cut into the
// stripes of the task pool); report(end) after each block.
template <class Report>
void RunSharpenBlocks(const SharpenJob& job, Report&& report) {
    const int32_t H = job.H;
    const int32_t N = std::max(1, MP_UI_GetThreadCount());
    const int64_t B = std::max<int64_t>(1, 2 * (int64_t(H) / (64 * int64_t(N))));
    TaskFuncParams t;
    t.data = const_cast<SharpenJob*>(&job);
    const int64_t stripes = int64_t(N) * std::max(1, MP_GetStripeMultiplier());
    for (int64_t b = 0; b < B; ++b) {
        const int32_t first = int32_t(std::min<int64_t>(H, int64_t(H) * b / B));
        const int32_t end = int32_t(std::min<int64_t>(H, int64_t(H) * (b + 1) / B));
        if (end > first) {
            t.aux1 = first;
            MP_MT_RunStripes(SharpenStripeTask, t, end - first, stripes);
        }
        report(end);
    }
}

// Final blend of the result (dst) with the source copy by the layer mode, the opacity and the
// geometry opacity. Pixels outside the geometry get the source copy's exact samples.
void FinalBlend(int32_t W, int32_t H, const uint16_t* copy, uint16_t* dst, int32_t layerMode,
                float opacity, const MP_Params* params, int32_t geometryRow) {
    const bool geometry = params->geometry_needed != 0;
    MP_ForBlocks(H, 0, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            for (int32_t x = 0; x < W; ++x) {
                const size_t i = (size_t(y) * size_t(W) + size_t(x)) * 3;
                float g = 1.0f;
                if (geometry) {
                    g = MP_calcGeometryMethodOpacity(x, y, W, H, geometryRow, params);
                    if (!(g > 0.0f)) {
                        dst[i] = copy[i];
                        dst[i + 1] = copy[i + 1];
                        dst[i + 2] = copy[i + 2];
                        continue;
                    }
                }
                const MP_Color o = MP_SourceColor(copy + i);
                const MP_Color cur = MP_SourceColor(dst + i);
                MP_Color r = MP_calcLayerMethodOpacity(o, cur, layerMode, opacity);
                if (g < 1.0f) r = MP_MixColor(o, r, g);
                MP_WriteColor(dst + i, r);
            }
        }
    });
}

bool NeedsFinalBlend(const MP_Params* prepared, int32_t layerMode, float opacity) {
    return MP_UseBlendWorker(prepared->geometry_needed, layerMode, opacity);
}

}  // namespace

namespace {

size_t PixelCount(int32_t W, int32_t H) {
    const size_t px = size_t(W) * size_t(H);
    if (px / size_t(W) != size_t(H) || px > SIZE_MAX / 16) return 0;
    return px;
}

void CopyImage(const uint16_t* from, uint16_t* to, size_t px) {
    if (from != to) std::memcpy(to, from, px * 3 * sizeof(uint16_t));
}

// Channel ch of the image into the plane (plane[i] = image[3 i + ch]).
void ChannelPlane(const uint16_t* image, uint16_t* plane, int32_t W, int32_t H, int32_t ch) {
    MP_ForStripes(H, [&](int32_t y0, int32_t y1) {
        for (size_t i = size_t(y0) * size_t(W); i < size_t(y1) * size_t(W); ++i) plane[i] = image[3 * i + size_t(ch)];
    });
}

void LuminancePlane(const uint16_t* image, const uint16_t* guide, uint16_t* plane, int32_t W, int32_t H,
                    MP_Params* params) {
    MP_LuminanceJob lj;
    lj.width = W;
    lj.src = image;
    lj.dst = plane;
    lj.guide = guide;
    TaskFuncParams tp;
    tp.params = params;
    tp.data = &lj;
    MP_FrameStripePass(MP_LuminancePlaneGuidedStripe, tp, H);
}

int32_t KernelFamilyDriver(bool perChannel, int32_t W, int32_t H, uint16_t* src, uint16_t* dst,
                           MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    try {
        const KernelSettings ks = ReadKernelSettings(*params);
        const size_t px = PixelCount(W, H);
        if (px == 0) return MP_OUTOFMEMORY;
        const int32_t N = std::max(1, MP_UI_GetThreadCount());

        // Everything is had before anything is written.
        std::unique_ptr<MP_Params> local(new MP_Params(*params));
        if (MP_PrepareGeometry(W, H, 8, local.get()) != MP_SUCCESS) return MP_OUTOFMEMORY;
        const bool blend = NeedsFinalBlend(local.get(), ks.layerMode, ks.opacity);
        Buffer<uint16_t> plane = Allocate<uint16_t>(px);
        Buffer<uint16_t> detail = Allocate<uint16_t>(px);
        const bool guided = !perChannel && MP_UI_GetOptionBits() > 0;
        Buffer<uint16_t> guide = guided ? Allocate<uint16_t>(px * 3) : Buffer<uint16_t>();
        if (!plane || !detail || (guided && !guide)) return MP_OUTOFMEMORY;
        uint16_t* copy = nullptr;
        if (blend) {
            copy = static_cast<uint16_t*>(MP_GetScratchBuffer(uint64_t(px) * 6));
            if (!copy) return MP_OUTOFMEMORY;
        }
        std::unique_ptr<LevelKernel> kernel(new LevelKernel);

        const MP_KernelSharpenSchedule sch = MP_KernelSharpenLevels(ks.r0, ks.rho);
        const float M = float(double(ks.strength) * 15.0 / double(sch.distinct));
        FillDetailCurve(ks.x);
        if (copy) CopyImage(src, copy, px);
        CopyImage(src, dst, px);
        MP_ReportProgress(0.0, 1.0);

        g_lastKernelTotal = 0;
        g_lastKernelRadius = 0;
        g_lastKernel.clear();
        bool firstDetail = true;
        const int32_t channels = perChannel ? 3 : 1;
        for (int32_t ch = 0; ch < channels; ++ch) {
            float r = std::clamp(ks.r0, 1.0f, float(kRmax));
            int32_t prevR = -1;
            int32_t m = 0;
            for (int32_t level = 0; level < sch.levels; ++level, r = float(double(r) * double(ks.rho))) {
                const int32_t Rt = int32_t(r);
                if (Rt == prevR) continue;
                prevR = Rt;
                ++m;
                int32_t R = std::max(Rt, 1);
                R = std::min(R, W / 4);
                R = std::min(R, H / 4);
                if (R < 1) continue;  // an image narrower or lower than 4 pixels is left as is

                if (perChannel) {
                    ChannelPlane(dst, plane.get(), W, H, ch);
                } else {
                    if (guided) MP_calcChromaticityPrePass(params->p[0][0], dst, guide.get(), W, H);
                    LuminancePlane(dst, guide.get(), plane.get(), W, H, local.get());
                }
                MP_MT_CalcDetailMask(0.5f, 0.0f, 1.0f, firstDetail ? 1 : 0, N, W, H, plane.get(), detail.get(),
                                     local.get());
                firstDetail = false;
                BuildKernel(W, H, R, ks, plane.get(), detail.get(), *kernel);
                if (kernel->kept <= 1) continue;  // a kernel of the centre alone changes nothing
                {
                    int64_t total = 0;
                    for (int32_t dy = -R; dy <= R; ++dy)
                        for (int32_t dx = -R; dx <= R; ++dx) total += kernel->Wt(dy, dx);
                    if (total > g_lastKernelTotal) {
                        g_lastKernelTotal = total;
                        g_lastKernelRadius = R;
                        g_lastKernel.assign(size_t(2 * R + 1) * size_t(2 * R + 1), 0);
                        for (int32_t dy = -R; dy <= R; ++dy)
                            for (int32_t dx = -R; dx <= R; ++dx)
                                g_lastKernel[size_t(dy + R) * size_t(2 * R + 1) + size_t(dx + R)] = kernel->Wt(dy, dx);
                    }
                }

                SharpenJob job{};
                job.W = W;
                job.H = H;
                job.k = kernel.get();
                job.plane = plane.get();
                job.detail = detail.get();
                job.image = dst;
                job.M = M;
                job.c = ks.c;
                job.channel = perChannel ? ch : -1;
                job.params = local.get();
                job.geometry = local->geometry_needed != 0;
                job.geometryRow = 8;
                PrepareRows(job);
                const double nd = sch.distinct;
                RunSharpenBlocks(job, [&](int32_t end) {
                    const double within = (double(m - 1) + double(end) / double(H)) / nd;
                    if (perChannel)
                        MP_ReportProgress((double(ch) + within) / 3.0, 1.0);
                    else
                        MP_ReportProgress(within, 1.0);
                });
            }
        }
        if (blend) FinalBlend(W, H, copy, dst, ks.layerMode, ks.opacity, local.get(), 8);
        MP_ReportProgress(1.0, 1.0);
        // A stopped run started no further tasks: its picture is incomplete.
        return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
}

// Local kernel sharpen: per pixel and channel, each neighbour within the radius is weighted by
// the similarity of the patch around it to the patch around the pixel.
//
// The patch distances are box sums over the squared difference image of one offset: for offset
// (dy, dx) the picture D(y, x) = (S(y + dy, x + dx) - S(y, x))^2, kept only where both samples lie
// inside the picture, is summed over every pixel's patch by a column sum that slides down the
// band and a prefix sum along each row. The valid patch rows and columns form a rectangle, so
// the box sum is the clipped patch sum and the count is rows x columns. The sums are exact
// (integers below 2^53 in double); a band runs the offsets in the window's order and adds each
// pixel's weight and weighted sample in that order, so only the rounding of the distance sum
// differs from adding the patch term by term in float.
struct LocalJob {
    int32_t W, H, r, P;
    const uint16_t* plane[3];  // the source copy split into its channels
    const uint16_t* detail;    // stretched detail map
    uint16_t* dst;
    float M, c;
    const MP_Params* params;
    bool geometry;
    int32_t bandRows;          // largest band a task gets
    float* sums;               // per task: Sw and Wt of bandRows x W pixels
    double* lines;             // per task: column sums and row prefix (2W + 1)
    uint8_t* skip;             // per task: bandRows x W geometry skips
};

// Sw and Wt of every pixel of rows y0..y1-1 in channel plane S.
void LocalBandSums(const LocalJob& j, const uint16_t* S, int32_t y0, int32_t y1, float* Sw, float* Wt, double* col,
                   double* pre) {
    const int32_t W = j.W, H = j.H, r = j.r, P = j.P;
    const size_t n = size_t(y1 - y0) * size_t(W);
    std::fill(Sw, Sw + n, 0.0f);
    std::fill(Wt, Wt + n, 0.0f);
    auto term = [&](int32_t yy, int32_t xx, int32_t dy, int32_t dx) {
        const double t = double(int32_t(S[size_t(yy + dy) * size_t(W) + size_t(xx + dx)]) -
                                int32_t(S[size_t(yy) * size_t(W) + size_t(xx)]));
        return t * t;
    };
    for (int32_t dy = -r; dy <= r; ++dy) {
        // Rows where both the patch sample and its offset partner lie inside the picture.
        const int32_t vy0 = std::max(0, -dy), vy1 = std::min(H, H - dy);
        if (vy0 >= vy1) continue;  // no neighbour this far away inside the picture
        for (int32_t dx = -r; dx <= r; ++dx) {
            const int32_t vx0 = std::max(0, -dx), vx1 = std::min(W, W - dx);
            if (vx0 >= vx1) continue;
            // Pixels whose neighbour lies inside the picture.
            const int32_t xa = std::max(0, -dx), xb = std::min(W, W - dx);
            if (dy == 0 && dx == 0) {
                for (int32_t y = y0; y < y1; ++y) {
                    float* sw = Sw + size_t(y - y0) * size_t(W);
                    float* wt = Wt + size_t(y - y0) * size_t(W);
                    const uint16_t* s = S + size_t(y) * size_t(W);
                    for (int32_t x = 0; x < W; ++x) {
                        sw[x] = sw[x] + float(s[x]);
                        wt[x] = wt[x] + 1.0f;
                    }
                }
                continue;
            }
            // Column sums over the patch rows of the band's first row.
            std::fill(col, col + W, 0.0);
            for (int32_t yy = std::max(y0 - P, vy0), ye = std::min(y0 + P + 1, vy1); yy < ye; ++yy)
                for (int32_t xx = vx0; xx < vx1; ++xx) col[xx] += term(yy, xx, dy, dx);
            for (int32_t y = y0; y < y1; ++y) {
                if (y > y0) {
                    const int32_t add = y + P, sub = y - P - 1;
                    if (add >= vy0 && add < vy1)
                        for (int32_t xx = vx0; xx < vx1; ++xx) col[xx] += term(add, xx, dy, dx);
                    if (sub >= vy0 && sub < vy1)
                        for (int32_t xx = vx0; xx < vx1; ++xx) col[xx] -= term(sub, xx, dy, dx);
                }
                if (y + dy < 0 || y + dy >= H) continue;
                pre[vx0] = 0.0;
                for (int32_t xx = vx0; xx < vx1; ++xx) pre[xx + 1] = pre[xx] + col[xx];
                const int32_t rows = std::min(y + P, vy1 - 1) - std::max(y - P, vy0) + 1;
                float* sw = Sw + size_t(y - y0) * size_t(W);
                float* wt = Wt + size_t(y - y0) * size_t(W);
                const uint16_t* nb = S + size_t(y + dy) * size_t(W) + dx;
                for (int32_t x = xa; x < xb; ++x) {
                    const int32_t k0 = std::max(x - P, vx0), k1 = std::min(x + P, vx1 - 1);
                    const double sum = pre[k1 + 1] - pre[k0];
                    const int32_t count = rows * (k1 - k0 + 1);
                    const float mean = float(sum * kInv65535 * kInv65535 / double(count));
                    const float w = 1.0f - float(std::sqrt(double(mean)));
                    sw[x] = sw[x] + w * float(nb[x]);
                    wt[x] = wt[x] + w;
                }
            }
        }
    }
}

void LocalBand(const LocalJob& j, int32_t y0, int32_t y1, int32_t task) {
    const int32_t W = j.W;
    const size_t n = size_t(j.bandRows) * size_t(W);
    float* Sw = j.sums + size_t(task) * 2 * n;
    float* Wt = Sw + n;
    double* col = j.lines + size_t(task) * (2 * size_t(W) + 1);
    double* pre = col + W;
    uint8_t* skip = j.skip + size_t(task) * n;
    for (int32_t y = y0; y < y1; ++y)
        for (int32_t x = 0; x < W; ++x)
            skip[size_t(y - y0) * size_t(W) + size_t(x)] =
                j.geometry && !(MP_calcGeometryMethodOpacity(x, y, W, j.H, 5, j.params) > 0.0f);
    for (int32_t ch = 0; ch < 3; ++ch) {
        const uint16_t* S = j.plane[ch];
        LocalBandSums(j, S, y0, y1, Sw, Wt, col, pre);
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = 0; x < W; ++x) {
                const size_t b = size_t(y - y0) * size_t(W) + size_t(x);
                if (skip[b]) continue;
                const size_t i = size_t(y) * size_t(W) + size_t(x);
                const int32_t v = S[i];
                const float I = RatioGain(Sw[b], Wt[b], v, MP_CurveTable[j.detail[i]], j.M, j.c);
                j.dst[i * 3 + size_t(ch)] = Scaled(uint16_t(v), I);
            }
    }
}

void LocalStripeTask(TaskFuncParams t) {
    LocalBand(*static_cast<const LocalJob*>(t.data), t.y0 + int32_t(t.aux1), t.y1 + int32_t(t.aux1), t.index);
}

}  // namespace

int32_t MP_calcPixelKernelSharpen(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                  MP_Params* params) {
    return KernelFamilyDriver(false, W, H, src, dst, params);
}

int32_t MP_calcPixelKernelRGBSharpen(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                     MP_Params* params) {
    return KernelFamilyDriver(true, W, H, src, dst, params);
}

// Rows: 0 radius, 1 strength, 2 protection, 3 detail dependence, 4 layer row, 5 geometry.
int32_t MP_calcPixelLocalKernelSharpen(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                       MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    try {
        const MP_Params& p = *params;
        float ps = p.previewscalingfactor;
        if (!(ps > 0.0f)) ps = 0.0f;
        if (ps > 1.0f) ps = 1.0f;
        const float f = float(double(ps) * double(Slider(p.p[0][0]) * 49.0f) + 1.0 + double(0.05f));
        const int32_t r = std::clamp(int32_t(f), 1, kRmax);
        const int32_t layerMode = LayerMode(p.p[4][0]);
        const float opacity = float(double(p.p[4][1]) * double(0.01f));
        const size_t px = PixelCount(W, H);
        if (px == 0) return MP_OUTOFMEMORY;
        const int32_t N = std::max(1, MP_UI_GetThreadCount());

        std::unique_ptr<MP_Params> local(new MP_Params(p));
        if (MP_PrepareGeometry(W, H, 5, local.get()) != MP_SUCCESS) return MP_OUTOFMEMORY;
        Buffer<uint16_t> lum = Allocate<uint16_t>(px);
        Buffer<uint16_t> detail = Allocate<uint16_t>(px);
        const bool guided = MP_UI_GetOptionBits() > 0;
        Buffer<uint16_t> guide = guided ? Allocate<uint16_t>(px * 3) : Buffer<uint16_t>();
        auto* copy = static_cast<uint16_t*>(MP_GetScratchBuffer(uint64_t(px) * 6));
        if (!lum || !detail || (guided && !guide) || !copy) return MP_OUTOFMEMORY;

        CopyImage(src, copy, px);
        CopyImage(src, dst, px);
        FillDetailCurve(p.p[3][0]);
        if (guided) MP_calcChromaticityPrePass(p.p[0][0], copy, guide.get(), W, H);
        LuminancePlane(copy, guide.get(), lum.get(), W, H, local.get());
        MP_MT_CalcDetailMask(0.5f, 0.0f, 1.0f, 1, N, W, H, lum.get(), detail.get(), local.get());
        MP_MT_NormalizeMaskMono16(detail.get(), W, H, local.get());

        // Row blocks tall enough that a task's band is about a window high (the column sums of
        // a band start with 2P + 1 rows); progress after each block.
        const int64_t stripes = int64_t(N) * std::max(1, MP_GetStripeMultiplier());
        const int32_t P = std::max(1, r);
        const int32_t blocks = int32_t(std::clamp<int64_t>(H / (stripes * (2 * P + 1)), 1, 20));
        const int64_t blockRows = (int64_t(H) + blocks - 1) / blocks + 1;
        const int64_t bandRows = (blockRows + stripes - 1) / stripes + 1;
        Buffer<uint16_t> planes = Allocate<uint16_t>(px * 3);
        Buffer<float> sums = Allocate<float>(size_t(stripes) * 2 * size_t(bandRows) * size_t(W));
        Buffer<double> lines = Allocate<double>(size_t(stripes) * (2 * size_t(W) + 1));
        Buffer<uint8_t> skip = Allocate<uint8_t>(size_t(stripes) * size_t(bandRows) * size_t(W));
        if (!planes || !sums || !lines || !skip) return MP_OUTOFMEMORY;
        for (size_t i = 0; i < px; ++i)
            for (size_t ch = 0; ch < 3; ++ch) planes.get()[ch * px + i] = copy[i * 3 + ch];

        LocalJob job{};
        job.W = W;
        job.H = H;
        job.r = r;
        job.P = P;
        for (size_t ch = 0; ch < 3; ++ch) job.plane[ch] = planes.get() + ch * px;
        job.detail = detail.get();
        job.dst = dst;
        job.M = p.p[1][0];
        job.c = p.p[2][0];
        job.params = local.get();
        job.geometry = local->geometry_needed != 0;
        job.bandRows = int32_t(bandRows);
        job.sums = sums.get();
        job.lines = lines.get();
        job.skip = skip.get();
        TaskFuncParams t;
        t.data = &job;
        for (int32_t b = 0; b < blocks; ++b) {
            const int32_t first = int32_t(std::min<int64_t>(H, int64_t(H) * b / blocks));
            const int32_t end = int32_t(std::min<int64_t>(H, int64_t(H) * (b + 1) / blocks));
            if (end > first) {
                t.aux1 = first;
                MP_MT_RunStripes(LocalStripeTask, t, end - first, stripes);
            }
            MP_ReportProgress(b + 1, blocks);
        }
        if (MP_UseBlendWorker(local->geometry_needed, layerMode, opacity))
            FinalBlend(W, H, copy, dst, layerMode, opacity, local.get(), 5);
        return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
}
