// Global input capture: while a pick mode runs, every click and key stroke of the application
// goes to one receiver first, until the receiver declares the pick finished.
#pragma once

#include <QEvent>
#include <QObject>

class IGlobalStateReceiver {
public:
    virtual ~IGlobalStateReceiver() = default;
    virtual void OnGlobalStateActivated() {}
    virtual void OnGlobalStateDeactivated() {}
    // False: the event is consumed and the capture goes on. True: the capture ends and the
    // event continues to its target.
    virtual bool HandleGlobalStateEvent(QObject* watched, QEvent* event) = 0;
};

class CGlobalState : public QObject {
public:
    // Starts a capture for the receiver. A capture that is still running ends first: its
    // receiver is told it was deactivated.
    static void Activate(IGlobalStateReceiver* receiver);
    // Removes and deletes the current filter object (shut-down).
    static void Release();
    // True while a capture filters the application's events.
    static bool IsCapturing();

    static bool IsForwarded(QEvent::Type type);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CGlobalState(IGlobalStateReceiver* receiver) : m_pReceiver(receiver) {}
    IGlobalStateReceiver* m_pReceiver;
    bool m_active = false;
};
