/*
 * Extends QApplication with single-instance messaging, an application-wide input filter and an
 * exception guard around event delivery. The filter is installed on the application itself, so it
 * sees the events of all objects; while the engine reports a busy state it swallows user input and
 * turns Escape into the engine's escape mark. notify catches any exception from a delivered event
 * and hands it to HandleCrash, which saves a recovery project through the registered main window,
 * shows a report and ends the event loop with the crash exit code.
 */
#include "app/Application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSysInfo>
#include <cstdio>
#include <new>
#include <typeinfo>

#include "app/MainWindowFactory.h"
#include "app/Version.h"
#include "engine/core/EngineState.h"

ZyrApplication::ZyrApplication(int& argc, char** argv, const QString& key)
    : QApplication(argc, argv), m_instance(key) {
    // A filter on the application object receives the events of every object before they reach
    // their receivers.
    installEventFilter(this);
    connect(&m_instance, &CSingleInstance::messageAvailable, this,
            &ZyrApplication::messageAvailable);
    m_strOperatingSystem = tr("Betriebssystem") + ": " + QSysInfo::prettyProductName();
}

ZyrApplication::~ZyrApplication() { removeEventFilter(this); }

bool ZyrApplication::event(QEvent* event) {
    if (event->type() == QEvent::FileOpen) {
        // A file-open request from the platform is only recorded; the event counts as handled and
        // nothing here opens the file.
        m_strOpenedFile = static_cast<QFileOpenEvent*>(event)->file();
        return true;
    }
    return QApplication::event(event);
}

bool ZyrApplication::IsBusy() {
    // Any one of three engine states makes the program busy; the preview counts only when it reads
    // exactly 1.
    return MP_UI_GetDeGhostingActive() != 0 || MP_UI_GetRealtimePreview() == 1 ||
           MP_UI_GetGalleryMode() > 0;
}

bool ZyrApplication::SwallowWhileBusy(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        // Escape is the only key press acted on; any other key press falls to return false and is
        // delivered.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            MP_UI_SetEscapePressed(1);
            return true;
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return true;
    default:
        return false;
    }
}

bool ZyrApplication::eventFilter(QObject* watched, QEvent* event) {
    // The base filter runs first and its answer is kept, so an event it stops stays stopped
    // whether or not the program is busy.
    const bool base = QApplication::eventFilter(watched, event);
    if (!IsBusy()) return base;
    return SwallowWhileBusy(event) || base;
}

bool ZyrApplication::SaveRecovery(IMainWindow* window) {
    if (!window) return false;
    const QString home = window->GetProgramHomePath();
    QDir().mkpath(home);
    // With home "H/", the project ends at H/Recover.quietraProject and its data folder at
    // H/Recover.quietradata.
    const QString target = home + "Recover" + ".quietraProject";
    // A project of its own name beside (its data folder is named after it, so both move).
    const QString temporary = home + "Recover-part" + ".quietraProject";
    const QString temporaryData = home + "Recover-part" + ".quietradata";
    const QString targetData = home + "Recover" + ".quietradata";
    QFile::remove(temporary);
    QDir(temporaryData).removeRecursively();
    // A failed save removes both partial outputs and leaves the previous recovery project
    // untouched.
    if (!window->SaveRecoveryProject(temporary)) {
        QFile::remove(temporary);
        QDir(temporaryData).removeRecursively();
        return false;
    }
    // The data folder first, then rename() replaces the old recovery file in one step; a
    // half-written project never takes its place.
    if (QFileInfo::exists(temporaryData)) {
        QDir(targetData).removeRecursively();
        if (!QDir().rename(temporaryData, targetData)) return false;
    }
    if (std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(target).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

QString ZyrApplication::CrashReport(bool outOfMemory, bool saved, const char* what,
                                    QObject* receiver, QEvent* event) const {
    QString text = tr("Client Version") + ": " + QString::fromLatin1(Quietra::kVersionTag) +
                   QStringLiteral(" (%1-Bit)").arg(QSysInfo::WordSize) + "\r\n" +
                   m_strOperatingSystem + "\r\n\r\n";
    text += outOfMemory ? tr("Ein schwerwiegender Speicherfehler ist aufgetreten")
                        : tr("Ein schwerwiegender Fehler ist aufgetreten");
    text += "\r\n\r\n";
    if (saved)
        text += tr("Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten "
                   "regulären Programmstart automatisch geladen.") +
                "\r\n\r\n";
    if (outOfMemory)
        text += QString::asprintf("Error %s sending event %s to object %s (%s)", what,
                                  event ? typeid(*event).name() : "-",
                                  receiver ? receiver->objectName().toLocal8Bit().constData() : "",
                                  receiver ? typeid(*receiver).name() : "-");
    return text;
}

void ZyrApplication::HandleCrash(bool outOfMemory, const char* what, QObject* receiver,
                                 QEvent* event) {
    // A message box runs its own event loop, so an exception during the report can come back
    // through notify; the flag, never cleared, keeps it to one report.
    if (m_crashing) return;  // a second failure while reporting the first one
    m_crashing = true;
    // Saving comes first so the report can say whether a project was written.
    const bool saved = SaveRecovery(m_mainWindow);
    const QString report = CrashReport(outOfMemory, saved, what, receiver, event);
    if (m_report) {
        m_report(report);
    } else {
        QMessageBox box;
        box.setText(report);
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    }
    // A program that lost an event to an exception ended in failure: say so to whoever
    // started it.
    exit(kCrashExitCode);
}

bool ZyrApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc& error) {
        HandleCrash(true, error.what(), receiver, event);
    } catch (const std::exception& error) {
        HandleCrash(false, error.what(), receiver, event);
    } catch (...) {
        HandleCrash(false, "unknown exception", receiver, event);
    }
    // Reached only after a caught exception: the event counts as unhandled, and HandleCrash has
    // already asked the event loop to exit.
    return false;
}
