// Measurements of RGB48 images (luminance means, channel means, luminance range), colour
// temperature gains, the megapixel fit and the ambient border colour of a display image.
// Widths and heights given as floats are truncated; luminance uses the engine's weights.
#pragma once

#include <cstdint>

// Mean luminance 0..1 on a 4 x 4 grid of samples with 8.8 fixed-point weights.
float MP_UI_GetAverageLuminance(float width, float height, const uint16_t* image);
// Mean luminance 0..1 over every pixel: calling thread / task pool.
float MP_GetMeanLuminance(float width, float height, const uint16_t* image);
float MP_MT_GetMeanLuminance(float width, float height, const uint16_t* image);
// Mid-tone weighted mean luminance 0..1.
float MP_GetMidtoneMeanLuminance(float width, float height, const uint16_t* image);
// Mean luminance, mean R, G and B, each 0..1 (null outputs skipped).
void MP_MT_GetChannelMeans(float width, float height, const uint16_t* image, float* lum,
                           float* r, float* g, float* b);
// Smallest and largest luminance 0..1 (14-bit fixed-point weights).
void MP_GetLuminanceMinMax(float width, float height, const uint16_t* image, float* min,
                           float* max);
// Mean R, G, B 0..1 on a 4 x 4 grid.
void MP_GetChannelAveragesSampled(float width, float height, uint16_t* const* image, float* r,
                                  float* g, float* b);
// Squared normalised R, G, B gains 0..1 of a colour temperature in kelvin.
void MP_ColorTemperatureToRGB(float kelvin, float* r, float* g, float* b);
// Size fitted to a megapixel limit; the scale is also stored as the preview scaling factor.
void MP_FitToMegapixels(float width, float height, float megapixels, float* newWidth,
                        float* newHeight, float* scale);
// Average colour of the border bands of a display image (0xAARRGGBB words). Outputs are left
// unchanged when no band holds a sample.
void MP_GetBorderColorARGB32(int width, int height, const uint32_t* image, uint8_t* r,
                             uint8_t* g, uint8_t* b);
