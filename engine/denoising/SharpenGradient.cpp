// Gradient sharpen: an unsharp mask whose footprint follows the local luminance gradient. The
// gradient of a blurred luminance plane sets the length and direction of two crossing lines
// through the pixel; the mean of the picture along them is the blur the pixel is pushed away
// from. The sharpening is then weakened in flat areas (local mean deviation of the unblurred
// luminance), held back where it would shift the luminance, optionally moved onto the
// luminance alone, and blended by the layer mode, the opacity and the selective geometry.
#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Sampler.h"
#include "engine/denoising/DenoiseTables.h"
#include "engine/denoising/SharpenOperators.h"
#include "engine/imaging/Blur.h"

namespace {

// trunc(v) for a finite v within int range; NaN and negatives give 0.
inline int32_t TruncNonNegative(float v, int32_t hi) {
    if (!(v > 0.0f)) return 0;
    if (v >= float(hi)) return hi;
    return int32_t(v);
}

struct GradientJob {
    int32_t W, H;
    int32_t K, R;
    float L, D, P, Q;
    float lumr, lumg, lumb;
    const uint16_t* src;
    const uint16_t* lum;      // luminance plane
    const uint16_t* blurred;  // blurred luminance plane
};

// The operator's colour of pixel (x, y), o being the source colour (clamped to 0..1).
MP_Color GradientPixel(const GradientJob& j, int32_t x, int32_t y, MP_Color oc) {
    const int32_t W = j.W, H = j.H, R = j.R;
    const float o[3] = {oc.r, oc.g, oc.b};

    // Gradient of the blurred plane over the clipped window: integer sums within a row,
    // float accumulation across rows.
    const int32_t dy0 = std::max(-R, -y), dy1 = std::min(R, H - 1 - y);
    const int32_t dx0 = std::max(-R, -x), dx1 = std::min(R, W - 1 - x);
    const int32_t nx = dx1 - dx0 + 1, ny = dy1 - dy0 + 1;
    const int32_t c = j.blurred[size_t(y) * size_t(W) + size_t(x)];
    float Gx = 0.0f, Gy = 0.0f;
    for (int32_t dy = dy0; dy <= dy1; ++dy) {
        const uint16_t* row = j.blurred + size_t(y + dy) * size_t(W) + size_t(x);
        int32_t left = 0, right = 0, all = 0;
        for (int32_t dx = dx0; dx < 0; ++dx) left += int32_t(row[dx]) - c;
        const int32_t centre = int32_t(row[0]) - c;
        for (int32_t dx = 1; dx <= dx1; ++dx) right += int32_t(row[dx]) - c;
        all = left + centre + right;
        Gx += float(right - left);
        if (dy > 0) Gy += float(all);
        else if (dy < 0) Gy -= float(all);
    }

    // Displacement: (200 / 65535) / (nx ny) x K x L.
    const float sc = float(0.0030518043786287308 / double(nx * ny) * double(j.K) * double(j.L));
    const float ex = sc * Gx, ey = sc * Gy;
    const float fx = float(x), fy = float(y);
    float p1x = fx - ex, p1y = fy - ey;
    const float q1x = fx + ex, q1y = fy + ey;
    float p2x = fx - ey, p2y = fy + ex;
    const float q2x = fx + ey, q2y = fy - ex;
    const float d1x = q1x - p1x, d1y = q1y - p1y;
    const float d2x = q2x - p2x, d2y = q2y - p2y;
    const float len = std::sqrt(d1x * d1x + d1y * d1y);
    // n = max(1, trunc(sqrt(len))); a length beyond any image is limited.
    const int32_t n = std::max(1, TruncNonNegative(std::sqrt(len), 4096));
    const float inv = float(1.0 / double(n));
    const float s1x = d1x * inv, s1y = d1y * inv, s2x = d2x * inv, s2y = d2y * inv;
    int32_t sr = 0, sg = 0, sb = 0;
    for (int32_t k = 0; k <= n; ++k) {
        MP_tex2D16intBilinearAddToInt(p1x, p1y, W, H, j.src, &sr, &sg, &sb);
        MP_tex2D16intBilinearAddToInt(p2x, p2y, W, H, j.src, &sr, &sg, &sb);
        p1x += s1x;
        p1y += s1y;
        p2x += s2x;
        p2y += s2y;
    }
    const float am = 1.5259022e-5f / float(2 * n + 2);
    const float a[3] = {float(sr) * am, float(sg) * am, float(sb) * am};

    // Local mean deviation of the unblurred luminance over the clipped 5 x 5 window.
    const int32_t Y = j.lum[size_t(y) * size_t(W) + size_t(x)];
    int64_t dev = 0;
    const int32_t wy0 = std::max(y - 2, 0), wy1 = std::min(y + 2, H - 1);
    const int32_t wx0 = std::max(x - 2, 0), wx1 = std::min(x + 2, W - 1);
    for (int32_t yy = wy0; yy <= wy1; ++yy) {
        const uint16_t* row = j.lum + size_t(yy) * size_t(W);
        for (int32_t xx = wx0; xx <= wx1; ++xx) dev += std::abs(Y - int32_t(row[xx]));
    }
    const int32_t count = (wy1 - wy0 + 1) * (wx1 - wx0 + 1);
    const float t = std::sqrt(float(dev) / float(count) / 65535.0f);
    const float V = 1.0f + j.D * (t - 1.0f);

    auto lum = [&](const float* v) { return j.lumr * v[0] + j.lumg * v[1] + j.lumb * v[2]; };
    float m[3], r[3];
    for (int ch = 0; ch < 3; ++ch) {
        const float sh = o[ch] - j.L * (a[ch] - o[ch]);
        m[ch] = o[ch] * (1.0f - V) + sh * V;
    }
    const float e = 1.0f - std::fabs(lum(m) - float(Y) / 65535.0f);
    const float w = j.P * (e * e * e) + (1.0f - j.P);
    for (int ch = 0; ch < 3; ++ch) r[ch] = o[ch] * (1.0f - w) + m[ch] * w;

    // Luminance share: Q of the result keeps the source's colour direction at r's luminance.
    float u[3];
    const float len2 = o[0] * o[0] + o[1] * o[1] + o[2] * o[2];
    if (len2 <= 0.0f) {
        u[0] = u[1] = u[2] = 0.5773499608f;
    } else {
        const float ol = std::sqrt(len2);
        for (int ch = 0; ch < 3; ++ch) u[ch] = o[ch] / ol;
    }
    float ul = lum(u);
    if (ul <= 0.0f) ul = 0.001f;
    const float f = j.Q * lum(r) / ul;
    float res[3];
    for (int ch = 0; ch < 3; ++ch) res[ch] = MP_ClampUnit(u[ch] * f + r[ch] * (1.0f - j.Q));
    return MP_Color{res[0], res[1], res[2]};
}

}  // namespace

