// The pickers' pictures, drawn by the program itself: each gradient preset as the opacity mask
// the engine's geometry makes of it (dark outside, light where the effect acts). Drawn once per
// size and kept.
#pragma once

#include <QImage>
#include <QSize>

// Preset n (0 to 55) at the given size; a null image for a number outside the presets or when
// the engine's tables cannot be made.
QImage GradientPicture(int n, QSize size);

// The grain-default and tone-mapping pictures: a generated landscape (sky, sun, hills, a house in
// shadow) run through the program's own operators by kernel name. Grain default 0 is the plain
// scene, 1 the scene with film grain; tone-mapping style 0..4 the scene through one local
// tone-mapping operator each. Any thread (the operators hold the engine's lock); a null image
// when the engine refuses the operator or the number is outside the choices.
QImage GrainDefaultPicture(int n, QSize size);
QImage ToneMappingPicture(int n, QSize size);
constexpr int kToneMappingStyles = 5;
