// Textures of the drawn overlays.
//
// Slot 1, the moon (8-bit RGB, 512 x 512): a grey lunar face filling the square, with dark
// seas (soft large patches) and craters (a dark floor inside a bright rim) scattered by a
// fixed generator, so the same slot always holds the same bytes.
//
// Slot 32, the snow atlas (RGB48, 576 x 640): 9 x 10 cells of 64 x 64 texels. Cell row s holds
// in columns 0..7 eight flakes of size class s (class 0 the largest, reaching 31 texels from the
// cell centre; class 9 the smallest, 5 texels, inside the 10 x 10 core the operator reads);
// each flake is a soft core with six arms at a random turn. Column 8 holds ten modulation
// cells: smooth random patterns between 0.45 and 1 that vary the flakes' brightness. All
// three channels hold the same value.
//
// Slots 61..67, dust (RGB48, 512 x 512): 4 x 4 tiles of 128 x 128 texels on white (65535, at
// or above the 65000 the operator treats as empty). Each tile holds one piece of dust about its
// centre: a soft speck, a cluster of grains or a curved fibre, darker at its core; the seven
// slots differ in their random pieces.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "TextureGroups.h"

namespace {

constexpr int kCell = 64;

struct Lcg {
    uint32_t s;
    uint32_t Next() {
        s = s * 1664525u + 1013904223u;
        return s >> 8;
    }
    double Unit() { return double(Next()) / 16777216.0; }
};

struct Spot {
    double x, y, r, depth;
};

void DrawMoon(const MP_TextureSlotEntry& e, void* texels) {
    auto* t = static_cast<uint8_t*>(texels);
    const int w = e.width, h = e.height;
    Lcg g{0x300Du};
    std::vector<Spot> seas, craters;
    for (int i = 0; i < 9; ++i) seas.push_back({0.15 + 0.7 * g.Unit(), 0.15 + 0.7 * g.Unit(), 0.08 + 0.14 * g.Unit(),
                                                0.18 + 0.12 * g.Unit()});
    for (int i = 0; i < 140; ++i) craters.push_back({g.Unit(), g.Unit(), 0.006 + 0.04 * g.Unit() * g.Unit(),
                                                     0.1 + 0.2 * g.Unit()});
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double u = (x + 0.5) / w, v = (y + 0.5) / h;
            // Fine grain from a hash of the texel.
            uint32_t n = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u;
            n = (n ^ (n >> 13)) * 1274126177u;
            double level = 0.78 + 0.04 * (double(n >> 24) / 255.0 - 0.5);
            for (const Spot& s : seas) {
                const double d = std::hypot(u - s.x, v - s.y) / s.r;
                if (d < 1.0) level -= s.depth * (1.0 - d * d) * (1.0 - d * d);
            }
            for (const Spot& c : craters) {
                const double d = std::hypot(u - c.x, v - c.y) / c.r;
                if (d < 0.8) level -= c.depth * (1.0 - d / 0.8);
                else if (d < 1.2) level += c.depth * 0.8 * (1.0 - std::fabs(d - 1.0) / 0.2);
            }
            level = std::clamp(level, 0.05, 1.0);
            uint8_t* p = t + (size_t(y) * w + x) * 3;
            p[0] = uint8_t(std::lround(level * 250.0));
            p[1] = uint8_t(std::lround(level * 246.0));
            p[2] = uint8_t(std::lround(level * 238.0));
        }
    }
}

void DrawSnowAtlas(const MP_TextureSlotEntry& e, void* texels) {
    auto* t = static_cast<uint16_t*>(texels);
    const int w = e.width, h = e.height;
    std::fill(t, t + size_t(w) * h * 3, uint16_t(0));
    Lcg g{0x5A0Fu};
    auto put = [&](int x, int y, double v) {
        const uint16_t s = uint16_t(std::lround(std::clamp(v, 0.0, 1.0) * 65535.0));
        uint16_t* p = t + (size_t(y) * w + x) * 3;
        p[0] = p[1] = p[2] = s;
    };
    constexpr double kPi = 3.141592653589793;
    for (int s = 0; s < 10; ++s)
        for (int a = 0; a < 8; ++a) {
            // Reach of class s: the operator reads texels 3s .. 63 - 3s of the cell.
            const double reach = 31.0 - 3.0 * s - 0.5;
            const double core = reach * (0.3 + 0.15 * g.Unit());
            const double turn = g.Unit() * kPi / 3.0, armWidth = 0.9 + 0.1 * reach * g.Unit();
            for (int j = 0; j < 64; ++j)
                for (int k = 0; k < 64; ++k) {
                    const double dx = k - 31.5, dy = j - 31.5, r = std::hypot(dx, dy);
                    double v = r < core ? 1.0 - 0.5 * (r / core) * (r / core) : 0.0;
                    if (r < reach) {
                        // Distance to the nearest of six arms.
                        const double ang = std::atan2(dy, dx) - turn;
                        const double sector = std::fmod(ang + 12.0 * kPi, kPi / 3.0);
                        const double off = std::min(sector, kPi / 3.0 - sector) * r;
                        if (off < armWidth) v = std::max(v, (1.0 - off / armWidth) * (1.0 - 0.6 * r / reach));
                    }
                    put(kCell * a + k, kCell * s + j, v);
                }
        }
    for (int m = 0; m < 10; ++m) {
        double kx[4], ky[4], ph[4];
        for (int i = 0; i < 4; ++i) kx[i] = 1 + int(3 * g.Unit()), ky[i] = 1 + int(3 * g.Unit()), ph[i] = g.Unit() * 2 * kPi;
        for (int j = 0; j < 64; ++j)
            for (int k = 0; k < 64; ++k) {
                double v = 0;
                for (int i = 0; i < 4; ++i) v += std::sin(2 * kPi * (kx[i] * k + ky[i] * j) / 64.0 + ph[i]);
                put(512 + k, kCell * m + j, 0.725 + 0.275 * v / 4.0);
            }
    }
}

