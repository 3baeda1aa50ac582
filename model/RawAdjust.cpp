// The RAW development of the series: one fixed table of operator calls, each run only while its
// controlling values stand away from their neutral setting, all on one shared parameter record;
// and the geometry pass that keeps the selective painter's masks in register with the picture.
#include "model/RawAdjust.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/EngineState.h"
#include "engine/core/Helper.h"
#include "engine/core/MP_Params.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/imaging/Rescale.h"
#include "model/ModelServices.h"
#include "model/Series.h"
#include "pipeline/chain/KernelRunner.h"

// ---- the value set ----------------------------------------------------------------------------

using V = SRawModuleData;

// Sets every float slot to 0, not to its neutral value (Neutral() gives those), so a reset record
// has, for example, white point 0 and centred sliders at 0. Both flags, the name and the hash are
// cleared, and the version becomes 1.0.
void SRawModuleData::Reset() {
    m_iLead0 = 0;
    m_iLead1 = 0;
    m_fLead2 = 0.05f;
    for (int e = 0; e < eFLOAT_COUNT; ++e) *GetValuePtr(e) = 0.0f;
    m_iAutofit = 0;
    m_iPanorama = 0;
    strName.clear();
    strHash.clear();
    iType = 0;
    iVersionMajor = 1;
    iVersionMinor = 0;
}

// Values are compared after clamping to 0..1, so two values beyond the same end count as equal
// (1.3 and 2.0 both become 1). Flags must match exactly.
bool SRawModuleData::IsEqual(const SRawModuleData& other) const {
    for (int e = 0; e < eFLOAT_COUNT; ++e)
        if (!Helper::IsEqual(Helper::Clamp(0.0f, Value(e), 1.0f),
                             Helper::Clamp(0.0f, other.Value(e), 1.0f)))
            return false;
    for (int e = 0; e < eBOOL_COUNT; ++e)
        if (Flag(e) != other.Flag(e)) return false;
    return true;
}

// Maps the flat index onto seven arrays by range, which relies on the enum listing the groups in
// this order with no gaps. For example, eFX_GAUSS_BLUR lands on m_afBlur[0], and every index after
// eFX_ND_RIGHT falls into the colour-filter array. Any index outside 0..eFLOAT_COUNT-1 gives null.
const float* SRawModuleData::GetValuePtr(int e) const {
    if (e < 0 || e >= eFLOAT_COUNT) return nullptr;
    if (e <= ePALETTE_MAGENTA) return &m_afMain[e];
    if (e <= eDISTORTION_SCROLLV) return &m_afDistortion[e - eDISTORTION_VIGNETTE];
    if (e <= eFX_POLFILTER) return &m_afEffects[e - eFX_FOG];
    if (e <= eFX_AURA) return &m_afBlur[e - eFX_GAUSS_BLUR];
    if (e <= eFX_FRACTALGRAIN) return &m_afGrain[e - eFX_SEPIA];
    if (e <= eFX_ND_RIGHT) return &m_afNd[e - eFX_ND_TOP];
    return &m_afColorFilter[e - eCOLORFILTER_RED];
}
// The non-const form forwards to the const one, so the index mapping exists only once.
float* SRawModuleData::GetValuePtr(int e) {
    return const_cast<float*>(static_cast<const SRawModuleData*>(this)->GetValuePtr(e));
}
// Only the autofit and panorama indexes have storage; any other index gives null.
const int32_t* SRawModuleData::GetFlagPtr(int e) const {
    if (e == eDISTORTION_AUTOFIT) return &m_iAutofit;
    if (e == ePANORAMA_MODE) return &m_iPanorama;
    return nullptr;
}
int32_t* SRawModuleData::GetFlagPtr(int e) {
    return const_cast<int32_t*>(static_cast<const SRawModuleData*>(this)->GetFlagPtr(e));
}

namespace {
// GetValueName indexes this array by enum value, so the order must follow the enum exactly. The
// fixed size eFLOAT_COUNT makes a surplus name a compile error.
const char* const kFloatNames[V::eFLOAT_COUNT] = {
    "eWHITEBALANCE_TEMPERATURE", "eWHITEBALANCE_RED", "eWHITEBALANCE_GREEN",
    "eWHITEBALANCE_BLUE", "eDENOISE_QUALITY", "eDENOISE_NOISE", "eDENOISE_COLOR",
    "eDENOISE_COLORCLOUDS", "eDENOISE_BANDING", "eDENOISE_SMOOTH", "eDENOISE_HOTPIXEL",
    "eDENOISE_SHARPEN", "eCOLORBALANCE_CR", "eCOLORBALANCE_MG", "eCOLORBALANCE_YB",
    "eCOLORBALANCE_WHITE", "eCOLORBALANCE_WHITE_CR", "eCOLORBALANCE_WHITE_MG",
    "eCOLORBALANCE_WHITE_YB", "eCOLORBALANCE_BLACK", "eCOLORBALANCE_BLACK_CR",
    "eCOLORBALANCE_BLACK_MG", "eCOLORBALANCE_BLACK_YB", "eEXPOSE_EV", "eEXPOSE_EV_FINE",
    "eEXPOSE_BRILLIANCE", "eEXPOSE_GAMMA", "eEXPOSE_DYN_BRIGHTNESS", "eEXPOSE_CONTRAST",
    "eEXPOSE_SHADOWS", "eEXPOSE_LIGHTS", "eEXPOSE_SOFTCONTRAST", "eEXPOSE_BALANCE_SHADOWS",
    "eEXPOSE_BALANCE_LIGHTS", "eEXPOSE_BLACKPOINT", "eEXPOSE_WHITEPOINT", "eDETAIL_CLARITY",
    "eDETAIL_CLARITY_SHADOWS", "eDETAIL_CLARITY_MIDTONES", "eDETAIL_CLARITY_LIGHTS",
    "eDETAIL_MICRODETAIL", "eDETAIL_MICRODETAIL_SHADOWS", "eDETAIL_MICRODETAIL_MIDTONES",
    "eDETAIL_MICRODETAIL_LIGHTS", "eDETAIL_SOFTDETAIL", "eCOLOR_CA_GREEN", "eCOLOR_CA_BLUE",
    "eCOLOR_CA_RED", "eCOLOR_ABERRATION", "eCOLOR_DYNAMIC", "eCOLOR_INTENSITY",
    "eCOLOR_SHADOWS", "eCOLOR_LIGHTS", "eCOLOR_PASTELL", "eCOLOR_BLEACHBYPASS",
    "eCOLOR_GAMMA_RED", "eCOLOR_GAMMA_GREEN", "eCOLOR_GAMMA_BLUE", "eCOLOR_HUE",
    "ePALETTE_RED", "ePALETTE_ORANGE", "ePALETTE_YELLOW", "ePALETTE_GREEN", "ePALETTE_CYAN",
    "ePALETTE_BLUE", "ePALETTE_PURPLE", "ePALETTE_MAGENTA", "eDISTORTION_VIGNETTE",
    "eDISTORTION_LENS", "eDISTORTION_ROTATE", "eDISTORTION_VERTICAL", "eDISTORTION_HORIZONTAL",
    "eDISTORTION_ZOOM", "eDISTORTION_TRAPEZH", "eDISTORTION_TRAPEZV", "eDISTORTION_STRETCHV",
    "eDISTORTION_STRETCHH", "eDISTORTION_ASPECT", "eDISTORTION_SCROLLH", "eDISTORTION_SCROLLV",
    "eFX_FOG", "eFX_HIGHLIGHTS", "eFX_VEILINGGLARE", "eFX_POLFILTER", "eFX_GAUSS_BLUR",
    "eFX_AURA", "eFX_SEPIA", "eFX_GRAIN", "eFX_FRACTALGRAIN", "eFX_ND_TOP", "eFX_ND_BOTTOM",
    "eFX_ND_LEFT", "eFX_ND_RIGHT", "eCOLORFILTER_RED", "eCOLORFILTER_ORANGE",
    "eCOLORFILTER_YELLOW", "eCOLORFILTER_YELLOGREEN", "eCOLORFILTER_GREEN", "eCOLORFILTER_CYAN",
    "eCOLORFILTER_BLUE", "eCOLORFILTER_PURPLE"};
}  // namespace

