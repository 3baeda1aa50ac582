// Selective geometry: up to 32 soft-edged shapes per operator (additive shapes let the
// operator act inside them, subtractive shapes cut holes). The geometry row of the operator's
// record holds 32 sets of 8 floats (direction, width, height, hardness, shape, opacity,
// centre x, centre y). MP_PrepareGeometry turns them into per-set tables once per run; the
// per-pixel query is then a table lookup that all stripe workers may call at once.
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"
#include "engine/core/TaskPool.h"

constexpr float MP_EPSILON = 0.001f;
constexpr float MP_GEOMETRY_SHARPNESS_EXP = 0.08f;
constexpr float MP_GEOMETRY_LOW_CLIPPING = 0.0025f;
constexpr int MP_GEOMETRY_FALLOFF_SIZE = 16384;
// A distance term above this value (2^28 - 1) lies outside the shape.
constexpr int32_t MP_GEOMETRY_TERM_LIMIT = 0x0FFFFFFF;
// Term of a distance beyond the radius: 2.0 in 4.28 fixed point.
constexpr int32_t MP_GEOMETRY_TERM_OUTSIDE = 1 << 29;

// Prepares the sets of geometry row `row` of `params` for a width x height image: rewrites the
// active sets in place, builds the engine's tables and sets geometry_needed to the number of
// active sets. A record must be prepared only once (callers prepare a fresh copy per run).
// Returns MP_SUCCESS, or MP_OUTOFMEMORY when the tables cannot be allocated (geometry_needed is
// then 0 and the tables are empty). A row outside 0..10 or an empty image prepares no set.
int32_t MP_PrepareGeometry(int32_t width, int32_t height, int32_t row, MP_Params* params);

// Geometry opacity 0..1 of pixel (x, y) from the tables of the latest preparation. Only x, y
// and geometry_addam of `params` are read. Callers test geometry_needed first.
float MP_calcGeometryMethodOpacity(int32_t x, int32_t y, int32_t width, int32_t height, int32_t row,
                                   const MP_Params* params);

// Grows the distance terms to max(width, height) pairs per set and the row lists to `height`
// rows where they are smaller. MP_OUTOFMEMORY when that fails (all tables are then released).
int32_t MP_AllocGeometryTables(int32_t width, int32_t height);

// Frees the distance terms and row lists (capacities become 0). Engine start-up and release.
void MP_ReleaseGeometryTables();

// Stripe workers of the preparation (ranges in y0..y1, set slot in aux1).
void MP_GeometryFalloffStripe(TaskFuncParams task);
void MP_GeometryColumnTermStripe(TaskFuncParams task);
void MP_GeometryRowTermStripe(TaskFuncParams task);
void MP_GeometryRowListStripe(TaskFuncParams task);

// Introspection for diagnostics and tests: how often falloff table `slot` has been built, and
// its entries (16384 floats).
uint64_t MP_GeometryFalloffBuildCount(int32_t slot);
const float* MP_GeometryFalloffTable(int32_t slot);
