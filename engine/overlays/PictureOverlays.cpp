// Picture overlays: a texture stretched over the whole picture.
//
// - Film frame: the frame texture multiplied over the picture, e = s (1 - k) + k s t.
// - Camera obscura: the picture shrunk towards the centre by the room's projection map (green),
//   optionally turned by half a turn, mixed with the room's grey image (red) and its light.
// - Vignette: the texture's green channel as a gain 1 - k (1 - m), seen through a window of
//   three quarters of the texture bent by a power curve.
// - Double exposure: a second picture (a texture or the picture itself) with changed
//   saturation and contrast mixed in, weighted by a luminance spline.
#include <cmath>
#include <cstdint>
#include <vector>

#include "OverlayCommon.h"
#include "Overlays.h"
#include "PowerCurve.h"
#include "engine/blocks/Spline.h"
#include "engine/imaging/Rescale.h"
#include "engine/imaging/View.h"

using namespace mp_overlays;

// Film frame picks one of 30 slots from 300 on, with slider 1 as strength k. Both workers compute
// s (1 - k) + k s t per channel. Example: k = 0.5, s.r = 0.8, t.x = 0.5 gives 0.4 + 0.2 = 0.6.
MP_OVERLAY_ROUTINE(MP_calcPixelStructureFilmframe) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    Texture8 tex;
    if (!FetchTexture8(300 + SlotIndex(params->p[0][0], 30), tex)) return MP_OUTOFMEMORY;
    const int32_t tw = tex.width, th = tex.height;
    const uint8_t* texData = tex.data;
    const float k = Slider(params->p[1][0]);
    const float W = float(width), H = float(height);
    auto texel = [=](int32_t x, int32_t y) {
        // The whole texture is stretched over the whole picture: x / W x tw, so for width 1000 and
        // tw 512 column 500 samples texel 256.
        return MP_tex2D8intBilinear(float(x) * (1.0f / W) * float(tw), (float(y) / H) * float(th), tw, th, texData);
    };
    auto effect = [=](int32_t x, int32_t y, MP_Color s) {
        const MP_Float3 t = texel(x, y);
        return MP_Color{s.r * (1.0f - k) + k * s.r * t.x, s.g * (1.0f - k) + k * s.g * t.y,
                        s.b * (1.0f - k) + k * s.b * t.z};
    };
    const float kc = MP_Clampf(k, 0.0f, 1.0f);
    auto plainRow = [=](int32_t y, const uint16_t* in, uint16_t* out) {
        for (int32_t x = 0; x < width; ++x, in += 3, out += 3) {
            const MP_Float3 t = texel(x, y);
            const MP_Color s = MP_SourceColor(in);
            MP_WriteColor(out, MP_Color{kc * s.r * t.x + s.r * (1.0f - kc), kc * s.g * t.y + s.g * (1.0f - kc),
                                        kc * s.b * t.z + s.b * (1.0f - kc)});
        }
    };
    // The layer record is in row 2 and the geometry record in row 3, as the slider list of this
    // overlay has it.
    return RunPicturePass(width, height, src, dst, params, 2, effect, plainRow);
}

