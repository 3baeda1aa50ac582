// Stand-ins for routines of other subsystems that engine start-up and shut-down call but that
// are not part of the engine core. Each one is replaced by the real routine when its subsystem
// lands (the name of the real routine is given with each stand-in); the names here never
// collide with the real ones.
#pragma once

#include <cstdint>

#include "MP_Params.h"

// For MP_ColorWheelToRGB (display conversion): the colour of the hue/saturation disc at
// (x, y) in 0..1: white in the centre, fully saturated and darkening toward the rim, black
// on and outside the rim.
void MP_StandIn_ColorWheelToRGB(float x, float y, float* r, float* g, float* b);

// For MP_calcPixelMandelbrot (artistic effects): draws nothing and succeeds, so the start
// image stays as it is (black).
int32_t MP_StandIn_calcPixelMandelbrot(int32_t width, int32_t height, uint16_t* src,
                                       uint16_t* dst, int32_t srcBytesPerPixel,
                                       int32_t dstBytesPerPixel, MP_Params* params);

// For the release of the preview brush overlay buffer: nothing to release yet.
void MP_StandIn_ReleasePreviewOverlay();

// For MP_UI_ReleaseCreateMaskBuffer (mask engine): nothing to release yet.
void MP_StandIn_ReleaseCreateMaskBuffer();
