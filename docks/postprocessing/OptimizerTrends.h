// The optimizer assistant's five controls (denoising, tonal value, clarity, colour dynamics,
// sharpening) as plain values: each slider shows trend + offset, a move keeps the deviation as
// the offset, a checked button takes back the stored offset; the groove marks the band between
// trend and value. The offsets live in SExpertState (optimizeOffset), the rest here.
#pragma once

#include <QString>
#include <array>

#include "docks/postprocessing/ExpertState.h"

struct SOptimizerTrends {
    std::array<float, 5> trend = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    std::array<float, 5> storedOffset = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
};

namespace Optimizer {
// The slider position a control shows: clamp(trend + offset, 0, 1).
float SliderValue(const SOptimizerTrends& t, const SExpertState& s, int control);
// A control's slider moved to a relative value: offset = value - trend.
void SliderMoved(const SOptimizerTrends& t, SExpertState& s, int control, float value);
// A control's button clicked: checked takes the stored offset back.
void ButtonClicked(const SOptimizerTrends& t, SExpertState& s, int control, bool checked);
// The reset: offsets and stored offsets 0.
void Reset(SOptimizerTrends& t, SExpertState& s);
// The groove for trend t and value v (both clamped to 0.01..0.99 by the caller): dark grey with
// a #bfbfbf band from the trend up to a higher value or a #9f9f9f band from a lower value up to
// the trend; positions printed with six decimals.
QString MakeTrendGradient(float t, float v);
}  // namespace Optimizer
