// The selective painter's compositor: one call applies everything the user painted (4 composite
// layers, 16 texture layers, 15 standard effects) to an RGB48 image, each weighted per pixel by
// its grey16 mask and its intensity. The record holds pointers only; the buffers belong to the
// painter's state, the main window or the chain that calls the compositor.
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"

constexpr int SEPA_STD_SLOTS = 15;
constexpr int SEPA_COM_SLOTS = 4;
constexpr int SEPA_TXT_SLOTS = 16;

// Flags of MP_UI_CalcSPEffects (every other bit is ignored).
constexpr int SEPA_FLAG_STANDARD = 1;
constexpr int SEPA_FLAG_COMPOSITE = 4;
constexpr int SEPA_FLAG_TEXTURE = 8;
constexpr int SEPA_FLAGS_ALL = 63;

// Standard slots by effect.
enum ESePa_StandardEffect : int {
    eSE_OriginalBlend = 0,
    eSE_ExposeNeg = 1,
    eSE_Expose = 2,
    eSE_ColorIntensity = 3,
    eSE_ColorIntensityNeg = 4,
    eSE_ColorShift = 5,
    eSE_Sharpen = 6,
    eSE_Blur = 7,
    eSE_Details = 8,
    eSE_DetailsNeg = 9,
    eSE_Contrast = 10,
    eSE_ContrastNeg = 11,
    eSE_Redeyes = 12,
    eSE_Beauty = 13,
    eSE_EffectBlend = 14,
};

// Flags are ints, 1 on and 0 off. Float settings are absolute values inside the ranges named
// beside them; the compositor clamps them to those ranges (NaN takes the neutral value).
struct SSePa_EffectData {
    int iBrushX;          // centre of the brush box in mask columns; -1 (with iBrushY) whole image
    int iBrushY;
    float fBrushRadius;   // half side of the box = (int)(radius x 707) mask pixels
    // Without a brush box: the update rectangle [iAreaX0, iAreaX1) x [iAreaY0, iAreaY1) in mask
    // pixels, e.g. a stroke's bounding box; an empty rectangle means the whole image.
    int iAreaX0;
    int iAreaY0;
    int iAreaX1;
    int iAreaY1;
    int iWidth;           // size of the three images
    int iHeight;
    const uint16_t* pSource;  // the unprocessed picture (series image)
    const uint16_t* pInput;   // the image the painting applies to
    uint16_t* pOutput;        // may be pInput
    int iMaskWidth;       // size of every mask and composite image
    int iMaskHeight;

    const uint16_t* apStdMask[SEPA_STD_SLOTS];
    int abStdActive[SEPA_STD_SLOTS];
    float afStdIntensity[SEPA_STD_SLOTS];  // [0, 1]

    const uint16_t* apComMask[SEPA_COM_SLOTS];
    const uint16_t* apComImage[SEPA_COM_SLOTS];  // RGB48, iMaskWidth x iMaskHeight
    int abComActive[SEPA_COM_SLOTS];
    float afComIntensity[SEPA_COM_SLOTS];   // [0, 1]
    float afComZoom[SEPA_COM_SLOTS];        // [0.5, 1.5], neutral 1
    float afComScrollH[SEPA_COM_SLOTS];     // [-1, 1]
    float afComScrollV[SEPA_COM_SLOTS];     // [-1, 1]
    int abComTiling[SEPA_COM_SLOTS];
    float afComLuminance[SEPA_COM_SLOTS];   // [0.1, 1.9], neutral 1
    float afComContrast[SEPA_COM_SLOTS];    // [0, 1], neutral 0.5
    float afComSaturation[SEPA_COM_SLOTS];  // [0, 1], neutral 0.5
    int abComAutoAspect[SEPA_COM_SLOTS];
    float afComAspect[SEPA_COM_SLOTS];      // [0.1, 1.9], neutral 1
    int aiComOriginalWidth[SEPA_COM_SLOTS];
    int aiComOriginalHeight[SEPA_COM_SLOTS];
    int aiComLayerFX[SEPA_COM_SLOTS];       // <= 0 mix, > 0 layer blend type

