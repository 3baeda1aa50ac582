// Bubble effects.
//
// Bubble: the picture as a grid of shaded, lit spheres on black, one per cell of u x u pixels,
// each as large as its cell is bright (rho = g (mR + mG + mB + 0.5) x 0.3333) and coloured from
// the cell. Overlaps are resolved by a height map (one float per pixel): a pixel shows its
// highest sphere, the first drawn on equal height. Drawn on the caller's thread.
//
// AirBubbles and SoapBubbles: bubbles stamped from the six bubble textures (slots 40..45) onto
// the picture, as light (air: the texture's weighted grey above 128) or in colour (soap), at
// places drawn from the engine generator seeded with a fixed value, so the same settings give
// the same bubbles. The unchanged picture is kept in a copy for the final blend.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "EffectsCommon.h"
#include "PatternEffects.h"
#include "engine/core/Progress.h"

using namespace mp_effects;

int32_t MP_calcPixelBubble(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                           MP_Params* params) {
    // The sphere scale g grows with the shorter side, and negative sizes count as zero, so g is at
    // least 3. For a slider of 0.5 on a 1000 x 800 picture, g = 0.5 x 800 x 0.05 + 3 = 23.
    const float g = Slider(params->p[0][0]) * float(std::min(std::max(width, 0), std::max(height, 0))) * 0.05f + 3.0f;
    // Cell side in pixels, never below 1. With g = 23 it is trunc(23.05) = 23.
    const int32_t u = std::max(1, TruncInt(g + 0.05f));
    // Weight of the incoming colour against the cell mean when a sphere pixel is coloured.
    const float wgt = Slider(params->p[1][0]);
    // Light direction with x and y centred on 0 and z fixed at 1, so the light always has a part
    // pointing out of the picture.
    const float Lx = Slider(params->p[2][0]) - 0.5f, Ly = Slider(params->p[2][1]) - 0.5f, Lz = 1.0f;
    // Squared length of the light vector. The shading divides the dot product by the normal's
    // length times this value.
    const float L2 = Lx * Lx + Ly * Ly + Lz * Lz;
    const float fu = float(u);

    // An empty picture returns success before any buffer is taken or dst is touched.
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // Held for the whole render, including Begin and Finish.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const size_t pixels = size_t(width) * size_t(height);
    // Each sphere pixel is compared against its entry here and updates it.
    MP_LargeBuffer<float> heights = MP_AllocateLargeBuffer<float>(pixels);
    if (!heights) return MP_OUTOFMEMORY;
    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 0;
    rows.outputBlock = true;  // spheres reach past their cells: src may be dst
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    // Begin has to succeed before Output, Blending or BlendSettings are read, and its error code
    // is returned unchanged.
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    float* H = heights.get();
    // Zero means no sphere yet. Every drawn height is above 0, so the last pass treats H > 0 as
    // covered.
    std::fill(H, H + pixels, 0.0f);
    uint16_t* out = frame.Output();
    const bool blending = frame.Blending();
    const MP_BlendSettings blend = frame.BlendSettings();

    // Cells tile the picture from the top left, and the last row and column are clipped. For
    // example, height 50 with u = 23 gives cell rows 0..23, 23..46 and 46..50.
    for (int32_t y0 = 0; y0 < height; y0 += u) {
        const int32_t y1 = std::min(y0 + u, height);
        for (int32_t x0 = 0; x0 < width; x0 += u) {
            const int32_t x1 = std::min(x0 + u, width);
            // The sums are 64 bits wide, so large cells of 65535 samples cannot overflow them.
            uint64_t sum[3] = {0, 0, 0};
            for (int32_t y = y0; y < y1; ++y) {
                const uint16_t* s = src + (size_t(y) * width + x0) * 3;
                for (int32_t x = x0; x < x1; ++x, s += 3) sum[0] += s[0], sum[1] += s[1], sum[2] += s[2];
            }
            // Pixel count of the clipped cell, never zero because x1 > x0 and y1 > y0.
            const float n = float((x1 - x0) * (y1 - y0));
            const MP_Color mean{float(sum[0]) * MP_INV65535 / n, float(sum[1]) * MP_INV65535 / n,
                                float(sum[2]) * MP_INV65535 / n};
            // Brighter cells give larger spheres. A mid-grey cell (means 0.5) gives rho = g x 2 x
            // 0.3333 ≈ 0.67 g, a black one g / 6 and a white one about 1.17 g.
            const float rho = g * (mean.r + mean.g + mean.b + 0.5f) * 0.3333f;
            // Integer centre of the clipped cell, e.g. x0 = 23 and x1 = 46 give 34.
            const int32_t cx = (x0 + x1) >> 1, cy = (y0 + y1) >> 1;
            const float q = 0.5f * rho / g;
            // The scan box reaches about rho / 2 past the cell on each side. With g = u = 23 and
            // rho = 15.33, q = 0.333, before = 7 and after = 30, so columns x0 − 7 .. x0 + 29 are
            // scanned. Sphere pixels outside the box are not drawn.
            const int32_t before = TruncInt(q * fu), after = TruncInt((q + 1.0f) * fu);
            const int32_t bx0 = std::max(0, x0 - before), bx1 = std::min(width, x0 + after);
            const int32_t by0 = std::max(0, y0 - before), by1 = std::min(height, y0 + after);
            for (int32_t y = by0; y < by1; ++y) {
                const float dy = float(y - cy);
                const float Dq = rho * rho - dy * dy;
                // Rows at or beyond the radius hold no sphere pixel.
                if (Dq <= 0.0f) continue;
                for (int32_t x = bx0; x < bx1; ++x) {
                    const float dx = float(x - cx);
                    // The test is written negated so that a NaN also skips the pixel.
                    if (!(dx * dx < Dq)) continue;
                    // Height is 1 at the centre and falls linearly towards 0 at the rim, so it
                    // stays above 0 inside the sphere.
                    const float h = 1.0f - SqrtF(dx * dx + dy * dy) / (rho + 0.001f);
                    float& hh = H[size_t(y) * width + x];
                    // Only a strictly higher sphere wins. On a tie, the sphere drawn first
                    // (earlier in row-then-column cell order) keeps the pixel.
                    if (!(h > hh)) continue;
                    hh = h;
                    // The normal tilts with distance from the centre, with its x and y parts
                    // measured in cell units.
                    const float nz = SqrtF(h);
                    const float nx = dx / fu, ny = dy / fu;
                    const float len = SqrtF(nx * nx + ny * ny + nz * nz);
                    const float sdot = (Lx * nx + Ly * ny + Lz * nz) / (len * L2);
                    const float s2 = sdot * sdot, s4 = s2 * s2, s8 = s4 * s4;
                    // A sixteenth power of the light term gives a tight highlight on top of nz.
                    // For example, sdot = 0.9 gives I ≈ 0.185 + nz.
                    const float I = s8 * s8 + nz;
                    // Mixes c0 with the cell mean by wgt and scales the result by I, capping each
                    // channel at 1.
                    auto colour = [&](int32_t, int32_t, MP_Color c0) -> MP_Color {
                        return {MP_Minf(1.0f, I * (wgt * c0.r + (1.0f - wgt) * mean.r)),
                                MP_Minf(1.0f, I * (wgt * c0.g + (1.0f - wgt) * mean.g)),
                                MP_Minf(1.0f, I * (wgt * c0.b + (1.0f - wgt) * mean.b))};
                    };
                    const size_t at = (size_t(y) * width + x) * 3;
                    // A later, higher sphere overwrites the same output pixel, so out ends up
                    // showing the highest sphere.
                    if (blending) MP_BlendPixel(blend, x, y, src + at, out + at, colour);
                    else MP_PlainPixel(x, y, src + at, out + at, colour);
                }
            }
        }
        // Progress is reported after every eighth row of cells.
        if (y0 % (8 * u) == 0) MP_ReportProgress(double(y0) / double(height), 1.0);
    }
    // Pixels no sphere covers are black.
    auto black = [](int32_t, int32_t, MP_Color) { return MP_Color{0.0f, 0.0f, 0.0f}; };
    // Runs after all spheres are drawn, since only then is coverage known.
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            if (H[size_t(y) * width + x] > 0.0f) continue;
            const size_t at = (size_t(y) * width + x) * 3;
            // Uncovered pixels go black, through the layer blend when one is set.
            if (blending) MP_BlendPixel(blend, x, y, src + at, out + at, black);
            else out[at] = out[at + 1] = out[at + 2] = 0;
        }
    // Finish's code is the result.
    return frame.Finish();
}

