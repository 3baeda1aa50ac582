// The slot choice's rules as plain functions: the six mask types with their slot counts and
// flags, which types the window offers for a set of type flags, the rows of a type's slot list
// (standard slots in their display order), and the caption keys of the slots.
#pragma once

#include <QString>
#include <vector>

struct SSePa_TypeInfo {
    int slotCount;
    int flag;
    const char* icon;
    const char* tooltip;  // key in the context CSePa_MaskControls
};
// Types 0..5: Standard, Composite, Texture, 3D, Colorfilter, Colorize.
const SSePa_TypeInfo& SePa_TypeInfo(int type);

// Enabled slots of a type (0 for any other value); a type is available with at least one.
int SePa_NumEnabled(int type);

struct SSePa_ShownTypes {
    int count = 0;       // types allowed by the flags and available
    int first = -1;      // the first of them
    bool button[6] = {}; // buttons shown: only when two or more types qualify
};
// Throws Helper::CExceptionInvalidParameter when no available type is allowed.
SSePa_ShownTypes SePa_ShownTypes(int typeFlags);

// The slot indices of a type's list, in display order, enabled slots only (standard: ids
// 14, 0, 12, 13, 1, 2, 5, 3, 4, 7, 8, 9, 10, 11, 6 with the disabled ones left out).
std::vector<int> SePa_SubTypeRows(int type);
// The caption key of a slot ("mask_standard_expose_pos", "mask_composite_1", ...;
// "___UNKNOWN___" for an id without one).
QString SePa_SubTypeCaption(int type, int index);
