/*
 * Describes the six mask types and answers which of them and which of their slots the mask window
 * offers. Each query goes through SePa_TypeInfo, which checks the type's range and falls back to
 * kNoType, whose slot count of 0 turns every slot loop into an empty one. Enabled turns a (type,
 * index) pair into a global slot number and asks CSePa_MaskDescription whether that slot is on.
 * Slot counting, the choice of type buttons and the slot rows are all built on that one test.
 */
#include "SlotRules.h"

#include <QtGlobal>

#include "engine/core/HelperBuffers.h"
#include "painter/engine/PainterRecords.h"

namespace {

// Indexed by type number; each row holds the slot count, the type's flag bit, the icon name and
// the tooltip key. For example, Composite (type 1) has 4 slots and flag 4.
const SSePa_TypeInfo kTypes[6] = {
    {15, 1, "SP_ModeEffects", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Standard")},
    {4, 4, "SP_ModeComposite", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Composite")},
    {16, 8, "SP_ModeTexture", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Texture")},
    {1, 32, "SP_Mode3D", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select 3D")},
    {8, 2, "SP_ModeColorFilter", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Colorfilter")},
    {5, 16, "SP_ModeColorize", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Colorize")},
};
// Returned for any type outside 0..5; its slot count of 0 keeps callers from reading any slot.
const SSePa_TypeInfo kNoType{0, 0, "", ""};

// Display position i shows Standard slot kStandardOrder[i], and every id 0..14 appears once, so
// slot 14 heads the list and slot 6 ends it.
constexpr int kStandardOrder[15] = {14, 0, 12, 13, 1, 2, 5, 3, 4, 7, 8, 9, 10, 11, 6};

// Indexed by slot id, not display position; the 15 entries match the Standard type's slot count.
const char* const kStandardCaptions[15] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_originalblend"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_hueshift"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_sharpen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_blur"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_redeyes"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_beauty"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_effectblend_quietra"),
};
// Indexed by slot id; the eight entries match the Colorfilter type's slot count.
const char* const kFilterCaptions[8] = {
    "mask_colorfilter_red", "mask_colorfilter_orange", "mask_colorfilter_yellow", "mask_colorfilter_yellow_green",
    "mask_colorfilter_green", "mask_colorfilter_cyan", "mask_colorfilter_blue", "mask_colorfilter_purple",
};

// A slot counts as enabled only if its global slot number, derived from type and index, is
// enabled.
bool Enabled(int type, int index) {
    return CSePa_MaskDescription::sIsSlotEnabled(CSePa_MaskDescription::sSlotNumber(type, index));
}

}  // namespace

const SSePa_TypeInfo& SePa_TypeInfo(int type) { return type >= 0 && type < 6 ? kTypes[type] : kNoType; }

int SePa_NumEnabled(int type) {
    int n = 0;
    // An unknown type has a slot count of 0, so it yields 0 enabled slots.
    for (int i = 0; i < SePa_TypeInfo(type).slotCount; ++i) n += Enabled(type, i) ? 1 : 0;
    return n;
}

SSePa_ShownTypes SePa_ShownTypes(int typeFlags) {
    SSePa_ShownTypes s;
    bool qualifies[6] = {};
    for (int t = 0; t < 6; ++t) {
        const int flag = kTypes[t].flag;
        // Every bit of the type's flag must be set in typeFlags. For example, typeFlags 5 (1|4)
        // lets Standard and Composite qualify if they have enabled slots, giving count 2 and first
        // 0.
        qualifies[t] = SePa_NumEnabled(t) > 0 && (typeFlags & flag) == flag;
        if (!qualifies[t]) continue;
        // The post-increment makes `first` take only the lowest qualifying type.
        if (s.count++ == 0) s.first = t;
    }
    if (s.count == 0) throw Helper::CExceptionInvalidParameter();
    // With a single qualifying type, all buttons stay false because there is nothing to choose
    // between.
    if (s.count >= 2)
        for (int t = 0; t < 6; ++t) s.button[t] = qualifies[t];
    return s;
}

std::vector<int> SePa_SubTypeRows(int type) {
    std::vector<int> rows;
    const int n = SePa_TypeInfo(type).slotCount;
    for (int i = 0; i < n; ++i) {
        // Only Standard is reordered; other types list their ids in ascending order. If Standard
        // slot 14 is disabled, the rows start 0, 12, 13.
        const int s = type == 0 ? kStandardOrder[i] : i;
        if (Enabled(type, s)) rows.push_back(s);
    }
    return rows;
}

QString SePa_SubTypeCaption(int type, int index) {
    const QString unknown = QStringLiteral("___UNKNOWN___");
    // The bound comes from the type's slot count, so an unknown type (count 0) always gets the
    // unknown key before any array is indexed.
    if (index < 0 || index >= SePa_TypeInfo(type).slotCount) return unknown;
    switch (type) {
        case 0: return QString::fromLatin1(kStandardCaptions[index]);
        // Keys are numbered from 1: index 0 gives "mask_composite_1".
        case 1: return QStringLiteral("mask_composite_%1").arg(index + 1);
        case 2: return QStringLiteral("mask_texture_%1").arg(index + 1);
        // The 3D type has one slot, so only index 0 reaches this line.
        case 3: return QStringLiteral("mask_3d_depth_map");
        case 4: return QString::fromLatin1(kFilterCaptions[index]);
        case 5: return QStringLiteral("mask_colorize_%1").arg(index + 1);
        default: return unknown;
    }
}
