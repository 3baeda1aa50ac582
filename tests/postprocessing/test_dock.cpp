// The post-processing dock offscreen: modes, button colours, stored section states, clicks that
// recalculate or not, noise as ISO and the automatic mode against recorded presets.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <unistd.h>
#include <cstdio>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include "DockTestSupport.h"
#include "app/widgets/ZyrSlider.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "engine/core/EngineState.h"
#include "pipeline/chain/PostProcessing.h"
#include "pipeline/chain/WorkBuffers.h"
#include "docks/postprocessing/IsoPresets.h"
#include "docks/postprocessing/PresetRunHost.h"
#include "engine/core/EngineStartup.h"
#include <thread>
#include <mutex>

namespace {

struct SDockFixture {
    SDockFixture() {
        DockApplication();
        DeNoiseClicks::AskPrimePlusPending() = true;
        StartEngine();
        MP_UI_SetGrainEngineActiveMode(0);  // no film grain: these runs measure the denoise alone
        dock = std::make_unique<ZyrPostProcessingDockWidget>("Expertenmodus", nullptr, &host, home.path() + "/");
    }
    QTemporaryDir home;
    CRecordingHost host;
    std::unique_ptr<ZyrPostProcessingDockWidget> dock;
};

bool Shown(QWidget* w, QWidget* dock) { return w->isVisibleTo(dock); }

}  // namespace

TEST(PostProcessingDock, ModesShowTheirAreas) {
    SDockFixture f;
    auto& d = *f.dock;
    auto finishShown = [&] { return Shown(d.m_pDeNoiseGroupBox, &d) && !Shown(d.m_pPostProcessCollapsible, &d); };
    auto expertShown = [&] { return !Shown(d.m_pDeNoiseGroupBox, &d) && Shown(d.m_pPostProcessCollapsible, &d); };
    EXPECT_TRUE(finishShown());
    EXPECT_TRUE(d.m_pFinishModeButton->isChecked());
    d.m_pExpertModeButton->click();
    EXPECT_TRUE(expertShown());
    d.m_pExpertModeButton->click();  // twice: still expert
    EXPECT_TRUE(expertShown());
    EXPECT_TRUE(d.m_pExpertModeButton->isChecked());
    EXPECT_FALSE(d.m_pFinishModeButton->isChecked());
    // Both checked: the finish column wins.
    d.m_pFinishModeButton->setChecked(true);
    d.SetupDockWidgetByMode();
    EXPECT_TRUE(finishShown());
    // Neither checked: the finish mode applies.
    d.m_pExpertModeButton->click();
    EXPECT_TRUE(expertShown());
    d.m_pExpertModeButton->setChecked(false);
    d.m_pFinishModeButton->setChecked(false);
    d.SetupDockWidgetByMode();
    EXPECT_TRUE(finishShown());
    EXPECT_TRUE(d.m_pFinishModeButton->isChecked());
    d.m_pExpertModeButton->click();
    d.finishModeButtonClicked();
    EXPECT_TRUE(finishShown());
}

TEST(PostProcessingDock, AutomaticButtonColoursOnBlackAndWhite) {
    SDockFixture f;
    QString sheet = f.dock->m_pDeNoiseAutoButton->styleSheet();
    EXPECT_TRUE(sheet.contains("rgb(111, 143, 111)")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(":hover { background-color: rgb(88, 114, 88)")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(":hover:checked { background-color: rgb(122, 157, 122)"));
    EXPECT_TRUE(sheet.contains(":checked { background-color: rgb(38, 50, 38)"));
    f.host.background = 0xFFFFFF;
    f.dock->SetDynamicStyleSheets();
    for (QPushButton* b : {f.dock->m_pDeNoisePrimeButton[2], f.dock->m_pDeNoiseDarkFlatPlusButton}) {
        sheet = b->styleSheet();
        EXPECT_TRUE(sheet.contains(":hover { background-color: rgb(139, 165, 139)")) << sheet.toStdString();
        EXPECT_TRUE(sheet.contains(":checked { background-color: rgb(204, 215, 204)"));
    }
}

