// Gaussian smoothing and aura: both lay a blurred copy of the picture (four box-blur passes
// approximate a Gaussian) over the source. The radius is a share of the shorter picture side
// and ignores the preview scale, so preview and full-size result look alike.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Sample.h"
#include "engine/blocks/Scalar.h"
#include "engine/imaging/Blur.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/overlays/PowerCurve.h"
#include "engine/smooth/LensBlur.h"
#include "engine/tone/Tone.h"

namespace {

// The product is three 16-bit samples per pixel, widened to size_t before multiplying so large
// pictures do not overflow int32. For example, 1000 x 600 gives 1,800,000 samples.
size_t Samples(int32_t width, int32_t height) { return size_t(width) * size_t(height) * 3; }

using SampleBlock = MP_LargeBuffer<uint16_t>;

// Callers test the returned buffer for null and answer MP_OUTOFMEMORY.
SampleBlock AllocateSamples(int32_t width, int32_t height) {
    return MP_AllocateLargeBuffer<uint16_t>(Samples(width, height));
}

// The blurred copy; false when the blur could not run (its own memory), so the operator can
// fail before it writes anything.
bool Blur(int32_t r, int32_t passes, int32_t width, int32_t height, const uint16_t* src, uint16_t* blurred,
          uint16_t* work) {
    // With a caller's work buffer, the blur uses that memory. Without one, it takes its own
    // memory, which is the failure this function reports.
    const int rc = work ? MP_MT_BlurRGB48BufferKernelSizeWork(r, passes, width, height, src, blurred, 6, 6, work)
                        : MP_MT_BlurRGB48BufferKernelSize(r, passes, width, height, src, blurred, 6, 6);
    // Every non-success code becomes false, and both callers turn it into MP_OUTOFMEMORY.
    return rc == MP_SUCCESS;
}

// The source first goes through the power curve T, then is screen-blended with the blurred copy by
// amount a. The finished destination is then stretched to its own black and white points.
int32_t GaussAura(int32_t passes, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                  int32_t dstBytesPerPixel, MP_Params* params, uint16_t* blurred, uint16_t* work) {
    const int32_t r = MP_GaussBlurRadius(params->p[0][0], width, height);
    // a mixes the curved source d towards the screen value c and can go past it. For example, d =
    // 0.5 and b = 0.5 give c = 0.75; a = 1 yields 0.75 and a = 2 yields 1.0. The result is clamped
    // to 0..1.
    const float a = MP_SliderValue(params->p[1][0], 0.0f, 2.0f, 0.0f);
    const float t = MP_SliderValue(params->p[2][0], 0.0f, 1.0f, 0.0f);
    // The gamma for the power curve runs from 1 at t = 0 to 4 at t = 1.
    const float gamma = 3.0f * t + 1.0f;
    float geometryRow[256];
    // Row 4 is saved here because the stretch record below is built from a copy of the whole
    // record.
    std::memcpy(geometryRow, params->p[4], sizeof geometryRow);

    std::vector<float> curve;
    try {
        // There is one entry per 16-bit sample value, so T is indexed directly by a sample.
        curve.resize(65536);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 4;
    MP_DriverFrame frame(width, height, src, dst, dstBytesPerPixel, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    MP_FillPowerCurveTable(curve.data(), gamma);
    // Pass counts below 1 are raised to 1.
    if (!Blur(r, std::max(1, passes), width, height, src, blurred, work)) return MP_OUTOFMEMORY;

    const float* T = curve.data();
    const uint16_t* B = blurred;
    auto screen = [a](float d, float b) {
        const float c = 1.0f - (1.0f - b) * (1.0f - d);
        return std::clamp(d + a * (c - d), 0.0f, 1.0f);
    };
    auto effect = [&](int32_t x, int32_t y, MP_Color s) {
        const uint16_t* b = B + (size_t(y) * size_t(width) + size_t(x)) * 3;
        // The float path turns each channel into a sample index before the lookup, so the curve
        // works at sample resolution like the plain path.
        return MP_Color{screen(T[MP_FloatToSample(s.r)], b[0] * MP_INV65535),
                        screen(T[MP_FloatToSample(s.g)], b[1] * MP_INV65535),
                        screen(T[MP_FloatToSample(s.b)], b[2] * MP_INV65535)};
    };
    auto plainRow = [&](int32_t y, const uint16_t* s, uint16_t* d) {
        // The blurred row starts at y x width x 3 samples. s, d and b then advance in step, one
        // sample at a time.
        const uint16_t* b = B + size_t(y) * size_t(width) * 3;
        for (size_t i = 0, n = size_t(width) * 3; i < n; ++i)
            d[i] = MP_FloatToSample(screen(T[s[i]], b[i] * MP_INV65535));
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    // Finish must complete the destination before the stretch, because the stretch reads dst.
    if (int32_t rc = frame.Finish(); rc != MP_SUCCESS) return rc;

    // The closing black and white point stretch runs on a record of its own, limited by the
    // same selective geometry (its geometry row is 1); the caller's record stays as it was.
    std::unique_ptr<MP_Params> last(new (std::nothrow) MP_Params(*params));
    if (!last) return MP_OUTOFMEMORY;
    // All 11 rows are cleared, so none of the aura's settings reach the stretch. Only row 0 (0,
    // 100) and row 1 (the saved geometry) are set.
    for (int32_t row = 0; row < 11; ++row) std::memset(last->p[row], 0, sizeof last->p[row]);
    last->p[0][0] = 0.0f;
    last->p[0][1] = 100.0f;
    std::memcpy(last->p[1], geometryRow, sizeof geometryRow);
    // The limits are measured on the aura result, and the stretch then works in place on dst.
    MP_GetLuminanceMinMax(float(width), float(height), dst, &last->lummin, &last->lummax);
    return MP_calcPixelautomaticbwpoint(width, height, dst, dst, dstBytesPerPixel, dstBytesPerPixel, last.get());
}

}  // namespace

int32_t MP_GaussBlurRadius(float p, int32_t width, int32_t height) {
    const float s = MP_SliderValue(p, 0.0f, 1.0f, 0.0f);
    const float power = float(std::pow(double(s), double(1.3f)));
    const double r = double(power) * double(float(std::min(width, height))) * double(0.48f);
    // For example, p = 0.5 on 1000 x 600 gives 0.406 x 600 x 0.48 = 116.96, so the radius is 116.
    return int32_t(std::max(0.0, r));
}

int32_t MP_calcPixelGaussSmooth(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                int32_t dstBytesPerPixel, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    // Empty pictures succeed without touching dst.
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t r = MP_GaussBlurRadius(params->p[0][0], width, height);
    SampleBlock blurred = AllocateSamples(width, height);
    if (!blurred) return MP_OUTOFMEMORY;
    MP_OperatorRows rows;
    rows.layerRow = 1;
    rows.geometryRow = 2;
    rows.progressStep = 1;
    MP_DriverFrame frame(width, height, src, dst, dstBytesPerPixel, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    // The blur runs after Begin, with a fixed four passes.
    if (!Blur(r, 4, width, height, src, blurred.get(), nullptr)) return MP_OUTOFMEMORY;
    const uint16_t* B = blurred.get();
    auto effect = [&](int32_t x, int32_t y, MP_Color) {
        // The source colour is ignored. Each pixel becomes the blurred copy, and the frame applies
        // layer row 1 and geometry row 2.
        return MP_SourceColor(B + (size_t(y) * size_t(width) + size_t(x)) * 3);
    };
    if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

int32_t MP_calcPixelGaussAuraWork(int32_t passes, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                  int32_t, int32_t dstBytesPerPixel, MP_Params* params, uint16_t* blurred,
                                  uint16_t* work) {
    // A null blurred buffer is tested first, so MP_OUTOFMEMORY comes before MP_ZEROPOINTER. A null
    // work buffer makes the blur use its own memory.
    if (!blurred) return MP_OUTOFMEMORY;
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    return GaussAura(passes, width, height, src, dst, dstBytesPerPixel, params, blurred, work);
}

int32_t MP_calcPixelGaussAuraPasses(int32_t passes, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                    int32_t, int32_t dstBytesPerPixel, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // The blurred copy lives only for this call and is freed on return.
    SampleBlock blurred = AllocateSamples(width, height);
    if (!blurred) return MP_OUTOFMEMORY;
    return GaussAura(passes, width, height, src, dst, dstBytesPerPixel, params, blurred.get(), nullptr);
}

int32_t MP_calcPixelGaussAura(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                              int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params) {
    return MP_calcPixelGaussAuraPasses(4, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}
