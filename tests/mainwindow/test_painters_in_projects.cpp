// The two painters through the main window: stencil circles go into every chain run, the dock's
// switch takes them out and back, and a saved project brings them back on reopening; a mask
// painted in the selective painter likewise survives save and reopen of the project.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "MainWindowTestSupport.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "engine/core/EngineState.h"
#include "mainwindow/DockWiring.h"
#include "mainwindow/WorkerJobs.h"
#include "presets/catalogue/PresetsDock.h"
#include "views/PreviewWidget.h"
#include "painter/model/ImageContainer.h"
#include "painter/model/PainterModel.h"
#include "painter/window/SelectivePainter.h"

namespace {

// The shown result once every job is done.
std::vector<uint16_t> Settled(ZyrMainWindow& w) {
    EXPECT_TRUE(WaitIdle(w, 60000));
    const RgbImagePtr r = w.Series() ? w.Series()->Result() : nullptr;
    return r ? r->pixels : std::vector<uint16_t>();
}

// Runs the chain again and waits for its result.
std::vector<uint16_t> Rerun(ZyrMainWindow& w) {
    w.updateCurrentPostProcessing();
    return Settled(w);
}

double Mean(const std::vector<uint16_t>& rgb, int w, QRect area) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            for (int c = 0; c < 3; ++c) sum += rgb[(size_t(y) * w + x) * 3 + c];
    return sum / (3.0 * area.width() * area.height());
}

// Saves the project, starts a new one and opens the saved one again.
void SaveNewReopen(SWindowFixture& f, ZyrMainWindow& w, const QString& name) {
    const QString path = f.home.path() + "/" + name + ".quietraProject";
    f.prompts.saveFiles = {path};
    w.Action("saveProjectAct")->trigger();
    ASSERT_TRUE(WaitIdle(w, 60000));
    ASSERT_TRUE(QFileInfo::exists(path));
    w.Action("newProjectAct")->trigger();
    ASSERT_TRUE(WaitIdle(w, 60000));
    ASSERT_FALSE(w.Document().seriesLoaded);
    f.prompts.openFiles = {path};
    w.Action("openProjectAct")->trigger();
    ASSERT_TRUE(WaitIdle(w, 60000));
    ASSERT_TRUE(w.Document().seriesLoaded);
}

}  // namespace

