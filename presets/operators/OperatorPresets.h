// The built-in fusion presets: 79 rows of an operator row and the relative values of parameter
// slots 0 to 4. Row 0 (operator -1) is never offered; rows 1..78 carry the names
// "Zyr Preset <family> <strength>".
#pragma once

#include <QString>
#include <array>

namespace OperatorPresets {

inline constexpr int kRows = 79;
inline constexpr int kPresetSlots = 5;

struct SRow {
    int operatorRow = -1;
    std::array<float, kPresetSlots> values{};
    QString name;  // untranslated; empty for row 0
};

const std::array<SRow, kRows>& Table();

}  // namespace OperatorPresets