TEST(PostProcessingDock, SectionStatesRoundTripAndMissingKeysKeepTheBuiltState) {
    SDockFixture f;
    f.dock->m_pDeNoiseAnalyticPlusButton->click();   // open
    f.dock->m_pDeNoiseAutomaticPlusButton->click();  // close
    EXPECT_EQ(f.dock->m_pDeNoiseAnalyticPlusButton->text(), "-");
    EXPECT_EQ(f.dock->m_pDeNoiseAutomaticPlusButton->text(), "+");
    f.dock->SaveCollapsibleStates();
    {
        ZyrPostProcessingDockWidget again("Expertenmodus", nullptr, &f.host, f.home.path() + "/");
        again.LoadCollapsibleStates();
        EXPECT_TRUE(again.DeNoiseState().sectionOpen[eSectionAnalytic]);
        EXPECT_FALSE(again.DeNoiseState().sectionOpen[eSectionAutomatic]);
        EXPECT_TRUE(again.m_pDeNoiseIsoValueLabel->isVisibleTo(&again));
        EXPECT_FALSE(again.m_pDeNoisePrimeButton[0]->isVisibleTo(&again));
    }
    // A file holding one key only: the other sections keep their built state.
    QFile::remove(f.home.path() + "/collapsibles.ini");
    {
        QSettings ini(f.home.path() + "/collapsibles.ini", QSettings::IniFormat);
        ini.setValue("PostProcessingDock/DeNoiseArea", true);
        ini.setValue("PostProcessingDock/DeNoiseRGB", "maybe");  // not a state: kept as built
    }
    ZyrPostProcessingDockWidget third("Expertenmodus", nullptr, &f.host, f.home.path() + "/");
    third.LoadCollapsibleStates();
    EXPECT_EQ(third.DeNoiseState().sectionOpen,
              (std::array<bool, eSectionCount>{false, true, true, false, true, false}));
}

TEST(PostProcessingDock, RepeatClicksRecalculateNothing) {
    SDockFixture f;
    auto& d = *f.dock;
    CPostProcessing chain;
    d.SetPostProcessing(&chain);
    d.m_pDeNoisePrimeButton[0]->click();  // already chosen
    EXPECT_EQ(f.host.updates, 0);
    EXPECT_TRUE(d.m_pDeNoisePrimeButton[0]->isChecked());
    d.m_pDeNoisePrimeButton[1]->click();
    EXPECT_EQ(f.host.updates, 1);
    EXPECT_TRUE(chain.m_bResultOutdated && chain.m_bThumbnailOutdated);
    EXPECT_FLOAT_EQ(d.GetDeNoisePrimeFactor(), 1.75f);
    d.m_pDeNoiseRGBButton[9]->click();  // the eye, already chosen
    EXPECT_EQ(f.host.updates, 1);
    EXPECT_EQ(f.host.seriesRecalcs, 0);
    EXPECT_TRUE(d.m_pDeNoiseRGBButton[9]->isChecked());
    d.m_pDeNoiseRGBButton[2]->click();
    EXPECT_EQ(f.host.updates, 2);
    EXPECT_EQ(f.host.seriesRecalcs, 1);
    // Exactly one colour-space button checked.
    int checked = 0;
    for (QPushButton* b : d.m_pDeNoiseRGBButton) checked += b->isChecked();
    EXPECT_EQ(checked, 1);
    // Without a chain a click only changes the check states.
    d.SetPostProcessing(nullptr);  // no series: the dock keeps its chain
    EXPECT_EQ(d.PostProcessing(), &chain);
}

