// Gradation curves over luminance, applied as gain tables: gain[i] = curve(i / 65535) /
// (i x 65537 / 2^32), gain[0] = 0, and every channel of a pixel is multiplied by the gain at the
// pixel's luminance, so the luminance follows the curve and the channel ratios stay. Also the
// histogram equaliser, which builds such a curve from the image.
#include <cstring>

#include "engine/core/Dispatcher.h"
#include "engine/core/KernelTable.h"
#include "engine/blocks/Spline.h"
#include "engine/imaging/Rescale.h"
#include "engine/tone/ToneComposites.h"
#include "engine/tone/ToneInternal.h"

using namespace mp_tone;

namespace {

constexpr double kSampleD = 65537.0 / 4294967296.0;

// Six control points of row k; a value that is not a number gives the identity point, and values
// are held to -4..4 so that the spline stays finite.
struct Six {
    float x[6], y[6];
};
Six ReadSix(const MP_Params* p, int k) {
    static const float id[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    Six s;
    for (int i = 0; i < 6; ++i) {
        s.x[i] = std::isfinite(p->p[k][2 * i]) ? Slider(p->p[k][2 * i], -4.0f, 4.0f, id[i]) : id[i];
        s.y[i] = std::isfinite(p->p[k][2 * i + 1]) ? Slider(p->p[k][2 * i + 1], -4.0f, 4.0f, id[i]) : id[i];
    }
    // The spline needs ascending inner knots; a row out of order is sorted by x.
    for (int i = 1; i < 6; ++i)
        for (int j = i; j > 0 && s.x[j] < s.x[j - 1]; --j) {
            std::swap(s.x[j], s.x[j - 1]);
            std::swap(s.y[j], s.y[j - 1]);
        }
    return s;
}

void SplineRange(float* t, int32_t i0, int32_t i1, const Six& s) {
    MP_cubicSplineTable(i0, i1, t, s.x[0], s.x[1], s.x[2], s.x[3], s.x[4], s.x[5], s.y[0], s.y[1], s.y[2],
                        s.y[3], s.y[4], s.y[5]);
}

// Curve value -> gain, dividing by the double sample scale.
inline float GainDivide(float c, int32_t i) { return i == 0 ? 0.0f : float(double(c) / (double(i) * kSampleD)); }
// Curve value -> gain, multiplying by the single-precision reciprocal.
inline float GainMultiply(float c, int32_t i) {
    return i == 0 ? 0.0f : c * float(1.0 / (double(i) * kSampleD));
}

inline int32_t PixelIndexRaw(const MP_Params* p, const uint16_t* s) {
    const float y = p->lumg * float(s[1]) + p->lumr * float(s[0]) + p->lumb * float(s[2]);
    return SampleIndex(y);
}

// Runs the per-pixel gain pass: three gain tables (one shared when gR == gG == gB).
int32_t RunGains(MP_DriverFrame& frame, const float* gR, const float* gG, const float* gB, bool unitPlain) {
    const MP_Params* p = frame.Params();
    const int32_t w = frame.Width();
    auto effect = [=](int32_t, int32_t, MP_Color c) {
        const float y = p->lumg * c.g + p->lumr * c.r + p->lumb * c.b;
        const int32_t i = UnitIndex(y);
        return MP_Color{MP_Minf(c.r * gR[i], 1.0f), MP_Minf(c.g * gG[i], 1.0f), MP_Minf(c.b * gB[i], 1.0f)};
    };
    auto plain = [=](int32_t, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < w; ++x, s += 3, d += 3) {
            if (unitPlain) {
                const MP_Color c = MP_SourceColor(s);
                MP_WriteColor(d, effect(0, 0, c));
                continue;
            }
            const int32_t i = PixelIndexRaw(p, s);
            const float r = float(s[0]) * gR[i], g = float(s[1]) * gG[i], b = float(s[2]) * gB[i];
            d[0] = MP_ClampSample(r);
            d[1] = MP_ClampSample(g);
            d[2] = MP_ClampSample(b);
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plain); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

int32_t Gradation(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t dstBpp,
                  const MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 1;
    rows.geometryRow = 2;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    auto* gain = static_cast<float*>(ScratchBlock(uint64_t(kTableSize) * 4));
    if (!gain) return MP_OUTOFMEMORY;
    const Six s = ReadSix(params, 0);
    MP_ForTable([&](int32_t i0, int32_t i1) {
        SplineRange(gain, i0, i1, s);
        for (int32_t i = i0; i < i1; ++i) gain[i] = GainDivide(gain[i], i);
    });
    return RunGains(frame, gain, gain, gain, false);
}

int32_t ColorGradation(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t dstBpp,
                       const MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    auto* gains = static_cast<float*>(ScratchBlock(uint64_t(kTableSize) * 4 * 3));
    if (!gains) return MP_OUTOFMEMORY;
    const Six s[3] = {ReadSix(params, 0), ReadSix(params, 1), ReadSix(params, 2)};
    MP_ForTable([&](int32_t i0, int32_t i1) {
        for (int c = 0; c < 3; ++c) {
            float* t = gains + size_t(c) * kTableSize;
            SplineRange(t, i0, i1, s[c]);
            for (int32_t i = i0; i < i1; ++i) t[i] = GainMultiply(t[i], i);
        }
    });
    return RunGains(frame, gains, gains + kTableSize, gains + 2 * kTableSize, false);
}

// The square-root-scale rows: each of the first twelve values of rows 0..rows-1 squared, on a
// copy (the caller's record keeps the values it showed).
std::unique_ptr<MP_Params> Squared(const MP_Params* params, int curveRows) {
    auto L = std::make_unique<MP_Params>(*params);
    for (int k = 0; k < curveRows; ++k)
        for (int i = 0; i < 12; ++i) L->p[k][i] = L->p[k][i] * L->p[k][i];
    return L;
}

}  // namespace

int32_t MP_calcPixelGradationLagrange(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                      int32_t dstBpp, MP_Params* params) {
    return Gradation(width, height, src, dst, dstBpp, params);
}

int32_t MP_calcPixelLogGradationLagrange(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                         int32_t dstBpp, MP_Params* params) {
    std::unique_ptr<MP_Params> L;
    try {
        L = Squared(params, 1);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    return Gradation(width, height, src, dst, dstBpp, L.get());
}

int32_t MP_calcPixelColorGradation(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                   int32_t dstBpp, MP_Params* params) {
    return ColorGradation(width, height, src, dst, dstBpp, params);
}

int32_t MP_calcPixelLogColorGradation(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                      int32_t dstBpp, MP_Params* params) {
    std::unique_ptr<MP_Params> L;
    try {
        L = Squared(params, 3);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    return ColorGradation(width, height, src, dst, dstBpp, L.get());
}

// Ten-point curve: (0, 0), eight points at x = k / 9 whose y are the sliders (-1..1), (1, 1);
// negative values become 0, there is no upper clamp.
int32_t MP_calcPixelAdjustLuminance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                    int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 8;
    rows.geometryRow = 9;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    auto* gain = static_cast<float*>(ScratchBlock(uint64_t(kTableSize) * 4));
    if (!gain) return MP_OUTOFMEMORY;
    float xs[10] = {0.0f, 0.11111111f, 0.22222222f, 0.33333334f, 0.44444445f, 0.5555556f, 0.6666667f,
                    0.7777778f, 0.8888889f, 1.0f};
    float ys[10];
    ys[0] = 0.0f;
    ys[9] = 1.0f;
    for (int k = 0; k < 8; ++k) ys[k + 1] = Slider(params->p[k][0], -1.0f, 1.0f, xs[k + 1]);
    MP_cubicSplineCurve(0.0f, 1.0f, 65535, gain, 10, xs, ys);
    for (int32_t i = 0; i < kTableSize; ++i) {
        const float c = gain[i] > 0.0f ? gain[i] : 0.0f;  // NaN gives 0 as well
        gain[i] = GainDivide(c, i);
    }
    return RunGains(frame, gain, gain, gain, true);
}

// Histogram equaliser: a six-point curve whose inner points move toward the cumulative share of
// samples darker than them (luminance bins 10..16374 of one pixel in nine), then the gradation
// curve with the equaliser's own layer and geometry rows.
int32_t MP_calcPixelHistogramEqualize(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                      int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const float a = Slider(params->p[0][0], 0.0f, 1.0f, 0.0f);
    const int64_t wr = FixedWeight(params->lumr, 16383.0), wg = FixedWeight(params->lumg, 16383.0),
                  wb = FixedWeight(params->lumb, 16383.0);
    std::vector<uint64_t> bin(16384, 0);
    const size_t row = size_t(width) * 3;
    for (int32_t y = 0; y < height; y += 3) {
        const uint16_t* s = src + size_t(y) * row;
        for (int32_t x = 0; x < width; x += 3) {
            const uint16_t* q = s + size_t(x) * 3;
            int64_t b = (q[0] * wr + q[1] * wg + q[2] * wb) >> 16;
            ++bin[size_t(b > 16383 ? 16383 : b)];
        }
    }
    for (int i = 10; i <= 16373; ++i) bin[size_t(i) + 1] += bin[size_t(i)];
    const uint64_t h = bin[16374];
    if (h == 0) {
        // Nothing in the counted range: no curve can be formed; the image stays as it is.
        if (MP_UI_GetAbort()) return MP_ABORTED;
        if (src != dst) std::memmove(dst, src, size_t(width) * size_t(height) * 6);
        return MP_SUCCESS;
    }
    auto D = [&](int i) { return float(double(bin[size_t(i)]) / double(h)); };
    std::unique_ptr<MP_Params> L;
    try {
        L = std::make_unique<MP_Params>(*params);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    const float pts[12] = {0.0f, 0.0f,
                           0.2f, 0.2f - 0.35f * a * (0.2f - D(3276)),
                           0.4f, 0.4f - 0.7f * a * (0.4f - D(6553)),
                           0.6f, 0.6f - 0.7f * a * (0.6f - D(9830)),
                           0.8f, 0.8f - 0.35f * a * (0.8f - D(13107)),
                           1.0f, 1.0f};
    std::memcpy(L->p[0], pts, sizeof pts);
    // Through the kernel table, like every operator that one operator runs for another.
    const int32_t k = MP_FindKernel("MP_calcPixelGradationLagrange");
    const MP_KernelFunc curve = k >= 0 ? MP_GetKernelTable()[size_t(k)].routine : nullptr;
    if (!curve) return MP_NOTAVAILABLE;
    return curve(width, height, src, dst, srcBpp, dstBpp, L.get());
}
