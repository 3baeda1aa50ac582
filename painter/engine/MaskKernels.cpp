// Whole-mask kernels of the selective painter: render, erode, dilate, median, blur, paste.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "PainterMasks.h"
#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/Blur.h"

namespace {

// Mask-to-ARGB lookup indexed by the top byte of a mask sample, rebuilt on every render under the
// engine lock.
uint32_t g_maskPalette[256];

double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Rows split into as many stripes as the engine has workers.
template <class Fn>
void ForWorkerRows(int64_t rows, Fn&& fn) {
    MP_ForTable(fn, rows);
}

enum class Filter { Erode, Dilate, Median };

// Orders the pair so a holds the smaller value and b the larger.
inline void Exchange(uint16_t& a, uint16_t& b) {
    const uint16_t lo = std::min(a, b);
    b = std::max(a, b);
    a = lo;
}

// Median of nine by the 19-exchange selection network.
inline uint16_t Median9(uint16_t p[9]) {
    Exchange(p[1], p[2]); Exchange(p[4], p[5]); Exchange(p[7], p[8]);
    Exchange(p[0], p[1]); Exchange(p[3], p[4]); Exchange(p[6], p[7]);
    Exchange(p[1], p[2]); Exchange(p[4], p[5]); Exchange(p[7], p[8]);
    Exchange(p[0], p[3]); Exchange(p[5], p[8]); Exchange(p[4], p[7]);
    Exchange(p[3], p[6]); Exchange(p[1], p[4]); Exchange(p[2], p[5]);
    Exchange(p[4], p[7]); Exchange(p[4], p[2]); Exchange(p[6], p[4]);
    Exchange(p[4], p[2]);
    return p[4];
}

// Computes rows y0 to y1 of one pass from src into dst; for pixels on the border the edge row or
// column is repeated as their outer neighbours.
void FilterRows(Filter filter, int width, int height, const uint16_t* src, uint16_t* dst,
                int32_t y0, int32_t y1) {
    const size_t w = size_t(width);
    for (int32_t y = y0; y < y1; ++y) {
        const uint16_t* rows[3] = {src + size_t(std::max(0, y - 1)) * w, src + size_t(y) * w,
                                   src + size_t(std::min(height - 1, y + 1)) * w};
        uint16_t* out = dst + size_t(y) * w;
        for (int x = 0; x < width; ++x) {
            const int xs[3] = {std::max(0, x - 1), x, std::min(width - 1, x + 1)};
            if (filter == Filter::Median) {
                uint16_t p[9];
                for (int j = 0; j < 3; ++j)
                    for (int i = 0; i < 3; ++i) p[3 * j + i] = rows[j][xs[i]];
                out[x] = Median9(p);
                continue;
            }
            const uint32_t c = rows[1][x];
            // Erode averages the centre with only its darker neighbours and dilate with only its
            // brighter ones, weighting edge-adjacent neighbours 16, diagonals 8 and the centre 1:
            // a centre of 1000 beside one darker 0 erodes to 1000/17 = 58.
            uint32_t sum = c, weights = 1;
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    if (i == 1 && j == 1) continue;
                    const uint32_t v = rows[j][xs[i]];
                    const bool joins = filter == Filter::Erode ? v < c : v > c;
                    if (!joins) continue;
                    const uint32_t wgt = (i == 1 || j == 1) ? 16 : 8;
                    sum += wgt * v;
                    weights += wgt;
                }
            // At most 97 weights times 65535, so the sum fits in 32 bits.
            out[x] = uint16_t(sum / weights);
        }
    }
}

// Passes alternate between two halves of the scratch block (the first reads the mask); the mask
// receives the last result only when the run was not aborted, so it never holds a partial pass.
int32_t RunFilter(Filter filter, int passes, int width, int height, uint16_t* mask) {
    if (mask == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    // Zero or negative pass counts leave the mask as it is.
    if (passes <= 0) return MP_SUCCESS;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (MP_UI_GetAbort()) return MP_ABORTED;
    const size_t n = size_t(width) * size_t(height);
    // A single pass reads the mask directly, so one half of scratch is enough.
    const int halves = passes > 1 ? 2 : 1;
    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(uint64_t(n) * 2u * halves));
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    const uint16_t* src = mask;
    uint16_t* dst = scratch;
    for (int pass = 0; pass < passes; ++pass) {
        ForWorkerRows(height, [&](int32_t y0, int32_t y1) {
            FilterRows(filter, width, height, src, dst, y0, y1);
        });
        // Abort returns before the copy, leaving the mask as it was before the run.
        if (MP_UI_GetAbort()) return MP_ABORTED;
        src = dst;
        // The next pass reads this output and writes into the other half.
        dst = (dst == scratch) ? scratch + n : scratch;
    }
    std::memcpy(mask, src, n * 2u);
    return MP_SUCCESS;
}

}  // namespace

