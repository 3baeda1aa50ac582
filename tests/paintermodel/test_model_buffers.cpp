// The painter model's large buffers are made when first needed: the overlay and the pick
// preview when a slot's mask is shown, the checkerboard background when a composite slot without
// a picture takes part; the results are the same as with buffers made at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "FakeHost.h"
#include "engine/core/HelperBuffers.h"
#include "painter/model/PainterModel.h"

namespace {

constexpr int W = 40, H = 30;

int Slot(int kind, int index) { return CSePa_MaskDescription::sSlotNumber(kind, index); }

std::vector<uint16_t> HelperBoard(QSize size) {
    Helper::CRGB48Buffer board;
    board.Create(size, Helper::eCP_ON_CREATE);
    board.SetCheckerboard();
    return std::vector<uint16_t>(board.GetData(), board.GetData() + size_t(size.width()) * size.height() * 3);
}

}  // namespace

// The board drawn row by row equals the helper's ARGB board converted, for square, wide, tall,
// tiny and odd sizes (squares of max(side / 24, 16) pixels, the last one a pixel wider).
TEST(PainterBuffers, BoardEqualsTheHelpersBoard) {
    for (QSize size : {QSize(1, 1), QSize(3, 2), QSize(97, 61), QSize(61, 97), QSize(383, 384), QSize(1000, 17),
                       QSize(17, 1000)}) {
        const std::vector<uint16_t> board = SePa_Checkerboard(size);
        EXPECT_EQ(board, HelperBoard(size)) << size.width() << " x " << size.height();
    }
    EXPECT_TRUE(SePa_Checkerboard(QSize(0, 5)).empty());
}

// Opening makes no overlay, pick preview or background; selecting an unpainted slot still none;
// a painted slot's overlay shows it; a composite slot switched on without a picture gets the
// background when the record is published, and the painter composites the same bytes as a model
// whose background was made at once.
TEST(PainterBuffers, DisplayBuffersAndBackgroundAreMadeWhenFirstNeeded) {
    auto run = [](bool backgroundFirst, bool checkLazy) {
        CFakePainterHost host(W, H);
        CSePa_PainterModel model(&host);
        EXPECT_TRUE(model.Open());
        CSePa_MaskContainer& masks = model.Masks();
        SSePa_PainterState& st = model.State();
        if (checkLazy) {
            EXPECT_TRUE(masks.OverlayPixels().empty());
            EXPECT_TRUE(masks.GetOverlayImage().isNull());
            EXPECT_TRUE(masks.GetPickPreviewImage().isNull());
            EXPECT_TRUE(st.fallbackImage.empty());
            masks.OnSelectMask({eMK_Standard, 3});  // offered, never painted
            EXPECT_TRUE(masks.OverlayPixels().empty());
        }
        if (backgroundFirst) EXPECT_EQ(model.Images().Background().size(), size_t(W) * H * 3);
        // Composite slot 2: a band of full mask, no picture.
        masks.OnSelectMask({eMK_Composite, 2});
        uint16_t* m = masks.SelectedMask();
        EXPECT_NE(m, nullptr);
        if (!m) return std::vector<uint16_t>();
        std::fill(m + W * 10, m + W * 20, uint16_t(65535));
        EXPECT_TRUE(masks.MarkSelectedMaskPainted(SSePa_BrushArea()));
        if (checkLazy) {
            // The overlay now exists and shows the band (transparent above it).
            EXPECT_EQ(masks.OverlayPixels().size(), size_t(W) * H);
            EXPECT_FALSE(masks.GetOverlayImage().isNull());
            EXPECT_EQ(masks.OverlayPixels()[0], 0u);
            EXPECT_NE(masks.OverlayPixels()[W * 15], 0u);
        }
        model.Painter().PrepareData(false);  // published for the chain run
        EXPECT_EQ(st.fallbackImage, HelperBoard(QSize(W, H)));
        const SSePa_EffectData* r = st.Published();
        EXPECT_NE(r, nullptr);
        if (r) EXPECT_EQ(r->apComImage[2], st.fallbackImage.data());
        EXPECT_EQ(model.Painter().CalcResult(SSePa_BrushArea()), 0);
        return model.Painter().Result();
    };
    const std::vector<uint16_t> lazy = run(false, true), eager = run(true, false);
    ASSERT_EQ(lazy.size(), size_t(W) * H * 3);
    EXPECT_EQ(lazy, eager);
    // The band took part: it differs from the picture the host gave.
    CFakePainterHost host(W, H);
    EXPECT_NE(lazy, host.result);
}

