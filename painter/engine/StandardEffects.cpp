// The fifteen standard effects of the selective painter. Each runs over the update box in
// 3 x T row stripes; the pixel weight is w = (int)(intensity x 16384) x mask >> 16 (14-bit
// fixed point) unless the effect says otherwise. Only the box rows of the output are written.
#include <algorithm>
#include <cmath>

#include "PainterEffectsInternal.h"
#include "engine/blocks/Sample.h"
#include "engine/blocks/Tables.h"

namespace sepa {
namespace {

// Maps a sample to 0..1 as a fraction of 65535; for example 32767 becomes about 0.49999.
inline float Norm(uint32_t v) { return float(v) / 65535.0f; }
inline float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Details: lifts local detail against the blurred luminance S.
inline void Details(uint16_t* out, float C, uint32_t s) {
    // Each channel is floored at one sample step, so no channel is exactly zero.
    const float r = std::max(Norm(out[0]), 1.0f / 65535.0f);
    const float g = std::max(Norm(out[1]), 1.0f / 65535.0f);
    const float b = std::max(Norm(out[2]), 1.0f / 65535.0f);
    const float L = 0.33333f * (r + g + b);
    // D is the inverse of the blurred luminance. The 0.001 keeps it finite: a black blur gives D =
    // 1000.
    const float D = 1.0f / (0.001f + Norm(s));
    // The gain is applied twice, the second time fed with the first result. With C = 0 both
    // factors are 1, so E = 1.
    float E = 1.0f - C + C * L * D;
    E = E * (1.0f - C + C * D * L * E);
    const float F = std::min(1.0f, L * E);
    // G is 1 at mid grey (L = 0.5) and falls to 0 at black and white, so extreme tones keep Gp
    // near 1 and change least.
    const float G = 1.0f - 4.0f * (0.5f - L) * (0.5f - L);
    const float Hh = 1.0f - std::fabs(L - F);
    const float Gp = 1.0f - G + G * (1.0f - Hh + Hh * E);
    const float r1 = Clamp01(r * Gp), g1 = Clamp01(g * Gp), b1 = Clamp01(b * Gp);
    // B is the mean of the clamped gained channels divided by L. One common factor is then applied
    // to all channels, so their ratios stay fixed. A channel that clips lowers the gain of all
    // three. At zero strength B = L / (L + 0.001), for example 0.998 at L = 0.5.
    const float B = 0.33333f * (r1 + g1 + b1) / (L + 0.001f);
    out[0] = MP_FloatToSample(Clamp01(r * B));
    out[1] = MP_FloatToSample(Clamp01(g * B));
    out[2] = MP_FloatToSample(Clamp01(b * B));
}

// Details_Neg and Beauty: flattens local detail; F is the strength already scaled by the mask.
inline void Soften(uint16_t* out, float F, uint32_t s) {
    const float r = std::max(Norm(out[0]), 1.0f / 65535.0f);
    const float g = std::max(Norm(out[1]), 1.0f / 65535.0f);
    const float b = std::max(Norm(out[2]), 1.0f / 65535.0f);
    const float L = 0.333333f * (r + g + b);
    // E is 1 at mid grey and 0 at black or white, so the flattening fades out towards both ends.
    const float E = 1.0f - 2.0f * std::fabs(0.5f - L);
    const float G = 1.0f / (0.001f + Norm(s));
    // With F = 0, H = 1 and Ep = 1, so only the mean rescale below acts.
    const float H = 1.0f + F - F * G * L;
    const float Ep = 1.0f - E + E * H * (1.0f + F - F * G * L * H);
    const float r1 = Clamp01(r * Ep), g1 = Clamp01(g * Ep), b1 = Clamp01(b * Ep);
    // Same mean-preserving rescale as in Details: one factor for all channels keeps the hue.
    const float D = 0.33333f * (r1 + g1 + b1) / (L + 0.001f);
    out[0] = MP_FloatToSample(Clamp01(r * D));
    out[1] = MP_FloatToSample(Clamp01(g * D));
    out[2] = MP_FloatToSample(Clamp01(b * D));
}

// Rows y0..y1 and columns job.x0..job.x1 of the slot's effect. Each pixel is written in place in
// the output, and the mask weight is read per pixel.
void EffectRows(const Job& job, int y0, int y1) {
    const SSePa_EffectData& rec = *job.record;
    const int j = job.slot;
    const int W = rec.iWidth, H = rec.iHeight;
    const uint16_t* mask = rec.apStdMask[j];
    const float I = rec.afStdIntensity[j];
    // Intensity in 14-bit fixed point, so 1.0 becomes 16384. With a full mask (65535), w = (16384
    // x 65535) >> 16 = 16383, one step short of 16384.
    const int64_t Ii = int64_t(I * 16384.0f);
    const float* Q = MP_GetFourthRootTable();
    const uint16_t* S = job.scratch;
    // Beauty and Details_Neg: the strength base (int)(I x k x 16384).
    const int64_t softBase = int64_t(I * (j == eSE_Beauty ? 0.5f : 0.75f) * 16384.0f);

    for (int y = y0; y < y1; ++y) {
        for (int x = job.x0; x < job.x1; ++x) {
            const int64_t m = MaskAt(job, mask, x, y);
            const size_t idx = size_t(y) * W + x;
            uint16_t* out = rec.pOutput + idx * 3;
            const uint16_t* src = rec.pSource + idx * 3;
            const int64_t h = Ii * m;
            const int64_t w = h >> 16;
            // Handled before the m == 0 skip because unpainted pixels must be reset: w = 0 gives
            // out = src. A full paint at I = 1 gives h = 1073725440, which is not below 16383 x
            // 65536 = 1073676288, so the processed output stays.
            if (j == eSE_EffectBlend) {
                // Keeps the processing only where painted: elsewhere the unprocessed picture.
                if (h < int64_t(16383) * 65536)
                    for (int c = 0; c < 3; ++c)
                        out[c] = uint16_t((src[c] * (16384 - w) + w * out[c]) >> 14);
                continue;
            }
            // Every other effect leaves unpainted pixels as they are.
            if (m == 0) continue;
            switch (j) {
            case eSE_Contrast: {
                // Gain 1 + w/16384 around mid grey. At w = 16383, 40000 becomes ((7233 x 32767) >>
                // 14) + 32767 = 47232.
                const int64_t g = w + 16384;
                for (int c = 0; c < 3; ++c)
                    out[c] = MP_ClampSampleInt((((int64_t(out[c]) - 32767) * g) >> 14) + 32767);
                break;
            }
            case eSE_ContrastNeg: {
                // Gain 1 - w/16384: full strength pulls every channel almost to 32767.
                const int64_t g = 16384 - w;
                for (int c = 0; c < 3; ++c)
                    out[c] = MP_ClampSampleInt((((int64_t(out[c]) - 32767) * g) >> 14) + 32767);
                break;
            }
            case eSE_ColorIntensity: {
                const int64_t a = (int64_t(out[0]) + out[1] + out[2]) / 3;
                for (int c = 0; c < 3; ++c)
                    out[c] = MP_ClampSampleInt(out[c] + (((out[c] - a) * w) >> 14) * 2);
                break;
            }
            case eSE_ColorIntensityNeg: {
                const int64_t a = (int64_t(out[0]) + out[1] + out[2]) / 3;
                for (int c = 0; c < 3; ++c)
                    out[c] = uint16_t((a * w + out[c] * (16384 - w)) >> 14);
                break;
            }
            case eSE_Blur: {
                // Here the scratch is read as three samples per pixel. Sharpen and the detail
                // effects read it as one sample per pixel.
                const uint16_t* b = S + idx * 3;
                for (int c = 0; c < 3; ++c)
                    out[c] = uint16_t((out[c] * (16384 - w) + w * b[c]) >> 14);
                break;
            }
            case eSE_OriginalBlend:
                // For h up to 65535, w is 0 and the blend would return out unchanged, so those
                // pixels are skipped.
                if (h > 65535)
                    for (int c = 0; c < 3; ++c)
                        out[c] = uint16_t((w * src[c] + (16384 - w) * out[c]) >> 14);
                break;
            case eSE_ColorShift: {
                if (h < 65536) break;
                const int64_t srcSum = int64_t(src[0]) + src[1] + src[2];
                // A black source has no colour to bring back: the pixel stays.
                if (srcSum == 0) break;
                // f = 4w/65535 runs from 0 to about 1 (0.99998 at w = 16383).
                const float f = float(w * 4) / 65535.0f;
                // The source colour is scaled to the output's brightness. With an output sum of
                // 30000, a source sum of 60000 and f = 1, v = 0.5, so the result keeps the
                // source's hue at sum 30000.
                const float v = f * (0.001f + float(int64_t(out[0]) + out[1] + out[2])) /
                                (0.001f + float(srcSum));
                for (int c = 0; c < 3; ++c)
                    out[c] = MP_ClampSample(std::min(65535.0f, float(out[c]) * (1.0f - f) +
                                                                   float(src[c]) * v));
                break;
            }
            case eSE_ExposeNeg: {
                // This scale is four times finer than w: I = 1 with a full mask gives (16384 x
                // 65535) >> 14 = 65535, so f = 1.
                const float f = float((Ii * m) >> 14) / 65535.0f;
                for (int c = 0; c < 3; ++c) {
                    const float n = Norm(out[c]);
                    // t = (0.999 n)^4, a darkening curve: n = 0.5 gives about 0.062.
                    float t = 0.999f * n;
                    t = t * t;
                    t = t * t;
                    out[c] = MP_FloatToSample(f * t + n * (1.0f - f));
                }
                break;
            }
            case eSE_Expose: {
                const float f = float((Ii * m) >> 14) / 65535.0f;
                for (int c = 0; c < 3; ++c) {
                    const float n = Norm(out[c]);
                    // The index runs from 65 (n = 0, 65535 x 0.001 truncated) to 65535 (n = 1).
                    // The clamp guards the ends against rounding.
                    const int qi = std::clamp(int(65535.0f * (0.001f + 0.999f * n)), 0, 65535);
                    out[c] = MP_FloatToSample(f * Q[qi] + n * (1.0f - f));
                }
                break;
            }
            case eSE_Redeyes: {
                const float r = Norm(out[0]);
                const float s = Norm(out[1]) + Norm(out[2]);
                float o = 0.5f * s;
                // Stands in for the green/blue mean when both are zero, so the ratio below stays
                // finite.
                if (o <= 0.0f) o = 0.001f;
                const float t = r / o;
                float rp = r;
                // Above t = 0.5, red moves towards the green/blue mean at 0.75 per unit of t,
                // fully from t of about 1.83. For r = 0.8 and g = b = 0.2: t = 4, u = 1, rp = 0.2.
                if (t > 0.5000001f) {
                    const float u = std::min(1.0f, (t - 0.5000001f) * 0.75f);
                    rp = r * (1.0f - u) + s * u * 0.5f;
                }
                rp = Clamp01(rp);
                // Only red changes, blended with its old value by w.
                out[0] = uint16_t((w * MP_FloatToSample(rp) + (16384 - w) * MP_FloatToSample(r)) >> 14);
                break;
            }
            case eSE_Sharpen: {
                // Min and max of the one-sample scratch over the 3 x 3 neighbourhood. The borders
                // repeat the edge rows and columns.
                uint32_t lo = 65535, hi = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    const size_t row = size_t(std::clamp(y + dy, 0, H - 1)) * W;
                    for (int dx = -1; dx <= 1; ++dx) {
                        const uint32_t v = S[row + size_t(std::clamp(x + dx, 0, W - 1))];
                        lo = std::min(lo, v);
                        hi = std::max(hi, v);
                    }
                }
                const uint32_t l = S[idx];
                // Flat neighbourhood, or a black centre (the quotient has no value): unchanged.
                if (lo >= hi || l == 0) break;
                const float a = float((Ii * m) >> 14) / 65535.0f;
                // J grows with the local range: a range of 65535/30 (about 2185) gives 1, and 3277
                // or more reaches the cap of 1.5.
                const float J = std::min(1.5f, float(hi - lo) * 30.0f / 65535.0f);
                const float q = float(int64_t(l) - (lo >> 1)) /
                                (float(int64_t(hi >> 1) - (lo >> 1) + 32768) * (float(l) / 65535.0f));
                // With a = 0, K = 1 and the pixel is unchanged.
                const float K = (J * q + (1.0f - J)) * a + (1.0f - a);
                for (int c = 0; c < 3; ++c) {
                    const float n = Norm(out[c]);
                    const float c1 = K * n;
                    // The change K·n - n is enlarged by half before clamping; K = 1 still leaves n
                    // as it is.
                    out[c] = MP_FloatToSample(Clamp01(c1 + (c1 - n) * 0.5f));
                }
                break;
            }
            case eSE_Details:
                // The strength uses the >> 14 scale, so I = 1 with a full mask gives 1.
                Details(out, float((Ii * m) >> 14) / 65535.0f, S[idx]);
                break;
            case eSE_DetailsNeg:
            case eSE_Beauty:
                // softBase replaces the intensity here, so full strength is 0.5 for Beauty and
                // 0.75 for Details_Neg.
                Soften(out, float((softBase * m) >> 14) / 65535.0f, S[idx]);
                break;
            default:
                break;
            }
        }
    }
}

}  // namespace

