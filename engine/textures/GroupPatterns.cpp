// Textures of the pattern effects, drawn by code in their loaded sizes and formats:
//  - slot 3, the cube sprites (512 x 512, RGB48): eight bands of 64 rows; band C - 1 holds in
//    its top-left corner the sprite of cube size C, an isometric cube of (4C + 2) x (4C + 2)
//    pixels (the smallest cell of that size is 2 (2C + 1) wide) with a bright top, a middle
//    left and a dark right face. Red is 0 outside the cube and at least 1 inside; the faces are
//    grey, scaled so that the effect's factor 1.5 brings the top face a little above white;
//  - slots 40..45, the bubbles (128 x 128, RGB48): a clear sphere, dark inside, brightening
//    towards a thin rim, with a soft highlight; soap-film colours run around the rim; black
//    outside. The six differ in rim width, highlight place and colour phase;
//  - slots 360..391, flag-like designs (1024 x 768 files held halved as 512 x 384 8-bit RGB):
//    bands, crosses, cantons, diagonals, discs and hoist triangles in strong colours, combined
//    by the slot number (no real flag is drawn);
//  - slots 420..429 (512 x 384) and 480..497 (512 x 512), motifs for the multiply overlay
//    (8-bit RGB): light pictures with darker structures (vignettes, frames, rays, waves, rings,
//    hearts, leaves, grids, tinted gradients), so the photograph shows through;
//  - slots 540..543, themes (384 x 384 files held halved as 192 x 192 RGB48): 6 x 6 cells of
//    32 x 32 pixels, each a small motif of its own brightness and colour, so that a mosaic finds
//    a tile for light and dark, saturated and grey parts of a picture.
// Every slot has its own fixed generator: the same slot always holds the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "TextureGroups.h"
#include "engine/core/DriverFrame.h"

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

double Clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }
double SmoothStep(double e0, double e1, double x) {
    const double t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0 - 2.0 * t);
}
uint16_t To16(double v) { return uint16_t(std::lround(Clamp01(v) * 65535.0)); }
uint8_t To8(double v) { return uint8_t(std::lround(Clamp01(v) * 255.0)); }

struct Rgb {
    double r, g, b;
};
Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Scale(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }

// Hue 0..1 to a saturated colour.
Rgb Hue(double h) {
    h = h - std::floor(h);
    const double r = Clamp01(std::fabs(h * 6.0 - 3.0) - 1.0);
    const double g = Clamp01(2.0 - std::fabs(h * 6.0 - 2.0));
    const double b = Clamp01(2.0 - std::fabs(h * 6.0 - 4.0));
    return {r, g, b};
}

// ---------------------------------------------------------------------------------------------
// Cube sprites.

void DrawCubes(const MP_TextureSlotEntry& e, void* texels) {
    auto* out = static_cast<uint16_t*>(texels);
    std::fill(out, out + size_t(e.width) * e.height * 3, uint16_t(0));
    // Face shades: x 1.5 gives 1.08 (top), 0.80 (left), 0.54 (right).
    const double top = 0.72, left = 0.535, right = 0.36;
    const double tan30 = std::tan(kPi / 6.0), cos30 = std::cos(kPi / 6.0);
    for (int C = 1; C <= 8 && 64 * C <= e.height; ++C) {
        const int S = std::min(4 * C + 2, e.width);
        const double r = 0.5 * S / cos30 * 0.98;  // the hexagon's width fills the sprite
        const double c = 0.5 * S;
        for (int py = 0; py < S; ++py)
            for (int px = 0; px < S; ++px) {
                const double u = px + 0.5 - c, v = py + 0.5 - c;
                if (std::fabs(u) > r * cos30 || std::fabs(v) > r - std::fabs(u) * tan30) continue;
                double shade;
                if (v <= -std::fabs(u) * tan30) shade = top;
                else shade = u < 0.0 ? left : right;
                // Slightly darker along the outline so neighbouring cubes stay apart.
                const double edge = std::min(r * cos30 - std::fabs(u), r - std::fabs(u) * tan30 - std::fabs(v));
                if (edge < 0.8) shade *= 0.8;
                uint16_t* d = out + (size_t(64 * (C - 1) + py) * e.width + px) * 3;
                const uint16_t s = std::max<uint16_t>(1, To16(shade));
                d[0] = d[1] = d[2] = s;
            }
    }
}

