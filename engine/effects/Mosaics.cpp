// Photo and theme mosaics: the picture rebuilt from small tiles of tw x th pixels.
//
// FotoMosaik cuts the picture into g x g regions, shrinks each to a tile and adds twenty
// variants of it (gammas 0.25, 0.5, 1, 2, 4, each upright, upside down, mirrored and turned by
// 180 degrees). ThemeMosaik takes the 36 cells of a theme texture (slots 540..543, 6 x 6 cells)
// with the five gammas each. Every tile position of the picture gets the library tile with the
// least sum of absolute differences (row sums shifted right by 8; a tile is abandoned as soon
// as its sum reaches the best one; on a tie the earlier tile stays), tinted towards the mean
// colour of the picture under it by the colour adaption a:
//   L = min(65535, m l / max(0.001, b)), value = trunc(a L + (1 - a) t)
// with m the channel's mean, b the mean's brightness and l the tile pixel's brightness.
//
// Rows: FotoMosaik 0 tile size f = (1 - p) x 0.022 + 0.008, 1 regions per side g =
// trunc((p + 0.001) x 9 + 1) (1..10); ThemeMosaik 0 theme slot 540 + trunc(p x 2 + 0.05), 1
// tile size f = (1 - p) x 0.026 + 0.004; both 2 colour adaption, 3 layer row, 4 geometry row.
// Tiles are tw = max(5, trunc(width f)) by th = max(5, trunc(height f)) pixels.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "EffectsCommon.h"
#include "PatternEffects.h"
#include "engine/core/Progress.h"
#include "engine/imaging/Rescale.h"

using namespace mp_effects;

namespace {

constexpr float kGammas[5] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};

struct Library {
    int32_t tw = 0, th = 0;
    int32_t count = 0;
    MP_LargeBuffer<uint16_t> tiles;  // count x tw x th RGB48 pixels
    size_t TileSamples() const { return size_t(tw) * size_t(th) * 3; }
    uint16_t* Tile(int32_t i) { return tiles.get() + size_t(i) * TileSamples(); }
    const uint16_t* Tile(int32_t i) const { return tiles.get() + size_t(i) * TileSamples(); }
};

// The five gamma curves: trunc(single((s / 65535)^e) x 65535).
struct GammaTables {
    std::vector<uint16_t> t;  // 5 x 65536
    bool Make() {
        try {
            t.resize(5 * 65536);
        } catch (const std::bad_alloc&) {
            return false;
        }
        MP_ForTable([&](int32_t first, int32_t end) {
            for (int e = 0; e < 5; ++e)
                for (int32_t s = first; s < end; ++s)
                    t[size_t(e) * 65536 + s] =
                        MP_FloatToSample(float(std::pow(double(float(s) * MP_INV65535), double(kGammas[e]))));
        });
        return true;
    }
};

// Scales the region (left, top) .. (right, bottom), fractions of the source's size, to a tile
// and appends its gamma variants (and their flips when asked) to the library.
void MakeTiles(Library& lib, const GammaTables& gamma, const uint16_t* image, int32_t iw, int32_t ih, float left,
               float top, float right, float bottom, uint16_t* temp, bool flips) {
    const int32_t tw = lib.tw, th = lib.th;
    MP_MT_RescaleRegion(float(tw), float(th), float(tw), float(iw), float(ih), left * float(iw), top * float(ih),
                        right * float(iw), bottom * float(ih), image, temp);
    for (int e = 0; e < 5; ++e) {
        const uint16_t* curve = gamma.t.data() + size_t(e) * 65536;
        const int variants = flips ? 4 : 1;
        for (int v = 0; v < variants; ++v) {
            uint16_t* out = lib.Tile(lib.count++);
            const bool flipY = v == 1 || v == 3, flipX = v == 2 || v == 3;
            for (int32_t y = 0; y < th; ++y) {
                const int32_t sy = flipY ? th - 1 - y : y;
                for (int32_t x = 0; x < tw; ++x) {
                    const int32_t sx = flipX ? tw - 1 - x : x;
                    const uint16_t* s = temp + (size_t(sy) * tw + sx) * 3;
                    uint16_t* d = out + (size_t(y) * tw + x) * 3;
                    d[0] = curve[s[0]];
                    d[1] = curve[s[1]];
                    d[2] = curve[s[2]];
                }
            }
        }
    }
}

