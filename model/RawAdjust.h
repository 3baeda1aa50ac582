// The RAW development value set and what the series' RAW development reaches through small
// interfaces: the kernel runner that executes each development call by kernel name, and the
// selective painter whose masks follow the picture through the geometry operator.
//
// The development itself is a member of the series (CExposureSeries::CalcRAWAdjust and
// CalcRAWAdjustOnBuffer, RawAdjust.cpp): up to 60 operator calls from one fixed table, each
// skipped while its controlling values stand at their neutral setting.
#pragma once

#include <QString>

#include <cstdint>

#include "model/RawModuleBlock.h"
#include "painter/engine/PainterEffects.h"

class IKernelRunner;

// The RAW module's values: 101 slider positions 0..1 and two switches, addressed by the two
// enumerations. The value block keeps the order in which the set is handed on word by word.
struct SRawModuleData : SRawModuleValueBlock {
    enum EValueFloat {
        eWHITEBALANCE_TEMPERATURE, eWHITEBALANCE_RED, eWHITEBALANCE_GREEN, eWHITEBALANCE_BLUE,
        eDENOISE_QUALITY, eDENOISE_NOISE, eDENOISE_COLOR, eDENOISE_COLORCLOUDS, eDENOISE_BANDING,
        eDENOISE_SMOOTH, eDENOISE_HOTPIXEL, eDENOISE_SHARPEN,
        eCOLORBALANCE_CR, eCOLORBALANCE_MG, eCOLORBALANCE_YB, eCOLORBALANCE_WHITE,
        eCOLORBALANCE_WHITE_CR, eCOLORBALANCE_WHITE_MG, eCOLORBALANCE_WHITE_YB,
        eCOLORBALANCE_BLACK, eCOLORBALANCE_BLACK_CR, eCOLORBALANCE_BLACK_MG,
        eCOLORBALANCE_BLACK_YB,
        eEXPOSE_EV, eEXPOSE_EV_FINE, eEXPOSE_BRILLIANCE, eEXPOSE_GAMMA, eEXPOSE_DYN_BRIGHTNESS,
        eEXPOSE_CONTRAST, eEXPOSE_SHADOWS, eEXPOSE_LIGHTS, eEXPOSE_SOFTCONTRAST,
        eEXPOSE_BALANCE_SHADOWS, eEXPOSE_BALANCE_LIGHTS, eEXPOSE_BLACKPOINT, eEXPOSE_WHITEPOINT,
        eDETAIL_CLARITY, eDETAIL_CLARITY_SHADOWS, eDETAIL_CLARITY_MIDTONES,
        eDETAIL_CLARITY_LIGHTS, eDETAIL_MICRODETAIL, eDETAIL_MICRODETAIL_SHADOWS,
        eDETAIL_MICRODETAIL_MIDTONES, eDETAIL_MICRODETAIL_LIGHTS, eDETAIL_SOFTDETAIL,
        eCOLOR_CA_GREEN, eCOLOR_CA_BLUE, eCOLOR_CA_RED, eCOLOR_ABERRATION, eCOLOR_DYNAMIC,
        eCOLOR_INTENSITY, eCOLOR_SHADOWS, eCOLOR_LIGHTS, eCOLOR_PASTELL, eCOLOR_BLEACHBYPASS,
        eCOLOR_GAMMA_RED, eCOLOR_GAMMA_GREEN, eCOLOR_GAMMA_BLUE, eCOLOR_HUE,
        ePALETTE_RED, ePALETTE_ORANGE, ePALETTE_YELLOW, ePALETTE_GREEN, ePALETTE_CYAN,
        ePALETTE_BLUE, ePALETTE_PURPLE, ePALETTE_MAGENTA,
        eDISTORTION_VIGNETTE, eDISTORTION_LENS, eDISTORTION_ROTATE, eDISTORTION_VERTICAL,
        eDISTORTION_HORIZONTAL, eDISTORTION_ZOOM, eDISTORTION_TRAPEZH, eDISTORTION_TRAPEZV,
        eDISTORTION_STRETCHV, eDISTORTION_STRETCHH, eDISTORTION_ASPECT, eDISTORTION_SCROLLH,
        eDISTORTION_SCROLLV,
        eFX_FOG, eFX_HIGHLIGHTS, eFX_VEILINGGLARE, eFX_POLFILTER, eFX_GAUSS_BLUR, eFX_AURA,
        eFX_SEPIA, eFX_GRAIN, eFX_FRACTALGRAIN, eFX_ND_TOP, eFX_ND_BOTTOM, eFX_ND_LEFT,
        eFX_ND_RIGHT,
        eCOLORFILTER_RED, eCOLORFILTER_ORANGE, eCOLORFILTER_YELLOW, eCOLORFILTER_YELLOGREEN,
        eCOLORFILTER_GREEN, eCOLORFILTER_CYAN, eCOLORFILTER_BLUE, eCOLORFILTER_PURPLE,
        eFLOAT_COUNT
    };
    enum EValueBool { eDISTORTION_AUTOFIT, ePANORAMA_MODE, eBOOL_COUNT };