// Rows: 0 radius, 1 strength, 2 plane blur, 3 luminance protection, 4 detail dependence,
// 5 luminance share, 6 layer row, 7 geometry.
int32_t MP_calcPixelGradientSharpen(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t,
                                    int32_t dstBpp, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    MP_OperatorRows rows;
    rows.layerRow = 6;
    rows.geometryRow = 7;
    rows.progressStep = 1;
    rows.outputBlock = true;
    MP_DriverFrame frame(W, H, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    MP_Params* work = frame.Params();
    const MP_Params& p = *params;

    GradientJob job{};
    job.W = W;
    job.H = H;
    // K = 1 + trunc(24 r ps), 1..25 for the slider's range.
    job.K = 1 + TruncNonNegative(24.0f * p.p[0][0] * p.previewscalingfactor, 24);
    job.R = std::max(1, job.K / 2);
    job.L = 4.0f * std::sqrt(std::max(0.0f, p.p[1][0]));
    if (!(job.L == job.L)) job.L = 0.0f;
    const int32_t B = TruncNonNegative(100.0f * p.p[2][0], 100);
    job.P = p.p[3][0];
    job.D = p.p[4][0];
    job.Q = p.p[5][0];
    job.lumr = p.lumr;
    job.lumg = p.lumg;
    job.lumb = p.lumb;
    job.src = src;

    struct FreeDeleter {
        void operator()(void* q) const { std::free(q); }
    };
    const size_t px = size_t(W) * size_t(H);
    std::unique_ptr<uint16_t[], FreeDeleter> lum(static_cast<uint16_t*>(MP_AllocateLarge(px * 2)));
    std::unique_ptr<uint16_t[], FreeDeleter> blurred(static_cast<uint16_t*>(MP_AllocateLarge(px * 2)));
    if (!lum || !blurred) return MP_OUTOFMEMORY;
    job.lum = lum.get();
    job.blurred = blurred.get();

    {
        SDeNoiseWorkerJob lj;
        lj.width = W;
        lj.src = src;
        lj.lumplane = lum.get();
        TaskFuncParams tp;
        tp.params = work;
        tp.data = &lj;
        MP_FrameStripePass(MP_calcLuminancePlane, tp, H);
    }
    std::copy(lum.get(), lum.get() + px, blurred.get());
    const int32_t blurSize = std::max(3, int32_t(double(W) * 0.75 * double(B) / 100.0));
    if (MP_MT_BlurUnsignedShortBufferKernelSize(blurSize, 3, W, H, blurred.get(), blurred.get(), 2,
                                                2) != 0)
        return MP_OUTOFMEMORY;

    auto effect = [&job](int32_t x, int32_t y, MP_Color o) { return GradientPixel(job, x, y, o); };
    if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
