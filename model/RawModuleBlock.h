// The value block of the RAW module's value set: the 106 words that leave the RAW dialog and
// reach the development, copied as one piece of memory. Its order is the hand-over order, not
// the order of the value enumeration: the colour filters stand before the distortion values,
// the auto-fit switch between the distortion and the effect values, and sepia, grain and
// fractal grain before Gaussian blur and aura.
#pragma once

#include <cstddef>
#include <cstdint>

struct SRawModuleValueBlock {
    int32_t m_iLead0 = 0;            // word 0; travels with the block unchanged
    int32_t m_iLead1 = 0;            // word 1
    float m_fLead2 = 0.05f;          // word 2
    float m_afMain[67] = {};         // words 3..69: eWHITEBALANCE_TEMPERATURE .. ePALETTE_MAGENTA
    float m_afColorFilter[8] = {};   // words 70..77: eCOLORFILTER_RED .. eCOLORFILTER_PURPLE
    float m_afDistortion[13] = {};   // words 78..90: eDISTORTION_VIGNETTE .. eDISTORTION_SCROLLV
    int32_t m_iAutofit = 0;          // word 91: eDISTORTION_AUTOFIT, 0 or 1
    float m_afEffects[4] = {};       // words 92..95: eFX_FOG .. eFX_POLFILTER
    float m_afGrain[3] = {};         // words 96..98: eFX_SEPIA, eFX_GRAIN, eFX_FRACTALGRAIN
    float m_afBlur[2] = {};          // words 99..100: eFX_GAUSS_BLUR, eFX_AURA
    float m_afNd[4] = {};            // words 101..104: eFX_ND_TOP .. eFX_ND_RIGHT
    int32_t m_iPanorama = 0;         // word 105: ePANORAMA_MODE, 0 or 1

    static constexpr int kWords = 106;
};

static_assert(sizeof(float) == 4 && sizeof(int32_t) == 4);
static_assert(sizeof(SRawModuleValueBlock) == 424, "the value block is 106 words of 32 bits");
static_assert(offsetof(SRawModuleValueBlock, m_afColorFilter) == 70 * 4);
static_assert(offsetof(SRawModuleValueBlock, m_iAutofit) == 91 * 4);
static_assert(offsetof(SRawModuleValueBlock, m_iPanorama) == 105 * 4);
