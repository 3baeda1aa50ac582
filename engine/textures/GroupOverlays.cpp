// Textures of the texture overlays: fabric, cracks, paper, metal, puzzle, stone, vignette,
// second pictures, film frames, camera obscura rooms and waves.
//
// Each slot is made the way the texture loader makes it from its file: the file picture is
// drawn in RGB48 at the file's size, halved with the engine's region rescale when the slot is
// held halved, and reduced to 8-bit RGB (the high byte of each sample). The file pictures:
//
// - relief textures (fabric, crack, stone: green = height; paper, metal, wave, puzzle: red
//   and blue = slopes along x and y around 0.5, green = height or brightness pattern) are
//   tileable: every pattern is built from lattices and waves whose periods divide the file
//   size, and slopes are taken with wrapped neighbours, so the texture continues across its
//   edges;
// - vignettes and film frames are white in the middle and darker towards the rim;
// - camera obscura rooms hold the grey room in red and the projection map in green (0 on the
//   projection wall, rising towards the room's edges);
// - second pictures are colourful scenes of gradients and discs.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "TextureFiles.h"
#include "TextureGroups.h"
#include "engine/core/DriverFrame.h"
#include "engine/blocks/Sample.h"
#include "engine/imaging/Rescale.h"
#include "engine/imaging/View.h"

namespace {

enum class Style { Fabric, Crack, Paper, Metal, Puzzle, Stone, Vignette, Double, Frame, Obscura, Wave };

// One run of numbered files: slots first .. first + count - 1, names stem + number (`digits`
// digits, counting from 1).
struct Run {
    int32_t first;
    int32_t count;
    const char* stem;
    int32_t digits;
    int32_t width;   // file size
    int32_t height;
    bool halve;
    int32_t kind;
    Style style;
};

constexpr Run kRuns[] = {
    {4, 7, "2d_Fabric", 2, 512, 512, true, 0, Style::Fabric},
    {11, 7, "2d_crack", 2, 512, 512, true, 0, Style::Crack},
    {18, 7, "2d_paper", 2, 512, 512, true, 0, Style::Paper},
    {25, 7, "2d_metal", 2, 512, 512, true, 0, Style::Metal},
    {33, 1, "2d_puzzle1", 0, 1024, 768, true, 0, Style::Puzzle},
    {34, 1, "2d_puzzle2", 0, 768, 1024, true, 0, Style::Puzzle},
    {35, 1, "2d_puzzle3", 0, 512, 512, true, 0, Style::Puzzle},
    {36, 1, "2d_puzzle4", 0, 1024, 1024, true, 0, Style::Puzzle},
    {37, 1, "2d_puzzle5", 0, 1024, 768, true, 0, Style::Puzzle},
    {38, 1, "2d_puzzle6", 0, 768, 1024, true, 0, Style::Puzzle},
    {39, 1, "2d_puzzle7", 0, 512, 512, true, 0, Style::Puzzle},
    {200, 28, "an_stone", 2, 512, 512, true, 0, Style::Stone},
    {240, 21, "an_vignette", 2, 320, 320, true, 1, Style::Vignette},
    {280, 12, "an_double", 2, 768, 768, true, 2, Style::Double},
    {300, 30, "an_frame", 2, 1024, 1024, true, 1, Style::Frame},
    {340, 6, "an_obscura", 2, 1024, 1024, false, 3, Style::Obscura},
    {400, 4, "2d_wave", 2, 1024, 1024, true, 0, Style::Wave},
};

constexpr int32_t SlotCount() {
    int32_t n = 0;
    for (const Run& r : kRuns) n += r.count;
    return n;
}
constexpr int32_t kSlotCount = SlotCount();

void DrawSlot(const MP_TextureSlotEntry& entry, void* texels);

constexpr std::array<MP_TextureSlotEntry, kSlotCount> MakeEntries() {
    std::array<MP_TextureSlotEntry, kSlotCount> a{};
    int32_t i = 0;
    for (const Run& r : kRuns)
        for (int32_t k = 0; k < r.count; ++k)
            a[i++] = MP_TextureSlotEntry{r.first + k, r.halve ? r.width / 2 : r.width, r.halve ? r.height / 2 : r.height,
                                         3, r.kind, &DrawSlot};
    return a;
}
constexpr std::array<MP_TextureSlotEntry, kSlotCount> kSlots = MakeEntries();

const Run* FindRun(int32_t slot, int32_t* index) {
    for (const Run& r : kRuns)
        if (slot >= r.first && slot < r.first + r.count) {
            *index = slot - r.first;
            return &r;
        }
    return nullptr;
}

// ---- building blocks (double precision, pure functions) ----

constexpr double kPi = 3.141592653589793;

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}
double Unit(uint32_t a, uint32_t b, uint32_t c) { return double(Hash(a, b, c) >> 8) / 16777216.0; }

