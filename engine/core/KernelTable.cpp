/*
 * Declares every operator routine with one shared entry-point signature, lists them in a fixed
 * dispatch-order table that pairs each complete kernel name with its routine, and answers lookups
 * against that table by name. A hash index from name to table position is built on the first
 * lookup and never changed after that. MP_FindKernel reads that index, MP_GetKernelTable exposes
 * the table itself as a read-only span, and MP_SetKernelRoutineForTest swaps one entry's routine
 * under the engine lock and returns the previous one. Only routines are ever rewritten, never
 * names, so the index stays valid across swaps. A compile-time check ties the table's length to
 * MP_KERNEL_COUNT, which also bounds the span and the index build.
 */
#include "KernelTable.h"

#include <mutex>
#include <string_view>
#include <unordered_map>

#include "EngineState.h"

// Every operator routine has the entry-point signature of MP_KernelFunc. Declaring them here lets
// an entry below name its routine as soon as the routine is built: replace the entry's nullptr by
// the routine's name (one entry per line).
#define MP_KERNEL_ROUTINE(name)                                                              \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,               \
                 int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params)

// Each line expands to a full prototype of the shared signature: width, height, source and
// destination pixel pointers, bytes per pixel for each side, and the parameter record, returning
// int32_t. The order of these declarations has no effect. Only the table below fixes dispatch
// order. The table takes the address of each routine, so a routine named here and used in the
// table must be defined with exactly this signature, or the build fails at compile or link time.
MP_KERNEL_ROUTINE(MP_calcPixelCombinedPrePass);
MP_KERNEL_ROUTINE(MP_calcPixelRAWGeometry);
MP_KERNEL_ROUTINE(MP_calcPixelEnhance);
MP_KERNEL_ROUTINE(MP_calcPixelColorEnhance);
MP_KERNEL_ROUTINE(MP_calcPixelArtworkEnhance);
MP_KERNEL_ROUTINE(MP_calcPixelOilpaint);
MP_KERNEL_ROUTINE(MP_calcPixelTMmeandiff);
MP_KERNEL_ROUTINE(MP_calcPixelTMmeanlog);
MP_KERNEL_ROUTINE(MP_calcPixelTMmeanlin);
MP_KERNEL_ROUTINE(MP_calcPixelTMmeanexp);
MP_KERNEL_ROUTINE(MP_calcPixelTMfattal);
MP_KERNEL_ROUTINE(MP_calcPixelTMgradlum);
MP_KERNEL_ROUTINE(MP_calcPixelTMconstgradlum);
MP_KERNEL_ROUTINE(MP_calcPixelTMsigmoid);
MP_KERNEL_ROUTINE(MP_calcPixelTMlummeangrad);
MP_KERNEL_ROUTINE(MP_calcPixelTMintense);
MP_KERNEL_ROUTINE(MP_calcPixelTMitercontrast);
MP_KERNEL_ROUTINE(MP_calcPixelTMiterbrillance);
MP_KERNEL_ROUTINE(MP_calcPixelMaskRemove);
MP_KERNEL_ROUTINE(MP_calcPixelMaskDetail);
MP_KERNEL_ROUTINE(MP_calcPixelMaskNonDetail);
MP_KERNEL_ROUTINE(MP_calcPixelMaskLuminance);
MP_KERNEL_ROUTINE(MP_calcPixelMaskSaturation);
MP_KERNEL_ROUTINE(MP_calcPixelMaskColor);
MP_KERNEL_ROUTINE(MP_calcPixelMaskHighlights);
MP_KERNEL_ROUTINE(MP_calcPixelMaskMidtones);
MP_KERNEL_ROUTINE(MP_calcPixelMaskShadows);
MP_KERNEL_ROUTINE(MP_calcPixelMaskChannelR);
MP_KERNEL_ROUTINE(MP_calcPixelMaskChannelG);
MP_KERNEL_ROUTINE(MP_calcPixelMaskChannelB);
MP_KERNEL_ROUTINE(MP_calcPixelMaskMinMax);
MP_KERNEL_ROUTINE(MP_calcPixelMaskGradation);
MP_KERNEL_ROUTINE(MP_calcPixelMaskGradient);
MP_KERNEL_ROUTINE(MP_calcPixelMaskVignette);
MP_KERNEL_ROUTINE(MP_calcPixelMaskSkin);
MP_KERNEL_ROUTINE(MP_calcPixelMaskProtectSkin);
MP_KERNEL_ROUTINE(MP_calcPixelMaskSky);
MP_KERNEL_ROUTINE(MP_calcPixelMaskGrass);
MP_KERNEL_ROUTINE(MP_calcPixelDeNoiseAverage);
MP_KERNEL_ROUTINE(MP_calcPixelSubDeNoiseAverage);
MP_KERNEL_ROUTINE(MP_calcPixelDeNoiseMedian);
MP_KERNEL_ROUTINE(MP_calcPixelDeNoiseGapfill);
MP_KERNEL_ROUTINE(MP_calcPixelDeNoiseVariance);
MP_KERNEL_ROUTINE(MP_calcPixelDeNoiseMinMax);
MP_KERNEL_ROUTINE(MP_calcPixelDeNoiseIterative);
MP_KERNEL_ROUTINE(MP_calcPixelDeNoiseHD);
MP_KERNEL_ROUTINE(MP_calcPixelDeNoiseUHD);
MP_KERNEL_ROUTINE(MP_calcPixelDeNoiseU2HD);
MP_KERNEL_ROUTINE(MP_calcPixelDeNoiseLumHD);
MP_KERNEL_ROUTINE(MP_calcPixelMaskDeNoiseLumHD);
MP_KERNEL_ROUTINE(MP_calcPixelDeNoiseLumIterHD);
MP_KERNEL_ROUTINE(MP_calcPixelDeNoiseLumUHD);
MP_KERNEL_ROUTINE(MP_calcPixelDeNoiseLumU2HD);
MP_KERNEL_ROUTINE(MP_calcPixelOriginalBlend);
MP_KERNEL_ROUTINE(MP_calcPixelSyntheticExposePicture);
MP_KERNEL_ROUTINE(MP_calcPixelReExposePicture);
MP_KERNEL_ROUTINE(MP_calcPixelLocalWhitebalance);
MP_KERNEL_ROUTINE(MP_calcPixelColorIntensity);
MP_KERNEL_ROUTINE(MP_calcPixelColorVibrance);
MP_KERNEL_ROUTINE(MP_calcPixelColorMix);
MP_KERNEL_ROUTINE(MP_calcPixelColorTemperature);
MP_KERNEL_ROUTINE(MP_calcPixelDaytime);
MP_KERNEL_ROUTINE(MP_calcPixelYeartime);
MP_KERNEL_ROUTINE(MP_calcPixelPolfilter);
MP_KERNEL_ROUTINE(MP_calcPixelPastell);
MP_KERNEL_ROUTINE(MP_calcPixelWeighedBW);
MP_KERNEL_ROUTINE(MP_calcPixelHalfWeighedBW);
MP_KERNEL_ROUTINE(MP_calcPixelWeighedRGB);
MP_KERNEL_ROUTINE(MP_calcPixelReduceFog);
MP_KERNEL_ROUTINE(MP_calcPixelFlattenLuminance);
MP_KERNEL_ROUTINE(MP_calcPixelColorTint);
MP_KERNEL_ROUTINE(MP_calcPixelbwpoint);
MP_KERNEL_ROUTINE(MP_calcPixelmanualbwpoint);
MP_KERNEL_ROUTINE(MP_calcPixelautomaticbwpoint);
MP_KERNEL_ROUTINE(MP_calcPixelManualRGBpoint);
MP_KERNEL_ROUTINE(MP_calcPixelLightShadow);
MP_KERNEL_ROUTINE(MP_calcPixelColorLightShadow);
MP_KERNEL_ROUTINE(MP_calcPixelExposureValue);
MP_KERNEL_ROUTINE(MP_calcPixelBalanceShadowLight);
MP_KERNEL_ROUTINE(MP_calcPixelBalanceRGBShadowLight);
MP_KERNEL_ROUTINE(MP_calcPixelColorHarmonic);
MP_KERNEL_ROUTINE(MP_calcPixelChromaticAberration);
MP_KERNEL_ROUTINE(MP_calcPixelLightPaint);
MP_KERNEL_ROUTINE(MP_calcPixelComicPaint);
MP_KERNEL_ROUTINE(MP_calcPixelPencilPaint);
MP_KERNEL_ROUTINE(MP_calcPixelColorPencilPaint);
MP_KERNEL_ROUTINE(MP_calcPixelChannelSmooth);
MP_KERNEL_ROUTINE(MP_calcPixelImageSmooth);
MP_KERNEL_ROUTINE(MP_calcPixelGaussSmooth);
MP_KERNEL_ROUTINE(MP_calcPixelGaussAura);
MP_KERNEL_ROUTINE(MP_calcPixelVeilingGlare);
MP_KERNEL_ROUTINE(MP_calcPixelLocalContrast);
MP_KERNEL_ROUTINE(MP_calcPixelMaskLocalContrast);
MP_KERNEL_ROUTINE(MP_calcPixelLocalContour);
MP_KERNEL_ROUTINE(MP_calcPixelColorContrast);
MP_KERNEL_ROUTINE(MP_calcPixelColorClouds);
MP_KERNEL_ROUTINE(MP_calcPixelBalanceChroma);
MP_KERNEL_ROUTINE(MP_calcPixelDeNoiseBanding);
MP_KERNEL_ROUTINE(MP_calcPixelDeNoiseColor);
MP_KERNEL_ROUTINE(MP_calcPixelDeNoiseFlatten);
MP_KERNEL_ROUTINE(MP_calcPixelDeNoiseRecover);
MP_KERNEL_ROUTINE(MP_calcPixelColorSmooth);
MP_KERNEL_ROUTINE(MP_calcPixelSkySmooth);
MP_KERNEL_ROUTINE(MP_calcPixelImageBloom);
MP_KERNEL_ROUTINE(MP_calcPixelNeonLight);
MP_KERNEL_ROUTINE(MP_calcPixelSharpen);
MP_KERNEL_ROUTINE(MP_calcPixelHDSharpen);
MP_KERNEL_ROUTINE(MP_calcPixelHDLumSharpen);
MP_KERNEL_ROUTINE(MP_calcPixelMaskHDLumSharpen);
MP_KERNEL_ROUTINE(MP_calcPixelUHDLumSharpen);
MP_KERNEL_ROUTINE(MP_calcPixelU2HDLumSharpen);
MP_KERNEL_ROUTINE(MP_calcPixelSubSharpen);
MP_KERNEL_ROUTINE(MP_calcPixelBasicTools);
MP_KERNEL_ROUTINE(MP_calcPixelHighlightProtect);
MP_KERNEL_ROUTINE(MP_calcPixelHighlightRecover);
MP_KERNEL_ROUTINE(MP_calcPixelAddGrain);
MP_KERNEL_ROUTINE(MP_calcPixelFractalGrain);
MP_KERNEL_ROUTINE(MP_calcPixelAnalogGrain);
MP_KERNEL_ROUTINE(MP_calcPixelHSL);
MP_KERNEL_ROUTINE(MP_calcPixelAdjustHSL);
MP_KERNEL_ROUTINE(MP_calcPixelHueShift);
MP_KERNEL_ROUTINE(MP_calcPixelHueExpose);
MP_KERNEL_ROUTINE(MP_calcPixelVignette);
MP_KERNEL_ROUTINE(MP_calcPixelCenterLight);
MP_KERNEL_ROUTINE(MP_calcPixelLensCorrection);
MP_KERNEL_ROUTINE(MP_calcPixelChromaticMove);
MP_KERNEL_ROUTINE(MP_calcPixelFocus);
MP_KERNEL_ROUTINE(MP_calcPixelBokehBlur);
MP_KERNEL_ROUTINE(MP_calcPixelBokehLight);
MP_KERNEL_ROUTINE(MP_calcPixelTiltShift);
MP_KERNEL_ROUTINE(MP_calcPixelTiltFog);
MP_KERNEL_ROUTINE(MP_calcPixelFlash);
MP_KERNEL_ROUTINE(MP_calcPixelTiltColor);
MP_KERNEL_ROUTINE(MP_calcPixelTiltGamma);
MP_KERNEL_ROUTINE(MP_calcPixelBWcorrection);
MP_KERNEL_ROUTINE(MP_calcPixelToneCalibrate);
MP_KERNEL_ROUTINE(MP_calcPixelRGBTransform);
MP_KERNEL_ROUTINE(MP_calcPixelAutoRGBTransform);
MP_KERNEL_ROUTINE(MP_calcPixelRetinex);
MP_KERNEL_ROUTINE(MP_calcPixelLumRetinex);
MP_KERNEL_ROUTINE(MP_calcPixelHistogramEqualize);
MP_KERNEL_ROUTINE(MP_calcPixelWhitebalance);
MP_KERNEL_ROUTINE(MP_calcPixelGradationLagrange);
MP_KERNEL_ROUTINE(MP_calcPixelLogGradationLagrange);
MP_KERNEL_ROUTINE(MP_calcPixelAdjustLuminance);
MP_KERNEL_ROUTINE(MP_calcPixelColorGradation);
MP_KERNEL_ROUTINE(MP_calcPixelLogColorGradation);
MP_KERNEL_ROUTINE(MP_calcPixelDynamicLuminance);
MP_KERNEL_ROUTINE(MP_calcPixelDoubleDynamicLuminance);
MP_KERNEL_ROUTINE(MP_calcPixelBleachBypass);
MP_KERNEL_ROUTINE(MP_calcPixelPosterize);
MP_KERNEL_ROUTINE(MP_calcPixelLightTuner);
MP_KERNEL_ROUTINE(MP_calcPixelWaxPaint);
MP_KERNEL_ROUTINE(MP_calcPixelGradientHDSharpen);
MP_KERNEL_ROUTINE(MP_calcPixelGradientSoften);
MP_KERNEL_ROUTINE(MP_calcPixelKirlian);
MP_KERNEL_ROUTINE(MP_calcPixelFire);
MP_KERNEL_ROUTINE(MP_calcPixelSmoke);
MP_KERNEL_ROUTINE(MP_calcPixelSoftKirlian);
MP_KERNEL_ROUTINE(MP_calcPixelFluidKirlian);
MP_KERNEL_ROUTINE(MP_calcPixelSoftRelief);
MP_KERNEL_ROUTINE(MP_calcPixelOelbild);
MP_KERNEL_ROUTINE(MP_calcPixelPaintbrush);
MP_KERNEL_ROUTINE(MP_calcPixelAquaPaintbrush);
MP_KERNEL_ROUTINE(MP_calcPixelChalkPaint);
MP_KERNEL_ROUTINE(MP_calcPixelPlastics);
MP_KERNEL_ROUTINE(MP_calcPixelAddReflector);
MP_KERNEL_ROUTINE(MP_calcPixelUnderWater);
MP_KERNEL_ROUTINE(MP_calcPixelColorSolarize);
MP_KERNEL_ROUTINE(MP_calcPixelGreyscale);
MP_KERNEL_ROUTINE(MP_calcPixelColorFilter);
MP_KERNEL_ROUTINE(MP_calcPixelNegative);
MP_KERNEL_ROUTINE(MP_calcPixelGammaColor);
MP_KERNEL_ROUTINE(MP_calcPixelSigmoidColor);
MP_KERNEL_ROUTINE(MP_calcPixelSepia);
MP_KERNEL_ROUTINE(MP_calcPixelColorBalance);
MP_KERNEL_ROUTINE(MP_calcPixelColorExchange);
MP_KERNEL_ROUTINE(MP_calcPixelColorPalette);
MP_KERNEL_ROUTINE(MP_calcPixelColorSpectrum);
MP_KERNEL_ROUTINE(MP_calcPixelMandelbrot);
MP_KERNEL_ROUTINE(MP_calcPixelC64);
MP_KERNEL_ROUTINE(MP_calcPixelHalftone);
MP_KERNEL_ROUTINE(MP_calcPixelPainting);
MP_KERNEL_ROUTINE(MP_calcPixelBubble);
MP_KERNEL_ROUTINE(MP_calcPixelAirbag);
MP_KERNEL_ROUTINE(MP_calcPixelRotate);
MP_KERNEL_ROUTINE(MP_calcPixelChromaticZoom);
MP_KERNEL_ROUTINE(MP_calcPixelKaleidoskop);
MP_KERNEL_ROUTINE(MP_calcPixelAddFrame);
MP_KERNEL_ROUTINE(MP_calcPixelTrapez);
MP_KERNEL_ROUTINE(MP_calcPixelOffset);
MP_KERNEL_ROUTINE(MP_calcPixelPerspective);
MP_KERNEL_ROUTINE(MP_calcPixelScissor);
MP_KERNEL_ROUTINE(MP_calcPixelStretch);
MP_KERNEL_ROUTINE(MP_calcPixelHorizon);
MP_KERNEL_ROUTINE(MP_calcPixelPointilize);
MP_KERNEL_ROUTINE(MP_calcPixelDissolve);
MP_KERNEL_ROUTINE(MP_calcPixelHorMirror);
MP_KERNEL_ROUTINE(MP_calcPixelVerMirror);
MP_KERNEL_ROUTINE(MP_calcPixelTwirl);
MP_KERNEL_ROUTINE(MP_calcPixelMagnet);
MP_KERNEL_ROUTINE(MP_calcPixelWarp);
MP_KERNEL_ROUTINE(MP_calcPixelDirBlur);
MP_KERNEL_ROUTINE(MP_calcPixelHorBlur);
MP_KERNEL_ROUTINE(MP_calcPixelVerBlur);
MP_KERNEL_ROUTINE(MP_calcPixelDirSharpen);
MP_KERNEL_ROUTINE(MP_calcPixelGradientSharpen);
MP_KERNEL_ROUTINE(MP_calcPixelKernelSharpen);
MP_KERNEL_ROUTINE(MP_calcPixelKernelRGBSharpen);
MP_KERNEL_ROUTINE(MP_calcPixelLocalKernelSharpen);
MP_KERNEL_ROUTINE(MP_calcPixelRadialBlur);
MP_KERNEL_ROUTINE(MP_calcPixelWaveDistort);
MP_KERNEL_ROUTINE(MP_calcPixelBorder);
MP_KERNEL_ROUTINE(MP_calcPixelColorSpaceConversion);
MP_KERNEL_ROUTINE(MP_calcPixelSinCity);
MP_KERNEL_ROUTINE(MP_calcPixelInvSinCity);
MP_KERNEL_ROUTINE(MP_calcPixelStars);
MP_KERNEL_ROUTINE(MP_calcPixelOrnament);
MP_KERNEL_ROUTINE(MP_calcPixelReflection);
MP_KERNEL_ROUTINE(MP_calcPixelMoon);
MP_KERNEL_ROUTINE(MP_calcPixelGlasStruct);
MP_KERNEL_ROUTINE(MP_calcPixelCubify);
MP_KERNEL_ROUTINE(MP_calcPixelLightBorder);
MP_KERNEL_ROUTINE(MP_calcPixelLightWindow);
MP_KERNEL_ROUTINE(MP_calcPixelFaultExposure);
MP_KERNEL_ROUTINE(MP_calcPixelStructureTone);
MP_KERNEL_ROUTINE(MP_calcPixelStructureDust);
MP_KERNEL_ROUTINE(MP_calcPixelStructureLight);
MP_KERNEL_ROUTINE(MP_calcPixelStructureGlow);
MP_KERNEL_ROUTINE(MP_calcPixelStructureLaser);
MP_KERNEL_ROUTINE(MP_calcPixelStructureSpot);
MP_KERNEL_ROUTINE(MP_calcPixelStructureFirework);
MP_KERNEL_ROUTINE(MP_calcPixelStructureDouble);
MP_KERNEL_ROUTINE(MP_calcPixelStructureFilmframe);
MP_KERNEL_ROUTINE(MP_calcPixelStructureProjection);
MP_KERNEL_ROUTINE(MP_calcPixelStructureVignette);
MP_KERNEL_ROUTINE(MP_calcPixelStructureCloth);
MP_KERNEL_ROUTINE(MP_calcPixelAging);
MP_KERNEL_ROUTINE(MP_calcPixelStructureCrack);
MP_KERNEL_ROUTINE(MP_calcPixelStructureStone);
MP_KERNEL_ROUTINE(MP_calcPixelStructurePaper);
MP_KERNEL_ROUTINE(MP_calcPixelStructureMetal);
MP_KERNEL_ROUTINE(MP_calcPixelStructureWave);
MP_KERNEL_ROUTINE(MP_calcPixelStructurePuzzle);
MP_KERNEL_ROUTINE(MP_calcPixelAddMicroStructure);
MP_KERNEL_ROUTINE(MP_calcPixelFlags);
MP_KERNEL_ROUTINE(MP_calcPixelMotiv);
MP_KERNEL_ROUTINE(MP_calcPixelHWMotiv);
MP_KERNEL_ROUTINE(MP_calcPixelBlackWhite);
MP_KERNEL_ROUTINE(MP_calcPixelLensFlare);
MP_KERNEL_ROUTINE(MP_calcPixelLensGlow);
MP_KERNEL_ROUTINE(MP_calcPixelRain);
MP_KERNEL_ROUTINE(MP_calcPixelHatching);
MP_KERNEL_ROUTINE(MP_calcPixelSnow);
MP_KERNEL_ROUTINE(MP_calcPixelAirBubbles);
MP_KERNEL_ROUTINE(MP_calcPixelSoapBubbles);
MP_KERNEL_ROUTINE(MP_calcPixelRegenbogen);
MP_KERNEL_ROUTINE(MP_calcPixelPolarLight);
MP_KERNEL_ROUTINE(MP_calcPixelPopart);
MP_KERNEL_ROUTINE(MP_calcPixelPsycho);
MP_KERNEL_ROUTINE(MP_calcPixelSoftContrast);
MP_KERNEL_ROUTINE(MP_calcPixelLuminanceContrast);
MP_KERNEL_ROUTINE(MP_calcPixelSoftDetail);
MP_KERNEL_ROUTINE(MP_calcPixelSoftContour);
MP_KERNEL_ROUTINE(MP_calcPixelSoftRGBContrast);
MP_KERNEL_ROUTINE(MP_calcPixelSoftBorderlight);
MP_KERNEL_ROUTINE(MP_calcPixelRemoveArtifacts);
MP_KERNEL_ROUTINE(MP_calcPixelDitherFS);
MP_KERNEL_ROUTINE(MP_calcPixelPolygonize);
MP_KERNEL_ROUTINE(MP_calcPixelpercentbwpoint);
MP_KERNEL_ROUTINE(MP_calcPixelErode);
MP_KERNEL_ROUTINE(MP_calcPixelDilate);
MP_KERNEL_ROUTINE(MP_calcPixelDoppler);
MP_KERNEL_ROUTINE(MP_calcPixelRedEyes);
MP_KERNEL_ROUTINE(MP_calcPixelStyleIndianSummer);
MP_KERNEL_ROUTINE(MP_calcPixelStyleButtercream);
MP_KERNEL_ROUTINE(MP_calcPixelStyleHolga);
MP_KERNEL_ROUTINE(MP_calcPixelStyleOrton);
MP_KERNEL_ROUTINE(MP_calcPixelStyleLomo);
MP_KERNEL_ROUTINE(MP_calcPixelStyleDragan);
MP_KERNEL_ROUTINE(MP_calcPixelStyleLithPrint);
MP_KERNEL_ROUTINE(MP_calcPixelStyleInfrared);
MP_KERNEL_ROUTINE(MP_calcPixelStyleHighKey);
MP_KERNEL_ROUTINE(MP_calcPixelStyleLowKey);
MP_KERNEL_ROUTINE(MP_calcPixelFotoMosaik);
MP_KERNEL_ROUTINE(MP_calcPixelThemeMosaik);
MP_KERNEL_ROUTINE(MP_calcPixelStyleCross);
MP_KERNEL_ROUTINE(MP_calcPixelZyraverage);
MP_KERNEL_ROUTINE(MP_calcPixelFastZyrentropy);
MP_KERNEL_ROUTINE(MP_calcPixelFastZyrdistance);
MP_KERNEL_ROUTINE(MP_calcPixelFastZyrrgrbgb);
MP_KERNEL_ROUTINE(MP_calcPixelZyrlumentropy);
MP_KERNEL_ROUTINE(MP_calcPixelZyrlumrgb);
MP_KERNEL_ROUTINE(MP_calcPixelZyrlinear);
MP_KERNEL_ROUTINE(MP_calcPixelZyrloglinear);
MP_KERNEL_ROUTINE(MP_calcPixelZyrquadriclinear);
MP_KERNEL_ROUTINE(MP_calcPixelZyrsatlig);
MP_KERNEL_ROUTINE(MP_calcPixelFastZyrabsdist);
MP_KERNEL_ROUTINE(MP_calcPixelZyrdetail);
MP_KERNEL_ROUTINE(MP_calcPixelZyrrgbdetail);
MP_KERNEL_ROUTINE(MP_calcPixelFastZyrrgbabsdist);
MP_KERNEL_ROUTINE(MP_calcPixelFastZyrmaxentropy);
MP_KERNEL_ROUTINE(MP_calcPixelZyrfocusstacklin);
MP_KERNEL_ROUTINE(MP_calcPixelZyrfocusstacklum);
MP_KERNEL_ROUTINE(MP_calcPixelZyrfocusstackrgb);
MP_KERNEL_ROUTINE(MP_calcPixelZyrfocusstackvar);
MP_KERNEL_ROUTINE(MP_calcPixelZyrfocusstackmse);
MP_KERNEL_ROUTINE(MP_calcPixelZyrfocusstackmce);
MP_KERNEL_ROUTINE(MP_calcPixelZyrfocusstackpyramidmse);
MP_KERNEL_ROUTINE(MP_calcPixelZyrfocusstackpyramidmce);
MP_KERNEL_ROUTINE(MP_calcPixelZyrfocusstackpyramidrgb);
MP_KERNEL_ROUTINE(MP_calcPixelZyrfocusstackpyramidvar);
// The macro is undefined right after this last declaration, so a new routine must be declared
// above it. A new operator also needs an entry in the table at the position it should take in
// dispatch order, and MP_KERNEL_COUNT must grow by one, or the compile-time check below fails.
MP_KERNEL_ROUTINE(MP_calcPixelZyrlinBlurHorVer);

