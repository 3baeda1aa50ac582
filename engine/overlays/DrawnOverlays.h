// The drawn overlays: operators that draw bolts, stars or a moon into a light or layer image,
// placed by the engine's seeded generator (MP_SetRandomSeed(0x12345678), every number drawn on
// the calling thread in a fixed order), so the same settings always give the same picture and
// 1 and N threads give the same bytes. Each is a kernel routine reached by its name.
//
// Every slider value is limited to 0..1 (NaN counts as 0) and the preview scaling factor to
// 0..1 (NaN counts as 1) before use; source and destination may be one buffer.
#pragma once

#include <cstdint>

#include "Overlays.h"

// Lightning bolt with branches and glow: rows 0 thickness, 1 length, 2 branching, 3 glow,
// 4 wiggle, 5 variation, 6 start and end point, 7 colour, 8 layer, 9 geometry.
MP_OVERLAY_ROUTINE(MP_calcPixelFlash);
// Star field above a horizon: rows 0 density, 1 size, 2 colour selectivity, 3 horizon,
// 4 sky colour, 5 layer, 6 geometry.
MP_OVERLAY_ROUTINE(MP_calcPixelStars);
// Moon (texture slot 1) with phase and glow: rows 0 size, 1 phase, 2 brightness, 3 colour,
// 4 glow, 5 centre, 6 layer, 7 geometry.
MP_OVERLAY_ROUTINE(MP_calcPixelMoon);

// Rain: rows 0 density, 1 drop length, 2 wind, 3 transparency, 4 layer, 5 geometry. The
// source is copied into the destination and the drops drawn there.
MP_OVERLAY_ROUTINE(MP_calcPixelRain);
// Snow (atlas slot 32): rows 0 density, 1 size, 2 strength, 3 layer, 4 geometry. The source
// is copied into the destination and the flakes drawn there.
MP_OVERLAY_ROUTINE(MP_calcPixelSnow);
// Polar light: rows 0 brightness, 1 height, 2 wave, 3 variant, 4 path start and end, 5 colour,
// 6 layer, 7 geometry. The source is copied into the destination and the rays added there.
MP_OVERLAY_ROUTINE(MP_calcPixelPolarLight);
// Dust (slots 61..67, RGB48 of at least 512 x 512, else MP_OUTOFMEMORY): rows 0 texture,
// 1 count, 2 size, 3 tone, 4 variant, 5 offset, 6 layer, 7 geometry.
MP_OVERLAY_ROUTINE(MP_calcPixelStructureDust);

namespace mp_drawn {

// The dust slot chosen by slider 0: 61 + trunc(p0 x 6 + 0.05).
int32_t DustSlot(float p0);

// Snow flakes per layer: trunc((p0 x 0.99 + 0.01) x 40000 x preview factor), at most 40,000.
constexpr int32_t kSnowMaxFlakesPerLayer = 40000;
int32_t SnowFlakesPerLayer(float densitySlider, float previewScale);
// Size class of a flake of layer `layer` (0..9) from the draw r (0..32767), preview factor and
// size z: max(0, 9 - trunc(r / 32768 x layer x previewScale x z)); 9 the smallest flakes.
int32_t SnowSizeClass(int32_t r, int32_t layer, float previewScale, float z);

// The drawing group of a rain drop at column x of the given length: 0..3 the quarters,
// 10 and 11 the halves, -1 a drop crossing the middle or reaching an edge.
int32_t RainGroup(float x, float length, int32_t width);

// The lightning generator's limits: at most this many generator calls active at once, and at
// most this many steps in one run (far above what any slider setting reaches on a 24 MP
// picture without the bound: once spent, no further branch starts).
constexpr int32_t kFlashMaxNesting = 300;
constexpr int64_t kFlashStepBudget = int64_t(1) << 24;

// The deepest nesting and the number of steps and branches of the last lightning run (tests).
struct FlashStats {
    int32_t maxNesting = 0;
    int64_t steps = 0;
    int64_t branches = 0;
};
FlashStats LastFlashStats();

}  // namespace mp_drawn
