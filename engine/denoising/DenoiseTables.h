// Static work tables of the denoise module and the three shared workers that fill them or a
// luminance plane. Every operator refills the tables it uses in a pass of its own before the
// pixel pass that reads them; only one operator runs at a time (MP_EngineLock).
#pragma once

#include <cstdint>

#include "engine/blocks/Tables.h"
#include "engine/core/TaskPool.h"

constexpr int MP_DISTANCE_WEIGHTS_RADIUS = 500;
constexpr int MP_DISTANCE_WEIGHTS_SIDE = 2 * MP_DISTANCE_WEIGHTS_RADIUS + 1;  // 1001

// The shared curve table: the engine's shared gradation table (MP_GetGradationTable); entry i
// is the six-point curve of the operator that filled it last at i / 65535, clamped to 0..1.
extern float* const MP_CurveTable;
// The shared per-value weight table (the non-local-means operators keep their candidate
// weights exp(-(i/65535)^2 / h^2) here).
extern float MP_WeightTable[MP_TABLE_SIZE];
// Distance weights: entry (ky, kx), both -500..500, at
// MP_DistanceWeights[(ky + 500) * 1001 + (kx + 500)].
extern float MP_DistanceWeights[MP_DISTANCE_WEIGHTS_SIDE * MP_DISTANCE_WEIGHTS_SIDE];

inline float& MP_DistanceWeight(int ky, int kx) {
    return MP_DistanceWeights[(ky + MP_DISTANCE_WEIGHTS_RADIUS) * MP_DISTANCE_WEIGHTS_SIDE +
                              (kx + MP_DISTANCE_WEIGHTS_RADIUS)];
}

// Job data read by the shared workers (a driver points TaskFuncParams::data at it).
struct SDeNoiseWorkerJob {
    int32_t width = 0;
    const uint16_t* src = nullptr;  // RGB48
    uint16_t* lumplane = nullptr;   // grey16, written by MP_calcLuminancePlane
    int32_t radius = 0;             // kernel radius r, 0..500
    float distancescale = 0.0f;     // scale s of MP_calcDistanceWeightTable
};

// Stripe worker: rows y0..y1-1 of the luminance plane from the source,
// L = (cr*R + cg*G + cb*B) >> 14 with cr = (int)(lumr * 16384) (product in double).
void MP_calcLuminancePlane(TaskFuncParams tp);

// Kernel-row worker: rows ky = y0..y1 (both included) of MP_DistanceWeights, columns -r..r:
// entry = MP_ExpTable[min(65535, (int)(s * (kx^2 + ky^2)))].
void MP_calcDistanceWeightTable(TaskFuncParams tp);

// Table worker: entries y0..y1-1 of MP_CurveTable from the spline of parameter row 1.
void MP_calcSplineCurveTable(TaskFuncParams tp);
// The same from parameter rows 2, 3 and 6 (the masking curves of the tone operators).
void MP_calcSplineCurveTableRow2(TaskFuncParams tp);
void MP_calcSplineCurveTableRow3(TaskFuncParams tp);
void MP_calcSplineCurveTableRow6(TaskFuncParams tp);
