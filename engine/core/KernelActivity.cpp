/*
 * Decides, from a kernel name and its MP_Params, whether an operator would leave the image
 * unchanged, and gives the slider values that count as "no effect". Two maps keyed by name drive
 * it, each built on first use as a function-local static. NeutralRules maps a name to a predicate
 * over the parameter rows, and NeutralValues maps a name to the row values those predicates
 * accept. Each exported function does one exact-name lookup; a null or unlisted name gives 1 from
 * MP_IsKernelActive and 0 from the other two.
 */
#include "KernelActivity.h"

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <unordered_map>

namespace {

using Neutral = bool (*)(const MP_Params& p);

// Slider k of the operator: entry 0 of parameter row k.
inline float S(const MP_Params& p, int k) { return p.p[k][0]; }

// All bounds are inclusive and the constants are single-precision values.
inline bool Off(float x) { return x <= 0.001f; }                   // x <= 0.001
inline bool Full(float x) { return x >= 0.999f; }                  // x >= 0.999
// Mid accepts about ±0.001 around 0.5 and Mid4 a window ten times narrower, so 0.5005 passes Mid
// but fails Mid4, which only the BWcorrection rule uses.
inline bool Mid(float x) { return x >= 0.499f && x <= 0.501f; }    // 0.499 <= x <= 0.501
inline bool Mid4(float x) { return x >= 0.4999f && x <= 0.5001f; } // 0.4999 <= x <= 0.5001
// |x - c| <= 0.001, the difference formed in double precision from the single-precision operands.
inline bool Near(float x, float c) {
    // Widening both operands and the tolerance to double makes the bound the exact double value of
    // 0.001f. Near(0.354f, 0.35385185f) differs by about 0.00015 and holds, while Near(0.356f,
    // 0.35385185f) differs by about 0.0021 and fails.
    return std::fabs(static_cast<double>(x) - static_cast<double>(c)) <= static_cast<double>(0.001f);
}

// Checks sliders first..last inclusive and stops at the first one outside Mid; an empty range
// (first > last) returns true.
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
    // Six points fill entries 0 to 11 of row 0, and each x is compared with the y right after it,
    // so one bent point makes the operator active even with slider 1 off.
    for (int i = 0; i < 6; ++i)
        if (!Near(p.p[0][2 * i], p.p[0][2 * i + 1])) return false;
    return Off(S(p, 1));
}

