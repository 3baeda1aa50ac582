/*
 * Fills the module's shared tables and a luminance plane as task-pool workers. Each worker reads
 * its job from TaskFuncParams, covers only the rows or entries y0..y1 it is handed, and writes
 * into global storage, so tasks given disjoint ranges never write the same element. Every curve
 * worker writes MP_CurveTable, so only one of them may be run per pass.
 */
#include "engine/denoising/DenoiseTables.h"

#include <algorithm>

#include "engine/blocks/Sample.h"

#include "engine/blocks/Spline.h"

float* const MP_CurveTable = MP_GetGradationTable();
float MP_WeightTable[MP_TABLE_SIZE];
float MP_DistanceWeights[MP_DISTANCE_WEIGHTS_SIDE * MP_DISTANCE_WEIGHTS_SIDE];

void MP_calcLuminancePlane(TaskFuncParams tp) {
    const auto& j = *static_cast<const SDeNoiseWorkerJob*>(tp.data);
    const MP_Params& p = *tp.params;
    // Weights are 0..1; anything else is kept in range so the products cannot overflow.
    auto fixed = [](float w) {
        // Scales a 0..1 weight to 14-bit fixed point, e.g. lumr = 0.299 gives 4898; values above 1
        // are capped at 16384.
        double v = static_cast<double>(w) * 16384.0;
        // A negative or NaN weight fails v > 0.0 and becomes 0.
        return v > 0.0 ? static_cast<int64_t>(v < 16384.0 ? v : 16384.0) : int64_t(0);
    };
    const int64_t cr = fixed(p.lumr), cg = fixed(p.lumg), cb = fixed(p.lumb);
    const size_t W = static_cast<size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const uint16_t* s = j.src + y * W * 3;
        uint16_t* d = j.lumplane + y * W;
        // The shift by 14 undoes the scaling: with weights summing to 16384, a white pixel gives
        // 65535 again.
        for (size_t x = 0; x < W; ++x)
            d[x] = MP_ClampSampleInt((cr * s[3 * x] + cg * s[3 * x + 1] + cb * s[3 * x + 2]) >> 14);
    }
}

void MP_calcDistanceWeightTable(TaskFuncParams tp) {
    const auto& j = *static_cast<const SDeNoiseWorkerJob*>(tp.data);
    const int r = std::clamp(j.radius, 0, MP_DISTANCE_WEIGHTS_RADIUS);
    const long double s = j.distancescale;
    const float* exp = MP_GetExpTable();
    // The task's rows are cut to -r..r; both ends are included, hence the <= below.
    const int ky0 = std::max(tp.y0, -r), ky1 = std::min(tp.y1, r);
    for (int ky = ky0; ky <= ky1; ++ky) {
        for (int kx = -r; kx <= r; ++kx) {
            const long double v = s * static_cast<long double>(kx * kx + ky * ky);
            // Negative or NaN products fail both tests and use index 0, e.g. s = 0.01 at (3, 4)
            // gives 0.25, then index 0.
            int i = v >= 65535.0L ? 65535 : (v > 0.0L ? static_cast<int>(v) : 0);
            MP_DistanceWeight(ky, kx) = exp[i];
        }
    }
}

namespace {
// The curve worker family: entries y0..y1-1 of MP_CurveTable from the spline of one row.
void SplineCurveRows(const TaskFuncParams& tp, int row) {
    const float* s = tp.params->p[row];
    // Clamping keeps the range inside the table; an empty or inverted range writes nothing.
    const int first = std::clamp(tp.y0, 0, MP_TABLE_SIZE), end = std::clamp(tp.y1, 0, MP_TABLE_SIZE);
    if (end <= first) return;
    // The even-indexed values of the row are passed first, then the odd-indexed ones.
    MP_cubicSplineTable(first, end, MP_CurveTable, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3],
                        s[5], s[7], s[9], s[11]);
}
}  // namespace

void MP_calcSplineCurveTable(TaskFuncParams tp) { SplineCurveRows(tp, 1); }
void MP_calcSplineCurveTableRow2(TaskFuncParams tp) { SplineCurveRows(tp, 2); }
void MP_calcSplineCurveTableRow3(TaskFuncParams tp) { SplineCurveRows(tp, 3); }
void MP_calcSplineCurveTableRow6(TaskFuncParams tp) { SplineCurveRows(tp, 6); }
