/*
 * Computes the selective-geometry opacity of a pixel from lookup tables kept in one process-wide
 * Tables object. MP_PrepareGeometry runs under MP_EngineLock. It rewrites each active set's eight
 * floats of params->p[row] into derived values and rebuilds a set's falloff table only when its
 * shape inputs changed. It then fills per-column and per-row distance terms and, for each row,
 * lists of the add and subtract sets that reach it. MP_calcGeometryMethodOpacity takes no lock and
 * reads whatever the last preparation left. It adds a set's column and row terms, looks up the
 * falloff, and subtracts the strongest subtract set from the strongest add set.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <new>

#include "engine/core/EngineState.h"

namespace {

constexpr int kSets = MP_MAX_GEOMETRYSETS;
constexpr float kInvFalloffLast = 6.103888e-5f;  // 1 / 16383
// A distance of exactly 1 encodes to 2^28, and v >> 14 then turns an encoded sum into a falloff
// index (2^28 >> 14 = 16384).
constexpr float kTermScale = 268435456.0f;       // 2^28

// Column term of column i (i < width) and row term of row i (i < height) of one set.
struct TermPair {
    int32_t col;
    int32_t row;
};

struct Tables {
    // One table per set slot, indexed by the encoded distance shifted right by 14.
    float falloff[kSets][MP_GEOMETRY_FALLOFF_SIZE];
    // (h, m, opacity) from which each falloff table was last built; NaN never compares equal,
    // so the first use of a slot builds its table.
    float cacheH[kSets];
    float cacheM[kSets];
    float cacheO[kSets];
    // Counts rebuilds per slot; read through MP_GeometryFalloffBuildCount.
    uint64_t builds[kSets];

    // Each array is sized to max(width, height), because col is indexed by x and row by y in the
    // same array.
    std::unique_ptr<TermPair[]> terms[kSets];
    size_t termCapacity = 0;

    std::unique_ptr<uint8_t[]> addList;  // 32 set numbers per row
    std::unique_ptr<uint8_t[]> subList;
    // The number of valid entries in that row's 32-byte slice of addList; subCount does the same
    // for subList.
    std::unique_ptr<int32_t[]> addCount;
    std::unique_ptr<int32_t[]> subCount;
    size_t rowCapacity = 0;

    // Size of the image of the latest preparation; queries outside it see no set.
    int32_t width = 0;
    int32_t height = 0;

    Tables() {
        for (int k = 0; k < kSets; ++k) {
            cacheH[k] = cacheM[k] = cacheO[k] = std::numeric_limits<float>::quiet_NaN();
            builds[k] = 0;
        }
    }
};

Tables& T() {
    static Tables* tables = new Tables();  // lives until the process ends
    return *tables;
}

// The job of one preparation phase: the prepared set and the image.
struct PrepJob {
    const float* set = nullptr;  // 8 prepared floats
    const MP_Params* params = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t panorama = 0;
};

// Distances above 1, and NaN, give the outside marker. Otherwise d^m is scaled and truncated, e.g.
// d = 0.5, m = 2 gives 0.25 × 2^28 = 67108864, which is index 4096 after >> 14. The range check
// also rejects NaN results from pow.
inline int32_t EncodeTerm(float d, float m) {
    if (d <= 1.0f) {
        float v = std::pow(d, m) * kTermScale;
        if (v >= 0.0f && v <= kTermScale) return static_cast<int32_t>(v);
    }
    return MP_GEOMETRY_TERM_OUTSIDE;
}

void InvalidateCache(int k) {
    // NaN makes the next comparison in MP_PrepareGeometry fail, so this slot's table is rebuilt on
    // its next use.
    T().cacheH[k] = T().cacheM[k] = T().cacheO[k] = std::numeric_limits<float>::quiet_NaN();
}

}  // namespace

int32_t MP_AllocGeometryTables(int32_t width, int32_t height) {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    Tables& t = T();
    // Term arrays need the larger dimension, while the row lists need only the height.
    size_t n = size_t(std::max<int32_t>({width, height, 0}));
    size_t rows = size_t(std::max<int32_t>(height, 0));
    try {
        if (n > t.termCapacity) {
            // Old arrays are freed and the capacity is zeroed before the new allocation, so a
            // throw leaves no array larger than the recorded capacity.
            for (int k = 0; k < kSets; ++k) t.terms[k].reset();
            t.termCapacity = 0;
            for (int k = 0; k < kSets; ++k) t.terms[k].reset(new TermPair[n]);
            t.termCapacity = n;
        }
        if (rows > t.rowCapacity) {
            t.addList.reset();
            t.subList.reset();
            t.addCount.reset();
            t.subCount.reset();
            t.rowCapacity = 0;
            // rows * 32 cannot overflow: rows is below 2^31.
            t.addList.reset(new uint8_t[rows * kSets]);
            t.subList.reset(new uint8_t[rows * kSets]);
            t.addCount.reset(new int32_t[rows]);
            t.subCount.reset(new int32_t[rows]);
            t.rowCapacity = rows;
        }
    } catch (const std::bad_alloc&) {
        // After a failure everything is released, so all capacities agree at zero.
        MP_ReleaseGeometryTables();
        return MP_OUTOFMEMORY;
    }
    return MP_SUCCESS;
}

void MP_ReleaseGeometryTables() {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    Tables& t = T();
    for (int k = 0; k < kSets; ++k) t.terms[k].reset();
    t.termCapacity = 0;
    t.addList.reset();
    t.subList.reset();
    t.addCount.reset();
    t.subCount.reset();
    t.rowCapacity = 0;
    // Zeroing the size makes every later query see no set. The falloff tables and their caches are
    // static arrays and stay as they are.
    t.width = 0;
    t.height = 0;
}

void MP_GeometryFalloffStripe(TaskFuncParams task) {
    const auto* job = static_cast<const PrepJob*>(task.data);
    const int k = int(task.aux1);
    const float h = job->set[3];
    const float m = job->set[4];
    const float opacity = job->set[5];
    // A larger m gives a smaller exponent. t = 0 yields the full opacity and t = 1 yields 0,
    // provided h is positive.
    const float exponent = 1.0f / (MP_GEOMETRY_SHARPNESS_EXP * m + 0.92f);
    float* table = T().falloff[k];
    for (int32_t i = task.y0; i < task.y1; ++i) {
        // Index i maps to t in 0..1, with the last index, 16383, at t = 1.
        float t = float(i) * kInvFalloffLast;
        table[i] = std::pow(1.0f - std::pow(t, exponent), h) * opacity;
    }
}

void MP_GeometryColumnTermStripe(TaskFuncParams task) {
    const auto* job = static_cast<const PrepJob*>(task.data);
    const int k = int(task.aux1);
    const float rx = job->set[1];
    const float m = job->set[4];
    const float cx = job->set[6];
    const float w = float(job->width);
    TermPair* terms = T().terms[k].get();
    for (int32_t x = task.y0; x < task.y1; ++x) {
        float fx = float(x);
        // rx is the inverse of the radius in pixels, so a pixel one radius from the centre gets d
        // ≈ 1.
        float dist = std::fabs(fx - cx);
        if (job->panorama)
            dist = std::min({std::fabs(fx - w - cx), dist, std::fabs(fx + w - cx)});
        terms[x].col = EncodeTerm(dist * rx, m);
    }
}

void MP_GeometryRowTermStripe(TaskFuncParams task) {
    const auto* job = static_cast<const PrepJob*>(task.data);
    const int k = int(task.aux1);
    const float ry = job->set[2];
    const float m = job->set[4];
    const float cy = job->set[7];
    TermPair* terms = T().terms[k].get();
    // Rows do not wrap, even in panorama mode.
    for (int32_t y = task.y0; y < task.y1; ++y) terms[y].row = EncodeTerm(std::fabs(float(y) - cy) * ry, m);
}

void MP_GeometryRowListStripe(TaskFuncParams task) {
    const auto* job = static_cast<const PrepJob*>(task.data);
    const MP_Params* p = job->params;
    Tables& t = T();
    for (int32_t y = task.y0; y < task.y1; ++y) {
        int32_t n = 0;
        uint8_t* list = &t.addList[size_t(y) * kSets];
        for (int32_t i = 0; i < p->geometry_addam; ++i) {
            int32_t k = p->geometry_addidx[i];
            // Only sets whose row term alone is within the limit enter this row's list, and the
            // per-pixel query walks only these lists.
            if (t.terms[k][y].row <= MP_GEOMETRY_TERM_LIMIT) list[n++] = uint8_t(k);
        }
        t.addCount[y] = n;
        n = 0;
        list = &t.subList[size_t(y) * kSets];
        for (int32_t i = 0; i < p->geometry_subam; ++i) {
            int32_t k = p->geometry_subidx[i];
            if (t.terms[k][y].row <= MP_GEOMETRY_TERM_LIMIT) list[n++] = uint8_t(k);
        }
        t.subCount[y] = n;
    }
}

int32_t MP_PrepareGeometry(int32_t width, int32_t height, int32_t row, MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    Tables& t = T();
    // Counts and sizes are cleared first, so every early return below leaves no set active.
    params->geometry_addam = 0;
    params->geometry_subam = 0;
    params->geometry_needed = 0;
    t.width = 0;
    t.height = 0;
    // An empty image or a row outside the parameter table is not an error: the call succeeds with
    // no sets.
    if (width <= 0 || height <= 0 || row < 0 || row >= MP_MAX_PARAMETER) return MP_SUCCESS;
    if (MP_AllocGeometryTables(width, height) != MP_SUCCESS) return MP_OUTOFMEMORY;

    const int threads = MP_UI_GetThreadCount();
    PrepJob job;
    job.params = params;
    job.width = width;
    job.height = height;
    job.panorama = MP_UI_GetPanoramaMode();
    TaskFuncParams task;
    task.params = params;
    task.data = &job;
    const float W = float(width), H = float(height);
    int32_t n = 0;
    try {
        for (int k = 0; k < kSets; ++k) {
            float* set = &params->p[row][8 * k];
            // set[0] is 1 for add and 2 for subtract, and 0 skips the set. Any other nonzero value
            // is counted in n but joins neither list.
            if (set[0] == 0.0f) continue;
            ++n;
            if (set[0] == 1.0f)
                params->geometry_addidx[params->geometry_addam++] = k;
            else if (set[0] == 2.0f)
                params->geometry_subidx[params->geometry_subam++] = k;

            // The set's floats are overwritten with derived values that the stripe functions read.
            // Example: a raw width of 0.5 at W = 1000 gives about 1/499.5 per pixel.
            set[1] = 1.0f / ((MP_EPSILON + 0.999f * set[1]) * W);
            set[2] = 1.0f / ((MP_EPSILON + 0.999f * set[2]) * H);
            // A raw value of 0 gives h ≈ 1.999, and a raw value of 1 gives about MP_EPSILON.
            set[3] = MP_EPSILON + (1.0f - set[3]) * 1.999f;
            float s = MP_EPSILON + 0.999f * set[4];
            // Below 0.5, s maps linearly to m in 1..2. Above it, a runs from 0 to about 4 and m =
            // a² + 2, so a raw value of 1 gives m ≈ 17.9. Both branches give 2 at s = 0.5.
            if (s < 0.5f) {
                set[4] = 2.0f * s + 1.0f;
            } else {
                float a = (s - 0.5f) * 8.0f;
                set[4] = a * a + 2.0f;
            }
            // Centres become pixel coordinates.
            set[6] = set[6] * W;
            set[7] = set[7] * H;

            job.set = set;
            task.aux1 = k;
            // The falloff depends only on h, m and opacity, so an unchanged set reuses its table.
            // The NaN start values force the first build.
            if (!(set[3] == t.cacheH[k] && set[4] == t.cacheM[k] && set[5] == t.cacheO[k])) {
                t.cacheH[k] = set[3];
                t.cacheM[k] = set[4];
                t.cacheO[k] = set[5];
                MP_MT_RunStripes(MP_GeometryFalloffStripe, task, MP_GEOMETRY_FALLOFF_SIZE, threads);
                ++t.builds[k];
                // An aborted build left the table incomplete: build it again next time.
                if (MP_UI_GetAbort()) InvalidateCache(k);
            }
            // Terms depend on size, radius and centre, so they are recomputed on every
            // preparation.
            MP_MT_RunStripes(MP_GeometryColumnTermStripe, task, width, threads);
            MP_MT_RunStripes(MP_GeometryRowTermStripe, task, height, threads);
        }
        // The row-list stripe works on all sets at once and ignores aux1.
        task.aux1 = 0;
        MP_MT_RunStripes(MP_GeometryRowListStripe, task, height, threads);
    } catch (const std::bad_alloc&) {
        // Any slot may hold a half-built table, so every cache is invalidated.
        for (int k = 0; k < kSets; ++k) InvalidateCache(k);
        params->geometry_addam = 0;
        params->geometry_subam = 0;
        return MP_OUTOFMEMORY;
    }
    // Published only after every phase succeeded. Until then the zero size cleared above keeps
    // queries from seeing any set.
    t.width = width;
    t.height = height;
    params->geometry_needed = n;
    return MP_SUCCESS;
}

// a and b start at -1 to mean no hit. A pixel outside the prepared size or with empty row lists
// keeps both at -1.
float MP_calcGeometryMethodOpacity(int32_t x, int32_t y, int32_t width, int32_t height, int32_t row,
                                   const MP_Params* params) {
    const Tables& t = T();
    float a = -1.0f;
    float b = -1.0f;
    if (x >= 0 && y >= 0 && x < t.width && y < t.height) {
        const size_t yo = size_t(y);
        const uint8_t* list = &t.addList[yo * kSets];
        for (int32_t i = 0, n = t.addCount[yo]; i < n; ++i) {
            const int k = list[i];
            const TermPair* terms = t.terms[k].get();
            int32_t v = terms[x].col;
            if (v <= MP_GEOMETRY_TERM_LIMIT) {
                v += terms[y].row;
                // A set counts only when the sum of its column and row terms is within the limit.
                // Overlapping add sets combine by maximum, not by sum.
                if (v <= MP_GEOMETRY_TERM_LIMIT) a = std::max(a, t.falloff[k][v >> 14]);
            }
        }
        list = &t.subList[yo * kSets];
        for (int32_t i = 0, n = t.subCount[yo]; i < n; ++i) {
            const int k = list[i];
            const TermPair* terms = t.terms[k].get();
            int32_t v = terms[x].col;
            if (v <= MP_GEOMETRY_TERM_LIMIT) {
                v += terms[y].row;
                if (v <= MP_GEOMETRY_TERM_LIMIT) b = std::max(b, t.falloff[k][v >> 14]);
            }
        }
    }
    // With no add sets configured the whole image counts as selected (1). With add sets present
    // but none hit, the result is 0.
    if (a < 0.0f) a = params->geometry_addam <= 0 ? 1.0f : 0.0f;
    // Example: an add hit of 0.8 and a subtract hit of 0.3 give 0.5; a result below
    // MP_GEOMETRY_LOW_CLIPPING becomes 0.
    if (b >= 0.0f) a = a - b;
    if (a < MP_GEOMETRY_LOW_CLIPPING) return 0.0f;
    if (a > 1.0f) return 1.0f;
    return a;
}

uint64_t MP_GeometryFalloffBuildCount(int32_t slot) {
    // Slots outside the range report 0 builds.
    return slot >= 0 && slot < kSets ? T().builds[slot] : 0;
}

const float* MP_GeometryFalloffTable(int32_t slot) {
    // Gives the live static table, or null for a slot outside the range.
    return slot >= 0 && slot < kSets ? T().falloff[slot] : nullptr;
}