TEST(PostProcessingDock, PrimePlusQuestionOncePerRun) {
    SDockFixture f;
    f.host.answer = false;
    f.dock->m_pDeNoisePrimeButton[2]->click();
    EXPECT_EQ(f.host.asked, 1);
    EXPECT_TRUE(f.dock->m_pDeNoisePrimeButton[0]->isChecked());
    EXPECT_FALSE(f.dock->m_pDeNoisePrimeButton[2]->isChecked());
    f.dock->m_pDeNoisePrimeButton[2]->click();
    EXPECT_EQ(f.host.asked, 1);
    EXPECT_TRUE(f.dock->m_pDeNoisePrimeButton[2]->isChecked());
    EXPECT_FLOAT_EQ(f.dock->GetDeNoisePrimeFactor(), 2.5f);
}

TEST(PostProcessingDock, ColourSpaceWeightsAndViewingAidsDisableTheModes) {
    SDockFixture f;
    auto& d = *f.dock;
    ASSERT_FALSE(f.host.weights.empty());
    EXPECT_EQ(f.host.weights.back(), (std::array<float, 3>{0.3f, 0.5f, 0.2f}));  // the eye at start
    d.m_pDeNoiseRGBButton[7]->click();
    EXPECT_EQ(f.host.weights.back(), (std::array<float, 3>{0.15f, 0.15f, 0.7f}));
    EXPECT_TRUE(d.m_pDeNoiseAutoButton->isEnabled());
    d.m_pDeNoiseShowButton->click();
    EXPECT_FALSE(d.m_pDeNoiseAutoButton->isEnabled());
    EXPECT_FALSE(d.m_pDeNoiseAutoLevelButton[2]->isEnabled());
    EXPECT_TRUE(d.m_pDeNoiseColorNoiseLabel->isVisibleTo(&d));
    EXPECT_EQ(MP_UI_GetDeNoiseShow(), 1);
    d.m_pDeNoiseShowButton->click();
    EXPECT_TRUE(d.m_pDeNoiseAutoButton->isEnabled());
    EXPECT_EQ(MP_UI_GetDeNoiseShow(), 0);
    // An area: modes off, the outline and size slider shown once section 5 is open.
    d.m_pDeNoiseAreaPlusButton->click();
    d.m_pDeNoiseAreaButton[3]->click();
    EXPECT_FALSE(d.m_pDeNoiseSharpenAutoButton->isEnabled());
    EXPECT_TRUE(d.m_pDeNoiseAreaSlider->isVisibleTo(&d));
    EXPECT_EQ(d.CaptureRunSettings().areaMode, 3);
    d.m_pDeNoiseAreaButton[3]->click();
    EXPECT_EQ(d.GetDeNoiseAreaIndex(), 0);
    EXPECT_TRUE(d.m_pDeNoiseSharpenAutoButton->isEnabled());
    EXPECT_FALSE(d.m_pDeNoiseAreaSlider->isVisibleTo(&d));
}

