// Stripe workers shared by the masked operators: the grey16 luminance plane of an RGB48 image
// and the mask display blend, which lays an operator's mask over its result as grey.
#pragma once

#include <cstdint>

#include "engine/core/TaskPool.h"

// Job data of MP_LuminancePlaneGuidedStripe; the weights come from the task's MP_Params.
struct MP_LuminanceJob {
    int32_t width = 0;
    const uint16_t* src = nullptr;    // RGB48
    uint16_t* dst = nullptr;          // grey16
    const uint16_t* guide = nullptr;  // RGB48 15-bit chromaticity weights, or null
};

// Rows y0..y1: Y = (B wb + G wg + R wr) >> 14, w = trunc(lum x 16384) of the record (each
// limited to 0..16384); with a guide while the engine option bits are above 0:
// Y = (B gB + G gG + R gR) >> 15. Results above 65535 are stored as 65535.
void MP_LuminancePlaneGuidedStripe(TaskFuncParams task);

// Job data of MP_ShowMaskBlendStripe.
struct MP_ShowMaskBlendJob {
    int32_t width = 0;
    int32_t height = 0;
    const uint16_t* luminance = nullptr;  // grey16 luminance of the source
    const uint16_t* mask = nullptr;       // grey16 mask
    uint16_t* image = nullptr;            // RGB48 result, changed in place
    int32_t strength = 0;                 // display strength 0..16384 (limited to that range)
    int32_t geometryRow = 0;              // geometry row of the record
};

// Rows y0..y1: the mask, weighted by the shared gradation table at the pixel's luminance,
// blended over the image by the display strength and the geometry opacity.
void MP_ShowMaskBlendStripe(TaskFuncParams task);
