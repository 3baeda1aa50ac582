// Snow: ten layers of textured flakes cut from the snow atlas (texture slot 32), placed by the
// seeded generator and added to the picture as white light. Later layers tend to larger size
// classes, so the layers read as depth.
//
// Atlas: RGB48, 576 x 640 texels, 9 x 10 cells of 64 x 64; cell columns 0..7 of cell row s hold
// flake shapes of size class s, cell column 8 ten modulation cells. Only green is read.
#include <algorithm>
#include <cstring>
#include <vector>

#include "DrawnOverlays.h"
#include "OverlayCommon.h"

using namespace mp_overlays;

namespace {

constexpr int32_t kAtlasW = 576, kAtlasH = 640, kCell = 64;

struct Flake {
    int32_t s, a, b, c, ma, mb, mc, wa, wb, wc, x, y;
};

}  // namespace

namespace mp_drawn {
int32_t SnowFlakesPerLayer(float densitySlider, float previewScale) {
    const float d = Slider(densitySlider) * 0.99f + 0.01f;
    // The product in double precision: 0.0099999998 x 40000 gives 399.
    const double u = double(d) * 40000.0 * double(previewScale);
    return u >= double(kSnowMaxFlakesPerLayer) ? kSnowMaxFlakesPerLayer : (u > 0.0 ? int32_t(u) : 0);
}
int32_t SnowSizeClass(int32_t r, int32_t layer, float previewScale, float z) {
    return std::max(0, 9 - int32_t(float(r) / 32768.0f * float(layer) * previewScale * z));
}
}  // namespace mp_drawn

