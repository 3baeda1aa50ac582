// Textures of the painting effects, drawn by code:
//  - brushes, slots 440..471 (64 x 64, RGB48): a bristle dab, an ellipse with a soft rim and
//    streaks along its long axis; the coverage 0..255 is the high byte of the green channel
//    (red and blue hold the same value);
//  - watercolour blots, slots 770..785 (128 x 128, RGB48): a blot with a wavy outline, pigment
//    gathered at its rim and a mottled inside, coverage as for the brushes;
//  - chalk grains, slots 510..513 (256 x 256, 8-bit RGB): the tooth of rough paper, a sum of
//    periodic value noise of several scales (seamless) with fine speckle, grey in all channels.
// Every slot has its own fixed generator, so the same slot always holds the same texture.
#include <cmath>
#include <cstdint>
#include <vector>

#include "TextureGroups.h"

namespace {

constexpr double kPi = 3.141592653589793;

struct Lcg {
    uint32_t s;
    uint32_t Next() {
        s = s * 1664525u + 1013904223u;
        return s >> 8;
    }
    double Unit() { return double(Next()) / 16777216.0; }
};

double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }
double Clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

// Periodic value noise: a lattice of `cells` x `cells` random values repeating over the
// texture, smoothly interpolated; u and v in texture units of 0..1.
struct PeriodicNoise {
    int cells;
    std::vector<double> v;
    PeriodicNoise(int c, Lcg& g) : cells(c), v(size_t(c) * c) {
        for (double& x : v) x = g.Unit();
    }
    double At(double u, double w) const {
        const double fx = u * cells, fy = w * cells;
        const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
        const double tx = Smooth(fx - x0), ty = Smooth(fy - y0);
        auto L = [&](int x, int y) { return v[size_t(((y % cells) + cells) % cells) * cells + ((x % cells) + cells) % cells]; };
        const double a = L(x0, y0) + (L(x0 + 1, y0) - L(x0, y0)) * tx;
        const double b = L(x0, y0 + 1) + (L(x0 + 1, y0 + 1) - L(x0, y0 + 1)) * tx;
        return a + (b - a) * ty;
    }
};

void Store16(uint16_t* d, double coverage) {
    const uint16_t v = uint16_t(std::lround(Clamp01(coverage) * 65535.0));
    d[0] = d[1] = d[2] = v;
}

void DrawBrush(const MP_TextureSlotEntry& e, void* texels) {
    auto* out = static_cast<uint16_t*>(texels);
    Lcg g{0xB2u + uint32_t(e.slot) * 7919u};
    const double angle = g.Unit() * kPi;
    const double ra = 0.40 + 0.08 * g.Unit(), rb = 0.18 + 0.16 * g.Unit();  // half axes in texture units
    const int bristles = 6 + int(g.Unit() * 10.0);
    std::vector<double> phase(static_cast<size_t>(bristles)), depth(static_cast<size_t>(bristles));
    for (int i = 0; i < bristles; ++i) phase[size_t(i)] = g.Unit() * 2.0 * kPi, depth[size_t(i)] = 0.3 + 0.5 * g.Unit();
    const double ca = std::cos(angle), sa = std::sin(angle);
    for (int y = 0; y < e.height; ++y)
        for (int x = 0; x < e.width; ++x) {
            const double u = (x + 0.5) / e.width - 0.5, v = (y + 0.5) / e.height - 0.5;
            const double p = u * ca + v * sa, q = -u * sa + v * ca;  // along and across the dab
            const double r = std::sqrt((p / ra) * (p / ra) + (q / rb) * (q / rb));
            const double rim = Clamp01((1.0 - r) / 0.25);
            // Streaks: across the dab, bristles leave stripes of uneven paint.
            double streak = 0.0;
            for (int i = 0; i < bristles; ++i)
                streak += depth[size_t(i)] * 0.5 * (1.0 + std::sin(q / rb * kPi * (i + 2) + phase[size_t(i)]));
            streak /= bristles;
            // Paint runs out toward the end of the stroke.
            const double fade = Clamp01(0.75 + 0.5 * p / ra);
            Store16(out + (size_t(y) * e.width + x) * 3, rim * (0.45 + 0.55 * streak) * fade);
        }
}

