// The kernel catalogue: the fixed answers the engine gives about every operator, keyed by its
// complete kernel name. A name that is not exactly a table name gets each query's default.
// All queries are free of side effects and may run on any thread.
#pragma once

#include <cstdint>

#include "MP_Params.h"

int32_t MP_IsKernelWholeImage(const char* name);  // default 0
int32_t MP_IsKernelCPUOnly(const char* name);     // default 0
int32_t MP_IsMaskKernel(const char* name);        // default 0
int32_t MP_IsTMKernel(const char* name);          // default 0
int32_t MP_IsBlendKernel(const char* name);       // default 0
int32_t MP_GetKernelSize(const char* name, const MP_Params* params);  // default 500
int32_t MP_GetKernelSplineIndex(const char* name);                    // default -1
int32_t MP_GetKernelGeometryIndex(const char* name);                  // default -1
float MP_GetKernelLoopstepFactor(const char* name);                   // 0.9 or 1.0 (default)
int32_t MP_GetKernelImportance(const char* name);                     // default 3
int32_t MP_GetKernelQualitySplit(const char* name, const MP_Params* params);  // 0 = no override
int32_t MP_GetKernelWorkSplit(const char* name, const MP_Params* params);     // pixels per launch

// The fourteen force-CPU flags (0 from the start), set by the OpenCL manager from kernel.ini and
// its speed check. The setter ignores names without a flag; the getter answers 0 for them.
// MP_calcPixelDeNoiseLumIterHD has no flag of its own: it follows MP_calcPixelDeNoiseLumHD's.
void MP_UI_SetKernelForceCPU(const char* name, int32_t flag);
int32_t MP_UI_GetKernelForceCPU(const char* name);
