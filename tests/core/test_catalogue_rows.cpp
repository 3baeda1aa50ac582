// Every row of the kernel catalogue against the rows written down for each operator: its
// properties, size rule, spline row, geometry row (the layer row is the row before it) and
// importance class. The table below was typed from the operators' documentation, not taken from
// the catalogue's source; a row whose operator reads its geometry elsewhere than the overview
// table said carries a note.
//
// The second test walks the kernel table: the 313 names of the table below are exactly the
// dispatcher's names, each has a routine, and each is run by the sweep of every built kernel
// (EveryBuiltKernel.* in test_param_sanitize.cpp runs every entry that has a routine).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/EngineState.h"
#include "engine/core/KernelCatalogue.h"
#include "engine/core/KernelTable.h"

namespace {

// One documented catalogue row. props and size are text that Has and ExpectedSize decode; spline,
// geometry and importance are compared exactly.
struct Expected {
    const char* name;
    // An empty props string means none of these letters apply. For example, "" for BalanceChroma
    // expects every flag at 0, so it is not CPU-only.
    const char* props;  // W whole image, C CPU only, F by its force-CPU flag, O by the option bits,
                        // M mask, T tone mapping, B blend, L loop-step factor 0.9
    const char* size;   // "n", "N·r" (slider 0 x N x scaling), "50/3·r", "N·s" (N x scaling), "p0"
    // A spline or geometry value of -1 expects the catalogue to report no such row for the kernel.
    int spline, geometry, importance;
};

// clang-format off
const Expected kExpected[] = {
    {"MP_calcPixelAddFrame", "W C", "0", -1, 3, 3},
    {"MP_calcPixelAddGrain", "C", "0", -1, 4, 1},
    {"MP_calcPixelAddMicroStructure", "C", "0", -1, 9, 3},
    {"MP_calcPixelAddReflector", "C", "25·s", -1, 3, 2},
    {"MP_calcPixelAdjustHSL", "C", "0", -1, 6, 2},
    {"MP_calcPixelAdjustLuminance", "C", "0", -1, 9, 3},
    {"MP_calcPixelAging", "C", "0", -1, 4, 2},  // Aging: slider rows 0..2, layer row 3
    {"MP_calcPixelAirbag", "W C", "0", -1, 4, 3},
    {"MP_calcPixelAirBubbles", "C", "0", -1, 6, 3},
    {"MP_calcPixelAnalogGrain", "C", "0", -1, 7, 2},
    {"MP_calcPixelAquaPaintbrush", "W C", "5·s", -1, 8, 3},
    {"MP_calcPixelArtworkEnhance", "C", "500·r", -1, 3, 3},
    {"MP_calcPixelautomaticbwpoint", "C", "0", -1, 1, 2},
    {"MP_calcPixelAutoRGBTransform", "C", "0", -1, 3, 1},
    {"MP_calcPixelBalanceChroma", "", "0", 2, 4, 3},
    {"MP_calcPixelBalanceRGBShadowLight", "C", "0", -1, 7, 2},
    {"MP_calcPixelBalanceShadowLight", "C", "0", -1, 3, 2},
    {"MP_calcPixelBasicTools", "C", "0", 3, 5, 1},
    {"MP_calcPixelBlackWhite", "C", "500·r", -1, 4, 3},
    {"MP_calcPixelBleachBypass", "C", "0", 2, 4, 3},
    {"MP_calcPixelBokehBlur", "C", "256", -1, 7, 3},  // layer row 6
    {"MP_calcPixelBokehLight", "C", "256", -1, 7, 3},  // layer row 6
    {"MP_calcPixelBorder", "W C", "0", -1, 4, 1},
    {"MP_calcPixelBubble", "C", "0", -1, 4, 3},
    {"MP_calcPixelBWcorrection", "C", "0", -1, 9, 1},
    {"MP_calcPixelbwpoint", "C", "0", -1, -1, 2},
    {"MP_calcPixelC64", "C", "0", -1, 2, 3},
    {"MP_calcPixelCenterLight", "W C", "0", -1, 5, 3},
    {"MP_calcPixelChalkPaint", "W C", "0", -1, 7, 3},
    {"MP_calcPixelChannelSmooth", "C", "500·r", -1, 5, 3},
    {"MP_calcPixelChromaticAberration", "", "30·r", -1, 3, 1},
    {"MP_calcPixelChromaticMove", "W C", "0", -1, 6, 3},
    {"MP_calcPixelChromaticZoom", "W C", "0", -1, 6, 2},
    {"MP_calcPixelColorBalance", "C", "0", -1, 4, 1},
    {"MP_calcPixelColorClouds", "", "500·r", 2, 4, 1},
    {"MP_calcPixelColorContrast", "C", "500·r", 2, 4, 2},
    {"MP_calcPixelColorEnhance", "C", "500·r", -1, 5, 2},
    {"MP_calcPixelColorExchange", "C", "0", -1, 4, 2},
    {"MP_calcPixelColorFilter", "C", "0", -1, 4, 2},
    {"MP_calcPixelColorGradation", "C", "0", 0, 4, 1},
    {"MP_calcPixelColorHarmonic", "C", "0", -1, 8, 1},
    {"MP_calcPixelColorIntensity", "C", "0", 1, 3, 1},
    {"MP_calcPixelColorLightShadow", "C", "0", -1, 3, 1},
    {"MP_calcPixelColorMix", "C", "0", -1, 3, 3},
    {"MP_calcPixelColorPalette", "C", "0", -1, 9, 2},
    {"MP_calcPixelColorPencilPaint", "C", "25·s", 2, 4, 2},
    {"MP_calcPixelColorSmooth", "", "500·r", -1, 4, 3},
    {"MP_calcPixelColorSolarize", "C", "0", -1, 2, 3},
    {"MP_calcPixelColorSpaceConversion", "F", "0", -1, -1, 3},
    {"MP_calcPixelColorSpectrum", "C", "0", -1, 9, 3},
    {"MP_calcPixelColorTemperature", "C", "0", 1, 3, 1},
    {"MP_calcPixelColorTint", "C", "0", 1, 3, 3},
    {"MP_calcPixelColorVibrance", "C", "0", 1, 3, 1},
    {"MP_calcPixelCombinedPrePass", "C", "2", -1, -1, 3},
    {"MP_calcPixelComicPaint", "C", "50·r", -1, 6, 2},
    {"MP_calcPixelCubify", "C", "0", -1, 5, 3},
    {"MP_calcPixelDaytime", "C", "0", 1, 3, 3},
    {"MP_calcPixelDeNoiseAverage", "C", "2", 1, 3, 2},
    {"MP_calcPixelDeNoiseBanding", "", "500·r", 2, 4, 1},
    {"MP_calcPixelDeNoiseColor", "", "50/3·r", 2, 4, 2},
    {"MP_calcPixelDeNoiseFlatten", "", "50·r", 2, 4, 3},
    {"MP_calcPixelDeNoiseGapfill", "C", "1", 3, 5, 2},
    {"MP_calcPixelDeNoiseHD", "", "80", 2, 4, 1},
    {"MP_calcPixelDeNoiseIterative", "C", "50·r", 3, 5, 2},
    {"MP_calcPixelDeNoiseLumHD", "F", "80", 2, 4, 1},
    {"MP_calcPixelDeNoiseLumIterHD", "F", "80", 3, 5, 2},
    {"MP_calcPixelDeNoiseLumU2HD", "", "100", 2, 4, 3},
    {"MP_calcPixelDeNoiseLumUHD", "", "80", 2, 4, 3},
    {"MP_calcPixelDeNoiseMedian", "F", "1", 1, 3, 1},
    {"MP_calcPixelDeNoiseMinMax", "C", "1", 1, 3, 1},
    {"MP_calcPixelDeNoiseRecover", "C B", "50·r", 2, 4, 3},
    {"MP_calcPixelDeNoiseU2HD", "", "100", 2, 4, 1},
    {"MP_calcPixelDeNoiseUHD", "", "80", 2, 4, 1},
    {"MP_calcPixelDeNoiseVariance", "C", "50·r", 2, 4, 3},
    {"MP_calcPixelDilate", "C", "10", 2, 4, 3},
    {"MP_calcPixelDirBlur", "W C", "500·s", 2, 4, 3},
    {"MP_calcPixelDirSharpen", "W C", "500·s", 2, 4, 3},
    {"MP_calcPixelDissolve", "W C", "0", -1, 4, 3},
    {"MP_calcPixelDitherFS", "C", "0", -1, 2, 3},
    {"MP_calcPixelDoppler", "C", "10", 2, 4, 3},
    {"MP_calcPixelDoubleDynamicLuminance", "C", "0", -1, 3, 3},
    {"MP_calcPixelDynamicLuminance", "C", "0", -1, 3, 1},
    {"MP_calcPixelEnhance", "C", "500·r", 3, 5, 2},
    {"MP_calcPixelErode", "C", "10", 2, 4, 3},
    {"MP_calcPixelExposureValue", "C", "0", -1, 3, 2},
    {"MP_calcPixelFastZyrabsdist", "C", "0", -1, -1, 3},
    {"MP_calcPixelFastZyrdistance", "C", "0", -1, -1, 3},
    {"MP_calcPixelFastZyrentropy", "C", "0", -1, -1, 3},
    {"MP_calcPixelFastZyrmaxentropy", "C", "0", -1, -1, 3},
    {"MP_calcPixelFastZyrrgbabsdist", "C", "0", -1, -1, 3},
    {"MP_calcPixelFastZyrrgrbgb", "C", "0", -1, -1, 3},
    {"MP_calcPixelFaultExposure", "C", "0", 7, 9, 3},
    {"MP_calcPixelFire", "W C", "25·s", -1, 9, 3},
    {"MP_calcPixelFlags", "C", "0", -1, 3, 3},
    {"MP_calcPixelFlash", "W C", "0", -1, 9, 3},
    {"MP_calcPixelFlattenLuminance", "C", "0", -1, 5, 2},
    {"MP_calcPixelFluidKirlian", "W C", "25·s", -1, 4, 3},
    {"MP_calcPixelFocus", "W C", "500·r", -1, 4, 2},
    {"MP_calcPixelFotoMosaik", "W C", "0", -1, 4, 3},
    {"MP_calcPixelFractalGrain", "C", "0", -1, 5, 3},
    {"MP_calcPixelGammaColor", "C", "0", -1, 4, 3},
    {"MP_calcPixelGaussAura", "W C", "0", -1, 4, 1},
    {"MP_calcPixelGaussSmooth", "W C", "0", -1, 2, 2},
    {"MP_calcPixelGlasStruct", "C", "0", -1, 4, 3},
    {"MP_calcPixelGradationLagrange", "C", "500", 0, 2, 1},
    {"MP_calcPixelGradientHDSharpen", "C", "50·r", 4, 6, 3},
    {"MP_calcPixelGradientSharpen", "W C", "25", -1, 7, 2},
    {"MP_calcPixelGradientSoften", "C", "50·r", 4, 6, 3},
    {"MP_calcPixelGreyscale", "C", "0", -1, 7, 2},
    {"MP_calcPixelHalftone", "C", "0", -1, 4, 3},
    {"MP_calcPixelHalfWeighedBW", "C", "0", -1, 2, 3},
    {"MP_calcPixelHatching", "C", "0", -1, 5, 3},
    {"MP_calcPixelHDLumSharpen", "F", "80", 2, 4, 1},
    {"MP_calcPixelHDSharpen", "", "80", 2, 4, 2},
    {"MP_calcPixelHighlightProtect", "C", "0", -1, 4, 3},
    {"MP_calcPixelHighlightRecover", "C", "0", -1, 4, 1},
    {"MP_calcPixelHistogramEqualize", "C", "0", -1, 2, 3},
    {"MP_calcPixelHorBlur", "W C", "500·s", 2, 4, 3},
    {"MP_calcPixelHorizon", "W C", "0", -1, 4, 2},
    {"MP_calcPixelHorMirror", "W C", "0", -1, 3, 2},
    {"MP_calcPixelHSL", "C", "0", 3, 5, 1},
    {"MP_calcPixelHueExpose", "C", "0", -1, 7, 2},
    {"MP_calcPixelHueShift", "C", "0", -1, 7, 2},
    {"MP_calcPixelHWMotiv", "C", "0", -1, 3, 3},
    {"MP_calcPixelImageBloom", "C", "500·r", 3, 5, 1},
    {"MP_calcPixelImageSmooth", "", "500·r", 2, 4, 3},
    {"MP_calcPixelInvSinCity", "C", "0", -1, 3, 3},
    {"MP_calcPixelKaleidoskop", "W C", "0", -1, 6, 3},
    {"MP_calcPixelKernelRGBSharpen", "W C", "25", -1, 8, 2},
    {"MP_calcPixelKernelSharpen", "W C", "25", -1, 8, 2},
    {"MP_calcPixelKirlian", "W C", "25·s", -1, 9, 3},
    {"MP_calcPixelLensCorrection", "W C", "0", -1, 3, 2},
    {"MP_calcPixelLensFlare", "C", "0", -1, 8, 3},
    {"MP_calcPixelLensGlow", "C", "0", -1, 8, 3},
    {"MP_calcPixelLightBorder", "C", "0", 7, 9, 3},
    {"MP_calcPixelLightPaint", "W C", "0", -1, 6, 3},
    {"MP_calcPixelLightShadow", "C", "0", -1, 5, 1},
    {"MP_calcPixelLightTuner", "C", "50·r", -1, 4, 2},
    {"MP_calcPixelLightWindow", "C", "0", 5, 7, 3},
    {"MP_calcPixelLocalContour", "C", "500·r", 2, 4, 3},
    {"MP_calcPixelLocalContrast", "C", "500·r", 2, 4, 1},
    {"MP_calcPixelLocalKernelSharpen", "W C", "25", -1, 5, 2},
    {"MP_calcPixelLocalWhitebalance", "C", "500·r", -1, 3, 2},
    {"MP_calcPixelLogColorGradation", "C", "0", 0, 4, 2},
    {"MP_calcPixelLogGradationLagrange", "C", "0", 0, 2, 2},
    {"MP_calcPixelLuminanceContrast", "C", "0", 3, 5, 2},
    {"MP_calcPixelLumRetinex", "C T", "0", 5, 7, 1},
    {"MP_calcPixelMagnet", "W C", "0", -1, 5, 3},
    {"MP_calcPixelMandelbrot", "W C", "0", -1, 6, 3},
    {"MP_calcPixelmanualbwpoint", "C", "0", -1, 3, 1},
    {"MP_calcPixelManualRGBpoint", "C", "0", -1, 7, 2},
    {"MP_calcPixelMaskChannelB", "C M", "1", -1, 6, 2},
    {"MP_calcPixelMaskChannelG", "C M", "1", -1, 6, 2},
    {"MP_calcPixelMaskChannelR", "C M", "1", -1, 6, 2},
    {"MP_calcPixelMaskColor", "C M", "1", -1, 7, 1},
    {"MP_calcPixelMaskDeNoiseLumHD", "C", "80", 7, 9, 1},
    {"MP_calcPixelMaskDetail", "C M", "1", -1, 6, 1},
    {"MP_calcPixelMaskGradation", "C M", "1", -1, 6, 1},
    {"MP_calcPixelMaskGradient", "C M", "1", -1, 5, 1},
    {"MP_calcPixelMaskGrass", "C M", "1", -1, 5, 1},
    {"MP_calcPixelMaskHDLumSharpen", "C", "80", 7, 9, 1},
    {"MP_calcPixelMaskHighlights", "C M", "1", -1, 6, 1},
    {"MP_calcPixelMaskLocalContrast", "C", "500·r", 7, 9, 1},  // its masking curve is row 7 (the overview table said 2)
    {"MP_calcPixelMaskLuminance", "C M", "1", -1, 6, 2},
    {"MP_calcPixelMaskMidtones", "C M", "1", -1, 6, 1},
    {"MP_calcPixelMaskMinMax", "C M", "1", -1, 7, 1},
    {"MP_calcPixelMaskNonDetail", "C M", "1", -1, 6, 1},
    {"MP_calcPixelMaskProtectSkin", "C M", "1", -1, 5, 1},
    {"MP_calcPixelMaskRemove", "C M", "1", -1, 1, 1},
    {"MP_calcPixelMaskSaturation", "C M", "1", -1, 6, 2},
    {"MP_calcPixelMaskShadows", "C M", "1", -1, 6, 1},
    {"MP_calcPixelMaskSkin", "C M", "1", -1, 5, 1},
    {"MP_calcPixelMaskSky", "C M", "1", -1, 6, 1},
    {"MP_calcPixelMaskVignette", "C M", "1", -1, 5, 1},
    {"MP_calcPixelMoon", "C", "0", -1, 7, 3},
    {"MP_calcPixelMotiv", "C", "0", -1, 3, 3},
    {"MP_calcPixelNegative", "C", "0", -1, 1, 2},
    {"MP_calcPixelNeonLight", "C", "0", -1, 5, 3},
    {"MP_calcPixelOelbild", "W C", "50·r", -1, 5, 3},
    {"MP_calcPixelOffset", "W C", "0", -1, 3, 2},
    {"MP_calcPixelOilpaint", "C", "500·r", -1, 2, 3},
    {"MP_calcPixelOriginalBlend", "C B", "0", 1, 3, 2},
    {"MP_calcPixelOrnament", "C", "0", -1, 9, 3},
    {"MP_calcPixelPaintbrush", "W C", "5·s", -1, 8, 3},
    {"MP_calcPixelPainting", "C", "0", -1, 3, 3},
    {"MP_calcPixelPastell", "C", "0", -1, 4, 2},
    {"MP_calcPixelPencilPaint", "", "25·s", 2, 4, 2},
    {"MP_calcPixelpercentbwpoint", "C", "0", -1, 4, 3},
    {"MP_calcPixelPerspective", "W C", "0", -1, 5, 2},
    {"MP_calcPixelPlastics", "C", "50·r", -1, 4, 3},
    {"MP_calcPixelPointilize", "W C", "0", -1, 3, 3},
    {"MP_calcPixelPolarLight", "C", "0", -1, 7, 3},
    {"MP_calcPixelPolfilter", "C", "500·r", -1, 4, 2},
    {"MP_calcPixelPolygonize", "C", "50·r", -1, 9, 3},
    {"MP_calcPixelPopart", "W C", "0", -1, 6, 3},
    {"MP_calcPixelPosterize", "C", "0", -1, 2, 3},
    {"MP_calcPixelPsycho", "C", "0", 3, 5, 3},
    {"MP_calcPixelRadialBlur", "W C", "200·r", -1, 3, 3},
    {"MP_calcPixelRain", "C", "0", -1, 5, 3},
    {"MP_calcPixelRAWGeometry", "W C", "0", -1, -1, 3},
    {"MP_calcPixelRedEyes", "C", "0", -1, 2, 2},
    {"MP_calcPixelReduceFog", "C", "500·r", -1, 2, 1},
    {"MP_calcPixelReExposePicture", "F", "0", -1, -1, 3},
    {"MP_calcPixelReflection", "C", "0", -1, 5, 3},
    {"MP_calcPixelRegenbogen", "C", "0", -1, 7, 3},
    {"MP_calcPixelRemoveArtifacts", "C", "0", -1, 4, 3},
    {"MP_calcPixelRetinex", "C T", "0", 5, 7, 1},
    {"MP_calcPixelRGBTransform", "C", "0", -1, 10, 1},
    {"MP_calcPixelRotate", "W C", "0", -1, 5, 2},
    {"MP_calcPixelScissor", "W C", "0", -1, 5, 2},
    {"MP_calcPixelSepia", "C", "0", 0, 3, 1},
    {"MP_calcPixelSharpen", "C", "1", 1, 3, 2},
    {"MP_calcPixelSigmoidColor", "C", "0", -1, 7, 3},
    {"MP_calcPixelSinCity", "C", "0", -1, 3, 3},
    {"MP_calcPixelSkySmooth", "C", "500·r", -1, 4, 1},
    {"MP_calcPixelSmoke", "W C", "25·s", -1, 9, 3},
    {"MP_calcPixelSnow", "C", "0", -1, 4, 3},
    {"MP_calcPixelSoapBubbles", "C", "0", -1, 6, 3},
    {"MP_calcPixelSoftBorderlight", "C", "0", 6, 8, 2},  // its masking curve is row 6 (the overview table said 2)
    {"MP_calcPixelSoftContour", "C", "0", 2, 4, 3},
    {"MP_calcPixelSoftContrast", "C", "0", 2, 4, 1},
    {"MP_calcPixelSoftDetail", "C", "0", 2, 4, 1},
    {"MP_calcPixelSoftKirlian", "W C", "25·s", -1, 4, 3},
    {"MP_calcPixelSoftRelief", "C", "50·r", -1, 7, 3},
    {"MP_calcPixelSoftRGBContrast", "C", "0", 2, 4, 3},
    {"MP_calcPixelStars", "C", "0", -1, 6, 3},
    {"MP_calcPixelStretch", "W C", "0", -1, 5, 2},
    {"MP_calcPixelStructureCloth", "C", "0", -1, 5, 3},
    {"MP_calcPixelStructureCrack", "C", "0", -1, 5, 3},
    {"MP_calcPixelStructureDouble", "C", "0", 5, 7, 3},
    {"MP_calcPixelStructureDust", "C", "0", -1, 7, 3},
    {"MP_calcPixelStructureFilmframe", "C", "0", -1, 3, 3},
    {"MP_calcPixelStructureFirework", "C", "0", -1, 9, 3},
    {"MP_calcPixelStructureGlow", "C", "0", 7, 9, 3},
    {"MP_calcPixelStructureLaser", "C", "0", 7, 9, 3},
    {"MP_calcPixelStructureLight", "C", "0", 5, 7, 3},
    {"MP_calcPixelStructureMetal", "C", "0", -1, 6, 3},
    {"MP_calcPixelStructurePaper", "C", "0", -1, 5, 3},
    {"MP_calcPixelStructureProjection", "C", "0", -1, 5, 3},
    {"MP_calcPixelStructurePuzzle", "C", "0", -1, 5, 3},
    {"MP_calcPixelStructureSpot", "C", "0", -1, 8, 3},
    {"MP_calcPixelStructureStone", "C", "0", -1, 7, 3},  // combo row 6
    {"MP_calcPixelStructureTone", "C", "0", 7, 9, 3},
    {"MP_calcPixelStructureVignette", "C", "0", -1, 5, 3},
    {"MP_calcPixelStructureWave", "C", "0", -1, 5, 3},
    {"MP_calcPixelStyleButtercream", "C", "50·s", -1, 5, 3},
    {"MP_calcPixelStyleCross", "C", "500·s", -1, 7, 3},
    {"MP_calcPixelStyleDragan", "C", "500·s", -1, 5, 3},
    {"MP_calcPixelStyleHighKey", "C", "500·s", -1, 6, 3},
    {"MP_calcPixelStyleHolga", "C", "80·s", -1, 5, 3},
    {"MP_calcPixelStyleIndianSummer", "C", "500·s", -1, 6, 3},
    {"MP_calcPixelStyleInfrared", "C", "500·s", -1, 4, 3},
    {"MP_calcPixelStyleLithPrint", "C", "500·s", -1, 5, 3},
    {"MP_calcPixelStyleLomo", "C", "100·s", -1, 5, 3},
    {"MP_calcPixelStyleLowKey", "C", "500·s", -1, 5, 3},
    {"MP_calcPixelStyleOrton", "C", "100·s", -1, 4, 3},
    {"MP_calcPixelSubDeNoiseAverage", "C", "2", -1, -1, 3},  // reads geometry from row 2, which the chain fills
    {"MP_calcPixelSubSharpen", "C", "1", -1, -1, 3},  // as above: no layer row, values beyond 0..1
    {"MP_calcPixelSyntheticExposePicture", "F", "0", -1, -1, 3},
    {"MP_calcPixelThemeMosaik", "W C", "0", -1, 4, 3},
    {"MP_calcPixelTiltColor", "W C", "0", -1, 5, 2},
    {"MP_calcPixelTiltFog", "W C", "0", -1, 7, 3},
    {"MP_calcPixelTiltGamma", "W C", "0", -1, 4, 2},
    {"MP_calcPixelTiltShift", "W C", "500·r", -1, 5, 3},
    {"MP_calcPixelTMconstgradlum", "C T L", "500·r", 5, 7, 2},
    {"MP_calcPixelTMfattal", "C T L", "500·r", 5, 7, 2},
    {"MP_calcPixelTMgradlum", "C T L", "500·r", 5, 7, 2},
    {"MP_calcPixelTMintense", "O T", "500·r", 5, 7, 2},
    {"MP_calcPixelTMiterbrillance", "C T L", "500·r", 5, 7, 1},
    {"MP_calcPixelTMitercontrast", "C T L", "500·r", 5, 7, 1},
    {"MP_calcPixelTMlummeangrad", "C T L", "500·r", 5, 7, 2},
    {"MP_calcPixelTMmeandiff", "C T L", "500·r", 5, 7, 2},
    {"MP_calcPixelTMmeanexp", "C T L", "500·r", 5, 7, 2},
    {"MP_calcPixelTMmeanlin", "C T L", "500·r", 5, 7, 2},
    {"MP_calcPixelTMmeanlog", "C T L", "500·r", 5, 7, 2},
    {"MP_calcPixelTMsigmoid", "C T", "500·r", 5, 7, 2},
    {"MP_calcPixelToneCalibrate", "C", "0", -1, 8, 1},
    {"MP_calcPixelTrapez", "W C", "0", -1, 5, 2},
    {"MP_calcPixelTwirl", "W C", "0", -1, 5, 3},
    {"MP_calcPixelU2HDLumSharpen", "", "100", 2, 4, 3},
    {"MP_calcPixelUHDLumSharpen", "", "80", 2, 4, 3},
    {"MP_calcPixelUnderWater", "W C", "0", -1, 2, 3},
    {"MP_calcPixelVeilingGlare", "C", "500·r", 2, 4, 2},
    {"MP_calcPixelVerBlur", "W C", "500·s", 2, 4, 3},
    {"MP_calcPixelVerMirror", "W C", "0", -1, 3, 2},
    {"MP_calcPixelVignette", "W C", "0", -1, 6, 1},
    {"MP_calcPixelWarp", "W", "500·r", 3, 5, 3},
    {"MP_calcPixelWaveDistort", "W C", "0", 5, 7, 3},
    {"MP_calcPixelWaxPaint", "C", "50·r", -1, 4, 3},
    {"MP_calcPixelWeighedBW", "C", "0", -1, 2, 1},
    {"MP_calcPixelWeighedRGB", "C", "0", -1, 4, 2},
    {"MP_calcPixelWhitebalance", "C", "0", -1, 2, 2},
    {"MP_calcPixelYeartime", "C", "0", -1, 2, 3},
    {"MP_calcPixelZyraverage", "C", "0", -1, -1, 3},
    {"MP_calcPixelZyrdetail", "C", "50·r", -1, -1, 3},
    {"MP_calcPixelZyrfocusstacklin", "", "50·r", -1, -1, 3},
    {"MP_calcPixelZyrfocusstacklum", "", "50·r", -1, -1, 3},
    {"MP_calcPixelZyrfocusstackmce", "", "50·r", -1, -1, 3},
    {"MP_calcPixelZyrfocusstackmse", "", "50·r", -1, -1, 3},
    {"MP_calcPixelZyrfocusstackpyramidmce", "C", "50·r", -1, -1, 3},
    {"MP_calcPixelZyrfocusstackpyramidmse", "C", "50·r", -1, -1, 3},
    {"MP_calcPixelZyrfocusstackpyramidrgb", "C", "50·r", -1, -1, 3},
    {"MP_calcPixelZyrfocusstackpyramidvar", "C", "50·r", -1, -1, 3},
    {"MP_calcPixelZyrfocusstackrgb", "", "50·r", -1, -1, 3},
    {"MP_calcPixelZyrfocusstackvar", "", "50·r", -1, -1, 3},
    {"MP_calcPixelZyrlinBlurHorVer", "C", "p0", -1, -1, 3},
    {"MP_calcPixelZyrlinear", "F", "50·r", -1, -1, 3},
    {"MP_calcPixelZyrloglinear", "F", "50·r", -1, -1, 3},
    {"MP_calcPixelZyrlumentropy", "F", "50·r", -1, -1, 3},
    {"MP_calcPixelZyrlumrgb", "F", "50·r", -1, -1, 3},
    {"MP_calcPixelZyrquadriclinear", "F", "50·r", -1, -1, 3},
    {"MP_calcPixelZyrrgbdetail", "C", "50·r", -1, -1, 3},
    {"MP_calcPixelZyrsatlig", "F", "50·r", -1, -1, 3},
};
// clang-format on

bool Has(const char* props, char c) { return std::string_view(props).find(c) != std::string_view::npos; }

// The size rule worked out in double precision from the single-precision record fields.
int ExpectedSize(const std::string& rule, float slider, float scaling) {
    // The fields are widened to double before multiplying. With slider 0.7f (0.69999998…) and
    // scaling 0.5, "500·r" gives 174.99999…, which truncates to 174 rather than 175. "50·r"
    // likewise gives 17.
    const double s = slider, f = scaling;
    // The middle dot is a multi-byte character. find and substr work on bytes, so substr(0, dot)
    // is exactly the number in front of it, and back() is the final 'r' or 's'.
    const size_t dot = rule.find("·");
    // "p0" uses slider 0 alone, truncated, and ignores the scaling.
    if (rule == "p0") return int(std::trunc(s));
    // "50/3·r" is checked before the general path, because there stod would read only the "50" and
    // produce the "50·r" size instead.
    if (rule == "50/3·r") return int(std::trunc(s * 50.0 / 3.0 * f));
    // With no dot the size is fixed: "80" gives 80 and "0" gives 0, whatever the slider or
    // scaling.
    if (dot == std::string::npos) return std::stoi(rule);
    const double n = std::stod(rule.substr(0, dot));
    const char kind = rule.back();
    // An 'r' rule multiplies slider, N and scaling together. An 's' rule drops the slider, so
    // "25·s" at scaling 0.5 gives 12.5, truncated to 12.
    return int(std::trunc(kind == 'r' ? s * n * f : n * f));
}

}  // namespace