// An index outside the float range gives the marker text instead of reading past the array.
QString SRawModuleData::GetValueName(int e) {
    return e >= 0 && e < eFLOAT_COUNT ? QString(kFloatNames[e]) : QString("___UNKNOWN___");
}
QString SRawModuleData::GetFlagName(int e) {
    if (e == eDISTORTION_AUTOFIT) return "eDISTORTION_AUTOFIT";
    if (e == ePANORAMA_MODE) return "ePANORAMA_MODE";
    return "___UNKNOWN___";
}

// The setting at which a control changes nothing. Centred sliders use 0.5, the white point 1,
// clarity and micro-detail 0.25, and the temperature its fixed value; one-sided strengths use 0.
// The call table's run tests repeat these constants rather than calling this function, so a change
// here must also be made there.
float SRawModuleData::NeutralValue(int e) {
    switch (e) {
        case eWHITEBALANCE_TEMPERATURE: return 0.3481481f;
        case eEXPOSE_WHITEPOINT: return 1.0f;
        case eDETAIL_CLARITY:
        case eDETAIL_MICRODETAIL: return 0.25f;
        case eWHITEBALANCE_RED: case eWHITEBALANCE_GREEN: case eWHITEBALANCE_BLUE:
        case eCOLORBALANCE_CR: case eCOLORBALANCE_MG: case eCOLORBALANCE_YB:
        case eCOLORBALANCE_WHITE: case eCOLORBALANCE_WHITE_CR: case eCOLORBALANCE_WHITE_MG:
        case eCOLORBALANCE_WHITE_YB: case eCOLORBALANCE_BLACK: case eCOLORBALANCE_BLACK_CR:
        case eCOLORBALANCE_BLACK_MG: case eCOLORBALANCE_BLACK_YB:
        case eEXPOSE_EV: case eEXPOSE_EV_FINE: case eEXPOSE_GAMMA: case eEXPOSE_DYN_BRIGHTNESS:
        case eEXPOSE_CONTRAST: case eEXPOSE_SHADOWS: case eEXPOSE_LIGHTS:
        case eEXPOSE_SOFTCONTRAST:
        case eDETAIL_CLARITY_SHADOWS: case eDETAIL_CLARITY_MIDTONES: case eDETAIL_CLARITY_LIGHTS:
        case eDETAIL_MICRODETAIL_SHADOWS: case eDETAIL_MICRODETAIL_MIDTONES:
        case eDETAIL_MICRODETAIL_LIGHTS: case eDETAIL_SOFTDETAIL:
        case eCOLOR_CA_GREEN: case eCOLOR_CA_BLUE: case eCOLOR_CA_RED:
        case eCOLOR_DYNAMIC: case eCOLOR_INTENSITY: case eCOLOR_SHADOWS: case eCOLOR_LIGHTS:
        case eCOLOR_HUE:
        case ePALETTE_RED: case ePALETTE_ORANGE: case ePALETTE_YELLOW: case ePALETTE_GREEN:
        case ePALETTE_CYAN: case ePALETTE_BLUE: case ePALETTE_PURPLE: case ePALETTE_MAGENTA:
        case eDISTORTION_VIGNETTE: case eDISTORTION_LENS: case eDISTORTION_ROTATE:
        case eDISTORTION_VERTICAL: case eDISTORTION_HORIZONTAL: case eDISTORTION_ZOOM:
        case eDISTORTION_TRAPEZH: case eDISTORTION_TRAPEZV: case eDISTORTION_STRETCHV:
        case eDISTORTION_STRETCHH: case eDISTORTION_ASPECT: case eDISTORTION_SCROLLH:
        case eDISTORTION_SCROLLV:
        case eFX_ND_TOP: case eFX_ND_BOTTOM: case eFX_ND_LEFT: case eFX_ND_RIGHT:
            return 0.5f;
        default:
            return 0.0f;
    }
}

// Only the float values are set from NeutralValue; the flags, name and version keep whatever a
// default-constructed record holds.
SRawModuleData SRawModuleData::Neutral() {
    SRawModuleData v;
    for (int e = 0; e < eFLOAT_COUNT; ++e) v.Set(e, NeutralValue(e));
    return v;
}

// ---- services ---------------------------------------------------------------------------------

bool CEnginePainterMasks::GetPainterData(SSePa_EffectData& copy) {
    // The record is copied while the engine lock is held. When the engine has no painter record,
    // the result is false and `copy` is left as it was.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const SSePa_EffectData* r = MP_SP_GetPainterData();
    if (!r) return false;
    copy = *r;
    return true;
}

namespace {
// The default kernel runner and painter sit behind plain, non-atomic pointers. Install
// replacements before a development starts; passing null returns to the default.
COpenClKernelRunner g_defaultRunner;
IKernelRunner* g_runner = nullptr;
CEnginePainterMasks g_defaultPainter;
IRawPainterMasks* g_painter = nullptr;
}  // namespace

void RawAdjustServices::SetRunner(IKernelRunner* runner) { g_runner = runner; }
IKernelRunner& RawAdjustServices::Runner() { return g_runner ? *g_runner : g_defaultRunner; }
void RawAdjustServices::SetPainter(IRawPainterMasks* painter) { g_painter = painter; }
IRawPainterMasks& RawAdjustServices::Painter() {
    return g_painter ? *g_painter : g_defaultPainter;
}

// ---- the call table ---------------------------------------------------------------------------

namespace {

// The progress step id for every report the development and the mask pass send.
constexpr int kRawStep = 22;

// |v - n| >= 0.001: the value stands away from its neutral setting.
bool Off(float v, float n) { return std::fabs(v - n) >= 0.001f; }
// Shorthand used throughout the call table for reading a value from the record.
float G(const V& v, int e) { return v.Value(e); }

// Writes six control points as (x, y) pairs at x = 0, 0.2, 0.4, 0.6, 0.8, 1.0 into row r,
// positions 0..11. For example, Bell gives (0,0), (0.2,0.8), (0.4,1), (0.6,1), (0.8,0.8), (1,0).
void Curve(MP_Params& P, int r, const float (&values)[6]) {
    for (int i = 0; i < 6; ++i) {
        P.p[r][2 * i] = 0.2f * float(i);
        P.p[r][2 * i + 1] = values[i];
    }
    // Position 10 is the x of the sixth point, set to exactly 1.
    P.p[r][10] = 1.0f;  // exact end position (0.2 x 5 rounds to it anyway)
}
void Flat(MP_Params& P, int r) { Curve(P, r, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}); }
void Bell(MP_Params& P, int r) { Curve(P, r, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f}); }
// A layer row holds 0, then the opacity in percent. The default of 100 means the operator's result
// fully replaces the picture.
void Layer(MP_Params& P, int r, float opacity = 100.0f) {
    P.p[r][0] = 0.0f;
    P.p[r][1] = opacity;
}
// Zeroes the whole row, not just its first entries.
void Cleared(MP_Params& P, int r) { std::memset(P.p[r], 0, sizeof(P.p[r])); }
// The usual tail of a row set: optional curve row, layer row, cleared selection row.
void Tail(MP_Params& P, int layerRow) {
    // Tail places the layer row at `layerRow` and the cleared row right after it, so callers pass
    // the first row their own fields leave free.
    Layer(P, layerRow);
    Cleared(P, layerRow + 1);
}

// Whether any of the `count` values from `first` on stands away from its neutral 0.5.
bool AnyOffCentre(const V& v, int first, int count) {
    // The values from `first` on must be contiguous in the enum; the static_asserts below check
    // that for both eight-value groups.
    for (int i = 0; i < count; ++i)
        if (Off(G(v, first + i), 0.5f)) return true;
    return false;
}
// These pin the count of 8 that the black-and-white and palette calls pass to AnyOffCentre and
// ValueRows.
static_assert(V::eCOLORBALANCE_BLACK_YB - V::eCOLORBALANCE_WHITE + 1 == 8, "eight black-and-white values");
static_assert(V::ePALETTE_MAGENTA - V::ePALETTE_RED + 1 == 8, "eight palette values");
// Rows 0 .. count - 1 take the `count` values from `first` on, followed by the usual tail.
void ValueRows(MP_Params& P, const V& v, int first, int count) {
    // With count 8, rows 0..7 get the values, row 8 gets the layer at 100 and row 9 is cleared.
    for (int i = 0; i < count; ++i) P.p[i][0] = G(v, first + i);
    Tail(P, count);
}

