// Fractal and pattern effects: the underwater fade, the Mandelbrot set, the 16-colour
// home-computer look and the kaleidoscope.
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "EffectsCommon.h"
#include "PatternEffects.h"
#include "engine/core/Progress.h"
#include "engine/tone/ToneComposites.h"

using namespace mp_effects;

// ---------------------------------------------------------------------------------------------
// UnderWater: red, then green, then blue fade with a depth that grows down the picture. Each
// channel keeps a 14-bit factor 16384 - trunc(clamp(1.5 (r - start), 0, 1) x 16384), with
// r = y / height x 0.2 + depth and the starts 0, 0.25 and 0.5.

namespace {
struct WaterFactors {
    int32_t f[3];
};
inline WaterFactors WaterRow(int32_t y, int32_t height, float depth) {
    const float r = float(y) / float(height) * 0.2f + depth;
    WaterFactors w;
    const float starts[3] = {0.0f, 0.25f, 0.5f};
    for (int c = 0; c < 3; ++c)
        w.f[c] = 16384 - TruncInt(MP_Clampf(1.5f * (r - starts[c]), 0.0f, 1.0f) * 16384.0f);
    return w;
}
}  // namespace

int32_t MP_calcPixelUnderWater(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               MP_Params* params) {
    const float depth = Slider(params->p[0][0]);
    MP_OperatorRows rows;
    rows.layerRow = 1;
    rows.geometryRow = 2;
    // Each pixel is read only for itself: the stripes write the destination directly.
    auto effect = [&](int32_t, int32_t y, MP_Color s) -> MP_Color {
        const WaterFactors w = WaterRow(y, height, depth);
        const float v[3] = {s.r, s.g, s.b};
        float o[3];
        for (int c = 0; c < 3; ++c) {
            const int32_t sample = int32_t(std::lround(v[c] * 65535.0f));
            o[c] = float((w.f[c] * sample) >> 14) / 65535.0f;
        }
        return MP_Color{o[0], o[1], o[2]};
    };
    auto plainRow = [&](int32_t y, const uint16_t* s, uint16_t* d) {
        const WaterFactors w = WaterRow(y, height, depth);
        for (int32_t x = 0; x < width; ++x, s += 3, d += 3)
            for (int c = 0; c < 3; ++c) d[c] = uint16_t((w.f[c] * int32_t(s[c])) >> 14);
    };
    return MP_RunPixelOperator(width, height, src, dst, 6, params, rows, effect, plainRow);
}

// ---------------------------------------------------------------------------------------------
// Mandelbrot: the set drawn in one colour over a view 3.3 / Z wide and 2.6 / Z high. Escaped
// points take a brightness that falls from 1 to 0 over 256 iterations and rises back over the
// next 256; points inside (or not escaped after N steps) are black. An orbit that comes back
// within 1e-8 of a reference point (re-taken after 1, 2, 3, ... steps) is inside at once.

namespace {
struct MandelbrotView {
    int32_t iterations;
    float left, top, sx, sy, phase;
    MP_Color colour;
};

MandelbrotView ReadMandelbrot(int32_t width, int32_t height, const MP_Params* p) {
    MandelbrotView v;
    v.iterations = TruncInt(Slider(p->p[0][0]) * 9984.0f + 16.0f);
    const float zoom = (Slider(p->p[1][0]) * 9900.0f + 100.0f) / 100.0f;
    v.phase = 2.0f * Slider(p->p[2][0]);
    const float cx = Slider(p->p[3][0]) * 3.3f - 2.3f;
    const float cy = Slider(p->p[3][1]) * 2.6f - 1.3f;
    v.left = cx - 1.65f / zoom;
    v.sx = ((cx + 1.65f / zoom) - v.left) / float(width);
    v.top = cy - 1.3f / zoom;
    v.sy = ((cy + 1.3f / zoom) - v.top) / float(height);
    const float r = Slider(p->p[4][2]) + 0.001f, g = Slider(p->p[4][3]) + 0.001f, b = Slider(p->p[4][4]) + 0.001f;
    float m = MP_Maxf(MP_Maxf(r, g), b);
    if (m <= 0.0f) m = 0.001f;
    v.colour = MP_Color{r / m, g / m, b / m};
    return v;
}

// The number of steps to escape, or -1 for a point taken as inside.
int32_t EscapeCount(float cre, float cim, int32_t n) {
    if (n < 1) return -1;
    float re = 0.0f, im = 0.0f, re2 = 0.0f, im2 = 0.0f;
    float qre = 1.0f, qim = 1.0f;
    int32_t k = 0, period = 1;
    for (int32_t j = 0;;) {
        if (re2 + im2 >= 4.0f) return j;
        const float nre = re2 - im2 + cre;
        const float nim = cim + im * 2.0f * re;
        re2 = nre * nre;
        im2 = nim * nim;
        if (std::fabs(nre - qre) < 1e-8f && std::fabs(nim - qim) < 1e-8f) return -1;
        if (k + 1 == period) {
            k = 0;
            ++period;
            qre = nre;
            qim = nim;
        } else {
            ++k;
        }
        if (++j >= n) return -1;
        re = nre;
        im = nim;
    }
}

inline MP_Color MandelbrotColour(const MandelbrotView& v, int32_t x, int32_t y) {
    const float cre = v.left + v.sx * float(x);
    float cim = v.top + v.sy * float(y);
    if (std::fabs(cim) < v.sy / 2.0f) cim = 0.0f;
    const int32_t j = EscapeCount(cre, cim, v.iterations);
    if (j < 0) return MP_Color{0.0f, 0.0f, 0.0f};
    float f = std::fmod(v.phase + float(j) / 256.0f, 2.0f);
    if (f > 1.0f) f = 2.0f - f;
    const float bright = 1.0f - f;
    return MP_Color{bright * v.colour.r, bright * v.colour.g, bright * v.colour.b};
}
}  // namespace

