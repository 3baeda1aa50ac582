// Structure light: a window of an RGB48 light texture, half as wide and half as high as the
// texture, stretched over the picture, its colours turned and saturated by the light colour
// adjustment, added with strength k where the luminance mask lets it: e = s (1 - F) + (s + k L) F.
// The result is then stretched to the full luminance range by the automatic black/white point
// under this operator's own layer mode, opacity and geometry.
//
// Rows: 0 texture (slots 110..139), 1 strength k, 2 hue shift p - 0.5 turns, 3 saturation
// offset 2p - 1, 4 window position (1 - p) / 2 of the texture in x and y, 5 mask spline,
// 6 combo, 7 geometry.
//
// The level step runs on a private copy of the record: the caller's record is not changed.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "LightTextures.h"
#include "Overlays.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/KernelTable.h"
#include "engine/blocks/Spline.h"
#include "engine/imaging/ImageStatistics.h"

using namespace mp_overlays;
using namespace mp_light;

MP_OVERLAY_ROUTINE(MP_calcPixelStructureLight) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    // The level step's routine, from the kernel table: without it nothing is written.
    const int32_t levelIndex = MP_FindKernel("MP_calcPixelautomaticbwpoint");
    const MP_KernelFunc levelStep = levelIndex >= 0 ? MP_GetKernelTable()[size_t(levelIndex)].routine : nullptr;
    if (!levelStep) return MP_NOTAVAILABLE;
    const int32_t slot = 110 + SlotIndex(params->p[0][0], 30);
    const auto* tex = static_cast<const uint16_t*>(MP_GetTextureData(slot));
    const int32_t tw = MP_GetTextureWidth(slot), th = MP_GetTextureHeight(slot);
    if (!tex || tw <= 0 || th <= 0 || MP_GetTextureBytesPerPixel(slot) != 6) return MP_OUTOFMEMORY;
    const float k = Slider(params->p[1][0]);
    const float hs = Slider(params->p[2][0]) - 0.5f;
    const float so = Slider(params->p[3][0]) * 2.0f - 1.0f;
    const float ox = (1.0f - Slider(params->p[4][0])) * 0.5f, oy = (1.0f - Slider(params->p[4][1])) * 0.5f;
    const float W = float(width), H = float(height);
    const float lumr = params->lumr, lumg = params->lumg, lumb = params->lumb;

    std::vector<float> mask;
    if (!Allocate(mask, 65536)) return MP_OUTOFMEMORY;
    MP_OperatorRows rows;
    rows.layerRow = 6;
    rows.geometryRow = 7;
    rows.progressStep = 4;
    int32_t rc = RunIntoScratch(width, height, src, dst, params, rows, [&](MP_DriverFrame& frame) {
        const float* r = params->p[5];
        MP_ForTable([&](int32_t first, int32_t end) {
            MP_cubicSplineTable(first, end, mask.data(), r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7],
                                r[9], r[11]);
        });
        const float* M = mask.data();
        auto effect = [=](int32_t x, int32_t y, MP_Color s) {
            const float u = (float(x) * (0.5f / W) + ox) * float(tw), v = ((float(y) / H) * 0.5f + oy) * float(th);
            const MP_Float3 t = MP_tex2D16intBilinear(u, v, tw, th, tex);
            const MP_Color L = AdjustLightColour(MP_Color{t.x, t.y, t.z}, hs, so);
            const float F = M[TableIndex((s.r * lumr + s.g * lumg + s.b * lumb) * 65535.0f)];
            MP_Color e{s.r * (1.0f - F) + (s.r + k * L.r) * F, s.g * (1.0f - F) + (s.g + k * L.g) * F,
                       s.b * (1.0f - F) + (s.b + k * L.b) * F};
            if (e.r > 1.0f) e.r = 1.0f;
            if (e.g > 1.0f) e.g = 1.0f;
            if (e.b > 1.0f) e.b = 1.0f;
            return e;
        };
        return frame.RunPixelPass(effect);
    });
    if (rc != MP_SUCCESS) return rc;

    // Level step on a private record: layer row 0 = this operator's combo, geometry row 1 = its
    // geometry row, the luminance range of the overlaid picture.
    std::unique_ptr<MP_Params> level;
    try {
        level = std::make_unique<MP_Params>(*params);
    } catch (const std::bad_alloc&) {
        return MP_SUCCESS;  // the overlaid picture stays as it is
    }
    const MP_LayerSettings combo = MP_ReadLayerRow(params, 6);
    for (int row = 0; row <= 10; ++row) std::memset(level->p[row], 0, sizeof(level->p[row]));
    level->p[0][0] = float(combo.mode);
    level->p[0][1] = combo.opacity * 100.0f;
    std::memcpy(level->p[1], params->p[7], sizeof(level->p[1]));
    MP_GetLuminanceMinMax(W, H, dst, &level->lummin, &level->lummax);
    (void)levelStep(width, height, dst, dst, 6, 6, level.get());
    return MP_SUCCESS;
}