// The detail curve of clarity and micro-detail from its shadows, mid-tones and lights values.
void DetailCurve(MP_Params& P, int r, float S, float M, float L) {
    // Each point is clamped to 0..1. With S = M = L = 0.5 the curve is 0.5, 0.625, 0.625, 0.625,
    // 0.625, 0.5; with S = 0.8 the first two points are 0.8 and 0.925.
    auto c = [](float x) { return std::clamp(x, 0.0f, 1.0f); };
    Curve(P, r, {c(S), c(S + M / 4.0f), c(S / 4.0f + M), c(L / 4.0f + M), c(L + M / 4.0f), c(L)});
}

// Both the table's geometry call and ApplyRAWGeometryToMap use this fill, so masks and correction
// frames are moved with the same parameters as the pictures. Zoom is shifted to -0.5..0.5, row 7
// holds a fixed centre (0.5, 0.5), and autofit becomes 0 or 1. Trapezoid and stretch are inverted
// as 1 - v, so a neutral 0.5 stays 0.5.
void GeometryFields(MP_Params& P, const V& v) {
    P.p[0][0] = G(v, V::eDISTORTION_LENS);
    P.p[1][0] = G(v, V::eDISTORTION_VERTICAL);
    P.p[2][0] = G(v, V::eDISTORTION_HORIZONTAL);
    P.p[3][0] = G(v, V::eDISTORTION_ROTATE);
    P.p[4][0] = G(v, V::eDISTORTION_ZOOM) - 0.5f;
    P.p[5][0] = G(v, V::eDISTORTION_ASPECT);
    P.p[6][0] = G(v, V::eDISTORTION_SCROLLH);
    P.p[6][1] = G(v, V::eDISTORTION_SCROLLV);
    P.p[7][0] = 0.5f;
    P.p[7][1] = 0.5f;
    P.p[8][0] = v.Flag(V::eDISTORTION_AUTOFIT) ? 1.0f : 0.0f;
    P.p[9][0] = 1.0f - G(v, V::eDISTORTION_TRAPEZH);
    P.p[9][1] = 1.0f - G(v, V::eDISTORTION_TRAPEZV);
    P.p[9][2] = 1.0f - G(v, V::eDISTORTION_STRETCHV);
    P.p[9][3] = 1.0f - G(v, V::eDISTORTION_STRETCHH);
}

// The hue is a fraction of the colour circle (0, 1/12, 1/6, ... 5/6 in the table); row 2 is
// written as 0 before the tail at row 3.
void ColorFilter(MP_Params& P, float hue, float value) {
    P.p[0][0] = hue;
    P.p[1][0] = value;
    P.p[2][0] = 0.0f;
    Tail(P, 3);
}
// Row 2 holds two points (x0, y0) and (x1, y1). The four graduated filters pass lines at the top
// (y = 1), bottom (y = 0), left (x = 1) and right (x = 0).
void NdFilter(MP_Params& P, float value, float x0, float y0, float x1, float y1) {
    P.p[0][0] = value;
    P.p[1][0] = 0.0f;
    P.p[2][0] = x0;
    P.p[2][1] = y0;
    P.p[2][2] = x1;
    P.p[2][3] = y1;
    Tail(P, 3);
}

// The denoise quality slider is read as it stands; the fills add 0.001 and cap it at 1 before
// passing it on.
float Quality(const V& v) { return G(v, V::eDENOISE_QUALITY); }
// The progress weight of luminance denoising grows with quality. Quality 0 gives 0.1 x 995.8 =
// 99.58 and quality 1 gives 3.1 x 995.8 = 3086.98. The two LumHD passes take 3/4 and 1/4 of that.
float LumHdWeight(const V& v) { return (3.0f * Quality(v) + 0.1f) * 995.8f; }

// One row of the development. `runs` decides whether the call takes part for these values, `fill`
// writes its rows into the shared record, and the weight sets the call's share of the progress
// bar.
struct RawCall {
    // The name passed to the kernel runner; an unavailable name is skipped with a warning.
    const char* kernel;
    bool (*runs)(const V&);
    // `s` is the preview scaling factor from the record header. The LumHD and sharpening fills
    // scale their strength by sqrt(s).
    void (*fill)(MP_Params& P, const V& v, float s);
    float weight;                    // fixed weight, or
    // When this is non-null it replaces `weight`, which is then given as 0.
    float (*weightOf)(const V&);     // a weight that depends on the values
    // Set only for brilliance. The image is kept before the call, p[0][0] is completed with the
    // mean luminance, and afterwards the result is blended into the kept copy.
    bool brilliance = false;         // the result is blended with the image before the call
};

// Lambdas without captures convert to the plain function pointers that RawCall stores.
#define RUNS [](const V& v) -> bool
#define FILL [](MP_Params& P, const V& v, [[maybe_unused]] float s)

