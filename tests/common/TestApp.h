// The one application object of a widget test program (offscreen), made at the first call.
#pragma once

#include <QApplication>

#include <string>

namespace quietra_test {

inline QApplication& TestApplication(const char* programName) {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    static int argc = 1;
    static std::string name = programName;
    static char* argv[] = {name.data(), nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace quietra_test