// ---------------------------------------------------------------------------------------------
// Air and soap bubbles.

namespace {

enum class BubbleKind { Air, Soap };

// Texture rows hold three 16-bit samples per pixel; the 6-byte size is checked when the texture is
// loaded.
struct BubbleTexture {
    const uint16_t* data;
    int32_t w, h;
};

int32_t RunTextureBubbles(BubbleKind kind, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                          MP_Params* params) {
    const int32_t n = TruncInt((Slider(params->p[0][0]) * 0.99f + 0.01f) * 1000.0f);  // 10..1000
    const float sz = Slider(params->p[1][0]) * 0.99f + 0.01f;
    // Strength k scales stamped samples as (value x k) >> 14, so k = 16383 adds just under the
    // full texture value.
    const uint32_t k = uint32_t(TruncInt(Slider(params->p[2][0]) * 16383.0f));
    // Spread around the centre. Air bubbles use half of it.
    const float d = Slider(params->p[3][0]) * (kind == BubbleKind::Air ? 0.5f : 1.0f);
    // Centre as fractions of the width and height.
    const float cx = Slider(params->p[4][0]), cy = Slider(params->p[4][1]);
    const float preview = PreviewScale(params);

    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    // Every one of the six textures must be there; each is stamped by its own size.
    BubbleTexture tex[6];
    // A missing texture, an empty size or a pixel size other than 6 bytes fails with
    // MP_OUTOFMEMORY. This is checked before the empty-picture test, so even an empty picture
    // fails in that case.
    for (int i = 0; i < 6; ++i) {
        tex[i] = {MP_GetTextureData(40 + i), MP_GetTextureWidth(40 + i), MP_GetTextureHeight(40 + i)};
        if (!tex[i].data || tex[i].w < 1 || tex[i].h < 1 || MP_GetTextureBytesPerPixel(40 + i) != 6)
            return MP_OUTOFMEMORY;
    }
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const size_t samples = size_t(width) * size_t(height) * 3;
    // The unchanged picture for the blend.
    MP_LargeBuffer<uint16_t> copy = MP_AllocateLargeBuffer<uint16_t>(samples);
    if (!copy) return MP_OUTOFMEMORY;
    MP_OperatorRows rows;
    rows.layerRow = 5;
    rows.geometryRow = 6;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    // The copy is taken after Begin, and dst starts as the picture so that the stamps add to it.
    // When working in place, the second copy is skipped.
    std::memcpy(copy.get(), src, samples * 2);
    if (dst != src) std::memcpy(dst, src, samples * 2);

    // In panorama mode stamps wrap horizontally; rows never wrap.
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const float tw40 = float(tex[0].w);
    // Each kind has its own fixed seed, and every bubble draws its numbers in the same order
    // whether or not it is stamped, so the layout repeats.
    MP_SetRandomSeed(kind == BubbleKind::Air ? 0x12345678u : 0x86315279u);
    // The low 11 bits are scaled to 0..1 inclusive.
    auto unit = [] { return float(MP_Random() & 0x7FF) / 2047.0f; };
    for (int32_t b = 0; b < n; ++b) {
        // Positions lie within d / 2 of the centre, in picture fractions.
        float x = (unit() - 0.5f) * d + cx;
        float y = (unit() - 0.5f) * d + cy;
        float size;
        if (kind == BubbleKind::Air) {
            // Drift per step is up to ±0.001 sideways and 0.0001..0.0011 upwards.
            float vx = (unit() - 0.5f) * 0.002f;
            float vy = (unit() + 0.1f) * 0.001f;
            // Takes 0..255 steps. y falls each step, so the bubble moves towards row 0 and speeds
            // up as vy grows.
            const int32_t steps = MP_Random() & 0xFF;
            for (int32_t i = 0; i < steps; ++i) {  // the bubble rises, its drift dies away
                x += vx;
                y -= vy;
                vx *= 0.99f;
                vy += 0.0001f;
            }
            // Radius in pixels, up to 255/256 of sz x preview x the first texture's width. A draw
            // of 128 with sz 0.5, preview 1 and width 128 gives 32.
            size = float(MP_Random() & 0xFF) / 256.0f * sz * preview * tw40;
        } else {
            // Soap bubbles can be up to twice as large.
            size = float(MP_Random() & 0xFF) / 256.0f * sz * preview * tw40 * 2.0f;
        }
        const BubbleTexture& t = tex[MP_Random() % 6];
        const int32_t R = TruncInt(size);
        // A radius below 1 stamps nothing, but its random draws have already been taken.
        if (R > 0) {
            const int32_t hw = t.w / 2, hh = t.h / 2;
            // Maps R pixels onto hw − 1 texels out from the texture's centre: hw = 64 and R = 32
            // give sx = 63/32 ≈ 1.97.
            const float sx = float(hw - 1) / float(R), sy = float(hh - 1) / float(R);
            const int64_t xc = TruncInt(x * float(width)), yc = TruncInt(y * float(height));
            for (int64_t yy = std::max<int64_t>(0, yc - R); yy <= std::min<int64_t>(height - 1, yc + R); ++yy) {
                const int32_t off = TruncInt(float(yy - yc) * sy);
                // Air bubbles read the texture top-down; soap bubbles read it flipped vertically
                // about its middle.
                const int32_t ty = kind == BubbleKind::Air ? off + hh : t.h - 1 - hh - off;
                if (ty < 0 || ty >= t.h) continue;
                const uint16_t* trow = t.data + size_t(ty) * t.w * 3;
                uint16_t* drow = dst + size_t(yy) * width * 3;
                for (int64_t xx = xc - R; xx <= xc + R; ++xx) {
                    int64_t px = xx;
                    // For example, width 100 and xx = −3 give column 97. The texture column still
                    // uses the unwrapped offset.
                    if (panorama) px = ((xx % width) + width) % width;  // continues on the other side
                    else if (px < 0 || px >= width) continue;
                    const int32_t tx = TruncInt(float(xx - xc) * sx) + hw;
                    if (tx < 0 || tx >= t.w) continue;
                    const uint16_t* tp = trow + size_t(tx) * 3;
                    uint16_t* dp = drow + size_t(px) * 3;
                    if (kind == BubbleKind::Air) {
                        // Weighted grey (R + 2G + B) / 4. Only texels brighter than 128 add light,
                        // and they add the same amount to all three channels.
                        const uint32_t v = (uint32_t(tp[0]) + 2u * tp[1] + tp[2]) >> 2;
                        if (v > 128) {
                            // For example, v = 40000 and k = 8192 add 20000, saturating at 65535.
                            const uint32_t a = (v * k) >> 14;
                            for (int c = 0; c < 3; ++c) dp[c] = uint16_t(std::min<uint32_t>(65535u, dp[c] + a));
                        }
                    } else {
                        // Soap adds each texture channel scaled by k, saturating at 65535.
                        for (int c = 0; c < 3; ++c) dp[c] = uint16_t(std::min<uint32_t>(65535u, dp[c] + ((tp[c] * k) >> 14)));
                    }
                }
            }
        }
        // Progress is reported every 256 air or 128 soap bubbles.
        if (b % (kind == BubbleKind::Air ? 256 : 128) == 0) MP_ReportProgress(double(b) / double(n), 1.0);
    }

    // The blend mixes the kept copy with the stamped result back into dst, using the frame's layer
    // mode and opacity.
    if (frame.Blending()) {
        MP_BlendPassJob job;
        job.base = copy.get();
        job.effect = dst;
        job.output = dst;
        job.width = width;
        job.height = height;
        job.layerMode = frame.Layer().mode;
        job.opacity = frame.Layer().opacity;
        job.geometryRow = 6;
        rc = MP_RunBlendPass(job, frame.Params(), 0);
        if (rc != MP_SUCCESS) return rc;
    }
    return frame.Finish();
}

}  // namespace

int32_t MP_calcPixelAirBubbles(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               MP_Params* params) {
    return RunTextureBubbles(BubbleKind::Air, width, height, src, dst, params);
}

int32_t MP_calcPixelSoapBubbles(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                MP_Params* params) {
    return RunTextureBubbles(BubbleKind::Soap, width, height, src, dst, params);
}
