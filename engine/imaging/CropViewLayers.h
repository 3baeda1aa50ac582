// The crop view in two layers drawn once per picture and view size: the picture as the crop
// view (MP_UI_CalcCropView) shows it inside the crop (colour) and outside (grey), the same
// letterbox border in both. A drag then only chooses, per view pixel, the layer: colour where
// inside[0] < x < inside[2] and inside[1] < y < inside[3] (MP_UI_CropViewInside, for the crop in
// picture fractions), grey elsewhere, which is exactly what MP_UI_CalcCropView draws. 0 without
// a picture area.
#pragma once

#include <cstdint>

int32_t MP_UI_CalcCropViewLayers(int32_t widgetWidth, int32_t widgetHeight, uint32_t* colour, uint32_t* grey,
                                 int32_t imageWidth, int32_t imageHeight, const uint16_t* src);
int32_t MP_UI_CropViewInside(int32_t widgetWidth, int32_t widgetHeight, int32_t imageWidth, int32_t imageHeight,
                             float x0, float y0, float x1, float y1, int32_t* inside);
