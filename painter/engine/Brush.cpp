// Edge-aware brush: the 1414 x 1414 brush stamp around the cursor (ray cast or fill, stopped by
// the local contrast of the picture) and its application to a grey16 mask.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

#include "PainterMasks.h"
#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/Blur.h"

namespace {

constexpr int N = MP_BRUSH_SIZE;
constexpr int C = MP_BRUSH_CENTRE;
constexpr size_t kPixels = size_t(N) * N;
constexpr int kFillRoom = 11311;
constexpr int64_t kFillGenerations = 1999396;

struct BrushBuffers {
    std::vector<uint16_t> stamp = std::vector<uint16_t>(kPixels, 0);
    std::vector<uint16_t> patch;
    std::vector<uint16_t> patchWork;
    std::vector<uint16_t> edge;
    std::vector<uint8_t> reach;
    std::vector<uint16_t> stampWork;
    std::vector<uint16_t> penalty = std::vector<uint16_t>(65536, 0);
    float penaltyTerm = -1.0f;
    // Rows [r0, r1) and columns [c0, c1) of the stamp holding weights of 8 and more: only
    // there can an application change the mask (f = w >> 3 is 0 elsewhere).
    int r0 = 0, r1 = 0, c0 = 0, c1 = 0;
};

BrushBuffers& Buffers() {
    static BrushBuffers b;
    return b;
}

// Counts the stamps made, so that a caller can tell whether the stamp it made last is still
// the one held.
std::atomic<uint64_t> g_stampSerial{0};

// The work buffers of a stamp (about 45 MB), held from the first stamp on. False when they
// cannot be had.
bool AllocateWork(BrushBuffers& B) {
    try {
        B.patch.resize(kPixels * 3);
        B.patchWork.resize(kPixels * 3);
        B.edge.resize(kPixels);
        B.reach.resize(kPixels);
        B.stampWork.resize(kPixels);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// The rows and columns of the stamp where an application can change the mask.
void FindStampReach(BrushBuffers& B) {
    std::vector<uint16_t> colMax(size_t(N), 0);
    int r0 = N, r1 = 0;
    const uint16_t* st = B.stamp.data();
    for (int j = 0; j < N; ++j) {
        const uint16_t* row = st + size_t(j) * N;
        uint16_t rowMax = 0;
        for (int i = 0; i < N; ++i) {
            rowMax = std::max(rowMax, row[i]);
            colMax[size_t(i)] = std::max(colMax[size_t(i)], row[i]);
        }
        if (rowMax >= 8) {
            r0 = std::min(r0, j);
            r1 = j + 1;
        }
    }
    int c0 = N, c1 = 0;
    for (int i = 0; i < N; ++i)
        if (colMax[size_t(i)] >= 8) {
            c0 = std::min(c0, i);
            c1 = i + 1;
        }
    if (r1 <= r0 || c1 <= c0) r0 = r1 = c0 = c1 = 0;
    B.r0 = r0;
    B.r1 = r1;
    B.c0 = c0;
    B.c1 = c1;
}

inline float Unit(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// Raises a stamp pixel to v; rays of different tasks may meet on the same pixel, so the maximum
// is taken atomically and the result does not depend on their order.
inline void RaiseTo(uint16_t* p, uint16_t v) {
    std::atomic_ref<uint16_t> a(*p);
    uint16_t cur = a.load(std::memory_order_relaxed);
    while (cur < v && !a.compare_exchange_weak(cur, v, std::memory_order_relaxed)) {
    }
}

// Largest absolute channel difference between the pixel and the 12 pixels at a city-block
// distance of 1 or 2. Only pixels inside the circle (at most 704 from the centre) are asked
// for, so every neighbour lies inside the patch and no clamping is needed.
inline uint16_t LocalContrast(const uint16_t* patch, int row, int col) {
    static constexpr ptrdiff_t kOffsets[12] = {
        -2 * N * 3, (-N - 1) * 3, -N * 3, (-N + 1) * 3, -2 * 3, -1 * 3,
        1 * 3,      2 * 3,        (N - 1) * 3, N * 3, (N + 1) * 3, 2 * N * 3};
    const uint16_t* c = patch + (size_t(row) * N + col) * 3;
    int best = 0;
    for (ptrdiff_t o : kOffsets) {
        const uint16_t* q = c + o;
        best = std::max({best, std::abs(int(c[0]) - int(q[0])), std::abs(int(c[1]) - int(q[1])),
                         std::abs(int(c[2]) - int(q[2]))});
    }
    return uint16_t(best);
}

}  // namespace

SBrushValues MP_CalcBrushValues(float s, float e, float f) {
    s = Unit(s);
    e = Unit(e);
    f = Unit(f);
    SBrushValues b;
    b.radius = std::max(1, int(s * 705.0f));
    b.radius2 = std::max<int64_t>(1, int64_t(b.radius) * b.radius);
    if (e < 0.001f) e = 0.0f;
    b.edgeTerm = e > 0.0f ? std::pow(e, 0.166f) : 0.0f;
    const float m = b.edgeTerm;
    b.threshold = m < 0.001f ? 65536 : int((1.0f - m) * 16384.0f + (1.0f - 0.99f * m) * 2048.0f);
    b.softKernel = int(std::pow(f, 1.5f) * float(b.radius) * 0.1f);
    return b;
}

const uint16_t* MP_UI_GetBrushStamp() { return Buffers().stamp.data(); }

uint64_t MP_UI_GetBrushStampSerial() { return g_stampSerial.load(); }

void MP_UI_PrepareBrushWork() {
    {
        std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        if (!Buffers().stampWork.empty()) return;
    }
    // Allocated and faulted in (the zeros a resize writes, as in the first stamp) without the
    // engine's lock, so that a stamp made meanwhile does not wait; handed over only when that
    // stamp did not allocate its own.
    BrushBuffers work;
    if (!AllocateWork(work)) return;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    BrushBuffers& B = Buffers();
    if (!B.stampWork.empty()) return;
    B.patch.swap(work.patch);
    B.patchWork.swap(work.patchWork);
    B.edge.swap(work.edge);
    B.reach.swap(work.reach);
    B.stampWork.swap(work.stampWork);
}

void MP_UI_CalcBrushStamp(int brushMode, int x, int y, int width, int height,
                          const uint16_t* picture, float s, float o, float e, float f) {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    BrushBuffers& B = Buffers();
    const SBrushValues v = MP_CalcBrushValues(s, e, f);
    s = Unit(s);
    o = Unit(o);
    const int R = v.radius;
    const float m = v.edgeTerm;
    const int T = v.threshold;
    if (!AllocateWork(B)) return;
    if (m != B.penaltyTerm) {
        uint16_t* pen = B.penalty.data();
        const double ex = 1.0 - m / 4.0;
        MP_ForTable([&](int32_t k0, int32_t k1) {
            for (int32_t k = k0; k < k1; ++k)
                pen[k] = MP_ClampSample(double(m) * 65535.0 * std::pow(k / 65535.0, ex));
        });
        B.penaltyTerm = m;
    }
    // Patch of the picture around the cursor, borders repeated.
    uint16_t* patch = B.patch.data();
    if (picture != nullptr && width > 0 && height > 0) {
        MP_ForTable([&](int32_t j0, int32_t j1) {
            for (int32_t j = j0; j < j1; ++j) {
                const int py = std::clamp(y + j - C, 0, height - 1);
                const uint16_t* srow = picture + size_t(py) * size_t(width) * 3;
                uint16_t* prow = patch + size_t(j) * N * 3;
                // Columns on the picture in one run, the rest repeat the border pixels.
                const int i0 = std::clamp(C - x, 0, N), i1 = std::clamp(C - x + width, 0, N);
                for (int i = 0; i < i0; ++i) std::memcpy(prow + size_t(i) * 3, srow, 6);
                if (i1 > i0)
                    std::memcpy(prow + size_t(i0) * 3, srow + size_t(x + i0 - C) * 3,
                                size_t(i1 - i0) * 6);
                for (int i = std::max(i0, i1); i < N; ++i)
                    std::memcpy(prow + size_t(i) * 3, srow + size_t(width - 1) * 3, 6);
            }
        }, N);
    } else {
        std::fill(B.patch.begin(), B.patch.end(), 0);
    }
    if (R >= 3) {
        uint16_t* band = patch + size_t(709 - R) * N * 3;
        MP_MT_BlurRGB48BufferKernelSizeWork(4, 1, N, 2 * R - 4, band, band, 6, 6,
                                            B.patchWork.data());
    }
    // Edge map: local contrast inside the brush circle, 65535 outside.
    uint16_t* edge = B.edge.data();
    const int Re = std::max(1, int(s * 704.0f));
    MP_ForTable([&](int32_t n0, int32_t n1) {
        for (int32_t n = n0; n < n1; ++n) {
            uint16_t* row = edge + size_t(n) * N;
            std::fill(row, row + N, 65535);
            const int dy = n - C;
            if (std::abs(dy) > Re) continue;
            const int hw = int(std::sqrt(double(Re) * Re - double(dy) * dy));
            for (int c = C - hw; c <= C - 1 + hw; ++c) row[c] = LocalContrast(patch, n, c);
        }
    }, N);

    uint16_t* stamp = B.stamp.data();
    const uint16_t* pen = B.penalty.data();
    if (brushMode == 1) {
        std::fill(B.stamp.begin(), B.stamp.end(), 0);
        const int rays = int(R * 6.2831855f);
        const int64_t strength = int64_t(o * 16384.0f);
        MP_ForTable([&](int32_t k0, int32_t k1) {
            for (int32_t k = k0; k < k1; ++k) {
                const double a = 2.0 * M_PI * double(k) / double(rays);
                const int ex = -int(std::sin(a) * R), ey = -int(std::cos(a) * R);
                const double L = std::sqrt(double(ex) * ex + double(ey) * ey);
                if (L <= 0.0) continue;  // a ray without direction paints nothing
                const int32_t sx = int32_t(ex / L * 65536.0), sy = int32_t(ey / L * 65536.0);
                const int64_t loss = int64_t(65536.0 / L);
                int64_t px = int64_t(C) << 16, py = int64_t(C) << 16;
                int64_t energy = 65535;
                while (energy > 0) {
                    const int cx = int(px >> 16), cy = int(py >> 16);
                    // The last steps may run past the circle: they end at the stamp's border.
                    if (cx < 1 || cy < 1 || cx > N - 2 || cy > N - 2) break;
                    const uint16_t val = uint16_t((energy * strength) >> 14);
                    uint16_t* p = stamp + size_t(cy) * N + cx;
                    RaiseTo(p, val);
                    RaiseTo(p - N, val);
                    RaiseTo(p + N, val);
                    RaiseTo(p - 1, val);
                    RaiseTo(p + 1, val);
                    const int ev = edge[size_t(cy) * N + cx];
                    if (ev > T) energy -= pen[ev - T];
                    energy -= loss;
                    px += sx;
                    py += sy;
                }
            }
        }, rays);
    } else if (brushMode == 2) {
        std::fill(B.stamp.begin(), B.stamp.end(), 0);
        uint8_t* reach = B.reach.data();
        const int64_t R2 = v.radius2;
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c) {
                const int64_t dx = c - C, dy = r - C;
                reach[size_t(r) * N + c] = dx * dx + dy * dy > R2 ? 1 : 0;
            }
        const double S = double(o) * 65535.0;
        stamp[size_t(C) * N + C] = MP_ClampSample(S);
        reach[size_t(C) * N + C] = 2;
        std::vector<std::pair<int16_t, int16_t>> cur, next;
        cur.reserve(kFillRoom + 1);
        next.reserve(kFillRoom + 1);
        cur.push_back({int16_t(C), int16_t(C)});
        static constexpr int kDirs[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
        for (int64_t gen = 0; !cur.empty() && gen < kFillGenerations; ++gen) {
            next.clear();
            for (const auto& p : cur)
                for (const auto& d : kDirs) {
                    const int c = p.first + d[0], r = p.second + d[1];
                    const size_t i = size_t(r) * N + c;
                    if (reach[i] != 0 || edge[i] >= T || int(next.size()) >= kFillRoom) continue;
                    reach[i] = 2;
                    const int64_t dx = c - C, dy = r - C;
                    stamp[i] = MP_ClampSample(S / double(R2) * double(R2 - dx * dx - dy * dy));
                    next.push_back({int16_t(c), int16_t(r)});
                }
            std::swap(cur, next);
        }
    }
    const int K = v.softKernel;
    if (K == 1)
        MP_MT_BlurUnsignedShortBufferKernelSizeWork(1, 1, N, N, stamp, stamp, 2, 2,
                                                    B.stampWork.data());
    else if (K >= 2)
        MP_MT_BlurUnsignedShortBufferKernelSizeWork(K, 2, N, N, stamp, stamp, 2, 2,
                                                    B.stampWork.data());
    FindStampReach(B);
    ++g_stampSerial;
}

void MP_MT_ApplyBrushStamp(int x, int y, int width, int height, uint16_t* mask, uint32_t value,
                           int direction) {
    if (mask == nullptr || width < 1 || height < 1) return;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (MP_UI_GetAbort()) return;
    const BrushBuffers& B = Buffers();
    const uint16_t* stamp = B.stamp.data();
    const int64_t val = value & 0xFFFFu;
    const int j0 = std::max(B.r0, C - y), j1 = std::min(B.r1, C - y + height);
    const int i0 = std::max(B.c0, C - x), i1 = std::min(B.c1, C - x + width);
    if (j1 <= j0 || i1 <= i0) return;
    // Two applications in a row: about 75 % of the way under the full stamp.
    for (int round = 0; round < 2; ++round)
        MP_ForTable([&](int32_t r0, int32_t r1) {
            for (int32_t j = j0 + r0; j < j0 + r1; ++j) {
                uint16_t* m = mask + size_t(y + j - C) * size_t(width);
                const uint16_t* st = stamp + size_t(j) * N;
                for (int i = i0; i < i1; ++i) {
                    const int64_t f = st[i] >> 3;
                    const int64_t e = m[x + i - C];
                    if ((direction == 1 && e < val) || (direction == -1 && e > val))
                        m[x + i - C] = uint16_t(((16384 - f) * e + val * f) >> 14);
                }
            }
        }, j1 - j0);
}

void MP_UI_BrushAdd(int x, int y, int width, int height, uint16_t* mask) {
    MP_MT_ApplyBrushStamp(x, y, width, height, mask, 65535, 1);
}

void MP_UI_BrushAddClipped(int x, int y, int width, int height, uint16_t* mask, int clip) {
    MP_MT_ApplyBrushStamp(x, y, width, height, mask, uint32_t(std::clamp(clip, 0, 65535)), 1);
}

void MP_UI_BrushSubtract(int x, int y, int width, int height, uint16_t* mask) {
    MP_MT_ApplyBrushStamp(x, y, width, height, mask, 0, -1);
}

void MP_UI_BrushSubtractClipped(int x, int y, int width, int height, uint16_t* mask, int clip) {
    MP_MT_ApplyBrushStamp(x, y, width, height, mask, uint32_t(std::clamp(clip, 0, 65535)), -1);
}

int MP_GetSmoothBrushRadius(int width, int height) {
    const double P = double(width) * double(height) / 1000000.0;
    return P < 8 ? 4 : (P < 33 ? 5 : 6);
}

float MP_UI_ScaleToImageArea(float x, int width, int height) {
    const double a = std::sqrt(std::max(0.0, double(width) * double(height) / 24000000.0));
    return float(x * std::min(1.0, a));
}

void MP_UI_BrushSmooth(int x, int y, int width, int height, uint16_t* mask) {
    if (mask == nullptr || width < 1 || height < 1) return;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (MP_UI_GetAbort()) return;
    const int r = MP_GetSmoothBrushRadius(width, height);
    // The region of the mask that the windows can read, copied so that the smoothing reads
    // only values from before this stroke step.
    const int rx0 = std::max(0, x - C - r), rx1 = std::min(width, x - C + N + r);
    const int ry0 = std::max(0, y - C - r), ry1 = std::min(height, y - C + N + r);
    if (rx1 <= rx0 || ry1 <= ry0) return;
    const int rw = rx1 - rx0, rh = ry1 - ry0;
    auto* copy = static_cast<uint16_t*>(MP_GetScratchBuffer(uint64_t(rw) * rh * 2u));
    if (copy == nullptr) return;
    for (int j = 0; j < rh; ++j)
        std::memcpy(copy + size_t(j) * rw, mask + size_t(ry0 + j) * width + rx0, size_t(rw) * 2);
    const BrushBuffers& B = Buffers();
    const uint16_t* stamp = B.stamp.data();
    const int j0 = std::max(B.r0, C - y), j1 = std::min(B.r1, C - y + height);
    const int i0 = std::max(B.c0, C - x), i1 = std::min(B.c1, C - x + width);
    if (j1 <= j0 || i1 <= i0) return;
    const int64_t area = int64_t(2 * r + 1) * (2 * r + 1);
    MP_ForTable([&](int32_t a0, int32_t a1) {
        std::vector<uint32_t> colsum(static_cast<size_t>(rw));
        for (int32_t j = j0 + a0; j < j0 + a1; ++j) {
            const int my = y + j - C;
            for (int c = 0; c < rw; ++c) {
                uint32_t sum = 0;
                for (int k = -r; k <= r; ++k)
                    sum += copy[size_t(std::clamp(my + k, 0, height - 1) - ry0) * rw + c];
                colsum[c] = sum;
            }
            const uint16_t* st = stamp + size_t(j) * N;
            uint16_t* m = mask + size_t(my) * width;
            for (int i = i0; i < i1; ++i) {
                if (st[i] <= 7) continue;
                const int mx = x + i - C;
                int64_t sum = 0;
                for (int k = -r; k <= r; ++k) sum += colsum[std::clamp(mx + k, 0, width - 1) - rx0];
                const int64_t M = sum / area;
                const int64_t f = st[i] >> 3;
                m[mx] = uint16_t((M * f + (16384 - f) * int64_t(m[mx])) >> 14);
            }
        }
    }, j1 - j0);
}

bool MP_UI_GetBrushReach(int x, int y, int width, int height, int* x0, int* y0, int* x1, int* y1) {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const BrushBuffers& B = Buffers();
    const int a0 = std::max(0, x - C + B.c0), a1 = std::min(width, x - C + B.c1);
    const int b0 = std::max(0, y - C + B.r0), b1 = std::min(height, y - C + B.r1);
    if (a1 <= a0 || b1 <= b0) return false;
    *x0 = a0;
    *y0 = b0;
    *x1 = a1;
    *y1 = b1;
    return true;
}
