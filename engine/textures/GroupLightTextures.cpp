// Textures of the light overlays, drawn by code:
//
// - structure light (slots 110..139, RGB48): soft coloured light blobs and streaks over black,
//   as light leaks and light structures photographed through glass;
// - glow (600..623): a lens-flare light source: a bright core, a coloured ring and rays;
// - border (630..653): light running along the edges of the frame, fading inwards;
// - light leak (680..689): wide warm blobs of stray light coming in from one side;
// - firework (720..737): bursts of spark trails radiating from the centre;
// - spot (740..763, 600 x 600): a cone of light, brightest at the top-left corner and fanning
//   out towards the bottom right;
// - window (790..799): the light of a window of panes, soft-edged;
// - laser (930..941): thin bright beams across the texture with a coloured glow.
//
// All but the structure light are 8-bit RGB. Every picture depends only on its slot number.
#include <cmath>
#include <cstdint>

#include "TextureGroups.h"
#include "engine/core/DriverFrame.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A fixed hash of the slot and a counter to 0..1, so each slot gets its own picture.
double Hash(int32_t slot, int32_t n) {
    uint32_t h = uint32_t(slot) * 2654435761u ^ (uint32_t(n) * 2246822519u + 0x9E3779B9u);
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    h *= 3266489917u;
    h ^= h >> 16;
    return double(h & 0xFFFFFF) / 16777216.0;
}

// A saturated colour of hue h (turns).
void Hue(double h, double& r, double& g, double& b) {
    r = 0.5 + 0.5 * std::cos(2 * kPi * (h));
    g = 0.5 + 0.5 * std::cos(2 * kPi * (h - 1.0 / 3.0));
    b = 0.5 + 0.5 * std::cos(2 * kPi * (h - 2.0 / 3.0));
}

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

enum class Kind { Structure, Glow, Border, Leak, Firework, Spot, Window, Laser };

// The light at (u, v) in 0..1 x 0..1 of slot `slot`, as RGB 0..1.
void Light(Kind kind, int32_t slot, double u, double v, double aspect, double& R, double& G, double& B) {
    R = G = B = 0.0;
    double cr, cg, cb;
    Hue(Hash(slot, 0), cr, cg, cb);
    switch (kind) {
        case Kind::Structure:
        case Kind::Leak: {
            const int n = kind == Kind::Leak ? 3 : 5;
            for (int i = 0; i < n; ++i) {
                double hr, hg, hb;
                Hue(Hash(slot, 10 + i) * 0.3 + (kind == Kind::Leak ? 0.95 : Hash(slot, 1)), hr, hg, hb);
                const double px = kind == Kind::Leak ? Hash(slot, 20 + i) * 0.4 : Hash(slot, 20 + i);
                const double py = Hash(slot, 30 + i);
                const double sx = 0.08 + 0.3 * Hash(slot, 40 + i), sy = 0.05 + 0.4 * Hash(slot, 50 + i);
                const double dx = (u - px) / sx, dy = (v - py) / sy;
                const double w = std::exp(-(dx * dx + dy * dy));
                R += hr * w;
                G += hg * w;
                B += hb * w;
            }
            break;
        }
        case Kind::Glow: {
            const double dx = (u - 0.5) * 2, dy = (v - 0.5) * 2, d = std::sqrt(dx * dx + dy * dy);
            const double a = std::atan2(dy, dx);
            const int rays = 4 + int(Hash(slot, 2) * 8);
            const double core = std::exp(-d * d * 40.0);
            const double ringR = 0.4 + 0.3 * Hash(slot, 3);
            const double ring = 0.5 * std::exp(-std::pow((d - ringR) * 25.0, 2));
            const double ray = 0.6 * std::pow(std::fabs(std::cos(a * rays * 0.5)), 40.0) * std::exp(-d * 3.0);
            const double fade = d < 1.0 ? 1.0 : 0.0;
            R = (core + (ring * cr + ray * 0.9)) * fade;
            G = (core + (ring * cg + ray * 0.8)) * fade;
            B = (core + (ring * cb + ray * 0.7)) * fade;
            break;
        }
        case Kind::Border: {
            const double e = std::fmin(std::fmin(u, 1 - u), std::fmin(v, 1 - v) / aspect);
            const double w = std::exp(-e / (0.02 + 0.06 * Hash(slot, 2)));
            double hr, hg, hb;
            Hue(Hash(slot, 0) + 0.5 * (u + v), hr, hg, hb);
            R = w * hr;
            G = w * hg;
            B = w * hb;
            break;
        }
        case Kind::Firework: {
            const double dx = (u - 0.5) * 2, dy = (v - 0.5) * 2, d = std::sqrt(dx * dx + dy * dy);
            const int trails = 24 + int(Hash(slot, 2) * 40);
            const double a = (std::atan2(dy, dx) / (2 * kPi) + 0.5) * trails;
            const double f = a - std::floor(a);
            const int trail = int(std::floor(a)) % trails;
            const double len = 0.5 + 0.45 * Hash(slot, 100 + trail);
            const double across = std::exp(-std::pow((f - 0.5) * 10.0, 2));
            const double along = d < len ? std::pow(d / len, 2.0) * (0.6 + 0.4 * std::cos(d * 90.0)) : 0.0;
            const double w = across * along + std::exp(-d * d * 200.0);
            R = w * (0.5 + 0.5 * cr);
            G = w * (0.5 + 0.5 * cg);
            B = w * (0.5 + 0.5 * cb);
            break;
        }
        case Kind::Spot: {
            // Cone from the top-left corner, opening towards the bottom right.
            const double d = std::sqrt(u * u + v * v) / std::sqrt(2.0);
            const double a = std::atan2(v, u) - kPi / 4;
            const double open = 0.2 + 0.3 * Hash(slot, 2);
            const double w = std::exp(-std::pow(a / open, 2)) * std::exp(-d * 1.5) * (1.0 - d * 0.5);
            R = G = B = w;
            break;
        }
        case Kind::Window: {
            const int cols = 2 + int(Hash(slot, 2) * 3), rowsN = 2 + int(Hash(slot, 3) * 3);
            const double x = (u - 0.2) / 0.6 * cols, y = (v - 0.15) / 0.7 * rowsN;
            if (x > 0 && y > 0 && x < cols && y < rowsN) {
                const double fx = x - std::floor(x), fy = y - std::floor(y);
                const double pane = std::fmin(std::fmin(fx, 1 - fx), std::fmin(fy, 1 - fy));
                const double w = Clamp01((pane - 0.04) * 20.0);
                R = w;
                G = w * 0.95;
                B = w * 0.85;
            }
            break;
        }
        case Kind::Laser: {
            const int beams = 2 + int(Hash(slot, 2) * 5);
            for (int i = 0; i < beams; ++i) {
                const double ang = Hash(slot, 10 + i) * kPi, off = Hash(slot, 20 + i) - 0.5;
                const double dist = (u - 0.5) * std::sin(ang) - (v - 0.5) * std::cos(ang) - off * 0.6;
                const double core = std::exp(-std::pow(dist * 300.0, 2)), halo = 0.5 * std::exp(-std::fabs(dist) * 60.0);
                R += core + halo * cr;
                G += core + halo * cg;
                B += core + halo * cb;
            }
            break;
        }
    }
    R = Clamp01(R);
    G = Clamp01(G);
    B = Clamp01(B);
}