double Len(double a, double b) { return std::sqrt(a * a + b * b); }
double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }
double SmoothStep(double a, double b, double x) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return Smooth(t);
}
int32_t Mod(int32_t a, int32_t n) { return ((a % n) + n) % n; }

// Value noise on a lattice of px x py cells over the unit square (u, v in 0..1), periodic.
double Noise(double u, double v, int32_t px, int32_t py, uint32_t seed) {
    const double x = u * px, y = v * py;
    const double fx = std::floor(x), fy = std::floor(y);
    const int32_t ix = int32_t(fx), iy = int32_t(fy);
    const double tx = Smooth(x - fx), ty = Smooth(y - fy);
    const int32_t x0 = Mod(ix, px), x1 = Mod(ix + 1, px), y0 = Mod(iy, py), y1 = Mod(iy + 1, py);
    const double a = Unit(x0, y0, seed), b = Unit(x1, y0, seed), c = Unit(x0, y1, seed), d = Unit(x1, y1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Fractal sum of `octaves` noise layers, each of twice the lattice of the one before; 0..1.
double Fbm(double u, double v, int32_t p, int32_t octaves, uint32_t seed) {
    double sum = 0.0, amp = 0.5, norm = 0.0;
    for (int32_t o = 0; o < octaves; ++o) {
        sum += amp * Noise(u, v, p << o, p << o, seed + uint32_t(o) * 101u);
        norm += amp;
        amp *= 0.5;
    }
    return sum / norm;
}

// Periodic cell pattern: n x n cells over the unit square, one jittered point per cell (kept
// inside 0.15 .. 0.85 of its cell, so the 3 x 3 neighbourhood holds the nearest point and
// almost always the second nearest). f1, f2: distances (in cells) to the nearest and second
// nearest point; id: the nearest point's cell.
struct Cells {
    double f1, f2;
    uint32_t id;
};
struct CellPoints {
    int32_t n = 0;
    std::vector<double> x, y;  // point position inside cell i, 0..1
    void Make(int32_t cells, uint32_t seed) {
        n = cells;
        x.resize(size_t(n) * n);
        y.resize(size_t(n) * n);
        for (int32_t j = 0; j < n; ++j)
            for (int32_t i = 0; i < n; ++i) {
                x[size_t(j) * n + i] = 0.15 + 0.7 * Unit(i, j, seed);
                y[size_t(j) * n + i] = 0.15 + 0.7 * Unit(i, j, seed + 7u);
            }
    }
    Cells At(double u, double v) const {
        const double px = u * n, py = v * n;
        const int32_t cx = int32_t(std::floor(px)), cy = int32_t(std::floor(py));
        double d1 = 1e9, d2 = 1e9;
        uint32_t id = 0;
        for (int32_t j = -1; j <= 1; ++j)
            for (int32_t i = -1; i <= 1; ++i) {
                const int32_t gx = cx + i, gy = cy + j;
                const size_t k = size_t(Mod(gy, n)) * n + size_t(Mod(gx, n));
                const double dx = gx + x[k] - px, dy = gy + y[k] - py;
                const double d = dx * dx + dy * dy;
                if (d < d1) {
                    d2 = d1;
                    d1 = d;
                    id = uint32_t(k);
                } else if (d < d2) {
                    d2 = d;
                }
            }
        return Cells{std::sqrt(d1), std::sqrt(d2), id};
    }
};

// Puzzle: on which side the tab of each cell edge lies (top and left edge of every cell).
struct PuzzleTabs {
    int32_t n = 0;
    std::vector<int8_t> top, left;
    void Make(int32_t cells, uint32_t seed) {
        n = cells;
        top.resize(size_t(n) * n);
        left.resize(size_t(n) * n);
        for (int32_t j = 0; j < n; ++j)
            for (int32_t i = 0; i < n; ++i) {
                top[size_t(j) * n + i] = Unit(i, j, seed) < 0.5 ? 1 : -1;
                left[size_t(j) * n + i] = Unit(i, j, seed + 1u) < 0.5 ? 1 : -1;
            }
    }
};

struct ReliefPrep {
    CellPoints cells;
    PuzzleTabs tabs;
};

// Height field of the relief styles at (u, v) in 0..1 (tileable), value about 0..1.
double ReliefHeight(Style style, int32_t idx, double u, double v, const ReliefPrep& prep) {
    const uint32_t seed = uint32_t(style) * 7919u + uint32_t(idx) * 104729u;
    switch (style) {
        case Style::Fabric: {
            // Plain weave: threads cross in a checkerboard, each thread a rounded ridge.
            const int32_t n = 24 + 8 * idx;
            const double x = u * n, y = v * n;
            const double fx = x - std::floor(x), fy = y - std::floor(y);
            const bool warpUp = ((int32_t(std::floor(x)) + int32_t(std::floor(y))) & 1) == 0;
            const double warp = std::sin(kPi * fx), weft = std::sin(kPi * fy);
            const double h = warpUp ? 0.55 + 0.4 * warp * (0.6 + 0.4 * weft) : 0.55 + 0.4 * weft * (0.6 + 0.4 * warp);
            return h * (0.85 + 0.3 * Fbm(u, v, 16, 2, seed)) - 0.1;
        }
        case Style::Crack: {
            const Cells c = prep.cells.At(u, v);
            const double width = 0.04 + 0.01 * idx;
            const double crack = SmoothStep(0.0, width, c.f2 - c.f1);
            return 0.2 + 0.65 * crack * (0.8 + 0.2 * Fbm(u, v, 8, 2, seed + 3u));
        }
        case Style::Stone: {
            const Cells c = prep.cells.At(u, v);
            const double joint = SmoothStep(0.0, 0.12, c.f2 - c.f1);
            const double block = 0.55 + 0.3 * Unit(c.id, 0u, seed + 11u);
            return joint * (block + 0.25 * (Noise(u, v, 16, 16, seed + 5u) - 0.5)) + 0.05;
        }
        case Style::Paper:
            return Fbm(u, v, 4 + 2 * (idx % 3), 4, seed);
        case Style::Metal: {
            // Raised diamond plate: rows of studs on a brushed ground.
            const int32_t n = 8 + 2 * idx;
            const double x = u * n, y = v * n;
            const double fx = x - std::floor(x) - 0.5, fy = y - std::floor(y) - 0.5;
            const double d = (std::fabs(fx) + std::fabs(fy)) * 2.0;
            return 0.3 + 0.5 * (1.0 - SmoothStep(0.45, 0.7, d)) + 0.02 * Noise(u, v, 64, 4, seed);
        }
        case Style::Puzzle: {
            // Pieces of a square grid; each inner edge carries a round tab on one side. The
            // height falls at the outlines (grid lines and tab circles).
            const int32_t n = 4 + (idx % 3);
            const double x = u * n, y = v * n;
            const int32_t cx = int32_t(std::floor(x)), cy = int32_t(std::floor(y));
            const double fx = x - cx, fy = y - cy;
            const double r = 0.16;
            // Each edge of the cell (top, bottom, left, right) carries a round tab at its
            // middle, on the side its hash says; the bottom and right edges are the next cells'
            // top and left edges. Along the tab's opening the straight edge gives way to the
            // circle, so the outline is the edge with a knob.
            const int32_t wx = Mod(cx, n), wy = Mod(cy, n), nx = Mod(cx + 1, n), ny = Mod(cy + 1, n);
            const double side[4] = {double(prep.tabs.top[size_t(wy) * n + wx]), double(prep.tabs.top[size_t(ny) * n + wx]),
                                    double(prep.tabs.left[size_t(wy) * n + wx]), double(prep.tabs.left[size_t(wy) * n + nx])};
            const double ex[4] = {0.5, 0.5, 0.0, 1.0}, ey[4] = {0.0, 1.0, 0.5, 0.5};
            const double line[4] = {fy, 1.0 - fy, fx, 1.0 - fx};
            const double along[4] = {std::fabs(fx - 0.5), std::fabs(fx - 0.5), std::fabs(fy - 0.5), std::fabs(fy - 0.5)};
            double d = 1.0;
            for (int32_t e = 0; e < 4; ++e) {
                const double ox = e < 2 ? 0.0 : side[e] * r * 0.8, oy = e < 2 ? side[e] * r * 0.8 : 0.0;
                const double ring = std::fabs(Len(fx - (ex[e] + ox), fy - (ey[e] + oy)) - r);
                d = std::min(d, along[e] < r * 0.6 ? ring : std::min(line[e], ring));
            }
            return 0.25 + 0.6 * SmoothStep(0.0, 0.06, d);
        }
        default:
            return 0.5;
    }
}

bool IsRelief(Style s) {
    return s == Style::Fabric || s == Style::Crack || s == Style::Stone || s == Style::Paper ||
           s == Style::Metal || s == Style::Wave || s == Style::Puzzle;
}

// Relief file: heights first, then slopes with wrapped neighbours.
void DrawRelief(Style style, int32_t idx, int32_t W, int32_t H, uint16_t* out) {
    std::unique_ptr<float[]> h(new float[size_t(W) * H]);  // every entry written below
    const uint32_t pseed = uint32_t(style) * 7919u + uint32_t(idx) * 104729u;
    ReliefPrep prep;
    if (style == Style::Crack) prep.cells.Make(4 + idx, pseed);
    if (style == Style::Stone) prep.cells.Make(3 + (idx % 5), pseed);
    if (style == Style::Puzzle) prep.tabs.Make(4 + (idx % 3), pseed);
    if (style == Style::Wave) {
        // Four plane waves of whole cycles across the tile (1 to 5 each way), split into column
        // and row tables: sin(a + b) = sin a cos b + cos a sin b.
        std::vector<double> cs(size_t(4) * W), cc(size_t(4) * W), rs(size_t(4) * H), rc(size_t(4) * H);
        for (int32_t k = 0; k < 4; ++k) {
            const int32_t kx = 1 + (idx * 3 + k * 2) % 5, ky = 1 + (idx + k * 3) % 5;
            for (int32_t x = 0; x < W; ++x) {
                const double a = 2.0 * kPi * kx * (double(x) / W);
                cs[size_t(k) * W + x] = std::sin(a) / (k + 1);
                cc[size_t(k) * W + x] = std::cos(a) / (k + 1);
            }
            for (int32_t y = 0; y < H; ++y) {
                const double b = 2.0 * kPi * ky * (double(y) / H) + 1.7 * k + idx;
                rs[size_t(k) * H + y] = std::sin(b);
                rc[size_t(k) * H + y] = std::cos(b);
            }
        }
        MP_ForStripes(H, [&](int32_t y0, int32_t y1) {
            for (int32_t y = y0; y < y1; ++y)
                for (int32_t x = 0; x < W; ++x) {
                    double sum = 0.0;
                    for (int32_t k = 0; k < 4; ++k)
                        sum += cs[size_t(k) * W + x] * rc[size_t(k) * H + y] + cc[size_t(k) * W + x] * rs[size_t(k) * H + y];
                    h[size_t(y) * W + x] = float(0.5 + 0.22 * sum);
                }
        });
    } else {
        MP_ForStripes(H, [&](int32_t y0, int32_t y1) {
            for (int32_t y = y0; y < y1; ++y)
                for (int32_t x = 0; x < W; ++x)
                    h[size_t(y) * W + x] = float(ReliefHeight(style, idx, double(x) / W, double(y) / H, prep));
        });
    }
    // Slope gain: slopes of the finest features reach the ends of the range.
    const double gain = style == Style::Paper ? 5.0 : (style == Style::Wave ? 30.0 : 6.0);
    const bool slopes = style == Style::Paper || style == Style::Metal || style == Style::Wave || style == Style::Puzzle;
    const uint32_t seed = uint32_t(style) * 31u + uint32_t(idx);
    MP_ForStripes(H, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            const size_t up = size_t(Mod(y - 1, H)) * W, dn = size_t(Mod(y + 1, H)) * W, row = size_t(y) * W;
            for (int32_t x = 0; x < W; ++x) {
                uint16_t* d = out + (row + x) * 3;
                const double hv = h[row + x];
                if (slopes) {
                    const double sx = h[row + Mod(x + 1, W)] - h[row + Mod(x - 1, W)];
                    const double sy = h[dn + x] - h[up + x];
                    double g = hv;
                    if (style == Style::Paper) g = 0.35 + 0.3 * Fbm(double(x) / W, double(y) / H, 32, 2, seed);
                    if (style == Style::Metal) g = 0.4 + 0.2 * Noise(double(x) / W, double(y) / H, 256, 8, seed);
                    d[0] = MP_FloatToSample(float(0.5 + gain * sx));
                    d[1] = MP_FloatToSample(float(g));
                    d[2] = MP_FloatToSample(float(0.5 + gain * sy));
                } else {
                    const uint16_t v = MP_FloatToSample(float(hv));
                    d[0] = v;
                    d[1] = v;
                    d[2] = v;
                }
            }
        }
    });
}

