// The crop frame's geometry: edge drags with the minimum size, centre crop and a fixed ratio,
// handles, moves at the border, keys and the relative rectangle. Unit 4 throughout, so the
// minimum crop side and handle size is 12 x 4 + 4 = 52 pixels and a handle catches within 12.
#include <gtest/gtest.h>

#include <cmath>

#include "batch/crop/CropFrame.h"

namespace {

struct SEdges {
    int left, top, right, bottom;
};

SEdges Edges(const SBoundedRect& r) { return {r.left, r.top, r.right, r.bottom}; }

void ExpectEdges(const SBoundedRect& r, SEdges e) {
    EXPECT_EQ(r.left, e.left);
    EXPECT_EQ(r.top, e.top);
    EXPECT_EQ(r.right, e.right);
    EXPECT_EQ(r.bottom, e.bottom);
}

// An area (the picture inside the label) with its right and bottom edges exclusive.
SBoundedRect Area(int left, int top, int right, int bottom) {
    SBoundedRect a;
    a.left = a.hMin = left;
    a.right = a.hMax = right;
    a.top = a.vMin = top;
    a.bottom = a.vMax = bottom;
    return a;
}

// A frame over the area, set up as after the first view update.
void Prepare(CCropFrame& f, const SBoundedRect& area, float ratio = -1.0f, bool centre = false) {
    f.settings.unit = 4;
    f.settings.ratio = ratio;
    f.settings.centerCrop = centre;
    f.Reset();
    f.SetImageRect(area);
    f.UpdateHandles();
}

// Hover, press, move through the points, and keep the button held (no release).
void Drag(CCropFrame& f, int hx, int hy, std::initializer_list<std::pair<int, int>> to) {
    f.MouseMove(hx, hy, false);
    f.MousePress(hx, hy, true);
    for (auto [x, y] : to) f.MouseMove(x, y, true);
}

}  // namespace

TEST(CropFrame, PictureRectStartingRectAndAspectLimits) {
    // Area 801 x 301: the picture rect is 0..800 x 0..300 (w 800, h 300).
    struct SCase {
        float ratio;
        SEdges start;
    } cases[] = {
        {-1.0f, {0, 0, 800, 300}},    // free: the picture
        {2.0f, {100, 0, 700, 300}},   // full height, width 600 centred
        {1.0f, {250, 0, 550, 300}},   // full height, width 300 centred
        {4.0f, {0, 50, 800, 250}},    // wider than the picture: full width, height 200
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.ratio);
        CCropFrame f;
        Prepare(f, Area(0, 0, 801, 301), c.ratio);
        ExpectEdges(f.PictureRect(), {0, 0, 800, 300});
        ExpectEdges(f.StartRect(), c.start);
        ExpectEdges(f.CropRect(), c.start);
        EXPECT_FLOAT_EQ(f.MinAspect(), 52.0f / 301.0f);
        EXPECT_FLOAT_EQ(f.MaxAspect(), 801.0f / 52.0f);
    }
    // A later view update leaves the crop alone.
    CCropFrame f;
    Prepare(f, Area(0, 0, 801, 301));
    f.MoveBy(0, 0);
    f.SetImageRect(Area(0, 0, 401, 101));
    ExpectEdges(f.PictureRect(), {0, 0, 800, 300});
}

TEST(CropFrame, LeftEdgeStopsMinimumSizeLeftOfRight) {
    CCropFrame f;
    Prepare(f, Area(10, 10, 411, 311));  // picture 10..410 x 10..310
    Drag(f, 10, 160, {{200, 160}, {500, 160}});
    EXPECT_EQ(f.CropRect().right, 410);
    EXPECT_EQ(f.CropRect().left, 410 - 52);
    // A corner of a free crop moves two edges.
    CCropFrame g;
    Prepare(g, Area(10, 10, 411, 311));
    Drag(g, 410, 310, {{300, 250}});
    ExpectEdges(g.CropRect(), {10, 10, 300, 250});
}

