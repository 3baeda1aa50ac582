/*
 * Pure functions tie the optimizer's five controls to two arrays of offsets. The trend and stored
 * offset live in SOptimizerTrends, the live offset in SExpertState. A slider shows trend plus live
 * offset, and a moved slider stores its deviation from the trend. A checked button copies the
 * stored offset back. The groove string marks the band between trend and value.
 */
#include "docks/postprocessing/OptimizerTrends.h"

#include <algorithm>
#include <cstdio>

namespace Optimizer {
namespace {

// Indices 0..4 match the five-entry arrays. Any other index makes SliderValue return 0 and makes
// the other calls change nothing.
bool Valid(int control) { return control >= 0 && control < 5; }

QString Stop(double position, const char* colour) {
    char text[64];
    std::snprintf(text, sizeof text, ", stop:%f #%s", position, colour);
    return QString::fromLatin1(text);
}

}  // namespace

float SliderValue(const SOptimizerTrends& t, const SExpertState& s, int control) {
    if (!Valid(control)) return 0.0f;
    // For example, trend 0.5 and offset 0.7 give 1.2, which is clamped to 1.0. The stored offset
    // keeps 0.7.
    return std::clamp(t.trend[size_t(control)] + s.optimizeOffset[size_t(control)], 0.0f, 1.0f);
}

void SliderMoved(const SOptimizerTrends& t, SExpertState& s, int control, float value) {
    // The offset is not clamped. A value of 0.2 against trend 0.5 stores -0.3, and SliderValue
    // adds it back to 0.2.
    if (Valid(control)) s.optimizeOffset[size_t(control)] = value - t.trend[size_t(control)];
}

void ButtonClicked(const SOptimizerTrends& t, SExpertState& s, int control, bool checked) {
    if (!Valid(control)) return;
    s.optimizeChecked[size_t(control)] = checked;
    // Unchecking leaves the live offset as it is.
    if (checked) s.optimizeOffset[size_t(control)] = t.storedOffset[size_t(control)];
}

void Reset(SOptimizerTrends& t, SExpertState& s) {
    t.storedOffset.fill(0.0f);
    s.optimizeOffset.fill(0.0f);
}

QString MakeTrendGradient(float t, float v) {
    // Positions as the single-precision values widened, as printf prints a float argument.
    const double td = t, vd = v;
    // Every branch starts and ends dark grey at 0 and 1, with hard edges 0.001 outside the band.
    QString g = QStringLiteral("stop:0 #5f5f5f");
    if (v == t) {
        // For example, t = v = 0.5 gives stops at about 0.499, 0.5 and 0.501: a thin light line at
        // the trend.
        g += Stop(double(t - 0.001f), "5f5f5f") + Stop(td, "bfbfbf") + Stop(double(v + 0.001f), "5f5f5f");
    } else if (v > t) {
        g += Stop(double(t - 0.001f), "5f5f5f") + Stop(td, "bfbfbf") + Stop(vd, "bfbfbf") +
             Stop(double(v + 0.001f), "5f5f5f");
    } else {
        // The band for a lower value runs from v up to t in the darker #9f9f9f.
        g += Stop(double(v - 0.001f), "5f5f5f") + Stop(vd, "9f9f9f") + Stop(td, "9f9f9f") +
             Stop(double(t + 0.001f), "5f5f5f");
    }
    return g + QStringLiteral(", stop:1 #5f5f5f");
}

}  // namespace Optimizer