// The order of the table is the order of application. CalcRAWAdjustOnBuffer refers to positions 25
// (clarity) and 59 (sharpening), so inserting or removing a row shifts them. The record is zeroed
// only once per image, so a row a fill does not write keeps whatever an earlier call left there.
const RawCall kCalls[] = {
    // 1 colour noise
    {"MP_calcPixelDeNoiseColor", RUNS { return Off(G(v, V::eDENOISE_COLOR), 0); },
     FILL { P.p[0][0] = 1.0f; P.p[1][0] = G(v, V::eDENOISE_COLOR); Flat(P, 2); Tail(P, 3); },
     341.2f, nullptr},
    // 2, 3 luminance noise: a strong pass and a third of it at half the quality
    {"MP_calcPixelDeNoiseLumHD", RUNS { return Off(G(v, V::eDENOISE_NOISE), 0); },
     FILL {
         P.p[0][0] = std::sqrt(s) * std::pow(G(v, V::eDENOISE_NOISE), 1.2f);
         P.p[1][0] = std::min(Quality(v) + 0.001f, 1.0f);
         Flat(P, 2); Tail(P, 3);
     },
     0.0f, [](const V& v) { return 0.75f * LumHdWeight(v); }},
    {"MP_calcPixelDeNoiseLumHD", RUNS { return Off(G(v, V::eDENOISE_NOISE), 0); },
     FILL {
         P.p[0][0] = std::sqrt(s) * std::pow(G(v, V::eDENOISE_NOISE), 1.2f) * 0.33333f;
         P.p[1][0] = std::min(Quality(v) + 0.001f, 1.0f) * 0.5f;
         Flat(P, 2); Tail(P, 3);
     },
     0.0f, [](const V& v) { return 0.25f * LumHdWeight(v); }},
    // 4 colour clouds
    {"MP_calcPixelColorClouds", RUNS { return Off(G(v, V::eDENOISE_COLORCLOUDS), 0); },
     FILL { P.p[0][0] = 0.5f; P.p[1][0] = G(v, V::eDENOISE_COLORCLOUDS); Flat(P, 2); Tail(P, 3); },
     1285.4f, nullptr},
    // 5 banding
    {"MP_calcPixelDeNoiseBanding", RUNS { return Off(G(v, V::eDENOISE_BANDING), 0); },
     FILL { P.p[0][0] = 1.0f; P.p[1][0] = G(v, V::eDENOISE_BANDING); Flat(P, 2); Tail(P, 3); },
     1360.8f, nullptr},
    // 6, 7 smoothing: the local-contrast operator below its neutral 0.25, twice
    {"MP_calcPixelLocalContrast", RUNS { return Off(G(v, V::eDENOISE_SMOOTH), 0); },
     FILL {
         P.p[0][0] = 0.1f;
         P.p[1][0] = 0.25f - 0.1875f * std::pow(G(v, V::eDENOISE_SMOOTH), 0.75f);
         Flat(P, 2); Tail(P, 3);
     },
     525.05f, nullptr},
    {"MP_calcPixelLocalContrast", RUNS { return Off(G(v, V::eDENOISE_SMOOTH), 0); },
     FILL {
         P.p[0][0] = 0.1f;
         P.p[1][0] = 0.25f - 0.1875f * std::pow(G(v, V::eDENOISE_SMOOTH), 0.75f);
         Flat(P, 2); Tail(P, 3);
     },
     525.05f, nullptr},
    // 8 hot pixels
    {"MP_calcPixelDeNoiseMedian", RUNS { return Off(G(v, V::eDENOISE_HOTPIXEL), 0); },
     FILL { P.p[0][0] = G(v, V::eDENOISE_HOTPIXEL); Bell(P, 1); Tail(P, 2); }, 208.7f, nullptr},
    // 9 colour temperature
    {"MP_calcPixelColorTemperature",
     RUNS { return Off(G(v, V::eWHITEBALANCE_TEMPERATURE), 0.3481481f); },
     FILL { P.p[0][0] = G(v, V::eWHITEBALANCE_TEMPERATURE); Flat(P, 1); Tail(P, 2); }, 24.7f,
     nullptr},
    // 10 white balance: only a difference between the three channels matters
    {"MP_calcPixelWhitebalance",
     RUNS {
         const float r = G(v, V::eWHITEBALANCE_RED), g = G(v, V::eWHITEBALANCE_GREEN),
                     b = G(v, V::eWHITEBALANCE_BLUE);
         return Off(r, g) || Off(g, b) || Off(r, b);
     },
     FILL {
         P.p[0][2] = G(v, V::eWHITEBALANCE_RED);
         P.p[0][3] = G(v, V::eWHITEBALANCE_GREEN);
         P.p[0][4] = G(v, V::eWHITEBALANCE_BLUE);
         Tail(P, 1);
     },
     14.5f, nullptr},
    // 11 chromatic zoom
    {"MP_calcPixelChromaticZoom",
     RUNS {
         return Off(G(v, V::eCOLOR_CA_GREEN), 0.5f) || Off(G(v, V::eCOLOR_CA_BLUE), 0.5f) ||
                Off(G(v, V::eCOLOR_CA_RED), 0.5f);
     },
     FILL {
         P.p[0][0] = std::clamp(G(v, V::eCOLOR_CA_GREEN), 0.0f, 1.0f);
         P.p[1][0] = std::clamp(G(v, V::eCOLOR_CA_BLUE), 0.0f, 1.0f);
         P.p[2][0] = std::clamp(G(v, V::eCOLOR_CA_RED), 0.0f, 1.0f);
         P.p[3][0] = 0.0f;
         P.p[4][0] = 0.5f;
         P.p[4][1] = 0.5f;
         Tail(P, 5);
     },
     130.0f, nullptr},
    // 12 chromatic aberration
    {"MP_calcPixelChromaticAberration", RUNS { return Off(G(v, V::eCOLOR_ABERRATION), 0); },
     FILL { P.p[0][0] = 0.4f; P.p[1][0] = G(v, V::eCOLOR_ABERRATION); Tail(P, 2); }, 660.1f,
     nullptr},
    // 13 colour balance at half range
    {"MP_calcPixelColorBalance",
     RUNS {
         return Off(G(v, V::eCOLORBALANCE_CR), 0.5f) || Off(G(v, V::eCOLORBALANCE_MG), 0.5f) ||
                Off(G(v, V::eCOLORBALANCE_YB), 0.5f);
     },
     FILL {
         P.p[0][0] = (G(v, V::eCOLORBALANCE_CR) - 0.5f) * 0.5f + 0.5f;
         P.p[1][0] = (G(v, V::eCOLORBALANCE_MG) - 0.5f) * 0.5f + 0.5f;
         P.p[2][0] = (G(v, V::eCOLORBALANCE_YB) - 0.5f) * 0.5f + 0.5f;
         Tail(P, 3);
     },
     17.7f, nullptr},
    // 14 black and white colour correction
    {"MP_calcPixelBWcorrection",
     RUNS { return AnyOffCentre(v, V::eCOLORBALANCE_WHITE, 8); },
     FILL { ValueRows(P, v, V::eCOLORBALANCE_WHITE, 8); },
     138.6f, nullptr},
    // 15 exposure
    {"MP_calcPixelExposureValue",
     RUNS { return Off(G(v, V::eEXPOSE_EV), 0.5f) || Off(G(v, V::eEXPOSE_EV_FINE), 0.5f); },
     FILL { P.p[0][0] = G(v, V::eEXPOSE_EV); P.p[1][0] = G(v, V::eEXPOSE_EV_FINE); Tail(P, 2); },
     131.2f, nullptr},
    // 16 brilliance (p[0][0] is completed with the image's mean luminance before the call)
    {"MP_calcPixelWeighedBW", RUNS { return Off(G(v, V::eEXPOSE_BRILLIANCE), 0); },
     FILL { P.p[0][0] = G(v, V::eEXPOSE_BRILLIANCE); Tail(P, 1); }, 16.8f, nullptr, true},
    // 17 highlight recovery
    {"MP_calcPixelHighlightRecover", RUNS { return Off(G(v, V::eFX_HIGHLIGHTS), 0); },
     FILL {
         P.p[0][0] = G(v, V::eFX_HIGHLIGHTS); P.p[1][0] = 1.0f; P.p[2][0] = 1.0f; Tail(P, 3);
     },
     131.0f, nullptr},
    // 18 veiling glare
    {"MP_calcPixelVeilingGlare", RUNS { return Off(G(v, V::eFX_VEILINGGLARE), 0); },
     FILL {
         P.p[0][0] = 0.75f; P.p[1][0] = G(v, V::eFX_VEILINGGLARE) * 0.6f; Bell(P, 2); Tail(P, 3);
     },
     248.3f, nullptr},
    // 19 polarising filter: the strength is the layer opacity
    {"MP_calcPixelPolfilter", RUNS { return Off(G(v, V::eFX_POLFILTER), 0); },
     FILL {
         P.p[0][0] = 1.0f; P.p[1][0] = 0.38f; P.p[2][0] = 0.0f;
         Layer(P, 3, G(v, V::eFX_POLFILTER) * 100.0f); Cleared(P, 4);
     },
     304.7f, nullptr},
    // 20 gamma and contrast
    {"MP_calcPixelBasicTools",
     RUNS { return Off(G(v, V::eEXPOSE_GAMMA), 0.5f) || Off(G(v, V::eEXPOSE_CONTRAST), 0.5f); },
     FILL {
         P.p[0][0] = 0.5f;
         P.p[1][0] = G(v, V::eEXPOSE_CONTRAST);
         P.p[2][0] = (G(v, V::eEXPOSE_GAMMA) - 0.5f) * 0.5f + 0.5f;
         Flat(P, 3); Tail(P, 4);
     },
     72.9f, nullptr},
    // 21 dynamic brightness: the distance from neutral is the layer opacity
    {"MP_calcPixelDynamicLuminance", RUNS { return Off(G(v, V::eEXPOSE_DYN_BRIGHTNESS), 0.5f); },
     FILL {
         P.p[0][0] = G(v, V::eEXPOSE_DYN_BRIGHTNESS); P.p[1][0] = 0.0f;
         Layer(P, 2, std::fabs(G(v, V::eEXPOSE_DYN_BRIGHTNESS) - 0.5f) * 200.0f); Cleared(P, 3);
     },
     110.5f, nullptr},
    // 22 lights and shadows
    {"MP_calcPixelLightShadow",
     RUNS { return Off(G(v, V::eEXPOSE_LIGHTS), 0.5f) || Off(G(v, V::eEXPOSE_SHADOWS), 0.5f); },
     FILL {
         P.p[0][0] = 1.0f; P.p[1][0] = 0.0f;
         P.p[2][0] = G(v, V::eEXPOSE_LIGHTS); P.p[3][0] = G(v, V::eEXPOSE_SHADOWS);
         Tail(P, 4);
     },
     62.4f, nullptr},
    // 23 soft contrast
    {"MP_calcPixelSoftContrast", RUNS { return Off(G(v, V::eEXPOSE_SOFTCONTRAST), 0.5f); },
     FILL {
         P.p[0][0] = 1.0f; P.p[1][0] = 1.0f - G(v, V::eEXPOSE_SOFTCONTRAST); Bell(P, 2); Tail(P, 3);
     },
     47.1f, nullptr},
    // 24 shadow / light balance
    {"MP_calcPixelBalanceShadowLight",
     RUNS {
         return Off(G(v, V::eEXPOSE_BALANCE_SHADOWS), 0) || Off(G(v, V::eEXPOSE_BALANCE_LIGHTS), 0);
     },
     FILL {
         P.p[0][0] = G(v, V::eEXPOSE_BALANCE_SHADOWS);
         P.p[1][0] = G(v, V::eEXPOSE_BALANCE_LIGHTS);
         Tail(P, 2);
     },
     53.3f, nullptr},
    // 25 manual black and white point
    {"MP_calcPixelmanualbwpoint",
     RUNS { return Off(G(v, V::eEXPOSE_BLACKPOINT), 0) || Off(G(v, V::eEXPOSE_WHITEPOINT), 1); },
     FILL {
         P.p[0][0] = G(v, V::eEXPOSE_BLACKPOINT); P.p[1][0] = G(v, V::eEXPOSE_WHITEPOINT);
         Tail(P, 2);
     },
     9.4f, nullptr},
    // 26 clarity: the local-contrast operator's strength grows from its neutral 0.25 either way,
    // so the slider value is passed as it stands (monotonic on both sides).
    {"MP_calcPixelLocalContrast", RUNS { return Off(G(v, V::eDETAIL_CLARITY), 0.25f); },
     FILL {
         P.p[0][0] = 1.0f; P.p[1][0] = G(v, V::eDETAIL_CLARITY);
         DetailCurve(P, 2, G(v, V::eDETAIL_CLARITY_SHADOWS), G(v, V::eDETAIL_CLARITY_MIDTONES),
                     G(v, V::eDETAIL_CLARITY_LIGHTS));
         Tail(P, 3);
     },
     845.1f, nullptr},
    // 27 micro-detail
    {"MP_calcPixelLocalContrast", RUNS { return Off(G(v, V::eDETAIL_MICRODETAIL), 0.25f); },
     FILL {
         P.p[0][0] = 0.1f; P.p[1][0] = G(v, V::eDETAIL_MICRODETAIL);
         DetailCurve(P, 2, G(v, V::eDETAIL_MICRODETAIL_SHADOWS),
                     G(v, V::eDETAIL_MICRODETAIL_MIDTONES), G(v, V::eDETAIL_MICRODETAIL_LIGHTS));
         Tail(P, 3);
     },
     496.2f, nullptr},
    // 28 soft detail
    {"MP_calcPixelSoftDetail", RUNS { return Off(G(v, V::eDETAIL_SOFTDETAIL), 0.5f); },
     FILL { P.p[0][0] = 0.4f; P.p[1][0] = G(v, V::eDETAIL_SOFTDETAIL); Bell(P, 2); Tail(P, 3); },
     47.8f, nullptr},
    // 29 .. 36 colour filters: hue and strength factor per filter
    {"MP_calcPixelColorFilter", RUNS { return Off(G(v, V::eCOLORFILTER_RED), 0); },
     FILL { ColorFilter(P, 0.0f, G(v, V::eCOLORFILTER_RED) * 0.45f); }, 47.2f, nullptr},
    {"MP_calcPixelColorFilter", RUNS { return Off(G(v, V::eCOLORFILTER_ORANGE), 0); },
     FILL { ColorFilter(P, 1.0f / 12.0f, G(v, V::eCOLORFILTER_ORANGE) * 0.55f); }, 47.2f, nullptr},
    {"MP_calcPixelColorFilter", RUNS { return Off(G(v, V::eCOLORFILTER_YELLOW), 0); },
     FILL { ColorFilter(P, 1.0f / 6.0f, G(v, V::eCOLORFILTER_YELLOW) * 0.6f); }, 47.2f, nullptr},
    {"MP_calcPixelColorFilter", RUNS { return Off(G(v, V::eCOLORFILTER_YELLOGREEN), 0); },
     FILL { ColorFilter(P, 0.25f, G(v, V::eCOLORFILTER_YELLOGREEN) * 0.55f); }, 47.2f, nullptr},
    {"MP_calcPixelColorFilter", RUNS { return Off(G(v, V::eCOLORFILTER_GREEN), 0); },
     FILL { ColorFilter(P, 1.0f / 3.0f, G(v, V::eCOLORFILTER_GREEN) * 0.45f); }, 47.2f, nullptr},
    {"MP_calcPixelColorFilter", RUNS { return Off(G(v, V::eCOLORFILTER_CYAN), 0); },
     FILL { ColorFilter(P, 0.5f, G(v, V::eCOLORFILTER_CYAN) * 0.6f); }, 47.2f, nullptr},
    {"MP_calcPixelColorFilter", RUNS { return Off(G(v, V::eCOLORFILTER_BLUE), 0); },
     FILL { ColorFilter(P, 2.0f / 3.0f, G(v, V::eCOLORFILTER_BLUE) * 0.45f); }, 47.2f, nullptr},
    {"MP_calcPixelColorFilter", RUNS { return Off(G(v, V::eCOLORFILTER_PURPLE), 0); },
     FILL { ColorFilter(P, 5.0f / 6.0f, G(v, V::eCOLORFILTER_PURPLE) * 0.6f); }, 47.2f, nullptr},
    // 37 vibrance
    {"MP_calcPixelColorVibrance", RUNS { return Off(G(v, V::eCOLOR_DYNAMIC), 0.5f); },
     FILL { P.p[0][0] = G(v, V::eCOLOR_DYNAMIC); Flat(P, 1); Tail(P, 2); }, 65.8f, nullptr},
    // 38 intensity
    {"MP_calcPixelColorIntensity", RUNS { return Off(G(v, V::eCOLOR_INTENSITY), 0.5f); },
     FILL { P.p[0][0] = G(v, V::eCOLOR_INTENSITY); Flat(P, 1); Tail(P, 2); }, 35.4f, nullptr},
    // 39 gamma per channel
    {"MP_calcPixelGammaColor",
     RUNS {
         return Off(G(v, V::eCOLOR_GAMMA_RED), 0) || Off(G(v, V::eCOLOR_GAMMA_GREEN), 0) ||
                Off(G(v, V::eCOLOR_GAMMA_BLUE), 0);
     },
     FILL {
         P.p[0][0] = G(v, V::eCOLOR_GAMMA_RED) * 0.25f + 0.5f;
         P.p[1][0] = G(v, V::eCOLOR_GAMMA_GREEN) * 0.25f + 0.5f;
         P.p[2][0] = G(v, V::eCOLOR_GAMMA_BLUE) * 0.25f + 0.5f;
         Tail(P, 3);
     },
     10.6f, nullptr},
    // 40 hue
    {"MP_calcPixelHSL", RUNS { return Off(G(v, V::eCOLOR_HUE), 0.5f); },
     FILL {
         P.p[0][0] = G(v, V::eCOLOR_HUE); P.p[1][0] = 0.5f; P.p[2][0] = 0.5f; Flat(P, 3); Tail(P, 4);
     },
     39.4f, nullptr},
    // 41 palette
    {"MP_calcPixelColorPalette",
     RUNS { return AnyOffCentre(v, V::ePALETTE_RED, 8); },
     FILL { ValueRows(P, v, V::ePALETTE_RED, 8); },
     47.2f, nullptr},
    // 42 colour of lights and shadows
    {"MP_calcPixelColorLightShadow",
     RUNS { return Off(G(v, V::eCOLOR_LIGHTS), 0.5f) || Off(G(v, V::eCOLOR_SHADOWS), 0.5f); },
     FILL { P.p[0][0] = G(v, V::eCOLOR_LIGHTS); P.p[1][0] = G(v, V::eCOLOR_SHADOWS); Tail(P, 2); },
     32.8f, nullptr},
    // 43 pastel
    {"MP_calcPixelPastell", RUNS { return Off(G(v, V::eCOLOR_PASTELL), 0); },
     FILL { P.p[0][0] = G(v, V::eCOLOR_PASTELL); P.p[1][0] = 0.5f; P.p[2][0] = 0.5f; Tail(P, 3); },
     115.4f, nullptr},
    // 44 bleach bypass
    {"MP_calcPixelBleachBypass", RUNS { return Off(G(v, V::eCOLOR_BLEACHBYPASS), 0); },
     FILL {
         P.p[0][0] = G(v, V::eCOLOR_BLEACHBYPASS) * 0.65f;
         P.p[1][0] = G(v, V::eCOLOR_BLEACHBYPASS) * 0.9f;
         Flat(P, 2); Tail(P, 3);
     },
     11.4f, nullptr},
    // 45 vignette: d = 2 (v - 0.5) shaped by |d|^1.5
    {"MP_calcPixelVignette", RUNS { return Off(G(v, V::eDISTORTION_VIGNETTE), 0.5f); },
     FILL {
         const float d = 2.0f * (G(v, V::eDISTORTION_VIGNETTE) - 0.5f);
         const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
         P.p[0][0] = sign * std::pow(std::fabs(d), 1.5f) * 0.35f + 0.5f;
         P.p[1][0] = 0.0f;
         P.p[2][0] = 1.0f;
         P.p[3][0] = 0.5f;
         P.p[3][1] = 0.5f;
         P.p[4][2] = 1.0f;
         P.p[4][3] = 1.0f;
         P.p[4][4] = 1.0f;
         Tail(P, 5);
     },
     68.4f, nullptr},
    // 46 geometry
    {"MP_calcPixelRAWGeometry", RUNS { return CExposureSeries::IsRAWGeometryActive(v); },
     FILL { GeometryFields(P, v); }, 361.2f, nullptr},
    // 47 fog
    {"MP_calcPixelReduceFog", RUNS { return Off(G(v, V::eFX_FOG), 0); },
     FILL { P.p[0][0] = G(v, V::eFX_FOG); Tail(P, 1); }, 219.5f, nullptr},
    // 48 Gaussian blur: the strength is also the layer opacity
    {"MP_calcPixelGaussSmooth", RUNS { return Off(G(v, V::eFX_GAUSS_BLUR), 0); },
     FILL {
         P.p[0][0] = std::pow(G(v, V::eFX_GAUSS_BLUR), 1.5f);
         Layer(P, 1, G(v, V::eFX_GAUSS_BLUR) * 100.0f); Cleared(P, 2);
     },
     181.7f, nullptr},
    // 49 aura
    {"MP_calcPixelGaussAura", RUNS { return Off(G(v, V::eFX_AURA), 0); },
     FILL {
         P.p[0][0] = 0.2f; P.p[1][0] = G(v, V::eFX_AURA); P.p[2][0] = G(v, V::eFX_AURA) * 0.2f;
         Tail(P, 3);
     },
     211.5f, nullptr},
    // 50 grain
    {"MP_calcPixelAddGrain", RUNS { return Off(G(v, V::eFX_GRAIN), 0); },
     FILL { P.p[0][0] = G(v, V::eFX_GRAIN); P.p[1][0] = 0.0f; Flat(P, 2); Tail(P, 3); }, 41.9f,
     nullptr},
    // 51 .. 54 fractal grain: coarse grain, less colour, less contrast, fine grain
    {"MP_calcPixelFractalGrain", RUNS { return Off(G(v, V::eFX_FRACTALGRAIN), 0); },
     FILL {
         const float f = G(v, V::eFX_FRACTALGRAIN);
         P.p[0][0] = 0.1f * f; P.p[1][0] = 0.94f; P.p[2][0] = 0.5f * f + 0.5f;
         Bell(P, 3); Tail(P, 4);
     },
     48.16f, nullptr},
    {"MP_calcPixelColorIntensity", RUNS { return Off(G(v, V::eFX_FRACTALGRAIN), 0); },
     FILL { P.p[0][0] = 0.5f - 0.4f * G(v, V::eFX_FRACTALGRAIN); Flat(P, 1); Tail(P, 2); },
     12.04f, nullptr},
    {"MP_calcPixelBasicTools", RUNS { return Off(G(v, V::eFX_FRACTALGRAIN), 0); },
     FILL {
         P.p[0][0] = 0.5f; P.p[1][0] = 0.5f - 0.15f * G(v, V::eFX_FRACTALGRAIN); P.p[2][0] = 0.5f;
         Flat(P, 3); Tail(P, 4);
     },
     12.04f, nullptr},
    {"MP_calcPixelFractalGrain", RUNS { return Off(G(v, V::eFX_FRACTALGRAIN), 0); },
     FILL {
         const float f = G(v, V::eFX_FRACTALGRAIN);
         P.p[0][0] = 0.1f * f; P.p[1][0] = 0.005f; P.p[2][0] = 0.5f * f + 0.5f;
         Bell(P, 3); Tail(P, 4);
     },
     48.16f, nullptr},
    // 55 sepia toning
    {"MP_calcPixelSepia", RUNS { return Off(G(v, V::eFX_SEPIA), 0); },
     FILL {
         const float t = G(v, V::eFX_SEPIA);
         Curve(P, 0, {t, t, t, t, t, t});
         P.p[1][2] = 237.0f / 255.0f;
         P.p[1][3] = 192.0f / 255.0f;
         P.p[1][4] = 120.0f / 255.0f;
         Tail(P, 2);
     },
     10.2f, nullptr},
    // 56 .. 59 graduated filters: top, bottom, left, right
    {"MP_calcPixelTiltGamma", RUNS { return Off(G(v, V::eFX_ND_TOP), 0.5f); },
     FILL { NdFilter(P, G(v, V::eFX_ND_TOP), 0.25f, 1.0f, 0.75f, 1.0f); }, 37.3f, nullptr},
    {"MP_calcPixelTiltGamma", RUNS { return Off(G(v, V::eFX_ND_BOTTOM), 0.5f); },
     FILL { NdFilter(P, G(v, V::eFX_ND_BOTTOM), 0.25f, 0.0f, 0.75f, 0.0f); }, 37.3f, nullptr},
    {"MP_calcPixelTiltGamma", RUNS { return Off(G(v, V::eFX_ND_LEFT), 0.5f); },
     FILL { NdFilter(P, G(v, V::eFX_ND_LEFT), 1.0f, 0.25f, 1.0f, 0.75f); }, 37.3f, nullptr},
    {"MP_calcPixelTiltGamma", RUNS { return Off(G(v, V::eFX_ND_RIGHT), 0.5f); },
     FILL { NdFilter(P, G(v, V::eFX_ND_RIGHT), 0.0f, 0.25f, 0.0f, 0.75f); }, 37.3f, nullptr},
    // 60 sharpening
    {"MP_calcPixelHDLumSharpen", RUNS { return Off(G(v, V::eDENOISE_SHARPEN), 0); },
     FILL {
         P.p[0][0] = G(v, V::eDENOISE_SHARPEN) * std::sqrt(s);
         P.p[1][0] = std::min(Quality(v) + 0.001f, 1.0f);
         Flat(P, 2); Tail(P, 3);
     },
     0.0f, [](const V& v) { return (3.0f * Quality(v) + 0.1f) * 678.6f; }},
};
#undef RUNS
#undef FILL