// Vignette: a white middle falling off to a darker rim; the shape (round to squarish), the
// size of the white middle and the depth of the rim change from file to file.
double VignetteValue(int32_t idx, double u, double v) {
    const double nx = 2.0 * u - 1.0, ny = 2.0 * v - 1.0;
    const double q = 2.0 + double(idx % 7);
    const double d = std::pow(std::pow(std::fabs(nx), q) + std::pow(std::fabs(ny), q), 1.0 / q);
    const double r0 = 0.2 + 0.05 * double(idx / 7 * 2 + idx % 2);
    const double r1 = std::min(1.45, r0 + 0.6 + 0.04 * idx);
    const double rim = 0.05 + 0.03 * double(idx % 5);
    return 1.0 - (1.0 - rim) * SmoothStep(r0, r1, d);
}

// Film frame: white picture area inside a dark border with a ragged inner edge. The ragging
// and the border's mottling are sums of a column and a row term (1-D noise), so a pixel costs
// a few additions.
struct FrameTables {
    std::vector<double> ragU, ragV, darkU, darkV;
};
double Noise1(double t, int32_t p, uint32_t seed) { return Noise(t, 0.0, p, 1, seed); }
FrameTables MakeFrameTables(int32_t idx, int32_t W, int32_t H, uint32_t seed) {
    FrameTables t;
    const double amp = 0.01 * double(1 + idx % 3);
    t.ragU.resize(size_t(W));
    t.darkU.resize(size_t(W));
    t.ragV.resize(size_t(H));
    t.darkV.resize(size_t(H));
    for (int32_t x = 0; x < W; ++x) {
        const double u = (x + 0.5) / W;
        t.ragU[size_t(x)] = amp * (Noise1(u, 48, seed) - 0.5);
        t.darkU[size_t(x)] = Noise1(u, 16, seed + 1u);
    }
    for (int32_t y = 0; y < H; ++y) {
        const double v = (y + 0.5) / H;
        t.ragV[size_t(y)] = amp * (Noise1(v, 48, seed + 2u) - 0.5);
        t.darkV[size_t(y)] = Noise1(v, 16, seed + 3u);
    }
    return t;
}
double FrameValue(int32_t idx, int32_t x, int32_t y, double u, double v, const FrameTables& t) {
    const double border = 0.03 + 0.004 * double(idx % 10);
    const double e = std::min(std::min(u, 1.0 - u), std::min(v, 1.0 - v));
    if (e > border + 0.05) return 1.0;  // the picture area (the ragging reaches 0.03)
    const double inside = SmoothStep(border, border + 0.01, e + t.ragU[size_t(x)] + t.ragV[size_t(y)]);
    const double dark = 0.05 + 0.05 * (t.darkU[size_t(x)] + t.darkV[size_t(y)]);
    return dark + (1.0 - dark) * inside;
}

