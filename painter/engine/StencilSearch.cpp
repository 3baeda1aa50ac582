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

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "Stencil.h"
#include "StencilRadius.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Tables.h"
#include "engine/core/TaskPool.h"
#include "engine/imaging/Rescale.h"

// The row passes below are built twice (AVX2 and plain) and chosen at load time through an
// indirect function. Sanitizer builds take the plain build only: their runtimes are not ready
// when the loader runs the chooser.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
#define STENCIL_TARGET_CLONES
#else
#define STENCIL_TARGET_CLONES __attribute__((target_clones("avx2", "default")))
#endif

namespace {

constexpr int kMaxWorkers = 32;
// Neighbouring centres compared side by side, one lane each.
constexpr int kLanes = 16;

// One sample of the target ring: its colour, its unit colour vector and its offset from the
// centre in pixels of the search image.
struct STargetSample {
    int r, g, b;     // 16-bit colour
    int r8, g8, b8;  // the stencil match table's entry
    int offset;      // dy x w + dx
};

// The search picture split into planes, so that neighbouring centres read neighbouring values:
// the three 16-bit channels and the three bytes of each pixel's match-table entry.
struct SPlanes {
    const uint16_t *r = nullptr, *g = nullptr, *b = nullptr;
    const uint8_t *r8 = nullptr, *g8 = nullptr, *b8 = nullptr;
};

struct SSearchJob {
    int w = 0, h = 0;
    int tr = 0;     // a centre's disc: tr pixels to every side inside the picture
    int reach = 0;  // centres this far from every edge have every target ray inside
    const uint16_t* image = nullptr;  // w x h RGB48
    const uint8_t* mask = nullptr;    // 1 = not a source centre
    int samplesPerRay = 0;
    std::vector<int> rayDx, rayDy;  // the outer sample of every compared ray
    std::vector<STargetSample> samples;  // samplesPerRay per compared ray
    SPlanes planes;
};

struct SWorkerResult {
    int x = -1, y = -1;
    float error = 0.0f;  // the summed error of the best centre
    int samples = 0;
    uint64_t key = ~uint64_t(0);
};

SSearchJob g_job;

// The search's scratch memory; kept between searches up to kKeptScratch bytes (the planes and
// mask of a picture of about 6.7 megapixels), so that repeated searches on a preview do not
// fault in fresh pages every time.
constexpr size_t kKeptScratch = size_t(64) << 20;
// On Linux the scratch comes straight from the system, marked for huge pages: the first search
// faults its pages in 2 MB at a time instead of 4 KB.
uint8_t* g_scratch = nullptr;
size_t g_scratchSize = 0;

void FreeScratch() {
    if (!g_scratch) return;
#if defined(__linux__)
    munmap(g_scratch, g_scratchSize);
#else
    delete[] g_scratch;
#endif
    g_scratch = nullptr;
    g_scratchSize = 0;
}

uint8_t* Scratch(size_t bytes) {
    if (g_scratchSize < bytes) {
        FreeScratch();
#if defined(__linux__)
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) return nullptr;
        madvise(p, bytes, MADV_HUGEPAGE);
        g_scratch = static_cast<uint8_t*>(p);
#else
        g_scratch = new (std::nothrow) uint8_t[bytes];
        if (!g_scratch) return nullptr;
#endif
        g_scratchSize = bytes;
    }
    return g_scratch;
}

void ReleaseScratch() {
    if (g_scratchSize > kKeptScratch) FreeScratch();
}
SWorkerResult g_results[kMaxWorkers];

// The best centre any worker has found so far, as one ordered key: the error's float bits
// (errors are never negative, so the bits order like the values) above the centre's index in
// row order. A smaller key is a better centre; ties of the error go to the earlier centre.
std::atomic<uint64_t> g_bestKey{0};
// The next block of centres a worker takes (blocks in row order).
std::atomic<int64_t> g_nextUnit{0};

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

