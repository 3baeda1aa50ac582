// The former one-pixel-at-a-time bokeh operators (BokehReference.cpp), same rows and results
// as MP_calcPixelBokehBlur and MP_calcPixelBokehLight.
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"

int32_t MP_calcPixelBokehBlurReference(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                       int32_t dstBytesPerPixel, MP_Params* params);
int32_t MP_calcPixelBokehLightReference(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                        int32_t dstBytesPerPixel, MP_Params* params);
