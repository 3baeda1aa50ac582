// The engine settings a real-time sweep reads and changes, kept in the test: plain fields the
// test sets and checks, and a clock that moves only when the test moves it.
#pragma once

#include "pipeline/widgets/SliderSweep.h"

namespace chainediting_test {

class CFakeSweepEngine : public ISweepEngine {
public:
    float LoopstepMultiplier() const override { return loopstep; }
    void SetLoopstepMultiplier(float v) override { loopstep = v; }
    float KernelExponent() const override { return exponent; }
    void SetKernelExponent(float v) override { exponent = v; }
    bool Realtime() const override { return realtime; }
    void SetRealtime(bool on) override { realtime = on; }
    bool EscapePressed() const override { return escape; }
    void SetEscapePressed(bool on) override { escape = on; }
    double NowMs() const override { return now; }
    float loopstep = 0.65f, exponent = 2.0f;
    bool realtime = false, escape = false;
    double now = 0.0;
};

}  // namespace chainediting_test
