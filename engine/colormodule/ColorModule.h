// The colour module's engine half: which colours a colour layer selects (a weight 0..1 from
// hue, saturation and value ranges with a soft edge), the tables that make that test one read
// per pixel, grey16 masks of a selection and of the pickable colours, the pass that moves the
// selected colours of up to six layers towards their targets, and the float 3D lookup tables
// that the colour-harmony operator derives and applies.
//
// These are called directly (not by kernel name). Each holds MP_EngineLock() while it runs:
// the selection tables are process-wide and one selection is built at a time.
#pragma once

#include <cstdint>

constexpr int MP_CM_LAYERS = 6;
constexpr int MP_CM_TABLE_STEPS = 128;  // lattice steps per channel of the selection table
constexpr int MP_CM_TABLE_ENTRIES = MP_CM_TABLE_STEPS * MP_CM_TABLE_STEPS * MP_CM_TABLE_STEPS;

// Selection weight 0..1 of one colour (r, g, b, each 0..1). trace != 0 prints the inputs.
float MP_CM_CalcSelectionWeight(float r, float g, float b, float hueStart, float hueEnd,
                                float satMin, float satMax, float sourceValue, float softness,
                                int32_t invert, int32_t trace);

// Fills the value fall-off table for one source value (colours darker than it fall off).
void MP_CM_CreateValueTable(float sourceValue);
// Fills the selection weight table (128^3 weights x 65535, index r*16384 + g*128 + b of the
// channels' top seven bits). Call MP_CM_CreateValueTable(sourceValue) first.
void MP_CM_CreateRGBTable(float hueStart, float hueEnd, float satMin, float satMax,
                          float sourceValue, float softness, int32_t invert);

// The module's tables, for tests and the dialog's display: 65,536 floats and 128^3 weights.
const float* MP_CM_GetValueTable();
const uint16_t* MP_CM_GetWeightTable();

// Mask of a selection: each pixel's weight table entry. MP_SUCCESS, or MP_ZEROPOINTER for a
// null image or mask (the tables are then left as they were).
int32_t MP_CM_CreateGrey16MaskBySelection(float hueStart, float hueEnd, float satMin, float satMax,
                                          float sourceValue, float softness, int32_t invert,
                                          const uint16_t* src, uint16_t* mask, int32_t width,
                                          int32_t height);

// Mask of the colours that cannot be picked: 0 where satMin <= s <= satMax and
// valMin <= v <= valMax, 65535 elsewhere.
int32_t MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valMin, float valMax,
                                            const uint16_t* src, uint16_t* mask, int32_t width,
                                            int32_t height);

// What the colour module dialog hands to the layer pass.
enum MP_CM_Usage : int32_t { eRESULT = 2, eMASK = 3 };

struct SBaseData {
    int32_t width = 0;
    int32_t height = 0;
    uint16_t* source = nullptr;       // RGB48
    uint16_t* destination = nullptr;  // RGB48, may be the source
    int32_t active[MP_CM_LAYERS] = {};
    float hueStart[MP_CM_LAYERS] = {};
    float hueEnd[MP_CM_LAYERS] = {};
    float saturationMin[MP_CM_LAYERS] = {};
    float saturationMax[MP_CM_LAYERS] = {};
    float sourceValue[MP_CM_LAYERS] = {};
    float softness[MP_CM_LAYERS] = {};
    int32_t invert[MP_CM_LAYERS] = {};
    float targetHue[MP_CM_LAYERS] = {};
    float targetSaturation[MP_CM_LAYERS] = {};
    float targetValue[MP_CM_LAYERS] = {};
    float saturationGain[MP_CM_LAYERS] = {};
    float contrast[MP_CM_LAYERS] = {};
    int32_t usage = eRESULT;
};

// The per-layer constants of the layer pass (exposed for tests).
struct MP_CM_LayerConstants {
    float hueShift;
    float saturationShift;
    float valueShift;
    float saturationGain;  // factor
    float contrast;        // factor
};
MP_CM_LayerConstants MP_CM_CalcLayerConstants(const SBaseData& data, int layer);

// Applies the active layers 0..5 in order (the first reads the source, later ones the
// destination). No active layer: the destination becomes a copy of the source. MP_SUCCESS, or
// MP_ZEROPOINTER for a null record, source or destination.
int32_t MP_UI_CalcCMEffects(SBaseData* data);

// Derives a LUT of size n (n^3 entries of three floats, index r + n*g + n*n*b) from a source
// LUT: mixed with the identity by `strength`, then the tonal and colour adjustments and
// protections (neutral at 0.5 for brightness..blue balance, at 0 for the protections).
// Nothing is written for n < 2 or a null LUT; the two LUTs must not overlap.
void MP_calcLUTtoLUTCalc(int32_t n, const float* srcLut, float* dstLut, float strength,
                         float brightness, float contrast, float saturation, float shadows,
                         float highlights, float redBalance, float greenBalance, float blueBalance,
                         float highlightProtect, float shadowProtect, float saturationProtect,
                         float skinProtect, float skyProtect);

// Applies a LUT of size n to an RGB48 image in place by trilinear interpolation, through
// layer mode `blendType` when it is 1 or more. Nothing is written for n < 2 or null pointers.
void MP_calcLUTtoImage(int32_t width, int32_t height, int32_t n, const float* lut, int32_t blendType,
                       uint16_t* image);