// Matches every tile position of the picture against the library, writes the tinted tiles
// into `result` and finishes against the source (layer row 3, geometry row 4).
int32_t MatchAndFinish(const Library& lib, float adaption, int32_t width, int32_t height, const uint16_t* src,
                       uint16_t* dst, MP_Params* params, uint16_t* result) {
    const int32_t tw = lib.tw, th = lib.th;
    const int32_t bands = (height + th - 1) / th;
    auto band = [&](int32_t bi) {
        const int32_t by = bi * th;
        const int32_t rowsHere = std::min(th, height - by);
        for (int32_t x0 = 0; x0 < width; x0 += tw) {
            const int32_t colsHere = std::min(tw, width - x0);
            int64_t best = 2147483647;
            int32_t bestIndex = 0;
            for (int32_t i = 0; i < lib.count; ++i) {
                const uint16_t* tile = lib.Tile(i);
                int64_t d = 0;
                bool abandoned = false;
                for (int32_t j = 0; j < rowsHere; ++j) {
                    const uint16_t* p = src + (size_t(by + j) * width + x0) * 3;
                    const uint16_t* t = tile + size_t(j) * tw * 3;
                    uint64_t row = 0;
                    for (int32_t c = 0; c < colsHere * 3; ++c) row += uint64_t(std::abs(int32_t(p[c]) - int32_t(t[c])));
                    d += int64_t(row >> 8);
                    if (d >= best) {
                        abandoned = true;
                        break;
                    }
                }
                if (!abandoned && d < best) {
                    best = d;
                    bestIndex = i;
                }
            }
            uint64_t sum[3] = {0, 0, 0};
            for (int32_t j = 0; j < rowsHere; ++j) {
                const uint16_t* p = src + (size_t(by + j) * width + x0) * 3;
                for (int32_t c = 0; c < colsHere; ++c, p += 3) sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
            }
            const uint64_t covered = std::max<uint64_t>(1, uint64_t(rowsHere) * uint64_t(colsHere));
            const int32_t m[3] = {int32_t(sum[0] / covered), int32_t(sum[1] / covered), int32_t(sum[2] / covered)};
            const float b = float(m[0] + m[1] + m[2]) / 3.0f * MP_INV65535;
            const float bp = MP_Maxf(0.001f, b);
            const uint16_t* tile = lib.Tile(bestIndex);
            for (int32_t j = 0; j < rowsHere; ++j) {
                const uint16_t* t = tile + size_t(j) * tw * 3;
                uint16_t* o = result + (size_t(by + j) * width + x0) * 3;
                for (int32_t c = 0; c < colsHere; ++c, t += 3, o += 3) {
                    const float l = float(int32_t(t[0]) + t[1] + t[2]) / 3.0f * MP_INV65535;
                    for (int ch = 0; ch < 3; ++ch) {
                        const float L = MP_Minf(65535.0f, float(m[ch]) * l / bp);
                        o[ch] = MP_ClampSample(adaption * L + (1.0f - adaption) * float(t[ch]));
                    }
                }
            }
        }
    };
    // Bands in groups of W, with a progress report after each group.
    const int32_t W = std::max(1, MP_UI_GetThreadCount());
    const MP_ProgressChannel channel = MP_GetProgressChannel();
    for (int32_t first = 0; first < bands; first += W) {
        const int32_t count = std::min(W, bands - first);
        MP_ForStripes(count, [&](int32_t b0, int32_t b1) {
            for (int32_t b = b0; b < b1; ++b) band(first + b);
        });
        MP_SetProgressChannel(channel.handle, channel.offset, channel.scale);
        MP_ReportProgress(double((first + count - 1) * th) / double(height), 1.0);
    }

    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    if (frame.Blending()) {
        auto effect = [&](int32_t x, int32_t y, MP_Color) { return MP_SourceColor(result + (size_t(y) * width + x) * 3); };
        rc = frame.RunPixelPass(effect);
        if (rc != MP_SUCCESS) return rc;
        rc = frame.Finish();
    } else {
        rc = frame.Finish();
        if (rc == MP_SUCCESS) std::memcpy(dst, result, size_t(width) * size_t(height) * 6);
    }
    if (rc != MP_SUCCESS) return rc;
    MP_ReportProgress(1.0, 1.0);
    return MP_SUCCESS;
}

