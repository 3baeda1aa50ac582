// The processing commands in the window with the program's own series and a real photograph:
// the picture opens in finishing, turns and mirrors on the worker, the workspace switches to
// series work and back, and the title names the file throughout.
#include <QAction>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTransform>
#include <gtest/gtest.h>

#include "MainWindowTestSupport.h"
#include "common/SamplePhotos.h"
#include "engine/core/EngineState.h"
#include "mainwindow/DockWiring.h"
#include "mainwindow/ViewParts.h"
#include "painter/model/PainterModel.h"

namespace {

// The astronaut of the sample photographs: 512 x 512, the smallest that a series takes.
const std::string kPhoto = quietra_test::SamplePhoto("astronaut.png");

QImage Source(const ZyrMainWindow& w) { return w.PreviewHost().SourcePixmap().toImage().convertToFormat(QImage::Format_RGB32); }

bool Visible(const ZyrMainWindow& w, const QString& member) { return !w.StandIn(member)->Widget()->isHidden(); }

}  // namespace

TEST(MainWindowProcessing, PhotographTurnsMirrorsAndSwitchesWorkspaces) {
    if (kPhoto.empty()) GTEST_SKIP() << "sample photographs not installed";
    SWindowFixture f;
    ZyrMainWindow& w = f.Make(QString(), f.Options(true));
    w.show();
    QSignalSpy shown(&w, &ZyrMainWindow::resultShown);
    const QString path = QString::fromStdString(kPhoto);

    // No series: every accessor hands out nothing.
    EXPECT_EQ(w.GetCurrentImage().pixels, nullptr);
    EXPECT_EQ(w.GetResultImage().width, 0);

    w.loadImage(path, true);
    ASSERT_TRUE(WaitIdle(w, 60000));
    // The first preset's preview, and once more when the automatic search settled on another:
    // each window run is shown.
    ASSERT_GE(shown.size(), 1);
    ASSERT_EQ(shown.size(), w.PreviewChainRuns());
    const qsizetype loaded = shown.size();
    // Pictures open in finishing: presets and post-processing docks, the action checked.
    EXPECT_FALSE(Visible(w, "m_pExposureSeriesDock"));
    EXPECT_TRUE(Visible(w, "m_pPostProcessingDockWidget"));
    EXPECT_TRUE(w.Action("postProcessingAct")->isChecked());
    EXPECT_TRUE(w.windowTitle().endsWith(" - " + QDir::toNativeSeparators(path))) << w.windowTitle().toStdString();
    // Finishing: the work buffer, from both at its own size.
    const SImageRef current = w.GetCurrentImage(), result = w.GetResultImage();
    EXPECT_NE(current.pixels, nullptr);
    EXPECT_EQ(current.pixels, result.pixels);
    EXPECT_EQ(QSize(current.width, current.height), QSize(result.width, result.height));
    EXPECT_GT(result.width, 0);

    // A painted mark on a painter mask: (1, 0) of a 512 x 512 standard mask.
    CSePa_PainterModel* painter = w.Parts().selectivePainter->Model();
    ASSERT_NE(painter, nullptr);
    painter->Masks().tCreateMasks(QSize(512, 512));
    const int slot = CSePa_MaskDescription::sSlotNumber(eMK_Standard, 2);
    painter->State().masks[slot][1] = 500;
    painter->State().maskParams[slot].bOccupied = true;

    // Rotating left turns the picture a quarter counter-clockwise; the chain runs again.
    const QImage before = Source(w);
    ASSERT_EQ(before.size(), QSize(512, 512));
    w.RotateLeft();
    ASSERT_TRUE(WaitIdle(w, 60000));
    EXPECT_EQ(shown.size(), loaded + 1);
    EXPECT_EQ(Source(w), before.transformed(QTransform().rotate(-90)));
    // Mirroring swaps left and right.
    const QImage turned = Source(w);
    w.Mirror();
    ASSERT_TRUE(WaitIdle(w, 60000));
    EXPECT_EQ(shown.size(), loaded + 2);
    EXPECT_EQ(Source(w), turned.mirrored(true, false));
    // The painter's masks turn and mirror with the picture.
    // Turned left (1, 0) goes to (0, 510), mirrored to (511, 510).
    EXPECT_EQ(painter->State().masks[slot][510 * 512 + 511], 500);
    EXPECT_EQ(w.Statistic("m_iRotateLeftClicked"), 1.0);
    EXPECT_EQ(w.Statistic("m_iHMirrorClicked"), 1.0);

    // Back to series work: the series result, no post-processing result; then finishing again
    // through the action, which runs the chain.
    w.editExposureLatitude();
    ASSERT_TRUE(WaitIdle(w, 60000));
    EXPECT_TRUE(Visible(w, "m_pExposureSeriesDock"));
    EXPECT_FALSE(w.Action("postProcessingAct")->isChecked());
    EXPECT_EQ(w.GetResultImage().pixels, nullptr);
    EXPECT_EQ(w.PreviewHost().ResultPixmap().toImage().convertToFormat(QImage::Format_RGB32), Source(w));
    w.Action("postProcessingAct")->trigger();
    ASSERT_TRUE(WaitIdle(w, 60000));
    EXPECT_EQ(shown.size(), loaded + 3);
    EXPECT_TRUE(w.Action("postProcessingAct")->isChecked());
    EXPECT_FALSE(Visible(w, "m_pExposureSeriesDock"));

    // The RAW development with the module's neutral values runs and redisplays.
    const int before_raw = int(shown.size());
    w.StartRawDevelopment(SRawModuleData());
    ASSERT_TRUE(WaitIdle(w, 60000));
    EXPECT_GT(int(shown.size()), before_raw);
    for (const CScriptedPrompts::SPrompt& p : f.prompts.log) ADD_FAILURE() << p.text.toStdString();
    EXPECT_TRUE(w.windowTitle().endsWith(QDir::toNativeSeparators(path)));

    // A reset returns to the start state: no working dock, no file in the title.
    ASSERT_TRUE(w.resetProject());
    for (const char* dock : {"m_pExposureSeriesDock", "m_pZyrOperatorDock", "m_pPresetsDockWidget",
                             "m_pPostProcessingDockWidget"})
        EXPECT_FALSE(Visible(w, dock)) << dock;
    EXPECT_FALSE(w.Action("postProcessingAct")->isChecked());
    EXPECT_FALSE(w.windowTitle().contains(QDir::toNativeSeparators(path)));
    EXPECT_EQ(w.GetCurrentImage().pixels, nullptr);
}

