// Pixel samplers: read an RGB48 or 8-bit RGB image at a floating-point position, nearest or
// bilinear in 14-bit fixed point, with the image edge clamped, limited or wrapped. Pure
// functions (the weighted members also read the interpolation curve), safe from any thread.
// Positions: pixel (i, j) is sampled exactly at x = i, y = j. Float results are the 16-bit
// scale value v x (65537 x 2^-32), so 65535 gives 1.0.
//
// Non-finite positions: the clamp and limit members treat NaN as 0 and limit infinities to
// +-1e9; the wrap members reject them (float results 0, stored results 0, sums unchanged).
#pragma once

#include "Tables.h"

#include <cmath>
#include <cstdint>

#include "Sample.h"

struct MP_Float3 {
    float x, y, z;
};
struct MP_Float2 {
    float x, y;
};

// The weighted members read the engine's 256-entry zoom table (14-bit weights of the far
// neighbour for a fraction of k / 255), filled by MP_UI_CalcZoomTable.

namespace mp_sampler {

constexpr double kToFloat = 65537.0 / 4294967296.0;

inline float ToFloat(int64_t v) { return static_cast<float>(static_cast<double>(v) * kToFloat); }

// NaN -> 0, infinities and huge values -> +-1e9 (their fraction is 0 anyway).
inline float Sanitize(float v) {
    if (!(v == v)) return 0.0f;
    return v < -1.0e9f ? -1.0e9f : (v > 1.0e9f ? 1.0e9f : v);
}

// Sample offsets (pixel index x 3) of the four neighbours and the 14-bit fractions.
struct Tap {
    int64_t o00, o01, o10, o11;  // (x0, y0), (x0, y1), (x1, y0), (x1, y1)
    int32_t fx, fy;
};

inline int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

inline void SetOffsets(Tap& t, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t w) {
    t.o00 = (int64_t(y0) * w + x0) * 3;
    t.o01 = (int64_t(y1) * w + x0) * 3;
    t.o10 = (int64_t(y0) * w + x1) * 3;
    t.o11 = (int64_t(y1) * w + x1) * 3;
}

// Clamp rule: integer parts limited to the image, fractions from the unlimited parts (a
// negative position that is not whole extrapolates from the first two columns or rows).
inline Tap ClampTap(float x, float y, int32_t w, int32_t h) {
    x = Sanitize(x);
    y = Sanitize(y);
    const int32_t ix = static_cast<int32_t>(x), iy = static_cast<int32_t>(y);
    const int32_t x0 = Clamp(ix, 0, w - 1), y0 = Clamp(iy, 0, h - 1);
    Tap t;
    SetOffsets(t, x0, x0 + 1 < w ? x0 + 1 : w - 1, y0, y0 + 1 < h ? y0 + 1 : h - 1, w);
    t.fx = static_cast<int32_t>((x - static_cast<float>(ix)) * 16384.0f);
    t.fy = static_cast<int32_t>((y - static_cast<float>(iy)) * 16384.0f);
    return t;
}

// Limit rule: an integer part outside 0..size - 1 (negative ones included) becomes size - 1.
inline int32_t Limit(int32_t i, int32_t size) { return (i < 0 || i > size - 1) ? size - 1 : i; }

inline Tap LimitTap(float x, float y, int32_t w, int32_t h) {
    x = Sanitize(x);
    y = Sanitize(y);
    const int32_t ix = static_cast<int32_t>(x), iy = static_cast<int32_t>(y);
    const int32_t x0 = Limit(ix, w), y0 = Limit(iy, h);
    Tap t;
    SetOffsets(t, x0, Limit(x0 + 1, w), y0, Limit(y0 + 1, h), w);
    t.fx = static_cast<int32_t>((x - static_cast<float>(ix)) * 16384.0f);
    t.fy = static_cast<int32_t>((y - static_cast<float>(iy)) * 16384.0f);
    return t;
}

// Wrap rule: the coordinate is brought into 0..size with fmod; the neighbour after the last
// column (row) is the first. Returns false for a non-finite coordinate.
inline bool WrapAxis(float v, int32_t size, int32_t& i0, int32_t& i1, int32_t& f) {
    if (!std::isfinite(v)) return false;
    const float s = static_cast<float>(size);
    v = std::fmod(v, s);
    if (v < 0.0f) v += s;
    int32_t i = static_cast<int32_t>(v);
    f = static_cast<int32_t>((v - static_cast<float>(i)) * 16384.0f);
    if (i >= size) i -= size;  // v + size rounded up to size
    i0 = i;
    i1 = i + 1 == size ? 0 : i + 1;
    return true;
}

inline bool WrapTap(float x, float y, int32_t w, int32_t h, Tap& t) {
    int32_t x0, x1, y0, y1;
    if (!WrapAxis(x, w, x0, x1, t.fx) || !WrapAxis(y, h, y0, y1, t.fy)) return false;
    SetOffsets(t, x0, x1, y0, y1, w);
    return true;
}

// Vertical step first (shifted by VShift: 14 for 16-bit images, 6 for 8-bit ones, which
// widens them to the 16-bit scale), then the horizontal step shifted by 14.
template <int VShift, typename T>
inline int64_t Lerp(const T* img, const Tap& t, int c) {
    const int64_t fy = t.fy, fx = t.fx;
    const int64_t left = (int64_t(img[t.o00 + c]) * (16384 - fy) + int64_t(img[t.o01 + c]) * fy) >> VShift;
    const int64_t right = (int64_t(img[t.o10 + c]) * (16384 - fy) + int64_t(img[t.o11 + c]) * fy) >> VShift;
    return (left * (16384 - fx) + right * fx) >> 14;
}

inline int32_t ToInt(int64_t v) {
    return static_cast<int32_t>(v < INT32_MIN ? INT32_MIN : (v > INT32_MAX ? INT32_MAX : v));
}

// Weighted fraction: the fraction quantised to 1/255 and looked up in the zoom curve.
inline int32_t CurveWeight(float v, int32_t iv) {
    return MP_GetZoomTable()[static_cast<int32_t>((v - static_cast<float>(iv)) * 255.0f) & 255];
}

}  // namespace mp_sampler

