// The painter: dab spacing, the clip targets of the opacity, blocks that activate a slot and
// recompute, picks and fills, and the window's opening checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "FakeHost.h"
#include "engine/core/HelperBuffers.h"
#include "painter/engine/PainterMasks.h"
#include "painter/model/PainterModel.h"

namespace {

constexpr int W = 97, H = 61;

struct Painting {
    CFakePainterHost host{W, H};
    CSePa_PainterModel model{&host};
    CSePa_Painter& painter = model.Painter();
    CSePa_MaskContainer& masks = model.Masks();
    explicit Painting(int kind = eMK_Standard, int index = 2) {
        // A flat grey picture: the brush meets no edge.
        std::fill(host.series.begin(), host.series.end(), uint16_t(20000));
        std::fill(host.result.begin(), host.result.end(), uint16_t(20000));
        EXPECT_TRUE(model.Open());
        masks.OnSelectMask({kind, index});
    }
    // The selected slot's brush: size in pixels, opacity, no edge detection.
    void Brush(int px, float opacity) {
        CSePa_PaintParam& p = model.SelectedPaintParam();
        p.ranges.iMinSizePx = p.ranges.iMaxSizePx = px;
        p.fOpacityRel = opacity;
        p.fEdgeDetectRel = 0.0f;
    }
    bool DabAt(int x, int y) {
        painter.UpdateBrush(QPoint(x, y), QPoint(x, y));
        return painter.Draw();
    }
    uint16_t* Mask() { return masks.SelectedMask(); }
};

}  // namespace

TEST(PainterBrush, SpacingOfTheBrushSize) {
    const std::pair<int, int> cases[] = {{2, 1}, {3, 1}, {4, 1}, {8, 2}, {12, 3}, {20, 5}, {40, 5}, {400, 5}, {1414, 5}};
    for (auto [px, spacing] : cases) EXPECT_EQ(CSePa_Painter::sSpacing(px), spacing) << px;
    EXPECT_EQ(CSePa_Painter::sTarget16(0.3f), 19661);
    EXPECT_EQ(CSePa_Painter::sTarget16(1.0f), 65535);
    EXPECT_EQ(CSePa_Painter::sTarget16(-2.0f), 0);
}

TEST(PainterBrush, DabsCloserThanTheSpacingAreSkipped) {
    Painting p;
    p.Brush(40, 1.0f);
    EXPECT_EQ(p.painter.GetBrushSpacing(), 5);
    p.painter.SetActive(CSePa_Painter::eAdd);
    ASSERT_TRUE(p.painter.BeginDrawBlock());
    EXPECT_TRUE(p.DabAt(30, 30));    // the first dab is always applied
    EXPECT_FALSE(p.DabAt(32, 30));   // 2 px away: skipped
    EXPECT_FALSE(p.DabAt(33, 33));   // 4.2 px: skipped
    EXPECT_TRUE(p.DabAt(35, 30));    // 5 px: applied
    EXPECT_TRUE(p.DabAt(38, 34));    // 5 px from (35, 30) (3, 4, 5)
    EXPECT_EQ(p.painter.DabCount(), 3);
    EXPECT_TRUE(p.painter.EndDrawBlock());
    EXPECT_GT(p.Mask()[30 * W + 30], 0);
    // A brush of 3 pixels dabs at every pixel.
    p.Brush(3, 1.0f);
    EXPECT_EQ(p.painter.GetBrushSpacing(), 1);
    ASSERT_TRUE(p.painter.BeginDrawBlock());
    EXPECT_TRUE(p.DabAt(10, 10));
    EXPECT_TRUE(p.DabAt(11, 10));
    EXPECT_FALSE(p.DabAt(11, 10));
}

