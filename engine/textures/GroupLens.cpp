// Textures of the lens operators: the 32 aperture shapes of the bokeh blur (slots 68..99) and
// the 18 light shapes of the bokeh light (slots 660..677), 64 x 64 RGB48 each, grey (the
// operators read the green channel). Shapes are drawn with a one-texel soft edge: rounded
// polygons of 5 to 9 blades, rings, stars and soft discs.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "TextureGroups.h"
#include "engine/blocks/Sample.h"

namespace {

constexpr double kPi = 3.141592653589793;

enum class Shape { Polygon, Ring, Star, SoftDisc };

struct Aperture {
    Shape shape;
    int n;          // blades or star points
    double round;   // polygon: 0 straight blades .. 1 circle; ring: thickness; star: inner radius
    double turn;    // rotation in radians
};

// Aperture i of the bokeh blur (0..31).
Aperture BlurAperture(int32_t i) {
    if (i < 20) return {Shape::Polygon, 5 + i % 5, 0.2 * double(i / 5), 0.1 * double(i % 3)};
    if (i < 24) return {Shape::Ring, 0, 0.08 + 0.05 * double(i - 20), 0.0};
    if (i < 28) return {Shape::Star, 4 + (i - 24), 0.45, 0.0};
    return {Shape::SoftDisc, 0, 0.3 + 0.2 * double(i - 28), 0.0};
}

// Light shape i of the bokeh light (0..17).
Aperture LightAperture(int32_t i) {
    if (i < 6) return {Shape::Polygon, 5 + i % 5, 0.15 * double(i % 3), 0.2 * double(i)};
    if (i < 12) return {Shape::Star, 4 + (i - 6), 0.3 + 0.05 * double(i % 3), 0.0};
    if (i < 15) return {Shape::SoftDisc, 0, 0.4 + 0.2 * double(i - 12), 0.0};
    return {Shape::Ring, 0, 0.1 + 0.06 * double(i - 15), 0.0};
}

// Edge radius (fraction of the outer radius) in direction theta.
double EdgeRadius(const Aperture& a, double theta) {
    switch (a.shape) {
    case Shape::Polygon: {
        const double sector = 2.0 * kPi / a.n;
        double t = std::fmod(theta - a.turn, sector);
        if (t < 0) t += sector;
        const double poly = std::cos(kPi / a.n) / std::cos(t - sector / 2.0);
        return (1.0 - a.round) * poly + a.round * 1.0;
    }
    case Shape::Star: {
        const double c = 0.5 + 0.5 * std::cos(a.n * (theta - a.turn));
        return a.round + (1.0 - a.round) * c * c * c;
    }
    default:
        return 1.0;
    }
}

// Brightness 0..1 of texel (x, y) of a size x size texture.
double Texel(const Aperture& a, int32_t x, int32_t y, int32_t size) {
    const double c = 0.5 * (size - 1);
    const double R = 0.45 * size;
    const double dx = x - c, dy = y - c, d = std::sqrt(dx * dx + dy * dy);
    const double theta = std::atan2(dy, dx);
    switch (a.shape) {
    case Shape::Ring: {
        const double half = 0.5 * a.round * R;
        const double rim = std::clamp(half + 0.5 - std::fabs(d - (R - half)), 0.0, 1.0);
        const double inside = d < R - half ? 0.25 : 0.0;  // a mirror lens keeps a faint centre
        return std::max(rim, inside);
    }
    case Shape::SoftDisc: {
        const double t = d / R;
        if (t >= 1.0) return std::clamp((1.0 - t) * R + 0.5, 0.0, 1.0) * std::exp(-a.round * 2.0);
        return std::exp(-a.round * 2.0 * t * t);
    }
    default:
        return std::clamp(R * EdgeRadius(a, theta) - d + 0.5, 0.0, 1.0);
    }
}

template <Aperture (*Pick)(int32_t), int32_t kFirst>
void DrawAperture(const MP_TextureSlotEntry& entry, void* texels) {
    const Aperture a = Pick(entry.slot - kFirst);
    auto* out = static_cast<uint16_t*>(texels);
    const int32_t size = std::min(entry.width, entry.height);
    for (int32_t y = 0; y < entry.height; ++y)
        for (int32_t x = 0; x < entry.width; ++x) {
            const uint16_t v = MP_FloatToSample(float(Texel(a, x, y, size)));
            uint16_t* d = out + (size_t(y) * size_t(entry.width) + size_t(x)) * 3;
            d[0] = d[1] = d[2] = v;
        }
}

constexpr int32_t kBlurFirst = 68, kLightFirst = 660;

struct Slots {
    MP_TextureSlotEntry e[32 + 18];
    constexpr Slots() : e{} {
        for (int32_t i = 0; i < 32; ++i) e[i] = {kBlurFirst + i, 64, 64, 6, 0, &DrawAperture<BlurAperture, kBlurFirst>};
        for (int32_t i = 0; i < 18; ++i)
            e[32 + i] = {kLightFirst + i, 64, 64, 6, 0, &DrawAperture<LightAperture, kLightFirst>};
    }
};
constexpr Slots kSlots{};

}  // namespace

const MP_TextureGroup MP_TextureGroupLens = {"lens", kSlots.e, 32 + 18};