STENCIL_TARGET_CLONES
void SplitRows(const uint16_t* img, const int32_t* table, size_t from, size_t to, uint16_t* r, uint16_t* g,
               uint16_t* b, uint8_t* r8, uint8_t* g8, uint8_t* b8) {
    for (size_t i = from; i < to; ++i) {
        const uint16_t* p = img + i * 3;
        const int32_t e = Entry(table, p);
        r[i] = p[0];
        g[i] = p[1];
        b[i] = p[2];
        r8[i] = uint8_t(e >> 16);
        g8[i] = uint8_t(e >> 8);
        b8[i] = uint8_t(e);
    }
}

void PlaneWorker(TaskFuncParams t) {
    const SSearchJob& job = g_job;
    const SPlanes& p = job.planes;
    const size_t w = size_t(job.w);
    SplitRows(job.image, MP_GetStencilMatchTable(), size_t(t.y0) * w, size_t(t.y1) * w, const_cast<uint16_t*>(p.r),
              const_cast<uint16_t*>(p.g), const_cast<uint16_t*>(p.b), const_cast<uint8_t*>(p.r8),
              const_cast<uint8_t*>(p.g8), const_cast<uint8_t*>(p.b8));
}

// The errors of kLanes neighbouring centres, the first at pixel `base`, over the target's nt
// rays in ray order: each ray's summed cost (exact in 32 bits) added to the lane's float error C.
// A lane stays alive (bit i of `alive`) while its error can still beat the bound: C below E, or
// equal to it when the lane's centre comes before the bound's (bit i of `tie` clear). Stops when
// no lane is alive; returns the lanes alive after every ray.
uint32_t BlockErrorsPlain(const SPlanes& p, size_t base, const STargetSample* samples, int nt, int S, float E,
                          uint32_t tie, uint32_t alive, float* C) {
    for (int i = 0; i < kLanes; ++i) C[i] = 0.0f;
    for (int k = 0; k < nt && alive; ++k) {
        int32_t acc[kLanes] = {};
        for (int j = 0; j < S; ++j) {
            const STargetSample& t = samples[size_t(k) * S + j];
            const size_t o = base + size_t(ptrdiff_t(t.offset));
            for (int i = 0; i < kLanes; ++i) {
                const int32_t brightness = std::abs(t.r - int32_t(p.r[o + i])) + std::abs(t.g - int32_t(p.g[o + i])) +
                                           std::abs(t.b - int32_t(p.b[o + i]));
                const int32_t hue = std::abs(t.r8 - int32_t(p.r8[o + i])) + std::abs(t.g8 - int32_t(p.g8[o + i])) +
                                    std::abs(t.b8 - int32_t(p.b8[o + i]));
                acc[i] += brightness + 256 * hue;
            }
        }
        for (int i = 0; i < kLanes; ++i) {
            C[i] += float(acc[i]);
            if (C[i] > E || (C[i] == E && (tie >> i & 1u))) alive &= ~(1u << i);
        }
    }
    return alive;
}

#if defined(__x86_64__) || defined(__i386__)
// |q[0..15] - t| in two vectors of eight 32-bit lanes.
__attribute__((target("avx2"))) inline void AbsDiff16(const uint16_t* q, int t, __m256i& lo, __m256i& hi) {
    const __m256i tv = _mm256_set1_epi32(t);
    lo = _mm256_abs_epi32(_mm256_sub_epi32(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q))), tv));
    hi = _mm256_abs_epi32(
        _mm256_sub_epi32(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 8))), tv));
}

// |q[0..15] - t| of bytes in sixteen 16-bit lanes.
__attribute__((target("avx2"))) inline __m256i AbsDiff8(const uint8_t* q, int t) {
    return _mm256_abs_epi16(_mm256_sub_epi16(_mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q))),
                                             _mm256_set1_epi16(int16_t(t))));
}

