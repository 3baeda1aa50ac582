#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "MainWindowTestSupport.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "engine/core/EngineState.h"
#include "mainwindow/DockWiring.h"

namespace {

// Loads a small noisy picture and waits for its first chain result.
RgbImagePtr LoadNoisy(SWindowFixture& f, ZyrMainWindow& w, double sigma) {
    const QString input = WriteNoisyPicture(f.home.path(), "noisy.png", 97, 61, sigma, 17);
    w.loadImage(input, true);
    EXPECT_TRUE(WaitIdle(w, 60000));
    return w.Series() ? w.Series()->Result() : nullptr;
}

// Waits for the next chain result after `before` (a new result object), then for the runner.
RgbImagePtr NextResult(ZyrMainWindow& w, const RgbImagePtr& before) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.Series()->Result() != before; }, 60000));
    EXPECT_TRUE(WaitIdle(w, 60000));
    return w.Series()->Result();
}

}  // namespace

// The real post-processing dock in the window: the series reaches it, the automatic mode picks
// an ISO preset on load, the window's chain runs that preset and hands its noise figure back;
// a lower level asks for less remaining noise, a higher one for more.
TEST(MainWindowDockWiring, IsoPresetsAndNoiseFiguresReachTheDock) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    ZyrPostProcessingDockWidget* dock = w.PostDock();
    ASSERT_NE(dock, nullptr);
    ASSERT_NE(w.DockHost(), nullptr);
    EXPECT_NE(SeriesServices::PostProcessingDock(), nullptr);

    const RgbImagePtr first = LoadNoisy(f, w, 3000.0);
    ASSERT_TRUE(first);
    // Source noise measured, shown as an ISO step; a denoise ISO preset chosen and run.
    EXPECT_GT(dock->SourceNoiseValue(), 0.0f);
    EXPECT_GT(dock->SourceIso(), 0.0f);
    EXPECT_TRUE(dock->LastSearch().ran);
    EXPECT_TRUE(w.DockHost()->CurrentTitle().contains(" ISO ")) << w.DockHost()->CurrentTitle().toStdString();
    ASSERT_NE(dock->PostProcessing(), nullptr);
    const float middle = dock->ResultNoiseValue();
    EXPECT_GT(middle, 0.0f);
    EXPECT_LT(middle, dock->SourceNoiseValue());
    EXPECT_TRUE(dock->m_pDeNoiseAfterValueLabel->text().endsWith('%'))
        << dock->m_pDeNoiseAfterValueLabel->text().toStdString();
    EXPECT_GT(dock->ResultIso(), 0.0f);

    // The window's own run measures the same preview the presets were searched on.
    EXPECT_NEAR(dock->ResultNoiseValue(), w.DockHost()->ResultNoise(), 1e-6f);

    struct SCase {
        int level;
        bool lower;  // the result figure falls below the middle level's
    };
    for (const SCase c : {SCase{0, true}, SCase{4, false}}) {
        SCOPED_TRACE(c.level);
        const RgbImagePtr before = w.Series()->Result();
        dock->m_pDeNoiseAutoLevelButton[size_t(c.level)]->click();
        NextResult(w, before);
        const float figure = dock->ResultNoiseValue();
        if (c.lower)
            EXPECT_LT(figure, middle);
        else
            EXPECT_GT(figure, middle);
        EXPECT_NEAR(figure, w.DockHost()->ResultNoise(), 1e-6f);
    }
}

// Circles set on the stencil painter go into the window's chain runs: the result changes inside
// the circle and nowhere further than its radius from it.
TEST(MainWindowDockWiring, StencilCirclesChangeTheChainResultWhereTheyLie) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    IStencilPainter* painter = w.Parts().stencilPainter;
    ASSERT_NE(painter, nullptr);
    MP_UI_SetSelectivePainterActive(1);
    const RgbImagePtr plain = LoadNoisy(f, w, 1500.0);
    ASSERT_TRUE(plain);
    ASSERT_EQ(plain->width, 97);

    SStencilCircleData c;
    c.findbestmatch = 0;
    c.radius = 0.05f;  // 0.05 x 61 = 3.05 pixels
    c.dstx = 0.25;
    c.dsty = 0.5;
    c.srcx = 0.75;
    c.srcy = 0.5;
    painter->SetStencil(0, c);
    ASSERT_EQ(painter->GetStencilArrays().count, 1);
    w.updateCurrentPostProcessing();
    const RgbImagePtr circled = NextResult(w, plain);
    ASSERT_TRUE(circled);
    ASSERT_EQ(circled->pixels.size(), plain->pixels.size());

    const double cx = 0.25 * 97, cy = 0.5 * 61, r = 0.05 * 61;
    int changedInside = 0, changedOutside = 0;
    for (int y = 0; y < 61; ++y)
        for (int x = 0; x < 97; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            const size_t i = (size_t(y) * 97 + size_t(x)) * 3;
            const bool same = std::equal(&plain->pixels[i], &plain->pixels[i] + 3, &circled->pixels[i]);
            if (d < r - 1.0 && !same) ++changedInside;
            if (d > r + 2.0 && !same) ++changedOutside;
        }
    EXPECT_GT(changedInside, 10);  // the inner disc holds about 13 pixels
    EXPECT_EQ(changedOutside, 0);

    // Without circles the run gives the first result again.
    painter->Reset();
    w.updateCurrentPostProcessing();
    const RgbImagePtr again = NextResult(w, circled);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pixels, plain->pixels);
}
