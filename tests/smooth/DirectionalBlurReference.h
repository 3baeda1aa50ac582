// The former sample-by-sample DirBlur and DirSharpen (DirectionalBlurReference.cpp), same rows
// and results as MP_calcPixelDirBlur and MP_calcPixelDirSharpen.
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"

int32_t MP_calcPixelDirBlurReference(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                     int32_t dstBpp, MP_Params* params);
int32_t MP_calcPixelDirSharpenReference(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                        int32_t dstBpp, MP_Params* params);
