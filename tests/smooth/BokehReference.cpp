// The bokeh blur and bokeh light as they were before the gather ran neighbouring pixels side
// by side: every pixel gathers its own window one sample at a time. Kept as the reference the
// engine's operators must equal byte for byte.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Geometry.h"
#include "engine/blocks/Sampler.h"
#include "engine/blocks/Scalar.h"
#include "engine/effects/TextureTransform.h"
#include "engine/imaging/Rescale.h"
#include "engine/smooth/LensBlur.h"
#include "BokehReference.h"

namespace {

// One bokeh sample per shrunk pixel: the three 16-bit values and the highlight weight.
struct BokehSample {
    // r, g and b keep the shrunk pixel's 16-bit values unscaled (0..65535); w is the power-table
    // entry at that pixel's luminance, so brighter pixels can weigh more in the gather.
    float r, g, b, w;
};

// Settings shared by both operators (rows 0..5).
struct BokehSettings {
    // Texture slot of the aperture shape, set by ReadSettings as the first slot plus the rounded
    // shape slider.
    int32_t slot = 0;
    float f = 0.0f;         // radius factor w x (size x previewscalingfactor x 5)
    float rotation = 0.0f;  // angle argument of the texture transform
    float m = 0.0f;         // saturation factor: 1 grey, 0 unchanged, -1 doubled
    float w = 0.3f;         // working scale
};

// Reads rows 0, 1, 2, 4 and 5; row 3 is left to each operator. For the blur (first slot 68, 31
// shapes) a shape of 0.5 gives int(15.5 + 0.05) = 15, so slot 83; the 0.05 lifts products just
// below a whole number onto it.
BokehSettings ReadSettings(const MP_Params* p, int32_t firstSlot, float shapes) {
    BokehSettings s;
    const float shape = MP_SliderValue(p->p[0][0], 0.0f, 1.0f, 0.0f);
    s.slot = firstSlot + int32_t(shapes * shape + 0.05f);
    float ps = p->previewscalingfactor;
    // A preview factor that is not positive (NaN included) or above 1 counts as 1.
    if (!(ps > 0.0f) || ps > 1.0f) ps = 1.0f;
    // Row 5 maps 0..1 to a working scale of 0.3..0.5; the clamp keeps it within 0.01..1.
    s.w = std::clamp(0.3f + 0.2f * MP_SliderValue(p->p[5][0], 0.0f, 1.0f, 0.0f), 0.01f, 1.0f);
    // Example: blur size 0.4, preview factor 1, scale 0.3 give f = 0.3 x 2 = 0.6, which the
    // gathers turn into a diameter of f x tw shrunk pixels.
    s.f = s.w * (MP_SliderValue(p->p[1][0], 0.0f, 1.0f, 0.0f) * ps * 5.0f);
    // A rotation slider of 0 gives 0.9834.
    s.rotation = 1.0f - MP_SliderValue(p->p[2][0], 0.0f, 1.0f, 0.0f) - 0.0166f;
    // The default slider 0.5 gives m = 0 (unchanged); 0 gives 1 (grey) and 1 gives -1.
    s.m = 1.0f - 2.0f * MP_SliderValue(p->p[4][0], 0.0f, 1.0f, 0.5f);
    return s;
}

// Everything the gather and the compose read.
struct BokehWork {
    // W, H are the full picture, sw, sh the shrunk one, tw, th the aperture texture.
    int32_t W = 0, H = 0, sw = 0, sh = 0, tw = 0, th = 0;
    // The rotated texture, three 16-bit values per texel.
    std::vector<uint16_t> turned;
    // tw x th mask bytes, followed by th bytes of first extents and then th bytes of last extents,
    // one of each per texture row.
    std::vector<uint8_t> mask;
    std::vector<BokehSample> samples;
    // shrunk is the source at sw x sh; result receives the gathered colour of each shrunk pixel.
    MP_LargeBuffer<uint16_t> shrunk, result;
    const uint8_t* first() const { return mask.data() + size_t(tw) * size_t(th); }
    const uint8_t* last() const { return first() + th; }
};

// Texture, mask, shrunk image. MP_OUTOFMEMORY for an unusable slot (empty, not RGB48, wider
// than the mask's byte extents can hold) or missing memory; nothing written then.
int32_t Prepare(BokehWork& k, const BokehSettings& s, int32_t W, int32_t H, const uint16_t* src) {
    // Prepare must succeed before any gather; every failure returns before the source is read.
    const uint16_t* texture = MP_GetTextureData(s.slot);
    k.tw = MP_GetTextureWidth(s.slot);
    k.th = MP_GetTextureHeight(s.slot);
    if (!texture || MP_GetTextureBytesPerPixel(s.slot) != 6 || k.tw < 1 || k.th < 1 || k.tw > 255 || k.th > 255)
        return MP_OUTOFMEMORY;
    k.W = W;
    k.H = H;
    // Shrunk size truncated with a minimum of 1: a width of 1000 at scale 0.3 gives 300.
    k.sw = std::max(1, int32_t(float(W) * s.w));
    k.sh = std::max(1, int32_t(float(H) * s.w));
    try {
        // Allocation failures of the vectors are caught and reported as MP_OUTOFMEMORY.
        k.turned.resize(size_t(k.tw) * size_t(k.th) * 3);
        k.mask.resize(size_t(k.tw) * size_t(k.th + 2));
        k.samples.resize(size_t(k.sw) * size_t(k.sh));
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    k.shrunk = MP_AllocateLargeBuffer<uint16_t>(size_t(k.sw) * size_t(k.sh) * 3);
    k.result = MP_AllocateLargeBuffer<uint16_t>(size_t(k.sw) * size_t(k.sh) * 3);
    if (!k.shrunk || !k.result) return MP_OUTOFMEMORY;
    // The texture is rotated about its centre (0.5, 0.5) before the mask is taken from it.
    if (MP_MT_TransformTexture(k.tw, k.th, texture, k.turned.data(), s.rotation, 0.0f, 0.0f, 0.5f, 0.5f, 0) !=
        MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Fills the buffer whose tail first() and last() read, so the extents follow the rotated
    // shape.
    MP_BuildBokehMask(k.turned.data(), k.mask.data(), k.tw, k.th);
    // The whole source is rescaled to sw x sh.
    MP_MT_RescaleRegion(float(k.sw), float(k.sh), float(k.sw), float(W), float(H), 0.0f, 0.0f, float(W), float(H), src,
                        k.shrunk.get());
    return MP_SUCCESS;
}

// Power table (i x (1/65535))^e in float (an exponent of 0 gives 1 everywhere).
void PowerTable(std::vector<float>& t, float e) {
    // Callers size t to 65536, one entry per 16-bit value; index 65535 gives 1 for any exponent.
    MP_ForTable([&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i) t[size_t(i)] = std::pow(float(i) * (1.0f / 65535.0f), e);
    });
}

void FillSamples(BokehWork& k, const MP_Params* p, const float* weight) {
    // Luminance weights in 14-bit fixed point; the sum is shifted back by 14 and clamped to a
    // table index.
    const int64_t tr = int64_t(p->lumr * 16384.0f), tg = int64_t(p->lumg * 16384.0f), tb = int64_t(p->lumb * 16384.0f);
    MP_ForStripes(k.sh, [&](int32_t y0, int32_t y1) {
        for (size_t i = size_t(y0) * size_t(k.sw), e = size_t(y1) * size_t(k.sw); i < e; ++i) {
            const uint16_t* q = k.shrunk.get() + i * 3;
            const int64_t lum = (tr * q[0] + tg * q[1] + tb * q[2]) >> 14;
            k.samples[i] = {float(q[0]), float(q[1]), float(q[2]), weight[std::clamp<int64_t>(lum, 0, 65535)]};
        }
    });
}

// The weighted sums over the aperture window of diameter d around shrunk pixel (x, y): D
// pixels before the centre, D - 1 after it (D = d / 2), clipped to the picture; the texture is
// walked in 16.16 fixed point and each row skips the aperture's empty ends.
struct Sums {
    float sum = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
};

// Called once per shrunk pixel; the window's columns map to texture columns through the
// fixed-point step J.
Sums Gather(const BokehWork& k, int32_t x, int32_t y, int32_t d, int32_t D) {
    Sums s;
    // A diameter below 1 returns zero sums, which the callers treat as "keep the source".
    if (d < 1) return s;
    // Texels per window pixel: tw = 64, d = 16 gives E = 4.
    const float E = float(k.tw) / float(d), F = float(k.th) / float(d);
    // E in 16.16 fixed point: 4 gives 262144; at least 1 so L below never divides by zero.
    const int32_t J = std::max(1, int32_t(E * 65536.0f));
    // L = 2^31 / J, so (texels x L) >> 15 equals texels / E. With J = 262144, L = 8192 and 8
    // texels give 2 window pixels.
    const int64_t L = int64_t(2147483648.0 / double(J));
    // Window columns lying left of the picture: x = 3, D = 8 gives c0 = 5.
    const int32_t c0 = std::max(0, D - x);
    // The window end is cut at the picture's right edge.
    const int32_t c1 = x - D + d > k.sw ? k.sw - (x - D) : d;
    // The clip limits in texture columns, compared with the mask extents below.
    const int32_t K = int32_t(float(c0) * E), Mx = int32_t(float(c1) * E);
    // Rows are clipped the same way as columns.
    const int32_t r0 = std::max(0, D - y);
    const int32_t r1 = y - D + d > k.sh ? k.sh - (y - D) : d;
    const uint8_t* first = k.first();
    const uint8_t* last = k.last();
    for (int32_t i = r0; i < r1; ++i) {
        const int32_t N = std::min(k.th - 1, int32_t(float(i) * F));
        // A first extent of tw or more marks an empty texture row.
        if (first[N] >= k.tw) continue;
        int32_t cs = c0, start = K;
        // When the shape starts right of the clip, the start column moves forward by (first - K) /
        // E and its texel position is recomputed.
        if (K < first[N]) {
            cs = c0 + int32_t((int64_t(first[N] - K) * L) >> 15);
            start = int32_t(E * float(cs));
        }
        // Symmetrically, the end is pulled back by (Mx - last) / E window pixels.
        const int32_t ce = last[N] < Mx ? c1 - int32_t((int64_t(Mx - last[N]) * L) >> 15) : c1;
        const uint8_t* row = k.mask.data() + size_t(N) * size_t(k.tw);
        // q points at the window's left column (x - D); c starts at c0 or later, so q[c] never
        // lies left of the picture.
        const BokehSample* q = k.samples.data() + size_t(y - D + i) * size_t(k.sw) + size_t(x - D);
        int64_t pos = int64_t(start) * 65536;
        for (int32_t c = cs; c < ce; ++c, pos += J) {
            // Texel index clamped to the last column in case the accumulated step overshoots.
            const float m = float(row[std::min<int64_t>(pos >> 16, k.tw - 1)]);
            const BokehSample& t = q[c];
            // Mask value times highlight weight is the sample's weight.
            const float u = m * t.w;
            s.sum += u;
            s.r += u * t.r;
            s.g += u * t.g;
            s.b += u * t.b;
        }
    }
    return s;
}

// The geometry-aware gather: diameter trunc(f g^2 tw), made even; a mean over the weights
// faded in by the geometry opacity g, written as trunc(x 65535).
void GatherBlend(BokehWork& k, float f, const MP_Params* shrunkParams) {
    const bool geometry = shrunkParams->geometry_needed != 0;
    MP_ForBlocks(k.sh, 1, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = 0; x < k.sw; ++x) {
                const uint16_t* src = k.shrunk.get() + (size_t(y) * size_t(k.sw) + size_t(x)) * 3;
                uint16_t* out = k.result.get() + (size_t(y) * size_t(k.sw) + size_t(x)) * 3;
                const MP_Color s = MP_SourceColor(src);
                const float g = geometry ? MP_calcGeometryMethodOpacity(x, y, k.sw, k.sh, 7, shrunkParams) : 1.0f;
                // Diameter f g^2 tw: f = 0.6, tw = 64 gives 38 at g = 1; at g = 0.5 it is 9.6,
                // truncated to 9 and made even as 8.
                const double dd = double(f) * double(g) * double(g) * double(k.tw);
                // The 1e6 cap keeps the conversion defined; & ~1 clears the low bit.
                const int32_t d = (dd > 0.0 ? int32_t(std::min(dd, 1.0e6)) : 0) & ~1;
                MP_Color o = s;
                if (d >= 2 && g > 0.0f) {
                    const Sums q = Gather(k, x, y, d, d / 2);
                    MP_Color a = s;
                    if (q.sum > 0.0f) {
                        // Divides by the weight sum and by 65535, so a is the weighted mean on a
                        // 0..1 scale.
                        const float n = (1.0f / 65535.0f) / q.sum;
                        a = MP_Color{q.r * n, q.g * n, q.b * n};
                    }
                    // Partial geometry fades the gather in; g = 1 takes it unmixed.
                    o = g < 1.0f ? MP_MixColor(s, a, g) : a;
                }
                MP_WriteColor(out, o);
            }
    });
}