void DrawDust(const MP_TextureSlotEntry& e, void* texels) {
    auto* t = static_cast<uint16_t*>(texels);
    const int w = e.width, h = e.height;
    std::vector<double> density(size_t(w) * h, 0.0);
    Lcg g{0xD057u + uint32_t(e.slot) * 7919u};
    auto splat = [&](double cx, double cy, double r, double amount, int x0, int y0) {
        for (int y = std::max(y0, int(cy - r - 1)); y <= std::min(y0 + 127, int(cy + r + 1)); ++y)
            for (int x = std::max(x0, int(cx - r - 1)); x <= std::min(x0 + 127, int(cx + r + 1)); ++x) {
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
                if (d < 1.0) density[size_t(y) * w + x] += amount * (1.0 - d * d);
            }
    };
    constexpr double kPi = 3.141592653589793;
    for (int ty = 0; ty < 4 && (ty + 1) * 128 <= h; ++ty)
        for (int tx = 0; tx < 4 && (tx + 1) * 128 <= w; ++tx) {
            const int x0 = tx * 128, y0 = ty * 128;
            const int kind = int(g.Unit() * 3.0);
            const double cx = x0 + 64.0, cy = y0 + 64.0;
            if (kind == 0) {  // soft speck
                splat(cx, cy, 14.0 + 30.0 * g.Unit(), 0.6 + 0.4 * g.Unit(), x0, y0);
            } else if (kind == 1) {  // grains
                const int grains = 6 + int(g.Unit() * 12.0);
                for (int i = 0; i < grains; ++i)
                    splat(cx + (g.Unit() - 0.5) * 70.0, cy + (g.Unit() - 0.5) * 70.0, 2.0 + 6.0 * g.Unit(),
                          0.5 + 0.5 * g.Unit(), x0, y0);
            } else {  // curved fibre
                double ang = g.Unit() * 2.0 * kPi, x = cx, y = cy;
                const double bend = (g.Unit() - 0.5) * 0.08, width = 1.2 + 1.5 * g.Unit();
                x -= std::cos(ang) * 45.0, y -= std::sin(ang) * 45.0;
                for (int i = 0; i < 90; ++i) {
                    splat(x, y, width, 0.35, x0, y0);
                    x += std::cos(ang), y += std::sin(ang);
                    ang += bend;
                }
            }
        }
    for (size_t i = 0; i < density.size(); ++i) {
        const double v = 1.0 - std::min(1.0, density[i]);
        const uint16_t s = density[i] > 0.0 ? uint16_t(std::lround(v * 64000.0)) : uint16_t(65535);
        t[3 * i] = t[3 * i + 1] = t[3 * i + 2] = s;
    }
}

const MP_TextureSlotEntry kEntries[] = {
    {1, 512, 512, 3, 0, &DrawMoon},
    {32, 576, 640, 6, 0, &DrawSnowAtlas},
    {61, 512, 512, 6, 0, &DrawDust}, {62, 512, 512, 6, 0, &DrawDust}, {63, 512, 512, 6, 0, &DrawDust},
    {64, 512, 512, 6, 0, &DrawDust}, {65, 512, 512, 6, 0, &DrawDust}, {66, 512, 512, 6, 0, &DrawDust},
    {67, 512, 512, 6, 0, &DrawDust},
};

}  // namespace

const MP_TextureGroup MP_TextureGroupDrawnOverlays = {"drawn overlays", kEntries,
                                                      int32_t(sizeof(kEntries) / sizeof(kEntries[0]))};
