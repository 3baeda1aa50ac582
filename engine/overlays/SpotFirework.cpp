// Spot light and firework.
//
// Spot: a spot texture given a gamma curve is set into a 1174 x 1174 canvas (its last texel at
// canvas pixel 1098), the canvas is turned about its centre, placed q x max(W, H) pixels wide at
// the chosen point and added as tinted light: e = s + o c k. Rows: 0 texture (740..763), 1 size
// q = p1 x 2.99 + 0.01, 2 turn r = p2 - 0.125 (0.625: unturned), 3 strength k = p3^0.8, 4 gamma
// g = 3 p4^0.75 + 1, 5 centre, 6 colour (columns 2..4, limited to 0..1), 7 combo, 8 geometry.
// A texture larger than 1099 texels is cropped to the canvas.
//
// Firework: a firework texture, turned, drawn q x max(W, H) pixels wide with every texel
// displaced by a seeded jitter of up to 5 texels, then added three times through the glow
// composite (no mask): sharp, blurred by min(W, H) x 0.02 and blurred again by
// min(W, H) x 0.06. Rows: 0 texture (720..737), 1 size q = p1 x 0.39 + 0.01, 2 turn r = 1 - p2,
// 3 strength k = 1.9 p3 (power exponent 1.2 k + 1), 4 hue, 5 saturation, 6 sparkle
// N = trunc(1000 p6), 7 centre, 8 combo, 9 geometry.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "LightTextures.h"
#include "Overlays.h"
#include "engine/effects/TextureTransform.h"
#include "engine/imaging/Blur.h"

using namespace mp_overlays;
using namespace mp_light;

namespace {
constexpr int32_t kCanvas = 1174;
constexpr int32_t kCanvasEnd = 1099;  // the texture's last row and column land on 1098
}  // namespace

