// The paint strip's rules as plain functions: which painter mode and update each edit button
// gives, which brush record belongs to a slot, and which controls the current mode shows.
#pragma once

#include <vector>

#include "painter/engine/PainterRecords.h"

// Edit buttons 0..6 (add, add clip, subtract, subtract clip, smooth, pick, fill): painter modes
// 1, 2, 3, 4, 5, 6, 8 and update flags 4, 4, 4, 4, 4, 8, 0; any other id (no button) mode 0.
int SePa_EditMode(int buttonId);
unsigned SePa_EditFlags(int buttonId);

// The brush record of a slot: standard position p -> p, composite 15 + p, texture 19 + p, 3D 35,
// colour filter 36 + p, colourize 44 + p; any other description gives the last (fallback) record,
// reset to its defaults first.
CSePa_PaintParam& SePa_PaintParamFor(std::vector<CSePa_PaintParam>& params, const CSePa_MaskDescription& d);

struct SSePa_PaintVisibility {
    bool editEnabled = false;
    int modeButtons = 0;  // 0 none, 1 brush-mode buttons, 2 pick-mode buttons
    int sizeCapsule = 0;  // 0 none, 1 size slider, 2 tolerance slider
    bool opacity = false;
    bool edgeDetect = false;
    bool softness = false;
    bool operator==(const SSePa_PaintVisibility&) const = default;
};
// page: the central page shown (0 the painting view); mode: the painter's mode.
SSePa_PaintVisibility SePa_PaintVisibility(int page, int mode, bool validSelection);
