// The paint strip's and the slot choice's rules: modes and flags of the edit buttons, the brush
// record of each slot, which controls each mode shows, the offered types and the slot rows.
#include <gtest/gtest.h>

#include "engine/core/HelperBuffers.h"
#include "painter/panels/PaintRules.h"
#include "painter/panels/SlotRules.h"

// The two tables are read side by side: button ids 0 to 4 give modes 1 to 5 with flags 4, id 5
// gives mode 6 with flags 8, and id 6 jumps to mode 8 with no flags, so no button id here yields
// mode 7.
TEST(PainterPaintRules, EditButtonsGiveModesAndFlags) {
    const int modes[7] = {1, 2, 3, 4, 5, 6, 8};
    const unsigned flags[7] = {4, 4, 4, 4, 4, 8, 0};
    for (int id = 0; id < 7; ++id) {
        EXPECT_EQ(SePa_EditMode(id), modes[id]) << id;
        EXPECT_EQ(SePa_EditFlags(id), flags[id]) << id;
    }
    // Ids below 0 or past 6 must give mode 0; their flags are not checked.
    for (int id : {-1, 7, 100}) EXPECT_EQ(SePa_EditMode(id), 0) << id;
}

TEST(PainterPaintRules, RecordOfEachSlot) {
    // The 50 records lie kind after kind in consecutive blocks: Standard 0..14 at 0..14, Composite
    // 0..3 at 15..18, Texture 0..15 at 19..34, the single 3D slot at 35, Colorfilter 0..7 at
    // 36..43, Colorize 0..4 at 44..48, leaving index 49 as the fallback. Example: {eMK_Texture,
    // 15} is 19 + 15 = 34.
    std::vector<CSePa_PaintParam> params = SePa_MakePaintParams();
    ASSERT_EQ(params.size(), 50u);
    struct Case {
        int kind, position, record;
    };
    const Case cases[] = {
        {eMK_Standard, 0, 0},     {eMK_Standard, 14, 14},   {eMK_Composite, 0, 15}, {eMK_Composite, 3, 18},
        {eMK_Texture, 0, 19},     {eMK_Texture, 15, 34},    {eMK_3D, 0, 35},        {eMK_Colorfilter, 0, 36},
        {eMK_Colorfilter, 7, 43}, {eMK_Colorize, 0, 44},    {eMK_Colorize, 4, 48},
    };
    // Addresses are compared, not values, so the lookup must hand back a reference into params
    // itself, and edits made through it stay in the vector.
    for (const Case& c : cases)
        EXPECT_EQ(&SePa_PaintParamFor(params, {c.kind, c.position}), &params[size_t(c.record)]) << c.kind << "/" << c.position;
    // Anything else: the fallback record, reset to its defaults every time.
    params.back().fSizeRel = 0.9f;
    // Each lookup here must return the last record, already back at its default size, although the
    // previous pass left 0.9 in it. The four descriptions are both negative, 3D position 1 (only 0
    // exists), Standard 15 (one past 14) and kind 6, which is not among the kinds in the table.
    for (const CSePa_MaskDescription d : {CSePa_MaskDescription{-1, -1}, CSePa_MaskDescription{eMK_3D, 1},
                                          CSePa_MaskDescription{eMK_Standard, 15}, CSePa_MaskDescription{6, 0}}) {
        CSePa_PaintParam& r = SePa_PaintParamFor(params, d);
        EXPECT_EQ(&r, &params.back());
        EXPECT_FLOAT_EQ(r.fSizeRel, 0.4950505f);
        r.fSizeRel = 0.9f;
    }
    // The red-eye slot's own brush.
    EXPECT_FLOAT_EQ(SePa_PaintParamFor(params, {eMK_Standard, 12}).fSizeRel, 0.14151515f);
    // Standard position 12 has its own size and opacity, both different from the fallback's
    // default size of 0.4950505.
    EXPECT_FLOAT_EQ(SePa_PaintParamFor(params, {eMK_Standard, 12}).fOpacityRel, 0.75f);
}

