// The distortion and geometry effect operators, reached by kernel name through the dispatcher
// (engine/core/KernelTable.cpp). Every one has the MP_KernelFunc signature, treats source and
// destination as RGB48 whatever the bytes-per-pixel arguments say, accepts one buffer as both
// source and destination, and returns MP_SUCCESS, MP_OUTOFMEMORY (destination untouched),
// MP_ABORTED (the abort flag was set; destination untouched); GlasStruct's empty or unfit
// texture slot is MP_OUTOFMEMORY as well. Slider values are read limited to 0..1 (NaN as 0).
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"

#define MP_EFFECT_KERNEL(name)                                                                  \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,                  \
                 int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params)

// Geometry corrections (GeometryCorrection.cpp).
MP_EFFECT_KERNEL(MP_calcPixelTrapez);
MP_EFFECT_KERNEL(MP_calcPixelHorizon);
MP_EFFECT_KERNEL(MP_calcPixelRotate);
MP_EFFECT_KERNEL(MP_calcPixelPerspective);

// Offset, frame, shear, stretch, magnet and mirrors (MappingEffects.cpp).
MP_EFFECT_KERNEL(MP_calcPixelOffset);
MP_EFFECT_KERNEL(MP_calcPixelAddFrame);
MP_EFFECT_KERNEL(MP_calcPixelScissor);
MP_EFFECT_KERNEL(MP_calcPixelStretch);
MP_EFFECT_KERNEL(MP_calcPixelMagnet);
MP_EFFECT_KERNEL(MP_calcPixelHorMirror);
MP_EFFECT_KERNEL(MP_calcPixelVerMirror);

// Dissolve (Dissolve.cpp).
MP_EFFECT_KERNEL(MP_calcPixelDissolve);

// Lens and wave distortions (LensDistortion.cpp, WaveDistort.cpp).
MP_EFFECT_KERNEL(MP_calcPixelLensCorrection);
MP_EFFECT_KERNEL(MP_calcPixelChromaticMove);
MP_EFFECT_KERNEL(MP_calcPixelAirbag);
MP_EFFECT_KERNEL(MP_calcPixelGlasStruct);
MP_EFFECT_KERNEL(MP_calcPixelTwirl);
MP_EFFECT_KERNEL(MP_calcPixelWaveDistort);

// Warp (Warp.cpp).
MP_EFFECT_KERNEL(MP_calcPixelWarp);

#undef MP_EFFECT_KERNEL

// The texture slot GlasStruct reads: a 16-bit RGB structure texture whose red and blue
// channels hold the slopes of a relief around 0.5.
constexpr int MP_GLASS_STRUCTURE_SLOT = 2;
