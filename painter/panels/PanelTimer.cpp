/*
 * Wraps a single-shot timeout whose QTimer is created only on first use and bypassed while a
 * process-wide manual flag is set. m_active marks a pending timeout, so Fire emits at most once
 * per Start, and Stop cancels it.
 */
#include "PanelTimer.h"

#include <QTimer>

namespace {
// Shared by every instance and read at each Start.
bool g_manual = false;
}

CSePa_Timer::CSePa_Timer(int intervalMs, QObject* parent) : QObject(parent), m_interval(intervalMs) {}

void CSePa_Timer::SetManual(bool manual) { g_manual = manual; }
bool CSePa_Timer::IsManual() { return g_manual; }

void CSePa_Timer::Start() {
    m_active = true;
    // In manual mode Start only marks the timeout pending and halts any QTimer still running; only
    // Fire emits.
    if (g_manual) {
        if (m_timer) m_timer->stop();
        return;
    }
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setSingleShot(true);
        connect(m_timer, &QTimer::timeout, this, &CSePa_Timer::Fire);
    }
    m_timer->start(m_interval);
}

void CSePa_Timer::Stop() {
    m_active = false;
    if (m_timer) m_timer->stop();
}

void CSePa_Timer::Fire() {
    // With nothing pending this does nothing, so a late QTimer timeout after Stop emits nothing.
    if (!m_active) return;
    m_active = false;
    if (m_timer) m_timer->stop();
    emit timeout();
}
