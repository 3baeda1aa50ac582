// The engine's shared lookup tables, built once (by MP_UI_InitEngine; the RGB to HSV table on its
// first use) and only read afterwards (never freed). Every accessor returns the table's first entry.
#pragma once

#include <cstdint>

constexpr int MP_TABLE_SIZE = 65536;

const float* MP_GetExpTable();         // exp(-x), x = i / 65535 rounded to float first
const float* MP_GetSqrtTable();        // sqrt(i / 65535)
const float* MP_GetFourthRootTable();  // sqrt of the square-root table's entry
const float* MP_GetLogTable();         // log(1 + i / 65535) / log(2), entry 0 = 0.001
// The clamp table for signed sums: MP_GetClampTable()[v] for v = -65536..65535 is v clamped
// to -32767..32767 (the pointer is the entry of v = 0).
const int16_t* MP_GetClampTable();
const int* MP_GetZoomTable();  // 256 entries, 14-bit; filled by MP_UI_CalcZoomTable

// RGB to HSV table: 128 x 128 x 128 entries of h, s, v (three 16-bit values each), entry
// ((r * 128 + g) * 128 + b) for the colour (r / 127, g / 127, b / 127). Built on first use
// (MP_InitRGBtoHSVTable builds it ahead; both are safe from any thread and build it once).
constexpr int MP_HSV_TABLE_STEPS = 128;
const uint16_t* MP_GetRGBtoHSVTable();
void MP_InitRGBtoHSVTable();

// Stencil match table: 32 x 32 x 32 packed unit colour vectors, entry (a * 32 + c) * 32 + e.
const int32_t* MP_GetStencilMatchTable();
void MP_InitStencilMatchTable();

// The start-up images (RGB48): the 80 x 80 colour wheel and the 250 x 250 start image.
constexpr int MP_COLORWHEEL_SIZE = 80;
constexpr int MP_STARTIMAGE_SIZE = 250;
const uint16_t* MP_GetColorWheelImage();
uint16_t* MP_GetStartImage();

// Start-up steps: the exp/sqrt/fourth-root/log tables, the clamp table, the colour wheel.
void MP_BuildMathTables();
void MP_BuildClampTable();
void MP_DrawColorWheelImage();