// The table shows that the edit buttons are enabled only on page 0 with a selection. Modes 1 and 5
// show everything, mode 6 gives the value 2 to the mode buttons and the size capsule, mode 8 shows
// only opacity, and modes 0 and 7 show nothing. Without a selection only the first field changes,
// and pages 1 and 2 hide every control.
TEST(PainterPaintRules, VisibilityByMode) {
    struct Case {
        int page, mode;
        bool selection;
        SSePa_PaintVisibility v;
    };
    // {edit enabled, mode buttons, size capsule, opacity, edge, softness}
    const Case cases[] = {
        {0, 0, true, {true, 0, 0, false, false, false}},
        {0, 1, true, {true, 1, 1, true, true, true}},
        {0, 5, true, {true, 1, 1, true, true, true}},
        {0, 6, true, {true, 2, 2, false, false, false}},
        {0, 8, true, {true, 0, 0, true, false, false}},
        {0, 7, true, {true, 0, 0, false, false, false}},
        {0, 1, false, {false, 1, 1, true, true, true}},
        {1, 1, true, {false, 0, 0, false, false, false}},  // the texture selector is shown
        {2, 6, true, {false, 0, 0, false, false, false}},
    };
    // The whole struct is compared at once, so SSePa_PaintVisibility must have an operator==.
    for (const Case& c : cases) EXPECT_EQ(SePa_PaintVisibility(c.page, c.mode, c.selection), c.v) << c.page << "/" << c.mode;
}

// Only types 0 and 1 have enabled rows (11 and 4); type 6, one past the last, counts 0 like the
// types that exist but offer nothing.
TEST(PainterSlotRules, OnlyStandardAndCompositeAreOffered) {
    const int enabled[6] = {11, 4, 0, 0, 0, 0};
    for (int t = 0; t < 6; ++t) EXPECT_EQ(SePa_NumEnabled(t), enabled[t]) << t;
    EXPECT_EQ(SePa_NumEnabled(6), 0);

    // 63 allows all six types, yet only two are offered; the first of them, type 0, is
    // preselected, and only those two get a button.
    const SSePa_ShownTypes all = SePa_ShownTypes(63);
    EXPECT_EQ(all.count, 2);
    EXPECT_EQ(all.first, 0);
    const bool buttons[6] = {true, true, false, false, false, false};
    for (int t = 0; t < 6; ++t) EXPECT_EQ(all.button[t], buttons[t]) << t;
    // One allowed type: selected, but no button at all.
    for (int flags : {1, 4, 1 | 8 | 32}) {
        // With only flags 4 the single type is 1; any set containing bit value 1 gives type 0,
        // even with bits 8 and 32 also set. Sets made only of other bits, including 0, throw
        // instead of returning an empty choice.
        const SSePa_ShownTypes one = SePa_ShownTypes(flags);
        EXPECT_EQ(one.count, 1) << flags;
        EXPECT_EQ(one.first, flags == 4 ? 1 : 0) << flags;
        for (bool b : one.button) EXPECT_FALSE(b) << flags;
    }
    // None offered: an invalid parameter.
    for (int flags : {0, 2, 8, 16, 32, 2 | 8 | 16 | 32}) EXPECT_THROW(SePa_ShownTypes(flags), Helper::CExceptionInvalidParameter) << flags;
}

TEST(PainterSlotRules, RowsAndCaptions) {
    // Type 0's rows follow display order, not index order: 14, 12 and 13 come first, then 1..4 and
    // 8..11. Indices 0, 5, 6 and 7 are left out, giving 11 rows, which matches SePa_NumEnabled(0).
    EXPECT_EQ(SePa_SubTypeRows(0), (std::vector<int>{14, 12, 13, 1, 2, 3, 4, 8, 9, 10, 11}));
    EXPECT_EQ(SePa_SubTypeRows(1), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(SePa_SubTypeRows(2).empty());
    EXPECT_TRUE(SePa_SubTypeRows(-1).empty());
    struct Case {
        int type, index;
        const char* key;
    };
    const Case cases[] = {
        {0, 1, "mask_standard_expose_pos"},       {0, 2, "mask_standard_expose_neg"},
        {0, 14, "mask_standard_effectblend_quietra"}, {0, 12, "mask_standard_redeyes"},
        {1, 0, "mask_composite_1"},               {1, 3, "mask_composite_4"},
        {2, 15, "mask_texture_16"},               {3, 0, "mask_3d_depth_map"},
        {4, 3, "mask_colorfilter_yellow_green"},  {5, 4, "mask_colorize_5"},
        {0, 15, "___UNKNOWN___"},                 {1, 4, "___UNKNOWN___"},
        {6, 0, "___UNKNOWN___"},                  {0, -1, "___UNKNOWN___"},
    };
    // Captions exist for every valid index of every kind, even kinds that offer no rows (texture
    // 15, 3D 0). Composite captions count from 1, so index 0 gives "mask_composite_1". An index or
    // type out of range gives "___UNKNOWN___".
    for (const Case& c : cases) EXPECT_EQ(SePa_SubTypeCaption(c.type, c.index), QString(c.key)) << c.type << "/" << c.index;
}