// Each stripe gets the same job and writes only its own rows of the output.
void StandardEffect(const Job& job) {
    ForRowStripes(job.y0, job.y1, [&](int y0, int y1) { EffectRows(job, y0, y1); });
}

// The table is indexed by slot, so its order is the slot order.
const char* StandardEffectName(int slot) {
    static const char* const kNames[SEPA_STD_SLOTS] = {
        "MP_CalcSPEffects_OriginalBlend",  "MP_CalcSPEffects_Expose_Neg",
        "MP_CalcSPEffects_Expose",         "MP_CalcSPEffects_ColorIntensity",
        "MP_CalcSPEffects_ColorIntensity_Neg", "MP_CalcSPEffects_ColorShift",
        "MP_CalcSPEffects_Sharpen",        "MP_CalcSPEffects_Blur",
        "MP_CalcSPEffects_Details",        "MP_CalcSPEffects_Details_Neg",
        "MP_CalcSPEffects_Contrast",       "MP_CalcSPEffects_Contrast_Neg",
        "MP_CalcSPEffects_Redeyes",        "MP_CalcSPEffects_Beauty",
        "MP_CalcSPEffects_EffectBlend"};
    // A slot out of range gives an empty string instead of reading past the table.
    return slot >= 0 && slot < SEPA_STD_SLOTS ? kNames[slot] : "";
}

}  // namespace sepa
