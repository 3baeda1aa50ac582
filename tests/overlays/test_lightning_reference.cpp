// Lightning against a double-precision evaluation of its definition. With no wiggle, no branching
// and no glow the bolt is deterministic: soft discs of radius c = 15 p0 + 1 stamped every
// 1 / sqrt(2) pixel along the line from the start to the end point (each end v x 1.04 - 0.02),
// with intensity = the remaining life (fading in over its first 5 %), the life falling by
// 0.5 / line length per step from p1 to 0.001. A wrong step, radius, fall-off or end mapping moves
// or reshapes the bolt and fails the comparison.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ReferenceCompare.h"
#include "common/KernelRun.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"

namespace {

using quietra_test::Image;

struct Bolt {
    double thickness, life, x1, y1, x2, y2, red, green, blue;
};

Image Reference(int w, int h, const Bolt& b) {
    std::vector<double> light(size_t(w) * h * 3, 0.0);
    const double c = 15.0 * b.thickness + 1.0;
    const double x1 = 1.04 * b.x1 - 0.02, y1 = 1.04 * b.y1 - 0.02, x2 = 1.04 * b.x2 - 0.02, y2 = 1.04 * b.y2 - 0.02;
    const double Dx = (x2 - x1) * w, Dy = (y2 - y1) * h, len = std::sqrt(Dx * Dx + Dy * Dy);
    const double e = 0.5 / len, d0 = b.life;
    double x = x1 * w, y = y1 * h, d = d0;
    const double dx = Dx / std::sqrt(2.0) / len, dy = Dy / std::sqrt(2.0) / len;
    const double colour[3] = {b.red, b.green, b.blue};
    if (d >= 0.001) {
        for (;;) {
            const int cx = int(std::trunc(x)), cy = int(std::trunc(y));
            const double I = d > 0.95 * d0 ? d * (d0 - d) / (0.05 * d0) : d;
            const int R = int(std::trunc(c));
            for (int py = cy - R; py <= cy + R; ++py)
                for (int px = cx - R; px <= cx + R; ++px) {
                    if (px < 0 || py < 0 || px >= w || py >= h) continue;
                    const double q = (double(py - cy) * (py - cy) + double(px - cx) * (px - cx)) / (c * c);
                    if (q >= 1.0) continue;
                    const double k = (1.0 - q) * (1.0 - q) * (1.0 - q) * (1.0 - q);
                    for (int ch = 0; ch < 3; ++ch) light[(size_t(py) * w + px) * 3 + ch] += I * colour[ch] * k;
                }
            x += dx;
            y += dy;
            d -= e;
            if (d < 0.001) break;
        }
    }
    Image out(light.size());
    for (size_t i = 0; i < light.size(); ++i) out[i] = uint16_t(std::min(1.0, light[i]) * 65535.0);
    return out;
}

Image RunBolt(int w, int h, const Bolt& b) {
    auto p = quietra_test::ChainRecord(8);
    p->p[0][0] = float(b.thickness);
    p->p[1][0] = float(b.life);
    p->p[2][0] = 0.0f;  // no branches
    p->p[3][0] = 0.0f;  // no glow
    p->p[4][0] = 0.0f;  // no wiggle
    p->p[5][0] = 0.0f;  // first random pattern
    p->p[6][0] = float(b.x1);
    p->p[6][1] = float(b.y1);
    p->p[6][2] = float(b.x2);
    p->p[6][3] = float(b.y2);
    p->p[7][2] = float(b.red);
    p->p[7][3] = float(b.green);
    p->p[7][4] = float(b.blue);
    return overlay_reference::DrawOnBlack("MP_calcPixelFlash", w, h, *p);
}

TEST(LightningReference, StraightBoltMatchesTheDoublePrecisionBolt) {
    MP_UI_InitEngine("", MP_UI_GetThreadCount());
    MP_UI_SetLogOutput(0);
    const int w = 97, h = 61;
    const Bolt cases[] = {
        {0.2, 0.5, 0.1, 0.2, 0.9, 0.8, 0.3, 0.2, 0.1},   // radius 4, life 0.5: 0.71 of the line
        {0.05, 0.9, 0.8, 0.1, 0.3, 0.95, 0.1, 0.15, 0.2},  // radius 1.75
    };
    for (const Bolt& b : cases) {
        SCOPED_TRACE(b.thickness);
        const Image got = RunBolt(w, h, b), want = Reference(w, h, b);
        // A disc centre truncated on the other side of a pixel border changes a few samples.
        overlay_reference::ExpectCloseToReference(got, want, 0.01, 0.01, 0.002);
    }
}

}  // namespace
