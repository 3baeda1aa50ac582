// The ratio preset list of the crop window: each preset's label keys, the separator lines of
// the list, and the correction that keeps a typed free ratio inside the crop view's limits.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace RatioPresets {

// The label keys of preset n (0..71), in the order they are joined; empty outside.
QStringList Keys(int n);
// The keys translated in the context "CCropTopControls" and joined by one blank.
QString Label(int n);
// True for the presets a separator line stands before: 3, 19, 26, 32, 38, 46, 48, 56.
bool SeparatorBefore(int n);

struct SItem {
    bool separator = false;
    int preset = -1;  // -1 for a separator
    QString label;
};
// The list of a usable picture (every preset with its separators), else only the free entry.
std::vector<SItem> BuildList(bool usable);

// After the user typed the first value (field 0) or the second (field 1) of a free ratio: the
// other value moved, to two decimals, so that the ratio first / second stays within
// minRatio..maxRatio, the ratios the crop view can still show. False (nothing changed) when a
// limit is not positive or the field is neither 0 nor 1.
bool CorrectValues(int field, float minRatio, float maxRatio, float* first, float* second);

}  // namespace RatioPresets