TEST(CropFrame, CentreCropMirrorsAndStops) {
    CCropFrame f;
    Prepare(f, Area(10, 10, 411, 311), -1.0f, true);
    Drag(f, 10, 160, {{20, 160}});
    EXPECT_EQ(f.CropRect().left, 20);
    EXPECT_EQ(f.CropRect().right, 400);
    EXPECT_EQ(f.CropRect().top, 10);
    // Further right the width stops at 52 about the centre 210.
    f.MouseMove(300, 160, true);
    EXPECT_EQ(f.CropRect().left, 184);
    EXPECT_EQ(f.CropRect().right, 236);
    // Back outward: the mirror would leave the picture, so both stop at its border.
    f.MouseMove(0, 160, true);
    EXPECT_EQ(f.CropRect().left, 10);
    EXPECT_EQ(f.CropRect().right, 410);
}

TEST(CropFrame, FixedRatioRightDragGrowsHeightAboutCentreThenPullsBack) {
    CCropFrame f;
    Prepare(f, Area(0, 0, 801, 301), 2.0f);  // start 100..700 x 0..300
    Drag(f, 700, 150, {{400, 150}});
    // Height (301 / 4 = 75.25 each side of row 150), then width 151 x 2 from the left edge.
    ExpectEdges(f.CropRect(), {100, 75, 402, 225});
    // Outward to the border: the height stops at the picture (150 each side), the right edge
    // comes back to 100 + 301 x 2.
    f.MouseMove(900, 150, true);
    ExpectEdges(f.CropRect(), {100, 0, 702, 300});
}

TEST(CropFrame, CornerHandlesOnlyWithAFreeRatio) {
    for (float ratio : {-1.0f, 1.5f}) {
        SCOPED_TRACE(ratio);
        CCropFrame f;
        Prepare(f, Area(0, 0, 401, 301), ratio);
        const bool free = ratio <= 0.0f;
        for (int i = CCropFrame::eTopLeft; i <= CCropFrame::eBottomLeft; ++i)
            EXPECT_EQ(f.Handle(i).visible, free) << i;
        for (int i = CCropFrame::eTop; i < CCropFrame::eHandleCount; ++i)
            EXPECT_TRUE(f.Handle(i).visible) << i;
        const SEdges before = Edges(f.CropRect());
        const auto& tl = f.Handle(CCropFrame::eTopLeft);
        // Grabbed just outside the crop, so the move handle (inside a changed crop) stays out.
        Drag(f, tl.x - 5, tl.y - 5, {{tl.x + 35, tl.y + 25}});
        if (!free) ExpectEdges(f.CropRect(), before);
        else ExpectEdges(f.CropRect(), {40, 30, 400, 300});
    }
}

TEST(CropFrame, MoveHandleOnlyAfterAChange) {
    CCropFrame f;
    Prepare(f, Area(0, 0, 401, 301));
    Drag(f, 200, 150, {{150, 100}});
    ExpectEdges(f.CropRect(), {0, 0, 400, 300});
    f.MouseRelease(150, 100, true);
    Drag(f, 400, 150, {{300, 150}});  // right edge to 300
    f.MouseRelease(300, 150, true);
    Drag(f, 150, 150, {{100, 170}, {-50, 400}});
    // Moved by (-50, 20), then pushed against the left and bottom border: size kept.
    ExpectEdges(f.CropRect(), {0, 0, 300, 300});
    EXPECT_EQ(f.Handle(CCropFrame::eMoveH).x, 150);
}

TEST(CropFrame, MoveByAndKeysKeepTheSizeAtTheBorder) {
    CCropFrame f;
    Prepare(f, Area(0, 0, 801, 301));
    f.SetRelativeCropRect([] {
        Helper::SRangedRectF r(0, 1, 0, 1);
        r.SetRect(0.125f, 0.25f, 0.5f, 0.75f);
        return r;
    }());
    ExpectEdges(f.CropRect(), {100, 75, 400, 225});
    struct SCase {
        int id;
        SEdges after;
    } keys[] = {
        {0, {99, 75, 399, 225}},  {1, {100, 75, 400, 225}}, {2, {100, 74, 400, 224}},
        {3, {100, 75, 400, 225}}, {4, {95, 75, 395, 225}},  {5, {100, 75, 400, 225}},
        {6, {100, 70, 400, 220}}, {7, {100, 75, 400, 225}}, {8, {90, 75, 390, 225}},
        {11, {90, 85, 390, 235}}, {12, {90, 85, 390, 235}},  // 12: no such key
    };
    for (const SCase& k : keys) {
        f.MoveSelection(k.id);
        SCOPED_TRACE(k.id);
        ExpectEdges(f.CropRect(), k.after);
    }
    f.MoveBy(-1000, -1000);
    ExpectEdges(f.CropRect(), {0, 0, 300, 150});
    f.MoveBy(1000, 1000);
    ExpectEdges(f.CropRect(), {500, 150, 800, 300});
}