// The operator is neutral when its sliders sit at these positions and its layer mode is 0.
const std::unordered_map<std::string_view, Neutral>& NeutralRules() {
    // The string_view keys view string literals, which live for the whole program. A name matches
    // only when exactly equal, so a prefix or a longer name misses and the operator is reported
    // active.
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
             // These are entries 2 to 4 of row 0, not sliders. All three pairs are tested because
             // Near is not transitive: with 0.5, 0.5009 and 0.5018 each neighbour lies within
             // 0.001, but the outer two differ by 0.0018, so the rule fails.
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
             // The eight sliders must sit inside the narrower Mid4 window before slider 8 is
             // checked.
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

// The slider positions the rules above test, as values: what a slider of the operator is set
// to when it holds no usable value (NaN). Rows not listed are 0 (off).
struct NeutralRow {
    int8_t row;
    float value;
};
struct NeutralSet {
    // Room for ten entries, of which count are used; the most written here is nine, by Halves(0,
    // 7, 8).
    NeutralRow rows[10];
    int8_t count;
    bool identityCurve;  // row 0 is a six-point curve, neutral when y = x
};

// Halves(0, 2, 3) gives rows 0, 1 and 2 at 0.5 and row 3 at 0.0, with count 4. The explicit 0
// entry returns the same value a missing row would.
constexpr NeutralSet Halves(int first, int last, int offRow) {
    NeutralSet n{};
    for (int k = first; k <= last; ++k) n.rows[n.count++] = NeutralRow{int8_t(k), 0.5f};
    n.rows[n.count++] = NeutralRow{int8_t(offRow), 0.0f};
    return n;
}
// Values({}, true) makes a set with no rows whose only content is the identityCurve flag.
constexpr NeutralSet Values(std::initializer_list<NeutralRow> rows, bool identityCurve = false) {
    NeutralSet n{};
    for (const NeutralRow& r : rows) n.rows[n.count++] = r;
    n.identityCurve = identityCurve;
    return n;
}

// The geometry kernels listed here have no entry in NeutralRules, so MP_IsKernelActive reports
// them active at any setting.
const std::unordered_map<std::string_view, NeutralSet>& NeutralValues() {
    static const std::unordered_map<std::string_view, NeutralSet> values = {
        {"MP_calcPixelLightShadow", Values({{0, 1.0f}, {2, 0.5f}, {3, 0.5f}})},
        {"MP_calcPixelmanualbwpoint", Values({{1, 1.0f}})},
        {"MP_calcPixelColorBalance", Halves(0, 2, 3)},
        {"MP_calcPixelColorPalette", Halves(0, 7, 8)},
        {"MP_calcPixelColorSpectrum", Halves(0, 7, 8)},
        {"MP_calcPixelHSL", Halves(0, 2, 4)},
        {"MP_calcPixelHueShift", Halves(0, 5, 6)},
        {"MP_calcPixelHueExpose", Halves(0, 5, 6)},
        {"MP_calcPixelColorLightShadow", Halves(0, 1, 2)},
        {"MP_calcPixelRadialBlur", Values({{1, 0.5f}})},
        {"MP_calcPixelBasicTools", Halves(0, 2, 4)},
        {"MP_calcPixelColorTemperature", Values({{0, 0.35385185f}})},
        {"MP_calcPixelGradationLagrange", Values({}, true)},
        {"MP_calcPixelLogGradationLagrange", Values({}, true)},
        {"MP_calcPixelBWcorrection", Halves(0, 7, 8)},
        {"MP_calcPixelSoftContrast", Values({{1, 0.5f}})},
        {"MP_calcPixelSoftDetail", Values({{1, 0.5f}})},
        {"MP_calcPixelLocalContrast", Values({{1, 0.25f}})},
        {"MP_calcPixelLocalContour", Values({{1, 0.5f}})},
        {"MP_calcPixelColorContrast", Values({{1, 0.25f}})},
        // The geometry corrections: no turn, no twist, no keystone or perspective, no zoom, the
        // centre of the picture (row 3's first value; the second follows the general rule).
        {"MP_calcPixelRotate", Values({{0, 0.5f}, {1, 0.5f}, {3, 0.5f}})},
        {"MP_calcPixelHorizon", Values({{0, 0.5f}, {2, 0.5f}})},
        {"MP_calcPixelTrapez", Values({{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}})},
        {"MP_calcPixelPerspective", Values({{0, 0.5f}, {1, 0.5f}, {3, 0.5f}})},
    };
    return values;
}

}  // namespace

// Returns the first entry whose row matches. For "MP_calcPixelHSL", row 1 gives 0.5, row 4 gives
// its explicit 0, and row 3, not listed, falls through to 0 as well.
float MP_GetKernelNeutralValue(const char* name, int32_t row) {
    if (!name) return 0.0f;
    const auto& values = NeutralValues();
    auto it = values.find(std::string_view(name));
    if (it == values.end()) return 0.0f;
    for (int i = 0; i < it->second.count; ++i)
        if (it->second.rows[i].row == row) return it->second.rows[i].value;
    return 0.0f;
}

// Only the two Lagrange gradation entries set identityCurve, so every other name, known or not,
// gives 0.
int32_t MP_IsKernelNeutralCurveIdentity(const char* name) {
    if (!name) return 0;
    const auto& values = NeutralValues();
    auto it = values.find(std::string_view(name));
    return it != values.end() && it->second.identityCurve ? 1 : 0;
}

// Without a name or parameter record the operator is treated as active, so the caller runs it; 0
// comes only from a rule whose predicate holds.
int32_t MP_IsKernelActive(const char* name, const MP_Params* params) {
    if (!name || !params) return 1;
    const auto& rules = NeutralRules();
    auto it = rules.find(std::string_view(name));
    if (it == rules.end()) return 1;
    return it->second(*params) ? 0 : 1;
}
