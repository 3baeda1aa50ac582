// Dust texture: up to 128 square dust patches, each one of the 16 tiles (4 x 4 tiles of 128 x
// 128 texels) of a dust texture (slots 61..67, RGB48 on a white background), scaled to a common
// size and placed by the seeded generator. Dust darkens the picture under it or, with the tone
// slider below its middle, brightens it.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "DrawnOverlays.h"
#include "OverlayCommon.h"

using namespace mp_overlays;

namespace {

constexpr int32_t kTile = 128;
constexpr int32_t kEmpty = 65000;  // texels at or above are the white background

struct Dust {
    const uint16_t* tex = nullptr;
    int32_t tw = 0, th = 0;
    int32_t width = 0, height = 0;
    int32_t n = 0, hp = 0;
    float f = 0;
    std::vector<int32_t> col, row;
    std::array<std::array<uint8_t, kTile>, 16> marks{};
};

void DrawDust(const Dust& d, uint16_t* target, int32_t rowA, int32_t rowB) {
    if (d.hp <= 0) return;
    const int32_t half = d.hp >> 1;
    const float step = float(kTile) / float(d.hp);
    const int32_t q = int32_t(d.f * 1024.0f);       // darkening
    const int32_t gB = int32_t(d.f * -1024.0f);     // brightening
    for (int32_t i = 0; i < d.n; ++i) {
        const int32_t T = i % 16;
        const float tileX = float(kTile * (T % 4)), tileY = float(kTile * (T / 4));
        for (int32_t j = 0; j < d.hp; ++j) {
            const int32_t y = d.row[size_t(i)] - half + j;
            if (y < rowA || y >= rowB) continue;
            if (!d.marks[size_t(T)][size_t(std::min(kTile - 1, int32_t(float(j) * step)))]) continue;
            const float ty = float(j) / float(d.hp) * float(kTile) + tileY;
            uint16_t* line = target + size_t(y) * size_t(d.width) * 3;
            for (int32_t k = 0; k < d.hp; ++k) {
                const int32_t x = d.col[size_t(i)] - half + k;
                if (x < 0 || x >= d.width) continue;  // patches do not wrap
                const int32_t B = MP_tex2D16intBilinearGreenInt(float(k) * step + tileX, ty, d.tw, d.th, d.tex);
                if (B >= kEmpty) continue;
                uint16_t* p = line + size_t(x) * 3;
                if (d.f >= 0.0f) {
                    const int32_t factor = ((B * q) >> 16) - q + 1024;
                    for (int c = 0; c < 3; ++c) p[c] = uint16_t((int32_t(p[c]) * factor) >> 10);
                } else {
                    const int32_t e = kEmpty - B;
                    for (int c = 0; c < 3; ++c) {
                        const int32_t v = ((int32_t(p[c]) + e) * gB >> 10) + ((1024 - gB) * int32_t(p[c]) >> 10);
                        p[c] = uint16_t(std::min(65535, v));
                    }
                }
            }
        }
    }
}

}  // namespace

namespace mp_drawn {
int32_t DustSlot(float p0) { return 61 + int32_t(Slider(p0) * 6.0f + 0.05f); }
}  // namespace mp_drawn

MP_OVERLAY_ROUTINE(MP_calcPixelStructureDust) {
    (void)srcBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    Dust d;
    d.width = width;
    d.height = height;
    const int32_t slot = mp_drawn::DustSlot(params->p[0][0]);
    d.n = int32_t(Slider(params->p[1][0]) * 127.0f + 1.0f);
    const float S = float(std::max(width, height)) * Slider(params->p[2][0]) / 640.0f;
    d.hp = int32_t(S * 128.0f);
    d.f = Slider(params->p[3][0]) * 2.0f - 1.0f;
    const int32_t variant = int32_t(Slider(params->p[4][0]) * 1000.0f);
    const float ox = Slider(params->p[5][0]), oy = Slider(params->p[5][1]);

    // A slot smaller than the 4 x 4 grid of 128-texel tiles is refused.
    d.tex = reinterpret_cast<const uint16_t*>(MP_GetTextureData(slot));
    d.tw = MP_GetTextureWidth(slot);
    d.th = MP_GetTextureHeight(slot);
    if (!d.tex || d.tw < 4 * kTile || d.th < 4 * kTile || MP_GetTextureBytesPerPixel(slot) != 6)
        return MP_OUTOFMEMORY;

    MP_OperatorRows rows;
    rows.layerRow = 6;
    rows.geometryRow = 7;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    const size_t bytes = size_t(width) * size_t(height) * 6;
    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(uint64_t(bytes)));
    if (!scratch) return MP_OUTOFMEMORY;
    if (!Allocate(d.col, size_t(d.n)) || !Allocate(d.row, size_t(d.n))) return MP_OUTOFMEMORY;
    std::memcpy(scratch, src, bytes);

    MP_SetRandomSeed(0x12345678u);
    for (int32_t i = 0; i < variant; ++i) {
        const uint32_t r1 = uint32_t(MP_Random()), r2 = uint32_t(MP_Random());
        MP_SetRandomSeed((r1 << 16) + r2);
    }
    // Row marks: tile T has dust in its row i or i + 1.
    for (int32_t T = 0; T < 16; ++T) {
        std::array<uint8_t, kTile> has{};
        for (int32_t i = 0; i < kTile; ++i) {
            const uint16_t* line = d.tex + (size_t(kTile * (T / 4) + i) * size_t(d.tw) + size_t(kTile * (T % 4))) * 3;
            for (int32_t k = 0; k < kTile && !has[size_t(i)]; ++k) has[size_t(i)] = line[size_t(k) * 3 + 1] < kEmpty;
        }
        for (int32_t i = 0; i < kTile; ++i) d.marks[size_t(T)][size_t(i)] = has[size_t(i)] || (i < kTile - 1 && has[size_t(i + 1)]);
    }
    for (int32_t i = 0; i < d.n; ++i) {
        const int32_t r1 = MP_Random() & 0x7FFF;
        int32_t c = int32_t(float(r1) / 32767.0f * float(width) + float(width) * ox);
        if (c >= width) c -= width;
        const int32_t r2 = MP_Random() & 0x7FFF;
        int32_t r = int32_t(float(r2) / 32767.0f * float(height) + float(height) * oy);
        if (r >= height) r -= height;
        d.col[size_t(i)] = c;
        d.row[size_t(i)] = r;
    }

    // The blended path draws into the saved copy and blends it against the untouched source;
    // the fast path draws into the destination, which first gets the source.
    const bool blending = frame.Blending();
    uint16_t* target = blending ? scratch : dst;
    if (!blending && dst != src) std::memcpy(dst, src, bytes);
    MP_ForBlocks(height, 0, [&](int32_t y0, int32_t y1) { DrawDust(d, target, y0, y1); });

    if (blending) {
        rc = frame.BlendPass(src, scratch, dst, 7, 0);
        if (rc != MP_SUCCESS) return rc;
    }
    return frame.Finish();
}
