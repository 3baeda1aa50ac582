// Tone-reduction effects: posterize, the pop-art poster, the luminance-driven hue rotation
// ("psycho") and the halftone dot screen.
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "EffectsCommon.h"
#include "PatternEffects.h"
#include "engine/core/Progress.h"
#include "engine/blocks/Spline.h"

using namespace mp_effects;

// Forwards the task unchanged to MP_BlendPassGeometry4.
void MP_MT_BlendEffectImage(TaskFuncParams task) { MP_BlendPassGeometry4(task); }

// Computes the gain that scales level i down to the bottom of its step of width q: c = i/65535,
// rem = c mod q, then (c - rem)/c is mapped into 0.005..0.995. For example, i = 45875 (c ≈ 0.7)
// with q = 0.3 gives rem ≈ 0.1 and 0.6/0.7 ≈ 0.857, so the gain is ≈ 0.854. i <= 0 returns 0 so
// there is no division by zero.
float MP_PosterizeGain(int32_t i, float q) {
    if (i <= 0) return 0.0f;
    const double c = double(i) / 65535.0;
    const double rem = double(float(std::fmod(c, double(q))));
    return float(((c - rem) / c) * 0.99 + 0.005);
}

namespace {

// Fills a 65536-entry gain table in table stripes.
void FillPosterizeTable(float* table, float q) {
    // MP_ForTable hands out index ranges of the 65536 entries. Each entry depends only on its own
    // index, so the ranges can be filled in any order.
    MP_ForTable([&](int32_t first, int32_t end) {
        for (int32_t i = first; i < end; ++i) table[i] = MP_PosterizeGain(i, q);
    });
}

// Hue in degrees (0..360), saturation and value of a colour, as the pop-art effects use them.
struct Hsv {
    float h, s, v;
};
// The hue sector follows the largest channel, and ties favour red, then green. Black returns all
// zeros. For greys, delta is forced to 0.001, so the hue comes out 0 and the saturation near 0.
inline Hsv ToHsv(float r, float g, float b) {
    const float mx = MP_Maxf(MP_Maxf(r, g), b);
    const float mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
    float delta = mx - mn;
    // The negated test also catches NaN.
    if (!(delta > 0.0f)) delta = 0.001f;
    if (!(mx > 0.0f)) return {0.0f, 0.0f, 0.0f};
    const float s = delta / mx;
    float h;
    if (mx == r) h = (g - b) / delta;
    else if (mx == g) h = (b - r) / delta + 2.0f;
    else h = (r - g) / delta + 4.0f;
    h *= 60.0f;
    if (h < 0.0f) h += 360.0f;
    return {h, s, MP_Clampf(mx, 0.0f, 1.0f)};
}
inline MP_Color FromHsv(float h, float s, float v) {
    const float x = h * 0.016666666f;
    float fl = std::floor(x);
    // Only a NaN floor fails the self-comparison. It becomes sector 0, and the sector is further
    // limited to 0..5 so the switch always has a case.
    if (!(fl == fl)) fl = 0.0f;
    const float f = x - fl;
    int32_t sector = int32_t(MP_Clampf(fl, 0.0f, 5.0f));
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}
// A hue brought into 0..360 by whole turns (non-finite hues count as 0).
inline float WrapHue(float h) {
    if (!std::isfinite(h)) return 0.0f;
    // Very large hues are first reduced by fmod. After that, the loops below run at most ten
    // times.
    if (h < -3600.0f || h > 3600.0f) h = std::fmod(h, 360.0f);
    while (h < 0.0f) h += 360.0f;
    while (h >= 360.0f) h -= 360.0f;
    return h;
}
// The index is masked to 16 bits, so it always stays inside a 65536-entry table.
inline int32_t LumIndex(float lum) { return TruncInt(lum * 65535.0f) & 0xFFFF; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Posterize: the luminance is cut into steps of q and each pixel's colour scaled to its step
// (the hue is kept). Index n = (wr R + wg G + wb B) >> 14 with 14-bit weights.

int32_t MP_calcPixelPosterize(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              MP_Params* params) {
    // Slider 0 gives steps of 0.302, and slider 1 gives the finest steps of 0.005.
    const float q = (0.3f - 0.3f * Slider(params->p[0][0])) * 0.99f + 0.005f;
    // The luminance weights are 14-bit fixed point, where 1.0 maps to 16384. The index sum is
    // shifted back by 14 bits.
    const int32_t wr = TruncInt(MP_Clampf(params->lumr, 0.0f, 1.0f) * 16384.0f);
    const int32_t wg = TruncInt(MP_Clampf(params->lumg, 0.0f, 1.0f) * 16384.0f);
    const int32_t wb = TruncInt(MP_Clampf(params->lumb, 0.0f, 1.0f) * 16384.0f);
    MP_OperatorRows rows;
    rows.layerRow = 1;
    rows.geometryRow = 2;
    rows.progressStep = 4;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    std::vector<float> table;
    if (!AllocTable(table)) return MP_OUTOFMEMORY;
    FillPosterizeTable(table.data(), q);
    const float* T = table.data();
    auto index = [&](int32_t r, int32_t g, int32_t b) {
        // The products are formed in 64 bits so that three full-range channels cannot overflow.
        const int64_t n = (int64_t(wr) * r + int64_t(wg) * g + int64_t(wb) * b) >> 14;
        return n > 65535 ? 65535 : int32_t(n);  // weights summing above 1 in a damaged record
    };
    // Both forms apply the same gain. The float form rounds each channel to 16 bits before
    // indexing, so it looks up the same table entry as plainRow does.
    auto effect = [&](int32_t, int32_t, MP_Color s) -> MP_Color {
        const float g = T[index(int32_t(std::lround(s.r * 65535.0f)), int32_t(std::lround(s.g * 65535.0f)),
                                int32_t(std::lround(s.b * 65535.0f)))];
        return {MP_Minf(1.0f, g * s.r), MP_Minf(1.0f, g * s.g), MP_Minf(1.0f, g * s.b)};
    };
    auto plainRow = [&](int32_t, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < width; ++x, s += 3, d += 3) {
            const float g = T[index(s[0], s[1], s[2])];
            for (int c = 0; c < 3; ++c) d[c] = uint16_t(TruncInt(MP_Minf(65535.0f, g * float(s[c]))));
        }
    };
    rc = frame.RunPixelPass(effect, plainRow);
    if (rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// ---------------------------------------------------------------------------------------------
// Popart: t x t tiles of the picture, each with its own hue rotation, a saturation shift and
// posterized tones.

int32_t MP_calcPixelPopart(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                           MP_Params* params) {
    // The tile count per side runs from 1 (slider 0) to trunc(10.01) = 10 (slider 1).
    const int32_t t = TruncInt(Slider(params->p[0][0]) * 9.01f + 1.0f);
    const float hueShift = (Slider(params->p[1][0]) - 0.5f) * 360.0f;
    const float satShift = 2.0f * Slider(params->p[2][0]) - 1.0f;
    const float spread = 10.0f * Slider(params->p[3][0]) + 1.0f;
    const float q = (0.5f - 0.5f * Slider(params->p[4][0])) * 0.99f + 0.005f;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    std::vector<float> table;
    if (!AllocTable(table)) return MP_OUTOFMEMORY;
    const float* T = table.data();
    // Tile o gets the hue offset (o x tileStep - 0.4) x 360. For example, t = 2 and spread 1 give
    // a step of 0.2, so tiles 0..3 are turned by -144, -72, 0 and 72 degrees.
    const float tileStep = 0.8f * spread / float(t * t);
    const int64_t W = width, H = height;
    auto effect = [&](int32_t x, int32_t y, MP_Color) -> MP_Color {
        int32_t col = 0, row = 0;
        // col counts the k in 1..9 with t·x >= k·W, which is floor(t·x/W) limited to 9. That limit
        // is enough because t is at most 10. For example, t = 2, W = 100, x = 50 gives col 1.
        for (int32_t k = 1; k <= 9; ++k) {
            if (int64_t(t) * x >= k * W) ++col;
            if (int64_t(t) * y >= k * H) ++row;
        }
        const int32_t o = col + t * row;
        const float tileHue = (float(o) * tileStep - 0.4f) * 360.0f;
        // u and v are t·x and t·y reduced by whole widths and heights until they are at most W and
        // H. The sample then goes through SampleColorWrap.
        int64_t u = int64_t(t) * x, v = int64_t(t) * y;
        if (u > W) {
            u -= W;
            while (u > W) u -= W;
        }
        if (v > H) {
            v -= H;
            while (v > H) v -= H;
        }
        const MP_Color s = SampleColorWrap(float(u), float(v), width, height, src);
        const float lum = lr * s.r + lg * s.g + lb * s.b;
        Hsv hsv = ToHsv(s.r, s.g, s.b);
        hsv.s = MP_Clampf(hsv.s + satShift, 0.001f, 1.0f);
        const MP_Color c = FromHsv(WrapHue(hsv.h + tileHue + hueShift), hsv.s, hsv.v);
        // The tone gain is chosen by the pixel's luminance rather than per channel. All three
        // channels are scaled alike, so the hue set above is kept.
        const float g = T[LumIndex(lum)];
        return {MP_Minf(1.0f, g * c.r), MP_Minf(1.0f, g * c.g), MP_Minf(1.0f, g * c.b)};
    };
    MP_OperatorRows rows;
    rows.layerRow = 5;
    rows.geometryRow = 6;
    rows.progressStep = 8;
    // The tiles read the source anywhere: the result goes through a block.
    return RunIntoResultBlock(width, height, src, dst, params, rows, [&](MP_DriverFrame& frame) {
        // The posterize table is filled inside the callback, before the pixel pass reads it.
        FillPosterizeTable(table.data(), q);
        return frame.RunPixelPass(effect);
    });
}

// ---------------------------------------------------------------------------------------------
// Psycho: the hue turns with the luminance, the saturation shifts and the result is mixed in
// through a curve over the luminance.

int32_t MP_calcPixelPsycho(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                           MP_Params* params) {
    const float hueShift = (Slider(params->p[0][0]) - 0.5f) * 360.0f;
    const float satShift = 2.0f * Slider(params->p[1][0]) - 1.0f;
    // k is the number of full hue turns across the luminance range. Luminance 0.5 is not turned,
    // and with k = 10 luminance 0.6 turns by 360 degrees.
    const float k = 10.0f * Slider(params->p[2][0]);
    float cx[6], cy[6];
    // Row 3 holds six curve points as interleaved x, y pairs.
    for (int i = 0; i < 6; ++i) {
        cx[i] = Slider(params->p[3][2 * i]);
        cy[i] = Slider(params->p[3][2 * i + 1]);
    }
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    std::vector<float> table;
    if (!AllocTable(table)) return MP_OUTOFMEMORY;
    const float* T = table.data();
    auto effect = [&](int32_t, int32_t, MP_Color c0) -> MP_Color {
        const float lum = lr * c0.r + lg * c0.g + lb * c0.b;
        Hsv hsv = ToHsv(c0.r, c0.g, c0.b);
        hsv.s = MP_Clampf(hsv.s + satShift, 0.001f, 1.0f);
        const MP_Color c1 = FromHsv(WrapHue(hsv.h + (lum - 0.5f) * k * 360.0f + hueShift), hsv.s, hsv.v);
        const float s = T[LumIndex(lum)];
        // The spline value s is the mix weight: 1 gives the rotated colour and 0 keeps the
        // original. It is used as the table gives it.
        return {s * c1.r + (1.0f - s) * c0.r, s * c1.g + (1.0f - s) * c0.g, s * c1.b + (1.0f - s) * c0.b};
    };
    MP_OperatorRows rows;
    rows.layerRow = 4;
    rows.geometryRow = 5;
    rows.progressStep = 8;
    return RunIntoResultBlock(width, height, src, dst, params, rows, [&](MP_DriverFrame& frame) {
        float* tab = table.data();
        MP_ForTable([&](int32_t first, int32_t end) {
            // The table is filled with the cubic spline through the six points before the pixel
            // pass reads it.
            MP_cubicSplineTable(first, end, tab, cx[0], cx[1], cx[2], cx[3], cx[4], cx[5], cy[0], cy[1], cy[2],
                                cy[3], cy[4], cy[5]);
        });
        return frame.RunPixelPass(effect);
    });
}

// ---------------------------------------------------------------------------------------------
// Halftone: a screen of round dots on a lattice turned by 45 degrees (cell step 2f), each dot
// darkening the picture by a factor that rises from 1 - m at its centre to 1 at its rim, with a
// radius K = e x 1.414 x ((65535 - mean) / 65535)^((gamma + 1)^2) from the cell's mean
// luminance (R + 2G + B) / 4. Means and dots always read the untouched source, so the picture
// does not depend on whether the call runs in place.

int32_t MP_calcPixelHalftone(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             MP_Params* params) {
    const float preview = PreviewScale(params);
    // e is the dot scale in pixels, from 2 at slider 0 up to 48 x preview + 2. The cell half-size
    // f = trunc(e + 0.05), so e = 2 gives f = 2 and a cell step of 4.
    const float e = Slider(params->p[0][0]) * 48.0f * preview + 2.0f;
    const int32_t f = TruncInt(e + 0.05f);
    const float m = Slider(params->p[1][0]);  // softness 0..1: the factor never goes negative
    const float g1 = Slider(params->p[2][0]) + 1.0f;
    // The exponent (gamma + 1)^2 runs from 1 to 4. Higher values shrink dots in bright cells
    // faster.
    const double exponent = double(g1) * double(g1);
    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    // An empty picture finishes before any allocation.
    if (width <= 0 || height <= 0) return frame.Finish();
    size_t bytes = 0;
    if (__builtin_mul_overflow(size_t(width), size_t(height), &bytes) ||
        __builtin_mul_overflow(bytes, size_t(6), &bytes))
        return MP_OUTOFMEMORY;
    std::unique_ptr<uint16_t, void (*)(void*)> block(static_cast<uint16_t*>(MP_AllocateLarge(bytes)), &std::free);
    if (!block) return MP_OUTOFMEMORY;
    uint16_t* target = block.get();
    // The block starts as a copy of the source, so pixels outside every dot keep their values.
    std::memcpy(target, src, bytes);
    const size_t stride = size_t(width) * 3;

    // The screen runs on the calling thread.
    int32_t rowIndex = 0;
    // Centres start up to 2f outside the image so that dots near the edges still cover border
    // pixels. Alternate rows start f apart, which gives the turned lattice.
    for (int64_t cy = -2 * int64_t(f); cy < int64_t(height) + 2 * f; cy += 2 * f, ++rowIndex) {
        const int64_t startX = (rowIndex % 2 == 0) ? -int64_t(f) : -2 * int64_t(f);
        for (int64_t cx = startX; cx < int64_t(width) + 2 * f; cx += 2 * f) {
            // The mean is taken over the cell's (2f + 1)-square window, clipped to the image.
            const int64_t ya = cy - f < 0 ? 0 : cy - f, yb = cy + f > height - 1 ? height - 1 : cy + f;
            const int64_t xa = cx - f < 0 ? 0 : cx - f, xb = cx + f > width - 1 ? width - 1 : cx + f;
            if (ya > yb || xa > xb) continue;
            uint64_t sum = 0;
            for (int64_t y = ya; y <= yb; ++y) {
                const uint16_t* s = src + size_t(y) * stride + size_t(xa) * 3;
                for (int64_t x = xa; x <= xb; ++x, s += 3) sum += (uint32_t(s[0]) + 2u * s[1] + s[2]) >> 2;
            }
            const uint64_t mean = sum / uint64_t((yb - ya + 1) * (xb - xa + 1));
            // Black (mean 0) gives the largest dot, K = e x 1.414, and white gives K = 0. For
            // example, e = 10, exponent 1 and a mid-grey mean give K ≈ 7.07.
            const float K = float(double(e) * 1.414 * std::pow(double(65535 - int64_t(mean)) / 65535.0, exponent));
            // Dots no larger than the preview scale are skipped. The negated test also skips a NaN
            // K.
            if (!(K > preview)) continue;
            const int64_t r = int64_t(K);
            const int64_t K2 = int64_t(K * K);
            // The factor is 14-bit fixed point: d2 x slope + base. At the centre it is (1 - m) x
            // 16384, and near the rim (d2 → K²) it approaches 16384, which is 1.0. For example, m
            // = 0.5 halves the channel at the centre.
            const float slope = m * 16384.0f / (K * K);
            const float base = (1.0f - m) * 16384.0f;
            const int64_t y0 = cy - r < 0 ? 0 : cy - r, y1 = cy + r > height - 1 ? height - 1 : cy + r;
            const int64_t x0 = cx - r < 0 ? 0 : cx - r, x1 = cx + r > width - 1 ? width - 1 : cx + r;
            for (int64_t y = y0; y <= y1; ++y) {
                const uint16_t* s = src + size_t(y) * stride + size_t(x0) * 3;
                uint16_t* o = target + size_t(y) * stride + size_t(x0) * 3;
                for (int64_t x = x0; x <= x1; ++x, s += 3, o += 3) {
                    const int64_t d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                    if (d2 >= K2) continue;
                    const uint32_t factor = uint32_t(TruncInt(float(d2) * slope + base));
                    // Each write scales the untouched source, so where dots overlap the later dot
                    // replaces the earlier one instead of darkening it twice.
                    for (int c = 0; c < 3; ++c) o[c] = uint16_t((uint32_t(s[c]) * factor) >> 14);
                }
            }
        }
        // Progress is reported only on screen rows whose centre is a non-negative multiple of
        // 1024.
        if (cy >= 0 && cy % 1024 == 0) MP_ReportProgress(double(cy), double(height));
    }

    // Without blending, Finish runs first and then the finished screen is copied over the
    // destination. Because the screen lives in a private block, an in-place call works.
    if (!frame.Blending()) {
        rc = frame.Finish();
        if (rc != MP_SUCCESS) return rc;
        std::memcpy(dst, target, bytes);
        return MP_SUCCESS;
    }
    // With blending, the source is the base and the screen is the effect. The geometry row 4 and
    // progress step 8 match the frame's rows.
    MP_BlendPassJob job;
    job.base = src;
    job.effect = target;
    job.output = dst;
    job.width = width;
    job.height = height;
    job.layerMode = frame.Layer().mode;
    job.opacity = frame.Layer().opacity;
    job.geometryRow = 4;
    rc = MP_RunBlendPass(job, frame.Params(), 8);
    if (rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