// Uses one record for every row. A slider of 0.7 and scaling of 0.5 keep every size rule's result
// distinct from the plain numbers, and the option bits are cleared so the option-bit kernel starts
// off the CPU.
TEST(KernelCatalogueRows, EveryRowAsDocumentedForItsOperator) {
    // ASSERT rather than EXPECT: if the count is wrong the loops below would only cover part of
    // the catalogue, so the test stops here.
    ASSERT_EQ(std::size(kExpected), size_t(313));
    MP_Params p{};
    p.p[0][0] = 0.7f;  // 0.69999998..: the products are truncated in double precision
    p.previewscalingfactor = 0.5f;
    // The caller's option bits are saved and cleared so that TMintense ("O") starts off the CPU;
    // they are restored at the end of the loop below.
    const int bits = MP_UI_GetOptionBits();
    MP_UI_SetOptionBits(0);
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(MP_IsKernelWholeImage(e.name), Has(e.props, 'W') ? 1 : 0);
        // With every force-CPU flag at 0 and no option bits only C kernels stay on the CPU.
        EXPECT_EQ(MP_IsKernelCPUOnly(e.name), Has(e.props, 'C') ? 1 : 0);
        EXPECT_EQ(MP_IsMaskKernel(e.name), Has(e.props, 'M') ? 1 : 0);
        EXPECT_EQ(MP_IsTMKernel(e.name), Has(e.props, 'T') ? 1 : 0);
        EXPECT_EQ(MP_IsBlendKernel(e.name), Has(e.props, 'B') ? 1 : 0);
        // An exact float comparison, since the catalogue is expected to answer exactly 0.9f or
        // 1.0f.
        EXPECT_EQ(MP_GetKernelLoopstepFactor(e.name), Has(e.props, 'L') ? 0.9f : 1.0f);
        // Passing the float field itself means ExpectedSize starts from the same single-precision
        // value the catalogue reads, so both truncate the same product.
        EXPECT_EQ(MP_GetKernelSize(e.name, &p), ExpectedSize(e.size, p.p[0][0], p.previewscalingfactor));
        EXPECT_EQ(MP_GetKernelSplineIndex(e.name), e.spline);
        EXPECT_EQ(MP_GetKernelGeometryIndex(e.name), e.geometry);
        EXPECT_EQ(MP_GetKernelImportance(e.name), e.importance);
    }
    // The option-bit kernel moves to the CPU while bits are set; the flag kernels follow their flags.
    MP_UI_SetOptionBits(2);
    for (const Expected& e : kExpected)
        EXPECT_EQ(MP_IsKernelCPUOnly(e.name), Has(e.props, 'C') || Has(e.props, 'O') ? 1 : 0) << e.name;
    MP_UI_SetOptionBits(bits);
    // Each "F" kernel is checked on its own: its flag is set, the kernel must go to the CPU, then
    // the flag is cleared and it must leave. The flags end at 0, as the first loop expected them.
    for (const Expected& e : kExpected) {
        if (!Has(e.props, 'F')) continue;
        // The iterative luminance denoise has no flag of its own: it follows the plain one's.
        const bool iter = std::string_view(e.name) == "MP_calcPixelDeNoiseLumIterHD";
        // The iterative kernel is driven through the plain LumHD flag, because setting a flag
        // under its own name is ignored.
        const char* flag = iter ? "MP_calcPixelDeNoiseLumHD" : e.name;
        MP_UI_SetKernelForceCPU(flag, 1);
        EXPECT_EQ(MP_IsKernelCPUOnly(e.name), 1) << e.name;
        MP_UI_SetKernelForceCPU(flag, 0);
        EXPECT_EQ(MP_IsKernelCPUOnly(e.name), 0) << e.name;
    }
}

