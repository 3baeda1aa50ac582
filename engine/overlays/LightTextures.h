// The light texture overlays: operators that paint light from a texture into the picture.
//
// They share five pieces (LightTextureCommon.cpp):
// 1. the light colour adjustment (hue turn and saturation offset of a light colour);
// 2. the texture copy: an 8-bit light texture widened to 16 bits (v x 256) and turned about its
//    centre by the texture transform;
// 3. the placement rectangle and the placement pass, which draw the copy, scaled, into a
//    picture-sized light image;
// 4. the glow composite, E = l + A[s] l + (1 - l) s with l = k x light, weighted by a luminance
//    mask F: e = E F + s (1 - F);
// 5. the table pass that fills the mask table (a spline row) and the power table A[i] =
//    (i / 65535)^a.
#pragma once

#include <cstdint>
#include <vector>

#include "OverlayCommon.h"

namespace mp_light {

// (R, G, B) 0..1 turned by hs turns of hue and offset by so in saturation; with so > 0 the result
// is mixed back towards the input by its mean, so bright light keeps its colour.
MP_Color AdjustLightColour(MP_Color c, float hs, float so);

// Widens an 8-bit RGB texture into `copy` (tw x th RGB48, v x 256) and turns it in place by the
// rotation parameter r (r = 0.5: unturned). MP_SUCCESS or the transform's failure code.
int32_t MakeTextureCopy(const uint8_t* tex, int32_t tw, int32_t th, float r, std::vector<uint16_t>& copy);

// The placement rectangle: centre (cx, cy), scales sx, sy (picture pixels per texel).
struct Placement {
    int32_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;      // not clamped
    int32_t x0c = 0, x1c = 0, y0c = 0, y1c = 0;  // clamped to the picture
};
Placement PlaceRectangle(float cx, float cy, float sx, float sy, int32_t tw, int32_t th, int32_t W, int32_t H);

// Draws the rectangle into the light image (W x H RGB48) from `image` (tw x th RGB48): pixel
// (x, y) gets the bilinear sample at u = (x - x0) tw / (x1 - x0), v = (y - y0) / (y1 - y0) th
// where 0 <= v < th - 1 and 0 < u < tw - 1 (uTest false: no test on u, the light-leak form).
void PlacementPass(const Placement& p, const uint16_t* image, int32_t tw, int32_t th, uint16_t* light, int32_t W,
                   int32_t H, bool uTest = true);

// The two 65536-entry tables of the glow composite.
struct GlowTables {
    std::vector<float> mask;   // spline row, 0..1
    std::vector<float> power;  // (i / 65535)^a
    std::vector<float> dark;   // (i / 65535)^b: the window light's darkening of the unlit picture
};
// Fills the mask table from spline row `splineRow` of params (none when splineRow < 0) and the
// power table with the exponent a, and the darkening table with b when b > 0. false when the
// memory cannot be had.
bool FillGlowTables(GlowTables& t, const MP_Params* params, int32_t splineRow, float a, float b = 0.0f);

// One glow composite pass over the whole picture: out = composite of src with the light image.
// Mask weight F = 1 everywhere when the tables hold no mask (the firework form). With a
// darkening table D (the window light) E = l + A[s] l + D[s] (1 - l), unlit pixels included.
struct GlowPass {
    const uint16_t* src = nullptr;
    uint16_t* out = nullptr;
    const uint16_t* light = nullptr;
    const GlowTables* tables = nullptr;
    float k = 0.0f, hs = 0.0f, so = 0.0f;
    int32_t layerMode = 0;
    float opacity = 1.0f;
};
// Runs the pass with the frame's prepared geometry; `blending` chooses the blended variant.
void RunGlowPass(MP_DriverFrame& frame, const GlowPass& job, bool blending);

// Reports progress offset + scale x f through the engine's progress channel.
void PostProgress(float f);

}  // namespace mp_light
