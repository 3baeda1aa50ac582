// The geometry painter's model: set records read from and written to the picker, the pixel
// mapping, handle placement and pick radii, the mouse state machine and the 32-slot operations,
// driven by scripted mouse sequences.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>
#include <limits>

#include "GeometryTestPicker.h"
#include "views/GeometryModel.h"

namespace {

// Image rectangle 10..410 x 20..320 (401 x 301 pixels, W = 400, H = 300), frame 6 px around.
class GeometryModel : public ::testing::Test {
protected:
    // Every fixture test starts from these two rectangles, so the pixel numbers in the tests
    // follow from them: for example, a new set sits at 10 + 400 / 2 = 210 across and 20 + 300 / 2
    // = 170 down.
    void SetUp() override {
        Helper::SRangedRect image(10, 410, 20, 320);
        image.SetToFullRange();
        Helper::SRangedRect frame(4, 416, 14, 326);
        frame.SetToFullRange();
        geo.SetRects(image, frame);
    }
    // The three helpers fill the mouse record as position, acting button and held buttons. Press
    // acts with the left button and keeps it held. Release acts with it and leaves nothing held.
    // Move has no acting button and by default nothing held, which the hover checks need.
    static SGeometryMouse Move(QPoint p, Qt::MouseButtons held = Qt::NoButton) { return {p, Qt::NoButton, held}; }
    static SGeometryMouse Press(QPoint p) { return {p, Qt::LeftButton, Qt::LeftButton}; }
    static SGeometryMouse Release(QPoint p) { return {p, Qt::LeftButton, Qt::NoButton}; }
    // A set of the given pixel centre and half sizes, selected, handles placed.
    CGeometry& Place(int slot, QPoint centre, QPoint half) {
        CGeometry& g = geo.Slot(slot);
        g.Create(true);
        g.SetCenter(centre);
        g.SetSize(half);
        // UpdateHandles runs after centre, size and state are set, so handle positions and
        // visibility match the final rectangle.
        g.SetState(eGeoSelected);
        g.UpdateHandles();
        return g;
    }
    // Sums the counts over all slot spies, so a test checks how many selection signals the whole
    // container sent without caring which slot sent them.
    int SelectionSignals(std::vector<std::unique_ptr<QSignalSpy>>& spies) {
        int n = 0;
        for (auto& s : spies) n += int(s->count());
        return n;
    }
    // One spy per slot, held by unique_ptr because QSignalSpy is a QObject and cannot be copied
    // into the vector; the SIGNAL string form lets one helper serve any signal name.
    std::vector<std::unique_ptr<QSignalSpy>> SpyAll(const char* signal) {
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int i = 0; i < kGeometrySlots; ++i) spies.push_back(std::make_unique<QSignalSpy>(&geo.Slot(i), signal));
        return spies;
    }
    // A fresh container per test; SetUp gives it its rectangles before any test body runs.
    CGeometrySlots geo;
};

// The direction is rounded to the nearest whole number and kept only if it is 1 or 2: 1.4 gives 1,
// 1.6 and 2.49 give 2, while 0.4, 3.0, negatives, NaN, infinities and 1e30 all give 0.
TEST(GeometrySet, FloatsFromThePickerAreRoundedSanitisedAndClamped) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        float direction;
        int expected;
    } cases[] = {{1.0f, 1}, {1.4f, 1}, {1.6f, 2}, {2.0f, 2}, {2.49f, 2}, {3.0f, 0}, {0.4f, 0},
                 {-1.0f, 0}, {nan, 0}, {inf, 0}, {-inf, 0}, {1e30f, 0}};
    for (const Case& c : cases) {
        SGeometrySet s;
        const float in[8] = {c.direction, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
        s.FromFloats(in);
        EXPECT_EQ(s.direction, c.expected) << c.direction;
    }
    SGeometrySet s;
    // The seven values are clamped to 0..1: -0.5 and -inf become 0, 1.5 and +inf become 1, NaN
    // becomes 0, and 0.25 and 1.0 pass unchanged.
    const float in[8] = {1.0f, -0.5f, 1.5f, nan, inf, -inf, 0.25f, 1.0f};
    s.FromFloats(in);
    float out[8];
    s.ToFloats(out);
    const float expected[8] = {1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.25f, 1.0f};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(out[k], expected[k]) << k;
}