// Keeps the table length tied to the count the rest of the file is written for.
static_assert(sizeof(kCalls) / sizeof(kCalls[0]) == 60, "the development runs 60 calls");

// Chooses the value-dependent weight when there is one, otherwise the fixed weight.
float WeightOf(const RawCall& c, const V& v) { return c.weightOf ? c.weightOf(v) : c.weight; }

// Slider values from a profile or a preset are checked before use: NaN and infinities stand for
// the neutral setting, everything else is clamped to the slider range 0..1.
V Sanitised(const V& in) {
    // Applied once before any call. A NaN white point becomes 1, a NaN vignette 0.5, 1.4 becomes
    // 1, and -0.2 becomes 0, so every fill and run test sees values within 0..1.
    V v = in;
    for (int e = 0; e < V::eFLOAT_COUNT; ++e) {
        const float x = v.Value(e);
        v.Set(e, std::isfinite(x) ? std::clamp(x, 0.0f, 1.0f) : V::NeutralValue(e));
    }
    return v;
}

// The scaling factor compares the series size with the buffer actually processed, so a
// preview-sized buffer gets a factor that differs from a full-size one. Luminance weights, kernel
// exponent and loop step are taken from the engine's current state.
void FillHeader(MP_Params& P, int fullWidth, int fullHeight, int width, int height) {
    P.previewscalingfactor = MP_CalcPreviewScalingFactor(fullWidth, fullHeight, width, height);
    MP_UI_GetLuminanceWeights(&P.lumr, &P.lumg, &P.lumb);
    P.kernel_exponent = MP_UI_GetKernelExponent();
    P.loopstep = MP_UI_GetLoopstep();
}