// ---- RGB48, clamp ----

inline MP_Float3 MP_tex2D16intBilinear(float x, float y, int32_t w, int32_t h, const uint16_t* img) {
    using namespace mp_sampler;
    const Tap t = ClampTap(x, y, w, h);
    return {ToFloat(Lerp<14>(img, t, 0)), ToFloat(Lerp<14>(img, t, 1)), ToFloat(Lerp<14>(img, t, 2))};
}
inline float MP_tex2D16intBilinearRed(float x, float y, int32_t w, int32_t h, const uint16_t* img) {
    using namespace mp_sampler;
    return ToFloat(Lerp<14>(img, ClampTap(x, y, w, h), 0));
}
inline float MP_tex2D16intBilinearGreen(float x, float y, int32_t w, int32_t h, const uint16_t* img) {
    using namespace mp_sampler;
    return ToFloat(Lerp<14>(img, ClampTap(x, y, w, h), 1));
}
inline float MP_tex2D16intBilinearBlue(float x, float y, int32_t w, int32_t h, const uint16_t* img) {
    using namespace mp_sampler;
    return ToFloat(Lerp<14>(img, ClampTap(x, y, w, h), 2));
}
inline void MP_tex2D16intBilinearToInt(float x, float y, int32_t w, int32_t h, const uint16_t* img,
                                       int32_t* r, int32_t* g, int32_t* b) {
    using namespace mp_sampler;
    const Tap t = ClampTap(x, y, w, h);
    *r = ToInt(Lerp<14>(img, t, 0));
    *g = ToInt(Lerp<14>(img, t, 1));
    *b = ToInt(Lerp<14>(img, t, 2));
}
inline void MP_tex2D16intBilinearAddToInt(float x, float y, int32_t w, int32_t h,
                                          const uint16_t* img, int32_t* r, int32_t* g, int32_t* b) {
    using namespace mp_sampler;
    const Tap t = ClampTap(x, y, w, h);
    *r += ToInt(Lerp<14>(img, t, 0));
    *g += ToInt(Lerp<14>(img, t, 1));
    *b += ToInt(Lerp<14>(img, t, 2));
}
inline void MP_tex2D16intBilinearToShort(float x, float y, int32_t w, int32_t h,
                                         const uint16_t* img, uint16_t* r, uint16_t* g, uint16_t* b) {
    using namespace mp_sampler;
    const Tap t = ClampTap(x, y, w, h);
    *r = MP_ClampSampleInt(Lerp<14>(img, t, 0));
    *g = MP_ClampSampleInt(Lerp<14>(img, t, 1));
    *b = MP_ClampSampleInt(Lerp<14>(img, t, 2));
}
inline void MP_tex2D16intBilinearRGToShort(float x, float y, int32_t w, int32_t h,
                                           const uint16_t* img, uint16_t* r, uint16_t* g) {
    using namespace mp_sampler;
    const Tap t = ClampTap(x, y, w, h);
    *r = MP_ClampSampleInt(Lerp<14>(img, t, 0));
    *g = MP_ClampSampleInt(Lerp<14>(img, t, 1));
}
inline int32_t MP_tex2D16intBilinearGreenInt(float x, float y, int32_t w, int32_t h, const uint16_t* img) {
    using namespace mp_sampler;
    return ToInt(Lerp<14>(img, ClampTap(x, y, w, h), 1));
}

