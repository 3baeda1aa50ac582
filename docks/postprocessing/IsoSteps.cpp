/*
 * Maps noise estimates, the 51 ISO steps and their ISO values to one another through one constant
 * table of ISO values and noise bounds. It also derives display texts, noise targets, success
 * factors, button colours and grain defaults from plain numbers. StepOfNoise scans the bounds,
 * while IsoOfStep and StepOfIso convert between a step index and its ISO value. PresetIso
 * normalises any stored ISO for lookup, and PresetTitle builds the title that preset lookups
 * compare against. The remaining functions are independent formulas with no shared state.
 */
#include "docks/postprocessing/IsoSteps.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace DeNoiseIso {
namespace {

struct SStep {
    int iso;
    float bound;  // upper bound of v = noise x 100 (unused for the last step)
};

// Step i holds the values from bound[i-1] up to below bound[i].
constexpr std::array<SStep, kStepCount> kSteps = {{
    {10, 0.04f},       {20, 0.08f},       {25, 0.13f},       {40, 0.24f},      {50, 0.37f},
    {80, 0.76f},       {100, 1.01f},      {125, 1.32f},      {160, 1.72f},     {200, 2.15f},
    {250, 2.65f},      {320, 3.27f},      {400, 3.92f},      {500, 4.64f},     {640, 5.54f},
    {800, 6.44f},      {1000, 7.43f},     {1250, 8.52f},     {1600, 9.84f},    {2000, 11.15f},
    {2500, 12.56f},    {3200, 14.25f},    {4000, 15.91f},    {5000, 17.68f},   {6400, 19.79f},
    {8000, 21.83f},    {10000, 24.01f},   {12800, 26.57f},   {16000, 29.04f},  {19200, 31.17f},
    {25600, 34.72f},   {32000, 37.66f},   {38400, 40.17f},   {51200, 44.36f},  {64000, 47.79f},
    {76800, 50.73f},   {102400, 55.59f},  {128000, 59.57f},  {153600, 62.95f}, {204800, 68.54f},
    {256000, 73.09f},  {307200, 76.95f},  {409600, 83.32f},  {512000, 88.48f}, {614400, 92.85f},
    {819200, 100.03f}, {1000000, 105.23f}, {2000000, 124.62f}, {3000000, 136.97f},
    {4000000, 153.65f}, {5000000, 0.0f},
}};

// Each argument is expected in 0..255, and the result is packed as 0xRRGGBB.
uint32_t Rgb(int r, int g, int b) { return (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b); }

float Pow09(float quotient) {
    // The negated test maps zero, negative and NaN quotients to 0.
    if (!(quotient > 0.0f)) return 0.0f;
    return static_cast<float>(std::pow(quotient, 0.9f));
}

}  // namespace

int IsoOfStep(int step) { return step >= 0 && step < kStepCount ? kSteps[size_t(step)].iso : -1; }

QString IconNameOfStep(int step) {
    if (step < 0 || step >= kStepCount) return {};
    const int iso = kSteps[size_t(step)].iso;
    // For example, 2,000,000 gives "iso2million" and 400 gives "iso000400".
    if (iso >= 1000000) return QStringLiteral("iso%1million").arg(iso / 1000000);
    return QStringLiteral("iso%1").arg(iso, 6, 10, QLatin1Char('0'));
}

int StepOfNoise(float noise) {
    if (std::isnan(noise) || noise < 0.0f) return -1;
    // Worked example: noise 0.005 gives v = 0.5, which is at least 0.37 and below 0.76, so the
    // result is step 5, ISO 80.
    const float v = static_cast<float>(noise * 100.0f);
    // Only bounds of steps 0..49 are read, so v of 153.65 or more gives step 50.
    for (int i = 0; i < kLastStep; ++i)
        if (v < kSteps[size_t(i)].bound) return i;
    return kLastStep;
}

