// The mask container: slot ids and the offered slots, creation at a size, undo and redo of the
// selected slot, copy and paste, and the overlay that a dab renders only around its square.
#include <gtest/gtest.h>

#include "FakeHost.h"
#include "engine/core/HelperBuffers.h"
#include "painter/model/PainterModel.h"

namespace {

constexpr int W = 40, H = 30;

struct Opened {
    CFakePainterHost host{W, H};
    CSePa_PainterModel model{&host};
    CSePa_MaskContainer& masks = model.Masks();
    Opened() {
        masks.tCreateMasks(QSize(W, H));
        masks.Activate();
    }
    void Select(int kind, int index) { masks.OnSelectMask({kind, index}); }
    // One change of the selected mask as the painter makes it: an undo step, then every value v.
    void Change(uint16_t v) {
        masks.StoreUndo(true);
        std::fill(masks.SelectedMask(), masks.SelectedMask() + W * H, v);
    }
    uint16_t Value() { return masks.SelectedMask()[W * H / 2]; }
};

}  // namespace

TEST(PainterMaskIds, IdsIndicesAndTheOfferedSlots) {
    struct Case {
        int kind, id;
        bool enabled;
        int index;
    };
    const Case cases[] = {
        {0, 0, false, 0},   {0, 1, true, 1},    {0, 4, true, 4},   {0, 5, false, 5},
        {0, 7, false, 7},   {0, 8, true, 8},    {0, 14, true, 14}, {0, 15, false, -1},
        {1, 100, true, 0},  {1, 103, true, 3},  {1, 104, false, -1}, {1, 0, false, -1},
        {2, 0, false, -1},  {3, 0, false, -1},  {6, 1, false, -1}, {-1, -1, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " / " << c.id);
        EXPECT_EQ(CSePa_MaskDescription::sIsEnabled(c.kind, c.id), c.enabled);
        EXPECT_EQ(CSePa_MaskDescription::sGetIndex(c.kind, c.id), c.index);
        if (c.index >= 0) EXPECT_EQ(CSePa_MaskDescription::sGetId(c.kind, c.index), c.id);
    }
    EXPECT_EQ(CSePa_MaskDescription::sGetId(1, 4), -1);
    EXPECT_EQ(CSePa_MaskDescription::sGetId(2, 0), -1);
    // The state offers eleven standard and four composite slots, also after a clear.
    SSePa_PainterState st;
    st.enabled.fill(true);
    st.Clear();
    EXPECT_EQ(std::count(st.enabled.begin(), st.enabled.end(), true), 15);
    EXPECT_FALSE(st.enabled[0]);
    EXPECT_FALSE(st.enabled[5]);
    EXPECT_TRUE(st.enabled[CSePa_MaskDescription::sSlotNumber(eMK_Composite, 3)]);
    EXPECT_FALSE(st.enabled[CSePa_MaskDescription::sSlotNumber(eMK_Texture, 0)]);
}

TEST(PainterMasks, TheSameSizeKeepsMasksAnotherSizeDropsThem) {
    CFakePainterHost host(W, H);
    CSePa_PainterModel model(&host);
    CSePa_MaskContainer& masks = model.Masks();
    EXPECT_THROW(masks.Activate(), CSePa_ExceptionMasksNotAvailable);
    EXPECT_THROW(masks.tCreateMasks(QSize(0, 5)), Helper::CExceptionInvalidParameter);
    masks.tCreateMasks(QSize(W, H));
    SSePa_PainterState& st = model.State();
    st.masks[2][7] = 1234;
    st.maskParams[2].bOccupied = true;
    masks.tCreateMasks(QSize(W, H));
    EXPECT_EQ(st.masks[2][7], 1234);
    EXPECT_TRUE(st.maskParams[2].bOccupied);
    masks.tCreateMasks(QSize(W + 1, H));
    EXPECT_EQ(st.maskSize, QSize(W + 1, H));
    EXPECT_EQ(st.masks[2][7], 0);
    EXPECT_FALSE(st.maskParams[2].bOccupied);
    // An invalid or not offered slot is valid for the accessors, but a slot without storage
    // or an invalid one changes nothing.
    masks.Activate();
    masks.OnSelectMask({0, 99});
    EXPECT_FALSE(masks.HasValidSelection());
    EXPECT_FALSE(masks.InvertSelectedMask());
    EXPECT_EQ(masks.GetBuffer({0, 99}), nullptr);
}

TEST(PainterMasks, FourChangesUndoInReverseAFifthIsRefusedRedoReplays) {
    Opened o;
    o.Select(eMK_Standard, 2);
    for (uint16_t v : {1000, 2000, 3000, 4000}) o.Change(v);
    EXPECT_EQ(o.Value(), 4000);
    EXPECT_EQ(o.masks.UndoDepth(0), 4);
    // Undo: 3000, 2000, 1000, then the state before the first change.
    for (uint16_t v : {3000, 2000, 1000, 0}) {
        ASSERT_TRUE(o.masks.UndoRedo(0));
        EXPECT_EQ(o.Value(), v);
    }
    EXPECT_FALSE(o.masks.CanUndoRedo(0));
    EXPECT_FALSE(o.masks.UndoRedo(0));
    EXPECT_EQ(o.Value(), 0);
    for (uint16_t v : {1000, 2000, 3000, 4000}) {
        ASSERT_TRUE(o.masks.UndoRedo(1));
        EXPECT_EQ(o.Value(), v);
    }
    EXPECT_FALSE(o.masks.UndoRedo(1));
    // A fifth change drops the oldest step: four undos reach 1000, not 0.
    o.Change(5000);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(o.masks.UndoRedo(0));
    EXPECT_EQ(o.Value(), 1000);
    EXPECT_FALSE(o.masks.UndoRedo(0));
}

