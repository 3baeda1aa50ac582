// TiltShift as it was before its box mean used running row sums: every sample of the footprint
// is added one by one. Kept as the reference the engine's operator must equal byte for byte.
#include <cmath>
#include <new>
#include <vector>

#include "TiltShiftReference.h"
#include "engine/core/DriverFrame.h"
#include "engine/blocks/Scalar.h"
#include "engine/overlays/PowerCurve.h"
#include "engine/smooth/ColorOperators.h"

namespace {

// Focus line given by two points in unit picture coordinates (x / width, y / height); invW and
// invH turn pixel positions into those units, so Distance is measured in fractions of the picture,
// not in pixels.
struct FocusLine {
    float p1x, p1y, p2x, p2y;
    float invW, invH;
    float Distance(int32_t x, int32_t y) const {
        return MP_FocusLineDistance(float(x) * invW, float(y) * invH, p1x, p1y, p2x, p2y);
    }
};

// The four values of a focus line row; a value that is not finite counts as 0.5.
FocusLine ReadFocusLine(const MP_Params* params, int row, int32_t width, int32_t height) {
    auto finite = [](float v) { return std::isfinite(v) ? v : 0.5f; };
    // The reciprocals use 1 for a width or height of 0 or less, so a degenerate size never divides
    // by zero.
    return FocusLine{finite(params->p[row][0]), finite(params->p[row][1]), finite(params->p[row][2]),
                     finite(params->p[row][3]), 1.0f / float(width > 0 ? width : 1),
                     1.0f / float(height > 0 ? height : 1)};
}

}  // namespace

// Blurs with a box mean whose weight grows with distance from the focus line, then rebalances the
// channels with a colour curve; returns MP_ZEROPOINTER without params, otherwise the first failing
// code of Begin, the table allocation or the pass, or Finish's result.
int32_t MP_calcPixelTiltShiftReference(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                              int32_t dstBpp, MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    const MP_KernelReach reach = MP_CalcKernelReach(MP_Slider01(params->p[0][0], 0.0f), 500.0f, params, 500);
    const int32_t r = reach.radius, q = reach.step;
    // Exponent of the transition curve: slider 0 gives 0.001, slider 1 gives 3.991, the default
    // 0.5 gives 1.996.
    const float sharpness = MP_Slider01(params->p[1][0], 0.5f) * 3.99f + 0.001f;
    const float ct = MP_Slider01(params->p[2][0], 0.5f);
    // Two slopes that meet at ct = 0.5, where both give 1.25; ct = 0 gives exponent 0, which makes
    // every colour curve entry 1.
    const float colortemp = ct < 0.5f ? 2.5f * ct : 10.0f * (ct - 0.375f);
    const FocusLine line = ReadFocusLine(params, 3, width, height);

    MP_OperatorRows rows;
    rows.layerRow = 4;
    rows.geometryRow = 5;
    rows.progressStep = 1;
    rows.outputBlock = true;  // the box mean reads neighbours of the source
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    std::vector<float> tables;
    // Both 65536-entry tables share one allocation and are indexed by a sample scaled to 0..65535.
    try {
        tables.resize(2 * 65536);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    float* colourCurve = tables.data();
    float* transition = colourCurve + 65536;
    // Dividing by ln(2)^colortemp makes the curve end at 1 for x = 1, since log(1 + 1) = ln 2.
    const double ln2c = std::pow(std::log(2.0), double(colortemp));
    // Each entry depends only on its index, so the tables come out the same however the range is
    // split.
    MP_ForTable([&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i) {
            const double x = double(i) / 65535.0;
            colourCurve[i] = float(std::pow(std::log(1.0 + x), double(colortemp)) / ln2c);
            transition[i] = float(std::pow(x, double(sharpness)));
        }
    });
    const int16_t* lx = frame.Params()->lx;
    const uint16_t* source = src;
    auto effect = [=](int32_t x, int32_t y, MP_Color s) {
        // Doubling the distance gives full weight to every pixel half a unit or more from the
        // line; worked: distance 0.25 gives X = 0.5 and, at sharpness 1.996, F of about 0.25.
        const float X = MP_Minf(2.0f * line.Distance(x, y), 1.0f);
        const float F = transition[MP_SampleTableIndex(X * 65535.0f)];
        MP_Color c = s;
        // Below this weight the box mean is skipped and the pixel only passes through the colour
        // curve.
        if (F > 0.025f) {
            // Box mean over the footprint, sampled with the loop step, clipped to the image.
            int32_t dy0 = -r;
            while (y + dy0 < 0) dy0 += q;
            // The last row is clipped to the image; the first is moved in by whole steps q, so the
            // samples stay on the same grid as in an unclipped window.
            const int32_t dy1 = y + r >= height - 1 ? height - 1 - y : r;
            int64_t sum[3] = {0, 0, 0};
            int64_t count = 0;
            for (int32_t dy = dy0; dy <= dy1; dy += q) {
                // Half-width of this footprint row, from the record's lx table centred at
                // MP_MAX_KERNEL_HEIGHT so that dy may be negative.
                const int32_t half = lx[MP_MAX_KERNEL_HEIGHT + dy];
                int32_t dx0 = -half;
                while (x + dx0 < 0) dx0 += q;
                const int32_t dx1 = x + half >= width - 1 ? width - 1 - x : half;
                const uint16_t* row = source + size_t(y + dy) * size_t(width) * 3;
                for (int32_t dx = dx0; dx <= dx1; dx += q) {
                    const uint16_t* p = row + size_t(x + dx) * 3;
                    sum[0] += p[0];
                    sum[1] += p[1];
                    sum[2] += p[2];
                    ++count;
                }
            }
            // count stays 0 only if no sample fell inside; the colour is then left as the source.
            if (count > 0) {
                const float a[3] = {float(sum[0]) / float(count) * (1.0f / 65535.0f),
                                    float(sum[1]) / float(count) * (1.0f / 65535.0f),
                                    float(sum[2]) / float(count) * (1.0f / 65535.0f)};
                float* cc[3] = {&c.r, &c.g, &c.b};
                for (int k = 0; k < 3; ++k)
                    for (int m = 0; m < 3; ++m) *cc[k] = *cc[k] + (a[k] - *cc[k]) * F;
            }
        }
        // The colour curve rebalances the channels while their sum stays.
        const float t[3] = {colourCurve[MP_SampleTableIndex(c.r * 65535.0f)],
                            colourCurve[MP_SampleTableIndex(c.g * 65535.0f)],
                            colourCurve[MP_SampleTableIndex(c.b * 65535.0f)]};
        const float l1 = c.r + c.g + c.b, l2 = t[0] + t[1] + t[2];
        // When the curve values sum to 0 (black) the ratio falls back to 1 instead of dividing by
        // zero; each result is capped at 1.
        const float ratio = l2 > 0.0f ? l1 / l2 : 1.0f;
        return MP_Color{MP_Minf(1.0f, t[0] * ratio), MP_Minf(1.0f, t[1] * ratio), MP_Minf(1.0f, t[2] * ratio)};
    };
    // A failing pass returns its code as is; Finish runs only after a successful pass.
    if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
