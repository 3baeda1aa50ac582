// Textures of the colour and tone operators.
//
// Slots 900..917, the grain shapes of analog grain (64 x 64, RGB48, grey): one grain each, a
// soft clump on black whose outline, edge softness and inner mottling differ from slot to slot
// (from round and smooth through lumpy to a cluster of small specks). Analog grain reads the
// green samples and stamps them at random sizes and signs, so only the shape matters.
//
// Slots 950..979, the colour-harmony pictures (50 x 50, RGB48): small landscapes of colour,
// each a blend of two or three hues over a tonal ramp with gentle waves, whose hue set,
// saturation and median brightness differ from slot to slot. Colour harmony takes each
// picture's tonal distribution and the hues it contains.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "TextureGroups.h"
#include "engine/blocks/Sample.h"

namespace {

constexpr double kPi = 3.141592653589793;

// A fixed generator (32-bit linear congruential), so every texture always has the same bytes.
struct Lcg {
    uint32_t s;
    double Unit() {
        s = s * 1664525u + 1013904223u;
        return double(s >> 8) / 16777216.0;
    }
};

inline uint16_t ToSample(double v) { return MP_ClampSample(v * 65535.0); }

// Smooth value noise on a g x g lattice that wraps around (cosine interpolation).
struct ValueNoise {
    int32_t g;
    std::vector<double> v;
    ValueNoise(int32_t grid, uint32_t seed) : g(grid), v(size_t(grid) * grid) {
        Lcg r{seed};
        for (double& x : v) x = r.Unit();
    }
    double At(double x, double y) const {  // x, y in 0..1
        const double fx = x * g, fy = y * g;
        const int32_t x0 = int32_t(std::floor(fx)), y0 = int32_t(std::floor(fy));
        const double tx = (1.0 - std::cos((fx - x0) * kPi)) * 0.5, ty = (1.0 - std::cos((fy - y0) * kPi)) * 0.5;
        auto L = [&](int32_t i, int32_t j) { return v[size_t(((j % g) + g) % g) * g + size_t(((i % g) + g) % g)]; };
        const double a = L(x0, y0) * (1 - tx) + L(x0 + 1, y0) * tx;
        const double b = L(x0, y0 + 1) * (1 - tx) + L(x0 + 1, y0 + 1) * tx;
        return a * (1 - ty) + b * ty;
    }
};

void DrawGrain(const MP_TextureSlotEntry& e, void* texels) {
    const int32_t W = e.width, H = e.height, k = e.slot - 900;
    auto* out = static_cast<uint16_t*>(texels);
    Lcg r{0x6A1Du + uint32_t(k) * 7919u};
    // Shape: a number of lobes around the centre; later slots have more, smaller lobes.
    const int32_t lobes = 1 + k / 3;
    struct Lobe {
        double x, y, radius, weight;
    };
    std::vector<Lobe> ls;
    for (int32_t i = 0; i < lobes; ++i) {
        const double a = r.Unit() * 2.0 * kPi, d = i == 0 ? 0.0 : 0.12 + 0.22 * r.Unit();
        ls.push_back({0.5 + d * std::cos(a), 0.5 + d * std::sin(a), (0.42 - 0.025 * (k / 3)) * (0.6 + 0.4 * r.Unit()),
                      0.7 + 0.3 * r.Unit()});
    }
    const double hardness = 1.5 + 0.5 * (k % 3) * 2.0;  // edge: soft, medium, crisp
    const ValueNoise mottle(4 + (k % 6), 0xC0FFEEu + uint32_t(k));
    const double mottleDepth = 0.15 + 0.05 * (k % 4);
    for (int32_t y = 0; y < H; ++y) {
        for (int32_t x = 0; x < W; ++x) {
            const double u = (x + 0.5) / W, v = (y + 0.5) / H;
            double m = 0.0;
            for (const Lobe& l : ls) {
                const double d = std::hypot(u - l.x, v - l.y) / l.radius;
                if (d < 1.0) m = std::max(m, l.weight * std::pow(1.0 - d * d, hardness));
            }
            m *= 1.0 - mottleDepth + mottleDepth * mottle.At(u, v);
            uint16_t* p = out + (size_t(y) * W + x) * 3;
            p[0] = p[1] = p[2] = ToSample(m);
        }
    }
}

// HSV (all 0..1) to RGB.
void Hsv(double h, double s, double v, double* rgb) {
    h = (h - std::floor(h)) * 6.0;
    const int32_t i = std::min(5, int32_t(h));
    const double f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    const double tab[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    rgb[0] = tab[i][0];
    rgb[1] = tab[i][1];
    rgb[2] = tab[i][2];
}

void DrawHarmony(const MP_TextureSlotEntry& e, void* texels) {
    const int32_t W = e.width, H = e.height, k = e.slot - 950;
    auto* out = static_cast<uint16_t*>(texels);
    Lcg r{0x4A2Bu + uint32_t(k) * 104729u};
    // Two or three hues: a base hue walking round the circle with the slot, and companions at
    // harmonic distances (analogous, complementary or triadic).
    const double base = std::fmod(k * 0.137 + 0.05, 1.0);
    const double offsets[3] = {0.08, 0.5, 1.0 / 3.0};
    const double second = base + offsets[k % 3] * (r.Unit() < 0.5 ? 1.0 : -1.0);
    const double third = base - offsets[(k + 1) % 3];
    const bool three = (k % 4) == 3;
    const double sat = 0.25 + 0.6 * r.Unit();
    const double gamma = 0.6 + 1.0 * (double((k * 7) % 10) / 10.0);  // median from bright to dark
    const ValueNoise wave(3, 0xBEEFu + uint32_t(k));
    for (int32_t y = 0; y < H; ++y) {
        for (int32_t x = 0; x < W; ++x) {
            const double u = (x + 0.5) / W, v = (y + 0.5) / H;
            const double n = wave.At(u, v);
            // Tone: a diagonal ramp with waves, bent by the slot's gamma.
            const double tone = std::pow(std::clamp(0.15 + 0.7 * (0.6 * (1 - v) + 0.4 * n), 0.0, 1.0), gamma);
            double hue = n < 0.5 ? base + (second - base) * (n / 0.5) * 0.5 : second;
            if (three && u > 0.66) hue = third;
            double rgb[3];
            Hsv(hue, sat * (0.6 + 0.4 * n), tone, rgb);
            uint16_t* p = out + (size_t(y) * W + x) * 3;
            p[0] = ToSample(rgb[0]);
            p[1] = ToSample(rgb[1]);
            p[2] = ToSample(rgb[2]);
        }
    }
}

constexpr MP_TextureSlotEntry Grain(int32_t slot) { return {slot, 64, 64, 6, 0, &DrawGrain}; }
constexpr MP_TextureSlotEntry Harmony(int32_t slot) { return {slot, 50, 50, 6, 0, &DrawHarmony}; }

const MP_TextureSlotEntry kSlots[] = {
    Grain(900),   Grain(901),   Grain(902),   Grain(903),   Grain(904),   Grain(905),   Grain(906),
    Grain(907),   Grain(908),   Grain(909),   Grain(910),   Grain(911),   Grain(912),   Grain(913),
    Grain(914),   Grain(915),   Grain(916),   Grain(917),   Harmony(950), Harmony(951), Harmony(952),
    Harmony(953), Harmony(954), Harmony(955), Harmony(956), Harmony(957), Harmony(958), Harmony(959),
    Harmony(960), Harmony(961), Harmony(962), Harmony(963), Harmony(964), Harmony(965), Harmony(966),
    Harmony(967), Harmony(968), Harmony(969), Harmony(970), Harmony(971), Harmony(972), Harmony(973),
    Harmony(974), Harmony(975), Harmony(976), Harmony(977), Harmony(978), Harmony(979),
};

}  // namespace

const MP_TextureGroup MP_TextureGroupTone = {"tone", kSlots, int32_t(sizeof(kSlots) / sizeof(kSlots[0]))};
