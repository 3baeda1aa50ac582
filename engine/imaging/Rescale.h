// Rescaling, region copies, mirrors and the natural cubic spline table.
//
// Region arguments (all rescale routines): target width, target height, target row length,
// source row length (= source width), source height, region corners x0, y0, x1, y1 (exclusive),
// source, target. Integer quantities taken from them are truncated toward zero.
#pragma once

#include <cstdint>

// Chooses copy, bilinear or area average by the region/target ratio; stripes on the task pool.
void MP_MT_RescaleRegion(float tw, float th, float trowlen, float srowlen, float sheight,
                         float x0, float y0, float x1, float y1, const uint16_t* src,
                         uint16_t* dst);
// Same choice and same pixels on the calling thread.
void MP_RescaleRegion(float tw, float th, float trowlen, float srowlen, float sheight, float x0,
                      float y0, float x1, float y1, const uint16_t* src, uint16_t* dst);

// Same choice and same pixels as MP_RescaleRegion for the target rows [firstRow, endRow) only
// (clamped to the target), on the calling thread: for callers that stripe several rescales over
// their own task group.
void MP_RescaleRegionRows(float tw, float th, float trowlen, float srowlen, float sheight, float x0,
                          float y0, float x1, float y1, const uint16_t* src, uint16_t* dst,
                          int32_t firstRow, int32_t endRow);

// Copy of a region of the target's size (RGB48). Positions outside the source are clamped to
// its border.
void MP_CopyRegion(float tw, float th, float trowlen, float srowlen, float sheight, float x0,
                   float y0, float x1, float y1, const uint16_t* src, uint16_t* dst);

// Bilinear rescale of an RGB48 image (14-bit fixed-point weights, corner-aligned positions).
void MP_RescaleRegionBilinear(float tw, float th, float trowlen, float srowlen, float sheight,
                              float x0, float y0, float x1, float y1, const uint16_t* src,
                              uint16_t* dst);
void MP_MT_RescaleRegionBilinear(float tw, float th, float trowlen, float srowlen, float sheight,
                                 float x0, float y0, float x1, float y1, const uint16_t* src,
                                 uint16_t* dst);

// Area-average rescale of an RGB48 image (windows centred on the corner-aligned position).
void MP_RescaleRegionArea(float tw, float th, float trowlen, float srowlen, float sheight,
                          float x0, float y0, float x1, float y1, const uint16_t* src,
                          uint16_t* dst);
void MP_MT_RescaleRegionArea(float tw, float th, float trowlen, float srowlen, float sheight,
                             float x0, float y0, float x1, float y1, const uint16_t* src,
                             uint16_t* dst);

// Bilinear rescale of one grey16 plane, stripes on the task pool.
void MP_MT_ResampleRegion(float tw, float th, float trowlen, float srowlen, float sheight,
                          float x0, float y0, float x1, float y1, const uint16_t* src,
                          uint16_t* dst);

// Natural cubic spline through n control points (x ascending, n at most 500), sampled at
// count + 1 positions from start to end into table[0 .. count].
void MP_cubicSplineCurve(float start, float end, int count, float* table, int n, const float* x,
                         const float* y);

// Mirror an RGB48 image in place, left to right / top to bottom.
void MP_MT_MirrorHorizontal(uint16_t* image, int width, int height);
void MP_MT_MirrorVertical(uint16_t* image, int width, int height);