TEST_F(GeometryModel, WritingPutsDirectionAsFloatAndTheSevenValues) {
    CGeometryTestPicker picker;
    // A new subtractive set in slot 3 lands at floats 24..31, eight per slot: direction 2.0
    // followed by the seven default values.
    geo.Slot(3).Create(false);
    geo.Slot(3).WriteToPicker(&picker);
    const float sub[8] = {2.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(picker.values[24 + k], sub[k]) << k;
    // An empty slot writes 0.0 and whatever seven values it holds.
    geo.Slot(4).Values().centerX.SetValue(0.75f);
    // Filling with 9.0 first shows that slot 4, never created, still overwrites its direction with
    // 0.0 and its centerX at offset 6.
    std::fill(picker.values, picker.values + kGeometryFloats, 9.0f);
    geo.Slot(4).WriteToPicker(&picker);
    EXPECT_EQ(picker.values[32], 0.0f);
    EXPECT_EQ(picker.values[32 + 6], 0.75f);
    // Round trip through the picker.
    geo.Slot(3).WriteToPicker(&picker);
    // A second container reads the whole picker; the 9.0 left in untouched slots reads back as
    // direction 0, while slot 3 returns direction 2 and half width 0.25.
    CGeometrySlots other;
    other.LoadAllFromPicker(&picker);
    EXPECT_EQ(other.Slot(3).Values().direction, 2);
    EXPECT_FLOAT_EQ(other.Slot(3).Values().halfWidth.Value(), 0.25f);
}

TEST_F(GeometryModel, NewSetMapsToPixels) {
    CGeometry& g = geo.Slot(0);
    g.Create(true);
    EXPECT_EQ(g.GetCenter(), QPoint(10 + 200, 20 + 150));
    // The default half sizes are a quarter of the image: 0.25 × 400 = 100 and 0.25 × 300 = 75, so
    // the rectangle spans 110..310 by 95..245.
    EXPECT_EQ(g.GetSize(), QPoint(100, 75));
    const QRect r = g.GetRect().ToQRect();
    EXPECT_EQ(r, QRect(QPoint(110, 95), QPoint(310, 245)));
    // Centre and rectangle stay inside the image.
    g.SetCenter(QPoint(-50, 1000));
    EXPECT_EQ(g.GetCenter(), QPoint(10, 320));
    EXPECT_EQ(g.GetRect().ToQRect(), QRect(QPoint(10, 245), QPoint(110, 320)));
    EXPECT_EQ(g.GetColor(), QColor(128, 255, 128));
    // Inverting a set created with true changes its colour from green to red.
    g.Invert();
    EXPECT_EQ(g.GetColor(), QColor(255, 128, 128));
}

TEST_F(GeometryModel, HoverReachesThirtyPixelsFromTheCentre) {
    CGeometry& g = geo.Slot(0);
    g.Create(true);
    const QPoint c = g.GetCenter();
    struct Case {
        QPoint offset;
        EGeometryState expected;
    } cases[] = {{{30, 0}, eGeoHovered}, {{31, 0}, eGeoIdle}, {{18, 24}, eGeoHovered},
                 {{0, -30}, eGeoHovered}, {{22, 22}, eGeoIdle}};
    // Hover is a Euclidean distance test against 30: (18, 24) is exactly 30 away and hovers, (22,
    // 22) is about 31.1 away and does not, nor does (31, 0).
    for (const Case& k : cases) {
        g.MouseMove(Move(c + k.offset));
        EXPECT_EQ(g.State(), k.expected) << k.offset.x() << "," << k.offset.y();
    }
    // No hover while a button is held.
    g.SetState(eGeoIdle);
    // With the left button held, an idle set stays idle even with the pointer on its centre.
    g.MouseMove(Move(c, Qt::LeftButton));
    EXPECT_EQ(g.State(), eGeoIdle);
}

TEST_F(GeometryModel, HandleVisibilityAndPickRadius) {
    // Half width 10: the top corners are 20 px apart; the top edge handle is hidden (10 <= 42).
    CGeometry& g = Place(0, QPoint(200, 170), QPoint(10, 100));
    // Handle 0 is the top-left corner, at centre minus half size: (200 - 10, 170 - 100) = (190,
    // 70); handle 4 is the left edge handle.
    const auto& h = g.Handles();
    EXPECT_TRUE(h[0].visible && h[1].visible && h[4].visible);
    EXPECT_FALSE(h[5].visible);
    EXPECT_EQ(QPoint(h[0].x, h[0].y), QPoint(190, 70));
    EXPECT_EQ(g.PickRadius(0), 10);  // 20 / 2 - 1 = 9, at least 10
    Place(0, QPoint(200, 170), QPoint(20, 100));
    EXPECT_EQ(g.PickRadius(0), 19);  // 40 / 2 - 1
    EXPECT_EQ(g.PickRadius(4), 10);  // left edge: 20 from the centre
    // A large shape: the corner's neighbours are far away, the radius stops at 30.
    Place(0, QPoint(200, 170), QPoint(150, 140));
    EXPECT_EQ(g.PickRadius(0), 30);
}

TEST_F(GeometryModel, BorderNeedsTwentyTwoPixels) {
    // Right and bottom sides pushed against the image border (410, 320).
    struct Case {
        int distance;
        bool rightVisible;
    } cases[] = {{22, true}, {21, false}};
    for (const Case& c : cases) {
        // The rectangle is cut at the border, so its right and bottom sides end d pixels from the
        // centre: the bottom-right corner shows at d = 22 and hides at d = 21, while the top-left
        // corner, 40 pixels inside, stays visible.
        CGeometry& g = Place(0, QPoint(410 - c.distance, 320 - c.distance), QPoint(40, 40));
        EXPECT_EQ(g.GetRect().Right(), 410);
        EXPECT_EQ(g.Handles()[2].visible, c.rightVisible) << c.distance;  // bottom-right corner
        EXPECT_TRUE(g.Handles()[0].visible);                              // top-left, inside
    }
    // Away from the border 10 pixels are enough; 9 are not.
    EXPECT_TRUE(Place(0, QPoint(200, 170), QPoint(10, 10)).Handles()[0].visible);
    EXPECT_FALSE(Place(0, QPoint(200, 170), QPoint(9, 9)).Handles()[0].visible);
    // The only visible handle reacts up to 30 pixels away.
    CGeometry& lone = Place(0, QPoint(410 - 15, 320 - 15), QPoint(15, 15));
    EXPECT_TRUE(lone.Handles()[0].visible);
    EXPECT_FALSE(lone.Handles()[1].visible || lone.Handles()[2].visible || lone.Handles()[3].visible);
    EXPECT_EQ(lone.PickRadius(0), 30);
}

TEST_F(GeometryModel, DraggingTheLeftHandlePastTheCentreStopsAtElevenPixels) {
    // Centre 210 with half width 100 puts the left edge handle at (110, 170); the press lands 3, 2
    // pixels off it, inside its pick radius.
    CGeometry& g = Place(0, QPoint(210, 170), QPoint(100, 75));
    QSignalSpy updated(&g, &CGeometry::SigUpdateGeometry);
    const QPoint left(110, 170);  // left edge handle
    g.MouseMove(Move(left + QPoint(3, 2)));
    ASSERT_TRUE(g.Handles()[4].hovered);
    g.MousePress(Press(left + QPoint(3, 2)));
    EXPECT_EQ(g.State(), eGeoResizing);
    // The grab offset (3, 2) is kept, so the pointer at 153 puts the edge at 150 and the half
    // width becomes 210 - 150 = 60 on both sides.
    g.MouseMove(Move(QPoint(150, 170) + QPoint(3, 2), Qt::LeftButton));
    EXPECT_EQ(g.GetSize(), QPoint(60, 75));  // symmetric about the centre
    // Moving past the centre would make the width negative; the half width stops at 11 and the
    // centre does not shift.
    g.MouseMove(Move(QPoint(260, 170), Qt::LeftButton));
    EXPECT_EQ(g.GetSize(), QPoint(11, 75));
    EXPECT_EQ(g.GetCenter(), QPoint(210, 170));
    // SigUpdateGeometry waits for the release, so a drag sends one update, not one per move.
    EXPECT_EQ(updated.count(), 0);
    g.MouseRelease(Release(QPoint(260, 170)));
    EXPECT_EQ(g.State(), eGeoSelected);
    EXPECT_EQ(updated.count(), 1);
}

TEST_F(GeometryModel, PressSelectsMovesAndReleases) {
    CGeometry& a = geo.Slot(0);
    CGeometry& b = geo.Slot(1);
    a.Create(true);
    b.Create(false);
    b.SetCenter(QPoint(220, 170));  // 10 px right of a's centre (210, 170)
    auto selection = SpyAll(SIGNAL(SigSelectionChanged()));
    QSignalSpy updated(&b, &CGeometry::SigUpdateGeometry);
    // Both centres are within reach: the lower slot wins.
    geo.MouseMove(Move(QPoint(215, 170)));
    EXPECT_EQ(a.State(), eGeoHovered);
    EXPECT_EQ(b.State(), eGeoHovered);
    // The press selects slot 0 alone, puts it in the moving state and drops slot 1 to idle; one
    // selection signal goes out across all slots.
    geo.MousePress(Press(QPoint(215, 170)));
    EXPECT_EQ(a.State(), eGeoMoving);  // the press goes on as a press on the selected set
    EXPECT_EQ(b.State(), eGeoIdle);
    EXPECT_EQ(SelectionSignals(selection), 1);
    // The drag adds the pointer's change (10, 10) to the centre: (210, 170) becomes (220, 180).
    geo.MouseMove(Move(QPoint(225, 180), Qt::LeftButton));
    EXPECT_EQ(a.GetCenter(), QPoint(220, 180));
    geo.MouseRelease(Release(QPoint(225, 180)));
    EXPECT_EQ(a.State(), eGeoSelected);
    EXPECT_EQ(a.DragOffset(), QPoint());
    EXPECT_EQ(geo.GetSelectedIndex(), 0);
    // This spy watches slot 1, which never moved, so its count stays zero.
    EXPECT_EQ(updated.count(), 0);
    // b is hovered after the release (its centre is 11 px away); after moving off, a press
    // outside the selected shape deselects it without a signal.
    EXPECT_EQ(b.State(), eGeoHovered);
    geo.MouseMove(Move(QPoint(400, 30)));
    geo.MousePress(Press(QPoint(400, 30)));
    EXPECT_EQ(a.State(), eGeoIdle);
    EXPECT_EQ(geo.GetSelectedIndex(), -1);
    EXPECT_EQ(SelectionSignals(selection), 1);
    // Empty slots and other buttons are ignored.
    a.SetState(eGeoSelected);
    // A right-button press neither deselects the selected set nor touches the empty slot 5.
    geo.MousePress({QPoint(210, 170), Qt::RightButton, Qt::RightButton});
    EXPECT_EQ(a.State(), eGeoSelected);
    EXPECT_EQ(geo.Slot(5).State(), eGeoIdle);
}

TEST_F(GeometryModel, DeleteClosesTheGapAndSelectsTheLastSet) {
    for (int i = 0; i < 5; ++i) {
        geo.AddGeometry(true);
        // Each set gets its own centerX, 0.1 to 0.5, so the order after the delete shows which
        // sets shifted.
        geo.Slot(i).Values().centerX.SetValue(0.1f * float(i + 1));
    }
    geo.DeselectAll();
    geo.Slot(2).SetState(eGeoSelected);
    auto selection = SpyAll(SIGNAL(SigSelectionChanged()));
    // Deleting slot 2 shifts slots 3 and 4 down and empties slot 4; the selection goes to the last
    // active set, slot 3, which sends one selection signal.
    geo.DeleteSelected();
    EXPECT_EQ(geo.CountActive(), 4);
    EXPECT_EQ(geo.GetSelectedIndex(), 3);
    EXPECT_EQ(selection[3]->count(), 1);
    const float expected[4] = {0.1f, 0.2f, 0.4f, 0.5f};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(geo.Slot(i).Values().centerX.Value(), expected[i]) << i;
    EXPECT_FALSE(geo.Slot(4).IsActive());

    CGeometrySlots one;
    one.AddGeometry(false);
    QSignalSpy only(&one.Slot(0), &CGeometry::SigSelectionChanged);
    // Deleting the only set leaves nothing to select, so no selection signal goes out and the
    // index becomes -1.
    one.DeleteSelected();
    EXPECT_EQ(one.CountActive(), 0);
    EXPECT_EQ(one.GetSelectedIndex(), -1);
    EXPECT_EQ(only.count(), 0);
    one.DeleteSelected();  // nothing selected: nothing happens
    EXPECT_EQ(one.CountActive(), 0);
}

TEST_F(GeometryModel, AddAndDuplicateStopAtThirtyTwoSets) {
    geo.AddGeometry(true);
    geo.Slot(0).Values().centerX.SetValue(0.2f);
    geo.Slot(0).Values().shape.SetValue(0.9f);
    // The duplicate lands in the next slot and becomes selected; it keeps the shape 0.9 but takes
    // centerX 0.5 rather than the source's 0.2.
    geo.DuplicateSelected();
    EXPECT_EQ(geo.GetSelectedIndex(), 1);
    EXPECT_FLOAT_EQ(geo.Slot(1).Values().shape.Value(), 0.9f);
    EXPECT_FLOAT_EQ(geo.Slot(1).Values().centerX.Value(), 0.5f);
    while (geo.HasEmptySlot()) geo.AddGeometry(false);
    // Filling every slot leaves the last added set, slot 31, selected.
    EXPECT_EQ(geo.CountActive(), 32);
    EXPECT_EQ(geo.GetSelectedIndex(), 31);
    // With no empty slot, Add and Duplicate change nothing: the count stays 32 and the selection
    // stays on slot 31.
    geo.AddGeometry(true);
    geo.DuplicateSelected();
    EXPECT_EQ(geo.CountActive(), 32);
    EXPECT_EQ(geo.GetSelectedIndex(), 31);
    EXPECT_EQ(geo.Slot(31).Values().direction, 2);
    // InvertAll swaps directions 1 and 2 in every set: slot 0, added with true, becomes 2, and
    // slot 31, added with false, becomes 1.
    geo.InvertAll();
    EXPECT_EQ(geo.Slot(0).Values().direction, 2);
    EXPECT_EQ(geo.Slot(31).Values().direction, 1);
}

TEST_F(GeometryModel, NextAndPreviousWrap) {
    for (int i = 0; i < 3; ++i) geo.AddGeometry(true);
    struct Case {
        int selected;
        bool next;
        int expected;
    } cases[] = {{2, true, 0}, {0, false, 2}, {-1, false, 2}, {-1, true, 0}, {1, true, 2}, {1, false, 0}};
    for (const Case& c : cases) {
        // Each case starts with nothing selected. Next after the last set wraps to 0, and previous
        // from 0 wraps to 2. With nothing selected, next picks the first set and previous the
        // last.
        geo.DeselectAll();
        if (c.selected >= 0) geo.Slot(c.selected).SetState(eGeoSelected);
        geo.SelectOther(c.next);
        EXPECT_EQ(geo.GetSelectedIndex(), c.expected) << c.selected << (c.next ? " next" : " previous");
    }
}

TEST_F(GeometryModel, MoveSelectedOnlyInTheSelectedState) {
    geo.AddGeometry(true);
    // The added set is selected at (210, 170), so the move of (5, -5) lands it at (215, 165).
    geo.MoveSelected(5, -5);
    EXPECT_EQ(geo.Slot(0).GetCenter(), QPoint(215, 165));
    geo.Slot(0).SetState(eGeoMoving);
    // In the moving state the same call leaves the centre where it was.
    geo.MoveSelected(5, 0);
    EXPECT_EQ(geo.Slot(0).GetCenter(), QPoint(215, 165));
}

TEST_F(GeometryModel, WriteAllResetsThePickerAndWritesEverySlot) {
    CGeometryTestPicker picker;
    // Prefilling 0.7 shows which floats the write replaced: slot 0's direction 1.0, slot 1's
    // direction 0.0, and the last float, index 255 in slot 31, 0.0.
    std::fill(picker.values, picker.values + kGeometryFloats, 0.7f);
    geo.AddGeometry(true);
    geo.WriteAllToPicker(&picker);
    // One reset, then one set call per slot, 32 in all, empty slots included.
    EXPECT_EQ(picker.resets, 1);
    EXPECT_EQ(picker.setCalls, 32);
    EXPECT_EQ(picker.values[0], 1.0f);
    EXPECT_EQ(picker.values[8], 0.0f);
    EXPECT_EQ(picker.values[255], 0.0f);
    // The overlay holds only what the display mode shows.
    float overlay[kGeometryFloats];
    geo.DeselectAll();
    // With the only set deselected, mode 1 leaves its direction at 0 in the overlay, while mode 2
    // writes it as 1.
    geo.WriteOverlay(overlay, 1);
    EXPECT_EQ(overlay[0], 0.0f);
    geo.WriteOverlay(overlay, 2);
    EXPECT_EQ(overlay[0], 1.0f);
}

TEST_F(GeometryModel, LayoutLetterboxesAndPhaseWraps) {
    // Contents 0..212 x 0..111: view 201 x 100 holds a 2:1 picture 200 x 100 centred.
    EXPECT_FALSE(geo.Layout(11, 200, 100, 50));
    ASSERT_TRUE(geo.Layout(212, 111, 100, 50));
    const QRect r = geo.ImageRect().ToQRect();
    // The 6-pixel frame puts the image at (6, 6): the height 100 runs 6..105, and the width 200
    // ends near 205, with one pixel allowed for rounding.
    EXPECT_EQ(r.left(), 6);
    EXPECT_EQ(r.top(), 6);
    EXPECT_EQ(r.bottom(), 105);
    EXPECT_NEAR(r.right(), 205, 1);
    EXPECT_EQ(geo.FrameRect().ToQRect().topLeft(), QPoint(0, 0));
    // Phases 1500 and 700 sum to 2200, which comes back as 200; a step of -200 then brings it to
    // exactly 0.
    geo.AdvancePhase(1500.0f);
    geo.AdvancePhase(700.0f);
    EXPECT_FLOAT_EQ(geo.Phase(), 200.0f);
    geo.AdvancePhase(-200.0f);
    EXPECT_FLOAT_EQ(geo.Phase(), 0.0f);
}

}  // namespace
