// Best-match search of the stencil painter: the source centre whose ring of colour samples looks
// most like the ring around a circle's target.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "Stencil.h"
#include "StencilRadius.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Tables.h"
#include "engine/core/TaskPool.h"
#include "engine/imaging/Rescale.h"

namespace {

constexpr int kMaxWorkers = 32;

struct SSearchJob {
    int w = 0, h = 0;
    float tx = 0.0f, ty = 0.0f, radius = 0.0f;
    const uint16_t* image = nullptr;  // w x h RGB48
    const uint8_t* mask = nullptr;    // 1 = not a source centre
    MP_StencilSearchValues preset{};
};

struct SWorkerResult {
    int x = -1, y = -1;
    float error = 0.0f;  // the summed error of the best centre
    int samples = 0;
    uint64_t key = ~uint64_t(0);
};

SSearchJob g_job;
SWorkerResult g_results[kMaxWorkers];

// The best centre any worker has found so far, as one ordered key: the error's float bits
// (errors are never negative, so the bits order like the values) above the centre's index in
// row order. A smaller key is a better centre; ties of the error go to the earlier centre.
std::atomic<uint64_t> g_bestKey{0};

inline uint64_t Key(float error, uint32_t index) {
    uint32_t bits;
    std::memcpy(&bits, &error, sizeof bits);
    return (uint64_t(bits) << 32) | index;
}

inline float KeyError(uint64_t key) {
    const uint32_t bits = uint32_t(key >> 32);
    float e;
    std::memcpy(&e, &bits, sizeof e);
    return e;
}

void OfferKey(uint64_t key) {
    uint64_t seen = g_bestKey.load(std::memory_order_relaxed);
    while (key < seen && !g_bestKey.compare_exchange_weak(seen, key, std::memory_order_relaxed)) {
    }
}

// One sample of the target ring: its colour, its unit colour vector and its offset from the
// centre in pixels of the search image.
struct STargetSample {
    int r, g, b;     // 16-bit colour
    int r8, g8, b8;  // the stencil match table's entry
    int offset;      // dy x w + dx
};

inline int32_t Entry(const int32_t* table, const uint16_t* p) {
    return table[(p[0] >> 11) * 1024 + (p[1] >> 11) * 32 + (p[2] >> 11)];
}

// Brightness differences count once, differences of hue and saturation (the table's 8-bit unit
// colour vectors) 256-fold.
inline int Cost(const STargetSample& t, const uint16_t* c, const int32_t* table) {
    const int32_t e = Entry(table, c);
    const int brightness = std::abs(t.r - int(c[0])) + std::abs(t.g - int(c[1])) + std::abs(t.b - int(c[2]));
    const int hue = std::abs(t.r8 - ((e >> 16) & 255)) + std::abs(t.g8 - ((e >> 8) & 255)) + std::abs(t.b8 - (e & 255));
    return brightness + 256 * hue;
}

void MatchWorker(TaskFuncParams t) {
    const SSearchJob& job = g_job;
    SWorkerResult& out = g_results[t.index];
    out = SWorkerResult{};
    const int w = job.w, h = job.h, S = job.preset.circleSize;
    const float rp = float(std::min(w, h)) * job.radius;
    const SStencilRays rays = MP_StencilBuildRays(rp, job.preset);
    const int nr = rays.rays;
    const std::vector<int>& dx = rays.dx;
    const std::vector<int>& dy = rays.dy;
    const int Tx = int(float(w) * job.tx), Ty = int(float(h) * job.ty);
    const int tr = int(rp);
    const int32_t* table = MP_GetStencilMatchTable();
    const uint16_t* img = job.image;
    auto inside = [w, h](int x, int y) { return x >= 0 && x < w && y >= 0 && y < h; };
    // The target's rays whose samples lie in the picture (the others never count). A target at
    // 1.0 has its centre one pixel beyond the edge, so every sample is checked, not only the
    // outer one. Their samples are read once here.
    std::vector<int> targetRays;
    std::vector<STargetSample> samples;
    for (int a = 0; a < nr; ++a) {
        bool all = true;
        for (int j = 0; j < S; ++j) all = all && inside(Tx + dx[size_t(a) * S + j], Ty + dy[size_t(a) * S + j]);
        if (!all) continue;
        targetRays.push_back(a);
        for (int j = 0; j < S; ++j) {
            const int ox = dx[size_t(a) * S + j], oy = dy[size_t(a) * S + j];
            const uint16_t* p = img + (size_t(Ty + oy) * w + size_t(Tx + ox)) * 3;
            const int32_t e = Entry(table, p);
            samples.push_back({p[0], p[1], p[2], (e >> 16) & 255, (e >> 8) & 255, e & 255, oy * w + ox});
        }
    }
    const int nt = int(targetRays.size());
    // Candidates this far from every edge have every ray's first sample inside.
    int reach = 0;
    for (int a : targetRays) reach = std::max({reach, std::abs(dx[size_t(a) * S]), std::abs(dy[size_t(a) * S])});
    // Every worker stops a centre as soon as its summed error can no longer beat the best centre
    // of any worker: the answer (the lowest error, ties to the first centre in row order) is the
    // same at every worker count, only found sooner.
    int bx = -1, by = -1, bm = 0;
    uint64_t own = ~uint64_t(0);
    for (int y = tr; y + tr < h; ++y) {
        const bool rowInside = y - reach >= 0 && y + reach < h;
        for (int x = t.index; x < w; x += t.count) {
            if (x - tr < 0 || x + tr >= w || job.mask[size_t(y) * w + x]) continue;
            const uint32_t index = uint32_t(size_t(y) * w + x);
            const uint64_t bound = std::min(own, g_bestKey.load(std::memory_order_relaxed));
            const float E = KeyError(bound);
            const uint32_t boundIndex = uint32_t(bound);
            const bool allInside = rowInside && x - reach >= 0 && x + reach < w;
            const uint16_t* centre = img + (size_t(y) * w + size_t(x)) * 3;
            float C = 0.0f;
            int m = 0;
            bool stopped = false;
            for (int k = 0; k < nt; ++k) {
                const int a = targetRays[size_t(k)];
                if (!allInside && !inside(x + dx[size_t(a) * S], y + dy[size_t(a) * S])) continue;
                const STargetSample* ts = &samples[size_t(k) * S];
                int64_t sum = 0;
                for (int j = 0; j < S; ++j) sum += Cost(ts[j], centre + ptrdiff_t(ts[j].offset) * 3, table);
                C += float(sum);
                m += S;
                if (C > E || (C == E && index > boundIndex)) {
                    stopped = true;
                    break;
                }
            }
            // A centre compared on no sample at all is no match.
            if (!stopped && m > 0 && (C < E || (C == E && index < boundIndex))) {
                own = Key(C, index);
                OfferKey(own);
                bx = x;
                by = y;
                bm = m;
            }
        }
    }
    out.x = bx;
    out.y = by;
    out.error = bx >= 0 ? KeyError(own) : 0.0f;
    out.samples = bm;
    out.key = own;
}

}  // namespace

