// The one application object of the widget tests of this program (offscreen).
#pragma once

#include <QApplication>

namespace chainediting_test {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "test_chainediting";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace chainediting_test