// ---------------------------------------------------------------------------------------------
// Bubbles.

void DrawBubble(const MP_TextureSlotEntry& e, void* texels) {
    auto* out = static_cast<uint16_t*>(texels);
    const int k = e.slot - 40;
    Lcg g{0xB0B1u + uint32_t(e.slot) * 2654435761u};
    const double rim = 0.05 + 0.04 * (k % 3);            // rim width as a part of the radius
    const double hx = -0.35 + 0.1 * g.Unit(), hy = -0.4 + 0.1 * g.Unit();  // highlight
    const double phase = k / 6.0 + 0.1 * g.Unit();
    const double R = 0.47;
    for (int y = 0; y < e.height; ++y)
        for (int x = 0; x < e.width; ++x) {
            const double u = (x + 0.5) / e.width - 0.5, v = (y + 0.5) / e.height - 0.5;
            const double rr = std::sqrt(u * u + v * v) / R;  // 1 at the outline
            uint16_t* d = out + (size_t(y) * e.width + x) * 3;
            if (rr >= 1.0) {
                d[0] = d[1] = d[2] = 0;
                continue;
            }
            // Dark clear middle, bright thin rim (light reflected at a grazing angle).
            const double body = 0.08 + 0.55 * std::pow(rr, 6.0);
            const double ring = std::exp(-std::pow((1.0 - rr) / rim, 2.0));
            const double hu = u / R - hx, hv = v / R - hy;
            const double spot = std::exp(-(hu * hu + hv * hv) / 0.012);
            const double a = std::atan2(v, u) / (2.0 * kPi);
            const Rgb film = Hue(phase + a + 0.7 * rr);  // soap-film colours, strongest at the rim
            const double light = Clamp01(body + 0.6 * ring);
            const Rgb c = Mix(Rgb{light, light, light}, Scale(film, light), 0.55 * Clamp01(rr * 1.2));
            const double soft = SmoothStep(1.0, 0.97, rr);  // antialiased outline
            d[0] = To16((c.r + spot) * soft);
            d[1] = To16((c.g + spot) * soft);
            d[2] = To16((c.b + spot) * soft);
        }
}

// ---------------------------------------------------------------------------------------------
// Flag-like designs.

const Rgb kFlagColours[] = {
    {0.80, 0.08, 0.12}, {0.98, 0.98, 0.98}, {0.05, 0.20, 0.55}, {0.00, 0.55, 0.25}, {0.99, 0.80, 0.05},
    {0.05, 0.05, 0.05}, {0.95, 0.45, 0.05}, {0.30, 0.60, 0.90}, {0.45, 0.10, 0.45}, {0.55, 0.30, 0.10},
};
constexpr int kFlagColourCount = int(sizeof(kFlagColours) / sizeof(kFlagColours[0]));

