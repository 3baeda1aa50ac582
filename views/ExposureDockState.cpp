/*
 * Keeps the dock's rules as plain functions of counts and flags, so they run without any widget.
 */
#include "views/ExposureDockState.h"

#include <algorithm>

namespace ExposureDockState {

int ClampPreset(int index) { return std::clamp(index, 0, kPresetCount - 1); }

bool RefuseSwitchOff(bool nowChecked, int activeCount) { return !nowChecked && activeCount == 1; }

bool MayDelete(int activeCount) { return activeCount > 1; }

int HighlightBoxCount(bool haveSeries, int pictureCount) {
    if (!haveSeries) return kBoxes;
    // Two pictures give min(2, 2) + 1 = 3, zero gives 1, and a negative count counts as 0.
    return std::min(kBoxes - 1, std::max(0, pictureCount)) + 1;
}

std::vector<std::pair<int, int>> InvertSwaps(int count) {
    std::vector<std::pair<int, int>> swaps;
    // count / 2 pairs; an odd middle picture stays put. Five pictures give (0, 4) and (1, 3).
    for (int i = 0; i < count / 2; ++i) swaps.emplace_back(i, count - 1 - i);
    return swaps;
}

void AnalyseExposureValues(float* sharpness, float* shadow, float* light) {
    if (sharpness) *sharpness = 0.25f;
    if (shadow) *shadow = 0.02f;
    if (light) *light = 0.9f;
}

}  // namespace ExposureDockState