// The same with AVX2: the hue bytes compared in 16 bits (at most 3 x 255), the errors added and
// compared in float lanes (the same roundings as one lane at a time).
__attribute__((target("avx2"))) uint32_t BlockErrorsAVX2(const SPlanes& p, size_t base, const STargetSample* samples,
                                                         int nt, int S, float E, uint32_t tie, uint32_t alive,
                                                         float* C) {
    __m256 c0 = _mm256_setzero_ps(), c1 = _mm256_setzero_ps();
    const __m256 e = _mm256_set1_ps(E);
    for (int k = 0; k < nt && alive; ++k) {
        __m256i a0 = _mm256_setzero_si256(), a1 = _mm256_setzero_si256();
        const STargetSample* ts = samples + size_t(k) * S;
        for (int j = 0; j < S; ++j) {
            const STargetSample& t = ts[j];
            const size_t o = base + size_t(ptrdiff_t(t.offset));
            __m256i rl, rh, gl, gh, bl, bh;
            AbsDiff16(p.r + o, t.r, rl, rh);
            AbsDiff16(p.g + o, t.g, gl, gh);
            AbsDiff16(p.b + o, t.b, bl, bh);
            const __m256i hs = _mm256_add_epi16(_mm256_add_epi16(AbsDiff8(p.r8 + o, t.r8), AbsDiff8(p.g8 + o, t.g8)),
                                                AbsDiff8(p.b8 + o, t.b8));
            const __m256i hl = _mm256_slli_epi32(_mm256_cvtepu16_epi32(_mm256_castsi256_si128(hs)), 8);
            const __m256i hh = _mm256_slli_epi32(_mm256_cvtepu16_epi32(_mm256_extracti128_si256(hs, 1)), 8);
            a0 = _mm256_add_epi32(a0, _mm256_add_epi32(_mm256_add_epi32(rl, gl), _mm256_add_epi32(bl, hl)));
            a1 = _mm256_add_epi32(a1, _mm256_add_epi32(_mm256_add_epi32(rh, gh), _mm256_add_epi32(bh, hh)));
        }
        c0 = _mm256_add_ps(c0, _mm256_cvtepi32_ps(a0));
        c1 = _mm256_add_ps(c1, _mm256_cvtepi32_ps(a1));
        const uint32_t above = uint32_t(_mm256_movemask_ps(_mm256_cmp_ps(c0, e, _CMP_GT_OQ))) |
                               uint32_t(_mm256_movemask_ps(_mm256_cmp_ps(c1, e, _CMP_GT_OQ))) << 8;
        const uint32_t equal = uint32_t(_mm256_movemask_ps(_mm256_cmp_ps(c0, e, _CMP_EQ_OQ))) |
                               uint32_t(_mm256_movemask_ps(_mm256_cmp_ps(c1, e, _CMP_EQ_OQ))) << 8;
        alive &= ~(above | (equal & tie));
    }
    _mm256_storeu_ps(C, c0);
    _mm256_storeu_ps(C + 8, c1);
    return alive;
}
#endif

uint32_t BlockErrors(const SPlanes& p, size_t base, const STargetSample* samples, int nt, int S, float E,
                     uint32_t tie, uint32_t alive, float* C) {
#if defined(__x86_64__) || defined(__i386__)
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    if (hasAvx2) return BlockErrorsAVX2(p, base, samples, nt, S, E, tie, alive, C);
#endif
    return BlockErrorsPlain(p, base, samples, nt, S, E, tie, alive, C);
}

