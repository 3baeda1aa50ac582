// The pieces shared by the light texture overlays (see LightTextures.h).
#include <cmath>
#include <cstdint>
#include <vector>

#include "LightTextures.h"
#include "engine/core/Progress.h"
#include "engine/blocks/Spline.h"
#include "engine/effects/TextureTransform.h"

namespace mp_light {

// Goes through HSV: S and H from the maximum and spread of the channels, V the maximum clamped to
// 0..1, then back by the six-sector formula. Example: (1, 0, 0) with hs = 0.25, so = 0 gives H =
// 90, h6 = 1.5, sector 1, f = 0.5, q = t = 0.5, so the result is (0.5, 1, 0).
MP_Color AdjustLightColour(MP_Color c, float hs, float so) {
    const float R = c.r, G = c.g, B = c.b;
    const float mx = std::fmax(R, std::fmax(G, B)), mn = std::fmin(R, std::fmin(G, B));
    float d = mx - mn;
    // A zero or NaN spread becomes 0.001, so the hue divisions stay finite; pure grey still gets H
    // = 0 because its channel difference is zero.
    if (!(d > 0.0f)) d = 0.001f;
    float H = 0.0f, S = 0.0f, V = 0.0f;
    // A zero maximum keeps H, S and V at 0, so black light comes back black.
    if (mx != 0.0f) {
        S = d / mx;
        if (mx == R)
            H = 60.0f * ((G - B) / d);
        else if (mx == G)
            H = 60.0f * ((B - R) / d + 2.0f);
        else
            H = 60.0f * ((R - G) / d + 4.0f);
        if (H < 0.0f) H += 360.0f;
        V = mx > 1.0f ? 1.0f : (mx < 0.0f ? 0.0f : mx);
    }
    // The offset saturation is held to 0.001..1; the lower test also turns NaN into 0.001.
    float S2 = S + so;
    if (S2 > 1.0f) S2 = 1.0f;
    if (!(S2 >= 0.001f)) S2 = 0.001f;
    float H2 = H + hs * 360.0f;
    if (H2 < 0.0f) H2 += 360.0f;
    if (H2 >= 360.0f) H2 -= 360.0f;
    // Sector and fraction; a hue that is not finite or still outside 0..360 falls in no sector.
    const float h6 = H2 * (1.0f / 60.0f);
    if (!(h6 >= 0.0f && h6 < 7.0f)) return c;
    const int32_t i = static_cast<int32_t>(std::floor(h6));
    const float f = h6 - float(i);
    const float p = V * (1.0f - S2), q = V * (1.0f - f * S2), t = V * (1.0f - (1.0f - f) * S2);
    MP_Color o;
    switch (i) {
        case 0: o = {V, t, p}; break;
        case 1: o = {q, V, p}; break;
        case 2: o = {p, V, t}; break;
        case 3: o = {p, q, V}; break;
        case 4: o = {t, p, V}; break;
        case 5: o = {V, p, q}; break;
        default: return c;
    }
    // With a raised saturation the result is pulled back towards the input by m, the input's
    // channel mean: light with m near 1 stays close to its input, dark light keeps the full
    // adjustment, and m = 0.5 mixes them half and half.
    if (so > 0.0f) {
        const float m = (R + G + B) * 0.33333f;
        o = MP_Color{o.r * (1.0f - m) + R * m, o.g * (1.0f - m) + G * m, o.b * (1.0f - m) + B * m};
    }
    return o;
}

// MP_OUTOFMEMORY when the copy cannot be allocated; otherwise the transform's own code, run with
// source and destination the same buffer.
int32_t MakeTextureCopy(const uint8_t* tex, int32_t tw, int32_t th, float r, std::vector<uint16_t>& copy) {
    const size_t n = size_t(tw) * size_t(th) * 3;
    if (!mp_overlays::Allocate(copy, n)) return MP_OUTOFMEMORY;
    // The shift by 8 maps 255 to 65280, just under 16-bit full scale.
    for (size_t i = 0; i < n; ++i) copy[i] = uint16_t(tex[i] << 8);
    return MP_MT_TransformTexture(tw, th, copy.data(), copy.data(), r, 0.5f, 0.0f, 0.5f, 0.5f, 0);
}

namespace {
// trunc toward zero of a picture coordinate, kept inside the int range (huge or NaN centres
// from corrupt records fall outside the picture).
int32_t TruncCoord(float v) {
    // v == v is false only for NaN, which maps to 0.
    if (!(v == v)) return 0;
    if (v > 1.0e9f) return 1000000000;
    if (v < -1.0e9f) return -1000000000;
    return static_cast<int32_t>(v);
}
int32_t ClampI(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

// The unclamped corners keep the texture mapping right when the rectangle hangs off the picture;
// the clamped ones bound the loops. Example: tw = 100, sx = 2, cx = 50 gives hw = 100, x0 = -50,
// x1 = 150, x0c = 0.
Placement PlaceRectangle(float cx, float cy, float sx, float sy, int32_t tw, int32_t th, int32_t W, int32_t H) {
    Placement p;
    const float hw = float(tw) * 0.5f * sx, hh = float(th) * 0.5f * sy;
    p.x0 = TruncCoord(cx - hw);
    p.x1 = TruncCoord(cx + hw);
    p.y0 = TruncCoord(cy - hh);
    p.y1 = TruncCoord(cy + hh);
    p.x0c = ClampI(p.x0, 0, W);
    p.x1c = ClampI(p.x1, 0, W);
    p.y0c = ClampI(p.y0, 0, H);
    p.y1c = ClampI(p.y1, 0, H);
    return p;
}

void PlacementPass(const Placement& p, const uint16_t* image, int32_t tw, int32_t th, uint16_t* light, int32_t W,
                   int32_t H, bool uTest) {
    (void)H;
    // Nothing is drawn when the rectangle misses the picture or has zero or inverted size, which
    // also keeps the divisions by x1 - x0 and y1 - y0 off zero.
    if (p.y1c <= p.y0c || p.x1c <= p.x0c || p.x1 <= p.x0 || p.y1 <= p.y0) return;
    const float uScale = uTest ? float(tw) / float(p.x1 - p.x0) : (1.0f / float(p.x1 - p.x0)) * float(tw);
    MP_ForStripes(p.y1c - p.y0c, [&](int32_t first, int32_t end) {
        for (int32_t y = p.y0c + first; y < p.y0c + end; ++y) {
            // v is measured from the unclamped y0, so a rectangle cut at the top samples the
            // matching texture row: y0 = -50, y1 = 150, th = 100 gives v = 25 at y = 0.
            const float v = float(y - p.y0) / float(p.y1 - p.y0) * float(th);
            // Rows at or past th - 1 are skipped so the bilinear sample's next row lies inside the
            // texture; skipped pixels keep what the light image already held.
            if (!(v >= 0.0f && v < float(th - 1))) continue;
            uint16_t* row = light + size_t(y) * size_t(W) * 3;
            for (int32_t x = p.x0c; x < p.x1c; ++x) {
                const float u = float(x - p.x0) * uScale;
                // The same bound on u; without uTest only the rectangle's columns limit it.
                if (uTest && !(u > 0.0f && u < float(tw - 1))) continue;
                uint16_t* d = row + size_t(x) * 3;
                MP_tex2D16intBilinearToShort(u, v, tw, th, image, &d[0], &d[1], &d[2]);
            }
        }
    });
}

// An empty mask or dark table means none: RunGlowPass turns it into a null pointer. Returns false
// at the first allocation that fails, with the tables partly set.
bool FillGlowTables(GlowTables& t, const MP_Params* params, int32_t splineRow, float a, float b) {
    if (!mp_overlays::Allocate(t.power, 65536)) return false;
    if (b > 0.0f && !mp_overlays::Allocate(t.dark, 65536)) return false;
    if (!(b > 0.0f)) t.dark.clear();
    const double bd = b;
    if (splineRow >= 0 && !mp_overlays::Allocate(t.mask, 65536)) return false;
    if (splineRow < 0) t.mask.clear();
    const double ad = a;
    MP_ForTable([&](int32_t first, int32_t end) {
        if (splineRow >= 0) {
            const float* r = params->p[splineRow];
            // The row holds six spline points interleaved, x at even indices and y at odd ones.
            MP_cubicSplineTable(first, end, t.mask.data(), r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5],
                                r[7], r[9], r[11]);
        }
        // Example: a = 2 gives power[32768] of about 0.25. MP_ForTable hands out index ranges, and
        // each range writes only its own entries.
        for (int32_t i = first; i < end; ++i) t.power[size_t(i)] = float(std::pow(double(i) / 65535.0, ad));
        if (bd > 0.0)
            for (int32_t i = first; i < end; ++i) t.dark[size_t(i)] = float(std::pow(double(i) / 65535.0, bd));
    });
    return true;
}

namespace {

// The glow composite colour of one pixel, e before the conversion (lowered to 1, no lower
// clamp).
inline MP_Color GlowColour(const GlowPass& j, const float* A, const float* D, const float* mask, const MP_Params* prm,
                           MP_Color s, const uint16_t* lp) {
    MP_Color c{float(lp[0]) * MP_INV65535, float(lp[1]) * MP_INV65535, float(lp[2]) * MP_INV65535};
    // Any nonzero channel counts as light.
    const bool lit = lp[0] != 0 || lp[1] != 0 || lp[2] != 0;
    // Black light adds nothing: E = s (the glow forms need no tables there).
    if (!lit && !D) return MP_Color{s.r, s.g, s.b};
    // Only lit pixels get the hue and saturation change; unlit ones reach here only with a
    // darkening table, where l = 0 reduces E to D[s].
    const MP_Color L = lit ? AdjustLightColour(c, j.hs, j.so) : c;
    const float lr = j.k * L.r, lg = j.k * L.g, lb = j.k * L.b;
    const int32_t ir = mp_overlays::TableIndex(s.r * 65535.0f), ig = mp_overlays::TableIndex(s.g * 65535.0f),
                  ib = mp_overlays::TableIndex(s.b * 65535.0f);
    const float br = D ? D[ir] : s.r, bg = D ? D[ig] : s.g, bb = D ? D[ib] : s.b;
    // Example without D: l = 0.5, s = 0.5, A[s] = 0.25 gives E = 0.5 + 0.125 + 0.25 = 0.875.
    const float Er = lr + A[ir] * lr + (1.0f - lr) * br;
    const float Eg = lg + A[ig] * lg + (1.0f - lg) * bg;
    const float Eb = lb + A[ib] * lb + (1.0f - lb) * bb;
    float F = 1.0f;
    // F is the mask table at the source's luminance, weighted by the record's lumr, lumg and lumb.
    if (mask) F = mask[mp_overlays::TableIndex((s.r * prm->lumr + s.g * prm->lumg + s.b * prm->lumb) * 65535.0f)];
    MP_Color e{Er * F + s.r * (1.0f - F), Eg * F + s.g * (1.0f - F), Eb * F + s.b * (1.0f - F)};
    if (e.r > 1.0f) e.r = 1.0f;
    if (e.g > 1.0f) e.g = 1.0f;
    if (e.b > 1.0f) e.b = 1.0f;
    return e;
}

}  // namespace

// Works row by row on src and light into out; the halo pass gives src and out as one buffer, and
// in the direct branch each pixel reads only its own position before writing it.
void RunGlowPass(MP_DriverFrame& frame, const GlowPass& j, bool blending) {
    const int32_t W = frame.Width(), H = frame.Height();
    MP_BlendSettings b = frame.BlendSettings();
    // The frame's blend settings are copied, and only mode and opacity are replaced for this pass.
    b.layerMode = j.layerMode;
    b.opacity = j.opacity;
    const MP_Params* prm = frame.Params();
    const float* A = j.tables->power.data();
    const float* mask = j.tables->mask.empty() ? nullptr : j.tables->mask.data();
    const float* D = j.tables->dark.empty() ? nullptr : j.tables->dark.data();
    MP_ForStripes(H, [&](int32_t first, int32_t end) {
        for (int32_t y = first; y < end; ++y) {
            const size_t row = size_t(y) * size_t(W) * 3;
            const uint16_t* s = j.src + row;
            uint16_t* d = j.out + row;
            const uint16_t* lp = j.light + row;
            if (blending) {
                // The lambda captures lp by reference, so each call reads the light of the pixel
                // the loop has reached.
                auto effect = [&](int32_t, int32_t, MP_Color sc) { return GlowColour(j, A, D, mask, prm, sc, lp); };
                for (int32_t x = 0; x < W; ++x, s += 3, d += 3, lp += 3) MP_BlendPixel(b, x, y, s, d, effect);
            } else {
                for (int32_t x = 0; x < W; ++x, s += 3, d += 3, lp += 3)
                    MP_WriteColor(d, GlowColour(j, A, D, mask, prm, MP_SourceColor(s), lp));
            }
        }
    });
}

// Reports f against a total of 1.
void PostProgress(float f) { MP_ReportProgress(double(f), 1.0); }

}  // namespace mp_light