// ---- RGB48, limit ----

inline void MP_tex2D16intBilinearLimitToInt(float x, float y, int32_t w, int32_t h,
                                            const uint16_t* img, int32_t* r, int32_t* g, int32_t* b) {
    using namespace mp_sampler;
    const Tap t = LimitTap(x, y, w, h);
    *r = ToInt(Lerp<14>(img, t, 0));
    *g = ToInt(Lerp<14>(img, t, 1));
    *b = ToInt(Lerp<14>(img, t, 2));
}

// ---- RGB48, wrap ----

inline MP_Float3 MP_tex2D16intBilinearSeemless(float x, float y, int32_t w, int32_t h, const uint16_t* img) {
    using namespace mp_sampler;
    Tap t;
    if (!WrapTap(x, y, w, h, t)) return {0.0f, 0.0f, 0.0f};
    return {ToFloat(Lerp<14>(img, t, 0)), ToFloat(Lerp<14>(img, t, 1)), ToFloat(Lerp<14>(img, t, 2))};
}
inline void MP_tex2D16intBilinearSeemlessToInt(float x, float y, int32_t w, int32_t h,
                                               const uint16_t* img, int32_t* r, int32_t* g, int32_t* b) {
    using namespace mp_sampler;
    Tap t;
    if (!WrapTap(x, y, w, h, t)) {
        *r = *g = *b = 0;
        return;
    }
    *r = ToInt(Lerp<14>(img, t, 0));
    *g = ToInt(Lerp<14>(img, t, 1));
    *b = ToInt(Lerp<14>(img, t, 2));
}
inline float MP_tex2D16intBilinearSeemlessGreen(float x, float y, int32_t w, int32_t h, const uint16_t* img) {
    using namespace mp_sampler;
    Tap t;
    return WrapTap(x, y, w, h, t) ? ToFloat(Lerp<14>(img, t, 1)) : 0.0f;
}

// ---- 8-bit RGB ----