// One window, one noisy 97 x 61 picture (shown at its preview size W x H): a stencil circle
// copying (3/4 W, H/2) onto (W/4, H/2) (radius 0.05 of the smaller side) and a block of the brightening slot (slot 2) painted at full strength.
// Each changes the chain's result only where it lies; the dock's stencil switch takes the circle
// out and back; saved, a new project, reopened: both come back and are applied. Opening either
// painter window from the dock stops the preset tiles' previews (the stencil painter's here;
// both go through the same host call).
TEST(MainWindowPainters, CirclesAndMasksFollowTheDockSwitchAndTheProject) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make(QString(), f.Options(true));  // a real series: projects save it
    w.show();
    IStencilPainter* stencil = w.Parts().stencilPainter;
    auto* painter = dynamic_cast<CSelectivePainter*>(w.Parts().selectivePainter);
    ZyrPostProcessingDockWidget* dock = w.PostDock();
    ASSERT_TRUE(stencil && painter && dock && dock->m_pStencilActiveButton);
    // The painters' corrections are the program's: they go for the tests after this one.
    struct SRestore {
        IStencilPainter* stencil;
        CSelectivePainter* painter;
        ~SRestore() {
            stencil->Reset();
            painter->Clear();
        }
    } restore{stencil, painter};
    w.loadImage(WriteNoisyPicture(f.home.path(), "spots.png", 97, 61, 1500.0, 23), true);
    Settled(w);
    // The run after the load's own (the automatic denoise has settled its preset by then).
    const std::vector<uint16_t> plain = Rerun(w);
    // The real series shows the picture at its preview size.
    const int W = w.Series()->Result()->width, H = w.Series()->Result()->height;
    ASSERT_EQ(plain.size(), size_t(W) * H * 3);
    ASSERT_TRUE(dock->m_pStencilActiveButton->isChecked());

    SStencilCircleData c;
    c.findbestmatch = 0;
    c.radius = 0.05f;
    c.dstx = 0.25;
    c.dsty = 0.5;
    c.srcx = 0.75;
    c.srcy = 0.5;
    stencil->SetStencil(0, c);
    const std::vector<uint16_t> circled = Rerun(w);
    ASSERT_NE(circled, plain);
    // The change sits on the circle: inside a square of radius + 2 around (W / 4, H / 2) the
    // mean difference is over ten times that of the rest (the automatic denoise may follow the
    // changed noise figure a little everywhere).
    const int cx = W / 4, cy = H / 2, reach = int(0.05 * std::min(W, H)) + 2;
    const auto at = [W](int x, int y) { return (size_t(y) * W + x) * 3; };
    double inside = 0, outside = 0;
    long nIn = 0, nOut = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double d = std::abs(int(circled[at(x, y)]) - int(plain[at(x, y)]));
            const bool in = std::abs(x - cx) <= reach && std::abs(y - cy) <= reach;
            (in ? inside : outside) += d;
            ++(in ? nIn : nOut);
        }
    EXPECT_GT(inside / nIn, 10.0 * (outside / nOut + 1.0));

    // The dock's switch takes the circle out of the run and puts it back.
    dock->m_pStencilActiveButton->click();
    EXPECT_FALSE(dock->m_pStencilActiveButton->isChecked());
    EXPECT_EQ(Settled(w), plain);
    dock->m_pStencilActiveButton->click();
    EXPECT_EQ(Settled(w), circled);

    // The brightening block, right of the circle.
    ASSERT_TRUE(painter->Init(63));
    CSePa_MaskContainer& masks = painter->Model()->Masks();
    const CSePa_MaskDescription slot{eMK_Standard, 2};
    masks.OnSelectMask(slot);
    ASSERT_EQ(masks.Selected(), slot);
    uint16_t* m = masks.SelectedMask();
    ASSERT_NE(m, nullptr);
    // The mask has the painter's size; the block covers x 40..70 %, y 33..66 % of it.
    const QSize ms = painter->Model()->Images().Size();
    ASSERT_FALSE(ms.isEmpty());
    for (int y = ms.height() / 3; y < ms.height() * 2 / 3; ++y)
        for (int x = ms.width() * 4 / 10; x < ms.width() * 7 / 10; ++x) m[size_t(y) * ms.width() + x] = 65535;
    masks.MarkSelectedMaskPainted(SSePa_BrushArea());
    painter->close();
    const QRect block(QPoint(W / 2, H * 4 / 10), QSize(W / 10, H / 10)), far(QPoint(W * 85 / 100, H / 10), QSize(W / 10, H / 10));
    const std::vector<uint16_t> painted = Rerun(w);
    ASSERT_EQ(painted.size(), plain.size());
    EXPECT_GT(Mean(painted, W, block), 1.05 * Mean(circled, W, block));
    EXPECT_NEAR(Mean(painted, W, far), Mean(circled, W, far), 1.0);

    // Saved, a new project (no corrections), reopened: both are back and applied.
    SaveNewReopen(f, w, "Corrected");
    ASSERT_EQ(stencil->GetStencilCount(), 1);
    const SStencilCircleData back = stencil->GetStencil(0);
    EXPECT_EQ(back.dstx, 0.25);
    EXPECT_EQ(back.srcx, 0.75);
    EXPECT_FLOAT_EQ(back.radius, 0.05f);
    EXPECT_TRUE(dock->m_pStencilActiveButton->isChecked());
    EXPECT_TRUE(painter->Model()->Masks().GetBufferParam(slot).bOccupied);
    const std::vector<uint16_t> reopened = Settled(w);
    ASSERT_EQ(reopened.size(), plain.size());
    EXPECT_NEAR(Mean(reopened, W, block), Mean(painted, W, block), 0.01 * Mean(painted, W, block));
    // The circle is applied: against the picture before any correction its square changed
    // several times more than the rest.
    double in2 = 0, out2 = 0;
    long n2In = 0, n2Out = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool in = std::abs(x - cx) <= reach && std::abs(y - cy) <= reach;
            if (!in && block.contains(x, y)) continue;
            (in ? in2 : out2) += std::abs(int(reopened[at(x, y)]) - int(plain[at(x, y)]));
            ++(in ? n2In : n2Out);
        }
    EXPECT_GT(in2 / n2In, 3.0 * (out2 / n2Out + 1.0));

    // A window opened from the dock stops the preset previews while it is open.
    auto* presets = dynamic_cast<ZyrPresetsDockWidget*>(w.Parts().presetsDock);
    CWindowDockHost* host = w.DockHost();
    ASSERT_TRUE(presets && host);
    presets->show();
    const bool previewMode = w.Preview()->PreviewModeButton()->isChecked();
    presets->StartPreviewTimer();
    ASSERT_TRUE(presets->PreviewTimerActive());
    const bool before = host->PrepareLocalWindow(ELocalWindow::eStencil);
    EXPECT_FALSE(presets->PreviewTimerActive());
    host->FinishLocalWindow(ELocalWindow::eStencil, before, true);
    ASSERT_TRUE(WaitIdle(w, 60000));
    EXPECT_EQ(w.Preview()->PreviewModeButton()->isChecked(), previewMode);
    presets->StopPreviewCreation();
}