int StepOfIso(float iso) {
    for (int i = 0; i < kStepCount; ++i)
        if (static_cast<float>(kSteps[size_t(i)].iso) == iso) return i;
    return -1;
}

int PresetIso(float iso) {
    if (std::isnan(iso) || iso < 0.0f) return -1;
    // Large values are caught before the int cast so the conversion cannot overflow. For example,
    // 1e9 gives 5,000,000 and 0.5 truncates to 0, then clamps to 10.
    if (iso >= static_cast<float>(kMaxIso)) return kMaxIso;
    return std::clamp(static_cast<int>(iso), kMinIso, kMaxIso);
}

QString PresetTitle(const QString& categoryCaption, int iso) {
    return categoryCaption + QLatin1Char(' ') + QString::asprintf("ISO %d", iso);
}

QString IsoValueText(int iso) {
    auto tr = [](const char* text) {
        return QCoreApplication::translate("ZyrPostProcessingDockWidget", text);
    };
    QString text;
    if (iso < 0)
        text = tr("unbekannt");
    else
        text = tr("ISO") + QLatin1Char(' ') + (iso == 65535 ? tr("> 60000") : QString::number(iso));
    return text + QStringLiteral("  ");
}

float LevelTarget(const std::array<bool, 5>& checked) {
    float target = 0.01f;
    for (size_t i = 0; i < checked.size(); ++i)
        if (checked[i]) target = kLevelTargets[i];
    return target;
}

int64_t SuccessFactor(float sourceNoise, float resultNoise) {
    // Worked example: source 0.05 and result 0.004 give q = 12.5, which truncates to 12. A result
    // of 0 divides by 0.001 instead, giving 50.
    const double q = double(sourceNoise) / std::max(0.001, double(resultNoise));
    if (!(q >= 1.0)) return 1;  // also NaN
    // The cap comes before the cast, because converting a double beyond the int64 range is
    // undefined.
    if (q >= 9.0e18) return int64_t(9000000000000000000LL);
    return std::max<int64_t>(1, static_cast<int64_t>(std::trunc(q)));
}

SButtonColors ButtonColors(uint32_t background) {
    const int r = int((background >> 16) & 0xFF), g = int((background >> 8) & 0xFF),
              b = int(background & 0xFF);
    SButtonColors c;
    c.normal = Rgb(111, 143, 111);
    // Hover is one fifth background plus four fifths normal (444 = 4·111, 572 = 4·143), so
    // background 0 gives (88, 114, 88). Checked is 65 % background plus 35 % normal (777 = 7·111,
    // 1001 = 7·143).
    c.hover = Rgb((r + 444) / 5, (g + 572) / 5, (b + 444) / 5);
    c.hoverChecked = Rgb(122, 157, 122);
    c.checked = Rgb((13 * r + 777) / 20, (13 * g + 1001) / 20, (13 * b + 777) / 20);
    return c;
}

SWeights ColorSpaceWeights(int index) {
    static constexpr float third = 1.0f / 3.0f;
    static constexpr std::array<SWeights, 10> kWeights = {{
        {third, third, third}, {third, third, third}, {0.7f, 0.15f, 0.15f},
        {0.5f, 0.35f, 0.15f},  {0.45f, 0.45f, 0.1f},  {0.15f, 0.7f, 0.15f},
        {0.1f, 0.45f, 0.45f},  {0.15f, 0.15f, 0.7f},  {0.45f, 0.1f, 0.45f},
        {0.3f, 0.5f, 0.2f},
    }};
    // Any index outside 0..9 gets entry 9.
    return index >= 0 && index < 10 ? kWeights[size_t(index)] : kWeights[9];
}

// The quotient is formed in float before the power, so noise 100 gives 10^0.9, about 7.94.
float AnalogGrainIsoOf(float sourceNoise) { return Pow09(static_cast<float>(sourceNoise / 10.0f)); }
float FractalGrainIsoOf(float sourceNoise) { return Pow09(static_cast<float>(sourceNoise / 20.0f)); }

}  // namespace DeNoiseIso
