#include <gtest/gtest.h>

#include <cmath>

#include "engine/imaging/ColorWheel.h"

namespace {

// Independent reference in double precision: hue from the angle, saturation the radius, value
// 1 - radius, by the usual hexcone conversion.
void Reference(double x, double y, double* r, double* g, double* b) {
    const double dx = 2 * (x - 0.5), dy = 2 * (y - 0.5);
    const double f = std::hypot(dx, dy), v = 1 - f;
    if (v < 0) {
        *r = *g = *b = 0;
        return;
    }
    double h = std::atan2(dy, dx) * 180 / M_PI + 90;
    if (h < 0) h += 360;
    const double c = v * f;  // chroma
    const double hp = h / 60, xx = c * (1 - std::fabs(std::fmod(hp, 2) - 1)), m = v - c;
    double rgb[3] = {0, 0, 0};
    switch (int(hp)) {
        case 0: rgb[0] = c, rgb[1] = xx; break;
        case 1: rgb[0] = xx, rgb[1] = c; break;
        case 2: rgb[1] = c, rgb[2] = xx; break;
        case 3: rgb[1] = xx, rgb[2] = c; break;
        case 4: rgb[0] = xx, rgb[2] = c; break;
        default: rgb[0] = c, rgb[2] = xx; break;
    }
    *r = rgb[0] + m, *g = rgb[1] + m, *b = rgb[2] + m;
}

TEST(ColorWheel, FixedPointsOfTheDisc) {
    struct Case { float x, y, r, g, b; };
    for (Case c : {Case{0.5f, 0.5f, 1, 1, 1},   // centre: white
                   {1.0f, 0.5f, 0, 0, 0},       // on the rim
                   {0.5f, 0.0f, 0, 0, 0},
                   {0.0f, 0.0f, 0, 0, 0},       // outside
                   {0.5f, 0.25f, 0.5f, 0.25f, 0.25f},  // straight up: hue 0, f 0.5: (V, p, p)
                   {0.75f, 0.5f, 0.375f, 0.5f, 0.25f},  // right: hue 90
                   {std::nanf(""), 0.5f, 0, 0, 0}}) {
        float r = -1, g = -1, b = -1;
        MP_ColorWheelToRGB(c.x, c.y, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-6) << c.x << "," << c.y;
        EXPECT_NEAR(g, c.g, 1e-6) << c.x << "," << c.y;
        EXPECT_NEAR(b, c.b, 1e-6) << c.x << "," << c.y;
    }
}

TEST(ColorWheel, MatchesADoublePrecisionReferenceOverTheDisc) {
    for (int j = 0; j <= 40; ++j)
        for (int i = 0; i <= 40; ++i) {
            const float x = float(i) / 40.0f, y = float(j) / 40.0f;
            float r, g, b;
            double R, G, B;
            MP_ColorWheelToRGB(x, y, &r, &g, &b);
            Reference(x, y, &R, &G, &B);
            // Single-precision arithmetic: a few units of 1e-7 per step.
            EXPECT_NEAR(r, R, 2e-6) << i << "," << j;
            EXPECT_NEAR(g, G, 2e-6) << i << "," << j;
            EXPECT_NEAR(b, B, 2e-6) << i << "," << j;
        }
}

}  // namespace
