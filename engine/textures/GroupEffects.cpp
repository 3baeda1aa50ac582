// Textures of the artistic and distortion effects.
//
// Slot 2, the glass structure (loaded from a 993 x 993 file halved to 496 x 496, RGB48): a
// seamless relief of hammered glass. The height field is a sum of plane waves whose
// frequencies are whole cycles across the texture, so it repeats without a seam; red and blue
// hold the slopes along x and y around 0.5 (0 and 1 at 2.5 standard deviations), green the
// height itself.
#include <cmath>
#include <cstdint>
#include <vector>

#include "TextureGroups.h"
#include "engine/core/DriverFrame.h"
#include "engine/blocks/Sample.h"

namespace {

constexpr int kWaves = 48;
constexpr double kTwoPi = 6.283185307179586;

struct Wave {
    int kx, ky;        // whole cycles across the width and the height
    double amplitude;  // falls with the frequency: fine ripples are shallow
    double phase;
};

// A fixed generator (32-bit linear congruential), so the relief never changes.
struct Lcg {
    uint32_t s;
    uint32_t Next() {
        s = s * 1664525u + 1013904223u;
        return s >> 8;  // 24 bits
    }
    double Unit() { return double(Next()) / 16777216.0; }
};

std::vector<Wave> GlassWaves() {
    std::vector<Wave> waves;
    Lcg g{0x51A55u};
    for (int i = 0; i < kWaves; ++i) {
        Wave w;
        // 5 to 24 cycles across the texture in a random direction: bumps of 20 to 100 texels.
        const double k = 5.0 + 19.0 * g.Unit(), dir = g.Unit() * kTwoPi;
        w.kx = int(std::lround(k * std::cos(dir)));
        w.ky = int(std::lround(k * std::sin(dir)));
        if (w.kx == 0 && w.ky == 0) w.kx = 5;
        w.amplitude = 1.0 / std::sqrt(double(w.kx * w.kx + w.ky * w.ky));
        w.phase = g.Unit() * kTwoPi;
        waves.push_back(w);
    }
    return waves;
}

void DrawGlassStructure(const MP_TextureSlotEntry& entry, void* texels) {
    const int32_t W = entry.width, H = entry.height;
    auto* out = static_cast<uint16_t*>(texels);
    const std::vector<Wave> waves = GlassWaves();
    // Normalisation: 2.5 standard deviations of each sum (waves of independent phase) reach
    // the ends of the sample range; the rare larger values are clipped.
    double varSx = 0.0, varSy = 0.0, varH = 0.0;
    for (const Wave& w : waves) {
        varSx += 0.5 * std::pow(w.amplitude * w.kx / W, 2);
        varSy += 0.5 * std::pow(w.amplitude * w.ky / H, 2);
        varH += 0.5 * w.amplitude * w.amplitude;
    }
    const double maxSx = 2.5 * std::sqrt(varSx), maxSy = 2.5 * std::sqrt(varSy), maxH = 2.5 * std::sqrt(varH);
    // Separable tables: theta = 2 pi (kx x / W + ky y / H) + phase splits into a column and a
    // row angle, so each pixel needs only products of table entries.
    std::vector<double> colCos(size_t(kWaves) * W), colSin(size_t(kWaves) * W);
    std::vector<double> rowCos(size_t(kWaves) * H), rowSin(size_t(kWaves) * H);
    for (int j = 0; j < kWaves; ++j) {
        for (int32_t x = 0; x < W; ++x) {
            const double a = kTwoPi * double(waves[j].kx) * x / W;
            colCos[size_t(j) * W + x] = std::cos(a);
            colSin[size_t(j) * W + x] = std::sin(a);
        }
        for (int32_t y = 0; y < H; ++y) {
            const double a = kTwoPi * double(waves[j].ky) * y / H + waves[j].phase;
            rowCos[size_t(j) * H + y] = std::cos(a);
            rowSin[size_t(j) * H + y] = std::sin(a);
        }
    }
    MP_ForStripes(H, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            uint16_t* d = out + size_t(y) * W * 3;
            for (int32_t x = 0; x < W; ++x, d += 3) {
                double h = 0.0, sx = 0.0, sy = 0.0;
                for (int j = 0; j < kWaves; ++j) {
                    const double cc = colCos[size_t(j) * W + x], cs = colSin[size_t(j) * W + x];
                    const double rc = rowCos[size_t(j) * H + y], rs = rowSin[size_t(j) * H + y];
                    const double s = cs * rc + cc * rs;  // sin theta
                    const double c = cc * rc - cs * rs;  // cos theta
                    const double a = waves[j].amplitude;
                    h += a * s;
                    sx += a * double(waves[j].kx) / W * c;
                    sy += a * double(waves[j].ky) / H * c;
                }
                d[0] = MP_FloatToSample(float(0.5 + 0.5 * sx / maxSx));
                d[1] = MP_FloatToSample(float(0.5 + 0.5 * h / maxH));
                d[2] = MP_FloatToSample(float(0.5 + 0.5 * sy / maxSy));
            }
        }
    });
}

const MP_TextureSlotEntry kSlots[] = {
    {2, 993 / 2, 993 / 2, 6, 0, &DrawGlassStructure},
};

}  // namespace

const MP_TextureGroup MP_TextureGroupEffects = {"effects", kSlots, int32_t(sizeof(kSlots) / sizeof(kSlots[0]))};
