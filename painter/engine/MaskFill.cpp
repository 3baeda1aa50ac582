// Flood fill of a grey16 mask and masks picked by colour or luminance.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "PainterMasks.h"
#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/Blur.h"

namespace {

double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

struct Point {
    int32_t x, y;
};

// The cached analysis image of the picks and what it was made from.
struct CreateMaskCache {
    // Analysis image of width*height interleaved RGB48 pixels, allocated with malloc and freed by
    // MP_UI_ReleaseCreateMaskBuffer.
    uint16_t* buffer = nullptr;
    int width = 0;
    int height = -1;
    int mode = -1;
    // Compared by address only, so a caller that rewrites the same picture must change generation
    // for the cache to be rebuilt.
    const uint16_t* picture = nullptr;
    uint64_t generation = 0;
} g_createMask;

// Pick weight by distance, filled by Pick before each pick and read by its parallel pass, both
// under the engine lock.
uint32_t g_pickRamp[65536];

}  // namespace

// Fills with value v the 4-connected region around (ipx, ipy) whose samples are below v; samples
// at or above v act as walls and keep their values.
void MP_UI_FillMaskAtPos(int ipx, int ipy, int isizex, int isizey, uint16_t* mask,
                         uint32_t opacity) {
    if (MP_UI_GetLogOutput())
        std::printf("MP_UI_FillMaskAtPos(ipx=%d, ipy=%d, isizex=%d, isizey=%d, *mask=%d, opacity=%d) \r\n",
                    ipx, ipy, isizex, isizey, mask ? 1 : 0, int(opacity));
    // The fill value is the low 16 bits of opacity minus 192, floored at zero: opacity 1000 gives
    // 808, and any opacity up to 192 gives 0, which returns without filling.
    const int32_t o = int32_t(opacity & 0xFFFFu) - 192;
    const uint16_t v = uint16_t(o > 0 ? o : 0);
    if (mask == nullptr || isizex < 1 || isizey < 1 || v == 0) return;
    if (ipx < 0 || ipy < 0 || ipx >= isizex || ipy >= isizey) return;
    const size_t w = size_t(isizex), h = size_t(isizey);
    // A seed that already reaches the fill value is a barrier itself: nothing to fill from it.
    if (mask[size_t(ipy) * w + size_t(ipx)] >= v) return;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (MP_UI_GetAbort()) return;
    // The work grid is padded by one cell on every side so neighbour lookups never leave it; cell
    // codes are 0 open, 1 wall, 2 filled.
    const size_t ww = w + 2;
    double t0 = NowMs();
    // One byte per padded cell: (w+2)*(h+2).
    auto* work = static_cast<uint8_t*>(MP_GetScratchBuffer(uint64_t(ww) * (h + 2)));
    if (work == nullptr) return;
    std::vector<Point> current, next;
    try {
        // Starting capacity only; push_back grows the lists past it, and a failed allocation here
        // leaves the mask unchanged.
        const size_t room = (w + h + 1) * 4;
        current.reserve(room);
        next.reserve(room);
    } catch (const std::bad_alloc&) {
        return;
    }
    // Marks each interior cell as wall when its mask sample already reaches v, in parallel row
    // stripes.
    MP_ForTable([&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            const uint16_t* m = mask + size_t(y) * w;
            uint8_t* r = work + size_t(y + 1) * ww + 1;
            for (size_t x = 0; x < w; ++x) r[x] = m[x] >= v ? 1 : 0;
        }
    }, int64_t(h));
    // Top and bottom padding rows, then left and right padding columns, are walls so the scans
    // below stop at the image edge.
    std::memset(work, 1, ww);
    std::memset(work + (h + 1) * ww, 1, ww);
    for (size_t y = 1; y <= h; ++y) work[y * ww] = work[y * ww + ww - 1] = 1;
    if (MP_UI_GetAbort()) return;
    const double t1 = NowMs();

    // Lists grow when a generation needs more room than planned (they never overflow).
    work[size_t(ipy + 1) * ww + size_t(ipx + 1)] = 2;
    // The seed, marked filled just above, forms the first generation.
    current.push_back({ipx, ipy});
    // Guard on the generation count; cells only go from open to filled, so the loop otherwise ends
    // when a generation queues nothing.
    const int64_t maxGenerations = int64_t(isizex) * int64_t(isizey);
    int64_t generations = 0;
    size_t maxAmount = 1;
    try {
        while (!current.empty() && generations < maxGenerations) {
            next.clear();
            for (const Point p : current) {
                // Shift from mask coordinates to padded ones.
                const size_t px = size_t(p.x + 1), py = size_t(p.y + 1);
                uint8_t* up = work + (py - 1) * ww + px;
                // Each cell is marked before it is queued, so no cell enters the next list twice.
                if (*up == 0) { *up = 2; next.push_back({p.x, p.y - 1}); }
                uint8_t* down = work + (py + 1) * ww + px;
                if (*down == 0) { *down = 2; next.push_back({p.x, p.y + 1}); }
                uint8_t* row = work + py * ww;
                // Horizontal neighbours are claimed as whole runs up to a wall or filled cell, so
                // one point can queue a long row segment in one step; x-1 turns each padded column
                // back into a mask column.
                for (size_t x = px - 1; row[x] == 0; --x) {
                    row[x] = 2;
                    next.push_back({int32_t(x) - 1, p.y});
                }
                for (size_t x = px + 1; row[x] == 0; ++x) {
                    row[x] = 2;
                    next.push_back({int32_t(x) - 1, p.y});
                }
            }
            ++generations;
            // Largest list size, used only in the log.
            maxAmount = std::max(maxAmount, next.size());
            std::swap(current, next);
        }
    } catch (const std::bad_alloc&) {
        return;  // the mask is untouched until the final pass
    }
    const double t2 = NowMs();
    if (MP_UI_GetAbort()) return;
    // Writes v into every cell marked filled; all other samples keep their values.
    MP_ForTable([&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            uint16_t* m = mask + size_t(y) * w;
            const uint8_t* r = work + size_t(y + 1) * ww + 1;
            for (size_t x = 0; x < w; ++x)
                if (r[x] == 2) m[x] = v;
        }
    }, int64_t(h));
    const double t3 = NowMs();
    // Assigning empty vectors releases their storage inside the timed free step.
    current = {};
    next = {};
    if (MP_UI_GetLogOutput()) {
        std::printf("Prepare Buffer.. %10.4f ms \r\n", t1 - t0);
        std::printf("Flood fill...... %10.4f ms - Iterations: %d  MaxAm: %d\r\n", t2 - t1,
                    int(generations), int(maxAmount));
        std::printf("Finalize Buffer. %10.4f ms \r\n", t3 - t2);
        std::printf("Free Memory..... %10.4f ms \r\n", NowMs() - t3);
    }
}