MP_OVERLAY_ROUTINE(MP_calcPixelStructureProjection) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    Texture8 tex;
    if (!FetchTexture8(340 + SlotIndex(params->p[0][0], 6), tex)) return MP_OUTOFMEMORY;
    const int32_t tw = tex.width, th = tex.height;
    const uint8_t* texData = tex.data;
    // w is the share of the shrunk picture against the room's grey. A slider of 0..1 gives
    // 0.1..0.9, so neither part ever vanishes.
    const float w = Slider(params->p[1][0]) * 0.8f + 0.1f;
    // C = 1 - sqrt(0.1 + 0.9 s): s = 0 gives about 0.684, s = 1 gives 0. A larger C shrinks the
    // projected picture further. It is computed in long double, then narrowed.
    const float C = float(1.0L - std::sqrt(static_cast<long double>(0.1f + Slider(params->p[2][0]) * 0.9f)));
    const bool turn = Slider(params->p[3][0]) > 0.5f;
    const float W = float(width), H = float(height);
    auto effectAt = [=](int32_t x, int32_t y) {
        const float fx = float(x) * (1.0f / W), fy = float(y) / H;
        const MP_Float2 rm = MP_tex2D8intBilinearRG(float(tw) * fx, float(th) * fy, tw, th, texData);
        const float r = rm.x, m = rm.y;
        // q is the shrink factor about the centre. With C = 0, m = 0 gives q = 1 (no shrink), and
        // m = 1 gives q = 0.5, so fx = 1 samples u = 0.75.
        const float q = 1.0f / ((m + 1.0f) + C);
        float u = (fx - 0.5f) * q + 0.5f, v = q * (fy - 0.5f) + 0.5f;
        // Mirroring both coordinates is a half turn about the picture centre.
        if (turn) {
            u = 1.0f - u;
            v = 1.0f - v;
        }
        MP_Float3 c{0.0f, 0.0f, 0.0f};
        // Outside 0..1 the colour stays black, so that area shows only the room's grey and light.
        // The source is read directly: rows go to the scratch image, so src stays unchanged during
        // the pass even when it is dst.
        if (!(u < 0.0f || u >= 1.0f || v < 0.0f || v >= 1.0f)) c = MP_tex2D16intBilinear(u * W, v * H, width, height, src);
        // The light factor falls from 1 at m = 0 to 0.5 at m = 1.
        const float L = (1.0f - m) * 0.5f + 0.5f;
        const float grey = r * (1.0f - w);
        return MP_Color{(c.x * w + grey) * L, (c.y * w + grey) * L, (c.z * w + grey) * L};
    };
    // The effect ignores the source colour, and the plain worker ignores the input row: the result
    // is built from the room and the sampled picture.
    auto effect = [=](int32_t x, int32_t y, MP_Color) { return effectAt(x, y); };
    auto plainRow = [=](int32_t y, const uint16_t*, uint16_t* out) {
        for (int32_t x = 0; x < width; ++x, out += 3) MP_WriteColor(out, effectAt(x, y));
    };
    return RunPicturePass(width, height, src, dst, params, 4, effect, plainRow);
}

MP_OVERLAY_ROUTINE(MP_calcPixelStructureVignette) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    Texture8 tex;
    if (!FetchTexture8(240 + SlotIndex(params->p[0][0], 21), tex)) return MP_OUTOFMEMORY;
    const int32_t tw = tex.width, th = tex.height;
    const uint8_t* texData = tex.data;
    // k runs from -2 to 2, and the exponent a from 1 to 2.
    const float k = Slider(params->p[1][0]) * 4.0f - 2.0f;
    const float a = Slider(params->p[2][0]) + 1.0f;
    const float px = Slider(params->p[3][0]), py = Slider(params->p[3][1]);
    const float W = float(width), H = float(height);

    // The recursive lock lets RunIntoScratch take the engine lock again inside this one.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    std::vector<float> power, colU, rowV;
    if (!Allocate(power, 65536) || !Allocate(colU, size_t(width)) || !Allocate(rowV, size_t(height)))
        return MP_OUTOFMEMORY;
    // Power table (i / 65535)^a, then the texture coordinates: u from the table per column, v
    // from a direct pow per row (both depend on one coordinate only).
    MP_FillPowerCurveTable(power.data(), a);
    for (int32_t x = 0; x < width; ++x) {
        const float nx = 2.0f * (float(x) / W - 0.5f);
        // The curve is looked up for |nx| and the sign restored. nx = -1 gives rx = -1, so u = tw
        // (1 - px) / 4. Near the right edge u nears that plus 0.75 tw: a window three quarters
        // wide, moved by the position.
        float rx = power[size_t(TableIndex(std::fabs(nx) * 65535.0f))];
        if (nx < 0.0f) rx = -rx;
        colU[size_t(x)] = float(tw) * ((1.0f - px) * 0.25f + (rx * 0.5f + 0.5f) * 0.75f);
    }
    for (int32_t y = 0; y < height; ++y) {
        const float ny = 2.0f * (float(y) / H - 0.5f);
        // Rows use a direct pow with the same exponent, giving the same curve as the column table.
        float ry = float(std::pow(double(std::fabs(ny)), double(a)));
        if (ny < 0.0f) ry = -ry;
        rowV[size_t(y)] = ((ry * 0.5f + 0.5f) * 0.75f + (1.0f - py) * 0.25f) * float(th);
    }
    const float* U = colU.data();
    const float* V = rowV.data();
    auto gain = [=](int32_t x, int32_t y) {
        const float m = float(MP_tex2D8intBilinearGreenInt(U[x], V[y], tw, th, texData)) * (1.0f / 65535.0f);
        // Both branches equal 1 - k (1 - m) in exact arithmetic. For example, k = 2 and m = 0 give
        // -1, and k = -2 and m = 0 give 3.
        return k >= 0.0f ? m * k + 1.0f - k : k + (2.0f - m) * (-k) + 1.0f;
    };
    auto effect = [=](int32_t x, int32_t y, MP_Color s) {
        const float g = gain(x, y);
        MP_Color e{s.r * g, s.g * g, s.b * g};
        // With k >= 0 the gain is at most 1, but it can be negative, so only the lower bound is
        // clamped. With k < 0 the gain is at least 1, so only the top is clamped.
        if (k >= 0.0f) {
            e = MP_Color{MP_Maxf(e.r, 0.0f), MP_Maxf(e.g, 0.0f), MP_Maxf(e.b, 0.0f)};
        } else {
            e = MP_Color{MP_Minf(e.r, 1.0f), MP_Minf(e.g, 1.0f), MP_Minf(e.b, 1.0f)};
        }
        return e;
    };
    auto plainRow = [=](int32_t y, const uint16_t* in, uint16_t* out) {
        for (int32_t x = 0; x < width; ++x, in += 3, out += 3) {
            const float g = gain(x, y);
            // The plain worker scales the raw 16-bit samples, and MP_ClampSample limits the
            // product to the sample range.
            out[0] = MP_ClampSample(float(in[0]) * g);
            out[1] = MP_ClampSample(float(in[1]) * g);
            out[2] = MP_ClampSample(float(in[2]) * g);
        }
    };
    return RunPicturePass(width, height, src, dst, params, 4, effect, plainRow);
}

