// The exposure dock's rules as plain functions: the weight-preset index, which switches and
// deletions are allowed, which boxes lose their highlights and the swaps that reverse a series.
#pragma once

#include <utility>
#include <vector>

namespace ExposureDockState {

constexpr int kBoxes = 3;
constexpr int kPresetCount = 5;  // custom, equal, luminance, congruence, luminance + congruence
constexpr int kPresetEqual = 1;

// A stored preset index brought into 0..4 (a missing key reads as 0).
int ClampPreset(int index);
// Switching a picture off is refused while it is the only active one.
bool RefuseSwitchOff(bool nowChecked, int activeCount);
// A picture may be deleted only while more than one picture is active.
bool MayDelete(int activeCount);
// How many boxes have their highlights cleared: all three without a series, else one more than
// the series holds pictures, at most three.
int HighlightBoxCount(bool haveSeries, int pictureCount);
// The swaps (i, count - 1 - i) that reverse a series of count pictures.
std::vector<std::pair<int, int>> InvertSwaps(int count);
// The thresholds of the series analysis (sharpness, shadow, light); null pointers are skipped.
void AnalyseExposureValues(float* sharpness, float* shadow, float* light);

}  // namespace ExposureDockState
