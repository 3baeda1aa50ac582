// RGB transforms (per-channel black point, gamma and white point; per-channel points from the
// channel's histogram) and the tone composites built on them and on the gradation curves:
// automatic RGB transform, black/white colour correction, tone calibration.
#include <cstring>
#include <vector>

#include "engine/core/Progress.h"
#include "engine/blocks/Spline.h"
#include "engine/tone/ToneComposites.h"
#include "engine/tone/ToneInternal.h"

using namespace mp_tone;

namespace {

constexpr double kSampleD = 65537.0 / 4294967296.0;

// Per-channel output tables of the transforms (16-bit results by input sample).
uint16_t g_channelTables[3][kTableSize];

// Runs a per-channel table map through the frame: plain rows look up, the blending worker gets
// the table value on the unit scale.
int32_t RunChannelTables(MP_DriverFrame& frame) {
    const uint16_t* tR = g_channelTables[0];
    const uint16_t* tG = g_channelTables[1];
    const uint16_t* tB = g_channelTables[2];
    auto effect = [=](int32_t, int32_t, MP_Color s) {
        const int32_t r = UnitIndexNearest(s.r), g = UnitIndexNearest(s.g), b = UnitIndexNearest(s.b);
        return MP_Color{tR[r] * kSample, tG[g] * kSample, tB[b] * kSample};
    };
    const int32_t w = frame.Width();
    auto plain = [=](int32_t, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < 3 * w; x += 3) {
            d[x] = tR[s[x]];
            d[x + 1] = tG[s[x + 1]];
            d[x + 2] = tB[s[x + 2]];
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plain); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

int32_t FirstLevelReaching(const uint64_t* cum, uint64_t target) {
    for (int32_t k = 0; k < kTableSize; ++k)
        if (cum[k] >= target) return k;
    return kTableSize - 1;
}

}  // namespace

// Rows: per channel c (red 0..2, green 3..5, blue 6..8) black point, gamma, white point; layer
// 9; geometry 10. out = trunc(65535 x clamp((x k - 0.975 b) / (w - 0.975 b), 0, 1)^e).
int32_t MP_calcPixelRGBTransform(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                 int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 9;
    rows.geometryRow = 10;
    rows.progressStep = 8;
    int32_t rc;
    {
        MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
        rc = frame.Begin();
        if (rc == MP_SUCCESS) {
            for (int c = 0; c < 3; ++c) {
                float b = Slider(params->p[3 * c][0], 0.0f, 1.0f, 0.0f) * 0.999f;
                const float pg = Slider(params->p[3 * c + 1][0], 0.0f, 1.0f, 0.5f);
                const float w = Slider(params->p[3 * c + 2][0], 0.0f, 1.0f, 1.0f) * 0.999f + 0.001f;
                if (w < b) b = w - 0.001f;  // the white point wins a crossing
                const float g = (1.0f - pg) * 2.0f - 1.0f;
                const float e = MP_Signf(g) * float(std::pow(double(std::fabs(g)), 1.5)) * 0.99f + 1.0f;
                const float l = 0.975f * b;
                const float k = 1.0f / (w - l);
                uint16_t* t = g_channelTables[c];
                MP_ForTable([&](int32_t i0, int32_t i1) {
                    for (int32_t i = i0; i < i1; ++i) {
                        const float v = Clamp01((float(i) * kSample - l) * k);
                        t[i] = MP_ClampSample(65535.0f * float(std::pow(double(v), double(e))));
                    }
                });
            }
            rc = RunChannelTables(frame);
        }
    }
    MP_ReportProgress(1.0, 1.0);
    return rc;
}

// Rows: 0..2 clipping amounts of red, green, blue (t = p^1.5 / 4 + 0.0001), layer 3, geometry 4.
// Each channel is stretched between the last level with at most the share t below it and the
// first level with more than 1 - t below it.
int32_t MP_calcPixelWeighedRGB(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                               int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    std::vector<uint64_t> hist;
    try {
        hist.resize(kTableSize);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    const size_t pixels = size_t(width) * size_t(height);
    const float inv = float(1.0 / double(pixels));
    for (int c = 0; c < 3; ++c) {
        const float p = Slider(params->p[c][0], 0.0f, 1.0f, 0.0f);
        const float t = float(std::pow(double(p), 1.5)) * 0.25f + 0.0001f;
        std::fill(hist.begin(), hist.end(), 0);
        for (size_t i = 0; i < pixels; ++i) ++hist[src[3 * i + size_t(c)]];
        float bp = 0.0f, wp = 1.0f;
        uint64_t cum = 0;
        for (int32_t k = 0; k < kTableSize; ++k) {
            cum += hist[size_t(k)];
            const float f = float(double(cum) * double(inv));
            if (f <= t) bp = float(k) / 65535.0f;
            if (wp == 1.0f && f > 1.0f - t) wp = float(k) / 65535.0f;
        }
        const float m = (wp - bp > 0.0f) ? 1.0f / (wp - bp) : 1.0f;
        uint16_t* tab = g_channelTables[c];
        MP_ForTable([&](int32_t i0, int32_t i1) {
            for (int32_t i = i0; i < i1; ++i) tab[i] = MP_FloatToSample(Clamp01(m * (float(i) * kSample - bp)));
        });
    }
    MP_ReportProgress(0.5, 1.0);
    const int32_t rc = RunChannelTables(frame);
    MP_ReportProgress(1.0, 1.0);
    return rc;
}

// Rows: 0 target brightness of each channel's median (n = p x 65536), 1 iterations (5 + trunc(6 p)),
// layer 2, geometry 3. Black and white points from the 0.25 % and 99.999 % levels of each
// channel; the three gammas are found by halving steps so that each median approaches n.
int32_t MP_calcPixelAutoRGBTransform(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const int32_t N = 5 + TruncLimited(6.0 * double(Slider(params->p[1][0], 0.0f, 1.0f, 0.5f)), 0, 6);
    const int64_t n = int64_t(Slider(params->p[0][0], 0.0f, 1.0f, 0.15f) * 65536.0f);
    MP_ToneComposite comp(width, height, src, dst, srcBpp, dstBpp, params, 2, 3);
    if (int32_t rc = comp.Begin(); rc != MP_SUCCESS) return rc;
    std::vector<uint64_t> hist;
    try {
        hist.assign(size_t(3) * kTableSize, 0);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    auto cumulate = [&] {
        for (int c = 0; c < 3; ++c)
            for (int32_t k = 1; k < kTableSize; ++k) hist[size_t(c) * kTableSize + k] += hist[size_t(c) * kTableSize + k - 1];
    };
    const size_t pixels = size_t(width) * size_t(height);
    for (size_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c) ++hist[size_t(c) * kTableSize + src[3 * i + size_t(c)]];
    cumulate();
    const uint64_t lo = uint64_t(double(width) * 0.0025 * double(height));
    const uint64_t hi = uint64_t(double(height) * (double(width) * 0.99999));
    float black[3], white[3];
    for (int c = 0; c < 3; ++c) {
        const uint64_t* cum = hist.data() + size_t(c) * kTableSize;
        black[c] = float(FirstLevelReaching(cum, lo) * kSampleD);
        white[c] = float(FirstLevelReaching(cum, hi) * kSampleD);
    }
    float gamma[3] = {0.5f, 0.5f, 0.5f}, step[3] = {0.25f, 0.25f, 0.25f};
    const MP_ProgressChannel saved = MP_GetProgressChannel();
    const float scale = saved.scale / float(N);
    float offset = saved.offset;
    int32_t rc = MP_SUCCESS;
    for (int32_t it = 0; it < N && rc == MP_SUCCESS; ++it) {
        MP_SetProgressChannel(saved.handle, offset, scale);
        MP_Params& L = comp.Local();
        for (int c = 0; c < 3; ++c) {
            L.p[3 * c][0] = black[c];
            L.p[3 * c + 1][0] = gamma[c];
            L.p[3 * c + 2][0] = white[c];
        }
        rc = comp.Inner("MP_calcPixelRGBTransform", src, comp.Image(), 9, 10);
        if (rc != MP_SUCCESS) break;
        // Medians of one pixel in four of the result.
        std::fill(hist.begin(), hist.end(), 0);
        uint64_t M = 0;
        const uint16_t* im = comp.Image();
        for (int32_t y = 0; y < height; y += 2)
            for (int32_t x = 0; x < width; x += 2, ++M) {
                const uint16_t* q = im + (size_t(y) * size_t(width) + size_t(x)) * 3;
                for (int c = 0; c < 3; ++c) ++hist[size_t(c) * kTableSize + q[c]];
            }
        cumulate();
        for (int c = 0; c < 3; ++c) {
            const int64_t median = FirstLevelReaching(hist.data() + size_t(c) * kTableSize,
                                                      M >= 2 ? uint64_t(double(M) * 0.5) : 1);
            gamma[c] = n < median ? gamma[c] - step[c] : gamma[c] + step[c];
            step[c] *= 0.5f;
        }
        offset += scale;
    }
    // The inner runs moved the progress window; the caller's scale and offset come back.
    MP_SetProgressChannel(saved.handle, saved.offset, saved.scale);
    if (rc != MP_SUCCESS) return rc;
    return comp.Deliver();
}

namespace {

// Luminance histogram of one pixel in nine (every third row and column) in 16384 bins of
// (R wr + G wg + B wb) >> 16 with weights scaled by 16383; the median bin (8192 when no bin
// reaches half the count) on the -1..1 scale.
float MedianMid(int32_t width, int32_t height, const uint16_t* src, const MP_Params* p) {
    const int64_t wr = FixedWeight(p->lumr, 16383.0), wg = FixedWeight(p->lumg, 16383.0),
                  wb = FixedWeight(p->lumb, 16383.0);
    std::vector<uint64_t> bin(16384, 0);
    uint64_t count = 0;
    for (int32_t y = 0; y < height; y += 3)
        for (int32_t x = 0; x < width; x += 3, ++count) {
            const uint16_t* q = src + (size_t(y) * size_t(width) + size_t(x)) * 3;
            const int64_t b = (q[0] * wr + q[1] * wg + q[2] * wb) >> 16;
            ++bin[size_t(b > 16383 ? 16383 : b)];
        }
    // At least one sample must be reached, so the median of a single sample is its own bin.
    const uint64_t half = count / 2 > 0 ? count / 2 : 1;
    int32_t i = 8192;
    uint64_t sum = 0;
    for (int32_t k = 0; k < 16384; ++k) {
        sum += bin[size_t(k)];
        if (sum >= half) {
            i = k;
            break;
        }
    }
    return (float(i) / 16384.0f - 0.5f) * 2.0f;
}

void SetSix(MP_Params& L, int row, const float x[6], const float y[6]) {
    for (int i = 0; i < 6; ++i) {
        L.p[row][2 * i] = x[i];
        L.p[row][2 * i + 1] = y[i];
    }
}

}  // namespace

// Rows: 0 white, 1..3 white cyan/magenta/yellow, 4 black, 5..7 black cyan/magenta/yellow,
// layer 8, geometry 9. Highlight and shadow curves anchored on the image's median luminance.
int32_t MP_calcPixelBWcorrection(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    auto sl = [&](int k) { return Slider(params->p[k][0], 0.0f, 1.0f, 0.5f); };
    const float c11 = 1.1f;
    const float W = (2.0f * sl(0) - 1.0f) * c11, K = (2.0f * sl(4) - 1.0f) * c11;
    auto comp = [&](int k) { return ((1.0f - sl(k)) * 2.0f - 1.0f) * c11; };
    const float Wc = comp(1), Wm = comp(2), Wy = comp(3), Kc = comp(5), Km = comp(6), Ky = comp(7);
    MP_ToneComposite c(width, height, src, dst, srcBpp, dstBpp, params, 8, 9);
    int32_t rc = c.Begin();
    if (rc != MP_SUCCESS) {
        MP_ReportProgress(1.0, 1.0);
        return rc;
    }
    const float mid = MedianMid(width, height, src, params);
    bool done = false;
    MP_Params& L = c.Local();
    const float hx[6] = {0.0f, 0.2f + 0.05f * mid, 0.5f + 0.12f * mid, 0.65f + 0.09f * mid, 0.8f + 0.04f * mid, 1.0f};
    const float sx[6] = {0.0f, 0.2f - 0.04f * mid, 0.35f - 0.09f * mid, 0.5f - 0.12f * mid, 0.8f - 0.05f * mid, 1.0f};
    auto highY = [&](float P, float y[6]) {
        const float d[4] = {0.02f, 0.05f, 0.1f, 0.15f};
        y[0] = 0.0f;
        y[5] = 1.0f;
        for (int i = 0; i < 4; ++i) y[i + 1] = hx[i + 1] + d[i] * P;
    };
    auto shadowY = [&](float Q, float y[6]) {
        const float d[4] = {0.15f, 0.1f, 0.05f, 0.02f};
        y[0] = 0.0f;
        y[5] = 1.0f;
        for (int i = 0; i < 4; ++i) y[i + 1] = sx[i + 1] + d[i] * Q;
    };
    auto step = [&](const char* kernel, int layerRow, int geomRow) {
        if (rc != MP_SUCCESS) return;
        rc = c.Inner(kernel, done ? c.Image() : src, c.Image(), layerRow, geomRow);
        done = true;
    };
    float y[6];
    if (std::fabs(Wc) > 0.001f || std::fabs(Wm) > 0.001f || std::fabs(Wy) > 0.001f) {
        c.ClearRows();
        highY((Wy + Wm) / 2.0f, y), SetSix(L, 0, hx, y);
        highY((Wy + Wc) / 2.0f, y), SetSix(L, 1, hx, y);
        highY((Wm + Wc) / 2.0f, y), SetSix(L, 2, hx, y);
        step("MP_calcPixelColorGradation", 3, 4);
    }
    MP_ReportProgress(0.3, 1.0);
    if (std::fabs(W) > 0.001f) {
        c.ClearRows();
        highY(W, y), SetSix(L, 0, hx, y);
        step("MP_calcPixelGradationLagrange", 1, 2);
    }
    MP_ReportProgress(0.5, 1.0);
    if (std::fabs(Kc) > 0.001f || std::fabs(Km) > 0.001f || std::fabs(Ky) > 0.001f) {
        c.ClearRows();
        shadowY((Ky + Km) / 2.0f, y), SetSix(L, 0, sx, y);
        shadowY((Ky + Kc) / 2.0f, y), SetSix(L, 1, sx, y);
        shadowY((Km + Kc) / 2.0f, y), SetSix(L, 2, sx, y);
        step("MP_calcPixelColorGradation", 3, 4);
    }
    MP_ReportProgress(0.8, 1.0);
    if (std::fabs(K) > 0.001f) {
        c.ClearRows();
        shadowY(K, y), SetSix(L, 0, sx, y);
        step("MP_calcPixelGradationLagrange", 1, 2);
    }
    MP_ReportProgress(0.9, 1.0);
    if (rc == MP_SUCCESS) rc = c.Deliver(done ? nullptr : src);
    MP_ReportProgress(1.0, 1.0);
    return rc;
}

namespace {

// Curve of one channel around the picked component e with slider value s (-1..1) and
// smoothing k: inner points move the fraction E of the way to the top (s >= 0) or bottom.
void CalibrateCurve(float e, float s, float k, float x[6], float y[6]) {
    x[0] = 0.0f;
    x[1] = 0.54f * e;
    x[2] = 0.9f * e;
    x[3] = e + 0.1f * (1.0f - e);
    x[4] = e + 0.46f * (1.0f - e);
    x[5] = 1.0f;
    float omega = 1.0f;
    if (s > 0.0f && e != 0.5f) omega = e;
    if (s < 0.0f && e != 0.5f) omega = 1.0f - e;
    const float outer = std::fabs(s) * 0.5f * k * omega, inner = std::fabs(s) * 0.5f * omega;
    const float T = s >= 0.0f ? 1.0f : 0.0f;
    y[0] = 0.0f;
    y[5] = 1.0f;
    for (int i = 1; i <= 4; ++i) {
        const float E = (i == 1 || i == 4) ? outer : inner;
        y[i] = x[i] + E * (T - x[i]);
    }
}

}  // namespace

// Rows: 0..3 red, green, blue, luminance (s = 2p - 1), 4 smoothing (k = 0.4 p + 0.1), 5 display
// flag, 6 picked colour, layer 7, geometry 8.
int32_t MP_calcPixelToneCalibrate(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    float s[4];
    for (int i = 0; i < 4; ++i) s[i] = 2.0f * Slider(params->p[i][0], 0.0f, 1.0f, 0.5f) - 1.0f;
    const float k = 0.4f * Slider(params->p[4][0], 0.0f, 1.0f, 0.5f) + 0.1f;
    const bool display = Slider(params->p[5][0], 0.0f, 1.0f, 0.0f) >= 0.5f;
    float pick[3];
    for (int i = 0; i < 3; ++i) pick[i] = Slider(params->p[6][2 + i], 0.01f, 0.99f, 0.5f);
    const float m = (pick[0] + pick[1] + pick[2]) / 3.0f;
    MP_ToneComposite c(width, height, src, dst, srcBpp, dstBpp, params, 7, 8);
    int32_t rc = c.Begin();
    std::vector<float> curves;
    if (rc == MP_SUCCESS) {
        try {
            curves.resize(size_t(4) * kTableSize);
        } catch (const std::bad_alloc&) {
            rc = MP_OUTOFMEMORY;
        }
    }
    if (rc != MP_SUCCESS) {
        MP_ReportProgress(1.0, 1.0);
        return rc;
    }
    MP_Params& L = c.Local();
    c.ClearRows();
    float xs[4][6], ys[4][6];
    for (int ch = 0; ch < 3; ++ch) {
        CalibrateCurve(pick[ch], s[ch], k, xs[ch], ys[ch]);
        SetSix(L, ch, xs[ch], ys[ch]);
    }
    rc = c.Inner("MP_calcPixelColorGradation", src, c.Image(), 3, 4);
    if (rc == MP_SUCCESS) {
        c.ClearRows();
        CalibrateCurve(m, s[3], k, xs[3], ys[3]);
        SetSix(L, 0, xs[3], ys[3]);
        rc = c.Inner("MP_calcPixelGradationLagrange", c.Image(), c.Image(), 1, 2);
    }
    if (rc != MP_SUCCESS) return rc;
    // The drawing needs one pixel of room on every side for its plus-shaped dots.
    if (display && width >= 3 && height >= 3) {
        for (int t = 0; t < 4; ++t)
            MP_cubicSplineTable(0, kTableSize, curves.data() + size_t(t) * kTableSize, xs[t][0], xs[t][1], xs[t][2],
                                xs[t][3], xs[t][4], xs[t][5], ys[t][0], ys[t][1], ys[t][2], ys[t][3], ys[t][4],
                                ys[t][5]);
        uint16_t* im = c.Image();
        for (int32_t t = 0; t < kTableSize; ++t) {
            const double f = double(t) / 65536.0;
            const int32_t x = MP_Clamp(int32_t(f * width), 1, width - 2);
            const uint16_t grey = uint16_t(int32_t(65535.0 * (0.5 + 0.5 * f)));
            for (int cv = 0; cv < 4; ++cv) {
                const float v = curves[size_t(cv) * kTableSize + size_t(t)];
                const int32_t y = MP_Clamp(height - TruncLimited(double(height) * v, 0, height) - 1, 1, height - 2);
                const int32_t px[5][2] = {{x, y}, {x, y - 1}, {x - 1, y}, {x + 1, y}, {x, y + 1}};
                for (auto& q : px) {
                    uint16_t* d = im + (size_t(q[1]) * size_t(width) + size_t(q[0])) * 3;
                    if (cv < 3)
                        d[cv] = grey;
                    else
                        d[0] = d[1] = d[2] = grey;
                }
            }
        }
    }
    MP_ReportProgress(0.9, 1.0);
    rc = c.Deliver();
    MP_ReportProgress(1.0, 1.0);
    return rc;
}
