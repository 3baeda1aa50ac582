// Lens flare against a double-precision evaluation of its definition: twenty flare elements on
// the line from the light source through the centre, each a glow, disc or ring of its own size,
// colour weights and ray share, summed over a black picture. A wrong element constant, position
// or ray formula moves or reshapes the flare and fails the comparison.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ReferenceCompare.h"
#include "common/KernelRun.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"

namespace {

using quietra_test::Image;

struct Element {
    double position, size, r, g, b;
    int type;
    double rayShare;
};

// The flare's elements: position on the axis (0 the light source, 1 the centre), size as a
// fraction of the shorter side, colour weights, profile type, ray share.
const Element kElements[20] = {
    {-0.72, 0.11, 0.12, 0.12, 0.26, 3, 0.5}, {-0.55, 0.04, 0.12, 0.28, 0.16, 2, 0.2},
    {-0.30, 0.15, 0.16, 0.15, 0.10, 1, 0.2}, {0.00, 2.00, 0.80, 0.80, 0.80, 2, 1.0},
    {0.00, 2.00, 0.80, 0.80, 0.80, 5, 0.0},  {0.00, 0.43, 0.08, 0.04, 0.04, 4, 0.3},
    {0.55, 0.10, 0.10, 0.10, 0.26, 3, 0.5},  {0.60, 0.20, 0.12, 0.12, 0.26, 3, 0.5},
    {0.65, 0.13, 0.15, 0.20, 0.25, 3, 0.5},  {0.90, 0.11, 0.18, 0.17, 0.12, 3, 0.5},
    {1.05, 0.01, 0.10, 0.30, 0.10, 2, 0.2},  {1.20, 0.02, 0.10, 0.20, 0.10, 2, 0.2},
    {1.38, 0.12, 0.18, 0.17, 0.12, 3, 0.5},  {1.53, 0.17, 0.18, 0.17, 0.12, 3, 0.5},
    {1.58, 0.08, 0.18, 0.17, 0.12, 3, 0.5},  {1.82, 0.09, 0.08, 0.14, 0.06, 3, 0.5},
    {1.85, 0.04, 0.06, 0.08, 0.16, 2, 0.2},  {2.30, 0.28, 0.19, 0.17, 0.04, 3, 0.5},
    {2.70, 0.50, 0.10, 0.10, 0.10, 4, 0.3},  {3.30, 0.90, 0.09, 0.05, 0.03, 4, 0.3},
};

struct Settings {
    double intensity, size, rays, rayStrength, lx, ly, red, green, blue;
};

double Profile(int type, double g) {
    switch (type) {
        case 1: {
            const double u = 1.0 - g;
            return u < 0.9 ? u / 0.9 : 1.0 - (u - 0.9) * 10.0;
        }
        case 2: return g * g;
        case 3: {
            const double u = 1.0 - std::pow(g, 0.75);
            return u < 0.9 ? u / 0.9 : 1.0 - (u - 0.9) * 10.0;
        }
        case 4: {
            const double u = 1.0 - g;
            if (u < 0.9) return 0.0;
            return u < 0.95 ? (u - 0.9) * 20.0 : 1.0 - (u - 0.95) * 20.0;
        }
        default: return g * g * g * g;
    }
}

// The flare over a black w x h picture, shape slider 0.5 (distance exponent exactly 2).
Image Reference(int w, int h, const Settings& s) {
    const double gain = 2.0 * s.intensity;
    const int n = int((s.rays + 0.01) * 47.0) + 3;
    const double Lx = s.lx * w, Ly = s.ly * h, Cx = w / 2.0, Cy = h / 2.0, m = std::min(w, h);
    const double cr = s.red + 0.001, cg = s.green + 0.001, cb = s.blue + 0.001;
    const double len = std::sqrt(cr * cr + cg * cg + cb * cb);
    Image out(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double sum[3] = {0, 0, 0};
            for (const Element& e : kElements) {
                const double Ex = Lx + (Cx - Lx) * e.position, Ey = Ly + (Cy - Ly) * e.position;
                const double size = e.size * m * s.size;
                if (y < Ey - size || y > Ey + size) continue;
                if (x < std::trunc(Ex - size) || x > std::trunc(Ex + size)) continue;
                const double S = size * size, I = e.type == 4 ? (0.85 * size) * (0.85 * size) : 0.0;
                const double dx = Ex - x, dy = Ey - y, d = dx * dx + dy * dy;
                if (!(I < d && d < S)) continue;
                const double a = (std::sin(std::atan2(dy, dx) * n) * s.rayStrength * 0.5 + 0.5) * e.rayShare +
                                 (1.0 - e.rayShare);
                const double v = Profile(e.type, (1.0 - std::sqrt(d / S)) * a);
                sum[0] += v * e.r * gain * cr / len;
                sum[1] += v * e.g * gain * cg / len;
                sum[2] += v * e.b * gain * cb / len;
            }
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * w + x) * 3 + c] = uint16_t(std::clamp(sum[c], 0.0, 1.0) * 65535.0);
        }
    return out;
}

Image RunFlare(int w, int h, const Settings& s) {
    auto p = quietra_test::ChainRecord(7);
    p->p[0][0] = float(s.intensity);
    p->p[1][0] = float(s.size);
    p->p[2][0] = 0.5f;
    p->p[3][0] = float(s.rays);
    p->p[4][0] = float(s.rayStrength);
    p->p[5][0] = float(s.lx);
    p->p[5][1] = float(s.ly);
    p->p[6][2] = float(s.red);
    p->p[6][3] = float(s.green);
    p->p[6][4] = float(s.blue);
    return overlay_reference::DrawOnBlack("MP_calcPixelLensFlare", w, h, *p);
}

TEST(LensFlareReference, MatchesTheDoublePrecisionFlare) {
    MP_UI_InitEngine("", MP_UI_GetThreadCount());
    MP_UI_SetLogOutput(0);
    const int w = 97, h = 61;
    const Settings cases[] = {
        {0.5, 0.5, 0.5, 0.5, 0.3, 0.4, 1.0, 1.0, 1.0},
        {0.8, 0.9, 0.1, 1.0, 0.8, 0.15, 1.0, 0.6, 0.2},
    };
    for (const Settings& s : cases) {
        SCOPED_TRACE(s.lx);
        const Image got = RunFlare(w, h, s), want = Reference(w, h, s);
        overlay_reference::ExpectCloseToReference(got, want, 0.01, 0.002, 0.01);
    }
}

}  // namespace
