// Multi-scale Retinex with colour restoration: the image (per channel, or its luminance) is
// blurred at up to five cascaded scales with a recursive Gaussian; the sum of the logarithms of
// the blurs is the illumination estimate. Each channel becomes (ln c - mean ln blur) times a
// colour-restoration factor, stretched to 16 bits between 20 -+ 3D, and is blended into the
// source by a mask curve over brightness.
#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "ToneMap.h"
#include "ToneMapFrame.h"
#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Lut.h"
#include "engine/core/Progress.h"
#include "engine/blocks/Spline.h"

using namespace mp_tm;

MP_RecursiveGaussianCoeffs MP_RecursiveGaussianCoefficients(float sigma) {
    float q;
    if (sigma >= 2.5f)
        q = 0.98711f * sigma - 0.96330f;
    else if (sigma >= 0.5f)
        q = 3.97156f - 4.14554f * std::sqrt(1.0f - 0.26891f * sigma);
    else
        q = 0.1147705f;  // also for NaN
    const float q2 = q * q, q3 = q2 * q;
    MP_RecursiveGaussianCoeffs c;
    c.b0 = 1.57825f + 2.44413f * q + 1.4281f * q2 + 0.422205f * q3;
    c.b1 = 2.44413f * q + 2.85619f * q2 + 1.26661f * q3;
    c.b2 = -(1.4281f * q2 + 1.26661f * q3);
    c.b3 = 0.422205f * q3;
    c.B = 1.0f - (c.b1 + c.b2 + c.b3) / c.b0;
    c.invb0 = 1.0f / c.b0;
    return c;
}

void MP_RecursiveGaussian(const float* x, int64_t xs, float* y, int64_t ys, int32_t n,
                          const MP_RecursiveGaussianCoeffs& c, float* fw, float* bw) {
    if (n <= 0) return;
    // fw[k + 3] is the causal result at k; fw[0..2] repeat x[0].
    fw[0] = fw[1] = fw[2] = x[0];
    for (int32_t k = 0; k < n; ++k)
        fw[k + 3] = c.B * x[k * xs] + (c.b1 * fw[k + 2] + c.b2 * fw[k + 1] + c.b3 * fw[k]) * c.invb0;
    // bw[k] is the anti-causal result at k; bw[n..n+2] repeat the last causal value.
    bw[n] = bw[n + 1] = bw[n + 2] = fw[n + 2];
    for (int32_t k = n - 1; k >= 0; --k)
        bw[k] = c.B * fw[k + 3] + (c.b1 * bw[k + 1] + c.b2 * bw[k + 2] + c.b3 * bw[k + 3]) * c.invb0;
    for (int32_t k = 0; k < n; ++k) y[k * ys] = bw[k];
}

int32_t MP_RetinexScales(int32_t width, int32_t height, int32_t n, float* sigma) {
    n = std::clamp(n, 1, 5);
    const int32_t S = std::clamp(int32_t(std::max(width, height) / 20), 20, 250);
    const float half = float(S) / 2.0f;
    const float den = float(std::max(1, n - 1));
    for (int32_t i = 0; i < n; ++i) {
        const float t = float(i) / den;
        sigma[i] = 2.0f + half * (t * t);
    }
    return n;
}