// Checks that the kernel table and the documented list hold the same set of names, that every
// table entry has a routine, and that MP_FindKernel returns each entry's own position.
TEST(KernelCatalogueRows, TheKernelTableHoldsExactlyTheDocumentedNamesEachWithARoutine) {
    std::set<std::string> documented;
    // insert().second is false when the name is already in the set, which flags a duplicate in
    // kExpected.
    for (const Expected& e : kExpected) EXPECT_TRUE(documented.insert(e.name).second) << "twice: " << e.name;
    std::set<std::string> table;
    for (const MP_KernelEntry& entry : MP_GetKernelTable()) {
        SCOPED_TRACE(entry.name);
        EXPECT_TRUE(table.insert(entry.name).second) << "twice in the kernel table";
        EXPECT_TRUE(documented.count(entry.name)) << "not a documented kernel name";
        // A routine: the sweep of every built kernel runs it.
        EXPECT_NE(entry.routine, nullptr);
        // The distance from the table's data() to this entry is the entry's index. A name that
        // MP_FindKernel resolves to a different position (for example an earlier duplicate) fails
        // here.
        EXPECT_EQ(MP_FindKernel(entry.name), int32_t(std::distance(MP_GetKernelTable().data(), &entry)));
    }
    // The reverse check: every documented name must appear in the table, not just the other way
    // round.
    for (const std::string& n : documented) EXPECT_TRUE(table.count(n)) << "missing from the kernel table: " << n;
    // Both the distinct names in the table and the MP_KERNEL_COUNT constant must equal the 313
    // rows of kExpected.
    EXPECT_EQ(table.size(), size_t(313));
    EXPECT_EQ(MP_KERNEL_COUNT, size_t(313));
}
