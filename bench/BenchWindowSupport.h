// What the main-window benchmarks share: a Qt application started once (offscreen unless the
// caller's environment names a platform) with the engine on all threads, a prompts service that
// answers every question with its first button and cancels every file dialog, a trace that goes
// nowhere, and a scratch folder with a "home" folder in it, emptied on first use.
#pragma once

#include <QApplication>
#include <QDir>
#include <QString>
#include <QThread>
#include <ostream>
#include <streambuf>

#include "engine/core/EngineStartup.h"
#include "mainwindow/Prompts.h"

namespace quietra_bench {

// The events a new window leaves for its first turns of the event loop (the first polish of the
// docks' widgets, the idle-time drawing of the editor's pictures) run here, as they do in the
// program before a user can open anything; an open measured after it holds the open alone.
inline void RunStartUpEvents() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

inline std::ostream& NullTrace() {
    struct SNull : std::streambuf {
        int overflow(int c) override { return c; }
    };
    static SNull buffer;
    static std::ostream stream(&buffer);
    return stream;
}

class CBenchPrompts : public IPrompts {
public:
    int Ask(EIcon, const QString&, const QString&, const QStringList&, int) override { return 1; }
    void Tell(EIcon, const QString&, const QString&) override {}
    QString OpenFile(const QString&, const QString&, const QString&, QString*) override { return {}; }
    QStringList OpenFiles(const QString&, const QString&, const QString&, QString*) override { return {}; }
    QString SaveFile(const QString&, const QString&, const QString&, QString*) override { return {}; }
};

// name: the program's name for Qt (argv[0]).
inline void EnsureWindowApp(const char* name) {
    static QApplication* app = [name] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static QByteArray program(name);
        static char* argv[] = {program.data(), nullptr};
        auto* a = new QApplication(argc, argv);
        MP_UI_InitEngine("", QThread::idealThreadCount());
        return a;
    }();
    (void)app;
}

// QDir::tempPath()/<name>, emptied once per process, with "home" made in it.
inline QString ScratchFolder(const QString& name) {
    static const QString folder = [name] {
        const QString f = QDir::tempPath() + "/" + name;
        QDir(f).removeRecursively();
        QDir().mkpath(f + "/home");
        return f;
    }();
    return folder;
}

}  // namespace quietra_bench