TEST(CropFrame, DoubleClickResetsOnlyInsideAChangedCrop) {
    CCropFrame f;
    Prepare(f, Area(0, 0, 401, 301));
    EXPECT_FALSE(f.MouseDoubleClick(200, 150));  // unchanged
    Drag(f, 400, 150, {{300, 150}});
    f.MouseRelease(300, 150, true);
    EXPECT_FALSE(f.MouseDoubleClick(350, 150));  // outside
    EXPECT_TRUE(f.IsCropChanged());
    EXPECT_TRUE(f.MouseDoubleClick(200, 150));
    EXPECT_TRUE(f.PictureRect().IsEmpty());
    EXPECT_FALSE(f.IsCropChanged());
}

TEST(CropFrame, ChangedAgainstThePresetsStartingRect) {
    CCropFrame f;
    f.settings.picturePreset = true;
    Prepare(f, Area(0, 0, 801, 301), 2.0f);
    f.settings.picturePreset = true;
    EXPECT_FALSE(f.IsCropChanged());
    f.settings.picturePreset = false;  // any other preset compares with the picture
    EXPECT_TRUE(f.IsCropChanged());
}

TEST(CropFrame, RelativeRectRoundTripWithinAPixel) {
    const float fractions[][4] = {
        {0.1f, 0.2f, 0.7f, 0.9f}, {0.0f, 0.0f, 0.5f, 0.5f}, {0.333f, 0.111f, 0.999f, 0.777f},
        {0.01f, 0.5f, 0.02f, 0.51f},
    };
    for (const auto& fr : fractions) {
        CCropFrame f;
        Prepare(f, Area(3, 5, 804, 306));  // w 800, h 300
        Helper::SRangedRectF in(0, 1, 0, 1);
        in.SetRect(fr[0], fr[1], fr[2], fr[3]);
        f.SetRelativeCropRect(in);
        const Helper::SRangedRectF out = f.GetRelativeCropRect();
        EXPECT_NEAR(out.Left(), fr[0], 1.0f / 800.0f);
        EXPECT_NEAR(out.Right(), fr[2], 1.0f / 800.0f);
        EXPECT_NEAR(out.Top(), fr[1], 1.0f / 300.0f);
        EXPECT_NEAR(out.Bottom(), fr[3], 1.0f / 300.0f);
    }
    // Unchanged: the whole picture.
    CCropFrame f;
    Prepare(f, Area(0, 0, 101, 101));
    const Helper::SRangedRectF whole = f.GetRelativeCropRect();
    EXPECT_EQ(whole.Left(), 0.0f);
    EXPECT_EQ(whole.Bottom(), 1.0f);
}

TEST(CropFrame, CentreCropWithFixedRatioStopsAtTheMinimumHeight) {
    CCropFrame f;
    Prepare(f, Area(0, 0, 801, 301), 2.0f, true);  // start 100..700 x 0..300, centre (400, 150)
    Drag(f, 700, 150, {{500, 150}});
    // The left edge mirrors to 300; the height 201 / 2 about row 150.
    ExpectEdges(f.CropRect(), {300, 100, 500, 200});
    // Far inward: the height stops at 52, which holds the width at 2 x 52 about column 400.
    f.MouseMove(100, 150, true);
    ExpectEdges(f.CropRect(), {348, 124, 452, 176});
    // Outward past the border: the width is held by the picture's height (300 x 2 = 600).
    f.MouseMove(900, 150, true);
    EXPECT_EQ(f.CropRect().left, 100);
    EXPECT_EQ(f.CropRect().right, 700);
}