// The plain gather of the light: diameter trunc(f tw) as it is; the weighted means of the
// 16-bit values written directly.
void GatherPlain(BokehWork& k, float f) {
    const double dd = double(f) * double(k.tw);
    // Neither squared by geometry nor made even: d = 1 gives D = 0, a window of the pixel alone.
    const int32_t d = dd > 0.0 ? int32_t(std::min(dd, 1.0e6)) : 0;
    MP_ForBlocks(k.sh, 1, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = 0; x < k.sw; ++x) {
                const size_t at = (size_t(y) * size_t(k.sw) + size_t(x)) * 3;
                const Sums q = Gather(k, x, y, d, d >> 1);
                uint16_t* out = k.result.get() + at;
                // A zero weight sum (an empty mask or all weights zero) keeps the shrunk pixel.
                if (q.sum > 0.0f) {
                    out[0] = MP_ClampSample(q.r / q.sum);
                    out[1] = MP_ClampSample(q.g / q.sum);
                    out[2] = MP_ClampSample(q.b / q.sum);
                } else {
                    std::copy(k.shrunk.get() + at, k.shrunk.get() + at + 3, out);
                }
            }
    });
}

// The enlarged gathered colour with the saturation change.
MP_Color Blurred(const BokehWork& k, int32_t x, int32_t y, float scaleX, float m) {
    // Bilinear read of the gathered image at full-pixel positions scaled by sw/width and sh/H.
    const MP_Float3 b = MP_tex2D16intBilinear(float(x) * scaleX, float(y) * float(k.sh) / float(k.H), k.sw, k.sh,
                                             k.result.get());
    const float mean = (b.x + b.y + b.z) * 0.3333f;
    // m = 1 gives the grey mean; m = -1 doubles each channel's distance from it.
    return MP_Color{b.x * (1.0f - m) + m * mean, b.y * (1.0f - m) + m * mean, b.z * (1.0f - m) + m * mean};
}