namespace {

// The painted result worked out afresh: the compositor over the whole picture of the host, with
// the record the model's state gives now.
std::vector<uint16_t> Recomposited(CSePa_PainterModel& model, CFakePainterHost& host) {
    SSePa_EffectData r;
    SePa_ResetEffectData(&r);
    SePa_FillEffectData(model.State(), &r);
    std::vector<uint16_t> out(host.result.size(), 0);
    r.pSource = host.series.data();
    r.pInput = host.result.data();
    r.pOutput = out.data();
    r.iWidth = host.width;
    r.iHeight = host.height;
    EXPECT_EQ(MP_UI_CalcSPEffects(&r, SEPA_FLAGS_ALL), 0);
    return out;
}

bool Dab(CSePa_Painter& painter, QPoint at) {
    painter.UpdateBrush(at, at);
    return painter.Draw();
}

}  // namespace

// Until something is composited the painter shows the host's result itself (no copy); the first
// whole-picture run makes its own result, and every later step (one dab over the brush box, a
// reopening with a painted slot) gives the bytes a whole recomposite gives.
TEST(PainterBuffers, ResultIsTheHostsUntilSomethingIsComposited) {
    CFakePainterHost host(W, H);
    CSePa_PainterModel model(&host);
    CSePa_Painter& painter = model.Painter();
    ASSERT_TRUE(model.Open());
    EXPECT_FALSE(painter.HasEffects());
    EXPECT_FALSE(painter.HasOwnResult());
    EXPECT_EQ(painter.ResultPixels(), host.result.data());
    EXPECT_EQ(painter.Result(), host.result);

    // The brightening slot (standard 2), a 12 px brush at full opacity.
    model.Masks().OnSelectMask({eMK_Standard, 2});
    CSePa_PaintParam& p = model.SelectedPaintParam();
    p.ranges.iMinSizePx = p.ranges.iMaxSizePx = 12;
    p.fOpacityRel = 1.0f;
    p.fEdgeDetectRel = 0.0f;
    painter.SetActive(CSePa_Painter::eAdd);

    // The slot switched on by hand before any run: one dab still goes over the whole picture,
    // since there is no own result yet to keep outside the box.
    model.Masks().GetBufferParam({eMK_Standard, 2}).bActive = true;
    ASSERT_TRUE(painter.BeginDrawBlock());
    ASSERT_TRUE(Dab(painter, QPoint(10, 10)));
    ASSERT_TRUE(painter.EndDrawBlock());
    EXPECT_EQ(painter.EffectData().iBrushX, -1);
    EXPECT_TRUE(painter.HasOwnResult());
    EXPECT_NE(painter.ResultPixels(), host.result.data());
    std::vector<uint16_t> expected = Recomposited(model, host);
    EXPECT_EQ(painter.Result(), expected);
    EXPECT_NE(expected, host.result);  // the dab brightened its square

    // One dab on the active slot: only its box, the same bytes as the whole recomposite.
    ASSERT_TRUE(painter.BeginDrawBlock());
    ASSERT_TRUE(Dab(painter, QPoint(28, 20)));
    ASSERT_TRUE(painter.EndDrawBlock());
    EXPECT_EQ(painter.EffectData().iBrushX, 28);
    EXPECT_EQ(painter.Result(), Recomposited(model, host));

    // Closed and opened again: the painted slot takes part, so the opening composites at once.
    model.Close();
    ASSERT_TRUE(model.Open());
    EXPECT_TRUE(painter.HasEffects());
    EXPECT_TRUE(painter.HasOwnResult());
    EXPECT_EQ(painter.Result(), Recomposited(model, host));
}

// A stroke of several dabs on an active slot recomposites only its bounding box (the dabs'
// reach), with three slots taking part (one of them the blurred Details map): the painted
// result equals the whole recomposite. A stroke that switches its slot on goes over the whole
// picture.
TEST(PainterBuffers, AStrokeRecompositesItsBoundingBoxWithThreeSlots) {
    CFakePainterHost host(W, H);
    CSePa_PainterModel model(&host);
    CSePa_Painter& painter = model.Painter();
    CSePa_MaskContainer& masks = model.Masks();
    masks.tCreateMasks(QSize(W, H));
    for (int index : {eSE_Expose, eSE_Details, eSE_Contrast}) {
        SePa_Buffer16& m = model.State().masks[size_t(Slot(eMK_Standard, index))];
        for (size_t i = 0; i < m.size(); ++i) m[i] = uint16_t((i * 2654435761u >> 7) % 40000);
        SSePa_MaskBufferParam& p = masks.GetBufferParam({eMK_Standard, index});
        p.bActive = p.bOccupied = true;
    }
    ASSERT_TRUE(model.Open());
    ASSERT_TRUE(painter.HasOwnResult());
    ASSERT_EQ(painter.Result(), Recomposited(model, host));

    masks.OnSelectMask({eMK_Standard, eSE_Details});
    CSePa_PaintParam& p = model.SelectedPaintParam();
    p.ranges.iMinSizePx = p.ranges.iMaxSizePx = 8;
    p.fOpacityRel = 1.0f;
    p.fEdgeDetectRel = 0.0f;
    painter.SetActive(CSePa_Painter::eAdd);
    ASSERT_TRUE(painter.BeginDrawBlock());
    for (QPoint at : {QPoint(8, 8), QPoint(14, 11), QPoint(20, 12)}) ASSERT_TRUE(Dab(painter, at));
    ASSERT_TRUE(painter.EndDrawBlock());
    const SSePa_EffectData& d = painter.EffectData();
    EXPECT_EQ(d.iBrushX, -1);
    // The box holds every dab centre and stays inside the picture, short of its far corner.
    EXPECT_TRUE(d.iAreaX0 <= 8 && d.iAreaY0 <= 8 && d.iAreaX1 > 20 && d.iAreaY1 > 12);
    EXPECT_TRUE(d.iAreaX0 >= 0 && d.iAreaY0 >= 0 && d.iAreaX1 <= W && d.iAreaY1 <= H);
    EXPECT_LT(int64_t(d.iAreaX1 - d.iAreaX0) * (d.iAreaY1 - d.iAreaY0), int64_t(W) * H);
    EXPECT_EQ(QRect(QPoint(d.iAreaX0, d.iAreaY0), QPoint(d.iAreaX1 - 1, d.iAreaY1 - 1)), masks.UndoArea(0));
    EXPECT_EQ(painter.Result(), Recomposited(model, host));

    // An inactive slot switched on by its first stroke: the whole picture.
    masks.OnSelectMask({eMK_Standard, eSE_Blur});
    ASSERT_TRUE(painter.BeginDrawBlock());
    for (QPoint at : {QPoint(30, 20), QPoint(36, 25)}) ASSERT_TRUE(Dab(painter, at));
    ASSERT_TRUE(painter.EndDrawBlock());
    EXPECT_EQ(painter.EffectData().iAreaX1, 0);
    EXPECT_EQ(painter.Result(), Recomposited(model, host));
}

