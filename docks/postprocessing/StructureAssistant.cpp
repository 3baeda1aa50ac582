/*
 * Keeps the structure assistant's state in SExpertState. The class strengths being edited live in
 * s.structureValues, and s.structureTypeValues holds one remembered copy per scene type. ClickType
 * swaps between the two, SliderMoved copies the live values into the current type's slot, and
 * ToZero and ToFull change only the live values. Type reads a fixed table and needs no state.
 */
#include "docks/postprocessing/StructureAssistant.h"

#include <algorithm>

namespace Structure {

// The table is a function-local static, so it is built on the first call and the returned
// reference stays valid afterwards. Type(11) and Type(-1) both give entry 0, whose grooves are all
// null. Entries 8 to 10 are the only ones with fourthShown false.
const SType& Type(int type) {
    static const SType types[Expert::kStructureTypes] = {
        {{"leer", "leer", "leer", "leer"}, {nullptr, nullptr, nullptr, nullptr}, {0xffffff, 0xffffff, 0xffffff, 0xffffff}, true},
        {{"organisch", "blauer Himmel", "Wolken/Nebel", "andere"}, {"7fdf7f", "7f7fdf", "dfdfdf", "df7fdf"},
         {0x1fdf1f, 0x1f1fdf, 0xdfdfdf, 0xdf1fdf}, true},
        {{"Himmel", "Holz/Steine", "Beton/Wolken", "andere"}, {"7f7fdf", "dfaf7f", "dfdfdf", "df7fdf"},
         {0x1f1fdf, 0xdfaf1f, 0xdfdfdf, 0xdf1fdf}, true},
        {{"Sand", "Wasser/Himmel", "Wolken/Gischt", "andere"}, {"dfbf7f", "7f7fdf", "dfdfdf", "df7fdf"},
         {0xdfbf1f, 0x1f1fdf, 0xdfdfdf, 0xdf1fdf}, true},
        {{"Himmel", "Blüten", "organisch", "andere"}, {"7f7fdf", "df7f7f", "7fdf7f", "df7fdf"},
         {0x1f1fdf, 0xdf1f1f, 0x1fdf1f, 0xdf1fdf}, true},
        {{"grünes Laub", "Herbstlaub", "Himmel/Wolken", "andere"}, {"7fdf7f", "df9f7f", "7f7fdf", "df7fdf"},
         {0x1fdf1f, 0xdf5f1f, 0x1f1fdf, 0xdf1fdf}, true},
        {{"Sand/Steine", "organisch", "Himmel/Wolken", "andere"}, {"dfaf7f", "7fdf7f", "7f7fdf", "df7fdf"},
         {0xdf8f1f, 0x1fdf1f, 0x1f1fdf, 0xdf1fdf}, true},
        {{"Schnee/Wolken", "blauer Himmel", "organisch", "andere"}, {"dfdfdf", "7f7fdf", "7fdf7f", "df7fdf"},
         {0xdfdfdf, 0x1f1fdf, 0x1fdf1f, 0xdf1fdf}, true},
        {{"hohe Schärfe", "mittlere Schärfe", "geringe Schärfe", "leer"}, {"df7f7f", "7fdf7f", "7f7fdf", "dfdfdf"},
         {0xdf1f1f, 0x1fdf1f, 0x1f1fdf, 0x0f0f0f}, false},
        {{"Lichter", "Mitteltöne", "Schatten", "leer"}, {"dfdf7f", "bfbfbf", "7f7fdf", "dfdfdf"},
         {0xdfdf7f, 0xbfbfbf, 0x1f1f7f, 0x0f0f0f}, false},
        {{"kräftige Farbe", "normale Farbe", "gringe Farbe", "leer"}, {"df7f7f", "afaf5f", "afafaf", "dfdfdf"},
         {0xdf1f1f, 0xdfdf7f, 0xafafaf, 0x0f0f0f}, false}};
    return types[(type >= 0 && type < Expert::kStructureTypes) ? type : 0];
}

void ClickType(SExpertState& s, int type) {
    if (type < 0 || type >= Expert::kStructureTypes) return;
    // Clamped so that a stored structureType outside the range still indexes inside the array.
    const int current = std::clamp(s.structureType, 0, Expert::kStructureTypes - 1);
    // The current type's own button unchecks itself before the click is handled.
    const int old = type == current ? 0 : current;
    // The save must come before the load. When type equals old, the same values go out and come
    // straight back.
    s.structureTypeValues[size_t(old)] = s.structureValues;
    s.structureValues = s.structureTypeValues[size_t(type)];
    s.structureType = type;
}

void SliderMoved(SExpertState& s) {
    const int current = std::clamp(s.structureType, 0, Expert::kStructureTypes - 1);
    s.structureTypeValues[size_t(current)] = s.structureValues;
}

bool ToZero(SExpertState& s) {
    // This is an exact float comparison, so a value like 0.0001 still counts as not zero and gets
    // reset.
    if (std::all_of(s.structureValues.begin(), s.structureValues.end(), [](float v) { return v == 0.0f; })) return false;
    s.structureValues.fill(0.0f);
    return true;
}

bool ToFull(SExpertState& s) {
    // Any value below 1 triggers the fill. When every value is at least 1, nothing changes, so
    // values above 1 survive only in that case.
    if (std::none_of(s.structureValues.begin(), s.structureValues.end(), [](float v) { return v < 1.0f; })) return false;
    s.structureValues.fill(1.0f);
    return true;
}

}  // namespace Structure
