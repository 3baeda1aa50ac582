/*
 * Fills the 65,536-entry power curve table in parallel. MP_FillPowerCurveTable puts the table
 * pointer and exponent into one job, and the table pass gives each worker a range of indices.
 */
#include "PowerCurve.h"

#include <cmath>

#include "engine/core/DriverFrame.h"

void MP_PowerCurveTableWorker(TaskFuncParams task) {
    const auto* job = static_cast<const MP_PowerCurveJob*>(task.data);
    const double g = job->exponent;
    for (int32_t i = task.y0; i < task.y1; ++i) job->table[i] = float(std::pow(double(i) / 65535.0, g));
}

void MP_FillPowerCurveTable(float* table, float exponent) {
    MP_PowerCurveJob job{table, exponent};
    TaskFuncParams task;
    task.data = &job;
    MP_FrameTablePass(MP_PowerCurveTableWorker, task, 65536);
}
