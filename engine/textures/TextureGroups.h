// The texture groups of the generator, one per subsystem (engine/textures/Group<Name>.cpp).
#pragma once

#include "TextureGenerator.h"

// Artistic and distortion effects: the glass structure of slot 2.
extern const MP_TextureGroup MP_TextureGroupEffects;
// Texture overlays: relief, frame, vignette, obscura and second-picture textures.
extern const MP_TextureGroup MP_TextureGroupOverlays;
// Painting effects: brushes 440..471, watercolour blots 770..785, chalk grains 510..513.
extern const MP_TextureGroup MP_TextureGroupPainting;
// Lens operators: the bokeh aperture and light shapes.
extern const MP_TextureGroup MP_TextureGroupLens;
// Colour and tone operators: analog grain shapes (900..917), colour-harmony pictures (950..979).
extern const MP_TextureGroup MP_TextureGroupTone;
// Drawn overlays: the moon, the snow atlas and the dust textures.
extern const MP_TextureGroup MP_TextureGroupDrawnOverlays;
// Light overlays: structure light, glow, border, light leak, firework, spot, window and laser.
extern const MP_TextureGroup MP_TextureGroupLightTextures;
