// TEMPORARY: declarations of engine services that other parts of the engine provide; this file
// and PendingDeps.cpp disappear once those services are in the tree.
#pragma once
#include <cstdint>
#include "engine/core/MP_Params.h"

void* MP_GetScratchBuffer(int64_t size);
void MP_cubicSplineTable(int first, int end, float* table, float x1, float x2, float x3, float x4,
                         float x5, float x6, float y1, float y2, float y3, float y4, float y5,
                         float y6);
void MP_PrepareGeometry(int width, int height, int row, MP_Params* params);
float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int row, MP_Params* params);
int MP_UI_GetRealtimePreview();
extern float MP_ExpTable[65536];
