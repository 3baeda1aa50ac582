// Neighbourhood, grain, geometry and look operators of the tone module: colour temperature,
// greyscale and local white balance; add, fractal and analog grain; colour tint, red eyes and
// colour harmony; chromatic aberration; RAW geometry; enhance, colour enhance and artwork
// enhance; erosion, dilation and Doppler; artefact removal and Floyd-Steinberg dithering;
// bleach bypass and the SinCity pair. Every driver has the MP_KernelFunc signature and is
// reached by kernel name.
//
// Result codes: MP_SUCCESS; MP_OUTOFMEMORY when a work image, plane or table cannot be had
// (the destination is untouched), also for an empty or unfit texture slot (analog grain,
// colour harmony); MP_NORESOLUTION for a width or height below 1;
// MP_ABORTED when the run was stopped (nothing copied over the destination).
//
// In place: MP_calcPixelDitherFS and MP_calcPixelRemoveArtifacts read the picture from the
// destination and never read the source. All others read the source and may be handed one
// buffer as source and destination.
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"
#include "engine/core/TaskPool.h"

#define MP_NB_DRIVER(name)                                                                   \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,               \
                 int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params)

// Colour temperature, greyscale, local white balance (ColorTemperature.cpp).
MP_NB_DRIVER(MP_calcPixelColorTemperature);
MP_NB_DRIVER(MP_calcPixelGreyscale);
MP_NB_DRIVER(MP_calcPixelLocalWhitebalance);

// Grain (Grain.cpp).
MP_NB_DRIVER(MP_calcPixelAddGrain);
MP_NB_DRIVER(MP_calcPixelFractalGrain);
MP_NB_DRIVER(MP_calcPixelAnalogGrain);

// Colour tint, red eyes, colour harmony (TintRedEye.cpp).
MP_NB_DRIVER(MP_calcPixelColorTint);
MP_NB_DRIVER(MP_calcPixelRedEyes);
MP_NB_DRIVER(MP_calcPixelColorHarmonic);

// Chromatic aberration (ChromaticAberration.cpp).
MP_NB_DRIVER(MP_calcPixelChromaticAberration);

// RAW geometry (RawGeometry.cpp).
MP_NB_DRIVER(MP_calcPixelRAWGeometry);

// Enhance family (Enhance.cpp).
MP_NB_DRIVER(MP_calcPixelEnhance);
MP_NB_DRIVER(MP_calcPixelColorEnhance);
MP_NB_DRIVER(MP_calcPixelArtworkEnhance);

// Erosion, dilation, Doppler (Morphology.cpp).
MP_NB_DRIVER(MP_calcPixelErode);
MP_NB_DRIVER(MP_calcPixelDilate);
MP_NB_DRIVER(MP_calcPixelDoppler);

// Artefact removal and dithering (Artifacts.cpp); both work on the destination in place.
MP_NB_DRIVER(MP_calcPixelRemoveArtifacts);
MP_NB_DRIVER(MP_calcPixelDitherFS);

// Bleach bypass and SinCity (Looks.cpp).
MP_NB_DRIVER(MP_calcPixelBleachBypass);
MP_NB_DRIVER(MP_calcPixelSinCity);
MP_NB_DRIVER(MP_calcPixelInvSinCity);

#undef MP_NB_DRIVER

// ---------------------------------------------------------------------------------------------
// Building blocks.

// Table worker (TaskFuncParams::data: an MP_ChannelPowerJob): entries y0..y1-1 of the three
// tables become (i x MP_INV65535)^e_R, ^e_G, ^e_B. Callers hold MP_EngineLock() when the
// tables are module tables.
struct MP_ChannelPowerJob {
    float exponent[3] = {1.0f, 1.0f, 1.0f};
    float* table[3] = {nullptr, nullptr, nullptr};  // 65536 floats each
};
void MP_ChannelPowerTableTask(TaskFuncParams tp);

// The colour-temperature exponents (y_R, y_G, y_B) of slider position p (NaN counts as the
// neutral position): (1, 1, 1) at the neutral 0.353851852, (1.525, 1, 0.525) at 0.
void MP_ColorTemperatureExponents(float p, float out[3]);

// The colour-harmony texture table: an n x n x n colour look-up table (three floats per entry,
// red index fastest) that matches each channel 40 % toward the texture's distribution, bends it
// by a gamma from the texture's median and (mode 2) fades hues the texture hardly holds toward
// their luminance. texture: RGB48, width x height pixels. Returns MP_SUCCESS, MP_ZEROPOINTER for
// a null texture or table, MP_NORESOLUTION for an empty texture or n < 2, MP_OUTOFMEMORY when
// its histograms cannot be had; on failure the table is not written.
int32_t MP_calcHarmonyLUT(const uint16_t* texture, int32_t width, int32_t height, float* table, int32_t n,
                          int32_t mode);

// The RAW geometry's mapping of destination pixel (x, y) to its source position for the record
// (zoom s as used by the final pass). For tests and tools.
void MP_RAWGeometryMap(int32_t width, int32_t height, const MP_Params* params, float zoom, float x, float y,
                       float* outX, float* outY);
// The zoom the automatic mode finds for the record (1 without it).
float MP_RAWGeometryAutoZoom(int32_t width, int32_t height, const MP_Params* params);
