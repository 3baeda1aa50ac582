/*
 * Tests an optimizer that Start primes with a power and that takes one luminance reading per Step.
 * Running stays true until two successive readings differ by at most the tolerance, or until ten
 * steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "presets/operators/SigmoidOptimizer.h"

TEST(SigmoidOptimizer, ConstantLuminanceSettlesAfterTwoSteps) {
    for (float power : {6.0f, 2.2f, 0.5f}) {
        CSigmoidOptimizer o;
        o.Start(power);
        EXPECT_NEAR(o.Step(0.5f), std::pow(0.5f, power), 1e-6f);
        EXPECT_TRUE(o.Running());  // the first step has nothing to compare with
        EXPECT_NEAR(o.Step(0.5f), std::pow(0.5f, power), 1e-6f);
        EXPECT_FALSE(o.Running());
        EXPECT_EQ(o.Steps(), 2);
    }
}

TEST(SigmoidOptimizer, StopsWithinTolerance) {
    CSigmoidOptimizer o;
    o.Start(2.2f);
    o.Step(0.30f);
    o.Step(0.40f);
    EXPECT_TRUE(o.Running());
    // A move of 0.005 is within tolerance, while the earlier 0.1 was not.
    o.Step(0.395f);  // moved 0.005
    EXPECT_FALSE(o.Running());
    EXPECT_EQ(o.Steps(), 3);
}

TEST(SigmoidOptimizer, OscillationEndsAfterTenSteps) {
    CSigmoidOptimizer o;
    o.Start(0.5f);
    int steps = 0;
    // Alternating 0.2 and 0.8 never settles. The 100 bound only keeps a broken optimizer from
    // looping forever.
    while (o.Running() && steps < 100) {
        o.Step(steps % 2 ? 0.2f : 0.8f);
        ++steps;
    }
    EXPECT_EQ(steps, 10);
}