TEST(PainterBrush, ClipModesStopAtTheOpacityTarget) {
    struct Case {
        int mode;
        uint16_t start;
    };
    for (const Case& c : {Case{CSePa_Painter::eAddClip, 0}, Case{CSePa_Painter::eSubtractClip, 65535}}) {
        SCOPED_TRACE(c.mode);
        Painting p;
        p.Brush(30, 0.3f);
        std::fill(p.Mask(), p.Mask() + W * H, c.start);
        p.painter.SetActive(c.mode);
        ASSERT_TRUE(p.painter.BeginDrawBlock());
        for (int i = 0; i < 12; ++i) p.DabAt(40 + (i % 2) * 6, 30);
        p.painter.EndDrawBlock();
        const auto [lo, hi] = std::minmax_element(p.Mask(), p.Mask() + W * H);
        if (c.mode == CSePa_Painter::eAddClip) {
            EXPECT_LE(*hi, 19661);
            EXPECT_GT(*hi, 15000);  // twelve dabs come close to the target
        } else {
            EXPECT_GE(*lo, 19661);
            EXPECT_LT(*lo, 25000);
        }
    }
}

TEST(PainterBlocks, OneDabOnAnInactiveSlotActivatesItAndRecomputesAll) {
    Painting p;
    p.Brush(20, 1.0f);
    p.painter.SetActive(CSePa_Painter::eAdd);
    EXPECT_FALSE(p.masks.GetBufferParam({0, 2}).bActive);
    ASSERT_TRUE(p.painter.BeginDrawBlock());
    ASSERT_TRUE(p.DabAt(48, 30));
    ASSERT_TRUE(p.painter.EndDrawBlock());
    const SSePa_MaskBufferParam& param = p.masks.GetBufferParam({0, 2});
    EXPECT_TRUE(param.bActive && param.bOccupied);
    EXPECT_EQ(p.painter.EffectData().iBrushX, -1);  // the whole image
    // The expose effect brightened the dab's middle, not the far corner.
    const std::vector<uint16_t>& r = p.painter.Result();
    EXPECT_GT(r[(30 * W + 48) * 3], 20000 + 1000);
    EXPECT_EQ(r[0], 20000);
    // One dab on the now active slot: only its area.
    ASSERT_TRUE(p.painter.BeginDrawBlock());
    ASSERT_TRUE(p.DabAt(20, 20));
    ASSERT_TRUE(p.painter.EndDrawBlock());
    EXPECT_EQ(p.painter.EffectData().iBrushX, 20);
    EXPECT_EQ(p.painter.EffectData().iBrushY, 20);
    // Two dabs: the whole image again; one stroke is one undo step.
    ASSERT_TRUE(p.painter.BeginDrawBlock());
    p.DabAt(60, 20);
    p.DabAt(70, 20);
    ASSERT_TRUE(p.painter.EndDrawBlock());
    EXPECT_EQ(p.painter.EffectData().iBrushX, -1);
    EXPECT_TRUE(p.masks.UndoRedo(0));
    EXPECT_EQ(p.Mask()[20 * W + 70], 0);
    EXPECT_GT(p.Mask()[20 * W + 20], 0);
    // A stroke without a dab commits nothing.
    ASSERT_TRUE(p.painter.BeginDrawBlock());
    EXPECT_FALSE(p.painter.EndDrawBlock());
}

