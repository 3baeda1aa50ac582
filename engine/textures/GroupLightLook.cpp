// Textures of the light and look overlays:
// - fog pictures of the fog band (slots 520..527, 256 x 256 8-bit RGB, grey; read in green with
//   wrap-around): tileable sums of periodic value-noise octaves, soft and cloudy;
// - tone maps of the tone texture (slots 140..171, 128 x 128 RGB48): smooth colour fields
//   between four corner hues with a gentle diagonal swell;
// - micro-structures (slots 1000..1026, 128 x 128 8-bit RGB, grey): tileable fine grain, from
//   sand-like dots to fibres and ripples, all of one size so every set of seven matches.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "TextureGroups.h"

namespace {

// Integer hash of a lattice point (period-wrapped by the caller) to 0..1.
double Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return double(h & 0xFFFFFFu) / double(0xFFFFFF);
}

// Value noise of period `cells` lattice cells over the unit square (tileable), smoothstep
// interpolation.
double PeriodicNoise(double u, double v, int32_t cells, uint32_t seed) {
    const double x = u * cells, y = v * cells;
    const int32_t x0 = int32_t(std::floor(x)), y0 = int32_t(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double sx = fx * fx * (3.0 - 2.0 * fx), sy = fy * fy * (3.0 - 2.0 * fy);
    auto at = [&](int32_t i, int32_t j) {
        const uint32_t wi = uint32_t(((i % cells) + cells) % cells), wj = uint32_t(((j % cells) + cells) % cells);
        return Hash(wi, wj, seed);
    };
    const double a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const double b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

// Cloudy fog 0..1: octaves of doubling frequency and halving weight, stretched a little
// sideways (fog lies in layers), with contrast depending on the picture number.
double Fog(double u, double v, int32_t i) {
    const int32_t base = 2 + (i % 4);
    double sum = 0.0, weight = 1.0, total = 0.0;
    for (int32_t o = 0; o < 5; ++o) {
        sum += weight * PeriodicNoise(u, v, base << o, uint32_t(i * 17 + o * 101 + 7));
        total += weight;
        weight *= 0.55;
    }
    const double n = sum / total;
    const double contrast = 1.5 + 0.25 * double(i % 3);
    return std::clamp((n - 0.5) * contrast + 0.5, 0.0, 1.0);
}

constexpr int32_t kFogFirst = 520, kFogCount = 8, kFogSize = 256;

void DrawFog(const MP_TextureSlotEntry& entry, void* texels) {
    auto* out = static_cast<uint8_t*>(texels);
    const int32_t i = entry.slot - kFogFirst;
    for (int32_t y = 0; y < entry.height; ++y)
        for (int32_t x = 0; x < entry.width; ++x) {
            const double f = Fog(double(x) / entry.width, double(y) / entry.height, i);
            const uint8_t g = uint8_t(std::lround(f * 255.0));
            uint8_t* d = out + (size_t(y) * size_t(entry.width) + size_t(x)) * 3;
            d[0] = d[1] = d[2] = g;
        }
}

constexpr int32_t kToneFirst = 140, kToneCount = 32, kToneSize = 128;

// Colour of hue h (0..1) at saturation s, value v (HSV sextants).
void Hsv(double h, double s, double v, double rgb[3]) {
    h = h - std::floor(h);
    const double x = h * 6.0;
    const int i = std::min(5, int(x));
    const double f = x - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    const double tab[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    for (int k = 0; k < 3; ++k) rgb[k] = tab[i][k];
}

void DrawTone(const MP_TextureSlotEntry& entry, void* texels) {
    auto* out = static_cast<uint16_t*>(texels);
    const int32_t i = entry.slot - kToneFirst;
    // Four corner hues a fixed step apart around the circle, turned per map.
    const double h0 = double(i) / kToneCount;
    const double step = 0.08 + 0.03 * double(i % 5);
    const double sat = 0.35 + 0.15 * double(i % 4);
    double corner[4][3];
    for (int c = 0; c < 4; ++c) Hsv(h0 + step * c, sat, 0.6 + 0.1 * double(c % 2), corner[c]);
    for (int32_t y = 0; y < entry.height; ++y)
        for (int32_t x = 0; x < entry.width; ++x) {
            const double u = double(x) / (entry.width - 1), v = double(y) / (entry.height - 1);
            const double swell = 0.9 + 0.1 * std::sin(3.0 * (u + v) + i);
            uint16_t* d = out + (size_t(y) * size_t(entry.width) + size_t(x)) * 3;
            for (int k = 0; k < 3; ++k) {
                const double top = corner[0][k] * (1 - u) + corner[1][k] * u;
                const double bottom = corner[2][k] * (1 - u) + corner[3][k] * u;
                const double c = std::clamp((top * (1 - v) + bottom * v) * swell, 0.0, 1.0);
                d[k] = uint16_t(std::lround(c * 65535.0));
            }
        }
}

constexpr int32_t kMicroFirst = 1000, kMicroCount = 27, kMicroSize = 128;

// Fine grain 0..1 of micro-structure i: a few high octaves of periodic noise; every third
// picture is sheared along a wave (fibres), every fifth carries ripples. Shifts are whole
// periods, so every picture stays tileable.
double Micro(double u, double v, int32_t i) {
    constexpr double kTwoPi = 6.283185307179586;
    const int32_t base = 8 + 4 * (i % 4);
    if (i % 3 == 0) u += 0.15 * std::sin(kTwoPi * 2.0 * v);
    double n = 0.0, weight = 1.0, total = 0.0;
    for (int32_t o = 0; o < 3; ++o) {
        n += weight * PeriodicNoise(u, v, base << o, uint32_t(1000 + i * 31 + o * 7));
        total += weight;
        weight *= 0.6;
    }
    n /= total;
    if (i % 5 == 0) n = 0.7 * n + 0.3 * (0.5 + 0.5 * std::sin(kTwoPi * 6.0 * (u + v)));
    return std::clamp((n - 0.5) * 2.0 + 0.5, 0.0, 1.0);
}

void DrawMicro(const MP_TextureSlotEntry& entry, void* texels) {
    auto* out = static_cast<uint8_t*>(texels);
    const int32_t i = entry.slot - kMicroFirst;
    for (int32_t y = 0; y < entry.height; ++y)
        for (int32_t x = 0; x < entry.width; ++x) {
            const uint8_t g = uint8_t(std::lround(Micro(double(x) / entry.width, double(y) / entry.height, i) * 255.0));
            uint8_t* d = out + (size_t(y) * size_t(entry.width) + size_t(x)) * 3;
            d[0] = d[1] = d[2] = g;
        }
}

constexpr int32_t kCount = kFogCount + kToneCount + kMicroCount;

struct Slots {
    MP_TextureSlotEntry e[kCount];
    constexpr Slots() : e{} {
        int32_t k = 0;
        for (int32_t i = 0; i < kFogCount; ++i) e[k++] = {kFogFirst + i, kFogSize, kFogSize, 3, 0, &DrawFog};
        for (int32_t i = 0; i < kToneCount; ++i) e[k++] = {kToneFirst + i, kToneSize, kToneSize, 6, 0, &DrawTone};
        for (int32_t i = 0; i < kMicroCount; ++i) e[k++] = {kMicroFirst + i, kMicroSize, kMicroSize, 3, 0, &DrawMicro};
    }
};
constexpr Slots kSlots{};

}  // namespace

const MP_TextureGroup MP_TextureGroupLightLook = {"lightlook", kSlots.e, kCount};
