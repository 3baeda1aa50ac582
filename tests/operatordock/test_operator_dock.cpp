// The operator dock widget over its state, driven offscreen with fake hooks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>

#include "app/widgets/Editors.h"
#include "app/widgets/ZyrSlider.h"
#include "model/Series.h"
#include "presets/operators/OperatorDock.h"
#include "presets/operators/OperatorDockIcons.h"
#include "tests/common/TestApp.h"

namespace {
// Qt widgets need a QApplication before they are built, so the fixture and the icon test both call
// this first.
QApplication& App() {
    return quietra_test::TestApplication("test_operatordock");
}

// Each test gets a fresh dock without a parent, owned by the fixture, plus counters of its two
// update signals, so a test can check which reactions a change caused.
class OperatorDockTest : public ::testing::Test {
protected:
    OperatorDockTest() {
        App();
        dock = std::make_unique<ZyrOperatorDockWidget>("Zyr Algorithmen", nullptr);
        // The counters start at 0 and are only increased by these connections; tests reset them
        // where they compare against a later step.
        QObject::connect(dock.get(), &ZyrOperatorDockWidget::operatorUpdated, [this] { ++updated; });
        QObject::connect(dock.get(), &ZyrOperatorDockWidget::operatorUpdatedForced, [this] { ++forced; });
    }
    std::unique_ptr<ZyrOperatorDockWidget> dock;
    int updated = 0;
    int forced = 0;
};
}  // namespace

// A new dock holds five preset entries and starts on the first, with operator row 0 and its
// sliders at that entry's values.
TEST_F(OperatorDockTest, FreshDockShowsTheAveragePreset) {
    EXPECT_EQ(dock->PresetList()->count(), 5);
    EXPECT_EQ(dock->PresetList()->currentText(), "Zyr Preset Durchschintt");
    EXPECT_EQ(dock->OperatorList()->currentRow(), 0);
    EXPECT_FLOAT_EQ(dock->ParameterSlider(0, 2)->valueRel(), 0.2f);
    EXPECT_FALSE(dock->SmoothingList()->isEnabled());
    EXPECT_EQ(dock->SmoothingList()->count(), 1);
    EXPECT_EQ(updated + forced, 0);  // the construction reports nothing
    // CopyFusionSettings writes the chosen kernel and the slider values into the series; here the
    // 0.2 of slider (0, 2) reappears as m_Params[2][0].
    CExposureSeries series;
    dock->CopyFusionSettings(series);
    EXPECT_EQ(series.m_sFusionKernel, "MP_calcPixelZyraverage");
    EXPECT_FLOAT_EQ(series.m_Params[2][0], 0.2f);
    EXPECT_EQ(series.m_Params[3][0], 0.0f);
}

// Choosing a preset moves the operator row and the sliders; choosing a smoothing entry afterwards
// overrides one slider and switches the preset list back to entry 0 without applying entry 0's
// operator.
TEST_F(OperatorDockTest, PresetAndSmoothingListsDriveTheSliders) {
    dock->PresetList()->setCurrentIndex(2);  // "Zyr Preset Entropie normal"
    EXPECT_EQ(dock->OperatorList()->currentRow(), 1);
    EXPECT_FLOAT_EQ(dock->ParameterSlider(1, 4)->valueRel(), 0.1f);
    EXPECT_EQ(dock->SmoothingList()->currentText(), "individuell");
    EXPECT_EQ(dock->SmoothingList()->count(), 5);
    EXPECT_GE(updated, 1);
    // Cleared so the smoothing change below can be checked to report exactly once.
    updated = 0;
    dock->SmoothingList()->setCurrentIndex(1);  // "scharf" = 0
    EXPECT_EQ(dock->ParameterSlider(1, 4)->valueRel(), 0.0f);
    EXPECT_EQ(dock->PresetList()->currentIndex(), 0);
    EXPECT_EQ(dock->OperatorList()->currentRow(), 1);  // entry 0 was not applied
    EXPECT_EQ(updated, 1);

    // ResetPreset brings back entry 3 and its slider value, even though the list had fallen back
    // to entry 0.
    dock->ResetPreset();  // entry 3: row 4, "Entropie weich"
    EXPECT_EQ(dock->PresetList()->currentIndex(), 3);
    EXPECT_FLOAT_EQ(dock->ParameterSlider(1, 4)->valueRel(), 0.2f);

    // A moved parameter slider falls back to entry 0 and its operator.
    dock->ParameterSlider(1, 3)->setValue(100);
    // The test raises valueUpdated itself after setValue, so the dock's reaction follows that
    // signal.
    emit dock->ParameterSlider(1, 3)->valueUpdated();
    EXPECT_EQ(dock->PresetList()->currentIndex(), 0);
    EXPECT_EQ(dock->OperatorList()->currentRow(), 0);
}