void DrawFlag(const MP_TextureSlotEntry& e, void* texels) {
    auto* out = static_cast<uint8_t*>(texels);
    const int k = e.slot - 360;
    Lcg g{0xF1A6u + uint32_t(k) * 7919u};
    int c[4];
    c[0] = int(g.Unit() * kFlagColourCount) % kFlagColourCount;
    for (int i = 1; i < 4; ++i) {
        c[i] = int(g.Unit() * kFlagColourCount) % kFlagColourCount;
        if (c[i] == c[i - 1]) c[i] = (c[i] + 1 + i) % kFlagColourCount;
    }
    const int layout = k % 8;     // the base pattern
    const int overlay = (k / 8) % 4;  // what lies on it
    const int bands = 2 + (k % 3);
    MP_ForStripes(e.height, [&](int32_t y0, int32_t y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < e.width; ++x) {
                const double u = (x + 0.5) / e.width, v = (y + 0.5) / e.height;
                int idx = 0;
                switch (layout) {
                    case 0: idx = std::min(bands - 1, int(v * bands)); break;           // horizontal bands
                    case 1: idx = std::min(bands - 1, int(u * bands)); break;           // vertical bands
                    case 2: idx = (std::fabs(v - 0.5) < 0.1 || std::fabs(u - 0.36) < 0.075) ? 1 : 0; break;  // cross
                    case 3: idx = v < u * 0.75 + 0.125 ? 0 : 1; break;                  // diagonal
                    case 4: idx = (u < 0.45 && v < 0.5) ? 2 : (int(v * 7) % 2); break;  // canton over stripes
                    case 5: idx = std::fabs(v - 0.5) < 0.22 ? 1 : 0; break;             // wide middle band
                    case 6: idx = (std::fabs(u - 0.5) < 0.1 || std::fabs(v - 0.5) < 0.133) ? 1 : 0; break;  // centred cross
                    default: idx = (int(u * 4) + int(v * 3)) % 2 ? 2 : 0; break;        // chequers
                }
                Rgb col = kFlagColours[c[idx % 4]];
                const double du = (u - 0.5) * 4.0 / 3.0, dv = v - 0.5;
                switch (overlay) {
                    case 1:  // disc in the middle
                        if (du * du + dv * dv < 0.045) col = kFlagColours[c[3]];
                        break;
                    case 2:  // triangle at the hoist
                        if (u < 0.42 * (1.0 - 2.0 * std::fabs(v - 0.5))) col = kFlagColours[c[3]];
                        break;
                    case 3: {  // five-pointed star in the upper hoist
                        const double sx = (u - 0.2) * 4.0 / 3.0, sy = v - 0.25;
                        const double rr = std::sqrt(sx * sx + sy * sy), a = std::atan2(sy, sx);
                        const double lim = 0.11 * (0.55 + 0.45 * std::cos(5.0 * (a + kPi / 2.0)));
                        if (rr < lim) col = kFlagColours[c[3]];
                        break;
                    }
                    default: break;
                }
                uint8_t* d = out + (size_t(y) * e.width + x) * 3;
                d[0] = To8(col.r);
                d[1] = To8(col.g);
                d[2] = To8(col.b);
            }
    });
}

// ---------------------------------------------------------------------------------------------
// Motifs for the multiply overlay: mostly light, darker structure.

