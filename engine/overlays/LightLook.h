// Light and look overlays computed pixel by pixel from formulas: the light of an hour of the
// day, and (in later files) seasons, flares, glows, rainbows, water, fog and textured looks.
#pragma once

#include <cstdint>

#include "engine/blocks/Blend.h"
#include "engine/core/MP_Params.h"

#define MP_LIGHTLOOK_ROUTINE(name)                                                           \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,               \
                 int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params)

// Daytime: rows 0 time of day (0 = 0:00, 0.5 = 12:00, 1 = end of the day), 1 luminance mask
// spline (six points), 2 layer, 3 geometry. Levels the brightness towards the middle, darkens by
// a gamma that follows the sun's height and tints by the hour's colour temperature.
MP_LIGHTLOOK_ROUTINE(MP_calcPixelDaytime);

namespace mp_lightlook {

// The hour's light: gamma exponent and colour temperature (Kelvin) of time slider p0.
struct DaytimeLight {
    int32_t hour = 0;
    float fraction = 0.0f;
    float level = 0.0f;
    float gamma = 1.0f;
    float kelvin = 0.0f;
};
DaytimeLight DaytimeLightOf(float p0);

}  // namespace mp_lightlook

// Lens glow: rows 0 strength, 1 size, 2 outline (0.5 = circle), 3 ray count, 4 ray depth,
// 5 centre (x, y), 6 colour at [2..4], 7 layer, 8 geometry. Two glows around the centre, one
// with rays (strength squared), one smooth (fourth power); the layer effect comes from a blend
// pass against the saved source (MP_BlendPassGeometry8).
MP_LIGHTLOOK_ROUTINE(MP_calcPixelLensGlow);

// Rainbow: rows 0 intensity, 1 radius, 2 band width, 3 start cut, 4 end cut, 5 centre (x, y - 0.3),
// 6 layer, 7 geometry. A spectral arc (violet inside, red outside) added to the picture as light.
MP_LIGHTLOOK_ROUTINE(MP_calcPixelRegenbogen);

namespace mp_lightlook {
// Colour of the rainbow band at position u across it (0 inner edge, 1 outer edge), before
// whitening; u is kept in [0, 1) so the colour index stays within 0..21.
MP_Color RainbowColour(float u);
}  // namespace mp_lightlook

// Water reflection: rows 0 strength, 1 stretch (0.25 = plain mirror), 2 waves, 3 horizon at
// [1], 4 layer, 5 geometry. Rows below the horizon mirror the picture above it, waved, stretched
// and fading with depth; the run builds into the scratch image, so source and destination may
// be one buffer.
MP_LIGHTLOOK_ROUTINE(MP_calcPixelReflection);

namespace mp_lightlook {
// Mirrored source row V (0..height-1) and reflection weight L of row y below horizon m.
struct ReflectionRow {
    float V = 0.0f;
    float L = 0.0f;
};
ReflectionRow ReflectionRowOf(int32_t y, int32_t height, float m, float t, float C, float o);
}  // namespace mp_lightlook

// Lens flare: rows 0 intensity, 1 size, 2 shape (0.5 = circles), 3 rays, 4 ray strength,
// 5 light source (x, y), 6 colour at [2..4], 7 layer, 8 geometry. Twenty glows, discs and rings
// along the line from the light source through the picture's centre.
MP_LIGHTLOOK_ROUTINE(MP_calcPixelLensFlare);

// Yeartime: rows 0 season (0 and 1 winter, 0.25 spring, 0.5 summer, 0.75 autumn), 1 layer,
// 2 geometry. Runs the colour palette, colour temperature and light-and-shadow operators (found
// by kernel name) with the season's settings on a private copy, then blends it in.
MP_LIGHTLOOK_ROUTINE(MP_calcPixelYeartime);

namespace mp_lightlook {
// The ten season rows interpolated at slider p0 (rows as in the season table).
void SeasonColumn(float p0, float out[10]);
}  // namespace mp_lightlook

// Fog band: rows 0 fog picture (slots 520..527), 1 band width, 2 strength, 3 damping over bright
// pixels, 4 line (x1, y1, x2, y2), 5 colour at [2..4], 6 layer, 7 geometry. With its fog slot
// empty it copies the source and reports success.
MP_LIGHTLOOK_ROUTINE(MP_calcPixelTiltFog);

// Tone texture: rows 0 tone map (slots 140..171), 1 strength, 2 rotation, 3 hue shift,
// 4 saturation shift, 5 shadow compression, 6 highlight compression, 7 tone curve spline,
// 8 layer, 9 geometry. The picture takes the hue and saturation of a rotated colour texture at
// its own luminance, weighted by a tone curve of the luminance.
MP_LIGHTLOOK_ROUTINE(MP_calcPixelStructureTone);

namespace mp_lightlook {
// Part of the rotated tone map shown for rotation value r: 0.95 at quarter turns, 0.525 half
// way between (no black corner shows).
float ToneZoom(float r);
}  // namespace mp_lightlook

// Micro-structure: rows 0 texture set (slots 1000 + f .. 1006 + f, f = 0..20), 1 base strength,
// 2..7 strengths of red, yellow, green, cyan, blue, magenta areas, 8 layer, 9 geometry. The
// value (HSV) of even areas is modulated by texture detail at three scales, per colour family.
MP_LIGHTLOOK_ROUTINE(MP_calcPixelAddMicroStructure);

namespace mp_lightlook {
// Weights of the six colour families (red, yellow, green, cyan, blue, magenta) at hue a degrees.
void MicroHueWeights(float a, float w[6]);
}  // namespace mp_lightlook
