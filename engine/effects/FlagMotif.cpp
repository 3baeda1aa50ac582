// Flag and motif overlays: a picture of the texture table (8-bit RGB) laid over the photograph.
//
// Rows: 0 picture choice n = trunc(p x N + 0.05), slot = base + n (Flags N = 31 from 360,
// Motiv N = 9 from 420, HWMotiv N = 17 from 480); 1 strength s; 2 layer row; 3 geometry row.
//
// Flags stretch the texture over the picture (u = x texW / width, v = y texH / height) and mix
// it in: s t + (1 - s) c. The motifs cover the picture with their aspect ratio kept and centred
// (the texture's middle part with the picture's aspect fills it) and multiply it in:
// s t c + (1 - s) c. The texture is read bilinearly with wrap-around (a full 255 texel reads
// as 65280 / 65535).
#include <algorithm>

#include "EffectsCommon.h"
#include "PatternEffects.h"

using namespace mp_effects;

namespace {

enum class Fit { Stretch, Cover };

int32_t RunOverlay(Fit fit, int32_t base, int32_t N, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                   MP_Params* params) {
    const int32_t n = std::clamp(TruncInt(Slider(params->p[0][0]) * float(N) + 0.05f), 0, N);
    const int32_t slot = base + n;
    const float s = Slider(params->p[1][0]);

    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const auto* tex = reinterpret_cast<const uint8_t*>(MP_GetTextureData(slot));
    const int32_t tw = MP_GetTextureWidth(slot), th = MP_GetTextureHeight(slot);
    if (!tex || tw < 1 || th < 1 || MP_GetTextureBytesPerPixel(slot) != 3) return MP_OUTOFMEMORY;

    const float fw = float(tw), fh = float(th);
    float A = 1.0f, Cv = 1.0f;
    if (fit == Fit::Cover && width > 0 && height > 0) {
        const float a = float(width) / float(height), b = fw / fh;
        if (a >= b) Cv = b / a;
        else A = a / b;
    }
    MP_OperatorRows rows;
    rows.layerRow = 2;
    rows.geometryRow = 3;
    rows.progressStep = 4;
    // Each pixel reads only its own source pixel and the texture: the destination is written
    // directly, also in place.
    auto effect = [&](int32_t x, int32_t y, MP_Color c) -> MP_Color {
        float u, v;
        if (fit == Fit::Stretch) {
            u = float(x) * fw / float(width);
            v = float(y) * fh / float(height);
        } else {
            u = (0.5f + (float(x) / float(width) - 0.5f) * A) * fw;
            v = (0.5f + (float(y) / float(height) - 0.5f) * Cv) * fh;
        }
        const MP_Float3 t = MP_tex2D8intBilinearSeemless(u, v, tw, th, tex);
        if (fit == Fit::Stretch)
            return {s * t.x + (1.0f - s) * c.r, s * t.y + (1.0f - s) * c.g, s * t.z + (1.0f - s) * c.b};
        return {s * (t.x * c.r) + (1.0f - s) * c.r, s * (t.y * c.g) + (1.0f - s) * c.g,
                s * (t.z * c.b) + (1.0f - s) * c.b};
    };
    return MP_RunPixelOperator(width, height, src, dst, 6, params, rows, effect);
}

}  // namespace

int32_t MP_calcPixelFlags(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                          MP_Params* params) {
    return RunOverlay(Fit::Stretch, 360, 31, width, height, src, dst, params);
}

int32_t MP_calcPixelMotiv(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                          MP_Params* params) {
    return RunOverlay(Fit::Cover, 420, 9, width, height, src, dst, params);
}

int32_t MP_calcPixelHWMotiv(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                            MP_Params* params) {
    return RunOverlay(Fit::Cover, 480, 17, width, height, src, dst, params);
}
