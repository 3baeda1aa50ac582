// Repeated box blurs: separable running-sum passes (one horizontal, one vertical per
// repetition) on signed and unsigned 16-bit planes, RGB48 images and float buffers.
//
// Result codes: 0 done, -1 no memory, no work buffer or a pass count above MP_BLUR_MAX_PASSES,
// -99 a width or height of 0 or less (the RGB48 members only). The radius of each pass is limited to width - 1; a pass whose
// radius is 0 or less is not run. Source and destination may be the same buffer.
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"

constexpr int32_t MP_BLUR_NORESOLUTION = -99;

// The largest pass count. Repetitions beyond a few dozen change a box blur no more than a
// slightly larger radius would, while a pass count read from a corrupt preset could keep the
// engine busy for ever: the parameter members cap the count from the record to this value,
// the kernel-size members refuse a larger count with MP_OUTOFMEMORY (destination untouched).
constexpr int MP_BLUR_MAX_PASSES = 256;

// Calling thread, wrap-around edges in both directions. Total radius R and passes P are the
// first values of parameter rows 0 and 1; P is capped to MP_BLUR_MAX_PASSES.
// Signed 16-bit: trunc(P) passes of radius trunc(R / P).
int MP_BlurShortBufferParams(int width, int height, const int16_t* src, int16_t* dst, int unused,
                             int bytesPerElement, const MP_Params* params);
// Unsigned 16-bit: total t = trunc(R) spread over trunc(P) passes, each
// min(remaining, trunc((t + 1) / passes)).
int MP_BlurUnsignedShortBufferParams(int width, int height, const uint16_t* src, uint16_t* dst,
                                     int unused, int bytesPerElement, const MP_Params* params);

// Task pool, clamped edges. `size` is the total radius over all passes; the element sizes are
// in bytes (2 for 16-bit planes, 6 for RGB48, 4 for the float plane, 12 for float RGB).
// The Work members take the caller's work buffer of the image's size instead of allocating.
int MP_MT_BlurShortBufferKernelSize(int size, int passes, int width, int height,
                                    const int16_t* src, int16_t* dst, int srcElementSize,
                                    int dstElementSize);
int MP_MT_BlurShortBufferKernelSizeWork(int size, int passes, int width, int height,
                                        const int16_t* src, int16_t* dst, int srcElementSize,
                                        int dstElementSize, int16_t* work);
// Each pass min(remaining, ceil(size / passes)); passes of radius 0 are skipped.
int MP_MT_BlurUnsignedShortBufferKernelSize(int size, int passes, int width, int height,
                                            const uint16_t* src, uint16_t* dst,
                                            int srcElementSize, int dstElementSize);
int MP_MT_BlurUnsignedShortBufferKernelSizeWork(int size, int passes, int width, int height,
                                                const uint16_t* src, uint16_t* dst,
                                                int srcElementSize, int dstElementSize,
                                                uint16_t* work);
// RGB48: a pass radius of 0 or less copies the source into the destination.
int MP_MT_BlurRGB48BufferKernelSize(int size, int passes, int width, int height,
                                    const uint16_t* src, uint16_t* dst, int srcElementSize,
                                    int dstElementSize);
int MP_MT_BlurRGB48BufferKernelSizeWork(int size, int passes, int width, int height,
                                        const uint16_t* src, uint16_t* dst, int srcElementSize,
                                        int dstElementSize, uint16_t* work);
// One pass of radius min(size, width - 1) in one direction.
int MP_MT_BlurRGB48BufferHorizontal(int size, int width, int height, const uint16_t* src,
                                    uint16_t* dst);
int MP_MT_BlurRGB48BufferVertical(int size, int width, int height, const uint16_t* src,
                                  uint16_t* dst);
// RGB48, R and B only; G of the destination is not written.
int MP_MT_BlurRBBufferKernelSize(int size, int passes, int width, int height,
                                 const uint16_t* src, uint16_t* dst, int srcElementSize,
                                 int dstElementSize);
// Float plane on the calling thread; negative vertical results become 0.
int MP_BlurFloatBufferKernelSize(int size, int passes, int width, int height, const float* src,
                                 float* dst, int srcElementSize, int dstElementSize);
// Float RGB on the task pool; the vertical sums are scaled once by 1 / (2r + 1) / (2r + 1).
int MP_MT_BlurFloatRGBBufferKernelSize(int size, int passes, int width, int height,
                                       const float* src, float* dst, int srcElementSize,
                                       int dstElementSize);
