// Merging an exposure series into one picture: the weight-map set and its floating-point merge,
// the weight-map kernels (normalise, blend, depth map, false colours, adjustment discs), the
// de-ghosting masks, and frame stacking with bias, dark and flat calibration.
//
// The fusion and focus-stack weight operators (MP_calcPixelZyr..., MP_calcPixelFastZyr...) are
// ordinary operators reached by kernel name (engine/core/KernelTable.cpp); each turns one RGB48
// exposure into its grey16 weight map, every value 1..65535 (never 0):
//     value = trunc(clamp(w, 0, 1) x 65534 + 1)            (MP_WeightToSample below)
//
// Plain entry points for the series document and the result writer:
//   - merge into floats:     MP_MergeExposuresToFloat (rows top first) or
//                            MP_UI_CalcExposureWeightMaps (FreeImage FIT_RGBF bitmap)
//   - frame calibration:     MP_UI_CalibrateBiasFrame, MP_UI_CalibrateDarkFrame,
//                            MP_UI_CalibrateFlatFrame (RGB48 in place)
//   - frame stacking:        MP_UI_StackFrames, MP_UI_AddFrameToSum
// Each returns an engine result code (MP_Params.h); none throws.
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"

struct FIBITMAP;

// The weight-map contract of the fusion operators: w limited to 0..1 (NaN counts as 0), then
// trunc(w x 65534 + 1).
inline uint16_t MP_WeightToSample(float w) {
    if (!(w > 0.0f)) return 1;
    if (w >= 1.0f) return 65535;
    return static_cast<uint16_t>(w * 65534.0f + 1.0f);
}

// ---------------------------------------------------------------------------------------------
// The weight-map set: the record of one merge job. The caller zero-fills it and sets what it
// needs; every buffer belongs to the caller and outlives the call. An exposure takes part when
// its image, weight map and adjustment map are all present (compacted in slot order).
struct SWeightMapSet {
    int32_t width;
    int32_t height;
    uint16_t* images[3];          // RGB48 pictures of the exposures, filled from slot 0
    uint16_t* weightMaps[3];      // grey16 weight maps, 1..65535
    int16_t* adjustmentMaps[3];   // signed adjustments -32767..32767 (de-ghosting, weight brush)
    uint16_t* referenceImage;     // the master picture; read by none of the kernels here
    uint16_t* result;             // RGB48 output of the blend and of the false-colour view
    uint16_t* depthMap;           // grey16 output of the depth map
    float dynamics;               // sigmoid setting 0..1, carried for the curve preview
    FIBITMAP* floatImage;         // FIT_RGBF output of MP_UI_CalcExposureWeightMaps
};

// Result codes of the floating-point merge besides MP_SUCCESS, MP_ZEROPOINTER (no set, no
// output or no exposure image), MP_NORESOLUTION (size of 0 or less, or an output bitmap of
// another type or size) and MP_OUTOFMEMORY (work rows; nothing written).

// Merges rows [firstRow, endRow) of the set into `rgb` (3 floats per pixel, `rowFloats` floats
// from one row to the next, row y at rgb + y x rowFloats, top row first), then normalises those
// rows to the range of their channel means and applies the engine gamma. The result is always
// finite: where the weights of the curve modes sum to 0 the pixel takes the plain weighted mean,
// and when every merged pixel has the same channel mean (max = min) the values are not
// stretched. Reports progress on the given progress step; holds MP_EngineLock().
int32_t MP_MergeExposuresToFloat(const SWeightMapSet* set, float* rgb, int64_t rowFloats, int32_t firstRow,
                                 int32_t endRow, int32_t progressStep);
// The same into the set's FreeImage float bitmap (scan line height - 1 - y for row y).
int32_t MP_UI_CalcExposureWeightMaps(SWeightMapSet* set, int32_t firstRow, int32_t endRow, int32_t progressStep);

// The exposure weighting curve of a colour (channels 0..1); kinds 0..6, other kinds 0.
float MP_CalcExposureCurveWeight(int32_t kind, float r, float g, float b);
// Slope, gain, low and high of the sigmoid of a dynamics value (null outputs skipped).
void MP_CalcSigmoidShape(float dynamics, float* slope, float* gain, float* low, float* high);
// The sigmoid preview (0xAARRGGBB words, rows `stride` words apart). MP_ZEROPOINTER for a null
// image; MP_NORESOLUTION for a size below 2 x 1 or a stride below the width.
int32_t MP_UI_DrawSigmoidCurve(uint32_t* image, int32_t width, int32_t height, int32_t stride, float dynamics);