MP_OVERLAY_ROUTINE(MP_calcPixelStructureSpot) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    Texture8 tex;
    if (!FetchTexture8(740 + SlotIndex(params->p[0][0], 24), tex)) return MP_OUTOFMEMORY;
    const int32_t W = width, H = height;
    const float q = Slider(params->p[1][0]) * 2.99f + 0.01f;
    const float r = 1.0f - ((1.0f - Slider(params->p[2][0])) + 0.125f);
    const float k = float(std::pow(double(Slider(params->p[3][0])), double(0.8f)));
    const float g = float(std::pow(double(Slider(params->p[4][0])), 0.75) * 3.0 + 1.0);
    const float cx = float(W) * Slider(params->p[5][0]), cy = float(H) * Slider(params->p[5][1]);
    const float cr = Slider(params->p[6][2]), cg = Slider(params->p[6][3]), cb = Slider(params->p[6][4]);

    MP_OperatorRows rows;
    rows.layerRow = 7;
    rows.geometryRow = 8;
    rows.progressStep = 0;
    return RunIntoScratch(W, H, src, dst, params, rows, [&](MP_DriverFrame& frame) -> int32_t {
        std::vector<int32_t> gamma;
        std::vector<uint16_t> canvas, light;
        if (!Allocate(gamma, 65536) || !Allocate(canvas, size_t(kCanvas) * kCanvas * 3) ||
            !Allocate(light, size_t(W) * size_t(H) * 3))
            return MP_OUTOFMEMORY;
        MP_ForTable([&](int32_t first, int32_t end) {
            for (int32_t i = first; i < end; ++i)
                gamma[size_t(i)] = int32_t(float(std::pow(double(i) / 65535.0, double(g))) * 65535.0f);
        });
        // Texel (x, y) goes to canvas (1099 - tw + x, 1099 - th + y); what would fall left of or
        // above the canvas is cut off.
        const int32_t ox = kCanvasEnd - tex.width, oy = kCanvasEnd - tex.height;
        for (int32_t y = oy < 0 ? -oy : 0; y < tex.height; ++y) {
            const uint8_t* s = tex.data + size_t(y) * size_t(tex.width) * 3;
            uint16_t* d = canvas.data() + (size_t(oy + y) * kCanvas) * 3;
            for (int32_t x = ox < 0 ? -ox : 0; x < tex.width; ++x)
                for (int c = 0; c < 3; ++c) d[size_t(ox + x) * 3 + c] = uint16_t(gamma[size_t(s[size_t(x) * 3 + c]) << 8]);
        }
        int32_t rc = MP_MT_TransformTexture(kCanvas, kCanvas, canvas.data(), canvas.data(), r, 0.5f, 0.0f, 0.5f,
                                            0.5f, 0);
        if (rc != MP_SUCCESS) return rc;
        const float sc = float(W > H ? W : H) * q / float(kCanvas);
        const Placement pl = PlaceRectangle(cx, cy, sc, sc, kCanvas, kCanvas, W, H);
        PlacementPass(pl, canvas.data(), kCanvas, kCanvas, light.data(), W, H);
        PostProgress(0.4f);

        const uint16_t* L = light.data();
        auto effect = [=](int32_t x, int32_t y, MP_Color s) {
            const uint16_t* o = L + (size_t(y) * size_t(W) + size_t(x)) * 3;
            MP_Color e{s.r + float(o[0]) * MP_INV65535 * cr * k, s.g + float(o[1]) * MP_INV65535 * cg * k,
                       s.b + float(o[2]) * MP_INV65535 * cb * k};
            if (e.r > 1.0f) e.r = 1.0f;
            if (e.g > 1.0f) e.g = 1.0f;
            if (e.b > 1.0f) e.b = 1.0f;
            return e;
        };
        // Fast form in integers: the colour and the strength in 1.15 fixed point (all 0..1, so
        // every product fits in 31 bits).
        const int32_t kr = int32_t(cr * 32767.0f), kg = int32_t(cg * 32767.0f), kb = int32_t(cb * 32767.0f);
        const int32_t ks = int32_t(32767.0f * k);
        auto plainRow = [=](int32_t y, const uint16_t* in, uint16_t* out) {
            const uint16_t* o = L + size_t(y) * size_t(W) * 3;
            const int32_t kc[3] = {kr, kg, kb};
            for (int32_t i = 0; i < W * 3; ++i) {
                const int32_t v = int32_t(in[i]) + ((((int32_t(o[i]) * kc[i % 3]) >> 15) * ks) >> 15);
                out[i] = uint16_t(v > 65535 ? 65535 : v);
            }
        };
        rc = frame.RunPixelPass(effect, plainRow);
        if (rc != MP_SUCCESS) return rc;
        PostProgress(0.9f);
        return MP_SUCCESS;
    });
}

