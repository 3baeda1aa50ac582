// Buffer helpers of the series' job drivers: how many full-size buffers still fit in memory,
// and the box downscale of a signed 16-bit plane (adjustment maps into their preview size).
#pragma once

#include <cstdint>

// How many buffers of width x height x bytesPerPixel bytes the machine can still give, 1..32:
// the largest k with k x size + 65536 <= the kernel's MemAvailable figure (/proc/meminfo). The
// figure is read, never probed with trial allocations (a trial allocation of many GB only
// reserves address space on Linux and says nothing). 1 when the figure cannot be read or the
// size is 0 or less.
int MP_UI_CountFreeImageBuffers(int width, int height, int bytesPerPixel);
// The same rule for a given number of available bytes (the testable core).
int MP_CountBuffersForMemory(uint64_t availableBytes, int width, int height, int bytesPerPixel);
// MemAvailable in bytes, 0 when it cannot be read.
uint64_t MP_GetAvailableMemoryBytes();

// Box-averages the rectangle (x0, y0)-(x1, y1) of a signed 16-bit plane of source width x
// source height into a target plane of target width x target height (rows targetStride
// samples apart). Each target pixel averages the window of +-trunc(step / 2) source pixels
// around the source position of its corner, clipped to the plane; sum x float(1 / count),
// truncated. Nothing happens for a null plane or a target side of 0 or less.
void MP_UI_BoxDownscaleMono16(float targetWidth, float targetHeight, float targetStride,
                              float sourceWidth, float sourceHeight, float x0, float y0, float x1,
                              float y1, const int16_t* source, int16_t* target);
