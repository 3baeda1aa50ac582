/*
 * Solves a natural cubic spline through six points whose end knots are fixed at -0.01 and 1.01.
 * The result can be evaluated directly, stored as coefficients in MP_Params, or written into a
 * 65536-entry table. SolveSpline first forces the four inner knots into range and into increasing
 * order, then fills a SplineSolution, which Segment and Evaluate read. MP_MT_FillGradationTable
 * copies one parameter row, in which x and y values alternate, into a TableJob under
 * MP_EngineLock. It then hands GradationTableStripe to the task pool, and each stripe calls
 * MP_cubicSplineTable for its own index range.
 */
#include "Spline.h"

#include <mutex>

#include "engine/core/EngineState.h"
#include "engine/core/TaskPool.h"

namespace {

constexpr float kFirstKnot = -0.01f;
constexpr float kLastKnot = 1.01f;
// Knots are kept at least this far apart, so that coinciding inner knots (possible in values
// read from files) never divide by zero.
constexpr float kMinKnotGap = 1.0e-4f;

// Knots X[1..6] and coefficients of segments 1..6 (index 0 unused).
struct SplineSolution {
    float X[7];
    float Y[7];
    float B[7];
    float C[7];
    float D[7];
};

void SolveSpline(float x2, float x3, float x4, float x5, float y1, float y2, float y3, float y4,
                 float y5, float y6, SplineSolution& s) {
    float* X = s.X;
    float* Y = s.Y;
    X[0] = Y[0] = 0.0f;
    X[1] = kFirstKnot;
    X[6] = kLastKnot;
    const float inner[4] = {x2, x3, x4, x5};
    for (int i = 2; i <= 5; ++i) {
        float v = inner[i - 2];
        if (!(v >= kFirstKnot)) v = kFirstKnot;  // NaN too
        if (v > kLastKnot) v = kLastKnot;
        X[i] = v;
    }
    // Strictly increasing knots: push up from the first knot, then down from the last one.
    for (int i = 2; i <= 5; ++i)
        if (X[i] < X[i - 1] + kMinKnotGap) X[i] = X[i - 1] + kMinKnotGap;
    // Example inner knots 0.5, 0.5: the upward pass sets X[3] to 0.5001. The downward pass moves
    // only knots crowding their right neighbour; for instance, a fifth knot at 1.01 becomes
    // 1.0099.
    for (int i = 5; i >= 2; --i)
        if (X[i] > X[i + 1] - kMinKnotGap) X[i] = X[i + 1] - kMinKnotGap;
    Y[1] = y1; Y[2] = y2; Y[3] = y3; Y[4] = y4; Y[5] = y5; Y[6] = y6;

    float T[7] = {};
    for (int i = 1; i <= 5; ++i) T[i] = X[i + 1] - X[i];
    float A[7] = {};
    // A[i] is 3 * ((Y[i+1]-Y[i])/T[i] - (Y[i]-Y[i-1])/T[i-1]) written over a common denominator,
    // since T[i-1] + T[i] = X[i+1] - X[i-1].
    for (int i = 2; i <= 5; ++i)
        A[i] = 3.0f * (Y[i + 1] * T[i - 1] - Y[i] * (X[i + 1] - X[i - 1]) + Y[i - 1] * T[i]) /
               (T[i] * T[i - 1]);
    float L[7] = {}, U[7] = {}, Z[7] = {};
    // This is the forward sweep of the tridiagonal solve. L[1] = 1 with U[1] = Z[1] = 0 makes C[1]
    // = 0, the natural condition at the first knot.
    L[1] = 1.0f;
    U[1] = 0.0f;
    Z[1] = 0.0f;
    for (int i = 2; i <= 5; ++i) {
        L[i] = 2.0f * (X[i + 1] - X[i - 1]) - T[i - 1] * U[i - 1];
        // This substitute keeps the following divisions defined if the pivot is ever exactly zero.
        if (L[i] == 0.0f) L[i] = 0.001f;
        U[i] = T[i] / L[i];
        Z[i] = (A[i] - T[i - 1] * Z[i - 1]) / L[i];
    }
    float* B = s.B;
    float* C = s.C;
    float* D = s.D;
    B[0] = C[0] = D[0] = 0.0f;
    // C[6] = 0 is the natural condition at the last knot. Back substitution then yields C, B and D
    // for segments 5 down to 1.
    C[6] = 0.0f;
    for (int j = 5; j >= 1; --j) {
        C[j] = Z[j] - U[j] * C[j + 1];
        float t = T[j];
        if (t == 0.0f) t = 0.001f;
        B[j] = (Y[j + 1] - Y[j]) / t - t * (C[j + 1] + 2.0f * C[j]) / 3.0f;
        D[j] = (C[j + 1] - C[j]) / (3.0f * t);
    }
    // Segment 6 has zero slope and curvature, so for any x at or past the last knot the value is
    // the constant Y[6].
    B[6] = C[6] = D[6] = 0.0f;
}

// The segment is chosen by comparing x with X[2..6]. Any x below X[2], including x below the first
// knot or NaN, gets segment 1, whose cubic is then extrapolated.
inline int Segment(float x, const float* X) {
    int k = 1;
    if (x >= X[2]) k = 2;
    if (x >= X[3]) k = 3;
    if (x >= X[4]) k = 4;
    if (x >= X[5]) k = 5;
    if (x >= X[6]) k = 6;
    return k;
}

// NaN maps to 0 because the negated test is true for it.
inline float Clamp01(float v) { return !(v > 0.0f) ? 0.0f : (v > 1.0f ? 1.0f : v); }

inline float Evaluate(float x, const SplineSolution& s) {
    const int k = Segment(x, s.X);
    const float t = x - s.X[k];
    return ((s.D[k] * t + s.C[k]) * t + s.B[k]) * t + s.Y[k];
}

struct TableJob {
    float* table;
    float v[12];
};

// Even entries of v are knots and odd entries are values. t.y0..t.y1 serve as this stripe's index
// range in the table.
void GradationTableStripe(TaskFuncParams t) {
    const auto* job = static_cast<const TableJob*>(t.data);
    const float* v = job->v;
    MP_cubicSplineTable(t.y0, t.y1, job->table, v[0], v[2], v[4], v[6], v[8], v[10], v[1], v[3],
                        v[5], v[7], v[9], v[11]);
}

}  // namespace

