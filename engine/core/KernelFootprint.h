// The superquadric kernel footprint (half widths per row offset) and the sparse-sampling stride.
#pragma once

#include <cstdint>

#include "MP_Params.h"

// Fills params->lx (entry 500 + i: odd half width at row offset i, -r <= i <= r, all others 0)
// and params->lx_max (largest entry; 0 for r < 0) for radius r and params->kernel_exponent.
// A radius above MP_MAX_KERNEL_HEIGHT is clamped to it.
void MP_calcKernelWidths(int32_t r, MP_Params* params);

// Stride of a sparse footprint scan: loopstep + kernelSize / trunc(cpu_loopstep_mulitplier),
// integer division truncating toward zero. A multiplier below 1 counts as 1.
int32_t MP_calcLoopstep(int32_t loopstep, int32_t kernelSize, const MP_Params* params);

// Execute step, before every operator run: the footprint for the radius
// max(1, trunc(kernel size x unit_kernel_multiplier)) with the catalogue's kernel size.
void MP_calcKernelFootprintForRun(const char* name, MP_Params* params);

// Execute step: both loop-step multipliers of the record become
// engineMultiplier (the engine's loop-step multiplier) x the kernel's loop-step factor x 17.5.
void MP_calcLoopstepMultipliersForRun(const char* name, MP_Params* params, float engineMultiplier);
