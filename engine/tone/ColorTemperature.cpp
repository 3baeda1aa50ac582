// Colour temperature (per-channel power curves weighted by a luminance mask), greyscale with
// six hue-sector weights, and the local white balance (an edge-preserving weighted mean around
// each pixel whose colour cast is taken out).
#include <algorithm>
#include <cmath>

#include "NeighbourInternal.h"
#include "Neighbourhood.h"
#include "engine/core/EngineState.h"
#include "engine/denoising/DenoiseTables.h"

using namespace mp_nb;

namespace {
// Luminance mask for the colour temperature, filled from spline row 1 on each run and read at the
// pixel's luminance in sample units.
float g_mask[MP_TABLE_SIZE];
// One table per channel, with g_power[c][i] = (i / 65535)^e_c, rebuilt by MP_ChannelPowerTableTask
// on each temperature run.
float g_power[3][MP_TABLE_SIZE];
// Local white balance: Q[i] = (i k)^2 and D[d] = 1 / (|d| k + 0.001) for d = -65535..65535.
float g_square[MP_TABLE_SIZE];
// Holds both signs of a luminance difference; entries 65535 + i and 65535 - i are written with the
// same value, so the table is symmetric about its centre.
float g_recip[2 * 65535 + 1];
}  // namespace

// Both half and cols are clamped to [0, kMaxHalf] before use. cols becomes the job radius and x
// the distance scale.
void mp_nb::FillSpatialWeights(int32_t half, int32_t cols, float x, MP_Params* params) {
    SDeNoiseWorkerJob job;
    job.radius = std::clamp(cols, 0, kMaxHalf);
    job.distancescale = x;
    TaskFuncParams task;
    task.params = params;
    task.data = &job;
    MP_FrameKernelRowPass(MP_calcDistanceWeightTable, task, std::clamp(half, 0, kMaxHalf));
}

// Fills only rows [y0, y1) clamped to the table size, so a split of the table over workers writes
// disjoint ranges. A null channel table is skipped.
void MP_ChannelPowerTableTask(TaskFuncParams tp) {
    const auto& job = *static_cast<const MP_ChannelPowerJob*>(tp.data);
    const int32_t first = std::clamp(tp.y0, 0, MP_TABLE_SIZE), end = std::clamp(tp.y1, 0, MP_TABLE_SIZE);
    for (int c = 0; c < 3; ++c) {
        float* t = job.table[c];
        if (!t) continue;
        const float e = job.exponent[c];
        for (int32_t i = first; i < end; ++i) t[i] = std::pow(float(i) * MP_INV65535, e);
    }
}

// Worked case p = 0: m = 1 and x = {1.4, 1.05, 0.7}, so a = {0.4, 0.05, 0.3}. The balanced
// exponents are 1.4 + 0.125 = 1.525, 1.05 - 0.05 = 1.0 and 0.7 - 0.175 = 0.525.
void MP_ColorTemperatureExponents(float p, float out[3]) {
    // The neutral position (5777 K on the displayed scale); the comparison uses the double
    // just below it, so p = N counts as warmer with m = 0.
    const float N = 0.35385185f, M = 1.0f - N;
    // Only NaN fails p == p. NaN is moved to neutral, where m = 0 makes every exponent exactly 1
    // and the curves the identity.
    if (p != p) p = N;
    float x[3];
    if (double(p) < 0.353851852) {
        const float m = (N - p) / N;
        x[0] = 1.0f + 0.4f * m;
        x[1] = 1.0f + 0.05f * m;
        x[2] = 1.0f - 0.3f * m;
    } else {
        const float m = (p - N) / M;
        x[0] = 1.0f - 0.7f * m;
        x[1] = 1.0f - 0.12f * m;
        x[2] = 1.0f + 0.6f * m;
    }
    const float a[3] = {std::fabs(1.0f - x[0]), std::fabs(1.0f - x[1]), std::fabs(1.0f - x[2])};
    // Balancing keeps the overall brightness: each channel gives back half the difference of
    // the other two channels' shifts.
    out[0] = std::clamp(x[0] - (a[1] - a[2]) * 0.5f, 0.0f, 4.0f);
    out[1] = std::clamp(x[1] - (a[0] - a[2]) * 0.5f, 0.0f, 4.0f);
    out[2] = std::clamp(x[2] - (a[0] - a[1]) * 0.5f, 0.0f, 4.0f);
}