int32_t MP_calcPixelMandelbrot(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               MP_Params* params) {
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const MandelbrotView view = ReadMandelbrot(width, height, params);
    MP_OperatorRows rows;
    rows.layerRow = 5;
    rows.geometryRow = 6;
    // The plain worker never reads the source: one buffer as both gives the same picture.
    auto effect = [&](int32_t x, int32_t y, MP_Color) { return MandelbrotColour(view, x, y); };
    return MP_RunPixelOperator(width, height, src, dst, 6, params, rows, effect);
}

// ---------------------------------------------------------------------------------------------
// C64: cells of 2d x d pixels painted in the palette colour nearest to the cell's mean.

const uint8_t MP_C64Palette[16][3] = {
    {0, 0, 0},       {255, 255, 255}, {104, 55, 43},   {112, 164, 178}, {111, 61, 134},  {88, 141, 67},
    {53, 40, 121},   {184, 199, 111}, {111, 79, 37},   {67, 57, 0},     {154, 103, 89},  {68, 68, 68},
    {108, 108, 108}, {154, 210, 132}, {108, 94, 181},  {149, 149, 149}};

int32_t MP_C64NearestIndex(int32_t r, int32_t g, int32_t b) {
    int32_t best = 134217727, index = 0;
    for (int32_t i = 0; i < 16; ++i) {
        const int32_t dr = r - MP_C64Palette[i][0], dg = g - MP_C64Palette[i][1], db = b - MP_C64Palette[i][2];
        const int32_t d = dr * dr + dg * dg + db * db;
        if (d < best) {  // strictly smaller: a tie keeps the lower index
            best = d;
            index = i;
        }
    }
    return index;
}

int32_t MP_calcPixelC64(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                        MP_Params* params) {
    const int32_t d = TruncInt(float(Slider(params->p[0][0]) * 9.0f + 1.0f) + 0.05f);  // 1..10
    MP_OperatorRows rows;
    rows.layerRow = 1;
    rows.geometryRow = 2;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_Color palette[16];
    for (int i = 0; i < 16; ++i)
        palette[i] = MP_Color{float(MP_C64Palette[i][0]) * 256.0f / 65535.0f,
                              float(MP_C64Palette[i][1]) * 256.0f / 65535.0f,
                              float(MP_C64Palette[i][2]) * 256.0f / 65535.0f};
    const bool blend = frame.Blending();
    const MP_BlendSettings bs = frame.BlendSettings();
    const size_t stride = size_t(width) * 3;
    // Serial on the caller's thread: cell by cell, band by band.
    for (int32_t y0 = 0; y0 < height; y0 += d) {
        const int32_t y1 = y0 + d < height ? y0 + d : height;
        for (int32_t x0 = 0; x0 < width; x0 += 2 * d) {
            const int32_t x1 = x0 + 2 * d < width ? x0 + 2 * d : width;
            uint32_t sum[3] = {0, 0, 0};
            for (int32_t y = y0; y < y1; ++y) {
                const uint16_t* s = src + y * stride + size_t(x0) * 3;
                for (int32_t x = x0; x < x1; ++x, s += 3) {
                    sum[0] += s[0];
                    sum[1] += s[1];
                    sum[2] += s[2];
                }
            }
            const uint32_t count = uint32_t(y1 - y0) * uint32_t(x1 - x0);
            const int32_t index = MP_C64NearestIndex(int32_t((sum[0] / count) >> 8), int32_t((sum[1] / count) >> 8),
                                                     int32_t((sum[2] / count) >> 8));
            const MP_Color c = palette[index];
            auto effect = [&](int32_t, int32_t, MP_Color) { return c; };
            for (int32_t y = y0; y < y1; ++y) {
                uint16_t* o = dst + y * stride + size_t(x0) * 3;
                const uint16_t* s = src + y * stride + size_t(x0) * 3;
                for (int32_t x = x0; x < x1; ++x, o += 3, s += 3) {
                    if (blend) MP_BlendPixel(bs, x, y, s, o, effect);
                    else MP_WriteColor(o, c);
                }
            }
        }
        if (y1 % 1024 == 0) MP_ReportProgress(double(y1), double(height));
    }
    return MP_SUCCESS;
}

