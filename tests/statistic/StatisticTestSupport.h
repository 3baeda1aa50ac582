// Helpers of the usage-counter tests: the application object (Qt Core only, so the program also
// runs in the sanitizer builds) and a temporary per-user folder.
#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>

inline QCoreApplication& TestApplication() {
    if (auto* app = QCoreApplication::instance()) return *app;
    static int argc = 1;
    static char name[] = "test_statistic";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return *app;
}

// A fresh per-user folder ending in "/".
struct STempHome {
    QTemporaryDir dir;
    QString Path() const { return dir.path() + "/"; }
};