MP_OVERLAY_ROUTINE(MP_calcPixelSnow) {
    (void)srcBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float psf = PreviewScale(params);
    const int32_t u = mp_drawn::SnowFlakesPerLayer(params->p[0][0], psf);
    const float z = Slider(params->p[1][0]) * 0.99f + 0.01f;
    const float e = Slider(params->p[2][0]);

    // An atlas that is not the full 576 x 640 RGB48 grid: the run fails before anything is
    // written, as every operator's without its texture (a picture without its flakes is no snow).
    const auto* atlas = reinterpret_cast<const uint16_t*>(MP_GetTextureData(32));
    if (!(atlas && MP_GetTextureWidth(32) >= kAtlasW && MP_GetTextureHeight(32) >= kAtlasH &&
          MP_GetTextureBytesPerPixel(32) == 6))
        return MP_OUTOFMEMORY;
    const int32_t atlasW = MP_GetTextureWidth(32);

    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;

    std::vector<Flake> table;
    if (!Allocate(table, size_t(10) * size_t(u))) return MP_OUTOFMEMORY;
    // The flakes binned by top row: binFirst[y]..binFirst[y + 1] - 1 index binOrder.
    const size_t flakes = table.size();
    auto binFirst = MP_AllocateLargeBuffer<int32_t>(size_t(height) + 2);
    auto binOrder = MP_AllocateLargeBuffer<int32_t>(flakes > 0 ? flakes : 1);
    if (!binFirst || !binOrder) return MP_OUTOFMEMORY;
    const size_t bytes = size_t(width) * size_t(height) * 6;
    uint16_t* saved = nullptr;
    if (frame.Blending()) {
        saved = static_cast<uint16_t*>(MP_GetScratchBuffer(uint64_t(bytes)));
        if (!saved) return MP_OUTOFMEMORY;
        std::memcpy(saved, src, bytes);
    }
    if (dst != src) std::memcpy(dst, src, bytes);

    MP_SetRandomSeed(0x12345678u);
    if (u > 0) {
        const float k = e * 0.166f / 32768.0f;
        size_t n = 0;
        for (int32_t layer = 0; layer < 10; ++layer)
            for (int32_t f = 0; f < u; ++f, ++n) {
                Flake& fl = table[n];
                fl.s = mp_drawn::SnowSizeClass(MP_Random(), layer, psf, z);
                fl.a = MP_Random() & 7;
                fl.b = MP_Random() & 7;
                fl.c = MP_Random() & 7;
                fl.ma = MP_Random() % 10;
                fl.mb = MP_Random() % 10;
                fl.mc = MP_Random() % 10;
                fl.wa = int32_t(float(MP_Random()) * k * 16384.0f);
                fl.wb = int32_t(float(MP_Random()) * k * 16384.0f);
                fl.wc = int32_t(float(MP_Random()) * k * 16384.0f);
                fl.x = int32_t(float(MP_Random()) * float(width) / 32768.0f);
                fl.y = int32_t(float(MP_Random()) * float(height) / 32768.0f);
            }
        // Counting sort by top row (y can only reach the height through rounding): counts per
        // row summed to each bin's end, then filled backwards, leaving each bin's start.
        int32_t* bins = binFirst.get();
        std::fill(bins, bins + size_t(height) + 2, 0);
        for (const Flake& fl : table) ++bins[std::min(fl.y, height)];
        for (int32_t y = 1; y <= height; ++y) bins[y] += bins[y - 1];
        bins[height + 1] = int32_t(flakes);
        for (size_t i = flakes; i-- > 0;) binOrder[size_t(--bins[std::min(table[i].y, height)])] = int32_t(i);

        // Flakes binned by their top row y (0..height): a stripe of rows a..b-1 only meets the
        // flakes whose y lies in a-63..b-1, or, for rows that wrapped past the bottom, in
        // a+height-63..b-1+height. Flakes only add (clamped at 65535, never below), so the order
        // of flakes and stripes does not change the bytes.
        const int32_t* first = binFirst.get();
        const int32_t* order = binOrder.get();
        MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
            auto drawFlake = [&](const Flake& fl) {
                const int32_t m = 3 * fl.s;
                for (int32_t j = m; j <= 63 - m; ++j) {
                    int32_t py = fl.y + j;
                    if (py >= height) py -= height;
                    if (py < y0 || py >= y1) continue;
                    uint16_t* row = dst + size_t(py) * size_t(width) * 3;
                    const uint16_t* shape = atlas + size_t(kCell * fl.s + j) * size_t(atlasW) * 3;
                    const uint16_t* modA = atlas + size_t(kCell * fl.ma + j) * size_t(atlasW) * 3;
                    const uint16_t* modB = atlas + size_t(kCell * fl.mb + j) * size_t(atlasW) * 3;
                    const uint16_t* modC = atlas + size_t(kCell * fl.mc + j) * size_t(atlasW) * 3;
                    for (int32_t kx = m; kx <= 63 - m; ++kx) {
                        int32_t px = fl.x + kx;
                        if (px >= width) px -= width;
                        if (px < 0 || px >= width) continue;
                        const int32_t A = shape[size_t(kCell * fl.a + kx) * 3 + 1];
                        const int32_t B = shape[size_t(kCell * fl.b + kx) * 3 + 1];
                        const int32_t C = shape[size_t(kCell * fl.c + kx) * 3 + 1];
                        const size_t mcol = size_t(512 + kx) * 3 + 1;
                        const int32_t MA = modA[mcol], MB = modB[mcol], MC = modC[mcol];
                        const int32_t add = ((fl.wa * (((A >> 1) * (MA >> 1)) >> 14)) >> 14) +
                                            ((fl.wb * (((B >> 1) * (MB >> 1)) >> 14)) >> 14) +
                                            ((fl.wc * (((C >> 1) * (MC >> 1)) >> 14)) >> 14);
                        uint16_t* d = row + size_t(px) * 3;
                        for (int ch = 0; ch < 3; ++ch) d[ch] = uint16_t(std::min(65535, int32_t(d[ch]) + add));
                    }
                }
            };
            // The two ranges of top rows, merged when they meet (pictures lower than a flake).
            int32_t lo1 = std::max(0, y0 - 63), hi1 = y1 - 1;
            int32_t lo2 = std::max(0, y0 + height - 63), hi2 = std::min(height, y1 - 1 + height);
            if (lo2 <= hi1 + 1) {
                hi1 = std::max(hi1, hi2);
                lo2 = 1, hi2 = 0;
            }
            for (int32_t y = lo1; y <= hi1; ++y)
                for (int32_t i = first[y]; i < first[y + 1]; ++i) drawFlake(table[size_t(order[i])]);
            for (int32_t y = lo2; y <= hi2; ++y)
                for (int32_t i = first[y]; i < first[y + 1]; ++i) drawFlake(table[size_t(order[i])]);
        });
    }

    if (saved) {
        rc = frame.BlendPass(saved, dst, dst, 4, 0);
        if (rc != MP_SUCCESS) return rc;
    }
    return frame.Finish();
}