// Mean RGB of the (2n+1)x(2n+1) window centred on (x, y) in an interleaved RGB48 image; n=3
// averages 49 samples.
void MP_CalcRGB48WindowMean(int x, int y, int width, int height, const uint16_t* image, int n,
                            int* red, int* green, int* blue) {
    int64_t sr = 0, sg = 0, sb = 0, count = 0;
    if (image != nullptr && width > 0 && height > 0) {
        n = std::clamp(n, 0, 4096);
        for (int j = -n; j <= n; ++j)
            for (int i = -n; i <= n; ++i) {
                // Coordinates past the edge are clamped, so edge pixels count several times rather
                // than the window shrinking.
                const int xx = std::clamp(x + i, 0, width - 1);
                const int yy = std::clamp(y + j, 0, height - 1);
                const uint16_t* p = image + (size_t(yy) * size_t(width) + size_t(xx)) * 3;
                sr += p[0];
                sg += p[1];
                sb += p[2];
                ++count;
            }
    }
    // With no image or size the sums stay zero and every requested output is 0.
    if (count == 0) count = 1;
    if (red) *red = int(sr / count);
    if (green) *green = int(sg / count);
    if (blue) *blue = int(sb / count);
}

// Frees the analysis image and resets every field to its default, so the next allocation always
// rebuilds.
void MP_UI_ReleaseCreateMaskBuffer() {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (MP_UI_GetLogOutput() == 1) std::printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
    std::free(g_createMask.buffer);
    g_createMask = CreateMaskCache{};
}

