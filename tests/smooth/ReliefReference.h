// The former pixel-by-pixel relief operators (ReliefReference.cpp), same rows and results as
// MP_calcPixelAddReflector, MP_calcPixelLightTuner and MP_calcPixelSoftRelief.
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"

#define RELIEF_REFERENCE(name)                                                                         \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBytesPerPixel, \
                 int32_t dstBytesPerPixel, MP_Params* params)
RELIEF_REFERENCE(MP_calcPixelAddReflectorReference);
RELIEF_REFERENCE(MP_calcPixelLightTunerReference);
RELIEF_REFERENCE(MP_calcPixelSoftReliefReference);
#undef RELIEF_REFERENCE
