// Local tone mapping: operators that compress the brightness range of an RGB48 image around an
// edge-preserving local mean of the luminance (the "frame" operators and the iterative pass),
// the multi-scale Retinex operators and the iterative contrast / brilliance mappers.
//
// Every driver has the MP_KernelFunc signature and is reached by kernel name. Result codes:
// MP_SUCCESS; MP_OUTOFMEMORY when a work buffer cannot be had (destination untouched);
// MP_ABORTED when the run was stopped (nothing copied over the destination).
//
// The module keeps its tables (range, root, mask, log-ratio, power and iteration-gain tables,
// the spatial weights) in static arrays; every driver holds MP_EngineLock() while it runs.
#pragma once

#include <cstdint>

#include "engine/blocks/Blend.h"
#include "engine/core/MP_Params.h"
#include "engine/core/TaskPool.h"

#define MP_TM_DRIVER(name)                                                                   \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,               \
                 int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params)

// Local-mean mappers.
MP_TM_DRIVER(MP_calcPixelTMmeanexp);
MP_TM_DRIVER(MP_calcPixelTMmeanlog);
MP_TM_DRIVER(MP_calcPixelTMmeanlin);
MP_TM_DRIVER(MP_calcPixelTMmeandiff);
// "Tonemapping Fattal".
MP_TM_DRIVER(MP_calcPixelTMfattal);
// Gradient, intensity and sigmoid mappers.
MP_TM_DRIVER(MP_calcPixelTMintense);
MP_TM_DRIVER(MP_calcPixelTMgradlum);
MP_TM_DRIVER(MP_calcPixelTMconstgradlum);
MP_TM_DRIVER(MP_calcPixelTMsigmoid);
MP_TM_DRIVER(MP_calcPixelTMlummeangrad);
// Multi-scale Retinex, per channel and from the luminance.
MP_TM_DRIVER(MP_calcPixelRetinex);
MP_TM_DRIVER(MP_calcPixelLumRetinex);
// Iterative tone mapping (contrast and brilliance mode).
MP_TM_DRIVER(MP_calcPixelTMitercontrast);
MP_TM_DRIVER(MP_calcPixelTMiterbrillance);

#undef MP_TM_DRIVER

// Damping of the effect used by every mapper of the frame.
constexpr float MP_TM_DAMPBRIGHTNESS = 0.7f;
// Largest kernel half size of the frame (the spatial weight table and lx reach +-500).
constexpr int32_t MP_MAX_TM_KERNELSIZE = 500;

// One pass of the iterative mapping: a frame operator whose gain is read from the iteration
// gain table at the local mean. The caller supplies the luminance plane (width x height) and
// the guide image (width x height x 3); MP_OUTOFMEMORY when either is null. Reports no
// progress. src may equal dst.
int32_t MP_calcTMIterativePass(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                               int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params,
                               uint16_t* plane, uint16_t* guide);

// The common routine of the two iterative mappers.
int32_t MP_calcIterativeToneMapping(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                    int32_t srcBytesPerPixel, int32_t dstBytesPerPixel,
                                    MP_Params* params, int32_t brilliance, int32_t contrast);

// The record of iteration j's mode step (soft detail when contrast != 0, else soft contrast):
// radius M ((j + 1) / N)^X, strength 0.5 + min(0.5, 2S / N) or 0.5 - min(0.5, 0.4S / N), the
// step's masking spline in row 2, layer row 3 plain, geometry row 4 empty.
void MP_calcIterTMStepRecord(MP_Params* local, int32_t j, int32_t N, float M, float X, float S,
                             int32_t contrast);

// Mixes the work image with the source by the masking spline of row 5 over the source
// luminance (nothing when every y of the spline is above 0.999).
void MP_calcIterTMMaskBlend(int32_t width, int32_t height, const uint16_t* src, uint16_t* work,
                            const MP_Params* params);

// Table worker: entries y0..y1-1 of the shared masking table (MP_GetGradationTable) from the
// six-point spline of row 5 of task.params.
void MP_calcMaskTableRow5(TaskFuncParams task);

// --- Per-pixel steps of the frame (exposed for tests) ------------------------------------------

// Tone compression: v = lc x 0.99 + 0.01, a = L0 - (1 - v); for a > 0 each channel moves toward
// the tone-compression table's value by f = a / v.
MP_Color MP_calcTMtonecompression(MP_Color c, float L0, float lc);
// Brightness damping, then dark compression (delta = (1 - 2 L0)^6).
MP_Color MP_calcTMdampdarkcompression(MP_Color base, MP_Color eff, float lumr, float lumg, float lumb,
                                      float damping, float L0);

// Module tables (valid after a run, read by tests): range 1/(d/65535 + 0.001), root, mask,
// log-ratio (meanlog), power (lummeangrad) and iteration gain (iterative pass).
const float* MP_GetTMRangeTable();
const float* MP_GetTMRootTable();
const float* MP_GetTMMaskTable();
const float* MP_GetTMLogRatioTable();
const float* MP_GetTMPowerTable();
const float* MP_GetTMIterGainTable();

// --- Recursive Gaussian and Retinex --------------------------------------------------------------

// Young - van Vliet coefficients for a standard deviation sigma.
struct MP_RecursiveGaussianCoeffs {
    float b0, b1, b2, b3, B, invb0;
};
MP_RecursiveGaussianCoeffs MP_RecursiveGaussianCoefficients(float sigma);
// Filters n values of x (stride xs) into y (stride ys): a causal pass into the work line fw, an
// anti-causal pass into the work line bw (each n + 3 floats), then y. x and y may be the same.
void MP_RecursiveGaussian(const float* x, int64_t xs, float* y, int64_t ys, int32_t n,
                          const MP_RecursiveGaussianCoeffs& c, float* fw, float* bw);
// The Retinex scales: n clamped to 1..5, base S = (int)(max(w, h) / 20) clamped to 20..250,
// sigma_i = 2 + (S / 2) (i / max(1, n - 1))^2. Returns the count written into sigma[5].
int32_t MP_RetinexScales(int32_t width, int32_t height, int32_t n, float* sigma);