struct Gate {
    // Holds the engine's recursive mutex from creation until the operator returns.
    std::unique_lock<std::recursive_mutex> lock{MP_EngineLock()};
};

}  // namespace

// Rows: 0 aperture shape, 1 blur size, 2 shape rotation, 3 highlight emphasis, 4 saturation,
// 5 working scale, 6 layer row, 7 geometry row.
int32_t MP_calcPixelBokehBlurReference(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                              int32_t dstBytesPerPixel, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    // An empty picture returns success without writing dst.
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    Gate gate;
    const BokehSettings s = ReadSettings(params, 68, 31.0f);
    // Highlight exponent 0..2 from row 3; 0 makes every weight 1, a plain mask average.
    const float e = 2.0f * MP_SliderValue(params->p[3][0], 0.0f, 1.0f, 0.0f);
    BokehWork k;
    std::vector<float> weight;
    // The copy takes the geometry prepared for the shrunk size, so the full params stay unchanged
    // for the frame.
    std::unique_ptr<MP_Params> shrunkParams(new (std::nothrow) MP_Params(*params));
    try {
        weight.resize(65536);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    if (!shrunkParams) return MP_OUTOFMEMORY;
    if (int32_t rc = Prepare(k, s, width, height, src); rc != MP_SUCCESS) return rc;
    PowerTable(weight, e);
    // Geometry is prepared at sw x sh on the copy before the gather asks it for opacities.
    if (MP_PrepareGeometry(k.sw, k.sh, 7, shrunkParams.get()) != MP_SUCCESS) return MP_OUTOFMEMORY;
    FillSamples(k, shrunkParams.get(), weight.data());
    GatherBlend(k, s.f, shrunkParams.get());

    MP_OperatorRows rows;
    rows.layerRow = 6;
    rows.geometryRow = 7;
    rows.progressStep = 1;
    MP_DriverFrame frame(width, height, src, dst, dstBytesPerPixel, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    const MP_Params* full = frame.Params();
    const bool geometry = full->geometry_needed != 0;
    const MP_LayerSettings layer = frame.Layer();
    const float scaleX = float(k.sw) / float(width);
    uint16_t* out = frame.Output();
    // One compose for every pixel: the geometry enters before and after the layer blend.
    MP_ForBlocks(height, 1, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = 0; x < width; ++x) {
                const size_t at = (size_t(y) * size_t(width) + size_t(x)) * 3;
                const MP_Color sc = MP_SourceColor(src + at);
                const float g = geometry ? MP_calcGeometryMethodOpacity(x, y, width, height, 7, full) : 1.0f;
                // Pixels outside the geometry are copied unchanged from the source.
                if (g <= 0.0f) {
                    std::copy(src + at, src + at + 3, out + at);
                    continue;
                }
                // The geometry enters before the layer blend here and again after it on the next
                // line.
                const MP_Color Z = MP_MixColor(sc, Blurred(k, x, y, scaleX, s.m), g);
                const MP_Color r = MP_calcLayerMethodOpacity(sc, Z, layer.mode, layer.opacity);
                MP_WriteColor(out + at, g < 1.0f ? MP_MixColor(sc, r, g) : r);
            }
    });
    return frame.Finish();
}