// For each host and type the four export buttons are expected visible or hidden; matching is
// case-sensitive, as the lower-case "photoshop"/"filter" case shows no button.
TEST_F(OperatorDockTest, ExportButtonsFollowTheHandOver) {
    dock->show();
    struct Case {
        const char *host, *type;
        bool lr, ps, pse, cancel;
    } cases[] = {
        {"Photoshop Elements", "FILTER", false, false, true, true},
        {"Lightroom", "EXPORT", true, false, false, false},
        {"Photoshop", "", false, true, false, false},
        {"photoshop", "filter", false, false, false, false},
        {"", "FILTER", false, false, false, true},
    };
    for (const Case& c : cases) {
        dock->ShowExportButtons(c.host, c.type);
        // Button order 0 to 3 is the order of the Case fields lr, ps, pse and cancel.
        const bool expected[4] = {c.lr, c.ps, c.pse, c.cancel};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(dock->ExportButton(i)->isVisible(), expected[i]) << c.host << "/" << c.type << " " << i;
    }
    // Shown buttons make room: the preset list stays in view below them.
    dock->ShowExportButtons("Photoshop", "FILTER");
    // The height grows by a fixed amount with buttons shown and goes back to exactly 90 once they
    // are hidden again.
    EXPECT_EQ(dock->height(), 90 + 46 + 5 + 36 + 5);
    dock->ShowExportButtons("", "");
    EXPECT_EQ(dock->height(), 90);
    int exits = 0, exports = 0;
    // Clicking button 3 calls exitWithoutSaving and button 1 calls exportToHost, each once.
    dock->hooks.exitWithoutSaving = [&] { ++exits; };
    dock->hooks.exportToHost = [&] { ++exports; };
    dock->ExportButton(3)->click();
    dock->ExportButton(1)->click();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(exports, 1);
}

// De-ghosting values travel both ways through the hooks: taking them from the raw window sets the
// controls without handing anything back, while a user change hands the new values over and, when
// confirmations are on, asks first.
TEST_F(OperatorDockTest, DeGhostSyncsBothWaysAndAsksOnlyWithConfirmations) {
    std::vector<SDeghostValues> handed;
    int recalculations = 0, clears = 0, questions = 0;
    bool confirmations = false, answer = false;
    dock->hooks.deghostToRawWindow = [&](const SDeghostValues& d) { handed.push_back(d); };
    // The fake raw window reports a checked group, local method 1 and strength 0.8, which
    // TakeDeGhostSettings must copy into the controls.
    dock->hooks.deghostFromRawWindow = [] {
        SDeghostValues d;
        d.groupChecked = true;
        d.localMethod = 1;
        d.strength = 0.8f;
        return std::optional<SDeghostValues>(d);
    };
    dock->hooks.recalculateDeGhosting = [&](bool) { ++recalculations; };
    dock->hooks.clearDeGhosting = [&](bool) { ++clears; };
    dock->hooks.confirmationsOn = [&] { return confirmations; };
    dock->hooks.ask = [&](const QString&, const QString&) {
        ++questions;
        return answer;
    };
    dock->hooks.seriesExists = [] { return true; };

    dock->TakeDeGhostSettings();
    EXPECT_TRUE(dock->DeGhostGroup()->isChecked());
    EXPECT_EQ(dock->DeGhostLocalComboBox()->currentIndex(), 1);
    EXPECT_TRUE(dock->DeGhostLocalComboBox()->isEnabled());
    EXPECT_TRUE(handed.empty());  // taking reports nothing back

    dock->show();
    dock->DeGhostGroup()->show();
    // setChecked does not emit clicked in Qt, so the test sets the state and then emits clicked,
    // as a user's click would.
    dock->DeGhostGroup()->setChecked(false);
    emit dock->DeGhostGroup()->clicked(false);  // confirmations off: cleared without a question
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(clears, 1);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_FALSE(handed.back().groupChecked);
    EXPECT_FALSE(dock->DeGhostLocalComboBox()->isEnabled());

    confirmations = true;
    // With confirmations on and the answer "no", the group goes back to unchecked, nothing is
    // recalculated and the handed values stay unchecked.
    answer = false;  // "Nein" reverts
    dock->DeGhostGroup()->setChecked(true);
    emit dock->DeGhostGroup()->clicked(true);
    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(dock->DeGhostGroup()->isChecked());
    EXPECT_EQ(recalculations, 0);
    EXPECT_FALSE(handed.back().groupChecked);

    // The same click answered "yes" triggers exactly one recalculation.
    answer = true;
    dock->DeGhostGroup()->setChecked(true);
    emit dock->DeGhostGroup()->clicked(true);
    EXPECT_EQ(recalculations, 1);

    // The blend slider only recalculates the result.
    updated = forced = 0;
    // Only operatorUpdatedForced is expected here, and the recalculation count stays 1.
    dock->DeGhostBlendSlider()->setValue(150);
    emit dock->DeGhostBlendSlider()->valueUpdated();
    EXPECT_EQ(forced, 1);
    EXPECT_EQ(updated, 0);
    EXPECT_EQ(recalculations, 1);
    EXPECT_FLOAT_EQ(handed.back().blend, 0.75f);
}