// A window run carries the luminance weights of the dock's denoising colour space in its record,
// as the dock's own preset runs do: the same chain gives the same picture whatever weights an
// earlier run left in the engine.
TEST(MainWindowProcessing, ChainRunsCarryTheDockLuminanceWeights) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    w.show();
    w.loadImage(WriteNoisyPicture(f.home.path(), "a.png", 97, 61, 2500.0, 3), true);
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_NE(w.DockHost(), nullptr);
    w.DockHost()->SetLuminanceWeights(0.2f, 0.7f, 0.1f);
    const ZyrMainWindow::SChainJob job = w.TakeChainJob(true);
    EXPECT_TRUE(job.settings.hasOptionLuminanceWeights);
    EXPECT_EQ(job.settings.optionLumR, 0.2f);
    EXPECT_EQ(job.settings.optionLumG, 0.7f);
    EXPECT_EQ(job.settings.optionLumB, 0.1f);
    auto shown = [&] {
        const SImageRef image = w.GetCurrentImage();
        return image.pixels ? std::vector<uint16_t>(image.pixels, image.pixels + size_t(image.width) * image.height * 3)
                            : std::vector<uint16_t>();
    };
    w.updateCurrentPostProcessing();
    ASSERT_TRUE(WaitIdle(w));
    const std::vector<uint16_t> first = shown();
    ASSERT_FALSE(first.empty());
    MP_UI_SetLuminanceWeights(1.0f, 0.0f, 0.0f);  // as another run may leave them
    w.updateCurrentPostProcessing();
    ASSERT_TRUE(WaitIdle(w));
    EXPECT_TRUE(shown() == first);
}