// A stroke's undo step keeps only the box its dabs can reach: undo and redo must still give
// back every byte, also where the box grew dab by dab, at the picture's border and after a
// fill of the whole mask.
TEST(PainterUndo, StrokesUndoAndRedoExactlyOnSeveralSlots) {
    struct Case {
        int kind, index;
        std::vector<QPoint> dabs;
    };
    const Case cases[] = {
        // Grows up-left, then down-right, then back over painted pixels.
        {eMK_Standard, 2, {{48, 30}, {20, 12}, {80, 50}, {50, 31}}},
        // Touches the corners and edges (the stamp is clipped there).
        {eMK_Standard, 5, {{0, 0}, {96, 0}, {96, 60}}},
        {eMK_Composite, 1, {{0, 30}, {40, 60}}},
    };
    Painting p;
    p.Brush(12, 0.8f);
    p.painter.SetActive(CSePa_Painter::eAdd);
    const QRect whole(0, 0, W, H);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        p.masks.OnSelectMask({c.kind, c.index});
        // A patterned mask, so that a restore from zero or from another slot shows.
        for (int i = 0; i < W * H; ++i) p.Mask()[i] = uint16_t((i * 7919 + c.index * 131) % 30000);
        const std::vector<uint16_t> before(p.Mask(), p.Mask() + W * H);
        ASSERT_TRUE(p.painter.BeginDrawBlock());
        for (const QPoint& d : c.dabs) ASSERT_TRUE(p.DabAt(d.x(), d.y()));
        ASSERT_TRUE(p.painter.EndDrawBlock());
        const std::vector<uint16_t> after(p.Mask(), p.Mask() + W * H);
        ASSERT_NE(after, before);
        // Outside the saved box the stroke changed nothing.
        const QRect area = p.masks.UndoArea(0);
        EXPECT_TRUE(whole.contains(area));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (!area.contains(x, y)) ASSERT_EQ(after[size_t(y) * W + x], before[size_t(y) * W + x]) << x << "," << y;
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(p.masks.UndoRedo(0));
            EXPECT_EQ(std::vector<uint16_t>(p.Mask(), p.Mask() + W * H), before);
            ASSERT_TRUE(p.masks.UndoRedo(1));
            EXPECT_EQ(std::vector<uint16_t>(p.Mask(), p.Mask() + W * H), after);
        }
    }
    // The first stroke of the first case spans the dab centres 20..80 and 12..50 plus the
    // stamp's reach: inside the picture, not all of it.
    p.masks.OnSelectMask({eMK_Standard, 2});
    std::fill(p.Mask(), p.Mask() + W * H, uint16_t(0));
    ASSERT_TRUE(p.painter.BeginDrawBlock());
    ASSERT_TRUE(p.DabAt(48, 30));
    const QRect one = p.masks.UndoArea(0);
    ASSERT_TRUE(p.painter.EndDrawBlock());
    EXPECT_TRUE(one.contains(48, 30));
    EXPECT_LT(one.width(), W);
    EXPECT_LT(one.height(), H);
    EXPECT_FALSE(one.contains(20, 12));

    // A fill of the whole mask, then a stroke: undo gives the filled mask, then the empty one;
    // redo replays both.
    p.painter.SetActive(CSePa_Painter::eFill);
    ASSERT_TRUE(p.painter.BeginFillBlock());
    ASSERT_TRUE(p.painter.Fill(QPoint(3, 3)));
    ASSERT_TRUE(p.painter.EndFillBlock());
    EXPECT_EQ(p.masks.UndoArea(0), whole);
    const std::vector<uint16_t> filled(p.Mask(), p.Mask() + W * H);
    p.painter.SetActive(CSePa_Painter::eSubtract);
    ASSERT_TRUE(p.painter.BeginDrawBlock());
    ASSERT_TRUE(p.DabAt(10, 50));
    ASSERT_TRUE(p.DabAt(30, 55));
    ASSERT_TRUE(p.painter.EndDrawBlock());
    const std::vector<uint16_t> stroked(p.Mask(), p.Mask() + W * H);
    ASSERT_NE(stroked, filled);
    ASSERT_TRUE(p.masks.UndoRedo(0));
    EXPECT_EQ(std::vector<uint16_t>(p.Mask(), p.Mask() + W * H), filled);
    ASSERT_TRUE(p.masks.UndoRedo(0));
    // Before the fill: the one-dab stroke on the emptied mask.
    EXPECT_EQ(p.Mask()[0], 0);
    EXPECT_GT(p.Mask()[30 * W + 48], 0);
    ASSERT_TRUE(p.masks.UndoRedo(1));
    EXPECT_EQ(std::vector<uint16_t>(p.Mask(), p.Mask() + W * H), filled);
    ASSERT_TRUE(p.masks.UndoRedo(1));
    EXPECT_EQ(std::vector<uint16_t>(p.Mask(), p.Mask() + W * H), stroked);
}