void DrawMotif(const MP_TextureSlotEntry& e, void* texels) {
    auto* out = static_cast<uint8_t*>(texels);
    const int k = e.slot >= 480 ? 10 + (e.slot - 480) : e.slot - 420;
    Lcg g{0x307Fu + uint32_t(e.slot) * 40503u};
    const Rgb tint = Mix(Rgb{1, 1, 1}, Hue(g.Unit()), 0.25 + 0.3 * g.Unit());
    const Rgb dark = Mix(Rgb{0.15, 0.12, 0.1}, Hue(g.Unit()), 0.3);
    const double freq = 3.0 + std::floor(g.Unit() * 6.0);
    const double aspect = double(e.width) / e.height;
    MP_ForStripes(e.height, [&](int32_t y0, int32_t y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < e.width; ++x) {
                const double u = (x + 0.5) / e.width - 0.5, v = (y + 0.5) / e.height - 0.5;
                const double ux = u * aspect;  // round shapes stay round
                const double r = std::sqrt(ux * ux + v * v), a = std::atan2(v, ux);
                double ink = 0.0;  // 0: the tint alone, 1: the dark colour
                switch (k % 10) {
                    case 0: ink = SmoothStep(0.3, 0.75, r); break;  // vignette
                    case 1: {  // double frame
                        const double m = std::min(0.5 - std::fabs(u), 0.5 - std::fabs(v));
                        ink = (m < 0.04 ? 1.0 : 0.0) + (std::fabs(m - 0.07) < 0.008 ? 0.8 : 0.0);
                        break;
                    }
                    case 2: ink = 0.5 + 0.5 * std::cos(a * freq * 2.0); ink = SmoothStep(0.6, 1.0, ink) * Clamp01(r * 3.0); break;  // rays
                    case 3: ink = SmoothStep(0.85, 1.0, 0.5 + 0.5 * std::sin((v + 0.05 * std::sin(u * 12.0)) * freq * 12.0)); break;  // waves
                    case 4: ink = SmoothStep(0.7, 1.0, 0.5 + 0.5 * std::cos(r * freq * 14.0)) * (1.0 - r); break;  // rings
                    case 5: {  // heart
                        const double hx = ux * 2.2, hy = -v * 2.2 + 0.25;
                        const double q = hx * hx + hy * hy - 0.3;
                        const double f = q * q * q - hx * hx * hy * hy * hy;
                        ink = f < 0.0 ? 0.0 : 0.9 * SmoothStep(0.0, 0.002, f) * SmoothStep(0.2, 0.7, r);
                        if (f > 0.0 && f < 0.001) ink = 1.0;
                        break;
                    }
                    case 6: {  // scattered leaves
                        const double cx = std::floor((u + 0.5) * freq), cy = std::floor((v + 0.5) * freq);
                        const double fx = (u + 0.5) * freq - cx - 0.5, fy = (v + 0.5) * freq - cy - 0.5;
                        const double ang = (cx * 1.7 + cy * 2.3);
                        const double p = fx * std::cos(ang) + fy * std::sin(ang), q = -fx * std::sin(ang) + fy * std::cos(ang);
                        ink = (p * p / 0.12 + q * q / 0.02) < 1.0 ? 0.7 : 0.0;
                        break;
                    }
                    case 7: {  // grid
                        const double gx = std::fabs((u + 0.5) * freq * 2.0 - std::round((u + 0.5) * freq * 2.0));
                        const double gy = std::fabs((v + 0.5) * freq * 2.0 - std::round((v + 0.5) * freq * 2.0));
                        ink = (gx < 0.04 || gy < 0.04) ? 0.8 : 0.0;
                        break;
                    }
                    case 8: ink = 0.6 * Clamp01(v + 0.5); break;  // graduated filter, dark below
                    default: ink = 0.35 * (0.5 + 0.5 * std::sin(ux * 9.0) * std::sin(v * 7.0 + ux * 3.0)); break;  // clouds
                }
                // Motifs past the first ten put a soft vignette under their pattern.
                if (k >= 10) ink = std::max(ink, 0.6 * SmoothStep(0.45, 0.8, r));
                const Rgb c = Mix(tint, dark, Clamp01(ink));
                uint8_t* d = out + (size_t(y) * e.width + x) * 3;
                d[0] = To8(c.r);
                d[1] = To8(c.g);
                d[2] = To8(c.b);
            }
    });
}

// ---------------------------------------------------------------------------------------------
// Themes: 6 x 6 cells.