void DrawBlot(const MP_TextureSlotEntry& e, void* texels) {
    auto* out = static_cast<uint16_t*>(texels);
    Lcg g{0xA9u + uint32_t(e.slot) * 104729u};
    double amp[5], ph[5];
    for (int i = 0; i < 5; ++i) amp[i] = 0.03 + 0.05 * g.Unit() / (i + 1), ph[i] = g.Unit() * 2.0 * kPi;
    PeriodicNoise mottle(8, g);
    PeriodicNoise fine(24, g);
    for (int y = 0; y < e.height; ++y)
        for (int x = 0; x < e.width; ++x) {
            const double u = (x + 0.5) / e.width - 0.5, v = (y + 0.5) / e.height - 0.5;
            const double a = std::atan2(v, u), rr = std::sqrt(u * u + v * v);
            double radius = 0.36;
            for (int i = 0; i < 5; ++i) radius += amp[i] * std::sin((i + 2) * a + ph[i]);
            const double t = rr / radius;  // 1 at the outline
            double c = 0.0;
            if (t < 1.0) {
                const double inside = 0.35 + 0.35 * mottle.At(u + 0.5, v + 0.5) + 0.1 * fine.At(u + 0.5, v + 0.5);
                const double rim = std::exp(-std::pow((1.0 - t) / 0.08, 2.0));  // pigment at the edge
                c = Clamp01(inside + 0.5 * rim) * Clamp01((1.0 - t) / 0.02);
            }
            Store16(out + (size_t(y) * e.width + x) * 3, c);
        }
}

void DrawChalk(const MP_TextureSlotEntry& e, void* texels) {
    auto* out = static_cast<uint8_t*>(texels);
    Lcg g{0xC4u + uint32_t(e.slot) * 31337u};
    const int k = e.slot - 510;
    PeriodicNoise coarse(8 + 4 * k, g), mid(32 + 8 * k, g), fine(128, g);
    for (int y = 0; y < e.height; ++y)
        for (int x = 0; x < e.width; ++x) {
            const double u = double(x) / e.width, v = double(y) / e.height;
            // The tooth: chalk catches on the high points of the paper.
            double h = 0.25 * coarse.At(u, v) + 0.45 * mid.At(u, v) + 0.30 * fine.At(u, v);
            h = Clamp01((h - 0.35) / 0.4);
            h = h * (0.85 + 0.15 * g.Unit());
            const uint8_t b = uint8_t(std::lround(Clamp01(h) * 255.0));
            uint8_t* d = out + (size_t(y) * e.width + x) * 3;
            d[0] = d[1] = d[2] = b;
        }
}

constexpr MP_TextureSlotEntry Brush(int i) { return {440 + i, 64, 64, 6, 0, &DrawBrush}; }
constexpr MP_TextureSlotEntry Blot(int i) { return {770 + i, 128, 128, 6, 0, &DrawBlot}; }
constexpr MP_TextureSlotEntry Chalk(int i) { return {510 + i, 256, 256, 3, 0, &DrawChalk}; }

const MP_TextureSlotEntry kSlots[] = {
    Brush(0),  Brush(1),  Brush(2),  Brush(3),  Brush(4),  Brush(5),  Brush(6),  Brush(7),
    Brush(8),  Brush(9),  Brush(10), Brush(11), Brush(12), Brush(13), Brush(14), Brush(15),
    Brush(16), Brush(17), Brush(18), Brush(19), Brush(20), Brush(21), Brush(22), Brush(23),
    Brush(24), Brush(25), Brush(26), Brush(27), Brush(28), Brush(29), Brush(30), Brush(31),
    Blot(0),   Blot(1),   Blot(2),   Blot(3),   Blot(4),   Blot(5),   Blot(6),   Blot(7),
    Blot(8),   Blot(9),   Blot(10),  Blot(11),  Blot(12),  Blot(13),  Blot(14),  Blot(15),
    Chalk(0),  Chalk(1),  Chalk(2),  Chalk(3),
};

}  // namespace

const MP_TextureGroup MP_TextureGroupPainting = {"painting", kSlots, int32_t(sizeof(kSlots) / sizeof(kSlots[0]))};
