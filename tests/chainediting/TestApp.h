// The one application object of the widget tests of this program (offscreen).
#pragma once

#include <QApplication>
#include "tests/common/TestApp.h"

namespace chainediting_test {

inline QApplication& App() {
    return quietra_test::TestApplication("test_chainediting");
}

}  // namespace chainediting_test