TEST(PostProcessingDock, NoiseAsIsoAndTheAutomaticMode) {
    SDockFixture f;
    auto& d = *f.dock;
    const QString cap = f.host.CategoryText(2);
    // The noise model of the presets: 400 too noisy, 500 near the level-2 target 0.011.
    for (int step = 0; step < DeNoiseIso::kStepCount; ++step)
        f.host.presets[DeNoiseIso::PresetTitle(cap, DeNoiseIso::IsoOfStep(step))] = 0.002f;
    f.host.presets[cap + " ISO 400"] = 0.016f;
    f.host.presets[cap + " ISO 500"] = 0.0115f;
    SNoiseFigures figures;
    figures.source = 0.039f;  // v = 3.9: ISO 400
    figures.sourceText = " 2.60%";
    figures.iso = 400;
    d.ShowNoiseFigures(figures);
    EXPECT_EQ(d.SourceIso(), 400.0f);
    EXPECT_EQ(d.m_pDeNoiseIsoValueLabel->text(), "ISO 400  ");
    EXPECT_FALSE(d.m_pDeNoiseBeforeIsoLabel->pixmap().isNull());
    d.ClickDeNoiseAutoButton();
    EXPECT_TRUE(d.m_pDeNoiseAutoButton->isChecked());
    EXPECT_EQ(f.host.selections, (QStringList{cap + " ISO 400", cap + " ISO 500"}));
    EXPECT_EQ(d.SourceIso(), 500.0f);
    EXPECT_FLOAT_EQ(d.ResultNoiseValue(), 0.0115f);
    EXPECT_EQ(d.LastSearch().passes, 2);
    EXPECT_FALSE(d.IsDeNoiseAutoSearch());  // cleared by the search
    EXPECT_EQ(MP_UI_GetDeNoiseAutoProgress(), 0);
    // The level buttons show with the automatic mode; the chosen level again does nothing
    // with the optimisation option on; level 0 searches again from 500.
    EXPECT_TRUE(d.m_pDeNoiseAutoLevelButton[0]->isVisibleTo(&d));
    d.m_pDeNoiseAutoLevelButton[2]->click();
    EXPECT_EQ(f.host.selections.size(), 2);
    EXPECT_TRUE(d.m_pDeNoiseAutoLevelButton[2]->isChecked());
    d.m_pDeNoiseAutoLevelButton[0]->click();
    EXPECT_TRUE(d.m_pDeNoiseAutoLevelButton[0]->isChecked());
    EXPECT_FALSE(d.m_pDeNoiseAutoLevelButton[2]->isChecked());
    // Target 0.0035: 500 gives 0.0115 (too noisy, deviation 0.008, not above 2.5 x target):
    // up one step to 640 (0.002, deviation 0.0015), which turns the walk: 640 is kept.
    EXPECT_EQ(f.host.selections.mid(2), (QStringList{cap + " ISO 640"}));
    EXPECT_EQ(d.SourceIso(), 640.0f);
    EXPECT_EQ(d.LastSearch().passes, 2);
}

TEST(PostProcessingDock, UnknownNoiseHasNoIsoAndSelectsNothing) {
    SDockFixture f;
    auto& d = *f.dock;
    f.host.presets[f.host.CategoryText(2) + " ISO 10"] = 0.001f;
    SNoiseFigures figures;
    figures.source = std::numeric_limits<float>::quiet_NaN();
    figures.iso = -1;
    d.ShowNoiseFigures(figures);
    EXPECT_EQ(d.SourceIso(), -1.0f);
    EXPECT_EQ(d.m_pDeNoiseBeforeIsoLabel->text(), "unbekannt");
    EXPECT_EQ(d.m_pDeNoiseIsoValueLabel->text(), "unbekannt  ");
    d.ClickDeNoiseAutoButton();
    EXPECT_TRUE(f.host.selections.isEmpty());
    d.m_pDeNoiseSharpenAutoButton->click();
    EXPECT_TRUE(f.host.selections.isEmpty());
    // The result side: a run without estimate clears the icon; one with an estimate shows it.
    d.SetResultNoise(0.01f, " 0.67%", true);
    EXPECT_EQ(d.ResultIso(), 100.0f);
    EXPECT_EQ(d.m_pDeNoiseAfterValueLabel->text(), " 0.67%");
    d.SetResultNoise(0.01f, "---", false);
    EXPECT_TRUE(d.m_pDeNoiseAfterIsoLabel->pixmap().isNull());
}