// The dynamic range text is rewritten only when a series exists; the second flag switches to the
// full-screen notice.
TEST_F(OperatorDockTest, DynamicRangeTextAndCurve) {
    dock->UpdateDynamicRangeText(true, false, 1.0);
    EXPECT_EQ(dock->DynamicTextLabel()->text(), "Dynamik: 1:1 ( 1.00 EV)");
    dock->UpdateDynamicRangeText(true, true, 1.0);
    EXPECT_EQ(dock->DynamicTextLabel()->text(), "Dynamik: nur im Vollbild-Modus");
    dock->UpdateDynamicRangeText(false, false, 7.0);  // no series: unchanged
    EXPECT_EQ(dock->DynamicTextLabel()->text(), "Dynamik: nur im Vollbild-Modus");
    ASSERT_FALSE(dock->CurveLabel()->pixmap().isNull());
    const QImage before = dock->CurveLabel()->pixmap().toImage();
    // Moving the sigmoid slider redraws the curve picture and reports one forced update; slider 90
    // reads back as 0.95.
    dock->SigmoidSlider()->setValue(90);
    emit dock->SigmoidSlider()->valueUpdated();
    EXPECT_EQ(forced, 1);
    EXPECT_NE(dock->CurveLabel()->pixmap().toImage(), before);
    EXPECT_NEAR(dock->GetSigmoidValue(), 0.95f, 1e-6f);
}

// With a synchronous meanLuminance hook, OptimizeSigmoid takes its first step at once and each
// OnRecalculated takes the next, until the luminance no longer moves; reports after the end are
// ignored.
TEST_F(OperatorDockTest, OptimizeStepsOnEachRecalculationReport) {
    dock->hooks.meanLuminance = [] { return 0.5f; };
    dock->OptimizeSigmoid(2.2f);  // step 1, then waits for the recalculation
    EXPECT_EQ(forced, 1);
    EXPECT_TRUE(dock->OptimizeRunning());
    dock->OnRecalculated();  // step 2: the luminance stayed, done
    EXPECT_EQ(forced, 2);
    EXPECT_FALSE(dock->OptimizeRunning());
    dock->OnRecalculated();  // a later recalculation does nothing
    EXPECT_EQ(forced, 2);
    // 0.5^2.2 = 0.2176 on -100..100: -100 + int(0.2176 x 201) = -57, relative 0.215.
    EXPECT_NEAR(dock->GetSigmoidValue(), std::pow(0.5f, 2.2f), 1.0f / 200);
}

