// Helpers of the information tests: the application object, a temporary per-user folder and a
// recording URL opener.
#pragma once

#include <QApplication>
#include <QList>
#include <QTemporaryDir>
#include <QUrl>

#include "info/RecordingOpener.h"

inline QApplication& TestApplication() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    static int argc = 1;
    static char name[] = "test_info";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// A fresh per-user folder ending in "/".
struct STempHome {
    QTemporaryDir dir;
    QString Path() const { return dir.path() + "/"; }
};