// A chain run on a worker reads the settings record taken before it starts while the dock is
// clicked on the interface thread (the threads meet only at the join).
TEST(PostProcessingDock, ChainRunOnAWorkerThreadWhileClicking) {
    SDockFixture f;
    auto& d = *f.dock;
    StartEngine();
    d.m_pDeNoisePrimeButton[1]->click();
    d.m_pDeNoiseAreaPlusButton->click();
    const SChainRunSettings settings = d.CaptureRunSettings();
    EXPECT_FLOAT_EQ(settings.primeFactor, 1.75f);
    // A small noisy picture in the preview buffer and the ISO 400 denoise preset.
    SPicture48 picture;
    picture.width = 97;
    picture.height = 61;
    picture.pixels.assign(size_t(97 * 61 * 3), 30000);
    AddGaussianNoise(picture, 3000.0, 5);
    const std::vector<SIsoPreset> presets = SystemIsoPresets();
    CIsoPresetStandIn standIn(presets);
    const SIsoPreset* preset = standIn.Find("Prozentual ISO 400", "Prozentual", "Schärfen");
    ASSERT_NE(preset, nullptr);
    CPostProcessing chain = MakeIsoPresetChain(*preset, "Prozentual ISO 400");
    SChainRunResult result;
    std::thread worker([&] {
        SChainRunContext context;
        context.settings = &settings;
        std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        if (ScaleToPostProcessingBuffer(picture.pixels.data(), 97, 61, 97, 61, false) == 0)
            result = chain.Process(97, 61, false, context);
        else
            result.ok = false;
    });
    for (int k = 0; k < 30; ++k) {
        d.m_pDeNoisePrimeButton[size_t(k % 3 == 2 ? 0 : k % 3)]->click();
        d.m_pDeNoiseAreaButton[size_t(k % 8)]->click();
        d.m_pDeNoiseChannelButton[size_t(k % 7)]->click();
        d.m_pDeNoiseRGBButton[size_t(k % 10)]->click();
        d.m_pDeNoiseShowButton->click();
    }
    worker.join();
    EXPECT_TRUE(result.ok) << result.message.toStdString();
    MP_UI_SetDeNoiseShow(0);
}

// The construction's timing lines: " <ms> ms - <step>", the steps in the order of the frame.
TEST(PostProcessingDock, TimingLinesInOrder) {
    DockApplication();
    QTemporaryDir dir;
    const QString path = dir.path() + "/out.txt";
    std::fflush(stdout);
    const int saved = dup(1);
    FILE* file = std::fopen(path.toLocal8Bit().constData(), "w");
    ASSERT_NE(file, nullptr);
    dup2(fileno(file), 1);
    {
        CRecordingHost host;
        ZyrPostProcessingDockWidget dock("Expertenmodus", nullptr, &host, dir.path() + "/");
        std::fflush(stdout);
    }
    dup2(saved, 1);
    close(saved);
    std::fclose(file);
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QStringList steps;
    const QRegularExpression line("^ \\d+ ms - (.+)$");
    for (const QString& l : QString::fromUtf8(in.readAll()).split('\n')) {
        const QRegularExpressionMatch m = line.match(l);
        if (m.hasMatch()) steps << m.captured(1);
    }
    const QStringList expected = {
        "Clear Data", "SetupOptimizerTrends", "InitializeEditingMode", "InitializeExportArea",
        "InitializeRadarLabel", "InitializeExpertInfoArea", "InitializeDeNoiseArea",
        "InitializeTonemappingPostprocessList", "InitializeGreyConversion", "InitializeFilmtypes",
        "InitializeMultipleTonemapping", "InitializeStructureDetection", "InitializeOptimizerArea",
        "InitializeColorTones", "InitializeGrainEngine", "InitializeSelectivePainter",
        "InitializeStencilPainter", "InitializeWebAnimArea", "InitializeFilterStack",
        "AddEffectsToStackedWidget", "Addons AddEffectsToStackedWidget", "AddEffectsToListWidgets",
        "RecalcExpertInfoArea", "updateListHeader", "SetDynamicStyleSheets", "ResetAllFilterButtons",
        "SetupDockWidgetByMode"};
    EXPECT_EQ(steps, expected);
}

