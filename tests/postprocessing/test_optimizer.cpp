// The optimizer assistant's trends: offsets from slider moves, the stored offset on a checked
// button, the reset, and the groove strings worked out by hand.
#include <gtest/gtest.h>

#include "docks/postprocessing/OptimizerTrends.h"

namespace {

TEST(OptimizerTrends, OffsetsFollowTheSliderAndTheReset) {
    SOptimizerTrends t;
    SExpertState s;
    EXPECT_FLOAT_EQ(Optimizer::SliderValue(t, s, 2), 0.5f);
    Optimizer::SliderMoved(t, s, 2, 0.7f);  // 50 -> 70
    EXPECT_NEAR(s.optimizeOffset[2], 0.2f, 1e-6);
    EXPECT_NEAR(Optimizer::SliderValue(t, s, 2), 0.7f, 1e-6);
    t.storedOffset[1] = -0.1f;
    Optimizer::ButtonClicked(t, s, 1, true);
    EXPECT_FLOAT_EQ(s.optimizeOffset[1], -0.1f);
    Optimizer::ButtonClicked(t, s, 2, false);  // unchecked: offset kept
    EXPECT_NEAR(s.optimizeOffset[2], 0.2f, 1e-6);
    Optimizer::SliderMoved(t, s, 0, 1.2f);  // shown clamped
    EXPECT_FLOAT_EQ(Optimizer::SliderValue(t, s, 0), 1.0f);
    Optimizer::Reset(t, s);
    EXPECT_FLOAT_EQ(Optimizer::SliderValue(t, s, 2), 0.5f);
    EXPECT_EQ(t.storedOffset[1], 0.0f);
    Optimizer::SliderMoved(t, s, 7, 0.3f);  // no such control: nothing
}

TEST(OptimizerTrends, GrooveBandsBetweenTrendAndValue) {
    struct Case {
        float t, v;
        const char* gradient;
    };
    const Case cases[] = {
        {0.5f, 0.5f,
         "stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.501000 #5f5f5f, stop:1 #5f5f5f"},
        {0.5f, 0.7f,
         "stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.700000 #bfbfbf, stop:0.701000 #5f5f5f, "
         "stop:1 #5f5f5f"},
        {0.5f, 0.25f,
         "stop:0 #5f5f5f, stop:0.249000 #5f5f5f, stop:0.250000 #9f9f9f, stop:0.500000 #9f9f9f, stop:0.501000 #5f5f5f, "
         "stop:1 #5f5f5f"},
    };
    for (const Case& c : cases) EXPECT_EQ(Optimizer::MakeTrendGradient(c.t, c.v), c.gradient) << c.t << " " << c.v;
}

}  // namespace