TEST(PainterBlocks, FillsAndPicks) {
    Painting p;
    p.Brush(20, 1.0f);
    // Left half black, right half white.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) p.host.result[(size_t(y) * W + x) * 3 + c] = x < W / 2 ? 0 : 65535;
    // A fill outside the picture changes nothing but still recomputes at the release.
    p.painter.SetActive(CSePa_Painter::eFill);
    ASSERT_TRUE(p.painter.BeginFillBlock());
    EXPECT_FALSE(p.painter.Fill(QPoint(W, 3)));
    EXPECT_EQ(std::count(p.Mask(), p.Mask() + W * H, 0), W * H);
    EXPECT_TRUE(p.painter.EndFillBlock());
    EXPECT_FALSE(p.painter.EndFillBlock());  // the block is closed
    ASSERT_TRUE(p.painter.BeginFillBlock());
    EXPECT_TRUE(p.painter.Fill(QPoint(3, 3)));
    EXPECT_TRUE(p.painter.EndFillBlock());
    // The whole empty mask is one region: every value 65535 - 192.
    EXPECT_EQ(std::count(p.Mask(), p.Mask() + W * H, 65535 - 192), W * H);
    EXPECT_TRUE(p.masks.GetBufferParam({0, 2}).bActive);

    // Picks by luminance: a preview replaces the preview mask, outside the picture it is
    // cleared.
    p.model.SelectedPaintParam().bLuminance = true;
    p.painter.SetActive(CSePa_Painter::ePick);
    uint16_t* preview = p.masks.OverlayMask();
    std::fill(preview, preview + W * H, uint16_t(65535));
    ASSERT_TRUE(p.painter.Pick(QPoint(W - 5, 30), true));
    EXPECT_TRUE(p.masks.IsOverlayMaskShown());
    EXPECT_LT(preview[30 * W + 5], 65535);  // the black half is not like the white pixel
    EXPECT_GT(preview[30 * W + W - 5], 0);
    EXPECT_FALSE(p.painter.Pick(QPoint(-1, 30), true));
    EXPECT_FALSE(p.masks.IsOverlayMaskShown());
    EXPECT_EQ(std::count(preview, preview + W * H, 0), W * H);
    // A final pick adds to what the mask holds (the fill stays).
    EXPECT_FALSE(p.painter.Pick(QPoint(W - 5, 30), false));  // no block open
    ASSERT_TRUE(p.painter.BeginPickBlock());
    ASSERT_TRUE(p.painter.Pick(QPoint(W - 5, 30), false));
    EXPECT_TRUE(p.painter.EndPickBlock());
    EXPECT_EQ(p.Mask()[H / 2 * W + 5], 65535 - 192);
    EXPECT_GT(p.Mask()[H / 2 * W + W - 5], 65535 - 192);
    // The pick and the fill are two undo steps.
    EXPECT_TRUE(p.masks.UndoRedo(0));
    EXPECT_EQ(p.Mask()[H / 2 * W + W - 5], 65535 - 192);
    EXPECT_TRUE(p.masks.UndoRedo(0));
    EXPECT_EQ(p.Mask()[H / 2 * W + W - 5], 0);
}

