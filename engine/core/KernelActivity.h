// Whether an operator would change the image at the settings of its parameter record.
#pragma once

#include <cstdint>

#include "MP_Params.h"

// 0 when the named operator's sliders are all at their no-effect positions and its layer mode is
// 0, so the run can be skipped; 1 otherwise, and always 1 for a name that is not exactly one of
// the kernels with known neutral settings. Reads only params->p; any thread.
int32_t MP_IsKernelActive(const char* name, const MP_Params* params);

// The neutral position of slider `row` (entry 0 of that parameter row) of the named operator:
// the value its activity rule above takes as "no effect" (0.5 for the colour, hue and tone
// sliders that are neutral in the middle, 1 for the upper clip of the light/shadow and
// black/white-point operators, the default temperature, ...), and 0 for every other row and
// every other kernel. Used where a slider holds no usable value (NaN); any thread.
float MP_GetKernelNeutralValue(const char* name, int32_t row);

// 1 when the operator's neutral curve is the identity (y = x, the gradation operators), 0 when
// it is the flat curve at full effect (y = 1, the masking curves) or the kernel is unknown.
int32_t MP_IsKernelNeutralCurveIdentity(const char* name);
