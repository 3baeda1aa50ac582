#include "docks/postprocessing/IsoSearch.h"

#include <algorithm>
#include <cmath>

using namespace DeNoiseIso;

namespace {

// The walk. result: the noise of the preset selected before it. Returns the best step.
void Walk(float target, float result, SIsoSearchOutcome& out, IIsoPresetSelector& selector) {
    const float T = target;
    float R = result;
    float current = out.sourceIso;
    int direction = 0, stops = 0;
    for (;;) {
        int n = StepOfIso(current);
        if (n >= 0) {
            out.measured[size_t(n)] = true;
            out.noise[size_t(n)] = R;
        }
        const float d = std::fabs(R - T);
        if (d < out.bestDeviation) {
            out.bestDeviation = d;
            out.best = n;
        }
        if (out.bestDeviation <= 0.2f * T) {
            ++stops;
        } else if (R <= T) {
            // Less noise than wanted: a weaker preset.
            if (n > 1 && out.bestDeviation > 0.75f * T)
                n -= 2;
            else if (n <= 0)
                return;
            else
                n -= 1;
            if (direction == +1) ++stops;
            direction = -1;
        } else {
            // More noise than wanted: a stronger preset.
            if (n < 49 && out.bestDeviation > 2.5f * T)
                n += 2;
            else if (n >= kLastStep)
                return;
            else
                n += 1;
            if (direction == -1) ++stops;
            direction = +1;
        }
        n = std::clamp(n, -1, kLastStep);
        if (n >= 0) {
            selector.SetSearchProgress(selector.SearchProgress() + 1);
            if (!out.measured[size_t(n)]) {
                current = static_cast<float>(IsoOfStep(n));
                R = selector.SelectIsoPreset(IsoOfStep(n));
            }
        }
        if (stops >= 1) return;
        if (++out.passes >= 49) return;
    }
}

}  // namespace

SIsoSearchOutcome RunAutoDenoise(float sourceIso, float target, bool search,
                                 IIsoPresetSelector& selector) {
    SIsoSearchOutcome out;
    out.sourceIso = sourceIso;
    const int iso = PresetIso(sourceIso);
    if (iso < 0) {
        selector.SetSearchProgress(0);
        return out;
    }
    out.ran = true;
    selector.SetSearchProgress(search ? 1 : 0);
    const float first = selector.SelectIsoPreset(iso);
    if (!search) return out;
    Walk(target, first, out, selector);
    // The pass that stopped counts as well.
    if (out.passes < 49) ++out.passes;
    selector.SetSearchProgress(0);
    if (out.best >= 0 && out.best < kLastStep) {
        out.sourceIso = static_cast<float>(IsoOfStep(out.best));
        selector.SelectIsoPreset(IsoOfStep(out.best));
    }
    return out;
}
