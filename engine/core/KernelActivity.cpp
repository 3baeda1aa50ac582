#include "KernelActivity.h"

#include <cmath>
#include <string_view>
#include <unordered_map>

namespace {

using Neutral = bool (*)(const MP_Params& p);

// Slider k of the operator: entry 0 of parameter row k.
inline float S(const MP_Params& p, int k) { return p.p[k][0]; }

// All bounds are inclusive and the constants are single-precision values.
inline bool Off(float x) { return x <= 0.001f; }                   // x <= 0.001
inline bool Full(float x) { return x >= 0.999f; }                  // x >= 0.999
inline bool Mid(float x) { return x >= 0.499f && x <= 0.501f; }    // 0.499 <= x <= 0.501
inline bool Mid4(float x) { return x >= 0.4999f && x <= 0.5001f; } // 0.4999 <= x <= 0.5001
// |x - c| <= 0.001, the difference formed in double precision from the single-precision operands.
inline bool Near(float x, float c) {
    return std::fabs(static_cast<double>(x) - static_cast<double>(c)) <= static_cast<double>(0.001f);
}

bool MidAll(const MP_Params& p, int first, int last) {
    for (int k = first; k <= last; ++k)
        if (!Mid(S(p, k))) return false;
    return true;
}

// Slider k and the layer mode (slider m) both off.
template <int k, int m>
bool OffOff(const MP_Params& p) { return Off(S(p, k)) && Off(S(p, m)); }

// Row 0 holds a six-point curve (x in the even entries, y in the odd ones): neutral when x = y.
bool IdentityCurve(const MP_Params& p) {
    for (int i = 0; i < 6; ++i)
        if (!Near(p.p[0][2 * i], p.p[0][2 * i + 1])) return false;
    return Off(S(p, 1));
}

// The operator is neutral when its sliders sit at these positions and its layer mode is 0.
const std::unordered_map<std::string_view, Neutral>& NeutralRules() {
    static const std::unordered_map<std::string_view, Neutral> rules = {
        {"MP_calcPixelSharpen", OffOff<0, 2>},
        {"MP_calcPixelDeNoiseAverage", OffOff<0, 2>},
        {"MP_calcPixelDeNoiseMedian", OffOff<0, 2>},
        {"MP_calcPixelDeNoiseMinMax", OffOff<0, 2>},
        {"MP_calcPixelAddGrain", OffOff<0, 3>},
        {"MP_calcPixelLightShadow",
         [](const MP_Params& p) {
             return Full(S(p, 0)) && Off(S(p, 1)) && Mid(S(p, 2)) && Mid(S(p, 3)) && Off(S(p, 4));
         }},
        {"MP_calcPixelmanualbwpoint",
         [](const MP_Params& p) { return Off(S(p, 0)) && Full(S(p, 1)) && Off(S(p, 2)); }},
        {"MP_calcPixelColorTint", OffOff<0, 2>},
        {"MP_calcPixelRedEyes", OffOff<0, 1>},
        {"MP_calcPixelLocalWhitebalance", OffOff<1, 2>},
        {"MP_calcPixelColorBalance",
         [](const MP_Params& p) { return MidAll(p, 0, 2) && Off(S(p, 3)); }},
        {"MP_calcPixelColorMix", [](const MP_Params& p) { return S(p, 0) <= 0.0f && Off(S(p, 2)); }},
        {"MP_calcPixelColorPalette",
         [](const MP_Params& p) { return MidAll(p, 0, 7) && Off(S(p, 8)); }},
        {"MP_calcPixelColorSpectrum",
         [](const MP_Params& p) { return MidAll(p, 0, 7) && Off(S(p, 8)); }},
        {"MP_calcPixelHSL", [](const MP_Params& p) { return MidAll(p, 0, 2) && Off(S(p, 4)); }},
        {"MP_calcPixelHueShift", [](const MP_Params& p) { return MidAll(p, 0, 5) && Off(S(p, 6)); }},
        {"MP_calcPixelHueExpose", [](const MP_Params& p) { return MidAll(p, 0, 5) && Off(S(p, 6)); }},
        {"MP_calcPixelColorLightShadow",
         [](const MP_Params& p) { return MidAll(p, 0, 1) && Off(S(p, 2)); }},
        {"MP_calcPixelWhitebalance",
         [](const MP_Params& p) {
             const float* r = p.p[0];
             return Near(r[2], r[3]) && Near(r[2], r[4]) && Near(r[3], r[4]) && Off(S(p, 1));
         }},
        {"MP_calcPixelImageBloom", OffOff<1, 4>},
        {"MP_calcPixelRadialBlur",
         [](const MP_Params& p) { return Off(S(p, 0)) && Mid(S(p, 1)) && Off(S(p, 2)); }},
        {"MP_calcPixelBasicTools", [](const MP_Params& p) { return MidAll(p, 0, 2) && Off(S(p, 4)); }},
        {"MP_calcPixelColorTemperature",
         [](const MP_Params& p) { return Near(S(p, 0), 0.35385185f) && Off(S(p, 2)); }},
        {"MP_calcPixelImageSmooth", OffOff<1, 3>},
        {"MP_calcPixelGradationLagrange", IdentityCurve},
        {"MP_calcPixelLogGradationLagrange", IdentityCurve},
        {"MP_calcPixelBWcorrection",
         [](const MP_Params& p) {
             for (int k = 0; k <= 7; ++k)
                 if (!Mid4(S(p, k))) return false;
             return Off(S(p, 8));
         }},
        {"MP_calcPixelSoftContrast", [](const MP_Params& p) { return Near(S(p, 1), 0.5f) && Off(S(p, 3)); }},
        {"MP_calcPixelSoftDetail", [](const MP_Params& p) { return Near(S(p, 1), 0.5f) && Off(S(p, 3)); }},
        {"MP_calcPixelSoftRGBContrast",
         [](const MP_Params& p) { return Near(S(p, 1), 0.0f) && Off(S(p, 3)); }},
        {"MP_calcPixelLocalContrast",
         [](const MP_Params& p) { return Near(S(p, 1), 0.25f) && Off(S(p, 3)); }},
        {"MP_calcPixelLocalContour", [](const MP_Params& p) { return Near(S(p, 1), 0.5f) && Off(S(p, 3)); }},
        {"MP_calcPixelColorContrast",
         [](const MP_Params& p) { return Near(S(p, 1), 0.25f) && Off(S(p, 3)); }},
    };
    return rules;
}

}  // namespace

int32_t MP_IsKernelActive(const char* name, const MP_Params* params) {
    if (!name || !params) return 1;
    const auto& rules = NeutralRules();
    auto it = rules.find(std::string_view(name));
    if (it == rules.end()) return 1;
    return it->second(*params) ? 0 : 1;
}
