/*
 * Answers scheduling questions about image kernels from a fixed table with one row per kernel:
 * property bits, a size rule, the spline and geometry rows of the parameter record, and an
 * importance. FindRow turns a name into its row through an index built once, and each query reads
 * one row, returning a default for a null or unknown name. MP_GetKernelSize applies the size rule
 * to MP_Params. MP_GetKernelWorkSplit combines that size with MP_GetKernelQualitySplit and the
 * pack size into a pixel count. A small array of atomic flags, set per name through
 * MP_UI_SetKernelForceCPU, feeds MP_IsKernelCPUOnly for rows marked KF.
 */
#include "KernelCatalogue.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "EngineState.h"

namespace {

// Properties of a kernel.
enum : uint8_t {
    // Each bit is tested on its own with &, so a row can combine several, as the iterative
    // tone-mapping rows do with KC | KT | KL. KL is the top bit of the uint8_t base, while
    // Row::props holds the combination as an int.
    KW = 1 << 0,  // whole image: never cut into stripes
    KC = 1 << 1,  // CPU only
    KF = 1 << 2,  // CPU only while its force-CPU flag is set
    KO = 1 << 3,  // CPU only while the engine option bits are positive
    KM = 1 << 4,  // mask kernel
    KT = 1 << 5,  // tone-mapping kernel
    KB = 1 << 6,  // blend kernel
    KL = 1 << 7,  // loop-step factor 0.9
};

// Selects the formula MP_GetKernelSize applies; only Fixed can be answered without a parameter
// record.
enum class SizeKind : uint8_t {
    Fixed,        // n pixels
    Radius,       // trunc(p[0][0] x n x previewscalingfactor)
    // The formula uses 50 as a literal, so the n stored by SizeR50Over3 is never read. Slider 0.3
    // at scale 1 gives 0.3 x 50 / 3 = 5.0000002, truncated to 5.
    RadiusThird,  // trunc(p[0][0] x 50 / 3 x previewscalingfactor)
    Scaled,       // trunc(n x previewscalingfactor)
    Slider,       // trunc(p[0][0])
};

// n is the pixel count for Fixed and the multiplier for Radius and Scaled; Slider stores 0 and
// ignores it.
struct Size {
    SizeKind kind;
    int32_t n;
};

// Shorthands for the size column below, so each row states its rule in one call, e.g. SizeR(500)
// for slider x 500 x scale.
constexpr Size SizeFixed(int32_t n) { return {SizeKind::Fixed, n}; }
constexpr Size SizeR(int32_t n) { return {SizeKind::Radius, n}; }
constexpr Size SizeR50Over3() { return {SizeKind::RadiusThird, 50}; }
constexpr Size SizeS(int32_t n) { return {SizeKind::Scaled, n}; }
constexpr Size SizeP0() { return {SizeKind::Slider, 0}; }

// One kernel's fixed answers; name is a string literal, which FindRow's index keys on without
// copying.
struct Row {
    const char* name;
    int props;
    Size size;
    int8_t spline;    // row of p holding the six-point spline, -1 for none
    int8_t geometry;  // row of p holding the geometry shapes, -1 for none
    // Returned as stored by MP_GetKernelImportance, which gives 3 for a name with no row.
    int8_t importance;
};

// name, properties, size, spline row, geometry row, importance
constexpr Row kCatalogue[] = {
    {"MP_calcPixelAddFrame", KW | KC, SizeFixed(0), -1, 3, 3},
    {"MP_calcPixelAddGrain", KC, SizeFixed(0), -1, 4, 1},
    {"MP_calcPixelAddMicroStructure", KC, SizeFixed(0), -1, 9, 3},
    {"MP_calcPixelAddReflector", KC, SizeS(25), -1, 3, 2},
    {"MP_calcPixelAdjustHSL", KC, SizeFixed(0), -1, 6, 2},
    {"MP_calcPixelAdjustLuminance", KC, SizeFixed(0), -1, 9, 3},
    {"MP_calcPixelAging", KC, SizeFixed(0), -1, 4, 2},
    {"MP_calcPixelAirbag", KW | KC, SizeFixed(0), -1, 4, 3},
    {"MP_calcPixelAirBubbles", KC, SizeFixed(0), -1, 6, 3},
    {"MP_calcPixelAnalogGrain", KC, SizeFixed(0), -1, 7, 2},
    {"MP_calcPixelAquaPaintbrush", KW | KC, SizeS(5), -1, 8, 3},
    {"MP_calcPixelArtworkEnhance", KC, SizeR(500), -1, 3, 3},
    {"MP_calcPixelautomaticbwpoint", KC, SizeFixed(0), -1, 1, 2},
    {"MP_calcPixelAutoRGBTransform", KC, SizeFixed(0), -1, 3, 1},
    {"MP_calcPixelBalanceChroma", 0, SizeFixed(0), 2, 4, 3},
    {"MP_calcPixelBalanceRGBShadowLight", KC, SizeFixed(0), -1, 7, 2},
    {"MP_calcPixelBalanceShadowLight", KC, SizeFixed(0), -1, 3, 2},
    {"MP_calcPixelBasicTools", KC, SizeFixed(0), 3, 5, 1},
    {"MP_calcPixelBlackWhite", KC, SizeR(500), -1, 4, 3},
    {"MP_calcPixelBleachBypass", KC, SizeFixed(0), 2, 4, 3},
    {"MP_calcPixelBokehBlur", KC, SizeFixed(256), -1, 7, 3},  // layer row 6, geometry row 7
    {"MP_calcPixelBokehLight", KC, SizeFixed(256), -1, 7, 3},
    {"MP_calcPixelBorder", KW | KC, SizeFixed(0), -1, 4, 1},
    {"MP_calcPixelBubble", KC, SizeFixed(0), -1, 4, 3},
    {"MP_calcPixelBWcorrection", KC, SizeFixed(0), -1, 9, 1},
    {"MP_calcPixelbwpoint", KC, SizeFixed(0), -1, -1, 2},
    {"MP_calcPixelC64", KC, SizeFixed(0), -1, 2, 3},
    {"MP_calcPixelCenterLight", KW | KC, SizeFixed(0), -1, 5, 3},
    {"MP_calcPixelChalkPaint", KW | KC, SizeFixed(0), -1, 7, 3},
    {"MP_calcPixelChannelSmooth", KC, SizeR(500), -1, 5, 3},
    {"MP_calcPixelChromaticAberration", 0, SizeR(30), -1, 3, 1},
    {"MP_calcPixelChromaticMove", KW | KC, SizeFixed(0), -1, 6, 3},
    {"MP_calcPixelChromaticZoom", KW | KC, SizeFixed(0), -1, 6, 2},
    {"MP_calcPixelColorBalance", KC, SizeFixed(0), -1, 4, 1},
    {"MP_calcPixelColorClouds", 0, SizeR(500), 2, 4, 1},
    {"MP_calcPixelColorContrast", KC, SizeR(500), 2, 4, 2},
    {"MP_calcPixelColorEnhance", KC, SizeR(500), -1, 5, 2},
    {"MP_calcPixelColorExchange", KC, SizeFixed(0), -1, 4, 2},
    {"MP_calcPixelColorFilter", KC, SizeFixed(0), -1, 4, 2},
    {"MP_calcPixelColorGradation", KC, SizeFixed(0), 0, 4, 1},
    {"MP_calcPixelColorHarmonic", KC, SizeFixed(0), -1, 8, 1},
    {"MP_calcPixelColorIntensity", KC, SizeFixed(0), 1, 3, 1},
    {"MP_calcPixelColorLightShadow", KC, SizeFixed(0), -1, 3, 1},
    {"MP_calcPixelColorMix", KC, SizeFixed(0), -1, 3, 3},
    {"MP_calcPixelColorPalette", KC, SizeFixed(0), -1, 9, 2},
    {"MP_calcPixelColorPencilPaint", KC, SizeS(25), 2, 4, 2},
    {"MP_calcPixelColorSmooth", 0, SizeR(500), -1, 4, 3},
    {"MP_calcPixelColorSolarize", KC, SizeFixed(0), -1, 2, 3},
    {"MP_calcPixelColorSpaceConversion", KF, SizeFixed(0), -1, -1, 3},
    {"MP_calcPixelColorSpectrum", KC, SizeFixed(0), -1, 9, 3},
    {"MP_calcPixelColorTemperature", KC, SizeFixed(0), 1, 3, 1},
    {"MP_calcPixelColorTint", KC, SizeFixed(0), 1, 3, 3},
    {"MP_calcPixelColorVibrance", KC, SizeFixed(0), 1, 3, 1},
    {"MP_calcPixelCombinedPrePass", KC, SizeFixed(2), -1, -1, 3},
    {"MP_calcPixelComicPaint", KC, SizeR(50), -1, 6, 2},
    {"MP_calcPixelCubify", KC, SizeFixed(0), -1, 5, 3},
    {"MP_calcPixelDaytime", KC, SizeFixed(0), 1, 3, 3},
    {"MP_calcPixelDeNoiseAverage", KC, SizeFixed(2), 1, 3, 2},
    {"MP_calcPixelDeNoiseBanding", 0, SizeR(500), 2, 4, 1},
    {"MP_calcPixelDeNoiseColor", 0, SizeR50Over3(), 2, 4, 2},
    {"MP_calcPixelDeNoiseFlatten", 0, SizeR(50), 2, 4, 3},
    {"MP_calcPixelDeNoiseGapfill", KC, SizeFixed(1), 3, 5, 2},
    {"MP_calcPixelDeNoiseHD", 0, SizeFixed(80), 2, 4, 1},
    {"MP_calcPixelDeNoiseIterative", KC, SizeR(50), 3, 5, 2},
    {"MP_calcPixelDeNoiseLumHD", KF, SizeFixed(80), 2, 4, 1},
    {"MP_calcPixelDeNoiseLumIterHD", KF, SizeFixed(80), 3, 5, 2},
    {"MP_calcPixelDeNoiseLumU2HD", 0, SizeFixed(100), 2, 4, 3},
    {"MP_calcPixelDeNoiseLumUHD", 0, SizeFixed(80), 2, 4, 3},
    {"MP_calcPixelDeNoiseMedian", KF, SizeFixed(1), 1, 3, 1},
    {"MP_calcPixelDeNoiseMinMax", KC, SizeFixed(1), 1, 3, 1},
    {"MP_calcPixelDeNoiseRecover", KC | KB, SizeR(50), 2, 4, 3},
    {"MP_calcPixelDeNoiseU2HD", 0, SizeFixed(100), 2, 4, 1},
    {"MP_calcPixelDeNoiseUHD", 0, SizeFixed(80), 2, 4, 1},
    {"MP_calcPixelDeNoiseVariance", KC, SizeR(50), 2, 4, 3},
    {"MP_calcPixelDilate", KC, SizeFixed(10), 2, 4, 3},
    {"MP_calcPixelDirBlur", KW | KC, SizeS(500), 2, 4, 3},
    {"MP_calcPixelDirSharpen", KW | KC, SizeS(500), 2, 4, 3},
    {"MP_calcPixelDissolve", KW | KC, SizeFixed(0), -1, 4, 3},
    {"MP_calcPixelDitherFS", KC, SizeFixed(0), -1, 2, 3},
    {"MP_calcPixelDoppler", KC, SizeFixed(10), 2, 4, 3},
    {"MP_calcPixelDoubleDynamicLuminance", KC, SizeFixed(0), -1, 3, 3},
    {"MP_calcPixelDynamicLuminance", KC, SizeFixed(0), -1, 3, 1},
    {"MP_calcPixelEnhance", KC, SizeR(500), 3, 5, 2},
    {"MP_calcPixelErode", KC, SizeFixed(10), 2, 4, 3},
    {"MP_calcPixelExposureValue", KC, SizeFixed(0), -1, 3, 2},
    {"MP_calcPixelFastZyrabsdist", KC, SizeFixed(0), -1, -1, 3},
    {"MP_calcPixelFastZyrdistance", KC, SizeFixed(0), -1, -1, 3},
    {"MP_calcPixelFastZyrentropy", KC, SizeFixed(0), -1, -1, 3},
    {"MP_calcPixelFastZyrmaxentropy", KC, SizeFixed(0), -1, -1, 3},
    {"MP_calcPixelFastZyrrgbabsdist", KC, SizeFixed(0), -1, -1, 3},
    {"MP_calcPixelFastZyrrgrbgb", KC, SizeFixed(0), -1, -1, 3},
    {"MP_calcPixelFaultExposure", KC, SizeFixed(0), 7, 9, 3},
    {"MP_calcPixelFire", KW | KC, SizeS(25), -1, 9, 3},
    {"MP_calcPixelFlags", KC, SizeFixed(0), -1, 3, 3},
    {"MP_calcPixelFlash", KW | KC, SizeFixed(0), -1, 9, 3},
    {"MP_calcPixelFlattenLuminance", KC, SizeFixed(0), -1, 5, 2},
    {"MP_calcPixelFluidKirlian", KW | KC, SizeS(25), -1, 4, 3},
    {"MP_calcPixelFocus", KW | KC, SizeR(500), -1, 4, 2},
    {"MP_calcPixelFotoMosaik", KW | KC, SizeFixed(0), -1, 4, 3},
    {"MP_calcPixelFractalGrain", KC, SizeFixed(0), -1, 5, 3},
    {"MP_calcPixelGammaColor", KC, SizeFixed(0), -1, 4, 3},
    {"MP_calcPixelGaussAura", KW | KC, SizeFixed(0), -1, 4, 1},
    {"MP_calcPixelGaussSmooth", KW | KC, SizeFixed(0), -1, 2, 2},
    {"MP_calcPixelGlasStruct", KC, SizeFixed(0), -1, 4, 3},
    {"MP_calcPixelGradationLagrange", KC, SizeFixed(500), 0, 2, 1},
    {"MP_calcPixelGradientHDSharpen", KC, SizeR(50), 4, 6, 3},
    {"MP_calcPixelGradientSharpen", KW | KC, SizeFixed(25), -1, 7, 2},
    {"MP_calcPixelGradientSoften", KC, SizeR(50), 4, 6, 3},
    {"MP_calcPixelGreyscale", KC, SizeFixed(0), -1, 7, 2},
    {"MP_calcPixelHalftone", KC, SizeFixed(0), -1, 4, 3},
    {"MP_calcPixelHalfWeighedBW", KC, SizeFixed(0), -1, 2, 3},
    {"MP_calcPixelHatching", KC, SizeFixed(0), -1, 5, 3},
    {"MP_calcPixelHDLumSharpen", KF, SizeFixed(80), 2, 4, 1},
    {"MP_calcPixelHDSharpen", 0, SizeFixed(80), 2, 4, 2},
    {"MP_calcPixelHighlightProtect", KC, SizeFixed(0), -1, 4, 3},
    {"MP_calcPixelHighlightRecover", KC, SizeFixed(0), -1, 4, 1},
    {"MP_calcPixelHistogramEqualize", KC, SizeFixed(0), -1, 2, 3},
    {"MP_calcPixelHorBlur", KW | KC, SizeS(500), 2, 4, 3},
    {"MP_calcPixelHorizon", KW | KC, SizeFixed(0), -1, 4, 2},
    {"MP_calcPixelHorMirror", KW | KC, SizeFixed(0), -1, 3, 2},
    {"MP_calcPixelHSL", KC, SizeFixed(0), 3, 5, 1},
    {"MP_calcPixelHueExpose", KC, SizeFixed(0), -1, 7, 2},
    {"MP_calcPixelHueShift", KC, SizeFixed(0), -1, 7, 2},
    {"MP_calcPixelHWMotiv", KC, SizeFixed(0), -1, 3, 3},
    {"MP_calcPixelImageBloom", KC, SizeR(500), 3, 5, 1},
    {"MP_calcPixelImageSmooth", 0, SizeR(500), 2, 4, 3},
    {"MP_calcPixelInvSinCity", KC, SizeFixed(0), -1, 3, 3},
    {"MP_calcPixelKaleidoskop", KW | KC, SizeFixed(0), -1, 6, 3},
    {"MP_calcPixelKernelRGBSharpen", KW | KC, SizeFixed(25), -1, 8, 2},
    {"MP_calcPixelKernelSharpen", KW | KC, SizeFixed(25), -1, 8, 2},
    {"MP_calcPixelKirlian", KW | KC, SizeS(25), -1, 9, 3},
    {"MP_calcPixelLensCorrection", KW | KC, SizeFixed(0), -1, 3, 2},
    {"MP_calcPixelLensFlare", KC, SizeFixed(0), -1, 8, 3},
    {"MP_calcPixelLensGlow", KC, SizeFixed(0), -1, 8, 3},
    {"MP_calcPixelLightBorder", KC, SizeFixed(0), 7, 9, 3},
    {"MP_calcPixelLightPaint", KW | KC, SizeFixed(0), -1, 6, 3},
    {"MP_calcPixelLightShadow", KC, SizeFixed(0), -1, 5, 1},
    {"MP_calcPixelLightTuner", KC, SizeR(50), -1, 4, 2},
    {"MP_calcPixelLightWindow", KC, SizeFixed(0), 5, 7, 3},
    {"MP_calcPixelLocalContour", KC, SizeR(500), 2, 4, 3},
    {"MP_calcPixelLocalContrast", KC, SizeR(500), 2, 4, 1},
    {"MP_calcPixelLocalKernelSharpen", KW | KC, SizeFixed(25), -1, 5, 2},
    {"MP_calcPixelLocalWhitebalance", KC, SizeR(500), -1, 3, 2},
    {"MP_calcPixelLogColorGradation", KC, SizeFixed(0), 0, 4, 2},
    {"MP_calcPixelLogGradationLagrange", KC, SizeFixed(0), 0, 2, 2},
    {"MP_calcPixelLuminanceContrast", KC, SizeFixed(0), 3, 5, 2},
    {"MP_calcPixelLumRetinex", KC | KT, SizeFixed(0), 5, 7, 1},
    {"MP_calcPixelMagnet", KW | KC, SizeFixed(0), -1, 5, 3},
    {"MP_calcPixelMandelbrot", KW | KC, SizeFixed(0), -1, 6, 3},
    {"MP_calcPixelmanualbwpoint", KC, SizeFixed(0), -1, 3, 1},
    {"MP_calcPixelManualRGBpoint", KC, SizeFixed(0), -1, 7, 2},
    {"MP_calcPixelMaskChannelB", KC | KM, SizeFixed(1), -1, 6, 2},
    {"MP_calcPixelMaskChannelG", KC | KM, SizeFixed(1), -1, 6, 2},
    {"MP_calcPixelMaskChannelR", KC | KM, SizeFixed(1), -1, 6, 2},
    {"MP_calcPixelMaskColor", KC | KM, SizeFixed(1), -1, 7, 1},
    {"MP_calcPixelMaskDeNoiseLumHD", KC, SizeFixed(80), 7, 9, 1},
    {"MP_calcPixelMaskDetail", KC | KM, SizeFixed(1), -1, 6, 1},
    {"MP_calcPixelMaskGradation", KC | KM, SizeFixed(1), -1, 6, 1},
    {"MP_calcPixelMaskGradient", KC | KM, SizeFixed(1), -1, 5, 1},
    {"MP_calcPixelMaskGrass", KC | KM, SizeFixed(1), -1, 5, 1},
    {"MP_calcPixelMaskHDLumSharpen", KC, SizeFixed(80), 7, 9, 1},
    {"MP_calcPixelMaskHighlights", KC | KM, SizeFixed(1), -1, 6, 1},
    {"MP_calcPixelMaskLocalContrast", KC, SizeR(500), 7, 9, 1},
    {"MP_calcPixelMaskLuminance", KC | KM, SizeFixed(1), -1, 6, 2},
    {"MP_calcPixelMaskMidtones", KC | KM, SizeFixed(1), -1, 6, 1},
    {"MP_calcPixelMaskMinMax", KC | KM, SizeFixed(1), -1, 7, 1},
    {"MP_calcPixelMaskNonDetail", KC | KM, SizeFixed(1), -1, 6, 1},
    {"MP_calcPixelMaskProtectSkin", KC | KM, SizeFixed(1), -1, 5, 1},
    {"MP_calcPixelMaskRemove", KC | KM, SizeFixed(1), -1, 1, 1},
    {"MP_calcPixelMaskSaturation", KC | KM, SizeFixed(1), -1, 6, 2},
    {"MP_calcPixelMaskShadows", KC | KM, SizeFixed(1), -1, 6, 1},
    {"MP_calcPixelMaskSkin", KC | KM, SizeFixed(1), -1, 5, 1},
    {"MP_calcPixelMaskSky", KC | KM, SizeFixed(1), -1, 6, 1},
    {"MP_calcPixelMaskVignette", KC | KM, SizeFixed(1), -1, 5, 1},
    {"MP_calcPixelMoon", KC, SizeFixed(0), -1, 7, 3},
    {"MP_calcPixelMotiv", KC, SizeFixed(0), -1, 3, 3},
    {"MP_calcPixelNegative", KC, SizeFixed(0), -1, 1, 2},
    {"MP_calcPixelNeonLight", KC, SizeFixed(0), -1, 5, 3},
    {"MP_calcPixelOelbild", KW | KC, SizeR(50), -1, 5, 3},
    {"MP_calcPixelOffset", KW | KC, SizeFixed(0), -1, 3, 2},
    {"MP_calcPixelOilpaint", KC, SizeR(500), -1, 2, 3},
    {"MP_calcPixelOriginalBlend", KC | KB, SizeFixed(0), 1, 3, 2},
    {"MP_calcPixelOrnament", KC, SizeFixed(0), -1, 9, 3},
    {"MP_calcPixelPaintbrush", KW | KC, SizeS(5), -1, 8, 3},
    {"MP_calcPixelPainting", KC, SizeFixed(0), -1, 3, 3},
    {"MP_calcPixelPastell", KC, SizeFixed(0), -1, 4, 2},
    {"MP_calcPixelPencilPaint", 0, SizeS(25), 2, 4, 2},
    {"MP_calcPixelpercentbwpoint", KC, SizeFixed(0), -1, 4, 3},
    {"MP_calcPixelPerspective", KW | KC, SizeFixed(0), -1, 5, 2},
    {"MP_calcPixelPlastics", KC, SizeR(50), -1, 4, 3},
    {"MP_calcPixelPointilize", KW | KC, SizeFixed(0), -1, 3, 3},
    {"MP_calcPixelPolarLight", KC, SizeFixed(0), -1, 7, 3},
    {"MP_calcPixelPolfilter", KC, SizeR(500), -1, 4, 2},
    {"MP_calcPixelPolygonize", KC, SizeR(50), -1, 9, 3},
    {"MP_calcPixelPopart", KW | KC, SizeFixed(0), -1, 6, 3},
    {"MP_calcPixelPosterize", KC, SizeFixed(0), -1, 2, 3},
    {"MP_calcPixelPsycho", KC, SizeFixed(0), 3, 5, 3},
    {"MP_calcPixelRadialBlur", KW | KC, SizeR(200), -1, 3, 3},
    {"MP_calcPixelRain", KC, SizeFixed(0), -1, 5, 3},
    {"MP_calcPixelRAWGeometry", KW | KC, SizeFixed(0), -1, -1, 3},
    {"MP_calcPixelRedEyes", KC, SizeFixed(0), -1, 2, 2},
    {"MP_calcPixelReduceFog", KC, SizeR(500), -1, 2, 1},
    {"MP_calcPixelReExposePicture", KF, SizeFixed(0), -1, -1, 3},
    {"MP_calcPixelReflection", KC, SizeFixed(0), -1, 5, 3},
    {"MP_calcPixelRegenbogen", KC, SizeFixed(0), -1, 7, 3},
    {"MP_calcPixelRemoveArtifacts", KC, SizeFixed(0), -1, 4, 3},
    {"MP_calcPixelRetinex", KC | KT, SizeFixed(0), 5, 7, 1},
    {"MP_calcPixelRGBTransform", KC, SizeFixed(0), -1, 10, 1},
    {"MP_calcPixelRotate", KW | KC, SizeFixed(0), -1, 5, 2},
    {"MP_calcPixelScissor", KW | KC, SizeFixed(0), -1, 5, 2},
    {"MP_calcPixelSepia", KC, SizeFixed(0), 0, 3, 1},
    {"MP_calcPixelSharpen", KC, SizeFixed(1), 1, 3, 2},
    {"MP_calcPixelSigmoidColor", KC, SizeFixed(0), -1, 7, 3},
    {"MP_calcPixelSinCity", KC, SizeFixed(0), -1, 3, 3},
    {"MP_calcPixelSkySmooth", KC, SizeR(500), -1, 4, 1},
    {"MP_calcPixelSmoke", KW | KC, SizeS(25), -1, 9, 3},
    {"MP_calcPixelSnow", KC, SizeFixed(0), -1, 4, 3},
    {"MP_calcPixelSoapBubbles", KC, SizeFixed(0), -1, 6, 3},
    {"MP_calcPixelSoftBorderlight", KC, SizeFixed(0), 6, 8, 2},
    {"MP_calcPixelSoftContour", KC, SizeFixed(0), 2, 4, 3},
    {"MP_calcPixelSoftContrast", KC, SizeFixed(0), 2, 4, 1},
    {"MP_calcPixelSoftDetail", KC, SizeFixed(0), 2, 4, 1},
    {"MP_calcPixelSoftKirlian", KW | KC, SizeS(25), -1, 4, 3},
    {"MP_calcPixelSoftRelief", KC, SizeR(50), -1, 7, 3},
    {"MP_calcPixelSoftRGBContrast", KC, SizeFixed(0), 2, 4, 3},
    {"MP_calcPixelStars", KC, SizeFixed(0), -1, 6, 3},
    {"MP_calcPixelStretch", KW | KC, SizeFixed(0), -1, 5, 2},
    {"MP_calcPixelStructureCloth", KC, SizeFixed(0), -1, 5, 3},
    {"MP_calcPixelStructureCrack", KC, SizeFixed(0), -1, 5, 3},
    {"MP_calcPixelStructureDouble", KC, SizeFixed(0), 5, 7, 3},
    {"MP_calcPixelStructureDust", KC, SizeFixed(0), -1, 7, 3},
    {"MP_calcPixelStructureFilmframe", KC, SizeFixed(0), -1, 3, 3},
    {"MP_calcPixelStructureFirework", KC, SizeFixed(0), -1, 9, 3},
    {"MP_calcPixelStructureGlow", KC, SizeFixed(0), 7, 9, 3},
    {"MP_calcPixelStructureLaser", KC, SizeFixed(0), 7, 9, 3},
    {"MP_calcPixelStructureLight", KC, SizeFixed(0), 5, 7, 3},
    {"MP_calcPixelStructureMetal", KC, SizeFixed(0), -1, 6, 3},
    {"MP_calcPixelStructurePaper", KC, SizeFixed(0), -1, 5, 3},
    {"MP_calcPixelStructureProjection", KC, SizeFixed(0), -1, 5, 3},
    {"MP_calcPixelStructurePuzzle", KC, SizeFixed(0), -1, 5, 3},
    {"MP_calcPixelStructureSpot", KC, SizeFixed(0), -1, 8, 3},
    {"MP_calcPixelStructureStone", KC, SizeFixed(0), -1, 7, 3},
    {"MP_calcPixelStructureTone", KC, SizeFixed(0), 7, 9, 3},
    {"MP_calcPixelStructureVignette", KC, SizeFixed(0), -1, 5, 3},
    {"MP_calcPixelStructureWave", KC, SizeFixed(0), -1, 5, 3},
    {"MP_calcPixelStyleButtercream", KC, SizeS(50), -1, 5, 3},
    {"MP_calcPixelStyleCross", KC, SizeS(500), -1, 7, 3},
    {"MP_calcPixelStyleDragan", KC, SizeS(500), -1, 5, 3},
    {"MP_calcPixelStyleHighKey", KC, SizeS(500), -1, 6, 3},
    {"MP_calcPixelStyleHolga", KC, SizeS(80), -1, 5, 3},
    {"MP_calcPixelStyleIndianSummer", KC, SizeS(500), -1, 6, 3},
    {"MP_calcPixelStyleInfrared", KC, SizeS(500), -1, 4, 3},
    {"MP_calcPixelStyleLithPrint", KC, SizeS(500), -1, 5, 3},
    {"MP_calcPixelStyleLomo", KC, SizeS(100), -1, 5, 3},
    {"MP_calcPixelStyleLowKey", KC, SizeS(500), -1, 5, 3},
    {"MP_calcPixelStyleOrton", KC, SizeS(100), -1, 4, 3},
    {"MP_calcPixelSubDeNoiseAverage", KC, SizeFixed(2), -1, -1, 3},
    {"MP_calcPixelSubSharpen", KC, SizeFixed(1), -1, -1, 3},
    {"MP_calcPixelSyntheticExposePicture", KF, SizeFixed(0), -1, -1, 3},
    {"MP_calcPixelThemeMosaik", KW | KC, SizeFixed(0), -1, 4, 3},
    {"MP_calcPixelTiltColor", KW | KC, SizeFixed(0), -1, 5, 2},
    {"MP_calcPixelTiltFog", KW | KC, SizeFixed(0), -1, 7, 3},
    {"MP_calcPixelTiltGamma", KW | KC, SizeFixed(0), -1, 4, 2},
    {"MP_calcPixelTiltShift", KW | KC, SizeR(500), -1, 5, 3},
    {"MP_calcPixelTMconstgradlum", KC | KT | KL, SizeR(500), 5, 7, 2},
    {"MP_calcPixelTMfattal", KC | KT | KL, SizeR(500), 5, 7, 2},
    {"MP_calcPixelTMgradlum", KC | KT | KL, SizeR(500), 5, 7, 2},
    {"MP_calcPixelTMintense", KO | KT, SizeR(500), 5, 7, 2},
    {"MP_calcPixelTMiterbrillance", KC | KT | KL, SizeR(500), 5, 7, 1},
    {"MP_calcPixelTMitercontrast", KC | KT | KL, SizeR(500), 5, 7, 1},
    {"MP_calcPixelTMlummeangrad", KC | KT | KL, SizeR(500), 5, 7, 2},
    {"MP_calcPixelTMmeandiff", KC | KT | KL, SizeR(500), 5, 7, 2},
    {"MP_calcPixelTMmeanexp", KC | KT | KL, SizeR(500), 5, 7, 2},
    {"MP_calcPixelTMmeanlin", KC | KT | KL, SizeR(500), 5, 7, 2},
    {"MP_calcPixelTMmeanlog", KC | KT | KL, SizeR(500), 5, 7, 2},
    {"MP_calcPixelTMsigmoid", KC | KT, SizeR(500), 5, 7, 2},
    {"MP_calcPixelToneCalibrate", KC, SizeFixed(0), -1, 8, 1},
    {"MP_calcPixelTrapez", KW | KC, SizeFixed(0), -1, 5, 2},
    {"MP_calcPixelTwirl", KW | KC, SizeFixed(0), -1, 5, 3},
    {"MP_calcPixelU2HDLumSharpen", 0, SizeFixed(100), 2, 4, 3},
    {"MP_calcPixelUHDLumSharpen", 0, SizeFixed(80), 2, 4, 3},
    {"MP_calcPixelUnderWater", KW | KC, SizeFixed(0), -1, 2, 3},
    {"MP_calcPixelVeilingGlare", KC, SizeR(500), 2, 4, 2},
    {"MP_calcPixelVerBlur", KW | KC, SizeS(500), 2, 4, 3},
    {"MP_calcPixelVerMirror", KW | KC, SizeFixed(0), -1, 3, 2},
    {"MP_calcPixelVignette", KW | KC, SizeFixed(0), -1, 6, 1},
    {"MP_calcPixelWarp", KW, SizeR(500), 3, 5, 3},
    {"MP_calcPixelWaveDistort", KW | KC, SizeFixed(0), 5, 7, 3},
    {"MP_calcPixelWaxPaint", KC, SizeR(50), -1, 4, 3},
    {"MP_calcPixelWeighedBW", KC, SizeFixed(0), -1, 2, 1},
    {"MP_calcPixelWeighedRGB", KC, SizeFixed(0), -1, 4, 2},
    {"MP_calcPixelWhitebalance", KC, SizeFixed(0), -1, 2, 2},
    {"MP_calcPixelYeartime", KC, SizeFixed(0), -1, 2, 3},
    {"MP_calcPixelZyraverage", KC, SizeFixed(0), -1, -1, 3},
    {"MP_calcPixelZyrdetail", KC, SizeR(50), -1, -1, 3},
    {"MP_calcPixelZyrfocusstacklin", 0, SizeR(50), -1, -1, 3},
    {"MP_calcPixelZyrfocusstacklum", 0, SizeR(50), -1, -1, 3},
    {"MP_calcPixelZyrfocusstackmce", 0, SizeR(50), -1, -1, 3},
    {"MP_calcPixelZyrfocusstackmse", 0, SizeR(50), -1, -1, 3},
    {"MP_calcPixelZyrfocusstackpyramidmce", KC, SizeR(50), -1, -1, 3},
    {"MP_calcPixelZyrfocusstackpyramidmse", KC, SizeR(50), -1, -1, 3},
    {"MP_calcPixelZyrfocusstackpyramidrgb", KC, SizeR(50), -1, -1, 3},
    {"MP_calcPixelZyrfocusstackpyramidvar", KC, SizeR(50), -1, -1, 3},
    {"MP_calcPixelZyrfocusstackrgb", 0, SizeR(50), -1, -1, 3},
    {"MP_calcPixelZyrfocusstackvar", 0, SizeR(50), -1, -1, 3},
    {"MP_calcPixelZyrlinBlurHorVer", KC, SizeP0(), -1, -1, 3},
    {"MP_calcPixelZyrlinear", KF, SizeR(50), -1, -1, 3},
    {"MP_calcPixelZyrloglinear", KF, SizeR(50), -1, -1, 3},
    {"MP_calcPixelZyrlumentropy", KF, SizeR(50), -1, -1, 3},
    {"MP_calcPixelZyrlumrgb", KF, SizeR(50), -1, -1, 3},
    {"MP_calcPixelZyrquadriclinear", KF, SizeR(50), -1, -1, 3},
    {"MP_calcPixelZyrrgbdetail", KC, SizeR(50), -1, -1, 3},
    {"MP_calcPixelZyrsatlig", KF, SizeR(50), -1, -1, 3},
};

// Stops the build when a row is added or removed without the count here being changed.
static_assert(sizeof(kCatalogue) / sizeof(kCatalogue[0]) == 313, "one row per kernel");

const Row* FindRow(const char* name) {
    // Built on the first call, even one with a null name, since the static is initialised before
    // the null check; C++ makes that first initialisation thread-safe. The keys view the rows'
    // name literals, reserve sizes the buckets for all rows at once, and emplace keeps the first
    // row if two ever shared a name.
    static const std::unordered_map<std::string_view, const Row*> index = [] {
        std::unordered_map<std::string_view, const Row*> m;
        m.reserve(std::size(kCatalogue));
        for (const Row& row : kCatalogue) m.emplace(row.name, &row);
        return m;
    }();
    // No row for a null name, so each public query falls back to its default.
    if (!name) return nullptr;
    auto it = index.find(std::string_view(name));
    return it == index.end() ? nullptr : it->second;
}

// Checked truncation toward zero: NaN gives 0, values beyond int32 are clamped.
int32_t TruncToInt32(double x) {
    // Only NaN compares unequal to itself; it becomes 0, so a NaN slider yields size 0.
    if (!(x == x)) return 0;
    // The clamps run before the cast because converting a double outside the int32 range is
    // undefined. For example, 3e9 returns 2147483647, while -2.7 passes through and truncates to
    // -2.
    if (x >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (x <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

// The force-CPU flags, in the order of their kernel.ini keys.
constexpr const char* kForceCPUKernels[] = {
    "MP_calcPixelReExposePicture",  "MP_calcPixelSyntheticExposePicture",
    "MP_calcPixelColorIntensity",   "MP_calcPixelDeNoiseMedian",
    "MP_calcPixelSharpen",          "MP_calcPixelColorSpaceConversion",
    "MP_calcPixelDeNoiseLumHD",     "MP_calcPixelHDLumSharpen",
    "MP_calcPixelZyrlumentropy",    "MP_calcPixelZyrlumrgb",
    "MP_calcPixelZyrlinear",        "MP_calcPixelZyrloglinear",
    "MP_calcPixelZyrquadriclinear", "MP_calcPixelZyrsatlig",
};
// Fourteen names, so fourteen flags; g_forceCPU[i] belongs to kForceCPUKernels[i].
constexpr size_t kForceCPUCount = std::size(kForceCPUKernels);
// Static storage zero-initialises the atomics, so every flag reads 0 until it is first set.
std::atomic<int32_t> g_forceCPU[kForceCPUCount];

// A linear scan by exact string comparison; the position found indexes g_forceCPU, and -1 means
// the name has no flag.
int FlagIndex(const char* name) {
    if (!name) return -1;
    std::string_view n(name);
    for (size_t i = 0; i < kForceCPUCount; ++i)
        if (n == kForceCPUKernels[i]) return static_cast<int>(i);
    return -1;
}

// A null or unknown name has no row and so no property.
bool HasProp(const char* name, int prop) {
    const Row* row = FindRow(name);
    return row && (row->props & prop);
}

}  // namespace

// Names without a flag are ignored. Relaxed order makes each store and load atomic on its own but
// orders no other memory, so nothing written alongside the flag is guaranteed visible with it.
void MP_UI_SetKernelForceCPU(const char* name, int32_t flag) {
    int i = FlagIndex(name);
    if (i >= 0) g_forceCPU[i].store(flag, std::memory_order_relaxed);
}

// Returns the stored int unchanged, not reduced to 0 or 1; a name without a flag gives 0.
int32_t MP_UI_GetKernelForceCPU(const char* name) {
    int i = FlagIndex(name);
    return i >= 0 ? g_forceCPU[i].load(std::memory_order_relaxed) : 0;
}

// Each is 1 only for a catalogue row carrying the bit, and 0 for null or unknown names.
int32_t MP_IsKernelWholeImage(const char* name) { return HasProp(name, KW) ? 1 : 0; }
int32_t MP_IsMaskKernel(const char* name) { return HasProp(name, KM) ? 1 : 0; }
int32_t MP_IsTMKernel(const char* name) { return HasProp(name, KT) ? 1 : 0; }
int32_t MP_IsBlendKernel(const char* name) { return HasProp(name, KB) ? 1 : 0; }

// The tests run in this order, so KC decides first, KO defers to MP_UI_GetOptionBits, and KF
// returns the named flag as stored. Rows marked KC never read their flag here, so the flags of
// ColorIntensity and Sharpen do not change this answer. An unknown name is reported as not
// CPU-only.
int32_t MP_IsKernelCPUOnly(const char* name) {
    const Row* row = FindRow(name);
    if (!row) return 0;
    if (row->props & KC) return 1;
    if (row->props & KO) return MP_UI_GetOptionBits() > 0 ? 1 : 0;
    if (row->props & KF) {
        // The iterative luminance denoise follows the flag of the plain one.
        std::string_view n(row->name);
        // MP_calcPixelDeNoiseLumIterHD is marked KF but has no entry of its own in
        // kForceCPUKernels, so its answer comes from the flag of MP_calcPixelDeNoiseLumHD.
        return MP_UI_GetKernelForceCPU(n == "MP_calcPixelDeNoiseLumIterHD" ? "MP_calcPixelDeNoiseLumHD"
                                                                          : row->name);
    }
    return 0;
}

// Only rows with KL get 0.9; every other row and any unknown name get 1.0.
float MP_GetKernelLoopstepFactor(const char* name) { return HasProp(name, KL) ? 0.9f : 1.0f; }

// -1 for an unknown name and for a row without a spline alike, so the two cases look the same to a
// caller.
int32_t MP_GetKernelSplineIndex(const char* name) {
    const Row* row = FindRow(name);
    return row ? row->spline : -1;
}

int32_t MP_GetKernelGeometryIndex(const char* name) {
    const Row* row = FindRow(name);
    return row ? row->geometry : -1;
}

// Unknown names get 3.
int32_t MP_GetKernelImportance(const char* name) {
    const Row* row = FindRow(name);
    return row ? row->importance : 3;
}

// An unknown name gives 500 and a Fixed row gives its n, neither needing params; any other rule
// with a null record gives 0.
int32_t MP_GetKernelSize(const char* name, const MP_Params* params) {
    const Row* row = FindRow(name);
    if (!row) return 500;
    const Size s = row->size;
    if (s.kind == SizeKind::Fixed) return s.n;
    if (!params) return 0;
    // Products in double precision from the single-precision fields, truncated toward zero.
    const double slider = params->p[0][0];
    const double scale = params->previewscalingfactor;
    switch (s.kind) {
        // For a Radius row with n = 500, slider 0.2 and scale 0.5 give about 50.0000007 after
        // float widening, truncated to 50. Scaled n = 25 at scale 0.4 gives 10, and Slider with
        // p[0][0] = 7.9 gives 7.
        case SizeKind::Radius: return TruncToInt32(slider * s.n * scale);
        case SizeKind::RadiusThird: return TruncToInt32(slider * 50.0 / 3.0 * scale);
        case SizeKind::Scaled: return TruncToInt32(s.n * scale);
        case SizeKind::Slider: return TruncToInt32(slider);
        default: return s.n;
    }
}

// Gives a fixed per-pack factor for the HD, UHD and U2HD kernels from the quality slider, entry 0
// of row 1. Every other name, or a null argument, gets 0, which means no override in
// MP_GetKernelWorkSplit.
int32_t MP_GetKernelQualitySplit(const char* name, const MP_Params* params) {
    if (!name || !params) return 0;
    const std::string_view n(name);
    const double quality = params->p[1][0];
    if (n == "MP_calcPixelDeNoiseHD" || n == "MP_calcPixelDeNoiseLumHD" ||
        n == "MP_calcPixelDeNoiseLumIterHD" || n == "MP_calcPixelHDSharpen" ||
        n == "MP_calcPixelHDLumSharpen") {
        // q runs from 0 to 9 as quality goes from 0 to 1, and the factor halves every two steps.
        // Quality 0 gives 0.1, q 0, 64; quality 0.5 gives 4.6, q 4, 16; quality 1 gives 9.1, q 9,
        // 4. A negative quality also lands in the q <= 1 case.
        const int32_t q = TruncToInt32(9.0 * quality + static_cast<double>(0.1f));
        if (q <= 1) return 64;
        if (q <= 3) return 32;
        if (q <= 5) return 16;
        if (q <= 7) return 8;
        return 4;
    }
    if (n == "MP_calcPixelDeNoiseLumUHD" || n == "MP_calcPixelDeNoiseUHD" ||
        n == "MP_calcPixelUHDLumSharpen")
        return 4;
    if (n == "MP_calcPixelDeNoiseLumU2HD" || n == "MP_calcPixelDeNoiseU2HD" ||
        n == "MP_calcPixelU2HDLumSharpen") {
        // d maps quality 0 to 1 onto roughly 1 to 50, putting the cut near quality 0.29. Quality
        // 0.28 gives 14.721, so d is 14 and the result 16, while 0.3 gives 15.701, so d is 15 and
        // the result 8.
        const int32_t d = TruncToInt32(49.0 * quality + 1.0 + static_cast<double>(0.001f));
        return d < 15 ? 16 : 8;
    }
    return 0;
}

// Scales the kernel size by unit_kernel_multiplier and picks a base factor that shrinks as that
// size grows. It then adjusts the factor by kernel_exponent, lets a quality factor replace it, and
// multiplies by the pack size. A null params reads both multipliers as 0, so a is 0 and the base
// 128 is used.
int32_t MP_GetKernelWorkSplit(const char* name, const MP_Params* params) {
    const double unit = params ? params->unit_kernel_multiplier : 0.0;
    const double exponent = params ? params->kernel_exponent : 0.0;
    const int32_t a = TruncToInt32(static_cast<double>(MP_GetKernelSize(name, params)) * unit);
    int32_t b;
    // Size 50 with unit 1 gives a = 50 and b = 80, while a = 51 already drops to 72.
    if (a <= 2) b = 128;
    else if (a <= 10) b = 112;
    else if (a <= 20) b = 96;
    else if (a <= 30) b = 88;
    else if (a <= 50) b = 80;
    else if (a <= 70) b = 72;
    else if (a <= 110) b = 64;
    else if (a <= 150) b = 56;
    else if (a <= 250) b = 48;
    else if (a <= 350) b = 40;
    else if (a <= 450) b = 36;
    else b = 32;
    // The exponent scales b only when a > 2: exponent 1 keeps b and exponent 0 halves it, so a =
    // 50 with exponent 0 gives 40. Exponent 5 with a = 5 gives 6 x 0.5 x 112 = 336, which the
    // clamp below cuts to 256.
    int32_t c = a <= 2 ? b : TruncToInt32((exponent + 1.0) * 0.5 * b);
    const int32_t quality = MP_GetKernelQualitySplit(name, params);
    // A positive quality factor replaces the computed one outright, so DeNoiseHD at quality 0.5
    // uses 16 whatever its size.
    if (quality > 0) c = quality;
    // Keeps the factor in 2..256, also when a negative exponent drives it to 0 or below.
    c = std::clamp(c, 2, 256);
    // c x the pack size, kept inside int32 for any pack size the manager may set.
    const int64_t pixels = static_cast<int64_t>(c) * MP_UI_GetMaxPixelPerKernelPack();
    return static_cast<int32_t>(std::clamp<int64_t>(pixels, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
