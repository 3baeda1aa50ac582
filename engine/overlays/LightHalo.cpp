// The sharp-blur-halo light overlays: glow, border light, light leak and laser.
//
// One driver: the texture is widened and turned, drawn into a picture-sized light image, added
// to the picture once sharp (glow composite, combo's layer mode and opacity), the light image is
// box-blurred in place, and added a second time on top of the first result as a halo. The four
// operators differ only in the table below (texture group, size and placement, rows of hue and
// saturation, halo strength, opacity and blur).
//
// Rows (glow): 0 texture, 1 size q = p1 x 2.49 + 0.01 (q x max(W, H) wide square), 2 turn
// r = 1 - p2, 3 strength k = p3 (both passes), 4 hue, 5 saturation, 6 centre, 7 mask spline,
// 8 combo, 9 geometry.
// Rows (border, leak, laser): 0 texture, 1 size m = 1 + p1 x (0.5 | 0.5 | 0.999) times the
// picture, 2 turn r = 1 - (p2 + 0.5), 3 sharp strength k0 = p3, 4 halo strength k1 = 3 p4 and
// blur size trunc(min(W, H) x 0.3 x 0.5 x k1), 5 hue, 6 saturation, 7 mask spline, 8 combo,
// 9 geometry.
// Window light: rows 0 texture, 1 size m = p1 + 1, 2 turn, 3 strength k0 = p3, 4 halo strength
// k1 = p4 / 4 and blur size from it, 5 mask spline, 6 combo, 7 geometry; no hue or saturation
// change, and the unlit picture is darkened: E = l + A[s] l + B[s] (1 - l), B[s] = s^b with
// b = p3 x 0.8 + 1.
// Power exponent a = p3 x 1.2 + 1 for all; hue shift = p - 0.5 turns, saturation offset
// = 2p - 1.
#include <cstdint>
#include <cstring>
#include <vector>

#include "LightTextures.h"
#include "Overlays.h"
#include "engine/imaging/Blur.h"

using namespace mp_overlays;
using namespace mp_light;