MP_OVERLAY_ROUTINE(MP_calcPixelStructureFirework) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    Texture8 tex;
    if (!FetchTexture8(720 + SlotIndex(params->p[0][0], 18), tex)) return MP_OUTOFMEMORY;
    const int32_t W = width, H = height, tw = tex.width, th = tex.height;
    auto P = [&](int row) { return Slider(params->p[row][0]); };
    const float q = P(1) * 0.39f + 0.01f;
    const float r = 1.0f - P(2);
    const float k = P(3) * 1.9f;
    const float a = k * 1.2f + 1.0f;
    const float hs = P(4) - 0.5f, so = P(5) * 2.0f - 1.0f;
    const int32_t N = int32_t(P(6) * 1000.0f);
    const float cx = float(W) * P(7), cy = float(H) * Slider(params->p[7][1]);

    MP_OperatorRows rows;
    rows.layerRow = 8;
    rows.geometryRow = 9;
    rows.progressStep = 0;
    return RunIntoScratch(W, H, src, dst, params, rows, [&](MP_DriverFrame& frame) -> int32_t {
        std::vector<uint16_t> copy, light, jitter;
        if (!Allocate(jitter, size_t(tw) * size_t(th) * 3)) return MP_OUTOFMEMORY;
        int32_t rc = MakeTextureCopy(tex.data, tw, th, r, copy);
        if (rc != MP_SUCCESS) return rc;
        GlowTables tables;
        if (!FillGlowTables(tables, params, -1, a)) return MP_OUTOFMEMORY;
        if (!Allocate(light, size_t(W) * size_t(H) * 3)) return MP_OUTOFMEMORY;

        // The sparkle value picks the starting point of the engine generator's sequence; the
        // jitter is then drawn texel by texel, four draws each (size, sign for x and y).
        MP_SetRandomSeed(0x12345678u);
        for (int32_t i = 0; i < N; ++i) {
            const uint32_t r1 = uint32_t(MP_Random()), r2 = uint32_t(MP_Random());
            MP_SetRandomSeed((r1 & 0xFFFFu) * 32768u + (r2 & 0xFFFFu));
        }
        for (size_t t = 0; t < size_t(tw) * size_t(th); ++t) {
            for (int c = 0; c < 2; ++c) {
                int32_t d = ((MP_Random() & 0x3FFF) * N) / 1000;
                if (MP_Random() & 1) d = -d;
                jitter[t * 3 + size_t(c)] = uint16_t(0x4000 + d);
            }
        }

        const float sc = (float(W > H ? W : H) * q) / float(tw);
        const Placement pl = PlaceRectangle(cx, cy, sc, sc, tw, th, W, H);
        if (pl.y1c > pl.y0c && pl.x1c > pl.x0c && pl.x1 > pl.x0 && pl.y1 > pl.y0) {
            const uint16_t* J = jitter.data();
            const uint16_t* C = copy.data();
            uint16_t* Lt = light.data();
            MP_ForStripes(pl.y1c - pl.y0c, [&](int32_t first, int32_t end) {
                const float us = float(tw) / float(pl.x1 - pl.x0), vs = float(th) / float(pl.y1 - pl.y0);
                for (int32_t y = pl.y0c + first; y < pl.y0c + end; ++y) {
                    const float v = float(y - pl.y0) * vs;
                    if (!(v > 0.0f && v < float(th - 1))) continue;
                    for (int32_t x = pl.x0c; x < pl.x1c; ++x) {
                        const float u = float(x - pl.x0) * us;
                        if (!(u > 0.0f && u < float(tw - 1))) continue;
                        uint16_t jx, jy;
                        MP_tex2D16intBilinearRGToShort(u, v, tw, th, J, &jx, &jy);
                        const float U = u + (float(jx) * (1.0f / 32767.0f) * 10.0f - 5.0f);
                        const float V = v + (float(jy) * (1.0f / 32767.0f) * 10.0f - 5.0f);
                        if (!(U > 0.0f && U < float(tw - 1) && V > 0.0f && V < float(th - 1))) continue;
                        uint16_t* d = Lt + (size_t(y) * size_t(W) + size_t(x)) * 3;
                        MP_tex2D16intBilinearToShort(U, V, tw, th, C, &d[0], &d[1], &d[2]);
                    }
                }
            });
        }
        PostProgress(0.25f);

        const MP_LayerSettings combo = frame.Layer();
        const bool blending = frame.Blending();
        const float mn = MP_Minf(float(W), float(H));
        int32_t yb0 = pl.y0c, yb1 = pl.y1c;
        for (int j = 0; j < 3; ++j) {
            rc = frame.PrepareGeometry();
            if (rc != MP_SUCCESS) return rc;
            GlowPass job;
            job.src = j == 0 ? src : frame.Output();
            job.out = frame.Output();
            job.light = light.data();
            job.tables = &tables;
            job.k = k;
            job.hs = hs;
            job.so = so;
            job.layerMode = j == 0 ? combo.mode : 0;
            job.opacity = combo.opacity;
            RunGlowPass(frame, job, blending);
            if (j < 2) {
                // Blur only the band of rows the light can reach, widened by the blur size.
                const int32_t z = int32_t(mn * (j == 0 ? 0.02f : 0.06f));
                yb0 = yb0 - z < 0 ? 0 : yb0 - z;
                yb1 = yb1 + z > H ? H : yb1 + z;
                if (yb1 > yb0) {
                    uint16_t* band = light.data() + size_t(yb0) * size_t(W) * 3;
                    (void)MP_MT_BlurRGB48BufferKernelSize(z, 3, W, yb1 - yb0, band, band, 6, 6);
                }
                PostProgress(j == 0 ? 0.5f : 0.75f);
            } else {
                PostProgress(1.0f);
            }
        }
        return MP_SUCCESS;
    });
}
