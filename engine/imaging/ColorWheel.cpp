/*
 * Maps a point of the unit square to RGB on the colour disc by the hexcone rule, with saturation
 * and value both set by the distance from the centre.
 */
#include "ColorWheel.h"

#include <cmath>

void MP_ColorWheelToRGB(float x, float y, float* r, float* g, float* b) {
    const float dx = 2.0f * (x - 0.5f), dy = 2.0f * (y - 0.5f);
    const float f = std::sqrt(dx * dx + dy * dy);
    const float V = 1.0f - f;
    if (!(V >= 0.0f)) {  // outside the disc (a NaN position counts as outside)
        *r = *g = *b = 0.0f;
        return;
    }
    // At the centre every sector gives white anyway, so returning here only skips atan2(0, 0).
    if (f == 0.0f) {
        *r = *g = *b = 1.0f;
        return;
    }
    // Red (H = 0) lies where dx = 0 and dy < 0: x = 0.5, y = 0.25 gives f = V = 0.5 and r, g, b =
    // 0.5, 0.25, 0.25.
    float H = std::atan2(dy, dx) * (180.0f / 3.14159265358979f) + 90.0f;
    if (H < 0.0f) H += 360.0f;
    if (H >= 360.0f) H -= 360.0f;
    const float sector = std::floor(H / 60.0f);
    const float q = H / 60.0f - sector;
    const float p = V * (1.0f - f), qv = V * (1.0f - f * q), tv = V * (1.0f - f * (1.0f - q));
    switch (int(sector)) {  // sector is 0..5: H lies in [0, 360)
        case 0: *r = V; *g = tv; *b = p; break;
        case 1: *r = qv; *g = V; *b = p; break;
        case 2: *r = p; *g = V; *b = tv; break;
        case 3: *r = p; *g = qv; *b = V; break;
        case 4: *r = tv; *g = p; *b = V; break;
        default: *r = V; *g = p; *b = qv; break;
    }
}