// Does nothing when no main window is installed.
void ApplyLuminanceWeights() {
    if (ISeriesMainWindow* window = SeriesServices::MainWindow()) window->ApplyLuminanceWeights();
}

// Runs one call through the runner; a kernel the program does not have is skipped with a
// warning naming it.
void RunCall(const char* kernel, int width, int height, uint16_t* image, MP_Params* params,
             int step, float offset, float span) {
    // Source and destination are the same buffer, so every operator works in place at 6 bytes per
    // pixel. The final two true arguments are passed to the runner unchanged.
    IKernelRunner& runner = RawAdjustServices::Runner();
    if (!runner.IsAvailable(kernel)) {
        Model::Progress().SendText(2, Model::Tr("IExposure", "Operator nicht verfügbar") + ": " + kernel, 1);
        return;
    }
    runner.RunKernel(kernel, width, height, image, image, 6, 6, params, step, offset, span, true,
                     true);
}

}  // namespace

// ---- one image --------------------------------------------------------------------------------

void CExposureSeries::CalcRAWAdjustOnBuffer(SRawModuleData input, int width, int height,
                                            const uint16_t* source, uint16_t* destination,
                                            int progressStep, float progressBase,
                                            float progressScale, float progressDivisor) {
    // The global progress is reset even when the input is refused just after.
    MP_UI_ResetGlobalCalculationProgress();
    if (!source || !destination || width <= 0 || height <= 0) return;
    const double start = MP_GetTimeStamp();
    const int log = MP_UI_GetLogOutput();
    // Logging is switched off for the operator calls and restored before the timing report.
    MP_UI_SetLogOutput(0);
    const size_t pixels = size_t(width) * size_t(height);
    // Copying first lets every call work in place on `destination`; memmove also tolerates
    // overlapping buffers.
    if (source != destination) std::memmove(destination, source, pixels * 6);
    // The engine's panorama mode is switched to this record's flag for the run and restored at the
    // end.
    const int panorama = MP_UI_GetPanoramaMode();
    const V v = Sanitised(input);
    MP_UI_SetPanoramaMode(v.Flag(V::ePANORAMA_MODE) ? 1 : 0);
    // A zero, negative or non-finite divisor becomes 1, so the progress offsets stay finite.
    if (!std::isfinite(progressDivisor) || progressDivisor <= 0.0f) progressDivisor = 1.0f;

    constexpr int kCount = int(sizeof(kCalls) / sizeof(kCalls[0]));
    // All run decisions are made before the first call, so the total weight is known and each
    // call's share of the progress is fixed from the start.
    bool runs[kCount];
    // Starting at 0.001 keeps done / total defined when no call runs.
    float total = 0.001f;
    for (int i = 0; i < kCount; ++i) {
        runs[i] = kCalls[i].runs(v);
        if (runs[i]) total += WeightOf(kCalls[i], v);
    }

    // The record is allocated on the heap and zeroed once. Fills then overwrite only their own
    // rows.
    auto params = std::make_unique<MP_Params>();
    MP_Params& P = *params;
    std::memset(&P, 0, sizeof(P));
    // m_iWidth and m_iHeight are the series size, while width and height are those of the buffer,
    // which can be smaller.
    FillHeader(P, m_iWidth, m_iHeight, width, height);
    const float s = P.previewscalingfactor;
    ApplyLuminanceWeights();

    float done = 0.0f;
    for (int i = 0; i < kCount; ++i) {
        // The options window pushes its luminance weights again before clarity and sharpening.
        if (i == 25 || i == 59) ApplyLuminanceWeights();
        if (!runs[i]) continue;
        const RawCall& c = kCalls[i];
        const float weight = WeightOf(c, v);
        c.fill(P, v, s);
        std::unique_ptr<uint16_t, decltype(&std::free)> copy(nullptr, &std::free);
        float brilliance = 0.0f;
        // For example, with brilliance 0.25 and a mean luminance of 0.64, p[0][0] becomes 0.25 x
        // 0.64^1.5 = 0.128. A negative mean is treated as 0.
        if (c.brilliance) {
            brilliance = G(v, V::eEXPOSE_BRILLIANCE);
            copy.reset(static_cast<uint16_t*>(std::malloc(pixels * 6)));
            // If the copy cannot be allocated, the call still runs but the blend is skipped, so
            // the full result stays.
            if (copy) std::memcpy(copy.get(), destination, pixels * 6);
            const float m = MP_UI_GetAverageLuminance(float(width), float(height), destination);
            P.p[0][0] = brilliance * std::pow(std::max(m, 0.0f), 1.5f);
        }
        // With two images and a share of 1, the second image has base 0.5, scale 0.5 and divisor
        // 2. A call starting at done/total = 0.4 with weight 10% of the total reports offset 0.7
        // and span 0.05.
        RunCall(c.kernel, width, height, destination, &P, progressStep,
                progressBase + (done / total) / progressDivisor, (weight / total) * progressScale);
        if (copy) {
            // Blend k / 16384 of the result into the kept image, k = sqrt(brilliance) x 16384.
            const uint32_t k = uint32_t(std::sqrt(brilliance) * 16384.0f);
            const uint16_t* a = copy.get();
            // pixels x 3 is the number of 16-bit samples; every channel is blended the same way.
            for (size_t n = 0; n < pixels * 3; ++n)
                destination[n] = uint16_t((uint32_t(a[n]) * (16384u - k) + uint32_t(destination[n]) * k) >> 14);
        }
        done += weight;
    }

    MP_UI_SetLogOutput(log);
    if (log) {
        std::printf("CalcRAWAdjustOnBuffer: %.4f ms\n", MP_GetElapsedMs(start));
        std::printf(" - GlobalCalculationProgress(End of Calc): %f\n",
                    double(MP_UI_GetGlobalCalculationProgress()));
    }
    // The global progress ends at 1 whatever the calls reported, and is logged before and after.
    MP_UI_SetGlobalCalculationProgress(1.0f);
    if (log) {
        std::printf(" - Progress: %f / %f\n", double(done), double(total));
        std::printf(" - GlobalCalculationProgress(forced to 1): %f\n",
                    double(MP_UI_GetGlobalCalculationProgress()));
    }
    MP_UI_SetPanoramaMode(panorama);
}