// Rows as the bokeh blur, with row 3 the light amount k.
int32_t MP_calcPixelBokehLightReference(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                               int32_t dstBytesPerPixel, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    Gate gate;
    // Light apertures start at slot 660 with 17 shapes above it.
    const BokehSettings s = ReadSettings(params, 660, 17.0f);
    const float kl = MP_SliderValue(params->p[3][0], 0.0f, 1.0f, 0.0f);
    BokehWork k;
    std::vector<float> t1, t2, t3;
    std::unique_ptr<MP_Params> shrunkParams(new (std::nothrow) MP_Params(*params));
    try {
        t1.resize(65536);
        t2.resize(65536);
        t3.resize(65536);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    if (!shrunkParams) return MP_OUTOFMEMORY;
    if (int32_t rc = Prepare(k, s, width, height, src); rc != MP_SUCCESS) return rc;
    // With kl = 0, t1 is all 1 and t2, t3 are the identity v/65535.
    PowerTable(t1, 8.0f * kl);
    PowerTable(t2, 9.0f * kl + 1.0f);
    PowerTable(t3, 1.5f * kl + 1.0f);
    if (MP_PrepareGeometry(k.sw, k.sh, 7, shrunkParams.get()) != MP_SUCCESS) return MP_OUTOFMEMORY;
    // The layer row of the copy selects the gather: blend-aware or plain.
    const MP_LayerSettings shrunkLayer = MP_ReadLayerRow(shrunkParams.get(), 6);
    FillSamples(k, shrunkParams.get(), t1.data());
    if (MP_UseBlendWorker(shrunkParams->geometry_needed, shrunkLayer.mode, shrunkLayer.opacity))
        GatherBlend(k, s.f, shrunkParams.get());
    else
        GatherPlain(k, s.f);

    MP_OperatorRows rows;
    rows.layerRow = 6;
    rows.geometryRow = 7;
    rows.progressStep = 1;
    MP_DriverFrame frame(width, height, src, dst, dstBytesPerPixel, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    const MP_Params* full = frame.Params();
    const bool geometry = full->geometry_needed != 0;
    const bool blending = frame.Blending();
    const MP_LayerSettings layer = frame.Layer();
    const float scaleX = float(k.sw) / float(width);
    const float* T2 = t2.data();
    const float* T3 = t3.data();
    uint16_t* out = frame.Output();
    MP_ForBlocks(height, 1, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = 0; x < width; ++x) {
                const size_t at = (size_t(y) * size_t(width) + size_t(x)) * 3;
                const uint16_t* v = src + at;
                const MP_Color b = Blurred(k, x, y, scaleX, s.m);
                const float bc[3] = {b.r, b.g, b.b};
                // Without layer or geometry blending, each channel is computed directly from the
                // source's 16-bit index.
                if (!blending) {
                    for (int c = 0; c < 3; ++c) {
                        const float E = bc[c] + bc[c] * T2[v[c]] + T3[v[c]] * (1.0f - bc[c]);
                        // With kl = 0 only (1 - kl) T3[v] = v/65535 remains, so the source passes
                        // through unchanged.
                        out[at + c] = MP_FloatToSample(kl * E + (1.0f - kl) * T3[v[c]]);
                    }
                    continue;
                }
                const MP_Color sc = MP_SourceColor(v);
                const float g = geometry ? MP_calcGeometryMethodOpacity(x, y, width, height, 7, full) : 1.0f;
                if (g <= 0.0f) {
                    std::copy(v, v + 3, out + at);
                    continue;
                }
                const float sv[3] = {sc.r, sc.g, sc.b};
                float F[3];
                for (int c = 0; c < 3; ++c) {
                    // Blended path: the table index is rebuilt from the source colour.
                    const int32_t n = MP_SampleIndex(sv[c] * 65535.0f);
                    // The blurred value is faded toward T3 of the source by the geometry opacity
                    // before the light formula.
                    const float Z = g * bc[c] + (1.0f - g) * T3[n];
                    const float E = Z + Z * T2[n] + T3[n] * (1.0f - Z);
                    // Capped at 1 before the layer blend.
                    F[c] = std::min(1.0f, kl * E + (1.0f - kl) * T3[n]);
                }
                const MP_Color r = MP_calcLayerMethodOpacity(sc, MP_Color{F[0], F[1], F[2]}, layer.mode, layer.opacity);
                MP_WriteColor(out + at, g < 1.0f ? MP_MixColor(sc, r, g) : r);
            }
    });
    return frame.Finish();
}
