// The import pre-pass: in one pass over the pixels a 3x3 luminance smoothing that keeps the
// colour ratios, a shadow curve, white-balance gains and two chained 3x3 matrices. The result
// is built in the scratch block and copied at the end, so the call works in place although
// the smoothing reads neighbouring pixels.
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/tone/Tone.h"
#include "engine/tone/ToneInternal.h"

using namespace mp_tone;

// Rows: p[0][0] smoothing s (negative: off), p[1][0] shadow strength d, p[2][0..2] white values,
// p[3][0..8] first matrix, p[4][0..8] second matrix (row-major).
int32_t MP_calcPixelCombinedPrePass(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                    int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    // The work image is the engine's scratch block (kept between runs, so a loaded picture
    // does not pay for a fresh block); it is copied over the destination at the end.
    std::unique_lock<std::recursive_mutex> lock(MP_EngineLock());
    uint64_t bytes = 0;
    if (__builtin_mul_overflow(uint64_t(width) * uint64_t(height), uint64_t(6), &bytes)) return MP_OUTOFMEMORY;
    auto* work = static_cast<uint16_t*>(ScratchBlock(bytes));
    if (!work) return MP_OUTOFMEMORY;
    MP_OperatorRows rows;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, work, 6, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;

    const MP_Params& P = *params;
    const float s = P.p[0][0];
    const bool smooth = s >= 0.0f;
    const float d = P.p[1][0];
    const float wR = P.p[2][0], wG = P.p[2][1], wB = P.p[2][2];
    const float m = 1.0f + (wR + wG + wB) * 0.33333f;
    const float gR = m - wR, gG = m - wG, gB = m - wB;
    float M1[9], M2[9];
    for (int i = 0; i < 9; ++i) {
        M1[i] = P.p[3][i];
        M2[i] = P.p[4][i];
    }
    const float lr = P.lumr, lg = P.lumg, lb = P.lumb;
    const int64_t iR = FixedWeight(lr, 16383.0), iG = FixedWeight(lg, 16383.0), iB = FixedWeight(lb, 16383.0);
    const float hMul = 1.0f + 10.0f * (1.0f - s * s * s * s);
    const float amount = smooth ? std::pow(s, 0.25f) : 0.0f;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const int32_t W = width, H = height;
    const uint16_t* img = src;

    auto effect = [](int32_t, int32_t, MP_Color c) { return c; };  // never blends (no layer row)
    // The window luminance of rows y-1, y and y+1, computed once per row (per thread) instead
    // of nine times per pixel. Row slot k holds row y - 1 + k; missing rows are flagged.
    auto row = [&](int32_t y, const uint16_t* s0, uint16_t* out) {
        thread_local std::vector<int32_t> lumRows;
        bool have[3] = {false, false, false};
        const int32_t* lum[3] = {nullptr, nullptr, nullptr};
        if (smooth) {
            if (lumRows.size() < size_t(W) * 3) lumRows.resize(size_t(W) * 3);
            for (int k = 0; k < 3; ++k) {
                const int32_t yy = y - 1 + k;
                if (yy < 0 || yy >= H) continue;
                have[k] = true;
                int32_t* l = lumRows.data() + size_t(k) * W;
                const uint16_t* r = img + size_t(yy) * W * 3;
                for (int32_t x = 0; x < W; ++x, r += 3) l[x] = int32_t((iR * r[0] + iG * r[1] + iB * r[2]) >> 14);
                lum[k] = l;
            }
        }
        for (int32_t x = 0; x < W; ++x) {
            const uint16_t* px = s0 + size_t(x) * 3;
            float R = px[0], G = px[1], B = px[2];
            if (smooth) {
                const float L = R * lr + G * lg + B * lb;
                const float O = float(SampleIndex(65535.0f * (L * kSample)));
                int64_t sum = 0, mn = 65535, mx = 0;
                int32_t count = 0;
                for (int k = 0; k < 3; ++k) {
                    if (!have[k]) continue;
                    for (int32_t dx = -1; dx <= 1; ++dx) {
                        int32_t xx = x + dx;
                        if (xx < 0 || xx >= W) {
                            if (!panorama) continue;
                            xx = xx < 0 ? W - 1 : 0;
                        }
                        const int64_t Ln = lum[k][xx];
                        sum += Ln;
                        ++count;
                        if (Ln < mn) mn = Ln;
                        if (Ln > mx) mx = Ln;
                    }
                }
                if (mx - mn > 0) {
                    const float Hc = MP_Minf(hMul * float(mx - mn) * kSample, 1.0f);
                    const float J = (float(sum) / float(count) * kSample) / (O * kSample + 0.001f);
                    const float k = Hc + J * (1.0f - Hc);
                    R = R * (1.0f - amount) + amount * (R * k);
                    G = G * (1.0f - amount) + amount * (G * k);
                    B = B * (1.0f - amount) + amount * (B * k);
                }
            }
            const float I = (R * lr + G * lg + B * lb) * kSample;
            if (I < 0.5f) {
                const float K = (1.0f - 2.0f * I) * (1.0f - 2.0f * I);
                R = R * (1.0f - d) + d * (R * (1.0f - K) + I * K);
                G = G * (1.0f - d) + d * (G * (1.0f - K) + I * K);
                B = B * (1.0f - d) + d * (B * (1.0f - K) + I * K);
            }
            R *= gR;
            G *= gG;
            B *= gB;
            const float X = M1[0] * R + M1[1] * G + M1[2] * B;
            const float Y = M1[3] * R + M1[4] * G + M1[5] * B;
            const float Z = M1[6] * R + M1[7] * G + M1[8] * B;
            uint16_t* o = out + size_t(x) * 3;
            o[0] = MP_ClampSample(M2[0] * X + M2[1] * Y + M2[2] * Z);
            o[1] = MP_ClampSample(M2[3] * X + M2[4] * Y + M2[5] * Z);
            o[2] = MP_ClampSample(M2[6] * X + M2[7] * Y + M2[8] * Z);
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, row); rc != MP_SUCCESS) return rc;
    if (int32_t rc = frame.Finish(); rc != MP_SUCCESS) return rc;  // a stopped run copies nothing
    std::memcpy(dst, work, size_t(bytes));
    return MP_SUCCESS;
}
