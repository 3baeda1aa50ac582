// The painting and drawing effects: wax and plastic relief, polygon mosaic, oil, pencil and
// comic painting, light and region painting, brush and watercolour strokes, chalk and
// hatching. Every operator has the MP_KernelFunc signature, treats source and destination as
// RGB48, accepts one buffer as both, reads its sliders limited to 0..1 (NaN as 0) and returns
// MP_SUCCESS, MP_OUTOFMEMORY (destination untouched; also an empty or unfit texture slot of
// the texture painters) or MP_ABORTED.
//
// MP_calcPixelWaxPaint is also called directly (in place, on a record copy) by Polygonize,
// Oelbild, Paintbrush and the style composites; the stripe tasks below are the relief's
// luminance, slope and light stages, callable on their own.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/MP_Params.h"
#include "engine/core/TaskPool.h"

#define MP_PAINT_KERNEL(name)                                                                   \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,                  \
                 int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params)

MP_PAINT_KERNEL(MP_calcPixelWaxPaint);
MP_PAINT_KERNEL(MP_calcPixelPlastics);
MP_PAINT_KERNEL(MP_calcPixelPolygonize);
MP_PAINT_KERNEL(MP_calcPixelOilpaint);
MP_PAINT_KERNEL(MP_calcPixelPencilPaint);
MP_PAINT_KERNEL(MP_calcPixelColorPencilPaint);
MP_PAINT_KERNEL(MP_calcPixelComicPaint);
MP_PAINT_KERNEL(MP_calcPixelLightPaint);
MP_PAINT_KERNEL(MP_calcPixelPainting);
MP_PAINT_KERNEL(MP_calcPixelOelbild);
MP_PAINT_KERNEL(MP_calcPixelPaintbrush);
MP_PAINT_KERNEL(MP_calcPixelAquaPaintbrush);
MP_PAINT_KERNEL(MP_calcPixelChalkPaint);
MP_PAINT_KERNEL(MP_calcPixelHatching);

#undef MP_PAINT_KERNEL

// Texture slots the painters read.
constexpr int MP_BRUSH_SLOT_FIRST = 440;       // 32 brushes, 64 x 64 RGB48, coverage = high byte of green
constexpr int MP_BRUSH_SLOT_COUNT = 32;
constexpr int MP_AQUA_SLOT_FIRST = 770;        // 16 watercolour blots, 128 x 128 RGB48, same coverage rule
constexpr int MP_AQUA_SLOT_COUNT = 16;
constexpr int MP_CHALK_SLOT_FIRST = 510;       // 4 chalk grains, 256 x 256 8-bit RGB, green read
constexpr int MP_CHALK_SLOT_COUNT = 4;

// Job data of the luminance and slope stages.
struct MP_ReliefJob {
    int32_t width = 0;
    int32_t height = 0;
    int32_t reach = 1;                 // k, 1..500
    const uint16_t* src = nullptr;     // RGB48
    float* luminance = nullptr;        // width x height floats
    uint16_t* edges = nullptr;         // grey16 edge strength (MP_MT_FillEdgeStrengthMap)
    const float* ws = nullptr;         // signed weights, centred: ws[-500..500]
    const float* wa = nullptr;         // absolute weights, centred
    const float* curve = nullptr;      // 65536 floats (square-root curve of the edge stage)
    float exponent = 1.0f;             // light table exponent (MP_MT_FillLightPowerTable)
    float* table = nullptr;            // 65536 floats written by MP_MT_FillLightPowerTable
};

// Rows y0..y1: luminance[i] = ((wr R + wg G + wb B) >> 14) x (1/65535), w = trunc(lum x 16384)
// of the task's record, each limited to 0..16384.
void MP_MT_CalcLuminanceMap(TaskFuncParams task);
// The same stage under the name the mosaic uses.
void MP_MT_FillFloatLuminanceMap(TaskFuncParams task);
// Rows y0..y1: edge strength trunc(65535 x curve[trunc(min(1, |gx| + |gy|) x 65535)]) of the
// footprint slopes (scaled by 5) around every pixel; footprint from the record's lx.
void MP_MT_FillEdgeStrengthMap(TaskFuncParams task);
// Entries y0..y1 of the light table: (1 + e/2) (i/65535)^e in double precision.
void MP_MT_FillLightPowerTable(TaskFuncParams task);

// The slope weights: ws[j] = k sign(j) / (|j| + 1), wa[j] = |ws[j]| for j = -k..k, 0 beyond;
// both arrays hold 1001 entries (index 500 + j).
void MP_FillReliefWeights(int32_t reach, float* ws, float* wa);

// The mosaic's merge of cells of similar colour: parent[j] = the first earlier cell i <= j that
// represents itself and whose red, green and blue each differ from cell j's by less than thr
// (j itself when there is none), for cells 0..maxid of colour (three samples per cell).
void MP_PolygonizeMergeCells(const std::vector<uint16_t>& colour, int32_t maxid, int32_t thr,
                             std::vector<int32_t>& parent);
