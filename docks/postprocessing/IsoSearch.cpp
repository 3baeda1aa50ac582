/*
 * Runs the automatic denoise search as a resumable state machine. The constructor picks a starting
 * ISO and asks for it, and each Answer takes one noise figure and either asks for another ISO or
 * ends. Phases go from First, optionally through Walk (stepping over the ISO steps towards the
 * target while tracking the best deviation), then Final (selecting the best step again), then
 * Done. The progress counter rises by one for each step taken and is zeroed when the walk ends.
 * RunAutoDenoise drives the same machine synchronously through a selector.
 */
#include "docks/postprocessing/IsoSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace DeNoiseIso;

CIsoSearchSteps::CIsoSearchSteps(float sourceIso, float target, bool search, float shown,
                                 IIsoSearchProgress& progress, SIsoSearchRules rules)
    : m_progress(progress), m_rules(rules), m_target(target), m_search(search), m_last(shown) {
    m_out.sourceIso = sourceIso;
    int iso = PresetIso(sourceIso);
    // An ISO between steps moves to the nearest step by absolute distance: for 300, step 250 is 50
    // away and 320 is 20 away, so 320 is chosen. On a tie the strict < keeps the lower step.
    if (iso >= 0 && m_rules.startAtNearestStep && StepOfIso(float(iso)) < 0) {
        int nearest = 0;
        for (int n = 1; n < kStepCount; ++n)
            if (std::abs(IsoOfStep(n) - iso) < std::abs(IsoOfStep(nearest) - iso)) nearest = n;
        iso = IsoOfStep(nearest);
    }
    // With an unknown ISO, ran stays false and m_pending stays -1, so Done() is true at once.
    if (iso < 0) {
        m_progress.SetSearchProgress(0);
        return;
    }
    m_out.ran = true;
    m_progress.SetSearchProgress(search ? 1 : 0);
    // Without the rule, m_current keeps the raw value, so a source like 300 has no step and the
    // walk records nothing for the first figure.
    m_current = m_rules.startAtNearestStep ? float(iso) : sourceIso;
    m_phase = EPhase::First;
    Ask(iso);
}

void CIsoSearchSteps::Answer(float noise) {
    // An answer with nothing pending is ignored. Clearing m_pending before the switch lets Walk or
    // EndWalk post the next request.
    if (m_pending < 0) return;
    m_pending = -1;
    m_last = noise;
    switch (m_phase) {
        case EPhase::First:
            if (m_search)
                Walk(noise);
            else
                m_phase = EPhase::Done;
            break;
        case EPhase::Walk:
            // The pass that asked for this figure ends here.
            if (m_stops >= 1 || ++m_out.passes >= 49)
                EndWalk();
            else
                Walk(noise);
            break;
        case EPhase::Final:
        case EPhase::Done:
            m_phase = EPhase::Done;
            break;
    }
}

// The walk. R: the noise of the preset selected before this pass.
void CIsoSearchSteps::Walk(float R) {
    const float T = m_target;
    SIsoSearchOutcome& out = m_out;
    m_phase = EPhase::Walk;
    for (;;) {
        // n is -1 while m_current is not a step value.
        int n = StepOfIso(m_current);
        if (n >= 0) {
            out.measured[size_t(n)] = true;
            out.noise[size_t(n)] = R;
        }
        const float d = std::fabs(R - T);
        // best changes only on a strict improvement, and the initial deviation of 100 lets the
        // first real figure win.
        if (d < out.bestDeviation) {
            out.bestDeviation = d;
            out.best = n;
        }
        // With T = 0.011 the walk stops once the best deviation is at most 0.0022.
        if (out.bestDeviation <= 0.2f * T) {
            ++m_stops;
        } else if (R <= T) {
            // Less noise than wanted: a weaker preset.
            if (n > 1 && out.bestDeviation > 0.75f * T)
                n -= 2;
            else if (n <= 0)
                return EndWalk();
            else
                n -= 1;
            // Reversing direction counts as a stop, so the walk ends after overshooting the target
            // once.
            if (m_direction == +1) ++m_stops;
            m_direction = -1;
        } else {
            // More noise than wanted: a stronger preset.
            if (n < 49 && out.bestDeviation > 2.5f * T)
                n += 2;
            else if (n >= kLastStep)
                return EndWalk();
            else
                n += 1;
            if (m_direction == -1) ++m_stops;
            m_direction = +1;
        }
        n = std::clamp(n, -1, kLastStep);
        if (n >= 0) {
            // The counter rises for every step taken, including steps already measured.
            m_progress.SetSearchProgress(m_progress.SearchProgress() + 1);
            // An unmeasured step is requested and the loop returns, and the figure's Answer
            // resumes Walk with it.
            if (!out.measured[size_t(n)]) {
                m_current = static_cast<float>(IsoOfStep(n));
                return Ask(IsoOfStep(n));  // the pass ends when the figure is back
            }
            // Without the rule the loop evaluates the same figure again. m_stops or the 49-pass
            // cap then ends it.
            if (m_rules.measuredStepMovesIso) {
                m_current = static_cast<float>(IsoOfStep(n));
                R = out.noise[size_t(n)];
            }
        }
        if (m_stops >= 1 || ++out.passes >= 49) return EndWalk();
    }
}

void CIsoSearchSteps::EndWalk() {
    // The pass that stopped counts as well.
    if (m_out.passes < 49) ++m_out.passes;
    m_progress.SetSearchProgress(0);
    // A final selection happens only when a best step exists below the last step. It re-selects
    // that step and makes its ISO the new source ISO.
    if (m_out.best >= 0 && m_out.best < kLastStep) {
        m_out.sourceIso = static_cast<float>(IsoOfStep(m_out.best));
        m_phase = EPhase::Final;
        Ask(IsoOfStep(m_out.best));
    } else {
        m_phase = EPhase::Done;
    }
}

SIsoSearchOutcome RunAutoDenoise(float sourceIso, float target, bool search,
                                 IIsoPresetSelector& selector) {
    // The shown figure starts at 0, and the selector also serves as the progress counter; each
    // request is answered synchronously until none is pending.
    CIsoSearchSteps steps(sourceIso, target, search, 0.0f, selector);
    while (!steps.Done()) steps.Answer(selector.SelectIsoPreset(steps.Pending()));
    return steps.Outcome();
}