#undef MP_KERNEL_ROUTINE

namespace {

// Dispatch order. Written only by the test hook (under the engine lock).
MP_KernelEntry g_kernelTable[] = {
    {"MP_calcPixelCombinedPrePass", MP_calcPixelCombinedPrePass},
    {"MP_calcPixelRAWGeometry", MP_calcPixelRAWGeometry},
    {"MP_calcPixelEnhance", MP_calcPixelEnhance},
    {"MP_calcPixelColorEnhance", MP_calcPixelColorEnhance},
    {"MP_calcPixelArtworkEnhance", MP_calcPixelArtworkEnhance},
    {"MP_calcPixelOilpaint", MP_calcPixelOilpaint},
    {"MP_calcPixelTMmeandiff", MP_calcPixelTMmeandiff},
    {"MP_calcPixelTMmeanlog", MP_calcPixelTMmeanlog},
    {"MP_calcPixelTMmeanlin", MP_calcPixelTMmeanlin},
    {"MP_calcPixelTMmeanexp", MP_calcPixelTMmeanexp},
    {"MP_calcPixelTMfattal", MP_calcPixelTMfattal},
    {"MP_calcPixelTMgradlum", MP_calcPixelTMgradlum},
    {"MP_calcPixelTMconstgradlum", MP_calcPixelTMconstgradlum},
    {"MP_calcPixelTMsigmoid", MP_calcPixelTMsigmoid},
    {"MP_calcPixelTMlummeangrad", MP_calcPixelTMlummeangrad},
    {"MP_calcPixelTMintense", MP_calcPixelTMintense},
    {"MP_calcPixelTMitercontrast", MP_calcPixelTMitercontrast},
    {"MP_calcPixelTMiterbrillance", MP_calcPixelTMiterbrillance},
    {"MP_calcPixelMaskRemove", MP_calcPixelMaskRemove},
    {"MP_calcPixelMaskDetail", MP_calcPixelMaskDetail},
    {"MP_calcPixelMaskNonDetail", MP_calcPixelMaskNonDetail},
    {"MP_calcPixelMaskLuminance", MP_calcPixelMaskLuminance},
    {"MP_calcPixelMaskSaturation", MP_calcPixelMaskSaturation},
    {"MP_calcPixelMaskColor", MP_calcPixelMaskColor},
    {"MP_calcPixelMaskHighlights", MP_calcPixelMaskHighlights},
    {"MP_calcPixelMaskMidtones", MP_calcPixelMaskMidtones},
    {"MP_calcPixelMaskShadows", MP_calcPixelMaskShadows},
    {"MP_calcPixelMaskChannelR", MP_calcPixelMaskChannelR},
    {"MP_calcPixelMaskChannelG", MP_calcPixelMaskChannelG},
    {"MP_calcPixelMaskChannelB", MP_calcPixelMaskChannelB},
    {"MP_calcPixelMaskMinMax", MP_calcPixelMaskMinMax},
    {"MP_calcPixelMaskGradation", MP_calcPixelMaskGradation},
    {"MP_calcPixelMaskGradient", MP_calcPixelMaskGradient},
    {"MP_calcPixelMaskVignette", MP_calcPixelMaskVignette},
    {"MP_calcPixelMaskSkin", MP_calcPixelMaskSkin},
    {"MP_calcPixelMaskProtectSkin", MP_calcPixelMaskProtectSkin},
    {"MP_calcPixelMaskSky", MP_calcPixelMaskSky},
    {"MP_calcPixelMaskGrass", MP_calcPixelMaskGrass},
    {"MP_calcPixelDeNoiseAverage", MP_calcPixelDeNoiseAverage},
    {"MP_calcPixelSubDeNoiseAverage", MP_calcPixelSubDeNoiseAverage},
    {"MP_calcPixelDeNoiseMedian", MP_calcPixelDeNoiseMedian},
    {"MP_calcPixelDeNoiseGapfill", MP_calcPixelDeNoiseGapfill},
    {"MP_calcPixelDeNoiseVariance", MP_calcPixelDeNoiseVariance},
    {"MP_calcPixelDeNoiseMinMax", MP_calcPixelDeNoiseMinMax},
    {"MP_calcPixelDeNoiseIterative", MP_calcPixelDeNoiseIterative},
    {"MP_calcPixelDeNoiseHD", MP_calcPixelDeNoiseHD},
    {"MP_calcPixelDeNoiseUHD", MP_calcPixelDeNoiseUHD},
    {"MP_calcPixelDeNoiseU2HD", MP_calcPixelDeNoiseU2HD},
    {"MP_calcPixelDeNoiseLumHD", MP_calcPixelDeNoiseLumHD},
    {"MP_calcPixelMaskDeNoiseLumHD", MP_calcPixelMaskDeNoiseLumHD},
    {"MP_calcPixelDeNoiseLumIterHD", MP_calcPixelDeNoiseLumIterHD},
    {"MP_calcPixelDeNoiseLumUHD", MP_calcPixelDeNoiseLumUHD},
    {"MP_calcPixelDeNoiseLumU2HD", MP_calcPixelDeNoiseLumU2HD},
    {"MP_calcPixelOriginalBlend", MP_calcPixelOriginalBlend},
    {"MP_calcPixelSyntheticExposePicture", MP_calcPixelSyntheticExposePicture},
    {"MP_calcPixelReExposePicture", MP_calcPixelReExposePicture},
    {"MP_calcPixelLocalWhitebalance", MP_calcPixelLocalWhitebalance},
    {"MP_calcPixelColorIntensity", MP_calcPixelColorIntensity},
    {"MP_calcPixelColorVibrance", MP_calcPixelColorVibrance},
    {"MP_calcPixelColorMix", MP_calcPixelColorMix},
    {"MP_calcPixelColorTemperature", MP_calcPixelColorTemperature},
    {"MP_calcPixelDaytime", MP_calcPixelDaytime},
    {"MP_calcPixelYeartime", MP_calcPixelYeartime},
    {"MP_calcPixelPolfilter", MP_calcPixelPolfilter},
    {"MP_calcPixelPastell", MP_calcPixelPastell},
    {"MP_calcPixelWeighedBW", MP_calcPixelWeighedBW},
    {"MP_calcPixelHalfWeighedBW", MP_calcPixelHalfWeighedBW},
    {"MP_calcPixelWeighedRGB", MP_calcPixelWeighedRGB},
    {"MP_calcPixelReduceFog", MP_calcPixelReduceFog},
    {"MP_calcPixelFlattenLuminance", MP_calcPixelFlattenLuminance},
    {"MP_calcPixelColorTint", MP_calcPixelColorTint},
    {"MP_calcPixelbwpoint", MP_calcPixelbwpoint},
    {"MP_calcPixelmanualbwpoint", MP_calcPixelmanualbwpoint},
    {"MP_calcPixelautomaticbwpoint", MP_calcPixelautomaticbwpoint},
    {"MP_calcPixelManualRGBpoint", MP_calcPixelManualRGBpoint},
    {"MP_calcPixelLightShadow", MP_calcPixelLightShadow},
    {"MP_calcPixelColorLightShadow", MP_calcPixelColorLightShadow},
    {"MP_calcPixelExposureValue", MP_calcPixelExposureValue},
    {"MP_calcPixelBalanceShadowLight", MP_calcPixelBalanceShadowLight},
    {"MP_calcPixelBalanceRGBShadowLight", MP_calcPixelBalanceRGBShadowLight},
    {"MP_calcPixelColorHarmonic", MP_calcPixelColorHarmonic},
    {"MP_calcPixelChromaticAberration", MP_calcPixelChromaticAberration},
    {"MP_calcPixelLightPaint", MP_calcPixelLightPaint},
    {"MP_calcPixelComicPaint", MP_calcPixelComicPaint},
    {"MP_calcPixelPencilPaint", MP_calcPixelPencilPaint},
    {"MP_calcPixelColorPencilPaint", MP_calcPixelColorPencilPaint},
    {"MP_calcPixelChannelSmooth", MP_calcPixelChannelSmooth},
    {"MP_calcPixelImageSmooth", MP_calcPixelImageSmooth},
    {"MP_calcPixelGaussSmooth", MP_calcPixelGaussSmooth},
    {"MP_calcPixelGaussAura", MP_calcPixelGaussAura},
    {"MP_calcPixelVeilingGlare", MP_calcPixelVeilingGlare},
    {"MP_calcPixelLocalContrast", MP_calcPixelLocalContrast},
    {"MP_calcPixelMaskLocalContrast", MP_calcPixelMaskLocalContrast},
    {"MP_calcPixelLocalContour", MP_calcPixelLocalContour},
    {"MP_calcPixelColorContrast", MP_calcPixelColorContrast},
    {"MP_calcPixelColorClouds", MP_calcPixelColorClouds},
    {"MP_calcPixelBalanceChroma", MP_calcPixelBalanceChroma},
    {"MP_calcPixelDeNoiseBanding", MP_calcPixelDeNoiseBanding},
    {"MP_calcPixelDeNoiseColor", MP_calcPixelDeNoiseColor},
    {"MP_calcPixelDeNoiseFlatten", MP_calcPixelDeNoiseFlatten},
    {"MP_calcPixelDeNoiseRecover", MP_calcPixelDeNoiseRecover},
    {"MP_calcPixelColorSmooth", MP_calcPixelColorSmooth},
    {"MP_calcPixelSkySmooth", MP_calcPixelSkySmooth},
    {"MP_calcPixelImageBloom", MP_calcPixelImageBloom},
    {"MP_calcPixelNeonLight", MP_calcPixelNeonLight},
    {"MP_calcPixelSharpen", MP_calcPixelSharpen},
    {"MP_calcPixelHDSharpen", MP_calcPixelHDSharpen},
    {"MP_calcPixelHDLumSharpen", MP_calcPixelHDLumSharpen},
    {"MP_calcPixelMaskHDLumSharpen", MP_calcPixelMaskHDLumSharpen},
    {"MP_calcPixelUHDLumSharpen", MP_calcPixelUHDLumSharpen},
    {"MP_calcPixelU2HDLumSharpen", MP_calcPixelU2HDLumSharpen},
    {"MP_calcPixelSubSharpen", MP_calcPixelSubSharpen},
    {"MP_calcPixelBasicTools", MP_calcPixelBasicTools},
    {"MP_calcPixelHighlightProtect", MP_calcPixelHighlightProtect},
    {"MP_calcPixelHighlightRecover", MP_calcPixelHighlightRecover},
    {"MP_calcPixelAddGrain", MP_calcPixelAddGrain},
    {"MP_calcPixelFractalGrain", MP_calcPixelFractalGrain},
    {"MP_calcPixelAnalogGrain", MP_calcPixelAnalogGrain},
    {"MP_calcPixelHSL", MP_calcPixelHSL},
    {"MP_calcPixelAdjustHSL", MP_calcPixelAdjustHSL},
    {"MP_calcPixelHueShift", MP_calcPixelHueShift},
    {"MP_calcPixelHueExpose", MP_calcPixelHueExpose},
    {"MP_calcPixelVignette", MP_calcPixelVignette},
    {"MP_calcPixelCenterLight", MP_calcPixelCenterLight},
    {"MP_calcPixelLensCorrection", MP_calcPixelLensCorrection},
    {"MP_calcPixelChromaticMove", MP_calcPixelChromaticMove},
    {"MP_calcPixelFocus", MP_calcPixelFocus},
    {"MP_calcPixelBokehBlur", MP_calcPixelBokehBlur},
    {"MP_calcPixelBokehLight", MP_calcPixelBokehLight},
    {"MP_calcPixelTiltShift", MP_calcPixelTiltShift},
    {"MP_calcPixelTiltFog", MP_calcPixelTiltFog},
    {"MP_calcPixelFlash", MP_calcPixelFlash},
    {"MP_calcPixelTiltColor", MP_calcPixelTiltColor},
    {"MP_calcPixelTiltGamma", MP_calcPixelTiltGamma},
    {"MP_calcPixelBWcorrection", MP_calcPixelBWcorrection},
    {"MP_calcPixelToneCalibrate", MP_calcPixelToneCalibrate},
    {"MP_calcPixelRGBTransform", MP_calcPixelRGBTransform},
    {"MP_calcPixelAutoRGBTransform", MP_calcPixelAutoRGBTransform},
    {"MP_calcPixelRetinex", MP_calcPixelRetinex},
    {"MP_calcPixelLumRetinex", MP_calcPixelLumRetinex},
    {"MP_calcPixelHistogramEqualize", MP_calcPixelHistogramEqualize},
    {"MP_calcPixelWhitebalance", MP_calcPixelWhitebalance},
    {"MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange},
    {"MP_calcPixelLogGradationLagrange", MP_calcPixelLogGradationLagrange},
    {"MP_calcPixelAdjustLuminance", MP_calcPixelAdjustLuminance},
    {"MP_calcPixelColorGradation", MP_calcPixelColorGradation},
    {"MP_calcPixelLogColorGradation", MP_calcPixelLogColorGradation},
    {"MP_calcPixelDynamicLuminance", MP_calcPixelDynamicLuminance},
    {"MP_calcPixelDoubleDynamicLuminance", MP_calcPixelDoubleDynamicLuminance},
    {"MP_calcPixelBleachBypass", MP_calcPixelBleachBypass},
    {"MP_calcPixelPosterize", MP_calcPixelPosterize},
    {"MP_calcPixelLightTuner", MP_calcPixelLightTuner},
    {"MP_calcPixelWaxPaint", MP_calcPixelWaxPaint},
    {"MP_calcPixelGradientHDSharpen", MP_calcPixelGradientHDSharpen},
    {"MP_calcPixelGradientSoften", MP_calcPixelGradientSoften},
    {"MP_calcPixelKirlian", MP_calcPixelKirlian},
    {"MP_calcPixelFire", MP_calcPixelFire},
    {"MP_calcPixelSmoke", MP_calcPixelSmoke},
    {"MP_calcPixelSoftKirlian", MP_calcPixelSoftKirlian},
    {"MP_calcPixelFluidKirlian", MP_calcPixelFluidKirlian},
    {"MP_calcPixelSoftRelief", MP_calcPixelSoftRelief},
    {"MP_calcPixelOelbild", MP_calcPixelOelbild},
    {"MP_calcPixelPaintbrush", MP_calcPixelPaintbrush},
    {"MP_calcPixelAquaPaintbrush", MP_calcPixelAquaPaintbrush},
    {"MP_calcPixelChalkPaint", MP_calcPixelChalkPaint},
    {"MP_calcPixelPlastics", MP_calcPixelPlastics},
    {"MP_calcPixelAddReflector", MP_calcPixelAddReflector},
    {"MP_calcPixelUnderWater", MP_calcPixelUnderWater},
    {"MP_calcPixelColorSolarize", MP_calcPixelColorSolarize},
    {"MP_calcPixelGreyscale", MP_calcPixelGreyscale},
    {"MP_calcPixelColorFilter", MP_calcPixelColorFilter},
    {"MP_calcPixelNegative", MP_calcPixelNegative},
    {"MP_calcPixelGammaColor", MP_calcPixelGammaColor},
    {"MP_calcPixelSigmoidColor", MP_calcPixelSigmoidColor},
    {"MP_calcPixelSepia", MP_calcPixelSepia},
    {"MP_calcPixelColorBalance", MP_calcPixelColorBalance},
    {"MP_calcPixelColorExchange", MP_calcPixelColorExchange},
    {"MP_calcPixelColorPalette", MP_calcPixelColorPalette},
    {"MP_calcPixelColorSpectrum", MP_calcPixelColorSpectrum},
    {"MP_calcPixelMandelbrot", MP_calcPixelMandelbrot},
    {"MP_calcPixelC64", MP_calcPixelC64},
    {"MP_calcPixelHalftone", MP_calcPixelHalftone},
    {"MP_calcPixelPainting", MP_calcPixelPainting},
    {"MP_calcPixelBubble", MP_calcPixelBubble},
    {"MP_calcPixelAirbag", MP_calcPixelAirbag},
    {"MP_calcPixelRotate", MP_calcPixelRotate},
    {"MP_calcPixelChromaticZoom", MP_calcPixelChromaticZoom},
    {"MP_calcPixelKaleidoskop", MP_calcPixelKaleidoskop},
    {"MP_calcPixelAddFrame", MP_calcPixelAddFrame},
    {"MP_calcPixelTrapez", MP_calcPixelTrapez},
    {"MP_calcPixelOffset", MP_calcPixelOffset},
    {"MP_calcPixelPerspective", MP_calcPixelPerspective},
    {"MP_calcPixelScissor", MP_calcPixelScissor},
    {"MP_calcPixelStretch", MP_calcPixelStretch},
    {"MP_calcPixelHorizon", MP_calcPixelHorizon},
    {"MP_calcPixelPointilize", MP_calcPixelPointilize},
    {"MP_calcPixelDissolve", MP_calcPixelDissolve},
    {"MP_calcPixelHorMirror", MP_calcPixelHorMirror},
    {"MP_calcPixelVerMirror", MP_calcPixelVerMirror},
    {"MP_calcPixelTwirl", MP_calcPixelTwirl},
    {"MP_calcPixelMagnet", MP_calcPixelMagnet},
    {"MP_calcPixelWarp", MP_calcPixelWarp},
    {"MP_calcPixelDirBlur", MP_calcPixelDirBlur},
    {"MP_calcPixelHorBlur", MP_calcPixelHorBlur},
    {"MP_calcPixelVerBlur", MP_calcPixelVerBlur},
    {"MP_calcPixelDirSharpen", MP_calcPixelDirSharpen},
    {"MP_calcPixelGradientSharpen", MP_calcPixelGradientSharpen},
    {"MP_calcPixelKernelSharpen", MP_calcPixelKernelSharpen},
    {"MP_calcPixelKernelRGBSharpen", MP_calcPixelKernelRGBSharpen},
    {"MP_calcPixelLocalKernelSharpen", MP_calcPixelLocalKernelSharpen},
    {"MP_calcPixelRadialBlur", MP_calcPixelRadialBlur},
    {"MP_calcPixelWaveDistort", MP_calcPixelWaveDistort},
    {"MP_calcPixelBorder", MP_calcPixelBorder},
    {"MP_calcPixelColorSpaceConversion", MP_calcPixelColorSpaceConversion},
    {"MP_calcPixelSinCity", MP_calcPixelSinCity},
    {"MP_calcPixelInvSinCity", MP_calcPixelInvSinCity},
    {"MP_calcPixelStars", MP_calcPixelStars},
    {"MP_calcPixelOrnament", MP_calcPixelOrnament},
    {"MP_calcPixelReflection", MP_calcPixelReflection},
    {"MP_calcPixelMoon", MP_calcPixelMoon},
    {"MP_calcPixelGlasStruct", MP_calcPixelGlasStruct},
    {"MP_calcPixelCubify", MP_calcPixelCubify},
    {"MP_calcPixelLightBorder", MP_calcPixelLightBorder},
    {"MP_calcPixelLightWindow", MP_calcPixelLightWindow},
    {"MP_calcPixelFaultExposure", MP_calcPixelFaultExposure},
    {"MP_calcPixelStructureTone", MP_calcPixelStructureTone},
    {"MP_calcPixelStructureDust", MP_calcPixelStructureDust},
    {"MP_calcPixelStructureLight", MP_calcPixelStructureLight},
    {"MP_calcPixelStructureGlow", MP_calcPixelStructureGlow},
    {"MP_calcPixelStructureLaser", MP_calcPixelStructureLaser},
    {"MP_calcPixelStructureSpot", MP_calcPixelStructureSpot},
    {"MP_calcPixelStructureFirework", MP_calcPixelStructureFirework},
    {"MP_calcPixelStructureDouble", MP_calcPixelStructureDouble},
    {"MP_calcPixelStructureFilmframe", MP_calcPixelStructureFilmframe},
    {"MP_calcPixelStructureProjection", MP_calcPixelStructureProjection},
    {"MP_calcPixelStructureVignette", MP_calcPixelStructureVignette},
    {"MP_calcPixelStructureCloth", MP_calcPixelStructureCloth},
    {"MP_calcPixelAging", MP_calcPixelAging},
    {"MP_calcPixelStructureCrack", MP_calcPixelStructureCrack},
    {"MP_calcPixelStructureStone", MP_calcPixelStructureStone},
    {"MP_calcPixelStructurePaper", MP_calcPixelStructurePaper},
    {"MP_calcPixelStructureMetal", MP_calcPixelStructureMetal},
    {"MP_calcPixelStructureWave", MP_calcPixelStructureWave},
    {"MP_calcPixelStructurePuzzle", MP_calcPixelStructurePuzzle},
    {"MP_calcPixelAddMicroStructure", MP_calcPixelAddMicroStructure},
    {"MP_calcPixelFlags", MP_calcPixelFlags},
    {"MP_calcPixelMotiv", MP_calcPixelMotiv},
    {"MP_calcPixelHWMotiv", MP_calcPixelHWMotiv},
    {"MP_calcPixelBlackWhite", MP_calcPixelBlackWhite},
    {"MP_calcPixelLensFlare", MP_calcPixelLensFlare},
    {"MP_calcPixelLensGlow", MP_calcPixelLensGlow},
    {"MP_calcPixelRain", MP_calcPixelRain},
    {"MP_calcPixelHatching", MP_calcPixelHatching},
    {"MP_calcPixelSnow", MP_calcPixelSnow},
    {"MP_calcPixelAirBubbles", MP_calcPixelAirBubbles},
    {"MP_calcPixelSoapBubbles", MP_calcPixelSoapBubbles},
    {"MP_calcPixelRegenbogen", MP_calcPixelRegenbogen},
    {"MP_calcPixelPolarLight", MP_calcPixelPolarLight},
    {"MP_calcPixelPopart", MP_calcPixelPopart},
    {"MP_calcPixelPsycho", MP_calcPixelPsycho},
    {"MP_calcPixelSoftContrast", MP_calcPixelSoftContrast},
    {"MP_calcPixelLuminanceContrast", MP_calcPixelLuminanceContrast},
    {"MP_calcPixelSoftDetail", MP_calcPixelSoftDetail},
    {"MP_calcPixelSoftContour", MP_calcPixelSoftContour},
    {"MP_calcPixelSoftRGBContrast", MP_calcPixelSoftRGBContrast},
    {"MP_calcPixelSoftBorderlight", MP_calcPixelSoftBorderlight},
    {"MP_calcPixelRemoveArtifacts", MP_calcPixelRemoveArtifacts},
    {"MP_calcPixelDitherFS", MP_calcPixelDitherFS},
    {"MP_calcPixelPolygonize", MP_calcPixelPolygonize},
    {"MP_calcPixelpercentbwpoint", MP_calcPixelpercentbwpoint},
    {"MP_calcPixelErode", MP_calcPixelErode},
    {"MP_calcPixelDilate", MP_calcPixelDilate},
    {"MP_calcPixelDoppler", MP_calcPixelDoppler},
    {"MP_calcPixelRedEyes", MP_calcPixelRedEyes},
    {"MP_calcPixelStyleIndianSummer", MP_calcPixelStyleIndianSummer},
    {"MP_calcPixelStyleButtercream", MP_calcPixelStyleButtercream},
    {"MP_calcPixelStyleHolga", MP_calcPixelStyleHolga},
    {"MP_calcPixelStyleOrton", MP_calcPixelStyleOrton},
    {"MP_calcPixelStyleLomo", MP_calcPixelStyleLomo},
    {"MP_calcPixelStyleDragan", MP_calcPixelStyleDragan},
    {"MP_calcPixelStyleLithPrint", MP_calcPixelStyleLithPrint},
    {"MP_calcPixelStyleInfrared", MP_calcPixelStyleInfrared},
    {"MP_calcPixelStyleHighKey", MP_calcPixelStyleHighKey},
    {"MP_calcPixelStyleLowKey", MP_calcPixelStyleLowKey},
    {"MP_calcPixelFotoMosaik", MP_calcPixelFotoMosaik},
    {"MP_calcPixelThemeMosaik", MP_calcPixelThemeMosaik},
    {"MP_calcPixelStyleCross", MP_calcPixelStyleCross},
    {"MP_calcPixelZyraverage", MP_calcPixelZyraverage},
    {"MP_calcPixelFastZyrentropy", MP_calcPixelFastZyrentropy},
    {"MP_calcPixelFastZyrdistance", MP_calcPixelFastZyrdistance},
    {"MP_calcPixelFastZyrrgrbgb", MP_calcPixelFastZyrrgrbgb},
    {"MP_calcPixelZyrlumentropy", MP_calcPixelZyrlumentropy},
    {"MP_calcPixelZyrlumrgb", MP_calcPixelZyrlumrgb},
    {"MP_calcPixelZyrlinear", MP_calcPixelZyrlinear},
    {"MP_calcPixelZyrloglinear", MP_calcPixelZyrloglinear},
    {"MP_calcPixelZyrquadriclinear", MP_calcPixelZyrquadriclinear},
    {"MP_calcPixelZyrsatlig", MP_calcPixelZyrsatlig},
    {"MP_calcPixelFastZyrabsdist", MP_calcPixelFastZyrabsdist},
    {"MP_calcPixelZyrdetail", MP_calcPixelZyrdetail},
    {"MP_calcPixelZyrrgbdetail", MP_calcPixelZyrrgbdetail},
    {"MP_calcPixelFastZyrrgbabsdist", MP_calcPixelFastZyrrgbabsdist},
    {"MP_calcPixelFastZyrmaxentropy", MP_calcPixelFastZyrmaxentropy},
    {"MP_calcPixelZyrfocusstacklin", MP_calcPixelZyrfocusstacklin},
    {"MP_calcPixelZyrfocusstacklum", MP_calcPixelZyrfocusstacklum},
    {"MP_calcPixelZyrfocusstackrgb", MP_calcPixelZyrfocusstackrgb},
    {"MP_calcPixelZyrfocusstackvar", MP_calcPixelZyrfocusstackvar},
    {"MP_calcPixelZyrfocusstackmse", MP_calcPixelZyrfocusstackmse},
    {"MP_calcPixelZyrfocusstackmce", MP_calcPixelZyrfocusstackmce},
    {"MP_calcPixelZyrfocusstackpyramidmse", MP_calcPixelZyrfocusstackpyramidmse},
    {"MP_calcPixelZyrfocusstackpyramidmce", MP_calcPixelZyrfocusstackpyramidmce},
    {"MP_calcPixelZyrfocusstackpyramidrgb", MP_calcPixelZyrfocusstackpyramidrgb},
    {"MP_calcPixelZyrfocusstackpyramidvar", MP_calcPixelZyrfocusstackpyramidvar},
    {"MP_calcPixelZyrlinBlurHorVer", MP_calcPixelZyrlinBlurHorVer},
};

// The element count of the array must equal MP_KERNEL_COUNT, which is also the length of the span
// handed out and the bound of the index-building loop. An entry added or removed without changing
// the constant therefore stops the build, instead of letting either of them run past the array or
// skip its tail. The check counts entries only. It cannot see a misspelt name or the same name
// listed twice.
static_assert(sizeof(g_kernelTable) / sizeof(g_kernelTable[0]) == MP_KERNEL_COUNT,
              "the kernel table holds every operator once");

// Maps each kernel name to its position in g_kernelTable, so a lookup is an average constant-time
// hash probe instead of a string compare against every entry. The keys are views of the entries'
// name strings, not copies. They stay valid because the test hook rewrites only the routine field
// and never a name. The table is built on the first call. C++ guarantees that the initialisation
// of a function-local static runs once even when several threads make that first call together,
// and the map is only read after that.
const std::unordered_map<std::string_view, int32_t>& KernelIndex() {
    static const std::unordered_map<std::string_view, int32_t> index = [] {
        std::unordered_map<std::string_view, int32_t> m;
        // Reserving room for every entry up front means the map never rehashes while the loop
        // fills it.
        m.reserve(MP_KERNEL_COUNT);
        // Each position i becomes the value for the name at i, so the first entry maps to 0 and
        // the second to 1. emplace does not overwrite a key that is already present. If a name
        // were listed twice, the lower position would win and the later entry could never be found
        // by name.
        for (size_t i = 0; i < MP_KERNEL_COUNT; ++i)
            m.emplace(g_kernelTable[i].name, static_cast<int32_t>(i));
        // Once this map becomes the static index, nothing in the code changes it again. Concurrent
        // finds are therefore plain reads and need no lock.
        return m;
    }();
    return index;
}

}  // namespace

// Returns a view over all MP_KERNEL_COUNT entries in dispatch order, not a copy. The element type
// is const, so a caller cannot rewrite an entry through the span. It still refers to the live
// array, though, so a routine swapped in later by the test hook is visible through a span obtained
// earlier.
std::span<const MP_KernelEntry> MP_GetKernelTable() {
    return std::span<const MP_KernelEntry>(g_kernelTable, MP_KERNEL_COUNT);
}

// Returns the table position of the kernel whose name equals name exactly, or -1 when name is null
// or matches no entry. The position is the same index that MP_GetKernelTable's span uses, so a
// caller can fetch the entry directly with it.
int32_t MP_FindKernel(const char* name) {
    // A string_view built from a null pointer is undefined behaviour, because its length is taken
    // with a strlen-style scan. The null case must therefore be settled before the view is made.
    if (!name) return -1;
    const auto& index = KernelIndex();
    // The match is on the whole NUL-terminated string, byte for byte and case-sensitive.
    // "MP_calcPixelEnhance" finds position 2, after MP_calcPixelCombinedPrePass at 0 and
    // MP_calcPixelRAWGeometry at 1. "MP_calcPixelenhance", "MP_calcPixelEnhanc" or the name with a
    // trailing space all give -1. "MP_calcPixelColorEnhance" is a different key and finds 3, so
    // one name being a suffix of another never causes a false hit.
    auto it = index.find(std::string_view(name));
    // -1 can never be a real position, because positions start at 0. It is the single "not found"
    // value for both the null and the unknown-name cases.
    return it == index.end() ? -1 : it->second;
}

// Replaces the routine of the named entry and returns the routine it held before, so a caller can
// install a substitute and later restore the original by passing the returned pointer back. A null
// or unknown name changes nothing and returns nullptr. Because routine may itself be nullptr, a
// later call on that entry also returns nullptr, and the caller cannot tell that result apart from
// an unknown name.
MP_KernelFunc MP_SetKernelRoutineForTest(const char* name, MP_KernelFunc routine) {
    // The name is resolved before the lock is taken. The index is never written after it is built,
    // so the lookup needs no lock, and a bad name returns without touching the engine lock at all.
    int32_t i = MP_FindKernel(name);
    if (i < 0) return nullptr;
    // Uses the engine-wide recursive mutex, so this write is serialised with every other holder of
    // that lock. Because the mutex is recursive, a thread that already holds the engine lock can
    // call this without deadlocking itself. The guard releases the lock on every path out of the
    // function.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    // Reading the old routine and storing the new one under the same lock keeps the pair atomic
    // with respect to other lock holders. Two tests swapping the same entry cannot interleave so
    // that one of them gets back a routine that was never in the table when it made its swap.
    MP_KernelFunc old = g_kernelTable[i].routine;
    // Only the routine field is written. The name stays untouched, so the string_view keys in the
    // index keep pointing at the same names, and MP_FindKernel keeps returning the same position
    // for this entry.
    g_kernelTable[i].routine = routine;
    return old;
}
