/*
 * Implements the out-of-line helpers declared with it: normalising a 3-vector, sorting 16-bit
 * values in place, converting between RGB and HSV or HSL, and weighting an HSV colour as skin, sky
 * or grass. The sort pairs a quicksort that recurses into the left part and loops on the right
 * with an insertion sort for short ranges. The conversions build on MP_Minf and MP_Maxf from the
 * header. MP_HSLtoRGB gets each channel from MP_HueToRGB, with the hue shifted by a third for red
 * and blue. Each tone weight combines a triangular hue window with curves of saturation and value;
 * the tolerance d widens the window and flattens the result.
 */
#include "Scalar.h"

#include <utility>

void MP_Normalize3(float x, float y, float z, float* ox, float* oy, float* oz) {
    float len = std::sqrt(x * x + y * y + z * z);
    // The negated test is also true for a NaN length, so zero and NaN input yield the fixed
    // diagonal instead of dividing by zero.
    if (!(len > 0.0f)) {
        *ox = *oy = *oz = 0.57735f;
        return;
    }
    *ox = x / len;
    *oy = y / len;
    *oz = z / len;
}

void MP_InsertionSortUShort(uint16_t* a, int32_t first, int32_t end) {
    for (int32_t i = first + 1; i < end; ++i) {
        uint16_t v = a[i];
        int32_t j = i - 1;
        while (j >= first && a[j] > v) {
            a[j + 1] = a[j];
            --j;
        }
        a[j + 1] = v;
    }
}

void MP_QuickSortUShort(uint16_t* a, int32_t first, int32_t last) {
    if (first >= last) return;
    // Ranges of 16 or more values are partitioned around the middle value. The left part is sorted
    // by recursion and the right part by the next pass of this loop.
    while (last - first > 15) {
        const uint16_t pivot = a[(first + last) / 2];
        int32_t i = first, j = last;
        while (i <= j) {
            while (a[i] < pivot) ++i;
            while (pivot < a[j]) --j;
            if (i <= j) {
                std::swap(a[i], a[j]);
                ++i;
                --j;
            }
        }
        if (first < j) MP_QuickSortUShort(a, first, j);
        if (i < last)
            first = i;
        else
            return;
    }
    // The remainder holds at most 16 values and is sorted by insertion; that function takes an
    // exclusive end, hence last + 1.
    MP_InsertionSortUShort(a, first, last + 1);
}

void MP_RGBtoSV(float r, float g, float b, float* s, float* v) {
    float mx = MP_Maxf(r, MP_Maxf(g, b));
    if (mx == 0.0f) {
        *s = 0.0f;
        *v = 0.0f;
        return;
    }
    float mn = MP_Minf(r, MP_Minf(g, b));
    float d = mx - mn;
    if (!(d > 0.0f)) d = 0.001f;
    *s = d / mx;
    *v = mx;
}

void MP_RGBtoHSV(float r, float g, float b, float* h, float* s, float* v) {
    float k = 0.0f;
    // Swaps move the largest channel into r while k carries the hue offset for that case. For pure
    // blue (0, 0, 1) there are two swaps and k goes to -1, then 2/3; chroma is 1, so h = 2/3.
    if (g < b) {
        std::swap(g, b);
        k = -1.0f;
    }
    if (r < g) {
        std::swap(r, g);
        k = -2.0f / 6.0f - k;
    }
    // The 1e-20 terms keep grey and black from dividing by zero: grey (0.5, 0.5, 0.5) gives chroma
    // 0, h = 0 and s = 0.
    float chroma = r - MP_Minf(g, b);
    *h = std::fabs(k + (g - b) / (6.0f * chroma + 1e-20f));
    *s = chroma / (r + 1e-20f);
    *v = r;
}

void MP_HSVtoRGB(float h, float s, float v, float* r, float* g, float* b) {
    if (s == 0.0f) {
        *r = *g = *b = v;
        return;
    }
    // A hue outside [0, 1) is brought into range, so every hue writes all three outputs.
    if (!std::isfinite(h)) h = 0.0f;
    if (h < 0.0f || h >= 1.0f) {
        h -= std::floor(h);
        if (!(h < 1.0f)) h = 0.0f;
    }
    float x = h * 6.0f;
    float fl = std::floor(x);
    int sector = static_cast<int>(fl);  // 0..6 after the wrap
    float f = x - fl;
    // A hue just below 1 can round to x = 6.0 in float; that case is treated as sector 0.
    if (sector >= 6) sector = 0;
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    // Example h = 0.5, s = 1, v = 1: x = 3 and f = 0, so p = 0, q = 1 and t = 0, and sector 3
    // writes cyan (0, 1, 1).
    switch (sector) {
    case 0: *r = v; *g = t; *b = p; break;
    case 1: *r = q; *g = v; *b = p; break;
    case 2: *r = p; *g = v; *b = t; break;
    case 3: *r = p; *g = q; *b = v; break;
    case 4: *r = t; *g = p; *b = v; break;
    default: *r = v; *g = p; *b = q; break;
    }
}