float MP_cubicSpline(float x, float x1, float x2, float x3, float x4, float x5, float x6,
                     float y1, float y2, float y3, float y4, float y5, float y6, int clamp) {
    (void)x1;
    (void)x6;
    // A flat curve needs no solve, and y1 is returned unclamped even if it lies outside 0..1.
    if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6) return y1;
    SplineSolution s;
    SolveSpline(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6, s);
    const float v = Evaluate(x, s);
    return clamp != 0 ? Clamp01(v) : v;
}

void MP_cubicSplineCoefficients(float x1, float x2, float x3, float x4, float x5, float x6,
                                float y1, float y2, float y3, float y4, float y5, float y6,
                                MP_Params* params) {
    (void)x1;
    (void)x6;
    if (params == nullptr) return;
    SplineSolution s;
    SolveSpline(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6, s);
    params->a[0] = params->b[0] = params->c[0] = params->d[0] = 0.0f;
    // xp[0] and the index-0 coefficients are placeholders, since Segment never returns 0.
    params->xp[0] = -0.02f;
    for (int k = 1; k <= 6; ++k) {
        params->xp[k] = s.X[k];
        params->a[k] = s.Y[k];
        params->b[k] = s.B[k];
        params->c[k] = s.C[k];
        params->d[k] = s.D[k];
    }
}

float MP_cubicSplineFromCoefficients(float x, const MP_Params* params) {
    const float* X = params->xp;
    const int k = Segment(x, X);
    const float t = x - X[k];
    return Clamp01(((params->d[k] * t + params->c[k]) * t + params->b[k]) * t + params->a[k]);
}

void MP_cubicSplineTable(int32_t first, int32_t end, float* table, float x1, float x2, float x3,
                         float x4, float x5, float x6, float y1, float y2, float y3, float y4,
                         float y5, float y6) {
    (void)x1;
    (void)x6;
    if (table == nullptr) return;
    if (first < 0) first = 0;
    if (end > 65536) end = 65536;
    SplineSolution s;
    SolveSpline(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6, s);
    // Index 65535 maps to exactly x = 1; for example, i = 32768 gives x ≈ 0.500008.
    const float step = 1.0f / 65535.0f;
    for (int32_t i = first; i < end; ++i) {
        const float x = static_cast<float>(i) * step;
        table[i] = Clamp01(Evaluate(x, s));
    }
}

float* MP_GetGradationTable() {
    // The same static array, aligned to 64 bytes, is returned on every call.
    alignas(64) static float table[65536];
    return table;
}

int32_t MP_MT_FillGradationTable(float* table, const MP_Params* params, int row) {
    if (table == nullptr || params == nullptr || row < 0 || row >= MP_MAX_PARAMETER)
        return MP_ZEROPOINTER;
    // The recursive mutex lets a caller that already holds the engine lock fill the table.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    TableJob job;
    job.table = table;
    // The row is copied into the job before the stripes run, so all stripes read the same twelve
    // values.
    for (int i = 0; i < 12; ++i) job.v[i] = params->p[row][i];
    TaskFuncParams task;
    task.data = &job;
    MP_MT_RunTableStripes(GradationTableStripe, task);
    return MP_SUCCESS;
}
