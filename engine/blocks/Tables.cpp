/*
 * Holds the engine's static lookup tables and the functions that fill them. The getters return
 * pointers into the arrays without building anything, except MP_GetRGBtoHSVTable, which builds its
 * table once on first use. The math, clamp, stencil match and colour wheel tables are filled only
 * by their explicit build calls, so those calls must run before the tables are read.
 */
#include "Tables.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "Scalar.h"
#include "Sample.h"
#include "engine/imaging/ColorWheel.h"

namespace {
float g_exp[MP_TABLE_SIZE];
float g_sqrt[MP_TABLE_SIZE];
float g_fourthRoot[MP_TABLE_SIZE];
float g_log[MP_TABLE_SIZE];
int16_t g_clamp[2 * MP_TABLE_SIZE];
uint16_t g_rgbToHsv[MP_HSV_TABLE_STEPS * MP_HSV_TABLE_STEPS * MP_HSV_TABLE_STEPS * 3];
int32_t g_stencilMatch[32 * 32 * 32];
uint16_t g_colorWheel[MP_COLORWHEEL_SIZE * MP_COLORWHEEL_SIZE * 3];
uint16_t g_startImage[MP_STARTIMAGE_SIZE * MP_STARTIMAGE_SIZE * 3];
}  // namespace

const float* MP_GetExpTable() { return g_exp; }
const float* MP_GetSqrtTable() { return g_sqrt; }
const float* MP_GetFourthRootTable() { return g_fourthRoot; }
const float* MP_GetLogTable() { return g_log; }
// The returned pointer is the middle of the array, so callers index it by a signed value from
// -MP_TABLE_SIZE to MP_TABLE_SIZE - 1.
const int16_t* MP_GetClampTable() { return g_clamp + MP_TABLE_SIZE; }
const uint16_t* MP_GetRGBtoHSVTable() {
    MP_InitRGBtoHSVTable();
    return g_rgbToHsv;
}
const int32_t* MP_GetStencilMatchTable() { return g_stencilMatch; }
const uint16_t* MP_GetColorWheelImage() { return g_colorWheel; }
uint16_t* MP_GetStartImage() { return g_startImage; }

void MP_BuildMathTables() {
    const float log2 = std::log(2.0f);
    for (int i = 0; i < MP_TABLE_SIZE; ++i) {
        // Entry i stands for i / 65535. exp(-x) is computed in double and rounded to float, and
        // the fourth root is the square root of the stored square root.
        const float x = float(i) / 65535.0f;
        g_exp[i] = float(std::exp(-double(x)));
        g_sqrt[i] = std::sqrt(x);
        g_fourthRoot[i] = std::sqrt(g_sqrt[i]);
        float l = std::log(1.0f + x) / log2;
        // Entry 0 would be log2(1) = 0 and is stored as 0.001 instead, so no entry is 0.
        g_log[i] = l > 0.0f ? l : 0.001f;
    }
}

void MP_BuildClampTable() {
    // Example: -40000 becomes -32767 and 40000 becomes 32767. -32768 is never stored, so the range
    // is symmetric.
    for (int v = -MP_TABLE_SIZE; v < MP_TABLE_SIZE; ++v)
        g_clamp[v + MP_TABLE_SIZE] = int16_t(std::clamp(v, -32767, 32767));
}

namespace {
void BuildRGBtoHSVTable() {
    uint16_t* out = g_rgbToHsv;
    for (int r = 0; r < MP_HSV_TABLE_STEPS; ++r)
        for (int g = 0; g < MP_HSV_TABLE_STEPS; ++g)
            for (int b = 0; b < MP_HSV_TABLE_STEPS; ++b) {
                float h, s, v;
                // Channel index n stands for n / 127. Each (r, g, b) entry holds h, s and v in
                // that order, with b varying fastest.
                MP_RGBtoHSV(float(r) * (1.0f / 127.0f), float(g) * (1.0f / 127.0f), float(b) * (1.0f / 127.0f), &h,
                                    &s, &v);
                *out++ = MP_FloatToSample(h);
                *out++ = MP_FloatToSample(s);
                *out++ = MP_FloatToSample(v);
            }
}
}  // namespace

// 2 million colours through MP_RGBtoHSV (about 0.1 s): built on the first use (only the colour
// module's selection reads it), once, whichever thread asks first.
void MP_InitRGBtoHSVTable() {
    static std::once_flag once;
    std::call_once(once, BuildRGBtoHSVTable);
}


void MP_InitStencilMatchTable() {
    for (int a = 0; a < 32; ++a)
        for (int c = 0; c < 32; ++c)
            for (int e = 0; e < 32; ++e) {
                const float A = float(a) / 32.0f, C = float(c) / 32.0f, E = float(e) / 32.0f;
                const float len = std::sqrt(A * A + C * C + E * E);
                // The 0.001 keeps the zero vector finite: a = c = e = 0 gives n = 1000 and all
                // products 0. Example a = 16, c = e = 0: A = 0.5 and n ≈ 1.996, so r8 = 254 and
                // the entry is 254 << 16.
                const float n = float(1.0 / (double(len) + 0.001));
                // Each product lies in 0..255 (A * n < 1), so the truncations are in range.
                const int r8 = int(255.0f * A * n);
                const int g8 = int(255.0f * C * n);
                const int b8 = int(255.0f * E * n);
                // Red is packed into bits 16..23, green into 8..15 and blue into 0..7, at index (a
                // * 32 + c) * 32 + e.
                g_stencilMatch[(a * 32 + c) * 32 + e] = (r8 << 16) | (g8 << 8) | b8;
            }
}

void MP_DrawColorWheelImage() {
    uint16_t* out = g_colorWheel;
    for (int y = 0; y < MP_COLORWHEEL_SIZE; ++y)
        for (int x = 0; x < MP_COLORWHEEL_SIZE; ++x) {
            float r, g, b;
            // Pixel coordinates are divided by 80 before MP_ColorWheelToRGB. Rows run in y, and
            // each pixel stores three interleaved channels.
            MP_ColorWheelToRGB(float(x) / 80.0f, float(y) / 80.0f, &r, &g, &b);
            *out++ = MP_FloatToSample(r);
            *out++ = MP_FloatToSample(g);
            *out++ = MP_FloatToSample(b);
        }
}