// The best centre of one worker. Centres run in blocks of kLanes neighbours of a row; each
// worker takes the next block in row order that no worker has taken. A block whose centres all have every target
// ray inside is compared lane by lane, ray by ray, until every lane's summed error can no
// longer beat the best centre of any worker; the others one centre at a time, each ray of the
// target whose outer sample lies inside counting. Every centre's error is its rays' sums added
// in ray order in float, so the answer (the lowest error, ties to the first centre in row
// order) is the same at every worker count, only found sooner.
void MatchWorker(TaskFuncParams t) {
    const SSearchJob& job = g_job;
    SWorkerResult& out = g_results[t.index];
    out = SWorkerResult{};
    const int w = job.w, h = job.h, S = job.samplesPerRay, tr = job.tr, reach = job.reach;
    const int nt = int(job.rayDx.size());
    const int32_t* table = MP_GetStencilMatchTable();
    const uint16_t* img = job.image;
    auto inside = [w, h](int x, int y) { return x >= 0 && x < w && y >= 0 && y < h; };
    int bx = -1, by = -1, bm = 0;
    uint64_t own = ~uint64_t(0);
    auto bound = [&own] { return std::min(own, g_bestKey.load(std::memory_order_relaxed)); };
    // A centre that has come through every ray with its error C below the bound is the best so far.
    auto accept = [&](float C, int m, int x, int y) {
        const uint32_t index = uint32_t(size_t(y) * w + x);
        const uint64_t b = bound();
        const float E = KeyError(b);
        if (m > 0 && (C < E || (C == E && index < uint32_t(b)))) {
            own = Key(C, index);
            OfferKey(own);
            bx = x;
            by = y;
            bm = m;
        }
    };
    const int blocksPerRow = (w + kLanes - 1) / kLanes;
    const int64_t units = int64_t(blocksPerRow) * int64_t(std::max(0, h - 2 * tr));
    for (int64_t u = g_nextUnit.fetch_add(1, std::memory_order_relaxed); u < units;
         u = g_nextUnit.fetch_add(1, std::memory_order_relaxed)) {
        const int y = tr + int(u / blocksPerRow);
        const int x0 = int(u % blocksPerRow) * kLanes;
        const int lo = std::max(tr, reach), hi = w - std::max(tr, reach);  // lanes x in [lo, hi)
        const bool rowInside = y - reach >= 0 && y + reach < h;
        if (rowInside && nt > 0 && x0 >= lo && x0 + kLanes <= hi) {
            const uint8_t* mk = job.mask + size_t(y) * w + x0;
            uint32_t alive = 0;
            for (int i = 0; i < kLanes; ++i) alive |= uint32_t(mk[i] == 0) << i;
            if (!alive) continue;
            const uint64_t b = bound();
            const uint32_t boundIndex = uint32_t(b);
            const uint32_t index0 = uint32_t(size_t(y) * w + x0);
            // Lanes whose centre comes after the bound's lose a tie.
            uint32_t tie = 0;
            for (int i = 0; i < kLanes; ++i) tie |= uint32_t(index0 + uint32_t(i) > boundIndex) << i;
            float C[kLanes];
            alive = BlockErrors(job.planes, size_t(y) * w + x0, job.samples.data(), nt, S, KeyError(b), tie, alive, C);
            for (int i = 0; i < kLanes; ++i)
                if (alive >> i & 1u) accept(C[i], nt * S, x0 + i, y);
            continue;
        }
        for (int x = std::max(x0, tr); x < std::min(x0 + kLanes, w - tr); ++x) {
            if (job.mask[size_t(y) * w + x]) continue;
            const uint32_t index = uint32_t(size_t(y) * w + x);
            const uint64_t b = bound();
            const float E = KeyError(b);
            const uint32_t boundIndex = uint32_t(b);
            const bool allInside = rowInside && x - reach >= 0 && x + reach < w;
            const uint16_t* centre = img + (size_t(y) * w + size_t(x)) * 3;
            float C = 0.0f;
            int m = 0;
            bool stopped = false;
            for (int k = 0; k < nt; ++k) {
                if (!allInside && !inside(x + job.rayDx[size_t(k)], y + job.rayDy[size_t(k)])) continue;
                const STargetSample* ts = &job.samples[size_t(k) * S];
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
            if (!stopped) accept(C, m, x, y);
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
    // The candidate mask (one byte a pixel) and the planes (nine bytes a pixel) in one scratch
    // buffer, kept for the next search of a preview-sized picture.
    const size_t pixels = size_t(w) * size_t(h);
    uint8_t* scratch = Scratch(pixels * 10);
    if (!scratch) return fail(MP_OUTOFMEMORY);
    struct SRelease {
        ~SRelease() { ReleaseScratch(); }
    } release;
    uint8_t* const mask = scratch + pixels * 9;
    std::memset(mask, 0, pixels);
    const float cap = MP_StencilRadiusCap(maxRadius);
    const float r = std::clamp(radius[index], STENCIL_RADIUS_MIN, cap);
    const float spare = 1.0f / float(std::min(width, height));
    for (int i = 0; i < count; ++i) {
        const float ri = std::isnan(radius[i]) ? cap : std::clamp(radius[i], STENCIL_RADIUS_MIN, cap);
        MP_StencilMarkExclusionDisc(dstx[i], dsty[i], ri + r + spare, w, h, mask);
    }
    MP_StencilSearchValues preset = MP_GetStencilSearchValues();
    preset.circleSize = std::clamp(preset.circleSize, 2, 11);
    const int S = preset.circleSize;
    const float rp = float(std::min(w, h)) * r;
    const SStencilRays rays = MP_StencilBuildRays(rp, preset);
    SSearchJob& job = g_job;
    job = SSearchJob{};
    job.w = w;
    job.h = h;
    job.tr = int(rp);
    job.image = searchImage;
    job.mask = mask;
    job.samplesPerRay = S;
    try {
        // The target's rays whose samples lie in the picture (the others never count). A target
        // at 1.0 has its centre one pixel beyond the edge, so every sample is checked, not only
        // the outer one. Their samples are read once here.
        const int Tx = int(float(w) * dstx[index]), Ty = int(float(h) * dsty[index]);
        const int32_t* table = MP_GetStencilMatchTable();
        auto inside = [w, h](int x, int y) { return x >= 0 && x < w && y >= 0 && y < h; };
        for (int a = 0; a < rays.rays; ++a) {
            const int* dx = &rays.dx[size_t(a) * S];
            const int* dy = &rays.dy[size_t(a) * S];
            bool all = true;
            for (int j = 0; j < S; ++j) all = all && inside(Tx + dx[j], Ty + dy[j]);
            if (!all) continue;
            job.rayDx.push_back(dx[0]);
            job.rayDy.push_back(dy[0]);
            // Centres this far from every edge have every ray's outer sample inside.
            job.reach = std::max({job.reach, std::abs(dx[0]), std::abs(dy[0])});
            for (int j = 0; j < S; ++j) {
                const uint16_t* p = searchImage + (size_t(Ty + dy[j]) * w + size_t(Tx + dx[j])) * 3;
                const int32_t e = Entry(table, p);
                job.samples.push_back({p[0], p[1], p[2], (e >> 16) & 255, (e >> 8) & 255, e & 255, dy[j] * w + dx[j]});
            }
        }
    } catch (const std::bad_alloc&) {
        return fail(MP_OUTOFMEMORY);
    }
    {
        uint8_t* m = scratch;
        job.planes.r = reinterpret_cast<const uint16_t*>(m);
        job.planes.g = job.planes.r + pixels;
        job.planes.b = job.planes.g + pixels;
        job.planes.r8 = m + pixels * 6;
        job.planes.g8 = job.planes.r8 + pixels;
        job.planes.b8 = job.planes.g8 + pixels;
    }
    TaskFuncParams task;
    task.y0 = 0;
    task.y1 = h;
    task.count = n;
    for (SWorkerResult& res : g_results) res = SWorkerResult{};
    // Nothing at or above the error of a centre that differs everywhere counts (index 0: an
    // equal error never wins).
    g_nextUnit.store(0, std::memory_order_relaxed);
    g_bestKey.store(Key(rays.exact * float(rays.samples) * 3.0f * 65535.0f, 0), std::memory_order_relaxed);
    try {
        MP_MT_RunStripes(&PlaneWorker, task, h, n);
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
                preset.circleSize);
    return rc;
}
