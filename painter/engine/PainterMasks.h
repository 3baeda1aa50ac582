// Engine routines of the selective painter that act on grey16 masks (width x height unsigned
// 16-bit values, 0 = unselected, 65535 = fully selected): render, soft erode and dilate,
// median, blur, boolean paste, flood fill, picks by colour or luminance and the edge-aware
// brush. They share engine-wide tables and the scratch block and hold MP_EngineLock() while
// they run; the stripe tasks write only their own rows.
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"

// ---- Whole-mask kernels ----

// Renders the mask rectangle [x0, x1) x [y0, y1) into a 0xAARRGGBB display image of row
// stride outWidth through a 256-entry palette trunc((i / 255)^gamma x 255), tinted by the
// 0..255 colour; translucent sets the alpha to the grey too. The rectangle is clipped to the
// mask and to outWidth x outHeight; invalid input writes nothing.
void MP_UI_RenderMaskToARGB32(int maskWidth, int maskHeight, int x0, int y0, int x1, int y1,
                              int outWidth, int outHeight, const uint16_t* mask, uint32_t* out,
                              int translucent, float gamma, int tintRed, int tintGreen,
                              int tintBlue);

// Soft shrink / grow: each pass replaces c by (c + sum w v) / (1 + sum w) over the darker
// (brighter) of its eight neighbours, w = 16 direct, 8 diagonal; borders clamped.
// 0, MP_ZEROPOINTER, MP_NORESOLUTION, MP_OUTOFMEMORY (no scratch) or MP_ABORTED (mask kept).
int32_t MP_MT_CalcSPGrey16Erode(int passes, int width, int height, uint16_t* mask);
int32_t MP_MT_CalcSPGrey16Dilate(int passes, int width, int height, uint16_t* mask);
// 3 x 3 median per pass, borders clamped; results as for erode.
int32_t MP_MT_CalcGrey16Median3x3(int passes, int width, int height, uint16_t* mask);
// Box blur: kernel max(L / 70, 18), 3 passes when strong, else max(L / 210, 6), 2 passes
// (L the longer side). 0, MP_NORESOLUTION, MP_ZEROPOINTER.
int32_t MP_UI_CalcSPGrey16Blur(int strong, int width, int height, uint16_t* mask);
// Mode 0 copy, 1 max, 2 min, 3 abs difference, other: destination unchanged.
int32_t MP_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const uint16_t* src,
                                       uint16_t* dst);

// ---- Flood fill and picks ----

// Fills the 4-connected region around (ipx, ipy) whose mask is below v = (opacity & 0xFFFF) -
// 192 (0 when not above 0) with v. A seed outside the mask, a seed at or above v, v = 0 or a
// missing mask change nothing. Generations are limited to isizex x isizey.
void MP_UI_FillMaskAtPos(int ipx, int ipy, int isizex, int isizey, uint16_t* mask,
                         uint32_t opacity);

// One pick request. The cached analysis image is reused only for the same picture pointer,
// generation, size and mode: callers bump the generation whenever the picture's pixels change.
struct SCreateMaskRequest {
    int replace = 1;  // 1 replace, 0 add (per-pixel maximum)
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    uint16_t* mask = nullptr;
    const uint16_t* picture = nullptr;  // RGB48, width x height
    float tolerance = 0.0f;             // 0..1
    uint64_t generation = 0;
};

// kind 0 luminance, 1 colour; mode 1 adds, any other replaces. -99 for another kind.
int32_t MP_UI_CreateMaskAtPos(int kind, int mode, int x, int y, int width, int height,
                              uint16_t* mask, const uint16_t* picture, float tolerance,
                              uint64_t generation = 0);
int32_t MP_UI_CreateMaskAtPosFromColor(const SCreateMaskRequest& request);
int32_t MP_UI_CreateMaskAtPosFromLuminance(const SCreateMaskRequest& request);
// The cached analysis image (mode 0 blurred copy, 1 blurred normalised squared chromaticity),
// computed anew unless picture, generation, size and mode match. Null when it cannot be had.
const uint16_t* MP_UI_AllocCreateMaskBuffer(int width, int height, const uint16_t* picture,
                                            int mode, uint64_t generation = 0);
// Frees the cached analysis image (width 0, height -1 afterwards); with log output on prints
// "MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n". The engine's release calls it.
void MP_UI_ReleaseCreateMaskBuffer();
// The cached analysis image's size (0 x -1 when none is held).
void MP_UI_GetCreateMaskBufferSize(int* width, int* height);
// Integer means of the (2n + 1)^2 window around (x, y), coordinates clamped; 0 for a null image.
void MP_CalcRGB48WindowMean(int x, int y, int width, int height, const uint16_t* image, int n,
                            int* red, int* green, int* blue);

// ---- Edge-aware brush ----

constexpr int MP_BRUSH_SIZE = 1414;
constexpr int MP_BRUSH_CENTRE = 707;

// Rebuilds the 1414 x 1414 brush stamp centred on picture pixel (x, y): mode 1 ray cast, 2 fill.
// s relative size, o opacity, e edge detection, f softness (each 0..1, clamped).
void MP_UI_CalcBrushStamp(int brushMode, int x, int y, int width, int height,
                          const uint16_t* picture, float s, float o, float e, float f);
const uint16_t* MP_UI_GetBrushStamp();
// Rises by one with every stamp made (not when making it failed).
uint64_t MP_UI_GetBrushStampSerial();
// Allocates and faults in the stamp's work buffers unless held already (a worker's job at the
// window's opening, so that the first stamp does not pay for them). Changes no stamp.
void MP_UI_PrepareBrushWork();
// Moves the mask under the stamp towards value: e' = ((16384 - f) e + value f) >> 14, f = w >> 3,
// only where e < value (direction 1) or e > value (direction -1).
void MP_MT_ApplyBrushStamp(int x, int y, int width, int height, uint16_t* mask, uint32_t value,
                           int direction);
void MP_UI_BrushAdd(int x, int y, int width, int height, uint16_t* mask);
void MP_UI_BrushAddClipped(int x, int y, int width, int height, uint16_t* mask, int clip);
void MP_UI_BrushSubtract(int x, int y, int width, int height, uint16_t* mask);
void MP_UI_BrushSubtractClipped(int x, int y, int width, int height, uint16_t* mask, int clip);
void MP_UI_BrushSmooth(int x, int y, int width, int height, uint16_t* mask);
// The part of a width x height mask that the current stamp, applied or smoothed at (x, y), can
// change: columns [x0, x1), rows [y0, y1). False when it changes nothing there.
bool MP_UI_GetBrushReach(int x, int y, int width, int height, int* x0, int* y0, int* x1, int* y1);
int MP_GetSmoothBrushRadius(int width, int height);
float MP_UI_ScaleToImageArea(float x, int width, int height);

// Derived brush values, exposed for the paint controls and tests.
struct SBrushValues {
    int radius = 1;       // R
    int64_t radius2 = 1;  // R2
    float edgeTerm = 0;   // m
    int threshold = 65536;  // T
    int softKernel = 0;   // K
};
SBrushValues MP_CalcBrushValues(float s, float e, float f);
