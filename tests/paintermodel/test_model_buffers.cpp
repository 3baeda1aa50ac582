// The painter model's large buffers are made when first needed: the overlay and the pick
// preview when a slot's mask is shown, the checkerboard background when a composite slot without
// a picture takes part; the results are the same as with buffers made at once.
#include <gtest/gtest.h>

#include <algorithm>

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