namespace {

constexpr int kBlock = 16;  // columns filtered together in the column pass

// The column pass for columns x0..x0+nb-1: the same recursion as MP_RecursiveGaussian per
// column, run on kBlock columns side by side so that every row is read contiguously.
void ColumnBlock(const float* in, float* out, int32_t w, int32_t h, int32_t x0, int32_t nb,
                 const MP_RecursiveGaussianCoeffs& c, float* fw, float* bw) {
    const float* r0 = in + x0;
    for (int j = 0; j < nb; ++j) fw[j] = fw[kBlock + j] = fw[2 * kBlock + j] = r0[j];
    for (int32_t k = 0; k < h; ++k) {
        const float* xr = in + size_t(k) * size_t(w) + size_t(x0);
        float* wk = fw + size_t(k + 3) * kBlock;
        for (int j = 0; j < nb; ++j)
            wk[j] = c.B * xr[j] + (c.b1 * wk[j - kBlock] + c.b2 * wk[j - 2 * kBlock] + c.b3 * wk[j - 3 * kBlock]) * c.invb0;
    }
    const float* last = fw + size_t(h + 2) * kBlock;
    for (int j = 0; j < nb; ++j)
        bw[size_t(h) * kBlock + j] = bw[size_t(h + 1) * kBlock + j] = bw[size_t(h + 2) * kBlock + j] = last[j];
    for (int32_t k = h - 1; k >= 0; --k) {
        float* bk = bw + size_t(k) * kBlock;
        const float* fk = fw + size_t(k + 3) * kBlock;
        float* orow = out + size_t(k) * size_t(w) + size_t(x0);
        for (int j = 0; j < nb; ++j) {
            bk[j] = c.B * fk[j] + (c.b1 * bk[j + kBlock] + c.b2 * bk[j + 2 * kBlock] + c.b3 * bk[j + 3 * kBlock]) * c.invb0;
            orow[j] = bk[j];
        }
    }
}

// Blurs plane in place (rows into tmp, columns back into plane).
void Blur(float* plane, float* tmp, int32_t w, int32_t h, float sigma) {
    const MP_RecursiveGaussianCoeffs c = MP_RecursiveGaussianCoefficients(sigma);
    MP_ForTable(
        [&](int32_t y0, int32_t y1) {
            std::vector<float> fw(size_t(w) + 3), bw(size_t(w) + 3);
            for (int32_t y = y0; y < y1; ++y)
                MP_RecursiveGaussian(plane + size_t(y) * w, 1, tmp + size_t(y) * w, 1, w, c, fw.data(), bw.data());
        },
        h);
    const int32_t blocks = (w + kBlock - 1) / kBlock;
    MP_ForTable(
        [&](int32_t b0, int32_t b1) {
            std::vector<float> fw((size_t(h) + 3) * kBlock), bw((size_t(h) + 3) * kBlock);
            for (int32_t b = b0; b < b1; ++b) {
                const int32_t x0 = b * kBlock;
                ColumnBlock(tmp, plane, w, h, x0, std::min(kBlock, w - x0), c, fw.data(), bw.data());
            }
        },
        blocks);
}

// The Retinex core: per-channel (lum = false) or luminance (lum = true) illumination estimate,
// colour restoration and stretch into the work image. MP_OUTOFMEMORY (work image unwritten)
// when its buffers cannot be had.
int32_t RetinexCore(const uint16_t* src, uint16_t* out, int32_t w, int32_t h, float D, int32_t nScales,
                    const MP_Params* p, bool lum) {
    const size_t pixels = size_t(w) * size_t(h);
    // In whole 2 MB pages where the system allows (as the work image): the workers' first touch
    // and the release, which runs on the calling thread alone while the workers wait, then take a
    // few dozen page operations instead of tens of thousands.
    auto acc = MP_AllocateLargeBuffer<float>(pixels * 3);
    auto plane = MP_AllocateLargeBuffer<float>(pixels);
    auto tmp = MP_AllocateLargeBuffer<float>(pixels);
    if (!acc || !plane || !tmp) return MP_OUTOFMEMORY;
    float sigma[5];
    const int32_t n = MP_RetinexScales(w, h, nScales, sigma);
    float* A = acc.get();
    float* P = plane.get();
    const int32_t channels = lum ? 1 : 3;
    const float lr = p->lumr, lg = p->lumg, lb = p->lumb;
    try {
        int32_t k = 0;
        for (int32_t ch = 0; ch < channels; ++ch) {
            MP_ForTable(
                [&](int32_t i0, int32_t i1) {
                    for (int64_t i = i0; i < i1; ++i) {
                        const uint16_t* s = src + 3 * size_t(i);
                        const float v = lum ? lg * float(s[1]) + lr * float(s[0]) + lb * float(s[2]) : float(s[ch]);
                        P[i] = v / 256.0f + 1.0f;
                    }
                },
                int64_t(pixels));
            const int32_t slot = lum ? 2 : ch;
            for (int32_t i = 0; i < n; ++i) {
                Blur(P, tmp.get(), w, h, sigma[i]);
                const bool first = i == 0;
                MP_ForTable(
                    [&](int32_t i0, int32_t i1) {
                        for (int64_t q = i0; q < i1; ++q) {
                            const float l = std::log(P[q]);
                            A[3 * q + slot] = first ? l : A[3 * q + slot] + l;
                        }
                    },
                    int64_t(pixels));
                ++k;
                MP_ReportProgress(double(k) * 0.7, double(channels * n));
            }
        }
        MP_ReportProgress(0.7, 1.0);
        // Colour restoration.
        const float invN = 1.0f / float(n);
        MP_ForTable(
            [&](int32_t i0, int32_t i1) {
                for (int64_t q = i0; q < i1; ++q) {
                    const uint16_t* s = src + 3 * size_t(q);
                    float* a = A + 3 * size_t(q);
                    const float L = std::log(float(s[0]) + float(s[1]) + float(s[2]) + 3.0f);
                    if (lum) {
                        const float Am = a[2] * invN;
                        for (int c = 0; c < 3; ++c) {
                            const float u = std::max(float(s[c]) + 1.0f, 8.0f);
                            a[c] = (std::log(u) - Am) * (std::log(128.0f * u) - L);
                        }
                    } else {
                        for (int c = 0; c < 3; ++c) {
                            const float u = float(s[c]) + 1.0f;
                            a[c] = (std::log(u) - a[c] * invN) * (std::log(128.0f * u) - L);
                        }
                    }
                }
            },
            int64_t(pixels));
        MP_ReportProgress(0.8, 1.0);
        // Stretch 20 -+ 3D onto 0..65535.
        const float lo = 20.0f - 3.0f * D, hi = 20.0f + 3.0f * D;
        float range = hi - lo;
        if (range == 0.0f) range = 1.0f;
        const float k16 = 65535.0f / range;
        MP_ForTable(
            [&](int32_t i0, int32_t i1) {
                for (int64_t q = 3 * int64_t(i0); q < 3 * int64_t(i1); ++q) out[q] = MP_ClampSample((A[q] - lo) * k16);
            },
            int64_t(pixels));
        MP_ReportProgress(0.9, 1.0);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    return MP_SUCCESS;
}

int32_t RetinexDriver(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, int32_t dstBpp,
                      const MP_Params* params, bool lum) {
    if (!params) return MP_ZEROPOINTER;
    MP_OperatorRows rows;
    rows.layerRow = 6;
    rows.geometryRow = 7;
    rows.progressStep = 0;
    rows.balancedRows = true;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    if (width <= 0 || height <= 0 || !src || !dst) return frame.Finish();
    const MP_Params* p = frame.Params();
    const int32_t n = std::clamp(TruncIndex(4.0f * p->p[0][0] + 1.0f), 1, 5);
    const float strength = lum ? float(std::pow(double(p->p[1][0]), 0.8)) : p->p[1][0];
    const float D = lum ? 2.25f * p->p[2][0] + 1.25f : 1.5f * p->p[2][0] + 1.0f;
    const size_t pixels = size_t(width) * size_t(height);

    auto work = MP_AllocateLargeBuffer<uint16_t>(pixels * 3);
    std::unique_ptr<uint16_t[]> guide;
    if (work && lum && MP_UI_GetOptionBits() > 0) {
        // The guide image serves only the option-bit branch: it is had only then.
        guide = TryAlloc<uint16_t>(pixels * 3);
        if (guide) MP_calcChromaticityPrePass(p->p[0][0], src, guide.get(), width, height);
    }
    if (!work || (lum && MP_UI_GetOptionBits() > 0 && !guide)) {
        MP_ReportProgress(1.0, 1.0);
        return MP_OUTOFMEMORY;
    }

    float* mask = MP_GetGradationTable();
    MP_ForTable([&](int32_t first, int32_t end) {
        const float* s = p->p[5];
        MP_cubicSplineTable(first, end, mask, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9],
                            s[11]);
        for (int32_t i = first; i < end; ++i) mask[i] *= strength;
    });

    rc = RetinexCore(src, work.get(), width, height, D, n, p, lum);
    if (rc != MP_SUCCESS) {
        // No Retinex image: nothing is blended into the destination.
        MP_ReportProgress(1.0, 1.0);
        return rc;
    }

    const uint16_t* ret = work.get();
    const float* tab = mask;
    const size_t w = size_t(width);
    auto effect = [ret, tab, w](int32_t x, int32_t y, MP_Color c) {
        const uint16_t* r = ret + (size_t(y) * w + size_t(x)) * 3;
        const float m = tab[Index16(65535.0f * ((c.g + c.r + c.b) * 0.33333f))];
        const float q = 1.0f - m;
        return MP_Color{m * (float(r[0]) * MP_INV65535) + c.r * q, m * (float(r[1]) * MP_INV65535) + c.g * q,
                        m * (float(r[2]) * MP_INV65535) + c.b * q};
    };
    auto plainRow = [ret, tab, w](int32_t y, const uint16_t* s, uint16_t* d) {
        const uint16_t* r = ret + size_t(y) * w * 3;
        for (size_t x = 0; x < w; ++x, s += 3, d += 3, r += 3) {
            const float m = tab[Index16(float(int32_t(s[0]) + s[1] + s[2]) * 0.33333f)];
            const float q = 1.0f - m;
            const float s0 = s[0], s1 = s[1], s2 = s[2];
            d[0] = MP_ClampSample(m * float(r[0]) + s0 * q);
            d[1] = MP_ClampSample(m * float(r[1]) + s1 * q);
            d[2] = MP_ClampSample(m * float(r[2]) + s2 * q);
        }
    };
    rc = frame.RunPixelPass(effect, plainRow);
    MP_ReportProgress(1.0, 1.0);
    if (rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

}  // namespace

int32_t MP_calcPixelRetinex(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBytesPerPixel,
                            int32_t dstBytesPerPixel, MP_Params* params) {
    (void)srcBytesPerPixel;
    return RetinexDriver(width, height, src, dst, dstBytesPerPixel, params, false);
}

int32_t MP_calcPixelLumRetinex(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                               int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params) {
    (void)srcBytesPerPixel;
    return RetinexDriver(width, height, src, dst, dstBytesPerPixel, params, true);
}