template <Kind K>
void Draw(const MP_TextureSlotEntry& e, void* texels) {
    const double aspect = double(e.height) / double(e.width);
    // Rows on the task pool: each row depends only on its own coordinates.
    MP_ForStripes(e.height, [&](int32_t first, int32_t end) {
    for (int32_t y = first; y < end; ++y)
        for (int32_t x = 0; x < e.width; ++x) {
            double R, G, B;
            Light(K, e.slot, (x + 0.5) / e.width, (y + 0.5) / e.height, aspect, R, G, B);
            const size_t i = (size_t(y) * size_t(e.width) + size_t(x)) * 3;
            if (e.bytesPerPixel == 6) {
                auto* t = static_cast<uint16_t*>(texels);
                t[i] = uint16_t(R * 65535.0);
                t[i + 1] = uint16_t(G * 65535.0);
                t[i + 2] = uint16_t(B * 65535.0);
            } else {
                auto* t = static_cast<uint8_t*>(texels);
                t[i] = uint8_t(R * 255.0);
                t[i + 1] = uint8_t(G * 255.0);
                t[i + 2] = uint8_t(B * 255.0);
            }
        }
    });
}

struct Run {
    int32_t first, count, width, height, bpp;
    void (*draw)(const MP_TextureSlotEntry&, void*);
};

constexpr Run kRuns[] = {
    {110, 30, 512, 384, 6, &Draw<Kind::Structure>}, {600, 24, 256, 256, 3, &Draw<Kind::Glow>},
    {630, 24, 320, 240, 3, &Draw<Kind::Border>},    {680, 10, 320, 240, 3, &Draw<Kind::Leak>},
    {720, 18, 256, 256, 3, &Draw<Kind::Firework>},  {740, 24, 600, 600, 3, &Draw<Kind::Spot>},
    {790, 10, 320, 240, 3, &Draw<Kind::Window>},    {930, 12, 320, 240, 3, &Draw<Kind::Laser>},
};

constexpr int32_t SlotCount() {
    int32_t n = 0;
    for (const Run& r : kRuns) n += r.count;
    return n;
}

struct Entries {
    MP_TextureSlotEntry e[SlotCount()];
};

constexpr Entries MakeEntries() {
    Entries out{};
    int32_t k = 0;
    for (const Run& r : kRuns)
        for (int32_t i = 0; i < r.count; ++i) out.e[k++] = MP_TextureSlotEntry{r.first + i, r.width, r.height, r.bpp, 0, r.draw};
    return out;
}

constexpr Entries kEntries = MakeEntries();

}  // namespace

const MP_TextureGroup MP_TextureGroupLightTextures = {"light textures", kEntries.e, SlotCount()};
