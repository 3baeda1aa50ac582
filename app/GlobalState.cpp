/*
 * Keeps at most one capture object in a file-level pointer and installs it as an application-wide
 * event filter. Activate tears down any earlier capture before starting the new one. eventFilter
 * hands forwarded events to the receiver until the receiver ends the capture. Release deletes the
 * object at shut-down without notifying its receiver.
 */
#include "app/GlobalState.h"

#include <QCoreApplication>
#include <QEvent>

namespace {
CGlobalState* g_globalState = nullptr;
}

bool CGlobalState::IsForwarded(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

void CGlobalState::Activate(IGlobalStateReceiver* receiver) {
    if (g_globalState) {
        CGlobalState* old = g_globalState;
        // The global is cleared before the receiver is told, so IsCapturing is false during
        // OnGlobalStateDeactivated.
        g_globalState = nullptr;
        const bool wasActive = old->m_active;
        if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(old);
        old->m_active = false;
        // The old receiver would otherwise never learn that its pick mode ended.
        if (wasActive && old->m_pReceiver) old->m_pReceiver->OnGlobalStateDeactivated();
        delete old;
    }
    if (!receiver) return;
    g_globalState = new CGlobalState(receiver);
    receiver->OnGlobalStateActivated();
    // m_active is set only after OnGlobalStateActivated returns, so IsCapturing still answers
    // false inside that callback.
    g_globalState->m_active = true;
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(g_globalState);
}

void CGlobalState::Release() {
    if (!g_globalState) return;
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(g_globalState);
    delete g_globalState;
    g_globalState = nullptr;
}

bool CGlobalState::IsCapturing() { return g_globalState && g_globalState->m_active; }

bool CGlobalState::eventFilter(QObject* watched, QEvent* event) {
    if (!m_active || !IsForwarded(event->type())) return QObject::eventFilter(watched, event);
    if (!m_pReceiver->HandleGlobalStateEvent(watched, event)) return true;
    // Once the capture has ended, the object stays in the global with m_active false until the
    // next Activate or Release deletes it.
    m_active = false;
    m_pReceiver->OnGlobalStateDeactivated();
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    return false;  // the ending event continues to its target
}
