// The finishing records: grain reset rules, random patterns, correction-frame values, and the
// dock's project group written and read through its descriptor table.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>

#include "DockTestSupport.h"
#include "docks/postprocessing/DockProjectTable.h"
#include "docks/postprocessing/FinishingState.h"
#include "mainwindow/StandIns.h"

namespace {

using CCirclesStandIn = CStencilCircles;

// ---- grain -------------------------------------------------------------------------------------

TEST(Grain, ResetButtonTruthTable) {
    // Each case names the grain mode the reset is judged against, one change applied to a default
    // SGrainState, and the expected enabled state of the analog reset button.
    struct Case {
        const char* what;
        int grainMode;
        std::function<void(SGrainState&)> change;
        bool enabled;
    };
    // Analog on is the default in mode 1 and off in mode 0, so the same on/off value flips the
    // result with the mode. A change that is undone, like ISO 110 back to 100 (110/6400 to
    // 100/6400), leaves the reset disabled, and choosing mask index 2 or moving the random value
    // does not enable it.
    const Case cases[] = {
        {"defaults, mode 1", 1, [](SGrainState&) {}, false},
        {"off while mode 1", 1, [](SGrainState& s) { s.analogOn = false; }, true},
        {"off and on again", 1, [](SGrainState& s) { s.analogOn = false; s.analogOn = true; }, false},
        {"on while mode 0", 0, [](SGrainState&) {}, true},
        {"off while mode 0", 0, [](SGrainState& s) { s.analogOn = false; }, false},
        {"form 2", 1, [](SGrainState& s) { Grain::ChooseForm(s, 1); }, true},
        {"ISO 110", 1, [](SGrainState& s) { s.analogIso.rel = 110.0f / 6400.0f; }, true},
        {"ISO 110 and back to 100", 1,
         [](SGrainState& s) { s.analogIso.rel = 110.0f / 6400.0f; s.analogIso.rel = 100.0f / 6400.0f; }, false},
        {"size 6 %", 1, [](SGrainState& s) { s.analogSize.rel = 0.06f; }, true},
        {"range 3 alone", 1, [](SGrainState& s) { Grain::ChooseMask(s, 2); }, false},
        {"random value moved", 1, [](SGrainState& s) { s.analogRandom = 0.9f; }, false},
    };
    // A fresh state per case keeps one case's change from leaking into the next.
    for (const Case& c : cases) {
        SGrainState s;
        c.change(s);
        EXPECT_EQ(Grain::AnalogResetEnabled(s, c.grainMode), c.enabled) << c.what;
    }
}

TEST(Grain, ResetsFollowGrainModeAndDefaults) {
    SGrainState s;
    Grain::ChooseForm(s, 4);
    Grain::ChooseMask(s, 3);
    s.analogIso.rel = 0.5f;
    s.analogSize.rel = 0.9f;
    s.analogRandom = 0.2f;
    // Mode 0 restores form 1, mask 1, ISO 100 (100/6400 = 0.015625), size 0.05 and random 0.5, and
    // turns analog off, since off is the mode-0 default; the mode-1 call below turns it back on.
    Grain::ResetAnalog(s, 0);
    EXPECT_FALSE(s.analogOn);
    EXPECT_EQ(s.Form(), 1);
    EXPECT_EQ(s.Mask(), 1);
    EXPECT_FLOAT_EQ(s.analogIso.rel, 0.015625f);  // ISO 100
    EXPECT_FLOAT_EQ(s.analogSize.rel, 0.05f);
    EXPECT_FLOAT_EQ(s.analogRandom, 0.5f);
    Grain::ResetAnalog(s, 1);
    EXPECT_TRUE(s.analogOn);

    // FractalResetClicked returns whether the reset changed anything; after ISO moves, it restores
    // off and ISO 200 (200/6400 = 0.03125), and the reset disables itself.
    SGrainState f;
    EXPECT_FALSE(Grain::FractalResetEnabled(f));
    EXPECT_FALSE(Grain::FractalResetClicked(f));  // off: no recalculation
    f.fractalOn = true;
    f.fractalIso.rel = 0.5f;
    EXPECT_TRUE(Grain::FractalResetEnabled(f));
    EXPECT_TRUE(Grain::FractalResetClicked(f));
    EXPECT_FALSE(f.fractalOn);
    EXPECT_FLOAT_EQ(f.fractalIso.rel, 0.03125f);  // ISO 200
    EXPECT_FALSE(Grain::FractalResetEnabled(f));
}

TEST(Grain, ChoosingTheCheckedFormIsNotNew) {
    SGrainState s;
    // The Choose functions take a zero-based index and return whether it differs from the checked
    // entry. Form() and Mask() report the checked entry one-based, so index 2 sets form[2] alone
    // and index 3 gives Mask() 4.
    EXPECT_FALSE(Grain::ChooseForm(s, 0));
    EXPECT_EQ(s.Form(), 1);
    EXPECT_TRUE(Grain::ChooseForm(s, 2));
    EXPECT_EQ(s.form, (std::array<bool, 6>{false, false, true, false, false, false}));
    EXPECT_FALSE(Grain::ChooseMask(s, 0));
    EXPECT_TRUE(Grain::ChooseMask(s, 3));
    EXPECT_EQ(s.Mask(), 4);
}

// The engine generator worked by hand: state = state * 214013 + 2531011, (state >> 16) & 0x7FFF.
float HandRandom(float v) {
    // Repeats the seed formula in double with the same truncating cast; the uint32_t multiply and
    // add then wrap modulo 2^32.
    uint32_t state = static_cast<uint32_t>(65537.0 * (16384.0 * v + 11111.0));
    state = state * 214013u + 2531011u;
    // Masking bits 16 to 30 gives 0 to 32767, so dividing by 32767 lands on 0 to 1 inclusive, the
    // range checked below.
    return static_cast<float>((state >> 16) & 0x7FFF) / 32767.0f;
}

TEST(Grain, TwoRandomClicksFromTheMiddleGiveAFixedPair) {
    // seed = 65537 * 19303 = 1265060711 for 0.5
    EXPECT_EQ(static_cast<uint32_t>(65537.0 * (16384.0 * 0.5 + 11111.0)), 1265060711u);
    const float first = Grain::NextRandom(0.5f);
    const float second = Grain::NextRandom(first);
    EXPECT_FLOAT_EQ(first, HandRandom(0.5f));
    EXPECT_FLOAT_EQ(second, HandRandom(first));
    EXPECT_FLOAT_EQ(Grain::NextRandom(0.5f), first);  // a fixed function of the previous value
    EXPECT_GE(first, 0.0f);
    EXPECT_LE(first, 1.0f);
    EXPECT_NE(first, second);
}

TEST(Grain, GradientAHasTwentyGreys) {
    const int greys[20] = {0x7f, 0x7b, 0x84, 0x77, 0x88, 0x73, 0x8c, 0x6f, 0x90, 0x6b,
                           0x94, 0x67, 0x98, 0x63, 0x9c, 0x5f, 0xa0, 0x5b, 0xa4, 0x57};
    // Band 0 ends at 0.049 and band 1 starts at 0.051, which leaves a 0.002 gap between
    // neighbours; at a 0.05 pitch, band 19 ends at 19 * 0.05 + 0.049 = 0.999.
    const auto bands = Grain::GradientA();
    for (int k = 0; k < 20; ++k) EXPECT_EQ(bands[k].grey, greys[k]) << k;
    EXPECT_FLOAT_EQ(bands[0].from, 0.0f);
    EXPECT_FLOAT_EQ(bands[0].to, 0.049f);
    EXPECT_FLOAT_EQ(bands[1].from, 0.051f);
    EXPECT_FLOAT_EQ(bands[19].to, 0.999f);
    EXPECT_EQ(Grain::kKeyIntervalMs, 400);
}

// ---- correction frames ------------------------------------------------------------------------

TEST(DarkFlat, DefaultsAndDerivedValues) {
    const SDarkFlatSliders d;
    EXPECT_EQ(DarkFlat::Iterations(d.iteration.rel), 6);  // 1 + 39 * 0.15 = 6.85 -> 6
    EXPECT_EQ(DarkFlat::Percent(d.sigma.rel, 1), 10);     // 1 + 99 * 0.1 = 10.9 -> 10
    EXPECT_EQ(DarkFlat::Radius(d.matrix.rel), 2);
    EXPECT_EQ(DarkFlat::Percent(d.cloud.rel, 0), 50);
    EXPECT_EQ(DarkFlat::Percent(d.intensity.rel, 1), 100);
    EXPECT_EQ(DarkFlat::Threshold(0.0f), 1024);  // 1 %
    EXPECT_EQ(DarkFlat::Threshold(1.0f), 5120);  // 100 %
    EXPECT_FALSE(DarkFlat::ColorCorrection(0.009f));
    EXPECT_TRUE(DarkFlat::ColorCorrection(0.01f));
    // At the top of the slider, 1 + 39 * 1.0 gives the maximum of 40 iterations.
    EXPECT_EQ(DarkFlat::Iterations(1.0f), 40);
    EXPECT_EQ(DarkFlat::Radius(1.0f), 3);
}

// ---- the project group ------------------------------------------------------------------------

class DockProjectFile : public ::testing::Test {
protected:
    // Each test gets a fresh temporary directory, which is removed with the fixture, so no project
    // file carries over between tests.
    QString Path() const { return m_dir.filePath("p.quietraProject"); }
    QTemporaryDir m_dir;
};

// Moves the fields away from their defaults so that a row that is not written, or not read back,
// shows up as a mismatch; long fractions like 0.123456789f make any rounding on the way visible.
SDockProjectState ChangedState() {
    SDockProjectState s;
    s.magnifier = {true, 0.25f, 0.75f, 1, 0.3f, 0.4f, true};
    s.painters = {false, false};
    s.denoise.colorSpace.fill(false);
    s.denoise.colorSpace[3] = true;
    s.denoise.dark = s.denoise.flat = true;
    s.denoise.prime = {false, true, false};
    s.denoise.level = {false, false, false, false, true};
    s.denoise.showAreas = true;
    s.denoise.modeAuto = true;
    s.denoise.modeSharpenAuto = true;
    s.denoise.modeOriginal = true;
    s.sourceIso = 812.5f;
    s.darkFlat.iteration.rel = 0.9f;
    s.darkFlat.sigma.rel = 0.33f;
    s.darkFlat.cloud.rel = 0.0f;
    s.darkFlat.matrix.rel = 1.0f;
    s.darkFlat.intensity.rel = 0.2f;
    s.grain.analogOn = false;
    s.grain.analogRandom = 0.123456789f;
    Grain::ChooseForm(s.grain, 2);
    // The second member is the default position, which is read back below as defaultRel.
    s.grain.analogIso = {0.125f, 0.0703125f};
    s.grain.analogSize.rel = 0.7f;
    Grain::ChooseMask(s.grain, 3);
    s.grain.fractalOn = true;
    s.grain.fractalRandom = 0.987654321f;
    s.grain.fractalIso = {0.5f, 0.25f};
    s.grain.fractalIteration.rel = 0.1f;
    return s;
}

TEST_F(DockProjectFile, SaveThenLoadRestoresEveryReadRow) {
    const SDockProjectState saved = ChangedState();
    {
        // Scoping the writer makes QSettings flush the file when it closes, before the reader
        // opens it.
        QSettings out(Path(), QSettings::IniFormat);
        DockProject::Save(out, saved, nullptr);
    }
    QSettings in(Path(), QSettings::IniFormat);
    SDockProjectState loaded;
    DockProject::Load(in, loaded, nullptr);
    for (const DockProject::SRow& row : DockProject::Table()) {
        // Circle rows need a stencil object, and this test passes nullptr.
        if (row.type == DockProject::EType::Circles) continue;
        EXPECT_TRUE(in.contains("PostProcessingDock/" + row.key)) << row.key.toStdString();
        // Rows marked ERead::Never are checked only for being written.
        if (row.read == DockProject::ERead::Never) continue;
        EXPECT_EQ(row.get(loaded), row.get(saved)) << row.key.toStdString();
    }
    // the random values survive unchanged
    EXPECT_EQ(loaded.grain.analogRandom, 0.123456789f);
    EXPECT_EQ(loaded.grain.fractalRandom, 0.987654321f);
    EXPECT_EQ(loaded.grain.analogIso.defaultRel, 0.0703125f);
    // the magnifier is written and never read back
    EXPECT_FALSE(loaded.magnifier.locked);
    EXPECT_FLOAT_EQ(loaded.magnifier.actualX, 0.5f);
}

TEST_F(DockProjectFile, WritingOrderFollowsTheTable) {
    const auto& t = DockProject::Table();
    // Yields the table position of a key, or -1, which the ASSERT below turns into a hard failure.
    auto index = [&](const char* key) {
        for (size_t i = 0; i < t.size(); ++i)
            if (t[i].key == key) return static_cast<int>(i);
        return -1;
    };
    const char* order[] = {"Radar", "StencilAmount", "StencilActive", "SelectivePainterActive", "RadarActualX",
                           "RadarLocked", "DeNoiseRGBButton0", "DeNoiseRGBButton9", "DeNoiseDarkButton",
                           "DeNoiseFlatButton", "m_pDeNoisePrime0Button", "DeNoiseAutoLevel4Button",
                           "DeNoiseShowButton", "DeNoiseOriginalButton", "DeNoiseBeforeIso",
                           "DeNoiseDarkFlatIterationSlider", "DeNoiseDarkFlatIntensitySlider",
                           "m_pGrainAnalogResetButton", "m_pGrainAnalogRandomValue", "m_pGrainAnalogFormButton6",
                           "m_pGrainAnalogCenterISOSlider", "m_pGrainAnalogISOSlider", "m_pGrainAnalogSizeSlider",
                           "m_pGrainAnalogMaskButton4", "m_pGrainFraktalResetButton", "m_pGrainFraktalRandomValue",
                           "m_pGrainFraktalISOSlider", "m_pGrainFraktalCenterISOSlider",
                           "m_pGrainFraktalIterationSlider"};
    int last = -1;
    for (const char* key : order) {
        const int i = index(key);
        ASSERT_GE(i, 0) << key;
        // Strictly rising positions fix the relative order of the listed keys; keys between them
        // are not constrained.
        EXPECT_GT(i, last) << key;
        last = i;
    }
    EXPECT_EQ(t.back().key, "m_pGrainFraktalIterationSlider");
}

TEST_F(DockProjectFile, MissingGroupLeavesTheStateAsItWas) {
    { QSettings out(Path(), QSettings::IniFormat); out.setValue("Other/Key", 1); }
    QSettings in(Path(), QSettings::IniFormat);
    SDockProjectState loaded = ChangedState();
    CCirclesStandIn stencil;
    // Filling slot 4 first shows that the load empties the circles and resets once, even when no
    // circle data exists.
    stencil.SetStencil(4, DockProject::FreshCircle());
    DockProject::Load(in, loaded, &stencil);
    // A second ChangedState supplies the unchanged values, since loaded started from the same
    // ones.
    const SDockProjectState before = ChangedState();
    for (const DockProject::SRow& row : DockProject::Table())
        if (row.type != DockProject::EType::Circles)
            EXPECT_EQ(row.get(loaded), row.get(before)) << row.key.toStdString();
    EXPECT_EQ(stencil.resets, 1);  // still reset
    EXPECT_EQ(stencil.count, 0);
}

TEST_F(DockProjectFile, UnusableValuesAreRejected) {
    {
        QSettings out(Path(), QSettings::IniFormat);
        // Each key is unusable in its own way: NaN, out of range, non-numeric text, a circle count
        // far above the limit, and NaN inside one circle.
        out.setValue("PostProcessingDock/m_pGrainAnalogISOSlider", std::nanf(""));
        out.setValue("PostProcessingDock/m_pGrainAnalogSizeSlider", 7.0f);
        out.setValue("PostProcessingDock/m_pGrainAnalogRandomValue", "text");
        out.setValue("PostProcessingDock/StencilAmount", 100000u);
        out.setValue("PostProcessingDock/Stencil0/srcx", std::nan(""));
    }
    QSettings in(Path(), QSettings::IniFormat);
    SDockProjectState s;
    CCirclesStandIn stencil;
    DockProject::Load(in, s, &stencil);
    EXPECT_FLOAT_EQ(s.grain.analogIso.rel, 0.015625f);  // NaN kept out
    EXPECT_FLOAT_EQ(s.grain.analogSize.rel, 1.0f);      // clamped to 0..1
    // Text that is not a number leaves the default 0.5.
    EXPECT_FLOAT_EQ(s.grain.analogRandom, 0.5f);
    EXPECT_EQ(stencil.count, 200);  // the reader stops after slot 199
    // The NaN coordinate leaves srcx at 0.5.
    EXPECT_EQ(stencil.circles[0].srcx, 0.5);
    EXPECT_FLOAT_EQ(stencil.circles[199].radius, 0.1f);  // a fresh record for a missing group
}

TEST_F(DockProjectFile, StencilCirclesRoundTripExactly) {
    // Both an empty list and the 200-circle limit are written and read.
    for (int n : {0, 200}) {
        CCirclesStandIn out;
        for (int i = 0; i < n; ++i) {
            SStencilCircleData c;
            // The doubles carry more digits than a float holds and differ by as little as 1e-12
            // per index, so exact comparison fails if any coordinate loses double precision on the
            // way.
            c.srcx = 1.0 / 3.0 + i * 1e-9;
            c.srcy = 0.1234567890123 + i * 1e-12;
            c.dstx = 0.987654321987;
            c.dsty = 1e-7 * i;
            c.radius = 0.0312345f;
            c.opacity = 0.75f;
            // Alternating findbestmatch exercises both boolean values.
            c.findbestmatch = i % 2;
            out.SetStencil(i, c);
        }
        // Removing the file keeps the first pass's keys out of the second pass.
        QFile::remove(Path());
        {
            QSettings s(Path(), QSettings::IniFormat);
            DockProject::Save(s, SDockProjectState{}, &out);
            EXPECT_EQ(s.childGroups().contains("PostProcessingDock"), true);
        }
        QSettings s(Path(), QSettings::IniFormat);
        EXPECT_EQ(s.value("PostProcessingDock/StencilAmount").toUInt(), static_cast<uint>(n));
        EXPECT_EQ(s.contains("PostProcessingDock/Stencil0/srcx"), n > 0);
        CCirclesStandIn in;
        in.SetStencil(7, DockProject::FreshCircle());  // cleared by the read
        SDockProjectState state;
        DockProject::Load(s, state, &in);
        // For n = 0 the count must fall to 0, which shows that the preset slot 7 is cleared rather
        // than kept.
        ASSERT_EQ(in.count, n);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(in.circles[i].srcx, out.circles[i].srcx) << i;
            EXPECT_EQ(in.circles[i].srcy, out.circles[i].srcy) << i;
            EXPECT_EQ(in.circles[i].dstx, out.circles[i].dstx) << i;
            EXPECT_EQ(in.circles[i].dsty, out.circles[i].dsty) << i;
            EXPECT_EQ(in.circles[i].radius, out.circles[i].radius) << i;
            EXPECT_EQ(in.circles[i].opacity, out.circles[i].opacity) << i;
            EXPECT_EQ(in.circles[i].findbestmatch, out.circles[i].findbestmatch) << i;
        }
    }
}

