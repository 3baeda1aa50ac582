// The single-shot timers of the painter panels (overlay buttons' show delay, the selector's
// dimming steps, the texture database controls' hide delay) behind one small class, so tests
// can switch every timer to manual mode and fire it themselves instead of waiting.
#pragma once

#include <QObject>

class QTimer;

class CSePa_Timer : public QObject {
    Q_OBJECT
public:
    CSePa_Timer(int intervalMs, QObject* parent);

    void Start();  // (re)starts the interval
    void Stop();
    bool IsActive() const { return m_active; }
    int Interval() const { return m_interval; }
    // Runs a pending timer's timeout now (what a test does instead of waiting).
    void Fire();

    // Manual mode for every timer started afterwards: nothing runs by itself.
    static void SetManual(bool manual);
    static bool IsManual();

signals:
    void timeout();

private:
    int m_interval;
    bool m_active = false;
    QTimer* m_timer = nullptr;
};
