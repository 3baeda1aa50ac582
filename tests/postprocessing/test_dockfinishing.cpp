// The dock's grain group driven through its widgets, and the dock as a project participant:
// its group written and read back through the project broadcast.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <cmath>

#include "DockTestSupport.h"
#include "app/widgets/ZyrSlider.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "engine/core/EngineState.h"
#include "mainwindow/StandIns.h"
#include "pipeline/chain/PostProcessing.h"

namespace {

using CCircles = CStencilCircles;

// Recording host whose series and frame flags the tests set directly; the remove overrides clear
// the matching flag and count in removed, so a test sees both that a removal ran and what
// HasDarkFrame or HasFlatFrame tells the dock afterwards.
class CHost : public CRecordingHost {
public:
    // Returns whatever painter the test assigns, null by default, so only the project test gives
    // the dock stencil circles to write and read back.
    IStencilPainter* StencilPainter() const override { return stencil; }
    bool HasSeries() const override { return series; }
    bool HasDarkFrame() const override { return darkFrame; }
    bool HasFlatFrame() const override { return flatFrame; }
    void RemoveDarkFrames() override { darkFrame = false; ++removed; }
    void RemoveFlatFrames() override { flatFrame = false; ++removed; }
    // Counts calls from the dock's load button, checked after both frames are removed.
    void LoadImageIntoSeries() override { ++loads; }
    IStencilPainter* stencil = nullptr;
    bool series = false, darkFrame = false, flatFrame = false;
    int removed = 0, loads = 0;
};

using SFixture = TDockFixture<CHost>;

// isVisibleTo answers relative to the dock: a widget counts as shown when it and each parent up to
// the dock are not hidden, whether or not the dock itself is ever put on screen.
bool Shown(QWidget* w, QWidget* dock) { return w->isVisibleTo(dock); }

TEST(DockGrain, ControlsFollowTheEnginesAndRecalculateOnRealChanges) {
    SFixture f;
    auto& d = *f.dock;
    // after construction: natural grain on (grain mode 1), fractal off, both resets disabled
    EXPECT_TRUE(d.m_pGrainAnalogButton->isChecked());
    EXPECT_FALSE(d.m_pGrainFraktalButton->isChecked());
    EXPECT_FALSE(d.m_pGrainAnalogResetButton->isEnabled());
    EXPECT_FALSE(d.m_pGrainFraktalResetButton->isEnabled());
    EXPECT_TRUE(Shown(d.m_pGrainAnalogFormButton[0], &d));
    EXPECT_FALSE(Shown(d.m_pGrainAnalogFormLabel, &d));
    EXPECT_FALSE(Shown(d.m_pGrainAnalogMaskLabel, &d));
    EXPECT_FALSE(Shown(d.m_pGrainFraktalISOSlider, &d));
    // The analog ISO slider's key interval at construction, before any automatic values change it.
    EXPECT_DOUBLE_EQ(d.m_pGrainAnalogISOSlider->Slider()->m_dKeyInterval, 400.0);

    // Clicking the form that is already chosen must not count as a change: updates stays 0 and the
    // exclusive button stays checked.
    d.m_pGrainAnalogFormButton[0]->click();  // already chosen
    EXPECT_EQ(f.host.updates, 0);
    EXPECT_TRUE(d.m_pGrainAnalogFormButton[0]->isChecked());
    // Form and mask buttons are zero-based while the values are one-based: button 2 gives form 3,
    // and the mask button 2 gives mask 3.
    d.m_pGrainAnalogFormButton[2]->click();
    EXPECT_EQ(f.host.updates, 1);
    EXPECT_EQ(d.GetAnalogGrainForm(), 3);
    EXPECT_TRUE(d.m_pGrainAnalogResetButton->isEnabled());
    d.m_pGrainAnalogMaskButton[2]->click();  // shadows
    EXPECT_EQ(d.GetAnalogGrainMask(), 3);
    EXPECT_EQ(f.host.updates, 2);

    // Reset is enabled only while the grain state differs from its defaults; after it puts form
    // and mask back to 1 it disables itself.
    d.m_pGrainAnalogResetButton->click();
    EXPECT_EQ(d.GetAnalogGrainForm(), 1);
    EXPECT_EQ(d.GetAnalogGrainMask(), 1);
    EXPECT_FALSE(d.m_pGrainAnalogResetButton->isEnabled());

    // Natural grain is on by default, so switching it off is itself a deviation: reset becomes
    // enabled while the form buttons and ISO slider hide and the random button is disabled.
    d.m_pGrainAnalogButton->click();  // off while mode 1
    EXPECT_FALSE(d.IsAnalogGrain());
    EXPECT_TRUE(d.m_pGrainAnalogResetButton->isEnabled());
    EXPECT_FALSE(Shown(d.m_pGrainAnalogFormButton[0], &d));
    EXPECT_FALSE(Shown(d.m_pGrainAnalogISOSlider, &d));
    EXPECT_FALSE(d.m_pGrainAnalogRandomButton->isEnabled());

    // Baseline for the three recalculations that follow: fractal on, the random step and the
    // reset; the click on the disabled reset adds none.
    const int before = f.host.updates;
    d.m_pGrainFraktalResetButton->click();  // disabled: nothing
    EXPECT_EQ(f.host.updates, before);
    d.m_pGrainFraktalButton->click();
    EXPECT_TRUE(d.IsFractalGrain());
    EXPECT_TRUE(Shown(d.m_pGrainFraktalISOSlider, &d));
    d.m_pGrainFraktalRandomButton->click();
    // The random button advances the seed through Grain::NextRandom starting from 0.5; the reset
    // below brings it back to 0.5.
    EXPECT_FLOAT_EQ(d.FractalGrainRandom(), Grain::NextRandom(0.5f));
    d.m_pGrainFraktalResetButton->click();
    EXPECT_FALSE(d.IsFractalGrain());
    EXPECT_FLOAT_EQ(d.FractalGrainRandom(), 0.5f);
    EXPECT_EQ(f.host.updates, before + 3);
}

TEST(DockGrain, AutomaticValuesFollowTheSourceNoise) {
    SFixture f;
    auto& d = *f.dock;
    SNoiseFigures figures;
    figures.source = 0.5f;
    // Figures are shown first so that switching the automatic grain values on has the source noise
    // 0.5 to derive them from.
    d.ShowNoiseFigures(figures);
    d.SetDeNoiseAutoGrainValues(true);
    // (0.5 / 10)^0.9 = 0.0675, (0.5 / 20)^0.9 = 0.0362
    EXPECT_NEAR(d.AnalogGrainIso(), std::pow(0.05, 0.9), 1e-6);
    // The fractal value uses twice the divisor of the analog one, 20 against 10, on the same
    // source noise.
    EXPECT_NEAR(d.FractalGrainIso(), std::pow(0.025, 0.9), 1e-6);
    // The tolerance absorbs the rounding to the slider's 10 ISO steps; the exact values are
    // checked just above.
    EXPECT_NEAR(d.m_pGrainAnalogISOSlider->defaultValueRel(), 0.0675, 0.002);  // slider steps of 10 ISO
    // The automatic values move both the slider and its default, so the slider does not count as
    // changed.
    EXPECT_FALSE(d.m_pGrainAnalogResetButton->isEnabled());  // the slider sits on its new default
}

TEST(DockFrames, ButtonsFollowTheSeriesAndShowButtonsExcludeEachOther) {
    SFixture f;
    auto& d = *f.dock;
    // at start, no series: toggles and delete buttons disabled, show and load buttons enabled
    EXPECT_FALSE(d.m_pDeNoiseDarkButton->isEnabled());
    EXPECT_FALSE(d.m_pDeNoiseFlatDeleteButton->isEnabled());
    EXPECT_TRUE(d.m_pDeNoiseDarkShowButton->isEnabled());
    EXPECT_TRUE(d.m_pDeNoiseDarkFlatLoadButton->isEnabled());
    // Constructed slider values; the sigma and iteration checks further down are read against
    // these starting points.
    EXPECT_EQ(d.m_pDeNoiseDarkFlatIterationSlider->value(), 6);
    EXPECT_EQ(d.m_pDeNoiseDarkFlatSigmaSlider->value(), 10);
    EXPECT_EQ(d.m_pDeNoiseDarkFlatMatrixSlider->value(), 2);
    EXPECT_EQ(d.m_pDeNoiseDarkFlatCloudSlider->value(), 50);
    EXPECT_EQ(d.m_pDeNoiseDarkFlatIntensitySlider->value(), 100);

    // The host's state is changed directly and the dock's update methods called by hand, as the
    // series would call them.
    f.host.series = true;
    f.host.darkFrame = true;
    d.UpdateDarkFlatButtons();
    d.UpdateDarkFlatLoadButton();
    EXPECT_TRUE(d.m_pDeNoiseDarkButton->isEnabled());
    // Each toggle follows its own frame: with only a dark frame loaded, the flat toggle stays
    // disabled.
    EXPECT_FALSE(d.m_pDeNoiseFlatButton->isEnabled());
    EXPECT_TRUE(d.m_pDeNoiseDarkFlatLoadButton->isEnabled());  // one frame: more can be loaded
    f.host.flatFrame = true;
    d.UpdateDarkFlatLoadButton();
    EXPECT_FALSE(d.m_pDeNoiseDarkFlatLoadButton->isEnabled());  // both frames
    // Called again so the flat toggle and delete button see the flat frame before the deletions
    // below.
    d.UpdateDarkFlatButtons();

    // the section open and the dark correction on: its four sliders shown, one series recalculation
    d.m_pDeNoiseDarkFlatPlusButton->click();
    // Frame corrections recalculate the series, counted in seriesRecalcs rather than in the chain
    // updates.
    d.m_pDeNoiseDarkButton->click();
    EXPECT_TRUE(d.IsDarkFrameActive());
    EXPECT_EQ(f.host.seriesRecalcs, 1);
    EXPECT_TRUE(Shown(d.m_pDeNoiseDarkFlatIterationSlider, &d));
    EXPECT_FALSE(Shown(d.m_pDeNoiseDarkFlatIntensitySlider, &d));
    // a slider release recalculates the series once
    d.m_pDeNoiseDarkFlatSigmaSlider->setValue(100);
    emit d.m_pDeNoiseDarkFlatSigmaSlider->valueUpdated();
    EXPECT_EQ(f.host.seriesRecalcs, 2);
    EXPECT_EQ(DarkFlat::Threshold(d.CorrectionFrames().sigma), 5120);

    // the show buttons exclude each other and disable the modes
    d.m_pDeNoiseChannelButton[3]->click();
    d.m_pDeNoiseDarkShowButton->click();
    EXPECT_TRUE(d.IsDarkFrameView());
    EXPECT_EQ(d.GetChannelView(), 0);
    EXPECT_FALSE(d.m_pDeNoiseAutoButton->isEnabled());
    // Flat show unchecks dark show; clicking it again leaves both views off and re-enables the
    // automatic denoise button.
    d.m_pDeNoiseFlatShowButton->click();
    EXPECT_TRUE(d.IsFlatFrameView());
    EXPECT_FALSE(d.IsDarkFrameView());
    EXPECT_FALSE(d.m_pDeNoiseDarkShowButton->isChecked());
    d.m_pDeNoiseFlatShowButton->click();
    EXPECT_TRUE(d.m_pDeNoiseAutoButton->isEnabled());

    // removal: refused with safety questions on and "no", done with "yes" or with questions off
    f.host.answer = false;
    d.m_pDeNoiseDarkDeleteButton->click();
    EXPECT_EQ(f.host.asked, 1);
    EXPECT_EQ(f.host.removed, 0);
    EXPECT_TRUE(d.IsDarkFrameActive());
    f.host.answer = true;
    d.m_pDeNoiseDarkDeleteButton->click();
    EXPECT_EQ(f.host.removed, 1);
    EXPECT_FALSE(d.IsDarkFrameActive());
    EXPECT_FALSE(d.m_pDeNoiseDarkButton->isEnabled());
    // asked reaches 2 through the dark removal answered yes; the flat removal with questions off
    // asks nothing but still removes.
    f.host.safety = false;
    d.m_pDeNoiseFlatDeleteButton->click();
    EXPECT_EQ(f.host.asked, 2);
    EXPECT_EQ(f.host.removed, 2);
    // With both frames gone the load button is reevaluated as the series would trigger it, and its
    // click reaches LoadImageIntoSeries once.
    d.UpdateDarkFlatLoadButton();  // the series calls back
    d.m_pDeNoiseDarkFlatLoadButton->click();
    EXPECT_EQ(f.host.loads, 1);
}

TEST(DockProject, TheDockIsAParticipantAndRestoresItsControls) {
    SFixture f;
    // The circles serve as the host's stencil painter so the project also carries a circle; the 15
    // significant digits of srcx check that the full double survives the ini round trip.
    CCircles circles;
    f.host.stencil = &circles;
    SStencilCircleData c;
    c.srcx = 0.123456789012345;
    circles.SetStencil(0, c);
    auto& d = *f.dock;
    // natural grain on, form 3, ISO 800
    d.m_pGrainAnalogFormButton[2]->click();
    d.m_pGrainAnalogISOSlider->setValue(800);
    // Emitting valueUpdated passes ISO 800 into the dock's state, as releasing the handle would;
    // setValue alone is not relied on.
    emit d.m_pGrainAnalogISOSlider->valueUpdated();  // the handle released
    d.m_pGrainAnalogRandomButton->click();
    d.m_pDeNoiseAutoButton->click();
    // Captured after the random click so the read back can be compared with the exact seed.
    const float random = d.AnalogGrainRandom();
    d.m_pDeNoiseDarkFlatIterationSlider->setValue(40);
    emit d.m_pDeNoiseDarkFlatIterationSlider->valueUpdated();
    const QString path = f.home.filePath("p.quietraProject");
    {
        // Scoped so the QSettings is destroyed, and its file written, before the second QSettings
        // reads it.
        QSettings s(path, QSettings::IniFormat);
        // The dock is reached only through this broadcast, never called directly, so the round
        // trip shows it takes part as a project participant.
        IProject::SaveAll(s, f.home.path());
    }
    // change everything, then read the project back
    d.m_pGrainAnalogResetButton->click();
    d.m_pGrainAnalogButton->click();
    d.m_pDeNoiseDarkFlatIterationSlider->setValue(1);
    emit d.m_pDeNoiseDarkFlatIterationSlider->valueUpdated();
    d.m_pDeNoiseOriginalButton->click();
    circles.Reset();
    QSettings s(path, QSettings::IniFormat);
    IProject::LoadAll(s, f.home.path());
    EXPECT_TRUE(d.IsAnalogGrain());
    EXPECT_TRUE(d.m_pGrainAnalogButton->isChecked());
    EXPECT_EQ(d.GetAnalogGrainForm(), 3);
    EXPECT_TRUE(d.m_pGrainAnalogFormButton[2]->isChecked());
    // The analog ISO is held relative to 6400: 800 / 6400 = 0.125.
    EXPECT_NEAR(d.AnalogGrainIso(), 800.0f / 6400.0f, 1e-6);
    EXPECT_EQ(d.m_pGrainAnalogISOSlider->value(), 800);
    EXPECT_EQ(d.AnalogGrainRandom(), random);
    EXPECT_TRUE(d.m_pDeNoiseAutoButton->isChecked());  // the automatic denoise button comes back
    EXPECT_EQ(d.DeNoiseState().modeAuto, true);
    // Asserted so circles[0] is not read when the read restored no circle.
    ASSERT_EQ(circles.count, 1);
    EXPECT_EQ(circles.circles[0].srcx, 0.123456789012345);
    // Form 3 differs from the default form 1, so the restored state keeps the reset enabled.
    EXPECT_TRUE(d.m_pGrainAnalogResetButton->isEnabled());
    // DarkFlat::Iterations maps the stored value back to the slider's scale, where it must be the
    // 40 that was saved.
    EXPECT_EQ(DarkFlat::Iterations(d.DarkFlatIterations()), 40);
    EXPECT_EQ(d.m_pDeNoiseDarkFlatIterationSlider->value(), 40);
}

}  // namespace
