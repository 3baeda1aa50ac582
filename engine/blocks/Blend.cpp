/*
 * Combines a source colour o and an effect colour e under a numbered layer mode, using one switch
 * in MP_calcLayerMethod. Most modes apply a two-argument formula to each channel through
 * PerChannel. Others blend o toward e with a weight taken from the source through Weighted, or
 * swap channels, or mix HSV/HSL components through CombineHueSatValue. The same file holds the
 * dock's label table, indexed by mode number, and the grouped display order with separators;
 * MP_LayerModeLabel and MP_LayerModeListOrder expose both.
 */
#include "Blend.h"

#include <cmath>

#include "Scalar.h"

namespace {

// Scales by 0.333, so (1,1,1) gives 0.999 rather than 1. Modes 28, 29 and 32 to 36 and 43 to 46
// inherit this scale.
inline float Mean333(MP_Color c) { return (c.r + c.g + c.b) * 0.333f; }

// Result per channel for the modes that treat the channels alike.
template <class F>
inline MP_Color PerChannel(MP_Color o, MP_Color e, F f) {
    // The functor always receives the source channel first and the effect channel second; the
    // lambdas below name them a and b.
    return MP_Color{f(o.r, e.r), f(o.g, e.g), f(o.b, e.b)};
}

// A weight of 1 gives e and a weight of 0 gives o. The weight is not clamped, so values outside
// 0..1 extrapolate.
inline MP_Color Weighted(MP_Color o, MP_Color e, float w) {
    float inv = 1.0f - w;
    return MP_Color{w * e.r + inv * o.r, w * e.g + inv * o.g, w * e.b + inv * o.b};
}

inline float VividLight(float o, float e) {
    // The 0.001 keeps both divisions finite at o = 0 and o = 1. Example: o = 0.25, e = 0.5 gives 1
    // - 0.5/0.501 ≈ 0.002.
    return o <= 0.5f ? 1.0f - (1.0f - e) / (2.0f * o + 0.001f) : e / (2.0f * (1.0f - o) + 0.001f);
}

// Mean absolute deviation of the channels from their 0.333-mean (modes 35 and 36).
inline float ColourSpread(MP_Color o) {
    float q = Mean333(o);
    // Example: pure red (1,0,0) gives q = 0.333 and deviations summing to 1.334, so the spread is
    // about 0.444. A neutral grey gives nearly 0.
    return (std::fabs(q - o.r) + std::fabs(q - o.g) + std::fabs(q - o.b)) * 0.333f;
}

// Also carries HSL results; in that case v holds the lightness.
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
    // The offset within the group picks which components come from the effect (y) and which from
    // the original (x). Offset 4 takes geometric means of saturation and value, and offset 8 falls
    // to default.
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
    // Example: a = b = 0.5 gives sqrt(0.5 × 0.5 × 1 × 0.5) ≈ 0.354.
    case 5: return PerChannel(o, e, [](float a, float b) { return std::sqrt(b * a * (b + a) * 0.5f); });
    // Equals 2b - a, so the effect's distance from the source is doubled. a = 0.2, b = 0.5 gives
    // 0.8.
    case 6: return PerChannel(o, e, [](float a, float b) { return a + 2.0f * (b - a); });
    case 7: return PerChannel(o, e, [](float a, float b) { return std::fabs(b - a); });
    case 8: return PerChannel(o, e, [](float a, float b) { return 1.0f - std::fabs(1.0f - b - a); });
    case 9: return PerChannel(o, e, [](float a, float b) { return 1.0f - (1.0f - b) * (1.0f - a); });
    case 10: return PerChannel(o, e, [](float a, float b) { return b + a - 2.0f * b * a; });
    case 11:
        return PerChannel(o, e, [](float a, float b) {
            // The smaller channel squared is divided by the larger one. a = 0.2, b = 0.5 gives
            // 0.04/0.501 ≈ 0.08.
            return a < b ? a * a / (b + 0.001f) : b * b / (a + 0.001f);
        });
    case 12:
        return PerChannel(o, e, [](float a, float b) {
            // A negative effect channel is raised to 0 first so that sqrt(b) in the bright branch
            // is defined.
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
            // The effect is clamped into [2a-1, 2a]. Example: a = 0.3 gives [-0.4, 0.6], so b =
            // 0.8 comes out as 0.6 and b = 0.4 passes unchanged.
            float lo = 2.0f * a - 1.0f;
            float hi = 2.0f * a;
            if (b < lo) return lo;
            if (b > hi) return hi;
            return b;
        });
    case 21:
        // Reuses mode 19's formula and thresholds it at 0.5, so every channel comes out as exactly
        // 0 or 1.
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
        // Modes 28 and 29 compute one mean of the effect and capture it by value, so every channel
        // is shifted against the same q.
        float q = Mean333(e);
        return PerChannel(o, e, [q](float a, float b) { return b - 0.5f * (q - a); });
    }
    case 29: {
        float q = Mean333(e);
        return PerChannel(o, e, [q](float a, float b) { return b + 0.5f * (q - a); });
    }
    case 30: {
        // The effect's mean picks one formula for all three channels. e = (0.2,0.2,0.2) gives m ≈
        // 0.2 and so 2ab; a bright effect takes the other branch.
        float m = (e.r + e.g + e.b) * 0.33333f;
        if (m < 0.5f) return PerChannel(o, e, [](float a, float b) { return 2.0f * a * b; });
        return PerChannel(o, e, [](float a, float b) { return 1.0f - 2.0f * (1.0f - a) * (1.0f - b); });
    }
    case 31: return PerChannel(o, e, [](float a, float b) { return b * (1.0f - b) + a; });
    // Modes 32 to 34 weight the effect by the source's brightness. A dark source takes most of the
    // effect in 32, a mid-grey source in 33, and a bright source in 34.
    case 32: return Weighted(o, e, 1.0f - Mean333(o));
    case 33: return Weighted(o, e, 1.0f - 2.0f * std::fabs(0.5f - Mean333(o)));
    case 34: return Weighted(o, e, Mean333(o));
    case 35: {
        // Raising r to the fourth power favours grey sources. Red (spread ≈ 0.444) gives r ≈ 0.556
        // and a weight of about 0.096; grey gives a weight near 1.
        float r = 1.0f - ColourSpread(o);
        float r2 = r * r;
        return Weighted(o, e, r2 * r2);
    }
    // The fourth root favours colourful sources. Red gives a weight of about 0.816, and grey gives
    // nearly 0.
    case 36: return Weighted(o, e, std::sqrt(std::sqrt(ColourSpread(o))));
    // Modes 37 to 39 take one channel from the effect; modes 40 to 42 keep one channel of the
    // source and take the other two from the effect.
    case 37: return MP_Color{e.r, o.g, o.b};
    case 38: return MP_Color{o.r, e.g, o.b};
    case 39: return MP_Color{o.r, o.g, e.b};
    case 40: return MP_Color{o.r, e.g, e.b};
    case 41: return MP_Color{e.r, o.g, e.b};
    case 42: return MP_Color{e.r, e.g, o.b};
    case 43: {
        // Squaring sharpens the preference. A source mean of 0.25 gives weight 0.5625 here, and
        // 0.0625 in mode 44.
        float w = 1.0f - Mean333(o);
        return Weighted(o, e, w * w);
    }
    case 44: {
        float w = Mean333(o);
        return Weighted(o, e, w * w);
    }
    case 45: return PerChannel(o, e, [](float a, float b) { return MP_Minf(a + b, 1.0f); });
    case 46: {
        // The effect is scaled by the source's darkness before adding, so a white source (k ≈ 0)
        // gets almost nothing added.
        float k = 1.0f - Mean333(o);
        return PerChannel(o, e, [k](float a, float b) { return MP_Minf(a + k * b, 1.0f); });
    }
    case 47:
        return PerChannel(o, e, [](float a, float b) { return MP_Minf(b + std::fabs(b - a), 1.0f); });
    // type - 50 and type - 60 give offsets 0..8, the same offsets as in CombineHueSatValue for
    // both colour models.
    case 50: case 51: case 52: case 53: case 54: case 55: case 56: case 57: case 58:
        return CombineHueSatValue(type - 50, ToHsv(o), ToHsv(e), FromHsv);
    case 60: case 61: case 62: case 63: case 64: case 65: case 66: case 67: case 68:
        return CombineHueSatValue(type - 60, ToHsl(o), ToHsl(e), FromHsl);
    default:
        return e;  // 0, negatives and every number the catalogue does not list
    }
}

