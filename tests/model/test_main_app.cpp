// The model's pixmaps need a GUI application (offscreen in the tests); one lives for the whole
// test program, made before the first test runs.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "engine/core/EngineStartup.h"

namespace {
class AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "test_model";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = new QGuiApplication(argc, argv);
        MP_UI_InitEngine(nullptr, 8);
    }
    void TearDown() override {
        delete m_app;
        m_app = nullptr;
    }
    QGuiApplication* m_app = nullptr;
};
const auto* g_env = ::testing::AddGlobalTestEnvironment(new AppEnvironment);
}  // namespace