namespace {

// The second picture's texel with its saturation changed by I in the HSV model (hue from the
// sector of the largest channel, the difference raised to 0.001 when it is not positive).
MP_Color ShiftSaturation(MP_Float3 t, float I) {
    const float R = t.x, G = t.y, B = t.z;
    const float V = MP_Maxf(MP_Maxf(R, G), B);
    // Black returns at once, which also keeps D / V from dividing by zero.
    if (V == 0.0f) return MP_Color{0.0f, 0.0f, 0.0f};
    float D = V - MP_Minf(MP_Minf(R, G), B);
    // A grey texel has D = 0. The floor keeps the hue division finite, and since R == V its hue is
    // 0.
    if (D <= 0.0f) D = 0.001f;
    float hue;
    if (R == V)
        hue = (G - B) / D;
    else if (G == V)
        hue = (B - R) / D + 2.0f;
    else
        hue = (R - G) / D + 4.0f;
    hue *= 60.0f;
    if (hue < 0.0f) hue += 360.0f;
    const float sat = MP_Clampf(D / V + I, 0.001f, 1.0f);
    const float r = hue * (1.0f / 60.0f);
    const float fn = std::floor(r);
    const float f = r - fn;
    int32_t n = static_cast<int32_t>(fn);
    if (n < 0 || n > 5) n = 0;  // a hue that rounds up to 360 is red again
    const float P = V * (1.0f - sat), Q = V * (1.0f - f * sat), T = V * (1.0f - (1.0f - f) * sat);
    switch (n) {
        case 0: return MP_Color{V, T, P};
        case 1: return MP_Color{Q, V, P};
        case 2: return MP_Color{P, V, T};
        case 3: return MP_Color{P, Q, V};
        case 4: return MP_Color{T, P, V};
        default: return MP_Color{V, P, Q};
    }
}

}  // namespace