struct Disc {
    double x, y, r, cr, cg, cb;
};

void DrawPixels(const Run& run, int32_t idx, int32_t W, int32_t H, uint16_t* out) {
    const uint32_t seed = uint32_t(run.first + idx) * 2654435761u;
    // Second pictures: a tinted sky gradient and six discs of colour.
    const double hue = Unit(uint32_t(idx), 0u, seed);
    const double tint[3] = {0.5 + 0.5 * std::cos(2 * kPi * hue), 0.5 + 0.5 * std::cos(2 * kPi * (hue + 0.33)),
                            0.5 + 0.5 * std::cos(2 * kPi * (hue + 0.66))};
    FrameTables frame;
    if (run.style == Style::Frame) frame = MakeFrameTables(idx, W, H, seed);
    std::vector<Disc> discs;
    for (uint32_t k = 0; k < 6; ++k)
        discs.push_back(Disc{Unit(k, 1u, seed), Unit(k, 2u, seed), 0.08 + 0.15 * Unit(k, 3u, seed), Unit(k, 4u, seed),
                             Unit(k, 5u, seed), Unit(k, 6u, seed)});
    MP_ForStripes(H, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = 0; x < W; ++x) {
                const double u = (x + 0.5) / W, v = (y + 0.5) / H;
                uint16_t* d = out + (size_t(y) * W + x) * 3;
                double r = 0, g = 0, b = 0;
                switch (run.style) {
                    case Style::Vignette:
                        r = g = b = VignetteValue(idx, u, v);
                        break;
                    case Style::Frame:
                        r = g = b = FrameValue(idx, x, y, u, v, frame);
                        break;
                    case Style::Obscura: {
                        // The projection wall: a rectangle whose size and place change per
                        // room; the map rises from 0 on the wall towards the room's edges.
                        const double hw = 0.22 + 0.03 * idx, hh = 0.2 + 0.02 * idx;
                        const double cxw = 0.5 + 0.03 * (idx % 3 - 1);
                        const double ox = std::max(0.0, std::fabs(u - cxw) - hw), oy = std::max(0.0, std::fabs(v - 0.47) - hh);
                        g = SmoothStep(0.0, 0.25, Len(ox, oy));
                        // The grey room: a lit wall, a darker floor and ceiling, a little grain.
                        const double floorShade = v > 0.75 ? 0.25 + 0.3 * (1.0 - v) : 0.0;
                        r = 0.55 - 0.35 * g - floorShade + 0.04 * (Unit(uint32_t(x), uint32_t(y), seed) - 0.5);
                        b = r;
                        break;
                    }
                    case Style::Double: {
                        r = 0.2 + 0.6 * v * tint[0];
                        g = 0.3 + 0.5 * (1.0 - v) * tint[1];
                        b = 0.4 + 0.5 * u * tint[2];
                        for (const Disc& c : discs) {
                            const double dd = Len(u - c.x, v - c.y);
                            if (dd >= c.r) continue;
                            const double a = 1.0 - SmoothStep(c.r * 0.8, c.r, dd);
                            r += a * (c.cr - r);
                            g += a * (c.cg - g);
                            b += a * (c.cb - b);
                        }
                        break;
                    }
                    default:
                        break;
                }
                d[0] = MP_FloatToSample(float(r));
                d[1] = MP_FloatToSample(float(g));
                d[2] = MP_FloatToSample(float(b));
            }
    });
}

