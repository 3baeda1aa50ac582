// The texture overlays: operators that lay a texture from the engine's texture table over the
// picture. Each is a kernel routine reached by its name through the dispatcher; all write their
// rows into the engine's scratch image and copy it into the destination at the end, so source
// and destination may be one buffer.
//
// Common rules:
// - the texture is chosen by slider 0: slot = first slot + trunc(p0 x (n - 1) + 0.05) for a
//   group of n slots, p0 limited to 0..1 first (NaN counts as 0), so p0 = 1 is the last slot;
// - every other slider and position value is limited to 0..1 (NaN counts as 0), the preview
//   scaling factor to 0..1 (NaN counts as 1);
// - an empty slot, a slot that is not 8-bit RGB, or memory that cannot be had returns
//   MP_OUTOFMEMORY before anything is written; a stopped run (abort flag) returns MP_ABORTED
//   and leaves the destination as it was; otherwise MP_SUCCESS;
// - the plain worker (no layer mode, full opacity, no geometry) stores the operator's own
//   conversion; the blending worker finishes the unclamped effect colour against the source
//   pixel by layer mode, opacity and geometry opacity.
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"

#define MP_OVERLAY_ROUTINE(name)                                                             \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,               \
                 int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params)

// Relief of a tileable height map (green channel): the picture is moved along the diagonal by
// (2t - 1) x d and shaded by F = t x R x k + (1 - k).
// Cloth (slots 4..10) and Crack (11..17): rows 0 texture, 1 scale, 2 relief, 3 displacement,
// 4 layer, 5 geometry. Stone (200..227): rows 0..3 as above, 4 texture turn, 5 texture
// position, 6 layer, 7 geometry.
MP_OVERLAY_ROUTINE(MP_calcPixelStructureCloth);
MP_OVERLAY_ROUTINE(MP_calcPixelStructureCrack);
MP_OVERLAY_ROUTINE(MP_calcPixelStructureStone);
// Film frame (slots 300..329) multiplied over the picture: rows 0 frame, 1 strength, 2 layer,
// 3 geometry.
MP_OVERLAY_ROUTINE(MP_calcPixelStructureFilmframe);
// Camera obscura (slots 340..345): rows 0 room, 1 brightness, 2 size, 3 turn (> 0.5), 4 layer,
// 5 geometry.
MP_OVERLAY_ROUTINE(MP_calcPixelStructureProjection);
// Vignette texture (slots 240..260): rows 0 shape, 1 strength, 2 exponent, 3 centre position,
// 4 layer, 5 geometry.
MP_OVERLAY_ROUTINE(MP_calcPixelStructureVignette);
// Double exposure (slots 281..291, or the picture itself at index 0): rows 0 picture, 1 mix,
// 2 contrast, 3 saturation, 4 position, 5 luminance spline, 6 layer, 7 geometry.
MP_OVERLAY_ROUTINE(MP_calcPixelStructureDouble);
// Slope-map reliefs: Paper (18..24), Metal (25..31), Wave (400..403), Puzzle (33..39).
MP_OVERLAY_ROUTINE(MP_calcPixelStructurePaper);
MP_OVERLAY_ROUTINE(MP_calcPixelStructureMetal);
MP_OVERLAY_ROUTINE(MP_calcPixelStructureWave);
MP_OVERLAY_ROUTINE(MP_calcPixelStructurePuzzle);

// The slot chosen by a texture slider for a group of n slots starting at `first`.
int32_t MP_OverlaySlot(float p0, int32_t first, int32_t n);

// The size at which double exposure holds the picture itself when slot 280 holds no 8-bit
// texture (the slot's stored size).
constexpr int32_t MP_DOUBLE_SELF_SIZE = 384;