// ---- geometry ---------------------------------------------------------------------------------

bool CExposureSeries::IsRAWGeometryActive(const SRawModuleData& values) {
    // Lens and rotation count from 0.0001 off centre, the others from 0.001. For example, rotate
    // 0.5005 activates geometry but zoom 0.5005 does not. The values are not sanitised here, and a
    // NaN compares false, so it never activates geometry. The autofit flag alone does not count.
    auto away = [&](int e, float limit) {
        return std::fabs(values.Value(e) - 0.5f) >= limit;
    };
    if (away(V::eDISTORTION_LENS, 0.0001f) || away(V::eDISTORTION_ROTATE, 0.0001f)) return true;
    // This loop covers every index from vertical to scroll-v in enum order (horizontal, zoom,
    // trapezoid, stretch, aspect, scroll); vignette is outside it.
    for (int e = V::eDISTORTION_VERTICAL; e <= V::eDISTORTION_SCROLLV; ++e)
        if (away(e, 0.001f)) return true;
    return false;
}

void CExposureSeries::ApplyRAWGeometryToMap(const SRawModuleData& input, int width, int height,
                                            uint16_t* map, uint16_t* buffer, int mode) {
    // `buffer` must hold width x height x 3 samples. Mode 1 treats `map` as one sample per pixel,
    // spreads it to grey RGB, transforms it and takes back the first channel. Any other mode
    // transforms `buffer` in place and does not read `map` beyond the null test.
    if (!map || !buffer || width <= 0 || height <= 0) return;
    const size_t pixels = size_t(width) * size_t(height);
    if (mode == 1)
        for (size_t i = 0; i < pixels; ++i) buffer[3 * i] = buffer[3 * i + 1] = buffer[3 * i + 2] = map[i];
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    // The same header and geometry fill as the development's geometry call, from sanitised values,
    // so maps move exactly like the pictures.
    FillHeader(*params, m_iWidth, m_iHeight, width, height);
    GeometryFields(*params, Sanitised(input));
    // Step -1 with span 0 sends no progress for this call.
    RunCall("MP_calcPixelRAWGeometry", width, height, buffer, params.get(), -1, 0.0f, 0.0f);
    if (mode == 1)
        for (size_t i = 0; i < pixels; ++i) map[i] = buffer[3 * i];
}

