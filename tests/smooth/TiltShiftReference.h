// The former sample-by-sample TiltShift (TiltShiftReference.cpp), same rows and results as
// MP_calcPixelTiltShift.
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"

int32_t MP_calcPixelTiltShiftReference(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                       int32_t dstBpp, MP_Params* params);