int32_t TileSide(int32_t side, float f) { return std::max(5, TruncInt(float(side) * f)); }

}  // namespace

int32_t MP_calcPixelFotoMosaik(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               MP_Params* params) {
    const float f = (1.0f - Slider(params->p[0][0])) * 0.022f + 0.008f;
    const int32_t g = std::clamp(TruncInt((Slider(params->p[1][0]) + 0.001f) * 9.0f + 1.0f), 1, 10);
    const float a = Slider(params->p[2][0]);

    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    Library lib;
    lib.tw = TileSide(width, f);
    lib.th = TileSide(height, f);
    const size_t pixels = size_t(width) * size_t(height);
    MP_LargeBuffer<uint16_t> result = MP_AllocateLargeBuffer<uint16_t>(pixels * 3);
    lib.tiles = MP_AllocateLargeBuffer<uint16_t>(size_t(20) * g * g * lib.TileSamples());
    MP_LargeBuffer<uint16_t> temp = MP_AllocateLargeBuffer<uint16_t>(lib.TileSamples());
    GammaTables gamma;
    if (!result || !lib.tiles || !temp || !gamma.Make()) return MP_OUTOFMEMORY;

    for (int32_t i = 0; i < g; ++i)
        for (int32_t k = 0; k < g; ++k)
            MakeTiles(lib, gamma, src, width, height, float(k) / float(g), float(i) / float(g), float(k + 1) / float(g),
                      float(i + 1) / float(g), temp.get(), true);
    return MatchAndFinish(lib, a, width, height, src, dst, params, result.get());
}

int32_t MP_calcPixelThemeMosaik(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                MP_Params* params) {
    const int32_t slot = 540 + std::clamp(TruncInt(Slider(params->p[0][0]) * 2.0f + 0.05f), 0, 3);
    const float f = (1.0f - Slider(params->p[1][0])) * 0.026f + 0.004f;
    const float a = Slider(params->p[2][0]);

    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const uint16_t* tex = MP_GetTextureData(slot);
    const int32_t texW = MP_GetTextureWidth(slot), texH = MP_GetTextureHeight(slot);
    const int32_t cw = texW / 6, ch = texH / 6;  // cells of at least one pixel
    if (!tex || cw < 1 || ch < 1 || MP_GetTextureBytesPerPixel(slot) != 6) return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    Library lib;
    lib.tw = TileSide(width, f);
    lib.th = TileSide(height, f);
    const size_t pixels = size_t(width) * size_t(height);
    MP_LargeBuffer<uint16_t> result = MP_AllocateLargeBuffer<uint16_t>(pixels * 3);
    lib.tiles = MP_AllocateLargeBuffer<uint16_t>(size_t(180) * lib.TileSamples());
    MP_LargeBuffer<uint16_t> temp = MP_AllocateLargeBuffer<uint16_t>(lib.TileSamples());
    MP_LargeBuffer<uint16_t> cell = MP_AllocateLargeBuffer<uint16_t>(size_t(cw) * size_t(ch) * 3);
    GammaTables gamma;
    if (!result || !lib.tiles || !temp || !cell || !gamma.Make()) return MP_OUTOFMEMORY;

    for (int32_t r = 0; r < 6; ++r)
        for (int32_t c = 0; c < 6; ++c) {
            for (int32_t y = 0; y < ch; ++y)
                std::memcpy(cell.get() + size_t(y) * cw * 3, tex + (size_t(r * ch + y) * texW + size_t(c) * cw) * 3,
                            size_t(cw) * 6);
            MakeTiles(lib, gamma, cell.get(), cw, ch, 0.0f, 0.0f, 1.0f, 1.0f, temp.get(), false);
        }
    return MatchAndFinish(lib, a, width, height, src, dst, params, result.get());
}
