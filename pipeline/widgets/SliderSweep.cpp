/*
 * Sweeps one slider of the current operator step by step while the preview recalculates. Start
 * saves the slider and engine settings and switches the engine to faster realtime settings. Each
 * Step moves the slider and decides whether to write the value and ask for a recalculation. Finish
 * restores the engine and, if asked, the slider. The caller must call PreviewShown after each
 * preview display, because Step uses the time since the last write to skip writes while previews
 * are slow. ISweepEngine's methods pass straight to the engine's global settings.
 */
#include "pipeline/widgets/SliderSweep.h"

#include <cmath>

#include "engine/core/EngineState.h"

float ISweepEngine::LoopstepMultiplier() const { return MP_UI_GetLoopstepMultiplier(); }
void ISweepEngine::SetLoopstepMultiplier(float v) { MP_UI_SetLoopstepMultiplier(v); }
float ISweepEngine::KernelExponent() const { return MP_UI_GetKernelExponent(); }
void ISweepEngine::SetKernelExponent(float v) { MP_UI_SetKernelExponent(v); }
bool ISweepEngine::Realtime() const { return MP_UI_GetRealtimePreview() != 0; }
void ISweepEngine::SetRealtime(bool on) { MP_UI_SetRealtimePreview(on ? 1 : 0); }
bool ISweepEngine::EscapePressed() const { return MP_UI_GetEscapePressed() != 0; }
void ISweepEngine::SetEscapePressed(bool on) { MP_UI_SetEscapePressed(on ? 1 : 0); }
double ISweepEngine::NowMs() const { return MP_GetElapsedMs(0.0); }

CSliderSweep::CSliderSweep(CChainEditor& editor, ISweepEngine& engine) : m_editor(editor), m_engine(engine) {}

bool CSliderSweep::CanStart(int slider) const {
    if (m_running) return false;
    const int op = m_editor.CurrentOperator();
    SPPOperator* e = m_editor.CurrentEntry();
    if (op < 0 || !e) return false;
    // A sweep needs a current operator, an entry, a slider control at this index and a value block
    // for it; while a sweep runs, no other can start.
    return m_editor.Page(op).Control(eSLIDER, slider) && CParameterPage::BlockOf(*e, eSLIDER, slider);
}

bool CSliderSweep::Start(int slider) {
    if (!CanStart(slider)) return false;
    const int op = m_editor.CurrentOperator();
    SPPOperator* e = m_editor.CurrentEntry();
    SPageControl* c = m_editor.Page(op).Control(eSLIDER, slider);
    m_slider = slider;
    m_operator = op;
    // The chain, row, operator and kernel are recorded so EntryUnchanged can end the sweep when
    // any of them changes.
    m_row = m_editor.CurrentRow();
    m_chain = m_editor.Chain();
    m_kernel = e->kernel;
    m_start = m_p = c->slider.ValueRel();
    m_loopstep = m_engine.LoopstepMultiplier();
    m_exponent = m_engine.KernelExponent();
    m_engine.SetLoopstepMultiplier(0.45f);
    // The kernel exponent is only raised, never lowered; both originals are put back by Finish.
    if (m_exponent < 3.5f) m_engine.SetKernelExponent(3.5f);
    m_engine.SetRealtime(true);
    m_engine.SetEscapePressed(false);
    m_account = 0;
    m_step = 0;
    m_running = true;
    return true;
}

bool CSliderSweep::EntryUnchanged() {
    const SPPOperator* e = m_editor.CurrentEntry();
    return m_editor.Chain() == m_chain && m_editor.CurrentRow() == m_row && m_editor.CurrentOperator() == m_operator &&
           e && e->kernel == m_kernel;
}

void CSliderSweep::Finish(bool restoreSlider) {
    m_engine.SetLoopstepMultiplier(m_loopstep);
    m_engine.SetKernelExponent(m_exponent);
    m_engine.SetRealtime(false);
    if (restoreSlider && m_editor.HasPage(m_operator))
        if (SPageControl* c = m_editor.Page(m_operator).Control(eSLIDER, m_slider)) c->slider.SetValueRel(m_start);
    m_running = false;
}

float CSliderSweep::Position() const {
    const SPageControl* c = m_editor.HasPage(m_operator) ? m_editor.Page(m_operator).Control(eSLIDER, m_slider) : nullptr;
    return c ? c->slider.ValueRel() : 0.0f;
}

CSliderSweep::EStep CSliderSweep::Step() {
    if (!m_running) return eDone;
    // The chain or the entry changed under the sweep: it ends where it is.
    if (!EntryUnchanged()) {
        Finish(false);
        return eDone;
    }
    // The sweep ends on its last step, on Escape, or when realtime preview was switched off
    // elsewhere.
    bool last = m_step >= kSteps - 1;
    if (m_engine.EscapePressed() || !m_engine.Realtime()) last = true;
    m_p += 1.0f / 750.0f;
    // m_p advances 1/750 per step and is folded into 0..1: it goes up to 1, down to 0, then up
    // again. For example, m_p = 1.2 gives 0.8 and m_p = 2.1 gives 0.1.
    const float r = m_p <= 1.0f ? m_p : m_p <= 2.0f ? 2.0f - m_p : m_p - 2.0f;
    SPageControl& c = *m_editor.Page(m_operator).Control(eSLIDER, m_slider);
    c.slider.SetValueRel(r);
    // Unless Escape ended it, Finish puts the starting value back on the slider. The write below
    // then stores that restored value in the block, so a completed sweep leaves the parameter as
    // it was.
    if (last) Finish(!m_engine.EscapePressed());
    ++m_step;
    // m_account holds the milliseconds the last preview took. Each step without a write pays back
    // kAccountMs of it. For example, 3 × kAccountMs lets three steps only move the slider before
    // the fourth writes.
    if (m_account < kAccountMs || last) {
        m_stamp = m_engine.NowMs();
        SPPOperator* e = m_editor.CurrentEntry();
        CParameterPage::BlockOf(*e, eSLIDER, m_slider)->pfValues[0] = c.slider.ValueRel();
        m_account = 0;
        const bool checked = m_editor.Rows()[size_t(m_row)].checked;
        if (checked) {
            m_chain->m_bResultOutdated = true;
            m_chain->m_bModified = true;
        }
        // Only a checked row marks the chain and asks for a recalculation. On the last step of a
        // checked row this is still eRecalculate; the next Step returns eDone.
        return checked ? eRecalculate : (last ? eDone : eMoved);
    }
    m_account -= kAccountMs;
    return eMoved;
}

// Must be called after the preview shows, so the next Step measures the time since the last write.
void CSliderSweep::PreviewShown() { m_account = m_engine.NowMs() - m_stamp; }

QString CSliderSweep::Caption() const {
    if (!m_editor.HasPage(m_operator)) return {};
    const SPageControl* c = m_editor.Page(m_operator).Control(eSLIDER, m_slider);
    if (!c || !c->parameter) return {};
    // The relative value is mapped onto min..max and truncated toward zero. For example, min -100,
    // max 100 and a value of 0.25 show -50.
    const double v = c->slider.min + double(c->slider.ValueRel()) * (c->slider.max - c->slider.min);
    return c->parameter->name + QStringLiteral(" %1").arg(qlonglong(std::trunc(v))) + c->parameter->unit;
}
