// The one place where the values of an operator's parameter rows are made safe before the
// operator runs. Values come from sliders, presets, project files and command lines; a NaN or an
// infinity that reached an operator would turn its picture black (and reach float-to-int
// conversions that are undefined), so every operator call through MP_calcPixelByName passes
// here first.
//
// The rows of an operator (see MP_Params.h) are: one row per slider (value in column 0,
// normalised to 0..1), the six-point spline row, the layer row (layer mode in column 0, opacity
// in percent in column 1) and the geometry row (32 sets of 8 floats); the kernel catalogue names
// the spline and geometry rows, and the layer row is the row just before the geometry row.
//
// Rules, per row:
//   slider rows, column 0: NaN -> the slider's neutral position (MP_GetKernelNeutralValue),
//       otherwise clamped to 0..1 (operators with a geometry row, i.e. with controls); kernels
//       without controls keep finite values and get infinities limited to +-MP_PARAM_LIMIT;
//   spline row, columns 0..11: x NaN -> the evenly spaced position i / 5, clamped to
//       -0.01..1.01; y NaN -> x for an identity curve, else 1 (full effect); clamped to 0..1;
//   layer row: mode NaN -> 0, clamped to 0..MP_LAYER_MODE_COUNT (every mode outside the table
//       already leaves the effect unchanged); opacity NaN -> 100, clamped to 0..100 (a
//       negative opacity is 0);
//   geometry row, per set: direction NaN -> 0 (no set); width and height NaN -> 0, clamped to
//       0..16; hardness, shape and opacity NaN -> 0, clamped to 0..1; centre NaN -> 0.5,
//       clamped to -16..16 (a shape at most 16 image sizes wide is then never near the picture);
//   every other entry: NaN -> 0, clamped to +-MP_PARAM_LIMIT.
// Besides the rows, previewscalingfactor (the processed picture's scale, 0..1): NaN -> 1,
// clamped to 0..1.
// Finite in-range values are never changed, so a sound record runs exactly as given.
#pragma once

#include <cstdint>

#include "MP_Params.h"

// The bound for entries whose range no table gives.
constexpr float MP_PARAM_LIMIT = 1.0e6f;

// Number of entries of params->p that the rules above would change (0: the record is sound).
int32_t MP_CountUnsafeParams(const char* name, const MP_Params* params);

// Applies the rules above to params->p in place; returns the number of entries changed.
int32_t MP_SanitizeParams(const char* name, MP_Params* params);
