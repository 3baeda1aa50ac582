// Grey16 (mono16) mask routines shared by the mask operators, the chromaticity pre-pass, the
// masked denoise and the sharpen operators. Masks are width x height unsigned 16-bit values,
// rows directly one after the other; 65535 lets the following operators act fully.
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"

// Luminance plane of an RGB48 image: (R wr + G wg + B wb) >> 14 with w = trunc(weight x 16384)
// from lumr, lumg, lumb of params; with a guide (15-bit chromaticity weights) while the engine
// option bits are above 0: (R gR + G gG + B gB) >> 15. Row stripes on the task pool.
void MP_MT_CalcLuminanceMono16(const uint16_t* src, const uint16_t* guide, uint16_t* dst,
                               int32_t width, int32_t height, MP_Params* params);

// Detail measure of a grey16 plane (weighted 3 x 3 variance through the detail curve) into
// dst, in `tasks` row bands. buildTable rebuilds the curve for this strength first. A positive
// addLuminance lifts bright, a negative one dark pixels; invertSign < 0 stores the complement.
// Returns at once when src or dst is null; src and dst must be different planes.
void MP_MT_CalcDetailMask(float strength, float addLuminance, float invertSign,
                          int32_t buildTable, int32_t tasks, int32_t width, int32_t height,
                          const uint16_t* src, uint16_t* dst, MP_Params* params);

// Stretches the mask in place: mn -> 0, mx -> 65532 (((v - mn) * 16383 / (mx - mn)) * 4); a
// flat mask becomes 65535 everywhere.
void MP_MT_NormalizeMaskMono16(uint16_t* mask, int32_t width, int32_t height,
                               MP_Params* params);

// v -> 65535 - v for every value when invert is non-zero; nothing otherwise.
void MP_MT_InvertMaskMono16(uint16_t* mask, int32_t width, int32_t height, int32_t invert,
                            MP_Params* params);

// Box blur of the mask in place: kernel size trunc(radius), two passes above 1, one at 1,
// nothing below 1; in panorama mode the single-thread blur that wraps around horizontally.
void MP_BlurMaskMono16(uint16_t* mask, int32_t width, int32_t height, float radius);
// The same blur with the caller's work image (an RGB48 image of the mask's size) as buffer.
void MP_BlurMaskMono16WithBuffer(uint16_t* mask, int32_t width, int32_t height, float radius,
                                 uint16_t* work);

// The same blur with a grey16 work buffer of width x height (the measured masks hand over their
// luminance buffer once it is no longer needed).
inline void MP_BlurMaskMono16Work(uint16_t* mask, int32_t width, int32_t height, float radius,
                                  uint16_t* work) {
    MP_BlurMaskMono16WithBuffer(mask, width, height, radius, work);
}

// Blends the result of an operator with the image from before it through a grey16 mask:
// image = (image x m + before x (16384 - m)) >> 14 per channel, m = mask >> 2. Nothing happens
// when a pointer is null or the size is not positive. This is the chain's blend through the
// accumulated mask.
void MP_MT_CalcMaskBlendRGB48(int32_t width, int32_t height, const uint16_t* before,
                              uint16_t* image, const uint16_t* mask);

// Draws the mask over the image as grey with strength a (0..16384, clamped):
// c = (m x a + c x (16384 - a)) >> 14, passed through a single-precision fraction of 65535.
// Strength 2 or less leaves the image as it is.
void MP_MT_ShowMaskOverRGB48(uint16_t* image, const uint16_t* mask, int32_t width,
                             int32_t height, int32_t strength, MP_Params* params);

// accumulated = min(accumulated, working) per pixel.
void MP_MT_CombineMaskMinMono16(uint16_t* accumulated, const uint16_t* working, int32_t width,
                                int32_t height, MP_Params* params);

// Row of the "Maske anzeigen" slider (show strength) of a mask kernel or of the masked local
// contrast, or -1 for another kernel.
// Runs whose picture leaves the screen (save, export, batch, plug-in) set that row to 0.
int32_t MP_MaskShowRow(const char* kernel);
