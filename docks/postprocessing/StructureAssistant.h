// The structure assistant as plain values: eleven scene types, each naming up to four image
// classes with a caption, a groove colour and a display colour; the four class strengths and
// the smoothing as relative slider values; the strengths remembered per type so that switching
// back to a type restores them. Kept in SExpertState (structure* members).
#pragma once

#include <array>
#include <cstdint>

#include "docks/postprocessing/ExpertState.h"

namespace Structure {

struct SType {
    std::array<const char*, 4> captions;  // text keys, context ZyrPostProcessingDockWidget
    std::array<const char*, 4> grooves;   // "rrggbb" of each slider's groove end (null: unchanged)
    std::array<uint32_t, 4> colors;       // display colour of each class (0xRRGGBB)
    bool fourthShown;                     // the fourth slider (hidden for types 8 to 10)
};
// Type 0..10; any other index answers type 0.
const SType& Type(int type);
// A type button clicked: the class values are remembered under the type left (under type 0 when
// the current type's own button is clicked again) and the new type's remembered values come back.
// Out-of-range types change nothing.
void ClickType(SExpertState& s, int type);
// A class slider moved (values already in s.structureValues): remembered for the current type.
void SliderMoved(SExpertState& s);
// All four class sliders to 0 or to full; false (nothing to recalculate) when they already are.
// The remembered values are left alone until the type changes or a slider moves.
bool ToZero(SExpertState& s);
bool ToFull(SExpertState& s);

}  // namespace Structure
