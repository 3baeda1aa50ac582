// The program's application object: single instance, the busy input filter, and a last-resort
// handler for exceptions that escape the delivery of an event.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/SingleInstance.h"

class IMainWindow;

class ZyrApplication : public QApplication {
    Q_OBJECT
public:
    ZyrApplication(int& argc, char** argv, const QString& key);
    ~ZyrApplication() override;

    bool isRunning() const { return m_instance.isRunning(); }
    bool sendMessage(const QStringList& arguments) { return m_instance.sendMessage(arguments); }

    // The window the crash handler asks for a recovery project; null while none exists.
    void SetMainWindow(IMainWindow* window) { m_mainWindow = window; }
    // Shows the crash report; by default a modal message box. Tests replace it.
    void SetReportHandler(std::function<void(const QString&)> handler) {
        m_report = std::move(handler);
    }

    QString m_strOpenedFile;
    QString m_strOperatingSystem;

    // The busy state: de-ghosting display shown, real-time slider preview running (exactly 1)
    // or a gallery running.
    static bool IsBusy();
    // The filter rule while busy: true when the event is swallowed. Escape sets the engine's
    // escape mark and is swallowed; every other kind of user input is swallowed; everything
    // else (paint, geometry, timers, queued calls, ...) passes, so a worker waiting for a
    // GUI-thread pixmap still gets it.
    static bool SwallowWhileBusy(QEvent* event);
    // The report text of the crash handler (without the message box).
    QString CrashReport(bool outOfMemory, bool saved, const char* what, QObject* receiver,
                        QEvent* event) const;
    // Writes the recovery project: the window saves into a temporary file which then replaces
    // the old recovery file. True when a project was saved.
    static bool SaveRecovery(IMainWindow* window);

    static constexpr int kCrashExitCode = 3;

signals:
    void messageAvailable(const QStringList& arguments);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void HandleCrash(bool outOfMemory, const char* what, QObject* receiver, QEvent* event);

    CSingleInstance m_instance;
    IMainWindow* m_mainWindow = nullptr;
    std::function<void(const QString&)> m_report;
    bool m_crashing = false;
};