// ---------------------------------------------------------------------------------------------
// Kaleidoskop: n passes each take the lighter of the picture and its copy turned by about
// 2 pi / n (sampled at 0.9995 / z of the radius, twisted by t per pixel of radius, wrapping
// around the picture); the result's tonal range is then stretched by the weighted
// black-and-white operator.

int32_t MP_calcPixelKaleidoskop(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                MP_Params* params) {
    // The black-and-white step writes its measured range into the record it gets: a private copy
    // keeps the caller's lummin and lummax.
    std::unique_ptr<MP_Params> copy(new (std::nothrow) MP_Params(*params));
    if (!copy) return MP_OUTOFMEMORY;
    const int32_t n = TruncInt(Slider(params->p[0][0]) * 13.0f + 3.05f + 0.001f);
    const float twist = (1.0f - Slider(params->p[1][0]) - 0.5f) * 0.0007f / PreviewScale(params);
    const float zoom = std::pow(Slider(params->p[2][0]), 1.8f) + 1.0f;
    const float strength = Slider(params->p[3][0]) * 0.99f + 0.01f;
    const float cx = Slider(params->p[4][0]) * float(width);
    const float cy = Slider(params->p[4][1]) * float(height);

    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    size_t bytes = 0;
    if (__builtin_mul_overflow(size_t(width), size_t(height), &bytes) ||
        __builtin_mul_overflow(bytes, size_t(6), &bytes))
        return MP_OUTOFMEMORY;
    std::unique_ptr<uint16_t, void (*)(void*)> A(static_cast<uint16_t*>(MP_AllocateLarge(bytes)), &std::free);
    std::unique_ptr<uint16_t, void (*)(void*)> B(static_cast<uint16_t*>(MP_AllocateLarge(bytes)), &std::free);
    std::vector<float> sine;
    if (!A || !B || !AllocTable(sine)) return MP_OUTOFMEMORY;
    FillSineTable(sine.data());
    const MP_ProgressChannel channel = MP_GetProgressChannel();

    const float a0 = (1.0f - (0.5f / float(n) * 2.0f + 0.5f) - 0.75f) * 2.0f * kPi;
    const float radiusScale = 0.9995f / zoom;
    const uint16_t* in = src;
    uint16_t* out = nullptr;
    for (int32_t k = 0; k < n; ++k) {
        out = (k % 2 == 0) ? B.get() : A.get();
        const uint16_t* I = in;
        uint16_t* O = out;
        auto pass = [&](int32_t y0, int32_t y1) {
            for (int32_t y = y0; y < y1; ++y) {
                const uint16_t* own = I + size_t(y) * width * 3;
                uint16_t* o = O + size_t(y) * width * 3;
                const float dy = float(y) - cy;
                for (int32_t x = 0; x < width; ++x, own += 3, o += 3) {
                    const float dx = float(x) - cx;
                    const float r = SqrtF(dx * dx + dy * dy) * radiusScale;
                    const float phi = Atan2F(dy, dx) + a0 + twist * r;
                    const SineCos sc = LookupSineCos(sine.data(), phi);
                    uint16_t smp[3];
                    SampleShortWrap(cx - sc.s * r, cy + sc.c * r, width, height, I, smp);
                    for (int c = 0; c < 3; ++c) o[c] = smp[c] > own[c] ? smp[c] : own[c];
                }
            }
        };
        MP_ForBlocks(height, 0, pass);
        MP_ReportProgress(0.8 * double(k + 1) / double(n), 1.0);
        in = out;
    }

    // Stretch the tonal range: no layer blend, full opacity, no geometry in the copy.
    copy->p[0][0] = strength;
    copy->p[1][0] = 0.0f;
    copy->p[1][1] = 100.0f;
    for (float& v : copy->p[2]) v = 0.0f;
    // A failed stretch would leave A unwritten: it is reported, never delivered as a result.
    const int32_t bw = MP_calcPixelWeighedBW(width, height, out, A.get(), 6, 6, copy.get());
    MP_SetProgressChannel(channel.handle, channel.offset, channel.scale);
    if (bw != MP_SUCCESS) return bw;
    MP_ReportProgress(0.9, 1.0);

    MP_OperatorRows rows;
    rows.layerRow = 5;
    rows.geometryRow = 6;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    if (frame.Blending()) {
        const uint16_t* a = A.get();
        auto effect = [&](int32_t x, int32_t y, MP_Color) { return MP_SourceColor(a + (size_t(y) * width + x) * 3); };
        rc = frame.RunPixelPass(effect);
        if (rc != MP_SUCCESS) return rc;
        rc = frame.Finish();
        if (rc != MP_SUCCESS) return rc;
    } else {
        rc = frame.Finish();
        if (rc != MP_SUCCESS) return rc;
        std::memcpy(dst, A.get(), bytes);
    }
    MP_ReportProgress(1.0, 1.0);
    return MP_SUCCESS;
}
