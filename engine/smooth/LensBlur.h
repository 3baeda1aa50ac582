// Blur, lens and relief operators: Gaussian smoothing and aura, rotational blur,
// directional blurs and sharpen, and the relief lighting (reflector, light tuner, soft relief), the bokeh blur and light. Each is an operator driver
// (entry point MP_KernelFunc) reached by kernel name; the aura has two more entries for callers
// that choose the number of blur passes or bring their own blur buffers (tone mapping).
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"

#define MP_LENS_OPERATOR(name)                                                                \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,               \
                 int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params)

MP_LENS_OPERATOR(MP_calcPixelGaussSmooth);
MP_LENS_OPERATOR(MP_calcPixelGaussAura);  // four blur passes
MP_LENS_OPERATOR(MP_calcPixelRadialBlur);
MP_LENS_OPERATOR(MP_calcPixelDirBlur);
MP_LENS_OPERATOR(MP_calcPixelHorBlur);
MP_LENS_OPERATOR(MP_calcPixelVerBlur);
MP_LENS_OPERATOR(MP_calcPixelDirSharpen);
MP_LENS_OPERATOR(MP_calcPixelAddReflector);
MP_LENS_OPERATOR(MP_calcPixelLightTuner);
MP_LENS_OPERATOR(MP_calcPixelSoftRelief);
MP_LENS_OPERATOR(MP_calcPixelBokehBlur);
MP_LENS_OPERATOR(MP_calcPixelBokehLight);

#undef MP_LENS_OPERATOR

// Blur radius of the Gaussian operators: trunc(float(p^1.3) x min(width, height) x 0.48), the
// constants in single precision and the product in double (p = 1 on 1000 x 600 gives 287).
int32_t MP_GaussBlurRadius(float p, int32_t width, int32_t height);

// The aura with `passes` box-blur passes and a blurred copy of its own.
int32_t MP_calcPixelGaussAuraPasses(int32_t passes, int32_t width, int32_t height, uint16_t* src,
                                    uint16_t* dst, int32_t srcBytesPerPixel, int32_t dstBytesPerPixel,
                                    MP_Params* params);

// The aura on the caller's buffers (each width x height RGB48): `blurred` receives the blurred
// copy, `work` is the blur's work buffer. MP_OUTOFMEMORY when blurred is null.
int32_t MP_calcPixelGaussAuraWork(int32_t passes, int32_t width, int32_t height, uint16_t* src,
                                  uint16_t* dst, int32_t srcBytesPerPixel, int32_t dstBytesPerPixel,
                                  MP_Params* params, uint16_t* blurred, uint16_t* work);

// The rotational blur's settings: K samples = trunc(length x 200 x previewscalingfactor), the
// turning angle A = ((1 - angle) - 0.5) x 2 pi (+pi at 0, 0 at 0.5, -pi at 1) and the phase step
// trunc(A x 0.002 / previewscalingfactor x 2670136) in units of 1/2670136 radian. Sliders are
// limited to 0..1 and the preview scale to (0, 1].
struct MP_RadialBlurSettings {
    int32_t samples = 0;
    float angle = 0.0f;
    int32_t phaseStep = 0;
};
MP_RadialBlurSettings MP_ReadRadialBlur(const MP_Params* params);

// T[i] = sin(i / 65535 x 2 pi) for i = 0..65535 (double precision, pi as the float 3.1415927),
// one table pass; T[(i + 16384) & 0xFFFF] serves as the cosine.
void MP_FillSineTable(float* table);

// Line sampling of the directional blur and sharpen, from the line of row 1 (fractions of the
// picture): a segment through each pixel, parallel to the line and a quarter of its length,
// starting at (x - halfX, y - halfY) and stepping by (incX, incY). L0 = trunc of the quarter
// length; step = trunc(max(L0 - 1000, 0)^0.125), at least 1; L = min(L0, trunc(500 x
// previewscalingfactor)), at least 1; samples = ceil(L / step); add = step / L.
struct MP_LineSampling {
    int32_t samples = 1;
    float add = 1.0f;
    float incX = 0.0f, incY = 0.0f;
    float halfX = 0.0f, halfY = 0.0f;
};
MP_LineSampling MP_ReadLineSampling(const MP_Params* params, int32_t width, int32_t height);

// HorBlur / VerBlur box radius: trunc(|x2 - x1| x 0.125) in pixels (y for the vertical one).
int32_t MP_DirectionalBoxRadius(const MP_Params* params, bool horizontal, int32_t width, int32_t height);

// The bokeh mask of an RGB48 aperture texture tw x th (tw, th <= 255): tw x th mask bytes (the
// high byte of each green sample, the texture turned by 180 degrees), then per row the first
// column whose value exceeds 8 (tw when none), then the last such column (0 when none).
void MP_BuildBokehMask(const uint16_t* turned, uint8_t* mask, int32_t tw, int32_t th);
