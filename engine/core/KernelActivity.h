// Whether an operator would change the image at the settings of its parameter record.
#pragma once

#include <cstdint>

#include "MP_Params.h"

// 0 when the named operator's sliders are all at their no-effect positions and its layer mode is
// 0, so the run can be skipped; 1 otherwise, and always 1 for a name that is not exactly one of
// the kernels with known neutral settings. Reads only params->p; any thread.
int32_t MP_IsKernelActive(const char* name, const MP_Params* params);
