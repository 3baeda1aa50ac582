// Cubify: the picture covered by a staggered pattern of shaded cube sprites from the cube
// texture (slot 3), each cube coloured from the picture under it, mixed with the picture
// through a brightness curve.
//
// Rows: 0 cube size C = trunc(p x 7 + 1) (1..8), 1 own-colour weight w, 2 spacing (half cell
// D = trunc(p x 8 + 0.05) + 2C + 1, cell E = 2D), 3 six-point brightness curve, 4 layer row,
// 5 geometry row.
//
// Cells: rows of cells have centre rows cy = -E + k (E - C) while cy < height + E; every odd
// row is shifted right by D. Centre columns start at -E (shifted: -E + D) and step by E while
// cx < width + 2D (shifted: width + 3D). A cell covers cx - D .. cx + D - 1 and cy - D .. cy +
// D - 1; its sprite pixel is texture pixel (x - (cx - D), y - (cy - D) + 64 (C - 1)), part of
// the cube where its red sample is not 0. The cube takes the integer mean of the source under
// its sprite pixels and paints min(65535, (w s + (1 - w) mean) x sprite x 1.5 / 65535); later
// cells overwrite earlier ones. The cube image is drawn on the caller's thread (its cells
// overlap, and the result must not depend on the worker count).
//
// Final pixel: t = curve[trunc((R + G + B) x 0.33333) & 0xFFFF], each channel min(1, (t cube
// + (1 - t) source) / 65535).
#include <algorithm>
#include <cstring>

#include "EffectsCommon.h"
#include "PatternEffects.h"
#include "engine/blocks/Spline.h"

using namespace mp_effects;

int32_t MP_calcPixelCubify(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                           MP_Params* params) {
    const int32_t C = std::clamp(TruncInt(Slider(params->p[0][0]) * 7.0f + 1.0f), 1, 8);
    const float w = Slider(params->p[1][0]);
    const int32_t D = TruncInt(Slider(params->p[2][0]) * 8.0f + 0.05f) + 2 * C + 1;
    const int32_t E = 2 * D;
    float cx6[6], cy6[6];
    for (int i = 0; i < 6; ++i) {
        cx6[i] = Slider(params->p[3][2 * i]);
        cy6[i] = Slider(params->p[3][2 * i + 1]);
    }

    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    // The cube texture must hold every pixel the cells read: 2D columns, the band of C.
    const uint16_t* tex = MP_GetTextureData(3);
    const int32_t tw = MP_GetTextureWidth(3), th = MP_GetTextureHeight(3);
    if (!tex || MP_GetTextureBytesPerPixel(3) != 6 || tw < E || th < 64 * C) return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0) return MP_SUCCESS;

    const size_t pixels = size_t(width) * size_t(height);
    MP_LargeBuffer<uint16_t> cubes = MP_AllocateLargeBuffer<uint16_t>(pixels * 3);
    std::vector<float> curve;
    if (!cubes || !AllocTable(curve)) return MP_OUTOFMEMORY;

    MP_OperatorRows rows;
    rows.layerRow = 4;
    rows.geometryRow = 5;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;

    float* tab = curve.data();
    MP_ForTable([&](int32_t first, int32_t end) {
        MP_cubicSplineTable(first, end, tab, cx6[0], cx6[1], cx6[2], cx6[3], cx6[4], cx6[5], cy6[0], cy6[1], cy6[2],
                            cy6[3], cy6[4], cy6[5]);
    });

    uint16_t* cube = cubes.get();
    std::memset(cube, 0, pixels * 6);
    const int32_t band = 64 * (C - 1);
    const int64_t rowStep = E - C;  // at least 3C + 2
    for (int64_t k = 0;; ++k) {
        const int64_t cy = -E + k * rowStep;
        if (cy >= int64_t(height) + E) break;
        const bool shifted = (k & 1) != 0;
        const int64_t cxEnd = int64_t(width) + (shifted ? 3 * D : 2 * D);
        for (int64_t cx = -E + (shifted ? D : 0); cx < cxEnd; cx += E) {
            const int64_t left = cx - D, top = cy - D;
            const int32_t x0 = int32_t(std::max<int64_t>(0, left)), x1 = int32_t(std::min<int64_t>(width, cx + D));
            const int32_t y0 = int32_t(std::max<int64_t>(0, top)), y1 = int32_t(std::min<int64_t>(height, cy + D));
            if (x0 >= x1 || y0 >= y1) continue;
            uint64_t sum[3] = {0, 0, 0}, count = 0;
            for (int32_t y = y0; y < y1; ++y) {
                const uint16_t* t = tex + (size_t(y - top + band) * tw + size_t(x0 - left)) * 3;
                const uint16_t* s = src + (size_t(y) * width + x0) * 3;
                for (int32_t x = x0; x < x1; ++x, t += 3, s += 3) {
                    if (t[0] == 0) continue;
                    sum[0] += s[0], sum[1] += s[1], sum[2] += s[2];
                    ++count;
                }
            }
            if (count == 0) continue;
            const float mean[3] = {float(sum[0] / count), float(sum[1] / count), float(sum[2] / count)};
            for (int32_t y = y0; y < y1; ++y) {
                const uint16_t* t = tex + (size_t(y - top + band) * tw + size_t(x0 - left)) * 3;
                const uint16_t* s = src + (size_t(y) * width + x0) * 3;
                uint16_t* o = cube + (size_t(y) * width + x0) * 3;
                for (int32_t x = x0; x < x1; ++x, t += 3, s += 3, o += 3) {
                    if (t[0] == 0) continue;
                    for (int c = 0; c < 3; ++c)
                        o[c] = MP_ClampSample((w * float(s[c]) + (1.0f - w) * mean[c]) * float(t[c]) * 1.5f / 65535.0f);
                }
            }
        }
    }

    // The final pass reads only the pixel's own source samples and cube pixel: it writes the
    // destination directly, also in place.
    auto mixed = [&](int32_t x, int32_t y, const uint16_t* s) -> MP_Color {
        const uint16_t* q = cube + (size_t(y) * width + x) * 3;
        const float t = tab[TruncInt(float(int32_t(s[0]) + s[1] + s[2]) * 0.33333f) & 0xFFFF];
        auto ch = [&](int c) { return MP_Minf(1.0f, (t * float(q[c]) + (1.0f - t) * float(s[c])) / 65535.0f); };
        return {ch(0), ch(1), ch(2)};
    };
    auto effect = [&](int32_t x, int32_t y, MP_Color) { return mixed(x, y, src + (size_t(y) * width + x) * 3); };
    auto plainRow = [&](int32_t y, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < width; ++x, s += 3, d += 3) MP_WriteColor(d, mixed(x, y, s));
    };
    rc = frame.RunPixelPass(effect, plainRow);
    if (rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