namespace {

enum class Shape { Square, Stretch };

struct HaloKind {
    int32_t firstSlot;
    int32_t slotCount;
    Shape shape;
    float sizeScale;       // square: q = p1 x 2.49 + 0.01; stretch: m = 1 + p1 x sizeScale
    bool clampSize;        // m clamped to 1..1.5
    float haloScale;       // halo strength = p4 x haloScale (0: the sharp strength p3)
    bool haloFullOpacity;  // the halo pass at opacity 1 (else the combo's)
    bool uTest;            // placement skips u outside the open texture range
    int32_t hueRow;        // -1: no hue shift or saturation offset
    int32_t satRow;
    int32_t splineRow, layerRow, geometryRow;
    bool darken;           // the window light: unlit picture darkened by (s^b)
};

constexpr HaloKind kGlow{600, 24, Shape::Square, 2.49f, false, 0.0f, false, true, 4, 5, 7, 8, 9, false};
constexpr HaloKind kBorder{630, 24, Shape::Stretch, 0.5f, false, 3.0f, true, true, 5, 6, 7, 8, 9, false};
constexpr HaloKind kLeak{680, 10, Shape::Stretch, 0.5f, true, 3.0f, true, false, 5, 6, 7, 8, 9, false};
constexpr HaloKind kLaser{930, 12, Shape::Stretch, 0.999f, false, 3.0f, true, true, 5, 6, 7, 8, 9, false};
constexpr HaloKind kWindow{790, 10, Shape::Stretch, 1.0f, false, 0.25f, true, true, -1, -1, 5, 6, 7, true};

int32_t RunHalo(const HaloKind& kind, int32_t W, int32_t H, uint16_t* src, uint16_t* dst, MP_Params* params) {
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    auto P = [&](int row) { return Slider(params->p[row][0]); };
    Texture8 tex;
    if (!FetchTexture8(kind.firstSlot + SlotIndex(params->p[0][0], kind.slotCount), tex)) return MP_OUTOFMEMORY;
    const int32_t tw = tex.width, th = tex.height;
    const bool square = kind.shape == Shape::Square;
    const float r = square ? 1.0f - P(2) : 1.0f - (P(2) + 0.5f);
    const float k0 = P(3);
    const float a = P(3) * 1.2f + 1.0f;
    const float b = kind.darken ? P(3) * 0.8f + 1.0f : 0.0f;
    const float hs = kind.hueRow >= 0 ? P(kind.hueRow) - 0.5f : 0.0f;
    const float so = kind.satRow >= 0 ? P(kind.satRow) * 2.0f - 1.0f : 0.0f;
    const float k1 = kind.haloScale > 0.0f ? P(4) * kind.haloScale : k0;
    int32_t blurSize = 0, blurPasses = 0;
    const float mn = MP_Minf(float(W), float(H));
    if (kind.haloScale > 0.0f) {
        blurSize = int32_t((long double)mn * (long double)0.3f * (long double)0.5f * (long double)k1);
        blurPasses = 4;
    } else {
        blurSize = int32_t(mn * 0.48f);
        blurPasses = 3;
    }

    MP_OperatorRows rows;
    rows.layerRow = kind.layerRow;
    rows.geometryRow = kind.geometryRow;
    rows.progressStep = 0;
    return RunIntoScratch(W, H, src, dst, params, rows, [&](MP_DriverFrame& frame) -> int32_t {
        std::vector<uint16_t> copy, light;
        int32_t rc = MakeTextureCopy(tex.data, tw, th, r, copy);
        if (rc != MP_SUCCESS) return rc;
        GlowTables tables;
        if (!FillGlowTables(tables, params, kind.splineRow, a, b)) return MP_OUTOFMEMORY;
        if (!Allocate(light, size_t(W) * size_t(H) * 3)) return MP_OUTOFMEMORY;
        Placement pl;
        if (square) {
            const float q = P(1) * kind.sizeScale + 0.01f;
            const float sc = (float(W > H ? W : H) * q) / float(tw);
            pl = PlaceRectangle(float(W) * P(6), float(H) * Slider(params->p[6][1]), sc, sc, tw, th, W, H);
        } else {
            float m = P(1) * kind.sizeScale + 1.0f;
            if (kind.clampSize) m = MP_Clampf(m, 1.0f, 1.5f);
            pl = PlaceRectangle(float(W) * 0.5f, float(H) * 0.5f, float(W) * m / float(tw), float(H) * m / float(th),
                                tw, th, W, H);
        }
        PlacementPass(pl, copy.data(), tw, th, light.data(), W, H, kind.uTest);
        PostProgress(0.25f);

        const MP_LayerSettings combo = frame.Layer();
        const bool blending = frame.Blending();  // the same worker in both passes
        for (int j = 0; j < 2; ++j) {
            // Each pass prepares the geometry afresh from the caller's record.
            rc = frame.PrepareGeometry();
            if (rc != MP_SUCCESS) return rc;
            GlowPass job;
            job.src = j == 0 ? src : frame.Output();
            job.out = frame.Output();
            job.light = light.data();
            job.tables = &tables;
            job.hs = hs;
            job.so = so;
            job.k = j == 0 ? k0 : k1;
            job.layerMode = j == 0 ? combo.mode : 0;
            job.opacity = (j == 0 || !kind.haloFullOpacity) ? combo.opacity : 1.0f;
            RunGlowPass(frame, job, blending);
            if (j == 0) {
                PostProgress(0.5f);
                // A failed blur leaves the light sharp; the halo pass then adds it once more.
                (void)MP_MT_BlurRGB48BufferKernelSize(blurSize, blurPasses, W, H, light.data(), light.data(), 6, 6);
                PostProgress(0.75f);
            } else {
                PostProgress(1.0f);
            }
        }
        return MP_SUCCESS;
    });
}

}  // namespace

MP_OVERLAY_ROUTINE(MP_calcPixelStructureGlow) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    return RunHalo(kGlow, width, height, src, dst, params);
}

MP_OVERLAY_ROUTINE(MP_calcPixelLightBorder) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    return RunHalo(kBorder, width, height, src, dst, params);
}

MP_OVERLAY_ROUTINE(MP_calcPixelFaultExposure) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    return RunHalo(kLeak, width, height, src, dst, params);
}

MP_OVERLAY_ROUTINE(MP_calcPixelStructureLaser) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    return RunHalo(kLaser, width, height, src, dst, params);
}

MP_OVERLAY_ROUTINE(MP_calcPixelLightWindow) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    return RunHalo(kWindow, width, height, src, dst, params);
}