MP_OVERLAY_ROUTINE(MP_calcPixelStructureDouble) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    const int32_t n = SlotIndex(params->p[0][0], 12);
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    // n = 0: the picture itself, scaled into a buffer of this run at the size of slot 280
    // (its stored size when it holds no 8-bit texture); the slot itself is never written.
    Texture8 tex;
    std::vector<uint16_t> self48;
    std::vector<uint8_t> self8;
    // Slot index 0 means the picture itself rather than slot 280.
    if (n == 0) {
        Texture8 slot;
        const bool fits = FetchTexture8(280, slot);
        const int32_t tw = fits ? slot.width : MP_DOUBLE_SELF_SIZE, th = fits ? slot.height : MP_DOUBLE_SELF_SIZE;
        // For an empty picture nothing is allocated and tex stays null with size 0.
        if (width > 0 && height > 0) {
            if (!Allocate(self48, size_t(tw) * size_t(th) * 3) || !Allocate(self8, size_t(tw) * size_t(th) * 3))
                return MP_OUTOFMEMORY;
            // The whole picture is rescaled into tw x th in 16 bits, then converted to 8-bit RGB,
            // so it is sampled like any texture.
            MP_MT_RescaleRegion(float(tw), float(th), float(tw), float(width), float(height), 0.0f, 0.0f,
                                float(width), float(height), src, self48.data());
            MP_MT_ConvertRGB48ToRGB24(tw, th, self48.data(), self8.data());
            tex.data = self8.data();
            tex.width = tw;
            tex.height = th;
        }
    } else if (!FetchTexture8(280 + n, tex)) {
        return MP_OUTOFMEMORY;
    }
    const int32_t tw = tex.width, th = tex.height;
    const uint8_t* texData = tex.data;
    const float G = Slider(params->p[1][0]) * 0.75f;
    const float Qc = Slider(params->p[2][0]) * 2.0f;
    const float I = 2.0f * Slider(params->p[3][0]) - 1.0f;
    const float px = Slider(params->p[4][0]), py = Slider(params->p[4][1]);
    const float lumr = Finite(params->lumr), lumg = Finite(params->lumg), lumb = Finite(params->lumb);
    float sp[12];
    for (int i = 0; i < 12; ++i) sp[i] = Finite(params->p[5][i]);
    std::vector<float> mask;
    if (!Allocate(mask, 65536)) return MP_OUTOFMEMORY;
    float* M = mask.data();
    // The spline table gets its twelve slider values in two groups: first the even-indexed
    // entries, then the odd-indexed ones.
    MP_ForTable([&](int32_t i0, int32_t i1) {
        MP_cubicSplineTable(i0, i1, M, sp[0], sp[2], sp[4], sp[6], sp[8], sp[10], sp[1], sp[3], sp[5], sp[7], sp[9],
                            sp[11]);
    });
    const float W = float(width), H = float(height);
    // Luminance weight w and the second picture's colour o (after saturation and contrast).
    auto prepare = [=](int32_t x, int32_t y, MP_Color s, float& w) {
        // The luminance is mapped through TableIndex, so 1.0 reads entry 65535 and values out of
        // range wrap or read 0, never past the table.
        w = M[TableIndex(((lumg * s.g + lumr * s.r) + lumb * s.b) * 65535.0f)];
        // Half the texture width spans the picture. px = 1 reads u from 0 to tw / 2, and px = 0
        // reads from tw / 2 to tw; v works the same way.
        const float u = (float(x) * (0.5f / W) + (1.0f - px) * 0.5f) * float(tw);
        const float v = ((float(y) / H) * 0.5f + (1.0f - py) * 0.5f) * float(th);
        const MP_Color t = ShiftSaturation(MP_tex2D8intBilinear(u, v, tw, th, texData), I);
        // Contrast pivots on 0.5: Qc = 0 gives flat 0.5 grey, and Qc = 1 leaves the colour as it
        // is.
        return MP_Color{(t.r - 0.5f) * Qc + 0.5f, (t.g - 0.5f) * Qc + 0.5f, (t.b - 0.5f) * Qc + 0.5f};
    };
    auto effect = [=](int32_t x, int32_t y, MP_Color s) {
        float w;
        const MP_Color o = prepare(x, y, s, w);
        // Only the top is clamped here. For example, w = 1, G = 0.75, sc = 0.2 and oc = 1 give
        // 0.05 + 0.75 = 0.8.
        auto mix = [=](float sc, float oc) { return MP_Minf(sc * (1.0f - w) + (sc * (1.0f - G) + oc * G) * w, 1.0f); };
        return MP_Color{mix(s.r, o.r), mix(s.g, o.g), mix(s.b, o.b)};
    };
    auto plainRow = [=](int32_t y, const uint16_t* in, uint16_t* out) {
        for (int32_t x = 0; x < width; ++x, in += 3, out += 3) {
            const MP_Color s = MP_SourceColor(in);
            float w;
            const MP_Color o = prepare(x, y, s, w);
            auto mix = [=](float sc, float oc) {
                // Unlike the effect, the plain worker clamps the mix to 0..1 before weighting it
                // against the source by w.
                const float m = MP_Clampf(G * oc + sc * (1.0f - G), 0.0f, 1.0f);
                return sc * (1.0f - w) + m * w;
            };
            MP_WriteColor(out, MP_Color{mix(s.r, o.r), mix(s.g, o.g), mix(s.b, o.b)});
        }
    };
    // The layer record is in row 6, after the spline in row 5.
    return RunPicturePass(width, height, src, dst, params, 6, effect, plainRow);
}