// --- The layer-mode list of the post-processing dock ------------------------------------------

namespace {

// Index = mode number; null for unlisted numbers.
constexpr const char* kLayerModeLabels[MP_LAYER_MODE_COUNT] = {
    "Blendmode Normal",                      // 0
    "Blendmode Aufhellen",                   // 1
    "Blendmode Abdunkeln",                   // 2
    "Blendmode Multiplizieren",              // 3
    "Blendmode Durchschnitt",                // 4
    "Blendmode Länge",                       // 5
    "Blendmode Doppelte Stärke",             // 6
    "Blendmode Differenz",                   // 7
    "Blendmode Negation",                    // 8
    "Blendmode Negativ Multiplizieren",      // 9
    "Blendmode Ausschluss",                  // 10
    "Blendmode Quadratische Division",       // 11
    "Blendmode Weiches Licht",               // 12
    "Blendmode Hartes Licht",                // 13
    "Blendmode Farbig abwedeln",             // 14
    "Blendmode Farbig nachbelichten",        // 15
    "Blendmode Linear abwedeln",             // 16
    "Blendmode Linear nachbelichten",        // 17
    "Blendmode Lineares Licht",              // 18
    "Blendmode Strahlendes Licht",           // 19
    "Blendmode Lichtpunkt",                  // 20
    "Blendmode Harte Mischung",              // 21
    "Blendmode Reflektieren",                // 22
    "Blendmode Leuchten",                    // 23
    "Blendmode Phoenix",                     // 24
    "Blendmode Division",                    // 25
    "Blendmode Kubisch",                     // 26
    "Blendmode Euklidisch",                  // 27
    "Blendmode Farbe expandieren",           // 28
    "Blendmode Farbe komprimieren",          // 29
    "Blendmode Überblenden",                 // 30
    "Blendmode Invers Addieren",             // 31
    "Blendmode Schatten dominieren",         // 32
    "Blendmode Mitteltöne dominieren",       // 33
    "Blendmode Lichter dominieren",          // 34
    "Blendmode Graustufen dominieren",       // 35
    "Blendmode Farben dominieren",           // 36
    "Blendmode Rotkanal",                    // 37
    "Blendmode Grünkanal",                   // 38
    "Blendmode Blaukanal",                   // 39
    "Blendmode kein Rotkanal",               // 40
    "Blendmode kein Grünkanal",              // 41
    "Blendmode kein Blaukanal",              // 42
    "Blendmode tiefe Schatten",              // 43
    "Blendmode helle Lichter",               // 44
    "Blendmode Addieren",                    // 45
    "Blendmode begrenzt Addieren",           // 46
    "Blendmode Differenz Addieren",          // 47
    nullptr,                                 // 48
    nullptr,                                 // 49
    "Blendmode HSV Farbton",                 // 50
    "Blendmode HSV Sättigung",               // 51
    "Blendmode HSV Farbe",                   // 52
    "Blendmode HSV Luminanz",                // 53
    "Blendmode HSV Geometrisch",             // 54
    "Blendmode HSV Minimum Luminanz",        // 55
    "Blendmode HSV Maximum Luminanz",        // 56
    "Blendmode HSV Minimum Farbe",           // 57
    "Blendmode HSV Maximum Farbe",           // 58
    nullptr,                                 // 59
    "Blendmode HSL Farbton",                 // 60
    "Blendmode HSL Sättigung",               // 61
    "Blendmode HSL Farbe",                   // 62
    "Blendmode HSL Luminanz",                // 63
    "Blendmode HSL Geometrisch",             // 64
    "Blendmode HSL Minimum Luminanz",        // 65
    "Blendmode HSL Maximum Luminanz",        // 66
    "Blendmode HSL Minimum Farbe",           // 67
    "Blendmode HSL Maximum Farbe",           // 68
};

// A short alias so that the group breaks stand out in the order table below.
constexpr int32_t S = MP_LAYER_MODE_SEPARATOR;
// Grouped by kind rather than sorted by number; each S marks a separator line between two groups.
constexpr int32_t kLayerModeListOrder[] = {
    0,  1,  2,  4,  S, 45, 46, 47, S, 3,  5,  6,  26, 27, 30, S, 7,  8,  10, 31, S,
    9,  12, 13, 18, 19, 20, S, 14, 15, 16, 17, S, 22, 23, 28, 29, 21, S, 11, 24, 25,
    S,  43, 32, 33, 34, 44, S, 35, 36, S, 37, 38, 39, S, 40, 41, 42, S, 50, 51, 52,
    53, S,  54, 55, 56, 57, 58, S, 60, 61, 62, 63, S, 64, 65, 66, 67, 68,
};

}  // namespace

const char* MP_LayerModeLabel(int32_t mode) {
    // The bounds check comes before indexing. Inside the range, the numbers 48, 49 and 59 still
    // give null from the table itself.
    if (mode < 0 || mode >= MP_LAYER_MODE_COUNT) return nullptr;
    return kLayerModeLabels[mode];
}

// The span's length is deduced from the array type, so entries added to the table are picked up
// without a separate count.
std::span<const int32_t> MP_LayerModeListOrder() { return kLayerModeListOrder; }
