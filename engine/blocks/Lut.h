// Engine-wide lookup tables of 65536 entries (two curves of the local tone-mapping operators
// and the signed adjustment curve of the exposure weight maps) and the chromaticity pre-pass,
// which turns the source image into a smoothed chromaticity guide for the luminance plane.
#pragma once

#include <cstdint>

#include "engine/core/TaskPool.h"

// Edge-protect table: entry i = 1 - s * (i / 65535)^e. Rebuilt when (e, s) differs from the
// previous call and s >= 0.001; the arguments are remembered on every call.
void MP_CreateEdgeProtectTable(float e, float s);
// Tone-compression table: entry i = (i / 65535)^(1.001 + 0.999 x), x limited to 0..1. Rebuilt
// when x differs from the previous call.
void MP_CreateToneCompressionTable(float x);
// Weight-adjustment table (signed 16-bit, index 32768 + d), x limited to 0..1; rebuilt always.
void MP_CreateWeightAdjustmentTable(float x);
// The series' name for it: the adjustment curve of strength s = 2 x v (v limited to 0..1; NaN
// counts as 0). Entry i maps b = (i - 32768) / 32768 to 32767 x (s < 1 ? sign(b) |b|^(0.5 s +
// 0.5) s : clamp(s b, -1, 1)), truncated.
void MP_UI_BuildAdjustmentCurve(float v);

const float* MP_GetEdgeProtectTable();
const float* MP_GetToneCompressionTable();
const int16_t* MP_GetWeightAdjustmentTable();

// Table stripe workers (entries y0..y1 of the job's table).
void MP_EdgeProtectTableStripe(TaskFuncParams task);
void MP_ToneCompressionTableStripe(TaskFuncParams task);
void MP_WeightAdjustmentTableStripe(TaskFuncParams task);

// Repeated box smoothing of an RGB48 image: radius / passes per pass (limited to width - 1),
// each pass a horizontal sliding sum into tmp and a vertical one into dst; src may be dst.
// When the per-pass radius is 0 the source is copied into dst. MP_ZEROPOINTER (nothing
// written) without src, dst or tmp; MP_OUTOFMEMORY when the column sums cannot be allocated.
int32_t MP_MT_BoxSmoothRGB48(int32_t radius, int32_t passes, int32_t width, int32_t height,
                             const uint16_t* src, uint16_t* dst, uint16_t* tmp);
void MP_BoxSmoothRowsStripe(TaskFuncParams task);
void MP_BoxSmoothColumnsStripe(TaskFuncParams task);

// Chromaticity pre-pass, run by operators while MP_UI_GetOptionBits() > 0: writes 15-bit
// chromaticity weights into guide (by the power bits) and smooths them (by the radius,
// passes and detail bits); x scales the smoothing radius. Returns MP_OUTOFMEMORY when its
// work buffers cannot be allocated (the guide is then left unsmoothed), else MP_SUCCESS.
int32_t MP_calcChromaticityPrePass(float x, const uint16_t* src, uint16_t* guide, int32_t width,
                                   int32_t height);
void MP_ChromaticityGuideStripe(TaskFuncParams task);
void MP_DetailBlendStripe(TaskFuncParams task);
// Frees the pre-pass work buffers and forgets their size.
void MP_ReleaseChromaticityBuffers();
