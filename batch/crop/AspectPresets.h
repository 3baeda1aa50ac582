// The aspect preset list of the crop window: each preset's label keys, the separator lines of
// the list, and the correction that keeps a typed A : B inside the crop view's limits.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace AspectPresets {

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

// After an edit of field 0 (A) or 1 (B): the other value clamped so that lo <= A / B <= hi,
// rounded to two decimals. False (nothing changed) when lo or hi is not positive or the field
// is neither 0 nor 1.
bool CorrectValues(int field, float lo, float hi, float* a, float* b);

}  // namespace AspectPresets