// Rows: 0 temperature, 1 masking spline, layer 2, geometry 3.
int32_t MP_calcPixelColorTemperature(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                     int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 2;
    rows.geometryRow = 3;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    // The tables are built from the frame's parameters, so Begin must have succeeded first.
    MP_Params* q = frame.Params();
    FillSpline(g_mask, q, 1);
    MP_ChannelPowerJob job;
    MP_ColorTemperatureExponents(q->p[0][0], job.exponent);
    for (int c = 0; c < 3; ++c) job.table[c] = g_power[c];
    TaskFuncParams task;
    task.params = q;
    task.data = &job;
    // Both tables must be complete before the pixel pass, since the effect only reads them.
    MP_FrameTablePass(MP_ChannelPowerTableTask, task);

    const float lr = q->lumr, lg = q->lumg, lb = q->lumb;
    auto effect = [=](int32_t, int32_t, MP_Color s) {
        // t = 1 gives the full power curve and t = 0 keeps the pixel. The mask lookup uses the
        // weighted luminance scaled to sample units.
        const float t = g_mask[Index16(float(lr * s.r + lg * s.g + lb * s.b) * 65535.0f)];
        const float u = 1.0f - t;
        return MP_Color{t * g_power[0][RawSample(s.r)] + u * s.r, t * g_power[1][RawSample(s.g)] + u * s.g,
                        t * g_power[2][RawSample(s.b)] + u * s.b};
    };
    if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

namespace {
// Grey value of a colour in units of `full` (65535 for samples, 1 for unit values).
inline float GreyValue(float R, float G, float B, const float* W, float full) {
    const float m = (R + G + B) * 0.3333f;
    float mx = std::max(R, std::max(G, B)), mn = std::min(R, std::min(G, B));
    float d = mx - mn;
    // A grey pixel has d = 0. The 0.001 floor avoids dividing by zero: R = G = B then gives H = 0
    // and a near-zero S, so g is about m.
    if (!(d > 0.0f)) d = 0.001f;
    float H = 0.0f, S = 0.0f;
    if (mx > 0.0f) {
        S = d / mx;
        if (mx == R)
            H = 60.0f * (G - B) / d;
        else if (mx == G)
            H = 60.0f * ((B - R) / d + 2.0f);
        else
            H = 60.0f * ((R - G) / d + 4.0f);
        if (H < 0.0f) H += 360.0f;
    }
    // Catches a NaN hue, which fails every comparison, and sends it to the red sector.
    if (!(H >= 0.0f)) H = 0.0f;
    if (H >= 360.0f) H = 0.0f;
    // The min(5, ...) keeps k a valid sector even when H rounds to just under 360.
    const int32_t k = std::min(5, int32_t(H / 60.0f));
    const float f = H - 60.0f * float(k);
    // Linear blend of neighbouring sector weights, e.g. H = 30 gives (W[0] + W[1]) / 2 and H = 60
    // gives W[1].
    const float w = (W[k] * (60.0f - f) + W[(k + 1) % 6] * f) / 60.0f;
    // Saturation decides how far the sector weight applies. With S = 1 the grey is m·w, with S = 0
    // it is the plain mean, and w = 1 leaves every colour at m.
    const float g = m * (w * S + (1.0f - S));
    return std::clamp(g, 0.0f, full);
}
}  // namespace

// Rows: 0..5 sector weights (red, yellow, green, cyan, blue, magenta; W = 2 p), layer 6,
// geometry 7.
int32_t MP_calcPixelGreyscale(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                              int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 6;
    rows.geometryRow = 7;
    rows.progressStep = 4;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    float W[6];
    // The slider default 0.5 gives W = 1, the neutral weight.
    for (int k = 0; k < 6; ++k) W[k] = 2.0f * MP_SliderValue(frame.Params()->p[k][0], 0.0f, 1.0f, 0.5f);
    auto effect = [W](int32_t, int32_t, MP_Color s) {
        const float g = GreyValue(s.r, s.g, s.b, W, 1.0f);
        return MP_Color{g, g, g};
    };
    // The plain worker works in sample units (a full-scale red at W = 2 gives 43685).
    const int32_t w = width;
    auto plainRow = [W, w](int32_t, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < w; ++x, s += 3, d += 3) {
            const uint16_t g = MP_ClampSample(GreyValue(float(s[0]), float(s[1]), float(s[2]), W, 65535.0f));
            d[0] = d[1] = d[2] = g;
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// Rows: 0 radius, 1 strength, layer 2, geometry 3.
int32_t MP_calcPixelLocalWhitebalance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                      int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 2;
    rows.geometryRow = 3;
    rows.progressStep = 1;
    rows.outputBlock = true;  // the window reads source neighbours; src may be dst
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    MP_Params* q = frame.Params();
    // The radius slider sets the kernel reach. K is clamped to at least 1, so the window always
    // has a half-width.
    const MP_KernelReach reach = MP_CalcKernelReach(MP_SliderValue(q->p[0][0]), 500.0f, q, kMaxHalf);
    const int32_t K = std::clamp(reach.radius, 1, kMaxHalf);
    const float F = MP_SliderValue(q->p[1][0]) * 0.45f;
    // Distance scale for the spatial weights, e.g. K = 10 gives 65535 / 200 = 327.675.
    const float x = 65535.0f / (2.0f * float(K) * float(K));

    auto plane = TryAllocLarge<uint16_t>(size_t(width) * size_t(height));
    if (!plane) return MP_OUTOFMEMORY;
    const LumWeights lw = Weights(q, 16384.0);
    uint16_t* L = plane.get();
    // The luminance plane is taken from src before the pass, so writes to dst cannot change the
    // range weights even when src is dst.
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) { LuminanceRows(src, L, width, y0, y1, lw); });
    Window win;
    win.width = width;
    win.height = height;
    win.half = K;
    win.step = std::max(1, reach.step);
    win.lxLimit = LxLimit(K, q);
    win.panorama = MP_UI_GetPanoramaMode() == 1;
    win.lx = q->lx;
    FillSpatialWeights(K, win.lxLimit, x, q);
    MP_ForTable([&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i) {
            const float v = float(i) * MP_INV65535;
            g_square[i] = v * v;
            const float d = 1.0f / (v + 0.001f);
            g_recip[65535 + i] = d;
            g_recip[65535 - i] = d;
        }
    });

    // Points D at the centre of g_recip, so D[d] is valid for every difference of two 16-bit
    // luminances, -65535..65535.
    const float* D = g_recip + 65535;
    const uint16_t* S = src;
    auto effect = [&win, L, D, S, F, width](int32_t px, int32_t py, MP_Color s) {
        const size_t centre = size_t(py) * size_t(width) + size_t(px);
        const int32_t l0 = L[centre];
        float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
        ForWindow(win, px, py, [&](int32_t ky, int32_t kx, size_t i) {
            // Spatial weight times range weight. Equal luminance gives D[0] = 1000, while a
            // full-scale difference gives about 1, so similar neighbours dominate the mean.
            const float w = MP_DistanceWeight(ky, kx) * D[int32_t(L[i]) - l0];
            sw += w;
            sr += float(S[3 * i]) * w;
            sg += float(S[3 * i + 1]) * w;
            sb += float(S[3 * i + 2]) * w;
        });
        float a[3];
        if (sw > 0.0f) {
            const float inv = 1.0f / sw;
            // Each channel's weighted mean, normalised and squared through g_square.
            a[0] = g_square[Trunc(sr * inv, 0, 65535)];
            a[1] = g_square[Trunc(sg * inv, 0, 65535)];
            a[2] = g_square[Trunc(sb * inv, 0, 65535)];
        } else {
            // An empty window (image narrower than one step): the pixel is its own mean.
            a[0] = g_square[S[3 * centre]];
            a[1] = g_square[S[3 * centre + 1]];
            a[2] = g_square[S[3 * centre + 2]];
        }
        // Scales the squared means so the strongest channel is 1. An all-zero mean is left as it
        // is.
        const float mx = std::max(a[0], std::max(a[1], a[2]));
        if (mx > 0.0f) {
            a[0] /= mx;
            a[1] /= mx;
            a[2] /= mx;
        }
        // Gain per channel is F (v - a)² + G. Neutral a = (1, 1, 1) gives v = 2 and gain F + G =
        // 1. A cast a = (1, 0.5, 0.5) with F = 0.45 gives v ≈ 1.667, a red gain of about 0.75 and
        // a green and blue gain of about 1.16.
        const float v = (a[0] + a[1] + a[2]) * 0.33333f + 1.0f;
        const float G = 1.0f - F;
        const float dr = v - a[0], dg = v - a[1], db = v - a[2];
        return MP_Color{s.r * (F * dr * dr + G), s.g * (F * dg * dg + G), s.b * (F * db * db + G)};
    };
    // The effect reads win, L, D and S, which all stay in scope until this pass returns.
    if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
