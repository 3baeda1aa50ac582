// Tone curves, light/shadow, measured black/white points and the tone and look composites.
//
// Curve operators turn a curve over luminance into a gain table (gain = curve(Y) / Y) and
// multiply all three channels of a pixel by the gain at its luminance, so hues stay. Measuring
// operators (weighted black/white, percentiles, normalisation, exposure re-stretch) count their
// histograms on the driver's thread between pool passes. Composites run other operators on an
// intermediate image with a private copy of the record (neutral layer row, empty geometry) and
// deliver the result through the result blend (MP_ToneComposite below).
//
// Result codes: MP_SUCCESS; MP_OUTOFMEMORY (destination untouched); MP_NORESOLUTION for a
// width or height below 1; MP_ABORTED when the run was stopped (nothing delivered). A composite
// returns the failure of an inner operator and then delivers nothing. The caller's record is
// never changed, except lummin/lummax, which the weighted black/white operators write as their
// measured points.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/MP_Params.h"

#define MP_TONE_DRIVER(name)                                                                 \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,               \
                 int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params)

// Gradation curves: rows 0 six-point curve, 1 layer, 2 geometry (AdjustLuminance: sliders 0..7,
// layer 8, geometry 9; colour curves: rows 0..2 red/green/blue, layer 3, geometry 4).
MP_TONE_DRIVER(MP_calcPixelGradationLagrange);
MP_TONE_DRIVER(MP_calcPixelLogGradationLagrange);
MP_TONE_DRIVER(MP_calcPixelAdjustLuminance);
MP_TONE_DRIVER(MP_calcPixelColorGradation);
MP_TONE_DRIVER(MP_calcPixelLogColorGradation);

// Light and shadow: rows 0 white clip, 1 black clip, 2 highlights, 3 shadows, layer 4, geometry
// 5. Colour light/shadow: rows 0 highlight colouring, 1 shadow colouring, layer 2, geometry 3.
MP_TONE_DRIVER(MP_calcPixelLightShadow);
MP_TONE_DRIVER(MP_calcPixelColorLightShadow);

// Weighted black/white (row 0 spread, layer 1, geometry 2) and dynamic luminance (rows 0 tone,
// 1 amount, layer 2, geometry 3).
MP_TONE_DRIVER(MP_calcPixelWeighedBW);
MP_TONE_DRIVER(MP_calcPixelHalfWeighedBW);
MP_TONE_DRIVER(MP_calcPixelDynamicLuminance);
MP_TONE_DRIVER(MP_calcPixelDoubleDynamicLuminance);

// RGB transforms.
MP_TONE_DRIVER(MP_calcPixelRGBTransform);
MP_TONE_DRIVER(MP_calcPixelWeighedRGB);

// Tone composites.
MP_TONE_DRIVER(MP_calcPixelBWcorrection);
MP_TONE_DRIVER(MP_calcPixelToneCalibrate);
MP_TONE_DRIVER(MP_calcPixelAutoRGBTransform);
MP_TONE_DRIVER(MP_calcPixelHistogramEqualize);

// Look composites.
MP_TONE_DRIVER(MP_calcPixelPolfilter);
MP_TONE_DRIVER(MP_calcPixelPastell);
MP_TONE_DRIVER(MP_calcPixelReduceFog);
MP_TONE_DRIVER(MP_calcPixelFlattenLuminance);

// Percentile points and white balance.
MP_TONE_DRIVER(MP_calcPixelpercentbwpoint);
MP_TONE_DRIVER(MP_calcPixelWhitebalance);

// Exposure value and normalisation.
MP_TONE_DRIVER(MP_calcPixelExposureValue);
MP_TONE_DRIVER(MP_calcPixelBalanceShadowLight);
MP_TONE_DRIVER(MP_calcPixelBalanceRGBShadowLight);

#undef MP_TONE_DRIVER

// ---------------------------------------------------------------------------------------------
// The composite frame. A composite holds MP_EngineLock() for its whole run, builds its result
// in Image() with Inner() calls on Local(), and hands it over with Deliver() after its last
// inner call: Deliver prepares the composite's own geometry row (after every inner operator
// prepared its own, empty one) and then runs MP_calcResultBlendMasked when the layer mode, the
// opacity or the geometry asks for it, or copies the result otherwise.
class MP_ToneComposite {
public:
    MP_ToneComposite(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                     int32_t dstBpp, const MP_Params* params, int32_t layerRow, int32_t geometryRow);
    ~MP_ToneComposite();
    MP_ToneComposite(const MP_ToneComposite&) = delete;
    MP_ToneComposite& operator=(const MP_ToneComposite&) = delete;

    // Allocates the intermediate image and copies the caller's record into the local record.
    // MP_SUCCESS or MP_OUTOFMEMORY.
    int32_t Begin();

    uint16_t* Image() { return m_image; }
    MP_Params& Local() { return *m_local; }
    // Starts the local record afresh from the caller's record.
    void ResetLocal();
    // Clears rows 0..10 of the local record.
    void ClearRows();

    // Runs the operator `kernel` (looked up in the kernel table, so tests can stand in for it)
    // from `in` to `out` with the local record, after setting its layer row to mode 0 and
    // opacity 100 % and its geometry row to empty. Returns the inner result.
    int32_t Inner(const char* kernel, const uint16_t* in, uint16_t* out, int32_t layerRow,
                  int32_t geometryRow);

    // Delivers `result` (the intermediate image when null) into the destination.
    int32_t Deliver(const uint16_t* result = nullptr);

private:
    int32_t m_width, m_height;
    uint16_t* m_src;
    uint16_t* m_dst;
    int32_t m_srcBpp, m_dstBpp;
    const MP_Params* m_params;
    int32_t m_layerRow, m_geometryRow;
    uint16_t* m_image = nullptr;
    std::unique_ptr<MP_Params> m_local;
};

// Whether the blending path would run for this record: layer mode above 0, opacity below 1 or a
// non-empty geometry row (prepared on a throw-away copy; the geometry tables are rebuilt).
bool MP_ToneNeedsBlend(int32_t width, int32_t height, const MP_Params* params, int32_t layerRow,
                       int32_t geometryRow);

// The result blend with 14-bit integer weights: out = (r b + s (16384 - b)) >> 14 with
// b = trunc(opacity x 16384), opacity limited to 0..1 (NaN gives 1). On the task pool.
void MP_calcResultBlendOpacity(int32_t width, int32_t height, const uint16_t* src,
                               const uint16_t* result, uint16_t* dst, float opacity);

// Exposure constants of the exposure value operator for slider values x (exposure) and y (fine
// adjustment): combined exposure b, gain f and exponent g.
void MP_ExposureValueConstants(float x, float y, float* b, float* f, float* g);
