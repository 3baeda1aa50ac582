// The automatic denoise mode as a plain function: the ISO preset of the source noise is
// selected, and while the search is armed the neighbouring ISO presets are walked until the
// result noise comes close to the strength level's target. What "select" means (apply the
// preset, run the chain, measure the result) belongs to the caller: CIsoSearchSteps asks for one
// selection at a time and goes on when its figure is handed back, so the dock can run each
// preset as a worker job and keep the event loop going; RunAutoDenoise answers each request at
// once through IIsoPresetSelector (a noise model in a test, a waiting run elsewhere).
#pragma once

#include <array>
#include <vector>

#include "docks/postprocessing/IsoSteps.h"

// The engine's search step counter (the preview shows the search's progress while > 0).
class IIsoSearchProgress {
public:
    virtual ~IIsoSearchProgress() = default;
    virtual void SetSearchProgress(int steps) = 0;
    virtual int SearchProgress() const = 0;
};

class IIsoPresetSelector : public IIsoSearchProgress {
public:
    // Selects the system preset of this ISO step value and answers the result noise of that
    // preset (the chain is run when the shown result does not belong to it yet). Without a
    // preset of that title nothing is selected and the figure shown so far is answered.
    virtual float SelectIsoPreset(int iso) = 0;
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

// How a walk treats two cases; the dock's automatic mode keeps the defaults. The batch's search
// starts at the step nearest to a source ISO between steps (instead of walking from no step),
// and a step measured before becomes the current ISO again with its figure (instead of the walk
// standing still on the figure before).
struct SIsoSearchRules {
    bool startAtNearestStep = false;
    bool measuredStepMovesIso = false;
};

// One run of the automatic mode, one selection at a time. Construction sets the step counter
// and asks for the first selection; each Answer hands back the figure of the preset asked for
// (or, when no preset of that title exists, the figure shown so far: LastFigure()).
class CIsoSearchSteps {
public:
    // sourceIso: a step value or any value a project held; target: the level's noise target;
    // search: whether the walk runs (the armed flag); shown: the result figure shown before.
    CIsoSearchSteps(float sourceIso, float target, bool search, float shown, IIsoSearchProgress& progress,
                    SIsoSearchRules rules = {});
    // The ISO value whose preset is to be selected next; -1 once the run has ended.
    int Pending() const { return m_pending; }
    bool Done() const { return m_pending < 0; }
    void Answer(float noise);
    // The last figure handed back (the shown figure before the first).
    float LastFigure() const { return m_last; }
    const SIsoSearchOutcome& Outcome() const { return m_out; }
    bool Searches() const { return m_search; }

private:
    enum class EPhase { First, Walk, Final, Done };
    // Runs passes of the walk with result R until a selection is needed or the walk ends.
    void Walk(float R);
    void EndWalk();
    void Ask(int iso) { m_pending = iso; }

    IIsoSearchProgress& m_progress;
    SIsoSearchRules m_rules;
    SIsoSearchOutcome m_out;
    float m_target;
    bool m_search;
    float m_last;
    EPhase m_phase = EPhase::Done;
    int m_pending = -1;
    float m_current = 0.0f;
    int m_direction = 0;
    int m_stops = 0;
};

// Runs the automatic mode from the source ISO (a step value, or any value a project held) with
// the noise target of the chosen level; search: whether the walk runs (the armed flag).
SIsoSearchOutcome RunAutoDenoise(float sourceIso, float target, bool search,
                                 IIsoPresetSelector& selector);
