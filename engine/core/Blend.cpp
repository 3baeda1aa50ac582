/*
 * Computes the blended colour of one pixel from the original colour o and the effect colour e for
 * a numbered layer mode. Modes that treat the channels alike run one formula per channel through
 * PerChannel. The weight modes mix o and e through Weighted, with a weight taken from the
 * original's brightness or channel spread. Modes 37..42 copy single channels across. The HSV and
 * HSL groups convert both colours and recombine their components. Nothing here clamps, so several
 * modes can return values outside 0..1.
 */
#include "Blend.h"

#include <cmath>

#include "Scalar.h"

namespace {

// Approximate channel mean, e.g. (0.3 + 0.6 + 0.9) x 0.333 = 0.5994.
inline float Mean333(MP_Color c) { return (c.r + c.g + c.b) * 0.333f; }

// Result per channel for the modes that treat the channels alike.
template <class F>
inline MP_Color PerChannel(MP_Color o, MP_Color e, F f) {
    return MP_Color{f(o.r, e.r), f(o.g, e.g), f(o.b, e.b)};
}

// Linear mix: w = 1 gives e, w = 0 gives o; e.g. w = 0.25, o.r = 0.8, e.r = 0 gives 0.6.
inline MP_Color Weighted(MP_Color o, MP_Color e, float w) {
    float inv = 1.0f - w;
    return MP_Color{w * e.r + inv * o.r, w * e.g + inv * o.g, w * e.b + inv * o.b};
}

inline float VividLight(float o, float e) {
    // At or below 0.5 the original burns e by 2o, above it dodges by 2(1 - o); the 0.001 keeps the
    // divisor non-zero at o = 0 and o = 1. E.g. o = 0.25, e = 0.6 gives 1 - 0.4 / 0.501 ≈ 0.2016.
    return o <= 0.5f ? 1.0f - (1.0f - e) / (2.0f * o + 0.001f) : e / (2.0f * (1.0f - o) + 0.001f);
}

// Mean absolute deviation of the channels from their 0.333-mean (modes 35 and 36).
inline float ColourSpread(MP_Color o) {
    float q = Mean333(o);
    // A grey pixel gives a value near 0; strongly coloured pixels give larger values.
    return (std::fabs(q - o.r) + std::fabs(q - o.g) + std::fabs(q - o.b)) * 0.333f;
}

// Holds HSL components as well, with l in v.
struct Hsv {
    float h, s, v;
};
inline Hsv ToHsv(MP_Color c) {
    Hsv x;
    MP_RGBtoHSV(c.r, c.g, c.b, &x.h, &x.s, &x.v);
    return x;
}
inline MP_Color FromHsv(float h, float s, float v) {
    MP_Color c;
    MP_HSVtoRGB(h, s, v, &c.r, &c.g, &c.b);
    return c;
}
inline Hsv ToHsl(MP_Color c) {
    Hsv x;
    MP_RGBtoHSL(c.r, c.g, c.b, &x.h, &x.s, &x.v);
    return x;
}
inline MP_Color FromHsl(float h, float s, float l) {
    MP_Color c;
    MP_HSLtoRGB(h, s, l, &c.r, &c.g, &c.b);
    return c;
}

// Modes 50..58 (HSV) and 60..68 (HSL) combine the two colours' components alike: `mode` is
// the offset within the group, x the original's and y the effect's components.
template <class From>
MP_Color CombineHueSatValue(int mode, Hsv x, Hsv y, From from) {
    // The offset picks which components come from the effect: 0..3 swap hue, saturation, both, or
    // value; 4 takes geometric means; 5..8 take minimum or maximum. Offset 8 and any other value
    // fall to the default.
    switch (mode) {
    case 0: return from(y.h, x.s, x.v);
    case 1: return from(x.h, y.s, x.v);
    case 2: return from(y.h, y.s, x.v);
    case 3: return from(x.h, x.s, y.v);
    case 4: return from(x.h, std::sqrt(x.s * y.s), std::sqrt(x.v * y.v));
    case 5: return from(x.h, x.s, MP_Minf(x.v, y.v));
    case 6: return from(x.h, x.s, MP_Maxf(x.v, y.v));
    case 7: return from(x.h, MP_Minf(x.s, y.s), x.v);
    default: return from(x.h, MP_Maxf(x.s, y.s), x.v);
    }
}

}  // namespace

