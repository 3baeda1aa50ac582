// Relief overlays: a tileable texture pressed into the picture.
//
// Height-map reliefs (cloth, crack, stone) read the texture's green channel as a height t,
// move the picture along the image diagonal by D = (2t - 1) x d (t = 0.5 leaves the pixel in
// place) and shade it by F = t x R x k + (1 - k).
//
// Slope-map reliefs (paper, metal, wave, puzzle) read red and blue as slopes, displace the
// picture along them (paper, metal, wave) and light it from the light row's direction with a
// Lambert term (metal, wave, puzzle).
#include <cmath>
#include <cstdint>
#include <vector>

#include "OverlayCommon.h"
#include "Overlays.h"
#include "engine/effects/TextureTransform.h"

using namespace mp_overlays;

// Adds first to the slot that SlotIndex picks from p0 among n slots.
int32_t MP_OverlaySlot(float p0, int32_t first, int32_t n) { return first + SlotIndex(p0, n); }

namespace {

// ---- cloth, crack, stone ----

enum class HeightKind { Cloth, Crack, Stone };

// Samples a height t from the tiled texture, then fetches the source displaced diagonally by (2t -
// 1) d. It shades that sample by F. Errors from the texture fetch, allocation or rotation return
// before any pixel pass runs.
int32_t RunHeightRelief(HeightKind kind, int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                        const MP_Params* params) {
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    const bool stone = kind == HeightKind::Stone;
    // Texture slot bases are 4 for cloth, 11 for crack and 200 for stone. Stone chooses among 28
    // textures and the others among 7.
    const int32_t first = kind == HeightKind::Cloth ? 4 : (kind == HeightKind::Crack ? 11 : 200);
    const int32_t count = stone ? 28 : 7;
    Texture8 tex;
    if (!FetchTexture8(first + SlotIndex(params->p[0][0], count), tex)) return MP_OUTOFMEMORY;
    const int32_t tw = tex.width, th = tex.height;

    // scale lies in [1, 4] for stone and [1, 6] for the others.
    const float scale = stone ? Slider(params->p[1][0]) * 3.0f + 1.0f : Slider(params->p[1][0]) * 5.0f + 1.0f;
    const float k = Slider(params->p[2][0]);
    // The displacement reaches 20 pixels at full slider, scaled by the preview factor.
    const float d = Slider(params->p[3][0]) * 20.0f * PreviewScale(params);
    const float R = stone ? 2.5f : 1.8f;
    const float W = float(width), H = float(height);
    // Gives the texels per picture pixel. Stone halves it, so its tiles appear twice as large.
    // Example: an 800 x 600 picture at scale 1 with a 256-texel texture gives sx = 256 / 600,
    // about 0.43.
    const float f = stone ? (1.0f / (2.0f * MP_Minf(W, H))) * scale : (1.0f / MP_Minf(W, H)) * scale;
    const float sx = float(tw) * f, sy = float(th) * f;
    // u = (x - W / 2) x sx, so the texture is anchored at the picture centre.
    float offx = W * 0.5f * sx, offy = H * 0.5f * sy;

    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    // Stone: the texture widened to RGB48 and turned about its centre (wrapped, so it stays
    // tileable) by p4 of half a turn; the position row moves the tiling by up to half a tile.
    std::vector<uint16_t> widened, turned;
    if (stone) {
        const size_t n = size_t(tw) * size_t(th) * 3;
        if (!Allocate(widened, n) || !Allocate(turned, n)) return MP_OUTOFMEMORY;
        // Widens 8-bit samples to 16 bits by x 256, so 255 becomes 65280.
        for (size_t i = 0; i < n; ++i) widened[i] = uint16_t(tex.data[i] * 256);
        // a lies in [0.5, 1].
        const float a = Slider(params->p[4][0]) * 0.5f + 0.5f;
        const int32_t rc = MP_MT_TransformTexture(tw, th, widened.data(), turned.data(), a, 0.5f, 0.0f, 0.5f, 0.5f, 1);
        // A failed rotation returns before the destination is touched.
        if (rc != MP_SUCCESS) return rc;
        const float ox = Slider(params->p[5][0]) - 0.5f, oy = Slider(params->p[5][1]) - 0.5f;
        // The stone offset adds up to half a tile in each direction on top of the centring term.
        offx = float(tw) * ox + W * 0.5f * sx;
        offy = float(th) * oy + H * 0.5f * sy;
    }
    const uint16_t* turnedData = turned.data();
    const uint8_t* texData = tex.data;

    // Height t and the displaced source sample c of pixel (x, y).
    auto sample = [=](int32_t x, int32_t y, float& t, MP_Float3& c) {
        const float u = float(x) * sx - offx, v = float(y) * sy - offy;
        t = stone ? MP_tex2D16intBilinearSeemlessGreen(u, v, tw, th, turnedData)
                  : MP_tex2D8intBilinearSeemlessGreen(u, v, tw, th, texData);
        // Example: t = 1 with d = 10 gives D = 10, so the source is read at (x - 10, y + 10).
        const float D = (2.0f * t - 1.0f) * d;
        c = MP_tex2D16intBilinear(float(x) - D, float(y) + D, width, height, src);
    };
    auto effect = [=](int32_t x, int32_t y, MP_Color) {
        float t;
        MP_Float3 c;
        sample(x, y, t, c);
        // F runs from 1 - k at t = 0 to 1 - k + R k at t = 1. For example, t = 0.5, R = 1.8 and k
        // = 1 give 0.9, and k = 0 always gives 1.
        const float F = t * R * k + (1.0f - k);
        return MP_Color{F * c.x, F * c.y, F * c.z};
    };
    auto plainRow = [=](int32_t y, const uint16_t*, uint16_t* out) {
        for (int32_t x = 0; x < width; ++x, out += 3) {
            float t;
            MP_Float3 c;
            sample(x, y, t, c);
            // The plain path scales by 65535 here because c is on the 0-1 scale.
            const float F65 = (t * R * k + (1.0f - k)) * 65535.0f;
            out[0] = MP_ClampSample(F65 * c.x);
            out[1] = MP_ClampSample(F65 * c.y);
            out[2] = MP_ClampSample(F65 * c.z);
        }
    };
    MP_OperatorRows rows;
    // Stone reads two more sliders (p4, p5), so its layer and geometry rows sit two further down.
    rows.layerRow = stone ? 6 : 4;
    rows.geometryRow = stone ? 7 : 5;
    rows.progressStep = 4;
    // The pixel pass runs inside RunIntoScratch with both the effect and the plain-row forms.
    return RunIntoScratch(width, height, src, dst, params, rows,
                          [&](MP_DriverFrame& frame) { return frame.RunPixelPass(effect, plainRow); });
}

// ---- paper, metal, wave, puzzle ----

enum class SlopeKind { Paper, Metal, Wave, Puzzle };

int32_t RunSlopeRelief(SlopeKind kind, int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                       const MP_Params* params) {
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    // The defaults are paper's: texture slots 18 to 24, no light (lightRow -1) and layer row 4.
    int32_t first = 18, count = 7, lightRow = -1, layerRow = 4;
    float scale = 1.0f, k = 0.0f, d = 0.0f;
    const float psf = PreviewScale(params);
    switch (kind) {
        case SlopeKind::Paper:
            scale = Slider(params->p[1][0]) * 5.0f + 1.0f;
            k = Slider(params->p[2][0]);
            // Paper takes both its strength k and its displacement d from the same slider p2.
            d = Slider(params->p[2][0]) * 30.0f * psf;
            break;
        case SlopeKind::Metal:
            first = 25;
            scale = Slider(params->p[1][0]) * 1.5f + 1.0f;
            k = Slider(params->p[2][0]) * 0.4f;
            d = Slider(params->p[3][0]) * 16.0f * psf;
            lightRow = 4;
            layerRow = 5;
            break;
        case SlopeKind::Wave:
            first = 400;
            // Wave stretches one texture over the whole picture, so its scale stays 1 and is not
            // used.
            count = 4;
            k = Slider(params->p[1][0]) * 0.4f;
            d = Slider(params->p[2][0]) * 256.0f * psf;
            lightRow = 3;
            break;
        case SlopeKind::Puzzle:
            first = 33;
            scale = Slider(params->p[1][0]) * 3.0f + 1.0f;
            // Puzzle leaves k and d at 0, so it neither displaces nor lifts. Its look comes from
            // the light and the curve.
            lightRow = 3;
            break;
    }
    Texture8 tex;
    if (!FetchTexture8(first + SlotIndex(params->p[0][0], count), tex)) return MP_OUTOFMEMORY;
    const int32_t tw = tex.width, th = tex.height;
    const uint8_t* texData = tex.data;
    // Light direction components are centred on 0 and lie in [-0.5, 0.5].
    const float lx = lightRow >= 0 ? Slider(params->p[lightRow][0]) - 0.5f : 0.0f;
    const float ly = lightRow >= 0 ? Slider(params->p[lightRow][1]) - 0.5f : 0.0f;
    const float W = float(width), H = float(height);

    // Paper's per-channel gains: each colour component raised to at least 0.001, divided by
    // the largest, plus 0.5, times k.
    float gR = 0, gG = 0, gB = 0;
    if (kind == SlopeKind::Paper) {
        const float cr = MP_Maxf(Slider(params->p[3][2]), 0.001f);
        const float cg = MP_Maxf(Slider(params->p[3][3]), 0.001f);
        const float cb = MP_Maxf(Slider(params->p[3][4]), 0.001f);
        const float m = MP_Maxf(MP_Maxf(cr, cg), cb);
        // Example: colour (1, 0.5, 0) gives m = 1 and gains of 1.5 k, k and 0.501 k. The 0.001
        // floor keeps m above zero.
        gR = (cr / m + 0.5f) * k;
        gG = (cg / m + 0.5f) * k;
        gB = (cb / m + 0.5f) * k;
    }
    // Puzzle's curve: table[i] = pow(i / 65535, 4c) x 1.2.
    std::vector<float> curve;
    if (kind == SlopeKind::Puzzle) {
        if (!Allocate(curve, 65536)) return MP_OUTOFMEMORY;
        // The exponent lies in [0, 4]. At 0 every entry is 1.2.
        const double e = double(4.0f * Slider(params->p[2][0]));
        float* T = curve.data();
        MP_ForTable([=](int32_t i0, int32_t i1) {
            for (int32_t i = i0; i < i1; ++i) T[i] = float(std::pow(double(i) / 65535.0, e)) * 1.2f;
        });
    }
    const float* curveData = curve.data();

    // Texture coordinate of pixel (x, y).
    const float f = scale / MP_Minf(W, H);
    // Wave maps one tile across the picture, and puzzle repeats the tile scale times. Paper and
    // metal centre the tiling on the picture like the height reliefs.
    auto texel = [=](int32_t x, int32_t y) {
        float u, v;
        if (kind == SlopeKind::Wave) {
            u = float(x) * float(tw) / W;
            v = float(y) * float(th) / H;
        } else if (kind == SlopeKind::Puzzle) {
            u = float(x) * scale * float(tw) / W;
            v = float(y) * scale * float(th) / H;
        } else {
            u = float(x) * f * float(tw) - W * 0.5f * f * float(tw);
            v = float(y) * f * float(th) - H * 0.5f * f * float(th);
        }
        return MP_tex2D8intBilinearSeemless(u, v, tw, th, texData);
    };
    // L is the cosine between the normal (nx, ny, 1) and the light (lx, ly, 1). G is the light
    // vector's squared length.
    const float G = lx * lx + ly * ly + 1.0f;
    const float kRoot = SqrtF(k / 0.4f), kSqrt = SqrtF(k);

    // Paper: the effect colour (Z = 1). Metal and wave: the lifted colour m_C = w + (1 - w) s'_C
    // and the brightness Z (the effect is Z x m_C). Puzzle: the factor F in Z.
    auto compute = [=](int32_t x, int32_t y, float& Z) -> MP_Color {
        const MP_Float3 t = texel(x, y);
        switch (kind) {
            case SlopeKind::Paper: {
                const MP_Float3 s = MP_tex2D16intBilinear(float(x) + d * (2.0f * t.x - 1.0f),
                                                          float(y) - d * (2.0f * t.z - 1.0f), width, height, src);
                Z = 1.0f;
                return MP_Color{((1.0f - k) + t.y * gR) * s.x, ((1.0f - k) + t.y * gG) * s.y,
                                ((1.0f - k) + t.y * gB) * s.z};
            }
            case SlopeKind::Metal:
            case SlopeKind::Wave: {
                // Slopes lie in [-8, 8], and a red or blue value of 0.5 is flat.
                const float nx = 8.0f - 16.0f * t.x, ny = 8.0f - 16.0f * t.z;
                const float D = k * d;
                const MP_Float3 s = MP_tex2D16intBilinear(float(x) - D * nx, float(y) + D * ny, width, height, src);
                const float q = nx * lx + ny * ly + 1.0f;
                // Example: a flat normal under a centred light gives q = 1 and L = 1. Faces turned
                // away from the light (q <= 0) get 0.
                const float L = q > 0.0f ? q / SqrtF((1.0f + nx * nx + ny * ny) * G) : 0.0f;
                // Metal takes its lift from the texture's green. Wave takes it from the displaced
                // source's mean brightness, mapped to [-1, 1].
                const float a = kind == SlopeKind::Metal ? 2.0f * t.y - 1.0f
                                                         : 2.0f * (s.x + s.y + s.z) * 0.33333f - 1.0f;
                // Example: k = 0.4, a = 0 and L = 1 give Z = 0.6 + 1 x 1 = 1.6.
                Z = k * a + (1.0f - k) + L * L * kRoot;
                // w > 0 lifts the colour toward white, and w < 0 pushes it past the source toward
                // black.
                const float w = a * kSqrt;
                return MP_Color{w + (1.0f - w) * s.x, w + (1.0f - w) * s.y, w + (1.0f - w) * s.z};
            }
            case SlopeKind::Puzzle: {
                const float nx = t.x - 0.5f, ny = t.z - 0.5f;
                const float q = nx * lx + ny * ly + 2.0f;
                // Puzzle uses the normal (nx, ny, 2), so its slopes tilt only gently.
                const float L = q > 0.0f ? q / SqrtF((nx * nx + ny * ny + 4.0f) * G) : 0.0f;
                // Only Z matters for puzzle. The returned colour is ignored, and the source is
                // scaled by Z.
                Z = curveData[TableIndex(L * 65535.0f)];
                return MP_Color{0.0f, 0.0f, 0.0f};
            }
        }
        // Returned only if kind matches none of the cases above.
        return MP_Color{0.0f, 0.0f, 0.0f};
    };
    auto effect = [=](int32_t x, int32_t y, MP_Color s) {
        float Z = 1.0f;
        MP_Color e = compute(x, y, Z);
        if (kind == SlopeKind::Metal || kind == SlopeKind::Wave) {
            e = MP_Color{Z * e.r, Z * e.g, Z * e.b};
        } else if (kind == SlopeKind::Puzzle) {
            e = MP_Color{s.r * Z, s.g * Z, s.b * Z};
        }
        return e;
    };
    auto plainRow = [=](int32_t y, const uint16_t* in, uint16_t* out) {
        for (int32_t x = 0; x < width; ++x, in += 3, out += 3) {
            float Z = 1.0f;
            const MP_Color e = compute(x, y, Z);
            switch (kind) {
                case SlopeKind::Paper:
                    MP_WriteColor(out, e);
                    break;
                case SlopeKind::Metal:
                    MP_WriteColor(out, MP_Color{Z * e.r, Z * e.g, Z * e.b});
                    break;
                case SlopeKind::Wave: {
                    // Wave scales by Z x 65535 first: its channels come out on the 16-bit scale.
                    const float Z65 = Z * 65535.0f;
                    out[0] = MP_ClampSample(Z65 * e.r);
                    out[1] = MP_ClampSample(Z65 * e.g);
                    out[2] = MP_ClampSample(Z65 * e.b);
                    break;
                }
                case SlopeKind::Puzzle:
                    // Puzzle scales the 16-bit input samples directly by Z.
                    out[0] = MP_ClampSample(float(in[0]) * Z);
                    out[1] = MP_ClampSample(float(in[1]) * Z);
                    out[2] = MP_ClampSample(float(in[2]) * Z);
                    break;
            }
        }
    };
    // The slope reliefs go through RunPicturePass with their own layer row. Metal's layer row is 5
    // because row 4 holds its light.
    return RunPicturePass(width, height, src, dst, params, layerRow, effect, plainRow);
}

}  // namespace

// Each public routine only picks its relief kind and passes the arguments on.
MP_OVERLAY_ROUTINE(MP_calcPixelStructureCloth) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    return RunHeightRelief(HeightKind::Cloth, width, height, src, dst, params);
}
MP_OVERLAY_ROUTINE(MP_calcPixelStructureCrack) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    return RunHeightRelief(HeightKind::Crack, width, height, src, dst, params);
}
MP_OVERLAY_ROUTINE(MP_calcPixelStructureStone) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    return RunHeightRelief(HeightKind::Stone, width, height, src, dst, params);
}
MP_OVERLAY_ROUTINE(MP_calcPixelStructurePaper) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    return RunSlopeRelief(SlopeKind::Paper, width, height, src, dst, params);
}
MP_OVERLAY_ROUTINE(MP_calcPixelStructureMetal) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    return RunSlopeRelief(SlopeKind::Metal, width, height, src, dst, params);
}
MP_OVERLAY_ROUTINE(MP_calcPixelStructureWave) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    return RunSlopeRelief(SlopeKind::Wave, width, height, src, dst, params);
}
MP_OVERLAY_ROUTINE(MP_calcPixelStructurePuzzle) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    return RunSlopeRelief(SlopeKind::Puzzle, width, height, src, dst, params);
}
