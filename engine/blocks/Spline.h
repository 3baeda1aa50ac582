// The six-point gradation spline ("Maskierung" curve): a natural cubic spline through six
// points whose first knot sits at -0.01 and whose last at 1.01, so the curve covers 0..1 with
// the end values just outside it. Three forms: direct evaluation, the coefficient fields of
// MP_Params (for the device kernels), and a 65536-entry table; plus the shared gradation table.
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"

// Spline value at x; clamp != 0 limits the result to 0..1. Six equal y values return y1 at
// once, without the clamp. x1 and x6 are ignored (the end knots are fixed).
float MP_cubicSpline(float x, float x1, float x2, float x3, float x4, float x5, float x6,
                     float y1, float y2, float y3, float y4, float y5, float y6, int clamp);

// Writes a, b, c, d and xp of params: segment k (1..6) starts at xp[k] and is
// a[k] + b[k]t + c[k]t^2 + d[k]t^3 with t = x - xp[k].
void MP_cubicSplineCoefficients(float x1, float x2, float x3, float x4, float x5, float x6,
                                float y1, float y2, float y3, float y4, float y5, float y6,
                                MP_Params* params);

// table[i] = the spline at i / 65535, clamped to 0..1, for first <= i < end (limited to
// 0..65536). Solves the spline anew on every call, so each table stripe may call it.
void MP_cubicSplineTable(int32_t first, int32_t end, float* table, float x1, float x2, float x3,
                         float x4, float x5, float x6, float y1, float y2, float y3, float y4,
                         float y5, float y6);

// Evaluates the coefficient form of params at x (segment chosen from xp[2..6], starting at
// segment 1), clamped to 0..1: what the device kernels compute per pixel.
float MP_cubicSplineFromCoefficients(float x, const MP_Params* params);

// The process-wide shared gradation table (65536 floats). It keeps its content until its next
// fill; callers hold MP_EngineLock() while they fill or read it.
float* MP_GetGradationTable();

// Fills `table` (65536 floats) from spline row `row` of params over table stripes on the task
// pool and waits. Holds MP_EngineLock(). MP_ZEROPOINTER for a null table or record or a row
// outside the parameter array.
int32_t MP_MT_FillGradationTable(float* table, const MP_Params* params, int row);