TEST(PainterMasks, AChangeAfterUndoOrOnAnotherSlotEmptiesTheHistory) {
    Opened o;
    o.Select(eMK_Standard, 2);
    o.Change(1000);
    o.Change(2000);
    ASSERT_TRUE(o.masks.UndoRedo(0));
    EXPECT_TRUE(o.masks.CanUndoRedo(1));
    o.Change(3000);  // after an undo: redo gone
    EXPECT_FALSE(o.masks.CanUndoRedo(1));
    EXPECT_TRUE(o.masks.CanUndoRedo(0));
    o.Select(eMK_Composite, 1);
    o.Change(7);
    o.Select(eMK_Standard, 2);
    EXPECT_FALSE(o.masks.CanUndoRedo(0));
    EXPECT_FALSE(o.masks.UndoRedo(0));
    EXPECT_EQ(o.Value(), 3000);
    // A geometry change empties it too.
    o.Change(4000);
    EXPECT_TRUE(o.masks.CanUndoRedo(0));
    ASSERT_TRUE(o.model.Mirror());
    EXPECT_FALSE(o.masks.CanUndoRedo(0));
}

TEST(PainterMasks, PasteModesCombineTheCopy) {
    const uint16_t copy[4] = {1000, 50000, 30000, 0};
    const uint16_t dest[4] = {2000, 40000, 30000, 65535};
    struct Case {
        int mode;
        uint16_t expect[4];
    };
    const Case cases[] = {
        {0, {1000, 50000, 30000, 0}},       // copy
        {1, {2000, 50000, 30000, 65535}},   // maximum
        {2, {1000, 40000, 30000, 0}},       // minimum
        {3, {1000, 10000, 0, 65535}},       // maximum minus minimum
        {9, {1000, 50000, 30000, 0}},       // any other mode copies
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Opened o;
        o.Select(eMK_Standard, 3);
        EXPECT_FALSE(o.masks.PasteToSelectedMask(0));  // nothing copied yet
        std::copy(copy, copy + 4, o.masks.SelectedMask());
        ASSERT_TRUE(o.masks.CopySelectedMask());
        EXPECT_TRUE(o.masks.IsCopyOfSelected());
        o.Select(eMK_Standard, 4);
        EXPECT_FALSE(o.masks.IsCopyOfSelected());
        std::copy(dest, dest + 4, o.masks.SelectedMask());
        ASSERT_TRUE(o.masks.PasteToSelectedMask(c.mode));
        EXPECT_EQ(std::vector<uint16_t>(o.masks.SelectedMask(), o.masks.SelectedMask() + 4),
                  std::vector<uint16_t>(c.expect, c.expect + 4));
        const SSePa_MaskBufferParam& p = o.masks.GetBufferParam({0, 4});
        EXPECT_TRUE(p.bOccupied && p.bActive);
    }
}

TEST(PainterMasks, InvertAndClearSetTheOccupiedFlag) {
    Opened o;
    o.Select(eMK_Standard, 9);
    o.masks.SelectedMask()[0] = 100;
    ASSERT_TRUE(o.masks.InvertSelectedMask());
    EXPECT_EQ(o.masks.SelectedMask()[0], 65435);
    EXPECT_EQ(o.masks.SelectedMask()[1], 65535);
    EXPECT_TRUE(o.masks.GetBufferParam({0, 9}).bOccupied);
    ASSERT_TRUE(o.masks.ClearSelectedMask());
    EXPECT_EQ(o.masks.SelectedMask()[0], 0);
    EXPECT_FALSE(o.masks.GetBufferParam({0, 9}).bOccupied);
}

TEST(PainterMasks, ADabRendersOnlyItsSquareAndTwoPixels) {
    Opened o;
    o.Select(eMK_Standard, 2);
    uint16_t* m = o.masks.SelectedMask();
    std::fill(m, m + W * H, uint16_t(65535));
    ASSERT_TRUE(o.masks.MarkSelectedMaskPainted(SSePa_BrushArea()));  // whole overlay
    SePa_Buffer32& overlay = o.masks.OverlayPixels();
    ASSERT_EQ(overlay.size(), size_t(W * H));
    EXPECT_NE(overlay[0], 0u);
    const uint32_t mark = 0x12345678u;
    std::fill(overlay.begin(), overlay.end(), mark);
    // Size 10 at (20, 12): half 5, square 15..24 x 7..16, with the margin 13..26 x 5..18.
    SSePa_BrushArea stamp;
    stamp.Set(QPoint(1, 1), QPoint(20, 12), 10, 10.0f / 1414.0f, std::vector<uint32_t>(1, 0));
    ASSERT_TRUE(stamp.IsValid());
    ASSERT_TRUE(o.masks.MarkSelectedMaskPainted(stamp));
    int wrong = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool inside = x >= 13 && x <= 26 && y >= 5 && y <= 18;
            wrong += (overlay[size_t(y) * W + x] != mark) != inside;
        }
    EXPECT_EQ(wrong, 0);
    // At the border the square is cut to the mask.
    std::fill(overlay.begin(), overlay.end(), mark);
    stamp.Set(QPoint(1, 1), QPoint(0, 0), 10, 10.0f / 1414.0f, std::vector<uint32_t>(1, 0));
    o.masks.MarkSelectedMaskPainted(stamp);
    EXPECT_NE(overlay[0], mark);
    EXPECT_NE(overlay[size_t(6) * W + 6], mark);
    EXPECT_EQ(overlay[size_t(7) * W + 7], mark);
    // An inactive slot shows nothing.
    o.masks.GetBufferParam({0, 2}).bActive = false;
    o.masks.RefreshOverlay();
    EXPECT_EQ(std::count(overlay.begin(), overlay.end(), 0u), W * H);
}
