// Runs an operator on the CPU by its kernel name.
#pragma once

#include <cstdint>

#include "MP_Params.h"

// Result codes of the dispatcher besides those of the operators.
constexpr int32_t MP_NOTAVAILABLE = -9;    // the kernel is in the table but its routine is not built
constexpr int32_t MP_UNKNOWNKERNEL = -10;  // the name is not a complete kernel name of the table

// Stores the progress channel (handle, offset, scale) first, also for a rejected call; then
// returns MP_ZEROPOINTER for a null source, destination or record, MP_UNKNOWNKERNEL for a name
// that is not exactly one table name (null, empty, truncated or extended names included),
// MP_NOTAVAILABLE for a kernel whose routine is missing, and otherwise runs exactly that one
// routine under the engine lock and returns its result unchanged. Before the routine runs, the
// parameter rows are made safe (ParamSanitize.h: NaN sliders become their neutral position,
// sliders of operators with controls are clamped to 0..1, the layer row to its table, ...): a
// sound record is passed as it is, otherwise the routine gets a sanitised copy (MP_OUTOFMEMORY
// when that copy cannot be had) and the caller's record is left as given. Callers inside the
// engine therefore pass normalised slider values too. Byte sizes, width and height are passed
// through unchecked.
int32_t MP_calcPixelByName(const char* name, int32_t width, int32_t height, uint16_t* src,
                           uint16_t* dst, int32_t srcBytesPerPixel, int32_t dstBytesPerPixel,
                           MP_Params* params, int32_t progressHandle, float progressOffset,
                           float progressScale);