SStencilRays MP_StencilBuildRays(float rp, const MP_StencilSearchValues& preset) {
    SStencilRays r;
    const int S = std::clamp(preset.circleSize, 2, 11);
    r.samples = S;
    const float outer = rp * preset.outerFactor, inner = rp * preset.innerFactor;
    r.exact = std::max(1.0f, float(2.0 * M_PI * double(preset.rayDensity) * double(rp)));
    r.rays = int(r.exact);
    r.dx.resize(size_t(r.rays) * S);
    r.dy.resize(size_t(r.rays) * S);
    const float q = float(1.0 / double(S - 1));
    for (int a = 0; a < r.rays; ++a) {
        const double theta = double(float(a) / r.exact) * 2.0 * M_PI;
        const float s = float(std::sin(theta)), c = float(std::cos(theta));
        for (int j = 0; j < S; ++j) {
            const float rho = float(S - 1 - j) * q * outer + float(j) * q * inner;
            r.dx[size_t(a) * S + j] = int(rho * s);
            r.dy[size_t(a) * S + j] = int(rho * c);
        }
    }
    return r;
}

int32_t MP_StencilMarkExclusionDisc(float x, float y, float c, int32_t w, int32_t h, uint8_t* mask) {
    if (!mask) return MP_ZEROPOINTER;
    if (w < 1 || h < 1 || !(x >= 0.0f && x <= 1.0f) || !(y >= 0.0f && y <= 1.0f)) return MP_SUCCESS;
    float R = c * float(std::min(w, h));
    if (!(R > 0.0f)) R = 0.001f;
    R = std::min(R, float(std::max(w, h)) * 2.0f);
    const int n = int(R);
    const int X0 = int(float(w) * x), Y0 = int(float(h) * y);
    for (int i = -n; i <= n; ++i) {
        const int Y = Y0 + i;
        if (Y < 0 || Y >= h) continue;
        for (int j = -n; j <= n; ++j) {
            const int X = X0 + j;
            if (X < 0 || X >= w) continue;
            if (float(j * j) < R * R - float(i * i)) mask[size_t(Y) * w + X] = 1;
        }
    }
    return MP_SUCCESS;
}

int32_t MP_StencilFindBestMatch(float scale, int32_t count, int32_t index, const float* dstx,
                                const float* dsty, const float* radius, int32_t width,
                                int32_t height, const uint16_t* image, float* outx, float* outy) {
    return MP_StencilFindBestMatchUpTo(STENCIL_RADIUS_MAX, scale, count, index, dstx, dsty, radius, width, height,
                                       image, outx, outy);
}