void CExposureSeries::PainterMaskPass(const SRawModuleData& values, const SSePa_EffectData& d,
                                      uint16_t* buffer) {
    // The progress fractions divide by 15 and 4. The standard masks advance from 0.7 to 0.7 + 0.2
    // x 15/31 (about 0.797), and the composite slots add 0.2 x 16/31 to reach 0.9.
    IModelProgress& progress = Model::Progress();
    // Every mask and composite image is treated as mask-sized; `buffer` must hold iMaskWidth x
    // iMaskHeight x 3 samples.
    const int w = d.iMaskWidth, h = d.iMaskHeight;
    for (int i = 0; i < SEPA_STD_SLOTS; ++i) {
        // `d` is a copy of the record, but its pointers still lead to the painter's masks, which
        // are changed in place. A null slot is skipped by the early return in
        // ApplyRAWGeometryToMap.
        ApplyRAWGeometryToMap(values, w, h, const_cast<uint16_t*>(d.apStdMask[i]), buffer, 1);
        progress.SendProgress(kRawStep, 0.7f + float(i + 1) / 15.0f * (0.2f * 15.0f / 31.0f));
        std::printf("RAWAdjust EffectMask: %d\n", i);
    }
    for (int j = 0; j < SEPA_COM_SLOTS; ++j) {
        ApplyRAWGeometryToMap(values, w, h, const_cast<uint16_t*>(d.apComMask[j]), buffer, 1);
        uint16_t* image = const_cast<uint16_t*>(d.apComImage[j]);
        // Composite images are already RGB, so they are transformed in place without the work
        // buffer.
        ApplyRAWGeometryToMap(values, w, h, image, image, 3);
        progress.SendProgress(kRawStep, 0.7f + 0.2f * 15.0f / 31.0f +
                                            float(j + 1) / 4.0f * (0.2f * 16.0f / 31.0f));
        std::printf("RAWAdjust CompositeMask: %d\n", j);
    }
    progress.SendProgress(kRawStep, 0.9f);
}

namespace {
// The painter's record and its work buffer; the buffer is null when the record has no masks
// of a usable size or the memory cannot be had (`failed` tells the two apart).
struct MaskWork {
    // Filled by Acquire; `present` is false when there is no record or its masks have no size.
    SSePa_EffectData data{};
    bool present = false;
    bool failed = false;
    std::unique_ptr<uint16_t, decltype(&std::free)> buffer{nullptr, &std::free};
    // The three outcomes: no usable masks (present false, nothing allocated), a shortage (failed
    // true), or a work buffer of 6 bytes per mask pixel.
    void Acquire() {
        present = RawAdjustServices::Painter().GetPainterData(data);
        if (!present || data.iMaskWidth <= 0 || data.iMaskHeight <= 0) {
            present = false;
            return;
        }
        // Mask sizes come from the painter's record: a product that does not fit the address
        // space counts as a shortage instead of wrapping around to a small allocation.
        const uint64_t pixels = uint64_t(data.iMaskWidth) * uint64_t(data.iMaskHeight);
        // Mask sizes come from the record. For example, a width and height of 2^31 - 1 each give a
        // product far beyond what fits in SIZE_MAX / 6 on a 32-bit build, so the request is
        // refused instead of wrapping to a small size.
        if (pixels > uint64_t(SIZE_MAX) / 6) {
            failed = true;
            return;
        }
        buffer.reset(static_cast<uint16_t*>(std::malloc(size_t(pixels * 6))));
        failed = !buffer;
    }
};
}  // namespace

// Moves only the painter's masks, and only when geometry is active. A shortage or a missing record
// silently skips the pass.
void CExposureSeries::CalcRAWAdjustSelectivePainterMasks(const SRawModuleData& values) {
    const int log = MP_UI_GetLogOutput();
    MP_UI_SetLogOutput(0);
    if (IsRAWGeometryActive(values)) {
        MaskWork work;
        work.Acquire();
        if (work.present && work.buffer) PainterMaskPass(values, work.data, work.buffer.get());
    }
    MP_UI_SetLogOutput(log);
}

// ---- the series -------------------------------------------------------------------------------

void CExposureSeries::CalcRAWAdjust(SRawModuleData values) {
    IModelProgress& progress = Model::Progress();
    const bool geometry = IsRAWGeometryActive(values);
    // With geometry, the pictures take 0..0.7 of the progress bar and the mask pass takes
    // 0.7..0.9.
    const float share = geometry ? 0.7f : 1.0f;

    // The masks must follow the picture: their work buffer is had before anything is
    // developed, so that a shortage cannot leave pictures and masks out of register.
    MaskWork masks;
    // Only a failed allocation stops the development: it reports at level 2, shows a message when
    // a main window exists and changes nothing. A record without masks lets the development go on
    // without the mask pass.
    if (geometry) {
        masks.Acquire();
        if (masks.failed) {
            const QString text = Model::Tr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
            progress.SendText(kRawStep, text, 2);
            if (ISeriesMainWindow* window = SeriesServices::MainWindow())
                window->ShowCriticalMessage(Model::Tr("IExposure", "Kritischer Fehler"), text);
            return;
        }
    }

    const int log = MP_UI_GetLogOutput();
    MP_UI_SetLogOutput(0);
    int n = 0;
    // Only developed exposures are counted, for the title and progress; the minimum of 1 keeps the
    // divisions defined when every exposure is a correction or synthetic frame.
    for (CExposure* e : m_Exposures)
        if (e && !e->m_bSynthetic && !e->m_bDark && !e->m_bFlat) ++n;
    n = std::max(n, 1);

    // Redraws the preview from the changed full image after each picture or correction frame, so
    // the two do not drift apart.
    auto rebuildPreview = [&](CExposure* e) {
        if (e->m_pPreviewImage && e->m_iPreviewWidth > 0 && e->m_iPreviewHeight > 0)
            MP_MT_RescaleRegion(float(e->m_iPreviewWidth), float(e->m_iPreviewHeight),
                                float(e->m_iPreviewWidth), float(m_iWidth), float(m_iHeight), 0.0f,
                                0.0f, float(m_iWidth), float(m_iHeight), e->m_pImage,
                                e->m_pPreviewImage);
    };

    int k = 0;
    for (CExposure* e : m_Exposures) {
        if (!e || e->m_bSynthetic) continue;
        // Dark and flat frames receive only the geometry (mode 3, in place on their own image),
        // never the tonal calls.
        if (e->m_bDark || e->m_bFlat) {
            // Correction frames are not developed, but they must stay in register with the
            // pictures they correct.
            if (geometry && e->m_pImage && m_iWidth > 0 && m_iHeight > 0) {
                ApplyRAWGeometryToMap(values, m_iWidth, m_iHeight, e->m_pImage, e->m_pImage, 3);
                rebuildPreview(e);
            }
            continue;
        }
        ++k;
        const double start = MP_GetTimeStamp();
        // The counter k counts developed exposures only, so the title reads 1/n .. n/n even when
        // correction frames are interleaved.
        const QString title = Model::Tr("ProgressWindowTitle", "RAW-Entwicklung") +
                              QString::asprintf(" %d/%d", k, n);
        progress.SetTitle(title);
        if (e->m_pImage && m_iWidth > 0 && m_iHeight > 0) {
            // With share 1 and n = 4, the second image gets base 0.25, scale 0.25 and divisor 4,
            // so its calls report offsets from 0.25 up to 0.5.
            CalcRAWAdjustOnBuffer(values, m_iWidth, m_iHeight, e->m_pImage, e->m_pImage, kRawStep,
                                  share * float(k - 1) / float(n), share / float(n),
                                  float(n) * share);
            rebuildPreview(e);
        }
        progress.SetTitle(title);
        // After each image the bar is set to k/n of the pictures' share, even when the image had
        // no buffer.
        progress.SendProgress(kRawStep, float(k) / float(n) * share);
        if (log) std::printf("RAW-Adjust %d/%d: %.4f ms\n", k, n, MP_GetElapsedMs(start));
    }

    const double start = MP_GetTimeStamp();
    // The masks move only after every picture is developed, using the work buffer acquired before
    // the first picture.
    if (geometry && masks.present && masks.buffer)
        PainterMaskPass(values, masks.data, masks.buffer.get());
    if (log) std::printf("%11.4f ms - CalcRAWAdjustSelectivePainterMasks\n", MP_GetElapsedMs(start));
    // Synthetic exposures, skipped above, are updated last, after the pictures and masks have
    // changed.
    UpdateSyntheticExposures();
    MP_UI_SetLogOutput(log);
}
