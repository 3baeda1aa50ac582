// Streak effects and style composites.
//
// The streak operators (Kirlian glow, and later fire, smoke and the two smears) build a
// gradient field of the picture: per pixel a weighted horizontal brightness difference, the
// contrast against the neighbourhood relative to the pixel's brightness, and a weighted vertical
// difference, each stored as 16 bits with 0.5 (32767) neutral. Streaks start where the contrast
// departs from neutral and are steered by the two difference channels.
//
// Every operator has the MP_KernelFunc signature, treats source and destination as RGB48,
// accepts one buffer as both, never writes the source, reads its sliders limited to 0..1 (NaN
// as 0) and returns MP_SUCCESS, MP_OUTOFMEMORY (destination untouched; also when a called
// operator fails) or MP_ABORTED.
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"

int32_t MP_calcPixelKirlian(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, MP_Params* params);

// The gradient field of an RGB48 work image: radius r = max(1, trunc(unit_kernel_multiplier x
// previewscalingfactor x 25)), at most 500; footprint rows from params->lx. grad receives
// width x height x 3 values (horizontal difference, relative contrast, vertical difference).
// When smoothRadius g > 0 channels 0 and 2 are box-blurred (five passes, total radius 5 g).
// lum is a width x height float work area (the luminance map). Runs on the task pool.
void MP_StreakGradientField(int32_t width, int32_t height, const uint16_t* work, int32_t radius,
                            int32_t smoothRadius, const MP_Params* params, float* lum, uint16_t* grad);

// The streak radius r of a record (see above).
int32_t MP_StreakRadius(const MP_Params* params);

// Soft Kirlian smear. Rows: 0 smoothing, 1 path length (len = trunc(sqrt(ps) x v x 100), at
// least 1), 2 flow (G = (v - 0.5) x 2), 3 layer, 4 geometry (shortens the paths).
int32_t MP_calcPixelSoftKirlian(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, MP_Params* params);

// Fluid Kirlian smear: the soft smear in the transposed picture with an upward pull (paths
// bend towards the top). Rows as the soft smear; the geometry blends the result too.
int32_t MP_calcPixelFluidKirlian(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, MP_Params* params);

// Fire: rising streaks from the picture's colours towards the flame colour. Rows: 0 smoothing,
// 1 persistence, 2 intensity, 3 base amount, 4 drift, 5 steering, 7 flame colour (entries 2-4),
// 8 layer, 9 geometry (shortens the streaks).
int32_t MP_calcPixelFire(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                         int32_t dstBpp, MP_Params* params);

// Smoke: rising density streaks through a smooth flow field, coloured by the smoke colour.
// Rows: 0 smoothing, 2 density, 3 drift, 4 gradient influence, 5 turbulence, 6 pattern,
// 7 smoke colour (entries 2-4), 8 layer, 9 geometry (shortens the streaks).
int32_t MP_calcPixelSmoke(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                          int32_t dstBpp, MP_Params* params);

// Style composites: a whole look from a few sliders by running a fixed sequence of other
// operators (found through the kernel table, run on the CPU) on a private work image, then
// blending it into the destination by the style's own layer row and geometry. The caller's
// record is never written. A called operator that is not available gives MP_NOTAVAILABLE and a
// failing step gives its result code; in both cases the destination is untouched. The progress
// range is shared out over the steps and restored on return.
//   Aging: 0 strength, 1 grain randomness, 2 colour (2-4), layer 3, geometry 4.
//   Buttercream: 0 strength, 1 dynamic luminance, 2 grain, 3 colour (2-4), layer 4.
//   Holga, Lomo: 0 strength, 1 dynamic luminance, 2 grain, 3 position (0, 1), layer 4.
//   Orton, Infrared: 0 strength, 1 dynamic luminance, 2 grain, layer 3.
//   Dragan: 0 strength, 1 dynamic luminance, 2 detail, 3 colour kept, layer 4.
//   LithPrint: 0 strength, 1 dynamic luminance, 2 grain, 3 colour (2-4), layer 4.
//   HighKey: 0 gradation, 1 and 3 local contrast, 2 colour intensity, 4 brightening, layer 5.
//   LowKey: as HighKey without brightening, layer 4.
//   Cross: 0-2 red, green, blue curve shape, 3 dynamic luminance, 4 grain, 5 border light, layer 6.
//   IndianSummer: 0 hue shift, 1 brightness, 2 saturation, 3 grain, 4 bloom, layer 5.
int32_t MP_calcPixelAging(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                          int32_t dstBpp, MP_Params* params);
int32_t MP_calcPixelStyleButtercream(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, MP_Params* params);
int32_t MP_calcPixelStyleHolga(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, MP_Params* params);
int32_t MP_calcPixelStyleOrton(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, MP_Params* params);
int32_t MP_calcPixelStyleLomo(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, MP_Params* params);
int32_t MP_calcPixelStyleDragan(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, MP_Params* params);
int32_t MP_calcPixelStyleLithPrint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, MP_Params* params);
int32_t MP_calcPixelStyleInfrared(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, MP_Params* params);
int32_t MP_calcPixelStyleHighKey(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, MP_Params* params);
int32_t MP_calcPixelStyleLowKey(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, MP_Params* params);
int32_t MP_calcPixelStyleCross(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, MP_Params* params);
int32_t MP_calcPixelStyleIndianSummer(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                      int32_t dstBpp, MP_Params* params);

// The autumn colour pass of IndianSummer for one pixel (samples in and out; may be the same).
void MP_StyleAutumnPixel(const uint16_t* in, uint16_t* out, float hueShift, float valueOffset,
                         float saturationOffset);
