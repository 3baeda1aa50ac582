// Lens flare: twenty elements on the line from the light source L through the centre C,
// element k centred at L + (C - L) x position. Each element is a super-ellipse of exponent e
// (d = |dx|^e + |dy|^e < s^e) with a profile g = (1 - sqrt(d / s^e)) x ray factor; its profile
// type makes a glow (g^2, g^4), a disc with a bright rim or a thin ring. The elements are added
// to the source as light; a blend pass against the saved source gives the layer effect.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "LightLook.h"
#include "OverlayCommon.h"

using namespace mp_overlays;

namespace {

// One flare element: position along the line from the light (0) through the centre (1), size as a
// share of the smaller picture side, colour weights, profile type and the share of its profile
// shaped by rays.
struct FlareElement {
    float position, size, r, g, b;
    int32_t type;
    float rayShare;
};

// Types used: 1 disc with a bright rim, 2 glow g^2, 3 rim disc on g^0.75, 4 thin ring, 5 (default
// case) glow g^4. Positions above 1 lie beyond the centre, negative ones behind the light.
constexpr FlareElement kElements[20] = {
    {-0.72f, 0.11f, 0.12f, 0.12f, 0.26f, 3, 0.5f}, {-0.55f, 0.04f, 0.12f, 0.28f, 0.16f, 2, 0.2f},
    {-0.30f, 0.15f, 0.16f, 0.15f, 0.10f, 1, 0.2f}, {0.00f, 2.00f, 0.80f, 0.80f, 0.80f, 2, 1.0f},
    {0.00f, 2.00f, 0.80f, 0.80f, 0.80f, 5, 0.0f},  {0.00f, 0.43f, 0.08f, 0.04f, 0.04f, 4, 0.3f},
    {0.55f, 0.10f, 0.10f, 0.10f, 0.26f, 3, 0.5f},  {0.60f, 0.20f, 0.12f, 0.12f, 0.26f, 3, 0.5f},
    {0.65f, 0.13f, 0.15f, 0.20f, 0.25f, 3, 0.5f},  {0.90f, 0.11f, 0.18f, 0.17f, 0.12f, 3, 0.5f},
    {1.05f, 0.01f, 0.10f, 0.30f, 0.10f, 2, 0.2f},  {1.20f, 0.02f, 0.10f, 0.20f, 0.10f, 2, 0.2f},
    {1.38f, 0.12f, 0.18f, 0.17f, 0.12f, 3, 0.5f},  {1.53f, 0.17f, 0.18f, 0.17f, 0.12f, 3, 0.5f},
    {1.58f, 0.08f, 0.18f, 0.17f, 0.12f, 3, 0.5f},  {1.82f, 0.09f, 0.08f, 0.14f, 0.06f, 3, 0.5f},
    {1.85f, 0.04f, 0.06f, 0.08f, 0.16f, 2, 0.2f},  {2.30f, 0.28f, 0.19f, 0.17f, 0.04f, 3, 0.5f},
    {2.70f, 0.50f, 0.10f, 0.10f, 0.10f, 4, 0.3f},  {3.30f, 0.90f, 0.09f, 0.05f, 0.03f, 4, 0.3f},
};

// An element placed in the picture.
struct Placed {
    // Centre, radius s in pixels, S = s^e and its inverse, and the ring's inner bound (0.85 s)^e
    // (0 for other types).
    float ex, ey, s, S, invS, inner;
    int32_t x0, x1;
    float wr, wg, wb;
    int32_t type;
    float rayShare;
};

// With e exactly 2 the product replaces pow.
inline float Power(float v, float e, bool square) {
    return square ? v * v : float(std::pow(double(v), double(e)));
}

// Disc with a bright rim: rises to 1 at u = 0.9, falls to 0 at the rim.
inline float Rim(float u) { return u < 0.9f ? u / 0.9f : 1.0f - (u - 0.9f) * 10.0f; }

}  // namespace