// After a release these report width 0 and height -1.
void MP_UI_GetCreateMaskBufferSize(int* width, int* height) {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (width) *width = g_createMask.width;
    if (height) *height = g_createMask.height;
}

// Returns the blurred analysis image for picture, reusing the cached one when size, mode, picture
// address and generation all match; the buffer stays owned by the cache.
const uint16_t* MP_UI_AllocCreateMaskBuffer(int width, int height, const uint16_t* picture,
                                            int mode, uint64_t generation) {
    if (picture == nullptr || width < 1 || height < 1) return nullptr;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    CreateMaskCache& c = g_createMask;
    if (c.buffer && c.width == width && c.height == height && c.mode == mode &&
        c.picture == picture && c.generation == generation)
        return c.buffer;
    // The engine lock is already held here; the recursive mutex lets the release take it again.
    MP_UI_ReleaseCreateMaskBuffer();
    const size_t n = size_t(width) * size_t(height);
    // Six bytes per pixel: three 16-bit channels.
    auto* buffer = static_cast<uint16_t*>(std::malloc(n * 6u));
    if (buffer == nullptr) return nullptr;
    // Mode 0 keeps the picture's colours and is used for luminance picks.
    if (mode == 0) {
        std::memcpy(buffer, picture, n * 6u);
    } else {
        MP_ForTable([&](int32_t y0, int32_t y1) {
            const size_t a = size_t(y0) * size_t(width), b = size_t(y1) * size_t(width);
            for (size_t i = a; i < b; ++i) {
                const uint16_t* s = picture + 3 * i;
                // Other modes square each channel, add 0.001 and scale the triple to length 65535,
                // removing brightness: a grey or black pixel becomes about 37837 in every channel,
                // and the 0.001 keeps black from dividing by zero.
                const float r = s[0] / 65535.0f, g = s[1] / 65535.0f, bl = s[2] / 65535.0f;
                const float r2 = 0.001f + r * r, g2 = 0.001f + g * g, b2 = 0.001f + bl * bl;
                const float k = 65535.0f / std::sqrt(r2 * r2 + g2 * g2 + b2 * b2);
                buffer[3 * i] = MP_ClampSample(r2 * k);
                buffer[3 * i + 1] = MP_ClampSample(g2 * k);
                buffer[3 * i + 2] = MP_ClampSample(b2 * k);
            }
        }, height);
    }
    // Blur size from megapixels: a 2 MP image uses 2, 12 MP uses 4, 24 MP uses 6.
    const double P = double(width) * double(height) / 1000000.0;
    const int kernel = P < 3 ? 2 : (P < 18 ? 4 : 6);
    if (MP_MT_BlurRGB48BufferKernelSize(kernel, 2, width, height, buffer, buffer, 6, 6) ==
        MP_OUTOFMEMORY) {
        std::free(buffer);
        return nullptr;
    }
    if (MP_UI_GetLogOutput() == 1)
        std::printf("MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: %d \r\n", kernel);
    // The cache fields are set only after a complete build.
    c.buffer = buffer;
    c.width = width;
    c.height = height;
    c.mode = mode;
    c.picture = picture;
    c.generation = generation;
    return buffer;
}