int32_t MP_StencilFindBestMatchUpTo(float maxRadius, float scale, int32_t count, int32_t index, const float* dstx,
                                    const float* dsty, const float* radius, int32_t width, int32_t height,
                                    const uint16_t* image, float* outx, float* outy) {
    const double start = MP_GetTimeStamp();
    if (!dstx || !dsty || !radius || !outx || !outy || !image) return MP_ZEROPOINTER;
    auto fail = [&](int32_t code) {
        *outx = -1.0f;
        *outy = -1.0f;
        return code;
    };
    auto inUnit = [](float v) { return v >= 0.0f && v <= 1.0f; };
    if (width < 1 || height < 1) return fail(MP_NORESOLUTION);
    if (count < 1 || count > STENCIL_MAX_CIRCLES || index < 0 || index >= count) return fail(-3);
    if (!inUnit(dstx[index]) || !inUnit(dsty[index]) || std::isnan(radius[index])) return fail(-3);
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const int n = std::clamp(MP_UI_GetThreadCount(), 1, kMaxWorkers);
    float W = float(width), H = float(height);
    if (scale < 1.0f) {
        const float A = float(width) * float(height) * (0.75f * std::max(scale, 0.0f) + 0.25f);
        while (W * H > A) {
            W *= 0.99f;
            H *= 0.99f;
        }
    }
    const int w = std::max(1, int(W)), h = std::max(1, int(H));
    std::unique_ptr<uint16_t[]> shrunk;
    const uint16_t* searchImage = image;  // read in place at full size
    if (w != width || h != height) {
        shrunk.reset(new (std::nothrow) uint16_t[size_t(w) * size_t(h) * 3]);
        if (!shrunk) return fail(MP_OUTOFMEMORY);
        MP_MT_RescaleRegion(float(w), float(h), float(w), float(width), float(height), 0.0f, 0.0f,
                            float(width), float(height), image, shrunk.get());
        searchImage = shrunk.get();
    }
    std::unique_ptr<uint8_t[]> mask(new (std::nothrow) uint8_t[size_t(w) * size_t(h)]());
    if (!mask) return fail(MP_OUTOFMEMORY);
    const float cap = MP_StencilRadiusCap(maxRadius);
    const float r = std::clamp(radius[index], STENCIL_RADIUS_MIN, cap);
    const float spare = 1.0f / float(std::min(width, height));
    for (int i = 0; i < count; ++i) {
        const float ri = std::isnan(radius[i]) ? cap : std::clamp(radius[i], STENCIL_RADIUS_MIN, cap);
        MP_StencilMarkExclusionDisc(dstx[i], dsty[i], ri + r + spare, w, h, mask.get());
    }
    g_job.w = w;
    g_job.h = h;
    g_job.tx = dstx[index];
    g_job.ty = dsty[index];
    g_job.radius = r;
    g_job.image = searchImage;
    g_job.mask = mask.get();
    g_job.preset = MP_GetStencilSearchValues();
    g_job.preset.circleSize = std::clamp(g_job.preset.circleSize, 2, 11);
    TaskFuncParams task;
    task.y0 = 0;
    task.y1 = h;
    task.count = n;
    for (SWorkerResult& res : g_results) res = SWorkerResult{};
    {
        // Nothing at or above the error of a centre that differs everywhere counts (index 0:
        // an equal error never wins).
        const SStencilRays r0 = MP_StencilBuildRays(float(std::min(w, h)) * r, g_job.preset);
        g_bestKey.store(Key(r0.exact * float(r0.samples) * 3.0f * 65535.0f, 0), std::memory_order_relaxed);
    }
    try {
        MP_MT_RunWorkers(&MatchWorker, task, n);
    } catch (const std::bad_alloc&) {
        return fail(MP_OUTOFMEMORY);
    }
    // The lowest summed error wins; of equal ones the first centre in row order.
    int best = -1;
    for (int k = 0; k < n; ++k)
        if (g_results[k].x >= 0 && (best < 0 || g_results[k].key < g_results[best].key)) best = k;
    int32_t rc = MP_SUCCESS;
    float meanError = 0.0f;
    if (best < 0) {
        rc = fail(-3);
    } else {
        const SWorkerResult& b = g_results[best];
        *outx = float(b.x) / float(w);
        *outy = float(b.y) / float(h);
        meanError = b.error / 65535.0f / 3.0f / float(b.samples);
    }
    std::printf("%6.2f ms - MP_StencilFindBestMatch - r=%5.3f - ME: %8.6f - Circle: %d \n",
                MP_GetElapsedMs(start), double(radius[index]), double(meanError),
                g_job.preset.circleSize);
    return rc;
}