    SRawModuleData() { Reset(); }

    // Every float 0, both switches off, the leading fields 0, 0 and 0.05, version 1.0.
    void Reset();
    // Address of a value; null for a number outside the enumeration.
    float* GetValuePtr(int e);
    const float* GetValuePtr(int e) const;
    int32_t* GetFlagPtr(int e);
    const int32_t* GetFlagPtr(int e) const;
    // The value (0 for an unknown number) and the switch as on/off.
    float Value(int e) const {
        const float* v = GetValuePtr(e);
        return v ? *v : 0.0f;
    }
    void Set(int e, float value) {
        if (float* v = GetValuePtr(e)) *v = value;
    }
    bool Flag(int e) const {
        const int32_t* v = GetFlagPtr(e);
        return v && *v != 0;
    }
    void SetFlag(int e, bool on) {
        if (int32_t* v = GetFlagPtr(e)) *v = on ? 1 : 0;
    }
    static QString GetValueName(int e);      // "___UNKNOWN___" outside the enumeration
    static QString GetFlagName(int e);

    // The neutral setting of every value: the position at which the development skips its call.
    static float NeutralValue(int e);
    // A set at which the development runs no call at all.
    static SRawModuleData Neutral();

    // The value block alone (what leaves the RAW dialog).
    const SRawModuleValueBlock& Block() const { return *this; }
    void SetBlock(const SRawModuleValueBlock& block) { static_cast<SRawModuleValueBlock&>(*this) = block; }
    // All 101 values and both switches alike: each value clamped to 0..1 on both sides and
    // within 1.1920929e-6 (Helper::IsEqual), the switches as on/off. The leading fields and the
    // header are not compared.
    bool IsEqual(const SRawModuleData& other) const;

    QString strName;
    QString strHash;
    int32_t iType = 0;
    int32_t iVersionMajor = 1;
    int32_t iVersionMinor = 0;
};

// The selective painter's masks as the RAW development sees them: a copy of the painter's
// record (its masks and composite images are shared and changed in place). false when no
// painter is open.
class IRawPainterMasks {
public:
    virtual ~IRawPainterMasks() = default;
    virtual bool GetPainterData(SSePa_EffectData& copy) = 0;
};

// The default: the record the painter has registered with the engine.
class CEnginePainterMasks : public IRawPainterMasks {
public:
    bool GetPainterData(SSePa_EffectData& copy) override;
};

namespace RawAdjustServices {
// The runner of the development calls; null restores the default (OpenCL manager with its CPU
// fallback).
void SetRunner(IKernelRunner* runner);
IKernelRunner& Runner();
void SetPainter(IRawPainterMasks* painter);  // null restores the engine's painter record
IRawPainterMasks& Painter();
}  // namespace RawAdjustServices