// Measured on a worker: each step waits for its value (nothing changes before it arrives, the
// group stays disabled), then sets (1 - L)^0.5; L = 0.36 -> 0.8, then 0.19 -> 0.9 (moved by more
// than 0.01: a third measurement), then 0.19 again ends the loop. A value arriving after the
// last step is ignored.
TEST_F(OperatorDockTest, OptimizeWaitsForTheMeasurementFromAWorker) {
    // Each entry is a deliver callback the dock handed to measureLuminance; calling one delivers a
    // luminance as a worker would.
    std::vector<std::function<void(float)>> requests;
    dock->hooks.measureLuminance = [&](std::function<void(float)> deliver) { requests.push_back(std::move(deliver)); };
    dock->OptimizeSigmoid(0.5f);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(forced, 0);
    EXPECT_TRUE(dock->OptimizeRunning());
    EXPECT_FALSE(dock->DynamicButton(1)->isEnabled());
    struct Step {
        float luminance;
        float expected;  // (1 - L)^0.5
        bool running;
    };
    // Worked: (1 - 0.36)^0.5 = 0.8 and (1 - 0.19)^0.5 = 0.9; the repeated 0.19 leaves the value at
    // 0.9, so the third step ends the loop.
    const Step steps[] = {{0.36f, 0.8f, true}, {0.19f, 0.9f, true}, {0.19f, 0.9f, false}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        ASSERT_EQ(requests.size(), i + 1);
        requests.back()(steps[i].luminance);
        // One forced update per delivered measurement, none while a request is still waiting.
        EXPECT_EQ(forced, int(i) + 1);
        EXPECT_EQ(dock->OptimizeRunning(), steps[i].running) << i;
        // The slider's whole steps on -100..100: within one step of the exact value.
        EXPECT_NEAR(dock->GetSigmoidValue(), steps[i].expected, 1.0f / 100) << i;
        dock->OnRecalculated();  // the recalculation reports: the next measurement, if any
    }
    EXPECT_EQ(requests.size(), 3u);
    // The dynamic button disabled while optimizing is enabled again once the loop has ended.
    EXPECT_TRUE(dock->DynamicButton(1)->isEnabled());
    requests.back()(0.99f);  // late: no step
    EXPECT_EQ(forced, 3);
    EXPECT_NEAR(dock->GetSigmoidValue(), 0.9f, 1.0f / 100);
}

// The chosen preset entry, its operator row, its slider values and its kernel survive a save to an
// INI file and a load into a second dock.
TEST_F(OperatorDockTest, ProjectRoundTripRestoresTheChosenEntry) {
    QTemporaryDir dir;
    dock->PresetList()->setCurrentIndex(3);  // "Zyr Preset Entropie weich"
    {
        QSettings out(dir.filePath("p.ini"), QSettings::IniFormat);
        dock->SaveProject(out, dir.path());
    }
    ZyrOperatorDockWidget other("Zyr Algorithmen", nullptr);
    int reports = 0;
    QObject::connect(&other, &ZyrOperatorDockWidget::operatorUpdated, [&] { ++reports; });
    QSettings in(dir.filePath("p.ini"), QSettings::IniFormat);
    other.LoadProject(in, dir.path());
    // Loading reports operatorUpdated exactly once.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(other.PresetList()->currentText(), "Zyr Preset Entropie weich");
    EXPECT_EQ(other.OperatorList()->currentRow(), 1);
    EXPECT_FLOAT_EQ(other.ParameterSlider(1, 4)->valueRel(), 0.2f);
    EXPECT_EQ(other.GetCurrentKernel(), "MP_calcPixelFastZyrentropy");
}

// A context menu is prepared only over an item; its reset action reports that item and puts that
// row's parameters back to their defaults.
TEST_F(OperatorDockTest, ContextMenuOnlyOverAnItem) {
    auto* list = dock->OperatorList();
    dock->show();
    list->show();
    list->setFixedHeight(200);
    QListWidgetItem* reported = nullptr;
    QObject::connect(list, &_QListWidgetWithContextMenu::itemContextResetClicked, [&](QListWidgetItem* i) { reported = i; });
    // The test expects no item at this point near the bottom of the 200-pixel list, so no menu is
    // prepared.
    EXPECT_FALSE(list->PrepareContextMenu(QPoint(5, 190)));
    const QRect r = list->visualItemRect(list->item(1));
    ASSERT_TRUE(list->PrepareContextMenu(r.center()));
    // Both the slider and the dock's state are moved to 80, so the reset has to change the state,
    // and not just the widget, back to 0.5.
    dock->ParameterSlider(1, 4)->setValueSilent(80);
    dock->State().SetParameter(1, 4, 80);
    list->ResetAction()->trigger();
    EXPECT_EQ(reported, list->item(1));
    EXPECT_FLOAT_EQ(dock->State().Rel(1, 4), 0.5f);  // the row's defaults
}

// Every name the dock uses for a button picture yields a drawn image.
TEST(OperatorDockIcons, EveryButtonPictureIsDrawn) {
    App();
    for (const char* name : {"PluginSendTo", "PluginCancel", "ZyrMode1", "ZyrMode2", "FusionSum", "FusionSum2",
                             "FusionSum3", "FusionSharp", "ExposureSeriesInvertOrder", "TiefenkarteSpeichern",
                             "KontextMenuToDefault"})
        EXPECT_FALSE(OperatorDockIcon(name).isNull()) << name;
    // An unknown name yields a null image rather than a placeholder picture.
    EXPECT_TRUE(OperatorDockIcon("NoSuchPicture").isNull());
}
