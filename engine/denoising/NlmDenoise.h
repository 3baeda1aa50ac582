// Non-local-means denoise: luminance operators (HD, iterative HD, UHD, U2HD, masked HD), colour
// operators (HD, UHD, U2HD) and the workers they share with the non-local-means sharpen
// operators.
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"
#include "engine/core/TaskPool.h"

// The job record of the non-local-means module. A driver fills one record per call and hands
// it to every task through TaskFuncParams::data.
struct SHDJobData {
    int32_t width = 0;
    int32_t height = 0;
    float maskgain = 0.0f;      // masked operator only
    float opacity = 1.0f;       // layer opacity 0..1
    float sigma = 1.0f;         // patch sigma a
    float h = 0.0f;             // filter parameter
    int32_t showstrength = 0;   // mask display strength (masked operator only)
    int32_t layermode = 0;
    int32_t splinerow = 2;
    int32_t georow = 4;
    int32_t K = 1;              // patch radius
    int32_t L = 1;              // search radius
    const uint16_t* src = nullptr;   // RGB48 source
    uint16_t* dst = nullptr;         // RGB48 destination of the workers
    uint16_t* denoised = nullptr;    // masked operator: denoised image (RGB48)
    uint16_t* lumplane = nullptr;    // grey16 luminance plane
    uint16_t* maskplane = nullptr;   // grey16 mask plane
    float* floatimage = nullptr;     // RGBY (luminance) or RGB (colour) floats per pixel

    // Run-time helpers of the fast workers (not part of the operator's settings).
    float* lumfloat = nullptr;       // optional contiguous copy of the Y floats (W x H)
    float** candidates = nullptr;    // per-task candidate-distance buffers, (2L+1)^2 floats
    struct NlmBlockShare* share = nullptr;  // the block's shared work list (driver only)
    int32_t plainpath = 0;           // 1: every pixel through the plain reference path;
                                     // 2: vectorised interior without the AVX2 variant
    int32_t sharpen = 0;             // 1: the luminance workers push each pixel away from its
                                     // estimate (o + 1.2 (o - e)) instead of towards it
};

// Operators (entry point of MP_KernelFunc). MP_SUCCESS or MP_OUTOFMEMORY.
int32_t MP_calcPixelDeNoiseLumHD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                 int32_t srcBpp, int32_t dstBpp, MP_Params* params);
int32_t MP_calcPixelDeNoiseLumIterHD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                     int32_t srcBpp, int32_t dstBpp, MP_Params* params);
int32_t MP_calcPixelDeNoiseLumUHD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                  int32_t srcBpp, int32_t dstBpp, MP_Params* params);
int32_t MP_calcPixelDeNoiseLumU2HD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                   int32_t srcBpp, int32_t dstBpp, MP_Params* params);
int32_t MP_calcPixelMaskDeNoiseLumHD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                     int32_t srcBpp, int32_t dstBpp, MP_Params* params);
int32_t MP_calcPixelDeNoiseHD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                              int32_t srcBpp, int32_t dstBpp, MP_Params* params);
int32_t MP_calcPixelDeNoiseUHD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                               int32_t srcBpp, int32_t dstBpp, MP_Params* params);
int32_t MP_calcPixelDeNoiseU2HD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                int32_t srcBpp, int32_t dstBpp, MP_Params* params);

// Stripe workers (rows y0..y1-1).
void MP_ConvertRGB48ToFloatRGBYStripe(TaskFuncParams tp);  // RGBY floats (+ lumfloat if set)
void MP_ConvertRGB48ToFloatRGBStripe(TaskFuncParams tp);   // RGB floats
void MP_MaskDeNoiseBlendStripe(TaskFuncParams tp);         // source + mask x (denoised - source)

// Table workers (entries y0..y1-1): weight table and gradation table of the spline row
// (the job's splinerow; the colour variant always row 2).
void MP_DeNoiseHDTableStripe(TaskFuncParams tp);
void MP_DeNoiseHDColorTableStripe(TaskFuncParams tp);

// Luminance workers: x0 = first column, x1 = width, count = column step, y0..y1-1 = rows,
// index = number of the task's candidate buffer.
void MP_DeNoiseLumHDBlockK1(TaskFuncParams tp);
void MP_DeNoiseLumHDBlockK2(TaskFuncParams tp);
void MP_DeNoiseLumHDBlockFastK1(TaskFuncParams tp);
void MP_DeNoiseLumHDBlockFastK2(TaskFuncParams tp);

// Colour workers: rows y0..y1-1, every column.
void MP_DeNoiseHDStripe(TaskFuncParams tp);
void MP_DeNoiseHDStripeFast(TaskFuncParams tp);
void MP_HDSharpenStripe(TaskFuncParams tp);
void MP_HDSharpenStripeFast(TaskFuncParams tp);

// Plain reference path switch (tests): while 1, every NLM worker computes every pixel with the
// plain loops instead of the vectorised interior; 2 keeps the interior on 4-lane vectors even
// where AVX2 is available. Results are identical either way.
void MP_DeNoiseSetPlainPath(int on);
int MP_DeNoiseGetPlainPath();

// Derived settings shared by the drivers (exposed for tests).
int MP_DeNoiseQualityIndex(float slider);      // trunc(slider * 9 + 0.1), clamped to 0..9
int MP_DeNoiseU2HDQualityIndex(float slider);  // trunc(slider * 49 + 1 + 0.001), 1..50
float MP_DeNoiseFilterH(float strength, float ps, float c);  // 1e-6 + c * s^2 * ps * (1-sqrt(1-ps))
// Row blocks of the luminance drivers: B = max(1, trunc(sqrt(W*H) / (64*T))), times
// max(1, L div 8) for UHD/U2HD (wide = true).
int MP_DeNoiseLumBlockCount(int width, int height, int threads, int L, bool wide);
// Row blocks of the colour drivers: max(1, trunc(H / (16*T))).
int MP_DeNoiseColorBlockCount(int height, int threads);

// Patch radius K of the HD kernels by quality index 0..9.
extern const int MP_DeNoisePatchRadius[10];

// The luminance denoise pass into job.dst (table pass, conversion pass, row blocks with
// progress after each block). params is the record with its geometry already prepared
// (MP_PrepareGeometry with the job's geometry row). The caller fills width, height, h, K, L, the spline, layer and
// geometry rows, layer mode and opacity, src, dst, floatimage and optionally lumfloat (W x H
// floats for the vectorised interior). wide: UHD/U2HD block count with the unlimited L.
int32_t MP_DeNoiseLumRun(SHDJobData& job, MP_Params* params, bool wide, int Lunlimited);
// The colour driver shared by the three colour operators (kind 0 HD, 1 UHD, 2 U2HD) and, with
// sharpen set, by the colour non-local-means sharpen (kind 0).
int32_t MP_DeNoiseColorRun(int kind, bool sharpen, int32_t width, int32_t height, uint16_t* src,
                           uint16_t* dst, MP_Params* params);
