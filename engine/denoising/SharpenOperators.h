// Sharpen and glow operators of the denoise module, each reached by its kernel name:
// non-local-means sharpen (colour, luminance HD / UHD / U2HD, masked), the 3 x 3 range sharpen
// and sub-sharpen, the gradient sharpen (gradient-following unsharp mask), the learned-kernel
// sharpen family (kernel, kernel RGB, local kernel), the gradient-mask sharpen and soften, and
// the glow effects image bloom and neon light. Every routine has the MP_KernelFunc signature,
// returns MP_SUCCESS, MP_OUTOFMEMORY (destination untouched) or MP_ZEROPOINTER, and accepts the
// same buffer as source and destination.
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"

#define MP_SHARPEN_ROUTINE(name)                                                            \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,              \
                 int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params)

MP_SHARPEN_ROUTINE(MP_calcPixelHDSharpen);
MP_SHARPEN_ROUTINE(MP_calcPixelHDLumSharpen);
MP_SHARPEN_ROUTINE(MP_calcPixelUHDLumSharpen);
MP_SHARPEN_ROUTINE(MP_calcPixelU2HDLumSharpen);
MP_SHARPEN_ROUTINE(MP_calcPixelMaskHDLumSharpen);
MP_SHARPEN_ROUTINE(MP_calcPixelSharpen);
MP_SHARPEN_ROUTINE(MP_calcPixelSubSharpen);
MP_SHARPEN_ROUTINE(MP_calcPixelGradientSharpen);
MP_SHARPEN_ROUTINE(MP_calcPixelKernelSharpen);
MP_SHARPEN_ROUTINE(MP_calcPixelKernelRGBSharpen);
MP_SHARPEN_ROUTINE(MP_calcPixelLocalKernelSharpen);
MP_SHARPEN_ROUTINE(MP_calcPixelGradientHDSharpen);
MP_SHARPEN_ROUTINE(MP_calcPixelGradientSoften);
MP_SHARPEN_ROUTINE(MP_calcPixelImageBloom);
MP_SHARPEN_ROUTINE(MP_calcPixelNeonLight);

#undef MP_SHARPEN_ROUTINE

// Level schedule of the kernel sharpen family: r0 = 49 p0 ps + 1 and ratio rho; levels run
// while r >= 1.4, r = r rho each time. Exposed for tests.
struct MP_KernelSharpenSchedule {
    int32_t levels = 0;    // nl
    int32_t distinct = 0;  // nd, at least 1
};
MP_KernelSharpenSchedule MP_KernelSharpenLevels(float r0, float rho);

// Test hooks of the kernel sharpen family: while on, every pixel takes the clipped (plain) path
// instead of the unclipped interior; and the integer kernel ((2R + 1)^2 weights, rows top to
// bottom) of the level of the last call with the largest total weight among those that ran a
// sharpen pass, with R returned (0 when none ran).
void MP_KernelSharpenSetPlainPath(int on);
int32_t MP_KernelSharpenLastKernel(int32_t* weights, int32_t capacity);