void MP_UI_RenderMaskToARGB32(int maskWidth, int maskHeight, int x0, int y0, int x1, int y1,
                              int outWidth, int outHeight, const uint16_t* mask, uint32_t* out,
                              int translucent, float gamma, int tintRed, int tintGreen,
                              int tintBlue) {
    if (mask == nullptr || out == nullptr || maskWidth < 1 || maskHeight < 1 || outWidth < 1 ||
        outHeight < 1)
        return;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    // NaN gamma is treated as 1.
    const double g = std::isnan(gamma) ? 1.0 : std::clamp(double(gamma), 0.001, 1.0e9);
    const uint32_t tr = uint32_t(std::clamp(tintRed, 0, 255));
    const uint32_t tg = uint32_t(std::clamp(tintGreen, 0, 255));
    const uint32_t tb = uint32_t(std::clamp(tintBlue, 0, 255));
    // Each palette entry raises i/255 to gamma, then scales each colour byte by tint/256, so tint
    // 255 maps 255 to 254.
    for (int i = 0; i < 256; ++i) {
        const uint32_t v = uint32_t(std::pow(i / 255.0, g) * 255.0);
        // Translucent output puts the level in alpha as well; otherwise alpha is opaque.
        const uint32_t e = translucent ? v * 0x01010101u : 0xFF000000u + v * 0x010101u;
        const uint32_t r = (((e >> 16) & 0xFF) * tr) >> 8;
        const uint32_t gr = (((e >> 8) & 0xFF) * tg) >> 8;
        const uint32_t b = ((e & 0xFF) * tb) >> 8;
        g_maskPalette[i] = (e & 0xFF000000u) | (r << 16) | (gr << 8) | b;
    }
    // The rectangle is clipped to the mask, then to the output size: x0=10 and x1=500 with
    // outWidth 100 gives x1=110.
    x0 = std::clamp(x0, 0, maskWidth);
    x1 = std::clamp(x1, 0, maskWidth);
    y0 = std::clamp(y0, 0, maskHeight);
    y1 = std::clamp(y1, 0, maskHeight);
    // The output holds outWidth x outHeight words: the rectangle is clipped to it.
    x1 = std::min<int64_t>(x1, int64_t(x0) + outWidth);
    y1 = std::min<int64_t>(y1, int64_t(y0) + outHeight);
    if (x1 <= x0 || y1 <= y0) return;
    ForWorkerRows(y1 - y0, [&](int32_t r0, int32_t r1) {
        for (int32_t r = r0; r < r1; ++r) {
            const uint16_t* m = mask + size_t(y0 + r) * size_t(maskWidth);
            uint32_t* o = out + size_t(r) * size_t(outWidth);
            // Output row r, column x-x0 shows mask pixel (x, y0+r), coloured by its top 8 bits.
            for (int x = x0; x < x1; ++x) o[x - x0] = g_maskPalette[m[x] >> 8];
        }
    });
}

int32_t MP_MT_CalcSPGrey16Erode(int passes, int width, int height, uint16_t* mask) {
    return RunFilter(Filter::Erode, passes, width, height, mask);
}

int32_t MP_MT_CalcSPGrey16Dilate(int passes, int width, int height, uint16_t* mask) {
    const double t0 = NowMs();
    const int32_t r = RunFilter(Filter::Dilate, passes, width, height, mask);
    if (MP_UI_GetLogOutput()) std::printf("MP_MT_CalcSPGrey16Dilate: %11.4f ms \r\n", NowMs() - t0);
    return r;
}

int32_t MP_MT_CalcGrey16Median3x3(int passes, int width, int height, uint16_t* mask) {
    return RunFilter(Filter::Median, passes, width, height, mask);
}

// Blurs the mask in place with a kernel scaled to its longer side: for 6000 pixels strong gives 85
// over 3 passes and weak 28 over 2, and small images use at least 18 or 6.
int32_t MP_UI_CalcSPGrey16Blur(int strong, int width, int height, uint16_t* mask) {
    if (width <= 0 || height <= 0) return MP_NORESOLUTION;
    if (mask == nullptr) return MP_ZEROPOINTER;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const int L = std::max(width, height);
    const int size = strong ? std::max(L / 70, 18) : std::max(L / 210, 6);
    const int passes = strong ? 3 : 2;
    const int32_t r = MP_MT_BlurUnsignedShortBufferKernelSize(size, passes, width, height, mask,
                                                              mask, 2, 2);
    // Only out of memory is reported; any other blur result counts as success.
    return r == MP_OUTOFMEMORY ? r : MP_SUCCESS;
}

// Combines src into dst per pixel: mode 0 copies, 1 keeps the larger, 2 the smaller and 3 the
// absolute difference; other modes change nothing.
int32_t MP_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const uint16_t* src,
                                       uint16_t* dst) {
    if (src == nullptr || dst == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    if (mode < 0 || mode > 3) return MP_SUCCESS;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const double t0 = NowMs();
    const size_t w = size_t(width);
    ForWorkerRows(height, [&](int32_t y0, int32_t y1) {
        const size_t a = size_t(y0) * w, b = size_t(y1) * w;
        for (size_t i = a; i < b; ++i) {
            const uint16_t s = src[i], d = dst[i];
            switch (mode) {
                case 0: dst[i] = s; break;
                case 1: dst[i] = std::max(d, s); break;
                case 2: dst[i] = std::min(d, s); break;
                default: dst[i] = uint16_t(d > s ? d - s : s - d); break;
            }
        }
    });
    if (MP_UI_GetLogOutput())
        std::printf("%11.4f ms MP_MT_CalcSPGrey16PasteBoolean \r\n", NowMs() - t0);
    return MP_SUCCESS;
}