// Faulting memory in ahead changes no byte: a patterned buffer of the system's (5 MB, page
// aligned) and a heap range starting off a page boundary keep their values; null and empty
// ranges are nothing. A model whose first stroke's memory was faulted in at the opening paints
// the same mask, overlay and undo step as one without.
TEST(PainterBuffers, PrefaultChangesNoByteAndTheFirstStrokeIsTheSame) {
    SePa_Buffer16 big(size_t(5) << 19);
    for (size_t i = 0; i < big.size(); ++i) big[i] = uint16_t(i * 2654435761u >> 7);
    const SePa_Buffer16 bigBefore = big;
    SePa_Prefault(big.data(), big.size() * 2);
    EXPECT_EQ(big, bigBefore);
    std::vector<uint16_t> small(20000);
    for (size_t i = 0; i < small.size(); ++i) small[i] = uint16_t(i ^ 0x5a5a);
    const std::vector<uint16_t> smallBefore = small;
    SePa_Prefault(reinterpret_cast<char*>(small.data()) + 3, small.size() * 2 - 5);
    SePa_Prefault(nullptr, 4096);
    SePa_Prefault(small.data(), 0);
    EXPECT_EQ(small, smallBefore);

    auto stroke = [](bool prefault) {
        CFakePainterHost host(W, H);
        CSePa_PainterModel model(&host);
        EXPECT_TRUE(model.Open());
        CSePa_MaskContainer& masks = model.Masks();
        if (prefault) {
            std::function<void()> work = masks.PrefaultWork();
            EXPECT_TRUE(bool(work));
            if (work) work();
            EXPECT_TRUE(masks.OverlayPixels().empty());  // still made when first shown
        }
        masks.OnSelectMask({eMK_Standard, 2});
        CSePa_PaintParam& p = model.SelectedPaintParam();
        p.ranges.iMinSizePx = p.ranges.iMaxSizePx = 12;
        p.fEdgeDetectRel = 0.0f;
        CSePa_Painter& painter = model.Painter();
        painter.SetActive(CSePa_Painter::eAdd);
        EXPECT_TRUE(painter.BeginDrawBlock());
        EXPECT_TRUE(Dab(painter, QPoint(15, 12)));
        EXPECT_TRUE(painter.EndDrawBlock());
        const uint16_t* m = masks.SelectedMask();
        std::vector<uint16_t> mask(m, m + W * H);
        std::vector<uint32_t> overlay(masks.OverlayPixels().begin(), masks.OverlayPixels().end());
        EXPECT_TRUE(masks.UndoRedo(0));
        const std::vector<uint16_t> undone(m, m + W * H);
        EXPECT_EQ(undone, std::vector<uint16_t>(size_t(W) * H, 0));  // back to the unpainted mask
        return std::make_tuple(mask, overlay, undone);
    };
    const auto ahead = stroke(true), plain = stroke(false);
    EXPECT_EQ(std::get<0>(ahead), std::get<0>(plain));
    EXPECT_EQ(std::get<1>(ahead), std::get<1>(plain));
    EXPECT_EQ(std::get<1>(ahead).size(), size_t(W) * H);
    EXPECT_NE(std::get<0>(ahead), std::vector<uint16_t>(size_t(W) * H, 0));
}
