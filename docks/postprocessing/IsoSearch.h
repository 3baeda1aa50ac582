// The automatic denoise mode as a plain function: the ISO preset of the source noise is
// selected, and while the search is armed the neighbouring ISO presets are walked until the
// result noise comes close to the strength level's target. What "select" means (apply the
// preset, run the chain, measure the result) belongs to the caller behind IIsoPresetSelector,
// so the walk runs the same against a noise model in a test and against the chain run in the
// dock.
#pragma once

#include <array>
#include <vector>

#include "docks/postprocessing/IsoSteps.h"

class IIsoPresetSelector {
public:
    virtual ~IIsoPresetSelector() = default;
    // Selects the system preset of this ISO step value and answers the result noise of that
    // preset (the chain is run when the shown result does not belong to it yet). Without a
    // preset of that title nothing is selected and the figure shown so far is answered.
    virtual float SelectIsoPreset(int iso) = 0;
    // The engine's search step counter (the preview shows the search's progress while > 0).
    virtual void SetSearchProgress(int steps) = 0;
    virtual int SearchProgress() const = 0;
};

struct SIsoSearchOutcome {
    bool ran = false;           // false: the source ISO is unknown, nothing was selected
    float sourceIso = 0.0f;     // the source ISO afterwards (the best step's ISO after a search)
    int passes = 0;             // passes of the search run (0 without a search)
    int best = -1;              // best step found (-1: none)
    float bestDeviation = 100.0f;
    std::array<bool, DeNoiseIso::kStepCount> measured{};
    std::array<float, DeNoiseIso::kStepCount> noise{};  // result noise per measured step
};

// Runs the automatic mode from the source ISO (a step value, or any value a project held) with
// the noise target of the chosen level; search: whether the walk runs (the armed flag).
SIsoSearchOutcome RunAutoDenoise(float sourceIso, float target, bool search,
                                 IIsoPresetSelector& selector);