    const uint16_t* apTxtMask[SEPA_TXT_SLOTS];
    int abTxtActive[SEPA_TXT_SLOTS];
    float afTxtIntensity[SEPA_TXT_SLOTS];      // [0, 1]
    int aiTxtTextureIdx[SEPA_TXT_SLOTS];       // 0..1279, -1 none
    int aiTxtQuality[SEPA_TXT_SLOTS];          // 0..4 (above 4 acts as 4)
    float afTxtScale[SEPA_TXT_SLOTS];          // [1, 20]
    float afTxtScaleH[SEPA_TXT_SLOTS];         // [-1, 1]
    float afTxtScaleV[SEPA_TXT_SLOTS];         // [-1, 1]
    float afTxtPerspectiveH[SEPA_TXT_SLOTS];   // [-1, 1], carried only
    float afTxtPerspectiveV[SEPA_TXT_SLOTS];   // [-1, 1], carried only
    float afTxtOffsetH[SEPA_TXT_SLOTS];        // [-1, 1] texture widths
    float afTxtOffsetV[SEPA_TXT_SLOTS];        // [-1, 1] texture heights
    float afTxtLuminance[SEPA_TXT_SLOTS];      // [0, 2], neutral 1
    float afTxtContrast[SEPA_TXT_SLOTS];       // [-1, 1]
    float afTxtGammaR[SEPA_TXT_SLOTS];         // [0, 1], neutral 0.5
    float afTxtGammaG[SEPA_TXT_SLOTS];
    float afTxtGammaB[SEPA_TXT_SLOTS];
    float afTxtColorSource[SEPA_TXT_SLOTS];    // [0, 1]
    float afTxtSpecularity[SEPA_TXT_SLOTS];    // [1, 256]
    float afTxtImageStructure[SEPA_TXT_SLOTS]; // [0, 2]
    float afTxtDistortH[SEPA_TXT_SLOTS];       // [-1, 1]
    float afTxtDistortV[SEPA_TXT_SLOTS];       // [-1, 1]
    int aiTxtLayerFX[SEPA_TXT_SLOTS];
};

// Brush at (-1, -1), radius 0, sizes and pointers 0, every slot array 0, texture indexes -1.
void SePa_ResetEffectData(SSePa_EffectData* record);

// Applies flags 1 (standard effects), 4 (composite layers), 8 (texture layers) into pOutput
// over the brush box, else the update rectangle, else the whole image; inside a box or
// rectangle the pixels equal those of a whole-image run, outside it nothing is written. MP_SUCCESS; MP_ZEROPOINTER for a null record or
// image; MP_NORESOLUTION for an image or mask size below 1; MP_OUTOFMEMORY when the work
// buffers cannot be had (nothing touched in all three cases). Holds MP_EngineLock().
int MP_UI_CalcSPEffects(const SSePa_EffectData* record, int flags);
// Whether any slot of the record takes part in a run with these flags. When none does, a run
// only copies the input to the output.
bool SePa_HasEffects(const SSePa_EffectData& record, int flags);

// The chain run's painter step: copies the record, points it at the chain image (in place),
// with the series image as the unprocessed picture and the brush at (-1, -1), and composites
// with flags 63. Skipped (returns MP_NORESOLUTION, logged) when the series image is missing or
// not of the chain image's size.
int MP_SP_ApplyToChainImage(const SSePa_EffectData& record, uint16_t* image, int width,
                            int height, const uint16_t* seriesImage, int seriesWidth,
                            int seriesHeight);

// The painter record that the chain run applies: registered by the painter's owner (null to
// withdraw). The owner changes or frees the buffers it points to only while holding
// MP_EngineLock(), which the chain step holds while it composites.
void MP_SP_SetPainterData(const SSePa_EffectData* record);
const SSePa_EffectData* MP_SP_GetPainterData();
// Runs the registered record over the chain image (nothing without one); see above.
int MP_SP_ApplyRegisteredPainter(uint16_t* image, int width, int height,
                                 const uint16_t* seriesImage, int seriesWidth, int seriesHeight);