TEST(PainterOpening, InitRefusesMissingMasksOrPicturesOfDifferentSizes) {
    CFakePainterHost host(W, H);
    CSePa_PainterModel model(&host);
    EXPECT_THROW(model.Painter().Init(63), CSePa_ExceptionMasksNotAvailable);
    model.Masks().tCreateMasks(QSize(W, H));
    host.resultWidthOverride = W - 1;
    EXPECT_THROW(model.Painter().Init(63), Helper::CExceptionInvalidImageMetric);
    // The model's opening reports it and starts over from nothing.
    EXPECT_FALSE(model.Open());
    EXPECT_EQ(host.errors, QStringList{"Invalid image metric detected"});
    EXPECT_FALSE(model.State().HasMasks());
    host.resultWidthOverride = 0;
    const uint64_t generation = model.Painter().PickGeneration();
    ASSERT_TRUE(model.Open());
    EXPECT_GT(model.Painter().PickGeneration(), generation);  // a new input picture
    EXPECT_EQ(model.Painter().Result(), host.result);  // nothing painted: the chain's result
    // Opening again on the same size keeps the masks; another size drops them.
    model.State().masks[1][0] = 5;
    ASSERT_TRUE(model.Open());
    EXPECT_EQ(model.State().masks[1][0], 5);
    host.SetSize(W + 2, H);
    ASSERT_TRUE(model.Open());
    EXPECT_EQ(model.State().masks[1][0], 0);
    EXPECT_EQ(model.State().maskSize, QSize(W + 2, H));
}

// The stamp is made again only when what it is made from changed; otherwise the press where the
// last move was, a mode change or a repaint use it as it is. Either way every dab gets exactly
// the stamp made directly from the brush at that point of the picture.
TEST(PainterBrush, StampIsMadeAgainOnlyWhenItsSourceChanged) {
    Painting p;
    // Stripes 16 pixels wide under an edge-detecting brush.
    std::vector<uint16_t>& picture = p.host.result;
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = uint16_t((i / 3) % W / 16 % 2 ? 9000 : 41000);
    p.Brush(60, 0.8f);
    p.model.SelectedPaintParam().fEdgeDetectRel = 1.0f;
    p.painter.SetActive(CSePa_Painter::eAdd);
    constexpr size_t kStamp = size_t(MP_BRUSH_SIZE) * MP_BRUSH_SIZE;
    QPoint at(30, 30);
    const auto direct = [&] {
        const SSePa_BrushData b = p.model.SelectedPaintParam().GetBrushData();
        MP_UI_CalcBrushStamp(b.iBrushMode, at.x(), at.y(), W, H, picture.data(), b.fSizeRel, b.fOpacity, b.fEdgeDetect,
                             b.fSoftness);
        return std::vector<uint16_t>(MP_UI_GetBrushStamp(), MP_UI_GetBrushStamp() + kStamp);
    };
    // The painter's brush at `at`; `made` stamps made by it (0: used again).
    const auto update = [&](unsigned made) {
        const uint64_t serial = MP_UI_GetBrushStampSerial();
        p.painter.UpdateBrush(at, at);
        EXPECT_EQ(MP_UI_GetBrushStampSerial() - serial, made);
        EXPECT_TRUE(p.painter.GetBrush().IsValid());
        EXPECT_EQ(p.painter.GetBrush().ptImage, at);
        return std::vector<uint16_t>(MP_UI_GetBrushStamp(), MP_UI_GetBrushStamp() + kStamp);
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        bool differs;  // the change is known to reach this stamp
        bool compare;  // with a stamp made directly (new brush values)
    };
    const Case changes[] = {
        {"first", [] {}, true, true},
        {"larger and softer",
         [&] {
             p.Brush(80, 0.8f);
             p.model.SelectedPaintParam().fSoftnessRel = 1.0f;
         },
         true, true},
        {"moved by three pixels", [&] { at += QPoint(3, 0); }, false, false},
        {"picture changed in place and published",
         [&] {
             std::reverse(picture.begin(), picture.end());
             p.painter.PrepareData(false);
         },
         false, false},
    };
    std::vector<uint16_t> before(kStamp, 0);
    for (const Case& c : changes) {
        SCOPED_TRACE(c.name);
        // The painter's own stamp is current here (made by the last case).
        c.change();
        const std::vector<uint16_t> used = update(1);
        if (c.differs) EXPECT_TRUE(used != before);
        EXPECT_TRUE(update(0) == used);  // a press where the last move was: used again
        before = used;
        if (!c.compare) continue;
        EXPECT_TRUE(direct() == used);
        EXPECT_TRUE(update(1) == used);  // another stamp was made meanwhile: made again
    }
}