MP_LIGHTLOOK_ROUTINE(MP_calcPixelLensFlare) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // Brightness gain 0..2.
    const float gain = 2.0f * Slider(params->p[0][0]);
    const float sizeP = Slider(params->p[1][0]);
    // Super-ellipse exponent 0.4..3.6; slider 0.5 gives 2, a circle.
    float e = (0.5f + (Slider(params->p[2][0]) - 0.5f) * 0.8f) * 4.0f;
    // Values near 2 snap to exactly 2 so the squared path below is taken.
    if (std::fabs(e - 2.0f) < 0.001f) e = 2.0f;
    const bool square = e == 2.0f;
    // Ray count 3..50: slider 0 gives trunc(0.47) + 3 = 3, slider 1 gives trunc(47.47) + 3 = 50.
    const float n = float(static_cast<int32_t>((Slider(params->p[3][0]) + 0.01f) * 47.0f) + 3);
    const float rays = Slider(params->p[4][0]);
    // The light position is not clamped; it may lie outside the picture.
    const float Lx = Finite(params->p[5][0]) * float(width), Ly = Finite(params->p[5][1]) * float(height);
    // The 0.001 keeps the colour from being a zero vector; it is then scaled to unit length, and
    // len - len == 0 rejects an infinite length.
    float col[3] = {Finite(params->p[6][2]) + 0.001f, Finite(params->p[6][3]) + 0.001f,
                    Finite(params->p[6][4]) + 0.001f};
    const float len = SqrtF(col[0] * col[0] + col[1] * col[1] + col[2] * col[2]);
    for (float& c : col) c = (len > 0.0f && len - len == 0.0f) ? c / len : 0.0f;

    const float Cx = float(width) / 2.0f, Cy = float(height) / 2.0f;
    const float m = MP_Minf(float(width), float(height));
    Placed placed[20];
    for (int k = 0; k < 20; ++k) {
        const FlareElement& el = kElements[k];
        Placed& p = placed[k];
        p.ex = Lx + (Cx - Lx) * el.position;
        p.ey = Ly + (Cy - Ly) * el.position;
        // s = size x m x sizeP; with m = 1000 and sizeP = 0.5 the size-2.0 elements get s = 1000.
        p.s = el.size * (m / 2.0f) * (2.0f * sizeP);
        p.S = Power(p.s, e, square);
        p.inner = el.type == 4 ? Power(0.85f * p.s, e, square) : 0.0f;
        // When s is 0, S is 0, so the test d < S never passes and the element draws nothing.
        p.invS = p.S > 0.0f ? 1.0f / p.S : 1.0f;
        // Column range, kept inside the picture (a light source far outside cannot overflow).
        const float lo = MP_Clampf(p.ex - p.s, -1.0f, float(width)), hi = MP_Clampf(p.ex + p.s, -1.0f, float(width));
        p.x0 = static_cast<int32_t>(lo);
        p.x1 = static_cast<int32_t>(hi);
        p.wr = el.r * gain * col[0];
        p.wg = el.g * gain * col[1];
        p.wb = el.b * gain * col[2];
        p.type = el.type;
        p.rayShare = el.rayShare;
    }

    MP_OperatorRows rows;
    rows.layerRow = 7;
    rows.geometryRow = 8;
    rows.progressStep = 1;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);  // writes dst directly
    int32_t rc = frame.Begin();  // holds the engine lock (the scratch block is shared)
    if (rc != MP_SUCCESS) return rc;
    const size_t bytes = size_t(width) * size_t(height) * 6;
    // The scratch block holds the source only when blending, as dst is written in place and may be
    // src.
    auto* saved = static_cast<uint16_t*>(MP_GetScratchBuffer(uint64_t(bytes)));
    if (!saved) return MP_OUTOFMEMORY;
    const bool blend = frame.Blending();
    if (blend) std::memcpy(saved, src, bytes);

    // Each row first collects the elements whose vertical span covers it and precomputes |dy|^e
    // once per element.
    MP_ForBlocks(height, 1, [&](int32_t y0, int32_t y1) {
        int32_t active[20];
        float dyE[20], dyRaw[20];
        for (int32_t y = y0; y < y1; ++y) {
            const float fy = float(y);
            int32_t count = 0;
            for (int k = 0; k < 20; ++k) {
                if (placed[k].ey - placed[k].s <= fy && fy <= placed[k].ey + placed[k].s) {
                    dyRaw[count] = placed[k].ey - fy;
                    dyE[count] = square ? dyRaw[count] * dyRaw[count]
                                        : float(std::pow(double(std::fabs(dyRaw[count])), double(e)));
                    active[count++] = k;
                }
            }
            const uint16_t* in = src + size_t(y) * size_t(width) * 3;
            uint16_t* out = dst + size_t(y) * size_t(width) * 3;
            for (int32_t x = 0; x < width; ++x, in += 3, out += 3) {
                MP_Color c = MP_SourceColor(in);
                for (int32_t a = 0; a < count; ++a) {
                    const Placed& p = placed[active[a]];
                    if (x < p.x0 || x > p.x1) continue;
                    const float dx = p.ex - float(x);
                    const float d = square ? dx * dx + dyE[a] : float(std::pow(double(std::fabs(dx)), double(e))) + dyE[a];
                    // Only points strictly inside the super-ellipse count; for types other than 4
                    // the exact centre (d = 0) is skipped too.
                    if (!(p.inner < d && d < p.S)) continue;
                    const float angle = float(std::atan2(double(dyRaw[a]), double(dx)));
                    // With rayShare 0 the factor is 1; otherwise sin(angle x n) varies it by up to
                    // half the rays slider around its middle.
                    const float ray = (float(std::sin(double(angle * n))) * rays * 0.5f + 0.5f) * p.rayShare +
                                      (1.0f - p.rayShare);
                    const float g = (1.0f - SqrtF(d * p.invS)) * ray;
                    float v = 0.0f;
                    switch (p.type) {
                        // u = 1 - g is near 1 at the edge, so the rim peak at u = 0.9 sits close
                        // to the outline.
                        case 1: v = Rim(1.0f - g); break;
                        case 2: v = g * g; break;
                        // Two square roots of g^3 give g^0.75.
                        case 3: v = Rim(1.0f - SqrtF(SqrtF(g * g * g))); break;
                        case 4: {
                            const float u = 1.0f - g;
                            // The ring lights only where u is 0.9..1, rising to 1 at 0.95 and back
                            // to 0; elsewhere nothing is added.
                            if (u < 0.9f) continue;
                            v = u < 0.95f ? (u - 0.9f) * 20.0f : 1.0f - (u - 0.95f) * 20.0f;
                            break;
                        }
                        default: v = (g * g) * (g * g); break;
                    }
                    c.r += v * p.wr;
                    c.g += v * p.wg;
                    c.b += v * p.wb;
                }
                // Light is added to the source colour without a cap here; MP_WriteColor stores the
                // sum.
                MP_WriteColor(out, c);
            }
        }
    });
    if (blend) {
        // Blends the drawn picture against the saved source back into dst by the layer settings.
        rc = frame.BlendPass(saved, dst, dst, 8, 0);
        if (rc != MP_SUCCESS) return rc;
    }
    return frame.Finish();
}
