/*
 * Expands a compact list of preset families into the fixed row table, which Table() builds once
 * and then returns by reference. Each family stands for the operator row equal to its position in
 * the list, and it contributes one row per strength name. Rows are filled from row 1 onward, so
 * row 0 keeps its default-constructed values. For each parameter slot, a one-value vector is
 * shared by all of the family's rows, while a longer vector gives the family's i-th row its i-th
 * value.
 */
#include "presets/operators/OperatorPresets.h"

#include <initializer_list>
#include <vector>

namespace OperatorPresets {
namespace {

// One family of presets: its operator row, its strength names and per slot either one value
// for all its rows or one value per row.
struct SFamily {
    const char* name;
    std::vector<const char*> strengths;
    std::array<std::vector<float>, kPresetSlots> slotValues;
};

std::array<SRow, kRows> Build() {
    using V = std::vector<float>;
    const std::vector<const char*> s4 = {"scharf", "normal", "weich", "sehr weich"};
    const std::vector<const char*> s3 = {"scharf", "weich", "sehr weich"};
    const std::vector<const char*> d3 = {"scharf", "normal", "weich"};
    // These value sets are shared by several families, so editing one changes all of them. For
    // example, entropy serves Entropie, LumDist and absDist.
    const std::array<V, 5> entropy = {V{0.01f}, V{0.5f}, V{0, 0, 0, 0.1f}, V{0.5f}, V{0, 0.1f, 0.2f, 0.5f}};
    const std::array<V, 5> lum = {V{0.01f}, V{0.5f}, V{0, 0, 0.1f}, V{0.5f}, V{0.25f, 0.5f, 1}};
    const std::array<V, 5> focus = {V{0.75f}, V{0}, V{0}, V{0}, V{0.25f, 0.5f, 1}};
    const std::array<V, 5> focusP = {V{0.5f}, V{0.5f}, V{0}, V{0}, V{0.25f, 0.5f, 1}};
    const std::array<V, 5> detail = {V{0, 0.05f, 0.1f}, V{0.6f}, V{0}, V{0}, V{0.05f, 0.1f, 0.2f}};
    const std::vector<SFamily> families = {
        {"Durchschintt", {nullptr}, {V{0.01f}, V{0}, V{0.2f}, V{0.5f}, V{0}}},
        {"Entropie", s4, entropy},
        {"LumDist", s4, entropy},
        {"Farbmix", s3, {V{0.01f}, V{0.2f}, V{0, 0, 0.1f}, V{0.5f}, V{0.25f, 0.5f, 1}}},
        {"LumEntr", s3, lum},
        {"LumRGB", s3, lum},
        {"linLum", s3, lum},
        {"logLum", s3, lum},
        {"quadLum", s3, lum},
        {"Sat", s3, lum},
        {"absDist", s4, entropy},
        {"Detail", s3, lum},
        {"rgbDetail", s3, lum},
        {"RGBabsDist", s4, {V{0.01f}, V{0.5f}, V{0, 0, 0, 0.1f}, V{0.5f}, V{0, 0.25f, 0.5f, 0.75f}}},
        {"MaxEntropie", s4, {V{0.01f}, V{0.5f}, V{0, 0, 0, 0.1f}, V{0.5f}, V{0.25f, 0.5f, 0.75f, 1}}},
        {"FocusStackMSE", s3, focus},
        {"FocusStackMCE", s3, focus},
        {"FocusStackPMSE", s3, focusP},
        {"FocusStackPMCE", s3, focusP},
        {"FocusStackRGB", s3, focus},
        {"FocusStackVar", s3, focus},
        {"FocusStackLin", s3, focus},
        {"FocusStackLum", s3, focus},
        {"DetailRemoveMedian", d3, detail},
        {"DetailRevealLUM", d3, detail},
    };
    std::array<SRow, kRows> table{};
    size_t row = 1;
    for (size_t f = 0; f < families.size(); ++f) {
        const SFamily& family = families[f];
        // The row bound stops filling once all 79 rows are used. With this list the strengths add
        // up to exactly 78 rows (1 + 4 + 4 + 3 + 6 × 3 + 4 + 3 + 3 + 4 + 4 + 8 × 3 + 3 + 3), so
        // nothing is cut off.
        for (size_t i = 0; i < family.strengths.size() && row < table.size(); ++i, ++row) {
            SRow& r = table[row];
            r.operatorRow = int(f);
            r.name = QStringLiteral("Zyr Preset ") + QString::fromUtf8(family.name);
            // A null strength, as in the single Durchschintt entry, leaves the name without a
            // suffix.
            if (family.strengths[i]) r.name += QLatin1Char(' ') + QString::fromUtf8(family.strengths[i]);
            for (size_t s = 0; s < kPresetSlots; ++s) {
                const V& v = family.slotValues[s];
                // Worked example: Entropie weich is i = 2. Its slots are 0.01, 0.5, 0 (the third
                // of 0, 0, 0, 0.1), 0.5 and 0.2 (the third of 0, 0.1, 0.2, 0.5). A multi-value
                // vector must hold at least as many values as its family has strengths.
                r.values[s] = v.size() == 1 ? v[0] : v[i];
            }
        }
    }
    return table;
}

}  // namespace

const std::array<SRow, kRows>& Table() {
    // The table is built on first use. A function-local static is initialised only once, even when
    // first calls happen concurrently, and every later call returns that same table.
    static const std::array<SRow, kRows> table = Build();
    return table;
}

}  // namespace OperatorPresets