// The sharpen mode looks up the category-3 title of the source ISO (truncated, clamped); the
// user mode applies the last tile again or shows category 2; the success message names the
// factor source / result.
TEST(PostProcessingDock, SharpenUserModesAndTheSuccessMessage) {
    SDockFixture f;
    auto& d = *f.dock;
    const QString sharpen = f.host.CategoryText(3);
    f.host.presets[sharpen + " ISO 10"] = 0.001f;
    f.host.presets[sharpen + " ISO 5000000"] = 0.001f;
    d.SetSourceIso(3.0f);
    d.m_pDeNoiseSharpenAutoButton->click();
    EXPECT_EQ(f.host.selections, QStringList{sharpen + " ISO 10"});
    EXPECT_TRUE(d.m_pDeNoiseSharpenAutoButton->isChecked());
    EXPECT_FALSE(d.m_pDeNoiseAutoLevelButton[2]->isVisibleTo(&d));
    d.SetSourceIso(6000000.0f);
    d.m_pDeNoiseSharpenAutoButton->click();  // checked again: still the sharpen mode
    EXPECT_TRUE(d.m_pDeNoiseSharpenAutoButton->isChecked());
    EXPECT_EQ(f.host.selections.last(), sharpen + " ISO 5000000");

    d.m_pDeNoiseOriginalButton->click();
    EXPECT_EQ(f.host.calls, (QStringList{"ClickCategory(2)", "ScrollToSelectedPreset"}));
    EXPECT_TRUE(d.m_pDeNoiseOriginalButton->isChecked() && !d.m_pDeNoiseSharpenAutoButton->isChecked());
    f.host.calls.clear();
    f.host.category2Checked = true;
    d.m_pDeNoiseOriginalButton->click();
    EXPECT_EQ(f.host.calls, (QStringList{"ReapplyLastPreset", "ScrollToSelectedPreset"}));

    // Success message: source 0.08 over result 0.02 gives 4.
    f.host.calls.clear();
    f.host.infoBox = true;
    f.host.presets[f.host.CategoryText(2) + " ISO 10"] = 0.02f;
    SNoiseFigures figures;
    figures.source = 0.0003f;  // ISO 10
    d.ShowNoiseFigures(figures);
    d.SetDeNoiseAutoSearch(false);
    d.ClickDeNoiseAutoButton();
    // The factor uses the source estimate the series measured (0.0003 / 0.02 < 1: factor 1).
    ASSERT_EQ(f.host.calls.size(), 1);
    EXPECT_TRUE(f.host.calls[0].contains("1-mal weniger")) << f.host.calls[0].toStdString();
    figures.source = 0.08f;
    d.ShowNoiseFigures(figures);
    d.SetSourceIso(10.0f);
    f.host.current.clear();  // the tile is applied anew
    d.ClickDeNoiseAutoButton();
    ASSERT_EQ(f.host.calls.size(), 2);
    EXPECT_TRUE(f.host.calls[1].startsWith("Entrauschen erfolgreich: <font size=\"5\">"));
    EXPECT_TRUE(f.host.calls[1].contains("4-mal weniger Bildrauschen.</font>")) << f.host.calls[1].toStdString();
}

// In batch mode neither icons nor the success message appear; the ISO values are still stored.
TEST(PostProcessingDock, BatchModeStoresIsoWithoutIconsOrMessage) {
    SDockFixture f;
    auto& d = *f.dock;
    f.host.infoBox = true;
    f.host.presets[f.host.CategoryText(2) + " ISO 400"] = 0.01f;
    MP_UI_SetBatchMode(1);
    SNoiseFigures figures;
    figures.source = 0.039f;  // ISO 400
    d.ShowNoiseFigures(figures);
    d.SetDeNoiseAutoSearch(false);
    d.ClickDeNoiseAutoButton();
    d.SetResultNoise(0.01f, " 0.67%", true);
    MP_UI_SetBatchMode(0);
    EXPECT_EQ(d.SourceIso(), 400.0f);
    EXPECT_EQ(d.ResultIso(), 100.0f);
    EXPECT_TRUE(d.m_pDeNoiseBeforeIsoLabel->pixmap().isNull());
    EXPECT_TRUE(d.m_pDeNoiseAfterIsoLabel->pixmap().isNull());
    EXPECT_EQ(f.host.selections, QStringList{f.host.CategoryText(2) + " ISO 400"});
    EXPECT_TRUE(f.host.calls.isEmpty());  // no success message
}
