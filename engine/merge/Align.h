// Exposure alignment: threshold bitmaps (MTB), the shift, rotation, zoom and detail searches
// that register a picture of an exposure series onto the master picture, and the brightness
// matching of a picture to a target.
//
// Functions that take a task group (0..31) run their stripe tasks in that group only and wait
// only for it, so the alignment jobs of different pictures may run side by side, each in a group
// of its own; a negative group runs everything on the calling thread. Two calls with the same
// group must not overlap. The alignment parameters (EngineState.h) are read without locks.
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"

// ---- result codes of the searches ----
constexpr int MP_ALIGN_APPLIED = 0;
constexpr int MP_ALIGN_NOBUFFER = -1;      // work buffer missing or not allocatable
constexpr int MP_ALIGN_NOPICTURE = -2;     // owner handle, picture or a required output missing
constexpr int MP_ALIGN_FLAT = -3;          // no usable threshold bitmap
constexpr int MP_ALIGN_ALREADY = -4;       // already agrees at least MP_def_pic_percentil_for_equal
constexpr int MP_ALIGN_NOTBETTER = -5;     // nothing better found or not good enough
constexpr int MP_ALIGN_STOPPED = -6;       // the engine's stop flag rose: the picture is unchanged

constexpr int MP_MTB_BINS = 16384;

// ---- threshold bitmaps ----
// Builds the bitmap of an RGB48 picture with the builder MP_align_mtb_size selects; first,
// middle and last (optional) receive the band fractions 0..1.
void MP_UI_CreateMTB(int group, const uint16_t* picture, uint8_t* bitmap, int32_t width,
                     int32_t height, float* first, float* middle, float* last);
void MP_CreateMTBTwoLevel(int group, const uint16_t* picture, uint8_t* bitmap, int32_t width,
                          int32_t height, float* first, float* middle, float* last);
void MP_CreateMTBFourLevel(int group, const uint16_t* picture, uint8_t* bitmap, int32_t width,
                           int32_t height, float* first, float* middle, float* last);
void MP_CreateMTBSixLevel(int group, const uint16_t* picture, uint8_t* bitmap, int32_t width,
                          int32_t height, float* first, float* middle, float* last);
// Writes every bitmap row from the 16384-entry level table (integer weights wR, wG, wB).
void MP_MT_ApplyMTBLookup(int group, const uint16_t* picture, uint8_t* bitmap, int32_t width,
                          int32_t height, int32_t wR, int32_t wG, int32_t wB,
                          const uint8_t* levels);
void MP_ApplyMTBLookupRows(const uint16_t* picture, uint8_t* bitmap, int32_t width,
                           int32_t firstRow, int32_t endRow, int32_t wR, int32_t wG, int32_t wB,
                           const uint8_t* levels);
// Blurs in place: radius 2 on a bitmap wider and taller than 4 is the 4 x 4 box, everything
// else the general box blur. The scratch bitmap has the bitmap's size.
void MP_UI_BlurMTB(int group, int radius, int32_t width, int32_t height, uint8_t* bitmap,
                   uint8_t* scratch);
void MP_MT_BlurMTB4x4(int group, int32_t width, int32_t height, uint8_t* bitmap,
                      uint8_t* scratch);
void MP_BlurMTBBox(int radius, int32_t width, int32_t height, uint8_t* bitmap, uint8_t* scratch);
// Shares of equal bytes: every fourth pixel of every fourth row / every pixel (0 when a bitmap
// is missing or empty).
float MP_CalcMTBEqualitySampled(const uint8_t* reference, const uint8_t* bitmap, int32_t width,
                                int32_t height);
float MP_CalcMTBEqualityFull(const uint8_t* reference, const uint8_t* bitmap, int32_t width,
                             int32_t height);
// Builds the picture's bitmap into `bitmap`, blurs it (radius 2) and compares it in full.
float MP_UI_CalcMTBEquality(int group, const uint8_t* reference, uint8_t* scratch,
                            uint8_t* bitmap, const uint16_t* picture, int32_t width,
                            int32_t height);
// Shares where first(x, y) == second(x, y) and first(x, y) == second(w-1-x, h-1-y). Uses the
// ungrouped task list. Returns 0 (writing nothing) when a bitmap is missing.
int MP_UI_CompareMTBTurned(const uint8_t* first, const uint8_t* second, int32_t width,
                           int32_t height, float* asTheyLie, float* turned);

// ---- RGB48 helpers of the searches ----
// Copies an RGB48 image: one block copy for a negative group, else `stripes` stripes in the group.
void MP_MT_CopyRGB48(int stripes, int group, int32_t width, int32_t height,
                     const uint16_t* source, uint16_t* target);
// target(x, y) = source(clamp(x + dx), clamp(y + dy)) for rows firstRow..endRow-1.
void MP_MT_ShiftRGB48(int32_t dx, int32_t dy, int32_t width, int32_t height, int32_t firstRow,
                      int32_t endRow, uint16_t* target, const uint16_t* source);
// All rows, in worker stripes of the group (calling thread for a negative group).
void MP_MT_ShiftRGB48(int group, int32_t dx, int32_t dy, int32_t width, int32_t height,
                      uint16_t* target, const uint16_t* source);