inline MP_Float3 MP_tex2D8intBilinear(float x, float y, int32_t w, int32_t h, const uint8_t* img) {
    using namespace mp_sampler;
    const Tap t = ClampTap(x, y, w, h);
    return {ToFloat(Lerp<6>(img, t, 0)), ToFloat(Lerp<6>(img, t, 1)), ToFloat(Lerp<6>(img, t, 2))};
}
inline MP_Float2 MP_tex2D8intBilinearRG(float x, float y, int32_t w, int32_t h, const uint8_t* img) {
    using namespace mp_sampler;
    const Tap t = ClampTap(x, y, w, h);
    return {ToFloat(Lerp<6>(img, t, 0)), ToFloat(Lerp<6>(img, t, 1))};
}
inline int32_t MP_tex2D8intBilinearGreenInt(float x, float y, int32_t w, int32_t h, const uint8_t* img) {
    using namespace mp_sampler;
    return ToInt(Lerp<6>(img, ClampTap(x, y, w, h), 1));
}
inline MP_Float3 MP_tex2D8intBilinearSeemless(float x, float y, int32_t w, int32_t h, const uint8_t* img) {
    using namespace mp_sampler;
    Tap t;
    if (!WrapTap(x, y, w, h, t)) return {0.0f, 0.0f, 0.0f};
    return {ToFloat(Lerp<6>(img, t, 0)), ToFloat(Lerp<6>(img, t, 1)), ToFloat(Lerp<6>(img, t, 2))};
}
inline float MP_tex2D8intBilinearSeemlessGreen(float x, float y, int32_t w, int32_t h, const uint8_t* img) {
    using namespace mp_sampler;
    Tap t;
    return WrapTap(x, y, w, h, t) ? ToFloat(Lerp<6>(img, t, 1)) : 0.0f;
}
inline int32_t MP_tex2D8intBilinearSeemlessGreenInt(float x, float y, int32_t w, int32_t h, const uint8_t* img) {
    using namespace mp_sampler;
    Tap t;
    return WrapTap(x, y, w, h, t) ? ToInt(Lerp<6>(img, t, 1)) : 0;
}

// Adds texture channels 0, 1, 2 and companion channels 0 and 2 (both 8-bit RGB of the same
// size) at the wrapped position to the five sums. Vertical step top x 256 + ((bottom - top)
// x fy >> 6), horizontal step shifted by 14.
inline void MP_tex2D8intBilinearSeemlessAccumulate(float x, float y, int32_t w, int32_t h,
                                                   const uint8_t* texture, const uint8_t* companion,
                                                   int32_t* s0, int32_t* s1, int32_t* s2,
                                                   int32_t* s3, int32_t* s4) {
    using namespace mp_sampler;
    Tap t;
    if (!WrapTap(x, y, w, h, t)) return;
    auto lerp = [&t](const uint8_t* img, int c) {
        const int32_t top0 = img[t.o00 + c], bottom0 = img[t.o01 + c];
        const int32_t top1 = img[t.o10 + c], bottom1 = img[t.o11 + c];
        const int64_t left = int64_t(top0) * 256 + ((int64_t(bottom0 - top0) * t.fy) >> 6);
        const int64_t right = int64_t(top1) * 256 + ((int64_t(bottom1 - top1) * t.fy) >> 6);
        return ToInt((left * (16384 - t.fx) + right * t.fx) >> 14);
    };
    *s0 += lerp(texture, 0);
    *s1 += lerp(texture, 1);
    *s2 += lerp(texture, 2);
    *s3 += lerp(companion, 0);
    *s4 += lerp(companion, 2);
}

// ---- weighted (alignment), clamp rule, curve weights ----

inline void MP_tex2D16intBilinearWeighted(float x, float y, int32_t w, int32_t h, const uint16_t* img,
                                          uint16_t* r, uint16_t* g, uint16_t* b) {
    using namespace mp_sampler;
    Tap t = ClampTap(x, y, w, h);
    const float sx = Sanitize(x), sy = Sanitize(y);
    t.fx = CurveWeight(sx, static_cast<int32_t>(sx));
    t.fy = CurveWeight(sy, static_cast<int32_t>(sy));
    *r = MP_ClampSampleInt(Lerp<14>(img, t, 0));
    *g = MP_ClampSampleInt(Lerp<14>(img, t, 1));
    *b = MP_ClampSampleInt(Lerp<14>(img, t, 2));
}

