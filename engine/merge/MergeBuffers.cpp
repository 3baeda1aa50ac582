/*
 * Counts how many full-frame buffers fit in the memory the kernel reports as available, and
 * shrinks signed 16-bit planes by box averaging. MP_UI_CountFreeImageBuffers feeds the
 * /proc/meminfo figure into the pure counting rule, so the rule can also be run on any byte count.
 * The downscaler keeps no state and reads source rows sw samples apart.
 */
#include "engine/merge/MergeBuffers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

int MP_CountBuffersForMemory(uint64_t availableBytes, int width, int height, int bytesPerPixel) {
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0) return 1;
    const uint64_t size = uint64_t(width) * uint64_t(height) * uint64_t(bytesPerPixel);
    if (availableBytes <= 65536) return 1;
    // Example: 1 GiB plus the 64 KiB reserve over a 4000 x 3000 x 6-byte frame (72,000,000 bytes)
    // gives k = 14; a k of 0 or 1 still reports 1.
    const uint64_t k = (availableBytes - 65536) / size;
    if (k < 2) return 1;
    return int(std::min<uint64_t>(k, 32));
}

uint64_t MP_GetAvailableMemoryBytes() {
    std::FILE* f = std::fopen("/proc/meminfo", "r");
    if (!f) return 0;
    char line[256];
    uint64_t result = 0;
    while (std::fgets(line, sizeof line, f)) {
        unsigned long long kb = 0;
        // The first MemAvailable line wins; without one the result stays 0.
        if (std::sscanf(line, "MemAvailable: %llu kB", &kb) == 1) {
            result = uint64_t(kb) * 1024;
            break;
        }
    }
    std::fclose(f);
    return result;
}

int MP_UI_CountFreeImageBuffers(int width, int height, int bytesPerPixel) {
    return MP_CountBuffersForMemory(MP_GetAvailableMemoryBytes(), width, height, bytesPerPixel);
}

void MP_UI_BoxDownscaleMono16(float targetWidth, float targetHeight, float targetStride,
                              float sourceWidth, float sourceHeight, float x0, float y0, float x1,
                              float y1, const int16_t* source, int16_t* target) {
    if (!source || !target) return;
    if (!(targetWidth >= 1.0f) || !(targetHeight >= 1.0f)) return;  // also NaN
    const int tw = int(targetWidth), th = int(targetHeight);
    const int stride = std::isfinite(targetStride) && targetStride >= targetWidth ? int(targetStride) : tw;
    const int sw = std::isfinite(sourceWidth) && sourceWidth > 0 ? int(sourceWidth) : 0;
    const int sh = std::isfinite(sourceHeight) && sourceHeight > 0 ? int(sourceHeight) : 0;
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    const float stepY = (y1 - y0) / targetHeight;
    const float stepX = (x1 - x0) / targetWidth;
    // The window reaches trunc(step / 2) pixels either side of the cell's start, not its centre:
    // 4000 columns onto 400 give step 10, and target column 3 averages source columns 25..35.
    const int halfY = int(stepY * 0.5f), halfX = int(stepX * 0.5f);
    const int ix0 = int(x0), iy0 = int(y0);
    for (int i = 0; i < th; ++i) {
        const int cy = iy0 + int(stepY * float(i));
        const int ra = std::max(cy - halfY, 0), rb = std::min(cy + halfY, sh - 1);
        int16_t* out = target + size_t(i) * size_t(stride);
        for (int j = 0; j < tw; ++j) {
            const int cx = ix0 + int(stepX * float(j));
            const int ca = std::max(cx - halfX, 0), cb = std::min(cx + halfX, sw - 1);
            // An invalid source side makes sw or sh 0, so the upper bound is -1 and the pixel
            // becomes 0.
            if (rb < ra || cb < ca) {
                out[j] = 0;
                continue;
            }
            int64_t sum = 0;
            for (int r = ra; r <= rb; ++r) {
                const int16_t* row = source + size_t(r) * size_t(sw);
                for (int c = ca; c <= cb; ++c) sum += row[c];
            }
            const int count = (cb - ca + 1) * (rb - ra + 1);
            const float inv = float(1.0 / double(count));
            // std::trunc rounds toward zero: an average of -7.5 becomes -7.
            out[j] = int16_t(std::trunc(float(sum) * inv));
        }
    }
}
