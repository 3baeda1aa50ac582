// The real-time sweep of one slider of the current page: 1500 steps from the slider's value up to
// the end of its range, down to its start and back, the chain run again after a step as often as
// the time allows (a 3.5 ms account: a recalculation that took longer lets the following steps
// move the slider without running), then the slider and the engine settings restored. The sweep
// is stepped by its driver on the event loop; a recalculated step waits for its preview before
// the next one. Interface thread only.
#pragma once

#include <QString>

#include "pipeline/widgets/ChainEditor.h"

// The engine settings and the clock the sweep uses (the engine's own by default).
class ISweepEngine {
public:
    virtual ~ISweepEngine() = default;
    virtual float LoopstepMultiplier() const;
    virtual void SetLoopstepMultiplier(float v);
    virtual float KernelExponent() const;
    virtual void SetKernelExponent(float v);
    virtual bool Realtime() const;
    virtual void SetRealtime(bool on);
    virtual bool EscapePressed() const;
    virtual void SetEscapePressed(bool on);
    virtual double NowMs() const;
};

class CSliderSweep {
public:
    static constexpr int kSteps = 1500;
    static constexpr double kAccountMs = 3.5;

    CSliderSweep(CChainEditor& editor, ISweepEngine& engine);

    // Starts sweeping slider i of the current page (the texture button i's slider): notes and
    // changes the engine settings, sets the real-time flag. False (nothing changed) without a
    // current entry or such a slider.
    bool Start(int slider);
    // Whether Start(slider) would start (nothing changes).
    bool CanStart(int slider) const;
    bool Running() const { return m_running; }

    enum EStep { eDone, eMoved, eRecalculate };
    // One step: moves the slider; eRecalculate when the block was written and the chain is to
    // run (the driver runs it and calls PreviewShown once its preview is there); eDone after the
    // last step (settings restored).
    EStep Step();
    // The recalculation of the last step is on screen: the account takes its time.
    void PreviewShown();
    // The caption the preview shows: slider caption, its value in the slider's units, the unit.
    QString Caption() const;
    int StepIndex() const { return m_step; }
    float Position() const;  // the slider's relative value

private:
    void Finish(bool restoreSlider);
    bool EntryUnchanged();
    CChainEditor& m_editor;
    ISweepEngine& m_engine;
    bool m_running = false;
    int m_slider = -1;
    int m_operator = -1;
    int m_row = -1;
    CPostProcessing* m_chain = nullptr;
    QString m_kernel;
    float m_start = 0, m_p = 0;
    float m_loopstep = 0, m_exponent = 0;
    double m_account = 0, m_stamp = 0;
    int m_step = 0;
};
