// The colour disc of the colour pickers and of the engine's start-up colour wheel image.
#pragma once

// The colour of the hue/saturation disc at (x, y), both 0..1, into r, g, b (0..1): white in
// the centre, fully saturated and darkening toward the rim, black on and outside the rim (and
// for NaN positions). With dx = 2 (x - 0.5), dy = 2 (y - 0.5): saturation f = |(dx, dy)|,
// value 1 - f, hue atan2(dy, dx) in degrees + 90, by the hexcone rule.
void MP_ColorWheelToRGB(float x, float y, float* r, float* g, float* b);