TEST_F(DockProjectFile, GoldenIniForFloatValues) {
    // Qt 6 writes a float as the shortest text of its value widened to double: 0.05f is
    // 0.0500000007450580596923828125, shortest as a double 0.05000000074505806; the text reads
    // back to the same float.
    SDockProjectState s;
    s.grain.analogRandom = 0.5f;
    s.darkFlat.intensity.rel = 1.0f;
    s.sourceIso = 812.5f;
    {
        QSettings out(Path(), QSettings::IniFormat);
        DockProject::Save(out, s, nullptr);
    }
    QFile f(Path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // The trailing newline rules out a longer value sharing the prefix. Size, ISO and matrix were
    // left at their defaults, so defaults are written too, and 0.51f appears as
    // 0.5099999904632568.
    for (const char* line : {"m_pGrainAnalogRandomValue=0.5\n", "DeNoiseDarkFlatIntensitySlider=1\n",
                             "m_pGrainAnalogSizeSlider=0.05000000074505806\n", "m_pGrainAnalogISOSlider=0.015625\n",
                             "DeNoiseDarkFlatMatrixSlider=0.5099999904632568\n", "DeNoiseBeforeIso=812.5\n",
                             "DeNoiseDarkButton=false\n", "StencilAmount=0\n"})
        EXPECT_TRUE(text.contains(line)) << line << "\n" << text.toStdString();
    QSettings in(Path(), QSettings::IniFormat);
    SDockProjectState back;
    // Zeroing the size first means only a successful read can restore 0.05.
    back.grain.analogSize.rel = 0.0f;
    DockProject::Load(in, back, nullptr);
    EXPECT_EQ(back.grain.analogSize.rel, 0.05f);
    // Exact equality shows that the long text of 0.51f parses back to the same float.
    EXPECT_EQ(back.darkFlat.matrix.rel, 0.51f);
}

}  // namespace
