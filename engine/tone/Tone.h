// Colour, exposure and tone operators: black/white points, the import pre-pass, exposure
// simulation, colour filter/intensity/vibrance/mix, basic tools and highlights, HSL, hue bands,
// vignette and centre light, and the soft-contrast family. Every driver has the MP_KernelFunc
// signature and runs through the driver frame (engine/core/DriverFrame.h); all of them except
// MP_calcPixelbwpointHalf and the two Work variants are reached by kernel name.
//
// Result codes: MP_SUCCESS; MP_OUTOFMEMORY when a table, work image or blur buffer cannot be
// had (the destination is untouched); MP_NORESOLUTION for a width or height below 1;
// MP_ABORTED when the run was stopped (nothing copied over the destination).
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"
#include "engine/core/TaskPool.h"

#define MP_TONE_DRIVER(name)                                                                 \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,               \
                 int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params)

// Black and white points (lummin/lummax of the record, or sliders).
MP_TONE_DRIVER(MP_calcPixelbwpoint);
MP_TONE_DRIVER(MP_calcPixelbwpointHalf);
MP_TONE_DRIVER(MP_calcPixelautomaticbwpoint);
MP_TONE_DRIVER(MP_calcPixelmanualbwpoint);
MP_TONE_DRIVER(MP_calcPixelManualRGBpoint);

// Import pre-pass: 3x3 luminance smoothing, shadow curve, white balance, two matrices.
MP_TONE_DRIVER(MP_calcPixelCombinedPrePass);

// Exposure simulation.
MP_TONE_DRIVER(MP_calcPixelReExposePicture);
MP_TONE_DRIVER(MP_calcPixelSyntheticExposePicture);

// Colour filter, intensity, vibrance, blend with the unprocessed image, colour mix.
MP_TONE_DRIVER(MP_calcPixelColorFilter);
MP_TONE_DRIVER(MP_calcPixelColorIntensity);
MP_TONE_DRIVER(MP_calcPixelColorVibrance);
MP_TONE_DRIVER(MP_calcPixelOriginalBlend);
MP_TONE_DRIVER(MP_calcPixelColorMix);

// Basic tools and highlights. HighlightRecover reads the destination, never the source.
MP_TONE_DRIVER(MP_calcPixelBasicTools);
MP_TONE_DRIVER(MP_calcPixelHighlightRecover);
MP_TONE_DRIVER(MP_calcPixelHighlightProtect);

// HSL.
MP_TONE_DRIVER(MP_calcPixelHSL);
MP_TONE_DRIVER(MP_calcPixelAdjustHSL);

// Hue bands, vignette, centre light.
MP_TONE_DRIVER(MP_calcPixelHueShift);
MP_TONE_DRIVER(MP_calcPixelHueExpose);
MP_TONE_DRIVER(MP_calcPixelVignette);
MP_TONE_DRIVER(MP_calcPixelCenterLight);

// Luminance and soft contrast. All of them read the picture from the destination and write it
// there; the source argument is never read.
MP_TONE_DRIVER(MP_calcPixelLuminanceContrast);
MP_TONE_DRIVER(MP_calcPixelSoftContrast);
MP_TONE_DRIVER(MP_calcPixelSoftDetail);
MP_TONE_DRIVER(MP_calcPixelSoftContour);
MP_TONE_DRIVER(MP_calcPixelSoftRGBContrast);
MP_TONE_DRIVER(MP_calcPixelSoftBorderlight);

// Buffer-supplied soft contrast and soft detail (no allocation): guide plane (width x height
// signed 16-bit), guide image (width x height x 3 samples), blur work plane (width x height
// 16-bit). MP_OUTOFMEMORY when a required buffer is null: soft contrast needs the plane and
// the guide image (without a work plane it runs unblurred outside panorama mode); soft detail
// needs all three.
int32_t MP_calcPixelSoftContrastWork(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                     int32_t srcBytesPerPixel, int32_t dstBytesPerPixel,
                                     MP_Params* params, int16_t* plane, uint16_t* guideImage,
                                     int16_t* work);
int32_t MP_calcPixelSoftDetailWork(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                   int32_t srcBytesPerPixel, int32_t dstBytesPerPixel,
                                   MP_Params* params, int16_t* plane, uint16_t* guideImage,
                                   int16_t* work);

#undef MP_TONE_DRIVER

// ---------------------------------------------------------------------------------------------
// Shared tables and table workers of the module (callers hold MP_EngineLock()).

// The module's power-curve table (65536 floats): the last curve a tone operator put there.
float* MP_GetTonePowerTable();

// Job of the power and log-power table workers (TaskFuncParams::data points at it).
struct MP_PowerTableJob {
    float exponent = 1.0f;  // e
    float scale = 1.0f;     // log-power table only: 1 / (ln 2)^e
    float* table = nullptr; // null: the module's power-curve table
};

// Table worker: entries y0..y1-1 = (i / 65535)^e in single precision.
void MP_PowerTableTask(TaskFuncParams tp);
// Table worker: entries y0..y1-1 = scale x (ln(1 + i x k))^e, k = the sample scale.
void MP_calcLogPowerTable(TaskFuncParams tp);

// Colour-intensity curve exponent k of slider p (0 -> 0, 0.5 -> 1.25, 1 -> 6.25).
float MP_ColorIntensityExponent(float p);