// ---- the searches ----
// Work block (optional): bitmap (w*h bytes), scratch (w*h bytes), RGB48 copy (w*h*6 bytes), one
// after the other. before/after: sampled agreement on entry / after the transform (both are
// always written when supplied; after is required). The frame rectangle outputs may be null.
int AlignScroll(int group, void* work, const void* owner, uint16_t* picture, int32_t width,
                int32_t height, float unused, float radiusFactor, float* before, float* after,
                int32_t* left, int32_t* top, int32_t* right, int32_t* bottom,
                const uint8_t* reference);

int AlignRotate(int pass, int group, void* work, const void* owner, uint16_t* picture,
                int32_t width, int32_t height, int interpolation, float unused1, float unused2,
                float unused3, float* before, float* after, int32_t* left, int32_t* top,
                int32_t* right, int32_t* bottom, const uint8_t* reference);
int AlignZoom(int pass, int group, void* work, const void* owner, uint16_t* picture,
              int32_t width, int32_t height, int interpolation, float unused1, float unused2,
              float unused3, float* before, float* after, int32_t* left, int32_t* top,
              int32_t* right, int32_t* bottom, const uint8_t* reference);

// Rotation score of the picture's bitmap turned by `angle` radians about (cx, cy).
float MP_CompareMTBRotation(int group, int32_t* table, const uint8_t* reference,
                            const uint8_t* bitmap, int32_t width, int32_t height, float angle,
                            float cx, float cy, float minimum);
float MP_CompareMTBRotated(int group, int32_t* table, const uint8_t* reference,
                           const uint8_t* bitmap, int32_t width, int32_t height, float angle,
                           float cx, float cy, float minimum);
float MP_CompareMTBRotatedQuick(int32_t* table, const uint8_t* reference, const uint8_t* bitmap,
                                int32_t width, int32_t height, float angle, float cx, float cy,
                                float minimum);
float MP_CompareMTBZoomed(int32_t* table, const uint8_t* reference, const uint8_t* bitmap,
                          int32_t width, int32_t height, float scale, float cx, float cy,
                          float minimum);

struct MP_AlignPoint {
    float x = 0.0f;
    float y = 0.0f;
};
// Source corners of a rotation by theta about (cx, cy) / of a scale about (cx, cy), in the
// order TL, TR, BL, BR.
void MP_AlignRotationQuad(int32_t width, int32_t height, float theta, float cx, float cy,
                          MP_AlignPoint quad[4]);
void MP_AlignZoomQuad(int32_t width, int32_t height, float scale, float cx, float cy,
                      MP_AlignPoint quad[4]);
// Resample the source into target rows firstRow..endRow-1 for the quad; destination pixels
// whose source lies outside keep their value.
void MP_MT_RotateRGB48(int interpolation, int32_t width, int32_t height, int32_t firstRow,
                       int32_t endRow, MP_AlignPoint tl, MP_AlignPoint tr, MP_AlignPoint bl,
                       MP_AlignPoint br, uint16_t* target, const uint16_t* source);
void MP_MT_ZoomRGB48(int interpolation, int32_t width, int32_t height, int32_t firstRow,
                     int32_t endRow, MP_AlignPoint tl, MP_AlignPoint tr, MP_AlignPoint bl,
                     MP_AlignPoint br, uint16_t* target, const uint16_t* source,
                     const int32_t* columnTable);

// Detail alignment: grid of control points, local search, smoothing, piecewise-affine warp.
int AlignDetail(int group, void* work, const void* owner, uint16_t* picture, int32_t width,
                int32_t height, int interpolation, float patchFactor, float searchFactor,
                float gridCell, float acceptance, float* before, float* after,
                const uint8_t* reference);
int AlignMikro(int group, void* work, const void* owner, uint16_t* picture, int32_t width,
               int32_t height, int interpolation, float* before, float* after,
               const uint8_t* reference);

// The grid layout of the detail search (exposed for tests): points per side v, patch radius P,
// search limit L and the clamped acceptance.
struct MP_AlignDetailLayout {
    int points = 2;
    int patchRadius = 10;
    int searchLimit = 4;
    float acceptance = 0.8f;
};
MP_AlignDetailLayout MP_AlignDetailGetLayout(int32_t width, int32_t height, float patchFactor,
                                             float searchFactor, float gridCell,
                                             float acceptance);

// ---- brightness matching ----
int MP_UI_MatchBrightnessBisect(int32_t width, int32_t height, int32_t widthB, int32_t heightB,
                                float current, float target, uint16_t* imageA,
                                const uint16_t* unused, uint16_t* imageB);
int MP_UI_MatchBrightnessScan(int32_t width, int32_t height, int32_t widthB, int32_t heightB,
                              float current, float target, uint16_t* imageA,
                              const uint16_t* unused, uint16_t* imageB);
int MP_ReExposeRGB48(int32_t width, int32_t height, const uint16_t* source, uint16_t* target,
                     int sourceBytes, int targetBytes, const MP_Params* params);
int MP_ScaleRGB48Gain(int32_t width, int32_t height, const uint16_t* source, uint16_t* target,
                      int sourceBytes, int targetBytes, const MP_Params* params);
float MP_GetGainMeanLuminance(int32_t width, int32_t height, const uint16_t* image,
                              const MP_Params* params);
// The gain of slider t: 1 / 11 at 0, 1 at 0.5, 11 at 1.
float MP_AlignGainOfSlider(float t);
// Number of measurements the last bisection on this thread made (diagnostics for tests).
int MP_GetLastBisectMeasurements();
