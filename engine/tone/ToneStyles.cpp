// Look composites: polarising filter, pastel, fog reduction and luminance flattening. Each
// runs other operators on an intermediate image with a private record and delivers the result
// through the composite frame.
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/KernelFootprint.h"
#include "engine/core/Progress.h"
#include "engine/imaging/Blur.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/tone/ToneComposites.h"
#include "engine/tone/ToneInternal.h"

using namespace mp_tone;

namespace {

void SetSpline(MP_Params& L, int row, const float y[6]) {
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        L.p[row][2 * i] = xs[i];
        L.p[row][2 * i + 1] = y[i];
    }
}

const float kMidSpline[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
const float kFlatSpline[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

// Rows: 0 local-contrast amount u, 1 darkening d, 2 colour amount c, layer 3, geometry 4.
int32_t MP_calcPixelPolfilter(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const float u = Slider(params->p[0][0], 0.0f, 1.0f, 0.0f);
    const float d = Slider(params->p[1][0], 0.0f, 1.0f, 0.5f);
    const float cc = Slider(params->p[2][0], 0.0f, 1.0f, 0.5f);
    MP_ToneComposite c(width, height, src, dst, srcBpp, dstBpp, params, 3, 4);
    if (int32_t rc = c.Begin(); rc != MP_SUCCESS) return rc;
    MP_Params& L = c.Local();
    uint16_t* im = c.Image();
    // Local contrast, full radius, strength 0.25 (neutral) .. 1, mid-tones only.
    L.p[0][0] = 1.0f;
    L.p[1][0] = 0.75f * u + 0.25f;
    SetSpline(L, 2, kMidSpline);
    if (int32_t rc = c.Inner("MP_calcPixelLocalContrast", src, im, 3, 4); rc != MP_SUCCESS) return rc;
    // Soft contrast on the local-contrast result, so that both contrast steps count (the soft
    // contrast operator reads the picture from its destination).
    L.p[0][0] = 1.0f;
    L.p[1][0] = 0.5f - 0.15f * u;
    SetSpline(L, 2, kMidSpline);
    if (int32_t rc = c.Inner("MP_calcPixelSoftContrast", im, im, 3, 4); rc != MP_SUCCESS) return rc;
    // Highlights darkened by d, shadows neutral, no clipping.
    L.p[0][0] = 1.0f;
    L.p[1][0] = 0.0f;
    L.p[2][0] = d;
    L.p[3][0] = 0.5f;
    if (int32_t rc = c.Inner("MP_calcPixelLightShadow", im, im, 4, 5); rc != MP_SUCCESS) return rc;
    // Highlight colouring.
    L.p[0][0] = cc;
    L.p[1][0] = 0.5f;
    if (int32_t rc = c.Inner("MP_calcPixelColorLightShadow", im, im, 2, 3); rc != MP_SUCCESS) return rc;
    // Every inner tone scaled by m = 1 - 0.4 d.
    const float m = 1.0f - 0.4f * d;
    const float ys[6] = {0.0f, 0.2f * m, 0.4f * m, 0.6f * m, 0.8f * m, 1.0f};
    SetSpline(L, 0, ys);
    if (int32_t rc = c.Inner("MP_calcPixelGradationLagrange", im, im, 1, 2); rc != MP_SUCCESS) return rc;
    // Stretch between the result's own darkest and brightest luminance.
    MP_GetLuminanceMinMax(float(width), float(height), im, &L.lummin, &L.lummax);
    if (int32_t rc = c.Inner("MP_calcPixelautomaticbwpoint", im, im, 0, 1); rc != MP_SUCCESS) return rc;
    return c.Deliver();
}

namespace {

// The pastel colour: V' = V^(1 - 0.9 a), S' = S (0.25 x 0.95 a + 1 - 0.95 a) limited to
// 0.001..1, hue kept. A colour without chroma (max = min) stays grey.
MP_Color PastelColour(MP_Color c, float a) {
    const Hsv h = RgbToHsvDegrees(c.r, c.g, c.b);
    const float V = Clamp01(float(std::pow(double(h.v), double(1.0f - 0.9f * a))));
    float S = h.s * 0.25f * 0.95f * a + h.s * (1.0f - 0.95f * a);
    S = S < 0.001f ? 0.001f : (S > 1.0f ? 1.0f : S);
    if (!h.chroma) S = 0.0f;
    return HsvDegreesToRgb(h.h, S, V);
}

}  // namespace

// Rows: 0 pastel amount a, 1 contrast amount b, 2 smoothing s, layer 3, geometry 4.
int32_t MP_calcPixelPastell(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const float a = Slider(params->p[0][0], 0.0f, 1.0f, 0.0f);
    const float b = Slider(params->p[1][0], 0.0f, 1.0f, 0.5f);
    const float s = Slider(params->p[2][0], 0.0f, 1.0f, 0.5f);
    MP_ToneComposite c(width, height, src, dst, srcBpp, dstBpp, params, 3, 4);
    int32_t rc = c.Begin();
    if (rc == MP_SUCCESS) {
        uint16_t* im = c.Image();
        const size_t row = size_t(width) * 3;
        MP_ForBlocks(height, 0, [&](int32_t y0, int32_t y1) {
            for (int32_t y = y0; y < y1; ++y) {
                const uint16_t* sp = src + size_t(y) * row;
                uint16_t* d = im + size_t(y) * row;
                for (int32_t x = 0; x < width; ++x, sp += 3, d += 3)
                    MP_WriteColor(d, PastelColour(MP_SourceColor(sp), a));
            }
        });
        MP_ReportProgress(0.4, 1.0);
        MP_Params& L = c.Local();
        L.p[0][0] = s * s * 0.95f + 0.05f;
        L.p[1][0] = 0.5f - (1.4f * b + 0.1f) * 0.25f * a;
        SetSpline(L, 2, kFlatSpline);
        rc = c.Inner("MP_calcPixelSoftContrast", im, im, 3, 4);
        MP_ReportProgress(0.9, 1.0);
        if (rc == MP_SUCCESS) rc = c.Deliver();
    }
    MP_ReportProgress(1.0, 1.0);
    return rc;
}

// Rows: 0 strength s, layer 1, geometry 2. Black/white points mixed in at opacity sqrt(s),
// darker highlights, then large-radius local contrast.
int32_t MP_calcPixelReduceFog(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const float s = Slider(params->p[0][0], 0.0f, 1.0f, 0.0f);
    MP_ToneComposite c(width, height, src, dst, srcBpp, dstBpp, params, 1, 2);
    if (int32_t rc = c.Begin(); rc != MP_SUCCESS) return rc;
    MP_Params& L = c.Local();
    uint16_t* im = c.Image();
    const MP_ProgressChannel saved = MP_GetProgressChannel();
    const float scale = saved.scale / 3.0f;
    float offset = saved.offset;
    auto window = [&] { MP_SetProgressChannel(saved.handle, offset, scale); };
    int32_t rc;
    window();
    L.p[0][0] = 0.25f * s;
    L.p[1][0] = 0.0f;
    L.p[1][1] = 100.0f * std::sqrt(s);
    std::memset(L.p[2], 0, sizeof L.p[2]);
    // The weighted black/white operator blends at the opacity set here, so its layer row is
    // filled by hand rather than neutralised.
    rc = c.Inner("MP_calcPixelWeighedBW", src, im, -1, 2);
    offset += scale;
    if (rc == MP_SUCCESS) {
        window();
        L.p[0][0] = 1.0f;
        L.p[1][0] = 0.0f;
        L.p[2][0] = 0.5f - 0.5f * s;
        L.p[3][0] = 0.5f;
        rc = c.Inner("MP_calcPixelLightShadow", im, im, 4, 5);
        offset += scale;
    }
    if (rc == MP_SUCCESS && s >= 0.001f) {
        window();
        L.p[0][0] = 0.5f;
        const float reach = L.previewscalingfactor * 250.0f * L.unit_kernel_multiplier;
        MP_calcKernelWidths(TruncLimited(double(reach), 0, MP_MAX_KERNEL_HEIGHT), &L);
        L.p[1][0] = 0.5f * s + 0.25f;
        const float ys[6] = {0.0f, 0.5f, 0.8f, 0.8f, 0.5f, 0.0f};
        SetSpline(L, 2, ys);
        rc = c.Inner("MP_calcPixelLocalContrast", im, im, 3, 4);
    }
    offset += scale;
    MP_SetProgressChannel(saved.handle, saved.offset, saved.scale);
    if (rc != MP_SUCCESS) return rc;
    return c.Deliver();
}

namespace {

// Tone-weight table of the flattening: full weight 16383 f at the base luminance, falling to 0
// at the distance 0.15 g + 0.1.
int32_t g_flattenWeights[kTableSize];

void FlattenTable(float base, float f, float g) {
    const float delta = 0.15f * g + 0.1f;
    for (int32_t i = 0; i < kTableSize; ++i) {
        float d = std::fabs(base - float(i) / 65535.0f);
        d = d > delta ? delta : d;
        const float w = Clamp01(std::sqrt(1.0f - d / delta));
        g_flattenWeights[i] = int32_t(w * 16383.0f * f);
    }
}

}  // namespace

// Rows: 0 strength f, 1 smoothing g, 2 brightness h, 3 base colour, layer 4, geometry 5.
int32_t MP_calcPixelFlattenLuminance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const float f = Slider(params->p[0][0], 0.0f, 1.0f, 0.75f);
    const float g = Slider(params->p[1][0], 0.0f, 1.0f, 0.2f);
    const float h = Slider(params->p[2][0], 0.0f, 1.0f, 0.5f);
    const float e = (1.0f - h) * 1.9f + 0.05f;
    const float base = Clamp01(Slider(params->p[3][2], 0.0f, 1.0f, 0.15f) * params->lumr +
                               Slider(params->p[3][3], 0.0f, 1.0f, 0.15f) * params->lumg +
                               Slider(params->p[3][4], 0.0f, 1.0f, 0.15f) * params->lumb);
    MP_ToneComposite c(width, height, src, dst, srcBpp, dstBpp, params, 4, 5);
    if (int32_t rc = c.Begin(); rc != MP_SUCCESS) return rc;
    const size_t pixels = size_t(width) * size_t(height);
    std::vector<uint16_t> A, B;
    try {
        A.resize(pixels);
        B.resize(pixels);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    MP_Params& L = c.Local();
    uint16_t* im = c.Image();
    const MP_ProgressChannel saved = MP_GetProgressChannel();
    const float scale = saved.scale * 0.5f;
    MP_SetProgressChannel(saved.handle, saved.offset, scale);
    L.p[0][0] = 0.25f - 0.25f * f;
    SetSpline(L, 1, kFlatSpline);
    int32_t rc = c.Inner("MP_calcPixelColorIntensity", src, im, 2, 3);
    if (rc == MP_SUCCESS) {
        MP_SetProgressChannel(saved.handle, saved.offset + scale, scale);
        L.p[0][0] = g;
        L.p[1][0] = 0.0f;
        SetSpline(L, 2, kFlatSpline);
        // The soft detail operator reads its picture from the destination.
        rc = c.Inner("MP_calcPixelSoftDetail", im, im, 3, 4);
    }
    MP_SetProgressChannel(saved.handle, saved.offset, saved.scale);
    if (rc != MP_SUCCESS) return rc;
    // Flatness plane A (1 where the 7 x 7 mean absolute deviation of R + G + B is small) and
    // mean plane B.
    MP_ForBlocks(height, 0, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = 0; x < width; ++x) {
                const uint16_t* q = src + (size_t(y) * size_t(width) + size_t(x)) * 3;
                const int32_t cs = q[0] + q[1] + q[2];
                int64_t sum = 0, n = 0;
                for (int32_t yy = MP_Max(0, y - 3); yy <= MP_Min(height - 1, y + 3); ++yy)
                    for (int32_t xx = MP_Max(0, x - 3); xx <= MP_Min(width - 1, x + 3); ++xx, ++n) {
                        const uint16_t* o = src + (size_t(yy) * size_t(width) + size_t(xx)) * 3;
                        sum += std::abs(int32_t(o[0]) + o[1] + o[2] - cs);
                    }
                const float dev = float((sum / 3) / n) * kSample;
                const float w = Clamp01((dev - 0.025f) / 0.975f);
                const float F = 1.0f - Clamp01(2.0f * std::sqrt(w));
                A[size_t(y) * size_t(width) + size_t(x)] = MP_FloatToSample(F);
                B[size_t(y) * size_t(width) + size_t(x)] = uint16_t(cs / 3);
            }
    });
    MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, A.data(), A.data(), 2, 2);
    FlattenTable(base, f, g);
    const int32_t* T = g_flattenWeights;
    MP_ForBlocks(height, 0, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = 0; x < width; ++x) {
                const size_t i = size_t(y) * size_t(width) + size_t(x);
                const int64_t l = A[i] >> 2;
                const int64_t tau = T[B[i]];
                for (int k = 0; k < 3; ++k) {
                    const int64_t sv = src[3 * i + size_t(k)];
                    const float pv = float(std::pow(double(im[3 * i + size_t(k)] * kSample), double(e)));
                    const int64_t P = MP_FloatToSample(pv);
                    const int64_t inner = ((16384 - l) * sv + l * P) >> 14;
                    im[3 * i + size_t(k)] = MP_ClampSampleInt(((16384 - tau) * sv + tau * inner) >> 14);
                }
            }
    });
    return c.Deliver();
}