namespace {

// Writes into q.mask a weight for each pixel by its distance from the mean of the 7x7 window at
// (q.x, q.y) in the analysis image, measured by colour or by luminance.
int32_t Pick(const SCreateMaskRequest& q, bool colour) {
    if (q.mask == nullptr || q.picture == nullptr) return MP_ZEROPOINTER;
    if (q.width < 1 || q.height < 1) return MP_NORESOLUTION;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const double t0 = NowMs();
    const float t = std::isnan(q.tolerance) ? 0.0f : std::clamp(q.tolerance, 0.0f, 1.0f);
    // The cutoff grows with the square of tolerance: 0.5 gives 4095, and 0 still gives 1 so an
    // exact match passes.
    const int32_t h = std::max(1, int32_t(t * t * 16383.0f));
    for (int32_t k = 0; k < 65536; ++k)
        g_pickRamp[k] = k < h ? uint32_t((int64_t(h) * 65535 - int64_t(k) * 65535) / h) : 0u;
    const uint16_t* a =
        MP_UI_AllocCreateMaskBuffer(q.width, q.height, q.picture, colour ? 1 : 0, q.generation);
    if (a == nullptr) return MP_OUTOFMEMORY;
    if (MP_UI_GetAbort()) return MP_ABORTED;
    int R = 0, G = 0, B = 0;
    MP_CalcRGB48WindowMean(q.x, q.y, q.width, q.height, a, 3, &R, &G, &B);
    // Target luminance counts green twice: (R + 2G + B) / 4.
    const int lumTarget = (R + 2 * G + B) >> 2;
    const bool replace = q.replace != 0;
    MP_ForTable([&](int32_t y0, int32_t y1) {
        const size_t s = size_t(y0) * size_t(q.width), e = size_t(y1) * size_t(q.width);
        for (size_t i = s; i < e; ++i) {
            const int r = a[3 * i], g = a[3 * i + 1], b = a[3 * i + 2];
            // Colour distance sums the channel differences with green doubled, divided by 16;
            // luminance distance is the luminance difference divided by 4.
            const int d = colour ? (std::abs(B - b) + 2 * std::abs(G - g) + std::abs(R - r)) >> 4
                                 : std::abs(lumTarget - ((r + 2 * g + b) >> 2)) >> 2;
            if (d < h) {
                const uint16_t v = uint16_t(g_pickRamp[d]);
                // Replace mode overwrites; otherwise the larger of old and new weight is kept,
                // adding the pick to the mask.
                q.mask[i] = replace ? v : std::max(q.mask[i], v);
            } else if (replace) {
                q.mask[i] = 0;
            }
        }
    }, q.height);
    if (MP_UI_GetLogOutput() == 1)
        std::printf(colour ? "MP_UI_CreateMaskAtPosFromColor %10.4f ms \r\n"
                           : "MP_UI_CreateMaskAtPosFromLuminance %10.4f ms \r\n",
                    NowMs() - t0);
    return MP_SUCCESS;
}

}  // namespace

int32_t MP_UI_CreateMaskAtPosFromColor(const SCreateMaskRequest& request) {
    return Pick(request, true);
}

int32_t MP_UI_CreateMaskAtPosFromLuminance(const SCreateMaskRequest& request) {
    return Pick(request, false);
}

int32_t MP_UI_CreateMaskAtPos(int kind, int mode, int x, int y, int width, int height,
                              uint16_t* mask, const uint16_t* picture, float tolerance,
                              uint64_t generation) {
    // Kind 1 picks by colour and kind 0 by luminance; any other kind returns -99.
    if (kind != 0 && kind != 1) return -99;
    SCreateMaskRequest q;
    // Mode 1 adds to the mask; any other mode replaces it.
    q.replace = mode != 1 ? 1 : 0;
    q.x = x;
    q.y = y;
    q.width = width;
    q.height = height;
    q.mask = mask;
    q.picture = picture;
    q.tolerance = tolerance;
    q.generation = generation;
    return kind == 1 ? MP_UI_CreateMaskAtPosFromColor(q) : MP_UI_CreateMaskAtPosFromLuminance(q);
}
