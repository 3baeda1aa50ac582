// Pattern, tone-reduction and texture effects: operators that repaint the picture from a
// pattern, a palette, dots or tiles of their own. Reached by kernel name through the dispatcher
// (engine/core/KernelTable.cpp); every one has the MP_KernelFunc signature, treats source and
// destination as RGB48 and accepts one buffer as both. Slider values are read limited to 0..1
// (NaN as 0).
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"

#define MP_PATTERN_KERNEL(name)                                                                 \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,                  \
                 int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params)

// Fractal and pattern effects (FractalEffects.cpp).
MP_PATTERN_KERNEL(MP_calcPixelUnderWater);
MP_PATTERN_KERNEL(MP_calcPixelMandelbrot);
MP_PATTERN_KERNEL(MP_calcPixelC64);
MP_PATTERN_KERNEL(MP_calcPixelKaleidoskop);

// Tone-reduction effects (ToneReduction.cpp).
MP_PATTERN_KERNEL(MP_calcPixelPosterize);
MP_PATTERN_KERNEL(MP_calcPixelPopart);
MP_PATTERN_KERNEL(MP_calcPixelPsycho);
MP_PATTERN_KERNEL(MP_calcPixelHalftone);

// Pointillist dabs and the symmetric ornament (PointOrnament.cpp).
MP_PATTERN_KERNEL(MP_calcPixelPointilize);
MP_PATTERN_KERNEL(MP_calcPixelOrnament);

// Black-and-white against a local histogram threshold (BlackWhite.cpp).
MP_PATTERN_KERNEL(MP_calcPixelBlackWhite);

// A one-colour frame with a soft inner edge; the luminance folded through a triangle wave,
// hue kept (BorderSolarize.cpp).
MP_PATTERN_KERNEL(MP_calcPixelBorder);
MP_PATTERN_KERNEL(MP_calcPixelColorSolarize);

// Texture-based effects. Each checks the texture slots it reads (filled, bytes per texel, large
// enough for what it reads) before it writes anything and returns MP_OUTOFMEMORY otherwise.
// Cube sprites of slot 3 (Cubify.cpp).
MP_PATTERN_KERNEL(MP_calcPixelCubify);
// Spheres per cell; air and soap bubbles from slots 40..45 (Bubbles.cpp).
MP_PATTERN_KERNEL(MP_calcPixelBubble);
MP_PATTERN_KERNEL(MP_calcPixelAirBubbles);
MP_PATTERN_KERNEL(MP_calcPixelSoapBubbles);
// Flag (360..391) and motif (420..429, 480..497) overlays (FlagMotif.cpp).
MP_PATTERN_KERNEL(MP_calcPixelFlags);
MP_PATTERN_KERNEL(MP_calcPixelMotiv);
MP_PATTERN_KERNEL(MP_calcPixelHWMotiv);
// Photo and theme (540..543) mosaics (Mosaics.cpp).
MP_PATTERN_KERNEL(MP_calcPixelFotoMosaik);
MP_PATTERN_KERNEL(MP_calcPixelThemeMosaik);

#undef MP_PATTERN_KERNEL

// Stripe task that finishes a drawn effect image against the source: TaskFuncParams::data is
// an MP_BlendPassJob (engine/core/DriverFrame.h), params the prepared record; the geometry
// opacity always comes from row 4. Rows y0..y1-1 of the job's output are written.
struct TaskFuncParams;
void MP_MT_BlendEffectImage(TaskFuncParams task);

// The posterize gain of a luminance of i / 65535 with step q: the luminance rounded down to a
// multiple of q over the luminance, squeezed into 0.005..0.995; 0 for i = 0.
float MP_PosterizeGain(int32_t i, float q);

// The 16-colour home-computer palette of the C64 effect, 8 bits per channel.
extern const uint8_t MP_C64Palette[16][3];
// Index of the palette colour nearest (squared distance) to an 8-bit colour; ties to the lower
// index.
int32_t MP_C64NearestIndex(int32_t r, int32_t g, int32_t b);