void DrawTheme(const MP_TextureSlotEntry& e, void* texels) {
    auto* out = static_cast<uint16_t*>(texels);
    const int t = e.slot - 540;
    const int cw = e.width / 6, ch = e.height / 6;
    Lcg g{0x7E3Eu + uint32_t(t) * 977u};
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col) {
            // Brightness rises along the row, hue along the column; a few cells are grey.
            const double level = 0.15 + 0.75 * (row * 6 + col) / 35.0;
            const double sat = ((row + col + t) % 5 == 0) ? 0.0 : 0.4 + 0.5 * g.Unit();
            const Rgb base = Scale(Mix(Rgb{1, 1, 1}, Hue(t * 0.13 + col / 6.0 + 0.05 * row), sat), level);
            const Rgb accent = Scale(Mix(Rgb{1, 1, 1}, Hue(t * 0.13 + col / 6.0 + 0.5), sat), Clamp01(level + 0.35) * 0.9);
            const int shape = (row * 6 + col + t * 3) % 6;
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x) {
                    const double u = (x + 0.5) / cw - 0.5, v = (y + 0.5) / ch - 0.5;
                    const double r = std::sqrt(u * u + v * v);
                    double m = 0.0;
                    switch (shape) {
                        case 0: m = r < 0.3 ? 1.0 : 0.0; break;                                  // disc
                        case 1: m = (std::fabs(u) < 0.25 && std::fabs(v) < 0.25) ? 1.0 : 0.0; break;  // square
                        case 2: m = (v > -0.3 && std::fabs(u) < (v + 0.3) * 0.6) ? 1.0 : 0.0; break;  // triangle
                        case 3: m = (int(std::floor((u + v + 1.0) * 5.0)) % 2) ? 1.0 : 0.0; break;  // stripes
                        case 4: m = std::fabs(r - 0.25) < 0.07 ? 1.0 : 0.0; break;                // ring
                        default: m = Clamp01(0.5 - v); break;                                      // gradient
                    }
                    const Rgb c = Mix(base, accent, m);
                    uint16_t* d = out + (size_t(row * ch + y) * e.width + col * cw + x) * 3;
                    d[0] = To16(c.r);
                    d[1] = To16(c.g);
                    d[2] = To16(c.b);
                }
        }
}

constexpr MP_TextureSlotEntry Bubble(int i) { return {40 + i, 128, 128, 6, 0, &DrawBubble}; }
constexpr MP_TextureSlotEntry Flag(int i) { return {360 + i, 512, 384, 3, 1, &DrawFlag}; }
constexpr MP_TextureSlotEntry Motif(int i) { return {420 + i, 512, 384, 3, 1, &DrawMotif}; }
constexpr MP_TextureSlotEntry WideMotif(int i) { return {480 + i, 512, 512, 3, 1, &DrawMotif}; }
constexpr MP_TextureSlotEntry Theme(int i) { return {540 + i, 192, 192, 6, 1, &DrawTheme}; }

const MP_TextureSlotEntry kSlots[] = {
    {3, 512, 512, 6, 0, &DrawCubes},
    Bubble(0), Bubble(1), Bubble(2), Bubble(3), Bubble(4), Bubble(5),
    Flag(0),  Flag(1),  Flag(2),  Flag(3),  Flag(4),  Flag(5),  Flag(6),  Flag(7),
    Flag(8),  Flag(9),  Flag(10), Flag(11), Flag(12), Flag(13), Flag(14), Flag(15),
    Flag(16), Flag(17), Flag(18), Flag(19), Flag(20), Flag(21), Flag(22), Flag(23),
    Flag(24), Flag(25), Flag(26), Flag(27), Flag(28), Flag(29), Flag(30), Flag(31),
    Motif(0), Motif(1), Motif(2), Motif(3), Motif(4), Motif(5), Motif(6), Motif(7), Motif(8), Motif(9),
    WideMotif(0),  WideMotif(1),  WideMotif(2),  WideMotif(3),  WideMotif(4),  WideMotif(5),
    WideMotif(6),  WideMotif(7),  WideMotif(8),  WideMotif(9),  WideMotif(10), WideMotif(11),
    WideMotif(12), WideMotif(13), WideMotif(14), WideMotif(15), WideMotif(16), WideMotif(17),
    Theme(0), Theme(1), Theme(2), Theme(3),
};

}  // namespace

const MP_TextureGroup MP_TextureGroupPatterns = {"patterns", kSlots, int32_t(sizeof(kSlots) / sizeof(kSlots[0]))};
