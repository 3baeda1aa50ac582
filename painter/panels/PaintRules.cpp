/*
 * Holds the paint strip's fixed rules: two parallel tables turn an edit button id into a painter
 * mode and update flags, a slot lookup picks a brush record with a reset fallback, and a
 * visibility rule picks the controls.
 */
#include "PaintRules.h"

namespace {
// The index is the button id; no button gives mode 7.
constexpr int kModes[7] = {1, 2, 3, 4, 5, 6, 8};
constexpr unsigned kFlags[7] = {4, 4, 4, 4, 4, 8, 0};
}  // namespace

int SePa_EditMode(int id) { return id >= 0 && id < 7 ? kModes[id] : 0; }
unsigned SePa_EditFlags(int id) { return id >= 0 && id < 7 ? kFlags[id] : 0; }

CSePa_PaintParam& SePa_PaintParamFor(std::vector<CSePa_PaintParam>& params, const CSePa_MaskDescription& d) {
    const int slot = CSePa_MaskDescription::sSlotNumber(d.kind, d.index);
    // The last element is kept as the fallback, so a slot must be below size - 1. Example: with 10
    // records, slots 0 to 8 map directly, while -1 or 9 and above get params[9], reset first.
    if (slot >= 0 && size_t(slot) + 1 < params.size()) return params[size_t(slot)];
    CSePa_PaintParam& fallback = params.back();
    fallback.Reset();
    return fallback;
}

SSePa_PaintVisibility SePa_PaintVisibility(int page, int mode, bool validSelection) {
    SSePa_PaintVisibility v;
    // Nothing but the edit buttons' state depends on mode off page 0, and there everything is
    // hidden.
    const bool draw = page == 0 && mode >= 1 && mode <= 5;
    const bool pick = page == 0 && mode == 6;
    const bool fill = page == 0 && mode == 8;
    v.editEnabled = page == 0 && validSelection;
    v.modeButtons = draw ? 1 : (pick ? 2 : 0);
    v.sizeCapsule = draw ? 1 : (pick ? 2 : 0);
    v.opacity = draw || fill;
    v.edgeDetect = v.softness = draw;
    return v;
}