void DrawFile(const Run& run, int32_t idx, uint16_t* pixels) {
    if (IsRelief(run.style))
        DrawRelief(run.style, idx, run.width, run.height, pixels);
    else
        DrawPixels(run, idx, run.width, run.height, pixels);
}

// The loader's steps after reading the file: halve with the region rescale, keep the high
// bytes.
void DrawSlot(const MP_TextureSlotEntry& entry, void* texels) {
    int32_t idx = 0;
    const Run* run = FindRun(entry.slot, &idx);
    if (!run) return;
    // Every sample of both blocks is written below, so they are not cleared.
    const size_t fileSamples = size_t(run->width) * run->height * 3;
    const size_t halfSamples = run->halve ? size_t(run->width / 2) * (run->height / 2) * 3 : 0;
    std::unique_ptr<uint16_t[]> file(new (std::nothrow) uint16_t[fileSamples]);
    std::unique_ptr<uint16_t[]> half(halfSamples ? new (std::nothrow) uint16_t[halfSamples] : nullptr);
    if (!file || (halfSamples && !half)) {
        std::memset(texels, 0, size_t(entry.width) * entry.height * entry.bytesPerPixel);
        return;
    }
    DrawFile(*run, idx, file.get());
    const uint16_t* held = file.get();
    if (run->halve) {
        const float hw = float(run->width / 2), hh = float(run->height / 2);
        MP_MT_RescaleRegion(hw, hh, hw, float(run->width), float(run->height), 0.0f, 0.0f, float(run->width),
                            float(run->height), file.get(), half.get());
        held = half.get();
    }
    MP_MT_ConvertRGB48ToRGB24(entry.width, entry.height, held, static_cast<uint8_t*>(texels));
}

}  // namespace

const MP_TextureGroup MP_TextureGroupOverlays = {"overlays", kSlots.data(), kSlotCount};

int32_t MP_GetTextureFileCount() { return kSlotCount; }

bool MP_GetTextureFileInfo(int32_t index, MP_TextureFileInfo* info) {
    if (!info || index < 0 || index >= kSlotCount) return false;
    int32_t idx = 0;
    const Run* run = FindRun(kSlots[size_t(index)].slot, &idx);
    if (!run) return false;
    MP_TextureFileInfo i;
    i.slot = run->first + idx;
    if (run->digits > 0)
        std::snprintf(i.name, sizeof(i.name), "%s%0*d.dat", run->stem, int(run->digits), int(idx + 1));
    else
        std::snprintf(i.name, sizeof(i.name), "%s.dat", run->stem);
    i.width = run->width;
    i.height = run->height;
    i.halve = run->halve ? 1 : 0;
    i.eightBit = 1;
    i.kind = run->kind;
    *info = i;
    return true;
}

bool MP_DrawTextureFile(int32_t slot, uint16_t* pixels) {
    int32_t idx = 0;
    const Run* run = FindRun(slot, &idx);
    if (!run || !pixels) return false;
    DrawFile(*run, idx, pixels);
    return true;
}
