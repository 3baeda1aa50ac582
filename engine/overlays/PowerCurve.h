// The power curve table of the overlay and lens operators: table[i] = (i / 65535)^g.
#pragma once

#include <cstdint>

#include "engine/core/TaskPool.h"

// Job data of MP_PowerCurveTableWorker.
struct MP_PowerCurveJob {
    float* table = nullptr;  // 65,536 floats
    float exponent = 1.0f;
};

// Table-pass worker: entries y0..y1-1 of job->table (TaskFuncParams::data points to an
// MP_PowerCurveJob), each (i / 65535)^g computed in double precision and stored as float.
void MP_PowerCurveTableWorker(TaskFuncParams task);

// Fills all 65,536 entries with a table pass on the task pool and waits.
void MP_FillPowerCurveTable(float* table, float exponent);
