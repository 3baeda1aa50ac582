// The pickers' pictures, drawn by the program itself: each gradient preset as the opacity mask
// the engine's geometry makes of it (dark outside, light where the effect acts). Drawn once per
// size and kept.
#pragma once

#include <QImage>
#include <QSize>

// Preset n (0 to 55) at the given size; a null image for a number outside the presets or when
// the engine's tables cannot be made.
QImage GradientPicture(int n, QSize size);
