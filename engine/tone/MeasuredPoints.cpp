// Points measured from the picture: luminance percentiles, manual white balance, the exposure
// value with its re-stretch of darkened pictures, and normalisation from the darkest and the
// brightest share of the pixels.
#include <cmath>
#include <vector>

#include "engine/tone/ToneComposites.h"
#include "engine/tone/ToneInternal.h"

using namespace mp_tone;

namespace {
// 65537 / 2^32 is just above 1 / 65536, so sample index i maps to about i / 65535 on the unit
// scale. For example, 65535 x 65537 = 2^32 - 1, so the top index lands just below 1.0.
constexpr double kSampleD = 65537.0 / 4294967296.0;
}

// Rows: 0 low percentile (s^4 x 0.33), 1 mid (backwards: (1 - s) x 0.33 + 0.335), 2 high
// (s^0.25 x 0.33 + 0.67), layer 3, geometry 4. Luminance below the low point becomes black,
// the mid point half grey and the high point white, with quadratic transitions.
int32_t MP_calcPixelpercentbwpoint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                   int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    const float s0 = Slider(params->p[0][0], 0.0f, 1.0f, 0.0f);
    const float s1 = Slider(params->p[1][0], 0.0f, 1.0f, 0.5f);
    const float s2 = Slider(params->p[2][0], 0.0f, 1.0f, 1.0f);
    // With the default sliders (0, 0.5, 1) the three shares are 0, 0.5 and 1.0: black at the
    // darkest pixel, half grey at the median, white at the brightest. The low share can reach at
    // most 0.33, the mid share lies between 0.335 and 0.665, and the high share between 0.67 and
    // 1.0.
    const float pct[3] = {s0 * s0 * s0 * s0 * 0.33f, (1.0f - s1) * 0.33f + 0.335f,
                          float(std::pow(double(s2), 0.25)) * 0.33f + 0.67f};
    const int64_t wr = FixedWeight(params->lumr, 16383.0), wg = FixedWeight(params->lumg, 16383.0),
                  wb = FixedWeight(params->lumb, 16383.0);
    // A failed histogram allocation is reported as out of memory instead of letting the exception
    // escape.
    std::vector<uint64_t> cum;
    try {
        cum.assign(kTableSize, 0);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    const size_t pixels = size_t(width) * size_t(height);
    // Every pixel is read as three packed 16-bit samples. The weighted sum is shifted down by 14
    // bits and clamped into the top bin, so a sum that overshoots still counts.
    for (size_t i = 0; i < pixels; ++i) {
        const uint16_t* q = src + 3 * i;
        const int64_t b = (q[0] * wr + q[1] * wg + q[2] * wb) >> 14;
        ++cum[size_t(b > 65535 ? 65535 : b)];
    }
    // After this prefix sum, cum[k] holds the number of pixels whose brightness bin is k or lower.
    for (int32_t i = 0; i < kTableSize - 1; ++i) cum[size_t(i) + 1] += cum[size_t(i)];
    // Targets in 64-bit counts, never above the pixel count, so the high point is found on any
    // picture size.
    int32_t idx[3] = {0, 32767, 65535};
    for (int t = 0; t < 3; ++t) {
        // For a picture of 1000 x 1000 pixels and a mid share of 0.5, the target is 500000, and
        // the first bin whose cumulative count reaches it becomes the mid point. A target of 0
        // picks bin 0.
        uint64_t target = uint64_t(double(pixels) * double(pct[t]));
        if (target > pixels) target = pixels;
        for (int32_t k = 0; k < kTableSize; ++k)
            if (cum[size_t(k)] >= target) {
                idx[t] = k;
                break;
            }
    }
    const float Lo = float(idx[0]) / 65536.0f, Mi = float(idx[1]) / 65536.0f, Hi = float(idx[2]) / 65536.0f;
    const MP_Params* p = frame.Params();
    // If the mid point does not lie below the high point, both workers pass pixels through
    // unchanged.
    const bool flat = idx[1] >= idx[2];
    // The 0.001 keeps both spans finite when two percentile points fall in the same bin.
    const float fHi = 1.0f / (Hi - Mi + 0.001f), fLo = 1.0f / (Mi - Lo + 0.001f);
    auto effect = [=](int32_t, int32_t, MP_Color c) {
        if (flat) return c;  // mid and high point coincide: no mapping can be formed
        const float v = p->lumg * c.g + p->lumr * c.r + p->lumb * c.b;
        float w;
        // w is 1 at v = Hi. Above Hi it falls back slowly: for example, Hi = 0.8 and v = 1 give 1
        // - 0.04, so w = 0.98.
        if (v >= Hi) {
            w = 0.5f + 0.5f * (1.0f - (Hi - v) * (Hi - v));
        } else if (v >= Mi) {
            const float t = (v - Mi) * fHi;
            w = 0.5f + 0.5f * (1.0f - (1.0f - t) * (1.0f - t));
        } else if (v >= Lo) {
            const float t = (v - Lo) * fLo;
            w = 0.5f * t * t;
        } else {
            return MP_Color{0.0f, 0.0f, 0.0f};
        }
        // Scaling all three channels by w / v moves the luminance to about w while keeping the
        // channel ratios. For example, v = 0.25 and w = 0.5 give a gain of about 1.99. The 0.001
        // guards black pixels.
        const float gain = w / (v + 0.001f);
        return MP_Color{c.r * gain, c.g * gain, c.b * gain};
    };
    const int32_t w = width;
    auto plain = [=](int32_t, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < w; ++x, s += 3, d += 3) {
            // The flat case copies the raw samples, so the plain path is bit-exact there.
            if (flat) {
                d[0] = s[0], d[1] = s[1], d[2] = s[2];
                continue;
            }
            const MP_Color c = effect(0, 0, MP_SourceColor(s));
            // The gain can push channels past 1, so the plain worker clamps before writing. The
            // masked worker returns the values unclamped.
            MP_WriteColor(d, MP_Color{Clamp01(c.r), Clamp01(c.g), Clamp01(c.b)});
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plain); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// Rows: 0 colour row (the colour picked as neutral), layer 1, geometry 2. gain_c = (m - c)^2
// with m = mean + 1.
int32_t MP_calcPixelWhitebalance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                 int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 1;
    rows.geometryRow = 2;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    // With the defaults (1, 1, 1) every gain is (2 - 1)^2 = 1, so the picture is unchanged.
    const float r = Slider(params->p[0][2], 0.0f, 1.0f, 1.0f), g = Slider(params->p[0][3], 0.0f, 1.0f, 1.0f),
                b = Slider(params->p[0][4], 0.0f, 1.0f, 1.0f);
    const float mp = (r + g + b) * 0.33333f + 1.0f;  // plain worker's mean
    const float mm = (r + g + b) / 3.0f + 1.0f;      // masked worker's mean
    // For a pick of (0.6, 0.5, 0.4), m = 1.5 and the gains are 0.81, 1.0 and 1.21, so the channel
    // that is too strong in the neutral pick is lowered. Any grey pick (v, v, v) gives gains of 1.
    const MP_Color gp{(mp - r) * (mp - r), (mp - g) * (mp - g), (mp - b) * (mp - b)};
    const MP_Color gm{(mm - r) * (mm - r), (mm - g) * (mm - g), (mm - b) * (mm - b)};
    auto effect = [=](int32_t, int32_t, MP_Color c) { return MP_Color{c.r * gm.r, c.g * gm.g, c.b * gm.b}; };
    const int32_t w = width;
    auto plain = [=](int32_t, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < w; ++x, s += 3, d += 3) {
            const MP_Color c = MP_SourceColor(s);
            MP_WriteColor(d, MP_Color{Clamp01(c.r * gp.r), Clamp01(c.g * gp.g), Clamp01(c.b * gp.b)});
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plain); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// ---------------------------------------------------------------------------------------------
// Exposure value.

namespace {
// This single module-wide table is refilled on each run before the pixel pass reads it.
float g_exposureTable[kTableSize];
}

// The exposure constants of slider values x (exposure) and y (fine): b = (X + 0.1 Y) / 1.1,
// gain f = 1 + 5.5 b (b >= 0) or 1 / (1 + 3.75 |b|), exponent g = 1 / (b^2 x 0.5 sign(b) + 1).
void MP_ExposureValueConstants(float x, float y, float* b, float* f, float* g) {
    // The sliders are mapped to -1..1, so b also stays in -1..1.
    const float X = 2.0f * (x - 0.5f), Y = 2.0f * (y - 0.5f);
    // Worked values: x = y = 0.5 gives b = 0, f = 1 and g = 1, the identity. x = 1 gives b =
    // 0.909, f = 6.0 and g = 0.71. x = 0 gives b = -0.909, f = 0.227 and g = 1.70. The exponent's
    // denominator never drops below 0.5.
    const float bb = (X + 0.1f * Y) / 1.1f;
    *b = bb;
    *f = bb >= 0.0f ? 1.0f + 5.5f * bb : 1.0f / (1.0f + 3.75f * std::fabs(bb));
    *g = 1.0f / (bb * bb * (0.5f * MP_Signf(bb)) + 1.0f);
}

// Rows: 0 exposure, 1 fine adjustment, layer 2, geometry 3. Every sample goes through the curve
// (x k f)^g; a darkened picture (b < 0) is re-stretched by the share 0.1 |b| between its own
// darkest and brightest channel mean.
int32_t MP_calcPixelExposureValue(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                  int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 2;
    rows.geometryRow = 3;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    float b, f, g;
    MP_ExposureValueConstants(Slider(params->p[0][0], 0.0f, 1.0f, 0.5f), Slider(params->p[1][0], 0.0f, 1.0f, 0.5f),
                              &b, &f, &g);
    float* E = g_exposureTable;
    MP_ForTable([&](int32_t i0, int32_t i1) {
        // Entries are not clipped. With f > 1, bright samples map above 1, and clipping happens
        // only when the plain worker writes.
        for (int32_t i = i0; i < i1; ++i) E[i] = float(std::pow(double(float(i) * float(kSampleD) * f), double(g)));
    });
    float A = 0.0f, C = 0.0f, B = 1.0f;
    // Brightening or a neutral setting leaves A = 0, so the out() mapping below reduces to the
    // table value.
    if (b < 0.0f) {
        // The mapped picture's smallest and largest channel sum, from the table (the mapped
        // values are the table entries, unclipped).
        A = 0.1f * std::fabs(b);
        float lo = 1e9f, hi = 0.0f;
        const size_t pixels = size_t(width) * size_t(height);
        for (size_t i = 0; i < pixels; ++i) {
            // This is a full scan of the mapped source, so C and B are the darkest and brightest
            // channel means after the curve.
            const float sum = E[src[3 * i]] + E[src[3 * i + 1]] + E[src[3 * i + 2]];
            lo = sum < lo ? sum : lo;
            hi = sum > hi ? sum : hi;
        }
        C = lo / 3.0f;
        if (C < 0.0f) C = 0.0f;
        B = hi / 3.0f;
        if (B > 1.0f) B = 1.0f;
        // Keeping B above C keeps A / (B - C) finite, even on a uniform picture.
        if (B <= C) B = C + 0.001f;
    }
    MP_ReportProgress(0.5, 1.0);
    // out(v) = A (v - C) / (B - C) + (1 - A) v. It sends C to (1 - A) C and B to A + (1 - A) B.
    // For example, with A = 0.09, C = 0.05 and B = 0.6, out(0.6) is about 0.64.
    const float AB = A / (B - C), keep = 1.0f - A;
    auto out = [=](float v) { return AB * (v - C) + keep * v; };
    auto effect = [=](int32_t, int32_t, MP_Color c) {
        return MP_Color{out(E[UnitIndexNearest(c.r)]), out(E[UnitIndexNearest(c.g)]), out(E[UnitIndexNearest(c.b)])};
    };
    const int32_t w = width;
    auto plain = [=](int32_t, const uint16_t* s, uint16_t* d) {
        // The plain row treats its 3 x width samples as one flat run, because every channel uses
        // the same curve.
        for (int32_t x = 0; x < 3 * w; ++x) d[x] = MP_FloatToSample(Clamp01(out(E[s[x]])));
    };
    if (int32_t rc = frame.RunPixelPass(effect, plain); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// ---------------------------------------------------------------------------------------------
// Normalisation.

namespace {

// There is one sample-to-sample table per channel. They are shared by the module and rebuilt on
// every balance run.
uint16_t g_balanceTables[3][kTableSize];

// Black and white colour of the darkest and brightest share of the sampled pixels.
void MeasureBalance(int32_t width, int32_t height, const uint16_t* src, float sLevel, float lLevel,
                    float shadow[3], float light[3]) {
    const int32_t m = MP_Min(width, height);
    // The pixels are subsampled on a grid. For example, a 2000 x 3000 picture has a shorter side
    // above 1500, so every fourth row and column is read, about 375000 samples.
    const int32_t q = m > 1500 ? 4 : (m > 1000 ? 3 : (m > 500 ? 2 : 1));
    std::vector<uint64_t> hist(kTableSize, 0);
    uint64_t N = 0;
    for (int32_t y = 0; y < height; y += q)
        for (int32_t x = 0; x < width; x += q, ++N) {
            const uint16_t* p = src + (size_t(y) * size_t(width) + size_t(x)) * 3;
            const float v = float(int32_t(p[0]) + p[1] + p[2]) * 0.33333f;
            ++hist[size_t(v >= 65535.0f ? 65535 : int32_t(v))];
        }
    // sLevel and lLevel lie between 0 and 2, so each tail is at most 0.5 % of the samples. For
    // example, a level of 1 with N = 375000 gives 937 samples.
    const uint64_t nLo = uint64_t(double(sLevel) * 0.0025 * double(N));
    const uint64_t nHi = uint64_t(double(N) * (1.0 - 0.0025 * double(lLevel)));
    int32_t lowBin = 0;
    uint64_t cum = 0;
    // The low bin is the first bin whose cumulative count reaches nLo. With nLo = 0 this is bin 0.
    for (int32_t j = 0; j < kTableSize; ++j) {
        cum += hist[size_t(j)];
        if (cum >= nLo) {
            lowBin = j;
            break;
        }
    }
    // Largest bin j with at most nHi samples in the bins below it.
    int32_t highBin = 0;
    // below starts as the total count. Subtracting bin j leaves the count of the bins under j, so
    // the scan stops at the highest bin with at most nHi samples beneath it.
    uint64_t below = N;
    for (int32_t j = kTableSize - 1; j >= 0; --j) {
        below -= hist[size_t(j)];
        if (below <= nHi) {
            highBin = j;
            break;
        }
    }
    const float low = float(lowBin) / 65535.0f, high = float(highBin) / 65535.0f;
    double ss[3] = {0, 0, 0}, ls[3] = {0, 0, 0};
    uint64_t sn = 0, ln = 0;
    const float k = float(kSampleD);
    // The second pass averages the sampled pixels at or below the low mean into the shadow colour
    // and those at or above the high mean into the light colour. One pixel can feed both.
    for (int32_t y = 0; y < height; y += q)
        for (int32_t x = 0; x < width; x += q) {
            const uint16_t* p = src + (size_t(y) * size_t(width) + size_t(x)) * 3;
            const float u[3] = {p[0] * k, p[1] * k, p[2] * k};
            const float mean = 0.33333f * (u[0] + u[1] + u[2]);
            if (mean <= low) {
                for (int c = 0; c < 3; ++c) ss[c] += u[c];
                ++sn;
            }
            if (mean >= high) {
                for (int c = 0; c < 3; ++c) ls[c] += u[c];
                ++ln;
            }
        }
    for (int c = 0; c < 3; ++c) {
        // If no pixel qualifies, the shadow colour falls back to black and the light colour to
        // white.
        shadow[c] = sn ? float(ss[c] / double(sn)) : 0.0f;
        light[c] = ln ? float(ls[c] / double(ln)) : 1.0f;
    }
}

int32_t Balance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t dstBpp, MP_Params* params,
                bool perChannel) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    // In the shared mode rows 0 and 1 serve all channels. In the per-channel mode red, green and
    // blue use the row pairs 0/1, 2/3 and 4/5.
    rows.layerRow = perChannel ? 6 : 2;
    rows.geometryRow = perChannel ? 7 : 3;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    float S[3], Lt[3];
    for (int c = 0; c < 3; ++c) {
        const int rs = perChannel ? 2 * c : 0, rl = perChannel ? 2 * c + 1 : 1;
        // The default slider of 0.5 gives a strength of 1. The strength ranges from 0 to 2.
        S[c] = 2.0f * Slider(params->p[rs][0], 0.0f, 1.0f, 0.5f);
        Lt[c] = 2.0f * Slider(params->p[rl][0], 0.0f, 1.0f, 0.5f);
    }
    // The histogram tails follow the strongest of the three levels. In the shared mode all three
    // levels are equal.
    const float sLevel = MP_Maxf(S[0], MP_Maxf(S[1], S[2])), lLevel = MP_Maxf(Lt[0], MP_Maxf(Lt[1], Lt[2]));
    float sh[3], li[3];
    try {
        MeasureBalance(width, height, src, sLevel, lLevel, sh, li);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    if (!perChannel) {
        // Move the points outward: the brighter the black colour (the darker the white), the
        // weaker the stretch.
        const float P = MP_Clampf(MP_Maxf(sh[0], MP_Maxf(sh[1], sh[2])), 0.001f, 0.999f);
        const float P2 = MP_Clampf(MP_Minf(li[0], MP_Minf(li[1], li[2])), 0.001f, 0.999f);
        for (int c = 0; c < 3; ++c) {
            // For example, sh = 0.1 in every channel gives P = 0.1, and 1 - 0.9^0.9 is about
            // 0.0905, a slightly darker black point. li = 0.9 with P2 = 0.9 becomes 0.9095, a
            // slightly brighter white point.
            sh[c] = 1.0f - float(std::pow(double(1.0f - sh[c]), double(1.0f - P)));
            li[c] = float(std::pow(double(li[c]), double(P2)));
        }
    }
    float lo[3], inv[3];
    for (int c = 0; c < 3; ++c) {
        // Strength above 1 only widens the measured tails; its share of the endpoint is capped at
        // 1. With s = l = 0 the mapping is the identity (lo = 0, hi = 1).
        const float s = MP_Minf(1.0f, S[c]), l = MP_Minf(1.0f, Lt[c]);
        lo[c] = s * sh[c];
        float hi = (1.0f - l) + l * li[c];
        // Keeping hi above lo keeps inv finite when the measured black and white colours cross.
        if (hi <= lo[c]) hi = lo[c] + 0.001f;
        inv[c] = 1.0f / (hi - lo[c]);
        uint16_t* t = g_balanceTables[c];
        const float l0 = lo[c], f = inv[c];
        MP_ForTable([&](int32_t i0, int32_t i1) {
            // Each entry holds (i / 65535 - lo) x inv, clamped to 0..1 and stored as a sample, so
            // the plain worker needs only lookups.
            for (int32_t i = i0; i < i1; ++i) t[i] = MP_FloatToSample(Clamp01((float(i) * float(kSampleD) - l0) * f));
        });
    }
    auto effect = [=](int32_t, int32_t, MP_Color c) {
        // The masked worker applies the same linear stretch without clamping.
        return MP_Color{(c.r - lo[0]) * inv[0], (c.g - lo[1]) * inv[1], (c.b - lo[2]) * inv[2]};
    };
    const int32_t w = width;
    auto plain = [=](int32_t, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < 3 * w; x += 3) {
            d[x] = g_balanceTables[0][s[x]];
            d[x + 1] = g_balanceTables[1][s[x + 1]];
            d[x + 2] = g_balanceTables[2][s[x + 2]];
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plain); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

}  // namespace

// Rows: 0 shadows, 1 lights (strength 2 p), layer 2, geometry 3.
int32_t MP_calcPixelBalanceShadowLight(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                       int32_t dstBpp, MP_Params* params) {
    return Balance(width, height, src, dst, dstBpp, params, false);
}

// Rows: 0..5 shadows and lights of red, green, blue, layer 6, geometry 7.
int32_t MP_calcPixelBalanceRGBShadowLight(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                          int32_t dstBpp, MP_Params* params) {
    return Balance(width, height, src, dst, dstBpp, params, true);
}