// ---------------------------------------------------------------------------------------------
// Weight-map kernels on rows [firstRow, endRow) of a set, on the calling thread. Missing buffers
// and empty sets are skipped; a work row that cannot be allocated writes nothing.
void MP_UI_NormalizeWeightMaps(SWeightMapSet* set, int32_t firstRow, int32_t endRow);
void MP_UI_WeightedBlendRows(SWeightMapSet* set, int32_t firstRow, int32_t endRow);
void MP_WeightedBlend(SWeightMapSet* set, int32_t firstRow, int32_t endRow);
void MP_UI_CalcDepthMap(SWeightMapSet* set, int32_t firstRow, int32_t endRow, int32_t invert);
void MP_UI_CalcFalseColorView(SWeightMapSet* set, int32_t firstRow, int32_t endRow);
// Adds a soft paraboloid disc (height 32767 x strength at the centre, 0 at the rim) to a signed
// plane, saturating at -32767..32767.
void MP_UI_PaintWeightDisc(int32_t width, int32_t height, float centreX, float centreY, int16_t* plane,
                           float radius, float strength);

// The focus-stack threshold damping 1 / mp^a for a picture of width x height (mp its megapixels;
// 1 for pictures of one megapixel or less).
float MP_FocusStackDamping(int32_t width, int32_t height, float exponent);

// ---------------------------------------------------------------------------------------------
// De-ghosting. Bitmaps: one byte per pixel, 0 dark, 1 bright, 2 uncertain.
void MP_UI_CreateDeGhostMTB(const uint16_t* picture, uint8_t* bitmap, int32_t width, int32_t height, float* p45,
                            float* p55);
void MP_UI_CreateDeGhostMTBLocal(const uint16_t* picture, uint8_t* bitmap, int32_t width, int32_t height,
                                 float* p45, float* p55);
// 1 when a ghost block was found (discs painted into both maps), 0 when none was found or the
// picture was skipped, -1 when the work bitmap cannot be allocated or a buffer is missing.
int32_t MP_UI_CalcDeGhostMask(int32_t width, int32_t height, int32_t fullWidth, int32_t fullHeight,
                              const uint16_t* picture, const uint8_t* referenceBitmap, int16_t* previewMap,
                              int16_t* fullMap, float strength);

// ---------------------------------------------------------------------------------------------
// Frame stacking and calibration. Pictures and frames are RGB48 of width x height.

// Stacks rows [firstRow, endRow) of `count` frame bands (each band's first row is firstRow) into
// `result` (3 signed 32-bit values per pixel, full image, rows top first). Modes: 0 mean, 1
// median, 2 sigma-clipped mean around the median, 3 mean of the values near their local mean
// in sorted order. The rejected counters are added to. MP_ZEROPOINTER (nothing written) for a
// missing frame, result or counter, MP_OUTOFMEMORY for missing work arrays, MP_ABORTED when the
// stop flag cut the run short (rows then partly written).
int32_t MP_UI_StackFrames(int32_t mode, int32_t count, int32_t firstRow, int32_t endRow, int32_t width,
                          const uint16_t* const* frames, int32_t* result, int64_t* rejectedR, int64_t* rejectedG,
                          int64_t* rejectedB, float kappaLow, float kappaHigh);
// sum[i] += frame[i] for every sample.
int32_t MP_UI_AddFrameToSum(int32_t width, int32_t height, uint32_t* sum, const uint16_t* frame);
// Every sample becomes max(sample - bias, 0), in place.
int32_t MP_UI_CalibrateBiasFrame(uint16_t* picture, const uint16_t* bias, int32_t width, int32_t height);
// Replaces the pixels that are hot in the dark frame (value above sigma) from their unflagged
// neighbours within radius s, in place; iterations below 1 count as 1.
int32_t MP_UI_CalibrateDarkFrame(int32_t iterations, uint16_t* picture, const uint16_t* dark, int32_t width,
                                 int32_t height, int32_t radius, int32_t sigma);
// Divides out the flat frame's brightness and colour, in place; strength 0..1.
int32_t MP_UI_CalibrateFlatFrame(uint16_t* picture, const uint16_t* flat, int32_t width, int32_t height,
                                 float strength);
