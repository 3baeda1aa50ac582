// Noise estimation of an RGB48 picture (fast noise-variance estimate on R + G + B with the 3 x 3
// mask 1 -2 1 / -2 4 -2 / 1 -2 1), the noise grid of flat mid-tone rectangles, and three small
// picture measures: level, contrast and automatic luminance weights.
#pragma once

#include <cstdint>

#include "engine/core/TaskPool.h"

constexpr int MP_NOISEGRID_MAX = 3000;

// 10 x the noise standard deviation of the whole picture (0..1 scale). Step below 1 counts as
// 1. A picture too small to measure gives 0.
float MP_UI_EstimateDeNoise(int width, int height, const uint16_t* image, int step);
// The same with a margin of three rows at top and bottom.
float MP_UI_EstimateDeNoiseInner(int width, int height, const uint16_t* image, int step);
// Replaces the process-wide noise grid.
void MP_UI_CalcNoiseGrid(int width, int height, const uint16_t* image);
// Weighted noise level over the grid's rectangles (or the whole picture without a grid),
// corrected for picture size: 0..1.999.
float MP_UI_EstimateDeNoiseAll(int width, int height, const uint16_t* image, int step);
// Marks the grid's selected rectangles in the picture in place.
void MP_UI_ShowDeNoiseRectangles(int width, int height, uint16_t* image);

// Mean level 0..1 of a picture (every second row and column).
float MP_UI_EstimateGamma(int width, int height, const uint16_t* image);
// The noise measure on a copy reduced to at most `megapixels`.
float MP_UI_EstimateContrast(int width, int height, const uint16_t* image, float megapixels);
// Size of that reduced copy (the 0.95 steps).
void MP_EstimateContrastSize(int width, int height, float megapixels, int* outWidth,
                             int* outHeight);
// Sets the engine's luminance weights from the picture's colour balance (1/3 each without an
// image).
void MP_UI_CalcAutoLuminanceWeights(const uint16_t* image, int width, int height);

// Tasks (rows y0..y1-1, index = slot of the partial sums; the rectangle task takes
// x0, x1, y0, y1 = the rectangle in pixels and index = record).
void MP_EstimateDeNoiseStripe(TaskFuncParams tp);
void MP_EstimateDeNoiseInnerStripe(TaskFuncParams tp);
void MP_EstimateDeNoiseRectTask(TaskFuncParams tp);
void MP_ShadeOutsideRectanglesStripe(TaskFuncParams tp);
void MP_OutlineRectanglesStripe(TaskFuncParams tp);
void MP_EstimateGammaStripe(TaskFuncParams tp);
void MP_AutoLuminanceWeightsStripe(TaskFuncParams tp);

// The noise grid as it stands (read access for the program and tests).
struct MP_NoiseGridRecord {
    int category;
    float x0, x1, y0, y1;  // edges as fractions of the picture's width and height
};
int MP_NoiseGridCount();
MP_NoiseGridRecord MP_NoiseGridRecordAt(int index);
int MP_NoiseGridMinCategory();
int MP_NoiseGridSpread();
// Clears the grid (record count 0): the state before the first MP_UI_CalcNoiseGrid.
void MP_NoiseGridClear();
