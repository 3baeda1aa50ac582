// The application object the window tests need (made once, offscreen in the test runs).
#pragma once

#include <QApplication>
#include "tests/common/TestApp.h"

inline QApplication& App() {
    return quietra_test::TestApplication("test_options");
}
