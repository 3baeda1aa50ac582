// The former sample-by-sample DirBlur and DirSharpen: every pixel adds its line's samples one
// by one. Kept to hold the operators' running-sum form to the same bytes.
#include "DirectionalBlurReference.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Scalar.h"
#include "engine/blocks/Spline.h"
#include "engine/smooth/LensBlur.h"

namespace {

constexpr float kGlow = 0.707f;

// A pixel coordinate from a float position, truncated toward zero; positions far outside any
// picture are held where the conversion is defined.
int32_t Trunc(float v) {
    if (!(v > -1.0e9f)) return -1000000000;
    if (!(v < 1.0e9f)) return 1000000000;
    return int32_t(v);
}

// The luminance curve of row 2 at the pixel's luminance.
struct Curve {
    std::vector<float> table;
    float lumr, lumg, lumb;
    float operator()(MP_Color s) const {
        const float lum = lumr * s.r + lumg * s.g + lumb * s.b;
        return table[size_t(MP_SampleIndex(lum * 65535.0f))];
    }
};

bool MakeCurve(Curve& c, const MP_Params* params) {
    try {
        c.table.assign(65536, 0.0f);
    } catch (const std::bad_alloc&) {
        return false;
    }
    c.lumr = params->lumr;
    c.lumg = params->lumg;
    c.lumb = params->lumb;
    MP_MT_FillGradationTable(c.table.data(), params, 2);
    return true;
}

// Glow and curve of the blurs: m = a (1 - G) + min(1, (a^2 + s^2) 0.707) G, e = v m + (1 - v) s.
inline float GlowMix(float a, float s, float G, float v) {
    const float g = std::min(1.0f, (a * a + s * s) * kGlow);
    const float m = a * (1.0f - G) + g * G;
    return v * m + (1.0f - v) * s;
}

// Reads the source along the segment through (x, y); a = the channel means x 1/65535.
struct LineSampler {
    MP_LineSampling line;
    const uint16_t* src;
    int32_t width, height;
    bool panorama;

    MP_Color Mean(int32_t x, int32_t y) const {
        float px = float(x) - line.halfX, py = float(y) - line.halfY;
        // Whole segment at least two pixels inside: no border test (same samples).
        const float ex = float(x) + line.halfX, ey = float(y) + line.halfY;
        const bool interior = Trunc(px) >= 2 && Trunc(px) <= width - 3 && Trunc(ex) >= 2 && Trunc(ex) <= width - 3 &&
                              Trunc(py) >= 2 && Trunc(py) <= height - 3 && Trunc(ey) >= 2 && Trunc(ey) <= height - 3;
        uint32_t sum[3] = {0, 0, 0};
        for (int32_t k = 0; k < line.samples; ++k) {
            int32_t sx = Trunc(px), sy = Trunc(py);
            px += line.incX;
            py += line.incY;
            if (!interior) {
                if (sx < 0 || sx >= width) {
                    if (panorama) {
                        sx %= width;  // one width for every segment the line can draw, by modulo beyond
                        if (sx < 0) sx += width;
                    } else {
                        sx = std::clamp(sx, 0, width - 1);
                    }
                }
                sy = std::clamp(sy, 0, height - 1);
            }
            const uint16_t* p = src + (size_t(sy) * size_t(width) + size_t(sx)) * 3;
            sum[0] += p[0];
            sum[1] += p[1];
            sum[2] += p[2];
        }
        return MP_Color{float(sum[0]) * line.add / 65535.0f, float(sum[1]) * line.add / 65535.0f,
                        float(sum[2]) * line.add / 65535.0f};
    }
};

float Slider(float v) { return MP_SliderValue(v, 0.0f, 1.0f, 0.0f); }

// DirBlur and DirSharpen: rows 0 amount, 1 line, 2 curve, 3 layer, 4 geometry.
int32_t LineOperator(bool sharpen, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                     int32_t dstBytesPerPixel, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float amount = Slider(params->p[0][0]);
    Curve curve;
    std::vector<float> power;
    try {
        if (sharpen) power.resize(65536);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 1;
    rows.outputBlock = true;  // samples come from around the pixel; the source may be dst
    MP_DriverFrame frame(width, height, src, dst, dstBytesPerPixel, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    if (!MakeCurve(curve, frame.Params())) return MP_OUTOFMEMORY;
    if (sharpen)
        MP_ForTable([&](int32_t i0, int32_t i1) {
            for (int32_t i = i0; i < i1; ++i) power[size_t(i)] = float(std::pow(double(i) / 65535.0, 0.65));
        });

    const LineSampler sampler{MP_ReadLineSampling(params, width, height), src, width, height,
                              MP_UI_GetPanoramaMode() != 0};
    const float* C = power.data();
    auto blur = [&](int32_t x, int32_t y, MP_Color s) {
        const MP_Color a = sampler.Mean(x, y);
        const float v = curve(s);
        return MP_Color{GlowMix(a.r, s.r, amount, v), GlowMix(a.g, s.g, amount, v), GlowMix(a.b, s.b, amount, v)};
    };
    auto push = [&](float a, float s, float v) {
        const float q = C[size_t(std::min(65535, MP_SampleIndex(std::fabs(a - s) * 65535.0f)))];
        const float h = s <= a ? s - q : s + q;
        const float m = amount * h + (1.0f - amount) * s;
        return v * m + (1.0f - v) * s;
    };
    auto sharp = [&](int32_t x, int32_t y, MP_Color s) {
        const MP_Color a = sampler.Mean(x, y);
        const float v = curve(s);
        return MP_Color{push(a.r, s.r, v), push(a.g, s.g, v), push(a.b, s.b, v)};
    };
    if (!sharpen) {
        if (int32_t rc = frame.RunPixelPass(blur); rc != MP_SUCCESS) return rc;
        return frame.Finish();
    }
    // One worker for the sharpen: the layer and geometry path for every pixel.
    const MP_BlendSettings blend = frame.BlendSettings();
    uint16_t* out = frame.Output();
    const size_t row = size_t(width) * 3;
    MP_ForBlocks(height, 1, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = 0; x < width; ++x)
                MP_BlendPixel(blend, x, y, src + size_t(y) * row + 3 * size_t(x), out + size_t(y) * row + 3 * size_t(x),
                              sharp);
    });
    return frame.Finish();
}

}  // namespace

int32_t MP_calcPixelDirBlurReference(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                     int32_t dstBytesPerPixel, MP_Params* params) {
    return LineOperator(false, width, height, src, dst, dstBytesPerPixel, params);
}

int32_t MP_calcPixelDirSharpenReference(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                        int32_t dstBytesPerPixel, MP_Params* params) {
    return LineOperator(true, width, height, src, dst, dstBytesPerPixel, params);
}