// Row members: one output row of w RGB48 pixels from an image of width w. The position
// advances by dx in single precision from column to column.
void MP_tex2D16intBilinearWeightedRow(float x0, float dx, float y, int32_t w, int32_t h,
                                      const uint16_t* img, uint16_t* out);
// As above, but columns whose trunc(x) lies outside 0..w - 1 are left as they were.
void MP_tex2D16intBilinearWeightedRowInside(float x0, float dx, float y, int32_t w, int32_t h,
                                            const uint16_t* img, uint16_t* out);
// Column table of 4 int32 per output column: left offset, right offset, weight, valid flag.
void MP_CalcBilinearColumnTable(float x0, float dx, int32_t w, int32_t* table);
// Rows through the column table (x0 and dx unused): every column, or valid ones only.
void MP_tex2D16intBilinearWeightedRowByTable(float x0, float dx, float y, int32_t w, int32_t h,
                                             const uint16_t* img, uint16_t* out,
                                             const int32_t* table);
void MP_tex2D16intBilinearWeightedRowByTableInside(float x0, float dx, float y, int32_t w,
                                                   int32_t h, const uint16_t* img, uint16_t* out,
                                                   const int32_t* table);

// ---- nearest ----

inline void MP_tex2D16intNearestToInt(float x, float y, int32_t w, int32_t h, const uint16_t* img,
                                      int32_t* r, int32_t* g, int32_t* b) {
    using namespace mp_sampler;
    const int32_t ix = Clamp(static_cast<int32_t>(Sanitize(x)), 0, w - 1);
    const int32_t iy = Clamp(static_cast<int32_t>(Sanitize(y)), 0, h - 1);
    const uint16_t* p = img + (int64_t(iy) * w + ix) * 3;
    *r = p[0];
    *g = p[1];
    *b = p[2];
}
inline void MP_tex2D8intNearestToInt(float x, float y, int32_t w, int32_t h, const uint8_t* img,
                                     int32_t* r, int32_t* g, int32_t* b) {
    using namespace mp_sampler;
    const int32_t ix = Clamp(static_cast<int32_t>(Sanitize(x)), 0, w - 1);
    const int32_t iy = Clamp(static_cast<int32_t>(Sanitize(y)), 0, h - 1);
    const uint8_t* p = img + (int64_t(iy) * w + ix) * 3;
    *r = p[0] * 256;
    *g = p[1] * 256;
    *b = p[2] * 256;
}
inline void MP_tex2D16intNearestLimitToInt(float x, float y, int32_t w, int32_t h,
                                           const uint16_t* img, int32_t* r, int32_t* g, int32_t* b) {
    using namespace mp_sampler;
    const int32_t ix = Limit(static_cast<int32_t>(Sanitize(x)), w);
    const int32_t iy = Limit(static_cast<int32_t>(Sanitize(y)), h);
    const uint16_t* p = img + (int64_t(iy) * w + ix) * 3;
    *r = p[0];
    *g = p[1];
    *b = p[2];
}
// Truncates first, then wraps the integer position (x = -0.5 reads column 0).
inline MP_Float3 MP_tex2D16intNearestSeemless(float x, float y, int32_t w, int32_t h, const uint16_t* img) {
    using namespace mp_sampler;
    if (!std::isfinite(x) || !std::isfinite(y)) return {0.0f, 0.0f, 0.0f};
    int32_t ix = static_cast<int32_t>(Sanitize(x)) % w;
    int32_t iy = static_cast<int32_t>(Sanitize(y)) % h;
    if (ix < 0) ix += w;
    if (iy < 0) iy += h;
    const uint16_t* p = img + (int64_t(iy) * w + ix) * 3;
    return {ToFloat(p[0]), ToFloat(p[1]), ToFloat(p[2])};
}