void MP_RGBtoHSL(float r, float g, float b, float* h, float* s, float* l) {
    float mn = MP_Minf(r, MP_Minf(g, b));
    float mx = MP_Maxf(r, MP_Maxf(g, b));
    *l = (mn + mx) / 2.0f;
    if (mn == mx) {
        *h = 0.0f;
        *s = 0.0f;
        return;
    }
    // Example (1, 0.5, 0): l = 0.5, which is not above 0.5, so s = 1 / 1 = 1. The red branch gives
    // hh = 0.5, so h = 0.5 / 6 ≈ 0.083.
    float d = mx - mn;
    *s = *l > 0.5f ? d / (2.0f - mx - mn) : d / (mx + mn);
    float hh;
    if (r == mx)
        hh = (g - b) / d + (g < b ? 6.0f : 0.0f);
    else if (g == mx)
        hh = (b - r) / d + 2.0f;
    else
        hh = (r - g) / d + 4.0f;
    *h = hh / 6.0f;
}

float MP_HueToRGB(float p, float q, float t) {
    // One shift of 1 brings the offsets -1/3 .. 4/3 that MP_HSLtoRGB passes back into 0..1.
    if (t < 0.0f) t += 1.0f;
    if (t > 1.0f) t -= 1.0f;
    if (t < 1.0f / 6.0f) return p + (q - p) * 6.0f * t;
    if (t < 0.5f) return q;
    if (t < 2.0f / 3.0f) return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

void MP_HSLtoRGB(float h, float s, float l, float* r, float* g, float* b) {
    if (s == 0.0f) {
        *r = *g = *b = l;
        return;
    }
    float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    float p = 2.0f * l - q;
    *r = MP_HueToRGB(p, q, h + 1.0f / 3.0f);
    *g = MP_HueToRGB(p, q, h);
    *b = MP_HueToRGB(p, q, h - 1.0f / 3.0f);
}

float MP_CalcSkinToneWeight(float h, float s, float v, float d) {
    // Shifting by 0.03 and wrapping places reds just below 1 next to 0. The window is centred at
    // 0.113, which is an unshifted hue of 0.083.
    float e = h + 0.03f;
    if (e >= 1.0f) e -= 1.0f;
    // The half-width is 0.0565 at d = 0 and 0.113 at d = 1. Example h = 0.083, s = 0.35, v = 0.6,
    // d = 0: e = 0.113, a = 1, b = 1 and c = 1, so the weight is 1.
    float w = (0.5f * d + 0.5f) * 0.113f;
    if (e < 0.113f - w || e > 0.113f + w) return 0.0f;
    float a = 1.0f - std::fabs(0.113f - e) / w;
    float g = std::fabs(0.35f - s);
    float b = s < 0.35f ? a * std::sqrt(1.0f - g / 0.35f) : a * (1.0f - g / 0.65f);
    float c = v < 0.6f ? (1.0f - std::fabs(0.6f - v) / 0.6f) * b : b;
    // The exponent falls from 1 at d = 0 to 0.15 at d = 1, which lifts weights between 0 and 1
    // toward 1.
    return std::pow(c, (1.0f - d) * 0.85f + 0.15f);
}

float MP_CalcSkyToneWeight(float h, float s, float v, float d) {
    float w = (0.5f * d + 0.5f) * 0.125f;
    if (h < 0.6f - w || h > 0.6f + w) return 0.0f;
    float a = 1.0f - std::fabs(0.6f - h) / w;
    float g = std::fabs(0.7f - s);
    float b = s < 0.7f ? 1.0f - g / 0.7f : std::sqrt(1.0f - g / 0.3f);
    float c;
    // The value factor is 0 below 0.1, follows a cubic ramp up to 0.45 and is linear above. At v =
    // 0.45 both forms give a*b*0.35/0.9, so the curve is continuous.
    if (v < 0.1f) {
        c = 0.0f;
    } else {
        float o = v - 0.1f;
        if (v >= 0.45f)
            c = o * a * b / 0.9f;
        else
            c = a * b * o * o * o / (0.9f * 0.35f * 0.35f);
    }
    return std::pow(c, (1.0f - d) * 0.8f + 0.2f);
}

float MP_CalcGrassToneWeight(float h, float s, float v, float d) {
    float w = (0.5f * d + 0.5f) * 0.173f;
    if (h < 0.31f - w || h > 0.31f + w) return 0.0f;
    // Saturation enters through a square root above a floor of 0.025 and value through a fourth
    // root above 0.03, so pixels at or below those floors weigh 0.
    float a = s > 0.025f ? std::sqrt((s - 0.025f) / 0.975f) * (1.0f - std::fabs(0.31f - h) / w) : 0.0f;
    float c = v > 0.03f ? std::sqrt(std::sqrt((v - 0.03f) / 0.97f)) * a : 0.0f;
    return std::pow(c, (1.0f - d) * 0.8f + 0.2f);
}
