// TEMPORARY stand-ins (see PendingDeps.h).
#include "engine/denoising/PendingDeps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// The one shared buffer behind MP_GetScratchBuffer; it is owned and freed only here, and callers
// never free it.
void* g_scratch = nullptr;
int64_t g_scratchSize = 0;
}  // namespace

// A request no larger than the current size returns the same buffer with its old contents. A
// larger one frees it and allocates exactly that many bytes, so any pointer taken before it is no
// longer valid.
void* MP_GetScratchBuffer(int64_t size) {
    if (size <= g_scratchSize) return g_scratch;
    std::free(g_scratch);
    g_scratch = size > 0 ? std::malloc(static_cast<size_t>(size)) : nullptr;
    g_scratchSize = size;
    return g_scratch;
}

// Fits a cubic spline through knots at -0.01, x2..x5 and 1.01 with zero curvature at the ends. It
// then fills table[first..end-1] with the curve at i/65535, clamped to 0..1.
void MP_cubicSplineTable(int first, int end, float* table, float x1, float x2, float x3, float x4,
                         float x5, float x6, float y1, float y2, float y3, float y4, float y5,
                         float y6) {
    float X[7] = {0, -0.01f, x2, x3, x4, x5, 1.01f};
    float Y[7] = {0, y1, y2, y3, y4, y5, y6};
    float T[7] = {}, A[7] = {}, Lc[7] = {}, U[7] = {}, Z[7] = {}, B[7] = {}, C[7] = {}, D[7] = {};
    for (int i = 1; i <= 5; ++i) T[i] = X[i + 1] - X[i];
    for (int i = 2; i <= 5; ++i)
        A[i] = 3.0f * (Y[i + 1] * T[i - 1] - Y[i] * (X[i + 1] - X[i - 1]) + Y[i - 1] * T[i]) /
               (T[i] * T[i - 1]);
    Lc[1] = 1; U[1] = 0; Z[1] = 0;
    for (int i = 2; i <= 5; ++i) {
        Lc[i] = 2.0f * (X[i + 1] - X[i - 1]) - T[i - 1] * U[i - 1];
        // Coinciding knots would give a zero pivot and a division by zero.
        if (Lc[i] == 0.0f) Lc[i] = 0.001f;
        U[i] = T[i] / Lc[i];
        Z[i] = (A[i] - T[i - 1] * Z[i - 1]) / Lc[i];
    }
    C[6] = 0;
    for (int k = 5; k >= 1; --k) {
        C[k] = Z[k] - U[k] * C[k + 1];
        if (T[k] == 0.0f) T[k] = 0.001f;
        B[k] = (Y[k + 1] - Y[k]) / T[k] - T[k] * (C[k + 1] + 2.0f * C[k]) / 3.0f;
        D[k] = (C[k + 1] - C[k]) / (3.0f * T[k]);
    }
    for (int i = first; i < end; ++i) {
        float x = i * 1.5259022e-5f;
        int k = 1;
        // Takes the last knot at or below x, so x below x2 uses the first segment from -0.01.
        for (int s = 2; s <= 6; ++s)
            if (x >= X[s]) k = s;
        float t = x - X[k];
        float v = ((D[k] * t + C[k]) * t + B[k]) * t + Y[k];
        table[i] = std::clamp(v, 0.0f, 1.0f);
    }
}

void MP_PrepareGeometry(int, int, int, MP_Params* params) { params->geometry_needed = 0; }
float MP_calcGeometryMethodOpacity(int, int, int, int, int, MP_Params*) { return 1.0f; }
int MP_UI_GetRealtimePreview() { return 0; }
float MP_ExpTable[65536];
namespace {
struct ExpInit {
    // Runs at static initialization and sets entry i to exp(-i/65535), so entry 65535 holds e^-1
    // (about 0.368).
    ExpInit() {
        for (int i = 0; i < 65536; ++i) MP_ExpTable[i] = std::exp(-i / 65535.0f);
    }
} g_expInit;
}  // namespace