MP_Color MP_calcLayerMethod(MP_Color o, MP_Color e, int32_t type) {
    switch (type) {
    case 1: return PerChannel(o, e, [](float a, float b) { return MP_Maxf(a, b); });
    case 2: return PerChannel(o, e, [](float a, float b) { return MP_Minf(a, b); });
    case 3: return PerChannel(o, e, [](float a, float b) { return a * b; });
    case 4: return PerChannel(o, e, [](float a, float b) { return (a + b) * 0.5f; });
    // E.g. a = b = 0.5 gives sqrt(0.125) ≈ 0.354.
    case 5: return PerChannel(o, e, [](float a, float b) { return std::sqrt(b * a * (b + a) * 0.5f); });
    case 6: return PerChannel(o, e, [](float a, float b) { return a + 2.0f * (b - a); });
    case 7: return PerChannel(o, e, [](float a, float b) { return std::fabs(b - a); });
    case 8: return PerChannel(o, e, [](float a, float b) { return 1.0f - std::fabs(1.0f - b - a); });
    case 9: return PerChannel(o, e, [](float a, float b) { return 1.0f - (1.0f - b) * (1.0f - a); });
    case 10: return PerChannel(o, e, [](float a, float b) { return b + a - 2.0f * b * a; });
    case 11:
        return PerChannel(o, e, [](float a, float b) {
            // The smaller value squared over the larger one; e.g. a = 0.2, b = 0.4 gives 0.04 /
            // 0.401 ≈ 0.0998.
            return a < b ? a * a / (b + 0.001f) : b * b / (a + 0.001f);
        });
    case 12:
        return PerChannel(o, e, [](float a, float b) {
            // Keeps the square root of the upper branch from getting a negative argument.
            if (b < 0.0f) b = 0.0f;
            return a <= 0.5f ? b + (2.0f * a - 1.0f) * (b - b * b)
                             : b + (2.0f * a - 1.0f) * (std::sqrt(b) - b);
        });
    case 13:
        return PerChannel(o, e, [](float a, float b) {
            return a <= 0.5f ? 2.0f * a * b : 1.0f - 2.0f * (1.0f - a) * (1.0f - b);
        });
    case 14: return PerChannel(o, e, [](float a, float b) { return b / (1.0f - a + 0.001f); });
    case 15: return PerChannel(o, e, [](float a, float b) { return 1.0f - (1.0f - b) / (a + 0.001f); });
    case 16: return PerChannel(o, e, [](float a, float b) { return b + a; });
    case 17: return PerChannel(o, e, [](float a, float b) { return b + a - 1.0f; });
    case 18: return PerChannel(o, e, [](float a, float b) { return 2.0f * a + b - 1.0f; });
    case 19: return PerChannel(o, e, [](float a, float b) { return VividLight(a, b); });
    case 20:
        return PerChannel(o, e, [](float a, float b) {
            float lo = 2.0f * a - 1.0f;
            float hi = 2.0f * a;
            // Clamps b into [2a - 1, 2a]; e.g. a = 0.3 gives [-0.4, 0.6], so b = 0.8 becomes 0.6.
            if (b < lo) return lo;
            if (b > hi) return hi;
            return b;
        });
    case 21:
        // Thresholds the vivid-light result per channel to exactly 0 or 1.
        return PerChannel(o, e, [](float a, float b) { return VividLight(a, b) < 0.5f ? 0.0f : 1.0f; });
    case 22: return PerChannel(o, e, [](float a, float b) { return b * b / (1.0f - a + 0.001f); });
    case 23:
        return PerChannel(o, e, [](float a, float b) {
            return a * a / (MP_Maxf(0.0f, 1.0f - b) + 0.001f);
        });
    case 24:
        return PerChannel(o, e, [](float a, float b) { return MP_Minf(b, a) - MP_Maxf(b, a) + 1.0f; });
    case 25: return PerChannel(o, e, [](float a, float b) { return b / (a + 0.001f); });
    case 26:
        return PerChannel(o, e, [](float a, float b) { return std::sqrt(b * b * b + a * a * a); });
    case 27:
        return PerChannel(o, e, [](float a, float b) { return std::sqrt((b * b + a * a) * 0.5f); });
    case 28: {
        // q is the effect's mean; each channel shifts by half the gap between q and the original
        // channel.
        float q = Mean333(e);
        return PerChannel(o, e, [q](float a, float b) { return b - 0.5f * (q - a); });
    }
    case 29: {
        float q = Mean333(e);
        return PerChannel(o, e, [q](float a, float b) { return b + 0.5f * (q - a); });
    }
    case 30: {
        // One test on the effect's mean picks the formula for all three channels, not one per
        // channel.
        float m = (e.r + e.g + e.b) * 0.33333f;
        if (m < 0.5f) return PerChannel(o, e, [](float a, float b) { return 2.0f * a * b; });
        return PerChannel(o, e, [](float a, float b) { return 1.0f - 2.0f * (1.0f - a) * (1.0f - b); });
    }
    case 31: return PerChannel(o, e, [](float a, float b) { return b * (1.0f - b) + a; });
    // Dark originals take more of the effect; a mean of 0.2 gives a weight of about 0.8.
    case 32: return Weighted(o, e, 1.0f - Mean333(o));
    // The weight is 1 at a mean of 0.5 and falls to 0 at a mean of 0 or 1.
    case 33: return Weighted(o, e, 1.0f - 2.0f * std::fabs(0.5f - Mean333(o)));
    case 34: return Weighted(o, e, Mean333(o));
    case 35: {
        // Fourth power of 1 - spread, so near-grey pixels take almost all of the effect; a spread
        // of 0.1 gives 0.9^4 = 0.6561.
        float r = 1.0f - ColourSpread(o);
        float r2 = r * r;
        return Weighted(o, e, r2 * r2);
    }
    // Fourth root of the spread, so coloured pixels take more of the effect; a spread of 0.0625
    // gives 0.5.
    case 36: return Weighted(o, e, std::sqrt(std::sqrt(ColourSpread(o))));
    case 37: return MP_Color{e.r, o.g, o.b};
    case 38: return MP_Color{o.r, e.g, o.b};
    case 39: return MP_Color{o.r, o.g, e.b};
    case 40: return MP_Color{o.r, e.g, e.b};
    case 41: return MP_Color{e.r, o.g, e.b};
    case 42: return MP_Color{e.r, e.g, o.b};
    case 43: {
        float w = 1.0f - Mean333(o);
        return Weighted(o, e, w * w);
    }
    case 44: {
        float w = Mean333(o);
        return Weighted(o, e, w * w);
    }
    case 45: return PerChannel(o, e, [](float a, float b) { return MP_Minf(a + b, 1.0f); });
    case 46: {
        float k = 1.0f - Mean333(o);
        // Dark originals add more of the effect; the sum is capped at 1 from above only.
        return PerChannel(o, e, [k](float a, float b) { return MP_Minf(a + k * b, 1.0f); });
    }
    case 47:
        return PerChannel(o, e, [](float a, float b) { return MP_Minf(b + std::fabs(b - a), 1.0f); });
    case 50: case 51: case 52: case 53: case 54: case 55: case 56: case 57: case 58:
        // Passes the offset 0..8 within the group, together with the matching back conversion.
        return CombineHueSatValue(type - 50, ToHsv(o), ToHsv(e), FromHsv);
    case 60: case 61: case 62: case 63: case 64: case 65: case 66: case 67: case 68:
        return CombineHueSatValue(type - 60, ToHsl(o), ToHsl(e), FromHsl);
    default:
        return e;  // 0, negatives and every number the catalogue does not list
    }
}
