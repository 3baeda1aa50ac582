// The texture groups of the generator, one per subsystem (engine/textures/Group<Name>.cpp).
#pragma once

#include "TextureGenerator.h"

// Artistic and distortion effects: the glass structure of slot 2.
extern const MP_TextureGroup MP_TextureGroupEffects;
// Texture overlays: relief, frame, vignette, obscura and second-picture textures.
extern const MP_TextureGroup MP_TextureGroupOverlays;
// Light overlays: structure light, glow, border, light leak, firework, spot, window and laser.
extern const MP_TextureGroup MP_TextureGroupLightTextures;
