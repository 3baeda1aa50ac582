// Rotational blur: every pixel becomes the mean of samples along a circular arc through it,
// centred on the middle of the picture. Angles are integer phases of 1/2670136 radian (2^24
// units a turn), so the samples need only table look-ups and integer steps.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/DriverFrame.h"
#include "engine/blocks/Scalar.h"
#include "engine/smooth/LensBlur.h"

namespace {

constexpr float kPiF = 3.1415927f;
constexpr float kPhaseUnits = 2670136.0f;  // phase units per radian

// Whole-picture safe conversion of a float phase to the integer phase (values are far inside
// the 32-bit range for angles of a few turns).
int32_t Phase(float v) {
    if (!(std::fabs(v) < 2.0e9f)) return 0;
    return int32_t(v);
}

}  // namespace

void MP_FillSineTable(float* table) {
    MP_ForTable([table](int32_t first, int32_t end) {
        for (int32_t i = first; i < end; ++i)
            table[i] = float(std::sin(double(i) / 65535.0 * 2.0 * double(kPiF)));
    });
}

MP_RadialBlurSettings MP_ReadRadialBlur(const MP_Params* params) {
    float ps = params->previewscalingfactor;
    if (!(ps > 0.0f) || ps > 1.0f) ps = 1.0f;
    const float length = MP_SliderValue(params->p[0][0], 0.0f, 1.0f, 0.0f);
    const float angle = MP_SliderValue(params->p[1][0], 0.0f, 1.0f, 0.5f);
    MP_RadialBlurSettings s;
    s.samples = int32_t(length * 200.0f * ps);
    s.angle = ((1.0f - angle) - 0.5f) * 2.0f * kPiF;
    const float inv = 1.0f / ps;
    s.phaseStep = Phase(s.angle * 0.002f * inv * kPhaseUnits);
    return s;
}

// Rows: 0 arc length, 1 turning angle, 2 layer row, 3 geometry row.
int32_t MP_calcPixelRadialBlur(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                               int32_t dstBytesPerPixel, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const MP_RadialBlurSettings set = MP_ReadRadialBlur(params);
    std::vector<float> sine;
    try {
        sine.resize(65536);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    MP_OperatorRows rows;
    rows.layerRow = 2;
    rows.geometryRow = 3;
    rows.progressStep = 1;
    rows.outputBlock = true;  // samples come from all over the source, which may be dst
    MP_DriverFrame frame(width, height, src, dst, dstBytesPerPixel, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    MP_FillSineTable(sine.data());

    const float* T = sine.data();
    const float cx = float(width) * 0.5f, cy = float(height) * 0.5f;
    const float safe = float(std::min(width - 10, height - 10)) * 0.5f;
    const int32_t K = set.samples;
    const MP_BlendSettings blend = frame.BlendSettings();
    uint16_t* out = frame.Output();
    const size_t row = size_t(width) * 3;
    auto effect = [&](int32_t x, int32_t y, MP_Color s) {
        const float dx = float(x) - cx, dy = float(y) - cy;
        const float r = std::sqrt(dx * dx + dy * dy);
        int32_t phase = Phase(float(std::atan2(dy, dx) - 1.5707964f) * kPhaseUnits);
        const bool inside = r < safe;
        int64_t sum[3] = {0, 0, 0};
        int32_t taken = 0;
        for (int32_t k = 0; k < K; ++k) {
            const int32_t i = (phase >> 8) & 0xFFFF;
            const float fx = cx - r * T[i];
            const float fy = cy + r * T[(i + 16384) & 0xFFFF];
            phase = int32_t(uint32_t(phase) + uint32_t(set.phaseStep));  // wraps like the hardware
            // Rounded to the nearest pixel: the first sample lies on the pixel itself, and a
            // truncation would take the left or upper neighbour whenever the table put the
            // position a hair below it (an angle of 0 would shift the picture).
            const int32_t sx = int32_t(std::floor(fx + 0.5f)), sy = int32_t(std::floor(fy + 0.5f));
            if (!inside && !(sx >= 0 && sx < width && sy >= 0 && sy < height)) continue;
            const uint16_t* p = src + size_t(sy) * row + size_t(sx) * 3;
            sum[0] += p[0];
            sum[1] += p[1];
            sum[2] += p[2];
            ++taken;
        }
        if (taken < 1) return s;
        const float f = (1.0f / 65535.0f) / float(taken);
        return MP_Color{float(sum[0]) * f, float(sum[1]) * f, float(sum[2]) * f};
    };
    // One worker: the layer and geometry path for every pixel.
    MP_ForBlocks(height, 1, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            const uint16_t* s = src + size_t(y) * row;
            uint16_t* d = out + size_t(y) * row;
            for (int32_t x = 0; x < width; ++x) MP_BlendPixel(blend, x, y, s + 3 * x, d + 3 * x, effect);
        }
    });
    return frame.Finish();
}
