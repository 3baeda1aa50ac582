// The chain run's painter step on a photograph: a painter state (masks at a quarter of the
// picture's size, standard effects and a composite layer) is applied after the chain, exactly
// as the compositor applies it on its own, the same at 1, 3 and 8 threads, and skipped when
// the series image has another size.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <random>
#include <vector>

#include "common/ThreadCompare.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "painter/engine/PainterProject.h"
#include "pipeline/chain/PictureFile.h"
#include "pipeline/chain/PostProcessing.h"
#include "pipeline/chain/RunSettings.h"
#include "pipeline/chain/WorkBuffers.h"

namespace {

std::vector<uint16_t> Photograph(int32_t& w, int32_t& h) {
    std::vector<uint16_t> px;
    const QString photo = QStringLiteral(QUIETRA_TEST_PHOTO);
    if (!photo.isEmpty() && QFileInfo(photo).isFile() && LoadPictureRGB48(photo, px, w, h)) return px;
    w = 120;
    h = 80;
    px.resize(size_t(w) * h * 3);
    for (size_t i = 0; i < px.size(); ++i) px[i] = uint16_t((i / 3 % w) * 500 + (i / 3 / w) * 300 + (i % 3) * 4000);
    return px;
}

class PainterChain : public testing::Test {
protected:
    void SetUp() override {
        static bool init = [] {
            MP_UI_InitEngine(nullptr, 8);
            MP_UI_SetLogOutput(0);
            return true;
        }();
        (void)init;
        int32_t pw = 0, ph = 0;
        const std::vector<uint16_t> photo = Photograph(pw, ph);
        ASSERT_EQ(ScaleToPostProcessingBuffer(photo.data(), pw, ph, 160, 120, false), MP_SUCCESS);
        uint16_t* b = GetPostProcessingBuffer(false, &w, &h);
        ASSERT_NE(b, nullptr);
        series.assign(b, b + size_t(w) * h * 3);
        // Slightly processed "series" picture so that the source differs from the result.
        for (auto& v : series) v = uint16_t(v / 2 + 9000);

        ASSERT_TRUE(state.CreateMasks(QSize(w / 4, h / 4)));
        ASSERT_TRUE(state.CreateImages(QSize(w / 4, h / 4)));
        std::mt19937 rng(11);
        for (int s : {0, 6, 7, 10, 13}) {
            for (size_t i = 0; i < state.masks[s].size(); ++i)
                state.masks[s][i] = (i % (w / 4)) < size_t(w / 8) ? uint16_t(rng()) : 0;
            state.maskParams[s].bOccupied = state.maskParams[s].bActive = true;
            state.maskParams[s].fIntensityRel = 0.8f;
        }
        const int c = CSePa_MaskDescription::sSlotNumber(eMK_Composite, 0);
        for (auto& v : state.masks[c]) v = 40000;
        state.maskParams[c].bOccupied = state.maskParams[c].bActive = true;
        for (auto& v : state.images[0]) v = uint16_t(rng());
        state.imageParams[0].bOccupied = true;
        SePa_FillEffectData(state, &record);
        settings.dockExists = true;
        settings.previewMode = true;
        MP_UI_SetSelectivePainterActive(0);
        MP_UI_SetBatchMode(0);
    }
    void TearDown() override {
        MP_SP_SetPainterData(nullptr);
        MP_UI_SetSelectivePainterOptimizer(0);
        ReleasePostProcessingBuffers();
    }

    // Runs an empty chain over a fresh copy of the picture; returns the buffer.
    std::vector<uint16_t> Run(bool painter, int seriesHeight) {
        uint16_t* b = GetPostProcessingBuffer(false, &w, &h);
        std::copy(start.begin(), start.end(), b);
        MP_UI_SetSelectivePainterOptimizer(painter ? 1 : 0);
        MP_SP_SetPainterData(painter ? &record : nullptr);
        settings.seriesImage = SChainImageRef{series.data(), w, seriesHeight};
        IChainServices services;
        SChainRunContext ctx;
        ctx.settings = &settings;
        ctx.services = &services;
        CPostProcessing chain;
        EXPECT_TRUE(chain.Process(w, h, false, ctx).ok);
        return std::vector<uint16_t>(b, b + size_t(w) * h * 3);
    }

    int32_t w = 0, h = 0;
    std::vector<uint16_t> series, start;
    SSePa_PainterState state;
    SSePa_EffectData record;
    SChainRunSettings settings;
};

TEST_F(PainterChain, AppliesThePainterAfterTheChain) {
    uint16_t* b = GetPostProcessingBuffer(false, &w, &h);
    start.assign(b, b + size_t(w) * h * 3);
    const std::vector<uint16_t> plain = Run(false, h);
    const std::vector<uint16_t> painted = quietra_test::ExpectSameBytesAtThreadCounts([&] { return Run(true, h); });
    EXPECT_NE(painted, plain);
    // The same as the compositor on the chain's result, whole image, in place.
    std::vector<uint16_t> expect = plain;
    SSePa_EffectData copy = record;
    copy.iBrushX = copy.iBrushY = -1;
    copy.iWidth = w;
    copy.iHeight = h;
    copy.pSource = series.data();
    copy.pInput = copy.pOutput = expect.data();
    ASSERT_EQ(MP_UI_CalcSPEffects(&copy, 63), MP_SUCCESS);
    EXPECT_EQ(painted, expect);
    // A series image of another size: the step is skipped.
    EXPECT_EQ(Run(true, h - 1), plain);
}

}  // namespace
