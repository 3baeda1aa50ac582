// The real-time slider sweep on a fake clock and fake engine settings.
#include <gtest/gtest.h>

#include "chainediting/FakeSweepEngine.h"
#include "pipeline/widgets/SliderSweep.h"

namespace {

const char* kOperators = R"(<operators>
<operator visible="1" version="1" name="Korn" kernel="MP_calcPixelGrainLike" type="exposure" pano="1">
  <slider visible="1" version="1" name="Typ" min="0" max="1000" unit="px" default="0.25" grating="0" hastexture="1"/>
  <slider visible="1" version="1" name="Stärke" min="0" max="100" default="0.5" grating="0" hastexture="0"/>
</operator>
</operators>)";

class CHost : public IChainEditorHost {
public:
    bool Confirm(const QString&, const QString&) override { return true; }
    void RunChain() override {}
};

class SliderSweepTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Escape starts pressed (a sweep clears it when it begins); the clock starts at one second.
        engine.escape = true;
        engine.now = 1000.0;
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(QString::fromUtf8(kOperators)));
        reg.AddDocument(doc);
        editor = std::make_unique<CChainEditor>(reg, host);
        editor->SetChain(&chain);
        editor->AddNew(0);
        chain.m_bModified = false;
    }
    // Runs the sweep as its driver does; every recalculation takes recalcMs on the fake clock.
    // escapeAt: the step before which Escape is pressed (-1: never).
    int Run(double recalcMs, int escapeAt = -1) {
        int recalcs = 0, steps = 0;
        for (;;) {
            if (steps == escapeAt) engine.escape = true;
            const CSliderSweep::EStep s = sweep->Step();
            if (s == CSliderSweep::eDone) break;
            ++steps;
            lo = std::min(lo, sweep->Position());
            hi = std::max(hi, sweep->Position());
            if (s == CSliderSweep::eRecalculate) {
                ++recalcs;
                engine.now += recalcMs;
                sweep->PreviewShown();
            }
            if (!sweep->Running()) break;
        }
        lastSteps = steps;
        return recalcs;
    }
    COperatorRegister reg;
    CHost host;
    chainediting_test::CFakeSweepEngine engine;
    CPostProcessing chain;
    std::unique_ptr<CChainEditor> editor;
    std::unique_ptr<CSliderSweep> sweep;
    float lo = 2, hi = -1;
    int lastSteps = 0;
};

TEST_F(SliderSweepTest, TenMillisecondRecalculationsSkipTwoSteps) {
    sweep = std::make_unique<CSliderSweep>(*editor, engine);
    ASSERT_TRUE(sweep->Start(0));
    EXPECT_FLOAT_EQ(engine.loopstep, 0.45f);
    EXPECT_FLOAT_EQ(engine.exponent, 3.5f);  // raised from 2
    EXPECT_TRUE(engine.realtime);
    EXPECT_FALSE(engine.escape);
    // 10 - 3.5 - 3.5 = 3 < 3.5: steps 0, 3, 6 .. 1497 recalculate (500), and the last step 1499.
    EXPECT_EQ(Run(10.0), 501);
    EXPECT_EQ(lastSteps, CSliderSweep::kSteps);
    // From 0.25 up to the end, down to the start and back; the slider and its block end at 0.25.
    EXPECT_FLOAT_EQ(hi, 1.0f);
    EXPECT_FLOAT_EQ(lo, 0.0f);
    EXPECT_FLOAT_EQ(sweep->Position(), 0.25f);
    EXPECT_FLOAT_EQ(chain.Operators()[0].parameters[0].pfValues[0], 0.25f);
    EXPECT_TRUE(chain.m_bModified);
    EXPECT_FLOAT_EQ(engine.loopstep, 0.65f);
    EXPECT_FLOAT_EQ(engine.exponent, 2.0f);
    EXPECT_FALSE(engine.realtime);
    // Fast recalculations run at every step.
    ASSERT_TRUE(sweep->Start(0));
    EXPECT_EQ(Run(1.0), CSliderSweep::kSteps);
}

TEST_F(SliderSweepTest, EscapeLeavesTheSliderAndRestoresTheEngine) {
    engine.exponent = 4.0f;  // above 3.5: kept
    sweep = std::make_unique<CSliderSweep>(*editor, engine);
    ASSERT_TRUE(sweep->Start(0));
    EXPECT_FLOAT_EQ(engine.exponent, 4.0f);
    Run(0.0, 100);
    EXPECT_EQ(lastSteps, 101);
    EXPECT_FLOAT_EQ(engine.loopstep, 0.65f);
    EXPECT_FLOAT_EQ(engine.exponent, 4.0f);
    EXPECT_FALSE(engine.realtime);
    // 101 steps of 1/750 from 0.25: about 0.3847 (the slider keeps 1001 positions).
    EXPECT_NEAR(sweep->Position(), 0.25f + 101.0f / 750.0f, 0.0011f);
    EXPECT_NEAR(chain.Operators()[0].parameters[0].pfValues[0], sweep->Position(), 1e-6);
    EXPECT_TRUE(sweep->Caption().startsWith(QStringLiteral("Typ 38"))) << sweep->Caption().toStdString();
    EXPECT_TRUE(sweep->Caption().endsWith(QStringLiteral("px")));
}

TEST_F(SliderSweepTest, EndsWhenTheEntryChangesUnderIt) {
    sweep = std::make_unique<CSliderSweep>(*editor, engine);
    // No such slider, no current entry: nothing starts.
    EXPECT_FALSE(sweep->Start(5));
    ASSERT_TRUE(sweep->Start(1));
    EXPECT_NE(sweep->Step(), CSliderSweep::eDone);
    editor->RemoveAll();
    EXPECT_EQ(sweep->Step(), CSliderSweep::eDone);
    EXPECT_FALSE(sweep->Running());
    EXPECT_FLOAT_EQ(engine.loopstep, 0.65f);
    EXPECT_FALSE(engine.realtime);
    EXPECT_FALSE(sweep->Start(0));
}

}  // namespace
