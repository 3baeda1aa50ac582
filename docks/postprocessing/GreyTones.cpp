/*
 * Turns grey-conversion filter buttons and colour-tone presets into relative slider positions from
 * constant tables, and builds the saturation groove's gradient text. Filter and Preset clamp any
 * index into their table, so out-of-range input picks the nearest end entry. Click clears every
 * check and loads one preset, or zeros, into both fields of each SColorTonesState slider. HueColor
 * blends two neighbouring entries of a six-colour wheel, and SaturationGradient passes that colour
 * through NormalizePoweredColor twice to get the gradient's two stops.
 */
#include "docks/postprocessing/GreyTones.h"

#include <algorithm>
#include <cmath>

namespace GreyConversion {

SFilter Filter(int button) {
    static const SFilter table[kFilterButtons] = {
        {0.5f, 0.0f},          {0.5f, 0.0f},          {0.0f, 0.333f},        {1.0f / 12.0f, 0.333f}, {1.0f / 6.0f, 0.333f},
        {1.0f / 3.0f, 0.333f}, {0.5f, 0.333f},        {2.0f / 3.0f, 0.333f}, {5.0f / 6.0f, 0.333f}};
    // Clamping means button -5 reads entry 0 and button 20 reads entry 8.
    return table[std::clamp(button, 0, kFilterButtons - 1)];
}

bool ResetEnabled(float hue, float intensity) {
    // False only when both values sit at neutral: buttons 0 and 1 give (0.5, 0) and disable the
    // reset, while button 2 gives (0, 0.333) and enables it.
    return !(std::fabs(hue - 0.5f) < 0.001f && std::fabs(intensity) < 0.001f);
}

}  // namespace GreyConversion

bool SColorTonesState::SlidersShown() const {
    // After a reset every flag is false, so the sliders hide.
    return std::any_of(checked.begin(), checked.end(), [](bool b) { return b; });
}

namespace ColorTones {

SPreset Preset(int index) {
    static const SPreset table[8] = {{0.5f, 0.5f, 1.0f / 15.0f}, {0.75f, 0.75f, 37.0f / 60.0f}, {0.5f, 0.35f, 0.25f},
                                     {0.5f, 0.6f, 0.5f},         {0.4f, 0.6f, 0.4f},           {0.6f, 0.25f, 0.75f},
                                     {0.5f, 0.4f, 19.0f / 120.0f}, {0.5f, 0.35f, 1.0f / 36.0f}};
    return table[std::clamp(index, 0, 7)];
}

void Click(SColorTonesState& s, int index) {
    // Clearing first keeps at most one preset checked, and index -1 leaves none checked.
    s.checked.fill(false);
    SPreset v{0.0f, 0.0f, 0.0f};
    // This range check, not Preset's clamp, decides the result, so index 9 zeros the sliders
    // rather than loading preset 7.
    if (index >= 0 && index < 8) {
        v = Preset(index);
        s.checked[size_t(index)] = true;
    }
    s.opacity = {v.opacity, v.opacity};
    s.saturation = {v.saturation, v.saturation};
    s.hue = {v.hue, v.hue};
}

SRgb HueColor(float p) {
    static const SRgb wheel[6] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                  {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};
    if (!std::isfinite(p)) p = 0.0f;
    // Worked example: p = 0.25 gives x = 1.5, k = 1 and f = 0.5, so entries 1 and 2 blend to
    // (0.55, 1.0, 0.1).
    const float x = 6.0f * std::clamp(p, 0.0f, 1.0f);
    const int k = static_cast<int>(std::floor(x));
    const float f = x - float(k);
    // For p = 1, x = 6 and f = 0, and k % 6 wraps to entry 0, so hues 0 and 1 give the same
    // colour.
    const SRgb& a = wheel[k % 6];
    const SRgb& b = wheel[(k + 1) % 6];
    return {(1.0f - f) * a.r + f * b.r, (1.0f - f) * a.g + f * b.g, (1.0f - f) * a.b + f * b.b};
}

SRgb NormalizePoweredColor(SRgb c, float e) {
    // With e = 0 the power is 0.01, which lifts every component near 1. For example, (1, 0.1, 0.1)
    // becomes about (1, 0.977, 0.977), which normalises to about (0.588, 0.575, 0.575), close to
    // grey.
    const float p = e + 0.01f;
    const SRgb q{std::pow(c.r, p), std::pow(c.g, p), std::pow(c.b, p)};
    // The 0.001 floor keeps a black input from dividing by zero.
    const float length = std::max(0.001f, std::sqrt(q.r * q.r + q.g * q.g + q.b * q.b));
    return {q.r / length, q.g / length, q.b / length};
}

QString SaturationGradient(float hue) {
    const SRgb c = HueColor(hue);
    auto hex = [](SRgb v) {
        // Normalised components are at most 1, so each truncates into 0..255, and the hex text is
        // padded to six digits.
        const int r = int(v.r * 255.0f), g = int(v.g * 255.0f), b = int(v.b * 255.0f);
        return QStringLiteral("%1").arg((r << 16) | (g << 8) | b, 6, 16, QLatin1Char('0'));
    };
    return QStringLiteral("stop:0.0 #") + hex(NormalizePoweredColor(c, 0.0f)) + QStringLiteral(", stop:1.0 #") +
           hex(NormalizePoweredColor(c, 1.0f));
}

}  // namespace ColorTones
